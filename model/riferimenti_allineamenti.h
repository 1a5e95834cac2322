#pragma once
// Elements referred to the alignments of the table: an element without an alignment takes the
// nearest one of its direction, and strips, spandrels and beams take as references the walls
// next to them along their alignment.
#include <string>
#include <string_view>

namespace rasolt {

struct Modello;
struct Punto;
class Sessione;

// The alignment whose line on floor `piano` lies nearest to the element axis of length
// `lunghezza` through `centro` at `angolo` degrees: the smallest sum of the distances of the
// axis's two ends (the first of equal sums), among the alignments sharing a letter X or Y with
// `nome`; empty when none has a line for the floor.
std::string AllineamentoPiuVicino(const Modello& m, const Punto& centro, double angolo, double lunghezza,
                                  std::string_view nome, int piano);

// Every element of floor `piano` (0: all the foundations) whose text holds neither "X" nor "Y"
// becomes "Y" when Lx < Ly, else "X", and then takes the alignment of that letter whose line on
// the floor lies nearest to its centre line (the first of equal distances). Returns true when
// some element took an alignment. Alignments without a line for the floor are passed over.
bool AssegnaAllineamenti(Modello& modello, int piano);

// For each floor, in three passes (strips, spandrels, beams), the walls of each alignment are
// ordered by where they start along it; a connector whose code is the bare letter (any
// connector when CorreggiAnomalieAuto is set) takes the numbers of the walls just before and
// after it when those are piers, reinforced-concrete walls or columns or reinforced masonry.
// Returns true when a code changed.
bool OrdinaParetiSuAllineamenti(Sessione& sessione);

}  // namespace rasolt
