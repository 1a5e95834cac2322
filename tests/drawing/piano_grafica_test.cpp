#include "drawing/piano_grafica.h"

#include <gtest/gtest.h>

#include "drawing/disegno_prova.h"
#include "drawing/tipi_disegno.h"
#include "model/finestre.h"

namespace rasolt::test {
namespace {

TEST(PianoGrafica, TheTwoTypeMappings) {
  const std::pair<int16_t, int16_t> fondazioni[] = {{5, 3},   {39, 42}, {40, 87}, {43, 44}, {72, 3},
                                                    {80, 11}, {53, 53}, {41, 42}, {17, 11}, {86, 86}};
  for (const auto& [tipo, atteso] : fondazioni) EXPECT_EQ(TipoAlleFondazioni(tipo), atteso) << tipo;
  AmbienteDisegno t;
  const std::pair<int16_t, int16_t> piano[] = {{42, 41}, {87, 40}, {3, 1}, {44, 43}, {17, 17}};
  for (const auto& [tipo, atteso] : piano) EXPECT_EQ(TipoAlPiano(t.s(), t.d, 1, tipo), atteso) << tipo;
}

class SpostaPiano : public ProvaDisegno {
 protected:
  void SetUp() override {
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
    t.VerificheSolo({17});
    d.FinestraGraficaAttiva = kFinestra2D;
  }
};

TEST_F(SpostaPiano, FloorButtonsOfTheDrawingWindows) {
  const int16_t n = s.modello.Edificio.NumPiani;
  ASSERT_EQ(n, 2);
  // "Piano Inferiore" on floor 1 stays there.
  s.PianoGrafica2D = 1;
  s.Disegno.TipoDisegno2D = 41;
  EXPECT_FALSE(SpostaPianoGrafica(s, d, kFinestra2D, PulsantePiano::Inferiore));
  EXPECT_EQ(s.PianoGrafica2D, 1);
  // "Ultimo Piano" on the last floor maps the type back and stores it, with nothing to redraw.
  s.PianoGrafica2D = n;
  s.Disegno.TipoDisegno2D = 42;
  EXPECT_FALSE(SpostaPianoGrafica(s, d, kFinestra2D, PulsantePiano::Ultimo));
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 41);
  // To the foundation level and back.
  s.Disegno.TipoDisegno2D = 40;
  EXPECT_TRUE(SpostaPianoGrafica(s, d, kFinestra2D, PulsantePiano::Fondazioni));
  EXPECT_EQ(s.PianoGrafica2D, 0);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 87);
  // Floor 0 showing type 11, one floor up: the floor's default check drawing.
  s.Disegno.TipoDisegno2D = 11;
  EXPECT_TRUE(SpostaPianoGrafica(s, d, kFinestra2D, PulsantePiano::Superiore));
  EXPECT_EQ(s.PianoGrafica2D, 1);
  int16_t atteso = 11;
  ImpostaTipoDisegnoPiano(s, d, 1, atteso);
  EXPECT_NE(atteso, 11);
  EXPECT_EQ(TipoAlPiano(s, d, 1, 11), atteso);
  // (then validated: a check drawing this floor cannot show becomes the walls' materials)
  EXPECT_NE(s.Disegno.TipoDisegno2D, 11);
  // A refit is asked only with the drawing option 30.
  d.RiadattaVista = false;
  EXPECT_TRUE(SpostaPianoGrafica(s, d, kFinestra2D, PulsantePiano::Superiore));
  EXPECT_FALSE(d.RiadattaVista);
  s.Disegno.OpzioniDisegno(30) = true;
  SpostaPianoGrafica(s, d, kFinestra2D, PulsantePiano::Primo);
  EXPECT_TRUE(d.RiadattaVista);
  EXPECT_EQ(s.PianoGrafica2D, 1);
}

TEST_F(SpostaPiano, TheDrawingWindowsFollowTheDataWindow) {
  s.PianoPareti = 2;
  s.PianoGrafica2D = 0;
  s.PianoGrafica3D = 2;
  s.Disegno.TipoDisegno2D = 87;
  RidisegniFinestre r = SeguiFinestraDati(s, d, FinPareti);
  EXPECT_TRUE(r.Grafica2D);
  EXPECT_FALSE(r.Grafica3D);
  EXPECT_EQ(s.PianoGrafica2D, 2);
  EXPECT_EQ(s.Disegno.TipoDisegno2D, 40);
  s.Disegno.TipoDisegno3D = 41;
  r = SeguiFinestraDati(s, d, FinFondazioni);
  EXPECT_TRUE(r.Grafica2D && r.Grafica3D);
  EXPECT_EQ(s.PianoGrafica3D, 0);
  EXPECT_EQ(s.Disegno.TipoDisegno3D, 42);
  s.PianoSolai = 1;
  r = SeguiFinestraDati(s, d, FinSolai);
  EXPECT_TRUE(r.Grafica2D);
  EXPECT_FALSE(r.Grafica3D);
  EXPECT_EQ(s.PianoGrafica3D, 0);
  r = SeguiFinestraDati(s, d, FinProgetto);
  EXPECT_FALSE(r.Grafica2D || r.Grafica3D);
}

}  // namespace
}  // namespace rasolt::test
