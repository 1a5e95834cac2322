/*
 * Builds the hyperbolic functions from a pair of opposite exponentials and the inverse ones from
 * the arctangent.
 */
#include "model/matematica.h"

#include <cmath>

#include "platform/numeri.h"

namespace rasolt {

double CalcolaCosenoIperbolico(float x) { return Finito((Exp(x) + Exp(-static_cast<double>(x))) / 2); }

double CalcolaSenoIperbolico(float x) { return Finito((Exp(x) - Exp(-static_cast<double>(x))) / 2); }

double CalcolaTangenteIperbolica(float x) {
  const double piu = Exp(x);
  const double meno = Exp(-static_cast<double>(x));
  return Dividi(piu - meno, piu + meno);
}

double CalcolaArcoSeno(float x) {
  const double v = x;
  return std::atan(Dividi(v, Sqr(1 - v * v)));
}

double CalcolaArcoCoseno(float x) {
  const double v = x;
  // 2·atan(1) is π/2, so this is the complement of the arcsine: 0.6 gives 1.5708 − 0.6435 =
  // 0.9273.
  return std::atan(Dividi(-v, Sqr(1 - v * v))) + 2 * std::atan(1.0);
}

}  // namespace rasolt
