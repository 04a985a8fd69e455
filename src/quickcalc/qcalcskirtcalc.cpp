/*
 * Checks a skirt entry, computes its average temperature in deg C and mm, and formats it for the
 * window. The first failed check returns at once, so the code below can divide by the root of t.
 */
#include "quickcalc/qcalcskirtcalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "quickcalc/quickrefusalcalc.h"

namespace quickcalc {

using namespace kit::units;

SkirtResult qcalcskirtCalc(const SkirtEntry& e, bool english) {
  SkirtResult r;
  if (e.Ttop <= e.Tamb)
    return conflictError<SkirtResult>("Temp <= amb. temp. Only positive temp change is allowed", {"temptop", "ambt"});
  if (e.h <= 0) return inputError<SkirtResult>("Skirt height not entered or invalid", "heighth");
  if (e.t <= 0) return inputError<SkirtResult>("Skirt thickness not entered or invalid", "thk");
  if (e.K < 1) return inputError<SkirtResult>("Insulation 'K' value not defined.", "");
  double Tamb = e.Tamb, Ttop = e.Ttop, h = e.h, t = e.t;
  if (english) {
    Tamb = (Tamb - kDegFAtZeroC) / kDegFPerDegC;
    Ttop = (Ttop - kDegFAtZeroC) / kDegFPerDegC;
    h *= kMmPerIn;
    t *= kMmPerIn;
  }
  // The parameter has a lower bound of 120: short, thick skirts run no hotter
  // than 83.6/135.5 of the way from ambient to the top.
  r.x = std::max(h * e.K / std::sqrt(t), 120.0);
  // With h 500, t 25 and K 1 the parameter is 100, raised to 120; between 20 and 300 deg C the
  // average is 20 + 23408 / 135.5 = 192.8.
  double Tavg = Tamb + 83.6 * (Ttop - Tamb) / (15.5 + r.x);
  if (english) Tavg = Tavg * kDegFPerDegC + kDegFAtZeroC;
  // Huge temperatures can overflow in the product above.
  if (!std::isfinite(Tavg)) return inputError<SkirtResult>(kTooLarge, "temptop");
  r.Tavg = Tavg;
  return r;
}

kit::CaptionSheet qcalcskirtCaptions(const SkirtResult& r) {
  kit::CaptionSheet s;
  s.set(QStringLiteral("qcalcskirt"), QStringLiteral("Label12"), kit::Format(r.Tavg, QStringLiteral("#.0")));
  return s;
}

}  // namespace quickcalc
