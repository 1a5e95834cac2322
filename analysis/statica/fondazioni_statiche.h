#pragma once
// The static foundation analysis: the walls' vertical loads brought down onto the foundations,
// the section of the foundations (one foundation's own polygon, or all direct and pile-cap
// foundations as one rigid section of 20 × 20 cm cells), the soil pressures under local loads or
// on the rigid plane, the check against a third of the bearing capacity (check 3), the kern of
// the section, and group 17. It runs before the unit conversion: metres, kg, kg/cm². The section
// stays in Calcolo::SezioneFondazioni for the seismic foundation analysis.
#include <cstdint>

#include "model/record.h"

namespace rasolt {

class Calcolo;

// The permanent and live loads of every founded vertical wall onto the foundations of its
// alignment segment by segment (or onto all direct and pile-cap foundations by area over
// distance), with the points where they act, and the loads on pile caps. A lone pile or ground
// beam is analysed as a direct foundation; the model keeps its type.
void CalcolaCarichiFondazioni(Calcolo& c);

// The section, the pressures, check 3 and group 17, after CalcolaCarichiFondazioni. The model's
// foundations are never moved. A foundation without area, a zero load on floor 0 or a section
// without direct or pile-cap foundations raises error 11 (6 for 0/0).
void VerificaFondazioni(Calcolo& c);

// Direct and pile-cap foundations: the ones that make the rigid section and take the walls.
inline bool FondazioneDiSezione(int16_t codice) { return codice == FondazioneDiretta || codice == FondazioneSuPali; }
// Direct foundations and ground beams: the ones whose pressures bear on the soil directly.
inline bool FondazioneSulTerreno(int16_t codice) { return codice == FondazioneDiretta || codice == FondazioneCordolo; }

// Tipo of the pressure points' values: 0 the static pressures; 1 to 4 the seismic increments
// for +X, -X, +Y, -Y added to a base (1 the foundation's mean pressure, 2 the mean pressure of
// the foundation level, 3 the point's static pressure).
inline constexpr int16_t kPressioneStatica = 0;

// The pressure (kg/cm²) at the centroid of foundation `f`, from the values at its pressure points
// weighted by the inverse of their distance from it: a point at the centroid gives its own value
// (when that is 0, the points before it decide; with none, 0).
float InterpolaPressioneFondazione(const Calcolo& c, int16_t f, int16_t tipo, int16_t base);

}  // namespace rasolt
