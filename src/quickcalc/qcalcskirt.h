#pragma once
// The vessel skirt window: average skirt temperature, then the skirt's
// expansion through the thermal expansion lookup, and its printed report.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class qcalcskirt : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "qcalcskirt";
  qcalcskirt();

  void formLoad() override;

  Q_INVOKABLE void engunits();
  Q_INVOKABLE void siunits();
  Q_INVOKABLE void killresults();
  Q_INVOKABLE void Command1_Click();  // Execute
  Q_INVOKABLE void Command3_Click();  // Get data
  Q_INVOKABLE void Hardcopy();

  // The skirt sketch (2175 x 2415 twips), for the window and the page.
  static void drawSketch(kit::Canvas& c);

  QGroupBox *Frame1, *Frame2;
  QLineEdit *ambt, *temptop, *heighth, *thk;
  kit::OptionButton *Option1, *Option2;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
      *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
  QPushButton *Command1, *Command2, *Command3;
  kit::PictureBox* Picture1;

 private:
  void units(bool si);
  void printReport();
  bool english_ = false;  // the unit system of the last push (SI before any)
  bool executed_ = false; // a successful Execute stands for the inputs shown
};
