// Only a key pressed once a question, warning or dialog can be read answers
// it: a key pressed before it showed (with the key that opened it, or held
// across its opening) answers nothing, by its press, its repeats, its release
// or the shortcut it would fire; a key pressed a moment after it showed,
// before anyone could read it, neither. A key still held when the window it
// answered closes acts on nothing until it is let go. The keys come as the
// window system delivers them, stamped on its clock, which the test sets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "kit/ui/forms.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "pressduringwait.h"
#include "testkit.h"

namespace freshkeys_test {

// The kinds of window the rule covers by construction, each with the answer
// each key gives it when pressed once it can be read.
enum class Kind { BoxOk, BoxOkCancel, BoxYesNo, BoxYesNoCancel, BoxReplace, DialogForm, QtDialog, MessageWindow };
enum class Press { Return, Space, Y, AltY, Escape };

struct Answers {
  const char* name;
  Kind kind;
  const char* byKey[5];  // by Press; "" where the key answers nothing there
};
const Answers kKinds[] = {
    {"box_ok", Kind::BoxOk, {"OK", "OK", "", "", "OK"}},
    {"box_okcancel", Kind::BoxOkCancel, {"OK", "OK", "", "", "Cancel"}},
    {"box_yesno", Kind::BoxYesNo, {"Yes", "Yes", "Yes", "Yes", "No"}},
    {"box_yesnocancel", Kind::BoxYesNoCancel, {"Yes", "Yes", "Yes", "Yes", "Cancel"}},
    // No is the default of a question that replaces a file.
    {"box_replace", Kind::BoxReplace, {"No", "No", "Yes", "Yes", "No"}},
    {"form_with_dialog_buttons", Kind::DialogForm, {"OK", "OK", "", "", "Cancel"}},
    {"qt_dialog", Kind::QtDialog, {"OK", "OK", "", "", "Cancel"}},
    {"message_window", Kind::MessageWindow, {"OK", "OK", "", "", ""}},
};

const char* keyName(Press p) {
  static const char* const names[] = {"return", "space", "y", "alt_y", "escape"};
  return names[int(p)];
}

// One window of a kind, shown, with every answer it gave.
struct Shown {
  std::unique_ptr<QWidget> window;
  QStringList answers;
  QList<QAbstractButton*> buttons() const { return window->findChildren<QAbstractButton*>(); }
};

QString standardName(QMessageBox::StandardButton b) {
  switch (b) {
    case QMessageBox::Ok:
      return QStringLiteral("OK");
    case QMessageBox::Cancel:
      return QStringLiteral("Cancel");
    case QMessageBox::Yes:
      return QStringLiteral("Yes");
    case QMessageBox::No:
      return QStringLiteral("No");
    default:
      return QStringLiteral("?");
  }
}

void makeBox(Shown& s, kit::MsgButtons buttons, bool replaces) {
  auto box = kit::makeMsgBox({QStringLiteral("Continue?"), kit::kMsgTitle, buttons, kit::MsgIcon::Question, replaces});
  QMessageBox* b = box.get();
  QObject::connect(b, &QMessageBox::buttonClicked, b,
                   [&s, b](QAbstractButton* button) { s.answers << standardName(b->standardButton(button)); });
  s.window = std::move(box);
}

// OK and Cancel buttons in `w`, answering into `s`; OK has the focus.
void addOkCancel(Shown& s, QWidget* w, QPushButton** ok, QPushButton** cancel, bool withCancel = true) {
  auto* layout = new QVBoxLayout(w);
  *ok = new QPushButton(QStringLiteral("OK"), w);
  layout->addWidget(*ok);
  QObject::connect(*ok, &QPushButton::clicked, w, [&s] { s.answers << QStringLiteral("OK"); });
  if (withCancel) {
    *cancel = new QPushButton(QStringLiteral("Cancel"), w);
    layout->addWidget(*cancel);
    QObject::connect(*cancel, &QPushButton::clicked, w, [&s] { s.answers << QStringLiteral("Cancel"); });
  }
  (*ok)->setFocus();
}

void make(Shown& s, Kind kind) {
  QPushButton *ok = nullptr, *cancel = nullptr;
  switch (kind) {
    case Kind::BoxOk:
      return makeBox(s, kit::MsgButtons::Ok, false);
    case Kind::BoxOkCancel:
      return makeBox(s, kit::MsgButtons::OkCancel, false);
    case Kind::BoxYesNo:
      return makeBox(s, kit::MsgButtons::YesNo, false);
    case Kind::BoxYesNoCancel:
      return makeBox(s, kit::MsgButtons::YesNoCancel, false);
    case Kind::BoxReplace:
      return makeBox(s, kit::MsgButtons::YesNo, true);
    case Kind::DialogForm: {
      auto* f = new kit::Form(QStringLiteral("freshkeysform"));
      addOkCancel(s, f, &ok, &cancel);
      f->setDialogButtons(ok, cancel);
      s.window.reset(f);
      return;
    }
    case Kind::QtDialog: {
      auto* d = new QDialog;
      auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
      (new QVBoxLayout(d))->addWidget(box);
      QObject::connect(box, &QDialogButtonBox::accepted, d, &QDialog::accept);
      QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
      QObject::connect(d, &QDialog::accepted, d, [&s] { s.answers << QStringLiteral("OK"); });
      QObject::connect(d, &QDialog::rejected, d, [&s] { s.answers << QStringLiteral("Cancel"); });
      d->setModal(true);
      box->button(QDialogButtonBox::Ok)->setFocus();
      s.window.reset(d);
      return;
    }
    case Kind::MessageWindow: {
      auto* w = new QWidget;
      kit::tellsOnOpening(w);
      addOkCancel(s, w, &ok, &cancel, false);
      s.window.reset(w);
      return;
    }
  }
}

// How the key comes, in ms of the window system's clock from the moment the
// window was on the screen.
enum class Comes {
  HeldFromBefore,         // pressed before it showed, held: repeats, then the release
  HeldRepeatsUnmarked,    // the same, the repeats as pairs Qt read apart
  PressedWithTheOpener,   // pressed 60 ms before it showed, reaching it after
  PressedBeforeItIsRead,  // pressed 100 ms after it showed
  PressedOnceRead,        // pressed 400 ms after it showed
  LetGoAndPressedAgain,   // held from before, let go, pressed again once read
};
struct Way {
  const char* name;
  Comes comes;
  bool answers;  // the key gives its answer
};
const Way kWays[] = {
    {"held_from_before", Comes::HeldFromBefore, false},
    {"held_repeats_unmarked", Comes::HeldRepeatsUnmarked, false},
    {"pressed_with_the_opener", Comes::PressedWithTheOpener, false},
    {"pressed_before_it_is_read", Comes::PressedBeforeItIsRead, false},
    {"pressed_once_read", Comes::PressedOnceRead, true},
    {"let_go_and_pressed_again", Comes::LetGoAndPressedAgain, true},
};

struct Case {
  Answers kind;
  Way way;
  Press key;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.kind.name << '/' << c.way.name << '/' << keyName(c.key); }

// The window beneath a dialog: a field holds the focus, and a button counts
// its presses.
struct Beneath : QWidget {
  Beneath() {
    setWindowTitle(QStringLiteral("Module"));
    auto* layout = new QVBoxLayout(this);
    field = new QLineEdit(this);
    button = new QPushButton(QStringLiteral("Execute"), this);
    layout->addWidget(field);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, this, [this] { ++presses; });
    resize(300, 200);
  }
  QLineEdit* field;
  QPushButton* button;
  int presses = 0;
};

class FreshKeys : public testing::Test {
 protected:
  void SetUp() override {
    // Each test on a clock later than the last one's.
    static ulong base = 10'000'000;
    base += 100'000;
    shownAt = base;
    kit::setWindowSystemClock([this] { return quint64(shownAt); });
    beneath.show();
    testkit::activate(&beneath);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beneath));
  }
  void TearDown() override { kit::setWindowSystemClock({}); }

  void show(Shown& s) {
    s.window->show();
    testkit::activate(s.window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  }

  // A key event as the window system delivers it, `ms` after the dialog was
  // on the screen.
  struct Key {
    QEvent::Type type;
    long ms;
    bool autoRepeat = false;
  };
  void send(QWidget* to, Press p, const Key& k) {
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Y, Qt::Key_Y, Qt::Key_Escape};
    const Qt::KeyboardModifiers mods = p == Press::AltY ? Qt::AltModifier : Qt::NoModifier;
    testkit::keyAsWindowSystem(to, k.type, keys[int(p)], ulong(long(shownAt) + k.ms), k.autoRepeat, mods);
  }
  void press(QWidget* to, Press p, long ms, bool autoRepeat = false) {
    send(to, p, {QEvent::KeyPress, ms, autoRepeat});
  }
  void release(QWidget* to, Press p, long ms, bool autoRepeat = false) {
    send(to, p, {QEvent::KeyRelease, ms, autoRepeat});
  }
  // A held key's repeat: a release and a press at one instant.
  void repeat(QWidget* to, Press p, long ms, bool marked = true) {
    release(to, p, ms, marked);
    press(to, p, ms, marked);
  }

  // Nothing answered and nothing on its way: no button pressed down by a
  // shortcut, whose click would land a moment later.
  static void expectUnanswered(const Shown& s) {
    EXPECT_EQ(s.answers.join(QLatin1Char(',')).toStdString(), "");
    for (QAbstractButton* b : s.buttons()) EXPECT_FALSE(b->isDown()) << b->text().toStdString();
    EXPECT_TRUE(s.window->isVisible());
  }

  ulong shownAt = 0;  // the window system's time the dialog is on the screen
  Beneath beneath;
};

class FreshKeysByKind : public FreshKeys, public testing::WithParamInterface<Case> {};

TEST_P(FreshKeysByKind, OnlyAKeyPressedOnceReadAnswers) {
  const Case& c = GetParam();
  const Press p = c.key;
  if (c.way.comes == Comes::HeldFromBefore || c.way.comes == Comes::HeldRepeatsUnmarked ||
      c.way.comes == Comes::LetGoAndPressedAgain)
    press(&beneath, p, -300);

  Shown s;
  make(s, c.kind.kind);
  show(s);
  QWidget* d = s.window.get();
  switch (c.way.comes) {
    case Comes::HeldFromBefore:
      for (long ms : {400, 440, 480}) repeat(d, p, ms);
      release(d, p, 500);
      break;
    case Comes::HeldRepeatsUnmarked:
      for (long ms : {400, 440, 480}) repeat(d, p, ms, ms == 440);
      release(d, p, 500);
      break;
    case Comes::PressedWithTheOpener:
      press(d, p, -60);
      release(d, p, 20);
      break;
    case Comes::PressedBeforeItIsRead:
      press(d, p, 100);
      release(d, p, 160);
      break;
    case Comes::PressedOnceRead:
      press(d, p, 400);
      release(d, p, 480);
      break;
    case Comes::LetGoAndPressedAgain:
      repeat(d, p, 400);
      release(d, p, 420);
      press(d, p, 700);
      release(d, p, 780);
      break;
  }
  const QString want = c.way.answers ? QString::fromLatin1(c.kind.byKey[int(p)]) : QString();
  if (want.isEmpty()) return expectUnanswered(s);
  // A shortcut's click lands a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !s.answers.isEmpty(); }, 5000));
  EXPECT_EQ(s.answers.join(QLatin1Char(',')), want);
}

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (const Answers& k : kKinds)
    for (const Way& w : kWays)
      for (Press p : {Press::Return, Press::Space, Press::Y, Press::AltY, Press::Escape}) out.push_back({k, w, p});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Windows, FreshKeysByKind, testing::ValuesIn(allCases()), [](const auto& info) {
  return std::string(info.param.kind.name) + "_" + info.param.way.name + "_" + keyName(info.param.key);
});

// Alt+Y pressed before the question showed reaches the window beneath it,
// which the question blocks: Qt tries the question's shortcuts for it all
// the same, and none fires, whether a button's mnemonic ("&Yes") or a
// shortcut object of the dialog. Pressed at the question once read, it
// answers.
TEST_F(FreshKeys, AShortcutForABlockedWindowFiresNothingInTheQuestion) {
  for (const bool ownShortcut : {false, true}) {
    SCOPED_TRACE(ownShortcut ? "shortcut object" : "button mnemonic");
    Shown s;
    if (ownShortcut) {
      auto* d = new QDialog;
      d->setModal(true);
      auto* yes = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Y), d);
      QObject::connect(yes, &QShortcut::activated, d, [&s] { s.answers << QStringLiteral("Yes"); });
      s.window.reset(d);
    } else {
      make(s, Kind::BoxReplace);
    }
    show(s);
    ASSERT_TRUE(s.window->isModal());
    press(&beneath, Press::AltY, 300);
    release(&beneath, Press::AltY, 380);
    expectUnanswered(s);
    press(s.window.get(), Press::AltY, 600);
    release(s.window.get(), Press::AltY, 680);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.answers.isEmpty(); }, 5000));
    EXPECT_EQ(s.answers, QStringList{QStringLiteral("Yes")});
    testkit::activate(&beneath);
  }
}

// A Return that answers a question and is held: its repeats and its release
// press nothing in the window beneath, which then has the keyboard; pressed
// again, Return presses its button once.
TEST_F(FreshKeys, AKeyHeldAsTheQuestionClosesActsOnNothingUntilLetGo) {
  beneath.button->setFocus();
  Shown s;
  make(s, Kind::BoxOkCancel);
  show(s);
  press(s.window.get(), Press::Return, 400);
  ASSERT_EQ(s.answers, QStringList{QStringLiteral("OK")});
  s.window->hide();
  testkit::activate(&beneath);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&beneath));
  ASSERT_TRUE(beneath.button->hasFocus());
  for (long ms : {1100, 1140, 1180}) repeat(&beneath, Press::Return, ms);
  release(&beneath, Press::Return, 1200);
  EXPECT_EQ(beneath.presses, 0);
  press(&beneath, Press::Return, 1500);
  release(&beneath, Press::Return, 1580);
  EXPECT_EQ(beneath.presses, 1);
}

// The same for any window closed by a key: Escape held on a window that
// closes on Escape closes nothing beneath it.
TEST_F(FreshKeys, AKeyThatClosedAWindowClosesNothingMoreUntilLetGo) {
  kit::Form top(QStringLiteral("freshkeystop"));
  top.resize(200, 100);
  kit::Form under(QStringLiteral("freshkeysunder"));
  under.resize(200, 100);
  under.show();
  top.show();
  testkit::activate(&top);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
  press(&top, Press::Escape, 100);
  ASSERT_FALSE(top.isVisible());
  testkit::activate(&under);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&under));
  for (long ms : {800, 840}) repeat(&under, Press::Escape, ms);
  release(&under, Press::Escape, 860);
  EXPECT_TRUE(under.isVisible());
  press(&under, Press::Escape, 1200);
  EXPECT_FALSE(under.isVisible());
}

// An ordinary window is no question: a key held as it opens acts there as
// it always has (typing runs on into a window that opens).
TEST_F(FreshKeys, AWindowThatAsksNothingTakesAKeyHeldAsItOpened) {
  kit::Form plain(QStringLiteral("freshkeysplain"));
  auto* field = new QLineEdit(&plain);
  plain.resize(200, 100);
  press(&beneath, Press::Y, -300);
  plain.show();
  testkit::activate(&plain);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
  field->setFocus();
  repeat(&plain, Press::Y, 400);
  EXPECT_EQ(field->text(), QStringLiteral("y"));
}

// Where the window system cannot tell its time (no X server: 0) or the key
// carries none (0), the program's own clock decides: a key that reached the
// program before the question showed answers nothing, nor does one that
// reaches it before the question is painted and read; once the rule tells
// the question has been on the screen for the reading time, a key answers.
// A key stamped where the window system tells its time is judged by it.
TEST_F(FreshKeys, WithoutTheWindowSystemsTimeTheProgramsClockDecides) {
  const struct {
    const char* name;
    bool clock;    // the window system tells its time
    bool stamped;  // the keys pressed at the question carry a time
  } cases[] = {
      {"no_clock", false, true},
      {"clock_but_keys_without_time", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.clock) kit::setWindowSystemClock([] { return quint64(0); });
    press(&beneath, Press::Return, -300);
    Shown s;
    make(s, Kind::BoxOkCancel);
    QWidget* d = s.window.get();
    const auto escape = [&](QEvent::Type type, long ms) {
      testkit::keyAsWindowSystem(d, type, Qt::Key_Escape, c.stamped ? ulong(long(shownAt) + ms) : 0);
    };
    // Posted as the question shows, before it is painted.
    d->show();
    EXPECT_FALSE(kit::takesKeysNow(d));
    escape(QEvent::KeyPress, 400);
    escape(QEvent::KeyRelease, 420);
    testkit::activate(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    // The Return held from before it showed, repeating.
    repeat(d, Press::Return, 400);
    release(d, Press::Return, 420);
    expectUnanswered(s);
    QTRY_VERIFY_WITH_TIMEOUT(kit::takesKeysNow(d), 10000);
    escape(QEvent::KeyPress, 600);
    escape(QEvent::KeyRelease, 620);
    EXPECT_EQ(s.answers, QStringList{QStringLiteral("Cancel")});
    kit::setWindowSystemClock([this] { return quint64(shownAt); });
    testkit::activate(&beneath);
  }
  // Stamped before the question was on the screen, by the window system's
  // clock: nothing, whenever it reached the program.
  Shown s;
  make(s, Kind::BoxOkCancel);
  show(s);
  QTRY_VERIFY_WITH_TIMEOUT(kit::takesKeysNow(s.window.get()), 10000);
  press(s.window.get(), Press::Escape, -60);
  expectUnanswered(s);
}

// A dialog whose focus is in a field, as the File Manager's Save, the PDF
// file dialog and the print titles open: the text typed from the moment it
// shows arrives whole and in order, on any of its text controls, while
// Return (its default button), Escape, Alt+Y and the keys that step a
// value or change a choice answer or change nothing until it can be read,
// nor later. A key held from before it showed types nothing.
enum class Field { Line, Lines, Spin, EditableList };
struct TypedAhead {
  const char* name;
  Field field;
  const char* text;  // what the keys below leave in it
};
void PrintTo(const TypedAhead& c, std::ostream* os) { *os << c.name; }
class FreshKeysTyping : public FreshKeys, public testing::WithParamInterface<TypedAhead> {};

TEST_P(FreshKeysTyping, TextTypedAsTheDialogOpensArrivesWhole) {
  const TypedAhead& c = GetParam();
  auto* form = new kit::Form(QStringLiteral("freshkeystyped"));
  Shown s;
  s.window.reset(form);
  QPushButton *ok = nullptr, *cancel = nullptr;
  addOkCancel(s, form, &ok, &cancel);
  form->setDialogButtons(ok, cancel);
  ok->setDefault(true);
  auto* layout = static_cast<QVBoxLayout*>(form->layout());
  QWidget* field = nullptr;
  QSpinBox* spin = nullptr;
  QComboBox* list = nullptr;
  switch (c.field) {
    case Field::Line:
      field = new QLineEdit(QStringLiteral("Filenameonly"), form);
      static_cast<QLineEdit*>(field)->selectAll();
      break;
    case Field::Lines:
      field = new QPlainTextEdit(form);
      break;
    case Field::Spin:
      field = spin = new QSpinBox(form);
      spin->setRange(0, 99999);
      break;
    case Field::EditableList:
      field = list = new QComboBox(form);
      list->setEditable(true);
      list->addItems({QStringLiteral("first"), QStringLiteral("second")});
      list->setCurrentIndex(-1);
      break;
  }
  layout->insertWidget(0, field);
  field->setFocus();
  // Held since before the dialog showed.
  press(&beneath, Press::Y, -300);
  show(s);
  ASSERT_TRUE(field->hasFocus());
  const auto key = [&](Qt::Key k, long ms, Qt::KeyboardModifiers mods = {}) {
    testkit::keyAsWindowSystem(form, QEvent::KeyPress, k, ulong(long(shownAt) + ms), false, mods);
    testkit::keyAsWindowSystem(form, QEvent::KeyRelease, k, ulong(long(shownAt) + ms + 5), false, mods);
  };
  // "1 2", a slip taken back, "3" ahead of it and "4" at the end: "31 4";
  // the first key pressed with the opener, the rest from 0 ms on.
  key(Qt::Key_1, -20);
  repeat(form, Press::Y, 10);
  key(Qt::Key_Space, 10);
  key(Qt::Key_2, 20);
  key(Qt::Key_Backspace, 30);
  key(Qt::Key_Home, 40);
  key(Qt::Key_3, 50);
  key(Qt::Key_End, 60);
  key(Qt::Key_Left, 65);
  key(Qt::Key_Right, 70);
  key(Qt::Key_4, 75);
  // The answers and steps typed ahead.
  key(Qt::Key_Up, 80);
  key(Qt::Key_Down, 85);
  key(Qt::Key_Y, 90, Qt::AltModifier);
  key(Qt::Key_Return, 100);
  key(Qt::Key_Escape, 110);
  release(form, Press::Y, 120);
  QString typed;
  if (auto* line = qobject_cast<QLineEdit*>(field)) typed = line->text();
  if (auto* lines = qobject_cast<QPlainTextEdit*>(field)) typed = lines->toPlainText();
  if (spin) typed = spin->text();
  if (list) typed = list->currentText();
  EXPECT_EQ(typed, QString::fromLatin1(c.text));
  expectUnanswered(s);
  // Nothing held back comes later; once it can be read, Escape answers.
  QCoreApplication::processEvents();
  EXPECT_EQ(s.answers, QStringList{});
  key(Qt::Key_Escape, 400);
  EXPECT_EQ(s.answers, QStringList{QStringLiteral("Cancel")});
}

INSTANTIATE_TEST_SUITE_P(Fields, FreshKeysTyping,
                         testing::Values(TypedAhead{"line", Field::Line, "31 4"},
                                         TypedAhead{"lines", Field::Lines, "31 4"},
                                         // The box holds 0, the cursor before it; no blank.
                                         TypedAhead{"spin", Field::Spin, "3104"},
                                         TypedAhead{"editable_list", Field::EditableList, "31 4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An X server's time is 32 bits wide: across its wrap (49.7 days) a key
// pressed 240 ms after the question showed still counts, and one pressed
// 100 ms before it still does not.
TEST_F(FreshKeys, TheServersTimeIsReadAcrossItsWrap) {
  const quint64 wrap = quint64(1) << 32;
  const struct {
    const char* name;
    quint64 shown;
    quint64 pressed;
    bool answered;
  } cases[] = {
      {"shown_before_pressed_after", wrap - 40, 200, true},
      {"both_before", wrap - 40, wrap - 140, false},
      {"shown_after_pressed_before", 60, wrap - 40, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::setWindowSystemClock([at = c.shown] { return at; });
    Shown s;
    make(s, Kind::BoxOkCancel);
    show(s);
    testkit::keyAsWindowSystem(s.window.get(), QEvent::KeyPress, Qt::Key_Escape, ulong(c.pressed));
    testkit::keyAsWindowSystem(s.window.get(), QEvent::KeyRelease, Qt::Key_Escape, ulong(c.pressed + 60));
    EXPECT_EQ(s.answers, c.answered ? QStringList{QStringLiteral("Cancel")} : QStringList{});
    testkit::activate(&beneath);
  }
}

}  // namespace freshkeys_test

namespace freshkeys_test {

// A window that asks nothing, closed through the window system (its close
// box, Alt+F4, a window manager's close). A key pressed before the close
// began stays typed, however shortly before and even while still held down
// as the close comes; so does what was typed after an Alt whose release went
// where the program never saw it (to the window manager taking Alt+F4). A
// letter pressed after the Alt of Alt+F4 went down types nothing. Keys
// pressed while the pointer held a button down that the program never saw
// pressed (the close box on the window's frame) belong to the close: they
// are held, never typed, and the close takes them back before the window
// asks whether to close, the field and its selection as they were, and the
// question is told what was taken from which field. Keys pressed while the
// pointer held another program's window down (an on-screen keyboard sends
// its keys so) are that program's, typed at once, and no close takes them
// back. The window here stays open, keeping its field.
// A place on the screen clear of every window of the program's and its frame.
QPoint clearOfTheProgram() {
  QRect all;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible()) all |= w->frameGeometry();
  return all.bottomRight() + QPoint(40, 40);
}

struct Closing : kit::Form {
  Closing() : kit::Form(QStringLiteral("freshkeysclosing")) {
    field = new QLineEdit(this);
    field->setAccessibleName(QStringLiteral("Molecular Weight M:"));
    (new QVBoxLayout(this))->addWidget(field);
    resize(300, 100);
  }
  bool queryUnload(CloseReason) override {
    asked << field->text();
    notes << kit::takeCloseNote();
    return false;
  }
  QLineEdit* field;
  QStringList asked;  // the field's text each time the window was asked to close
  QStringList notes;  // what the close said it took back, each time
};

TEST_F(FreshKeys, OnlyAKeyPressedAfterTheCloseBeganIsTakenBack) {
  constexpr quint32 kButton1 = 1u << 8;  // an X server's Button1Mask
  // How the last keys go with the close: held down as it comes; pressed
  // with the Alt of Alt+F4 held; none, an Alt pressed before the typing and
  // never seen let go; pressed (and let go) while the pointer held the
  // close box down; the same, then a key with no button held; pressed while
  // the pointer held a button down in the window itself; pressed while the
  // pointer held another program's window down, away from the window.
  enum class With { Held, AfterAlt, AltLostBefore, CloseBoxDown, CloseBoxLetGo, PointerInTheWindow, OtherProgram };
  const struct {
    const char* name;
    const char* before;  // the field's text, all selected where `selected`
    bool selected;
    const char* typed;   // typed and let go just before the close
    const char* last;    // pressed last, as `with` says
    With with;
    const char* asked;   // the field as the window asks
    const char* note;    // what the close says it took
  } cases[] = {
      {"a_letter_held_into_the_text", "Project / Description:", false, "", "n", With::Held,
       "Pronject / Description:", ""},
      {"a_digit_held_as_the_close_comes", "18", true, "35", "0", With::Held, "350", ""},
      {"a_number_finished_just_before_stays", "18", true, "350", "", With::Held, "350", ""},
      {"a_letter_after_the_alt_of_alt_f4", "18", true, "44", "n", With::AfterAlt, "44", ""},
      {"a_number_after_an_alt_let_go_unseen", "18", true, "350", "", With::AltLostBefore, "350", ""},
      {"digits_typed_on_the_close_box", "18", true, "350", "71", With::CloseBoxDown, "350",
       "Taken back from Molecular Weight M, typed as the window closed: \"71\"."},
      {"a_selection_typed_over_on_the_close_box", "18", true, "", "7", With::CloseBoxDown, "18",
       "Taken back from Molecular Weight M, typed as the window closed: \"7\"."},
      {"a_key_after_the_pointer_came_back", "18", true, "350", "7", With::CloseBoxLetGo, "35078", ""},
      {"a_digit_with_the_pointer_in_the_window", "18", true, "350", "7", With::PointerInTheWindow, "3507", ""},
      {"digits_tapped_on_another_programs_window", "18", true, "3", "50", With::OtherProgram, "350", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Closing w;
    w.field->setText(QString::fromLatin1(c.before));
    w.show();
    testkit::activate(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.field->setFocus();
    if (c.selected) w.field->selectAll();
    else w.field->setCursorPosition(3);
    // Keys as the window system sends them, on its clock; the close comes
    // with no time between.
    ulong ms = shownAt + 1000;
    if (c.with == With::AltLostBefore) testkit::keyAsWindowSystem(&w, QEvent::KeyPress, Qt::Key_Alt, ms++);
    ms = testkit::typeStampedAsWindowSystem(&w, QString::fromLatin1(c.typed), ms, 20);
    const QString typed = w.field->text();
    const int typedCursor = w.field->cursorPosition();
    const QString typedSelection = w.field->selectedText();
    const Qt::KeyboardModifiers alt = c.with == With::AfterAlt ? Qt::AltModifier : Qt::NoModifier;
    if (c.with == With::AfterAlt) testkit::keyAsWindowSystem(&w, QEvent::KeyPress, Qt::Key_Alt, ms++, false, alt);
    QWindow* window = w.windowHandle();
    const QPoint inField = w.field->mapTo(&w, w.field->rect().center());
    if (c.with == With::PointerInTheWindow) QTest::mousePress(window, Qt::LeftButton, {}, inField);
    const bool onCloseBox = c.with == With::CloseBoxDown || c.with == With::CloseBoxLetGo;
    // The close box on the frame's title bar, at its right end; another
    // program's window clear of every window of the program's.
    if (onCloseBox) QCursor::setPos(w.frameGeometry().topRight() + QPoint(-4, 4));
    if (c.with == With::OtherProgram) QCursor::setPos(clearOfTheProgram());
    const quint32 state =
        onCloseBox || c.with == With::PointerInTheWindow || c.with == With::OtherProgram ? kButton1 : 0;
    for (const char* k = c.last; *k; ++k) {
      const auto key = Qt::Key(QChar::fromLatin1(*k).toUpper().unicode());
      if (c.with == With::AfterAlt) {
        testkit::keyAsWindowSystem(&w, QEvent::KeyPress, key, ms++, false, alt);
        testkit::keyAsWindowSystem(&w, QEvent::KeyRelease, key, ms++, false, alt);
      } else {
        testkit::keyWithStateAsWindowSystem(&w, QEvent::KeyPress, key, ms++, state);
        // On the close box each is let go; held, it is down as the close comes.
        if (c.with != With::Held) testkit::keyWithStateAsWindowSystem(&w, QEvent::KeyRelease, key, ms++, state);
      }
    }
    if (c.with == With::CloseBoxLetGo) testkit::typeStampedAsWindowSystem(&w, QStringLiteral("8"), ms++, 2);
    if (c.with == With::PointerInTheWindow) QTest::mouseRelease(window, Qt::LeftButton, {}, inField);
    // Typed as tapped, none held.
    if (c.with == With::OtherProgram) EXPECT_EQ(w.field->text(), QString::fromLatin1(c.asked));
    // What goes on has gone on by the time the close comes.
    QCoreApplication::processEvents();
    const bool takenBack = *c.note != 0;
    testkit::closeAsWindowSystem(&w);
    EXPECT_EQ(w.asked, QStringList{QString::fromLatin1(c.asked)});
    EXPECT_EQ(w.notes, QStringList{QString::fromLatin1(c.note)});
    if (takenBack) {
      EXPECT_EQ(w.field->text(), typed);
      EXPECT_EQ(w.field->cursorPosition(), typedCursor);
      EXPECT_EQ(w.field->selectedText(), typedSelection);
    }
    EXPECT_TRUE(w.isVisible());
    // Let go, and a key pressed after the close types as ever.
    for (const char* k = c.last; *k && c.with == With::Held; ++k)
      testkit::keyAsWindowSystem(&w, QEvent::KeyRelease, Qt::Key(QChar::fromLatin1(*k).toUpper().unicode()), ms++);
    if (c.with == With::AfterAlt) testkit::keyAsWindowSystem(&w, QEvent::KeyRelease, Qt::Key_Alt, ms++);
    const qsizetype before = w.field->text().size() - w.field->selectedText().size();
    testkit::typeStampedAsWindowSystem(&w, QStringLiteral("x"), ms, 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.field->text().size() == before + 1; }, 5000))
        << w.field->text().toStdString();
    // The note goes with its close alone.
    EXPECT_EQ(kit::takeCloseNote(), QString());
  }
}

// A click made after keys that are held acts once they are typed. Digits
// pressed while the pointer holds the window's frame (the close box), then a
// click on Execute made after them: the digits were the last of the typing
// once the pointer let go of the frame, and Execute sees them in the field.
// A press made before the digits, which a window manager passes on late,
// goes first, as ever: Execute sees the field without them, and they follow
// (Execute here takes no focus from the field).
TEST_F(FreshKeys, AClickMadeAfterKeysHeldActsOnceTheyAreTyped) {
  constexpr quint32 kButton1 = 1u << 8;  // an X server's Button1Mask
  const struct {
    const char* name;
    long pressMs;      // the click's press, from the first digit's
    const char* seen;  // the field as Execute ran
  } cases[] = {
      {"a_click_after_digits_typed_on_the_frame", 200, "350"},
      {"a_press_passed_on_late_by_a_window_manager", -100, "3"},
  };
  ulong ms = shownAt + 1000;
  beneath.button->setFocusPolicy(Qt::NoFocus);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::activate(&beneath);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beneath));
    beneath.field->setText(QStringLiteral("3"));
    beneath.field->setFocus();
    QStringList seen;
    const QMetaObject::Connection ran = QObject::connect(beneath.button, &QPushButton::clicked, &beneath,
                                                         [&] { seen << beneath.field->text(); });
    QCursor::setPos(beneath.frameGeometry().topRight() + QPoint(-4, 4));
    const ulong first = ms;
    for (Qt::Key k : {Qt::Key_5, Qt::Key_0}) {
      testkit::keyWithStateAsWindowSystem(&beneath, QEvent::KeyPress, k, ms, kButton1);
      testkit::keyWithStateAsWindowSystem(&beneath, QEvent::KeyRelease, k, ms + 20, kButton1);
      ms += 40;
    }
    EXPECT_EQ(beneath.field->text(), QStringLiteral("3"));  // held: the pointer holds the frame
    const ulong press = ulong(long(first) + c.pressMs);
    testkit::clickStampedAsWindowSystem(beneath.button, press, std::max(press, ms) + 60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
    EXPECT_EQ(seen, QStringList{QString::fromLatin1(c.seen)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return beneath.field->text() == QStringLiteral("350"); }, 5000))
        << beneath.field->text().toStdString();
    QObject::disconnect(ran);
    ms += 10'000;
  }
}

}  // namespace freshkeys_test

namespace freshkeys_test {

// Keys typed while the keyboard passes from one window to another, as the
// window system delivers them: to the window that had the keyboard, or to
// the one closing, until the next is active.
class HandOver : public FreshKeys {
 protected:
  // "35" pressed and let go at `window` from `ms` on, 10 ms a key.
  void type35(QWidget* window, long ms) {
    for (Qt::Key k : {Qt::Key_3, Qt::Key_5}) {
      testkit::keyAsWindowSystem(window, QEvent::KeyPress, k, ulong(long(shownAt) + ms));
      testkit::keyAsWindowSystem(window, QEvent::KeyRelease, k, ulong(long(shownAt) + ms + 5));
      ms += 10;
    }
  }
};

// A window the program hides by itself (no key or click closed it) leaves
// the keys for the windows still showing as they were: they go on at once.
TEST_F(HandOver, KeysToAWindowShowingAfterTheProgramHidAnotherGoOnAtOnce) {
  kit::Form other(QStringLiteral("freshkeysother"));
  other.resize(200, 100);
  other.show();
  testkit::activate(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  other.hide();
  beneath.field->clear();
  beneath.field->setFocus();
  type35(&beneath, 400);
  EXPECT_EQ(beneath.field->text(), QStringLiteral("35"));
}

// Space on a button that opens a dialog with a field, then "35" and Return
// typed at once, reaching the window that had the keyboard before the
// dialog is active: "35" goes into the dialog's field, in order, and the
// Return, typed before the dialog could be read, answers nothing there
// then or later. The window beneath takes none of them.
TEST_F(HandOver, KeysTypedAsAKeyOpensADialogGoToItsFieldAndAnswerNothing) {
  QDialog dialog;
  auto* field = new QLineEdit(&dialog);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(field);
  layout->addWidget(box);
  QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  int accepted = 0;
  QObject::connect(&dialog, &QDialog::accepted, &dialog, [&] { ++accepted; });
  auto* open = new QPushButton(QStringLiteral("Save"), &beneath);
  QObject::connect(open, &QPushButton::clicked, &dialog, [&] {
    dialog.show();
    field->setFocus();
  });
  open->show();
  open->setFocus();
  beneath.field->clear();
  press(&beneath, Press::Space, -100);
  release(&beneath, Press::Space, -60);
  ASSERT_TRUE(dialog.isVisible());
  type35(&beneath, -40);
  press(&beneath, Press::Return, -10);
  release(&beneath, Press::Return, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == QStringLiteral("35"); }, 10000))
      << field->text().toStdString();
  QTest::qWait(50);  // a Return held back would land now
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(beneath.field->text(), QString());
  EXPECT_EQ(beneath.presses, 0);
  press(&dialog, Press::Return, 400);
  EXPECT_EQ(accepted, 1);
}

// A question asked by a button's handler, answered by Return, and "35"
// typed at once, reaching the question as it closes: once the handler has
// run on, the keys go where it left the cursor, in order; where it asks a
// second question instead, they answer nothing there (nor does a Return
// typed with them) and nothing runs in the window beneath.
TEST_F(HandOver, KeysTypedAsAQuestionIsAnsweredGoWhereTheHandlerLeavesTheCursor) {
  const struct {
    const char* name;
    bool asksAgain;  // the handler asks a second question after the answer
  } cases[] = {{"into_the_field", false}, {"to_a_second_question", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    beneath.field->setText(QStringLiteral("18"));
    beneath.presses = 0;
    beneath.button->setFocus();
    QStringList answers;
    const auto ask = [&answers] {
      auto box = kit::makeMsgBox(
          {QStringLiteral("Continue?"), kit::kMsgTitle, kit::MsgButtons::OkCancel, kit::MsgIcon::Question, false});
      QMessageBox* b = box.get();
      QObject::connect(b, &QMessageBox::buttonClicked, b,
                       [&answers, b](QAbstractButton* button) { answers << standardName(b->standardButton(button)); });
      b->exec();
    };
    const QMetaObject::Connection handler = QObject::connect(beneath.button, &QPushButton::clicked, &beneath, [&] {
      ask();
      if (c.asksAgain) return ask();
      beneath.field->setFocus();
      beneath.field->selectAll();
    });
    // Each question answered once it can be read: the first by Return with
    // the keys typed at once; the second, once what was typed has landed,
    // by Escape.
    int asked = 0;
    QElapsedTimer sinceAnswer;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!question || !question->isVisible()) return;
      if (question->property("answering").toBool()) {
        // An answer that did not take: the test fails, and goes on.
        if (sinceAnswer.elapsed() < 5000) return;
        ADD_FAILURE() << "question " << asked << " stayed up after its answer";
        return question->reject();
      }
      question->setProperty("answering", true);
      sinceAnswer.start();
      if (++asked == 1) {
        press(question, Press::Return, 400);
        release(question, Press::Return, 405);
        type35(question, 406);
        if (c.asksAgain) {
          press(question, Press::Return, 430);
          release(question, Press::Return, 435);
        }
        shownAt += 1000;  // the window system's time as the next question shows
        // The window system gives the keyboard back to the window beneath
        // at once, while the handler still runs.
        testkit::activate(&beneath);
        QTest::qWait(20);
      } else {
        QTest::qWait(50);  // a key held back would land now
        EXPECT_EQ(answers, QStringList{QStringLiteral("OK")});
        press(question, Press::Escape, 900);
      }
    });
    poll.start();
    press(&beneath, Press::Return, 0);
    release(&beneath, Press::Return, 5);
    testkit::activate(&beneath);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beneath));
    if (c.asksAgain) {
      EXPECT_EQ(answers, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
      QTest::qWait(50);
      EXPECT_EQ(beneath.field->text(), QStringLiteral("18"));
    } else {
      EXPECT_TRUE(QTest::qWaitFor([&] { return beneath.field->text() == QStringLiteral("35"); }, 10000))
          << beneath.field->text().toStdString();
      EXPECT_EQ(answers, QStringList{QStringLiteral("OK")});
    }
    EXPECT_EQ(beneath.presses, 1);
    poll.stop();
    QObject::disconnect(handler);
  }
}

// A fast typist presses the next key before letting go of the last: keys
// pressed while a button is down (by Space or the pointer), before the
// release that clicks it, go in order where they would have gone had the
// button been let go first: into the field of the dialog the click opens,
// into the field the click puts the cursor in, or, the click closing a
// question, into the field of the window beneath it. A Return rolled over
// the press that opens a dialog answers nothing there, then or later.
TEST_F(HandOver, KeysRolledOverAButtonsPressGoWhereItsClickSendsThem) {
  enum class Click { OpensADialog, PutsTheCursorInAField, ClosesAQuestion };
  enum class By { Space, Pointer };
  const struct {
    const char* name;
    Click click;
    By by;
  } cases[] = {
      {"space_opening_a_dialog", Click::OpensADialog, By::Space},
      {"pointer_opening_a_dialog", Click::OpensADialog, By::Pointer},
      {"space_putting_the_cursor_in_a_field", Click::PutsTheCursorInAField, By::Space},
      {"pointer_putting_the_cursor_in_a_field", Click::PutsTheCursorInAField, By::Pointer},
      {"space_closing_a_question", Click::ClosesAQuestion, By::Space},
      {"pointer_closing_a_question", Click::ClosesAQuestion, By::Pointer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog the click opens, its field with the focus; or the question
    // the click closes, its OK with the focus.
    QDialog dialog;
    auto* dialogField = new QLineEdit(&dialog);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(dialogField);
    layout->addWidget(box);
    int accepted = 0;
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, [&] { ++accepted; });
    auto* button = new QPushButton(QStringLiteral("Print"), &beneath);
    button->show();
    QObject::connect(button, &QPushButton::clicked, &dialog, [&] {
      if (c.click == Click::OpensADialog) {
        dialog.show();
        dialogField->setFocus();
      } else {
        beneath.field->setFocus();
        beneath.field->selectAll();
      }
    });
    QAbstractButton* ok = box->button(QDialogButtonBox::Ok);
    QObject::connect(ok, &QAbstractButton::clicked, &dialog, [&] {
      dialog.hide();
      beneath.field->setFocus();
      beneath.field->selectAll();
    });
    beneath.field->setText(QStringLiteral("18"));
    // Where the press is made, and when, on the window system's clock from
    // the moment the window it opens (or the question) was on the screen.
    QWidget* at = &beneath;
    QAbstractButton* pressed = button;
    long ms = -100;
    if (c.click == Click::ClosesAQuestion) {
      dialog.show();
      testkit::activate(&dialog);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      ok->setFocus();
      at = &dialog;
      pressed = ok;
      ms = 400;
    } else {
      testkit::activate(&beneath);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&beneath));
      button->setFocus();
    }
    const auto key = [&](QEvent::Type type, Qt::Key k) {
      testkit::keyAsWindowSystem(at, type, k, ulong(long(shownAt) + ms));
      ms += 5;
    };
    const QPoint centre = pressed->mapTo(at, pressed->rect().center());
    if (c.by == By::Space) key(QEvent::KeyPress, Qt::Key_Space);
    else QTest::mousePress(at->windowHandle(), Qt::LeftButton, {}, centre);
    key(QEvent::KeyPress, Qt::Key_3);
    if (c.click == Click::OpensADialog) {
      key(QEvent::KeyPress, Qt::Key_Return);
      key(QEvent::KeyRelease, Qt::Key_Return);
    }
    EXPECT_TRUE(pressed->isDown());
    if (c.by == By::Space) key(QEvent::KeyRelease, Qt::Key_Space);
    else QTest::mouseRelease(at->windowHandle(), Qt::LeftButton, {}, centre);
    // The keys go on reaching the window they came to until the window
    // system gives the keyboard to the next.
    key(QEvent::KeyRelease, Qt::Key_3);
    key(QEvent::KeyPress, Qt::Key_5);
    key(QEvent::KeyRelease, Qt::Key_5);
    if (c.click == Click::ClosesAQuestion) testkit::activate(&beneath);
    QLineEdit* into = c.click == Click::OpensADialog ? dialogField : beneath.field;
    EXPECT_TRUE(QTest::qWaitFor([&] { return into->text() == QStringLiteral("35"); }, 10000))
        << into->text().toStdString();
    QTest::qWait(50);  // a Return held back would land now
    EXPECT_EQ(accepted, c.click == Click::ClosesAQuestion ? 1 : 0);
    EXPECT_EQ(dialog.isVisible(), c.click == Click::OpensADialog);
    EXPECT_EQ(beneath.presses, 0);
    if (c.click == Click::OpensADialog) EXPECT_EQ(beneath.field->text(), QStringLiteral("18"));
    delete button;
    testkit::activate(&beneath);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beneath));
    shownAt += 10'000;
  }
}

// In a dialog that asks nothing (a form of fields: the print titles, the
// File Manager, the set-up window) a Tab typed as it opens moves the focus
// as typed, in order with the letters round it: "k11", Tab, "r2" fill the
// first field and the second. In a question (a message box, the program's
// message window) a Tab typed ahead moves nothing, so a Return pressed once
// it is read presses the button it was read with.
TEST_F(HandOver, ATabTypedAheadMovesTheFocusOnlyInAWindowThatAsksNothing) {
  const struct {
    const char* name;
    bool question;
  } cases[] = {{"form_of_fields", false}, {"question", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shown s;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    if (c.question) {
      make(s, Kind::BoxOkCancel);
    } else {
      auto* form = new kit::Form(QStringLiteral("freshkeystitles"));
      s.window.reset(form);
      first = new QLineEdit(QStringLiteral("Project / Description:"), form);
      second = new QLineEdit(QStringLiteral("Pipe supports"), form);
      QPushButton *print = nullptr, *cancel = nullptr;
      addOkCancel(s, form, &print, &cancel);
      static_cast<QVBoxLayout*>(form->layout())->insertWidget(0, second);
      static_cast<QVBoxLayout*>(form->layout())->insertWidget(0, first);
      form->setTabOrder(first, second);
      form->setDialogButtons(print, cancel);
      first->setFocus();
      first->selectAll();
    }
    show(s);
    QWidget* focusBefore = s.window->focusWidget();
    long ms = 10;
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
      testkit::keyAsWindowSystem(s.window.get(), QEvent::KeyPress, k, ulong(long(shownAt) + ms), false, mods);
      testkit::keyAsWindowSystem(s.window.get(), QEvent::KeyRelease, k, ulong(long(shownAt) + ms + 2), false, mods);
      ms += 5;
    };
    for (Qt::Key k : {Qt::Key_K, Qt::Key_1, Qt::Key_1, Qt::Key_Tab, Qt::Key_R, Qt::Key_2}) key(k);
    if (c.question) {
      EXPECT_EQ(s.window->focusWidget(), focusBefore);
      expectUnanswered(s);
      continue;
    }
    EXPECT_EQ(first->text(), QStringLiteral("k11"));
    EXPECT_EQ(second->text(), QStringLiteral("r2"));
    EXPECT_TRUE(second->hasFocus());
    // Shift+Tab goes back the same way.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
    expectUnanswered(s);
  }
}

// Each key is offered to a screen reader's listeners under its own name, as
// AT-SPI names the keys of an X keyboard (a reader binds its commands to
// them: "KP_Insert" is Orca's modifier key): the text it types where that is
// printable, else its keysym's name; a key no window system stamped with a
// keysym by Qt's key.
TEST(KeysOfferedToListeners, EachIsNamedByItsOwnName) {
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 keysym;
    QString text;
    const char* name;
  } keys[] = {
      {"F1", Qt::Key_F1, {}, 0xffbe, {}, "F1"},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0xff8d, QStringLiteral("\r"), "KP_Enter"},
      {"keypad Insert (NumLock off)", Qt::Key_Insert, Qt::KeypadModifier, 0xff9e, {}, "KP_Insert"},
      {"Return", Qt::Key_Return, {}, 0xff0d, QStringLiteral("\r"), "Return"},
      {"a digit", Qt::Key_4, {}, 0x34, QStringLiteral("4"), "4"},
      {"keypad 4 (NumLock on)", Qt::Key_4, Qt::KeypadModifier, 0xffb4, QStringLiteral("4"), "4"},
      {"keypad multiply", Qt::Key_Asterisk, Qt::KeypadModifier, 0xffaa, QStringLiteral("*"), "*"},
      {"Space", Qt::Key_Space, {}, 0x20, QStringLiteral(" "), "space"},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0xfe20, {}, "ISO_Left_Tab"},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, 0x61, QStringLiteral("\x01"), "a"},
      {"Escape", Qt::Key_Escape, {}, 0xff1b, QStringLiteral("\x1b"), "Escape"},
      {"a dead acute", Qt::Key_Dead_Acute, {}, 0xfe51, {}, "dead_acute"},
      {"an accented letter", Qt::Key_Eacute, {}, 0xe9, QStringLiteral("\u00e9"), "\u00e9"},
      {"the right Control", Qt::Key_Control, Qt::ControlModifier, 0xffe4, {}, "Control_R"},
      {"F1 with no keysym", Qt::Key_F1, {}, 0, {}, "F1"},
      {"keypad Enter with no keysym", Qt::Key_Enter, Qt::KeypadModifier, 0, QStringLiteral("\r"), "KP_Enter"},
      {"keypad Insert with no keysym", Qt::Key_Insert, Qt::KeypadModifier, 0, {}, "KP_Insert"},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    const QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, 0, k.keysym, 0, k.text);
    EXPECT_EQ(kit::keyNameForListeners(press), QString::fromUtf8(k.name));
  }
}

}  // namespace freshkeys_test
