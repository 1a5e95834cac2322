#include "analysis/statica/trave_continua.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "model/file_gruppi.h"

namespace rasolt {
namespace {

using test::EdificioCalcolo;

// A beam of equal spans of 300 cm (E 30000, I 1000) over restrained floors, one floor station a
// span with 2 kg/cm from above, wall numbers 11, 12, ...
TraveContinua Trave(int campate) {
  TraveContinua t;
  t.NumAppoggi = static_cast<int16_t>(campate + 1);
  t.Campate.Ridimensiona(campate);
  t.Stazioni.Ridimensiona(campate);
  for (int i = 1; i <= campate; ++i) {
    t.Campate(i).Luce = 300;
    t.Campate(i).Modulo = 30000;
    t.Campate(i).Inerzia = 1000;
    StazioneSetto& x = t.Stazioni(i);
    x.Parete = static_cast<int16_t>(10 + i);
    x.Quota = 300.0f * i;
    x.Altezza = 300;
    x.CaricoSuperiore = 2;
  }
  return t;
}

class TraveContinuaProva : public ::testing::Test {
 protected:
  TraveContinuaProva() : e(1) { InizializzaFileGruppi(e.s()); }
  // The station lines (before "VERIFICA") that CalcolaTraveContinua writes for `t`.
  std::vector<std::vector<double>> Stazioni(TraveContinua& t) {
    {
      ScrittoreGruppo g(e.s(), "45", -1);
      EXPECT_TRUE(CalcolaTraveContinua(e.s(), t, &g));
      g.Chiudi();
    }
    std::vector<std::vector<double>> r;
    for (const std::string& riga : e.Gruppo("45", -1)) {
      if (riga == "VERIFICA") break;
      if (riga.rfind("GRUPPO", 0) != 0) r.push_back(test::NumeriRiga(riga));
    }
    return r;
  }
  EdificioCalcolo e;
};

TEST_F(TraveContinuaProva, CampataUnicaCaricataUniformemente) {
  TraveContinua t = Trave(1);
  const float q = -2.5f;
  t.Campate(1).Carichi.push_back({q, 0, 300});
  const auto righe = Stazioni(t);
  EXPECT_NEAR(t.Momenti(1), -q * 300 * 300 / 8, 1e-2);
  ASSERT_EQ(righe.size(), 31u);
  // z/100, span, wall, t/100, K·100, m: the base moment, zero at the top support.
  EXPECT_NEAR(righe.front()[5], -q * 300 * 300 / 8, 1e-2);
  EXPECT_NEAR(righe.back()[0], 3, 1e-6);
  EXPECT_NEAR(righe.back()[5], 0, 0.05);
  EXPECT_EQ(righe.back()[2], 11);
  EXPECT_NEAR(righe.back()[4], 200, 1e-3);
  // The propped cantilever's largest span moment, 9·qL²/128 at 3L/8 from the top.
  EXPECT_NEAR(t.Campate(1).MomentoMinimo, q * 9 * 300 * 300 / 128, 10);
  EXPECT_NEAR(t.Campate(1).MomentoMassimo, -q * 300 * 300 / 8, 1e-2);
  EXPECT_EQ(t.Campate(1).PareteMomentoMassimo, 11);
}

TEST_F(TraveContinuaProva, DueCampateInEquilibrioEStazioneSullAppoggio) {
  TraveContinua t = Trave(2);
  const float q = -1.5f;
  for (int i = 1; i <= 2; ++i) t.Campate(i).Carichi.push_back({q, 0, 300});
  const auto righe = Stazioni(t);
  // The shear above the base and the reactions of the two supports carry the whole load.
  const double reazioni = (t.TagliInizio(2) - t.TagliFine(2)) + (0 - t.TagliFine(3));
  EXPECT_NEAR(t.TagliInizio(1) + reazioni, q * 600, 1e-2);
  // The interior support moment from the two rows of the system.
  EXPECT_NEAR(righe[30][5], t.Momenti(2), 0.05);
  // z = 300 lies on the support: it belongs to span 1, at t = 300.
  ASSERT_EQ(righe.size(), 61u);
  EXPECT_EQ(righe[30][1], 1);
  EXPECT_NEAR(righe[30][3], 3, 1e-6);
  EXPECT_EQ(righe[31][1], 2);
  EXPECT_NEAR(righe[31][3], 0.1, 1e-6);
}

TEST_F(TraveContinuaProva, SenzaFileGliEstremiSonoGliStessiENienteVieneScritto) {
  TraveContinua a = Trave(2), b = Trave(2);
  for (TraveContinua* t : {&a, &b}) {
    t->Campate(1).Forze.push_back({-100, 120});
    t->Campate(2).Carichi.push_back({-1, 50, 100});
  }
  Stazioni(a);
  const std::vector<std::string> prima = e.Gruppo("45", -1);
  ASSERT_TRUE(CalcolaTraveContinua(e.s(), b, nullptr));
  EXPECT_EQ(e.Gruppo("45", -1), prima);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(a.Campate(i).MomentoMassimo, b.Campate(i).MomentoMassimo);
    EXPECT_EQ(a.Campate(i).MomentoMinimo, b.Campate(i).MomentoMinimo);
    EXPECT_EQ(a.Campate(i).PosizioneMinimo, b.Campate(i).PosizioneMinimo);
  }
  // "VERIFICA", one line per span, the closing line.
  const auto fine = std::find(prima.begin(), prima.end(), "VERIFICA");
  ASSERT_NE(fine, prima.end());
  EXPECT_EQ(prima.end() - fine, 4);
}

TEST_F(TraveContinuaProva, SistemaSingolareLasciaGliEstremiPrecedenti) {
  TraveContinua t = Trave(2);
  t.Campate(1).Carichi.push_back({-1, 0, 300});
  ASSERT_TRUE(CalcolaTraveContinua(e.s(), t, nullptr));
  const float massimo = t.Campate(1).MomentoMassimo;
  for (auto [luce, modulo] : {std::pair{300.0f, 0.0f}, std::pair{0.0f, 30000.0f}}) {
    TraveContinua u = t;
    u.Campate(2).Luce = luce;
    u.Campate(2).Modulo = modulo;
    e.s().CodiceMessaggio = 0;
    EXPECT_FALSE(CalcolaTraveContinua(e.s(), u, nullptr));
    EXPECT_EQ(e.s().CodiceMessaggio, kCodiceTraveSingolare);
    EXPECT_EQ(u.Campate(1).MomentoMassimo, massimo);
  }
}

TEST_F(TraveContinuaProva, MensolaDallaBase) {
  TraveContinua t = Trave(1);
  t.NumAppoggi = 1;
  const float p = 0.5f;
  t.Campate(1).Carichi.push_back({-p, 0, 300});
  t.MomentoSbalzo = p * 300 * 300 / 2;
  t.TaglioSbalzo = p * 300;
  const auto righe = Stazioni(t);
  for (const auto& r : righe) {
    const double z = r[0] * 100;
    EXPECT_NEAR(r[5], t.MomentoSbalzo - t.TaglioSbalzo * z + p * z * z / 2, 0.05) << z;
  }
  EXPECT_NEAR(righe.back()[5], 0, 0.05);
}

// A couple at the top of a span leaves the top station with the moment just below it, on the
// first span as on the others.
TEST_F(TraveContinuaProva, CoppiaInSommitaUgualeSuOgniCampata) {
  TraveContinua t = Trave(2);
  const float c = 500;
  for (int i = 1; i <= 2; ++i) t.Campate(i).Coppie.push_back({c, 300});
  const auto righe = Stazioni(t);
  EXPECT_NEAR(righe[30][5], t.Momenti(2) + c, 0.05);
  EXPECT_NEAR(righe[60][5], t.Momenti(3) + c, 0.05);
}

}  // namespace
}  // namespace rasolt
