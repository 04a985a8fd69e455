#include "flange/results/altmomentshandin.h"

#include <QLabel>
#include <QLineEdit>

#include "flange/results/resultlayout.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/val.h"

void altMomentsHandIn(const std::function<QString(const char*)>& cell, bool si, bool ringJoint) {
  kit::Form* q = kit::Forms::load("qcalcflg");
  if (!q) return;
  // The window belongs to the quick calculations, which this area cannot
  // see: its fields and procedures are reached by their names.
  auto text = [q](const char* n) { return kit::control<QLineEdit>(q, n); };
  kit::control<QLabel>(q, "source")->setText("flange");
  kit::callProcedure(q, "cleardata");
  if (si) {
    kit::callProcedure(q, "siunits");
    text("Text5")->setText(kit::generalText(kit::Val(cell("Textp")) / 10));  // bar to MPa
  } else {
    kit::callProcedure(q, "engunits");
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
  using kit::Kind;
  kit::build(this, {
      {"source", Kind::Label, "", 0, 0, 0, 255, {.bold = kit::Face::Plain, .hidden = true, .toText = true}},
      {"Label1", Kind::Label, "Bolt circle", 240, 240, 0, 255, {.prompts = "Text1", .bold = kit::Face::Plain, .toText = true}},
      {"Text1", Kind::Field, "", 2400, 240, 1200, 285, {}, &Text1},
      {"Label2", Kind::Label, "Area of one bolt", 240, 600, 0, 255,
       {.prompts = "Text2", .bold = kit::Face::Plain, .toText = true}},
      {"Text2", Kind::Field, "", 2400, 600, 1200, 285, {}, &Text2},
      {"Label3", Kind::Label, "Number of bolts", 240, 960, 0, 255,
       {.prompts = "Text3", .bold = kit::Face::Plain, .toText = true}},
      {"Text3", Kind::Field, "", 2400, 960, 1200, 285, {}, &Text3},
      {"Label4", Kind::Label, "Gasket OD", 240, 1320, 0, 255, {.prompts = "Text4", .bold = kit::Face::Plain, .toText = true}},
      {"Text4", Kind::Field, "", 2400, 1320, 1200, 285, {}, &Text4},
      {"Label5", Kind::Label, "Design pressure", 240, 1680, 0, 255,
       {.prompts = "Text5", .bold = kit::Face::Plain, .toText = true}},
      {"Text5", Kind::Field, "", 2400, 1680, 1200, 285, {}, &Text5},
      {"Label6", Kind::Label, "Flange yield stress", 240, 2040, 0, 255,
       {.prompts = "Text6", .bold = kit::Face::Plain, .toText = true}},
      {"Text6", Kind::Field, "", 2400, 2040, 1200, 285, {}, &Text6},
      {"lblunits", Kind::Label, "", 3840, 240, 0, 255, {.bold = kit::Face::Plain, .toText = true}, &lblunits},
  });
  cleardata();
}

void qcalcflgStandIn::cleardata() {
  for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6}) e->setText("0.0");
}
void qcalcflgStandIn::siunits() { lblunits->setText("SI"); }
void qcalcflgStandIn::engunits() { lblunits->setText("English"); }
