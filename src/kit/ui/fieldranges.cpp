/*
 * Ties a permitted range to a field as a dynamic property and a unit system to a window as a named
 * child object, then turns what is typed into refusals. A check gives nullopt when it has no
 * complaint, else the message together with the field it concerns. The checks over several fields
 * stop at the first refusal, so the order of the fields decides which message is given.
 */
#include "kit/ui/fieldranges.h"

#include <QVariant>
#include <QWidget>
#include <utility>

#include "kit/ui/lasttyped.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/unitswitch.h"

namespace kit {

namespace {
constexpr const char* kProperty = "kitFieldRange";


// A window's declared unit system, owned by the window and found by its name.
constexpr const char* kUnitSystem = "kitUnitSystem";
class UnitSystem : public QObject {
 public:
  UnitSystem(QWidget* window, std::function<bool()> si) : QObject(window), si_(std::move(si)) {
    setObjectName(QLatin1String(kUnitSystem));
  }
  bool si() const { return si_(); }

 private:
  std::function<bool()> si_;
};

const UnitSystem* declaredOn(const QWidget* w) {
  // Direct children only, so a declaration on a widget nested inside is not taken for this one's.
  return dynamic_cast<const UnitSystem*>(w->findChild<QObject*>(QLatin1String(kUnitSystem), Qt::FindDirectChildrenOnly));
}
}  // namespace

void declareUnitSystem(QWidget* window, std::function<bool()> si) {
  Q_ASSERT_X(!declaredOn(window), "kit::declareUnitSystem", "a window declares its unit system once");
  new UnitSystem(window, std::move(si));
}

// Climbs from the field itself through its parents, and the nearest declaration wins. Nullopt
// means that none was found, which is not the same as false.
std::optional<bool> unitSystemOf(const QWidget* field) {
  for (const QWidget* w = field; w; w = w->parentWidget())
    if (const UnitSystem* u = declaredOn(w)) return u->si();
  return std::nullopt;
}

QString entryRefusal(const QLineEdit* field, const QString& reason) {
  return entryRefusal(fieldRange(field), unitSystemOf(field), fieldCaption(field), reason);
}

void setFieldRange(QLineEdit* field, const FieldRange& range) {
  field->setProperty(kProperty, QVariant::fromValue(range));
}

// Keeps the upper limit of the kind's band and whether it is open, but starts the band at 0: a
// band of -20 to 150 becomes 0 to 150. The unit of the system chosen here fills both unit places,
// so the stored range no longer depends on the system.
void setMagnitudeRange(QLineEdit* field, const FieldRange& kind, bool si) {
  const Unit u = si ? kind.si : kind.eng;
  const Band b = bandIn(kind, si);
  setFieldRange(field, {kind.quantity, u, u, {0, b.hi, false, b.hiOpen}});
  rememberKindUnits(field, kind);
}

FieldRange fieldRange(const QLineEdit* field) {
  const QVariant v = field->property(kProperty);
  return v.isValid() ? v.value<FieldRange>() : FieldRange{};
}

// Marks and blanks are taken off the end one at a time, in whatever order they stand: "Flow rate
// :" loses its colon, then the blank before it. A name made of these alone ends empty, and the
// object name is used instead.
QString fieldCaption(const QLineEdit* field) {
  // A prompt's runs of blanks (they line up its symbols on screen) read as
  // one in a message.
  QString s = field->accessibleName().simplified();
  while (s.endsWith(QLatin1Char(':')) || s.endsWith(QLatin1Char('=')) || s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s.isEmpty() ? field->objectName() : s;
}

std::optional<FieldRefusal> checkFieldRange(QLineEdit* field, bool si) {
  const FieldRange range = fieldRange(field);
  if (!range.checked()) return std::nullopt;
  if (auto message = rangeRefusal(range, field->text(), si, fieldCaption(field)))
    return FieldRefusal{*message, field};
  return std::nullopt;
}

std::optional<FieldRefusal> checkFieldSign(QLineEdit* field, bool si) {
  if (auto message = signRefusal(fieldRange(field), field->text(), si, fieldCaption(field)))
    return FieldRefusal{*message, field};
  return std::nullopt;
}

std::optional<QString> signRefusal(const QLineEdit* field) {
  const std::optional<bool> si = unitSystemOf(field);
  return si ? signRefusal(fieldRange(field), field->text(), *si, fieldCaption(field))
            : signRefusal(fieldRange(field), field->text(), fieldCaption(field));
}

std::optional<FieldRefusal> checkFieldRanges(const QWidget* window, bool si) {
  if (!window) return std::nullopt;
  for (QLineEdit* f : window->findChildren<QLineEdit*>()) {
    // A field the user cannot type into is not held to its range.
    if (!f->isEnabled() || f->isReadOnly()) continue;
    // A field of a frame the current choice hides takes no part in the case.
    if (!f->isVisibleTo(window)) continue;
    if (auto r = checkFieldRange(f, si)) return r;
  }
  return std::nullopt;
}

// Unlike the check of a whole window, this one does not pass over disabled, read-only or hidden
// fields. A name with no field is skipped.
std::optional<FieldRefusal> checkFieldRanges(const QWidget* window, const QStringList& names, bool si) {
  if (!window) return std::nullopt;
  for (const QString& name : names)
    if (QLineEdit* f = window->findChild<QLineEdit*>(name))
      if (auto r = checkFieldRange(f, si)) return r;
  return std::nullopt;
}

FieldRefusal conflictRefusal(const QWidget* window, const QStringList& among, const QString& first,
                             const QString& text, bool si, Wording wording) {
  // A field outside its own range is reported before the conflict between fields.
  if (auto band = checkFieldRanges(window, among, si)) return *band;
  const QString name = conflictField(window, among, first);
  return {wording == Wording::Reason ? ownRefusal(window, name, text) : namedRefusal(window, name, text),
          name.isEmpty() ? nullptr : window->findChild<QLineEdit*>(name)};
}

QString ownRefusal(const QWidget* window, const QString& fieldName, const QString& reason) {
  if (fieldName.isEmpty()) return reason;
  const QLineEdit* f = window ? window->findChild<QLineEdit*>(fieldName) : nullptr;
  return QStringLiteral("Fatal Error - %1: %2").arg(f ? fieldCaption(f) : fieldName, reason);
}

// Only a message starting with a lower-case letter gets the prefix: "must exceed 5" for a field
// captioned Flow becomes "Fatal Error - Flow: must exceed 5", while one starting with a capital or
// a digit is returned as it is.
QString namedRefusal(const QWidget* window, const QString& fieldName, const QString& message) {
  if (fieldName.isEmpty() || message.isEmpty() || !message.front().isLower()) return message;
  return ownRefusal(window, fieldName, message);
}

void focusRefused(const FieldRefusal& r) { focusAfterMessage(r.field); }

}  // namespace kit
