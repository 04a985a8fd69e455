// The test run is strict: a Qt warning or critical message fails the test it
// happens in (the handler of the test main), and Q_ASSERT is on in the
// program's own code as well as in the tests.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QWidget>

#include "kit/canvas.h"

namespace {

Q_LOGGING_CATEGORY(probeCategory, "karvell.probe")

TEST(StrictMessages, WarningFailsTheRunningTest) {
  EXPECT_NONFATAL_FAILURE(qWarning("probe warning %d", 42), "Qt warning: probe warning 42");
}

TEST(StrictMessages, CriticalFailsTheRunningTest) {
  EXPECT_NONFATAL_FAILURE(qCritical("probe critical"), "Qt critical: probe critical");
}

// A warning from a category, as Qt's own modules log them.
TEST(StrictMessages, CategoryWarningNamesItsCategory) {
  EXPECT_NONFATAL_FAILURE(qCWarning(probeCategory) << "probe", "(karvell.probe): probe");
}

// Our own warnings carry their file and line into the failure.
TEST(StrictMessages, FailureIsReportedWhereTheWarningIsWritten) {
  testing::TestPartResultArray failures;
  int line = 0;
  {
    testing::ScopedFakeTestPartResultReporter fake(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    line = __LINE__ + 1;
    qWarning("probe with a place");
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
  EXPECT_STREQ(failures.GetTestPartResult(0).file_name(), __FILE__);
  EXPECT_EQ(failures.GetTestPartResult(0).line_number(), line);
}

// Debug and info messages are a developer's notes, not faults; and the
// window requests the offscreen platform cannot carry out pass, while any
// other message from it still fails.
TEST(StrictMessages, DebugInfoAndTheOffscreenPlatformsLimitsPass) {
  testing::TestPartResultArray failures;
  {
    testing::ScopedFakeTestPartResultReporter fake(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    qDebug("probe debug");
    qInfo("probe info");
    QWidget w;
    w.show();
    w.raise();
    w.setFixedSize(200, 100);
    QComboBox box(&w);
    box.addItems({QStringLiteral("c:"), QStringLiteral("d:")});
    box.show();
    box.showPopup();  // the popup takes the keyboard
    box.hidePopup();
  }
  EXPECT_EQ(failures.size(), 0);
  EXPECT_NONFATAL_FAILURE(qWarning("This plugin does not support setWindowOpacity()"),
                          "This plugin does not support setWindowOpacity()");
}

// Q_ASSERT in the platform layer stops the program in a test build: a scale
// of zero width would divide by zero on every drawing call.
TEST(StrictMessagesDeathTest, AssertIsOnInTheProgramsCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        QImage img(10, 10, QImage::Format_RGB32);
        QPainter p(&img);
        kit::Canvas cv(p, QRectF(0, 0, 10, 10));
        cv.setScale(0, 0, 0, 10);
      },
      "ASSERT: \"width != 0 && height != 0\"");
}

}  // namespace
