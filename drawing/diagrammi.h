#pragma once
// The drawings that stand in for the plan: the floor-force diagram (a schematic elevation with
// one box per floor, its force, storey shear, reactive force and coefficient), the
// force-displacement curves of the Por and PorFlex methods, and the continuous colouring of a
// foundation by the soil stress of a plane through three of its stress points.
#include <cstdint>

#include "drawing/stato_disegno.h"

namespace rasolt {

class Sessione;

// Types 27, 32, 45..49, in diagram units (20 wide, 4 per floor).
void DisegnaDiagrammaForze(Sessione& s, StatoDisegno& d, int16_t tipo);
// Types 28 (Por), 33 (PorFlex) and 37 (both), in displacement and force units.
void DisegnaCurvaForzaSpostamento(Sessione& s, StatoDisegno& d, int16_t tipo);
// Foundation `indice`, cell by cell in pixels, while the plan draws its elements.
void DisegnaFondazioni2D(Sessione& s, StatoDisegno& d, int indice);

// The cells of the continuous colouring along a side of `lato` m at a step of `passo` m: the
// side divided by the step, raised to the next whole number; 0 for a step of 0.
int CelleColorazione(float lato, float passo);

}  // namespace rasolt
