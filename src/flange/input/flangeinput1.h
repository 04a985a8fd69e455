#pragma once
// The flange design window: flange case options, input cells with their
// entry check, step guidance, defaults, the geometry sketch, the check before
// a calculation and the Execute dispatch to the calculation procedures.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "flange/calc/designboxescalc.h"
#include "flange/input/flangegeomcalc.h"
#include "kit/ui/builder.h"
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class CheckBox;
}  // namespace kit
namespace flange {
class FlangeSketch;
}

// Working values the check before a calculation reads, in English working
// units (in., psi, sq. in.), loaded from the cells through the unit factors.
struct FlangeCheckValues {
  double A = 0, Bu = 0, C = 0, g0u = 0, g1u = 0, h = 0, t = 0, c = 0, FD = 0;
  double Gi = 0, Go = 0, Gr = 0, w = 0, m = 0, y = 0, n = 0, db = 0, ar = 0;
  double Sfa = 0, Sfo = 0, Sa = 0, Sb = 0, Mext = 0, Fext = 0, kL = 1;
};

class Flangeinput1 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Flangeinput1";
  static constexpr const char* kTitle = "Flange design and analysis";

  // A calculation procedure of the window (calcasmewnrf, calcasme2, ...).
  // It runs validinput() first and returns when proceed() reads "no".
  using Procedure = std::function<void(Flangeinput1&)>;
  // The calculation area registers its procedures by name at start-up.
  static void registerProcedure(const QString& name, Procedure p);
  static bool hasProcedure(const QString& name);
  // The Execute dispatch: the procedure of the first row whose two options
  // are chosen, "" when no row matches. Options are given by control name:
  // code Optasme/Optasme2/Opt5500/Optcen, type Optwn/Optso/Optlap/Optflatpl,
  // facing Optrfflat/Optrfsw/Optrtj/Optflatf/Optfullf ("" = none chosen).
  static QString dispatchFor(const QString& code, const QString& type, const QString& facing);

  Flangeinput1();

  void formLoad() override;
  bool queryUnload(CloseReason) override;
  void formUnload() override;

  // Controls by their defined names; a name the window has not fails loudly.
  QLineEdit* cell(const QString& name) const;
  kit::OptionButton* option(const QString& name) const;
  kit::CheckBox* checkBox(const QString& name) const;
  QLabel* label(const QString& name) const;
  QGroupBox* frame(const QString& name) const;
  QPushButton* button(const QString& name) const;
  flange::FlangeSketch* sketch() const { return inpic_; }
  bool chosen(const QString& optionName) const;
  // Numeric value of a cell's text (its leading number, 0 when none).
  double cellVal(const QString& name) const;
  // A cell as the design chosen reads it (kit/ui/designvalue.h): its text
  // where the type, facing and code chosen have it, else what the design has
  // in its place ("0": a flat plate's hub). Every figure, drawing, weight,
  // caption, page and data file of a run takes the cells so.
  QString designText(const QString& name) const;
  double designVal(const QString& name) const;
  // The design the options choose now.
  flange::DesignChoice designChoice() const;
  // The chosen option of a group ("" when none): code, type, facing, loads, units.
  QString chosenCode() const;
  QString chosenType() const;
  QString chosenFacing() const;

  // Window state shared with the calculations.
  QString proceed() const { return proceed_; }
  QString warningFlag() const { return warning_; }
  void setWarningFlag(const QString& s) { warning_ = s; }
  // Length factor: 25.4 with SI units, 1 with English.
  double lengthFactor() const;
  // Procedures called since the window was loaded (calculation names).
  const QStringList& calledProcedures() const { return called_; }
  // Background colour value of a control (0x00BBGGRR, 0x800000xx = system colour).
  static quint32 backColor(const QWidget* w);

  FlangeCheckValues checkValues() const;

  // The matching blind's joint efficiency E as last typed, and the mating
  // flange it was typed for (as the blind window takes it over): the blind
  // window goes with the results at every Execute, and E, the blind's own
  // input, comes back with the same flange while this window lives.
  struct BlindEfficiency {
    QStringList flange;
    QString typed;
  };
  const BlindEfficiency& blindEfficiency() const { return blindE_; }
  // The results this window's last Execute opened (gone once they close).
  void keepResults(const kit::Run& r) { results_ = r; }
  const kit::Run& results() const { return results_; }
  void keepBlindEfficiency(const BlindEfficiency& e) { blindE_ = e; }

 public slots:
  // Redraws the sketch from the chosen options and whitens the input cells.
  void retrieve();
  void validinput();
  void validinput(const FlangeCheckValues& v);

  // Buttons.
  void Commandexec_Click();
  void Commstd_Click();
  void Commuser_Click();
  void Command3_Click();   // Clear
  void Command4_Click();   // Read from file
  void Command7_Click();   // Save to file
  void Commandsetup_Click();
  void Command2_Click();   // settings panel OK
  void Command1_Click();   // Refresh
  void Command5_Click();   // help card
  void calc_Click();
  void Checklockstd_Click();

  // Options.
  void Optsi_Click();
  void Opteng_Click();
  void Optasme_Click();
  void Optasme2_Click();
  void Opt5500_Click();
  void Optcen_Click();
  void Optwn_Click();
  void Optso_Click();
  void Optlap_Click();
  void Optflatpl_Click();
  void Optrfflat_Click();
  void Optrfsw_Click();
  void Optrtj_Click();
  void Optflatf_Click();
  void Optfullf_Click();
  // The load cases matter only to their readers.
  void Optponly_Click() {}
  void Optpw_Click() {}
  void Optcomb_Click() {}

  // Flange data file: the window readied for a load (run once the file has
  // checked out) and the locks after it.
  void prepareRead();
  void finishRead();

  // Step guidance, locks and colours, resets.
  void basistotype();
  void typetoface();
  void facetoinp();
  void enablevals();
  void disablevals();
  void inputgrey();
  void inputwhite();
  void greyframes();
  void unitcaptions();
  void killchoice();
  // Unloads the results windows and every window opened from them: after
  // Clear or a change of units they no longer belong to the input.
  void dropResults();
  // Unloads the standard flange picker opened by this window.
  void closePicker();
  void switchUnits();
  void killinput();
  // killinput for a new type of a user design, the typed allowance kept.
  void killinputKeepingAllowance();
  void resetchoice();
  void datafound();
  void checkcomplete();
  void defaults();
  void getotherdims();
  void stdwnflgdims();
  void stdsoflgdims();
  void standfacedims();

  // Sketch pieces (drawn in sketchcolour) and clearing.
  void clearflange();
  void clearface();
  void cleargas();
  void highlight();

 public:
  // The standard fill flag and the through-hub length without facing.
  QString stdFillFlag() const { return fillFlag_; }
  double thlNoFacing() const { return thlNoFacing_; }
  flange::StdFlangeData stdData() const;
  // Sets a control's background colour value.
  static void setBack(QWidget* w, quint32 colour);

  // The per-change entry check's syntax: empty, or the start of a finite
  // decimal number ("6e" stands so "6e2" can be typed); the whole entry is
  // checked when the cell is left.
  static bool numericEntry(const QString& text);
  // Guarded setting of a check box: its handler runs only on a change.
  void setCheck(const QString& name, int v);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Builds the rows under parent and keeps their controls by name.
  void add(QWidget* parent, std::initializer_list<kit::Row> rows);
  QWidget* control(const QString& name) const;
  void buildWindow();
  void buildCells();
  void buildSketchLabels();
  // Each cell told which designs it is part of.
  void declareDesignCells();
  // THL of a user design: the sum of the lengths the design has.
  void sumThl();
  void cellChanged(QLineEdit* e, char kind);
  void checkinput(bool rederive);
  void applyFill(const flange::GeomFill& g);
  void typeCommon(const char* type);
  bool typeGuarded() const;
  void facingCommon(const char* facing);
  void frameMouse(const QString& cellName);
  void fullFaceGasketForCode();
  // The flange's allowables in the row of the code chosen: VIII-2's own
  // (Tables 5A and 5B, above the other codes') under VIII-2.
  void allowableKinds();
  void typeFacingsOpen();
  bool eventFilter(QObject* o, QEvent* e) override;
  void loadStop(const QString& heading, const QString& reason, const QString& focus);
  void setEnabledNames(const QStringList& names, bool on);
  void setVisibleNames(const QStringList& names, bool on);
  void setBackNames(const QStringList& names, quint32 colour);
  void drawTypePieces(bool fromRetrieve);
  void drawFacingPieces(const QString& facing, bool fromRetrieve);
  void runProcedure(const QString& name);
  // Execute on a case no calculation covers: names the option that blocks it.
  void refuseExecute();
  QString lbl(const QString& name) const;
  void setLbl(const QString& name, const QString& text);

  kit::NamedControls ctl_;
  flange::FlangeSketch* inpic_ = nullptr;
  QString proceed_;
  QString warning_;
  QString typeCode_;
  QString typeChosen_;
  QString facingChosen_;
  QString fillFlag_;
  double thlNoFacing_ = 0;
  double f_ = 1;
  bool commuserDown_ = false;
  bool inResize_ = false;
  // Between prepareRead and finishRead: a file's options and handlers going
  // back, which run the code's handler twice; its note is said once.
  bool readingFile_ = false;
  bool codeNoteSaid_ = false;
  BlindEfficiency blindE_;
  kit::Run results_;
  QStringList called_;
};
