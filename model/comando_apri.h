#pragma once
// The open command of the File menu and the loading steps that new, remove and save-as share:
// a project file (.rsl), a compressed project (.z01), or a DXF drawing or YZV data file imported
// into a new project of the same name.
#include <string>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

// The project folder a chosen file lies in: it must lie directly in one of the four project
// folders of the installation (kCartelleProgetti under PercorsoProgramma) and have a plain file
// name. On success `sottocartella` is that folder's name and `file` the file's name.
bool CartellaProgettoAmmessa(const ImpostazioniSessione& s, const std::string& percorso, std::string& sottocartella,
                             std::string& file);

// The open command. Asks to save a modified project, takes the file from the open dialog
// (an answer without a dot opens <answer>.rsl), and opens it: the project already open changes
// nothing; a file outside the project folders gives -150, an unknown kind -151, a .z01 whose
// project exists -164, and each of these (like any failure to load) reopens the previous
// project with "Errore nell'apertura del file" on the status bar. An opened project switches
// PercorsoProgetti to its folder and enters the recent list.
void AperturaFile(Sessione& s);

// The open command started from "Input da file DXF": the dialog lists the DXF drawings first.
void InputDaFileDxf(Sessione& s);

// Reads the open project again from its file, whatever was changed in memory ("Aggiorna
// Cinematismo": another program has rewritten the project's files).
void RiapriProgettoCorrente(Sessione& s);

// Opens recent entry `indice` (1 to the number of entries) without the dialog and moves it to the
// top; an entry whose project file is gone gives -159 and changes nothing.
void ApriProgettoRecente(Sessione& s, int indice);

// Reopens, after the expert system's runs, the project whose name it has put back into
// NomeProgetto; its working copy "_$Esperto" is the previous project.
void RiapriProgettoEsperto(Sessione& s);

// Loads the file NomeProgetto of PercorsoProgetti of kind `estensione` ("rsl", or "dxf"/"yzv"
// to import into the template and write as <name>.rsl), unpacks its result bundles, reads the
// summaries of those unpacked and resets the drawing state. False when the import failed or
// was cancelled, or the project could not be loaded (its message already shown); the caller
// then reopens the previous project.
bool ApriFile(Sessione& s, std::string& estensione);

// The result bundles saved beside the project come back as group files, and the summaries of the
// bundles really unpacked fill the check matrix. A summary that cannot be read leaves its results
// out of date and shows -262.
void LeggiRisultatiArchiviati(Sessione& s);

// Brings the drawing windows' floors and drawing types in step with the project just loaded.
void ReInizializza(Sessione& s);

// The windows after a project has replaced the previous one: the drawing windows' floors and
// types in step (ReInizializza), the view reset, the drawing windows closed and reopened on
// floor 1.
void AzzeraFinestreProgetto(Sessione& s);

}  // namespace rasolt
