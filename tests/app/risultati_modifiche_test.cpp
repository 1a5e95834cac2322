// Results belong to the model they were computed from: a change of the model by the user puts
// them out of date and the save that follows deletes their files, so that the project reopened
// shows no result of an older model; a save right after a run keeps the run's results.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::ScriviByte;

class RisultatiDopoModifiche : public ::testing::Test {
 protected:
  // One seismic run of the example, whose project and bundles every case starts from.
  static void SetUpTestSuite() {
    casa_ = new test::CartellaTemporanea;
    std::ostringstream out, err;
    ASSERT_EQ(EseguiBatch({"--home", Home(), "--no-pause", "--yes", "Es-Progetti/Casa-Nuova.rsl", "sismica", "salva"},
                          out, err),
              0)
        << out.str() << err.str();
    for (const char* e : {".rsl", ".ast", ".asm"}) iniziali_[e] = LeggiByte(Base() + e);
  }
  static void TearDownTestSuite() {
    delete casa_;
    casa_ = nullptr;
  }
  void SetUp() override {
    for (const auto& [e, byte] : iniziali_) ScriviByte(Base() + e, byte);
  }

  static std::string Home() { return *casa_ / "R"; }
  static std::string Base() { return Home() + "/Es-Progetti/Casa-Nuova"; }

  int Esegui(const std::vector<std::string>& risposte, const std::vector<std::string>& comandi) {
    std::string r;
    for (const auto& x : risposte) r += x + "\n";
    ScriviByte(*casa_ / "risposte.txt", r);
    std::vector<std::string> a = {"--home", Home(), "--answers", *casa_ / "risposte.txt", "--no-pause",
                                  "Es-Progetti/Casa-Nuova.rsl"};
    a.insert(a.end(), comandi.begin(), comandi.end());
    std::ostringstream out, err;
    const int esito = EseguiBatch(a, out, err);
    uscita = out.str() + err.str();
    return esito;
  }

  // The project as it opens from its file: which of its results count as valid.
  struct Riaperto {
    bool statica = false;
    bool sismica = false;
  };
  Riaperto Riapri() {
    ServiziUIScriptati ui;
    Sessione s(ui, PreparaCartelle(Home(), RASOLT_SHIPPED_DATA));
    s.PercorsoProgetti = s.PercorsoProgramma + "/Es-Progetti/";
    s.NomeProgetto = "Casa-Nuova";
    EXPECT_TRUE(CaricaProgetto(s));
    return {!s.RisultatiStaticaNonValidi, !s.RisultatiSismicaNonValidi};
  }

  std::string uscita;
  static inline test::CartellaTemporanea* casa_ = nullptr;
  static inline std::map<std::string, std::string> iniziali_;
};

// Each change, then a save: the bundles are gone and the project reopens without results. A
// project closed without saving keeps the bundles of the model its file holds.
TEST_F(RisultatiDopoModifiche, AChangeThenASaveLeavesNoResults) {
  struct Caso {
    const char* nome;
    std::vector<std::string> risposte;
    std::vector<std::string> comandi;
  };
  const Caso casi[] = {
      {"a cell of the walls grid", {"piano=1 parete=1 colonna=10 valore=4.50"}, {"pareti"}},
      {"a vertex of a wall", {"piano=1 parete=1 v1x=0.25"}, {"vertici"}},
      {"the building moved", {"1.5,-2"}, {"sposta-edificio"}},
      {"the building turned", {"90"}, {"ruota-edificio"}},
      {"the building scaled", {"0.5"}, {"scala-edificio"}},
      {"the building's kind", {"edificio=esistente"}, {"dati-edificio"}},
      {"walls imported", {"1:1-2"}, {"esporta-pareti", "importa-pareti"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    ASSERT_EQ(Esegui(c.risposte, c.comandi), 0) << uscita;
    EXPECT_TRUE(EsisteFile(Base() + ".ast")) << "nothing is deleted before the save";
    EXPECT_EQ(LeggiByte(Base() + ".rsl"), iniziali_[".rsl"]);

    std::vector<std::string> conSalvataggio = c.comandi;
    conSalvataggio.push_back("salva");
    ASSERT_EQ(Esegui(c.risposte, conSalvataggio), 0) << uscita;
    EXPECT_NE(LeggiByte(Base() + ".rsl"), iniziali_[".rsl"]);
    EXPECT_FALSE(EsisteFile(Base() + ".ast"));
    EXPECT_FALSE(EsisteFile(Base() + ".asm"));
    const Riaperto r = Riapri();
    EXPECT_FALSE(r.statica);
    EXPECT_FALSE(r.sismica);
  }
}

// What leaves the results valid: a save with no change, a comment, and a run's own writes into
// the model, saved right after it.
TEST_F(RisultatiDopoModifiche, SavesThatKeepTheResults) {
  struct Caso {
    const char* nome;
    std::vector<std::string> risposte;
    std::vector<std::string> comandi;
  };
  const Caso casi[] = {
      {"no change", {}, {"salva"}},
      {"the project's comment", {"commento=Rilievo del 2012"}, {"dati-edificio", "salva"}},
      {"a change, then a run", {"piano=1 parete=1 colonna=10 valore=4.50"}, {"pareti", "sismica", "salva"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SetUp();
    ASSERT_EQ(Esegui(c.risposte, c.comandi), 0) << uscita;
    EXPECT_TRUE(EsisteFile(Base() + ".ast"));
    EXPECT_TRUE(EsisteFile(Base() + ".asm"));
    const Riaperto r = Riapri();
    EXPECT_TRUE(r.statica);
    EXPECT_TRUE(r.sismica);
  }
}

// A change, then a static run: the static results are the new model's, the seismic ones of the
// old model are gone, and the processing report says they are missing.
TEST_F(RisultatiDopoModifiche, AStaticRunAfterAChangeLeavesNoOldSeismicResults) {
  ASSERT_EQ(Esegui({"0.5", "1"}, {"scala-edificio", "statica", "rapporto-elaborazione", "salva"}), 0) << uscita;
  EXPECT_NE(uscita.find("Titolo 2: ANALISI SISMICA: risultati non disponibili o non aggiornati [7/0, disabilitata]"),
            std::string::npos)
      << uscita;
  EXPECT_NE(uscita.find("Pulsante \"Riepilogo Risultati Sismici per Azioni Complanari\" disabilitato"), std::string::npos);
  EXPECT_NE(LeggiByte(Base() + ".ast"), iniziali_[".ast"]);
  EXPECT_FALSE(EsisteFile(Base() + ".asm"));
  const Riaperto r = Riapri();
  EXPECT_TRUE(r.statica);
  EXPECT_FALSE(r.sismica);
}

}  // namespace
}  // namespace rasolt
