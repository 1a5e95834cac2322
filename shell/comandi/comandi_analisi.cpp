#include "shell/comandi/comandi_analisi.h"

#include <cstdint>

#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/check_up.h"
#include "model/classificazione_piani.h"
#include "model/comando_salva.h"
#include "model/messaggi.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/testo.h"
#include "report/rapporto_elaborazione.h"
#include "report/relazione.h"

namespace rasolt {

namespace {

constexpr int16_t kProgettoSenzaNome = -157;
constexpr int16_t kNotifica = -1064;
// The check-up found anomalies, showed them, and the user chose not to go on.
constexpr int16_t kAnomalieMostrate = -9999;

bool SenzaNome(const Sessione& s) { return s.NomeProgetto.empty() || Maiuscolo(s.NomeProgetto) == "ANONIMO"; }

// The processing report after a run, from the check summary the run has just filled.
void MostraRapportoDopoAnalisi(Sessione& s) { MostraRapporto(s, CompilaRapportoElaborazione(s)); }

void RidisegnaEMostra(Sessione& s) {
  s.Osservatore().AggiornaDisegni();
  s.Osservatore().MostraDisegno2D();
}

}  // namespace

bool RichiediProgettoConNome(Sessione& s) {
  if (!SenzaNome(s)) return true;
  s.CodiceMessaggio = kProgettoSenzaNome;
  MostraMessaggio(s, true);
  SalvataggioConNome(s);
  return !SenzaNome(s);
}

void EseguiCheckUp(Sessione& s) {
  s.CodiceMessaggio = 0;
  EseguiCheckUpDati(s, false);
  if (s.CodiceMessaggio != 0) {
    s.CodiceMessaggio = 0;
    RidisegnaEMostra(s);
    return;
  }
  s.TestoMessaggio = "Check-up Dati eseguito: nessun errore intercettabile è stato rilevato.";
  s.CodiceMessaggio = kNotifica;
  MostraMessaggio(s, true);
}

void EseguiStatica(Sessione& s) {
  if (!RichiediProgettoConNome(s)) return;
  ClassificaPiani(s.modello);
  ArchiviaProgetto(s);
  s.SismicaRichiesta = false;
  EseguiAnalisiStatica(s);
  s.Osservatore().AggiornaPulsanteAnalisi();
  if (s.CodiceMessaggio != 0) {
    const int16_t codice = s.CodiceMessaggio;
    s.CodiceMessaggio = 0;
    if (codice == kAnomalieMostrate) RidisegnaEMostra(s);
    return;
  }
  ScriviCapitoliRelazione(s, -1);
  s.CapitoliRelazioneScritti = true;
  s.Osservatore().AggiornaDisegni();
  if (s.RapportoAutomatico) MostraRapportoDopoAnalisi(s);
  s.Osservatore().MostraDisegno2D();
}

}  // namespace rasolt
