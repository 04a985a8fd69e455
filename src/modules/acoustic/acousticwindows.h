#pragma once
// The acoustic fatigue windows: the input window with its design-limit
// chart, the recommendations table and the help page.
#include "kit/captionsheet.h"
#include "kit/ui/forms.h"
#include "modules/acoustic/acousticcalc.h"
#include "modules/acoustic/acousticchartcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

// " Acoustic Fatigue Prediction - Input": the noise source, up to five
// downstream sections, the service; EXECUTE checks, calculates and plots.
class Acousticfatigue : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Acousticfatigue";
  Acousticfatigue();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  Q_INVOKABLE void Command1_Click();  // EXECUTE: errorcheck and the calculation
  Q_INVOKABLE void Command2_Click();  // Clear
  Q_INVOKABLE void zerovals();
  Q_INVOKABLE void killvals();
  void clearplot();
  void Hardcopy();

  // The fields as typed.
  acoustic::Entry entry() const;
  // The chart and the marks of the last run, as graph1 paints them.
  const acoustic::Chart& chart() const { return chart_; }
  const acoustic::Marks& marks() const { return marks_; }
  static void drawChart(kit::Canvas& c, const acoustic::Chart& chart, const acoustic::Marks& marks);

  QLineEdit *P1, *P2, *T1, *T2, *W, *m, *kc, *d1, *d2, *D3, *D4, *D5, *L1, *L2, *L3, *L4, *L5;
  QLineEdit *titl1, *titl2;
  QLabel *sspl0, *m0, *d1c, *filename, *Label17, *Label18, *Label19;
  kit::OptionButton *Optcon, *Optnon;
  kit::PictureBox* graph1;
  QPushButton *Command1, *Comrec, *Command6, *Command3, *Command4, *Command5, *Command2;

 private:
  void buildControls();
  void connectHandlers();
  QList<QLineEdit*> inputFields() const;

  acoustic::Chart chart_;
  acoustic::Marks marks_;
};

// "Acoustic Fatigue Recommendations": the results table of a run and the
// recommended actions; written by the calculation, read by the report.
class Acousticfatigue2 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Acousticfatigue2";
  Acousticfatigue2();
  void formLoad() override;
  // Closed, it takes its results from the input window: nothing prints them.
  void formUnload() override;

  QGroupBox *Frame1, *Frame2, *Frame3;
  QLabel *Label14, *Label15, *Label27, *overmach;
  QPushButton* Command1;  // Return
};

// "Acoustic Fatigue Help": notes on the method and the sound power equation.
class acfathelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "acfathelp";
  acfathelp();
  void formLoad() override;
  static void drawEquation(kit::Canvas& c);

  kit::PictureBox* Picture1 = nullptr;
  QPushButton* Command1 = nullptr;
};
