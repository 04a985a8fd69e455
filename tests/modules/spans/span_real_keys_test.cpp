// Keys on a real X server over the span chart's warning "Results will be
// saved as a PDF file" (the tests' reports go to a PDF file; with a printer
// it says they go to the printer): Y, Alt+Y, Return or Space pressed with
// the Return on Execute, let go at once or held across it, answer nothing; a
// key pressed once it can be read answers it (Escape: Cancel, nothing
// printed).
#include <QPushButton>

#include "realkeys.h"
#include "span_window_fixture.h"

namespace {

TEST_F(SpanWindow, RealHeldKeyLeavesThePrinterWarningUp) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  open("si");
  click("Command2");
  common();
  typeAll({{"Din1", "168.3"}, {"Tin1", "7.11"}});
  kit::setMsgBoxHandler({});
  testkit::activate(w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const QString warning = QString::fromLatin1(spans::kPdfQuestion);
  for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
    SCOPED_TRACE(testkit::describe(k));
    // Reports go to this file in the tests (test_main.cpp).
    QFile::remove(QStringLiteral("printed.pdf"));
    kit::control<QPushButton>(w, "Comexec")->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    const testkit::QuestionRun run =
        testkit::keyOverQuestion(QStringLiteral("Return"), {}, k, QStringLiteral("Escape"));
    testkit::expectAnsweredNothing(run, k, warning);
    EXPECT_FALSE(QFile::exists(QStringLiteral("printed.pdf"))) << "printed";
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  testkit::resetMessages();
}

}  // namespace
