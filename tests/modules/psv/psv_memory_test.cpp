// The PSV window opened, a saved gas case read through the file manager,
// executed and closed, three hundred times over: nothing the program keeps
// grows.
#include <QLabel>
#include <memory>
#include <vector>

#include "app/formmain.h"
#include "datafiles/record.h"
#include "memoryprobe.h"
#include "modules/psv/psv.h"
#include "windowfixture.h"

namespace {

// Runs measured after the first ones have filled what is made once. Each
// costs about 0.1 s of CPU in the sanitizer build (the window is built anew).
constexpr int kRuns = 300;

class PsvCycle : public testkit::WindowFixture<PSV> {
 protected:
  PsvCycle() : WindowFixture({"PSV", "Filemanager"}) {}
};

TEST_F(PsvCycle, RepeatedRunsKeepLessThanHalfAKilobyteEach) {
  const QString dir = testkit::tempDir();
  app::mainMenu()->setUserdir(dir);
  open("si");
  typeAll({{"Txtoutpipe", "168.3"}, {"Txtoutwall", "7.11"}, {"Text5", "100"}, {"Text3", "10"}, {"Text11", "1"},
           {"Text4", "10000"}, {"Text6", "28"}, {"Text12", "1.4"}, {"Text7", "1000"}, {"Text14", "2"}});
  choose("Optuserorif");
  type("Text8", "1186");
  click("Cmdcalc");
  ASSERT_FALSE(w->Lblf1go->text().trimmed().isEmpty()) << "the case does not execute";
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord(QStringLiteral("psv")), dir + "/gas.psv").ok);
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();

  testkit::expectRunsKeepLittle(kRuns, "Command2", PSV::kName, "Cmdread", "Cmdcalc");
}

// The probe itself: a run that keeps a kilobyte and an object is seen.
TEST(MemoryProbe, SeesWhatEachRunKeeps) {
  std::vector<std::unique_ptr<char[]>> bytes;
  std::vector<std::unique_ptr<QObject>> objects;
  const testkit::Kept kept = testkit::keptOver(1, 50, [&] {
    bytes.emplace_back(new char[1024]);
    objects.emplace_back(new QObject);
    objects.back()->setObjectName(QStringLiteral("kept"));
  });
  EXPECT_GE(kept.bytes, 50 * 1024L);
  EXPECT_EQ(kept.objects, 50);
  ASSERT_FALSE(kept.survivors.isEmpty());
  EXPECT_EQ(kept.survivors.front(), "QObject kept");
}

}  // namespace
