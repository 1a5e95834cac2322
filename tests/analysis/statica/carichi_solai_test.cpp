/*
 * Loads one rectangular room with a single slab and checks how its weight, thrust and wind reach
 * the walls around it. Stanza rebuilds the building with walls on the chosen sides, a test then
 * adjusts the slab, and Esegui computes influence areas and slab loads on a new Calcolo. Expected
 * values come from round figures: 100 per square metre on 4 by 4 metres is 1600. Wall results are
 * looked up by alignment name, and a side without a wall counts as zero, so the sums work for any
 * set of supports.
 */
#include "analysis/statica/carichi_solai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "analysis/calcolo.h"
#include "analysis/comuni/poligono_solaio.h"
#include "analysis/statica/aree_influenza.h"
#include "model/allineamenti_calcolo.h"
#include "model/edificio_prova.h"
#include "model/sessione.h"
#include "supporto/supporto.h"

namespace rasolt {
namespace {

// One room of a one-storey building on the alignments 1X (y = 0), 2X (y = ly), 1Y (x = 0) and
// 2Y (x = lx), a thin wall on each side running its whole length, and its slab on floor 1.
class CarichiSolai : public ::testing::Test {
 protected:
  Sessione& s() { return amb.s(); }
  Modello& m() { return amb.s().modello; }

  void Stanza(float lx, float ly, std::vector<std::string> lati = {"1X", "2X", "1Y", "2Y"}) {
    // Starts from an empty model, so a test can call this repeatedly; references to slabs or walls
    // of the previous room must not be used afterwards.
    m() = Modello();
    pareti.clear();
    test::PreparaEdificio(m(), 1);
    for (const std::string& l : lati) {
      // Walls are placed by their centre, so a wall 0.3 thick reaches 0.15 beyond its alignment on
      // either side.
      if (l == "1X") pareti[l] = test::AggiungiParete(m(), 1, {"1X", lx / 2, 0, lx, 0.3f});
      if (l == "2X") pareti[l] = test::AggiungiParete(m(), 1, {"2X", lx / 2, ly, lx, 0.3f});
      if (l == "1Y") pareti[l] = test::AggiungiParete(m(), 1, {"1Y", 0, ly / 2, 0.3f, ly});
      if (l == "2Y") pareti[l] = test::AggiungiParete(m(), 1, {"2Y", lx, ly / 2, 0.3f, ly});
    }
    // The lines of the alignments without a wall come from the foundations.
    test::AggiungiFondazione(m(), {"1X", lx / 2, 0, lx, 0.6f});
    test::AggiungiFondazione(m(), {"2X", lx / 2, ly, lx, 0.6f});
    test::AggiungiFondazione(m(), {"1Y", 0, ly / 2, 0.6f, ly});
    test::AggiungiFondazione(m(), {"2Y", lx, ly / 2, 0.6f, ly});
    // Has to follow the walls and foundations, since the lines the mesh refers to are worked out
    // from them.
    ElaboraAllineamenti(m());
    Solaio& sl = SolaioPiano();
    // Left, top, right, bottom: the room walked clockwise.
    sl.Maglia = "1Y 2X 2Y 1X";
    sl.Schema = 'L';
    sl.PesoProprio = 0;
    sl.CaricoG = 100;
    sl.CaricoQ = 0;
    sl.Pendenza = 0;
  }
  Solaio& SolaioPiano() { return m().Solai(m().Piani(1).PrimoSolaio); }

  // Runs the slab stage of floor 1; the failing code, 0 when none.
  int16_t Esegui() {
    // A new object for each run keeps loads from adding up when a test runs the stage more than
    // once.
    calcolo = std::make_unique<Calcolo>(s());
    calcolo->PianoCalcolo = 1;
    s().SolaioErrore = 0;
    s().CodiceMessaggio = 0;
    // The order matters: the slab loads are shared over the influence lengths computed here.
    CalcolaAreeInfluenza(*calcolo);
    CalcolaCarichiSolai(*calcolo);
    // A code counts as a failure when a slab was named with it; both are cleared above, so nothing
    // remains from an earlier run.
    return s().SolaioErrore > 0 ? s().CodiceMessaggio : 0;
  }
  // The G load a wall received, both sides.
  double G(const std::string& lato) {
    // Sides left without a wall by Stanza are absent from the map.
    if (!pareti.count(lato)) return 0;
    const CalcoloParete& r = calcolo->ParetiCalcolo(pareti[lato]);
    return static_cast<double>(r.CaricoGSolaiLato1) + r.CaricoGSolaiLato2;
  }
  double Totale() { return G("1X") + G("2X") + G("1Y") + G("2Y"); }
  double CaricoSolaio() { return calcolo->SolaiCalcolo(m().Piani(1).PrimoSolaio).CaricoG; }

  test::Ambiente amb;
  std::map<std::string, int> pareti;
  std::unique_ptr<Calcolo> calcolo;
};

TEST_F(CarichiSolai, InfluenceLengthsShareTheGaps) {
  test::PreparaEdificio(m(), 1);
  const int a = test::AggiungiParete(m(), 1, {"1X", 1, 0, 2, 0.01f});
  const int b = test::AggiungiParete(m(), 1, {"1X", 4.5f, 0, 1, 0.01f});
  ElaboraAllineamenti(m());
  Calcolo c(s());
  c.PianoCalcolo = 1;
  CalcolaAreeInfluenza(c);
  // The walls cover 0 to 2 and 4 to 5 on the same line. The gap is halved at 3, so the first takes
  // 0 to 3, length 3 with centre 1.5, and the second 3 to 5, length 2 with centre 4.
  EXPECT_FLOAT_EQ(c.ParetiCalcolo(a).LxInfluenza, 3);
  EXPECT_FLOAT_EQ(c.ParetiCalcolo(a).XgInfluenza, 1.5f);
  EXPECT_FLOAT_EQ(c.ParetiCalcolo(b).LxInfluenza, 2);
  EXPECT_FLOAT_EQ(c.ParetiCalcolo(b).XgInfluenza, 4);
  EXPECT_FLOAT_EQ(c.ParetiCalcolo(a).LyInfluenza, 0.01f);
}

TEST_F(CarichiSolai, SquarePlateOnFourWalls) {
  Stanza(4, 4);
  ASSERT_EQ(Esegui(), 0);
  EXPECT_FLOAT_EQ(CaricoSolaio(), 1600);
  for (const char* lato : {"1X", "2X", "1Y", "2Y"}) EXPECT_NEAR(G(lato), 400, 0.01) << lato;
  // The slab lies north of 1X (its side 2) and east of 1Y (its side 1).
  EXPECT_NEAR(calcolo->ParetiCalcolo(pareti["1X"]).CaricoGSolaiLato2, 400, 0.01);
  EXPECT_NEAR(calcolo->ParetiCalcolo(pareti["1Y"]).CaricoGSolaiLato1, 400, 0.01);
}

TEST_F(CarichiSolai, PlateTwiceAsLongAsWide) {
  Stanza(4, 8);
  ASSERT_EQ(Esegui(), 0);
  const double g = CaricoSolaio();
  // The shares follow the fourth power of the spans: (8 / 4)^4 = 16, so 16/17 goes across the
  // short span to 1Y and 2Y, 8/17 each, and 1/17 along the long one to 1X and 2X, 1/34 each.
  EXPECT_NEAR(G("1X") / g, 1.0 / 34, 1e-5);
  EXPECT_NEAR(G("2X") / g, 1.0 / 34, 1e-5);
  EXPECT_NEAR(G("1Y") / g, 8.0 / 17, 1e-5);
  EXPECT_NEAR(G("2Y") / g, 8.0 / 17, 1e-5);
}

TEST_F(CarichiSolai, PlateOnThreeEdgesInBothOrientations) {
  // Two X edges and one Y edge, then two Y edges and one X edge.
  Stanza(4, 4, {"1X", "2X", "1Y"});
  ASSERT_EQ(Esegui(), 0);
  // The two opposite edges take 17/18 together and the lone one 1/18, which adds up to the whole
  // slab; the second room must give the same with the axes exchanged.
  EXPECT_NEAR(G("1X") / CaricoSolaio(), 17.0 / 36, 1e-5);
  EXPECT_NEAR(G("2X") / CaricoSolaio(), 17.0 / 36, 1e-5);
  EXPECT_NEAR(G("1Y") / CaricoSolaio(), 1.0 / 18, 1e-5);

  Stanza(4, 4, {"1Y", "2Y", "1X"});
  ASSERT_EQ(Esegui(), 0);
  EXPECT_NEAR(G("1Y") / CaricoSolaio(), 17.0 / 36, 1e-5);
  EXPECT_NEAR(G("2Y") / CaricoSolaio(), 17.0 / 36, 1e-5);
  EXPECT_NEAR(G("1X") / CaricoSolaio(), 1.0 / 18, 1e-5);
}

TEST_F(CarichiSolai, ASlabTurnedBy90DegreesLoadsTheSameEdges) {
  Stanza(3, 5, {"1X", "2X", "1Y"});
  ASSERT_EQ(Esegui(), 0);
  // Kept as plain numbers because the next Stanza and Esegui replace both the building and its
  // results.
  const double coppia = G("1X"), singolo = G("1Y");
  Stanza(5, 3, {"1Y", "2Y", "1X"});
  ASSERT_EQ(Esegui(), 0);
  EXPECT_NEAR(G("1Y"), coppia, 0.01);
  EXPECT_NEAR(G("2Y"), coppia, 0.01);
  EXPECT_NEAR(G("1X"), singolo, 0.01);
}

TEST_F(CarichiSolai, EveryPlateCaseCarriesTheWholeSlab) {
  // Four, three, two adjacent, two opposite and one supported edge: whatever the case, the walls
  // must receive 3 * 7 * 100 = 2100.
  const std::vector<std::vector<std::string>> casi = {
      {"1X", "2X", "1Y", "2Y"}, {"1X", "2X", "1Y"}, {"1Y", "2Y", "2X"}, {"1X", "1Y"}, {"1X", "2X"}, {"1Y", "2Y"}, {"2Y"}};
  for (const auto& lati : casi) {
    Stanza(3, 7, lati);
    ASSERT_EQ(Esegui(), 0);
    EXPECT_NEAR(Totale(), CaricoSolaio(), 0.05) << lati.size() << " edges from " << lati[0];
  }
  // Two opposite edges take half each.
  Stanza(4, 4, {"1X", "2X"});
  ASSERT_EQ(Esegui(), 0);
  EXPECT_NEAR(G("1X"), 800, 0.01);
}

TEST_F(CarichiSolai, OneWaySlabRestsOnTheWallsAcrossItsJoists) {
  Stanza(4, 4);
  SolaioPiano().Schema = 'M';
  // At 0° the joists run along X and end on the two Y walls; the X walls, parallel to them, get
  // exactly nothing.
  SolaioPiano().AngoloOrditura = 0;
  ASSERT_EQ(Esegui(), 0);
  EXPECT_NEAR(G("1Y"), 800, 0.01);
  EXPECT_NEAR(G("2Y"), 800, 0.01);
  EXPECT_EQ(G("1X"), 0);
  EXPECT_EQ(G("2X"), 0);
}

TEST_F(CarichiSolai, TwoWaySlabSplitsByItsPercentage) {
  Stanza(4, 4);
  SolaioPiano().Schema = 'D';
  SolaioPiano().AngoloOrditura = 0;
  SolaioPiano().PercentualeSchemaD = 30;
  ASSERT_EQ(Esegui(), 0);
  // The 30 percent goes across the joists: 1120 on the Y walls and 480 on the X walls.
  EXPECT_NEAR(G("1Y") + G("2Y"), 0.7 * 1600, 0.01);
  EXPECT_NEAR(G("1X") + G("2X"), 0.3 * 1600, 0.01);
  // The slab must read as it was entered, or a second run would split it differently.
  EXPECT_EQ(SolaioPiano().Schema, 'D');
  EXPECT_EQ(SolaioPiano().AngoloOrditura, 0);
}

TEST_F(CarichiSolai, ACantileverTakesTheWholeSlab) {
  // No wall stands on 2Y, so joists along X have 1Y as their sole support and it takes all 1600.
  Stanza(4, 4, {"1X", "2X", "1Y"});
  SolaioPiano().Schema = 'M';
  SolaioPiano().AngoloOrditura = 0;
  ASSERT_EQ(Esegui(), 0);
  EXPECT_NEAR(G("1Y"), 1600, 0.01);
}

TEST_F(CarichiSolai, VaultsThrustOrFail) {
  Stanza(4, 4);
  Solaio& sl = SolaioPiano();
  sl.Schema = 'P';
  sl.HImposta = 0;
  // A flat vault has no finite thrust: without a tie it is refused, and the slab is named by its
  // number.
  EXPECT_EQ(Esegui(), -553);
  EXPECT_EQ(s().SolaioErrore, 1);
  EXPECT_EQ(SolaioPiano().Schema, 'P');

  // With the thrust eliminated the same zero rise is accepted, and no thrust reaches the wall.
  sl.SpintaEliminata = true;
  ASSERT_EQ(Esegui(), 0);
  EXPECT_EQ(calcolo->ParetiCalcolo(pareti["1X"]).SpintaGSolaiLato2, 0);

  sl.SpintaEliminata = false;
  // Taken as centimetres against the 4 metre span, the half circle rises 200: 100 lies below it
  // and pushes outwards, while 300 further down lies above.
  sl.HImposta = 100;
  ASSERT_EQ(Esegui(), 0);
  EXPECT_GT(calcolo->ParetiCalcolo(pareti["1X"]).SpintaGSolaiLato2, 0);

  // A rise above the half circle would pull the walls inwards: refused.
  sl.HImposta = 300;
  EXPECT_EQ(Esegui(), -553);
}

TEST_F(CarichiSolai, MeshErrors) {
  Stanza(4, 4);
  // Two sides cannot enclose an area.
  SolaioPiano().Maglia = "1X 2Y";
  EXPECT_EQ(Esegui(), -550);
  SolaioPiano().Maglia = "1X 5Z";
  EXPECT_EQ(Esegui(), -550);
  SolaioPiano().Maglia = "  ";
  EXPECT_EQ(Esegui(), 0) << "a blank mesh carries nothing";
  // 1X and 2X are parallel, so these consecutive sides have no corner to meet in; that gets a code
  // of its own.
  SolaioPiano().Maglia = "1X 2X 2Y";
  EXPECT_EQ(Esegui(), -551);
}

TEST_F(CarichiSolai, ACounterClockwiseMeshIsTheSameSlab) {
  Stanza(4, 6);
  SolaioPiano().Schema = 'D';
  SolaioPiano().PercentualeSchemaD = 20;
  ASSERT_EQ(Esegui(), 0);
  // Copies, not references: the second Esegui destroys the Calcolo they come from.
  const CalcoloSolaio orario = calcolo->SolaiCalcolo(m().Piani(1).PrimoSolaio);
  const Vettore<CalcoloParete> pareti1 = calcolo->ParetiCalcolo;
  // The same four sides in reverse order. Walking a polygon backwards flips the sign of its area
  // and swaps left and right, yet neither the area nor the side of the wall that is loaded may
  // change.
  SolaioPiano().Maglia = "1X 2Y 2X 1Y";
  ASSERT_EQ(Esegui(), 0);
  const CalcoloSolaio antiorario = calcolo->SolaiCalcolo(m().Piani(1).PrimoSolaio);
  EXPECT_EQ(antiorario.Area, orario.Area);
  EXPECT_EQ(antiorario.CaricoG, orario.CaricoG);
  for (const auto& [lato, i] : pareti) {
    EXPECT_FLOAT_EQ(calcolo->ParetiCalcolo(i).CaricoGSolaiLato1, pareti1(i).CaricoGSolaiLato1) << lato;
    EXPECT_FLOAT_EQ(calcolo->ParetiCalcolo(i).CaricoGSolaiLato2, pareti1(i).CaricoGSolaiLato2) << lato;
  }
}

TEST_F(CarichiSolai, AFourSidedPlateWithTwoConsecutiveXAlignmentsIsUniform) {
  Stanza(4, 4);
  // 3X30 runs at 30° through (6, 2): the mesh 1Y 2X 3X30 1X has two X sides in a row.
  const int obliqua = test::AggiungiParete(m(), 1, {"3X30", 6, 2, 2, 0.3f, 30});
  // Repeated because the new wall brings an alignment the first pass did not know.
  ElaboraAllineamenti(m());
  SolaioPiano().Maglia = "1Y 2X 3X30 1X";
  ASSERT_EQ(Esegui(), 0);
  // Uniform: each support by its loaded length, whatever the direction.
  const CalcoloParete& y = calcolo->ParetiCalcolo(pareti["1Y"]);
  const CalcoloParete& o = calcolo->ParetiCalcolo(obliqua);
  const double gY = static_cast<double>(y.CaricoGSolaiLato1) + y.CaricoGSolaiLato2;
  const double gO = static_cast<double>(o.CaricoGSolaiLato1) + o.CaricoGSolaiLato2;
  // 1Y is loaded over its 4 metres and the slanted wall over its influence length; equal load per
  // metre is what uniform means here.
  EXPECT_NEAR(gY / 4, gO / o.LxInfluenza, 0.01);
  EXPECT_GT(gO, 0);
}

TEST_F(CarichiSolai, FloorPerimeterCarriesWindNotLoads) {
  Stanza(4, 4);
  SolaioPiano().Schema = 'E';
  // The wind load per metre of wall: 50 over 4 metres gives the 200 expected on the walls facing
  // it.
  s().ParametriCalcolo(2) = 50;
  m().Piani(1).VentoX = true;
  m().Piani(1).VentoY = false;
  ASSERT_EQ(Esegui(), 0);
  EXPECT_EQ(Totale(), 0) << "a perimeter carries no vertical load";
  EXPECT_EQ(calcolo->ParetiCalcolo(pareti["1X"]).CaricoVento, 0) << "no wind across X";
  // Wind along X strikes the walls that run along Y, and the other way round in the second half.
  EXPECT_FLOAT_EQ(calcolo->ParetiCalcolo(pareti["1Y"]).CaricoVento, 4 * 50);

  m().Piani(1).VentoX = false;
  m().Piani(1).VentoY = true;
  ASSERT_EQ(Esegui(), 0);
  EXPECT_FLOAT_EQ(calcolo->ParetiCalcolo(pareti["1X"]).CaricoVento, 4 * 50);
  EXPECT_EQ(calcolo->ParetiCalcolo(pareti["1Y"]).CaricoVento, 0);
}

TEST_F(CarichiSolai, FloorPerimeterReachesTheOuterFacesOfItsWalls) {
  Stanza(4, 4);
  SolaioPiano().Schema = 'E';
  ASSERT_EQ(Esegui(), 0);
  // Half a wall thickness is added on each side: 4 + 2 * 0.15 = 4.3.
  EXPECT_NEAR(calcolo->PianiCalcolo(1).AreaPiano, 4.3 * 4.3, 1e-4);
  // An edge whose alignment holds no wall of the floor stays on its line.
  Stanza(4, 4, {"1X", "2X", "1Y"});
  SolaioPiano().Schema = 'E';
  ASSERT_EQ(Esegui(), 0);
  // Without a wall on 2Y that edge gains nothing, so X measures 4 + 0.15; the foundation 0.6 wide
  // on the same alignment does not count.
  EXPECT_NEAR(calcolo->PianiCalcolo(1).AreaPiano, 4.15 * 4.3, 1e-4);
}

TEST_F(CarichiSolai, FoundationsTotalTheirDistributedLoads) {
  Stanza(4, 4);
  m().Fondazioni(1).CaricoGDistribuito = 500;
  // Esegui is fixed to floor 1, so floor 0 is run by hand here.
  Calcolo c(s());
  c.PianoCalcolo = 0;
  // Set directly because the stages called below don't stand in for the one that measures
  // foundations; 500 over 4 metres gives the 2000 expected.
  c.FondazioniCalcolo(1).Lunghezza = 4;
  s().SolaioErrore = 0;
  CalcolaAreeInfluenza(c);
  CalcolaCarichiSolai(c);
  EXPECT_EQ(s().SolaioErrore, 0);
  EXPECT_FLOAT_EQ(c.FondazioniCalcolo(1).CaricoGDistribuitoTotale, 2000);
}

}  // namespace
}  // namespace rasolt
