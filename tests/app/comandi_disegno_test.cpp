#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "platform/immagine/superficie_immagine.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::LeggiByte;

struct Esito {
  int stato = -1;
  std::string uscita;
};

// Runs the batch front end on an example project with one answer for the drawing's question.
Esito Disegna(const test::CartellaTemporanea& t, const std::string& progetto, const std::string& risposta) {
  test::ScriviByte(t / "risposte.txt", risposta + "\n");
  std::ostringstream out, err;
  Esito e;
  e.stato = EseguiBatch({"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause",
                         "Es-Progetti/" + progetto + ".rsl", "disegno"},
                        out, err);
  e.uscita = out.str() + err.str();
  return e;
}

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// Pixels of the band where the title is printed that differ from the background.
int PixelDelTitolo(const QImage& immagine) {
  int n = 0;
  const QRgb fondo = immagine.pixel(immagine.width() - 1, immagine.height() - 1);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 220; ++x) n += immagine.pixel(x, y) != fondo;
  return n;
}

class ComandoDisegno : public ::testing::TestWithParam<const char*> {};

TEST_P(ComandoDisegno, PiantaInPngEJson) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const Esito e = Disegna(t, progetto, "finestra=2d tipo=40 piano=1 file=pianta.png json=pianta.json dimensioni=800x500");
  EXPECT_EQ(e.stato, 0) << e.uscita;
  const std::string cartella = t / ("Rasolt/Output/" + progetto + "/");
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  const QImage immagine(QString::fromStdString(cartella + "pianta.png"));
  ASSERT_EQ(immagine.size(), QSize(800, 500)) << e.uscita;
  EXPECT_GT(PixelDelTitolo(immagine), 40);
  const std::string json = LeggiByte(cartella + "pianta.json");
  EXPECT_TRUE(Contiene(json, "\"tipo\": 40,")) << json;
  EXPECT_TRUE(Contiene(json, "\"titolo\": \"Pareti (Tipologia) p.1°\"")) << json;
  EXPECT_TRUE(Contiene(json, "\"indiceZoom\": 1,")) << json;
  EXPECT_TRUE(Contiene(json, "\"messaggi\": [],")) << json;
  // The first wall, a masonry pier: yellow, DXF 2.
  EXPECT_TRUE(Contiene(json, "{\"indice\": 1, \"numero\": 1, \"Colore\": \"#FFFF00\", \"ColoreDXF\": 2, ")) << json;
  EXPECT_TRUE(Contiene(json, "\"legenda\": {\"titolo\": \"Pareti (Tipologia) [2D]\"")) << json;
  EXPECT_TRUE(Contiene(json, "\"colore\": \"#FFFF00\", \"campione\": true, \"barra\": false, \"testo\": \"Pareti in Muratura Ordinaria\"")) << json;
}

TEST_P(ComandoDisegno, VistaTridimensionaleSuSfondoNero) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const Esito e = Disegna(t, progetto, "finestra=3d file=vista.png sfondo=nero");
  EXPECT_EQ(e.stato, 0) << e.uscita;
  const QImage immagine(QString::fromStdString(t / ("Rasolt/Output/" + progetto + "/vista.png")));
  ASSERT_EQ(immagine.size(), QSize(1600, 1200));
  EXPECT_EQ(immagine.pixel(1599, 1199), qRgb(0, 0, 0));
  EXPECT_GT(PixelDelTitolo(immagine), 40);
}

// Every data type of the plan, filled and numbered, in one run: each picture shows its first
// element in the colour the JSON gives it, with its number beside it.
TEST_P(ComandoDisegno, TipiDiDatiDellaPianta) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const std::vector<std::pair<int, int>> tipi = {{38, 1}, {39, 1}, {40, 1}, {41, 1}, {43, 1}, {42, 0}, {44, 0}, {87, 0}};
  std::string risposte;
  std::vector<std::string> argomenti = {"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause",
                                        "Es-Progetti/" + progetto + ".rsl"};
  for (const auto& [tipo, piano] : tipi) {
    const std::string nome = "t" + std::to_string(tipo);
    risposte += "finestra=2d tipo=" + std::to_string(tipo) + " piano=" + std::to_string(piano) + " file=" + nome +
                ".png json=" + nome + ".json dimensioni=600x400 D0=-1 D24=-1\n";
    argomenti.push_back("disegno");
  }
  test::ScriviByte(t / "risposte.txt", risposte);
  std::ostringstream out, err;
  ASSERT_EQ(EseguiBatch(argomenti, out, err), 0) << out.str() << err.str();
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  for (const auto& [tipo, piano] : tipi) {
    const std::string cartella = t / ("Rasolt/Output/" + progetto + "/t" + std::to_string(tipo));
    const std::string json = LeggiByte(cartella + ".json");
    EXPECT_TRUE(Contiene(json, "\"messaggi\": [],")) << json;
    EXPECT_TRUE(Contiene(json, "{\"indice\": 1, \"numero\": 1, \"Colore\": \"#")) << json;
    EXPECT_TRUE(Contiene(json, "\"testo\": \"1 ")) << json;
    const std::size_t colore = json.find("\"Colore\": \"#") + 12;
    const QRgb atteso = std::stoul(json.substr(colore, 6), nullptr, 16) | 0xFF000000u;
    const QImage immagine(QString::fromStdString(cartella + ".png"));
    int pixel = 0;
    for (int y = 0; y < immagine.height(); ++y)
      for (int x = 0; x < immagine.width(); ++x) pixel += immagine.pixel(x, y) == atteso;
    EXPECT_GT(pixel, 50) << tipo;
  }
}

// The plan's own layers on the first floor: the slab areas in light green under the labels, the
// grid, axes, dimension lines, north arrow and neighbouring floors; without option 7 no slab.
TEST_P(ComandoDisegno, StratiDellaPianta) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const std::string strati = " D5=-1 D6=-1 D8=-1 D9=-1 D10=-1 D11=-1 D12=-1 D13=-1 D29=-1 D21=-1 D23=-1";
  test::ScriviByte(t / "risposte.txt", "finestra=2d tipo=40 piano=1 file=solai.png json=solai.json D7=-1" + strati +
                                           "\nfinestra=2d tipo=40 piano=1 file=senza.png D7=0" + strati + "\n");
  std::ostringstream out, err;
  ASSERT_EQ(EseguiBatch({"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause",
                         "Es-Progetti/" + progetto + ".rsl", "disegno", "disegno"},
                        out, err),
            0)
      << out.str() << err.str();
  const std::string cartella = t / ("Rasolt/Output/" + progetto + "/");
  EXPECT_TRUE(Contiene(LeggiByte(cartella + "solai.json"), "\"messaggi\": [],"));
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  const auto verdi = [&](const std::string& file) {
    const QImage immagine(QString::fromStdString(cartella + file));
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
      for (int x = 0; x < immagine.width(); ++x) n += immagine.pixel(x, y) == qRgb(0xC0, 0xFF, 0xC0);
    return n;
  };
  EXPECT_GT(verdi("solai.png"), 100000);
  EXPECT_EQ(verdi("senza.png"), 0);
}

// After the static analysis the static result drawings read their groups: compressive stresses,
// the foundations with their kern, principal axes and continuous colouring, and on the new house
// the wind diagram with each floor's force and shear.
TEST_P(ComandoDisegno, RisultatiStatici) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const bool nuova = progetto == "Casa-Nuova";
  test::ScriviByte(t / "risposte.txt",
                   "finestra=2d tipo=1 piano=1 file=t1.png json=t1.json\n"
                   "finestra=2d tipo=3 piano=0 file=t3.png json=t3.json D13=-1 D19=-1 D20=-1 D21=-1 D22=-1 D28=-1\n"
                   "finestra=2d tipo=48 piano=1 file=t48.png json=t48.json rappresentazione=0 combinazione=2\n");
  std::ostringstream out, err;
  EseguiBatch({"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause", "--yes",
               "Es-Progetti/" + progetto + ".rsl", "statica", "disegno", "disegno", "disegno"},
              out, err);
  const std::string cartella = t / ("Rasolt/Output/" + progetto + "/");
  const std::string t1 = LeggiByte(cartella + "t1.json"), t3 = LeggiByte(cartella + "t3.json");
  EXPECT_TRUE(Contiene(t1, "\"tipo\": 1,")) << out.str();
  EXPECT_TRUE(Contiene(t1, "\"messaggi\": [],")) << t1;
  EXPECT_TRUE(Contiene(t3, "\"tipo\": 3,")) << t3;
  EXPECT_TRUE(Contiene(t3, "\"messaggi\": [],")) << t3;
  const std::string t48 = LeggiByte(cartella + "t48.json");
  EXPECT_TRUE(Contiene(t48, "\"messaggi\": [],")) << t48;
  if (!nuova) return;
  EXPECT_TRUE(Contiene(t48, "\"tipo\": 48,")) << t48;
  EXPECT_TRUE(Contiene(t48, "{\"piano\": 2, \"colore\": \"#")) << t48;
  EXPECT_TRUE(Contiene(t48, "\"coefficiente\": \"\"")) << t48;
}

// The 3D view with its view keys: the standard view, a turned exploded perspective and one floor
// alone, each a different picture; every wall gets the long face its cracks would go on.
TEST_P(ComandoDisegno, VisteTridimensionali) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const char* const viste[] = {"", " angolo=200 altezza=30 distanza=60 prospettiva=-1 esploso=80",
                               " globale=0 piano=2"};
  std::string risposte;
  std::vector<std::string> argomenti = {"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause",
                                        "Es-Progetti/" + progetto + ".rsl"};
  for (int i = 0; i < 3; ++i) {
    risposte += "finestra=3d file=v" + std::to_string(i) + ".png json=v" + std::to_string(i) +
                ".json dimensioni=800x600 D14=-1 D31=-1 D46=-1" + viste[i] + "\n";
    argomenti.push_back("disegno");
  }
  test::ScriviByte(t / "risposte.txt", risposte);
  std::ostringstream out, err;
  ASSERT_EQ(EseguiBatch(argomenti, out, err), 0) << out.str() << err.str();
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  std::vector<QImage> immagini;
  for (int i = 0; i < 3; ++i) {
    const std::string cartella = t / ("Rasolt/Output/" + progetto + "/v" + std::to_string(i));
    const std::string json = LeggiByte(cartella + ".json");
    EXPECT_TRUE(Contiene(json, "\"messaggi\": [],")) << json;
    EXPECT_TRUE(Contiene(json, "\"finestra\": \"3d\"")) << json;
    EXPECT_TRUE(Contiene(json, "\"numero\": 1, \"Colore\": \"#")) << json;
    EXPECT_FALSE(Contiene(json, "\"faccia\": 0,")) << json;
    EXPECT_TRUE(Contiene(json, "\"testo\": \"1 \"")) << json;
    immagini.emplace_back(QString::fromStdString(cartella + ".png"));
    // The filled solids cover a good part of the picture.
    const QRgb fondo = immagini.back().pixel(799, 599);
    int pieni = 0;
    for (int y = 0; y < 600; y += 4)
      for (int x = 0; x < 800; x += 4) pieni += immagini.back().pixel(x, y) != fondo;
    EXPECT_GT(pieni, 3000) << i;
  }
  EXPECT_NE(immagini[0], immagini[1]);
  EXPECT_NE(immagini[0], immagini[2]);
}

INSTANTIATE_TEST_SUITE_P(Esempi, ComandoDisegno, ::testing::Values("Casa-Nuova", "Casa-Esistente"));

TEST(ComandoDisegnoRifiutato, RichiesteNonValideNonScrivonoNulla) {
  const char* const richieste[] = {
      "finestra=2d tipo=40",                      // no file
      "file=pianta.png colore=rosso",             // unknown key
      "file=pianta.png tipo=2",                   // a code without a name
      "file=pianta.png tipo=40 piano=9",          // beyond the floors
      "file=../pianta.png",                       // not a plain name
      "file=pianta.bmp",                          // not a PNG
      "file=pianta.png dimensioni=100000x100",    // too large
      "file=pianta.png json=a/b.json",            // not a plain name
      "file=pianta.png D55=-1",                   // a background is no check box
  };
  for (const char* richiesta : richieste) {
    test::CartellaTemporanea t;
    const Esito e = Disegna(t, "Casa-Nuova", richiesta);
    EXPECT_EQ(e.stato, 1) << richiesta;
    EXPECT_TRUE(Contiene(e.uscita, "nessun file è stato scritto")) << e.uscita;
    EXPECT_FALSE(std::filesystem::exists(t / "Rasolt/Output/Casa-Nuova/pianta.png")) << richiesta;
    EXPECT_FALSE(std::filesystem::exists(t / "pianta.png")) << richiesta;
  }
}

// The expert system's drawing without its results: the message the results menu gives, not a
// generic drawing error, and no picture.
TEST(ComandoDisegnoRifiutato, TheExpertDrawingNeedsTheExpertResults) {
  test::CartellaTemporanea t;
  const Esito e = Disegna(t, "Casa-Nuova", "tipo=86 file=esperto.png");
  EXPECT_EQ(e.stato, 1) << e.uscita;
  EXPECT_TRUE(Contiene(e.uscita, "I risultati del Sistema Esperto non sono disponibili")) << e.uscita;
  EXPECT_FALSE(Contiene(e.uscita, "Errore nell'esecuzione del disegno")) << e.uscita;
  EXPECT_FALSE(std::filesystem::exists(t / "Rasolt/Output/Casa-Nuova/esperto.png"));

  // Results that hold no chosen intervention: the window's own message, and no picture either.
  test::ScriviByte(t / "Rasolt/Es-Progetti/Casa-Nuova.ase", "1.1,1.2,1.3,1.4,1.1,1.2,1.1,0.9\r\n");
  const Esito vuoto = Disegna(t, "Casa-Nuova", "tipo=86 file=esperto.png");
  EXPECT_EQ(vuoto.stato, 1) << vuoto.uscita;
  EXPECT_TRUE(Contiene(vuoto.uscita, "Non risultano scelti interventi migliorativi")) << vuoto.uscita;
  EXPECT_FALSE(std::filesystem::exists(t / "Rasolt/Output/Casa-Nuova/esperto.png"));
}


// A local mechanism: the project named for mechanism 2 of its base, with the three result files
// beside it, shows the verdict panel and the upper floor turned in the verdict's red.
TEST(ComandoDisegnoCinematismo, VerdettoEPianoRuotato) {
  test::CartellaTemporanea t;
  const std::string progetti = t / "Rasolt/Progetti/";
  std::filesystem::create_directories(progetti);
  std::filesystem::copy_file(std::string(RASOLT_SHIPPED_DATA) + "/Progetti/Es-Progetti/Casa-Nuova.rsl",
                             progetti + "Casa_Cinematismo_2.rsl");
  test::ScriviByte(progetti + "Casa_Cinematismi.cn1", "0,0,0,0\r\n");
  test::ScriviByte(progetti + "Casa_Cinematismi.cn2", "0,0,0,0\r\n");
  test::ScriviByte(progetti + "Casa_Cinematismi.ris", "0.1,0.2\r\n0.15,0.2\r\n");
  test::ScriviByte(t / "risposte.txt", "finestra=3d file=m.png dimensioni=800x600 sfondo=bianco D31=-1\n");
  std::ostringstream out, err;
  ASSERT_EQ(EseguiBatch({"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause",
                         "Casa_Cinematismo_2", "disegno"},
                        out, err),
            0)
      << out.str() << err.str();
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  const QImage immagine(QString::fromStdString(t / "Rasolt/Output/Casa_Cinematismo_2/m.png"));
  int rossi = 0, gialli = 0;
  for (int y = 0; y < immagine.height(); ++y)
    for (int x = 0; x < immagine.width(); ++x) {
      rossi += immagine.pixel(x, y) == qRgb(255, 0, 0);
      gialli += immagine.pixel(x, y) == qRgb(255, 255, 192);
    }
  EXPECT_GT(rossi, 10000);
  EXPECT_GT(gialli, 10000);
}

}  // namespace
}  // namespace rasolt
