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

std::unique_ptr<QMessageBox> makeMsgBox(const MsgRequest& r, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(r.title);
  box->setTextFormat(Qt::PlainText);
  // The text as given, so a path copied from the box is the path. A word too
  // long for the screen (a path of 300 characters) the box itself wraps
  // anywhere rather than between words; nothing is inserted to break it.
  box->setText(r.text);
  switch (r.icon) {
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (r.buttons) {
    case MsgButtons::Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  return box;
}

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
  const MsgRequest request{text, title, buttons, icon};
  if (handler()) return handler()(request);
  const auto box = makeMsgBox(request, QApplication::activeWindow());
  switch (box->exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
  }
}

}  // namespace kit
