#pragma once
// The pipe shoe heat transfer window: three shoe types with their sketches,
// fourteen inputs in English or SI units, the results, the temperature plot
// painted from its model, the help window, the report and the data file (.sho).
#include <array>
#include <optional>

#include "kit/ui/forms.h"
#include "modules/shoeheat_wind/shoeheatcalc.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class Canvas;
class OptionButton;
class PictureBox;
}  // namespace kit

namespace shoeheat_wind {

// One input row: the field, its caption label and caption, its unit label.
struct ShoeField {
  const char* name;
  const char* label;
  const char* caption;
  const char* unit;
};
// The fourteen inputs top to bottom, as the window and the report show them.
extern const std::array<ShoeField, 14> kShoeFields;
// The four result rows: caption label, caption, value label, unit label.
struct ShoeResultRow {
  const char* label;
  const char* caption;
  const char* value;
  const char* unit;
};
extern const std::array<ShoeResultRow, 4> kShoeResults;

// The sketch of a shoe type and the plot's lines, drawn on a twips canvas
// over the picture's area: the window's picture boxes and the report page
// use the same routines.
void drawShoeSketch(kit::Canvas& c, ShoeType type);
// The frame and the curve of the plot; nothing without a plot.
void drawShoePlot(kit::Canvas& c, const ShoePlot* plot);

inline constexpr double kSketchWidth = 3240, kSketchHeight = 2100;  // twips
inline constexpr double kPlotWidth = 6375, kPlotHeight = 6000;      // twips

}  // namespace shoeheat_wind

class Shoeheat : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Shoeheat";
  Shoeheat();

  void formLoad() override;
  bool queryUnload(CloseReason reason) override;

  Q_INVOKABLE void Optsi_Click();
  Q_INVOKABLE void Opteng_Click();
  Q_INVOKABLE void Option1_Click();
  Q_INVOKABLE void Option2_Click();
  Q_INVOKABLE void Option3_Click();
  Q_INVOKABLE void killvals();
  Q_INVOKABLE void killinput();
  Q_INVOKABLE void clearplot();
  Q_INVOKABLE void Hardcopy();
  void Command2_Click();   // Execute
  void Command11_Click();  // Open
  void Command12_Click();  // Save
  void Command13_Click();  // calculator
  void Command4_Click();   // help
  void Command15_Click();  // Print
  void Command10_Click();  // Show Title
  void Command14_Click();  // Clear

  QLineEdit* field(const char* name) const;
  shoeheat_wind::ShoeType shoeType() const;
  // The plot's model: empty while no results show.
  const std::optional<shoeheat_wind::ShoePlot>& plot() const { return plot_; }

  QLineEdit *pipeod = nullptr, *Pipewt = nullptr, *Insulthk = nullptr, *Shoelen = nullptr, *Platebw = nullptr,
            *Shoeht = nullptr, *Pltthk = nullptr, *Pltwdth = nullptr, *pltpw = nullptr, *Pltk = nullptr,
            *plth1 = nullptr, *pltho = nullptr, *Pipetemp = nullptr, *Ambtemp = nullptr;
  QLineEdit *titl1 = nullptr, *titl2 = nullptr;
  QLabel* filename = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame2 = nullptr, *Frame5 = nullptr;
  kit::OptionButton *Opteng = nullptr, *Optsi = nullptr, *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
  kit::PictureBox *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr, *graph1 = nullptr;
  QLabel *Label30 = nullptr, *Label32 = nullptr, *Label19 = nullptr, *Label21 = nullptr;
  QLabel *Label33 = nullptr, *Vaxisname = nullptr, *haxisname = nullptr;
  std::array<QLabel*, 11> v{}, h{};  // v00 .. v10, h00 .. h10
  QPushButton *Command2 = nullptr, *Command11 = nullptr, *Command12 = nullptr, *Command15 = nullptr,
              *Command10 = nullptr, *Command13 = nullptr, *Command4 = nullptr, *Command14 = nullptr;

 private:
  void buildControls();
  void buildPlot();
  void connectHandlers();
  void units(bool si);
  void declareRanges(bool si);
  void shoeType(kit::PictureBox* sketch, bool w, bool pw);

  std::optional<shoeheat_wind::ShoePlot> plot_;
};

// The help window of the pipe shoe module: assumptions, notes and typical values.
class Shoeheathelp : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Shoeheathelp";
  Shoeheathelp();
  void formLoad() override;
  QPushButton* Command1 = nullptr;
};
