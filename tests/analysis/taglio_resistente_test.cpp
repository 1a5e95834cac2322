/*
 * Checks the shear resistance of one strengthened pier against closed formulas written out in the
 * tests. The fixture builds the pier and its materials anew for each test. V() then picks one of
 * the options 40 to 43 and runs the calculation on that shared state, so a test may alter a field
 * between two calls.
 */
#include "analysis/taglio_resistente.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calcolo_prova.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::EdificioCalcolo;
using test::NumeroErroreDi;

// A pier 200 × 30 cm, f,vko 2 kg/cm², strengthened with FRP strips (ρ 0.1%, at 90°); divisor 3,
// σ,0 = 3 kg/cm²; FRP of 1 mm, E 230 GPa, f,tk 3000 MPa, ε,u 1.5%.
class TaglioResistente : public ::testing::Test {
 protected:
  TaglioResistente() : e(1) {
    w = e.Elemento(1, {"1X", 0, 0, 200, 30});
    e.m().Pareti(w).ResistenzaTaglio = 2;
    Rinforzo& r = e.m().Rinforzi(w);
    r.Effettivo = true;
    r.LarghezzaStriscia = 10;
    r.NumeroStrati = 1;
    r.NumeroRinforzi = 4;
    r.AngoloVerticale = 90;
    r.PercentualeRinforzo = 0.1f;
    r.EntrambeFacce = true;
    Sessione& s = e.s();
    s.ParametriCalcolo(32) = 1;
    s.ParametriCalcolo(33) = 230;
    s.ParametriCalcolo(34) = 3000;
    s.ParametriCalcolo(35) = 1.5f;
    e.Avvia().StatoCalcolo.Divisore = 3;
  }
  float V(int opzione) {
    // The other three options are switched off too, or a method chosen by an earlier call would
    // stay on.
    for (int o = 40; o <= 43; ++o) e.s().OpzioniCalcolo(o) = o == opzione;
    return CalcolaTaglioResistente(*e.calcolo, static_cast<int16_t>(w), 3);
  }
  EdificioCalcolo e;
  int w;
  // The pier without strips: (2 + 1.2) / 3 × 30 × 0.8 × 200 = 5120.
  const double v6 = (2 + 0.4 * 3) / 3.0 * 30 * 0.8 * 200;
};

TEST_F(TaglioResistente, IncrementoDiResistenzaComplanare) {
  // An in-plane increase of 20% replaces the strips' own contribution: each method gives 1.2 ×
  // 5120 = 6144.
  e.m().Rinforzi(w).IncrementoFuComplanare = 20;
  for (int o = 40; o <= 43; ++o) EXPECT_NEAR(V(o), 1.2 * v6, 1e-2) << o;
}

TEST_F(TaglioResistente, MetodiDiValutazione) {
  const double f = 30000;  // 10 × f,tk
  const double vr = 0.8 * 200 * 0.9 * 0.001 * 30 * f * (1 + std::cos(3.141592653589 / 2));
  const double x = 0.001 * 230;
  const double r = 0.5622 * x * x - 1.2188 * x + 0.778;
  // At x = 0.23 the polynomial r is about 0.527, so the cap of 0.5 governs.
  const double vf = 2000 * 0.8 * 0.9 * 0.001 * 230000 * std::min(r, 0.5) * 0.015 * 300 / 10;
  const double taud = 2.0 / 3;
  // 1.5 × taud is 1, so the root is 2 and vm = 6000 × 2/3 × 2 = 8000.
  const double vm = 6000 * taud * std::sqrt(1 + 3 / (1.5 * taud));
  const double vt = vm + 0.4 * (0.1 * 1 * 10) * 2 * f * 4;
  EXPECT_NEAR(V(40), v6 + vr, 0.05);
  EXPECT_NEAR(V(41), vt, 0.05);
  EXPECT_NEAR(V(42), v6 + vf, 0.05);
  EXPECT_NEAR(V(43), (v6 + vr + vt + v6 + vf) / 3, 0.05);
  EXPECT_NEAR(CalcolaTaglioUltimoMuratura(*e.calcolo, e.m().Pareti(w), 3), vm, 0.05);
  // Steel bars: 4400 kg/cm² and the bar area.
  e.m().Rinforzi(w).AreaStriscia = 0.5f;
  // The bars add 0.4 × 0.5 × 2 × 4400 × 4 = 7040, which makes 15040.
  EXPECT_NEAR(V(41), vm + 0.4 * 0.5 * 2 * 4400 * 4, 0.05);
}

TEST_F(TaglioResistente, DivisoreNulloESnervamentoAcciaio) {
  e.calcolo->StatoCalcolo.Divisore = 0;
  EXPECT_EQ(NumeroErroreDi([&] { V(40); }), ErrDivisioneZero);
  const struct {
    float f, s;
  } casi[] = {{0, 2400}, {360, 2400}, {400, 2400}, {430, 2800}, {480, 2800}, {510, 3600}, {600, 3600}};
  for (const auto& k : casi) EXPECT_EQ(SnervamentoAcciaio(k.f), k.s) << k.f;
}

}  // namespace
}  // namespace rasolt
