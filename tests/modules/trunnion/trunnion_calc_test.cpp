#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "modules/trunnion/trunnioncalc.h"
#include "modules/trunnion/trunnioncaptionscalc.h"
#include "trunnion_cases.h"

namespace {

using namespace trunnion;
using trunnioncases::case1;
using trunnioncases::case2;

const QString kO = QString::fromLatin1(kOut);

kit::CaptionSheet run(const TrunnionEntry& e) { return trunnionCaptions(trunnionExecute(e)); }
QString fix(double v) { return kit::Format(v, QStringLiteral("#0.000")); }

struct Cell {
  const char* label;
  const char* text;
};

// Golden cases: tests/modules/trunnion/hand/trunnion_golden.py (NC-3652/3653,
// Y-5410/5420, N-392-3 and TR-107453 indices on the minimum wall).
TEST(TrunnionGolden, PipeFullPenetrationDefinedMomentsSi) {
  const kit::CaptionSheet s = run(case1());
  const Cell cells[] = {
      {"Label23", "6.611"},    {"Label25", "360044.036"}, {"Label30", "0.616"},
      {"Label31", "20.654"},   {"Label32", "0.514"},      {"Label28", "71175.618"},
      {"Label39", "52.648"},   {"Label40", "102.457"},    {"Label61", "184.423"},
      {"Label74", "74.718"},   {"Label115", "195.000"},   {"Label75", "78.971"},
      {"Label116", "234.000"}, {"Label76", "96.414"},     {"Label101", "205.000"},
      {"Label77", "92.906"},   {"Label102", "414.000"},   {"Label78", "170.779"},
      {"Label103", "335.000"}, {"Label79", "337.309"},    {"Label104", "440.000"},
      {"Label80", "14.136"},   {"Label105", "220.000"},   {"Label118", "OK"},
      {"Label85", "OK"},       {"lblwarn1", "DESIGN IS ACCEPTABLE."},
      {"lblservicelevel", "Normal (A)"}, {"lbltitle", kPipeTitle},
  };
  for (const Cell& c : cells) EXPECT_EQ(s.text(kO, c.label), QString::fromLatin1(c.text)) << c.label;
  EXPECT_EQ(s.visibleOf(kO, "Framefullpen"), 1);
  EXPECT_EQ(s.visibleOf(kO, "Framefillet"), 0);
  EXPECT_FALSE(s.has(kO, "Label107"));  // fillet cells left as they were
}

TEST(TrunnionGolden, ElbowFilletCalculatedMomentsSi) {
  const TrunnionResult r = trunnionExecute(case2());
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_NEAR(r.tcalc, 624.117, 5e-4);
  EXPECT_NEAR(r.hflex, 0.2242, 5e-5);  // h = t R / r^2, NC-3650
  EXPECT_NEAR(r.b1, 0.0897, 5e-5);
  EXPECT_NEAR(r.B2, 3.5227, 5e-5);
  const kit::CaptionSheet s = trunnionCaptions(r);
  const Cell cells[] = {
      {"Label89", "4.243"},  {"Label107", "2472.745"}, {"Label74", "83.741"},
      {"Label75", "98.355"}, {"Label76", "141.773"},   {"Label77", "137.111"},
      {"Label78", "232.636"}, {"Label79", "291.276"},  {"Label80", "5.110"},
      {"Label34", "37.926"}, {"Label17", "440.000"},   {"Label35", "7.779"},
      {"Label18", "220.000"}, {"Label125", "OK"},      {"Label127", "OK"},
      {"lblwarn1", "DESIGN IS ACCEPTABLE."}, {"lblservicelevel", "Upset (B)"},
      {"lbltitle", kElbowTitle},
  };
  for (const Cell& c : cells) EXPECT_EQ(s.text(kO, c.label), QString::fromLatin1(c.text)) << c.label;
  EXPECT_EQ(s.visibleOf(kO, "Framefullpen"), 0);
  EXPECT_EQ(s.visibleOf(kO, "Framefillet"), 1);
  EXPECT_EQ(s.visibleOf(kO, "lblwarn2"), 0);
}

TEST(TrunnionGolden, ElbowTypedInEnglishUnits) {
  // Case 2 typed in in, psi and lb; the 138 MPa pipe allowable is capped at 20000 psi.
  constexpr double mm = 1 / 25.4, bar = 14.5038, mpa = 145.038, n = 1 / 4.448;
  TrunnionEntry e = case2();
  e.si = false;
  for (double* v : {&e.pdo, &e.tp, &e.ca, &e.tdo, &e.tt, &e.fws, &e.Tlen, &e.Brad}) *v *= mm;
  e.pr *= bar, e.prmax *= bar;
  for (double* v : {&e.scp, &e.shp, &e.syp, &e.sct, &e.sht, &e.syt}) *v *= mpa;
  for (auto& comp : e.load)
    for (double& v : comp) v *= n;
  const kit::CaptionSheet s = run(e);
  EXPECT_EQ(s.text(kO, "Label74"), "12146.124");
  EXPECT_EQ(s.text(kO, "Label116"), "33938.892");
  EXPECT_EQ(s.text(kO, "Label102"), "60000.000");  // 3 x capped 20000
  EXPECT_EQ(s.text(kO, "Label79"), "42248.075");
  EXPECT_EQ(s.text(kO, "lblwarn1"), "DESIGN IS ACCEPTABLE.");
}

// The pipe ranges' lower bounds pass: beta 0.3, gamma 4, Tor 0.2.
TEST(TrunnionIndices, LowerBoundsOfThePipeRanges) {
  TrunnionEntry e = case1();
  e.pdo = 100, e.tp = 12.5, e.mtp = 0, e.ca = 0, e.tdo = 30, e.tt = 2.5;
  const TrunnionResult r = trunnionExecute(e);
  ASSERT_FALSE(r.limitFail);
  EXPECT_EQ(fix(r.CNatt55), "0.787");
  EXPECT_EQ(fix(r.CNpip55), "0.384");
  EXPECT_EQ(fix(r.CN), "0.787");
  EXPECT_EQ(r.CT, 1.0);
  EXPECT_NEAR(r.kwc, 1.0014, 5e-5);
}

TEST(TrunnionIndices, WeldLengthFactorAcrossBeta) {
  const std::pair<double, double> rows[] = {{0.3, 1.0014}, {0.55, 1.0233}, {0.8, 1.0734}, {1.0, 1.1671}};
  for (const auto& [beta, kwc] : rows) {
    TrunnionEntry e = case1();
    e.tdo = beta * e.pdo;
    const TrunnionResult r = trunnionExecute(e);
    ASSERT_FALSE(r.limitFail) << beta;
    EXPECT_NEAR(r.kwc, kwc, 5e-5) << beta;
  }
}

TEST(TrunnionIndices, LeverArmPipeAndElbow) {
  TrunnionEntry e = case1();
  e.Tlen = 300, e.pdo = 100, e.Brad = 150;
  EXPECT_NEAR(leverArm(e), 250.0, 5e-4);
  e.loc = Location::Elbow;
  EXPECT_NEAR(leverArm(e), 317.712, 5e-4);
}

struct LimitRow {
  const char* name;
  Location loc;
  double pdo, tp, tdo, tt;
  bool fails;
};

TEST(TrunnionLimits, RangesPerLocation) {
  // mtp 0, ca 0: gamma = pdo / (2 tp), Tor = tt / tp, beta = tdo / pdo
  const LimitRow rows[] = {
      {"pipe upper bounds", Location::Pipe, 100, 1, 100, 1, false},
      {"pipe beta above 1", Location::Pipe, 100, 5, 101, 2, true},
      {"pipe gamma 8 passes", Location::Pipe, 80, 5, 40, 2, false},
      {"elbow gamma 8 stops", Location::Elbow, 80, 5, 40, 2, true},
      {"elbow beta 1 stops", Location::Elbow, 100, 2.5, 100, 2, true},
      {"elbow Tor 2 passes", Location::Elbow, 100, 2.5, 50, 5, false},
      {"pipe Tor above 1", Location::Pipe, 100, 2.5, 50, 2.6, true},
  };
  for (const LimitRow& row : rows) {
    TrunnionEntry e = case1();
    e.mtp = 0, e.ca = 0, e.Brad = 150;
    e.loc = row.loc, e.pdo = row.pdo, e.tp = row.tp, e.tdo = row.tdo, e.tt = row.tt;
    const TrunnionResult r = trunnionExecute(e);
    ASSERT_TRUE(r.fatal.isEmpty()) << row.name;
    EXPECT_EQ(r.limitFail, row.fails) << row.name;
    const kit::CaptionSheet s = trunnionCaptions(r);
    EXPECT_EQ(s.has(kO, "lblwarn1"), !row.fails) << row.name;
    if (row.fails) {
      const QString f = QString::fromLatin1(kFatal);
      const bool elbow = row.loc == Location::Elbow;
      EXPECT_EQ(s.text(f, "Label1"), elbow ? "TR-107453 Section 7.1 Limits Exceeded:"
                                           : "Art. Y-5200 Limits Exceeded:")
          << row.name;
      EXPECT_EQ(s.text(f, "Label3"), elbow ? "10.0 <= Gamma <= 30.0" : "4.0 <= Gamma <= 50.0");
      EXPECT_EQ(s.text(f, "beta"), fix(r.beta));
    }
  }
}

TEST(TrunnionAllowables, CapsAndServiceLevels) {
  TrunnionEntry e = case1();
  e.scp = 200, e.shp = 200, e.sct = 200, e.sht = 200;
  TrunnionResult r = trunnionExecute(e);
  EXPECT_EQ(r.Scmin, 138.0);  // pipe capped, trunnion not
  EXPECT_EQ(r.Shmin, 138.0);
  e.si = false, e.scp = 25000, e.shp = 25000, e.sct = 25000, e.sht = 25000;
  e.syp = e.syt = 40000, e.pr = e.prmax = 300;
  r = trunnionExecute(e);
  EXPECT_EQ(r.Scmin, 20000.0);

  // Shmin 100, Symin 120: Faulted takes the Sy product 240 (300 > 240).
  struct Level_ {
    Level level;
    double sh, sy, sol;
  };
  const Level_ levels[] = {{Level::Normal, 1.8, 1.5, 180},
                           {Level::Upset, 1.8, 1.5, 180},
                           {Level::Emergency, 2.25, 1.8, 216},
                           {Level::Faulted, 3.0, 2.0, 240}};
  for (const Level_& l : levels) {
    TrunnionEntry f = case1();
    f.shp = f.sht = 100, f.syp = f.syt = 120, f.level = l.level;
    const TrunnionResult q = trunnionExecute(f);
    EXPECT_EQ(q.Shfactor, l.sh);
    EXPECT_EQ(q.Syfactor, l.sy);
    EXPECT_NEAR(q.checks[SOL].allowed, l.sol, 1e-9);
  }
}

TEST(TrunnionAllowables, StressEqualToAllowedPasses) {
  // Unloaded pipe: SSL is its pressure term 0.5 P D / (2 t); set 1.5 Sh to it.
  TrunnionEntry e = case1();
  e.load = {};
  TrunnionResult r = trunnionExecute(e);
  EXPECT_EQ(r.SMT, 0.0);
  EXPECT_EQ(r.checks[Shear].stress, 0.0);
  const double ssl = r.checks[SSL].stress;
  e.shp = e.sht = ssl / 1.5;
  r = trunnionExecute(e);
  ASSERT_EQ(r.checks[SSL].stress, r.checks[SSL].allowed);
  const kit::CaptionSheet s = trunnionCaptions(r);
  EXPECT_EQ(s.text(kO, "Label118"), "OK");
}

TEST(TrunnionAllowables, ElbowFlexibilityOfOneGivesCodeIndices) {
  // h = t R / r^2 = 1 with r = 48.75, t = 2.5: R = 950.625
  TrunnionEntry e = case2();
  e.pdo = 100, e.tp = 2.5, e.mtp = 0, e.ca = 0, e.tdo = 50, e.tt = 2, e.Brad = 950.625;
  e.Tlen = 1500;
  const TrunnionResult r = trunnionExecute(e);
  ASSERT_FALSE(r.limitFail);
  EXPECT_NEAR(r.b1, 0.4, 1e-12);
  EXPECT_NEAR(r.B2, 1.3, 1e-12);
}

TEST(TrunnionVerdict, FilletNamesFailedHiddenChecks) {
  TrunnionEntry e = case2();
  e.load[W][MaxLoad] = 60000;  // SNTS over 2 Sy, weld still fine
  const kit::CaptionSheet s = run(e);
  EXPECT_EQ(s.text(kO, "Label84"), "*FAIL*");
  EXPECT_EQ(s.colorOf(kO, "Label84"), kit::kRed);
  EXPECT_EQ(s.text(kO, "lblwarn1"), "DESIGN IS NOT ACCEPTABLE.");
  // The hidden table's deciding numbers (trunnion_golden.py, case 2 W 60000).
  EXPECT_EQ(s.text(kO, "lblwarn2"), "Failed Y-5410 checks (MPa):  SNTS: 529.076 > 440.000");
  EXPECT_EQ(s.visibleOf(kO, "lblwarn2"), 1);
}

TEST(TrunnionVerdict, FilletNamesEveryFailedCheckWithItsNumbers) {
  TrunnionEntry e = case2();
  e.si = false;  // the same numbers read as lb/in2
  e.load[W][MaxLoad] = 60000;
  e.load[W][Sustained] = 60000;
  const TrunnionResult r = trunnionExecute(e);
  const kit::CaptionSheet s = trunnionCaptions(r);
  // Each as the hidden table's value and allowed cells read.
  static constexpr const char* kCells[kChecks][2] = {{"Label74", "Label115"}, {"Label75", "Label116"},
                                                     {"Label76", "Label101"}, {"Label77", "Label102"},
                                                     {"Label78", "Label103"}, {"Label79", "Label104"},
                                                     {"Label80", "Label105"}};
  QStringList want;
  for (int k = 0; k < kChecks; ++k)
    if (r.checks[k].fail())
      want << s.text(kO, QStringLiteral("Label%1").arg(54 + k)) + QLatin1Char(' ') + s.text(kO, kCells[k][0]) +
                  QStringLiteral(" > ") + s.text(kO, kCells[k][1]);
  ASSERT_GE(want.size(), 2);
  EXPECT_EQ(s.text(kO, "lblwarn2"),
            QStringLiteral("Failed Y-5410 checks (lb/in2):  ") + want.join(QLatin1String(kFailedSeparator)));
}

// NB-3683.7: B2 = 1.30 / h^(2/3) but not less than 1.0. Case 3 of
// trunnion_golden.py: h = 5 x 1000 / 47.5^2 = 2.2161, 1.30 / h^(2/3) = 0.765.
TEST(TrunnionIndices, ElbowB2NotBelowOne) {
  TrunnionEntry e = case2();
  e.pdo = 100, e.tp = 5, e.mtp = 0, e.ca = 0, e.tdo = 50, e.tt = 2, e.Brad = 1000, e.Tlen = 400;
  for (auto& component : e.load)
    for (double& v : component) v /= 10;
  const TrunnionResult r = trunnionExecute(e);
  ASSERT_TRUE(r.fatal.isEmpty() && !r.limitFail);
  EXPECT_NEAR(r.hflex, 2.2161, 5e-5);
  EXPECT_EQ(r.B2, 1.0);
  EXPECT_EQ(r.b1, 0.5);
  const kit::CaptionSheet s = trunnionCaptions(r);
  const Cell cells[] = {{"Label74", "93.414"},  // SSL (92.662 with B2 0.765)
                        {"Label75", "98.510"},  // SOL
                        {"Label78", "257.284"}, {"Label79", "431.607"}, {"lblwarn1", "DESIGN IS ACCEPTABLE."}};
  for (const Cell& c : cells) EXPECT_EQ(s.text(kO, c.label), QString::fromLatin1(c.text)) << c.label;
  EXPECT_EQ(s.text(kCheck, "Label63"), "3.198");  // B2 MA / zp = 107984.379 / 33762.304
}

TEST(TrunnionVerdict, FailingWeldTurnsTheVerdict) {
  TrunnionEntry e = case2();
  e.fws = 0.2;  // throat 0.14 mm
  const kit::CaptionSheet s = run(e);
  EXPECT_EQ(s.text(kO, "Label125"), "*FAIL*");
  EXPECT_EQ(s.text(kO, "Label118"), "OK");
  EXPECT_EQ(s.text(kO, "lblwarn1"), "DESIGN IS NOT ACCEPTABLE.");
}

TEST(TrunnionLoads, NegativeLoadsCountAsMagnitudesAndTorsionIsDroppedWhenCalculated) {
  TrunnionEntry e = case1();
  for (auto& comp : e.load)
    for (double& v : comp) v = -v;
  EXPECT_EQ(run(e).text(kO, "Label79"), "337.309");
  TrunnionEntry c = case2();
  c.load[MT][MaxLoad] = 99999;
  EXPECT_EQ(run(c).text(kO, "Label79"), "291.276");
}

struct RefusalRow {
  const char* name;
  void (*edit)(TrunnionEntry&);
  const char* msg;
  const char* focus;
};

TEST(TrunnionRefusals, ChecksInOrderWithFocus) {
  const RefusalRow rows[] = {
      {"pdo 0", [](TrunnionEntry& e) { e.pdo = 0; }, kit::reasons::kAboveZero, "pdoin"},
      {"several: first wins", [](TrunnionEntry& e) { e.tp = 0, e.syt = 0; }, kit::reasons::kAboveZero, "tpin"},
      {"ca negative", [](TrunnionEntry& e) { e.ca = -1; }, kit::reasons::kZeroOrMore, "cain"},
      {"prmax 0", [](TrunnionEntry& e) { e.prmax = 0; }, kit::reasons::kAboveZero, "prmaxin"},
      {"ffac negative", [](TrunnionEntry& e) { e.ffac = -0.1; }, kit::reasons::kZeroOrMore, "ffacin"},
      {"syt 0", [](TrunnionEntry& e) { e.syt = 0; }, kit::reasons::kAboveZero, "sytin"},
      {"fws negative", [](TrunnionEntry& e) { e.fws = -1; }, kit::reasons::kZeroOrMore, "fwsin"},
      {"Tlen 0 calculated",
       [](TrunnionEntry& e) { e.moments = Moments::Calculated, e.Tlen = 0; }, kit::reasons::kAboveZero, "Tlenin"},
      {"no location", [](TrunnionEntry& e) { e.loc = Location::None; }, kNoLocation, ""},
      {"no level", [](TrunnionEntry& e) { e.level = Level::None; }, kNoLevel, ""},
      {"wall eaten", [](TrunnionEntry& e) { e.tp = 10, e.mtp = 12.5, e.ca = 8.75; }, kThinWall, "tpin"},
      {"wall taken by the allowance alone", [](TrunnionEntry& e) { e.ca = 15; }, kThinWall, "cain"},
      {"wall taken by the tolerance alone", [](TrunnionEntry& e) { e.mtp = 125; }, kThinWall, "mtpin"},
      {"fillet no weld", [](TrunnionEntry& e) { e.weld = Weld::Fillet; }, kNoWeld, "fwsin"},
      {"elbow no bend", [](TrunnionEntry& e) { e.loc = Location::Elbow; }, kNoBend, "Bradin"},
      {"wall half the diameter", [](TrunnionEntry& e) { e.tp = 136.55, e.mtp = 0, e.ca = 0; }, kit::reasons::kWallInsideDiameter, "tpin"},
      {"trunnion wall half its diameter", [](TrunnionEntry& e) { e.tt = 84.15; }, kit::reasons::kWallInsideDiameter, "ttin"},
      {"bend radius inside the pipe",
       [](TrunnionEntry& e) { e.loc = Location::Elbow, e.Brad = 136.55; }, kBendInsidePipe, "Bradin"},
      {"lever arm inside the pipe",
       [](TrunnionEntry& e) { e.moments = Moments::Calculated, e.Tlen = 100; }, kNoLeverArm, "Tlenin"},
      {"1e308 diameter", [](TrunnionEntry& e) { e.pdo = 1e308, e.tdo = 0.6e308, e.tp = 1e307, e.tt = 0.5e307; }, kTooLarge, "pdoin"},
      {"1e308 load", [](TrunnionEntry& e) { e.load[W][MaxLoad] = 1e308, e.load[MN][MaxLoad] = 1e308; },
       kTooLarge, "wmin"},
  };
  for (const RefusalRow& row : rows) {
    TrunnionEntry e = case1();
    row.edit(e);
    const TrunnionResult r = trunnionExecute(e);
    EXPECT_EQ(r.fatal, QString::fromLatin1(row.msg)) << row.name;
    EXPECT_EQ(r.focus, QString::fromLatin1(row.focus)) << row.name;
    EXPECT_TRUE(trunnionCaptions(r).windows().isEmpty()) << row.name;
  }
}

TEST(TrunnionRefusals, ZeroAllowancesAndFullPenetrationWithoutWeldPass) {
  TrunnionEntry e = case1();
  e.ca = 0, e.mtp = 0, e.mtt = 0, e.ffac = 0, e.fws = 0;
  EXPECT_TRUE(trunnionExecute(e).fatal.isEmpty());
}

TEST(TrunnionUnits, UnitCellsPerSystem) {
  const kit::CaptionSheet si = trunnionUnitCaptions(true);
  const kit::CaptionSheet en = trunnionUnitCaptions(false);
  const Cell siCells[] = {{"Label92", "mm."}, {"Label95", "mm^4"}, {"Label121", "N.mm"}, {"Label2", "MPa"}};
  const Cell enCells[] = {{"Label92", "in."}, {"Label95", "in^4"}, {"Label121", "lb.in"}, {"Label2", "lb/in2"}};
  for (const Cell& c : siCells) EXPECT_EQ(si.text(kO, c.label), c.text);
  for (const Cell& c : enCells) EXPECT_EQ(en.text(kO, c.label), c.text);
}

// A check a hair past its allowable, or at it, as the caption writer shows it:
// the stress and its allowed stress take the decimals that make the failure
// visible, as many as the box holds, and past that the stress stands one unit
// of its last decimal above; a beta or Tor a hair outside its range shows it
// outside. Values: tests/modules/trunnion/hand/trunnion_digits.py.
struct ShownCell {
  const char* window;
  const char* label;
  const char* text;
};
struct HairRow {
  const char* name;
  TrunnionEntry (*entry)();
  std::vector<ShownCell> cells;
};

class TrunnionHair : public testing::TestWithParam<HairRow> {};

TEST_P(TrunnionHair, TheShownNumbersReadAsTheVerdict) {
  const HairRow& row = GetParam();
  const kit::CaptionSheet s = run(row.entry());
  for (const ShownCell& c : row.cells)
    EXPECT_EQ(s.text(QString::fromLatin1(c.window), c.label).toStdString(), c.text) << c.label;
}

constexpr const char* O = kOut;
constexpr const char* F = kFatal;
constexpr const char* kNot = "DESIGN IS NOT ACCEPTABLE.";
constexpr const char* kYes = "DESIGN IS ACCEPTABLE.";

INSTANTIATE_TEST_SUITE_P(
    Cases, TrunnionHair,
    testing::Values(
        // SSL 74.71828425 against 1.5 Sh 74.71827: "74.718" beside "74.718" would fail.
        HairRow{"SSL a hair over 1.5 Sh",
                [] {
                  TrunnionEntry e = case1();
                  e.shp = e.sht = 49.81218;
                  return e;
                },
                {{O, "Label74", "74.71828"}, {O, "Label115", "74.71827"}, {O, "Label118", "*FAIL*"},
                 {O, "Label75", "78.971"}, {O, "Label116", "89.662"}, {O, "Label119", "OK"},
                 {O, "lblwarn1", kNot}}},
        // Against 74.718285: it passes, and equal numbers read as a pass.
        HairRow{"SSL a hair under 1.5 Sh",
                [] {
                  TrunnionEntry e = case1();
                  e.shp = e.sht = 49.81219;
                  return e;
                },
                {{O, "Label74", "74.718"}, {O, "Label115", "74.718"}, {O, "Label118", "OK"}, {O, "lblwarn1", kYes}}},
        HairRow{"SSL at 1.5 Sh",
                [] {
                  TrunnionEntry e = case1();
                  e.shp = e.sht = trunnionExecute(e).checks[SSL].stress / 1.5;
                  return e;
                },
                {{O, "Label74", "74.718"}, {O, "Label115", "74.718"}, {O, "Label118", "OK"}, {O, "lblwarn1", kYes}}},
        // SNTS 49011.06496905 psi against 2 Sy 49011.0648.
        HairRow{"English SNTS a hair over 2 Sy",
                [] { return trunnioncases::english(24505.5324); },
                {{O, "Label79", "49011.0650"}, {O, "Label104", "49011.0648"}, {O, "Label84", "*FAIL*"},
                 {O, "lblwarn1", kNot}}},
        // Over 2 Sy 49011.064969052 by 6e-10 psi, below the 8th decimal that the
        // 14 characters of the box hold: one unit of it above.
        HairRow{"English SNTS over 2 Sy by less than the box shows",
                [] { return trunnioncases::english(24505.532484526); },
                {{O, "Label79", "49011.06496906"}, {O, "Label104", "49011.06496905"}, {O, "Label84", "*FAIL*"},
                 {O, "lblwarn1", kNot}}},
        // Case 2 with W max 1011225.62 N: eq. 7 440.000002 over 2 Sy; eq. 8 far
        // over Sy; SNTS of the hidden table far over 2 Sy.
        HairRow{"Weld equation 7 a hair over 2 Sy",
                [] {
                  TrunnionEntry e = case2();
                  e.load[W][MaxLoad] = 1011225.62;
                  return e;
                },
                {{O, "Label34", "440.000002"}, {O, "Label17", "440.000000"}, {O, "Label125", "*FAIL*"},
                 {O, "Label35", "408.965"}, {O, "Label18", "220.000"}, {O, "Label127", "*FAIL*"},
                 {O, "lblwarn2", "Failed Y-5410 checks (MPa):  SNTS: 5789.570 > 440.000"}, {O, "lblwarn1", kNot}}},
        // NPS 6 run pipe 168.3 x 7.11 with a 168.30002 trunnion: beta 1.00000012.
        HairRow{"Beta a hair over 1.0",
                [] {
                  TrunnionEntry e = case1();
                  e.pdo = 168.3, e.tp = 7.11, e.tdo = 168.30002;
                  return e;
                },
                {{F, "Label2", "0.3 <= Beta <= 1.0"}, {F, "beta", "1.0000001"}, {F, "gamma", "17.824"},
                 {F, "tor", "0.720"}}},
        // A pipe wall of 1e-300 mm (the window refuses it by its band; a
        // calculation handed one) puts gamma and Tor near 1e300: the limits
        // window shows them in exponent form, never as 300 digits.
        HairRow{"Ratios far past their limits",
                [] {
                  TrunnionEntry e = case2();
                  e.tp = 1e-300, e.ca = 0;
                  return e;
                },
                {{F, "gamma", " 1.252 e+302"}, {F, "tor", " 3.8857 e+300"}}},
        // Tor = 1.32224 / 6.61125 = 0.19999849.
        HairRow{"Tor a hair under 0.2",
                [] {
                  TrunnionEntry e = case1();
                  e.tt = 1.32224;
                  return e;
                },
                {{F, "Label4", "0.2 <= Tor <= 1.00"}, {F, "tor", "0.199998"}, {F, "beta", "0.616"}}}),
    [](const testing::TestParamInfo<HairRow>& info) {
      std::string n;
      for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
      return n;
    });

// Two numbers a double cannot tell apart at any decimal a box holds (a stress
// over its allowed stress in the last bit) show the stress one unit of the
// last decimal above; the same pair at the allowed stress shows equal.
TEST(TrunnionHairLastBit, OverInTheLastBitShowsOneUnitAbove) {
  TrunnionResult r = trunnionExecute(case1());
  ASSERT_TRUE(r.fatal.isEmpty());
  const double allowed = r.checks[SNTSrow].allowed;  // 440
  r.checks[SNTSrow].stress = std::nextafter(allowed, 1e9);
  r.acceptable = false;
  kit::CaptionSheet s = trunnionCaptions(r);
  EXPECT_EQ(s.text(kO, "Label79"), "440.0000000001");
  EXPECT_EQ(s.text(kO, "Label104"), "440.0000000000");
  EXPECT_EQ(s.text(kO, "Label84"), "*FAIL*");
  // 7e-6 over: the fewest decimals that show it.
  r.checks[SNTSrow].stress = allowed + 7e-6;
  s = trunnionCaptions(r);
  EXPECT_EQ(s.text(kO, "Label79"), "440.00001");
  EXPECT_EQ(s.text(kO, "Label104"), "440.00000");
  EXPECT_EQ(s.text(kO, "Label84"), "*FAIL*");
  r.checks[SNTSrow].stress = allowed;
  r.acceptable = true;
  s = trunnionCaptions(r);
  EXPECT_EQ(s.text(kO, "Label79"), "440.000");
  EXPECT_EQ(s.text(kO, "Label84"), "OK");
}

}  // namespace
