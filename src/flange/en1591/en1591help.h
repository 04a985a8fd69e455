#pragma once
// The EN 1591 module's notes window (ten tabs of notes, opened by Help) and
// the bolt deformation factor C help (opened by the set-up panel).
#include "kit/ui/forms.h"

class QPushButton;
class QTabWidget;
namespace kit {
class OptionButton;
}

class EN1591notes : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "EN1591notes";
  // The developer access code that uncovers the three option frames.
  static constexpr const char* kDeveloperCode = "159101";
  EN1591notes();
  void formLoad() override;

  QTabWidget* SSTab1;
  QPushButton *Command1, *Command2;
  kit::OptionButton *Optdoerror, *Optnoerror, *optEnable, *optdisable, *Optshow, *Opthide;
};

class EN1591factorchelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "EN1591factorchelp";
  EN1591factorchelp();
  void formLoad() override;
  QPushButton* Command1;
};
