#include "flange/results/endviewcaptionscalc.h"

#include "kit/format.h"
#include "kit/units.h"

namespace flange {

QString nutClearanceCaption(double inches, bool si) {
  // No literal before the digits: the sign stands at the number ("-0.8",
  // not "- .8"), and a clearance below 1 keeps its leading 0.
  return QLatin1Char(' ') + kit::Format(kit::units::lengthFactor(si) * inches, "##0.0#");
}

void writeEndViewCaptions(EndView& v, bool si) {
  if (!v.boltsDrawn) return;
  const std::pair<const char*, double> clearances[] = {
      {"boltspace", v.nutToNut}, {"Boltdima", v.nutToOd}, {"Boltg1", v.nutToHub}};
  for (const auto& [name, inches] : clearances)
    for (OverlayLabel& l : v.drawing.labels)
      if (l.name == QLatin1String(name)) l.text = nutClearanceCaption(inches, si);
}

}  // namespace flange
