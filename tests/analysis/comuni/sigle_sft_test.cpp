#include "analysis/comuni/sigle_sft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "model/geometria.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;

// Floor 1 holds ten walls, so floor 2's first wall has index 11; floor 2 holds six walls on
// "1X" (its walls 3 and 5 masonry piers, 2 a beam) and wall 6 on "2X".
class LetturaSigla : public ::testing::Test {
 protected:
  LetturaSigla() : e(2) {
    for (int i = 0; i < 10; ++i) e.Elemento(1, {"1X", 2.0f * i, 0, 1, 0.3f});
    for (int i = 1; i <= 6; ++i) e.Elemento(2, {i == 6 ? "2X" : "1X", 2.0f * i, 0, 1, 0.3f, 0, i == 2 ? "T" : "M"});
  }
  // The piers read from `sigla` given to floor 2's wall 4.
  std::pair<int, int> Leggi(const std::string& sigla, bool verifica = false) {
    e.m().Pareti(14).Tipologia = sigla;
    int16_t i = -1, j = -1;
    LeggiSiglaSFT(e.m(), 14, i, j, true, verifica, 2);
    return {i, j};
  }
  EdificioCalcolo e;
};

TEST_F(LetturaSigla, NumeriDelPianoDiventanoIndici) {
  ASSERT_EQ(e.m().Piani(2).PrimaParete, 11);
  const struct {
    const char* sigla;
    int primo, secondo;
  } casi[] = {
      {"S3/5", 13, 15}, {"S3/3", 13, 0},  {"S/5", 0, 0},  {"S3/", 0, 0},   {"S3", 13, 0},   {"S", 0, 0},
      {"S7", 0, 0},     {"S3/7", 0, 0},   {"S0/5", 0, 15}, {"S-2", 0, 0},  {" F2/3 ", 12, 13}, {"S2.6/4", 13, 14},
      {"T99999", 0, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.sigla);
    EXPECT_EQ(Leggi(c.sigla), std::make_pair(c.primo, c.secondo));
  }
}

TEST_F(LetturaSigla, ControlloAllineamentoSoloConEntrambiIFlag) {
  // Pier 6 lies on 2X, the element on 1X.
  EXPECT_EQ(Leggi("S3/6", true), std::make_pair(0, 0));
  EXPECT_EQ(Leggi("S3/5", true), std::make_pair(13, 15));
  EXPECT_EQ(Leggi("S3/6", false), std::make_pair(13, 16));
  int16_t i = 0, j = 0;
  LeggiSiglaSFT(e.m(), 14, i, j, false, true, 2);
  EXPECT_EQ(i, 13);
  EXPECT_EQ(j, 16);
}

// Floor 1 of a 3 m storey with 20 cm slabs: piers 1..3 on "2X" turned by 30°, 4 m apart along
// it, each 2 m long; wall 4 the element the designations are applied to.
class ApplicazioneSigla : public ::testing::Test {
 protected:
  ApplicazioneSigla() : e(1) {
    const double t = 30 * 3.141592653589 / 180;
    for (int i = 0; i < 3; ++i) {
      const int w = e.Elemento(1, {"2X", static_cast<float>(4 * i * std::cos(t)), static_cast<float>(4 * i * std::sin(t)),
                                   2, 0.45f, 30});
      Parete& p = m().Pareti(w);
      p.HInizio = 3.1f;
      p.HFine = 3.15f;
      p.HBase = 0.5f;
      p.Materiale = 5;
      p.ResistenzaTaglio = 0.8f;
      p.ModuloElastico = 15000;
      p.ModuloTaglio = 2500;
      p.ResistenzaCompressione = 30;
      p.VincoloFlessionale = 3;
      p.Setto = "A";
    }
    m().Pareti(2).HInizio = 3.05f;
    elemento = e.Elemento(1, {"", 20, 20, 1, 0, 0, "S"});
  }
  Modello& m() { return e.m(); }
  bool Applica(const std::string& sigla, bool quote) {
    bool esito = false;
    ControllaSiglaSFT(e.s(), sigla, elemento, esito, quote);
    return esito;
  }
  EdificioCalcolo e;
  int elemento = 0;
};

TEST_F(ApplicazioneSigla, StrisciaTraDueMaschiPrendeAllineamentoMaterialeELuce) {
  ASSERT_TRUE(Applica("S1/2", false));
  const Parete& s = m().Pareti(elemento);
  EXPECT_EQ(s.Tipologia, "S1/2");
  EXPECT_EQ(s.Allineamento, "2X");
  EXPECT_EQ(s.Angolo, 30);
  EXPECT_EQ(s.Ly, 0.45f);  // its thickness was 0
  EXPECT_EQ(s.Materiale, 5);
  EXPECT_EQ(s.ModuloElastico, 15000);
  EXPECT_EQ(s.ResistenzaCompressione, 30);
  EXPECT_EQ(s.VincoloFlessionale, 3);
  EXPECT_EQ(s.Setto, "A");
  EXPECT_FALSE(s.ConFondazione);
  // From the end of pier 1 (1 m along from its centre) to the start of pier 2 (1 m before its).
  EXPECT_NEAR(s.Lx, 2, 1e-5);
  EXPECT_NEAR(s.Xg, 2 * std::cos(30 * 3.141592653589 / 180), 1e-5);
  EXPECT_NEAR(s.Yg, 1, 1e-5);
  // The polygon follows the new rectangle; heights were not asked for.
  EXPECT_EQ(s.Vertici.Conteggio(), 4);
  EXPECT_NEAR(CalcolaDistanza(s.Vertici(1), s.Vertici(3)), std::sqrt(4 + 0.45 * 0.45), 1e-5);
  EXPECT_EQ(s.HInizio, 3.2f);
}

TEST_F(ApplicazioneSigla, QuoteDellaStrisciaEDellaTrave) {
  ASSERT_TRUE(Applica("S1/2", true));
  const Parete& s = m().Pareti(elemento);
  EXPECT_EQ(s.HInizio, 1);
  EXPECT_EQ(s.HCalcolo, 1);
  EXPECT_EQ(s.HBase, 3.15f - 1);
  for (const float h : s.QuoteVertici) EXPECT_EQ(h, 1);

  // A beam on pier 2 alone: the slab thickness as its height, from pier 2's top.
  m().Pareti(elemento).Tipologia = "T";
  m().Pareti(elemento).CodiceTipologia = TipoTrave;
  ASSERT_TRUE(Applica("T2", true));
  const Parete& t = m().Pareti(elemento);
  EXPECT_EQ(t.HBase, 0.2f);
  EXPECT_EQ(t.HCalcolo, 0.2f);
  EXPECT_EQ(t.HInizio, 3.15f);
  EXPECT_EQ(t.HFine, 3.15f);

  // Between two piers it ends at the second one's start; a steel beam has no height.
  m().Pareti(elemento).Materiale = 2;
  ASSERT_TRUE(Applica("T1/2", true));
  EXPECT_EQ(t.HFine, 3.05f);
  EXPECT_EQ(t.HBase, 0.01f);
  EXPECT_EQ(t.HCalcolo, 0.01f);
}

TEST_F(ApplicazioneSigla, LetteraSolaSenzaMaschi) {
  m().Pareti(elemento).ConFondazione = true;
  EXPECT_FALSE(Applica("T", true));
  const Parete& t = m().Pareti(elemento);
  EXPECT_FALSE(t.ConFondazione);
  EXPECT_EQ(t.HInizio, 3.2f);  // storey height plus slab
  EXPECT_EQ(t.HBase, 0.2f);
  EXPECT_EQ(t.Allineamento, "");
}

TEST_F(ApplicazioneSigla, SigleRifiutateLascianoLElemento) {
  m().Pareti(3).CodiceTipologia = TipoTrave;
  m().Pareti(2).Allineamento = "3X";
  const Parete prima = m().Pareti(elemento);
  for (const char* sigla : {"S1/1", "S4/1", "S1/4", "S1/9", "S0/2", "S3", "S1/2", "S2/", "S1/"}) {
    SCOPED_TRACE(sigla);
    bool esito = true;
    ControllaSiglaSFT(e.s(), sigla, elemento, esito, true);
    EXPECT_FALSE(esito);
    EXPECT_EQ(m().Pareti(elemento), prima);
  }
}

TEST_F(ApplicazioneSigla, ElementoNonRettangolareIntatto) {
  m().Pareti(elemento).Rettangolare = false;
  const Parete prima = m().Pareti(elemento);
  bool esito = true;
  ControllaSiglaSFT(e.s(), "S1/2", elemento, esito, true);
  EXPECT_TRUE(esito);
  EXPECT_EQ(m().Pareti(elemento), prima);
}

TEST(OrdineSigle, SuggerimentiDagliAppoggiVicini) {
  EdificioCalcolo e(1);
  Modello& m = e.m();
  for (const char* nome : {"1X", "2X"}) {
    Allineamento a;
    a.Nome = nome;
    m.Allineamenti.Aggiungi(a);
  }
  e.Elemento(1, {"1X", 3, 0, 2, 0.3f});                    // 1: pier 2..4
  e.Elemento(1, {"1X", 4.5f, 0, 1, 0.3f, 0, "S1/3"});      // 2: strip between its neighbours
  e.Elemento(1, {"1X", 6, 0, 2, 0.3f});                    // 3: pier 5..7
  e.Elemento(1, {"1X", 1, 0, 2, 0.3f, 0, "S3/5"});         // 4: strip first on the alignment
  e.Elemento(1, {"2X", 1, 5, 2, 0.3f});                    // 5
  e.Elemento(1, {"2X", 3, 5, 1, 0.3f, 0, "T"});            // 6: beam without piers
  e.Elemento(1, {"1X", 7.5f, 0, 1, 0.3f, 0, "T5"});        // 7: beam after pier 3
  e.Elemento(1, {"1X", 9, 0, 2, 0.3f, 0, "S"});            // 8: strip after it, a support for beams
  const std::vector<AnomaliaSFT> attese = {
      {6, "Trave   6", ""},
      {8, "Striscia   8", ""},
      {4, "Striscia   4 probabilmente S1 anziché S3/5", "S1"},
      {7, "Trave   7 probabilmente T3/8 anziché T5", "T3/8"},
  };
  EXPECT_EQ(ControllaOrdineSFT(m, 1), attese);
}

}  // namespace
}  // namespace rasolt
