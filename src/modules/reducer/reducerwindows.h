#pragma once
// The conical reducer windows: the input window Reducer, the global results
// window Redout, the local stress window redout1 and the help notes Redhelp.
// Reducer reads its fields, runs reducercalc and shows reducercaptionscalc's
// sheet on the results windows and the value displays.
#include <QString>
#include <optional>
#include <utility>

#include "kit/captionsheet.h"
#include "kit/ui/forms.h"
#include "modules/reducer/reducercalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class Reducer : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Reducer";
  Reducer();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  // Handlers, run by their controls, by code and by the data file's reader.
  Q_INVOKABLE void Commexec_Click();
  Q_INVOKABLE void Commclear_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Optlentol_Click();
  Q_INVOKABLE void Optpercent_Click();
  Q_INVOKABLE void Hardcopy();
  void killvals();

  // The fields as Execute reads them.
  reducer::Entered entered() const;
  const reducer::Result& lastResult() const { return result_; }
  bool lengthTolerance() const;
  // Sets the tolerance mode (the data file's value 26: 1 = length).
  void setLengthTolerance(bool on);

  // The sketch of Picture1, also drawn on the report.
  static void drawSketch(kit::Canvas& c);

  QGroupBox *Frameunits, *Frametol, *Frameinput;
  kit::OptionButton *Opteng, *Optsi, *Optpercent, *Optlentol;
  QLabel *Label29, *Filename;
  QLineEdit *titl1, *titl2;
  kit::PictureBox* Picture1;
  QLineEdit *LDoin, *Lwtin, *Sdoin, *Swtin, *Cwtin, *LCin, *CAin, *TOLin, *Pintin, *Pextin, *EHin, *SAin,
      *SHin, *YSambin, *YStin, *UTSambin, *Efacin, *Poisin, *FAin, *MLin, *MTin;
  QPushButton *Command1, *Commexec, *Commprint, *Commwrite, *Commread, *Command2, *Commhelp, *Commclear;

 private:
  void buildControls();
  void connectHandlers();
  void fieldChanged(QLineEdit* box);
  void unitHandler(bool si);
  void clearInputs();
  void blankResults();
  void closeResults();
  const QLabel* widestCut() const;
  void momentRanges();
  void printReport();

  reducer::Result result_;
  bool quiet_ = false;  // the window itself rewriting fields
  // The loadings of both results windows as blankResults last emptied them,
  // nothing written into them since; none once something was.
  std::optional<std::pair<kit::Run, kit::Run>> blanked_;
};

// Global stress and geometry results.
class Redout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Redout";
  Redout();
  void formLoad() override;
  // Closed, it takes its results from the input window: nothing prints them.
  void formUnload() override;
  QPushButton *Command1, *Commreturn, *Command2, *Command3;
};

// Local stresses at the four junction locations, both passes.
class redout1 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "redout1";
  redout1();
  void formLoad() override;
  // Closed, it takes its results from the input window: nothing prints them.
  void formUnload() override;
  QPushButton* Command1;
};

// Five notes on the method.
class Redhelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Redhelp";
  Redhelp();
  void formLoad() override;
  QPushButton* Command1;
};
