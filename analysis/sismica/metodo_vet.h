#pragma once
// The VeT check of a floor without masonry walls, in place of the POR and PorFlex methods: one
// elastic step in which the storey shear is shared among the reinforced-concrete and steel
// elements by stiffness, with the torsion factors; only the state at the demand is reached. It
// writes to the files of the pass that calls it (Por: groups 35 and 43, HP, D1; PorFlex: group
// 36, HF, D2), by the label in Calcolo::MetodoCorrente. Units: cm, kg, kg/cm².

namespace rasolt {

class Calcolo;

// One VeT check of the floor PianoCalcolo in the current direction and load combination. A zero
// stiffness sum ends the stage with its code.
void EseguiMetodoVeT(Calcolo& c);

}  // namespace rasolt
