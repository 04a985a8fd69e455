#pragma once
#include <QString>
#include <functional>

#include "kit/ui/forms.h"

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
};
