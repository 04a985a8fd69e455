#pragma once
// What the heap benchmarks share: the program as they run it, the bytes its
// allocations hold now, and a user's typing and clicks as a window's
// handlers take them.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <malloc.h>
#include <utility>

#include "kit/ui/control.h"
#include "kit/ui/msgbox.h"
#include "register_windows.h"

// The program headless, in a folder of its own, every window registered and
// every question answered OK; its arguments: [cycles] [step] [off] (1000,
// 100 unless given; "off": no screen reader).
class HeapBench {
 public:
  HeapBench(int& argc, char** argv) : app_(argc, argv) {
    QDir::setCurrent(work_.path());
    registerAllWindows();
    kit::setMsgBoxHandler([](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
    cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    step = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    listened = !(argc > 3 && std::strcmp(argv[3], "off") == 0);
  }
  int cycles;
  int step;
  bool listened;

 private:
  struct Headless {
    Headless() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
  } headless_;
  QApplication app_;
  QTemporaryDir work_;
};

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count (its allocator interface; GCC installs no header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// The bytes the program's allocations hold now (AddressSanitizer's own count
// where it replaces malloc), in bytes.
inline double liveBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return double(__sanitizer_get_current_allocated_bytes());
#else
  malloc_trim(0);
  return double(mallinfo2().uordblks);
#endif
}

inline void fill(QWidget* w, std::initializer_list<std::pair<const char*, const char*>> typed) {
  for (const auto& [n, v] : typed) kit::control<QLineEdit>(w, n)->setText(QString::fromLatin1(v));
}

// A button or option clicked (an option runs its click handler as it becomes
// chosen).
inline void click(QWidget* w, const char* name) { kit::control<QAbstractButton>(w, name)->click(); }
