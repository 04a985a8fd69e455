// A question whether to replace a user's file is answered only by a key
// pressed while it shows: a key held down as it opened (the Return that
// asked it, held by a slow hand) answers nothing with its auto-repeats or
// its release, and a stray Return or Escape gives No, its default.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "kit/ui/freshkeys.h"
#include "kit/ui/msgbox.h"
#include "pressduringwait.h"
#include "testkit.h"

namespace replacequestion {

// One key event as the window system delivers it, at `ms` after the
// question showed.
struct Key {
  Qt::Key key;
  // A repeat: the release and press pair an X server sends for a held key,
  // stamped alike, marked auto-repeated (Unmarked: as Qt gives the pair when
  // it reads the two apart).
  enum Kind { Press, Release, Repeat, Unmarked } kind;
  ulong ms;
};

struct Case {
  const char* name;
  std::optional<Qt::Key> heldBefore;  // pressed on the window beneath before the question showed
  std::vector<Key> keys;              // then, on the question
  std::optional<QMessageBox::StandardButton> answer;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReplaceQuestion : public testing::TestWithParam<Case> {};

TEST_P(ReplaceQuestion, OnlyAFreshKeyAnswers) {
  const Case& c = GetParam();
  QWidget beneath;
  beneath.setWindowTitle(QStringLiteral("Save"));
  beneath.resize(300, 200);
  beneath.show();
  testkit::activate(&beneath);
  // The window system's clock, past anything sent before.
  static ulong t0 = 1000000;
  t0 += 10000;
  if (c.heldBefore) testkit::keyAsWindowSystem(&beneath, QEvent::KeyPress, *c.heldBefore, t0);

  const auto box = kit::makeMsgBox({QStringLiteral("The file \"/tmp/a.tst\" already exists. Do you want to replace it?"),
                                    kit::kMsgTitle, kit::MsgButtons::YesNo, kit::MsgIcon::Question, true});
  std::optional<QMessageBox::StandardButton> answered;
  QObject::connect(box.get(), &QMessageBox::buttonClicked, box.get(),
                   [&](QAbstractButton* b) { answered = box->standardButton(b); });
  box->show();
  testkit::activate(box.get());
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
  EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
  EXPECT_TRUE(box->button(QMessageBox::No)->hasFocus());
  // The keys come once the question can be read (by the program's clock:
  // the offscreen platform tells no time of its own).
  QTRY_VERIFY_WITH_TIMEOUT(kit::takesKeysNow(box.get()), 10000);
  for (const Key& k : c.keys) {
    const ulong at = t0 + 500 + k.ms;
    const bool repeat = k.kind == Key::Repeat || k.kind == Key::Unmarked;
    if (repeat || k.kind == Key::Release)
      testkit::keyAsWindowSystem(box.get(), QEvent::KeyRelease, k.key, at, k.kind == Key::Repeat);
    if (k.kind != Key::Release) testkit::keyAsWindowSystem(box.get(), QEvent::KeyPress, k.key, at, k.kind == Key::Repeat);
  }
  QTest::qWait(250);  // a click animated by a shortcut lands
  EXPECT_EQ(answered, c.answer);
  EXPECT_EQ(box->isVisible(), !c.answer.has_value());
}

constexpr Key::Kind P = Key::Press, R = Key::Release, A = Key::Repeat, U = Key::Unmarked;

INSTANTIATE_TEST_SUITE_P(
    Keys, ReplaceQuestion,
    testing::Values(
        // The Return that asked, held: its repeats (25 a second) and its release reach the question.
        Case{"return_held_as_it_opened", Qt::Key_Return,
             {{Qt::Key_Return, A, 0}, {Qt::Key_Return, A, 40}, {Qt::Key_Return, A, 80}, {Qt::Key_Return, R, 100}},
             std::nullopt},
        Case{"return_held_repeats_unmarked", Qt::Key_Return,
             {{Qt::Key_Return, U, 0}, {Qt::Key_Return, A, 40}, {Qt::Key_Return, U, 80}, {Qt::Key_Return, R, 100}},
             std::nullopt},
        // Space clicks the button with the focus on its release.
        Case{"space_held_as_it_opened", Qt::Key_Space, {{Qt::Key_Space, A, 0}, {Qt::Key_Space, R, 40}}, std::nullopt},
        Case{"y_held_as_it_opened", Qt::Key_Y, {{Qt::Key_Y, A, 0}, {Qt::Key_Y, U, 40}, {Qt::Key_Y, R, 80}},
             std::nullopt},
        // Repeats alone, whatever pressed the key.
        Case{"return_repeats", std::nullopt, {{Qt::Key_Return, A, 0}, {Qt::Key_Return, A, 40}}, std::nullopt},
        // Pressed after it showed: Return and Escape give No, "y" gives Yes.
        Case{"fresh_return", std::nullopt, {{Qt::Key_Return, P, 0}, {Qt::Key_Return, R, 90}}, QMessageBox::No},
        Case{"fresh_escape", std::nullopt, {{Qt::Key_Escape, P, 0}, {Qt::Key_Escape, R, 90}}, QMessageBox::No},
        Case{"fresh_y", std::nullopt, {{Qt::Key_Y, P, 0}, {Qt::Key_Y, R, 90}}, QMessageBox::Yes},
        // Let go of the held key, then pressed again a moment later: that press counts.
        Case{"held_return_then_pressed_again", Qt::Key_Return,
             {{Qt::Key_Return, A, 0}, {Qt::Key_Return, R, 20}, {Qt::Key_Return, P, 150}}, QMessageBox::No}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace replacequestion
