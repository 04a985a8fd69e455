#pragma once
// The refractory lining window: a steel pipe with an internal refractory
// lining, its inertias, the lining modulus (ACI 318) and the equivalent
// Young's modulus of pipe plus lining for a piping stress model; its data file
// (.rfr) and its one-page report.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class PictureBox;
class Canvas;
}  // namespace kit

class Refractory : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Refractory";
  Refractory();

  void formLoad() override;
  bool queryUnload(CloseReason) override;

  // Handlers, run by their controls, by the data file and by code.
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Commclear_Click();
  Q_INVOKABLE void Commexec_Click();
  Q_INVOKABLE void Hardcopy();
  void killvals();

  // The unit system whose factors Execute uses (the last unit handler run).
  bool siFactors() const { return si_; }

  QGroupBox *Frame1, *Frameinput, *Frameresults, *Framehelp;
  kit::OptionButton *Opteng, *Optsi;
  QLineEdit *titl1, *titl2;
  QLabel* Filename;
  QLineEdit *pdoin, *pwtin, *Epin, *rwtin, *rwgtin, *rarmin;
  QLabel *Label1, *Label2, *Label18, *Label3, *Label6, *Label4, *Label5;
  QLabel *Label7, *Label8, *Label19, *Label9, *Label10, *Label11;
  QLabel *Label12, *Label13, *Label20, *Label23, *Label24, *Label27;
  QLabel *Label14, *Label15, *Label21, *Label25, *Label28;
  QLabel *Label16, *Label17, *Label22, *Label26;
  kit::PictureBox* Picture1;
  QPushButton *Commexec, *Commprint, *Commwrite, *Commread, *Commhelp, *Commcalc, *Commclear, *Command2;

 private:
  void buildControls();
  void connectHandlers();
  void setUnits(bool si);
  QLineEdit* inputNamed(const QString& name) const;

  bool si_ = false;
};

namespace jacketed {
// The cross-section in Picture1: pipe wall, lining, centre lines and the
// diameters Pdo, Rdo and Rdi, drawn in twips over width x height.
void drawLiningSection(kit::Canvas& c, double width, double height);
}  // namespace jacketed
