// Open the flange window, load a file through the file manager, Execute,
// close: a hundred times over, nothing the program keeps grows.
#include <QApplication>
#include <QTest>
#include <atomic>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "input/flange_fixture.h"
#include "kit/ui/filelists.h"

void registerFlangeModule();

// Qt's object hooks (the ones debugging tools use): every QObject made and
// destroyed anywhere, not only those in a parent tree.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

std::atomic<long> gLiveObjects{0};
enum { kAddQObject = 3, kRemoveQObject = 4 };

class ObjectCounter {
 public:
  ObjectCounter() : add_(qtHookData[kAddQObject]), remove_(qtHookData[kRemoveQObject]) {
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(+[](QObject*) { ++gLiveObjects; });
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(+[](QObject*) { --gLiveObjects; });
  }
  ~ObjectCounter() {
    qtHookData[kAddQObject] = add_;
    qtHookData[kRemoveQObject] = remove_;
  }

 private:
  quintptr add_, remove_;
};

// Bytes of the heap in use; 0 where the C library does not tell.
long heapInUse() {
#ifdef __GLIBC__
  return static_cast<long>(mallinfo2().uordblks);
#else
  return 0;
#endif
}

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
  ObjectCounter counter;
  // The first runs fill what is made once (fonts, the results windows kept).
  for (int i = 0; i < 10; ++i) ASSERT_NO_FATAL_FAILURE(cycle());
  const long objects = gLiveObjects, heap = heapInUse();
  const qsizetype windows = kit::Forms::loaded().size();
  for (int i = 0; i < 100; ++i) ASSERT_NO_FATAL_FAILURE(cycle());
  // A few objects come and go with pending timers and deferred deletions;
  // one kept per run would be a hundred.
  EXPECT_LE(gLiveObjects - objects, 10) << gLiveObjects - objects << " objects more after 100 runs";
  EXPECT_EQ(kit::Forms::loaded().size(), windows);
  // The style's cached pictures of closed windows grew the heap by about
  // 20 KB a run; what is left is the allocator's own bookkeeping.
  EXPECT_LT(heapInUse() - heap, 100 * 4096L) << heapInUse() - heap << " bytes more after 100 runs";
}

}  // namespace
