/*
 * Tests how the batch front end opens and saves projects: byte-exact round trips, where a project
 * may be taken from, what happens when it cannot be opened, and the state of the session after
 * opening. Some tests go through EseguiBatch() or the built program and look at the exit status
 * and printed lines. Others call ApriProgettoBatch() on a session of their own, so as to inspect
 * the fields that the printed text does not show.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "app/comandi.h"
#include "model/annulla.h"
#include "model/comando_salva.h"
#include "platform/cartelle.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;
using test::PrimaDifferenza;

// A session on a fresh installation, wired as rasolt-batch wires its own.
struct SessioneBatch {
  // The members are built before this body runs, so the session already exists when the file
  // commands are attached to it.
  SessioneBatch() { CollegaComandiFile(amb.s()); }
  Sessione& s() { return amb.s(); }
  test::Ambiente amb;
};

// Reads the shipped file rather than the copy in a home, so that a save which altered the copy
// cannot go unnoticed.
std::string Spedito(const std::string& nome) {
  return LeggiByte(std::string(RASOLT_SHIPPED_DATA) + "/Progetti/Es-Progetti/" + nome + ".rsl");
}

struct Esecuzione {
  // A value the batch is not expected to return, so a result that was never filled in cannot pass
  // for a success.
  int esito = -1;
  std::string uscita;
};

Esecuzione Esegui(const std::vector<std::string>& argomenti) {
  std::ostringstream out, err;
  Esecuzione e;
  e.esito = EseguiBatch(argomenti, out, err);
  e.uscita = out.str() + err.str();
  return e;
}

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// The README's run command, on the built program and a fresh home.
TEST(BatchProgetto, TheExampleProjectOpensAndSavesOnAFreshHome) {
  test::CartellaTemporanea t;
  const std::string home = t / "Rasolt";
  // The home is quoted for the shell, and 2>&1 brings error lines into the same pipe, where the
  // exact comparison below would catch them.
  const std::string comando = std::string(RASOLT_BATCH_EXE) + " --home '" + home +
                              "' --no-pause Es-Progetti/Casa-Nuova.rsl salva 2>&1";
  FILE* p = ::popen(comando.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string uscita;
  char buffer[4096];
  // Reads until the pipe is closed; stopping earlier could cut the text or block the program on a
  // full pipe.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) uscita.append(buffer, n);
  const int stato = ::pclose(p);
  // pclose() gives a wait status, not an exit code: it must first be known that the program ended
  // by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(stato));
  EXPECT_EQ(WEXITSTATUS(stato), 0) << uscita;

  const std::string file = home + "/Es-Progetti/Casa-Nuova.rsl";
  const std::string attesa = "STATO Apertura file " + home + "/Es-Progetti/Casa-Nuova in corso.\n"
                             "STATO E' stato aperto il file " + file + "\n"
                             "STATO \n";
  // The whole output is compared, so an extra message or a missing empty status line fails as
  // well.
  EXPECT_EQ(uscita, attesa + "STATO Archiviazione file Rasolt in corso. \n"
                        "STATO E' stato archiviato il file " + file + "\n"
                        "STATO \n");
  EXPECT_EQ(PrimaDifferenza(LeggiByte(file), Spedito("Casa-Nuova")), "");
}

TEST(BatchProgetto, ExamplesAndTemplatesSavedUnderANewNameAreTheSameFile) {
  const std::string dati = RASOLT_SHIPPED_DATA;
  struct Caso {
    std::string progetto;
    bool nuovo;  // the building kind in memory, which chooses the unnamed project's template
    std::string spedito;
  };
  for (const Caso& c : {Caso{"Es-Progetti/Casa-Nuova", true, dati + "/Progetti/Es-Progetti/Casa-Nuova.rsl"},
                        Caso{"Es-Progetti/Casa-Esistente", true, dati + "/Progetti/Es-Progetti/Casa-Esistente.rsl"},
                        Caso{"Anonimo", true, dati + "/Files/Def-New.rsl"},
                        Caso{"Anonimo", false, dati + "/Files/Def-Old.rsl"}}) {
    SCOPED_TRACE(c.spedito);
    SessioneBatch b;
    Sessione& s = b.s();
    // Set before opening, because the unnamed project reads it to choose between Def-New and
    // Def-Old; for a named project the file decides.
    s.modello.Edificio.Nuovo = c.nuovo;
    ApriProgettoBatch(s, c.progetto);
    // Zero means that no message was shown while opening; going on after one would compare the
    // wrong project.
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
    const std::string copia = s.PercorsoProgetti + "Copia.rsl";
    // The name is queued before the command that asks for it, since the test interface answers
    // from its queue.
    b.amb.ui.AggiungiRisposta(copia);
    SalvataggioConNome(s);
    ASSERT_FALSE(s.SalvataggioAnnullato);
    const std::string spedito = LeggiByte(c.spedito), salvato = LeggiByte(copia);
    EXPECT_EQ(PrimaDifferenza(spedito, salvato), "");
  }
}

// Opening rebuilds the check matrix, which ticks the chapter boxes of the print-options window by
// the checks that apply; the stored flags stay what the user chose.
TEST(BatchProgetto, OpeningKeepsThePrintFlagsAndTicksTheChapterBoxes) {
  SessioneBatch b;
  Sessione& s = b.s();
  std::string byte = Spedito("Casa-Nuova");
  // Flag 17 is turned off. The second pair replaces a text with itself: it changes nothing, but
  // makes the test fail if flag 33 is not on in the example.
  for (const auto& [da, a] : {std::pair<std::string, std::string>{"\r\n17,-1\r\n", "\r\n17,0\r\n"},
                              {"\r\n33,-1\r\n", "\r\n33,-1\r\n"}}) {
    // The search starts at the print section because the same "number,value" line may also occur
    // in an earlier section.
    const std::size_t p = byte.find(da, byte.find("PARAMETRI DI STAMPA"));
    ASSERT_NE(p, std::string::npos);
    byte.replace(p, da.size(), a);
  }
  test::ScriviByte(s.PercorsoProgetti + "Stampa.rsl", byte);
  ApriProgettoBatch(s, "Stampa");
  ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  // Flag and box disagree on purpose: 17 is stored off but its box is ticked, while 33 is stored
  // on and its box is not.
  EXPECT_FALSE(s.OpzioniStampa(17));
  EXPECT_TRUE(s.OpzioniStampa(33));
  ASSERT_EQ(s.CaselleStampa.Fine(), 46);
  EXPECT_TRUE(s.CaselleStampa(17)) << "static foundation checks apply to every floor";
  for (int capitolo : {26, 28, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42, 43, 44, 45, 46})
    EXPECT_FALSE(s.CaselleStampa(capitolo)) << "no seismic run requested: chapter " << capitolo;

  ASSERT_TRUE(SalvataggioFile(s));
  const std::string salvato = LeggiByte(s.PercorsoProgetti + "Stampa.rsl");
  // The saved file still holds the edited flags, so the boxes are never written in their place.
  EXPECT_EQ(PrimaDifferenza(salvato, byte), "");
}

TEST(BatchProgetto, ProjectsAreTakenFromTheInstallationsProjectFolders) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  // A first run prepares the installation; a project of the user's own folder is then opened by
  // its name alone.
  ASSERT_EQ(Esegui({"--home", home, "--no-pause", "Es-Progetti/Casa-Esistente"}).esito, 0);
  // The copy has to wait for the first run, which creates both the source file and the target
  // folder.
  std::filesystem::copy_file(home + "/Es-Progetti/Casa-Esistente.rsl", home + "/Progetti/Mia.rsl");
  struct Caso {
    std::string progetto;
    std::string salvato;  // the file "salva" writes, from the home
  };
  // The same project can be named with or without extension, by its full path, with a "./" step or
  // with the extension in capitals; the save always goes to the one normal path.
  for (const Caso& c : {Caso{"Es-Progetti/Casa-Esistente", "/Es-Progetti/Casa-Esistente.rsl"},
                        Caso{home + "/Es-Progetti/Casa-Nuova.rsl", "/Es-Progetti/Casa-Nuova.rsl"},
                        Caso{"Es-Progetti/./Casa-Nuova.RSL", "/Es-Progetti/Casa-Nuova.rsl"},
                        Caso{"Mia", "/Progetti/Mia.rsl"}, Caso{"Mia.rsl", "/Progetti/Mia.rsl"}}) {
    SCOPED_TRACE(c.progetto);
    const Esecuzione e = Esegui({"--home", home, "--no-pause", c.progetto, "salva"});
    EXPECT_EQ(e.esito, 0) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "STATO E' stato archiviato il file " + home + c.salvato)) << e.uscita;
    // A plain open and save shows status lines only, so the word for a message must not appear.
    EXPECT_FALSE(Contiene(e.uscita, "MESSAGGIO")) << e.uscita;
  }
}

// A project that cannot be opened, refused or unreadable, ends the batch before any command:
// nothing is drawn or saved in the template's place.
TEST(BatchProgetto, AProjectThatCannotBeOpenedStopsTheBatch) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  // Run only to set up the installation, so that the failing runs below start from a complete
  // home.
  ASSERT_EQ(Esegui({"--home", home, "--no-pause", "Anonimo"}).esito, 0);
  std::filesystem::create_directories(t / "Altrove");
  std::filesystem::copy_file(home + "/Es-Progetti/Casa-Nuova.rsl", t / "Altrove/Casa.rsl");
  test::ScriviByte(home + "/Progetti/Rotto.rsl", "non è un progetto\r\n");
  struct Caso {
    std::string progetto;
    std::string messaggio;
  };
  // The text begins at the bracket that closes the message's title, so the title itself is not
  // checked.
  const std::string fuori = "] Il file scelto non si trova in una delle cartelle dei progetti";
  const std::string tipo = "] Tipo di file non riconosciuto";
  // The paths that climb with ".." are refused even when they start in an allowed folder, and a
  // wrong extension is reported before the file is looked for: Casa.txt does not exist.
  for (const Caso& c : {Caso{t / "Altrove/Casa.rsl", fuori}, Caso{"Es-Progetti/../Casa-Nuova.rsl", fuori},
                        Caso{"Es-Progetti/../../Altrove/Casa.rsl", fuori}, Caso{"Files/Def-New.rsl", fuori},
                        Caso{"Es-Progetti/Casa-Nuova.dxf", tipo}, Caso{"Casa.txt", tipo},
                        Caso{"Manca", "Errore di Sistema n. 53"}, Caso{"Progetti/Rotto", "MESSAGGIO"}}) {
    SCOPED_TRACE(c.progetto);
    // A valid answer for the drawing, so that a missing picture can only come from the batch
    // stopping before its commands.
    test::ScriviByte(t / "risposte.txt", "finestra=2d tipo=40 piano=1 file=pianta.png\n");
    const Esecuzione e =
        Esegui({"--home", home, "--no-pause", "--answers", t / "risposte.txt", c.progetto, "disegno", "salva"});
    EXPECT_EQ(e.esito, 1) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, c.messaggio)) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "rasolt-batch: impossibile aprire il progetto " + c.progetto)) << e.uscita;
    EXPECT_TRUE(Contiene(e.uscita, "nessun comando è stato eseguito")) << e.uscita;
    // The question of the first command never appears, which shows that the stop comes before it
    // and not halfway through the list.
    EXPECT_FALSE(Contiene(e.uscita, "DOMANDA [ Disegno ]")) << e.uscita;
    EXPECT_FALSE(Contiene(e.uscita, "Salva con nome")) << e.uscita;
  }
  // If the batch went on with the unnamed template after the failed opening, these are the files
  // it could leave behind.
  EXPECT_FALSE(std::filesystem::exists(home + "/Output/Anonimo/pianta.png"));
  EXPECT_FALSE(std::filesystem::exists(home + "/Progetti/Anonimo.rsl"));
  EXPECT_FALSE(std::filesystem::exists(home + "/Progetti/Manca.rsl"));
  // The unreadable file must survive as it was, since "salva" was among the commands.
  EXPECT_EQ(LeggiByte(home + "/Progetti/Rotto.rsl"), "non è un progetto\r\n");
}

TEST(BatchProgetto, OpeningSwitchesTheProjectsFolderAndTakesTheFirstSnapshot) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  // A stale position, to show that opening restarts the undo history at 1 instead of continuing
  // from it.
  s.PosizioneAnnulla = 5;
  ApriProgettoBatch(s, "Es-Progetti/Casa-Nuova.rsl");
  EXPECT_EQ(s.UltimoCodiceMostrato, 0);
  EXPECT_EQ(s.NomeProgetto, "Casa-Nuova");
  // The folder of the opened project becomes the projects folder, which is where a later save by
  // name goes.
  EXPECT_EQ(s.PercorsoProgetti, s.PercorsoProgramma + "/Es-Progetti/");
  EXPECT_EQ(s.modello.NumPiani(), 2);
  EXPECT_EQ(s.PosizioneAnnulla, 1);
  EXPECT_EQ(s.NumSalvataggiAnnulla, 1);
  EXPECT_TRUE(EsisteFile(s.PercorsoServizio + NomeIstantanea(1) + ".rsl"));
  // Taking the first snapshot must not count as a change to the project.
  EXPECT_FALSE(s.ProgettoModificato);

  // The unnamed project is recognised in any mix of capitals, and its name is then stored in the
  // normal spelling.
  ApriProgettoBatch(s, "aNoNiMo");
  EXPECT_EQ(s.UltimoCodiceMostrato, 0);
  EXPECT_EQ(s.NomeProgetto, "Anonimo");
  EXPECT_EQ(s.modello.NumPareti(), 1);
  EXPECT_TRUE(s.RisultatiStaticaNonValidi);
}

}  // namespace
}  // namespace rasolt
