#pragma once
// The axis of a wall or a foundation along its alignment, and the plan moves the typed commands
// of the wall and foundation windows make of it: move, stretch, merge two elements, cut into
// equal parts. Lengths and centroids are stored as Single; the vertices are left to the caller's
// geometry refresh.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/numeri.h"

namespace rasolt {

// An element lies along X when its alignment name holds "X"; along Y when it holds "Y"; without
// either, along its longer side (X when Lx >= Ly).
inline bool AsseSuX(const std::string& allineamento, float lx, float ly) {
  if (allineamento.find('X') != std::string::npos) return true;
  if (allineamento.find('Y') != std::string::npos) return false;
  return lx >= ly;
}

struct Asse {
  double ux, uy, L;  // unit vector and length
};

// The axis along local x (length Lx) or local y (length Ly), turned by the element's angle.
template <class E>
Asse AsseElemento(const E& e, bool x) {
  const double t = e.Angolo * PiGreco / 180;
  if (x) return {std::cos(t), std::sin(t), e.Lx};
  return {-std::sin(t), std::cos(t), e.Ly};
}

template <class E>
void SpostaElemento(E& e, double dx, double dy) {
  e.Xg = CSng(e.Xg + dx);
  e.Yg = CSng(e.Yg + dy);
  for (int k = 1; k <= std::min<int>(e.NumVertici, e.Vertici.Conteggio()); ++k) {
    e.Vertici(k).X = CSng(e.Vertici(k).X + dx);
    e.Vertici(k).Y = CSng(e.Vertici(k).Y + dy);
  }
}

// The axis side becomes the segment from (x1, y1) to (x2, y2), centred on its mid-point.
template <class E>
void PosaSuSegmento(E& e, bool x, double x1, double y1, double x2, double y2) {
  (x ? e.Lx : e.Ly) = CSng(std::hypot(x2 - x1, y2 - y1));
  e.Xg = CSng((x1 + x2) / 2);
  e.Yg = CSng((y1 + y2) / 2);
}

// The start moved back by d1 and the end on by d2 along the axis; false (nothing changed) when
// the stretched length is 0.
template <class E>
bool StiraElemento(E& e, bool x, double d1, double d2) {
  const Asse u = AsseElemento(e, x);
  const double x1 = e.Xg - (u.L / 2 + d1) * u.ux, y1 = e.Yg - (u.L / 2 + d1) * u.uy;
  const double x2 = e.Xg + (u.L / 2 + d2) * u.ux, y2 = e.Yg + (u.L / 2 + d2) * u.uy;
  if (std::hypot(x2 - x1, y2 - y1) == 0) return false;
  PosaSuSegmento(e, x, x1, y1, x2, y2);
  return true;
}

// `c` runs from its own start to the end of `u`'s axis, both along c's direction.
template <class E>
void UnisciElementi(E& c, const E& u, bool x) {
  const Asse a = AsseElemento(c, x);
  const double lu = x ? u.Lx : u.Ly;
  PosaSuSegmento(c, x, c.Xg - a.L / 2 * a.ux, c.Yg - a.L / 2 * a.uy, u.Xg + lu / 2 * a.ux, u.Yg + lu / 2 * a.uy);
}

// The n equal parts of the element's axis, in order from its start: each a copy of `e` on its
// own piece.
template <class E>
std::vector<E> DividiElemento(const E& e, bool x, int n) {
  const Asse u = AsseElemento(e, x);
  const double x0 = e.Xg - u.L / 2 * u.ux, y0 = e.Yg - u.L / 2 * u.uy;
  const double xn = e.Xg + u.L / 2 * u.ux, yn = e.Yg + u.L / 2 * u.uy;
  std::vector<E> parti;
  for (int k = 1; k <= n; ++k) {
    E p = e;
    (x ? p.Lx : p.Ly) = CSng(u.L / n);
    const double ta = static_cast<double>(k - 1) / n, tb = static_cast<double>(k) / n;
    p.Xg = CSng((x0 + ta * (xn - x0) + x0 + tb * (xn - x0)) / 2);
    p.Yg = CSng((y0 + ta * (yn - y0) + y0 + tb * (yn - y0)) / 2);
    parti.push_back(std::move(p));
  }
  return parti;
}

}  // namespace rasolt
