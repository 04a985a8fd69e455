// Where the keyboard goes as a window beside the results or a message closes,
// through a real X server, with a window manager (scripts/on-xvfb.sh with
// KARVELL_XVFB_WM=openbox, which gives the keyboard back to the window that
// had it before) and without one: to the window on top that the person
// sees, never to one under it. The flange design window's Execute of an over-stressed ASME
// VIII-2 slip-on puts up its results over the design window and the
// "Non-Mandatory Warnings"; the conical reducer's Execute of a thick cone puts
// up its results and the message naming the coefficients its tables lack.
// The warnings or the message closed (Return, a click on OK) and a key typed
// straight after (Escape, Alt+F4, Space): the key acts in the results, not in
// the design window they cover.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string>

#include "../flange/design_window_fixture.h"
#include "../flange/div2/div2_case.h"
#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/msgbox.h"
#include "modules/reducer/reducerwindows.h"
#include "realkeys.h"
#include "testkit.h"

namespace {

constexpr int kDeadlineMs = 60000;

QStringList words(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* w : list) out << QString::fromLatin1(w);
  return out;
}

// Where a key the X server sends lands: the window of the control it is
// given to (after any rule of the program has held it and passed it on), or,
// for Alt+F4, which the window manager takes, the window that manager
// closes. The window's name (its class where it has none), "" where none was.
class Landing : public QObject {
 public:
  explicit Landing(Qt::Key key) : key_(key) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (landed_) return false;
    const bool pressed = e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == key_ &&
                         !static_cast<QKeyEvent*>(e)->isAutoRepeat();
    const QWidget* w = nullptr;
    if (pressed && o->isWidgetType()) w = static_cast<QWidget*>(o)->window();
    else if (key_ == Qt::Key_F4 && e->type() == QEvent::Close && o->isWindowType()) w = kit::widgetShownIn(o);
    else return false;
    landed_ = true;
    if (w) on_ = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return false;
  }
  std::string on() const { return on_.toStdString(); }
  bool landed() const { return landed_; }

 private:
  Qt::Key key_;
  bool landed_ = false;
  QString on_;
};

// How the window that explains is closed, and the key typed after it.
struct Closing {
  const char* name;
  bool byPointer;     // a click on its OK, else Return
  const char* next;   // xdotool's key typed 30 ms after
  Qt::Key nextKey;
};
const Closing kClosings[] = {
    {"return_then_escape", false, "Escape", Qt::Key_Escape},
    {"click_on_ok_then_escape", true, "Escape", Qt::Key_Escape},
    {"return_then_alt_f4", false, "alt+F4", Qt::Key_F4},
    {"click_on_ok_then_space", true, "space", Qt::Key_Space},
};

class KeyboardAfterClose : public flangeui_test::DesignWindow {
 protected:
  void SetUp() override {
    if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    if (const QString why = testkit::keyListenerAsAsked(); !why.isEmpty()) FAIL() << why.toStdString();
    kit::setMsgBoxHandler({});
  }
  void TearDown() override {
    for (const char* n : {"asmeout1", "asmeout2", "nonmand", "Flangeinput1", "Printdata", "Redout", "Reducer"})
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) {
        f->hide();
        kit::Forms::unload(f);
      }
    testkit::flushDeletes();
    testkit::resetMessages();
  }

  // Sends `keys` through the server, answering any question that shows
  // meanwhile (the quit question a close of the design window asks) with
  // Escape once it can be read, and waits until the keys are sent, `landed`
  // holds and no question is up. The questions that showed.
  QStringList send(const QStringList& keys, const std::function<bool()>& landed) {
    QStringList asked;
    QObject owner;
    QProcess* typing = testkit::startXdotool(keys, &owner);
    QProcess* answering = nullptr;
    const auto answered = [&answering] { return !answering || answering->state() == QProcess::NotRunning; };
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* question = nullptr;
      for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && (qobject_cast<QMessageBox*>(t) || t->objectName() == QLatin1String("messagebox")))
          question = t;
      if (!question || !answered()) return;
      if (!asked.contains(testkit::questionUp())) asked << testkit::questionUp();
      if (!testkit::waitUntilReadable(question)) return;
      answering = testkit::startXdotool(words({"key", "Escape"}), &owner);
    });
    poll.start();
    const bool done = QTest::qWaitFor(
        [&] {
          return typing->state() == QProcess::NotRunning && answered() && landed() && testkit::questionUp().isEmpty();
        },
        kDeadlineMs);
    EXPECT_TRUE(done) << "keys " << keys.join(QLatin1Char(' ')).toStdString() << " never landed";
    poll.stop();
    testkit::deliverWhatTheServerSent();
    return asked;
  }

  void keyAfterTheFlangeWarningsClose();
  void keyAfterTheReducersMessageCloses();
};

#define NEEDS_A_WINDOW_MANAGER()    \
  if (!testkit::underWindowManager()) \
  GTEST_SKIP() << "needs a window manager (KARVELL_XVFB_WM=openbox)"

// The VIII-2 slip-on with the thin ring of a low-modulus metal (its rigidity
// index above 1, the joint over-stressed): Execute by Return puts up the
// results over the design window and the warnings, active. The warnings
// closed by Return or a click on their OK and a key typed 30 ms after: it
// goes to the results. Escape and Alt+F4 close them, the design window
// asking nothing; Space presses the results' button with the focus, never
// the design window's Execute. With no window manager there is none to
// take Alt+F4, and the test gives the warnings the keyboard as one would.
void KeyboardAfterClose::keyAfterTheFlangeWarningsClose() {
  const div2::Cells cells = div2::with(div2::golden(), {{"Texth", 5.0}, {"Textt", 1.5}, {"Texte", 6.6}});
  const bool wm = testkit::underWindowManager();
  for (const Closing& c : kClosings) {
    if (!wm && c.nextKey == Qt::Key_F4) continue;
    SCOPED_TRACE(c.name);
    open(false);
    click("Commuser");
    click("Optso");
    click("Optrfflat");
    click("Optasme2");
    for (const auto& [n, v] : cells)
      if (w->findChild<QLineEdit*>(QString::fromStdString(n)) && reachable(n.c_str()))
        type(n.c_str(), kit::generalText(v));
    auto* exec = kit::control<QAbstractButton>(w, "Commandexec");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kDeadlineMs));
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    exec->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    ASSERT_TRUE(testkit::xdotool(words({"key", "Return"})));
    kit::Form* warnings = nullptr;
    kit::Form* results = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          warnings = kit::Forms::find(QStringLiteral("nonmand"));
          results = kit::Forms::find(QStringLiteral("asmeout1"));
          return warnings && results && warnings->isVisible() && results->isVisible();
        },
        kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(warnings, kDeadlineMs));
    if (!wm) testkit::activate(warnings);
    ASSERT_TRUE(QTest::qWaitForWindowActive(warnings, kDeadlineMs));
    ASSERT_TRUE(testkit::waitUntilReadable(warnings));
    // The premise: the results lie over the design window.
    ASSERT_TRUE(results->frameGeometry().intersects(w->frameGeometry()));
    int executed = 0, pressedInResults = 0;
    QObject counting;
    QObject::connect(exec, &QAbstractButton::clicked, &counting, [&executed] { ++executed; });
    for (auto* b : results->findChildren<QAbstractButton*>())
      QObject::connect(b, &QAbstractButton::clicked, &counting, [&pressedInResults] { ++pressedInResults; });
    QStringList keys;
    if (c.byPointer) {
      auto* ok = kit::control<QWidget>(warnings, "Command1");
      const QPoint at = ok->mapToGlobal(ok->rect().center());
      keys << words({"mousemove"}) << QString::number(at.x()) << QString::number(at.y()) << words({"click", "1"});
    } else {
      keys << words({"key", "Return"});
    }
    keys << words({"sleep", "0.03", "key"}) << QString::fromLatin1(c.next);
    const QPointer<QWidget> resultsWindow = results, warningsWindow = warnings, design = w;
    Landing landing(c.nextKey);
    const QStringList asked = send(keys, [&landing] { return landing.landed(); });
    EXPECT_TRUE(!warningsWindow || !warningsWindow->isVisible());
    EXPECT_EQ(landing.on(), "asmeout1");
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(executed, 0);
    EXPECT_TRUE(design && design->isVisible());
    if (c.nextKey == Qt::Key_Space) {
      EXPECT_EQ(pressedInResults, 1);
    } else {
      EXPECT_TRUE(!resultsWindow || !resultsWindow->isVisible());
    }
    TearDown();
  }
}

TEST_F(KeyboardAfterClose, RealUnderWmAKeyAfterTheFlangeWarningsCloseGoesToTheResults) {
  NEEDS_A_WINDOW_MANAGER();
  keyAfterTheFlangeWarningsClose();
}

TEST_F(KeyboardAfterClose, RealTypedWithNoWindowManagerAKeyAfterTheFlangeWarningsCloseGoesToTheResults) {
  keyAfterTheFlangeWarningsClose();
}

// The reducer's thick cone (SI, a cone 25 mm thick): Execute by Return puts
// up the results and the message naming the coefficients its tables lack.
// The message answered by Return and Escape typed 30 ms after: the results
// close, the design window keeping its inputs.
void KeyboardAfterClose::keyAfterTheReducersMessageCloses() {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* in = kit::form<Reducer>();
  in->show();
  for (auto [n, v] : {std::pair{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"},
                      {"CAin", "3"}, {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"},
                      {"SAin", "184"}, {"SHin", "170"}, {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"},
                      {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"},
                      {"Cwtin", "25"}})
    testkit::type(kit::control<QLineEdit>(in, n), QString::fromLatin1(v));
  auto* exec = kit::control<QAbstractButton>(in, "Commexec");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(in, kDeadlineMs));
  testkit::activate(in);
  ASSERT_TRUE(QTest::qWaitForWindowActive(in, kDeadlineMs));
  exec->setFocus();
  ASSERT_TRUE(testkit::waitUntilReadable(in));
  // The message waits inside Execute's handler: it is answered from the
  // event loop as it can be read.
  QObject owner;
  QProcess* answering = nullptr;
  QPointer<QWidget> results;
  Landing landing(Qt::Key_Escape);
  QString shown;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (answering || !box || testkit::questionUp().isEmpty()) return;
    shown = testkit::questionUp();
    results = kit::Forms::find(QStringLiteral("Redout"));
    if (!results || !QTest::qWaitForWindowExposed(results, kDeadlineMs) || !testkit::waitUntilReadable(box))
      ADD_FAILURE() << "the results or the message never showed";
    answering = testkit::startXdotool(words({"key", "Return", "sleep", "0.03", "key", "Escape"}), &owner);
  });
  poll.start();
  testkit::startXdotool(words({"key", "Return"}), &owner);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return answering && answering->state() == QProcess::NotRunning && landing.landed(); }, kDeadlineMs));
  poll.stop();
  testkit::deliverWhatTheServerSent();
  EXPECT_TRUE(shown.contains(QStringLiteral("coefficients for n = 1.25 not available"))) << shown.toStdString();
  EXPECT_TRUE(testkit::questionUp().isEmpty());
  EXPECT_EQ(landing.on(), "Redout");
  EXPECT_TRUE(!results || !results->isVisible());
  EXPECT_TRUE(in->isVisible());
  EXPECT_EQ(kit::control<QLineEdit>(in, "Cwtin")->text(), QStringLiteral("25"));
}

TEST_F(KeyboardAfterClose, RealUnderWmAKeyAfterTheReducersMessageClosesGoesToTheResults) {
  NEEDS_A_WINDOW_MANAGER();
  keyAfterTheReducersMessageCloses();
}

TEST_F(KeyboardAfterClose, RealTypedWithNoWindowManagerAKeyAfterTheReducersMessageClosesGoesToTheResults) {
  keyAfterTheReducersMessageCloses();
}

}  // namespace
