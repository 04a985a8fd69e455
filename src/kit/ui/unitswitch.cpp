#include "kit/ui/unitswitch.h"

#include <QLineEdit>
#include <QPoint>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "kit/format.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"

namespace kit {

namespace {

constexpr const char* kBoxesSystem = "kit.boxesUnitSystem";

QString emptiedWord(const QList<QLineEdit*>& boxes, const QString& system) {
  QStringList names;
  for (const QLineEdit* b : boxes) names << fieldCaption(b);
  const bool one = names.size() == 1;
  return QStringLiteral("The units are now %1. No factor converts %2 typed in the other units: %3 %4 been "
                        "emptied. Type %5 in %1 units.")
      .arg(system,
           one ? QStringLiteral("this value") : QStringLiteral("these values"), names.join(QStringLiteral(", ")),
           one ? QStringLiteral("has") : QStringLiteral("have"), one ? QStringLiteral("it") : QStringLiteral("them"));
}

constexpr const char* kKindUnits = "kit.kindUnits";
// What the last switch wrote in a box, and the value it was typed as.
constexpr const char* kWritten = "kit.switchWrote";
constexpr const char* kTyped = "kit.typedValue";
constexpr const char* kTypedUnit = "kit.typedUnit";

}  // namespace

void rememberKindUnits(QLineEdit* box, const FieldRange& kind) {
  box->setProperty(kKindUnits, QPoint(int(kind.si), int(kind.eng)));
}

std::pair<Unit, Unit> systemUnits(const QLineEdit* box) {
  const QVariant kind = box->property(kKindUnits);
  if (kind.isValid()) return {Unit(kind.toPoint().x()), Unit(kind.toPoint().y())};
  const FieldRange r = fieldRange(box);
  return {r.si, r.eng};
}

QString convertedText(const QString& text, Unit from, Unit to) {
  if (dimensionOf(from) != dimensionOf(to) || dimensionOf(from) == Dimension::None) return {};
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return {};
  return generalText(fromBase(toBase(v, from), to));
}

std::optional<bool> boxesUnitSystem(const QWidget* window) {
  const QVariant v = window->property(kBoxesSystem);
  if (!v.isValid()) return std::nullopt;
  return v.toBool();
}

void setBoxesUnitSystem(QWidget* window, bool si) { window->setProperty(kBoxesSystem, si); }

UnitSwitchOutcome switchUnitsBetween(QWidget* window, const BoxUnits& units, const QString& system,
                                     const UnitSwitch& how) {
  UnitSwitchOutcome out;
  out.switched = true;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (how.keep.contains(box) || box->text().trimmed().isEmpty()) continue;
    const std::optional<std::pair<Unit, Unit>> fromTo = units(box);
    const bool forced = how.empty.contains(box);
    if (!forced && (!fromTo || fromTo->first == fromTo->second)) continue;
    // A box still showing what a switch wrote converts from the value
    // typed, not from the written digits: switched back it shows the value
    // typed (3 mm, never 2.99999999999999 mm).
    const bool written = box->property(kWritten).toString() == box->text();
    const QString typed = written ? box->property(kTyped).toString() : box->text();
    const Unit typedIn = written ? Unit(box->property(kTypedUnit).toInt()) : fromTo ? fromTo->first : Unit{};
    const QString moved = forced || !fromTo           ? QString()
                          : typedIn == fromTo->second ? typed
                                                      : convertedText(typed, typedIn, fromTo->second);
    if (!moved.isEmpty()) {
      box->setText(moved);
      box->setProperty(kWritten, moved);
      box->setProperty(kTyped, typed);
      box->setProperty(kTypedUnit, int(typedIn));
      out.converted << box;
      continue;
    }
    // A text no number reads from is left for the entry check to refuse.
    bool number = false;
    box->text().trimmed().toDouble(&number);
    if (!number && !forced) continue;
    box->clear();
    out.emptied << box;
  }
  for (const QString& name : how.companions) Forms::unload(name);
  if (how.closeResults) how.closeResults();
  if (!out.emptied.isEmpty())
    msgBox(emptiedWord(out.emptied, system), MsgButtons::Ok, MsgIcon::Information, kMsgTitle, window);
  return out;
}

UnitSwitchOutcome switchUnits(QWidget* window, bool si, const UnitSwitch& how) {
  const std::optional<bool> was = boxesUnitSystem(window);
  setBoxesUnitSystem(window, si);
  if (was && *was == si) return {};
  if (!was) {
    for (const QString& name : how.companions) Forms::unload(name);
    if (how.closeResults) how.closeResults();
    return {.switched = true};
  }
  // Units of each system that differ: the value means another thing in the
  // other system.
  const auto units = [si](const QLineEdit* box) -> std::optional<std::pair<Unit, Unit>> {
    const auto [siUnit, engUnit] = systemUnits(box);
    if (siUnit == engUnit) return std::pair{siUnit, engUnit};
    return si ? std::pair{engUnit, siUnit} : std::pair{siUnit, engUnit};
  };
  return switchUnitsBetween(window, units, si ? QStringLiteral("SI") : QStringLiteral("English"), how);
}

}  // namespace kit
