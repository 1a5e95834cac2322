#include "shell/comandi/comandi_analisi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/osservatore.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// Counts what the commands ask of the windows.
struct Finestre : OsservatoreProgramma {
  int ridisegni = 0, disegno2D = 0, pulsante = 0;
  void AggiornaDisegni() override { ++ridisegni; }
  void MostraDisegno2D() override { ++disegno2D; }
  void AggiornaPulsanteAnalisi() override { ++pulsante; }
};

class ComandiAnalisi : public ::testing::Test {
 protected:
  void SetUp() override { s().ImpostaOsservatore(&finestre); }
  void TearDown() override { s().ImpostaOsservatore(nullptr); }
  Sessione& s() { return amb.s(); }
  // An example of Es-Progetti, loaded as the open command does, nothing shown yet.
  void Carica(const std::string& nome) {
    s().PercorsoProgetti = s().PercorsoProgramma + "/Es-Progetti/";
    s().NomeProgetto = nome;
    ASSERT_TRUE(CaricaProgetto(s()));
    amb.ui.AzzeraEventi();
    s().UltimoCodiceMostrato = 0;
    finestre = Finestre();
  }
  std::vector<EventoUI> Eventi(EventoUI::Tipo t) { return amb.ui.Eventi(t); }
  bool Stato(const std::string& testo) {
    for (const auto& e : Eventi(EventoUI::Tipo::BarraDiStato))
      if (e.testo == testo) return true;
    return false;
  }
  test::Ambiente amb;
  Finestre finestre;
};

TEST_F(ComandiAnalisi, CheckUpWithoutErrorsSaysSo) {
  Carica("Casa-Nuova");
  EseguiCheckUp(s());
  EXPECT_EQ(s().CodiceMessaggio, 0);
  const auto m = Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].testo, "Check-up Dati eseguito: nessun errore intercettabile è stato rilevato.");
  EXPECT_TRUE(Stato("Check-up Dati in corso."));
  EXPECT_EQ(finestre.disegno2D, 0);
}

TEST_F(ComandiAnalisi, CheckUpWithErrorsShowsTheListAndTheDrawing) {
  Carica("Casa-Nuova");
  s().modello.Pareti(2).HCalcolo = 0;
  EseguiCheckUp(s());
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, -508);
  EXPECT_TRUE(Eventi(EventoUI::Tipo::Messaggio).empty());
  ASSERT_EQ(Eventi(EventoUI::Tipo::Testo).size(), 1u);
  EXPECT_EQ(finestre.ridisegni, 1);
  EXPECT_EQ(finestre.disegno2D, 1);
}

TEST_F(ComandiAnalisi, AnUnnamedProjectMustBeSavedFirst) {
  Carica("Casa-Nuova");
  s().NomeProgetto = "Anonimo";
  EseguiStatica(s());
  const auto m = Eventi(EventoUI::Tipo::Messaggio);
  ASSERT_FALSE(m.empty());
  EXPECT_NE(m[0].testo.find("salvato con un nome"), std::string::npos) << m[0].testo;
  EXPECT_EQ(Eventi(EventoUI::Tipo::File).size(), 1u) << "save-as, cancelled";
  EXPECT_TRUE(Eventi(EventoUI::Tipo::AvanzamentoApri).empty()) << "nothing runs";
  EXPECT_EQ(finestre.pulsante, 0);
}

TEST_F(ComandiAnalisi, StaticAnalysisSavesClassifiesAndRuns) {
  Carica("Casa-Nuova");
  s().modello.Piani(1).SenzaMuratura = true;
  s().SismicaRichiesta = true;
  EseguiStatica(s());
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_FALSE(s().SismicaRichiesta);
  EXPECT_FALSE(s().modello.Piani(1).SenzaMuratura) << "floors classified before the run";
  EXPECT_TRUE(Stato("E' stato archiviato il file " + s().PercorsoProgetti + "Casa-Nuova.rsl"));
  EXPECT_EQ(finestre.pulsante, 1);
  ASSERT_EQ(Eventi(EventoUI::Tipo::AvanzamentoApri).size(), 1u);
  EXPECT_EQ(Eventi(EventoUI::Tipo::AvanzamentoApri)[0].testo, " Analisi Statica");
  // The run ends at the first stage not built yet, or goes through when every stage is.
  const bool riuscita = std::filesystem::exists(s().PercorsoProgetti + "Casa-Nuova.ast");
  if (riuscita) {
    EXPECT_FALSE(s().RisultatiStaticaNonValidi);
    EXPECT_EQ(finestre.disegno2D, 1);
    ASSERT_EQ(Eventi(EventoUI::Tipo::Testo).size(), 1u) << "the processing report";
    EXPECT_EQ(Eventi(EventoUI::Tipo::Testo)[0].titolo, " Rapporto di Elaborazione (Progetto Casa-Nuova: Stato di Progetto)");
  } else {
    const auto m = Eventi(EventoUI::Tipo::Messaggio);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].testo.find("non è ancora disponibile"), std::string::npos) << m[0].testo;
    EXPECT_EQ(finestre.disegno2D, 0);
  }
}

TEST_F(ComandiAnalisi, DataErrorsStopTheStaticAnalysisWithoutRedrawing) {
  Carica("Casa-Nuova");
  s().modello.Pareti(2).ModuloTaglio = 0;
  EseguiStatica(s());
  EXPECT_EQ(s().CodiceMessaggio, 0);
  EXPECT_EQ(s().UltimoCodiceMostrato, -510);
  EXPECT_TRUE(s().RisultatiStaticaNonValidi);
  EXPECT_TRUE(Eventi(EventoUI::Tipo::AvanzamentoApri).empty());
  EXPECT_EQ(finestre.disegno2D, 0);
  EXPECT_EQ(finestre.ridisegni, 0);
}

}  // namespace
}  // namespace rasolt
