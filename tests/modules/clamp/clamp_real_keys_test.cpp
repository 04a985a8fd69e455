// Keys on a real X server over the clamp's question that raises Phi to 5
// degrees: Y, Alt+Y, Return or Space pressed with the Return on Execute,
// let go at once or held across it, answer nothing; a key pressed once it
// can be read answers it (Escape: Cancel, the run stops, no results).
#include "clamp_fixture.h"
#include "realkeys.h"

namespace {

using namespace clamptest;

TEST_F(ClampWindow, RealHeldKeyLeavesThePhiQuestionUp) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  golden(false);
  kit::setMsgBoxHandler({});
  const QString question = QStringLiteral(
      "Minimum design angle for 'Phi' is 5 deg, even if there is no slope. This will be revised in input data prior "
      "to execution. ");
  for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
    SCOPED_TRACE(testkit::describe(k));
    // Each run raises Phi in its field: typed again below 5 for the next.
    type("hubphi", "3");
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Command1->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    const testkit::QuestionRun run = testkit::keyOverQuestion(QStringLiteral("Return"), {}, k, QStringLiteral("Escape"));
    testkit::expectAnsweredNothing(run, k, question);
    EXPECT_EQ(results(), nullptr);
  }
  testkit::resetMessages();
}

}  // namespace
