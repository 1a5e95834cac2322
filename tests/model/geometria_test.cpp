/*
 * Checks the plane geometry functions against small cases whose results can be worked out by hand.
 * The cases build on one another: angles and points come first, then lines made from them, then
 * intersections, and last polygons, whose points are numbered from 1. A line is A*x + B*y + C = 0
 * plus a direction in degrees, and many tests build their lines with CalcolaRettaPerDuePunti, so a
 * fault there shows up in the intersection tests too. Several functions answer through reference
 * arguments or change the argument itself, which is why the tests also look at the variables they
 * passed in.
 */
#include "model/geometria.h"

#include <gtest/gtest.h>

#include "supporto/supporto.h"

#include <cmath>

#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::NumeroErroreDi;

// Makes the polygon argument for the area, containment and hull functions from a braced list. The
// count those functions take is the number of points listed here, so a square is passed as 4
// although its outline is closed.
Vettore0<Punto> Chiuso(std::initializer_list<Punto> punti) {
  const Vettore<Punto> v = Vettore<Punto>::Di(punti);
  return ChiudiPoligono(v, v.Conteggio());
}

// Coefficients are floats and are compared within a few units in the last place. The angle is a
// double in degrees and gets a fixed margin of 1e-9.
void AttendiLinea(const Linea& l, float a, float b, float c, double angolo) {
  EXPECT_FLOAT_EQ(l.A, a);
  EXPECT_FLOAT_EQ(l.B, b);
  EXPECT_FLOAT_EQ(l.C, c);
  EXPECT_NEAR(l.Angolo, angolo, 1e-9);
  // EXPECT_FLOAT_EQ takes -0 and 0 as equal, so the sign bit needs a check of its own.
  EXPECT_FALSE(std::signbit(l.A) && l.A == 0) << "a -0 would be written as \"-0\"";
  EXPECT_FALSE(std::signbit(l.C) && l.C == 0);
}

// The two ranges are 0 to below 360, and above -180 up to and including 180: -180 therefore
// becomes 180 in both. The large case shows that many whole turns are removed without losing the
// rest: 1e12 leaves 280 after division by 360, and 280 + 30 is 310, or -50 in the signed range.
TEST(Geometria, NormalizzaAngoloBringsIntoRangeAndWritesBack) {
  struct Caso {
    double x, a360, a180;
  } casi[] = {{-30, 330, -30},  {720, 0, 0}, {540, 180, 180}, {-180, 180, 180},     {190, 190, -170},
              {-190, 170, 170}, {360, 0, 0}, {-360, 0, 0},    {359.5, 359.5, -0.5}, {1e12 + 30, 310, -50}};
  for (auto c : casi) {
    // The argument is overwritten with the result, so each function gets its own copy of the case.
    double a = c.x;
    EXPECT_DOUBLE_EQ(NormalizzaAngolo(a), c.a360) << c.x;
    EXPECT_DOUBLE_EQ(a, c.a360) << c.x;
    double b = c.x;
    EXPECT_DOUBLE_EQ(NormalizzaAngolo180(b), c.a180) << c.x;
    EXPECT_DOUBLE_EQ(b, c.a180) << c.x;
  }
  // An angle a hair below 0 would round to 360 when 360 is added.
  EXPECT_LT(NormalizzaAngolo(-1e-20), 360.0);
}

TEST(Geometria, PolarCoordinatesKeepTheirConventions) {
  // The angle has no single range. A vector straight down gives -90, while one pointing down and
  // to the right gives 315 rather than -45. The null vector gives modulus 0 and angle 0 instead of
  // an error.
  struct Caso {
    Punto v;
    float modulo;
    double angolo;
  } casi[] = {
      {{0, -5}, 5, -90}, {{-1, 0}, 1, 180}, {{0, 2}, 2, 90}, {{0, 0}, 0, 0}, {{1, -1}, std::sqrt(2.0f), 315}};
  for (auto c : casi) {
    float m;
    double a;
    ConvertiInPolari(m, a, c.v);
    EXPECT_FLOAT_EQ(m, c.modulo);
    EXPECT_NEAR(a, c.angolo, 1e-9);
  }
  double angolo = 90;
  const Punto v = ConvertiDaPolari(2, angolo);
  // The cosine of a rounded right angle is not exactly 0, so X needs an absolute margin, while Y
  // can be compared as a float.
  EXPECT_NEAR(v.X, 0, 1e-6);
  EXPECT_FLOAT_EQ(v.Y, 2);
  EXPECT_DOUBLE_EQ(angolo, 90 * PiGreco / 180);  // the caller's angle is left in radians
}

TEST(Geometria, PointsMoveAndTurn) {
  Punto p{3, 4};
  // The vector is subtracted when the last argument is 1 and added when it is -1: (3, 4) becomes
  // (2, 3), then returns to (3, 4).
  TraslaPunto(p, {1, 1}, 1);
  EXPECT_EQ(p, (Punto{2, 3}));
  TraslaPunto(p, {1, 1}, -1);
  EXPECT_EQ(p, (Punto{3, 4}));
  // Coordinates in axes turned by +90°: the point itself turns by -90°.
  Punto q{1, 0};
  // This angle is in radians, unlike the degrees held in a Linea.
  RuotaCoordinate(q, MezzoPiGreco);
  EXPECT_NEAR(q.X, 0, 1e-6);
  EXPECT_FLOAT_EQ(q.Y, -1);
  EXPECT_FLOAT_EQ(CalcolaDistanza({0, 0}, {3, 4}), 5);
  EXPECT_FLOAT_EQ(CalcolaDistanza3D({0, 0}, {3, 4}, 0, 12), 13);
  EXPECT_EQ(CalcolaPuntoMedio({0, 0}, {3, 4}), (Punto{1.5f, 2}));
  // The last argument is a length measured from the first point, not a fraction. The segment is 5
  // long, so 2.5 lands halfway.
  EXPECT_EQ(CalcolaPuntoSuSegmento({1, 1}, {4, 5}, 2.5f), (Punto{2.5f, 3}));
  Punto r;
  float zr;
  // The length runs along the sloping segment: 3 in plan and 4 in height make 5, so 2.5 gives half
  // of each, Y 1.5 and height 2.
  CalcolaPuntoSuSegmento3D({0, 0}, {0, 3}, 0, 4, 2.5f, r, zr);
  EXPECT_FLOAT_EQ(r.Y, 1.5f);
  EXPECT_FLOAT_EQ(zr, 2);
}

TEST(Geometria, ArrowHeadHasItsSidesAtTwentyDegreesAboutTheTip) {
  Punto punta, lato1, lato2;
  // With 1 as third argument the tip lies on the second point. The fourth is the length of the
  // sides, so for length 1 they end cos 20° back from the tip, at X about 9.06, and about 0.34 to
  // either side.
  CalcolaPuntaFreccia({0, 0}, {10, 0}, 1, 1, punta, lato1, lato2);
  EXPECT_EQ(punta, (Punto{10, 0}));
  const float c = std::cos(20 * PiGreco / 180), s = std::sin(20 * PiGreco / 180);
  EXPECT_FLOAT_EQ(lato1.X, 10 - c);
  EXPECT_FLOAT_EQ(lato1.Y, -s);  // the base turned counter-clockwise about the tip
  EXPECT_FLOAT_EQ(lato2.X, 10 - c);
  EXPECT_FLOAT_EQ(lato2.Y, s);
  // With 2 as third argument the tip moves to the middle of the segment, 10 / 2 = 5.
  CalcolaPuntaFreccia({0, 0}, {10, 0}, 2, 1, punta, lato1, lato2);
  EXPECT_EQ(punta, (Punto{5, 0}));
}

TEST(Geometria, CoincidentPointsRaiseInsteadOfGivingNaN) {
  EXPECT_NE(NumeroErroreDi([] { CalcolaPuntoSuSegmento({1, 1}, {1, 1}, 2); }), 0);
  // Distance 0 would mean the first point itself, yet coincident points raise here too, because
  // they give no direction.
  EXPECT_NE(NumeroErroreDi([] { CalcolaPuntoSuSegmento({1, 1}, {1, 1}, 0); }), 0);
  Punto a, b, c;
  EXPECT_NE(NumeroErroreDi([&] { CalcolaPuntaFreccia({1, 1}, {1, 1}, 1, 0.5f, a, b, c); }), 0);
  // The points differ here; it is the 0 in third place that must raise.
  EXPECT_NE(NumeroErroreDi([&] { CalcolaPuntaFreccia({0, 0}, {1, 1}, 0, 0.5f, a, b, c); }), 0);
  EXPECT_NE(NumeroErroreDi([] { CalcolaDistanzaPuntoRetta({1, 1}, Linea{}); }), 0);
  // Two equal points still give a line (parallel to X), never a division.
  AttendiLinea(CalcolaRettaPerDuePunti({2, 3}, {2, 3}), 0, 1, -3, 0);
}

// A vertical line has A 1 and B 0; for the others B is 1 and A is minus the slope. From (1, 2) to
// (3, 3) the slope is 0.5, so A is -0.5 and C is -(2 - 0.5) = -1.5. Swapping the points leaves A,
// B and C alone and turns the angle by 180, as 45 and 225 show.
TEST(Geometria, LineThroughTwoPointsIsNormalisedAndDirected) {
  struct Caso {
    Punto p1, p2;
    float a, b, c;
    double angolo;
  } casi[] = {
      {{2, 1}, {0, 1}, 0, 1, -1, 180}, {{0, 0}, {0, -3}, 1, 0, 0, 270},
      {{0, 0}, {1, 1}, -1, 1, 0, 45},  {{1, 1}, {0, 0}, -1, 1, 0, 225},
      {{0, 0}, {-1, 1}, 1, 1, 0, 135}, {{0, 0}, {1, -1}, 1, 1, 0, 315},
      {{0, 2}, {0, 5}, 1, 0, 0, 90},   {{1, 2}, {3, 3}, -0.5f, 1, -1.5f, 26.565051177078},
  };
  for (auto c : casi) {
    SCOPED_TRACE(testing::Message() << c.p1.X << "," << c.p1.Y << " -> " << c.p2.X << "," << c.p2.Y);
    AttendiLinea(CalcolaRettaPerDuePunti(c.p1, c.p2), c.a, c.b, c.c, c.angolo);
  }
}

TEST(Geometria, ToleranceOfALineIsResetOnShortSegments) {
  // The tolerance is passed by reference and may come back as 0, so it is set again before each
  // call.
  float t = 0.5f;
  const Linea corta = CalcolaRettaPerDuePunti({0, 0}, {4, 0.4f}, t);
  EXPECT_EQ(t, 0);  // the caller's tolerance too
  // With the tolerance reset, the real slope 0.4 / 4 = 0.1 is kept.
  EXPECT_FLOAT_EQ(corta.A, -0.1f);
  t = 0.5f;
  const Linea lunga = CalcolaRettaPerDuePunti({0, 0}, {10, 0.4f}, t);
  EXPECT_EQ(t, 0.5f);
  // The rise of 0.4 is under the tolerance of 0.5, so the line is flattened to run parallel to X
  // through the first point.
  AttendiLinea(lunga, 0, 1, 0, 0);
  t = 0.5f;
  // The same happens to a near vertical segment: the 0.3 in X is dropped, the line stays at the
  // first point's X, and the downward sense survives as 270.
  AttendiLinea(CalcolaRettaPerDuePunti({1, 10}, {1.3f, 0}, t), 1, 0, -1, 270);
}

TEST(Geometria, LineThroughPointWithAngleOrDirection) {
  // At 45 degrees the slope is 1, so the line through (1, 2) is y = x + 1 and C is -1. Angles
  // outside one turn are brought back into it: -90 is stored as 270 and 540 as 180.
  AttendiLinea(CalcolaRettaPerPuntoAngolo({1, 2}, 45), -1, 1, -1, 45);
  AttendiLinea(CalcolaRettaPerPuntoAngolo({1, 2}, 315), 1, 1, -3, 315);
  AttendiLinea(CalcolaRettaPerPuntoAngolo({1, 2}, -90), 1, 0, -1, 270);
  AttendiLinea(CalcolaRettaPerPuntoAngolo({1, 2}, 540), 0, 1, -2, 180);
  const Linea l30 = CalcolaRettaPerPuntoAngolo({0, 0}, 30);
  EXPECT_FLOAT_EQ(l30.A, -std::tan(30 * PiGreco / 180));
  // The 15 degrees are added to the angle of the line given, 30 + 15 = 45.
  AttendiLinea(CalcolaRettaRuotata({0, 0}, l30, 15), -1, 1, 0, 45);

  // A component under the tolerance counts as 0, so the line comes out exactly vertical, or
  // exactly horizontal in the next case.
  AttendiLinea(CalcolaRettaPerPuntoDirezione({1, 2}, {0.0001f, 5}, 0.001f), 1, 0, -1, 90);
  AttendiLinea(CalcolaRettaPerPuntoDirezione({1, 2}, {5, 0.0001f}, 0.001f), 0, 1, -2, 0);
  // The slope alone decides the angle: the vector's sense is lost.
  AttendiLinea(CalcolaRettaPerPuntoDirezione({0, 0}, {-1, -1}, 0), -1, 1, 0, 45);

  // The vector is the one the line must be perpendicular to, so a vector along X gives a vertical
  // line. Its sense is not kept: (0, -3) gives angle 0.
  AttendiLinea(CalcolaRettaNormale({1, 2}, {3, 0}), 1, 0, -1, 90);
  AttendiLinea(CalcolaRettaNormale({1, 2}, {0, -3}), 0, 1, -2, 0);
  AttendiLinea(CalcolaRettaNormale({0, 0}, {1, 1}), 1, 1, 0, 315);
  // Here the sense of the vector does count: (-2, 0) gives 180, not 0.
  AttendiLinea(CalcolaRettaPerOrigine({-2, 0}), 0, 1, 0, 180);

  Linea l = CalcolaRettaPerDuePunti({0, 0}, {1, 1});
  TraslaRetta(l, {0, 1}, -1);  // moved up by 1: y = x + 1
  EXPECT_FLOAT_EQ(l.C, -1);
}

// The offset is a true distance, not a shift in Y. For the diagonal, √2 to the right moves the
// line by (1, -1), which changes y = x into y = x - 2. A vertical line keeps its downward
// direction of 270, but a sloping one has its angle taken from the slope, so both diagonals report
// 45.
TEST(Geometria, ParallelLiesRightOfTheDirectionForAPositiveOffset) {
  struct Caso {
    Punto p1, p2;
    float d;
    float a, b, c;
    double angolo;
  } casi[] = {
      {{0, 0}, {1, 0}, 2, 0, 1, 2, 0},                   // y = -2
      {{0, 0}, {1, 0}, -2, 0, 1, -2, 0},                 // y = 2
      {{0, 0}, {0, 1}, 1, 1, 0, -1, 90},                 // x = 1
      {{0, 1}, {0, 0}, 1, 1, 0, 1, 270},                 // x = -1
      {{0, 0}, {1, 1}, std::sqrt(2.0f), -1, 1, 2, 45},   // y = x - 2
      {{1, 1}, {0, 0}, std::sqrt(2.0f), -1, 1, -2, 45},  // y = x + 2, direction folded by the slope
  };
  for (auto c : casi) {
    SCOPED_TRACE(testing::Message() << c.p1.X << "," << c.p1.Y << " -> " << c.p2.X << "," << c.p2.Y << " d "
                                    << c.d);
    Linea retta, parallela;
    CalcolaRettaParallela(c.p1, c.p2, c.d, retta, parallela);
    AttendiLinea(parallela, c.a, c.b, c.c, c.angolo);
    // The base line comes back with the same folded angle, so the two agree even where it is
    // opposite to the direction from p1 to p2.
    EXPECT_DOUBLE_EQ(retta.Angolo, parallela.Angolo);
    EXPECT_NEAR(CalcolaDistanzaPuntoRetta(c.p1, parallela), std::fabs(c.d), 1e-6);
  }
}

TEST(Geometria, LinesIntersectUnlessParallel) {
  const Linea x1 = CalcolaRettaPerDuePunti({1, 0}, {1, 5});
  const Linea y2 = CalcolaRettaPerDuePunti({0, 2}, {4, 2});
  const Linea diag = CalcolaRettaPerDuePunti({0, 0}, {1, 1});
  // This value is no result of the cases below, so it reveals whether a call wrote to the point.
  Punto p{-7, -7};
  EXPECT_TRUE(IntersecaRette(x1, y2, p));
  EXPECT_EQ(p, (Punto{1, 2}));
  EXPECT_TRUE(IntersecaRette(diag, y2, p));
  EXPECT_EQ(p, (Punto{2, 2}));
  EXPECT_TRUE(ControllaRetteParallele(diag, CalcolaRettaPerDuePunti({0, 1}, {1, 2})));
  EXPECT_FALSE(ControllaRetteParallele(diag, x1));
  p = {-7, -7};
  EXPECT_FALSE(IntersecaRette(x1, CalcolaRettaPerDuePunti({3, 0}, {3, 1}), p));
  EXPECT_FALSE(IntersecaRette(diag, CalcolaRettaPerDuePunti({0, 1}, {1, 2}), p));
  // A line met with itself counts as parallel, not as an intersection.
  EXPECT_FALSE(IntersecaRette(diag, diag, p));
  EXPECT_EQ(p, (Punto{-7, -7}));
}

// An overlap on one line reports trovato and collineari together and sets the point to (0, 0),
// which need not lie on the overlap: segments 0 to 2 and 1 to 3 share only 1 to 2. The point is
// therefore meaningful only when collineari is false.
TEST(Geometria, SegmentIntersections) {
  struct Caso {
    Punto a1, a2, b1, b2;
    bool trovato, collineari;
    Punto punto;
  } casi[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, false, {1, 1}},
      {{0, 0}, {1, 1}, {0, 4}, {4, 0}, false, false, {}},      // the lines meet beyond the segments
      {{0, 0}, {0, 4}, {-1, 4}, {1, 4}, true, false, {0, 4}},  // an end counts
      {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true, true, {0, 0}},    // overlapping on one line
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, false, true, {}},       // one line, disjoint
      {{0, 0}, {0, 2}, {0, 1}, {0, 3}, true, true, {0, 0}},    // overlapping on a vertical line
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false, {}},      // parallel
  };
  for (auto c : casi) {
    SCOPED_TRACE(testing::Message() << c.a1.X << "," << c.a1.Y << " " << c.b1.X << "," << c.b1.Y);
    bool trovato, collineari;
    Punto p{-9, -9};
    IntersecaSegmenti(c.a1, c.a2, c.b1, c.b2, trovato, collineari, p);
    EXPECT_EQ(trovato, c.trovato);
    EXPECT_EQ(collineari, c.collineari);
    // The point in the rows without an intersection is just a filler and is not compared.
    if (c.trovato) {
      EXPECT_EQ(p, c.punto);
    }
  }
}

TEST(Geometria, PointOnSegmentWithinTolerance) {
  EXPECT_TRUE(ControllaPuntoSuSegmento({1, 1}, {0, 0}, {2, 2}, 0.001f));
  EXPECT_TRUE(ControllaPuntoSuSegmento({2, 2}, {0, 0}, {2, 2}, 0.001f));
  EXPECT_FALSE(ControllaPuntoSuSegmento({3, 3}, {0, 0}, {2, 2}, 0.001f));  // on the line, past the end
  EXPECT_FALSE(ControllaPuntoSuSegmento({1, 1.1f}, {0, 0}, {2, 2}, 0.001f));
  // The point is 0.0005 off the segment, half the tolerance, so it still counts.
  EXPECT_TRUE(ControllaPuntoSuSegmento({1, 0.0005f}, {0, 0}, {2, 0}, 0.001f));
}

TEST(Geometria, LineAndCircle) {
  Punto r1{-9, -9}, r2{-9, -9};
  // The return value is the number of points found. For this line r1 is the one with the larger X.
  EXPECT_EQ(IntersecaRettaCerchio(CalcolaRettaPerDuePunti({-5, 0}, {5, 0}), {0, 0}, 1, r1, r2), 2);
  EXPECT_EQ(r1, (Punto{1, 0}));
  EXPECT_EQ(r2, (Punto{-1, 0}));
  // The line y = 3 is exactly one radius from the centre (1, 2), so it touches the circle and only
  // r1 is checked.
  EXPECT_EQ(IntersecaRettaCerchio(CalcolaRettaPerDuePunti({-5, 3}, {5, 3}), {1, 2}, 1, r1, r2), 1);
  EXPECT_EQ(r1, (Punto{1, 3}));
  EXPECT_EQ(IntersecaRettaCerchio(CalcolaRettaPerDuePunti({-5, 4}, {5, 4}), {1, 2}, 1, r1, r2), 0);
  EXPECT_EQ(IntersecaRettaCerchio(CalcolaRettaPerDuePunti({0, 0}, {1, 1}), {0, 0}, std::sqrt(2.0f), r1, r2),
            2);
  EXPECT_FLOAT_EQ(r1.X, 1);
  EXPECT_FLOAT_EQ(r1.Y, 1);
  EXPECT_FLOAT_EQ(r2.X, -1);
  // On a vertical line r1 is the upper point: at X 0.6 the height is √(1 - 0.36) = 0.8.
  EXPECT_EQ(IntersecaRettaCerchio(CalcolaRettaPerDuePunti({0.6f, 0}, {0.6f, 1}), {0, 0}, 1, r1, r2), 2);
  EXPECT_FLOAT_EQ(r1.Y, 0.8f);
  EXPECT_FLOAT_EQ(r2.Y, -0.8f);
  EXPECT_EQ(IntersecaRettaCerchio(CalcolaRettaPerDuePunti({2, 0}, {2, 1}), {0, 0}, 1, r1, r2), 0);
}

TEST(Geometria, LineCutByRectangle) {
  Punto r1, r2;
  // The bounds go in as X from 0 to 2, then Y from 0 to 1. The cut points come out with the
  // smaller X first, or the lower one first on a vertical line.
  EXPECT_TRUE(TagliaRettaRettangolo(0, 2, 0, 1, CalcolaRettaPerDuePunti({0, 0}, {1, 1}), r1, r2));
  EXPECT_EQ(r1, (Punto{0, 0}));
  EXPECT_EQ(r2, (Punto{1, 1}));
  // Through two opposite corners: each corner is met twice, kept once.
  EXPECT_TRUE(TagliaRettaRettangolo(0, 1, 0, 1, CalcolaRettaPerDuePunti({0, 0}, {1, 1}), r1, r2));
  EXPECT_EQ(r1, (Punto{0, 0}));
  EXPECT_EQ(r2, (Punto{1, 1}));
  EXPECT_FALSE(TagliaRettaRettangolo(0, 1, 0, 1, CalcolaRettaPerDuePunti({3, 0}, {4, 1}), r1, r2));
  // A line through one corner only does not cut the rectangle.
  EXPECT_FALSE(TagliaRettaRettangolo(0, 1, 0, 1, CalcolaRettaPerDuePunti({1, 0}, {2, 1}), r1, r2));
  // The line is taken as endless: both points that define it lie outside, and it still cuts.
  EXPECT_TRUE(TagliaRettaRettangolo(0, 2, 0, 1, CalcolaRettaPerDuePunti({5, 0.5f}, {6, 0.5f}), r1, r2));
  EXPECT_EQ(r1, (Punto{0, 0.5f}));
  EXPECT_EQ(r2, (Punto{2, 0.5f}));
  EXPECT_FALSE(TagliaRettaRettangolo(0, 2, 0, 1, CalcolaRettaPerDuePunti({5, 3}, {6, 3}), r1, r2));
  // A line running along a side counts as a cut and gives the two ends of that side.
  EXPECT_TRUE(TagliaRettaRettangolo(0, 2, 0, 1, CalcolaRettaPerDuePunti({2, 5}, {2, 6}), r1, r2));
  EXPECT_EQ(r1, (Punto{2, 0}));
  EXPECT_EQ(r2, (Punto{2, 1}));
  EXPECT_FALSE(TagliaRettaRettangolo(0, 2, 0, 1, CalcolaRettaPerDuePunti({-1, 5}, {-1, 6}), r1, r2));
}

TEST(Geometria, AreaIsPositiveClockwise) {
  EXPECT_FLOAT_EQ(CalcolaAreaPoligono(4, Chiuso({{0, 0}, {0, 1}, {1, 1}, {1, 0}})), 1);
  EXPECT_FLOAT_EQ(CalcolaAreaPoligono(4, Chiuso({{0, 0}, {1, 0}, {1, 1}, {0, 1}})), -1);
  // Points on one line enclose nothing, so neither sign applies.
  EXPECT_FLOAT_EQ(CalcolaAreaPoligono(3, Chiuso({{0, 0}, {1, 1}, {2, 2}})), 0);
}

TEST(Geometria, BoundingRectangleReplacesTheFirstFourPoints) {
  Vettore<Punto> p = Vettore<Punto>::Di({{1, 5}, {-2, 0}, {3, 1}, {0, -1}, {2, 2}});
  // The corners overwrite the input, clockwise from the lower left, so a caller who still needs
  // the points must copy them first. The fifth point is left as it was.
  CalcolaRettangoloIngombro(5, p);
  EXPECT_EQ(p(1), (Punto{-2, -1}));
  EXPECT_EQ(p(2), (Punto{-2, 5}));
  EXPECT_EQ(p(3), (Punto{3, 5}));
  EXPECT_EQ(p(4), (Punto{3, -1}));
  EXPECT_EQ(p(5), (Punto{2, 2}));
  Vettore<Punto> corto = Vettore<Punto>::Di({{0, 0}, {1, 1}});
  // Two elements have no room for four corners.
  EXPECT_EQ(NumeroErroreDi([&] { CalcolaRettangoloIngombro(2, corto); }), ErrIndice);
  EXPECT_EQ(corto(1), (Punto{0, 0}));
}

TEST(Geometria, PointInsidePolygon) {
  // A notch whose bottom vertex (1, 1) touches the ray of points at height 1.
  const auto tacca = Chiuso({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}});
  const auto rettangolo = Chiuso({{0, 0}, {0, 1}, {2, 1}, {2, 0}});
  const auto rombo = Chiuso({{1, 0}, {0, 1}, {1, 2}, {2, 1}});
  struct Caso {
    // A pointer lets the loop copy a case without copying its polygon.
    const Vettore0<Punto>* poligono;
    Punto p;
    bool dentro;
  } casi[] = {
      {&rettangolo, {1, 0.5f}, true},  {&rettangolo, {1, 0}, true},  // on the lower edge
      {&rettangolo, {0, 0.5f}, true},  {&rettangolo, {3, 0.5f}, false},
      {&rettangolo, {1, 1.5f}, false}, {&tacca, {1.5f, 1}, true},      // the vertex touched is not a crossing
      {&tacca, {1, 1.5f}, false},      {&tacca, {1, 1}, true},         // the vertex itself
      {&rombo, {1.5f, 1}, true},       {&rombo, {0.2f, 0.2f}, false},  // the ray through vertex (0, 1)
      {&rombo, {1, 1}, true},
  };
  for (auto c : casi)
    EXPECT_EQ(ControllaPuntoInterno(c.poligono->Fine(), *c.poligono, c.p), c.dentro) << c.p.X << "," << c.p.Y;
}

TEST(Geometria, ConvexHullRunsClockwiseFromTheLeftmostPoint) {
  struct Caso {
    std::vector<Punto> punti;
    std::vector<Punto> inviluppo;
  } casi[] = {
      {{{1, 1}, {0.5f, 0.5f}, {0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      // Unrounded coordinates come back as given.
      {{{0.5f, 0.5f}, {1.0004f, 0.9996f}, {0, 0.0012f}, {1, 0}, {0, 1}},
       {{0, 0.0012f}, {0, 1}, {1.0004f, 0.9996f}, {1, 0}}},
      // Points on an edge belong to the hull.
      {{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 1}, {1, 0}}, {{0, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}, {1, 0}}},
      {{{0, 0}, {3, 1}, {1, 4}, {2, 2}, {1, 1}}, {{0, 0}, {1, 4}, {3, 1}}},
  };
  for (const auto& c : casi) {
    Vettore<Punto> v;
    for (const Punto& p : c.punti) v.Aggiungi(p);
    const Vettore0<Punto> punti = ChiudiPoligono(v, v.Conteggio());
    Vettore0<Punto> inviluppo;
    const int m = CalcolaInviluppoConvesso(v.Conteggio(), punti, inviluppo);
    // A wrong count must stop the test here, since the loop below uses it to index the expected
    // points.
    ASSERT_EQ(m, static_cast<int>(c.inviluppo.size()));
    // The hull is numbered from 1 and the expected vector from 0.
    for (int i = 1; i <= m; ++i) EXPECT_EQ(inviluppo(i), c.inviluppo[i - 1]) << i;
    // Element 0 repeats the last point, so a walk from 0 to m goes round the whole outline.
    EXPECT_EQ(inviluppo(0), inviluppo(m));
  }
}

TEST(Geometria, ConvexHullOfDegenerateSetsEnds) {
  Vettore0<Punto> inviluppo;
  EXPECT_EQ(CalcolaInviluppoConvesso(1, Chiuso({{2, 3}}), inviluppo), 1);
  EXPECT_EQ(inviluppo(1), (Punto{2, 3}));
  // Which repeated or aligned points are kept is left open. The test asks only that the search
  // finishes with no more points than it was given.
  const int m = CalcolaInviluppoConvesso(4, Chiuso({{0, 0}, {1, 1}, {2, 2}, {1, 1}}), inviluppo);
  EXPECT_GE(m, 2);
  EXPECT_LE(m, 4);
  const int uguali = CalcolaInviluppoConvesso(3, Chiuso({{1, 1}, {1, 1}, {1, 1}}), inviluppo);
  EXPECT_GE(uguali, 1);
  EXPECT_LE(uguali, 3);
  EXPECT_EQ(inviluppo(1), (Punto{1, 1}));
}

}  // namespace
}  // namespace rasolt
