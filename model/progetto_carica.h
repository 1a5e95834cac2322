#pragma once
// Loading the current project into the session (reading its file, or converting one of the
// oldest layout) and bringing the program in step with it; saving it with status messages; the
// system description written into the project file's header.
namespace rasolt {

class Sessione;

// Loads the project NomeProgetto: its file in the projects folder or, for the unnamed project
// ("Anonimo" in any letter case), the template Def-New.rsl or Def-Old.rsl of Files chosen by the
// building kind in memory. Finds the version, reads or converts the file, reads the working
// Pc.txt into the parameters, announces a file of an older version and deletes its result
// bundles (only now that it has been read), clears ProgettoModificato, sets the three
// results-out-of-date flags by the result bundles found beside the file (all three for the
// unnamed project), rebuilds the alignments, resets the undo position and refreshes the windows
// through the observer. Returns true when loaded.
//
// A file that cannot be read, an empty one or one whose version line cannot be read shows
// message -158 (left in CodiceMessaggio) with the previous project still loaded and nothing on
// the disk touched. A file larger than kDimensioneMassimaProgetto is refused before it is read
// with a message that says so. A missing file, a library the conversion needs or another failure
// of these steps is shown as a system error naming the file, and leaves CodiceMessaggio at -998.
bool CaricaProgetto(Sessione& s);

// ScriviProgetto with the busy pointer and the status bar ("Archiviazione file Rasolt in corso.
// ", then "E' stato archiviato il file <path>" for a second), the program caption and, unless the
// expert system is running, a picture of the open drawing window as <name>.bmp beside the
// project. A failed save is never announced as done: the status bar is cleared and the result
// is false. The result bundles that the flags call out of date are deleted first, so that no
// project on disk ever sits beside the results of an older model.
bool ArchiviaProgetto(Sessione& s);

// After a command changed the project on its own: its results out of date, an undo snapshot when
// undo is on, then the save (which deletes the results' files).
void SalvaDopoModifiche(Sessione& s);

// Fills DatiSistemaOperativo with this system's description for the project file's header: the
// kernel's name ("Linux"), its release, its version text and "modalità normale". False, with the
// description unchanged, when the system cannot be queried.
bool LeggiVersioneWindows(Sessione& s);

}  // namespace rasolt
