#include "tables/pipedata/formparts.h"

#include <QLineEdit>

#include "app/entrycheck.h"

namespace formparts {

void paint(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void checkEntry(QLineEdit* box, bool refuseNegative) {
  const QString t = box->text();
  // A number typed key by key stands through its partial states ("6e",
  // "1.5E-"); the whole entry is checked when the field is left. "nan", "inf"
  // and numbers beyond the double range ("1e999") are refused with the
  // letters, never read as 0; where negatives are refused, so is the sign at
  // its key.
  app::checkNumberOnLeaving(box);
  if (!app::isNumberBeingTyped(t)) app::refuseEntry(box, QStringLiteral("Invalid Data Entry"));
  else if (refuseNegative && t.trimmed().startsWith(QLatin1Char('-')))
    app::refuseEntry(box, QStringLiteral("Invalid (-ve) Data Entry"));
  else app::entryStands(box);
}

}  // namespace formparts
