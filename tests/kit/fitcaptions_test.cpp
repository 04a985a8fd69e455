// Captions at fixed places that are longer than their label: wrapped where the
// label is tall enough, set smaller down to 7 points, and beyond that widened
// (or, when wrapped, made taller) so the whole caption reads at 7 points or
// more. The text itself never changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <vector>

#include "kit/ui/celltext.h"
#include "testkit.h"

namespace {

struct FitCase {
  const char* what;
  const char* text;
  int width, height;
  Qt::Alignment align;
  bool wrap;
  // Expected: the caption ends wrapped, at the full 8 points, and the label
  // keeps its place and width; widened, it keeps its aligned edge.
  bool wrapped, fullSize, keepsWidth, keepsAlignedEdge = true;
};

const FitCase kCases[] = {
    {"fits as it is", "Size", 80, 16, Qt::AlignLeft, false, false, true, true},
    {"slightly long, room beside: widened at full size", "Pressure class rating", 100, 16, Qt::AlignLeft, false,
     false, true, false},
    {"tall label: wraps at full size", "Elbow dims are based on 1.5D", 90, 56, Qt::AlignLeft, false, true, true,
     true},
    {"far too long, one line: widened, moved left to stay in the window",
     "Valve dimensions in inches and pounds per square inch", 60, 16, Qt::AlignLeft, false, false, true, false,
     false},
    {"far too long, right aligned: widened to the left", "Allowable stress at design temperature", 50, 16,
     Qt::AlignRight, false, false, true, false},
    {"one long word: widened", "Supercalifragilisticexpialidocious", 40, 16, Qt::AlignLeft, false, false, true,
     false},
    {"wrapped label too short: made taller at full size",
     "A long note that needs several lines even at seven points in this narrow box", 120, 28, Qt::AlignLeft, true,
     true, true, true},
};

class FitCaptions : public testing::TestWithParam<FitCase> {};

TEST_P(FitCaptions, WholeCaptionAtSevenPointsOrMore) {
  const FitCase& c = GetParam();
  QWidget window;
  window.resize(400, 200);
  auto* l = new QLabel(QString::fromLatin1(c.text), &window);
  l->setObjectName(QStringLiteral("caption"));
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8);
  l->setFont(f);
  l->setAlignment(c.align | Qt::AlignVCenter);
  l->setWordWrap(c.wrap);
  const QRect placed(150, 40, c.width, c.height);
  l->setGeometry(placed);
  kit::fitCaptions(&window);
  window.show();
  testkit::flushDeletes();

  EXPECT_EQ(l->text(), QString::fromLatin1(c.text));
  EXPECT_GE(l->font().pointSizeF(), 7.0);
  EXPECT_EQ(l->font().pointSizeF() == 8.0, c.fullSize);
  EXPECT_EQ(l->wordWrap(), c.wrapped);
  EXPECT_EQ(l->width() == c.width, c.keepsWidth);
  EXPECT_EQ(testkit::unreadableCaptions(&window), QStringList{});
  EXPECT_EQ(testkit::cutOffLabels(&window), QStringList{});
  // Widened on the side away from its alignment: the aligned edge stays
  // where the window has room.
  EXPECT_EQ(c.align & Qt::AlignRight ? l->geometry().right() == placed.right() : l->x() == placed.x(),
            c.keepsAlignedEdge);

  // A shorter text later: the caption goes back to its own size and place.
  l->setText(QStringLiteral("Ok"));
  l->repaint();
  EXPECT_EQ(l->geometry(), placed);
  EXPECT_EQ(l->font().pointSizeF(), 8.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitCaptions, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FitCase>& i) { return std::to_string(i.index); });

// A caption in Arial 8 at `at` alone in the window, fitted and shown.
QLabel* fittedAlone(QWidget* window, const char* text, const QRect& at) {
  auto* l = new QLabel(QString::fromLatin1(text), window);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8);
  l->setFont(f);
  l->setGeometry(at);
  kit::fitCaptions(window);
  window->show();
  testkit::flushDeletes();
  return l;
}

// A widened caption near the right edge of its frame moves left to stay in it.
TEST(FitCaptionsEdge, WidenedCaptionStaysInsideItsParent) {
  QWidget window;
  window.resize(320, 60);
  QLabel* l = fittedAlone(&window, "Dimensions in inches and pounds per square inch", {270, 10, 40, 16});
  EXPECT_GE(l->font().pointSizeF(), 7.0);
  EXPECT_LE(l->geometry().right(), window.rect().right());
  EXPECT_EQ(testkit::unreadableCaptions(&window), QStringList{});
}

}  // namespace

// A value growing past its box beside other captions (its prompt on its
// left, a unit on its right, the frame's edge): it wraps or widens into the
// free space, its text never drawn over theirs nor out of its frame, at 7
// points or more.
struct Around {
  const char* text;
  QRect box;
  Qt::Alignment align;
};

struct Beside {
  const char* what;
  const char* value;
  int frameWidth;
  QRect box;  // the value's label, in its frame
  Qt::Alignment align;
  std::vector<Around> others;  // the captions around it
  // Expected: wrapped, at the full 8 points, and its aligned edge where it was.
  bool wrapped, fullSize, keepsAlignedEdge;
};

const Beside kBeside[] = {
    {"at its frame's edge, a prompt on its left, room below: wrapped at full size",
     "-8264.574 MPa, Node 83, 898 % along its elbow, over SA", 330, {135, 10, 185, 16}, Qt::AlignLeft,
     {{"True arcs, governing:", {10, 10, 120, 16}, Qt::AlignLeft}}, true, true, true},
    {"right-aligned, its prompt's text short: widened to the left at full size", "-81234567.0123456", 360,
     {165, 10, 80, 16}, Qt::AlignRight,
     {{"SA =", {10, 10, 150, 16}, Qt::AlignLeft}, {"MPa", {250, 10, 40, 16}, Qt::AlignLeft}}, false, true, true},
    {"right-aligned, no room to its left: widened to the right", "-81234567.0123456", 360, {105, 10, 70, 16},
     Qt::AlignRight, {{"Range SA =", {10, 10, 95, 16}, Qt::AlignRight}}, false, true, false},
    {"boxed in on its row, a row below: set smaller in its own box", "-8138.00000", 360, {110, 10, 58, 16},
     Qt::AlignRight,
     {{"SA =", {10, 10, 98, 16}, Qt::AlignRight}, {"MPa", {170, 10, 30, 16}, Qt::AlignLeft},
      {"Overstressed points:", {10, 28, 190, 16}, Qt::AlignLeft}},
     false, false, true},
};

// The text of a label as the font lays it out, in its window.
QRect textOf(const QLabel* l) {
  const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QRect r = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
  return QRect(l->mapTo(l->window(), r.topLeft()), r.size());
}

class FitBeside : public testing::TestWithParam<Beside> {};

TEST_P(FitBeside, ValueNeverDrawnOverAnotherCaption) {
  const Beside& c = GetParam();
  QWidget window;
  window.resize(400, 200);
  auto* frame = new QWidget(&window);
  frame->setGeometry(20, 20, c.frameWidth, 120);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8);
  window.setFont(f);
  std::vector<QLabel*> others;
  for (const Around& a : c.others) {
    others.push_back(new QLabel(QString::fromLatin1(a.text), frame));
    others.back()->setAlignment(a.align | Qt::AlignVCenter);
    others.back()->setGeometry(a.box);
  }
  auto* value = new QLabel(QString::fromLatin1(c.value), frame);
  value->setObjectName(QStringLiteral("value"));
  value->setAlignment(c.align | Qt::AlignVCenter);
  value->setGeometry(c.box);
  kit::fitCaptions(&window);
  window.show();
  testkit::flushDeletes();
  value->repaint();

  EXPECT_EQ(value->text(), QString::fromLatin1(c.value));
  EXPECT_GE(value->font().pointSizeF(), 7.0);
  EXPECT_EQ(value->font().pointSizeF() == 8.0, c.fullSize);
  EXPECT_EQ(value->wordWrap(), c.wrapped);
  const bool right = c.align & Qt::AlignRight;
  EXPECT_EQ(right ? value->geometry().right() == c.box.right() : value->x() == c.box.x(), c.keepsAlignedEdge);
  for (size_t i = 0; i < others.size(); ++i) {
    EXPECT_FALSE(textOf(value).intersects(textOf(others[i]))) << others[i]->text().toStdString();
    EXPECT_EQ(others[i]->geometry(), c.others[i].box) << "the others stay where they are";
  }
  EXPECT_EQ(testkit::overlappingCaptions(&window), QStringList{});
  EXPECT_EQ(testkit::captionsRunningOut(&window), QStringList{});
  EXPECT_EQ(testkit::unreadableCaptions(&window), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Cases, FitBeside, testing::ValuesIn(kBeside),
                         [](const testing::TestParamInfo<Beside>& i) { return std::to_string(i.index); });

// A caption the window moves after it was fitted (a caption sheet's top) is
// fitted again from where the window put it, not from where it first stood.
TEST(FitCaptionsMoved, RefittedFromWhereTheWindowPutIt) {
  QWidget window;
  window.resize(400, 200);
  QLabel* l = fittedAlone(&window, "Allowable stress at design temperature", {150, 40, 50, 16});
  ASSERT_GT(l->width(), 50);
  l->move(150, 100);
  l->resize(50, 16);
  l->setText(QStringLiteral("Ok"));
  l->repaint();
  EXPECT_EQ(l->geometry(), QRect(150, 100, 50, 16));
}
