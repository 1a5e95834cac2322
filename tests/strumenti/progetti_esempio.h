#pragma once
// The project files the program ships that are built rather than typed: the new-project
// templates Def-New.rsl and Def-Old.rsl of Files, and the example houses of
// Progetti/Es-Progetti. Each is entered through the model's own operations (records inserted and
// initialised, materials assigned, geometry refreshed from rectangles, alignments generated) and
// written by the project writer, so that the shipped files never drift from what the program
// itself would save.
#include <string>
#include <vector>

namespace rasolt {
class Sessione;
}

namespace rasolt::strumenti {

// One file this tool writes: its folder relative to the data folder and its project name.
struct ProgettoGenerato {
  std::string cartella;  // "Files" or "Progetti/Es-Progetti"
  std::string nome;      // without ".rsl"
  void (*costruisci)(Sessione&);
};

const std::vector<ProgettoGenerato>& ProgettiGenerati();

// Each builder replaces the session's project with its own: the model, the standard tables of
// its building kind (Mat-New.std or Mat-Old.std, Sol.std), the standard calculation, print and
// drawing parameters of the session's Files folder and the default export options.
// One floor holding wall 1, slab 1 and foundation 1, each as its initialiser leaves it.
void CostruisciModelloNuovo(Sessione& s);
void CostruisciModelloEsistente(Sessione& s);
// A detached two-storey house in semi-solid bricks and M2 mortar.
void CostruisciCasaNuova(Sessione& s);
// A three-storey house of stone and solid-brick masonry.
void CostruisciCasaEsistente(Sessione& s);
// One room on one floor, as its drawing Ampliamento.dxf draws it on the layers without "$".
void CostruisciAmpliamento(Sessione& s);

// Writes every file of ProgettiGenerati into `destinazione` (in its Files and
// Progetti/Es-Progetti folders), reading the standard files from `datiInstallati`/Files. The
// system lines of each file name the kernel only ("Linux"), never the release or build of the
// machine that generated it. Throws std::runtime_error when a file cannot be built or written.
void GeneraProgetti(const std::string& datiInstallati, const std::string& destinazione);

}  // namespace rasolt::strumenti
