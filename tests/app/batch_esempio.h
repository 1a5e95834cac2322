#pragma once
// The fixture of the tests of the batch verbs that work on an example project: the batch front end
// run in this process over a temporary home, answering from a list.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "supporto/supporto.h"

namespace rasolt::test {

class BatchSuEsempio : public ::testing::Test {
 protected:
  // Runs the commands on `progetto` with the answers given; the printed lines go to `out`.
  int Esegui(const std::vector<std::string>& risposte, const std::vector<std::string>& comandi) {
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
  // A file of the project's output folder.
  std::string Uscita(const std::string& nome) const {
    return home + "/Output/" + progetto.substr(progetto.rfind('/') + 1) + "/" + nome;
  }

  std::string progetto = "Es-Progetti/Casa-Nuova";
  CartellaTemporanea t;
  std::string home = t / "R";
  std::ostringstream out;
};

}  // namespace rasolt::test
