#include "shell/comandi/comandi_analisi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/osservatore.h"
#include "model/parametri_calcolo.h"
#include "model/progetto_carica.h"
#include "model/valori_iniziali.h"
#include "model/sessione.h"
#include "platform/servizi_ui.h"
#include "supporto/modello_dopo_analisi.h"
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
  // The run's progress frame; the report's chapters written after the run open their own.
  ASSERT_GE(Eventi(EventoUI::Tipo::AvanzamentoApri).size(), 1u);
  EXPECT_EQ(Eventi(EventoUI::Tipo::AvanzamentoApri)[0].testo, " Analisi Statica");
  // Every stage runs: no message, the results written and valid, the plan shown.
  EXPECT_EQ(s().UltimoCodiceMostrato, 0);
  EXPECT_TRUE(Eventi(EventoUI::Tipo::Messaggio).empty());
  EXPECT_TRUE(std::filesystem::exists(s().PercorsoProgetti + "Casa-Nuova.ast"));
  EXPECT_FALSE(s().RisultatiStaticaNonValidi);
  EXPECT_EQ(finestre.disegno2D, 1);
  ASSERT_EQ(Eventi(EventoUI::Tipo::Testo).size(), 1u) << "the processing report";
  // The example's parameters decide the state the report names (option 13: the present state).
  const std::string stato = s().OpzioniCalcolo(13) ? "Stato Attuale" : "Stato di Progetto";
  EXPECT_EQ(Eventi(EventoUI::Tipo::Testo)[0].titolo, " Rapporto di Elaborazione (Progetto Casa-Nuova: " + stato + ")");
}

// The analysis runs on the project as saved: a full disk, a read-only projects folder or a folder
// in the project file's place is named with its cause, and nothing is computed.
TEST_F(ComandiAnalisi, AProjectThatCannotBeSavedIsNotAnalysed) {
  enum class Guasto { DiscoPieno, SolaLettura, CartellaAlPosto };
  struct Caso {
    const char* nome;
    bool sismica;
    Guasto guasto;
    int16_t codice;
    const char* causa;
  };
  const Caso casi[] = {
      {"full disk, seismic", true, Guasto::DiscoPieno, ErrDiscoPieno, "spazio esaurito sul disco"},
      {"read-only folder, seismic", true, Guasto::SolaLettura, -160, "permesso negato"},
      {"read-only folder, static", false, Guasto::SolaLettura, -160, "permesso negato"},
      {"folder in place of the file, static", false, Guasto::CartellaAlPosto, -160,
       "al posto del file c'è una cartella"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Carica("Casa-Nuova");
    const std::string file = s().PercorsoProgetti + "Casa-Nuova.rsl";
    const std::string prima = test::LeggiByte(file);
    if (c.guasto == Guasto::CartellaAlPosto) {
      std::filesystem::remove(file);
      std::filesystem::create_directory(file);
    }
    {
      std::optional<test::DiscoPieno> pieno;
      std::optional<test::CartellaInSolaLettura> solaLettura;
      if (c.guasto == Guasto::DiscoPieno) pieno.emplace(0);
      if (c.guasto == Guasto::SolaLettura) solaLettura.emplace(s().PercorsoProgetti);
      if (c.sismica) EseguiSismica(s());
      else EseguiStatica(s());
    }
    EXPECT_EQ(s().UltimoCodiceMostrato, c.codice);
    const auto m = Eventi(EventoUI::Tipo::Messaggio);
    ASSERT_FALSE(m.empty());
    EXPECT_NE(m.back().testo.find(file), std::string::npos) << m.back().testo;
    EXPECT_NE(m.back().testo.find(c.causa), std::string::npos) << m.back().testo;
    EXPECT_EQ(m.back().testo.find("cartella dei progetti in uso"), std::string::npos) << m.back().testo;
    EXPECT_TRUE(Eventi(EventoUI::Tipo::AvanzamentoApri).empty()) << "nothing runs";
    EXPECT_FALSE(std::filesystem::exists(s().PercorsoProgetti + "Casa-Nuova.ast"));
    if (c.guasto == Guasto::CartellaAlPosto) std::filesystem::remove(file);
    else EXPECT_EQ(test::LeggiByte(file), prima);
    test::ScriviByte(file, prima);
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

// The seismic command: the static then the seismic run, each to its end on both examples.
TEST_F(ComandiAnalisi, SeismicAnalysisRunsTheStaticThenTheSeismicRun) {
  for (const char* nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    Carica(nome);
    EseguiSismica(s());
    EXPECT_EQ(s().CodiceMessaggio, 0);
    EXPECT_TRUE(Stato("E' stato archiviato il file " + s().PercorsoProgetti + nome + ".rsl"));
    EXPECT_EQ(finestre.pulsante, 1);
    const auto avvii = Eventi(EventoUI::Tipo::AvanzamentoApri);
    ASSERT_FALSE(avvii.empty());
    EXPECT_EQ(avvii[0].testo, " Analisi Sismica: fase Statica");
    // No question on β (the examples take their own) and no message: every stage runs.
    for (const auto& e : Eventi(EventoUI::Tipo::Messaggio)) ADD_FAILURE() << e.testo;
    EXPECT_EQ(s().UltimoCodiceMostrato, 0);
    for (const char* estensione : {".ast", ".asm"})
      EXPECT_TRUE(std::filesystem::exists(s().PercorsoProgetti + nome + estensione)) << estensione;
    EXPECT_FALSE(s().RisultatiStaticaNonValidi);
    EXPECT_FALSE(s().RisultatiSismicaNonValidi);
    EXPECT_EQ(finestre.disegno2D, 1);
  }
}

// The seismic command, with the report chapters it writes, leaves the model as the check-up left
// it but for what the run writes back: an element whose outline is not the rectangle its data
// describe (a strip with one corner moved, its sides, centre and area as entered) keeps them,
// and so does every other element, whose section the report works out from its polygon.
TEST_F(ComandiAnalisi, TheSeismicCommandChangesOnlyWhatTheRunWritesBack) {
  Carica("Casa-Esistente");
  Modello& m = s().modello;
  int striscia = 0;
  for (int i = 1; i <= m.NumPareti() && striscia == 0; ++i)
    if (m.Pareti(i).CodiceTipologia == TipoStriscia && m.Pareti(i).Vertici.Conteggio() == 4) striscia = i;
  ASSERT_NE(striscia, 0);
  m.Pareti(striscia).Vertici(3).Y += 0.2f;
  m.Pareti(striscia).Vertici(4).X += 1.3f;
  EseguiCheckUp(s());
  const Modello prima = m;
  s().UltimoCodiceMostrato = 0;
  EseguiSismica(s());
  ASSERT_EQ(s().UltimoCodiceMostrato, 0);
  EXPECT_TRUE(m == test::ModelloAttesoDopoAnalisi(prima, m));
  EXPECT_EQ(m.Pareti(striscia), prima.Pareti(striscia));
}

// The question on β1 and β2, with the coefficients the building's kind expects; Cancel starts and
// saves nothing, Yes corrects them before the run, No keeps them.
TEST_F(ComandiAnalisi, StructureCoefficientsOfTheBuildingKind) {
  struct Caso {
    const char* nome;
    std::function<void(Sessione&)> prepara;
    float beta1, beta2;
    const char* descrizione;
  };
  // A building of panels: no masonry wall bears or braces; the first walls become bracing
  // elements of the kinds given.
  const auto pannelli = [](std::vector<std::string> tipi) {
    return [tipi](Sessione& s) {
      for (Parete& p : s.modello.Pareti) p.Controvento = p.Portante = false;
      int i = 1;
      for (const std::string& t : tipi) {
        Parete& p = s.modello.Pareti(i++);
        p.Tipologia = t;
        p.CodiceTipologia = RicavaTipoElemento(t, true);
        p.Controvento = true;
      }
    };
  };
  // Reinforced masonry: every masonry pier becomes reinforced masonry.
  const auto armata = [](Sessione& s) {
    for (Parete& p : s.modello.Pareti)
      if (p.CodiceTipologia == TipoMaschio) p.CodiceTipologia = TipoMuraturaArmata;
  };
  const Caso casi[] = {
      {"Casa-Esistente", [](Sessione& s) { s.ParametriCalcolo(9) = 1; }, 2, 2,
       "Esistente: (beta),1 = 2 , e: (beta),2 = 2. "},
      {"Casa-Nuova", [](Sessione& s) { s.ParametriCalcolo(9) = 2; }, 2, 1,
       "Nuovo in Muratura Ordinaria: (beta),1 = 2.00 , e: (beta),2 = 1.00. "},
      {"Casa-Nuova", pannelli({"R"}), 1, 1, "Nuovo con Pilastri in c.a.: (beta) = 1 [(beta),1 = 1 , e: (beta),2 = 1]. "},
      {"Casa-Nuova", pannelli({"C", "H"}), 1.2f, 1,
       "Nuovo con Pilastri in c.a. e Pareti irrigidenti: (beta) = 1.2 [(beta),1 = 1.2 , e: (beta),2 = 1]. "},
      {"Casa-Nuova", pannelli({"C"}), 1.4f, 1, "Nuovo a Pannelli Portanti: (beta) = 1.4 [(beta),1 = 1.4 , e: (beta),2 = 1]. "},
      {"Casa-Nuova", armata, 1.5f, 1,
       "Nuovo in Muratura Armata (senza arm.diffusa): (beta) = 1.5 [(beta),1 = 1.5 , e: (beta),2 = 1]. "},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.descrizione);
    Carica(caso.nome);
    caso.prepara(s());
    const float p8 = s().ParametriCalcolo(8), p9 = s().ParametriCalcolo(9);
    const std::string progetto = s().PercorsoProgetti + caso.nome + ".rsl";
    const auto scritto = std::filesystem::last_write_time(progetto);
    amb.ui.AggiungiRisposta("Annulla");
    EseguiSismica(s());
    auto m = Eventi(EventoUI::Tipo::Messaggio);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].testo,
              std::string(" Nell'Analisi Sismica che sta per essere eseguita, sono stati riscontrati \r") +
                  " valori anomali per i coefficienti (beta). Normalmente, per un Edificio \r" + caso.descrizione +
                  "\r\r Prima di proseguire con l'Analisi, si desidera correggere i coefficienti (beta) ? ");
    EXPECT_EQ(m[0].stile, Stile::SiNoAnnulla + Stile::Esclamativo);
    EXPECT_TRUE(Eventi(EventoUI::Tipo::AvanzamentoApri).empty());
    EXPECT_EQ(std::filesystem::last_write_time(progetto), scritto) << "nothing saved";
    EXPECT_EQ(s().ParametriCalcolo(8), p8);
    EXPECT_EQ(s().ParametriCalcolo(9), p9);
    EXPECT_EQ(finestre.pulsante, 0);
  }
  // Yes corrects the parameters and writes them before the run; No runs with them as they are.
  Carica("Casa-Esistente");
  s().ParametriCalcolo(9) = 1;
  amb.ui.AggiungiRisposta("Si");
  EseguiSismica(s());
  EXPECT_EQ(s().ParametriCalcolo(9), 2);
  EXPECT_FALSE(Eventi(EventoUI::Tipo::AvanzamentoApri).empty());
  // The parameter window writes the working parameter file, which the run reads.
  Carica("Casa-Esistente");
  s().ParametriCalcolo(9) = 1;
  ScriviParametriCalcolo(s());
  amb.ui.AggiungiRisposta("No");
  EseguiSismica(s());
  EXPECT_EQ(s().ParametriCalcolo(9), 1);
  EXPECT_FALSE(Eventi(EventoUI::Tipo::AvanzamentoApri).empty());
}

}  // namespace
}  // namespace rasolt
