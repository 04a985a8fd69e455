#pragma once
#include <QStringList>

#include "flange/calc/asmeflangecalc.h"
#include "kit/captionsheet.h"
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class PictureBox;
}

// "Matching Blind Design": the blind flange closing the joint just
// calculated, to ASME VIII Div 1 UG-34 or PD 5500, from the mating flange's
// reference data (hidden labels written by the flange calculation) and four
// inputs.
class blindflange : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "blindflange";
  blindflange();
  void formLoad() override;

  // The "Matching Blind" button of the results window: the blind of the
  // flange the results `run` shows, from the mating flange's reference data
  // that run keeps (written into the window as a hand-over makes it); the
  // window closes with the run.
  static void handOver(const kit::Run& run);

  void killvals();
  void Command2_Click();  // Execute
  void Command3_Click();  // Print

 private:
  void onEdit(QLineEdit* field);
  QGroupBox *Frame3, *Frame4;
  QLineEdit *Text1, *Text2, *Text3, *Text4;
  QLabel* Label40;
  kit::PictureBox *Picff, *Picrf, *Picrtj;
  QPushButton* Command3;
  flange::FlangeInput case_;
  // The mating flange last handed over, as the blind takes it (code, units,
  // facing and its reference data): the joint efficiency typed for one flange
  // is kept for it alone.
  QStringList handedOver_;
  bool writing_ = false;
};
