#include "app/entrycheck.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>

#include "app/messagebox.h"
#include "app/messagebox_form.h"
#include "kit/ui/fieldranges.h"

namespace app {

namespace {

constexpr const char* kLeaveChecked = "karvellLeaveChecked";
constexpr const char* kStood = "karvellStood";  // the text that last passed the per-change check
// The finished number the field held as the person came to it: what a text
// left unfinished on leaving gives way to.
constexpr const char* kHeldOnEntry = "karvellHeldOnEntry";

constexpr const char* kBlankInNumber = "a number holds no blank.";

bool holdingKeys() {
  const messagebox* box = kit::Forms::find<messagebox>();
  return box && box->holdsKeys();
}

// The text the field held before the change now refused: the one that last
// stood. A field never checked before holds in its undo history only this
// change since its text was last set from code, so undoing all of it gives
// the text before the key.
QString textBefore(QLineEdit* field) {
  const QVariant stood = field->property(kStood);
  if (stood.isValid()) return stood.toString();
  const QSignalBlocker quiet(field);
  const QString now = field->text();
  while (field->isUndoAvailable()) field->undo();
  const QString before = field->text();
  field->setText(now);
  return isNumberBeingTyped(before) ? before : QString();
}

void heldOnEntry(QLineEdit* field, const QString& text) {
  if (isFinishedNumber(text)) field->setProperty(kHeldOnEntry, text);
}

// The focus-out check of one field, owned by it. It also notes the text
// before each key the field takes, so that a refusal of the key goes back to
// it even where a window set the text from code with its signals blocked.
class LeaveCheck : public QObject {
 public:
  explicit LeaveCheck(QLineEdit* field) : QObject(field) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    // A field being destroyed is a QLineEdit no more.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (e->type() == QEvent::KeyPress && field) {
      // A text the program set since the person came (a picker's answer).
      if (!field->isModified()) heldOnEntry(field, field->text());
      if (isNumberBeingTyped(field->text())) entryStands(field);
      else field->setProperty(kStood, QString());
      return false;
    }
    if (e->type() == QEvent::FocusIn && field) {
      heldOnEntry(field, field->text());
      return false;
    }
    if (e->type() != QEvent::FocusOut) return false;
    // The field's own context menu takes the focus for a moment; a hidden
    // field (its window closing) has nothing for the user to mend; the focus
    // going to a refusal's message leaves the field as the refusal left it.
    if (!field || static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason || !field->isVisible() ||
        field->isReadOnly() || holdingKeys())
      return false;
    if (!isFinishedNumber(field->text())) {
      const QString message = invalidEntry(field);
      // The value the field held before this edit comes back before the
      // message shows: nothing refused stands meanwhile, and nothing the
      // person had is lost ("1e" left behind in a box that held 350).
      field->setText(field->property(kHeldOnEntry).toString());
      entryStands(field);
      showEntryRefusal(message, field);
    }
    return false;
  }
};

int blanks(const QString& text) {
  return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }));
}

// A blank typed into a number: it reads as the number's end ("5 8" would
// stand as "5 " and refuse every digit after it), so it is refused as its
// key like a letter. Blanks a data file or the program wrote stand.
bool blankTyped(QLineEdit* field) {
  const int now = blanks(field->text());
  if (now == 0) return false;
  // A field never checked before has no text noted: it is read back from the
  // undo history (which resets that history and the cursor; the cursor is
  // put back where the key left it).
  if (!field->property(kStood).isValid()) {
    const int cursor = field->cursorPosition();
    field->setProperty(kStood, textBefore(field));
    field->setCursorPosition(cursor);
  }
  return now > blanks(field->property(kStood).toString());
}

bool check(QLineEdit* field, const std::optional<QString>& ownRefusal) {
  // Typed or pasted by the user, not set by the program or a data file.
  const bool typed = field->isModified();
  checkNumberOnLeaving(field);
  // A blank typed ends the number: named, since the field shows nothing
  // amiss once the blank is taken out.
  if (typed && blankTyped(field)) {
    refuseEntry(field, kit::entryRefusal(field, QLatin1String(kBlankInNumber)));
    return false;
  }
  if (!isNumberBeingTyped(field->text())) {
    refuseEntry(field, invalidEntry(field));
    return false;
  }
  if (ownRefusal) {
    refuseEntry(field, *ownRefusal);
    return false;
  }
  // A minus sign typed where the field's band holds no negative value is
  // refused at its key, naming the field. A value the program or a data file
  // set is left to Execute's range check, which names it as well.
  if (typed) {
    if (const auto sign = kit::signRefusal(field)) {
      refuseEntry(field, *sign);
      return false;
    }
  }
  entryStands(field);
  return true;
}

}  // namespace

QString invalidEntry(const QLineEdit* field) { return kit::entryRefusal(field, entryReason(field->text())); }

void checkNumberOnLeaving(QLineEdit* field) {
  if (field->property(kLeaveChecked).toBool()) return;
  field->setProperty(kLeaveChecked, true);
  field->installEventFilter(new LeaveCheck(field));
  // The check comes with the field's first change: the person came to the
  // field before it, so what it held then is read back from the change.
  if (field->hasFocus() && field->isModified()) {
    const int cursor = field->cursorPosition();
    const QString before = textBefore(field);
    field->setCursorPosition(cursor);
    field->setProperty(kStood, before);
    heldOnEntry(field, before);
  }
}

void entryStands(QLineEdit* field) { field->setProperty(kStood, field->text()); }

void refuseEntry(QLineEdit* field, const QString& message) {
  const QString refused = field->text();
  const QString before = textBefore(field);
  // The cursor stays where the refused key was typed.
  const int cursor = field->cursorPosition() - int(refused.size() - before.size());
  // A change of text runs the field's own check again, on a text that stands.
  field->setText(before);
  field->setCursorPosition(std::clamp(cursor, 0, int(before.size())));
  entryStands(field);
  showEntryRefusal(message, field);
}

bool checknumber(QLineEdit* field) { return check(field, std::nullopt); }

void checkSignOnly(QLineEdit* field) {
  if (!field->isModified()) return;
  const auto sign = kit::signRefusal(field);
  if (!sign) return;
  // Only the sign just typed goes: the field may hold a text no number check
  // would take back (such fields take no entry check as typed).
  QString kept = field->text();
  const int at = field->cursorPosition() - 1;
  kept.remove(at >= 0 && at < kept.size() && kept.at(at) == QLatin1Char('-') ? at : int(kept.indexOf(QLatin1Char('-'))), 1);
  field->setText(kept);
  field->setCursorPosition(std::clamp(at, 0, int(kept.size())));
  showEntryRefusal(*sign, field);
}

bool checknumber(QLineEdit* field, const std::optional<QString>& ownRefusal) { return check(field, ownRefusal); }

bool checkUnsignedNumber(QLineEdit* field, bool si) {
  const auto sign = kit::checkFieldSign(field, si);
  return check(field, sign ? std::optional<QString>(sign->message) : std::nullopt);
}

}  // namespace app
