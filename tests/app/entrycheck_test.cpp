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
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "keyrefusal.h"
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
      // A value the program voided (" "): it stands, as it does once the
      // field is left; a blank typed is refused as its key.
      {" ", true, true, true},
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

// Why a refused text is no number, where it looks like one: said after the
// field's band, so that a number copied from a document or typed as a word
// processor writes it is mended at once.
TEST(EntryText, ReasonNamesWhatLooksLikeAPartOfANumber) {
  const char16_t* const kComma = u"a number holds no comma: its decimal point is \".\", and its thousands are not grouped.";
  const struct {
    const char16_t* text;
    const char16_t* reason;
  } cases[] = {
      {u"\u22125", u"\"\u2212\" is not the keyboard's minus sign \"-\"."},      // a report's minus sign
      {u"1.5E\u22123", u"\"\u2212\" is not the keyboard's minus sign \"-\"."},
      {u"\u20135", u"\"\u2013\" is not the keyboard's minus sign \"-\"."},       // a word processor's en dash
      {u"\uFF0D5", u"\"\uFF0D\" is not the keyboard's minus sign \"-\"."},       // full-width
      {u"1,5", kComma},
      {u"1,500", kComma},
      {u"1,500.5", kComma},
      {u"\uFF11\uFF12", u"\"\uFF11\" is not one of the keyboard's digits 0 to 9."},
      {u"1\u0665", u"\"\u0665\" is not one of the keyboard's digits 0 to 9."},    // Arabic-Indic five
      // Nothing in these looks like a part of a number.
      {u"nan", u""}, {u"inf", u""}, {u"0x10", u""}, {u"--5", u""}, {u"+", u""}, {u"12x", u""}, {u"1e", u""},
      {u"1e999", u""},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(app::entryReason(text).toStdString(), QString::fromUtf16(c.reason).toStdString());
  }
}

struct Field {
  const char* window;
  const char* field;
  // What a refusal of the field's text says, in English units, before its
  // end: "." or a reason.
  const char* refusal;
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
  // Whether the field's band takes a negative value (in either unit system):
  // elsewhere a minus sign is refused at its key.
  bool takesNegative() const {
    const kit::FieldRange r = kit::fieldRange(f);
    return !r.checked() || kit::bandIn(r, true).lo < 0 || kit::bandIn(r, false).lo < 0;
  }
  static bool negative(const char* text) { return text[0] == '-'; }
  static QString refused(const char* reason = nullptr) {
    return QString::fromLatin1(GetParam().refusal) +
           (reason ? QStringLiteral(": ") + QLatin1String(reason) : QStringLiteral("."));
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
    if (negative(text) && !takesNegative()) continue;
    typeAndLeave(text);
    EXPECT_EQ(f->text(), QString::fromLatin1(text));
    EXPECT_EQ(messageTexts(), QStringList());
  }
}

// A partial entry left behind is refused when the focus leaves: the message
// says so and the box gets back the value it held before the edit, never a
// number read from part of the entry, nor nothing.
TEST_P(TypedNumber, PartialEntryIsRefusedWhenFocusLeaves) {
  for (const char* before : {"350", ""}) {
    for (const char* text : {"6e", "1.5E-", "-", ".", "-1.5e+"}) {
      SCOPED_TRACE(std::string(before) + " then " + text);
      if (negative(text) && !takesNegative()) continue;
      f->setText(QString::fromLatin1(before));
      testkit::resetMessages();
      typeAndLeave(text);
      EXPECT_EQ(f->text(), QString::fromLatin1(before));
      EXPECT_EQ(messageTexts(), QStringList{refused()});
    }
  }
  // Typed over in two visits: the value before the second one comes back.
  typeAndLeave("42");
  typeAndLeave("4e");
  EXPECT_EQ(f->text(), QStringLiteral("42"));
}

// A key no number can follow from is refused as it is typed: the field keeps
// what was typed before it.
TEST_P(TypedNumber, LetterIsRefusedAtItsKey) {
  QTest::mouseClick(f, Qt::LeftButton);
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f, QStringLiteral("12x"));
  EXPECT_EQ(f->text(), QStringLiteral("12"));
  EXPECT_EQ(messageTexts(), QStringList{refused()});
  // Typed into the middle, the cursor stays where the refused key went.
  QTest::keyClick(f, Qt::Key_Home);
  QTest::keyClick(f, Qt::Key_Right);
  QTest::keyClicks(f, QStringLiteral("x3"));
  EXPECT_EQ(f->text(), QStringLiteral("132"));
}

// With the program's own message window showing: the field keeps what was
// typed before the bad key, no key typed after it reaches the field until the
// message is answered (by Enter, Escape or a click on OK), and then the focus
// is back in the field with its text, where typing goes on.
TEST_P(TypedNumber, KeysAfterARefusedKeyNeverReachTheField) {
  using keyrefusal::Answer;
  const struct {
    const char* typed;
    const char* kept;
    Answer answer;
  } cases[] = {
      {"5O8", "5", Answer::Enter},          {"12..5", "12.", Answer::Escape}, {"e5", "", Answer::OkClick},
      // A partial number before the bad key stands: the message taking the
      // focus is no leaving of the field.
      {"6ex2", "6e", Answer::Enter},        {"-1.5E+q3", "-1.5E+", Answer::OkClick},
      {"7-5", "7", Answer::Escape},
      // A blank would end the number: "5 " refused every digit after it.
      // The field shows nothing amiss once it is taken out: the message
      // names the field.
      {"5 8", "5", Answer::Enter},          {"1.5 e3", "1.5", Answer::OkClick},
      {" 4", "", Answer::Escape},
  };
  keyrefusal::RealMessages real;
  for (const auto& c : cases) {
    if (negative(c.typed) && !takesNegative()) continue;
    const bool blankKey = QString::fromLatin1(c.typed).contains(QLatin1Char(' '));
    keyrefusal::expectKeysHeldAfterRefusal(f, QString::fromLatin1(c.typed), QString::fromLatin1(c.kept),
                                           refused(blankKey ? "a number holds no blank." : nullptr), c.answer);
  }
}

// A minus sign where the field's band holds no negative value is refused at
// its key, naming the field, and holds the keys typed after it as any refused
// key does; where the band takes one, a negative number stands.
TEST_P(TypedNumber, MinusSignIsRefusedAtItsKeyWhereTheBandHoldsNoNegative) {
  if (takesNegative()) {
    typeAndLeave("-12.5");
    EXPECT_EQ(f->text(), QStringLiteral("-12.5"));
    EXPECT_EQ(messageTexts(), QStringList());
    return;
  }
  // The band in the window's units, as every other refusal of the box states
  // it (the windows are in English units here).
  const QString message = QStringLiteral("Invalid (-ve) Data Entry - %1 (%2).")
                              .arg(kit::fieldCaption(f), kit::bandText(kit::fieldRange(f), false));
  keyrefusal::RealMessages real;
  keyrefusal::expectKeysHeldAfterRefusal(f, QStringLiteral("-12"), QString(), message, keyrefusal::Answer::Enter);
  keyrefusal::expectKeysHeldAfterRefusal(f, QStringLiteral("3-"), QStringLiteral("3"), refused(),
                                         keyrefusal::Answer::Escape);
}

// A value a data file or the program wrote stands as written, blanks and a
// minus sign included: the key check judges keys, and Execute's range check
// names such a value.
TEST_P(TypedNumber, TextSetByTheProgramIsNoKey) {
  for (const char* text : {" 5", "-3", "7 "}) {
    SCOPED_TRACE(text);
    testkit::resetMessages();
    f->setText(QString::fromLatin1(text));
    EXPECT_EQ(f->text(), QString::fromLatin1(text));
    EXPECT_EQ(messageTexts(), QStringList());
  }
}

// A partial entry left behind: the field gets its value back and the
// message holds the keyboard as well; answered, the focus is back in the
// field with that value.
TEST_P(TypedNumber, PartialEntryLeftBehindHoldsTheKeysUntilAnswered) {
  f->setText(QStringLiteral("12"));
  keyrefusal::RealMessages real;
  QTest::mouseClick(f, Qt::LeftButton);
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f, QStringLiteral("6e"));
  QTest::keyClick(f, Qt::Key_Tab);
  keyrefusal::moment();
  messagebox* m = keyrefusal::shownMessage();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->message(), refused());
  EXPECT_EQ(f->text(), QStringLiteral("12"));
  QWidget* next = w->focusWidget();
  keyrefusal::typeOn(f, QStringLiteral("31"));
  EXPECT_EQ(f->text(), QStringLiteral("12"));
  if (auto* e = qobject_cast<QLineEdit*>(next); e && e != f) EXPECT_FALSE(e->text().endsWith(QLatin1String("31")));
  keyrefusal::answer(keyrefusal::Answer::Enter);
  EXPECT_EQ(keyrefusal::shownMessage(), nullptr);
  EXPECT_TRUE(f->hasFocus());
  EXPECT_EQ(f->text(), QStringLiteral("12"));
}

INSTANTIATE_TEST_SUITE_P(ModuleWindows, TypedNumber,
                         testing::Values(Field{"Refractory", "pdoin", "Invalid Data Entry - Pipe Outside Diameter PDo (0.0393701 <= value <= 196.85 in.)"},
                                         Field{"Reducer", "LDoin", "Invalid Data Entry - Large End Outside Diameter D (0.0393701 <= value <= 1181.1 in.)"},
                                         Field{"Pipeloop", "india", "Invalid Data Entry - Outside Dia. (0.0393701 <= value <= 196.85 in.)"},
                                         Field{"PSV", "Text5", "Invalid Data Entry - Relief Temperature T (-459.67 <= value <= 1652 deg F)"},
                                         Field{"pipedata", "pwgt", "Invalid Data Entry - Pipe (0, or 56.1852 <= value <= 1248.55 lb/ft3)"},
                                         Field{"Pipeloop", "basetemp", "Invalid Data Entry - Base temp. (-459.67 <= value <= 2012 deg F)"}),
                         [](const auto& i) { return std::string(i.param.window) + "_" + i.param.field; });

}  // namespace
