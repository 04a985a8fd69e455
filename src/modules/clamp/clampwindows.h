#pragma once
// The clamp connector's companion windows: the results window with the
// stress table, allowables and verdict; the additional-data window with the
// assembly values, moments and section properties; the help window.
#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace kit {
class PictureBox;
}

class clampconnout : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clampconnout";
  clampconnout();

  void formLoad() override;
  // The activation sequence: allowables, stress and bolt checks with the
  // verdict, the graphical-limit check and its warning frame.
  void formActivate() override;
  bool queryUnload(CloseReason) override;

  // The unrounded bolt areas of the run, in2: required Am and provided n Ab.
  void setBolting(double Am, double nAb);

  void setallows();
  void checkallows();

  QGroupBox *Frame3, *Frame1, *Frame5, *Frame9, *Frame2, *Frame4;
  QLabel *stressok, *Label133, *Label132, *Label134, *Label114, *Label115, *ottchk, *limok, *gg0, *hh0;
  QLabel *Label125, *Label126, *Label131;
  QPushButton *Command4, *Command2, *Command3, *Command1;
  kit::PictureBox *pic1, *Pic2, *Pic3;

 private:
  void buildControls();
  QString caption(const char* name) const;
  double Am_ = 0, nAb_ = 0;
};

class clampconnaux : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clampconnaux";
  clampconnaux();
  void formLoad() override;

  QGroupBox *Frame1, *Frame2, *Frame3;
  QPushButton* Command2;
};

class clamphelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "clamphelp";
  clamphelp();
  void formLoad() override;

  QPushButton *Command1, *Command2;
};
