/*
 * Checks the static and seismic thrust of the ground on one retaining wall against pressure
 * diagrams worked out by hand. The fixture fills the model and the soil parameters before it
 * starts the run. The tests then vary a few inputs, call Calcola and read the thrust and its
 * height above the base from the wall's record. The last test also writes that record out as group
 * 14.
 */
#include "analysis/statica/spinta_terre.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calcolo_prova.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// Floor 1 standing on a floor 0 of 100 cm; a wall 100 cm long retaining earth; φ 30°, γ 1.9 t/m³,
// no cohesion, the ground 150 cm above the wall's base. Units of a run.
class SpintaTerre : public ::testing::Test {
 protected:
  SpintaTerre() : e(1) {
    e.m().Piani(0).Quota = 100;
    w = e.Elemento(1, {"1X", 0, 0, 100, 30});
    Parete& p = e.m().Pareti(w);
    p.SpintaTerreno = true;
    p.AltezzaCalcolata = 300;
    Sessione& s = e.s();
    s.ParametriCalcolo(23) = 30;
    s.ParametriCalcolo(24) = 0;
    s.ParametriCalcolo(25) = 1.9f;
    s.ParametriCalcolo(26) = 250;
    e.Avvia().PianoCalcolo = 1;
  }
  // The reference points into the run, so a later call changes the values an earlier one returned.
  const CalcoloParete& Calcola() {
    CalcolaSpintaTerre(*e.calcolo);
    return e.calcolo->ParetiCalcolo(w);
  }
  EdificioCalcolo e;
  int w;
};

TEST_F(SpintaTerre, TerrenoSuParteDellaParete) {
  const CalcoloParete& cw = Calcola();
  // 150 cm of ground against the wall: 0.5·0.0019·150²·(1/3)·100 = 712.5 kg, acting at 150/3 = 50
  // cm.
  EXPECT_NEAR(cw.SpintaTerrenoStatica, 712.5, 0.01);
  EXPECT_NEAR(cw.QuotaSpintaStatica, 50, 1e-4);
  EXPECT_FLOAT_EQ(cw.QuotaSpintaSismica, 200);
  EXPECT_EQ(cw.SpintaTerrenoSismica, 0) << "C,calc 0 gives no increment";
}

TEST_F(SpintaTerre, LaCoesioneAbbassaIlTerreno) {
  e.s().ParametriCalcolo(24) = 0.05f;
  const CalcoloParete& cw = Calcola();
  // 2·0.05 / (0.0019·√(1/3)) ≈ 91.2 cm less of ground: a triangle of 58.8 cm.
  const double g = 150 - 2 * 0.05 / (0.0019 * std::sqrt(1.0 / 3));
  EXPECT_NEAR(g, 150 - 91.2, 0.05);
  EXPECT_NEAR(cw.QuotaSpintaStatica, g / 3, 1e-3);
  EXPECT_NEAR(cw.SpintaTerrenoStatica, 0.5 * 0.0019 * g * g / 3 * 100, 0.01);
}

TEST_F(SpintaTerre, ParetePienamenteInterrata) {
  e.s().ParametriCalcolo(26) = 500;  // 400 cm above the base, 100 above the top
  const CalcoloParete& cw = Calcola();
  const double a = 400, b = 100;
  // A trapezoid, from 100 cm of ground at the top to 400 at the base: 4750 kg, acting at
  // 100·600/500 = 120 cm.
  EXPECT_NEAR(cw.SpintaTerrenoStatica, 0.5 * 0.0019 * (a + b) * 300 / 3 * 100, 0.01);
  EXPECT_NEAR(cw.QuotaSpintaStatica, 100 * (a + 2 * b) / (a + b), 1e-3);
  EXPECT_LT(cw.QuotaSpintaStatica, 150) << "below mid-height";
}

TEST_F(SpintaTerre, ParetiSopraIlTerrenoOSenzaSpinta) {
  e.s().ParametriCalcolo(26) = 100;  // at the wall's base
  EXPECT_EQ(Calcola().SpintaTerrenoStatica, 0);
  EXPECT_EQ(Calcola().QuotaSpintaSismica, 0);
  // The ground goes back to 250 so that only the flag can bring the thrust to zero.
  e.s().ParametriCalcolo(26) = 250;
  e.m().Pareti(w).SpintaTerreno = false;
  EXPECT_EQ(Calcola().SpintaTerrenoStatica, 0);
}

TEST_F(SpintaTerre, IncrementoSismico) {
  EXPECT_EQ(CalcolaIncrementoSismicoSpinta(*e.calcolo), 0);
  e.s().CoefficienteCCalc = 0.1f;
  const float dk = CalcolaIncrementoSismicoSpinta(*e.calcolo);
  EXPECT_GT(dk, 0);
  const double ka = 1.0 / 3;
  // 712.5 already contains the static coefficient 1/3; dividing it out leaves 2137.5 kg, which dk
  // multiplies.
  EXPECT_NEAR(Calcola().SpintaTerrenoSismica, dk * 712.5 / ka, 0.05);
  e.m().Pareti(w).AltezzaCalcolata = 280;
  EXPECT_EQ(Calcola().SpintaTerrenoSismica, 0);
  EXPECT_GT(Calcola().SpintaTerrenoStatica, 0);
}

TEST_F(SpintaTerre, TerrenoSenzaPesoOAttritoDiNovantaGradi) {
  // The cohesion depth divides by the soil's weight and by the root of the pressure coefficient,
  // which is zero at 90°.
  e.s().ParametriCalcolo(25) = 0;
  EXPECT_EQ(NumeroErroreDi([&] { Calcola(); }), ErrDivisioneZero);
  e.s().ParametriCalcolo(25) = 1.9f;
  e.s().ParametriCalcolo(23) = 90;
  EXPECT_EQ(NumeroErroreDi([&] { Calcola(); }), ErrDivisioneZero);
  // A floor without walls retaining earth does not need the soil.
  e.m().Pareti(w).SpintaTerreno = false;
  EXPECT_EQ(NumeroErroreDi([&] { Calcola(); }), 0);
}

TEST_F(SpintaTerre, Gruppo14) {
  CalcoloParete& cw = e.calcolo->ParetiCalcolo(w);
  cw.CaricoVento = 1;
  cw.MomentoVento = 2;
  cw.TaglioVento = 3;
  cw.MomentoVentoSommita = 4;
  cw.MomentoVentoBase = 5;
  cw.AngoloVento = 6;
  Calcola();
  ArchiviaSpinteTerreno(*e.calcolo);
  const auto righe = e.Gruppo("14", 1);
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0], "GRUPPO 14");
  // Six different wind values show up a swapped column; they follow the wall number and come
  // before the thrust.
  EXPECT_EQ(righe[1].substr(0, 14), "1,1,2,3,4,5,6,");
  EXPECT_NE(righe[1].find(",200"), std::string::npos) << righe[1];
}

}  // namespace
}  // namespace rasolt
