/*
 * Compares the hyperbolic and inverse functions with the standard library's double results, then
 * checks the run-time error numbers expected at and beyond their limits.
 */
#include "model/matematica.h"

#include <gtest/gtest.h>

#include "supporto/supporto.h"

#include <cmath>

#include "platform/errori.h"

namespace rasolt {
namespace {

using test::NumeroErroreDi;

TEST(Matematica, HyperbolicFunctions) {
  for (float x : {-2.5f, -0.5f, 0.0f, 0.75f, 3.0f}) {
    EXPECT_NEAR(CalcolaCosenoIperbolico(x), std::cosh(static_cast<double>(x)),
                1e-12 * std::cosh(static_cast<double>(x)))
        << x;
    // The tolerance scales with the cosine because the sine is 0 at x = 0, which would leave no
    // tolerance at all.
    EXPECT_NEAR(CalcolaSenoIperbolico(x), std::sinh(static_cast<double>(x)),
                1e-12 * std::cosh(static_cast<double>(x)))
        << x;
    EXPECT_NEAR(CalcolaTangenteIperbolica(x), std::tanh(static_cast<double>(x)), 1e-12) << x;
  }
  EXPECT_EQ(NumeroErroreDi([] { CalcolaCosenoIperbolico(1000); }), ErrOverflow);
  // The true tangent is practically -1 here, yet overflow is expected, as e^1000 exceeds the
  // double range.
  EXPECT_EQ(NumeroErroreDi([] { CalcolaTangenteIperbolica(-1000); }), ErrOverflow);
}

TEST(Matematica, InverseFunctionsInsideTheirDomain) {
  for (float x : {-0.9f, -0.5f, 0.0f, 0.3f, 0.99f}) {
    EXPECT_NEAR(CalcolaArcoSeno(x), std::asin(static_cast<double>(x)), 1e-12) << x;
    EXPECT_NEAR(CalcolaArcoCoseno(x), std::acos(static_cast<double>(x)), 1e-12) << x;
  }
  // At 1 and -1 the term 1 - x*x is 0, while at 1.5 it is -1.25; the two cases must give different
  // errors.
  EXPECT_EQ(NumeroErroreDi([] { CalcolaArcoSeno(1); }), ErrDivisioneZero);
  EXPECT_EQ(NumeroErroreDi([] { CalcolaArcoCoseno(-1); }), ErrDivisioneZero);
  EXPECT_EQ(NumeroErroreDi([] { CalcolaArcoSeno(1.5f); }), ErrChiamataNonValida);
}

}  // namespace
}  // namespace rasolt
