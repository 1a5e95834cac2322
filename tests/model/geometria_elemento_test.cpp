/*
 * Checks how walls and foundations keep two descriptions of their plan in step: a rectangle given
 * by sides, centre and angle, and a polygon with a height at each vertex. A refresh goes one way
 * or the other according to its first flag, and then derives area, perimeter, heights and the
 * rectangular mark. PulisciPoligono, ControllaRettangolare and RendiRettangolare are also tested
 * alone, on polygons built by hand. Vertices are numbered from 1 and run clockwise after a
 * refresh, and their heights must move with them.
 */
#include "model/geometria_elemento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/geometria.h"
#include "model/sessione.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

// Builds a wall from its polygon alone, with sides, centre and angle left at their defaults.
// Heights default to 3 at each vertex, because unequal ones would stop the wall from counting as
// rectangular.
Parete PareteDa(const std::vector<Punto>& vertici, std::vector<float> quote = {}) {
  Parete p;
  for (const Punto& v : vertici) p.Vertici.Aggiungi(v);
  if (quote.empty()) quote.assign(vertici.size(), 3.0f);
  for (float q : quote) p.QuoteVertici.Aggiungi(q);
  p.NumVertici = static_cast<int16_t>(vertici.size());
  return p;
}

// Builds a wall from its dimensions alone. It has no vertices until AggiornaGeometriaParete is
// called with its first flag true. The end heights 3 and 3.5 differ on purpose, so their mean of
// 3.25 can be told from either.
Parete PareteRettangolo(float lx, float ly, float xg, float yg, int16_t angolo) {
  Parete p;
  p.Lx = lx;
  p.Ly = ly;
  p.Xg = xg;
  p.Yg = yg;
  p.Angolo = angolo;
  p.HInizio = 3;
  p.HFine = 3.5f;
  p.CodiceTipologia = TipoMaschio;
  return p;
}

// The area carries a sign that is positive for clockwise vertices, so a check on the value also
// checks the direction. The outline is closed first, from its first n vertices.
float AreaOraria(const Vettore<Punto>& v, int n) { return CalcolaAreaPoligono(n, ChiudiPoligono(v, n)); }

TEST(GeometriaElemento, RectangleGivesFourClockwiseVerticesWithHeights) {
  // The height rises from 3 to 3.5 along x for 1X and along y for 2Y, even though both walls are
  // longer along x. Without an alignment the wall of 0.3 by 4 rises along y, its longer side.
  struct Caso {
    const char* allineamento;
    float lx, ly;
    std::vector<float> quote;
  } casi[] = {{"1X", 4, 0.3f, {3, 3, 3.5f, 3.5f}},
              {"2Y", 4, 0.3f, {3, 3.5f, 3.5f, 3}},
              {"", 0.3f, 4, {3, 3.5f, 3.5f, 3}}};
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.allineamento << " " << c.lx << " x " << c.ly);
    // A centre at half the sides puts the first corner at the origin, which makes the expected
    // vertices plain numbers.
    Parete p = PareteRettangolo(c.lx, c.ly, c.lx / 2, c.ly / 2, 0);
    p.Allineamento = c.allineamento;
    AggiornaGeometriaParete(p, true, false, false);
    EXPECT_EQ(p.NumVertici, 4);
    EXPECT_TRUE(p.Rettangolare);
    EXPECT_EQ(p.Vertici, Vettore<Punto>::Di({{0, 0}, {0, c.ly}, {c.lx, c.ly}, {c.lx, 0}}));
    EXPECT_EQ(p.QuoteVertici.Dati(), c.quote);
    EXPECT_NEAR(p.Area, 1.2, 1e-6);
    // The perimeter is 2 * (4 + 0.3) = 8.6, and the height is the mean of 3 and 3.5.
    EXPECT_FLOAT_EQ(p.Perimetro, 8.6f);
    EXPECT_FLOAT_EQ(p.AltezzaCalcolata, 3.25f);
  }
}

TEST(GeometriaElemento, TurnedRectangleIsCentredAndClockwise) {
  Parete p = PareteRettangolo(4, 0.3f, 10, 20, 30);
  // Six stale vertices are left in the wall to show that a refresh from the dimensions replaces
  // the polygon instead of adding to it.
  p.Vertici = Vettore<Punto>::Di({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
  p.NumVertici = 6;
  AggiornaGeometriaParete(p, true, false, false);
  ASSERT_EQ(p.Vertici.Conteggio(), 4);
  EXPECT_NEAR(AreaOraria(p.Vertici, 4), 1.2, 1e-5);
  // Vertices 1 and 3 are opposite corners, so their midpoint must be the centre that was given.
  const Punto medio = CalcolaPuntoMedio(p.Vertici(1), p.Vertici(3));
  EXPECT_NEAR(medio.X, 10, 1e-5);
  EXPECT_NEAR(medio.Y, 20, 1e-5);
  // The first long side runs from vertex 2 to vertex 3 at 30°.
  EXPECT_NEAR(CalcolaRettaPerDuePunti(p.Vertici(2), p.Vertici(3)).Angolo, 30, 1e-3);
  EXPECT_NEAR(CalcolaDistanza(p.Vertici(1), p.Vertici(2)), 0.3, 1e-5);
}

TEST(GeometriaElemento, RoundTripThroughThePolygonKeepsTheRectangle) {
  struct Caso {
    float lx, ly;
    int16_t angolo;
  } casi[] = {{4, 0.3f, 0},  {4, 0.3f, 30},      {0.3f, 4, 30},    {0.3f, 4, -30},
              {4, 0.3f, 45}, {2.5f, 0.45f, -44}, {6.2f, 0.6f, 12}, {0.25f, 3.1f, 0}};
  for (auto c : casi) {
    SCOPED_TRACE(testing::Message() << c.lx << " x " << c.ly << " at " << c.angolo);
    Parete p = PareteRettangolo(c.lx, c.ly, 7.5f, -3.25f, c.angolo);
    // Equal end heights give equal vertex heights; with 3.5 the polygon would not count as
    // rectangular on the way back.
    p.HFine = 3;
    AggiornaGeometriaParete(p, true, false, false);
    // The second call derives the dimensions from the polygon that the first one made. A wall of
    // 0.3 by 4 at 30 degrees must come back with its short side still in Lx, not turned by 90
    // degrees with the sides swapped.
    AggiornaGeometriaParete(p, false, false, false);
    EXPECT_TRUE(p.Rettangolare);
    EXPECT_EQ(p.Angolo, c.angolo);
    EXPECT_FLOAT_EQ(p.Lx, c.lx);
    EXPECT_FLOAT_EQ(p.Ly, c.ly);
    EXPECT_NEAR(p.Xg, 7.5f, 1e-5);
    EXPECT_NEAR(p.Yg, -3.25f, 1e-5);
  }
}

TEST(GeometriaElemento, RefreshFromPolygonSetsTheHeights) {
  struct Caso {
    int16_t tipo;
    bool automatica;
    float hCalcolo;
  } casi[] = {
      {TipoMaschio, false, 9}, {TipoMaschio, true, 3.25f}, {TipoTrave, true, 9}, {TipoSettoCA, true, 3.25f}};
  for (auto c : casi) {
    SCOPED_TRACE(testing::Message() << c.tipo << (c.automatica ? " automatic" : ""));
    Parete p = PareteDa({{0, 0}, {0, 0.3f}, {4, 0.3f}, {4, 0}}, {3, 3, 3.5f, 3.5f});
    p.CodiceTipologia = c.tipo;
    p.HBase = 0.5f;
    p.HInizio = 3;
    p.HFine = 3.5f;
    p.HCalcolo = 9;
    AggiornaGeometriaParete(p, false, false, c.automatica);
    // A TipoTrave wall takes 0.5, the value of its HBase here, where the others take the mean
    // 3.25. HCalcolo follows the new height when the automatic flag is set and the wall is not a
    // TipoTrave; otherwise it keeps its 9.
    const float attesa = c.tipo == TipoTrave ? 0.5f : 3.25f;
    EXPECT_FLOAT_EQ(p.AltezzaCalcolata, attesa);
    EXPECT_FLOAT_EQ(p.HInizio, attesa);
    EXPECT_FLOAT_EQ(p.HFine, attesa);
    EXPECT_FLOAT_EQ(p.HCalcolo, c.hCalcolo);
    EXPECT_FALSE(p.Rettangolare);  // the vertex heights differ
  }
  // The vertices are all at 3 while the end heights are 3 and 3.5. The result of 3.25 shows that
  // the mean is taken from HInizio and HFine, and both then receive it.
  Parete q = PareteDa({{0, 0}, {0, 0.3f}, {4, 0.3f}, {4, 0}}, {3, 3, 3, 3});
  q.HInizio = 3;
  q.HFine = 3.5f;
  AggiornaGeometriaParete(q, false, false, false);
  EXPECT_TRUE(q.Rettangolare);
  EXPECT_FLOAT_EQ(q.HInizio, 3.25f);
  EXPECT_FLOAT_EQ(q.HFine, 3.25f);
}

TEST(GeometriaElemento, RefreshFromPolygonLeavesVerticesClockwise) {
  // An L-shaped outline, drawn counterclockwise, with the point (2, 0.5) given twice. The repeat
  // goes and the order is reversed, so the old last vertex comes first and the heights 1 to 6 read
  // backwards with their vertices. The area is 2 * 0.5 + 1 * 1 = 2.
  Parete p = PareteDa({{0, 0}, {2, 0}, {2, 0.5f}, {2, 0.5f}, {1, 0.5f}, {1, 1.5f}, {0, 1.5f}},
                      {1, 2, 3, 3, 4, 5, 6});
  AggiornaGeometriaParete(p, false, true, false);
  EXPECT_EQ(p.NumVertici, 6);
  EXPECT_GT(AreaOraria(p.Vertici, p.NumVertici), 0);
  EXPECT_EQ(p.Vertici(1), (Punto{0, 1.5f}));
  EXPECT_EQ(p.QuoteVertici.Dati(), (std::vector<float>{6, 5, 4, 3, 2, 1}));
  EXPECT_NEAR(p.Area, 2, 1e-6);
  // Agrees with the principal axis of the L, at about -33.69 degrees, held as a whole number of
  // degrees.
  EXPECT_EQ(p.Angolo, -34);
}

TEST(GeometriaElemento, WallShrunkToOnePointRefreshesWithoutFailing) {
  // With no length and no area, a mean weighted by either would divide by zero. The height must
  // stay finite, the old Lx of 4 must drop to 0, and the five equal points become the minimum of
  // four.
  Parete p = PareteDa({{2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}}, {3, 3, 3, 3, 3});
  p.HInizio = 3;
  p.HFine = 3;
  p.Lx = 4;
  AggiornaGeometriaParete(p, false, true, true);
  EXPECT_EQ(p.NumVertici, 4);
  EXPECT_EQ(p.Lx, 0);
  EXPECT_EQ(p.Area, 0);
  EXPECT_TRUE(std::isfinite(p.AltezzaCalcolata));
  EXPECT_FLOAT_EQ(p.HCalcolo, 3);
}

TEST(GeometriaElemento, FoundationKeepsItsWebOnlyWhenRectangular) {
  Fondazione f;
  f.AltezzaAnima = 0.8f;
  f.SpessoreAnima = 0.3f;
  f.DistanzaAnima = 0.1f;
  f.Vertici = Vettore<Punto>::Di({{0, 0}, {0, 1}, {3, 1}, {3, 0}});
  f.NumVertici = 4;
  // Copied before the refresh, so that both foundations start with the same web and differ just in
  // their outline.
  Fondazione g = f;
  AggiornaGeometriaFondazione(f, false, false);
  EXPECT_TRUE(f.Rettangolare);
  EXPECT_FLOAT_EQ(f.AltezzaAnima, 0.8f);
  EXPECT_FLOAT_EQ(f.DistanzaAnima, 0.1f);

  // The point (3.5, 0.5) sticks out of the rectangle, so the outline no longer counts as
  // rectangular and the three web measures are cleared.
  g.Vertici = Vettore<Punto>::Di({{0, 0}, {0, 1}, {3, 1}, {3.5f, 0.5f}, {3, 0}});
  g.NumVertici = 5;
  AggiornaGeometriaFondazione(g, false, false);
  EXPECT_FALSE(g.Rettangolare);
  EXPECT_EQ(g.AltezzaAnima, 0);
  EXPECT_EQ(g.SpessoreAnima, 0);
  EXPECT_EQ(g.DistanzaAnima, 0);

  Fondazione h;
  h.Lx = 3;
  h.Ly = 1;
  h.Xg = 1.5f;
  h.Yg = 0.5f;
  AggiornaGeometriaFondazione(h, true, false);
  EXPECT_EQ(h.Vertici, Vettore<Punto>::Di({{0, 0}, {0, 1}, {3, 1}, {3, 0}}));
  EXPECT_TRUE(h.Rettangolare);
  EXPECT_FLOAT_EQ(h.Area, 3);
  EXPECT_FLOAT_EQ(h.Perimetro, 8);
}

TEST(GeometriaElemento, SessionOptionAndIndexChooseTheElement) {
  ServiziUIScriptati ui;
  Sessione s(ui, Cartelle{});
  s.modello.Pareti.Aggiungi(PareteDa({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  Parete quadrata = PareteDa({{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {4, 4, 4, 4});
  quadrata.HInizio = 4;
  quadrata.HFine = 4;
  s.modello.Pareti.Aggiungi(quadrata);
  s.HCalcoloAutomatica = true;
  // The first flag picks walls over foundations and the second chooses the direction, here from
  // the polygon. The automatic height comes from the session, and wall 1 must keep its zeros.
  AggiornaGeometriaElemento(s, 2, true, false);
  EXPECT_FLOAT_EQ(s.modello.Pareti(2).HCalcolo, 4);
  EXPECT_FLOAT_EQ(s.modello.Pareti(2).Lx, 2);
  EXPECT_EQ(s.modello.Pareti(1).Lx, 0);
  EXPECT_EQ(s.modello.Pareti(1).HCalcolo, 0);

  Fondazione f;
  f.Lx = 2;
  f.Ly = 1;
  s.modello.Fondazioni.Aggiungi(f);
  // This foundation has sides but no vertices, so the refresh has to start from the dimensions.
  AggiornaGeometriaElemento(s, 1, false, true);
  EXPECT_EQ(s.modello.Fondazioni(1).NumVertici, 4);
  // There are two walls, so index 3 must raise an error instead of touching memory past them.
  EXPECT_THROW(AggiornaGeometriaElemento(s, 3, true, false), ErroreRunTime);
}

TEST(GeometriaElemento, CleaningRemovesRepeatedAndCollinearVertices) {
  // Repeated points go, also when the last equals the first, and so do points on the line between
  // their neighbours, within a small tolerance: (0, 1) goes even though the next vertex is 0.00005
  // off the line. Fewer than four vertices are filled up by repeating the last. If the whole
  // outline lies on one line, nothing is removed as collinear.
  struct Caso {
    std::vector<Punto> prima;
    std::vector<Punto> dopo;
  } casi[] = {
      {{{0, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 0}}, {{0, 0}, {0, 2}, {1, 2}, {1, 0}}},
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},  // closed by a repeat
      {{{0, 0}, {0, 1}, {1, 0}}, {{0, 0}, {0, 1}, {1, 0}, {1, 0}}},                  // padded to 4
      {{{0, 0}, {0, 1}, {0, 1}}, {{0, 0}, {0, 1}, {0, 1}, {0, 1}}},
      {{{0, 0}, {0, 1}, {0.00005f, 2}, {1, 2}, {1, 0}}, {{0, 0}, {0.00005f, 2}, {1, 2}, {1, 0}}},
      // All on one line: the vertices stay where they were.
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}, {2, 0}}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.prima.size());
    std::vector<float> quote;
    // The height is computed from the position, 10 * X + Y, so after the cleaning each height
    // shows whether it stayed with its own vertex.
    for (std::size_t i = 0; i < c.prima.size(); ++i)
      quote.push_back(static_cast<float>(10 * c.prima[i].X + c.prima[i].Y));
    Parete p = PareteDa(c.prima, quote);
    PulisciPoligono(p);
    ASSERT_EQ(p.NumVertici, static_cast<int16_t>(c.dopo.size()));
    ASSERT_EQ(p.Vertici.Conteggio(), p.NumVertici);
    ASSERT_EQ(p.QuoteVertici.Conteggio(), p.NumVertici);
    for (int i = 1; i <= p.NumVertici; ++i) {
      EXPECT_EQ(p.Vertici(i), c.dopo[i - 1]) << i;
      EXPECT_FLOAT_EQ(p.QuoteVertici(i), 10 * c.dopo[i - 1].X + c.dopo[i - 1].Y) << i;
    }
  }
  // An empty wall stays empty; the filling up to four does not apply to it.
  Parete vuota;
  PulisciPoligono(vuota);
  EXPECT_EQ(vuota.NumVertici, 0);
  Parete incoerente = PareteDa({{0, 0}, {0, 1}, {1, 1}});
  // The count claims one vertex more than the wall holds, and the cleaning must refuse that.
  incoerente.NumVertici = 4;
  EXPECT_THROW(PulisciPoligono(incoerente), ErroreRunTime);
}

TEST(GeometriaElemento, RectangleTestInTheElementsAxes) {
  // A corner 0.001 off fails and one 0.00005 off passes. Five vertices fail even when the extra
  // one lies on a side, and so do vertices of unequal height.
  const std::vector<Punto> pianta = {{0, 0}, {0, 0.3f}, {4, 0.3f}, {4, 0}};
  EXPECT_TRUE(ControllaRettangolare(PareteDa(pianta)));
  EXPECT_FALSE(ControllaRettangolare(PareteDa(pianta, {3.0f, 3.0f, 3.2f, 3.2f})));
  EXPECT_FALSE(ControllaRettangolare(PareteDa({{0, 0}, {0, 0.3f}, {4, 0.3f}, {4.001f, 0}})));
  EXPECT_TRUE(ControllaRettangolare(PareteDa({{0, 0}, {0, 0.3f}, {4, 0.3f}, {4.00005f, 0}})));
  EXPECT_FALSE(ControllaRettangolare(PareteDa({{0, 0}, {0, 0.3f}, {4, 0.3f}, {4, 0.1f}, {4, 0}})));
  EXPECT_TRUE(
      ControllaRettangolare(PareteDa({{0, 0}, {4, 0}, {4, 0.3f}, {0, 0.3f}})));  // starting horizontal

  Parete girata = PareteRettangolo(4, 0.3f, 0, 0, 30);
  AggiornaGeometriaParete(girata, true, false, false);
  // The refresh left heights of 3 and 3.5, which alone would fail the test. Making them equal
  // leaves the shape as the thing being checked.
  girata.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3});
  EXPECT_TRUE(ControllaRettangolare(girata));
  // The same vertices measured along the unturned axes no longer form a rectangle, so the angle
  // must be right before this test is used.
  girata.Angolo = 0;
  EXPECT_FALSE(ControllaRettangolare(girata));

  Modello m;
  Fondazione f;
  for (const Punto& v : pianta) f.Vertici.Aggiungi(v);
  f.NumVertici = 4;
  m.Fondazioni.Aggiungi(f);
  EXPECT_TRUE(ControllaRettangolare(m, 1, false));
}

TEST(GeometriaElemento, MakeRectangularTakesTheBoundingBoxInTheElementsAxes) {
  // The first four vertices span 0 to 2 in x and -0.1 to 1.2 in y, and they become the corners of
  // that box. The fifth, at (9, 9), neither widens the box nor moves.
  Parete p = PareteDa({{0, 0}, {0.1f, 1}, {2, 1.2f}, {1.9f, -0.1f}, {9, 9}});
  RendiRettangolare(p);
  EXPECT_EQ(p.NumVertici, 5);
  EXPECT_EQ(p.Vertici(1), (Punto{0, -0.1f}));
  EXPECT_EQ(p.Vertici(2), (Punto{0, 1.2f}));
  EXPECT_EQ(p.Vertici(3), (Punto{2, 1.2f}));
  EXPECT_EQ(p.Vertici(4), (Punto{2, -0.1f}));
  EXPECT_EQ(p.Vertici(5), (Punto{9, 9}));

  Parete girata = PareteRettangolo(4, 0.3f, 0, 0, 30);
  AggiornaGeometriaParete(girata, true, false, false);
  const Vettore<Punto> esatti = girata.Vertici;
  // At 30 degrees the push is about +0.0087 along local x and -0.005 along local y. The far side
  // moves out while vertex 2 still holds the upper edge, so vertex 1, at the opposite corner, must
  // stay in place.
  girata.Vertici(3).X += 0.01f;  // pushed outwards along local x, mostly
  RendiRettangolare(girata);
  girata.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3});
  EXPECT_TRUE(ControllaRettangolare(girata));
  EXPECT_NEAR(girata.Vertici(1).X, esatti(1).X, 1e-5);
  EXPECT_NEAR(girata.Vertici(1).Y, esatti(1).Y, 1e-5);

  // Three vertices cannot hold the four corners of the box, so the call must raise an error.
  Parete corta = PareteDa({{0, 0}, {0, 1}, {1, 1}});
  EXPECT_THROW(RendiRettangolare(corta), ErroreRunTime);
}

}  // namespace
}  // namespace rasolt
