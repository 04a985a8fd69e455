#pragma once
// The jacketed pipe input window as a user meets it: opened in a unit system,
// a hand-calculated case typed in, the buttons clicked.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "entry.h"
#include "jacketed_hand_expected.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/jacketed/jacketpipe.h"
#include "modules/jacketed/jktpipeout.h"
#include "testkit.h"

namespace jacketedtest {

// The window's fields in its order, the ambient moved before the rates: a
// new temperature or ambient voids the rates, so a case is typed with them last.
inline QList<QLineEdit*> typingOrder(const jacketpipe* w) {
  QList<QLineEdit*> order = w->numericFields();
  order.move(order.indexOf(w->ambtempin), order.indexOf(w->exratejin));
  return order;
}

// A rate voided by a temperature or the ambient typed after it, typed again
// from the case.
inline void retypeVoidedRates(const jacketpipe* w, const jackethand::Case& c) {
  for (const auto& v : c.entry)
    for (QLineEdit* rate : {w->exratejin, w->exratecin})
      if (rate->objectName() == QLatin1String(v.name) && rate->text().trimmed().isEmpty())
        enter(rate, QString::number(v.value, 'g', 12));
}

class JacketWindow : public testing::Test {
 protected:
  jacketpipe* open(const char* units) {
    formmain* menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    menu->setHorcentre(QStringLiteral("7000"));
    menu->setVertcentre(QStringLiteral("5000"));
    w = kit::form<jacketpipe>();
    w->show();
    out = kit::Forms::find<jktpipeout>();
    return w;
  }
  static void click(QWidget* b) { testkit::click(b); }
  QLineEdit* field(const char* name) const { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  // The case's inputs in the window's order, temperatures and the ambient
  // before the rates (a new temperature or ambient voids the rates).
  void typeCase(const jackethand::Case& c) {
    for (QLineEdit* f : typingOrder(w))
      for (const auto& v : c.entry)
        if (f->objectName() == QLatin1String(v.name)) enter(f, QString::number(v.value, 'g', 12));
  }
  QString shown(const char* label) const { return out->label(label)->text(); }
  QStringList flags() const { return {w->sectionFlag(1), w->sectionFlag(2), w->sectionFlag(3)}; }
  QPushButton* chainButton(int stages) const {
    return stages == 1 ? w->Command1 : stages == 2 ? w->Command5 : w->Command15;
  }
  static QStringList messageTexts() {
    QStringList t;
    for (const auto& m : testkit::messages()) t << m.text;
    return t;
  }

  jacketpipe* w = nullptr;
  jktpipeout* out = nullptr;
};

}  // namespace jacketedtest
