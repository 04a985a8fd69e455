#pragma once
// Graphs of the ASME VIII Div 1 Table 2-7.1 factors: the sample table of one
// plot button (T, U, Y, Z against K; F, V, f against g1/g0 or h/h0) and the
// graph drawn from it, as plain lines and captions in twips of the graph
// frame. The factors come from flange/calc/shapefactorcalc.h.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "flange/calc/shapefactorcalc.h"

namespace flange {

enum class PlotButton { T, U, Y, Z, FvsG, VvsG, fvsG, FvsH, VvsH, fvsH };

inline constexpr int kGraphSamples = 22;
// Sample x of each row: 0.01 ... 0.8, 1.0 (1.02 for K), 1.5 ... 8.0.
double sampleX(int row, bool kPlot);
// Value label of each row: r001, r005, r01 ... r10, r15 ... r80.
QString sampleLabelName(int row);

struct SampleTable {
  QString tag;           // Label80: KAB, bigfg, bigvg, smallfg, bigfh, bigvh, smallfh
  QString frameCaption;  // Frame2: "Factor F" ...
  QString label8, label83, label86;
  QString label46, label85;  // hub plots only; K plots leave them to the graph
  std::array<QString, kGraphSamples> captions;
  // Numeric value of each caption; empty where the factor could not be
  // evaluated (its caption is then empty too).
  std::array<std::optional<double>, kGraphSamples> values;
  QString problem;  // why no factor could be evaluated
};

// The sample table of a plot. `hub` is the flange's hub (nothing for a type
// without Table 2-7.1 hub factors); `fixedRatio` is the flange's calculated
// h/h0 for the plots against g1/g0, its g1/g0 for those against h/h0.
SampleTable sampleTable(PlotButton button, std::optional<HubKind> hub, double fixedRatio);

struct GraphLine {
  QString name;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  unsigned rgb = 0;
  int width = 1;
  bool visible = true;
};

struct GraphLabel {
  QString name, text;
  double left = 0, top = 0, width = 0, height = 0;
  unsigned rgb = 0;
  bool visible = true;
};

// The value the graph marks, with the caption text it came from.
struct MarkedValue {
  bool present = false;  // the run shown has the ratio
  double value = 0;
};

struct ShapeGraph {
  bool frameVisible = true;
  bool allOne = false;  // "All values are 1.0. No plot required."
  QString notice;       // why the marker or the curve is missing; empty otherwise
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, yrange = 0, xscale = 0, yscale = 0, validlimit = 0;
  std::vector<GraphLine> lines;
  std::vector<GraphLabel> labels;
  const GraphLine* line(const QString& name) const;
  const GraphLabel* label(const QString& name) const;
};

// The axes of the graph frame: y axis (960, 480) to (960, 5160), x axis
// (960, 5160) to (6480, 5160), twips.
inline constexpr double kAxisX = 960, kAxisTop = 480, kAxisY = 5160, kAxisRight = 6480;

ShapeGraph plotGraph(const SampleTable& table, const MarkedValue& marked);

}  // namespace flange
