#include "modules/loops/loopsolvercalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "modules/loops/looparcscalc.h"

namespace loops {
namespace {

using kit::units::kMmPerIn;
using kit::units::kMPerFt;

// 10^6 / 1728 (lengths in ft, displacements in in, E in 10^6 psi) as the
// stiffness scale is kept: 578.
constexpr double kStiffScale = 578.0;
// 1 + Poisson's ratio 0.3: torsional compliance of a member over its bending one.
constexpr double kTorsion = 1 + kPoissonRatio;
// 1.65 / 4: Appendix D flexibility factor k = 1.65 / h with h = t R / r2^2.
constexpr double kFlex = 0.413;
// In-plane SIF of the node pass, 0.9 / h^0.666 (exponent kept at 0.666).
constexpr double kNodeSifExp = 0.666;
// 32 x 12: bending stress M D / (2 I) with I = pi (D^4 - d^4) / 64, M in ft.lbf.
constexpr double kNodeStress = 384.0;
// q = 1 - cos 45 deg, the middle of a 90 deg elbow from its corner along each leg.
constexpr double kQ = 0.2929;

// A number through its 15-significant-digit text and back.
double r15(double v) { return kit::Val(kit::generalText(v)); }

// The diagonal register of row i of the packed system: 10, 17, 23, 28, 32, 35.
double diagOf(double i) { return 9 + i + (i - 1) * (7 - i / 2); }

// The loop counters i.fff: whole part the current value, three decimals the last.
double wholeOf(double c) { return std::floor(c); }
double lastOf(double c) { return std::round((c - std::floor(c)) * 1000.0 * 1000.0) / 1000.0; }
bool goesOn(double c) { return wholeOf(c) <= lastOf(c); }

class Machine {
 public:
  explicit Machine(const SolverInput& in, SolverResult& out) : in_(in), out_(out), R(out.R) {}

  bool run();

 private:
  // Indirect register access by number: a number that is not a register
  // does nothing (a recall keeps its previous result).
  double* reg(double n) {
    if (n < 0 || n > 59 || n != std::floor(n)) return nullptr;
    return &R[static_cast<size_t>(n)];
  }
  double recall(double n, double prev) {
    double* r = reg(n);
    return r ? *r : prev;
  }
  void store(double n, double v) {
    if (double* r = reg(n)) *r = v;
  }

  void readNext();
  void takeRadius() {
    R[45] = R[59] = r15(nodeRad_);
    r_ = R[45];
  }
  bool measure();
  bool addMember();
  void assemble();
  void swapLegs();
  bool buildElbow();
  bool walk();
  void endConditions();
  void conditioning();
  void eliminate();
  void endLoads();
  void nodePass();
  bool fail(const QString& why, const QString& focus) {
    out_.fatal = why;
    out_.focus = focus;
    return false;
  }

  const SolverInput& in_;
  SolverResult& out_;
  std::array<double, 60>& R;
  double nodeRad_ = 0;  // bend radius of the node last read, in (unrounded)
  double r_ = 0;        // current radius
  double eh_ = 0, ec_ = 0;
};

void Machine::readNext() {
  R[53] += 1;
  out_.lastNode = static_cast<int>(R[53]);
  const int n = static_cast<int>(R[53]);
  std::array<double, 3> leg{0, 0, 0};
  double rad = 0;
  if (n >= 1 && n <= 7) {
    leg = in_.leg[n - 1];
    rad = in_.nodeRad[n - 1];
  }
  R[0] = r15(leg[0]) / kMPerFt;
  R[1] = r15(leg[1]) / kMPerFt;
  R[2] = r15(leg[2]) / kMPerFt;
  nodeRad_ = rad;
}

bool Machine::measure() {
  R[6] = R[0];
  R[7] = R[1];
  R[8] = R[2];
  const double L = std::sqrt(R[6] * R[6] + R[7] * R[7] + R[8] * R[8]);
  if (L == 0) return false;  // the end of the walk
  R[6] /= L;
  R[7] /= L;
  R[8] /= L;
  R[9] = L;
  return true;
}

bool Machine::addMember() {
  R[47] += R[0];
  R[31] += R[0];
  R[40] = R[47] - R[0] / 2;
  R[48] += R[1];
  R[34] += R[1];
  R[41] = R[48] - R[1] / 2;
  R[49] += R[2];
  R[36] += R[2];
  R[42] = R[49] - R[2] / 2;
  if (!measure()) return false;
  assemble();
  return true;
}

// One straight member's share of the flexibility coefficients: rotation about
// each axis with the moment arms of its mid-point (own-axis compliance only),
// then its spread about the mid-point in bending.
void Machine::assemble() {
  const double ux = R[6], uy = R[7], uz = R[8], L = R[9];
  const double x = R[40], y = R[41], z = R[42], k = R[46];
  R[52] = (L * L * L / 12) * k * R[44];
  auto f = [&](double w) { return (w * w * (kTorsion - k) + k) * (R[44] * L); };
  double g = f(ux);
  R[10] += g;
  R[14] += g * z;
  R[32] += g * z * z;
  R[33] -= g * z * y;
  R[15] -= g * y;
  R[35] += g * y * y;
  g = f(uz);
  R[23] += g;
  R[24] += g * y;
  R[28] += g * y * y;
  R[29] -= g * y * x;
  R[25] -= g * x;
  R[32] += g * x * x;
  g = f(uy);
  R[17] += g;
  R[21] += g * x;
  R[35] += g * x * x;
  R[30] -= g * x * z;
  R[19] -= g * z;
  R[28] += g * z * z;
  auto sp = [&](double v, double w) { return (v * v + w * w) * R[52]; };
  auto cr = [&](double v, double w) { return R[52] * v * w; };
  R[29] -= cr(uy, ux);
  R[35] += sp(uy, ux);
  R[33] -= cr(uz, uy);
  R[28] += sp(uz, uy);
  R[30] -= cr(uz, ux);
  R[32] += sp(uz, ux);
  R[46] = 1;
}

void Machine::swapLegs() {
  std::swap(R[0], R[3]);
  std::swap(R[1], R[4]);
  std::swap(R[2], R[5]);
  R[54] = in_.bendrad;
  R[45] = nodeRad_;
  r_ = R[45];
}

// An elbow at node R53 joining the leg in R00..R02 to the next leg: both
// shortened by the tangent, and the chord assembled with the elbow's factor.
// False when the walk ends inside (a zero-length member) or the elbow has no
// defined geometry (fatal set).
bool Machine::buildElbow() {
  if (!measure()) return false;
  swapLegs();
  R[55] = R[6];
  R[56] = R[7];
  R[57] = R[8];
  const int elbowNode = static_cast<int>(R[53]);
  readNext();
  takeRadius();
  if (!measure()) return false;
  const double c = r15(R[6] * R[55] + R[7] * R[56] + R[8] * R[57]);
  if (std::abs(c) >= 1)
    return fail(QStringLiteral("Legs %1 and %2 are parallel or opposite: no elbow can join them.")
                    .arg(elbowNode)
                    .arg(elbowNode + 1),
                QStringLiteral("bendrad%1").arg(elbowNode));
  if (R[54] <= 0)
    return fail(QStringLiteral("The elbow at node %1 needs a bend radius above 0 (bendrad).").arg(elbowNode),
                QStringLiteral("bendrad"));
  // arccos in its arctan form, at full precision; degrees through the module's pi.
  const double A = c == 0 ? 90.0 : (std::atan(-c / std::sqrt(1 - c * c)) + 2 * std::atan(1.0)) * 360 / (2 * kPi);
  const int row = static_cast<int>(R[53]) - 2;  // node after the elbow's node
  if (row >= 0 && row < 5) {
    out_.angle[row] = A;
    out_.angleShown[row] = true;
  }
  const double a = A * 2 * kPi / 360;
  double f = 1 / (2 * std::sin(a / 2));
  f = a * f;
  // k = 1.65 / h not less than 1 (B31.3 Table D300 Note (2)): a thick
  // elbow of large radius is no stiffer than straight pipe.
  R[58] = f * std::max(kFlex * (R[38] - R[39]) * (R[38] - R[39]) / R[39] / R[54], 1.0);
  const double T = R[54] * std::tan(a / 2) / kit::units::kInPerFt;
  for (int i = 0; i < 3; ++i) {
    R[6 + i] *= T;
    R[55 + i] *= T;
  }
  R[3] -= R[55];
  R[4] -= R[56];
  R[5] -= R[57];
  R[0] -= R[6];
  R[55] += R[6];
  R[1] -= R[7];
  R[56] += R[7];
  R[2] -= R[8];
  R[57] += R[8];
  swapLegs();
  if (!addMember()) return false;
  R[0] = R[55];
  R[1] = R[56];
  R[2] = R[57];
  R[46] = R[58];
  if (!addMember()) return false;
  swapLegs();
  return true;
}

// The walk from end A: false only when it stopped on a fault (fatal set).
bool Machine::walk() {
  for (;;) {
    readNext();
    takeRadius();
    for (;;) {
      if (r_ == 0) {
        if (!addMember()) return true;
        break;
      }
      if (!buildElbow()) return out_.fatal.isEmpty();
    }
  }
}

void Machine::endConditions() {
  R[31] *= R[43];
  R[34] *= R[43];
  R[36] *= R[43];
  if (in_.checkmom) R[10] = R[17] = R[23] = 0;
  for (int i = 0; i < 3; ++i) R[i] = in_.dA[i] / kMmPerIn;
  R[31] += R[0];
  R[34] += R[1];
  R[36] += R[2];
  for (int i = 0; i < 3; ++i) R[i] = in_.dB[i] / kMmPerIn;
  R[31] -= R[0];
  R[34] -= R[1];
  R[36] -= R[2];
  const double EI = R[37] * R[50];
  R[31] *= EI;
  R[34] *= EI;
  R[36] *= EI;
  for (int i = 0; i < 3; ++i) out_.endB[i] = R[47 + i] * kMPerFt;
}

// The flexibility matrix as assembled (row i of the packed upper triangle
// from its diagonal register), before the elimination works on it: whether
// it is singular to the digits shown.
void Machine::conditioning() {
  std::array<std::array<double, 6>, 6> a{};
  for (int i = 1; i <= 6; ++i)
    for (int j = i; j <= 6; ++j) {
      const double v = R[static_cast<size_t>(diagOf(i)) + static_cast<size_t>(j - i)];
      a[i - 1][j - 1] = a[j - 1][i - 1] = v;
    }
  // Released moments at end A: the three force equations alone.
  if (in_.checkmom)
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 6; ++j) a[i][j] = a[j][i] = 0;
      a[i][i] = 1;
    }
  out_.chordLeastEigen = scaledLeastEigenvalue(a);
  out_.chordSolved = out_.chordLeastEigen >= kSingularEigen;
}

// Gaussian elimination of the packed upper triangle (no pivoting; a zero
// pivot gives a multiplier 0), then back substitution into the diagonals:
// x solves a x = -b.
void Machine::eliminate() {
  R[3] = 1.005;
  do {
    const double i = wholeOf(R[3]);
    R[0] = diagOf(i);
    R[7] = R[0] + 1;
    R[4] = i + 1.006;
    do {
      const double k = wholeOf(R[4]);
      R[2] = R[7];
      R[5] = k + 0.007;
      R[6] = diagOf(k);
      double v = recall(R[7], 0);
      if (v != 0) {
        const double p = recall(R[0], 0);
        v = p != 0 ? v / p : 0;
      }
      R[9] = -v;
      do {
        store(R[6], recall(R[2], 0) * R[9] + recall(R[6], 0));
        R[2] += 1;
        R[6] += 1;
        R[5] += 1;
      } while (goesOn(R[5]));
      R[7] += 1;
      R[4] += 1;
    } while (goesOn(R[4]));
    R[3] += 1;
  } while (goesOn(R[3]));

  R[3] = 6;
  for (;;) {
    const double i = R[3];
    R[4] = i + 1.007;
    R[7] = 0;
    R[9] = diagOf(i);
    R[6] = R[9] + 1;
    do {
      R[7] += recall(R[6], 0);
      R[6] += 1;
      R[4] += 1;
    } while (goesOn(R[4]));
    const double p = recall(R[9], 0);
    const double v = p != 0 ? -1 / p : 0;
    R[2] = v * R[7];
    store(R[9], R[2]);
    if (i == 1) break;
    R[5] = i - 1;
    R[0] = 8 - i;
    do {
      R[9] = R[9] - R[0];
      store(R[9], R[2] * recall(R[9], 0));
      R[0] += 1;
      R[5] -= 1;
    } while (R[5] > 0);
    R[3] -= 1;
    if (!(R[3] > 0)) break;
  }
}

// The chord model's end loads, in display units.
void Machine::endLoads() {
  const double f = in_.si ? kit::units::kNPerLbf : 1.0;
  const double m = in_.si ? kit::units::kNmPerLbfFt : 1.0;
  const double Fx = R[28], Fy = R[32], Fz = R[35];
  out_.chordFA[0] = f * Fx;
  out_.chordFA[1] = f * Fy;
  out_.chordFA[2] = f * Fz;
  for (int i = 0; i < 3; ++i) out_.chordFB[i] = -out_.chordFA[i];
  out_.chordMA[0] = m * R[10];
  out_.chordMA[1] = m * R[17];
  out_.chordMA[2] = m * R[23];
  const double X = R[47], Y = R[48], Zb = R[49];
  out_.chordMB[0] = m * ((Fz * Y - Fy * Zb) - R[10]);
  out_.chordMB[1] = m * ((Fx * Zb - Fz * X) - R[17]);
  out_.chordMB[2] = m * ((Fy * X - Fx * Y) - R[23]);
}

// The developer view's node stresses: the resultant moment at each node from
// end A, scaled by Ec / Eh, with the node pass's in-plane SIF at elbow nodes.
void Machine::nodePass() {
  R[45] = 0;
  R[51] = eh_ / ec_;
  R[0] = R[1] = R[2] = R[3] = 0;
  R[53] = 0;
  R[4] = R[5] = R[6] = 0;
  const double Fx = R[28], Fy = R[32], Fz = R[35];
  const double D = R[38], t = R[39], d = D - 2 * t;
  auto evaluate = [&](const std::array<double, 3>& leg, double r) {
    R[0] += leg[0] / kMPerFt;
    R[1] += leg[1] / kMPerFt;
    R[2] += leg[2] / kMPerFt;
    R[45] = in_.bendrad;
    const double x = R[0], y = R[1], z = R[2];
    R[3] += std::pow(R[10] - (Fz * y - Fy * z), 2);
    R[3] += std::pow(R[17] - (Fx * z - Fz * x), 2);
    R[3] += std::pow(R[23] - (Fy * x - Fx * y), 2);
    const double S0 = kNodeStress * D * std::sqrt(R[3]) / (kPi * R[51]) / (std::pow(D, 4) - std::pow(d, 4));
    double stress;
    if (r == 0) {
      out_.lastWithElbow = false;
      stress = S0 / kit::units::kPsiPerMpa;
    } else {
      out_.lastWithElbow = true;
      const double r2 = (D - t) / 2;
      double i = 0.9 * std::pow(r2 * r2 / (t * R[45]), kNodeSifExp);
      out_.hasSif = true;
      out_.sif = i;
      if (i < 1) i = 1;
      stress = S0 * i / kit::units::kPsiPerMpa;
    }
    R[4] = S0;
    R[3] = 0;
    return stress;
  };
  out_.nodeStress[0] = evaluate({0, 0, 0}, 0);
  for (int k = 1; k <= out_.legcount; ++k) {
    const double r = k < out_.legcount && in_.nodeRad[k - 1] != 0 ? in_.bendrad : 0;
    out_.nodeStress[k] = evaluate(in_.leg[k - 1], r);
  }
}

bool Machine::run() {
  R.fill(0);
  R[46] = 1;
  out_.legcount = 7;
  for (int n = 3; n <= 7; ++n) {
    const auto& l = in_.leg[n - 1];
    if (std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]) == 0) {
      out_.legcount = n - 1;
      break;
    }
  }
  eh_ = in_.eh;
  ec_ = in_.ec;
  R[37] = kStiffScale * eh_;
  R[43] = in_.exrin * kit::units::kInPerFt / kit::units::kMmPerM;
  const double D = in_.dia, t = in_.wall, d = D - 2 * t;
  R[0] = D;
  R[1] = t;
  R[38] = D;
  R[39] = t;
  R[50] = (kPi / 64) * (std::pow(D, 4) - std::pow(d, 4));
  R[51] = R[50] / (D / 2);
  R[44] = 1;
  if (!walk()) return false;
  endConditions();
  conditioning();
  eliminate();
  endLoads();
  nodePass();
  return true;
}

// The stress pass: end A, then the points of the shape, on the loads of the
// line on anchor A (F lbf, M in.lbf) solved at Eh.
class StressPass {
 public:
  StressPass(const SolverInput& in, const std::array<double, 3>& F, const std::array<double, 3>& MA,
             std::vector<PointStress>& points)
      : in_(in), points_(points), F_(F), MA_(MA) {
    // B31.3 319.3.2: the displacement stress range is taken at the
    // reference modulus Ec; the loads were solved with Eh.
    sfac_ = (in.si ? 1 / kit::units::kPsiPerMpa : 1.0) * (in.ec / in.eh);
    k_ = kit::units::kInPerFt / kMPerFt;
  }
  void run();

 private:
  using V3 = std::array<double, 3>;
  // r x F_A - M_A at P (in, in.lbf).
  V3 momentAt(const V3& P) const {
    return {P[1] * F_[2] - P[2] * F_[1] - MA_[0], P[2] * F_[0] - P[0] * F_[2] - MA_[1],
            P[0] * F_[1] - P[1] * F_[0] - MA_[2]};
  }
  double stressOf(double Mi, double Mo, double Mt, double radius) {
    if (radius > 0) {
      ii_ = std::max(in_.sifi, 1.0);
      io_ = std::max(in_.sifo, 1.0);
    } else if (radius == 0) {
      ii_ = io_ = 1;
    }
    const double Sb = std::pow(std::pow(ii_ * Mi, 2) + std::pow(io_ * Mo, 2), 0.5) / in_.Z;
    const double St = Mt / (2 * in_.Z);
    return std::pow(Sb * Sb + 4 * St * St, 0.5) * sfac_;
  }
  void put(const char* caption, double S) { points_.push_back({caption, S, S > in_.SA}); }
  // A point on straight pipe along the centre line t: bending and torsion
  // (SIFs of 1).
  void straight(const char* caption, const V3& P, const V3& t);
  // The bend radius of the elbow at node n (in): the common radius where the
  // node carries an elbow, 0 at a mitred corner (as the walk takes it).
  double radiusAt(int n) const { return in_.nodeRad[n - 1] != 0 ? in_.bendrad : 0; }
  // Leg sums (m) times k.
  V3 corner(int n) const {
    V3 c{0, 0, 0};
    for (int j = 0; j < n; ++j)
      for (int a = 0; a < 3; ++a) c[a] += in_.leg[j][a];
    return {k_ * c[0], k_ * c[1], k_ * c[2]};
  }
  V3 legAxis(int n) const;
  // The middle of leg n.
  V3 middleOf(int n) const;
  void flat();
  void zOffset();
  void set45First();
  void set45Second();
  const char* const* captionsAt(int n) const { return cornerCaptions(in_.shape, n); }
  void elbow(int n, const char* const captions[3], const V3& tin, const V3& tout, const std::array<V3, 3>& offsets);
  void elbow90(int n, const char* const captions[3], const V3& tin, const V3& tout);
  void sixFirst();
  void sixSecond();
  void shared();

  const SolverInput& in_;
  std::vector<PointStress>& points_;
  V3 F_{}, MA_{};
  double sfac_ = 1, k_ = 0;
  double ii_ = 1, io_ = 1;
};

// B31.3 319.4.4 and Fig. 319.4.4B take the moment at an elbow point in the
// elbow's own axes: in-plane about the normal n of the elbow's plane, torsion
// about the pipe's centre line t at the point, out-of-plane about t x n. The
// moment vector is resolved with its signs at every point of every elbow. A
// split of a middle's moment by the sizes of two components cannot tell the
// plane's two diagonals apart: at elbow 1 of the six-elbow loop, t = (x + y) /
// sqrt 2, the torsion is (Mx + My) / sqrt 2 and the out-of-plane moment
// (Mx - My) / sqrt 2, and with Mx and My of opposite signs the split swapped
// them. Nor does a plane loop's elbow take its in-plane moment alone: an
// anchor moved across the plane gives it out-of-plane bending and torsion.
using V3 = std::array<double, 3>;
V3 unit(const V3& v) {
  const double L = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return L > 0 ? V3{v[0] / L, v[1] / L, v[2] / L} : V3{0, 0, 0};
}
V3 cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
bool isZero(const V3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// (Mi, Mo, Mt) of the moment m about the elbow axes: normal n, centre line t.
V3 elbowAxes(const V3& m, const V3& n, const V3& t) { return {dot(m, n), dot(m, cross(t, n)), dot(m, t)}; }

// The shapes' own leg directions (the input window's node model), which
// their point offsets are given in.
constexpr V3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1}, kMinusY{0, -1, 0}, kMinusZ{0, 0, -1};
constexpr double kRootHalf = 0.70710678118654752;  // 1 / sqrt 2, exact to the double
constexpr V3 kSetOverOut{0, kRootHalf, -kRootHalf}, kSetOverBack{0, -kRootHalf, kRootHalf};

std::vector<V3> shapeLegs(Shape s) {
  switch (s) {
    case Shape::SixEll: return {kX, kY, kMinusZ, kX, kZ, kMinusY, kX};
    case Shape::Set45: return {kX, kSetOverOut, kMinusZ, kX, kZ, kSetOverBack, kX};
    case Shape::Flat: return {kX, kMinusZ, kX, kZ, kX};
    case Shape::Z: break;
  }
  return {kX, kMinusZ, kX};
}

const char* shapeName(Shape s) {
  switch (s) {
    case Shape::SixEll: return "6 Ell. Loop";
    case Shape::Set45: return "45 set-over loop";
    case Shape::Flat: return "Flat Loop";
    case Shape::Z: break;
  }
  return "Z- Offset";
}

// The angle between two directions, degrees, through the module's pi.
double turnOf(const V3& a, const V3& b) {
  return std::acos(std::clamp(dot(unit(a), unit(b)), -1.0, 1.0)) * 180 / kPi;
}

// An elbow's points follow its own two legs as typed: a point given in the
// shape's legs tin, tout (o = alpha tin + beta tout + gamma n) is placed on
// the typed legs a, b with the same alpha, beta and gamma. Where a and b turn
// as tin and tout do, that is the rigid turn of the elbow onto its legs.
V3 placed(const V3& o, const V3& tin, const V3& tout, const V3& a, const V3& b) {
  const V3 n = unit(cross(tin, tout)), typedN = unit(cross(a, b));
  const double g = dot(tin, tout), p = dot(o, tin), q = dot(o, tout), det = 1 - g * g;
  const double alpha = (p - g * q) / det, beta = (q - g * p) / det, gamma = dot(o, n);
  V3 P{};
  for (int i = 0; i < 3; ++i) P[i] = alpha * a[i] + beta * b[i] + gamma * typedN[i];
  return P;
}

// Offsets of the points on a 45 degree set-over loop's elbows (x R).
constexpr double kSin45 = 0.7071;            // sin 45
constexpr double kDiagQ = 0.2071;            // (1 - cos 45) sin 45
constexpr double kOneMinusCos225 = 0.07612;  // 1 - cos 22.5
constexpr double kTanMinusSin225 = 0.03153;  // tan 22.5 - sin 22.5
constexpr double kTan225 = 0.4142;           // tan 22.5

V3 StressPass::legAxis(int n) const { return unit(in_.leg[n - 1]); }

V3 StressPass::middleOf(int n) const {
  V3 P = corner(n - 1);
  for (int a = 0; a < 3; ++a) P[a] += k_ * in_.leg[n - 1][a] / 2;
  return P;
}

void StressPass::straight(const char* caption, const V3& P, const V3& t) {
  const V3 m = momentAt(P);
  const double Mt = dot(m, t);
  const V3 bend{m[0] - Mt * t[0], m[1] - Mt * t[1], m[2] - Mt * t[2]};
  put(caption, stressOf(std::sqrt(dot(bend, bend)), 0, Mt, 0));
}

void StressPass::run() {
  // End A on straight pipe along leg 1.
  straight("strA", {0, 0, 0}, legAxis(1));
  switch (in_.shape) {
    case Shape::Set45:
      set45First();
      shared();
      set45Second();
      break;
    case Shape::Flat:
      flat();
      return;
    case Shape::Z:
      zOffset();
      return;
    case Shape::SixEll:
      sixFirst();
      shared();
      sixSecond();
      break;
  }
  straight("strB", corner(7), legAxis(7));
}

// The start, middle and end of the elbow at corner n, joining legs n and
// n + 1, at the corner plus their offsets (given for R = 1 in the shape's leg
// directions tin and tout, placed on the legs as typed): centre lines along
// the incoming leg, the bisector of the two, the outgoing leg. A mitred
// corner (no bend radius at the node) has its three points on the corner.
void StressPass::elbow(int n, const char* const captions[3], const V3& tin, const V3& tout,
                       const std::array<V3, 3>& offsets) {
  const V3 c = corner(n);
  const V3 a = legAxis(n), b = legAxis(n + 1);
  const V3 normal = unit(cross(a, b));
  const double R = radiusAt(n);
  const V3 tangents[3] = {a, unit({a[0] + b[0], a[1] + b[1], a[2] + b[2]}), b};
  for (int i = 0; i < 3; ++i) {
    const V3 o = placed(offsets[i], tin, tout, a, b);
    const V3 P{c[0] + R * o[0], c[1] + R * o[1], c[2] + R * o[2]};
    const V3 m = elbowAxes(momentAt(P), normal, tangents[i]);
    put(captions[i], stressOf(m[0], m[1], m[2], R));
  }
}

// A 90 degree elbow from leg direction tin to tout: its start R back along
// the incoming leg, its middle qR from the corner along each leg, its end R
// along the outgoing leg.
void StressPass::elbow90(int n, const char* const captions[3], const V3& tin, const V3& tout) {
  std::array<V3, 3> offsets;
  for (int i = 0; i < 3; ++i) {
    offsets[0][i] = -tin[i];
    offsets[1][i] = kQ * (tout[i] - tin[i]);
    offsets[2][i] = tout[i];
  }
  elbow(n, captions, tin, tout, offsets);
}

// Flat loop, in the x-z plane: elbows at corners 1 to 4 (on the rows of
// elbows 1, 2, 5 and 6), the middle of the far leg and end B.
void StressPass::flat() {
  elbow90(1, captionsAt(1), kX, kMinusZ);
  elbow90(2, captionsAt(2), kMinusZ, kX);
  straight("mids", middleOf(3), legAxis(3));
  elbow90(3, captionsAt(3), kX, kZ);
  elbow90(4, captionsAt(4), kZ, kX);
  straight("strB", corner(5), legAxis(5));
}

// The Z offset, in the x-z plane: elbow 1 turns leg 1 (+x) into leg 2 (-z),
// elbow 2 leg 2 into leg 3 (+x).
void StressPass::zOffset() {
  elbow90(1, captionsAt(1), kX, kMinusZ);
  elbow90(2, captionsAt(2), kMinusZ, kX);
  straight("b3end", corner(3), legAxis(3));
}

// Six-elbow loop, elbows 1 (+x to +y, in the x-y plane) and 2 (+y to -z, in
// the y-z plane).
void StressPass::sixFirst() {
  elbow90(1, captionsAt(1), kX, kY);
  elbow90(2, captionsAt(2), kY, kMinusZ);
}

// Elbows 5 (+z to -y) and 6 (-y to +x).
void StressPass::sixSecond() {
  elbow90(5, captionsAt(5), kZ, kMinusY);
  elbow90(6, captionsAt(6), kMinusY, kX);
}

// Elbows 3 (-z to +x) and 4 (+x to +z), in the x-z plane, and the middle of
// leg 4, shared by the six-elbow and the 45 degree loops.
void StressPass::shared() {
  elbow90(3, captionsAt(3), kMinusZ, kX);
  straight("mids", middleOf(4), legAxis(4));
  elbow90(4, captionsAt(4), kX, kZ);
}

// The 45 degree set-over loop's elbows: 1 (+x to (y - z) / sqrt 2) and 6
// back, in the plane n = (0, 1, 1) / sqrt 2; 2 and 5 (45 degrees to and from
// z) in n = x.
void StressPass::set45First() {
  elbow(1, captionsAt(1), kX, kSetOverOut, {V3{-1, 0, 0}, V3{-kQ, kDiagQ, -kDiagQ}, V3{0, kSin45, -kSin45}});
  elbow(2, captionsAt(2), kSetOverOut, kMinusZ,
        {V3{0, -kQ, kQ}, V3{0, -kOneMinusCos225, -kTanMinusSin225}, V3{0, 0, -kTan225}});
}

void StressPass::set45Second() {
  elbow(5, captionsAt(5), kZ, kSetOverBack,
        {V3{0, 0, -kTan225}, V3{0, -kOneMinusCos225, -kTanMinusSin225}, V3{0, -kQ, kQ}});
  elbow(6, captionsAt(6), kSetOverBack, kX, {V3{0, kSin45, -kSin45}, V3{kQ, kDiagQ, -kDiagQ}, V3{1, 0, 0}});
}

// A walk that ended at a leg of no length solved another line than the one
// the points stand on: a zero leg 1 solved none and showed .000 everywhere,
// a bend radius at the last node dropped the last leg.
QString lineFaultOf(const SolverInput& in, QString& focus) {
  const std::vector<V3> shape = shapeLegs(in.shape);
  const int count = int(shape.size());
  const QString name = QString::fromLatin1(shapeName(in.shape));
  for (int n = 1; n <= 7; ++n) {
    const bool zero = isZero(in.leg[n - 1]);
    focus = QStringLiteral("xin%1").arg(n);
    if (n <= count && zero)
      return QStringLiteral("Leg %1 has no length: the %2 runs through legs 1 to %3, each with a length.")
          .arg(n)
          .arg(name)
          .arg(count);
    // A leg typed past the last: the cursor in the box that has its length.
    for (int k = 2; k >= 0 && n > count; --k)
      if (in.leg[n - 1][k] != 0) focus = QStringLiteral("%1in%2").arg(QChar('x' + k)).arg(n);
    if (n > count && !zero)
      return QStringLiteral("Leg %1 lies past the last leg of the %2 (leg %3): its stress pass has no point on it.")
          .arg(n)
          .arg(name)
          .arg(count);
  }
  for (int n = 1; n <= 7; ++n) {
    focus = QStringLiteral("bendrad%1").arg(n);
    if (n == count && in.nodeRad[n - 1] != 0)
      return QStringLiteral("Node %1 ends the line of the %2: no elbow stands there (bend radius 0).")
          .arg(n)
          .arg(name);
    if (n > count && in.nodeRad[n - 1] != 0)
      return QStringLiteral("Node %1 lies past the last leg of the %2 (leg %3): no elbow stands there (bend radius 0).")
          .arg(n)
          .arg(name)
          .arg(count);
    if (n >= count) continue;
    const double typed = turnOf(in.leg[n - 1], in.leg[n]), own = turnOf(shape[n - 1], shape[n]);
    if (std::abs(r15(dot(unit(in.leg[n - 1]), unit(in.leg[n])))) >= 1)
      return QStringLiteral("Legs %1 and %2 are parallel or opposite: no elbow can join them.").arg(n).arg(n + 1);
    // A tenth of a degree, 1.7 mm in a metre: a leg skewed by a
    // millimetre of fit-up (89.976 degrees over 2.4 m) is the shape's, its
    // points placed on the legs as typed and the arcs solved as they turn.
    if (std::abs(typed - own) > 0.1) {
      focus = QStringLiteral("xin%1").arg(n + 1);
      return QStringLiteral("The elbow at node %1 turns %2 degrees: the %3 turns %4 degrees there.")
          .arg(n)
          .arg(kit::Format(typed, "#.0000").trimmed())
          .arg(name)
          .arg(own, 0, 'g', 3);
    }
  }
  focus.clear();
  return {};
}

bool allFinite(const SolverResult& r) {
  // A chord model with no solution keeps its registers as the working, shown
  // or not; nothing taken onward comes of them.
  for (double v : r.R)
    if (r.chordSolved && !std::isfinite(v)) return false;
  for (const double* a : {r.fA, r.fB, r.mA, r.mB, r.endB})
    for (int i = 0; i < 3; ++i)
      if (!std::isfinite(a[i])) return false;
  if (!std::isfinite(r.thermal) || !std::isfinite(r.netforce) || !std::isfinite(r.sif)) return false;
  for (double v : r.nodeStress)
    if (!std::isfinite(v)) return false;
  for (double v : r.angle)
    if (!std::isfinite(v)) return false;
  for (const double* a : {r.chordFA, r.chordFB, r.chordMA, r.chordMB})
    for (int i = 0; i < 3; ++i)
      if (!std::isfinite(a[i])) return false;
  for (const PointStress& p : r.points)
    if (!std::isfinite(p.S)) return false;
  return std::isfinite(r.arcGoverning);
}

// The verdict from the true arcs' governing stress; each point of the chord
// table keeps its own flag, its stress against SA (its caption).
void judge(const SolverInput& in, const ArcPeak& peak, SolverResult& out) {
  out.SA = in.SA;
  for (const PointStress& p : out.points) {
    out.chordGoverning = std::max(out.chordGoverning, p.S);
    out.chordOver = out.chordOver || p.over;
  }
  out.arcGoverning = peak.S;
  const char* const* at = cornerCaptions(in.shape, peak.node);
  out.arcAt = at ? at[0] : "";
  out.arcAlong = peak.along;
  out.arcOver = out.arcGoverning > in.SA;
  out.overstress = out.arcOver;
  out.dOverT = in.dia / in.wall;
  out.pastTableD300 = out.dOverT > kTableD300MostDOverT;
  out.releasedA = in.checkmom;
  out.chordApart = out.chordSolved &&
                   (std::abs(out.chordGoverning - out.arcGoverning) > kChordMargin * out.arcGoverning ||
                    out.chordOver != out.arcOver);
  out.shape = in.shape;
}

// The true arcs' loads on the anchors in display units: forces lbf or N,
// moments ft.lbf or N.m (in.lbf / 12, then the module's 1.356).
void arcEndLoads(const SolverInput& in, const ArcLoads& arcs, SolverResult& out) {
  const double f = in.si ? kit::units::kNPerLbf : 1.0;
  const double m = (in.si ? kit::units::kNmPerLbfFt : 1.0) / kit::units::kInPerFt;
  std::array<double, 3> rB{0, 0, 0};  // end B from end A, in
  for (int n = 0; n < 7; ++n)
    for (int i = 0; i < 3; ++i) rB[i] += in.leg[n][i] * kit::units::kMmPerM / kMmPerIn;
  const auto& F = arcs.F;
  const V3 rxF = cross(rB, F);
  for (int i = 0; i < 3; ++i) {
    out.fA[i] = f * F[i];
    out.fB[i] = -out.fA[i];
    out.mA[i] = m * arcs.M[i];
    // Equilibrium of the line about end A: M_B = r_B x F_A - M_A.
    out.mB[i] = m * (rxF[i] - arcs.M[i]);
  }
  out.thermal = f * F[0];
  out.netforce = in.fric + f * F[0];
}

// A chord model with no solution leaves nothing of it to show: its end
// loads and node stresses (what its elimination made of a singular matrix)
// emptied, its table without points; its registers stay, as the working.
void forgetChord(SolverResult& out) {
  for (double* a : {out.chordFA, out.chordFB, out.chordMA, out.chordMB}) std::fill(a, a + 3, 0.0);
  out.nodeStress.fill(0);
  out.points.clear();
}

SolverResult refused(const QString& why, const QString& focus) {
  SolverResult r;
  r.fatal = why;
  r.focus = focus;
  return r;
}

}  // namespace

QString lineFault(const SolverInput& in, QString& focus) { return lineFaultOf(in, focus); }

double scaledLeastEigenvalue(const std::array<std::array<double, 6>, 6>& m) {
  std::array<std::array<double, 6>, 6> a{};
  for (int i = 0; i < 6; ++i) {
    if (!(m[i][i] > 0)) return 0;
    for (int j = 0; j < 6; ++j) a[i][j] = m[i][j] / std::sqrt(m[i][i] * m[j][j]);
  }
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        if (i != j) off += a[i][j] * a[i][j];
    if (off < 1e-300) break;
    for (int p = 0; p < 6; ++p)
      for (int q = p + 1; q < 6; ++q) {
        if (a[p][q] == 0) continue;
        const double th = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (th >= 0 ? 1 : -1) / (std::abs(th) + std::sqrt(th * th + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < 6; ++k) {
          const double kp = a[k][p], kq = a[k][q];
          a[k][p] = c * kp - s * kq;
          a[k][q] = s * kp + c * kq;
        }
        for (int k = 0; k < 6; ++k) {
          const double pk = a[p][k], qk = a[q][k];
          a[p][k] = c * pk - s * qk;
          a[q][k] = s * pk + c * qk;
        }
      }
  }
  double least = a[0][0];
  for (int i = 1; i < 6; ++i) least = std::min(least, a[i][i]);
  return least;
}

const char* const* cornerCaptions(Shape shape, int n) {
  static const char* const strA[3] = {"strA", "strA", "strA"};
  static const char* const strB[3] = {"strB", "strB", "strB"};
  static const char* const b3end[3] = {"b3end", "b3end", "b3end"};
  static const char* const elbows[6][3] = {{"b1start", "b1mid", "b1end"}, {"b2start", "b2mid", "b2end"},
                                           {"b3start", "b3mid", "b3end"}, {"b4start", "b4mid", "b4end"},
                                           {"b5start", "b5mid", "b5end"}, {"b6start", "b6mid", "b6end"}};
  if (n == 0) return strA;
  switch (shape) {
    case Shape::Z:
      // Elbows 1 and 2, end B on the third row's End.
      return n <= 2 ? elbows[n - 1] : n == 3 ? b3end : nullptr;
    case Shape::Flat:
      // Elbows at corners 1 to 4 on the rows of elbows 1, 2, 5 and 6.
      return n <= 2 ? elbows[n - 1] : n <= 4 ? elbows[n + 1] : n == 5 ? strB : nullptr;
    case Shape::SixEll:
    case Shape::Set45:
      break;
  }
  return n <= 6 ? elbows[n - 1] : n == 7 ? strB : nullptr;
}

Section sectionOf(double D, double t, double R) {
  Section s;
  const double d = D - 2 * t;
  s.Z = (kPi / 64) * (std::pow(D, 4) - std::pow(d, 4)) / (D / 2);
  s.h = R * t / std::pow((D - t) / 2, 2);
  s.sifi = 0.9 / std::pow(s.h, 2.0 / 3.0);
  s.sifo = 0.75 / std::pow(s.h, 2.0 / 3.0);
  return s;
}

SolverResult stresscalc(const SolverInput& in) {
  if (!(in.ec > 0)) return refused(QStringLiteral("Ec must be a number above 0."), QStringLiteral("ecin"));
  if (!(in.eh > 0)) return refused(QStringLiteral("Eh must be a number above 0."), QStringLiteral("EHin"));
  if (!(in.dia > 0)) return refused(QStringLiteral("The diameter must be a number above 0."), QStringLiteral("diain"));
  if (!(in.wall > 0) || !(in.wall < in.dia / 2))
    return refused(QStringLiteral("The wall must be above 0 and less than half the diameter."),
                   QStringLiteral("wtin"));
  // A bend's centreline radius of half the diameter or less leaves no
  // intrados: no elbow or bend has one (B16.9 short radius is 0.76 D at the
  // least).
  const QString noIntrados = QStringLiteral("the bend radius must be more than half the diameter.");
  if (in.bendrad > 0 && !(in.bendrad > in.dia / 2)) return refused(noIntrados, QStringLiteral("bendrad"));
  for (int n = 0; n < 7; ++n)
    if (in.nodeRad[n] != 0 && !(in.nodeRad[n] > in.dia / 2))
      return refused(noIntrados, QStringLiteral("bendrad%1").arg(n + 1));
  // The end displacements are read by the solver's own strict number check
  // (their shown pattern "- 85.0392" included), so their band is held here.
  static const char* const displacement[6] = {"dxa", "dya", "dza", "dxb", "dyb", "dzb"};
  for (int i = 0; i < 6; ++i)
    if (!(std::abs(i < 3 ? in.dA[i] : in.dB[i - 3]) <= kMaxAnchorMoveMm))
      return refused(QStringLiteral("value out of range (-%1 <= value <= %1 mm).").arg(kMaxAnchorMoveMm),
                     QString::fromLatin1(displacement[i]));
  if (!(in.Z > 0))
    return refused(QStringLiteral("No section modulus: execute the pipe loop window first."), QString());
  // Legs no pair of elbows can share: the walk would shorten them past
  // nothing (a member turned back on itself), the arcs would overlap.
  int shortN = 0;
  if (const QString why = shortLeg(in, &shortN); !why.isEmpty()) {
    const auto& l = in.leg[shortN - 1];
    int axis = 0;
    for (int k = 1; k < 3; ++k)
      if (std::abs(l[k]) > std::abs(l[axis])) axis = k;
    return refused(why, QStringLiteral("%1in%2").arg(QChar('x' + axis)).arg(shortN));
  }
  SolverResult out;
  Machine m(in, out);
  if (!m.run()) {
    SolverResult r = refused(out.fatal, out.focus);
    return r;
  }
  // ft.lbf to in.lbf through N.m: 1.356 x 8.85075 = 12.001617.
  const double mf = kit::units::kNmPerLbfFt * kit::units::kLbfInPerNm;
  if (out.chordSolved)
    StressPass(in, {out.R[28], out.R[32], out.R[35]}, {mf * out.R[10], mf * out.R[17], mf * out.R[23]}, out.points)
        .run();
  else
    forgetChord(out);
  const ArcLoads arcs = arcLoads(in);
  if (!arcs.ok) return refused(QStringLiteral("The loop has no finite solution for these inputs."), QString());
  arcEndLoads(in, arcs, out);
  judge(in, arcPeak(in, arcs), out);
  if (!allFinite(out))
    return refused(QStringLiteral("The loop has no finite solution for these inputs."), QString());
  return out;
}

}  // namespace loops
