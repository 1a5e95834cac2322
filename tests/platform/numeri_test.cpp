/*
 * Checks the number rules the program relies on: rounding, range errors, reading numbers from text
 * and writing them back. Several functions do nearly the same job with different rules, so the
 * tables set them apart: Round takes halves to even while Format takes them away from zero, and
 * Val stops at the first character it cannot use while InterpretaNumero refuses the whole text.
 * Writing also has variants, for display with a fixed number of digits and for files with enough
 * digits to restore the value.
 */
#include "platform/numeri.h"

#include <gtest/gtest.h>

#include "supporto/supporto.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/errori.h"

namespace rasolt {
namespace {

using test::NumeroErroreDi;

TEST(Numeri, IntRoundsDownFixTowardsZero) {
  EXPECT_EQ(Int(2.5), 2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
}

TEST(Numeri, CIntAndRoundTakeHalvesToEven) {
  struct Caso {
    double x;
    int atteso;
  } casi[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {0.5, 0}, {1.5, 2}};
  for (auto c : casi) {
    EXPECT_EQ(CInt(c.x), c.atteso) << c.x;
    EXPECT_EQ(CLng(c.x), c.atteso) << c.x;
  }
  // 2.675 is stored slightly below its written value, so rounding the stored number would give
  // 2.67. Taken as written it is a tie, and the even digit 8 wins.
  EXPECT_DOUBLE_EQ(Round(2.675, 2), 2.68);  // decided on the written digits, not the stored ones
  EXPECT_DOUBLE_EQ(Round(1.2345, 3), 1.234);
  EXPECT_DOUBLE_EQ(Round(1234.5), 1234);
}

TEST(Numeri, OverflowAndNonFiniteValuesRaiseErrors) {
  EXPECT_EQ(NumeroErroreDi([] { CInt(32767.6); }), ErrOverflow);
  // The range is checked after rounding: -32768.4 becomes -32768, which fits, while 32767.6 above
  // becomes 32768, which does not. The 0 means no error was raised.
  EXPECT_EQ(NumeroErroreDi([] { CInt(-32768.4); }), 0);
  EXPECT_EQ(NumeroErroreDi([] { CLng(3e9); }), ErrOverflow);
  EXPECT_EQ(NumeroErroreDi([] { CInt(std::numeric_limits<double>::quiet_NaN()); }), ErrOverflow);
  EXPECT_EQ(NumeroErroreDi([] { Dividi(1, 0); }), ErrDivisioneZero);
  EXPECT_EQ(NumeroErroreDi([] { Sqr(-1); }), ErrChiamataNonValida);
  EXPECT_EQ(NumeroErroreDi([] { CSng(1e300); }), ErrOverflow);
  EXPECT_EQ(NumeroErroreDi([] { Exp(1000); }), ErrOverflow);
}

TEST(Numeri, ValReadsTheLeadingNumber) {
  // Blanks are skipped even between digits, so " 1 2 3" is 123, and D works as an exponent sign
  // like E. An exponent without digits is dropped, so "3e" is 3, and a second point ends the
  // number.
  struct Caso {
    const char* testo;
    double atteso;
  } casi[] = {{"2X-15", 2},  {".3", 0.3},    {"-.5", -0.5}, {"1E-05", 1e-5}, {"", 0},
              {"abc", 0},    {" 1 2 3", 123}, {"-150 testo", -150}, {"&HFF", 255}, {"1.5.2", 1.5},
              {"3e", 3},     {"+4", 4},       {"1D2", 100}};
  for (auto c : casi) EXPECT_DOUBLE_EQ(Val(c.testo), c.atteso) << c.testo;
}

TEST(Numeri, TextOfNumbersKeepsSevenOrFifteenDigits) {
  EXPECT_EQ(Testo(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(Testo(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(Testo(3.2f), "3.2");
  // Below 0.0001 the text switches to an exponent, and so it does from 1E+15 up, where the number
  // would need more than 15 digits before the point.
  EXPECT_EQ(Testo(0.00001), "1E-05");
  EXPECT_EQ(Testo(0.0001), "0.0001");
  EXPECT_EQ(Testo(-2.5), "-2.5");
  EXPECT_EQ(Testo(1e15), "1E+15");
  EXPECT_EQ(Testo(static_cast<int16_t>(-7)), "-7");
}

// The text of a number is the general conversion's ("%.15G", "%.7G" for a Single) on every kind of
// value: random bit patterns, decimal ties at every place, powers of ten and their neighbours,
// negatives, -0, subnormals, the largest values.
TEST(Numeri, TextOfNumbersIsTheGeneralConversionOnAWideTable) {
  // The seed is fixed and the C++ standard defines this engine's output, so a failure can be
  // reproduced.
  std::mt19937_64 g(45);
  std::vector<double> valori = {0.5, 1.5, 2.5, 0.125, 0.375, 999999999999999.5, 9.9999999999999995e14,
                                123456789012345.5, 123456789012344.5, 1234567.5, 1234568.5, 9999999.5,
                                0.00001, 0.0001, 1e15, 1e16, 5e-324, 2.2250738585072014e-308,
                                std::numeric_limits<double>::max(), std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::denorm_min()};
  for (int i = 0; i < 40000; ++i) {
    const uint64_t b = g();
    double d;
    // Copies the raw bits to reach every exponent, subnormals included; a plain conversion from
    // the integer would give only large whole values.
    std::memcpy(&d, &b, sizeof d);
    if (std::isfinite(d)) valori.push_back(d);
    uint32_t b32 = static_cast<uint32_t>(g());
    float f;
    std::memcpy(&f, &b32, sizeof f);
    if (std::isfinite(f)) valori.push_back(f);
    // A decimal text ending in 5 with its point anywhere: a tie at 15 or 7 digits when it is exact.
    std::string t = std::to_string(g() % 100000000000000ULL) + "5";
    const std::size_t p = g() % t.size();
    // The offset p is smaller than the text's length, so at least one digit stays before the
    // point. With p at 0 the point comes last, which strtod accepts.
    t.insert(t.size() - p, ".");
    valori.push_back(std::strtod(t.c_str(), nullptr));
    double dieci = std::pow(10.0, static_cast<int>(g() % 44) - 22);
    // Two moves to a neighbouring double, each up or down, end two steps below the power of ten,
    // back on it, or two steps above, right where the number of digits changes.
    for (int k = 0; k < 2; ++k) dieci = std::nextafter(dieci, (g() & 1) ? 0.0 : 1e300);
    valori.push_back(dieci);
  }
  char atteso[64];
  for (double v : valori) {
    for (double x : {v, -v}) {
      std::snprintf(atteso, sizeof atteso, "%.15G", x);
      ASSERT_EQ(Testo(x), atteso) << std::hexfloat << x;
      const float f = static_cast<float>(x);
      // Values that become infinite or zero as a Single are left out. For a negative zero printf
      // writes "-0" where Testo must write "0", which is checked after the loop.
      if (!std::isfinite(f) || f == 0) continue;
      std::snprintf(atteso, sizeof atteso, "%.7G", static_cast<double>(f));
      ASSERT_EQ(Testo(f), atteso) << std::hexfloat << f;
    }
  }
  EXPECT_EQ(Testo(-0.0), "0");
  EXPECT_EQ(Testo(-0.0f), "0");
  EXPECT_EQ(Str(-0.0), " 0");
}

TEST(Numeri, StrPutsABlankBeforeNonNegativeNumbers) {
  EXPECT_EQ(Str(53), " 53");
  EXPECT_EQ(Str(-53), "-53");
  // Str also drops the zero before the point, which Testo keeps.
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-0.5), "-.5");
  EXPECT_EQ(Str(2.25f), " 2.25");
}

TEST(Numeri, FormatMasks) {
  // Halves go away from zero on the written digits, so 2.5 gives 3 and 2.675 gives 2.68. A value
  // that rounds to zero loses its minus sign, as -0.001 does. In the mask 0 forces a digit and #
  // allows one, so 0 under "#" leaves an empty text, and a comma groups the thousands with dots.
  struct Caso {
    double x;
    const char* maschera;
    std::string atteso;
  } casi[] = {
      {3.14159, "0.00", "3.14"},     {2.5, "0", "3"},           {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"},       {2.675, "0.00", "2.68"},   {0.5, "##.##", ".5"},
      {5, "#.##", "5."},             {0, "#", ""},              {1234.5, "##", "1235"},
      {7, "000", "007"},             {1234567, "###,###,##0", "1.234.567"},
      {12.5, "  0.00  ", "  12.50  "}, {-0.001, "0.00", "0.00"}, {0.25, "0.0#", "0.25"},
      {0.2, "0.0#", "0.2"},          {99.96, "0.0", "100.0"},   {0.0004, "0.000", "0.000"},
      {-0.0, "0.00", "0.00"},        {0.015, "0.00", "0.02"},   {-0.015, "0.00", "-0.02"},
      {1e300, "0", "1" + std::string(300, '0')}, {5e-324, "0.0", "0.0"},
      {123456789012345.5, "0", "123456789012346"}, {999999999999999.5, "#,##0", "1.000.000.000.000.000"},
  };
  for (auto c : casi) EXPECT_EQ(Format(c.x, c.maschera), c.atteso) << c.x << " " << c.maschera;
}

TEST(Numeri, FileNumbersReadBackAsTheSameValue) {
  for (float f : {0.3f, 1.0f / 3.0f, 3.2f, 1e-7f, 123456.78f, -0.5f, 2500.0f, 0.0f}) {
    float letto = -1;
    // Seven digits would not be enough here: "0.3333333" reads back as the Single just below the
    // one nearest to 1/3. The start value of -1 makes a reader that sets nothing fail.
    ASSERT_TRUE(InterpretaNumero(TestoFile(f), letto)) << TestoFile(f);
    EXPECT_EQ(letto, f);
  }
  for (double d : {1.235, 1.0 / 3.0, -1e-12, 0.0}) {
    double letto = -1;
    ASSERT_TRUE(InterpretaNumero(TestoFile(d), letto));
    EXPECT_EQ(letto, d);
  }
  EXPECT_EQ(TestoFile(9.0f), "9");
  // Written as a Single, with the shortest digits that restore it; widening it to a double first
  // would bring in digits beyond 0.07.
  EXPECT_EQ(TestoFile(0.07f), "0.07");
  EXPECT_EQ(TestoFile(-0.0f), "0");
  EXPECT_EQ(NumeroErroreDi([] { TestoFile(std::numeric_limits<float>::infinity()); }), ErrOverflow);
}

TEST(Numeri, NumberItemsAcceptOldSpellingsAndRefuseOthers) {
  double v;
  struct Caso {
    const char* testo;
    double atteso;
  } buoni[] = {{".3", 0.3}, {"-.5", -0.5}, {"1E-05", 1e-5}, {" 12 ", 12}, {"", 0},
               {"#TRUE#", -1}, {"#FALSE#", 0}, {"+2", 2}, {"1D3", 1000}, {"\t-7.25\t", -7.25},
               {"5.", 5}, {"-0", 0}, {"0.000001", 1e-6}};
  for (auto c : buoni) {
    ASSERT_TRUE(InterpretaNumero(c.testo, v)) << c.testo;
    EXPECT_DOUBLE_EQ(v, c.atteso) << c.testo;
  }
  // The whole text must be one number, so "1E" and "1 2" are refused here although Val would read
  // 1 and 12. Blanks are allowed only around the number.
  for (const char* cattivo : {"abc", "1X", "1E", "-", ".", "1 2", "--1", "1.2.3", "-.", "- 1"})
    EXPECT_FALSE(InterpretaNumero(cattivo, v)) << cattivo;
  // Beyond the range: too small reads as zero, too large is error 6.
  ASSERT_TRUE(InterpretaNumero("0." + std::string(400, '0') + "1", v));
  EXPECT_EQ(v, 0);
  float f;
  // A double could still hold this value; it is below the smallest Single, so the reader for that
  // type must give zero by itself.
  ASSERT_TRUE(InterpretaNumero("-0.0000000000000000000000000000000000000000000000001", f));
  EXPECT_EQ(f, 0);
  EXPECT_EQ(NumeroErroreDi([&] { InterpretaNumero("1" + std::string(400, '0'), v); }), ErrOverflow);
}

// What a user types: a number as Val reads it, or nothing read at all for a text that holds no
// number or one past the range, which never raises an error.
TEST(Numeri, TypedNumbersAreReadOrRefusedWithoutAnError) {
  struct Caso {
    const char* testo;
    std::optional<double> atteso;
  } casi[] = {{"2X-15", 2},     {" -.5", -0.5},      {"", 0},          {"  ", 0},           {"1e30", 1e30},
              {"&HFF", 255},    {"- 5", -5},         {"1e400", {}},    {"-1e400", {}},      {"nan", {}},
              {"inf", {}},      {"-inf", {}},        {"abc", {}},      {"-", {}},           {".", {}},
              {"+.E3", {}}};
  for (const Caso& c : casi) {
    // None of the texts reads as -7, so finding it afterwards proves that a refused text left the
    // variable alone. An empty text is accepted as 0, while "abc", for which Val gives 0, is
    // refused.
    double v = -7;
    EXPECT_EQ(ValDigitato(c.testo, v), c.atteso.has_value()) << c.testo;
    EXPECT_EQ(v, c.atteso.value_or(-7)) << c.testo;
  }
  for (const char* testo : {"1e400", "-1e400", "nan", "inf", "abc", ""}) {
    double d = -7;
    float f = -7;
    // Of these texts only the empty one counts as a number.
    const bool numero = *testo == '\0';
    EXPECT_EQ(InterpretaNumeroDigitato(testo, d), numero) << testo;
    EXPECT_EQ(InterpretaNumeroDigitato(testo, f), numero) << testo;
  }
  float f = 0;
  EXPECT_FALSE(InterpretaNumeroDigitato("3.5e38", f)) << "past a Single";
  // The largest Single is about 3.4028e38, so this value just fits and 3.5e38 does not, though a
  // double holds both.
  EXPECT_TRUE(InterpretaNumeroDigitato("3.4e38", f));
}

}  // namespace
}  // namespace rasolt
