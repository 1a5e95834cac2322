#pragma once
// The polygon of a wall or a foundation and its representative rectangle: cleaning the vertex
// list, the rectangle tests, and the refresh that makes either description follow the other.
// After a refresh from the polygon the vertices run clockwise and the section values are
// current.
#include "model/modello.h"
#include "model/record.h"

namespace rasolt {

class Sessione;

// Removes repeated vertices, then the middle vertex of every three (cyclically) that enclose
// less than 0.0001 m²; a list left with 3 vertices or fewer is padded to 4 by repeating the
// last. Wall heights follow their vertices.
void PulisciPoligono(Parete& parete);
void PulisciPoligono(Fondazione& fondazione);
void PulisciPoligono(Modello& modello, int indice, bool parete);

// True when the element has exactly 4 vertices forming a rectangle (within 0.0001) in its own
// axes, turned by Angolo; a wall also needs its four vertex heights equal.
bool ControllaRettangolare(const Parete& parete);
bool ControllaRettangolare(const Fondazione& fondazione);
bool ControllaRettangolare(const Modello& modello, int indice, bool parete);

// Vertices 1..4 replaced by their bounding rectangle in the element's own axes.
void RendiRettangolare(Parete& parete);
void RendiRettangolare(Fondazione& fondazione);
void RendiRettangolare(Modello& modello, int indice, bool parete);

// dalRettangolo false: from the polygon (cleaned first when `pulisci`) to the rectangle, the
// rectangle flag and, for a wall, the calculation height, with HCalcolo following it when
// `hCalcoloAutomatica` and the wall is not a beam. dalRettangolo true: the four vertices (and
// heights) of the rectangle Lx, Ly, Xg, Yg, Angolo (HInizio, HFine).
void AggiornaGeometriaParete(Parete& parete, bool dalRettangolo, bool pulisci, bool hCalcoloAutomatica);
void AggiornaGeometriaFondazione(Fondazione& fondazione, bool dalRettangolo, bool pulisci);
// The element `indice` of Pareti (parete true) or Fondazioni, with the session's option
// HCalcoloAutomatica.
void AggiornaGeometriaElemento(Sessione& sessione, int indice, bool parete, bool dalRettangolo,
                               bool pulisci = false);

}  // namespace rasolt
