#pragma once
// Every field of a window declares its kind in the range table (a number's
// band, or words): the fields that do not, by name.
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "kit/ui/fieldranges.h"

namespace testkit {

inline QStringList undeclaredFields(const QWidget* window) {
  QStringList out;
  for (const QLineEdit* f : window->findChildren<QLineEdit*>())
    if (!kit::fieldRange(f).declared()) out << f->objectName();
  return out;
}

}  // namespace testkit
