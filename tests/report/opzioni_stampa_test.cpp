/*
 * Checks how the print options window decides which chapter boxes can be ticked and what it stores
 * when it closes. PreparaSchedaStampa works from the validity of the results, the active checks
 * and the kind of masonry, and also clears the stored flags of boxes it disables. CliccaCasella
 * then spreads the tick of a head box over its group, and ImpostaOpzioniStampa runs the whole
 * exchange, with a function taking the place of the user.
 */
#include "report/opzioni_stampa.h"

#include <gtest/gtest.h>

#include "analysis/verifiche.h"
#include "report/capitoli.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class OpzioniStampa : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starting with the flags on means that one found off later was cleared by the code under
    // test.
    for (int i = 0; i < kNumCapitoli; ++i) s().OpzioniStampa(i) = true;
    s().modello.Edificio.NumPiani = 1;
    s().modello.Edificio.MuraturaOrdinaria = true;
    s().VerificheAttive.Ridimensiona(1);
    for (int k = 0; k <= 1; ++k) s().VerificheAttive(k).Ridimensiona(kNumVerifiche);
  }
  Sessione& s() { return amb.s(); }
  // Marks are only added, never removed, so a second call in the same test extends the first set.
  void Applica(std::initializer_list<int> verifiche) {
    for (int c : verifiche) s().VerificheAttive(0)(c) = true;
  }
  test::Ambiente amb;
};

TEST_F(OpzioniStampa, WithoutValidResultsOnlyTheIntroductionAndDataBoxesAreEnabled) {
  const SchedaStampa k = PreparaSchedaStampa(s());
  for (int i = 0; i < kNumCapitoli; ++i) {
    if (!CasellaEsiste(i)) continue;
    EXPECT_EQ(k.Abilitate(i), i <= 9) << i;
    EXPECT_EQ(s().CaselleStampa(i), i <= 9) << i;
    EXPECT_EQ(s().OpzioniStampa(i), i <= 9) << "flag " << i;
  }
  EXPECT_TRUE(s().OpzioniStampa(16)) << "flags 16 and 27 belong to no box";
  for (int e = 0; e < kNumEtichetteStampa; ++e) EXPECT_FALSE(k.EtichetteAbilitate(e)) << e;
}

TEST_F(OpzioniStampa, SeismicBoxesFollowTheChecksThatApply) {
  s().RisultatiStaticaNonValidi = false;
  s().RisultatiSismicaNonValidi = false;
  Applica({1, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 17, 18, 19, 24});
  // Check 13 is active, but 99998 is the minimum of a check with nothing to verify, so box 31 is
  // expected off all the same.
  s().CoefficientiMinimi(13) = 99998;
  const SchedaStampa k = PreparaSchedaStampa(s());
  EXPECT_FALSE(k.EtichetteAbilitate(8));
  EXPECT_EQ(k.Etichetta8, "Analisi Sismica Pareti Armate:");
  for (int i : {45, 46, 31, 33, 34, 39, 40, 41, 42}) {
    EXPECT_FALSE(k.Abilitate(i)) << i;
    EXPECT_FALSE(s().OpzioniStampa(i)) << i;
  }
  for (int i : {23, 24, 25, 26, 28, 29, 30, 32, 35, 36, 37, 38, 43, 44, 18, 20}) EXPECT_TRUE(k.Abilitate(i)) << i;
  EXPECT_FALSE(k.Abilitate(19)) << "check 5 does not apply";

  Applica({25, 26});
  s().modello.Edificio.MuraturaOrdinaria = false;
  const SchedaStampa armata = PreparaSchedaStampa(s());
  EXPECT_TRUE(armata.EtichetteAbilitate(8));
  EXPECT_EQ(armata.Etichetta8, "Analisi Sismica Muratura Armata");
  EXPECT_TRUE(armata.Abilitate(45));
  // The change to reinforced masonry turns off boxes 26 and 44, although the checks activated
  // earlier are still marked.
  EXPECT_FALSE(armata.Abilitate(26));
  EXPECT_FALSE(armata.Abilitate(44));
  EXPECT_TRUE(armata.EtichetteAbilitate(2));
  EXPECT_FALSE(armata.EtichetteAbilitate(9));
}

TEST_F(OpzioniStampa, TheSeismicHeadTicksEveryEnabledSeismicBox) {
  s().RisultatiSismicaNonValidi = false;
  Applica({17, 18});
  const SchedaStampa k = PreparaSchedaStampa(s());
  Vettore0<bool>& spunte = s().CaselleStampa;
  // Clearing the group first ensures that the ticks found afterwards come from the click on box
  // 23.
  for (int i = 23; i <= 46; ++i)
    if (CasellaEsiste(i)) spunte(i) = false;
  // The tick is set before the call: CliccaCasella reacts to the box's new state.
  spunte(23) = true;
  CliccaCasella(s(), k, 23);
  for (int i = 24; i <= 46; ++i) {
    if (CasellaEsiste(i)) {
      EXPECT_EQ(spunte(i), k.Abilitate(i)) << i;
    }
  }
  EXPECT_TRUE(spunte(38)) << "Stampa ridotta belongs to the seismic group";
  EXPECT_FALSE(spunte(45));
  spunte(5) = false;
  CliccaCasella(s(), k, 5);  // not a head: nothing else changes
  EXPECT_TRUE(spunte(6));
}

TEST_F(OpzioniStampa, ConfirmingStoresTheFlagsAndNeedsAChapterWithText) {
  // The returned function keeps only a view of the numbers in braces, which last until the end of
  // the calling statement. Use it directly as an argument and do not store it.
  const auto sceglie = [](std::initializer_list<int> caselle) {
    return [caselle](Sessione& x, SchedaStampa& k) {
      for (int i = 0; i < kNumCapitoli; ++i) x.CaselleStampa(i) = false;
      for (int i : caselle) x.CaselleStampa(i) = true;
      k.Confermata = true;
    };
  };
  // Box 3 alone gives no chapter with text, so printing is refused with -268, yet the choice is
  // stored and marks the project as modified.
  ImpostaOpzioniStampa(s(), sceglie({3}));
  EXPECT_FALSE(s().StampaConfermata);
  EXPECT_EQ(s().UltimoCodiceMostrato, -268);
  EXPECT_TRUE(s().OpzioniStampa(3));
  EXPECT_FALSE(s().OpzioniStampa(1)) << "the flags chosen stay stored";
  EXPECT_TRUE(s().ProgettoModificato);

  s().ProgettoModificato = false;
  ImpostaOpzioniStampa(s(), sceglie({3}));
  EXPECT_FALSE(s().ProgettoModificato) << "OK without a change keeps the modified flag";

  ImpostaOpzioniStampa(s(), sceglie({1, 6}));
  EXPECT_TRUE(s().StampaConfermata);
  EXPECT_TRUE(s().ProgettoModificato);

  s().ProgettoModificato = false;
  // Confermata is left unset, which means cancel: the flags stay as stored, but the tab chosen
  // through Scheda is remembered.
  ImpostaOpzioniStampa(s(), [](Sessione& x, SchedaStampa& k) {
    x.CaselleStampa(9) = false;
    k.Scheda = 2;
  });
  EXPECT_FALSE(s().StampaConfermata) << "cancelled";
  EXPECT_FALSE(s().ProgettoModificato);
  EXPECT_TRUE(s().OpzioniStampa(6));
  EXPECT_EQ(s().SchedaStampaCorrente, 2) << "the window opens next on the tab shown last";
  EXPECT_TRUE(s().CaselleStampa.Vuoto()) << "the window is unloaded with its boxes";
}

}  // namespace
}  // namespace rasolt
