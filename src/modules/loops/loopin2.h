#pragma once
// The loop solver's working window: the 41 loop solver inputs in the solver's
// fixed units, the walk display, the end loads, the node stresses and the
// sixty registers of the loop reaction matrix. Hidden in normal use; the
// developer button of the pipe loop window shows it, and its Execute runs the
// solver again on the inputs as they stand.
#include <QString>
#include <QStringList>

#include "kit/captionsheet.h"
#include "kit/ui/forms.h"
#include "modules/loops/loopsolvercalc.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class CheckBox;
}

class loopin2 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "loopin2";
  loopin2();

  // Every loop solver input to "0" (Checkmom and the labels keep their state).
  Q_INVOKABLE void clearinput();
  // The solver on the boxes as they stand; false (with a message in the
  // message dialog, nothing written) when they have no defined result.
  bool stresscalc();
  void Command1_Click();

  // The boxes as the solver reads them (end displacements strictly, the rest
  // by their leading numbers), the stress pass's section from this window's
  // diameter, wall and bend radius, and what it reads of the input and
  // results windows (shape, units, SA, friction of the input window's last
  // run). A refusal (with the box at fault, or none) when an end
  // displacement text is not a number or the input window has no run that
  // stands.
  QString solverInput(loops::SolverInput& in, QString& badBox) const;
  // The input window's Execute wrote every box: a run here is that window's
  // run until the user edits a box or "Mom rel end A ?".
  void takeWindowInputs() { edited_ = false; }
  // Inputs typed here since the input window last wrote them.
  bool ownInputs() const { return edited_; }
  // The end loads, node stresses and registers a run wrote here emptied.
  void emptyOutputs();
  // The results of a run closed: the results window hidden and this window's
  // end loads, node stresses and registers of that run emptied.
  void closeResults();
  // The labels a run wrote into this window (the input window's Execute
  // writes them too), emptied when the results close.
  void noteShown(const kit::CaptionSheet& sheet);

  QLineEdit *ecin, *EHin, *Poisin, *exrin, *diain, *wtin, *bendrad;
  QLineEdit *xin[7], *yin[7], *zin[7], *bendradN[7];
  QLineEdit *dxa, *dya, *dza, *dxb, *dyb, *dzb;
  kit::CheckBox* Checkmom;
  QLabel *thisnode, *xcoord, *ycoord, *zcoord, *Label85, *Label103, *Label65, *ottflag;
  QLabel* store[60];
  QPushButton *Command1, *Command2, *Command3, *Command4, *Dummy;

 private:
  void buildControls();
  void userEdit();
  QStringList shown_;
  bool edited_ = false;
};
