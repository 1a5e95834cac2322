/*
 * Draws a small building in the 3D window on a surface that records its primitives, then counts
 * polygons, lines and texts by colour and compares labels. Tests put their values straight into
 * the model and into the drawing records, and most of them then call Disegna. The mechanism tests
 * instead write text files in a temporary folder and mostly call PreparaCinematismo directly.
 * Records are sized from the model, so Dimensiona has to follow each addition of walls or
 * foundations.
 */
#include "drawing/vista3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/registro.h"
#include "model/edificio_prova.h"
#include "model/geometria.h"
#include "platform/superficie_registrata.h"
#include "platform/testo.h"

namespace rasolt::test {
namespace {

using T = Primitiva::Tipo;
constexpr int32_t kSfondo = ColoreRGB(255, 255, 192);
constexpr int32_t kGiallo = ColoreRGB(255, 255, 0);
constexpr int32_t kVerde = ColoreRGB(0, 255, 0);

// The 3D window drawn with the records as the test leaves them: no loader and no colouring run.
class Vista3DProva : public ProvaDisegno {
 protected:
  void SetUp() override {
    registro = DisegnatoriRegistrati();
    registro.CaricaRisultati = nullptr;
    registro.ColoraPiani = nullptr;
    // The drawing state holds a pointer, so the altered registry is a fixture member, which lives
    // as long as the test body.
    d.Registro = &registro;
    t.p3.BackColor = kSfondo;
    s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = false;
    Dimensiona();
  }
  // Brings the records to the size of the model and gives walls and foundations one known colour
  // each. Call it again after adding elements; it also wipes colours left by an earlier drawing.
  void Dimensiona() {
    d.DisegnoPareti.RidimensionaMantieni(s.modello.NumPareti());
    d.DisegnoFondazioni.RidimensionaMantieni(s.modello.NumFondazioni());
    d.RisultatiPiani.RidimensionaMantieni(s.modello.NumPiani());
    for (DisegnoParete& r : d.DisegnoPareti) r.Colore = kGiallo;
    for (DisegnoFondazione& r : d.DisegnoFondazioni) r.Colore = kVerde;
  }
  // Returns a reference, so options can be set, also in a chain such as O(31) = O(46) = false.
  bool& O(int k) { return s.Disegno.OpzioniDisegno(k); }
  void Disegna(int16_t tipo) {
    s.Disegno.TipoDisegno3D = tipo;
    d.FinestraGraficaAttiva = kFinestra3D;
    // Refitting makes the result independent of an earlier zoom, and clearing the surface makes
    // the counts belong to this drawing alone.
    d.RiadattaVista = true;
    t.p3.Azzera();
    AggiornaVista(s, d);
    // A fatal assertion leaves only this helper; the test that called it goes on.
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  }
  std::vector<Primitiva> Poligoni() const { return t.p3.Primitive(T::Poligono); }
  // Compares the pen, not the fill, so a filled face counts by its outline colour.
  int Conta(const std::vector<Primitiva>& v, int32_t pennaColore) const {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const Primitiva& p) { return p.penna.colore == pennaColore; }));
  }
  int Riempiti() const {
    const auto v = Poligoni();
    return static_cast<int>(
        std::count_if(v.begin(), v.end(), [](const Primitiva& p) { return p.riempimento.tipo != Riempimento::Tipo::Nessuno; }));
  }
  std::string Etichetta(int indice, bool fondazione = false) const {
    for (const auto& e : d.EtichettePianta)
      if (e.indice == indice && e.fondazione == fondazione) return e.testo;
    // A marker instead of an empty string keeps a missing label distinct from a label with no
    // text.
    return "<nessuna>";
  }
  // Rightmost point among the polygons outlined in one colour. If no polygon has it, the start
  // value -1e9 comes back, which makes a comparison fail by a wide margin.
  double MassimoX(const std::vector<Primitiva>& v, int32_t colore) const {
    double m = -1e9;
    for (const Primitiva& p : v)
      if (p.penna.colore == colore)
        for (const auto& q : p.punti) m = std::max(m, q.first);
    return m;
  }
  double MinimoX(const std::vector<Primitiva>& v, int32_t colore) const {
    double m = 1e9;
    for (const Primitiva& p : v)
      if (p.penna.colore == colore)
        for (const auto& q : p.punti) m = std::min(m, q.first);
    return m;
  }
  Disegnatori registro;
};

// Two boxes (the pier and the column), three faces of each towards the standard view.
TEST_F(Vista3DProva, PassateDiRiempimentoEContorno) {
  struct Caso {
    bool riempimento, nascoste;
    int poligoni, riempiti;
  };
  // Two boxes with three visible faces give 6 polygons. With option 31 and option 46 each face is
  // filled and outlined as one polygon, 6 in all; with 31 alone fills and outlines are separate,
  // so 12 polygons of which 6 are filled.
  const Caso casi[] = {{false, false, 6, 0}, {false, true, 6, 0}, {true, true, 6, 6}, {true, false, 12, 6}};
  for (const Caso& c : casi) {
    O(31) = c.riempimento;
    O(46) = c.nascoste;
    Disegna(40);
    EXPECT_EQ(static_cast<int>(Poligoni().size()), c.poligoni) << c.riempimento << c.nascoste;
    EXPECT_EQ(Riempiti(), c.riempiti) << c.riempimento << c.nascoste;
  }
  // Without fill the outlines take the element's colour.
  O(31) = O(46) = false;
  Disegna(40);
  EXPECT_EQ(Conta(Poligoni(), kGiallo), 6);
}

// A wall whose colour equals the background would vanish: its three faces are outlined in palette
// colour 7 with width 1, and its label is left out. The other wall keeps its number.
TEST_F(Vista3DProva, ElementoNelColoreDiSfondo) {
  O(14) = true;
  d.DisegnoPareti(1).Colore = kSfondo;
  Disegna(40);
  int grigi = 0;
  for (const Primitiva& p : Poligoni())
    if (p.penna.colore == ColorePalette(7)) {
      ++grigi;
      EXPECT_EQ(p.penna.larghezza, 1);
    }
  EXPECT_EQ(grigi, 3);
  EXPECT_EQ(Etichetta(1), "<nessuna>");
  EXPECT_EQ(Etichetta(2), "2 ");
}

TEST_F(Vista3DProva, ElementoNonDisegnatoNeEtichettatoNeLesionato) {
  O(14) = true;
  for (int w : {1, 2}) {
    DisegnoParete& r = d.DisegnoPareti(w);
    r.CodiceStato = 3;
    r.LesioneTaglio = true;
  }
  // Both walls carry the same shear state, so the missing faces, label and strokes of wall 1 come
  // from this flag alone.
  s.modello.Pareti(1).Disegnato = false;
  Disegna(31);
  EXPECT_EQ(Poligoni().size(), 3u);
  EXPECT_EQ(Etichetta(1), "<nessuna>");
  EXPECT_EQ(Etichetta(2), "2 ");
  // The column's two shear strokes only.
  EXPECT_EQ(t.p3.Primitive(T::Linea).size(), 2u);
}

TEST_F(Vista3DProva, SchemaDelTelaio) {
  // A strip between the pier and the column, and one naming a pier of another alignment.
  AggiungiParete(s.modello, 1, {"X1", 4, 1, 3.7f, 0.3f, 0, "S1/2"});
  AggiungiParete(s.modello, 1, {"Y1", 4, 1, 3.7f, 0.3f, 0, "S1/2"});
  // The two new walls need records before anything is drawn.
  Dimensiona();
  d.MostraSchemaTelaio = true;
  Disegna(40);
  const auto linee = t.p3.Primitive(T::Linea);
  EXPECT_EQ(Conta(linee, ColorePalette(1)), 2);
  // Two strips were added but there is one line in colour 9: the strip on Y1 names piers that it
  // cannot join on its own alignment, so it gets none.
  EXPECT_EQ(Conta(linee, ColorePalette(9)), 1);
  for (const Primitiva& p : linee) EXPECT_EQ(p.penna.larghezza, 3);
  // The faces after the lines keep their own outline colour.
  EXPECT_EQ(Conta(Poligoni(), kGiallo), static_cast<int>(Poligoni().size()));
}

// Deformed shape: each drawing holds two sweeps, told apart by outline colour, palette 7 for the
// first and palette 0 for the second.
class Deformata : public Vista3DProva {
 protected:
  void SetUp() override {
    Vista3DProva::SetUp();
    // The column of floor 1 and a strip; a foundation below.
    AggiungiParete(s.modello, 1, {"X1", 4, 1, 3.7f, 0.3f, 0, "S"});
    AggiungiFondazione(s.modello, {"X1", 3, 1, 7, 1});
    Dimensiona();
    s.Disegno.DirezioneSismicaX = true;
    s.Disegno.AmplificazioneSpostamenti = 1;
    s.ParametriCalcolo(12) = 0;
    O(14) = true;
  }
};

TEST_F(Deformata, FondazioniESoloElementiVerticaliNellaSeconda) {
  Disegna(30);
  const auto v = Poligoni();
  const int prima = Conta(v, ColorePalette(7)), seconda = Conta(v, ColorePalette(0));
  // First sweep: pier, column, strip and foundation; second: pier and column.
  EXPECT_EQ(prima, 12);
  EXPECT_EQ(seconda, 6);
  // Number labels are on through option 14, yet the foundation gets none.
  EXPECT_EQ(Etichetta(1, true), "<nessuna>");
  EXPECT_EQ(Etichetta(1), "1 ");
}

TEST_F(Deformata, VersoEPianoSottostante) {
  // The column alone, seen from -Y; it moves 1 m along +X at its top.
  d.AngoloVista3D = static_cast<float>(ConvertiInRadianti(270));
  // The other elements are hidden because the edges are measured over the whole drawing, and a
  // still wall would hide the column's shift.
  for (int w : {1, 3}) s.modello.Pareti(w).Disegnato = false;
  s.modello.Fondazioni(1).Disegnato = false;
  d.DisegnoPareti(2).Spostamento2 = 1000;
  // The lambda draws first because the fit sets the scale. Twips per metre over twips per pixel
  // gives the pixels of a 1 m shift, which is what a displacement of 1000 amounts to at
  // amplification 1.
  const double pixel = [&] {
    Disegna(30);
    return 1.0 * d.ScalaCorrente / kTwipPerPixel;
  }();
  struct Caso {
    int16_t verso;
    float sotto;
    double cima, base;  // shift in pixels of the right and left edge of the second sweep
  };
  // In the first case only the top moves, so the right edge gains 1 m and the left edge, held by
  // the base, stays. A negative direction mirrors this to the left edge. With 1000 on the floor
  // below as well, both edges move by 1 m: the base takes the lower floor's value, and the top
  // does not add it to its own.
  const Caso casi[] = {{1, 0, 1, 0}, {-1, 0, 0, -1}, {1, 1000, 1, 1}};
  for (const Caso& c : casi) {
    d.VersoDirezione = c.verso;
    d.RisultatiPiani(0).Spostamento2 = c.sotto;
    Disegna(30);
    const auto v = Poligoni();
    EXPECT_NEAR(MassimoX(v, ColorePalette(0)) - MassimoX(v, ColorePalette(7)), c.cima * pixel, 1.5) << c.verso;
    EXPECT_NEAR(MinimoX(v, ColorePalette(0)) - MinimoX(v, ColorePalette(7)), c.base * pixel, 1.5) << c.verso;
  }
}

// Collapse mechanisms, recognised from the project name and from the files in the project folder,
// which is a temporary one here.
class Cinematismi : public Vista3DProva {
 protected:
  void SetUp() override {
    Vista3DProva::SetUp();
    s.PercorsoProgetti = cartella.Percorso() + "/";
    // A wedge on floor 2.
    AggiungiParete(s.modello, 2, {"Y1", 2, 1, 0.3f, 4, 0, "M.Cuneo"});
    s.modello.Pareti(3).Tipologia = "M.Cuneo";
    Dimensiona();
  }
  // The three files of a 2-floor building: C(j, i) by floor i, then mechanism j.
  void File(const std::string& cn1, const std::string& cn2, const std::string& ris) {
    for (const auto& [estensione, testo] : {std::pair{".cn1", cn1}, {".cn2", cn2}, {".ris", ris}})
      if (!testo.empty()) ScriviByte(cartella / ("Casa_Cinematismi" + std::string(estensione)), testo);
  }
  CartellaTemporanea cartella;
};

TEST_F(Cinematismi, RiconoscimentoEColori) {
  struct Caso {
    std::string nome, cn2, ris;
    bool modalita;
    int16_t numero;
    int32_t piano1, piano2;
  };
  const int32_t giallino = ColoreRGB(255, 255, 192), verde = ColorePalette(2), rosso = ColorePalette(12);
  // The mode needs both the name suffix and the .cn2 file. A suffix that is no number still turns
  // it on, with number 0. Mechanism 2 leaves floor 1 pale and colours floor 2 by the second .ris
  // line: 0.3 against 0.4 is red, 0.4 against 0.4 already green. Mechanism 3 lies above both
  // floors, so both stay pale. With no .ris file the colour is green.
  const Caso casi[] = {
      {"Casa", "0,0,0,0", "", false, 0, kGiallo, kGiallo},
      {"Casa_Cinematismo_2", "", "", false, 0, kGiallo, kGiallo},
      {"Casa_Cinematismo_A", "0,0,0,0", "0.1,0.2\r\n0.3,0.4\r\n", true, 0, verde, verde},
      {"Casa_Cinematismo_3", "0,0,0,0", "0.1,0.2\r\n0.3,0.4\r\n", true, 3, giallino, giallino},
      {"Casa_Cinematismo_2", "0,0,0,0", "0.1,0.2\r\n0.3,0.4\r\n", true, 2, giallino, rosso},
      {"Casa_Cinematismo_2", "0,0,0,0", "0.1,0.2\r\n0.4,0.4\r\n", true, 2, giallino, verde},
      {"Casa_Cinematismo_1", "0,0,0,0", "", true, 1, verde, verde},
  };
  for (const Caso& c : casi) {
    // Files of the previous case would otherwise still be found, and the cases without .cn2 or
    // .ris would test nothing.
    std::filesystem::remove_all(cartella.Percorso());
    std::filesystem::create_directories(cartella.Percorso());
    File("0,0,0,0", c.cn2, c.ris);
    s.NomeProgetto = c.nome;
    // Puts back the yellow that the previous case may have painted over.
    Dimensiona();
    PreparaCinematismo(s, d);
    EXPECT_EQ(d.ModalitaCinematismo, c.modalita) << c.nome;
    if (!c.modalita) continue;
    EXPECT_EQ(d.NumeroCinematismo, c.numero) << c.nome;
    EXPECT_EQ(d.DisegnoPareti(1).Colore, c.piano1) << c.nome << c.ris;
    EXPECT_EQ(d.DisegnoPareti(3).Colore, c.piano2) << c.nome << c.ris;
  }
}

TEST_F(Cinematismi, ColoreDellAnimazione) {
  File("0,0,0,0", "0,0,0,0", "0.1,0.2\r\n0.3,0.4\r\n");
  s.NomeProgetto = "Casa_Cinematismo_1";
  d.AnimazioneInCorso = true;
  // The red fades as the amplitude grows. Both values agree with 255 - 5.1 x amplitude: 20 gives
  // 153, and 2 gives 244.8, rounded to 245.
  for (const auto& [ampiezza, rosso] : {std::pair{20, 153}, {2, 245}}) {
    d.AmpiezzaCinematismo = static_cast<int16_t>(ampiezza);
    PreparaCinematismo(s, d);
    EXPECT_EQ(d.DisegnoPareti(1).Colore, ColoreRGB(rosso, 0, 0)) << ampiezza;
  }
  // With the results hidden the walls keep their colours.
  d.MostraCinematismi = false;
  Dimensiona();
  PreparaCinematismo(s, d);
  EXPECT_TRUE(d.ModalitaCinematismo);
  EXPECT_EQ(d.DisegnoPareti(1).Colore, kGiallo);
}

TEST_F(Cinematismi, CuneiEFileCorti) {
  s.NomeProgetto = "Casa_Cinematismo_2";
  struct Caso {
    std::string cn1, cn2;
    float cima, base;
    bool sposta;
  };
  // Items by floor, then mechanism: C(1,1), C(2,1), C(1,2), C(2,2).
  const Caso casi[] = {
      {"0,0.1,0,0.2", "0,0.01,0,0.02", 0.22f, 0.12f, true},
      {"0,0,0,-0.5", "0,0,0,0", -0.5f, 0, false},
      {"0,0.1", "0,0.01,x,0.5", 0, 0.1f, true},
  };
  for (const Caso& c : casi) {
    File(c.cn1, c.cn2, "");
    const Cinematismo m = PreparaCinematismo(s, d);
    EXPECT_FLOAT_EQ(m.OffsetCima(3), c.cima) << c.cn1;
    EXPECT_FLOAT_EQ(m.OffsetBase(3), c.base) << c.cn1;
    // Wall 1 is not a wedge, so it has no offset.
    EXPECT_FLOAT_EQ(m.OffsetCima(1), 0);
    Solido3D solido = SolidoParete(s, d, 3);
    const Solido3D prima = solido;
    ApplicaCunei(solido, m, 3);
    // A change in either corner 1 or corner 5 counts as moved. Corners 0 and 4 have to hold their
    // Y in each case, so the wedge opens on one side.
    EXPECT_EQ(solido.punti[5].Y != prima.punti[5].Y || solido.punti[1].Y != prima.punti[1].Y, c.sposta) << c.cn1;
    EXPECT_EQ(solido.punti[0].Y, prima.punti[0].Y);
    EXPECT_EQ(solido.punti[4].Y, prima.punti[4].Y);
  }
}

TEST_F(Cinematismi, Pannello) {
  s.modello = Modello();
  PreparaEdificio(s.modello, 3);
  Dimensiona();
  // Three floors by three mechanisms need nine items in each offset file. Mechanism 2 reads the
  // second .ris line: 0.25 sustainable and 0.125 required, so the check is satisfied.
  File("0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0.1,0.2\r\n0.25,0.125\r\n0.3,0.4\r\n");
  s.NomeProgetto = "Casa_Cinematismo_2";
  PreparaCinematismo(s, d);
  const std::vector<std::string> righe = RigheCinematismo(s, d);
  ASSERT_EQ(righe.size(), 7u);
  EXPECT_EQ(righe[1], "    Cinematismo di collasso fuori dal piano per parete muraria a 3 piani ");
  EXPECT_EQ(righe[2], "    Cerniera in corrispondenza del piano 2 ");
  EXPECT_EQ(righe[3], "    PGA sostenibile dal meccanismo = 0.250 g ");
  EXPECT_EQ(righe[4], "    PGA richiesta per SLV = 0.125 g ");
  EXPECT_EQ(righe[6], "    Cinematismo non attivato: VERIFICA SODDISFATTA ");
  t.p3.Azzera();
  d.FinestraGraficaAttiva = kFinestra3D;
  DisegnaPannelloCinematismo(s, d);
  const auto testi = t.p3.Primitive(T::Testo);
  ASSERT_EQ(testi.size(), 7u);
  // The last row is the verdict: bold, and in palette colour 2 when satisfied, unlike the row
  // before it, which is not bold.
  EXPECT_TRUE(testi[6].carattere.grassetto);
  EXPECT_EQ(testi[6].carattere.nome, "Verdana");
  EXPECT_EQ(testi[6].penna.colore, ColorePalette(2));
  EXPECT_FALSE(testi[5].carattere.grassetto);
  // Rows are 16 apart.
  EXPECT_NEAR(testi[1].punti[0].second - testi[0].punti[0].second, 16, 0.01);
}

// The mechanism drawing: a wireframe first, then the turned building filled in its colours.
TEST_F(Cinematismi, DueSpazzate) {
  File("0,0,0,0", "0,0,0,0", "");
  s.NomeProgetto = "Casa_Cinematismo_1";
  Disegna(40);
  EXPECT_TRUE(d.ModalitaCinematismo);
  const auto v = Poligoni();
  int trasparenti = 0, pieni = 0;
  for (const Primitiva& p : v) {
    // The outline has colour 0 in both sweeps, so the wireframe is told from the turned building
    // by its lack of fill.
    EXPECT_EQ(p.penna.colore, 0);
    (p.riempimento.tipo == Riempimento::Tipo::Nessuno ? trasparenti : pieni)++;
  }
  EXPECT_GT(trasparenti, 0);
  EXPECT_GT(pieni, 0);
  // The panel's verdict is the last text drawn; with no .ris file it reads as satisfied.
  EXPECT_EQ(t.p3.Testi().back(), "    Cinematismo non attivato: VERIFICA SODDISFATTA ");
}

class Etichette3D : public Vista3DProva {
 protected:
  // Asks for the label text directly, without drawing, so only the type, the options and the
  // record matter.
  std::string Testo(int16_t tipo, int w = 1) {
    s.Disegno.TipoDisegno3D = tipo;
    return TestoEtichetta3D(s, d, w, true, static_cast<int16_t>(w));
  }
};

TEST_F(Etichette3D, VociPerTipo) {
  DisegnoParete& r = d.DisegnoPareti(1);
  // State 2 lets the results into the label; further down, state 1 reduces the same type 14 to the
  // bare number.
  r.StatoVerifica = 2;
  r.Valore1 = 1.5f;
  r.Valore2 = 2.5f;
  r.CoeffSicurezza = 1.25f;
  r.TensioneMezzeria = 0;
  r.TensioneBase = 0.5f;
  r.TensioneTrazione = -0.25f;
  r.TensioneTrazioneMezzeria = 0;
  r.Valore116 = 0.75f;
  O(14) = true;
  struct Caso {
    int16_t tipo;
    std::vector<int> opzioni;
    std::string testo;
  };
  // Option 42 brings the stresses and 43 the bracketed references. The two cases of type 14 differ
  // only in option 44, which takes out the mid-height item "sc,m) 0.00".
  const Caso casi[] = {
      {4, {35, 36, 37}, "1 - Stab.) 2 - Rib.) 3 - C.Sic.) 1.250 "},
      {14, {42, 43}, "1 - sc,s) 1.50 - sc,m) 0.00 - sc,b) 0.50 - [2.50] - st,s) -0.25 - [0.75] "},
      {14, {42, 43, 44}, "1 - sc,s) 1.50 - sc,b) 0.50 - [2.50] - st,s) -0.25 - [0.75] "},
      {40, {}, "1 "},
  };
  for (const Caso& c : casi) {
    // Cleared for each case so that options of the previous one do not leak in.
    for (int k : {35, 36, 37, 42, 43, 44}) O(k) = false;
    for (int k : c.opzioni) O(k) = true;
    EXPECT_EQ(Testo(c.tipo), c.testo) << c.tipo;
  }
  // A tensile stress above 0: no item and no bracket after it; untagged texts stay with 44.
  r.TensioneTrazione = 0.25f;
  O(42) = O(43) = O(44) = true;
  EXPECT_EQ(Testo(14), "1 - sc,s) 1.50 - sc,b) 0.50 - [2.50] ");
  O(43) = false;
  EXPECT_EQ(Testo(25), "1 - A.Reag.=0 - t) 1.50 ");
  // Not yet verified: the number alone.
  r.StatoVerifica = 1;
  EXPECT_EQ(Testo(14), "1 ");
  // Type 1: the reference stress is the strength over parameter 1 (2 here), a tenth of it when
  // the building is existing.
  s.modello.Pareti(1).ResistenzaCompressione = 30;
  for (int k : {42, 44}) O(k) = false;
  O(43) = true;
  s.modello.Edificio.Nuovo = true;
  EXPECT_EQ(Testo(1), "1 - [15.00] ");
  s.modello.Edificio.Nuovo = false;
  EXPECT_EQ(Testo(1), "1 - [1.50] ");
  // Type 86: the number only for walls with interventions.
  r.NumInterventi = 0;
  EXPECT_EQ(Testo(86), "");
  r.NumInterventi = 2;
  EXPECT_EQ(Testo(86), "1 ");
}

TEST_F(Etichette3D, SoloElementiVerticaliESenzaCroce) {
  AggiungiParete(s.modello, 1, {"X1", 4, 1, 3.7f, 0.3f, 0, "S"});
  Dimensiona();
  O(14) = O(15) = true;
  Disegna(17);
  // Wall 3 is a strip: type 17 labels vertical elements only, while type 40 labels the strip too.
  EXPECT_EQ(Etichetta(3), "<nessuna>");
  EXPECT_EQ(Etichetta(1), "1 ");
  Disegna(40);
  EXPECT_EQ(Etichetta(3), "3 ");
  // Nothing at all without number, cross or value.
  O(14) = O(15) = false;
  Disegna(40);
  EXPECT_TRUE(t.p3.Primitive(T::Linea).empty());
  EXPECT_EQ(t.p3.Testi().size(), 1u);  // the title
}

class Lesioni3D : public Vista3DProva {
 protected:
  // The strokes of the pier, by colour.
  std::vector<Primitiva> Linee() const { return t.p3.Primitive(T::Linea); }
};

TEST_F(Lesioni3D, TrattiPerStatoEColore) {
  // With the column hidden, the lines counted belong to the pier alone.
  s.modello.Pareti(2).Disegnato = false;
  DisegnoParete& r = d.DisegnoPareti(1);
  struct Caso {
    int16_t codice;
    bool taglio, flessione, ortogonale, riempimento;
    int16_t valore48;
    int blu, rossi, magenta, neri;
  };
  // Shear gives 2 blue strokes and bending 4 red ones, or 2 when Valore48 is 1. With fill on,
  // strokes turn black: 2 + 4 + 2 orthogonal = 8. Codes 80 and 0 suppress shear and bending, yet
  // with code 0 the 2 magenta orthogonal strokes remain.
  const Caso casi[] = {
      {3, true, true, false, false, 0, 2, 4, 0, 0},
      {3, true, true, false, false, 1, 2, 2, 0, 0},
      {3, true, true, true, true, 0, 0, 0, 0, 8},
      {80, true, true, false, false, 0, 0, 0, 0, 0},
      {0, true, true, false, false, 0, 0, 0, 0, 0},
      {0, false, false, true, false, 0, 0, 0, 2, 0},
  };
  for (const Caso& c : casi) {
    r.CodiceStato = c.codice;
    r.LesioneTaglio = c.taglio;
    r.LesioneFlessione = c.flessione;
    r.Indicatore56 = c.ortogonale;
    s.Disegno.EffettiAzioniOrtogonali = true;
    r.Valore48 = c.valore48;
    O(31) = c.riempimento;
    Disegna(31);
    const auto l = Linee();
    const auto conta = [&](int n) { return Conta(l, ColorePalette(n)); };
    EXPECT_EQ(conta(9), c.blu) << c.codice;
    EXPECT_EQ(conta(12), c.rossi) << c.codice;
    EXPECT_EQ(conta(13), c.magenta) << c.codice;
    EXPECT_EQ(conta(0), c.neri) << c.codice;
    // Holds in each case, including those that draw no stroke.
    EXPECT_EQ(r.Valore50, 5);
  }
}

}  // namespace
}  // namespace rasolt::test
