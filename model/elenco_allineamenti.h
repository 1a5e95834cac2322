#pragma once
// The alignment list file Allin.txt: the X and the Y alignments of the table with the floors
// (and the foundations) where some element carries them.
#include <string>

namespace rasolt {

class Sessione;

inline constexpr const char* kFileElencoAllineamenti = "Allin.txt";
inline constexpr const char* kTitoloElencoAllineamenti = "Elenco Allineamenti";

// Writes PercorsoFiles + Allin.txt from the table as it stands, replacing any earlier file.
void ScriviElencoAllineamenti(Sessione& sessione);

// Rebuilds the table and, when it holds any alignment, writes the list; returns the path of the
// list for the text window (titled kTitoloElencoAllineamenti), or an empty text when there is
// nothing to show.
std::string MostraElencoAllineamenti(Sessione& sessione);

}  // namespace rasolt
