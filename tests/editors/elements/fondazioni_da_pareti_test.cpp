/*
 * Builds foundations from the walls flagged ConFondazione and checks the two ways of doing so:
 * continuous, where neighbours on an alignment are extended until they meet, and single, where
 * each one copies its wall's outline. CreaFondazioniDaPareti replaces the table in the model and
 * returns true when no wall qualified. The last test covers the angle read from an alignment name.
 */
#include "editors/elements/fondazioni_da_pareti.h"

#include <gtest/gtest.h>

#include "model/edificio_prova.h"
#include "model/geometria_elemento.h"
#include "model/indici_piani.h"
#include "model/modello.h"

namespace rasolt {
namespace {

// Walls x 0..3 and 3.4..6 on 1X (entered in either order), an L-shaped wall on 2X, a strip
// without a foundation.
Modello Edificio(bool alRovescio) {
  Modello m;
  test::PreparaEdificio(m, 1);
  const test::DatiElemento a{"1X", 1.5f, 0, 3, 0.3f}, b{"1X", 4.7f, 0, 2.6f, 0.3f};
  for (const auto& d : alRovescio ? std::vector{b, a} : std::vector{a, b}) test::AggiungiParete(m, 1, d);
  const int l = test::AggiungiParete(m, 1, {"2X", 0, 5});
  Parete& w = m.Pareti(l);
  w.NumVertici = 6;
  w.Vertici = Vettore<Punto>::Di({{0, 5}, {0, 7}, {1, 7}, {1, 6}, {2, 6}, {2, 5}});
  w.QuoteVertici = Vettore<float>::Di({3, 3, 3, 3, 3, 3});
  AggiornaGeometriaParete(w, false, false, false);
  const int s = test::AggiungiParete(m, 1, {"1X", 8, 0, 1, 0.3f, 0, "S1/2"});
  // This wall is switched off and the first three are switched on, so four walls must give three
  // foundations.
  m.Pareti(s).ConFondazione = false;
  for (int i = 1; i <= 3; ++i) m.Pareti(i).ConFondazione = true;
  return m;
}

// The gap from 3 to 3.4 is split at 3.2. Entering the walls in reverse must give the same
// foundations in the same order, so they are sorted along the alignment and not taken in wall
// order.
TEST(FondazioniDaPareti, ContinuousJoinAtTheGapsMidPoint) {
  for (bool rovescio : {false, true}) {
    SCOPED_TRACE(rovescio);
    Modello m = Edificio(rovescio);
    ASSERT_FALSE(CreaFondazioniDaPareti(m, true));
    ASSERT_EQ(m.NumFondazioni(), 3);
    EXPECT_NEAR(m.Fondazioni(1).Xg - m.Fondazioni(1).Lx / 2, 0, 1e-5);
    EXPECT_NEAR(m.Fondazioni(1).Xg + m.Fondazioni(1).Lx / 2, 3.2, 1e-5);
    EXPECT_NEAR(m.Fondazioni(2).Xg - m.Fondazioni(2).Lx / 2, 3.2, 1e-5);
    EXPECT_NEAR(m.Fondazioni(2).Xg + m.Fondazioni(2).Lx / 2, 6, 1e-5);
    EXPECT_EQ(m.Fondazioni(1).NumVertici, 4);
    std::string motivo;
    EXPECT_TRUE(ModelloCoerente(m, &motivo)) << motivo;
  }
}

TEST(FondazioniDaPareti, SingleFoundationsKeepTheWallPolygonAndLabel) {
  Modello m = Edificio(false);
  ASSERT_FALSE(CreaFondazioniDaPareti(m, false));
  ASSERT_EQ(m.NumFondazioni(), 3);
  const Fondazione& l = m.Fondazioni(3);
  EXPECT_EQ(l.NumVertici, 6);
  EXPECT_EQ(l.Vertici(4), (Punto{1, 6}));
  EXPECT_EQ(l.Area, m.Pareti(3).Area);
  // The label carries the wall number and then the storey: wall 3 on storey 1.
  EXPECT_EQ(l.Sigla, "M.3.1");
  EXPECT_EQ(l.Piano, 1);

  for (int i = 1; i <= m.NumPareti(); ++i) m.Pareti(i).ConFondazione = false;
  // With no wall left to use the call returns true, and the table still holds one foundation.
  EXPECT_TRUE(CreaFondazioniDaPareti(m, true));
  EXPECT_EQ(m.NumFondazioni(), 1);
}

// The angle is whatever follows the X or Y, sign included, and 0 when nothing does.
TEST(FondazioniDaPareti, AngleOfTheAlignmentName) {
  EXPECT_EQ(AngoloNomeAllineamento("1X"), 0);
  EXPECT_EQ(AngoloNomeAllineamento("2X30"), 30);
  EXPECT_EQ(AngoloNomeAllineamento("1Y-15"), -15);
}

}  // namespace
}  // namespace rasolt
