#pragma once
// Forces of a liquid slug turned by a pipe bend, from its change of momentum:
// Fx = d rho A V^2 (1 - cos a), Fy = -d rho A V^2 sin a, Fr = sqrt(Fx^2 + Fy^2),
// with the dynamic amplification factor d (1 to 2). The slug fills the bore
// and has constant density. Works in metres, kilograms and seconds.
#include <QString>
#include <QStringList>

#include "kit/captionsheet.h"

namespace quickcalc {

// The inputs as typed: SI mm, mm, m/s, kg/m3; English in., in., ft/s, lb/ft3.
struct SlugEntry {
  double Do = 0;   // pipe outside diameter
  double t = 0;    // actual wall thickness
  double V = 0;    // slug velocity
  double rho = 0;  // liquid density
  double a = 0;    // bend angle, degrees
  double d = 0;    // dynamic amplification factor
};

struct SlugResult {
  QString fatal;  // "Input error detected - " + reason
  QString focus;  // field at fault
  QStringList among;  // a conflict of these fields (conflictError)
  double Fx = 0, Fy = 0, Fr = 0;  // N
};

SlugResult qcalcslugCalc(const SlugEntry& e, bool english);

// `Label16`..`Label18` of `qcalcslug`: kN "#.00" (SI) or lbf "#.0" (English),
// in exponent form where that is wider than the caption.
kit::CaptionSheet qcalcslugCaptions(const SlugResult& r, bool english);

inline constexpr const char* kSlugPrintFirst = "Execute the calculation before printing.";

}  // namespace quickcalc
