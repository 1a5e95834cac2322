#include "model/valori.h"

#include "platform/numeri.h"
#include "platform/servizi_ui.h"

namespace rasolt {

bool ControllaCompreso(float x, float a, float b) {
  return CalcolaMinimo(a, b) <= x && x <= CalcolaMassimo(a, b);
}

float InterpolaSuRetta(float x1, float x2, float y1, float y2, float x) {
  // Each operation is done in double and narrowed: for one operation on two Singles that is the
  // Single result itself, and an overflow raises error 6 instead of giving an infinity.
  auto s = [](double v) { return CSng(v); };
  if (x1 == x2) return s((static_cast<double>(y2) - y1) / 2);
  const float a = s(static_cast<double>(y1) * x2);
  const float b = s(static_cast<double>(y2) * x1);
  const float dy = s(static_cast<double>(y2) - y1);
  const float c = s(static_cast<double>(x) * dy);
  const float numeratore = s(s(static_cast<double>(a) - b) + static_cast<double>(c));
  const float denominatore = s(static_cast<double>(x2) - x1);
  return s(Dividi(numeratore, denominatore));
}

double ArrotondaMultiplo(double x, int32_t n) {
  return Dividi(Round(Finito(static_cast<double>(n) * x)), n);
}

void AttendiSecondi(ServiziUI& ui, float secondi) {
  if (secondi > 0) ui.Pausa(secondi);
}

}  // namespace rasolt
