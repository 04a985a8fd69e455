#pragma once
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace kit {

// The plain system message box, behind one function so that tests can answer
// it without a modal loop.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MsgRequest {
  QString text;
  QString title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
};

MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = QStringLiteral("Karvell Help"));

// The box msgBox shows, not yet run. Its text is the request's as it is: a
// long word (a path of 300 characters) wraps inside the box instead of
// running off the screen, with no character inserted to break it.
std::unique_ptr<QMessageBox> makeMsgBox(const MsgRequest& r, QWidget* parent = nullptr);

// While a handler is installed, msgBox shows nothing and returns its answer.
using MsgHandler = std::function<MsgAnswer(const MsgRequest&)>;
void setMsgBoxHandler(MsgHandler h);
bool hasMsgBoxHandler();

}  // namespace kit
