#include "drawing/pianta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/registro.h"
#include "drawing/tipi_disegno.h"
#include "platform/immagine/superficie_immagine.h"
#include "model/edificio_prova.h"

namespace rasolt::test {
namespace {

constexpr int32_t kSfondo = ColoreRGB(255, 255, 192);

class Pianta : public ProvaDisegno {
 protected:
  void SetUp() override {
    s.RisultatiStaticaNonValidi = false;
    s.RisultatiSismicaNonValidi = false;
    t.p2.BackColor = kSfondo;
  }
  Modello& m() { return s.modello; }
  bool& Opzione(int k) { return s.Disegno.OpzioniDisegno(k); }

  // The 2D window refitted and drawn on type `tipo`; the recorded primitives of the drawing only.
  void Disegna(int16_t tipo, int16_t piano = 1) {
    s.Disegno.TipoDisegno2D = tipo;
    s.PianoGrafica2D = piano;
    d.FinestraGraficaAttiva = kFinestra2D;
    d.RiadattaVista = true;
    t.p2.Azzera();
    AggiornaVista(s, d);
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  }
  std::vector<Primitiva> Poligoni() const { return t.p2.Primitive(Primitiva::Tipo::Poligono); }
  // The drawing primitives up to the title.
  std::vector<std::string> Etichette() const {
    std::vector<std::string> testi = t.p2.Testi();
    if (!testi.empty()) testi.pop_back();
    return testi;
  }
  std::string Testo(int16_t indice) const {
    for (const auto& e : d.EtichettePianta)
      if (e.indice == indice) return e.testo;
    return "<nessuna>";
  }
};

TEST_F(Pianta, TipologieRiempiteInImmagine) {
  ASSERT_TRUE(AssicuraApplicazioneGrafica());
  SuperficieImmagine immagine(1000, 600);
  immagine.ScalaFinestra();
  immagine.BackColor = kSfondo;
  d.Finestra2D.Superficie = &immagine;
  const int32_t giallo = ColoreRGB(255, 255, 0), verde = ColoreRGB(0, 255, 0);
  struct Caso {
    bool riempimento, monocromatico;
    int32_t interno, bordo;  // pixel (334, 300) and the pier's top edge above it
  };
  const Caso casi[] = {
      {true, false, giallo, 0},
      {false, false, kSfondo, giallo},
      {false, true, kSfondo, 0},
  };
  for (const Caso& c : casi) {
    Opzione(24) = c.riempimento;
    Opzione(25) = c.monocromatico;
    Disegna(40);
    EXPECT_EQ(immagine.LeggiPixel(334, 300), c.interno) << c.riempimento << c.monocromatico;
    if (c.riempimento) {
      EXPECT_EQ(immagine.LeggiPixel(952, 300), verde);
    }
    int bordo = -2;
    for (int y = 260; y < 300 && bordo == -2; ++y)
      if (immagine.LeggiPixel(334, y) != kSfondo) bordo = immagine.LeggiPixel(334, y);
    EXPECT_EQ(bordo, c.bordo) << c.riempimento << c.monocromatico;
    EXPECT_EQ(immagine.ScaleLeft(), -375);
    EXPECT_EQ(immagine.ScaleTop(), 6817);
  }
}

// The plan drawn on the records the test leaves: no loader runs.
class PiantaSenzaCaricatori : public Pianta {
 protected:
  void SetUp() override {
    Pianta::SetUp();
    registro = DisegnatoriRegistrati();
    registro.CaricaRisultati = nullptr;
    d.Registro = &registro;
    d.DisegnoPareti.Ridimensiona(m().NumPareti());
    t.VerificheSolo({1, 4, 13});
  }
  DisegnoParete& r(int w) { return d.DisegnoPareti(w); }
  void SoloOpzioni(std::initializer_list<int> accese) {
    for (int k = 0; k <= 54; ++k) Opzione(k) = false;
    for (int k : accese) Opzione(k) = true;
  }
  // The polygons drawn in the pen of that colour.
  std::vector<Primitiva> PoligoniInColore(int32_t colore) const {
    std::vector<Primitiva> scelti;
    for (const Primitiva& p : Poligoni())
      if (p.penna.colore == colore) scelti.push_back(p);
    return scelti;
  }
  Disegnatori registro;
};

TEST_F(PiantaSenzaCaricatori, TestiDelleEtichette) {
  s.OpzioniCalcolo(22) = true;  // out-of-plane checks asked for: type 61 is drawn as such
  ScriviParametriCalcolo(s);
  m().Pareti(1).ResistenzaCompressione = 20;
  struct Caso {
    const char* nome;
    int16_t tipo;
    std::vector<int> opzioni;
    std::function<void()> prepara;
    std::string parete1, parete2;
  };
  const std::vector<Caso> casi = {
      // A zero left out with option 44: one "- " joins its neighbours.
      {"valori nulli omessi", 1, {35, 36, 39, 44}, [&] {
         r(1).SforzoNormale = 100;
         r(1).Taglio = 0;
         r(1).ForzaNormaleLineare = 50;
       }, "N) 100 - Vn) 50 ", ""},
      {"valori nulli", 1, {35, 36, 39}, [] {}, "N) 100 - S) 0 - Vn) 50 ", "N) 0 - S) 0 - Vn) 0 "},
      // The strip has no stress and no limit, its forces all the same.
      {"striscia", 1, {35, 42, 43}, [&] {
         m().Pareti(2).CodiceTipologia = TipoStriscia;
         r(1).Valore = 3;
         r(2).Valore = 3;
         r(2).SforzoNormale = 7;
       }, "s) 3.00 - [10.00] - N) 100 ", "N) 7 "},
      {"angolo del taglio complanare", 1, {40}, [&] {
         r(1).TaglioComplanare = 1;
         r(1).Angolo = 30;
       }, "Vp) 1 - [30°] ", "Vp) 0 "},
      // An empty Setto still takes its place; a wall without result keeps its number alone.
      {"setto vuoto", 4, {0, 4, 35}, [&] {
         r(1).StatoVerifica = 2;
         r(1).Valore1 = 5;
         r(2).StatoVerifica = 1;
       }, "1 -  - Stab.) 5 ", "2 "},
      {"coefficiente mancante", 61, {0, 47}, [&] {
         r(1).Valore124 = 99999;
         r(2).StatoVerifica = 2;
         r(2).Valore124 = 1.5f;
       }, "1 ", "2 -  C = 1.500 "},
      {"dati delle pareti", 40, {50, 2, 3, 51}, [&] {
         m().Pareti(1).Sigla = "M1";
         m().Pareti(1).Tipologia = " M ";
       }, "M - M1 - X1 - 0.75 ", "R - X1 "},
      {"interventi", 86, {0, 47}, [&] {
         r(1).NumInterventi = 2;
         r(1).Interventi = "AC";
         r(1).Valore148 = 1.25f;
         r(1).Valore152 = 0.5f;
         r(2).NumInterventi = 0;
       }, "1 -  [2-AC] -  C,1=1.250-C,2=0.500 ", ""},
  };
  for (const Caso& c : casi) {
    SoloOpzioni({});
    for (int k : c.opzioni) Opzione(k) = true;
    c.prepara();
    Disegna(c.tipo);
    EXPECT_EQ(Testo(1), c.parete1) << c.nome;
    EXPECT_EQ(Testo(2), c.parete2) << c.nome;
  }
}

TEST_F(PiantaSenzaCaricatori, NumeriDeiVerticiSoloDellElementoModificato) {
  SoloOpzioni({0, 1});
  Disegna(40);
  EXPECT_EQ(Etichette(), (std::vector<std::string>{"1 ", "2 "}));
  d.VerticiAperta = true;
  d.PareteCorrente = 2;
  Disegna(40);
  EXPECT_EQ(Etichette(), (std::vector<std::string>{" 1 ", " 2 ", " 3 ", " 4 "}));
  // Without real sections the window shows the labels again.
  d.SezioniReali = false;
  Disegna(40);
  EXPECT_EQ(Etichette(), (std::vector<std::string>{"1 ", "2 "}));
}

// A spandrel and the masonry below the same window share their centre: the second label is
// printed one line under the first, the other labels where they always stand.
TEST_F(PiantaSenzaCaricatori, EtichetteConLoStessoCentroUnaSottoLAltra) {
  AggiungiParete(m(), 1, {"X1", 9, 1, 1.2f, 0.3f, 0, "S"});
  AggiungiParete(m(), 1, {"X1", 9, 1, 1.2f, 0.3f, 0, "F"});
  d.DisegnoPareti.Ridimensiona(m().NumPareti());
  SoloOpzioni({0});
  Disegna(40);
  std::map<std::string, std::pair<double, double>> posti;
  for (const Primitiva& p : t.p2.Primitive(Primitiva::Tipo::Testo)) posti[p.testo] = p.punti.at(0);
  ASSERT_EQ(posti.count("3 ") + posti.count("4 "), 2u);
  // In pixels, y pointing down: one line of the label's font lower.
  Carattere carattere;
  for (const Primitiva& p : t.p2.Primitive(Primitiva::Tipo::Testo))
    if (p.testo == "4 ") carattere = p.carattere;
  const double riga = SuperficieRegistrata::MisuraFissa("4 ", carattere).altezza;
  EXPECT_DOUBLE_EQ(posti["4 "].first, posti["3 "].first);
  EXPECT_NEAR(posti["4 "].second - posti["3 "].second, riga, 1);
  // The pier's label, at a centre of its own at the same height, is not moved.
  EXPECT_DOUBLE_EQ(posti["1 "].second, posti["3 "].second);
}

TEST_F(PiantaSenzaCaricatori, ElementiNascostiONulliSenzaPoligoni) {
  m().Pareti(1).Disegnato = false;
  m().Pareti(2).Lx = 0;
  for (int16_t tipo : {40, 30, 25}) {
    for (bool riempimento : {false, true}) {
      Opzione(24) = riempimento;
      Disegna(tipo);
      EXPECT_TRUE(Poligoni().empty()) << tipo << " " << riempimento;
    }
  }
}

TEST_F(PiantaSenzaCaricatori, RiempimentiPrimaDeiContorni) {
  SoloOpzioni({24});
  Disegna(40);
  const std::vector<Primitiva> p = Poligoni();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].riempimento.tipo, Riempimento::Tipo::Pieno);
  EXPECT_EQ(p[1].riempimento.tipo, Riempimento::Tipo::Pieno);
  EXPECT_EQ(p[2].riempimento.tipo, Riempimento::Tipo::Nessuno);
  EXPECT_EQ(p[3].riempimento.tipo, Riempimento::Tipo::Nessuno);
  EXPECT_EQ(p[0].riempimento.colore, ColorePalette(14));
  EXPECT_EQ(p[2].penna.colore, t.p2.ForeColor);
  // Without fills: one sweep, outlines in the element colours; monochrome: in the fore colour.
  SoloOpzioni({});
  Disegna(40);
  ASSERT_EQ(Poligoni().size(), 2u);
  EXPECT_EQ(Poligoni()[0].penna.colore, ColorePalette(14));
  EXPECT_EQ(Poligoni()[1].penna.colore, ColorePalette(10));
  SoloOpzioni({25});
  Disegna(40);
  EXPECT_EQ(Poligoni()[1].penna.colore, t.p2.ForeColor);
}

TEST_F(PiantaSenzaCaricatori, LarghezzaDellaParetoCorrenteESelezionata) {
  struct Caso {
    bool selezionata, corrente, evidenzia;
    int16_t larghezza;
  };
  const Caso casi[] = {
      {false, false, true, 1}, {false, true, false, 1}, {false, true, true, 3},
      {true, false, false, 2}, {true, true, true, 2},
  };
  for (const Caso& c : casi) {
    SoloOpzioni({});
    Opzione(26) = c.evidenzia;
    m().Pareti(1).Selezionato = c.selezionata;
    d.PareteCorrente = c.corrente ? 1 : 2;
    Disegna(40);
    EXPECT_EQ(Poligoni()[0].penna.larghezza, c.larghezza) << c.selezionata << c.corrente << c.evidenzia;
  }
}

TEST_F(PiantaSenzaCaricatori, DeformataSpostaSoloMaschiEPilastri) {
  const int striscia = AggiungiParete(m(), 1, {"X1", 9, 1, 1, 0.3f, 0, "S"});
  const int trave = AggiungiParete(m(), 1, {"X1", 11, 1, 1, 0.3f, 0, "T"});
  d.DisegnoPareti.RidimensionaMantieni(m().NumPareti());
  s.Disegno.AmplificazioneSpostamenti = 1;
  s.Disegno.DirezioneSismicaX = true;
  for (int w = 1; w <= trave; ++w) r(w).Spostamento2 = 1000;  // 1 m
  SoloOpzioni({24});
  Disegna(30);
  const std::vector<Primitiva> grigi = PoligoniInColore(ColorePalette(7));
  const std::vector<Primitiva> neri = PoligoniInColore(ColorePalette(0));
  ASSERT_EQ(grigi.size(), 4u);
  ASSERT_EQ(neri.size(), 2u);  // the pier and the column; no strip, no beam
  for (const Primitiva& p : Poligoni()) EXPECT_EQ(p.riempimento.tipo, Riempimento::Tipo::Nessuno);
  const double metro = d.ScalaCorrente / d.UnitaPerPixelX;
  EXPECT_NEAR(neri[0].punti[0].first - grigi[0].punti[0].first, metro, 1);
  EXPECT_EQ(neri[0].punti[0].second, grigi[0].punti[0].second);
  EXPECT_EQ(r(striscia).Colore, t.p2.BackColor);
  // On a black background the displaced shape is white.
  Opzione(57) = true;
  Disegna(30);
  EXPECT_EQ(PoligoniInColore(ColorePalette(15)).size(), 2u);
}

TEST_F(PiantaSenzaCaricatori, MuraturaArmataAccorciata) {
  m().Pareti(1).Rettangolare = true;
  r(1).StatoVerifica = 2;
  r(2).StatoVerifica = 1;
  SoloOpzioni({});
  struct Caso {
    float taglio;  // cm
    std::size_t poligoni;
  };
  // Pass A outlines both walls; pass B fills and outlines them again, the pier shortened, or not
  // at all when the cut is as long as the pier.
  for (const Caso& c : {Caso{100, 6}, Caso{400, 4}, Caso{500, 4}}) {
    r(1).Valore120 = c.taglio;
    Disegna(25);
    EXPECT_EQ(Poligoni().size(), c.poligoni) << c.taglio;
  }
  r(1).Valore120 = 100;
  Disegna(25);
  const std::vector<Primitiva> p = Poligoni();
  EXPECT_EQ(p[2].riempimento.colore, ColorePalette(11));  // verified
  EXPECT_EQ(p[2].penna.colore, t.p2.ForeColor);
  // Shortened by 1 m of its 4: three quarters of the pier's length in pixels.
  const auto lunghezza = [](const Primitiva& q) {
    double minimo = 1e9, massimo = -1e9;
    for (const auto& [x, y] : q.punti) {
      minimo = std::min(minimo, x);
      massimo = std::max(massimo, x);
    }
    return massimo - minimo;
  };
  EXPECT_NEAR(lunghezza(p[2]), lunghezza(p[0]) * 3 / 4, 1.5);
}

TEST_F(PiantaSenzaCaricatori, FondazioniSuPianoRigidoSoloContorniSenzaRiempimento) {
  AggiungiFondazione(m(), {"X1", 2, 1, 4, 0.6f}, "F");
  AggiungiFondazione(m(), {"X1", 6, 1, 0.6f, 0.6f}, "P");
  d.SchemaFondazioni = 2;
  static int colorate;
  colorate = 0;
  registro.Strati.DisegnaFondazioni2D = [](Sessione&, StatoDisegno&, int) { ++colorate; };
  SoloOpzioni({28});
  Disegna(3, 0);
  EXPECT_EQ(colorate, 0);
  ASSERT_EQ(Poligoni().size(), 2u);
  EXPECT_EQ(Poligoni()[0].penna.colore, t.p2.ForeColor);
  EXPECT_EQ(Poligoni()[0].riempimento.tipo, Riempimento::Tipo::Nessuno);
  // With fills the soil stresses are painted under the plate (not under the pile), once.
  SoloOpzioni({24, 28});
  Disegna(3, 0);
  EXPECT_EQ(colorate, 1);
  const std::vector<Primitiva> p = Poligoni();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].riempimento.tipo, Riempimento::Tipo::Nessuno);
  EXPECT_EQ(p[1].riempimento.colore, 0xC0FFFF);
}

}  // namespace
}  // namespace rasolt::test
