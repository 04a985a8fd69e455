#include "modules/external/externalcalc.h"

#include <QtGlobal>
#include <cmath>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "kit/units.h"
#include "kit/val.h"
#include "modules/external/externalchartscalc.h"

namespace external {

namespace u = kit::units;

UnitFactors unitFactors(Units units) {
  UnitFactors f;
  if (units == Units::English) {
    f.modulus = u::kPsiPerMsi;
    return f;
  }
  // The factors are held as computed quotients, as the window stores them.
  f.len = 1.0 / u::kMmPerIn;
  f.stlen = 1.0 / u::kMmPerIn;
  f.inert = 1.0 / (u::kMmPerIn * u::kMmPerIn * u::kMmPerIn * u::kMmPerIn);
  f.area = 1.0 / (u::kMmPerIn * u::kMmPerIn);
  f.pres = u::kPsiPerBar;
  f.stress = u::kPsiPerMpa;
  if (units == Units::SI) {
    // Exactly 5/9: the rounded 0.55556 put 148.8889 C (300 F) at 299.998 F,
    // below the lowest curve of CS-2.
    f.tempDiv = 5.0 / 9.0;
    f.tempAdd = u::kDegFAtZeroC;
    f.modulus = u::kPsiPerMpa;
  } else {
    f.modulus = u::kPsiPerMsi;  // Custom: modulus and temperature stay English
  }
  return f;
}

namespace {

// The material charts head their curves in deg F; in deg C each is read at
// its temperature converted and rounded to the degree (1200 F at 649 C, 900 F
// at 482 C), as the y tables take a deg C heading: a deg C temperature within
// that rounding of the chart's highest or lowest curve is that curve, not past
// the chart's end (648.9 C is 1200.02 F). Between them the exact deg F is
// interpolated.
double chartTemperatureF(int chart, double typedC, double exactF) {
  const ChartLimits* lim = chartLimits(chart);
  if (!lim) return exactF;
  for (const double endF : {lim->tMin, lim->tMax})
    if (u::atDegCHeading(typedC, u::degCHeading(endF))) return endF;
  return exactF;
}

}  // namespace

Input getinputs(const Entered& e, const Options& o) {
  const UnitFactors f = unitFactors(o.units);
  Input in;
  in.opt = o;
  in.Do = e.Do * f.len;
  in.tnom = e.t * f.len;
  in.tol = e.tol * f.len;
  in.ca = e.ca * f.len;
  in.L = e.L * f.len;
  in.E = e.E * f.modulus;
  in.T = e.T / f.tempDiv + f.tempAdd;
  if (o.units == Units::SI) in.T = chartTemperatureF(o.chart, e.T, in.T);
  in.P = e.Pex * f.pres;
  in.S = e.S * f.stress;
  in.Sy = e.Sy * f.stress;
  in.Is = e.I * f.inert;
  in.As = e.A * f.area;
  in.ys = e.ybar * f.stlen;
  in.w = e.w * f.stlen;
  in.x2 = e.x2 * f.stlen;
  in.x3 = e.x3 * f.stlen;
  in.x4 = e.x4 * f.stlen;
  in.y2 = e.y2 * f.stlen;
  in.y3 = e.y3 * f.stlen;
  in.y4 = e.y4 * f.stlen;
  in.factA = e.factA;
  in.factB = e.factB;
  // A factor read from a chart is always above 0; 0 or less is no entry.
  in.factAGiven = !e.factAEmpty && e.factA > 0;
  in.factBGiven = !e.factBEmpty && e.factB > 0;
  return in;
}

namespace {

// A field refused for a reason the window names it with (kit::namedRefusal).
Check refused(const char* focus, const char* reason) {
  return Check{QString::fromLatin1(reason), QString::fromLatin1(focus)};
}
Check incomplete(const char* focus) { return refused(focus, kit::reasons::kAboveZero); }
Check negative(const char* focus) { return refused(focus, kit::reasons::kZeroOrMore); }

bool finite(double v) { return std::isfinite(v); }

}  // namespace

Check errorcheck(const Entered& e, const Options& o) {
  const struct { double v; const char* name; } required[] = {
      {e.Do, "Text1"}, {e.t, "Text3"}, {e.L, "Text2"}, {e.E, "Text6"}};
  for (const auto& r : required)
    if (!(r.v > 0)) return incomplete(r.name);
  // Any temperature above absolute zero can be designed for; an empty field is
  // still missing.
  const double absZero = o.units == Units::SI ? u::kAbsZeroC : u::kAbsZeroF;
  if (e.tempEmpty || !(e.T > absZero)) return refused("Text5", kAboveAbsoluteZero);
  if (e.ca < 0) return negative("ca");
  if (e.tol < 0) return negative("tol");
  if (!(e.t - (e.tol + e.ca) > 0)) {
    Check c = refused(e.ca >= e.tol ? "ca" : "tol", kWallError);
    c.bandsFirst = true;
    c.among = {c.focus, QStringLiteral("Text3"), QStringLiteral("ca"), QStringLiteral("tol")};
    return c;
  }
  if (!(2 * (e.t - (e.tol + e.ca)) < e.Do)) {
    Check c = refused("Text3", kWallTooThick);
    c.bandsFirst = true;
    c.among = {QStringLiteral("Text3"), QStringLiteral("Text1")};
    return c;
  }
  if (o.userFactors && e.nameEmpty) return refused("Text13", kNameMissing);
  if (o.stiffener != Stiffener::None && !(e.Pex > 0)) return refused("extpresin", kit::reasons::kExternalPressure);
  if (o.stiffener == Stiffener::Standard) {
    const struct { double v; const char* name; } props[] = {
        {e.I, "useri"}, {e.A, "usera"}, {e.ybar, "usery"}, {e.w, "userx"}};
    for (const auto& p : props)
      if (!(p.v > 0)) return incomplete(p.name);
  }
  if (o.stiffener == Stiffener::User) {
    // Empty dimensions drop an area; a negative one would give a negative area.
    const struct { double v; const char* name; } dims[] = {
        {e.x2, "lx2in"}, {e.y2, "ly2in"}, {e.x3, "lx3in"},
        {e.y3, "ly3in"}, {e.x4, "lx4in"}, {e.y4, "ly4in"}};
    for (const auto& d : dims)
      if (d.v < 0) return negative(d.name);
    // Without the wall strip the ring alone must have an area, or its neutral
    // axis is undefined.
    if (!o.includeWall && !(e.x2 * e.y2 + e.x3 * e.y3 + e.x4 * e.y4 > 0))
      return refused("lx2in", kRingNoArea);
  }
  // Working-unit values must stay finite (1e308 MPa is no modulus in psi).
  const Input in = getinputs(e, o);
  const struct { double v; const char* name; } converted[] = {
      {in.E, "Text6"}, {in.T, "Text5"}, {in.P, "extpresin"}, {in.S, "Text7"}, {in.Sy, "Text8"}};
  for (const auto& c : converted)
    if (!finite(c.v)) {
      Check out{kOutOfRange, QString::fromLatin1(c.name)};
      out.bandsFirst = true;
      return out;
    }
  return {};
}

bool heavyStressEntry(double enteredDo, double enteredT) {
  return enteredT > 0 && enteredDo / enteredT < 4;
}

double interpolate(double x1, double y1, double x2, double y2, double x) {
  if (x1 == x2) return y2;
  return y2 - (x2 - x) * (y2 - y1) / (x2 - x1);
}

namespace {

// Fig. G (ASME II Part D Subpart 3) is a log-log chart: its curves are the
// elastic buckling relation A = 1.30 (t/Do)^1.5 / (L/Do - 0.45 (t/Do)^0.5),
// near a power law in L/Do along each curve and in Do/t across them. A
// straight line in log A against log x follows them; one in A itself
// overstates A between points (by up to about 20 %, unconservative). Points
// count as one x when their general texts agree (15 significant digits).
double interpolateG(double x1, double y1, double x2, double y2, double x) {
  if (kit::Val(kit::generalText(x1)) == kit::Val(kit::generalText(x2)) || x == x2) return y2;
  if (x == x1) return y1;
  const double f = std::log(x / x1) / std::log(x2 / x1);
  return y1 * std::exp(f * std::log(y2 / y1));
}

// First L/Do of the lower curve of each Do/t band (UG-28 Fig. G): a shorter
// element lies above the chart.
struct Band { double from, limit; };
constexpr Band kTooLow[] = {
    {4, 2.2},    {5, 1.4},    {6, 1.2},   {8, 0.74},   {10, 0.56},
    {15, 0.34},  {20, 0.24},  {25, 0.2},  {30, 0.16},  {40, 0.12},
    {50, 0.088}, {60, 0.074}, {80, 0.054}, {100, 0.05}, {125, 0.05}};
// Last L/Do of the curves that end before L/Do 50.
constexpr Band kTooHigh[] = {{400, 16}, {500, 12}, {600, 8.4}, {800, 5.6}, {1000, 4.2}};

bool curveLookupA(double D, double ldo, CurveStepA& st) {
  st.tried = true;
  st.dot = D;
  const FigGCurve* c = figGCurve(D);
  st.n = c->n;
  for (int k = 0; k < 21; ++k) {
    st.ldo[k] = c->ldo[k];
    st.a[k] = c->a[k];
  }
  const int n = c->n;
  if (c->ldo[n - 1] < ldo) return false;
  int lo = n - 2;
  for (int k = 0; k < n - 1; ++k)
    if (c->ldo[k + 1] >= ldo) { lo = k; break; }
  int hi = n - 1;
  for (int k = 0; k < n; ++k)
    if (c->ldo[k] >= ldo) { hi = k; break; }
  st.xLo = c->ldo[lo];
  st.aLo = c->a[lo];
  st.xHi = c->ldo[hi];
  st.aHi = c->a[hi];
  st.aCurve = interpolateG(st.xLo, st.aLo, st.xHi, st.aHi, ldo);
  st.done = true;
  return true;
}

}  // namespace

FactorALookup getfactora(double dotrat, double ldorat) {
  FactorALookup r;
  r.dotrat = dotrat;
  r.ldorat = ldorat;
  if (dotrat > 1000) {
    r.errmsg = kDotOver1000;
    return r;
  }
  double lowLimit = kTooLow[0].limit;
  for (const Band& b : kTooLow)
    if (dotrat >= b.from) lowLimit = b.limit;
  if (ldorat < lowLimit) {
    r.errmsg = kATooLow;
    return r;
  }
  double highLimit = 50;
  for (const Band& b : kTooHigh)
    if (dotrat >= b.from) highLimit = b.limit;
  if (ldorat > highLimit) {
    r.errmsg = kATooHigh;
    return r;
  }
  const FigGCurve* curves = figGCurves();
  double dlo = 4, dhi = 5;
  if (!(dotrat >= 4 && dotrat <= 5)) {
    for (int k = 0; k + 1 < kFigGCount; ++k)
      if (curves[k].dot < dotrat && dotrat <= curves[k + 1].dot) {
        dlo = curves[k].dot;
        dhi = curves[k + 1].dot;
        break;
      }
  }
  // An element longer than the upper curve reaches (300 < Do/t < 1000 outside
  // the bands above) lies past the chart's end, like the too-high bands.
  if (!curveLookupA(dlo, ldorat, r.lower) || !curveLookupA(dhi, ldorat, r.upper)) {
    r.errmsg = kATooHigh;
    return r;
  }
  r.A = interpolateG(dlo, r.lower.aCurve, dhi, r.upper.aCurve, dotrat);
  r.ok = true;
  return r;
}

namespace {

// Curve temperatures of the band that holds T (the last band's top is
// inclusive); false outside the chart.
bool bandOf(int chart, double T, double& t1, double& t2) {
  static const double cs2[] = {300, 500, 700, 800, 900};
  static const double ha[] = {100, 400, 700, 900, 1200};
  const double* temps = chart == 1 ? cs2 : ha;
  if (T < temps[0] || T > temps[4]) return false;
  for (int k = 0; k < 4; ++k)
    if (T < temps[k + 1] || k == 3) {
      t1 = temps[k];
      t2 = temps[k + 1];
      return true;
    }
  return false;
}

// Reads the curve at tc and interpolates along it at v: against A (B from A)
// or against B (A from B). The points bracketing v: the upper is the first
// point at or above v, the lower the point before it (both the first point
// when v lies at or below it).
void curveLookupB(int chart, double tc, double v, bool aFromB, CurveStepB& st) {
  const MaterialCurve* c = materialCurve(chart, tc);
  st.tempF = tc;
  st.n = c->n;
  for (int k = 0; k < 13; ++k) {
    st.a[k] = c->a[k];
    st.b[k] = c->b[k];
  }
  const double* key = aFromB ? c->b : c->a;
  const double* val = aFromB ? c->a : c->b;
  const int n = c->n;
  int hi = n - 1;
  for (int k = 0; k < n; ++k)
    if (key[k] >= v) { hi = k; break; }
  int lo = hi == 0 ? 0 : hi - 1;
  st.aLo = c->a[lo];
  st.bLo = c->b[lo];
  st.aHi = c->a[hi];
  st.bHi = c->b[hi];
  st.value = interpolate(key[lo], val[lo], key[hi], val[hi], v);
  st.done = true;
}

FactorBLookup lookupB(int chart, double given, double T, double E, bool aFromB) {
  FactorBLookup r;
  r.aFromB = aFromB;
  r.given = given;
  r.tempF = T;
  const ChartLimits* lim = chartLimits(chart);
  Q_ASSERT(lim);  // the chart options give 1 to 3 only
  if (!lim) {
    r.errmsg = kTempTooHigh;
    return r;
  }
  r.charttmin = lim->tMin;
  if (!aFromB && given > lim->aMax) {
    r.errmsg = kBATooHigh;
    return r;
  }
  if (T > lim->tMax) {
    r.errmsg = kTempTooHigh;
    return r;
  }
  // Left of the material line the shell buckles elastically: B = A E / 2
  // (UG-28(c)(1) step 6, Pa = 2AE/(3 Do/t)), A = 2 B / E (UG-29).
  if (aFromB ? given < lim->bMin : given < lim->aMin) {
    r.note = BNote::Elastic;
    r.value = aFromB ? 2 * given / E : given * E / 2;
    r.ok = true;
    return r;
  }
  double t1 = lim->tMin, t2 = lim->tMin;
  if (T < lim->tMin) {
    // Below the chart the coldest curve holds ("up to" that temperature).
    r.note = BNote::BelowChartTemp;
  } else {
    bandOf(chart, T, t1, t2);
  }
  if (aFromB) {
    const MaterialCurve* top = materialCurve(chart, t2);
    if (given > top->b[top->n - 1]) {
      r.errmsg = kBAboveLimit;
      r.note = BNote::None;
      return r;
    }
  }
  curveLookupB(chart, t1, given, aFromB, r.t1);
  curveLookupB(chart, t2, given, aFromB, r.t2);
  r.value = interpolate(t1, r.t1.value, t2, r.t2.value, T);
  r.ok = true;
  return r;
}

}  // namespace

FactorBLookup factorBFromA(int chart, double A, double tempF, double E) {
  return lookupB(chart, A, tempF, E, false);
}

FactorBLookup factorAFromB(int chart, double B, double tempF, double E) {
  return lookupB(chart, B, tempF, E, true);
}

Section buildSection(const Input& in, double tcorr) {
  Section s;
  double x1 = 1.1 * std::sqrt(in.Do * tcorr), y1 = tcorr;
  if (!in.opt.includeWall) x1 = y1 = 0;
  Element& w = s.el[0];
  w.x = x1;
  w.y = y1;
  w.a = x1 * y1;
  w.ybar = y1 / 2;
  w.I = x1 * y1 * y1 * y1 / 12;
  int count = 4;
  if (in.opt.stiffener == Stiffener::Standard) {
    s.standard = true;
    count = 2;
    Element& st = s.el[1];
    st.a = in.As;
    st.I = in.Is;
    st.ybar = in.ys + y1;
  } else {
    const double xs[] = {in.x2, in.x3, in.x4}, ys[] = {in.y2, in.y3, in.y4};
    double below = y1;
    for (int k = 1; k < 4; ++k) {
      Element& e = s.el[k];
      e.x = xs[k - 1];
      e.y = ys[k - 1];
      e.a = e.x * e.y;
      e.ybar = below + e.y / 2;
      e.I = e.x * e.y * e.y * e.y / 12;
      below += e.y;
    }
  }
  double moment = 0;
  for (int k = 0; k < count; ++k) {
    s.totalArea += s.el[k].a;
    moment += s.el[k].a * s.el[k].ybar;
  }
  for (int k = 1; k < count; ++k) s.As += s.el[k].a;
  s.NA = moment / s.totalArea;
  for (int k = 0; k < count; ++k) {
    Element& e = s.el[k];
    e.transfer = e.a * (s.NA - e.ybar) * (s.NA - e.ybar);
    s.Iavail += e.I + e.transfer;
  }
  return s;
}

SectionPlot plotstiffener(const Section& sec, const Options& o, bool awaitingA) {
  SectionPlot p;
  p.english = o.units == Units::English;
  p.frame10Shown = o.userFactors && awaitingA;
  const Element* el = sec.el;
  double xmax = el[0].x;
  if (el[1].x > el[0].x) xmax = el[1].x;
  if (el[2].x >= xmax) xmax = el[2].x;
  if (el[3].x >= xmax) xmax = el[3].x;
  const double H = el[0].y + el[1].y + el[2].y + el[3].y;
  const double extent = H < xmax ? xmax : H;
  const double s = 3500 / extent;
  p.s = s;
  p.base = std::floor(H / 2 * s) + 2500;
  double stack = 0;
  for (int k = 0; k < 4; ++k) {
    stack += el[k].y;
    PlotRect& r = p.shape[k];
    r.width = std::floor(el[k].x * s);
    r.left = 2000 - std::floor(el[k].x / 2 * s);
    r.height = std::floor(el[k].y * s);
    r.top = p.base - std::floor(stack * s);
  }
  p.areaShown[0] = o.includeWall;
  for (int k = 1; k < 4; ++k) p.areaShown[k] = el[k].a != 0;

  p.barX = {140, 4800, 140 + 2 * s, 4800};
  p.barY = {140, 4800, 140, 4800 - 2 * s};
  p.tickY = {90, 4800 - 2 * s, 190, 4800 - 2 * s};
  p.tickX = {140 + 2 * s, 4850, 140 + 2 * s, 4750};
  p.yLabelTop = p.barY.y2 - 350;
  p.yLabelLeft = 140 - 100;
  p.xLabelTop = 4800 - 100;
  p.xLabelLeft = p.barX.x2 + 50;

  const PlotRect* sh = p.shape;
  p.labelTop[0] = sh[0].top + sh[0].height + 300;
  p.labelTop[1] = sh[1].top + sh[1].height / 2 - 200;
  p.labelTop[2] = sh[2].top + sh[2].height / 3;
  p.labelTop[3] = sh[3].top - 300;
  // The wall leader leaves the middle of the wall's top edge.
  p.leader[0] = {sh[0].left + sh[0].width / 2, p.base - sh[0].height, p.labelLeft,
                 p.labelTop[0] + 250};
  p.leader[1] = {sh[1].left + sh[1].width, sh[1].top + sh[1].height / 2, p.labelLeft,
                 p.labelTop[1] + 120};
  p.leader[2] = {sh[2].left + sh[2].width, sh[2].top + sh[2].height / 2, p.labelLeft,
                 p.labelTop[2] + 120};
  p.leader[3] = {sh[3].left + sh[3].width, sh[3].top - 20, p.labelLeft, p.labelTop[3] + 120};
  return p;
}

namespace {

void stop(Result& r, const QString& text, Icon icon, const QString& focus = {}) {
  r.fatal = text;
  r.icon = icon;
  r.title = kTitleModule;
  r.focus = focus;
}

// A user factor still to be typed: the field gets the focus; Continue without
// it says so.
void await(Result& r, const char* field, Pass pass) {
  r.awaiting = QString::fromLatin1(field);
  if (pass == Pass::Continue) stop(r, kRequiredData, Icon::Exclamation, r.awaiting);
}

bool runFactorA(Result& r) {
  r.fa = getfactora(r.dotrat, r.ldorat);
  r.faRun = true;
  if (!r.fa.ok) {
    stop(r, r.fa.errmsg, Icon::Exclamation);
    return false;
  }
  r.hasA = true;
  r.A = r.fa.A;
  return true;
}

// A temperature past the chart names the chart's highest curve in the units
// typed (deg C as the curve's deg C heading), the other unit after it.
QString tempTooHigh(const Options& o) {
  const ChartLimits* lim = chartLimits(o.chart);
  if (!lim) return QString::fromLatin1(kTempTooHigh);  // no chart: lookupB's own refusal
  const QString f = QStringLiteral("%1 deg F").arg(lim->tMax);
  const QString c = QStringLiteral("%1 deg C").arg(u::degCHeading(lim->tMax));
  const bool si = o.units == Units::SI;
  return QStringLiteral("%1 The highest curve of chart %2 is %3 (%4).")
      .arg(QLatin1String(kTempTooHigh), QLatin1String(lim->name), si ? c : f, si ? f : c);
}

bool runFactorB(Result& r, bool aFromB, double given) {
  const Input& in = r.in;
  r.fb = aFromB ? factorAFromB(in.opt.chart, given, in.T, in.E)
                : factorBFromA(in.opt.chart, given, in.T, in.E);
  r.fbRun = true;
  if (!r.fb.ok) {
    stop(r, r.fb.errmsg == QLatin1String(kTempTooHigh) ? tempTooHigh(in.opt) : r.fb.errmsg, Icon::Critical);
    return false;
  }
  if (r.fb.note == BNote::BelowChartTemp) r.notes.append({kTempBelowNote, Icon::Information});
  return true;
}

void finishPa(Result& r) {
  r.hasPa = true;
  r.atmWarning = r.Pa > 0 && r.Pa < 15;
  if (r.atmWarning) r.notes.append({kAtmWarning, Icon::Information});
}

// UG-28(c)(2), Do/t < 10.
void hwall(Result& r, Pass pass) {
  const Input& in = r.in;
  if (r.dotBelow4) {
    r.A = 1.1 / (r.dotrat * r.dotrat);
    r.hasA = true;
  } else if (!runFactorA(r)) {
    return;
  }
  if (r.A > 0.1) {
    r.A = 0.1;
    r.aBeyondChart = true;
  }
  if (in.opt.userFactors) {
    if (!in.factBGiven) return await(r, "Text10", pass);
    r.B = in.factB;
  } else {
    if (!runFactorB(r, false, r.A)) return;
    r.B = r.fb.value;
  }
  r.hasB = true;
  if (!(in.Sy > 0) || !(in.S > 0)) {
    stop(r, kHeavyStresses, Icon::Exclamation, in.S > 0 ? "Text8" : "Text7");
    return;
  }
  r.twoS = 2 * in.S;
  r.s09Sy = 0.9 * in.Sy;
  r.Sused = r.twoS > r.s09Sy ? r.s09Sy : r.twoS;
  r.Pa1 = (2.167 / r.dotrat - 0.0833) * r.B;
  r.Pa2 = (2 * r.Sused / r.dotrat) * (1 - 1 / r.dotrat);
  r.Pa = r.Pa1 > r.Pa2 ? r.Pa2 : r.Pa1;
  finishPa(r);
}

// UG-28(c)(1), Do/t >= 10.
void calcunstiffened(Result& r, Pass pass) {
  if (r.heavyWall) return hwall(r, pass);
  const Input& in = r.in;
  if (!runFactorA(r)) return;
  if (in.opt.userFactors) {
    if (!in.factBGiven) return await(r, "Text10", pass);
    r.B = in.factB;
    r.hasB = true;
    // The user read B on their own chart: Pa = 4B/(3 Do/t) at any temperature.
    r.Pa = 4 * r.B / (3 * r.dotrat);
  } else {
    if (!runFactorB(r, false, r.A)) return;
    r.B = r.fb.value;
    r.hasB = true;
    r.elasticPa = r.fb.note == BNote::Elastic;
    r.Pa = r.elasticPa ? 2 * r.A * in.E / (3 * r.dotrat) : 4 * r.B / (3 * r.dotrat);
  }
  finishPa(r);
}

// UG-29 stiffening ring.
void calcstiffener(Result& r, Pass pass) {
  const Input& in = r.in;
  r.sec = buildSection(in, r.tcorr);
  r.hasSection = true;
  const double t = r.tcorr;
  r.Bring = 0.75 * in.P * in.Do / (t + r.sec.As / in.L);
  r.hasBring = true;
  r.B = r.Bring;
  r.hasB = true;
  bool awaitingA = false;
  if (!in.opt.userFactors) {
    // The lookup takes B through its full-precision text.
    if (runFactorB(r, true, kit::Val(kit::generalText(r.Bring)))) {
      r.A = r.fb.value;
      r.hasA = true;
    }
  } else if (!in.factAGiven) {
    awaitingA = true;
    await(r, "Text9", pass);
  } else {
    r.A = in.factA;
    r.hasA = true;
  }
  if (in.opt.stiffener == Stiffener::User) {
    r.plot = plotstiffener(r.sec, in.opt, awaitingA);
    r.hasPlot = true;
  }
  if (!r.fatal.isEmpty() || awaitingA) return;
  // UG-29(a): Factor A as read from the chart, not the five digits shown.
  r.divisor = in.opt.includeWall ? 10.9 : 14;
  r.Ireq = in.Do * in.Do * in.L * (t + r.sec.As / in.L) * r.A / r.divisor;
  r.hasInertia = true;
}

bool sectionFinite(const Section& s) {
  for (const Element& e : s.el)
    for (double v : {e.x, e.y, e.a, e.ybar, e.transfer, e.I})
      if (!finite(v)) return false;
  return finite(s.NA) && finite(s.Iavail) && finite(s.As) && finite(s.totalArea);
}

bool plotFinite(const SectionPlot& p) {
  if (!finite(p.s) || !finite(p.base) || !finite(2 * p.s + 4800)) return false;
  for (const PlotRect& rc : p.shape)
    for (double v : {rc.left, rc.top, rc.width, rc.height})
      if (!finite(v)) return false;
  return true;
}

// Nothing that becomes a caption may be infinite or NaN: an overflow anywhere
// refuses the case. The allowable pressure must also fit its box: "###.###"
// below a million psi is at most "999999.999" (no material carries more).
void guardFinite(Result& r) {
  bool ok = finite(r.dotrat) && finite(r.ldorat) && finite(r.A) && finite(r.B) && r.Pa < kPaMaxPsi &&
            finite(r.Pa / u::kPsiPerBar) && finite(r.Bring) && finite(r.Ireq);
  if (r.hasSection) {
    const double mm4 = u::kMmPerIn * u::kMmPerIn * u::kMmPerIn * u::kMmPerIn;
    ok = ok && sectionFinite(r.sec) && finite(r.sec.Iavail * mm4) && finite(r.Ireq * mm4) &&
         finite(r.sec.Iavail / unitFactors(r.in.opt.units).inert);
  }
  if (r.hasPlot) ok = ok && plotFinite(r.plot);
  if (ok) return;
  r.hasA = r.hasB = r.hasBring = r.hasPa = r.hasInertia = r.hasSection = r.hasPlot = false;
  r.faRun = r.fbRun = false;
  r.atmWarning = false;
  r.notes.removeIf([](const Message& m) { return m.text == QLatin1String(kAtmWarning); });
  if (r.fatal.isEmpty()) stop(r, kOutOfRange, Icon::Critical);
}

}  // namespace

Result calculate(const Entered& entered, const Options& o, Pass pass) {
  Result r;
  const Check c = errorcheck(entered, o);
  if (!c.fatal.isEmpty()) {
    r.fatal = c.fatal;
    r.focus = c.focus;
    r.bandsFirst = c.bandsFirst;
    r.among = c.among;
    r.icon = c.icon;
    r.title = c.title;
    return r;
  }
  Entered e = entered;
  if (pass == Pass::Execute) {
    // Execute empties both factor fields before it calculates.
    e.factAEmpty = e.factBEmpty = true;
    e.factA = e.factB = 0;
  }
  r.in = getinputs(e, o);
  const Input& in = r.in;
  r.tcorr = in.tnom - (in.ca + in.tol);
  r.dotrat = in.Do / r.tcorr;
  r.ldorat = in.L / in.Do;
  if (r.ldorat > 50) {
    r.ldorat = 50;
    r.ldoLimited = true;
    r.notes.append({kLdoNote, Icon::Information});
  }
  r.inputsRead = true;
  if (!finite(r.dotrat)) {
    r.inputsRead = false;
    stop(r, kOutOfRange, Icon::Critical);
    return r;
  }
  r.heavyWall = r.dotrat < 10;
  r.dotBelow4 = r.dotrat < 4;
  r.stiffener = o.stiffener;
  if (r.heavyWall && o.stiffener != Stiffener::None) {
    // UG-28(c)(2) has no stiffened case: the plain heavy wall is calculated.
    r.forcedNone = true;
    r.stiffener = Stiffener::None;
    r.in.opt.stiffener = Stiffener::None;
  }
  if (r.stiffener == Stiffener::None)
    calcunstiffened(r, pass);
  else
    calcstiffener(r, pass);
  guardFinite(r);
  return r;
}

}  // namespace external
