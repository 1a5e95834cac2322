#include "drawing/ordine3d.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <utility>

namespace rasolt {

namespace {

// Two points closer than this (metres) to a plane lie on it: touching elements stay apart.
constexpr double kTolleranza = 1e-3;

struct Vettore3 {
  double x = 0, y = 0, z = 0;
};

double Scalare(const Vettore3& a, const Vettore3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A face's plane: n · p = c; `lato` the side its own element lies on (-1 or +1).
struct Piano3D {
  Vettore3 n;
  double c = 0;
  int lato = 0;
};

struct Geometria {
  std::vector<Vettore3> vertici;
  std::vector<Piano3D> piani;
  Punto minimo{0, 0}, massimo{0, 0};
  double zMinima = 1e300, zMassima = -1e300;
  bool proiettato = false;
};

// The plane of the polygon through `n` ring vertices (0-based) that `vertice` gives, by Newell's
// sums; false for a degenerate face.
template <class Vertice>
bool PianoFaccia(const Solido3D& s, int n, Vertice vertice, Piano3D& piano) {
  Vettore3 normale, centro;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const auto a = static_cast<std::size_t>(vertice(j)), b = static_cast<std::size_t>(vertice(i));
    const double ax = s.punti[a].X, ay = s.punti[a].Y, az = s.quote[a];
    const double bx = s.punti[b].X, by = s.punti[b].Y, bz = s.quote[b];
    normale.x += (ay - by) * (az + bz);
    normale.y += (az - bz) * (ax + bx);
    normale.z += (ax - bx) * (ay + by);
    centro = {centro.x + bx, centro.y + by, centro.z + bz};
  }
  const double l = std::sqrt(Scalare(normale, normale));
  if (!(l > 1e-9)) return false;
  piano.n = {normale.x / l, normale.y / l, normale.z / l};
  piano.c = Scalare(piano.n, {centro.x / n, centro.y / n, centro.z / n});
  return true;
}

Geometria Prepara(const StatoDisegno& d, const ElementoOrdinato& e) {
  Geometria g;
  bool primo = true;
  g.proiettato = true;
  std::vector<Piano3D> piani;
  for (const Solido3D& s : e.solidi) {
    const int n = s.n();
    if (n < 3) continue;
    for (std::size_t j = 0; j < s.punti.size(); ++j) {
      g.vertici.push_back({s.punti[j].X, s.punti[j].Y, s.quote[j]});
      g.zMinima = std::min<double>(g.zMinima, s.quote[j]);
      g.zMassima = std::max<double>(g.zMassima, s.quote[j]);
      Punto q;
      if (!ProiettaPunto3D(d, {s.punti[j].X, s.punti[j].Y, s.quote[j]}, q)) {
        g.proiettato = false;
        continue;
      }
      g.minimo = primo ? q : Punto{std::min(g.minimo.X, q.X), std::min(g.minimo.Y, q.Y)};
      g.massimo = primo ? q : Punto{std::max(g.massimo.X, q.X), std::max(g.massimo.Y, q.Y)};
      primo = false;
    }
    Piano3D p;
    if (PianoFaccia(s, n, [](int j) { return j; }, p)) piani.push_back(p);
    if (PianoFaccia(s, n, [n](int j) { return n + j; }, p)) piani.push_back(p);
    for (int m = 0; m < n; ++m) {
      const int lato[4] = {m, (m + 1) % n, n + (m + 1) % n, n + m};
      if (PianoFaccia(s, 4, [&lato](int j) { return lato[j]; }, p)) piani.push_back(p);
    }
  }
  // Only the planes that leave the whole element on one side can keep another one apart from it.
  for (Piano3D& p : piani) {
    double minimo = 1e300, massimo = -1e300;
    for (const Vettore3& v : g.vertici) {
      const double l = Scalare(p.n, v) - p.c;
      minimo = std::min(minimo, l);
      massimo = std::max(massimo, l);
    }
    p.lato = massimo <= kTolleranza ? -1 : minimo >= -kTolleranza ? 1 : 0;
    if (p.lato != 0) g.piani.push_back(p);
  }
  g.proiettato = g.proiettato && !primo;
  return g;
}

// The eye: a point in perspective; in axonometry a direction, towards the view point at infinity.
struct Occhio {
  Vettore3 v;
  bool punto = false;
};

Occhio OcchioVista(const StatoDisegno& d) {
  if (d.Prospettiva3D == 1) {
    const Punto3D e = PuntoOcchio3D(d);
    return {{e.X, e.Y, e.Z}, true};
  }
  const double k = d.DistanzaVista3D != 0 ? static_cast<double>(d.AltezzaVista3D) / d.DistanzaVista3D : 0;
  return {{std::cos(d.AngoloVista3D), std::sin(d.AngoloVista3D), k}, false};
}

// Where a plane's positive side meets the eye: above 0 when the eye is on that side.
double LatoOcchio(const Occhio& o, const Piano3D& p) { return Scalare(p.n, o.v) - (o.punto ? p.c : 0); }

// +1 when `b` lies above `a` and the eye above the plane between them (a goes first), -1 when the
// eye is below it; the other way round when `a` lies above `b`; 0 when their heights overlap.
// Elements of different floors mostly part this way, at no cost.
int SeparaInQuota(const Occhio& occhio, double aMin, double aMax, double bMin, double bMax) {
  const bool bSopra = aMax <= bMin + kTolleranza, aSopra = bMax <= aMin + kTolleranza;
  if (bSopra == aSopra) return 0;
  const Piano3D p{{0, 0, 1}, bSopra ? (aMax + bMin) / 2 : (bMax + aMin) / 2, 0};
  const double lato = LatoOcchio(occhio, p);
  if (!(std::fabs(lato) > 1e-9)) return 0;
  return (lato > 0) == bSopra ? 1 : -1;
}

// +1 when a plane of `a` keeps `b` on the eye's side (a goes first), -1 when it keeps `a` there,
// 0 when no plane of `a` keeps them apart.
int SeparaConPiani(const Occhio& occhio, const Geometria& a, const Geometria& b) {
  for (const Piano3D& p : a.piani) {
    // b wholly on the other side of the plane, and not lying in it.
    bool separato = true, staccato = false;
    for (const Vettore3& v : b.vertici) {
      const double l = (Scalare(p.n, v) - p.c) * -p.lato;
      if (l < -kTolleranza) {
        separato = false;
        break;
      }
      staccato = staccato || l > kTolleranza;
    }
    if (!separato || !staccato) continue;
    // The eye on b's side: a goes first.
    const double occhioLato = LatoOcchio(occhio, p) * -p.lato;
    if (occhioLato > 1e-9) return 1;
    if (occhioLato < -1e-9) return -1;
  }
  return 0;
}

}  // namespace

std::vector<int> OrdineDisegno3D(const StatoDisegno& d, const std::vector<ElementoOrdinato>& elementi) {
  const int n = static_cast<int>(elementi.size());
  std::vector<Geometria> g;
  g.reserve(elementi.size());
  for (const ElementoOrdinato& e : elementi) g.push_back(Prepara(d, e));
  const Occhio occhio = OcchioVista(d);

  // The pairs whose pictures' boxes overlap, swept along x; each gives at most one "before".
  std::vector<std::vector<int>> dopo(elementi.size());
  std::vector<int> attese(elementi.size(), 0);
  // The pictures' boxes in one array by their left edge, for a sweep that stays in the cache.
  struct Scatola {
    float sinistra, destra, basso, alto;
    double zMinima, zMassima;
    int indice;
  };
  std::vector<Scatola> scatole;
  for (int i = 0; i < n; ++i) {
    const Geometria& e = g[static_cast<std::size_t>(i)];
    if (e.proiettato) scatole.push_back({e.minimo.X, e.massimo.X, e.minimo.Y, e.massimo.Y, e.zMinima, e.zMassima, i});
  }
  std::sort(scatole.begin(), scatole.end(), [](const Scatola& a, const Scatola& b) { return a.sinistra < b.sinistra; });
  for (std::size_t i = 0; i < scatole.size(); ++i) {
    const Scatola& sa = scatole[i];
    for (std::size_t j = i + 1; j < scatole.size() && scatole[j].sinistra <= sa.destra; ++j) {
      const Scatola& sb = scatole[j];
      if (sb.basso > sa.alto || sa.basso > sb.alto) continue;
      int verso = SeparaInQuota(occhio, sa.zMinima, sa.zMassima, sb.zMinima, sb.zMassima);
      if (verso == 0) {
        const Geometria& a = g[static_cast<std::size_t>(sa.indice)];
        const Geometria& b = g[static_cast<std::size_t>(sb.indice)];
        verso = SeparaConPiani(occhio, a, b);
        if (verso == 0) verso = -SeparaConPiani(occhio, b, a);
      }
      if (verso == 0) continue;
      const int primo = verso > 0 ? sa.indice : sb.indice, secondo = verso > 0 ? sb.indice : sa.indice;
      dopo[static_cast<std::size_t>(primo)].push_back(secondo);
      ++attese[static_cast<std::size_t>(secondo)];
    }
  }

  // Far to near: of the elements whose predecessors are drawn, the one of greatest key; in a ring
  // of elements that wait for each other, the one of greatest key goes first.
  const auto prima = [&](int a, int b) {
    const float ka = elementi[static_cast<std::size_t>(a)].chiave, kb = elementi[static_cast<std::size_t>(b)].chiave;
    return ka != kb ? ka < kb : a > b;
  };
  std::priority_queue<int, std::vector<int>, decltype(prima)> pronti(prima);
  std::vector<int> perChiave(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    perChiave[static_cast<std::size_t>(i)] = i;
    if (attese[static_cast<std::size_t>(i)] == 0) pronti.push(i);
  }
  std::sort(perChiave.begin(), perChiave.end(), [&](int a, int b) { return prima(b, a); });
  std::vector<bool> disegnato(elementi.size(), false);
  std::vector<int> ordine;
  ordine.reserve(elementi.size());
  std::size_t prossimo = 0;
  while (static_cast<int>(ordine.size()) < n) {
    if (pronti.empty()) {
      while (disegnato[static_cast<std::size_t>(perChiave[prossimo])]) ++prossimo;
      pronti.push(perChiave[prossimo]);
    }
    const int e = pronti.top();
    pronti.pop();
    if (disegnato[static_cast<std::size_t>(e)]) continue;
    disegnato[static_cast<std::size_t>(e)] = true;
    ordine.push_back(e);
    for (int s : dopo[static_cast<std::size_t>(e)])
      if (--attese[static_cast<std::size_t>(s)] == 0 && !disegnato[static_cast<std::size_t>(s)]) pronti.push(s);
  }
  return ordine;
}

}  // namespace rasolt
