#pragma once
// The SIF calculator window: bend and branch-connection flexibility and
// stress intensification factors for the pipe of the pipe data window.
#include <QPointer>

#include "kit/ui/forms.h"
#include "kit/units.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class pipedata;
namespace kit {
class OptionButton;
class CheckBox;
}

class Sifcalc : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Sifcalc";
  Sifcalc();

  void formLoad() override;
  void formUnload() override;

  // The pipe data window has written a new pipe into Label6 and Label7.
  void takePipe();

  // Procedures.
  void getbendrad();
  bool b313bendcalc();
  void calctees();
  void checktees();
  void updatecalc();
  void killvals();
  void killuserval();
  void checkbuttons();
  void presserror();

  // Handlers.
  void benduser_Click();
  void sifok_Click();
  void Checkpress_Click();
  void Command1_Click();
  void Commcalc_Click();

  QGroupBox *Frame1, *Frame2, *b313ell, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7;
  kit::OptionButton *bend1d, *bend15d, *bend3d, *benduser, *Optnone, *Optone, *Optboth;
  kit::CheckBox* Checkpress;
  QLabel *bendrad, *Label6, *Label7, *Label9, *Label15, *Label16;
  QLineEdit *userrad, *Ymod, *intpress, *exteerx, *teetc, *pad3, *teedb;
  QPushButton *sifok, *Command2, *Command1, *Commcalc;
  QLabel *b313h, *b313k, *b313i, *b313o, *kpres, *ipres, *opres;
  QLabel *cenk1, *ceni1, *cenk3, *cenii3, *cenio3;
  QLabel* tee[6][3];  // tee1h .. tee6o: [type-1][h, SIFi, SIFo]
  QLabel *b169stat, *contstat, *exstat, *db05, *db125, *tc15;
  QList<QLabel*> unitLabels;  // the eight length-unit captions

  double lengthFactor = kit::units::kMmPerIn, modulusFactor = kit::units::kPsiPerGpa,
         pressureFactor = kit::units::kPsiPerBar;
  QString pressflag;

 private:
  void build();
  void preparePipe();
  void checkField(QLineEdit* box);
  bool stiffeningInputsOk();
  bool resultsHeld();

  // The pipe's outside diameter, in.: Label6 holds it as typed or as the
  // table gives it, whole.
  double pipeOd() const;

  QPointer<pipedata> owner_;
  // The unit system of the pipe taken (true: SI): its captions, factors and
  // bands, whatever the pipe data window shows later.
  bool si_ = true;
  // The bend radius the calculation takes, in.: n x D unrounded, or the
  // user's radius as typed; bendrad shows it to two decimals. 0: none.
  double radius_ = 0;
  // Of the last completed bend calculation; the tees use them.
  bool haveBend_ = false;
  double lastT_ = 0, lastR2_ = 0;
};
