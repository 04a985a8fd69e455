// Colours that say something shown so that they can be read: the shade a
// red or blue takes on each ground the windows use (WCAG contrast worked out
// here from the sRGB values, not from the rule), the white plate where no
// shade of its hue reads, the red ground under white letters, and a window's
// caption sheet applied on a mid-grey window, measured on its pixels.
#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>

#include "kit/captionsheet.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/forms.h"
#include "kit/ui/legiblecolours.h"
#include "testkit.h"

namespace {

using kit::Kind;

// WCAG 2: sRGB channel to linear, relative luminance, contrast.
double linear(int v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& c) {
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
double contrast(const QColor& a, const QColor& b) {
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The hue kept: the channels in the same order, the largest well ahead of the
// smallest (a red stays a red, never a brown-grey).
bool sameHue(const QColor& shade, const QColor& meaning) {
  const auto order = [](const QColor& c) {
    return std::tuple(c.red() >= c.green(), c.green() >= c.blue(), c.red() >= c.blue());
  };
  const int hi = std::max({shade.red(), shade.green(), shade.blue()});
  const int lo = std::min({shade.red(), shade.green(), shade.blue()});
  return order(shade) == order(meaning) && hi >= 0x80 && hi - lo >= 0x40;
}

TEST(LegibleColours, ContrastIsWcags) {
  // Worked by hand: pure red on white 4.00, on the mid grey 1.01, white on
  // pure red 4.00, blue on white 8.59.
  EXPECT_NEAR(kit::contrastRatio(Qt::red, Qt::white), 4.00, 0.005);
  EXPECT_NEAR(kit::contrastRatio(Qt::red, QColor(0x80, 0x80, 0x80)), 1.01, 0.005);
  EXPECT_NEAR(kit::contrastRatio(Qt::blue, Qt::white), 8.59, 0.005);
  EXPECT_NEAR(kit::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(kit::contrastRatio(Qt::red, Qt::white), contrast(Qt::red, Qt::white));
}

// Each colour a window says something by, on each ground a window shows it
// on: a shade of its own hue that reads 4.5:1, itself where it reads already.
TEST(LegibleColours, LettersTakeTheNearestShadeOfTheirHueThatReads) {
  const QColor red(255, 0, 0), darkRed(0xC0, 0, 0), blue(0, 0, 255), green(0, 0x80, 0);
  const struct {
    QColor meaning, ground;
    bool itself;
  } cases[] = {
      {red, Qt::white, false},                   // 4.00
      {red, QColor(0xEF, 0xEF, 0xEF), false},    // the window's face: 3.48
      {red, QColor(0xC0, 0xC0, 0xC0), false},    // the light grey of the older windows: 2.20
      {darkRed, QColor(0xC0, 0xC0, 0xC0), false},  // 3.56
      {darkRed, Qt::white, true},                // 6.49
      {blue, QColor(0xEF, 0xEF, 0xEF), true},    // 7.50
      {blue, QColor(0xC0, 0xC0, 0xC0), false},   // 4.73: darker, for a frame's shaded inside
      {green, Qt::white, true},                  // 5.14
      {red, QColor(0x40, 0x40, 0x40), false},    // a dark ground: a paler red
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.meaning.name().toStdString() + " on " + c.ground.name().toStdString());
    const QColor shade = kit::legibleLetters(c.meaning, c.ground);
    ASSERT_TRUE(shade.isValid());
    EXPECT_GE(contrast(shade, c.ground), 4.5);
    EXPECT_TRUE(sameHue(shade, c.meaning)) << shade.name().toStdString();
    if (c.itself) EXPECT_EQ(shade, c.meaning);
    else EXPECT_NE(shade, c.meaning);
  }
  // Red on the mid grey of a results window: darker than 0x3A0000 or paler
  // than any pink; blue likewise. No shade that still shows the hue reads.
  EXPECT_FALSE(kit::legibleLetters(red, QColor(0x80, 0x80, 0x80)).isValid());
  EXPECT_FALSE(kit::legibleLetters(blue, QColor(0x80, 0x80, 0x80)).isValid());
}

// White on a red ground (a failing verdict): the red darkens until white
// reads 4.5:1; black on cyan (complied) reads as it is; the two grounds stay
// apart at a glance.
TEST(LegibleColours, AGroundTakesTheShadeItsLettersReadOn) {
  const QColor red = kit::legibleGround(Qt::red, Qt::white);
  ASSERT_TRUE(red.isValid());
  EXPECT_GE(contrast(Qt::white, red), 4.5);
  EXPECT_TRUE(sameHue(red, Qt::red)) << red.name().toStdString();
  EXPECT_EQ(kit::legibleGround(Qt::cyan, Qt::black), QColor(Qt::cyan));
  EXPECT_EQ(kit::legibleGround(Qt::red, Qt::black), QColor(Qt::red));  // 5.25
  EXPECT_GT(contrast(red, Qt::cyan), 3.0);
}

// A window as the supports and clamp windows are: mid grey, a verdict and a
// value written by a caption sheet, red when they fail. The letters show on
// a white plate in a red that reads; passing, blue on the same plate; on a
// window made light, the plate goes and the red is the shade that reads on
// it. The colour the sheet gave stays what the control says.
TEST(LegibleColours, ASheetsColoursReadOnAMidGreyWindowWithPictures) {
  kit::Form w(QStringLiteral("greyprobe"));
  w.setWindowTitle(QStringLiteral("Grey probe"));
  w.resize(420, 120);
  w.setAutoFillBackground(true);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  w.setPalette(p);
  QLabel *verdict = nullptr, *value = nullptr;
  kit::build(&w, {
      {"lblverdict", Kind::Label, "", 120, 120, 4000, 285, {.bold = kit::Face::Bold}, &verdict},
      {"lblvalue", Kind::Label, "", 120, 600, 1200, 285, {}, &value},
  });
  w.show();
  kit::CaptionSheet s;
  s.set(w.objectName(), "lblverdict", QStringLiteral("Over-stressed."));
  s.set(w.objectName(), "lblvalue", QStringLiteral("217.948"));
  s.color(w.objectName(), "lblverdict", kit::kRed);
  s.check(w.objectName(), "lblvalue", true);
  kit::applyCaptions(&w, s);
  EXPECT_EQ(kit::lettersColour(verdict), kit::kRed);
  EXPECT_EQ(kit::lettersColour(value), kit::kRed);
  for (QLabel* l : {verdict, value}) {
    EXPECT_TRUE(l->autoFillBackground());
    EXPECT_GE(contrast(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window)), 4.5);
    EXPECT_TRUE(sameHue(l->palette().color(QPalette::WindowText), Qt::red));
  }
  EXPECT_TRUE(testkit::faintColours(&w).isEmpty()) << testkit::faintColours(&w).join('\n').toStdString();
  testkit::savePng(&w, QStringLiteral("legible_grey_failing"));

  s.check(w.objectName(), "lblvalue", false);
  kit::applyCaptions(&w, s);
  EXPECT_EQ(kit::lettersColour(value), kit::kBlue);
  EXPECT_TRUE(sameHue(value->palette().color(QPalette::WindowText), Qt::blue));
  EXPECT_TRUE(testkit::faintColours(&w).isEmpty()) << testkit::faintColours(&w).join('\n').toStdString();

  // The window made light: red letters need no plate there.
  p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
  w.setPalette(p);
  kit::settleColours(&w);
  EXPECT_FALSE(verdict->autoFillBackground());
  EXPECT_GE(contrast(verdict->palette().color(QPalette::WindowText), QColor(0xEF, 0xEF, 0xEF)), 4.5);
  EXPECT_TRUE(testkit::faintColours(&w).isEmpty()) << testkit::faintColours(&w).join('\n').toStdString();
  testkit::savePng(&w, QStringLiteral("legible_light_failing"));
}

// The check itself: pure red letters on the mid grey are found, with the
// colours measured; black on the same grey says nothing by its colour.
TEST(LegibleColours, FaintLettersAreFoundOnThePixels) {
  QWidget w;
  w.resize(300, 80);
  w.setAutoFillBackground(true);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  w.setPalette(p);
  w.setObjectName(QStringLiteral("probe"));
  auto* red = new QLabel(QStringLiteral("Over-stressed."), &w);
  red->setObjectName(QStringLiteral("red"));
  red->setGeometry(8, 8, 200, 20);
  QPalette rp = red->palette();
  rp.setColor(QPalette::WindowText, Qt::red);
  red->setPalette(rp);
  auto* black = new QLabel(QStringLiteral("Stresses"), &w);
  black->setObjectName(QStringLiteral("black"));
  black->setGeometry(8, 40, 200, 20);
  w.show();
  const QStringList found = testkit::faintColours(&w);
  ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
  EXPECT_TRUE(found[0].startsWith(QStringLiteral("probe/red shows its letters in #ff0000 on #808080: 1.01:1")))
      << found[0].toStdString();
}

}  // namespace
