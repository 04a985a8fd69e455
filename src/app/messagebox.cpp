#include "app/messagebox.h"

#include "app/messagebox_form.h"
#include "kit/ui/msgbox.h"

namespace app {

void showMessage(const QString& text) {
  if (kit::hasMsgBoxHandler()) {
    kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
    return;
  }
  kit::form<messagebox>()->inform(text);
}

bool askQuestion(const QString& text) {
  if (kit::hasMsgBoxHandler()) {
    const bool ok = kit::msgBox(text, kit::MsgButtons::OkCancel, kit::MsgIcon::Question,
                                QStringLiteral("Karvell Help")) == kit::MsgAnswer::Ok;
    if (ok) messagebox::afterOk();
    return ok;
  }
  return kit::form<messagebox>()->ask(text);
}

}  // namespace app
