#include "quickcalc/qcalcelongcalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/inputranges.h"
#include "kit/refusalreasons.h"
#include "kit/units.h"
#include "quickcalc/quickrefusalcalc.h"
#include "quickcalc/qcalcexpcalc.h"

namespace quickcalc {

using namespace kit::units;

ElongInput elongInput(const ElongEntry& e, bool si, bool outside) {
  const double len = si ? 1.0 : kMmPerIn;
  const double mod = si ? 1.0 : 1.0e6 / kPsiPerMpa;  // 10^6 psi -> MPa
  const double pre = si ? kMpaPerBar : 1.0 / kPsiPerMpa;
  return {e.Do * len, e.t * len, e.E * mod, e.nu, e.P * pre, outside, expUnitFactor(si), si};
}

ElongResult qcalcelongCalc(const ElongInput& in) {
  ElongResult r;
  if (in.Do <= 0) return inputError<ElongResult>("Pipe outside dia. <= 0", "Text1");
  if (in.t <= 0) return inputError<ElongResult>("Pipe wall thk <= 0", "Text2");
  if (2 * in.t > in.Do) return conflictError<ElongResult>(kit::reasons::kWallInsideDiameter, {"Text2", "Text1"});
  if (in.E <= 0) return inputError<ElongResult>("Young's Modulus <= 0", "Text3");
  if (in.nu <= 0.2) return inputError<ElongResult>("Poisson's Ratio <= 0.2", "Text4");
  if (in.nu >= 0.4) return inputError<ElongResult>("Poisson's Ratio >= 0.4", "Text4");
  if (in.P <= 0) return inputError<ElongResult>("Pressure <= 0", "Text5");
  r.d = in.outside ? in.Do : in.Do - 2 * in.t;
  r.strain = (0.5 - in.nu) * (r.d * in.P) / (2 * in.t * in.E);
  r.elong = r.strain * in.lengthFactor;
  // Inputs near the double range (1e308) overflow: refuse rather than show inf.
  if (!std::isfinite(r.strain) || !std::isfinite(r.elong)) return inputError<ElongResult>(kTooLarge, "Text1");
  // The strain is elastic (Hooke's law on the two pressure stresses). A wall
  // so thin (1e-300) that the hoop stress P d / 2t passes the strength of any
  // pipe metal (the range table's top stress) gives no strain the pipe could
  // take: refused, naming the wall and the limit in the window's units.
  const kit::FieldRange stress{kit::Quantity::Stress, kit::Unit::MPa, kit::Unit::Psi_S};
  if (r.d * in.P / (2 * in.t) > kit::rangeRow(kit::Quantity::Stress).band.hi) {
    const kit::Band b = kit::bandIn(stress, in.si);
    ElongResult refused = inputError<ElongResult>("", "Text2");
    refused.fatal += QStringLiteral("Wall Thickness t too thin: the hoop stress P.d/2t exceeds %1 %2, more than any "
                                    "pipe metal carries")
                         .arg(kit::Format(b.hi, QStringLiteral("0")), kit::unitWord(in.si ? stress.si : stress.eng));
    refused.overstressed = true;
    return refused;
  }
  return r;
}

kit::CaptionSheet qcalcelongCaptions(const ElongResult& r) {
  kit::CaptionSheet s;
  const QString W = QStringLiteral("qcalcelong");
  // Label18 is 795 twips wide: nine characters at 8 point.
  s.set(W, QStringLiteral("Label18"), kit::FormatWithin(r.elong, QStringLiteral(" #.000"), 9, QStringLiteral(" 0.00e+00")));
  s.set(W, QStringLiteral("Label15"),
        kit::Format(r.strain, r.strain > 0.001 ? QStringLiteral(" #.00000") : QStringLiteral(".###e+##")));
  return s;
}

}  // namespace quickcalc
