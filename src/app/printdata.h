#pragma once
#include <functional>

#include "kit/ui/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The print-title dialog: takes two title lines for the five modules that
// ask for them, hands them to the module (by the tag in `source`) and starts
// the module's report routine.
class Printdata : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Printdata";
  Printdata();
  void formLoad() override;
  void formActivate() override;

  // The module's print button: load, write the tag, show modeless.
  static Printdata* open(const QString& tag);
  // Print runs the module window's report routine (pipedata::Hardcopy,
  // Eqptloads::apihardcopy, compressor / Supports / teedesign::Hardcopy, as
  // a slot or Q_INVOKABLE); a module may register a routine under its tag
  // ("pipedata", "apipump", "nemacalc", "supports", "teedesign") instead.
  static void setReport(const QString& tag, std::function<void()> report);

  QLineEdit* Txttitl1() const { return txttitl1_; }
  QLineEdit* txttitl2() const { return txttitl2_; }
  QString source() const;
  void setSource(const QString& tag);

  void Command1_Click();  // Print
  void Command2_Click();  // Cancel

 private:
  // The module's two title labels for the current tag (null where none).
  std::pair<QLabel*, QLabel*> titleLabels() const;
  void titlesToModule();

  QLineEdit* txttitl1_;
  QLineEdit* txttitl2_;
  QLabel* source_;
  QPushButton* print_;
  QPushButton* cancel_;
};
