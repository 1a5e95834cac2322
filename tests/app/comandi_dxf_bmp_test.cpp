// The verbs "dxf" and "bmp" on the example projects: the DXF drawings pass a CAD library's audit
// (python3-ezdxf; skipped when it is missing), the bitmaps read back at their size and colours.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "platform/cartelle.h"
#include "platform/immagine/superficie_immagine.h"
#include "drawing/tipi_disegno.h"
#include "drawing/uscita/dxf_prova.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

using test::Esegui;
using test::HaModuloPython;
using test::LeggiByte;
using test::Python;

struct Lancio {
  int stato = -1;
  std::string uscita;
};

Lancio Batch(const test::CartellaTemporanea& t, const std::string& progetto, const std::vector<std::string>& verbi,
             const std::string& risposte) {
  test::ScriviByte(t / "risposte.txt", risposte);
  std::vector<std::string> argomenti = {"--home", t / "Rasolt", "--answers", t / "risposte.txt", "--no-pause",
                                        "Es-Progetti/" + progetto + ".rsl"};
  argomenti.insert(argomenti.end(), verbi.begin(), verbi.end());
  std::ostringstream out, err;
  Lancio l;
  l.stato = EseguiBatch(argomenti, out, err);
  l.uscita = out.str() + err.str();
  return l;
}

class ComandiDxfBmp : public ::testing::TestWithParam<const char*> {};

TEST_P(ComandiDxfBmp, DisegniDxfSuperanoLaVerifica) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const std::vector<std::string> disegni = {
      "finestra=2d tipo=41 piano=1 file=materiali.dxf D0=-1 D11=-1 D12=-1 D13=-1 D24=-1",
      "finestra=2d tipo=38 piano=0 file=resistenze.dxf scala=100 quote=-1 legenda=0 D24=-1",
      "finestra=3d tipo=41 piano=1 file=vista.dxf",
  };
  std::string risposte;
  for (const std::string& r : disegni) risposte += r + "\n";
  const Lancio l = Batch(t, progetto, std::vector<std::string>(disegni.size(), "dxf"), risposte);
  ASSERT_EQ(l.stato, 0) << l.uscita;
  const std::string cartella = t / ("Rasolt/Output/" + progetto + "/");
  for (const char* nome : {"materiali.dxf", "resistenze.dxf", "vista.dxf"}) {
    const std::string dxf = LeggiByte(cartella + nome);
    ASSERT_GT(dxf.size(), 2000u) << nome;
    EXPECT_EQ(dxf.substr(dxf.size() - 16), "ENDSEC\r\n0\r\nEOF\r\n") << nome;
    EXPECT_NE(l.uscita.find("E' stato creato il file " + cartella + nome), std::string::npos) << l.uscita;
  }
  EXPECT_NE(LeggiByte(cartella + "resistenze.dxf").find("\r\nRETINI00\r\n"), std::string::npos);

  if (!HaModuloPython("ezdxf")) GTEST_SKIP() << "python3-ezdxf assente: la verifica dei DXF non si esegue";
  for (const char* nome : {"materiali.dxf", "resistenze.dxf", "vista.dxf"})
    EXPECT_EQ(test::VerificaEzdxf(cartella + nome), "") << nome;
}

TEST_P(ComandiDxfBmp, BitmapComeLImmagineDellaFinestra) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const std::string voci = "finestra=2d tipo=40 piano=1 dimensioni=301x200 D24=-1";
  const Lancio l = Batch(t, progetto, {"disegno", "bmp"}, voci + " file=pianta.png\n" + voci + " file=pianta.bmp\n");
  ASSERT_EQ(l.stato, 0) << l.uscita;
  const std::string cartella = t / ("Rasolt/Output/" + progetto + "/");
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  const QImage png(QString::fromStdString(cartella + "pianta.png"));
  const QImage bmp(QString::fromStdString(cartella + "pianta.bmp"), "BMP");
  ASSERT_EQ(bmp.size(), QSize(301, 200));
  EXPECT_EQ(bmp.depth(), 32);  // read as RGB32 from 24 bits
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 301; x += 5) ASSERT_EQ(bmp.pixel(x, y), png.pixel(x, y)) << x << "," << y;
  EXPECT_EQ(LeggiByte(cartella + "pianta.bmp").size(), 54u + 904u * 200u);

  if (!HaModuloPython("PIL")) GTEST_SKIP() << "python3-pil assente: la lettura con Pillow non si esegue";
  const std::string esito = Esegui(std::string(Python()) + " -c \"from PIL import Image; i = Image.open('" +
                                   cartella + "pianta.bmp'); print(i.size, i.mode, i.getpixel((0, 0)))\"");
  const QRgb angolo = png.pixel(0, 0);
  EXPECT_EQ(esito, "(301, 200) RGB (" + std::to_string(qRed(angolo)) + ", " + std::to_string(qGreen(angolo)) + ", " +
                       std::to_string(qBlue(angolo)) + ")\n");
}

// Without analysis results the series has the data stage and the 3D stage: the pictures of the
// foundations and of every floor, then the 3D view, each named after its window's caption.
TEST_P(ComandiDxfBmp, GenerazioneAutomaticaDelleImmagini) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const Lancio l = Batch(t, progetto, {"genera-immagini"}, "dimensioni=160x120\nSi\nSi\n");
  ASSERT_EQ(l.stato, 0) << l.uscita;
  EXPECT_NE(l.uscita.find(" Salvataggio automatico di: Dati (2d)"), std::string::npos) << l.uscita;
  EXPECT_NE(l.uscita.find(" Salvataggio automatico di: Dati (3d)"), std::string::npos) << l.uscita;
  EXPECT_NE(l.uscita.find("E' stata eseguita la Generazione automatica dei disegni "), std::string::npos);
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  int bitmap2D = 0, bitmap3D = 0;
  for (const auto& e : std::filesystem::directory_iterator(t / ("Rasolt/Output/" + progetto))) {
    const std::string nome = e.path().filename();
    const QImage immagine(QString::fromStdString(e.path().string()), "BMP");
    EXPECT_EQ(immagine.size(), QSize(160, 120)) << nome;
    bitmap2D += nome.rfind("2D-", 0) == 0;
    bitmap3D += nome.rfind("3D-", 0) == 0;
  }
  EXPECT_GE(bitmap2D, 2);
  EXPECT_EQ(bitmap3D, 1);
}

// After the seismic run the floor-force diagram (type 27) and the force-displacement curves
// (type 28) of floor 1 are written as DXF drawings that CAD reads.
TEST_P(ComandiDxfBmp, DiagrammaECurveDopoLaSismica) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const Lancio l = Batch(t, progetto, {"sismica", "dxf", "dxf"},
                         "finestra=2d tipo=27 piano=1 rappresentazione=0 file=diagramma.dxf\n"
                         "finestra=2d tipo=28 piano=1 rappresentazione=4 entrambi=0 file=curve.dxf\n");
  ASSERT_EQ(l.stato, 0) << l.uscita;
  ASSERT_NE(l.uscita.find("E' stata eseguita l'Analisi Sismica."), std::string::npos) << l.uscita;
  const std::string cartella = t / ("Rasolt/Output/" + progetto + "/");
  const std::string diagramma = LeggiByte(cartella + "diagramma.dxf");
  const std::string curve = LeggiByte(cartella + "curve.dxf");
  for (const std::string* dxf : {&diagramma, &curve}) {
    ASSERT_GT(dxf->size(), 2000u);
    EXPECT_EQ(dxf->substr(dxf->size() - 16), "ENDSEC\r\n0\r\nEOF\r\n");
  }
  // The diagram names the seismic direction, the curves their axes.
  EXPECT_NE(diagramma.find("\r\n SISMA  X \r\n"), std::string::npos);
  EXPECT_EQ(diagramma.find("Spost. G (mm)"), std::string::npos);
  EXPECT_NE(curve.find("\r\n Spost. G (mm) \r\n"), std::string::npos);

  if (!HaModuloPython("ezdxf")) GTEST_SKIP() << "python3-ezdxf assente: la verifica dei DXF non si esegue";
  EXPECT_EQ(test::VerificaEzdxf(cartella + "diagramma.dxf"), "");
  EXPECT_EQ(test::VerificaEzdxf(cartella + "curve.dxf"), "");
}

// Every drawing the two windows save as DXF after the analyses: CAD reads them all (an audit
// without errors), and no two texts of one floor's plan share an insertion point (labels of
// elements with one centre, such as a spandrel over the masonry below a window, stand one under
// the other).
TEST_P(ComandiDxfBmp, OgniDisegnoDxfSuperaLaVerificaETestiDistinti) {
  test::CartellaTemporanea t;
  const std::string progetto = GetParam();
  const Lancio sismica = Batch(t, progetto, {"sismica"}, "");
  ASSERT_NE(sismica.uscita.find("E' stata eseguita l'Analisi Sismica."), std::string::npos) << sismica.uscita;
  const std::string cartella = t / ("Rasolt/Output/" + progetto + "/");
  std::vector<std::string> restanti;  // the answer lines of the drawings still to write
  for (const char* finestra : {"2d", "3d"})
    for (int16_t tipo = 1; tipo <= kNumTipiDisegno; ++tipo)
      if (*NomeTipoDisegno(tipo))
        restanti.push_back(std::string("finestra=") + finestra + " tipo=" + std::to_string(tipo) + " piano=1 file=" +
                           finestra + "-" + std::to_string(tipo) + ".dxf");
  const auto file = [](const std::string& risposta) { return risposta.substr(risposta.rfind('=') + 1); };
  // The drawings a run cannot make (results it lacks) say so and may end the run: the next run
  // starts after the first one not written.
  std::vector<std::string> scritti;
  while (!restanti.empty()) {
    std::string risposte;
    for (const std::string& r : restanti) risposte += r + "\n";
    Batch(t, progetto, std::vector<std::string>(restanti.size(), "dxf"), risposte);
    std::vector<std::string> ancora;
    bool mancato = false;
    for (const std::string& r : restanti) {
      if (std::filesystem::exists(cartella + file(r)))
        scritti.push_back(file(r));
      else if (mancato)
        ancora.push_back(r);
      else
        mancato = true;
    }
    restanti = ancora;
  }
  // The plans of the data and the 3D view at least.
  for (const char* nome : {"2d-40.dxf", "2d-41.dxf", "2d-42.dxf", "3d-41.dxf"})
    EXPECT_NE(std::find(scritti.begin(), scritti.end(), nome), scritti.end()) << nome;

  std::vector<std::string> percorsi;
  for (const std::string& nome : scritti) {
    percorsi.push_back(cartella + nome);
    if (nome.rfind("2d-", 0) != 0) continue;
    std::map<std::string, std::string> posti;  // floor and insertion point, the text there
    for (const test::EntitaLetta& e : test::DxfLetto(LeggiByte(cartella + nome)).entita) {
      if (e.tipo != "TEXT") continue;
      const std::string strato = e.Valore(8);
      const std::string piano = strato.size() > 2 ? strato.substr(strato.size() - 2) : strato;
      const auto [gia, nuovo] = posti.emplace(piano + " " + e.Valore(10) + " " + e.Valore(20), e.Valore(1));
      EXPECT_TRUE(nuovo) << nome << ": \"" << e.Valore(1) << "\" and \"" << gia->second << "\" at " << gia->first;
    }
  }
  if (!HaModuloPython("ezdxf")) GTEST_SKIP() << "python3-ezdxf assente: la verifica dei DXF non si esegue";
  for (const std::string& errore : test::VerificaEzdxf(percorsi)) ADD_FAILURE() << errore;
}

INSTANTIATE_TEST_SUITE_P(Esempi, ComandiDxfBmp, ::testing::Values("Casa-Nuova", "Casa-Esistente"));

}  // namespace
}  // namespace rasolt
