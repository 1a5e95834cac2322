#include "platform/testo.h"

#include <gtest/gtest.h>

namespace rasolt {
namespace {

TEST(Testo, TrimAndLetterCase) {
  EXPECT_EQ(Rifila("  M 1  "), "M 1");
  EXPECT_EQ(Rifila("   "), "");
  EXPECT_EQ(Maiuscolo("Città a4d16"), "CITTà A4D16");
  EXPECT_EQ(Minuscolo("Mat-NEW.Tab"), "mat-new.tab");
  EXPECT_TRUE(UgualiSenzaMaiuscole("Anonimo", "ANONIMO"));
  EXPECT_FALSE(UgualiSenzaMaiuscole("Anonimo", "Anonim"));
  EXPECT_TRUE(ContieneSenzaMaiuscole("  cdc 5 ", "CDC 5"));
  EXPECT_TRUE(ContieneSenzaMaiuscole("x", ""));
  EXPECT_FALSE(ContieneSenzaMaiuscole("SLU", "SLU X"));
  EXPECT_TRUE(Contiene("2Y-15", 'Y'));
  EXPECT_FALSE(Contiene("2y-15", 'Y'));
  EXPECT_FALSE(Contiene("", 'X'));
}

}  // namespace
}  // namespace rasolt
