#include "modules/trunnion/trunnioncalc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/refusalreasons.h"
#include "kit/units.h"

namespace trunnion {

namespace {
constexpr double kPi = 3.1415927;  // the calculation's pi, not the full double value
constexpr double kBetaSplit = 0.55;  // N-392-3: normal index and torsion ramp change at beta 0.55

// A stress index A (2 gamma)^a (beta term) Tor^c.
double index(double A, double g2, double a, double betaTerm, double Tor, double c) {
  return A * std::pow(g2, a) * betaTerm * std::pow(Tor, c);
}

bool allFinite(const TrunnionResult& r) {
  const double v[] = {r.tcalc, r.ptmin, r.Ap, r.Ip, r.zp, r.beta, r.gamma, r.Tor, r.At, r.It, r.Zt,
                      r.abar, r.jbar, r.Wtt, r.Zwl, r.Zwt, r.Mwc, r.Aw, r.CW, r.CL, r.CN, r.CT,
                      r.CTatt, r.CTell, r.SMT, r.SNT, r.SPT, r.SNTS, r.rdash, r.hflex, r.b1, r.B2,
                      r.SA, r.MA, r.MB, r.MC, r.MD, r.eq7.stress, r.eq8.stress, r.eq7.allowed};
  for (double x : v)
    if (!std::isfinite(x)) return false;
  for (const Check& c : r.checks)
    if (!std::isfinite(c.stress) || !std::isfinite(c.allowed)) return false;
  return true;
}

const char* largestField(const TrunnionEntry& e) {
  static const char* const loadNames[kComponents][kSets] = {
      {"q1sin", "q1oin", "q1ein", "q1stin", "q1min"}, {"q2sin", "q2oin", "q2ein", "q2stin", "q2min"},
      {"wsin", "woin", "wein", "wstin", "wmin"},      {"mnsin", "mnoin", "mnein", "mnstin", "mnmin"},
      {"mlsin", "mloin", "mlein", "mlstin", "mlmin"}, {"mtsin", "mtoin", "mtein", "mtstin", "mtmin"}};
  const std::pair<double, const char*> f[] = {
      {e.pdo, "pdoin"}, {e.tp, "tpin"},   {e.ca, "cain"},   {e.mtp, "mtpin"}, {e.pr, "prin"},
      {e.prmax, "prmaxin"}, {e.scp, "scpin"}, {e.shp, "shpin"}, {e.syp, "sypin"}, {e.ffac, "ffacin"},
      {e.tdo, "tdoin"}, {e.tt, "ttin"},   {e.sct, "sctin"}, {e.sht, "shtin"}, {e.syt, "sytin"},
      {e.fws, "fwsin"}, {e.Tlen, "Tlenin"}, {e.Brad, "Bradin"}};
  const char* name = "pdoin";
  double big = -1;
  for (const auto& [v, n] : f)
    if (std::fabs(v) > big) big = std::fabs(v), name = n;
  for (int c = 0; c < kComponents; ++c)
    for (int s = 0; s < kSets; ++s)
      if (std::fabs(e.load[c][s]) > big) big = std::fabs(e.load[c][s]), name = loadNames[c][s];
  return name;
}

// An entry beyond what double precision carries: refused rather than shown
// as Inf or NaN, with the cursor on the largest entry.
TrunnionResult overflow(const TrunnionResult& r, const TrunnionEntry& entered) {
  TrunnionResult bad;
  bad.si = r.si, bad.loc = r.loc, bad.weld = r.weld, bad.level = r.level;
  bad.fatal = QString::fromLatin1(kTooLarge);
  bad.focus = QString::fromLatin1(largestField(entered));
  return bad;
}

Refusal refuse(const char* msg, const char* focus, QStringList among = {}) {
  return {QString::fromLatin1(msg), QString::fromLatin1(focus), std::move(among)};
}
}  // namespace

FactorRanges factorRanges(Location loc) {
  if (loc == Location::Elbow) return {{0.3, 0.8}, {10, 30}, {0.2, 2.0}};
  return {{0.3, 1.0}, {4, 50}, {0.2, 1.0}};
}

double leverArm(const TrunnionEntry& e) {
  if (e.loc == Location::Elbow)
    return e.Tlen + e.Brad - std::sqrt(std::pow(e.Brad + e.pdo / 2, 2) - std::pow(e.Brad, 2));
  return e.Tlen - e.pdo / 2;
}

Refusal errorchecker(const TrunnionEntry& e) {
  struct Rule {
    double v;
    bool zeroBad;  // <= 0 fails, else < 0 fails
    const char* focus;
  };
  const Rule rules[] = {
      {e.pdo, true, "pdoin"},  {e.tp, true, "tpin"},     {e.ca, false, "cain"},
      {e.mtp, false, "mtpin"}, {e.pr, true, "prin"},     {e.prmax, true, "prmaxin"},
      {e.scp, true, "scpin"},  {e.shp, true, "shpin"},   {e.syp, true, "sypin"},
      {e.ffac, false, "ffacin"}, {e.tdo, true, "tdoin"}, {e.tt, true, "ttin"},
      {e.mtt, false, "mttin"}, {e.sct, true, "sctin"},   {e.sht, true, "shtin"},
      {e.syt, true, "sytin"},  {e.fws, false, "fwsin"},
  };
  for (const Rule& r : rules)
    if (r.zeroBad ? !(r.v > 0) : !(r.v >= 0))
      return refuse(r.zeroBad ? kit::reasons::kAboveZero : kit::reasons::kZeroOrMore, r.focus);
  if (e.moments == Moments::Calculated && !(e.Tlen > 0)) return refuse(kit::reasons::kAboveZero, "Tlenin");
  if (e.loc == Location::None) return refuse(kNoLocation, "");
  if (e.level == Level::None) return refuse(kNoLevel, "");
  if (e.weld == Weld::Fillet && !(e.fws > 0)) return refuse(kNoWeld, "fwsin");
  if (e.loc == Location::Elbow && !(e.Brad > 0)) return refuse(kNoBend, "Bradin");
  return {};
}

namespace {
// The parts judged against each other, once each is entered and in its band
// (the window holds every field to its band between the two checks, so a
// pipe diameter slipped a thousand times over is refused by its own name).
Refusal geometrycheck(const TrunnionEntry& e) {
  // The wall, tolerance and allowance together leave a wall: a wall of
  // 1e-300 mm is refused by its band before, not as one they take whole. The
  // window names the one of them typed last; where none was, the cursor goes
  // to the allowance or the tolerance where it alone takes the whole wall (a
  // slipped digit there), else to the wall.
  if (!(e.tp * (100 - e.mtp) / 100 - e.ca > 0)) {
    const char* focus = e.ca > e.tp ? "cain" : e.mtp >= 100 ? "mtpin" : "tpin";
    QStringList among{QString::fromLatin1(focus)};
    for (const char* f : {"tpin", "mtpin", "cain"})
      if (!among.contains(QLatin1String(f))) among << QString::fromLatin1(f);
    return refuse(kThinWall, focus, among);
  }
  // The elbow's mean radius pdo/2 - tp/2 divides the flexibility h; a
  // trunnion's wall of half its diameter leaves it no bore.
  if (!(e.tp < e.pdo / 2)) return refuse(kit::reasons::kWallInsideDiameter, "tpin", {"tpin", "pdoin"});
  if (!(e.tt < e.tdo / 2)) return refuse(kit::reasons::kWallInsideDiameter, "ttin", {"ttin", "tdoin"});
  if (e.loc == Location::Elbow && !(e.Brad > e.pdo / 2))
    return refuse(kBendInsidePipe, "Bradin", {"Bradin", "pdoin"});
  // A lever arm of 0 or less would turn the forces' moments into nonsense:
  // the trunnion's length against the pipe (and the elbow's bend radius).
  if (e.moments == Moments::Calculated && !(leverArm(e) > 0))
    return refuse(kNoLeverArm, "Tlenin",
                  e.loc == Location::Elbow ? QStringList{"Tlenin", "pdoin", "Bradin"} : QStringList{"Tlenin", "pdoin"});
  return {};
}
}  // namespace

TrunnionResult trunnionExecute(TrunnionEntry e) {
  const TrunnionEntry entered = e;
  TrunnionResult r;
  r.si = e.si;
  r.loc = e.loc;
  r.weld = e.weld;
  r.level = e.level;
  for (const Refusal& f : {errorchecker(e), geometrycheck(e)}) {
    if (f.ok()) continue;
    r.fatal = f.fatal;
    r.focus = f.focus;
    r.among = f.among;
    return r;
  }
  using namespace kit::units;
  // Entered moments N.m -> N.mm or lb.ft -> lb.in; pressure bar -> MPa or psi.
  const double momfac = e.si ? kMmPerM : kInPerFt;
  const double presfac = e.si ? kMpaPerBar : 1.0;
  const double peak = e.weld == Weld::Fillet ? 2.0 : 1.8;  // Y-5410 peak stress factor

  auto& L = e.load;
  for (int c : {Q1, Q2, W})
    for (double& v : L[c]) v = std::fabs(v);
  if (e.moments == Moments::Defined) {
    for (int c : {MN, ML, MT})
      for (double& v : L[c]) v = std::fabs(v * momfac);
  } else {
    // Forces act at the lever arm; a trunnion free to rotate at its base
    // carries no torsion.
    r.tcalc = leverArm(e);
    for (int s = 0; s < kSets; ++s) {
      L[ML][s] = std::fabs(r.tcalc * L[Q2][s]);
      L[MN][s] = std::fabs(r.tcalc * L[Q1][s]);
      L[MT][s] = 0;
    }
  }
  const double pr = std::fabs(e.pr * presfac);
  const double prmax = std::fabs(e.prmax * presfac);
  // Pipe allowables capped at 138 MPa / 20000 psi.
  const double cap = e.si ? 138.0 : 20000.0;
  const double scp = std::min(e.scp, cap);
  const double shp = std::min(e.shp, cap);
  const double pdo = e.pdo, tp = e.tp, tdo = e.tdo, tt = e.tt;
  r.pr = pr;
  r.pdo = pdo;

  // Run pipe on its minimum wall.
  const double rpo = pdo / 2;
  r.ptmin = tp * (100 - e.mtp) / 100 - e.ca;
  const double rpi = rpo - r.ptmin;
  r.Ap = kPi * (rpo * rpo - rpi * rpi);
  r.Ip = kPi / 4 * (std::pow(rpo, 4) - std::pow(rpi, 4));
  r.zp = r.Ip / rpo;
  r.gamma = rpo / r.ptmin;
  r.Tor = tt / r.ptmin;
  r.beta = tdo / pdo;

  const bool elbow = e.loc == Location::Elbow;
  const FactorRanges ranges = factorRanges(e.loc);
  if (!ranges.beta.in(r.beta) || !ranges.gamma.in(r.gamma) || !ranges.Tor.in(r.Tor)) {
    if (!std::isfinite(r.ptmin) || !std::isfinite(r.gamma) || !std::isfinite(r.Tor) ||
        !std::isfinite(r.beta))
      return overflow(r, entered);
    r.limitFail = true;
    return r;
  }

  // Trunnion on its nominal wall.
  const double rto = tdo / 2;
  const double rti = rto - tt;
  r.At = kPi * (rto * rto - rti * rti);
  r.It = kPi / 4 * (std::pow(rto, 4) - std::pow(rti, 4));
  r.Zt = r.It / rto;
  r.abar = kPi / 2 * (rto * rto - rti * rti);  // shear area, half the metal area
  const double Zpwall = kPi * rto * rto * r.ptmin;
  r.jbar = Zpwall < r.Zt ? Zpwall : r.Zt;

  // Fillet weld all round, throat = leg cos 45.
  r.Wtt = e.fws * std::cos(kPi / 4);
  r.Zwl = kPi * tdo * tdo * r.Wtt / 4;
  r.Zwn = r.Zwl;
  r.Zwt = kPi * std::pow(tdo, 3) * r.Wtt / (4 * rto);
  const double wtheta = kPi / 2;
  const double kwa = 1 / (2 * kPi * std::sin(wtheta));
  const double b2 = r.beta * r.beta;
  const double kwb = (3 - b2) / ((2 - b2) * 3 * kPi);
  r.kwc = kwa + kwb + 3 * std::sqrt(kwa * kwa + kwb * kwb);
  const double rwm = rto + e.fws / 2;
  r.Mwc = 2 * kPi * rwm * r.kwc;
  r.Aw = r.Mwc * r.Wtt;

  // Stress indices (N-392-3 attachment and pipe, TR-107453 elbow).
  const double g2 = 2 * r.gamma, bt = r.beta, T = r.Tor;
  r.CWatt = index(4, g2, 0.55, std::exp(-1.35 * std::pow(bt, 3)), T, 1);
  r.CLatt = index(1.1, g2, 0.23, std::pow(bt, -0.38), T, 0.38);
  r.CNatt55 = index(0.84, g2, 0.85, std::pow(bt, 0.8), T, 0.54);
  r.CNatt1 = index(0.44, g2, 0.85, std::pow(bt, -0.28), T, 0.54);
  const bool low = bt <= kBetaSplit;
  const double CNatt = low ? r.CNatt55 : r.CNatt1;
  if (elbow) {
    r.CWell = index(0.75, g2, 0.229, std::pow(bt, -0.42), T, 0.85);
    r.CLell = index(1.68, g2, 0.0734, std::pow(bt, -0.01), T, 0.769);
    r.CNell = index(0.72, g2, 0.21, std::pow(bt, -0.355), T, 0.84);
    r.CTell = index(1.25, g2, 0.158, std::pow(bt, -0.06), T, 0.717);
    r.CW = std::max(r.CWell, r.CWatt);
    r.CL = std::max(r.CLell, r.CLatt);
    r.CN = std::max(r.CNell, CNatt);
  } else {
    r.CWpip = index(1.4, g2, 0.81, std::exp(-1.2 * std::pow(bt, 3)), T, 1.33);
    r.CLpip = index(0.46, g2, 0.6, std::pow(bt, -0.04), T, 0.86);
    r.CNpip55 = index(0.51, g2, 1.01, std::pow(bt, 0.79), T, 0.89);
    r.CNpip1 = index(0.23, g2, 1.01, std::pow(bt, -0.62), T, 0.89);
    r.CW = std::max(r.CWpip, r.CWatt);
    r.CL = std::max(r.CLpip, r.CLatt);
    r.CN = std::max(low ? r.CNpip55 : r.CNpip1, CNatt);
  }
  // Attachment torsion: 1.0 up to beta 0.55, then linear to CN at beta 1.0.
  const double ct = low ? 1.0 : r.CN - (r.CN - 1) * (1.0 - bt) / (1.0 - kBetaSplit);
  if (elbow) {
    r.CTatt = ct;
    r.CT = std::max(std::max(r.CTell, r.CTatt), 1.0);
  } else {
    r.CT = std::max(ct, 1.0);
  }

  // Y-5410(a) primary indices B = C/2, at least 1.0.
  const auto B = [](double C) { return 0.5 * C > 1.0 ? 0.5 * C : 1.0; };
  const double BW = B(r.CW), BL = B(r.CL), BN = B(r.CN);
  r.BT = B(r.CT);
  const auto comp = [&](int s, double cw, double cn, double cl, double cT) {
    return L[W][s] * cw / r.At + L[MN][s] * cn / r.Zt + L[ML][s] * cl / r.Zt + L[Q1][s] / r.abar +
           L[Q2][s] / r.abar + L[MT][s] * cT / r.jbar;
  };
  r.SMT = comp(Sustained, BW, BN, BL, r.BT);
  r.SNT = comp(Sustained, r.CW, r.CN, r.CL, r.CT);
  r.SPT = r.SNT * peak;
  r.SNTS = comp(MaxLoad, r.CW, r.CN, r.CL, r.CT);
  r.q1s = L[Q1][Sustained];
  r.q2s = L[Q2][Sustained];
  r.mts = L[MT][Sustained];

  if (elbow) {
    // NC-3650 elbow: h = t R / r^2 on the nominal wall and mean radius.
    r.rdash = pdo / 2 - tp / 2;
    r.hflex = e.Brad * tp / (r.rdash * r.rdash);
    r.b1 = 0.4 * r.hflex >= 0.5 ? 0.5 : 0.4 * r.hflex;
    // NB-3683.7 curved pipe: B2 = 1.30 / h^(2/3), not less than 1.0.
    r.B2 = std::max(1.3 / std::pow(r.hflex, 2.0 / 3.0), 1.0);
  } else {
    r.b1 = 0.5;
    r.B2 = 1.0;
  }

  const double SApipe = e.ffac * (1.25 * scp + 0.25 * shp);
  const double SAtrun = e.ffac * (1.25 * e.sct + 0.25 * e.sht);
  r.SA = SApipe <= SAtrun ? SApipe : SAtrun;
  r.Shmin = shp <= e.sht ? shp : e.sht;
  r.Scmin = scp <= e.sct ? scp : e.sct;
  r.Symin = e.syp <= e.syt ? e.syp : e.syt;
  switch (e.level) {
    case Level::Emergency: r.Shfactor = 2.25, r.Syfactor = 1.8; break;
    case Level::Faulted: r.Shfactor = 3.0, r.Syfactor = 2.0; break;
    default: r.Shfactor = 1.8, r.Syfactor = 1.5; break;  // Normal and Upset
  }
  const double solAllowed = r.Shfactor * r.Shmin <= r.Syfactor * r.Symin ? r.Shfactor * r.Shmin
                                                                           : r.Syfactor * r.Symin;
  const auto resultant = [&](int s) {
    return std::pow(L[MN][s] * L[MN][s] + L[ML][s] * L[ML][s] + L[MT][s] * L[MT][s], 0.5);
  };
  r.MA = resultant(Sustained);
  r.MB = resultant(Occasional);
  r.MC = resultant(Expansion);
  r.MD = resultant(Settlement);

  const double i = 1.0;  // stress intensification of the run pipe
  const double t = r.ptmin;
  r.checks[SSL] = {r.SMT + r.b1 * pr * pdo / (2 * t) + r.B2 * r.MA / r.zp, 1.5 * r.Shmin};
  r.checks[SOL] = {r.SMT + r.b1 * prmax * pdo / (2 * t) + r.B2 * (r.MA + r.MB) / r.zp, solAllowed};
  r.checks[SEMC] = {r.SPT / 2 + i * r.MC / r.zp, r.SA};
  r.checks[SEMD] = {r.SPT / 2 + i * r.MD / r.zp, 3 * r.Scmin};
  r.checks[STE] = {r.SMT + pr * pdo / (4 * t) + 0.75 * i * r.MA / r.zp + i * r.MC / r.zp + r.SPT / 2,
                   r.SA + r.Shmin};
  r.checks[SNTSrow] = {r.SNTS, 2 * r.Symin};
  const double q1m = L[Q1][MaxLoad], q2m = L[Q2][MaxLoad], wm = L[W][MaxLoad];
  const double mnm = L[MN][MaxLoad], mlm = L[ML][MaxLoad], mtm = L[MT][MaxLoad];
  r.checks[Shear] = {2 * q1m / r.At + 2 * q2m / r.At + mtm / r.jbar, r.Symin};
  r.acceptable = std::none_of(r.checks.begin(), r.checks.end(), [](const Check& c) { return c.fail(); });

  if (e.weld == Weld::Fillet) {
    // Y-5420 eq. 7 adds the shears vectorially, eq. 8 arithmetically.
    r.eq7 = {wm / r.Aw + mlm / r.Zwl + mnm / r.Zwn + std::pow(q1m * q1m + q2m * q2m, 0.5) / r.Aw +
                 mtm / r.Zwt,
             2 * r.Symin};
    const double sh = (q1m + q2m) / r.Aw + mtm / r.Zwt;
    r.eq8 = {std::pow(std::pow(wm / r.Aw, 2) + 4 * sh * sh, 0.5), r.Symin};
    r.acceptable = r.acceptable && !r.eq7.fail() && !r.eq8.fail();
  }
  if (!allFinite(r)) return overflow(r, entered);
  return r;
}

}  // namespace trunnion
