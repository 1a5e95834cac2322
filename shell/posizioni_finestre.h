#pragma once
// The layout file PosizFin.txt of the Files folder: the navigator's open flag, the inside of the
// main window when it was written, and the place of each of the 18 windows. Written at exit,
// read at start-up, so the windows come back where the user left them on the same screen.
namespace rasolt {

class Sessione;

inline constexpr const char* kFilePosizioniFinestre = "PosizFin.txt";

// Reads the file into the window table: every window takes its standard place, then the place
// stored for it when the file was written for the present inside of the main window and the place
// fits in the work area. A missing or damaged file leaves the standard places (a damaged one
// keeps the navigator flag of line 1 when that line could be read).
void LeggiPosizioniFinestre(Sessione& s);
// Writes the table over the file. Raises the writer's ErroreRunTime when it cannot be written.
void ScriviPosizioniFinestre(Sessione& s);

}  // namespace rasolt
