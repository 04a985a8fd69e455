#pragma once
// "Flange Data Base Extraction": the standard flange picker. Callers write
// their tag into `wherefrom` ("flange", "compdims", "EN15912") and their units
// code into `Label25` ("E" or "M"), then show it; a click on a row cuts the row
// into the field boxes and hands the flange over to the caller at once.
#include <QSet>
#include <QString>
#include <optional>

#include "kit/ui/builder.h"
#include "kit/ui/forms.h"
#include "tables/standard/stdtablescalc.h"

class QLabel;
class QLineEdit;
class QFrame;
class QPushButton;
namespace kit {
class ListBox;
class OptionButton;
}

class flangeb165 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "flangeb165";
  flangeb165();

  void formLoad() override;

  // Mailboxes written by the callers.
  void setWherefrom(const QString& tag);
  void setUnitsCode(const QString& code);
  QString wherefrom() const;

  // Window variables: they outlive an opening of the picker (one per run).
  struct Vars {
    std::optional<double> lenfactor;  // 1 (E) or 25.4 (M); unset multiplies as 0
    QString tablecode;                // "165", "1647" or "api"
    stdtables::RingDims ring;         // of the last look-up that found its ring
    QString dispfactor;               // "1" or "25.4", set by dimsoutput
  };
  static Vars& vars();

  QString box(const char* name) const;
  void setBox(const char* name, const QString& text);
  kit::ListBox* list(stdtables::FlangeTable t) const;

 public slots:
  void Optlistb165_Click();
  void Optb1647_Click();
  void Optapi_Click();
  void Command1_Click();
  void getringdims();

 private:
  void chooseBase(kit::ListBox* show);
  void clearfields();
  void rowClicked(kit::ListBox* list);
  void sortTable(stdtables::FlangeTable t);
  void commonsort(QWidget* design);
  void EN1591loader();
  void dimsoutput();
  double lengthOf(const char* box) const;
  QString scaled(const char* box, double f);
  void missing(const char* box);
  void tellMissing();

  QFrame* Frame1_;
  kit::OptionButton* Optlistb165_;
  kit::OptionButton* Optb1647_;
  kit::OptionButton* Optapi_;
  QLabel* Labelb165tit_;
  kit::ListBox* Listb165_;
  kit::ListBox* Listb647_;
  kit::ListBox* Listapi_;
  QLabel* wherefrom_;
  QLabel* Label25_;
  QPushButton* Command1_;
  kit::NamedControls boxes_;  // the field panel's boxes
  // The picked row's cells that the built-in table does not hold (box names)
  // and the captions of the dimensions the hand-over therefore left empty.
  QSet<QString> emptyBoxes_;
  QStringList missing_;
};
