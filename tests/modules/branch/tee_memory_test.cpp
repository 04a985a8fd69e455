// The tee design window opened, a saved B31.3 case read through the file
// manager, executed (its results window opens) and closed,
// three hundred times over: nothing the program keeps grows.
#include "branch_window_fixture.h"
#include "datafiles/record.h"
#include "memoryprobe.h"

namespace {

// Runs measured after the first ones have filled what is made once. Each
// costs about 0.1 s of CPU in the sanitizer build (the window is built anew).
constexpr int kRuns = 300;

TEST_F(TeeWindow, RepeatedRunsKeepLessThanHalfAKilobyteEach) {
  const QString dir = testkit::tempDir();
  app::mainMenu()->setUserdir(dir);
  open("si");
  golden();
  click("Cmdcalc");
  ASSERT_EQ(b313("Label20"), "Reinforcement is acceptable.");
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord(QStringLiteral("tee")), dir + "/ring.tee").ok);
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();

  testkit::expectRunsKeepLittle(kRuns, "Command3", teedesign::kName, "Cmdread", "Cmdcalc");
}

}  // namespace
