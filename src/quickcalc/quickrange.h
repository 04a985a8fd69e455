#pragma once
// The quick calculations' range check: once a calculation's own checks pass
// (or it only ran out of double range), every field of its window is held to
// its declared range (kit/inputranges.h). The first field refused is named in
// the calculators' fatal message and takes the cursor.
#include <QString>
#include <QWidget>

#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/msgbox.h"
#include "quickcalc/quickrefusalcalc.h"

namespace quickcalc {

// Kinds the calculators share, in their units (SI | English).
inline const kit::FieldRange kLength{kit::Quantity::Length, kit::Unit::Mm, kit::Unit::In};
// A pipe's outside diameter, NPS 1/8 to water mains and penstocks: typed a
// thousand times over (219 m for 219.1 mm) it is refused.
inline const kit::FieldRange kPipeDiameter{kit::Quantity::PipeDiameter, kit::Unit::Mm, kit::Unit::In};
inline const kit::FieldRange kTemperature{kit::Quantity::Temperature, kit::Unit::DegC, kit::Unit::DegF};

// Whether a calculation's refusal leaves the range check to run first: none,
// or only its overflow ("Values too large").
inline bool ownChecksPassed(const QString& fatal) {
  return fatal.isEmpty() || fatal == QString::fromLatin1(kInputErrorPrefix) + QString::fromLatin1(kTooLarge);
}

// True when a field was refused (the message shown, the cursor put in it).
inline bool refusedOutOfRange(const QWidget* window, bool si) {
  const auto r = kit::checkFieldRanges(window, si);
  if (!r) return false;
  kit::focusRefused(*r);
  kit::msgBox(r->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
  return true;
}

// A conflict of several fields (conflictError): each of them is held to its
// band first, so a slipped value (a diameter of 1e-300) is named by it; else
// the one typed last is named before the calculation's reason, the cursor in
// it ("Input error detected - Pipe Outside Dia. Do: the wall must be less
// than half the outside diameter.").
template <class Result>
void refuseConflict(QWidget* window, bool si, const Result& r) {
  if (const auto band = kit::checkFieldRanges(window, r.among, si)) {
    kit::focusRefused(*band);
    kit::msgBox(band->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  const QString name = kit::conflictField(window, r.among, r.focus);
  QString message = r.fatal;
  if (const QLineEdit* f = window->findChild<QLineEdit*>(name))
    message.insert(int(qstrlen(kInputErrorPrefix)), kit::fieldCaption(f) + QStringLiteral(": "));
  kit::focusControl(window, name);
  kit::msgBox(message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
}

}  // namespace quickcalc
