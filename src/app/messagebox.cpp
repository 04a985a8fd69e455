#include "app/messagebox.h"

#include "app/messagebox_form.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/msgbox.h"

namespace app {

namespace {
// An information message as the tests' handler answers it; false when no
// handler is installed.
bool informedByHandler(const QString& text) {
  if (!kit::hasMsgBoxHandler()) return false;
  kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
  return true;
}
}  // namespace

void showMessage(const QString& text) {
  if (!informedByHandler(text)) kit::form<messagebox>()->inform(text);
}

void showEntryRefusal(const QString& text, QLineEdit* field) {
  if (!informedByHandler(text)) kit::form<messagebox>()->informHoldingKeys(text, field);
}

bool askQuestion(const QString& question) {
  // Asked as the window system closes a window (the quit question): what the
  // close took back from a field is said with it, so no key goes unnoticed.
  const QString note = kit::takeCloseNote();
  const QString text = note.isEmpty() ? question : question + QStringLiteral("\n\n") + note;
  if (kit::hasMsgBoxHandler()) {
    const bool ok = kit::msgBox(text, kit::MsgButtons::OkCancel, kit::MsgIcon::Question,
                                QStringLiteral("Karvell Help")) == kit::MsgAnswer::Ok;
    if (ok) messagebox::afterOk();
    return ok;
  }
  return kit::form<messagebox>()->ask(text);
}

}  // namespace app
