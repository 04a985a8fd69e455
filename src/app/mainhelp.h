#pragma once
#include "kit/ui/forms.h"

class QLineEdit;
class QListWidget;

// General help: fixed texts about the program, the revision record and the
// developer-code box, whose text goes to the main menu's devcode on closing.
class mainhelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "mainhelp";
  mainhelp();
  void formLoad() override;
  void formUnload() override;

  void revtext();
  QListWidget* Listrevs() const { return listrevs_; }
  QLineEdit* devcode() const { return devcode_; }

 private:
  QListWidget* listrevs_;
  QLineEdit* devcode_;
};
