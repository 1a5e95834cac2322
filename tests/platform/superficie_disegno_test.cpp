/*
 * Draws on a SuperficieRegistrata, which keeps each drawing call as a primitive in pixels, and
 * compares those primitives with the coordinates, pens and fills asked for. Drawing calls take
 * user units, while LeggiPixel, PoligonoPixel and the recorded points use pixels. The tests share
 * one picture whose y axis points up, so heights in user units come out negative.
 */
#include "platform/superficie_disegno.h"

#include <gtest/gtest.h>

#include "platform/errori.h"
#include "platform/superficie_registrata.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::NumeroErroreDi;

// A 1000 × 600 picture at the window's scale, 1000 units a metre, origin bottom-left.
struct Immagine : SuperficieRegistrata {
  // At 15 units a pixel the picture is 15000 × 9000 units, so a top of 9000 puts y = 0 at the
  // bottom edge.
  Immagine() : SuperficieRegistrata(1000, 600) {
    ScalaFinestra();
    ScaleTop(9000);
  }
};

TEST(SuperficieDisegno, ScalaDellaFinestraEPixel) {
  Immagine p;
  EXPECT_FLOAT_EQ(p.Width(), 15000);
  EXPECT_FLOAT_EQ(p.ScaleHeight(), -9000);
  p.PSet(3000, 3000);
  // x is 3000 / 15 = 200 and y, measured from the top, is (9000 - 3000) / 15 = 400.
  EXPECT_EQ(p.LeggiPixel(200, 400), 0);
  EXPECT_EQ(p.Point(3000, 3000), 0);
  EXPECT_EQ(p.LeggiPixel(201, 400), p.BackColor);
  // Columns run from 0 to 999, so 1000 is the first one outside and reads as -1.
  EXPECT_EQ(p.LeggiPixel(1000, 0), -1);
  EXPECT_FLOAT_EQ(p.CurrentX, 3000);

  // Choosing a standard mode drops the upward axis: the top returns to 0 and the height becomes
  // positive.
  p.ScaleMode(ModoScala::Pixel);
  EXPECT_FLOAT_EQ(p.ScaleWidth(), 1000);
  EXPECT_FLOAT_EQ(p.ScaleTop(), 0);
  p.ScaleMode(ModoScala::Twip);
  EXPECT_FLOAT_EQ(p.ScaleHeight(), 9000);
  EXPECT_EQ(NumeroErroreDi([&] { p.ScaleWidth(0); }), ErrChiamataNonValida);
}

TEST(SuperficieDisegno, TestoConYVersoLAlto) {
  Immagine p;
  EXPECT_LT(p.TextHeight("Ab"), 0);
  EXPECT_GT(p.TextWidth("Ab"), 0);
  EXPECT_DOUBLE_EQ(p.TextWidth("àè"), p.TextWidth("ab"));  // characters, not bytes
  p.CurrentX = 500;
  p.CurrentY = 6000;
  p.Print("uno\r\ndue");
  const auto testi = p.Primitive(Primitiva::Tipo::Testo);
  ASSERT_EQ(testi.size(), 2u);
  EXPECT_NEAR(testi[1].punti[0].second - testi[0].punti[0].second, SuperficieRegistrata::MisuraFissa("x", p.Font).altezza,
              1e-9);
  EXPECT_FLOAT_EQ(p.CurrentX, p.ScaleLeft());
  // TextHeight is negative here, so adding two line heights moves the current point down the page.
  EXPECT_NEAR(p.CurrentY, 6000 + 2 * p.TextHeight("x"), 1e-3);
  EXPECT_EQ(testi[0].sfondo, -1);  // FontTransparent
}

TEST(SuperficieDisegno, ModoNulloSpostaSoloIlPuntoCorrente) {
  Immagine p;
  p.DrawMode = DisegnoNullo;
  p.PSet(100, 200);
  p.Line(0, 0, 300, 400);
  EXPECT_TRUE(p.Primitive().empty());
  EXPECT_FLOAT_EQ(p.CurrentX, 300);
  EXPECT_FLOAT_EQ(p.CurrentY, 400);
}

TEST(SuperficieDisegno, RiquadriCerchiERiempimenti) {
  Immagine p;
  p.FillStyle = RiempimentoCroce;
  p.FillColor = ColorePalette(9);
  p.DrawWidth = 2;
  p.DrawStyle = LineaTratteggiata;
  p.Box(0, 0, 1500, 1500, ColorePalette(12));
  // The last argument asks for a solid box: it is filled with the line's colour, and the cross
  // hatch and FillColor are left out.
  p.Box(0, 0, 1500, 1500, ColorePalette(12), true);
  p.Circle(1500, 4500, 1500);
  const auto r = p.Primitive(Primitiva::Tipo::Rettangolo);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].riempimento.tipo, Riempimento::Tipo::Retino);
  EXPECT_EQ(r[0].riempimento.retino, RetinoCroce);
  EXPECT_EQ(r[0].penna, (Penna{ColorePalette(12), 2, LineaTratteggiata, DisegnoCopia}));
  EXPECT_EQ(r[1].riempimento, (Riempimento{Riempimento::Tipo::Pieno, ColorePalette(12), RetinoOrizzontale}));
  const Primitiva c = p.Primitive(Primitiva::Tipo::Ellisse).front();
  // Centre in pixels: 1500 / 15 = 100 and (9000 - 4500) / 15 = 300. The radius, 1500 / 15, is 100
  // too.
  EXPECT_DOUBLE_EQ(c.punti[0].first, 100);
  EXPECT_DOUBLE_EQ(c.punti[0].second, 300);
  EXPECT_DOUBLE_EQ(c.punti[1].first, 100);
}

TEST(SuperficieDisegno, PoligoniInPixel) {
  Immagine p;
  p.PoligonoPixel({{1, 1}});
  EXPECT_TRUE(p.Primitive().empty());
  p.PoligonoPixel({{1, 1}, {5, 5}});  // two points draw a line
  EXPECT_EQ(p.Primitive().back().tipo, Primitiva::Tipo::Linea);
  ASSERT_TRUE(p.SelezionaRetino(RetinoCroce, ColorePalette(4)));
  // A second hatch is refused while one is selected, and the first stays in force for the next
  // polygon until RipristinaPennello releases it.
  EXPECT_FALSE(p.SelezionaRetino(RetinoVerticale, 0));
  p.PoligonoPixel({{1, 1}, {5, 5}, {1, 5}});
  EXPECT_EQ(p.Primitive().back().riempimento.retino, RetinoCroce);
  p.RipristinaPennello();
  p.PoligonoPixel({{1, 1}, {5, 5}, {1, 5}});
  EXPECT_EQ(p.Primitive().back().riempimento.tipo, Riempimento::Tipo::Nessuno);
}

}  // namespace
}  // namespace rasolt
