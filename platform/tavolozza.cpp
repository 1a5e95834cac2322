/*
 * Looks up a colour number in a constant table of sixteen packed RGB Longs.
 */
#include "platform/tavolozza.h"

#include <string>

#include "platform/errori.h"

namespace rasolt {

int32_t ColoreTavolozza(int indice) {
  static constexpr int32_t kColori[16] = {0,        8388608, 32768,    8421376, 128,      8388736,
                                          32896,    12632256, 8421504, 16711680, 65280,   16776960,
                                          255,      16711935, 65535,   16777215};
  // Checked before the lookup, because an index below 0 or above 15 would read outside the table.
  if (indice < 0 || indice > 15) throw ErroreRunTime(ErrChiamataNonValida, "colore " + std::to_string(indice));
  return kColori[indice];
}

}  // namespace rasolt
