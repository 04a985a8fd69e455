#pragma once
// The thermal expansion window: a module of its own from the main menu and the
// lookup that the vessel skirt, jacketed pipe and pipe loop windows call
// through the main menu's `expfrom` tag (the thermal expansion hand-back).
#include "kit/ui/forms.h"
#include "quickcalc/qcalcexpcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class ListBox;
}  // namespace kit

class qcalcexp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "qcalcexp";
  qcalcexp();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  // Procedures other windows call (the units push and the callers).
  Q_INVOKABLE void engunits();
  Q_INVOKABLE void siunits();
  Q_INVOKABLE void killdata();
  void switchUnits(bool si);
  Q_INVOKABLE void killresults();
  // A refused Execute: the results cleared and shown blank.
  void showNoResults();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Execute_Click();

  const quickcalc::ExpResult& lastResult() const { return result_; }

  QGroupBox *Frame1, *Frame2;
  kit::OptionButton *Optsi, *Opteng;
  QLineEdit *destemp, *basetemp, *unitexptext;
  kit::ListBox* matlist;
  QLabel *Label3, *Label4, *Label5, *Label7, *Label8, *Label9, *Label10, *Label12, *Label14, *netexp, *linexp;
  QLabel *cdestemp, *cbasetemp, *TL, *TU, *explo, *exphi, *TLB, *TUB, *explob, *exphib, *result, *resultb;
  QPushButton* Execute;

 private:
  // The band the temperature boxes state and hold: the chosen material's
  // table, in the units chosen; any temperature before a material is chosen.
  void temperatureBands();
  void matlister();
  void fieldChanged(QLineEdit* f);
  void handBack();
  void skirtHandBack();
  QString handBackRefusal(const char* tag) const;

  int code_ = 0;
  quickcalc::ExpResult result_;
};
