// The analysis verbs of the batch front end, end to end on the shipped example projects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/esecuzione_batch.h"
#include "model/progetto_carica.h"
#include "model/progetto_scrittura.h"
#include "model/sessione.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::Esecuzione;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

class ComandiAnalisiBatch : public ::testing::Test {
 protected:
  Esecuzione Esegui(const std::vector<std::string>& argomenti) {
    std::vector<std::string> tutti = {"--home", home, "--no-pause"};
    tutti.insert(tutti.end(), argomenti.begin(), argomenti.end());
    return test::EseguiRasoltBatch(tutti);
  }
  test::CartellaTemporanea t;
  std::string home = t / "R";
};

// The report printed from valid results is the same whenever it is printed: in the process of
// the run, by a second process that reopens the project the run left unsaved, and after a save
// of the project and a reopening. Lines with a date would be the only ones allowed to differ.
TEST_F(ComandiAnalisiBatch, TheReportOfValidResultsIsTheSameWheneverItIsPrinted) {
  const auto senzaDate = [](const std::string& rtf) {
    static const std::regex data("[0-9]{2}/[0-9]{2}/[0-9]{4}");
    std::string resto;
    for (const std::string& riga : test::Righe(rtf))
      if (!std::regex_search(riga, data)) resto += riga + "\n";
    return resto;
  };
  for (const std::string nome : {"Casa-Nuova", "Casa-Esistente"}) {
    SCOPED_TRACE(nome);
    const std::string progetto = "Es-Progetti/" + nome, relazione = home + "/Output/" + nome + "/Relaz.rtf";
    const auto stampa = [&](const std::vector<std::string>& comandi) {
      std::vector<std::string> argomenti = {"--yes", progetto};
      argomenti.insert(argomenti.end(), comandi.begin(), comandi.end());
      const Esecuzione e = Esegui(argomenti);
      EXPECT_EQ(e.esito, 0) << e.uscita;
      return senzaDate(test::LeggiByte(relazione));
    };
    const std::string dopoLaCorsa = stampa({"sismica", "stampa"});
    ASSERT_NE(dopoLaCorsa.find("DATI PIANI"), std::string::npos);
    ASSERT_NE(dopoLaCorsa.find("TENSIONI MEDIE DI COMPRESSIONE"), std::string::npos);
    EXPECT_EQ(stampa({"stampa"}), dopoLaCorsa) << "reopened without a save";
    EXPECT_EQ(stampa({"stampa", "stampa"}), dopoLaCorsa) << "printed twice";
    ASSERT_EQ(Esegui({"--yes", progetto, "salva"}).esito, 0);
    EXPECT_EQ(stampa({"stampa"}), dopoLaCorsa) << "saved and reopened";
  }
}

TEST_F(ComandiAnalisiBatch, CheckUpOfTheExamples) {
  for (const char* esempio : {"Es-Progetti/Casa-Nuova", "Es-Progetti/Casa-Esistente"}) {
    SCOPED_TRACE(esempio);
    const Esecuzione e = Esegui({esempio, "controllo"});
    EXPECT_EQ(e.esito, 0) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "STATO Check-up Dati in corso.\n")) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "Check-up Dati eseguito: nessun errore intercettabile è stato rilevato.")) << e.uscita;
    const auto righe = test::Righe(test::LeggiByte(home + "/Files/Check.txt"));
    int nessuno = 0;
    for (const auto& r : righe) nessuno += r == "Nessun errore rilevato";
    EXPECT_EQ(nessuno, 3);
  }
}

// A check-up that finds errors in the data is a failure: the list of errors, exit status 1.
TEST_F(ComandiAnalisiBatch, CheckUpWithErrorsExitsWithOne) {
  ASSERT_EQ(Esegui({"Es-Progetti/Casa-Nuova", "controllo"}).esito, 0);
  {
    ServiziUIScriptati ui;
    Sessione s(ui, PercorsiDi(home));
    s.PercorsoProgetti = home + "/Es-Progetti/";
    s.NomeProgetto = "Casa-Nuova";
    ASSERT_TRUE(CaricaProgetto(s));
    s.modello.Pareti(2).HCalcolo = 0;
    s.NomeProgetto = "Errata";
    ASSERT_TRUE(ScriviProgetto(s));
  }
  const Esecuzione e = Esegui({"Es-Progetti/Errata", "controllo"});
  EXPECT_EQ(e.esito, 1) << e.uscita;
  EXPECT_FALSE(Contiene(e.uscita, "nessun errore intercettabile")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "TESTO [")) << "the list of errors\n" << e.uscita;
}

TEST_F(ComandiAnalisiBatch, StaticAnalysisRunsToItsEnd) {
  const Esecuzione e = Esegui({"Es-Progetti/Casa-Nuova", "statica"});
  EXPECT_TRUE(Contiene(e.uscita, "STATO Analisi Statica: Controllo dati.\n")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "AVANZAMENTO  Analisi Statica\n")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "FASE Verifiche dei Setti a Ribaltamento")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "STATO E' stata eseguita l'Analisi Statica.\n")) << e.uscita;
  EXPECT_TRUE(std::filesystem::exists(home + "/Es-Progetti/Casa-Nuova.ast"));
}

// A wall turned against its alignment: the check-up prints the anomaly report and asks what to
// highlight and whether to correct; with the default answers nothing changes.
TEST_F(ComandiAnalisiBatch, CheckUpPrintsTheAnomalies) {
  ASSERT_EQ(Esegui({"Es-Progetti/Casa-Nuova", "controllo"}).esito, 0);
  std::string progetto = test::LeggiByte(home + "/Es-Progetti/Casa-Nuova.rsl");
  const std::string parete = "1,\"M\",\"1X\",\"1X\",-1,1.55,0.3,0.625,0,0,";
  const std::size_t i = progetto.find(parete);
  ASSERT_NE(i, std::string::npos);
  progetto.replace(i, parete.size(), "1,\"M\",\"1X\",\"1X\",-1,1.55,0.3,0.625,0,45,");
  {
    std::ofstream f(home + "/Es-Progetti/Anomala.rsl", std::ios::binary);
    f << progetto;
  }
  const Esecuzione e = Esegui({"--yes", "Es-Progetti/Anomala", "controllo"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Check-up Dati: Anomalie rilevate")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "n°   1: angolo diverso dall'allineamento")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Correggere automaticamente gli elementi")) << e.uscita;
  EXPECT_FALSE(Contiene(e.uscita, "Check-up Dati eseguito: nessun errore")) << e.uscita;
  EXPECT_EQ(test::LeggiByte(home + "/Es-Progetti/Anomala.rsl"), progetto);
  const auto registro = test::Righe(test::LeggiByte(home + "/Files/ErrAllin.txt"));
  ASSERT_FALSE(registro.empty());
  EXPECT_EQ(registro[0].rfind("1,1,1,", 0), 0u) << registro[0];
}

// The seismic verb on both examples: no question on β (the examples take their own), then the
// static and the seismic run through every stage to their end, without a message, and both
// bundles are written.
TEST_F(ComandiAnalisiBatch, SeismicAnalysisRunsToItsEndOnBothExamples) {
  for (const char* esempio : {"Es-Progetti/Casa-Nuova", "Es-Progetti/Casa-Esistente"}) {
    SCOPED_TRACE(esempio);
    const Esecuzione e = Esegui({esempio, "sismica"});
    EXPECT_EQ(e.esito, 0) << e.uscita;
    EXPECT_FALSE(Contiene(e.uscita, "MESSAGGIO")) << e.uscita;
    EXPECT_FALSE(Contiene(e.uscita, "(beta)")) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "AVANZAMENTO  Analisi Sismica: fase Statica\n")) << e.uscita;
    // The seismic masses and forces are stored per floor before the first seismic check; the
    // in-plane checks of the examples' rigid floors run in both principal directions, then the
    // floor's incremental methods, its restrained walls, and on to the whole building.
    for (const char* fase : {"FASE Calcolo Forze Sismiche", "FASE Archiviazione Carichi Sismici Piani (",
                             "FASE Piano 1: Piani Rigidi: Circ. 21745: PressoFlessione ( 90° )",
                             "FASE Piano 1: Metodi VeT e Por ( a° ) [ 0° ] - Comb.Car.1",
                             "FASE Piano 1: Az.Ortogonali: Circ. 21745: PressoFlessione Pareti (vincolate)",
                             "FASE Calcolo Spostamenti per Analisi Globali a Taglio"})
      EXPECT_TRUE(Contiene(e.uscita, fase)) << fase;
    EXPECT_TRUE(Contiene(e.uscita, "STATO E' stata eseguita l'Analisi Sismica.\n")) << e.uscita;
    for (const char* estensione : {".ast", ".asm"})
      EXPECT_TRUE(std::filesystem::exists(home + "/" + esempio + estensione)) << estensione;
  }
}

}  // namespace
}  // namespace rasolt

namespace rasolt {
namespace {

// The building data from the answers, then saved: the kind, the floors and the comment reach the
// project file; a refused entry changes nothing.
TEST_F(ComandiAnalisiBatch, BuildingDataFromTheAnswers) {
  {
    std::ofstream f(t / "risposte.txt");
    f << "edificio=nuovo piani=1 commento=Prova|seconda riga\n";
  }
  Esecuzione e = Esegui({"--answers", t / "risposte.txt", "Es-Progetti/Casa-Esistente", "dati-edificio", "salva"});
  ASSERT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "STATO  Edificio in Muratura")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, ", 1 piani ")) << e.uscita;
  const std::string progetto = test::LeggiByte(home + "/Es-Progetti/Casa-Esistente.rsl");
  EXPECT_TRUE(Contiene(progetto, "COMMENTO\r\nProva\r\nseconda riga\r\n")) << progetto.substr(0, 400);
  {
    std::ofstream f(t / "risposte.txt");
    f << "piani=0\n";
  }
  e = Esegui({"--answers", t / "risposte.txt", "Es-Progetti/Casa-Esistente", "dati-edificio"});
  EXPECT_EQ(e.esito, 1) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "il numero di piani deve essere almeno 1")) << e.uscita;
}

}  // namespace
}  // namespace rasolt
