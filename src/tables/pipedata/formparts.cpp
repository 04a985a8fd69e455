#include "tables/pipedata/formparts.h"

#include <QLabel>
#include <QLineEdit>

#include "app/entrycheck.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"

namespace formparts {

void paint(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QLabel* caption(const QString& text, QWidget* parent, double l, double t, double w, double h) {
  auto* c = new QLabel(text, parent);
  kit::placeTwips(c, l, t, w, h);
  return c;
}

QLabel* note(const QString& text, QWidget* parent, double l, double t, double w, double h) {
  auto* c = caption(text, parent, l, t, w, h);
  c->setWordWrap(true);
  return c;
}

void checkEntry(QLineEdit* box, bool refuseNegative) {
  const QString t = box->text();
  QString message;
  // "nan", "inf" and numbers beyond the double range ("1e999") are refused
  // with the letters, never read as 0.
  if (!app::isNumericEntry(t)) message = QStringLiteral("Invalid Data Entry");
  else if (refuseNegative && t.trimmed().toDouble() < 0) message = QStringLiteral("Invalid (-ve) Data Entry");
  else return;
  kit::msgBox(message, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
  box->clear();
}

}  // namespace formparts
