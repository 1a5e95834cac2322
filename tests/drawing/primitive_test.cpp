/*
 * Checks the drawing helpers by calling them with model coordinates in metres and reading back
 * what the surface recorded: lines, polygons and texts in pixels, with their pen, fill and font.
 * The fixture fixes scale and origin, so expected pixels can be worked out by hand. Several tests
 * also check that pen width, font or fill is back to its usual state after a call, since later
 * drawing on the same surface would inherit it.
 */
#include "drawing/primitive.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/disegno_prova.h"

namespace rasolt::test {
namespace {

class Primitive : public ProvaDisegno {
 protected:
  void SetUp() override {
    // 1000 picture units a metre, origin at the bottom-left corner of the 1000 × 600 picture.
    d.ScalaCorrente = 1000;
    d.DimensioneSimboli = 0.5f;
    d.DimensioneMarcatore = 0.25f;
    t.p2.ScaleLeft(0);
    // One pixel is 15 picture units, so 600 pixels span 9000 and y = 0 falls on the bottom edge. A
    // point (x, y) in metres lands on pixel (1000x / 15, (9000 - 1000y) / 15); (3, 3) gives (200,
    // 400).
    t.p2.ScaleTop(9000);
  }
  std::vector<Primitiva> Linee() const { return t.p2.Primitive(Primitiva::Tipo::Linea); }
};

TEST_F(Primitive, PuntaFrecciaTraPuntiCoincidentiNonDisegnaNulla) {
  // Coincident points give the head no direction, so nothing may be recorded.
  DisegnaPuntaFreccia(d, {1, 1}, {1, 1}, 1, 0);
  EXPECT_TRUE(t.p2.Primitive().empty());
  DisegnaPuntaFreccia(d, {0, 3}, {4, 3}, 1, ColorePalette(12));
  const auto linee = Linee();
  ASSERT_EQ(linee.size(), 2u);
  // Tip at B = (4, 3) → pixel (266.67, 400); sides 0.5 m long at ±20° back towards A.
  for (const Primitiva& l : linee) {
    EXPECT_NEAR(l.punti[0].first, 266.67, 0.01);
    EXPECT_NEAR(l.punti[0].second, 400, 0.01);
    // The side reaches back 0.5 · cos 20° = 0.47 m, to x = 3.53 m or about pixel 235.3.
    EXPECT_NEAR(l.punti[1].first, (4 - 0.5 * std::cos(20 * 3.14159265 / 180)) * 1000 / 15, 0.05);
    EXPECT_EQ(l.penna.colore, ColorePalette(12));
  }
  // The absolute value accepts either side of the head first; each ends about 11.4 pixels off the
  // shaft.
  EXPECT_NEAR(std::abs(linee[0].punti[1].second - 400), 0.5 * std::sin(20 * 3.14159265 / 180) * 1000 / 15, 0.05);
}

TEST_F(Primitive, FrecciaConVersoInvertitoHaLaPuntaInA) {
  d.VersoDirezione = -1;
  DisegnaFrecciaEtichetta(d, {0, 3}, {4, 3}, "x", 2, 0);
  const auto linee = Linee();
  // The shaft is recorded first, then the two sides of the head, hence index 1 below.
  ASSERT_EQ(linee.size(), 3u);
  EXPECT_NEAR(linee[1].punti[0].first, 0, 1e-9);  // the head's tip is A
  const Primitiva testo = t.p2.Primitive(Primitiva::Tipo::Testo).front();
  EXPECT_EQ(testo.carattere.nome, "Symbol");
  EXPECT_EQ(t.p2.Font.nome, "Small Fonts");
  EXPECT_EQ(t.p2.ForeColor, 0);
}

TEST_F(Primitive, EtichetteDeiValori) {
  std::string etichetta = "s";
  // A label with text gets ") " before the value, an empty one just a space. The information text
  // collects the same pieces, each closed by a space and joined by "- ".
  AccodaValoreEtichetta(s, d, etichetta, 1.5, "0.00");
  EXPECT_EQ(etichetta, "s) 1.50");
  EXPECT_EQ(d.TestoInformazioni, "s) 1.50 ");
  std::string vuota;
  AccodaValoreEtichetta(s, d, vuota, 0, "0.0");  // a zero is a value like any other
  EXPECT_EQ(vuota, " 0.0");
  EXPECT_EQ(d.TestoInformazioni, "s) 1.50 -  0.0 ");
  // With option 44 a zero is skipped altogether: neither the label nor the information text grows,
  // as the last check shows.
  s.Disegno.OpzioniDisegno(44) = true;
  AccodaValoreEtichetta(s, d, vuota, 0, "0.0");
  EXPECT_EQ(vuota, " 0.0");
  AccodaInfoElemento(d, 2.5);
  EXPECT_EQ(d.TestoInformazioni, "s) 1.50 -  0.0 - 2.5 ");
}

TEST_F(Primitive, TestoAllineato) {
  const double larghezza = t.p2.TextWidth("abcd");
  const double altezza = t.p2.TextHeight("abcd");
  ASSERT_LT(altezza, 0);  // y points up
  struct Caso {
    int16_t allineamento;
    double x;
  };
  // Alignment 0 centres the text on x, 1 starts it there and 5 ends it there.
  for (const Caso& c : {Caso{0, 2000 - larghezza / 2}, Caso{1, 2000}, Caso{5, 2000 - larghezza}}) {
    t.p2.Azzera();
    StampaTestoAllineato(d, "abcd", 2, 3, c.allineamento);
    const Primitiva p = t.p2.Primitive(Primitiva::Tipo::Testo).front();
    EXPECT_NEAR(p.punti[0].first, t.p2.PixelX(c.x), 1e-6) << c.allineamento;
    // The height is negative, so subtracting half of it raises the top edge above 3000 and centres
    // the text vertically on the point.
    EXPECT_NEAR(p.punti[0].second, t.p2.PixelY(3000 - altezza / 2), 1e-6);
  }
}

TEST_F(Primitive, CroceEPunto) {
  DisegnaPunto(d, {3, 3}, true, "P", -1, 3);
  const auto linee = Linee();
  ASSERT_EQ(linee.size(), 2u);
  EXPECT_EQ(linee[0].penna.larghezza, 3);
  // The arm starts 0.25 m left of the centre, at 2.75 m or 2750 units.
  EXPECT_NEAR(linee[0].punti[0].first, 2750 / 15.0, 1e-9);
  EXPECT_EQ(t.p2.LeggiPixel(200, 400), 0);
  EXPECT_EQ(t.p2.DrawWidth, 1);
  EXPECT_EQ(t.p2.Testi(), std::vector<std::string>{"P"});
}

TEST_F(Primitive, RetinoSelezionatoERipristinato) {
  d.StileRetino = RetinoCroceDiagonale;
  ImpostaRetino(d, true, ColorePalette(9));
  DisegnaQuadrilatero(d, {{10, 10}, {50, 10}, {50, 50}, {10, 50}});
  // The hatch stays selected on the surface until it is switched off; without this call the second
  // polygon would be hatched too.
  ImpostaRetino(d, false, 0);
  DisegnaPoligono(d, {{10, 10}, {50, 10}, {50, 50}}, 3);
  const auto poligoni = t.p2.Primitive(Primitiva::Tipo::Poligono);
  ASSERT_EQ(poligoni.size(), 2u);
  EXPECT_EQ(poligoni[0].riempimento.tipo, Riempimento::Tipo::Retino);
  EXPECT_EQ(poligoni[0].riempimento.retino, RetinoCroceDiagonale);
  EXPECT_EQ(poligoni[1].riempimento.tipo, Riempimento::Tipo::Nessuno);
}

TEST_F(Primitive, AsseDellaParete) {
  Punto a, b;
  // Wall 1: 4 × 0.3 along x; 0.5 in from each end.
  CalcolaAsseParete(s, 1, 0.5f, 4, 0.3f, 2, 1, 0, a, b);
  EXPECT_NEAR(a.X, 0.5, 1e-6);
  EXPECT_NEAR(b.X, 3.5, 1e-6);
  // An "X" alignment keeps the local x axis even when Lx < Ly.
  CalcolaAsseParete(s, 1, 0, 0.3f, 4, 2, 1, 0, a, b);
  EXPECT_NEAR(b.X - a.X, 0.3, 1e-6);
  // With a "Y" alignment the axis follows the other side, so its length is now 4 instead of 0.3.
  s.modello.Pareti(1).Allineamento = "Y1";
  CalcolaAsseParete(s, 1, 0, 0.3f, 4, 2, 1, 0, a, b);
  EXPECT_NEAR(b.Y - a.Y, 4, 1e-6);

  float lx = 4, ly = 0.3f, xg = 2, yg = 1;
  bool disegnabile = false;
  // Cutting 1 m off one end takes the length from 4 to 3 and moves the centre by half the cut,
  // from 2 to 1.5, so the end at x = 0 stays put.
  AccorciaAsseParete(s, 2, 1, lx, ly, xg, yg, 0, disegnabile);
  EXPECT_TRUE(disegnabile);
  EXPECT_FLOAT_EQ(lx, 3);
  EXPECT_FLOAT_EQ(xg, 1.5f);
  // A cut as long as the wall leaves nothing to draw: the flag, still true from the previous call,
  // must be reset, and the length stays as passed.
  lx = 1;
  AccorciaAsseParete(s, 2, 1, lx, ly, xg, yg, 0, disegnabile);
  EXPECT_FALSE(disegnabile);
  EXPECT_FLOAT_EQ(lx, 1);
}

}  // namespace
}  // namespace rasolt::test
