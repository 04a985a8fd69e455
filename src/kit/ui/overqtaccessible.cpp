#include "kit/ui/overqtaccessible.h"

#include <utility>

namespace kit {
namespace {

// The object whose Qt object is being made.
const QObject*& making() {
  static const QObject* o = nullptr;
  return o;
}

}  // namespace

QAccessibleInterface* qtAccessible(QObject* o) {
  const QObject* const outer = std::exchange(making(), o);
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(o);
  making() = outer;
  return qt;
}

bool makingQtAccessible(const QObject* o) { return o && o == making(); }

}  // namespace kit
