#pragma once
#include "kit/ui/forms.h"

class QLineEdit;
namespace kit {
class PictureBox;
}

// Holds the position and the picture of the next picture to print; never
// shown, loaded for one picture.
class printcontrol : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "printcontrol";
  printcontrol();
  void formLoad() override;

  QLineEdit* printposx() const { return printposx_; }
  QLineEdit* printposy() const { return printposy_; }
  kit::PictureBox* Picture1() const { return picture_; }

 private:
  QLineEdit* printposx_;
  QLineEdit* printposy_;
  kit::PictureBox* picture_;
};
