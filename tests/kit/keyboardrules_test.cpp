// The keyboard rules every window follows (kit/ui/keyboardrules.h), by key
// events as a user presses them: Return and the keypad's Enter press the
// focused button once, a field keeps its own Enter, Alt with a letter types
// nothing while AltGr types, and the focus shows from the moment a window
// opens, marked without moving anything.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/keyboardrules.h"
#include "kit/ui/msgbox.h"
#include "testkit.h"

namespace {

class KeyForm : public kit::Form {
 public:
  static constexpr const char* kName = "keyform";
  KeyForm() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Keys"));
    auto* lay = new QVBoxLayout(this);
    const auto add = [&](auto* w, const char* name) {
      w->setObjectName(QString::fromLatin1(name));
      lay->addWidget(w);
      return w;
    };
    field = add(new QLineEdit(this), "field");
    choice = add(new QComboBox(this), "choice");
    choice->addItems({QStringLiteral("Alpha"), QStringLiteral("Echo"), QStringLiteral("Golf")});
    check = add(new kit::CheckBox(QStringLiteral("Check box"), this), "check");
    wrapped = add(new kit::CheckBox(QStringLiteral("A check box whose caption wraps onto a second line"), this),
                  "wrapped");
    wrapped->setWordWrap(true);
    wrapped->setFixedSize(160, 60);
    option = add(new kit::OptionButton(QStringLiteral("Option"), this), "option");
    list = add(new QListWidget(this), "list");
    list->addItems({QStringLiteral("Row one"), QStringLiteral("Row two")});
    list->setCurrentRow(0);
    list->setFixedHeight(50);
    execute = add(new QPushButton(QStringLiteral("&Execute"), this), "execute");
    tool = add(new QToolButton(this), "tool");
    tool->setText(QStringLiteral("Tool"));
    preset = add(new QPushButton(QStringLiteral("Default"), this), "preset");
    preset->setDefault(true);
    ok = add(new QPushButton(QStringLiteral("OK"), this), "ok");
    cancel = add(new QPushButton(QStringLiteral("Cancel"), this), "cancel");
    for (QAbstractButton* b : buttons())
      connect(b, &QAbstractButton::clicked, this, [this, b] { pressed += b->objectName() + QLatin1Char(' '); });
    connect(field, &QLineEdit::returnPressed, this, [this] { pressed += QStringLiteral("field "); });
  }
  QList<QAbstractButton*> buttons() const { return {execute, tool, preset, ok, cancel}; }

  QLineEdit* field;
  QComboBox* choice;
  kit::CheckBox* check;
  kit::CheckBox* wrapped;
  kit::OptionButton* option;
  QListWidget* list;
  QPushButton* execute;
  QToolButton* tool;
  QPushButton* preset;
  QPushButton* ok;
  QPushButton* cancel;
  QString pressed;  // what each press ran, in order
};

struct EnterCase {
  const char* focus;
  bool dialogKeys;  // the window answers Enter with OK where no button has the focus
  Qt::Key key;
  const char* pressed;
};

class EnterPresses : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterPresses, TheFocusedButtonOnceAFieldKeepsItsOwn) {
  const EnterCase& c = GetParam();
  auto* w = kit::form<KeyForm>();
  if (c.dialogKeys) w->setDialogButtons(w->ok, w->cancel);
  w->show();
  ASSERT_TRUE(testkit::tabTo(w, w->findChild<QWidget*>(QString::fromLatin1(c.focus))));
  testkit::pressKey(w, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  EXPECT_EQ(w->pressed, QString::fromLatin1(c.pressed));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EnterPresses,
    testing::Values(EnterCase{"execute", false, Qt::Key_Return, "execute "},
                    EnterCase{"execute", false, Qt::Key_Enter, "execute "},
                    EnterCase{"tool", false, Qt::Key_Return, "tool "},
                    EnterCase{"tool", false, Qt::Key_Enter, "tool "},
                    // Qt presses the default button itself.
                    EnterCase{"preset", false, Qt::Key_Return, "preset "},
                    // A window with dialog keys: the focused button, not OK.
                    EnterCase{"cancel", true, Qt::Key_Return, "cancel "},
                    EnterCase{"execute", true, Qt::Key_Enter, "execute "},
                    // A field's Enter is its own: in a window with dialog keys it
                    // goes on to OK, as before; elsewhere it presses nothing.
                    EnterCase{"field", false, Qt::Key_Return, "field "},
                    EnterCase{"field", true, Qt::Key_Return, "field ok "},
                    EnterCase{"field", true, Qt::Key_Enter, "field ok "},
                    EnterCase{"check", false, Qt::Key_Return, ""}));

// A message box's buttons are pressed by Qt itself: once.
TEST(KeyboardRules, MessageBoxButtonPressedOnceByReturnOrEnter) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    const auto box = kit::makeMsgBox({QStringLiteral("Save the changes?"), kit::kMsgTitle, kit::MsgButtons::YesNo});
    QSignalSpy clicked(box.get(), &QMessageBox::buttonClicked);
    box->show();
    QAbstractButton* no = box->button(QMessageBox::No);
    ASSERT_TRUE(testkit::tabTo(box.get(), no));
    testkit::pressKey(box.get(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QAbstractButton*>(), no);
    EXPECT_EQ(box->result(), QMessageBox::No);
  }
}

// Alt with a letter leaves the selected text and the list's choice as they
// were, and runs the button whose mnemonic it is; AltGr types, as Windows
// sends it (Ctrl+Alt) and as X11 does (the group switch).
TEST(KeyboardRules, AltWithALetterTypesNothingRunsItsMnemonicAltGrTypes) {
  auto* w = kit::form<KeyForm>();
  w->show();
  testkit::type(w->field, QStringLiteral("Unit 7"));
  testkit::pressKey(w, Qt::Key_Home);
  testkit::pressKey(w, Qt::Key_End, Qt::ShiftModifier);
  for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier})
    testkit::pressKey(w, Qt::Key_X, m);
  EXPECT_EQ(w->field->text(), "Unit 7");
  EXPECT_EQ(w->field->selectedText(), "Unit 7");

  testkit::pressKey(w, Qt::Key_E, Qt::AltModifier);
  // The mnemonic's click follows a moment after, as the button shows pressed.
  EXPECT_TRUE(QTest::qWaitFor([w] { return !w->pressed.isEmpty(); }, 1000));
  EXPECT_EQ(w->pressed, "execute ");
  EXPECT_EQ(w->field->text(), "Unit 7");

  ASSERT_TRUE(testkit::tabTo(w, w->field));
  testkit::pressKey(w, Qt::Key_End);
  QTest::sendKeyEvent(QTest::Click, w->field, Qt::Key_E, QStringLiteral("\u20AC"), Qt::ControlModifier | Qt::AltModifier);
  QTest::sendKeyEvent(QTest::Click, w->field, Qt::Key_Q, QStringLiteral("@"), Qt::GroupSwitchModifier | Qt::AltModifier);
  EXPECT_EQ(w->field->text(), QStringLiteral("Unit 7\u20AC@"));

  ASSERT_TRUE(testkit::tabTo(w, w->choice));
  testkit::pressKey(w, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(w->choice->currentText(), "Alpha");
  testkit::pressKey(w, Qt::Key_G);
  EXPECT_EQ(w->choice->currentText(), "Golf");  // a letter alone still chooses by its initial
}

// Each window marks the focus as it opens, without a Tab, and again when it
// opens a second time; the walk's check names a window that does not and a
// focus left on a hidden control.
TEST(KeyboardRules, EveryWindowMarksTheFocusFromOpening) {
  auto* w = kit::form<KeyForm>();
  w->show();
  QApplication::processEvents();
  EXPECT_TRUE(kit::marksFocus(w));
  EXPECT_EQ(testkit::focusUnseen(w), QStringList());
  w->hide();
  w->show();
  QApplication::processEvents();
  EXPECT_TRUE(kit::marksFocus(w));

  const auto box = kit::makeMsgBox({QStringLiteral("Done."), kit::kMsgTitle});
  box->show();
  QApplication::processEvents();
  EXPECT_TRUE(kit::marksFocus(box.get()));
  EXPECT_EQ(testkit::focusUnseen(box.get()), QStringList());
  box->hide();

  w->setAttribute(Qt::WA_KeyboardFocusChange, false);
  EXPECT_EQ(testkit::focusUnseen(w), QStringList{"keyform: the focus is not marked until a Tab"});
  w->hide();
  w->tool->setFocus();
  w->tool->hide();
  ASSERT_EQ(w->focusWidget(), w->tool);
  EXPECT_TRUE(testkit::focusUnseen(w).contains("keyform/tool has the focus hidden"));
}

// Each control focused by Tab shows a mark, and the window's picture changes
// inside that control only: nothing moves or is cut for the mark.
TEST(KeyboardRules, FocusMarkStaysInsideEachControlPictures) {
  auto* w = kit::form<KeyForm>();
  w->show();
  // Nothing focused: the window's own picture, to compare with.
  w->setFocus();
  const QImage unfocused = w->grab().toImage();
  for (QWidget* c : std::initializer_list<QWidget*>{w->field, w->choice, w->check, w->wrapped, w->option, w->list,
                                                    w->execute, w->tool}) {
    SCOPED_TRACE(c->objectName().toStdString());
    ASSERT_TRUE(testkit::tabTo(w, c));
    const QImage focused = w->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    QRect changed;
    for (int y = 0; y < focused.height(); ++y)
      for (int x = 0; x < focused.width(); ++x)
        if (focused.pixel(x, y) != unfocused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    EXPECT_FALSE(changed.isEmpty()) << "no focus mark";
    EXPECT_TRUE(c->geometry().contains(changed)) << "changed " << changed.x() << "," << changed.y() << " "
                                                 << changed.width() << "x" << changed.height();
    testkit::savePng(w, QStringLiteral("keys_focus_") + c->objectName());
  }
}

// Return on an option not yet chosen chooses it, as Space does; on the
// chosen one it goes on to the window, which answers it with OK where it has
// dialog keys.
TEST(KeyboardRules, ReturnChoosesTheFocusedOption) {
  auto* w = kit::form<KeyForm>();
  w->setDialogButtons(w->ok, w->cancel);
  w->show();
  int chosen = 0;
  QObject::connect(w->option, &kit::OptionButton::Click, w, [&chosen] { ++chosen; });
  ASSERT_TRUE(testkit::tabTo(w, w->option));
  testkit::pressKey(w, Qt::Key_Return);
  EXPECT_TRUE(w->option->isChecked());
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(w->pressed, "");
  testkit::pressKey(w, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(w->pressed, "ok ");
}

// WCAG 2.x contrast ratio of two colours.
double contrastRatio(QRgb a, QRgb b) {
  const auto lum = [](QRgb c) {
    const auto ch = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * ch(qRed(c)) + 0.7152 * ch(qGreen(c)) + 0.0722 * ch(qBlue(c));
  };
  const double la = lum(a), lb = lum(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class MarkContrast : public testing::TestWithParam<QRgb> {};

// The focus mark along a button's edge stands out at least 3:1 (WCAG 2.4.11)
// from the colour just outside the button, on a window of the program's
// backgrounds: the default, the results' mid and light greys, a light
// coloured frame. Measured on the pixels of the window as it shows.
TEST_P(MarkContrast, ButtonFrameAgainstWhatIsNextToItPictures) {
  auto* w = kit::form<KeyForm>();
  if (const QRgb back = GetParam()) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(back));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  }
  w->show();
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(w->execute), static_cast<QAbstractButton*>(w->tool)}) {
    SCOPED_TRACE(b->objectName().toStdString());
    ASSERT_TRUE(testkit::tabTo(w, b));
    const QImage shot = w->grab().toImage();
    const QRect r = b->geometry();
    const struct {
      QPoint mark, outside;
    } edges[] = {{{r.left(), r.center().y()}, {r.left() - 1, r.center().y()}},
                 {{r.right(), r.center().y()}, {r.right() + 1, r.center().y()}},
                 {{r.center().x(), r.top()}, {r.center().x(), r.top() - 1}},
                 {{r.center().x(), r.bottom()}, {r.center().x(), r.bottom() + 1}}};
    for (const auto& e : edges) {
      const QRgb mark = shot.pixel(e.mark), outside = shot.pixel(e.outside);
      EXPECT_GE(contrastRatio(mark, outside), 3.0)
          << "mark " << QColor(mark).name().toStdString() << " beside " << QColor(outside).name().toStdString();
      // Both pixels of the 2 px frame carry it.
      const QPoint in = e.mark + (r.center() - e.mark) / std::max(1, (r.center() - e.mark).manhattanLength());
      EXPECT_EQ(shot.pixel(in), mark);
    }
    testkit::savePng(w, QStringLiteral("keys_mark_on_%1_%2").arg(GetParam(), 6, 16, QLatin1Char('0')).arg(b->objectName()));
  }
}

// 0: the style's own window colour.
INSTANTIATE_TEST_SUITE_P(Backgrounds, MarkContrast, testing::Values(0u, 0xFF808080u, 0xFFC0C0C0u, 0xFFC0FFFFu));

}  // namespace
