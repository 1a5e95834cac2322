/*
 * Checks how the resistance domains of the floors are appended to the groups of the checks they
 * belong to. The fixture starts a run on two floors, a helper writes small domain files, and the
 * tests compare each group's lines before and after the archiving call. Since that call changes
 * the group files, what they held must be read first. The last test covers the two error cases.
 */
#include "analysis/sismica/dominio_resistenza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "analysis/verifiche.h"
#include "model/file_gruppi.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

// Two floors with the groups of a run and, per floor, a domain file of two directions.
class DominioResistenza : public ::testing::Test {
 protected:
  DominioResistenza() : e(2) { e.Avvia(); }

  // Writes seven lines and returns them as read back. The value 1.25 · piano gives 1.25 on floor 1
  // and 2.5 on floor 2, so the floors' files differ.
  std::vector<std::string> ScriviDominio(const char* codice, int piano) {
    ScrittoreGruppo d(e.s(), codice, piano, AperturaGruppo::SenzaTitolo);
    d.Riga("DOMINIO DI RESISTENZA");
    d.Intero(piano).Singolo(1234.5).FineRiga();
    d.Riga("CDC 5");
    d.Intero(0).FineRiga();
    d.Testo("U").Singolo(1.25 * piano).FineRiga();
    d.Intero(90).FineRiga();
    d.Testo("U").Singolo(0.5).FineRiga();
    d.Chiudi();
    return e.Gruppo(codice, piano);
  }

  // Gives 0 when nothing is thrown; an exception of another type passes through and fails the
  // test.
  int Errore(const std::function<void()>& f) {
    try {
      f();
    } catch (const ErroreRunTime& err) {
      return err.Numero();
    }
    return 0;
  }

  test::EdificioCalcolo e;
};

TEST_F(DominioResistenza, OgniPianoAccodaIlSuoDominioInvariato) {
  std::vector<std::vector<std::string>> prima, dominio;
  for (int k = 1; k <= 2; ++k) {
    prima.push_back(e.Gruppo("35", k));
    dominio.push_back(ScriviDominio("D1", k));
  }
  ArchiviaDominioResistenza(e.s(), "35");
  for (int k = 1; k <= 2; ++k) {
    std::vector<std::string> attese = prima[k - 1];
    attese.insert(attese.end(), dominio[k - 1].begin(), dominio[k - 1].end());
    EXPECT_EQ(e.Gruppo("35", k), attese);
    // The domain file stays.
    EXPECT_EQ(e.Gruppo("D1", k), dominio[k - 1]);
  }
  // Were the two files equal, a swap of the floors would go unnoticed above.
  EXPECT_NE(dominio[0], dominio[1]);
}

TEST_F(DominioResistenza, OgniGruppoConIlSuoDominio) {
  const std::pair<const char*, const char*> coppie[] = {{"33", "D4"}, {"35", "D1"}, {"36", "D2"}, {"39", "D5"}, {"41", "D3"}};
  for (const auto& [gruppo, dominio] : coppie) {
    SCOPED_TRACE(gruppo);
    std::vector<std::string> righe;
    // Both floors need their file, but `righe` keeps floor 2's lines, the floor compared below.
    for (int k = 1; k <= 2; ++k) righe = ScriviDominio(dominio, k);
    const std::size_t prima = e.Gruppo(gruppo, 2).size();
    ArchiviaDominioResistenza(e.s(), gruppo);
    const std::vector<std::string> dopo = e.Gruppo(gruppo, 2);
    ASSERT_EQ(dopo.size(), prima + righe.size());
    EXPECT_EQ(dopo[prima], "DOMINIO DI RESISTENZA");
    EXPECT_EQ(dopo[prima + 1], righe[1]);
  }
}

TEST_F(DominioResistenza, SoloIGruppiDelleVerificheEseguite) {
  // With all five domains on both floors, a group left unchanged can only come from its check
  // being inactive.
  for (const char* d : {"D1", "D2", "D3", "D4", "D5"})
    for (int k = 1; k <= 2; ++k) ScriviDominio(d, k);
  Vettore0<Vettore<bool>> attive(0);
  attive(0).Ridimensiona(kNumVerifiche);
  attive(0)(17) = attive(0)(22) = true;
  e.s().VerificheAttive = std::move(attive);
  const std::vector<std::string> g33 = e.Gruppo("33", 1), g36 = e.Gruppo("36", 1);
  const std::size_t n35 = e.Gruppo("35", 1).size(), n41 = e.Gruppo("41", 1).size();
  ArchiviaDominiResistenza(e.s());
  EXPECT_EQ(e.Gruppo("33", 1), g33);
  EXPECT_EQ(e.Gruppo("36", 1), g36);
  // 7 is the number of lines ScriviDominio writes.
  EXPECT_EQ(e.Gruppo("35", 1).size(), n35 + 7);
  EXPECT_EQ(e.Gruppo("41", 1).size(), n41 + 7);
}

TEST_F(DominioResistenza, DominioMancanteOGruppoSenzaDominioSonoErrori) {
  ScriviDominio("D2", 1);  // floor 2 has none
  EXPECT_EQ(Errore([&] { ArchiviaDominioResistenza(e.s(), "36"); }), ErrFileNonTrovato);
  EXPECT_EQ(Errore([&] { ArchiviaDominioResistenza(e.s(), "44"); }), ErrChiamataNonValida);
}

}  // namespace
}  // namespace rasolt
