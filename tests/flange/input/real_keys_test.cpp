// Keys on a real X server over the flange window's questions: Y, Alt+Y,
// Return or Space pressed with the key that opens the bolt-count warning or
// the quit question, let go at once or held across it, answer nothing; a
// key pressed once the question can be read answers it (Escape: the safe
// answer). A Return that answers the quit question and is held presses
// nothing in the main menu once the window has closed.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "app/messagebox.h"
#include "app/moduletable.h"
#include "flange_fixture.h"
#include "kit/ui/control.h"
#include "pressduringwait.h"
#include "realkeys.h"

namespace {

class FlangeRealKeys : public FlangeWindow {
 protected:
  void SetUp() override {
    if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    kit::setMsgBoxHandler({});
  }
  void TearDown() override { testkit::resetMessages(); }

  // The hand-checked ASME case with six bolts, shown and active.
  void sixBolts() {
    open("eng");
    asmePressureCase();
    put("Textnb", QStringLiteral("6"));
    w->show();
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
};

// Each warning stays up whatever key came with the Return on Execute;
// Escape gives Cancel, back to the input: nothing calculated.
TEST_F(FlangeRealKeys, RealHeldKeyLeavesTheWarningsUp) {
  const struct {
    const char* cell;
    const char* value;
    const char* warning;
  } warnings[] = {
      {"Textnb", "6",
       "Number of bolts is not a multiple of four. Do you want to continue with the calculation (OK)or return to "
       "input (Cancel) ?"},
      {"Textm", "0",
       "Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, but may be an error. Do you want "
       "to continue with the calculation (OK) or return to input (Cancel) ? "},
  };
  for (const auto& c : warnings) {
    SCOPED_TRACE(c.cell);
    open("eng");
    asmePressureCase();
    put(c.cell, QString::fromLatin1(c.value));
    w->show();
    for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
      SCOPED_TRACE(testkit::describe(k));
      testkit::activate(w);
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      w->button(QStringLiteral("Commandexec"))->setFocus();
      ASSERT_TRUE(testkit::waitUntilReadable(w));
      const testkit::QuestionRun run =
          testkit::keyOverQuestion(QStringLiteral("Return"), {}, k, QStringLiteral("Escape"));
      testkit::expectAnsweredNothing(run, k, QString::fromLatin1(c.warning));
      EXPECT_EQ(w->proceed(), "no");
      EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The quit question stays up whatever key was down as the window was asked
// to close (as Alt+F4 asks it); Escape gives Cancel: the window stays with
// its input.
TEST_F(FlangeRealKeys, RealHeldKeyLeavesTheQuitQuestionUp) {
  sixBolts();
  const QString question = QString::fromLatin1(app::kQuitQuestion);
  for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
    SCOPED_TRACE(testkit::describe(k));
    // The key goes to the window itself, where it does nothing.
    if (QWidget* f = w->focusWidget()) f->clearFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    const testkit::QuestionRun run = testkit::keyOverQuestion(
        QString(), [this] { w->close(); }, k, QStringLiteral("Escape"));
    testkit::expectAnsweredNothing(run, k, question);
    ASSERT_EQ(kit::Forms::find<Flangeinput1>(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text("Textnb"), "6");
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
}

// A letter pressed just before the window system's request to close the
// window (the request right behind the key, as a window manager's own close
// may come), let go at once or held across the quit question: pressed before
// the close began, it stays typed in the title with the cursor, once, and
// answers nothing; the question stays up until Escape, pressed once it can
// be read, gives Cancel.
TEST_F(FlangeRealKeys, RealHeldKeyPressedBeforeTheCloseStaysTypedOnceAndAnswersNothing) {
  sixBolts();
  auto* title = kit::control<QLineEdit>(w, "Texttitl1");
  const QString before = title->text();
  const QString question = QString::fromLatin1(app::kQuitQuestion);
  // The window system's close request, queued behind the first press of N.
  struct CloseWithTheKey : QObject {
    CloseWithTheKey(QWidget* w, QLineEdit* f) : window(w), field(f) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
      if (armed && e->type() == QEvent::KeyPress && o == static_cast<QObject*>(window->windowHandle()) &&
          static_cast<QKeyEvent*>(e)->key() == Qt::Key_N) {
        armed = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
              typed = field->text();
              testkit::closeAsWindowSystem(window);
            },
            Qt::QueuedConnection);
      }
      return false;
    }
    QWidget* window;
    QLineEdit* field;
    bool armed = true;
    QString typed;  // the field as the close was asked
  };
  for (const testkit::Held held : {testkit::Held::Tapped, testkit::Held::Across}) {
    const testkit::KeyOverQuestion k{QStringLiteral("n"), held};
    SCOPED_TRACE(testkit::describe(k));
    title->setFocus();
    title->setCursorPosition(3);
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    CloseWithTheKey closer(w, title);
    const testkit::QuestionRun run = testkit::keyOverQuestion(QString(), [] {}, k, QStringLiteral("Escape"));
    testkit::expectAnsweredNothing(run, k, question);
    const QString typed = before.left(3) + QLatin1Char('n') + before.mid(3);
    EXPECT_EQ(closer.typed, typed) << "the key did not reach the title";
    EXPECT_EQ(title->text(), typed);
    title->setText(before);
    EXPECT_TRUE(w->isVisible());
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
}

// Return pressed once the quit question can be read answers OK and is held:
// the window closes, and its repeats reach the main menu (made active, as a
// window manager makes it) with the focus on the button that opens the
// flange window, which they do not press. Let go and pressed again, Return
// presses it.
TEST_F(FlangeRealKeys, RealHeldKeyPressesNothingInTheMainMenuOnceTheWindowCloses) {
  formmain* menu = app::mainMenu();
  menu->show();
  testkit::activate(menu);
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
  const app::ModuleRow* row = nullptr;
  for (const app::ModuleRow& r : app::moduleRows())
    if (r.window && QLatin1String(r.window) == QLatin1String(Flangeinput1::kName)) row = &r;
  ASSERT_NE(row, nullptr);
  auto* opensFlange = kit::control<QAbstractButton>(menu, row->button);
  testkit::click(opensFlange);
  w = kit::Forms::find<Flangeinput1>();
  ASSERT_NE(w, nullptr);
  testkit::activate(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ASSERT_TRUE(testkit::waitUntilReadable(w));

  // The question's answer, from inside its wait.
  bool held = false;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* q = kit::Forms::find(QStringLiteral("messagebox"));
    if (held || testkit::questionUp().isEmpty() || !q) return;
    held = true;
    ASSERT_TRUE(testkit::waitUntilReadable(q));
    testkit::xdotool({QStringLiteral("keydown"), QStringLiteral("Return")});
  });
  answer.start();
  QTimer::singleShot(0, w, [this] { w->close(); });
  EXPECT_TRUE(QTest::qWaitFor([] { return kit::Forms::find<Flangeinput1>() == nullptr; }, 60000));
  answer.stop();
  ASSERT_TRUE(held);

  testkit::activate(menu);
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
  ASSERT_TRUE(opensFlange->isEnabled());
  opensFlange->setFocus();
  const testkit::RepeatsAt repeats(QStringLiteral("Return"), menu);
  EXPECT_TRUE(QTest::qWaitFor([&] { return repeats.count() >= 3; }, 60000)) << "no repeat reached the main menu";
  testkit::xdotool({QStringLiteral("keyup"), QStringLiteral("Return")});
  testkit::deliverWhatTheServerSent();
  EXPECT_EQ(kit::Forms::find<Flangeinput1>(), nullptr);
  EXPECT_TRUE(testkit::questionUp().isEmpty());

  testkit::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
  EXPECT_TRUE(QTest::qWaitFor([] { return kit::Forms::find<Flangeinput1>() != nullptr; }, 60000));
}

}  // namespace
