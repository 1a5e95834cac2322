/*
 * Runs batch commands on one example project and checks their exit status, their printed text and
 * the files they leave. Each call to Esegui takes the answer lines first and the commands second,
 * and the tests then search the text in out. Files under home carry over from one run to the next
 * within a test, so a test can prepare an input, run a command and read back the result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_esempio.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

class ComandiDocumentiBatch : public test::BatchSuEsempio {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test starts with this project
  // selected.
  ComandiDocumentiBatch() { progetto = "Es-Progetti/Casa-Esistente"; }
};

TEST_F(ComandiDocumentiBatch, UndoDepthIsWrittenToTheSettings) {
  // Reads the file again at each call, so it shows what the latest run wrote.
  const auto prima = [this] { return test::Righe(test::LeggiByte(home + "/Files/Impostaz.txt")).at(0); };
  ASSERT_EQ(Esegui({"12"}, {"profondita-annulla"}), 0) << out.str();
  EXPECT_EQ(prima(), "\"Massimo numero progetti recuperabili\",12");
  // Zero is not stored as given: the settings line then holds -1.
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

// The chart, the results report and the drawing of the interventions read only a whole .ase: a
// file cut inside its last line, or with a line of the wrong length, is named as damaged, and
// nothing of it is shown.
TEST_F(ComandiDocumentiBatch, ExpertResultsFromAWholeFileOnly) {
  // The drawing of the interventions needs the seismic results.
  ASSERT_EQ(Esegui({}, {"sismica"}), 0) << out.str();
  const std::string ase = home + "/Es-Progetti/Casa-Esistente.ase";
  // The first line holds 8 values and each later one 13.
  const std::string intero =
      "0.5,0.6,9999,9999,0.5,0.6,0.5,0.7\r\n"
      "1,1,2,0,11,0.6,0.7,9999,9999,0.6,0.7,0.6,0.7\r\n"
      "2,1,1,0,5,0.7,0.8,9999,9999,0.7,0.8,0.7,0.7\r\n";
  test::ScriviByte(ase, intero);
  ASSERT_EQ(Esegui({}, {"grafico-esperto"}), 0) << out.str();
  // Row 2 comes from the file's last line, so finding it shows that the chart read to the end.
  EXPECT_TRUE(Contiene(out.str(), "\n  2 | 0.700 | 0.700 |")) << out.str();

  struct Caso {
    const char* nome;
    std::string ase;
    const char* motivo;
  };
  // Dropping 20 characters, line end included, leaves the last line as
  // "2,1,1,0,5,0.7,0.8,9999,99".
  const Caso casi[] = {
      {"cut inside its last line", intero.substr(0, intero.size() - 20), "l'ultima riga è interrotta"},
      {"a line of twelve items", "0.5,0.6,9999,9999,0.5,0.6,0.5,0.7\r\n1,1,2,0,11,0.6,0.7,9999,9999,0.6,0.7,0.6\r\n",
       "la riga 2 contiene 12 valori invece di 13"},
  };
  const std::string disegno = "finestra=2d tipo=86 piano=1 file=interventi.png json=interventi.json";
  // The drawing must first succeed with the whole file, so that its later failures can only come
  // from the damage.
  ASSERT_EQ(Esegui({disegno}, {"disegno"}), 0) << out.str();
  const std::string json = test::LeggiByte(home + "/Output/Casa-Esistente/interventi.json");
  EXPECT_TRUE(Contiene(json, "\"tipo\": 86,")) << json.substr(0, 400);
  EXPECT_TRUE(Contiene(json, "\"messaggi\": []")) << json.substr(0, 400);
  for (const Caso& c : casi) {
    for (const char* comando : {"grafico-esperto", "risultati-esperto", "disegno"}) {
      SCOPED_TRACE(std::string(c.nome) + ", " + comando);
      test::ScriviByte(ase, c.ase);
      // Removes any earlier report; otherwise the check that none exists could fail on an old
      // file.
      CancellaFile(home + "/Output/Casa-Esistente/Risultati_Esperto.rtf");
      EXPECT_EQ(Esegui({disegno}, {comando}), 1);
      EXPECT_TRUE(Contiene(out.str(), "Il file dei risultati del Sistema Esperto " + ase)) << out.str();
      EXPECT_TRUE(Contiene(out.str(), c.motivo)) << out.str();
      EXPECT_FALSE(Contiene(out.str(), "Grafico Risultati")) << out.str();
      EXPECT_FALSE(EsisteFile(home + "/Output/Casa-Esistente/Risultati_Esperto.rtf"));
    }
  }
}

}  // namespace
}  // namespace rasolt
