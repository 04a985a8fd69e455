#include "pressduringwait.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "testkit.h"

namespace testkit {
namespace {

constexpr int kPollMs = 20;
// The press action animates the click: it lands about 100 ms later.
constexpr int kClickLandsMs = 400;
constexpr int kGiveUpMs = 8000;

// The box waiting now, with the button that answers it `reply`, and its text.
struct OpenBox {
  QPushButton* answer = nullptr;
  QString text;
};

OpenBox openBox(Reply reply) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || !box->isVisible()) continue;
    const auto want = reply == Reply::Affirm ? QList{QMessageBox::Yes, QMessageBox::Ok}
                                             : QList{QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok};
    for (QMessageBox::StandardButton b : want)
      if (QAbstractButton* found = box->button(b)) return {qobject_cast<QPushButton*>(found), box->text()};
  }
  // The program's own question window.
  if (kit::Form* own = kit::Forms::find(QStringLiteral("messagebox")); own && own->isVisible()) {
    auto* cancel = kit::control<QPushButton>(own, "Command2");
    auto* ok = kit::control<QPushButton>(own, "Command1");
    const bool decline = reply == Reply::Decline && cancel->isVisible();
    return {decline ? cancel : ok, kit::control<QLabel>(own, "message")->text()};
  }
  return {};
}

}  // namespace

void pressAccessibly(QAbstractButton* button) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
  ASSERT_TRUE(a && a->actionInterface());
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void pastAPressLanding() {
  bool past = false;
  QTimer::singleShot(250, Qt::PreciseTimer, [&past] { past = true; });
  ASSERT_TRUE(QTest::qWaitFor([&past] { return past; }, 60000));
}

namespace {
template <class Delivery>
void mouseAsWindowSystem(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                         QEvent::Type type, ulong t) {
  QWindowSystemInterface::handleMouseEvent<Delivery>(window, t, local, global, state, Qt::LeftButton, type);
}
template <class Delivery>
void keyAsWindowSystem(QWindow* window, QEvent::Type type, int key, const QString& text) {
  QWindowSystemInterface::handleKeyEvent<Delivery>(window, type, key, {}, text);
}
}  // namespace

void keyAsWindowSystem(QWidget* window, QEvent::Type type, Qt::Key key, ulong ms, bool autoRepeat,
                       Qt::KeyboardModifiers modifiers) {
  QWindow* to = window->window()->windowHandle();
  ASSERT_NE(to, nullptr);
  QString text;
  switch (key) {
    case Qt::Key_Return: text = QStringLiteral("\r"); break;
    case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
    case Qt::Key_Space: text = QStringLiteral(" "); break;
    default:
      if (key >= Qt::Key_A && key <= Qt::Key_Z) text = QChar(key).toLower();
      if (key >= Qt::Key_0 && key <= Qt::Key_9) text = QChar(key);
  }
  QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(to, ms, type, key, modifiers,
                                                                                      text, autoRepeat);
}

void keyWithStateAsWindowSystem(QWidget* window, QEvent::Type type, Qt::Key key, ulong ms, quint32 nativeState) {
  QWindow* to = window->window()->windowHandle();
  ASSERT_NE(to, nullptr);
  const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key))
                       : key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key).toLower())
                                                              : QString();
  QWindowSystemInterface::handleExtendedKeyEvent(to, ms, type, key, {}, 0, 0, nativeState, text);
  QWindowSystemInterface::flushWindowSystemEvents();
}

ulong typeStampedAsWindowSystem(QWidget* window, const QString& text, ulong from, ulong every) {
  for (QChar c : text) {
    const auto key = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
    keyAsWindowSystem(window, QEvent::KeyPress, key, from);
    keyAsWindowSystem(window, QEvent::KeyRelease, key, from + every / 2);
    from += every;
  }
  return from;
}

void closeAsWindowSystem(QWidget* window) {
  QWindow* to = window->window()->windowHandle();
  ASSERT_NE(to, nullptr);
  QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(to);
}

void clickAsWindowSystem(QWidget* control, Delivery delivery) {
  ASSERT_TRUE(control && control->isVisible());
  QWindow* window = control->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint global = control->mapToGlobal(control->rect().center());
  const QPointF local = window->mapFromGlobal(QPointF(global));
  const ulong t = QTest::lastMouseTimestamp + 1000;
  const auto send = delivery == Delivery::Now
                        ? &mouseAsWindowSystem<QWindowSystemInterface::SynchronousDelivery>
                        : &mouseAsWindowSystem<QWindowSystemInterface::AsynchronousDelivery>;
  send(window, local, QPointF(global), Qt::LeftButton, QEvent::MouseButtonPress, t);
  send(window, local, QPointF(global), {}, QEvent::MouseButtonRelease, t + 60);
  QTest::lastMouseTimestamp = t + 1000;
}

void clickStampedAsWindowSystem(QWidget* control, ulong pressMs, ulong releaseMs) {
  ASSERT_TRUE(control && control->isVisible());
  QWindow* window = control->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint global = control->mapToGlobal(control->rect().center());
  const QPointF local = window->mapFromGlobal(QPointF(global));
  mouseAsWindowSystem<QWindowSystemInterface::AsynchronousDelivery>(window, local, QPointF(global), Qt::LeftButton,
                                                                    QEvent::MouseButtonPress, pressMs);
  mouseAsWindowSystem<QWindowSystemInterface::AsynchronousDelivery>(window, local, QPointF(global), {},
                                                                    QEvent::MouseButtonRelease, releaseMs);
  QWindowSystemInterface::flushWindowSystemEvents();
}

void typeAsWindowSystem(QWidget* window, const QString& text, Qt::Key key, Delivery delivery) {
  QWindow* to = window->window()->windowHandle();
  ASSERT_NE(to, nullptr);
  const auto send = delivery == Delivery::Now ? &keyAsWindowSystem<QWindowSystemInterface::SynchronousDelivery>
                                              : &keyAsWindowSystem<QWindowSystemInterface::AsynchronousDelivery>;
  for (QChar c : text) {
    const int code = c.toUpper().unicode();
    send(to, QEvent::KeyPress, code, QString(c));
    send(to, QEvent::KeyRelease, code, QString(c));
  }
  if (key == Qt::Key_unknown) return;
  const QString keyText = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
  send(to, QEvent::KeyPress, key, keyText);
  send(to, QEvent::KeyRelease, key, keyText);
}

RefusalFocus refusalFocusOnClick(QAbstractButton* execute) {
  RefusalFocus out;
  kit::setMsgBoxHandler({});
  QPointer<QMessageBox> box;
  bool closed = false;
  QElapsedTimer since;
  bool boxFocused = false;  // the box has taken the focus once
  QMetaObject::Connection focus =
      QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (now && qobject_cast<QMessageBox*>(now->window())) boxFocused = true;
        if (closed || !now || now == execute || qobject_cast<QMessageBox*>(now->window())) return;
        if (!boxFocused) out.focusedBefore << now;
        else out.focusedBehind << now->window()->objectName() + QLatin1Char('.') + now->objectName();
      });
  QTimer poll;
  poll.setInterval(kPollMs);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!box) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
      if (!box) return;
      since.start();
    }
    // Read once it has been up a moment, as a person reads it.
    if (closed || since.elapsed() < 200) return;
    out.box = box->text();
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box.data())) out.role = a->role();
    out.heard = kit::heardOnOpening(box);
    out.boxHadFocus = QApplication::activeWindow() == box && box->isAncestorOf(QApplication::focusWidget());
    closed = true;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (!ok) ok = box->buttons().value(0);
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
  });
  poll.start();
  testkit::click(execute);
  QTest::qWait(50);
  poll.stop();
  QObject::disconnect(focus);
  out.focusAfter = QApplication::focusWidget();
  EXPECT_TRUE(closed) << "no box showed";
  return out;
}

QString expectRefusalFocus(QAbstractButton* execute, QWidget* field) {
  const RefusalFocus r = refusalFocusOnClick(execute);
  EXPECT_FALSE(r.focusedBefore.contains(field)) << "the field took the focus before the box showed";
  EXPECT_TRUE(r.boxHadFocus) << r.box.toStdString();
  // Heard as an alert, its text whole, as it becomes the active window.
  EXPECT_EQ(r.role, QAccessible::AlertMessage);
  EXPECT_TRUE(r.heard.contains(r.box.simplified())) << r.heard.toStdString();
  EXPECT_EQ(r.focusedBehind.join(QStringLiteral(", ")).toStdString(), "");
  EXPECT_EQ(r.focusAfter, field) << (r.focusAfter ? r.focusAfter->objectName().toStdString() : "nothing");
  return r.box;
}

struct BoxAnswerer::Watch {
  QTimer poll;
  QPointer<QMessageBox> box;
  QElapsedTimer since;
};

BoxAnswerer::BoxAnswerer(int readMs) : watch_(new Watch) {
  kit::setMsgBoxHandler({});
  watch_->poll.setInterval(kPollMs);
  QObject::connect(&watch_->poll, &QTimer::timeout, [this, readMs] {
    Watch& w = *watch_;
    if (w.box && w.box->isVisible()) {
      if (w.since.elapsed() < readMs) return;
      QAbstractButton* ok = w.box->button(QMessageBox::Ok);
      if (!ok) ok = w.box->button(QMessageBox::Yes);
      if (!ok) return;
      answered.append(w.box->text());
      w.box.clear();
      QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
      return;
    }
    w.box.clear();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible()) {
        w.box = b;
        w.since.start();
        shown.append(b->text());
        return;
      }
  });
  watch_->poll.start();
}

BoxAnswerer::~BoxAnswerer() {
  delete watch_;
  resetMessages();
}

WaitedPress pressDuringWait(const std::function<void()>& start, const QList<QAbstractButton*>& presses,
                            Reply reply) {
  QList<QPointer<QAbstractButton>> targets;
  for (QAbstractButton* b : presses) targets.append(b);
  bool pressed = false;
  WaitedPress out = actDuringWait(
      start,
      [&] {
        for (const QPointer<QAbstractButton>& b : targets)
          if (b) {
            pressAccessibly(b);
            pressed = true;
          }
      },
      reply);
  out.pressed = pressed;
  return out;
}

WaitedPress actDuringWait(const std::function<void()>& start, const std::function<void()>& during, Reply reply) {
  WaitedPress out;
  kit::setMsgBoxHandler({});
  QElapsedTimer clock;
  clock.start();
  qint64 pressedAt = -1;
  QTimer poll;
  poll.setInterval(kPollMs);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    const OpenBox box = openBox(reply);
    if (!box.answer) return;
    if (clock.elapsed() > kGiveUpMs) {
      ADD_FAILURE() << "a box still waits: " << box.text.toStdString();
      box.answer->click();
      return;
    }
    if (pressedAt < 0) {
      pressedAt = clock.elapsed();
      out.waiting = box.text;
      during();
      return;
    }
    if (clock.elapsed() - pressedAt < kClickLandsMs) return;
    out.answered.append(box.text);
    QTest::mouseClick(box.answer, Qt::LeftButton, {}, box.answer->rect().center());
  });
  poll.start();
  start();
  poll.stop();
  EXPECT_GE(pressedAt, 0) << "no box showed";
  resetMessages();
  return out;
}

}  // namespace testkit
