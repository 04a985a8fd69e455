#pragma once
// The pressure elongation window: axial strain and the elongation of 100 m or
// 100 ft of straight pipe under internal pressure.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
}

class qcalcelong : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "qcalcelong";
  qcalcelong();

  void formLoad() override;

  Q_INVOKABLE void engunits();
  Q_INVOKABLE void siunits();
  void units(bool si);
  Q_INVOKABLE void killdata();
  Q_INVOKABLE void killresults();
  Q_INVOKABLE void Command1_Click();

  QGroupBox* Frame1;
  kit::OptionButton *Option1, *Option2;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
  QLabel *Label8, *Label9, *Label10, *Label11, *Label15, *Label16, *Label17, *Label18, *Label19;
  QPushButton* Command1;

 private:
  // The unit system of the last push: the captions and the conversion agree.
  bool si_ = false;
};
