#pragma once
// Hyperbolic and inverse trigonometric functions of a Single, in double. An overflow of the
// exponential raises error 6; the inverse functions need |x| < 1 (x = ±1 raises error 11,
// |x| > 1 error 5).

namespace rasolt {

double CalcolaCosenoIperbolico(float x);
double CalcolaSenoIperbolico(float x);
double CalcolaTangenteIperbolica(float x);
// In radians.
double CalcolaArcoSeno(float x);
double CalcolaArcoCoseno(float x);

}  // namespace rasolt
