/*
 * Turns progress steps into a bar width and a percentage, and separately writes one point of a
 * storey's capacity curve to the run's open result files. Apri clears the progress state before
 * the frame is shown; AggiornaAvanzamento recomputes it and redraws through Mostra, while
 * ImpostaBarraAvanzamento changes only the stored width. ArchiviaPuntoCurva works out no limit
 * state itself: it reads what a method left in StatoCalcolo, PianiCalcolo and ParetiCalcolo, so
 * those must be filled first.
 */
#include "analysis/avanzamento.h"

#include <algorithm>
#include <cmath>

#include "analysis/calcolo.h"
#include "model/riga_gruppo.h"
#include "model/sessione.h"
#include "platform/numeri.h"

namespace rasolt {

namespace {

// A value cut down to three decimals: Int(x · 1000) / 1000.
float Tronca3(float x) { return CSng(Int(ProdottoSingoli(x, 1000)) / 1000.0); }

}  // namespace

void Avanzamento::ImpostaFasePiano(int k) { FaseAvanzamento = "Piano " + std::to_string(k) + ": "; }

void Avanzamento::Apri(std::string_view titolo) {
  larghezzaBarra_ = 0;
  percentuale_ = 0;
  riga1_.clear();
  riga2_.clear();
  s_->UI().AvanzamentoApri(titolo);
}

void Avanzamento::Chiudi() { s_->UI().AvanzamentoChiudi(); }

void Avanzamento::ImpostaBarraAvanzamento(int32_t passo) {
  // Divides as double; a total of zero or less gives width 0 instead of a division by zero. Step 5
  // of 20 gives 0.25 · 4692 = 1173.
  larghezzaBarra_ = AvanzamentoTotale > 0 ? static_cast<float>(static_cast<double>(passo) / AvanzamentoTotale * kLarghezzaTraccia) : 0;
}

void Avanzamento::AggiornaAvanzamento(int32_t passo) {
  if (s_->EspertoInCorso) {
    if (passo == -1) {
      larghezzaBarra_ = kLarghezzaTraccia;
      percentuale_ = 100;
    } else {
      // Runs planned may be none yet; the percentage then stays at 0.
      percentuale_ = s_->NumAnalisiEsperto > 0
                         ? CInt(static_cast<double>(s_->NumAnalisiEseguite) / s_->NumAnalisiEsperto * 100)
                         : 0;
    }
  } else if (const double frazione = Frazione(passo); frazione >= 0) {
    // A negative fraction skips both assignments, so bar and percentage keep their last values and
    // are simply drawn again.
    larghezzaBarra_ = static_cast<float>(frazione * kLarghezzaTraccia);
    percentuale_ = CInt(frazione * 100);
  }
  Mostra();
}

void ArchiviaPuntoCurva(Calcolo& c, std::string_view stato, bool raggiunto) {
  const Modello& m = c.sessione.modello;
  const int k = c.PianoCalcolo;
  const CalcoloPiano& piano = c.PianiCalcolo(k);
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  const float f = piano.TaglioPianoCombinato;
  const float w = piano.PesoSismicoCombinatoSovrastante;
  const float cr = piano.CoeffSismicoPiano;
  const float v = st.TaglioLimite;

  // Computed before the first write, so a zero F raises its error with nothing of this point
  // written.
  const float vf = QuozienteSingoli(v, f);
  FileAperto(st.FileDominio)
      .Testo(stato.empty() ? stato : stato.substr(stato.size() - 1))
      .Singolo(Val(Format(vf, "0.000")))
      .FineRiga();
  if (st.Direzione == ' ') return;

  ScrittoreGruppo& g = FileAperto(st.FileRisultati);
  g.Intero(k).Testo(std::string(stato) + " " + st.Direzione).Intero(raggiunto ? -1 : 0).FineRiga();
  g.Singolo(v).Singolo(st.RigidezzaLimite).Singolo(st.SpostamentoLimite).FineRiga();
  // Truncation would turn 0.999995 into 0.999, so a ratio within 0.00001 of 1 is written as
  // exactly 1.
  const float rapporto = std::fabs(static_cast<double>(vf) - 1) < 0.00001 ? 1.0f : Tronca3(vf);
  g.Singolo(v).Singolo(f).Singolo(rapporto).FineRiga();
  const float coeff = QuozienteSingoli(v, w);
  g.Singolo(Tronca3(coeff)).Singolo(Tronca3(cr)).Singolo(Tronca3(QuozienteSingoli(coeff, cr))).FineRiga();

  const Piano& p = m.Piani(k);
  // Both ends are clamped to the wall table; a floor with first and last wall 0 gives the range
  // 1..0 and writes no element lines.
  const int prima = std::max<int>(p.PrimaParete, 1);
  const int ultima = std::min<int>(p.UltimaParete, m.NumPareti());
  const bool flex = c.MetodoCorrente == "FLEX";
  for (int i = prima; i <= ultima; ++i) {
    const Parete& par = m.Pareti(i);
    const CalcoloParete& e = c.ParetiCalcolo(i);
    const float braccio = QuozienteSingoli(SommaSingoli(6, par.VincoloFlessionale), 9);
    // The moment is V · H / braccio / 100, where braccio runs from 2/3 at constraint 0 to 1 at
    // constraint 3. With V = 9000, H = 300 and constraint 3 it is 27000, and 54000 once doubled
    // for a cantilever.
    int32_t momento = CLng(QuozienteSingoli(QuozienteSingoli(ProdottoSingoli(e.TaglioLimite, par.HCalcolo), braccio), 100));
    if (e.MensolaLimite == 1) momento = CLng(2.0 * momento);
    using namespace rigastatolimite;
    RigaGruppo<kNumeroVociFlex> riga;
    riga.Intero(kElemento, i);
    riga.Singolo(kTaglio, e.TaglioLimite);
    riga.Singolo(kRigidezza, e.RigidezzaLimite);
    riga.Singolo(kSpostamento, e.SpostamentoLimite);
    riga.Singolo(kDuttilita, e.DuttilitaLimite);
    riga.Lungo(kSforzoNormale, static_cast<double>(e.TensioneNormale) * par.Area);
    riga.Lungo(kMomento, momento);
    riga.Intero(kStato, e.StatoLimite);
    riga.Intero(kMensola, e.MensolaLimite);
    riga.Intero(kParzializzazione, e.ParzializzazioneLimite);
    riga.Singolo(kLunghezzaReagente, ProdottoSingoli(e.RapportoReagenteLimite, par.Lx));
    riga.Singolo(kTensioneTaglioStriscia, e.TensioneTaglioStrisciaLimite);
    riga.Singolo(kTensioneFlessioneStriscia, e.TensioneFlessioneStrisciaLimite);
    // All thirteen items are filled whatever the method; the count passed here decides whether the
    // last four are written.
    riga.Scrivi(g, flex ? kNumeroVociFlex : kNumeroVoci);
  }
}

}  // namespace rasolt
