#pragma once
// The external pressure window: pipe under external pressure (vacuum) to
// ASME VIII Div 1 UG-28 and UG-29. It reads its fields, runs the calculation
// (externalcalc) and shows the caption sheet (externalcaptionscalc) on itself
// and on its companions diaga, diagb and stiff.
#include <QString>
#include <vector>

#include "kit/captionsheet.h"
#include "kit/ui/forms.h"
#include "modules/external/externalcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class PictureBox;
class Canvas;
}  // namespace kit

class vaccol1 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "vaccol1";
  vaccol1();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  // Handlers, run by their controls, by code and by the data file's reader.
  Q_INVOKABLE void Command1_Click();   // Execute
  Q_INVOKABLE void Continue_Click();
  Q_INVOKABLE void Command19_Click();  // Clear
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Optcus_Click();
  Q_INVOKABLE void optnostiff_Click();
  Q_INVOKABLE void optstandard_Click();
  Q_INVOKABLE void optcustom_Click();
  Q_INVOKABLE void Optstdab_Click();
  Q_INVOKABLE void Optuserab_Click();
  Q_INVOKABLE void Option1_Click();
  Q_INVOKABLE void Option2_Click();
  Q_INVOKABLE void Option3_Click();
  Q_INVOKABLE void Label71_Click();  // the test data set
  Q_INVOKABLE void Hardcopy();
  Q_INVOKABLE void readFileFixups();  // the reader's closing steps (heavy wall, units locked)
  void clearresults();

  // State the report and the tests read.
  const QString& calcdone() const { return calcdone_; }
  double pallow() const { return pallow_; }
  bool heavywall() const { return heavywall_; }
  int ldolimit() const { return ldolimit_; }
  const external::Result& lastResult() const { return result_; }
  external::Options options() const;
  external::Entered entered() const;

  // Draws the user section plot (screen colours, or black only for the page).
  void drawUserPlot(kit::Canvas& c, bool blackOnly) const;
  static void drawStandardSections(kit::Canvas& c, bool withTitle);

  QGroupBox *Frame7, *Frame11, *Frame4, *Frame8, *Frame5, *Frame9, *Frame12, *standardframe, *customframe,
      *Frame1, *Frame3, *Frame6, *Frame10, *Frame2;
  kit::OptionButton *Opteng, *Optsi, *Optcus, *Optnostiff, *Optcustom, *Optstandard, *Option1, *Option2,
      *Option3, *Optstdab, *Optuserab, *Optincludewall, *Optexcludewall;
  QLineEdit *Text1, *Text3, *ca, *tol, *Text2, *Text6, *Text5, *extpresin, *Text7, *Text8, *useri, *usera,
      *usery, *userx, *lx4in, *lx3in, *lx2in, *ly4in, *ly3in, *ly2in, *Text9, *Text10, *Text13, *Text11,
      *Text12, *Text4;
  QPushButton *Command1, *Command19, *Continue, *Command2, *Command4, *Command3, *Command11, *Command15,
      *Command16, *Command10, *Command7, *Command8, *Commreadfile, *Command20, *printbutton, *calc, *Command6;
  QLabel *Label34, *Label79, *Label84, *Label71, *Label24, *Label32, *Label33, *Label35, *Label36, *Label37,
      *Label41, *Label49;
  QLabel *Label4, *Label96, *lblbunit, *Label6, *Label98, *Label106, *Label68, *Label66, *Label67, *Label28, *Label29,
      *Label25, *Label26, *Label27, *Label69, *Label62, *Label105, *Label99, *Label104, *Label9, *Label95;
  QLabel *fatalflagrc, *Label123, *Label11;
  QLabel* lblinertiaverdict;  // the UG-29 verdict under the inertia pair
  kit::PictureBox *picuserplot2, *Picuserplot;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  void fieldChanged(QLineEdit* box);
  void unitHandler(external::Units u);
  void declareRanges(external::Units u);
  void chartHandler(const char* number);
  void stiffenerLayout(external::Stiffener s);
  void killuserdims();
  void killstddims();
  void unloadCompanions();
  void loadCompanions();
  // The step window (diaga, diagb or stiff), loaded where it is not: one
  // loaded anew beside a run that stands (a resize unloads them) shows that
  // run's steps, never a window of zeros.
  kit::Form* stepWindow(const char* name);
  void highlightFactors(bool on);
  // The user factor asked for: its box open and yellow, the prompt and
  // Continue shown. Any other input change ends the wait: the factor shown
  // for the old inputs and the one typed for it go with the prompt.
  void awaitFactor(QLineEdit* f);
  void endWait();
  // Clear's numbers back to their design "0", with the heavy-wall set-up the
  // last run made from them.
  void zeroNumbers();
  void runCalculation(external::Pass pass);
  void showResult(const external::Result& r);
  void applySheet(const kit::CaptionSheet& s);
  void printReport();

  QString calcdone_;
  double pallow_ = 0;
  bool heavywall_ = false;
  bool dotbelow4_ = false;
  int ldolimit_ = 0;
  bool quiet_ = false;  // captions being written: no clearing of results
  // The system the boxes hold their numbers in (the ranges are declared in
  // it as the window is built).
  external::Units boxUnits_ = external::Units::English;
  QLineEdit* awaited_ = nullptr;  // the user factor box Continue reads
  external::Result result_;
  kit::CaptionSheet sheet_;
  // Every sheet the passes since Execute wrote, in order: the steps the
  // companions of the run shown hold.
  std::vector<kit::CaptionSheet> runSheets_;
  // The chart name the report printed last (kept when no chart option is chosen).
  QString chartName_;
};
