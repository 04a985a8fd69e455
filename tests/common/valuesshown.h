#pragma once
// The labels showing a value in the program's windows on view, each as
// "<label>=<text>": what a run wrote, for telling whether an action showed
// results. Header-only, for the tests and the benchmarks alike.
#include <QLabel>
#include <QStringList>

#include "kit/ui/accessible.h"
#include "kit/ui/forms.h"

namespace testkit {

inline QStringList valuesShown() {
  QStringList shown;
  for (kit::Form* f : kit::Forms::loaded())
    if (f->isVisible())
      for (QLabel* l : f->findChildren<QLabel*>())
        if (l->isVisible() && kit::showsValue(l)) shown << l->objectName() + QLatin1Char('=') + l->text();
  return shown;
}

}  // namespace testkit
