#pragma once
// The EN 1591 module's material data window: flange and bolt materials from
// ASME B31.3 at 20 to 300 deg C, a picked row shown in MPa, and "Apply and
// Close" copying the non-zero values into the body and bolt panels.
#include "kit/ui/forms.h"

class QLabel;
class QPushButton;
namespace kit {
class ListBox;
}

class EN1591matdata : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "EN1591matdata";
  EN1591matdata();
  void formLoad() override;

  void listflgmats();
  void listboltmats();
  void listflgmat_Click();
  void Listboltmat_Click();
  void Command1_Click();  // "Apply and Close"

  kit::ListBox *listflgmat, *Listboltmat;
  QLabel *fec, *feh, *fsc, *fsh, *bec, *beh, *bsc, *bsh;
  QPushButton *Command1, *Command2;
};
