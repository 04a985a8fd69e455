#pragma once
// The jacketed pipe results window: the captions the input window's three
// stages write, the relative expansion diagrams, Return to Input, Print and
// the (never shown) auxiliary panel.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace kit {
class Canvas;
class PictureBox;
}  // namespace kit

class jktpipeout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "jktpipeout";
  jktpipeout();

  void formLoad() override;

  Q_INVOKABLE void Command1_Click();
  Q_INVOKABLE void Hardcopy();

  // A caption label of this window by its defined name (fails loudly).
  QLabel* label(const char* name) const;

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
  kit::PictureBox *Picture1, *Picture2;
  QLabel* Label157;
  QPushButton *Command1, *Command2, *Command3, *Command4;

 private:
  void buildControls();
};

namespace jacketed {
// Relative expansion of core and jacket at a closure plate: the core moving
// out of the jacket (coreOut) or into it, drawn in twips over w x h.
void drawRelativeExpansion(kit::Canvas& c, bool coreOut, double w, double h);
}  // namespace jacketed
