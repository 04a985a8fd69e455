// Keys typed as the keyboard passes from one window to another, and a close
// that comes just after typing, through a real X server, with a window
// manager (scripts/on-xvfb.sh with KARVELL_XVFB_WM) and, where the test says
// so, without one: a number typed straight after Space, Return or a click on
// a main-menu row arrives whole in the module's first field, the first digit
// pressed before the row was let go among them; digits typed as Return or
// Space closes a refusal go into the field the cursor is handed back to; a
// number finished before Alt+F4, the close box or a window manager's close
// stays whole once the quit question is cancelled, its last digit still held
// as the close comes too; only a key pressed while the pointer held the
// close box is taken back, and the quit question says so; digits tapped on
// an on-screen keyboard, the pointer held on its window as each is sent, go
// into the field at once, before a click that follows.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QDBusMessage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/formmain.h"
#include "app/messagebox.h"
#include "app/moduletable.h"
#include "app/standin.h"
#include "app/startup.h"
#include "app/v4starter.h"
#include "kit/ui/bridgeguard.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/msgbox.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/pipeloop.h"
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

// xdotool's `words` sent while the program is stopped, as though busy: every
// event is queued before it handles any; then it runs on and reads them.
// The question asked last (where the pointer is) is answered only once the
// server has made every event before it on the same connection.
void sendWhileStopped(const QString& words) {
  const QString pid = QString::number(QCoreApplication::applicationPid());
  QProcess busy;
  busy.start(QStringLiteral("bash"),
             {QStringLiteral("-c"),
              QStringLiteral("kill -STOP %1; xdotool %2 getmouselocation >/dev/null; kill -CONT %1").arg(pid, words)});
  ASSERT_TRUE(busy.waitForFinished(kDeadlineMs));
  ASSERT_EQ(busy.exitCode(), 0);
  testkit::deliverWhatTheServerSent();
}

// A stand-in for an on-screen keyboard: a window of another X client (a
// connection of its own), placed at `at`, that never takes the keyboard (its
// WM_HINTS say so) and takes the pointer's presses on it, as such a keyboard
// does while it sends a key.
class OnScreenKeyboard {
 public:
  explicit OnScreenKeyboard(const QRect& at) : rect_(at), c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    root_ = screen->root;
    window_ = xcb_generate_id(c_);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, int16_t(at.x()), int16_t(at.y()), uint16_t(at.width()),
                      uint16_t(at.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // WM_HINTS: the input field given (InputHint), and false.
    const uint32_t hints[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    // WM_NORMAL_HINTS: placed and sized where asked (USPosition, USSize).
    uint32_t size[18] = {1 | 2, uint32_t(at.x()), uint32_t(at.y()), uint32_t(at.width()), uint32_t(at.height())};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        size);
    const char name[] = "On-screen keyboard";
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1,
                        name);
    xcb_map_window(c_, window_);
    xcb_flush(c_);
  }
  ~OnScreenKeyboard() {
    if (window_) xcb_destroy_window(c_, window_);
    xcb_disconnect(c_);
  }
  OnScreenKeyboard(const OnScreenKeyboard&) = delete;
  OnScreenKeyboard& operator=(const OnScreenKeyboard&) = delete;

  // It shows; its middle on the screen, where a window manager put it.
  bool shows() {
    if (!window_) return false;
    drain();
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window_), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    return viewable;
  }
  QPoint middle() {
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c_, xcb_translate_coordinates(c_, window_, root_, int16_t(rect_.width() / 2), int16_t(rect_.height() / 2)),
        nullptr);
    const QPoint at = t ? QPoint(t->dst_x, t->dst_y) : rect_.center();
    free(t);
    return at;
  }
  // Its presses are its own; none is read.
  void drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) free(e);
  }

 private:
  QRect rect_;
  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_NONE;
  xcb_window_t window_ = XCB_NONE;
};

// A click xdotool makes (`words`) as the window named `window` is shown,
// before the program asks the X server to map it, the program running (its
// thread waits meanwhile, as a busy handler makes it), and the server asked
// on xdotool's connection right after it, so that it has made the click
// before the window maps.
class ClickAsAWindowShows : public QObject {
 public:
  ClickAsAWindowShows(const char* window, const QString& words) : window_(QString::fromLatin1(window)), words_(words) {
    qApp->installEventFilter(this);
  }
  bool clicked() const { return clicked_; }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (clicked_ || e->type() != QEvent::Show || !o->isWidgetType() || o->objectName() != window_) return false;
    clicked_ = true;
    QProcess click;
    click.start(QStringLiteral("xdotool"), words_.split(QLatin1Char(' ')) << QStringLiteral("getmouselocation"));
    EXPECT_TRUE(click.waitForFinished(kDeadlineMs) && click.exitCode() == 0)
        << click.readAllStandardError().toStdString();
    return false;
  }

 private:
  QString window_;
  QString words_;
  bool clicked_ = false;
};

// How a test's clicks and keys reach the program: all queued while it is
// stopped, as though busy, or as it runs.
enum class Sent { WhileStopped, Running };

class TypedAhead : public testing::Test {
 protected:
  void SetUp() override {
    if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    if (const QString why = testkit::keyListenerAsAsked(); !why.isEmpty()) FAIL() << why.toStdString();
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

  void numberTypedAsEachModuleOpens();
  void keysFromAnOnScreenKeyboardGoBeforeAClick();
  void digitsTypedAsAKeysRefusalIsAnswered();
  void aReadersCommandAmongDigitsTypesNothing();
  void keysAfterAClickIntoABoxAsExecuteRunsGoThere(Sent sent);
  void aModuleOpenedByAnAccessibleActionTakesTheKeyboard();

  // PSV, its Molecular Weight M reading "18", the cursor after it, the
  // window active and readable.
  QLineEdit* psvWithM18(kit::Form* psv) {
    psv->show();
    if (!testkit::underWindowManager()) EXPECT_TRUE(QTest::qWaitForWindowExposed(psv, kDeadlineMs));
    testkit::activate(psv);
    EXPECT_TRUE(QTest::qWaitForWindowActive(psv, kDeadlineMs));
    auto* m = kit::control<QLineEdit>(psv, "Text6");
    m->setText(QStringLiteral("18"));
    m->setFocus();
    m->deselect();
    m->end(false);
    EXPECT_TRUE(testkit::waitUntilReadable(psv));
    return m;
  }

  // Every key typed so far has gone where it goes: "5" typed now, after
  // them, reaches `field` (keys leave in order), and is taken off again.
  void keysBeforeHaveGone(QLineEdit* field) {
    ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("5")}));
    testkit::deliverWhatTheServerSent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->text().endsWith(QLatin1Char('5')); }, kDeadlineMs))
        << field->text().toStdString();
    field->setText(field->text().chopped(1));
  }

  QTimer poll_;
};

#define NEEDS_A_WINDOW_MANAGER()    \
  if (!testkit::underWindowManager()) \
  GTEST_SKIP() << "needs a window manager (KARVELL_XVFB_WM=openbox)"

QStringList words(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* w : list) out << QString::fromLatin1(w);
  return out;
}

// How a main-menu row is pressed and "350" typed after it: "350" once the
// opener is let go, or "3" pressed before it is let go (rolled over it by
// `overlapMs`) and "50" after, or "350" once the module can be read, the
// pointer moved over it first.
struct Opening {
  const char* name;
  const char* opener;  // xdotool's key, or "pointer": its first button on the row
  int overlapMs;       // < 0: not rolled over
  bool onceShown = false;
};
// Thermal Expansion is opened each of these ways.
const Opening kThermalOpenings[] = {
    {"space_with_3_rolled_over_25_ms", "space", 25},
    {"return_then_350", "Return", -1},
    {"return_then_350_once_shown_the_pointer_over_it", "Return", -1, true},
};
const Opening kOpenings[] = {
    {"space_then_350", "space", -1},
    {"space_with_3_rolled_over_0_ms", "space", 0},
    {"space_with_3_rolled_over_25_ms", "space", 25},
    {"space_with_3_rolled_over_50_ms", "space", 50},
    {"return_with_3_rolled_over_25_ms", "Return", 25},
    {"pointer_with_3_rolled_over_0_ms", "pointer", 0},
    {"pointer_with_3_rolled_over_50_ms", "pointer", 50},
};

// Each main-menu row of a module opened one of the ways above in turn, so
// that every way opens some module and every module opens once: the number
// arrives whole in the field the module opens with (its text selected).
// Thermal Expansion, opened by Space with the "3" rolled over it, computes
// from 350 deg C: 458.7000 mm per 100 m in carbon steel from 0 deg C
// (tests/quickcalc/qcalcexp_window_test.cpp works it by hand).
void TypedAhead::numberTypedAsEachModuleOpens() {
  formmain* menu = app::mainMenu();
  menu->setUnits(QStringLiteral("si"));
  menu->show();
  int typedInto = 0;
  std::size_t next = 0;
  bool thermalChecked = false;
  // Thermal Expansion each way with a prompt listener and a slow one (slower
  // than the keys come), where a screen reader's stand-in listens.
  struct Run {
    const app::ModuleRow* row;
    const Opening* opening;
    const char* pace;
  };
  std::vector<Run> runs;
  for (const app::ModuleRow& row : app::moduleRows()) {
    if (!row.window || row.hidden) continue;
    if (QLatin1String(row.window) != QLatin1String("qcalcexp"))
      runs.push_back({&row, &kOpenings[next++ % std::size(kOpenings)], ""});
    else
      for (const char* pace : {"", "150"})
        for (const Opening& o : kThermalOpenings)
          if (!*pace || testkit::keyListenerAsked()) runs.push_back({&row, &o, pace});
  }
  for (const Run& run : runs) {
    const app::ModuleRow& row = *run.row;
    const Opening& o = *run.opening;
    const bool thermal = QLatin1String(row.window) == QLatin1String("qcalcexp");
    SCOPED_TRACE(std::string(row.window) + " " + o.name + (*run.pace ? std::string(", listener ") + run.pace : ""));
    testkit::setKeyListenerPace(QString::fromLatin1(run.pace));
    testkit::activate(menu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu, kDeadlineMs));
    if (row.column == app::ModuleRow::Column::Rotating) kit::control<QAbstractButton>(menu, "Command17")->click();
    auto* button = kit::control<QAbstractButton>(menu, row.button);
    ASSERT_TRUE(button->isEnabled());
    button->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(menu));
    const QString opener = QString::fromLatin1(o.opener);
    QStringList keys;
    if (opener == QLatin1String("pointer")) {
      const QPoint on = button->mapToGlobal(button->rect().center());
      keys << QStringLiteral("mousemove") << QString::number(on.x()) << QString::number(on.y());
    }
    if (o.onceShown)
      keys << QStringLiteral("key") << opener;
    else if (o.overlapMs < 0)
      keys << QStringLiteral("key") << QStringLiteral("--delay") << QStringLiteral("0") << opener
           << words({"3", "5", "0"});
    else
      keys << testkit::rolledOver(opener, QStringLiteral("3"), o.overlapMs) << words({"key", "--delay", "0", "5", "0"});
    ASSERT_TRUE(testkit::xdotool(keys));
    kit::Form* module = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (module = kit::Forms::find(QString::fromLatin1(row.window))); }, kDeadlineMs));
    if (o.onceShown) {
      ASSERT_TRUE(testkit::waitUntilReadable(module));
      const QPoint over = module->mapToGlobal(module->rect().center());
      ASSERT_TRUE(testkit::xdotool({QStringLiteral("mousemove"), QString::number(over.x()), QString::number(over.y()),
                                    QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                                    QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("0")}));
    }
    // The program gives the module the keyboard, with a window manager or
    // without one: the test never does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(module, kDeadlineMs));
    testkit::deliverWhatTheServerSent();
    testkit::setKeyListenerPace({});
    if (auto* field = qobject_cast<QLineEdit*>(module->focusWidget())) {
      EXPECT_EQ(field->text(), QStringLiteral("350")) << field->objectName().toStdString();
      ++typedInto;
    }
    if (thermal) {
      auto* w = static_cast<qcalcexp*>(module);
      EXPECT_EQ(w->destemp->text(), QStringLiteral("350"));
      testkit::clickRow(w->matlist, 0);
      testkit::click(w->Execute);
      EXPECT_EQ(w->netexp->text(), QStringLiteral("458.7000"));
      thermalChecked = true;
    }
    module->close();
    testkit::flushDeletes();
  }
  EXPECT_GT(typedInto, 10);
  EXPECT_TRUE(thermalChecked);
}

TEST_F(TypedAhead, RealUnderWmANumberTypedAsAModuleOpensArrivesWhole) {
  NEEDS_A_WINDOW_MANAGER();
  numberTypedAsEachModuleOpens();
}

// The same with no window manager: the program gives each module the
// keyboard as it opens, and the keys typed meanwhile wait for it.
TEST_F(TypedAhead, RealTypedWithNoWindowManagerANumberTypedAsAModuleOpensArrivesWhole) {
  numberTypedAsEachModuleOpens();
}

// With no window manager the program gives its windows the keyboard itself,
// from its start, the test never: the X server's focus as a server starts
// (PointerRoot), the pointer where no window of the program lies, the start
// window answered by Return, then the main menu's "Thermal expansion of
// piping materials" opened by Space or Return with "350" typed straight
// after it: the number is in DesignTemperature, where no window had been
// given the keyboard it went to no window at all.
TEST_F(TypedAhead, RealTypedWithNoWindowManagerFromTheStartANumberTypedAsAModuleOpensArrivesWhole) {
  if (testkit::underWindowManager()) GTEST_SKIP() << "needs a screen no window manager runs";
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_TRUE(x11 && x11->connection());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (const char* opener : {"space", "Return"}) {
    SCOPED_TRACE(opener);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    ASSERT_TRUE(testkit::xdotool({QStringLiteral("mousemove"), QString::number(screen.right() - 1),
                                  QString::number(screen.bottom() - 1)}));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, kDeadlineMs));
    app::startProgram();
    auto* start = kit::Forms::find<v4starter>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start, kDeadlineMs));
    ASSERT_FALSE(start->frameGeometry().contains(QCursor::pos()));
    // "Check out the program and its features.", as Tab and the arrows reach it.
    kit::control<QWidget>(start, "Option2")->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(start));
    ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    formmain* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return !kit::Forms::isLoaded(QStringLiteral("v4starter")) && (menu = kit::Forms::find<formmain>()) &&
                 menu->isVisible();
        },
        kDeadlineMs))
        << "Return on the start window reached no window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, kDeadlineMs));
    ASSERT_FALSE(menu->frameGeometry().contains(QCursor::pos()));
    auto* thermal = kit::control<QAbstractButton>(menu, "Command30");
    thermal->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(menu));
    ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                                  QString::fromLatin1(opener), QStringLiteral("3"), QStringLiteral("5"),
                                  QStringLiteral("0")}));
    qcalcexp* module = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (module = kit::Forms::find<qcalcexp>()); }, kDeadlineMs))
        << opener << " on the main menu reached no window";
    ASSERT_TRUE(QTest::qWaitForWindowActive(module, kDeadlineMs));
    testkit::deliverWhatTheServerSent();
    EXPECT_EQ(module->destemp->text(), QStringLiteral("350"));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// A screen reader's (or a voice tool's) activate of the main menu's
// "Thermal expansion of piping materials", over the accessibility bus:
// Thermal Expansion opens and takes the keyboard as it does opened by a
// key, with a window manager or without one (the program gives it then),
// and "350" typed straight after the activate (before the press lands and
// the window shows) or once the window shows goes into DesignTemperature,
// none of it to the main menu.
void TypedAhead::aModuleOpenedByAnAccessibleActionTakesTheKeyboard() {
  formmain* menu = app::mainMenu();
  menu->setUnits(QStringLiteral("si"));
  menu->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, kDeadlineMs));
  for (const bool straightAfter : {true, false}) {
    SCOPED_TRACE(straightAfter ? "350 typed straight after the activate" : "350 typed once the window shows");
    testkit::activate(menu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu, kDeadlineMs));
    auto* row = kit::control<QAbstractButton>(menu, "Command30");
    row->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(menu));
    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(row));
    QDBusMessage activate = QDBusMessage::createMethodCall(
        QStringLiteral(":1.1"), QStringLiteral("/org/a11y/atspi/accessible/%1").arg(id),
        QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"));
    activate.setArguments({0});
    const std::optional<QDBusMessage> done = kit::answeredBeforeTheBridge(activate);
    ASSERT_TRUE(done && done->arguments().value(0).toBool());
    const QStringList number = words({"key", "--delay", "0", "3", "5", "0"});
    if (straightAfter) ASSERT_TRUE(testkit::xdotool(number));
    qcalcexp* module = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (module = kit::Forms::find<qcalcexp>()) && module->isVisible(); },
                                kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(module, kDeadlineMs));
    if (!straightAfter) {
      ASSERT_TRUE(testkit::waitUntilReadable(module));
      ASSERT_TRUE(testkit::xdotool(number));
    }
    testkit::deliverWhatTheServerSent();
    EXPECT_EQ(module->destemp->text(), QStringLiteral("350"));
    EXPECT_EQ(QApplication::activeWindow(), module);
    module->close();
    testkit::flushDeletes();
  }
}

TEST_F(TypedAhead, RealTypedWithNoWindowManagerAModuleOpenedByAnAccessibleActionTakesTheKeyboard) {
  aModuleOpenedByAnAccessibleActionTakesTheKeyboard();
}

TEST_F(TypedAhead, RealUnderWmAModuleOpenedByAnAccessibleActionTakesTheKeyboard) {
  NEEDS_A_WINDOW_MANAGER();
  aModuleOpenedByAnAccessibleActionTakesTheKeyboard();
}

// Thermal Expansion, Carbon Steel, DesignTemperature "3": "5" and "0" tapped
// on an on-screen keyboard (the pointer pressed on its window, the key sent
// 40 ms later, the pointer let go), then Execute clicked 0.2, 0.6 or 1.2 s
// after the last tap. The keys are the keyboard's, typed as tapped: they go
// into the field at once, and Execute computes from 350 deg C, 458.7000 mm
// per 100 m (tests/quickcalc/qcalcexp_window_test.cpp works it by hand).
void TypedAhead::keysFromAnOnScreenKeyboardGoBeforeAClick() {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  for (const char* after : {"0.2", "0.6", "1.2"}) {
    SCOPED_TRACE(std::string("Execute clicked ") + after + " s after the last tap");
    auto* w = kit::form<qcalcexp>();
    w->show();
    if (!testkit::underWindowManager()) ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kDeadlineMs));
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    testkit::clickRow(w->matlist, 0);
    testkit::type(w->destemp, QStringLiteral("3"));
    w->destemp->setFocus();
    w->destemp->deselect();
    w->destemp->end(false);
    // Beside the window's frame, or under it: never over it.
    const QRect frame = w->frameGeometry();
    const QRect screen = w->screen()->geometry();
    const QSize size(240, 100);
    const QRect place = frame.right() + 40 + size.width() < screen.right()
                            ? QRect(QPoint(frame.right() + 40, frame.top()), size)
                            : QRect(QPoint(frame.left(), frame.bottom() + 40), size);
    ASSERT_TRUE(screen.contains(place)) << "no room beside the window for the keyboard";
    OnScreenKeyboard keyboard(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard.shows(); }, kDeadlineMs));
    const QPoint tap = keyboard.middle();
    ASSERT_FALSE(w->frameGeometry().contains(tap));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    ASSERT_EQ(w->destemp->text(), QStringLiteral("3"));
    const QPoint execute = w->Execute->mapToGlobal(w->Execute->rect().center());
    const QString before = w->netexp->text();
    QStringList taps{QStringLiteral("mousemove"), QString::number(tap.x()), QString::number(tap.y())};
    for (const char* digit : {"5", "0"})
      taps << words({"mousedown", "1", "sleep", "0.04", "key"}) << QString::fromLatin1(digit)
            << words({"mouseup", "1", "sleep", "0.1"});
    taps << QStringLiteral("sleep") << QString::fromLatin1(after) << QStringLiteral("mousemove")
          << QString::number(execute.x()) << QString::number(execute.y()) << words({"click", "1"});
    QProcess* typing = testkit::startXdotool(taps, &poll_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
    testkit::deliverWhatTheServerSent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->netexp->text() != before; }, kDeadlineMs));
    keyboard.drain();
    EXPECT_EQ(w->destemp->text(), QStringLiteral("350"));
    EXPECT_EQ(w->netexp->text(), QStringLiteral("458.7000"));
    stopAnswering();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(TypedAhead, RealUnderWmKeysFromAnOnScreenKeyboardGoBeforeAClick) {
  NEEDS_A_WINDOW_MANAGER();
  keysFromAnOnScreenKeyboardGoBeforeAClick();
}

TEST_F(TypedAhead, RealTypedWithNoWindowManagerKeysFromAnOnScreenKeyboardGoBeforeAClick) {
  keysFromAnOnScreenKeyboardGoBeforeAClick();
}

// A refusal raised by Execute, answered by Return or by Space on its OK, and
// the digits that follow typed at once, the first of them pressed before
// Space was let go where it is rolled over: they go into the field the
// cursor is handed back to. Thermal Expansion refuses 3500 deg C, PSV an
// empty Molecular Weight M.
TEST_F(TypedAhead, RealUnderWmDigitsTypedAsARefusalClosesGoIntoTheField) {
  NEEDS_A_WINDOW_MANAGER();
  app::mainMenu()->setUnits(QStringLiteral("si"));
  kit::setMsgBoxHandler({});
  auto* thermal = kit::form<qcalcexp>();
  kit::Form* psv = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
  ASSERT_NE(psv, nullptr);
  auto* m = kit::control<QLineEdit>(psv, "Text6");
  const struct {
    const char* name;
    bool inPsv;
    const char* answer;  // the refusal's answer: xdotool's key
    bool rolled;         // the first digit pressed before the answer is let go
    int ms;              // rolled over by so much; else between the keys
    const char* digits;
  } cases[] = {
      {"thermal_return_1_ms", false, "Return", false, 1, "350"},
      {"thermal_return_30_ms", false, "Return", false, 30, "350"},
      {"thermal_space_rolled_over_0_ms", false, "space", true, 0, "350"},
      {"thermal_space_rolled_over_50_ms", false, "space", true, 50, "350"},
      {"psv_space_rolled_over_25_ms", true, "space", true, 25, "18"},
      {"psv_return_10_ms", true, "Return", false, 10, "18"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Form* w = c.inPsv ? psv : static_cast<kit::Form*>(thermal);
    QLineEdit* field = c.inPsv ? m : thermal->destemp;
    QAbstractButton* execute = c.inPsv ? kit::control<QAbstractButton>(psv, "Cmdcalc") : thermal->Execute;
    w->show();
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    if (c.inPsv) {
      // The English open gas case (6.625 x 0.28 in. outlet, 200 deg F, 150
      // psig, 15 psig downstream, 20,000 lb/h, k 1.4, K orifice, daf 2)
      // with M left empty.
      testkit::click(kit::control<QAbstractButton>(psv, "Opteng"));
      for (auto [name, v] : {std::pair{"Txtoutpipe", "6.625"}, {"Txtoutwall", "0.28"}, {"Text5", "200"},
                             {"Text3", "150"}, {"Text11", "15"}, {"Text4", "20000"}, {"Text12", "1.4"},
                             {"Text7", "1.5"}, {"Text14", "2"}})
        testkit::type(kit::control<QLineEdit>(psv, name), QString::fromLatin1(v));
      auto* orifice = kit::control<QComboBox>(psv, "orificebox");
      orifice->setFocus();
      while (orifice->currentIndex() < orifice->findText(QStringLiteral("K"), Qt::MatchStartsWith))
        QTest::keyClick(orifice, Qt::Key_Down);
      m->clear();
    } else {
      testkit::type(thermal->basetemp, QStringLiteral("20"));
      testkit::type(thermal->destemp, QStringLiteral("3500"));
      testkit::clickRow(thermal->matlist, 0);
    }
    execute->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    const QString digits = QString::fromLatin1(c.digits);
    QStringList answer;
    if (c.rolled) {
      answer << testkit::rolledOver(QString::fromLatin1(c.answer), digits.left(1), c.ms)
             << words({"key", "--delay", "0"});
      for (QChar d : digits.mid(1)) answer << QString(d);
    } else {
      answer << QStringLiteral("key") << QStringLiteral("--delay") << QString::number(c.ms)
             << QString::fromLatin1(c.answer);
      for (QChar d : digits) answer << QString(d);
    }
    QString refused;
    QProcess* typing = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* q = QApplication::activeWindow();
      if (typing || testkit::questionUp().isEmpty() || !q || q == w) return;
      refused = testkit::questionUp();
      if (!testkit::waitUntilReadable(q)) ADD_FAILURE() << "the refusal never became readable";
      typing = testkit::startXdotool(answer, &poll);
    });
    poll.start();
    testkit::startXdotool({QStringLiteral("key"), QStringLiteral("Return")}, &poll);
    ASSERT_TRUE(QTest::qWaitFor([&] { return typing && testkit::questionUp().isEmpty(); }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    testkit::deliverWhatTheServerSent();
    EXPECT_TRUE(refused.contains(c.inPsv ? QStringLiteral("Molecular Weight M") : QStringLiteral("DesignTemperature")))
        << refused.toStdString();
    EXPECT_EQ(field->text(), digits) << refused.toStdString();
    poll.stop();
  }
  kit::Forms::unload(psv);
  kit::Forms::unload(thermal);
  testkit::flushDeletes();
}

// PSV's Molecular Weight M, "18" selected, digits typed a key every 40 ms and
// the window closed by Alt+F4, its close box or the window manager. A key
// pressed before the close began (before the Alt of Alt+F4, before the
// pointer pressed the close box) stays typed, the last digit still held as
// the close comes among them (held 0 to 100 ms into Alt+F4 and let go 30 ms
// after its F4, held as the close box is clicked or the window manager
// closes). A digit typed while the pointer holds the close box down is the
// one key taken back, and the quit question says what it took from which
// field. The question, cancelled once it can be read by Escape (or by Space
// on Cancel with "5" rolled over it), leaves the number whole; "56" typed
// straight after follows in M, where the cursor goes back.
TEST_F(TypedAhead, RealUnderWmANumberTypedBeforeACloseBeganStaysWhole) {
  NEEDS_A_WINDOW_MANAGER();
  kit::Form* w = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
  ASSERT_NE(w, nullptr);
  w->show();
  auto* m = kit::control<QLineEdit>(w, "Text6");
  kit::setMsgBoxHandler({});
  const QString question = QString::fromLatin1(app::kQuitQuestion);
  const QString tookSeven =
      question + QStringLiteral("\n\nTaken back from Molecular Weight M, typed as the window closed: \"7\".");
  enum class By { Keys, WindowManager };
  const QStringList escape = words({"key", "--delay", "10", "Escape", "5", "6"});
  const QStringList spaceOnCancel =
      words({"key", "Tab"}) + testkit::rolledOver(QStringLiteral("space"), QStringLiteral("5"), 25) + words({"key", "6"});
  const auto heldIntoAltF4 = [](const char* ms) {
    return words({"keydown", "--delay", "0", "0", "sleep", ms, "keydown", "--delay", "0", "alt", "keydown", "--delay",
                  "0", "F4", "sleep", "0.03", "keyup", "--delay", "0", "0", "keyup", "--delay", "0", "F4", "keyup",
                  "--delay", "0", "alt"});
  };
  const struct {
    const char* name;
    const char* typed;  // typed a key every 40 ms, the pointer on the close box
    QStringList close;  // xdotool's words after the typing
    By by;
    const char* held;   // a key the close leaves down, let go once the question shows
    QStringList answer;
    const char* asked;  // the quit question as it showed
    const char* m;      // M at the end
  } closes[] = {
      {"alt_f4_at_once", "350", words({"key", "alt+F4"}), By::Keys, "", escape, "", "35056"},
      {"alt_f4_after_150_ms", "350", words({"sleep", "0.15", "key", "alt+F4"}), By::Keys, "", escape, "", "35056"},
      {"a_digit_held_0_ms_into_alt_f4", "35", heldIntoAltF4("0"), By::Keys, "", escape, "", "35056"},
      {"a_digit_held_50_ms_into_alt_f4", "35", heldIntoAltF4("0.05"), By::Keys, "", escape, "", "35056"},
      {"a_digit_held_100_ms_into_alt_f4", "35", heldIntoAltF4("0.1"), By::Keys, "", escape, "", "35056"},
      {"close_box_at_once", "350", words({"click", "1"}), By::Keys, "", escape, "", "35056"},
      {"close_box_after_100_ms", "350", words({"sleep", "0.1", "click", "1"}), By::Keys, "", escape, "", "35056"},
      {"close_box_with_a_digit_held_0_ms", "350", words({"keydown", "7", "click", "1"}), By::Keys, "7", escape, "",
       "350756"},
      {"close_box_with_a_digit_held_50_ms", "350", words({"keydown", "7", "sleep", "0.05", "click", "1"}), By::Keys,
       "7", escape, "", "350756"},
      {"close_box_with_a_digit_held_100_ms", "350", words({"keydown", "7", "sleep", "0.1", "click", "1"}), By::Keys,
       "7", escape, "", "350756"},
      {"a_digit_typed_on_the_close_box", "350", words({"mousedown", "1", "key", "7", "mouseup", "1"}), By::Keys, "",
       escape, "took 7", "35056"},
      {"window_manager_with_a_digit_held", "350", words({"keydown", "7"}), By::WindowManager, "7", escape, "",
       "350756"},
      {"alt_f4_cancelled_by_space_with_5_rolled_over", "350", words({"key", "alt+F4"}), By::Keys, "", spaceOnCancel,
       "", "35056"},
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
    QStringList keys{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    for (QChar d : QString::fromLatin1(c.typed)) keys << QString(d);
    QString asked;
    QProcess* letGo = nullptr;
    bool answered = false;
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [&] {
      QWidget* q = QApplication::activeWindow();
      if (answered || testkit::questionUp().isEmpty() || !q || q == w) return;
      asked = testkit::questionUp();
      if (*c.held) letGo = testkit::startXdotool({QStringLiteral("keyup"), QString::fromLatin1(c.held)}, &poll_);
      if (!testkit::waitUntilReadable(q)) ADD_FAILURE() << "the quit question never became readable";
      if (letGo) letGo->waitForFinished();
      answered = true;
      testkit::startXdotool(c.answer, &poll_);
    });
    poll_.start();
    QProcess* typing = testkit::startXdotool(keys + c.close, &poll_);
    if (c.by == By::WindowManager) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
      testkit::deliverWhatTheServerSent();
      closeByWindowManager(w);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered && testkit::questionUp().isEmpty(); }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
    stopAnswering();
    testkit::deliverWhatTheServerSent();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(asked, *c.asked ? tookSeven : question);
    EXPECT_EQ(m->text(), QString::fromLatin1(c.m));
  }
  kit::Forms::unload(w);
  testkit::flushDeletes();
}

// PSV's Molecular Weight M "18", "x" typed: "Invalid Data Entry - Molecular
// Weight M (2 <= value <= 1000)." Answered by Return, Escape, Space or a
// click on its OK, "4" and "4" typed 0, 10 or 30 ms after the answer (and
// after each other), or by a Return the first "4" is pressed under: M reads "1844", each digit typed once, none lost,
// whether a screen reader listens for keys or not (the listener's runs:
// scripts/on-xvfb.sh with KARVELL_XVFB_LISTENER), and the reader is told of
// both digits.
void TypedAhead::digitsTypedAsAKeysRefusalIsAnswered() {
  kit::setMsgBoxHandler({});
  kit::Form* psv = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
  ASSERT_NE(psv, nullptr);
  for (const char* answer : {"Return", "Escape", "space", "pointer", "Return rolled into 4"}) {
    for (int ms : {0, 10, 30}) {
      SCOPED_TRACE(std::string(answer) + ", the digits " + std::to_string(ms) + " ms after");
      QLineEdit* m = psvWithM18(psv);
      const int heardBefore = int(testkit::keysTheListenerHeard().size());
      QString refused;
      QProcess* typing = nullptr;
      poll_.setInterval(10);
      QObject::connect(&poll_, &QTimer::timeout, &poll_, [&] {
        QWidget* q = QApplication::activeWindow();
        if (typing || testkit::questionUp().isEmpty() || !q || q == psv) return;
        refused = testkit::questionUp();
        if (!testkit::waitUntilReadable(q)) ADD_FAILURE() << "the refusal never became readable";
        QStringList keys;
        if (QLatin1String(answer) == QLatin1String("pointer")) {
          QAbstractButton* ok = nullptr;
          for (auto* b : q->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String("OK")) ok = b;
          if (!ok) return ADD_FAILURE() << "the refusal has no OK";
          const QPoint at = ok->mapToGlobal(ok->rect().center());
          keys << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
               << words({"click", "1", "sleep"}) << QString::number(ms / 1000.0) << QStringLiteral("key")
               << QStringLiteral("--delay") << QString::number(ms) << words({"4", "4"});
        } else if (QLatin1String(answer).startsWith(QLatin1String("Return rolled"))) {
          // Return down, "4" down, Return up: the answer and the digit overlap.
          keys << words({"keydown", "Return", "sleep"}) << QString::number(ms / 1000.0)
               << words({"keydown", "4", "keyup", "Return", "keyup", "4", "sleep"}) << QString::number(ms / 1000.0)
               << words({"key", "4"});
        } else {
          keys << QStringLiteral("key") << QStringLiteral("--delay") << QString::number(ms)
               << QString::fromLatin1(answer) << words({"4", "4"});
        }
        typing = testkit::startXdotool(keys, &poll_);
      });
      poll_.start();
      testkit::startXdotool({QStringLiteral("key"), QStringLiteral("x")}, &poll_);
      ASSERT_TRUE(QTest::qWaitFor([&] { return typing && testkit::questionUp().isEmpty(); }, kDeadlineMs));
      ASSERT_TRUE(QTest::qWaitFor([&] { return typing->state() == QProcess::NotRunning; }, kDeadlineMs));
      stopAnswering();
      ASSERT_TRUE(QTest::qWaitForWindowActive(psv, kDeadlineMs));
      keysBeforeHaveGone(m);
      EXPECT_TRUE(refused.startsWith(QStringLiteral("Invalid Data Entry - Molecular Weight M")))
          << refused.toStdString();
      EXPECT_EQ(m->text(), QStringLiteral("1844"));
      EXPECT_TRUE(testkit::questionUp().isEmpty());
      if (testkit::keyListenerAsked()) {
        const QStringList heard = testkit::keysTheListenerHeard().mid(heardBefore);
        EXPECT_GE(heard.count(QStringLiteral("press\t4")), 2) << heard.join(QLatin1Char(' ')).toStdString();
      }
    }
  }
  kit::Forms::unload(psv);
  testkit::flushDeletes();
}

TEST_F(TypedAhead, RealUnderWmDigitsTypedAsAKeysRefusalIsAnsweredAreTypedOnce) {
  NEEDS_A_WINDOW_MANAGER();
  digitsTypedAsAKeysRefusalIsAnswered();
}

TEST_F(TypedAhead, RealTypedWithNoWindowManagerDigitsTypedAsAKeysRefusalIsAnsweredAreTypedOnce) {
  digitsTypedAsAKeysRefusalIsAnswered();
}

// A plain line edit in `window`, shown, the window active and the field
// with the focus; null where the window never became active.
QLineEdit* plainFieldWithTheKeyboard(QWidget& window) {
  auto* field = new QLineEdit(&window);
  window.resize(300, 60);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, kDeadlineMs)) return nullptr;
  testkit::activate(&window);
  if (!QTest::qWaitForWindowActive(&window, kDeadlineMs)) return nullptr;
  field->setFocus();
  return field;
}

// A character composed of keys (a dead acute and "e", the compose key, an
// apostrophe and "e") among letters typed 0, 10 or 30 ms apart arrives
// where its keys were typed, in order with the letters round it: "t1éx",
// never "ét1x" nor "té1x", with no screen reader listening for keys, a
// prompt one and one answering slower than the keys come; the
// reader hears each key, the accent's by its name.
void composedAmongLetters() {
  testkit::DeadKeysOnTheKeyboard deadKeys;
  ASSERT_TRUE(deadKeys.put()) << "no spare key code on the X server's keyboard";
  QWidget window;
  QLineEdit* field = plainFieldWithTheKeyboard(window);
  ASSERT_TRUE(field);
  const struct {
    const char* name;
    std::initializer_list<const char*> accent;
  } ways[] = {{"dead acute", {"dead_acute", "e"}}, {"compose key", {"Multi_key", "apostrophe", "e"}}};
  for (const char* pace : {"", "150"}) {
    if (*pace && !testkit::keyListenerAsked()) continue;
    testkit::setKeyListenerPace(QString::fromLatin1(pace));
    for (const auto& way : ways) {
      for (int ms : {0, 10, 30}) {
        if (*pace && ms > 0) continue;  // a slow listener: the keys at once
        SCOPED_TRACE(std::string(way.name) + ", keys " + std::to_string(ms) + " ms apart" +
                     (*pace ? std::string(", listener ") + pace : ""));
        field->clear();
        const QString accentHeard = QStringLiteral("press\t") + QString::fromLatin1(*way.accent.begin());
        const qsizetype heardBefore = testkit::keysTheListenerHeard().count(accentHeard);
        QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(ms), QStringLiteral("t"),
                         QStringLiteral("1")};
        for (const char* k : way.accent) keys << QString::fromLatin1(k);
        keys << QStringLiteral("x");
        ASSERT_TRUE(testkit::xdotool(keys));
        testkit::deliverWhatTheServerSent();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->text().size() >= 4; }, kDeadlineMs)) << field->text().toStdString();
        EXPECT_EQ(field->text(), QStringLiteral("t1\u00e9x"));
        // A listener answering late hears the keys after they went.
        if (testkit::keyListenerAsked())
          EXPECT_TRUE(QTest::qWaitFor(
              [&] { return testkit::keysTheListenerHeard().count(accentHeard) > heardBefore; }, kDeadlineMs));
      }
    }
    testkit::setKeyListenerPace({});
  }
}

TEST_F(TypedAhead, RealTypedACharacterComposedOfKeysArrivesWhereTyped) { composedAmongLetters(); }

TEST_F(TypedAhead, RealUnderWmACharacterComposedOfKeysArrivesWhereTyped) {
  NEEDS_A_WINDOW_MANAGER();
  composedAmongLetters();
}

// Twenty digits typed at once into a field while the screen reader's
// stand-in answers each key at once, in 60 ms, in 150 ms or not at all
// (stopped): all twenty arrive, once each, in the order typed, each only
// once the listener has answered it (or, stopped, once the accessibility
// registry gave up on it: once for the twenty, not once a key), and the
// listener, let go again, hears every one.
TEST_F(TypedAhead, RealTypedDigitsTypedFastArriveInOrderWhateverTheListenersPace) {
  if (!testkit::keyListenerAsked()) GTEST_SKIP() << "needs a screen reader's stand-in (KARVELL_XVFB_LISTENER)";
  QWidget window;
  QLineEdit* field = plainFieldWithTheKeyboard(window);
  ASSERT_TRUE(field);
  const QString digits = QStringLiteral("12345678901234567890");
  QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")};
  for (QChar d : digits) keys << QString(d);
  for (const char* pace : {"", "60", "150", "stopped"}) {
    SCOPED_TRACE(*pace ? std::string("the listener ") + pace : std::string("a prompt listener"));
    field->clear();
    ASSERT_TRUE(testkit::listenersAnswer());
    const qsizetype heardBefore = testkit::keysTheListenerHeard().size();
    const int silencesBefore = kit::listenerSilences();
    const bool stopped = QLatin1String(pace) == QLatin1String("stopped");
    testkit::setKeyListenerPace(QString::fromLatin1(pace));
    ASSERT_TRUE(testkit::xdotool(keys));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->text().size() >= digits.size(); }, kDeadlineMs))
        << field->text().toStdString();
    EXPECT_EQ(field->text(), digits);
    // No digit went on before its answer: the last one shown, every press
    // had been answered (the stand-in notes a key as it is asked of it).
    if (!stopped) {
      const QStringList heard = testkit::keysTheListenerHeard().mid(heardBefore);
      EXPECT_EQ(heard.filter(QRegularExpression(QStringLiteral("^press\t\\d$"))).size(), digits.size());
    }
    EXPECT_EQ(kit::listenerSilences(), silencesBefore + (stopped ? 1 : 0));
    testkit::setKeyListenerPace({});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return testkit::keysTheListenerHeard().size() >= heardBefore + 2 * digits.size(); }, kDeadlineMs));
  }
}

// A key the screen reader takes for its own command (the stand-in takes the
// keypad's "*") goes no further: no refusal of "*" in PSV's M, and the "4"
// typed after it follows in the field. Only where a reader listens.
TEST_F(TypedAhead, RealTypedAKeyTheScreenReaderTakesTypesNothing) {
  if (!testkit::keyListenerAsked()) GTEST_SKIP() << "needs a screen reader's stand-in (KARVELL_XVFB_LISTENER)";
  kit::setMsgBoxHandler({});
  kit::Form* psv = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
  ASSERT_NE(psv, nullptr);
  QLineEdit* m = psvWithM18(psv);
  bool refused = false;
  poll_.setInterval(5);
  QObject::connect(&poll_, &QTimer::timeout, &poll_, [&] { refused = refused || !testkit::questionUp().isEmpty(); });
  poll_.start();
  ASSERT_TRUE(testkit::xdotool(words({"key", "--delay", "0", "KP_Multiply", "4"})));
  testkit::deliverWhatTheServerSent();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m->text() != QStringLiteral("18") || refused; }, kDeadlineMs));
  stopAnswering();
  EXPECT_FALSE(refused);
  EXPECT_EQ(m->text(), QStringLiteral("184"));
  EXPECT_TRUE(testkit::keysTheListenerHeard().contains(QStringLiteral("press\t*")));
  if (!testkit::questionUp().isEmpty()) testkit::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
  kit::Forms::unload(psv);
  testkit::flushDeletes();
}

// Digits typed a key every 60 ms with a screen reader's command among them
// (Insert+h: the stand-in, as Orca, takes Insert and every key pressed while
// it is down; KP_Home and KP_Subtract: the keypad's review keys, NumLock
// off, which it takes alone), into PSV's Project / Description and
// Molecular Weight M and Thermal Expansion's DesignTemperature, while the
// reader answers each key at once, in 60 ms, in 150 ms (falling behind the
// typing) or not at all (stopped: the accessibility registry gives up on it
// after about 3 s and answers every key after that "not taken" unasked).
// The command types nothing (no "h", no "-", no cursor moved home, no
// refusal), and the digits arrive in order: "1239", "123", "123".
void TypedAhead::aReadersCommandAmongDigitsTypesNothing() {
  if (!testkit::keyListenerAsked()) GTEST_SKIP() << "needs a screen reader's stand-in (KARVELL_XVFB_LISTENER)";
  kit::setMsgBoxHandler({});
  kit::Form* psv = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
  ASSERT_NE(psv, nullptr);
  QLineEdit* m = psvWithM18(psv);
  auto* project = kit::control<QLineEdit>(psv, "Txttitl1");
  auto* thermal = kit::form<qcalcexp>();
  QString refused;
  poll_.setInterval(5);
  QObject::connect(&poll_, &QTimer::timeout, &poll_, [&] {
    if (refused.isEmpty()) refused = testkit::questionUp();
  });
  poll_.start();
  const struct {
    const char* name;
    std::initializer_list<const char*> keys;
    const char* reads;
    const char* heard;  // the command as the listener was told of it
  } commands[] = {
      {"Insert+h", {"1", "2", "3", "Insert+h", "9"}, "1239", "press\th"},
      {"KP_Home", {"1", "2", "KP_Home", "3"}, "123", "press\tKP_Home"},
      {"KP_Subtract", {"1", "2", "KP_Subtract", "3"}, "123", "press\t-"},
  };
  // Stopped before the slow paces: once let go, the reader answers again,
  // and its answers count as its own.
  for (const char* pace : {"", "stopped", "60", "150"}) {
    for (QLineEdit* field : {project, m, thermal->destemp}) {
      for (const auto& command : commands) {
        SCOPED_TRACE(field->objectName().toStdString() + ", " + command.name +
                     (*pace ? std::string(", listener ") + pace : ", a prompt listener"));
        QWidget* window = field->window();
        window->show();
        testkit::activate(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kDeadlineMs));
        refused.clear();
        field->clear();
        field->setFocus();
        ASSERT_TRUE(testkit::listenersAnswer());
        const qsizetype heardBefore = testkit::keysTheListenerHeard().size();
        testkit::setKeyListenerPace(QString::fromLatin1(pace));
        QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
        for (const char* k : command.keys) keys << QString::fromLatin1(k);
        ASSERT_TRUE(testkit::xdotool(keys));
        testkit::deliverWhatTheServerSent();
        testkit::setKeyListenerPace({});
        const QString reads = QString::fromLatin1(command.reads);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->text().size() >= reads.size() || !refused.isEmpty(); },
                                    kDeadlineMs))
            << field->text().toStdString();
        // Every key has gone where it goes: a "5" typed after them follows.
        keysBeforeHaveGone(field);
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
        EXPECT_EQ(field->text(), reads);
        const auto heard = [&] { return testkit::keysTheListenerHeard().mid(heardBefore); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard().contains(QString::fromLatin1(command.heard)); }, kDeadlineMs))
            << heard().join(QLatin1Char(' ')).toStdString();
        // A refusal answered, for the next run.
        if (QWidget* q = QApplication::activeWindow(); q && q != window && !testkit::questionUp().isEmpty()) {
          ASSERT_TRUE(testkit::waitUntilReadable(q));
          ASSERT_TRUE(testkit::xdotool(words({"key", "Return"})));
          ASSERT_TRUE(QTest::qWaitFor([] { return testkit::questionUp().isEmpty(); }, kDeadlineMs));
        }
      }
    }
  }
  stopAnswering();
  kit::Forms::unload(psv);
  kit::Forms::unload(thermal);
  testkit::flushDeletes();
}

TEST_F(TypedAhead, RealTypedAScreenReadersCommandAmongDigitsTypesNothingWhateverItsPace) {
  aReadersCommandAmongDigitsTypesNothing();
}

TEST_F(TypedAhead, RealUnderWmAScreenReadersCommandAmongDigitsTypesNothingWhateverItsPace) {
  NEEDS_A_WINDOW_MANAGER();
  aReadersCommandAmongDigitsTypesNothing();
}

// With Orca itself listening, in its default (desktop) layout, where the
// keypad's keys with NumLock off review the screen: "1", "2", KP_Home (the
// line before) or KP_Left (the word before), "3" typed 60 ms apart into
// Thermal Expansion's DesignTemperature, a few times over (Orca answers
// some keys late, past 100 ms, up to seconds on a loaded machine): the
// field reads "123" each time, the review key typing nothing and moving
// no cursor. Run by scripts/on-xvfb.sh with KARVELL_XVFB_LISTENER=orca
// (tests/CMakeLists.txt), skipped where Orca is not installed.
TEST_F(TypedAhead, RealWithOrcaItsReviewKeysAmongDigitsTypeNothing) {
  if (qEnvironmentVariable("KARVELL_KEY_LISTENER_WHEN") != QLatin1String("orca"))
    GTEST_SKIP() << "needs Orca listening (scripts/on-xvfb.sh with KARVELL_XVFB_LISTENER=orca)";
  kit::setMsgBoxHandler({});
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* thermal = kit::form<qcalcexp>();
  thermal->show();
  testkit::activate(thermal);
  ASSERT_TRUE(QTest::qWaitForWindowActive(thermal, kDeadlineMs));
  QString refused;
  poll_.setInterval(5);
  QObject::connect(&poll_, &QTimer::timeout, &poll_, [&] {
    if (refused.isEmpty()) refused = testkit::questionUp();
  });
  poll_.start();
  for (int round = 0; round < 4; ++round) {
    for (const char* review : {"KP_Home", "KP_Left"}) {
      SCOPED_TRACE(std::string(review) + ", round " + std::to_string(round + 1));
      refused.clear();
      thermal->destemp->clear();
      thermal->destemp->setFocus();
      ASSERT_TRUE(testkit::xdotool(words({"key", "--delay", "60", "1", "2", review, "3"})));
      testkit::deliverWhatTheServerSent();
      ASSERT_TRUE(QTest::qWaitFor([&] { return thermal->destemp->text().size() >= 3 || !refused.isEmpty(); },
                                  kDeadlineMs))
          << thermal->destemp->text().toStdString();
      keysBeforeHaveGone(thermal->destemp);
      EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
      EXPECT_EQ(thermal->destemp->text(), QStringLiteral("123"));
    }
  }
  stopAnswering();
  kit::Forms::unload(thermal);
  testkit::flushDeletes();
}

// Pipe Loop, the SI set-over loop with Insulation Thk. "50": Execute
// clicked, then at once, before its results show, a click into Insulation
// Thk., then Ctrl+A, "6", "5": all queued before the program handles the
// Execute (it is stopped while xdotool sends them), or with the program
// running, the keys typed at a person's pace (150 ms apart) after the
// click, once the results window has taken the keyboard. The keys go to the
// box clicked, not to the results window the Execute opens meanwhile: it
// reads "65" (and the change closes the results again), and the Pipe Loop
// window has the keyboard, whatever the pace of a screen reader listening.
void TypedAhead::keysAfterAClickIntoABoxAsExecuteRunsGoThere(Sent sent) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  kit::setMsgBoxHandler({});
  auto* w = kit::form<Pipeloop>();
  w->show();
  if (!testkit::underWindowManager()) ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kDeadlineMs));
  // A key of the window system's first, as in any session: the key rule
  // takes its place in front of Qt's accessibility bridge as it comes, so
  // that the bridge never holds the keys sent straight to the boxes below.
  ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("shift")}));
  testkit::deliverWhatTheServerSent();
  QTest::mouseClick(w->Opt45loop, Qt::LeftButton, {}, QPoint(6, w->Opt45loop->height() / 2));
  for (auto [name, v] :
       {std::pair{"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "138"}, {"SHin", "138"},
        {"fcin", "1.0"}, {"basetemp", "20"}, {"Optemp", "120"}, {"Material", "Carbon steel"},
        {"expansion", "0.0012"}, {"infric", "0.3"}, {"inrad", "304.8"}, {"indima", "50"}, {"indimb", "3"},
        {"indimc", "5"}, {"indimd", "4"}, {"indime", "2.5"}, {"pwgt", "7850"}, {"fwgt", "1000"}, {"iwgt", "140"},
        {"cwgt", "2700"}, {"cthk", "1"}})
    testkit::type(kit::control<QLineEdit>(w, name), QString::fromLatin1(v));
  auto* thickness = kit::control<QLineEdit>(w, "ithk");
  // Where a screen reader's stand-in listens: answering at once, in 60 ms,
  // in 150 ms and not at all.
  std::vector<const char*> paces{""};
  if (testkit::keyListenerAsked()) paces = {"", "60", "150", "stopped"};
  for (int round = 0; round < 2 * int(paces.size()); ++round) {
    const char* pace = paces[std::size_t(round) / 2];
    SCOPED_TRACE(std::string(round == 0 ? "the results opened" : "the results opened again") +
                 (*pace ? std::string(", listener ") + pace : ""));
    testkit::setKeyListenerPace(QString::fromLatin1(pace));
    testkit::type(thickness, QStringLiteral("50"));
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    w->Command4->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    auto* results = kit::Forms::find<Loopin3>();
    ASSERT_TRUE(!results || !results->isVisible());
    const QPoint execute = w->Command4->mapToGlobal(w->Command4->rect().center());
    const QPoint box = thickness->mapToGlobal(thickness->rect().center());
    const QString clickExecute = QStringLiteral("mousemove %1 %2 click 1").arg(execute.x()).arg(execute.y());
    const QString clickBox = QStringLiteral("mousemove %1 %2 click 1").arg(box.x()).arg(box.y());
    if (sent == Sent::WhileStopped) {
      ASSERT_NO_FATAL_FAILURE(
          sendWhileStopped(clickExecute + QLatin1Char(' ') + clickBox + QStringLiteral(" key --delay 0 ctrl+a 6 5")));
    } else {
      // The click into the box made as the results are about to map (the
      // program shows them, and tells the X server to map them once this
      // returns), the server asked on the same connection whether it has
      // made it; the keys after it at a person's pace.
      ClickAsAWindowShows clickAsResultsShow(Loopin3::kName, clickBox);
      ASSERT_TRUE(testkit::xdotool(clickExecute.split(QLatin1Char(' '))));
      ASSERT_TRUE(QTest::qWaitFor([&] { return clickAsResultsShow.clicked(); }, kDeadlineMs));
      ASSERT_TRUE(testkit::xdotool(words({"sleep", "0.15", "key", "--delay", "150", "ctrl+a", "6", "5"})));
    }
    // The Execute has run, and the keys have gone: into the box, or into
    // the results once they took the keyboard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (results = kit::Forms::find<Loopin3>()); }, kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return thickness->text() != QStringLiteral("50") || QApplication::activeWindow() == results; },
        kDeadlineMs));
    testkit::deliverWhatTheServerSent();
    testkit::setKeyListenerPace({});
    EXPECT_EQ(thickness->text().toStdString(), "65");
    EXPECT_TRUE(testkit::questionUp().isEmpty()) << testkit::questionUp().toStdString();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, kDeadlineMs));
    ASSERT_TRUE(testkit::listenersAnswer());
  }
  kit::Forms::unload(w);
  testkit::flushDeletes();
}

TEST_F(TypedAhead, RealTypedWithNoWindowManagerKeysAfterAClickIntoABoxAsExecuteRunsGoThere) {
  keysAfterAClickIntoABoxAsExecuteRunsGoThere(Sent::WhileStopped);
}

TEST_F(TypedAhead, RealUnderWmKeysAfterAClickIntoABoxAsExecuteRunsGoThere) {
  NEEDS_A_WINDOW_MANAGER();
  keysAfterAClickIntoABoxAsExecuteRunsGoThere(Sent::WhileStopped);
}

TEST_F(TypedAhead, RealTypedWithNoWindowManagerKeysAtAPersonsPaceAfterAClickIntoABoxAsExecuteRunsGoThere) {
  keysAfterAClickIntoABoxAsExecuteRunsGoThere(Sent::Running);
}

TEST_F(TypedAhead, RealUnderWmKeysAtAPersonsPaceAfterAClickIntoABoxAsExecuteRunsGoThere) {
  NEEDS_A_WINDOW_MANAGER();
  keysAfterAClickIntoABoxAsExecuteRunsGoThere(Sent::Running);
}

// The program busy (stopped for half a second): "4" and "4" tapped on an
// on-screen keyboard into PSV's M "18" meanwhile, then a click on the Main
// Menu's title bar, or on PSV's close box. Each key is judged by where the
// pointer was as it was typed (on the keyboard), not where it is once the
// program reads it (on the program's frame): the digits are the on-screen
// keyboard's, typed into M whichever window has the keyboard once the
// program runs again; the close takes nothing back and the quit question,
// cancelled, leaves "1844".
TEST_F(TypedAhead, RealUnderWmKeysTappedOnAnOnScreenKeyboardWhileTheProgramIsBusyGoWhereTyped) {
  NEEDS_A_WINDOW_MANAGER();
  kit::setMsgBoxHandler({});
  formmain* menu = app::mainMenu();
  kit::Form* psv = app::loadMenuWindow(QStringLiteral("PSV"), QStringLiteral("PSV"));
  ASSERT_NE(psv, nullptr);
  const QString question = QString::fromLatin1(app::kQuitQuestion);
  for (const bool closeBoxAfter : {false, true}) {
    SCOPED_TRACE(closeBoxAfter ? "then PSV's close box" : "then the Main Menu's title bar");
    // The Main Menu at the top left, PSV beside it leaving its title bar
    // free, the keyboard under both.
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, kDeadlineMs));
    menu->move(0, 0);
    QLineEdit* m = psvWithM18(psv);
    const QRect screen = psv->screen()->geometry();
    psv->move(screen.right() - psv->frameGeometry().width(), 260);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->frameGeometry().topLeft() == QPoint(0, 0) &&
                                             psv->frameGeometry().top() == 260; }, kDeadlineMs));
    const QRect frame = psv->frameGeometry();
    const QRect place(QPoint(20, std::max(frame.bottom(), menu->frameGeometry().bottom()) + 20), QSize(240, 100));
    ASSERT_TRUE(screen.contains(place)) << "no room under the windows for the keyboard";
    OnScreenKeyboard keyboard(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard.shows(); }, kDeadlineMs));
    testkit::activate(psv);
    ASSERT_TRUE(QTest::qWaitForWindowActive(psv, kDeadlineMs));
    const QPoint tap = keyboard.middle();
    const QRect menuFrame = menu->frameGeometry();
    const QPoint title(menuFrame.left() + 40, menuFrame.top() + (menu->geometry().top() - menuFrame.top()) / 2);
    ASSERT_FALSE(frame.contains(title)) << "PSV covers the Main Menu's title bar";
    const QPoint after = closeBoxAfter ? closeBox(psv) : title;
    QString asked;
    bool answered = false;
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [&] {
      QWidget* q = QApplication::activeWindow();
      if (answered || testkit::questionUp().isEmpty() || !q || q == psv) return;
      asked = testkit::questionUp();
      if (!testkit::waitUntilReadable(q)) ADD_FAILURE() << "the quit question never became readable";
      answered = true;
      testkit::startXdotool({QStringLiteral("key"), QStringLiteral("Escape")}, &poll_);
    });
    poll_.start();
    ASSERT_NO_FATAL_FAILURE(sendWhileStopped(
        QStringLiteral("mousemove %1 %2 mousedown 1 sleep 0.04 key 4 mouseup 1 sleep 0.1 mousedown 1 sleep 0.04 key 4 "
                       "mouseup 1 sleep 0.3 mousemove %3 %4 click 1")
            .arg(tap.x())
            .arg(tap.y())
            .arg(after.x())
            .arg(after.y())));
    if (closeBoxAfter)
      ASSERT_TRUE(QTest::qWaitFor([&] { return answered && testkit::questionUp().isEmpty(); }, kDeadlineMs));
    // Both digits have come: none lost (a key held in error would wait
    // here for ever).
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->text().size() >= 4; }, kDeadlineMs)) << m->text().toStdString();
    if (closeBoxAfter) keysBeforeHaveGone(m);
    stopAnswering();
    keyboard.drain();
    EXPECT_EQ(m->text(), QStringLiteral("1844"));
    EXPECT_EQ(asked, closeBoxAfter ? question : QString());
    EXPECT_TRUE(psv->isVisible());
    if (!closeBoxAfter) EXPECT_TRUE(QTest::qWaitForWindowActive(menu, kDeadlineMs));
  }
  kit::Forms::unload(psv);
  testkit::flushDeletes();
}

// A window manager that keeps every frame in one full-screen window of its
// own (a virtual root): that window holds the program's frame and another
// program's window (an on-screen keyboard) alike, so it is no frame of the
// program's. A key typed with the pointer on the keyboard is the keyboard's;
// one typed on the program's frame (its title bar) or window is the
// program's. With no window manager running: this test is the manager.
TEST_F(TypedAhead, RealTypedAWindowManagersFullScreenRootIsNoFrameOfTheProgram) {
  if (testkit::underWindowManager()) GTEST_SKIP() << "needs a screen no window manager runs";
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(c));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const auto window = [&](xcb_window_t parent, QRect r) {
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t white = screen->white_pixel;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                      uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &white);
    xcb_map_window(c, w);
    return w;
  };
  const QRect all(0, 0, screen->width_in_pixels, screen->height_in_pixels);
  const xcb_window_t root = window(screen->root, all);
  // Another program's window in it, marked as a window manager marks the
  // windows it manages (WM_STATE), and the frame the program's goes into.
  const QRect keyboardAt(all.width() - 300, all.height() - 150, 240, 100);
  const xcb_window_t keyboard = window(root, keyboardAt);
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 8, "WM_STATE"), nullptr);
  ASSERT_NE(atom, nullptr);
  const uint32_t normal[2] = {1, 0};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, keyboard, atom->atom, atom->atom, 32, 2, normal);
  free(atom);
  const QRect frameAt(40, 40, 300, 230);
  const xcb_window_t frame = window(root, frameAt);
  QWidget program;
  program.resize(280, 200);
  program.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program, kDeadlineMs));
  const auto programId = xcb_window_t(program.winId());
  xcb_reparent_window(c, programId, frame, 10, 25);
  xcb_flush(c);
  ASSERT_TRUE(QTest::qWaitFor([&] {
    xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, programId), nullptr);
    const bool framed = t && t->parent == frame;
    free(t);
    return framed;
  }, kDeadlineMs));
  EXPECT_TRUE(kit::typedOnTheProgram(frameAt.topLeft() + QPoint(150, 10))) << "the frame's title bar";
  EXPECT_TRUE(kit::typedOnTheProgram(frameAt.topLeft() + QPoint(10 + 140, 25 + 100))) << "the program's window";
  EXPECT_FALSE(kit::typedOnTheProgram(keyboardAt.center())) << "the on-screen keyboard";
  EXPECT_FALSE(kit::typedOnTheProgram(QPoint(all.width() / 2, all.height() - 20))) << "the manager's root";
  xcb_reparent_window(c, programId, screen->root, 0, 0);
  xcb_destroy_window(c, root);
  xcb_flush(c);
  xcb_disconnect(c);
}

}  // namespace
