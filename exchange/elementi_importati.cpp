/*
 * Gives the imports a way back and a way to grow the model: a copy of the session's changeable
 * parts is taken first, floors and elements are then added with default contents, and a failure is
 * shown with its message code left set. Limits are checked before the model is touched, so a
 * refused size changes nothing. Progress is passed on only when the phase text or the whole
 * percentage differs from the last one shown.
 */
#include "exchange/elementi_importati.h"

#include "exchange/dxf_lettura.h"
#include "model/comando_comune.h"
#include "model/indici_piani.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "model/valori_iniziali.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr int16_t kTestoAvviso = -1048;

}  // namespace

std::string PercorsoFileImportato(const ImpostazioniSessione& s, const std::string& nome, const std::string& estensione) {
  if (!NomeSemplice(nome)) throw ErroreRunTime(ErrNumeroFile, nome);
  const std::string trovato = TrovaFileSenzaMaiuscole(s.PercorsoProgetti, nome + estensione);
  return trovato.empty() ? s.PercorsoProgetti + nome + estensione : trovato;
}

void MostraImportazioneInterrotta(Sessione& s, const ErroreRunTime& e, const std::string& stato) {
  s.UI().Clessidra(false);
  StatoInCorso(s, stato);
  // A drawing refused by its reader says what is wrong with the file, not which error stopped it.
  if (const auto* disegno = dynamic_cast<const ErroreDisegnoDxf*>(&e); disegno && s.CodiceMessaggio == 0) {
    // Setting the code here makes the test below take MostraMessaggio, with the reader's own text;
    // a code already pending is kept and shown instead.
    s.CodiceMessaggio = kTestoAvviso;
    s.TestoMessaggio = disegno->Messaggio();
  }
  if (s.CodiceMessaggio == 0)
    MostraErroreRunTime(s, e, false);
  else
    MostraMessaggio(s, false);
}

CopiaImportazione::CopiaImportazione(const Sessione& s)
    : modello_(s.modello),
      presenzaStrisce_(s.PresenzaStrisce),
      presenzaTravi_(s.PresenzaTravi),
      grigliaPareti_(s.GrigliaParetiValida),
      grigliaFondazioni_(s.GrigliaFondazioniValida),
      grigliaSolai_(s.GrigliaSolaiValida),
      dataArchiviazione_(s.DataArchiviazione),
      parametri_(s.ParametriCalcolo) {}

void CopiaImportazione::Ripristina(Sessione& s) const {
  // The members put back here are the ones the constructor copies: anything more an import changes
  // must join both, or a failed import leaves it altered.
  s.modello = modello_;
  s.PresenzaStrisce = presenzaStrisce_;
  s.PresenzaTravi = presenzaTravi_;
  s.GrigliaParetiValida = grigliaPareti_;
  s.GrigliaFondazioniValida = grigliaFondazioni_;
  s.GrigliaSolaiValida = grigliaSolai_;
  s.DataArchiviazione = dataArchiviazione_;
  s.ParametriCalcolo = parametri_;
}

void AggiungiPianiPredefiniti(Modello& m, int ultimo) {
  const int primo = m.NumPiani() + 1;
  if (ultimo < primo) return;
  if (ultimo > kMassimoPiani) throw ErroreRunTime(ErrIndice, "piano " + std::to_string(ultimo));
  ImpostaNumeroPiani(m, ultimo);
  for (int k = primo; k <= ultimo; ++k) {
    InizializzaPiano(m, k);
    AdeguaElementiPiano(m, k);
    InizializzaParete(m, m.Piani(k).PrimaParete, k);
    InizializzaSolaio(m, m.Piani(k).PrimoSolaio, k);
  }
}

void ImpostaElementiPiano(Modello& m, int piano, long numero) {
  Piano& p = m.Piani(piano);
  const long attuali = piano == 0 ? m.NumFondazioni() : p.NumPareti;
  // Foundations are counted alone, walls over the whole building: 40 walls with 5 on this floor,
  // set to 8, give 40 - 5 + 8 = 43.
  const long totale = piano == 0 ? numero : m.NumPareti() - attuali + numero;
  if (numero < 0 || totale > kMassimoElementi)
    throw ErroreRunTime(ErrOverflow, (piano == 0 ? "fondazioni " : "pareti ") + std::to_string(totale));
  p.NumPareti = static_cast<int16_t>(numero);
  AdeguaElementiPiano(m, piano);
  for (long i = attuali + 1; i <= numero; ++i) {
    if (piano == 0)
      InizializzaFondazione(m, static_cast<int>(i));
    else
      InizializzaParete(m, m.Piani(piano).PrimaParete + static_cast<int>(i) - 1, piano);
  }
}

void AvanzamentoImportazione::Fase(const std::string& riga1) {
  if (riga1 == fase_) return;
  fase_ = riga1;
  a_.MostraFaseElaborazione(riga1);
}

void AvanzamentoImportazione::Passo(int64_t passo) {
  const int64_t totale = a_.AvanzamentoTotale;
  if (totale <= 0) return;
  if (passo > totale) passo = totale;
  // Whole percentages: with a total of 250, steps 1 and 2 both give 0 and only step 3 gives 1. The
  // stored value starts at -1, so the first step is shown even at 0.
  const int percentuale = static_cast<int>(passo * 100 / totale);
  if (percentuale == percentuale_) return;
  percentuale_ = percentuale;
  a_.AggiornaAvanzamento(static_cast<int32_t>(passo));
}

}  // namespace rasolt
