#pragma once
// The options of the export of the equivalent-frame model, stored with the project:
// OpzioniEsportazione(1..11) and the distance within which nodes are unified (mm).
#include <cstdint>

#include "platform/vettore.h"

namespace rasolt {

struct ProgettoSessione;

inline constexpr int kNumOpzioniEsportazione = 11;
inline constexpr float kDistanzaUnificazioneNodi = 10;  // mm

// The default options: (1) 0; (2), the seismic zone, 3 for a seismicity grade (calculation
// parameter 4) up to 6, 2 up to 9, else 1; (3) -1; (4) 0; (5) to (11) -1; the distance 10 mm.
void InizializzaParametriEsportazione(Vettore<int16_t>& opzioni, float& distanza, float gradoSismicita);
// The same into the session, with its calculation parameter 4.
void InizializzaParametriEsportazione(ProgettoSessione& sessione);

}  // namespace rasolt
