#include "analysis/statica/analisi_statica.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "analysis/posizione_relativa.h"
#include "analysis/prepara_elementi.h"
#include "analysis/statica/check_up.h"
#include "analysis/verifiche.h"
#include "model/comando_comune.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

namespace {

constexpr const char* kStatoInEsecuzione = "Analisi Statica in esecuzione.";
constexpr const char* kStatoEseguita = "E' stata eseguita l'Analisi Statica.";
constexpr const char* kStatoInterrotta = "Analisi Statica interrotta: controllare la correttezza dei dati. ";

int32_t PassiTotali(int n) { return 14 * n + 20; }

// The scheme letter and joist angle the user gave each slab: the slab stage turns them into its
// working letters while it runs, and a failed run gives them all back.
struct SchemaSolaio {
  char schema;
  int16_t orditura;
};

std::vector<SchemaSolaio> SalvaSchemi(const Modello& m) {
  std::vector<SchemaSolaio> v;
  for (const Solaio& sl : m.Solai) v.push_back({sl.Schema, sl.AngoloOrditura});
  return v;
}

void RipristinaSchemi(Modello& m, const std::vector<SchemaSolaio>& v) {
  if (static_cast<int>(v.size()) != m.NumSolai()) return;
  for (int i = 1; i <= m.NumSolai(); ++i) {
    m.Solai(i).Schema = v[static_cast<std::size_t>(i - 1)].schema;
    m.Solai(i).AngoloOrditura = v[static_cast<std::size_t>(i - 1)].orditura;
  }
}

// The progress frame: the expert system's run count, its final run, or an ordinary run.
void ApriAvanzamento(Sessione& s, Calcolo& c) {
  const int n = s.modello.NumPiani();
  const std::string analisi = s.SismicaRichiesta ? " Analisi Sismica: fase Statica" : " Analisi Statica";
  Avanzamento& a = c.Progresso;
  if (s.EspertoInCorso) {
    std::string titolo = " Sistema Esperto (" + std::to_string(s.NumAnalisiEseguite) + "/" +
                         std::to_string(s.NumAnalisiEsperto) + ")";
    if (s.NumInterventiScelti >= 1) titolo += " [" + std::to_string(s.NumInterventiScelti) + " interventi scelti]";
    a.AvanzamentoTotale = s.NumAnalisiEsperto;
    a.Apri(titolo);
    a.ImpostaBarraAvanzamento(s.NumAnalisiEseguite);
    return;
  }
  a.AvanzamentoTotale = PassiTotali(n);
  if (s.EspertoAnalisiFinale) {
    a.Apri(" Sistema Esperto - " + analisi);
    // The search's bar is shown full for a moment before the final run starts its own.
    a.ImpostaBarraAvanzamento(a.AvanzamentoTotale);
    s.UI().Pausa(kPausaFase);
    a.ImpostaBarraAvanzamento(0);
    return;
  }
  a.Apri(analisi);
}

// The checks of one floor: the walls are copied for the wind passes, option 15 is set on a
// floor without masonry, the wind values of its walls start from zero.
void PreparaVerifichePiano(ProgettoSessione& s, Calcolo& c, int16_t k) {
  Modello& m = s.modello;
  c.CopiaPareti = m.Pareti;
  c.Progresso.AvanzamentoBase = 9 * m.NumPiani() + 5 * k + 12;
  c.Progresso.ImpostaFasePiano(k);
  c.Opzione15 = s.OpzioniCalcolo(kOpzioneElementiCaAcciaio);
  c.Opzione15Salvata = true;
  if (m.Piani(k).SenzaMuratura) s.OpzioniCalcolo(kOpzioneElementiCaAcciaio) = true;
  const Piano& p = m.Piani(k);
  for (int i = p.PrimaParete; i <= p.UltimaParete; ++i) {
    CalcoloParete& e = c.ParetiCalcolo(i);
    e.TaglioVento = 0;
    e.MomentoVentoBase = 0;
    e.MomentoVentoSommita = 0;
  }
}

void RipristinaOpzione15(ProgettoSessione& s, Calcolo& c) {
  if (!c.Opzione15Salvata) return;
  s.OpzioniCalcolo(kOpzioneElementiCaAcciaio) = c.Opzione15;
  c.Opzione15Salvata = false;
}

void RipristinaVento(ProgettoSessione& s, Calcolo& c) {
  if (!c.VentoSalvato) return;
  const int n = s.modello.NumPiani();
  if (c.VentoXSalvato.Conteggio() == n && c.VentoYSalvato.Conteggio() == n)
    for (int k = 1; k <= n; ++k) {
      s.modello.Piani(k).VentoX = c.VentoXSalvato(k);
      s.modello.Piani(k).VentoY = c.VentoYSalvato(k);
    }
  c.VentoSalvato = false;
}

// The static-only ending, after success and after failure.
void ChiudiCalcolo(Sessione& s, std::unique_ptr<Calcolo>& c) {
  if (c) c->Progresso.Chiudi();
  s.Osservatore().AggiornaFinestre();
  StatoVuoto(s);
  if (c) {
    c->RipristinaModello();
    c.reset();
  }
  s.UI().Clessidra(false);
}

// One way out for every failure: the message (the stage's code, or the run-time error), the
// check summary of the static checks at zero, everything the run changed put back.
void Fallimento(Sessione& s, std::unique_ptr<Calcolo>& c, const ErroreRunTime* errore,
                const std::vector<SchemaSolaio>& schemi) {
  s.UI().Clessidra(false);
  StatoInCorso(s, kStatoInterrotta);
  if (s.CodiceMessaggio != 0) {
    s.PianoErrore = c ? c->PianoCalcolo : 0;
  } else if (errore) {
    s.CodiceMessaggio = static_cast<int16_t>(errore->Numero());
    s.TestoMessaggio = TestoErroreRunTime(*errore);
  }
  MostraMessaggio(s, false);
  s.SismicaRichiesta = false;
  if (c) {
    try {
      c->ChiudiFileAperti();
    } catch (const ErroreRunTime&) {
      // The run has failed already; a file that cannot be closed adds nothing to its message.
    }
  }
  AzzeraVerificheStatiche(s);
  if (c) {
    RipristinaVento(s, *c);
    RipristinaOpzione15(s, *c);
  }
  RipristinaSchemi(s.modello, schemi);
  if (c && c->PianoRuotato) {
    s.modello.Pareti = c->CopiaPareti;
    c->PianoRuotato = false;
  }
  s.RisultatiStaticaNonValidi = true;
  s.RisultatiSismicaNonValidi = true;
  ChiudiCalcolo(s, c);
}

void Esegui(Sessione& s, std::unique_ptr<Calcolo>& c, const TabellaFasiStatiche& fasi) {
  Modello& m = s.modello;
  const int16_t n = m.Edificio.NumPiani;
  c = std::make_unique<Calcolo>(s);
  c->FasiStatiche = &fasi;
  TraslaModello(*c, true);
  PreparaElementi(*c);
  if (!s.EspertoInCorso) StatoInCorso(s, kStatoInEsecuzione);
  s.UI().Clessidra(true);
  ApriAvanzamento(s, *c);
  Avanzamento& a = c->Progresso;

  a.AvanzamentoBase = 0;
  a.AggiornaAvanzamento(1);
  EseguiSezione(s, *c, SezioneStatica::Preparazione, -1);

  for (int16_t k = n; k >= 0; --k) {
    c->PianoCalcolo = k;
    s.PianoErrore = k;
    a.AvanzamentoBase = (n - k) * 9 + 2;
    a.ImpostaFasePiano(k);
    EseguiSezione(s, *c, SezioneStatica::CarichiPiano, k);
  }

  a.AvanzamentoBase = 9 * n + 11;
  EseguiSezione(s, *c, SezioneStatica::Edificio, -1);

  if (!s.EspertoInCorso) {
    for (int16_t k = 1; k <= n; ++k) {
      c->PianoCalcolo = k;
      PreparaVerifichePiano(s, *c, k);
      EseguiSezione(s, *c, SezioneStatica::VerifichePiano, k);
      RipristinaOpzione15(s, *c);
    }
    RipristinaVento(s, *c);
  }

  a.AvanzamentoBase = 14 * n + 17;
  EseguiSezione(s, *c, SezioneStatica::Chiusura, -1);

  if (!s.SismicaRichiesta && !s.EspertoInCorso) StatoEseguito(s, kStatoEseguita);
  s.CodiceMessaggio = 0;
  EseguiSezione(s, *c, SezioneStatica::Risultati, -1);
  a.AggiornaAvanzamento(a.AvanzamentoTotale);
  if (!s.EspertoInCorso) s.UI().Pausa(1);
}

}  // namespace

std::unique_ptr<Calcolo> EseguiAnalisiStatica(Sessione& s) {
  return EseguiAnalisiStatica(s, TabellaFasiStatichePredefinita());
}

std::unique_ptr<Calcolo> EseguiAnalisiStatica(Sessione& s, const TabellaFasiStatiche& fasi) {
  std::unique_ptr<Calcolo> c;
  std::vector<SchemaSolaio> schemi;
  s.SolaioErrore = 0;
  try {
    InizializzaFileGruppi(s);
    InizializzaMatriceVerifiche(s);
    s.Osservatore().ControllaTipoDisegno();
    s.CodiceMessaggio = 0;
    if (!s.EspertoInCorso && !s.NonMostrareMessaggi) {
      EseguiCheckUpDati(s, true);
      if (s.CodiceMessaggio != 0) {
        s.RisultatiStaticaNonValidi = true;
        s.RisultatiSismicaNonValidi = true;
        return nullptr;
      }
      StatoInCorso(s, kStatoInEsecuzione);
    }
    schemi = SalvaSchemi(s.modello);
    Esegui(s, c, fasi);
  } catch (const FaseInterrotta&) {
    Fallimento(s, c, nullptr, schemi);
    return nullptr;
  } catch (const ErroreRunTime& e) {
    Fallimento(s, c, &e, schemi);
    return nullptr;
  } catch (const std::bad_alloc&) {
    const ErroreRunTime e(ErrMemoria);
    Fallimento(s, c, &e, schemi);
    return nullptr;
  }

  s.ProgettoModificato = true;
  s.RisultatiStaticaNonValidi = false;
  s.RisultatiSismicaNonValidi = true;
  s.CodiceMessaggio = 0;
  c->FasiStatiche = nullptr;
  if (s.SismicaRichiesta) {
    if (!s.EspertoInCorso) StatoVuoto(s);
    return c;
  }
  ChiudiCalcolo(s, c);
  return nullptr;
}

}  // namespace rasolt
