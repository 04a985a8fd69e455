#include "modules/shoeheat_wind/shoeheatcalc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/refusalreasons.h"
#include "kit/units.h"

namespace shoeheat_wind {
namespace {

using namespace kit::units;

constexpr double kIn2PerFt2 = kInPerFt * kInPerFt;

// Plot layout, twips within the plot area.
constexpr double kTop = 100;     // top margin: top of the temperature axis
constexpr double kLeft = 500;    // left margin: the temperature axis
constexpr double kAxis = 5000;   // both axis lengths
constexpr int kDivisions = 10;   // on each axis
constexpr double kStep = 500;    // kAxis / kDivisions
constexpr double kTick = 50;     // tick length, outside the axes
constexpr double kOriginY = kTop + kAxis;
constexpr int kCurveSteps = 50;  // per zone
// Relative size below which a plot temperature range is rounding noise.
constexpr double kRangeNoise = 1e-9;

// Label sizes and places as the plot area is designed.
constexpr double kVLabelHeight = 195;
constexpr double kV00Left = 120, kVLeft = 105;
constexpr double kHLabelWidth = 421;
constexpr double kHLabelTop = 5300;
constexpr double kHAxisNameLeft = 5280;
constexpr double kTitleTop = 300, kTitleLeftHot = 2500, kTitleLeftCold = 800;

bool finite(double v) { return std::isfinite(v); }

double shownTemp(double degF, bool si) { return si ? (degF - kDegFAtZeroC) / kDegFPerDegC : degF; }

// The curve's run through one zone: depth grows by a fixed step from its
// start, 50 times, each point drawn at tempaty(T1, h, depth). The depth is
// accumulated as the plot has always done it, so the last point lands within
// rounding of the zone's end.
void zoneRun(const ShoeInput& in, const ShoeGeometry& g, double T1, double h, double from, double to,
             double R, bool hot, bool truncY, std::array<CurvePoint, 50>& run) {
  const double step = (to - from) / kCurveSteps;
  double d = from;
  for (CurvePoint& p : run) {
    d += step;
    p.depth = d;
    p.temp = tempaty(in, g, T1, h, d);
    p.x = std::trunc(plotX(d, g.H));
    const double y = plotY(p.temp, in.Tp, R, hot);
    p.y = truncY ? std::trunc(y) : y;
  }
}

bool plotFinite(const ShoePlot& p) {
  for (double v : p.v)
    if (!finite(v)) return false;
  for (double v : p.h)
    if (!finite(v)) return false;
  for (const auto* run : {&p.run1, &p.run2})
    for (const CurvePoint& c : *run)
      if (!finite(c.temp) || !finite(c.x) || !finite(c.y)) return false;
  return finite(p.start) && finite(p.end) && finite(p.range);
}

}  // namespace

ShoeInput Getvals(const ShoeEntries& e) {
  ShoeInput in;
  in.type = e.type;
  in.si = e.si;
  // Pipe diameter and wall are entered in inches in both systems.
  in.D = e.pipeod;
  in.wall = e.Pipewt;
  const double lf = lengthFactor(e.si);
  in.insul = e.Insulthk / lf;
  in.Ls = e.Shoelen / lf;
  in.Bw = e.Platebw / lf;
  in.L = e.Shoeht / lf;
  in.P = e.Pltthk / lf;
  in.W = e.Pltwdth / lf;
  in.Pw = e.pltpw / lf;
  if (e.si) {
    in.k = e.Pltk * kBtuHrFtFPerWmK;
    in.hi = e.plth1 / kWm2KPerBtuHrFt2F;
    in.ho = e.pltho / kWm2KPerBtuHrFt2F;
    in.Tp = e.Pipetemp * kDegFPerDegC + kDegFAtZeroC;
    in.Ta = e.Ambtemp * kDegFPerDegC + kDegFAtZeroC;
  } else {
    in.k = e.Pltk;
    in.hi = e.plth1;
    in.ho = e.pltho;
    in.Tp = e.Pipetemp;
    in.Ta = e.Ambtemp;
  }
  return in;
}

ShoeGeometry shoeGeometry(const ShoeInput& in) {
  ShoeGeometry g;
  g.Ab = in.Ls * in.Bw / kIn2PerFt2;
  if (in.type == ShoeType::SinglePlateOrTee) {
    g.A = in.Ls * in.P / kIn2PerFt2;
    g.H = in.L / kInPerFt;
    return g;
  }
  // The axial plates' centres stand (P + W)/2 either side of the pipe's
  // vertical centre line and meet the pipe surface at hp above the base plate.
  const double r = in.D / 2;
  g.radicand = r * r - ((in.P + in.W) / 2) * ((in.P + in.W) / 2);
  const double hp = in.L + r - std::sqrt(g.radicand);
  if (in.type == ShoeType::TwoAxialPlates) {
    g.A = 2 * in.Ls * in.P / kIn2PerFt2;
    g.H = hp / kInPerFt;
  } else {
    // The web plate (W by Pw) conducts over the height L; the conductive
    // height is the mean of the three plates.
    g.A = in.W * in.Pw / kIn2PerFt2 + 2 * in.Ls * in.P / kIn2PerFt2;
    g.H = (in.L + 2 * hp) / 3 / kInPerFt;
  }
  return g;
}

double tempaty(const ShoeInput& in, const ShoeGeometry& g, double T1, double h, double y) {
  return (in.k * g.A * T1 + h * g.Ab * y * in.Ta) / (in.k * g.A + h * g.Ab * y);
}

double tempwithinsul(const ShoeInput& in, const ShoeGeometry& g, double Tt, double h, double y) {
  return ((in.k * g.A + h * g.Ab * y) * Tt - h * g.Ab * y * in.Ta) / (in.k * g.A);
}

double plotX(double d, double H) { return kLeft + kAxis * d / H; }

double plotY(double T, double Tp, double R, bool hot) {
  // A zero range (pipe and base plate alike to the last digit) draws the
  // curve along the pipe temperature instead of dividing by zero.
  if (R == 0) return hot ? kTop : kOriginY;
  return hot ? kTop + kAxis * (Tp - T) / R : kOriginY - kAxis * std::fabs(T - Tp) / R;
}

ShoePlotFrame shoePlotFrame() {
  ShoePlotFrame f;
  f.lines[0] = {kLeft, kTop, kLeft, kOriginY};
  f.lines[1] = {kLeft, kOriginY, kLeft + kAxis, kOriginY};
  for (int i = 0; i < kDivisions; ++i) {
    const double y = kTop + kStep * i;
    f.lines[2 + i] = {kLeft, y, kLeft - kTick, y};
    const double x = kLeft + kStep * (i + 1);
    f.lines[2 + kDivisions + i] = {x, kOriginY, x, kOriginY + kTick};
  }
  for (int i = 0; i <= kDivisions; ++i) {
    f.v[i] = {i == 0 ? kV00Left : kVLeft, kOriginY - kVLabelHeight / 2 - kStep * i};
    f.h[i] = {kLeft - kHLabelWidth / 2 + kStep * i, kHLabelTop};
  }
  f.vaxisname = {f.v[10].left - 50, f.v[10].top + 200};
  f.haxisname = {kHAxisNameLeft, f.h[10].top + 300};
  f.titleTop = kTitleTop;
  return f;
}

ShoePlot doplot(double Tp, double Ta, double Tb, double H, bool si) {
  ShoePlot p;
  p.si = si;
  p.hot = Tp > Ta;
  p.tempLabels = Tp != Ta;
  p.titleLeft = Tp > Ta ? kTitleLeftHot : Tp < Ta ? kTitleLeftCold : -1;
  p.start = Tp;
  p.end = Tb;
  p.range = std::fabs(Tp - Tb);
  if (si) {
    p.start = shownTemp(p.start, true);
    p.end = shownTemp(p.end, true);
    p.range = p.range / kDegFPerDegC;
  }
  // Ten divisions between the pipe temperature and the base plate's, read
  // as whole degrees rounded down.
  for (int k = 0; k <= kDivisions; ++k) {
    double t;
    if (p.hot)
      t = k == 0 ? p.end : k == kDivisions ? p.start : p.start - (kDivisions - k) * p.range / kDivisions;
    else
      t = k == 0 ? p.start : k == kDivisions ? p.end : p.start + k * p.range / kDivisions;
    p.v[k] = std::floor(t);
  }
  // Height above the base plate under each tick.
  const double perFt = si ? kMmPerFt : kInPerFt;
  for (int k = 0; k <= kDivisions; ++k) p.h[k] = perFt * (H - k * (H / kDivisions));
  return p;
}

namespace {

ShoeCheck fail(const char* message, const char* focus, QStringList among = {}) {
  return ShoeCheck{QString::fromLatin1(message), QString::fromLatin1(focus), std::move(among)};
}

}  // namespace

ShoeCheck checkFields(const ShoeEntries& e) {
  struct Rule {
    double v;
    bool zeroOk;
    const char* field;
  };
  const Rule rules[] = {
      {e.pipeod, false, "pipeod"},  {e.Pipewt, false, "Pipewt"},   {e.Insulthk, true, "Insulthk"},
      {e.Shoelen, false, "Shoelen"}, {e.Shoeht, false, "Shoeht"},  {e.Platebw, false, "Platebw"},
      {e.Pltthk, false, "Pltthk"},  {e.Pltk, false, "Pltk"},       {e.Pltwdth, true, "Pltwdth"},
      {e.plth1, true, "plth1"},     {e.pltho, true, "pltho"},
  };
  for (const Rule& r : rules)
    if (!finite(r.v) || r.v < 0 || (r.v == 0 && !r.zeroOk))
      return fail(r.zeroOk ? kit::reasons::kZeroOrMore : kit::reasons::kAboveZero, r.field);
  if (e.pipeod > kShoeMaxOd) return fail(kShoeOdTooLarge, "pipeod");
  if (e.type == ShoeType::TwoAxialPlates && !(e.Pltwdth > 0)) return fail(kit::reasons::kAboveZero, "Pltwdth");
  if (e.type == ShoeType::TwoAxialPlatesWeb) {
    if (!(e.pltpw > 0) || !finite(e.pltpw)) return fail(kit::reasons::kAboveZero, "pltpw");
    if (!(e.Pltwdth > 0)) return fail(kit::reasons::kAboveZero, "Pltwdth");
  }
  // With neither coefficient the shoe stays at pipe temperature: nothing to plot.
  if (e.plth1 == 0 && e.pltho == 0) return fail(kShoeNoCoefficient, "pltho");
  if (e.PipetempEmpty || !finite(e.Pipetemp)) return fail(kShoeEnterTemperature, "Pipetemp");
  if (e.AmbtempEmpty || !finite(e.Ambtemp)) return fail(kShoeEnterTemperature, "Ambtemp");
  return {};
}

ShoeCheck checkRelations(const ShoeEntries& e) {
  if (!(e.Pipewt < e.pipeod / 2)) return fail(kShoeWallTooThick, "Pipewt", {"Pipewt", "pipeod"});
  // Axial plates standing off the centre line further than the pipe radius
  // never reach the pipe: no conductive height.
  if (e.type != ShoeType::SinglePlateOrTee && shoeGeometry(Getvals(e)).radicand < 0)
    return fail(kShoePlatesOffPipe, "Pltwdth", {"Pltwdth", "Pltthk", "pipeod"});
  if (e.Ambtemp == e.Pipetemp) return fail(kShoeNoRange, "Pipetemp", {"Pipetemp", "Ambtemp"});
  if (e.Shoeht < e.Insulthk) return fail(kShoeInsulTooThick, "Insulthk", {"Insulthk", "Shoeht"});
  return {};
}

ShoeCheck errorchecker(const ShoeEntries& e) {
  if (ShoeCheck c = checkFields(e); !c.ok()) return c;
  return checkRelations(e);
}

ShoeResult docalc(const ShoeInput& in) {
  ShoeResult r;
  r.si = in.si;
  r.type = in.type;
  r.geo = shoeGeometry(in);
  const ShoeGeometry& g = r.geo;
  const double lf = lengthFactor(in.si);
  r.areaShown = g.A * kIn2PerFt2 * (lf * lf);
  r.heightShown = g.H * kInPerFt * lf;
  r.s = in.insul / kInPerFt;
  // Insulated zone from the pipe.
  r.Tei = tempaty(in, g, in.Tp, in.hi, r.s);
  r.teiShown = shownTemp(r.Tei, in.si);
  // Exposed zone: a shoe in air all along that passes Tei at depth s.
  r.T1x = tempwithinsul(in, g, r.Tei, in.ho, r.s);
  r.Tb = tempaty(in, g, r.T1x, in.ho, g.H);
  r.tbShown = shownTemp(r.Tb, in.si);

  ShoePlot& p = r.plot;
  p = doplot(in.Tp, in.Ta, r.Tb, g.H, in.si);
  if (p.tempLabels) {
    // The curve's range in degF; under SI it is the degC range times 1.8.
    double R = in.si ? p.range * kDegFPerDegC : p.range;
    // A shoe that loses next to no heat (a base plate area or coefficients
    // vanishing beside the conduction) leaves a range of rounding noise, on
    // either side of the pipe temperature; divided by it the curve would
    // scatter far outside the frame. Such a curve is drawn flat at the pipe
    // temperature.
    if (R <= kRangeNoise * std::max(std::fabs(in.Tp), std::fabs(r.Tb))) R = 0;
    const bool hot = p.hot;
    p.curveStart = {0, in.Tp, kLeft, hot ? kTop : kOriginY};
    // The cold pipe's insulated run is truncated in y too; the hot pipe's is not.
    zoneRun(in, g, in.Tp, in.hi, 0, r.s, R, hot, !hot, p.run1);
    zoneRun(in, g, r.T1x, in.ho, r.s, g.H, R, hot, true, p.run2);
  }

  const double numbers[] = {g.A, g.Ab, g.H, r.s, r.Tei, r.T1x, r.Tb,
                            r.areaShown, r.heightShown, r.teiShown, r.tbShown};
  bool ok = plotFinite(p);
  for (double v : numbers) ok = ok && finite(v);
  if (!ok) {
    ShoeResult refused;
    refused.si = in.si;
    refused.type = in.type;
    refused.fatal = QString::fromLatin1(kShoeMissing);
    return refused;
  }
  return r;
}

ShoeResult execute(const ShoeEntries& e) {
  const ShoeCheck c = errorchecker(e);
  if (!c.ok()) {
    ShoeResult r;
    r.si = e.si;
    r.type = e.type;
    r.fatal = c.message;
    r.focus = c.focus;
    r.among = c.among;
    return r;
  }
  return docalc(Getvals(e));
}

}  // namespace shoeheat_wind
