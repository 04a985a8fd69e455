// Bolt spacing, rigidity index, the non-mandatory warnings window, the
// matching blind and the alternative moments hand-in, each against hand
// calculations or the defined window behaviour.
#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "flange/calc/blindcalc.h"
#include "flange/calc/boltspacingcalc.h"
#include "flange/calc/flangecaptionscalc.h"
#include "flange/calc/rigiditycalc.h"
#include "flange/results/altmomentshandin.h"
#include "flange/results/asmeout1.h"
#include "flange/results/blindflange.h"
#include "flange/results/flangeexecute.h"
#include "flange/results/resultlayout.h"
#include "hand_case.h"
#include "window_probe.h"
#include "kit/format.h"
#include "kit/units.h"
#include "kit/ui/controls.h"
#include "sliptable.h"
#include "testkit.h"

using namespace flange;

namespace {

using wintest::field;
using wintest::label;
using wintest::shown;

// --- Bolt spacing -----------------------------------------------------------

struct SpacingCase {
  bool si;
  double a, t, m, n, C;
  const char *rec, *act, *lim, *bsc, *status;
  double bsc_;
};
class BoltSpacingCheck : public testing::TestWithParam<SpacingCase> {};

// Hand: a 0.75, t 1.5, m 3, n 8, C 12: 2a + 6t/(m + 0.5) = 4.0714, pi C/n = 4.7124,
// 2a + t = 3, Bsc = sqrt(4.7124/3) = 1.2533141 (shown 1.253, the moments take it
// unrounded); in mm x 25.4: 103.414, 119.695, 76.2.
// a 0.625, t 2, m 2.75, n 12, C 10: 4.94231 (125.535 mm), 2.61799 (66.497 mm), 3.25; sqrt(2.618/3.25) < 1 gives Bsc 1.
TEST_P(BoltSpacingCheck, CaptionsStatusAndFactor) {
  const SpacingCase& k = GetParam();
  CaptionSheet s;
  const BoltSpacing b = boltSpacing(true, kit::units::lengthFactor(k.si), k.a, k.t, k.m, k.n, k.C);
  const bool failed = !writeBoltSpacing(s, k.si, b);
  EXPECT_EQ(s.text(Win::Out2, "lblbsrec"), k.rec);
  EXPECT_EQ(s.text(Win::Out2, "lblbsact"), k.act);
  EXPECT_EQ(s.text(Win::Out2, "Label10"), k.lim);
  EXPECT_EQ(s.text(Win::Out2, "Lblbsc"), k.bsc);
  EXPECT_EQ(s.text(Win::Out1, "Lblspacingsatus"), k.status);
  EXPECT_EQ(failed, QString(k.status).contains("NOT"));
  EXPECT_EQ(s.colorOf(Win::Out1, "Lblspacingsatus"), failed ? kRed : kBlue);
  EXPECT_DOUBLE_EQ(b.multiplier, k.bsc_);
  EXPECT_EQ(s.text(Win::Out2, "Label8"), k.si ? "(mm)" : "(in.)");
  EXPECT_EQ(s.visibleOf(Win::Out2, "Lblbsc"), 1);
}
INSTANTIATE_TEST_SUITE_P(
    Flange, BoltSpacingCheck,
    testing::Values(SpacingCase{false, 0.75, 1.5, 3, 8, 12, " 4.071", " 4.712", " 3.", " 1.253", "Bolt spacing NOT adequate.", 1.2533141373973247},
                    SpacingCase{true, 0.75, 1.5, 3, 8, 12, " 103.414", " 119.695", " 76.2", " 1.253", "Bolt spacing NOT adequate.", 1.2533141373973247},
                    SpacingCase{false, 0.625, 2, 2.75, 12, 10, " 4.942", " 2.618", " 3.25", " 1.", "Bolt spacing adequate.", 1.0},
                    SpacingCase{true, 0.625, 2, 2.75, 12, 10, " 125.535", " 66.497", " 82.55", " 1.", "Bolt spacing adequate.", 1.0}));

TEST(BoltSpacing, NotAppliedHidesTheGroupAndLeavesTheMomentsAlone) {
  CaptionSheet s;
  const BoltSpacing off = boltSpacing(false, 1, 0.75, 1.5, 3, 8, 12);
  EXPECT_EQ(off.multiplier, 1.0);
  EXPECT_TRUE(writeBoltSpacing(s, false, off));
  EXPECT_EQ(s.visibleOf(Win::Out2, "lblbsrec"), 0);
  EXPECT_EQ(s.text(Win::Out2, "Label8"), "");
  EXPECT_FALSE(s.has(Win::Out1, "Lblspacingsatus"));
  // Equal spacings count as not adequate (strict test): 2 + 6/(0.5 + 0.5) = 8 = pi C/1; judged
  // unrounded, 7.99 is adequate and 8.0001 (which shows 8.) is not.
  EXPECT_FALSE(boltSpacingAdequate(boltSpacing(true, 1, 1, 1, 0.5, 1, 8 / 3.141592654)));
  EXPECT_TRUE(boltSpacingAdequate(boltSpacing(true, 1, 1, 1, 0.5, 1, 7.99 / 3.141592654)));
  EXPECT_FALSE(boltSpacingAdequate(boltSpacing(true, 1, 1, 1, 0.5, 1, 8.0001 / 3.141592654)));
}

// --- Rigidity index ---------------------------------------------------------

TEST(RigidityIndex, HandCalculationsOfAppendix2Dash14) {
  // J = 52.14 V M/(lambda E g0^2 K h0); V 0.3, lambda 1.2, g0 0.5, h0 2:
  // integral (K 0.3): Mo 200000, E 27.9e6 -> 0.62294; Mg 260000, Ec 29.4e6 -> 0.76850.
  EXPECT_NEAR(rigidityHub(0.3, 200000, 1.2, 27.9e6, 0.5, 2, kRigidityIntegral), 0.622939, 1e-6);
  EXPECT_NEAR(rigidityHub(0.3, 260000, 1.2, 29.4e6, 0.5, 2, kRigidityIntegral), 0.768503, 1e-6);
  // Loose with hub (K 0.2, V = VL): the same numbers give 0.93441 and 1.15276.
  EXPECT_NEAR(rigidityHub(0.3, 200000, 1.2, 27.9e6, 0.5, 2, kRigidityLoose), 0.934409, 1e-6);
  EXPECT_NEAR(rigidityHub(0.3, 260000, 1.2, 29.4e6, 0.5, 2, kRigidityLoose), 1.152755, 1e-6);
  // Loose without hub: 109.4 x 150000/(27.9e6 x 2.5^3 x ln 1.75 x 0.2) = 0.33633.
  EXPECT_NEAR(rigidityFlat(150000, 27.9e6, 2.5, 1.75), 0.336329, 1e-6);
}

TEST(RigidityIndex, SlipOnUsesTheLooseFactorInTheCalculation) {
  // The worked slip-on, corroded (hand/cases.py, K 0.2 with VL): J 0.509, Jatm 0.942.
  const FlangeResult r = hand::run(hand::byName("SlipOn"));
  EXPECT_EQ(r.sheet.text(Win::Out1, "Label98"), " 0.509");
  EXPECT_EQ(r.sheet.text(Win::Out1, "rigds"), " 0.942");
}

// --- Non-mandatory warnings window ------------------------------------------

FlangeResult warningsResult(std::initializer_list<const char*> flags) {
  FlangeResult r;
  r.warning = true;
  for (const char* f : flags) r.sheet.set(Win::Warn, f, "y");
  r.sheet.set(Win::Out1, "Lblpp", " 300.0");
  r.sheet.set(Win::Out1, "lblpe", " 180.25");
  r.sheet.set(Win::Out1, "Label98", " .8");
  r.sheet.set(Win::Out1, "rigds", " 1.2");
  r.sheet.set(Win::Out2, "lblk", " 5.");
  r.sheet.set(Win::Out2, "lblg1g0", " 1.");
  r.sheet.set(Win::Out2, "lblhh0", " 2.");
  r.found.J = 0.8, r.found.Jseat = 1.2;
  r.found.K = 5, r.found.g1g0 = 1, r.found.hh0 = 2;
  r.pass = true;
  return r;
}

void showWarnings(DesignCode code, std::initializer_list<const char*> flags,
                  const std::function<void(FlangeResult&)>& adjust = {}) {
  FlangeInput c;
  c.code = code;
  FlangeResult r = warningsResult(flags);
  if (adjust) adjust(r);
  ASSERT_TRUE(flangeresults::presentResult(c, FlangeUnitTexts::defaults(false), r));
  ASSERT_TRUE(kit::Forms::isLoaded("nonmand"));
}

TEST(WarningsWindow, ExternalLoadOnly) {
  showWarnings(DesignCode::AsmeDiv1, {"lblwarn3"});
  EXPECT_TRUE(shown("nonmand", "Frameext"));
  EXPECT_FALSE(shown("nonmand", "Framegraph"));
  EXPECT_EQ(label("nonmand", "Label20")->text(), " 300.0");
  EXPECT_EQ(label("nonmand", "Label21")->text(), " 180.25");
  EXPECT_EQ(label("nonmand", "Label22")->text(), "psi");
  EXPECT_EQ(label("nonmand", "Label24")->text(), "GRAPHICAL LIMITS CHECK - PASSED (OR NOT APPLIED TO CALC)");
  EXPECT_TRUE(shown("nonmand", "Label25"));
}

TEST(WarningsWindow, ChartLimitRowsAtTheirEdgesWithPictures) {
  // K 5, g1/g0 1 inside; h/h0 2 inside 0.1..2 but outside 0..1.3.
  showWarnings(DesignCode::AsmeDiv1, {"lblwarn1"});
  EXPECT_TRUE(shown("nonmand", "Framegraph"));
  for (const char* n : {"Label10", "Label11", "Label12", "Label13"})
    EXPECT_EQ(flangeui::foreColor(label("nonmand", n)), 0) << n;
  EXPECT_EQ(flangeui::foreColor(label("nonmand", "Label14")), kRed);
  EXPECT_EQ(label("nonmand", "Label10")->text(), "5.");
  EXPECT_EQ(label("nonmand", "Label14")->text(), "2.");
  testkit::savePng(kit::Forms::find("nonmand"), "nonmand_chart_limits");
}

TEST(WarningsWindow, RigidityShowsTheLargerIndexAndPd5500HidesIt) {
  showWarnings(DesignCode::AsmeDiv1, {"lblwarn2"});
  EXPECT_TRUE(shown("nonmand", "Framerigid"));
  EXPECT_EQ(label("nonmand", "Label16")->text(), " 1.2");  // the bolt-up index raised it
  showWarnings(DesignCode::Pd5500, {"lblwarn2"});
  EXPECT_FALSE(shown("nonmand", "Framerigid"));
  EXPECT_TRUE(shown("nonmand", "Label25"));
}

// Two indexes that show the same digits: the window names the one the run
// found larger, unrounded, and shows its caption.
TEST(WarningsWindow, RigidityNamesTheLargerIndexUnroundedBesideEqualCaptions) {
  struct Tie {
    double J, Jseat;
    const char* shown;
    const char* which;
  };
  for (const Tie& t : {Tie{1.2341, 1.2344, "rigds", "(gasket seating case)"},
                       Tie{1.2344, 1.2341, "Label98", "(operating case)"}}) {
    SCOPED_TRACE(t.which);
    showWarnings(DesignCode::AsmeDiv1, {"lblwarn2"}, [&t](FlangeResult& r) {
      r.sheet.set(Win::Out1, "Label98", " 1.234");
      r.sheet.set(Win::Out1, "rigds", " 1.234");
      r.sheet.set(Win::Out1, t.shown, " 1.2344");
      r.found.J = t.J, r.found.Jseat = t.Jseat;
    });
    EXPECT_EQ(label("nonmand", "Label16")->text(), " 1.2344");
    EXPECT_EQ(label("nonmand", "lblrigidcase")->text(), t.which);
  }
}

// A ratio a hair past a chart's limit is marked on its unrounded value,
// whatever digits its caption shows: K = 5.0004 beside "K <= 5.0".
TEST(WarningsWindow, ChartLimitMarkedOnTheUnroundedRatio) {
  showWarnings(DesignCode::AsmeDiv1, {"lblwarn1"}, [](FlangeResult& r) { r.found.K = 5.0004; });
  EXPECT_EQ(label("nonmand", "Label10")->text(), "5.");
  EXPECT_EQ(flangeui::foreColor(label("nonmand", "Label10")), kRed);
}

TEST(WarningsWindow, Div2ShowsEquationLimitAndRigidityOnly) {
  showWarnings(DesignCode::AsmeDiv2, {"lblwarn1", "lblwarn2", "lblwarn3"});
  EXPECT_TRUE(shown("nonmand", "xhlimit"));
  EXPECT_TRUE(shown("nonmand", "Framerigid"));
  EXPECT_FALSE(shown("nonmand", "Framegraph"));
  EXPECT_FALSE(shown("nonmand", "Frameext"));
  EXPECT_FALSE(shown("nonmand", "Label26"));
  EXPECT_EQ(label("nonmand", "Label24")->text(), "Value Xh is within Code limits");
}

TEST(WarningsWindow, PicturesOfAllPassLines) {
  showWarnings(DesignCode::AsmeDiv1, {});
  testkit::savePng(kit::Forms::find("nonmand"), "nonmand_all_passed");
  EXPECT_FALSE(shown("nonmand", "Framerigid"));
}

// --- Matching blind -----------------------------------------------------------

struct BlindCase {
  const char* name;
  DesignCode code;
  double G, P, Samb, Soper, E, W, Wm1, hG, ca;
  double tAmb, tOper, tDesign, tMin;  // inches, hand calculation
};
class BlindThickness : public testing::TestWithParam<BlindCase> {};
// Part example: G 10, P 100, S 20000/17500, E 1, W 50000, Wm1 40000, hG 1.
//   UG-34: t(amb) = 10 sqrt(1.9 x 50000 x 1/(20000 x 1000)) = 0.68920,
//   t(oper) = 10 sqrt(0.3 x 100/17500 + 1.9 x 40000/(17500 x 1000)) = 0.77828, tmin = 0.68920.
//   PD 5500: t = sqrt(0.3 x 100 x 100/17500 + 1.909 x 40000/(17500 x 10)) = 0.77960,
//   ea = sqrt(1.909 x 50000/(20000 x 10)) = 0.69083.
// Second: G 15, P 250, S 20000/16000, E 0.85, W 120000, Wm1 90000, hG 1.5, c 0.125:
//   UG-34: 1.15809 + c, 1.58056 + c; PD 5500 (no E): 1.45894 + c, tmin 1.07023 + c.
// PD 5500 with the bolt-up load governing (hand/blind.py): G 10, P 30, f 17500
//   both, W 100000, Wm1 30000, hG 1.25: operating alone 0.67860, bolting-up
//   ea = sqrt(1.909 x 100000 x 1.25/(17500 x 10)) = 1.16772 = design thickness.
TEST_P(BlindThickness, AgreesWithTheHandCalculation) {
  const BlindCase& k = GetParam();
  BlindInput in;
  in.code = k.code;
  in.G = k.G;
  in.P = k.P;
  in.Samb = k.Samb;
  in.Soper = k.Soper;
  in.E = k.E;
  in.W = k.W;
  in.Wm1 = k.Wm1;
  in.hG = k.hG;
  in.ca = k.ca;
  const BlindResult r = blindThickness(in);
  ASSERT_TRUE(r.refusal.isEmpty());
  if (k.code == DesignCode::AsmeDiv1) {
    EXPECT_NEAR(r.tAmb, k.tAmb, 5e-5);
    EXPECT_NEAR(r.tOper, k.tOper, 5e-5);
  }
  EXPECT_NEAR(r.tDesign, k.tDesign, 5e-5);
  EXPECT_NEAR(r.tMin, k.tMin, 5e-5);
}
INSTANTIATE_TEST_SUITE_P(
    Flange, BlindThickness,
    testing::Values(BlindCase{"Ug34Example", DesignCode::AsmeDiv1, 10, 100, 20000, 17500, 1, 50000, 40000, 1, 0, 0.689202, 0.778276, 0.778276, 0.689202},
                    BlindCase{"Pd5500Example", DesignCode::Pd5500, 10, 100, 20000, 17500, 1, 50000, 40000, 1, 0, 0, 0, 0.779597, 0.690833},
                    BlindCase{"Ug34Corroded", DesignCode::AsmeDiv1, 15, 250, 20000, 16000, 0.85, 120000, 90000, 1.5, 0.125, 1.283092, 1.705557, 1.705557, 1.283092},
                    BlindCase{"Pd5500Corroded", DesignCode::Pd5500, 15, 250, 20000, 16000, 0, 120000, 90000, 1.5, 0.125, 0, 0, 1.583938, 1.195234},
                    BlindCase{"Pd5500BoltUpGoverns", DesignCode::Pd5500, 10, 30, 17500, 17500, 0, 100000, 30000, 1.25, 0, 0, 0, 1.167721, 1.167721},
                    BlindCase{"Pd5500BoltUpGovernsCorroded", DesignCode::Pd5500, 10, 30, 17500, 17500, 0, 100000, 30000, 1.25, 0.125, 0, 0, 1.292721, 1.292721}),
    [](const testing::TestParamInfo<BlindCase>& i) { return std::string(i.param.name); });

// As shown (" #.00"): the bolt-up condition governs the PD 5500 design
// thickness, 1.17 in. where the operating condition alone would show .68.
TEST(BlindThickness, Pd5500DesignIsTheLargerOfOperatingAndBoltUp) {
  BlindInput in;
  in.code = DesignCode::Pd5500;
  in.G = 10;
  in.P = 30;
  in.Samb = in.Soper = 17500;
  in.W = 100000;
  in.Wm1 = 30000;
  in.hG = 1.25;
  const BlindResult r = blindThickness(in);
  EXPECT_EQ(kit::Format(r.tDesign, " #.00"), " 1.17");
  EXPECT_EQ(kit::Format(r.tMin, " #.00"), " 1.17");
  EXPECT_EQ(kit::Format(r.tDesign * 25.4, " #.00"), " 29.66");
}

TEST(BlindThickness, OverflowIsRefused) {
  for (DesignCode code : {DesignCode::AsmeDiv1, DesignCode::Pd5500}) {
    BlindInput in;
    in.code = code;
    in.G = 10;
    in.P = 1e308;
    in.Samb = in.Soper = 1e-300;
    in.W = in.Wm1 = 1e308;
    in.hG = 1;
    const BlindResult r = blindThickness(in);
    EXPECT_TRUE(r.refusal.startsWith("Fatal Error - ")) << r.refusal.toStdString();
    EXPECT_EQ(r.tDesign, 0);
  }
}

TEST(BlindThickness, Refusals) {
  BlindInput in;
  in.G = 10;
  in.P = 100;
  in.Samb = 20000;
  in.Soper = 17500;
  in.P = -1;
  EXPECT_FALSE(blindThickness(in).refusal.isEmpty());
  in.P = 100;
  in.G = 0;
  EXPECT_FALSE(blindThickness(in).refusal.isEmpty());
  in.G = 10;
  in.ca = -0.1;
  EXPECT_EQ(blindThickness(in).refusal, "Corrosion allowance is not valid");
  in.ca = 0;
  in.E = 0;
  EXPECT_EQ(blindThickness(in).refusal, "Joint efficiency is not valid");
  in.code = DesignCode::Pd5500;  // the disabled joint efficiency is not checked
  EXPECT_TRUE(blindThickness(in).refusal.isEmpty());
  in.Samb = 0;
  EXPECT_EQ(blindThickness(in).refusal, "Ambient allowable stress is not valid");
}

FlangeResult blindReference() {
  FlangeResult r;
  r.pass = true;
  const char* data[][2] = {{"flthk", "2"},  {"pres", "100"},   {"dimc", "14"},  {"dimg", "10"},
                           {"sh", "17500"}, {"sc", "20000"},   {"face", "rf"},  {"wop", "40000"},
                           {"watm", "50000"}, {"hg", "1"},     {"corrall", "0"}, {"units", "eng"}};
  for (const auto& d : data) r.sheet.set(Win::Blind, d[0], d[1]);
  return r;
}

void openBlind(DesignCode code, bool si, Facing facing = Facing::RfFlat) {
  FlangeInput c;
  c.code = code;
  c.si = si;
  c.facing = facing;
  ASSERT_TRUE(flangeresults::presentResult(c, FlangeUnitTexts::defaults(si), blindReference()));
  kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->click();
}

struct BlindWindowCase {
  DesignCode code;
  bool si;
  const char *amb, *oper, *design, *min;
};
class BlindWindow : public testing::TestWithParam<BlindWindowCase> {};
TEST_P(BlindWindow, ExecuteShowsTheThicknessesWithPictures) {
  const BlindWindowCase& k = GetParam();
  openBlind(k.code, k.si);
  ASSERT_TRUE(kit::Forms::find("blindflange")->isVisible());
  EXPECT_EQ(label("blindflange", "Label17")->text(), k.si ? " 6.895" : " 100.000");
  kit::Forms::find("blindflange")->findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(label("blindflange", "Label58")->text(), k.design);
  EXPECT_EQ(label("blindflange", "Label61")->text(), k.min);
  if (k.code == DesignCode::AsmeDiv1) {
    EXPECT_EQ(label("blindflange", "ambthk")->text(), k.amb);
    EXPECT_EQ(label("blindflange", "operthk")->text(), k.oper);
  } else {
    EXPECT_FALSE(shown("blindflange", "ambthk"));
    EXPECT_FALSE(kit::Forms::find("blindflange")->windowTitle().contains("ASME"));
    for (QLabel* l : kit::Forms::find("blindflange")->findChildren<QLabel*>())
      EXPECT_FALSE(l->text().contains("UG-34")) << l->objectName().toStdString();
  }
  EXPECT_TRUE(kit::Forms::find("blindflange")->findChild<QPushButton*>("Command3")->isEnabled());
  testkit::savePng(kit::Forms::find("blindflange"),
                   QString("blindflange_%1_%2").arg(k.code == DesignCode::AsmeDiv1 ? "ug34" : "pd5500", k.si ? "si" : "eng"));
  // Any edit takes the results back and Print out of use.
  field("blindflange", "Text3")->setText("0.1");
  EXPECT_FALSE(shown("blindflange", "Frame3"));
  EXPECT_FALSE(kit::Forms::find("blindflange")->findChild<QPushButton*>("Command3")->isEnabled());
}
// The Part's example in the window: English .69/.78/.78/.69 and 19.80/17.55 (PD 5500);
// SI 17.51/19.77/19.77/17.51 mm (allowables pass through their MPa captions).
INSTANTIATE_TEST_SUITE_P(Flange, BlindWindow,
                         testing::Values(BlindWindowCase{DesignCode::AsmeDiv1, false, " .69", " .78", " .78", " .69"},
                                         BlindWindowCase{DesignCode::AsmeDiv1, true, " 17.51", " 19.77", " 19.77", " 17.51"},
                                         BlindWindowCase{DesignCode::Pd5500, false, "", "", " .78", " .69"},
                                         BlindWindowCase{DesignCode::Pd5500, true, "", "", " 19.80", " 17.55"}));

// The blind's cells held to their bands (UG-34 E at most 1, UW-12; the
// allowables and the allowance as in the design window), or refused by the
// blind's own check, typed and executed as a user does: the message names
// the cell, the cursor is put in it, no thickness is shown.
TEST(BlindWindowRefusals, OutOfBandValuesNameTheirCell) {
  const struct {
    bool si;
    const char *cell, *typed, *message;
  } rows[] = {
      {false, "Text1", "", "Ambient allowable stress is not valid"},
      {true, "Text2", "0", "Operating allowable stress is not valid"},
      {false, "Text4", "0", "Joint efficiency is not valid"},
      {false, "Text4", "10", "Fatal Error - Joint Efficiency: value out of range (0.45 <= value <= 1)."},
      {false, "Text1", "999999", "Fatal Error - Allw. Stress, Amb.: value out of range (145.038 <= value <= 55114.4 psi)."},
      {true, "Text3", "500", "Fatal Error - Corrosion Allw.: value out of range (0 <= value <= 25 mm)."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    openBlind(DesignCode::AsmeDiv1, r.si);
    kit::Form* b = kit::Forms::find("blindflange");
    ASSERT_TRUE(b && b->isVisible());
    QLineEdit* e = field("blindflange", r.cell);
    testkit::type(e, QString::fromLatin1(r.typed));
    testkit::resetMessages();
    testkit::click(b->findChild<QPushButton*>("Command2"));
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text.toStdString(), r.message);
    EXPECT_EQ(b->focusWidget(), e);
    EXPECT_FALSE(shown("blindflange", "Frame3"));
    EXPECT_EQ(label("blindflange", "Label58")->text(), "0");
    EXPECT_FALSE(b->findChild<QPushButton*>("Command3")->isEnabled());
    kit::Forms::unload(QStringLiteral("blindflange"));
    testkit::flushDeletes();
  }
}

// The blind's cells of the worked case slipped a tenth, ten and a thousand
// times, and typed far from any design (1e-300, 1e308, 0, a minus sign,
// letters, half a number, nothing): calculated, or refused naming the cell
// (its prompt, or the blind's own words for it) with the cursor in it.
TEST(BlindWindowRefusals, SlipsOfTheWorkedCaseNameTheirCell) {
  using testkit::kNowhere;
  using testkit::kTenth;
  using testkit::SlipRow;
  const SlipRow allowables[] = {
      {"Text1", kTenth, "2,000 psi / 13.8 MPa: a cast iron or plastic blind's allowable", "Ambient allowable stress"},
      {"Text2", kTenth, "1,750 psi / 12.1 MPa: a hot cast iron blind's allowable", "Operating allowable stress"},
      {"Text3", kTenth, "0.3 mm / 0.0125 in.: a light allowance", "Corrosion allowance"},
      {"Text4", kNowhere, "UW-12: E from 0.45 to 1", "Joint efficiency"},
  };
  const struct {
    DesignCode code;
    bool si;
    const char* allowance;  // an allowance the slips can scale
  } cases[] = {{DesignCode::AsmeDiv1, false, "0.125"}, {DesignCode::AsmeDiv1, true, "3"}, {DesignCode::Pd5500, false, "0.125"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code == DesignCode::AsmeDiv1 ? "UG-34 " : "PD 5500 ") + (c.si ? "SI" : "English"));
    openBlind(c.code, c.si);
    kit::Form* b = kit::Forms::find("blindflange");
    ASSERT_TRUE(b && b->isVisible());
    // PD 5500 takes no joint efficiency: its cell is out of use.
    const bool asme = c.code == DesignCode::AsmeDiv1;
    const std::span<const SlipRow> rows(allowables, asme ? 4 : 3);
    field("blindflange", "Text3")->setText(QString::fromLatin1(c.allowance));
    QList<std::pair<QLineEdit*, QString>> worked;
    // As a user types them: the allowables handed over show a leading blank.
    for (const SlipRow& r : rows) {
      QLineEdit* f = field("blindflange", r.field);
      worked.append({f, f->text().trimmed()});
    }
    const auto typeWorked = [&] {
      for (const auto& [f, text] : worked) testkit::type(f, text);
    };
    testkit::checkSlips({b, c.si, typeWorked, [b] { testkit::click(b->findChild<QPushButton*>("Command2")); }}, rows);
    kit::Forms::unload(QStringLiteral("blindflange"));
    testkit::flushDeletes();
  }
}

TEST(BlindWindowRefusals, FullFaceCenAndBadInputWithPictures) {
  openBlind(DesignCode::AsmeDiv1, false, Facing::FullFace);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Blind flanges cannot currently be designed for full flace flanges.");
  EXPECT_FALSE(kit::Forms::find("blindflange")->isVisible());
  testkit::resetMessages();
  openBlind(DesignCode::En13445, false);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "CEN blind flanges are not currently available.");
  testkit::resetMessages();
  openBlind(DesignCode::AsmeDiv1, false);
  field("blindflange", "Text1")->setText("");
  kit::Forms::find("blindflange")->findChild<QPushButton*>("Command2")->click();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Ambient allowable stress is not valid");
  EXPECT_EQ(label("blindflange", "Label58")->text(), "0");
  EXPECT_FALSE(kit::Forms::find("blindflange")->findChild<QPushButton*>("Command3")->isEnabled());
  testkit::savePng(kit::Forms::find("blindflange"), "blindflange_refused");
  const QString before = field("blindflange", "Text2")->text();
  field("blindflange", "Text2")->setText("12a");
  EXPECT_EQ(field("blindflange", "Text2")->text(), before);
}

// --- Alternative moments hand-in -----------------------------------------------

TEST(AltMomentsHandIn, CopiesBoltingGasketAndPressure) {
  QHash<QString, QString> cells{{"Textc", "20"}, {"Textba", "0.728"}, {"Textnb", "16"}, {"Textp", "10"},
                                {"Textg", "100"}, {"Textw", "8"},    {"Textgdo", "120"}, {"Textfd", "110"}};
  auto cell = [&](const char* n) { return cells.value(n); };
  altMomentsHandIn(cell, true, false);
  EXPECT_EQ(field("qcalcflg", "Text5")->text(), "1");  // 10 bar = 1 MPa
  EXPECT_EQ(field("qcalcflg", "Text4")->text(), "110");
  EXPECT_EQ(field("qcalcflg", "Text1")->text(), "20");
  EXPECT_EQ(field("qcalcflg", "Text6")->text(), "0.0");
  altMomentsHandIn(cell, false, true);
  EXPECT_EQ(field("qcalcflg", "Text4")->text(), "108");
  EXPECT_EQ(field("qcalcflg", "Text5")->text(), "10");
  cells["Textfd"] = "125";
  altMomentsHandIn(cell, false, false);
  EXPECT_EQ(field("qcalcflg", "Text4")->text(), "120");
}

// --- Execute through the flange design window's cells ----------------------------

// The cells and options of the flange design window, as far as Execute reads them.
class FakeFlangeInput : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Flangeinput1";
  // The calculator asks the design window by name to redraw its sketch.
  Q_INVOKABLE void retrieve() {}
  FakeFlangeInput() : kit::Form(QString::fromLatin1(kName)) {
    for (const hand::Cell& c : hand::byName("GoldenWeldNeck").cells) {
      auto* e = new QLineEdit(kit::generalText(c.value), this);
      e->setObjectName(c.name);
    }
    // Every option, check box and unit caption Execute reads; the case's
    // options chosen.
    const QStringList chosen = {"Opteng", "Optwn", "Optrfflat", "Optasme", "Optpw"};
    for (const char* n : {"Opteng", "Optsi", "Optwn", "Optso", "Optlap", "Optflatpl", "Optrfflat", "Optrfsw",
                          "Optrtj", "Optflatf", "Optfullf", "Optasme", "Optasme2", "Opt5500", "Optcen", "Optponly",
                          "Optpw", "Optcomb"}) {
      auto* o = new kit::OptionButton(this);
      o->setObjectName(n);
      o->setAutoExclusive(false);
      o->setValue(chosen.contains(n));
    }
    for (const char* n : {"Checkext", "Checkbsc"}) (new kit::CheckBox(this))->setObjectName(n);
    for (const char* n : {"Label35", "Label55", "Label64"}) (new QLabel(this))->setObjectName(n);
  }
};

// A typed change or a change of option after Execute closes the results and
// every window opened from them; Execute again shows the changed case.
TEST(ExecuteGlue, RunsFromTheCellsAndAnInputOrOptionChangeClosesTheResults) {
  auto* in = kit::Forms::load<FakeFlangeInput>();
  ASSERT_TRUE(flangeresults::runProcedure("calcasmewnrf", in));
  EXPECT_EQ(label("asmeout1", "Lblggas")->text(), " 13.89");
  EXPECT_EQ(label("asmeout1", "lblottstr")->text(), "Stresses within limits");
  EXPECT_TRUE(kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->isEnabled());
  EXPECT_TRUE(kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command4")->isEnabled());
  const char* const hung[] = {"asmeout1", "asmeout2", "nonmand", "blindflange"};
  const auto openHung = [] {
    kit::Forms::load("blindflange");
    kit::Forms::load("asmeout2");
    kit::Forms::load("nonmand");
  };
  openHung();
  in->findChild<QLineEdit*>("Textt")->setText("2.0");
  for (const char* n : hung) EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
  ASSERT_TRUE(flangeresults::runProcedure("calcasmewnrf", in));
  EXPECT_EQ(label("asmeout1", "lblottstr")->text(), "Joint  is over-stressed !!");
  EXPECT_TRUE(kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->isEnabled());
  EXPECT_EQ(in->findChild<QLineEdit*>("Textt")->text(), "2.0");
  openHung();
  in->findChild<kit::OptionButton*>("Optcomb")->setValue(true);
  for (const char* n : hung) EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
  EXPECT_FALSE(flangeresults::runProcedure("calcnotaprocedure", in));
}

}  // namespace

#include "flange_companions_test.moc"
