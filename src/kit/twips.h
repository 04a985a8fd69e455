#pragma once
#include <QPoint>
#include <QSize>

namespace kit {

// Twips: 1/1440 inch. Window positions and sizes are defined in twips; the
// screen's logical resolution turns them into pixels (96 dpi: 15 twips a pixel).
constexpr double kTwipsPerInch = 1440.0;

double twipsPerPixelX();
double twipsPerPixelY();

int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);

// The desktop size in twips, as the windows place and size themselves by it.
double screenWidthTwips();
double screenHeightTwips();

// Twips to device units of a paint device of the given resolution (dots per inch).
inline double twipsToDevice(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }

}  // namespace kit
