#pragma once
#include <array>
// "Valve dimensions to ASME B16.10": face-to-face and end-to-end dimensions by
// class and size, the columns that apply to the class, and dimensioned
// sketches of twelve valve types for raised-face or ring-type-joint ends.
#include <QHash>
#include <QSet>
#include <QString>

#include "kit/ui/builder.h"
#include "kit/ui/forms.h"

class QLabel;
class QGroupBox;
namespace kit {
class ListBox;
}

class valvedims : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "valvedims";
  valvedims();

  void formLoad() override;
  bool queryUnload(CloseReason) override;

  QLabel* label(const char* name) const;
  kit::ListBox* vlvlist() const { return vlvlist_; }
  QWidget* control(const char* name) const;
  // The class highlight of a grid value label.
  bool highlighted(const char* name) const;

  // Window variables.
  double unitfactor = 1;
  QString facetext;
  double rtjadd = 0;
  QString dimformat;
  int sketchleft = 0, sketchtop = 0;

 public slots:
  void vlvlist_Click();
  void loaddims();
  void dohighs();
  void clearcols();
  void clearframes();
  void cleardims();
  void Command1_Click();
  void Command7_Click();

 private:
  void unitsChanged(double factor, const QString& note);
  void fillGrid();
  QString gridText(double v) const;
  static constexpr int kRtjField = 31;  // the ring-type joint increment
  void showSketch(const char* frame);
  void hideWhatIsCovered();

  kit::NamedControls names_;
  kit::ListBox* vlvlist_;
  QList<QGroupBox*> sketches_;
  QSet<int> emptyFields_;  // fields of the chosen row the built-in table does not hold
  // The chosen row's fields 1..32 in the window's unit, unrounded: the
  // sketches' captions are formatted from these, not read back from the
  // grid's rounded cells.
  std::array<double, 33> values_{};
};
