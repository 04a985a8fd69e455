#include "modules/loops/looparcscalc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kit/format.h"
#include "kit/units.h"

namespace loops {
namespace {

using kit::units::kMmPerIn;
using kit::units::kMmPerM;

constexpr double kNu = kPoissonRatio;
constexpr int kSubArcs = 64;
// Three-point Gauss-Legendre: exact for the quadratic integrand of a leg.
constexpr double kGaussX = 0.77459666924148338;  // sqrt(3/5)
constexpr double kGauss[3][2] = {{-kGaussX, 5.0 / 9}, {0, 8.0 / 9}, {kGaussX, 5.0 / 9}};
// Legs typed to 15 significant digits: a leg equal to its tangents to the
// last digit is taken.
constexpr double kLengthTolerance = 1e-9;

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norm(const Vec3& a) { return std::sqrt(dot(a, a)); }
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec3 scaled(const Vec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
Vec3 plus(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The deflection angle (rad) of an elbow joining legs a and b; false for
// parallel or opposite legs, which no elbow joins.
bool bendAngle(const Vec3& a, const Vec3& b, double* angle) {
  const double La = norm(a), Lb = norm(b);
  if (La == 0 || Lb == 0) return false;
  const double c = dot(a, b) / (La * Lb);
  if (std::abs(c) >= 1) return false;
  *angle = std::acos(c);
  return true;
}

// The straight length the elbow at node n (1-based, joining legs n and n + 1)
// takes from each of its legs, in the legs' unit with R in that unit.
double tangentAt(const SolverInput& in, int n, int count, double R) {
  if (n < 1 || n >= count || in.nodeRad[n - 1] == 0 || R <= 0) return 0;
  double a = 0;
  if (!bendAngle(in.leg[n - 1], in.leg[n], &a)) return 0;
  return R * std::tan(a / 2);
}

struct Sample {
  Vec3 r, t;
  double k, w;
};

// Gauss points along the true centre line from end A (in).
std::vector<Sample> centreLine(const SolverInput& in, int count, double kElbow) {
  const double toIn = kMmPerM / kMmPerIn;
  std::vector<Vec3> legs(count);
  for (int n = 0; n < count; ++n) legs[n] = scaled(in.leg[n], toIn);
  std::vector<Sample> out;
  auto straight = [&](const Vec3& P0, const Vec3& P1) {
    const Vec3 d = minus(P1, P0);
    const double L = norm(d);
    if (L == 0) return;
    const Vec3 t = scaled(d, 1 / L);
    for (const auto& g : kGauss) out.push_back({plus(P0, scaled(d, (1 + g[0]) / 2)), t, 1.0, g[1] * L / 2});
  };
  const double R = in.bendrad;
  Vec3 corner{0, 0, 0}, start{0, 0, 0};
  for (int n = 1; n < count; ++n) {
    corner = plus(corner, legs[n - 1]);
    double a = 0;
    if (in.nodeRad[n - 1] == 0 || !bendAngle(legs[n - 1], legs[n], &a)) {
      straight(start, corner);  // a mitred corner
      start = corner;
      continue;
    }
    const Vec3 tin = scaled(legs[n - 1], 1 / norm(legs[n - 1])), tout = scaled(legs[n], 1 / norm(legs[n]));
    const double T = R * std::tan(a / 2);
    const Vec3 S = minus(corner, scaled(tin, T));
    straight(start, S);
    // u: from the tangent point towards the bend's centre.
    const Vec3 across = minus(tout, scaled(tin, dot(tin, tout)));
    const Vec3 u = scaled(across, 1 / norm(across));
    const Vec3 centre = plus(S, scaled(u, R));
    const double h = a / kSubArcs;
    for (int j = 0; j < kSubArcs; ++j)
      for (const auto& g : kGauss) {
        const double phi = h * (j + (1 + g[0]) / 2);
        const Vec3 r = plus(minus(centre, scaled(u, R * std::cos(phi))), scaled(tin, R * std::sin(phi)));
        const Vec3 t = plus(scaled(tin, std::cos(phi)), scaled(u, std::sin(phi)));
        out.push_back({r, t, kElbow, g[1] * h / 2 * R});
      }
    start = plus(corner, scaled(tout, T));
  }
  straight(start, plus(corner, legs[count - 1]));
  return out;
}

// Gaussian elimination with partial pivoting of the n x n system A x = b.
// An unknown the line cannot take (a straight line's axial force: no
// moment, no energy) has no pivot: it is 0, as the chord model's
// elimination takes it.
bool solveSystem(std::vector<std::vector<double>> A, std::vector<double> b, std::vector<double>& x) {
  const int n = int(b.size());
  double scale = 0;
  for (int i = 0; i < n; ++i) scale = std::max(scale, std::abs(A[i][i]));
  if (!(scale > 0)) return false;
  std::vector<bool> none(n, false);
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::abs(A[r][c]) > std::abs(A[p][c])) p = r;
    if (std::abs(A[p][c]) <= 1e-12 * scale) {
      none[c] = true;
      continue;
    }
    std::swap(A[c], A[p]);
    std::swap(b[c], b[p]);
    for (int r = c + 1; r < n; ++r) {
      const double f = A[r][c] / A[c][c];
      for (int j = c; j < n; ++j) A[r][j] -= f * A[c][j];
      b[r] -= f * b[c];
    }
  }
  x.assign(n, 0);
  for (int i = n - 1; i >= 0; --i) {
    if (none[i]) continue;
    double s = b[i];
    for (int j = i + 1; j < n; ++j) s -= A[i][j] * x[j];
    x[i] = s / A[i][i];
  }
  return true;
}

}  // namespace

int legCount(const SolverInput& in) {
  for (int n = 3; n <= 7; ++n)
    if (norm(in.leg[n - 1]) == 0) return n - 1;
  return 7;
}

QString shortLeg(const SolverInput& in, int* leg, double* least) {
  const int count = legCount(in);
  const double R = in.bendrad * kMmPerIn / kMmPerM;  // m
  for (int n = 1; n <= count; ++n) {
    const double L = norm(in.leg[n - 1]);
    const double T = tangentAt(in, n - 1, count, R) + tangentAt(in, n, count, R);
    if (T > 0 && L < T * (1 - kLengthTolerance)) {
      if (leg) *leg = n;
      if (least) *least = T;
      return QStringLiteral("Leg %1 (%2 m) is shorter than the straight pipe the elbows at its ends take "
                            "(%3 m, R tan(a/2) at each bent end): no pair of elbows can share it.")
          .arg(n)
          .arg(kit::generalText(L))
          .arg(kit::Format(T, "0.000###"));
    }
  }
  return {};
}

double elbowFlexibility(double D, double t, double R) {
  if (!(R > 0)) return 1.0;
  const double r2 = (D - t) / 2;
  return std::max(1.65 / (t * R / (r2 * r2)), 1.0);
}

ArcLoads arcLoads(const SolverInput& in) {
  ArcLoads out;
  const int count = legCount(in);
  const double D = in.dia, t = in.wall, d = D - 2 * t;
  const double I = std::numbers::pi / 64 * (std::pow(D, 4) - std::pow(d, 4));
  const double EI = in.eh * 1e6 * I;
  const double kElbow = elbowFlexibility(D, t, in.bendrad);
  double A[6][6] = {};
  for (const Sample& s : centreLine(in, count, kElbow)) {
    // M = B X with X = (C, F): columns e_i for C, e_i x r for F.
    Vec3 cols[6];
    for (int i = 0; i < 3; ++i) {
      Vec3 e{0, 0, 0};
      e[i] = 1;
      cols[i] = e;
      cols[i + 3] = cross(e, s.r);
    }
    Vec3 K[6];
    for (int j = 0; j < 6; ++j) {
      const double tc = dot(s.t, cols[j]);
      K[j] = scaled(plus(scaled(minus(cols[j], scaled(s.t, tc)), s.k), scaled(s.t, (1 + kNu) * tc)), s.w / EI);
    }
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) A[i][j] += dot(cols[i], K[j]);
  }
  Vec3 end{0, 0, 0};
  for (int n = 0; n < count; ++n) end = plus(end, in.leg[n]);
  const double eps = in.exrin / kMmPerM;
  Vec3 grow;
  for (int i = 0; i < 3; ++i) grow[i] = (in.dA[i] - in.dB[i]) / kMmPerIn + eps * end[i] * kMmPerM / kMmPerIn;
  const int first = in.checkmom ? 3 : 0;  // a released end A carries no moment
  const int n = 6 - first;
  std::vector<std::vector<double>> M(n, std::vector<double>(n));
  std::vector<double> b(n, 0), x;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) M[i][j] = A[first + i][first + j];
    if (first + i >= 3) b[i] = grow[first + i - 3];
  }
  if (!solveSystem(M, b, x)) return out;
  Vec3 C{0, 0, 0}, F{0, 0, 0};
  for (int i = 0; i < n; ++i) (first + i < 3 ? C[first + i] : F[first + i - 3]) = x[i];
  out.F = scaled(F, -1);
  out.M = scaled(C, -1);
  out.ok = true;
  for (int i = 0; i < 3; ++i) out.ok = out.ok && std::isfinite(out.F[i]) && std::isfinite(out.M[i]);
  return out;
}

ArcPeak arcPeak(const SolverInput& in, const ArcLoads& loads) {
  const int count = legCount(in);
  const double toIn = kMmPerM / kMmPerIn;
  // The stress pass's: SIFs not less than 1, stress at Ec, MPa in SI.
  const double ii = std::max(in.sifi, 1.0), io = std::max(in.sifo, 1.0);
  const double scale = (in.si ? 1 / kit::units::kPsiPerMpa : 1.0) * (in.ec / in.eh) / in.Z;
  // The moment in the line at r (in, in.lbf): r x F_A - M_A.
  const auto momentAt = [&](const Vec3& r) { return minus(cross(r, loads.F), loads.M); };
  ArcPeak peak;
  bool first = true;
  // Of points alike to rounding (a symmetric line's mirror points) the one
  // nearer end A is named.
  const auto take = [&](double S, int node, double along) {
    if (first || S > peak.S * (1 + 1e-9)) peak = {S, node, along};
    first = false;
  };
  // Straight pipe: |M| whatever the axis (bending and torsion of SIF 1).
  const auto straightAt = [&](const Vec3& r) { return norm(momentAt(r)) * scale; };
  take(straightAt({0, 0, 0}), 0, -1);
  std::vector<Vec3> legs(count);
  for (int n = 0; n < count; ++n) legs[n] = scaled(in.leg[n], toIn);
  const double R = in.bendrad;
  Vec3 corner{0, 0, 0};
  for (int n = 1; n < count; ++n) {
    corner = plus(corner, legs[n - 1]);
    double a = 0;
    if (in.nodeRad[n - 1] == 0 || !bendAngle(legs[n - 1], legs[n], &a)) {
      take(straightAt(corner), n, -1);
      continue;
    }
    const Vec3 tin = scaled(legs[n - 1], 1 / norm(legs[n - 1])), tout = scaled(legs[n], 1 / norm(legs[n]));
    const Vec3 S = minus(corner, scaled(tin, R * std::tan(a / 2)));
    const Vec3 across = minus(tout, scaled(tin, dot(tin, tout)));
    const Vec3 u = scaled(across, 1 / norm(across));
    const Vec3 centre = plus(S, scaled(u, R));
    const Vec3 normal = scaled(cross(tin, tout), 1 / norm(cross(tin, tout)));
    const auto stressAt = [&](double phi) {
      const Vec3 r = plus(minus(centre, scaled(u, R * std::cos(phi))), scaled(tin, R * std::sin(phi)));
      const Vec3 t = plus(scaled(tin, std::cos(phi)), scaled(u, std::sin(phi)));
      const Vec3 m = momentAt(r);
      const double Mi = dot(m, normal), Mo = dot(m, cross(t, normal)), Mt = dot(m, t);
      return std::sqrt(ii * Mi * ii * Mi + io * Mo * io * Mo + Mt * Mt) * scale;
    };
    // A quarter degree apart: the largest sample, then the peak between its
    // neighbours by golden section (the stress is smooth along the arc).
    const int steps = std::max(8, int(std::ceil(a * 180 / std::numbers::pi * 4)));
    const double h = a / steps;
    int best = 0;
    double top = stressAt(0);
    for (int j = 1; j <= steps; ++j)
      if (const double s = stressAt(h * j); s > top) top = s, best = j;
    double lo = h * std::max(best - 1, 0), hi = h * std::min(best + 1, steps);
    constexpr double kGolden = 0.6180339887498949;
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double s1 = stressAt(x1), s2 = stressAt(x2);
    while (hi - lo > 1e-9) {
      if (s1 < s2) lo = x1, x1 = x2, s1 = s2, x2 = lo + kGolden * (hi - lo), s2 = stressAt(x2);
      else hi = x2, x2 = x1, s2 = s1, x1 = hi - kGolden * (hi - lo), s1 = stressAt(x1);
    }
    double phi = h * best;
    if (const double mid = (lo + hi) / 2, s = stressAt(mid); s > top) top = s, phi = mid;
    take(top, n, phi / a);
  }
  take(straightAt(plus(corner, legs[count - 1])), count, -1);
  return peak;
}

}  // namespace loops
