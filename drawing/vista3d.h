#pragma once
// The picture of the 3D window: the building (foundations and every floor) or one floor as
// solids in their colours, hidden faces left out or drawn far to near, deformed shapes and local
// collapse mechanisms over the undeformed building, then the labels and the crack patterns.
// A step that fails is skipped and the drawing goes on; nothing here shows a message.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/proiezione3d.h"
#include "drawing/stato_disegno.h"
#include "model/record.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The 3D drawing of the window's type, from the cleared picture to the restored user scale.
void DisegnaVista3D(Sessione& s, StatoDisegno& d);

// The local mechanism of a project named "<base>_Cinematismo_<m>": the wedge offsets of its
// walls (1-based by wall, m), the base elevation of the turning part and the verdict colour.
struct Cinematismo {
  std::vector<float> cimaCuneo;
  std::vector<float> baseCuneo;
  float zm = 0;
  int32_t coloreVerdetto = 0;
  float OffsetCima(int w) const { return w >= 1 && w < static_cast<int>(cimaCuneo.size()) ? cimaCuneo[w] : 0; }
  float OffsetBase(int w) const { return w >= 1 && w < static_cast<int>(baseCuneo.size()) ? baseCuneo[w] : 0; }
};
// Recognises a mechanism project and reads its three files from the projects folder (a missing
// or short file leaves its values at 0); sets ModalitaCinematismo, NumeroCinematismo and the
// accelerations and, with the mechanism shown, the mechanism colours of the walls.
Cinematismo PreparaCinematismo(Sessione& s, StatoDisegno& d);
// The wedge offsets of wall w: vertices 2 and 3 of the upper ring move in Y by the top offset,
// those of the lower ring by the bottom offset, when either offset is above 0.
void ApplicaCunei(Solido3D& solido, const Cinematismo& c, int w);
// The seven lines of the mechanism panel, the last one the verdict.
std::vector<std::string> RigheCinematismo(const ProgettoSessione& s, const StatoDisegno& d);
// The panel printed at the top-left corner in place of the title.
void DisegnaPannelloCinematismo(Sessione& s, StatoDisegno& d);

// The label of every drawn element of floors primo..ultimo at its projected centre.
void DisegnaEtichette3D(Sessione& s, StatoDisegno& d, int16_t primo, int16_t ultimo);
// The label text of wall w or foundation i (empty when it gets none).
std::string TestoEtichetta3D(Sessione& s, StatoDisegno& d, int indice, bool parete, int16_t numero);
// The crack patterns of the cracked walls of floors primo..ultimo, on their visible long face.
void DisegnaLesioni3D(Sessione& s, StatoDisegno& d, int16_t primo, int16_t ultimo);

}  // namespace rasolt
