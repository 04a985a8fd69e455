#pragma once
// The safety-valve reaction force window: four discharge cases, SI or English
// inputs, the standard orifice list, pipe sizes from the pipe picker, Execute
// to the calculation and its captions, the sonic-limit display, the report,
// the data file and the help window.
#include <QString>

#include "kit/ui/forms.h"
#include "modules/psv/psvcalc.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class PictureBox;
}  // namespace kit

class PSV : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "PSV";
  PSV();

  void formLoad() override;
  bool queryUnload(CloseReason) override;
  void formUnload() override;

  // Handlers, run by their controls and by code (the file manager, the pipe picker).
  Q_INVOKABLE void Option1_Click();
  Q_INVOKABLE void Option2_Click();
  Q_INVOKABLE void Option3_Click();
  Q_INVOKABLE void Option4_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Optstdorif_Click();
  Q_INVOKABLE void Optuserorif_Click();
  Q_INVOKABLE void Cmdclear_Click();
  Q_INVOKABLE void getinpipe_Click();
  Q_INVOKABLE void getinwall_Click();
  Q_INVOKABLE void getoutpipe_Click();
  Q_INVOKABLE void getoutwall_Click();
  Q_INVOKABLE void psvhardcopy();
  void Cmdcalc_Click();
  void calcmach_Click();
  void hidemach_Click();
  void Cmdinpipe_Click();
  void Cmdoutpipe_Click();
  void cancelin_Click();
  void Cancelout_Click();
  void orificebox_Click(int row);
  void Cmdread_Click();
  void Cmdsave_Click();
  void Command1_Click();
  void calc_Click();
  void killresults();
  void killinput();

  // The entered values, the chosen case and the unit system.
  psv::PsvEntry entry() const;
  psv::Case currentCase() const;
  bool si() const;

  // Controls by their defined names.
  QLineEdit *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text11, *Text12, *Text13, *Text14, *Text15, *Text16;
  QLineEdit *Txtinpipe, *Txtinwall, *Txtoutpipe, *Txtoutwall;
  QLineEdit *Txttitl1, *Txttagno, *Txtdatashtno, *txtisono, *Txtpsvrev, *Txtdatashtrev, *Txtisorev;
  kit::OptionButton *Option1, *Option2, *Option3, *Option4, *Optsi, *Opteng, *Optstdorif, *Optuserorif;
  QGroupBox *Framechoose, *Frame3, *Framein, *Frame1, *Frameorifsize, *Frameinpipe, *Frameoutpipe, *Frame4;
  QGroupBox *Framego, *Frameliq, *Framerup, *machframe, *framemachres;
  QComboBox* orificebox;
  QLabel *calctype, *Lblsize, *Label16, *Label8, *Label18, *lblfilename, *Label43, *domach, *Label81;
  QLabel* Lblorifnote = nullptr;  // the actual orifice smaller than the required one
  QLabel *orilabel, *inorif, *mmorif, *getinpipe, *getinwall, *getoutpipe, *getoutwall, *inpipename, *outpipename;
  QLabel *Lblf1go, *Lblf2go, *Lblf3go, *Lblf4go, *Lblf5go, *Lblf1f3go, *Lblfdgo, *lblf1lc, *lblf4lc, *Lblfrup;
  QLabel *Label72;
  QPushButton *Cmdcalc, *Cmdprint, *calc, *Cmdread, *Cmdsave, *Command1, *Cmdclear;
  QPushButton *Cmdinpipe, *cancelin, *Cmdoutpipe, *Cancelout, *calcmach, *hidemach;
  kit::PictureBox *Picopen, *picclosed, *Picliq, *Picrup, *Picmach;

  // The flag of the last input check ("no" after a refusal).
  QString flag() const { return flag_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  // Every field's kind and units; the orifice and volume flow bands follow
  // the unit system.
  void declareRanges();
  void caseLayout(int caseNo);
  void unitsChanged(bool toSi);
  void numericChanged(QLineEdit* box);
  bool errorchecker();
  // True when the check refused nothing; else shows its refusal (message,
  // cursor, a pipe frame reset).
  bool passes(const psv::Refusal& r);
  QLabel* label(const char* name) const;

  void printReport();

  QString flag_;
  QString reportHeading_;  // the case heading of the last report
  psv::GasResult gas_;  // the working values the Mach button shows
};

// The psv data file's record (registered by the module's manifest).
void registerPsvRecord();
