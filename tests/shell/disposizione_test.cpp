/*
 * Checks where windows go in a work area cut into an upper drawing band and a lower data band.
 * Each test starts from the area set by AreaDiProva, calls a layout function on the session, and
 * reads the result from the session's table of window states. AllungaFinestra, AllargaFinestra and
 * DisponiFinestre also return the numbers of windows they dealt with. An open navigator takes its
 * width off the left, and the others share what remains.
 */
#include "model/stato_finestre.h"
#include "shell/disposizione.h"

#include <gtest/gtest.h>

#include "area_prova.h"
#include "supporto/supporto.h"

namespace rasolt::test {
namespace {

// A work area of 19200 × 10000 twips, no bars.
class Disposizione : public ::testing::Test {
 protected:
  void SetUp() override {
    AreaDiProva(s());
  }
  Sessione& s() { return amb.s(); }
  // A reference into the session's own table, so a test can both prepare a place and read the
  // outcome through it.
  StatoFinestra& F(int n) { return s().Finestre().StatiFinestre(n); }
  Ambiente amb;
};

// The order is width, height, top, left: Posto(9600, 7180, 0, 9600) is the right half of the
// drawing band.
StatoFinestra Posto(int32_t larghezza, int32_t altezza, int32_t sopra, int32_t sinistra) {
  StatoFinestra f;
  f.Larghezza = larghezza;
  f.Altezza = altezza;
  f.Sopra = sopra;
  f.Sinistra = sinistra;
  return f;
}

TEST_F(Disposizione, TheAreaIsCutIntoTheDrawingBandAndTheDataBand) {
  // The bands fill the height, 7180 + 2820 = 10000, so the data band starts at 7180, where the
  // drawing band ends.
  EXPECT_EQ(s().Finestre().Area.AltezzaZonaGrafica, 7180);
  EXPECT_EQ(s().Finestre().Area.AltezzaZonaDati, 2820);
  EXPECT_EQ(s().Finestre().Area.TopZonaDati, 7180);
  EXPECT_EQ(s().Finestre().Area.AltezzaMinimaFinestre, 2115);
}

TEST_F(Disposizione, StandardPlaces) {
  // PostoVertici sits in the lower right corner of the drawing band: 12000 + 7200 = 19200 across
  // and 1795 + 5385 = 7180 down.
  struct Caso {
    int finestra;
    StatoFinestra posto;
  } casi[] = {
      {FinProgetto, Posto(19200, 2820, 7180, 0)},   {FinPareti, Posto(19200, 2820, 7180, 0)},
      {FinRinforzi, Posto(19200, 2820, 7180, 0)},   {FinGrafica2D, Posto(9600, 7180, 0, 0)},
      {FinGrafica3D, Posto(9600, 7180, 0, 9600)},   {FinTestoVario, Posto(9600, 7180, 0, 9600)},
      {PostoVertici, Posto(7200, 5385, 1795, 12000)}, {FinNavigatore, Posto(3200, 10000, 0, 0)},
  };
  for (const Caso& c : casi) EXPECT_EQ(F(c.finestra), c.posto) << "window " << c.finestra;
  // Number 17 has no standard place: what the table holds stays.
  F(17) = Posto(1, 2, 3, 4);
  ImpostaPosizioneStandard(s(), 17);
  EXPECT_EQ(F(17), Posto(1, 2, 3, 4));
}

TEST_F(Disposizione, VisibleBarsTakeTheirMeasureAndTwoPixels) {
  // Once a bar is visible, 30 twips come off the width and 15 off the height, even with no side
  // bar, as in the last row. The second row leaves 17970 by 9385. In the third, each top bar
  // counts 60 more than measured, which leaves 9265.
  struct Caso {
    bool stile3D;
    int superiori, laterali;
    float larghezza, altezza;
  } casi[] = {
      {false, 0, 0, 19200, 10000},                    // no bar: the whole inside, nothing taken off
      {false, 2, 3, 19200 - 3 * 400 - 30, 10000 - 2 * 300 - 15},
      {true, 2, 0, 19200 - 30, 10000 - 2 * (300 + 60) - 15},  // the style changed since the measure
  };
  for (const Caso& c : casi) {
    BarreMisura misurate;
    misurate.AltezzaSuperiore = 300;
    misurate.LarghezzaLaterale = 400;
    // The first call stores the bar measures. The second gets only the counts and the style, so
    // the 300 and 400 in its results come from what was stored here.
    CalcolaAreaFinestre(s(), true, misurate, {});
    s().Finestre().Area.BarreMisurate = true;
    BarreMisura ora;
    ora.Stile3D = c.stile3D;
    ora.VisibiliSuperiori = c.superiori;
    ora.VisibiliLaterali = c.laterali;
    CalcolaAreaFinestre(s(), false, ora, {});
    EXPECT_EQ(s().Finestre().Area.LarghezzaAreaLavoro, c.larghezza);
    EXPECT_EQ(s().Finestre().Area.AltezzaAreaLavoro, c.altezza);
    EXPECT_EQ(s().Finestre().Area.AltezzaZonaDati, 2820);
  }
}

TEST_F(Disposizione, AllungaCyclesLowerBandFullHeightUpperBand) {
  // Four steps over a cycle of three: the last must equal the first, which shows that it starts
  // again.
  const StatoFinestra attese[] = {Posto(19200, 10000, 0, 0), Posto(19200, 7180, 0, 0), Posto(19200, 2820, 7180, 0),
                                  Posto(19200, 10000, 0, 0)};
  for (const StatoFinestra& attesa : attese) {
    EXPECT_EQ(AllungaFinestra(s(), FinProgetto), std::vector<int>{FinProgetto});
    EXPECT_EQ(F(FinProgetto), attesa);
  }
  EXPECT_TRUE(AllungaFinestra(s(), 13).empty()) << "windows 13, 14, 16 and 17 are not lengthened";
}

TEST_F(Disposizione, AllargaBesideTheNavigatorWorksOnTheWidthLeft) {
  F(FinNavigatore).Aperta = true;
  F(FinNavigatore).Larghezza = 3200;
  // The navigator leaves 19200 - 3200 = 16000. The steps are that whole width, its left half, its
  // right half from 3200 + 8000 = 11200, then the whole again.
  const StatoFinestra attese[] = {Posto(16000, 2820, 7180, 3200), Posto(8000, 2820, 7180, 3200),
                                  Posto(8000, 2820, 7180, 11200), Posto(16000, 2820, 7180, 3200)};
  for (const StatoFinestra& attesa : attese) {
    AllargaFinestra(s(), FinProgetto);
    EXPECT_EQ(F(FinProgetto), attesa);
  }
}

TEST_F(Disposizione, AllargaOnTheNavigatorStepsItsWidthAndLaysOutAgain) {
  s().Finestre().FinestraComando = FinNavigatore;
  F(FinNavigatore).Aperta = true;
  // After 9600 the width goes back to 3456, where the project window starts at 3456 and is 15744
  // wide.
  const int32_t larghezze[] = {3456, 4800, 7200, 9600, 3456};
  F(FinNavigatore).Larghezza = 1234;  // any other width goes to the first step
  for (int32_t attesa : larghezze) {
    const std::vector<int> disposte = AllargaFinestra(s(), FinNavigatore);
    EXPECT_EQ(F(FinNavigatore).Larghezza, attesa);
    EXPECT_EQ(F(FinProgetto).Sinistra, attesa);
    EXPECT_EQ(F(FinProgetto).Larghezza, 19200 - attesa);
    EXPECT_FALSE(disposte.empty());
  }
}

TEST_F(Disposizione, DisponiPlacesEachBandBesideTheNavigator) {
  F(FinNavigatore).Aperta = true;
  F(FinNavigatore).Larghezza = 3200;
  F(FinNavigatore).Altezza = 5;
  // Places no layout would give, so a window that was arranged can be told from one left alone.
  F(FinProgetto) = Posto(100, 100, 100, 100);
  F(FinIntervP) = Posto(1, 1, 1, 1);
  // 0 arranges the windows together; a window number, as further down, arranges that one and
  // leaves the others.
  DisponiFinestre(s(), 0);
  EXPECT_EQ(F(FinProgetto), Posto(16000, 2820, 7180, 3200));
  EXPECT_EQ(F(FinGrafica2D), Posto(8000, 7180, 0, 3200));
  EXPECT_EQ(F(FinGalleria), Posto(8000, 7180, 0, 11200));
  EXPECT_EQ(F(FinNavigatore).Altezza, 10000);
  EXPECT_EQ(F(FinIntervP), Posto(1, 1, 1, 1)) << "13, 14, 16 and 17 are not arranged";
  F(FinProgetto) = Posto(100, 100, 100, 100);
  EXPECT_EQ(DisponiFinestre(s(), FinPareti), std::vector<int>{FinPareti});
  EXPECT_EQ(F(FinProgetto), Posto(100, 100, 100, 100)) << "one window only";
}

TEST_F(Disposizione, APlaceOutsideTheAreaIsClamped) {
  // Width with left, and height with top, are corrected apart. A size over the area or a negative
  // offset gives that direction the full size and offset 0, so in the last row 10001 becomes 10000
  // from the top while width 500 and left 7 stay. The first row ends exactly on the edge, 7180 +
  // 2820 = 10000, and is kept.
  struct Caso {
    StatoFinestra prima, dopo;
  } casi[] = {
      {Posto(19200, 2820, 7180, 0), Posto(19200, 2820, 7180, 0)},
      {Posto(19201, 2820, 7180, 5), Posto(19200, 2820, 7180, 0)},
      {Posto(500, 600, -1, -1), Posto(19200, 10000, 0, 0)},
      {Posto(500, 10001, 3, 7), Posto(500, 10000, 0, 7)},
  };
  for (const Caso& c : casi) {
    F(FinProgetto) = c.prima;
    ControllaDimensioniFinestra(s(), FinProgetto);
    EXPECT_EQ(F(FinProgetto), c.dopo);
  }
}

}  // namespace
}  // namespace rasolt::test
