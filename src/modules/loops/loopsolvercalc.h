#pragma once
// Flexibility solution of a pipe loop held by anchors at both ends (ASME B31.3
// 319.4): the line is a chain of at most seven straight legs, each elbow
// replaced by its chord with the Appendix D flexibility factor
// k = 1.65 / h (as 0.413 (D - t)^2 / (t R)) times the arc-to-chord ratio
// a / (2 sin(a / 2)); end B is held and the six loads of the line on end A are
// the unknowns of six compatibility equations about end A (no rotation of A
// relative to B; free growth plus imposed end displacements). The packed
// symmetric system lives in the sixty registers R00..R59 that the developer
// view shows, and is solved by Gaussian elimination without pivoting.
// Then the end loads at both anchors, a node stress pass, and the B31.3
// 319.4.4 displacement stress range S = sqrt(Sb^2 + 4 St^2) at end A, the
// start, middle and end of every elbow, the far leg and end B of each shape;
// at an elbow point the moment vector is resolved with its signs on the
// elbow's own in-plane, out-of-plane and torsion axes. That is the chord
// model's stress table; the verdict and the end loads shown are the true
// arcs' (looparcscalc.h), solved beside it.
//
// Fixed working units whatever the user's system: legs in m (ft inside),
// D, t and radii in in, end displacements in mm, moduli in 10^6 psi,
// forces lbf, moments ft.lbf (in.lbf in the stress pass).
#include <QString>
#include <array>
#include <vector>

namespace loops {

// The module's pi (eight significant digits, not the full constant).
inline constexpr double kPi = 3.1415927;

// The Poisson's ratio both models take (torsion 1 + nu): the input window's
// box shows it and cannot be edited.
inline constexpr double kPoissonRatio = 0.3;

enum class Shape { SixEll, Set45, Flat, Z };

// Plausibility: an anchor moves at most 1,000 mm (39.37 in.) under
// settlement or a connected line's growth, in the input window's end
// displacements and the solver's alike.
inline constexpr double kMaxAnchorMoveMm = 1000;

// A symmetric flexibility matrix is singular to the digits shown when its
// smallest eigenvalue, scaled to a unit diagonal, is below 1e-9: its solution
// is then certain to no more than cond x eps = (6 / 1e-9) x 2.2e-16 = 1.3e-6,
// short of the six significant digits its stresses show. The bare Z offset
// (a = c = R, b = 2 R) reads 1e-16; 1 mm of straight pipe in any leg of it
// at R 915 mm lifts it past 1e-8 in b, to 6e-12 at both anchors.
inline constexpr double kSingularEigen = 1e-9;

// The smallest eigenvalue of a symmetric 6 x 6 matrix scaled to a unit
// diagonal (cyclic Jacobi rotations); 0 where a diagonal term is not positive.
double scaledLeastEigenvalue(const std::array<std::array<double, 6>, 6>& a);

// The 41 loop solver inputs (the text boxes of `loopin2`) as numbers, and
// what the stress pass reads of the input window.
struct SolverInput {
  double ec = 0;       // ecin, cold Young's modulus, 10^6 psi
  double eh = 0;       // EHin, hot Young's modulus, 10^6 psi
  double exrin = 0;    // exrin, expansion rate, mm per m (1000 x strain)
  double dia = 0;      // diain, outside diameter D, in
  double wall = 0;     // wtin, wall t, in
  double bendrad = 0;  // bendrad, common bend radius of every elbow, in
  std::array<std::array<double, 3>, 7> leg{};  // xin/yin/zin 1..7, m
  std::array<double, 7> nodeRad{};             // bendrad1..7, in (non-zero: elbow at that node)
  std::array<double, 3> dA{};                  // dxa, dya, dza, mm
  std::array<double, 3> dB{};                  // dxb, dyb, dzb, mm
  bool checkmom = false;                       // Checkmom: moments released at end A
  // The stress pass (read from the input window and the results window).
  Shape shape = Shape::SixEll;
  bool si = false;     // Optsi: SI display units (N, N.m, MPa)
  double Z = 0;        // pmodulus, section modulus, in^3
  double sifi = 0;     // in-plane SIF of the elbows (sifi shows it to four decimals), taken not less than 1
  double sifo = 0;     // out-of-plane SIF (sifo)
  double SA = 0;       // allstr, allowable displacement stress range, psi or MPa
  double fric = 0;     // guide friction force, lbf or N (the fric caption shows it to one decimal)
};

// A stress of the stress pass with the caption that shows it.
struct PointStress {
  const char* caption = "";  // strA, b1start .. b6end, mids, strB
  double S = 0;              // psi (English) or MPa (SI)
  bool over = false;         // S > SA, strictly
};

struct SolverResult {
  QString fatal;  // empty when solved; else why the inputs have no result
  QString focus;  // the solver input at fault
  std::array<double, 60> R{};  // the loop reaction matrix after the run
  int legcount = 0;            // legs of the line, 2..7
  int lastNode = 0;            // thisnode: the node the walk read last
  // Deflection angles (degrees) of the elbows at nodes 1..5, shown in
  // Label38, Label39, Label40, Label41, Label54; unset ones stay as they were.
  std::array<double, 5> angle{};
  std::array<bool, 5> angleShown{};
  double endB[3] = {0, 0, 0};  // position of end B from end A, m
  // End loads in display units (lbf / ft.lbf, or N / N.m), loads of the line
  // on its anchors: the true arcs', the model of record (looparcscalc.h).
  double fA[3] = {0, 0, 0}, mA[3] = {0, 0, 0};
  double fB[3] = {0, 0, 0}, mB[3] = {0, 0, 0};
  double thermal = 0, netforce = 0;
  // The chord model's end loads, the same units and sign: shown nowhere,
  // kept to measure the chord model against the arcs.
  double chordFA[3] = {0, 0, 0}, chordMA[3] = {0, 0, 0};
  double chordFB[3] = {0, 0, 0}, chordMB[3] = {0, 0, 0};
  // Node stresses of the second pass (MPa): [0] end A, [k] node k, k = 1..legcount.
  std::array<double, 8> nodeStress{};
  bool lastWithElbow = false;  // Label103 for the node evaluated last
  bool hasSif = false;         // Label65 written (an elbow node was evaluated)
  double sif = 0;              // Label65: the last elbow node's factor, before it is raised to 1
  // The chord model's stress table: strA first, then the shape's points in
  // order, each against SA (its caption red above it).
  std::vector<PointStress> points;
  double chordGoverning = 0;
  // The true arcs' governing stress, the peak along the line (arcPeak), and
  // where: the table point of its row (an elbow's start caption, strA, strB
  // or b3end), with `arcAlong` the fraction of the elbow's arc from its
  // start (-1 at an end or a mitred corner).
  double arcGoverning = 0;
  const char* arcAt = "";
  double arcAlong = -1;
  bool arcOver = false;         // the arcs' governing stress above SA
  bool overstress = false;      // the verdict: the true arcs' governing stress above SA
  double SA = 0;                // the allowable the points were held to, as SolverInput
  double dOverT = 0;            // D / t of the run
  bool pastTableD300 = false;   // D / t above B31.3 Table D300 Note (1)'s 100
  bool releasedA = false;       // end A's moments released (its moments 0)
  // The chord table apart from the arcs: its governing stress more than
  // kChordMargin from theirs, or over SA where they are not (or the other way).
  bool chordApart = false;
  bool chordOver = false;       // a point of the chord table above SA
  // The chord model has a solution: its flexibility matrix is not singular
  // to the digits shown (chordSingular). Without one (two elbows back to
  // back between elbows at both anchors: every chord on one line, rigid
  // along it) its table, end loads and node stresses stay empty; the arcs,
  // curved, solve it.
  bool chordSolved = true;
  // The smallest eigenvalue of the chord model's flexibility matrix scaled
  // to a unit diagonal (1 for a matrix of independent unknowns, 0 singular).
  double chordLeastEigen = 0;
  Shape shape = Shape::SixEll;  // the stress pass's shape
};

// The stress pass's section of a pipe D x t with elbows of bend radius R
// (in): Z = I / (D / 2), in^3, and the ASME B31.3 Appendix D SIFs
// ii = 0.9 / h^(2/3) and io = 0.75 / h^(2/3), h = t R / r2^2, unrounded.
struct Section {
  double Z = 0, h = 0, sifi = 0, sifo = 0;
};
Section sectionOf(double D, double t, double R);

// The stress table's captions of the elbow or mitre at corner n (1-based) of
// a shape, start, middle and end, as the stress pass writes them; end B's
// caption for n = the shape's leg count, strA for 0. Null past the shape.
const char* const* cornerCaptions(Shape shape, int n);

// The whole run: walk, flexibility equations, end loads, node pass and the
// stress pass of the input's shape (the chord model), then the true-arc
// frame model's end loads and its governing stress along the line, which
// give the verdict and the end loads shown. Inputs with no defined result (Ec, Eh, D, t, Z not
// positive, t >= D/2, an elbow with no common bend radius, two parallel or
// opposite legs at an elbow, a leg shorter than the tangents of the elbows
// at its ends, a result that is not finite) come back with `fatal` and no
// results. The walk solves any line; the stress
// pass's points are its shape's, each placed on its own legs as typed (in
// any orientation). The stresses are taken at Ec (B31.3 319.3.2), the end
// loads at Eh.
SolverResult stresscalc(const SolverInput& in);

// Why the line is not one the stress pass of its shape stands on (empty when
// it is), with the box at fault in `focus`: a leg of the shape with no
// length, a leg past the shape's last, a bend radius at the last node or
// after it, two legs parallel or opposite at a corner, or an elbow turning
// otherwise than the shape's does there (to 0.1 degree). The input window's
// node model always makes its shape's line; a line typed by hand (the
// developer view) is held to this before it is solved.
QString lineFault(const SolverInput& in, QString& focus);

}  // namespace loops
