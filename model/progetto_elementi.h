#pragma once
// The lines of a wall and of a foundation as the project file holds them, each after its number,
// and as the exchange files of walls and foundations hold them, without it; the items every
// layout of the project file begins a floor and a slab with.
#include <cstdint>
#include <optional>

#include "model/record.h"

namespace rasolt {

struct ImpostazioniSessione;
class ScrittoreTesto;
class FileProgetto;
class LettoreTesto;

// Writes a wall's lines, the first beginning with `numero` when one is given; `nuovo` chooses the
// material items of a new building (else those of an existing one). The area goes to the
// thousandth.
void ScriviElemento(ScrittoreTesto& w, const Parete& p, bool nuovo, std::optional<int16_t> numero);
void ScriviElemento(ScrittoreTesto& w, const Fondazione& f, std::optional<int16_t> numero);

// Reads a wall's items after its number in the layout of `versione` (before 400 the rectangle
// only, the polygon made from it, and one more item among the loads) with the material items of a
// new building or of an existing one. The wall gets its kind from its code, is drawn and not
// selected, and has its calculation height. Fields the layout does not carry keep their values.
// Counts are checked against what the file still holds; errors as the item reader raises them.
void LeggiElemento(ImpostazioniSessione& s, FileProgetto& file, Parete& p, bool nuovo, int32_t versione);
// A foundation's items after its number (before 430 without its code, before 400 the rectangle
// only).
void LeggiElemento(FileProgetto& file, Fondazione& f, int32_t versione);

// The first items of a wall line after its number in every layout, up to the masonry values: the
// kind (and its code), the name, the alignment, the bracing flag, the rectangle, the angle, the
// three heights and the material row.
void LeggiTestaParete(LettoreTesto& f, Parete& p);
// The first items of a floor line in every layout: the wall and slab counts, the height, the
// slab thickness, the loads and the seismic force with their defaults, the plan dimensions.
void LeggiDatiPiano(LettoreTesto& f, Piano& p);
// The first items of a slab line after its number in every layout: the type, the loads, the
// coefficient, the mesh, the span angle, the scheme (one ASCII letter, '?' for any other) and
// the bearing height.
void LeggiDatiSolaio(LettoreTesto& f, Solaio& s);

}  // namespace rasolt
