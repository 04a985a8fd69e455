#pragma once
// Average temperature of a vessel support skirt below a hot vessel: with the
// skirt parameter x = h K / sqrt(t) (h, t in mm; K 1.6 bare, 1.0 firebrick),
// floored at 120, Tavg = Tamb + 83.6 (Ttop - Tamb) / (15.5 + x), in deg C.
// English entries are taken to deg C and mm and the result back to deg F.
#include <QString>
#include <QStringList>

#include "kit/captionsheet.h"

namespace quickcalc {

// The inputs as typed: deg C and mm (SI) or deg F and in. (English).
struct SkirtEntry {
  double Tamb = 0;  // ambient temperature
  double Ttop = 0;  // temperature at the skirt top
  double h = 0;     // skirt height
  double t = 0;     // skirt wall thickness
  double K = 0;     // insulation factor: 1.6 none, 1.0 firebrick, 0 none chosen
};

struct SkirtResult {
  QString fatal;  // "Input error detected - " + reason
  QString focus;  // field at fault
  QStringList among;  // a conflict of these fields (conflictError)
  double x = 0;     // skirt parameter (mm based), at least 120
  double Tavg = 0;  // average skirt temperature in the entry unit
};

SkirtResult qcalcskirtCalc(const SkirtEntry& e, bool english);

// `Label12` of `qcalcskirt`: Tavg as "#.0".
kit::CaptionSheet qcalcskirtCaptions(const SkirtResult& r);

inline constexpr const char* kSkirtPrintFirst = "Execute the calculation before printing.";

}  // namespace quickcalc
