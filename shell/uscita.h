#pragma once
// The exit of the program without its windows: the questions, the save the user asks for, the
// deletion of the working files, the recent-projects list and the layout written. The desktop
// program closes its windows when this says the program ends.
namespace rasolt {

class Sessione;

// The temporary files of Files deleted at every exit.
inline constexpr const char* kFileTemporanei[] = {"Rsl.run",     "Allin.txt",  "Check.txt",   "ErrAnom.txt",
                                                  "ErrAllin.txt", "ErrSFT.txt", "Exp-Par.txt", "Exp-Fon.txt"};

// The exit command: `diretta` (the project toolbar's exit) asks no confirmation for an unmodified
// project. A modified project is offered for saving; Annulla, a cancelled save-as or a save that
// fails keep the program running with nothing deleted or written. Otherwise the working folder,
// the undo snapshots, the temporary files and the start marker of a program started from here
// are deleted and the recent-projects list and the window layout written. In DXF-conversion
// mode only the temporary files and the start marker go. True when the program ends.
bool Uscita(Sessione& s, bool diretta);

}  // namespace rasolt
