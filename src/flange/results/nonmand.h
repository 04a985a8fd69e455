#pragma once
#include "kit/ui/forms.h"

// "Non-Mandatory Warnings": chart limits of the shape factors (or Xh under
// ASME VIII Div 2), rigidity index above 1.0 and equivalent pressure above
// half the design pressure. Frames appear for raised flags; pass lines stay
// under the others.
class nonmand : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "nonmand";
  nonmand();
  void formLoad() override;
  void formActivate() override;  // Form_Activate: reads the flags and the result captions

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void checkgraphs();
  void checkrigid();
  void extloads();
};
