/*
 * Checks how the section properties of a wall or foundation are derived from its plan polygon:
 * area, perimeter, centre, principal inertias and angle, and the representative rectangle Lx by Ly
 * turned by Angolo. The tests build a Parete from a vertex list, run CalcolaProprietaSezione on it
 * in place and read the results back from the same object. Expected values are worked out by hand
 * for simple shapes, while the test on distant positions compares two runs with each other. The
 * last test reaches the same calculation through a Modello and a one-based index.
 */
#include "model/sezione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/geometria.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

// With no heights given, each vertex gets 3.0, so the height list is as long as the vertex list; a
// caller that passes heights must supply one per vertex.
Parete PareteDa(const std::vector<Punto>& vertici, std::vector<float> quote = {}) {
  Parete p;
  for (const Punto& v : vertici) p.Vertici.Aggiungi(v);
  if (quote.empty()) quote.assign(vertici.size(), 3.0f);
  for (float q : quote) p.QuoteVertici.Aggiungi(q);
  p.NumVertici = static_cast<int16_t>(vertici.size());
  return p;
}

// A rectangle with its long side `lunghezza` running at `gradi` from the origin, clockwise.
std::vector<Punto> RettangoloRuotato(double lunghezza, double larghezza, double gradi) {
  // The unit vector u follows the long side and n is u turned by +90°. Going from the origin to n,
  // then n + u, then u gives the clockwise order: at 0° with sides 4 and 0.3 the corners are
  // (0,0), (0,0.3), (4,0.3), (4,0).
  const double a = gradi * PiGreco / 180;
  const double ux = std::cos(a), uy = std::sin(a);
  const double nx = -uy, ny = ux;
  auto p = [](double x, double y) { return Punto{static_cast<float>(x), static_cast<float>(y)}; };
  return {p(0, 0), p(larghezza * nx, larghezza * ny),
          p(larghezza * nx + lunghezza * ux, larghezza * ny + lunghezza * uy),
          p(lunghezza * ux, lunghezza * uy)};
}

// The tolerance absorbs single-precision rounding in the stored coordinates.
void AttendiPunto(const Punto& p, float x, float y) {
  EXPECT_NEAR(p.X, x, 1e-5);
  EXPECT_NEAR(p.Y, y, 1e-5);
}

TEST(Sezione, RectangleAlongXInEitherOrder) {
  for (bool antiorario : {false, true}) {
    SCOPED_TRACE(antiorario ? "counter-clockwise" : "clockwise");
    // The heights 1 to 4 act as labels on the corners, so a vertex reordered without its height
    // shows up below.
    Parete p = antiorario ? PareteDa({{0, 0}, {4, 0}, {4, 0.3f}, {0, 0.3f}}, {1, 2, 3, 4})
                          : PareteDa({{0, 0}, {0, 0.3f}, {4, 0.3f}, {4, 0}}, {1, 2, 3, 4});
    p.Rettangolare = true;
    CalcolaProprietaSezione(p);
    EXPECT_NEAR(p.Area, 1.2, 1e-6);
    EXPECT_FLOAT_EQ(p.Perimetro, 8.6f);
    EXPECT_FLOAT_EQ(p.Xg, 2);
    EXPECT_FLOAT_EQ(p.Yg, 0.15f);
    // The principal angle is the direction of the axis of greatest inertia. With the long side
    // along X that axis is Y, hence 90°: 0.3 × 4³ / 12 = 1.6 about Y against 4 × 0.3³ / 12 = 0.009
    // about X.
    EXPECT_FLOAT_EQ(p.AngoloPrincipale, static_cast<float>(MezzoPiGreco));
    EXPECT_NEAR(p.InerziaMassima, 1.6, 1e-6);
    EXPECT_NEAR(p.InerziaMinima, 0.009, 1e-7);
    EXPECT_FLOAT_EQ(p.Lx, 4);
    EXPECT_FLOAT_EQ(p.Ly, 0.3f);
    EXPECT_EQ(p.Angolo, 0);
    if (antiorario) {
      // Counter-clockwise input is stored back reversed, last corner first, so callers must not
      // hold on to vertex positions across the call.
      EXPECT_EQ(p.Vertici, Vettore<Punto>::Di({{0, 0.3f}, {4, 0.3f}, {4, 0}, {0, 0}}));
      EXPECT_EQ(p.QuoteVertici, Vettore<float>::Di({4, 3, 2, 1}));  // the heights follow
    } else {
      EXPECT_EQ(p.QuoteVertici, Vettore<float>::Di({1, 2, 3, 4}));
    }
    // Axis ends: parallel to X, parallel to Y, then along θ (here Y) and θ + 90°.
    const Punto atteso[8] = {{0, 0.15f}, {4, 0.15f}, {2, 0},     {2, 0.3f},
                             {2, 0},     {2, 0.3f},  {4, 0.15f}, {0, 0.15f}};
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(i + 1);
      AttendiPunto(p.PuntiAssi[i], atteso[i].X, atteso[i].Y);
    }
  }
}

TEST(Sezione, LongSideAlongYEndsInLy) {
  // Here the greatest inertia is about X, so the principal angle is 0. Angolo stays 0 as well: the
  // long side is expressed by Ly being the larger value, not by a rotation of 90°.
  Parete p = PareteDa({{0, 0}, {0, 4}, {0.3f, 4}, {0.3f, 0}});
  CalcolaProprietaSezione(p);
  EXPECT_EQ(p.AngoloPrincipale, 0);
  EXPECT_EQ(p.Angolo, 0);
  EXPECT_FLOAT_EQ(p.Lx, 0.3f);
  EXPECT_FLOAT_EQ(p.Ly, 4);
}

TEST(Sezione, TurnedRectanglesGiveAnAngleWithinMinus44And45) {
  // The principal angle is the long side's direction plus 90°, modulo 180°. Angolo is that angle
  // brought near zero in steps of 90°, and Lx is the side lying along Angolo. A long side at 60°
  // gives 150°, then 150 − 180 = −30, with the short side as Lx; one at 170° gives 80°, then 80 −
  // 90 = −10, with the long side as Lx. The 45° case fixes which end of the range is kept: 45, not
  // −45.
  struct Caso {
    double gradi;
    int angolo;
    float lx, ly;
    double theta;
  } casi[] = {{30, 30, 4, 0.3f, 120}, {120, 30, 0.3f, 4, 30},  {60, -30, 0.3f, 4, 150},
              {45, 45, 4, 0.3f, 135}, {-20, -20, 4, 0.3f, 70}, {170, -10, 4, 0.3f, 80}};
  for (auto c : casi) {
    // For a true rectangle the box already has the polygon's area, so the flag must make no
    // difference.
    for (bool rettangolare : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.gradi << (rettangolare ? " flagged" : ""));
      Parete p = PareteDa(RettangoloRuotato(4, 0.3, c.gradi));
      p.Rettangolare = rettangolare;
      CalcolaProprietaSezione(p);
      EXPECT_EQ(p.Angolo, c.angolo);
      EXPECT_FLOAT_EQ(p.Lx, c.lx);
      EXPECT_FLOAT_EQ(p.Ly, c.ly);
      EXPECT_NEAR(p.AngoloPrincipale, c.theta * PiGreco / 180, 1e-5);
      EXPECT_NEAR(p.Area, 1.2, 1e-5);
      EXPECT_GT(CalcolaAreaPoligono(4, ChiudiPoligono(p.Vertici, 4)), 0);
    }
  }
}

TEST(Sezione, PolygonIsRepresentedByItsPrincipalBoxScaledToItsArea) {
  // An L made of 1 × 1.5 and 1 × 0.5: area 2, Xg = (1.5 × 0.5 + 0.5 × 1.5) / 2 = 0.75, Yg = (1.5 ×
  // 0.75 + 0.5 × 0.25) / 2 = 0.625. The expected sides multiply to 1.66 × 1.2 = 1.992, close to
  // the area rather than equal to it.
  const std::vector<Punto> elle = {{0, 0}, {0, 1.5f}, {1, 1.5f}, {1, 0.5f}, {2, 0.5f}, {2, 0}};
  Parete p = PareteDa(elle);
  CalcolaProprietaSezione(p);
  EXPECT_NEAR(p.Area, 2, 1e-6);
  EXPECT_FLOAT_EQ(p.Xg, 0.75f);
  EXPECT_FLOAT_EQ(p.Yg, 0.625f);
  EXPECT_FLOAT_EQ(p.Lx, 1.66f);
  EXPECT_FLOAT_EQ(p.Ly, 1.2f);
  EXPECT_EQ(p.Angolo, -34);
  EXPECT_GT(p.InerziaMassima, p.InerziaMinima);

  // Flagged as a rectangle, the box is taken as it is.
  Parete q = PareteDa(elle);
  q.Rettangolare = true;
  CalcolaProprietaSezione(q);
  EXPECT_EQ(q.Angolo, -34);
  // The unscaled box is larger than the L, so the factor is below 1. Both sides shrink by the same
  // factor, which keeps their ratio while matching the area.
  const double scala = std::sqrt(2 / (static_cast<double>(q.Lx) * q.Ly));
  EXPECT_LT(scala, 1);
  EXPECT_NEAR(p.Lx, q.Lx * scala, 0.01);
  EXPECT_NEAR(p.Ly, q.Ly * scala, 0.01);
}

TEST(Sezione, SquareKeepsItsPreviousAngle) {
  // A square has equal inertia about every axis through its centre, so the geometry cannot choose
  // a direction and the angle already stored decides. It is still brought into range by 90°: 60
  // becomes −30 and −50 becomes 40.
  struct Caso {
    int16_t prima, dopo;
  } casi[] = {{10, 10}, {-44, -44}, {60, -30}, {-50, 40}};
  for (auto c : casi) {
    Parete p = PareteDa({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    p.Angolo = c.prima;
    CalcolaProprietaSezione(p);
    EXPECT_EQ(p.Angolo, c.dopo) << c.prima;
    EXPECT_FLOAT_EQ(p.Lx, 1);
    EXPECT_FLOAT_EQ(p.Ly, 1);
  }
}

TEST(Sezione, PolygonWithoutAreaLeavesZerosAndTheRectangleFlag) {
  // Collinear points, coincident points and no points at all.
  const std::vector<std::vector<Punto>> casi = {
      {{0, 0}, {1, 1}, {2, 2}},
      {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
      {},
  };
  for (const auto& vertici : casi) {
    SCOPED_TRACE(vertici.size());
    Parete p = PareteDa(vertici);
    // Stale values are planted first, to tell the fields that are zeroed from those left alone:
    // the angle, the greatest inertia and the principal angle survive the failure.
    p.Lx = 5;
    p.Ly = 6;
    p.Xg = 7;
    p.Yg = 8;
    p.Area = 9;
    p.Perimetro = 10;
    p.Angolo = 12;
    p.InerziaMassima = 3;
    p.AngoloPrincipale = 0.5f;
    CalcolaProprietaSezione(p);
    EXPECT_EQ(p.Lx, 0);
    EXPECT_EQ(p.Ly, 0);
    EXPECT_EQ(p.Xg, 0);
    EXPECT_EQ(p.Yg, 0);
    EXPECT_EQ(p.Area, 0);
    EXPECT_EQ(p.Perimetro, 0);
    EXPECT_TRUE(p.Rettangolare);
    EXPECT_EQ(p.Angolo, 12);
    EXPECT_EQ(p.InerziaMassima, 3);
    EXPECT_EQ(p.AngoloPrincipale, 0.5f);
  }
  // A count beyond the vertex list is a failure of the same kind, not a crash.
  Parete p = PareteDa({{0, 0}, {0, 1}, {1, 1}});
  p.NumVertici = 5;
  p.Lx = 5;
  CalcolaProprietaSezione(p);
  EXPECT_EQ(p.Lx, 0);
  EXPECT_TRUE(p.Rettangolare);
}

// A wall moved far from the origin keeps its section: the reference is the same wall moved by d
// and back by -d in Single (the same rounded shape near the origin); area, perimeter, inertias,
// principal angle and representative rectangle agree exactly, the centre and the axis points
// are the reference's moved by d.
TEST(Sezione, TheSectionDoesNotDependOnWhereTheElementStands) {
  const std::vector<std::vector<Punto>> forme = {
      {{0.625f, -0.15f}, {0.625f, 0.15f}, {2.2f, 0.15f}, {2.2f, -0.15f}},
      {{4.875f, 4.625f}, {4.875f, 7.85f}, {5.125f, 7.85f}, {5.125f, 4.625f}},
      {{1.4f, -0.3f}, {1.4f, 0.3f}, {2.6f, 0.5f}, {3.9f, -0.3f}},
      RettangoloRuotato(3.2, 0.3, 30),
      {{0, 0}, {0, 2}, {0.3f, 2}, {0.3f, 0.3f}, {1.5f, 0.3f}, {1.5f, 0}},
  };
  struct Spostamento {
    float x, y;
  };
  for (const Spostamento d : {Spostamento{500, 500}, Spostamento{2000, -3000}, Spostamento{1e4f, 1e4f},
                              Spostamento{-1e4f, 1e4f}, Spostamento{1e5f, 1e5f}}) {
    for (std::size_t f = 0; f < forme.size(); ++f) {
      SCOPED_TRACE(std::to_string(d.x) + "," + std::to_string(d.y) + " forma " + std::to_string(f));
      std::vector<Punto> lontani, vicini;
      for (const Punto& v : forme[f]) {
        // Adding d rounds the corner to the coarser single-precision grid out there, with steps of
        // 1/128 at 1e5. Subtracting d again brings back that rounded shape, so both walls have
        // identical sides and the results can be compared exactly.
        const Punto l{v.X + d.x, v.Y + d.y};
        lontani.push_back(l);
        vicini.push_back({l.X - d.x, l.Y - d.y});
      }
      Parete lontana = PareteDa(lontani), vicina = PareteDa(vicini);
      // Only the first two shapes are axis-aligned rectangles and carry the flag; the others take
      // the scaled-box route.
      lontana.Rettangolare = vicina.Rettangolare = f < 2;
      CalcolaProprietaSezione(lontana);
      CalcolaProprietaSezione(vicina);
      EXPECT_EQ(lontana.Area, vicina.Area);
      EXPECT_EQ(lontana.Perimetro, vicina.Perimetro);
      EXPECT_EQ(lontana.InerziaMassima, vicina.InerziaMassima);
      EXPECT_EQ(lontana.InerziaMinima, vicina.InerziaMinima);
      EXPECT_EQ(lontana.AngoloPrincipale, vicina.AngoloPrincipale);
      EXPECT_EQ(lontana.Lx, vicina.Lx);
      EXPECT_EQ(lontana.Ly, vicina.Ly);
      EXPECT_EQ(lontana.Angolo, vicina.Angolo);
      // The shift is added in double and rounded to single once; adding it in single, or rounding
      // twice, could differ in the last digit.
      EXPECT_EQ(lontana.Xg, static_cast<float>(static_cast<double>(vicina.Xg) + d.x));
      EXPECT_EQ(lontana.Yg, static_cast<float>(static_cast<double>(vicina.Yg) + d.y));
      for (std::size_t i = 0; i < lontana.PuntiAssi.size(); ++i) {
        EXPECT_EQ(lontana.PuntiAssi[i].X, static_cast<float>(static_cast<double>(vicina.PuntiAssi[i].X) + d.x)) << i;
        EXPECT_EQ(lontana.PuntiAssi[i].Y, static_cast<float>(static_cast<double>(vicina.PuntiAssi[i].Y) + d.y)) << i;
      }
    }
  }
}

TEST(Sezione, FoundationByIndexInTheModel) {
  Modello m;
  Fondazione f;
  f.Vertici = Vettore<Punto>::Di({{10, 5}, {14, 5}, {14, 5.6f}, {10, 5.6f}});
  f.NumVertici = 4;
  m.Fondazioni.Aggiungi(f);
  m.Fondazioni.Aggiungi(f);
  // With false the index refers to Fondazioni. The second of two equal foundations is chosen, so
  // that a wrong index would alter the first, which is compared with the untouched original at the
  // end.
  CalcolaProprietaSezione(m, 2, false);
  const Fondazione& g = m.Fondazioni(2);
  EXPECT_EQ(g.Vertici, Vettore<Punto>::Di({{10, 5.6f}, {14, 5.6f}, {14, 5}, {10, 5}}));
  EXPECT_NEAR(g.Area, 2.4, 1e-5);
  EXPECT_FLOAT_EQ(g.Xg, 12);
  EXPECT_FLOAT_EQ(g.Yg, 5.3f);
  EXPECT_FLOAT_EQ(g.Lx, 4);
  EXPECT_FLOAT_EQ(g.Ly, 0.6f);
  EXPECT_EQ(g.Angolo, 0);
  EXPECT_EQ(m.Fondazioni(1), f);
}

}  // namespace
}  // namespace rasolt
