#pragma once
// Plane geometry of the model: angles, points, lines, segments and polygons given as point
// lists. Coordinates are Singles; intermediate values are formed in double and narrowed where a
// Single is stored. Every line built here is normalised: A = 0, B = 1 parallel to X; A = 1,
// B = 0 parallel to Y; otherwise B = 1 and A minus the slope; Angolo in degrees in [0, 360).
// A division by zero or an overflow raises ErroreRunTime (11 or 6); no routine returns inf/NaN.
#include <cstdint>

#include "model/record.h"
#include "platform/vettore.h"

namespace rasolt {

// π/2 and 3π/2 with the program's π.
inline constexpr double MezzoPiGreco = 1.5707963267945;
inline constexpr double TrePiGrecoMezzi = 4.7123889803834995;
inline constexpr double DuePiGreco = 6.283185307178;

// ---- Angles ----

double ConvertiInRadianti(double gradi);
double ConvertiInGradi(double radianti);
// The angle brought into [0, 360), written back into the argument and returned.
double NormalizzaAngolo(double& angolo);
double NormalizzaAngolo(double&& angolo);
// The angle brought into (-180, 180], written back into the argument and returned.
double NormalizzaAngolo180(double& angolo);
double NormalizzaAngolo180(double&& angolo);
// Angolo of the second line minus that of the first, not normalised.
double CalcolaDifferenzaAngoli(const Linea& linea1, const Linea& linea2);
// Modulus and angle in degrees of a vector: 90 or -90 (not 270) on the Y axis, 0 for a null
// vector, else in [0, 360).
void ConvertiInPolari(float& modulo, double& angolo, const Punto& vettore);
// The vector of a modulus and an angle in degrees; the caller's angle is left in radians.
Punto ConvertiDaPolari(float modulo, double& angolo);

// ---- Points ----

Punto CalcolaPuntoMedio(const Punto& p, const Punto& q);
// punto - k·v: k = 1 moves the point into the frame whose origin is v, k = -1 moves it back.
void TraslaPunto(Punto& punto, const Punto& v, int k);
// The point's coordinates in axes turned by `angolo` radians (the point turned by -angolo).
void RuotaCoordinate(Punto& punto, double angolo);
// The same with the angle's cosine and sine already worked out, for many points turned alike.
void RuotaCoordinate(Punto& punto, double coseno, double seno);
float CalcolaDistanza(const Punto& p, const Punto& q);
float CalcolaDistanza3D(const Punto& p, const Punto& q, float zp, float zq);
// The point at distance d from p towards q; p = q raises error 11 (or 6 for d = 0).
Punto CalcolaPuntoSuSegmento(const Punto& p, const Punto& q, float d);
void CalcolaPuntoSuSegmento3D(const Punto& p, const Punto& q, float zp, float zq, float d, Punto& r,
                              float& zr);
// Arrow head on the segment pq: the tip at |pq|/divisore from p, the two sides of length
// `dimensioneSimboli` (the drawing's symbol size) at +20° and -20° about the tip.
void CalcolaPuntaFreccia(const Punto& p, const Punto& q, int16_t divisore, float dimensioneSimboli,
                         Punto& punta, Punto& lato1, Punto& lato2);

// ---- Lines and segments ----

// The line through p1 and p2 directed from p1 to p2. A tolerance not below a tenth of the
// segment's length is reset to 0, also in the caller's variable; within the tolerance the line
// counts as parallel to X, then to Y.
Linea CalcolaRettaPerDuePunti(const Punto& p1, const Punto& p2, float& tolleranza);
// The same with tolerance 0 (exact tests).
Linea CalcolaRettaPerDuePunti(const Punto& p1, const Punto& p2);
// The line through the point with the direction `angolo` degrees (normalised into Linea.Angolo).
Linea CalcolaRettaPerPuntoAngolo(const Punto& punto, double angolo);
// The line through the point along the vector: parallel to Y when |Dx| is within the
// tolerance, else to X when |Dy| is; otherwise the angle is that of the slope, in [0, 360).
Linea CalcolaRettaPerPuntoDirezione(const Punto& punto, const Punto& direzione, float tolleranza);
// The line through the point perpendicular to v.
Linea CalcolaRettaNormale(const Punto& punto, const Punto& v);
// The line from the origin to the point.
Linea CalcolaRettaPerOrigine(const Punto& punto);
// The line through the point with the direction of `linea` turned by `delta` degrees.
Linea CalcolaRettaRuotata(const Punto& punto, const Linea& linea, double delta);
// The line moved by -k·v, the convention of TraslaPunto.
void TraslaRetta(Linea& linea, const Punto& v, int k);
// The line p1p2 and its parallel at `distanza`: positive on the right of p1→p2, negative on
// the left. Both get the parallel's angle (the slope's direction for a non-vertical line).
void CalcolaRettaParallela(const Punto& p1, const Punto& p2, float distanza, Linea& retta, Linea& parallela);
float CalcolaDistanzaPuntoRetta(const Punto& punto, const Linea& linea);
// Exact test on the normalised coefficients.
bool ControllaRetteParallele(const Linea& linea1, const Linea& linea2);
// The intersection of two lines; false (and `punto` untouched) for parallel or equal lines.
bool IntersecaRette(const Linea& linea1, const Linea& linea2, Punto& punto);
// The intersection of segments a1a2 and b1b2, ends included. Collinear segments give
// `collineari` (and, when they overlap, `trovato` with the point (0, 0)); the overlap test
// expects each segment's ends in increasing order.
void IntersecaSegmenti(const Punto& a1, const Punto& a2, const Punto& b1, const Punto& b2, bool& trovato,
                       bool& collineari, Punto& punto);
bool ControllaPuntoSuSegmento(const Punto& punto, const Punto& p, const Punto& q, float tolleranza);
// The points where a line meets a circle; returns their number (0, 1 or 2).
int16_t IntersecaRettaCerchio(const Linea& linea, const Punto& centro, float raggio, Punto& r1, Punto& r2);
// The two points where a line crosses the border of a rectangle; false when it misses it.
bool TagliaRettaRettangolo(float xmin, float xmax, float ymin, float ymax, const Linea& linea, Punto& r1,
                           Punto& r2);

// ---- Polygons ----
// Closed-polygon routines take points 0..n with point 0 repeating point n.

// Points 1..n of a vertex list closed by point 0 = point n.
Vettore0<Punto> ChiudiPoligono(const Vettore<Punto>& vertici, int n);
// Signed area, positive for a clockwise polygon (y upwards); each term and the sum in Single.
float CalcolaAreaPoligono(int n, const Vettore0<Punto>& punti);
// Points 1..4 replaced by the corners of the bounding rectangle of points 1..n:
// (xmin, ymin), (xmin, ymax), (xmax, ymax), (xmax, ymin).
void CalcolaRettangoloIngombro(int n, Vettore<Punto>& punti);
// Even-odd test along a horizontal ray; a point on the border counts as inside.
bool ControllaPuntoInterno(int n, const Vettore0<Punto>& punti, const Punto& punto);
// The convex hull, clockwise from the leftmost point, with the collinear points on its edges;
// `inviluppo` gets points 0..m (0 repeating m) and m is returned.
int CalcolaInviluppoConvesso(int n, const Vettore0<Punto>& punti, Vettore0<Punto>& inviluppo);

}  // namespace rasolt
