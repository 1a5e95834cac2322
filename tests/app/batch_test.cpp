#include "app/batch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/blocco_istanza.h"
#include "platform/cartelle.h"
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

TEST(Batch, AnInstallationInUseByAnotherProgramIsLeftAlone) {
  test::CartellaTemporanea t;
  std::ostringstream out, err;
  ASSERT_EQ(EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo"}, out, err), 0);
  test::ScriviByte(t / "R/Servizio/$0005.rsl", "x");
  const std::optional<BloccoIstanza> altro = BloccoIstanza::Prendi(t / ("R/Files/" + std::string(kFileBloccoIstanza)));
  ASSERT_TRUE(altro);
  out.str("");
  EXPECT_EQ(EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo", "salva"}, out, err), 2);
  EXPECT_NE(out.str().find("MESSAGGIO"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("STATO"), std::string::npos) << "nothing opened: " << out.str();
  EXPECT_TRUE(EsisteFile(t / "R/Servizio/$0005.rsl"));
}

}  // namespace
}  // namespace rasolt
