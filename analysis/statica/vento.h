#pragma once
// The wind action of the static checks: the floor elevations, the wind forces of the floors with
// their storey shears and overturning moments, and the share of the in-plane wind that each wall
// of a floor takes, the largest over the wind directions of the floor's passes. The model is in
// centimetres (elevations, plan sides, heights), the wind pressures of the parameters in kg/m²,
// forces in kg and moments in kg·cm.
#include <cstdint>

namespace rasolt {

class Calcolo;
struct ProgettoSessione;

// Piano.Quota of floors 0..N (each floor's level above the building's zero) and Piano.QuotaRelativa
// (above the reference elevation, parameter 11, which becomes 0 when it is not below the top floor).
void CalcolaQuotePiani(ProgettoSessione& s);

// The wind forces of floors 1..N in X and Y from the exposed half storeys above the ground
// (parameter 26), then each floor's wind shear and its moments at the base and at the top into
// CalcoloPiano. Uses the plan sides Piano.DimensioneX/Y as they stand (of the turned plan during
// a wind pass).
void CalcolaAzioneVento(Calcolo& c);

// Turns the walls of floor `piano` by AngoloAnalisi: angle, barycentre and vertices in the turned
// axes.
void RuotaPiano(Calcolo& c, int16_t piano);

// The angle (0 to 90 degrees) between a wall's direction (its angle, plus 90 on a Y alignment)
// and the direction `angolo` in degrees.
int16_t CalcolaAngoloDirezione(const Calcolo& c, int16_t parete, int16_t angolo);

// The wind of the current pass, blowing along X of the turned plan, shared among the walls of
// floor PianoCalcolo by stiffness and torsion; each wall keeps the largest shear over the passes
// with its moments and the angle of that pass.
void DistribuisciVento(Calcolo& c);

}  // namespace rasolt
