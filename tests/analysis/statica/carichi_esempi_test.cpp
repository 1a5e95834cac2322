// The vertical loads of the example projects through the static run: groups 11, 12 and 15 of
// every floor, and the same files from a second run.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analysis/statica/analisi_prova.h"
#include "analysis/statica/analisi_statica.h"
#include "model/file_gruppi.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class CarichiEsempi : public test::ProgettoAnalisi, public ::testing::WithParamInterface<const char*> {
 protected:
  // Every group 11, 12 and 15 of the building, by file name.
  std::map<std::string, std::string> Gruppi() {
    std::map<std::string, std::string> g;
    for (int k = 0; k <= s().modello.NumPiani(); ++k)
      for (const char* codice : {"11", "12", "15"}) {
        // The foundations have group 11 alone. Both operands would otherwise be char pointers,
        // hence the std::string, which compares the text.
        if (k == 0 && codice != std::string("11")) continue;
        const std::string percorso = ComponiPercorsoGruppo(s(), codice, k);
        // Keyed by bare name, such as "1102.txt" for group 11 of floor 2, the form the test
        // rebuilds below.
        g[percorso.substr(percorso.find_last_of('/') + 1)] = test::LeggiByte(percorso);
      }
    return g;
  }
  void Esegui() {
    test::Registro r;
    // The log is thrown away; the recording table serves here to get past the stages not built
    // yet.
    EseguiAnalisiStatica(s(), test::TabellaRegistrata(r));
    ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
  }
};

TEST_P(CarichiEsempi, UnaRigaPerElementoDiOgniPianoEGliStessiFileAUnSecondoCalcolo) {
  Carica(GetParam());
  const Modello& m = s().modello;
  ASSERT_GE(m.NumPiani(), 2);
  Esegui();
  const std::map<std::string, std::string> primi = Gruppi();
  for (int k = 0; k <= m.NumPiani(); ++k) {
    SCOPED_TRACE(k);
    const Piano& p = m.Piani(k);
    const int solai = p.UltimoSolaio - p.PrimoSolaio + 1;
    // At floor 0 the loads come down on foundations, not on walls.
    const int pareti = k == 0 ? m.NumFondazioni() : p.UltimaParete - p.PrimaParete + 1;
    const auto righe = [&](const char* codice) {
      const std::string n = codice + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".txt";
      return test::Righe(primi.at(n)).size();
    };
    // One line more than the elements: 3 slabs and 4 walls make 8 rows.
    EXPECT_EQ(righe("11"), static_cast<std::size_t>(1 + solai + pareti));
    if (k == 0) continue;
    EXPECT_EQ(righe("12"), static_cast<std::size_t>(1 + pareti));
    EXPECT_EQ(righe("15"), static_cast<std::size_t>(1 + pareti));
  }
  ui().AzzeraEventi();
  Esegui();
  // Compares names and full contents, so loads added onto those of the first run, or a model left
  // altered by it, would show.
  EXPECT_EQ(Gruppi(), primi);
}

// Each name becomes a separate instance, loaded into its own session.
INSTANTIATE_TEST_SUITE_P(Esempi, CarichiEsempi, ::testing::Values("Casa-Nuova", "Casa-Esistente"));

}  // namespace
}  // namespace rasolt
