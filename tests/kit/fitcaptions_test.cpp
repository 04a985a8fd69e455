// Captions at fixed places that are longer than their label: wrapped where the
// label is tall enough, set smaller down to 7 points, and beyond that widened
// (or, when wrapped, made taller) so the whole caption reads at 7 points or
// more. The text itself never changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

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
  // keeps its place and width.
  bool wrapped, fullSize, keepsWidth;
};

const FitCase kCases[] = {
    {"fits as it is", "Size", 80, 16, Qt::AlignLeft, false, false, true, true},
    {"slightly long: smaller type", "Pressure class rating", 100, 16, Qt::AlignLeft, false, false, false, true},
    {"tall label: wraps at full size", "Elbow dims are based on 1.5D", 90, 56, Qt::AlignLeft, false, true, true,
     true},
    {"far too long, one line: widened", "Valve dimensions in inches and pounds per square inch", 60, 16,
     Qt::AlignLeft, false, false, false, false},
    {"far too long, right aligned: widened to the left", "Allowable stress at design temperature", 50, 16,
     Qt::AlignRight, false, false, false, false},
    {"one long word: widened", "Supercalifragilisticexpialidocious", 40, 16, Qt::AlignLeft, false, false, false,
     false},
    {"wrapped label too short: made taller",
     "A long note that needs several lines even at seven points in this narrow box", 120, 28, Qt::AlignLeft, true,
     true, false, true},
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
  if (!c.keepsWidth) {
    // Widened on the side away from its alignment: the aligned edge stays.
    if (c.align & Qt::AlignRight) EXPECT_EQ(l->geometry().right(), placed.right());
    else EXPECT_EQ(l->x(), placed.x());
  }

  // A shorter text later: the caption goes back to its own size and place.
  l->setText(QStringLiteral("Ok"));
  l->repaint();
  EXPECT_EQ(l->geometry(), placed);
  EXPECT_EQ(l->font().pointSizeF(), 8.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitCaptions, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FitCase>& i) { return std::to_string(i.index); });

// A widened caption near the right edge of its frame moves left to stay in it.
TEST(FitCaptionsEdge, WidenedCaptionStaysInsideItsParent) {
  QWidget window;
  window.resize(320, 60);
  auto* l = new QLabel(QStringLiteral("Dimensions in inches and pounds per square inch"), &window);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8);
  l->setFont(f);
  l->setGeometry(270, 10, 40, 16);
  kit::fitCaptions(&window);
  window.show();
  EXPECT_GE(l->font().pointSizeF(), 7.0);
  EXPECT_LE(l->geometry().right(), window.rect().right());
  EXPECT_EQ(testkit::unreadableCaptions(&window), QStringList{});
}

}  // namespace
