#include "tables/pipedata/formparts.h"

#include <QLineEdit>

#include "app/entrycheck.h"
#include "app/messagebox.h"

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
  QString message;
  // A number typed key by key stands through its partial states ("6e",
  // "1.5E-"); the whole entry is checked when the field is left. "nan", "inf"
  // and numbers beyond the double range ("1e999") are refused with the
  // letters, never read as 0.
  app::checkNumberOnLeaving(box);
  if (!app::isNumberBeingTyped(t)) message = QStringLiteral("Invalid Data Entry");
  else if (refuseNegative && t.trimmed().toDouble() < 0) message = QStringLiteral("Invalid (-ve) Data Entry");
  else return;
  // Emptied before the message shows: the refused text never stands in the box.
  // The program's own dialog, modeless: typing goes on without waiting for OK.
  box->clear();
  app::showMessage(message);
}

}  // namespace formparts
