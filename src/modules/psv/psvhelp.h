#pragma once
// The help page of the safety-valve window: why the orifice velocity is
// checked against sonic speed, and the equations of the sonic check.
#include "kit/ui/forms.h"

class QPushButton;

class psvhelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "psvhelp";
  psvhelp();
  void formLoad() override;

  QPushButton* Command1;
};
