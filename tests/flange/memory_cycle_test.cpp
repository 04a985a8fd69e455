// Open the flange window, load a file through the file manager, Execute,
// close: a hundred times over, nothing the program keeps grows.
#include <QApplication>
#include <QTest>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "input/flange_fixture.h"
#include "kit/ui/filelists.h"
#include "memoryprobe.h"

void registerFlangeModule();

namespace {

class FlangeCycle : public FlangeWindow {
 protected:
  void SetUp() override { registerFlangeModule(); }
  void click(const char* name) {
    QPushButton* b = w->button(QString::fromLatin1(name));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }
  // As a user does it: the window shown, Open, the file clicked, Execute, close.
  void cycle() {
    open("eng");
    w->show();
    click("Command4");
    auto* fm = kit::Forms::find<Filemanager>();
    ASSERT_NE(fm, nullptr);
    fm->formActivate();
    auto* files = fm->findChild<kit::FileListBox*>(QStringLiteral("File1"));
    ASSERT_EQ(files->count(), 1);
    files->setCurrentRow(0);
    testkit::flushDeletes();
    click("Commandexec");
    ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
    testkit::answerNext(kit::MsgAnswer::Ok);
    w->close();
    testkit::flushDeletes();
  }
};

TEST_F(FlangeCycle, HundredRunsKeepNothing) {
  const QString dir = testkit::tempDir();
  app::mainMenu()->setUserdir(dir);
  open("eng");
  asmePressureCase();
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("flg"), dir + "/case.flg").ok);
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();
  // The first runs fill what is made once (fonts, the results windows kept).
  qsizetype windows = 0;
  int runs = 0;
  const testkit::Kept kept = testkit::keptOver(10, 100, [&] {
    ASSERT_NO_FATAL_FAILURE(cycle());
    if (++runs == 10) windows = kit::Forms::loaded().size();
  });
  ASSERT_FALSE(HasFatalFailure());
  // A few objects come and go with pending timers and deferred deletions;
  // one kept per run would be a hundred.
  EXPECT_LE(kept.objects, 10) << kept.survivors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(kit::Forms::loaded().size(), windows);
  // The style's cached pictures of closed windows grew the heap by about
  // 20 KB a run.
  EXPECT_LT(kept.bytes, 100 * 4096L) << kept.bytes << " bytes more after 100 runs";
}

}  // namespace
