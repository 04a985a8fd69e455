#pragma once
// The help notes of the wall thickness window.
#include "kit/ui/forms.h"

class wallthkhelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "wallthkhelp";
  wallthkhelp();
  void formLoad() override;
};
