#include "kit/ui/menulink.h"

#include <QLabel>

#include "kit/ui/control.h"
#include "kit/ui/forms.h"

namespace kit {
namespace {
Form* menu() { return Forms::find(QStringLiteral("formmain")); }

// The menu lives in a higher area: its mailboxes are reached by name.
QLabel* mailboxLabel(const char* name) {
  Form* m = menu();
  return m ? control<QLabel>(m, name) : nullptr;
}
}  // namespace

QString menuMailbox(const char* name) {
  QLabel* l = mailboxLabel(name);
  return l ? l->text() : QString();
}

void setMenuMailbox(const char* name, const QString& text) {
  if (QLabel* l = mailboxLabel(name)) l->setText(text);
}

bool menuCentre(double& x, double& y) {
  if (!menu()) return false;
  // Until the menu records its centre the mailboxes hold their design texts.
  bool okx = false, oky = false;
  const double h = menuMailbox("horcentre").toDouble(&okx), v = menuMailbox("vertcentre").toDouble(&oky);
  if (!okx || !oky) return false;
  x = h;
  y = v;
  return true;
}

bool centreOnMenu(Form* f) {
  double x = 0, y = 0;
  if (!f || !menuCentre(x, y)) return false;
  f->centreOnTwips(x, y);
  return true;
}

void menuFreeAllButtons() {
  Form* m = menu();
  if (!m) return;
  if (hasProcedure(m, "freeallbuttons"))
    callProcedure(m, "freeallbuttons");
  else
    setMenuMailbox("expfrom", QStringLiteral(" "));
}

void showCalculatorBeside(const Form* from) {
  Form* calc = Forms::find(QStringLiteral("Calculator"));
  if (calc && calc->isVisible()) return;
  calc = Forms::load(QStringLiteral("Calculator"));
  if (!calc) return;
  if (from) {
    calc->setLeftTwips(from->leftTwips() + 100);
    calc->setTopTwips(from->topTwips() + 400);
  }
  calc->show();
}

}  // namespace kit
