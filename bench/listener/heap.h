#pragma once
// What the heap benchmarks share: the bytes the program's allocations hold
// now, and a user's typing and clicks as a window's handlers take them.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>
#include <malloc.h>
#include <utility>

#include "kit/ui/control.h"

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
