#pragma once
// The floor a drawing window shows, as the floor buttons and the data windows move it: the
// drawing type follows when the window passes between the foundation level (floor 0) and the
// floors. The main toolbar, the editors and the drawing windows all move floors through here.
#include <cstdint>

#include "drawing/stato_disegno.h"

namespace rasolt {

struct ProgettoSessione;

// The type of a floor's drawing shown on the foundation level: 1..8, 48, 72 → 3; 9..37, 45..47,
// 49..52, 54..69, 73..78, 80..85 → 11; 38, 39, 41 → 42; 40 → 87; 43 → 44; others unchanged.
int16_t TipoAlleFondazioni(int16_t tipo);
// The type of a foundation drawing shown on floor `piano`: 3 → 1, 11 → the floor's default check
// drawing, 42 → 41, 44 → 43, 87 → 40; others unchanged.
int16_t TipoAlPiano(ProgettoSessione& s, StatoDisegno& d, int16_t piano, int16_t tipo);

// The floor buttons of the main toolbar on a drawing window (6 or 7).
enum class PulsantePiano { Superiore = 25, Inferiore = 26, Ultimo = 27, Primo = 28, Fondazioni = 29 };
// Moves the window's floor ("Piano Inferiore" never reaches the foundation level), maps the type
// of the current drawing window across the foundation level, stores both and validates the
// types; a refit is asked when the drawing option 30 is on. True when the floor changed (the
// window's menus and view then want a refresh).
bool SpostaPianoGrafica(ProgettoSessione& s, StatoDisegno& d, int16_t finestra, PulsantePiano pulsante);

// The drawing windows follow the floor of the data window that becomes active: the walls window
// moves both to its floor, the slabs window the 2D window, the foundations window both to the
// foundation level. Says which windows want a redraw.
struct RidisegniFinestre {
  bool Grafica2D = false;
  bool Grafica3D = false;
};
RidisegniFinestre SeguiFinestraDati(ProgettoSessione& s, StatoDisegno& d, int finestraDati);

}  // namespace rasolt
