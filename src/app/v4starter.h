#pragma once
#include "kit/ui/forms.h"

// The start-up window: end the program, or go on to the main menu.
class v4starter : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "v4starter";
  v4starter();
  void formLoad() override;

  void Option1_Click();
  void Option2_Click();

 protected:
  void paintEvent(QPaintEvent* e) override;
};
