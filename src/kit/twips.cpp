/*
 * Converts between twips and pixels, each axis by its own logical resolution of the primary
 * screen, which is asked for anew at each call, so nothing is cached.
 */
#include "kit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kit {
namespace {
double dpiX() {
  const QScreen* s = QGuiApplication::primaryScreen();
  // With no primary screen, 96 dpi stands in: 1440 / 96 gives 15 twips a pixel.
  return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}
}  // namespace

double twipsPerPixelX() { return kTwipsPerInch / dpiX(); }
double twipsPerPixelY() { return kTwipsPerInch / dpiY(); }
// Rounds to the nearest pixel, halves away from zero, so a round trip can shift a value: at 96
// dpi, 100 twips give 7 pixels, which give back 105.
int twipsToPixelsX(double t) { return static_cast<int>(std::lround(t / twipsPerPixelX())); }
int twipsToPixelsY(double t) { return static_cast<int>(std::lround(t / twipsPerPixelY())); }
double pixelsToTwipsX(int p) { return p * twipsPerPixelX(); }
double pixelsToTwipsY(int p) { return p * twipsPerPixelY(); }

double screenWidthTwips() {
  const QScreen* s = QGuiApplication::primaryScreen();
  // Without a screen both fallbacks meet: 1024 pixels at 15 twips make 15360.
  return pixelsToTwipsX(s ? s->geometry().width() : 1024);
}
double screenHeightTwips() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return pixelsToTwipsY(s ? s->geometry().height() : 768);
}

}  // namespace kit
