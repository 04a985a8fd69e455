#pragma once
#include <QString>
#include <functional>

#include "kit/ui/forms.h"

class QLabel;
class QLineEdit;

// Hands the flange's bolting, gasket diameter and pressure to the alternative
// flange moments window (qcalcflg) and shows it. `cell` gives the text of an
// input cell of the flange design window.
void altMomentsHandIn(const std::function<QString(const char*)>& cell, bool si, bool ringJoint);

// Stand-in for the quick calculation's alternative flange moments window
// until that module provides the real one under the same name: it holds the
// fields the hand-in fills.
class qcalcflgStandIn : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "qcalcflg";
  qcalcflgStandIn();
  Q_INVOKABLE void cleardata();
  Q_INVOKABLE void siunits();
  Q_INVOKABLE void engunits();

 private:
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
  QLabel* lblunits;
};
