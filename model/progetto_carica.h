#pragma once
// Loading the current project into the session (reading its file, or converting one of the
// oldest layout) and bringing the program in step with it; saving it with status messages; the
// system description written into the project file's header.
namespace rasolt {

struct ProgettoSessione;

class Sessione;

// Loads the project NomeProgetto (its file, or for the unnamed project the template of its
// building kind, an old layout converted) and brings the session in step with it: parameters,
// alignments, undo, windows, and each result kind out of date unless its result file lies beside
// the project. True when loaded. The load commits whole or not at all: any failure leaves the
// previous project in memory, and the windows are told only once the new one is in place (a
// refresh that fails is no failed load). A damaged file gives -158 naming the file, the section,
// the line and what was found; a file too large is refused with the limit; a missing file, a
// disk error or memory running out is a system error naming the file (CodiceMessaggio -998); a
// fault of the program is shown with its text and written to the installation's log (-1016).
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
bool LeggiVersioneWindows(ProgettoSessione& s);

}  // namespace rasolt
