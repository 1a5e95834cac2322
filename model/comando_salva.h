#pragma once
// The save commands of the File menu: save, save-as (choosing name and folder, carrying the
// working parameter file, the result bundles and the picture to the new name), set as start
// project, and the question whether to save a modified project that open, new and exit ask.
#include <string>
#include <string_view>

namespace rasolt {

class Sessione;

// The start-project file of Files: one line, the name of the project the program opens at start.
inline constexpr const char* kFileProgettoAvvio = "Command.txt";

// The question for the modified project NomeProgetto, lines joined by Cr; when both of its
// result bundles exist it says whether saving deletes them.
std::string TestoModifica(const Sessione& s);

// Save: the unnamed project goes to save-as, any other is written with its status messages.
// True when the project file was written.
bool SalvataggioFile(Sessione& s);

// Save-as: asks for a name in the projects folder in use (refusing, and asking again for, a
// folder elsewhere -153, a reserved name -156, a name too long, an existing project not to be
// replaced; unsafe characters become "_"), then moves the working files, results and picture to
// the new name and writes the project. A cancelled dialog sets SalvataggioAnnullato; a failure
// after the name is chosen shows -155, sets it too and keeps the project in memory (under its
// previous name when its file was not written).
void SalvataggioConNome(Sessione& s);

// Makes save-as the command the project writer offers when a project file cannot be written.
void CollegaSalvataggioConNome(Sessione& s);

// "Imposta come progetto di avvio": only for a project of the installation's Progetti folder
// (else -1048); writes NomeProgetto as the one line of Files/Command.txt, or deletes the file for
// the unnamed project, and confirms with -1064. A file that cannot be written shows its error.
void ImpostaProgettoAvvio(Sessione& s);

// What the user chose when asked whether to save the modified project before it is replaced.
enum class EsitoModifiche {
  Prosegui,                 // not modified, or "No"
  ProseguiDopoSalvataggio,  // "Si", and the project was saved
  Interrompi,               // "Annulla", a cancelled save-as, or a save that failed
};

// The question of open, new and exit (titolo is the box title): "Si" saves (the unnamed project
// through save-as first). A save that leaves the project modified stops the command, so that no
// change is lost.
EsitoModifiche ChiediSalvataggioModifiche(Sessione& s, std::string_view titolo);

}  // namespace rasolt
