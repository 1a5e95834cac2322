#pragma once
// Result bundles: the group files of a run, which live in the working folder and are emptied at
// every start, joined into one text file beside the project so that its results survive.
// <name>.ast holds the static groups, <name>.asm the seismic ones; each group keeps its own
// "GRUPPO <code>" title line, by which the bundle is split again. <name>.ase, the expert
// system's results, is only deleted here.
#include <string>
#include <string_view>

namespace rasolt {

struct ImpostazioniSessione;

class Sessione;

// <PercorsoProgetti><nome><estensione>, estensione with its dot (".ast").
std::string PercorsoRisultati(const ImpostazioniSessione& s, std::string_view nome, std::string_view estensione);

// Write <NomeProgetto>.ast and .asm from the group files (RV and RS written before). A missing
// group raises the reader's error to the running analysis; the previous bundle stays until the
// new one is complete. The static bundle removes the seismic one before it is put in place (error
// 75 when it cannot): new static results never stand beside the seismic results of an older run.
void GeneraFileRisultatiStatica(Sessione& s);
void GeneraFileRisultatiSismica(Sessione& s);

// Which bundles EstraiFileRisultati turned back into group files.
struct EsitoEstrazione {
  bool statica = false;
  bool sismica = false;
};

// Splits the bundles of the open project found beside it back into group files of its working
// folder (floors, slabs and foundations must be loaded: the bundle is read by them) and clears
// CapitoliRelazioneScritti. A bundle that is damaged or does not match the project writes no
// group: message -262 is shown, the bundle is kept, and its results are marked out of date.
// Read the summaries only of the bundles reported unpacked.
EsitoEstrazione EstraiFileRisultati(Sessione& s);

// Deletes the bundles of project `nome` whose results are out of date: .ast for the static
// results, .asm and .ase for the seismic ones (the expert results are then out of date too), .ase
// for the expert system's. A name that is not a plain file name deletes nothing.
void EliminaFileRisultati(Sessione& s, const std::string& nome);

}  // namespace rasolt
