#pragma once
// The installation folder and its sub-folders, and the file helpers the program uses on them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rasolt {

// The four folders of the installation that hold projects.
inline constexpr const char* kCartelleProgetti[] = {"Progetti", "Es-Apprendi", "Es-Progetti", "Es-Validazione"};

struct Cartelle {
  std::string PercorsoProgramma;  // the installation folder, without a final separator
  std::string PercorsoProgetti;   // the folders below end with "/", so a name can be appended
  std::string PercorsoOutput;
  std::string PercorsoServizio;
  std::string PercorsoFiles;
  std::string PercorsoManuali;
};

// The installation folder: `home` when given, else $RASOLT_HOME, else ~/Rasolt.
std::string CartellaInstallazione(const std::optional<std::string>& home);
// A path as a shell would give it: "~", "$HOME" or "${HOME}" at its start (alone or before a
// "/") becomes the user's home folder; any other path, or one when HOME is not set, is returned
// as it is.
std::string EspandiCasa(const std::string& percorso);
// The folder holding the files the program ships (Files/ and Progetti/): $RASOLT_DATA when
// set, else the one the build was configured with.
std::string CartellaDatiInstallati();
// The paths of the folders under `radice`, without touching the disk.
Cartelle PercorsiDi(const std::string& radice);
// Creates the installation's folders when missing and fills Files and the example project
// folders from the shipped data; files already there are kept, so edited libraries survive.
Cartelle PreparaCartelle(const std::string& radice, const std::string& datiInstallati);

bool EsisteFile(const std::string& percorso);
bool EsisteCartella(const std::string& percorso);
// Deletes a file, read-only or not; a missing file is no error.
void CancellaFile(const std::string& percorso);
// Copies a file over an existing target, putting the copy in place whole (temporary name, then
// rename); false on failure, with the target as it was.
bool CopiaFile(const std::string& origine, const std::string& destinazione);
// Creates a folder (and its parents); an existing folder is no error; error 76 or 75 on failure.
void CreaCartella(const std::string& percorso);
// Deletes a folder with everything in it; a missing folder is no error.
void CancellaCartella(const std::string& percorso);
bool SolaLettura(const std::string& percorso);
void RendiScrivibile(const std::string& percorso);
// The path of the file of `cartella` whose name is `nome` without regard to letter case (the
// exact spelling first), or an empty text when there is none; `nome` must be a simple name.
std::string TrovaFileSenzaMaiuscole(const std::string& cartella, std::string_view nome);

// The files of `cartella` whose extension is `estensione` (with the point, any letter case),
// sorted by name without regard to letter case, so that every list built from them shows the
// same order whatever the file system returns.
std::vector<std::string> FileConEstensione(const std::string& cartella, std::string_view estensione);

// A name that stays inside the folder it is joined to: not empty, no separator, not "." or "..".
bool NomeSemplice(std::string_view nome);
// The longest file name, in bytes, that the file system of `cartella` takes (255 when it does
// not say).
std::size_t LunghezzaMassimaNome(const std::string& cartella);

}  // namespace rasolt
