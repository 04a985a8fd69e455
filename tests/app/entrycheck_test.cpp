// The numeric entry check: a number typed key by key stands as typed through
// its partial states, and is checked whole when the field loses focus; in
// real module windows, driven by key clicks.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/entrycheck.h"
#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

TEST(EntryText, PartialNumbersStandWhileTypedAndOnlyWholeOnesWhenFinished) {
  const struct {
    const char* text;
    bool typing;    // may stand while a number is typed
    bool finished;  // may stand once the field is left
    bool file;      // a data file may hold it in a numeric box
  } cases[] = {
      {"", true, true, true},
      {"6", true, true, true},
      {"6e", true, false, false},
      {"6e2", true, true, true},
      {"1.5E-", true, false, false},
      {"1.5E-3", true, true, true},
      {"-1.5e+", true, false, false},
      {"-", true, false, true},
      {".", true, false, true},
      {"-.", true, false, true},
      {"+", false, false, false},
      {" ", false, true, false},
      {"+4", true, true, true},
      {"-0.5", true, true, true},
      {".5", true, true, true},
      {"5.", true, true, true},
      {" 12 ", true, true, true},
      {"e", false, false, false},
      {"-e5", false, false, false},
      {"6x", false, false, false},
      {"1.2.", false, false, false},
      {"6ee", false, false, false},
      {"1e5.", false, false, false},
      {"1e999", false, false, false},
      {"1e308", true, true, true},
      {"nan", false, false, false},
      {"inf", false, false, false},
      {"1,5", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString t = QString::fromLatin1(c.text);
    EXPECT_EQ(app::isNumberBeingTyped(t), c.typing);
    EXPECT_EQ(app::isFinishedNumber(t), c.finished);
    EXPECT_EQ(app::isNumericEntry(t), c.file);
  }
}

struct Field {
  const char* window;
  const char* field;
};

// A numeric field of a module window, as the main menu opens it in English
// units, the field clicked into and the window active.
class TypedNumber : public testing::TestWithParam<Field> {
 protected:
  void SetUp() override {
    app::mainMenu()->setUnits(QStringLiteral("eng"));
    w = kit::Forms::load(QString::fromLatin1(GetParam().window));
    ASSERT_NE(w, nullptr);
    w->show();
    testkit::activate(w);
    f = kit::control<QLineEdit>(w, GetParam().field);
    ASSERT_TRUE(f->isEnabled() && f->isVisible());
    testkit::resetMessages();
  }
  void TearDown() override {
    testkit::resetMessages();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // Clicks into the field, types the text key by key over what it holds,
  // then Tab takes the focus on.
  void typeAndLeave(const char* text) {
    QTest::mouseClick(f, Qt::LeftButton);
    ASSERT_TRUE(f->hasFocus());
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Delete);
    QTest::keyClicks(f, QString::fromLatin1(text));
    QTest::keyClick(f, Qt::Key_Tab);
    EXPECT_FALSE(f->hasFocus());
  }
  static QStringList messageTexts() {
    QStringList t;
    for (const auto& m : testkit::messages()) t << m.text;
    return t;
  }

  kit::Form* w = nullptr;
  QLineEdit* f = nullptr;
};

TEST_P(TypedNumber, StandsWholeAfterFocusLeaves) {
  for (const char* text : {"6e2", "1.5E-3", "-0.5", "-1.5e+2", ".25"}) {
    SCOPED_TRACE(text);
    typeAndLeave(text);
    EXPECT_EQ(f->text(), QString::fromLatin1(text));
    EXPECT_EQ(messageTexts(), QStringList());
  }
}

// A partial entry left behind is refused when the focus leaves: the message
// says so and the box is emptied, never left holding a number read from part
// of the entry.
TEST_P(TypedNumber, PartialEntryIsRefusedWhenFocusLeaves) {
  for (const char* text : {"6e", "1.5E-", "-", ".", "-1.5e+"}) {
    SCOPED_TRACE(text);
    testkit::resetMessages();
    typeAndLeave(text);
    EXPECT_EQ(f->text(), QString());
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Invalid Data Entry")});
  }
}

// A key no number can follow from is refused as it is typed.
TEST_P(TypedNumber, LetterIsRefusedAtItsKey) {
  QTest::mouseClick(f, Qt::LeftButton);
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f, QStringLiteral("12x"));
  EXPECT_EQ(f->text(), QString());
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Invalid Data Entry")});
}

INSTANTIATE_TEST_SUITE_P(ModuleWindows, TypedNumber,
                         testing::Values(Field{"Refractory", "pdoin"}, Field{"Reducer", "LDoin"},
                                         Field{"Pipeloop", "india"}, Field{"PSV", "Text5"},
                                         Field{"pipedata", "pwgt"}),
                         [](const auto& i) { return std::string(i.param.window); });

}  // namespace
