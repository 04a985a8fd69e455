// The loop flexibility solver against the hand check in
// tests/modules/loops/hand/loop_flexibility.py (closed-form bending integrals
// of an L line, a full 6 x 6 solve of the chord model, B31.3 319.4.4 stresses).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/verdictdigits.h"
#include "modules/loops/loopsolvercalc.h"
#include "modules/loops/loopsolvercaptionscalc.h"

namespace {

using loops::Shape;
using loops::SolverInput;
using loops::SolverResult;

const QString k2 = QString::fromLatin1(loops::kLoopin2);
const QString k3 = QString::fromLatin1(loops::kLoopin3);

// 8.625 x 0.322 in, E 29.5 x 10^6 psi, no elbows, no end displacements.
SolverInput pipe(double exrin = 1.2) {
  SolverInput in;
  in.ec = in.eh = 29.5;
  in.exrin = exrin;
  in.dia = 8.625;
  in.wall = 0.322;
  in.Z = 16.80909951848;
  in.sifi = 2.4387;
  in.sifo = 2.0322;
  in.SA = 30000;
  return in;
}

// Legs in m and an elbow of R at every node but the last.
void legs(SolverInput& in, std::initializer_list<std::array<double, 3>> l, double R) {
  int n = 0;
  for (const auto& v : l) in.leg[n++] = v;
  in.bendrad = R;
  for (int i = 0; i + 1 < n; ++i) in.nodeRad[i] = R;
}

// The golden loops of the input window's golden pipe (English, R 12 in,
// strain 0.00186, guided run a 150 ft pushing both ends in by 85.0392 mm).
SolverInput golden(Shape s) {
  SolverInput in = pipe(1.86);
  in.shape = s;
  const double ft = 0.3048;
  const double dA = 85.0392;
  switch (s) {
    case Shape::SixEll: {
      const double b = 10 * ft, c = 6 * ft, d = 15 * ft, e = 8 * ft;
      legs(in, {{b, 0, 0}, {0, c, 0}, {0, 0, -d}, {2 * e, 0, 0}, {0, 0, d}, {0, -c, 0}, {b, 0, 0}}, 12);
      break;
    }
    case Shape::Set45: {
      const double b = 10 * ft, c = 6 * ft, d = 15 * ft, e = 8 * ft;
      legs(in, {{b, 0, 0}, {0, c, -c}, {0, 0, -d}, {2 * e, 0, 0}, {0, 0, d}, {0, -c, c}, {b, 0, 0}}, 12);
      break;
    }
    case Shape::Flat: {
      const double b = 10 * ft, c = 15 * ft, d = 8 * ft;
      legs(in, {{b, 0, 0}, {0, 0, -c}, {2 * d, 0, 0}, {0, 0, c}, {b, 0, 0}}, 12);
      in.fric = -2874.3;
      break;
    }
    case Shape::Z:
      legs(in, {{30 * ft, 0, 0}, {0, 0, -15 * ft}, {30 * ft, 0, 0}}, 12);
      return in;  // imposed displacements only (none here): the growth alone
  }
  in.dA = {dA, 0, 0};
  in.dB = {-dA, 0, 0};
  return in;
}

std::string cap(const kit::CaptionSheet& s, const QString& w, const QString& label) {
  EXPECT_TRUE(s.has(w, label)) << label.toStdString();
  return s.text(w, label).toStdString();
}

// ---- end A reactions against the hand check ----
TEST(LoopSolver, EndAReactionsMatchTheHandCheck) {
  struct Case {
    const char* name;
    SolverInput in;
    double Mx, My, Mz, Fx, Fy, Fz, tol;
  };
  SolverInput L = pipe();
  legs(L, {{6, 0, 0}, {0, 0, 4}}, 0);
  SolverInput pinned = L;
  pinned.checkmom = true;
  SolverInput flat = pipe();
  legs(flat, {{2, 0, 0}, {0, 0, -4}, {6, 0, 0}, {0, 0, 4}, {2, 0, 0}}, 12);
  flat.dA = {60, 0, 0};
  flat.dB = {-60, 0, 0};
  SolverInput straight = pipe();
  legs(straight, {{6, 0, 0}}, 0);
  SolverInput still = pipe(0);  // no growth, equal end displacements
  legs(still, {{6, 0, 0}, {0, 0, 4}}, 0);
  still.dA = still.dB = {10, -5, 3};
  const Case cases[] = {
      {"L line, exact bending integrals", L, 0, 5334.597, 0, -1271.162, 0, -629.265, 0.0005},
      {"L line, moments released at A", pinned, 0, 0, 0, -1067.914, 0, -267.935, 0.0005},
      {"flat loop with imposed ends", flat, 0, 14256.26, 0, -2035.46, 0, 0, 0.005},
      {"single straight leg", straight, 0, 0, 0, 0, 0, 0, 1e-9},
      {"equal end displacements", still, 0, 0, 0, 0, 0, 0, 1e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SolverResult r = loops::stresscalc(c.in);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    EXPECT_NEAR(r.R[10], c.Mx, c.tol);
    EXPECT_NEAR(r.R[17], c.My, c.tol);
    EXPECT_NEAR(r.R[23], c.Mz, c.tol);
    EXPECT_NEAR(r.R[28], c.Fx, c.tol);
    EXPECT_NEAR(r.R[32], c.Fy, c.tol);
    EXPECT_NEAR(r.R[35], c.Fz, c.tol);
  }
}

// Section, elbow factor, tangent and the angles of the walk.
TEST(LoopSolver, WalkShowsSectionElbowAndAngles) {
  SolverInput L = pipe();
  legs(L, {{6, 0, 0}, {0, 0, 4}}, 12);
  const SolverResult r = loops::stresscalc(L);
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_NEAR(r.R[50], 72.48924, 5e-6);     // I, in^4
  EXPECT_NEAR(r.R[58], 8.184420, 5e-7);     // k x a / (2 sin a/2), 90 deg
  // R52 keeps L^3 / 12 of the last real member: leg 2 after its tangent of
  // 1.0000000232 ft.
  EXPECT_NEAR(std::cbrt(12 * r.R[52]), 4 / 0.3048 - 1.0000000232, 2e-9);
  EXPECT_EQ(r.legcount, 2);
  EXPECT_EQ(r.lastNode, 3);
  const kit::CaptionSheet s = loops::solverCaptions(r, false);
  EXPECT_EQ(cap(s, k2, "Label38"), " 90.0000");
  EXPECT_FALSE(s.has(k2, "Label39"));
  // Node 1 is an elbow node of the node pass: 0.9 / h^0.666 (hand: 2.436267).
  EXPECT_NEAR(r.sif, 2.436267, 5e-7);
  EXPECT_TRUE(s.has(k2, "Label65"));

  const SolverResult r45 = loops::stresscalc(golden(Shape::Set45));
  ASSERT_TRUE(r45.fatal.isEmpty());
  EXPECT_NEAR(r45.angle[1], 44.9999993, 5e-8);  // elbow 2, shown on the row of node 3
  EXPECT_EQ(loops::solverCaptions(r45, false).text(k2, "Label39").toStdString(), " 45.0000");
  EXPECT_EQ(r45.legcount, 7);
  EXPECT_EQ(r45.lastNode, 8);
  // The packed system keeps no coupling of rotations about different axes,
  // nor of a moment with the force along its own axis.
  for (int n : {11, 12, 13, 16, 18, 20, 22, 26, 27}) EXPECT_EQ(r45.R[n], 0) << "R" << n;

  SolverInput flat = pipe();
  legs(flat, {{2, 0, 0}, {0, 0, -4}, {6, 0, 0}, {0, 0, 4}, {2, 0, 0}}, 12);
  const SolverResult rf = loops::stresscalc(flat);
  const kit::CaptionSheet sf = loops::solverCaptions(rf, true);
  EXPECT_EQ(rf.legcount, 5);
  EXPECT_EQ(cap(sf, k2, "thisnode"), "6");
  for (const char* l : {"Label38", "Label39", "Label40", "Label41"}) EXPECT_EQ(cap(sf, k2, l), " 90.0000");
  EXPECT_EQ(cap(sf, k2, "xcoord"), "10.000");
  EXPECT_EQ(cap(sf, k2, "ycoord"), ".000");
}

// The four golden loops, caption for caption at the shown precision: the
// stress table is the chord model's; the end loads shown (both windows) are
// the true arcs' (hand/arcs_of_record.py, golden()).
TEST(LoopSolver, GoldenLoopsCaptions) {
  struct Row {
    Shape shape;
    const char* window;
    const char* label;
    const char* text;
  };
  const Row rows[] = {
      {Shape::SixEll, "Loopin3", "mya", "10045.6"},     {Shape::SixEll, "Loopin3", "mza", "5520.3"},
      {Shape::SixEll, "Loopin3", "fxa", "-1562.5"},     {Shape::SixEll, "Loopin3", "b3end", " 23850."},
      {Shape::SixEll, "Loopin3", "b1mid", " 14695."},   {Shape::SixEll, "Loopin3", "b3mid", " 22888."},
      {Shape::SixEll, "Loopin3", "strA", " 8156."},     {Shape::SixEll, "Loopin3", "strB", " 8156."},
      {Shape::Set45, "Loopin3", "mza", "3042.3"},       {Shape::Set45, "Loopin3", "mya", "8580.9"},
      {Shape::Set45, "Loopin3", "b3end", " 17891."},    {Shape::Set45, "Loopin3", "b1start", " 16246."},
      {Shape::Set45, "Loopin3", "b2mid", " 4179."},     {Shape::Set45, "Loopin3", "b1mid", " 15435."},
      {Shape::Flat, "Loopin3", "thermal", "-2054.6"},   {Shape::Flat, "Loopin3", "netforce", "-4928.9"},
      {Shape::Flat, "Loopin3", "b2end", " 28366."},     {Shape::Flat, "Loopin3", "mids", " 11632."},
      {Shape::Flat, "Loopin3", "b1start", " 26278."},   {Shape::Flat, "Loopin3", "strB", " 10775."},
      {Shape::Flat, "Loopin3", "b2mid", " 27299."},     {Shape::Z, "Loopin3", "fza", "356.8"},
      {Shape::Z, "Loopin3", "fxa", "-883.2"},           {Shape::Z, "Loopin3", "mya", "-4080.0"},
      {Shape::Z, "Loopin3", "b2end", " 11224."},        {Shape::Z, "Loopin3", "b1start", " 11222."},
      {Shape::Z, "Loopin3", "b3end", " 3003."},         {Shape::Z, "Loopin3", "strA", " 3003."},
      {Shape::Z, "loopin2", "fxa", "-883.20"},          {Shape::Z, "Loopin3", "mxb", ".0"},
      {Shape::Z, "Loopin3", "myb", "-4080.0"},
      // The arcs' governing stress, the peak along the line: the Z offset's
      // between the first elbow's start and middle (and alike at its mirror
      // on the second); the flat loop's at the second elbow's end (and alike
      // at the third's start). The one nearer end A is named.
      {Shape::Z, "Loopin3", "arcstr", "11032. psi, Node 2, 24 % along its elbow"},
      {Shape::Flat, "Loopin3", "arcstr", "27857. psi, Node 4 End"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.label) + " shape " + std::to_string(int(row.shape)));
    const SolverResult r = loops::stresscalc(golden(row.shape));
    ASSERT_TRUE(r.fatal.isEmpty());
    const kit::CaptionSheet s = loops::solverCaptions(r, false);
    EXPECT_EQ(cap(s, row.window, row.label), row.text);
  }
  // The chord model solves as before beside them (loop_flexibility.py): its
  // end loads, ft.lbf and lbf.
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  struct Chord {
    Shape shape;
    double fx, fz, my, mz;
  };
  for (const Chord& c : {Chord{Shape::SixEll, -1544.7, kNone, 9752.7, 5948.3},
                         Chord{Shape::Set45, kNone, kNone, 8914.2, 3479.1},
                         Chord{Shape::Flat, -2092.4, kNone, 15091.4, kNone},
                         Chord{Shape::Z, -908.5, 367.3, -4206.4, kNone}}) {
    const SolverResult r = loops::stresscalc(golden(c.shape));
    SCOPED_TRACE(int(c.shape));
    const double shown[4] = {r.chordFA[0], r.chordFA[2], r.chordMA[1], r.chordMA[2]};
    const double hand[4] = {c.fx, c.fz, c.my, c.mz};
    for (int i = 0; i < 4; ++i)
      if (!std::isnan(hand[i])) EXPECT_NEAR(shown[i], hand[i], 0.05) << i;
  }
}

// Which captions each shape writes, and that the flat loop leaves elbows 3, 4 alone.
TEST(LoopSolver, EachShapeWritesItsPoints) {
  struct Case {
    Shape shape;
    int points;
    const char* last;
  };
  for (const Case& c : {Case{Shape::SixEll, 21, "strB"}, Case{Shape::Set45, 21, "strB"},
                        Case{Shape::Flat, 15, "strB"}, Case{Shape::Z, 8, "b3end"}}) {
    const SolverResult r = loops::stresscalc(golden(c.shape));
    ASSERT_EQ(int(r.points.size()), c.points);
    EXPECT_STREQ(r.points.front().caption, "strA");
    EXPECT_STREQ(r.points.back().caption, c.last);
    const kit::CaptionSheet s = loops::solverCaptions(r, false);
    if (c.shape == Shape::Flat || c.shape == Shape::Z)
      for (const char* l : {"b3start", "b4start", "b4mid", "b4end"}) EXPECT_FALSE(s.has(k3, l)) << l;
  }
}

// Node stresses of the developer view (MPa), and a line of two legs.
TEST(LoopSolver, NodePassOfATwoLegLine) {
  SolverInput L = pipe();
  legs(L, {{6, 0, 0}, {0, 0, 4}}, 0);
  const SolverResult r = loops::stresscalc(L);
  const kit::CaptionSheet s = loops::solverCaptions(r, false);
  EXPECT_EQ(cap(s, k2, "sa"), "26.26");
  EXPECT_EQ(cap(s, k2, "s1"), "34.71");
  EXPECT_EQ(cap(s, k2, "s2"), "47.40");
  EXPECT_EQ(cap(s, k2, "sb"), "47.40");
  EXPECT_EQ(cap(s, k2, "Label103"), "no elbow");
  EXPECT_FALSE(s.has(k2, "Label65"));  // no elbow node: the earlier caption stays
  for (const char* l : {"s3", "s4", "s5", "s6", "s7"}) EXPECT_FALSE(s.has(k2, l)) << l;
  EXPECT_EQ(cap(s, k2, "Label85"), "end reached");
  EXPECT_EQ(cap(s, k2, "store17"), " 5334.5971");
}

// End loads in SI and English, the friction in the net load.
TEST(LoopSolver, EndLoadUnits) {
  SolverInput L = pipe();
  legs(L, {{6, 0, 0}, {0, 0, 4}}, 0);
  L.fric = 250;
  const SolverResult e = loops::stresscalc(L);
  const kit::CaptionSheet se = loops::solverCaptions(e, false);
  // Shown: the true arcs' (on straight legs, exact beam theory at E; the
  // chord model's stiffness scale 578 for 10^6 / 1728 = 578.7037 reads
  // 0.12 % low: -1271.162 lbf, 5334.597 ft.lbf).
  EXPECT_NEAR(e.chordFA[0], -1271.162, 5e-4);
  EXPECT_NEAR(e.chordMA[1], 5334.597, 5e-4);
  const double exact = 578.7037037037037 / 578;
  EXPECT_NEAR(e.fA[0], -1271.162 * exact, 5e-3);
  EXPECT_EQ(cap(se, k3, "thermal"), "-1272.7");
  EXPECT_EQ(cap(se, k3, "fxb"), "1272.7");
  EXPECT_EQ(cap(se, k3, "netforce"), "-1022.7");
  EXPECT_EQ(cap(se, k3, "mxa"), ".0");
  EXPECT_EQ(cap(se, k2, "mxa"), ".00");
  L.si = true;
  const SolverResult s = loops::stresscalc(L);
  const kit::CaptionSheet ss = loops::solverCaptions(s, true);
  EXPECT_EQ(cap(ss, k3, "thermal"), "-5661.0");   // x 4.448
  EXPECT_EQ(cap(ss, k3, "mya"), "7242.5");        // x 1.356 (frame_model.py: 5341.092 ft.lbf)
  // End B moment by statics: r x F_A - M_A about y, end B at (19.685, 0, 13.123) ft.
  EXPECT_NEAR(e.mB[1], exact * ((-1271.162 * 4 / 0.3048 + 629.265 * 6 / 0.3048) - 5334.597), 0.05);
}

// The stress pass: SIFs below 1, a stress equal to SA, the note, zero loads.
TEST(LoopSolver, StressPassBoundaries) {
  // SIFs below 1 are raised to 1 at elbow points.
  SolverInput low = golden(Shape::Flat);
  low.sifi = 0.8;
  low.sifo = 0.6;
  SolverInput one = golden(Shape::Flat);
  one.sifi = one.sifo = 1;
  const SolverResult rl = loops::stresscalc(low), r1 = loops::stresscalc(one);
  for (size_t i = 0; i < rl.points.size(); ++i) EXPECT_DOUBLE_EQ(rl.points[i].S, r1.points[i].S);

  // A governing stress equal to SA (the larger of the chord's and the
  // arcs') stays blue; the note stays "none.".
  SolverInput eq = golden(Shape::SixEll);
  const SolverResult base = loops::stresscalc(eq);
  const double top = std::max(base.chordGoverning, base.arcGoverning);
  eq.SA = top;
  const SolverResult atSA = loops::stresscalc(eq);
  const kit::CaptionSheet sa = loops::solverCaptions(atSA, false);
  EXPECT_FALSE(atSA.overstress);
  EXPECT_EQ(cap(sa, k3, "ottflag"), "none.");
  EXPECT_EQ(sa.colorOf(k3, "ottflag"), loops::kButtonText);
  for (const auto& p : atSA.points) EXPECT_EQ(sa.colorOf(k3, p.caption), kit::kBlue) << p.caption;

  // Over by the true arcs alone: no chord cell is red, the note says so in
  // red, and the arcs' figure names its point and says it is over.
  if (base.arcGoverning > base.chordGoverning) {
    SolverInput arcs = golden(Shape::SixEll);
    arcs.SA = (base.arcGoverning + base.chordGoverning) / 2;
    const SolverResult ra = loops::stresscalc(arcs);
    const kit::CaptionSheet sa2 = loops::solverCaptions(ra, false);
    EXPECT_TRUE(ra.overstress);
    EXPECT_EQ(cap(sa2, k3, "ottflag"), "true arcs over.");
    EXPECT_EQ(sa2.colorOf(k3, "ottflag"), kit::kRed);
    EXPECT_NE(cap(sa2, k3, "arcstr").find(", over SA"), std::string::npos);
    for (const auto& p : ra.points) EXPECT_EQ(sa2.colorOf(k3, p.caption), kit::kBlue) << p.caption;
  } else {
    ADD_FAILURE() << "the golden six-elbow loop reads the arcs below the chord";
  }

  // Sc 15200 (SA 24000): the golden flat loop's rows b, c, g, h go over.
  SolverInput over = golden(Shape::Flat);
  over.SA = 24000;
  const SolverResult ro = loops::stresscalc(over);
  const kit::CaptionSheet so = loops::solverCaptions(ro, false);
  EXPECT_EQ(cap(so, k3, "ottflag"), "highlighted.");
  EXPECT_EQ(so.colorOf(k3, "ottflag"), kit::kRed);
  EXPECT_EQ(so.colorOf(k3, "b2end"), kit::kRed);
  EXPECT_EQ(so.colorOf(k3, "mids"), kit::kBlue);
  EXPECT_EQ(cap(so, k2, "ottflag"), "");  // end B, the last point, is within SA

  // No load at all: every stress a blank and a point (English) or ".000" (SI),
  // in blue; the Z offset's middles have U = 0 and resolve to 0, not NaN.
  for (Shape shape : {Shape::SixEll, Shape::Set45, Shape::Flat, Shape::Z}) {
    SolverInput zero = golden(shape);
    zero.exrin = 0;
    zero.dA = zero.dB = {0, 0, 0};
    for (bool si : {false, true}) {
      zero.si = si;
      const SolverResult rz = loops::stresscalc(zero);
      ASSERT_TRUE(rz.fatal.isEmpty());
      const kit::CaptionSheet sz = loops::solverCaptions(rz, si);
      for (const auto& p : rz.points) {
        EXPECT_EQ(cap(sz, k3, p.caption), si ? " .000" : " .") << p.caption;
        EXPECT_EQ(sz.colorOf(k3, p.caption), kit::kBlue);
      }
    }
  }
  // 17906 psi shows as 123.457 MPa.
  EXPECT_EQ(loops::stressCaption(17906 / 145.038, true).toStdString(), " 123.457");
  EXPECT_EQ(loops::stressCaption(17906.4, false).toStdString(), " 17906.");
}

// A point stress a hair each side of SA (shown with all its digits): the
// stress takes the decimals that put it where it stands. In English units a
// stress of 30000.4 psi over an SA of 30000.2 showed " 30000.", a pass.
TEST(LoopSolver, AStressAHairOverSaShowsTheDigitsThatFailIt) {
  const struct {
    bool si;
    double S, SA;
    const char* shown;
  } cases[] = {{false, 30000.4, 30000.2, " 30000.4"}, {false, 30000.1, 30000.2, " 30000."},
               {false, 30000.2, 30000.2, " 30000."},  {false, 30000.6, 30000.2, " 30001."},
               {true, 206.8430004, 206.843, " 206.8430004"}, {true, 206.843, 206.843, " 206.843"},
               // 1 ulp and 7e-6 over: the cell (1300 twips) holds seven
               // decimals more in psi, six in MPa; past them one unit of
               // the last over SA.
               {false, std::nextafter(30000.2, 4e4), 30000.2, " 30000.2000001"},
               {false, 30000.2 + 7e-6, 30000.2, " 30000.20001"},
               {true, std::nextafter(206.843, 300.0), 206.843, " 206.843000001"},
               {true, 206.843 + 7e-6, 206.843, " 206.84301"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.S);
    loops::SolverResult r;
    r.SA = c.SA;
    r.points.push_back({"strA", c.S, c.S > c.SA});
    const kit::CaptionSheet s = loops::solverCaptions(r, c.si);
    EXPECT_EQ(s.text(loops::kLoopin3, "strA").toStdString(), c.shown);
    EXPECT_EQ(s.colorOf(loops::kLoopin3, "strA"), c.S > c.SA ? kit::kRed : kit::kBlue);
    EXPECT_LE(kit::textTwips(s.text(loops::kLoopin3, "strA")), kit::textRoom(loops::kStressCellTwips, false));
  }
}

// Mitred corners (no bend radius: SIFs of 1 at every point, all three points
// on the corner): the stress is |M| / Z whatever the axes, M = r x F_A - M_A
// at the corner, with the anchors moved across the loop's plane; no part of
// the moment is lost on the elbow's axes.
TEST(LoopSolver, MitredCornersLoseNoPartOfTheMoment) {
  const struct {
    Shape shape;
    std::vector<int> rows;  // the caption row of the elbow at corner 1, 2, ...
  } cases[] = {{Shape::SixEll, {1, 2, 3, 4, 5, 6}},
               {Shape::Set45, {1, 2, 3, 4, 5, 6}},
               {Shape::Flat, {1, 2, 5, 6}},
               {Shape::Z, {1, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.shape));
    SolverInput in = golden(c.shape);
    in.bendrad = 0;
    in.nodeRad = {};
    in.dA = {85.0392, 40, -30};
    in.dB = {-85.0392, -25, 60};
    QString focus;
    EXPECT_EQ(loops::lineFault(in, focus).toStdString(), "");
    const SolverResult r = loops::stresscalc(in);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const double k = 12 / 0.3048, mf = 1.356 * 8.85075;  // in per m; in.lbf per ft.lbf
    const double F[3] = {r.R[28], r.R[32], r.R[35]}, MA[3] = {mf * r.R[10], mf * r.R[17], mf * r.R[23]};
    double P[3] = {0, 0, 0};
    for (size_t n = 1; n <= c.rows.size(); ++n) {
      for (int a = 0; a < 3; ++a) P[a] += k * in.leg[n - 1][a];
      const double M[3] = {P[1] * F[2] - P[2] * F[1] - MA[0], P[2] * F[0] - P[0] * F[2] - MA[1],
                           P[0] * F[1] - P[1] * F[0] - MA[2]};
      const double size = std::sqrt(M[0] * M[0] + M[1] * M[1] + M[2] * M[2]) / in.Z;
      ASSERT_GT(size, 100);
      for (const char* part : {"start", "mid", "end"}) {
        const std::string caption = "b" + std::to_string(c.rows[n - 1]) + part;
        const auto p = std::find_if(r.points.begin(), r.points.end(),
                                    [&](const loops::PointStress& s) { return caption == s.caption; });
        ASSERT_NE(p, r.points.end()) << caption;
        EXPECT_NEAR(p->S, size, 1e-9 * size) << caption;
      }
    }
  }
}

// The golden loops with their anchors moved in three directions.
SolverInput moved(Shape s) {
  SolverInput in = golden(s);
  in.dA = {85.0392, 40, -30};
  in.dB = {-85.0392, -25, 60};
  return in;
}

// A line typed in another orientation, its end movements with it: every
// point's stress is the one of the shape's own orientation (the points and
// their axes follow the legs as typed; the end B sums took leg 7 along x and
// the elbows the shape's fixed axes). A proper turn (x -> z, y -> x, z -> y),
// a quarter turn about z and a mirror (y -> -y).
TEST(LoopSolver, PointsFollowTheLegsAsTyped) {
  using V = std::array<double, 3>;
  const struct {
    const char* name;
    V (*turn)(const V&);
  } turns[] = {{"x to z, y to x, z to y", [](const V& v) { return V{v[1], v[2], v[0]}; }},
               {"a quarter turn about z", [](const V& v) { return V{-v[1], v[0], v[2]}; }},
               {"mirrored in y", [](const V& v) { return V{v[0], -v[1], v[2]}; }}};
  for (Shape shape : {Shape::SixEll, Shape::Set45, Shape::Flat, Shape::Z}) {
    const SolverInput in = moved(shape);
    const SolverResult base = loops::stresscalc(in);
    ASSERT_TRUE(base.fatal.isEmpty());
    for (const auto& t : turns) {
      SCOPED_TRACE(std::string(t.name) + " shape " + std::to_string(int(shape)));
      SolverInput typed = in;
      for (auto& l : typed.leg) l = t.turn(l);
      typed.dA = t.turn(in.dA);
      typed.dB = t.turn(in.dB);
      QString focus;
      EXPECT_EQ(loops::lineFault(typed, focus).toStdString(), "");
      const SolverResult r = loops::stresscalc(typed);
      ASSERT_TRUE(r.fatal.isEmpty());
      ASSERT_EQ(r.points.size(), base.points.size());
      for (size_t i = 0; i < r.points.size(); ++i)
        EXPECT_NEAR(r.points[i].S, base.points[i].S, 1e-9 * base.points[i].S + 1e-9) << base.points[i].caption;
    }
  }
}

// B31.3 319.3.2: the displacement stress range at the reference modulus Ec.
// Loads solved with Eh = 0.8 Ec are 0.8 of those at Ec; the stresses are the
// ones of Ec (the node column scaled them so; the stress pass did not).
TEST(LoopSolver, StressRangeIsTakenAtTheReferenceModulus) {
  for (Shape shape : {Shape::SixEll, Shape::Z}) {
    SCOPED_TRACE(int(shape));
    const SolverInput atEc = moved(shape);
    SolverInput hot = atEc;
    hot.eh = 0.8 * hot.ec;
    const SolverResult c = loops::stresscalc(atEc), h = loops::stresscalc(hot);
    ASSERT_TRUE(c.fatal.isEmpty() && h.fatal.isEmpty());
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(h.fA[i], 0.8 * c.fA[i], 1e-9 * std::abs(c.fA[i]) + 1e-9);
      EXPECT_NEAR(h.mA[i], 0.8 * c.mA[i], 1e-9 * std::abs(c.mA[i]) + 1e-9);
    }
    for (size_t i = 0; i < c.points.size(); ++i)
      EXPECT_NEAR(h.points[i].S, c.points[i].S, 1e-9 * c.points[i].S) << c.points[i].caption;
    for (size_t k = 0; k < c.nodeStress.size(); ++k)
      EXPECT_NEAR(h.nodeStress[k], c.nodeStress[k], 1e-9 * c.nodeStress[k] + 1e-12) << k;
  }
}

// A line that is not its shape's has no verdict: refused naming the leg or
// node at fault (the walk ended at the zero leg and the points stood on
// another line: .000 everywhere for a zero leg 1, the leg before a zero last
// leg dropped, 940 to 933,807 MPa over for a zero middle leg, leg 7 dropped
// for a bend radius at node 7).
TEST(LoopSolver, LinesThatAreNotTheShapesAreRefusedNamingTheBox) {
  const struct {
    const char* name;
    Shape shape;
    void (*edit)(SolverInput&);
    const char* message;
    const char* focus;
  } cases[] = {
      {"zero leg 1", Shape::SixEll, [](SolverInput& in) { in.leg[0] = {0, 0, 0}; },
       "Leg 1 has no length: the 6 Ell. Loop runs through legs 1 to 7, each with a length.", "xin1"},
      {"zero leg 2", Shape::Z, [](SolverInput& in) { in.leg[1] = {0, 0, 0}; },
       "Leg 2 has no length: the Z- Offset runs through legs 1 to 3, each with a length.", "xin2"},
      {"zero middle leg", Shape::Flat, [](SolverInput& in) { in.leg[2] = {0, 0, 0}; },
       "Leg 3 has no length: the Flat Loop runs through legs 1 to 5, each with a length.", "xin3"},
      {"zero last leg", Shape::Set45, [](SolverInput& in) { in.leg[6] = {0, 0, 0}; },
       "Leg 7 has no length: the 45 set-over loop runs through legs 1 to 7, each with a length.", "xin7"},
      {"a leg past the last", Shape::Z, [](SolverInput& in) { in.leg[3] = {0, 0, 2}; },
       "Leg 4 lies past the last leg of the Z- Offset (leg 3): its stress pass has no point on it.", "zin4"},
      {"a bend radius at node 7", Shape::SixEll, [](SolverInput& in) { in.nodeRad[6] = 12; },
       "Node 7 ends the line of the 6 Ell. Loop: no elbow stands there (bend radius 0).", "bendrad7"},
      {"a bend radius past the last node", Shape::Flat, [](SolverInput& in) { in.nodeRad[5] = 12; },
       "Node 6 lies past the last leg of the Flat Loop (leg 5): no elbow stands there (bend radius 0).", "bendrad6"},
      {"opposite legs", Shape::Flat, [](SolverInput& in) { in.leg[1] = {-3, 0, 0}; },
       "Legs 1 and 2 are parallel or opposite: no elbow can join them.", "bendrad1"},
      {"parallel legs at a mitred corner", Shape::Z,
       [](SolverInput& in) {
         in.nodeRad[1] = 0;
         in.leg[2] = {0, 0, -3};
       },
       "Legs 2 and 3 are parallel or opposite: no elbow can join them.", "bendrad2"},
      {"an elbow of another angle", Shape::SixEll, [](SolverInput& in) { in.leg[1] = {1, 1, 0}; },
       "The elbow at node 1 turns 45.0000 degrees: the 6 Ell. Loop turns 90 degrees there.", "xin2"},
      {"a 45 degree elbow at 90", Shape::Set45, [](SolverInput& in) { in.leg[2] = {0, -3, -3}; },
       "The elbow at node 2 turns 90.0000 degrees: the 45 set-over loop turns 45 degrees there.", "xin3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SolverInput in = golden(c.shape);
    c.edit(in);
    QString focus = QStringLiteral("stale");
    EXPECT_EQ(loops::lineFault(in, focus).toStdString(), c.message);
    EXPECT_EQ(focus.toStdString(), c.focus);
  }
  for (Shape shape : {Shape::SixEll, Shape::Set45, Shape::Flat, Shape::Z}) {
    QString focus = QStringLiteral("stale");
    EXPECT_EQ(loops::lineFault(golden(shape), focus).toStdString(), "") << int(shape);
    EXPECT_EQ(focus.toStdString(), "");
  }
}

// Inputs with no defined result are refused with their field, never solved.
TEST(LoopSolver, RefusedInputs) {
  struct Case {
    const char* name;
    void (*edit)(SolverInput&);
    const char* focus;
  };
  const Case cases[] = {
      {"Ec 0", [](SolverInput& in) { in.ec = 0; }, "ecin"},
      {"Ec negative", [](SolverInput& in) { in.ec = -29.5; }, "ecin"},
      {"Eh 0", [](SolverInput& in) { in.eh = 0; }, "EHin"},
      {"D 0", [](SolverInput& in) { in.dia = 0; }, "diain"},
      {"t 0", [](SolverInput& in) { in.wall = 0; }, "wtin"},
      {"t = D/2", [](SolverInput& in) { in.wall = in.dia / 2; }, "wtin"},
      {"no common radius at an elbow", [](SolverInput& in) { in.bendrad = 0; }, "bendrad"},
      {"parallel legs at an elbow", [](SolverInput& in) { in.leg[1] = {3, 0, 0}; }, "bendrad1"},
      {"opposite legs at an elbow", [](SolverInput& in) { in.leg[1] = {-3, 0, 0}; }, "bendrad1"},
      {"no section modulus", [](SolverInput& in) { in.Z = 0; }, ""},
      {"NaN modulus", [](SolverInput& in) { in.ec = std::numeric_limits<double>::quiet_NaN(); }, "ecin"},
      {"huge legs", [](SolverInput& in) { in.leg[0] = {1e308, 0, 0}; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolverInput in = golden(Shape::Flat);
    c.edit(in);
    const SolverResult r = loops::stresscalc(in);
    EXPECT_FALSE(r.fatal.isEmpty());
    EXPECT_EQ(r.focus.toStdString(), c.focus);
    EXPECT_TRUE(r.points.empty());
  }
}

// The end loads fit their captions: above 10^6 the scientific pattern, as the
// friction and weights take it (a friction of 7e9 N gave "-11596585336.9", cut).
TEST(LoopCaptions, EndLoadsAboveAMillionTakeTheScientificPattern) {
  const std::pair<double, const char*> rows[] = {
      {-2092.4, "-2092.4"}, {1000000, "1000000.0"}, {-11596585336.9, " -1.1597 e+10"}};
  for (const auto& [v, shown] : rows) {
    loops::SolverResult r;
    r.thermal = r.netforce = v;
    const kit::CaptionSheet s = loops::solverCaptions(r, true);
    EXPECT_EQ(s.text(QString::fromLatin1(loops::kLoopin3), "thermal").toStdString(), shown) << v;
    EXPECT_EQ(s.text(QString::fromLatin1(loops::kLoopin3), "netforce").toStdString(), shown) << v;
  }
}
}  // namespace
