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

bool convertible(Unit si, Unit eng) {
  return si != eng && dimensionOf(si) != Dimension::None && dimensionOf(si) == dimensionOf(eng);
}

QString emptiedWord(const QList<QLineEdit*>& boxes, bool si) {
  QStringList names;
  for (const QLineEdit* b : boxes) names << fieldCaption(b);
  const bool one = names.size() == 1;
  return QStringLiteral("The units are now %1. No factor converts %2 typed in the other units: %3 %4 been "
                        "emptied. Type %5 in %1 units.")
      .arg(si ? QStringLiteral("SI") : QStringLiteral("English"),
           one ? QStringLiteral("this value") : QStringLiteral("these values"), names.join(QStringLiteral(", ")),
           one ? QStringLiteral("has") : QStringLiteral("have"), one ? QStringLiteral("it") : QStringLiteral("them"));
}

constexpr const char* kKindUnits = "kit.kindUnits";
// What the last switch wrote in a box, and the value it was typed as.
constexpr const char* kWritten = "kit.switchWrote";
constexpr const char* kTyped = "kit.typedValue";
constexpr const char* kTypedSi = "kit.typedInSi";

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

UnitSwitchOutcome switchUnits(QWidget* window, bool si, const UnitSwitch& how) {
  UnitSwitchOutcome out;
  const std::optional<bool> was = boxesUnitSystem(window);
  setBoxesUnitSystem(window, si);
  if (was && *was == si) return out;
  out.switched = true;
  if (was) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
      if (how.keep.contains(box) || box->text().trimmed().isEmpty()) continue;
      // Units of each system that differ: the value means another thing in
      // the other system.
      const auto [siUnit, engUnit] = systemUnits(box);
      const bool forced = how.empty.contains(box);
      if (!forced && siUnit == engUnit) continue;
      // A box still showing what a switch wrote converts from the value
      // typed, not from the written digits: switched back it shows the value
      // typed (3 mm, never 2.99999999999999 mm).
      const bool written = box->property(kWritten).toString() == box->text();
      const QString typed = written ? box->property(kTyped).toString() : box->text();
      const bool typedSi = written ? box->property(kTypedSi).toBool() : !si;
      const Unit from = typedSi ? siUnit : engUnit, to = si ? siUnit : engUnit;
      const QString moved = forced || !convertible(siUnit, engUnit) ? QString()
                            : typedSi == si                         ? typed
                                                                    : convertedText(typed, from, to);
      if (!moved.isEmpty()) {
        box->setText(moved);
        box->setProperty(kWritten, moved);
        box->setProperty(kTyped, typed);
        box->setProperty(kTypedSi, typedSi);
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
  }
  for (const QString& name : how.companions) Forms::unload(name);
  if (how.closeResults) how.closeResults();
  if (!out.emptied.isEmpty()) msgBox(emptiedWord(out.emptied, si), MsgButtons::Ok, MsgIcon::Information, kMsgTitle, window);
  return out;
}

}  // namespace kit
