#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

class ComandiDocumentiBatch : public ::testing::Test {
 protected:
  int Esegui(const std::vector<std::string>& risposte, const std::vector<std::string>& comandi,
             const std::string& progetto = "Es-Progetti/Casa-Esistente") {
    {
      std::ofstream f(t / "risposte.txt", std::ios::trunc);
      for (const auto& r : risposte) f << r << "\n";
    }
    std::vector<std::string> argomenti{"--home", home, "--no-pause", "--answers", t / "risposte.txt", progetto};
    argomenti.insert(argomenti.end(), comandi.begin(), comandi.end());
    out.str("");
    std::ostringstream err;
    return EseguiBatch(argomenti, out, err);
  }
  test::CartellaTemporanea t;
  std::string home = t / "R";
  std::ostringstream out;
};

TEST_F(ComandiDocumentiBatch, UndoDepthIsWrittenToTheSettings) {
  const auto prima = [this] { return test::Righe(test::LeggiByte(home + "/Files/Impostaz.txt")).at(0); };
  ASSERT_EQ(Esegui({"12"}, {"profondita-annulla"}), 0) << out.str();
  EXPECT_EQ(prima(), "\"Massimo numero progetti recuperabili\",12");
  ASSERT_EQ(Esegui({"0"}, {"profondita-annulla"}), 0) << out.str();
  EXPECT_EQ(prima(), "\"Massimo numero progetti recuperabili\",-1");
  ASSERT_EQ(Esegui({}, {"informazioni-sistema"}), 0);
  EXPECT_TRUE(Contiene(out.str(), "Sistema operativo: Linux")) << out.str();
}

TEST_F(ComandiDocumentiBatch, ExpertChartNeedsItsResults) {
  // The example's expert results are not current: message -5.
  EXPECT_EQ(Esegui({}, {"grafico-esperto"}), 1);
  EXPECT_TRUE(Contiene(out.str(), "Sistema Esperto")) << out.str();
}

}  // namespace
}  // namespace rasolt
