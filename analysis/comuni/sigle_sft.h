#pragma once
// The designations of strips (S), spandrels (F) and beams (T): after the letter they name the
// piers of their floor they span between ("S3/5": the floor's walls 3 and 5, "T7": wall 7). Here
// they are read into wall indices for the analysis, applied to their element when typed or
// corrected, and checked against the order of the elements along their alignment.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/modello.h"

namespace rasolt {

class Sessione;

// The piers named by the designation of element `elemento` (an index in Pareti) of floor `piano`,
// as indices in Pareti: 0 for a reference that is absent or invalid, both 0 when the designation
// is invalid (it ends with "/", has nothing between the letter and "/", names no first pier or a
// number above the floor's wall count). The second is 0 when it repeats the first. With
// `striscia` and `verificaAllineamento` both set, the piers must also carry the element's
// alignment name.
void LeggiSiglaSFT(const Modello& modello, int elemento, int16_t& primoMaschio, int16_t& secondoMaschio,
                   bool striscia, bool verificaAllineamento, int piano);

// Applies the designation `testo` to the rectangular element `elemento`: its piers are checked,
// an element without alignment takes the alignment, angle and material of its first pier, and
// between two piers it is stretched from the end of the first to the start of the second. With
// `quote` its heights follow the piers and the floor. `esito` is set when the designation and
// its piers were accepted (a letter alone is applied without piers and leaves it clear); a
// non-rectangular element is left as it is, and so is `esito`.
void ControllaSiglaSFT(Sessione& sessione, std::string_view testo, int elemento, bool& esito, bool quote);

// A designation of floor `piano` that is incomplete or disagrees with the order of the elements
// along its alignment: the line of the anomaly report and, for a disagreement, the designation
// suggested (empty for an incomplete one).
struct AnomaliaSFT {
  int16_t Indice = 0;  // the element's index in Pareti
  std::string Riga;
  std::string SiglaProposta;
  bool operator==(const AnomaliaSFT&) const = default;
};

// The findings of floor `piano`: first the walls whose designation is the letter alone, then, for
// each alignment of the table in turn, the strips, spandrels and beams whose piers are not the
// supports next to them along the alignment.
std::vector<AnomaliaSFT> ControllaOrdineSFT(const Modello& modello, int piano);

}  // namespace rasolt
