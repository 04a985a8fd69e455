// A window kept for loading again (kit::Form::keepForLoadingAgain): unloaded,
// no look-up finds it; loaded again, it is the same window put back as its
// constructor made it, whatever a run did to it. Where it cannot be (a
// control of its design destroyed), or the screen or font is no longer the
// one it was made for, it is made anew.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "kit/ui/forms.h"
#include "kit/ui/handlerwait.h"
#include "testkit.h"

namespace {

int made = 0;

class Kept : public kit::Form {
 public:
  static constexpr const char* kName = "keptprobe";
  Kept() : kit::Form(QString::fromLatin1(kName)) {
    ++made;
    value = new QLabel(this);
    value->setObjectName("value");
    value->setGeometry(10, 10, 50, 15);
    note = new QLabel(QStringLiteral("note"), this);
    note->setObjectName("note");
    note->hide();
    go = new QPushButton(QStringLiteral("Go"), this);
    go->setObjectName("go");
    field = new QLineEdit(QStringLiteral("0.0"), this);
    field->setObjectName("field");
    keepForLoadingAgain();
  }
  QLabel* value;
  QLabel* note;
  QPushButton* go;
  QLineEdit* field;
  int runs = 0;

 protected:
  void clearRunState() override { runs = 0; }
};

class KeptForms : public testing::Test {
 protected:
  void SetUp() override { made = 0; }
  // What a run leaves in the window: its words, colours, marks, sizes,
  // states and a control of its own.
  static void run(Kept* f) {
    f->show();
    // Activated as it shows: the cursor then lies where the window puts it.
    QCoreApplication::processEvents();
    f->runs = 3;
    f->value->setText(QStringLiteral("12.5"));
    QPalette red = f->value->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    f->value->setPalette(red);
    f->value->setProperty("kit_failing", QStringLiteral("over allowable"));
    f->value->setToolTip(QStringLiteral("tip"));
    f->value->resize(80, 20);
    f->note->show();
    f->go->setEnabled(false);
    f->go->setFocus();
    f->field->setText(QStringLiteral("7.5"));
    f->field->insert(QStringLiteral("0"));
    f->field->setCursorPosition(1);
    (new QLabel(QStringLiteral("made by the run"), f))->setObjectName("extra");
  }
};

TEST_F(KeptForms, UnloadedToEveryLookUpAndLoadedAgainAsMade) {
  Kept* f = kit::form<Kept>();
  const QPalette designed = f->value->palette();
  run(f);
  kit::Forms::unload(f);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(Kept::kName)));
  EXPECT_FALSE(kit::Forms::loaded().contains(f));
  EXPECT_FALSE(f->isVisible());

  EXPECT_EQ(kit::form<Kept>(), f);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(kit::Forms::find<Kept>(), f);
  EXPECT_EQ(f->runs, 0);
  EXPECT_EQ(f->value->text(), QString());
  EXPECT_EQ(f->value->palette().color(QPalette::WindowText), designed.color(QPalette::WindowText));
  EXPECT_FALSE(f->value->testAttribute(Qt::WA_SetPalette));
  EXPECT_FALSE(f->value->property("kit_failing").isValid());
  EXPECT_EQ(f->value->toolTip(), QString());
  EXPECT_EQ(f->value->geometry(), QRect(10, 10, 50, 15));
  EXPECT_TRUE(f->note->isHidden());
  EXPECT_TRUE(f->go->isEnabled());
  EXPECT_EQ(f->focusWidget(), nullptr);
  // Its typing goes with the run: nothing to undo back into it.
  EXPECT_EQ(f->field->text(), QStringLiteral("0.0"));
  EXPECT_FALSE(f->field->isModified());
  EXPECT_FALSE(f->field->isUndoAvailable());
  EXPECT_EQ(f->field->cursorPosition(), 3);
  EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("extra")), nullptr);
}

// The focus a run left in the window goes with it, whether the window was
// active or behind another as it was unloaded: loaded again, the window
// gives the focus where a window made anew does, not to the button pressed
// in the run before.
TEST_F(KeptForms, TheFocusOfTheRunBeforeGoesWithIt) {
  QWidget elsewhere;
  elsewhere.setObjectName("elsewhere");
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "behind another window");
    Kept* f = kit::form<Kept>();
    f->show();
    QCoreApplication::processEvents();
    testkit::click(f->go);
    ASSERT_EQ(f->focusWidget(), f->go);
    if (!active) {
      elsewhere.show();
      testkit::activate(&elsewhere);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
      ASSERT_EQ(f->focusWidget(), f->go);
    }
    kit::Forms::unload(f);
    testkit::flushDeletes();
    Kept* again = kit::form<Kept>();
    ASSERT_EQ(again, f);
    EXPECT_EQ(again->focusWidget(), nullptr);
    elsewhere.hide();
    kit::Forms::unload(again);
    testkit::flushDeletes();
  }
}

// A call queued to the window or a control of it as it is unloaded (a run's
// checks posted for after Execute) never runs on it parked.
TEST_F(KeptForms, CallsQueuedToItGoWithTheRun) {
  Kept* f = kit::form<Kept>();
  int ran = 0;
  for (QObject* to : {static_cast<QObject*>(f), static_cast<QObject*>(f->value)})
    QMetaObject::invokeMethod(to, [&ran] { ++ran; }, Qt::QueuedConnection);
  kit::Forms::unload(f);
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, 0);
}

TEST_F(KeptForms, MadeAnewWhereItCannotBePutBack) {
  const QFont appFont = QApplication::font();
  const std::pair<const char*, void (*)(Kept*)> cases[] = {
      {"a control of its design destroyed", [](Kept* f) { delete f->note; }},
      {"another application font", [](Kept*) {
         QFont bigger = QApplication::font();
         bigger.setPointSizeF(bigger.pointSizeF() + 2);
         QApplication::setFont(bigger);
       }},
  };
  for (const auto& [why, change] : cases) {
    SCOPED_TRACE(why);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    made = 0;
    QPointer<Kept> f = kit::form<Kept>();
    change(f);
    kit::Forms::unload(f);
    Kept* again = kit::form<Kept>();
    testkit::flushDeletes();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(again->findChildren<QLabel*>().size(), 2);
    QApplication::setFont(appFont);
  }
}

// Whether a screen reader walking the program from the application finds
// the window among its windows.
bool inReadersTree(const QWidget* w) {
  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  for (int i = 0; i < app->childCount(); ++i)
    if (QAccessibleInterface* c = app->child(i); c && c->object() == w) return true;
  return false;
}

// Parked, the window is out of a screen reader's tree at once, holding the
// closed run's values where nobody sees them, and so are its cells; shown
// again, it is back. So also unloaded by its own button, or while a message
// waits.
TEST_F(KeptForms, ParkedOutOfAScreenReadersTreeAndBackAsItShows) {
  Kept* f = kit::form<Kept>();
  run(f);
  // Parked before a reader came: out of the tree once one comes.
  kit::Forms::unload(f);
  testkit::flushDeletes();
  auto reader = std::make_unique<testkit::ScreenReader>(f);
  ASSERT_TRUE(QAccessible::isActive());
  testkit::flushDeletes();
  EXPECT_FALSE(inReadersTree(f)) << "parked before the reader came";
  EXPECT_EQ(kit::form<Kept>(), f);
  run(f);
  ASSERT_TRUE(inReadersTree(f));
  QObject::connect(f->go, &QPushButton::clicked, f, [f] { kit::Forms::unload(f); });
  f->go->setEnabled(true);
  QTest::mouseClick(f->go, Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(inReadersTree(f)) << "a parked window holding the closed run's values";
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f)->childCount(), 0) << "its cells";
  testkit::flushDeletes();
  EXPECT_FALSE(inReadersTree(f));

  EXPECT_EQ(kit::form<Kept>(), f);
  f->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(inReadersTree(f));
  EXPECT_TRUE(f->windowHandle() && f->windowHandle()->isVisible());

  {
    const kit::HandlerWait wait;
    kit::Forms::unload(f);
    testkit::flushDeletes();
    EXPECT_FALSE(inReadersTree(f)) << "parked under an open wait";
  }
  testkit::flushDeletes();
  EXPECT_FALSE(inReadersTree(f));
  // Loaded and shown again at once: it is there.
  EXPECT_EQ(kit::form<Kept>(), f);
  f->show();
  kit::Forms::unload(f);
  kit::form<Kept>()->show();
  testkit::flushDeletes();
  EXPECT_TRUE(inReadersTree(f));
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

TEST_F(KeptForms, UnloadAllDestroysThoseKept) {
  QPointer<Kept> f = kit::form<Kept>();
  kit::Forms::unload(f);
  kit::Forms::unloadAll();
  testkit::flushDeletes();
  EXPECT_TRUE(f.isNull());
  kit::form<Kept>();
  EXPECT_EQ(made, 2);
}

// A window opened from a run (print, warnings, graphs) holds that run: the
// run is gone once the window showing it is unloaded, kept or not, and
// stays gone when that window is loaded again for another run; the windows
// opened from it, and those opened from them, are unloaded with it.
class Opened : public kit::Form {
 public:
  explicit Opened(const char* name) : kit::Form(QString::fromLatin1(name)) {}
};

TEST_F(KeptForms, WindowsOpenedFromARunCloseWithIt) {
  kit::Forms::registerFactory("printprobe", [] { return new Opened("printprobe"); });
  kit::Forms::registerFactory("warnprobe", [] { return new Opened("warnprobe"); });
  kit::Forms::registerFactory("graphprobe", [] { return new Opened("graphprobe"); });
  kit::Forms::registerFactory("helpprobe", [] { return new Opened("helpprobe"); });
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    Kept* results = kit::form<Kept>();
    const kit::Run run = results->runShown();
    ASSERT_TRUE(run.live());
    EXPECT_EQ(run.window(), results);
    kit::Form* print = kit::Forms::load("printprobe");
    kit::Form* warn = kit::Forms::load("warnprobe");
    print->openedFrom(run);
    warn->openedFrom(run);
    kit::Form* graph = kit::Forms::load("graphprobe");
    graph->openedFrom(warn->runShown());
    kit::Form* help = kit::Forms::load("helpprobe");  // opened from no run
    EXPECT_EQ(kit::Forms::ofRun(run, "warnprobe"), warn);
    EXPECT_EQ(kit::Forms::ofRun(run, Kept::kName), results);
    EXPECT_EQ(kit::Forms::ofRun(run, "helpprobe"), nullptr);
    // Parked (the first turn) or unloaded from another window's code.
    if (turn == 0) kit::Forms::unload(results);
    else kit::Forms::unload(QString::fromLatin1(Kept::kName));
    EXPECT_FALSE(run.live());
    EXPECT_EQ(run.window(), nullptr);
    EXPECT_EQ(kit::Forms::ofRun(run, "warnprobe"), nullptr);
    for (const char* n : {"printprobe", "warnprobe", "graphprobe"}) EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
    EXPECT_TRUE(kit::Forms::isLoaded("helpprobe"));
    // Loaded again for another run, it is not the run that was handed out.
    Kept* again = kit::form<Kept>();
    EXPECT_FALSE(run.live());
    EXPECT_FALSE(again->runShown() == run);
    // A window loaded again starts opened from nothing.
    kit::Form* print2 = kit::Forms::load("printprobe");
    EXPECT_FALSE(print2->openedFromRun().live());
    kit::Forms::unload(again);
    EXPECT_TRUE(kit::Forms::isLoaded("printprobe"));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    (void)help;
  }
}

}  // namespace
