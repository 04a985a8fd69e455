// The cursor after a refusal goes to the field it names once the message is
// answered, never before: the message takes the focus first, so a screen
// reader reads it whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "kit/ui/msgbox.h"
#include "testkit.h"

namespace focusaftermessage {

class FocusAfterMessage : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Wind"));
    window->setGeometry(100, 100, 400, 200);
    field = new QLineEdit(QStringLiteral("1226"), window.get());
    field->setObjectName(QStringLiteral("rho1"));
    field->move(10, 10);
    execute = new QPushButton(QStringLiteral("Execute"), window.get());
    execute->move(10, 60);
    window->show();
    testkit::activate(window.get());
    execute->setFocus();
  }
  void TearDown() override { testkit::resetMessages(); }

  std::unique_ptr<QWidget> window;
  QLineEdit* field = nullptr;
  QPushButton* execute = nullptr;
};

// The real box: the field does not have the focus while it shows; once it
// is answered the field has it, its text selected.
TEST_F(FocusAfterMessage, TheFieldTakesTheFocusOnceTheBoxIsAnswered) {
  kit::setMsgBoxHandler(nullptr);
  bool fieldFocusedMeanwhile = false, boxActive = false;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    fieldFocusedMeanwhile = fieldFocusedMeanwhile || field->hasFocus();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || QApplication::activeWindow() != box) return;
    boxActive = box->isAncestorOf(QApplication::focusWidget());
    look.stop();
    QTest::keyClick(box, Qt::Key_Return);
  });
  look.start();
  kit::focusAfterMessage(field);
  kit::msgBox(QStringLiteral("Fatal Error - Air density: value out of range."), kit::MsgButtons::Ok,
              kit::MsgIcon::Critical, kit::kMsgTitle, window.get());
  EXPECT_TRUE(boxActive);
  EXPECT_FALSE(fieldFocusedMeanwhile);
  // Once the window is active again (at once where a window manager gives the
  // activation back as the box closes).
  EXPECT_TRUE(QTest::qWaitFor([this] { return field->hasFocus(); }, 1000));
  EXPECT_EQ(field->selectedText(), QStringLiteral("1226"));
}

// Answered by the tests' handler the field has the focus as msgBox returns;
// with no message after the call, once the handler has returned.
TEST_F(FocusAfterMessage, AnsweredAtOnceOrNoMessageAtAll) {
  kit::focusAfterMessage(field);
  EXPECT_FALSE(field->hasFocus());
  kit::msgBox(QStringLiteral("Fatal Error - Air density: value out of range."));
  EXPECT_TRUE(field->hasFocus());

  execute->setFocus();
  kit::focusAfterMessage(field);
  EXPECT_TRUE(execute->hasFocus());
  QTest::qWait(0);
  EXPECT_TRUE(field->hasFocus());
}

// The last control named wins; one hidden or gone meanwhile is left alone.
TEST_F(FocusAfterMessage, TheLastNamedControlTakesItAndAHiddenOneNothing) {
  auto* other = new QLineEdit(window.get());
  other->move(10, 110);
  other->show();
  kit::focusAfterMessage(other);
  kit::focusAfterMessage(field);
  kit::msgBox(QStringLiteral("Fatal Error"));
  EXPECT_TRUE(field->hasFocus());
  execute->setFocus();
  kit::focusAfterMessage(other);
  other->hide();
  kit::msgBox(QStringLiteral("Fatal Error"));
  EXPECT_TRUE(execute->hasFocus());
  kit::focusAfterMessage(other);
  delete other;
  kit::msgBox(QStringLiteral("Fatal Error"));
  EXPECT_TRUE(execute->hasFocus());
}

}  // namespace focusaftermessage
