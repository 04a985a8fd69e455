#include "app/messagebox.h"

#include "kit/ui/msgbox.h"

namespace app {

void showMessage(const QString& text) {
  kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
}

bool askQuestion(const QString& text) {
  return kit::msgBox(text, kit::MsgButtons::OkCancel, kit::MsgIcon::Question) == kit::MsgAnswer::Ok;
}

}  // namespace app
