#include "kit/ui/overqtaccessible.h"

#include <utility>

namespace kit {
namespace {

// The object whose Qt object is being made.
const QObject*& making() {
  static const QObject* o = nullptr;
  return o;
}

// What stands in for Qt's object once the cache has dropped it.
class Dropped : public NothingAccessible {
 public:
  bool isValid() const override { return false; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invalid = true;
    s.invisible = true;
    return s;
  }
};

}  // namespace

QAccessibleInterface* OverQtAccessible::qt() const {
  static Dropped dropped;
  QAccessibleInterface* q = QAccessible::accessibleInterface(qtId_);
  return q ? q : &dropped;
}

QAccessibleInterface* qtAccessible(QObject* o) {
  const QObject* const outer = std::exchange(making(), o);
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(o);
  making() = outer;
  return qt;
}

bool makingQtAccessible(const QObject* o) { return o && o == making(); }

}  // namespace kit
