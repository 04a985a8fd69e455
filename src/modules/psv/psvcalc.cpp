#include "modules/psv/psvcalc.h"

#include <cmath>
#include <initializer_list>

#include "kit/format.h"
#include "kit/inputranges.h"
#include "kit/units.h"
#include "kit/val.h"

namespace psv {

namespace u = kit::units;

namespace {

// A field of the check: its name and the value read from it.
struct Field {
  const char* name;
  double v;
};

bool usable(double v) { return std::isfinite(v) && v > 0; }

bool allFinite(std::initializer_list<double> vs) {
  for (double v : vs)
    if (!std::isfinite(v)) return false;
  return true;
}

Refusal refuse(const char* focus, const char* reset = "", const char* reason = kNeedPositive) {
  return {QString::fromLatin1(reason), QString::fromLatin1(focus), QString::fromLatin1(reset)};
}

// The relief temperature as an absolute temperature, K or deg R.
double absolute(double T, bool si) { return si ? T - u::kAbsZeroC : T + u::kDegRAtZeroF; }

// An English relief temperature as the sonic check takes it, K: from T in
// deg F itself, not from T1 (459.7 deg R at 0 deg F is rounded, so between
// -459.7 and -459.67 deg F T1 is above 0 and this is not).
double sonicKelvin(double TdegF) { return (TdegF - u::kDegFAtZeroC) / u::kDegFPerDegC - u::kAbsZeroC; }

// The fields from T to Ar of a gas case, in test order. T enters the
// formulas as T1 = T + 273.15 (or + 459.67) under a root and as the gas
// density's divisor: any T above absolute zero.
Refusal checkGasFields(const PsvEntry& e, bool open) {
  if (e.noT) return refuse("Text5", "", kNeedTemperature);
  if (!std::isfinite(e.T) || !(absolute(e.T, e.si) > 0) || (!e.si && !(sonicKelvin(e.T) > 0)))
    return refuse("Text5", "", kNeedAboveAbsoluteZero);
  if (!usable(e.P)) return refuse("Text3");
  // Pd: F3 = Pd Ad, 0 at a discharge to atmosphere.
  if (!std::isfinite(e.Pd)) return refuse("Text11");
  if (open && e.Pd < 0) return refuse("Text11", "", kNeedOpenExitAtmospheric);
  for (const Field& f : {Field{"Text4", e.W}, Field{"Text6", e.M}})
    if (!usable(f.v)) return refuse(f.name);
  // kc / (kc - 1) in the critical pressure: kc = 1 divides by zero, kc < 1
  // is no gas.
  if (!usable(e.kc) || e.kc <= 1) return refuse("Text12", "", kNeedKcAboveOne);
  if (!usable(e.Ar)) return refuse("Text7");
  return {};
}

// Aa: with the standard option on, 0 means no orifice was picked.
Refusal checkOrifice(const PsvEntry& e, bool stdOrifice) {
  if (usable(e.Aa)) return {};
  if (stdOrifice) return {QString::fromLatin1(kNoOrifice), QString(), QString()};
  return refuse("Text8");
}

// A pipe: both fields positive (the bore inside the wall is borechecker's).
Refusal checkPipe(double Do, double t, const char* doName, const char* tName, const char* reset) {
  if (!usable(Do)) return refuse(doName, reset);
  if (!usable(t)) return refuse(tName);
  return {};
}

}  // namespace

Refusal conflictchecker(Case c, const PsvEntry& e) {
  const auto conflict = [](const char* focus, const char* reason, const char* other) {
    Refusal r = refuse(focus, "", reason);
    r.among = {r.focus, QString::fromLatin1(other)};
    return r;
  };
  // The pipe's bore: a wall of half its diameter leaves none.
  if (c == Case::OpenGas && !(e.outDo > 2 * e.outT)) return conflict("Txtoutwall", kNeedBore, "Txtoutpipe");
  if (c == Case::Liquid && !(e.inDo > 2 * e.inT)) return conflict("Txtinwall", kNeedBore, "Txtinpipe");
  // The gas flows from P to Pd: a downstream pressure at or above the set
  // pressure (a back pressure typed ten times over) relieves nothing.
  if ((c == Case::OpenGas || c == Case::ClosedGas) && e.Pd >= e.P) return conflict("Text11", kNeedPdBelowP, "Text3");
  return {};
}

Refusal errorchecker(Case c, const PsvEntry& e, bool stdOrifice) {
  Refusal r;
  switch (c) {
    case Case::OpenGas:
      if (!(r = checkPipe(e.outDo, e.outT, "Txtoutpipe", "Txtoutwall", "out")).ok()) return r;
      [[fallthrough]];
    case Case::ClosedGas:
      if (!(r = checkGasFields(e, c == Case::OpenGas)).ok()) return r;
      if (!(r = checkOrifice(e, stdOrifice)).ok()) return r;
      if (!usable(e.daf)) return refuse("Text14");
      return {};
    case Case::Liquid:
      if (!(r = checkPipe(e.inDo, e.inT, "Txtinpipe", "Txtinwall", "in")).ok()) return r;
      for (const Field& f : {Field{"Text15", e.Rho}, Field{"Text3", e.P}})
        if (!usable(f.v)) return refuse(f.name);
      // Pd: 0 at a discharge to atmosphere; the pressure drop P - Pd may
      // even be negative while the velocity head carries the flow.
      if (!std::isfinite(e.Pd)) return refuse("Text11");
      for (const Field& f : {Field{"Text16", e.Qr}, Field{"Text7", e.Ar}})
        if (!usable(f.v)) return refuse(f.name);
      if (!(r = checkOrifice(e, stdOrifice)).ok()) return r;
      if (!usable(e.daf)) return refuse("Text14");
      return {};
    case Case::Rupture:
      for (const Field& f : {Field{"Text3", e.P}, Field{"Text13", e.CDi}, Field{"Text12", e.kc},
                             Field{"Text14", e.daf}})
        if (!usable(f.v)) return refuse(f.name);
      return {};
  }
  return refuse("");
}

GasResult calcgas(const PsvEntry& e, bool si, bool open) {
  GasResult r;
  r.open = open;
  r.si = si;
  const double kc = e.kc, T = e.T, M = e.M, Aa = e.Aa;
  if (open) r.Ad = (kPi / 4) * std::pow(e.outDo - 2 * e.outT, 2);
  r.Wa = e.W * (Aa / e.Ar);
  if (Aa < e.Ar) r.orificeNote = QString::fromLatin1(kGasOrificeSmall);
  r.T1 = absolute(T, si);
  // API RP 520 Part II, reaction force of an open discharge (F1) and the
  // momentum of the orifice flow at the set density (F2).
  const double root = std::pow(kc * r.T1 / ((kc + 1) * M), 0.5);
  if (si) {
    r.g = 9.81;
    r.P1 = e.P + 1.0;
    r.R = 8314 / M;
    r.F1 = (0.0359 * r.Wa) * root;
    // 98 / 9.81: bar, mm2 and kg/h to N.
    r.F2 = std::pow(r.Wa / u::kSecPerHour, 2) * 98 * r.R * r.T1 / (r.g * r.P1 * Aa);
    // 1 bar on 1 mm2 is 0.1 N.
    r.F3 = (kit::atLeastFullVacuum(e.Pd, kit::Unit::Bar) * u::kMpaPerBar) * r.Ad;
  } else {
    r.g = 32.2;
    r.P1 = e.P + 14.5;
    r.R = 1544 / M;
    r.F1 = (r.Wa / 366) * root;
    r.F2 = std::pow(r.Wa / u::kSecPerHour, 2) * r.R * r.T1 / (r.g * r.P1 * Aa);
    r.F3 = kit::atLeastFullVacuum(e.Pd, kit::Unit::Psi) * r.Ad;
  }
  r.F4 = r.F1 * e.daf;
  r.F5 = r.F2 * e.daf;
  r.F1F3 = r.F1 + r.F3;
  if (open) r.Fd = e.daf * r.F1F3;

  // Sonic check at the critical pressure Pcr = P1 (2 / (kc + 1))^(kc / (kc - 1)):
  // rho = Pcr / (R T), orifice velocity of the API flow, sonic velocity
  // (kc Pcr / rho)^0.5 and the force of sonic flow kc Pcr Aa. English values
  // go through SI.
  const double crit = std::pow(2 / (kc + 1), kc / (kc - 1));
  if (si) {
    r.Cp = r.P1 * crit;
    r.rhoc = r.Cp * u::kPaPerBar / (r.R * r.T1);
    r.vapi = (r.Wa / u::kSecPerHour) / (r.rhoc * Aa / u::kMm2PerM2);
    r.Mcv = std::pow(kc * r.Cp * u::kPaPerBar / r.rhoc, 0.5);
    r.Fm = r.Cp * u::kPaPerBar * Aa * kc / u::kMm2PerM2;
  } else {
    const double AaSi = Aa * u::kMmPerIn * u::kMmPerIn;
    const double WSi = r.Wa / u::kLbPerKg;
    const double RSi = 8314 / M;
    double Cp = (r.P1 / u::kPsiPerBar) * crit;
    // From T itself in deg F, not from T1.
    double rhoc = Cp * u::kPaPerBar / (RSi * sonicKelvin(T));
    r.vapi = ((WSi / u::kSecPerHour) / (rhoc * AaSi / u::kMm2PerM2)) * u::kFtPerMSonic;
    r.Mcv = std::pow(kc * Cp * u::kPaPerBar / rhoc, 0.5) * u::kFtPerMSonic;
    r.Fm = Cp * u::kPaPerBar * AaSi * kc / u::kMm2PerM2 / u::kNPerLbf;
    r.Cp = Cp * u::kPsiPerBar;
    r.rhoc = rhoc * u::kLbft3PerKgm3;
  }
  r.machWarning = r.vapi > r.Mcv;
  if (!allFinite({r.F1, r.F2, r.F3, r.F4, r.F5, r.F1F3, r.Fd, r.Cp, r.rhoc, r.vapi, r.Mcv, r.Fm, r.F3 + r.Fm,
                  2 * r.Fm})) {
    r.fatal = QString::fromLatin1(kMissing);
  }
  return r;
}

LiquidResult calcclosedliq(const PsvEntry& e, bool si) {
  LiquidResult r;
  r.si = si;
  r.Qa = e.Qr * e.Aa / e.Ar;
  if (e.Aa < e.Ar) r.orificeNote = QString::fromLatin1(kLiquidOrificeSmall);
  const double bore2 = std::pow(e.inDo - 2 * e.inT, 2);
  // Mass momentum: F1 = sqrt(2) Qa m' [dp / rho + Qa^2 / (2 Ap^2)]^0.5, the
  // bracket being half the square of the discharge velocity.
  double rho = e.Rho, dp = 0;
  if (si) {
    r.Ap = (kPi / 4) * bore2 / u::kMm2PerM2;
    dp = (e.P - kit::atLeastFullVacuum(e.Pd, kit::Unit::Bar)) * u::kPaPerBar;
  } else {
    const double g = 32.174;
    r.Ap = (kPi / 4) * bore2 / u::kIn2PerFt2;
    rho = e.Rho / g;  // slug/ft3
    dp = (e.P - kit::atLeastFullVacuum(e.Pd, kit::Unit::Psi)) * u::kIn2PerFt2;
  }
  const double bracket = dp / rho + r.Qa * r.Qa / (2 * r.Ap * r.Ap);
  if (!(bracket >= 0)) {
    r.fatal = QString::fromLatin1(kPdTooHigh);
    r.focus = QStringLiteral("Text11");
    return r;
  }
  r.F1 = std::sqrt(2.0) * r.Qa * rho * std::pow(bracket, 0.5);
  r.F4 = r.F1 * e.daf;
  if (!allFinite({r.F1, r.F4})) r.fatal = QString::fromLatin1(kMissing);
  return r;
}

RuptureResult calcrup(const PsvEntry& e, bool si) {
  RuptureResult r;
  r.si = si;
  r.ac = (kPi / 4) * e.CDi * e.CDi;
  // F = 0.63 daf (kc + 0.2) ac (P + Patm); SI 0.063 = 0.63 x 10^5 Pa/bar x 10^-6 m2/mm2.
  if (si)
    r.F = 0.063 * e.daf * (e.kc + 0.2) * r.ac * (e.P + 1);
  else
    r.F = 0.63 * e.daf * (e.kc + 0.2) * r.ac * (e.P + 14.7);
  if (!allFinite({r.F})) r.fatal = QString::fromLatin1(kMissing);
  return r;
}

const QStringList& orificeRows() {
  static const QStringList rows = {
      QStringLiteral("D           0.110          71.0"),  QStringLiteral("E            0.196        126.5"),
      QStringLiteral("F            0.307        198.1"),  QStringLiteral("G           0.503         324.5"),
      QStringLiteral("H           0.785         506.5"),  QStringLiteral("J            1.287        830.3"),
      QStringLiteral("K           1.838        1186.0"),  QStringLiteral("L           2.853        1841.0"),
      QStringLiteral("M          3.60          2323.0"),  QStringLiteral("N          4.34           2800.0"),
      QStringLiteral("P           6.38          4116.0"), QStringLiteral("Q          11.05         7129.0"),
      QStringLiteral("R          16.00        10323.0"),  QStringLiteral("T          26.00        16774.0"),
  };
  return rows;
}

OrificePick orificePick(const QString& row) {
  // The letter in column 1, in2 in the ten characters from column 12, mm2 in
  // the last seven.
  return {row.left(1), kit::generalText(kit::Val(row.mid(11, 10))),
          kit::generalText(kit::Val(row.right(7)))};
}

QString pipeText(double inches, bool si, bool wall) {
  if (si)
    return kit::Format(inches * u::kMmPerIn, wall ? QStringLiteral("  ###.##") : QStringLiteral("  ####.##"));
  return kit::Format(inches, wall ? QStringLiteral("  ##.###") : QStringLiteral("  ###.###"));
}

}  // namespace psv
