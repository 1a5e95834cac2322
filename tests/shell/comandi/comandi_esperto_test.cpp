/*
 * Tests the expert-system commands: the checks run before its proposals or its results, and the
 * chart built from the project's .ase file. The fixture names the project Casa, which fixes the
 * file name as Casa.ase, and starts from ordinary masonry with valid results. LeggiGraficoEsperto
 * reads the file, then SerieGraficoEsperto turns what it read into the series to draw.
 */
#include "shell/comandi/comandi_esperto.h"

#include <gtest/gtest.h>

#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

class ComandiEsperto : public ::testing::Test {
 protected:
  void SetUp() override {
    s().NomeProgetto = "Casa";
    s().modello.Edificio.MuraturaOrdinaria = true;
    s().RisultatiSismicaNonValidi = false;
    s().RisultatiEspertoNonValidi = false;
  }
  Sessione& s() { return amb.s(); }
  test::Ambiente amb;
};

TEST_F(ComandiEsperto, ChecksStopWithTheirCode) {
  struct Caso {
    bool muratura, pannelli, sismica, esperto;
    // Codes expected from the proposals check and from the results check, 0 when it passes. Stale
    // seismic results stop only the proposals (-78), stale expert results only the results (-5),
    // while the wrong kind of building stops both (-80).
    int16_t proposte, risultati;
  } casi[] = {
      {false, false, false, false, -80, -80},
      {true, true, false, false, -80, -80},
      {true, false, true, false, -78, 0},
      {true, false, false, true, 0, -5},
      {true, false, false, false, 0, 0},
  };
  for (const Caso& c : casi) {
    s().modello.Edificio.MuraturaOrdinaria = c.muratura;
    s().modello.Edificio.PannelliPortanti = c.pannelli;
    s().RisultatiSismicaNonValidi = c.sismica;
    s().RisultatiEspertoNonValidi = c.esperto;
    s().UltimoCodiceMostrato = 0;
    EXPECT_EQ(ControlliProposteEsperto(s()), c.proposte == 0);
    EXPECT_EQ(s().UltimoCodiceMostrato, c.proposte);
    // Cleared again, or a code left by the first check would be read as the second's.
    s().UltimoCodiceMostrato = 0;
    EXPECT_EQ(ControlliRisultatiEsperto(s()), c.risultati == 0);
    EXPECT_EQ(s().UltimoCodiceMostrato, c.risultati);
  }
}

TEST_F(ComandiEsperto, ChartRowsFromTheChosenInterventions) {
  // The last two fields of a line are its coefficients: the first line gives the starting point
  // and the other two one intervention each, hence three values per series. Values come out at
  // three decimals: 0.2504 as 0.25, and 0.0666 below as 0.067.
  test::ScriviByte(s().PercorsoProgetti + "Casa.ase",
                   "1,2,3,4,5,6,0.11,0.12\r\n1,1,1,0,10,1,2,3,4,5,6,0.2,0.3\r\n2,1,1,5,3,1,2,3,4,5,6,0.2504,0.35\r\n");
  s().CoefficienteCCalc = 0.0666f;
  const auto g = LeggiGraficoEsperto(s());
  ASSERT_TRUE(g);
  EXPECT_EQ(s().NumInterventiScelti, 2);
  EXPECT_TRUE(amb.ui.Eventi(EventoUI::Tipo::Messaggio).empty());
  const std::vector<SerieGrafico> serie = SerieGraficoEsperto(*g);
  ASSERT_EQ(serie.size(), 7u);
  EXPECT_EQ(serie[0].Etichetta, "C,1");
  EXPECT_EQ(serie[0].Valori, (std::vector<double>{0.11, 0.2, 0.25}));
  EXPECT_EQ(serie[1].Valori, (std::vector<double>{0.12, 0.3, 0.35}));
  EXPECT_EQ(serie[2].Etichetta, "0.067");
  EXPECT_EQ(serie[2].Valori[1], 0.067);
  EXPECT_EQ(serie[3].Etichetta, "0.100 (S=12) ");
  EXPECT_EQ(serie[6].Valori, (std::vector<double>{0, 0, 0}));
}

TEST_F(ComandiEsperto, NothingChosenOrNoFile) {
  test::ScriviByte(s().PercorsoProgetti + "Casa.ase", "1,2,3,4,5,6,0.11,0.12\r\n");
  const auto uno = LeggiGraficoEsperto(s());
  ASSERT_TRUE(uno);
  EXPECT_EQ(uno->C1.size(), 1u);
  EXPECT_EQ(amb.ui.Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
  CancellaFile(s().PercorsoProgetti + "Casa.ase");
  EXPECT_FALSE(LeggiGraficoEsperto(s()));
  EXPECT_EQ(s().NumInterventiScelti, -1);
  // Events pile up over the test: the first message came from the file without interventions, the
  // second from the missing file.
  const auto m = amb.ui.Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].titolo, " Sistema Esperto di Rasolt ");
  EXPECT_EQ(m[1].testo.rfind(" Non risultano scelti interventi migliorativi. ", 0), 0u);
  EXPECT_FALSE(RisultatiEspertoDisponibili(s()));
  EXPECT_EQ(amb.ui.Eventi(EventoUI::Tipo::Messaggio).back().testo, "File dei Risultati non disponibile");
}

}  // namespace
}  // namespace rasolt
