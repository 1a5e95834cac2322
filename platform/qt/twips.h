#pragma once
// Twips and pixels. The program keeps places and sizes in twips (1/1440 inch), as its files and
// tables do; a window converts them with its screen's logical resolution.
class QWidget;

namespace rasolt {

// 1440 / the logical dots per inch of the widget's screen (of the primary screen without one).
double TwipsPerPixel(const QWidget* widget = nullptr);
// Twips to whole pixels, rounded to the nearest; pixels to twips.
int Pixel(double twips, double twipsPerPixel);
double Twips(int pixel, double twipsPerPixel);

}  // namespace rasolt
