#pragma once
// A wall turned into a load-bearing panel: the six section shapes (solid, hollow, with an
// opening between two piers, solid or hollow), their checks, the section polygon placed on the
// wall, the weight of the cross member over the opening and the stiffness corrections of the
// perforated wall. Everything is worked out before the wall changes, so a refused panel leaves
// it as it was.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/record.h"

namespace rasolt {

// The dialog's values: section type 0..5, the corrections asked for, and s1, s2, b1, b2, height
// and spacing of the cross members, panel height, in cm.
struct DatiSezione {
  int tipo = 1;
  bool coefficienti = true;
  std::array<float, 7> dati{5, 5, 100, 100, 80, 300, 900};
};

// The panel of wall `p` with those values; nullopt when a check fails (message -318).
struct EsitoPannello {
  std::vector<Punto> vertici;    // on the wall, counter-clockwise from the section's origin
  float quota = 0;               // every vertex's height
  bool pesoTraverso = false;     // types 2..5: the cross member's weight is the wall's load
  int32_t caricoConcentrato = 0;
  bool corregge = false;         // the moduli are multiplied by the two factors below
  double fattoreE = 1, fattoreG = 1;
};
std::optional<EsitoPannello> CalcolaPannello(const Parete& p, const DatiSezione& d);

// A value typed into one of the dialog's seven boxes: its leading number, which a Single must
// hold; nullopt for a text with no number or a number past that range.
std::optional<float> LeggiDatoPannello(std::string_view testo);
// The refusal of such a value in box `nome`, for the message.
std::string TestoDatoPannelloRifiutato(std::string_view nome, std::string_view testo);

// The section polygon of type 1..5 in section coordinates (x along L, y across T), in metres.
std::vector<std::array<double, 2>> PoligonoSezione(int tipo, double L, double T, double s1, double s2, double b1,
                                                   double b2);

}  // namespace rasolt
