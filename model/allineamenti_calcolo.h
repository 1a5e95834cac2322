#pragma once
// The alignment table the analysis works with: which names are alignments and their direction,
// the table rebuilt from the names of walls and foundations with one line per floor, and a
// slab's mesh split into alignment names.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/modello.h"
#include "platform/vettore.h"

namespace rasolt {

// An alignment name holds an upper-case "X" or "Y" and starts with a number above 0: 1X, 12Y
// and 3X30 are alignments; 1x, X1, 0Y and A are not.
bool NomeAllineamentoValido(std::string_view nome);

// The direction in degrees of an alignment name: 0 when it ends with "X" or "Y", else the number
// after its first "X" (or, without "X", its first "Y"); 90 more when it holds a "Y" anywhere.
// "3X30" gives 30, "2X-15" -15, "2Y" 90, "1Y30" 120.
double DirezioneAllineamento(std::string_view nome);

// Rebuilds Allineamenti from the names of the walls (in array order) and then of the
// foundations: one entry per valid name, with a line for every floor 0..NumPiani through the
// first element of that floor carrying the name (foundations for floor 0), or through the
// element that created the entry when the floor has none.
void ElaboraAllineamenti(Modello& modello);

// Splits a slab's mesh into the names of the table it holds, in order: words are separated by
// runs of blanks and a word is kept when it is the whole name of an alignment. `nomi` gets
// 0..conta, element 0 a copy of the last name so the list can be walked as a ring. A mesh of one
// word yields no name. More than 32767 names raise error 6.
void LeggiListaAllineamenti(const Modello& modello, std::string_view lista, int16_t& conta,
                            Vettore0<std::string>& nomi);

}  // namespace rasolt
