#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/comandi.h"
#include "model/messaggi.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "report/capitoli.h"
#include "report/comando_stampa.h"
#include "report/relazione.h"
#include "report/relazione_rtf.h"
#include "shell/comandi/comandi_stampa.h"

namespace rasolt {

namespace {

constexpr int16_t kTestoAvviso = -1048;

// Box n of the print options, from a number as typed; -1 for anything else.
int NumeroCasella(const std::string& voce) {
  if (voce.empty() || voce.size() > 2 || voce.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int n = std::stoi(voce);
  return CasellaEsiste(n) ? n : -1;
}

// The print-options window of the batch front end: one question listing the enabled boxes (a
// "*" marks those ticked); the answer lists the boxes to tick, every other one is unticked, a
// group head ticks its group; an empty answer confirms the boxes as they are, "<annulla>"
// cancels. A box that is not enabled refuses the whole answer.
void FinestraStampaBatch(Sessione& s, SchedaStampa& scheda) {
  std::string elenco;
  for (int i = 0; i < kNumCapitoli; ++i)
    if (CasellaEsiste(i) && scheda.Abilitate(i)) elenco += " " + std::to_string(i) + (s.CaselleStampa(i) ? "*" : "");
  const std::optional<std::string> risposta = s.UI().Inserimento(
      "Capitoli della relazione da stampare, separati da spazi, tra le caselle abilitate:" + elenco +
          " (* = spuntata; le testate 0, 4, 10 e 23 spuntano il loro gruppo); nessun numero per confermare le "
          "caselle spuntate",
      std::string(" Stampa su file ") + kEstensioneRelazione, "");
  if (!risposta) return;
  std::istringstream voci(*risposta);
  std::vector<int> caselle;
  for (std::string voce; voci >> voce;) {
    const int n = NumeroCasella(voce);
    if (n < 0 || !scheda.Abilitate(n)) {
      s.TestoMessaggio = "Stampa: la casella \"" + voce + "\" non è tra quelle abilitate; nessuna opzione è stata cambiata.";
      s.CodiceMessaggio = kTestoAvviso;
      MostraMessaggio(s, false);
      return;
    }
    caselle.push_back(n);
  }
  if (!caselle.empty()) {
    for (int i = 0; i < kNumCapitoli; ++i) s.CaselleStampa(i) = false;
    for (int n : caselle) s.CaselleStampa(n) = true;
    for (int n : caselle) CliccaCasella(s, scheda, n);
  }
  scheda.Confermata = true;
}

void RipetiStampa(Sessione& s) {
  const bool spuntata = s.RipetiStampa;
  s.RipetiStampa = true;
  Stampa(s, FinestraStampaBatch);
  s.RipetiStampa = spuntata;
}

}  // namespace

std::vector<ComandoBatch> ComandiRelazione() {
  return {
      {"stampa",
       "scrive la relazione di calcolo in Output/<progetto>/: capitoli, nome del file e sostituzione tra le risposte",
       [](Sessione& s) { Stampa(s, FinestraStampaBatch); }},
      {"ripeti-stampa", "riscrive la relazione con i capitoli e il nome della stampa precedente, senza domande",
       RipetiStampa},
      {"capitoli-relazione",
       "scrive in Servizio/<progetto>/ i file $REL<nn>.rtf dei capitoli che hanno dati e risultati",
       [](Sessione& s) { ScriviCapitoliRelazione(s, -1); }},
      {"parametri-stampa-standard", "capitoli della relazione standard (Files/ParamStp.txt)", ParametriStampaStandard},
  };
}

}  // namespace rasolt
