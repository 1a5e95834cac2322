#pragma once
// Section properties of the plan polygon of a wall or a foundation: the vertices put in
// clockwise order, area, perimeter, barycentre, principal inertias and direction, the axis end
// points and the representative rectangle (Lx, Ly, Angolo in -44..45).
#include "model/modello.h"
#include "model/record.h"

namespace rasolt {

// A polygon without area (or any other arithmetic failure) leaves Lx, Ly, Xg, Yg, Area and
// Perimetro at 0 and Rettangolare set; the other outputs keep their values. No message.
void CalcolaProprietaSezione(Parete& parete);
void CalcolaProprietaSezione(Fondazione& fondazione);
// The element `indice` of Pareti (parete true) or Fondazioni.
void CalcolaProprietaSezione(Modello& modello, int indice, bool parete);

}  // namespace rasolt
