#include "app/batch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "supporto/supporto.h"

namespace rasolt {
namespace {

TEST(Batch, BadArgumentsGiveExitStatusTwo) {
  test::CartellaTemporanea t;
  std::ostringstream out, err;
  EXPECT_EQ(EseguiBatch({}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home"}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home", t.Percorso(), "--sconosciuta", "P"}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home", t.Percorso(), "P", "comando-inesistente"}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home", t.Percorso(), "--answers", t / "manca.txt", "P"}, out, err), 2);
}

TEST(Batch, HelpListsUsage) {
  std::ostringstream out, err;
  EXPECT_EQ(EseguiBatch({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("rasolt-batch"), std::string::npos);
}

TEST(Batch, FirstRunPreparesTheInstallation) {
  test::CartellaTemporanea t;
  std::ostringstream out, err;
  EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo"}, out, err);
  for (const char* sotto : {"Progetti", "Es-Progetti", "Output", "Servizio", "Files", "Manuali"})
    EXPECT_TRUE(EsisteCartella(t / ("R/" + std::string(sotto)))) << sotto;
}

}  // namespace
}  // namespace rasolt
