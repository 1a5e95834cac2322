#pragma once
// The weights of the floors and their centres: each floor's own loads and self weights summed
// once its vertical loads are complete, its centre of masses and the barycentre of its vertical
// elements, then the weights cumulated from the top and the bracing-area statistics of every
// floor. A division by zero raises its run-time error, which ends the stage.
#include <cstdint>

namespace rasolt {

class Calcolo;

// The weights of floor PianoCalcolo into its CalcoloPiano, with the computed defaults CaricoGDef
// and CaricoQDef written back into the model and the floor's own global loads added or put in
// place of the computed ones.
void CalcolaPesiPiano(Calcolo& c);

// The centre of masses of floor PianoCalcolo into StatoCalcolo: the vertical elements weighted by
// stress times area, the stress being TensioneMediaCombinata in mode 0 and TensioneMedia otherwise.
void CalcolaBaricentroMasse(Calcolo& c, int16_t modo);

// The area-weighted barycentre of the vertical elements of floor PianoCalcolo into StatoCalcolo.
void CalcolaBaricentroGeometrico(Calcolo& c);

// After the last floor: the weights cumulated from the top, and per floor the bearing bracing
// areas, their mean stresses, the masonry areas by direction and the largest slenderness.
// Leaves PianoCalcolo past the top floor.
void CalcolaPesiTotaliPiano(Calcolo& c);

}  // namespace rasolt
