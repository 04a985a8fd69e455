#pragma once
// The pipe expansion loop window: a pipe and one of four loops, Execute to
// the checks, the set-up, the flexibility solution and the results window;
// Clear, the developer view, the calculator, help, the data file, a standard
// pipe size and a thermal expansion from the material lookup.
#include <QString>

#include "kit/ui/forms.h"
#include "modules/loops/loopsetupcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class PictureBox;
}  // namespace kit

class Pipeloop : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Pipeloop";
  Pipeloop();

  void formLoad() override;
  bool queryUnload(CloseReason) override;
  void formUnload() override;

  Q_INVOKABLE void clearinput();
  Q_INVOKABLE void cleardispls();
  Q_INVOKABLE void Opt90loop_Click();
  Q_INVOKABLE void Opt45loop_Click();
  Q_INVOKABLE void Optflatloop_Click();
  Q_INVOKABLE void Optzloop_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  void Command4_Click();  // Execute
  void Command1_Click();  // developer view
  void Command2_Click();  // help
  void Command3_Click();  // calculator
  void Command5_Click();  // open
  void Command6_Click();  // save
  void Command8_Click();  // standard pipe size
  void Command9_Click();  // thermal expansion
  void Command7_Click();  // Clear

  // The boxes and options as typed.
  loops::LoopEntry entry() const;
  loops::Shape shape() const;
  bool si() const;
  void showWall();
  // What the solver window's stress pass reads here: the shape, units, SA
  // and guide friction (lbf or N, unrounded: fric shows one decimal) of the
  // last Execute. False (nothing set) when no Execute succeeded or an
  // input changed since: that run no longer stands beside the inputs.
  bool stressPassInput(loops::SolverInput& in) const;
  // An input was changed after the last successful Execute.
  bool inputsChangedSinceRun() const { return changed_; }
  // The error flag of the last Execute ("yes" after a refused one).
  QString errorFlag() const { return errorFlag_; }

  QGroupBox *Frame1, *Frame2, *Frame3, *Frdims, *Frweights, *Frdispls;
  kit::OptionButton *Optsi, *Opteng, *Opt90loop, *Opt45loop, *Optflatloop, *Optzloop;
  QLineEdit *titl1, *titl2, *india, *inwall, *inemod, *inpois, *scin, *SHin, *fcin, *basetemp, *Optemp;
  QLineEdit *Material, *expansion, *infric, *inrad, *indima, *indimb, *indimc, *indimd, *indime;
  QLineEdit *pwgt, *fwgt, *iwgt, *ithk, *cwgt, *cthk, *dxa, *dya, *dza, *dxb, *dyb, *dzb;
  QLabel *filename, *Label63, *pmodulus, *sifi, *sifo, *pwgtout, *fwgtout, *iwgtout, *cwgtout, *allstr;
  kit::PictureBox *Picture1, *pic90loop, *Pic45loop, *Picflatloop, *Piczloop;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9;

 private:
  void buildControls();
  void connectHandlers();
  void shapeLayout(loops::Shape s);
  void unitCaptions(bool si);
  void hidepics();
  void placeResults();

  QString errorFlag_;
  bool changed_ = false;
  // A units switch moves the temperatures: the expansion typed for them stands.
  bool switchingUnits_ = false;
  // The shape and units of the last successful Execute (ran_).
  bool ran_ = false, runSi_ = false;
  loops::Shape runShape_ = loops::Shape::SixEll;
  double runFriction_ = 0;
};

namespace loops {
// Where the results window opens (twips): beside the input window where the
// screen has room, else as far right as the screen allows and a cascade step
// down - never exactly over the inputs, which stay in view to compare.
struct ResultsPlace {
  double left = 0, top = 0;
};
ResultsPlace resultsPlace(double left, double top, double width, double resultsWidth, double screenRight);
}  // namespace loops

// The pipe loop window's help.
class pipeloophelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "pipeloophelp";
  pipeloophelp();
  void formLoad() override;
  QPushButton* Command1;
};

// The plp data file's record (registered by the module's manifest).
void registerLoopsRecord();
