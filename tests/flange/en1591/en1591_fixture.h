#pragma once
// Shared by the EN 1591 window and record tests: a standard flange row of the
// ASME B16.5 list clicked in the picker the main window opened.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QRegularExpression>

#include "kit/ui/controls.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/stdtablescalc.h"
#include "testkit.h"

namespace en1591test {

inline void pickB165(int klass, const QString& nps) {
  auto* p = kit::Forms::find<flangeb165>();
  ASSERT_NE(p, nullptr);
  testkit::click(p->findChild<QWidget*>(QStringLiteral("Optlistb165")));
  QListWidget* list = p->list(stdtables::FlangeTable::B165);
  const QRegularExpression want(QStringLiteral("B16\\.5\\s+%1\\s+%2\\s").arg(klass).arg(nps));
  for (int r = 0; r < list->count(); ++r)
    if (want.match(list->item(r)->text()).hasMatch()) {
      testkit::clickRow(list, r);
      testkit::flushDeletes();
      return;
    }
  FAIL() << "no row for class " << klass << " NPS " << nps.toStdString();
}

}  // namespace en1591test
