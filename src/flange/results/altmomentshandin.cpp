#include "flange/results/altmomentshandin.h"

#include <QLabel>
#include <QLineEdit>

#include "flange/results/resultlayout.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"

void altMomentsHandIn(const std::function<QString(const char*)>& cell, bool si, bool ringJoint) {
  kit::Form* q = kit::Forms::load("qcalcflg");
  if (!q) return;
  auto text = [q](const char* n) { return q->findChild<QLineEdit*>(QString::fromLatin1(n)); };
  if (auto* s = q->findChild<QLabel*>("source")) s->setText("flange");
  QMetaObject::invokeMethod(q, "cleardata");
  if (si) {
    QMetaObject::invokeMethod(q, "siunits");
    text("Text5")->setText(kit::generalText(kit::Val(cell("Textp")) / 10));  // bar to MPa
  } else {
    QMetaObject::invokeMethod(q, "engunits");
    text("Text5")->setText(kit::generalText(kit::Val(cell("Textp"))));
  }
  text("Text1")->setText(cell("Textc"));
  text("Text2")->setText(cell("Textba"));
  text("Text3")->setText(cell("Textnb"));
  if (ringJoint) {
    text("Text4")->setText(kit::generalText(kit::Val(cell("Textg")) + kit::Val(cell("Textw"))));
  } else {
    // Gasket outside diameter, limited by the facing diameter.
    const QString go = cell("Textgdo"), fd = cell("Textfd");
    text("Text4")->setText(kit::Val(go) > kit::Val(fd) ? fd : go);
  }
  q->show();
}

qcalcflgStandIn::qcalcflgStandIn() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Alternative Flange Moments");
  setFixedSize(kit::twipsToPixelsX(6000), kit::twipsToPixelsY(3000));
  flangeui::label(this, "source", QString(), 0, 0)->hide();
  const char* caps[] = {"Bolt circle", "Area of one bolt", "Number of bolts", "Gasket OD", "Design pressure",
                        "Flange yield stress"};
  for (int i = 0; i < 6; ++i) {
    const QString name = QString("Text%1").arg(i + 1);
    QLabel* c = flangeui::label(this, qPrintable("Label" + QString::number(i + 1)), caps[i], 240, 240 + 360 * i);
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    kit::placeTwips(e, 2400, 240 + 360 * i, 1200, 285);
    c->setBuddy(e);
  }
  flangeui::label(this, "lblunits", QString(), 3840, 240);
  cleardata();
}

void qcalcflgStandIn::cleardata() {
  for (int i = 1; i <= 6; ++i) findChild<QLineEdit*>(QString("Text%1").arg(i))->setText("0.0");
}
void qcalcflgStandIn::siunits() { findChild<QLabel*>("lblunits")->setText("SI"); }
void qcalcflgStandIn::engunits() { findChild<QLabel*>("lblunits")->setText("English"); }
