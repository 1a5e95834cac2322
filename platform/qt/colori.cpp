/*
 * Builds Qt colours from packed RGB values, looking palette numbers up first.
 */
#include "platform/qt/colori.h"

#include "platform/superficie_disegno.h"

namespace rasolt {

QColor ColoreQt(int32_t rgb) { return QColor(RossoDi(rgb), VerdeDi(rgb), BluDi(rgb)); }

QColor ColoreTavolozzaQt(int numero) { return ColoreQt(ColorePalette(numero)); }

}  // namespace rasolt
