#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "modules/psv/psvcalc.h"
#include "modules/psv/psvcaptionscalc.h"

namespace {

using psv::Case;
using psv::PsvEntry;

const QString kW = QStringLiteral("PSV");
const QString kNoOrifice = QString::fromLatin1(psv::kNoOrifice);
// The reasons the window names the field before.
const QString kPositive = QString::fromLatin1(psv::kNeedPositive);
const QString kAbsolute = QString::fromLatin1(psv::kNeedAboveAbsoluteZero);
const QString kKc = QString::fromLatin1(psv::kNeedKcAboveOne);
const QString kBore = QString::fromLatin1(psv::kNeedBore);
const QString kPdBelowP = QString::fromLatin1(psv::kNeedPdBelowP);

std::string cap(const kit::CaptionSheet& s, const char* label) { return s.text(kW, label).toStdString(); }

// The golden inputs (tests/modules/psv/hand/*.py).
PsvEntry gasSi() {
  PsvEntry e;
  e.P = 10, e.W = 10000, e.T = 100, e.M = 28, e.kc = 1.4, e.Ar = 1000, e.Aa = 1186, e.Pd = 1, e.daf = 2;
  e.outDo = 168.3, e.outT = 7.11;
  return e;
}
PsvEntry gasEng() {
  PsvEntry e;
  e.P = 150, e.W = 20000, e.T = 200, e.M = 28, e.kc = 1.4, e.Ar = 1.5, e.Aa = 1.838, e.Pd = 15, e.daf = 2;
  e.outDo = 6.625, e.outT = 0.28;
  return e;
}
PsvEntry liqSi() {
  PsvEntry e;
  e.P = 10, e.Pd = 1, e.Qr = 0.05, e.Rho = 1000, e.Ar = 1000, e.Aa = 1186, e.daf = 2, e.inDo = 114.3, e.inT = 6.02;
  return e;
}
PsvEntry liqEng() {
  PsvEntry e;
  e.P = 150, e.Pd = 15, e.Qr = 1.5, e.Rho = 62.4, e.Ar = 1.5, e.Aa = 1.838, e.daf = 2, e.inDo = 4.5, e.inT = 0.237;
  return e;
}
PsvEntry rup(double P, double kc, double CDi, double daf) {
  PsvEntry e;
  e.P = P, e.kc = kc, e.CDi = CDi, e.daf = daf;
  return e;
}

// ---- gas, hand values from hand/gas_open.py ----
struct GasGolden {
  const char* name;
  PsvEntry e;
  bool si, open;
  const char *f1, *f2, *f3, *f4, *f5, *f1f3;
  bool warn;
  const char *cp, *rhoc, *vapi, *mcv, *fm, *fm2, *l75, *l78;
  const char* fd;  // open case: the dynamic design force daf (F1 + F3)
};
void PrintTo(const GasGolden& g, std::ostream* os) { *os << g.name; }

PsvEntry tenW() {
  PsvEntry e = gasSi();
  e.W = 100000;
  return e;
}
PsvEntry bigAr() {
  PsvEntry e = gasSi();
  e.Ar = 10000;
  return e;
}

class GasCase : public testing::TestWithParam<GasGolden> {};

TEST_P(GasCase, CaptionsMatchHandCalculation) {
  const GasGolden& g = GetParam();
  ASSERT_TRUE(psv::errorchecker(g.open ? Case::OpenGas : Case::ClosedGas, g.e, true).ok());
  const auto r = psv::calcgas(g.e, g.si, g.open);
  ASSERT_TRUE(r.fatal.isEmpty());
  const auto s = psv::gasCaptions(r);
  EXPECT_EQ(cap(s, "Lblf1go"), g.f1);
  EXPECT_EQ(cap(s, "Lblf2go"), g.f2);
  EXPECT_EQ(cap(s, "Lblf4go"), g.f4);
  EXPECT_EQ(cap(s, "Lblf5go"), g.f5);
  // The closed case writes no F3 and no F1 + F3.
  EXPECT_EQ(s.window(kW).value(QStringLiteral("Lblf3go")).hasText, g.open);
  EXPECT_EQ(s.window(kW).value(QStringLiteral("Lblf1f3go")).hasText, g.open);
  EXPECT_EQ(s.window(kW).value(QStringLiteral("Lblfdgo")).hasText, g.open);
  if (g.open) {
    EXPECT_EQ(cap(s, "Lblf3go"), g.f3);
    EXPECT_EQ(cap(s, "Lblf1f3go"), g.f1f3);
    EXPECT_EQ(cap(s, "Lblfdgo"), g.fd);
    EXPECT_EQ(cap(s, "Label75"), g.l75);
    EXPECT_EQ(cap(s, "Label78"), g.l78);
  }
  for (const char* l :
       {"Lblf3go", "Label35", "Label36", "Imagef3", "Label73", "Label78", "Lblfdgo", "Label82", "Imagefd"})
    EXPECT_EQ(s.visibleOf(kW, l), g.open ? 1 : 0) << l;
  EXPECT_EQ(s.visibleOf(kW, "Framego"), 1);
  EXPECT_EQ(s.visibleOf(kW, "Frameliq"), 0);
  EXPECT_EQ(s.visibleOf(kW, "Imagef1met"), g.si ? 1 : 0);
  EXPECT_EQ(s.visibleOf(kW, "Imagef2eng"), g.si ? 0 : 1);
  EXPECT_EQ(cap(s, "Label72"), g.open ? "For open system: F4= F5= 2Fm" : "For closed system: F4= F5= 2Fm");
  EXPECT_EQ(s.visibleOf(kW, "machframe"), g.warn ? 1 : 0);
  EXPECT_EQ(cap(s, "domach"), g.warn ? "yes" : "no");
  const auto m = psv::machCaptions(r);
  EXPECT_EQ(m.visibleOf(kW, "Picmach"), 1);
  EXPECT_EQ(cap(m, "Label55"), g.cp);
  EXPECT_EQ(cap(m, "Label56"), g.rhoc);
  EXPECT_EQ(cap(m, "Label61"), g.vapi);
  EXPECT_EQ(cap(m, "Label62"), g.mcv);
  EXPECT_EQ(cap(m, "Label66"), g.fm);
  EXPECT_EQ(cap(m, "Label68"), g.fm2);
}

INSTANTIATE_TEST_SUITE_P(
    Golden, GasCase,
    testing::Values(
        GasGolden{"SiOpen", gasSi(), true, true, " 1187.14", " 920.83", " 1864.59", " 2374.27", " 1841.66",
                  " 3051.72", true, " 5.811", " 5.245", " 529.6", " 393.9", " 964.9", " 1929.7", " 1864.6",
                  " 2829.5", " 6103.44"},
        GasGolden{"SiClosed", gasSi(), true, false, " 1187.14", " 920.83", "", " 2374.27", " 1841.66", "", true,
                  " 5.811", " 5.245", " 529.6", " 393.9", " 964.9", " 1929.7", "", "", ""},
        GasGolden{"SiOpenLargeAr", bigAr(), true, true, " 118.71", " 9.21", " 1864.59", " 237.43", " 18.42",
                  " 1983.3", false, " 5.811", " 5.245", " 53.0", " 393.9", " 964.9", " 1929.7", " 1864.6",
                  " 2829.5", " 3966.6"},
        // F5 above 100000 goes to the scientific form; F1 stays fixed.
        GasGolden{"SiOpenTenW", tenW(), true, true, " 11871.35", " 92083.01", " 1864.59", " 23742.71",
                  " 1.8417 e+5", " 13735.94", true, " 5.811", " 5.245", " 5296.3", " 393.9", " 964.9",
                  " 1929.7", " 1864.6", " 2829.5", " 27471.88"},
        GasGolden{"EnglishOpen", gasEng(), false, true, " 248.23", " 173.15", " 433.35", " 496.46", " 346.31",
                  " 681.58", true, " 86.902", " .344", " 1551.7", " 1280.6", " 223.6", " 447.3", " 433.4",
                  " 657.0", " 1363.17"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PsvGas, WaEqualsWWhenAaEqualsAr) {
  PsvEntry e = gasSi();
  e.Aa = e.Ar;
  EXPECT_DOUBLE_EQ(psv::calcgas(e, true, true).Wa, e.W);
}

// ---- liquid and rupture disc, hand values from hand/liquid_rupture.py ----
struct ForceGolden {
  const char* name;
  Case c;
  PsvEntry e;
  bool si;
  const char *f1, *f4;  // rupture: F in f1
};
void PrintTo(const ForceGolden& g, std::ostream* os) { *os << g.name; }

PsvEntry liqPdP() {
  PsvEntry e = liqSi();
  e.Pd = e.P;
  return e;
}

class ForceCase : public testing::TestWithParam<ForceGolden> {};

TEST_P(ForceCase, CaptionsMatchHandCalculation) {
  const ForceGolden& g = GetParam();
  ASSERT_TRUE(psv::errorchecker(g.c, g.e, true).ok());
  if (g.c == Case::Liquid) {
    const auto s = psv::liquidCaptions(psv::calcclosedliq(g.e, g.si));
    EXPECT_EQ(cap(s, "lblf1lc"), g.f1);
    EXPECT_EQ(cap(s, "lblf4lc"), g.f4);
    EXPECT_EQ(s.visibleOf(kW, "Frameliq"), 1);
    EXPECT_EQ(s.visibleOf(kW, "Framego"), 0);
    EXPECT_EQ(s.visibleOf(kW, "Imageliqf1met"), g.si ? 1 : 0);
    EXPECT_EQ(s.visibleOf(kW, "Imageapeng"), g.si ? 0 : 1);
  } else {
    const auto s = psv::ruptureCaptions(psv::calcrup(g.e, g.si));
    EXPECT_EQ(cap(s, "Lblfrup"), g.f1);
    EXPECT_EQ(s.visibleOf(kW, "Framerup"), 1);
    EXPECT_EQ(s.visibleOf(kW, "Picrupsi"), g.si ? 1 : 0);
    EXPECT_EQ(s.visibleOf(kW, "Picrupeng"), g.si ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Golden, ForceCase,
    testing::Values(ForceGolden{"LiquidSi", Case::Liquid, liqSi(), true, " 2552.06", " 5104.12"},
                    ForceGolden{"LiquidEnglish", Case::Liquid, liqEng(), false, " 510.13", " 1020.26"},
                    ForceGolden{"LiquidPdEqualsP", Case::Liquid, liqPdP(), true, " 428.16", " 856.32"},
                    ForceGolden{"RuptureSi", Case::Rupture, rup(10, 1.4, 100, 2), true, " 17416.99", ""},
                    ForceGolden{"RuptureSiCdi300", Case::Rupture, rup(10, 1.4, 300, 2), true, " 1.5675 e+5", ""},
                    ForceGolden{"RuptureEnglish", Case::Rupture, rup(150, 1.4, 4, 2), false, " 4172.48", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PsvCaptions, ForceRuleSwitchesStrictlyAbove100000) {
  EXPECT_EQ(psv::forceCaption(100000).toStdString(), " 100000.");
  EXPECT_EQ(psv::forceCaption(100000.004).toStdString(), " 1. e+5");
  EXPECT_EQ(psv::forceCaption(0.5).toStdString(), " .5");
}

// A force that rounds to 0 at two decimals shows 0.00: the "#.##" pattern
// alone wrote it as a bare ".".
TEST(PsvCaptions, ForceRoundingToZeroShowsZero) {
  const std::pair<double, const char*> cases[] = {
      {0, " 0.00"}, {0.001, " 0.00"}, {0.0049, " 0.00"}, {-0.004, " 0.00"}, {0.006, " .01"}, {1.25, " 1.25"}};
  for (const auto& [f, want] : cases) EXPECT_EQ(psv::forceCaption(f).toStdString(), want) << f;
}

// ---- the input check ----
struct Check {
  const char* name;
  Case c;
  PsvEntry e;
  bool stdOrifice;
  QString message;
  const char* focus;
  const char* reset;
};
void PrintTo(const Check& c, std::ostream* os) { *os << c.name; }

template <class F>
PsvEntry with(PsvEntry e, F f) {
  f(e);
  return e;
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class InputCheck : public testing::TestWithParam<Check> {};

TEST_P(InputCheck, RefusesWithMessageAndFocus) {
  const Check& c = GetParam();
  // In the window's order: the bore once every other check has passed.
  psv::Refusal r = psv::errorchecker(c.c, c.e, c.stdOrifice);
  if (r.ok()) r = psv::conflictchecker(c.c, c.e);
  EXPECT_EQ(r.message, c.message);
  EXPECT_EQ(r.focus.toStdString(), c.focus);
  EXPECT_EQ(r.resetPipe.toStdString(), c.reset);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputCheck,
    testing::Values(
        Check{"OpenNoOutletDo", Case::OpenGas, with(gasSi(), [](auto& e) { e.outDo = 0; }), true, kPositive,
              "Txtoutpipe", "out"},
        Check{"OpenNegativeWall", Case::OpenGas, with(gasSi(), [](auto& e) { e.outT = -1; }), true, kPositive,
              "Txtoutwall", ""},
        // Do <= 2t leaves no bore.
        Check{"OpenNoBore", Case::OpenGas, with(gasSi(), [](auto& e) { e.outT = 84.15; }), true, kBore,
              "Txtoutwall", ""},
        // The relief temperature: any absolute temperature above 0 (0 deg C,
        // 0 deg F and below: LPG, ethylene, nitrogen).
        Check{"OpenTZeroC", Case::OpenGas, with(gasSi(), [](auto& e) { e.T = 0; }), true, QString(), "", ""},
        Check{"OpenTJustAboveAbsoluteZeroC", Case::OpenGas, with(gasSi(), [](auto& e) { e.T = -273.1; }), true,
              QString(), "", ""},
        Check{"OpenTAtAbsoluteZeroC", Case::OpenGas, with(gasSi(), [](auto& e) { e.T = -273.15; }), true,
              kAbsolute, "Text5", ""},
        Check{"OpenTBelowZeroF", Case::OpenGas, with(gasEng(), [](auto& e) { e.si = false, e.T = -300; }), true,
              QString(), "", ""},
        Check{"OpenTAtAbsoluteZeroF", Case::OpenGas, with(gasEng(), [](auto& e) { e.si = false, e.T = -459.7; }),
              true, kAbsolute, "Text5", ""},
        // 459.7 deg R at 0 deg F is rounded: at -459.67 deg F T1 is 0.03 deg R,
        // while the sonic check's own conversion, (T - 32)/1.8 + 273.15, is 0 K.
        Check{"OpenTAtTrueAbsoluteZeroF", Case::OpenGas,
              with(gasEng(), [](auto& e) { e.si = false, e.T = -459.67; }), true, kAbsolute, "Text5", ""},
        Check{"OpenTJustAboveTrueAbsoluteZeroF", Case::OpenGas,
              with(gasEng(), [](auto& e) { e.si = false, e.T = -459.6; }), true, QString(), "", ""},
        Check{"OpenTEmpty", Case::OpenGas, with(gasSi(), [](auto& e) { e.noT = true, e.T = 0; }), true,
              QString::fromLatin1(psv::kNeedTemperature), "Text5", ""},
        Check{"OpenTNan", Case::OpenGas, with(gasSi(), [](auto& e) { e.T = kNan; }), true, kAbsolute, "Text5", ""},
        Check{"OpenWEmpty", Case::OpenGas, with(gasSi(), [](auto& e) { e.T = 0, e.W = 0; }), true, kPositive,
              "Text4", ""},
        // The downstream pressure: 0 at a discharge to atmosphere, below 0
        // into a vacuum system (the range table holds full vacuum).
        Check{"OpenPdZero", Case::OpenGas, with(gasSi(), [](auto& e) { e.Pd = 0; }), true, QString(), "", ""},
        // At the exit of an open pipe the static pressure is at least
        // atmospheric; a closed system takes a vacuum.
        Check{"OpenPdVacuum", Case::OpenGas, with(gasSi(), [](auto& e) { e.Pd = -1; }), true,
              QString::fromLatin1(psv::kNeedOpenExitAtmospheric), "Text11", ""},
        Check{"OpenPdJustBelowAtmosphere", Case::OpenGas, with(gasSi(), [](auto& e) { e.Pd = -1e-9; }), true,
              QString::fromLatin1(psv::kNeedOpenExitAtmospheric), "Text11", ""},
        Check{"ClosedPdVacuum", Case::ClosedGas, with(gasSi(), [](auto& e) { e.Pd = -1.01325; }), true, QString(),
              "", ""},
        // The gas flows from P to Pd: a back pressure of 1 bar typed ten
        // times over, at the set pressure of 10 bar, relieves nothing.
        Check{"OpenPdAtSetPressure", Case::OpenGas, with(gasSi(), [](auto& e) { e.Pd = 10; }), true, kPdBelowP,
              "Text11", ""},
        Check{"ClosedPdAboveSetPressure", Case::ClosedGas,
              with(gasEng(), [](auto& e) { e.si = false, e.Pd = 150.5; }), true, kPdBelowP, "Text11", ""},
        Check{"ClosedPdJustBelowSetPressure", Case::ClosedGas, with(gasSi(), [](auto& e) { e.Pd = 9.99; }), true,
              QString(), "", ""},
        Check{"OpenPdInf", Case::OpenGas, with(gasSi(), [](auto& e) { e.Pd = kInf; }), true, kPositive, "Text11",
              ""},
        Check{"OpenSetPressureZero", Case::OpenGas, with(gasSi(), [](auto& e) { e.P = 0; }), true, kPositive,
              "Text3", ""},
        Check{"ClosedNoM", Case::ClosedGas, with(gasSi(), [](auto& e) { e.M = 0; }), true, kPositive, "Text6", ""},
        // kc = 1 divides by zero in kc / (kc - 1).
        Check{"ClosedKcOne", Case::ClosedGas, with(gasSi(), [](auto& e) { e.kc = 1; }), true, kKc, "Text12", ""},
        Check{"OpenKcBelowOne", Case::OpenGas, with(gasSi(), [](auto& e) { e.kc = 0.9; }), true, kKc, "Text12",
              ""},
        Check{"ClosedNoAr", Case::ClosedGas, with(gasSi(), [](auto& e) { e.Ar = 0; }), true, kPositive, "Text7",
              ""},
        Check{"StdOrificeNotPicked", Case::OpenGas, with(gasSi(), [](auto& e) { e.Aa = 0; }), true, kNoOrifice,
              "", ""},
        Check{"UserOrificeZero", Case::ClosedGas, with(gasSi(), [](auto& e) { e.Aa = 0; }), false, kPositive,
              "Text8", ""},
        Check{"ClosedNoDaf", Case::ClosedGas, with(gasSi(), [](auto& e) { e.daf = 0; }), true, kPositive,
              "Text14", ""},
        Check{"ClosedIgnoresPipe", Case::ClosedGas, with(gasSi(), [](auto& e) { e.outDo = 0, e.outT = 0; }),
              true, QString(), "", ""},
        Check{"LiquidNoInletDo", Case::Liquid, with(liqSi(), [](auto& e) { e.inDo = 0; }), true, kPositive,
              "Txtinpipe", "in"},
        Check{"LiquidNoInletWall", Case::Liquid, with(liqSi(), [](auto& e) { e.inT = 0; }), true, kPositive,
              "Txtinwall", ""},
        Check{"LiquidNoBore", Case::Liquid, with(liqSi(), [](auto& e) { e.inT = 60; }), true, kBore,
              "Txtinwall", ""},
        Check{"LiquidNoRho", Case::Liquid, with(liqSi(), [](auto& e) { e.Rho = -5; }), true, kPositive, "Text15",
              ""},
        Check{"LiquidPdZero", Case::Liquid, with(liqSi(), [](auto& e) { e.Pd = 0; }), true, QString(), "", ""},
        Check{"LiquidNoQr", Case::Liquid, with(liqSi(), [](auto& e) { e.Qr = 0; }), true, kPositive, "Text16",
              ""},
        Check{"LiquidStdOrifice", Case::Liquid, with(liqSi(), [](auto& e) { e.Aa = 0; }), true, kNoOrifice, "",
              ""},
        Check{"RuptureNoP", Case::Rupture, rup(0, 1.4, 100, 2), true, kPositive, "Text3", ""},
        Check{"RuptureNoCdi", Case::Rupture, rup(10, 1.4, 0, 2), true, kPositive, "Text13", ""},
        Check{"RuptureNoKc", Case::Rupture, rup(10, 0, 100, 2), true, kPositive, "Text12", ""},
        Check{"RuptureNoDaf", Case::Rupture, rup(10, 1.4, 100, -2), true, kPositive, "Text14", ""},
        // kc below 1 is no concern of the disc formula.
        Check{"RuptureKcBelowOne", Case::Rupture, rup(10, 0.5, 100, 2), true, QString(), "", ""},
        Check{"NanRefused", Case::Rupture, rup(kNan, 1.4, 100, 2), true, kPositive, "Text3", ""},
        Check{"InfRefused", Case::ClosedGas, with(gasSi(), [](auto& e) { e.W = kInf; }), true, kPositive, "Text4",
              ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A discharge into a vacuum system typed as -14.7 psig is full vacuum,
// -14.696 psig: F3 = Pd Ad = -14.696 x pi/4 (6.625 - 0.56)^2 = -424.58 lbf,
// never an absolute pressure below zero.
TEST(PsvGas, RoundedFullVacuumDownstreamIsTakenAsFullVacuum) {
  PsvEntry e = gasEng();
  e.si = false;
  for (double pd : {-14.7, -14.69597535}) {
    e.Pd = pd;
    const psv::GasResult r = psv::calcgas(e, false, true);
    EXPECT_NEAR(r.F3, -14.69597535 * psv::kPi / 4 * 6.065 * 6.065, 1e-9) << pd;
  }
}

TEST(PsvLiquid, PdWellAbovePRefusedWithFocusOnPd) {
  PsvEntry e = liqSi();
  e.Pd = 100;
  ASSERT_TRUE(psv::errorchecker(Case::Liquid, e, true).ok());
  const auto r = psv::calcclosedliq(e, true);
  EXPECT_EQ(r.fatal, QString::fromLatin1(psv::kPdTooHigh));
  EXPECT_EQ(r.focus.toStdString(), "Text11");
  EXPECT_FALSE(psv::liquidCaptions(r).has(kW, "lblf1lc"));
}

// Every input that passes the check ends in finite captions or a refusal.
TEST(PsvCaptions, HugeInputsGiveNoInfOrNan) {
  for (double big : {1e308, 1e200, 1e-300}) {
    for (bool si : {true, false}) {
      PsvEntry g = gasSi();
      g.W = big, g.Pd = big, g.M = big == 1e-300 ? big : g.M;
      PsvEntry l = liqSi();
      l.Qr = big, l.Rho = big;
      PsvEntry d = rup(big, 1.4, big, 2);
      std::vector<kit::CaptionSheet> sheets;
      QString fatal;
      const auto gr = psv::calcgas(g, si, true);
      sheets = {psv::gasCaptions(gr), psv::machCaptions(gr), psv::liquidCaptions(psv::calcclosedliq(l, si)),
                psv::ruptureCaptions(psv::calcrup(d, si))};
      for (const auto& s : sheets)
        for (const auto& c : s.window(kW)) {
          EXPECT_FALSE(c.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << c.text.toStdString();
          EXPECT_FALSE(c.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << c.text.toStdString();
        }
    }
  }
}

TEST(PsvCaptions, KillresultsEmptiesForcesAndResetsSonicValues) {
  const auto s = psv::killresultsCaptions();
  EXPECT_EQ(cap(s, "domach"), "");
  for (const char* l : {"Lblf1go", "Lblf3go", "Lblf1f3go", "lblf4lc", "Lblfrup"}) {
    EXPECT_TRUE(s.has(kW, l));
    EXPECT_EQ(cap(s, l), "") << l;
  }
  for (const char* l : {"Label55", "Label56", "Label61", "Label62", "Label66", "Label68", "Label75", "Label78"})
    EXPECT_EQ(cap(s, l), "0.0") << l;
  for (const char* l : {"Framego", "Picmach", "Frameliq", "Framerup"}) EXPECT_EQ(s.visibleOf(kW, l), 0) << l;
}

TEST(PsvCaptions, UnitCaptions) {
  const auto si = psv::unitCaptions(true), eng = psv::unitCaptions(false);
  EXPECT_EQ(cap(si, "Label15"), "deg.C");
  EXPECT_EQ(cap(eng, "Label15"), "deg.F");
  EXPECT_EQ(cap(si, "Label32"), "m3/sec");
  EXPECT_EQ(cap(eng, "Label32"), "ft.3/sec");
  EXPECT_EQ(cap(eng, "Label18"), "in.2.");
  EXPECT_EQ(cap(si, "Label79"), "N.");
  EXPECT_EQ(cap(eng, "Label57"), "psi A");
}

// ---- orifice table and picked pipes ----
TEST(PsvOrifice, TableAndPicks) {
  const QStringList& rows = psv::orificeRows();
  ASSERT_EQ(rows.size(), 14);
  QString letters;
  for (const QString& r : rows) letters += r.left(1);
  EXPECT_EQ(letters.toStdString(), "DEFGHJKLMNPQRT");
  struct Pick {
    int row;
    const char *letter, *in, *mm;
  };
  for (const Pick& p : {Pick{0, "D", "0.11", "71"}, Pick{1, "E", "0.196", "126.5"}, Pick{6, "K", "1.838", "1186"},
                        Pick{9, "N", "4.34", "2800"}, Pick{12, "R", "16", "10323"}, Pick{13, "T", "26", "16774"}}) {
    const auto o = psv::orificePick(rows[p.row]);
    EXPECT_EQ(o.letter.toStdString(), p.letter);
    EXPECT_EQ(o.inText.toStdString(), p.in);
    EXPECT_EQ(o.mmText.toStdString(), p.mm);
  }
  EXPECT_EQ(rows[9].size(), 32);
  EXPECT_EQ(rows[0].size(), 31);
}

TEST(PsvPipe, PickedSizesAsTheFieldsShowThem) {
  EXPECT_EQ(psv::pipeText(4.5, true, false).toStdString(), "  114.3");
  EXPECT_EQ(psv::pipeText(0.237, true, true).toStdString(), "  6.02");
  EXPECT_EQ(psv::pipeText(4.5, false, false).toStdString(), "  4.5");
  EXPECT_EQ(psv::pipeText(0.237, false, true).toStdString(), "  .237");
  EXPECT_EQ(psv::pipeText(20, true, false).toStdString(), "  508.");
  EXPECT_EQ(psv::pipeText(20, false, false).toStdString(), "  20.");
}

// The orifice velocity a hair over Mach speed: the Mach results show the
// digits that put it over (" 393.9" beside " 393.9" before).
TEST(PsvMach, AVelocityAHairOverMachSpeedShowsTheDigitsThatSaySo) {
  psv::GasResult r;
  r.vapi = 393.90004, r.Mcv = 393.9, r.machWarning = true;
  const auto m = psv::machCaptions(r);
  EXPECT_EQ(cap(m, "Label61"), " 393.90004");
  EXPECT_EQ(cap(m, "Label62"), " 393.90000");
  r.vapi = 529.6, r.Mcv = 393.9;
  EXPECT_EQ(cap(psv::machCaptions(r), "Label61"), " 529.6");
  // 1 ulp and 7e-6 over: the framed 1100 twip boxes hold five decimals more;
  // past them one unit of the last over.
  for (const auto& [vapi, value, limit] : {std::tuple{std::nextafter(393.9, 400.0), " 393.900001", " 393.900000"},
                                           std::tuple{393.9 + 7e-6, " 393.90001", " 393.90000"}}) {
    SCOPED_TRACE(value);
    r.vapi = vapi, r.Mcv = 393.9, r.machWarning = true;
    const auto t = psv::machCaptions(r);
    EXPECT_EQ(cap(t, "Label61"), value);
    EXPECT_EQ(cap(t, "Label62"), limit);
  }
}

}  // namespace
