#pragma once
// The branch connection windows: the input window teedesign, and the results
// windows b313out (ASME B31.3) and centout (EN 13480-3 draft). teedesign
// reads its fields, runs branchcalc and shows branchcaptionscalc's sheet on
// the results window of the code and in its own results summary.
#include <QString>
#include <optional>

#include "kit/ui/forms.h"
#include "modules/branch/branchcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class teedesign : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "teedesign";
  teedesign();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;
  void formUnload() override;

  // Handlers, run by their controls, by code and by the data file's reader.
  Q_INVOKABLE void Optb313_Click();
  Q_INVOKABLE void Optcen_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void opthdrdim_Click();
  Q_INVOKABLE void opthdrpct_Click();
  Q_INVOKABLE void optbrdim_Click();
  Q_INVOKABLE void optbrpct_Click();
  Q_INVOKABLE void Optring_Click();
  Q_INVOKABLE void Optnoring_Click();
  Q_INVOKABLE void Cmdcalc_Click();
  Q_INVOKABLE void Cmdclear_Click();
  Q_INVOKABLE void Hardcopy();
  void killresults();
  void gettols();

  // The fields and options as Execute reads them.
  branch::Entered entered() const;
  // The last complete Execute (what Print prints); empty once an input changes.
  const std::optional<branch::B313Result>& lastB313() const { return b313_; }
  const std::optional<branch::EnResult>& lastCen() const { return cen_; }

  // The geometry sketches of Picture1 (B31.3) and Picture2 (EN), also drawn
  // on the report.
  static void drawB313Sketch(kit::Canvas& c);
  static void drawEnSketch(kit::Canvas& c);

  QGroupBox *Frame1, *Frame7, *Frame3, *Frame4, *Frame5, *Frame6, *Frameinput, *framering, *Frameresults,
      *Framehelp, *Frame2;
  kit::OptionButton *Optsi, *Opteng, *Optb313, *Optcen, *opthdrdim, *opthdrpct, *optbrdim, *optbrpct, *Optnoring,
      *Optring;
  QLineEdit *dhin, *tnhin, *yhin, *EHin, *SHin, *tolhin, *dbin, *tnbin, *ybin, *ebin, *sbin, *tolbin, *pin, *cain,
      *betain, *lwbin, *tdin, *win, *drin, *trin, *lwrin, *srin;
  QLabel *Label35, *filename, *title1, *title2;
  QLabel *Label40, *Label41, *Label42, *Label43, *Label44, *Label45, *Label46, *Label47, *Label48, *Label49, *Label50;
  QPushButton *Cmdcalc, *Cmdclear, *Cmdprint, *Cmdread, *Cmdsave, *Cmdstdhdr, *cmdstdbr, *calc, *Command1, *Command2,
      *Command3, *Command4;
  kit::PictureBox *Picture1, *Picture2;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  // The fields whose kind follows the code or an option.
  void declareRanges();
  void fieldChanged(QLineEdit* field);
  void unitHandler(bool si);
  void unloadCompanions();
  void zeroBlank(QLineEdit* field);
  QLineEdit* field(const QString& name) const;
  void printReport();

  std::optional<branch::B313Result> b313_;
  std::optional<branch::EnResult> cen_;
};

// ASME B31.3 results.
class b313out : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "b313out";
  b313out();
  void formLoad() override;
  QPushButton* Command1;
};

// EN 13480-3 draft results.
class centout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "centout";
  centout();
  void formLoad() override;
  QPushButton* Command1;
};

namespace branch {
// The tee data file's record (registered by the module's manifest).
void registerTeeRecord();
}  // namespace branch
