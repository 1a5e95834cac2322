#pragma once
// The calculation-parameter block of a project file: the 81 lines of the working parameter file
// Pc.txt (title, 35 parameters, the initial-state name, 44 options), which the writer takes from
// that file and the reader gives back to it, with the values that files of older versions lack.
#include <cstdint>
#include <string>

#include "model/sessione_progetto.h"
#include "platform/file_testo.h"
#include "platform/vettore.h"

namespace rasolt {

inline constexpr const char* kTitoloParametriCalcolo = "PARAMETRI DI CALCOLO";

struct BloccoParametri {
  std::string Titolo = kTitoloParametriCalcolo;
  Vettore<float> Parametri = Vettore<float>(kNumParametriCalcolo);
  std::string Nome;
  Vettore0<bool> Opzioni = Vettore0<bool>(kNumOpzioniCalcolo - 1);
  bool operator==(const BloccoParametri&) const = default;
};

// Reads the block of a file of version `versione` item by item: the title line, the parameter
// lines (index and value), the quoted name, the option lines (index and flag). Values a version
// does not hold take their fixed defaults: parameter 1 = 5 up to 400, 11 = 0 up to 399, 16 = 2
// up to 319 (the four values after 15 are then 17 to 20 and one more is dropped), 30 to 35 =
// 1, 1820, 0.165, 230, 3430, 1.5 up to 429; options 28, 29 = 0 up to 319, 30 to 36 = 0, -1, -1,
// -1, 0, 0, 0 up to 399, 37 = -1 up to 409, 38 to 43 = 0, 0, -1, 0, 0, 0 up to 429. Up to 319
// option 27 may be missing: the item read in its place is then the materials title (option 27
// = -1), and in either case the materials title has been read when this returns.
BloccoParametri LeggiBloccoParametri(LettoreTesto& f, int32_t versione);

// The 81 lines in the layout of Pc.txt.
void ScriviBloccoParametri(ScrittoreTesto& f, const BloccoParametri& blocco);

// The block of the session's parameters, name and options.
BloccoParametri BloccoDaSessione(const ProgettoSessione& s);

}  // namespace rasolt
