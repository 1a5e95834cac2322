#pragma once
// The seismic check of the foundations and the search of the largest seismic coefficient they
// bear. The overturning moment of the storey forces about the foundation level, over β2, moves the
// resultant of the vertical loads along the principal axes of the foundation section that the
// static foundation analysis left in Calcolo::SezioneFondazioni; the linear increments of soil
// pressure it gives are added at every check point to the static pressures, and the governing
// pressure of the direct foundations is compared with q,lim / 3 (new building) or q,lim / 2.4
// (existing one). Foundations in metres and kg/cm², floor elevations in centimetres.
//
// Group 28 (one for the building): "GRUPPO 28"; z and M; for X the sixteen values over the
// foundations other than piles (the shifted resultants R(+X), R(-X), then for the sums with the
// foundation's mean pressure, the level's mean and the point pressures the largest +X maximum,
// the smallest +X minimum, the largest -X maximum, the smallest -X minimum) and the twelve
// extremes over the direct foundations; the same for Y; G,1..G,3; D,1..D,3; per foundation its
// index, per check point the X increments, six lines (maximum, vertical load, horizontal force)
// for +X and -X, per check point the Y increments, six lines for +Y and -Y.

namespace rasolt {

class Calcolo;

// With c <= 0: the check at the building's own forces; it writes group 28, clears check 11 when
// the direct foundations' pressure passes the limit, and starts the search: c = c' = 0 when the
// static pressure already reaches the limit, else (with a direct-foundation pressure above 0)
// c' = 0 and c = the upper bound, 100·C,calc when the check holds, else C,calc; without such a
// pressure c stays as it came. With c > 0: one bisection step at coefficient c; c' receives c and c
// the next trial (c itself when the limit is met exactly). Calcolo::PressioneSismica and
// PressioneSismicaDirette take the governing pressures of the call. A building without storey
// forces or without weight on the foundations raises error 11.
void CalcolaFondazioniSismica(Calcolo& c, float& coefficiente, float& precedente);

}  // namespace rasolt
