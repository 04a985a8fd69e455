#pragma once
// The wind load window: site, terrain and pipe data in SI units, the wind
// pressure on the pipe to EN 1991-1-4 with the UK National Annex, its report
// and its data file (.wnd).
#include <QString>
#include <array>

#include "kit/ui/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shoeheat_wind {

// One input row: the field, its caption and unit caption as the window and
// the report show them.
struct WindField {
  const char* name;
  const char* caption;
  const char* unit;  // "" for none
  const char* tip;   // nullptr for none
};
// The fourteen inputs in the order of the input check and of the data file.
extern const std::array<WindField, 14> kWindFields;
// The five result rows of the output frame, top to bottom: value label, caption, unit.
extern const std::array<WindField, 5> kWindResults;

}  // namespace shoeheat_wind

class EN1991 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "EN1991";
  EN1991();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  Q_INVOKABLE void Clear_Click();
  Q_INVOKABLE void killresults();
  Q_INVOKABLE void Execute_Click();
  Q_INVOKABLE void Hardcopy();
  void help_Click();
  void Commcalc_Click();
  void Commprint_Click();
  void Commread_Click();
  void Commsave_Click();

  // The inputs, by name (fields of kWindFields).
  QLineEdit* field(const char* name) const;
  bool resultsShown() const;

  QLineEdit *vbmap = nullptr, *A = nullptr, *Z = nullptr, *z01 = nullptr, *zmin1 = nullptr, *km1 = nullptr,
            *crz1 = nullptr, *Izflat1 = nullptr, *kit1 = nullptr, *rho1 = nullptr, *cez1 = nullptr, *b1 = nullptr,
            *mu1 = nullptr, *k1 = nullptr;
  QLineEdit *titl1 = nullptr, *titl2 = nullptr;
  QLabel* filename = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Framehelp = nullptr, *Frameresult = nullptr;
  QLabel *Label57 = nullptr, *qpzf1 = nullptr, *Label55 = nullptr, *cfobox = nullptr, *webox = nullptr;
  QLabel* renote = nullptr;  // the Reynolds range note under the results
  QLabel* kbnote = nullptr;  // the k/b note: below the smoothest curve of Fig. 7.28
  QPushButton *Execute = nullptr, *Commprint = nullptr, *Commread = nullptr, *Commsave = nullptr, *help = nullptr,
              *Commcalc = nullptr, *Clear = nullptr, *Command1 = nullptr, *Command2 = nullptr, *hidehelp = nullptr;

 private:
  void buildControls();
  void connectHandlers();
};
