/*
 * Checks the conversion of the model from the units of the data, based on metres, to those of the
 * checks, based on centimetres, and back. ConvertiUnitaModello takes true for the way there and
 * false for the return, and the two must alternate on one Calcolo, which keeps the state of the
 * conversion. The model belongs to the session and is scaled in place, so the tests copy it
 * beforehand and compare it whole afterwards.
 */
#include "analysis/conversione_unita.h"

#include <gtest/gtest.h>

#include "analysis/calcolo.h"
#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "platform/errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::NumeroErroreDi;

// One floor: a masonry pier, a beam and a foundation.
class Conversione : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    test::PreparaEdificio(m, 1);
    pier = test::AggiungiParete(m, 1, {"1X", 2, 0, 4, 0.3f});
    trave = test::AggiungiParete(m, 1, {"1X", 6, 0, 2, 0.3f, 0, "T"});
    fondazione = test::AggiungiFondazione(m, {"1X", 3, 0, 6, 0.6f});
    Parete& p = m.Pareti(pier);
    p.Area = 1.2;
    p.PesoSpecifico = 1800;
    p.ResistenzaTaglio = 0.8f;
    m.Pareti(trave).PesoSpecifico = 375;
    // Two parameters side by side: 11 is scaled as a length, 12 must stay as it is.
    s().ParametriCalcolo(11) = 1.5f;
    s().ParametriCalcolo(12) = 30;
  }
  Sessione& s() { return amb.s(); }
  test::Ambiente amb;
  int pier = 0, trave = 0, fondazione = 0;
};

TEST_F(Conversione, FieldsTakeTheUnitsOfTheChecksAndComeBack) {
  // Copied before the conversion, since `m` below refers to the session's own model and changes
  // with it.
  const Modello prima = s().modello;
  Calcolo c(s());
  ConvertiUnitaModello(c, true);
  const Modello& m = s().modello;
  // Single values widen to double without loss, so the comparison is exact; expected values that
  // are not exact in binary need the f suffix to match.
  struct Caso {
    const char* campo;
    double valore, atteso;
  };
  // Lengths go by 100 (4 m to 400) and areas by 10000 (1.2 to 12000). The pier's weight is per
  // volume, 1800 / 1e6 = 0.0018, but the beam's is per metre, 375 / 100 = 3.75.
  const Caso casi[] = {
      {"Lx", m.Pareti(pier).Lx, 400},
      {"Area", m.Pareti(pier).Area, 12000},
      {"PesoSpecifico pier", m.Pareti(pier).PesoSpecifico, 0.0018f},
      {"PesoSpecifico trave", m.Pareti(trave).PesoSpecifico, 3.75f},
      {"ResistenzaTaglio (new building)", m.Pareti(pier).ResistenzaTaglio, 0.8f},
      {"parametro 11", s().ParametriCalcolo(11), 150},
      {"parametro 12", s().ParametriCalcolo(12), 30},
      {"Fondazione.Lx", m.Fondazioni(fondazione).Lx, 600},
      {"Fondazione.PesoSpecifico", m.Fondazioni(fondazione).PesoSpecifico,
       static_cast<float>(prima.Fondazioni(fondazione).PesoSpecifico / 1e6)},
      {"Piano.Altezza", m.Piani(1).Altezza, 300},
  };
  for (const Caso& k : casi) EXPECT_EQ(k.valore, k.atteso) << k.campo;

  ConvertiUnitaModello(c, false);
  EXPECT_TRUE(s().modello == prima);
  EXPECT_EQ(s().ParametriCalcolo(11), 1.5f);
}

TEST_F(Conversione, ExistingBuildingStrengthsGoFromTonnesPerSquareMetre) {
  // 1 t/m² is 1000 kg over 10000 cm², so 8 becomes 0.8. In a new building the same field is left
  // unscaled.
  s().modello.Edificio.Nuovo = false;
  s().modello.Pareti(pier).ResistenzaTaglio = 8;
  Calcolo c(s());
  ConvertiUnitaModello(c, true);
  EXPECT_EQ(s().modello.Pareti(pier).ResistenzaTaglio, 0.8f);
  ConvertiUnitaModello(c, false);
  EXPECT_EQ(s().modello.Pareti(pier).ResistenzaTaglio, 8.0f);
}

TEST_F(Conversione, ElevationsOfTheFloorsConvertBothWays) {
  s().modello.Piani(1).Quota = 3.2f;
  s().modello.Piani(1).QuotaRelativa = 1.7f;
  Calcolo c(s());
  ConvertiUnitaModello(c, true);
  EXPECT_EQ(s().modello.Piani(1).Quota, 320.0f);
  EXPECT_EQ(s().modello.Piani(1).QuotaRelativa, 170.0f);
  // A stage writes the elevation anew in centimetres: it comes back in metres.
  s().modello.Piani(1).Quota = 450;
  ConvertiUnitaModello(c, false);
  EXPECT_EQ(s().modello.Piani(1).Quota, 4.5f);
  EXPECT_EQ(s().modello.Piani(1).QuotaRelativa, 1.7f);
}

TEST_F(Conversione, RoundTripGivesBackEveryValueExactly) {
  // ×100 then ÷100 in Single misses 0.007 by one unit in the last place.
  const float x = 0.007f;
  // Guards the test itself: with a value that survives plain scaling, the exact return below would
  // prove nothing.
  ASSERT_NE(static_cast<float>(static_cast<float>(x * 100.0) / 100.0), x);
  s().modello.Pareti(pier).Lx = x;
  s().modello.Pareti(pier).HCalcolo = x;
  const Modello prima = s().modello;
  Calcolo c(s());
  ConvertiUnitaModello(c, true);
  ConvertiUnitaModello(c, false);
  EXPECT_EQ(s().modello.Pareti(pier).Lx, x);
  EXPECT_TRUE(s().modello == prima);
}

TEST_F(Conversione, RunRecordsConvertOnTheWayOnly) {
  Calcolo c(s());
  c.ParetiCalcolo(pier).EccentricitaGApplicata = 0.05f;
  c.FondazioniCalcolo(fondazione).Lunghezza = 6;
  ConvertiUnitaModello(c, true);
  EXPECT_EQ(c.ParetiCalcolo(pier).EccentricitaGApplicata, 5.0f);
  EXPECT_EQ(c.FondazioniCalcolo(fondazione).Lunghezza, 600.0f);
  ConvertiUnitaModello(c, false);
  // The return leaves run records in centimetres: 0.05 m became 5 and stays 5, although the model
  // is in metres again.
  EXPECT_EQ(c.ParetiCalcolo(pier).EccentricitaGApplicata, 5.0f);
}

TEST_F(Conversione, ASecondConversionTheSameWayIsRefused) {
  Calcolo c(s());
  // A new Calcolo starts unconverted, so a return without a way there is refused as well.
  EXPECT_EQ(NumeroErroreDi([&] { ConvertiUnitaModello(c, false); }), ErrChiamataNonValida);
  ConvertiUnitaModello(c, true);
  const Modello convertito = s().modello;
  EXPECT_EQ(NumeroErroreDi([&] { ConvertiUnitaModello(c, true); }), ErrChiamataNonValida);
  EXPECT_TRUE(s().modello == convertito) << "never scaled twice";
}

TEST_F(Conversione, AValueOutOfRangeLeavesTheModelAsItWas) {
  // 1e37 × 100 = 1e39 exceeds the Single range, about 3.4e38. The beam comes after the pier, so
  // values already scaled must be put back too.
  s().modello.Pareti(trave).HFine = 1e37f;
  const Modello prima = s().modello;
  Calcolo c(s());
  EXPECT_EQ(NumeroErroreDi([&] { ConvertiUnitaModello(c, true); }), ErrOverflow);
  EXPECT_TRUE(s().modello == prima);
  EXPECT_FALSE(c.Conversione.Convertito);
}

TEST_F(Conversione, TheRunObjectPutsTheModelBackWhenItEnds) {
  const Modello prima = s().modello;
  {
    // The inner block ends the object's life before the comparison; its destructor does the
    // return, which also covers a run left early by an exception.
    Calcolo c(s());
    ConvertiUnitaModello(c, true);
  }
  EXPECT_TRUE(s().modello == prima);
}

}  // namespace
}  // namespace rasolt
