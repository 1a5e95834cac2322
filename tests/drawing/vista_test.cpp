/*
 * Checks how a view is fitted to its window, zoomed and remembered, and how the active tool and
 * the nearest point are found. Margins come first, then the extent of the drawing, then the scale;
 * AggiornaVista runs the whole chain, while some tests call the first two steps alone. Each view
 * shown goes into a history per window, with an index for the current view and one for the last,
 * which zooming and recalling move. These indices, the scale and the drawing area are shared
 * through d.
 */
#include "drawing/vista.h"

#include <gtest/gtest.h>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/tipi_disegno.h"

namespace rasolt::test {
namespace {

class Vista : public ProvaDisegno {
 protected:

  // The 2D window drawn on type `tipo`, refitted.
  void Disegna(int16_t tipo) {
    s.Disegno.TipoDisegno2D = tipo;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    AggiornaVista(s, d);
  }
};

TEST_F(Vista, AdattaLaPiantaAlRiquadro) {
  Disegna(40);
  const RiquadroDisegno& r = d.AreaDisegno;
  // Margins are 2.5% of the picture on each side: 375 of 15000 twips across, 225 of 9000 down,
  // which leaves 14250 x 8550.
  EXPECT_FLOAT_EQ(r.MargineX, 375);
  EXPECT_FLOAT_EQ(r.MargineY, 225);
  EXPECT_FLOAT_EQ(r.LarghezzaUtile, 14250);
  EXPECT_FLOAT_EQ(r.AltezzaUtile, 8550);
  EXPECT_FLOAT_EQ(r.MinX, 0);
  EXPECT_FLOAT_EQ(r.MaxX, 6.15f);
  EXPECT_FLOAT_EQ(r.MinY, 0.85f);
  EXPECT_FLOAT_EQ(r.MaxY, 1.15f);
  // The width governs: 14250 / 6.15 = 2317.07 twips per metre.
  EXPECT_NEAR(d.ScalaCorrente, 2317.07, 0.01);
  EXPECT_FLOAT_EQ(d.DimensioneRiferimento, 6.15f);
  EXPECT_FLOAT_EQ(t.p2.ScaleLeft(), -375);
  // The fitted 6817.07, back in whole units after the plan.
  EXPECT_FLOAT_EQ(t.p2.ScaleTop(), 6817);
  // (2 x 2317.07 + 375) / 15 = 333.9 pixels from the left; the plan's middle, y = 1, falls at half
  // the height, 300.
  EXPECT_NEAR(t.p2.PixelX(2 * d.ScalaCorrente), 333.9, 0.05);
  EXPECT_NEAR(t.p2.PixelY(1 * d.ScalaCorrente), 300, 0.01);
  // The first drawing starts the history.
  EXPECT_EQ(d.Finestra2D.IndiceZoom, 1);
}

TEST_F(Vista, MarginiPiuLarghiPerLeCurve) {
  s.Disegno.TipoDisegno2D = 28;
  CalcolaMargini(s, d);
  // For this type the margins rise to 10% of the same picture.
  EXPECT_FLOAT_EQ(d.AreaDisegno.MargineX, 1500);
  EXPECT_FLOAT_EQ(d.AreaDisegno.MargineY, 900);
}

TEST_F(Vista, ElementiSuUnaVerticaleAllarganoX) {
  // Only the column of floor 1 on a variable scale: width 0.3; move it to one vertical line.
  Modello& m = s.modello;
  m.Pareti(1).NumVertici = 2;
  m.Pareti(1).Vertici(1) = {2, 0};
  m.Pareti(1).Vertici(2) = {2, 3};
  m.Pareti(2).NumVertici = 1;
  m.Pareti(2).Vertici(1) = {2, 1};
  CalcolaMargini(s, d);
  CalcolaEstensioneDisegno(s, d);
  // Points on one vertical line have no width, which would leave nothing to divide by in the fit;
  // the extent is opened to 0.02 instead.
  EXPECT_NEAR(d.AreaDisegno.MaxX - d.AreaDisegno.MinX, 0.02, 1e-6);
  EXPECT_FLOAT_EQ(d.DimensioneRiferimento, 3);  // the height limits the scale
}

TEST_F(Vista, ScalaVariabileSulPianoZeroMisuraLeFondazioni) {
  AggiungiFondazione(s.modello, {"X1", 10, 10, 2, 1});
  s.Disegno.OpzioniDisegno(30) = true;
  s.PianoGrafica2D = 0;
  CalcolaMargini(s, d);
  CalcolaEstensioneDisegno(s, d);
  // The foundation is centred on (10, 10) and measures 2 x 1, so it runs from 10 - 1 = 9 in X and
  // up to 10 + 0.5 = 10.5 in Y. The walls of the building do not enter.
  EXPECT_FLOAT_EQ(d.AreaDisegno.MinX, 9);
  EXPECT_FLOAT_EQ(d.AreaDisegno.MaxY, 10.5f);
  EXPECT_FLOAT_EQ(d.MinimiPiani(0).X, 9);
}

TEST_F(Vista, StoriaDelleViste) {
  Disegna(40);
  // With the first drawing this makes 1001 views; the history stops at 1000.
  for (int i = 0; i < 1000; ++i) MemorizzaZoom(d, kFinestra2D);
  EXPECT_EQ(d.Finestra2D.IndiceZoom, 1000);
  EXPECT_EQ(d.Finestra2D.UltimoZoom, 1000);

  // Back at the first view: -180 (2D), -182 (3D), also on an empty history.
  d.Finestra2D.IndiceZoom = 1;
  RichiamaZoom(s, d, true);
  EXPECT_EQ(s.UltimoCodiceMostrato, -180);
  d.FinestraGraficaAttiva = kFinestra3D;
  RichiamaZoom(s, d, true);
  EXPECT_EQ(s.UltimoCodiceMostrato, -182);
  // Going forward has its own codes: -183 here in 3D, -181 in 2D.
  RichiamaZoom(s, d, false);
  EXPECT_EQ(s.UltimoCodiceMostrato, -183);
}

TEST_F(Vista, IndietroDueVolteZoomAvanti) {
  Disegna(40);
  IngrandisciRiduci(s, d, true);
  IngrandisciRiduci(s, d, true);
  ASSERT_EQ(d.Finestra2D.IndiceZoom, 3);
  RichiamaZoom(s, d, true);
  RichiamaZoom(s, d, true);
  EXPECT_EQ(d.Finestra2D.IndiceZoom, 1);
  EXPECT_NEAR(d.ScalaCorrente, d.ScalaOttimale, 0.01);
  // Standing at view 1 of 3, a new zoom becomes view 2 and also the last one, so there is nothing
  // left to go forward to.
  IngrandisciRiduci(s, d, false);  // discards the two views ahead
  EXPECT_EQ(d.Finestra2D.IndiceZoom, 2);
  EXPECT_EQ(d.Finestra2D.UltimoZoom, 2);
  s.UltimoCodiceMostrato = 0;
  RichiamaZoom(s, d, false);
  EXPECT_EQ(s.UltimoCodiceMostrato, -181);
}

TEST_F(Vista, IngrandireERidurreRiportaScalaECentro) {
  Disegna(40);
  const float scala = d.ScalaCorrente;
  // Centre of the window in model units: dividing by the scale makes it comparable between zooms.
  const double xc = t.p2.ScaleLeft() / scala + t.p2.ScaleWidth() / scala / 2;
  const double yc = t.p2.ScaleTop() / scala + t.p2.ScaleHeight() / scala / 2;
  IngrandisciRiduci(s, d, true);
  EXPECT_NEAR(d.ScalaCorrente, scala * 1.1, 0.01);
  EXPECT_NEAR(d.Finestra2D.FattoreZoom, 1.1, 1e-5);
  EXPECT_FALSE(d.Finestra2D.Ottimizzato);
  IngrandisciRiduci(s, d, false);
  // Reducing divides by the same 1.1, so one step in and one out return to the start.
  EXPECT_NEAR(d.ScalaCorrente, scala, 0.01);
  const float nuova = d.ScalaCorrente;
  EXPECT_NEAR(t.p2.ScaleLeft() / nuova + t.p2.ScaleWidth() / nuova / 2, xc, 1e-3);
  EXPECT_NEAR(t.p2.ScaleTop() / nuova + t.p2.ScaleHeight() / nuova / 2, yc, 1e-3);

  OttimizzaVista(s, d);
  EXPECT_TRUE(d.Finestra2D.Ottimizzato);
  EXPECT_FLOAT_EQ(d.ScalaCorrente, d.ScalaOttimale);
  EXPECT_FLOAT_EQ(t.p2.ScaleLeft(), -375);
}

TEST_F(Vista, UnaVistaInvariataNonAllungaLaStoria) {
  Disegna(40);
  // Drawing again with the same scale and position records no new view.
  DisegnaVistaCorrente(s, d);
  DisegnaVistaCorrente(s, d);
  EXPECT_EQ(d.Finestra2D.IndiceZoom, 1);
}

TEST_F(Vista, StrumentoSalvatoERipristinato) {
  AzzeraStrumenti2D(d);
  d.PanSpostamento2D = true;
  SalvaStrumentoAttivo(d, "2D");
  AzzeraStrumenti2D(d);
  d.DistanzaFraVertici = true;  // the vertex distance is not among the tools remembered
  SalvaStrumentoAttivo(d, "2D");
  // The second save found no tool it remembers and left the earlier 2, which is why the pan comes
  // back below.
  EXPECT_EQ(d.StrumentoSalvato2D, 2);
  AzzeraStrumenti2D(d);
  RipristinaStrumentoAttivo(d, "2D");
  EXPECT_TRUE(d.PanSpostamento2D);
  d.PanOrtogonale3D = true;
  d.ZoomFinestra3D = false;
  SalvaStrumentoAttivo(d, "3D");
  EXPECT_EQ(d.StrumentoSalvato3D, 3);
}

TEST_F(Vista, PuntoViciniPerBaricentroEVertice) {
  Punto p;
  int16_t e = 0;
  // Mode 1 measures from centroids, mode 2 from vertices; there is no distance limit.
  ASSERT_TRUE(CercaPuntoVicino(s, 1, {100, 100}, 1, p, e));  // far outside: still the nearest
  EXPECT_EQ(e, 2);
  EXPECT_EQ(p, (Punto{6, 1}));
  ASSERT_TRUE(CercaPuntoVicino(s, 1, {0.1f, 0.9f}, 2, p, e));
  EXPECT_EQ(e, 1);
  EXPECT_EQ(p, (Punto{0, 0.85f}));
  // Floor 0 searches the foundations, and with none the search fails.
  EXPECT_FALSE(CercaPuntoVicino(s, 0, {0, 0}, 1, p, e));  // no foundation
}

}  // namespace
}  // namespace rasolt::test
