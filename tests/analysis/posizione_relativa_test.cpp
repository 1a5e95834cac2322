// The run about the building's point: which point, and the model back exactly at the end.
#include "analysis/posizione_relativa.h"

#include <gtest/gtest.h>

#include "analysis/calcolo_prova.h"
#include "model/allineamenti_calcolo.h"

namespace rasolt {
namespace {

using test::DatiElemento;

// Two walls and a foundation of a house about (x, y).
void Casa(Modello& m, float x, float y) {
  test::PreparaEdificio(m, 1);
  test::AggiungiParete(m, 1, {"1X", x + 2.5f, y, 5, 0.3f});
  test::AggiungiParete(m, 1, {"1Y", x, y + 4.123f, 0.3f, 8.25f});
  test::AggiungiFondazione(m, {"1X", x + 2.5f, y, 5.4f, 0.6f});
  ElaboraAllineamenti(m);
}

TEST(PosizioneRelativa, ThePointIsTheMiddleOfTheBuildingInWholeHundredsOfMetres) {
  struct Caso {
    float x, y, rx, ry;
  } casi[] = {
      {0, 0, 0, 0},                  // near the origin: the origin, the run as it always was
      {2000, -3000, 2000, -3000},    // moved by whole hundreds: the point moves with it
      {1e5f, 1e5f, 1e5f, 1e5f},
      {-1e4f, 1e4f, -1e4f, 1e4f},
      {1234.5f, 46.1f, 1200, 0},     // 45.8 to 54.35 m: 45.8 would not come back exactly from 100
      {-48, 349, 0, 400},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Modello m;
    Casa(m, c.x, c.y);
    const Punto r = RiferimentoEdificio(m);
    EXPECT_EQ(r.X, c.rx);
    EXPECT_EQ(r.Y, c.ry);
  }
}

// Moved about the point, a far building is the same building as near the origin; moved back it
// is exactly the model from before, but for what a stage wrote, which moves back with it.
TEST(PosizioneRelativa, TheModelComesBackExactly) {
  test::EdificioCalcolo lontano(1), vicino(1);
  Casa(lontano.m(), 10000.37f, -2999.91f);
  Casa(vicino.m(), 10000.37f, -2999.91f);
  for (Parete& w : vicino.m().Pareti) {
    w.Xg -= 10000;
    w.Yg += 3000;
    for (Punto& v : w.Vertici) v = {v.X - 10000, v.Y + 3000};
  }
  const Modello prima = lontano.m();
  Calcolo& c = lontano.Avvia();
  TraslaModello(c, true);
  EXPECT_EQ(c.Traslazione.Riferimento.X, 10000);
  EXPECT_EQ(c.Traslazione.Riferimento.Y, -3000);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(lontano.m().Pareti(i).Xg, vicino.m().Pareti(i).Xg);
    EXPECT_EQ(lontano.m().Pareti(i).Yg, vicino.m().Pareti(i).Yg);
    EXPECT_EQ(lontano.m().Pareti(i).Vertici(3), vicino.m().Pareti(i).Vertici(3));
  }
  EXPECT_NEAR(lontano.m().Fondazioni(1).Xg, 2.87f, 1e-3);
  lontano.m().Pareti(2).Xg = 0.5f;  // a stage's own value
  c.RipristinaModello();
  Modello atteso = prima;
  atteso.Pareti(2).Xg = 10000.5f;
  EXPECT_TRUE(lontano.m().Pareti == atteso.Pareti);
  EXPECT_TRUE(lontano.m().Fondazioni == atteso.Fondazioni);
  EXPECT_TRUE(lontano.m().Allineamenti == atteso.Allineamenti);
  EXPECT_EQ(CoordinataModello(-0.25f, 10000), 9999.75f);
  EXPECT_EQ(CoordinataModello(-25, -3000, 100), -300025.0f);
}

}  // namespace
}  // namespace rasolt
