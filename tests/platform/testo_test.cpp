/*
 * Checks the text helpers on their edge cases: trimming, changing and ignoring letter case,
 * searching, and splitting into lines. The splitter yields one more piece than there are breaks,
 * so an empty text gives one empty line and a final break adds one.
 */
#include "platform/testo.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace rasolt {
namespace {

TEST(Testo, TrimAndLetterCase) {
  EXPECT_EQ(Rifila("  M 1  "), "M 1");
  EXPECT_EQ(Rifila("   "), "");
  // Only the ASCII letters change: à stays as it is while the letters around it become capitals.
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

TEST(Testo, LinesSplitAtEveryKindOfBreak) {
  using Righe = std::vector<std::string_view>;
  const struct {
    std::string_view testo;
    Righe righe;
  } casi[] = {
      {"", {""}},
      {"uno", {"uno"}},
      {"uno\r\ndue", {"uno", "due"}},
      {"uno\rdue\ntre", {"uno", "due", "tre"}},
      // LF CR is two breaks, CR LF one.
      {"uno\n\rdue", {"uno", "", "due"}},
      {"uno\r\n", {"uno", ""}},
      {"\r\n\r\n", {"", "", ""}},
  };
  for (const auto& c : casi) EXPECT_EQ(DividiRighe(c.testo), c.righe) << c.testo;
}

}  // namespace
}  // namespace rasolt
