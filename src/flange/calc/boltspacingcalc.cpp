#include "flange/calc/boltspacingcalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"

namespace flange {

namespace {
constexpr double kPi = 3.141592654;
const char* const kGroup[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label8",
                              "Label9", "Label10", "lblbsrec", "lblbsact", "Lblbsc"};
}  // namespace

BoltSpacing boltSpacing(double kL, double a, double t, double m, double n, double C) {
  BoltSpacing b;
  b.bsmax = kL * (2 * a + 6 * t / (m + 0.5));
  b.actual = kL * C * kPi / n;
  b.limit = kL * t + 2 * kL * a;
  // The ratio is taken in inches so it is the same number in both unit systems.
  const double actualIn = C * kPi / n, limitIn = t + 2 * a;
  b.bsc = actualIn > limitIn ? std::sqrt(actualIn / limitIn) : 1.0;
  if (b.bsc < 1) b.bsc = 1;
  const QString act = kit::Format(b.actual, " #0.###"), rec = kit::Format(b.bsmax, " #0.###");
  b.adequate = kit::Val(act) < kit::Val(rec);
  return b;
}

void hideBoltSpacingGroup(CaptionSheet& s) {
  for (const char* l : kGroup) s.hide(Win::Out2, QString::fromLatin1(l));
}

double writeBoltSpacing(CaptionSheet& s, bool applied, bool si, double a, double t, double m, double n,
                        double C, bool& failed) {
  hideBoltSpacingGroup(s);
  s.set(Win::Out2, "Label8", QString());
  if (!applied) return 1.0;
  for (const char* l : kGroup) s.show(Win::Out2, QString::fromLatin1(l));
  const double kL = kit::units::lengthFactor(si);
  s.set(Win::Out2, "Label8", kit::units::lengthBracketWord(si));
  const BoltSpacing b = boltSpacing(kL, a, t, m, n, C);
  s.set(Win::Out2, "lblbsrec", kit::Format(b.bsmax, " #0.###"));
  s.set(Win::Out2, "lblbsact", kit::Format(b.actual, " #0.###"));
  if (b.adequate) {
    s.color(Win::Out1, "Lblspacingsatus", kBlue);
    s.set(Win::Out1, "Lblspacingsatus", "Bolt spacing adaquate.");
  } else {
    s.color(Win::Out1, "Lblspacingsatus", kRed);
    s.set(Win::Out1, "Lblspacingsatus", "Bolt spacing NOT adaquate.");
    failed = true;
  }
  s.set(Win::Out2, "Label10", kit::Format(b.limit, " #0.###"));
  s.set(Win::Out2, "Lblbsc", kit::Format(b.bsc, " #0.###"));
  return s.val(Win::Out2, "Lblbsc");
}

}  // namespace flange
