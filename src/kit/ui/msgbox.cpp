#include "kit/ui/msgbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/ui/focusorder.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/keyboardafterclose.h"
#include "kit/ui/messagewindow.h"

namespace kit {
namespace {
MsgHandler& handler() {
  static MsgHandler h;
  return h;
}
// The box's label breaks lines between words only, so a word wider than the
// box (a path of 300 characters) would run off it. Such a text shows in a
// read-only text view instead, which breaks that word where the line is full
// and inserts nothing: what is shown, selected and copied is the text as given.
void showLongWordsWrapped(QMessageBox* box, const QString& text) {
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label || !box->layout()) return;
  constexpr int kWidth = 480;  // pixels, about the width the box wraps its text at
  const QFontMetrics fm(label->font());
  int widest = 0;
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) widest = std::max(widest, fm.horizontalAdvance(word));
  if (widest <= kWidth) return;
  auto* view = new QTextEdit(box);
  view->setObjectName(QStringLiteral("msgbox_wrapped_text"));
  view->setFont(label->font());
  view->setPlainText(text);
  view->setReadOnly(true);
  view->setFocusPolicy(Qt::ClickFocus);
  view->setFrameShape(QFrame::NoFrame);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->viewport()->setAutoFillBackground(false);
  view->setAccessibleName(text);
  view->setLineWrapMode(QTextEdit::FixedPixelWidth);
  view->setLineWrapColumnOrWidth(kWidth);
  view->document()->setDocumentMargin(0);
  view->document()->setTextWidth(kWidth);
  view->setFixedSize(kWidth, static_cast<int>(std::ceil(view->document()->size().height())));
  delete box->layout()->replaceWidget(label, view);
  label->hide();
}

}  // namespace

namespace {
// The control waiting for a message's answer, cleared as the control is
// destroyed. Held here rather than marked on the control: a message would
// otherwise look through every widget alive for the mark (each message an
// Execute shows, in every window loaded).
QPointer<QWidget>& waitingForMessage() {
  static QPointer<QWidget> w;
  return w;
}
}  // namespace

void focusAfterMessage(QWidget* control) {
  if (!control) return;
  waitingForMessage() = control;
  QTimer::singleShot(0, control, [control] {
    if (waitingForMessage() == control) focusNow(takeFocusAfterMessage());
  });
}

QWidget* takeFocusAfterMessage() { return std::exchange(waitingForMessage(), nullptr).data(); }

void focusNow(QWidget* control) {
  if (!control || !control->isVisible() || !control->isEnabled()) return;
  // Where no window manager gives the window back its activation as the
  // message closes.
  if (QApplication::activeWindow() == nullptr) control->activateWindow();
  putCursorIn(control);
}

void setMsgBoxHandler(MsgHandler h) { handler() = std::move(h); }
bool hasMsgBoxHandler() { return static_cast<bool>(handler()); }

std::unique_ptr<QMessageBox> makeMsgBox(const MsgRequest& r, QWidget* parent) {
  // Only a key pressed once the box can be read answers it.
  installFreshKeysRule();
  installKeyboardAfterCloseRule();
  auto box = std::make_unique<QMessageBox>(parent);
  tellsOnOpening(box.get());
  keepAbove(box.get());
  // A parent keeps its dialog above itself only; another top-level window
  // (a results window shown after it) would cover the box and take the
  // clicks meant for it. The box stays above all of them.
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  box->setWindowTitle(r.title);
  box->setTextFormat(Qt::PlainText);
  // The text as given, so a path copied from the box is the path.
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
  if (r.replacesFile) {
    Q_ASSERT(r.buttons == MsgButtons::YesNo);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
  }
  // Last: setting the icon or the buttons lays the box out anew.
  showLongWordsWrapped(box.get(), r.text);
  return box;
}

namespace {
MsgAnswer askNow(const MsgRequest& request, QWidget* raisedBy, QWidget* focusAfter) {
  // Before the box: the box, a child of the window, goes first, then a
  // window unloaded meanwhile.
  const HandlerWait wait;
  if (handler()) return handler()(request);
  QWidget* parent = raisedBy ? raisedBy->window() : topWindowSeen();
  if (!parent) parent = QApplication::activeWindow();
  // Held by a guard as well: a parent unloaded while the box waits takes the
  // box with it.
  QPointer<QMessageBox> box = makeMsgBox(request, parent).release();
  handsCursorTo(box, focusAfter);
  // Raised as it shows, where no window manager stacks it.
  QTimer::singleShot(0, box, [b = box.data()] {
    b->raise();
    b->activateWindow();
  });
  const int answer = box->exec();
  delete box.data();
  switch (answer) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
  }
}

}  // namespace

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, QWidget* raisedBy) {
  return msgBox(MsgRequest{text, title, buttons, icon}, raisedBy);
}

bool replaceConfirmed(const QString& text, MsgIcon icon, const QString& title, QWidget* raisedBy) {
  return msgBox(MsgRequest{text, title, MsgButtons::YesNo, icon, true}, raisedBy) == MsgAnswer::Yes;
}

MsgAnswer msgBox(const MsgRequest& request, QWidget* raisedBy) {
  const QPointer<QWidget> focusAfter = takeFocusAfterMessage();
  const MsgAnswer answer = askNow(request, raisedBy, focusAfter);
  focusNow(focusAfter);
  return answer;
}

}  // namespace kit
