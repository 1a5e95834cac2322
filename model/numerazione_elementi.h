#pragma once
// The order of the records of a floor's walls, or of the foundations: by position in the plan or
// along their alignments.
namespace rasolt {

struct Modello;

enum ModoNumerazione : int {
  // Elements longer along X first, by Yg then Xg; then the others by Xg then Yg.
  NumerazioneGeometrica = 1,
  // Along each alignment (identical texts): by Xg when the text holds "X", else by Yg; every
  // alignment keeps the positions its elements held.
  NumerazioneAllineamenti = 2,
};

// Reorders in place the walls of floor `piano` (0: all the foundations) as a selection sort that
// puts at each position the first best of the records from there on. Interventions and
// reinforcements move with their walls, and the connectors' references of the floor follow the
// walls they name. Error 9 before anything moves when the floor or the counts are not those of
// the model, or the mode is unknown.
void NumeraElementi(Modello& modello, int piano, int modo);

}  // namespace rasolt
