/*
 * Exercises FileDxf by writing header and entities in memory and parsing the text back with
 * DxfLetto, so checks run on layers, group codes and single lines. Drawing scale, shown floor and
 * model come from the fixture's shared s and d, which a test sets before it builds its FileDxf.
 * Header tests read the output as it stands. Entity tests wrap it in section lines first, because
 * the parser collects entities between ENTITIES and ENDSEC. The last test covers Passo, which
 * groups several writes into one that succeeds or leaves no trace.
 */
#include "drawing/uscita/file_dxf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "drawing/disegno_prova.h"
#include "drawing/uscita/dxf_prova.h"
#include "model/edificio_prova.h"
#include "model/geometria.h"
#include "platform/numeri.h"

namespace rasolt::test {
namespace {

class FileDxfProva : public ProvaDisegno {
 protected:
  DxfLetto Letto(const FileDxf& f) { return DxfLetto(f.Contenuto()); }
};

// The layer table holds layer 0, four layers for floor 0 and six for each floor above: with 3
// floors 1 + 4 + 6 * 3 = 23, with none 5. A positive colour means a layer that is on, a negative
// one a layer that is off. The 2D window lights the layers of the shown floor, the 3D window
// lights them all.
TEST_F(FileDxfProva, StratiPerPianoAccesiSoloPerIlPianoMostrato) {
  struct Caso {
    int piani;
    int16_t finestra, mostrato;
    std::size_t strati;
    std::set<std::string> accesi;  // besides "0"; empty set with `tutti`
    bool tutti;
  };
  const Caso casi[] = {
      {3, kFinestra2D, 2, 23, {"PARETI02", "TESTI02", "VARI02", "RETINI02", "DEFORMATA02", "LESIONI02"}, false},
      {0, kFinestra2D, 0, 5, {"PARETI00", "TESTI00", "VARI00", "RETINI00"}, false},
      {2, kFinestra3D, 1, 17, {}, true},
  };
  for (const Caso& c : casi) {
    s.modello = Modello{};
    PreparaEdificio(s.modello, c.piani);
    s.PianoGrafica2D = c.mostrato;
    FileDxf f(s, d, c.finestra);
    f.Intestazione("0\r\nTABLE\r\n2\r\nLAYER\r\n70", "ENDTAB");
    const DxfLetto l = Letto(f);
    ASSERT_EQ(l.strati.size(), c.strati) << c.piani;
    // The header passed in has five lines, indices 0 to 4, ending with group code 70; the layer
    // count is its value and so lands at index 5.
    EXPECT_EQ(l.righe[5], std::to_string(6 * c.piani + 5));
    EXPECT_EQ(l.strati[0], (std::pair<std::string, int>{"0", 7}));
    for (const auto& [nome, colore] : l.strati) {
      if (nome == "0") continue;
      EXPECT_EQ(colore > 0, c.tutti || c.accesi.count(nome) == 1) << nome << " " << colore;
    }
    // Floor 0 has no DEFORMATA or LESIONI layer, so RETINI00 closes the list.
    if (c.piani == 0) {
      EXPECT_EQ(l.strati[4].first, "RETINI00");
    }
    EXPECT_EQ(l.righe.back(), "ENDTAB");
  }
}

TEST_F(FileDxfProva, RecordInScalaConTestoSpostatoDiMezzaAltezza) {
  d.ScalaDxfUscita = 100;
  FileDxf f(s, d, kFinestra2D);
  f.Linea({1, 2}, {3, 4}, 0, 0, 5, "PARETI01", "");
  f.Cerchio({1, 1}, 0.5f, -1, "VARI01", "HIDDEN");
  // Linea and Cerchio write bare records; without the ENTITIES line in front DxfLetto would
  // collect none of them.
  const DxfLetto l(std::string("ENTITIES\r\n") + f.Contenuto() + "0\r\nENDSEC\r\n");
  ASSERT_EQ(l.entita.size(), 2u);
  const EntitaLetta& linea = l.entita[0];
  EXPECT_EQ(linea.tipo, "LINE");
  // An empty line type leaves out group 6, and the circle's colour -1 leaves out group 62, so
  // those properties are not forced on the entity.
  EXPECT_FALSE(linea.Ha(6));
  EXPECT_EQ(linea.Valore(62), "5");
  std::vector<std::string> valori;
  for (int codice : {10, 20, 30, 11, 21, 31}) valori.push_back(linea.Valore(codice));
  EXPECT_EQ(valori, (std::vector<std::string>{"100", "200", "0", "300", "400", "0"}));
  EXPECT_EQ(l.entita[1].Valore(6), "HIDDEN");
  EXPECT_FALSE(l.entita[1].Ha(62));
  EXPECT_EQ(l.entita[1].Valore(40), "50");

  d.ScalaDxfUscita = 1;
  // This t hides the fixture's t until the end of the test.
  FileDxf t(s, d, kFinestra2D);
  t.AltezzaTesto = 0.25f;
  t.Testo("due\r\nrighe", {1, 1}, 3, 0, "TESTI01");
  t.Testo("ruotato", {0, 0}, -1, 90, "TESTI01", "STANDARD");
  const DxfLetto lt(std::string("ENTITIES\r\n") + t.Contenuto() + "0\r\nENDSEC\r\n");
  ASSERT_EQ(lt.entita.size(), 2u);
  // The text moves by half its height on both axes: 1 + 0.25 / 2 = 1.125.
  EXPECT_EQ(lt.entita[0].Valore(10), "1.125");
  EXPECT_EQ(lt.entita[0].Valore(20), "1.125");
  EXPECT_EQ(lt.entita[0].Valore(40), "0.25");
  // A line break inside the text becomes one space; written as it is, it would split the value
  // over two lines and upset the code/value pairs.
  EXPECT_EQ(lt.entita[0].Valore(1), "due righe");
  EXPECT_FALSE(lt.entita[0].Ha(50));
  EXPECT_EQ(lt.entita[1].Valore(50), "90");
  EXPECT_EQ(lt.entita[1].Valore(7), "STANDARD");
}

// A template with no marks to replace passes through unchanged, odd spacing and blank line
// included; the two extra characters are the CR LF after its last line.
TEST_F(FileDxfProva, ModelloSenzaMarcheCopiatoComeSta) {
  const std::string modello = "0\r\nSECTION\r\n  strana riga \r\n\r\n2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nLAYER\r\n70";
  s.modello = Modello{};
  PreparaEdificio(s.modello, 0);
  FileDxf f(s, d, kFinestra2D);
  f.Intestazione(modello, "");
  EXPECT_EQ(f.Contenuto().substr(0, modello.size() + 2), modello + "\r\n");
}

TEST_F(FileDxfProva, IntestazioneRiscriveEstensioniScalaTipoLineaEVista) {
  d.ScalaCorrente = 100;  // picture units a metre
  d.AreaDisegno.MinX = -1, d.AreaDisegno.MinY = 2, d.AreaDisegno.MaxX = 10, d.AreaDisegno.MaxY = 8;
  // In picture units the centre is -200 + 1500 / 2 = 550 across and 1000 - 900 / 2 = 550 up, that
  // is 5.5 m at 100 units a metre. The height is negative because Y grows upwards.
  t.p2.ScaleLeft(-200), t.p2.ScaleTop(1000), t.p2.ScaleWidth(1500), t.p2.ScaleHeight(-900);
  d.ScalaDxfUscita = 2;
  FileDxf f(s, d, kFinestra2D);
  f.Intestazione();
  const DxfLetto l = Letto(f);
  // Returns the line that follows the first match of riga by passi lines. After a header variable,
  // 2 steps reach the X value and 4 the Y value, since a group code precedes each.
  const auto dopo = [&](const std::string& riga, int passi) {
    for (std::size_t i = 0; i + passi < l.righe.size(); ++i)
      if (l.righe[i] == riga) return l.righe[i + static_cast<std::size_t>(passi)];
    return std::string("<manca>");
  };
  EXPECT_EQ(dopo("$EXTMIN", 2), "-2");
  EXPECT_EQ(dopo("$EXTMIN", 4), "4");
  EXPECT_EQ(dopo("$EXTMAX", 2), "20");
  EXPECT_EQ(dopo("$LIMMAX", 4), "16");
  EXPECT_EQ(dopo("$LTSCALE", 2), "2");
  // The view: centre (5.5, 5.5) and width 15 m, in print form, times the scale.
  EXPECT_EQ(dopo(" 12", 1), " 11 ");
  EXPECT_EQ(dopo(" 22", 1), " 11 ");
  EXPECT_EQ(dopo(" 40", 1), " 30 ");
  EXPECT_EQ(dopo(" 16", 1), "0.0");
  EXPECT_EQ(dopo("$ACADVER", 2), "AC1009");
  // The header stops on group code 2, so the next line written must be its value, the section
  // name.
  EXPECT_EQ(l.righe.back(), "2");
}

TEST_F(FileDxfProva, PoligonoSquadratoSulleCopieERetinoA45GradiDalPrimoLato) {
  s.Disegno.TipoDisegno2D = 41;
  s.PianoGrafica2D = 1;
  FileDxf f(s, d, kFinestra2D);
  // A 2 × 1 m rectangle whose first side runs at 30°, its third corner slightly off.
  const double a = ConvertiInRadianti(30);
  // RuotaCoordinate with -a turns the point 30° anticlockwise, which gives the first side its
  // slope.
  const auto ruotato = [&](float x, float y) {
    Punto p{x, y};
    RuotaCoordinate(p, -a);
    return p;
  };
  std::vector<Punto> punti{ruotato(0, 0), ruotato(2, 0), ruotato(2, 1.1f), ruotato(0, 1)};
  const std::vector<Punto> originali = punti;
  f.Poligono(punti, 3, "PARETI01", "CONTINUOUS", true, false);
  const DxfLetto l(std::string("ENTITIES\r\n") + f.Contenuto() + "0\r\nENDSEC\r\n");
  // The outline as given.
  const std::vector<EntitaLetta> contorno = l.Su("PARETI01");
  ASSERT_EQ(contorno.size(), 4u);
  EXPECT_NEAR(contorno[2].Numero(10), originali[2].X, 1e-5);
  // The caller's points: the bounding rectangle in the axes of the first side.
  EXPECT_NEAR(punti[0].X, 2, 1e-5);
  EXPECT_NEAR(punti[0].Y, 0, 1e-5);
  EXPECT_NEAR(punti[1].X, 0, 1e-5);
  EXPECT_NEAR(punti[2].Y, 1.1, 1e-5);
  EXPECT_NEAR(punti[3].X, 2, 1e-5);
  const std::vector<EntitaLetta> retino = l.Su("RETINI01", "LINE");
  ASSERT_GE(retino.size(), 8u);
  for (const EntitaLetta& e : retino) {
    const double gradi = std::atan2(e.Numero(21) - e.Numero(20), e.Numero(11) - e.Numero(10)) * 180 / PiGreco;
    // Adding 360 and reducing modulo 180 makes the angle independent of which end of the line
    // comes first; 30 + 45 = 75.
    EXPECT_NEAR(std::fmod(gradi + 360, 180), 75, 0.01);
    EXPECT_EQ(e.Valore(62), "3");
  }
  // Outline only: the points stay as they are.
  std::vector<Punto> contornoSolo = originali;
  f.Poligono(contornoSolo, 3, "PARETI01", "", true, true);
  EXPECT_EQ(contornoSolo, originali);
}

TEST_F(FileDxfProva, PassoInErroreNonLasciaMezzaEntita) {
  FileDxf f(s, d, kFinestra2D);
  f.Passo([&] { f.Linea({0, 0}, {1, 1}, 0, 0, 1, "0", ""); });
  const std::string prima = f.Contenuto();
  // The line is valid and gets written, then the face refers to vertices 1 to 3 when there is one
  // vertex. The failure must take the line away too, leaving the text of the earlier step.
  f.Passo([&] {
    f.Linea({0, 0}, {2, 2}, 0, 0, 1, "0", "");
    f.Faccia3D({{0, 0}}, {0}, {0, 1, 2, 3}, 1, "0", "");
  });
  EXPECT_EQ(f.Contenuto(), prima);
}

}  // namespace
}  // namespace rasolt::test
