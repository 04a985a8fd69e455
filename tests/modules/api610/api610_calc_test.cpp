#include <gtest/gtest.h>

#include <cmath>

#include "kit/format.h"
#include "kit/val.h"
#include "modules/api610/api610calc.h"
#include "modules/api610/api610captionscalc.h"

namespace {

using namespace api610;

constexpr const char* W = "apipumpout";

NozzleAllow table(double nps, Position p) {
  const Table5Row* row = table5Row(nps);
  EXPECT_NE(row, nullptr) << nps;
  return row ? tableAllowables(*row, p) : NozzleAllow{};
}

// Golden A2: English, front suction / top discharge, local axes, Fn 2.00.
Input a2() {
  Input in;
  in.si = false;
  in.arr = Arrangement::FrontTop;
  in.fn = 2.0;
  in.local.suc = {{-10, 0, 0}, {900, -700, 600}, {2000, -1200, 1500}};
  in.local.dis = {{0, 4, -15}, {500, 400, -650}, {1500, 800, -1100}};
  in.suc = table(6, Position::End);
  in.dis = table(4, Position::Top);
  return in;
}

kit::CaptionSheet run(const Input& in, bool userSuc = false, bool userDis = false) {
  const Result r = calcapipump(in);
  EXPECT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  return captions(r, userSuc, userDis);
}

// Hand values: tests/modules/api610/hand/a2_f12.py (API 610 Annex F, F.1.2).
TEST(Api610Golden, A2CaptionsAndColours) {
  const auto s = run(a2());
  const std::pair<const char*, const char*> want[] = {
      {"fxalls", " 1400."}, {"fyalls", " 1120."}, {"fzalls", " 920."},
      {"mxalls", " 3400."}, {"myalls", " 1740."}, {"mzalls", " 2600."},
      {"fxalld", " 640."},  {"fyalld", " 520."},  {"fzalld", " 800."},
      {"mxalld", " 1960."}, {"myalld", " 1000."}, {"mzalld", " 1480."},
      {"lblfrs", " 1288.4"}, {"lblmrs", " 2773.1"}, {"lblfrd", " 912.4"}, {"lblmrd", " 2024.8"},
      {"lblfxs", "900"},    {"lblfys", "-700"},   {"lblmzd", "-1100"},
      {"Label33", " 1.65"}, {"Label35", "Within Allowable"},
      {"Label34", " 2.08"}, {"Label36", "Exceeded !!"},
      {"Label49", " 2370."}, {"lblfrca", " 1432.7"}, {"Label46", "Within Allowable"},
      {"Label50", " 2740."}, {"lblmyca", " -275."},  {"Label47", "Within Allowable"},
      {"Label51", " 5460."}, {"lblmrca", " 3228.4"}, {"Label48", "Within Allowable"},
      {"Label13", " 2.00"}, {"Label14", " 2.00"}, {"Label30", " 2.00"}, {"Label31", " 2.00"},
      {"Label81", " 2.00"}, {"Label82", " 2.00"},
      {"Label27", "Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE."},
      {"Label11", "Table 5 Allowable x"}, {"Label18", "lbf."}, {"Label22", "lb.ft."},
  };
  for (const auto& [label, text] : want) EXPECT_EQ(s.text(W, label), text) << label;
  for (const char* l : {"lblfxs", "lblfys", "lblfzs", "lblmxs", "lblmys", "lblmzs", "lblfxd", "lblfyd",
                        "lblfzd", "lblmxd", "lblmyd", "lblmzd", "Label33", "Label49", "lblmyca"})
    EXPECT_EQ(s.colorOf(W, l), kit::kBlue) << l;
  for (const char* l : {"Label32", "Label34", "Label36", "Label27"}) EXPECT_EQ(s.colorOf(W, l), kit::kRed) << l;
  EXPECT_EQ(s.visibleOf(W, "Label26"), 0);
  EXPECT_EQ(s.visibleOf(W, "Label83"), 0);
  EXPECT_EQ(s.visibleOf(W, "Frame4"), 0);
  EXPECT_EQ(s.text(kCheck, "Label21"), " 1288.41");
  EXPECT_EQ(s.text(kCheck, "Label3"), "disresforce");
}

// F.2 on a 4 in. table pipe (OD 4.5, wall 0.237 in.), loads in local axes.
TEST(Api610Golden, F2PrincipalStress) {
  struct Case {
    bool si;
    double fy, mx, my;
    const char *sig, *tau, *sp;
  } cases[] = {{true, 1000, 1000, 500, " 19.497", " 4.753", " 20.594"},
               {false, 200, 700, 400, " 2671.1", " 745.2", " 2864.9"}};
  for (const auto& c : cases) {
    Input in;
    in.si = c.si;
    in.arr = Arrangement::InlinePipe;
    in.fn = 0;
    in.local.suc.f.y = c.fy, in.local.suc.m.x = c.mx, in.local.suc.m.y = c.my;
    in.local.dis.f.y = -c.fy, in.local.dis.m.x = c.mx, in.local.dis.m.y = c.my;  // tensile too
    in.suc = in.dis = table(4, Position::Side);
    const auto s = run(in);
    for (const char* pre : {"s", "d"}) {
      EXPECT_EQ(s.text(W, QString("sig") + pre), c.sig);
      EXPECT_EQ(s.text(W, QString("tau") + pre), c.tau);
      EXPECT_EQ(s.text(W, QString("pstr") + pre), c.sp);
    }
    EXPECT_EQ(s.text(W, "Label53"), " 4.500");
    EXPECT_EQ(s.text(W, "Label54"), " 0.237");
    EXPECT_EQ(s.text(W, "Label59"), c.si ? "41.00" : "5950.0");
    EXPECT_EQ(s.text(W, "Label73"), "Within Allowable");
    EXPECT_EQ(s.text(W, "Label27"), "Nozzle loads are acceptable.");
    EXPECT_EQ(s.colorOf(W, "Label27"), kit::kBlue);
    EXPECT_EQ(s.visibleOf(W, "Frame4"), 1);
    EXPECT_EQ(s.visibleOf(W, "Frame2"), 0);
    EXPECT_EQ(s.text(W, "Label65"), "in.");
    EXPECT_EQ(s.text(W, "Label57"),
              "Relative to the LOCAL axis, Suction Nozzle: Sign of FY is positive, thus the force is tensile at the nozzle.");
    EXPECT_EQ(s.text(W, "Label58"),
              "Discharge Nozzle: Relative to the LOCAL axis, Sign of FY is negative, thus the force is tensile at the nozzle.");
  }
}

// F.2 with the nozzle force pushing (hand/f2_compression.py): MX bends one
// fibre into compression, where a push adds to it. FY 50,000 N, MX 1,000 N.m,
// MY 500 N.m on 4 in. table nozzles give sigma 43.365, tau 4.753 and
// sigma_p 43.880 MPa, over 41, whether FY pulls or pushes; set against the
// bending, the push left sigma -5.344 and sigma_p 2.780, within.
TEST(Api610F2, AxialForceTakenOnTheFibreItAddsTo) {
  struct Case {
    double fySuc, fyDis;  // local FY; + pulls the suction nozzle, pushes the discharge
    const char* note;
  } cases[] = {{50000, -50000, "both pull"}, {-50000, 50000, "both push"}, {-50000, -50000, "mixed"}};
  for (const auto& c : cases) {
    Input in;
    in.si = true;
    in.arr = Arrangement::InlinePipe;
    in.local.suc.f.y = c.fySuc, in.local.suc.m.x = 1000, in.local.suc.m.y = 500;
    in.local.dis.f.y = c.fyDis, in.local.dis.m.x = 1000, in.local.dis.m.y = 500;
    in.suc = in.dis = table(4, Position::Side);
    const Result r = calcapipump(in);
    EXPECT_FALSE(r.f2pass) << c.note;
    const auto s = captions(r, false, false);
    for (const char* pre : {"s", "d"}) {
      EXPECT_EQ(s.text(W, QString("sig") + pre), " 43.365") << c.note << pre;
      EXPECT_EQ(s.text(W, QString("tau") + pre), " 4.753") << c.note << pre;
      EXPECT_EQ(s.text(W, QString("pstr") + pre), " 43.88") << c.note << pre;
    }
    EXPECT_EQ(s.text(W, "Label73"), "Exceeded !!") << c.note;
    EXPECT_EQ(s.text(W, "Label74"), "Exceeded !!") << c.note;
    EXPECT_EQ(s.text(W, "Label27"), "Nozzle loads are NOT acceptable.") << c.note;
  }
}

// The principal stress limit: equal passes, one nozzle over fails alone.
TEST(Api610F2, LimitAndOneNozzleOver) {
  Input in;
  in.si = false;
  in.arr = Arrangement::InlinePipe;
  in.suc = in.dis = table(4, Position::Side);
  in.local.suc.m.x = 700;
  in.local.dis.m.x = 1e5;  // far beyond
  const Result r = calcapipump(in);
  EXPECT_TRUE(r.ps[0].pass);
  EXPECT_FALSE(r.ps[1].pass);
  const auto s = captions(r, false, false);
  EXPECT_EQ(s.colorOf(W, "pstrd"), kit::kRed);
  EXPECT_EQ(s.colorOf(W, "pstrs"), kit::kBlue);
  EXPECT_EQ(s.text(W, "Label74"), "Exceeded !!");
  EXPECT_EQ(s.text(W, "Label27"), "Nozzle loads are NOT acceptable.");
  EXPECT_EQ(s.text(W, "Label58"), "Discharge Nozzle: FY is zero");
  // Scale the suction bending moment so that sigma_p is exactly 5950 psi:
  // with only MX, sigma_p = sigma = 122 Do MX / (Do^4 - Di^4).
  const double Do = 4.5, Di = 4.5 - 2 * 0.237;
  in.local.dis = {};
  in.local.dis.f.x = 1;
  in.local.suc.m.x = 5950.0 * (std::pow(Do, 4) - std::pow(Di, 4)) / (122 * Do);
  const Result eq = calcapipump(in);
  EXPECT_NEAR(eq.ps[0].sp, 5950.0, 1e-9);
  EXPECT_EQ(eq.ps[0].pass, !(eq.ps[0].sp > 5950.0));
}

// Rotations against the geometric rule: end/top suction pumps have local X
// against the chosen direction, side-suction and in-line pumps local Y; Z up
// and a right-handed set.
TEST(Api610Axes, RotationsFollowTheAxisRule) {
  const Arrangement arrs[] = {Arrangement::FrontTop, Arrangement::SideSide, Arrangement::TopTop,
                              Arrangement::InlineFixed, Arrangement::InlinePipe};
  const Triple g{3, 5, 7};
  for (Arrangement a : arrs)
    for (bool xPlane : {true, false})
      for (bool pos : {true, false}) {
        const Orientation o{false, a, xPlane, pos};
        const QString code = orientationCode(o);
        const double sgn = code.startsWith("pos") ? 1 : -1;
        const Triple d = code.endsWith('x') ? Triple{sgn, 0, 0} : Triple{0, 0, sgn};
        const Triple up{0, 1, 0};
        auto cross = [](Triple p, Triple q) {
          return Triple{p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
        };
        auto dot = [](Triple p, Triple q) { return p.x * q.x + p.y * q.y + p.z * q.z; };
        Triple X, Y;
        const bool side = a == Arrangement::SideSide || a == Arrangement::InlineFixed ||
                          a == Arrangement::InlinePipe;
        if (side) {
          Y = {-d.x, -d.y, -d.z};
          X = cross(Y, up);
        } else {
          X = {-d.x, -d.y, -d.z};
          Y = cross(up, X);
        }
        const Triple l = rotate(rotation(o), g);
        EXPECT_EQ(l.x, dot(g, X)) << int(a) << xPlane << pos;
        EXPECT_EQ(l.y, dot(g, Y)) << int(a) << xPlane << pos;
        EXPECT_EQ(l.z, g.y);
        // The code names the plane: side-suction swaps X and Z.
        EXPECT_EQ(code.endsWith('x'), a == Arrangement::SideSide ? !xPlane : xPlane);
      }
}

TEST(Api610Axes, WorkedExampleAndLocalEntry) {
  PumpLoads e;
  e.suc.f = {100, -50, 30};
  const auto side = translocal({false, Arrangement::SideSide, true, true}, e);
  const auto t = localCaptions(side);
  EXPECT_EQ(t.text(kEqptloads, "suclocfx"), "100");
  EXPECT_EQ(t.text(kEqptloads, "suclocfy"), "-30");
  EXPECT_EQ(t.text(kEqptloads, "suclocfz"), "-50");
  EXPECT_EQ(t.text(kEqptloads, "dislocmz"), "0");
  // Local axis system: copied whatever the options say; 1.50 shows 1.5.
  e.dis.m.z = 1.50;
  const auto l = localCaptions(translocal({true, Arrangement::InlineFixed, false, false}, e));
  EXPECT_EQ(l.text(kEqptloads, "suclocfy"), "-50");
  EXPECT_EQ(l.text(kEqptloads, "dislocmz"), "1.5");
  // No arrangement: the front-suction rules.
  EXPECT_EQ(rotation({false, Arrangement::None, true, true}), 1);
}

TEST(Api610Table5, PositionsAndUnits) {
  struct Case {
    Arrangement arr;
    double sucNps, disNps;
    AllowSet suc, dis;
  } cases[] = {
      {Arrangement::FrontTop, 10, 14, {1500, 1200, 1000, 2200, 3700, 1800, 2800, 5000},
       {1600, 1300, 2000, 2900, 4700, 2300, 3500, 6300}},
      {Arrangement::SideSide, 10, 14, {1200, 1500, 1000, 2200, 3700, 1800, 2800, 5000},
       {1600, 2000, 1300, 2900, 4700, 2300, 3500, 6300}},
      {Arrangement::TopTop, 10, 14, {1200, 1000, 1500, 2200, 3700, 1800, 2800, 5000},
       {1600, 1300, 2000, 2900, 4700, 2300, 3500, 6300}},
  };
  for (const auto& c : cases) {
    const auto s = table(c.sucNps, *suctionPosition(c.arr)).eng;
    const auto d = table(c.disNps, *dischargePosition(c.arr)).eng;
    for (auto [got, want] : {std::pair{s, c.suc}, std::pair{d, c.dis}}) {
      EXPECT_EQ(got.fx, want.fx);
      EXPECT_EQ(got.fy, want.fy);
      EXPECT_EQ(got.fz, want.fz);
      EXPECT_EQ(got.fr, want.fr);
      EXPECT_EQ(got.mx, want.mx);
      EXPECT_EQ(got.my, want.my);
      EXPECT_EQ(got.mz, want.mz);
      EXPECT_EQ(got.mr, want.mr);
    }
  }
  const auto si = table(2, Position::Top).si;
  EXPECT_DOUBLE_EQ(si.fx, 711.68);
  EXPECT_DOUBLE_EQ(si.fr, 1289.92);
  EXPECT_DOUBLE_EQ(si.mx, 461.04);
  EXPECT_EQ(table(14, Position::Side).od, 14.0);
  EXPECT_EQ(table(14, Position::Side).wall, 0.438);
  EXPECT_FALSE(suctionPosition(Arrangement::None).has_value());
  // Sizes compare as numbers.
  for (const char* yes : {"3", "3.0", "03", "16"}) EXPECT_TRUE(isTableSize(kit::Val(yes))) << yes;
  for (const char* no : {"2.5", "18", "0", "5", "1.5", ""}) EXPECT_FALSE(isTableSize(kit::Val(no))) << no;
}

TEST(Api610Table5, UserAllowablesRoundHalfEvenAndStayWide) {
  const struct {
    double typed, held;
  } cases[] = {{2000.5, 2000}, {2001.5, 2002}, {1234.5, 1234}, {1235.5, 1236}, {40000, 40000}, {40000.4, 40000}};
  for (const auto& c : cases) {
    UserAllow u;
    u.fr = u.mr = c.typed;
    const auto a = userAllowables(u);
    EXPECT_EQ(a.eng.fr, c.held) << c.typed;
    EXPECT_EQ(a.si.mr, c.held) << c.typed;
  }
  UserAllow u;
  u.fx = 8000;
  EXPECT_EQ(userAllowables(u).si.fx, 8000);
}

// F.1.2 (a) compares the load with the allowable itself, not with its shown
// rounding: 2 x 160 lbf x 4.448 = 1423.36 N shows as 1423.4, and a load of
// 1423.37 N exceeds it (it passed on the shown value).
TEST(Api610Component, UnroundedAllowableDecides) {
  struct Case {
    bool si;
    double fn, load;
    bool pass;
    const char* shown;
  } cases[] = {{true, 2, 1423.35, true, " 1423.4"}, {true, 2, 1423.37, false, " 1423.36"},
               {true, 2, -1423.4, false, " 1423.36"}, {true, 2, 1423.41, false, " 1423.4"},
               {false, 2, 320, true, " 320."}, {false, 2, 320.05, false, " 320."},
               {false, 2, -320.05, false, " 320."},
               // A load 1 ulp over shows as typed ("320"): the allowable,
               // as far as its box holds digits, one unit of the last under.
               {false, 2, std::nextafter(320.0, 400.0), false, " 319.999999"},
               {false, 2, 320.000007, false, " 320."}};
  for (const auto& c : cases) {
    Input in;
    in.si = c.si;
    in.arr = Arrangement::FrontTop;
    in.fn = c.fn;
    in.suc = in.dis = table(2, Position::Top);
    in.local.dis.f.x = c.load;
    const Result r = calcapipump(in);
    EXPECT_EQ(r.compPass[6], c.pass) << c.load;
    EXPECT_EQ(r.failcomp, !c.pass) << c.load;
    const auto s = captions(r, false, false);
    EXPECT_EQ(s.text(W, "fxalld"), c.shown);
    EXPECT_EQ(s.colorOf(W, "lblfxd"), c.pass ? kit::kBlue : kit::kRed);
    EXPECT_EQ(s.colorOf(W, "lblfxs"), kit::kBlue);
  }
  for (auto [fn, text] : {std::pair{1.5, " 1.50"}, std::pair{0.8, " .80"}, std::pair{2.0, " 2.00"}})
    EXPECT_EQ(kit::Format(fn, " ##.00"), text);
}

// Every check of the results window a hair each side of its limit: the shown
// pair reads as the verdict does (a failure never beside equal or passing
// numbers, a pass never beside a value shown over its limit).
struct Boundary {
  const char* name;
  void (*make)(Result&);
  const char* value;  // label of the checked value
  const char* limit;  // label of its limit
  const char* shownValue;
  const char* shownLimit;
};
void PrintTo(const Boundary& b, std::ostream* os) { *os << b.name; }

Result f1Result() {
  Result r;
  r.f1Run = true;
  r.fn = 2.0;
  r.F1 = 1.2, r.F2 = 1.3, r.F3 = 2370, r.FRCa = 1432.7, r.F4 = 2740, r.MYCa = -275, r.F5 = 5460, r.MRCa = 3228.4;
  return r;
}

class Api610Boundary : public testing::TestWithParam<Boundary> {};

TEST_P(Api610Boundary, TheShownPairReadsAsTheVerdict) {
  const Boundary& b = GetParam();
  Result r = f1Result();
  b.make(r);
  const auto s = captions(r, false, false);
  EXPECT_EQ(s.text(W, b.value).toStdString(), b.shownValue);
  EXPECT_EQ(s.text(W, b.limit).toStdString(), b.shownLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Api610Boundary,
    testing::Values(
        // F1 of 2.0004 fails Fn 2.00: no longer " 2." beside " 2.00", "Exceeded !!".
        Boundary{"F1HairOver", [](Result& r) { r.F1 = 2.0004, r.passF1 = false; }, "Label33", "Label30", " 2.0004",
                 " 2.0000"},
        Boundary{"F1AtLimit", [](Result& r) { r.F1 = 2.0; }, "Label33", "Label30", " 2.", " 2.00"},
        // F2 1e-5 over: the 600 twip box of Fn holds two decimals more, no
        // third (" 2.00000" would be cut): F2 one unit of the last past it.
        Boundary{"F2HairOver", [](Result& r) { r.F2 = 2.00001, r.passF2 = false; }, "Label34", "Label31", " 2.0001",
                 " 2.0000"},
        // 1 ulp and 7e-6 past Fn alike.
        Boundary{"F1UlpOver", [](Result& r) { r.F1 = std::nextafter(2.0, 3.0), r.passF1 = false; }, "Label33",
                 "Label30", " 2.0001", " 2.0000"},
        Boundary{"F1By7e6", [](Result& r) { r.F1 = 2.000007, r.passF1 = false; }, "Label33", "Label30", " 2.0001",
                 " 2.0000"},
        Boundary{"MRCaUlpOverF5", [](Result& r) { r.MRCa = std::nextafter(5460.0, 6000.0), r.passF5 = false; },
                 "lblmrca", "Label51", " 5460.00001", " 5460."},
        Boundary{"MRCaBy7e6OverF5", [](Result& r) { r.MRCa = 5460.000007, r.passF5 = false; }, "lblmrca", "Label51",
                 " 5460.00001", " 5460."},
        Boundary{"FRCaHairOverF3", [](Result& r) { r.FRCa = 2370.04, r.passF3 = false; }, "lblfrca", "Label49",
                 " 2370.04", " 2370."},
        Boundary{"MYCaHairUnderF4", [](Result& r) { r.MYCa = -2739.99; }, "lblmyca", "Label50", " -2740.", " 2740."},
        Boundary{"MYCaHairOverF4", [](Result& r) { r.MYCa = -2740.01, r.passF4 = false; }, "lblmyca", "Label50",
                 " -2740.01", " 2740."},
        Boundary{"MRCaHairOverF5", [](Result& r) { r.MRCa = 5460.0004, r.passF5 = false; }, "lblmrca", "Label51",
                 " 5460.0004", " 5460."},
        // F.2: 41 MPa and 5950 psi as the window shows them.
        Boundary{"F2PrincipalSiHairOver",
                 [](Result& r) {
                   r.f1Run = false, r.f2Run = true, r.si = true, r.f2Allow = 41;
                   r.ps[0].sp = 41.0004, r.ps[0].pass = false;
                 },
                 "pstrs", "Label59", " 41.0004", "41.000"},
        // 41 MPa exceeded by 1 ulp: never " 41." beside "41.00".
        Boundary{"F2PrincipalSiUlpOver",
                 [](Result& r) {
                   r.f1Run = false, r.f2Run = true, r.si = true, r.f2Allow = 41;
                   r.ps[0].sp = std::nextafter(41.0, 42.0), r.ps[0].pass = false;
                 },
                 "pstrs", "Label59", " 41.0000000001", "41.000000000"},
        Boundary{"F2PrincipalSiBy7e6",
                 [](Result& r) {
                   r.f1Run = false, r.f2Run = true, r.si = true, r.f2Allow = 41;
                   r.ps[0].sp = 41.000007, r.ps[0].pass = false;
                 },
                 "pstrs", "Label59", " 41.00001", "41.0000"},
        Boundary{"F2PrincipalEnglishHairOver",
                 [](Result& r) {
                   r.f1Run = false, r.f2Run = true, r.f2Allow = 5950;
                   r.ps[1].sp = 5950.04, r.ps[1].pass = false;
                 },
                 "pstrd", "Label60", " 5950.04", "5950.00"},
        Boundary{"F2PrincipalEnglishAtLimit",
                 [](Result& r) {
                   r.f1Run = false, r.f2Run = true, r.f2Allow = 5950;
                   r.ps[1].sp = 5950;
                 },
                 "pstrd", "Label60", " 5950.", "5950.0"}),
    [](const auto& i) { return std::string(i.param.name); });

// Verdict by component and combined flags, with the Fn note.
TEST(Api610Verdict, FourWaysAndFnNote) {
  const char* both = "Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE.";
  const char* ok = "Complies with para's F1, using the specified 'Fn' value.  LOADS ARE ACCEPTABLE.";
  struct Case {
    double fn, sucMy, sucFx;  // MY fails component only; a big FX fails F1 too
    bool failcomp, failcomb;
    int v26;
    const char *t26, *t27;
    int v83;
  } cases[] = {
      {2.0, 0, 100, false, false, 1, ok, "", 0},
      {2.5, 0, 100, false, false, 1, ok, "", 1},
      {2.0, 345, 100, true, false, 1, "Failed to comply with API 610 Para F1. ", "LOADS ARE NOT ACCEPTABLE.", 0},
      {2.0, 345, 700, true, true, 1, "Failed to comply with API 610 Para F1. ", both, 0},
      {2.5, 0, 3000, true, true, 1, "Failed to comply with API 610 Para F1. ", both, 0},
  };
  for (const auto& c : cases) {
    Input in;
    in.si = false;
    in.arr = Arrangement::TopTop;
    in.fn = c.fn;
    in.suc = in.dis = table(2, Position::Top);
    in.local.suc.f.x = c.sucFx;
    in.local.suc.m.y = c.sucMy;
    in.local.dis.f.x = 10;
    const Result r = calcapipump(in);
    EXPECT_EQ(r.failcomp, c.failcomp) << c.fn << " " << c.sucFx;
    EXPECT_EQ(r.failcomb, c.failcomb) << c.fn << " " << c.sucFx;
    const auto s = captions(r, false, false);
    EXPECT_EQ(s.visibleOf(W, "Label26"), c.v26);
    EXPECT_EQ(s.text(W, "Label26"), c.t26);
    EXPECT_EQ(s.text(W, "Label27"), c.t27);
    EXPECT_EQ(s.visibleOf(W, "Label83"), c.v83);
  }
  // Only a combined check failing: first line hidden and emptied.
  Input in;
  in.arr = Arrangement::TopTop;
  in.suc = in.dis = table(2, Position::Top);
  in.local.suc.vec = {0, 0, 1200};   // 100 ft lever
  in.local.suc.f.y = 100;            // within FY 130, but MXc = -(-1200 x 100)/12... large
  in.local.dis.f.x = 1;
  const Result r = calcapipump(in);
  EXPECT_FALSE(r.failcomp);
  EXPECT_TRUE(r.failcomb);
  const auto s = captions(r, false, false);
  EXPECT_EQ(s.visibleOf(W, "Label26"), 0);
  EXPECT_EQ(s.text(W, "Label27"), both);
}

// F.1.2 limits with Fn 2.00 on NPS 2 at both nozzles; equal passes.
TEST(Api610Combined, LimitsAndLeverArms) {
  Input in;
  in.si = false;
  in.arr = Arrangement::TopTop;
  in.suc = in.dis = table(2, Position::Top);
  in.local.suc.f = {290, 0, 0};
  in.local.suc.m = {460, 0, 0};
  in.local.dis.f = {580, 0, 0};
  in.local.suc.vec = {0, 12, 0};
  Result r = calcapipump(in);
  EXPECT_EQ(r.F3, 870);
  EXPECT_EQ(r.F4, 680);
  EXPECT_EQ(r.F5, 1380);
  EXPECT_EQ(kit::Format(r.F1, " ##.##"), " 1.33");
  EXPECT_EQ(r.FRCa, 870);
  EXPECT_TRUE(r.passF3);  // equal to its limit
  // 12 in. lever across 290 lbf: MZ -= (0 - 12 x 290)/12 = +290 lb.ft.
  EXPECT_DOUBLE_EQ(r.Mc.z, 290);
  // SI: FY 1000 N at (0, 0, 500) mm adds +500 N.m to MXc only.
  in = {};
  in.si = true;
  in.arr = Arrangement::FrontTop;
  in.suc = in.dis = table(4, Position::Top);
  in.local.suc.f.y = 1000;
  in.local.suc.vec = {0, 0, 500};
  r = calcapipump(in);
  EXPECT_DOUBLE_EQ(r.Mc.x, 500);
  EXPECT_EQ(r.Mc.y, 0);
  EXPECT_EQ(r.Mc.z, 0);
  // MYCa below -F4 fails and keeps its sign.
  in.local.suc.m.y = -(1.0 * 2 * 2 * 500 * 1.356) - 1;
  r = calcapipump(in);
  EXPECT_FALSE(r.passF4);
  EXPECT_LT(r.MYCa, 0);
}

TEST(Api610Execute, ErrorcheckInOrder) {
  Entered good;
  good.sucnb = "6";
  good.disnb = "4";
  good.apifac = 2;
  good.loads.suc.f.x = 1;
  good.loads.dis.m.z = 1;
  good.loads.dis.vec.x = 1;
  good.frame1 = good.frame2 = true;
  good.arr = Arrangement::FrontTop;
  EXPECT_TRUE(errorcheck(good).ok);
  struct Case {
    void (*spoil)(Entered&);
    const char* message;
    const char* focus;
  } cases[] = {
      {[](Entered& e) { e.sucnb = ""; e.disnb = ""; }, "Fatal Error - Suction nozzle size is not defined.", "sucnb"},
      {[](Entered& e) { e.sucnb = ""; e.frame1 = false; }, "Fatal Error - Suction nozzle size is not defined.", ""},
      {[](Entered& e) { e.disnb = ""; }, "Fatal Error - Discharge nozzle size is not defined.", "disnb"},
      {[](Entered& e) { e.apifac = 0; }, "API factor Fn is not specified. (Default=2.00)", "apifac"},
      {[](Entered& e) { e.apifac = -1; }, "API factor Fn is not specified. (Default=2.00)", "apifac"},
      {[](Entered& e) { e.loads.suc.f.x = 0; }, "Fatal Error - Suction nozzle forces and moments are all zero.", "fxsuc"},
      {[](Entered& e) { e.loads.dis.m.z = 0; }, "Fatal Error - Discharge nozzle forces and moments are all zero.", ""},
      {[](Entered& e) { e.loads.dis.vec.x = 0; }, "Fatal Error - All nozzle X Y Z offset vectors are zero.", ""},
      {[](Entered& e) { e.frame2 = false; },
       "Fatal Error - Nozzle or shaft orientation has not been defined. This may result from changing the specified pump type.", ""},
      {[](Entered& e) { e.arr = Arrangement::None; }, "Fatal Error - Pump type has not been selected.", ""},
  };
  for (const auto& c : cases) {
    Entered e = good;
    c.spoil(e);
    const Refusal r = errorcheck(e);
    EXPECT_FALSE(r.ok) << c.message;
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.focus, c.focus) << c.message;
  }
  // The pipe-borne in-line pump needs neither Fn nor offset vectors; a lone
  // MZ is a load; "0" is a size text.
  Entered e = good;
  e.arr = Arrangement::InlinePipe;
  e.apifac = 0;
  e.loads.dis.vec = {};
  e.loads.suc.f = {};
  e.loads.suc.m.z = 5;
  e.sucnb = "0";
  EXPECT_TRUE(errorcheck(e).ok);
}

// Numbers no double can carry end in a message, never Inf or NaN on screen; a
// wall of half the OD or more is refused.
TEST(Api610Refused, HugeLoadsAndThickWalls) {
  Input in = a2();
  in.local.suc.f.x = 1e308;
  in.local.suc.f.y = 1e308;
  EXPECT_FALSE(calcapipump(in).fatal.isEmpty());
  in = a2();
  in.arr = Arrangement::InlinePipe;
  UserAllow u{1, 1, 1, 1, 1, 1, 1, 1, 4.0, 2.0};
  in.suc = userAllowables(u);
  EXPECT_EQ(calcapipump(in).fatal, "Error - Suction nozzle equivalent WT. must be less than OD/2. ");
  in.suc = table(4, Position::Side);
  u.wall = 2.5;
  in.dis = userAllowables(u);
  EXPECT_EQ(calcapipump(in).fatal, "Error - Discharge nozzle equivalent WT. must be less than OD/2. ");
}

// Every Execute starts from blank results: no earlier verdict survives.
TEST(Api610Captions, BlankResultsHideVerdicts) {
  const auto s = blankResults();
  for (const char* l : {"Label26", "Label27", "Label83"}) EXPECT_EQ(s.visibleOf(W, l), 0) << l;
  for (const char* l : {"lblfxs", "Label33", "lblmyca", "pstrs", "Label73"}) {
    EXPECT_EQ(s.text(W, l), "") << l;
    EXPECT_EQ(s.colorOf(W, l), kit::kBlue) << l;
  }
  const auto si = arrangement(true, Arrangement::FrontTop, true, false);
  EXPECT_EQ(si.text(W, "Label18"), "N.");
  EXPECT_EQ(si.text(W, "Label25"), "Nm.");
  EXPECT_EQ(si.text(W, "Label68"), "MPa.");
  EXPECT_EQ(si.text(W, "Label72"), "MPa.   ");
  EXPECT_EQ(si.text(W, "Label66"), "in.");
  EXPECT_EQ(si.text(W, "Label11"), "User Defined Allw. x");
  EXPECT_EQ(si.text(W, "Label12"), "Table 5 Allowable x");
}

}  // namespace

namespace {

using namespace api610;

// OK of the user allowables window: forces before moments, suction before
// discharge, then the equivalent pipe of the pipe-borne in-line pump.
TEST(Api610UserAllowables, RefusalsInOrder) {
  const UserAllow good{100, 100, 100, 200, 100, 100, 100, 200, 6.0, 0.3};
  struct Case {
    bool sucNeeded, disNeeded, pipe;
    void (*spoil)(UserAllow& s, UserAllow& d);
    const char* message;
    const char* focus;
    bool critical;
  } cases[] = {
      {true, true, false, [](UserAllow& s, UserAllow& d) { s.mx = 0; d.fx = -1; },
       "Error - A suction allowable moment is negative or zero", "", false},
      {true, true, false, [](UserAllow& s, UserAllow&) { s.fr = 0; s.my = -5; },
       "Error - A suction allowable force is negative or zero", "", false},
      {true, true, false, [](UserAllow&, UserAllow& d) { d.fz = -1; },
       "Error - A discharge allowable force is negative or zero", "", false},
      {false, true, false, [](UserAllow& s, UserAllow& d) { s = {}; d.mr = 0; },
       "Error - A discharge allowable moment is negative or zero", "", false},
      {true, true, true, [](UserAllow& s, UserAllow& d) { s.od = 0; d.wall = 0; },
       "Error - Suction nozzle equivalent OD not entered. ", "nssucod", true},
      {true, true, true, [](UserAllow& s, UserAllow&) { s.wall = -0.1; },
       "Error - Suction nozzle equivalent WT. not entered. ", "nssucwt", true},
      {true, true, true, [](UserAllow&, UserAllow& d) { d.od = 0; },
       "Error - Discharge nozzle equivalent OD not entered. ", "nsdisod", true},
      {true, true, true, [](UserAllow&, UserAllow& d) { d.wall = 0; },
       "Error - Discharge nozzle equivalent WT not entered. ", "nsdiswt", true},
      {true, false, true, [](UserAllow& s, UserAllow&) { s.wall = 3.0; },
       "Error - Suction nozzle equivalent WT. must be less than OD/2. ", "nssucwt", true},
      {true, true, true, [](UserAllow&, UserAllow& d) { d.wall = 4.0; },
       "Error - Discharge nozzle equivalent WT. must be less than OD/2. ", "nsdiswt", true},
  };
  for (const auto& c : cases) {
    UserAllow s = good, d = good;
    c.spoil(s, d);
    const UserRefusal r = checkUserAllowables({c.sucNeeded, s}, {c.disNeeded, d}, c.pipe);
    EXPECT_FALSE(r.ok) << c.message;
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.focus, c.focus) << c.message;
    EXPECT_EQ(r.critical, c.critical) << c.message;
  }
  // Not pipe-borne: an empty equivalent pipe is fine; a nozzle from the table
  // is not checked at all.
  EXPECT_TRUE(checkUserAllowables({true, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}}, {false, {}}, false).ok);
  EXPECT_TRUE(checkUserAllowables({false, {}}, {true, good}, true).ok);
}

}  // namespace
