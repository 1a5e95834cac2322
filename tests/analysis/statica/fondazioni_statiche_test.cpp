/*
 * Checks how wall loads are shared out among the foundations and which pressures, section
 * properties and kern follow from them. Tests add walls and foundations in metres, start the run,
 * then call the load stage and, where pressures are wanted, the verification stage after it. The
 * weight on level 0 is the total to share when there are several foundations, while a lone one
 * takes the load given by the wall's own stress. Results are read from the foundation records, the
 * common section data and the text of group 17.
 */
#include "analysis/statica/fondazioni_statiche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calcolo_prova.h"
#include "model/sezione.h"
#include "platform/errori.h"

namespace rasolt {
namespace {

using test::DatiElemento;
using test::EdificioCalcolo;
using test::NumeroErroreDi;

// A one-floor building in metres, as the run has it before the unit conversion.
class Fondazioni : public ::testing::Test {
 protected:
  Fondazioni() : e(1) {}
  int Fondazione(const DatiElemento& d, const std::string& tipologia = "F") {
    const int f = test::AggiungiFondazione(e.m(), d, tipologia);
    // Section data follow the vertices at this moment: a test that changes them later has to
    // compute the properties again.
    CalcolaProprietaSezione(e.m().Fondazioni(f));
    return f;
  }
  // A founded pier carrying `g` kg of permanent load (1 kg/cm² over its section).
  int Parete(const DatiElemento& d) {
    const int w = e.Elemento(1, d);
    e.m().Pareti(w).ConFondazione = true;
    return w;
  }
  // To be called after the walls and foundations have been added, since it loops over those
  // present. It fills by hand what earlier stages would leave: footing sizes, a permanent stress
  // of 1 on each wall and the weight on level 0.
  Calcolo& Avvia(float peso) {
    Calcolo& c = e.Avvia();
    for (int f = 1; f <= e.m().NumFondazioni(); ++f) {
      c.FondazioniCalcolo(f).Lunghezza = e.m().Fondazioni(f).Lx;
      c.FondazioniCalcolo(f).Larghezza = e.m().Fondazioni(f).Ly;
    }
    for (int w = 1; w <= e.m().NumPareti(); ++w) c.ParetiCalcolo(w).TensionePermanente = 1;
    c.PianiCalcolo(0).PesoCumulato = peso;
    return c;
  }
  // The order matters: the pressures are worked out from the loads shared out by the first call.
  void Esegui() {
    CalcolaCarichiFondazioni(*e.calcolo);
    VerificaFondazioni(*e.calcolo);
  }
  const CalcoloFondazione& F(int f) { return e.calcolo->FondazioniCalcolo(f); }
  const DatiSezioneFondazioni& Z() { return e.calcolo->SezioneFondazioni; }
  EdificioCalcolo e;
};

TEST_F(Fondazioni, PareteSuDueFondazioniDelSuoAllineamento) {
  Parete({"1X", 2, 0, 4, 0.3f});
  const int a = Fondazione({"1X", 1, 0, 2, 0.8f});    // under [0, 2]
  const int b = Fondazione({"1X", 3.5f, 0, 1, 0.8f});  // under [3, 4]
  Fondazione({"2X", 2, 5, 4, 0.8f});                  // another alignment: nothing
  Avvia(12000);
  CalcolaCarichiFondazioni(*e.calcolo);
  // [0, 2] and [3, 4] to the foundation under them, the gap [2, 3] by area over the distance from
  // its midpoint 2.5: 1.6/1.5 against 0.8/1.
  const double pa = (1.6 / 1.5) / (1.6 / 1.5 + 0.8);
  EXPECT_NEAR(F(a).CaricoGPareti, 12000 * (0.5 + 0.25 * pa), 0.01);
  EXPECT_NEAR(F(b).CaricoGPareti, 12000 * (0.25 + 0.25 * (1 - pa)), 0.01);
  EXPECT_EQ(F(3).CaricoGPareti, 0);
  EXPECT_NEAR(F(a).XCaricoGPareti, (6000 * 1 + 3000 * pa * 2.5) / (6000 + 3000 * pa), 1e-4);
  EXPECT_EQ(F(a).XCaricoQPareti, 0) << "no live load";
}

TEST_F(Fondazioni, PareteSenzaFondazioniSulSuoAllineamento) {
  Parete({"1X", 2, 0, 4, 0.3f});
  const int a = Fondazione({"2X", 2, 3, 4, 0.5f});
  const int b = Fondazione({"3X", 2, -6, 4, 1});
  Fondazione({"4X", 2, 1, 1, 1}, "P");  // a pile takes nothing
  Avvia(12000);
  CalcolaCarichiFondazioni(*e.calcolo);
  // Area over distance again, here from the wall's axis: 2 m² at 3 m and 4 m² at 6 m weigh the
  // same, so each takes 6000 kg. The pile is nearer, at 1 m, and still gets no share.
  const double wa = 2 / 3.0, wb = 4 / 6.0;
  EXPECT_NEAR(F(a).CaricoGPareti, 12000 * wa / (wa + wb), 0.01);
  EXPECT_NEAR(F(b).CaricoGPareti, 12000 * wb / (wa + wb), 0.01);
  EXPECT_EQ(F(3).CaricoGPareti, 0);
  // The load is applied where the wall stands, at (2, 0), not at the centre of the footing at y =
  // 3.
  EXPECT_EQ(F(a).XCaricoGPareti, 2);
  EXPECT_EQ(F(a).YCaricoGPareti, 0);
  // A foundation centred under the wall takes it all.
  e.m().Fondazioni(b).Yg = 0;
  // The distance is now 0, which area over distance could not handle, so this case needs a rule of
  // its own.
  CalcolaCarichiFondazioni(*e.calcolo);
  EXPECT_EQ(F(b).CaricoGPareti, 12000);
  EXPECT_EQ(F(a).CaricoGPareti, 0);
}

TEST_F(Fondazioni, FondazioneSingolaACarichiLocali) {
  e.s().OpzioniCalcolo(0) = true;
  e.s().ParametriCalcolo(22) = 3;
  Parete({"1X", 2, 0, 3, 0.3f});
  Fondazione({"1X", 2, 0, 3, 1.2f});
  Avvia(12000);
  Esegui();
  EXPECT_EQ(Z().Schema, 1);
  const float p = F(1).PressioneMedia;
  // The wall's 3 × 0.3 m² at 1 kg/cm² make 9000 kg, spread over 3 × 1.2 = 3.6 m²: 0.25 kg/cm². The
  // 12000 kg of the level do not enter.
  EXPECT_NEAR(p, 9000 / 3.6 / 1e4, 1e-6);
  EXPECT_EQ(Z().PressioneMediaMassima, p);
  EXPECT_EQ(Z().PressioneMediaMinima, p);
  EXPECT_EQ(Z().PressioneMediaMassimaDirette, p);
  EXPECT_EQ(Z().PressioneMediaMinimaDirette, p);
  EXPECT_EQ(Z().PressioneVerificaDirette, p);
  EXPECT_TRUE(e.s().VerificheEseguite(3));
  const auto g = e.Gruppo("17", -1);
  ASSERT_GE(g.size(), 3u);
  EXPECT_EQ(g[0], "GRUPPO 17");
  EXPECT_EQ(test::NumeriRiga(g[1])[0], 1);
  const auto nocciolo = std::find(g.begin(), g.end(), "VERTICI NOCCIOLO");
  ASSERT_NE(nocciolo, g.end());
  // With a single foundation the kern is written as one point, its centre.
  EXPECT_EQ(*(nocciolo + 1), "1");
  EXPECT_EQ(*(nocciolo + 2), "2,0");
  // A third of the bearing capacity below the pressure fails check 3.
  e.s().ParametriCalcolo(22) = 0.3f;
  Esegui();
  EXPECT_FALSE(e.s().VerificheEseguite(3));
}

TEST_F(Fondazioni, PaloIsolatoAnalizzatoComeDiretta) {
  Parete({"1X", 2, 0, 3, 0.3f});
  const int f = Fondazione({"1X", 2, 0, 3, 1.2f}, "P");
  Avvia(12000);
  Esegui();
  // The change of type lives in the run's section data, so code that needs the type used in the
  // analysis must read it there and not from the model.
  EXPECT_EQ(Z().Codici(f), FondazioneDiretta);
  EXPECT_EQ(e.m().Fondazioni(f).Tipologia, "P") << "the user's record stays as entered";
  EXPECT_EQ(e.m().Fondazioni(f).CodiceTipologia, FondazionePalo);
  EXPECT_NEAR(Z().AreaFondazioniDirette, 3.6, 1e-5);
  EXPECT_NEAR(F(f).CaricoGPareti, 9000, 0.01);
  EXPECT_GT(Z().PressioneVerificaDirette, 0);
}

TEST_F(Fondazioni, PianoRigidoConCaricoCentrato) {
  Parete({"1X", 0, 0, 1, 0.3f});
  Parete({"2X", 4, 0, 1, 0.3f});
  Fondazione({"1X", 0, 0, 1, 1});
  Fondazione({"2X", 4, 0, 1, 1});
  Avvia(6000);
  Esegui();
  EXPECT_EQ(Z().Schema, 2);
  EXPECT_NEAR(Z().AreaFondazioni, 2, 1e-9);
  EXPECT_NEAR(Z().BaricentroFondazioni.X, 2, 1e-6);
  // Two 1 m squares, each 2 m from the common centre: 2 × (1/12 + 2²) = 8.167 m⁴. Across the other
  // axis the transport term is 0. The footings are spread along x, hence the principal angle of a
  // right angle.
  EXPECT_NEAR(Z().InerziaMassimaFondazioni, 2 * (1 / 12.0 + 4), 1e-6);
  EXPECT_NEAR(Z().InerziaMinimaFondazioni, 2 / 12.0, 1e-6);
  EXPECT_NEAR(Z().AngoloPrincipaleFondazioni, 3.141592653589 / 2, 1e-9);
  for (int f = 1; f <= 2; ++f) {
    ASSERT_EQ(F(f).PressioniVertici.Conteggio(), 4);
    // Equal walls put the resultant on the centroid, so there is no bending and each corner has
    // 6000 kg / 20000 cm² = 0.3.
    for (const float p : F(f).PressioniVertici) EXPECT_NEAR(p, 6000 / 2e4, 1e-6);
  }
  EXPECT_NEAR(Z().PuntoRisultanteFondazioni.X, 2, 1e-5);
  EXPECT_NEAR(e.calcolo->PianiCalcolo(0).TensioneMediaControvento, 6000 / 2e4, 1e-6);
  // The kern of the two squares: the antipoles of the hull's edges.
  const auto g = e.Gruppo("17", -1);
  const auto nocciolo = std::find(g.begin(), g.end(), "VERTICI NOCCIOLO");
  ASSERT_NE(nocciolo, g.end());
  // The hull keeps the corners on its edges: some kern vertices repeat.
  const int n = std::stoi(*(nocciolo + 1));
  ASSERT_GE(n, 4);
  ASSERT_EQ(nocciolo + 2 + n, g.end());
  double xmax = 0, ymax = 0;
  for (int i = 2; i < 2 + n; ++i) {
    const auto v = test::NumeriRiga(*(nocciolo + i));
    xmax = std::max(xmax, std::fabs(v[0] - 2));
    ymax = std::max(ymax, std::fabs(v[1]));
  }
  // 8.167 / 2 = 4.083 is the squared radius of inertia, and divided by 2.5 it gives 1.633. In y
  // the same rule gives 0.0833 / 0.5 = 0.167.
  EXPECT_NEAR(xmax, (2 * (1 / 12.0 + 4) / 2) / 2.5, 1e-4);  // ρ²/x0 with x0 = 2.5
  EXPECT_NEAR(ymax, (2 / 12.0 / 2) / 0.5, 1e-4);
}

TEST_F(Fondazioni, PressioneUniformePerSigla) {
  e.s().OpzioniCalcolo(30) = true;
  Parete({"1X", 0, 0, 1, 0.3f});
  const int a = Fondazione({"1X", 0, 0, 1, 1});
  const int b = Fondazione({"2X", 4, 0, 2, 1});
  e.m().Fondazioni(a).Sigla = e.m().Fondazioni(b).Sigla = "A";
  Avvia(3000);
  Esegui();
  EXPECT_EQ(F(a).PressioneMedia, F(b).PressioneMedia);
  // Footings with the same mark share one pressure, total load over total area: 3000 kg over 1 + 2
  // m² give 0.1. The pressures from the walls, compared next, stay separate.
  EXPECT_NEAR(F(a).PressioneMedia, 3000 / 3.0 / 1e4, 1e-6);
  EXPECT_NE(F(a).PressioneMediaPareti, F(b).PressioneMediaPareti);
}

TEST_F(Fondazioni, InterpolazioneDellaPressione) {
  const int f = Fondazione({"1X", 0, 0, 1, 1});
  Fondazione({"2X", 4, 0, 1, 1});
  Calcolo& c = Avvia(6000);
  Esegui();
  CalcoloFondazione& cf = c.FondazioniCalcolo(f);
  cf.PressioniVertici = Vettore<float>::Di({1, 2, 3, 4});
  // The four points are equally far from the centre of the square, so the result is their plain
  // mean, 10 / 4.
  EXPECT_FLOAT_EQ(InterpolaPressioneFondazione(c, static_cast<int16_t>(f), kPressioneStatica, 3), 2.5f);
  // Seismic increments on the point pressures, or on the foundation's mean pressure.
  cf.IncrementoSismicoX = Vettore<float>::Di({1, 1, 1, 1});
  // A mean of 10 cannot be mistaken for the 2.5 of the points: with 3 as last argument the result
  // is 2.5 + 1, with 1 it is 10 + 1.
  cf.PressioneMedia = 10;
  EXPECT_FLOAT_EQ(InterpolaPressioneFondazione(c, static_cast<int16_t>(f), 1, 3), 3.5f);
  EXPECT_FLOAT_EQ(InterpolaPressioneFondazione(c, static_cast<int16_t>(f), 1, 1), 11);
  // A point at the centroid gives its own value; with 0 there the points before it decide, and
  // with none before it the result is 0.
  cf.VerticiVerifica(3) = c.SezioneFondazioni.Baricentri(f);
  EXPECT_FLOAT_EQ(InterpolaPressioneFondazione(c, static_cast<int16_t>(f), kPressioneStatica, 3), 3);
  cf.PressioniVertici(3) = 0;
  // Point 4 is not reached: the mean is that of points 1 and 2, (1 + 2) / 2.
  EXPECT_FLOAT_EQ(InterpolaPressioneFondazione(c, static_cast<int16_t>(f), kPressioneStatica, 3), 1.5f);
  cf.VerticiVerifica(1) = c.SezioneFondazioni.Baricentri(f);
  cf.PressioniVertici(1) = 0;
  EXPECT_EQ(InterpolaPressioneFondazione(c, static_cast<int16_t>(f), kPressioneStatica, 3), 0);
}

TEST_F(Fondazioni, FondazioneTriangolareTraAltre) {
  Parete({"1X", 0, 0, 1, 0.3f});
  Fondazione({"1X", 0, 0, 1, 1});
  const int t = Fondazione({"2X", 4, 0, 1, 1});
  // Three vertices only: its pressure points are still the four corners of its rectangle.
  rasolt::Fondazione& fo = e.m().Fondazioni(t);
  fo.NumVertici = 3;
  fo.Vertici = Vettore<Punto>::Di({{3.5f, -0.5f}, {3.5f, 0.5f}, {4.5f, 0}});
  CalcolaProprietaSezione(fo);
  Avvia(6000);
  Esegui();
  EXPECT_EQ(F(t).PressioniVertici.Conteggio(), 4);
  const auto g = e.Gruppo("17", -1);
  EXPECT_GT(g.size(), 10u);
}

TEST_F(Fondazioni, CoordinateRestituiteEsattamente) {
  Parete({"1X", 0.1f, 0.3f, 1, 0.3f});
  Fondazione({"1X", 0.1f, 0.3f, 1.3f, 0.7f, 17});
  Fondazione({"2X", 4.37f, 1.11f, 1.1f, 0.9f, -33});
  // Decimals such as 0.1f and 4.37f are not exact in binary, so scaling them to another unit and
  // back may change the last bit. The comparison is therefore exact, with no tolerance.
  const Vettore<rasolt::Fondazione> prima = e.m().Fondazioni;
  Avvia(5000);
  Esegui();
  EXPECT_TRUE(e.m().Fondazioni == prima);
  // Failing: no load on the foundation level, or a foundation without area.
  e.calcolo->PianiCalcolo(0).PesoCumulato = 0;
  EXPECT_EQ(NumeroErroreDi([&] { Esegui(); }), ErrDivisioneZero);
  // The model has to be put back also when the stage ends in an error, or the next run would start
  // from altered coordinates.
  EXPECT_TRUE(e.m().Fondazioni == prima);
  e.calcolo->PianiCalcolo(0).PesoCumulato = 5000;
  e.m().Fondazioni(2).Area = 0;
  EXPECT_NE(NumeroErroreDi([&] { Esegui(); }), 0);
  // The test undoes its own change first, so that a difference could come from the stage alone.
  e.m().Fondazioni(2).Area = prima(2).Area;
  EXPECT_TRUE(e.m().Fondazioni == prima);
}

}  // namespace
}  // namespace rasolt
