#pragma once
// The slug force window: forces of a liquid slug at a pipe bend, and its report.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class PictureBox;
}  // namespace kit

class qcalcslug : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "qcalcslug";
  qcalcslug();

  void formLoad() override;

  Q_INVOKABLE void cleardata();
  Q_INVOKABLE void engunits();
  Q_INVOKABLE void siunits();
  void units(bool si);
  Q_INVOKABLE void killresults();
  Q_INVOKABLE void Command1_Click();  // Execute
  Q_INVOKABLE void Command2_Click();  // Standard
  Q_INVOKABLE void Command3_Click();  // report

  static void drawBend(kit::Canvas& c);
  static void drawFormulas(kit::Canvas& c, bool grey);

  QGroupBox *Frame1, *Frame2;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12,
      *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label23;
  QPushButton *Command1, *Command2, *Command3;
  kit::PictureBox *Picture1, *Picture2, *Picture2W;

 private:
  void printReport();
  bool english_ = false;   // the unit system of the last push
  bool executed_ = false;  // a successful Execute stands for the inputs shown
};
