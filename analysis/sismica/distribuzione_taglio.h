#pragma once
// The storey shear of floor PianoCalcolo, in the current direction (the floor turned so that it
// is X), shared among its elements: on rigid floors by stiffness and torsion, on deformable
// floors by the vertical load each element carries. The model is in centimetres and kg.
namespace rasolt {

class Calcolo;

// Every element's TaglioSismico, MomentoBase and MomentoSommita from the floor's
// TaglioPianoCombinato; elements that do not brace the floor take none. Nothing is done on a
// floor without masonry. A zero stiffness (rigid floors) or load (deformable floors) over the
// floor raises error 11, which ends the running stage.
void DistribuisciTaglioPiano(Calcolo& c);

}  // namespace rasolt
