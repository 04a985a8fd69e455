#pragma once
// The trunnion module's windows: the input window `ArtY5000`, its results
// `Y5000out`, help `y5000help` and limit window `y5000fatal`.
#include <array>

#include "kit/ui/forms.h"
#include "modules/trunnion/trunnioncalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class OptionButton;
class PictureBox;
class Canvas;
}  // namespace kit

class ArtY5000 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "ArtY5000";
  ArtY5000();

  void formLoad() override;
  bool queryUnload(CloseReason) override;

  // Handlers, run by their controls, by the data file and by code.
  Q_INVOKABLE void Optpipe_Click();
  Q_INVOKABLE void Optell_Click();
  Q_INVOKABLE void Optfillet_Click();
  Q_INVOKABLE void Optfullpen_Click();
  Q_INVOKABLE void Optnor_Click();
  Q_INVOKABLE void Optupset_Click();
  Q_INVOKABLE void Optemerg_Click();
  Q_INVOKABLE void Optfault_Click();
  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Optcalc_Click();
  Q_INVOKABLE void Optdefine_Click();
  Q_INVOKABLE void Commclear_Click();
  Q_INVOKABLE void Commexec_Click();
  Q_INVOKABLE void Hardcopy();
  void nameunits();
  void cleardiagrams();

  // The entries as the load step reads them: each field's leading number.
  trunnion::TrunnionEntry namevariables() const;
  // The 49 numeric fields in the load step's order.
  std::array<QLineEdit*, 49> numericFields() const;
  // A load field reads a negative number (taken by its size).
  bool loadTypedNegative() const;

  QGroupBox *Frame4, *Frame3, *Frame2, *Frame6, *Frame5, *Framepipeprops, *Frame1, *Frame7, *Framemoms;
  kit::OptionButton *Opteng, *Optsi, *Optpipe, *Optell, *Optfullpen, *Optfillet, *Optcalc, *Optdefine;
  kit::OptionButton *Optnor, *Optupset, *Optemerg, *Optfault;
  QLineEdit *pdoin, *tpin, *cain, *mtpin, *prin, *prmaxin, *scpin, *shpin, *sypin, *ffacin, *Bradin;
  QLineEdit *tdoin, *ttin, *Tlenin, *mttin, *sctin, *shtin, *sytin, *fwsin;
  // [component Q1 Q2 W MN ML MT][set s o e st m]
  std::array<std::array<QLineEdit*, trunnion::kSets>, trunnion::kComponents> loads{};
  QLabel *Label12, *Label16, *Label35, *Label36, *Label37, *Label42;
  QLabel* signnote;  // shown while a load reads negative
  QLineEdit *titleline1, *titleline2;
  QLabel* filename;
  kit::PictureBox *Picwithtrun, *Picturepipe, *Pictureelbow, *smallpic;
  QPushButton *Commstdpipe, *Commstdtrun;
  QPushButton *Commexec, *Commprint, *Commsave, *Commopen, *Command3, *Command1, *Commclear;

 private:
  void buildControls();
  void connectHandlers();
  void locationSteps();
  void staleResults();  // Print off, results closed
  void setUnits(bool si);
};

class Y5000out : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Y5000out";
  Y5000out();
  void formLoad() override;
  QPushButton* Command1;  // "Input and Print"
};

class y5000help : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "y5000help";
  y5000help();
  void formLoad() override;
  QPushButton* Command1;
};

class y5000fatal : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "y5000fatal";
  y5000fatal();
  void formLoad() override;
  QPushButton* Command1;
};

namespace trunnion {
enum class Sketch { WithLength, Pipe, Elbow };
// A trunnion on a run pipe (with Tlen to the centre line, or fixed at its
// base) or on an elbow, in twips over width x height.
void drawSketch(kit::Canvas& c, Sketch which, double width, double height);
// The sketch on the printed page, twips at true size: the proportions of the
// window's (3600 x 3000), so nothing of it falls outside its box.
inline constexpr double kSketchWidth = 2880, kSketchHeight = 2400;
}  // namespace trunnion
