/*
 * Checks small value helpers: minimum, maximum and swap, a range test, linear interpolation,
 * rounding to a fraction and a timed pause. The numeric ones are called directly and compared with
 * worked results, including ties, equal bounds and overflow. The pause goes through a scripted UI
 * service, whose recorded events are then inspected.
 */
#include "model/valori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/errori.h"
#include "platform/servizi_ui.h"

namespace rasolt {
namespace {

TEST(UtilitaValori, MinimumAndMaximumKeepTheFirstOfEqualValues) {
  EXPECT_EQ(CalcolaMinimo(3, 2), 2);
  EXPECT_EQ(CalcolaMassimo(3, 2), 3);
  EXPECT_EQ(CalcolaMinimo(std::string("b"), std::string("a")), "a");
  // Equal values: the first argument comes back, as the sign of zero shows.
  EXPECT_TRUE(std::signbit(CalcolaMinimo(-0.0f, 0.0f)));
  EXPECT_FALSE(std::signbit(CalcolaMinimo(0.0f, -0.0f)));
  EXPECT_TRUE(std::signbit(CalcolaMassimo(-0.0f, 0.0f)));
  // Mixed argument types are compared without narrowing: 2.5 is not cut down to an int16_t.
  EXPECT_DOUBLE_EQ(CalcolaMassimo(int16_t{2}, 2.5), 2.5);

  std::string a = "uno", b = "due";
  ScambiaValori(a, b);
  EXPECT_EQ(a, "due");
  EXPECT_EQ(b, "uno");
}

TEST(UtilitaValori, ControllaCompresoAcceptsTheBoundsInEitherOrder) {
  EXPECT_TRUE(ControllaCompreso(2, 1, 3));
  EXPECT_TRUE(ControllaCompreso(2, 3, 1));
  EXPECT_TRUE(ControllaCompreso(1, 3, 1));
  EXPECT_TRUE(ControllaCompreso(3, 3, 1));
  EXPECT_FALSE(ControllaCompreso(0.999f, 1, 3));
  EXPECT_FALSE(ControllaCompreso(3.001f, 3, 1));
}

TEST(UtilitaValori, InterpolaSuRettaFollowsTheLineAndHalvesTheRiseOnEqualAbscissas) {
  EXPECT_FLOAT_EQ(InterpolaSuRetta(0, 10, 0, 100, 2.5f), 25);
  EXPECT_FLOAT_EQ(InterpolaSuRetta(0, 10, 0, 100, 12), 120);  // not clamped
  EXPECT_FLOAT_EQ(InterpolaSuRetta(10, 0, 100, 0, 2.5f), 25);
  // With equal abscissas the result is half the rise, (30 − 10) / 2 = 10, whatever x is; it is not
  // the midpoint 20.
  for (float x : {-3.0f, 5.0f, 1e6f}) EXPECT_FLOAT_EQ(InterpolaSuRetta(5, 5, 10, 30, x), 10);
  // A colour scale whose minimum equals its maximum takes the middle hue.
  EXPECT_FLOAT_EQ(InterpolaSuRetta(7, 7, 0, 300, 7), 150);
}

TEST(UtilitaValori, InterpolaSuRettaRoundsEveryTermToSingle) {
  const float x1 = 0.1f, x2 = 0.7f, y1 = 1.3f, y2 = 2.9f, x = 0.3f;
  // Each product and difference is stored in a float, so the expected value goes through the same
  // roundings; the exact comparison fails if intermediates are kept in double.
  const float a = y1 * x2, b = y2 * x1, dy = y2 - y1, c = x * dy;
  const float atteso = ((a - b) + c) / (x2 - x1);
  EXPECT_EQ(InterpolaSuRetta(x1, x2, y1, y2, x), atteso);
}

TEST(UtilitaValori, InterpolaSuRettaOverflowRaisesError6) {
  const float grande = std::numeric_limits<float>::max();
  try {
    // The numerator still fits in a single; dividing it by 1e-30 is what overflows.
    InterpolaSuRetta(0, 1e-30f, 0, grande, 1);
    FAIL();
  } catch (const ErroreRunTime& e) {
    EXPECT_EQ(e.Numero(), ErrOverflow);
  }
}

TEST(UtilitaValori, ArrotondaMultiploTakesHalvesToEven) {
  struct Caso {
    double x;
    int32_t n;
    double atteso;
  } casi[] = {{1.26, 4, 1.25}, {1.125, 4, 1.0}, {1.375, 4, 1.5}, {-1.125, 4, -1.0}, {2.5, 1, 2}, {3.5, 1, 4},
              {0.37, 10, 0.4}, {123.456, 100, 123.46}};
  for (auto c : casi) EXPECT_DOUBLE_EQ(ArrotondaMultiplo(c.x, c.n), c.atteso) << c.x << " " << c.n;
}

TEST(UtilitaValori, AttendiSecondiPausesThroughTheUiServices) {
  ServiziUIScriptati ui;
  AttendiSecondi(ui, 0.5f);
  AttendiSecondi(ui, 0);
  const auto pause = ui.Eventi(EventoUI::Tipo::Pausa);
  // Two calls but one event: a wait of zero seconds requests no pause.
  ASSERT_EQ(pause.size(), 1u);
  EXPECT_DOUBLE_EQ(std::stod(pause[0].testo), 0.5);
}

}  // namespace
}  // namespace rasolt
