// What a screen reader is given of a typed field (kit/ui/fieldaccessible.h),
// read as Orca reads it: the number a field holds is heard whole as Tab
// brings the focus to it, and a read-only result box takes no text through
// the accessibility interface.
#include <gtest/gtest.h>

#include <QAccessible>
#include <algorithm>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "kit/ui/builder.h"
#include "kit/ui/fieldaccessible.h"
#include "kit/ui/forms.h"
#include "memoryprobe.h"
#include "testkit.h"
#include "textquestions.h"

namespace {

class FieldForm : public kit::Form {
 public:
  static constexpr const char* kName = "fieldform";
  FieldForm() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Fields"));
    auto* lay = new QVBoxLayout(this);
    for (QLineEdit** e : {&field, &result}) {
      *e = new QLineEdit(this);
      lay->addWidget(*e);
    }
    field->setObjectName(QStringLiteral("field"));
    result->setObjectName(QStringLiteral("result"));
    result->setReadOnly(true);
    result->setText(QStringLiteral("12.5"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    lay->addWidget(ok);
  }
  QLineEdit* field;
  QLineEdit* result;
};

QAccessibleTextInterface* textOf(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->textInterface() : nullptr;
}

// The line Orca 43 speaks as a field takes the focus: the line at the caret,
// cut into the runs of its text attributes (to choose a voice per language)
// and said from the first run's start to the last run's end.
QString lineOrcaSpeaks(QAccessibleTextInterface* t) {
  int lineStart = -1, lineEnd = -1;
  t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &lineStart, &lineEnd);
  if (lineStart < 0) return {};
  int first = -1, last = -1;
  for (int offset = lineStart; offset < lineEnd;) {
    int start = 0, end = 0;
    t->attributes(offset, &start, &end);
    if (first < 0) first = std::max(start, offset);
    last = end;
    offset = std::max(end, offset + 1);
  }
  return t->text(first, last);
}

class FieldHeard : public testing::TestWithParam<const char*> {};

// Tab selects the field's text; the reader reads the selection, the caret and
// the line as the focus arrives, and each gives the whole number.
TEST_P(FieldHeard, WholeNumberOnTab) {
  const QString number = QString::fromLatin1(GetParam());
  auto* w = kit::form<FieldForm>();
  w->field->setText(number);
  w->show();
  ASSERT_TRUE(testkit::tabTo(w, "ok"));
  ASSERT_TRUE(testkit::tabTo(w, w->field));
  QAccessibleTextInterface* t = textOf(w->field);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->selectionCount(), 1);
  int start = -1, end = -1;
  t->selection(0, &start, &end);
  EXPECT_EQ(t->text(start, end).toStdString(), number.toStdString());
  EXPECT_EQ(t->cursorPosition(), number.size());
  EXPECT_EQ(lineOrcaSpeaks(t).toStdString(), number.toStdString());
  EXPECT_EQ(t->text(0, t->characterCount()).toStdString(), number.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Numbers, FieldHeard, testing::Values("100", "21600", "1.4", "-0.5", "1.5E+04", "7"));

// Fields as the builder makes them, and a button after them.
class BuiltFields : public kit::Form {
 public:
  static constexpr const char* kName = "builtfields";
  BuiltFields() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Built fields"));
    resize(400, 200);
    kit::build(this, {
        {"temp", kit::Kind::Field, "100", 120, 120, 1500, 300, {.accessible = "Relief Temperature"}, &field},
        {"ok", kit::Kind::Button, "OK", 120, 600, 1200, 360},
    });
  }
  QLineEdit* field = nullptr;
};

// Tab into a field with a screen reader listening: Qt tells the reader of the
// focus as Tab moves it, and the number is selected after (selected first, it
// was said twice: "100 selected", then the field with "100 selected" again);
// a key typed at once still replaces the whole number, as without a reader,
// which selects it at once.
TEST(FieldAccessible, TabSelectsTheNumberAfterTheFocusIsTold) {
  struct Case {
    const char* what;
    bool listening;
    const char* typed;  // at once after Tab, before the event loop runs
    bool selectedAtOnce;
    const char* text;
  } const cases[] = {
      {"a reader listening", true, "", false, "100"},
      {"a reader listening, typed at once", true, "5", false, "5"},
      {"no reader", false, "", true, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* w = kit::form<BuiltFields>();
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(testkit::tabTo(w, "ok"));
    std::optional<testkit::ScreenReader> reader;
    if (c.listening) reader.emplace(w);
    ASSERT_TRUE(testkit::tabTo(w, w->field));
    EXPECT_EQ(w->field->hasSelectedText(), c.selectedAtOnce);
    if (*c.typed) QTest::keyClicks(w->field, QString::fromLatin1(c.typed));
    QApplication::processEvents();
    EXPECT_EQ(w->field->text(), c.text);
    if (!*c.typed) EXPECT_EQ(w->field->selectedText(), "100");
    reader.reset();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// An empty field says nothing and asks nothing out of range.
TEST(FieldAccessible, EmptyFieldHasNoRun) {
  auto* w = kit::form<FieldForm>();
  w->show();
  ASSERT_TRUE(testkit::tabTo(w, w->field));
  QAccessibleTextInterface* t = textOf(w->field);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->characterCount(), 0);
  EXPECT_EQ(t->selectionCount(), 0);
  EXPECT_EQ(lineOrcaSpeaks(t), QString());
}

// A result box the program writes keeps what was computed, whatever an
// assistive tool writes into it; a field takes text through the interface
// as before, where its validator takes it.
TEST(FieldAccessible, ReadOnlyBoxRefusesTextSetThroughTheInterface) {
  auto* w = kit::form<FieldForm>();
  w->show();
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w->result);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->state().readOnly);
  EXPECT_FALSE(box->state().editable);
  EXPECT_EQ(box->editableTextInterface(), nullptr);
  EXPECT_EQ(box->valueInterface(), nullptr);
  box->setText(QAccessible::Value, QStringLiteral("99"));
  EXPECT_EQ(w->result->text(), "12.5");
  EXPECT_EQ(box->text(QAccessible::Value), "12.5");
  ASSERT_TRUE(box->textInterface());
  EXPECT_EQ(box->textInterface()->text(0, 4), "12.5");

  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w->field);
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->state().editable);
  field->setText(QAccessible::Value, QStringLiteral("250"));
  EXPECT_EQ(w->field->text(), "250");
  ASSERT_TRUE(field->editableTextInterface());
  field->editableTextInterface()->replaceText(0, 1, QStringLiteral("3"));
  EXPECT_EQ(w->field->text(), "350");
  w->field->setValidator(new QDoubleValidator(w->field));
  field->setText(QAccessible::Value, QStringLiteral("abc"));
  EXPECT_EQ(w->field->text(), "350");

  // A box made read-only after it was first heard refuses as well.
  w->field->setReadOnly(true);
  EXPECT_EQ(field->editableTextInterface(), nullptr);
  field->setText(QAccessible::Value, QStringLiteral("400"));
  EXPECT_EQ(w->field->text(), "350");
}

// An assistive tool's call at offsets a field's text does not have, on the
// program's own fields (a number, a free text, a file name): refused at once,
// before anything is built of it. Qt padded the text with blanks to the
// offset: an insert at 2147483647 built 4 GB, stopped the program for
// seconds or ended it, and left a free-text field holding 32,700 blanks. An
// edit within the text is taken as typed.
TEST(FieldAccessible, CallsOutsideTheTextRefusedAtOnce) {
  struct Case {
    const char* window;
    const char* field;
    const char* text;
  } const cases[] = {
      {"qcalcexp", "destemp", "125"},
      {"wallthkin", "titl1", "Line 7 revamp"},
      {"Filemanager", "Filenameonly", "case12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + "/" + c.field);
    kit::Form* w = kit::Forms::load(QString::fromLatin1(c.window));
    ASSERT_NE(w, nullptr);
    w->show();
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    ASSERT_NE(e, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e);
    ASSERT_TRUE(a && a->textInterface() && a->editableTextInterface());
    // The whole text replaced, as AT-SPI's SetTextContents does, then its
    // last character deleted and put back.
    const QString text = QString::fromLatin1(c.text);
    const int n = int(text.size());
    a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
    EXPECT_EQ(e->text(), text);
    a->editableTextInterface()->deleteText(n - 1, n);
    EXPECT_EQ(e->text(), text.left(n - 1));
    a->editableTextInterface()->insertText(n - 1, text.right(1));
    ASSERT_EQ(e->text(), text);

    e->setCursorPosition(1);
    for (const testkit::OutOfRangeCall& call : testkit::outOfRangeCalls()) {
      SCOPED_TRACE(call.what);
      const testkit::LargestAllocation largest;
      EXPECT_EQ(testkit::outOfRangeCallDid(a, call).toStdString(), "");
      EXPECT_LT(largest.bytes(), 1u << 20);
      EXPECT_EQ(e->text().toStdString(), text.toStdString());
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// A text view (a message's text too long for a label shows in a read-only
// one) answers as a field does: a read-only one takes no edit from an
// assistive tool (Qt's inserted the text at its caret, changing a message),
// an editable one takes an edit within its text; neither takes a call at an
// offset its text does not have, and every text question is answered.
TEST(FieldAccessible, TextViewsRefuseCallsOutsideTheTextAndReadOnlyOnesEveryEdit) {
  struct Case {
    const char* what;
    QWidget* (*make)(QWidget*);
    bool readOnly;
  } const cases[] = {
      {"read-only text edit",
       [](QWidget* p) -> QWidget* {
         auto* v = new QTextEdit(p);
         v->setPlainText(QStringLiteral("Cannot write /home/x/case.sup:\nthe folder is not there."));
         v->setReadOnly(true);
         return v;
       },
       true},
      {"plain text edit",
       [](QWidget* p) -> QWidget* {
         return new QPlainTextEdit(QStringLiteral("Line 7 revamp\nsecond line"), p);
       },
       false},
  };
  // A plain view is no window of ours: install the program's accessible
  // factories as any window of ours does, whichever test ran before.
  kit::describeFieldsToScreenReaders();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    window.setObjectName(QStringLiteral("views"));
    auto* lay = new QVBoxLayout(&window);
    QWidget* view = c.make(&window);
    view->setObjectName(QStringLiteral("view"));
    lay->addWidget(view);
    window.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
    ASSERT_TRUE(a && a->textInterface());
    const QString text = a->textInterface()->text(0, a->textInterface()->characterCount());
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(a->editableTextInterface() == nullptr, c.readOnly);
    EXPECT_EQ(testkit::unansweredTextQuestions(&window).join(QLatin1Char('\n')).toStdString(), "");
    for (const testkit::OutOfRangeCall& call : testkit::outOfRangeCalls()) {
      SCOPED_TRACE(call.what);
      EXPECT_EQ(testkit::outOfRangeCallDid(a, call).toStdString(), "");
    }
    if (c.readOnly) continue;
    a->editableTextInterface()->insertText(4, QStringLiteral(" no."));
    EXPECT_EQ(a->textInterface()->text(0, 8), QStringLiteral("Line no."));
  }
}

}  // namespace
