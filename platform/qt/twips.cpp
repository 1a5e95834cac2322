/*
 * Converts lengths between twips and pixels: TwipsPerPixel gives the factor that callers hand to
 * Pixel and Twips. At 96 dpi it is 15, so 100 twips give lround(6.67) = 7 pixels.
 */
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace rasolt {

namespace {
constexpr double kTwipsPerPollice = 1440;
constexpr double kDpiPredefiniti = 96;
}  // namespace

double TwipsPerPixel(const QWidget* widget) {
  double dpi = 0;
  if (widget) dpi = widget->logicalDpiX();
  else if (const QScreen* schermo = QGuiApplication::primaryScreen()) dpi = schermo->logicalDotsPerInchX();
  // With neither widget nor screen dpi is still 0, and the default keeps the division valid.
  return kTwipsPerPollice / (dpi > 0 ? dpi : kDpiPredefiniti);
}

int Pixel(double twips, double twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

double Twips(int pixel, double twipsPerPixel) { return pixel * twipsPerPixel; }

}  // namespace rasolt
