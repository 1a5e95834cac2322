/*
 * Drives the exchange verbs of the batch front end on the example projects of a temporary home:
 * walls and foundations passed between projects, DXF drawings opened or added, and export to the
 * other program. Esegui() supplies the answers and collects the printed text, Mostrato() searches
 * it, and Carica() reads a saved project back to check the geometry. Runs in one test share the
 * home, so files left by one run are the input of the next. A test that writes into Es-Progetti
 * first makes an empty run, which creates the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "exchange/disegni_prova.h"
#include "model/progetto_carica.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

// The batch front end on the example projects of a fresh home, with answers.
class BatchScambio : public ::testing::Test {
 protected:
  int Esegui(const std::vector<std::string>& risposte, std::vector<std::string> argomenti) {
    std::string a;
    for (const auto& r : risposte) a += r + "\n";
    ScriviByte(t / "risposte.txt", a);
    // Put in front of the caller's arguments, so that the project stays first among the plain ones
    // and the verbs keep their order.
    argomenti.insert(argomenti.begin(), {"--home", home, "--answers", t / "risposte.txt", "--no-pause"});
    std::ostringstream out, err;
    const int esito = EseguiBatch(argomenti, out, err);
    uscita = out.str() + err.str();
    return esito;
  }
  bool Mostrato(const std::string& parte) { return uscita.find(parte) != std::string::npos; }
  // The project of Es-Progetti as the batch left it, loaded into `a`.
  bool Carica(const std::string& nome, test::Ambiente& a) {
    // Folder and name must both be set before loading, as the load takes no path of its own.
    a.s().PercorsoProgetti = home + "/Es-Progetti/";
    a.s().NomeProgetto = nome;
    return CaricaProgetto(a.s());
  }
  // A drawing of one wall on `strato`, in centimetres.
  static std::string Disegno(const std::string& strato) {
    // In DXF, code 8 gives the layer and 10 and 20 the x and y of each vertex: a rectangle from
    // (1000, 0) to (1250, 30), that is a wall 250 long and 30 thick.
    return "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n8\r\n" + strato +
           "\r\n10\r\n1000\r\n20\r\n0\r\n10\r\n1000\r\n20\r\n30\r\n10\r\n1250\r\n20\r\n30\r\n10\r\n1250\r\n20\r\n0\r\n"
           "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  }

  test::CartellaTemporanea t;
  std::string home = t / "Rasolt";
  std::string uscita;
};

TEST_F(BatchScambio, WallsExportedFromOneExampleAreImportedIntoTheOther) {
  ASSERT_EQ(Esegui({"1:1-2"}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-pareti"}), 0) << uscita;
  EXPECT_TRUE(Mostrato("E' stata eseguita l'Esportazione all'esterno delle Pareti Selezionate"));
  // This file is the only link between the two runs: the export leaves it in the home and the
  // import finds it there.
  ASSERT_TRUE(fs::exists(home + "/Files/Exp-Par.txt"));

  const std::string progetto = home + "/Es-Progetti/Casa-Esistente.rsl";
  const std::string prima = LeggiByte(progetto);
  ASSERT_EQ(Esegui({}, {"Es-Progetti/Casa-Esistente.rsl", "numerazione-invariata", "importa-pareti", "salva"}), 0) << uscita;
  EXPECT_TRUE(Mostrato("E' stata eseguita l'Importazione dall'esterno "));
  // Only a change in the saved bytes is asked for, which shows that the import reached the project
  // before "salva" ran.
  EXPECT_NE(LeggiByte(progetto), prima);

  // Nothing selected, nothing written.
  fs::remove(home + "/Files/Exp-Par.txt");
  // An empty answer selects nothing, and floor 9 is not in the project; with the old file removed,
  // neither run may create a new one.
  EXPECT_EQ(Esegui({""}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-pareti"}), 1);
  EXPECT_TRUE(Mostrato("Nessuna parete selezionata"));
  EXPECT_EQ(Esegui({"9:1"}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-pareti"}), 1);
  EXPECT_TRUE(Mostrato("Selezione non riconosciuta"));
  EXPECT_FALSE(fs::exists(home + "/Files/Exp-Par.txt"));
}

TEST_F(BatchScambio, FoundationsTravelTheSameWay) {
  // The import takes no answer about what to read: it uses what the previous run exported.
  ASSERT_EQ(Esegui({"tutte"}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-fondazioni"}), 0) << uscita;
  ASSERT_EQ(Esegui({}, {"Es-Progetti/Casa-Esistente.rsl", "importa-fondazioni"}), 0) << uscita;
  EXPECT_TRUE(Mostrato("E' stata eseguita l'Importazione dall'esterno "));
}

TEST_F(BatchScambio, ADrawingOpensAsANewProjectAndAddsToIt) {
  ASSERT_EQ(Esegui({}, {"Es-Progetti/Casa-Nuova.rsl"}), 0) << uscita;
  ScriviByte(home + "/Es-Progetti/Pianta.dxf", Disegno("PARETI01"));
  // The answers are used in the order of the questions: the file, the scale, its confirmation and
  // the floor heights, here left empty.
  ASSERT_EQ(Esegui({home + "/Es-Progetti/Pianta.dxf", "100", "Si", ""}, {"Es-Progetti/Casa-Nuova.rsl", "apri"}), 0)
      << uscita;
  EXPECT_TRUE(Mostrato("E' stato letto da dxf e trasformato in Rasolt il file Pianta"));
  ASSERT_TRUE(fs::exists(home + "/Es-Progetti/Pianta.rsl"));

  // Adding to a project reads the layers marked with "$" from the drawing that has the project's
  // own name.
  ScriviByte(home + "/Es-Progetti/Casa-Nuova.dxf", Disegno("$PARETI01"));
  ASSERT_EQ(Esegui({""}, {"Es-Progetti/Casa-Nuova.rsl", "aggiungi-da-dxf"}), 0) << uscita;
  EXPECT_TRUE(Mostrato("1 nuovi elementi nei Dati Pareti;"));
  fs::remove(home + "/Es-Progetti/Casa-Nuova.dxf");
  // The drawing is now gone, and the verb must report that instead of adding nothing in silence.
  EXPECT_EQ(Esegui({}, {"Es-Progetti/Casa-Nuova.rsl", "aggiungi-da-dxf"}), 1);
  EXPECT_TRUE(Mostrato("Il disegno DXF del progetto non è presente"));
}

// Drawings of other programs opened as new projects: a project is made only of a drawing that
// gives walls; every other one ends the batch with its message and leaves no project behind.
TEST_F(BatchScambio, NoDrawingBecomesAnEmptyProjectReportedAsASuccess) {
  ASSERT_EQ(Esegui({}, {"Es-Progetti/Casa-Nuova.rsl"}), 0) << uscita;
  for (const test::DisegnoProva& d : test::DisegniDiAltriProgrammi()) {
    SCOPED_TRACE(d.caso);
    ScriviByte(home + "/Es-Progetti/Pianta.dxf", d.byte);
    // The heights are supplied for every drawing, so a refusal cannot be due to a missing answer.
    const int esito = Esegui({home + "/Es-Progetti/Pianta.dxf", "100", "Si", "300,100,100"},
                             {"Es-Progetti/Casa-Nuova.rsl", "apri"});
    const bool creato = fs::exists(home + "/Es-Progetti/Pianta.rsl");
    // The sample itself says how many walls it holds, and that decides which of the two outcomes
    // is expected.
    if (d.pareti > 0) {
      EXPECT_EQ(esito, 0) << uscita;
      EXPECT_TRUE(creato);
      EXPECT_TRUE(Mostrato("E' stato letto da dxf e trasformato in Rasolt il file Pianta"));
      // All samples use the same name, so a project left here would make the next refused drawing
      // look accepted.
      fs::remove(home + "/Es-Progetti/Pianta.rsl");
      continue;
    }
    EXPECT_EQ(esito, 1) << uscita;
    EXPECT_FALSE(creato);
    EXPECT_FALSE(Mostrato("E' stato letto da dxf")) << uscita;
    // Each refused sample carries the text of its own message; a general failure would not be
    // enough.
    EXPECT_TRUE(Mostrato(d.rifiuto)) << uscita;
    EXPECT_FALSE(Mostrato("Altezze in cm")) << "no question on floors the drawing does not give";
  }
}

// A drawing in centimetres added at the scale set beforehand: walls of their real size, the
// scale named while it is read.
TEST_F(BatchScambio, TheScaleSetBeforeAddingIsTheOneUsed) {
  ASSERT_EQ(Esegui({}, {"Es-Progetti/Casa-Nuova.rsl"}), 0) << uscita;
  ScriviByte(home + "/Es-Progetti/Casa-Nuova.dxf", Disegno("$PARETI01"));
  // The verbs run in the order given, so the scale is already set when the drawing is read. The
  // first two answers go to the scale, the empty one to the addition.
  ASSERT_EQ(Esegui({"100", "Si", ""}, {"Es-Progetti/Casa-Nuova.rsl", "scala-dxf", "aggiungi-da-dxf", "salva"}), 0)
      << uscita;
  EXPECT_TRUE(Mostrato("DOMANDA [Scala per file DXF in input]")) << uscita;
  EXPECT_TRUE(Mostrato("STATO Input da file DXF in corso (Scala per file DXF: 100).")) << uscita;
  EXPECT_TRUE(Mostrato("1 nuovi elementi nei Dati Pareti;"));

  test::Ambiente a;
  ASSERT_TRUE(Carica("Casa-Nuova", a));
  const Modello& m = a.s().modello;
  // New walls are appended to their floor, so the added one is the last of floor 1.
  const Parete& aggiunta = m.Pareti(m.Piani(1).UltimaParete);
  // Scale 100 turns centimetres into metres: 250 becomes 2.5, 30 becomes 0.3, and the centre (1000
  // + 1250) / 2 = 1125 becomes 11.25.
  EXPECT_FLOAT_EQ(aggiunta.Lx, 2.5f);
  EXPECT_FLOAT_EQ(aggiunta.Ly, 0.3f);
  EXPECT_FLOAT_EQ(aggiunta.Xg, 11.25f);
}

// The README's two drawing examples with their answers, on the drawings a fresh installation
// ships: Pianta-Cad.dxf (cm) opens as a two-floor project in metres, and the "$" layers of
// Ampliamento.dxf add a room to Ampliamento at the scale set before.
TEST_F(BatchScambio, TheReadmesDrawingExamplesRunOnAFreshInstallation) {
  // The heights of the two floors are separated by a semicolon, three numbers for each; the 300
  // comes back below as a height of 3 m.
  ASSERT_EQ(Esegui({home + "/Es-Progetti/Pianta-Cad.dxf", "100", "Si", "300,100,100;300,100,100"},
                   {"Es-Progetti/Casa-Nuova", "apri"}),
            0)
      << uscita;
  EXPECT_TRUE(Mostrato("Altezze in cm dei piani 1 e 2:")) << uscita;
  EXPECT_TRUE(Mostrato("STATO E' stato letto da dxf e trasformato in Rasolt il file Pianta-Cad")) << uscita;
  {
    test::Ambiente a;
    ASSERT_TRUE(Carica("Pianta-Cad", a));
    const Modello& m = a.s().modello;
    // Asserted, because the loop below indexes both floors.
    ASSERT_EQ(m.NumPiani(), 2);
    EXPECT_EQ(m.NumFondazioni(), 5);
    for (int k = 1; k <= 2; ++k) {
      SCOPED_TRACE(k);
      EXPECT_FLOAT_EQ(m.Piani(k).Altezza, 3.0f);
      // Six piers, the spandrel and the masonry below the window; the long walls 10 m, all 30 cm thick.
      ASSERT_EQ(m.Piani(k).NumPareti, 8);
      float lunghezza = 0;
      for (int w = m.Piani(k).PrimaParete; w <= m.Piani(k).UltimaParete; ++w) {
        const Parete& p = m.Pareti(w);
        // Walls run along x or y, so the length is the greater side and the thickness the smaller;
        // the longest of the floor is kept for the check after the loop.
        lunghezza = std::max({lunghezza, p.Lx, p.Ly});
        EXPECT_FLOAT_EQ(std::min(p.Lx, p.Ly), 0.3f) << w;
      }
      EXPECT_FLOAT_EQ(lunghezza, 10.0f);
    }
  }

  // Here no file name is asked: the drawing is found by the name of the open project.
  ASSERT_EQ(Esegui({"100", "Si", "300,100,100"}, {"Es-Progetti/Ampliamento", "scala-dxf", "aggiungi-da-dxf", "salva"}),
            0)
      << uscita;
  EXPECT_TRUE(Mostrato("STATO Input da file DXF in corso (Scala per file DXF: 100).")) << uscita;
  EXPECT_TRUE(Mostrato("3 nuovi elementi nei Dati Pareti; | 3 nuovi elementi nei Dati Fondazioni.")) << uscita;
  test::Ambiente a;
  ASSERT_TRUE(Carica("Ampliamento", a));
  const Modello& m = a.s().modello;
  // Four walls were there before and three are added. The count is asserted because the wall at
  // offset 4 is read next.
  ASSERT_EQ(m.Piani(1).NumPareti, 7);
  EXPECT_EQ(m.NumFondazioni(), 7);
  const Parete& sud = m.Pareti(m.Piani(1).PrimaParete + 4);  // the first wall added: (600, 0) to (900, 30) cm
  EXPECT_FLOAT_EQ(sud.Lx, 3.0f);
  EXPECT_FLOAT_EQ(sud.Ly, 0.3f);
  // The centre is (600 + 900) / 2 = 750 cm in x and 15 cm in y.
  EXPECT_FLOAT_EQ(sud.Xg, 7.5f);
  EXPECT_FLOAT_EQ(sud.Yg, 0.15f);
}

TEST_F(BatchScambio, PlaneFramesOfCasaStartTheOtherProgramOnTheFirstFrame) {
  fs::create_directories(home + "/Progetti");
  // Copied under a shorter name, which the exported frames then take as their prefix: Casa_1X.
  fs::copy_file(std::string(RASOLT_SHIPPED_DATA) + "/Progetti/Es-Progetti/Casa-Nuova.rsl", home + "/Progetti/Casa.rsl");
  fs::create_directories(home + "/Dlv");
  const std::string traccia = home + "/Dlv/avviato.txt";
  // Stands in for the other program: it writes a trace file and ends.
  test::ScriviByte(home + "/Dlv/Dlv", "#!/bin/sh\necho avviato > '" + traccia + "'\n");
  ::chmod((home + "/Dlv/Dlv").c_str(), 0755);

  EXPECT_EQ(Esegui({""}, {"Casa", "esporta-2d"}), 0) << uscita;  // the plane-frame note is a notice
  EXPECT_TRUE(Mostrato("come un telaio piano indipendente")) << uscita;
  // All the frames are exported, but the command file names only the first, which is the one the
  // program is to open.
  EXPECT_EQ(test::Righe(test::LeggiByte(home + "/Dlv/Files/Command.txt")), std::vector<std::string>{"Casa_1X"});
  EXPECT_TRUE(fs::exists(home + "/Dlv/Progetti/Casa_1X.dlv"));
  // The program is started without waiting for it, so both effects are awaited: the trace has
  // appeared and the start file has been removed.
  EXPECT_TRUE(test::AttendiFinche([&] { return fs::exists(traccia) && !fs::exists(home + "/Dlv/Files/Avvio.txt"); }));
}

TEST_F(BatchScambio, WithoutTheOtherProgramTheFilesStayInItsProjectsFolder) {
  // One answer line carries several changes, each as name=value, and "salva" comes last so that
  // they reach the project file.
  ASSERT_EQ(Esegui({"O10=0 O4=-1 D=25"}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-3d", "salva"}), 0) << uscita;
  EXPECT_TRUE(Mostrato("Il programma Dalvin non è installato e non viene avviato")) << uscita;
  EXPECT_TRUE(Mostrato("Casa-Nuova.dlv"));
  EXPECT_TRUE(fs::exists(home + "/Dlv/Progetti/Casa-Nuova.dlv"));
  EXPECT_FALSE(fs::exists(home + "/Dlv/Files/Command.txt"));
  // The options changed are saved with the project.
  const std::string progetto = test::LeggiByte(home + "/Es-Progetti/Casa-Nuova.rsl");
  EXPECT_NE(progetto.find("25"), std::string::npos);

  // A change that is not an option changes nothing and exports nothing.
  fs::remove_all(home + "/Dlv");
  // With the folder removed beforehand, a new one could only come from an export that should not
  // have taken place.
  EXPECT_EQ(Esegui({"O2=-1"}, {"Es-Progetti/Casa-Nuova.rsl", "esporta-3d"}), 1);
  EXPECT_TRUE(Mostrato("\"O2=-1\" non riconosciuta"));
  EXPECT_FALSE(fs::exists(home + "/Dlv/Progetti"));
}

TEST_F(BatchScambio, SelectionByCriteriaChoosesThePlaneFrames) {
  // The first answer goes to "seleziona" and the empty one to the export, which then works on the
  // selection already made.
  ASSERT_EQ(Esegui({"piano=1 allineamento=2x tipo=M", ""}, {"Es-Progetti/Casa-Nuova.rsl", "seleziona", "esporta-2d"}), 0)
      << uscita;
  EXPECT_TRUE(Mostrato("Pareti selezionate: "));
  std::vector<std::string> file;
  for (const auto& e : fs::directory_iterator(home + "/Dlv/Progetti")) file.push_back(e.path().filename().string());
  // A selection that was ignored would leave the frames of the other alignments here as well.
  EXPECT_EQ(file, std::vector<std::string>{"Casa-Nuova_2X.dlv"});
  EXPECT_EQ(Esegui({"piano=9"}, {"Es-Progetti/Casa-Nuova.rsl", "seleziona"}), 1);
  EXPECT_TRUE(Mostrato("Selezione non riconosciuta"));
}

}  // namespace
}  // namespace rasolt
