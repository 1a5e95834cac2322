#pragma once
// The result loaders of the foundation drawings (types 3 and 11) and the centroid of the
// foundation plates.
#include "drawing/stato_disegno.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// Group 13's mean stress of the foundation level and group 17: the scheme, centroid, principal
// axes, centre of pressure, scale range, each foundation's loads and stress points, the kern.
void CaricaFondazioniStatica(Sessione& s, StatoDisegno& d);
// Group 28: the centres of pressure and the increments of both directions and senses; the
// values of the direction, sense and scheme shown.
void CaricaFondazioniSismica(Sessione& s, StatoDisegno& d);
// The centroid of the plates (cells of 20 cm) into ValoriGlobali.BaricentroFondazioni; false,
// and nothing set, when no plate has an area.
bool CalcolaBaricentroFondazioni(ProgettoSessione& s, StatoDisegno& d);
// The cells of 20 cm along a plate's side of l m, the last one shorter.
int CelleLato(float l);

}  // namespace rasolt
