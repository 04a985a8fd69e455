#pragma once
// The quick-calculation menu: five calculators, the on-screen calculator and
// the units push that puts every quick-calculation window in one unit system.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace kit {
class OptionButton;
}

class Varicalcs : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Varicalcs";
  Varicalcs();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;
  void formUnload() override;

  // The units push, also run by the pipe loop module.
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Optsi_Click();

  QGroupBox* Frame1;
  kit::OptionButton *Opteng, *Optsi;
  QPushButton *Command2, *Command3, *Command4, *Command6, *Command7, *Command1;

 private:
  void push(bool si);
  void pushChosen();
  void showCalculator();
};
