#pragma once
// The order in which the 3D view draws its elements when it hides surfaces: far to near by the
// depth key, except that of two elements whose pictures may overlap and that a plane through a
// face of one of them keeps apart, the one on the eye's side of that plane is drawn after the
// other, whatever their keys. Elements that cover one another in a ring keep the keys' order
// among themselves.
#include <vector>

#include "drawing/proiezione3d.h"
#include "drawing/stato_disegno.h"

namespace rasolt {

// One element: the solids it is drawn as (at rest) and its depth key; an element without solids
// only takes its place by its key.
struct ElementoOrdinato {
  std::vector<Solido3D> solidi;
  float chiave = 0;
};

// The elements' indices in drawing order, the first drawn first.
std::vector<int> OrdineDisegno3D(const StatoDisegno& d, const std::vector<ElementoOrdinato>& elementi);

}  // namespace rasolt
