#pragma once
// The slab loads of a floor: each slab's polygon from its mesh, its area and total loads, the
// working form of its static scheme, the elements that support it along its edges, and the
// distribution of its loads onto them (analysis/statica/distribuzione_solai.h).
#include <cstdint>

namespace rasolt {

class Sessione;
class Calcolo;

// The slabs of floor PianoCalcolo in index order, stopping at the first that fails: then
// CodiceMessaggio is -550 (a mesh of fewer than three alignments that is not blank), -551 (two
// consecutive alignments parallel), -552 (no support) or -553 (any other impossibility of the
// slab), and SolaioErrore its number within the floor. Every slab keeps the scheme letter and
// joist angle the user gave it. On floor 0 the foundations' distributed loads are totalled.
// Needs the influence lengths and self weights of the floor.
void CalcolaCarichiSolai(Calcolo& c);

// The stage "Calcolo Aree di Influenza e Carichi dai Solai": influence lengths, then slab loads;
// a failing slab stops the run with its code.
void EseguiCarichiSolai(Sessione& s, Calcolo& c, int16_t piano);

}  // namespace rasolt
