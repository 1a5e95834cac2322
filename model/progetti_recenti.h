#pragma once
// The recent-projects list of the File menu: at most four project names, the most recent first,
// kept in the session and stored in Files/Progetti.rfl between runs (four lines, one name each,
// empty lines for the places not used).
#include <string>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

inline constexpr const char* kFileProgettiRecenti = "Progetti.rfl";
inline constexpr int kMaxProgettiRecenti = 4;

// Reads Progetti.rfl into ProgettiRecenti: each line's first item is a name; empty lines, names
// that are not plain file names, repeated names and names whose <PercorsoProgetti><name>.rsl
// does not exist are skipped, up to four names. A missing or unreadable file gives an empty list.
void LeggiProgettiRecenti(ImpostazioniSessione& s);

// Writes the list over Progetti.rfl, padded with empty lines to four. With an empty list the
// file is left as it is. Raises the writer's ErroreRunTime when the file cannot be written.
void ScriviProgettiRecenti(ImpostazioniSessione& s);

// Puts NomeProgetto at the top of the list, dropping the oldest name beyond four. A name already
// listed (same spelling) keeps its place; the unnamed project is never listed.
void AggiornaRecentFileList(Sessione& s);

// Moves entry `indice` (1 to the number of entries) to the top, the entries above it moving
// down by one.
void PortaInCimaRecente(ImpostazioniSessione& s, int indice);

}  // namespace rasolt
