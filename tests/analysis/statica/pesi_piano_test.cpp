/*
 * Checks the weights of each floor, the centres of mass and area, and the totals cumulated down
 * the building. The tests write into the wall records the loads, stresses or normal forces that
 * earlier stages would have left, choose the floor through the run's floor counter and call one
 * stage at a time. The floor stage and the centres work on that floor, whereas the totals go
 * through the floors themselves and leave the counter past the last one. Small round inputs let
 * the sums be followed by hand.
 */
#include "analysis/statica/pesi_piano.h"

#include <gtest/gtest.h>

#include "analysis/calcolo_prova.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// Floor 1 of two: a bracing pier, a plain beam and a wall that does not brace, with the slab
// and applied loads their stages left.
class PesiPiano : public ::testing::Test {
 protected:
  PesiPiano() : e(2) {
    e.Elemento(1, {"1X", 1, 0, 2, 0.3f});
    e.Elemento(1, {"1X", 3, 0, 2, 0.3f, 0, "T"});
    e.Elemento(1, {"1Y", 0, 3, 0.3f, 2});
    Modello& m = e.m();
    m.Pareti(1).CaricoGConcentrato = 100;
    m.Pareti(1).CaricoGDistribuito = 10;
    m.Pareti(1).CaricoQConcentrato = 50;
    m.Pareti(1).CoeffSConcentrato = 0.5f;
    m.Pareti(3).Controvento = false;
    Calcolo& c = e.Avvia();
    c.PianoCalcolo = 1;
    // Length that multiplies the distributed load: 10 × 2 adds 20 to the permanent load.
    c.ParetiCalcolo(1).LxInfluenza = 2;
    c.ParetiCalcolo(1).CaricoGSolaiLato1 = 1000;
    c.ParetiCalcolo(1).CaricoQSolaiLato2 = 400;
    c.ParetiCalcolo(1).CaricoQcSolaiLato2 = 200;
    c.ParetiCalcolo(1).CaricoSQSolaiLato2 = 100;
    c.ParetiCalcolo(1).PesoProprio = 700;
    c.ParetiCalcolo(1).CaricoGSovrastante = 99999;  // from above: counted on its own floor
    c.ParetiCalcolo(2).CaricoGSolaiLato1 = 500;
    c.ParetiCalcolo(2).PesoProprio = 200;
    c.ParetiCalcolo(3).CaricoGSolaiLato2 = 300;
    c.ParetiCalcolo(3).PesoProprio = 300;
  }
  const CalcoloPiano& P(int k) { return e.calcolo->PianiCalcolo(k); }
  EdificioCalcolo e;
};

TEST_F(PesiPiano, CarichiPropriDelPianoSenzaTraviSemplici) {
  CalcolaPesiPiano(*e.calcolo);
  // Slabs, concentrated and distributed loads of walls 1 and 3. The beam's 500 is left out, and so
  // is the load from above, which would be counted twice once the floors are summed.
  EXPECT_EQ(P(1).CaricoPermanente, 1000 + 100 + 10 * 2 + 300);
  // Wall 3 does not brace, so its 300 is missing here.
  EXPECT_EQ(P(1).CaricoPermanenteControvento, 1120);
  EXPECT_EQ(P(1).CaricoVariabile, 450);
  EXPECT_EQ(P(1).CaricoVariabileControvento, 450);
  // The combined load takes the concentrated 50 in full, 200 + 50; the reduced one applies the
  // coefficient, 100 + 0.5 × 50 = 125.
  EXPECT_EQ(P(1).CaricoVariabileCombinato, 250);
  EXPECT_EQ(P(1).CaricoVariabileRidotto, 125);
  EXPECT_EQ(P(1).PesoProprio, 1000);
  EXPECT_EQ(P(1).PesoTotale, 1420 + 450 + 1000);
  EXPECT_EQ(P(1).PesoTotaleCombinato, 1420 + 250 + 1000);
  EXPECT_EQ(e.m().Piani(1).CaricoGDef, 1420);
  EXPECT_EQ(e.m().Piani(1).CaricoQDef, 450);
  EXPECT_EQ(P(1).QuotaNonFondata, 0);
}

TEST_F(PesiPiano, CarichiGlobaliAggiuntiviOSostitutivi) {
  Piano& piano = e.m().Piani(1);
  // Loads given for the whole floor replace the computed ones or are added to them, as the option
  // says. The reduced part is 0.3 × 1000 = 300 when replacing and 125 + 300 = 425 when adding. One
  // run serves the three cases, so a call must not build on the results of the previous one.
  const struct {
    bool aggiuntivi;
    int32_t g, q;
    float permanente, variabile, ridotto;
  } casi[] = {
      {false, 0, 0, 1420, 450, 125},       // nothing given: the computed loads stay
      {false, 5000, 1000, 5000, 1000, 300},
      {true, 5000, 1000, 6420, 1450, 425},
  };
  for (const auto& c : casi) {
    e.s().OpzioniCalcolo(1) = c.aggiuntivi;
    piano.CaricoG = c.g;
    piano.CaricoQ = c.q;
    piano.CoeffS = 0.3f;
    CalcolaPesiPiano(*e.calcolo);
    EXPECT_EQ(P(1).CaricoPermanente, c.permanente);
    EXPECT_EQ(P(1).CaricoVariabile, c.variabile);
    EXPECT_NEAR(P(1).CaricoVariabileRidotto, c.ridotto, 1e-3);
    // The defaults shown beside the floor's loads are the computed ones.
    EXPECT_EQ(piano.CaricoGDef, 1420);
  }
}

TEST(PesiPianoSigma0, PermanenteDalleTensioniMenoIPianiSopra) {
  EdificioCalcolo e(2);
  e.m().Edificio.Nuovo = false;
  for (int k = 1; k <= 2; ++k) {
    const int w = e.Elemento(k, {"1X", 1, 0, 2, 0.5f});
    e.m().Pareti(w).Sigma0 = 10 * k;  // t/m²
  }
  Calcolo& c = e.Avvia();
  // From the top down, because the stress measured on a floor includes what stands above it and
  // those floors must already have their loads.
  for (c.PianoCalcolo = 2; c.PianoCalcolo >= 1; --c.PianoCalcolo) {
    // A nominal normal force: on floor 2 the stage fails when the walls carry none.
    c.ParetiCalcolo(c.PianoCalcolo == 2 ? 2 : 1).SforzoNormaleCarichi = 1;
    CalcolaPesiPiano(c);
  }
  EXPECT_NEAR(c.PianiCalcolo(2).CaricoPermanente, 2 * 10000, 1e-2);
  // Each wall has 1 m², so 10 t/m² are 10000 kg, less the 20000 of floor 2. The result is negative
  // and is kept so, not cut to 0.
  EXPECT_NEAR(c.PianiCalcolo(1).CaricoPermanente, 1 * 10000 - 2 * 10000, 1e-2);
  EXPECT_EQ(c.PianiCalcolo(1).CaricoVariabile, 0);
}

TEST(QuotaNonFondata, QuotaDelleParetiSenzaFondazioneEZeroSforzi) {
  EdificioCalcolo e(2);
  const int a = e.Elemento(2, {"1X", 1, 0, 2, 0.3f});
  const int b = e.Elemento(2, {"1X", 4, 0, 2, 0.3f});
  e.m().Pareti(a).ConFondazione = true;
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 2;
  // No normal force has been set yet, so there is no total to divide the share by.
  EXPECT_NE(NumeroErroreDi([&] { CalcolaPesiPiano(c); }), 0);
  c.ParetiCalcolo(a).SforzoNormaleCarichi = 300;
  c.ParetiCalcolo(b).SforzoNormaleCarichi = 100;
  CalcolaPesiPiano(c);
  // The wall without foundation carries 100 of 400.
  EXPECT_EQ(c.PianiCalcolo(2).QuotaNonFondata, 0.25f);
}

TEST(Baricentri, MassePerTensioneEAreaGeometricoPerArea) {
  EdificioCalcolo e(1);
  e.Elemento(1, {"1X", 0, 0, 2, 0.3f});
  e.Elemento(1, {"1X", 4, 0, 2, 0.3f});
  // Far from the others on purpose: if it were counted, y would no longer be 0.
  e.Elemento(1, {"1X", 10, 10, 2, 0.3f, 0, "S1/2"});  // not a vertical element
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 1;
  c.ParetiCalcolo(1).TensioneMedia = 3;
  c.ParetiCalcolo(2).TensioneMedia = 1;
  c.ParetiCalcolo(1).TensioneMediaCombinata = 1;
  c.ParetiCalcolo(2).TensioneMediaCombinata = 1;
  CalcolaBaricentroMasse(c, 2);
  // (3 × 0 + 1 × 4) / 4 = 1, the areas being equal. With 0 as second argument the combined
  // stresses are used, which are equal here, so the centre moves to 2.
  EXPECT_EQ(c.StatoCalcolo.CentroMasseX, 1);
  EXPECT_EQ(c.StatoCalcolo.CentroMasseY, 0);
  CalcolaBaricentroMasse(c, 0);
  EXPECT_EQ(c.StatoCalcolo.CentroMasseX, 2);
  CalcolaBaricentroGeometrico(c);
  EXPECT_EQ(c.StatoCalcolo.BaricentroX, 2);

  // No weight at all, or no vertical element: the stage fails.
  c.ParetiCalcolo(1).TensioneMedia = c.ParetiCalcolo(2).TensioneMedia = 0;
  EXPECT_NE(NumeroErroreDi([&] { CalcolaBaricentroMasse(c, 1); }), 0);
  // With both walls turned into beams no area is left to divide by.
  e.m().Pareti(1).CodiceTipologia = e.m().Pareti(2).CodiceTipologia = TipoTrave;
  EXPECT_NE(NumeroErroreDi([&] { CalcolaBaricentroGeometrico(c); }), 0);
}

TEST(PesiTotali, CumulatiEStatisticheDiControvento) {
  EdificioCalcolo e(2);
  Modello& m = e.m();
  const int lunga = e.Elemento(1, {"1X", 0, 0, 1, 0.4f});   // H/L = 3.2: slender
  const int corta = e.Elemento(1, {"2X", 0, 5, 0.4f, 0.4f});  // under 0.5 m
  const int tozza = e.Elemento(1, {"3X", 0, 9, 1, 0.4f});
  const int obliqua = e.Elemento(1, {"4", 5, 5, 1, 0.4f});  // neither X nor Y
  const int pilastro = e.Elemento(1, {"1Y", 9, 9, 0.3f, 0.3f, 0, "R"});
  const int muro = e.Elemento(1, {"2Y", 9, 0, 0.4f, 2});
  m.Pareti(tozza).HCalcolo = 3;
  m.Pareti(muro).Portante = false;
  Calcolo& c = e.Avvia();
  // Level 0 is included: it gathers the weight of the whole building, 1000 + 2000 + 3000.
  for (int k = 0; k <= 2; ++k) c.PianiCalcolo(k).PesoTotale = 1000.0f * (k + 1);
  for (int k = 0; k <= 2; ++k) c.PianiCalcolo(k).PesoTotaleCombinato = 100.0f * (k + 1);
  for (int w = 1; w <= 6; ++w) c.ParetiCalcolo(w).TensioneMedia = 2;
  c.ParetiCalcolo(pilastro).TensioneMedia = 8;
  CalcolaPesiTotaliPiano(c);

  EXPECT_EQ(c.PianoCalcolo, 3);
  EXPECT_EQ(c.PianiCalcolo(0).PesoCumulato, 6000);
  EXPECT_EQ(c.PianiCalcolo(1).PesoCumulato, 5000);
  // The top floor has nothing above it and keeps its own 300.
  EXPECT_EQ(c.PianiCalcolo(2).PesoCumulatoCombinato, 300);
  const CalcoloPiano& p = c.PianiCalcolo(1);
  // The 0.4 × 2 m wall that is not bearing is absent from the sum; the column counts here but not
  // in the masonry area below.
  EXPECT_NEAR(p.AreaControvento, 0.4 + 0.16 + 0.4 + 0.4 + 0.09, 1e-6);
  EXPECT_NEAR(p.AreaMuraturaControvento, 0.4 + 0.16 + 0.4 + 0.4, 1e-6);
  EXPECT_NEAR(p.AreaMuraturaX, 0.8, 1e-6);       // the 0.4 m wall is too short
  EXPECT_NEAR(p.AreaMuraturaTozzaX, 0.4, 1e-6);  // H/L = 3 exactly is not slender
  EXPECT_EQ(p.AreaMuraturaY, 0);
  // Mean weighted by area: the column's 8 raises it to 3.44 / 1.45 = 2.372, while the masonry
  // alone stays at 2.
  EXPECT_NEAR(p.TensioneMediaControvento, (1.36 * 2 + 0.09 * 8) / 1.45, 1e-5);
  EXPECT_NEAR(p.TensioneMediaMuratura, 2, 1e-6);
  EXPECT_NEAR(c.ParetiCalcolo(lunga).Snellezza, 3.2 / 0.4, 1e-5);
  // Too short for the masonry area in X, yet its slenderness, height over thickness, is still
  // computed.
  EXPECT_NEAR(c.ParetiCalcolo(corta).Snellezza, 3.2 / 0.4, 1e-5);
  EXPECT_EQ(c.ParetiCalcolo(obliqua).Snellezza, 0);
  EXPECT_EQ(c.ParetiCalcolo(muro).Snellezza, 0);
  EXPECT_NEAR(p.SnellezzaMassima, 8, 1e-5);
  // A floor without walls gives 0 and does not stop the stage.
  EXPECT_EQ(c.PianiCalcolo(2).AreaControvento, 0);
}

}  // namespace
}  // namespace rasolt
