#pragma once
// How a wall's load goes down to the elements that carry it: segment by segment over the supports
// on its own alignment (the walls of the floor below, the foundations under the first floor), or,
// with none there, to every support by area over distance. Lengths in one unit; the segment ends
// are compared in thousandths of it.
#include <vector>

#include "model/record.h"

namespace rasolt {

// A support on the load's alignment: its extent [inizio, fine] and centre in the load's turned
// axes, and the area that weights its share.
struct AppoggioAllineato {
  int indice = 0;
  float inizio = 0;
  float fine = 0;
  Punto centro;
  double area = 0;
};

// The share of one segment of the load that one support takes: the segment's fraction of the
// load's length, the support's part of the segment, and the segment's midpoint in plan.
struct QuotaAppoggio {
  int indice = 0;
  float frazione = 0;
  double parte = 0;
  Punto punto;
};

// The load spans [inizio, fine] along the x of axes turned by `angolo` radians, its centre at
// yCentro. The supports' ends inside the span cut it into segments; each segment goes to the
// support that covers it, or to the two either side of a gap, or to the last (first) one beyond
// the end (before the start), shared by area over the distance from its midpoint (0.05 where that
// is 0). Supports in any order; none gives nothing.
std::vector<QuotaAppoggio> RipartisciLungoAllineamento(float inizio, float fine, float yCentro, double angolo,
                                                       std::vector<AppoggioAllineato> appoggi);

// A support anywhere: its plan centre and its area.
struct AppoggioDistante {
  int indice = 0;
  Punto centro;
  double area = 0;
};

// The load at `centro` shared by area over distance among the supports, in their order; the first
// one whose centre is the load's takes it all.
std::vector<QuotaAppoggio> RipartisciPerDistanza(const Punto& centro, const std::vector<AppoggioDistante>& appoggi);

}  // namespace rasolt
