#pragma once
// The clamp connector's printed output window: the two key diagrams the
// report prints with its text, "Copy Text" to print, "Cancel" to close.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace kit {
class PictureBox;
}

class clamprint : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clamprint";
  clamprint();
  void formLoad() override;

  kit::PictureBox *Picture1, *Picture2;  // hub, clamp
  QGroupBox* Frame1;
  QLabel* Label1;
  QPushButton *Command1, *Command2, *Command3;  // Cancel, Copy Text, Copy Plots + Text
};
