#pragma once
// The influence length of each load-bearing element along its alignment: the elements of an
// alignment share the alignment between them, each up to the middle of the gap to its
// neighbours, so that a slab edge finds which element carries which stretch of it.
namespace rasolt {

class Calcolo;

// For floor PianoCalcolo (walls; foundations on floor 0): LxInfluenza or LyInfluenza (the length
// along an X or a Y alignment) and the centre XgInfluenza, YgInfluenza of each element lying on an
// alignment with others; an element alone on its alignment keeps its own values. Connecting
// spandrels (F) and walls that bear nothing (on floor 0 pile and cap foundations, P and C) are
// left out and keep zeros. Run-time errors pass to the caller.
void CalcolaAreeInfluenza(Calcolo& c);

}  // namespace rasolt
