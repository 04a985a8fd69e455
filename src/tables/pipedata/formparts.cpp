#include "tables/pipedata/formparts.h"

#include <QLineEdit>

#include "kit/ui/msgbox.h"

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
  if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("-") || t == QLatin1String("-."))
    return;
  bool ok = false;
  const double v = t.trimmed().toDouble(&ok);
  QString message;
  if (!ok) message = QStringLiteral("Invalid Data Entry");
  else if (refuseNegative && v < 0) message = QStringLiteral("Invalid (-ve) Data Entry");
  else return;
  kit::msgBox(message, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
  box->clear();
}

}  // namespace formparts
