#pragma once
// The plan of the 2D window's floor (the walls of a floor from 1 up, the foundations on floor
// 0) for the window's drawing type: the layers in their fixed order, the pixel mapping of the
// filled layers, the element rectangle, the element polygons and the labels and marks of each
// element. Every layer and every element is drawn on its own: a run-time error skips it and the
// drawing goes on, so nothing of the plan reaches the refresh's error message.
#include <array>
#include <cstdint>
#include <vector>

#include "drawing/stato_disegno.h"
#include "model/record.h"
#include "platform/errori.h"

namespace rasolt {

class Sessione;

// The plan, from the cleared picture to the restored user scale. Called by the refresh after
// the colours of every floor, and by the 2D window while the vertex marker follows the mouse.
void DisegnaPianta2D(Sessione& s, StatoDisegno& d);

// The pixel of a model point (m) while the plan's polygons are drawn in pixels: through the user
// scale kept as whole numbers when the plan started, rounded to the nearest pixel.
PuntoPixel PixelPianta(const StatoDisegno& d, const Punto& p);
std::vector<PuntoPixel> PixelPianta(const StatoDisegno& d, const std::vector<Punto>& punti);

// The four corners of an element's rectangle: side l along its local x, t across it, centre
// (cx, cy), angle in radians, moved by (dx, dy); in the order (-l/2, -t/2), (-l/2, +t/2),
// (+l/2, +t/2), (+l/2, -t/2) of the local axes.
std::vector<Punto> RettangoloElemento(float l, float t, float cx, float cy, double angolo, float dx = 0,
                                      float dy = 0);

// The element polygons of the floor shown, with their passes and sweeps.
void DisegnaPoligoniPianta(Sessione& s, StatoDisegno& d);
// The information text of every element, its centre cross and vertex marks.
void DisegnaEtichettePianta(Sessione& s, StatoDisegno& d);
// The bar groups at the ends of the reinforced walls (types 25 and 26).
void DisegnaBarrePianta(Sessione& s, StatoDisegno& d);

// Resistance-domain types (29, 34, 58, 59, 60) and deformed-shape types (30, 35, 50, 51, 52, 54).
bool TipoDominio(int16_t tipo);
bool TipoDeformata(int16_t tipo);

// Runs one step of the plan: a run-time error ends that step only.
template <class F>
void Protetto(F&& passo) {
  try {
    passo();
  } catch (const ErroreRunTime&) {
  }
}

}  // namespace rasolt
