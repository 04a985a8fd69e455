#include "kit/ui/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>

namespace kit {
namespace {
MsgHandler& handler() {
  static MsgHandler h;
  return h;
}
}  // namespace

void setMsgBoxHandler(MsgHandler h) { handler() = std::move(h); }
bool hasMsgBoxHandler() { return static_cast<bool>(handler()); }

QString wrappableText(const QString& text) {
  constexpr int kLongestPiece = 40;
  const QChar zwsp(0x200B);
  QString out;
  out.reserve(text.size() + text.size() / 8);
  int run = 0;  // characters since the last place the line may break
  for (QChar c : text) {
    out += c;
    if (c.isSpace()) {
      run = 0;
      continue;
    }
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || ++run >= kLongestPiece) {
      out += zwsp;
      run = 0;
    }
  }
  return out;
}

std::unique_ptr<QMessageBox> makeMsgBox(const MsgRequest& r, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  // A parent keeps its dialog above itself only; another top-level window
  // (a results window shown after it) would cover the box and take the
  // clicks meant for it. The box stays above all of them.
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  box->setWindowTitle(r.title);
  box->setTextFormat(Qt::PlainText);
  box->setText(wrappableText(r.text));
  // The break opportunities are for the eye only: a path copied from the box
  // (Ctrl+C, or a selection in its text) must paste as the path it is.
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, box.get(), [] {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copied = clipboard->text();
    if (copied.contains(QChar(0x200B))) clipboard->setText(QString(copied).remove(QChar(0x200B)));
  });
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

MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, QWidget* raisedBy) {
  const MsgRequest request{text, title, buttons, icon};
  if (handler()) return handler()(request);
  QWidget* parent = raisedBy ? raisedBy->window() : QApplication::activeWindow();
  const auto box = makeMsgBox(request, parent);
  // Raised as it shows, where no window manager stacks it.
  QTimer::singleShot(0, box.get(), [b = box.get()] {
    b->raise();
    b->activateWindow();
  });
  switch (box->exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
  }
}

}  // namespace kit
