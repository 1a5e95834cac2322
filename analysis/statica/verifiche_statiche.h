#pragma once
// The static checks of the masonry walls of floor PianoCalcolo under D.M. 20.11.1987, each over the
// load combinations of its table: compression under the vertical loads with the out-of-plane wind
// or earth thrust (group 20, check 6), combined compression and bending under the in-plane wind
// (group 21, check 7) and shear under the in-plane wind (group 22, check 8). The model is in
// centimetres and kg/cm²; forces in kg, moments in kg·cm. A wall failing a combination clears its
// check in VerificheEseguite; a checked wall without vertical load, thickness or length raises
// error 11 (6 for 0/0), which ends the stage.
#include <cstdint>

namespace rasolt {

class Calcolo;

// One load combination: the strength divisor b, the factors of the permanent and live loads, of
// the vertical prestress and of the wind, and the largest in-plane eccentricity coefficient 6·e/L.
struct CombinazioneStatica {
  int16_t divisore;
  float gammaG, gammaQ, gammaP, gammaW, limiteEccentricita;
};

// Combinations 0 to 4 (compression uses 0 to 3).
const CombinazioneStatica& CombinazioneVerificaStatica(int j);

void VerificaCompressioneStatica(Calcolo& c);
void VerificaPressoFlessioneStatica(Calcolo& c);
// Needs the floor's centre of masses, stiffnesses and centre of stiffness first; leaves
// StatoCalcolo.Divisore at the last combination's divisor.
void VerificaTaglioStatica(Calcolo& c);

}  // namespace rasolt
