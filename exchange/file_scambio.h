#pragma once
// The exchange files that carry selected walls and foundations from one project to another:
// the walls window writes Files/Exp-Par.txt, the foundations window Files/Exp-Fon.txt, and the
// project window reads either into the project open then. Every wall (foundation) of the
// exporting project has an entry, "0" when it is not selected.
#include <string>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

inline constexpr const char* kFileScambioPareti = "Exp-Par.txt";
inline constexpr const char* kFileScambioFondazioni = "Exp-Fon.txt";

// Writes the selected walls of every floor; without a selection message -8 and nothing written.
// The selection stays as it is. True when the file was written.
bool EsternoPareti(Sessione& s);
// The same for the selected foundations; message -9 without a selection.
bool EsternoFondazioni(Sessione& s);

// Reads Exp-Par.txt (`pareti`) or Exp-Fon.txt into the open project: message -30 or -31 when the
// file is missing. The whole file is read and checked before anything is placed, so a damaged
// file gives its message and leaves the project as it was. A file of more floors adds them, each
// with a default wall and slab. With NumerazioneInvariata each element takes its own number
// (its floor growing with default walls up to it), otherwise it goes after the last one. The
// change is then recorded as the project window records one. True when imported.
bool ImportaDallEsterno(Sessione& s, bool pareti);

// The project window's check item "numerazione invariata": toggles NumerazioneInvariata and
// returns the item's new caption, with the colour mark of its state ("|^" and the colour
// light blue when ticked, cyan when not).
std::string CommutaNumerazioneInvariata(ImpostazioniSessione& s);
// The item's caption for the state the session holds.
std::string DidascaliaNumerazioneInvariata(const ImpostazioniSessione& s);

}  // namespace rasolt
