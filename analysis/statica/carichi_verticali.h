#pragma once
// The vertical loads of one floor (Calcolo::PianoCalcolo), computed from the top floor down so
// that each floor passes complete loads to the one below: loads from the floor above, self
// weights, what beams, strips and spandrels pass to their piers, and the result groups 11, 12
// and 15 with the mean compressive stresses. The model is in metres, loads in kg, stresses in
// kg/cm². A division by zero or an overflow raises its run-time error, which ends the stage.
namespace rasolt {

class Calcolo;

// The walls of the floor above pass their loads (slabs, self weight, beams and strips, loads
// from above) to the bearing walls of this floor on their alignment, segment by segment, or,
// with none there, to every bearing wall by area over distance; then the eccentricities of what
// each wall received. For floors 0 < k < N.
void TrasmettiCarichiSovrastanti(Calcolo& c);

// Self weights of the walls (of the foundations on floor 0). A wall whose HCalcolo is 0 takes
// its computed height, and an "L" steel column without its own unit weight takes 1800, in the model.
void CalcolaPesiPropri(Calcolo& c);

// Beams, then strips and spandrels, give what they carry to the piers their designation names:
// all of it to one pier, half to each of two. A strip also passes on the beams resting on it.
void CalcolaCarichiTravi(Calcolo& c);
void CalcolaCarichiStrisce(Calcolo& c);

// Adds each wall's concentrated and distributed loads to the loads from above, with their
// eccentricities, and writes group 12.
void ArchiviaCarichiSovrastanti(Calcolo& c);

// Writes group 11: the floor's slabs, then its walls (on floor 0 the foundations).
void ArchiviaCarichiSolai(Calcolo& c);

// Mean stresses and normal forces of each wall, group 15, and the mean-stress check of the
// masonry walls.
void CalcolaTensioniMedie(Calcolo& c);

}  // namespace rasolt
