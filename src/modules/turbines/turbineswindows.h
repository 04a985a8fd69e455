#pragma once
// The turbine and compressor nozzle load windows: the input window
// compressor (NEMA SM-23, API 611 or API 617 basis) and the results window
// nemaout, whose equivalent-diameter step leads to the evaluation.
#include <QString>
#include <array>

#include "kit/ui/forms.h"
#include "modules/turbines/turbinescalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class compressor : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "compressor";
  compressor();

  void formLoad() override;
  void formActivate() override;
  // The analysis basis of `source`: title, note and, for API 611 / 617, the
  // locked factor. Run when the window is shown or activated, after Clear
  // (and so on every unit switch) and after a data file is read.
  void applyBasis();
  bool queryUnload(CloseReason reason) override;

  Q_INVOKABLE void Cmddcalc_Click();
  Q_INVOKABLE void Cmdclear_Click();
  Q_INVOKABLE void clearsels();
  Q_INVOKABLE void Opt2noz_Click();
  Q_INVOKABLE void Opt3noz_Click();
  Q_INVOKABLE void Opt4noz_Click();
  Q_INVOKABLE void Optshaftx_Click();
  Q_INVOKABLE void Optshaftz_Click();
  // The report, run by the print-title dialog's Print.
  Q_INVOKABLE void Hardcopy();
  // The evaluation with the settled Dc (in.); false when refused (message
  // shown, no results).
  bool calcnema(double dc);
  // The Dc calculated by the last Execute (in.).
  double calculatedDc() const { return dc_; }
  // A user Dc taken by the evaluation: kept for the bores of that Execute.
  void keepUserDc(const QString& typed);
  const turbines::Result& lastResult() const { return result_; }

  // The results go: the results window, and with it the right to print.
  void closeResults();

  // The 48 nozzle fields of nozzle k (1 to 4): name, data point, bore, then
  // vector, force and moment x, y, z.
  QLineEdit* nozzleField(int k, int i) const { return fields_[k - 1][i]; }

  static void drawGlobalAxes(kit::Canvas& c);
  static void drawMachine(kit::Canvas& c, bool shaftZ);

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame7, *Frame8, *Frame9, *Frame10, *tranfile;
  kit::OptionButton *Optsi, *Opteng, *Opt2noz, *Opt3noz, *Opt4noz, *Optshaftx, *Optshaftz;
  kit::PictureBox *Picture1, *Picture2, *Picture3;
  QLabel *Label2, *Label29, *lblnoz, *filename, *source, *title1, *title2, *dcequivtr;
  QLineEdit *nemafac, *balpt;
  QPushButton *Cmddcalc, *calc, *Cmdprint, *Command1, *Command2, *Command3, *Cmdclear;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  void numericChange(QLineEdit* f);
  void units(bool si);
  void countClick(int count);
  void clearNozzle(int k);
  void clearinput();
  void unloadOthers();
  turbines::Entered entered() const;
  // The bores of the nozzles the last Execute counted, as one text.
  QString boresKey() const;

  std::array<std::array<QLineEdit*, 12>, 4> fields_{};
  std::array<turbines::Nozzle, 4> noz_{};  // as read by the last Execute
  int count_ = 0;
  double dc_ = 0;
  QString fnAtRun_;
  QString userDcBores_;  // the bores the kept user Dc was typed for ("": a file's, not yet run)
  turbines::Result result_;
};

void registerTurbinesRecord();

class nemaout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "nemaout";
  nemaout();
  void formLoad() override;
  // Closed, it takes its results from the input window: nothing prints them.
  void formUnload() override;
  // Start of a run: unit captions, result groups and verdicts hidden.
  void startRun(bool si);
  Q_INVOKABLE void Cmddocalc_Click();
  Q_INVOKABLE void diag_Click();

  QGroupBox *Frame1, *Frame2, *Frame4, *Frame5, *Frame6, *Frame7, *Frame11;
  QLabel *calcdc, *Label33, *Label60;
  QLineEdit* dcequiv;
  QPushButton *Cmddocalc, *diag, *cmdquit, *Cmdinput;
};
