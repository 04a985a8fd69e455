#pragma once
// The pipe data window: standard pipe table or a user section, section
// properties and weights per length, the printed report, the SIF window, and
// the standard pipe picker that other modules open with a tag.
#include <QPointer>

#include "kit/ui/forms.h"
#include "tables/pipedata/pipesectioncalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class ListBox;
class OptionButton;
}

class pipedata : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "pipedata";
  pipedata();

  // The pipe picker hand-shake for a caller: loads the window, writes the
  // caller's tag and the "stdonly" layout and shows it modeless. A row click
  // then writes the pipe into the caller's fields and unloads the window.
  static pipedata* openPicker(const QString& tag);

  void formLoad() override;
  void formUnload() override;

  // Procedures other windows run.
  void viewset();
  // The controls outside the standard table, hidden when it shows alone.
  QWidgetList beyondTheTable() const;
  void clearvals();
  Q_INVOKABLE void Hardcopy();

  // Handlers, run by their controls and by code.
  void pipelist_Click();
  void Optsi_Click();
  void Opteng_Click();
  void Optstd_Click();
  void Optuser_Click();
  void Optdims_Click();
  void Optprops_Click();
  void Cmdcalc_Click();
  void Cmdcalcwgt_Click();
  bool showWeights();  // the weights and equivalent density; false when refused (said)
  void cmdprint_Click();
  void calc_Click();
  void Command2_Click();

  // Section calculation and weights.
  bool dothecalc();  // false: no section (and, when too large, the user told)
  bool getweights();  // false when the weights cannot be calculated (said)
  void zerowgts();
  void setzero();

  // Kept values.
  double sectod = 0, sectwall = 0, sectid = 0;
  double sectarea = 0, sectflow = 0, sectinertia = 0, sectmodulus = 0;
  double insulod = 0, cladod = 0, eqdensity = 0;

  QGroupBox *Frameunits, *Frameuserdata, *Framedatareqd, *Framedata, *Frameuser, *Frame1,
      *Frameprops, *Framewgts, *Frameequiv, *Frame2;
  kit::OptionButton *Optsi, *Opteng, *Optstd, *Optuser, *Optdims, *Optprops;
  kit::ListBox* pipelist;
  QLabel *lblpipename, *Lblpipedia, *Lblwallthk, *Label1, *Label2, *Label7, *Label8;
  QLineEdit *Txtuserdia, *txtuserwt;
  QPushButton *Cmdcalc, *Command2, *Cmdcalcwgt, *cmdprint, *calc;
  QLabel *pipeareaout, *flowareaout, *inertiaout, *modulusout;
  QLabel *Label13, *Label14, *Label15, *Label16;
  QLabel *Label22, *Label23, *Label26, *Label27, *Label28, *Label29, *Label30;
  QLineEdit *pwgt, *fwgt, *iwgt, *ithk, *cwgt, *cthk;
  QLabel *pwgtout, *fwgtout, *iwgtout, *cwgtout, *netwgt;
  QLabel *Label32, *Label33, *Label34, *Label35, *Label36, *Label37;
  QLabel *rempress, *rememod, *wherefrom, *viewsetting;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  void writeUnitCaptions(bool si);
  void checkBox(QLineEdit* box);
  // The range check of a frame's inputs: true when one was refused (said, the
  // cursor put in it).
  bool refusedOutOfRange(const QWidget* frame);
  // A user wall of half the diameter or more: each of the two is held to its
  // band first, then the one typed last is named, the cursor in it.
  void refuseNoBore();
  void centreAtHeight(double height);
  void showEquivalent(bool on);
  void unloadCompanions();
  bool sectionForPrint();
  void handOver();
  void watchCaller();

  QPointer<kit::Form> caller_;  // the window that opened the picker
  // Twips the pipe list (and so its frame and the window) grows beyond its
  // defined 2040 to show each row's diameter and wall in full.
  double listGrowth_ = 0;
};
