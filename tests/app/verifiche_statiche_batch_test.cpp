// The static verb on the shipped example projects through the foundations, the wind, the earth
// thrust and the D.M. 20.11.1987 checks: their groups for every floor, up to the overturning stage
// of the setti.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/esecuzione_batch.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

TEST(VerificheStaticheBatch, GruppiDegliEsempiFinoAiSetti) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    const test::Esecuzione e = test::EseguiRasoltBatch({"--home", home, "--no-pause", std::string("Es-Progetti/") + nome, "statica"});
    if (std::filesystem::exists(home + "/Progetti/Es-Progetti/" + nome + ".ast")) {
      EXPECT_EQ(e.esito, 0) << e.uscita;
    } else {
      EXPECT_EQ(e.esito, 1) << e.uscita;
      EXPECT_TRUE(Contiene(e.uscita, "FASE Verifiche dei Setti a Ribaltamento")) << e.uscita;
      EXPECT_TRUE(Contiene(e.uscita, "non è ancora disponibile | in questa versione del programma: | Verifiche dei Setti a Ribaltamento"))
          << e.uscita;
    }
    const std::string cartella = home + "/Servizio/" + nome + "/";
    const auto pieno = [&](const std::string& file) {
      const std::vector<std::string> righe = test::Righe(test::LeggiByte(cartella + file));
      return righe.size() >= 2 && righe[0].rfind("GRUPPO ", 0) == 0 && righe[1] != "-9999";
    };
    for (const char* g : {"13.txt", "17.txt", "19.txt"}) EXPECT_TRUE(pieno(g)) << g;
    int piani = 0;
    while (std::filesystem::exists(cartella + "14" + (piani + 1 < 10 ? "0" : "") + std::to_string(piani + 1) + ".txt"))
      ++piani;
    EXPECT_GE(piani, 2);
    for (int k = 1; k <= piani; ++k)
      for (const char* g : {"14", "20", "21", "22"}) {
        const std::string file = g + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".txt";
        EXPECT_TRUE(pieno(file)) << file;
      }
  }
}

}  // namespace
}  // namespace rasolt
