#include "modules/reducer/reducercalc.h"

#include <cmath>
#include <string_view>

#include "kit/format.h"
#include "kit/units.h"
#include "modules/reducer/reducercoefscalc.h"

namespace reducer {

namespace ku = kit::units;

Factors factors(bool si) {
  if (!si) return {};
  return {1.0 / ku::kMmPerIn, ku::kPsiPerMpa, 1.0 / ku::kNPerLbf, ku::kLbfInPerNm, ku::kPsiPerBar};
}

Input getvariables(const Entered& e) {
  Input in;
  const Factors f = factors(e.si);
  in.f = f;
  in.D = e.D * f.length;
  in.TL = e.TL * f.length;
  in.Ds = e.Ds * f.length;
  in.TS = e.TS * f.length;
  in.LC = e.LC * f.length;
  in.ca = e.ca * f.length;
  in.lengthTol = e.lengthTol;
  in.tol = e.lengthTol ? e.tol * f.length : e.tol;
  in.TC = e.TC * f.length;
  in.intP = e.intP * f.pressure;
  in.extP = e.extP * f.pressure;
  in.Eh = e.Eh * f.stress;
  in.Sa = e.Sa * f.stress;
  in.Sh = e.Sh * f.stress;
  in.Ysa = e.Ysa * f.stress;
  in.Yst = e.Yst * f.stress;
  in.UTSa = e.UTSa * f.stress;
  in.E = e.E;
  in.nu = e.nu;
  in.FL = e.FL * f.force;
  in.ML = e.ML * f.moment;
  in.MT = e.MT * f.moment;
  return in;
}

StricterTolerance stricterTolerance(const Entered& e) {
  if (!(e.tol > 0) || !std::isfinite(e.tol)) return StricterTolerance::Neither;
  bool lengthMore = false, percentMore = false;
  for (double T : {e.TL, e.TS, e.TC}) {
    const double asPercent = e.tol * T / 100;
    lengthMore = lengthMore || e.tol > asPercent;
    percentMore = percentMore || asPercent > e.tol;
  }
  if (lengthMore == percentMore) return StricterTolerance::Neither;
  return lengthMore ? StricterTolerance::Length : StricterTolerance::Percent;
}

namespace {

// Analysis wall: nominal less tolerance (percent of the wall, or a length)
// and corrosion allowance.
double analysisWall(double T, const Input& in) {
  return in.lengthTol ? T - (in.ca + in.tol) : T * (100 - in.tol) / 100 - in.ca;
}

// The field a wall used up is refused at: the corrosion allowance or the
// tolerance where it alone takes the whole wall (a slipped digit there), else
// the wall itself.
const char* usedUpBy(double T, const Input& in, const char* wall) {
  if (in.ca > T) return "CAin";
  if (in.lengthTol ? in.tol > T : in.tol >= 100) return "TOLin";
  return wall;
}

}  // namespace

Refusal errorchecker(const Entered& e) {
  struct Test {
    double v;
    const char* field;
    bool strict;  // > 0 (else >= 0)
  };
  const Test tests[] = {{e.D, "LDoin", true},    {e.TL, "Lwtin", true},   {e.Ds, "Sdoin", true},
                        {e.TS, "Swtin", true},   {e.LC, "LCin", true},    {e.ca, "CAin", false},
                        {e.tol, "TOLin", false}, {e.TC, "Cwtin", true},   {e.intP, "Pintin", false},
                        {e.extP, "Pextin", false}, {e.Eh, "EHin", true},  {e.Sa, "SAin", true},
                        {e.Sh, "SHin", true},    {e.Ysa, "YSambin", true}, {e.Yst, "YStin", true},
                        {e.UTSa, "UTSambin", true}, {e.E, "Efacin", true}, {e.nu, "Poisin", true}};
  for (const Test& t : tests) {
    // !(v > 0) also refuses NaN. The external pressure is the pressure
    // outside, typed as a positive value: a vacuum is no external pressure.
    if (t.strict ? !(t.v > 0) : !(t.v >= 0))
      return {false, t.field,
              std::string_view(t.field) == "Pextin" ? kExtPressureSign
              : t.strict                           ? kit::reasons::kAboveZero
                                                   : kit::reasons::kZeroOrMore};
  }
  if (!(e.nu < 0.5)) return {false, "Poisin", kPoisson};
  if (!(e.ML >= 0)) return {false, "MLin", kit::reasons::kZeroOrMore};
  if (!(e.MT >= 0)) return {false, "MTin", kit::reasons::kZeroOrMore};

  // A value too large for the working units once converted.
  const Input in = getvariables(e);
  const std::pair<double, const char*> finite[] = {
      {in.D, "LDoin"},   {in.TL, "Lwtin"},  {in.Ds, "Sdoin"},   {in.TS, "Swtin"},    {in.LC, "LCin"},
      {in.ca, "CAin"},   {in.tol, "TOLin"}, {in.TC, "Cwtin"},   {in.intP, "Pintin"}, {in.extP, "Pextin"},
      {in.Eh, "EHin"},   {in.Sa, "SAin"},   {in.Sh, "SHin"},    {in.Ysa, "YSambin"}, {in.Yst, "YStin"},
      {in.UTSa, "UTSambin"}, {in.E, "Efacin"}, {in.FL, "FAin"}, {in.ML, "MLin"},     {in.MT, "MTin"}};
  for (const auto& [v, field] : finite) {
    if (!std::isfinite(v)) return {false, field, kTooLarge};
  }
  // Walls left by tolerance and corrosion allowance, and the bores: the
  // junction formulas divide by them and take their logarithms.
  if (!(analysisWall(in.TL, in) > 0))
    return {false, usedUpBy(in.TL, in, "Lwtin"), kLargeWallUsedUp, {"Lwtin", "CAin", "TOLin"}};
  if (!(in.D - 2 * analysisWall(in.TL, in) > 0)) return {false, "Lwtin", kLargeWallNoBore, {"Lwtin", "LDoin"}};
  if (!(analysisWall(in.TS, in) > 0))
    return {false, usedUpBy(in.TS, in, "Swtin"), kSmallWallUsedUp, {"Swtin", "CAin", "TOLin"}};
  if (!(in.Ds / 2 - analysisWall(in.TS, in) > 0)) return {false, "Swtin", kSmallWallNoBore, {"Swtin", "Sdoin"}};
  if (!(analysisWall(in.TC, in) > 0))
    return {false, usedUpBy(in.TC, in, "Cwtin"), kConeWallUsedUp, {"Cwtin", "CAin", "TOLin"}};
  // A cone that does not reduce has no half-apex angle for ln(alpha).
  if (!(in.Ds < in.D)) return {false, "Sdoin", kSmallEndNotSmaller, {"Sdoin", "LDoin"}};
  return {};
}

const char* tableName(Table t) {
  switch (t) {
    case Table::T433: return "4.3.3";
    case Table::T434: return "4.3.4";
    case Table::T435: return "4.3.5";
    case Table::T436: return "4.3.6";
  }
  return "";
}

int listLength(Table t, List l) {
  switch (t) {
    case Table::T433: return 10;
    case Table::T434: return 11;
    case Table::T435: return l == List::Moment ? 10 : 11;
    case Table::T436: return l == List::Moment ? 11 : 10;
  }
  return 10;
}

std::optional<double> coefficient(Table t, List l, int set, int k) {
  if (set < 0 || set > 4 || k < 1 || k > listLength(t, l)) return std::nullopt;
  const double v = kCoefficients[int(t)][set][int(l)][k - 1];
  if (std::isnan(v)) return std::nullopt;
  return v;
}

std::array<int, 2> setsFor(double n, int* count) {
  for (int s = 0; s < 5; ++s) {
    if (std::fabs(n - kSets[s]) <= 1e-9) {
      *count = 1;
      return {s, s};
    }
  }
  *count = 2;
  // Below 1.00 and above 2.00 the end pair extrapolates.
  if (n <= 1.25) return {0, 1};
  if (n <= 1.50) return {1, 2};
  if (n <= 1.75) return {2, 3};
  return {3, 4};
}

std::optional<double> interpolated(Table t, List l, int k, double n) {
  int count = 0;
  const auto s = setsFor(n, &count);
  const auto lo = coefficient(t, l, s[0], k);
  if (count == 1 || !lo) return lo;
  const auto hi = coefficient(t, l, s[1], k);
  if (!hi) return std::nullopt;
  const double nLo = kSets[s[0]], nHi = kSets[s[1]];
  return *hi - (nHi - n) * (*hi - *lo) / (nHi - nLo);
}

namespace {

using Coefs = std::array<double, 12>;  // [1..11]

// Both lists of a table for n, or the missing sets (as their n texts).
bool tableCoefs(Table t, double n, Coefs& m, Coefs& q, QStringList& missingSets) {
  int count = 0;
  const auto s = setsFor(n, &count);
  for (int i = 0; i < count; ++i) {
    bool whole = true;
    for (List l : {List::Moment, List::Shear}) {
      for (int k = 1; k <= listLength(t, l); ++k) {
        if (!coefficient(t, l, s[i], k)) whole = false;
      }
    }
    if (!whole) missingSets << kit::Format(kSets[s[i]], "0.00");
  }
  if (!missingSets.isEmpty()) return false;
  m.fill(0);
  q.fill(0);
  for (int k = 1; k <= listLength(t, List::Moment); ++k) m[k] = *interpolated(t, List::Moment, k, n);
  for (int k = 1; k <= listLength(t, List::Shear); ++k) q[k] = *interpolated(t, List::Shear, k, n);
  return true;
}

// Cubic form of Tables 4.3.3, 4.3.5 (moment) and 4.3.6 (shear) in x and y.
double cubic(const Coefs& c, double x, double y) {
  return c[1] + c[2] * x + c[3] * y + c[4] * x * x + c[5] * y * y + c[6] * x * y + c[7] * x * x * x +
         c[8] * y * y * y + c[9] * x * y * y + c[10] * x * x * y;
}

// Rational form of Tables 4.3.4, 4.3.5 (shear) and 4.3.6 (moment).
double rational(const Coefs& c, double x, double y) {
  return (c[1] + c[3] * x + c[5] * y + c[7] * x * x + c[9] * y * y + c[11] * x * y) /
         (1 + c[2] * x + c[4] * y + c[6] * x * x + c[8] * y * y + c[10] * x * y);
}

// Cylinder working values of one end and pass, kept for its cone.
struct CylWork {
  double MsP = 0, MsX[2] = {0, 0}, Q[2] = {0, 0}, Ns[2] = {0, 0};
};

// 4.3.3.1 / 4.3.4.1 cylinder side of a junction: t, R, X, the end's
// resultants {MsN(P), QN(P), MsN(X), QN(X)}, shear sign s (+1 large, -1 small).
Stresses cylinder(double P, double t, double R, double X, const double res[4], double s, double nu,
                  CylWork& w) {
  Stresses out;
  w.MsP = P * t * t * res[0];
  const double QP = P * t * res[1];
  const double beta = std::pow(3 * (1 - nu * nu) / (R * R * t * t), 0.25);
  const double Kpc = 1;  // no plasticity correction
  for (int c = 0; c < 2; ++c) {
    const double x = c == 0 ? X : -X;
    w.MsX[c] = x * t * res[2];
    const double Ms = w.MsP + w.MsX[c];
    w.Q[c] = QP + x * res[3];
    w.Ns[c] = P * R / 2 + x;
    const double Nth = P * R + 2 * beta * R * (-Ms * beta + s * w.Q[c]);
    out.sm[c] = w.Ns[c] / t;
    out.sb[c] = 6 * Ms / (t * t * Kpc);
    out.thm[c] = Nth / t;
    out.thb[c] = 6 * nu * Ms / (t * t * Kpc);
  }
  return out;
}

// Cone side of the same junction, from the cylinder's working values.
Stresses cone(double P, double tC, double R, double alpha, double s, double nu, const CylWork& w,
              Working& work) {
  Stresses out;
  const double Rc = R / std::cos(alpha);
  const double beta = std::pow(3 * (1 - nu * nu) / (Rc * Rc * tC * tC), 0.25);
  const double Kcpc = 1;
  for (int c = 0; c < 2; ++c) {
    const double Mcs = w.MsP + w.MsX[c];
    const double Qc = w.Q[c] * std::cos(alpha) + w.Ns[c] * std::sin(alpha);
    const double Ncs = w.Ns[c] * std::cos(alpha) - w.Q[c] * std::sin(alpha);
    const double Nct = P * R / std::cos(alpha) + 2 * beta * Rc * (-Mcs * beta - s * Qc);
    out.sm[c] = Ncs / tC;
    out.sb[c] = 6 * Mcs / (tC * tC * Kcpc);
    out.thm[c] = Nct / tC;
    out.thb[c] = 6 * nu * Mcs / (tC * tC * Kcpc);
    if (c == 0) {
      work = {w.MsP, w.MsX[0], Mcs, Qc, beta, Ncs, Nct, Rc, w.Ns[0], w.Q[0]};
    }
  }
  return out;
}

bool passes(const Stresses& s, double Sh, double sPs) {
  bool ok = true;
  for (int c = 0; c < 2; ++c) {
    for (double v : {s.sm[c], s.thm[c]}) ok = ok && std::fabs(v) <= Sh;
    for (double v : {s.sb[c] + s.sm[c], s.sb[c] - s.sm[c], s.thb[c] + s.thm[c], s.thb[c] - s.thm[c]})
      ok = ok && std::fabs(v) <= sPs;
  }
  return ok;
}

}  // namespace

Compressive compressive(double tC, double d, double alpha, double LC, double Eh, double Sy,
                        double sigma_sm) {
  Compressive c;
  c.Lcone = LC / std::cos(alpha);
  c.Do = (d + 2 * tC) / std::cos(alpha);
  c.Fhe = 0.4 * Eh * (tC / c.Do);  // 4.4.12.2(b), elastic hoop buckling
  c.FheSy = c.Fhe / Sy;
  c.Fic1 = c.Fhe;
  c.Fic2 = 0.7 * Sy * std::pow(c.FheSy, 0.4);
  c.Fic3 = Sy;
  c.Fic4 = c.FheSy <= 0.552 ? c.Fic1 : c.Fic2;
  c.Fic = c.FheSy >= 2.439 ? c.Fic3 : c.Fic4;
  c.FS1 = 2.407 - 0.741 * (c.Fic / Sy);  // 4.4.2 design factor
  c.FSa = c.Fic <= 0.55 * Sy ? 2.0 : c.FS1;
  c.FS = c.Fic >= Sy ? 1.667 : c.FSa;
  c.Fxa135 = Sy / c.FS;
  c.Fxa600 = 466 * Sy / (c.FS * (331 + c.Do / tC));
  c.Fxa2000 = 0.5 * Sy / c.FS;
  c.Dot = c.Do / tC;
  c.Fha = c.Fic / c.FS;
  c.Fxa = c.Dot <= 135 ? c.Fxa135 : c.Fxa600;
  if (c.Dot >= 600) c.Fxa = c.Fxa2000;
  c.sigma_sm = sigma_sm;
  c.ok = std::fabs(sigma_sm) <= std::fabs(c.Fxa);
  return c;
}

Result dothecalc(const Input& in) {
  Result r;
  r.in = in;
  const double P = in.intP;
  // VIII-2 5.5.6.1(d): SPS is the larger of 3S and 2Sy, S the mean of Sa and Sh,
  // but 3S alone where the yield to tensile ratio exceeds 0.7.
  const double c1 = 3 * (in.Sa + in.Sh) / 2;
  const double c2 = in.Ysa + in.Yst;
  r.sPs = (in.Ysa / in.UTSa > 0.7 || c1 >= c2) ? c1 : c2;

  r.tL = analysisWall(in.TL, in);
  r.tS = analysisWall(in.TS, in);
  r.tC = analysisWall(in.TC, in);
  // 4.3.3 eq (4.3.1): t = D/2 (exp(P/(S E)) - 1), D the inside diameter.
  const double f = std::exp(P / (in.Sh * in.E)) - 1;
  r.d = in.D - 2 * r.tL;
  r.tLreq = r.d / 2 * f;
  r.lrgwall = r.tLreq <= r.tL;
  // Small cylinder: the same equation on its inside diameter in the analysis
  // (corroded, minimum-wall) state, as the large end and the cone take d.
  r.tSreq = (in.Ds - 2 * r.tS) / 2 * f;
  r.smlwall = r.tSreq <= r.tS;
  r.alpha = std::atan(((in.D - in.Ds) / 2) / in.LC);
  r.alphaDeg = r.alpha * 360 / (2 * kPi);
  r.coneangle = r.alphaDeg <= 60;
  // 4.3.4 eq (4.3.2): cone wall from the large-end bore.
  const double ca = std::cos(r.alpha);
  r.tCreq = r.d / (2 * ca) * f;
  r.conwall = r.tCreq <= r.tC;

  // 4.3.10 global stresses of the cone.
  const double A2 = in.D * in.D - r.d * r.d;
  const double A4 = std::pow(in.D, 4) - std::pow(r.d, 4);
  r.sthm = P / (in.E * std::log(((in.D / r.d) - 1) * ca + 1));
  r.bendTerm = 32 * in.ML * in.D / (kPi * A4 * ca);
  r.piA4cos = kPi * A4 * ca;
  r.tau = (32 * in.ML * in.D / (kPi * A4)) * std::tan(r.alpha) + 16 * in.MT * in.D / (kPi * A4);
  r.s3 = -P / 2;
  // 4.3.10.2: the net moment bends the cone in tension on one face and in
  // compression on the other (the bending term +-). Each face is weighed and
  // the worse taken: under an axial compression (FL < 0) the compressed face
  // governs, and the tensile face alone would let the force relieve the check.
  const double membrane = (1 / in.E) * (P * r.d * r.d / (A2 * ca) + 4 * in.FL / (kPi * A2 * ca));
  const double bending = std::fabs(r.bendTerm) / in.E;
  struct Face {
    double ssm, s1, s2, sigma;
  };
  const auto face = [&](double ssm) {
    const double root = std::sqrt(std::pow(r.sthm - ssm, 2) + 4 * r.tau * r.tau);
    Face f{ssm, 0.5 * ((r.sthm + ssm) + root), 0.5 * ((r.sthm + ssm) - root), 0};
    f.sigma = (1 / std::sqrt(2.0)) *
              std::sqrt(std::pow(f.s1 - f.s2, 2) + std::pow(f.s2 - r.s3, 2) + std::pow(r.s3 - f.s1, 2));
    return f;
  };
  const Face tensile = face(membrane + bending), compressed = face(membrane - bending);
  const Face& worse = compressed.sigma > tensile.sigma ? compressed : tensile;
  r.ssm = worse.ssm;
  r.s1 = worse.s1;
  r.s2 = worse.s2;
  r.sigma = worse.sigma;
  r.cstress = r.sigma <= in.Sh;
  // The axial compressive check weighs the meridional stress of the larger
  // size: the tensile face's where the membrane is in tension, as before.
  const double ssmAxial = std::fabs(compressed.ssm) > std::fabs(tensile.ssm) ? compressed.ssm : tensile.ssm;

  // 4.3.11.4 minimum cone length and ratio limits.
  r.RL = in.D / 2 - r.tL;
  r.RS = in.Ds / 2 - r.tS;
  r.LcMin = 2.0 * std::sqrt(r.RL * r.tC / ca) + 1.4 * std::sqrt(r.RS * r.tC / ca);
  r.mincone = in.LC >= r.LcMin;
  r.rlTl = r.RL / r.tL;
  r.rltl = !(r.rlTl < 20) && !(r.rlTl > 500);
  r.tcTl = r.tC / r.tL;
  r.tctl = !(r.tcTl < 1) && !(r.tcTl > 2);
  r.rsTs = r.RS / r.tS;
  r.rsts = !(r.rsTs < 20) && !(r.rsTs > 500);

  // 4.3.11.3 equivalent line loads of FL and ML at each end.
  auto lineLoads = [&](double R, double& pos, double& neg, double& X) {
    pos = in.FL / (2 * kPi * R) + in.ML / (kPi * R * R);
    neg = in.FL / (2 * kPi * R) - in.ML / (kPi * R * R);
    X = std::fabs(pos) >= std::fabs(neg) ? pos : neg;
  };
  lineLoads(r.RL, r.XLpos, r.XLneg, r.XL);
  lineLoads(r.RS, r.XSpos, r.XSneg, r.XS);
  r.nL = r.tC / r.tL;
  r.HL = std::sqrt(r.RL / r.tL);
  r.B = std::tan(r.alpha);
  r.nS = r.tC / r.tS;
  r.HS = std::sqrt(r.RS / r.tS);

  const Table tabs[4] = {Table::T433, Table::T434, Table::T435, Table::T436};
  for (int i = 0; i < 4; ++i) {
    const bool large = i < 2;
    const double n = large ? r.nL : r.nS;
    const double H = large ? r.HL : r.HS;
    Coefs m{}, q{};
    QStringList sets;
    if (!tableCoefs(tabs[i], n, m, q, sets)) {
      r.available[i] = false;
      for (const QString& s : sets) {
        r.missing << QStringLiteral("Table %1: coefficients for n = %2 not available (%3 end n = %4).")
                         .arg(tableName(tabs[i]), s, large ? "large" : "small", kit::Format(n, "0.000"));
      }
      continue;
    }
    double M = 0, Q = 0;
    switch (tabs[i]) {
      case Table::T433:
        M = -std::exp(cubic(m, std::log(H), std::log(r.B)));
        Q = -std::exp(cubic(q, std::log(H), std::log(r.B)));
        break;
      case Table::T434:
        M = -std::exp(rational(m, std::log(H * H), std::log(r.alphaDeg)));
        Q = -std::exp(rational(q, std::log(H * H), std::log(r.alphaDeg)));
        break;
      case Table::T435:
        M = std::exp(cubic(m, std::log(H * H), std::log(r.alphaDeg)));
        Q = rational(q, H * H, r.alphaDeg);
        break;
      case Table::T436:
        M = rational(m, H, r.B);
        Q = cubic(q, std::log(H), std::log(r.B));
        break;
    }
    r.resultant[i] = {M, Q};
  }
  r.largeEnd = r.available[0] && r.available[1];
  r.smallEnd = r.available[2] && r.available[3];

  bool localOk = true;
  for (int pass = 0; pass < 2; ++pass) {
    const double Pp = pass == 0 ? in.intP : -in.extP;
    auto& L = r.local[pass];
    CylWork w;
    Working work;
    if (r.largeEnd) {
      const double res[4] = {r.resultant[0][0], r.resultant[0][1], r.resultant[1][0], r.resultant[1][1]};
      L[LargeCyl] = cylinder(Pp, r.tL, r.RL, r.XL, res, +1, in.nu, w);
      L[LargeCone] = cone(Pp, r.tC, r.RL, r.alpha, +1, in.nu, w, work);
      localOk = localOk && passes(L[LargeCyl], in.Sh, r.sPs) && passes(L[LargeCone], in.Sh, r.sPs);
    }
    if (r.smallEnd) {
      const double res[4] = {r.resultant[2][0], r.resultant[2][1], r.resultant[3][0], r.resultant[3][1]};
      L[SmallCyl] = cylinder(Pp, r.tS, r.RS, r.XS, res, -1, in.nu, w);
      L[SmallCone] = cone(Pp, r.tC, r.RS, r.alpha, -1, in.nu, w, work);
      localOk = localOk && passes(L[SmallCyl], in.Sh, r.sPs) && passes(L[SmallCone], in.Sh, r.sPs);
    }
    r.work = work;
  }

  // The cone's global meridional stress (internal pressure) against the
  // axial allowable with Sy the yield at temperature.
  r.comp = compressive(r.tC, r.d, r.alpha, in.LC, in.Eh, in.Yst, ssmAxial);

  r.failed = !(r.lrgwall && r.smlwall && r.coneangle && r.conwall && r.cstress && r.mincone && r.rltl &&
               r.tctl && r.rsts && localOk && r.comp.ok);
  return r;
}

namespace {

// Every number a window or display shows must be finite.
bool allFinite(const Result& r) {
  const double g[] = {r.sPs,   r.tL,      r.tS,    r.tC,     r.tLreq, r.tSreq, r.tCreq, r.alpha,
                      r.alphaDeg, r.sthm, r.ssm,   r.tau,    r.s1,    r.s2,    r.s3,    r.sigma,
                      r.bendTerm, r.piA4cos, r.RL, r.RS,     r.LcMin, r.rlTl,  r.tcTl,  r.rsTs,
                      r.XLpos, r.XLneg,   r.XSpos, r.XSneg,  r.nL,    r.HL,    r.nS,    r.HS,
                      r.B,     r.comp.Lcone, r.comp.Do, r.comp.Fhe, r.comp.FheSy, r.comp.Fic2,
                      r.comp.FS1, r.comp.Fxa600, r.comp.Fxa, r.comp.Fha, r.comp.Dot, r.comp.sigma_sm,
                      r.work.McsP, r.work.McsXpos, r.work.Mcspos, r.work.Qcpos, r.work.betaco,
                      r.work.Ncspos, r.work.Nctpos, r.work.Rc, r.work.Nspos, r.work.Qpos,
                      r.in.ML, r.in.ML * 32 * r.in.D};
  for (double v : g) {
    if (!std::isfinite(v)) return false;
  }
  for (int i = 0; i < 4; ++i) {
    for (double v : r.resultant[i]) {
      if (!std::isfinite(v)) return false;
    }
  }
  for (const auto& pass : r.local) {
    for (const Stresses& s : pass) {
      for (int c = 0; c < 2; ++c) {
        for (double v : {s.sm[c], s.sb[c], s.thm[c], s.thb[c], s.sb[c] + s.sm[c], s.sb[c] - s.sm[c],
                         s.thb[c] + s.thm[c], s.thb[c] - s.thm[c]}) {
          if (!std::isfinite(v)) return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

Result execute(const Entered& e) {
  const Refusal ref = errorchecker(e);
  if (!ref.ok) {
    Result r;
    r.fatal = ref.message.isEmpty() ? QString::fromLatin1(kFatal) : ref.message;
    r.focus = ref.focus;
    r.among = ref.among;
    return r;
  }
  Result r = dothecalc(getvariables(e));
  if (!allFinite(r)) {
    // Inputs each in range but together beyond what double precision carries
    // (e.g. exp(P / S E) of an enormous pressure).
    Result bad;
    bad.fatal = kFatal;
    bad.focus = QStringLiteral("LDoin");
    return bad;
  }
  return r;
}

}  // namespace reducer
