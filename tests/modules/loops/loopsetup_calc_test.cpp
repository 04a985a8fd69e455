// The loop set-up and input checks against tests/modules/loops/hand/loop_setup.py,
// and the elbows of the set-over loop, the Z offset, the six-elbow loop with
// its anchors moved and the flat loop moved across its plane against
// hand/set45_elbows.py, hand/z_elbows.py, hand/six_elbow_mixed_signs.py and
// hand/flat_sideways.py.
#include <gtest/gtest.h>

#include <QByteArray>

#include "kit/val.h"
#include "modules/loops/loopsetupcalc.h"
#include "modules/loops/loopsolvercaptionscalc.h"

namespace {

using loops::LoopEntry;
using loops::Shape;

const QString kP = QString::fromLatin1(loops::kPipeloop);
const QString k2 = QString::fromLatin1(loops::kLoopin2);
const QString k3 = QString::fromLatin1(loops::kLoopin3);

// The golden pipe in English units, flat loop a 150, b 10, c 15, d 8 ft.
LoopEntry goldenEntry(Shape shape = Shape::Flat) {
  LoopEntry e;
  e.si = false;
  e.shape = shape;
  e.india = "8.625", e.inwall = "0.322", e.inemod = "29.5", e.inpois = "0.3";
  e.scin = "20000", e.SHin = "20000", e.fcin = "1.0";
  e.basetemp = "70", e.Optemp = "230", e.Material = "Carbon steel", e.expansion = "0.00186";
  e.infric = "0.3", e.inrad = "12";
  e.indima = "150", e.indimb = "10", e.indimc = "15", e.indimd = "8", e.indime = "0";
  e.pwgt = "490", e.fwgt = "62.4", e.iwgt = "11", e.ithk = "2", e.cwgt = "169", e.cthk = "0.04";
  e.dA = {"0", "0", "0"};
  e.dB = {"0", "0", "0"};
  if (shape == Shape::SixEll || shape == Shape::Set45) e.indimc = "6", e.indimd = "15", e.indime = "8";
  if (shape == Shape::Z) {
    e.indima = "30", e.indimb = "15", e.indimc = "30", e.indimd = "0", e.indime = "0";
    e.pwgt = e.fwgt = e.iwgt = e.ithk = e.cwgt = e.cthk = "0";
  }
  return e;
}

LoopEntry siEntry() {
  LoopEntry e = goldenEntry();
  e.si = true;
  e.india = "219.1", e.inwall = "8.18", e.inrad = "304.8", e.inemod = "207000";
  e.scin = e.SHin = "137.9", e.expansion = "0.0012";
  e.pwgt = "7850", e.fwgt = "1000", e.iwgt = "140", e.ithk = "50", e.cwgt = "2700", e.cthk = "1";
  e.indima = "50", e.indimb = "2", e.indimc = "4", e.indimd = "3";
  return e;
}

// The 45 degree set-over loop in SI: 219.1 x 8.18 mm, E 203000 MPa,
// Sc = Sh = 138 MPa, R 304.8 mm, a/b/c/d/e = 50/3/5/4/2.5 m.
LoopEntry setOverEntry() {
  LoopEntry e = siEntry();
  e.shape = Shape::Set45;
  e.inemod = "203000";
  e.scin = e.SHin = "138";
  e.indimb = "3", e.indimc = "5", e.indimd = "4", e.indime = "2.5";
  return e;
}

std::string cap(const kit::CaptionSheet& s, const QString& w, const char* l) {
  EXPECT_TRUE(s.has(w, l)) << l;
  return s.text(w, l).toStdString();
}

TEST(LoopSetup, GoldenEnglishCaptions) {
  const loops::SetupResult r = loops::setup(goldenEntry());
  ASSERT_TRUE(r.fatal.isEmpty());
  const kit::CaptionSheet& s = r.sheet;
  EXPECT_EQ(cap(s, kP, "pmodulus"), "16.80909951848");
  EXPECT_EQ(cap(s, kP, "sifi"), "2.4387");
  EXPECT_EQ(cap(s, kP, "sifo"), "2.0322");
  EXPECT_EQ(cap(s, kP, "pwgtout"), " 28.58");
  EXPECT_EQ(cap(s, kP, "fwgtout"), " 21.68");
  EXPECT_EQ(cap(s, kP, "iwgtout"), " 5.1");
  EXPECT_EQ(cap(s, kP, "cwgtout"), " 1.87");
  EXPECT_EQ(cap(s, k3, "netwgt"), " 57.2");
  // The pattern puts the sign before its leading blank. On the net weight
  // unrounded (hand/loop_setup.py): -0.3 x 57.2266 x 167.5 = -2875.64; on
  // the 57.2 shown it would read -2874.3.
  EXPECT_EQ(cap(s, k3, "fric"), " -2875.6");
  EXPECT_EQ(cap(s, kP, "allstr"), "30000");
  EXPECT_EQ(cap(s, k3, "allstr"), "30000");
  EXPECT_EQ(cap(s, k3, "expguide"), " 3.3");
  EXPECT_EQ(cap(s, k3, "expelbow"), " 3.6");
  EXPECT_EQ(cap(s, k2, "dxa"), " 85.0392");
  EXPECT_EQ(cap(s, k2, "dxb"), " -85.0392");
  EXPECT_EQ(cap(s, k2, "ecin"), "29.5");
  EXPECT_EQ(cap(s, k2, "EHin"), "29.5");
  EXPECT_EQ(cap(s, k2, "exrin"), "1.86");
  EXPECT_EQ(cap(s, k3, "Label10"), "psi");
  // The flat loop: five legs in m, bends on nodes 1 to 4, rows d and f hidden.
  EXPECT_EQ(cap(s, k2, "xin1"), "3.048");
  EXPECT_EQ(cap(s, k2, "zin2"), "-4.572");
  EXPECT_EQ(cap(s, k2, "xin3"), "4.8768");
  EXPECT_EQ(cap(s, k2, "bendrad4"), "12");
  EXPECT_EQ(cap(s, k2, "bendrad5"), "0");
  EXPECT_EQ(cap(s, k2, "xin6"), "0");
  EXPECT_EQ(s.visibleOf(k3, "Labeld"), 0);
  EXPECT_EQ(cap(s, k3, "Labele"), "Node 5");
  EXPECT_EQ(s.visibleOf(k3, "Frendforces"), 1);
  EXPECT_EQ(s.visibleOf(k3, "frendloads"), 0);
}

TEST(LoopSetup, SiCaseOfTheSectionWeightsAndFriction) {
  const loops::SetupResult r = loops::setup(siEntry());
  const kit::CaptionSheet& s = r.sheet;
  EXPECT_NEAR(r.A, 5420.27, 0.005);
  EXPECT_NEAR(r.Af, 32282.6, 0.05);
  EXPECT_NEAR(r.I, 72.5244, 5e-5);
  EXPECT_NEAR(r.Z, 16.8153, 5e-5);
  EXPECT_NEAR(r.h, 0.224178, 5e-7);
  EXPECT_EQ(cap(s, kP, "sifi"), "2.4388");
  EXPECT_EQ(cap(s, kP, "sifo"), "2.0324");
  EXPECT_EQ(cap(s, kP, "pwgtout"), " 42.55");
  EXPECT_EQ(cap(s, kP, "fwgtout"), " 32.28");
  EXPECT_EQ(cap(s, kP, "iwgtout"), " 5.92");
  EXPECT_EQ(cap(s, kP, "cwgtout"), " 2.72");
  EXPECT_EQ(cap(s, k3, "netwgt"), " 83.5");
  // Friction on the net weight 83.4647 unrounded (not the 83.5 shown, which
  // gave -13269.987), L = 50 + 2 + 4/2 m: -9.81 x 0.3 x 83.4647 x 54.
  EXPECT_NEAR(r.F, -13264.384, 0.0005);
  EXPECT_EQ(cap(s, k3, "fric"), " -13264.4");
  EXPECT_EQ(cap(s, kP, "allstr"), "206.85");
  EXPECT_EQ(cap(s, k2, "ecin"), "30.022866");
  EXPECT_EQ(cap(s, k2, "dxa"), " 60.0000");
  EXPECT_EQ(cap(s, k3, "expguide"), " 60.0");
  EXPECT_EQ(cap(s, k3, "expelbow"), " 62.4");
  EXPECT_EQ(cap(s, k3, "Label11"), "MPa");
}

// The Z offset's end displacements: the typed texts on the results window,
// millimetres for the solver in both unit systems.
TEST(LoopSetup, ZOffsetEndDisplacements) {
  LoopEntry e = goldenEntry(Shape::Z);
  e.dA = {"2", "0", "-0.5"};
  e.dB = {"- 1", "0", "0"};
  const loops::SetupResult eng = loops::setup(e);
  EXPECT_DOUBLE_EQ(eng.solver.dA[0], 50.8);
  EXPECT_DOUBLE_EQ(eng.solver.dA[2], -12.7);
  EXPECT_DOUBLE_EQ(eng.solver.dB[0], -25.4);
  EXPECT_EQ(cap(eng.sheet, k3, "dxa"), "2");
  EXPECT_EQ(cap(eng.sheet, k3, "dxb"), "- 1");
  EXPECT_EQ(cap(eng.sheet, k2, "dxa"), "50.8");
  EXPECT_FALSE(eng.sheet.has(k3, "expguide"));
  e.si = true;
  const loops::SetupResult si = loops::setup(e);
  EXPECT_DOUBLE_EQ(si.solver.dA[0], 2);
  EXPECT_DOUBLE_EQ(si.solver.dB[0], -1);
  EXPECT_EQ(cap(si.sheet, k2, "dxb"), "-1");
  EXPECT_EQ(cap(si.sheet, k3, "Labela"), "Node 1");
  EXPECT_EQ(si.sheet.visibleOf(k3, "Frdispls"), 1);
}

TEST(LoopSetup, SlidingLengthAndFrictionSign) {
  LoopEntry six = goldenEntry(Shape::SixEll);
  six.indima = "100", six.indimb = "10", six.indimc = "8", six.indimd = "6";
  six.pwgt = "490", six.fwgt = "62.4", six.iwgt = six.cwgt = "0";
  six.expansion = "0.0015";
  const loops::SetupResult r6 = loops::setup(six);
  EXPECT_EQ(cap(r6.sheet, k3, "netwgt"), " 50.3");
  // -0.3 x 50.2592 x 121 on the net weight unrounded (50.3 shown: -1825.89).
  EXPECT_NEAR(r6.F, -1824.41, 0.005);
  LoopEntry s45 = six;
  s45.shape = Shape::Set45;
  EXPECT_NEAR(loops::setup(s45).L, 118.6569, 5e-5);
  six.expansion = "-0.0015";  // cooling: the friction turns
  EXPECT_NEAR(loops::setup(six).F, 1824.41, 0.005);
  EXPECT_EQ(loops::setup(goldenEntry(Shape::Z)).F, 0);
}

// The checks: the cases of the window's definition and the mends, one table.
TEST(LoopSetup, InputChecks) {
  const std::string fatal = loops::kFatal;
  const std::string positive = loops::kNeedPositive, zeroOrMore = loops::kNeedZeroOrMore;
  const std::string nonZero = loops::kNeedNonZero, number = loops::kNeedNumber, bore = loops::kNeedBore;
  const std::string beyond = loops::kBeyondAnyPipe;
  struct Case {
    const char* name;
    LoopEntry e;
    std::string message;
    const char* focus;
  };
  auto with = [](LoopEntry e, void (*f)(LoopEntry&)) {
    f(e);
    return e;
  };
  LoopEntry si = siEntry();
  si.india = "168.3";
  si.inwall = "7.11";
  si.inrad = "168.3";
  si.indimb = "2";
  LoopEntry flat = si;
  flat.inrad = "100";
  flat.india = "100";
  LoopEntry s45 = flat;
  s45.shape = Shape::Set45;
  s45.indimd = "1", s45.indime = "1";
  LoopEntry z = goldenEntry(Shape::Z);
  const Case cases[] = {
      {"SI radius equal to D passes", si, "", ""},
      {"SI radius under D", with(si, [](LoopEntry& e) { e.inrad = "168.2"; }), "Bend radius is less than 1D", "inrad"},
      {"flat c = 2r passes", with(flat, [](LoopEntry& e) { e.indimc = "0.2"; }), "", ""},
      {"flat c under 2r", with(flat, [](LoopEntry& e) { e.indimc = "0.199"; }),
       "Length 'c' is less than two bend radii.", "indimc"},
      // Leg 2 of the 45 degree loop, c sqrt 2, holds a 90 and a 45 degree
      // elbow's tangents, R (1 + tan 22.5) = R sqrt 2: c from R.
      {"45 c at r passes", with(s45, [](LoopEntry& e) { e.indimc = "0.1"; }), "", ""},
      {"45 c under r", with(s45, [](LoopEntry& e) { e.indimc = "0.0999"; }),
       "Length 'c' is less than bend radius alone.", "indimc"},
      {"45 d under sqrt 2 r", with(s45, [](LoopEntry& e) { e.indimd = "0.1414"; }),
       "Length 'd' is less than 1.4142 bend radii.", "indimd"},
      // f below B31.3 302.3.5(d)'s 0.15 is the range table's to refuse, naming
      // its band; only a missing f is the check's.
      {"f 0.15 passes", with(si, [](LoopEntry& e) { e.fcin = "0.15"; }), "", ""},
      {"f 0.2 passes", with(si, [](LoopEntry& e) { e.fcin = "0.2"; }), "", ""},
      {"f 0 missing", with(si, [](LoopEntry& e) { e.fcin = "0"; }), positive, "fcin"},
      {"f 0.21 passes", with(si, [](LoopEntry& e) { e.fcin = "0.21"; }), "", ""},
      {"expansion one blank", with(si, [](LoopEntry& e) { e.expansion = " "; }), nonZero, "expansion"},
      {"contraction passes", with(si, [](LoopEntry& e) { e.expansion = "-0.0012"; }), "", ""},
      {"Poisson 0.5 passes", with(si, [](LoopEntry& e) { e.inpois = "0.5"; }), "", ""},
      {"Poisson 0.51", with(si, [](LoopEntry& e) { e.inpois = "0.51"; }), fatal, ""},
      {"friction 0 passes", with(si, [](LoopEntry& e) { e.infric = "0"; }), "", ""},
      {"negative density", with(si, [](LoopEntry& e) { e.fwgt = "-1"; }), zeroOrMore, "fwgt"},
      {"wall half the diameter", with(si, [](LoopEntry& e) { e.inwall = "84.15"; }), bore, "inwall"},
      {"six-elbow e under r", with(goldenEntry(Shape::SixEll), [](LoopEntry& e) { e.indime = "0.9"; }),
       "Half-length 'e' is less than one bend radii.", "indime"},
      {"Z b under 2r", with(z, [](LoopEntry& e) { e.indimb = "1.99"; }), "Length 'b' is less than two bend radii.",
       "indimb"},
      {"Z negative density not tested", with(z, [](LoopEntry& e) { e.pwgt = "-5"; }), "", ""},
      {"Z dyb a lone minus", with(z, [](LoopEntry& e) { e.dB[1] = "-"; }), number, "dyb"},
      {"Z dxa empty", with(z, [](LoopEntry& e) { e.dA[0] = ""; }), number, "dxa"},
      {"Z dza 1,5", with(z, [](LoopEntry& e) { e.dA[2] = "1,5"; }), number, "dza"},
      {"several faults: the first", with(si, [](LoopEntry& e) { e.inemod = "0", e.indimb = "0", e.inrad = "1"; }),
       positive, "inemod"},
      {"letters in the diameter", with(si, [](LoopEntry& e) { e.india = "abc"; }), positive, "india"},
      // Values beyond any pipe: the fatal message in their box's place.
      {"Sc 1e308", with(si, [](LoopEntry& e) { e.scin = "1e308"; }), beyond, "scin"},
      {"Sh -1e308", with(si, [](LoopEntry& e) { e.SHin = "-1e308"; }), beyond, "SHin"},
      {"f 1e15", with(si, [](LoopEntry& e) { e.fcin = "1e15"; }), beyond, "fcin"},
      {"OD 1e308, not under its bend radius", with(si, [](LoopEntry& e) { e.india = "1e308"; }), beyond, "india"},
      {"OD 1e999", with(si, [](LoopEntry& e) { e.india = "1e999"; }), beyond, "india"},
      {"density 1e308", with(si, [](LoopEntry& e) { e.pwgt = "1e308"; }), beyond, "pwgt"},
      {"density just below the limit passes", with(si, [](LoopEntry& e) { e.pwgt = "9.9e14"; }), "", ""},
      {"expansion -1e308", with(si, [](LoopEntry& e) { e.expansion = "-1e308"; }), beyond, "expansion"},
      {"leg e 1e308", with(goldenEntry(Shape::SixEll), [](LoopEntry& e) { e.indime = "1e308"; }), beyond, "indime"},
      {"Z dxb 1e308", with(z, [](LoopEntry& e) { e.dB[0] = "1e308"; }), beyond, "dxb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const loops::Refusal r = loops::errorchecker(c.e);
    EXPECT_EQ(r.message.toStdString(), c.message);
    EXPECT_EQ(r.focus.toStdString(), c.focus);
    // A reason is named by its box in the window; the disabled Poisson box
    // and the leg checks give whole messages.
    const bool reason = c.message != fatal && c.message.rfind("enter", 0) == 0;
    if (reason || c.message == fatal) EXPECT_EQ(r.reason, reason);
  }
}

// Execute end to end: the clearing, the set-up and the solver in one sheet;
// inputs beyond any pipe end in the essential-data message, never Inf or NaN.
TEST(LoopSetup, ExecuteEndToEnd) {
  const loops::RunResult r = loops::execute(goldenEntry(Shape::Flat));
  ASSERT_TRUE(r.refusal.ok());
  // The end loads the true arcs' (hand/arcs_of_record.py, golden()); the
  // stress table the chord model's.
  EXPECT_EQ(cap(r.sheet, k3, "thermal"), "-2054.6");
  EXPECT_EQ(cap(r.sheet, k3, "b2end"), " 28366.");
  EXPECT_EQ(cap(r.sheet, k3, "b3start"), " ");  // cleared, not written by the flat loop
  EXPECT_EQ(cap(r.sheet, k3, "fxa"), "-2054.6");
  const loops::RunResult z = loops::execute(goldenEntry(Shape::Z));
  ASSERT_TRUE(z.refusal.ok());
  EXPECT_EQ(cap(z.sheet, k3, "fza"), "356.8");
  EXPECT_EQ(cap(z.sheet, k3, "b2end"), " 11224.");
  EXPECT_EQ(cap(z.sheet, k3, "dxa"), "0");
  for (const char* big : {"1e308", "1e200"}) {
    LoopEntry e = goldenEntry();
    e.inemod = big;
    e.expansion = big;
    const loops::RunResult rb = loops::execute(e);
    EXPECT_EQ(rb.refusal.message.toStdString(), loops::kBeyondAnyPipe) << big;
    EXPECT_EQ(rb.refusal.focus.toStdString(), "inemod") << big;
  }
}

}  // namespace

namespace {
// The end displacement texts the solver takes: the whole text a number.
TEST(LoopSetup, StrictEndDisplacementText) {
  double v = 0;
  EXPECT_TRUE(loops::strictNumber("- 85.0392", &v));
  EXPECT_DOUBLE_EQ(v, -85.0392);
  EXPECT_TRUE(loops::strictNumber(" 2 ", &v));
  EXPECT_DOUBLE_EQ(v, 2);
  for (const char* bad : {"", "-", ".", "1,5", "abc", "2x", "inf", "nan", "1e999"})
    EXPECT_FALSE(loops::strictNumber(bad, &v)) << bad;
}
}  // namespace

namespace {
// The set-over loop's elbows 1, 2, 5 and 6 against the hand check
// tests/modules/loops/hand/set45_elbows.py: the moment at each point resolved
// with its signs into the elbow's in-plane, out-of-plane and torsion axes
// (B31.3 319.4.4, Fig. 319.4.4B), SIFs on the in-plane and out-of-plane parts.
TEST(LoopSetup, SetOverElbowsTakeTheSignedMomentInTheirOwnAxes) {
  struct Row {
    const char* caption;
    const char* shown;  // MPa, " #.000"
  };
  // Elbows 2 and 5 showed 10.179 / 8.251 at the start and middle when My and
  // Mz were split by their sizes alone. The SIFs unrounded (the four
  // decimals shown gave b1mid and b6mid 47.991).
  const Row rows[] = {
      {"b1start", " 49.041"}, {"b1mid", " 47.992"}, {"b1end", " 45.749"},
      {"b2start", " 14.568"}, {"b2mid", " 12.672"}, {"b2end", " 10.118"},
      {"b5start", " 10.118"}, {"b5mid", " 12.672"}, {"b5end", " 14.568"},
      {"b6start", " 45.749"}, {"b6mid", " 47.992"}, {"b6end", " 49.041"},
  };
  const loops::RunResult r = loops::execute(setOverEntry());
  ASSERT_TRUE(r.refusal.ok()) << r.refusal.message.toStdString();
  for (const Row& row : rows) EXPECT_EQ(cap(r.sheet, k3, row.caption), row.shown) << row.caption;
}

// tests/modules/loops/hand/z_elbows.py: the Z offset a/b/c = 3.1/3/5 m of the
// set-over loop's pipe, anchor B moved 80 mm sideways (y). Each elbow point
// takes the moment resolved with its signs into the elbow's axes.
TEST(LoopSetup, ZOffsetElbowsTakeTheSignedMomentInTheirOwnAxes) {
  LoopEntry e = setOverEntry();
  e.shape = Shape::Z;
  e.indima = "3.1", e.indimb = "3", e.indimc = "5", e.indimd = "0", e.indime = "0";
  e.pwgt = e.fwgt = e.iwgt = e.ithk = e.cwgt = e.cthk = "0";
  e.dA = {"0", "0", "0"};
  e.dB = {"0", "80", "0"};
  // The split of the middles by sizes shows b1mid 91.991 and b2mid 81.833
  // (hand/z_elbows.py). The SIFs unrounded, not their four decimals shown.
  const std::pair<const char*, const char*> rows[] = {
      {"b1start", " 71.759"}, {"b1mid", " 89.775"}, {"b1end", " 79.198"},
      {"b2start", " 69.105"}, {"b2mid", " 67.469"},  {"b2end", " 63.233"},
  };
  const loops::RunResult r = loops::execute(e);
  ASSERT_TRUE(r.refusal.ok()) << r.refusal.message.toStdString();
  for (const auto& [caption, shown] : rows) EXPECT_EQ(cap(r.sheet, k3, caption), shown) << caption;
}
}  // namespace

namespace {
// The six-elbow loop of tests/modules/loops/hand/six_elbow_mixed_signs.py:
// 219.1 x 8.18 mm, E 203000 MPa, Sc 60, Sh 40, f 1.0 (SA 85 MPa), expansion
// 0.0048, no friction, R 304.8 mm, a/b/c/d/e = 50/2.4/9.1/4.7/6 m.
LoopEntry mixedSignsEntry() {
  LoopEntry e = setOverEntry();
  e.shape = Shape::SixEll;
  e.scin = "60", e.SHin = "40", e.expansion = "0.0048", e.infric = "0";
  e.indimb = "2.4", e.indimc = "9.1", e.indimd = "4.7", e.indime = "6";
  return e;
}

struct Shown {
  const char* caption;
  const char* text;  // MPa, " #.000"
};

// The developer view's end displacements typed over the run's: anchor A
// 272/124/296 mm, anchor B 372/-164/-292 mm put Mx and My of opposite signs
// at the middles of elbows 1 and 6 (the frame model of the true arcs gives
// Mx 74,052, My -61,856, Mz 44,274 in.lbf at elbow 1's: out-of-plane
// (Mx - My) / sqrt 2 = 96,100, torsion (Mx + My) / sqrt 2 = 8,620, 91.575
// MPa). Each point takes the moment of the chord model's end loads resolved
// with its signs on the elbow's axes: Node 3 Midpoint 93.833 MPa over SA 85,
// where the split by sizes swapped the two and showed 58.630 and "none.";
// the y and z movements reversed put it at Node 9 (93.815, was 58.618). At
// elbows 3 and 4 the split by sizes read high (80.993 and 78.320).
TEST(LoopSetup, SixElbowMiddlesTakeTheSignedMomentWithAnchorsMoved) {
  const struct {
    const char* name;
    std::array<double, 3> dA, dB;
    std::vector<Shown> rows;
  } cases[] = {
      {"moved",
       {272, 124, 296},
       {372, -164, -292},
       {{"b1start", " 77.044"}, {"b1mid", " 93.833"}, {"b1end", " 79.521"}, {"b2start", " 40.381"},
        {"b2mid", " 38.506"},   {"b2end", " 58.765"}, {"b3start", " 78.421"}, {"b3mid", " 71.278"},
        {"b3end", " 71.957"},   {"b4start", " 68.774"}, {"b4mid", " 66.270"}, {"b4end", " 74.448"},
        {"b5start", " 61.382"}, {"b5mid", " 39.685"}, {"b5end", " 44.220"}, {"b6start", " 75.098"},
        {"b6mid", " 91.293"},   {"b6end", " 73.580"}}},
      {"y and z reversed",
       {272, -124, -296},
       {372, 164, 292},
       {{"b1start", " 73.601"}, {"b1mid", " 91.310"}, {"b1end", " 75.107"}, {"b2start", " 44.234"},
        {"b2mid", " 39.697"},   {"b2end", " 61.402"}, {"b3start", " 74.469"}, {"b3mid", " 66.293"},
        {"b3end", " 68.800"},   {"b4start", " 71.931"}, {"b4mid", " 71.254"}, {"b4end", " 78.399"},
        {"b5start", " 58.745"}, {"b5mid", " 38.495"}, {"b5end", " 40.368"}, {"b6start", " 79.511"},
        {"b6mid", " 93.815"},   {"b6end", " 77.022"}}},
  };
  const loops::SetupResult s = loops::setup(mixedSignsEntry());
  ASSERT_TRUE(s.fatal.isEmpty()) << s.fatal.toStdString();
  EXPECT_EQ(s.solver.SA, 85);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loops::SolverInput in = s.solver;
    in.dA = c.dA;
    in.dB = c.dB;
    const loops::SolverResult r = loops::stresscalc(in);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const kit::CaptionSheet sheet = loops::solverCaptions(r, true);
    for (const Shown& row : c.rows) {
      EXPECT_EQ(cap(sheet, k3, row.caption), row.text) << row.caption;
      EXPECT_EQ(sheet.colorOf(k3, row.caption), kit::Val(row.text) > 85 ? kit::kRed : kit::kBlue) << row.caption;
    }
    EXPECT_EQ(cap(sheet, k3, "ottflag"), "highlighted.");
  }
}

// tests/modules/loops/hand/flat_sideways.py: the flat loop a/b/c/d =
// 50/3/5/4 m of the set-over loop's pipe (SA 207 MPa), no friction. In its
// plane (the run as the window makes it) the moment is My alone; anchor B
// moved 250 mm across the plane in the developer view adds Mx and Mz, which
// every point takes (the in-plane moment alone showed b1start 114.315, b6end
// 114.315, strB 46.873). The elbow middles, where the program's point and the
// true arc's differ by a few parts in a million, within one unit of the last
// place.
TEST(LoopSetup, FlatLoopTakesTheOutOfPlanePartsOfAnAnchorMovedAcrossIt) {
  LoopEntry e = mixedSignsEntry();
  e.shape = Shape::Flat;
  e.scin = e.SHin = "138", e.expansion = "0.0012";
  e.indimb = "3", e.indimc = "5", e.indimd = "4", e.indime = "0";
  const loops::SetupResult s = loops::setup(e);
  ASSERT_TRUE(s.fatal.isEmpty()) << s.fatal.toStdString();
  const struct {
    double dyb;
    std::vector<Shown> rows;
  } cases[] = {
      {0,
       {{"strA", " 46.873"}, {"b1start", " 114.315"}, {"b1mid", " 110.450"}, {"b1end", " 101.119"},
        {"b2start", " 88.953"}, {"b2mid", " 98.284"}, {"b2end", " 102.149"}, {"mids", " 41.884"},
        {"b5start", " 102.149"}, {"b5mid", " 98.284"}, {"b5end", " 88.953"}, {"b6start", " 101.119"},
        {"b6mid", " 110.450"}, {"b6end", " 114.315"}, {"strB", " 46.873"}}},
      {250,
       {{"strA", " 76.795"}, {"b1start", " 136.312"}, {"b1mid", " 135.495"}, {"b1end", " 113.262"},
        {"b2start", " 100.265"}, {"b2mid", " 106.230"}, {"b2end", " 120.394"}, {"mids", " 45.869"},
        {"b5start", " 120.378"}, {"b5mid", " 106.222"}, {"b5end", " 100.260"}, {"b6start", " 113.257"},
        {"b6mid", " 135.482"}, {"b6end", " 136.295"}, {"strB", " 76.783"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dyb);
    loops::SolverInput in = s.solver;
    in.dB[1] = c.dyb;
    const loops::SolverResult r = loops::stresscalc(in);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const kit::CaptionSheet sheet = loops::solverCaptions(r, true);
    for (const Shown& row : c.rows) {
      if (QByteArray(row.caption).endsWith("mid"))
        EXPECT_NEAR(kit::Val(QString::fromStdString(cap(sheet, k3, row.caption))), kit::Val(row.text), 0.0015)
            << row.caption;
      else
        EXPECT_EQ(cap(sheet, k3, row.caption), row.text) << row.caption;
    }
  }
}
// A chord model with no solution: the bare Z offset (NPS 24 x 9.53 mm, R 915
// mm, a 0.915 / b 1.83 / c 0.915 m: no straight pipe) has its two chords on
// one line, rigid along it, and its flexibility matrix is singular; 1 mm of
// straight pipe in b gives it one. The smallest eigenvalue of the matrix
// scaled to a unit diagonal against hand/range_sweep.py --criterion; below
// 1e-9 the run says so in words and shows no chord figure (before, cells of
// 91039447184249800.000 MPa and "reads 310413386344440.688 times"); the
// verdict and the end loads stay the true arcs' (293.285 MPa at Node 2 Start,
// end A force -397811.7 / 0 / 597231.6 N, hand/arcs_of_record.py).
TEST(LoopSetup, AChordModelWithoutSolutionIsSaidInWords) {
  struct Case {
    double a, b, c;
    double eigen;  // scaled smallest eigenvalue (hand)
    bool solved;
  } cases[] = {
      {0.915, 1.83, 0.915, 1.117e-16, false}, {0.916, 1.83, 0.916, 6.076e-12, false},
      {0.915, 1.831, 0.915, 2.795e-08, true}, {0.92, 1.83, 0.915, 3.785e-10, false},
      {1.83, 1.83, 0.915, 8.799e-04, true},   {0.915, 2.3, 0.915, 3.418e-03, true},
      {3, 3, 3, 9.778e-03, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.a) + " / " + std::to_string(k.b) + " / " + std::to_string(k.c));
    LoopEntry e = goldenEntry(Shape::Z);
    e.si = true;
    e.india = "610", e.inwall = "9.53", e.inrad = "915", e.inemod = "203000", e.scin = e.SHin = "138";
    e.expansion = "0.0012";
    e.indima = QString::number(k.a), e.indimb = QString::number(k.b), e.indimc = QString::number(k.c);
    const loops::RunResult r = loops::execute(e);
    ASSERT_TRUE(r.refusal.ok()) << r.refusal.message.toStdString();
    ASSERT_TRUE(r.solved.fatal.isEmpty()) << r.solved.fatal.toStdString();
    EXPECT_EQ(r.solved.chordSolved, k.solved);
    if (k.eigen > 1e-13) EXPECT_NEAR(r.solved.chordLeastEigen / k.eigen, 1, 1e-3);
    else EXPECT_LT(r.solved.chordLeastEigen, 1e-13);
    const QString note = r.sheet.text(k3, "dtnote");
    EXPECT_EQ(note.contains(QLatin1String(loops::kNoChordSolution)), !k.solved) << note.toStdString();
    if (k.solved) {
      EXPECT_FALSE(r.solved.points.empty());
      continue;
    }
    // No chord figure anywhere: its table, the ratio note and the developer
    // view's node stresses empty; its words there.
    EXPECT_TRUE(r.solved.points.empty());
    EXPECT_FALSE(r.solved.chordApart);
    EXPECT_FALSE(note.contains(QLatin1String("times"))) << note.toStdString();
    for (const char* c : {"strA", "b1start", "b1mid", "b1end", "b2start", "b2mid", "b2end", "b3end", "strB"})
      EXPECT_EQ(r.sheet.text(k3, c).trimmed(), QString()) << c;
    for (const char* c : {"sa", "s1", "s2", "s3", "sb"}) EXPECT_EQ(r.sheet.text(k2, c), QString()) << c;
    EXPECT_EQ(r.sheet.text(k2, "outmodel").toStdString(), loops::kOutModelNoChord);
    // The arcs stand: their verdict, governing stress and end loads.
    if (k.a == 0.915 && k.b == 1.83) {
      EXPECT_NEAR(r.solved.arcGoverning, 293.285, 0.0005);
      EXPECT_EQ(cap(r.sheet, k3, "arcstr"), "293.285 MPa, Node 2 Start, over SA");
      EXPECT_EQ(cap(r.sheet, k3, "ottflag"), "true arcs over.");
      EXPECT_EQ(cap(r.sheet, k3, "fxa"), "-397811.7");
      EXPECT_EQ(cap(r.sheet, k3, "fza"), "597231.6");
    }
  }
}
}  // namespace
