#pragma once
// The help card of the nozzle load modules: five tabs of fixed notes.
#include "kit/ui/forms.h"

class QPushButton;
class QTabWidget;

class eqphelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "eqphelp";
  eqphelp();
  void formLoad() override;
  void formActivate() override;
  QTabWidget* SSTab1 = nullptr;
  QPushButton* Command1 = nullptr;
};
