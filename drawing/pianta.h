#pragma once
// The plan of the 2D window's floor (the walls of a floor from 1 up, the foundations on floor
// 0) for the window's drawing type: the layers in their fixed order, the pixel mapping of the
// filled layers, the element rectangle, the element polygons and the labels and marks of each
// element. Every layer and every element is drawn on its own: a run-time error skips it and the
// drawing goes on, so nothing of the plan reaches the refresh's error message.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "drawing/stato_disegno.h"
#include "model/record.h"
#include "platform/errori.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;

// The plan, from the cleared picture to the restored user scale. Called by the refresh after
// the colours of every floor, and by the 2D window while the vertex marker follows the mouse.
void DisegnaPianta2D(Sessione& s, StatoDisegno& d);

// The pixel of a model point (m) while the plan's polygons are drawn in pixels: through the user
// scale kept as whole numbers when the plan started, rounded to the nearest pixel.
PuntoPixel PixelPianta(const StatoDisegno& d, const Punto& p);
std::vector<PuntoPixel> PixelPianta(const StatoDisegno& d, const std::vector<Punto>& punti);

// The picture switched to pixels, its user scale kept as whole numbers with the units of a
// pixel; and back to that user scale.
void PassaAiPixel(StatoDisegno& d, SuperficieDisegno& p);
void RipristinaScala(const StatoDisegno& d, SuperficieDisegno& p);

// The four corners of an element's rectangle: side l along its local x, t across it, centre
// (cx, cy), angle in radians, moved by (dx, dy); in the order (-l/2, -t/2), (-l/2, +t/2),
// (+l/2, +t/2), (+l/2, -t/2) of the local axes.
std::vector<Punto> RettangoloElemento(float l, float t, float cx, float cy, double angolo, float dx = 0,
                                      float dy = 0);

// The outline of a wall or foundation in the plan: its own polygon with real sections, else its
// rectangle of Lx, Ly about (Xg, Yg) turned by Angolo.
std::vector<Punto> ContornoElemento(const StatoDisegno& d, const Parete& e);
std::vector<Punto> ContornoElemento(const StatoDisegno& d, const Fondazione& e);

// The labels of one floor placed so far. A label at a point that earlier labels of the floor
// already took goes one line lower for each of them, on screen and in the DXF alike, so labels of
// elements sharing a centre (a spandrel and the masonry below the same window) can all be read.
class PostiEtichette {
 public:
  // How many labels were placed at `p` before this one, which is now placed there too.
  int Prendi(const Punto& p);

 private:
  std::map<std::pair<float, float>, int> presi_;
};

// The element polygons of the floor shown, with their passes and sweeps.
void DisegnaPoligoniPianta(Sessione& s, StatoDisegno& d);
// The information text of every element, its centre cross and vertex marks.
void DisegnaEtichettePianta(Sessione& s, StatoDisegno& d);
// Appends to TestoInformazioni the items of wall (parete) or foundation `indice` for drawing
// type `tipo`: as the plan labels it, or with `vista3D` as the 3D view does.
void AccodaVociElemento(Sessione& s, StatoDisegno& d, int indice, bool parete, int16_t tipo, bool vista3D);
// The bar groups at the ends of the reinforced walls (types 25 and 26).
void DisegnaBarrePianta(ProgettoSessione& s, StatoDisegno& d);
// The information text (TestoInformazioni) of wall or foundation `indice`, number `numero` in its
// floor, for the 2D window's drawing type and options; `dxf` as the DXF plan writes it.
void InformazioniElemento(Sessione& s, StatoDisegno& d, int indice, int numero, bool diParete, bool dxf = false);

// The layers around the element polygons: the floors below and above, the foundation kern
// (filled, outlined), the resistance domain (polygons, then circles and directions), the north
// arrow and the other reference marks (axes, grid, dimension lines, centres, principal axes),
// the slab areas and the slab outlines with their joist marks.
void DisegnaPianiAdiacenti(Sessione& s, StatoDisegno& d);
void DisegnaNoccioloPieno(Sessione& s, StatoDisegno& d);
void DisegnaNoccioloContorno(Sessione& s, StatoDisegno& d);
void DisegnaDominiResistenza(Sessione& s, StatoDisegno& d);
void DisegnaSegniDominio(Sessione& s, StatoDisegno& d);
void DisegnaNord(Sessione& s, StatoDisegno& d);
void DisegnaRiferimenti(Sessione& s, StatoDisegno& d);
void DisegnaAreeSolai(Sessione& s, StatoDisegno& d);
void DisegnaOrditure(Sessione& s, StatoDisegno& d);
// The joist direction of a slab in radians: |gradi| reduced below 180 with its sign kept
// (0, 180 and 360 give 0; -200 gives -20 degrees).
double DirezioneOrditura(int16_t gradi);

// The plan vector (m) of a displacement of `valore` mm along the seismic direction shown, with
// its sense: divided by 1000, then amplified.
Punto VettoreSpostamento(const ProgettoSessione& s, const StatoDisegno& d, float valore);
// In types 38 and 41 a wall whose reinforcement is applied is hatched: its hatch style into
// StileRetino (diagonal cross unless vertical or horizontal) and true; false for any other.
bool RetinoRinforzo(const ProgettoSessione& s, StatoDisegno& d, int w, int16_t tipo);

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
