/*
 * Checks the compass label of a wall direction and the list of directions used for a domain. Both
 * are pure functions, so each test walks a table of inputs and expected results, with the error
 * cases apart.
 */
#include "analysis/comuni/direzioni.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errori.h"

namespace rasolt {
namespace {

TEST(DescriviDirezione, EtichettaPerAngoloDalNord) {
  struct Caso {
    float nord;
    int16_t angolo;
    const char* atteso;
  };
  // The bearing is north minus angle, corrected once by 360: 0 - 1 = -1 becomes 359, 90 + 300 =
  // 390 becomes 30, but 0 - 400 only reaches -40.
  const Caso casi[] = {
      {0, 0, "0°N"},        {90, 0, "90°E"},      {90, 90, "0°N"},      {0, -1, "1°N-NE"},
      {0, -44, "44°N-NE"},  {0, -45, "45°NE"},    {0, -46, "46°E-NE"},  {0, -135, "135°SE"},
      {0, -180, "180°S"},   {0, -181, "181°S-SW"}, {0, -225, "225°SW"}, {0, -269, "269°W-SW"},
      {0, -270, "270°W"},   {0, -315, "315°NW"},  {0, -316, "316°N-NW"}, {0, 1, "359°N-NW"},
      {360, 0, "360°N-NW"},  // 360 is not brought back to 0
      {0, -361, "1°N-NE"},  {90, -300, "30°N-NE"},
      {0, 400, "-40°"},     // still negative after one correction: no label
      {0, -800, "440°"},    // still above 360: no label
      {22.5f, 0, "22°N-NE"},  // halves to the even number
      {23.5f, 0, "24°N-NE"},
  };
  for (const Caso& c : casi) EXPECT_EQ(DescriviDirezione(c.nord, c.angolo), c.atteso) << c.nord << " " << c.angolo;
}

TEST(DescriviDirezione, NordFuoriMisuraDaErrore6) {
  try {
    // 1e30 does not fit the integer the bearing is rounded to, which has to raise an overflow
    // error.
    DescriviDirezione(1e30f, 0);
    FAIL();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrOverflow);
  }
}

TEST(DirezioniDominio, GrigliaConADiGradiEANovanta) {
  struct Caso {
    int16_t principale, passo;
    std::vector<int16_t> attese;
  };
  // The main angle and its perpendicular join the grid in order: 30 adds 30 and 120. With 45 both
  // are already there and are not repeated.
  const Caso casi[] = {
      {0, 45, {0, 45, 90, 135}},
      {30, 45, {0, 30, 45, 90, 120, 135}},
      // a° + 90° past the last grid angle goes at the end.
      {50, 45, {0, 45, 50, 90, 135, 140}},
      {45, 45, {0, 45, 90, 135}},
      {10, 90, {0, 10, 90, 100}},
      {0, 1, {}},
  };
  for (const Caso& c : casi) {
    const std::vector<int16_t> d = CalcolaDirezioniDominio(c.principale, c.passo);
    // Step 1 would need 180 expected values, so the size and the last one are checked instead.
    if (c.passo == 1) {
      EXPECT_EQ(d.size(), 180u);
      EXPECT_EQ(d.back(), 179);
    } else {
      EXPECT_EQ(d, c.attese) << c.principale << " " << c.passo;
    }
  }
  EXPECT_THROW(CalcolaDirezioniDominio(0, 0), ErroreRunTime);
}

}  // namespace
}  // namespace rasolt
