#include "memoryprobe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <unordered_set>

#include "app/formmain.h"
#include "datafiles/filemanager.h"
#include "kit/ui/control.h"
#include "kit/ui/filelists.h"
#include "kit/ui/forms.h"
#include "testkit.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live allocations (its allocator_interface.h,
// which not every compiler package installs).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

extern Q_CORE_EXPORT quintptr qtHookData[];

namespace testkit {
namespace {

enum { kAddQObject = 3, kRemoveQObject = 4 };

// Objects may be made on Qt's own threads too.
std::mutex gMutex;
std::unordered_set<QObject*>& liveSet() {
  static std::unordered_set<QObject*> s;
  return s;
}

long gNet = 0;

void added(QObject* o) {
  std::lock_guard lock(gMutex);
  ++gNet;
  liveSet().insert(o);
}
void removed(QObject* o) {
  std::lock_guard lock(gMutex);
  --gNet;
  liveSet().erase(o);
}

}  // namespace

ObjectCounter::ObjectCounter() : add_(qtHookData[kAddQObject]), remove_(qtHookData[kRemoveQObject]) {
  {
    std::lock_guard lock(gMutex);
    liveSet().clear();
    // Room for every object of a big window at once, made now, so the
    // counter's own table does not grow while the heap is measured.
    liveSet().reserve(1 << 15);
    gNet = 0;
  }
  qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
  qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

ObjectCounter::~ObjectCounter() {
  qtHookData[kAddQObject] = add_;
  qtHookData[kRemoveQObject] = remove_;
  std::lock_guard lock(gMutex);
  liveSet().clear();
}

long ObjectCounter::live() const {
  std::lock_guard lock(gMutex);
  return gNet;
}

QStringList ObjectCounter::survivors() const {
  std::lock_guard lock(gMutex);
  QStringList out;
  for (QObject* o : liveSet())
    out << QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
  out.sort();
  return out;
}

int ObjectCounter::pendingSingleShots() const {
  std::lock_guard lock(gMutex);
  int n = 0;
  for (QObject* o : liveSet())
    if (qstrcmp(o->metaObject()->className(), "QSingleShotTimer") == 0) ++n;
  return n;
}

namespace {
std::atomic<bool> watchingAllocations{false};
std::atomic<size_t> largestAllocation{0};
}  // namespace

LargestAllocation::LargestAllocation() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer keeps a few hooks for the whole run: installed once.
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks(
                                 [](const volatile void*, size_t size) {
                                   if (!watchingAllocations.load(std::memory_order_relaxed)) return;
                                   size_t was = largestAllocation.load(std::memory_order_relaxed);
                                   while (size > was && !largestAllocation.compare_exchange_weak(was, size)) {
                                   }
                                 },
                                 [](const volatile void*) {}) != 0;
  EXPECT_TRUE(hooked) << "the sanitizer took no allocation hook";
#endif
  largestAllocation = 0;
  watchingAllocations = true;
}

LargestAllocation::~LargestAllocation() { watchingAllocations = false; }

size_t LargestAllocation::bytes() const { return largestAllocation.load(); }

long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>(m.uordblks + m.hblkhd);
#else
  return 0;
#endif
}

Kept keptOver(int warmUp, int cycles, const std::function<void()>& cycle) {
  for (int i = 0; i < warmUp; ++i) cycle();
  ObjectCounter counter;
  const long heap = heapInUse();
  for (int i = 0; i < cycles && !testing::Test::HasFatalFailure(); ++i) cycle();
  // A run's delayed calls (a bound, a repaint) are no object kept: the
  // count waits for those the runs started to fire, however slow the
  // machine, within a minute.
  QDeadlineTimer settled(60000);
  while (counter.pendingSingleShots() > 0 && !settled.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  flushDeletes();
  return {heapInUse() - heap, counter.live(), counter.survivors()};
}

void openReadExecuteClose(const char* menuButton, const char* window, const char* readButton,
                          const char* executeButton) {
  resetMessages();
  formmain* menu = app::mainMenu();
  menu->show();
  click(kit::control<QWidget>(menu, menuButton));
  kit::Form* module = kit::Forms::find(QString::fromLatin1(window));
  ASSERT_NE(module, nullptr);
  click(kit::control<QWidget>(module, readButton));
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  activate(fm);
  auto* files = kit::control<kit::FileListBox>(fm, "File1");
  ASSERT_GE(files->count(), 1);
  clickRow(files, 0);
  ASSERT_EQ(kit::Forms::find<Filemanager>(), nullptr) << "the file was not read";
  click(kit::control<QWidget>(module, executeButton));
  ASSERT_TRUE(messages().empty()) << "Execute refused: " << messages().front().text.toStdString();
  answerNext(kit::MsgAnswer::Ok);
  module->close();
  flushDeletes();
  ASSERT_EQ(kit::Forms::find(QString::fromLatin1(window)), nullptr);
}

void expectRunsKeepLittle(int runs, const char* menuButton, const char* window, const char* readButton,
                          const char* executeButton) {
  const Kept kept = keptOver(10, runs, [&] {
    ASSERT_NO_FATAL_FAILURE(openReadExecuteClose(menuButton, window, readButton, executeButton));
  });
  if (testing::Test::HasFatalFailure()) return;
  // A few objects come and go with pending timers; one kept per run would be hundreds.
  EXPECT_LE(kept.objects, 10) << kept.survivors.join(QLatin1Char('\n')).toStdString();
  EXPECT_LT(kept.bytes, runs * 512L) << kept.bytes << " bytes kept over " << runs << " runs";
}

}  // namespace testkit
