// The static run of the example projects through the foundations, the wind, the earth thrust and
// the D.M. 20.11.1987 checks: groups 13, 14, 17 and 19 to 22 for every floor, the run stopping at
// the overturning stage of the setti, and the same files from a second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/statica/analisi_prova.h"
#include "analysis/statica/analisi_statica.h"
#include "analysis/statica/fasi_statiche.h"
#include "model/file_gruppi.h"
#include "model/messaggi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class VerificheEsempi : public test::ProgettoAnalisi, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { s().NonMostrareMessaggi = true; }
  std::string Leggi(const char* codice, int piano) { return test::LeggiByte(ComponiPercorsoGruppo(s(), codice, piano)); }
  // Every group of the checks, by code and floor.
  std::map<std::string, std::string> Gruppi() {
    std::map<std::string, std::string> g;
    for (const char* codice : {"13", "17", "19"}) g[codice] = Leggi(codice, -1);
    for (int k = 1; k <= s().modello.NumPiani(); ++k)
      for (const char* codice : {"14", "20", "21", "22"}) g[codice + std::to_string(k)] = Leggi(codice, k);
    return g;
  }
  // The run as the program runs it: it goes as far as the stage not built yet.
  void Esegui() {
    ui().AzzeraEventi();
    EseguiAnalisiStatica(s());
    ASSERT_EQ(s().CodiceMessaggio, kCodiceFaseMancante) << (Messaggi().empty() ? "" : Messaggi()[0]);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_NE(Messaggi()[0].find("Verifiche dei Setti a Ribaltamento"), std::string::npos) << Messaggi()[0];
  }
};

TEST_P(VerificheEsempi, GruppiDelleVerificheDiOgniPianoEGliStessiFileAUnSecondoCalcolo) {
  Carica(GetParam());
  const Modello prima = s().modello;
  Esegui();
  EXPECT_TRUE(s().modello == test::ModelloAttesoDopoAnalisi(prima, s().modello));
  const std::map<std::string, std::string> primi = Gruppi();
  const Modello& m = s().modello;
  const int n = m.NumPiani();
  // The floor elevations, worked out in centimetres, are back in metres.
  EXPECT_EQ(m.Piani(0).Quota, m.Piani(0).Altezza);
  for (int k = 1; k <= n; ++k)
    EXPECT_NEAR(m.Piani(k).Quota, m.Piani(k - 1).Quota + m.Piani(k).Altezza + m.Piani(k).SpessoreSolaio / 100.0, 1e-4);
  EXPECT_EQ(test::Righe(primi.at("13")).size(), static_cast<std::size_t>(n + 2));
  EXPECT_EQ(test::Righe(primi.at("19")).size(), static_cast<std::size_t>(n + 1));
  const std::vector<std::string> g17 = test::Righe(primi.at("17"));
  EXPECT_EQ(g17[0], "GRUPPO 17");
  EXPECT_NE(std::find(g17.begin(), g17.end(), "VERTICI NOCCIOLO"), g17.end());
  for (int k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    const std::size_t pareti = static_cast<std::size_t>(m.Piani(k).UltimaParete - m.Piani(k).PrimaParete + 1);
    EXPECT_EQ(test::Righe(primi.at("14" + std::to_string(k))).size(), 1 + pareti);
    for (const char* codice : {"20", "21", "22"}) {
      const std::vector<std::string> righe = test::Righe(primi.at(codice + std::to_string(k)));
      EXPECT_EQ(righe[0], std::string("GRUPPO ") + codice);
      // Each wall: its line, then -1 and its combinations or 0.
      const auto verificate = std::count(righe.begin(), righe.end(), "-1");
      const auto escluse = std::count(righe.begin(), righe.end(), "0");
      EXPECT_EQ(static_cast<std::size_t>(verificate + escluse), pareti) << codice;
      EXPECT_GT(verificate, 0) << codice;
    }
  }
  Esegui();
  EXPECT_EQ(Gruppi(), primi);
}

INSTANTIATE_TEST_SUITE_P(Esempi, VerificheEsempi, ::testing::Values("Casa-Nuova", "Casa-Esistente"));

}  // namespace
}  // namespace rasolt
