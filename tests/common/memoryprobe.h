#pragma once
// What a repeated cycle (open a window, Execute, close) keeps: the QObjects
// alive anywhere in the process, and the heap bytes in use.
#include <QStringList>
#include <QtGlobal>
#include <functional>


namespace testkit {

// Tracks every QObject made and destroyed while it exists, through Qt's
// object hooks (the ones debugging tools use), parented or not.
class ObjectCounter {
 public:
  ObjectCounter();
  ~ObjectCounter();
  ObjectCounter(const ObjectCounter&) = delete;
  ObjectCounter& operator=(const ObjectCounter&) = delete;

  // Objects made less objects destroyed since the counter started: a window
  // made again each run counts once, as its last copy replaces the one before.
  long live() const;
  // Class and object name of each object made since the counter started and
  // still alive, for a failure message.
  QStringList survivors() const;
  // Timers started by QTimer::singleShot since the counter started that
  // have not fired yet.
  int pendingSingleShots() const;

 private:
  quintptr add_, remove_;
};

// Bytes of the heap in use: the sanitizer's count of live allocations in the
// AddressSanitizer build, the C library's otherwise (0 where it does not tell).
long heapInUse();

// The largest single heap allocation made while it exists, by any thread:
// in the AddressSanitizer build through the sanitizer's allocation hooks,
// elsewhere not known (0). One at a time.
class LargestAllocation {
 public:
  LargestAllocation();
  ~LargestAllocation();
  LargestAllocation(const LargestAllocation&) = delete;
  LargestAllocation& operator=(const LargestAllocation&) = delete;
  size_t bytes() const;
};

// What `cycles` more runs of `cycle` kept, after `warmUp` runs have filled
// what is made once (fonts, pictures, the file list's directory).
struct Kept {
  long bytes = 0;
  long objects = 0;       // objects made less objects destroyed
  QStringList survivors;  // the objects made meanwhile and alive, by class and name
};
Kept keptOver(int warmUp, int cycles, const std::function<void()>& cycle);

// One run of a module as a user makes it: its button clicked on the main
// menu, the module window's Read button clicked, the first data file of the
// data directory clicked in the file manager, Execute clicked (and not
// refused), the window closed (the quit question answered OK) and what it
// unloads deleted.
void openReadExecuteClose(const char* menuButton, const char* window, const char* readButton,
                          const char* executeButton);

// `runs` of openReadExecuteClose after ten that fill what is made once:
// fails the running test when they keep objects, or half a kilobyte of heap
// a run. The data directory must hold the case to read, saved by the module.
void expectRunsKeepLittle(int runs, const char* menuButton, const char* window, const char* readButton,
                          const char* executeButton);

}  // namespace testkit
