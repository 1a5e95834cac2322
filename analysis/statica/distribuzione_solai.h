#pragma once
// How a slab's loads reach the elements that support it: the plate rule for slabs on their four
// sides (L, P, and the floor perimeter E), the uniform rule for other plates (Q), the one-way
// rule for joisted slabs and vaults (M, B, and the two passes D and X of a two-way slab); the
// thrust of vaults; the wind line load of the floor perimeter on its walls.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/errori.h"
#include "platform/vettore.h"

namespace rasolt {

class Calcolo;

// An element carrying a slab along one edge: its index (wall, or foundation on floor 0), the
// length of the edge it carries, whether the slab lies on its side 1 (to the right of the wall
// looking along its alignment's direction), and its alignment's name.
struct Appoggio {
  int elemento = 0;
  float lunghezza = 0;
  bool lato1 = false;
  std::string nome;
};

// One slab pass as the distribution rules take it.
struct SolaioDaDistribuire {
  char lettera = ' ';                // working scheme letter
  Vettore0<std::string> nomi;        // mesh names 0..n, 0 repeating n
  int16_t n = 0;
  float Lx = 0, Ly = 0;              // mean side lengths (m) of a four-sided mesh
  int16_t orditura = 0;              // joist angle, degrees (turned by 90 for the X pass)
  int16_t hImposta = 0;              // cm
  int16_t percentualeD = 0;          // share of the secondary direction of a two-way slab, %
  float G = 0, Q = 0, Qc = 0, sQ = 0, sQc = 0;  // totals, kg (scaled by the D pass)
  std::vector<Appoggio> appoggi;     // in support order
};

// The half span r (m) of a vault by its working letter: half its span along the joists for a
// barrel vault (B), the radius of the circle of its area for a dome (P); 0 for any other letter.
double SemicordaVolta(char lettera, float Lx, float Ly);
// The thrust per unit of vertical load of a vault of half span r (m) and rise hImposta (cm):
// k = (R − f) / r, R the radius of its arch; negative when the rise exceeds r. Error 11 for a
// vault without rise or span.
double CoefficienteSpintaVolta(double r, int16_t hImposta);

// A vault whose rise exceeds its half span, found while its thrust is worked out: the text names
// the rise and the half span.
class VoltaIrrealizzabile : public ErroreRunTime {
 public:
  VoltaIrrealizzabile(double freccia, double semicorda);
};
std::string TestoVoltaIrrealizzabile(double freccia, double semicorda);

// Adds the slab's loads (and a vault's thrust) to the run records of its supports on floor
// `piano` by the working letter. The D pass leaves its totals scaled for the X pass. A case the
// rules cannot resolve (a vault without rise, or rising above its half circle, a side or edge
// whose lengths add up to 0, a plate without span) raises a run-time error: the slab fails.
void DistribuisciCaricoSolaio(Calcolo& c, int piano, SolaioDaDistribuire& sl);

// A wall found supporting a floor perimeter (E) takes the wind on its length when the floor has
// wind across its alignment, and its moment at mid-height; otherwise none.
void ApplicaVentoPerimetro(Calcolo& c, int piano, const Appoggio& a);

}  // namespace rasolt
