/*
 * Checks the floor diagrams, the force-displacement curves and the continuous colouring of
 * foundations by the primitives they leave on a recording surface. The diagram and curve tests
 * write results straight into d, refresh through Aggiorna and read back texts, boxes and lines by
 * colour. Curve adds a ready-made curve to that fixture, while ColorazioneContinua refreshes once
 * and then calls the foundation drawing directly. Counts are meaningful only when the surface is
 * cleared with Azzera before the drawing under test.
 */
#include "drawing/diagrammi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/aggiornamento.h"
#include "drawing/disegno_prova.h"
#include "drawing/registro.h"
#include "model/edificio_prova.h"
#include "platform/superficie_registrata.h"

namespace rasolt::test {
namespace {

using T = Primitiva::Tipo;

bool Contiene(const std::vector<std::string>& testi, const std::string& t) {
  return std::find(testi.begin(), testi.end(), t) != testi.end();
}

// The drawings refreshed with the records as the test fills them: no loader runs.
class Diagrammi : public ProvaDisegno {
 protected:
  // The loaders are set to null in this fixture's own registry, because a refresh that ran them
  // could replace the records a test has just written. d.Registro holds only the address, so
  // registro must outlive every refresh.
  void SetUp() override {
    registro = DisegnatoriRegistrati();
    registro.CaricaRisultati = nullptr;
    registro.CaricaCurveForzaSpostamento = nullptr;
    d.Registro = &registro;
  }
  // A building of n floors with one wall on each, of concrete on floor `calcestruzzo`.
  void Edificio(int n, int calcestruzzo = 0) {
    // Starts from an empty model, so a test may call this more than once. Floors count from 1, so
    // the default `calcestruzzo` of 0 matches none and every wall is masonry.
    s.modello = Modello();
    PreparaEdificio(s.modello, n);
    s.Disegno.DirezioneSismicaX = true;
    for (int k = 1; k <= n; ++k) {
      AggiungiParete(s.modello, k, {"X1", 2, 1, 4, 0.3f, 0, k == calcestruzzo ? "R" : "M"});
      s.modello.Piani(k).PianoRigido = true;
    }
    s.modello.Edificio.Nuovo = true;
    d.RisultatiPiani.Ridimensiona(n);
    s.RisultatiStaticaNonValidi = s.RisultatiSismicaNonValidi = false;
    // Must follow the building of the model, since it sizes the rows of checks from NumPiani().
    t.VerificheSolo({8, 15, 17, 18, 20, 22, 25});
  }
  void Aggiorna(int16_t tipo) {
    s.Disegno.TipoDisegno2D = tipo;
    s.PianoGrafica2D = 1;
    // The method of the type: D.M.'87 for 46, Por for the others, on rigid floors.
    s.OpzioniCalcolo(3) = tipo == 46;
    t.p2.Azzera();
    d.RiadattaVista = true;
    AggiornaGrafica2D(s, d);
    // A failed ASSERT leaves only this helper and the calling test carries on. The type is
    // compared too, so that a refresh which switched to another drawing does not pass for the one
    // requested.
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
    ASSERT_EQ(s.Disegno.TipoDisegno2D, tipo) << d.TitoloDisegno;
  }
  // A pixel height back in diagram units.
  float Unita(double py) const { return static_cast<float>(t.p2.UnitaY(py) / d.ScalaCorrente); }
  // Only solid fills count; a box of another fill kind is left out even in the same colour.
  std::vector<Primitiva> Riquadri(int32_t colore) const {
    std::vector<Primitiva> r;
    for (const Primitiva& p : t.p2.Primitive(T::Rettangolo))
      if (p.riempimento.tipo == Riempimento::Tipo::Pieno && p.riempimento.colore == colore) r.push_back(p);
    return r;
  }
  std::vector<Primitiva> Linee(int32_t colore) const {
    std::vector<Primitiva> r;
    for (const Primitiva& p : t.p2.Primitive(T::Linea))
      if (p.penna.colore == colore) r.push_back(p);
    return r;
  }
  Disegnatori registro;
};

TEST_F(Diagrammi, TrePianiCassoniEAsse) {
  Edificio(3);
  for (int i = 1; i <= 3; ++i) d.RisultatiPiani(i).CoeffSicurezza = 1.5f;
  Aggiorna(27);
  const std::vector<Primitiva> verdi = Riquadri(ColorePalette(10));
  ASSERT_EQ(verdi.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Floor 1 has y = 4, so its box runs from 5.2 to 6. The others follow 4 units apart, the last
    // ending at 14.
    const float y = 4.0f * static_cast<float>(i + 1);
    EXPECT_NEAR(Unita(verdi[i].punti[0].second), y + 1.2f, 0.02) << i;
    EXPECT_NEAR(Unita(verdi[i].punti[1].second), y + 2, 0.02) << i;
  }
  // Pixel heights grow downwards, so the top of the axis is the smallest height among the vertical
  // lines, those whose ends share one x. At 14.5 it stands half a unit above the last box.
  double cima = 1e9;
  for (const Primitiva& l : t.p2.Primitive(T::Linea))
    if (l.punti[0].first == l.punti[1].first) cima = std::min({cima, l.punti[0].second, l.punti[1].second});
  EXPECT_NEAR(Unita(cima), 14.5, 0.02);
  // Index 0 comes before the floors, so three floors take four entries and index 2 is floor 2.
  ASSERT_EQ(d.DiagrammaPiani.size(), 4u);
  EXPECT_EQ(d.DiagrammaPiani[2].coefficiente, " 1.500 ");
}

TEST_F(Diagrammi, ColoriDeiCassoni) {
  Edificio(3, 3);                                 // floor 3 without masonry: light blue
  s.VerificheAttive(2)(17) = false;               // a check off: grey whatever its coefficient
  d.RisultatiPiani(1).CoeffSicurezza = 0.8f;      // not verified: red
  // 0.5 is lower than the 0.8 that turns floor 1 red, so the grey of floor 2 shows that an
  // inactive check takes precedence over the coefficient.
  d.RisultatiPiani(2).CoeffSicurezza = 0.5f;
  Aggiorna(27);
  EXPECT_EQ(d.DiagrammaPiani[1].colore, ColorePalette(12));
  EXPECT_EQ(d.DiagrammaPiani[2].colore, ColorePalette(7));
  EXPECT_EQ(d.DiagrammaPiani[3].colore, ColorePalette(9));
  // The coefficient of floor 1 is still 0.8, yet its colour goes from 12 to 10: this flag
  // overrides the comparison with the coefficient.
  s.VerificheEseguite(17) = true;
  Aggiorna(27);
  EXPECT_EQ(d.DiagrammaPiani[1].colore, ColorePalette(10));
}

TEST_F(Diagrammi, ConfrontoEMinimo) {
  Edificio(2);
  s.ParametriCalcolo(12) = 30;
  d.RisultatiPiani(1).CoeffSicurezza = 0.85f;
  d.RisultatiPiani(2).CoeffSicurezza = 0.7f;
  d.StatoAttualeDisponibile = true;
  d.NumPianiStatoAttuale = 1;
  d.CoeffPianiStatoAttuale = Vettore<float>::Di({0.7f});
  d.ValoriGlobali.CoeffMinimoPiani = 0.7f;
  // The size is the floor and the sign the direction: -2 is floor 2 in the second direction, 30° +
  // 90° = 120°. The positive 1 set further down is floor 1 at 30° itself.
  d.ValoriGlobali.PianoCoeffMinimo = -2;
  Aggiorna(46);
  std::vector<std::string> testi = t.p2.Testi();
  EXPECT_TRUE(Contiene(testi, " 0.850 > 0.700 "));
  EXPECT_TRUE(Contiene(testi, " 0.700 "));  // floor 2: no existing-state value
  EXPECT_TRUE(Contiene(testi, "PIANO 2 , DIREZ. a°+90°=120°"));
  EXPECT_TRUE(Contiene(testi, "C.SIC.MIN. 0.700 ,"));
  d.ValoriGlobali.PianoCoeffMinimo = 1;
  Aggiorna(46);
  testi = t.p2.Testi();
  EXPECT_TRUE(Contiene(testi, "PIANO 1 , DIREZ. a°=30"));
  EXPECT_TRUE(Contiene(testi, " SISMA a°=30°"));
}

TEST_F(Diagrammi, VentoEArmataSenzaCoefficienti) {
  Edificio(2);
  d.RisultatiPiani(1).ForzaPiano = 1200;
  d.RisultatiPiani(1).TaglioPiano = 3400;
  for (int16_t tipo : {48, 49}) {
    SCOPED_TRACE(tipo);
    Aggiorna(tipo);
    const std::vector<std::string> testi = t.p2.Testi();
    EXPECT_TRUE(Linee(ColorePalette(9)).empty());
    EXPECT_EQ(Linee(ColorePalette(13)).size(), 6u);
    EXPECT_TRUE(Contiene(testi, "1200"));
    EXPECT_TRUE(Contiene(testi, "( 3400 )"));
    // Searches inside each text rather than for whole strings, so a missing coefficient printed as
    // zero is caught whatever surrounds it.
    for (const std::string& testo : testi) {
      EXPECT_EQ(testo.find("C.SIC.MIN."), std::string::npos);
      EXPECT_EQ(testo.find("0.000"), std::string::npos);
    }
    EXPECT_EQ(d.DiagrammaPiani[1].coefficiente, "");
  }
  // The surface still holds the last pass of the loop, type 49, which names the earthquake. Type
  // 48 has to be drawn again before its wind label can be read.
  EXPECT_TRUE(Contiene(t.p2.Testi(), " SISMA a°=0°"));
  Aggiorna(48);
  EXPECT_TRUE(Contiene(t.p2.Testi(), " VENTO X "));
}

// A Por curve of three points whose largest force is point 1.
class Curve : public Diagrammi {
 protected:
  // Points are stored from index 1; element 0 is not written and stands for the origin, so three
  // points give three segments.
  void Curva(Vettore0<float>& sp, Vettore0<float>& fz, std::initializer_list<std::pair<float, float>> punti) {
    sp.Ridimensiona(static_cast<int>(punti.size()));
    fz.Ridimensiona(static_cast<int>(punti.size()));
    int i = 1;
    for (const auto& [x, f] : punti) {
      sp(i) = x;
      fz(i++) = f;
    }
  }
  void SetUp() override {
    Diagrammi::SetUp();
    Edificio(1);
    d.RapportoAssiCurva = 100;
    Curva(d.SpostamentiCurvaPor, d.ForzeCurvaPor, {{50, 900}, {100, 800}, {150, 700}});
    d.NumPuntiCurvaPor = 3;
    // Set by hand to match the points, since nothing here derives it. A test that changes a force
    // must change this as well, because the curve is split into colours at its maximum.
    d.ForzaMassimaPor = 900;
    d.ValoreRiferimentoCurva = 600;
    d.MassimiCurve = {150, 900};
  }
  std::vector<Primitiva> Tratteggiate() const {
    std::vector<Primitiva> r;
    for (const Primitiva& p : t.p2.Primitive(T::Linea))
      if (p.penna.stile == LineaTratteggiata) r.push_back(p);
    return r;
  }
};

// The segment from the origin to point 1 has colour 10. With the maximum already at point 1 there
// is no rising stretch in colour 12, and the segments 1 to 2 and 2 to 3 both take colour 13.
TEST_F(Curve, MassimoAlPrimoPunto) {
  Aggiorna(28);
  ASSERT_EQ(Linee(ColorePalette(10)).size(), 1u);
  EXPECT_EQ(Linee(ColorePalette(12)).size(), 0u);
  EXPECT_EQ(Linee(ColorePalette(13)).size(), 2u);
  EXPECT_EQ(Tratteggiate().size(), 3u);  // point 1's leaders and the seismic force
  const std::vector<std::string> testi = t.p2.Testi();
  EXPECT_TRUE(Contiene(testi, "5.00"));  // 50 / 100 × 10 mm
  EXPECT_TRUE(Contiene(testi, "900  "));
  EXPECT_TRUE(Contiene(testi, " Forza Sismica "));
  EXPECT_TRUE(Contiene(testi, " Forza (kg) - Piano 1 , Direz. 0° , Por "));
}

TEST_F(Curve, MassimoPiuAvantiEPorFlex) {
  d.ForzeCurvaPor(2) = 950;
  d.ForzaMassimaPor = 950;
  Curva(d.SpostamentiCurvaPorFlex, d.ForzeCurvaPorFlex, {{40, 500}, {120, 650}});
  d.NumPuntiCurvaPorFlex = 2;
  // 500 is the force of point 1 although point 2 reaches 650. The seven dashed lines expected
  // below count leaders for point 1 alone on this curve: 4 + 2 + 1.
  d.ForzaMassimaPorFlex = 500;
  Aggiorna(37);
  EXPECT_EQ(Linee(ColorePalette(12)).size(), 1u);  // up to the maximum at point 2
  EXPECT_EQ(Linee(ColorePalette(13)).size(), 1u);
  EXPECT_EQ(Linee(ColorePalette(11)).size(), 1u);
  EXPECT_EQ(Linee(ColorePalette(9)).size(), 1u);
  EXPECT_EQ(Tratteggiate().size(), 7u);  // points 1 and 2 of Por, point 1 of PorFlex, the force
  // Rebuilds the model with its only floor in concrete but leaves the curves in d, so type 33
  // draws from the same points.
  Edificio(1, 1);
  Aggiorna(33);
  EXPECT_EQ(Linee(ColorePalette(11)).size(), 2u);
  EXPECT_TRUE(Linee(ColorePalette(12)).empty());
}

TEST_F(Curve, CurvaDelSoloOrigineNonDisegnaNulla) {
  // The count and both vectors are emptied together, leaving only element 0. No segment can be
  // drawn from it, but the reference force still is.
  d.NumPuntiCurvaPor = 0;
  d.SpostamentiCurvaPor.Ridimensiona(0);
  d.ForzeCurvaPor.Ridimensiona(0);
  Aggiorna(28);
  EXPECT_TRUE(Linee(ColorePalette(10)).empty());
  EXPECT_TRUE(Contiene(t.p2.Testi(), " Forza Sismica "));
}

// A partial step takes a whole cell: 0.5 / 0.2 = 2.5 gives 3. A step of zero gives no cells
// instead of a division by zero.
TEST(CelleColorazione, LatiEPassi) {
  EXPECT_EQ(CelleColorazione(1.0f, 0.2f), 5);
  EXPECT_EQ(CelleColorazione(0.5f, 0.2f), 3);
  EXPECT_EQ(CelleColorazione(0.4f, 0.2f), 2);
  EXPECT_EQ(CelleColorazione(1.0f, 0), 0);
}

class ColorazioneContinua : public ProvaDisegno {
 protected:
  void SetUp() override {
    AggiungiFondazione(s.modello, {"X1", 2, 1, 1.0f, 0.5f});
    s.RisultatiStaticaNonValidi = false;
    s.PianoGrafica2D = 0;
    // The refresh with type 42 fits the view. Type 3 and its stresses are set only afterwards, so
    // that the refresh cannot overwrite them, and the surface is cleared of what it drew.
    s.Disegno.TipoDisegno2D = 42;
    d.RiadattaVista = true;
    AggiornaGrafica2D(s, d);
    ASSERT_EQ(s.UltimoCodiceMostrato, 0);
    s.Disegno.TipoDisegno2D = 3;
    DisegnoFondazione& r = d.DisegnoFondazioni(1);
    // Three corners of the 1.0 × 0.5 m rectangle centred at (2, 1) fix a plane of stress: 1 at
    // bottom left, 2 at bottom right, 3 at top right. The same plane gives 2 at top left, so the
    // scale from 1 to 3 covers the whole rectangle.
    r.PuntiTensione = {{1.5f, 0.75f}, {2.5f, 0.75f}, {2.5f, 1.25f}};
    r.Tensioni = {1, 2, 3};
    d.ValoreMinimoScala = 1;
    d.ValoreMassimoScala = 3;
    t.p2.Azzera();
  }
};

TEST_F(ColorazioneContinua, RettangoloInCelleDiVentiCentimetri) {
  DisegnaFondazioni2D(s, d, 1);
  const std::vector<Primitiva> celle = t.p2.Primitive(T::Poligono);
  // 1.0 / 0.2 gives 5 cells and 0.5 / 0.2 gives 3, hence 15. The last row has only 0.1 m left of
  // its 0.2, which is the height ratio of 0.5 checked below; the tolerance absorbs pixel rounding.
  ASSERT_EQ(celle.size(), 15u);
  const auto altezza = [](const Primitiva& p) {
    double a = 1e9, b = -1e9;
    for (const auto& [x, y] : p.punti) a = std::min(a, y), b = std::max(b, y);
    return b - a;
  };
  EXPECT_NEAR(altezza(celle.back()) / altezza(celle.front()), 0.5, 0.08);
  // The lowest stress (bottom left) magenta side of the scale, the highest red.
  EXPECT_NE(celle.front().riempimento.colore, celle.back().riempimento.colore);
  EXPECT_EQ(celle.front().riempimento.tipo, Riempimento::Tipo::Pieno);
}

TEST_F(ColorazioneContinua, PassoNulloEFondazioneEnorme) {
  s.Disegno.RettificaRettangoli = 0;
  DisegnaFondazioni2D(s, d, 1);
  EXPECT_TRUE(t.p2.Primitive(T::Poligono).empty());
  // A foundation 10^5 m long at 1 cm: no cell finer than a pixel, none outside the picture.
  s.Disegno.RettificaRettangoli = 1;
  // Uncapped, this would be 10^7 cells along the length and 50 across. The upper bound is one cell
  // per pixel of the 1000 × 600 picture, and the lower one rules out drawing nothing.
  s.modello.Fondazioni(1).Lx = 1e5f;
  DisegnaFondazioni2D(s, d, 1);
  EXPECT_LT(t.p2.Primitive(T::Poligono).size(), 1000u * 600u);
  EXPECT_GT(t.p2.Primitive(T::Poligono).size(), 0u);
}

// Every cell a colouring draws, corners and colours in order, folded into one number.
std::uint64_t ImprontaCelle(const std::vector<Primitiva>& celle) {
  std::uint64_t h = 1469598103934665603ull;
  // Xor and then multiply, wrapping at 64 bits, makes the result depend on order: the same cells
  // drawn in another sequence give a different number.
  const auto aggiungi = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
  for (const Primitiva& c : celle) {
    // Corners are rounded to whole pixels, so tiny floating-point differences rarely alter the
    // digest.
    for (const auto& [x, y] : c.punti) aggiungi(std::llround(x)), aggiungi(std::llround(y));
    aggiungi(c.penna.colore);
    aggiungi(c.riempimento.colore);
  }
  return h;
}

// A turned raft and an L-shaped foundation: the cells and their colours stay those of the plain
// per-cell loop the colouring was first written with (its digests).
TEST_F(ColorazioneContinua, CelleDiFondazioneRuotataEPoligonale) {
  struct Caso {
    const char* nome;
    bool poligono;
    std::size_t celle;
    std::uint64_t impronta;
  };
  // Both cases change the same foundation and nothing resets Angolo, so the second starts with the
  // 30 left by the first. Keep the order, or the digests may no longer apply.
  for (const Caso& c : {Caso{"ruotata", false, 578, 2536618883386984671ull},
                      Caso{"poligono", true, 247, 16181309347070987623ull}}) {
    SCOPED_TRACE(c.nome);
    Fondazione& f = s.modello.Fondazioni(1);
    if (c.poligono) {
      // The rectangle without its top right quarter, 0.5 × 0.25 m, listed as one closed outline
      // without repeating the first vertex.
      const std::vector<Punto> l = {{1.5f, 0.75f}, {2.5f, 0.75f}, {2.5f, 1}, {2, 1}, {2, 1.25f}, {1.5f, 1.25f}};
      f.Rettangolare = false;
      f.NumVertici = static_cast<int16_t>(l.size());
      f.Vertici = Vettore<Punto>(static_cast<int>(l.size()));
      for (std::size_t i = 0; i < l.size(); ++i) f.Vertici(static_cast<int>(i) + 1) = l[i];
      s.Disegno.RettificaPoligoni = 4;
    } else {
      f.Rettangolare = true;
      f.Angolo = 30;
      // At 3 cm, 1.0 / 0.03 = 33.3 gives 34 cells and 0.5 / 0.03 = 16.7 gives 17: 34 × 17 = 578,
      // the count expected.
      s.Disegno.RettificaRettangoli = 3;
    }
    t.p2.Azzera();
    DisegnaFondazioni2D(s, d, 1);
    const std::vector<Primitiva> celle = t.p2.Primitive(T::Poligono);
    EXPECT_EQ(celle.size(), c.celle);
    EXPECT_EQ(ImprontaCelle(celle), c.impronta);
  }
}

}  // namespace
}  // namespace rasolt::test
