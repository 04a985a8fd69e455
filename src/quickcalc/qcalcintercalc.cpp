/*
 * Interpolates on plain doubles, then picks the number format for the window's label.
 */
#include "quickcalc/qcalcintercalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/val.h"

namespace quickcalc {

InterResult qcalcinterCalc(const InterEntry& e) {
  InterResult r;
  // For x 150 between (100, 20) and (200, 18): 18 - (-2 * 50) / 100 = 19.
  if (kit::Val(kit::generalText(e.x1)) == kit::Val(kit::generalText(e.x2))) r.y = e.y2;
  else r.y = e.y2 - ((e.y2 - e.y1) * (e.x2 - e.x)) / (e.x2 - e.x1);
  // Beyond 1e100 the caption's two-digit exponent would not hold it.
  if (!std::isfinite(r.y) || std::fabs(r.y) >= kInterLargest) {
    r.y = 0;
    r.fatal = QString::fromLatin1(kInterTooLarge);
  }
  return r;
}

kit::CaptionSheet qcalcinterCaptions(const InterResult& r) {
  kit::CaptionSheet s;
  const double a = std::fabs(r.y);
  // Zero is below 0.001, so it takes the exponent pattern too.
  const bool sci = a > 1000 || a < 1.0 / 1000;
  s.set(QStringLiteral("qcalcinter"), QStringLiteral("Label2"),
        kit::Format(r.y, sci ? QStringLiteral(" 0.##### e+##") : QStringLiteral(" #.000")));
  return s;
}

}  // namespace quickcalc
