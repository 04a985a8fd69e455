#include "quickcalc/qcalcflgcalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/verdictdigits.h"
#include "kit/units.h"
#include "quickcalc/quickrefusalcalc.h"

namespace quickcalc {

using namespace kit::units;

FlgResult qcalcflgCalc(const FlgEntry& e, bool si) {
  FlgResult r;
  const double len = si ? kMmPerIn : 1.0;
  const double area = si ? kMmPerIn * kMmPerIn : 1.0;
  const double stress = si ? kPsiPerMpa : 1.0;
  const double C = e.C / len, Ab = e.Ab / area, nb = e.nb, Df = e.Df / len, P = e.P * stress,
               Sy = e.Sy * stress;
  // A bolt circle left blank is named as missing, not compared with the gasket.
  if (C <= 0) return inputError<FlgResult>("Bolt circle <= 0", "Text1");
  if (Df > C) return conflictError<FlgResult>(kGasketOutside, {"Text4", "Text1"});
  if (Ab <= 0) return inputError<FlgResult>("Bolt area <= 0", "Text2");
  if (nb <= 0) return inputError<FlgResult>("No of bolts <= 0", "Text3");
  if (Df <= 0) return inputError<FlgResult>("Gasket OD <= 0", "Text4");
  if (P <= 0) return inputError<FlgResult>("Pressure <= 0", "Text5");
  if (Sy <= 0) return inputError<FlgResult>("Yield stress <= 0", "Text6");
  constexpr double pi = 3.1415927;
  const double Abt = nb * Ab;
  const double Ap = Df * Df * (pi / 4);
  // NC-3658.3: Sy/36 (Sy in ksi) is not taken greater than unity; a bolt
  // yield typed where the flange's is asked would otherwise raise the
  // moments past the clause.
  r.syRatio = Sy / 36000;
  r.syCapped = r.syRatio > 1;
  const double k = std::min(r.syRatio, 1.0);
  r.ML = (C / 4) * (Sy * Abt - Ap * P);
  r.Mfs = Abt * C * (k * 3125);
  r.Mfd = k * C * (11250 * Abt - P * Df * Df * (pi / 16));
  r.outFactor = si ? kNmPerLbfIn : kLbfFtPerLbfIn;
  if (!std::isfinite(r.ML) || !std::isfinite(r.Mfs) || !std::isfinite(r.Mfd)) return inputError<FlgResult>(kTooLarge, "Text1");
  // Bolts that yield under the pressure alone leave no moment to allow: a
  // negative allowable moment is no result.
  if (r.Mfd < 0) return conflictError<FlgResult>(kBoltsBelowPressure, {"Text2", "Text3", "Text4", "Text5"});
  if (r.ML < 0)
    return conflictError<FlgResult>(kYieldLoadBelowPressure, {"Text6", "Text2", "Text3", "Text4", "Text5"});
  return r;
}

kit::CaptionSheet qcalcflgCaptions(const FlgResult& r) {
  kit::CaptionSheet s;
  const QString W = QStringLiteral("qcalcflg"), pat = QStringLiteral(" 0.##### e+##");
  s.set(W, QStringLiteral("Label16"), kit::Format(r.ML * r.outFactor, pat));
  s.set(W, QStringLiteral("Label17"), kit::Format(r.Mfs * r.outFactor, pat));
  s.set(W, QStringLiteral("Label18"), kit::Format(r.Mfd * r.outFactor, pat));
  s.set(W, QStringLiteral("Label24"),
        r.syCapped ? QStringLiteral("Mfs and Mfd take Sy/36 = 1, not %1: ASME III NC-3658.3 holds Sy/36 (Sy in ksi) "
                                    "to unity.")
                         .arg(kit::againstStatedBounds(r.syRatio, kit::formatted(QStringLiteral("0.000")),
                                                       {{1.0, kit::Fails::Above}}, kit::kMostMoreDecimals))
                   : QString());
  s.show(W, QStringLiteral("Label24"), r.syCapped);
  return s;
}

}  // namespace quickcalc
