/*
 * Works on plane points, lines, circles and polygons with free functions that keep no state
 * between calls, lines being held as A·x + B·y + C = 0. The small builders at the top fix the form
 * of the coefficients, and the exact comparisons further down rely on that form, so a line filled
 * in by hand has to follow it. CalcolaRettaPerDuePunti feeds the parallel, segment and hull
 * routines, and IntersecaSegmenti in turn supplies the crossings that ControllaPuntoInterno
 * counts. The area and inside tests walk edges from point i to point i + 1 starting at 0, so the
 * polygon must be closed first, as ChiudiPoligono does.
 */
#include "model/geometria.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "model/valori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// C is the negated ordinate because the equation reduces to y + C = 0: the horizontal through y =
// 3 is (0, 1, -3).
Linea RettaOrizzontale(float y, double angolo) { return {0, 1, CSngSenzaSegnoZero(-static_cast<double>(y)), angolo}; }
Linea RettaVerticale(float x, double angolo) { return {1, 0, CSngSenzaSegnoZero(-static_cast<double>(x)), angolo}; }

// The line through the point with slope s (A = -s, B = 1).
Linea RettaConPendenza(const Punto& p, float s, double angolo) {
  // C follows from putting p into the equation. Slope 2 through (1, 5) gives A = -2, B = 1, C =
  // -(5 - 2) = -3, and indeed -2 + 5 - 3 = 0.
  return {CSngSenzaSegnoZero(-static_cast<double>(s)), 1, CSngSenzaSegnoZero(-(p.Y - static_cast<double>(s) * p.X)), angolo};
}

double GradiNormalizzati(double radianti) { return NormalizzaAngolo(ConvertiInGradi(radianti)); }

// The segment's own range test for a point already on its line: along y for a vertical line.
bool DentroSegmento(const Linea& linea, const Punto& p, const Punto& q, const Punto& x) {
  // One coordinate is enough because x already lies on the line. On a vertical line X is the same
  // for both ends and tells nothing, hence Y there.
  return linea.B == 0 ? ControllaCompreso(x.Y, p.Y, q.Y) : ControllaCompreso(x.X, p.X, q.X);
}

// The smallest and largest X and Y of points 1..n (n at least 1).
struct Estremi {
  float xmin, xmax, ymin, ymax;
};
template <class Punti>
Estremi Ingombro(int n, const Punti& punti) {
  // Starts from point 1, so n = 0 must be excluded by the caller. Point 0 of a closed polygon is
  // not read, being a copy of point n.
  Estremi e{punti(1).X, punti(1).X, punti(1).Y, punti(1).Y};
  for (int i = 2; i <= n; ++i) {
    e.xmin = std::min(e.xmin, punti(i).X);
    e.xmax = std::max(e.xmax, punti(i).X);
    e.ymin = std::min(e.ymin, punti(i).Y);
    e.ymax = std::max(e.ymax, punti(i).Y);
  }
  return e;
}

}  // namespace

// ---- Angles ----

double ConvertiInRadianti(double gradi) { return gradi * PiGreco / 180; }
double ConvertiInGradi(double radianti) { return radianti * 180 / PiGreco; }

// Reduces the magnitude first and puts the sign back afterwards: -450 becomes 90, then -90, then
// 270.
double NormalizzaAngolo(double& angolo) {
  // fmod gives exactly what repeated subtraction of 360 would, without looping on big values.
  double v = std::fmod(std::fabs(Finito(angolo)), 360.0);
  if (angolo < 0) v = -v;
  if (v < 0) v += 360;
  if (v >= 360) v = 0;  // a tiny negative angle rounds to 360 when 360 is added
  // Adding 0.0 turns a negative zero, left for instance by -360, into a plain zero.
  angolo = v + 0.0;
  return angolo;
}
// Lets a temporary be passed. Inside the body the named parameter is an lvalue, so the call goes
// to the overload above and does not recurse.
double NormalizzaAngolo(double&& angolo) { return NormalizzaAngolo(angolo); }

// Folds the magnitude into (-180, 180] and then mirrors it for a negative input: 270 gives -90,
// and -270 gives 90.
double NormalizzaAngolo180(double& angolo) {
  double v = std::fmod(std::fabs(Finito(angolo)), 360.0);
  if (v > 180) v -= 360;
  if (angolo < 0) v = -v;
  // Reached by an input such as -180, whose mirrored value falls on the excluded end of the range;
  // it becomes 180.
  if (v <= -180) v += 360;
  angolo = v + 0.0;
  return angolo;
}
double NormalizzaAngolo180(double&& angolo) { return NormalizzaAngolo180(angolo); }

// The raw difference can exceed half a turn: from 350 to 10 degrees it is -340, not 20.
double CalcolaDifferenzaAngoli(const Linea& linea1, const Linea& linea2) {
  return linea2.Angolo - linea1.Angolo;
}

void ConvertiInPolari(float& modulo, double& angolo, const Punto& vettore) {
  const double x = vettore.X;
  const double y = vettore.Y;
  modulo = CSngSenzaSegnoZero(std::sqrt(x * x + y * y));
  if (modulo == 0) {
    angolo = 0;
  } else if (x == 0) {
    angolo = y > 0 ? 90 : -90;
  } else {
    // The arctangent covers just the right half plane, so the quadrant is restored by hand. (-1,
    // 1) gives -45 + 180 = 135, (-1, -1) gives 45 + 180 = 225 and (1, -1) gives -45 + 360 = 315.
    // The Y axis was handled before, because here it would divide by zero.
    angolo = ConvertiInGradi(std::atan(Dividi(y, x)));
    if (x < 0) angolo += 180;
    if (angolo < 0) angolo += 360;
  }
}

Punto ConvertiDaPolari(float modulo, double& angolo) {
  // The argument is overwritten, so a second call with the same variable would convert radians as
  // if they were degrees.
  angolo = ConvertiInRadianti(angolo);
  return {CSngSenzaSegnoZero(modulo * std::cos(angolo)), CSngSenzaSegnoZero(modulo * std::sin(angolo))};
}

// ---- Points ----

Punto CalcolaPuntoMedio(const Punto& p, const Punto& q) {
  // The sum is formed in double, so two large Singles do not overflow before the halving.
  return {CSngSenzaSegnoZero((static_cast<double>(p.X) + q.X) / 2), CSngSenzaSegnoZero((static_cast<double>(p.Y) + q.Y) / 2)};
}

void TraslaPunto(Punto& punto, const Punto& v, int k) {
  punto.X = CSngSenzaSegnoZero(punto.X - static_cast<double>(k) * v.X);
  punto.Y = CSngSenzaSegnoZero(punto.Y - static_cast<double>(k) * v.Y);
}

void RuotaCoordinate(Punto& punto, double angolo) { RuotaCoordinate(punto, std::cos(angolo), std::sin(angolo)); }

void RuotaCoordinate(Punto& punto, double c, double s) {
  // Both coordinates are copied first because Y needs the old X after X has been replaced. With c
  // = 0 and s = 1 the point (1, 0) becomes (0, -1).
  const double x = punto.X;
  const double y = punto.Y;
  punto.X = CSngSenzaSegnoZero(x * c + y * s);
  punto.Y = CSngSenzaSegnoZero(y * c - x * s);
}

float CalcolaDistanza(const Punto& p, const Punto& q) {
  const double dx = static_cast<double>(q.X) - p.X;
  const double dy = static_cast<double>(q.Y) - p.Y;
  return CSngSenzaSegnoZero(std::sqrt(dx * dx + dy * dy));
}

float CalcolaDistanza3D(const Punto& p, const Punto& q, float zp, float zq) {
  const double dx = static_cast<double>(q.X) - p.X;
  const double dy = static_cast<double>(q.Y) - p.Y;
  const double dz = static_cast<double>(zq) - zp;
  return CSngSenzaSegnoZero(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// d is not limited to the segment: a negative one lands behind p and one above the length lands
// beyond q. CalcolaPuntaFreccia needs this when the tip is nearer to p than the symbol size.
Punto CalcolaPuntoSuSegmento(const Punto& p, const Punto& q, float d) {
  const float l = CalcolaDistanza(p, q);
  return {CSngSenzaSegnoZero(p.X + Dividi((static_cast<double>(q.X) - p.X) * d, l)),
          CSngSenzaSegnoZero(p.Y + Dividi((static_cast<double>(q.Y) - p.Y) * d, l))};
}

void CalcolaPuntoSuSegmento3D(const Punto& p, const Punto& q, float zp, float zq, float d, Punto& r,
                              float& zr) {
  const float l = CalcolaDistanza3D(p, q, zp, zq);
  // Worked out in a local before r is written, so r may be the same variable as p or q.
  const Punto x = {CSngSenzaSegnoZero(p.X + Dividi((static_cast<double>(q.X) - p.X) * d, l)),
                   CSngSenzaSegnoZero(p.Y + Dividi((static_cast<double>(q.Y) - p.Y) * d, l))};
  zr = CSngSenzaSegnoZero(zp + Dividi((static_cast<double>(zq) - zp) * d, l));
  r = x;
}

void CalcolaPuntaFreccia(const Punto& p, const Punto& q, int16_t divisore, float dimensioneSimboli,
                         Punto& punta, Punto& lato1, Punto& lato2) {
  // With p = (0, 0), q = (10, 0), divisore 2 and symbol size 1, the tip is at 5 and the base at 4.
  // The two sides are that base swung by 20 degrees each way about the tip.
  const float distanzaPunta = CSngSenzaSegnoZero(Dividi(CalcolaDistanza(p, q), divisore));
  const Punto t = CalcolaPuntoSuSegmento(p, q, distanzaPunta);
  const Punto base =
      CalcolaPuntoSuSegmento(p, q, CSngSenzaSegnoZero(distanzaPunta - static_cast<double>(dimensioneSimboli)));
  // The base turned about the tip: RuotaCoordinate by -a turns a point by +a.
  auto ruotata = [&](double gradi) {
    // Starts from a fresh copy of the base, so the second side is not turned on top of the first.
    Punto r = base;
    TraslaPunto(r, t, 1);
    RuotaCoordinate(r, -ConvertiInRadianti(gradi));
    TraslaPunto(r, t, -1);
    return r;
  };
  lato1 = ruotata(20);
  lato2 = ruotata(-20);
  punta = t;
}

// ---- Lines and segments ----

Linea CalcolaRettaPerDuePunti(const Punto& p1, const Punto& p2, float& tolleranza) {
  // For points 10 apart a tolerance of 1 is dropped while 0.9 is kept. Coinciding points have
  // length 0, which also forces 0; they then pass the next test and give a horizontal line with
  // angle 0, without any division.
  if (tolleranza >= CSngSenzaSegnoZero(CalcolaDistanza(p1, p2) / 10.0)) tolleranza = 0;
  Linea linea;
  double angolo;
  if (tolleranza >= std::fabs(static_cast<double>(p1.Y) - p2.Y)) {
    linea = RettaOrizzontale(p1.Y, 0);
    angolo = p1.X > p2.X ? PiGreco : 0;
  } else if (tolleranza >= std::fabs(static_cast<double>(p1.X) - p2.X)) {
    linea = RettaVerticale(p1.X, 0);
    angolo = p1.Y > p2.Y ? TrePiGrecoMezzi : MezzoPiGreco;
  } else {
    const float s = CSngSenzaSegnoZero(Dividi(static_cast<double>(p2.Y) - p1.Y, static_cast<double>(p2.X) - p1.X));
    linea = RettaConPendenza(p1, s, 0);
    const double a = std::atan(static_cast<double>(s));
    // The slope alone cannot tell p1→p2 from p2→p1, so the order of the X values picks the half
    // turn. From (0, 0), the point (-1, 1) has slope -1 and gets -45 + 180 = 135 degrees, while
    // (1, -1) has the same slope and gets 315.
    if (a < 0)
      angolo = p1.X < p2.X ? a + DuePiGreco : a + PiGreco;
    else
      angolo = p1.X > p2.X ? a + PiGreco : a;
  }
  linea.Angolo = GradiNormalizzati(angolo);
  return linea;
}

Linea CalcolaRettaPerDuePunti(const Punto& p1, const Punto& p2) {
  float tolleranza = 0;
  return CalcolaRettaPerDuePunti(p1, p2, tolleranza);
}

Linea CalcolaRettaPerPuntoAngolo(const Punto& punto, double angolo) {
  // Normalising first lets the exact comparisons below catch 450 as 90 or -180 as 180. Vertical
  // directions must leave before the tangent, which has no finite value there.
  NormalizzaAngolo(angolo);
  if (angolo == 0 || angolo == 180) return RettaOrizzontale(punto.Y, angolo);
  if (angolo == 90 || angolo == 270) return RettaVerticale(punto.X, angolo);
  float s;
  // Diagonal slopes are set exactly, not taken from a tangent of rounded radians. Angolo still
  // holds 225 or 315, so opposite directions share coefficients but not the angle.
  if (angolo == 45 || angolo == 225)
    s = 1;
  else if (angolo == 135 || angolo == 315)
    s = -1;
  else
    s = CSngSenzaSegnoZero(std::tan(ConvertiInRadianti(angolo)));
  return RettaConPendenza(punto, s, angolo);
}

Linea CalcolaRettaPerPuntoDirezione(const Punto& punto, const Punto& direzione, float tolleranza) {
  // The vertical test comes first, the reverse of CalcolaRettaPerDuePunti, so a null vector gives
  // a vertical line.
  if (tolleranza >= std::fabs(direzione.X)) return RettaVerticale(punto.X, 90);
  if (tolleranza >= std::fabs(direzione.Y)) return RettaOrizzontale(punto.Y, 0);
  const float s = CSngSenzaSegnoZero(Dividi(direzione.Y, direzione.X));
  // The sense of the vector is lost: (-1, -1) gives 45 degrees, like (1, 1), and (-1, 1) gives
  // 315.
  return RettaConPendenza(punto, s, GradiNormalizzati(std::atan(static_cast<double>(s))));
}

Linea CalcolaRettaNormale(const Punto& punto, const Punto& v) {
  // Avoids dividing by zero; a null v also ends here and gives a vertical line.
  if (v.Y == 0) return RettaVerticale(punto.X, 90);
  // Perpendicular slopes multiply to -1: v = (1, 2) has slope 2, so the normal has -0.5.
  const float s = CSngSenzaSegnoZero(Dividi(-static_cast<double>(v.X), v.Y));
  return RettaConPendenza(punto, s, GradiNormalizzati(std::atan(static_cast<double>(s))));
}

Linea CalcolaRettaPerOrigine(const Punto& punto) { return CalcolaRettaPerDuePunti(Punto{0, 0}, punto); }

Linea CalcolaRettaRuotata(const Punto& punto, const Linea& linea, double delta) {
  // Takes just the Angolo of the line, not its coefficients, so that field must be filled in. The
  // sum may leave [0, 360); the called function normalises it.
  return CalcolaRettaPerPuntoAngolo(punto, linea.Angolo + delta);
}

void TraslaRetta(Linea& linea, const Punto& v, int k) {
  // Replacing x by x + k·v in the equation changes C alone, since a shift keeps the direction. The
  // line y = 3 with v = (0, 1) and k = 1 goes from C = -3 to -2, that is y = 2.
  linea.C = CSngSenzaSegnoZero(linea.C + static_cast<double>(linea.A) * k * v.X + static_cast<double>(linea.B) * k * v.Y);
}

void CalcolaRettaParallela(const Punto& p1, const Punto& p2, float distanza, Linea& retta, Linea& parallela) {
  retta = CalcolaRettaPerDuePunti(p1, p2);
  double angolo;
  if (retta.B != 0) {
    const float s = CSngSenzaSegnoZero(Dividi(-static_cast<double>(retta.A), retta.B));
    // Turns a distance measured across the line into one measured along Y: at slope 1, a distance
    // of 1 moves C by about 1.414.
    const double k = std::sqrt(static_cast<double>(s) * s + 1);
    const double scostamento = std::fabs(distanza) * k;
    const double base = static_cast<double>(s) * p1.X - p1.Y;
    float c = CSngSenzaSegnoZero(base + scostamento);
    // The side of the candidate's point on the Y axis, (0, -c), with respect to p1→p2.
    const double e = -static_cast<double>(c);
    // A cross product whose sign is positive when the candidate lies on the right of p1→p2. From
    // (0, 0) to (10, 0) with distance 2, c is 2 and e is -2, so lato = 10·2 = 20 and y = -2 is
    // kept. With -2 the signs disagree and the other offset gives y = 2.
    const float lato = CSngSenzaSegnoZero(p1.X * (e - p2.Y) + p2.X * (p1.Y - e));
    if ((lato < 0 && distanza > 0) || (lato > 0 && distanza < 0)) c = CSngSenzaSegnoZero(base - scostamento);
    parallela = {CSngSenzaSegnoZero(-static_cast<double>(s)), 1, c, 0};
    angolo = std::atan(static_cast<double>(s));
  } else if (p2.Y > p1.Y) {
    // Going up, the right side has larger X, so the parallel is x = p1.X + distanza; going down,
    // in the branch below, it is x = p1.X - distanza.
    parallela = {1, 0, CSngSenzaSegnoZero(-static_cast<double>(p1.X) - distanza), 0};
    angolo = MezzoPiGreco;
  } else {
    parallela = {1, 0, CSngSenzaSegnoZero(static_cast<double>(distanza) - p1.X), 0};
    angolo = TrePiGrecoMezzi;
  }
  parallela.Angolo = GradiNormalizzati(angolo);
  retta.Angolo = parallela.Angolo;
}

float CalcolaDistanzaPuntoRetta(const Punto& punto, const Linea& linea) {
  const double a = linea.A;
  const double b = linea.B;
  // The division is needed because A and B are not a unit vector: for the line (-1, 1, -2) the
  // origin gives 2 / √2, about 1.414.
  return CSngSenzaSegnoZero(Dividi(std::fabs(a * punto.X + b * punto.Y + linea.C), std::sqrt(a * a + b * b)));
}

bool ControllaRetteParallele(const Linea& linea1, const Linea& linea2) {
  if (linea1.A == 0 && linea2.A == 0) return true;
  if (linea1.B == 0 && linea2.B == 0) return true;
  // Comparing A alone is enough for oblique lines because both have B = 1; coefficients scaled
  // differently would not match.
  return linea1.A != 0 && linea1.B != 0 && linea2.A != 0 && linea2.B != 0 && linea1.A == linea2.A;
}

bool IntersecaRette(const Linea& linea1, const Linea& linea2, Punto& punto) {
  const double a1 = linea1.A, b1 = linea1.B, c1 = linea1.C;
  const double a2 = linea2.A, b2 = linea2.B, c2 = linea2.C;
  if (b1 == 0 && b2 == 0) return false;
  // Slopes are compared after narrowing, so lines that differ by less than a Single can show count
  // as parallel.
  if (b1 != 0 && b2 != 0 && CSngSenzaSegnoZero(a1 / b1) == CSngSenzaSegnoZero(a2 / b2)) return false;
  const float det = CSngSenzaSegnoZero(a1 * b2 - a2 * b1);
  if (det == 0) return false;
  // Cramer's rule. For y = x, (-1, 1, 0), and y = 2, (0, 1, -2), det is -1 and both quotients are
  // -2 / -1 = 2.
  punto = {CSngSenzaSegnoZero((c2 * b1 - c1 * b2) / det), CSngSenzaSegnoZero((a2 * c1 - a1 * c2) / det)};
  return true;
}

void IntersecaSegmenti(const Punto& a1, const Punto& a2, const Punto& b1, const Punto& b2, bool& trovato,
                       bool& collineari, Punto& punto) {
  const Linea l1 = CalcolaRettaPerDuePunti(a1, a2);
  const Linea l2 = CalcolaRettaPerDuePunti(b1, b2);
  collineari = false;
  trovato = false;
  if (!ControllaRetteParallele(l1, l2)) {
    Punto x;
    // The crossing of the two infinite lines counts when it falls within both segments. Otherwise
    // punto keeps what the caller had in it.
    if (IntersecaRette(l1, l2, x) && DentroSegmento(l1, a1, a2, x) && DentroSegmento(l2, b1, b2, x)) {
      trovato = true;
      punto = x;
    }
    return;
  }
  // Parallel lines with a different C are apart, and both flags stay false. The comparison is
  // exact, without tolerance.
  if (l1.A != l2.A || l1.B != l2.B || l1.C != l2.C) return;
  collineari = true;
  // Two ranges overlap unless one starts after the other ends: 0..4 and 3..6 pass, since neither 3
  // > 4 nor 0 > 6 holds. Segments on one line that do not touch leave collineari true and trovato
  // false.
  trovato = l1.B == 0 ? !(b1.Y > a2.Y || a1.Y > b2.Y) : !(b1.X > a2.X || a1.X > b2.X);
  if (trovato) punto = {0, 0};
}

bool ControllaPuntoSuSegmento(const Punto& punto, const Punto& p, const Punto& q, float tolleranza) {
  const Linea linea = CalcolaRettaPerDuePunti(p, q);
  // The sum of distances below reacts weakly to a sideways offset. For the segment (0, 0)-(10, 0)
  // and the point (5, 1) it exceeds the length by about 0.2, so a tolerance of 0.5 would accept
  // it; this test rejects it at distance 1.
  if (CalcolaDistanzaPuntoRetta(punto, linea) > tolleranza) return false;
  const double scarto =
      static_cast<double>(CalcolaDistanza(p, punto)) + CalcolaDistanza(punto, q) - CalcolaDistanza(p, q);
  // Beyond an end the two distances add up to more than the length: (12, 0) against the same kind
  // of segment gives 12 + 2 - 10 = 4.
  return std::fabs(scarto) <= tolleranza;
}

int16_t IntersecaRettaCerchio(const Linea& linea, const Punto& centro, float raggio, Punto& r1, Punto& r2) {
  const double a = linea.A, b = linea.B, c = linea.C;
  const double cx = centro.X, cy = centro.Y, r = raggio;
  if (b != 0) {
    const double ab = a / b;
    const double cb = c / b;
    const double k = 1 + a * a / (b * b);
    // Putting y from the line into the circle gives k·x² + 2·u·x + w = 0, so u is half the linear
    // coefficient and delta a quarter of the usual discriminant. For y = 0 and radius 5 about the
    // origin, u = 0, k = 1 and delta = 25, giving x = 5 in r1 and -5 in r2.
    const double u = ab * (c + cy) - cx;
    const double delta = u * u - k * (cx * cx + cy * cy - r * r + cb * cb + 2 * cy * cb);
    auto punto = [&](double x) { return Punto{CSngSenzaSegnoZero(x), CSngSenzaSegnoZero(-(a * x + c) / b)}; };
    // The return value tells which outputs were written: neither for 0, r1 alone for 1.
    if (delta < 0) return 0;
    if (delta == 0) {
      r1 = punto(-u / k);
      return 1;
    }
    const double radice = std::sqrt(delta);
    r1 = punto((-u + radice) / k);
    r2 = punto((-u - radice) / k);
    return 2;
  }
  const double ca = Dividi(c, a);
  // For a vertical line q is the square of half the chord: radius 5 about the origin and x = 3
  // give 25 - 9 = 16, so the points are 4 above and 4 below the centre.
  const double q = r * r - (ca + cx) * (ca + cx);
  if (q < 0) return 0;
  if (q == 0) {
    r1 = {CSngSenzaSegnoZero(-ca), centro.Y};
    return 1;
  }
  const double radice = std::sqrt(q);
  r1 = {CSngSenzaSegnoZero(-ca), CSngSenzaSegnoZero(cy + radice)};
  r2 = {CSngSenzaSegnoZero(-ca), CSngSenzaSegnoZero(cy - radice)};
  return 2;
}

bool TagliaRettaRettangolo(float xmin, float xmax, float ymin, float ymax, const Linea& linea, Punto& r1,
                           Punto& r2) {
  if (linea.A != 0 && linea.B != 0) {
    const Linea lati[4] = {RettaOrizzontale(ymin, 0), RettaOrizzontale(ymax, 0), RettaVerticale(xmin, 90),
                           RettaVerticale(xmax, 90)};
    int trovati = 0;
    for (const Linea& lato : lati) {
      Punto p;
      if (!IntersecaRette(linea, lato, p)) continue;
      // The sides are treated as infinite lines, so crossings beyond the corners are dropped here.
      if (p.X < xmin || p.X > xmax || p.Y < ymin || p.Y > ymax) continue;
      if (trovati == 0) {
        r1 = p;
        // A line through a corner meets two sides at the same point. Distinct points of an oblique
        // line differ in both coordinates, so the repeat is skipped, and a line that just touches
        // one corner ends with a single point and gives false.
        trovati = 1;
      } else if (p.X != r1.X && p.Y != r1.Y) {
        r2 = p;
        trovati = 2;
        break;
      }
    }
    return trovati == 2;
  }
  if (linea.A == 0) {
    const float y = CSngSenzaSegnoZero(Dividi(-static_cast<double>(linea.C), linea.B));
    // Both points are written before the range is checked, so they mean something just when the
    // result is true. A line lying along the border counts as crossing.
    r1 = {xmin, y};
    r2 = {xmax, y};
    return y >= ymin && y <= ymax;
  }
  const float x = CSngSenzaSegnoZero(Dividi(-static_cast<double>(linea.C), linea.A));
  r1 = {x, ymin};
  r2 = {x, ymax};
  return x >= xmin && x <= xmax;
}

// ---- Polygons ----

Vettore0<Punto> ChiudiPoligono(const Vettore<Punto>& vertici, int n) {
  // A negative n is taken as 0, so no vertex is read.
  Vettore0<Punto> punti(std::max(n, 0));
  for (int i = 1; i <= n; ++i) punti(i) = vertici(i);
  punti(0) = punti(punti.Fine());
  return punti;
}

float CalcolaAreaPoligono(int n, const Vettore0<Punto>& punti) {
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const Punto& p = punti(i);
    const Punto& q = punti(i + 1);
    // Half the cross product of each edge's ends. The square (0, 0), (0, 1), (1, 1), (1, 0) gives
    // 0, 0, 0.5 and 0.5, hence +1; the opposite order gives -1.
    const float termine = CSngSenzaSegnoZero((static_cast<double>(q.X) * p.Y - static_cast<double>(p.X) * q.Y) / 2);
    area = CSngSenzaSegnoZero(static_cast<double>(area) + termine);
  }
  return area;
}

void CalcolaRettangoloIngombro(int n, Vettore<Punto>& punti) {
  // The extremes are taken out before any point is overwritten. The vector needs room for 4 points
  // even when n is 3.
  const auto [xmin, xmax, ymin, ymax] = Ingombro(n, punti);
  punti(4) = {xmax, ymin};
  punti(1) = {xmin, ymin};
  punti(2) = {xmin, ymax};
  punti(3) = {xmax, ymax};
}

bool ControllaPuntoInterno(int n, const Vettore0<Punto>& punti, const Punto& punto) {
  if (n < 1) return false;
  const auto [xmin, xmax, ymin, ymax] = Ingombro(n, punti);
  // Besides settling distant points quickly, this ensures that the ray below runs towards
  // increasing X.
  if (punto.X < xmin || punto.X > xmax || punto.Y < ymin || punto.Y > ymax) return false;
  // A horizontal ray from well left of the polygon to the point.
  const Punto inizio = {CSngSenzaSegnoZero(xmin - (static_cast<double>(xmax) - xmin)), punto.Y};
  int attraversamenti = 0;
  for (int i = 0; i < n; ++i) {
    const Punto& p = punti(i);
    const Punto& q = punti(i + 1);
    bool trovato, collineari;
    Punto x;
    IntersecaSegmenti(inizio, punto, p, q, trovato, collineari, x);
    if (collineari) return ControllaCompreso(punto.X, p.X, q.X);
    if (!trovato) continue;
    if (x == q) {
      // A vertex is crossed only when its two edges leave it on opposite sides of the ray.
      const Punto& dopo = i + 1 == n ? punti(1) : punti(i + 2);
      const bool sopra = p.Y > punto.Y && dopo.Y > punto.Y;
      const bool sotto = p.Y < punto.Y && dopo.Y < punto.Y;
      if (!sopra && !sotto) ++attraversamenti;
    } else if (x == punto) {
      if (attraversamenti % 2 == 0) ++attraversamenti;
    } else if (x == p) {
      continue;
    } else {
      ++attraversamenti;
    }
  }
  return attraversamenti % 2 == 1;
}

int CalcolaInviluppoConvesso(int n, const Vettore0<Punto>& punti, Vettore0<Punto>& inviluppo) {
  // Emptied before punti is read, so the two arguments must be different vectors.
  inviluppo.Ridimensiona(0);
  if (n < 1) return 0;
  // Sorted by X then Y; `ordine[k - 1]` is the caller's index of sorted point k.
  std::vector<int> ordine(n);
  std::iota(ordine.begin(), ordine.end(), 1);
  std::stable_sort(ordine.begin(), ordine.end(), [&](int i, int j) {
    const Punto& a = punti(i);
    const Punto& b = punti(j);
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
  });
  Vettore<Punto> lavoro(n);
  for (int k = 1; k <= n; ++k) {
    const Punto& p = punti(ordine[k - 1]);
    // The search runs on copies rounded to hundredths, which are then moved and turned at each
    // step; the caller's points are left alone.
    lavoro(k) = {CSngSenzaSegnoZero(Round(100.0 * p.X) / 100), CSngSenzaSegnoZero(Round(100.0 * p.Y) / 100)};
  }
  std::vector<int> lista = {1};
  std::vector<bool> inLista(n + 1, false);
  inLista[1] = true;
  // Each step adds a point not yet in the hull or closes it, so n steps always suffice.
  for (int passo = 0; passo < n; ++passo) {
    // The hull is walked clockwise from the first sorted point. The frame always has the last edge
    // along +y, so the next point is the one whose direction lies closest to +y, that is with the
    // largest folded angle: 80 degrees beats 30.
    const Punto ultimo = lavoro(lista.back());
    int scelto = 0;
    double migliore = -9999;
    float distanzaMigliore = 0;
    double direzioneScelta = 0;
    for (int f = 1; f <= n; ++f) {
      // The starting point is skipped while it is the sole hull point, then becomes a candidate,
      // since choosing it closes the hull.
      if (f == 1 ? lista.size() == 1 : inLista[f]) continue;
      const double lambda = CalcolaRettaPerDuePunti(ultimo, lavoro(f)).Angolo;
      double piegato = lambda;
      if (lambda >= 270)
        piegato = lambda - 360;
      else if (lambda > 90 && lambda < 270)
        piegato = lambda - 180;
      const float distanza = CalcolaDistanza(ultimo, lavoro(f));
      // At equal direction the nearer point wins, so that points along an edge enter one by one.
      if (piegato > migliore || (piegato == migliore && distanza < distanzaMigliore)) {
        scelto = f;
        migliore = piegato;
        distanzaMigliore = distanza;
        direzioneScelta = lambda;
      }
    }
    // 0 means no candidate was left, as with n = 1; 1 means the walk is back at its start.
    if (scelto == 0 || scelto == 1) break;
    lista.push_back(scelto);
    inLista[scelto] = true;
    // Move to the new hull point and turn the frame so that the last edge points along +y.
    const Punto origine = lavoro(scelto);
    // An edge found at 30 degrees gives -60, and turning the axes by -60 turns the points by +60,
    // to 90.
    const double rotazione = ConvertiInRadianti(-(90 - direzioneScelta));
    for (Punto& p : lavoro) {
      TraslaPunto(p, origine, 1);
      RuotaCoordinate(p, rotazione);
      // Clears rounding residue, because the line builder tests for verticals exactly. A point
      // straight ahead seen at 90.01 degrees would fold to -89.99 and be passed over.
      if (std::fabs(p.X) < 0.001) p.X = 0;
      if (std::fabs(p.Y) < 0.001) p.Y = 0;
    }
  }
  const int m = static_cast<int>(lista.size());
  inviluppo.Ridimensiona(m);
  // Goes back through the sort order to the caller's own points, so the hull holds their unrounded
  // coordinates.
  for (int i = 1; i <= m; ++i) inviluppo(i) = punti(ordine[lista[i - 1] - 1]);
  inviluppo(0) = inviluppo(m);
  return m;
}

}  // namespace rasolt
