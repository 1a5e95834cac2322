/*
 * Exercises the batch front end by calling EseguiBatch in-process with an argument list and two
 * string streams, then checking the exit status, both texts and the files left on disk. The
 * expected status is 0 for a finished batch, 1 when a command fails, and 2 when the batch is
 * refused before any command runs. A home folder has to go through one run before a test can rely
 * on its subfolders, so several tests start with a plain run on the unnamed project. The
 * BatchComandi fixture does that in SetUp and passes scripted answers through a file, while the
 * pipe test launches the real executable through bash.
 */
#include "app/batch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "app/esecuzione_batch.h"
#include "platform/blocco_istanza.h"
#include "platform/cartelle.h"
#include "platform/errori.h"
#include "platform/file_testo.h"
#include "platform/registro_errori.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

TEST(Batch, BadArgumentsGiveExitStatusTwo) {
  test::CartellaTemporanea t;
  std::ostringstream out, err;
  // The five cases are, in order: no arguments at all, --home without its value, an unknown
  // option, an unknown command after the project, and an answers file that does not exist.
  EXPECT_EQ(EseguiBatch({}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home"}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home", t.Percorso(), "--sconosciuta", "P"}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home", t.Percorso(), "P", "comando-inesistente"}, out, err), 2);
  EXPECT_EQ(EseguiBatch({"--home", t.Percorso(), "--answers", t / "manca.txt", "P"}, out, err), 2);
}

TEST(Batch, HelpListsUsage) {
  std::ostringstream out, err;
  EXPECT_EQ(EseguiBatch({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("rasolt-batch"), std::string::npos);
}

TEST(Batch, PausesOnlyWhenAskedFor) {
  // The last of the two switches wins, and without either there is no pause. An option that takes
  // a value consumes the next word whatever it looks like, so in {"--home", "--pause", "P"} the
  // word --pause is the folder and asks for nothing.
  const struct {
    std::vector<std::string> argomenti;
    bool pause;
  } casi[] = {
      {{"P", "statica"}, false},
      {{"--no-pause", "P", "statica"}, false},
      {{"--pause", "P", "statica"}, true},
      {{"--pause", "--no-pause", "P"}, false},
      {{"--no-pause", "--pause", "P"}, true},
      {{"--answers", "--pause", "P"}, false},  // a file named so
      {{"--home", "--pause", "P"}, false},
  };
  for (const auto& c : casi) EXPECT_EQ(PauseRichieste(c.argomenti), c.pause) << c.argomenti.front();
  // Both spellings are taken, and --help says which is the default.
  test::CartellaTemporanea t;
  // Both passes share one home: the first prepares it and the second finds it already prepared.
  for (const char* opzione : {"--pause", "--no-pause"}) {
    std::ostringstream out, err;
    EXPECT_EQ(EseguiBatch({"--home", t / "R", opzione, "Anonimo"}, out, err), 0) << opzione << err.str();
  }
  std::ostringstream out, err;
  EseguiBatch({"--help"}, out, err);
  EXPECT_NE(out.str().find("--pause"), std::string::npos);
}

TEST(Batch, FirstRunPreparesTheInstallation) {
  test::CartellaTemporanea t;
  std::ostringstream out, err;
  EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo"}, out, err);
  for (const char* sotto : {"Progetti", "Es-Progetti", "Output", "Servizio", "Files", "Manuali"})
    EXPECT_TRUE(EsisteCartella(t / ("R/" + std::string(sotto)))) << sotto;
}

TEST(Batch, AnInstallationInUseByAnotherProgramIsLeftAlone) {
  test::CartellaTemporanea t;
  std::ostringstream out, err;
  // The lock taken below lives in R/Files, which this run creates, so the test cannot go on if it
  // fails.
  ASSERT_EQ(EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo"}, out, err), 0);
  // A marker file: if the refused run emptied or rebuilt Servizio, the last check would no longer
  // find it.
  test::ScriviByte(t / "R/Servizio/$0005.rsl", "x");
  // Kept in a named local so that it outlives the refused run. The holder is this same process, so
  // the test also relies on a second taking being refused within one process.
  const std::optional<BloccoIstanza> altro = BloccoIstanza::Prendi(t / ("R/Files/" + std::string(kFileBloccoIstanza)));
  ASSERT_TRUE(altro);
  // Drops the text of the first run, which would otherwise be searched too by the checks below.
  out.str("");
  EXPECT_EQ(EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo", "salva"}, out, err), 2);
  EXPECT_NE(out.str().find("MESSAGGIO"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("STATO"), std::string::npos) << "nothing opened: " << out.str();
  EXPECT_TRUE(EsisteFile(t / "R/Servizio/$0005.rsl"));
}

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// A batch over a prepared installation, its answers written to a file.
class BatchComandi : public ::testing::Test {
 protected:
  // The streams here are locals that hide the members of the same name, so out and err are still
  // empty when a test starts. A failed assertion in SetUp keeps the test body from running.
  void SetUp() override {
    std::ostringstream out, err;
    ASSERT_EQ(EseguiBatch({"--home", home, "--no-pause", "Anonimo"}, out, err), 0) << out.str() << err.str();
  }
  // Writes one answer per line and puts the common options before the caller's words, so a caller
  // passes just the project and its commands. Each call overwrites the answers file and replaces
  // out and err, so checks see the latest run alone.
  int Esegui(const std::vector<std::string>& risposte, std::vector<std::string> argomenti) {
    std::string r;
    for (const auto& x : risposte) r += x + "\n";
    test::ScriviByte(t / "risposte.txt", r);
    argomenti.insert(argomenti.begin(), {"--home", home, "--no-pause", "--answers", t / "risposte.txt"});
    std::ostringstream o, e;
    const int stato = EseguiBatch(argomenti, o, e);
    out = o.str();
    err = e.str();
    return stato;
  }
  test::CartellaTemporanea t;
  // Initialised from t, so it must stay declared after it: members are built in declaration order.
  std::string home = t / "R";
  std::string out, err;
};

// A notice does not stop the batch; a refusal does, and what follows it does not run.
TEST_F(BatchComandi, AFailingCommandInTheMiddleStopsTheRest) {
  const std::string file = home + "/Es-Progetti/Casa-Nuova.rsl";
  // The bytes before the run, read with a cap of 64 MB, are compared again after the failure to
  // prove that salva did not touch the project.
  const std::string prima = LeggiByteFile(file, 64u << 20);
  // 100 lies above the 99.99 upper bound, so pareti fails after informazioni-sistema has shown its
  // notice; 4.5 in the second run is within 0 to 99.99.
  EXPECT_EQ(Esegui({"piano=1 parete=1 colonna=10 valore=100"},
                   {"Es-Progetti/Casa-Nuova", "informazioni-sistema", "pareti", "salva"}),
            1);
  EXPECT_TRUE(Contiene(out, "MESSAGGIO [ Rasolt - Informazioni sul Sistema Operativo ] Sistema operativo:")) << out;
  EXPECT_TRUE(Contiene(out, "Lx (m): valori ammessi da 0 a 99.99")) << out;
  EXPECT_TRUE(Contiene(out, "Pareti: il valore \"100\" della colonna 10 è rifiutato")) << out;
  EXPECT_FALSE(Contiene(out, "STATO Archiviazione")) << out;
  EXPECT_TRUE(Contiene(err, "rasolt-batch: il comando pareti non è riuscito: MESSAGGIO")) << err;
  EXPECT_TRUE(Contiene(err, "non eseguiti: salva")) << err;
  EXPECT_EQ(LeggiByteFile(file, 64u << 20), prima);

  // The same commands with a value the window takes all run.
  EXPECT_EQ(Esegui({"piano=1 parete=1 colonna=10 valore=4.5"},
                   {"Es-Progetti/Casa-Nuova", "informazioni-sistema", "pareti", "salva"}),
            0)
      << out << err;
  EXPECT_TRUE(Contiene(out, "STATO E' stato archiviato il file " + file)) << out;
  EXPECT_EQ(err, "");
}

// A drawing that cannot be imported ends the batch: the analysis after it does not run on the
// project open before.
TEST_F(BatchComandi, AFailedImportStopsTheBatch) {
  // In DXF, group code 90 of an LWPOLYLINE holds the vertex count, so a word that is not a number
  // makes the drawing unreadable.
  test::ScriviByte(home + "/Es-Progetti/Rotto.dxf", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n90\r\nxyz\r\n");
  EXPECT_EQ(Esegui({home + "/Es-Progetti/Rotto.dxf", "1", "Si", ""}, {"Es-Progetti/Casa-Nuova", "apri", "statica"}), 1);
  EXPECT_TRUE(Contiene(err, "rasolt-batch: il comando apri non è riuscito")) << out << err;
  EXPECT_TRUE(Contiene(err, "non eseguiti: statica")) << err;
  EXPECT_FALSE(Contiene(out, "Analisi Statica")) << out;
  // The static analysis writes the .ast file, so its absence confirms that statica did not run.
  EXPECT_FALSE(EsisteFile(home + "/Es-Progetti/Casa-Nuova.ast"));
}

// An analysis in a projects folder that cannot be written stops at the save, naming the project
// file and the cause; nothing is computed and the command after it does not run.
TEST_F(BatchComandi, AnAnalysisInAReadOnlyProjectsFolderStopsAtTheSave) {
  const std::string cartella = home + "/Es-Progetti";
  for (const char* verbo : {"statica", "sismica"}) {
    SCOPED_TRACE(verbo);
    int stato = 0;
    {
      // The guard lives only for the run; stato is declared outside the block so that the checks
      // come after the guard is gone.
      test::CartellaInSolaLettura solaLettura(cartella);
      stato = Esegui({"<annulla>"}, {"Es-Progetti/Casa-Nuova", verbo, "informazioni-sistema"});
    }
    EXPECT_EQ(stato, 1) << out << err;
    EXPECT_TRUE(Contiene(out, cartella + "/Casa-Nuova.rsl")) << out;
    EXPECT_TRUE(Contiene(out, "permesso negato")) << out;
    EXPECT_FALSE(Contiene(out, "cartella dei progetti in uso")) << out;
    EXPECT_TRUE(Contiene(err, std::string("rasolt-batch: il comando ") + verbo + " non è riuscito")) << err;
    EXPECT_TRUE(Contiene(err, "non eseguiti: informazioni-sistema")) << err;
    EXPECT_FALSE(EsisteFile(cartella + "/Casa-Nuova.ast"));
    EXPECT_FALSE(EsisteFile(cartella + "/Casa-Nuova.asm"));
  }
}

TEST_F(BatchComandi, AnswersLeftUnusedAreWarned) {
  // The command consumes one answer, "20", which leaves 3 - 1 = 2 for the warning. The warning
  // goes to err and does not change the exit status.
  EXPECT_EQ(Esegui({"20", "Si", "altro"}, {"Anonimo", "profondita-annulla"}), 0) << out << err;
  EXPECT_EQ(err, "rasolt-batch: attenzione: 2 risposte non utilizzate alla fine\n");
  EXPECT_EQ(Esegui({"20"}, {"Anonimo", "profondita-annulla"}), 0);
  EXPECT_EQ(err, "");
}

// What escapes a command is shown once with the command and the error's text, and written to the
// installation's error log, which the message names.
TEST(Batch, AnExceptionThatEscapesACommandIsShownAndLogged) {
  test::Ambiente amb;
  Sessione& s = amb.s();
  // EseguiPassoBatch catches what the callable throws and returns the error text; an empty
  // optional means the step succeeded, as the last check of this test shows.
  const std::optional<std::string> errore =
      EseguiPassoBatch(s, "pareti", [] { throw std::out_of_range("indice 7 fuori dai limiti 1..6"); });
  ASSERT_TRUE(errore);
  const std::string registro = PercorsoRegistroErrori(s.PercorsoProgramma);
  EXPECT_TRUE(Contiene(*errore, "Errore inatteso durante il comando pareti:")) << *errore;
  EXPECT_TRUE(Contiene(*errore, "indice 7 fuori dai limiti 1..6")) << *errore;
  EXPECT_TRUE(Contiene(*errore, registro)) << *errore;
  ASSERT_EQ(amb.ui.Eventi(EventoUI::Tipo::Messaggio).size(), 1u);
  const std::string righe = LeggiByteFile(registro, 1u << 20);
  EXPECT_TRUE(Contiene(righe, " | rasolt-batch pareti | indice 7 fuori dai limiti 1..6\r\n")) << righe;

  // A run-time error of the program's own is no different, and the log grows by a line.
  EXPECT_TRUE(EseguiPassoBatch(s, "salva", [] { throw ErroreRunTime(ErrOverflow); }));
  // One line from the out_of_range above plus one from the overflow: the log is appended to, not
  // rewritten.
  EXPECT_EQ(test::Righe(LeggiByteFile(registro, 1u << 20)).size(), 2u);
  EXPECT_FALSE(EseguiPassoBatch(s, "nulla", [] {}));
}

// The answers are read as a stream: a FIFO, process substitution and standard input serve as a
// file does, within the same size limit.
TEST(Batch, AnswersComeFromAPipeAsFromAFile) {
  test::CartellaTemporanea t;
  const std::string home = t / "R";
  const std::string batch = RASOLT_BATCH_EXE;
  const std::string comune = "'" + batch + "' --home '" + home + "' --no-pause --answers ";
  // The answer is checked by its effect, the value stored in the settings file, read afresh after
  // each run.
  const auto profondita = [&] {
    return LeggiByteFile(home + "/Files/Impostaz.txt", 1u << 20);
  };
  // Opening a FIFO for writing blocks until a reader opens it, so the script below puts printf in
  // the background before starting the batch.
  ASSERT_EQ(::mkfifo((t / "fifo").c_str(), 0600), 0);
  // Each source supplies a different number, 21, 22 or 23, so a value left in the settings by the
  // previous case cannot pass for the current one.
  struct Caso {
    const char* nome;
    std::string script;
    std::string valore;
  } casi[] = {
      {"process substitution", comune + "<(printf '21\\n') Anonimo profondita-annulla", "21"},
      {"fifo", "printf '22\\n' > '" + t / "fifo" + "' & " + comune + "'" + t / "fifo" + "' Anonimo profondita-annulla",
       "22"},
      {"stdin", "printf '23\\n' | " + comune + "/dev/stdin Anonimo profondita-annulla", "23"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Bash is required because plain sh need not support the <( ) process substitution.
    const test::Esecuzione e = test::EseguiComando("bash", {"-c", c.script});
    EXPECT_EQ(e.esito, 0) << e.uscita;
    EXPECT_TRUE(Contiene(profondita(), "\"Massimo numero progetti recuperabili\"," + c.valore + "\r\n")) << e.uscita;
  }
  // 5000000 bytes exceed 4 MB (4194304 bytes). A pipe does not tell its length beforehand, so the
  // limit has to hold while reading.
  const test::Esecuzione grande =
      test::EseguiComando("bash", {"-c", "head -c 5000000 /dev/zero | tr '\\0' 'x' | " + comune + "/dev/stdin Anonimo"});
  EXPECT_EQ(grande.esito, 2) << grande.uscita;
  EXPECT_TRUE(Contiene(grande.uscita, "è troppo grande: supera il limite di 4 MB")) << grande.uscita;
}

// A lock file that cannot be opened is not another program running: the message names the file.
TEST(Batch, ALockFileThatCannotBeOpenedIsNamedNotTakenForAnotherProgram) {
  test::CartellaTemporanea t;
  std::ostringstream out, err;
  ASSERT_EQ(EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo"}, out, err), 0);
  const std::string blocco = t / ("R/Files/" + std::string(kFileBloccoIstanza));
  // The regular file must go first, since a directory cannot be created over it. Opening a
  // directory for writing then fails whatever the user's rights, which a permission change would
  // not ensure for root.
  std::filesystem::remove(blocco);
  std::filesystem::create_directory(blocco);
  out.str("");
  EXPECT_EQ(EseguiBatch({"--home", t / "R", "--no-pause", "Anonimo", "salva"}, out, err), 2);
  EXPECT_NE(out.str().find(blocco), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("al posto del file c'è una cartella"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("già in esecuzione"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("STATO"), std::string::npos) << "nothing opened: " << out.str();
}

}  // namespace
}  // namespace rasolt
