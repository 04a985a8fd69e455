#pragma once
// The "Pipe Support Stress Calculation" window: a trunnion on a pipe (global
// and local stresses) or a riser / stack support on 2 to 8 brackets with or
// without ring stiffener plates, SI or English inputs, Execute to the
// calculation and its captions, standard pipe sizes, the data file, the
// report through the print-title dialog (Hardcopy, supportsreport.cpp).
#include <optional>

#include "kit/ui/forms.h"
#include "modules/supports/stackcalc.h"
#include "modules/supports/supportscalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;
namespace kit {
class OptionButton;
class CheckBox;
class PictureBox;
}  // namespace kit

class Supports : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Supports";
  // The file-name label's caption while no file is read or saved.
  static constexpr const char* kNoFile = "File name";
  Supports();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;
  void formUnload() override;

  // Handlers, run by their controls, by each other and by the spt record.
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  void unitsChanged(bool si);
  Q_INVOKABLE void opttrun_Click();
  Q_INVOKABLE void Optstack_Click();
  Q_INVOKABLE void Option2_Click();
  Q_INVOKABLE void Option3_Click();
  Q_INVOKABLE void Option4_Click();
  Q_INVOKABLE void Option6_Click();
  Q_INVOKABLE void Option8_Click();
  Q_INVOKABLE void Check1_Click();
  Q_INVOKABLE void Cmdclear_Click();
  void loadRanges();
  Q_INVOKABLE void killtrunout();
  Q_INVOKABLE void killstackout();
  Q_INVOKABLE void Hardcopy();
  void Cmdcalc_Click();
  void Cmdglobal_Click();
  void Cmdlocal_Click();
  void Cmdread_Click();
  void Cmdsave_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

  // The boxes' numbers and the choices that shape a case.
  supports::Boxes boxes() const;
  supports::Choice choice() const;

  // What the last riser run left for the report: coefficients, rm, tc, flags.
  const std::optional<supports::StackResult>& lastStack() const { return lastStack_; }

  QLineEdit *pipedo, *Pipewt, *pipeca, *pipemt, *pres, *allstr;
  // The pad thickness box "tr" (the member is trField: tr() is the translator).
  QLineEdit *trundo, *trunwt, *trunmt, *trunlen, *ffl, *ffc, *ffa, *trField, *lw;
  QLineEdit *dima, *dimb, *dimc, *thk1, *thk2, *vertfor;
  kit::OptionButton *Optsi, *Opteng, *Opttrun, *Optstack, *Option2, *Option3, *Option4, *Option6, *Option8;
  kit::CheckBox* Check1;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frameglobal, *Framelocal;
  QLabel *Label4, *Label7, *Label13, *Label18, *Label21, *Label31, *Label57, *padweld, *Label80, *Label101, *bracknum;
  QLabel *lblsummary1, *lblsummary2, *legwarn, *padedge, *filename, *title1, *title2, *Label162;
  QLabel* upwardnote;  // shown while the net vertical load Fv is negative
  kit::PictureBox *Picture1, *Picture2;
  QPushButton *Cmdcalc, *Command3, *calc, *Cmdread, *Cmdsave, *Cmdclear, *Command1, *Command2, *Command4;
  QPushButton *Cmdglobal, *Cmdlocal;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void buildControls();
  void buildResults();
  void connectHandlers();
  QList<QLineEdit*> inputs() const;
  void changed(QLineEdit* box);
  void hideResults();
  // The results of other inputs go: their frames, labels and Print.
  void staleResults();
  void ringNote();
  void padNote();
  void pointChosen(const char* number);
  void closeCompanions();

  std::optional<supports::StackResult> lastStack_;
  std::optional<supports::RingSection> lastRing_;
  supports::RingCoefficients lastCoefficients_;
};
