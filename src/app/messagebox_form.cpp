#include "app/messagebox_form.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/formmain.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/keyboardafterclose.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"

namespace {
const char* const kEn1591Title = "Flange design to EN-1591";

QString currentprog() {
  auto* menu = kit::Forms::find<formmain>();
  return menu ? menu->currentprog() : QString();
}
}  // namespace

messagebox::messagebox() : kit::Form(QString::fromLatin1(kName)) {
  // Heard as an alert: the message is said as the window opens.
  kit::tellsOnOpening(this);
  kit::keepAbove(this);
  setWindowTitle(QStringLiteral("Karvell Help"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWidthTwips(3780);
  setHeightTwips(2820);
  setFixedSize(size());

  using kit::Kind;
  kit::build(this, {
      {"message", Kind::Label, "", 360, 960, 3015, 1140, {.align = Qt::AlignHCenter | Qt::AlignTop, .wrap = true},
       &message_},
      {"icontype", Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &icontype_},
      {"todo", Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &todo_},
      {"Picture1", Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &picture1_},
      {"Picture2", Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &picture2_},
      {"Command2", Kind::Button, "Cancel", 1200, 2160, 1095, 375, {.hidden = true}, &command2_},
      {"Command1", Kind::Button, "OK", 2400, 2160, 1095, 375, {}, &command1_},
  });
  // The warning and question pictures at the icon size the window places.
  const int icon = 32;
  picture1_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(icon, icon));
  picture1_->resize(icon, icon);
  picture2_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(icon, icon));
  picture2_->resize(icon, icon);
  messageHeight_ = message_->height();
  buttonsTop_ = command1_->y();
  windowHeight_ = height();
  command1_->setDefault(true);
  setDialogButtons(command1_, command2_);
  connect(command1_, &QPushButton::clicked, this, &messagebox::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &messagebox::Command2_Click);
}

void messagebox::formLoad() { place(); }
void messagebox::formActivate() { place(); }

bool messagebox::queryUnload(CloseReason reason) {
  if (reason != CloseReason::User) return true;
  // The window's close box answers as its visible buttons would.
  if (command2_->isVisibleTo(this)) Command2_Click();
  else Command1_Click();
  return false;
}

void messagebox::formUnload() {
  releaseKeys();
  emit answered();
}

void messagebox::action() {
  const QString kind = icontype();
  const int left = kit::twipsToPixelsX(1680), top = kit::twipsToPixelsY(240);
  if (kind == QLatin1String("excl")) {
    picture1_->move(left, top);
    picture1_->show();
    picture2_->hide();
    command2_->hide();
  } else if (kind == QLatin1String("ques")) {
    picture2_->move(left, top);
    picture2_->show();
    picture1_->hide();
    command2_->show();
  }
}

QString messagebox::message() const { return message_->text(); }
QString messagebox::icontype() const { return icontype_->text(); }
QString messagebox::todo() const { return todo_->text(); }
void messagebox::setMessage(const QString& s) {
  message_->setText(s);
  // A message longer than the design's room (a note under the quit
  // question) makes the window taller, the buttons going down with it, so
  // no word is cut; a shorter one keeps the design size.
  const int extra = std::max(0, message_->heightForWidth(message_->width()) - messageHeight_);
  message_->resize(message_->width(), messageHeight_ + extra);
  command1_->move(command1_->x(), buttonsTop_ + extra);
  command2_->move(command2_->x(), buttonsTop_ + extra);
  setFixedSize(width(), windowHeight_ + extra);
}
void messagebox::setIcontype(const QString& s) { icontype_->setText(s); }
void messagebox::setTodo(const QString& s) { todo_->setText(s); }

void messagebox::place() {
  double left = (kit::screenWidthTwips() - widthTwips()) / 2;
  if (currentprog() == QLatin1String(kEn1591Title)) left += 3500;
  setLeftTwips(left);
  setTopTwips((kit::screenHeightTwips() - heightTwips()) / 2 - 250);
}

void messagebox::inform(const QString& text) {
  focusAfter_ = kit::takeFocusAfterMessage();
  // Answered, the keyboard goes where the cursor goes back to.
  kit::handsCursorTo(this, refusedField_ ? refusedField_.data() : focusAfter_.data());
  setMessage(text);
  setIcontype(QStringLiteral("excl"));
  action();
  place();
  show();
  raise();
  command1_->setFocus();
}

void messagebox::informHoldingKeys(const QString& text, QLineEdit* field) {
  refusedField_ = field;
  // Kept here: a field may put its cursor to the start when the focus leaves.
  refusedCursor_ = field ? field->cursorPosition() : 0;
  if (!holdingKeys_) {
    holdingKeys_ = true;
    // Qt takes a change of modality only on a hidden window.
    hide();
    setWindowModality(Qt::ApplicationModal);
    // Modality stops the keys the window system sends; keys already queued
    // for a field, or sent to it directly, are stopped here.
    qApp->installEventFilter(this);
  }
  inform(text);
  activateWindow();
}

bool messagebox::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod: break;
    default: return false;
  }
  if (!holdingKeys_) return false;
  // The message's own keys work as in any dialog.
  if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == this) return false;
  if (watched == static_cast<QObject*>(windowHandle())) return false;
  // Taken, so that no shortcut runs and the key counts as delivered.
  e->accept();
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) Command1_Click();
  }
  return true;
}

void messagebox::releaseKeys() {
  if (!holdingKeys_) return;
  holdingKeys_ = false;
  qApp->removeEventFilter(this);
  hide();
  setWindowModality(Qt::NonModal);
  QPointer<QLineEdit> field = refusedField_;
  refusedField_.clear();
  if (field && field->isVisible() && field->isEnabled()) {
    field->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    field->setCursorPosition(refusedCursor_);
  }
}

bool messagebox::ask(const QString& text) {
  QPointer<messagebox> self(this);
  focusAfter_ = kit::takeFocusAfterMessage();
  kit::handsCursorTo(this, focusAfter_);
  for (;;) {
    setMessage(text);
    setIcontype(QStringLiteral("ques"));
    action();
    setTodo(QString());
    const int serial = ++askSerial_;
    place();
    show();
    raise();
    activateWindow();
    command1_->setFocus();
    {
      const kit::HandlerWait wait(this);
      QEventLoop loop;
      connect(this, &messagebox::answered, &loop, &QEventLoop::quit);
      connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
      loop.exec();
    }
    if (!self || kit::Forms::find(QString::fromLatin1(kName)) != self) return false;
    if (QCoreApplication::closingDown()) return false;
    // Another question asked inside this wait took the answer: ask again.
    if (answerSerial_ == serial) return todo() == QLatin1String("ok");
  }
}

void messagebox::afterOk() { app::redrawFlangeInput(); }

void messagebox::Command1_Click() {
  hide();
  setTodo(QStringLiteral("ok"));
  answerSerial_ = askSerial_;
  releaseKeys();
  kit::focusNow(std::exchange(focusAfter_, nullptr));
  afterOk();
  emit answered();
}

void messagebox::Command2_Click() {
  setTodo(QStringLiteral("cancel"));
  answerSerial_ = askSerial_;
  hide();
  releaseKeys();
  kit::focusNow(std::exchange(focusAfter_, nullptr));
  emit answered();
}
