#include "platform/qt/colori.h"

#include "platform/tavolozza.h"

namespace rasolt {

QColor ColoreQt(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QColor ColoreTavolozzaQt(int numero) { return numero >= 0 && numero < 16 ? ColoreQt(ColoreTavolozza(numero)) : QColor(Qt::black); }

}  // namespace rasolt
