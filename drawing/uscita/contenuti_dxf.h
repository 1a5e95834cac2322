#pragma once
// The content writers of the DXF drawings: the plan of every floor, the 3D view of the whole
// building, the floor-force diagram, the force-displacement curves and the legend of a type.
#include <cstdint>

#include "drawing/stato_disegno.h"
#include "drawing/uscita/file_dxf.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

void ScriviPianta2DDXF(Sessione& s, StatoDisegno& d, FileDxf& f);
void ScriviVista3DDXF(Sessione& s, StatoDisegno& d, FileDxf& f);
void ScriviDiagrammaForzeDXF(ProgettoSessione& s, StatoDisegno& d, FileDxf& f, int16_t tipo);
void ScriviCurvaForzaSpostamentoDXF(ProgettoSessione& s, StatoDisegno& d, FileDxf& f, int16_t tipo);
void ScriviLegendaDXF(Sessione& s, StatoDisegno& d, FileDxf& f, int16_t tipo);

}  // namespace rasolt
