/*
 * Runs the batch verbs that export to the other program, inside the test process and on a
 * temporary home. Esegui() writes the answers to a file, puts the common arguments in front of the
 * test's own and keeps all the printed text for Mostrato(). The home outlives a single run, so a
 * later run in the same test finds the files left by an earlier one, and tests delete what would
 * blur the next assertion.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/batch.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;

// The export verbs on the shipped examples, with a stand-in for the other program.
class BatchDlv : public ::testing::Test {
 protected:
  int Esegui(const std::vector<std::string>& risposte, std::vector<std::string> argomenti) {
    std::string a;
    for (const auto& r : risposte) a += r + "\n";
    test::ScriviByte(t / "risposte.txt", a);
    // The switches go in front, so the project stays the first plain argument and the verbs follow
    // it.
    argomenti.insert(argomenti.begin(), {"--home", home, "--answers", t / "risposte.txt", "--no-pause"});
    std::ostringstream out, err;
    const int esito = EseguiBatch(argomenti, out, err);
    // The two streams are joined one after the other, so the text shows what was printed but not
    // the order between them.
    uscita = out.str() + err.str();
    return esito;
  }
  bool Mostrato(const std::string& parte) { return uscita.find(parte) != std::string::npos; }

  test::CartellaTemporanea t;
  // Built from t, which must therefore stay declared before it.
  std::string home = t / "Rasolt";
  std::string uscita;
};

TEST_F(BatchDlv, PlaneFramesOfCasaStartTheOtherProgramOnTheFirstFrame) {
  fs::create_directories(home + "/Progetti");
  fs::copy_file(std::string(RASOLT_SHIPPED_DATA) + "/Progetti/Es-Progetti/Casa-Nuova.rsl", home + "/Progetti/Casa.rsl");
  fs::create_directories(home + "/Dlv");
  const std::string traccia = home + "/Dlv/avviato.txt";
  test::ScriviByte(home + "/Dlv/Dlv", "#!/bin/sh\necho avviato > '" + traccia + "'\n");
  ::chmod((home + "/Dlv/Dlv").c_str(), 0755);

  EXPECT_EQ(Esegui({""}, {"Casa", "esporta-2d"}), 1) << uscita;  // the plane-frame note is a message
  EXPECT_TRUE(Mostrato("come un telaio piano indipendente")) << uscita;
  EXPECT_EQ(test::Righe(test::LeggiByte(home + "/Dlv/Files/Command.txt")), std::vector<std::string>{"Casa_1X"});
  EXPECT_TRUE(fs::exists(home + "/Dlv/Progetti/Casa_1X.dlv"));
  // The program runs on its own after the batch returns, so the test polls for up to 100 × 50 ms =
  // 5 s until the trace is there and Avvio.txt is gone.
  for (int i = 0; i < 100 && !(fs::exists(traccia) && !fs::exists(home + "/Dlv/Files/Avvio.txt")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(fs::exists(traccia));
  EXPECT_FALSE(fs::exists(home + "/Dlv/Files/Avvio.txt"));
}

TEST_F(BatchDlv, WithoutTheOtherProgramTheFilesStayInItsProjectsFolder) {
  ASSERT_EQ(Esegui({"O10=0 O4=-1 D=25"}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-3d", "salva"}), 0) << uscita;
  EXPECT_TRUE(Mostrato("Il programma Dalvin non è installato e non viene avviato")) << uscita;
  EXPECT_TRUE(Mostrato("Casa-Nuova.dlv"));
  EXPECT_TRUE(fs::exists(home + "/Dlv/Progetti/Casa-Nuova.dlv"));
  // No command file is written when there is no program to read it.
  EXPECT_FALSE(fs::exists(home + "/Dlv/Files/Command.txt"));
  // The options changed are saved with the project.
  const std::string progetto = test::LeggiByte(home + "/Es-Progetti/Casa-Nuova.rsl");
  EXPECT_NE(progetto.find("25"), std::string::npos);

  // A change that is not an option changes nothing and exports nothing.
  fs::remove_all(home + "/Dlv");
  // The folder was removed just before, so its absence afterwards proves that the refused answer
  // stopped the export.
  EXPECT_EQ(Esegui({"O2=-1"}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-3d"}), 1);
  EXPECT_TRUE(Mostrato("\"O2=-1\" non riconosciuta"));
  EXPECT_FALSE(fs::exists(home + "/Dlv/Progetti"));
}

TEST_F(BatchDlv, SelectionByCriteriaChoosesThePlaneFrames) {
  ASSERT_EQ(Esegui({"piano=1 allineamento=2x tipo=M", ""}, {"Es-Progetti/Casa-Nuova.rsl", "seleziona", "esporta-2d"}), 1)
      << uscita;
  EXPECT_TRUE(Mostrato("Pareti selezionate: "));
  std::vector<std::string> file;
  for (const auto& e : fs::directory_iterator(home + "/Dlv/Progetti")) file.push_back(e.path().filename().string());
  // Only the frame of the chosen alignment is written. A single expected name also makes the
  // unspecified order of the directory listing harmless.
  EXPECT_EQ(file, std::vector<std::string>{"Casa-Nuova_2X.dlv"});
  EXPECT_EQ(Esegui({"piano=9"}, {"Es-Progetti/Casa-Nuova.rsl", "seleziona"}), 1);
  EXPECT_TRUE(Mostrato("Selezione non riconosciuta"));
}

}  // namespace
}  // namespace rasolt
