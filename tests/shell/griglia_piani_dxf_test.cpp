/*
 * Checks the floor grid's cell editing: which keys a cell accepts, and which value comes back on
 * leaving it.
 */
#include "shell/griglia_piani_dxf.h"

#include <gtest/gtest.h>

namespace rasolt {
namespace {

TEST(GrigliaPianiDxf, TypingOnlyInTheBuildingsFloors) {
  CellaGrigliaDxf c{"300", ""};
  EXPECT_FALSE(TastoGrigliaDxf(c, '1', 5, 3)) << "row 5 of a 3-floor building";
  EXPECT_TRUE(c.Digitato.empty());
  // Six digits are sent, yet only the first five stay.
  for (char k : std::string("123456")) TastoGrigliaDxf(c, k, 3, 3);
  EXPECT_EQ(c.Digitato, "12345");
  EXPECT_FALSE(TastoGrigliaDxf(c, 'a', 3, 3));
  EXPECT_TRUE(TastoGrigliaDxf(c, '\b', 3, 3));
  EXPECT_EQ(c.Digitato, "1234");
}

TEST(GrigliaPianiDxf, LeavingACell) {
  const CellaGrigliaDxf c{"300", ""};
  const struct {
    const char* testo;
    int riga, valore;
  } casi[] = {{"1200", 1, -1}, {"0", 1, -1}, {"300", 1, -1}, {"320", 1, 320}, {"320", 4, -1}, {"999", 3, 999}};
  // -1 comes back for 1200 and 0, for 300, which the cell already holds, and for row 4 of 3
  // floors; 999 is still taken.
  for (const auto& k : casi) EXPECT_EQ(ValoreLasciandoCellaDxf(c, k.testo, k.riga, 3), k.valore) << k.testo << " " << k.riga;
  EXPECT_EQ(ValoreLasciandoCellaDxf(CellaGrigliaDxf{"", ""}, "320", 1, 3), -1);
}

}  // namespace
}  // namespace rasolt
