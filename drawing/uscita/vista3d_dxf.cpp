// The whole building as DXF 3D faces.
#include "drawing/uscita/contenuti_dxf.h"

namespace rasolt {

void ScriviVista3DDXF(Sessione&, StatoDisegno&, FileDxf&) {}

}  // namespace rasolt
