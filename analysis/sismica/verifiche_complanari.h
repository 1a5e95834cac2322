#pragma once
// The linear seismic checks of the masonry piers of floor PianoCalcolo in the current direction,
// after DistribuisciTaglioPiano: shear and combined compression with in-plane bending, to
// D.M. 20.11.1987 and to Circ. 21745. Each gives per pier and load combination (5, then 6) the
// seismic coefficient C it can carry and writes its lines (analysis/sismica/righe_verifiche.h) to
// the group open as StatoCalcolo::FileRisultati: the shear checks only in the directions X and Y
// (in the others they only lower the domain's minima), the bending checks in X and Y, which are
// the only directions they run in. They feed the check-summary arrays of the floor's pass (rigid
// or deformable). Units: cm, kg, kg/cm². A checked pier without normal force where its
// eccentricity M / N is needed raises error 11, which ends the stage.
namespace rasolt {

class Calcolo;

// Checks 15 (rigid floors) and 20 (deformable), groups 33 and 39.
void VerificaTaglioSismicaDM87(Calcolo& c);
// Checks 16 and 21, groups 34 and 40.
void VerificaPressoFlessioneSismicaDM87(Calcolo& c);
// Check 22 (deformable floors), group 41.
void VerificaTaglioCirc21745(Calcolo& c);
// Checks 19 and 23, groups 37 and 42.
void VerificaPressoFlessioneCirc21745(Calcolo& c);

}  // namespace rasolt
