// What a run says when it opens an alert with its results (kit/ui/appearing.h):
// a screen reader stops speaking as the window it holds for the active one
// loses that, then reads the alert made active. The run's verdicts are told
// on the accessibility bus only once the alert holds the focus, after its
// own words; words told before the alert opened are told again then, whole.
// And what appears waits for a window the same click showed to be drawn, so
// a note in the window Execute was pressed in follows a failing verdict of
// the results window Execute opened.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "pressduringwait.h"
#include "testkit.h"

namespace said_with_alert {

const QString kFailing = QStringLiteral("Joint is over-stressed !!");
const QString kVerdict = QStringLiteral("Bolt area adequate, Ab>=Am.");
const QString kRun = kFailing + QLatin1Char(' ') + kVerdict;
const QString kWarning = QStringLiteral("The rigidity index exceeds one: leakage may be expected.");
const QString kMessage = QStringLiteral("Temperature below chart range: lowest temperature curve used.");

QLabel* toldLabel(QWidget* in, int top, bool failing) {
  auto* l = new QLabel(in);
  l->setGeometry(10, top, 380, 20);
  if (failing) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    l->setPalette(p);
  }
  kit::tellAsItAppears(l, kit::Told::Verdict);
  return l;
}

// A design window whose Execute shows the run's two verdicts (the failing
// one in red) in it and opens what `open` opens with them: the warnings
// window (an alert that takes the focus over the results), a message box,
// or nothing.
struct DesignRun {
  enum Opens { Warnings, WarningsOnceTold, MessageBox, Nothing } opens = Warnings;
  QWidget design;
  QWidget warnings;
  QPushButton* execute = nullptr;
  QPushButton* ok = nullptr;
  QLabel* failing = nullptr;
  QLabel* verdict = nullptr;
  std::function<void()> alsoShows;  // more the run shows

  DesignRun() {
    design.setWindowTitle(QStringLiteral("Flange Design"));
    design.setGeometry(100, 100, 400, 200);
    execute = new QPushButton(QStringLiteral("Execute"), &design);
    execute->setGeometry(10, 150, 100, 30);
    failing = toldLabel(&design, 10, true);
    verdict = toldLabel(&design, 40, false);
    warnings.setWindowTitle(QStringLiteral("Non-Mandatory Warnings"));
    // Made active as a window manager makes it: by the test, a moment
    // after the run's verdicts are drawn.
    kit::tellsOnOpening(&warnings);
    warnings.setAttribute(Qt::WA_ShowWithoutActivating);
    warnings.setGeometry(150, 150, 420, 120);
    (new QLabel(kWarning, &warnings))->setGeometry(10, 10, 400, 20);
    ok = new QPushButton(QStringLiteral("OK"), &warnings);
    ok->setGeometry(10, 60, 80, 30);
    QObject::connect(ok, &QPushButton::clicked, &warnings, &QWidget::hide);
    QObject::connect(execute, &QPushButton::clicked, &design, [this] {
      failing->setText(kFailing);
      verdict->setText(kVerdict);
      if (alsoShows) alsoShows();
      if (opens == Warnings) warnings.show();
      if (opens == MessageBox) kit::msgBox(kMessage, kit::MsgButtons::Ok, kit::MsgIcon::Information, kit::kMsgTitle, &design);
    });
  }
};

// The notifications sent, and where the alert's focus came among them.
struct Heard {
  QStringList before, after;  // told before the alert's button took the focus, and after
  bool focused = false;
};

// Where `button` last took the focus among the signals sent (past the end:
// it did not), read while it lives.
size_t focusAt(const std::vector<testkit::BusListener::Signal>& sent, const QObject* button) {
  for (size_t i = sent.size(); i-- > 0;)
    if (sent[i].type == QAccessible::Focus && sent[i].source == button) return i;
  return sent.size();
}

QStringList toldIn(const std::vector<testkit::BusListener::Signal>& sent) {
  QStringList told;
  for (const testkit::BusListener::Signal& s : sent)
    if (!s.told.isEmpty()) told << s.told;
  return told;
}

Heard split(const std::vector<testkit::BusListener::Signal>& sent, size_t focus) {
  Heard h;
  h.focused = focus < sent.size();
  for (size_t i = 0; i < sent.size(); ++i)
    if (!sent[i].told.isEmpty()) (i > focus && h.focused ? h.after : h.before) << sent[i].told;
  return h;
}

// Whether a control has been drawn.
struct DrawnOnce : QObject {
  bool drawn = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) drawn = true;
    return false;
  }
};

struct AlertCase {
  const char* name;
  DesignRun::Opens opens;
  bool byClick;
  // The alert made active only a moment after the run's verdicts are
  // drawn, the focus handed to the design window first (a window manager
  // activating the windows as it maps them and the alert on the program's
  // request); else active as it shows.
  bool activeLate;
  // The run's verdicts told before the alert took the focus too (its alert
  // opened after they were told).
  bool toldBefore;
};

// Opened by a key, the alert's opening says its words; opened by a click,
// they are told once it holds the focus (kit/ui/messagewindow.h), before
// the run's.
const AlertCase kAlertCases[] = {
    {"WarningsActiveAtOnceByKey", DesignRun::Warnings, false, false, false},
    {"WarningsActiveAtOnceByClick", DesignRun::Warnings, true, false, false},
    {"WarningsActiveLateByKey", DesignRun::Warnings, false, true, false},
    {"WarningsActiveLateByClick", DesignRun::Warnings, true, true, false},
    {"WarningsAfterTheVerdictsWereTold", DesignRun::WarningsOnceTold, false, false, true},
    {"MessageBoxWithTheRunByKey", DesignRun::MessageBox, false, false, false},
    {"MessageBoxWithTheRunByClick", DesignRun::MessageBox, true, false, false},
};

class SaidWithAlert : public testing::TestWithParam<AlertCase> {
 protected:
  void TearDown() override {
    kit::setMsgBoxHandler(nullptr);
    testkit::resetMessages();
  }
};

TEST_P(SaidWithAlert, TheRunsVerdictsAreToldWholeAfterTheAlertHoldsTheFocus) {
  const AlertCase& c = GetParam();
  kit::setMsgBoxHandler(nullptr);
  DesignRun run;
  run.opens = c.opens;
  run.design.show();
  testkit::activate(&run.design);
  run.execute->setFocus();
  testkit::BusListener bus;
  bus.take();
  std::vector<testkit::BusListener::Signal> sent;
  size_t focused = 0;  // where the alert's button took the focus in `sent`
  bool answered = false;
  // The verdicts drawn: on a display, the alert a run opens is made active
  // after that (the program asks the window manager for it).
  DrawnOnce verdictDrawn;
  run.verdict->installEventFilter(&verdictDrawn);
  int turnsDrawn = 0;
  bool focusHandedAbout = false;
  std::function<void()> look = [&] {
    QWidget* alert = c.opens == DesignRun::MessageBox ? QApplication::activeModalWidget() : &run.warnings;
    QWidget* focus = QApplication::focusWidget();
    if (c.activeLate && alert == &run.warnings && alert->isVisible()) {
      if (!focusHandedAbout) {
        focusHandedAbout = true;
        run.design.activateWindow();
      }
      if (QApplication::activeWindow() != alert) {
        // A few turns of the event loop after the drawing.
        if (verdictDrawn.drawn && ++turnsDrawn > 3) alert->activateWindow();
        QTimer::singleShot(0, &run.design, look);
        return;
      }
    }
    if (!alert || !alert->isVisible() || QApplication::activeWindow() != alert || !alert->isAncestorOf(focus)) {
      QTimer::singleShot(10, &run.design, look);
      return;
    }
    // Answered a moment later: what the activation left for the event
    // loop's next turn is sent by then.
    QTimer::singleShot(10, focus, [&, focus] {
      for (auto& s : bus.take()) sent.push_back(std::move(s));
      focused = focusAt(sent, focus);
      QTest::keyClick(focus, Qt::Key_Return);
      answered = true;
    });
  };
  // A run whose alert opens a moment after its verdicts were told, with no
  // key or click between.
  std::function<void()> openOnceTold = [&] {
    for (auto& s : bus.take()) sent.push_back(std::move(s));
    if (std::none_of(sent.begin(), sent.end(), [](const auto& s) { return !s.told.isEmpty(); })) {
      QTimer::singleShot(10, &run.design, openOnceTold);
      return;
    }
    run.warnings.show();
    QTimer::singleShot(0, &run.design, look);
  };
  QTimer::singleShot(0, &run.design, c.opens == DesignRun::WarningsOnceTold ? openOnceTold : look);
  if (c.byClick) QTest::mouseClick(run.execute, Qt::LeftButton);
  else QTest::keyClick(run.execute, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000)) << "the alert never held the focus";
  for (auto& s : bus.take()) sent.push_back(std::move(s));
  const Heard h = split(sent, focused);
  EXPECT_TRUE(h.focused) << testkit::BusListener::summary(sent).toStdString();
  const QString before = h.before.join(QLatin1Char('|')), after = h.after.join(QLatin1Char('|'));
  SCOPED_TRACE("told before the focus: " + before.toStdString() + "\ntold after: " + after.toStdString());
  // The run's verdicts whole, once, last, after the alert holds the focus.
  EXPECT_TRUE(after.endsWith(kRun));
  EXPECT_EQ(after.count(kFailing), 1);
  EXPECT_EQ(before.count(kFailing), c.toldBefore ? 1 : 0);
  // The alert's own words told once before them where a click opened it.
  const QString alertWords = c.opens == DesignRun::MessageBox ? kMessage : kWarning;
  const QString all = before + QLatin1Char('|') + after;
  EXPECT_EQ(all.count(alertWords), c.byClick ? 1 : 0);
  if (c.byClick) EXPECT_LT(all.indexOf(alertWords), all.lastIndexOf(kFailing));
}

INSTANTIATE_TEST_SUITE_P(Opened, SaidWithAlert, testing::ValuesIn(kAlertCases),
                         [](const auto& i) { return std::string(i.param.name); });

// With no alert, the run's verdicts are told once, as they appear.
TEST(SaidWithNoAlert, TheRunsVerdictsAreToldOnceAsTheyAppear) {
  DesignRun run;
  run.opens = DesignRun::Nothing;
  run.design.show();
  testkit::activate(&run.design);
  testkit::BusListener bus;
  bus.take();
  QTest::keyClick(run.execute, Qt::Key_Space);
  EXPECT_EQ(toldIn(bus.take()), QStringList{kRun});
}

// A note that says in its own words what a message of the same run tells is
// said by the message alone while the message shows; with no message it is
// said.
TEST(SaidByMessage, ANoteTheMessageSaysIsNotSaidAgain) {
  const QString note = QStringLiteral("Below chart temp. Lowest curve used");
  for (const bool boxShown : {true, false}) {
    SCOPED_TRACE(boxShown ? "message shown" : "message answered by the test");
    kit::setMsgBoxHandler(boxShown ? kit::MsgHandler() : [](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
    DesignRun run;
    run.opens = DesignRun::MessageBox;
    QLabel* chart = toldLabel(&run.design, 70, false);
    kit::tellAsItAppears(chart, kit::Told::Note);
    kit::saidByMessage(chart, note + QLatin1Char(' '), kMessage);
    run.alsoShows = [chart, note] { chart->setText(note); };
    run.design.show();
    testkit::activate(&run.design);
    testkit::BusListener bus;
    bus.take();
    QStringList told;
    bool answered = !boxShown;
    std::function<void()> answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || QApplication::activeWindow() != box || !box->isAncestorOf(QApplication::focusWidget())) {
        QTimer::singleShot(10, &run.design, answer);
        return;
      }
      told += toldIn(bus.take());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      answered = true;
    };
    if (boxShown) QTimer::singleShot(0, &run.design, answer);
    QTest::keyClick(run.execute, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    told += toldIn(bus.take());
    EXPECT_EQ(told.join(QLatin1Char('|')).toStdString(), (boxShown ? kRun : kRun + QLatin1Char(' ') + note).toStdString());
    kit::setMsgBoxHandler(nullptr);
    testkit::resetMessages();
  }
}

// A window that asks before it closes, as a module asks its quit question.
struct AsksBeforeClosing : QWidget {
  static inline const QString kQuestion = QStringLiteral("Are you sure you wish to quit this module?");
  void closeEvent(QCloseEvent* e) override {
    if (kit::msgBox(kQuestion, kit::MsgButtons::OkCancel, kit::MsgIcon::Question, kit::kMsgTitle, this) !=
        kit::MsgAnswer::Ok)
      e->ignore();
  }
};

// The question a close asks, the close cancelled. Closed by the window
// system (its close box, a window manager's close or its Alt+F4), which the
// program cannot tell from a click, it is told as a message a click opened:
// its words once it holds the focus, after its opening, which leaves them
// out; closed by the program (a key it handles), its opening says them.
TEST(SaidWhenClosing, TheQuestionAWindowSystemsCloseAsksIsToldOnceItHoldsTheFocus) {
  for (const bool byWindowSystem : {true, false}) {
    SCOPED_TRACE(byWindowSystem ? "closed by the window system" : "closed by the program after a key");
    kit::setMsgBoxHandler(nullptr);
    AsksBeforeClosing window;
    window.setGeometry(100, 100, 400, 200);
    auto* field = new QLineEdit(&window);
    field->setGeometry(10, 10, 100, 24);
    window.show();
    testkit::activate(&window);
    QTest::keyClick(field, Qt::Key_5);
    testkit::BusListener bus;
    bus.take();
    QStringList told;
    bool toldOnceFocused = false;
    bool answered = false;
    std::function<void()> answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || QApplication::activeWindow() != box || !box->isAncestorOf(QApplication::focusWidget())) {
        QTimer::singleShot(10, &window, answer);
        return;
      }
      QTimer::singleShot(10, box, [&, box] {
        told += toldIn(bus.take());
        toldOnceFocused = kit::wordsToldOnceFocused(box);
        QTest::keyClick(box, Qt::Key_Escape);
        answered = true;
      });
    };
    QTimer::singleShot(0, &window, answer);
    if (byWindowSystem) testkit::closeAsWindowSystem(&window);
    else window.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    EXPECT_TRUE(window.isVisible());
    const QString question = AsksBeforeClosing::kQuestion;
    EXPECT_EQ(toldOnceFocused, byWindowSystem);
    EXPECT_EQ(told.join(QLatin1Char('|')).toStdString(), byWindowSystem ? question.toStdString() : std::string());
    testkit::resetMessages();
  }
}

// Holds back the drawing of one window, as a display that has not exposed
// a new window yet does.
struct HeldDrawing : QObject {
  QWidget* window = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    return e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window;
  }
};

// Execute shows a note in its own window and opens the results window with
// the failing verdict, drawn a moment later: the failing verdict is said
// first, with the note, once the results are drawn.
TEST(SaidWhenDrawn, ANoteWaitsForTheResultsWindowTheSameClickOpened) {
  const QString note = QStringLiteral("Title lines added before printing. Click on 'Print' to add.");
  QWidget design;
  design.setGeometry(100, 100, 400, 200);
  auto* execute = new QPushButton(QStringLiteral("Execute"), &design);
  execute->setGeometry(10, 150, 100, 30);
  QLabel* noteLabel = toldLabel(&design, 10, false);
  kit::tellAsItAppears(noteLabel, kit::Told::Note);
  QWidget results;
  results.setGeometry(200, 200, 400, 100);
  QLabel* failing = toldLabel(&results, 10, true);
  HeldDrawing held;
  held.window = &results;
  QObject::connect(execute, &QPushButton::clicked, &design, [&] {
    noteLabel->setText(note);
    failing->setText(kFailing);
    results.show();
  });
  design.show();
  testkit::activate(&design);
  testkit::BusListener bus;
  bus.take();
  qApp->installEventFilter(&held);
  QTest::keyClick(execute, Qt::Key_Space);
  EXPECT_EQ(toldIn(bus.take()), QStringList{}) << "said before the results were drawn";
  qApp->removeEventFilter(&held);
  results.update();
  EXPECT_EQ(toldIn(bus.take()), QStringList{kFailing + QLatin1Char(' ') + note});
}

}  // namespace said_with_alert
