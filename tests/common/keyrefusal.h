#pragma once
// A key refused by the numeric entry check while the program's own message
// window shows, as a user meets it (no handler answering): the keys typed
// after the refused one, and the answers that end the message.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/messagebox_form.h"
#include "kit/ui/forms.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "testkit.h"

namespace keyrefusal {

enum class Answer { Enter, Escape, OkClick };

// While it lives, no handler answers: the real message window shows.
struct RealMessages {
  RealMessages() { kit::setMsgBoxHandler(nullptr); }
  ~RealMessages() { testkit::resetMessages(); }
};

// The message window, when it shows.
inline messagebox* shownMessage() {
  messagebox* m = kit::Forms::find<messagebox>();
  return m && m->isVisible() ? m : nullptr;
}

// A moment passes: the window system's queued events (the message's
// activation) are delivered.
inline void moment() { QTest::qWait(20); }

// Keys typed on after a refused key: once as keys still on their way to the
// field, once to whatever has the keyboard now.
inline void typeOn(QLineEdit* field, const QString& keys) {
  QTest::keyClicks(field, keys);
  moment();
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClicks(focus ? focus : field, keys);
}

// Answers the showing message as a user does; fails the running test when no
// message shows.
inline void answer(Answer a) {
  messagebox* m = shownMessage();
  ASSERT_NE(m, nullptr) << "no message shows";
  QWidget* focus = QApplication::focusWidget();
  if (!focus) focus = m;
  switch (a) {
    case Answer::Enter: QTest::keyClick(focus, Qt::Key_Return); break;
    case Answer::Escape: QTest::keyClick(focus, Qt::Key_Escape); break;
    case Answer::OkClick: {
      auto* ok = m->findChild<QPushButton*>(QStringLiteral("Command1"));
      ASSERT_NE(ok, nullptr);
      QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
      break;
    }
  }
  moment();
}

// Types `typed` into the field over what it holds (it is clicked into first),
// the keys after the first refused one also typed on, and checks what a user
// meets: the field holds `kept`, the message says `message` and holds the
// keyboard; answered, it is gone, the field has the focus with `kept`, and
// the next key lands in it.
inline void expectKeysHeldAfterRefusal(QLineEdit* field, const QString& typed, const QString& kept,
                                       const QString& message, Answer a) {
  SCOPED_TRACE(typed.toStdString());
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  ASSERT_TRUE(field->hasFocus());
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, typed);
  moment();
  messagebox* m = shownMessage();
  ASSERT_NE(m, nullptr) << "no message shows";
  EXPECT_EQ(m->message(), message);
  // Heard as refused: a screen reader says the message as the window opens.
  EXPECT_TRUE(kit::heardOnOpening(m).contains(message)) << kit::heardOnOpening(m).toStdString();
  EXPECT_TRUE(m->holdsKeys());
  EXPECT_EQ(field->text(), kept);
  typeOn(field, QStringLiteral("97"));
  EXPECT_EQ(field->text(), kept);
  answer(a);
  EXPECT_EQ(shownMessage(), nullptr);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->text(), kept);
  QTest::keyClick(field, Qt::Key_4);
  EXPECT_EQ(field->text(), kept + QLatin1Char('4'));
  EXPECT_EQ(shownMessage(), nullptr);
}

}  // namespace keyrefusal
