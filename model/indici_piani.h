#pragma once
// The floor ranges of the walls and slabs, and the operations that change the number of walls,
// slabs, foundations and floors while keeping them and the per-wall companions in step.
//
// Invariants kept by every operation here (and checked by ModelloCoerente):
// - Piani holds floors 0..NumPiani.
// - Pareti holds the walls floor by floor from floor 1; floor 0 holds none (its PrimaParete and
//   UltimaParete stay 0) and its NumPareti equals the number of foundations.
// - Solai holds the slabs floor by floor from floor 0.
// - An empty range has its last index one below its first.
// - Interventi and Rinforzi hold one record per wall, at the wall's index.
//
// The operations raise ErroreRunTime (9 for an index or floor outside the model, 6 when a count
// would no longer fit an Integer) before changing anything, so the model stays as it was.
// Inserted records are empty: the caller gives them their defaults (valori_iniziali.h).
#include <string>

#include "model/modello.h"

namespace rasolt {

// Largest number of walls, slabs or foundations: the floor ranges and counts are Integers and
// the first index after the last element must fit too.
inline constexpr int kMassimoElementi = 32766;

// The most floors a project has: the floors box of the project window takes two digits. A file
// with more is no file of the program, and the alignment table (one line per alignment and
// floor) would make a small file take gigabytes.
inline constexpr int kMassimoPiani = 99;

// Recomputes PrimaParete..UltimoSolaio of every floor from the floors' counts.
void RicalcolaIndiciPiani(Modello& modello);

// Inserts an empty wall at the global index `indice` of Pareti, which must lie in the range of
// floor `piano` (1..NumPiani) or right after it; Interventi and Rinforzi get an empty record at
// the same index and the later walls move up by one.
void InserisciParete(Modello& modello, int piano, int indice);
// Removes the wall at the global index `indice` with its Interventi and Rinforzi records.
void EliminaParete(Modello& modello, int indice);

// Inserts an empty slab at the global index `indice` of Solai, inside the range of floor
// `piano` (0..NumPiani) or right after it.
void InserisciSolaio(Modello& modello, int piano, int indice);
void EliminaSolaio(Modello& modello, int indice);

// Inserts an empty foundation at `indice` (1..NumFondazioni + 1); floor 0's NumPareti follows.
void InserisciFondazione(Modello& modello, int indice);
void EliminaFondazione(Modello& modello, int indice);

// Sets the number of floors: Piani keeps the lower floors and new floors start empty (no walls,
// no slabs, every field zero); the walls, slabs, interventions and reinforcements of removed
// floors are removed with them.
void ImpostaNumeroPiani(Modello& modello, int numeroPiani);

// Brings the arrays into agreement with the counts of floor `piano` after the caller set them
// directly (InizializzaPiano sets them to 1): empty walls (foundations on floor 0) and slabs are
// added at the end of the floor's range or removed from its end. The floor's ranges must still
// describe the arrays as they were before the counts changed.
void AdeguaElementiPiano(Modello& modello, int piano);

// True when the counts, the floor ranges, the sizes of Interventi and Rinforzi and the vertex
// arrays of walls and foundations agree; otherwise false with the first disagreement in `motivo`.
bool ModelloCoerente(const Modello& modello, std::string* motivo = nullptr);

}  // namespace rasolt
