#include "analysis/sismica/spostamenti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "model/file_gruppi.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;

// The lines a group holds after its "SPOSTAMENTI" title.
std::vector<std::string> Spostamenti(test::EdificioCalcolo& e, const char* gruppo, int piano) {
  const std::vector<std::string> g = e.Gruppo(gruppo, piano);
  const auto i = std::find(g.begin(), g.end(), "SPOSTAMENTI");
  return i == g.end() ? std::vector<std::string>{} : std::vector<std::string>(i + 1, g.end());
}

// Three floors: a pier and a strip on floor 1, a pier on floor 2, a strip alone on floor 3. Group
// 35 holds per combination and direction the SLV record with the floor's and the elements'
// displacement (cm); CDC 6 has twice the displacements of CDC 5.
class SpostamentiMetodo : public ::testing::Test {
 protected:
  SpostamentiMetodo() : e(3) {
    for (int k = 1; k <= 3; ++k) e.m().Piani(k).Quota = 320.0f * (k - 1);
    e.Elemento(1, DatiElemento{"1X", 0, 0, 100, 30});
    const int striscia1 = e.Elemento(1, DatiElemento{"2X", 0, 500, 100, 30});
    e.Elemento(2, DatiElemento{"1X", 0, 0, 100, 30});
    const int striscia3 = e.Elemento(3, DatiElemento{"1X", 0, 0, 100, 30});
    for (const int i : {striscia1, striscia3}) e.m().Pareti(i).CodiceTipologia = TipoStriscia;
    e.m().Pareti(1).HBase = 300;
    e.m().Pareti(3).HBase = 280;
    e.Avvia();
    // Floor, then element displacements in X and Y (cm), for CDC 5.
    Scrivi(1, {0.1f, 0.2f, 0.7f}, {0, 0, 0});
    Scrivi(2, {0.3f, 0.5f}, {0.05f, 0.1f});
    Scrivi(3, {0.1f, 0.1f}, {0, 0});
  }

  void Scrivi(int k, const std::vector<float>& x, const std::vector<float>& y) {
    ScrittoreGruppo g(e.s(), "35", k);
    const Piano& p = e.m().Piani(k);
    for (const int cdc : {5, 6}) {
      g.Riga("CDC " + std::to_string(cdc));
      for (const char* dir : {"X", "Y"}) {
        const std::vector<float>& d = *dir == 'X' ? x : y;
        // A state before SLV, which the reading passes over.
        g.Intero(k).Testo(std::string("SLE ") + dir).Intero(-1).FineRiga();
        g.Singolo(1).Singolo(2).Singolo(99).FineRiga();
        g.Intero(k).Testo(std::string("SLV ") + dir).Intero(-1).FineRiga();
        g.Singolo(1000).Singolo(5000).Singolo(d[0] * (cdc - 4)).FineRiga();
        g.Singolo(1000).Singolo(900).Singolo(1.1).FineRiga();
        g.Singolo(0.1).Singolo(0.1).Singolo(1).FineRiga();
        for (int i = p.PrimaParete; i <= p.UltimaParete; ++i)
          g.Intero(i).Singolo(500).Singolo(2500).Singolo(d[static_cast<std::size_t>(i - p.PrimaParete + 1)] * (cdc - 4))
              .Singolo(1).Lungo(10000).Lungo(300).Intero(3).Intero(0).FineRiga();
      }
    }
    g.Chiudi();
  }

  test::EdificioCalcolo e;
};

TEST_F(SpostamentiMetodo, SommatiDalPrimoPianoConIlRapportoAltezzaSpostamento) {
  CalcolaSpostamenti(*e.calcolo, "35");
  // Floor 1: the pier 3000 / 2 mm; the strip writes zeros; Y without displacement gives 99999.
  EXPECT_EQ(Spostamenti(e, "35", 1),
            (std::vector<std::string>{"CDC 5", "X", "1,1,1500", "1,2,2,1500", "2,0,0,99999", "Y", "0,0,99999",
                                      "1,0,0,99999", "2,0,0,99999", "CDC 6", "X", "2,2,750", "1,4,4,750", "2,0,0,99999",
                                      "Y", "0,0,99999", "1,0,0,99999", "2,0,0,99999"}));
  // Floor 2: the pier adds its 5 mm to the floor below's 1 mm: (320 + 280) · 10 / 6; in Y its
  // 1 mm over the floor below's 0.
  const std::vector<std::string> p2 = Spostamenti(e, "35", 2);
  ASSERT_GE(p2.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(p2.begin(), p2.begin() + 7),
            (std::vector<std::string>{"CDC 5", "X", "3,4,1000", "3,5,6,1000", "Y", "0.5,0.5,6000", "3,1,1,6000"}));
  // Floor 3: a floor of strips only has no ratio.
  const std::vector<std::string> p3 = Spostamenti(e, "35", 3);
  ASSERT_GE(p3.size(), 4u);
  EXPECT_EQ(p3[2], "1,5,99999");
  EXPECT_EQ(p3[3], "4,0,0,99999");
  EXPECT_EQ(e.calcolo->PianiCalcolo(2).SpostamentoAssolutoX, 8.0f);  // CDC 6 stays in the records
  EXPECT_EQ(e.calcolo->ParetiCalcolo(3).RapportoSpostamentoX, 500.0f);
}

TEST_F(SpostamentiMetodo, GruppoSenzaLeRigheAtteseOSconosciuto) {
  ScrittoreGruppo(e.s(), "35", 2).Chiudi();
  try {
    CalcolaSpostamenti(*e.calcolo, "35");
    FAIL();
  } catch (const ErroreRunTime& err) {
    EXPECT_EQ(err.Numero(), ErrOltreFineFile);
  }
  try {
    CalcolaSpostamenti(*e.calcolo, "34");
    FAIL();
  } catch (const ErroreRunTime& err) {
    EXPECT_EQ(err.Numero(), ErrChiamataNonValida);
  }
}

// The shear checks: an element marked 0 (not verified) has no displacement; a verified one takes d
// (item 12 in group 33, 11 in group 41) from the line of the combination.
TEST(SpostamentiTaglio, ElementoNonVerificatoAZeroEDallaRigaDellaCombinazione) {
  for (const auto& [gruppo, voce] : {std::pair{"33", 12}, {"41", 11}}) {
    SCOPED_TRACE(gruppo);
    test::EdificioCalcolo e(1);
    e.Elemento(1, DatiElemento{"1X", 0, 0, 100, 30});
    e.Elemento(1, DatiElemento{"2X", 0, 500, 100, 30});
    e.m().Pareti(1).HBase = e.m().Pareti(2).HBase = 300;
    e.Avvia();
    {
      ScrittoreGruppo g(e.s(), gruppo, 1);
      for (const char* dir : {"X", "Y"}) {
        g.Intero(1).Testo(dir).FineRiga();
        g.Intero(1).Singolo(10000).Singolo(5000).Singolo(0.2).FineRiga();
        g.Intero(1).Singolo(100).Singolo(30).Singolo(300).FineRiga();
        g.Intero(-1).FineRiga();
        for (const int cdc : {5, 6}) {
          g.Intero(cdc).Intero(1);
          for (int i = 3; i < voce; ++i) g.Singolo(7);
          g.Singolo(cdc == 5 ? 0.1 : 0.3).Singolo(2).FineRiga();
        }
        g.Intero(2).Singolo(100).Singolo(30).Singolo(300).FineRiga();
        g.Intero(0).FineRiga();
      }
      g.Chiudi();
    }
    CalcolaSpostamenti(*e.calcolo, gruppo);
    const std::vector<std::string> v = Spostamenti(e, gruppo, 1);
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 5),
              (std::vector<std::string>{"CDC 5", "X", "2,2,3000", "1,1,1,3000", "2,0,0,99999"}));
    // CDC 6: the floor line stays, the element's 3 mm gives the floor's ratio 3000 / 3.
    EXPECT_EQ(v[11], "2,2,1000");
    EXPECT_EQ(v[12], "1,3,3,1000");
  }
}

}  // namespace
}  // namespace rasolt
