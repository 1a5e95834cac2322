/*
 * Checks the stiffness of piers, columns and joined walls on one floor, and the centre of
 * stiffness and torsion values built from them, against closed formulas worked out in the tests.
 * Each test first places elements and sets options, then starts a run and calls CalcolaRigidezze,
 * which fills the per-wall results and the floor totals. The centre functions read those totals
 * together with the centre of mass, so they come after it. Exact comparisons are used where a
 * value must be copied, swapped or zeroed, tolerances where a formula is recomputed in double.
 */
#include "analysis/rigidezze.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calcolo_prova.h"
#include "model/acciai.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// Lengths in cm, moduli in kg/cm², as during a run.
class Rigidezze : public ::testing::Test {
 protected:
  explicit Rigidezze(int piani = 1) : e(piani) {}
  // Adds an element and then overwrites its height and moduli, so the expected values depend only
  // on the numbers given here. The returned wall number indexes both Pareti and ParetiCalcolo.
  int Maschio(int piano, const DatiElemento& d, float h = 300) {
    const int w = e.Elemento(piano, d);
    Parete& p = e.m().Pareti(w);
    p.HCalcolo = h;
    p.ModuloElastico = 15000;
    p.ModuloTaglio = 2500;
    return w;
  }
  // Goes through Avvia at each call, so changes to the model and options are made before it, and a
  // test that must keep its run calls CalcolaRigidezze directly.
  Calcolo& Calcola(int piano = 1, bool mensole = false) {
    Calcolo& c = e.Avvia();
    c.PianoCalcolo = static_cast<int16_t>(piano);
    CalcolaRigidezze(c, mensole);
    return c;
  }
  // G·A/h / (1.2 + (2/x')·(h/l)²), x' = x·E/(6·G).
  static double Pannello(double a, double h, double l, double x = 12) {
    // With these moduli E/(6·G) is 1, so x' equals x. For a = 6000, h = 300, l = 200 and x = 12
    // the result is 50000 / (1.2 + 2.25/6), about 31746.
    const double xp = x * 15000 / (6 * 2500);
    return 2500 * a / h / (1.2 + 2 / xp * (h / l) * (h / l));
  }
  EdificioCalcolo e;
};

// A quarter turn either way must swap the X and Y stiffnesses exactly. Option 14 is on so that the
// weaker direction survives and can be compared.
TEST_F(Rigidezze, MaschioRettangolareERuotatoDiNovantaGradi) {
  e.s().OpzioniCalcolo(14) = true;
  const int a = Maschio(1, {"1X", 0, 0, 200, 30});
  const int b = Maschio(1, {"1Y", 500, 0, 200, 30, 90});
  const int c90 = Maschio(1, {"2Y", 900, 0, 200, 30, -90});
  const Calcolo& c = Calcola();
  const CalcoloParete& ka = c.ParetiCalcolo(a);
  EXPECT_NEAR(ka.RigidezzaLocaleX, Pannello(6000, 300, 200), 0.01);
  EXPECT_NEAR(ka.RigidezzaLocaleY, Pannello(6000, 300, 30), 0.01);
  EXPECT_EQ(ka.RigidezzaX, ka.RigidezzaLocaleX);
  for (const int w : {b, c90}) {
    EXPECT_EQ(c.ParetiCalcolo(w).RigidezzaX, ka.RigidezzaY);
    EXPECT_EQ(c.ParetiCalcolo(w).RigidezzaY, ka.RigidezzaX);
  }
  EXPECT_EQ(ka.Stato, 80);
  EXPECT_FALSE(ka.Esclusa);
  // The unrotated pier gives its strong side to X and the two turned ones their weak side, about
  // 31746 + 2 · 2798.
  EXPECT_NEAR(c.StatoCalcolo.RigidezzaX, ka.RigidezzaX + 2.0 * ka.RigidezzaY, 0.01);
  EXPECT_EQ(c.PianiCalcolo(1).RigidezzaY, c.StatoCalcolo.RigidezzaY);
}

// Option 14 is left unset here: of two unequal stiffnesses the smaller becomes zero, while the
// square pier, where neither is smaller, keeps both.
TEST_F(Rigidezze, SenzaContributoTrasversaleLaMinoreSiAnnulla) {
  const int a = Maschio(1, {"1X", 0, 0, 200, 30});
  const int q = Maschio(1, {"2X", 500, 0, 50, 50});
  const int y = Maschio(1, {"1Y", 900, 0, 30, 200});
  const Calcolo& c = Calcola();
  EXPECT_GT(c.ParetiCalcolo(a).RigidezzaX, 0);
  EXPECT_EQ(c.ParetiCalcolo(a).RigidezzaY, 0);
  EXPECT_GT(c.ParetiCalcolo(a).RigidezzaLocaleY, 0);  // the local value is kept
  EXPECT_EQ(c.ParetiCalcolo(q).RigidezzaX, c.ParetiCalcolo(q).RigidezzaY);
  EXPECT_GT(c.ParetiCalcolo(q).RigidezzaX, 0);
  // A pier across the direction takes nothing in it and leaves the pass.
  EXPECT_EQ(c.ParetiCalcolo(y).RigidezzaX, 0);
  EXPECT_GT(c.ParetiCalcolo(y).RigidezzaY, 0);
  EXPECT_TRUE(c.ParetiCalcolo(y).Esclusa);
  EXPECT_EQ(c.ParetiCalcolo(y).Stato, 0);
}

TEST_F(Rigidezze, ElementiEsclusiEStatiIniziali) {
  const int setto = Maschio(1, {"1X", 0, 0, 200, 30, 0, "C"});
  const int striscia = Maschio(1, {"1X", 300, 0, 100, 30, 0, "S"});
  const int trave = Maschio(1, {"1X", 300, 0, 100, 30, 0, "T"});
  const int libero = Maschio(1, {"2X", 0, 500, 200, 30});
  e.m().Pareti(libero).Controvento = false;
  const int pier = Maschio(1, {"3X", 0, 900, 200, 30});
  Calcolo& c = Calcola();
  for (const int w : {setto, striscia, trave, libero}) {
    SCOPED_TRACE(w);
    EXPECT_TRUE(c.ParetiCalcolo(w).Esclusa);
    EXPECT_EQ(c.ParetiCalcolo(w).RigidezzaX, 0);
  }
  EXPECT_EQ(c.ParetiCalcolo(setto).Stato, 0);  // RC walls count only with option 15
  EXPECT_EQ(c.ParetiCalcolo(striscia).Stato, 80);
  EXPECT_EQ(c.ParetiCalcolo(trave).Stato, 0);
  // The four excluded elements add nothing, so the floor total is exactly that of the one
  // remaining pier.
  EXPECT_EQ(c.StatoCalcolo.RigidezzaX, c.ParetiCalcolo(pier).RigidezzaX);

  // The method is a field of this run, so the second pass works on the same Calcolo; Calcola would
  // go through Avvia again.
  c.MetodoCorrente = "POR";
  e.s().OpzioniCalcolo(15) = true;
  CalcolaRigidezze(c, false);
  EXPECT_EQ(c.ParetiCalcolo(striscia).Stato, 0);
  EXPECT_FALSE(c.ParetiCalcolo(setto).Esclusa);
  EXPECT_NEAR(c.ParetiCalcolo(setto).RigidezzaX, Pannello(6000, 300, 200), 0.01);
}

TEST_F(Rigidezze, RinforzoEffettivoIrrigidisceLaDirezionePiuRigida) {
  e.s().OpzioniCalcolo(14) = true;
  e.m().Edificio.MuraturaOrdinaria = true;
  const int a = Maschio(1, {"1X", 0, 0, 200, 30});
  e.m().Rinforzi(a).Effettivo = true;
  e.m().Rinforzi(a).IncrementoRigidezza = 20;
  const Calcolo& c = Calcola();
  // The 20 per cent increase multiplies only the stiffer direction. The product is taken in double
  // and then rounded to single, which is what allows an exact comparison.
  EXPECT_EQ(c.ParetiCalcolo(a).RigidezzaX, CSng(c.ParetiCalcolo(a).RigidezzaLocaleX * 1.2));
  EXPECT_EQ(c.ParetiCalcolo(a).RigidezzaY, c.ParetiCalcolo(a).RigidezzaLocaleY);
}

// Columns follow 12·E·J/h³, with no shear term. For the 40 by 30 section J is 1200·40²/12 =
// 160000, which gives about 1067 in X.
TEST_F(Rigidezze, PilastriInCaEInAcciaio) {
  e.s().OpzioniCalcolo(15) = true;
  const int r = Maschio(1, {"1X", 0, 0, 40, 30, 0, "R"});
  const int h = Maschio(1, {"2X", 0, 500, 20, 20, 0, "HEA 200*2"});
  // Kept from before the run, to show that the calculation leaves the model's area of the steel
  // column as it was.
  const double area = e.m().Pareti(h).Area;
  const Calcolo& c = Calcola();
  EXPECT_NEAR(c.ParetiCalcolo(r).RigidezzaX, 12 * 15000.0 * 1200 * 40 * 40 / (12 * 300.0 * 300 * 300), 1e-3);
  const SezioneAcciaio* hea = TabellaAcciaiDi(e.s()).Cerca("HEA 200");
  ASSERT_NE(hea, nullptr);
  // The suffix "*2" doubles the inertia of the single profile, which is looked up in the table
  // without it.
  EXPECT_NEAR(c.ParetiCalcolo(h).RigidezzaX, 12 * 15000.0 * 2 * hea->Jx / (300.0 * 300 * 300), 1e-3);
  EXPECT_NEAR(c.ParetiCalcolo(h).RigidezzaY, 12 * 15000.0 * 2 * hea->Jy / (300.0 * 300 * 300), 1e-3);
  EXPECT_EQ(e.m().Pareti(h).Area, area);
}

// Piers with the same mark on the same alignment merge under option 16 only if their restraints
// agree, so 3 against 12 leaves the stiffness as it was. The third pier has the same mark but lies
// on another alignment and stays separate.
TEST_F(Rigidezze, ParetiAssemblateSoloConUgualeVincolo) {
  e.s().OpzioniCalcolo(14) = true;
  const int a = Maschio(1, {"1X", 0, 0, 200, 30});
  const int b = Maschio(1, {"1X", 400, 0, 200, 30});
  Maschio(1, {"2X", 0, 600, 200, 30});
  for (const int w : {a, b, 3}) e.m().Pareti(w).Sigla = "P1";
  e.m().Pareti(b).VincoloFlessionale = 3;
  const float separataA = Calcola().ParetiCalcolo(a).RigidezzaX;
  e.s().OpzioniCalcolo(16) = true;
  EXPECT_EQ(Calcola().ParetiCalcolo(a).RigidezzaX, separataA);

  e.m().Pareti(b).VincoloFlessionale = 12;
  const Calcolo& c = Calcola();
  // One panel 400 cm long and 30 cm thick, shared in proportion to the two equal piers.
  const double gruppo = Pannello(12000, 300, 400);
  // The joined panel is stiffer than the two piers apart: about 77295 / 2 = 38647 each, against
  // 31746 alone.
  EXPECT_NEAR(c.ParetiCalcolo(a).RigidezzaX, gruppo / 2, 0.05);
  EXPECT_NEAR(c.ParetiCalcolo(b).RigidezzaX, gruppo / 2, 0.05);
  EXPECT_NEAR(c.StatoCalcolo.RigidezzaX, gruppo + c.ParetiCalcolo(3).RigidezzaX, 0.1);
}

class MensoleAccoppiate : public Rigidezze {
 protected:
  MensoleAccoppiate() : Rigidezze(3) {}
};

TEST_F(MensoleAccoppiate, AltezzeSommateDeiPianiSottostanti) {
  e.s().OpzioniCalcolo(14) = true;
  e.s().OpzioniCalcolo(15) = true;
  const float altezze[] = {300, 310, 320};
  int maschio = 0, acciaio = 0;
  for (int k = 1; k <= 3; ++k) {
    maschio = Maschio(k, {"1X", 0, 0, 200, 30}, altezze[k - 1]);
    e.m().Pareti(maschio).Sigla = "M1";
    acciaio = Maschio(k, {"2X", 0, 500, 20, 20, 0, "HEA 200"}, altezze[k - 1]);
    e.m().Pareti(acciaio).Sigla = "P";
  }
  // Without the flag (or the option) the pier keeps its own height and restraint.
  EXPECT_NEAR(Calcola(3, false).ParetiCalcolo(maschio).RigidezzaLocaleX, Pannello(6000, 320, 200), 0.01);
  e.s().OpzioniCalcolo(17) = true;
  const Calcolo& c = Calcola(3, true);
  // The masonry pier becomes a cantilever over 300 + 310 + 320 = 930 cm, with factor 3 in place of
  // 12.
  EXPECT_NEAR(c.ParetiCalcolo(maschio).RigidezzaLocaleX, Pannello(6000, 930, 200, 3), 0.01);
  const SezioneAcciaio* hea = TabellaAcciaiDi(e.s()).Cerca("HEA 200");
  // The steel column takes the cantilever factor 3 too, but keeps the 320 cm of its own floor.
  EXPECT_NEAR(c.ParetiCalcolo(acciaio).RigidezzaLocaleX, 3 * 15000.0 * hea->Jx / (320.0 * 320 * 320), 1e-3);
}

TEST_F(Rigidezze, CentroDiRigidezzaEccentricitaTorsione) {
  // With option 14 off, piers a and b resist only in X and the other two only in Y, so each
  // direction's sums hold just two walls.
  e.s().OpzioniCalcolo(14) = false;
  const int a = Maschio(1, {"1X", 0, 0, 200, 30});
  const int b = Maschio(1, {"2X", 0, 600, 400, 30});
  const int y1 = Maschio(1, {"1Y", -300, 300, 30, 200});
  const int y2 = Maschio(1, {"2Y", 500, 300, 30, 200});
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 1;
  // The centre of mass is set by hand after Avvia, because the eccentricities are measured from
  // it.
  c.StatoCalcolo.CentroMasseX = 150;
  c.StatoCalcolo.CentroMasseY = 350;
  CalcolaRigidezze(c, false);
  CalcolaCentroRigidezze(c);
  // A reference, so the later checks read the values as each new call leaves them.
  const DatiStatoCalcolo& st = c.StatoCalcolo;
  const double ka = c.ParetiCalcolo(a).RigidezzaX, kb = c.ParetiCalcolo(b).RigidezzaX;
  const double ky = c.ParetiCalcolo(y1).RigidezzaY;
  // Weighted by stiffness, the centre lies at about y = 425, nearer the longer pier.
  const double yR = 600 * kb / (ka + kb);
  EXPECT_NEAR(st.CentroRigidezzeX, 100, 1e-3);
  EXPECT_NEAR(st.CentroRigidezzeY, yR, 1e-3);
  EXPECT_NEAR(st.EccentricitaX, 50, 1e-3);
  EXPECT_NEAR(st.EccentricitaY, 350 - yR, 1e-3);
  const double kX = ka + kb, kY = 2 * ky;
  // Second moments about the origin, moved to the centre of stiffness. Pier a lies at y = 0 and
  // drops out of the sum.
  const double jX = kb * 600 * 600 - kX * yR * yR;
  const double jY = ky * (300 * 300 + 500 * 500) - kY * 100 * 100;
  EXPECT_NEAR(st.RigidezzaTorsionale / (jX + jY), 1, 1e-6);
  EXPECT_NEAR(st.FattoreTorsioneX, 1 + (350 - yR) * (350 - yR) * kX / (jX + jY), 1e-6);
  // The product is signed: the eccentricity is about -75 and the pier lies 175 beyond the centre,
  // so its factor falls to about 0.92.
  EXPECT_NEAR(c.ParetiCalcolo(b).FattoreTorsioneX, 1 + (350 - yR) * kX * (600 - yR) / (jX + jY), 1e-6);
  EXPECT_NEAR(c.ParetiCalcolo(y2).FattoreTorsioneY, 1 + 50 * kY * (500 - 100) / (jX + jY), 1e-6);

  // A seismic run moves each eccentricity away from the centre of stiffness.
  c.PianiCalcolo(1).EccentricitaAccidentale = 30;
  CalcolaCentroRigidezze(c);
  EXPECT_NEAR(st.EccentricitaY, 350 - yR, 1e-3);
  c.StatoCalcolo.AnalisiSismica = true;
  c.StatoCalcolo.CentroMasseX = 100;
  CalcolaCentroRigidezze(c);
  // The centre of mass now coincides with the centre of stiffness in X, and a zero eccentricity
  // stays zero despite the accidental 30.
  EXPECT_EQ(st.EccentricitaX, 0);
  EXPECT_NEAR(st.EccentricitaY, 350 - yR - 30, 1e-3);  // G lies below R

  // A step of an incremental analysis halves pier b: only the X values follow.
  const float ey = st.EccentricitaY, rpY = st.RigidezzaPolareY, ftY = st.FattoreTorsioneY, xR = st.CentroRigidezzeX;
  c.ParetiCalcolo(b).RigidezzaX /= 2;
  // After the halving, what is left equals what was removed, so subtracting the new value gives
  // the right floor total.
  c.StatoCalcolo.RigidezzaX -= c.ParetiCalcolo(b).RigidezzaX;
  AggiornaCentroRigidezze(c);
  // The centre moves from about 425 to about 329, towards the pier that kept its stiffness.
  EXPECT_LT(st.CentroRigidezzeY, yR);
  EXPECT_GT(st.EccentricitaY, ey);
  EXPECT_EQ(st.RigidezzaPolareY, rpY);
  EXPECT_EQ(st.FattoreTorsioneY, ftY);
  EXPECT_EQ(st.CentroRigidezzeX, xR);
  EXPECT_NEAR(st.RigidezzaTorsionale, st.RigidezzaPolareX + rpY, 1);
}

TEST_F(Rigidezze, PianoDiSoleStrisceFallisce) {
  Maschio(1, {"1X", 0, 0, 200, 30, 0, "S"});
  Maschio(1, {"1X", 300, 0, 200, 30, 0, "T"});
  Calcolo& c = Calcola();
  EXPECT_EQ(c.StatoCalcolo.RigidezzaX, 0);
  // With a total stiffness of zero the weighted mean has no divisor, so both functions must raise
  // an error.
  EXPECT_NE(NumeroErroreDi([&] { CalcolaCentroRigidezze(c); }), 0);
  EXPECT_NE(NumeroErroreDi([&] { AggiornaCentroRigidezze(c); }), 0);
}

}  // namespace
}  // namespace rasolt
