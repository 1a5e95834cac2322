// The floor-force diagram, the force-displacement curves and the legend of a drawing type as DXF.
#include "drawing/uscita/contenuti_dxf.h"

namespace rasolt {

void ScriviDiagrammaForzeDXF(Sessione&, StatoDisegno&, FileDxf&, int16_t) {}
void ScriviCurvaForzaSpostamentoDXF(Sessione&, StatoDisegno&, FileDxf&, int16_t) {}
void ScriviLegendaDXF(Sessione&, StatoDisegno&, FileDxf&, int16_t) {}

}  // namespace rasolt
