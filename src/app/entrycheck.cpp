#include "app/entrycheck.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "app/messagebox.h"

namespace app {

namespace {

constexpr const char* kLeaveChecked = "karvellLeaveChecked";

// Empties the field before the message shows: the message box taking the
// focus then finds nothing left to refuse.
void refuse(QLineEdit* field) {
  field->clear();
  showMessage(QStringLiteral("Invalid Data Entry"));
}

// The focus-out check of one field, owned by it.
class LeaveCheck : public QObject {
 public:
  explicit LeaveCheck(QLineEdit* field) : QObject(field) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::FocusOut) return false;
    // A field being destroyed is a QLineEdit no more.
    auto* field = qobject_cast<QLineEdit*>(watched);
    // The field's own context menu takes the focus for a moment; a hidden
    // field (its window closing) has nothing for the user to mend.
    if (!field || static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason || !field->isVisible() ||
        field->isReadOnly())
      return false;
    if (!isFinishedNumber(field->text())) refuse(field);
    return false;
  }
};

}  // namespace

void checkNumberOnLeaving(QLineEdit* field) {
  if (field->property(kLeaveChecked).toBool()) return;
  field->setProperty(kLeaveChecked, true);
  field->installEventFilter(new LeaveCheck(field));
}

bool checknumber(QLineEdit* field) {
  checkNumberOnLeaving(field);
  if (isNumberBeingTyped(field->text())) return true;
  refuse(field);
  return false;
}

}  // namespace app
