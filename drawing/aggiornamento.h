#pragma once
// The refresh pipeline of a drawing window: title and caption, the test that there is
// something to draw, the label of a check not activated, the drawing frame, extents and fit,
// then the drawing itself (loaders, colours, plan / 3D view / diagram / curves, title).
#include <cstdint>

#include "drawing/stato_disegno.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The extra text of message -1016 when a drawing fails.
inline constexpr const char* kErroreDisegno = "Errore nell'esecuzione del disegno";

// Make the 2D (or 3D) window current, clear its picture, validate both types, refresh the
// view, and bring the toolbars and the navigator in step.
void AggiornaGrafica2D(Sessione& s, StatoDisegno& d);
void AggiornaGrafica3D(Sessione& s, StatoDisegno& d);
// Refreshes the 3D window and then the 2D window, each when open.
void AggiornaDisegni(Sessione& s, StatoDisegno& d);

// The refresh of the current window. A failure shows message -1016, leaves the picture blank
// and the program running.
void AggiornaVista(Sessione& s, StatoDisegno& d);
// The drawing of the current window at the current scale and position; nothing while there is
// no view (ScalaCorrente 0). A failure shows message -1016; the picture keeps what was drawn.
void DisegnaVistaCorrente(Sessione& s, StatoDisegno& d);

// Something to draw in the 2D (3D) window on its floor; when not, its picture is cleared.
bool EsistonoElementi2D(ProgettoSessione& s, StatoDisegno& d);
bool EsistonoElementi3D(ProgettoSessione& s, StatoDisegno& d);

// The picture's background and fore colours by the window's background options (2D 55..57,
// 3D 58..60): light yellow on black text, white on black text, else black with white text.
void ColoriFinestra(const ProgettoSessione& s, int16_t finestra, SuperficieDisegno& p);

// Prints two blanks and the title at the picture's top-left corner (in the 3D window in
// mechanism mode, the mechanism panel instead).
void StampaTitoloDisegno(Sessione& s, StatoDisegno& d);

// On a floor without masonry the reinforced-concrete and steel elements count as verified with
// the building's coefficient and every other element as without result; other floors are left.
void SegnaPianoNonMuratura(ProgettoSessione& s, StatoDisegno& d, int16_t piano);

}  // namespace rasolt
