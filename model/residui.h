#pragma once
// What a program stopped by force leaves behind: the temporary files of a save, a copy or an
// archive and the expert system's working copy in the projects folders, the undo snapshots and
// working folders in Servizio. A program removes them when it starts, once it holds the
// installation's lock (no other program of the installation can be writing them then), and
// removes a project's own when the project is opened.
#include <string>
#include <string_view>

namespace rasolt {

struct ImpostazioniSessione;

// A file name that only a temporary file of a projects folder bears: a name ending in ".~tmp"
// (a file being put in place), ".~z01" (a member of an archive being restored) or ".x01" (the
// container of an archive being written), and the expert system's working copy "_$Esperto".
bool NomeResiduo(std::string_view nome);

// The start of the program. Every file directly in the working folder Servizio is deleted, and
// every folder in it is emptied of its files and removed (a folder that still holds a folder
// stays), but for the expert system's working folders, removed whole; in each of the
// installation's project folders the leftovers (NomeResiduo) are deleted. Errors are ignored.
void CancellazioneIniziale(ImpostazioniSessione& s);

// Opening project `nome` of `cartella` (a folder path ending in "/"): the temporary files its own
// saves and archives left there ("<nome>.<...>.~tmp", "<nome>.<...>.~z01", "<nome>.x01") are
// deleted. Errors are ignored.
void CancellaResiduiProgetto(const std::string& cartella, const std::string& nome);

}  // namespace rasolt
