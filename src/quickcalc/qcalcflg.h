#pragma once
// The alternative flange moments window: ML (B31.8 Table E1), Mfs and Mfd
// (ASME III NB/NC-3658), opened from the quick-calculation menu or handed the
// joint's data by the flange results.
#include "kit/ui/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class PictureBox;
}  // namespace kit

class qcalcflg : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "qcalcflg";
  qcalcflg();

  void formActivate() override;

  Q_INVOKABLE void engunits();
  Q_INVOKABLE void siunits();
  // The quick-calculation menu's units push: the boxes converted, not cleared.
  Q_INVOKABLE void pusheng();
  Q_INVOKABLE void pushsi();
  Q_INVOKABLE void cleardata();
  Q_INVOKABLE void clearresults();
  Q_INVOKABLE void Command1_Click();

  bool si() const;  // the unit system of the opener

  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
  QLabel *Label8, *Label9, *Label10, *Label11, *Label12, *Label16, *Label17, *Label18, *Label19, *Label20,
      *Label21, *Label24, *source;
  QPushButton* Command1;
  kit::PictureBox *Picture1, *Picture2, *Picture3;

 private:
  void push(bool si);

 protected:
  // Placed as it shows, too: a window the system does not activate on showing
  // would otherwise open where it was made, over the main menu.
  void showEvent(QShowEvent* e) override;
};
