/*
 * Checks the layers drawn over the 2D plan by running the drawing routines on a recording surface
 * and reading back the primitives by type, pen and fill. Aggiorna sets the options, empties the
 * recording and runs a whole refresh. A test of a single layer uses it only to establish floor and
 * scale, then changes the state, empties the recording again and calls that layer's routine
 * directly. Dominio adds a two-direction domain to the same fixture, while Solai builds its own
 * from the example house. Recorded positions are pixels, so position checks go through Metri,
 * which depends on the scale of the last refresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/comuni/direzioni.h"
#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/pianta.h"
#include "model/edificio_prova.h"
#include "platform/numeri.h"
#include "platform/superficie_registrata.h"
#include "strumenti/progetti_esempio.h"

namespace rasolt::test {
namespace {

using T = Primitiva::Tipo;

bool Contiene(const std::vector<std::string>& testi, const std::string& t) {
  return std::find(testi.begin(), testi.end(), t) != testi.end();
}

class StratiPianta : public ProvaDisegno {
 protected:
  // Only wall 1 stands on the foundation, which is how the tests tell a layer that looks at
  // ConFondazione from one that takes both walls. Parameter 15 is zeroed because the north tests
  // expect the label "N 0°" and an arrow along +X.
  void SetUp() override {
    AggiungiFondazione(s.modello, {"X1", 2, 1, 4, 0.6f});
    s.modello.Pareti(1).ConFondazione = true;
    s.modello.Pareti(2).ConFondazione = false;
    s.ParametriCalcolo(15) = 0;
  }
  // A refresh of the 2D window with only the drawing options given on (of those of the plan's
  // layers); the recording starts empty.
  void Aggiorna(int16_t tipo, int16_t piano, std::initializer_list<int> opzioni = {}) {
    auto& o = s.Disegno.OpzioniDisegno;
    // Options outside this list, 27 for instance, keep the value they had, so one test can call
    // Aggiorna repeatedly but must reset those itself.
    for (int k : {5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 25, 26, 29}) o(k) = false;
    for (int k : opzioni) o(k) = true;
    s.Disegno.TipoDisegno2D = tipo;
    s.PianoGrafica2D = piano;
    t.p2.Azzera();
    d.RiadattaVista = true;
    AggiornaGrafica2D(s, d);
    // A refresh can replace a type it cannot show with another; the counts that follow would then
    // describe a different drawing. A failed ASSERT leaves only this helper, and the calling test
    // still goes on.
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
    ASSERT_EQ(s.Disegno.TipoDisegno2D, tipo);
  }
  std::vector<Primitiva> Poligoni(int16_t stile) const {
    std::vector<Primitiva> r;
    for (const Primitiva& p : t.p2.Primitive(T::Poligono))
      if (p.penna.stile == stile) r.push_back(p);
    return r;
  }
  std::vector<Primitiva> Di(T tipo, int32_t colore) const {
    std::vector<Primitiva> r;
    for (const Primitiva& p : t.p2.Primitive(tipo))
      if (p.penna.colore == colore) r.push_back(p);
    return r;
  }
  // A pixel point in metres.
  Punto Metri(double px, double py) const {
    // Pixels become surface units first, then metres. The result holds only while the origin and
    // scale used for the recording are still in force.
    return {static_cast<float>(t.p2.UnitaX(px) / d.ScalaCorrente), static_cast<float>(t.p2.UnitaY(py) / d.ScalaCorrente)};
  }
};

TEST_F(StratiPianta, PianiSottostanteESovrastante) {
  // Floor 1 now has a wall above it and floor 2 becomes the top floor, the two situations needed
  // below.
  AggiungiParete(s.modello, 2, {"X1", 2, 1, 4, 0.3f, 0, "M"});
  Aggiorna(40, 1, {5});
  EXPECT_EQ(Poligoni(LineaPunteggiata).size(), 1u);  // the foundation below floor 1
  Aggiorna(42, 0, {6});
  ASSERT_EQ(Poligoni(LineaPunteggiata).size(), 1u);  // the one wall standing on a foundation
  EXPECT_EQ(Poligoni(LineaPunteggiata)[0].penna.colore, ColorePalette(12));
  Aggiorna(40, 1, {6, 25});
  ASSERT_EQ(Poligoni(LineaTratteggiata).size(), 1u);  // floor 2's wall, dashed in the fore colour
  EXPECT_EQ(Poligoni(LineaTratteggiata)[0].penna.colore, d.ColoreTestoIniziale);
  Aggiorna(40, 2, {6});
  EXPECT_TRUE(Poligoni(LineaPunteggiata).empty());  // nothing above the top floor
  Aggiorna(40, 2, {5});
  // Seen from floor 2, the layer below is made of both walls of floor 1, whether or not they stand
  // on a foundation.
  EXPECT_EQ(Poligoni(LineaPunteggiata).size(), 2u);
}

TEST_F(StratiPianta, NoccioloColoratoDallaTensioneMinima) {
  Aggiorna(42, 0);
  d.NumPuntiPressioni = 4;
  // The fifth entry repeats the first to close the ring, while the count stays at 4. The polygon
  // must therefore have 4 vertices, not 5.
  d.PuntiPressioni = {{3, 1.2f}, {1, 0.8f}, {1, 1.2f}, {3, 1.2f}, {3, 0.8f}};
  struct Caso {
    float minimo;
    int colore;
  };
  // The colour follows the sign of the minimum: 0 gives 14, 0.5 gives 10 and -0.5 gives 12. The
  // value is written straight into the drawing state, so no stress has to be computed.
  for (const Caso& c : {Caso{0, 14}, Caso{0.5f, 10}, Caso{-0.5f, 12}}) {
    d.ValoreMinimoScala = c.minimo;
    t.p2.Azzera();
    DisegnaNoccioloPieno(s, d);
    ASSERT_EQ(t.p2.Primitive(T::Poligono).size(), 1u);
    EXPECT_EQ(t.p2.Primitive(T::Poligono)[0].riempimento.colore, ColorePalette(c.colore));
    EXPECT_EQ(t.p2.Primitive(T::Poligono)[0].punti.size(), 4u);
    t.p2.Azzera();
    DisegnaNoccioloContorno(s, d);
    const std::vector<Primitiva> contorni = t.p2.Primitive(T::Poligono);
    // Two passes over the same outline, and their order matters: the wide coloured line goes first
    // and the one in the fore colour over it, unfilled so as not to cover what lies below.
    ASSERT_EQ(contorni.size(), 2u);
    EXPECT_EQ(contorni[0].penna.colore, ColorePalette(c.colore));
    EXPECT_EQ(contorni[0].penna.larghezza, d.Finestra2D.SpessoreLinee + 1);
    EXPECT_EQ(contorni[1].penna.colore, d.ColoreTestoIniziale);
    EXPECT_EQ(contorni[1].riempimento.tipo, Riempimento::Tipo::Nessuno);
  }
  // A kern of two points draws nothing.
  d.NumPuntiPressioni = 2;
  t.p2.Azzera();
  DisegnaNoccioloPieno(s, d);
  DisegnaNoccioloContorno(s, d);
  EXPECT_TRUE(t.p2.Primitive(T::Poligono).empty());
}

// The refresh comes first in SetUp, so the domain values and the centre of mass written after it
// are the ones in force when a test calls a routine. The last call empties the recording, leaving
// each test with just what it draws itself.
class Dominio : public StratiPianta {
 protected:
  void SetUp() override {
    StratiPianta::SetUp();
    Aggiorna(40, 1);
    d.NumPuntiDominio = 2;
    // Only half a turn is stored: the routines add the opposite directions, so 0° and 90° also
    // stand for 180° and 270°.
    d.AngoliDominio = Vettore<float>::Di({0, 90});
    d.DominioUltimo = Vettore<float>::Di({0.5f, 0.8f});
    d.DominioFessurato = Vettore<float>::Di({0.4f, 0.6f});
    d.DominioElastico = Vettore<float>::Di({0.2f, 0.3f});
    // Indices start at 1, so this points at the 0.5 found at 0°, the smaller of the two ultimate
    // values.
    d.IndiceDominioMinimo = 1;
    d.ScalaDominio = 2;
    d.RisultatiPiani(1).CentroMasseX = 3;
    d.RisultatiPiani(1).CentroMasseY = 1;
    t.p2.Azzera();
  }
  std::vector<Primitiva> Cerchi() const { return t.p2.Primitive(T::Ellisse); }
};

TEST_F(Dominio, PoligoniPerTipo) {
  s.Disegno.TipoDisegno2D = 29;
  DisegnaDominiResistenza(s, d);
  std::vector<Primitiva> poligoni = t.p2.Primitive(T::Poligono);
  ASSERT_EQ(poligoni.size(), 3u);
  const int colori[] = {12, 14, 10};
  // Primitives are recorded in drawing order, so comparing by index also fixes which polygon is
  // painted over which. Each has 4 points, the two stored directions plus their opposites.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(poligoni[i].riempimento.colore, ColorePalette(colori[i]));
    EXPECT_EQ(poligoni[i].punti.size(), 4u);
  }
  s.Disegno.TipoDisegno2D = 34;
  s.Disegno.OpzioniDisegno(25) = true;
  t.p2.Azzera();
  DisegnaDominiResistenza(s, d);
  poligoni = t.p2.Primitive(T::Poligono);
  ASSERT_EQ(poligoni.size(), 1u);
  EXPECT_EQ(poligoni[0].riempimento.tipo, Riempimento::Tipo::Nessuno);
  // A domain without points draws nothing.
  d.NumPuntiDominio = 0;
  t.p2.Azzera();
  DisegnaDominiResistenza(s, d);
  DisegnaSegniDominio(s, d);
  EXPECT_TRUE(t.p2.Primitive().empty());
}

TEST_F(Dominio, CerchiEDirezioni) {
  DisegnaSegniDominio(s, d);
  std::vector<Primitiva> cerchi = Cerchi();
  ASSERT_EQ(cerchi.size(), 2u);
  // The smallest value below 1: red inside the unit circle.
  EXPECT_EQ(cerchi[0].penna.colore, ColorePalette(4));
  EXPECT_EQ(cerchi[1].penna.colore, ColorePalette(9));
  // The second point of an ellipse is read as its radii. The ratio is 0.5 / 1 whatever the domain
  // scale, which multiplies both circles.
  EXPECT_NEAR(cerchi[0].punti[1].first / cerchi[1].punti[1].first, 0.5, 1e-3);
  EXPECT_EQ(cerchi[1].penna.stile, LineaPiena);
  EXPECT_TRUE(Contiene(t.p2.Testi(), " 0.500 per 0° [" + DescriviDirezione(s, 0) + "]"));

  // With option 25 the minimum circle turns to the fore colour, and the unit circle is told apart
  // by its dashes.
  s.Disegno.OpzioniDisegno(25) = true;
  // With n = 2 the valid indices are 1 to 4. Index 5 is past the end, and the routine wraps it to
  // 1 and stores it back, as the check below reads from d.
  d.IndiceDirezioneAnimata = 5;  // 2n + 1
  t.p2.Azzera();
  DisegnaSegniDominio(s, d);
  cerchi = Cerchi();
  ASSERT_EQ(cerchi.size(), 2u);
  EXPECT_EQ(cerchi[0].penna.colore, d.ColoreTestoIniziale);
  EXPECT_EQ(cerchi[1].penna.stile, LineaTratteggiata);
  EXPECT_EQ(d.IndiceDirezioneAnimata, 1);
  // Index 4 is n + 2, so it takes the value of direction 2, 0.8, and the angle 90 + 180 = 270.
  d.IndiceDirezioneAnimata = 4;  // the opposite of direction 2
  t.p2.Azzera();
  DisegnaSegniDominio(s, d);
  EXPECT_TRUE(Contiene(t.p2.Testi(), " 0.800 per 270° [" + DescriviDirezione(s, 270) + "]"));
}

TEST_F(StratiPianta, NordPerTipo) {
  Aggiorna(40, 1);
  // For these types the north arrow is left out altogether, label included.
  for (int16_t tipo : {4, 13, 24, 86}) {
    s.Disegno.TipoDisegno2D = tipo;
    t.p2.Azzera();
    DisegnaNord(s, d);
    EXPECT_TRUE(t.p2.Primitive().empty()) << tipo;
  }
  // North 0 through B (the pier's centre): along +X across the frame.
  s.Disegno.TipoDisegno2D = 40;
  t.p2.Azzera();
  DisegnaNord(s, d);
  ASSERT_FALSE(t.p2.Primitive(T::Linea).empty());
  const Primitiva asta = t.p2.Primitive(T::Linea)[0];
  // The first recorded line is the shaft; its start lies left of its end, so it points towards +X,
  // and its height is the Y = 1 of the pier's centre.
  EXPECT_LT(asta.punti[0].first, asta.punti[1].first);
  EXPECT_NEAR(Metri(0, asta.punti[0].second).Y, 1, 0.01);
  EXPECT_EQ(asta.penna.larghezza, 2);
  EXPECT_TRUE(Contiene(t.p2.Testi(), "N 0°"));
  // A north line that misses the frame: nothing.
  s.Disegno.TipoDisegno2D = 1;
  // Type 1 takes the line through the centre of mass instead of B. With north at 0 it is
  // horizontal, and at Y = 1000 it passes far outside the frame.
  d.RisultatiPiani(1).CentroMasseX = 1000;
  d.RisultatiPiani(1).CentroMasseY = 1000;
  t.p2.Azzera();
  DisegnaNord(s, d);
  EXPECT_TRUE(t.p2.Primitive().empty());
}

TEST_F(StratiPianta, EdificioLontanoDallOrigine) {
  // The centre and the outline vertices hold the position separately, so both must move together
  // or the element would be inconsistent. The generic parameter lets walls and foundations share
  // the lambda.
  const auto sposta = [](auto& e) {
    e.Xg += 100;
    for (Punto& v : e.Vertici) v.X += 100;
  };
  for (Parete& p : s.modello.Pareti) sposta(p);
  sposta(s.modello.Fondazioni(1));
  Aggiorna(40, 1, {11, 13});
  const std::vector<Primitiva> linee = t.p2.Primitive(T::Linea);
  ASSERT_FALSE(linee.empty());
  // The north arrow, the first line drawn, stays in the picture.
  for (const auto& [x, y] : linee[0].punti) {
    // One pixel of tolerance on either side of a picture 1000 pixels wide.
    EXPECT_GE(x, -1);
    EXPECT_LE(x, 1001);
  }
  EXPECT_TRUE(Contiene(t.p2.Testi(), "N 0°"));
  // The X axis runs from the origin to beyond the building.
  bool asse = false;
  for (const Primitiva& l : linee) {
    const Punto a = Metri(l.punti[0].first, l.punti[0].second), b = Metri(l.punti[1].first, l.punti[1].second);
    // The axis is recognised by both ends lying on Y = 0. The foundation now ends at 2 + 4 / 2 +
    // 100 = 104, so reaching past 106 means going beyond it.
    if (std::abs(a.Y) < 1e-3 && std::abs(b.Y) < 1e-3 && a.X < 0 && b.X > 106) asse = true;

  }
  EXPECT_TRUE(asse);
}

TEST_F(StratiPianta, GrigliaDaMezzoMetro) {
  Aggiorna(40, 1);
  const float scala = d.ScalaCorrente;
  // The frame is set by hand after the refresh: it runs from -3.2 m to -3.2 + 11.1 = 7.9 m, with
  // neither edge on a grid line.
  t.p2.ScaleLeft(-3.2f * scala);
  t.p2.ScaleWidth(11.1f * scala);
  s.Disegno.PassoGriglia = 50;
  s.Disegno.OpzioniDisegno(29) = true;
  t.p2.Azzera();
  DisegnaRiferimenti(s, d);
  std::vector<float> x;
  for (const Primitiva& l : t.p2.Primitive(T::Linea))
    if (l.punti[0].first == l.punti[1].first) x.push_back(Metri(l.punti[0].first, 0).X);
  // A step of 50 cm puts the first line at -3.0 and the last at 7.5, the outermost multiples
  // inside the frame: 10.5 / 0.5 + 1 = 22 lines.
  ASSERT_EQ(x.size(), 22u);
  EXPECT_NEAR(x.front(), -3.0, 1e-3);
  EXPECT_NEAR(x.back(), 7.5, 1e-3);
  // A step of 0, or finer than a pixel: no grid.
  for (int16_t passo : {0, 1}) {
    s.Disegno.PassoGriglia = passo;
    // Step 0 keeps the ordinary width, so the zero alone must suppress the grid. Step 1 is tried
    // on a frame 50000 m wide, where 1 cm is far below a pixel.
    t.p2.ScaleWidth(passo == 0 ? 11.1f * scala : 50000 * scala);
    t.p2.Azzera();
    DisegnaRiferimenti(s, d);
    EXPECT_TRUE(t.p2.Primitive(T::Linea).empty()) << passo;
  }
}

TEST_F(StratiPianta, CentriEAssiPrincipali) {
  // No bearing wall: no B.
  for (Parete& p : s.modello.Pareti) p.Portante = false;
  Aggiorna(40, 1, {21});
  EXPECT_FALSE(Contiene(t.p2.Testi(), " B "));
  for (Parete& p : s.modello.Pareti) p.Portante = true;
  Aggiorna(40, 1, {21});
  EXPECT_TRUE(Contiene(t.p2.Testi(), " B "));

  // The refresh precedes the values below, which are then drawn directly by DisegnaRiferimenti
  // without another refresh.
  Aggiorna(42, 0);
  ValoriGlobaliDisegno& g = d.ValoriGlobali;
  g.BaricentroFondazioni = {2, 1};
  g.AngoloAssiPrincipali = 12;
  g.CentroPressioneYMeno = {2.5f, 0.9f};
  d.SchemaFondazioni = 2;
  // A negative sense together with the Y direction selects CentroPressioneYMeno, the only pressure
  // centre given here.
  d.VersoDirezione = -1;
  s.Disegno.DirezioneSismicaX = false;
  s.Disegno.TipoDisegno2D = 11;
  for (int k : {20, 22}) s.Disegno.OpzioniDisegno(k) = true;
  t.p2.Azzera();
  DisegnaRiferimenti(s, d);
  const std::vector<std::string> testi = t.p2.Testi();
  EXPECT_TRUE(Contiene(testi, "x (12.0°)"));
  // The second principal axis is perpendicular to the first: 12 + 90 = 102.
  EXPECT_TRUE(Contiene(testi, "h (102.0°)"));
  const std::vector<Primitiva> croce = Di(T::Linea, ColorePalette(12));
  ASSERT_EQ(croce.size(), 2u);
  // The centre of the cross is taken from its first stroke, which is horizontal: the midpoint in X
  // and either end's height.
  const Punto c = Metri((croce[0].punti[0].first + croce[0].punti[1].first) / 2, croce[0].punti[0].second);
  EXPECT_NEAR(c.X, 2.5, 0.01);
  EXPECT_NEAR(c.Y, 0.9, 0.01);
  // Eta wide; Csi thin without a head (its shaft alone).
  int larghe = 0;
  // The cross is excluded by its colour, so only the wide strokes of the axes are counted.
  for (const Primitiva& l : t.p2.Primitive(T::Linea)) larghe += l.penna.larghezza == 2 && l.penna.colore != ColorePalette(12);
  EXPECT_EQ(larghe, 3);  // the shaft and the two sides of its head
}

// A joist direction has no sense, so whole half turns drop out while the sign stays: 180 becomes 0
// and -200 becomes -20. The function returns radians, hence the conversion.
TEST(Orditure, DirezioneDeiTravetti) {
  struct Caso {
    int16_t gradi;
    double atteso;
  };
  for (const Caso& c : {Caso{0, 0}, Caso{180, 0}, Caso{360, 0}, Caso{-90, -90}, Caso{-200, -20}, Caso{45, 45}})
    EXPECT_NEAR(DirezioneOrditura(c.gradi) * 180 / PiGreco, c.atteso, 1e-9) << c.gradi;
}

// The slabs of the example house on its first floor.
class Solai : public ProvaDisegno {
 protected:
  void SetUp() override {
    strumenti::CostruisciCasaNuova(s);
    InizializzaGrafica(s, d);
    // Attached after the initialisation, so that the refreshes of these tests end up in the
    // recording.
    d.Finestra2D.Superficie = &t.p2;
  }
  void Aggiorna(std::initializer_list<int> opzioni) {
    auto& o = s.Disegno.OpzioniDisegno;
    // A shorter list than in StratiPianta: options 19 to 23 and 25 keep the values of the example
    // project.
    for (int k : {5, 6, 7, 8, 9, 10, 11, 12, 13, 26, 29}) o(k) = false;
    for (int k : opzioni) o(k) = true;
    s.Disegno.TipoDisegno2D = 40;
    s.PianoGrafica2D = 1;
    t.p2.Azzera();
    d.RiadattaVista = true;
    AggiornaGrafica2D(s, d);
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
  }
  std::vector<Primitiva> Aree(int32_t colore) const {
    std::vector<Primitiva> r;
    for (const Primitiva& p : t.p2.Primitive(T::Poligono))
      if (p.riempimento.tipo == Riempimento::Tipo::Pieno && p.riempimento.colore == colore) r.push_back(p);
    return r;
  }
  int Tratteggi(int32_t colore) const {
    int n = 0;
    for (const Primitiva& p : t.p2.Primitive(T::Linea)) n += p.penna.stile == LineaTratteggiata && p.penna.colore == colore;
    return n;
  }
  // Slabs with scheme 'E' get no filled area, so they are left out of the expected count.
  // PrimoSolaio and UltimoSolaio are inclusive indices into the slabs of the whole model.
  int SolaiInterni() const {
    const Piano& p = s.modello.Piani(1);
    int n = 0;
    for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) n += s.modello.Solai(i).Schema != 'E';
    return n;
  }
};

TEST_F(Solai, AreeContorniESegni) {
  // Without an internal slab the comparisons of counts below would hold as 0 == 0 and prove
  // nothing.
  ASSERT_GT(SolaiInterni(), 0);
  // Option 9 has no effect until option 7 turns the slabs on.
  Aggiorna({9});
  EXPECT_TRUE(Aree(0xC0FFC0).empty());
  EXPECT_EQ(Tratteggi(ColorePalette(2)), 0);
  Aggiorna({7, 9});
  EXPECT_EQ(static_cast<int>(Aree(0xC0FFC0).size()), SolaiInterni());
  EXPECT_GT(Tratteggi(ColorePalette(2)), 0);
  EXPECT_EQ(Tratteggi(ColorePalette(9)), 0);  // the perimeter needs option 10
  Aggiorna({7, 9, 10});
  EXPECT_GT(Tratteggi(ColorePalette(9)), 0);
  Aggiorna({7, 8});
  const Piano& p = s.modello.Piani(1);
  for (int i = p.PrimoSolaio; i <= p.UltimoSolaio; ++i) {
    const Solaio& sl = s.modello.Solai(i);
    if (sl.Schema == 'E') continue;
    // Numbers restart at 1 on each floor, and 'E' slabs still use one up although their label is
    // not checked. The type follows in brackets only from 1 upwards.
    const std::string numero = std::to_string(i - p.PrimoSolaio + 1);
    EXPECT_TRUE(Contiene(t.p2.Testi(), sl.TipoSolaio >= 1 ? numero + " (" + std::to_string(sl.TipoSolaio) + ")" : numero));
  }
}

TEST_F(Solai, CorrenteESelezione) {
  const Piano& p = s.modello.Piani(1);
  int primo = p.PrimoSolaio;
  while (s.modello.Solai(primo).Schema == 'E') ++primo;
  s.modello.Solai(primo).Selezionato = true;
  // SolaioCorrente is the number within the floor, whereas the selection flag sits on the slab at
  // its index in the whole model.
  d.SolaioCorrente = static_cast<int16_t>(primo - p.PrimoSolaio + 1);
  Aggiorna({7, 9, 26});
  EXPECT_EQ(Aree(0x80FF80).size(), 1u);
  EXPECT_GT(Tratteggi(ColorePalette(12)), 0);
  // Only the selection with the slabs window open: the others keep their marks only.
  d.FinestraSolaiAperta = true;
  d.SoloSelezioneSolai = true;
  Aggiorna({7, 9});
  // The single area left may carry either of the two fills, so their sum is checked.
  EXPECT_EQ(Aree(0xC0FFC0).size() + Aree(ColorePalette(10)).size(), 1u);
  EXPECT_EQ(Tratteggi(ColorePalette(2)), 0);
  int segni = 0;
  // Solid lines in colour 2 are the marks that stay; the dashed ones in the same colour have just
  // been found absent.
  for (const Primitiva& l : t.p2.Primitive(T::Linea)) segni += l.penna.stile == LineaPiena && l.penna.colore == ColorePalette(2);
  EXPECT_GT(segni, 0);
}

}  // namespace
}  // namespace rasolt::test
