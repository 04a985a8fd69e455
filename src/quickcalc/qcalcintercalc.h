#pragma once
// Linear interpolation between two tabulated points (x1, y1) and (x2, y2),
// for example an allowable stress between two temperatures of a code table.
// No units: the numbers are used as typed.
#include <QString>

#include "kit/captionsheet.h"

namespace quickcalc {

struct InterEntry {
  double x = 0;   // value at which to interpolate
  double x1 = 0;  // first tabulated argument
  double x2 = 0;  // second tabulated argument
  double y1 = 0;  // value at x1
  double y2 = 0;  // value at x2
};

struct InterResult {
  QString fatal;  // the inputs are beyond what double precision carries
  double y = 0;
};

// y = y2 - ((y2 - y1)(x2 - x)) / (x2 - x1), in that order; y2 when x1 and x2
// are equal as numbers written out; outside the interval it extrapolates.
InterResult qcalcinterCalc(const InterEntry& e);

inline constexpr double kInterLargest = 1.0e100;
inline constexpr const char* kInterTooLarge = "Input error detected - Values too large to interpolate";

// `Label2` of `qcalcinter`: " #.000", or " 0.##### e+##" above 1000 or below 0.001 in size.
kit::CaptionSheet qcalcinterCaptions(const InterResult& r);

}  // namespace quickcalc
