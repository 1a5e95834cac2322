/*
 * Pins the exact text that the formatting helpers produce, blanks included. Numbers are rounded,
 * grouped and right-aligned in a fixed field, and a number too wide for its field becomes a
 * centred dash. Text helpers centre, reverse, clean and join strings, counting characters and not
 * bytes where UTF-8 letters occur. Some helpers change the string they are given, so those tests
 * pass a named variable and check it afterwards.
 */
#include "model/formattazione.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/errori.h"

namespace rasolt {
namespace {

// Rounding takes two steps: first to 15 significant digits, then to the decimals asked for. So
// 0.9949999999999997 becomes 0.995000000000000 and then 1.00, while 0.9949999999999994 stays below
// the half and gives 0.99. When the text does not fit, sign included, a dash is centred with the
// smaller half of the blanks on the left: -123456 fits 7 places but not 6. Grouping is on for 1
// and off for 0 and 2, negative decimals count as none, and a negative zero loses its sign.
TEST(FormattazioneNumero, RoundsHalvesAwayFromZeroAndAlignsRight) {
  struct Caso {
    double v;
    int larghezza, decimali, raggruppa;
    const char* separatore;
    const char* atteso;
  } casi[] = {
      {3.14159, 8, 2, 0, "", "    3.14"},
      {-2.5, 6, 0, 0, "", "    -3"},
      {2.5, 4, 0, 0, "", "   3"},
      {1234567, 12, 0, 1, ".", "   1.234.567"},
      {1234567, 12, 0, 0, ".", "     1234567"},
      {1234567, 12, 0, 2, ".", "     1234567"},
      {1234567.891, 14, 2, 1, "'", "  1'234'567.89"},
      {123, 5, 0, 1, ".", "  123"},
      {0, 4, 2, 0, "", "0.00"},
      {0.5, 3, 0, 0, "", "  1"},
      {0.125, 6, 2, 0, "", "  0.13"},
      {-0.125, 6, 2, 0, "", " -0.13"},
      {7, 6, 3, 0, "", " 7.000"},
      {0.995, 5, 2, 0, "", " 1.00"},
      {0.9949999999999997, 5, 2, 0, "", " 1.00"},  // the 15-digit text carries into the units
      {0.9949999999999994, 5, 2, 0, "", " 0.99"},
      {123456, 4, 0, 0, "", " -  "},
      {123456, 1, 0, 0, "", "-"},
      {123456, 0, 0, 0, "", "-"},
      {123456, 5, 0, 0, "", "  -  "},
      {-123456, 7, 0, 0, "", "-123456"},
      {-123456, 6, 0, 0, "", "  -   "},
      {1.5, 3, 2, 0, "", " - "},
      {1.5, 4, -1, 0, "", "   2"},
      // The 15 significant digits are the exact value rounded half to even: ties of the binary
      // value itself, carries into a new digit, the edges where the general conversion changes form.
      {1234567890122.625, 16, 0, 0, "", "   1234567890123"},
      {694804717603.0625, 24, 6, 1, ".", "  694.804.717.603.062000"},
      {-123456789012344.5, 24, 5, 0, "", "  -123456789012344.00000"},
      {9.4999999999999982, 4, 0, 0, "", "  10"},
      {9.9949999999999992, 6, 2, 0, "", " 10.00"},
      {0.0000123, 12, 8, 0, "", "  0.00001230"},
      {-0.000123, 12, 8, 0, "", " -0.00012300"},
      {999999999999999.38, 22, 0, 1, "'", " 1'000'000'000'000'000"},
      {-0.0, 6, 2, 0, "", "  0.00"},
      {0.0049999999999999004, 6, 2, 0, "", "  0.00"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(FormattaNumero(c.v, c.larghezza, c.decimali, c.raggruppa, c.separatore), c.atteso)
        << c.v << " " << c.larghezza << " " << c.decimali;
}

TEST(FormattazioneNumero, VeryLargeAndVerySmallValuesAreWrittenOut) {
  // Values the general conversion writes with an exponent come out in plain digits.
  EXPECT_EQ(FormattaNumero(1.5e15, 20, 0, 0, ""), "    1500000000000000");
  // Sixteen digits and five separators take 21 places, which leaves four blanks in a field of 25.
  EXPECT_EQ(FormattaNumero(1.5e15, 25, 0, 1, "."), "    1.500.000.000.000.000");
  EXPECT_EQ(FormattaNumero(2e20, 25, 1, 0, ""), "  200000000000000000000.0");
  EXPECT_EQ(FormattaNumero(0, 8, 6, 0, ""), "0.000000");
  EXPECT_EQ(FormattaNumero(0.0000123, 10, 7, 0, ""), " 0.0000123");
  EXPECT_EQ(FormattaNumero(0.0000123, 10, 8, 0, ""), "0.00001230");
  // Five decimals cut 0.0000123 to 0.00001, and the sign stays because a digit other than zero is
  // left.
  EXPECT_EQ(FormattaNumero(-0.0000123, 10, 5, 0, ""), "  -0.00001");
}

// The text has five characters but six bytes, so the field of 6 still needs one blank. The literal
// is split after \xB7 because a hex escape would otherwise take the digits 234 as its own.
TEST(FormattazioneNumero, GroupsWithAMultiByteSeparatorCountCharacters) {
  // "·" takes two bytes in memory and one place in the field.
  EXPECT_EQ(FormattaNumero(1234, 6, 0, 1, "\xC2\xB7"), " 1\xC2\xB7" "234");
}

TEST(FormattazioneNumero, NonFiniteValuesRaiseError6) {
  for (double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    try {
      FormattaNumero(v, 10, 2, 0, "");
      // Reached when nothing was thrown; without it a value that was silently formatted would
      // pass.
      FAIL();
    } catch (const ErroreRunTime& e) {
      EXPECT_EQ(e.Numero(), ErrOverflow);
    }
  }
}

TEST(FormattazioneNumero, ComeModelloTakesWidthAndDecimalsFromTheModel) {
  // The width is the length of the model, 6, and the decimals are the characters after its point,
  // 2. Zeros in the model do not pad the number with zeros.
  EXPECT_EQ(FormattaComeModello(2.5f, "000.00"), "  2.50");
  EXPECT_EQ(FormattaComeModello(2.5f, "0000"), "   3");
  EXPECT_EQ(FormattaComeModello(1234.5f, "######.0"), "  1234.5");
  EXPECT_EQ(FormattaComeModello(0.1f, "0.0.00"), "0.1000");  // decimals after the first point
  // "12345.0" needs 7 places and the model offers 4, so the dash appears as it does in
  // FormattaNumero.
  EXPECT_EQ(FormattaComeModello(12345, "00.0"), " -  ");
}

// Blanks around the text are dropped before centring: "  ab  " in 5 places is "ab" with one blank
// before and two after. A text that is too long keeps its beginning, and a width of zero or less
// gives an empty string.
TEST(FormattazioneTesti, CentraTestoPutsTheSmallerHalfOnTheLeft) {
  struct Caso {
    const char* testo;
    int larghezza;
    const char* atteso;
  } casi[] = {
      {"abc", 10, "   abc    "}, {"abcdef", 4, "abcd"}, {"  ab  ", 5, " ab  "}, {"ab", 2, "ab"},
      {"", 3, "   "},           {"abc", 0, ""},        {"abc", -2, ""},        {"\xC3\xA0" "b", 4, " \xC3\xA0" "b "},
      {"\xC3\xA8\xC3\xA8\xC3\xA8", 2, "\xC3\xA8\xC3\xA8"},
  };
  for (const auto& c : casi) EXPECT_EQ(CentraTesto(c.testo, c.larghezza), c.atteso) << c.testo << " " << c.larghezza;
}

TEST(FormattazioneTesti, FormattaDurataWritesHoursMinutesAndSeconds) {
  struct Caso {
    float secondi;
    const char* atteso;
  } casi[] = {
      {3725, "1 ore, 2 minuti, 5 secondi"},
      {60, "1 minuti"},
      {0, ""},
      {5, "5 secondi"},
      {3600, "1 ore"},
      {3605, "1 ore, 5 secondi"},
      {125, "2 minuti, 5 secondi"},
      {90000, "25 ore"},
      {2.5f, "2 secondi"},
      {3.5f, "4 secondi"},
      {0.4f, ""},
      {3599.6f, "1 ore"},
      {7199.7f, "2 ore"},
  };
  for (const auto& c : casi) EXPECT_EQ(FormattaDurata(c.secondi), c.atteso) << c.secondi;
}

TEST(FormattazioneTesti, SmallTextHelpers) {
  EXPECT_EQ(DueCifre(0), "00");
  EXPECT_EQ(DueCifre(7), "07");
  EXPECT_EQ(DueCifre(9), "09");
  EXPECT_EQ(DueCifre(10), "10");
  // Two digits are a minimum width, so longer numbers are not cut.
  EXPECT_EQ(DueCifre(123), "123");

  EXPECT_EQ(InvertiStringa("abc"), "cba");
  EXPECT_EQ(InvertiStringa(""), "");
  EXPECT_EQ(InvertiStringa("p\xC3\xA0" "x"), "x\xC3\xA0" "p");  // a letter stays whole

  // The argument is changed in place and also returned, hence the check on both.
  std::string nome = "Casa Rossi.v2";
  EXPECT_EQ(CorreggiNomeFile(nome), "Casa_Rossi_v2");
  EXPECT_EQ(nome, "Casa_Rossi_v2");
  // Each of the twelve characters between a and b becomes one underscore, which keeps the length.
  std::string tutti = "a\",.\\/:*?<>| b";
  EXPECT_EQ(CorreggiNomeFile(tutti), "a____________b");
}

TEST(FormattazioneTesti, PreparaTermineSommaDependsOnTheSignOfTheLeadingNumber) {
  struct Caso {
    const char* testo;
    const char* atteso;
  } casi[] = {{"12.5", " + 12.5"}, {"0", ""}, {"0.00", ""}, {"", ""}, {"abc", ""},
              {"-3", "-3"},        {"2X", " + 2X"}, {"-0.5 kg", "-0.5 kg"}};
  for (const auto& c : casi) {
    std::string t = c.testo;
    PreparaTermineSomma(t);
    EXPECT_EQ(t, c.atteso) << c.testo;
  }
}

}  // namespace
}  // namespace rasolt
