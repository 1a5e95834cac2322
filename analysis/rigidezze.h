#pragma once
// The lateral stiffness of the vertical elements of floor PianoCalcolo in the two analysis
// directions, the floor's centre of stiffness, its eccentricities from the centre of masses and
// the torsion factors of the floor and of each element. The model is in centimetres and kg/cm²
// (stiffness in kg/cm). A floor whose stiffness sums are zero raises the division's run-time
// error, which ends the running stage.
namespace rasolt {

class Calcolo;

// Every element's local and directional stiffness, its exclusion from the pass and its initial
// state, and the floor sums (StatoCalcolo and CalcoloPiano). `mensoleAccoppiate` lets option 17
// treat the piers as cantilevers over the stacked heights of the same wall on the floors below.
void CalcolaRigidezze(Calcolo& c, bool mensoleAccoppiate);

// The centre of stiffness, the eccentricities (grown by the accidental one in a seismic run),
// the polar and torsional stiffness and the torsion factors, for both directions. Needs the
// centre of masses and CalcolaRigidezze first.
void CalcolaCentroRigidezze(Calcolo& c);

// The same for direction X alone, from the current RigidezzaX of the elements and of the floor
// as a step of an incremental analysis left them; the Y values stay.
void AggiornaCentroRigidezze(Calcolo& c);

}  // namespace rasolt
