#pragma once
// Small value helpers used across the program: exchange, minimum and maximum, range test,
// straight-line interpolation, rounding to a multiple and the fixed pause.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace rasolt {

class ServiziUI;

template <class T>
void ScambiaValori(T& a, T& b) {
  T t = std::move(a);
  a = std::move(b);
  b = std::move(t);
}

// The smaller of the two; a when they are equal.
template <class A, class B>
std::common_type_t<A, B> CalcolaMinimo(const A& a, const B& b) {
  if (b < a) return b;
  return a;
}

// The larger of the two; a when they are equal.
template <class A, class B>
std::common_type_t<A, B> CalcolaMassimo(const A& a, const B& b) {
  if (b > a) return b;
  return a;
}

// True when x lies between a and b, ends included, whichever of the two is the smaller.
bool ControllaCompreso(float x, float a, float b);

// The ordinate at x of the straight line through (x1, y1) and (x2, y2), every intermediate term
// a Single. With x1 = x2 it is (y2 - y1) / 2: the colour scales take 150 from the range 0..300
// when a scale's minimum equals its maximum.
float InterpolaSuRetta(float x1, float x2, float y1, float y2, float x);

// x rounded to a multiple of 1/n: the nearest whole number to n*x (halves to even) over n.
double ArrotondaMultiplo(double x, int32_t n);

// A fixed pause that leaves a status message readable; tests and benchmarks set it to nothing.
void AttendiSecondi(ServiziUI& ui, float secondi);

}  // namespace rasolt
