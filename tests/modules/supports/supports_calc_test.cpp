// The trunnion and riser calculations and their captions against the hand
// calculations of tests/modules/supports/hand (trunnion_golden.py,
// stack_golden.py), the input checks and the boundaries of each verdict.
#include <gtest/gtest.h>

#include "kit/units.h"

#include "kit/refusalreasons.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "modules/supports/supportscaptionscalc.h"

namespace {

using namespace supports;

const QString kW = QStringLiteral("Supports");

std::string cap(const kit::CaptionSheet& s, const char* label) { return s.text(kW, label).toStdString(); }

Boxes trunnionSi() {
  Boxes b;
  b.pipedo = 273.05, b.Pipewt = 9.27, b.pipeca = 1.5, b.pres = 20, b.allstr = 120;
  b.trundo = 114.3, b.trunwt = 6.02, b.trunlen = 250, b.ffl = 8000, b.ffc = 6000, b.ffa = 3000, b.lw = 6;
  return b;
}
Boxes trunnionSiPad() {
  Boxes b = trunnionSi();
  b.tr = 6;
  return b;
}
Boxes trunnionEng() {
  Boxes b;
  b.pipedo = 10.75, b.Pipewt = 0.365, b.pipeca = 0.0625, b.pipemt = 12.5, b.pres = 300, b.allstr = 20000;
  b.trundo = 4.5, b.trunwt = 0.237, b.trunmt = 12.5, b.trunlen = 12, b.ffl = 2000, b.ffc = 1500, b.ffa = 800;
  b.tr = 0.25, b.lw = 0.3125;
  return b;
}
// A trunnion on an NPS 12 pipe, 600 mm long: bending and weld shear pass,
// the weld's resultant passes only from a 9 mm leg.
Boxes nps12(double lw) {
  Boxes b;
  b.pipedo = 323.85, b.Pipewt = 17.48, b.pipeca = 1.5, b.pres = 15, b.allstr = 138;
  b.trundo = 168.3, b.trunwt = 7.11, b.trunlen = 600, b.ffl = 20000, b.ffc = 12000, b.ffa = 4000, b.lw = lw;
  return b;
}
Boxes trunnionEng(double lw, double lt) {
  Boxes b = trunnionEng();
  b.lw = lw, b.trunlen = lt;
  return b;
}
// The small trunnions of hand/trunnion_golden.py whose weld the line method
// fails (the ring on the throat's mid radius passed them): NPS 1 XXS on
// NPS 4, NPS 3/4 XXS on 3.5 in.
Boxes smallSi() {
  Boxes b;
  b.pipedo = 114.3, b.Pipewt = 8.56, b.pipeca = 1.5, b.pres = 20, b.allstr = 138;
  b.trundo = 33.4, b.trunwt = 9.09, b.trunlen = 300, b.ffl = 1200, b.ffc = 900, b.ffa = 300, b.tr = 10, b.lw = 6;
  return b;
}
Boxes smallEng() {
  Boxes b;
  b.pipedo = 3.5, b.Pipewt = 0.3, b.pipeca = 0.05, b.pres = 600, b.allstr = 20000;
  b.trundo = 1.05, b.trunwt = 0.308, b.trunlen = 6, b.ffl = 285, b.ffc = 180, b.ffa = 30, b.tr = 0.25, b.lw = 0.1875;
  return b;
}
// A dummy leg's trunnion, NPS 4 Sch 40 on NPS 12, carrying 80 kN along it.
Boxes dummyLeg() {
  Boxes b;
  b.pipedo = 323.85, b.Pipewt = 10.31, b.pipeca = 1.5, b.pres = 10, b.allstr = 138;
  b.trundo = 114.3, b.trunwt = 6.02, b.trunlen = 300, b.ffl = 16000, b.ffc = 12000, b.ffa = 80000, b.tr = 12, b.lw = 12;
  return b;
}
template <class F>
Boxes edit(Boxes b, F f) {
  f(b);
  return b;
}
Boxes riserEng(double fv = 20000) {
  Boxes b;
  b.pipedo = 12.75, b.Pipewt = 0.375, b.pipeca = 0.0625, b.pipemt = 12.5, b.pres = 150, b.allstr = 30000;
  b.dima = 6, b.dimb = 10, b.thk1 = 0.5, b.vertfor = fv;
  return b;
}
Choice stack(int n, bool rings = false, bool si = false) {
  return {.kind = Kind::Stack, .si = si, .pointChosen = true, .rings = rings, .points = n};
}

struct Golden {
  const char* name;
  Boxes boxes;
  bool si;
  std::vector<std::pair<const char*, const char*>> captions;
  // trunRed: Sbt + FA/At over Sh; weldRed: the weld's resultant over 0.8 Sh;
  // bendRed: the bending alone over Sh.
  bool localRed, longRed, circRed, trunRed, shearRed, legwarn;
  bool weldRed = false;
  bool bendRed = false;
};
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

class TrunnionGolden : public testing::TestWithParam<Golden> {};

TEST_P(TrunnionGolden, CaptionsMatchTheHandCalculation) {
  const Golden& g = GetParam();
  const TrunnionResult r = truncalc(trunnionInput(g.boxes, g.si));
  ASSERT_TRUE(r.ok());
  const kit::CaptionSheet s = trunnionCaptions(r, g.si);
  for (const auto& [label, text] : g.captions) EXPECT_EQ(cap(s, label), text) << label;
  auto colour = [](bool red) { return red ? kit::kRed : kit::kBlue; };
  for (const char* l : {"Label48", "slcom", "Label70"}) EXPECT_EQ(s.colorOf(kW, l), colour(g.longRed)) << l;
  for (const char* l : {"Label49", "sccom", "Label71"}) EXPECT_EQ(s.colorOf(kW, l), colour(g.circRed)) << l;
  for (const char* l : {"Label72", "salcom", "Label74"}) EXPECT_EQ(s.colorOf(kW, l), colour(g.localRed)) << l;
  for (const char* l : {"Label75", "trstr", "Label88"}) EXPECT_EQ(s.colorOf(kW, l), colour(g.bendRed)) << l;
  for (const char* l : {"Label172", "trtotal", "Label173", "Label79", "trallw", "Label89"})
    EXPECT_EQ(s.colorOf(kW, l), colour(g.trunRed)) << l;
  for (const char* l : {"Label65", "shstr", "Label91"}) EXPECT_EQ(s.colorOf(kW, l), colour(g.shearRed)) << l;
  for (const char* l : {"Label166", "weldstr", "Label167"}) EXPECT_EQ(s.colorOf(kW, l), colour(g.weldRed)) << l;
  // 0.8 Sh is the allowable of both weld checks.
  for (const char* l : {"Label77", "shrallw", "Label92"})
    EXPECT_EQ(s.colorOf(kW, l), colour(g.shearRed || g.weldRed)) << l;
  EXPECT_EQ(cap(s, "lblsummary1"), g.localRed ? "Local stress excessive." : "Local stress acceptable.");
  const bool globalRed = g.trunRed || g.shearRed || g.weldRed;
  EXPECT_EQ(cap(s, "lblsummary2"), globalRed ? "Global stress excessive." : "Global stress acceptable.");
  EXPECT_EQ(s.colorOf(kW, "lblsummary2"), colour(globalRed));
  EXPECT_EQ(s.visibleOf(kW, "legwarn"), g.legwarn ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, TrunnionGolden,
    testing::Values(
        Golden{"SI",
               trunnionSi(),
               true,
               {{"piper", " 136.53"},   {"trunr", " 57.15"},     {"corrpip", " 7.77"},     {"calcffl", " 194.92"},
                {"calcffc", " 146.19"}, {"calcffa", " 8.35"},    {"calcscp", " 35.14"},    {"calcslp", " 17.57"},
                {"calcsl", " 123.03"},  {"calcsc", " 184.54"},   {"calcsa", " 7.89"},      {"salcom", " 180."},
                {"slcom", " 148.49"},   {"sccom", " 227.57"},    {"shforce", " 10000."},   {"secmod", " 5.268 e+4"},
                {"trarea", " 2047.83"}, {"trstr", " 47.46"},     {"traxial", " 1.46"},     {"trtotal", " 48.92"},
                {"trallw", " 120."},    {"sharea", " 1523.45"},  {"shstr", " 6.56"},       {"shrallw", " 96."},
                {"weldmod", " 4.353 e+4"}, {"weldstr", " 59.76"}},
               true, false, true, false, false, false},
        Golden{"English",
               trunnionEng(),
               false,
               {{"piper", " 5.38"},       {"trunr", " 2.25"},       {"corrpip", " .51"},      {"calcffl", " 1509.02"},
                {"calcffc", " 1131.76"},  {"calcffa", " 56.59"},    {"calcscp", " 6277.37"},  {"calcslp", " 3138.69"},
                {"calcsl", " 11342.25"},  {"calcsc", " 17013.38"},  {"calcsa", " 636.18"},    {"salcom", " 30000."},
                {"slcom", " 15117.12"},   {"sccom", " 23926.93"},   {"shforce", " 2500."},    {"secmod", " 2.87 e+0"},
                {"trarea", " 2.8"},       {"trstr", " 10454.07"},   {"traxial", " 286.05"},   {"trtotal", " 10740.12"},
                {"trallw", " 20000."},    {"sharea", " 3.12"},      {"shstr", " 800.25"},     {"shrallw", " 16000."},
                {"weldmod", " 3.514 e+0"}, {"weldstr", " 8828.43"}},
               false, false, false, false, false, true},
        // The 6 mm pad thickens the wall of the local stresses (Tc 13.77), not
        // the wall that carries the pressure: SCP stays 35.14 (19.83 when the
        // pad was counted), SC + SA + SCP 116.71 (101.39). The weld joins the
        // trunnion to the pad: the same line on the trunnion's outside; its
        // 6 mm leg is not over the 6 mm pad.
        Golden{"SI with a pad",
               trunnionSiPad(),
               true,
               {{"corrpip", " 13.77"}, {"calcscp", " 35.14"}, {"calcslp", " 17.57"}, {"calcsl", " 52.15"},
                {"calcsc", " 78.22"},  {"calcsa", " 3.34"},   {"slcom", " 73.06"},   {"sccom", " 116.71"},
                {"salcom", " 180."},   {"weldmod", " 4.353 e+4"}, {"weldstr", " 59.76"}},
               false, false, false, false, false, false},
        // The fillet weld for all it carries (hand/trunnion_weld.py), a line
        // round the trunnion's outside: Fs.Lt bends it, FA pulls on it, Fs
        // shears it. Sbt 100.51 <= 138 and Sw 12.48 <= 110.4, but the weld's
        // bending alone is 177.9 MPa at Lw 5, 127.1 at Lw 7 and 111.2 at Lw 8
        // (the ring on the throat's mid radius passed 8 mm at 105.71); Lw 9
        // holds.
        Golden{"SI weld leg 5",
               nps12(5),
               true,
               {{"trstr", " 100.51"}, {"shstr", " 12.48"}, {"shrallw", " 110.4"}, {"weldmod", " 7.865 e+4"},
                {"weldstr", " 180.5"}},
               false, false, false, false, false, false, true},
        Golden{"SI weld leg 7", nps12(7), true, {{"weldmod", " 1.101 e+5"}, {"weldstr", " 128.93"}},
               false, false, false, false, false, false, true},
        Golden{"SI weld leg 8", nps12(8), true, {{"weldmod", " 1.258 e+5"}, {"weldstr", " 112.81"}},
               false, false, false, false, false, false, true},
        Golden{"SI weld leg 9", nps12(9), true, {{"weldmod", " 1.416 e+5"}, {"weldstr", " 100.28"}},
               false, false, false, false, false, false, false},
        // A 1/4 in. weld: about 11 ksi against 16 ksi; on a 20 in. trunnion
        // (Sbt 17.4 ksi, under Sh) it is over.
        Golden{"English weld leg 1/4", trunnionEng(0.25, 12), false,
               {{"weldmod", " 2.811 e+0"}, {"weldstr", " 11035.54"}},
               false, false, false, false, false, false, false},
        Golden{"English weld leg 1/4 on 20 in.", trunnionEng(0.25, 20), false,
               {{"trstr", " 17423.45"}, {"weldmod", " 2.811 e+0"}, {"weldstr", " 18131.06"}},
               true, false, true, false, false, false, true},
        // The small trunnions: by the weld line 121.78 MPa and 17,701.76 psi
        // over 0.8 Sh (the ring gave 96.04 and 13,977.65); the legs stand on
        // their pads, 6 on 10 mm and 3/16 on 1/4 in.
        Golden{"SI NPS 1 XXS",
               smallSi(),
               true,
               {{"secmod", " 3.5 e+3"},    {"trarea", " 694.22"},  {"trstr", " 128.56"},   {"traxial", " .43"},
                {"trtotal", " 128.99"},    {"trallw", " 138."},    {"sharea", " 445.17"},  {"shstr", " 3.37"},
                {"shrallw", " 110.4"},     {"weldmod", " 3.717 e+3"}, {"weldstr", " 121.78"}},
               false, false, false, false, false, false, true},
        Golden{"English NPS 3/4 XXS",
               smallEng(),
               false,
               {{"secmod", " 1.103 e-1"},  {"trarea", " .72"},     {"trstr", " 18330.08"}, {"traxial", " 41.78"},
                {"trtotal", " 18371.86"},  {"trallw", " 20000."},  {"sharea", " .44"},     {"shstr", " 770.72"},
                {"shrallw", " 16000."},    {"weldmod", " 1.148 e-1"}, {"weldstr", " 17701.76"}},
               false, false, false, false, false, false, true},
        // The dummy leg's trunnion, a short column: bending 113.90 and
        // 80,000 / 2,047.83 = 39.07 add at one fibre, 152.97 over Sh 138,
        // though the bending alone passes.
        Golden{"SI dummy leg under 80 kN",
               dummyLeg(),
               true,
               {{"secmod", " 5.268 e+4"},  {"trarea", " 2047.83"}, {"trstr", " 113.9"},    {"traxial", " 39.07"},
                {"trtotal", " 152.97"},    {"trallw", " 138."},    {"sharea", " 3046.9"},  {"shstr", " 6.56"},
                {"shrallw", " 110.4"},     {"weldmod", " 8.707 e+4"}, {"weldstr", " 95.4"}, {"slcom", " 134.82"},
                {"sccom", " 180.69"},      {"salcom", " 207."}},
               false, false, false, true, false, false, false}));

TEST(Trunnion, MillTolerancePadAndWeldLeg) {
  TrunnionInput in = trunnionInput(trunnionSi(), true);
  in.Tp = 10, in.mp = 12.5;
  TrunnionResult r = truncalc(in);
  EXPECT_DOUBLE_EQ(r.Tpm, 8.75);
  EXPECT_DOUBLE_EQ(r.Tc, 8.75 - 1.5);
  // Without a pad the leg is held to the corroded wall: equal passes.
  in.Lw = 7.25;
  EXPECT_FALSE(truncalc(in).legwarn);
  in.Lw = 7.26;
  r = truncalc(in);
  EXPECT_TRUE(r.legwarn);
  EXPECT_FALSE(r.legOnPad);
  // With a pad the weld stands on it: the leg is held to the pad, which
  // also adds to Tc. A 7.26 mm leg on a 6 mm pad is over it, on a 7.26 mm
  // pad not, however thin the pipe wall under the pad.
  in.Tr = 6;
  r = truncalc(in);
  EXPECT_DOUBLE_EQ(r.Tc, 8.75 - 1.5 + 6);
  EXPECT_TRUE(r.legwarn);
  EXPECT_TRUE(r.legOnPad);
  in.Tr = 7.26, in.CA = 7;
  EXPECT_FALSE(truncalc(in).legwarn);
  // A negative tolerance leaves the wall.
  in.mp = -5;
  EXPECT_DOUBLE_EQ(truncalc(in).Tpm, 10);
}

// A leg equal to its wall in the inches typed is equal after the conversion
// to mm: 5/16 in. on a 3/8 in. wall less 1/16 in., without a pad; 1/4 in. on
// a 1/4 in. pad. A thousandth over warns.
TEST(Trunnion, WeldLegEqualInInchesGivesNoWarning) {
  const struct {
    double tp, ca, tr, lw;
    bool warns;
  } cases[] = {{0.375, 0.0625, 0, 0.3125, false}, {0.375, 0.0625, 0, 0.3135, true}, {0.3, 0.1, 0, 0.2, false},
               {0.365, 0.0625, 0.25, 0.25, false}, {0.365, 0.0625, 0.25, 0.251, true},
               {0.365, 0.0625, 0.3, 0.3, false}};
  for (const auto& c : cases) {
    Boxes b = trunnionEng();
    b.pipemt = 0, b.Pipewt = c.tp, b.pipeca = c.ca, b.tr = c.tr, b.lw = c.lw;
    const TrunnionResult r = truncalc(trunnionInput(b, false));
    EXPECT_EQ(r.legwarn, c.warns) << c.tp << " " << c.ca << " " << c.tr << " " << c.lw;
    const kit::CaptionSheet s = trunnionCaptions(r, false);
    if (c.warns)
      EXPECT_EQ(cap(s, "legwarn"), c.tr > 0 ? kLegOverPad : kLegOverWall);
    else
      EXPECT_FALSE(s.has(kW, "legwarn"));
  }
}

TEST(Trunnion, NoBendingLoadsLeaveTheGlobalCheckAcceptable) {
  TrunnionInput in = trunnionInput(trunnionSi(), true);
  in.FL = in.FC = 0, in.FA = 50000;
  const TrunnionResult r = truncalc(in);
  EXPECT_EQ(r.Fs, 0);
  EXPECT_EQ(r.Sbt, 0);
  EXPECT_EQ(r.Sw, 0);
  // FA alone: 50,000 / 2,047.83 = 24.42 MPa on the trunnion, under Sh.
  EXPECT_NEAR(r.St, 24.416, 0.001);
  EXPECT_FALSE(r.globalFail());
  EXPECT_GT(r.SA, 0);
  // The weld still carries FA: 50,000 / 1523.45 (hand/trunnion_weld.py).
  EXPECT_EQ(cap(trunnionCaptions(r, true), "weldstr"), " 32.82");
}

// Allowables met exactly pass; only the longitudinal row over turns that row
// and the allowable row red.
// The smallest Sh whose allowable (factor x Sh) is not below the stress.
double exactAllowable(double stress, double factor) {
  double sh = stress / factor;
  while (factor * sh < stress) sh = std::nextafter(sh, 1e300);
  while (factor * std::nextafter(sh, 0.0) >= stress) sh = std::nextafter(sh, 0.0);
  return sh;
}

TEST(Trunnion, EqualityPassesAndOnlyTheOverRowTurnsRed) {
  TrunnionInput in = trunnionInput(trunnionSi(), true);
  const TrunnionResult base = truncalc(in);
  in.Sh = exactAllowable(base.Sbt, 1.0);
  EXPECT_FALSE(truncalc(in).bendOver);
  in.Sh = std::nextafter(in.Sh, 0.0);
  EXPECT_TRUE(truncalc(in).bendOver);
  in.Sh = exactAllowable(base.St, 1.0);
  EXPECT_FALSE(truncalc(in).trunOver);
  in.Sh = std::nextafter(in.Sh, 0.0);
  EXPECT_TRUE(truncalc(in).trunOver);
  in.Sh = exactAllowable(base.Sw, 0.8);
  EXPECT_FALSE(truncalc(in).shearOver);
  in.Sh = std::nextafter(in.Sh, 0.0);
  EXPECT_TRUE(truncalc(in).shearOver);
  in.Sh = exactAllowable(base.Swr, 0.8);
  EXPECT_FALSE(truncalc(in).weldOver);
  in.Sh = std::nextafter(in.Sh, 0.0);
  EXPECT_TRUE(truncalc(in).weldOver);
  in.FC = 0;
  in.Sh = exactAllowable(truncalc(in).slcom, 1.5);
  EXPECT_FALSE(truncalc(in).longOver);
  in.Sh = std::nextafter(in.Sh, 0.0);
  const TrunnionResult r = truncalc(in);
  ASSERT_TRUE(r.longOver);
  ASSERT_FALSE(r.circOver);
  const kit::CaptionSheet s = trunnionCaptions(r, true);
  EXPECT_EQ(s.colorOf(kW, "slcom"), kit::kRed);
  EXPECT_EQ(s.colorOf(kW, "salcom"), kit::kRed);
  EXPECT_EQ(s.colorOf(kW, "sccom"), kit::kBlue);
  EXPECT_EQ(cap(s, "lblsummary1"), "Local stress excessive.");
}

// Each trunnion check a hair each side of its allowable: the stress and its
// allowable read as the verdict. The small SI trunnion with the weld leg a
// hair under the one that puts Swr on 0.8 Sh (such a weld showed "110.4"
// beside "110.4 exceeded"), and a combined circumferential stress a hair
// over SAL (61472.17 beside 61472.17).
TEST(Trunnion, AStressAHairOverItsAllowableShowsTheDigitsThatFailIt) {
  Boxes b;
  b.pipedo = 114.3, b.Pipewt = 8.56, b.pipeca = 1.5, b.pres = 20, b.allstr = 138;
  b.trundo = 33.4, b.trunwt = 9.09, b.trunlen = 300, b.ffl = 1200, b.ffc = 900, b.ffa = 300, b.tr = 10;
  // Swr falls as the leg grows: the leg of Swr = 0.8 Sh, by bisection.
  double lo = 1, hi = 30;
  for (int i = 0; i < 200; ++i) {
    b.lw = (lo + hi) / 2;
    (truncalc(trunnionInput(b, true)).weldOver ? lo : hi) = b.lw;
  }
  b.lw = hi * (1 - 1e-9);
  TrunnionResult r = truncalc(trunnionInput(b, true));
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r.weldOver) << r.Swr;
  kit::CaptionSheet s = trunnionCaptions(r, true);
  const auto v = [&s](const char* l) { return s.val(QString::fromLatin1(kWindow), QString::fromLatin1(l)); };
  EXPECT_EQ(v("weldstr") > v("shrallw"), r.weldOver)
      << s.text(kWindow, "weldstr").toStdString() << " " << s.text(kWindow, "shrallw").toStdString();
  EXPECT_EQ(v("shstr") > v("shrallw"), r.shearOver);
  // SC + SA + |SCP| 1e-6 psi over SAL = 1.5 Sh, in English units.
  r = truncalc(trunnionInput(b, true));
  const double sal = 61472.17 / kit::units::kPsiPerMpa;
  r.SAL = sal, r.sccom = sal * (1 + 1e-10), r.circOver = true;
  r.slcom = sal * (1 - 1e-10), r.longOver = false;
  s = trunnionCaptions(r, false);
  EXPECT_GT(v("sccom"), v("salcom")) << s.text(kWindow, "sccom").toStdString() << " " << s.text(kWindow, "salcom").toStdString();
  EXPECT_LE(v("slcom"), v("salcom")) << s.text(kWindow, "slcom").toStdString();
  EXPECT_EQ(s.colorOf(kWindow, "sccom"), kit::kRed);
}

// A check failing by less than the shown digits (hand/shown_apart.py): the
// stresses of its group and their allowable take the fewest more decimals
// that show each failing stress above the allowable, never equal numbers
// beside "exceeded"; the verdict stays on the unrounded values. A pass by a
// hair keeps the pattern's digits, equal numbers that pass.
TEST(Trunnion, AFailureByAHairShowsTheDigitsThatTellIt) {
  using Texts = std::vector<std::pair<const char*, const char*>>;
  const struct {
    const char* name;
    Boxes boxes;
    bool si;
    Texts texts;
    const char* red;       // the failing row's value ("" none)
    const char* verdict;   // lblsummary1 or lblsummary2
    const char* says;
  } cases[] = {
      {"SI weld leg 8.1747 mm", nps12(8.1747), true,
       {{"shstr", " 7.632"}, {"weldstr", " 110.401"}, {"shrallw", " 110.4"}},
       "weldstr", "lblsummary2", "Global stress excessive."},
      {"SI weld leg 8.1748 mm", nps12(8.1748), true,
       {{"shstr", " 7.63"}, {"weldstr", " 110.4"}, {"shrallw", " 110.4"}},
       "", "lblsummary2", "Global stress acceptable."},
      {"SI dummy leg, Sh 152.9662", edit(dummyLeg(), [](Boxes& b) { b.allstr = 152.9662; }), true,
       {{"trstr", " 113.9006"}, {"trtotal", " 152.9663"}, {"trallw", " 152.9662"}, {"traxial", " 39.07"}},
       "trtotal", "lblsummary2", "Global stress excessive."},
      {"English, Sh 15,951.2888 psi", edit(trunnionEng(), [](Boxes& b) { b.allstr = 15951.2888; }), false,
       {{"slcom", " 15117.1215"}, {"sccom", " 23926.9333"}, {"salcom", " 23926.9332"}},
       "sccom", "lblsummary1", "Local stress excessive."},
      {"English, Sh 15,951.2889 psi", edit(trunnionEng(), [](Boxes& b) { b.allstr = 15951.2889; }), false,
       {{"slcom", " 15117.12"}, {"sccom", " 23926.93"}, {"salcom", " 23926.93"}},
       "", "lblsummary1", "Local stress acceptable."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TrunnionResult r = truncalc(trunnionInput(c.boxes, c.si));
    ASSERT_TRUE(r.ok());
    const kit::CaptionSheet s = trunnionCaptions(r, c.si);
    for (const auto& [label, text] : c.texts) EXPECT_EQ(cap(s, label), text) << label;
    if (*c.red) EXPECT_EQ(s.colorOf(kW, c.red), kit::kRed);
    EXPECT_EQ(cap(s, c.verdict), c.says);
  }
}

// Where no decimal that fits the box shows it (a stress one double above its
// allowable), the failing stress is shown one unit of the last place that
// fits above the allowable: the stress on the safe side by less than that
// digit, never equal to it. The English weld's Swr box holds four places.
TEST(Trunnion, AFailureNoFittingDigitShowsReadsOnePlaceAbove) {
  TrunnionResult r;
  r.SAL = 180, r.sccom = std::nextafter(180.0, 200.0), r.circOver = true;
  r.Sh = 100, r.Swallow = 80, r.Swr = std::nextafter(80.0, 100.0), r.weldOver = true;
  const kit::CaptionSheet si = trunnionCaptions(r, true);
  EXPECT_EQ(cap(si, "salcom"), " 180.");
  EXPECT_EQ(cap(si, "sccom"), " 180.0000000001");
  EXPECT_EQ(cap(si, "shrallw"), " 80.");
  EXPECT_EQ(cap(si, "weldstr"), " 80.0000001");
  const kit::CaptionSheet eng = trunnionCaptions(r, false);
  // 80 MPa = 11,603.04 psi.
  EXPECT_EQ(cap(eng, "shrallw"), " 11603.04");
  EXPECT_EQ(cap(eng, "weldstr"), " 11603.0401");
  EXPECT_EQ(cap(eng, "sccom"), " 26106.84000001");
}

TEST(Trunnion, EnglishLineLoadUsesTheStoredFactor) {
  TrunnionResult r;
  r.FFl = 1;  // N/mm
  EXPECT_EQ(cap(trunnionCaptions(r, false), "calcffl"), " 5.71");
  EXPECT_EQ(cap(trunnionCaptions(r, true), "calcffl"), " 1.");
}

TEST(Trunnion, GetvalsConverts) {
  Boxes b;
  b.pres = 10, b.allstr = 137.9;
  TrunnionInput si = trunnionInput(b, true);
  EXPECT_DOUBLE_EQ(si.P, 1.0);
  EXPECT_DOUBLE_EQ(si.Sh, 137.9);
  b.pres = 145.038, b.ffl = 1, b.pipedo = 1;
  TrunnionInput eng = trunnionInput(b, false);
  EXPECT_DOUBLE_EQ(eng.P, 1.0);
  EXPECT_DOUBLE_EQ(eng.FL, 4.448);
  EXPECT_DOUBLE_EQ(eng.Dp, 25.4);
}

TEST(Trunnion, KilledCaptions) {
  const kit::CaptionSheet s = killtrunout();
  EXPECT_EQ(cap(s, "calcsl"), "0");
  EXPECT_FALSE(s.has(kW, "trstr"));  // the global results stay
  EXPECT_EQ(s.visibleOf(kW, "legwarn"), 0);
  EXPECT_EQ(s.colorOf(kW, "Label74"), kit::kBlue);
}

TEST(Trunnion, ValueDisplayEntries) {
  const TrunnionInput in = trunnionInput(trunnionSi(), true);
  const auto entries = trunnionValueDisplay(in, truncalc(in));
  ASSERT_EQ(entries.size(), 16);
  EXPECT_EQ(entries[0], (QPair<int, QString>{1, QStringLiteral("shlong")}));
  EXPECT_EQ(entries[15], (QPair<int, QString>{28, QStringLiteral("2")}));
}

// ---- riser or stack ----

struct StackGolden {
  const char* name;
  Boxes boxes;
  Choice choice;
  std::vector<std::pair<const char*, const char*>> captions;
  bool hanger, mid, shear;
};
void PrintTo(const StackGolden& g, std::ostream* os) { *os << g.name; }

class StackHand : public testing::TestWithParam<StackGolden> {};

TEST_P(StackHand, CaptionsMatchTheHandCalculation) {
  const StackGolden& g = GetParam();
  const StackResult r = stackcalc(stackInput(g.boxes, g.choice));
  ASSERT_TRUE(r.ok());
  const kit::CaptionSheet s = stackCaptions(r, g.choice.si);
  for (const auto& [label, text] : g.captions) EXPECT_EQ(cap(s, label), text) << label;
  EXPECT_EQ(r.hangerflag, g.hanger);
  EXPECT_EQ(r.midflag, g.mid);
  EXPECT_EQ(r.shearflag, g.shear);
  const bool ok = !g.hanger && !g.mid && !g.shear;
  EXPECT_EQ(cap(s, "Label162"), ok ? "All calculated stresses are acceptable."
                                   : "One or more calculated stresses is excessive.");
  EXPECT_EQ(s.colorOf(kW, "Label162"), ok ? kit::kBlue : kit::kRed);
  EXPECT_EQ(s.colorOf(kW, "Label114"), g.hanger ? kit::kRed : kit::kBlue);
  EXPECT_EQ(s.colorOf(kW, "Label147"), g.mid ? kit::kRed : kit::kBlue);
  for (const char* l : {"Label155", "Label156", "Label158", "Label159"})
    EXPECT_EQ(s.colorOf(kW, l), g.shear ? kit::kRed : kit::kBlue) << l;
}

Boxes withRings(Boxes b, double t2, double c) {
  b.thk2 = t2, b.dimc = c;
  return b;
}
// 323.9 x 9.53 mm, 1.5 mm allowance, 12.5 %, Sy 220 MPa, A 150, B 250, T1 10
// (hand/stack_golden.py, the signed-load cases).
Boxes signedSi(double fvKn, double barG = 15) {
  Boxes b;
  b.pipedo = 323.9, b.Pipewt = 9.53, b.pipeca = 1.5, b.pipemt = 12.5, b.pres = barG, b.allstr = 220;
  b.dima = 150, b.dimb = 250, b.thk1 = 10, b.vertfor = fvKn;
  return b;
}
// 168.3 x 7.11 mm, 1 mm allowance, no mill tolerance, 30 bar, Sy 240 MPa,
// A 100, B 150, T1 12, rings C 100 T2 12.
Boxes small8(double fvKn) {
  Boxes b;
  b.pipedo = 168.3, b.Pipewt = 7.11, b.pipeca = 1, b.pipemt = 0, b.pres = 30, b.allstr = 240;
  b.dima = 100, b.dimb = 150, b.thk1 = 12, b.thk2 = 12, b.dimc = 100, b.vertfor = fvKn;
  return b;
}
Boxes riserSi() {
  Boxes b;
  b.pipedo = 323.85, b.Pipewt = 9.525, b.pipeca = 1.5875, b.pipemt = 12.5, b.pres = 10, b.allstr = 200;
  b.dima = 150, b.dimb = 250, b.thk1 = 10, b.thk2 = 12, b.dimc = 100, b.vertfor = 90;
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Hand, StackHand,
    testing::Values(
        StackGolden{"EnglishNoRings", riserEng(), stack(4),
                    {{"Label142", " 3.525 e+3"}, {"Label141", " 2.8201 e+3"}, {"Label143", " 1.0816 e+5"},
                     {"Label114", " 2. e+4"}, {"Label144", " 3.525 e+3"}, {"Label145", " 3.9877 e+3"},
                     {"Label146", " -5.6465 e+4"}, {"Label147", " 2. e+4"}, {"Label155", " 5.7252 e+4"},
                     {"Label158", " 1. e+4"}, {"Label115", "0.00"}, {"Label118", "0.00"}},
                    true, true, true},
        StackGolden{"EnglishRings", withRings(riserEng(), 0.5, 4), stack(4, true),
                    {{"Label115", " 4.7485 e-1"}, {"Label112", " 1.9625 e+0"}, {"Label134", " 8.1105 e+0"},
                     {"Label117", " 2.792 e-3"},  {"Label111", " 2. e+0"},     {"Label138", " 4. e+0"},
                     {"Label136", " 8. e+0"},     {"Label113", " 2.6667 e+0"}, {"Label116", " 2.4748 e+0"},
                     {"Label133", " 5.9625 e+0"}, {"Label118", " 1.878 e+1"},  {"Label142", " 6.7634 e+2"},
                     {"Label141", " 6.061 e+2"},  {"Label143", " 1.3898 e+3"}, {"Label145", " 8.5702 e+2"},
                     {"Label146", " -7.2553 e+2"}, {"Label155", " 1.3361 e+3"}},
                    false, false, false},
        // Uplift: every ring stress changes sign; the couple pulls the lower
        // edge as it pulled the upper, so the shear is the load down's
        // (taking sCt with its sign gave 5.4432 e+4, sCb with it - 5.3727 e+4).
        StackGolden{"EnglishUplift", riserEng(-20000), stack(4),
                    {{"Label143", " -1.0816 e+5"}, {"Label146", " 5.6465 e+4"}, {"Label155", " 5.7252 e+4"}},
                    true, true, true},
        // The signed-load case, 6 points, 15 bar, Sy 220 MPa: the shear alone
        // fails either way, 0.5 (34.772 + 8.819 + 126.06) on the pulled edge
        // (the bending taken with its sign read - 5.0052 e+1 and passed).
        StackGolden{"SiDownNoRings", signedSi(35), stack(6, false, true),
                    {{"Label142", " 3.4772 e+1"}, {"Label141", " 8.8188 e+0"}, {"Label143", " 1.2606 e+2"},
                     {"Label145", " 1.0183 e+1"}, {"Label146", " -6.3737 e+1"}, {"Label114", " 1.4667 e+2"},
                     {"Label155", " 8.4824 e+1"}, {"Label158", " 7.3333 e+1"}},
                    false, false, true},
        StackGolden{"SiUpliftNoRings", signedSi(-35), stack(6, false, true),
                    {{"Label142", " 3.4772 e+1"}, {"Label141", " -8.8188 e+0"}, {"Label143", " -1.2606 e+2"},
                     {"Label145", " -1.0183 e+1"}, {"Label146", " 6.3737 e+1"}, {"Label155", " 8.4824 e+1"},
                     {"Label158", " 7.3333 e+1"}},
                    false, false, true},
        // Full vacuum: its hoop stress adds by its size to the pushed edge's,
        // down or up: 0.5 (2.3181 + 8.8188 + 126.06) either way.
        StackGolden{"SiVacuumDown", signedSi(35, -1), stack(6, false, true),
                    {{"Label142", " -2.3181 e+0"}, {"Label141", " 8.8188 e+0"}, {"Label155", " 6.8597 e+1"}},
                    false, false, false},
        StackGolden{"SiVacuumUplift", signedSi(-35, -1), stack(6, false, true),
                    {{"Label142", " -2.3181 e+0"}, {"Label141", " -8.8188 e+0"}, {"Label155", " 6.8597 e+1"}},
                    false, false, false},
        // With rings at 40 bar: 0.5 (55.32 + 38.818 + 143.89) on the pulled
        // ring either way (the signed bending read - 6.3692 e+1 and passed).
        StackGolden{"SiDownRings", withRings(signedSi(200, 40), 6, 30), stack(6, true, true),
                    {{"Label116", " 4.4621 e+2"}, {"Label142", " 5.532 e+1"}, {"Label141", " 3.8818 e+1"},
                     {"Label143", " 1.4389 e+2"}, {"Label146", " -7.2751 e+1"}, {"Label155", " 1.1901 e+2"}},
                    false, false, true},
        StackGolden{"SiUpliftRings", withRings(signedSi(-200, 40), 6, 30), stack(6, true, true),
                    {{"Label116", " 4.4621 e+2"}, {"Label142", " 5.532 e+1"}, {"Label141", " -3.8818 e+1"},
                     {"Label143", " -1.4389 e+2"}, {"Label145", " -4.4824 e+1"}, {"Label146", " 7.2751 e+1"},
                     {"Label155", " 1.1901 e+2"}},
                    false, false, true},
        // 31 kN, rings C 100 T2 12 at 1200 kN: they fail on the shear alone,
        // on the pulled edge or ring, whichever way the load acts (taking the
        // hoop force with its sign passed the uplifts at 6.9306 e+1 and
        // - 5.5361 e+1).
        StackGolden{"SiDown31", signedSi(31), stack(6, false, true),
                    {{"Label142", " 3.4772 e+1"}, {"Label141", " 7.811 e+0"}, {"Label143", " 1.1165 e+2"},
                     {"Label155", " 7.7117 e+1"}},
                    false, false, true},
        StackGolden{"SiUplift31", signedSi(-31), stack(6, false, true),
                    {{"Label142", " 3.4772 e+1"}, {"Label141", " -7.811 e+0"}, {"Label143", " -1.1165 e+2"},
                     {"Label155", " 7.7117 e+1"}},
                    false, false, true},
        StackGolden{"SiDownRings1200", withRings(signedSi(1200, 40), 12, 100), stack(6, true, true),
                    {{"Label142", " 1.8901 e+1"}, {"Label141", " 6.895 e+1"}, {"Label143", " 6.0673 e+1"},
                     {"Label155", " 7.4262 e+1"}},
                    false, false, true},
        StackGolden{"SiUpliftRings1200", withRings(signedSi(-1200, 40), 12, 100), stack(6, true, true),
                    {{"Label142", " 1.8901 e+1"}, {"Label141", " -6.895 e+1"}, {"Label143", " -6.0673 e+1"},
                     {"Label155", " 7.4262 e+1"}},
                    false, false, true},
        // 168.3 x 7.11 mm, 8 points, rings, 1950 kN upward: the hoop force
        // outweighs the pressure's; the shear 0.5 (5.9141 + 139.18 + 33.002),
        // never negative (it read - 8.3133 e+1).
        StackGolden{"SiUpliftHoopOutweighsPressure", small8(-1950), stack(8, true, true),
                    {{"Label142", " 5.9141 e+0"}, {"Label141", " -1.3918 e+2"}, {"Label143", " -3.3002 e+1"},
                     {"Label145", " -1.5059 e+2"}, {"Label146", " 1.6755 e+1"}, {"Label155", " 8.9047 e+1"}},
                    false, false, true},
        // A deep ring (C 150 mm, T2 10) under the uplift: 0.5 (15.177 +
        // 9.6572 + 5.7331) (it read the pressure's alone, 7.5884 e+0).
        StackGolden{"SiUpliftDeepRing", withRings(signedSi(-200, 40), 10, 150), stack(6, true, true),
                    {{"Label142", " 1.5177 e+1"}, {"Label141", " -9.6572 e+0"}, {"Label143", " -5.7331 e+0"},
                     {"Label155", " 1.5284 e+1"}},
                    false, false, false},
        // Two points: no hoop force at the hanger; no load: Tmax = sCp / 2.
        StackGolden{"TwoPointsNoLoad", riserEng(0), stack(2),
                    {{"Label141", " 0. e+0"}, {"Label143", " 0. e+0"}, {"Label155", " 1.7625 e+3"}},
                    false, false, false},
        StackGolden{"SiRingsSixPoints", riserSi(), stack(6, true, true),
                    {{"Label111", " 1.2 e+3"},    {"Label112", " 3.1181 e+4"}, {"Label113", " 1. e+6"},
                     {"Label115", " 3.0163 e+2"}, {"Label116", " 1.5016 e+3"}, {"Label117", " 1.1442 e+3"},
                     {"Label118", " 7.2244 e+6"}, {"Label133", " 9.1181 e+4"}, {"Label134", " 3.2232 e+6"},
                     {"Label136", " 3. e+6"},     {"Label138", " 6. e+4"},     {"Label141", " 5.1906 e+0"},
                     {"Label142", " 4.7204 e+0"}, {"Label143", " 4.5692 e+0"}, {"Label145", " 5.9938 e+0"},
                     {"Label146", " -2.3103 e+0"}, {"Label114", " 1.3333 e+2"}, {"Label147", " 1.3333 e+2"},
                     {"Label155", " 7.2401 e+0"}, {"Label158", " 6.6667 e+1"}},
                    false, false, false}));

// The trunnion's combined circumferential stress and the riser's hanger
// stress 1 ulp and 7e-6 (in the unit shown) over their allowables: the
// digits that show it, as far as the boxes hold them (the riser's 12
// characters hold none past " 0.#### e+##"); past them one unit of the last
// above. Never equal figures beside "exceeded".
TEST(Trunnion, APairOneUlpOr7e6ApartReadsAsItsVerdict) {
  Boxes b;
  b.pipedo = 114.3, b.Pipewt = 8.56, b.pipeca = 1.5, b.pres = 20, b.allstr = 138;
  b.trundo = 33.4, b.trunwt = 9.09, b.trunlen = 300, b.ffl = 1200, b.ffc = 900, b.ffa = 300, b.tr = 10, b.lw = 10;
  const TrunnionResult base = truncalc(trunnionInput(b, true));
  ASSERT_TRUE(base.ok());
  // SAL (MPa, as the calculation holds it) and the excess: 1 ulp, 7e-6 in
  // the unit shown.
  const double english = 61472.17 / kit::units::kPsiPerMpa, si = 423.83;
  const struct {
    const char* name;
    bool si;
    double sal, sccom;
    const char *shownSccom, *shownSal;
  } cases[] = {
      {"English 1 ulp", false, english, std::nextafter(english, 1e9), " 61472.17000001", " 61472.17"},
      {"English 7e-6 psi", false, english, english + 7e-6 / kit::units::kPsiPerMpa, " 61472.17001", " 61472.17"},
      {"SI 1 ulp", true, si, std::nextafter(si, 1e9), " 423.8300000001", " 423.83"},
      {"SI 7e-6 MPa", true, si, si + 7e-6, " 423.83001", " 423.83"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrunnionResult r = base;
    r.SAL = c.sal, r.sccom = c.sccom, r.circOver = true, r.slcom = 0, r.longOver = false;
    const kit::CaptionSheet s = trunnionCaptions(r, c.si);
    EXPECT_EQ(s.text(kWindow, "sccom").toStdString(), c.shownSccom);
    EXPECT_EQ(s.text(kWindow, "salcom").toStdString(), c.shownSal);
    EXPECT_LE(s.text(kWindow, "sccom").size(), 15);
  }
  StackResult riser;
  riser.allow = 20000, riser.Talw = 10000;
  for (const auto& [over, sCt, allow] :
       {std::tuple{std::nextafter(20000.0, 1e9) - 20000, " -2.0001 e+4", " 2. e+4"},
        std::tuple{7e-6, " -2.0001 e+4", " 2. e+4"}}) {
    SCOPED_TRACE(over);
    riser.hanger = {1000, -(20000 + over), 5000, 0};
    riser.hangerFails[1] = riser.hangerflag = true;
    const kit::CaptionSheet s = stackCaptions(riser, false);
    EXPECT_EQ(s.text(kWindow, "Label141").toStdString(), sCt);
    EXPECT_EQ(s.text(kWindow, "Label114").toStdString(), allow);
  }
}

// A riser stress a hair over its allowable, each location and the shear: the
// row shows the digits that put it over (" 2. e+4" beside " 2. e+4" and red
// before), as many as its 12 characters hold, past them one unit of the last
// above the allowable; the rows within their allowables as they were.
TEST(Stack, AStressAHairOverItsAllowableShowsTheDigitsThatFailIt) {
  StackResult r;
  r.allow = 20000, r.Talw = 10000;
  r.hanger = {1000, -20000.04, 5000, 0};
  r.hangerFails[1] = r.hangerflag = true;
  r.mid = {1000, 2000, 19999.96, 0};
  r.Tmax = 10000.0004, r.shearflag = true;
  const kit::CaptionSheet s = stackCaptions(r, false);
  const auto text = [&](int n) { return s.text(QString::fromLatin1(kWindow), QStringLiteral("Label%1").arg(n)); };
  EXPECT_EQ(text(141).toStdString(), " -2.0001 e+4");
  EXPECT_EQ(text(114).toStdString(), " 2. e+4");
  EXPECT_EQ(text(142).toStdString(), " 1. e+3");
  // Within: the mid row reads as it passes.
  EXPECT_EQ(text(146).toStdString(), " 2. e+4");
  EXPECT_EQ(text(147).toStdString(), " 2. e+4");
  EXPECT_EQ(text(155).toStdString(), " 1.00001 e+4");
  EXPECT_EQ(text(158).toStdString(), " 1. e+4");
}

// The riser's hanger bending a hair over 0.666667 Sy (hand/shown_apart.py):
// at Sy 162,234 psi one more place shows it; at 162,237.2 no place the box
// holds does, and the stress reads one unit of the last place above.
TEST(Stack, AFailureByAHairShowsTheDigitsThatTellIt) {
  const struct {
    double sy;
    const char *sCp, *sCt, *sCb, *allow;
  } cases[] = {{162234, " 3.525 e+3", " 2.82014 e+3", " 1.08158 e+5", " 1.08156 e+5"},
               {162237.2, " 3.525 e+3", " 2.82014 e+3", " 1.08159 e+5", " 1.08158 e+5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sy);
    Boxes b = riserEng();
    b.allstr = c.sy;
    const StackResult r = stackcalc(stackInput(b, stack(4)));
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r.hangerFails[2]);
    const kit::CaptionSheet s = stackCaptions(r, false);
    EXPECT_EQ(cap(s, "Label142"), c.sCp);
    EXPECT_EQ(cap(s, "Label141"), c.sCt);
    EXPECT_EQ(cap(s, "Label143"), c.sCb);
    EXPECT_EQ(cap(s, "Label114"), c.allow);
    EXPECT_EQ(s.colorOf(kW, "Label143"), kit::kRed);
    EXPECT_EQ(s.colorOf(kW, "Label114"), kit::kRed);
  }
}

TEST(Stack, StoredCoefficientsBind) {
  EXPECT_EQ(ringCoefficients(8)->k2h, 0.065);
  EXPECT_EQ(ringCoefficients(8)->k1m, 1.306);
  EXPECT_EQ(ringCoefficients(4)->k2m, -0.071);
  EXPECT_EQ(ringCoefficients(3)->k2h, 0.188);
  EXPECT_FALSE(ringCoefficients(5).has_value());
  EXPECT_EQ(printedNumber(0), " 0 ");
  EXPECT_EQ(printedNumber(0.5), " .5 ");
  EXPECT_EQ(printedNumber(-0.182), "-.182 ");
  EXPECT_EQ(printedNumber(1.207), " 1.207 ");
}

// A vacuum's pressure stresses are compressive; the line loads' local
// stresses are compressive on one side of the trunnion as they are tensile on
// the other, so the vacuum adds by its size: the combined stresses at -1 bar
// g are those at +1 bar g, and above those at 0 (subtracting it halved the
// combined circumferential stress).
TEST(Trunnion, VacuumNeverLowersTheCombinedStresses) {
  auto at = [](double barG) {
    Boxes b = trunnionSi();
    b.pres = barG;
    return truncalc(trunnionInput(b, true));
  };
  const TrunnionResult vacuum = at(-1), none = at(0), inside = at(1);
  EXPECT_LT(vacuum.SCP, 0);  // shown with its sign
  EXPECT_DOUBLE_EQ(vacuum.SCP, -inside.SCP);
  EXPECT_DOUBLE_EQ(vacuum.sccom, inside.sccom);
  EXPECT_DOUBLE_EQ(vacuum.slcom, inside.slcom);
  EXPECT_GT(vacuum.sccom, none.sccom);
  EXPECT_GT(vacuum.slcom, none.slcom);
}

// The riser's maximum shear: a vacuum's hoop stress adds by its size to the
// pushed edge's, never lowering the shear, down and uplift, with and without
// rings; the shear is never negative.
TEST(Stack, VacuumNeverLowersTheMaximumShear) {
  for (double fv : {20000.0, -20000.0})
    for (bool rings : {false, true}) {
      SCOPED_TRACE(testing::Message() << "Fv " << fv << (rings ? " rings" : ""));
      auto at = [&](double psiG) {
        Boxes b = rings ? withRings(riserEng(fv), 0.5, 4) : riserEng(fv);
        b.pres = psiG;
        return stackcalc(stackInput(b, stack(4, rings)));
      };
      const StackResult vacuum = at(-14.5), none = at(0);
      EXPECT_LT(vacuum.hanger.sCp, 0);
      EXPECT_NEAR(vacuum.hanger.T, none.hanger.T + std::abs(vacuum.hanger.sCp) / 2, 1e-9);
      EXPECT_NEAR(vacuum.mid.T, none.mid.T + std::abs(vacuum.mid.sCp) / 2, 1e-9);
      EXPECT_GE(vacuum.Tmax, none.Tmax);
      EXPECT_GT(none.Tmax, 0);
    }
}

TEST(Stack, EffectiveLengthCapsAtTwelveWalls) {
  StackInput in = stackInput(riserEng(), stack(4));
  in.D = 2000, in.t = 0.1, in.c = 0, in.m = 0;  // rm > 576 tc
  const StackResult r = stackcalc(in);
  EXPECT_DOUBLE_EQ(r.L, 1.2);
}

TEST(Stack, SiShowsMegapascalsAndAllowablesAsEntered) {
  StackResult r;
  r.hanger.sCp = 14503.8;
  r.allow = 0.666667 * 200;
  r.Talw = 0.333333 * 200;
  const kit::CaptionSheet s = stackCaptions(r, true);
  EXPECT_EQ(cap(s, "Label142"), " 1. e+2");
  EXPECT_EQ(cap(s, "Label114"), " 1.3333 e+2");
  EXPECT_EQ(cap(s, "Label158"), " 6.6667 e+1");
}

TEST(Stack, GetvalsConvertsSiEntries) {
  Boxes b = riserSi();
  b.vertfor = 1, b.dima = 254, b.pres = 10;
  const StackInput in = stackInput(b, stack(4, false, true));
  EXPECT_NEAR(in.Fv, 224.82, 0.005);
  EXPECT_DOUBLE_EQ(in.A, 10);
  EXPECT_DOUBLE_EQ(in.P, 145.038);
  EXPECT_DOUBLE_EQ(in.SyEntered, 200);
}

TEST(Stack, ValueDisplayHoldsSixtyThreeEntries) {
  const StackInput in = stackInput(riserEng(), stack(4));
  const StackResult r = stackcalc(in);
  QStringList t = tempcalc(in, r, std::nullopt);
  ASSERT_EQ(t.size(), 63);
  EXPECT_EQ(t[0], "12.75");
  EXPECT_EQ(t[34], "");   // As before any run with rings
  EXPECT_EQ(t[40], "0");  // yr
  EXPECT_EQ(t[43], "0");  // Ir
  EXPECT_EQ(t[54], "0");  // M'h
  const StackInput ringIn = stackInput(withRings(riserEng(), 0.5, 4), stack(4, true));
  const StackResult rr = stackcalc(ringIn);
  t = tempcalc(ringIn, rr, rr.ring);
  EXPECT_EQ(t[40], "2");
  EXPECT_EQ(t[49], "3000");  // H'
}

TEST(Stack, KilledCaptions) {
  const kit::CaptionSheet s = killstackout();
  EXPECT_EQ(s.visibleOf(kW, "Frame6"), 0);
  EXPECT_EQ(cap(s, "Label155"), "");
  EXPECT_FALSE(s.has(kW, "Label162"));
}

// ---- errorchecker ----

struct Refusal {
  const char* name;
  Boxes boxes;
  Choice choice;
  const char* message;
  const char* focus;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }


class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, MessageAndFocus) {
  const Refusal& c = GetParam();
  const Check k = errorchecker(c.boxes, c.choice);
  EXPECT_EQ(k.message.toStdString(), c.message);
  EXPECT_EQ(k.focus.toStdString(), c.focus);
}

const Choice kTrun{.kind = Kind::Trunnion, .si = true};
const Choice kTrunEng{.kind = Kind::Trunnion, .si = false};
const double kHuge = 1e308;

INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    testing::Values(
        Refusal{"TrunnionPasses", trunnionSi(), kTrun, "", ""},
        Refusal{"NoPipe", edit(trunnionSi(), [](Boxes& b) { b.pipedo = 0; }), kTrun, kit::reasons::kAboveZero, "pipedo"},
        Refusal{"NoWall", edit(trunnionSi(), [](Boxes& b) { b.Pipewt = 0; }), kTrun, kit::reasons::kAboveZero, "Pipewt"},
        Refusal{"NegativeCorrosion", edit(trunnionSi(), [](Boxes& b) { b.pipeca = -1; }), kTrun, kit::reasons::kZeroOrMore, "pipeca"},
        Refusal{"NegativeTolerance", edit(trunnionSi(), [](Boxes& b) { b.pipemt = -1; }), kTrun, kit::reasons::kZeroOrMore, "pipemt"},
        Refusal{"NoStress", edit(trunnionSi(), [](Boxes& b) { b.allstr = 0; }), kTrun, kit::reasons::kAboveZero, "allstr"},
        Refusal{"NoTrunnion", edit(trunnionSi(), [](Boxes& b) { b.trundo = 0; }), kTrun, kit::reasons::kAboveZero, "trundo"},
        Refusal{"NoTrunnionWall", edit(trunnionSi(), [](Boxes& b) { b.trunwt = 0; }), kTrun, kit::reasons::kAboveZero, "trunwt"},
        Refusal{"NoLength", edit(trunnionSi(), [](Boxes& b) { b.trunlen = 0; }), kTrun, kit::reasons::kAboveZero, "trunlen"},
        Refusal{"NegativeTrunTol", edit(trunnionSi(), [](Boxes& b) { b.trunmt = -1; }), kTrun, kit::reasons::kZeroOrMore, "trunmt"},
        Refusal{"NegativeFL", edit(trunnionSi(), [](Boxes& b) { b.ffl = -1; }), kTrun, kit::reasons::kZeroOrMore, "ffl"},
        Refusal{"NegativeFC", edit(trunnionSi(), [](Boxes& b) { b.ffc = -1; }), kTrun, kit::reasons::kZeroOrMore, "ffc"},
        Refusal{"NegativeFA", edit(trunnionSi(), [](Boxes& b) { b.ffa = -1; }), kTrun, kit::reasons::kZeroOrMore, "ffa"},
        Refusal{"NegativePad", edit(trunnionSi(), [](Boxes& b) { b.tr = -1; }), kTrun, kit::reasons::kZeroOrMore, "tr"},
        Refusal{"NoWeld", edit(trunnionSi(), [](Boxes& b) { b.lw = 0; }), kTrun, kit::reasons::kAboveZero, "lw"},
        Refusal{"ZerosPass", edit(trunnionSi(), [](Boxes& b) { b.pipeca = b.ffl = b.ffc = b.ffa = b.tr = 0; }), kTrun,
                "", ""},
        Refusal{"SameDiameterPasses", edit(trunnionSi(), [](Boxes& b) { b.trundo = b.pipedo; }), kTrun, "", ""},
        Refusal{"LargerTrunnion", edit(trunnionSi(), [](Boxes& b) { b.trundo = 273.06; }), kTrun, kLargerTrunnion,
                "trundo"},
        // Mends: walls of half the diameter, tolerance of 100 %, no corroded wall.
        Refusal{"SolidPipe", edit(trunnionSi(), [](Boxes& b) { b.Pipewt = b.pipedo / 2; }), kTrun, kit::reasons::kWallInsideDiameter, "Pipewt"},
        Refusal{"SolidTrunnion", edit(trunnionSi(), [](Boxes& b) { b.trunwt = b.trundo / 2; }), kTrun, kit::reasons::kWallInsideDiameter, "trunwt"},
        Refusal{"WholeTrunnionTolerance", edit(trunnionSi(), [](Boxes& b) { b.trunmt = 100; }), kTrun, kToleranceBelow100, "trunmt"},
        // A corroded wall of nothing: an allowance a real design has (to
        // 12.7 mm, B31.3 304.1.1) leaves the wall as the slip, one beyond it
        // is the slip itself.
        Refusal{"CorrodedAway", edit(trunnionSi(), [](Boxes& b) { b.pipeca = 9.27; }), kTrun, kWallBelowAllowance, "Pipewt"},
        Refusal{"WallTypedATenth", edit(trunnionSi(), [](Boxes& b) { b.Pipewt = 0.927; }), kTrun, kWallBelowAllowance,
                "Pipewt"},
        Refusal{"AllowanceTypedTenTimes", edit(trunnionSi(), [](Boxes& b) { b.pipeca = 15; }), kTrun,
                kAllowanceLeavesNoWall, "pipeca"},
        // A pad carries no pressure of the run: a pipe wall corroded away is refused with one.
        Refusal{"PadKeepsNoPipeWall", edit(trunnionSi(), [](Boxes& b) { b.pipeca = 9.27, b.tr = 1; }), kTrun, kWallBelowAllowance,
                "Pipewt"},
        Refusal{"OverflowingLength", edit(trunnionSi(), [](Boxes& b) { b.pipedo = kHuge; }), kTrunEng, kTooLarge, "pipedo"},
        Refusal{"RiserPasses", riserEng(), stack(4), "", ""},
        Refusal{"NoDimA", edit(riserEng(), [](Boxes& b) { b.dima = 0; }), stack(4), kit::reasons::kAboveZero, "dima"},
        Refusal{"NoDimB", edit(riserEng(), [](Boxes& b) { b.dimb = -1; }), stack(4), kit::reasons::kAboveZero, "dimb"},
        Refusal{"NoPlate", edit(riserEng(), [](Boxes& b) { b.thk1 = 0; }), stack(4), kit::reasons::kAboveZero, "thk1"},
        Refusal{"NoPoints", riserEng(), Choice{.kind = Kind::Stack}, kNoPoints, ""},
        Refusal{"RiserCorrodedAway", edit(riserEng(), [](Boxes& b) { b.pipeca = 0.33; }), stack(4), kWallBelowAllowance, "Pipewt"},
        // 0.375 in. typed 0.0375 under a 1/16 in. allowance: the wall is named.
        Refusal{"RiserWallTypedATenth", edit(riserEng(), [](Boxes& b) { b.Pipewt = 0.0375; }), stack(4), kWallBelowAllowance,
                "Pipewt"},
        // 1/16 in. typed ten times over (0.625 in., 15.9 mm): the allowance is named.
        Refusal{"RiserAllowanceTypedTenTimes", edit(riserEng(), [](Boxes& b) { b.pipeca = 0.625; }), stack(4),
                kAllowanceLeavesNoWall, "pipeca"},
        Refusal{"NegativeRingWidth", edit(riserEng(), [](Boxes& b) { b.dimc = -4, b.thk2 = 0.5; }), stack(4, true), kit::reasons::kAboveZero,
                "dimc"},
        Refusal{"NegativeRingThickness", edit(riserEng(), [](Boxes& b) { b.dimc = 4, b.thk2 = -0.5; }),
                stack(4, true), kit::reasons::kAboveZero, "thk2"},
        Refusal{"OverflowingLoad", edit(riserSi(), [](Boxes& b) { b.vertfor = kHuge; }), stack(4, true, true), kTooLarge,
                "vertfor"}));

TEST(Results, HugeButFiniteEntriesNeverShowInfOrNaN) {
  Boxes b = trunnionSi();
  b.pipedo = b.trundo = 1e300;
  b.Pipewt = 1e299;
  ASSERT_TRUE(errorchecker(b, kTrun).ok());
  const TrunnionResult r = truncalc(trunnionInput(b, true));
  if (r.ok()) {
    const kit::CaptionSheet s = trunnionCaptions(r, true);
    for (auto it = s.window(kW).cbegin(); it != s.window(kW).cend(); ++it) {
      EXPECT_FALSE(it->text.contains(QLatin1String("Inf"))) << it.key().toStdString();
      EXPECT_FALSE(it->text.contains(QLatin1String("NaN"))) << it.key().toStdString();
    }
  }
  Boxes s = riserEng(1e308);
  s.dima = 1e308;
  const StackResult sr = stackcalc(stackInput(s, stack(4)));
  EXPECT_FALSE(sr.ok());
}

}  // namespace
