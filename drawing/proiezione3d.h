#pragma once
// The 3D projection and the solids of the 3D view: the view point turning about the target, the
// projection of a model point in axonometry or perspective, the back-face test, the floors'
// elevations in the exploded view, the standard view, and the prism of every wall and foundation
// (outline, ring elevations, faces, depth key) with the extents of the projected building.
#include <array>
#include <cstdint>
#include <vector>

#include "drawing/stato_disegno.h"
#include "model/record.h"

namespace rasolt {

struct ProgettoSessione;

class Sessione;
struct Modello;

// DistanzaCos3D, DistanzaSin3D and DistanzaQuadrata3D from the angle and the distance.
void CalcolaPuntoDiVista(StatoDisegno& d);
void CalcolaPuntoDiVista(Sessione& s, StatoDisegno& d);
// The standard view (315°, 50 m high, 100 m away); the 3D window, when current, is redrawn.
void ImpostaVistaStandard(Sessione& s, StatoDisegno& d);
// The view point: the target plus (DistanzaCos3D, DistanzaSin3D, AltezzaVista3D).
Punto3D PuntoOcchio3D(const StatoDisegno& d);
// The point on the view plane; false for a perspective point at or behind the view point's
// depth (u ≥ distance), which has no projection.
bool ProiettaPunto3D(const StatoDisegno& d, const Punto3D& p, Punto& q);
// True when the face through the ring vertices indici (1-based, first three) turns away from
// the view point.
bool ControllaFacciaNascosta(const std::array<int, 3>& indici, const std::vector<Punto>& punti,
                             const std::vector<float>& quote, const Punto3D& occhio);
// Piano.QuotaEsplosa of floors 1..N: floor 1 at 0, each next one a storey and a slab higher,
// times 1 + Esploso3D / 100.
void CalcolaQuoteEsplose(ProgettoSessione& s, const StatoDisegno& d);
// The shape flag of wall `indice` (parete) or foundation `indice`: its polygon is its rectangle.
bool LeggiFormaElemento(const Modello& m, int indice, bool parete);

// Base and top elevations of a wall at its start and end (m, exploded view).
struct QuoteElemento {
  float baseInizio = 0;
  float baseFine = 0;
  float cimaInizio = 0;
  float cimaFine = 0;
};
QuoteElemento QuoteParete(const ProgettoSessione& s, int w);
// z0 of a foundation: the exploded elevation of its floor plus its extrados, less the gap that
// the exploded view opens below the foundations.
float QuotaFondazione(const ProgettoSessione& s, const StatoDisegno& d, const Fondazione& f);

// The prism of an element: the lower ring (vertices 1..n) and the upper ring (n+1..2n), each
// vertex with its elevation; `rettangolo` when it is drawn as a box of six faces with the
// back-face test, else as n + 2 faces far to near.
struct Solido3D {
  std::vector<Punto> punti;
  std::vector<float> quote;
  bool rettangolo = true;
  int n() const { return static_cast<int>(punti.size() / 2); }
};
// The prism of wall w at rest (no displacement); empty when it has no outline.
Solido3D SolidoParete(const ProgettoSessione& s, const StatoDisegno& d, int w);
// The footing of foundation i, and its web (empty when it has none).
Solido3D SolidoFondazione(const ProgettoSessione& s, const StatoDisegno& d, int i);
Solido3D SolidoAnima(const ProgettoSessione& s, const StatoDisegno& d, int i);
// The sides of the web of a foundation (its Lx, Ly in the 3D view).
void LatiAnima(const Fondazione& f, float& lx, float& ly);
// The greatest distance of the prism's vertices from the view point.
float ChiaveProfondita(const Solido3D& solido, const Punto3D& occhio);

// The faces of a prism in drawing order, with their vertices (1-based ring indices); hidden
// faces are left out. `codiceLungo` receives the visible long face of a wall: 5 or 6 on an X
// alignment, else 3 or 4 (a free polygon: 5 or 3).
std::vector<std::vector<int>> FacceSolido(const Solido3D& solido, const Punto3D& occhio, bool allineamentoX,
                                          int16_t& codiceLungo);

// The extents of the 3D window: the projected prisms of the floors shown.
void EstensioneVista3D(Sessione& s, StatoDisegno& d);

}  // namespace rasolt
