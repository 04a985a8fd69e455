#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <cmath>
#include <limits>

#include "kit/format.h"
#include "kit/val.h"
#include "modules/reducer/reducercalc.h"
#include "modules/reducer/reducercaptionscalc.h"

namespace {

using reducer::Entered;

// Golden case R1, SI: D 1524, TL 20, Ds 1016, TS 20, TC 20, LC 800, ca 3 mm,
// tol 12.5 %, intP 20, extP 1 bar, Eh 186000, Sa 184, Sh 170, Ysa 260,
// Yst 225, UTSa 485 MPa, E 1, nu 0.3, FL -50000 N, ML 100000 N.m, MT 20000 N.m.
Entered r1() {
  Entered e;
  e.D = 1524, e.TL = 20, e.Ds = 1016, e.TS = 20, e.TC = 20, e.LC = 800, e.ca = 3, e.tol = 12.5;
  e.intP = 20, e.extP = 1, e.Eh = 186000, e.Sa = 184, e.Sh = 170, e.Ysa = 260, e.Yst = 225;
  e.UTSa = 485, e.E = 1, e.nu = 0.3, e.FL = -50000, e.ML = 100000, e.MT = 20000;
  e.si = true;
  return e;
}

kit::CaptionSheet run(const Entered& e) { return reducer::captions(reducer::execute(e)); }

QString red(const kit::CaptionSheet& s, const char* l) { return s.text("Redout", l); }

// Hand values: tests/modules/reducer/hand/r1.py (VIII-2 4.3.3, 4.3.4, 4.3.10,
// Tables 4.3.3-4.3.6, junction equations, 4.4.12.3), printed at the shown precision.
TEST(ReducerGolden, R1GlobalAndResultants) {
  const auto s = run(r1());
  const std::pair<const char*, const char*> want[] = {
      {"Label23", "531.000"}, {"Label16", "14.500"}, {"Label25", "14.500"}, {"Label34", "14.500"},
      {"Label21", "8.846"},   {"Label22", "5.840"},  {"Label26", "9.281"},  {"Label24", "17.615"},
      {"Label27", "109.172"}, {"Label28", "48.723"}, {"Label29", "1.624"},  {"Label30", "95.604"},
      {"Label31", "170.000"}, {"Label52", "170.000"}, {"Label32", "334.585"}, {"Label47", "800.000"},
      {"Label33", "51.552"},  {"Label35", "1.000"},  {"Label61", "34.034"},
      {"Label37", "-10.920"}, {"Label38", "-3.964"}, {"Label39", "-0.435"}, {"Label40", "-0.157"},
      {"Label63", "5.813"},   {"Label64", "-2.740"}, {"Label65", "0.355"},  {"Label66", "-0.158"},
      {"Fxalim", "134.973"},  {"Fxasigsm", "56.887"}, {"Label54", "OK"},     {"Label89", "OK"},
      {"lrgwall", "OK"}, {"smlwall", "OK"}, {"conwall", "OK"}, {"coneangle", "OK"}, {"cstress", "OK"},
      {"mincone", "OK"}, {"rltlratio", "OK"}, {"tctlratio", "OK"}, {"rstsratio", "OK"},
      {"finalstress", "GEOMETRY AND STRESS LIMITS COMPLIED WITH."}};
  for (const auto& [label, text] : want) EXPECT_EQ(red(s, label), text) << label;
  EXPECT_EQ(s.colorOf("Redout", "finalstress"), kit::kBlue);
  EXPECT_EQ(s.visibleOf("Reducer", "Commprint"), 1);
}

// Local stresses (MPa), r1.py: rows in window order, columns large cyl, large
// cone, small cyl, small cone; internal pass then external pass.
const char* const kLocalR1[2][12][4] = {
    {{"46.889", "46.868", "23.909", "23.962"},
     {"56.215", "56.200", "44.160", "44.232"},
     {"35.727", "35.060", "99.749", "99.196"},
     {"22.115", "21.493", "123.914", "122.770"},
     {"-71.977", "-71.997", "72.088", "72.141"},
     {"-165.754", "-165.734", "24.271", "24.217"},
     {"-87.000", "-87.015", "135.504", "135.575"},
     {"-199.429", "-199.415", "47.183", "47.112"},
     {"0.067", "-0.600", "114.203", "113.650"},
     {"-71.386", "-70.719", "-85.295", "-84.742"},
     {"-20.850", "-21.471", "151.317", "150.173"},
     {"-65.079", "-64.457", "-96.511", "-95.367"}},
    {{"-7.241", "-7.243", "-11.828", "-11.840"},
     {"2.085", "2.089", "8.424", "8.430"},
     {"5.360", "5.370", "-17.674", "-17.336"},
     {"-8.252", "-8.197", "6.491", "6.238"},
     {"11.486", "11.484", "-36.898", "-36.910"},
     {"25.967", "25.969", "-13.243", "-13.231"},
     {"-3.537", "-3.533", "26.518", "26.524"},
     {"-7.708", "-7.712", "9.670", "9.664"},
     {"10.978", "10.988", "-25.195", "-24.857"},
     {"0.258", "0.248", "10.153", "9.815"},
     {"-9.939", "-9.884", "11.919", "11.666"},
     {"6.565", "6.510", "-1.063", "-0.810"}}};

TEST(ReducerGolden, R1LocalStresses) {
  const auto s = run(r1());
  for (int pass = 0; pass < 2; ++pass) {
    const auto* rows = pass == 0 ? reducer::kInternalRows : reducer::kExternalRows;
    for (int i = 0; i < 12; ++i) {
      for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(s.text("redout1", rows[i].value[c]), kLocalR1[pass][i][c])
            << pass << " " << rows[i].caption << " " << c;
        EXPECT_EQ(s.text("redout1", rows[i].mark[c]), "OK");
      }
    }
  }
  EXPECT_EQ(s.text("redout1", "stall1"), "170.000");
  EXPECT_EQ(s.text("redout1", "stall5e"), "531.000");
}

// TC 25 mm: n = 1.302 at both ends; Tables 4.3.3, 4.3.5 and 4.3.6 hold no
// 1.25 or 1.50 sets, Table 4.3.4 does (r1.py 25).
TEST(ReducerGolden, R1ThickConeCoefficientsMissing) {
  Entered e = r1();
  e.TC = 25;
  const auto r = reducer::execute(e);
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.missing, QStringList({
      "Table 4.3.3: coefficients for n = 1.25 not available (large end n = 1.302).",
      "Table 4.3.3: coefficients for n = 1.50 not available (large end n = 1.302).",
      "Table 4.3.5: coefficients for n = 1.25 not available (small end n = 1.302).",
      "Table 4.3.5: coefficients for n = 1.50 not available (small end n = 1.302).",
      "Table 4.3.6: coefficients for n = 1.25 not available (small end n = 1.302).",
      "Table 4.3.6: coefficients for n = 1.50 not available (small end n = 1.302).",
  }));
  const auto s = reducer::captions(r);
  EXPECT_EQ(red(s, "Label34"), "18.875");
  EXPECT_EQ(red(s, "Label32"), "381.738");
  EXPECT_EQ(red(s, "Label35"), "1.302");
  EXPECT_EQ(red(s, "Label39"), "-0.444");  // r1.py 25
  EXPECT_EQ(red(s, "Label40"), "-0.143");
  for (const char* l : {"Label37", "Label38", "Label63", "Label64", "Label65", "Label66"})
    EXPECT_EQ(red(s, l), "") << l;
  EXPECT_EQ(red(s, "Fxalim"), "134.973");
  EXPECT_EQ(red(s, "Label54"), "OK");
  EXPECT_EQ(red(s, "finalstress"), "JUNCTION CHECKS NOT MADE - COEFFICIENTS MISSING");
  EXPECT_EQ(s.colorOf("Redout", "finalstress"), kit::kRed);
  EXPECT_EQ(s.visibleOf("Reducer", "Commprint"), 0);
  for (const auto* rows : {reducer::kInternalRows, reducer::kExternalRows}) {
    for (int i = 0; i < 12; ++i) {
      for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(s.text("redout1", rows[i].value[c]), "");
        EXPECT_EQ(s.text("redout1", rows[i].mark[c]), "");
      }
    }
  }
}

// Units: VIII-2 conversions of the window, and the English form of R1 giving
// the same stored values.
TEST(ReducerUnits, FactorsAndTolerance) {
  Entered e;
  e.si = true;
  e.D = 508, e.intP = 10, e.Sa = 100, e.FL = 4448, e.ML = 1000, e.tol = 12.5;
  auto in = reducer::getvariables(e);
  EXPECT_DOUBLE_EQ(in.D, 20.0);
  EXPECT_DOUBLE_EQ(in.intP, 145.038);
  EXPECT_DOUBLE_EQ(in.Sa, 14503.8);
  EXPECT_DOUBLE_EQ(in.FL, 1000.0);
  EXPECT_DOUBLE_EQ(in.ML, 8850.75);
  EXPECT_DOUBLE_EQ(in.tol, 12.5);
  e.lengthTol = true;
  e.tol = 0.5;
  EXPECT_DOUBLE_EQ(reducer::getvariables(e).tol, 0.5 / 25.4);
  Entered g;
  g.ML = 1000;
  EXPECT_DOUBLE_EQ(reducer::getvariables(g).ML, 12000.0);
}

TEST(ReducerUnits, EnglishR1ShowsPsiAndInches) {
  // R1 converted by hand to in., psi, lbf, lb.ft.
  Entered e = r1();
  e.si = false;
  e.D = 60, e.TL = 20 / 25.4, e.Ds = 40, e.TS = 20 / 25.4, e.TC = 20 / 25.4, e.LC = 800 / 25.4;
  e.ca = 3 / 25.4, e.intP = 20 * 14.5038, e.extP = 14.5038, e.Eh = 186000 * 145.038;
  e.Sa = 184 * 145.038, e.Sh = 170 * 145.038, e.Ysa = 260 * 145.038, e.Yst = 225 * 145.038;
  e.UTSa = 485 * 145.038, e.FL = -50000 / 4.448, e.ML = 100000 * 8.85075 / 12, e.MT = 20000 * 8.85075 / 12;
  const auto s = run(e);
  EXPECT_EQ(red(s, "Label16"), "0.571");            // 14.5 mm
  EXPECT_EQ(red(s, "Label23"), "77015.178");        // 531 MPa
  EXPECT_EQ(red(s, "Label24"), "17.615");
  EXPECT_EQ(red(s, "Label33"), "51.552");
  // The normalised resultants have no unit: the same numbers as in SI.
  EXPECT_EQ(red(s, "Label38"), "-3.964");
  EXPECT_EQ(red(s, "Label37"), "-10.920");
  EXPECT_EQ(red(s, "Label22"), "0.230");  // 5.840 mm
}

// The input checks in window order: message and focus.
struct Refused {
  const char* name;
  void (*change)(Entered&);
  const char* focus;
  const char* message = kit::reasons::kAboveZero;  // the window names the field before a reason
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class ReducerRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(ReducerRefusal, MessageAndFocus) {
  Entered e = r1();
  GetParam().change(e);
  const auto r = reducer::execute(e);
  EXPECT_EQ(r.fatal, QString::fromLatin1(GetParam().message));
  EXPECT_EQ(r.focus, GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReducerRefusal,
    ::testing::Values(
        Refused{"all_empty", [](Entered& e) { e = Entered{}; }, "LDoin"},
        Refused{"D0", [](Entered& e) { e.D = 0; }, "LDoin"},
        Refused{"TLneg", [](Entered& e) { e.TL = -1; }, "Lwtin"},
        Refused{"Ds0", [](Entered& e) { e.Ds = 0; }, "Sdoin"},
        Refused{"TS0", [](Entered& e) { e.TS = 0; }, "Swtin"},
        Refused{"LC0", [](Entered& e) { e.LC = 0; }, "LCin"},
        Refused{"caneg", [](Entered& e) { e.ca = -0.1; }, "CAin", kit::reasons::kZeroOrMore},
        Refused{"tolneg", [](Entered& e) { e.tol = -1; }, "TOLin", kit::reasons::kZeroOrMore},
        Refused{"TC0", [](Entered& e) { e.TC = 0; }, "Cwtin"},
        Refused{"intPneg", [](Entered& e) { e.intP = -1; }, "Pintin", kit::reasons::kZeroOrMore},
        Refused{"extPneg", [](Entered& e) { e.extP = -1; }, "Pextin", reducer::kExtPressureSign},
        Refused{"Eh0", [](Entered& e) { e.Eh = 0; }, "EHin"},
        Refused{"Sa0", [](Entered& e) { e.Sa = 0; }, "SAin"},
        Refused{"Sh0", [](Entered& e) { e.Sh = 0; }, "SHin"},
        Refused{"Ysa0", [](Entered& e) { e.Ysa = 0; }, "YSambin"},
        Refused{"Yst0", [](Entered& e) { e.Yst = 0; }, "YStin"},
        Refused{"UTSa0", [](Entered& e) { e.UTSa = 0; }, "UTSambin"},
        Refused{"E0", [](Entered& e) { e.E = 0; }, "Efacin"},
        Refused{"nu0", [](Entered& e) { e.nu = 0; }, "Poisin"},
        Refused{"nu05", [](Entered& e) { e.nu = 0.5; }, "Poisin", reducer::kPoisson},
        Refused{"MLneg", [](Entered& e) { e.ML = -1; }, "MLin", kit::reasons::kZeroOrMore},
        Refused{"MTneg", [](Entered& e) { e.MT = -1; }, "MTin", kit::reasons::kZeroOrMore},
        Refused{"first_of_two", [](Entered& e) { e.TL = 0, e.LC = 0; }, "Lwtin"},
        // Guards: walls eaten by tolerance and allowance, no bore, no reduction.
        Refused{"tL_zero", [](Entered& e) { e.ca = 17.5; }, "Lwtin", reducer::kLargeWallUsedUp},
        Refused{"tL_by_length_tol", [](Entered& e) { e.lengthTol = true, e.tol = 17, e.ca = 3; }, "Lwtin",
                reducer::kLargeWallUsedUp},
        Refused{"tS_zero", [](Entered& e) { e.TS = 3; e.TL = 40; }, "Swtin", reducer::kSmallWallUsedUp},
        Refused{"tC_zero", [](Entered& e) { e.TC = 3; }, "Cwtin", reducer::kConeWallUsedUp},
        Refused{"no_large_bore", [](Entered& e) { e.TL = 900; }, "Lwtin", reducer::kLargeWallNoBore},
        Refused{"no_small_bore", [](Entered& e) { e.TS = 700; e.TL = 900; e.D = 3000; }, "Swtin",
                reducer::kSmallWallNoBore},
        Refused{"Ds_equal_D", [](Entered& e) { e.Ds = 1524; }, "Sdoin", reducer::kSmallEndNotSmaller},
        Refused{"Ds_above_D", [](Entered& e) { e.Ds = 2000; }, "Sdoin", reducer::kSmallEndNotSmaller},
        Refused{"huge_stress_overflows", [](Entered& e) { e.Eh = 1e308; }, "EHin", reducer::kTooLarge},
        Refused{"nan", [](Entered& e) { e.D = std::numeric_limits<double>::quiet_NaN(); }, "LDoin"},
        Refused{"huge_pressure", [](Entered& e) { e.intP = 1e300; }, "LDoin", reducer::kFatal}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReducerRefusal, PassingEdges) {
  Entered e = r1();
  e.nu = 0.4999;
  EXPECT_TRUE(reducer::errorchecker(e).ok);
  e = r1();
  e.FL = -1e6;
  EXPECT_TRUE(reducer::errorchecker(e).ok);
  e.ca = 0, e.tol = 0, e.intP = 0, e.extP = 0, e.ML = 0, e.MT = 0, e.FL = 0;
  const auto r = reducer::execute(e);
  ASSERT_TRUE(r.fatal.isEmpty());
  // Zero pressure: f = 0, every minimum wall 0, sigma3 = 0.
  EXPECT_EQ(r.tLreq, 0);
  EXPECT_EQ(r.s3, 0);
  // No line load: pos and neg equal in every pass.
  for (const auto& pass : r.local)
    for (const auto& st : pass) EXPECT_DOUBLE_EQ(st.sb[0], st.sb[1]);
}

// Every input an entry can hold ends in a message or finite captions.
TEST(ReducerRefusal, NoCaptionIsInfOrNan) {
  const double values[] = {0, -1, 1, 1e-300, 1e308, 1e10, 0.49, 2.5};
  int runs = 0;
  for (int field = 0; field < 21; ++field) {
    for (double v : values) {
      Entered e = r1();
      double* f[] = {&e.D,  &e.TL, &e.Ds, &e.TS,  &e.LC, &e.ca,  &e.tol, &e.TC, &e.intP, &e.extP, &e.Eh,
                     &e.Sa, &e.Sh, &e.Ysa, &e.Yst, &e.UTSa, &e.E, &e.nu,  &e.FL, &e.ML,   &e.MT};
      *f[field] = v;
      const auto r = reducer::execute(e);
      if (!r.fatal.isEmpty()) continue;
      ++runs;
      const auto s = reducer::captions(r);
      for (const QString& w : s.windows()) {
        for (auto it = s.window(w).begin(); it != s.window(w).end(); ++it) {
          const QString t = it.value().text.toLower();
          ASSERT_FALSE(t.contains("inf") || t.contains("nan")) << field << " " << v << " " << it.key().toStdString();
        }
      }
    }
  }
  EXPECT_GT(runs, 0);
}

// Global marks at their limits (exact binary values: RL/tL = 20, RS/tS = 500,
// tC/tL = 2 pass; beyond them fail and raise the flag).
TEST(ReducerMarks, RatiosAtLimits) {
  reducer::Input in;
  in.tol = 0, in.ca = 0, in.TL = 4, in.D = 168, in.TS = 0.0625, in.Ds = 62.625, in.TC = 8;
  in.LC = 200, in.intP = 0, in.extP = 0, in.Eh = 3e7, in.Sa = in.Sh = 20000, in.Ysa = in.Yst = 30000;
  in.UTSa = 60000;
  auto r = reducer::dothecalc(in);
  EXPECT_EQ(r.rlTl, 20.0);
  EXPECT_EQ(r.rsTs, 500.0);
  EXPECT_EQ(r.tcTl, 2.0);
  EXPECT_TRUE(r.rltl && r.rsts && r.tctl);
  in.TC = 4;  // tC/tL = 1
  EXPECT_TRUE(reducer::dothecalc(in).tctl);
  in.TC = 3.9;
  EXPECT_FALSE(reducer::dothecalc(in).tctl);
  in.TC = 8.01;
  r = reducer::dothecalc(in);
  EXPECT_FALSE(r.tctl);
  EXPECT_TRUE(r.failed);
  in.TC = 8, in.D = 167.9;  // RL/tL below 20
  EXPECT_FALSE(reducer::dothecalc(in).rltl);
  in.D = 168, in.Ds = 62.7;  // RS/tS above 500
  EXPECT_FALSE(reducer::dothecalc(in).rsts);
}

TEST(ReducerMarks, AngleAndConeLengthEitherSideOfTheLimit) {
  reducer::Input in = reducer::getvariables(r1());
  // alpha = 60 deg: LC = ((D - Ds)/2) / tan 60.
  const double lc60 = ((in.D - in.Ds) / 2) / std::tan(60 * 3.1415927 / 180);
  in.LC = lc60 * (1 + 1e-9);
  EXPECT_TRUE(reducer::dothecalc(in).coneangle);
  in.LC = lc60 * (1 - 1e-6);
  EXPECT_FALSE(reducer::dothecalc(in).coneangle);
  // LC on its minimum: iterate LC = Lc_min(LC) to the fixed point.
  in = reducer::getvariables(r1());
  double lc = in.LC;
  for (int i = 0; i < 200; ++i) {
    in.LC = lc;
    lc = reducer::dothecalc(in).LcMin;
  }
  in.LC = lc;
  auto r = reducer::dothecalc(in);
  if (r.LcMin == in.LC) EXPECT_TRUE(r.mincone);
  in.LC = lc * (1 + 1e-9);
  EXPECT_TRUE(reducer::dothecalc(in).mincone);
  in.LC = lc * (1 - 1e-6);
  EXPECT_FALSE(reducer::dothecalc(in).mincone);
}

// Every checked pair of the results windows a hair past its limit: the
// shown value and limit read as the FAIL mark says (never "9.145" beside
// "9.145" and "FAIL", nor "60.000" under "max 60").
TEST(ReducerMarks, AHairPastALimitShowsTheDigitsThatFailIt) {
  const auto reads = [](const kit::CaptionSheet& s, const char* w, const char* value, double limit, bool above) {
    const double v = std::fabs(kit::Val(s.text(w, value)));
    return above ? v > limit : v < limit;
  };
  // The cone angle a hair over 60 deg (its limit stated "max 60").
  reducer::Input in = reducer::getvariables(r1());
  in.LC = ((in.D - in.Ds) / 2) / std::tan(60 * 3.1415927 / 180) * (1 - 1e-9);
  reducer::Result r = reducer::dothecalc(in);
  ASSERT_FALSE(r.coneangle);
  kit::CaptionSheet s = reducer::captions(r);
  EXPECT_TRUE(reads(s, "Redout", "Label24", 60, true)) << red(s, "Label24").toStdString();
  EXPECT_EQ(red(s, "coneangle"), "FAIL");
  // tc/tl a hair over 2.
  reducer::Input ratio;
  ratio.tol = 0, ratio.ca = 0, ratio.TL = 4, ratio.D = 168, ratio.TS = 0.0625, ratio.Ds = 62.625, ratio.TC = 8.0000004;
  ratio.LC = 200, ratio.intP = 0, ratio.extP = 0, ratio.Eh = 3e7, ratio.Sa = ratio.Sh = 20000, ratio.Ysa = 30000;
  ratio.Yst = 30000, ratio.UTSa = 60000;
  r = reducer::dothecalc(ratio);
  ASSERT_FALSE(r.tctl);
  s = reducer::captions(r);
  EXPECT_TRUE(reads(s, "Redout", "Label35", 2, true)) << red(s, "Label35").toStdString();
  // A wall a hair short of its required one; the combined stress a hair over
  // Sh; sigma sm a hair over Fxa; a local stress a hair over Sh.
  r = reducer::execute(r1());
  r.tL = r.tLreq * (1 - 1e-8), r.lrgwall = false;
  r.sigma = r.in.Sh * (1 + 1e-8), r.cstress = false;
  r.comp.Fxa = std::fabs(r.ssm) * (1 - 1e-8), r.comp.ok = false;
  double largest = 0;
  for (double v : {r.local[0][0].sm[0], r.local[0][0].sm[1], r.local[0][0].thm[0], r.local[0][0].thm[1]})
    largest = std::max(largest, std::fabs(v));
  r.in.Sh = largest * (1 - 1e-9);
  r.sigma = r.in.Sh * (1 + 1e-8);
  s = reducer::captions(r);
  EXPECT_TRUE(reads(s, "Redout", "Label16", kit::Val(red(s, "Label21")), false))
      << red(s, "Label16").toStdString() << " " << red(s, "Label21").toStdString();
  EXPECT_TRUE(reads(s, "Redout", "Label30", kit::Val(red(s, "Label52")), true))
      << red(s, "Label30").toStdString() << " " << red(s, "Label52").toStdString();
  EXPECT_TRUE(reads(s, "Redout", "Fxasigsm", kit::Val(red(s, "Fxalim")), true))
      << red(s, "Fxasigsm").toStdString() << " " << red(s, "Fxalim").toStdString();
  bool localOver = false;
  for (int i = 0; i < 4; ++i)
    localOver = localOver ||
                reads(s, reducer::kRedout1, reducer::kInternalRows[i].value[0], kit::Val(s.text(reducer::kRedout1, "stall1")), true);
  EXPECT_TRUE(localOver) << s.text(reducer::kRedout1, "stall1").toStdString();
}

// English, 96 in. to 72 in. (hand/r1.py english96, VIII-2 4.3.3 and the
// junction equations): the small-end cylinder's sigma theta m pos is
// 15573.952287 psi, over an Sh typed 15573.95228 by 7.1e-6 psi; and Sh 1 ulp
// under it. The 960 twip boxes hold one decimal more than "#0.000": the
// stress reads one unit of it past Sh, with FAIL, and the run is not refused.
Entered english96(double sh) {
  Entered e;
  e.D = 96, e.TL = 0.75, e.Ds = 72, e.TS = 0.75, e.TC = 0.75, e.LC = 40, e.ca = 0.125, e.tol = 0;
  e.intP = 150, e.extP = 5, e.Eh = 27000000, e.Sa = 20000, e.Sh = sh, e.Ysa = 30000, e.Yst = 26000;
  e.UTSa = 60000, e.E = 1, e.nu = 0.3, e.FL = 20000, e.ML = 50000, e.MT = 0;
  return e;
}

TEST(ReducerMarks, ALocalStressPastShByLessThanItsBoxHoldsReadsOneUnitOver) {
  const reducer::LocalRow& row = reducer::kInternalRows[2];  // sigma theta m pos
  const reducer::Result hand = reducer::execute(english96(15573.95228));
  ASSERT_TRUE(hand.fatal.isEmpty()) << hand.fatal.toStdString();
  EXPECT_NEAR(hand.local[0][2].thm[0], 15573.952287136, 1e-6);
  const struct {
    const char* name;
    double sh;
    const char *stress, *limit;
  } cases[] = {
      {"Sh typed 15573.95228", 15573.95228, "15573.9524", "15573.9523"},
      {"Sh 1 ulp under", std::nextafter(hand.local[0][2].thm[0], 0.0), "15573.9524", "15573.9523"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const reducer::Result r = reducer::execute(english96(c.sh));
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    ASSERT_TRUE(r.failed);
    const kit::CaptionSheet s = reducer::captions(r);
    EXPECT_EQ(s.text(reducer::kRedout1, row.value[2]).toStdString(), c.stress);
    EXPECT_EQ(s.text(reducer::kRedout1, row.mark[2]), "FAIL");
    EXPECT_EQ(s.text(reducer::kRedout1, "stall1").toStdString(), c.limit);
    // Every local value and limit held to its ten characters.
    for (const QString& l : reducer::redout1ResultLabels()) EXPECT_LE(s.text(reducer::kRedout1, l).size(), 10) << l.toStdString();
  }
}

TEST(ReducerMarks, SpsBranch) {
  reducer::Input in = reducer::getvariables(r1());
  // Ysa/UTSa <= 0.7: the larger of 1.5 (Sa + Sh) and Ysa + Yst.
  in.Sa = in.Sh = 100, in.Ysa = 200, in.Yst = 150, in.UTSa = 1000;
  EXPECT_EQ(reducer::dothecalc(in).sPs, 350);
  in.Ysa = in.Yst = 150;  // c1 = c2
  EXPECT_EQ(reducer::dothecalc(in).sPs, 300);
  // Ysa/UTSa > 0.7: 1.5 (Sa + Sh) alone.
  in.Ysa = 200, in.UTSa = 250;
  EXPECT_EQ(reducer::dothecalc(in).sPs, 300);
}

// 4.4.12.3 bounds. Sy is nudged until the quotient sits exactly on the bound.
double onBound(double num, double bound) {
  double sy = num / bound;
  for (int i = 0; i < 8 && num / sy != bound; ++i) sy = std::nextafter(sy, num / sy > bound ? 1e300 : 0.0);
  EXPECT_EQ(num / sy, bound);
  return sy;
}

TEST(ReducerCompressive, Bounds) {
  // alpha 0, tC 1, d 126: Do = 128, Fhe = 0.4 Eh / 128.
  const double Eh = 3e7, Fhe = 0.4 * Eh * (1.0 / 128);
  double Sy = onBound(Fhe, 0.552);
  auto c = reducer::compressive(1, 126, 0, 100, Eh, Sy, 0);
  EXPECT_EQ(c.Fic, Fhe);
  Sy = onBound(Fhe, 2.439);
  c = reducer::compressive(1, 126, 0, 100, Eh, Sy, 0);
  EXPECT_EQ(c.Fic, Sy);
  EXPECT_EQ(c.FS, 1.667);
  EXPECT_EQ(c.Fic4, c.Fic2);  // shown as chosen at 0.552 even where Fic is Sy
  // Fic = 0.55 Sy (FheSy = 0.55 <= 0.552, so Fic = Fhe): FS = 2.0.
  Sy = onBound(Fhe, 0.55);
  c = reducer::compressive(1, 126, 0, 100, Eh, Sy, 0);
  EXPECT_EQ(c.FS, 2.0);
  // Dot 135, 600 and above 2000.
  c = reducer::compressive(1, 133, 0, 100, Eh, 30000, 0);
  EXPECT_EQ(c.Dot, 135);
  EXPECT_EQ(c.Fxa, 30000 / c.FS);
  c = reducer::compressive(1, 598, 0, 100, Eh, 30000, 0);
  EXPECT_EQ(c.Fxa, 0.5 * 30000 / c.FS);
  c = reducer::compressive(1, 2500, 0, 100, Eh, 30000, 0);
  EXPECT_EQ(c.Fxa, 0.5 * 30000 / c.FS);
  c = reducer::compressive(1, 298, 0, 100, Eh, 30000, 0);
  EXPECT_DOUBLE_EQ(c.Fxa, 466 * 30000 / (c.FS * (331 + 300)));
  // |sigma_sm| equal to |Fxa| passes, compressive sign judged by magnitude.
  c = reducer::compressive(1, 133, 0, 100, Eh, 30000, 0);
  EXPECT_TRUE(reducer::compressive(1, 133, 0, 100, Eh, 30000, -30000 / c.FS).ok);
  EXPECT_FALSE(reducer::compressive(1, 133, 0, 100, Eh, 30000, -30001 / c.FS).ok);
}

TEST(ReducerCompressive, OnlyCompressiveFailureGivesRedVerdict) {
  reducer::Input in = reducer::getvariables(r1());
  in.Yst = 100;  // axial allowable Sy / FS far below sigma_sm
  const auto r = reducer::dothecalc(in);
  EXPECT_FALSE(r.comp.ok);
  const auto s = reducer::captions(r);
  EXPECT_EQ(red(s, "Label54"), "FAIL");
  EXPECT_EQ(red(s, "Label89"), "FAIL");
  EXPECT_EQ(red(s, "finalstress"), "ONE OR MORE GEOMETRY OR STRESS LIMITS EXCEEDED");
  EXPECT_EQ(s.colorOf("Redout", "finalstress"), kit::kRed);
  EXPECT_EQ(s.visibleOf("Reducer", "Commprint"), 1);
}

// Coefficient selection and the interpolation rule.
TEST(ReducerCoefficients, Selection) {
  using reducer::List;
  using reducer::Table;
  EXPECT_EQ(*reducer::interpolated(Table::T433, List::Moment, 1, 1.00), -3.065534);
  EXPECT_EQ(*reducer::interpolated(Table::T433, List::Moment, 1, 1.25), -3.113501);
  EXPECT_EQ(*reducer::interpolated(Table::T433, List::Moment, 1, 2.00), -3.115764);
  EXPECT_NEAR(*reducer::interpolated(Table::T433, List::Moment, 1, 0.9), -3.0463472, 5e-8);
  // Above 2.00 the 1.75 and 2.00 sets extrapolate.
  EXPECT_NEAR(*reducer::interpolated(Table::T435, List::Moment, 1, 2.25),
              -18.457734 + 0.25 * (-18.457734 + 14.040332) / 0.25, 1e-9);
  EXPECT_FALSE(reducer::interpolated(Table::T433, List::Shear, 1, 1.1).has_value());
  EXPECT_FALSE(reducer::interpolated(Table::T433, List::Moment, 2, 1.25).has_value());
  EXPECT_TRUE(reducer::interpolated(Table::T434, List::Shear, 11, 1.6).has_value());
  int count = 0;
  EXPECT_EQ(reducer::setsFor(1.0 + 5e-10, &count)[0], 0);
  EXPECT_EQ(count, 1);
  reducer::setsFor(1.0 + 2e-9, &count);
  EXPECT_EQ(count, 2);
}

// The compiled table is the data file.
TEST(ReducerCoefficients, MatchTheDataFile) {
  QFile f(QStringLiteral(KARVELL_DATA_DIR "/conical-reducer/reducer_coefficients.csv"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&f);
  in.readLine();
  int rows = 0, filled = 0;
  const QStringList tables{"4.3.3", "4.3.4", "4.3.5", "4.3.6"};
  while (!in.atEnd()) {
    const QStringList c = in.readLine().split(',');
    ASSERT_EQ(c.size(), 7);
    const auto t = reducer::Table(tables.indexOf(c[0]));
    const int set = int(std::lround((c[5].toDouble() - 1.0) / 0.25));
    const auto l = c[6] == "moment" ? reducer::List::Moment : reducer::List::Shear;
    const auto v = reducer::coefficient(t, l, set, c[2].mid(1).toInt());
    ++rows;
    if (c[3] == "EMPTY") {
      EXPECT_FALSE(v.has_value());
    } else {
      ++filled;
      ASSERT_TRUE(v.has_value());
      EXPECT_EQ(*v, c[3].toDouble());
    }
  }
  EXPECT_EQ(rows, 420);
  EXPECT_EQ(filled, 180);
}

TEST(ReducerCaptions, UnitCaptions) {
  const auto si = reducer::unitCaptions(true);
  EXPECT_EQ(si.text("Reducer", "Label17"), "mm.");
  EXPECT_EQ(si.text("Reducer", "Label36"), "bar G.");
  EXPECT_EQ(si.text("Reducer", "Label37"), "MPa.");
  EXPECT_EQ(si.text("Reducer", "Label27"), "N.");
  EXPECT_EQ(si.text("Reducer", "Label19"), "N.m.");
  EXPECT_EQ(si.text("Reducer", "Optlentol"), "mm.");
  EXPECT_EQ(si.text("Reducer", "Label22"), "%");
  // The normalised resultants are captioned by their symbols, without a unit.
  EXPECT_EQ(si.text("Redout", "Label18"), "4.3.3 L.End Shear Resultant Q_N, Pressure");
  EXPECT_EQ(si.text("redout1", "Frame2"), "External Pressure + external loads, Local Stresses (MPa):");
  const auto en = reducer::unitCaptions(false);
  EXPECT_EQ(en.text("Reducer", "Label28"), "lb.ft");
  EXPECT_EQ(en.text("Redout", "Label4"), "Half Apex Angle                  (deg.)");
  EXPECT_EQ(en.text("Redout", "Label17"), "4.3.3 L.End Moment Resultant M_sN, Pressure");
  for (const char* n : {"Label17", "Label18", "Label19", "Label20", "Label43", "Label44", "Label45", "Label46"})
    for (const auto* sheet : {&si, &en}) {
      const QString c = sheet->text("Redout", n);
      EXPECT_TRUE(c.contains(QLatin1String("M_sN")) || c.contains(QLatin1String("Q_N"))) << n;
      EXPECT_FALSE(c.contains(QLatin1Char('('))) << n << ": " << c.toStdString();
    }
  EXPECT_EQ(en.text("Redout", "Label10"), "Combined stress  sigma   (psi)");
  EXPECT_EQ(reducer::toleranceUnit(true, true), "mm.");
  EXPECT_EQ(reducer::toleranceUnit(false, true), "in.");
  EXPECT_EQ(reducer::toleranceUnit(false, false), "%");
}

TEST(ReducerCaptions, ValueDisplaysInInternalUnits) {
  const auto s = run(r1());
  EXPECT_EQ(s.text("check", "Label1"), "alpha");
  EXPECT_EQ(s.text("check", "Label21"), "0.307");
  EXPECT_EQ(s.text("check", "Label28"), "1.000");  // n large end
  EXPECT_EQ(s.text("check", "Label57"), "Fxa ");
  EXPECT_EQ(s.text("check", "Label77"), "19576.215");  // Fxa, psi
  EXPECT_EQ(s.text("Check1", "Label57"), "sigsbLCYLpos ext ");
  EXPECT_EQ(s.text("Check1", "Label9"), "Catwt ");
  EXPECT_EQ(s.text("Check1", "Label29"), "0.571");  // tC in inches
}

// The tolerance mode a file without one is read with: a length tol takes tol
// off each wall, a percentage tol x T / 100, so the length takes more off a
// wall under 100 (mm or in.) and the percentage off one over it.
TEST(ReducerTolerance, StricterModeTakesMoreOffEveryWall) {
  using reducer::StricterTolerance;
  const struct {
    const char* name;
    double TL, TS, TC, tol;
    StricterTolerance want;
  } cases[] = {
      {"thin walls", 12, 12, 12, 1.5, StricterTolerance::Length},  // 1.5 mm against 0.18 mm
      {"inch walls", 0.5, 0.375, 0.5, 12.5, StricterTolerance::Length},
      {"thick walls", 120, 110, 150, 1.5, StricterTolerance::Percent},  // 1.8 mm against 1.5 mm at 120
      {"one wall of 100, the others thinner", 100, 12, 12, 1.5, StricterTolerance::Length},
      {"every wall 100", 100, 100, 100, 1.5, StricterTolerance::Neither},  // 1.5 either way
      {"walls either side of 100", 120, 80, 120, 1.5, StricterTolerance::Neither},
      {"no tolerance", 12, 12, 12, 0, StricterTolerance::Neither},
      {"a tolerance below 0", 12, 12, 12, -1, StricterTolerance::Neither},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reducer::Entered e;
    e.TL = c.TL, e.TS = c.TS, e.TC = c.TC, e.tol = c.tol;
    EXPECT_EQ(reducer::stricterTolerance(e), c.want);
  }
}

}  // namespace
