/*
 * Checks a drawing surface backed by a QImage, from user coordinates and pens to text, hatches,
 * resizing and saving as PNG. Most tests draw and then read single pixels back, because the
 * contract is about exact colours: no smoothing, and untouched pixels in the background colour.
 * Drawing state such as colours, pen and scale stays on the surface between calls, so the order of
 * the settings matters. The last test draws the same cells by two routes and requires equal
 * pictures.
 */
#include "platform/immagine/superficie_immagine.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

#include "supporto/supporto.h"

namespace rasolt {
namespace {

class SuperficieImmagineTest : public ::testing::Test {
 protected:
  // Text drawing in Qt needs a running graphical application. A fatal failure here keeps the test
  // body from running without one.
  void SetUp() override { ASSERT_TRUE(AssicuraApplicazioneGrafica()); }
};

TEST_F(SuperficieImmagineTest, PuntoSulPixelDellaScala) {
  SuperficieImmagine p(1000, 600);
  p.ScalaFinestra();
  p.ScaleTop(9000);
  p.PSet(3000, 3000, ColorePalette(12));
  // One pixel is 15 units, so x 3000 falls on column 200. The top edge is 9000 and y grows
  // upwards, which puts y 3000 at (9000 - 3000) / 15 = 400 rows down.
  EXPECT_EQ(p.LeggiPixel(200, 400), ColorePalette(12));
  EXPECT_EQ(p.LeggiPixel(199, 400), ColoreRGB(255, 255, 255));
  EXPECT_EQ(p.Immagine().format(), QImage::Format_RGB32);
  // 96 dots per inch are 96 / 0.0254 = 3779.5 dots per metre, stored rounded.
  EXPECT_EQ(p.Immagine().dotsPerMeterX(), 3780);
}

TEST_F(SuperficieImmagineTest, LineeSenzaSfumatureEPenneLargheTratteggiate) {
  SuperficieImmagine p(200, 40);
  p.ScaleMode(ModoScala::Pixel);
  p.Line(10, 10, 190, 10, 0);
  int neri = 0, grigi = 0;
  for (int x = 0; x < 200; ++x) {
    const int32_t c = p.LeggiPixel(x, 10);
    neri += c == 0;
    grigi += c != 0 && c != ColoreRGB(255, 255, 255);
  }
  // Both ends belong to the line: from 10 to 190 there are 181 pixels. No grey among them means no
  // smoothing at the edges.
  EXPECT_EQ(neri, 181);
  EXPECT_EQ(grigi, 0);
  p.DrawWidth = 3;
  p.DrawStyle = LineaTratteggiata;
  p.Line(10, 30, 190, 30, 0);
  int vuoti = 0;
  // Stays at least 10 pixels inside both ends, so a pixel that is not black here is a gap between
  // dashes and not the space beyond the line.
  for (int x = 20; x < 180; ++x) vuoti += p.LeggiPixel(x, 30) != 0;
  EXPECT_GT(vuoti, 20);  // the dashes survive the width
}

TEST_F(SuperficieImmagineTest, TestoNeiCaratteriDelProgramma) {
  SuperficieImmagine p(300, 60);
  p.ScaleMode(ModoScala::Pixel);
  // Letters become their Greek counterparts, capitals included, while the blank and the comma pass
  // through.
  EXPECT_EQ(TestoSimboli("x h, X"), "ξ η, Ξ");
  const double piccolo = p.TextWidth("Pareti");
  p.Font = {"Verdana", 10, false, false};
  EXPECT_GT(p.TextWidth("Pareti"), piccolo);
  p.Font = {"Symbol", 8, false, false};
  EXPECT_GT(p.TextHeight("x"), 0);
  p.CurrentX = 5;
  p.CurrentY = 5;
  p.Print("xh");
  int scritti = 0;
  // Counts pure black only and asks for a modest number, so the check does not depend on the exact
  // shape of the glyphs.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) scritti += p.LeggiPixel(x, y) == 0;
  EXPECT_GT(scritti, 10);
}

TEST_F(SuperficieImmagineTest, PoligoniRetiniEPng) {
  test::CartellaTemporanea cartella;
  SuperficieImmagine p(100, 100);
  p.ScaleMode(ModoScala::Pixel);
  p.FillStyle = RiempimentoPieno;
  p.FillColor = ColorePalette(10);
  // A five-pointed star: the even-odd rule leaves its centre empty and fills its points.
  p.PoligonoPixel({{50, 5}, {79, 95}, {2, 39}, {98, 39}, {21, 95}});
  EXPECT_EQ(p.LeggiPixel(50, 20), ColorePalette(10));
  EXPECT_EQ(p.LeggiPixel(50, 55), ColoreRGB(255, 255, 255));
  p.SelezionaRetino(RetinoOrizzontale, ColorePalette(12));
  p.PoligonoPixel({{0, 0}, {0, 8}, {8, 8}, {8, 0}});
  int rossi = 0;
  // Rows 0 and 8 carry the outline and are left out. Of the seven rows between, a horizontal hatch
  // colours some but not all.
  for (int y = 1; y < 8; ++y) rossi += p.LeggiPixel(4, y) == ColorePalette(12);
  EXPECT_GT(rossi, 0);
  EXPECT_LT(rossi, 7);
  // Far off the picture: nothing breaks.
  p.PoligonoPixel({{-2000000000, 5}, {2000000000, 5}, {5, 2000000000}});
  p.Line(-1e12, -1e12, 1e12, 1e12);
  p.Circle(50, 50, 1e15);
  ASSERT_TRUE(p.SalvaPng(cartella / "prova.png"));
  QImage letta(QString::fromStdString(cartella / "prova.png"));
  EXPECT_EQ(letta.size(), QSize(100, 100));
  EXPECT_FALSE(p.SalvaPng(cartella / "manca/prova.png"));
}

TEST_F(SuperficieImmagineTest, IlRidimensionamentoRidimensionaLImmagine) {
  SuperficieImmagine p(100, 80);
  p.ScalaFinestra();
  p.ScaleMode(ModoScala::Pixel);
  p.PSet(10, 10, ColorePalette(12));
  // Set after the drawing, so the old pixels keep their colours and only the area added by
  // Ridimensiona takes this one.
  p.BackColor = ColorePalette(14);
  p.Ridimensiona(300, 200);
  EXPECT_EQ(p.Immagine().size(), QSize(300, 200));
  EXPECT_EQ(p.Immagine().dotsPerMeterX(), 3780);
  // What was drawn stays; the new part is in the background colour and can be drawn on.
  EXPECT_EQ(p.LeggiPixel(10, 10), ColorePalette(12));
  EXPECT_EQ(p.LeggiPixel(250, 150), ColorePalette(14));
  p.PSet(250, 150, ColorePalette(9));
  EXPECT_EQ(p.LeggiPixel(250, 150), ColorePalette(9));
  // The scale must follow the new size; otherwise pixel coordinates would still be measured on the
  // old width of 100.
  EXPECT_EQ(p.ScaleWidth(), 300);
  p.Ridimensiona(50, 40);
  EXPECT_EQ(p.Immagine().size(), QSize(50, 40));
  EXPECT_EQ(p.LeggiPixel(10, 10), ColorePalette(12));
  // Column 60 is outside the picture, now 50 wide, and reading there gives -1 instead of a colour.
  EXPECT_EQ(p.LeggiPixel(60, 10), -1);
}

// A run of cells drawn in one go gives the picture of the same cells drawn one PoligonoPixel at
// a time, whatever the pen, the fill and the raster operation: upright rectangles of every size
// (none, one pixel, flat, turned round, against and across the picture's edges) and turned quadrilaterals that overlap.
TEST_F(SuperficieImmagineTest, CelleComePoligoniUnoAllaVolta) {
  std::vector<CellaPixel> celle;
  uint32_t seme = 12345;
  // A linear congruential generator with a fixed seed, so every run draws the same cells. The
  // lowest bits of such a generator repeat quickly, hence the shift. The result goes from -n/4 up
  // to n - n/4 - 1: for 160 that is -40 to 119, which crosses the left edge, and for 12 it is -3
  // to 8, which gives sides of zero and rectangles turned round.
  const auto caso = [&seme](int n) {
    seme = seme * 1103515245u + 12345u;
    return static_cast<int32_t>((seme >> 8) % static_cast<uint32_t>(n)) - n / 4;
  };
  for (int i = 0; i < 400; ++i) {
    const int32_t x = caso(160), y = caso(120), lx = caso(12), ly = caso(12);
    // caso(4) gives -1 to 2, so the red part is 0, 60, 120 or 180 and stays in range.
    const int32_t colore = ColoreRGB(caso(4) * 60 + 60, i % 7 * 30, 90);
    // One cell in three is a turned square with sides (ly, -lx) and (lx, ly): for lx 3 and ly 4
    // these are (4, -3) and (3, 4), both 5 long and at right angles. The other two kinds are
    // upright rectangles with their corners listed in opposite directions.
    if (i % 3 == 0)
      celle.push_back({{{{x, y}, {x + ly, y - lx}, {x + lx + ly, y + ly - lx}, {x + lx, y + ly}}}, colore});
    else if (i % 3 == 1)
      celle.push_back({{{{x, y}, {x, y + ly}, {x + lx, y + ly}, {x + lx, y}}}, colore});
    else
      celle.push_back({{{{x, y}, {x + lx, y}, {x + lx, y + ly}, {x, y + ly}}}, colore});
  }
  // Against the picture's edges, inside and across them.
  for (const auto& [x0, y0, x1, y1] : {std::array{0, 0, 5, 4}, {114, 84, 119, 89}, {-3, 10, 4, 14}, {116, 86, 122, 93}})
    celle.push_back({{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}}, ColorePalette(12)});
  struct Modo {
    int16_t stile, larghezza, riempimento, modo;
    bool retino;
  };
  // With DisegnoXor a pixel covered twice returns to its earlier colour, so painting an overlap or
  // a shared edge once too often shows up at once.
  for (const Modo& m : {Modo{LineaPiena, 1, RiempimentoPieno, DisegnoCopia, false},
                        Modo{LineaPiena, 1, RiempimentoPieno, DisegnoXor, false},
                        Modo{LineaTratteggiata, 2, RiempimentoPieno, DisegnoCopia, false},
                        Modo{LineaInvisibile, 1, RiempimentoPieno, DisegnoCopia, false},
                        Modo{LineaPiena, 1, RiempimentoTrasparente, DisegnoCopia, false},
                        Modo{LineaPiena, 1, RiempimentoPieno, DisegnoCopia, true}}) {
    SCOPED_TRACE(testing::Message() << m.stile << " " << m.larghezza << " " << m.riempimento << " " << m.modo << " "
                                    << m.retino);
    SuperficieImmagine insieme(120, 90), una(120, 90);
    for (SuperficieImmagine* p : {&insieme, &una}) {
      p->DrawStyle = m.stile;
      p->DrawWidth = m.larghezza;
      p->FillStyle = m.riempimento;
      p->DrawMode = m.modo;
      p->ForeColor = p->FillColor = ColorePalette(4);
      if (m.retino) p->SelezionaRetino(RetinoCroce, ColorePalette(2));
    }
    insieme.CellePixel(celle);
    for (const CellaPixel& c : celle) {
      // A cell brings one colour for both outline and fill, so the route of single polygons must
      // set both before each call.
      una.ForeColor = una.FillColor = c.colore;
      una.PoligonoPixel(std::vector<PuntoPixel>(c.punti.begin(), c.punti.end()));
    }
    // QImage compares pixel by pixel, so one differing pixel in any cell fails the whole set.
    EXPECT_TRUE(insieme.Immagine() == una.Immagine());
    // The cells' colours are used for the run only; the surface's own colour must be what it was
    // before the call.
    EXPECT_EQ(insieme.ForeColor, ColorePalette(4));
  }
}

}  // namespace
}  // namespace rasolt
