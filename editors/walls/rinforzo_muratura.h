#pragma once
// What strengthens a masonry wall without a window: the Circolare 21745/1981 values of
// reinforced plaster and cement injections, the improvement coefficients of D.M. 14.1.2008
// read from TabC8A22.txt and summed as increments, and the stiffness coefficients of a
// load-bearing panel with an opening.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rasolt {

struct Parete;
class Sessione;

// The seven improvements in table order: good mortar, thin joints, courses, transverse
// connection, poor core, grout injections, reinforced plaster.
inline constexpr int kNumMiglioramenti = 7;
inline constexpr int kNumTipiMuratura = 11;
using SceltaMiglioramenti = std::array<bool, kNumMiglioramenti>;
using CoefficientiTipo = std::array<float, kNumMiglioramenti>;

// The session's seven switches, in table order.
SceltaMiglioramenti MiglioramentiScelti(const Sessione& s);
bool& Miglioramento(Sessione& s, int k);  // k 1..7

// t(k, tipo) of the whole table: a title line, then 77 numbers type by type. A missing file or
// a short or damaged one raises the reader's run-time error.
struct TabellaMiglioramenti {
  std::array<CoefficientiTipo, kNumTipiMuratura> t{};
  const CoefficientiTipo& Tipo(int tipo) const { return t[static_cast<std::size_t>(tipo - 1)]; }
};
TabellaMiglioramenti LeggiTabellaMiglioramenti(const std::string& percorso);

// The masonry type of a D.M. 14.1.2008 material (the two characters before "-LC "), or the
// message code that refuses it: -320 not such a material, -321 no "-LC ", -322 outside 1..11.
struct TipoDM2008 {
  int tipo = 0;
  int codice = 0;
};
TipoDM2008 TipoMuraturaDM2008(std::string_view descrizione);

// The summed increments of compressive strength, shear (and tensile) strength and moduli, and
// whether the ductility becomes 2, for the ticked switches of a masonry type.
struct IncrementiMuratura {
  float Compressione = 0;
  float Taglio = 0;
  float Moduli = 0;
  bool Duttilita2 = false;
};
IncrementiMuratura SommaIncrementi(const SceltaMiglioramenti& scelte, const CoefficientiTipo& t);
// The wall from its material's base values, increased.
void ApplicaIncrementi(Parete& p, const IncrementiMuratura& inc);

// Circolare 21745/1981: reinforced plaster (true) or cement injections; the message code that
// refuses it (-315, -316 at or above the target), 0 when applied.
int ApplicaCircolare21745(Parete& p, bool intonaco);

// The panel's q and r from alpha; nullopt when an exponential overflows or alpha is not positive.
struct CoefficientiPannello {
  double q = 0;
  double r = 0;
};
std::optional<CoefficientiPannello> CalcolaCoefficientiPannello(double alfa);

}  // namespace rasolt
