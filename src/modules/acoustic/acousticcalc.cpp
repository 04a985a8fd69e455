#include "modules/acoustic/acousticcalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "kit/units.h"
#include "kit/val.h"

namespace acoustic {

namespace {

using namespace kit::units;

constexpr double kRuniversal = 8314.0;  // universal gas constant, J/(kmol K)
constexpr double kAtmBar = 1.0;         // gauge to absolute, bar
constexpr double kPi = 3.1415927;       // as the flow-area formula has it
constexpr double kDecayPerDia = 0.06;   // dB lost per pipe diameter of length
constexpr double kPwlConst = 126.1;     // dB, Carruci and Mueller
constexpr double kGraphTop = 190.0;     // dB, top of the chart's level axis
constexpr double kGraphFoot = 145.0;    // dB, foot of the chart's level axis
constexpr double kLengthDias = 50.0;    // action A: fifty pipe diameters

// Design limit of sound power level by pipe diameter (m, dB).
constexpr std::array<double, 10> kLimDia{0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
constexpr std::array<double, 10> kLimDb{175.45, 175.8, 172.5, 169.5, 166.2,
                                        163.8,  161.8, 160.0, 158.8, 157.5};

}  // namespace

Input getandsetvals(const Entry& e, bool continuous) {
  Input in;
  in.t1k = kit::Val(e.T1) - kAbsZeroC;
  in.t2k = kit::Val(e.T2) - kAbsZeroC;
  in.p1mpa = kit::Val(e.P1) * kMpaPerBar;
  in.p2mpa = kit::Val(e.P2) * kMpaPerBar;
  const std::array<const QString*, kSections> d{&e.d1, &e.d2, &e.D3, &e.D4, &e.D5};
  const std::array<const QString*, kSections> l{&e.L1, &e.L2, &e.L3, &e.L4, &e.L5};
  for (int k = 1; k <= kSections; ++k) {
    in.dia[k] = kit::Val(*d[k - 1]) / kMmPerM;
    in.len[k] = kit::Val(*l[k - 1]);
  }
  in.molwt = kit::Val(e.m);
  in.rgas = kRuniversal / in.molwt;
  in.massflow = kit::Val(e.W);
  in.kratio = kit::Val(e.kc);
  in.continuous = continuous;
  return in;
}

Check errorcheck(const Entry& e) {
  using kit::Val;
  using kit::reasons::kAboveZero;
  using kit::reasons::kZeroOrMore;
  if (Val(e.T2) > Val(e.T1)) return {kT2AboveT1, "T2", {"T2", "T1"}};
  if (Val(e.P2) >= Val(e.P1)) return {kP2NotBelowP1, "P2", {"P2", "P1"}};
  const std::array<std::pair<const QString*, const char*>, kSections> dias{
      {{&e.d1, "d1"}, {&e.d2, "d2"}, {&e.D3, "D3"}, {&e.D4, "D4"}, {&e.D5, "D5"}}};
  // The source bore has no "no section": below the table the screening
  // does not start.
  if (Val(e.d1) != 0 && Val(e.d1) < kMinDiaMm) return {kD1Below, "d1"};
  for (const auto& [text, name] : dias) {
    const double v = Val(*text);
    if (v != 0 && v < kMinDiaMm) return {kDiaBelow, name};
  }
  for (const auto& [text, name] : dias) {
    if (Val(*text) > kMaxDiaMm) return {kDiaAbove, name};
  }
  if (Val(e.W) <= 0) return {kAboveZero, "W"};
  if (Val(e.m) <= 0) return {kAboveZero, "m"};
  if (Val(e.kc) <= 0) return {kAboveZero, "kc"};
  if (Val(e.d1) <= 0) return {kAboveZero, "d1"};
  if (Val(e.L1) <= 0) return {kAboveZero, "L1"};
  const std::array<std::pair<const QString*, const char*>, 4> lens{
      {{&e.L2, "L2"}, {&e.L3, "L3"}, {&e.L4, "L4"}, {&e.L5, "L5"}}};
  for (const auto& [text, name] : lens) {
    if (Val(*text) < 0) return {kZeroOrMore, name};
  }
  // The formulas need a positive base under the power 3.6 (P1 > 0 gauge),
  // absolute temperatures above zero, a downstream gas of some density
  // (P2 above -1 bar G) and k/(k - 1) finite and positive.
  if (Val(e.P1) <= 0) return {kAboveZero, "P1"};
  if (Val(e.T1) <= kAbsZeroC) return {kAboveAbsoluteZero, "T1"};
  if (Val(e.T2) <= kAbsZeroC) return {kAboveAbsoluteZero, "T2"};
  if (Val(e.P2) <= -kAtmBar) return {kP2AboveVacuum, "P2"};
  if (Val(e.kc) <= 1) return {kKcAboveOne, "kc"};
  return {};
}

double splimit(double diaM) {
  // Interval [lower, upper); the last one, 0.8 to 0.9 m, also serves
  // 0.9 to 0.92 m by extension, the first one anything below 0.05 m.
  std::size_t i = 0;
  while (i + 2 < kLimDia.size() && diaM >= kLimDia[i + 1]) ++i;
  const double d1 = kLimDia[i], d2 = kLimDia[i + 1];
  const double l1 = kLimDb[i], l2 = kLimDb[i + 1];
  return l2 - (l2 - l1) * (d2 - diaM) / (d2 - d1);
}

QChar actcode(double excessDb) {
  if (excessDb <= 3) return 'A';
  if (excessDb <= 5) return 'B';
  if (excessDb <= 10) return 'C';
  if (excessDb <= 15) return 'D';
  return 'E';
}

double dslength(QChar code, double excessDb, double diaM) {
  if (code == 'E') return -1;
  if (code == 'A') return kLengthDias * diaM;
  return kLengthDias * diaM * excessDb / 3.0;
}

double getsoundpower(const Input& in) {
  // 10 log10 of the product written as the sum of the logs: the same value,
  // and no overflow of W^2 for a huge flow.
  const double ratio = (in.p1mpa - in.p2mpa) / in.p1mpa;
  return 10.0 * (3.6 * std::log10(ratio) + 2.0 * std::log10(in.massflow) +
                 1.2 * std::log10(in.t1k / in.molwt)) +
         kPwlConst;
}

bool aboveGraph(double levelDb) { return levelDb > kGraphTop; }
bool belowGraph(double levelDb) { return levelDb < kGraphFoot; }

namespace {

void checkRow(Result& r, Row& row) {
  row.limit = splimit(row.diaM);
  if (aboveGraph(row.pwl)) r.aboveGraph = true;
  if (belowGraph(row.pwl)) r.belowGraph = true;
  if (!(row.pwl > row.limit)) return;
  row.over = true;
  row.excess = row.pwl - row.limit;
  row.act = actcode(row.excess);
  row.length = dslength(row.act, row.excess, row.diaM);
  r.spExceeded = true;
  if (row.act == 'E')
    r.redesign = true;
  else
    r.modify = true;
}

// Velocity of the mass flow through the row's bore in gas of density rho
// (kg/m3) and speed of sound c (m/s), against 0.5 c or 0.75 c.
void velocityRow(Result& r, const Input& in, Row& row, double rho, double c) {
  const double area = kPi * row.diaM * row.diaM / 4.0;
  row.velocity = in.massflow / (rho * area);
  row.mach = row.velocity / c;
  row.vellimit = (in.continuous ? 0.5 : 0.75) * c;
  row.fast = row.velocity > row.vellimit;
  if (row.fast) r.overmach = true;
}

bool finite(const Result& r) {
  for (const Row& row : r.rows) {
    for (double v : {row.pwl, row.limit, row.excess, row.length, row.velocity, row.mach, row.vellimit})
      if (!std::isfinite(v)) return false;
  }
  for (double v : {r.pcrit, r.rhocrit, r.csound, r.wchoked, r.rho2, r.csound2})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

Result calculate(const Input& in) {
  Result r;
  for (int k = 1; k <= kSections && in.len[k] > 0 && in.dia[k] > 0; ++k) r.sectioncount = k;

  r.rows[0].pwl = getsoundpower(in);
  r.rows[0].diaM = in.dia[1];
  checkRow(r, r.rows[0]);
  for (int k = 1; k <= r.sectioncount; ++k) {
    Row& row = r.rows[k];
    row.diaM = in.dia[k];
    row.pwl = std::max(0.0, r.rows[k - 1].pwl - kDecayPerDia * in.len[k] / in.dia[k]);
    checkRow(r, row);
  }

  // The source: gas at the critical (choked) pressure and the upstream
  // temperature, pcrit = P1abs (2/(k+1))^(k/(k-1)), rho = p / (R T),
  // c = sqrt(k p / rho).
  const double k = in.kratio;
  r.pcrit = (in.p1mpa / kMpaPerBar + kAtmBar) * std::pow(2.0 / (k + 1.0), k / (k - 1.0));
  r.rhocrit = kPaPerBar * r.pcrit / (in.rgas * in.t1k);
  r.csound = std::sqrt(kPaPerBar * k * r.pcrit / r.rhocrit);
  velocityRow(r, in, r.rows[0], r.rhocrit, r.csound);
  // A choked source bore carries its gas at T*, not T1: it chokes where W
  // reaches the flow it passes choked, the limit execute refuses past; its
  // Mach number at pcrit and T1 is no test of that.
  r.wchoked = chokedFlowFullBore(in);
  r.rows[0].chokes = in.massflow >= r.wchoked;
  // Past the device the gas has expanded to the downstream pressure and
  // temperature: ideal gas rho = P2abs M / (R T2), c = sqrt(k R T2 / M).
  // After a choked reduction this gas is far lighter than at pcrit and
  // moves correspondingly faster.
  r.rho2 = kPaPerBar * (in.p2mpa / kMpaPerBar + kAtmBar) / (in.rgas * in.t2k);
  r.csound2 = std::sqrt(k * in.rgas * in.t2k);
  for (int s = 1; s <= r.sectioncount; ++s) {
    Row& row = r.rows[s];
    velocityRow(r, in, row, r.rho2, r.csound2);
    row.chokes = row.mach >= 1.0;
  }
  return r;
}

double chokedFlowFullBore(const Input& in) {
  // Isentropic nozzle flow at Mach 1 in the throat, from the stagnation
  // state P1abs, T1 (the device's inlet): mass flux P1 sqrt(k / (R T1))
  // (2/(k+1))^((k+1)/(2(k-1))), R the specific gas constant.
  const double k = in.kratio;
  const double area = kPi * in.dia[1] * in.dia[1] / 4.0;
  const double p1 = (in.p1mpa / kMpaPerBar + kAtmBar) * kPaPerBar;
  return area * p1 * std::sqrt(k / (in.rgas * in.t1k)) * std::pow(2.0 / (k + 1.0), (k + 1.0) / (2.0 * (k - 1.0)));
}

namespace {

// A flow in kg/s to four significant figures, rounded down: the flow shown
// as the most the bore passes does pass it, and stands below any W refused.
QString flowDown(double kgs) {
  const int decimals = std::max(0, 3 - static_cast<int>(std::floor(std::log10(kgs))));
  const double scale = std::pow(10.0, decimals);
  return QString::number(std::floor(kgs * scale) / scale, 'f', decimals);
}

}  // namespace

QString flowAboveChoked(const Input& in, double wmax) {
  return QStringLiteral(
             "%1 kg/s cannot flow from P1 through a source bore (inside diameter) of %2 mm: fully open and choked, "
             "it passes at most %3 kg/s of this gas. Check the flow rate, P1 and D1, the bore of the source pipe "
             "(not its nominal size).")
      .arg(kit::generalText(in.massflow), kit::generalText(in.dia[1] * kMmPerM), flowDown(wmax));
}

Result execute(const Entry& e, bool continuous) {
  const Check c = errorcheck(e);
  if (!c.ok()) {
    Result r;
    r.fatal = c.message;
    r.focus = c.focus;
    r.among = c.among;
    return r;
  }
  const Input in = getandsetvals(e, continuous);
  Result r = calculate(in);
  if (!finite(r)) {
    // Values the checks let through (1e308 and the like) that overflow.
    Result bad;
    bad.fatal = kOutOfRange;
    return bad;
  }
  // More than the source bore passes wide open and choked: no design has
  // this flow (a slip of W, P1 or D1). A flow it can pass is calculated, a
  // velocity past the speed of sound in a row included: that is the finding.
  if (in.massflow > r.wchoked) {
    Result bad;
    bad.fatal = flowAboveChoked(in, r.wchoked);
    // The flow against what the bore passes from P1: the one of them typed
    // last is named (W where none was).
    bad.focus = QStringLiteral("W");
    bad.among = {QStringLiteral("W"), QStringLiteral("d1"), QStringLiteral("P1")};
    return bad;
  }
  return r;
}

}  // namespace acoustic
