/*
 * Turns the connector's dimensions into lists of coloured marks, styled lines and captions in
 * twips, ready to be painted elsewhere. plotDims reads the numbers, and doplot1 then picks one
 * scale that fits the whole connector and stores it in DrawScale with the axis height and clamp
 * faces. doplot2 draws with that scale and adds where the lug top meets the clamp; doplot3 needs
 * the results of both, so the three must run in that order on the same DrawScale. PlotSketch
 * collects the marks and keeps a current colour and pen position, which makes the order of the
 * drawing calls matter.
 */
#include "modules/clamp/clampplotscalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/val.h"

namespace clamp {

namespace {
// The corner, in twips, from which the horizontal and the upright scale bar both start.
constexpr double kBarLeft = 200, kBarBase = 3800;

QString scaleText(bool english) {
  // The bar is 2 in. of the drawing in both unit modes (50.8 mm).
  return english ? QStringLiteral("2 in. to scale") : QStringLiteral("50mm. to scale");
}

// The line starts out shown; doplot3 clears the flag afterwards on lines that have nothing to
// mark.
PlotLine styled(double x1, double y1, double x2, double y2, unsigned rgb, PlotLine::Style style, int width = 1) {
  return {x1, y1, x2, y2, rgb, style, width, true};
}
}  // namespace

PlotDims plotDims(const std::function<QString(const char*)>& caption) {
  const auto v = [&](const char* n) { return kit::Val(caption(n)); };
  PlotDims d;
  d.A = v("dima"), d.B = v("dimb"), d.N = v("dimn"), d.h = v("dimh"), d.hn = v("dimhn"), d.T = v("dimt");
  d.g0 = v("dimg0"), d.g1 = v("dimg1"), d.g2 = v("dimg2"), d.tg = v("dimtg");
  d.Ci = v("dimci"), d.Ct = v("dimct"), d.lc = v("dimlc"), d.Cw = v("dimcw"), d.C = v("dimc"), d.G = v("dimg");
  // phi goes straight into std::tan later, so its caption must already be in radians, unlike a
  // figure in degrees.
  d.gdo = v("gdo"), d.gdi = v("gdi"), d.phi = v("phi");
  d.Bc = v("dimbc"), d.Bd = v("dimbd"), d.Lh = v("dimlh"), d.La = v("dimla");
  return d;
}

// Copies the current colour into the mark, so a later change of rgb leaves earlier marks alone.
// The pen moves to the second end, which is where a following lineTo starts.
void PlotSketch::line(double x1, double y1, double x2, double y2) {
  PlotMark m;
  m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2, m.rgb = rgb;
  marks.push_back(m);
  curX = x2, curY = y2;
}

void PlotSketch::lineTo(double x, double y) { line(curX, curY, x, y); }

// Leaves the pen where it was: a lineTo after an arc or circle still continues from the last line.
void PlotSketch::arc(double x, double y, double r, double start, double end) {
  PlotMark m;
  m.kind = PlotMark::Kind::Arc;
  m.x1 = x, m.y1 = y, m.r = r, m.start = start, m.end = end, m.rgb = rgb;
  marks.push_back(m);
}

void PlotSketch::circle(double x, double y, double r) {
  PlotMark m;
  m.kind = PlotMark::Kind::Circle;
  m.x1 = x, m.y1 = y, m.r = r, m.rgb = rgb;
  marks.push_back(m);
}

void PlotSketch::scaleBars(double s, double tickEnd) {
  line(kBarLeft, kBarBase, kBarLeft + 2 * s, kBarBase);
  // The end tick first rises 50 twips above the bar, then runs back down through it to tickEnd. At
  // s = 300 the bar is 600 twips long and the tick stands at x = 800.
  lineTo(kBarLeft + 2 * s, 3750);
  lineTo(kBarLeft + 2 * s, tickEnd);
  line(kBarLeft, kBarBase, kBarLeft, kBarBase - 2 * s);
  lineTo(150, kBarBase - 2 * s);
  lineTo(250, kBarBase - 2 * s);
}

// ---- section plot -----------------------------------------------------------

SectionPlot doplot1(const PlotDims& d, bool english, DrawScale& sc) {
  SectionPlot p;
  sc.pi = kPlotPi;
  // The pipe stub is drawn g0 long in total: with g0 = 1 in., 0.767 in. is straight and the
  // remaining 0.233 in. is the sloped weld end.
  sc.g0a = 0.767 * d.g0;
  sc.g0b = d.g0 - sc.g0a;
  const double tanPhi = std::tan(d.phi);
  const double t = (d.A - d.N) / 2 * tanPhi;  // axial run of the shoulder's tapered back
  // L spans both hubs and the gasket, R reaches from the axis to the clamp's outside. The larger
  // one is stretched to 3000 twips: L = 10 and R = 6 give s = 300 twips per inch. Dmax must be
  // above zero because it divides.
  sc.L = d.tg + 2 * (sc.g0b + sc.g0a + d.h + d.hn + d.T);
  sc.R = d.Ci / 2 + d.lc + d.Ct;
  sc.Dmax = sc.L > sc.R ? sc.L : sc.R;
  const double s = 3000 / sc.Dmax;
  sc.s = s;
  // More than a caption: doplot3 takes its own scale from this text, so it must stay readable by
  // kit::Val.
  p.maxdim1 = kit::generalText(sc.Dmax);

  PlotSketch& k = p.sketch;
  k.rgb = kPlotBlue;
  k.scaleBars(s, 3880);
  p.scalename1 = {400 + 2 * s, 3700, scaleText(english)};
  sc.scalename1 = p.scalename1;

  // Centres the length across the picture; L = 10 at s = 300 leaves 847.5 twips on either side.
  // The stations then run from the hub face xL1 outwards to the stub.
  const double xL0 = (kPlotWidth - s * sc.L) / 2;
  const double xL1 = xL0 + s * (sc.g0b + sc.g0a + d.h + d.hn + d.T);
  const double xL2 = xL1 - s * (d.T - t);
  const double xL3 = xL2 - s * t;
  const double xL4 = xL3 - s * d.hn;
  const double xL5 = xL4 - s * d.h;
  const double xL6 = xL5 - s * sc.g0a;

  // Puts the axis one clamp radius below a 200 twip margin. With g2 equal to (A - N) / 2, the
  // clamp's outside yO comes out at exactly 200.
  const double y0 = 200 + s * sc.R;
  sc.y0 = y0;
  const double yB = y0 - s * d.B / 2;
  const double yA = yB - s * (d.A - d.B) / 2;
  const double yN = yA + s * d.g2;
  const double yP = yN + s * (d.g1 - d.g0);

  // The top works out to gdo / 2 above the axis, and the height is the ring's radial width, half
  // the difference of the two diameters.
  p.gasket = {xL1, yA + s * (d.A - d.gdo) / 2, s * d.tg, s * (d.gdo - d.gdi) / 2};
  sc.gasketWidth = p.gasket.width;
  const double xR1 = xL1 + p.gasket.width;
  // Mirrors xL0 about the middle of the gasket, which equals xR6 plus the sloped end g0b.
  const double xR0 = xL1 + xR1 - xL0;
  const double xR2 = xR1 + s * (d.T - t);
  const double xR3 = xR2 + s * t;
  const double xR4 = xR3 + s * d.hn;
  const double xR5 = xR4 + s * d.h;
  const double xR6 = xR5 + s * sc.g0a;
  p.cl1 = styled(xL0 - 100, y0, xR0 + 200, y0, kPlotBlue, PlotLine::Style::DashDot);
  const double xm = (xL1 + xR1) / 2;

  // Clamp: the lips bear on the hubs' tapered backs.
  const double Wci = 2 * d.T + d.tg - (d.Ci - d.N) * tanPhi;
  // Wci is the clamp's opening at its bore Ci, so (Cw - Wci) / 2 is the width of one lip and the
  // corner cut c is a quarter of that. Cw = 5 and Wci = 3 give lips of 1 in. and cuts of 0.25 in.
  const double c = s * (d.Cw - Wci) / 8;
  const double xF1 = xm - s * d.Cw / 2, xF2 = xm + s * d.Cw / 2;
  sc.xF1 = xF1, sc.xF2 = xF2;
  // The lip face and the groove wall above it lie on one slope from the hub corner (xR3, yN),
  // moving towards the gasket by tan(phi) for each unit of height. The left side mirrors this.
  const double xIR = xR3 - s * (d.Ci - d.N) / 2 * tanPhi;
  const double xGR = xIR - s * d.lc * tanPhi;
  const double xIL = xL3 + s * (d.Ci - d.N) / 2 * tanPhi;
  const double xGL = xIL + s * d.lc * tanPhi;
  const double yI = yN - s * (d.Ci - d.N) / 2;
  const double yL = yI - s * d.lc;
  const double yO = yL - s * d.Ct;

  // Both levels reduce to half the diameter above the axis, since yB already lies B / 2 above it.
  const double yC = yB - s * (d.C - d.B) / 2;
  const double yG = yB - s * (d.G - d.B) / 2;
  p.linec = styled(xL1 - 100, yC, xR1 + 100, yC, kPlotOrange, PlotLine::Style::Dot, 2);
  p.Lineg = styled(xL1 - 100, yG, xR1 + 100, yG, kPlotMagenta, PlotLine::Style::Dot, 2);
  p.Linetoc = styled(840, 480, xL1 - 100, yC, kPlotOrange, PlotLine::Style::Dot);
  p.Linetog = styled(840, 720, xL2, yG, kPlotMagenta, PlotLine::Style::Dot);

  k.rgb = kPlotBlack;
  // Left hub, right hub, then the clamp as one closed outline from the groove round to the bore.
  // The last two segments carry the clamp's side faces down to the neck level yN.
  const double segs[34][4] = {
      {xL0, yB, xL1, yB},         {xL1, yB, xL1, yA},         {xL1, yA, xL2, yA},
      {xL2, yA, xL3, yN},         {xL3, yN, xL4, yN},         {xL4, yN, xL5, yP},
      {xL5, yP, xL6, yP},         {xL6, yP, xL0, yB},         {xL0, yB, xL0, y0},
      {xL1, yB, xL1, y0},         {xR1, yB, xR0, yB},         {xR1, yB, xR1, yA},
      {xR1, yA, xR2, yA},         {xR2, yA, xR3, yN},         {xR3, yN, xR4, yN},
      {xR4, yN, xR5, yP},         {xR5, yP, xR6, yP},         {xR6, yP, xR0, yB},
      {xR1, yB, xR1, y0},         {xR0, yB, xR0, y0},         {xIR, yI, xGR, yL},
      {xGR, yL, xGL, yL},         {xGL, yL, xIL, yI},         {xIL, yI, xF1 + c, yI},
      {xF1 + c, yI, xF1, yI - c}, {xF1, yI - c, xF1, yO + c}, {xF1, yO + c, xF1 + c, yO},
      {xF1 + c, yO, xF2 - c, yO}, {xF2 - c, yO, xF2, yO + c}, {xF2, yO + c, xF2, yI - c},
      {xF2, yI - c, xF2 - c, yI}, {xF2 - c, yI, xIR, yI},     {xF2, yI - c, xF2, yN},
      {xF1, yI - c, xF1, yN}};
  for (const auto& g : segs) k.line(g[0], g[1], g[2], g[3]);

  p.xL0 = xL0, p.xL1 = xL1, p.xR0 = xR0, p.xR1 = xR1, p.xm = xm;
  return p;
}

// ---- quarter end view -------------------------------------------------------

EndView doplot2(const PlotDims& d, bool english, DrawScale& sc) {
  EndView v;
  sc.pi = kPlotPi;
  // Scale and axis height come from doplot1, so both views match in size and their axes lie level.
  const double pi = sc.pi, s = sc.s, y0 = sc.y0;
  PlotSketch& k = v.sketch;
  k.rgb = kPlotBlue;
  v.scalename2 = {400 + 2 * s, 3700, scaleText(english)};
  k.scaleBars(s, 3880);
  v.cl2 = styled(600, y0, 4200, y0, kPlotBlue, PlotLine::Style::DashDot);
  // 100 twips left of the arcs' centre, as the window has always drawn it.
  v.cl3 = styled(4100, y0 + 100, 4100, 50, kPlotBlue, PlotLine::Style::DashDot);

  // The centre sits near the right edge and only the upper left quarter is drawn, so radii are
  // subtracted from xc.
  const double xc = 4200, yc = y0;
  const double xb = xc - s * d.Bc;
  // These two lines stand 1.1 Bd apart to clear the shank, which is one Bd wide: for Bd = 1 at s =
  // 300 the gap is 15 twips on each side.
  const double xh1 = xb - 1.1 * s * d.Bd / 2, xh2 = xb + 1.1 * s * d.Bd / 2;
  const double xe = xb - s * d.Bd;
  const double yl = y0 - s * d.Lh, ys = y0 - 50;

  // The lug top meets the clamp's outside circle at the half-chord hc; a lug
  // top at or beyond that circle (refused by the input checks) has none, and
  // then no lug, bolt or hc is drawn or written.
  const double R = d.Ci / 2 + d.lc + d.Ct;
  // Pythagoras on the outside circle: R = 5 and Lh = 3 leave 16, so hc = 4 and alpha = atan(3/4),
  // about 0.64 rad. The finite test also keeps an infinite value out of the square root.
  const double chord2 = R * R - d.Lh * d.Lh;
  v.hasHc = std::isfinite(chord2) && chord2 > 0;
  double alpha = 0, xr = xc;
  if (v.hasHc) {
    v.hc = std::sqrt(chord2);
    alpha = std::atan(d.Lh / v.hc);
    xr = xc - s * v.hc;
    v.label64 = kit::Format(v.hc, QStringLiteral("#.00"));
    v.label58 = kit::generalText(v.hc);
    v.label59 = kit::generalText(d.Bc - v.hc);
  }
  // These two captions do not depend on hc and are filled in even when the other three stay empty.
  v.label63 = kit::Format(d.Bc - d.Bd, QStringLiteral("#.00"));
  v.label57 = kit::Str(d.Bc);
  sc.hasHc = v.hasHc;
  // doplot3 places the foot of the lug from this difference.
  sc.BcMinusHc = v.hasHc ? d.Bc - v.hc : 0;

  v.xbolt = styled(xb, y0 - 2 * s * d.Lh, xb, y0 + 200, kPlotBlue, PlotLine::Style::DashDot);

  k.rgb = kPlotBlack;
  for (double r : {s * d.B / 2, s * (d.B / 2 + d.g0), s * (d.B / 2 + d.g1)}) k.arc(xc, yc, r, pi / 2, pi);
  k.rgb = kPlotDarkBlue;
  k.arc(xc, yc, s * d.Ci / 2, pi / 2, pi - 0.02);
  // Stopping alpha short of the horizontal ends the arc at (xr, yl), precisely where the lug's top
  // edge arrives. With alpha left at 0 it runs the full quarter.
  k.arc(xc, yc, s * R, pi / 2, pi - alpha);
  if (!v.hasHc) return v;

  k.line(xh1, ys, xh1, yl);
  k.line(xh2, ys, xh2, yl);
  k.line(xe, ys, xe, yl);
  k.line(xe, yl, xr, yl);
  k.line(xh1, ys, xe, ys);
  k.line(xh2, ys, xc - s * d.Ci / 2, ys);

  k.rgb = kPlotGrey;
  // Bolt and nut are drawn in fractions of the bolt diameter, so they keep their proportions at
  // any scale.
  const double dd = s * d.Bd;
  const double xbl = xb - dd / 2, xbr = xb + dd / 2;
  // The nut is 1.85 Bd wide, the same corner-to-corner width as the hexagon in doplot3; change
  // both together.
  const double xn1 = xb - 0.925 * dd, xn2 = xb + 0.925 * dd;
  const double yn = y0 + s * d.Lh / 2;
  k.line(xbl, yn, xb - dd / 8, yn);  // break line of the shank
  k.lineTo(xb, yn - dd / 8);
  k.lineTo(xb, yn + dd / 4);
  k.lineTo(xb + dd / 8, yn);
  k.lineTo(xbr, yn);
  k.line(xbl + dd / 10, yn, xbl + dd / 10, yl);  // thread roots
  k.line(xbr - dd / 10, yn, xbr - dd / 10, yl);
  k.line(xbl, yn, xbl, yl - 0.85 * dd);  // shank sides with the chamfer marks
  k.lineTo(xbl - 0.15 * dd, yl - dd);
  // Starts afresh with line because the pen now sits at the tip of the other chamfer stroke;
  // lineTo would join the two tips.
  k.line(xbl, yl - 0.85 * dd, xbl + 0.15 * dd, yl - dd);
  k.line(xbr, yn, xbr, yl - 0.85 * dd);
  k.lineTo(xbr - 0.15 * dd, yl - dd);
  k.line(xbr, yl - 0.85 * dd, xbr + 0.15 * dd, yl - dd);
  k.line(xn1, yl, xn1, yl - 0.85 * dd);  // the nut
  k.lineTo(xn1 + 0.15 * dd, yl - dd);
  k.lineTo(xn2 - 0.15 * dd, yl - dd);
  k.lineTo(xn2, yl - 0.85 * dd);
  k.lineTo(xn2, yl);
  k.lineTo(xn1, yl);
  k.line(xbl, yl - dd, xbl, yl - 1.2 * dd);  // bolt end above the nut
  k.lineTo(xbl + dd / 10, yl - 1.3 * dd);
  k.lineTo(xbl + dd / 10, yl - dd);
  k.line(xbr, yl - dd, xbr, yl - 1.2 * dd);
  k.lineTo(xbr - dd / 10, yl - 1.3 * dd);
  k.lineTo(xbr - dd / 10, yl - dd);
  k.line(xbl, yl - 1.2 * dd, xbr, yl - 1.2 * dd);
  k.line(xbl + dd / 10, yl - 1.3 * dd, xbr - dd / 10, yl - 1.3 * dd);
  return v;
}

// ---- lug detail -------------------------------------------------------------

LsSpacing lsSpacing(const QString& lsText, double Cw, double La, double Bd, double factor) {
  LsSpacing r;
  const QString pattern = QStringLiteral(" #0.00");
  r.ls = lsText;
  // An empty box, "0.0" or a text that is no number: the clamp width.
  if (!(kit::Val(r.ls) > 0)) r.ls = kit::Format(factor * Cw, pattern);
  // Back to inches and halved: 101.6 in the box with a factor of 25.4 gives e = 2.
  r.e = kit::Val(r.ls) / (2 * factor);
  r.lsmin = kit::Format(factor * 2.2 * Bd, QStringLiteral(" #.0"));
  r.lsmax = kit::Format(factor * (Cw + 2 * La), QStringLiteral(" #.0"));
  // The upper limit is applied last, so it wins when the limits cross.
  if (r.e < 1.1 * Bd) {
    r.e = 1.1 * Bd;
    r.ls = kit::Format(factor * 2 * r.e, pattern);
    // Reports that a limit replaced the spacing. Filling an empty box with the clamp width does
    // not set it by itself, though that default then passes through the same limits.
    r.lsfromoutCleared = true;
  }
  // With Bd = 2, La = 1 and Cw = 2 the lower limit first raises e to 2.2, then this one brings it
  // down to 2, so Ls ends at 4 in.
  if (r.e > La + Cw / 2) {
    r.e = La + Cw / 2;
    r.ls = kit::Format(factor * 2 * r.e, pattern);
    r.lsfromoutCleared = true;
  }
  return r;
}

// Looks at the lug along the bolts, with the hubs cut off below it. Call it after doplot1 and
// doplot2: it takes lengths and clamp faces from the first and the foot of the lug from the
// second.
LugDetail doplot3(const PlotDims& d, const QString& maxdim1, const DrawScale& sc, const QString& lsText) {
  LugDetail g;
  g.ls = lsSpacing(lsText, d.Cw, d.La, d.Bd, sc.lengthFactor);
  // xF1, xF2 and gasketWidth arrive already in twips at the section plot's scale, so the hubs fit
  // the clamp only as closely as this text carries Dmax.
  const double s = 3000 / kit::Val(maxdim1);
  g.s = s;
  PlotSketch& k = g.sketch;
  k.rgb = kPlotBlue;
  g.scalenm = sc.scalename1;
  k.scaleBars(s, 3850);

  const double xL0 = (kPlotWidth - s * sc.L) / 2;
  const double xL1 = xL0 + s * (sc.g0b + sc.g0a + d.h + d.hn + d.T);
  const double xL4 = xL1 - s * (d.T + d.hn);
  const double xL5 = xL4 - s * d.h;
  const double xL6 = xL5 - s * sc.g0a;
  const double xR1 = xL1 + sc.gasketWidth;
  const double xR4 = xR1 + s * (d.T + d.hn);
  const double xR5 = xR4 + s * d.h;
  const double xR6 = xR5 + s * sc.g0a;
  const double xR0 = xL1 + xR1 - xL0;
  const double xF1 = sc.xF1, xF2 = sc.xF2;
  const double xm = (xF1 + xF2) / 2;

  // The bore lies on the section plot's axis level here.
  const double y0 = 200 + s * sc.R;
  const double yA = y0 - s * (d.A - d.B) / 2;
  const double yN = yA + s * d.g2;
  const double yP = yN + s * (d.g1 - d.g0);
  // Bc counts from the connector's axis but y0 is the bore here, so half of B comes off: Bc = 7
  // and B = 8 put the bolts 3 in. above y0.
  const double yBc = y0 - s * (d.Bc - d.B / 2);
  g.yBc = yBc;
  g.Line8 = styled(xL5, yBc, xR5, yBc, kPlotBlue, PlotLine::Style::DashDot);

  const double e = g.ls.e;
  const double xb1 = xm - s * e, xb2 = xm + s * e;
  g.xb1 = xb1, g.xb2 = xb2;
  const double xe1 = xb1 - s * d.Bd, xe2 = xb2 + s * d.Bd;

  k.rgb = kPlotGrey;
  // n is the hexagon's corner radius, a the distance to its flats and b half a side. Bd = 1 at s =
  // 300 gives 277.5, about 240 and 138.75; the circle of radius a touches the flats.
  const double n = 1.85 * s * d.Bd / 2;
  const double a = std::cos(sc.pi / 6) * n, b = std::sin(sc.pi / 6) * n;
  for (double cx : {xb1, xb2}) {
    const double cy = yBc;
    k.line(cx, cy + 100, cx, cy - 100);
    k.line(cx - 100, cy, cx + 100, cy);
    k.circle(cx, cy, s * d.Bd / 2);
    k.circle(cx, cy, a);
    k.line(cx + b, cy - a, cx - b, cy - a);
    k.lineTo(cx - n, cy);
    k.lineTo(cx - b, cy + a);
    k.lineTo(cx + b, cy + a);
    k.lineTo(cx + n, cy);
    k.lineTo(cx + b, cy - a);
  }

  k.rgb = kPlotDarkBlue;
  // Without hc (a lug top beyond the clamp's outside) the strip ends at the
  // clamp's outside and no lug is drawn.
  const double yL = sc.hasHc ? yBc + s * sc.BcMinusHc : y0 - s * (sc.R - d.B / 2);
  const double yT = yBc - s * d.Bd;
  // The corner cuts are a sixth of the lug's height: 1200 twips between yT and yL give 200.
  const double kc = std::abs(yT - yL) / 6;
  const double yK = y0 + 1.5 * s * d.g0;
  g.Line9 = styled(xb1, yBc - 1.5 * s * d.Bd, xb1, yL + 450, kPlotBlue, PlotLine::Style::Dash);
  g.Line10 = styled(xb2, yBc - 1.5 * s * d.Bd, xb2, yL + 450, kPlotBlue, PlotLine::Style::Dash);
  g.lscap = {(xb1 + xb2) / 2 - 100, yL + 180, QStringLiteral("Ls")};
  g.Line9.shown = g.Line10.shown = g.lscap.shown = sc.hasHc;
  if (sc.hasHc) k.line(xb1, yL + 400, xb2, yL + 400);

  // Keeps the foot of the lug from starting inside the clamp faces. With xF1 = 1500 and kc = 200,
  // xe1 = 1200 gives 1400, while xe1 = 1450 would give 1650 and is held at 1500, so the slope
  // starts at the clamp's corner.
  const double xo1 = std::min(xe1 + kc, xF1), xo2 = std::max(xe2 - kc, xF2);
  k.line(xF1, yK + 100, xF1, yL);
  k.line(xF2, yK + 100, xF2, yL);
  k.line(xF1, yL, xF2, yL);
  k.line(xF1, yK + 100, xm - 100, yK + 100);
  k.lineTo(xm, yK);
  k.lineTo(xm, yK + 200);
  k.lineTo(xm + 100, yK + 100);
  k.lineTo(xF2, yK + 100);
  if (sc.hasHc) {
    k.line(xF1, yL, xo1, yL);
    k.line(xo1, yL, xe1, yL - kc);
    k.line(xe1, yL - kc, xe1, yT + kc);
    k.line(xe1, yT + kc, xe1 + kc, yT);
    k.line(xe1 + kc, yT, xe2 - kc, yT);
    k.line(xe2 - kc, yT, xe2, yT + kc);
    k.line(xe2, yT + kc, xe2, yL - kc);
    k.line(xe2, yL - kc, xo2, yL);
    k.line(xo2, yL, xF2, yL);
  }

  // The hubs leave the clamp faces: neck, taper, pipe stub and its end, the
  // edges down to the cut-off level, then the break line with its zig-zag
  // between the start of the neck and the start of the taper.
  k.rgb = kPlotBlack;
  // Takes its stations from the clamp face outwards, so the same routine draws the left hub and
  // its mirror image.
  const auto hub = [&](double xF, double x4, double x5, double x6, double x0) {
    k.line(xF, yN, x4, yN);
    k.line(x4, yN, x5, yP);
    k.line(x5, yP, x6, yP);
    k.line(x6, yP, x0, y0);
    k.line(x0, y0, x0, yK);
    k.line(x4, yN, x4, yK);
    k.line(x5, yP, x5, yK);
    k.line(x6, yP, x6, yK);
  };
  // Continues from the pen, so the line before it must end on the break level yK; the next lineTo
  // completes the slanted stroke back to that level.
  const auto zigzag = [&](double x) {
    k.lineTo(x, yK - 100);
    k.lineTo(x, yK + 100);
  };
  // The hub comes before its break line because its own lines move the pen, which would tear the
  // zig-zag chain apart.
  hub(xF1, xL4, xL5, xL6, xL0);
  k.line(xL0, yK, xL5 + 50, yK);
  zigzag((xL4 + xL5) / 2);
  k.lineTo(xL4 - 50, yK);
  k.lineTo(xF1, yK);
  hub(xF2, xR4, xR5, xR6, xR0);
  k.line(xF2, yK, xR4 + 50, yK);
  zigzag((xR4 + xR5) / 2);
  k.lineTo(xR5 - 50, yK);
  k.lineTo(xR0, yK);
  return g;
}

}  // namespace clamp
