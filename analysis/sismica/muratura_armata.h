#pragma once
// The seismic checks by allowable stresses of the elements of a building not in ordinary masonry
// (reinforced masonry, reinforced-concrete walls) and of the reinforced-concrete and steel floors
// of any building: each bracing element takes its share of the storey shear by stiffness with
// torsion; a reinforced wall is checked as a symmetrically reinforced rectangular section in
// combined compression and bending (concrete or masonry and steel stresses) and in shear.
//
// The driver leaves group 44 open as StatoCalcolo.FileRisultati, the floor turned into the
// direction a° or a°+90°, CombinazioneCorrente 5 or 6. Units: cm, kg, kg/cm².
#include <cstdint>

namespace rasolt {

class Calcolo;

// The element line of group 44: 27 items, by position from 1. Every writer and every reader by
// position takes the positions from here. An element that is not bracing has the short line
// (index, kNonVerificato).
namespace gruppo44 {
inline constexpr int kElemento = 1;
inline constexpr int kVerdetto = 2;  // 1 satisfied, 2 steel fails, 3 compression fails, 4 both
inline constexpr int kLunghezza = 3;
inline constexpr int kSpessore = 4;
inline constexpr int kAltezza = 5;
inline constexpr int kRigidezza = 6;
inline constexpr int kNumeroBarre = 7;
inline constexpr int kDiametroBarre = 8;
inline constexpr int kPercentualeArmatura = 9;
inline constexpr int kCopriferro = 10;
inline constexpr int kTaglio = 11;
inline constexpr int kMomentoBase = 12;
inline constexpr int kSforzoBase = 13;
inline constexpr int kTensioneCompressione = 14;
inline constexpr int kCompressioneAmmissibile = 15;
inline constexpr int kTensioneAcciaio = 16;
inline constexpr int kAcciaioAmmissibile = 17;
inline constexpr int kAsseNeutro = 18;
inline constexpr int kVerdettoTaglio = 19;  // 1 satisfied, 2 fails
inline constexpr int kMomentoVerifica = 20;
inline constexpr int kSforzoVerifica = 21;
inline constexpr int kLunghezzaResistente = 22;
inline constexpr int kAreaTaglio = 23;
inline constexpr int kTensioneNormale = 24;
inline constexpr int kTensioneTaglio = 25;
inline constexpr int kTaglioAmmissibile = 26;
inline constexpr int kSpostamento = 27;
inline constexpr int kNumeroVoci = 27;
// Item 2 of an element that is not bracing (in groups 31 to 42 -1 marks a verified element).
inline constexpr int16_t kNonVerificato = -1;
}  // namespace gruppo44

// A root of c0 + c1·x + c2·x² + c3·x³ between a and b by bisection: the last midpoint, after
// |f| ≤ tolleranza, an exact zero or the 201st midpoint.
double RisolviBisezione(double c0, double c1, double c2, double c3, double a, double b, double tolleranza);

// The stresses of the symmetrically reinforced rectangular section of element `elemento` (depth
// H, width B, its Copriferro and AreaArmatura at each end) under M and N: σ,c, the tension steel's
// σ,s (negative when the whole section is compressed) and the neutral axis depth x (H when the
// whole section reacts). N = 0 raises the division's run-time error.
struct SezioneArmata {
  double sigmaC = 0;
  double sigmaS = 0;
  double asseNeutro = 0;
};
SezioneArmata CalcolaSezioneArmata(const Calcolo& c, int elemento, double momento, double sforzo, double altezza,
                                   double larghezza);

// The checks of floor PianoCalcolo in the current direction and load combination into group 44.
// The elements' bracing flags and option 14 are as they were afterwards, however it ends.
void VerificaMuraturaArmata(Calcolo& c);

}  // namespace rasolt
