// The clamp connector calculation and its captions against the hand
// calculation (tests/modules/clamp/hand/clamp_golden.py), the limits of the
// calculation, the allowables and the verdict.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "clamp_golden.h"
#include "modules/clamp/clampcaptionscalc.h"

namespace {

using clamp::ClampResult;
using clamptest::goldenEntry;

const QString kOut = QStringLiteral("clampconnout");
const QString kAux = QStringLiteral("clampconnaux");

ClampResult run(const clamp::ClampEntry& e) { return clamp::dothecalc(clamp::clampInput(e)); }

kit::CaptionSheet captions(const ClampResult& r) { return clamp::clampCaptions(r, {}); }

// The activation's checks on a run, on its unrounded stresses and allowables.
kit::CaptionSheet verdict(const ClampResult& r, const QString& sa = QStringLiteral("20000"),
                          const QString& so = QStringLiteral("18800")) {
  return clamp::checkallows(clamp::judged(r, {sa, so, sa, so, sa, so}));
}

struct Shown {
  const char* window;
  const char* label;
  const char* text;
};

TEST(ClampGolden, EnglishCaptionsMatchHandCalculation) {
  const ClampResult r = run(goldenEntry(false));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  const kit::CaptionSheet s = captions(r);
  const Shown rows[] = {
      {"clampconnout", "Label84", " 8.875"},      {"clampconnout", "Label85", " 6.595"},
      {"clampconnout", "Label87", " 455.466"},    {"clampconnout", "Label86", " 1000.000"},
      {"clampconnout", "Label103", " 2.03452 e+4"},
      {"clampconnaux", "alpha", " 18.43"},        {"clampconnout", "gg0", " 2.143"},
      {"clampconnaux", "gg0", " 2.143"},
      {"clampconnout", "Label11", "11324.276"},   {"clampconnout", "Label12", "0."},
      {"clampconnout", "Label13", "2608.708"},    {"clampconnout", "Label14", "2076.065"},
      {"clampconnout", "Label15", "11673.354"},   {"clampconnout", "Label16", "22485.554"},
      {"clampconnout", "Label17", "4213.058"},    {"clampconnout", "Label18", "9625.229"},
      {"clampconnout", "Label19", "7470.947"},
      {"clampconnout", "Label31", "5799.204"},    {"clampconnout", "Label32", "3636.76"},
      {"clampconnout", "Label33", "4896.603"},    {"clampconnout", "Label34", "711.379"},
      {"clampconnout", "Label35", "21911.149"},   {"clampconnout", "Label36", "24252.303"},
      {"clampconnout", "Label37", "7908.004"},    {"clampconnout", "Label38", "10381.508"},
      {"clampconnout", "Label39", "14023.136"},
      {"clampconnout", "Label100", " 0.580"},     {"clampconnout", "Label101", " 0.838"},
      {"clampconnout", "limok", "yes"},
      // Transfer labels hold plain corroded inches.
      {"clampconnout", "dimb", "5.75"},           {"clampconnout", "dimg0", "0.4375"},
      {"clampconnout", "dimg1", "0.9375"},        {"clampconnout", "dimc", "8.875"},
  };
  for (const Shown& row : rows)
    EXPECT_EQ(s.text(QString::fromLatin1(row.window), QString::fromLatin1(row.label)).toStdString(), row.text)
        << row.window << " " << row.label;
  const kit::CaptionSheet v = verdict(r);
  EXPECT_EQ(v.text(kOut, "stressok"), QStringLiteral("Stresses Acceptable"));
  EXPECT_EQ(v.colorOf(kOut, "stressok"), kit::kBlue);
  EXPECT_EQ(v.visibleOf(kOut, "Label133"), 0);
}

// The same joint typed in SI: every stress within 0.5 % of the English one
// (the allowables typed in MPa are rounded).
TEST(ClampGolden, SiAgreesWithEnglishWithinHalfPercent) {
  const ClampResult eng = run(goldenEntry(false));
  const ClampResult si = run(goldenEntry(true));
  ASSERT_TRUE(si.fatal.isEmpty()) << si.fatal.toStdString();
  const kit::CaptionSheet s = captions(si);
  // The hand calculation's SI stresses, MPa.
  const double handAsm[9] = {78.078, 0, 17.986, 14.314, 80.485, 155.032, 29.048, 66.363, 51.51};
  const double handOp[9] = {39.984, 25.075, 33.761, 4.905, 151.072, 167.213, 54.524, 71.578, 96.686};
  for (int k = 0; k < 9; ++k) {
    const double a = s.val(kOut, QStringLiteral("Label%1").arg(11 + k));
    const double o = s.val(kOut, QStringLiteral("Label%1").arg(31 + k));
    EXPECT_NEAR(a, handAsm[k], 0.005 * handAsm[k] + 1e-9) << "S" << k + 1 << " assembly";
    EXPECT_NEAR(o, handOp[k], 0.005 * handOp[k]) << "S" << k + 1 << " operating";
    EXPECT_NEAR(si.S[1][k], eng.S[1][k], 0.005 * eng.S[1][k]);
  }
  EXPECT_EQ(s.text(kOut, "Label86"), QStringLiteral(" 68.947"));  // 1000 psi in bar
  EXPECT_EQ(verdict(si, QStringLiteral("137.895"), QStringLiteral("129.621")).text(kOut, "stressok"),
            QStringLiteral("Stresses Acceptable"));
}

TEST(ClampInvariants, PressureOnlyAndEquivalentPressure) {
  clamp::ClampEntry e = goldenEntry(false);
  const ClampResult combined = run(e);
  e.combined = false;
  const ClampResult pressureOnly = run(e);
  // Under "Pressure only" the loads are ignored: Peq 0, both sets alike, and
  // the assembly stresses the same as with the loads (they use P alone).
  EXPECT_EQ(pressureOnly.Peq, 0);
  EXPECT_EQ(pressureOnly.Pd, 1000);
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(pressureOnly.S[0][k], combined.S[0][k]);
  EXPECT_DOUBLE_EQ(pressureOnly.set[0].Wasm, pressureOnly.set[1].Wasm);
  EXPECT_EQ(combined.S[0][1], 0);  // S2 at assembly
  // addequiv: the assembly set takes Pd, so it equals the operating set.
  e.combined = true;
  e.addequiv = true;
  const ClampResult withEquiv = run(e);
  EXPECT_DOUBLE_EQ(withEquiv.set[0].Masm, withEquiv.set[1].Masm);
  EXPECT_GT(withEquiv.S[0][0], combined.S[0][0]);
  EXPECT_EQ(captions(combined).text(kAux, "iprs"), QStringLiteral(" 1. e+3"));
}

TEST(ClampAllowables, TableFactorsAndBearing) {
  const kit::CaptionSheet s =
      clamp::setallows(QStringLiteral("20000"), QStringLiteral("20000"), QStringLiteral("18000"), QStringLiteral("0"));
  const char* expected[9] = {"30000.000", "20000.000", "16000.000", "16000.000", "27000.000",
                             "27000.000", "14400.000", "18000.000", "28800.000"};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(s.text(kOut, QStringLiteral("Label%1").arg(21 + k)).toStdString(), expected[k]);
  EXPECT_EQ(s.text(kOut, "Label45"), QStringLiteral(".000"));  // an empty or zero allowable
  EXPECT_EQ(s.text(kOut, "Label49"), QStringLiteral(".000"));
}

// The limits of the calculation, each through the result and its captions.
TEST(ClampBoundaries, AlphaLimitStopsBeyond45) {
  for (const auto& [deg, stops] : {std::pair{45.0, false}, std::pair{45.01, true}}) {
    clamp::ClampInput in = clamp::clampInput(goldenEntry(false));
    in.h = (in.g1 - in.g0) / std::tan(deg * 3.14159265358979 / 180);
    const ClampResult r = clamp::dothecalc(in);
    EXPECT_EQ(r.fatal, stops ? QString::fromLatin1(clamp::kAlphaStop) : QString()) << deg;
    EXPECT_EQ(captions(r).windows().isEmpty(), stops);
  }
}

TEST(ClampBoundaries, GapAsWideAsClampStops) {
  clamp::ClampInput in = clamp::clampInput(goldenEntry(false));
  const ClampResult ok = clamp::dothecalc(in);
  ASSERT_TRUE(ok.fatal.isEmpty());
  in.Cw = ok.Cg;
  EXPECT_EQ(clamp::dothecalc(in).fatal, QString::fromLatin1(clamp::kGapStop));
  in.Cw = ok.Cg * 0.9;
  EXPECT_EQ(clamp::dothecalc(in).fatal, QString::fromLatin1(clamp::kGapStop));
}

TEST(ClampBoundaries, NarrowGasketRuleAtExactlyQuarterInch) {
  clamp::ClampEntry e = goldenEntry(false);
  e.gaskod = 7.0;  // b0 = (7 - 6)/4 = 0.25 in.
  const kit::CaptionSheet s = captions(run(e));
  EXPECT_EQ(s.text(kOut, "Label83"), QStringLiteral(" .250"));
  EXPECT_EQ(s.text(kOut, "Label85"), QStringLiteral(" 6.500"));
}

TEST(ClampBoundaries, RatioJustBeyondChartIsColouredOnItsUnroundedValue) {
  clamp::ClampInput in = clamp::clampInput(goldenEntry(false));
  in.g0 = in.g1 / 5.0004;
  in.h = 1.2;
  const ClampResult r = clamp::dothecalc(in);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  const kit::CaptionSheet c = captions(r);
  EXPECT_EQ(c.text(kOut, "limok"), QStringLiteral("no"));
  // g1/g0 = 5.0004 lies past the chart: red, with the frame, and shown with
  // the digits that put it past "<= 5.0" (" 5." before).
  EXPECT_EQ(c.text(kOut, "gg0"), QStringLiteral(" 5."));
  const kit::CaptionSheet g = clamp::graphicalCheck(clamp::judged(r, {}));
  EXPECT_EQ(g.text(kOut, "gg0"), QStringLiteral(" 5.0004"));
  EXPECT_EQ(g.colorOf(kOut, "gg0"), kit::kRed);
  EXPECT_EQ(g.colorOf(kOut, "Label126"), kit::kRed);
  EXPECT_EQ(g.visibleOf(kOut, "Label132"), 1);
  EXPECT_EQ(g.visibleOf(kOut, "Frame9"), 1);
  // On the chart's edges exactly: within it.
  clamp::Judged j;
  j.gg0 = 5;
  j.hh0 = 1.3;
  const kit::CaptionSheet edge = clamp::graphicalCheck(j);
  EXPECT_EQ(edge.text(kOut, "gg0"), QStringLiteral(" 5."));
  EXPECT_EQ(edge.text(kOut, "hh0"), QStringLiteral(" 1.3"));
  EXPECT_EQ(edge.colorOf(kOut, "gg0"), kit::kBlack);
  EXPECT_EQ(edge.colorOf(kOut, "hh0"), kit::kBlack);
  EXPECT_EQ(edge.visibleOf(kOut, "Frame9"), 0);
  EXPECT_EQ(edge.visibleOf(kOut, "Label132"), 0);
}

// Heavier external loads need more bolt area than the lugs hold, in both
// unit systems; a passing run after it shows no mark of the failing one.
TEST(ClampBoundaries, BoltOverloadInBothUnitSystemsAndResetOnPass) {
  for (bool si : {false, true}) {
    clamp::ClampEntry e = goldenEntry(si);
    e.mb = si ? 5000 * kit::units::kInPerFt / kit::units::kLbfInPerKnm : 5000;
    e.fa = si ? 2000 / kit::units::kLbfPerKn : 2000;
    const ClampResult r = run(e);
    ASSERT_TRUE(r.fatal.isEmpty());
    const QString sa = si ? QStringLiteral("137.895") : QStringLiteral("20000");
    const QString so = si ? QStringLiteral("129.621") : QStringLiteral("18800");
    const kit::CaptionSheet bad = verdict(r, sa, so);
    EXPECT_EQ(bad.text(kOut, "stressok"), QStringLiteral("Over-stressed.")) << si;
    EXPECT_EQ(bad.colorOf(kOut, "stressok"), kit::kRed);
    for (const char* l : {"Label114", "Label115", "Label133"}) EXPECT_EQ(bad.visibleOf(kOut, l), 1) << l;
    EXPECT_EQ(bad.colorOf(kOut, "Label100"), kit::kRed);
    EXPECT_EQ(bad.text(kOut, "ottchk"), QStringLiteral("yes"));

    const kit::CaptionSheet good = verdict(run(goldenEntry(si)), sa, so);
    EXPECT_EQ(good.text(kOut, "stressok"), QStringLiteral("Stresses Acceptable")) << si;
    EXPECT_EQ(good.colorOf(kOut, "stressok"), kit::kBlue);
    EXPECT_EQ(good.colorOf(kOut, "Label100"), kit::kBlue);
    for (const char* l : {"Label114", "Label115", "Label133"}) EXPECT_EQ(good.visibleOf(kOut, l), 0) << l;
  }
}

TEST(ClampChecks, StressAboveAllowableFailsEqualPassesOnUnroundedValues) {
  clamp::Judged j;
  j.asmStress.fill(100);
  j.opStress.fill(100);
  j.asmAllow.fill(100);
  j.opAllow.fill(100);
  j.Am = j.nAb = 0.5;
  EXPECT_EQ(clamp::checkallows(j).text(kOut, "stressok"), QStringLiteral("Stresses Acceptable"));
  EXPECT_EQ(clamp::checkallows(j).text(kOut, "Label35"), QStringLiteral("100."));
  EXPECT_EQ(clamp::checkallows(j).text(kOut, "Label45"), QStringLiteral("100.000"));
  // 0.0004 over: over, and shown with the digits that say so, not as "100."
  // beside "100.000".
  j.opStress[4] = 100.0004;
  const kit::CaptionSheet s = clamp::checkallows(j);
  EXPECT_EQ(s.text(kOut, "stressok"), QStringLiteral("Over-stressed."));
  EXPECT_EQ(s.text(kOut, "Label35"), QStringLiteral("100.0004"));
  EXPECT_EQ(s.text(kOut, "Label45"), QStringLiteral("100.0000"));
  EXPECT_EQ(s.text(kOut, "Label34"), QStringLiteral("100."));
  EXPECT_EQ(s.colorOf(kOut, "Label35"), kit::kRed);
  EXPECT_EQ(s.colorOf(kOut, "Label45"), kit::kRed);
  EXPECT_EQ(s.colorOf(kOut, "Label34"), kit::kBlue);
  // 1 ulp and 7e-6 over: the digits the 1080 twip cells hold, past them
  // one unit of the last over.
  for (const auto& [stress, shownStress, shownAllow] :
       {std::tuple{std::nextafter(100.0, 200.0), "100.0000001", "100.0000000"},
        std::tuple{100.000007, "100.00001", "100.00000"}}) {
    SCOPED_TRACE(shownStress);
    j.opStress[4] = stress;
    const kit::CaptionSheet t = clamp::checkallows(j);
    EXPECT_EQ(t.text(kOut, "Label35").toStdString(), shownStress);
    EXPECT_EQ(t.text(kOut, "Label45").toStdString(), shownAllow);
    EXPECT_EQ(t.colorOf(kOut, "Label35"), kit::kRed);
  }
  // Bolting on unrounded areas: a shortfall a hair under the required area
  // fails, shown with the digits that say so.
  j.opStress[4] = 100;
  j.Am = 0.84;
  j.nAb = 0.8;
  EXPECT_EQ(clamp::checkallows(j).visibleOf(kOut, "Label133"), 1);
  struct Bolt {
    bool si;
    double Am, nAb;
    const char *required, *provided;
  } bolts[] = {{false, 0.8400004, 0.84, " 0.8400004", " 0.8400000"},
               {false, 0.84, 0.84, " 0.840", " 0.840"},
               // 0.2 mm2 short of 541.94 mm2.
               {true, 0.84, 0.8397, " 541.9", " 541.7"},
               {true, 0.84, 0.83999, " 541.934", " 541.928"},
               // Ab 1 ulp and 7e-6 in.2 short of Am.
               {false, 0.84, std::nextafter(0.84, 0.0), " 0.840000000", " 0.839999999"},
               {false, 0.84, 0.84 - 7e-6, " 0.84000", " 0.83999"}};
  for (const Bolt& b : bolts) {
    SCOPED_TRACE(b.required);
    j.si = b.si;
    j.Am = b.Am;
    j.nAb = b.nAb;
    const kit::CaptionSheet a = clamp::checkallows(j);
    EXPECT_EQ(a.text(kOut, "Label100").toStdString(), b.required);
    EXPECT_EQ(a.text(kOut, "Label101").toStdString(), b.provided);
  }
}

// No input that passed the checks ends in a caption showing inf or nan.
TEST(ClampBoundaries, UnusableIntermediateStopsRatherThanShowInf) {
  clamp::ClampInput in = clamp::clampInput(goldenEntry(false));
  in.phiDeg = in.muDeg;  // tan(phi - mu) = 0 in every operating shear
  EXPECT_EQ(clamp::dothecalc(in).fatal, QString::fromLatin1(clamp::kCalcFailed));
  in = clamp::clampInput(goldenEntry(false));
  in.P = 1e308;
  EXPECT_EQ(clamp::dothecalc(in).fatal, QString::fromLatin1(clamp::kCalcFailed));
}

// Derived dimensions as the window fills them in.
TEST(ClampGetdims, DerivedDimensionsMatchHand) {
  using clamp::Basis;
  struct Case {
    clamp::DimsEntry e;
    const char *b, *g0, *g1, *g2, *la;
  };
  const Case cases[] = {
      {{Basis::MatchPipe, 168.3, 250, 0, 200, 7.1}, " 154.10", "", " 22.950", " 25.000", "0.0"},
      {{Basis::FromBore, 168.3, 230, 150, 190, 0}, "", " 9.150", " 20.000", " 20.000", "0.0"},
      {{Basis::FromBore, 0, 0, 0, 0, 0, 200, 20, 25, 40, 180}, "", "", "", "", " 40.63"},
      {{Basis::FromBore, 0, 0, 0, 0, 0, 200, 20, 25, 145, 180}, "", "", "", "", "0.0"},
      {{Basis::MatchPipe, 168.3, 250, 0, 0, 7.1}, "", "", "", "", "0.0"},
      // A bore wider than the pipe: the sign stays with the digits, so the
      // derived cell passes the entry check (no refusal and re-derivation).
      {{Basis::FromBore, 1, 230, 142.875, 190, 0, 200, 20, 25, 40, 10}, "", " -70.938", " 23.563", " 20.000", " -129.37"},
  };
  for (const Case& c : cases) {
    const clamp::Dims d = clamp::getdims(c.e);
    EXPECT_EQ(d.hubb.toStdString(), c.b);
    EXPECT_EQ(d.hubg0.toStdString(), c.g0);
    EXPECT_EQ(d.hubg1.toStdString(), c.g1);
    EXPECT_EQ(d.hubg2.toStdString(), c.g2);
    EXPECT_EQ(d.clpla.toStdString(), c.la);
  }
}

// What a file's moment and axial force do under "Combined", which decides
// the option a file without one is read with: they add an equivalent
// pressure, or leave the design pressure at the pressure. The 290 x 262 mm
// gasket's G is 10.89236 in. (b0 7 mm over 0.25 in., b = 0.5 sqrt(b0)); Peq
// > 0 where 16 |Mb| / G + 4 Fa > 0, Mb in lbf.in (8,850.732 per kN.m) and Fa
// in lbf (224.8089 per kN): 20 kN.m gives 16 |Mb| / G = 260,020 lbf, of
// either sign, against 4 Fa = -269,771 lbf for -300 kN and 26,977 lbf for
// 30 kN.
TEST(ClampLoads, WhatTheLoadsHeldDoUnderCombined) {
  using clamp::HeldLoads;
  const struct {
    const char* name;
    double mb, fa, gaskod, gaskid;
    HeldLoads want;
  } cases[] = {
      {"moment and force", 20, 30, 290, 262, HeldLoads::Add},
      {"a moment alone", 20, 0, 290, 262, HeldLoads::Add},
      {"a moment of the other sign", -20, 30, 290, 262, HeldLoads::Add},
      {"a moment of the other sign alone", -20, 0, 290, 262, HeldLoads::Add},
      {"a moment over a compressive force", -20, -30, 290, 262, HeldLoads::Add},
      {"a compressive force alone", 0, -30, 290, 262, HeldLoads::Held},
      {"a moment under a larger compressive force", 20, -300, 290, 262, HeldLoads::Held},
      {"no moment or force", 0, 0, 290, 262, HeldLoads::None},
      {"a compressive force and no gasket", 0, -30, 0, 0, HeldLoads::Held},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clamp::ClampEntry e;
    e.si = true;
    e.mb = c.mb, e.fa = c.fa, e.gaskod = c.gaskod, e.gaskid = c.gaskid;
    EXPECT_EQ(clamp::heldLoads(e), c.want);
  }
  // The gasket reaction and equivalent pressure the window shows, by hand.
  const clamp::GasketReaction g = clamp::gasketReaction(290 / 25.4, 262 / 25.4);
  EXPECT_NEAR(g.b, 0.262484, 1e-6);
  EXPECT_NEAR(g.G, 10.892356, 1e-6);
  EXPECT_NEAR(clamp::equivalentPressure(20 * 8850.732, 30 * 224.8089, g.G) / 14.5038, 53.089, 5e-4);
}

}  // namespace
