#include "kit/ui/unitswitch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <limits>

#include "kit/format.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"

namespace kit {

namespace {

constexpr const char* kBoxesSystem = "kit.boxesUnitSystem";
constexpr const char* kKindUnits = "kit.kindUnits";
// What the last conversion (a switch, or a change of the box's meaning)
// wrote in a box, the text it was typed as and its unit, the exact value
// that text stands for (a conversion's own text stands for its unrounded
// value) and the exact value of what is shown.
constexpr const char* kWritten = "kit.switchWrote";
constexpr const char* kTyped = "kit.typedValue";
constexpr const char* kTypedUnit = "kit.typedUnit";
constexpr const char* kTypedExact = "kit.typedExact";
constexpr const char* kShownExact = "kit.shownExact";
// A kept label's declaration and the words that name it.
constexpr const char* kKeptRange = "kit.keptRange";
constexpr const char* kKeptCaption = "kit.keptCaption";

QString emptiedWord(const QStringList& names, const QString& system) {
  const bool one = names.size() == 1;
  return QStringLiteral("The units are now %1. No factor converts %2 typed in the other units: %3 %4 been "
                        "emptied. Type %5 in %1 units.")
      .arg(system, one ? QStringLiteral("this value") : QStringLiteral("these values"), listedNames(names),
           one ? QStringLiteral("has") : QStringLiteral("have"), one ? QStringLiteral("it") : QStringLiteral("them"));
}

// The band a value written in `to` is held to: the declared range's in the
// system that types it in that unit, else its kind's in that unit (a
// magnitude field declares the old system's unit alone), else none.
Band bandFor(const FieldRange& r, Unit to) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (r.checked() && r.si == to) return bandIn(r, true);
  if (r.checked() && r.eng == to) return bandIn(r, false);
  if (r.checked() && r.quantity != Quantity::None && rangeRow(r.quantity).dimension == dimensionOf(to))
    return bandIn(FieldRange{r.quantity, to, to}, true);
  return {-inf, inf, false, false};
}

// One value a switch moves: a box, or a kept label.
struct Held {
  QWidget* w;
  std::optional<std::pair<Unit, Unit>> fromTo;
  Band band;  // in the unit it goes to
};

// The value moved into its new unit, or empty where nothing converts it.
// A value still showing what a switch wrote converts from the value typed,
// not from the written digits: switched back it shows the value typed (3 mm,
// never 2.99999999999999 mm or 3.00000 mm).
bool move(const Held& h) {
  const QString text = h.w->property("text").toString();
  const bool written = h.w->property(kWritten).toString() == text;
  const QString typed = written ? h.w->property(kTyped).toString() : text;
  const Unit typedIn = written ? Unit(h.w->property(kTypedUnit).toInt()) : h.fromTo->first;
  const QVariant typedExact = written ? h.w->property(kTypedExact) : QVariant();
  const double exact = typedExact.isValid() ? typedExact.toDouble() : typed.trimmed().toDouble();
  QString moved;
  double shown = exact;
  if (typedIn == h.fromTo->second) {
    moved = typed;
  } else if (!convertedText(typed, typedIn, h.fromTo->second).isEmpty()) {
    shown = fromBase(toBase(exact, typedIn), h.fromTo->second);
    moved = bandDigitsText(shown, h.band);
  }
  if (moved.isEmpty()) return false;
  h.w->setProperty(kWritten, moved);
  h.w->setProperty(kTyped, typed);
  h.w->setProperty(kTypedUnit, int(typedIn));
  h.w->setProperty(kTypedExact, exact);
  h.w->setProperty(kShownExact, shown);
  h.w->setProperty("text", moved);
  return true;
}

using KeptUnits = std::function<std::optional<std::pair<Unit, Unit>>(const QLabel*)>;

UnitSwitchOutcome moveAll(QWidget* window, const BoxUnits& boxUnits, const KeptUnits& keptUnits,
                          const QString& system, const UnitSwitch& how) {
  UnitSwitchOutcome out;
  out.switched = true;
  QStringList emptiedNames;
  const auto take = [&](QWidget* w, const std::optional<std::pair<Unit, Unit>>& fromTo, const FieldRange& r,
                        bool forced, const QString& caption) -> int {
    if (w->property("text").toString().trimmed().isEmpty()) return 0;
    if (!forced && (!fromTo || fromTo->first == fromTo->second)) return 0;
    const Held h{w, fromTo, fromTo ? bandFor(r, fromTo->second) : Band{}};
    if (!forced && move(h)) return 1;
    // A text no number reads from is left for the entry check to refuse.
    bool number = false;
    w->property("text").toString().trimmed().toDouble(&number);
    if (!number && !forced) return 0;
    w->setProperty("text", QString());
    emptiedNames << caption;
    return -1;
  };
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (how.keep.contains(box)) continue;
    const int moved = take(box, boxUnits(box), fieldRange(box), how.empty.contains(box), fieldCaption(box));
    if (moved > 0) out.converted << box;
    if (moved < 0) out.emptied << box;
  }
  for (QLabel* kept : window->findChildren<QLabel*>()) {
    const std::optional<FieldRange> r = keptRange(kept);
    if (!r) continue;
    // A kept value is a box's copy: the same units and band as the box.
    const int moved = take(kept, keptUnits(kept), *r, false, keptCaption(kept));
    if (moved > 0) out.keptConverted << kept;
    if (moved < 0) out.keptEmptied << kept;
  }
  for (const QString& name : how.companions) Forms::unload(name);
  if (how.closeResults) how.closeResults();
  if (!emptiedNames.isEmpty())
    msgBox(emptiedWord(emptiedNames, system), MsgButtons::Ok, MsgIcon::Information, kMsgTitle, window);
  return out;
}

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

void declareKept(QLabel* kept, const FieldRange& range, const QString& caption) {
  kept->setProperty(kKeptRange, QVariant::fromValue(range));
  kept->setProperty(kKeptCaption, caption);
}

std::optional<FieldRange> keptRange(const QLabel* kept) {
  const QVariant v = kept->property(kKeptRange);
  if (!v.isValid()) return std::nullopt;
  return v.value<FieldRange>();
}

QString keptCaption(const QLabel* kept) { return kept->property(kKeptCaption).toString(); }

void noteConverted(QLineEdit* box, const QString& shown, double exact, Unit unit) {
  box->setProperty(kWritten, shown);
  box->setProperty(kTyped, shown);
  box->setProperty(kTypedUnit, int(unit));
  box->setProperty(kTypedExact, exact);
  box->setProperty(kShownExact, exact);
}

std::optional<double> convertedValue(const QLineEdit* box) {
  const QVariant exact = box->property(kShownExact);
  if (!exact.isValid() || box->property(kWritten).toString() != box->text()) return std::nullopt;
  return exact.toDouble();
}

QString convertedText(const QString& text, Unit from, Unit to) {
  if (dimensionOf(from) != dimensionOf(to) || dimensionOf(from) == Dimension::None) return {};
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return {};
  return generalText(fromBase(toBase(v, from), to));
}

QString listedNames(const QStringList& names) {
  if (names.size() < 2) return names.join(QString());
  QStringList quoted;
  for (const QString& n : names) quoted << QLatin1Char('"') + n + QLatin1Char('"');
  const QString last = quoted.takeLast();
  return QStringLiteral("%1 and %2").arg(quoted.join(QStringLiteral(", ")), last);
}

std::optional<bool> boxesUnitSystem(const QWidget* window) {
  const QVariant v = window->property(kBoxesSystem);
  if (!v.isValid()) return std::nullopt;
  return v.toBool();
}

void setBoxesUnitSystem(QWidget* window, bool si) { window->setProperty(kBoxesSystem, si); }

UnitSwitchOutcome switchUnitsBetween(QWidget* window, const BoxUnits& units, const QString& system,
                                     const UnitSwitch& how) {
  return moveAll(window, units, [](const QLabel*) { return std::optional<std::pair<Unit, Unit>>{}; }, system, how);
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
  const auto between = [si](std::pair<Unit, Unit> systems) {
    const auto [siUnit, engUnit] = systems;
    return si ? std::pair{engUnit, siUnit} : std::pair{siUnit, engUnit};
  };
  const BoxUnits boxes = [&](const QLineEdit* box) -> std::optional<std::pair<Unit, Unit>> {
    return between(systemUnits(box));
  };
  const KeptUnits kept = [&](const QLabel* label) -> std::optional<std::pair<Unit, Unit>> {
    const std::optional<FieldRange> r = keptRange(label);
    if (!r) return std::nullopt;
    return between({r->si, r->eng});
  };
  return moveAll(window, boxes, kept, si ? QStringLiteral("SI") : QStringLiteral("English"), how);
}

}  // namespace kit
