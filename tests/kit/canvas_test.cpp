#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "kit/canvas.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// An image at 1440 dpi, so one pixel is one twip.
QImage twipImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.setDotsPerMeterX(56693);
  img.setDotsPerMeterY(56693);
  img.fill(Qt::white);
  return img;
}

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

struct ScaleCase {
  double left, top, width, height;  // user scale over a 1440 x 720 twip area at (100, 50)
  double x, y;                      // user point
  double devX, devY;                // device pixels (= twips)
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, MapsUserUnitsOntoTheArea) {
  const ScaleCase c = GetParam();
  QImage img = twipImage(2000, 1000);
  QPainter p(&img);
  kit::Canvas cv(p, QRectF(100, 50, 1440, 720));
  if (c.width != 0) cv.setScale(c.left, c.top, c.width, c.height);
  const QPointF d = cv.toDevice(c.x, c.y);
  EXPECT_NEAR(d.x(), c.devX, 1e-9);
  EXPECT_NEAR(d.y(), c.devY, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, CanvasScale,
    ::testing::Values(
        // Default scale: twips from the area's corner.
        ScaleCase{0, 0, 0, 0, 0, 0, 100, 50}, ScaleCase{0, 0, 0, 0, 720, 360, 820, 410},
        // 0..10 across, 0..5 down: 144 twips a unit.
        ScaleCase{0, 0, 10, 5, 5, 2.5, 820, 410},
        // y axis upwards, origin in the middle of the left edge.
        ScaleCase{0, 2.5, 10, -5, 10, -2.5, 1540, 770}, ScaleCase{0, 2.5, 10, -5, 0, 2.5, 100, 50},
        // Offset left edge.
        ScaleCase{-5, 0, 10, 5, 0, 0, 820, 50}));

TEST(Canvas, LinesBoxesAndCirclesLandWhereTheScaleSays) {
  QImage img = twipImage(1000, 1000);
  {
    QPainter p(&img);
    kit::Canvas cv(p, QRectF(0, 0, 1000, 1000));
    cv.setScale(0, 100, 100, -100);  // y upwards, 10 twips a unit
    cv.line(10, 90, 90, 90);         // horizontal at device y 100
    EXPECT_DOUBLE_EQ(cv.currentX(), 90);
    cv.lineTo(90, 50);               // from the end of the last line
    cv.box(20, 40, 40, 20, kit::Canvas::Box::Filled);  // device x 200..400, y 600..800
    cv.box(60, 40, 80, 20);                            // outline, transparent inside
    cv.setFillStyle(kit::FillStyle::Solid);
    cv.setFillColor(Qt::black);
    cv.circle(50, 80, 5);  // filled disc about device (500, 200), radius 50
  }
  EXPECT_TRUE(dark(img, 500, 100));
  EXPECT_FALSE(dark(img, 500, 130));
  EXPECT_TRUE(dark(img, 900, 300));   // the lineTo
  EXPECT_TRUE(dark(img, 300, 700));   // filled box
  EXPECT_FALSE(dark(img, 700, 700));  // outline box inside
  EXPECT_TRUE(dark(img, 600, 700));   // its left edge
  EXPECT_FALSE(dark(img, 300, 300));
  EXPECT_TRUE(dark(img, 500, 200));   // disc centre
  EXPECT_TRUE(dark(img, 540, 200));
  EXPECT_FALSE(dark(img, 560, 200));
}

TEST(Canvas, ArcRunsCounterClockwiseFromThreeOClock) {
  QImage img = twipImage(600, 600);
  {
    QPainter p(&img);
    kit::Canvas cv(p, QRectF(0, 0, 600, 600));
    cv.setDrawWidth(2);
    cv.arc(300, 300, 200, 0, kPi);  // upper half only
  }
  EXPECT_TRUE(dark(img, 300, 100));
  EXPECT_FALSE(dark(img, 300, 500));
  EXPECT_FALSE(dark(img, 300, 300));  // no spokes without negative angles
}

TEST(Canvas, TextKeepsACurrentPosition) {
  QImage img = twipImage(3000, 3000);
  {
    // The canvas gives the painter back its state as it goes, before the
    // painter ends and the picture is read.
    QPainter p(&img);
    kit::Canvas cv(p, QRectF(0, 0, 3000, 3000));
    cv.setFont(QStringLiteral("Arial"), 10);
    cv.moveTo(200, 300);
    cv.printText(QStringLiteral("AB"));
    EXPECT_NEAR(cv.currentX(), 200 + cv.textWidth(QStringLiteral("AB")), 1e-9);
    EXPECT_DOUBLE_EQ(cv.currentY(), 300);
    cv.print(QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(cv.currentX(), 0);  // back to the left edge
    EXPECT_NEAR(cv.currentY(), 300 + cv.textHeight(), 1e-9);
    // 10 pt lines are a little more than 200 twips apart.
    EXPECT_GT(cv.textHeight(), 200);
    EXPECT_LT(cv.textHeight(), 260);
  }
  bool ink = false;
  for (int y = 300; y < 500 && !ink; ++y)
    for (int x = 200; x < 300 && !ink; ++x) ink = dark(img, x, y);
  EXPECT_TRUE(ink);
}

TEST(Canvas, TabColumnsAndPrintZones) {
  QImage img = twipImage(100, 100);
  QPainter p(&img);
  kit::Canvas cv(p, QRectF(0, 0, 20000, 20000));
  cv.setFont(QStringLiteral("Arial"), 8);
  cv.tab(11);
  const double col = cv.currentX() / 10;
  // Arial's average character width is 904/2048 em: 8 pt x 0.4414 x 20 = 70.6 twips.
  EXPECT_NEAR(col, 70.6, 0.5);
  cv.tab(110);
  cv.nextZone();  // zones start at columns 1, 15, ..., 99, 113
  EXPECT_NEAR(cv.currentX(), 112 * col, 1e-6);
  cv.nextZone();  // already on a zone start: the next one
  EXPECT_NEAR(cv.currentX(), 126 * col, 1e-6);
  const double y = cv.currentY();
  cv.tab(5);  // behind the position: next line first
  EXPECT_NEAR(cv.currentX(), 4 * col, 1e-6);
  EXPECT_NEAR(cv.currentY(), y + cv.textHeight(), 1e-9);
}

}  // namespace

namespace {
// A named colour given to circle or arc is the colour, not the aspect ratio:
// the circle keeps its full horizontal radius.
TEST(Canvas, NamedColourIsNotAnAspectRatio) {
  QImage img = twipImage(600, 600);
  {
    QPainter p(&img);
    kit::Canvas cv(p, QRectF(0, 0, 600, 600));
    cv.setDrawWidth(2);
    cv.circle(300, 300, 200, Qt::black);
    cv.arc(300, 300, 100, 0, kPi, Qt::black);
  }
  EXPECT_TRUE(dark(img, 500, 300) || dark(img, 499, 300) || dark(img, 501, 300));
  EXPECT_TRUE(dark(img, 300, 100) || dark(img, 300, 99) || dark(img, 300, 101));
  EXPECT_TRUE(dark(img, 400, 300) || dark(img, 399, 300) || dark(img, 401, 300));
}
}  // namespace
