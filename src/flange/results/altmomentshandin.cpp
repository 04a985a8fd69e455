#include "flange/results/altmomentshandin.h"

#include <QLabel>
#include <QLineEdit>

#include "kit/format.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"

kit::Form* altMomentsHandIn(const std::function<QString(const char*)>& cell, bool si, bool ringJoint,
                            bool faceDiameter) {
  kit::Form* q = kit::Forms::load("qcalcflg");
  if (!q) {
    kit::msgBox(QStringLiteral("The alternative flange moments calculation is not available in this version of the "
                               "program."),
                kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return nullptr;
  }
  // The hand-in writes whole cell texts, e.g. a bolt area of many digits:
  // each field shows its number from the first digit, never its tail.
  kit::showTextStart(static_cast<QWidget*>(q));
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
  } else if (faceDiameter) {
    // Gasket outside diameter, limited by the facing diameter.
    const QString go = cell("Textgdo"), fd = cell("Textfd");
    text("Text4")->setText(kit::Val(go) > kit::Val(fd) ? fd : go);
  } else {
    text("Text4")->setText(cell("Textgdo"));
  }
  q->show();
  return q;
}
