#pragma once
// The polygon of a slab, built from the alignments named in its mesh: each edge lies on the line
// of one alignment on the slab's floor, each vertex is where two consecutive lines meet. The slab
// loads, the data check-up, the slabs window and the drawings use it.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/modello.h"
#include "platform/vettore.h"

namespace rasolt {

// The polygon of a mesh of n names: names, lines and vertices 0..n with entry 0 repeating entry
// n; edge j runs from vertex j to vertex j+1 on line j.
struct PoligonoSolaio {
  int16_t n = 0;
  Vettore0<std::string> nomi;
  Vettore0<Linea> linee;
  Vettore0<Punto> vertici;
  // Signed area (positive when the vertices run clockwise, y upwards) and perimeter.
  float area = 0;
  float perimetro = 0;
};

// Reads the mesh (names of the alignment table only) and takes each name's line on floor
// `piano`. False when fewer than three names remain.
bool LeggiMagliaSolaio(const Modello& m, std::string_view maglia, int piano, PoligonoSolaio& p);
// Vertex j+1 where lines j and j+1 meet, vertex 0 = vertex n, then area and perimeter. False
// when two consecutive lines are parallel (the vertices found so far stay).
bool IntersecaLineeSolaio(PoligonoSolaio& p);
// Area and perimeter of the vertices as they stand.
void CalcolaAreaPerimetro(PoligonoSolaio& p);

// The polygon of slab `solaio` on floor `piano` for the windows and the check-up: n (the names of
// the mesh), the vertices 0..n and, when the polygon closes with an area, its centroid and ok
// true. Fewer than three names, two consecutive parallel lines, no area or a computation out of
// range give ok false (with what was found so far).
void CalcolaPoligonoSolaio(const Modello& m, int solaio, int piano, Punto& baricentro, bool& ok,
                           Vettore0<Punto>& vertici, int16_t& n);

}  // namespace rasolt
