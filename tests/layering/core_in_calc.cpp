// Built as a calculation is built: Qt Core and the Core part of the platform
// layer compile.
#include <QString>

#include "kit/captionsheet.h"
#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"

double coreInCalculation() { return kit::Val(QStringLiteral("1")) * kit::units::kMmPerIn; }
