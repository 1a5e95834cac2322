#pragma once
// Colours of the program (RGB Longs, or numbers of the 16-colour palette) as Qt colours.
#include <QColor>
#include <cstdint>

namespace rasolt {

QColor ColoreQt(int32_t rgb);
// Colour n of the 16-colour palette; a number outside 0..15 gives black.
QColor ColoreTavolozzaQt(int numero);

}  // namespace rasolt
