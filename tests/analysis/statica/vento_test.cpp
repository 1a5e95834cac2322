#include "analysis/statica/vento.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calcolo_prova.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// Two floors of 300 cm with 20 cm slabs over a floor 0 of 100 cm, 10 m wide both ways, wind
// pressure 50 and suction 25 kg/m², the ground at the building's zero; units of a run.
class Vento : public ::testing::Test {
 protected:
  Vento() : e(2) {
    Modello& m = e.m();
    m.Piani(0).Altezza = 100;
    for (int k = 1; k <= 2; ++k) {
      Piano& p = m.Piani(k);
      p.Altezza = 300;
      p.DimensioneX = p.DimensioneY = 1000;
      p.VentoX = true;
      p.VentoY = false;
    }
    e.s().ParametriCalcolo(2) = 50;
    e.s().ParametriCalcolo(3) = 25;
  }
  Calcolo& Azione() {
    Calcolo& c = e.calcolo ? *e.calcolo : e.Avvia();
    CalcolaQuotePiani(e.s());
    CalcolaAzioneVento(c);
    return c;
  }
  const CalcoloPiano& P(int k) { return e.calcolo->PianiCalcolo(k); }
  EdificioCalcolo e;
};

TEST_F(Vento, ForzeTagliEMomentiDeiPiani) {
  Azione();
  EXPECT_EQ(e.m().Piani(1).Quota, 420);
  EXPECT_EQ(e.m().Piani(2).Quota, 740);
  EXPECT_FLOAT_EQ(P(1).TaglioVentoX - P(2).TaglioVentoX, 2400);
  EXPECT_FLOAT_EQ(P(1).TaglioVentoX, 3600);
  EXPECT_FLOAT_EQ(P(2).TaglioVentoX, 1200);
  EXPECT_FLOAT_EQ(P(2).MomentoVentoBaseX, 3.84e5f);
  EXPECT_FLOAT_EQ(P(1).MomentoVentoBaseX, 1.896e6f);
  EXPECT_FLOAT_EQ(P(1).MomentoVentoSommitaX, 3.84e5f);
  EXPECT_EQ(P(2).MomentoVentoSommitaX, 0);
  EXPECT_EQ(P(1).TaglioVentoY, 0);  // no wind in Y anywhere
  EXPECT_EQ(P(1).MomentoVentoBaseY, 0);
}

TEST_F(Vento, EsposizioneSecondoTerrenoEVentoDeiPiani) {
  const struct {
    const char* caso;
    float terreno;
    bool vento1, vento2;
    float forza1, forza2;
  } casi[] = {
      // The floor level 80 cm below the ground: only the 80 cm of its upper half storey that stand out.
      {"interrato", 500, true, true, 600, 1200},
      // No wind of its own: it still takes the half storey above, whose floor has wind.
      {"senza vento", 0, false, true, 1200, 1200},
      // The floor above has no wind: only its own half storey.
      {"sopra senza vento", 0, true, false, 1200, 0},
      // Below the ground with no wind above: nothing.
      {"interrato senza vento sopra", 500, true, false, 0, 0},
  };
  for (const auto& k : casi) {
    e.s().ParametriCalcolo(26) = k.terreno;
    e.m().Piani(1).VentoX = k.vento1;
    e.m().Piani(2).VentoX = k.vento2;
    Azione();
    EXPECT_FLOAT_EQ(P(1).TaglioVentoX - P(2).TaglioVentoX, k.forza1) << k.caso;
    EXPECT_FLOAT_EQ(P(2).TaglioVentoX, k.forza2) << k.caso;
  }
}

TEST_F(Vento, QuoteRelativeAllaQuotaDiRiferimento) {
  e.Avvia();
  e.s().ParametriCalcolo(11) = 500;
  CalcolaQuotePiani(e.s());
  EXPECT_EQ(e.s().ParametriCalcolo(11), 500);
  EXPECT_EQ(e.m().Piani(0).QuotaRelativa, 0);
  EXPECT_EQ(e.m().Piani(1).QuotaRelativa, 0);
  EXPECT_EQ(e.m().Piani(2).QuotaRelativa, 240);
  // Above the top floor the reference becomes the building's zero.
  e.s().ParametriCalcolo(11) = 800;
  CalcolaQuotePiani(e.s());
  EXPECT_EQ(e.s().ParametriCalcolo(11), 0);
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(e.m().Piani(k).QuotaRelativa, e.m().Piani(k).Quota);
}

TEST_F(Vento, AngoloTraParetiEDirezione) {
  const int x = e.Elemento(1, {"1X", 0, 0, 200, 30, 30});
  const int y = e.Elemento(1, {"1Y", 500, 0, 30, 200, 0});
  const int z = e.Elemento(1, {"2X", 900, 0, 200, 30, -150});
  const Calcolo& c = e.Avvia();
  EXPECT_EQ(CalcolaAngoloDirezione(c, x, 0), 30);
  EXPECT_EQ(CalcolaAngoloDirezione(c, x, 90), 60);
  EXPECT_EQ(CalcolaAngoloDirezione(c, x, 180), 30);
  EXPECT_EQ(CalcolaAngoloDirezione(c, y, 0), 90);
  EXPECT_EQ(CalcolaAngoloDirezione(c, z, 0), 30);  // -150° is the line of 30°
}

TEST_F(Vento, RotazioneDelPiano) {
  const int x = e.Elemento(1, {"1X", 100, 0, 200, 30, 10});
  const int altro = e.Elemento(2, {"1X", 100, 0, 200, 30, 10});
  Calcolo& c = e.Avvia();
  const Parete prima = e.m().Pareti(x);
  c.AngoloAnalisi = 90;
  RuotaPiano(c, 1);
  const Parete& p = e.m().Pareti(x);
  EXPECT_EQ(p.Angolo, -80);
  EXPECT_NEAR(p.Xg, 0, 1e-4);
  EXPECT_NEAR(p.Yg, -100, 1e-4);
  EXPECT_NEAR(p.Vertici(1).X, prima.Vertici(1).Y, 1e-3);
  EXPECT_NEAR(p.Vertici(1).Y, -prima.Vertici(1).X, 1e-3);
  EXPECT_EQ(e.m().Pareti(altro).Angolo, 10) << "only the floor asked";
}

// A pier of floor 1 as a run sees it (cm, kg/cm²) with the restraint factor x.
int Maschio(EdificioCalcolo& e, const DatiElemento& d, float x) {
  const int w = e.Elemento(1, d);
  Parete& p = e.m().Pareti(w);
  p.HCalcolo = 300;
  p.ModuloElastico = 15000;
  p.ModuloTaglio = 2500;
  p.VincoloFlessionale = x;
  return w;
}

// The wind of floor 1 (shear 3600 kg, the moments of the two-floor case) distributed at `angolo`.
Calcolo& Distribuisci(EdificioCalcolo& e, int16_t angolo = 0) {
  Calcolo& c = e.calcolo ? *e.calcolo : e.Avvia();
  for (int w = 1; w <= e.m().NumPareti(); ++w) c.ParetiCalcolo(w).TensioneMedia = 2;
  c.PianoCalcolo = 1;
  c.AngoloAnalisi = angolo;
  c.PianiCalcolo(1).TaglioVentoX = 3600;
  c.PianiCalcolo(1).MomentoVentoBaseX = 1.896e6f;
  c.PianiCalcolo(1).MomentoVentoSommitaX = 3.84e5f;
  DistribuisciVento(c);
  return c;
}

// One pier along X and two along Y: the wind along X all goes to the X pier.
TEST(DistribuzioneVento, MomentiDaVincoloFlessionale) {
  const struct {
    float x;
    float base, sommita;  // in V,w·H
  } casi[] = {{3, 1, 0}, {12, 0.5f, 0.5f}, {6, 0.75f, 1.0f / 6}};
  for (const auto& k : casi) {
    EdificioCalcolo e(1);
    const int x = Maschio(e, {"1X", 0, 0, 200, 30}, k.x);
    Maschio(e, {"1Y", -500, 300, 30, 200}, k.x);
    Maschio(e, {"2Y", 500, 300, 30, 200}, k.x);
    const CalcoloParete& cw = Distribuisci(e).ParetiCalcolo(x);
    EXPECT_FLOAT_EQ(cw.TaglioVento, 3600) << k.x;
    EXPECT_NEAR(cw.MomentoVentoBase, k.base * 3600 * 300, 0.1) << k.x;
    EXPECT_NEAR(cw.MomentoVentoSommita, k.sommita * 3600 * 300, 0.1) << k.x;
    EXPECT_EQ(cw.AngoloVento, 0);
  }
}

TEST(DistribuzioneVento, MensoleAccoppiateEPassataPeggiore) {
  EdificioCalcolo e(1);
  e.s().OpzioniCalcolo(17) = true;
  const int x = Maschio(e, {"1X", 0, 0, 200, 30}, 12);
  Maschio(e, {"1Y", -500, 300, 30, 200}, 12);
  Maschio(e, {"2Y", 500, 300, 30, 200}, 12);
  Distribuisci(e, 0);
  const CalcoloParete& cw = e.calcolo->ParetiCalcolo(x);
  EXPECT_FLOAT_EQ(cw.MomentoVentoBase, 1.896e6f);
  EXPECT_FLOAT_EQ(cw.MomentoVentoSommita, 3.84e5f);
  // A later pass with the wall at 60° to the wind takes half of it: the larger value stays.
  e.m().Pareti(x).Angolo = -60;
  Distribuisci(e, 60);
  EXPECT_FLOAT_EQ(cw.TaglioVento, 3600);
  EXPECT_EQ(cw.AngoloVento, 0);
}

TEST(DistribuzioneVento, PianoSenzaRigidezzaNellaDirezione) {
  EdificioCalcolo e(1);
  Maschio(e, {"1Y", -500, 300, 30, 200}, 12);
  Maschio(e, {"2Y", 500, 300, 30, 200}, 12);
  EXPECT_NE(NumeroErroreDi([&] { Distribuisci(e); }), 0);
}

}  // namespace
}  // namespace rasolt
