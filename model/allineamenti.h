#pragma once
// Generation of the alignment names from the texts and the geometry of the walls and
// foundations, and the optimisation that renames every element from its geometry alone and
// carries the slab meshes across.
//
// An element's alignment text is read by its exact upper-case letters: ending with "X" (or "Y")
// it is an orthogonal alignment, placed by Yg (by Xg) with thickness Ly (Lx); holding "X" (or "Y")
// elsewhere it is angled by the number after that letter, placed across that direction; a text
// with neither letter belongs to no alignment. Generated names are a running number, the letter
// and, for an angled alignment, its angle: 1X, 2Y, 3X30, 2Y-15.
#include <cstdint>
#include <string_view>

namespace rasolt {

class Sessione;
class AvanzamentoModello;

// Rebuilds every alignment name and the table from the elements' texts and geometry, floor by
// floor and then the foundations (piles lose their text); with `riordina` also orders each
// floor's walls and the foundations along their alignments and renumbers their labels (1X, 2X,
// ..., 1Y, ...; piles get none). Ends with the table rebuilt for the analysis. Progress goes to
// `avanzamento` (by default one of 3 × NumPareti steps). Error 9 before anything changes when
// the floors' counts disagree with the walls; error 6 for a text whose angle cannot be read.
void GeneraAllineamenti(Sessione& sessione, bool riordina, AvanzamentoModello& avanzamento);
void GeneraAllineamenti(Sessione& sessione, bool riordina);

// First step of the optimisation: the slab meshes become element indices, and every element with
// both sides above 0 gets its angle into (-45, 45] (Lx and Ly exchanged at each quarter turn) and
// a label and text of its own from running X and Y counters over foundations and walls (4X, or
// 4X30 for an angled one). Sets the progress total to 3 × NumPareti.
void RiorganizzaAllineamenti(Sessione& sessione, AvanzamentoModello& avanzamento);

// Renames every alignment from the geometry alone and carries the slab meshes across, in a
// progress frame. On a failure the model is put back as it was and the error goes on.
void OttimizzaAllineamenti(Sessione& sessione);

}  // namespace rasolt
