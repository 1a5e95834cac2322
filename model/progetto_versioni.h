#pragma once
// The version of a project file, found before it is read: 300 for the oldest layout, 301 to 430
// for the following releases, then year and month (200605 ... 201204). Files below 430 are
// announced to the user once read, and the result bundles saved beside them no longer apply.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rasolt {

class Sessione;

inline constexpr int32_t kVersioneStrutturaVecchia = 300;
// The first version whose results are still valid when it is read.
inline constexpr int32_t kVersioneAttuale = 430;
// What the probe gives for a file whose version line cannot be read: a damaged file.
inline constexpr int32_t kVersioneIllegibile = 0;
// No project file is larger: a larger file is refused before it is read.
inline constexpr std::size_t kDimensioneMassimaProgetto = 64u << 20;

// The version that a first line gives (after the archive-date line, when there is one): 300 when
// it holds "COMMENTO", else the number of the digits that end it, taken whole ("0310" gives
// 310); 0 without digits at its end or with more than nine of them.
int32_t VersioneDaRiga(std::string_view riga);

// The file of the project: <PercorsoProgetti><NomeProgetto>.rsl, or for the unnamed project the
// template of its building kind, <PercorsoFiles>Def-New.rsl or Def-Old.rsl. Error 52 when the
// project's name is not a plain file name.
std::string PercorsoFileProgetto(const Sessione& s);
// The same without the extension, as LeggiProgetto takes it.
std::string PercorsoProgettoSenzaEstensione(const Sessione& s);

// Sets VersioneFile from the project's file, and nothing else. A file of the oldest layout may
// hold one line before "COMMENTO": a version line that gives no known version (below 300) is
// then taken as 300. Any other version line that gives none, and an empty file, give
// kVersioneIllegibile. A missing or unreadable file raises its error (53, 75, ...) to the caller.
void LeggiVersioneProgetto(Sessione& s);

// After a file below version 430 has been read whole: message -1048 (a file of an earlier
// version: the analysis must be run again, and the next save writes the current version), and
// the project's .ast, .asm and .ase are deleted, their results no longer matching.
void AvvisaVersionePrecedente(Sessione& s);

}  // namespace rasolt
