/*
 * Runs EsportaSezioniQTR on a one-floor model and compares the text it writes, block by block,
 * with expected lines. SetUp prepares the wall and the three checker files, and Gruppo44 writes
 * the results the export reads, so a test calls Gruppo44 before exporting. Blocco then cuts the
 * lines under a heading out of the exported file. The last test removes or damages one input at a
 * time and checks that no output file appears.
 */
#include "exchange/sezioni_qtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/file_gruppi.h"
#include "model/geometria_elemento.h"
#include "platform/cartelle.h"
#include "exchange/modello_prova.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

// One floor without masonry holding one reinforced-concrete bracing wall; the checker installed
// as stand-in files.
class SezioniQtr : public ::testing::Test {
 protected:
  void SetUp() override {
    Modello& m = s().modello;
    test::ModelloVuoto(m, 1);
    m.Piani(1).SenzaMuratura = true;
    m.Pareti(test::AggiungiParete(m, 1, "C", "1X", 200, 0, 200, 30)).Controvento = true;
    s().NomeProgetto = "Casa";
    // The folders have to exist before the files are written, hence the cut at the last slash.
    for (const std::string& f : {ProgrammaQtr(s()), ModelloQtr(s()), ParametriQtr(s())}) {
      CreaCartella(f.substr(0, f.rfind('/')));
      test::ScriviByte(f, "coda\r\n");
    }
  }
  Sessione& s() { return amb.s(); }

  // Group 44 with the wall's values v for 5 X, 5 Y, 6 X, 6 Y (n = 10·v, m = 100·v).
  void Gruppo44(const float v[4]) {
    std::string t = "GRUPPO 44\r\n";
    // Heading lines before each of the four records: five before those of X, four before those of
    // Y.
    const int saltate[4] = {5, 4, 5, 4};
    for (int c = 0; c < 4; ++c) {
      for (int i = 0; i < saltate[c]; ++i) t += "intestazione\r\n";
      t += "1,0\r\n";
      for (int i = 1; i <= 25; ++i) {
        // Of the 25 fields three carry data: the 9th holds v, the 10th 100·v and the 11th 10·v.
        // With v = 2 they are 2, 200 and 20.
        const float x = i == 9 ? v[c] : i == 10 ? 100 * v[c] : i == 11 ? 10 * v[c] : 0;
        t += std::to_string(x) + (i == 25 ? "\r\n" : ",");
      }
    }
    const std::string percorso = ComponiPercorsoGruppo(s(), "44", 1);
    CreaCartella(percorso.substr(0, percorso.rfind('/')));
    test::ScriviByte(percorso, t);
  }
  std::vector<std::string> Blocco(const std::string& titolo, int n) {
    const auto r = test::Righe(test::LeggiByte(FileQtr(s(), 1)));
    auto a = std::find(r.begin(), r.end(), titolo);
    EXPECT_NE(a, r.end());
    // Returns fewer than n lines when the file ends sooner.
    return std::vector<std::string>(a + 1, std::min(r.end(), a + 1 + n));
  }

  test::Ambiente amb;
};

TEST_F(SezioniQtr, ARectangularWallLoadedInXOnlyHasTwoActionLines) {
  const float v[4] = {2, 0, 3, 0};
  Gruppo44(v);
  ASSERT_TRUE(EsportaSezioniQTR(s(), 1));
  // For v = 2 the axial 20 comes out as -20 and the moment 200 as 2, divided by 100. The zero Y
  // results add no lines.
  EXPECT_EQ(Blocco("SOLLECITAZIONI", 4),
            (std::vector<std::string>{"-1 ", " 2 ", "1,-20,0,2,2,0,0", "2,-30,0,3,3,0,0"}));
  // Eight characters cover the line number and the quoted pair, whose comma is part of the field.
  EXPECT_EQ(Blocco("ARMATURE", 2)[1].substr(0, 8), "1,\"1,2\",");
  const auto r = test::Righe(test::LeggiByte(FileQtr(s(), 1)));
  EXPECT_EQ(r[1], "Dati QTR2000 Versione 0130");
  EXPECT_EQ(r[3], "Progetto Casa: Sezioni in c.a. del Piano 1");
  EXPECT_EQ(r.back(), "coda");
}

TEST_F(SezioniQtr, APolygonalWallHasFourLinesAndAYWallTheOtherBars) {
  const float v[4] = {2, 0, 3, 0};
  Gruppo44(v);
  Parete& p = s().modello.Pareti(1);
  p.NumVertici = 5;
  p.Vertici = Vettore<Punto>::Di({{100, -15}, {100, 15}, {200, 30}, {300, 15}, {300, -15}});
  p.QuoteVertici = Vettore<float>(5);
  AggiornaGeometriaParete(p, false, false, false);
  ASSERT_FALSE(p.Rettangolare);
  ASSERT_TRUE(EsportaSezioniQTR(s(), 1));
  EXPECT_EQ(Blocco("SOLLECITAZIONI", 6)[1], " 4 ");
  // The polygon gets a second line per case with moment and shear reversed, so two loaded cases
  // make four lines.
  EXPECT_EQ(Blocco("SOLLECITAZIONI", 6)[3], "2,-20,0,-2,-2,0,0");

  AggiornaGeometriaParete(p, true, false, false);
  p.Rettangolare = true;
  p.Allineamento = "1Y";
  ASSERT_TRUE(EsportaSezioniQTR(s(), 1));
  const auto armature = Blocco("ARMATURE", 3);
  EXPECT_EQ(armature[1].substr(0, 8), "1,\"4,1\",");
  EXPECT_EQ(armature[2].substr(0, 8), "2,\"2,3\",");
}

TEST_F(SezioniQtr, NothingWithoutTheParameterTailOrABracingWallAndNoHalfFileFromADamagedGroup) {
  const float v[4] = {2, 1, 3, 1};
  Gruppo44(v);
  CancellaFile(ParametriQtr(s()));
  EXPECT_FALSE(EsportaSezioniQTR(s(), 1));
  EXPECT_FALSE(fs::exists(FileQtr(s(), 1)));
  // Put back so that the next refusal can come from the missing bracing wall alone.
  test::ScriviByte(ParametriQtr(s()), "coda\r\n");
  s().modello.Pareti(1).Controvento = false;
  EXPECT_FALSE(EsportaSezioniQTR(s(), 1));
  EXPECT_FALSE(fs::exists(FileQtr(s(), 1)));
  s().modello.Pareti(1).Controvento = true;
  // The heading is complete but the record stops after 3 of its 25 fields, so reading fails part
  // way through the export.
  test::ScriviByte(ComponiPercorsoGruppo(s(), "44", 1), "GRUPPO 44\r\nx\r\nx\r\nx\r\nx\r\nx\r\n1,0\r\n1,2,3\r\n");
  EXPECT_NE(test::NumeroErroreDi([&] { EsportaSezioniQTR(s(), 1); }), 0);
  EXPECT_FALSE(fs::exists(FileQtr(s(), 1)));
}

}  // namespace
}  // namespace rasolt
