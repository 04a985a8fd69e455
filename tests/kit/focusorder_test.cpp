// Where the focus goes when a handler hides or locks the control the user
// pressed, and a panel frame that holds the focus while it shows. Keys only:
// the user presses Space on the focused button, Tab and Shift+Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <tuple>

#include "kit/ui/controls.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

// Controls in their Tab order (the order they are made in):
//   basis frame: standard, user | code frame: asme (chosen), pd |
//   local frame: global | global frame (hidden): local | field | execute
class FocusProbe : public kit::Form {
 public:
  static constexpr const char* kName = "focusprobe";
  FocusProbe() : kit::Form(QString::fromLatin1(kName)) {
    resize(400, 300);
    basis = frame("basis", 0);
    standard = button("standard", basis, 20);
    user = button("user", basis, 50);
    code = frame("code", 90);
    asme = new kit::OptionButton(QStringLiteral("ASME"), code);
    asme->setObjectName(QStringLiteral("asme"));
    asme->move(10, 20);
    pd = new kit::OptionButton(QStringLiteral("PD"), code);
    pd->setObjectName(QStringLiteral("pd"));
    pd->move(10, 45);
    asme->setValue(true);
    local = frame("local", 170);
    global = button("global", local, 20);
    globalFrame = frame("globalframe", 170);
    localButton = button("localbutton", globalFrame, 20);
    globalFrame->hide();
    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(220, 10, 100, 24);
    execute = button("execute", this, 250);
  }

  // What a button's handler does, set by the test.
  void onPress(QPushButton* b, std::function<void()> handler) {
    connect(b, &QPushButton::clicked, this, [this, handler] {
      const kit::PassFocusOn passOn(this);
      handler();
    });
  }

  QGroupBox *basis, *code, *local, *globalFrame;
  QPushButton *standard, *user, *global, *localButton, *execute;
  kit::OptionButton *asme, *pd;
  QLineEdit* field;

 private:
  QGroupBox* frame(const char* name, int top) {
    auto* g = new QGroupBox(QString::fromLatin1(name), this);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(10, top, 200, 80);
    return g;
  }
  QPushButton* button(const char* name, QWidget* parent, int top) {
    auto* b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(10, top, 120, 26);
    return b;
  }
};

QString focusName(QWidget* window) {
  QWidget* f = window->focusWidget();
  return f ? f->objectName() : QStringLiteral("(nothing)");
}

struct PassCase {
  const char* name;
  const char* pressed;
  // What the handler does to the window.
  void (*handler)(FocusProbe&);
  const char* focus;  // where the focus is when the handler is done
};

// Each case in the active window, and in a window another one has the
// activation of (Qt then moves no focus by itself on hiding, and a focus set
// there makes no event).
class PassFocusOnCase : public testing::TestWithParam<std::tuple<PassCase, bool>> {};

TEST_P(PassFocusOnCase, SpaceOnAButtonItsHandlerHidesOrLocks) {
  const auto& [c, active] = GetParam();
  auto* f = kit::form<FocusProbe>();
  auto* pressed = f->findChild<QPushButton*>(QString::fromLatin1(c.pressed));
  ASSERT_NE(pressed, nullptr);
  f->onPress(pressed, [f, handler = c.handler] { handler(*f); });
  f->show();
  QWidget other;
  if (active) {
    testkit::activate(f);
  } else {
    other.show();
    testkit::activate(&other);
  }
  pressed->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pressed, Qt::Key_Space);
  EXPECT_EQ(focusName(f), QString::fromLatin1(c.focus));
  QWidget* now = f->focusWidget();
  ASSERT_NE(now, nullptr);
  EXPECT_TRUE(now->isVisible() && now->isEnabled());
  kit::Forms::unload(f);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, PassFocusOnCase,
    testing::Combine(testing::Values(
        // Its frame locked: the chosen option of the next group, not the
        // unchosen one Tab passes over (Qt alone leaves the focus nowhere).
        PassCase{"FrameLocked", "user", [](FocusProbe& f) { f.basis->setEnabled(false); }, "asme"},
        // Its frame swapped for another: the button the new frame brings,
        // next after it in order (Qt alone moves on to the field).
        PassCase{"FrameSwapped", "global",
                 [](FocusProbe& f) {
                   f.local->hide();
                   f.globalFrame->show();
                 },
                 "localbutton"},
        // Hidden and shown again (a refused step): back on the button.
        PassCase{"ShownAgain", "global",
                 [](FocusProbe& f) {
                   f.local->hide();
                   f.local->show();
                 },
                 "global"},
        // The handler names a field to correct: the focus stays there.
        PassCase{"PlacedByTheHandler", "user",
                 [](FocusProbe& f) {
                   f.basis->setEnabled(false);
                   f.field->setFocus();
                 },
                 "field"},
        // The last control gone: round to the first.
        PassCase{"RoundPastTheLast", "execute", [](FocusProbe& f) { f.execute->hide(); }, "standard"},
        // Nothing hidden: the focus stays on the button pressed.
        PassCase{"StillThere", "standard", [](FocusProbe& f) { f.code->setEnabled(false); }, "standard"}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<PassCase, bool>>& i) {
      return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) ? "" : "Inactive");
    });

// The handler run from code, with the focus elsewhere: the focus stays.
TEST(PassFocusOn, LeavesTheFocusOfAnotherControlAlone) {
  auto* f = kit::form<FocusProbe>();
  f->onPress(f->user, [f] { f->basis->setEnabled(false); });
  f->show();
  testkit::activate(f);
  f->field->setFocus();
  f->user->click();
  EXPECT_EQ(focusName(f), "field");
  kit::Forms::unload(f);
}

TEST(NextTabStop, PassesOverWhatTabPassesOverBothWays) {
  auto* f = kit::form<FocusProbe>();
  f->show();
  EXPECT_EQ(kit::nextTabStop(f->user), f->asme);
  EXPECT_EQ(kit::nextTabStop(f->asme), f->global);  // pd unchosen, the global frame hidden
  EXPECT_EQ(kit::nextTabStop(f->global, false), f->asme);
  EXPECT_EQ(kit::nextTabStop(f->standard, false), f->execute);
  f->field->setEnabled(false);
  EXPECT_EQ(kit::nextTabStop(f->global), f->execute);
  EXPECT_EQ(kit::nextTabStop(f->execute, true, f->basis), f->standard);
  EXPECT_EQ(kit::nextTabStop(f->standard, true, f->basis), f->user);
  EXPECT_EQ(kit::nextTabStop(f->user, true, f->basis), f->standard);
  f->user->hide();
  EXPECT_EQ(kit::nextTabStop(f->standard, true, f->basis), nullptr);
  kit::Forms::unload(f);
}

// A window with a prompted field under where its panel opens, one whose
// prompt only is under it, and one clear of it; the panel has two check
// boxes and OK, and opens from a button.
class PanelProbe : public kit::Form {
 public:
  static constexpr const char* kName = "panelprobe";
  PanelProbe() : kit::Form(QString::fromLatin1(kName)) {
    resize(500, 300);
    top = field("top", "Top", 10);
    under = field("under", "Under", 60);
    prompted = field("prompted", "Prompted", 110);
    // Only the prompt of this field reaches under the panel.
    prompted->move(330, 110);
    clear = field("clear", "Clear", 250);
    open = new QPushButton(QStringLiteral("Set-up"), this);
    open->setObjectName(QStringLiteral("open"));
    open->setGeometry(400, 250, 80, 26);
    panel = new QGroupBox(QStringLiteral("Panel"), this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(20, 50, 300, 150);
    panel->setAutoFillBackground(true);
    first = new kit::CheckBox(QStringLiteral("First"), panel);
    first->setObjectName(QStringLiteral("first"));
    first->setGeometry(10, 20, 200, 24);
    second = new kit::CheckBox(QStringLiteral("Second"), panel);
    second->setObjectName(QStringLiteral("second"));
    second->setGeometry(10, 50, 200, 24);
    ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(200, 110, 80, 26);
    panel->hide();
    kit::holdFocusWhileShown(panel);
    connect(open, &QPushButton::clicked, this, [this] {
      panel->show();
      panel->raise();
    });
    connect(ok, &QPushButton::clicked, panel, &QWidget::hide);
  }

  QLineEdit *top, *under, *prompted, *clear;
  QPushButton *open, *ok;
  QGroupBox* panel;
  kit::CheckBox *first, *second;

 private:
  QLineEdit* field(const char* name, const char* prompt, int y) {
    auto* l = new QLabel(QString::fromLatin1(prompt), this);
    l->setGeometry(10, y, 60, 24);
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(80, y, 100, 24);
    l->setBuddy(e);
    return e;
  }
};

QMap<QString, Qt::FocusPolicy> policies(QWidget* window) {
  QMap<QString, Qt::FocusPolicy> m;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) m.insert(w->objectName(), w->focusPolicy());
  return m;
}

class PanelFocus : public testing::Test {
 protected:
  void SetUp() override {
    f = kit::form<PanelProbe>();
    f->show();
    testkit::activate(f);
    before = policies(f);
    f->open->setFocus(Qt::TabFocusReason);
    testkit::pressKey(f, Qt::Key_Space);
    ASSERT_TRUE(f->panel->isVisible());
  }
  void TearDown() override { kit::Forms::unload(f); }
  // The controls Tab reaches from the focus, n times, by name.
  QString tabs(int n, Qt::Key key = Qt::Key_Tab) {
    QStringList out;
    for (int i = 0; i < n; ++i) {
      testkit::pressKey(f, key);
      out << focusName(f);
    }
    return out.join(QLatin1Char(' '));
  }

  PanelProbe* f = nullptr;
  QMap<QString, Qt::FocusPolicy> before;
};

TEST_F(PanelFocus, OpeningMovesTheFocusInAndTabGoesRoundItsControls) {
  EXPECT_EQ(focusName(f), "first");
  EXPECT_EQ(tabs(4), "second ok first second");
  EXPECT_EQ(tabs(3, Qt::Key_Backtab), "first ok second");
  // A control of the panel disabled meanwhile is passed over.
  testkit::pressKey(f, Qt::Key_Backtab);
  f->second->setEnabled(false);
  EXPECT_EQ(tabs(2), "ok first");
}

TEST_F(PanelFocus, WhatItCoversIsNoTabStopUntilItCloses) {
  // The field under it, and the field whose prompt is under it.
  EXPECT_EQ(f->under->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(f->prompted->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(f->top->focusPolicy(), before.value(QStringLiteral("top")));
  EXPECT_EQ(f->clear->focusPolicy(), before.value(QStringLiteral("clear")));
  // A Tab walk from a control outside it passes over them.
  f->clear->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(tabs(3), "open first second");
  f->ok->setFocus(Qt::TabFocusReason);
  testkit::pressKey(f, Qt::Key_Space);
  EXPECT_FALSE(f->panel->isVisible());
  EXPECT_EQ(focusName(f), "open");
  EXPECT_EQ(policies(f), before);
  EXPECT_EQ(tabs(3), "top under prompted");
}

TEST_F(PanelFocus, OpenedAgainItCoversAgainAndGivesBackOnce) {
  f->ok->setFocus(Qt::TabFocusReason);
  testkit::pressKey(f, Qt::Key_Space);
  f->open->setFocus(Qt::TabFocusReason);
  testkit::pressKey(f, Qt::Key_Space);
  EXPECT_EQ(focusName(f), "first");
  EXPECT_EQ(f->under->focusPolicy(), Qt::NoFocus);
  // The window itself hidden with the panel open, as at an unload.
  f->hide();
  EXPECT_EQ(policies(f), before);
}

// A check box whose caption runs on over lines shows where the focus is, as
// a one-line box does.
TEST(PanelFocusMark, WrappedCheckBoxMarksItsFocus) {
  auto* f = kit::form<PanelProbe>();
  f->first->setWordWrap(true);
  f->first->resize(120, 60);
  f->first->setText(QStringLiteral("A caption long enough to run on over three lines"));
  f->show();
  testkit::activate(f);
  f->panel->show();
  testkit::pressKey(f, Qt::Key_Tab);
  testkit::pressKey(f, Qt::Key_Backtab);
  ASSERT_EQ(focusName(f), "first");
  const QImage focused = f->first->grab().toImage();
  testkit::pressKey(f, Qt::Key_Tab);
  ASSERT_EQ(focusName(f), "second");
  EXPECT_NE(f->first->grab().toImage(), focused);
  kit::Forms::unload(f);
}

}  // namespace
