#pragma once
// The three scaled drawings of the clamp connector results window as
// geometry: the half section through the axis (doplot1), the quarter end view
// with lug, bolt and nut (doplot2) and the lug detail with the bolt spacing
// Ls (doplot3). Every position is in twips within the 4695 x 4095 twip
// picture, origin top left, y downward; lengths are read in inches from the
// results window's transfer labels. The drawing scale the three share is
// filled in that order: section plot, quarter end view, lug detail.
#include <QString>
#include <functional>
#include <vector>

namespace clamp {

// The drawings' pi, not the full value.
inline constexpr double kPlotPi = 3.1415927;
inline constexpr double kPlotWidth = 4695, kPlotHeight = 4095;  // twips

// Colours, 0xRRGGBB.
inline constexpr unsigned kPlotBlack = 0x000000, kPlotBlue = 0x0000FF, kPlotDarkBlue = 0x000080,
                          kPlotGrey = 0x808080, kPlotOrange = 0xFF8000, kPlotMagenta = 0xFF00FF,
                          kPlotYellow = 0xFFFF00, kPlotRed = 0xFF0000;

// The transfer labels as numbers, inches (B, hn, g0, g1 as the calculation
// used them); phi in radians.
struct PlotDims {
  double A = 0, B = 0, N = 0, h = 0, hn = 0, T = 0, g0 = 0, g1 = 0, g2 = 0, tg = 0;
  double Ci = 0, Ct = 0, lc = 0, Cw = 0, C = 0, G = 0, gdo = 0, gdi = 0, phi = 0;
  double Bc = 0, Bd = 0, Lh = 0, La = 0;
};
// Reads each transfer label through `caption` (label name to its caption).
PlotDims plotDims(const std::function<QString(const char*)>& caption);

// One drawn mark in drawing order: a line, an arc (centre, radius, start and
// end angle in radians counter-clockwise from 3 o'clock) or a circle.
struct PlotMark {
  enum class Kind { Line, Arc, Circle } kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends
  double r = 0, start = 0, end = 0;        // arc and circle (centre x1, y1)
  unsigned rgb = kPlotBlack;
};
struct PlotSketch {
  std::vector<PlotMark> marks;
  unsigned rgb = kPlotBlack;  // the colour of the next mark
  double curX = 0, curY = 0;  // end of the last line
  void line(double x1, double y1, double x2, double y2);
  void lineTo(double x, double y);  // from the end of the last line
  void arc(double x, double y, double r, double start, double end);
  void circle(double x, double y, double r);
  // The 2 in. scale bars: horizontal with its end tick down to `tickEnd`,
  // upright with its end tick.
  void scaleBars(double s, double tickEnd);
};

// A movable line over the drawing: ends, colour, style and width.
struct PlotLine {
  enum class Style { Solid, Dot, Dash, DashDot };
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  unsigned rgb = kPlotBlue;
  Style style = Style::Solid;
  int width = 1;
  bool shown = true;
};
struct PlotRect {
  double left = 0, top = 0, width = 0, height = 0;
};
struct PlotCaption {
  double left = 0, top = 0;
  QString text;
  bool shown = true;
};

// The clamp drawing scale: the window-level values the three drawings share.
struct DrawScale {
  double pi = kPlotPi;
  double s = 0;         // twips per inch of the connector
  double y0 = 0;        // axis height in the section plot, twips
  double Dmax = 0;      // larger of the axial length L and the radial extent R, in.
  double L = 0, R = 0;  // in.
  double g0a = 0, g0b = 0;         // split of the pipe stub, in.
  double xF1 = 0, xF2 = 0;         // clamp faces in the section plot, twips
  double gasketWidth = 0;          // s tg, twips
  PlotCaption scalename1;          // the section plot's scale caption
  bool hasHc = false;              // the lug top meets the clamp's outside
  double BcMinusHc = 0;            // in.
  double lengthFactor = 1;         // 25.4 in SI, else 1: inches to the Ls box's unit
};

// doplot1: the section plot. Sets s, y0, Dmax, L, R, the stub split, the
// clamp faces, the gasket width and the scale caption of `scale`.
struct SectionPlot {
  PlotSketch sketch;                 // blue scale bars, then the black outline
  QString maxdim1;                   // Dmax as plain text
  PlotCaption scalename1;
  PlotRect gasket;                   // yellow with a red cross-hatch
  PlotLine cl1, linec, Lineg, Linetoc, Linetog;
  // Stations and levels, for checking.
  double xL0 = 0, xL1 = 0, xR0 = 0, xR1 = 0, xm = 0;
};
SectionPlot doplot1(const PlotDims& d, bool english, DrawScale& scale);

// doplot2: the quarter end view; uses s and y0, sets Bc - hc.
struct EndView {
  PlotSketch sketch;
  PlotCaption scalename2;
  PlotLine cl2, cl3, xbolt;
  bool hasHc = false;
  double hc = 0;  // in.
  // The value display's captions: Label63, Label64, Label57, Label58, Label59.
  QString label63, label64, label57, label58, label59;
};
EndView doplot2(const PlotDims& d, bool english, DrawScale& scale);

// The bolt spacing Ls of the lug detail: the default and the pull into
// [2.2 Bd, Cw + 2 La], in the box's unit (factor times inches).
struct LsSpacing {
  QString ls;                // the box's text after the check
  QString lsmin, lsmax;      // " #.0"
  bool lsfromoutCleared = false;
  double e = 0;              // half of Ls, in.
};
LsSpacing lsSpacing(const QString& lsText, double Cw, double La, double Bd, double factor);

// doplot3: the lug detail; Dmax read back from maxdim1, the rest from `scale`.
struct LugDetail {
  PlotSketch sketch;
  LsSpacing ls;
  PlotCaption scalenm, lscap;
  PlotLine Line8, Line9, Line10;
  double s = 0;
  double xb1 = 0, xb2 = 0, yBc = 0;
};
LugDetail doplot3(const PlotDims& d, const QString& maxdim1, const DrawScale& scale, const QString& lsText);

}  // namespace clamp
