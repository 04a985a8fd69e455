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
#include <gtest/gtest.h>

#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/handlerwait.h"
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
