#pragma once
// Loading the current project into the session (reading its file, or converting one of the
// oldest layout) and bringing the program in step with it; saving it with status messages; the
// system description written into the project file's header.
namespace rasolt {

class Sessione;

// Loads the project NomeProgetto (its file, or for the unnamed project the template of its
// building kind, an old layout converted) and brings the session in step with it: parameters,
// alignments, undo, windows, and each result kind out of date unless its result file lies beside
// the project. True when loaded. A file too large, unreadable or of no known version is refused
// with its message and the previous project stays loaded; any other failure is shown as a system
// error naming the file and leaves CodiceMessaggio at -998.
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
