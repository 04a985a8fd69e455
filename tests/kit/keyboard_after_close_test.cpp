// Where the keyboard goes as a window that holds it closes (a message, a
// window beside the results): to the window the closing one hands the
// cursor back to, else to the window on top that the person sees, never to
// one under another (kit/ui/keyboardafterclose.h). Offscreen, where the
// program's own order of showing, raising and activating its windows is the
// stacking; tests/app/keyboard_after_close_real_keys_test.cpp tries it under
// a window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "kit/ui/forms.h"
#include "kit/ui/keyboardafterclose.h"
#include "kit/ui/msgbox.h"
#include "testkit.h"

namespace keyboardafterclose {

std::unique_ptr<kit::Form> window(const char* name, const QRect& at) {
  auto w = std::make_unique<kit::Form>(QString::fromLatin1(name));
  w->setWindowTitle(QString::fromLatin1(name));
  w->setGeometry(at);
  return w;
}

// The window is active, the window system's keys going to it.
bool activeIs(QWidget* w) {
  return QTest::qWaitFor(
      [w] { return QApplication::activeWindow() == w && QGuiApplication::focusWindow() == w->windowHandle(); }, 2000);
}

// The design window, its results shown over it by Execute and a window
// beside them that explains (the flange warnings), active: closed, the
// keyboard goes to the results, not to the design window they cover; a key
// the window system sends then reaches them.
TEST(KeyboardAfterClose, AWindowBesideTheResultsClosedGivesTheKeyboardToTheResults) {
  const auto input = window("input", {100, 100, 600, 400});
  const auto results = window("results", {90, 90, 640, 440});
  const auto warnings = window("warnings", {200, 200, 300, 200});
  input->show();
  testkit::activate(input.get());
  ASSERT_TRUE(activeIs(input.get()));
  results->show();
  warnings->show();
  testkit::activate(warnings.get());
  ASSERT_TRUE(activeIs(warnings.get()));
  EXPECT_EQ(kit::topWindowSeen(warnings.get()), results.get());
  warnings->hide();
  EXPECT_TRUE(activeIs(results.get()))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
  EXPECT_EQ(QGuiApplication::focusWindow(), results->windowHandle());
}

// Which window is on top, each case showing "a" then "b" and then doing
// what it says.
struct TopCase {
  const char* what;
  std::function<void(QWidget* a, QWidget* b)> then;
  bool leavingB;  // asked with b left out (b closing)
  const char* top;
};

class TopWindowSeen : public testing::TestWithParam<TopCase> {};

TEST_P(TopWindowSeen, ByTheOrderTheWindowsWereStacked) {
  const TopCase& c = GetParam();
  const auto a = window("a", {100, 100, 300, 200});
  const auto b = window("b", {120, 120, 300, 200});
  a->show();
  b->show();
  QApplication::processEvents();
  c.then(a.get(), b.get());
  QApplication::processEvents();
  QWidget* top = kit::topWindowSeen(c.leavingB ? b.get() : nullptr);
  EXPECT_EQ(top ? top->objectName().toStdString() : "none", c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopWindowSeen,
    testing::Values(
        TopCase{"last_shown", [](QWidget*, QWidget*) {}, false, "b"},
        TopCase{"raised_after", [](QWidget* a, QWidget*) { a->raise(); }, false, "a"},
        // A person's click makes a window active, and a window manager raises it.
        TopCase{"activated_after", [](QWidget* a, QWidget*) { testkit::activate(a); }, false, "a"},
        TopCase{"kept_above", [](QWidget* a, QWidget* b) {
                  a->setWindowFlag(Qt::WindowStaysOnTopHint);
                  a->show();
                  b->raise();
                }, false, "a"},
        TopCase{"minimised", [](QWidget*, QWidget* b) { b->showMinimized(); }, false, "a"},
        TopCase{"refusing_the_keyboard", [](QWidget*, QWidget* b) {
                  b->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
                  b->show();
                }, false, "a"},
        // The windows a modal one blocks take no key.
        TopCase{"a_modal_window_under", [](QWidget* a, QWidget* b) {
                  a->hide();
                  a->setWindowModality(Qt::ApplicationModal);
                  a->show();
                  b->raise();
                }, false, "a"},
        TopCase{"the_closing_one_left_out", [](QWidget*, QWidget*) {}, true, "a"},
        TopCase{"none_left", [](QWidget* a, QWidget*) { a->hide(); }, true, "none"}),
    [](const testing::TestParamInfo<TopCase>& i) { return std::string(i.param.what); });

// A refusal naming a field of the design window, covered meanwhile by the
// results: answered, the design window takes the keyboard and comes on top,
// the cursor in the field, so the person sees where a key goes.
TEST(KeyboardAfterClose, ARefusalHandsTheKeyboardToTheWindowOfItsFieldRaised) {
  kit::setMsgBoxHandler(nullptr);
  const auto input = window("input", {100, 100, 600, 400});
  auto* field = new QLineEdit(QStringLiteral("3500"), input.get());
  field->setObjectName(QStringLiteral("destemp"));
  field->move(10, 10);
  const auto results = window("results", {90, 90, 640, 440});
  input->show();
  results->show();
  testkit::activate(results.get());
  ASSERT_TRUE(activeIs(results.get()));
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&answer] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || QApplication::activeWindow() != box) return;
    answer.stop();
    QTest::keyClick(box, Qt::Key_Return);
  });
  answer.start();
  kit::focusAfterMessage(field);
  kit::msgBox(QStringLiteral("Fatal Error - DesignTemperature: value out of range."), kit::MsgButtons::Ok,
              kit::MsgIcon::Critical, kit::kMsgTitle, results.get());
  EXPECT_TRUE(activeIs(input.get()));
  EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
  EXPECT_EQ(kit::topWindowSeen(), input.get());
  testkit::resetMessages();
}

}  // namespace keyboardafterclose
