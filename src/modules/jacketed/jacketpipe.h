#pragma once
// The jacketed pipe input window: a core pipe inside an insulated, clad
// jacket. Three sections of inputs, three Execute chains (1, 1 and 2, All)
// writing the results window jktpipeout, the expansion-rate request, help
// windows, units, data file (.jkt).
#include <optional>

#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "modules/jacketed/jacketcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

class jacketpipe : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "jacketpipe";
  // The file-name label before a save or a load.
  static constexpr const char* kNoFile = "File name";
  jacketpipe();

  void formLoad() override;
  bool queryUnload(CloseReason) override;

  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void clearinput();
  Q_INVOKABLE void getunits();
  Q_INVOKABLE void Command1_Click();   // Execute 1
  Q_INVOKABLE void Command5_Click();   // Execute 1 and 2
  Q_INVOKABLE void Command15_Click();  // Execute All
  Q_INVOKABLE void Command8_Click();   // jacket expansion rate request
  Q_INVOKABLE void Command9_Click();   // core expansion rate request

  // The three section check flags ("none", "yes", "no", "no out").
  QString sectionFlag(int section) const;
  void setSectionFlags(const QString& flag);

  // The 28 numeric inputs in record order.
  QList<QLineEdit*> numericFields() const;

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
  kit::OptionButton *Opteng, *Optsi;
  QLineEdit *titl1, *titl2;
  QLabel* filename;
  kit::PictureBox* Picture1;
  QLineEdit *jdoin, *cdoin, *jthkin, *cthkin, *ithkin, *clthkin, *jdenin, *cdenin, *idenin, *cldenin, *jcondenin,
      *ccondenin;
  QLineEdit *emodjin, *emodcin, *presinj, *presinc, *cajin, *cacin, *toljin, *tolcin, *tempjin, *tempcin,
      *exratejin, *exratecin, *ambtempin;
  QLineEdit *plthkin, *Poisin, *plcain;
  QLabel *errorcheck1, *errorcheck2, *errorcheck3, *Label30, *Label101, *Label102;
  QPushButton *Command1, *Command5, *Command15, *Command8, *Command9, *Command10, *Command13, *Command14,
      *Command19, *Command4, *Command2, *Command6, *Command16;

 private:
  void unitsChanged(bool si);
  bool switchingUnits_ = false;  // a units switch is writing the boxes
  void buildControls();
  void connectHandlers();
  void runChain(jacketed::Chain chain);
  std::optional<kit::FieldRefusal> rangeRefusal(const jacketed::JacketResult& r, jacketed::Chain chain) const;
  void getthermal(const char* pipe, const char* shown, QLineEdit* temperature);
  jacketed::JacketEntry entry() const;
};

namespace jacketed {
// Longitudinal section of the jacketed pipe: core on its centre line, jacket
// closed by annular plates, insulation and cladding, in twips over w x h.
void drawJacketSection(kit::Canvas& c, double w, double h);
}  // namespace jacketed
