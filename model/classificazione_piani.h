#pragma once
// Floor classification, plan dimensions of the floors and calculation height of an element.
#include "model/modello.h"
#include "model/record.h"

namespace rasolt {

// Marks the floors without load-bearing or bracing masonry (rigid, "Por") and sets the
// building's PannelliPortanti and PianiCaAcciaio flags.
void ClassificaPiani(Modello& modello);

// The building's kind as the project window shows it: an existing building is in ordinary
// masonry, a new one when some masonry pier bears or braces; the floors are classified, and a
// building of load-bearing panels is not in ordinary masonry.
void DeterminaTipoEdificio(Modello& modello);

// Bounding box of the elements of each floor 1..N into Piano.DimensioneX/Y and the building's
// largest ones into DatiEdificio.DimensioneX/Y. A modo other than -1 also sets the default
// plan dimensions DimensioneMaxDef >= DimensioneMinDef.
void CalcolaDimensioniPiano(Modello& modello, int modo);

// Parete.AltezzaCalcolata: the beam height, the mean of the end heights of a rectangular
// element, or the vertex heights interpolated at the barycentre by inverse distance.
void CalcolaAltezzaCalcolo(Parete& parete);

}  // namespace rasolt
