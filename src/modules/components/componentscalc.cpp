#include "modules/components/componentscalc.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "kit/units.h"

namespace components {

namespace {

using Test = std::pair<double, const char*>;  // value, field

// The first value not above 0, refused as `message`.
// The design pressure is for internal pressure only: a vacuum typed there is
// refused as such.
Refusal firstNotPositive(std::initializer_list<Test> tests, const char* message) {
  for (const auto& [v, field] : tests)
    if (!(v > 0))
      return {QString::fromLatin1(std::string_view(field) == "pin" ? kit::reasons::kInternalPressure : message),
              QString::fromLatin1(field)};
  return {};
}

Refusal refuse(const char* message, const char* field) {
  return {QString::fromLatin1(message), QString::fromLatin1(field)};
}

// A conflict of the fields named; the first takes the cursor unless another
// of them was typed last.
Refusal conflict(const char* message, std::initializer_list<const char*> fields) {
  Refusal r = refuse(message, *fields.begin());
  for (const char* f : fields) r.among << QString::fromLatin1(f);
  return r;
}

// The weld strength reduction factor W of 302.3.5(e) lies between 0.5 and 1.0.
Refusal weldFactor(double W) {
  if (!(W >= 0.5) || !(W <= 1.0)) return refuse(kWeldFactor, "win");
  return {};
}

// Wall after the mill tolerance, given as a percentage of it or as a length.
double lessTolerance(double wall, double tol, bool percent) {
  return percent ? wall * (100 - tol) / 100 : wall - tol;
}

bool finite(std::initializer_list<double> vs) {
  for (double v : vs)
    if (!std::isfinite(v)) return false;
  return true;
}

bool large(double v, double limit) { return !(std::fabs(v) < limit); }

bool below(std::initializer_list<double> vs, double limit) {
  for (double v : vs)
    if (!std::isfinite(v) || large(v, limit)) return false;
  return true;
}

}  // namespace

double shownLimit(Shown q, bool si) {
  // Every value label holds six integer digits with its decimals
  // (" 999999.000"); the limits leave the largest valid design of each unit
  // system whole: a mitre's allowable pressure reaches 2 S, 40,000 bar or
  // 580,000 psi at 2,000 MPa, far past any allowable; a length reaches 1 km
  // (1,000,000 mm or 39,370 in.).
  switch (q) {
    case Shown::Length: return si ? 1.0e6 : 1.0e5;
    case Shown::Pressure: return si ? 1.0e5 : 1.0e6;
    case Shown::Ratio: return 1.0e6;
  }
  return 1.0e5;
}

namespace {

// Values a label shows whole and that double precision carried.
bool showable(Shown q, bool si, std::initializer_list<double> vs) { return below(vs, shownLimit(q, si)); }

}  // namespace

double designPressure(const Entered& e) { return e.si ? e.P * kit::units::kMpaPerBar : e.P; }

Refusal errorcheck(const Entered& e) {
  // Every component takes the corrosion allowance off its wall (or adds it
  // to the blind): a negative one would add metal the part does not have.
  if (e.component != Component::None && e.c < 0) return refuse(kit::reasons::kZeroOrMore, "cain");
  switch (e.component) {
    case Component::None:
      return {};
    case Component::Blind: {
      // Dg and W sit in the formula: an empty Dg gives no blind and an empty
      // W divides by zero.
      if (Refusal r = firstNotPositive({{e.E, "ehin"}, {e.S, "shin"}, {e.P, "pin"}, {e.tol, "tolhin"}}, kMissing);
          !r.ok())
        return r;
      return weldFactor(e.W);
    }
    case Component::Mitre: {
      if (Refusal r = firstNotPositive({{e.D, "dhin"}, {e.t, "thin"}, {e.E, "ehin"}, {e.S, "shin"}, {e.P, "pin"},
                                        {e.theta, "bangin"}, {e.R1, "bradin"}, {e.N, "mitrin"}},
                                       kMissing);
          !r.ok())
        return r;
      // 304.2.3 knows a single mitre (one cut) and multiple mitres; less than
      // one cut is no bend.
      if (e.N < 1) return refuse(kMitres, "mitrin");
      if (Refusal r = weldFactor(e.W); !r.ok()) return r;
      if (e.t >= e.D / 2) return conflict(kit::reasons::kWallInsideDiameter, {"thin", "dhin"});
      if (e.R1 < e.D / 2) return conflict(kRadiusInsidePipe, {"bradin", "dhin"});
      return {};
    }
    case Component::Red: {
      if (Refusal r = firstNotPositive({{e.D, "dhin"}, {e.t, "thin"}, {e.E, "ehin"}, {e.S, "shin"}, {e.P, "pin"},
                                        {e.tt, "ttin"}, {e.lent, "lentin"}, {e.Et, "etin"}, {e.St, "stin"},
                                        {e.Ds, "dsin"}, {e.ts, "tsin"}, {e.Es, "esin"}, {e.Ss, "ssin"}},
                                       kMissing);
          !r.ok())
        return r;
      if (!e.reinforced) return {};
      const Test stiffeners[] = {{e.largei, "largei"},       {e.largea, "largea"},       {e.largey, "largey"},
                                 {e.smalli, "smalli"},       {e.smalla, "smalla"},       {e.smally, "smally"},
                                 {e.smalldist, "smalldist"}, {e.largedist, "largedist"}, {e.conedist, "conedist"}};
      for (const auto& [v, field] : stiffeners)
        if (v < 0) return {QString::fromLatin1(kStiffener), QString::fromLatin1(field), true};
      for (const Test& r : {Test{e.ringstr, "ringstr"}, Test{e.ringmod, "ringmod"}})
        if (!(r.first > 0)) return {QString::fromLatin1(kRing), QString::fromLatin1(r.second), true};
      return {};
    }
    case Component::Cap: {
      if (Refusal r = firstNotPositive({{e.D, "dhin"}, {e.t, "thin"}, {e.E, "ehin"}, {e.S, "shin"}, {e.P, "pin"}},
                                       kMissing);
          !r.ok())
        return r;
      // Di = D - 2t must be a bore; the UG-32(d) divisor 2SE - 0.2P and the
      // percentage divisor 100 - tol must stay above 0.
      if (e.t >= e.D / 2) return conflict(kit::reasons::kWallInsideDiameter, {"thin", "dhin"});
      if (e.cen) return {};
      if (e.tolPercent && e.tol >= 100) return refuse(kTolerance, "tolhin");
      const double P = designPressure(e);
      if (2 * e.S * e.E <= 0.2 * P) return conflict(kCapPressure, {"pin", "shin", "ehin"});
      return {};
    }
  }
  return {};
}

BlindResult calcblind(const Entered& e) {
  const double P = designPressure(e);
  BlindResult r;
  r.tmin = e.tol * std::sqrt(3 * P / (16 * e.S * e.E * e.W)) + 2 * e.c;
  // A thickness beyond what the window shows: point at the input that made it.
  const double limit = shownLimit(Shown::Length, e.si);
  if (!showable(Shown::Length, e.si, {r.tmin}))
    r.fatal = refuse(kNoThickness, large(e.tol, limit) ? "tolhin" : large(2 * e.c, limit) ? "cain" : "pin");
  return r;
}

CapResult calccap(const Entered& e) {
  CapResult r;
  r.Di = e.D - 2 * e.t;
  if (e.cen) {
    r.cen = true;
    return r;
  }
  const double P = designPressure(e);
  // UG-32(d) in the corroded condition (UG-16(e)): the bore grows by the
  // allowance on each side. The plate ordered must hold t + c after its mill
  // undertolerance, so a tolerance in percent scales both.
  const double Dcorroded = r.Di + 2 * e.c;
  r.tr = P * Dcorroded / (2 * e.S * e.E - 0.2 * P);
  r.tmin = e.tolPercent ? 100 * (r.tr + e.c) / (100 - e.tol) : r.tr + e.c + e.tol;
  r.r = 0.17 * r.Di;
  r.R = 0.9 * r.Di;
  r.tsL = r.tr / (0.9 * Dcorroded);
  r.belowUG32d = r.tsL < kUG32dLeastTsL;
  r.beyond14f = 1 / r.tsL > k14fMostLts;
  r.sixthD = e.D / 6;
  r.pse = P / (e.S * e.E);
  r.pastSixth = r.tr >= r.sixthD;
  r.pastPse = r.pse > kThinHeadMostPse;
  if (!showable(Shown::Length, e.si, {r.Di, r.tr, r.tmin, r.R, r.r})) {
    const double limit = shownLimit(Shown::Length, e.si);
    const char* field = large(r.Di, limit)                          ? "dhin"
                        : large(e.c, limit)                         ? "cain"
                        : (!e.tolPercent && large(e.tol, limit))    ? "tolhin"
                                                                    : "pin";
    r.fatal = refuse(kNoThickness, field);
  }
  return r;
}

namespace {

// The empirical A of 304.2.3 from the wall, by the unit system.
double empiricalA(double T, bool si) {
  if (si) {
    if (T <= 13) return 25;
    if (T < 22) return 2 * T;
    return 2 * T / 3 + 30;
  }
  if (T <= 0.5) return 1.0;
  if (T < 0.88) return 2 * T;
  return 2 * T / 3 + 1.17;
}

MitreResult stopAt(MitreResult r, const char* message) {
  r.stop = QString::fromLatin1(message);
  return r;
}

MitreResult b313mitre(const Entered& e, MitreResult r) {
  const double th = e.theta * 2 * kPi / 360;
  const double tn = std::tan(th);
  const double Tm = lessTolerance(e.t, e.tol, e.tolPercent);
  const double Tc = Tm - e.c;
  r.wall = Tc;
  // A wall too large to show (or an allowance that leaves one far below 0)
  // stops before the geometry is shown.
  if (!showable(Shown::Length, r.si, {Tc})) {
    r.stage = MitreStage::Opened;
    return stopAt(r, kTooLarge);
  }
  if (!(Tc > 0)) return stopAt(r, kNoAllowable);
  r.A = empiricalA(Tc, e.si);
  r.R1min = r.A / tn + e.D / 2;
  if (!showable(Shown::Length, r.si, {r.R1min})) return stopAt(r, kTooLarge);
  r.hasR1min = true;
  if (e.R1 < r.R1min) {
    r.radiusRed = true;
    return stopAt(r, kRadiusLow);
  }
  const double r2 = (e.D - e.t) / 2;
  r.r2 = r2;
  if (!showable(Shown::Length, r.si, {r2})) return stopAt(r, kTooLarge);
  r.hasR2 = true;
  // (4b) divides by R1 - r2/2.
  if (e.R1 == 0.5 * r2) return stopAt(r, kNoAllowable);
  const double K = e.S * e.E * e.W * Tc / r2;
  const double toShown = e.si ? 1 / kit::units::kMpaPerBar : 1.0;
  r.p1 = K * Tc / (Tc + 0.643 * tn * std::sqrt(r2 * Tc)) * toShown;   // (4a)
  r.p2 = K * (e.R1 - r2) / (e.R1 - 0.5 * r2) * toShown;                // (4b)
  r.p3 = K * Tc / (Tc + 1.25 * tn * std::sqrt(r2 * Tc)) * toShown;    // (4c)
  if (!finite({r.p1, r.p2, r.p3})) return stopAt(r, kNoAllowable);
  if (!showable(Shown::Pressure, r.si, {r.p1, r.p2, r.p3})) return stopAt(r, kTooLarge);
  r.stage = MitreStage::Pressures;
  if (e.N > 1 && e.theta <= 22.5) r.Pmax = r.p1 < r.p2 ? r.p1 : r.p2;
  else if (e.N > 1) return stopAt(r, kMultipleAngle);
  else if (e.theta <= 22.5) r.Pmax = r.p1;
  else r.Pmax = r.p3;
  r.hasPmax = true;
  // Pmax is shown in bar G (SI) or psi, the units P is entered in.
  if (r.Pmax < e.P) {
    r.pressureRed = true;
    return stopAt(r, kPressureLow);
  }
  // Appendix D on the nominal wall and the bend radius as entered.
  const double cot = 1 / tn;
  r.s = 2 * e.R1 * tn;
  r.B = r2 * (tn + 1);
  r.wide = r.s > r.B;
  r.h = r.wide ? (1 + cot) * e.t / (2 * r2) : (cot / 2) * (r.s * e.t / (r2 * r2));
  r.i = 0.9 / std::pow(r.h, 2.0 / 3.0);
  const double m1 = 2.5 * std::sqrt(r2 * Tm);
  const double m2 = tn * (e.R1 - r2);
  r.M = m1 > m2 ? m1 : m2;
  if (r.i < 1) r.i = 1;
  if (!finite({r.s, r.B, r.h, r.i, r.M})) return stopAt(r, kNoAllowable);
  if (!showable(Shown::Length, r.si, {r.s, r.B, r.M}) || !showable(Shown::Ratio, r.si, {r.h, r.i}))
    return stopAt(r, kTooLarge);
  r.stage = MitreStage::Complete;
  return r;
}

// CEN draft 6.2.3, always in SI.
MitreResult cenmitre(const Entered& e, MitreResult r) {
  const double th = e.theta * 2 * kPi / 360;
  const double tn = std::tan(th);
  const double eord = e.t;
  const double ee = e.tolPercent ? eord * (100 - e.tol) / 100 - e.c : eord - (e.tol + e.c);
  r.wall = ee;
  if (!showable(Shown::Length, r.si, {ee})) {
    r.stage = MitreStage::Opened;
    return stopAt(r, kTooLarge);
  }
  if (!(ee > 0)) return stopAt(r, kNoAllowable);
  r.A = empiricalA(ee, true);
  const double Dm = e.D - ee;
  r.r2 = Dm;
  if (!showable(Shown::Length, r.si, {Dm})) return stopAt(r, kTooLarge);
  r.hasR2 = true;
  r.R1min = r.A / tn + e.D / 2;
  if (!showable(Shown::Length, r.si, {r.R1min})) return stopAt(r, kTooLarge);
  r.hasR1min = true;
  if (e.R1 < r.R1min) {
    r.radiusRed = true;
    return stopAt(r, kRadiusLow);
  }
  // 6.2.3.3-2 divides by R - Dm/4.
  if (e.R1 == 0.25 * Dm) return stopAt(r, kNoAllowable);
  const double K = e.S * e.E * ee / (Dm / 2);
  const double toBar = 1 / kit::units::kMpaPerBar;
  r.p1 = K * ee / (ee + 0.643 * tn * std::sqrt(0.5 * Dm * ee)) * toBar;  // 6.2.3.3-1
  r.p2 = K * (e.R1 - 0.5 * Dm) / (e.R1 - 0.25 * Dm) * toBar;              // 6.2.3.3-2
  r.p3 = K * ee / (ee + 1.25 * tn * std::sqrt(0.5 * Dm * ee)) * toBar;   // 6.2.3.4-1
  if (!finite({r.p1, r.p2, r.p3})) return stopAt(r, kNoAllowable);
  if (!showable(Shown::Pressure, r.si, {r.p1, r.p2, r.p3})) return stopAt(r, kTooLarge);
  r.stage = MitreStage::Pressures;
  const double Pmin = r.p1 < r.p2 ? r.p1 : r.p2;
  r.Pmax = e.theta <= 22.5 ? Pmin : r.p3;
  r.hasPmax = true;
  // Pd = P/10 MPa, compared in bar.
  if (r.Pmax < e.P) {
    r.pressureRed = true;
    return stopAt(r, kPressureLow);
  }
  const double m1 = 2.5 * std::sqrt(0.5 * Dm * ee);
  const double m2 = (e.R1 - Dm / 2) * tn;
  r.M = m1 > m2 ? m1 : m2;
  // Annex E on the ordered wall; the mitres are spaced by the angle alone.
  const double cot = 1 / tn;
  r.s = 2 * e.R1 * std::sin(th);
  r.wide = e.theta > 22.5;
  const double Re = r.wide ? Dm * (1 + cot) / 4 : r.s * cot / 2;
  r.h = 4 * Re * eord / (Dm * Dm);
  r.i = 1.52 / std::pow(r.h, 5.0 / 6.0);
  if (r.i < 1) r.i = 1;
  if (!finite({r.s, r.h, r.i, r.M})) return stopAt(r, kNoAllowable);
  if (!showable(Shown::Length, r.si, {r.s, r.M}) || !showable(Shown::Ratio, r.si, {r.h, r.i}))
    return stopAt(r, kTooLarge);
  r.stage = MitreStage::Complete;
  return r;
}

}  // namespace

MitreResult calcmitre(const Entered& e) {
  MitreResult r;
  r.cen = e.cen;
  r.si = e.cen || e.si;
  r.R1 = e.R1;
  r.P = e.P;
  r.stage = MitreStage::Geometry;
  return e.cen ? cenmitre(e, r) : b313mitre(e, r);
}

RedResult calcb313red(const Entered& e) {
  const double P = designPressure(e);
  RedResult r;
  const double a = std::atan((e.D - e.Ds) / 2 / e.lent);
  r.alpha = a * 180 / kPi;
  r.coneBeyond30 = r.alpha > kConeMostAlphaDeg;
  // Appendix 1-1: t = P Ro / (S E + 0.4 P).
  r.tLarge = P * (e.D / 2) / (e.S * e.E + 0.4 * P);
  r.tSmall = P * (e.Ds / 2) / (e.Ss * e.Es + 0.4 * P);
  // Appendix 1-4(e): t = P Do / (2 cos a (S E + 0.4 P)), the taper's S and E.
  const double cone = 2 * std::cos(a) * (e.St * e.Et + 0.4 * P);
  r.tConeLarge = P * e.D / cone;
  r.tConeSmall = P * e.Ds / cone;
  r.availLarge = lessTolerance(e.t, e.tol, e.tolPercent) - e.c;
  r.availCone = lessTolerance(e.tt, e.tolt, e.toltPercent) - e.c;
  r.availSmall = lessTolerance(e.ts, e.tols, e.tolsPercent) - e.c;
  r.pseLarge = P / (e.S * e.E);
  r.pseSmall = P / (e.Ss * e.Es);
  if (!finite({r.alpha, r.tLarge, r.tSmall, r.tConeLarge, r.tConeSmall, r.availLarge, r.availSmall, r.availCone,
               r.pseLarge, r.pseSmall}))
    r.fatal = refuse(kNoThickness, "dhin");
  return r;
}

}  // namespace components
