// The analysis verbs of the batch front end, end to end on the shipped example projects.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "supporto/supporto.h"

namespace rasolt {
namespace {

struct Esecuzione {
  int esito = -1;
  std::string uscita;
};

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

class ComandiAnalisiBatch : public ::testing::Test {
 protected:
  Esecuzione Esegui(const std::vector<std::string>& argomenti) {
    std::string comando = std::string(RASOLT_BATCH_EXE) + " --home '" + home + "' --no-pause";
    for (const auto& a : argomenti) comando += " '" + a + "'";
    comando += " 2>&1";
    Esecuzione e;
    FILE* p = ::popen(comando.c_str(), "r");
    if (!p) return e;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) e.uscita.append(buffer, n);
    const int stato = ::pclose(p);
    e.esito = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return e;
  }
  test::CartellaTemporanea t;
  std::string home = t / "R";
};

TEST_F(ComandiAnalisiBatch, CheckUpOfTheExamples) {
  for (const char* esempio : {"Es-Progetti/Casa-Nuova", "Es-Progetti/Casa-Esistente"}) {
    SCOPED_TRACE(esempio);
    const Esecuzione e = Esegui({esempio, "controllo"});
    EXPECT_EQ(e.esito, 0) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "STATO Check-up Dati in corso.\n")) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "Check-up Dati eseguito: nessun errore intercettabile è stato rilevato.")) << e.uscita;
    const auto righe = test::Righe(test::LeggiByte(home + "/Files/Check.txt"));
    int nessuno = 0;
    for (const auto& r : righe) nessuno += r == "Nessun errore rilevato";
    EXPECT_EQ(nessuno, 3);
  }
}

TEST_F(ComandiAnalisiBatch, StaticAnalysisRunsAsFarAsItIsBuilt) {
  const Esecuzione e = Esegui({"Es-Progetti/Casa-Nuova", "statica"});
  EXPECT_TRUE(Contiene(e.uscita, "STATO Analisi Statica: Controllo dati.\n")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "AVANZAMENTO  Analisi Statica\n")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "FASE Elaborazione Allineamenti")) << e.uscita;
  if (std::filesystem::exists(home + "/Es-Progetti/Casa-Nuova.ast")) {
    EXPECT_EQ(e.esito, 0) << e.uscita;
  } else {
    EXPECT_EQ(e.esito, 1) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "la fase seguente non è ancora disponibile")) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "STATO Analisi Statica interrotta: controllare la correttezza dei dati. \n"))
        << e.uscita;
  }
}

}  // namespace
}  // namespace rasolt
