#pragma once
// The export file of one frame for the reinforced-concrete program (<project>[_<frame>].dlv):
// header, the calculation-parameter groups, floors, materials, nodes, sections, beams with their
// rigid zones, one slab. Only that program reads it, item by item, so every line and item type
// is part of the format.
#include <optional>
#include <string>
#include <vector>

#include "platform/file_testo.h"

namespace rasolt {

class Sessione;
class TelaioDLV;

// One line of a parameter group: its quoted label (none for the rows of return periods) and the
// items after it.
struct RigaParametroDLV {
  std::optional<std::string> Etichetta;
  std::vector<Voce> Valori;
};

struct GruppoParametriDLV {
  std::string Titolo;
  std::vector<RigaParametroDLV> Righe;
};

// The seven calculation-parameter groups: mostly fixed values that preset the other program's
// analysis, a few from the project. `altezza` is the top floor's elevation.
std::vector<GruppoParametriDLV> ParametriDLV(const Sessione& s, bool esportazione2D, int numPiani, float altezza);

// The base name of frame `telaio`'s file: project, separator and frame name made safe for a file name.
std::string NomeBaseTelaio(const TelaioDLV& t, int telaio);

// Writes frame `telaio` (1-based index into Telai). In a plane frame the node and beam counts
// are the frame's, written at once.
void ScriviFileDLV(TelaioDLV& t, int telaio, ScrittoreTesto& f);

}  // namespace rasolt
