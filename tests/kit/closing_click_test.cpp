// A window that closes on a click (a picker taking a row, a dialog's OK)
// takes the rest of a double click with it: the second press, its release
// and the double-click event, delivered as the window system delivers them
// (to whatever lies under the point once the window has gone), reach no
// control of the window beneath. A click after the double-click interval
// does, and a double click on a window that stays open is a double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "kit/ui/controls.h"
#include "testkit.h"

namespace {

enum class Closes { OnRowPress, OnOkRelease, Never };
enum class Under { Option, Button, ListRow, Field };

struct Case {
  const char* name;
  Closes closes;
  Under under;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ClosingClickTest : public testing::Test {
 protected:
  void build(const Case& how) {
    c = how;
    beneath = std::make_unique<QWidget>();
    beneath->setObjectName(QStringLiteral("Beneath"));
    beneath->setGeometry(100, 100, 420, 320);
    keep = new QRadioButton(QStringLiteral("Trunnion"), beneath.get());
    keep->setGeometry(10, 10, 120, 24);
    keep->setChecked(true);
    // Each out of the way, until the one under test is put under the point.
    other = new QRadioButton(QStringLiteral("Stack Support"), beneath.get());
    other->setGeometry(10, 50, 110, 24);
    button = new QPushButton(QStringLiteral("Clear"), beneath.get());
    button->setGeometry(10, 90, 110, 26);
    QObject::connect(button, &QPushButton::clicked, button, [this] { ++buttonClicks; });
    rows = new kit::ListBox(beneath.get());
    rows->setGeometry(10, 180, 110, 120);
    for (const char* r : {"one", "two", "three", "four", "five", "six"}) rows->addItem(QString::fromLatin1(r));
    QObject::connect(rows, &kit::ListBox::Click, rows, [this] { ++rowPicks; });
    field = new QLineEdit(QStringLiteral("4.5"), beneath.get());
    field->setGeometry(10, 130, 110, 26);
    beneath->show();

    picker = new QWidget;
    picker->setObjectName(QStringLiteral("Picker"));
    picker->setGeometry(200, 160, 200, 200);
    list = new kit::ListBox(picker);
    list->setGeometry(0, 0, 200, 150);
    for (const char* r : {"1 in.", "2 in.", "3 in.", "4 in."}) list->addItem(QString::fromLatin1(r));
    ok = new QPushButton(QStringLiteral("OK"), picker);
    ok->setGeometry(60, 160, 80, 30);
    const auto close = [this] {
      picker->hide();
      picker->deleteLater();
    };
    QObject::connect(list, &kit::ListBox::Click, picker, [this, close] {
      taken << list->text();
      if (c.closes == Closes::OnRowPress) close();
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, picker, [this] { ++doubleClicks; });
    QObject::connect(ok, &QPushButton::clicked, picker, [this, close] {
      ++okClicks;
      if (c.closes == Closes::OnOkRelease) close();
    });
    picker->show();
  }
  void TearDown() override {
    delete picker.data();
    testkit::flushDeletes();
  }

  // Where the user double clicks, and the control beneath moved under it.
  QPoint aim() {
    const QPoint at = c.closes == Closes::OnOkRelease ? ok->mapToGlobal(ok->rect().center())
                                                                : testkit::rowCentreGlobal(list, 1);
    QWidget* under = c.under == Under::Option   ? static_cast<QWidget*>(other)
                     : c.under == Under::Button ? static_cast<QWidget*>(button)
                     : c.under == Under::Field  ? static_cast<QWidget*>(field)
                                                : static_cast<QWidget*>(rows);
    const int h = under == rows ? 120 : 26;
    under->setGeometry(QRect(beneath->mapFromGlobal(at) - QPoint(70, h / 2), QSize(140, h)));
    return at;
  }
  // Nothing of the window beneath changed.
  void expectBeneathUnchanged() {
    EXPECT_TRUE(keep->isChecked());
    EXPECT_FALSE(other->isChecked());
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(rowPicks, 0);
    EXPECT_EQ(rows->listIndex(), -1);
    EXPECT_EQ(field->text(), "4.5");
    EXPECT_FALSE(field->hasSelectedText());
  }

  Case c{};
  std::unique_ptr<QWidget> beneath;
  QRadioButton* keep = nullptr;
  QRadioButton* other = nullptr;
  QPushButton* button = nullptr;
  kit::ListBox* rows = nullptr;
  QLineEdit* field = nullptr;
  int buttonClicks = 0, rowPicks = 0;

  QPointer<QWidget> picker;
  kit::ListBox* list = nullptr;
  QPushButton* ok = nullptr;
  QStringList taken;
  int okClicks = 0, doubleClicks = 0;
};

class ClosingClick : public ClosingClickTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override { build(GetParam()); }
};

TEST_P(ClosingClick, DoubleClickActsOnceAndReachesNothingBeneath) {
  const QPoint at = aim();
  testkit::doubleClickAsWindowSystem(picker, at);
  switch (c.closes) {
    case Closes::OnRowPress:
      EXPECT_EQ(taken, QStringList{"2 in."});
      EXPECT_FALSE(picker);
      break;
    case Closes::OnOkRelease:
      EXPECT_EQ(okClicks, 1);
      EXPECT_FALSE(picker);
      break;
    case Closes::Never:
      // The row taken once (Qt gives the list the double click in place of
      // the second press), and the double click seen.
      EXPECT_EQ(taken, QStringList{"2 in."});
      EXPECT_EQ(doubleClicks, 1);
      ASSERT_TRUE(picker && picker->isVisible());
      break;
  }
  expectBeneathUnchanged();
}

// After the double-click interval a press goes where it is aimed again.
TEST_F(ClosingClickTest, ClickAfterTheIntervalReachesTheWindowBeneath) {
  build({"row_over_option", Closes::OnRowPress, Under::Option});
  const QPoint at = aim();
  testkit::doubleClickAsWindowSystem(picker, at);
  ASSERT_FALSE(picker);
  QTest::mouseClick(beneath->windowHandle(), Qt::LeftButton, {}, beneath->windowHandle()->mapFromGlobal(at));
  EXPECT_TRUE(other->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosingClick,
    testing::Values(Case{"row_over_option", Closes::OnRowPress, Under::Option},
                    Case{"row_over_button", Closes::OnRowPress, Under::Button},
                    Case{"row_over_list", Closes::OnRowPress, Under::ListRow},
                    Case{"row_over_field", Closes::OnRowPress, Under::Field},
                    Case{"ok_over_option", Closes::OnOkRelease, Under::Option},
                    Case{"ok_over_list", Closes::OnOkRelease, Under::ListRow},
                    Case{"open_window_over_option", Closes::Never, Under::Option}),
    [](const auto& info) { return std::string(info.param.name); });

// The second press held and dragged over a list beneath picks none of its
// rows, and its release still reaches nothing.
TEST_F(ClosingClickTest, SecondPressDraggedOverAListBeneathPicksNothing) {
  build({"row_over_list", Closes::OnRowPress, Under::ListRow});
  const QPoint at = aim();
  const int t = QTest::lastMouseTimestamp + 1000;
  auto send = [&](QWidget* to, QEvent::Type type, Qt::MouseButtons state, Qt::MouseButton b, QPoint g, int ms) {
    QWindow* w = to->windowHandle();
    qt_handleMouseEvent(w, w->mapFromGlobal(QPointF(g)), QPointF(g), state, b, type, {}, t + ms);
  };
  send(picker, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at, 0);
  testkit::flushDeletes();
  ASSERT_FALSE(picker);
  send(beneath.get(), QEvent::MouseButtonRelease, {}, Qt::LeftButton, at, 60);
  send(beneath.get(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at, 150);
  const QPoint below = at + QPoint(0, 40);
  send(beneath.get(), QEvent::MouseMove, Qt::LeftButton, Qt::NoButton, below, 700);
  send(beneath.get(), QEvent::MouseButtonRelease, {}, Qt::LeftButton, below, 800);
  QTest::lastMouseTimestamp = t + 2000;
  EXPECT_EQ(taken, QStringList{"2 in."});
  expectBeneathUnchanged();
}

// The same with real pointer events: the X server delivers the second press
// to whatever window lies under the pointer. Runs on a display only
// (scripts/closing-click-check.sh); skipped headless.
TEST_F(ClosingClickTest, RealDoubleClickOnXReachesNothingBeneath) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
  for (const Case& how : {Case{"row_over_option", Closes::OnRowPress, Under::Option},
                          Case{"ok_over_list", Closes::OnOkRelease, Under::ListRow}}) {
    SCOPED_TRACE(how.name);
    build(how);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(beneath.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    picker->raise();
    const QPoint at = aim();
    QTest::qWait(200);
    QProcess x;
    x.start(xdotool, {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                      QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                      QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QDeadlineTimer done(10000);
    while (x.state() != QProcess::NotRunning && !done.hasExpired()) QTest::qWait(20);
    ASSERT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
    QTest::qWait(600);
    testkit::flushDeletes();
    EXPECT_FALSE(picker);
    if (how.closes == Closes::OnRowPress) EXPECT_EQ(taken, QStringList{"2 in."});
    else EXPECT_EQ(okClicks, 1);
    expectBeneathUnchanged();
    TearDown();
    beneath.reset();
    taken.clear();
    okClicks = 0;
  }
}

}  // namespace

