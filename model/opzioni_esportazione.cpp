/*
 * Resets the export options and node distance to defaults; the session overload only forwards its
 * own fields to the array version.
 */
#include "model/opzioni_esportazione.h"

#include "model/opzioni_calcolo.h"
#include "model/sessione_progetto.h"

namespace rasolt {

void InizializzaParametriEsportazione(Vettore<int16_t>& opzioni, float& distanza, float gradoSismicita) {
  opzioni.Ridimensiona(kNumOpzioniEsportazione);
  // Entries 3 and 5 to 11 keep this value.
  for (int16_t& o : opzioni) o = -1;
  opzioni(1) = 0;
  // Bounds are inclusive: 9 gives 2, 9.5 gives 1.
  opzioni(2) = gradoSismicita <= 6 ? 3 : gradoSismicita <= 9 ? 2 : 1;
  opzioni(4) = 0;
  distanza = kDistanzaUnificazioneNodi;
}

void InizializzaParametriEsportazione(ProgettoSessione& sessione) {
  InizializzaParametriEsportazione(sessione.OpzioniEsportazione, sessione.DistanzaUnificazioneNodi,
                                   sessione.ParametriCalcolo(kParametroGradoSismicita));
}

}  // namespace rasolt
