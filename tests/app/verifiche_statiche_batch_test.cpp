// The static verb on the shipped example projects: the whole analysis, its groups for every floor,
// the summary RV and the result bundle beside the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/esecuzione_batch.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

TEST(VerificheStaticheBatch, AnalisiStaticaCompletaDegliEsempi) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    const test::Esecuzione e = test::EseguiRasoltBatch({"--home", home, "--no-pause", std::string("Es-Progetti/") + nome, "statica"});
    EXPECT_TRUE(Contiene(e.uscita, "E' stata eseguita l'Analisi Statica.")) << e.uscita;
    EXPECT_TRUE(std::filesystem::exists(home + "/Es-Progetti/" + nome + ".ast"));
    // Neither the analysis nor the report's chapters written after it show a message.
    EXPECT_FALSE(Contiene(e.uscita, "MESSAGGIO")) << e.uscita;
    EXPECT_EQ(e.esito, 0) << e.uscita;
    const std::string cartella = home + "/Servizio/" + nome + "/";
    const auto pieno = [&](const std::string& file) {
      const std::vector<std::string> righe = test::Righe(test::LeggiByte(cartella + file));
      return righe.size() >= 2 && righe[0].rfind("GRUPPO ", 0) == 0 && righe[1] != "-9999";
    };
    for (const char* g : {"13.txt", "17.txt", "19.txt", "RV.txt"}) EXPECT_TRUE(pieno(g)) << g;
    // The examples have no setti: their group is empty.
    EXPECT_EQ(test::Righe(test::LeggiByte(cartella + "18.txt")), (std::vector<std::string>{"GRUPPO 18", "-9999"}));
    int piani = 0;
    while (std::filesystem::exists(cartella + "14" + (piani + 1 < 10 ? "0" : "") + std::to_string(piani + 1) + ".txt"))
      ++piani;
    EXPECT_GE(piani, 2);
    for (int k = 1; k <= piani; ++k)
      for (const char* g : {"11", "12", "14", "15", "20", "21", "22"}) {
        const std::string file = g + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".txt";
        EXPECT_TRUE(pieno(file)) << file;
      }
  }
}

}  // namespace
}  // namespace rasolt
