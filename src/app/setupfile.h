#pragma once
#include "app/setuprecord.h"
#include "kit/ui/forms.h"

class QLabel;
class QPushButton;
namespace kit {
class DirListBox;
class DriveListBox;
class OptionButton;
}  // namespace kit

// The set-up editor: shows the stored settings (data directory, units, paper)
// and saves the user's changes to the set-up file and the main menu.
class setupfile : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "setupfile";
  setupfile();

  void formLoad() override;

  // The editor's `userdir` label (the directory chosen in the list).
  void setUserdirLabel(const QString& s);

  void Commok_Click();
  void Command1_Click();

 protected:
  bool event(QEvent* e) override;

 private:
  void fill();
  void holdNotesWhole();

  kit::DriveListBox* drive1_;
  kit::DirListBox* dir1_;
  QLabel* userdir_;
  QLabel* lbldatafiles_;
  QLabel* pagetype_;
  QLabel* lblunits_;
  QLabel* lblversion_;
  kit::OptionButton* optsi_;
  kit::OptionButton* opteng_;
  kit::OptionButton* opta4_;
  kit::OptionButton* optyank_;
  kit::OptionButton* optquarto_;
  app::SetupRecord record_;  // the values read when the editor was loaded
};
