// The whole static run of the example projects: groups 11 to 22 and RV for every floor, the result
// bundle beside the project, the same files from a second run, and the bundle read back when the
// project is opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/statica/analisi_prova.h"
#include "analysis/statica/analisi_statica.h"
#include "model/archivio_risultati.h"
#include "model/file_gruppi.h"
#include "model/riepiloghi_risultati.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class VerificheEsempi : public test::ProgettoAnalisi, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { s().NonMostrareMessaggi = true; }
  std::string Leggi(const std::string& codice, int piano) { return test::LeggiByte(ComponiPercorsoGruppo(s(), codice, piano)); }
  // Every group of the run, by code and floor.
  std::map<std::string, std::string> Gruppi() {
    std::map<std::string, std::string> g;
    for (const char* codice : {"13", "17", "18", "19", "RV"}) g[codice] = Leggi(codice, -1);
    for (int k = 1; k <= s().modello.NumPiani(); ++k)
      for (const char* codice : {"11", "12", "14", "15", "20", "21", "22"}) g[codice + std::to_string(k)] = Leggi(codice, k);
    return g;
  }
  std::string Bundle() { return test::LeggiByte(PercorsoRisultati(s(), s().NomeProgetto, ".ast")); }
  // The run as the program runs it, to its end.
  void Esegui() {
    ui().AzzeraEventi();
    EseguiAnalisiStatica(s());
    ASSERT_EQ(s().CodiceMessaggio, 0) << (Messaggi().empty() ? "" : Messaggi()[0]);
    EXPECT_TRUE(Messaggi().empty());
    bool eseguita = false;
    for (const auto& e : ui().Eventi(EventoUI::Tipo::BarraDiStato)) eseguita |= e.testo == "E' stata eseguita l'Analisi Statica.";
    EXPECT_TRUE(eseguita);
    EXPECT_TRUE(EsisteRisultato(".ast"));
  }
};

TEST_P(VerificheEsempi, AnalisiCompletaStessiFileAUnSecondoCalcoloERiletturaDelRisultato) {
  Carica(GetParam());
  const Modello prima = s().modello;
  Esegui();
  EXPECT_TRUE(s().modello == test::ModelloAttesoDopoAnalisi(prima, s().modello));
  const std::map<std::string, std::string> primi = Gruppi();
  const std::string bundle = Bundle();
  const Modello& m = s().modello;
  const int n = m.NumPiani();
  // The floor elevations, worked out in centimetres, are back in metres.
  EXPECT_EQ(m.Piani(0).Quota, m.Piani(0).Altezza);
  for (int k = 1; k <= n; ++k)
    EXPECT_NEAR(m.Piani(k).Quota, m.Piani(k - 1).Quota + m.Piani(k).Altezza + m.Piani(k).SpessoreSolaio / 100.0, 1e-4);
  EXPECT_EQ(test::Righe(primi.at("13")).size(), static_cast<std::size_t>(n + 2));
  EXPECT_EQ(test::Righe(primi.at("19")).size(), static_cast<std::size_t>(n + 1));
  const std::vector<std::string> g17 = test::Righe(primi.at("17"));
  EXPECT_EQ(g17[0], "GRUPPO 17");
  EXPECT_NE(std::find(g17.begin(), g17.end(), "VERTICI NOCCIOLO"), g17.end());
  const std::vector<std::string> g18 = test::Righe(primi.at("18"));
  ASSERT_GE(g18.size(), 2u);
  EXPECT_EQ(g18[0], "GRUPPO 18");
  for (int k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    const std::size_t pareti = static_cast<std::size_t>(m.Piani(k).UltimaParete - m.Piani(k).PrimaParete + 1);
    EXPECT_EQ(test::Righe(primi.at("14" + std::to_string(k))).size(), 1 + pareti);
    for (const char* codice : {"20", "21", "22"}) {
      const std::vector<std::string> righe = test::Righe(primi.at(codice + std::to_string(k)));
      EXPECT_EQ(righe[0], std::string("GRUPPO ") + codice);
      // Each wall: its line, then -1 and its combinations or 0.
      const auto verificate = std::count(righe.begin(), righe.end(), "-1");
      const auto escluse = std::count(righe.begin(), righe.end(), "0");
      EXPECT_EQ(static_cast<std::size_t>(verificate + escluse), pareti) << codice;
      EXPECT_GT(verificate, 0) << codice;
    }
  }
  for (const auto& [codice, testo] : primi) EXPECT_NE(bundle.find(test::Righe(testo)[0]), std::string::npos) << codice;

  const Vettore<bool> eseguite = s().VerificheEseguite;
  const Vettore<float> coefficienti = s().CoefficientiMinimi;
  Esegui();
  EXPECT_EQ(Gruppi(), primi);
  EXPECT_EQ(Bundle(), bundle);

  // Opened again with an empty working folder, the project gets its groups and summaries back.
  InizializzaFileGruppi(s());
  Carica(GetParam());
  ASSERT_TRUE(EstraiFileRisultati(s()).statica);
  EXPECT_EQ(Gruppi(), primi);
  LeggiRiepiloghi(s());
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(s().VerificheEseguite(c), eseguite(c)) << c;
    EXPECT_NEAR(s().CoefficientiMinimi(c), coefficienti(c), 1e-4) << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Esempi, VerificheEsempi, ::testing::Values("Casa-Nuova", "Casa-Esistente"));

}  // namespace
}  // namespace rasolt
