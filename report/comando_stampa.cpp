/*
 * Runs the print command and puts the previous report name back when ScriviRelazione leaves the
 * name empty.
 */
#include "report/comando_stampa.h"

#include "model/sessione.h"
#include "report/relazione.h"

namespace rasolt {

void StampaSuFile(Sessione& s, const FinestraStampa& finestra) {
  if (!s.RipetiStampa) {
    ImpostaOpzioniStampa(s, finestra);
    if (!s.StampaConfermata) return;
  }
  const std::string precedente = s.NomeRelazione;
  // Cleared beforehand so that a name found afterwards can only come from this run.
  s.NomeRelazione.clear();
  ScriviRelazione(s, false);
  if (s.NomeRelazione.empty()) {
    s.NomeRelazione = precedente;
    return;
  }
  if (s.MostraRelazione) s.Osservatore().MostraRelazione();
}

}  // namespace rasolt
