#pragma once
// "Graphical Shape Factors": T, U, Y, Z against K = A/B and the hub factors
// F, V, f against g1/g0 or h/h0, with the sample table of the plot on show
// and the flange's own ratio marked.
#include <QString>
#include <optional>

#include "flange/results/shapegraphcalc.h"
#include "kit/ui/forms.h"

class QLabel;
class QPushButton;
namespace kit {
class PictureBox;
}

namespace flange {

// What the graphs take from the calculated flange: its ratios K = A/B, h/h0
// and g1/g0 as the run computed them (unrounded: the curves are evaluated at
// the flange's own ratio, not at the digits the intermediate data shows),
// none without a run shown, and the hub of the flange type (integral for a
// weld neck, loose for a slip-on, none otherwise).
struct GraphSource {
  std::optional<double> k, hh0, g1g0;
  std::optional<HubKind> hub;
};

class flangegraph : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "flangegraph";
  flangegraph();

  void formLoad() override;
  // Reads the run asmeout1 shows and Flangeinput1 when they are loaded.
  void getdata();
  // Shows the graphs of the results `run`, closing with it.
  void showFor(const kit::Run& run);
  void getdata(const GraphSource& src);
  void greybuttons();
  void plot(PlotButton button);

  void Command1_Click();
  void Command2_Click() { plot(PlotButton::FvsH); }
  void Command3_Click() { plot(PlotButton::T); }
  void Command4_Click() { plot(PlotButton::U); }
  void Command5_Click() { plot(PlotButton::Y); }
  void Command6_Click() { plot(PlotButton::Z); }
  void Command7_Click() { plot(PlotButton::FvsG); }
  void Command8_Click() { plot(PlotButton::VvsG); }
  void Command9_Click() { plot(PlotButton::fvsG); }
  void Command10_Click() { plot(PlotButton::VvsH); }
  void Command11_Click() { plot(PlotButton::fvsH); }

  const ShapeGraph& graph() const { return graph_; }
  const SampleTable& table() const { return table_; }
  QString frameCaption() const { return table_.frameCaption; }
  double kval() const { return kval_; }
  double hh0val() const { return hh0val_; }
  double gg0val() const { return gg0val_; }
  double calckval() const { return calckval_; }
  static bool isYellow(const QWidget* w);

 private:
  void setYellow(QWidget* w, bool on);
  QPushButton* button(PlotButton b) const;

  kit::PictureBox* frame2_ = nullptr;
  QPushButton* buttons_[10] = {};  // by PlotButton
  QLabel* samples_[kGraphSamples] = {};
  QLabel* label8_ = nullptr;
  QLabel* label86_ = nullptr;
  QLabel* label79_ = nullptr;
  QLabel* label92_ = nullptr;
  QLabel* label93_ = nullptr;
  GraphSource src_;
  double kval_ = 0, hh0val_ = 0, gg0val_ = 0, calckval_ = 0;
  SampleTable table_;
  ShapeGraph graph_;
};

}  // namespace flange
