#pragma once
// Reading the flange windows in tests.
#include <QLabel>
#include <QLineEdit>

#include "kit/ui/forms.h"

namespace wintest {

inline QLabel* label(const char* window, const char* name) {
  kit::Form* f = kit::Forms::find(window);
  return f ? f->findChild<QLabel*>(name) : nullptr;
}
// Shown as far as the window goes (the window itself may be hidden).
inline bool shown(const char* window, const char* name) {
  kit::Form* f = kit::Forms::find(window);
  QWidget* w = f ? f->findChild<QWidget*>(name) : nullptr;
  return w && w->isVisibleTo(f);
}
inline QLineEdit* field(const char* window, const char* name) {
  return kit::Forms::find(window)->findChild<QLineEdit*>(name);
}

}  // namespace wintest
