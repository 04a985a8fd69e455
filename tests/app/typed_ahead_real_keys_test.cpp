// Keys typed as the keyboard passes from one window to another, and a close
// that comes just after typing, through a real X server with a window
// manager (scripts/on-xvfb.sh with KARVELL_XVFB_WM): a number typed straight
// after Space on a main-menu row arrives whole in the module's first field;
// digits typed as Return closes a refusal go into the field the cursor is
// handed back to; a number finished just before Alt+F4, the close box or a
// window manager's close stays whole once the quit question is cancelled.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include "app/formmain.h"
#include "app/moduletable.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "quickcalc/qcalcexp.h"
#include "realkeys.h"
#include "testkit.h"

namespace {

constexpr int kDeadlineMs = 60000;

// The window manager asked to close `w`, as a pager or a task bar asks it.
void closeByWindowManager(QWidget* w) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 17, "_NET_CLOSE_WINDOW"), nullptr);
  ASSERT_NE(atom, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = xcb_window_t(w->windowHandle()->winId());
  m.type = atom->atom;
  m.data.data32[0] = XCB_CURRENT_TIME;
  m.data.data32[1] = 2;  // from a pager
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&m));
  xcb_flush(c);
  free(atom);
}

// The middle of the close box on the title bar the window manager puts on
// `w` (openbox's, at its right end), on the screen.
QPoint closeBox(QWidget* w) {
  const QRect frame = w->frameGeometry();
  const int title = w->geometry().top() - frame.top();
  return {frame.right() - title / 2, frame.top() + title / 2};
}

class TypedAhead : public testing::Test {
 protected:
  void SetUp() override {
    if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    if (!testkit::underWindowManager()) GTEST_SKIP() << "needs a window manager (KARVELL_XVFB_WM=openbox)";
  }
  void TearDown() override { testkit::resetMessages(); }

  // Stops watching for questions once every xdotool started has ended.
  void stopAnswering() {
    poll_.stop();
    QObject::disconnect(&poll_, nullptr, nullptr, nullptr);
    for (QProcess* x : poll_.findChildren<QProcess*>()) {
      EXPECT_TRUE(QTest::qWaitFor([x] { return x->state() == QProcess::NotRunning; }, kDeadlineMs));
      delete x;
    }
  }

  QTimer poll_;
};

// Space on each main-menu row of a module, "350" typed straight after, the
// keys no time apart: the number arrives whole in the field the module
// opens with (its text selected).
TEST_F(TypedAhead, RealUnderWmANumberTypedAsAModuleOpensArrivesWhole) {
  formmain* menu = app::mainMenu();
  menu->show();
  int typedInto = 0;
  for (const app::ModuleRow& row : app::moduleRows()) {
    if (!row.window || row.hidden) continue;
    SCOPED_TRACE(row.window);
    testkit::activate(menu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    if (row.column == app::ModuleRow::Column::Rotating) kit::control<QAbstractButton>(menu, "Command17")->click();
    auto* button = kit::control<QAbstractButton>(menu, row.button);
    ASSERT_TRUE(button->isEnabled());
    button->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(menu));
    ASSERT_TRUE(
        testkit::xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                          QStringLiteral("space"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("0")}));
    kit::Form* module = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (module = kit::Forms::find(QString::fromLatin1(row.window))); }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(module, kDeadlineMs));
    testkit::deliverWhatTheServerSent();
    if (auto* field = qobject_cast<QLineEdit*>(module->focusWidget())) {
      EXPECT_EQ(field->text(), QStringLiteral("350")) << field->objectName().toStdString();
      ++typedInto;
    }
    module->close();
    testkit::flushDeletes();
  }
  EXPECT_GT(typedInto, 10);
}

// Thermal Expansion, 3500 refused on Execute; Return closes the refusal and
// "350" follows at once: the field the cursor goes back to reads 350.
TEST_F(TypedAhead, RealUnderWmDigitsTypedAsARefusalClosesGoIntoTheField) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* w = kit::form<qcalcexp>();
  w->show();
  testkit::activate(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  kit::setMsgBoxHandler({});
  for (const char* gap : {"1", "10", "30"}) {
    SCOPED_TRACE(gap);
    testkit::type(w->basetemp, QStringLiteral("20"));
    testkit::type(w->destemp, QStringLiteral("3500"));
    testkit::clickRow(w->matlist, 0);
    w->Execute->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    bool sent = false;
    QProcess* typing = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* q = QApplication::activeWindow();
      if (sent || testkit::questionUp().isEmpty() || !q || q == w) return;
      sent = true;
      if (!testkit::waitUntilReadable(q)) ADD_FAILURE() << "the refusal never became readable";
      typing = testkit::startXdotool(
          {QStringLiteral("key"), QStringLiteral("--delay"), QString::fromLatin1(gap), QStringLiteral("Return"),
           QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("0")},
          &poll);
    });
    poll.start();
    testkit::startXdotool({QStringLiteral("key"), QStringLiteral("Return")}, &poll);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent && testkit::questionUp().isEmpty(); }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    testkit::deliverWhatTheServerSent();
    EXPECT_EQ(w->destemp->text(), QStringLiteral("350"));
  }
}

// PSV's Molecular Weight M, "18" selected, "350" typed a key every 40 ms and
// the window closed by Alt+F4 or its close box at once after the last digit
// or a moment later, or by the window manager: the quit question, cancelled
// by Escape once it can be read, leaves M at 350, the number whole. A digit
// still held down as the close box is clicked is the one key taken back.
// "56" typed 10 ms after the Escape follows in M, where the cursor goes back.
TEST_F(TypedAhead, RealUnderWmANumberFinishedBeforeACloseStaysWhole) {
  kit::Form* w = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
  ASSERT_NE(w, nullptr);
  w->show();
  auto* m = kit::control<QLineEdit>(w, "Text6");
  kit::setMsgBoxHandler({});
  enum class By { Keys, WindowManager };
  const struct {
    const char* name;
    QStringList close;  // xdotool's words after the typing, the pointer on the close box
    By by;
    bool held;  // the close comes with "7" held down, let go once the question shows
  } closes[] = {
      {"alt_f4_at_once", {QStringLiteral("key"), QStringLiteral("alt+F4")}, By::Keys, false},
      {"alt_f4_after_150_ms",
       {QStringLiteral("sleep"), QStringLiteral("0.15"), QStringLiteral("key"), QStringLiteral("alt+F4")},
       By::Keys,
       false},
      {"alt_f4_after_300_ms",
       {QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("key"), QStringLiteral("alt+F4")},
       By::Keys,
       false},
      {"close_box_at_once", {QStringLiteral("click"), QStringLiteral("1")}, By::Keys, false},
      {"close_box_after_100_ms",
       {QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"), QStringLiteral("1")},
       By::Keys,
       false},
      {"close_box_with_a_digit_held",
       {QStringLiteral("keydown"), QStringLiteral("7"), QStringLiteral("sleep"), QStringLiteral("0.05"),
        QStringLiteral("click"), QStringLiteral("1")},
       By::Keys,
       true},
      {"window_manager_at_once", {}, By::WindowManager, false},
  };
  for (const auto& c : closes) {
    SCOPED_TRACE(c.name);
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    m->setText(QStringLiteral("18"));
    m->setFocus();
    m->selectAll();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    const QPoint at = closeBox(w);
    const QStringList keys{QStringLiteral("mousemove"), QString::number(at.x()),   QString::number(at.y()),
                     QStringLiteral("key"),       QStringLiteral("--delay"), QStringLiteral("40"),
                     QStringLiteral("3"),         QStringLiteral("5"),       QStringLiteral("0")};
    bool questionShown = false;
    QProcess* letGo = nullptr;
    bool answered = false;
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [&] {
      QWidget* q = QApplication::activeWindow();
      if (questionShown || testkit::questionUp().isEmpty() || !q || q == w) return;
      questionShown = true;
      if (c.held) letGo = testkit::startXdotool({QStringLiteral("keyup"), QStringLiteral("7")}, &poll_);
      if (!testkit::waitUntilReadable(q)) ADD_FAILURE() << "the quit question never became readable";
      if (letGo) letGo->waitForFinished();
      answered = true;
      testkit::startXdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("10"),
                             QStringLiteral("Escape"), QStringLiteral("5"), QStringLiteral("6")},
                            &poll_);
    });
    poll_.start();
    QProcess* typing = testkit::startXdotool(keys + c.close, &poll_);
    if (c.by == By::WindowManager) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
      closeByWindowManager(w);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered && testkit::questionUp().isEmpty(); }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
    stopAnswering();
    testkit::deliverWhatTheServerSent();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(m->text(), QStringLiteral("35056"));
  }
}

}  // namespace
