/*
 * Turns a calculation result or a unit choice into a caption sheet of texts and show or hide
 * orders for named controls, which the window then applies. No control is touched here, and a
 * refused result yields a sheet as well as a valid one.
 */
#include "modules/jacketed/refractorycaptionscalc.h"

#include "kit/format.h"

namespace jacketed {

kit::CaptionSheet refractoryCaptions(const RefractoryResult& r) {
  kit::CaptionSheet s;
  const QString w = QString::fromLatin1(kRefractoryWindow);
  if (!r.fatal.isEmpty()) {
    s.hide(w, {"Frameresults", "Commprint"});
    return s;
  }
  if (r.outsideAci)
    s.set(w, QStringLiteral("acinote"),
          r.si ? QStringLiteral("Er extrapolated: ACI 318 gives Ec for 1440 to 2560 kg/m3 only.")
               : QStringLiteral("Er extrapolated: ACI 318 gives Ec for 90 to 160 lb/ft3 only."));
  // Sent on every valid run, not just when the note is needed: a note shown for 80 lb/ft3 must go
  // again once 120 is entered.
  s.show(w, QStringLiteral("acinote"), r.outsideAci);
  s.set(w, QStringLiteral("Label14"), kit::Format(r.Ip, QStringLiteral("#.0000E+00")));
  s.set(w, QStringLiteral("Label15"), kit::Format(r.Ir, QStringLiteral("#.0000E+00")));
  // Er and Eq arrive in psi, so 3000000 psi shows in SI as about 2.06842E+04 MPa. Ip and Ir are
  // already in the entered length unit and take no factor.
  s.set(w, QStringLiteral("Label21"), kit::Format(r.Er * r.outfac, QStringLiteral("#.00000E+00")));
  s.set(w, QStringLiteral("Label25"), kit::Format(r.Eq * r.outfac, QStringLiteral("#.00000E+00")));
  s.set(w, QStringLiteral("Label28"), kit::Format(r.ratio, QStringLiteral("#.00")));
  s.show(w, QStringLiteral("Frameresults"));
  s.show(w, QStringLiteral("Commprint"));
  return s;
}

kit::CaptionSheet refractoryUnitCaptions(bool si) {
  struct Row {
    const char* label;
    const char* si;
    const char* eng;
  };
  static constexpr Row rows[] = {
      {"Label7", "mm.", "in."},     {"Label8", "mm.", "in."},
      {"Label9", "mm.", "in."},     {"Label10", "kg/m3", "lb/ft3"},
      {"Label11", "MPa", "lb/in2"}, {"Label16", "mm4", "in4"},
      {"Label17", "mm4", "in4"},    {"Label19", "MPa", "x 10^6 lb/in2"},
      {"Label22", "MPa", "lb/in2"}, {"Label26", "MPa", "lb/in2"},
  };
  kit::CaptionSheet s;
  const QString w = QString::fromLatin1(kRefractoryWindow);
  for (const Row& row : rows)
    s.set(w, QString::fromLatin1(row.label), QString::fromLatin1(si ? row.si : row.eng));
  return s;
}

}  // namespace jacketed
