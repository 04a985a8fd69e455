// A typed field holds one line of characters that show (kit/ui/onelinefield.h):
// the rule on texts, and a field the builder makes held to it by every way
// its text can change.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "kit/ui/builder.h"
#include "kit/ui/fieldaccessible.h"
#include "kit/ui/forms.h"
#include "kit/ui/onelinefield.h"
#include "testkit.h"

namespace {

QString u(const char16_t* s) { return QString::fromUtf16(s); }

struct Case {
  const char* name;
  QString in;
  QString out;
};

TEST(OneLineText, LineBreaksAndTabsPartWordsWithOneSpaceOtherControlsGo) {
  const Case cases[] = {
      {"manual line break", u(u"Line 1\u000bLine 2"), u(u"Line 1 Line 2")},
      {"page break", u(u"Part A\u000cPart B"), u(u"Part A Part B")},
      {"paragraphs", u(u"Line 1\r\nLine 2\nLine 3\rLine 4"), u(u"Line 1 Line 2 Line 3 Line 4")},
      {"table cells", u(u"P-101\tPump\t\tfeed"), u(u"P-101 Pump feed")},
      {"a run of breaks is one space", u(u"a\r\n\r\n\u000b\tb"), u(u"a b")},
      {"blanks beside a break are kept", u(u"a \nb"), u(u"a  b")},
      {"copied paragraph's end goes", u(u"Title\r\n"), u(u"Title")},
      {"leading break goes", u(u"\n\tTitle"), u(u"Title")},
      {"unicode line and paragraph separators, NEL", u(u"a\u2028b\u2029c\u0085d"), u(u"a b c d")},
      {"unit separator shows nothing", u(u"Wall\u001fthickness"), u(u"Wallthickness")},
      {"DEL and C1 show nothing", u(u"A\u007fB\u0090C\u009fD"), u(u"ABCD")},
      {"NUL shows nothing", QStringLiteral("N") + QChar(0) + QStringLiteral("UL"), u(u"NUL")},
      {"only breaks", u(u"\r\n\u000b"), QString()},
      {"what shows is kept", u(u"\u00d8 219.1 \u2013 \u03c3 \U0001F527 'x'"), u(u"\u00d8 219.1 \u2013 \u03c3 \U0001F527 'x'")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(kit::oneLineText(c.in).toStdString(), c.out.toStdString());
    EXPECT_EQ(kit::oneLineText(c.out), c.out);
  }
}

TEST(OneLineText, CursorKeepsItsPlace) {
  struct C {
    const char16_t* in;
    int cursor, after;
  } cases[] = {
      {u"ab\u000bcd", 5, 5},      // at the end
      {u"ab\u000bcd", 3, 3},      // after the break: after its space
      {u"ab\u000b\u000bcd", 4, 3},
      {u"a\u001fbc", 2, 1},       // after a character left out
      {u"abc\r\n", 5, 3},         // the end's break goes
      {u"\nabc", 1, 0},
  };
  for (const C& c : cases) {
    int at = c.cursor;
    kit::oneLineText(u(c.in), &at);
    EXPECT_EQ(at, c.after) << QString::fromUtf16(c.in).toUtf8().toPercentEncoding().constData() << " at " << c.cursor;
  }
}

class OneField : public kit::Form {
 public:
  static constexpr const char* kName = "onefield";
  OneField() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Title"));
    resize(400, 100);
    kit::build(this, {
        {"Label1", kit::Kind::Label, "Project / Description:", 120, 120, 1800, 285, {.prompts = "Txttitl1"}},
        {"Txttitl1", kit::Kind::Field, "Case 1", 2000, 120, 3000, 285, {}, &field},
    });
  }
  QLineEdit* field = nullptr;
};

void drop(QLineEdit* e, const QString& text) {
  QMimeData mime;
  mime.setText(text);
  const QPointF at(e->width() - 2, e->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(e, &enter);
  QDropEvent d(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(e, &d);
}

QAccessibleEditableTextInterface* editable(QLineEdit* e) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e);
  return a ? a->editableTextInterface() : nullptr;
}

// Each way a text reaches the field, with "Case 1" in it and the cursor at
// its end; `whole` says whether the way replaces the text.
struct Way {
  const char* name;
  std::function<void(QLineEdit*, const QString&)> put;
  bool whole;
};

TEST(OneLineField, EveryWayInKeepsOneLine) {
  kit::describeFieldsToScreenReaders();
  const QString pasted = u(u"Line 1\u000bLine 2\u000cpage\u001funit\u007fdel") + QChar(0) +
                         u(u"nul\ttab\r\nLine 3\r\n");
  const QString kept = u(u"Line 1 Line 2 pageunitdelnul tab Line 3");
  const Way ways[] = {
      {"Ctrl+V",
       [](QLineEdit* e, const QString& t) {
         QApplication::clipboard()->setText(t);
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
       },
       false},
      {"dropped", drop, false},
      {"input method",
       [](QLineEdit* e, const QString& t) {
         QInputMethodEvent im;
         im.setCommitString(t);
         QApplication::sendEvent(e, &im);
       },
       false},
      {"assistive setText",
       [](QLineEdit* e, const QString& t) {
         QAccessible::queryAccessibleInterface(e)->setText(QAccessible::Value, t);
       },
       true},
      {"assistive insertText",
       [](QLineEdit* e, const QString& t) { editable(e)->insertText(e->text().size(), t); }, false},
      {"assistive replaceText",
       [](QLineEdit* e, const QString& t) { editable(e)->replaceText(0, e->text().size(), t); }, true},
      {"set by the program", [](QLineEdit* e, const QString& t) { e->setText(t); }, true},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    auto* f = kit::form<OneField>();
    f->show();
    testkit::activate(f);
    f->field->setFocus();
    f->field->end(false);
    w.put(f->field, pasted);
    EXPECT_EQ(f->field->text().toStdString(), ((w.whole ? QString() : QStringLiteral("Case 1")) + kept).toStdString());
    kit::Forms::unload(f);
    testkit::flushDeletes();
  }
}

// A control key a keyboard sends (Ctrl+K as a vertical tab, Ctrl+L as a
// form feed) types nothing.
TEST(OneLineField, ControlKeysTypeNothing) {
  auto* f = kit::form<OneField>();
  f->show();
  testkit::activate(f);
  f->field->setFocus();
  f->field->end(false);
  for (char16_t c : {u'\u000b', u'\u000c', u'\u001f', u'\u007f', u'\u0000'}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(f->field, &press);
  }
  EXPECT_EQ(f->field->text(), QStringLiteral("Case 1"));
  kit::Forms::unload(f);
  testkit::flushDeletes();
}

}  // namespace
