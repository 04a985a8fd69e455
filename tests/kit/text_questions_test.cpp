// What a screen reader asks a label or a field for by offset (the character,
// word, sentence or line before, at or after it) is always answered, and
// answered right: a text that begins or ends with a sign, a blank, a digit
// or a unit, an empty text, every offset from before the start to past the
// end. Qt's own answer never returned for "(in.)" or "%" asked for the word
// at 0, "-900" likewise, or "Filename:" asked for the sentence at its end.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kit/ui/forms.h"
#include "kit/ui/textboundary.h"
#include "testkit.h"
#include "textquestions.h"

namespace {

using kit::TextSide;
using B = QAccessible::TextBoundaryType;

struct Piece {
  QString text;
  int start;
  int end;
  bool operator==(const Piece&) const = default;
};
void PrintTo(const Piece& p, std::ostream* os) { *os << '"' << p.text.toStdString() << "\" " << p.start << ' ' << p.end; }

Piece ask(const QString& text, int offset, B type, TextSide side) {
  Piece p;
  p.text = kit::textAround(text, offset, type, side, &p.start, &p.end);
  return p;
}

struct Asked {
  const char* text;
  int offset;
  B type;
  TextSide side;
  Piece expected;
};

// The questions that hung, and the pieces a reader is given around them.
TEST(TextQuestions, AnsweredWithThePieceAroundTheOffset) {
  const QString none;
  const std::vector<Asked> cases = {
      {"(in.)", 0, QAccessible::WordBoundary, TextSide::At, {"(", 0, 1}},
      {"(in.)", 1, QAccessible::WordBoundary, TextSide::At, {"in", 1, 3}},
      {"(in.)", 4, QAccessible::WordBoundary, TextSide::At, {".)", 3, 5}},
      {"(in.)", 5, QAccessible::WordBoundary, TextSide::At, {".)", 3, 5}},
      {"(in.)", 1, QAccessible::WordBoundary, TextSide::Before, {"(", 0, 1}},
      {"(in.)", 0, QAccessible::WordBoundary, TextSide::After, {"in", 1, 3}},
      {"(in.)", 3, QAccessible::WordBoundary, TextSide::After, {none, -1, -1}},
      {"%", 0, QAccessible::WordBoundary, TextSide::At, {"%", 0, 1}},
      {"%", 1, QAccessible::WordBoundary, TextSide::At, {"%", 0, 1}},
      {"%", 0, QAccessible::CharBoundary, TextSide::At, {"%", 0, 1}},
      {"%", 1, QAccessible::CharBoundary, TextSide::At, {none, -1, -1}},
      {"%", 1, QAccessible::CharBoundary, TextSide::Before, {"%", 0, 1}},
      {"-900", 0, QAccessible::WordBoundary, TextSide::At, {"-", 0, 1}},
      {"-900", 2, QAccessible::WordBoundary, TextSide::At, {"900", 1, 4}},
      {"-900", 4, QAccessible::WordBoundary, TextSide::Before, {"900", 1, 4}},
      {"Filename:", 9, QAccessible::SentenceBoundary, TextSide::At, {"Filename:", 0, 9}},
      {"Filename:", 9, QAccessible::WordBoundary, TextSide::At, {":", 8, 9}},
      {"Filename:", 0, QAccessible::SentenceBoundary, TextSide::After, {none, -1, -1}},
      {"Filename:", 0, QAccessible::LineBoundary, TextSide::At, {"Filename:", 0, 9}},
      {"Filename:", 9, QAccessible::LineBoundary, TextSide::At, {"Filename:", 0, 9}},
      {"Filename:", 3, QAccessible::NoBoundary, TextSide::At, {"Filename:", 0, 9}},
      {" mm", 0, QAccessible::WordBoundary, TextSide::At, {" ", 0, 1}},
      {" mm", 0, QAccessible::WordBoundary, TextSide::After, {"mm", 1, 3}},
      {"85 %", 3, QAccessible::WordBoundary, TextSide::At, {" %", 2, 4}},
      {"85 %", 0, QAccessible::WordBoundary, TextSide::At, {"85", 0, 2}},
      {"Stop. Go on", 7, QAccessible::SentenceBoundary, TextSide::At, {"Go on", 6, 11}},
      {"Stop. Go on", 7, QAccessible::SentenceBoundary, TextSide::Before, {"Stop. ", 0, 6}},
      {"Stop. Go on", 2, QAccessible::SentenceBoundary, TextSide::After, {"Go on", 6, 11}},
      {"one\ntwo", 5, QAccessible::LineBoundary, TextSide::At, {"two", 4, 7}},
      {"one\ntwo", 1, QAccessible::LineBoundary, TextSide::After, {"two", 4, 7}},
      {"one\ntwo", 5, QAccessible::LineBoundary, TextSide::Before, {"one\n", 0, 4}},
      {"", 0, QAccessible::WordBoundary, TextSide::At, {none, -1, -1}},
      {"", 0, QAccessible::SentenceBoundary, TextSide::At, {none, -1, -1}},
      {"12.5", -1, QAccessible::CharBoundary, TextSide::At, {none, -1, -1}},
      {"12.5", 5, QAccessible::WordBoundary, TextSide::At, {none, -1, -1}},
  };
  for (const Asked& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" offset " << c.offset << " boundary " << int(c.type)
                                    << " side " << int(c.side));
    EXPECT_EQ(ask(QString::fromUtf8(c.text), c.offset, c.type, c.side), c.expected);
  }
}

// Over texts of every kind, every boundary, every side and every offset
// from before the start to past the end: an answer that is a piece of the
// text where it says, holding the offset (at), ending at or before it
// (before) or starting after it (after); the pieces at each offset, one
// after another, make the whole text.
TEST(TextQuestions, EveryOffsetOfEveryKindOfText) {
  const QStringList texts = {QString(),          QStringLiteral("(in.)"),  QStringLiteral("%"),
                             QStringLiteral("-900"), QStringLiteral("Filename:"), QStringLiteral(" mm "),
                             QStringLiteral("12.5"), QStringLiteral("N/mm2"),  QStringLiteral("Bar G."),
                             QStringLiteral("deg.C"), QStringLiteral("1.5E+04"), QStringLiteral("Sh = 138 MPa."),
                             QStringLiteral("Ring not required. See note 2"), QStringLiteral("a\nb\n"),
                             QStringLiteral("  "), QStringLiteral("°F"), QStringLiteral("x²")};
  const B types[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                     QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
  for (const QString& t : texts)
    for (B type : types) {
      SCOPED_TRACE(testing::Message() << '"' << t.toStdString() << "\" boundary " << int(type));
      const int n = int(t.size());
      QString whole;
      int covered = 0;
      for (int offset = -2; offset <= n + 2; ++offset)
        for (TextSide side : {TextSide::Before, TextSide::At, TextSide::After}) {
          SCOPED_TRACE(testing::Message() << "offset " << offset << " side " << int(side));
          const Piece p = ask(t, offset, type, side);
          if (p.start == -1) {
            EXPECT_EQ(p.end, -1);
            EXPECT_TRUE(p.text.isEmpty());
            continue;
          }
          ASSERT_TRUE(0 <= p.start && p.start < p.end && p.end <= n);
          EXPECT_EQ(p.text, t.mid(p.start, p.end - p.start));
          if (side == TextSide::At) {
            EXPECT_TRUE((p.start <= offset && offset < p.end) || (offset == n && p.end == n));
            if (offset == covered && offset < n) {
              whole += p.text;
              covered = p.end;
            }
          }
          if (side == TextSide::Before) EXPECT_LE(p.end, offset);
          if (side == TextSide::After) EXPECT_GT(p.start, offset);
        }
      EXPECT_EQ(whole, t);
    }
}

class SignsForm : public kit::Form {
 public:
  static constexpr const char* kName = "signsform";
  SignsForm() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Signs"));
    auto* lay = new QVBoxLayout(this);
    unit = new QLabel(QStringLiteral("(in.)"), this);
    percent = new QLabel(QStringLiteral("%"), this);
    prompt = new QLabel(QStringLiteral("Filename:"), this);
    field = new QLineEdit(QStringLiteral("-900"), this);
    for (QWidget* w : {static_cast<QWidget*>(unit), static_cast<QWidget*>(percent), static_cast<QWidget*>(prompt),
                       static_cast<QWidget*>(field)})
      lay->addWidget(w);
  }
  QLabel* unit;
  QLabel* percent;
  QLabel* prompt;
  QLineEdit* field;
};

// The labels and fields of a window, asked through their accessibility
// interfaces as the screen reader's bridge asks them.
TEST(TextQuestions, LabelsAndFieldsOfAWindowAnswer) {
  SignsForm form;
  form.show();
  auto at = [](QWidget* w, int offset, B type) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    EXPECT_TRUE(a && a->textInterface());
    Piece p;
    p.text = a->textInterface()->textAtOffset(offset, type, &p.start, &p.end);
    return p;
  };
  EXPECT_EQ(at(form.unit, 0, QAccessible::WordBoundary), (Piece{QStringLiteral("("), 0, 1}));
  EXPECT_EQ(at(form.percent, 0, QAccessible::WordBoundary), (Piece{QStringLiteral("%"), 0, 1}));
  EXPECT_EQ(at(form.prompt, 9, QAccessible::SentenceBoundary), (Piece{QStringLiteral("Filename:"), 0, 9}));
  EXPECT_EQ(at(form.field, 0, QAccessible::WordBoundary), (Piece{QStringLiteral("-"), 0, 1}));
  form.field->setCursorPosition(4);
  EXPECT_EQ(at(form.field, -2, QAccessible::WordBoundary), (Piece{QStringLiteral("900"), 1, 4}));
  EXPECT_EQ(testkit::unansweredTextQuestions(&form), QStringList());
}

}  // namespace
