#include "kit/ui/msgbox.h"

#include <QApplication>
#include <QMessageBox>

namespace kit {
namespace {
MsgHandler& handler() {
  static MsgHandler h;
  return h;
}
}  // namespace

void setMsgBoxHandler(MsgHandler h) { handler() = std::move(h); }
bool hasMsgBoxHandler() { return static_cast<bool>(handler()); }

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
  if (handler()) return handler()(MsgRequest{text, title, buttons, icon});
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title);
  box.setText(text);
  switch (icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
  }
}

}  // namespace kit
