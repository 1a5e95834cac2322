/*
 * Runs the rasolt-batch program as a separate process and checks its file, project and
 * calculation-parameter commands by exit status, printed text and the bytes left on disk. The
 * fixture first prepares a temporary home, and each later run in the same test works on that home,
 * so files saved by one run are seen by the next. Answers to the program's questions are written
 * to a text file beforehand and used up in order. The statuses expected are 0 for success, 1 for a
 * command that failed or was refused, and 2 when the answers cannot be read or do not settle a
 * question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/esecuzione_batch.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;

using test::Esecuzione;

// Exact, case-sensitive search. The long texts looked for include spaces and line ends, so a
// change of layout in the program's messages fails the tests too.
bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The built rasolt-batch on a temporary home, answering from a file.
class ComandiFileBatch : public ::testing::Test {
 protected:
  // ASSERT rather than EXPECT: without the folders and examples this run creates, the test body
  // would fail for reasons that have nothing to do with its subject.
  void SetUp() override { ASSERT_EQ(Esegui({}, {"Anonimo"}).esito, 0) << "the first run prepares the home"; }

  // Writes one answer per line and hands the file to EseguiConRisposte. An empty list gives an
  // empty file, which stands for a user who answers nothing.
  Esecuzione Esegui(const std::vector<std::string>& risposte, const std::vector<std::string>& argomenti) {
    {
      // The inner block closes the stream, so the answers are on disk before the program starts.
      // Truncating removes the answers of the previous run.
      std::ofstream f(t / "risposte.txt", std::ios::trunc);
      for (const auto& r : risposte) f << r << "\n";
    }
    return EseguiConRisposte(t / "risposte.txt", argomenti);
  }
  // Takes the path of the answers as it is, so a test can pass something that is not a usable
  // file.
  Esecuzione EseguiConRisposte(const std::string& fileRisposte, const std::vector<std::string>& argomenti) {
    // The fixed options come first; the caller's arguments follow, and may start with further
    // options such as --yes before the project name.
    std::vector<std::string> tutti = {"--home", home, "--answers", fileRisposte, "--no-pause"};
    tutti.insert(tutti.end(), argomenti.begin(), argomenti.end());
    return test::EseguiRasoltBatch(tutti);
  }
  // The names of the files of the projects folder.
  std::vector<std::string> FileProgetti() {
    std::vector<std::string> nomi;
    // The order of directory_iterator is unspecified; sorting lets two listings be compared with
    // ==.
    for (const auto& voce : fs::directory_iterator(home + "/Progetti")) nomi.push_back(voce.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
  }
  // A project of the user's own folder, copied from an example.
  void CopiaEsempio(const std::string& nome) {
    // Overwriting lets a test call this again to bring back a project that an earlier run has
    // changed or removed.
    fs::copy_file(home + "/Es-Progetti/Casa-Nuova.rsl", home + "/Progetti/" + nome + ".rsl",
                  fs::copy_options::overwrite_existing);
  }

  // Must stay declared before home, whose initializer uses it: members are initialized in the
  // order of declaration.
  test::CartellaTemporanea t;
  std::string home = t / "R";
};

TEST_F(ComandiFileBatch, Apri) {
  const std::string scelto = home + "/Es-Progetti/Casa-Esistente.rsl";
  const Esecuzione e = Esegui({scelto}, {"Anonimo", "apri"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "FILE [Apri] -> " + scelto + "\n")) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "STATO E' stato aperto il file " + scelto + "\n")) << e.uscita;

  // This path is beside the home and not inside it, so the refusal must come from the folder
  // check; the test never creates the file.
  const Esecuzione rifiutato = Esegui({t / "altrove.rsl"}, {"Anonimo", "apri"});
  EXPECT_EQ(rifiutato.esito, 1);
  EXPECT_TRUE(Contiene(rifiutato.uscita, "] Il file scelto non si trova in una delle cartelle dei progetti")) << rifiutato.uscita;
  EXPECT_TRUE(Contiene(rifiutato.uscita, "STATO Errore nell'apertura del file\n")) << rifiutato.uscita;
}

TEST_F(ComandiFileBatch, Salva) {
  // Anonimo has no file name yet, so salva falls back to the save-as question, and the single
  // answer is the path to save to.
  const Esecuzione e = Esegui({home + "/Progetti/Primo.rsl"}, {"Anonimo", "salva"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "FILE [Salva con nome] -> ")) << "an unnamed project asks for a name";
  EXPECT_TRUE(Contiene(e.uscita, "STATO E' stato archiviato il file " + home + "/Progetti/Primo.rsl\n")) << e.uscita;
  EXPECT_TRUE(EsisteFile(home + "/Progetti/Primo.rsl"));
}

TEST_F(ComandiFileBatch, SalvaConNome) {
  const std::string esistente = home + "/Es-Progetti/Casa-Esistente.rsl";
  const std::string prima = LeggiByte(esistente);
  // Three answers for one command: an existing file, No to replacing it, then another name, since
  // the refusal brings the name question back. In that name the blank and the inner dot become
  // underscores: "copia casa.v2.rsl" is saved as "copia_casa_v2.rsl".
  const Esecuzione e =
      Esegui({esistente, "No", home + "/Es-Progetti/copia casa.v2.rsl"}, {"Es-Progetti/Casa-Nuova", "salva-con-nome"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "MESSAGGIO [Salva con nome] " + esistente + " esiste già. | Sostituirlo ? -> No"))
      << e.uscita;
  EXPECT_EQ(LeggiByte(esistente), prima);
  EXPECT_TRUE(EsisteFile(home + "/Es-Progetti/copia_casa_v2.rsl"));
}

TEST_F(ComandiFileBatch, AvviaProgetto) {
  CopiaEsempio("Mia");
  const Esecuzione e = Esegui({}, {"Mia", "avvia-progetto"});
  EXPECT_TRUE(Contiene(e.uscita, "] Il progetto Mia | è stato impostato come Progetto di Avvio")) << e.uscita;
  // The start-up project is stored as the bare name, without folder or extension, ended by CR LF.
  EXPECT_EQ(LeggiByte(home + "/Files/Command.txt"), "Mia\r\n");

  // An example project cannot become the start-up project: the command fails and Command.txt still
  // names Mia from the run before.
  const Esecuzione esempio = Esegui({}, {"Es-Progetti/Casa-Nuova", "avvia-progetto"});
  EXPECT_EQ(esempio.esito, 1);
  EXPECT_TRUE(Contiene(esempio.uscita, "] Comando non eseguito: ")) << esempio.uscita;
  EXPECT_EQ(LeggiByte(home + "/Files/Command.txt"), "Mia\r\n");
}

TEST_F(ComandiFileBatch, Nuovo) {
  // The one answer serves salva: after nuovo the project has no name, although Casa-Nuova was
  // opened. No MESSAGGIO may appear, so nuovo must not ask for confirmation here.
  const Esecuzione e = Esegui({home + "/Es-Progetti/Vuoto.rsl"}, {"Es-Progetti/Casa-Nuova", "nuovo", "salva"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_FALSE(Contiene(e.uscita, "MESSAGGIO")) << e.uscita;
  // The new project is the one-floor template, saved under the name given.
  EXPECT_TRUE(Contiene(LeggiByte(home + "/Es-Progetti/Vuoto.rsl"), "\r\nDATI EDIFICIO\r\n-1,1\r\n"));
}

TEST_F(ComandiFileBatch, Elimina) {
  CopiaEsempio("Mia");
  // The temporary stream closes at the end of the statement, so the results file is complete
  // before the run. Elimina has to remove it together with the project.
  std::ofstream(home + "/Progetti/Mia.ase") << "risultati dell'esperto";
  const Esecuzione e = Esegui({"Si"}, {"Mia", "elimina"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "MESSAGGIO [ Rasolt - Rimuovi progetto ] ")) << e.uscita;
  EXPECT_FALSE(EsisteFile(home + "/Progetti/Mia.rsl"));
  EXPECT_FALSE(EsisteFile(home + "/Progetti/Mia.ase"));
}

// The batch never takes a destructive choice it was not given: an answer is matched to the
// question's buttons, and one that names none, or none at all, stops the batch before it acts.
TEST_F(ComandiFileBatch, EliminaTakesOnlyTheAnswerGiven) {
  // One row of the table: at most one answer, the options put before the project name, the exit
  // status expected and whether the project must be gone afterwards.
  struct Caso {
    std::vector<std::string> risposte;
    std::vector<std::string> opzioni;
    int esito;
    bool rimosso;
  };
  // Case, the accent and the initial alone do not matter: "NO" and "n" refuse, "sì" and "s"
  // accept. The --yes option stands in for a missing answer only; with "forse" present the batch
  // still stops with status 2.
  const Caso casi[] = {
      {{"no"}, {}, 0, false},      {{"NO"}, {}, 0, false},  {{"n"}, {}, 0, false},
      {{"sì"}, {}, 0, true},       {{"Si"}, {}, 0, true},   {{"s"}, {}, 0, true},
      {{"forse"}, {}, 2, false},   {{}, {}, 2, false},      {{}, {"--yes"}, 0, true},
      {{"forse"}, {"--yes"}, 2, false},
  };
  for (const Caso& c : casi) {
    const std::string risposta = c.risposte.empty() ? "<nessuna>" : c.risposte[0];
    SCOPED_TRACE(risposta + (c.opzioni.empty() ? "" : " --yes"));
    // Restores the project for each row, because an accepted row has just deleted it.
    CopiaEsempio("Mia");
    const std::string prima = LeggiByte(home + "/Progetti/Mia.rsl");
    std::vector<std::string> argomenti = c.opzioni;
    // The salva at the end shows whether the batch went on after elimina. It must not run after
    // status 2, and must not bring a removed project back.
    argomenti.insert(argomenti.end(), {"Mia", "elimina", "salva"});
    const Esecuzione e = Esegui(c.risposte, argomenti);
    EXPECT_EQ(e.esito, c.esito) << e.uscita;
    EXPECT_EQ(EsisteFile(home + "/Progetti/Mia.rsl"), !c.rimosso) << e.uscita;
    if (!c.rimosso) {
      // An empty result means no difference. After a plain "no" the salva does run, so this also
      // checks that saving an unchanged project gives the same bytes.
      EXPECT_EQ(test::PrimaDifferenza(LeggiByte(home + "/Progetti/Mia.rsl"), prima), "");
    }
    if (c.esito == 2) {
      EXPECT_TRUE(Contiene(e.uscita, "[Rasolt - Rimuovi progetto] Si desidera veramente rimuovere il progetto? (Si/No)"))
          << e.uscita;
      EXPECT_TRUE(Contiene(e.uscita, c.risposte.empty() ? "nessuna risposta" : "la risposta \"forse\"")) << e.uscita;
      EXPECT_FALSE(Contiene(e.uscita, "STATO Archiviazione")) << "no later command runs";
    }
  }
}

TEST_F(ComandiFileBatch, SaveAsOverAnotherProjectWithNoAnswerStops) {
  const std::string esistente = home + "/Es-Progetti/Casa-Esistente.rsl";
  const std::string prima = LeggiByte(esistente);
  // The only answer is used up by the file name, so the question about replacing it finds none.
  // The run stops with status 2 and the existing project keeps its bytes.
  const Esecuzione e = Esegui({esistente}, {"Es-Progetti/Casa-Nuova", "salva-con-nome"});
  EXPECT_EQ(e.esito, 2) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "nessuna risposta alla domanda [Salva con nome] Sostituirlo ? (Si/No)")) << e.uscita;
  EXPECT_EQ(LeggiByte(esistente), prima);
}

TEST_F(ComandiFileBatch, AnswersMustBeAReadableFile) {
  // A folder in place of the answers file: the path exists but cannot be read as text, and the run
  // must say so instead of going on with no answers.
  fs::create_directories(t / "cartella");
  const Esecuzione e = EseguiConRisposte(t / "cartella", {"Anonimo"});
  EXPECT_EQ(e.esito, 2) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "impossibile leggere le risposte")) << e.uscita;
}

TEST_F(ComandiFileBatch, Parametri) {
  CopiaEsempio("Mia");
  // One answer line carries all the edits, separated by blanks.
  const Esecuzione e = Esegui({"P4=9 P5=1 P6=1 P7=1 P8=2 P9=1 P10=1 O22=0 O23=0 O24=0"}, {"Mia", "parametri", "salva"});
  EXPECT_EQ(e.esito, 0) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "DOMANDA [ Parametri di Calcolo ] ")) << e.uscita;
  const std::string file = LeggiByte(home + "/Progetti/Mia.rsl");
  // The line ends on both sides keep "4,9" from matching inside "14,9". P4=9 is saved as 4,9;
  // O22=0 and O23=0 are both saved as -1, while O24=0 is saved as 0.
  for (const char* riga : {"\r\n4,9\r\n", "\r\n8,2\r\n", "\r\n22,-1\r\n", "\r\n23,-1\r\n", "\r\n24,0\r\n"})
    EXPECT_TRUE(Contiene(file, riga)) << riga;

  // P4=12 is acceptable by itself; the unknown X=1 beside it makes the whole command fail.
  const Esecuzione errata = Esegui({"P4=12 X=1"}, {"Mia", "parametri"});
  EXPECT_EQ(errata.esito, 1);
  EXPECT_TRUE(Contiene(errata.uscita, "modifica non riconosciuta \"X=1\"")) << errata.uscita;
}

// A value refused names the parameter and the value, and nothing is stored.
TEST_F(ComandiFileBatch, ParametriRefusesWhatTheWindowRefuses) {
  CopiaEsempio("Mia");
  const std::string pc = home + "/Servizio/Mia/Pc.txt";
  // Opening the project with no command writes Pc.txt in its service folder, which gives the
  // contents to compare with after each refusal.
  ASSERT_EQ(Esegui({}, {"Mia"}).esito, 0);
  const std::string pcPrima = LeggiByte(pc), progetto = LeggiByte(home + "/Progetti/Mia.rsl");
  ASSERT_FALSE(pcPrima.empty());
  // The limits of parameter 4 are 3 and 12, whole numbers only. In "P5=2 P4=9.5" the first edit is
  // valid, yet it must be dropped with the second.
  const std::pair<std::string, std::string> casi[] = {
      {"P4=abc", "il valore \"abc\" del parametro 4 non è un numero"},
      {"P4=1e308", "il valore \"1e308\" del parametro 4 è un numero troppo grande"},
      {"P4=13", "il valore \"13\" del parametro 4 deve essere compreso tra 3 e 12"},
      {"P4=-5", "il valore \"-5\" del parametro 4 deve essere compreso tra 3 e 12"},
      {"P5=2 P4=9.5", "il valore \"9.5\" del parametro 4 deve essere un numero intero"},
      {"S=../../etc/passwd", "\"../../etc/passwd\" non è un semplice nome di progetto"},
  };
  for (const auto& [modifiche, messaggio] : casi) {
    SCOPED_TRACE(modifiche);
    // The refusal is a failure: the save after it does not run.
    const Esecuzione e = Esegui({modifiche}, {"Mia", "parametri", "salva"});
    EXPECT_EQ(e.esito, 1) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, messaggio)) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "nessun valore è stato cambiato")) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "rasolt-batch: il comando parametri non è riuscito")) << e.uscita;
    EXPECT_FALSE(Contiene(e.uscita, "STATO Archiviazione")) << e.uscita;
    EXPECT_EQ(LeggiByte(pc), pcPrima);
    EXPECT_EQ(test::PrimaDifferenza(LeggiByte(home + "/Progetti/Mia.rsl"), progetto), "");
  }
}

// The FRP product chosen in parameter 30 brings its values from Files/Frp.txt into parameters 31
// to 35, as the window's list does; a value given after it for one of them is kept; a β2 that
// does not suit the building shows the window's notice and is kept.
TEST_F(ComandiFileBatch, ParametriTakeTheProductAndTheNoticesOfTheWindow) {
  CopiaEsempio("Mia");
  // The catalogue's line of product n: number, name, then the values of parameters 31 to 35.
  const auto prodotto = [&](int n) {
    std::vector<std::string> voci;
    // The number is matched with its comma at the start of the line, so asking for product 2 does
    // not pick up 12 or 20.
    for (const std::string& riga : test::Righe(LeggiByte(home + "/Files/Frp.txt")))
      if (riga.rfind(std::to_string(n) + ",", 0) == 0) {
        std::string voce;
        // Skips the closing quote of the name and the comma after it, so commas inside the name do
        // not count. From 8,"A, B",1,2 only 1,2 is left to split.
        std::istringstream righe(riga.substr(riga.rfind('"') + 2));
        while (std::getline(righe, voce, ',')) voci.push_back(voce);
      }
    return voci;
  };
  struct Caso {
    std::string modifiche;
    int prodotto;
    std::string altro;  // a line the saved parameters hold besides the product's
  };
  // In the last case product 12 fills parameters 31, 32, 34 and 35, while 33 keeps the 55 typed
  // after it.
  for (const Caso& caso : {Caso{"P30=8", 8, ""}, Caso{"P30=2", 2, ""}, Caso{"P30=12 P33=55", 12, "33,55"}}) {
    SCOPED_TRACE(caso.modifiche);
    const Esecuzione e = Esegui({caso.modifiche}, {"Mia", "parametri", "salva"});
    EXPECT_EQ(e.esito, 0) << e.uscita;
    const std::string file = LeggiByte(home + "/Progetti/Mia.rsl");
    EXPECT_TRUE(Contiene(file, "\r\n30," + std::to_string(caso.prodotto) + "\r\n"));
    const std::vector<std::string> valori = prodotto(caso.prodotto);
    // The loop below reads valori at i - 31, from 0 to 4, so any other size must stop the test
    // here.
    ASSERT_EQ(valori.size(), 5u);
    for (int i = 31; i <= 35; ++i) {
      const std::string riga = std::to_string(i) + "," + valori[static_cast<std::size_t>(i - 31)];
      // Leaves out the parameter whose typed value replaces the product's: with altro "33,55" the
      // check is skipped when i is 33.
      if (caso.altro.empty() || caso.altro.rfind(std::to_string(i) + ",", 0) != 0) {
        EXPECT_TRUE(Contiene(file, "\r\n" + riga + "\r\n")) << riga;
      }
    }
    if (!caso.altro.empty()) {
      EXPECT_TRUE(Contiene(file, "\r\n" + caso.altro + "\r\n")) << caso.altro;
    }
  }
  const Esecuzione beta = Esegui({"P9=2"}, {"Mia", "parametri", "salva"});
  EXPECT_TRUE(Contiene(beta.uscita, "] Per un edificio nuovo in muratura ordinaria | il coefficiente beta2 vale di norma 1."))
      << beta.uscita;
  EXPECT_TRUE(Contiene(LeggiByte(home + "/Progetti/Mia.rsl"), "\r\n9,2\r\n"));
}

TEST_F(ComandiFileBatch, MessagesNameTheFile) {
  // A bare name is looked up in the Progetti folder, and the message gives the full path tried.
  const Esecuzione manca = Esegui({}, {"Manca"});
  EXPECT_EQ(manca.esito, 1);
  EXPECT_TRUE(Contiene(manca.uscita, "Impossibile trovare il file  |  " + home + "/Progetti/Manca.rsl ")) << manca.uscita;

  // A save-as name too long for the file system is said as such, and nothing is written.
  CopiaEsempio("Mia");
  // The count in the message is that of the name alone: 300 letters, without the 4 characters of
  // ".rsl".
  const std::string lungo = home + "/Progetti/" + std::string(300, 'a') + ".rsl";
  const auto prima = FileProgetti();
  const Esecuzione e = Esegui({lungo}, {"Mia", "salva-con-nome"});
  EXPECT_EQ(e.esito, 1) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "Il nome scelto per il progetto è troppo lungo (300 caratteri)")) << e.uscita;
  // The failure must not be put down to a read-only file or folder.
  EXPECT_FALSE(Contiene(e.uscita, "sola lettura")) << e.uscita;
  EXPECT_EQ(FileProgetti(), prima);
}

}  // namespace
}  // namespace rasolt
