/*
 * Runs the static compression, in-plane bending and shear checks on a masonry pier and compares
 * the lines they write to groups 20, 21 and 22 with values recomputed from the combination table.
 * Loads and wind actions go into the wall's record in the run, while geometry, strengths and
 * reinforcement go into the model. The outcome is read both in the second column of each line and
 * in VerificheEseguite 6, 7 and 8, one for each check. Tests that add a wall drop the run and
 * start another, which also loses the loads set by the fixture.
 */
#include "analysis/statica/verifiche_statiche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/comuni/resistenze_muratura.h"
#include "analysis/taglio_resistente.h"
#include "platform/errori.h"
#include "platform/numeri.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// Floor 1 with a load-bearing, bracing masonry pier 200 × 30 cm, 300 cm high, f,k 50 and
// f,vko 2 kg/cm², loaded at its top; units of a run.
class VerificheStatiche : public ::testing::Test {
 protected:
  // The pier must be in the model before the run starts, because its loads are stored in the run's
  // record for that wall. In combination 3 they give 1.5·6000 + 0.9·3000 = 11700 kg at the top and
  // 16560 at the base, once 1.5·3240 of own weight is added.
  VerificheStatiche() : e(1) {
    w = Pier({"1X", 0, 0, 200, 30});
    e.Avvia().PianoCalcolo = 1;
    CalcoloParete& cw = e.calcolo->ParetiCalcolo(w);
    cw.CaricoGSovrastante = 6000;
    cw.CaricoQSovrastante = 3000;
    cw.PesoProprio = 3240;
  }
  // Fills only the model, so a pier added after the run has started needs a new run.
  // AzioneOrtogonale is the divisor of the out-of-plane moment: 8 stands for simple supports, and
  // tests change it to 12 or 24 for restrained ends or to 0 to exclude the wall.
  int Pier(const DatiElemento& d) {
    const int i = e.Elemento(1, d);
    Parete& p = e.m().Pareti(i);
    p.Portante = p.Controvento = true;
    p.AltezzaCalcolata = p.HCalcolo = 300;
    p.ResistenzaCompressione = 50;
    p.ResistenzaTaglio = 2;
    p.AzioneOrtogonale = 8;
    p.VincoloFlessionale = 12;
    return i;
  }
  CalcoloParete& C(int i) { return e.calcolo->ParetiCalcolo(i); }
  // The combination lines of wall `i` in a group: the lines after its "-1" line.
  std::vector<std::vector<double>> Righe(const std::string& gruppo, int i, int combinazioni) {
    const auto righe = e.Gruppo(gruppo, 1);
    std::vector<std::vector<double>> r;
    for (std::size_t k = 0; k < righe.size(); ++k) {
      // The comma keeps wall 1 from matching wall 10. A combination line can begin with the same
      // number, so the "-1" that must follow is what identifies the wall's own line. An excluded
      // wall has "0" there and gives an empty result.
      if (righe[k].rfind(std::to_string(i) + ",", 0) != 0 || k + 1 >= righe.size() || righe[k + 1] != "-1") continue;
      // The caller must ask for no more lines than the check writes for a wall: 4 in group 20, 5
      // in groups 21 and 22.
      for (int j = 0; j < combinazioni; ++j) r.push_back(test::NumeriRiga(righe[k + 2 + j]));
      break;
    }
    return r;
  }
  EdificioCalcolo e;
  int w;
};

TEST_F(VerificheStatiche, TabellaDelleCombinazioni) {
  const CombinazioneStatica& c3 = CombinazioneVerificaStatica(3);
  EXPECT_EQ(c3.divisore, 3);
  // The comparisons are exact, so factors such as 0.9 and 1.2, which have no exact binary form,
  // must be written as floats.
  EXPECT_EQ(c3.gammaG, 1.5f);
  EXPECT_EQ(c3.gammaQ, 0.9f);
  EXPECT_EQ(c3.gammaP, 1.2f);
  EXPECT_EQ(c3.gammaW, 1.5f);
  EXPECT_EQ(c3.limiteEccentricita, 2);
  EXPECT_EQ(CombinazioneVerificaStatica(4).gammaQ, 0);
  EXPECT_EQ(CombinazioneVerificaStatica(1).limiteEccentricita, 1.3f);
}

TEST_F(VerificheStatiche, CompressioneTreSezioni) {
  C(w).MomentoVento = 1000;
  VerificaCompressioneStatica(*e.calcolo);
  const auto g = e.Gruppo("20", 1);
  // The group title, then the wall's line and its "-1", then four combinations.
  ASSERT_EQ(g.size(), 1u + 2 + 4);
  EXPECT_EQ(g[0], "GRUPPO 20");
  EXPECT_EQ(g[1], "1,200,30,300");
  const auto r = Righe("20", w, 4);
  ASSERT_EQ(r.size(), 4u);
  for (int j = 0; j < 4; ++j) {
    const CombinazioneStatica& k = CombinazioneVerificaStatica(j);
    const std::vector<double>& v = r[j];
    ASSERT_EQ(v.size(), 23u);
    // N and M come in pairs for the top, the middle and the base. Half of the own weight is added
    // at mid-height and all of it at the base: 11700, 14130 and 16560 kg in combination 3.
    const double nTop = k.gammaG * 6000.0f + k.gammaQ * 3000.0f;
    EXPECT_EQ(v[0], j);
    EXPECT_EQ(v[1], 1) << j;
    EXPECT_NEAR(v[2], nTop, 0.01);
    EXPECT_NEAR(v[4], nTop + k.gammaG * 3240 / 2, 0.01);
    EXPECT_NEAR(v[6], nTop + k.gammaG * 3240, 0.01);
    EXPECT_NEAR(v[5], k.gammaW * 1000, 0.01);   // M,mid
    EXPECT_EQ(v[3], 0);                          // x = 8: no end moments
    EXPECT_FLOAT_EQ(v[9], 1.5f);                 // e,a = h/200
    EXPECT_NEAR(v[22], 50.0 / k.divisore, 1e-5);
    // σ = N/Φ/A at each section.
    EXPECT_NEAR(v[13], v[2] / v[12] / 6000, 1e-4);
    EXPECT_NEAR(v[17], v[4] / v[16] / 6000, 1e-4);
  }
  EXPECT_TRUE(e.s().VerificheEseguite(6));
}

TEST_F(VerificheStatiche, CompressioneSoloInMezzeria) {
  e.s().OpzioniCalcolo(21) = true;
  // With 8 the end moments would be zero anyway; 12 makes option 21 responsible for the zeros
  // below.
  e.m().Pareti(w).AzioneOrtogonale = 12;
  C(w).MomentoVento = 1000;
  VerificaCompressioneStatica(*e.calcolo);
  for (const auto& v : Righe("20", w, 4)) {
    EXPECT_TRUE(v[1] == 1 || v[1] == 3);
    EXPECT_EQ(v[3], 0);  // no end moments
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(v[12], 0);  // Φ and σ of the top and the base
    EXPECT_EQ(v[13], 0);
    EXPECT_EQ(v[20], 0);
    EXPECT_EQ(v[21], 0);
    EXPECT_GT(v[16], 0);
  }
}

TEST_F(VerificheStatiche, CompressioneDiParetiControTerra) {
  Parete& p = e.m().Pareti(w);
  p.SpintaTerreno = true;
  C(w).SpintaTerrenoStatica = 712.5f;
  C(w).QuotaSpintaStatica = 50;
  const double s = 712.5, z = 50, h = 300;
  // Moments of a beam of span h under a point load s at z from the base: d and c are the fixed-end
  // moments at the base and the top, i and jj the mid-height moments with simple and fixed ends.
  // Here d ≈ 24740, c ≈ 4948 and i = 17812.5 kg·cm, and jj = i - (c + d)/2 ≈ 2969.
  const double d = s * z * (h - z) * (h - z) / (h * h);
  const double c = s * z * z * (h - z) / (h * h);
  const double i = s * (h - z) / h * h / 2 - s * (h / 2 - z);
  const double jj = s * (h - z) * (h - z) * (h + 2 * z) / (h * h * h) * h / 2 - d - s * (h / 2 - z);
  // Simply supported: M,mid = I, no end moments.
  VerificaCompressioneStatica(*e.calcolo);
  auto r = Righe("20", w, 4);
  EXPECT_NEAR(r[0][5], i, 0.01);
  EXPECT_EQ(r[0][3], 0);
  EXPECT_EQ(r[0][7], 0);
  // Fixed at both ends (x = 24, F = γG): M,mid = J and the fixed-end moments, in combination 0.
  p.AzioneOrtogonale = 24;
  // The second check replaces the group's lines, so Righe has to read them again.
  VerificaCompressioneStatica(*e.calcolo);
  r = Righe("20", w, 4);
  EXPECT_NEAR(r[0][5], jj, 0.01);
  EXPECT_NEAR(r[0][7], d, 0.01);
  EXPECT_NEAR(r[0][3], c, 0.01);
}

TEST_F(VerificheStatiche, CompressioneOltreUnTerzoDelloSpessore) {
  // A large out-of-plane moment puts e,mid beyond 0.33·t: not satisfied, with Φ and σ at 0.
  C(w).MomentoVento = 1e6f;
  VerificaCompressioneStatica(*e.calcolo);
  const auto r = Righe("20", w, 4);
  // The limit is 9.9 cm. For scale, combination 3 has 1.5e6/14130, about 106 cm.
  EXPECT_GT(r[0][15], 0.33 * 30);
  EXPECT_GE(r[0][1], 2);
  EXPECT_EQ(r[0][16], 0);
  EXPECT_EQ(r[0][17], 0);
  EXPECT_FALSE(e.s().VerificheEseguite(6));
}

TEST_F(VerificheStatiche, RinforzoFuoriPianoRiduceIMomenti) {
  e.m().Edificio.MuraturaOrdinaria = true;
  Rinforzo& r = e.m().Rinforzi(w);
  r.Effettivo = r.EntrambeFacce = true;
  r.LarghezzaStriscia = 10;
  r.IncrementoFuOrtogonale = 25;
  C(w).MomentoVento = 1000;
  VerificaCompressioneStatica(*e.calcolo);
  const auto v = Righe("20", w, 4);
  EXPECT_NEAR(v[1][5], 1000, 0.01);
  // The 25% increment divides the moment, 1125/1.25 = 900, while combination 1 above keeps its
  // full 1000.
  EXPECT_NEAR(v[2][5], 1.125 * 1000 / 1.25, 0.01);
}

TEST_F(VerificheStatiche, ParetiEscluseEParetiScariche) {
  const int fuori = Pier({"2X", 500, 0, 200, 30});
  e.m().Pareti(fuori).AzioneOrtogonale = 0;
  // The new run has records for both piers but none of the fixture's loads, so the 100 kg of own
  // weight set below is the only vertical load, and clearing it later leaves N at zero.
  e.calcolo = nullptr;
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 1;
  c.ParetiCalcolo(w).PesoProprio = 100;
  VerificaCompressioneStatica(c);
  const auto g = e.Gruppo("20", 1);
  EXPECT_EQ(g[7], "2,200,30,300");
  EXPECT_EQ(g[8], "0");
  // A checked wall without any vertical load cannot be checked.
  c.ParetiCalcolo(w).PesoProprio = 0;
  EXPECT_NE(NumeroErroreDi([&] { VerificaCompressioneStatica(c); }), 0);
  EXPECT_NE(NumeroErroreDi([&] { VerificaPressoFlessioneStatica(c); }), 0);
  // Without thickness the section has no area to divide the shear by.
  e.m().Pareti(w).Spessore = 0;
  EXPECT_EQ(NumeroErroreDi([&] { VerificaTaglioStatica(c); }), ErrDivisioneZero);
}

TEST_F(VerificheStatiche, PressoflessioneNelPiano) {
  C(w).MomentoVentoBase = 1e5f;
  VerificaPressoFlessioneStatica(*e.calcolo);
  const auto r = Righe("21", w, 5);
  ASSERT_EQ(r.size(), 5u);
  for (int j = 0; j < 5; ++j) {
    const CombinazioneStatica& k = CombinazioneVerificaStatica(j);
    const std::vector<double>& v = r[j];
    ASSERT_EQ(v.size(), 10u);
    const double n = k.gammaG * 6000.0f + k.gammaQ * 3000.0f + k.gammaG * 3240.0f;
    EXPECT_NEAR(v[2], n, 0.01);
    EXPECT_NEAR(v[3], k.gammaW * 1e5, 0.01);
    // The in-plane eccentricity is M/N at the base: 150000/16560, about 9.06 cm, in combination 3.
    EXPECT_NEAR(v[5], v[3] / v[2], 1e-4);
    // No out-of-plane moment acts, so the transverse factor depends only on the accidental
    // eccentricity 300/200 = 1.5 cm.
    EXPECT_NEAR(v[6], CalcolaCoefficientePhi(1.5f, 30, 300), 1e-6) << "e,t = e,a";
    EXPECT_NEAR(v[8], v[2] / v[6] / v[7] / 6000, 1e-4);
    EXPECT_EQ(v[1], v[8] <= 50.0 / k.divisore ? 1 : 2);
  }
}

TEST_F(VerificheStatiche, PressoflessioneFuoriDalLimiteEPareteEsclusa) {
  // In combination 3, e is 1.5e7/16560, about 906 cm, so 6·e/L is about 27.
  C(w).MomentoVentoBase = 1e7f;  // 6·e/L far beyond 2
  VerificaPressoFlessioneStatica(*e.calcolo);
  for (const auto& v : Righe("21", w, 5)) {
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[6], 0);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(v[8], 0);
  }
  EXPECT_FALSE(e.s().VerificheEseguite(7));
  // Slender walls only, with H/L = 1.5 below the limit: skipped.
  e.s().OpzioniCalcolo(28) = true;
  e.s().ParametriCalcolo(16) = 2;
  VerificaPressoFlessioneStatica(*e.calcolo);
  EXPECT_EQ(e.Gruppo("21", 1)[2], "0");
  // A pier carrying strips is skipped too.
  e.s().OpzioniCalcolo(28) = false;
  // Option 28 is off again, so the strips are the only reason left to skip the pier.
  e.m().Rinforzi(w).Effettivo = true;
  e.m().Rinforzi(w).AreaStriscia = 1;
  VerificaPressoFlessioneStatica(*e.calcolo);
  EXPECT_EQ(e.Gruppo("21", 1)[2], "0");
}

TEST_F(VerificheStatiche, TaglioInSommitaDiUnMaschioScarico) {
  e.s().OpzioniCalcolo(8) = true;
  e.s().OpzioniCalcolo(10) = false;
  // The own weight stays in the record but does not load the top section, so N is zero there and
  // M/N cannot be formed.
  C(w).CaricoGSovrastante = C(w).CaricoQSovrastante = 0;
  C(w).TaglioVento = 500;
  C(w).MomentoVentoSommita = 1000;
  VerificaTaglioStatica(*e.calcolo);
  const auto r = Righe("22", w, 5);
  ASSERT_EQ(r.size(), 5u);
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(r[j][1], 2) << j;
    EXPECT_EQ(r[j][5], 0) << "no eccentricity without load";
    // Combinations 0 and 1 are inactive for shear and carry 9999999 as their resistance; the
    // others resist nothing.
    EXPECT_EQ(r[j][9], j < 2 ? 9999999 : 0) << j;
  }
  EXPECT_FALSE(e.s().VerificheEseguite(8));
  // With option 19 the unloaded pier resists A·f,vko/b.
  e.s().VerificheEseguite(8) = true;
  e.s().OpzioniCalcolo(19) = true;
  VerificaTaglioStatica(*e.calcolo);
  const auto s = Righe("22", w, 5);
  EXPECT_EQ(s[2][1], 1);
  // 6000·2/3 = 4000 kg, well above the 1.125·500 = 562.5 kg of combination 2.
  EXPECT_NEAR(s[2][9], 6000 * 2.0 / 3, 0.01);
  EXPECT_NEAR(s[2][7], 1.125 * 500 / 6000, 1e-6);
}

TEST_F(VerificheStatiche, TaglioDiUnPilastroInCemento) {
  const int r = e.Elemento(1, {"2X", 500, 0, 30, 30, 0, "R"});
  e.m().Pareti(r).Controvento = true;
  e.m().Pareti(r).HCalcolo = 300;
  e.calcolo = nullptr;
  Calcolo& c = e.Avvia();
  c.PianoCalcolo = 1;
  c.ParetiCalcolo(r).TaglioVento = 100;
  VerificaTaglioStatica(c);
  const auto g = e.Gruppo("22", 1);
  std::vector<std::string> righe;
  // The pillar is found by number and section; skipping its line and the "-1" leaves the five
  // combinations.
  for (std::size_t k = 0; k < g.size(); ++k)
    if (g[k].rfind("2,30,30", 0) == 0) righe.assign(g.begin() + static_cast<long>(k) + 2, g.begin() + static_cast<long>(k) + 7);
  ASSERT_EQ(righe.size(), 5u);
  for (int j = 0; j < 5; ++j) {
    const auto v = test::NumeriRiga(righe[j]);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[9], 9999999);
    EXPECT_NE(righe[j].find(",0,0,0,9999999"), std::string::npos) << righe[j];
  }
}

TEST_F(VerificheStatiche, TaglioConESenzaParzializzazione) {
  C(w).TaglioVento = 2000;
  C(w).MomentoVentoBase = 1e5f;
  VerificaTaglioStatica(*e.calcolo);
  auto r = Righe("22", w, 5);
  const std::vector<double>& v = r[3];
  // Combination 3 gives 16560 kg, a mean stress of 2.76 kg/cm², and a shear of 1.5·2000 = 3000 kg.
  const double n = 1.5 * 6000 + 0.9f * 3000 + 1.5 * 3240;
  EXPECT_NEAR(v[2], n, 0.01);
  EXPECT_NEAR(v[5], 1.5 * 1e5 / n, 1e-4);
  const float fvd = CalcolaResistenzaTaglio(e.m(), e.m().Pareti(w), CSng(n / 6000), 2) / 3;
  EXPECT_NEAR(v[8], fvd, 1e-5);
  // The factor in column 6 reduces the section: it multiplies the resistance here and divides the
  // area under the shear stress below.
  EXPECT_NEAR(v[9], 6000 * fvd * v[6], 0.1);
  EXPECT_NEAR(v[7], 3000 / v[6] / 6000, 1e-5);
  EXPECT_EQ(v[1], 1);
  // Option 20: no partialisation.
  e.s().OpzioniCalcolo(20) = true;
  VerificaTaglioStatica(*e.calcolo);
  r = Righe("22", w, 5);
  EXPECT_EQ(r[3][5], 0);
  EXPECT_EQ(r[3][6], 1);
  EXPECT_NEAR(r[3][9], 6000 * fvd, 0.1);
  // Beyond the eccentricity limit: not satisfied, nothing resists.
  e.s().OpzioniCalcolo(20) = false;
  // Option 20 had to be cleared first, since it holds the eccentricity at zero.
  C(w).MomentoVentoBase = 1e7f;
  VerificaTaglioStatica(*e.calcolo);
  r = Righe("22", w, 5);
  EXPECT_EQ(r[3][1], 2);
  EXPECT_EQ(r[3][7], 0);
  EXPECT_EQ(r[3][9], 0);
  EXPECT_EQ(r[0][9], 9999999) << "inactive combinations";
}

TEST_F(VerificheStatiche, TaglioDiUnMaschioRinforzato) {
  e.m().Edificio.MuraturaOrdinaria = true;
  Rinforzo& ri = e.m().Rinforzi(w);
  ri.Effettivo = true;
  ri.LarghezzaStriscia = 10;
  ri.IncrementoFuComplanare = 20;
  C(w).TaglioVento = 2000;
  VerificaTaglioStatica(*e.calcolo);
  const auto r = Righe("22", w, 5);
  EXPECT_EQ(r[0][9], 9999999);
  EXPECT_EQ(r[0][1], 1);
  const double sigma = r[2][2] / 6000;
  // A reinforced pier works on 0.8 of its length: 160·30 = 4800 cm², raised by the 20% increment
  // to 5760 for the resistance only. The stress below uses the plain 4800, so 2250/4800 ≈ 0.469
  // kg/cm².
  EXPECT_NEAR(r[2][9], (2 + 0.4 * sigma) / 3 * 30 * 0.8 * 200 * 1.2, 0.5);
  EXPECT_EQ(r[2][5], 0);
  EXPECT_EQ(r[2][6], 1);
  EXPECT_NEAR(r[2][7], 1.125 * 2000 / (0.8 * 200 * 30), 1e-5);
  // The divisor stays in the run's shared state after the check, where later code can read it.
  EXPECT_EQ(e.calcolo->StatoCalcolo.Divisore, 3);
}

}  // namespace
}  // namespace rasolt
