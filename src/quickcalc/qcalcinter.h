/*
 * Declares the interpolation window, with its controls as public pointers and its handlers marked
 * Q_INVOKABLE so that the meta-object system can call them by name.
 */
#pragma once
// The interpolation window: a value between two tabulated points.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class qcalcinter : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "qcalcinter";
  qcalcinter();

  void formLoad() override;

  Q_INVOKABLE void cleardata();
  Q_INVOKABLE void killresults();
  Q_INVOKABLE void Command1_Click();

  QGroupBox *Frame1, *Frame2;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
  QLabel* Label2;
  QPushButton* Command1;
};
