// Wall thickness cases against hand calculations from the code clauses,
// caption by caption, in English units and again entered in SI (mm, bar G,
// MPa; the diameter cell stays in inches outside Chapter IX).
//
// The hand calculations are the scripts in tests/modules/wallthk/hand/:
//   b31_3_1.py    ASME B31.3 304.1.2 / 304.2.1 and B31.1 104.1.2, nearest B36.10 wall
//   b31_4_8.py    ASME B31.4 404.1.2 and B31.8 841.11
//   chapter_ix.py ASME B31.3 K304.1.2 thickness, K304.8.3 cyclic stress by Lame
//   size_run.py   runs of sizes to B31.1 and B31.3
//   new_sizes.py  NPS 1/8, 1/4, 3/8, 1-1/4, 2-1/2, 3-1/2: one size, a run over them, a size that is none
//   b31_limits.py the range of B31.3 eq. (3a) / B31.1 eq. (7) and the factor limits
//   y_table.py    the y of B31.1 Table 104.1.2(A) and B31.3 Table 304.1.1 at a design
//                 temperature, mill tolerances under 1 %, a minimum wall just over a wall
// Each prints the captions hard-coded below.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "kit/val.h"
#include "modules/wallthk/wallthkcaptionscalc.h"
#include "tables/pipedata/ycoefficientcalc.h"

namespace {

using wallthk::Cells;
using wallthk::Choice;
using wallthk::Code;
using wallthk::sizeIndex;

struct Golden {
  const char* name;
  Choice choice;
  Cells cells;
  std::vector<std::pair<const char*, const char*>> captions;
  const char* frame;
  const char* notice = "";
};
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

// B31.3 NPS 4: P 500 psi, S 20000 psi, E = W = 1, Y 0.4, c 0.0625 in., tol 12.5 %.
constexpr Cells kNps4 = {.presin = 500, .odin = 4, .strin = 20000, .efacin = 1, .wfacin = 1, .yfacin = 0.4,
                         .tolin = 12.5, .corin = 0.0625};
constexpr Cells kNps4Si = {.presin = 34.474, .odin = 4, .strin = 137.895, .efacin = 1, .wfacin = 1,
                           .yfacin = 0.4, .tolin = 12.5, .corin = 1.5875};
constexpr Cells kNps6 = {.presin = 1500, .odin = 6, .strin = 15000, .efacin = 1, .wfacin = 0.9, .yfacin = 0.4,
                         .tolin = 12.5, .corin = 0.0625};
// B31.4 / B31.8: D 12.75 in., P 1000 psi, Sy 52000 psi, E 1, F 0.72.
constexpr Cells kLine = {.presin = 1000, .odin = 12.75, .strin = 52000, .efacin = 1, .wfacin = 0.72};
// Chapter IX: D 10.75, c0 0.05, c1 0.02, ca 0.0625 in., tol 12.5 %, P 10000, Pf 5000, S 20000, Sa 14500 psi.
constexpr Cells kChIX = {.tempin = 10.75, .presin = 0.05, .odin = 0.02, .strin = 0.0625, .efacin = 12.5,
                         .wfacin = 10000, .yfacin = 5000, .tolin = 20000, .corin = 14500};
constexpr Cells kChIXSi = {.tempin = 273.1, .presin = 1.0, .odin = 0.5, .strin = 1.5, .efacin = 12.5,
                           .wfacin = 700, .yfacin = 350, .tolin = 140, .corin = 100};
constexpr Cells kRun = {.presin = 1500, .strin = 15000, .efacin = 1, .yfacin = 0.4, .tolin = 12.5, .corin = 0.0625};
constexpr Cells kNewSi = {.presin = 40, .odin = 2.5, .strin = 137.9, .efacin = 0.85, .wfacin = 1, .yfacin = 0.4,
                          .tolin = 12.5, .corin = 3};
constexpr Cells kRunSi = {.presin = 103.42, .strin = 103.42, .efacin = 1, .yfacin = 0.4, .tolin = 12.5,
                          .corin = 1.5875};

Cells with(Cells c, double Cells::*field, double v) {
  c.*field = v;
  return c;
}

const std::vector<Golden>& goldens() {
  static const std::vector<Golden> g = {
      {"B313_NPS4", {.code = Code::B313}, kNps4,
       {{"Label137", "0.056"}, {"Label138", "0.135"}, {"Label139", "0.141"}, {"Label140", "0.141 in."},
        {"Label55", "0.141"}, {"Label56", "0.141 in."}},
       "Frame7"},
      {"B313_NPS4_SI", {.code = Code::B313, .si = true}, kNps4Si,
       {{"Label137", "1.415"}, {"Label138", "3.431"}, {"Label139", "3.581"}, {"Label140", "0.141 in."}},
       "Frame7"},
      {"B313_Bend", {.code = Code::B313, .elbow = true}, with(with(kNps4, &Cells::odin, 4.5), &Cells::radin, 6.75),
       {{"Label147", "0.069"}, {"Label148", "0.056"}, {"Label149", "0.049"},
        {"Label150", "0.151"}, {"Label151", "0.135"}, {"Label152", "0.127"}},
       "Frame8"},
      {"B313_Bend_SI", {.code = Code::B313, .si = true, .elbow = true},
       with(with(kNps4Si, &Cells::odin, 4.5), &Cells::radin, 171.45),
       {{"Label147", "1.764"}, {"Label148", "1.415"}, {"Label149", "1.239"},
        {"Label150", "3.830"}, {"Label151", "3.431"}, {"Label152", "3.231"}},
       "Frame8"},
      // W = 0.9 takes no part in B31.1; under B31.3 it thickens the wall.
      {"B311_NPS6", {.code = Code::B311}, kNps6,
       {{"Label137", "0.319"}, {"Label138", "0.435"}, {"Label139", "0.500"}, {"Label140", "0.500 in."}},
       "Frame7"},
      {"B313_NPS6_W09", {.code = Code::B313}, kNps6,
       {{"Label137", "0.352"}, {"Label138", "0.474"}, {"Label139", "0.500"}, {"Label140", "0.500 in."}},
       "Frame7"},
      // A number that is no standard size is taken as the outside diameter, and the notice says so.
      {"B313_NonStandard", {.code = Code::B313}, with(kNps4, &Cells::odin, 2.7),
       {{"Label137", "0.033"}, {"Label138", "0.110"}, {"Label139", "none"}, {"Label140", "No match"}},
       "Frame7",
       "Nominal pipe diameter is a non-standard size.\n2.7 is not a nominal size of ASME B36.10M or B36.19M: it is "
       "taken as the outside diameter, 2.7 in. No standard wall is looked up."},
      // NPS 2-1/2 was such a number before: now its outside diameter 2.875 in.
      {"B313_NPS2_5", {.code = Code::B313}, with(kNps4, &Cells::odin, 2.5),
       {{"Label137", "0.036"}, {"Label138", "0.112"}, {"Label139", "0.120"}, {"Label140", "Sch 10s"}},
       "Frame7"},
      // 40 bar G, S 137.9 MPa, E 0.85, c 3 mm: 73.0 mm and 42.2 mm pipe (new_sizes.py).
      {"B313_NPS2_5_SI", {.code = Code::B313, .si = true}, kNewSi,
       {{"Label137", "1.229"}, {"Label138", "4.833"}, {"Label139", "5.156"}, {"Label140", "Sch 40(s)"}},
       "Frame7"},
      {"B313_NPS1_25_SI", {.code = Code::B313, .si = true}, with(kNewSi, &Cells::odin, 1.25),
       {{"Label137", "0.710"}, {"Label138", "4.240"}, {"Label139", "4.851"}, {"Label140", "Sch 80(s)"}},
       "Frame7"},
      {"B313_NonStandard_SI", {.code = Code::B313, .si = true}, with(kNewSi, &Cells::odin, 2.7),
       {{"Label137", "1.154"}, {"Label138", "4.748"}, {"Label139", "none"}, {"Label140", "No match"}},
       "Frame7",
       "Nominal pipe diameter is a non-standard size.\n2.7 is not a nominal size of ASME B36.10M or B36.19M: it is "
       "taken as the outside diameter, 2.7 in. No standard wall is looked up."},
      {"B313_NPS80_NoMatch", {.code = Code::B313}, with(with(kNps4, &Cells::odin, 80), &Cells::presin, 1000),
       {{"Label137", "1.961"}, {"Label138", "2.312"}, {"Label139", "none"}, {"Label140", "no match"},
        {"Label55", "no match"}, {"Label56", "no match"}},
       "Frame7"},
      {"B314", {.code = Code::B314}, kLine, {{"Label137", "0.170"}, {"Label138", "0.170"}}, "Frame7"},
      {"B314_Allowances", {.code = Code::B314}, with(with(kLine, &Cells::corin, 0.05), &Cells::tolin, 12.5),
       {{"Label137", "0.170"}, {"Label138", "0.252"}}, "Frame7"},
      {"B314_SI", {.code = Code::B314, .si = true},
       {.presin = 68.948, .odin = 12.75, .strin = 358.527, .efacin = 1, .wfacin = 0.72, .tolin = 12.5,
        .corin = 1.27},
       {{"Label137", "4.325"}, {"Label138", "6.394"}}, "Frame7"},
      {"B318_T1", {.code = Code::B318}, with(kLine, &Cells::yfacin, 1), {{"Label137", "0.170"}}, "Frame7"},
      {"B318_T09", {.code = Code::B318},
       with(with(with(kLine, &Cells::yfacin, 0.9), &Cells::corin, 0.05), &Cells::tolin, 12.5),
       {{"Label137", "0.189"}, {"Label138", "0.273"}}, "Frame7"},
      {"ChIX_Plus_sta1155", {.code = Code::B313ChIX, .sta1155 = true}, kChIX,
       {{"Label137", "2.380"}, {"Label138", "2.871"}, {"Label139", "2.380"}, {"Label140", "14599.766"},
        {"Label161", "psi"}, {"Label54", "Min. Thk. for Fatigue"}, {"Label12", "Cyclic Fatigue Stress (ref. K304.8.3)"}},
       "Frame7"},
      {"ChIX_Minus_sta1155", {.code = Code::B313ChIX, .minusBasis = true, .sta1155 = true}, kChIX,
       {{"Label137", "2.336"}, {"Label138", "2.821"}, {"Label139", "2.336"}, {"Label140", "14797.299"}},
       "Frame7"},
      {"ChIX_Plus_sta1", {.code = Code::B313ChIX}, kChIX,
       {{"Label137", "2.135"}, {"Label138", "2.591"}, {"Label139", "2.135"}, {"Label140", "15819.767"}},
       "Frame7"},
      {"ChIX_SI", {.code = Code::B313ChIX, .si = true, .sta1155 = true}, kChIXSi,
       {{"Label137", "60.343"}, {"Label138", "72.392"}, {"Label139", "60.343"}, {"Label140", "102.198"},
        {"Label161", "MPa"}},
       "Frame7"},
      // No allowances, no tolerance, no fluctuating pressure: rows 1 to 3 alike, no cyclic stress.
      {"ChIX_Bare", {.code = Code::B313ChIX}, {.tempin = 10.75, .wfacin = 10000, .tolin = 20000},
       {{"Label137", "2.115"}, {"Label138", "2.115"}, {"Label139", "2.115"}, {"Label140", "0.000"}}, "Frame7"},
      // 2 in. to 6 in.: the run passes through 2-1/2 and 3-1/2 in.
      {"B311_Run", {.code = Code::B311, .severalSizes = true, .firstIndex = sizeIndex(2), .lastIndex = sizeIndex(6)},
       kRun,
       {{"Label29", "2"}, {"Label47", "0.114"}, {"Label73", "0.202"}, {"Label91", "0.218"}, {"Label115", "Sch 80(s)"},
        {"Label30", "2.5"}, {"Label48", "0.138"}, {"Label74", "0.229"}, {"Label96", "0.276"}, {"Label116", "Sch 80(s)"},
        {"Label31", "3"}, {"Label49", "0.168"}, {"Label75", "0.264"}, {"Label97", "0.281"}, {"Label117", "0.281 in."},
        {"Label32", "3.5"}, {"Label50", "0.192"}, {"Label76", "0.291"}, {"Label98", "0.318"}, {"Label118", "Sch 80(s)"},
        {"Label33", "4"}, {"Label51", "0.216"}, {"Label77", "0.319"}, {"Label99", "0.337"}, {"Label119", "Sch 80(s)"},
        {"Label34", "5"}, {"Label52", "0.267"}, {"Label78", "0.377"}, {"Label100", "0.500"}, {"Label120", "Sch 120"},
        {"Label35", "6"}, {"Label61", "0.319"}, {"Label79", "0.435"}, {"Label101", "0.500"}, {"Label121", "0.500 in."}},
       "Frame4"},
      {"B311_Run_SI",
       {.code = Code::B311, .si = true, .severalSizes = true, .firstIndex = sizeIndex(2), .lastIndex = sizeIndex(6)},
       kRunSi,
       {{"Label29", "2"}, {"Label47", "2.900"}, {"Label73", "5.129"}, {"Label91", "5.537"}, {"Label115", "Sch 80(s)"},
        {"Label30", "2.5"}, {"Label48", "3.511"}, {"Label74", "5.827"}, {"Label96", "7.010"}, {"Label116", "Sch 80(s)"},
        {"Label31", "3"}, {"Label49", "4.274"}, {"Label75", "6.699"}, {"Label97", "7.137"}, {"Label117", "0.281 in."},
        {"Label32", "3.5"}, {"Label50", "4.885"}, {"Label76", "7.397"}, {"Label98", "8.077"}, {"Label118", "Sch 80(s)"},
        {"Label33", "4"}, {"Label51", "5.495"}, {"Label77", "8.095"}, {"Label99", "8.560"}, {"Label119", "Sch 80(s)"},
        {"Label34", "5"}, {"Label52", "6.793"}, {"Label78", "9.578"}, {"Label100", "12.700"}, {"Label120", "Sch 120"},
        {"Label35", "6"}, {"Label61", "8.090"}, {"Label79", "11.060"}, {"Label101", "12.700"},
        {"Label121", "0.500 in."}},
       "Frame4"},
      // Every new row in its place, NPS 1/8 to 4 (new_sizes.py).
      {"B313_Run_SmallBore", {.code = Code::B313, .severalSizes = true, .firstIndex = 1, .lastIndex = sizeIndex(4)},
       with(kRun, &Cells::wfacin, 1),
       {{"Label29", "0.125"}, {"Label47", "0.019"}, {"Label73", "0.094"}, {"Label91", "0.095"}, {"Label115", " Sch 80s/XS"},
        {"Label30", "0.25"}, {"Label48", "0.026"}, {"Label74", "0.101"}, {"Label96", "0.119"}, {"Label116", " Sch 80s/XS"},
        {"Label31", "0.375"}, {"Label49", "0.032"}, {"Label75", "0.109"}, {"Label97", "0.126"}, {"Label117", " Sch 80s/XS"},
        {"Label32", "0.5"}, {"Label50", "0.040"}, {"Label76", "0.118"}, {"Label98", "0.147"}, {"Label118", " Sch 80s/XS"},
        {"Label33", "0.75"}, {"Label51", "0.050"}, {"Label77", "0.129"}, {"Label99", "0.154"}, {"Label119", " Sch 80s/XS"},
        {"Label34", "1"}, {"Label52", "0.063"}, {"Label78", "0.144"}, {"Label100", "0.179"}, {"Label120", " Sch 80(s)"},
        {"Label35", "1.25"}, {"Label61", "0.080"}, {"Label79", "0.163"}, {"Label101", "0.191"}, {"Label121", "Sch 80(s)"},
        {"Label36", "1.5"}, {"Label62", "0.091"}, {"Label80", "0.176"}, {"Label102", "0.200"}, {"Label122", "Sch 80(s)"},
        {"Label37", "2"}, {"Label63", "0.114"}, {"Label81", "0.202"}, {"Label103", "0.218"}, {"Label123", "Sch 80(s)"},
        {"Label38", "2.5"}, {"Label64", "0.138"}, {"Label82", "0.229"}, {"Label104", "0.276"}, {"Label124", "Sch 80(s)"},
        {"Label39", "3"}, {"Label65", "0.168"}, {"Label83", "0.264"}, {"Label105", "0.281"}, {"Label125", "0.281 in."},
        {"Label40", "3.5"}, {"Label66", "0.192"}, {"Label84", "0.291"}, {"Label106", "0.318"}, {"Label126", "Sch 80(s)"},
        {"Label41", "4"}, {"Label67", "0.216"}, {"Label85", "0.319"}, {"Label107", "0.337"}, {"Label127", "Sch 80(s)"}},
       "Frame4"},
  };
  return g;
}

class HandCase : public testing::TestWithParam<Golden> {};

TEST_P(HandCase, CaptionsAgreeWithTheHandCalculation) {
  const Golden& g = GetParam();
  const wallthk::Input in = wallthk::toWorking(g.cells, g.choice);
  const wallthk::Result r = wallthk::execute(in);
  ASSERT_TRUE(r.ok()) << r.fatal.toStdString();
  EXPECT_EQ(r.notice.toStdString(), std::string(g.notice));
  const kit::CaptionSheet s = wallthk::captions(in, r);
  for (const auto& [label, text] : g.captions)
    EXPECT_EQ(s.text(wallthk::kWindow, label).toStdString(), std::string(text)) << label;
  EXPECT_EQ(s.visibleOf(wallthk::kWindow, g.frame), 1);
  EXPECT_EQ(s.visibleOf(wallthk::kWindow, "thredcut2"), 1);
  EXPECT_EQ(s.visibleOf(wallthk::kWindow, "Label161"), g.choice.code == Code::B313ChIX ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Wallthk, HandCase, testing::ValuesIn(goldens()),
                         [](const testing::TestParamInfo<Golden>& i) { return std::string(i.param.name); });

// B31.3 304.1.2(b): at or past t = D/6, or past P/SE = 0.385, the result
// carries the special-consideration note with the values that put it there,
// and its values are not normal results (red, heard so); B31.1 Table
// 104.1.2(A): past Do/tm = 6 (tm = t + A) likewise. Where the code defines Y
// for the wall (B31.3 304.1.1 for t >= D/6: Y = (d + 2c)/(D + d + 2c); B31.1
// for Do/tm < 6: y = d/(d + Do)), the wall is taken with it unless the typed
// Y gives the thicker wall, and the note says which Y was taken. Hand
// values: hand/heavy_walls.py (Y iterated on d = D - 2 (t + c); for B31.3
// also the Lame wall it equals). NPS 2 at 10000 psi was 0.495 in. with the
// typed Y; the code's Y gives 0.502.
TEST(WallthkLimits, EquationRangeNote) {
  struct C {
    const char* name;
    Choice choice;
    Cells cells;
    const char *t, *tm, *note;
  };
  const Cells nps2 = {.presin = 10000, .odin = 2, .strin = 20000, .efacin = 1, .wfacin = 1, .yfacin = 0.4,
                      .tolin = 12.5};
  const Cells nps4 = with(nps2, &Cells::odin, 4);
  // S 26000: eq. (3a) gives t = D/6 exactly at P = S E W / (3 - Y) = 10000 psi
  // (P/SE 0.3846, within 0.385), where the code's Y is 0.4 too.
  const Cells sixth = with(nps4, &Cells::strin, 26000);
  const std::string kB313Tail = ": special consideration required (B31.3 304.1.2(b)); not a normal result. ";
  const std::string kY313 = "The Y of B31.3 304.1.1 for t >= D/6 used: ";
  const std::string kY311 = "The y of B31.1 Table 104.1.2(A) for Do/tm < 6 in ferritic and austenitic steels to 900 F used: ";
  const std::string both = "t = 0.502 in. >= D/6 = 0.396 in. and P/SE = 0.5000 > 0.385" + kB313Tail + kY313 + "0.3660.";
  const std::string castIron = "t = 0.594 in. >= D/6 = 0.396 in. and P/SE = 0.5000 > 0.385" + kB313Tail +
                               "The Y typed, 0, kept: a wall no thinner than with the Y of B31.3 304.1.1 for t >= "
                               "D/6 (0.3660).";
  const std::string b311 = "t + A = 0.502 in. >= Do/6 = 0.396 in.: not a normal result. " + kY311 + "0.3660.";
  const std::string b311Allowance = "t + A = 0.809 in. >= Do/6 = 0.750 in.: not a normal result. " + kY311 + "0.3904.";
  const std::string pse = "P/SE = 0.4000 > 0.385: special consideration required (B31.3 304.1.2(b)); not a normal "
                          "result.";
  const std::string past = "t = 0.777 in. >= D/6 = 0.750 in." + kB313Tail + kY313 + "0.3956.";
  const std::string at = "t = 0.750 in. >= D/6 = 0.750 in." + kB313Tail;
  const std::string pastEdge = at + kY313 + "0.4000.";
  // 10001 psi: t = 10001 x 4.5 / (2 (26000 + 0.4 x 10001)) = 0.750065 in.,
  // past D/6 by less than the third decimal: shown with the fourth.
  const std::string pastByAHair = "t = 0.7501 in. >= D/6 = 0.7500 in." + kB313Tail + kY313 + "0.4000.";
  // 1 ulp past D/6 (P the next double above 10000 psi: t = 0.75 + 1.1e-16
  // in.) and 7.0e-6 past it (10000.108 psi): a note runs free, so the digits
  // that tell them apart, or one unit of the last of a double's past D/6.
  const std::string ulpPastSixth = "t = 0.75000000001 in. >= D/6 = 0.75000000000 in." + kB313Tail +
                                   "The Y typed, 0.4, kept: a wall no thinner than with the Y of B31.3 304.1.1 for t "
                                   ">= D/6 (0.4000).";
  const std::string past7e6 = "t = 0.75001 in. >= D/6 = 0.75000 in." + kB313Tail + kY313 + "0.4000.";
  // P/SE 1 ulp over 0.385 (P the next double above 7700 psi, S E 20000)
  // and 7e-6 over (7700.14 psi), Y 0.7: t = P D / (2 (S E W + P Y)) =
  // 0.682 in., within D/6.
  const std::string pseTail = ": special consideration required (B31.3 304.1.2(b)); not a normal result.";
  const std::string pseUlp = "P/SE = 0.385000000001 > 0.385" + pseTail;
  const std::string pse7e6 = "P/SE = 0.38501 > 0.385" + pseTail;
  // Y 0.7 is B31.3 Table 304.1.1's at 1000 F and above.
  const Cells pseEdge = with(with(nps4, &Cells::yfacin, 0.7), &Cells::tempin, 1000);
  // 5000 psi: t = P D / (2 (S E + P y)) = 0.269886 in., A 0.12595397 in.:
  // t + A past Do/6 = 0.395833 in. by 7.0e-6 in. (y at the edge 0.4),
  // never "0.396 >= 0.396".
  const std::string b311By7e6 = "t + A = 0.39584 in. >= Do/6 = 0.39583 in.: not a normal result. " + kY311 + "0.4000.";
  const C cases[] = {
      {"both limits", {.code = Code::B313}, nps2, "0.502", "0.574", both.c_str()},
      // c enters d and d + 2c alike: d + 2c = D - 2t, the same wall.
      {"both limits, c 0.125", {.code = Code::B313}, with(nps2, &Cells::corin, 0.125), "0.502", "0.716",
       both.c_str()},
      // Cast iron's Y 0 gives the thicker wall: taken.
      {"typed Y thicker", {.code = Code::B313}, with(nps2, &Cells::yfacin, 0), "0.594", "0.679", castIron.c_str()},
      {"B31.1", {.code = Code::B311}, nps2, "0.502", "0.574", b311.c_str()},
      // B31.1 counts the allowance A in tm (0.557 + 0.25 in.); B31.3's t alone is within D/6.
      {"B31.1 allowance past Do/6", {.code = Code::B311}, with(with(nps4, &Cells::presin, 5500), &Cells::corin, 0.25),
       "0.559", "0.924", b311Allowance.c_str()},
      {"B31.3 allowance within D/6", {.code = Code::B313}, with(with(nps4, &Cells::presin, 5500), &Cells::corin, 0.25),
       "0.557", "0.923", ""},
      {"P/SE only", {.code = Code::B313}, with(pseEdge, &Cells::presin, 8000), "0.703",
       "0.804", pse.c_str()},
      {"t >= D/6 only", {.code = Code::B313}, with(with(nps4, &Cells::presin, 4000), &Cells::wfacin, 0.5), "0.777",
       "0.888", past.c_str()},
      {"just under D/6", {.code = Code::B313}, with(sixth, &Cells::presin, 9999), "0.750", "0.857", ""},
      // At the edge the code's Y is the typed 0.4: either wall is the other.
      {"at D/6", {.code = Code::B313}, with(sixth, &Cells::presin, 10000), "0.750", "0.857", nullptr},
      {"past D/6", {.code = Code::B313}, with(sixth, &Cells::presin, 10001), "0.750", "0.857", pastByAHair.c_str()},
      {"1 ulp past D/6", {.code = Code::B313}, with(sixth, &Cells::presin, std::nextafter(10000.0, 2e4)), "0.750",
       "0.857", ulpPastSixth.c_str()},
      {"7e-6 past D/6", {.code = Code::B313}, with(sixth, &Cells::presin, 10000.108), "0.750", "0.857", past7e6.c_str()},
      {"P/SE 1 ulp over", {.code = Code::B313}, with(pseEdge, &Cells::presin, std::nextafter(7700.0, 8000.0)), "0.682",
       "0.780", pseUlp.c_str()},
      {"P/SE 7e-6 over", {.code = Code::B313}, with(pseEdge, &Cells::presin, 7700.14), "0.682", "0.780", pse7e6.c_str()},
      {"B31.1 7e-6 past Do/6", {.code = Code::B311}, with(with(nps2, &Cells::presin, 5000), &Cells::corin, 0.12595397),
       "0.270", "0.452", b311By7e6.c_str()},
      {"within", {.code = Code::B313}, with(nps4, &Cells::presin, 7000), "0.691", "0.789", ""},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    const wallthk::Input in = wallthk::toWorking(c.cells, c.choice);
    const wallthk::Result r = wallthk::execute(in);
    ASSERT_TRUE(r.ok()) << r.fatal.toStdString();
    if (c.note)
      EXPECT_EQ(r.special.toStdString(), std::string(c.note));
    else
      EXPECT_TRUE(r.special.startsWith(QString::fromStdString(at))) << r.special.toStdString();
    const bool noted = !c.note || *c.note;
    const kit::CaptionSheet s = wallthk::captions(in, r);
    EXPECT_EQ(s.text(wallthk::kWindow, "Label137").toStdString(), c.t);
    EXPECT_EQ(s.text(wallthk::kWindow, "Label138").toStdString(), c.tm);
    EXPECT_EQ(s.text(wallthk::kWindow, "eqnote"), r.special);
    EXPECT_EQ(s.visibleOf(wallthk::kWindow, "eqnote"), noted ? 1 : 0);
    EXPECT_EQ(s.visibleOf(wallthk::kWindow, "eqnote2"), 0);
    // Past the range the values are no normal results: red.
    for (const char* l : {"Label137", "Label138", "Label139", "Label140"})
      EXPECT_EQ(s.colorOf(wallthk::kWindow, l), noted ? kit::kRed : -1) << l;
  }
}

// A run shows its note in its own table, each row past the edge saying so
// in place of its standard wall and giving the Y it was taken with
// (hand/heavy_walls.py: NPS 2 to 3 at 9000 psi, B31.3; at 10000 psi,
// B31.1). A row whose typed Y gives the thicker wall says so.
TEST(WallthkLimits, RunRowsSayTheYTheyTake) {
  struct C {
    const char* name;
    Code code;
    double P, Y;
    const char* note;
    std::vector<std::pair<const char*, const char*>> rows;  // t, Y cell
    double temp = 0;  // deg F
  };
  const C cases[] = {
      {"B31.3", Code::B313, 9000, 0.4,
       "t >= D/6 and P/SE = 0.4500 > 0.385: special consideration required (B31.3 304.1.2(b)).",
       {{"0.456", "Y 0.3811"}, {"0.552", "Y 0.3811"}, {"0.672", "Y 0.3811"}}},
      {"B31.1", Code::B311, 10000, 0.4,
       "t+A >= Do/6: y = d/(d + Do) of B31.1 Table 104.1.2(A) where thicker, as shown.",
       {{"0.502", "y 0.3660"}, {"0.608", "y 0.3660"}, {"0.740", "y 0.3660"}}},
      // Y 0 (cast iron): t = P D / 2 S, 0.534 in. for NPS 2.
      {"B31.3 typed Y thicker", Code::B313, 9000, 0,
       "t >= D/6 and P/SE = 0.4500 > 0.385: special consideration required (B31.3 304.1.2(b)).",
       {{"0.534", "Y typed"}, {"0.647", "Y typed"}, {"0.788", "Y typed"}}},
      // Above 900 F the typed y: t = P D / (2 (S E + P y)), 10000 x 2.375 /
      // 48000 = 0.495 in. for NPS 2.
      {"B31.1 above 900 F", Code::B311, 10000, 0.4,
       "t+A >= Do/6: The y typed, 0.4, used (B31.1 Table 104.1.2(A) gives at most 0.7 at 1000 Deg. F): over 900 F "
       "the table's y holds for Do/tm < 6 too.",
       {{"0.495", "y typed"}, {"0.599", "y typed"}, {"0.729", "y typed"}}, 1000},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    const Cells cells = {.tempin = c.temp, .presin = c.P, .strin = 20000, .efacin = 1, .wfacin = 1, .yfacin = c.Y,
                         .tolin = 12.5};
    const wallthk::Input run = wallthk::toWorking(
        cells, {.code = c.code, .severalSizes = true, .firstIndex = sizeIndex(2), .lastIndex = sizeIndex(3)});
    const wallthk::Result r = wallthk::execute(run);
    const kit::CaptionSheet s = wallthk::captions(run, r);
    EXPECT_EQ(s.visibleOf(wallthk::kWindow, "eqnote2"), 1);
    EXPECT_EQ(s.visibleOf(wallthk::kWindow, "eqnote"), 0);
    EXPECT_EQ(s.text(wallthk::kWindow, "eqnote2").toStdString(), c.note);
    ASSERT_EQ(r.rows.size(), 3);
    for (int k = 0; k < 3; ++k) {
      const wallthk::TableRowLabels l = wallthk::tableRow(k);
      EXPECT_EQ(s.text(wallthk::kWindow, l.t).toStdString(), c.rows[k].first) << k;
      EXPECT_EQ(s.text(wallthk::kWindow, l.wall).toStdString(), c.code == Code::B311 ? "t+A >= Do/6" : "t >= D/6")
          << k;
      EXPECT_EQ(s.text(wallthk::kWindow, l.schedule).toStdString(), c.rows[k].second) << k;
      EXPECT_EQ(s.colorOf(wallthk::kWindow, l.t), kit::kRed) << k;
    }
  }
}

// B31.4 402.3: the hoop stress equation may not apply below D/t 20; B31.8's
// thin-wall equation is held to the same. Such a wall is marked as B31.1 and
// B31.3 mark theirs (hand/heavy_walls.py: 16 in., 400 bar, X52 359 MPa, F
// 0.72, 31.445 mm, D/t 12.9; English 16 in., S 52000, F 0.72: D/t 20 at
// 3744 psi).
TEST(WallthkLimits, PipelineWallsBelowDt20AreMarked) {
  struct C {
    const char* name;
    Code code;
    bool si;
    Cells cells;
    const char* t;
    const char* note;  // empty: a normal result
  };
  const Cells x52 = {.presin = 400, .odin = 16, .strin = 359, .efacin = 1, .wfacin = 0.72, .yfacin = 1};
  const Cells eng = {.presin = 3744, .odin = 16, .strin = 52000, .efacin = 1, .wfacin = 0.72, .yfacin = 1};
  const char* b314 = "the hoop stress equation may not apply below D/t 20 (B31.4 402.3); not a normal result.";
  const char* b318 =
      "the thin-wall equation of 841.11 may not apply below D/t 20 (B31.4 402.3 for the same equation); not a "
      "normal result.";
  const C cases[] = {
      {"B31.4 400 bar", Code::B314, true, x52, "31.445", b314},
      {"B31.8 400 bar", Code::B318, true, x52, "31.445", b318},
      {"B31.4 at D/t 20", Code::B314, false, eng, "0.800", ""},
      {"B31.4 past D/t 20", Code::B314, false, with(eng, &Cells::presin, 3745), "0.800", b314},
      {"B31.8 at D/t 20", Code::B318, false, eng, "0.800", ""},
      {"B31.4 12.75 in. at 1000 psi", Code::B314, false, kLine, "0.170", ""},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    const wallthk::Input in = wallthk::toWorking(c.cells, {.code = c.code, .si = c.si});
    const wallthk::Result r = wallthk::execute(in);
    ASSERT_TRUE(r.ok()) << r.fatal.toStdString();
    const kit::CaptionSheet s = wallthk::captions(in, r);
    EXPECT_EQ(s.text(wallthk::kWindow, "Label137").toStdString(), c.t);
    const bool marked = *c.note != 0;
    EXPECT_EQ(r.beyondRange, marked);
    EXPECT_EQ(s.visibleOf(wallthk::kWindow, "eqnote"), marked ? 1 : 0);
    if (marked) EXPECT_TRUE(r.special.endsWith(QString::fromLatin1(c.note))) << r.special.toStdString();
    for (const char* l : {"Label137", "Label138"}) EXPECT_EQ(s.colorOf(wallthk::kWindow, l), marked ? kit::kRed : -1);
  }
  // The ratio as shown, with the digits that put it below 20.
  const wallthk::Result r = wallthk::execute(wallthk::toWorking(x52, {.code = Code::B314, .si = true}));
  EXPECT_TRUE(r.special.startsWith(QStringLiteral("D/t = 12.9 < 20: "))) << r.special.toStdString();
  const wallthk::Result hair = wallthk::execute(wallthk::toWorking(with(eng, &Cells::presin, 3744.0001), {.code = Code::B314}));
  EXPECT_TRUE(hair.special.startsWith(QStringLiteral("D/t = 19.99999"))) << hair.special.toStdString();
}

// A bend: each wall past D/6 takes the code's Y unless its typed Y gives
// the thicker wall, the others the typed Y, and the note names them
// (hand/heavy_walls.py: Do 2.375 in., R 3.5625 in., P 8000 psi, S 20000
// psi; with Y 0.4 the extrados, 0.365 in., stays within D/6; Y 0.1 gives
// every wall thicker than the code's Y does).
TEST(WallthkLimits, BendWallsEachTakeTheirY) {
  struct C {
    const char* name;
    double Y;
    const char* y;
    std::vector<std::pair<const char*, const char*>> shown;
  };
  const C cases[] = {
      {"Y 0.4", 0.4,
       "The Y of B31.3 304.1.1 for t >= D/6 used at the intrados (0.3660) and centre line (0.3956); the Y typed, 0.4, at "
       "the extrados.",
       {{"Label147", "0.502"}, {"Label148", "0.410"}, {"Label149", "0.365"}, {"Label150", "0.574"},
        {"Label151", "0.469"}, {"Label152", "0.417"}}},
      {"Y 0.1", 0.1,
       "The Y typed, 0.1, kept at the intrados, centre line and extrados: no thinner than with the Y of B31.3 "
       "304.1.1 for t >= D/6.",
       {{"Label147", "0.565"}, {"Label148", "0.457"}, {"Label149", "0.402"}}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    const Cells bend = {.presin = 8000, .odin = 2.375, .strin = 20000, .efacin = 1, .wfacin = 1, .yfacin = c.Y,
                        .tolin = 12.5, .radin = 3.5625};
    const wallthk::Input in = wallthk::toWorking(bend, {.code = Code::B313, .elbow = true});
    const wallthk::Result r = wallthk::execute(in);
    ASSERT_TRUE(r.ok()) << r.fatal.toStdString();
    EXPECT_TRUE(r.special.endsWith(QString::fromLatin1(c.y))) << r.special.toStdString();
    const kit::CaptionSheet s = wallthk::captions(in, r);
    for (const auto& [label, text] : c.shown) EXPECT_EQ(s.text(wallthk::kWindow, label).toStdString(), text) << label;
  }
}

// The code's Y solved for the wall: against the Lame wall of the corroded
// pipe it equals, D/2 (1 - ((S' - P)/(S' + P))^0.5), S' = S E W / I, and at
// the ends: Y = 0.4 at t = D/6, no wall (D/2) where P reaches S'. B31.1's
// y takes the allowance out of the bore: hand/heavy_walls.py.
TEST(WallthkLimits, CodeYThicknessIsTheWallItsYGives) {
  struct C {
    const char* name;
    Code code;
    double P, D, S, I, c;
    double t;  // in.
  };
  const auto lame = [](double P, double D, double S) { return D / 2 * (1 - std::sqrt((S - P) / (S + P))); };
  const C cases[] = {
      {"NPS 2", Code::B313, 10000, 2.375, 20000, 1, 0, lame(10000, 2.375, 20000)},
      {"NPS 2 with c", Code::B313, 10000, 2.375, 20000, 1, 0.125, lame(10000, 2.375, 20000)},
      {"intrados I 1.25", Code::B313, 8000, 2.375, 20000, 1.25, 0, lame(8000, 2.375, 16000)},
      {"thin: t = D/6 at P = S/3 (S 26000, Y 0.4)", Code::B313, 26000.0 / 2.6, 4.5, 26000, 1, 0, 0.75},
      {"P 19500 of S 20000", Code::B313, 19500, 4.5, 20000, 1, 0, 1.996855},
      {"P = S: no wall", Code::B313, 20000, 4.5, 20000, 1, 0, 2.25},
      {"P past S: no wall", Code::B313, 28125, 4.5, 20000, 1, 0, 2.25},
      {"B31.1 A 0.25", Code::B311, 5500, 4.5, 20000, 1, 0.25, 0.558754},
      {"B31.1 A past D/2: no wall", Code::B311, 5500, 4.5, 20000, 1, 3, 0},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    wallthk::Input in;
    in.choice.code = c.code;
    in.P = c.P;
    in.S = c.S;
    in.E = in.W = 1;
    in.c = c.c;
    const double t = wallthk::codeYThickness(in, c.D, c.I);
    EXPECT_NEAR(t, c.t, 1e-6);
    if (t > 0 && t < c.D / 2 - c.c) EXPECT_NEAR(t, in.P * c.D / (2 * (c.S / c.I + c.P * wallthk::codeY(in, c.D, t))), 1e-12);
  }
}

// A minimum wall that leaves a bore of micrometres is no normal result. SI,
// 40 bar, S 137.9 MPa, E 0.85, Y 0.4, 12.5 %, c 4.3243 mm: NPS 1/8 (10.287
// mm) takes t = P D / (2 (S E + P Y)) = 0.173 mm and tm = (t + c) / 0.875 =
// 5.13995 mm, a bore of 10.287 - 2 tm = 0.0071 mm; NPS 1/4 (13.716 mm)
// keeps 3.436 mm.
TEST(WallthkLimits, ABoreOfMicrometresIsNoNormalResult) {
  const Cells eighth = {.presin = 40, .odin = 0.125, .strin = 137.9, .efacin = 0.85, .wfacin = 1, .yfacin = 0.4,
                        .tolin = 12.5, .corin = 4.3243};
  const wallthk::Input one = wallthk::toWorking(eighth, {.code = Code::B313, .si = true});
  const wallthk::Result r = wallthk::execute(one);
  ASSERT_TRUE(r.ok()) << r.fatal.toStdString();
  EXPECT_EQ(r.special, "Bore d = D - 2 tm = 0.007 mm, under 0.100 mm: not a normal result.");
  EXPECT_TRUE(r.beyondRange);
  const wallthk::Input run = wallthk::toWorking(
      eighth, {.code = Code::B313, .si = true, .severalSizes = true, .firstIndex = 1, .lastIndex = sizeIndex(0.25)});
  const wallthk::Result rows = wallthk::execute(run);
  ASSERT_TRUE(rows.ok()) << rows.fatal.toStdString();
  const kit::CaptionSheet s = wallthk::captions(run, rows);
  const wallthk::TableRowLabels scant = wallthk::tableRow(0), wide = wallthk::tableRow(1);
  EXPECT_EQ(s.text(wallthk::kWindow, scant.tm), "5.140");
  EXPECT_EQ(s.text(wallthk::kWindow, scant.wall), "scant bore");
  EXPECT_EQ(s.text(wallthk::kWindow, scant.schedule), "d = 0.007");
  EXPECT_EQ(s.colorOf(wallthk::kWindow, scant.tm), kit::kRed);
  EXPECT_NE(s.text(wallthk::kWindow, wide.wall), "scant bore");
  EXPECT_NE(s.colorOf(wallthk::kWindow, wide.tm), kit::kRed);
}

// The joint efficiency of the SI case of hand/b31_limits.py: E 0.85
// gives 4.596 / 8.681 mm and the 8.738 mm wall; E 1.5 gave 2.620 mm and the
// 7.087 mm wall without a word, and is refused naming E.
TEST(WallthkLimits, JointEfficiencyAboveOneRefused) {
  const Cells si = {.presin = 40, .odin = 10, .strin = 137.9, .efacin = 0.85, .wfacin = 1, .yfacin = 0.4,
                    .tolin = 12.5, .corin = 3};
  const wallthk::Input ok = wallthk::toWorking(si, {.code = Code::B313, .si = true});
  const kit::CaptionSheet s = wallthk::captions(ok, wallthk::execute(ok));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label137"), QStringLiteral("4.596"));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label138"), QStringLiteral("8.681"));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label139"), QStringLiteral("8.738"));
  const wallthk::Result bad = wallthk::execute(wallthk::toWorking(with(si, &Cells::efacin, 1.5), ok.choice));
  EXPECT_EQ(bad.fatal, QStringLiteral("value out of range (0.45 <= value <= 1)."));
  EXPECT_TRUE(bad.fatalIsReason);
  EXPECT_EQ(bad.focus, QStringLiteral("efacin"));
}

// B31.1 Table 104.1.2(A) note: y = d/(d + Do) for Do/tm < 6 holds for
// ferritic and austenitic steels at 900 F and below; above it the y typed is
// kept, and the note says so (hand/heavy_walls.py: NPS 2, 10000 psi, S 20000,
// y 0.4: 0.502 in. with y 0.3660, 0.495 in. with 0.4; in SI deg C x 1.8 + 32).
TEST(WallthkLimits, B311KeepsTheTypedYAbove900F) {
  struct C {
    const char* name;
    bool si;
    double temp;
    const char *t, *y;  // y: the sentence after the range note
  };
  const std::string code = "The y of B31.1 Table 104.1.2(A) for Do/tm < 6 in ferritic and austenitic steels to 900 F "
                           "used: 0.3660.";
  const C cases[] = {
      {"900 F", false, 900, "0.502", code.c_str()},
      {"900.1 F", false, 900.1, "0.495",
       "The y typed, 0.4, used (B31.1 Table 104.1.2(A) gives at most 0.4002 at 900.1 Deg. F): over 900 F the table's "
       "y holds for Do/tm < 6 too."},
      {"482 C (899.6 F)", true, 482, "12.748", code.c_str()},
      {"482.3 C (900.14 F)", true, 482.3, "12.568",
       "The y typed, 0.4, used (B31.1 Table 104.1.2(A) gives at most 0.4 at 482.3 Deg. C): over 900 F the table's "
       "y holds for Do/tm < 6 too."},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    // The English case in SI units: 10000 psi = 689.476 bar, 20000 psi = 137.895 MPa.
    const Cells cells = c.si ? Cells{.tempin = c.temp, .presin = 10000 / 14.5038, .odin = 2, .strin = 20000 / 145.038,
                                     .efacin = 1, .yfacin = 0.4, .tolin = 12.5}
                             : Cells{.tempin = c.temp, .presin = 10000, .odin = 2, .strin = 20000, .efacin = 1,
                                     .yfacin = 0.4, .tolin = 12.5};
    const wallthk::Input in = wallthk::toWorking(cells, {.code = Code::B311, .si = c.si});
    const wallthk::Result r = wallthk::execute(in);
    ASSERT_TRUE(r.ok()) << r.fatal.toStdString();
    EXPECT_TRUE(r.beyondRange);
    EXPECT_TRUE(r.special.endsWith(QString::fromLatin1(c.y))) << r.special.toStdString();
    const kit::CaptionSheet s = wallthk::captions(in, r);
    EXPECT_EQ(s.text(wallthk::kWindow, "Label137").toStdString(), c.t);
  }
}

// B31.1 Table 104.1.2(A) and B31.3 Table 304.1.1 at a design temperature:
// the largest y any material takes (the ferritic steels' row), interpolated
// between the columns, on the deg F columns in English units and the deg C
// ones in SI (hand/y_table.py).
TEST(WallthkYTable, LargestYOfTheTableAtATemperature) {
  struct C {
    ytable::Table table;
    double temperature;
    bool degC;
    double y;
    const char* shown;
  };
  using T = ytable::Table;
  const C cases[] = {
      {T::B311, 901, false, 0.402, "0.402"},    {T::B311, 900, false, 0.4, "0.4"},
      {T::B311, 500, false, 0.4, "0.4"},        {T::B311, -320, false, 0.4, "0.4"},
      {T::B311, 925, false, 0.45, "0.45"},      {T::B311, 1000, false, 0.7, "0.7"},
      {T::B311, 1500, false, 0.7, "0.7"},       {T::B313, 975, false, 0.6, "0.6"},
      {T::B313, 1200, false, 0.7, "0.7"},       {T::B313, 483, true, 0.4 + 0.1 / 28, "0.4035"},
      {T::B313, 520, true, 0.5 + 0.2 * 10 / 28, "0.5714"}, {T::B313, 538, true, 0.7, "0.7"},
      // A deg C temperature that rounds to a heading (the deg F column
      // converted and rounded as the table prints it) takes that column.
      {T::B311, 482.3, true, 0.4, "0.4"},       {T::B313, 537.8, true, 0.7, "0.7"},
      {T::B313, 537.5, true, 0.7, "0.7"},       {T::B313, 538.5, true, 0.7, "0.7"},
      {T::B313, 537.4, true, 0.5 + 0.2 * 27.4 / 28, "0.6957"},
      {T::B313, 510.6, true, 0.5 + 0.2 * 0.6 / 28, "0.5042"},
      {T::B311, 648.6, true, 0.7, "0.7"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.temperature);
    EXPECT_NEAR(ytable::largest(c.table, c.temperature, c.degC), c.y, 1e-12);
    EXPECT_EQ(ytable::largestText(c.table, c.temperature, c.degC).toStdString(), c.shown);
    // The figure shown, typed back, is taken; a digit more is not.
    EXPECT_FALSE(ytable::aboveTable(c.table, kit::Val(ytable::largestText(c.table, c.temperature, c.degC)),
                                    c.temperature, c.degC));
    EXPECT_TRUE(ytable::aboveTable(c.table, c.y + 1e-4, c.temperature, c.degC));
  }
}

// The case of the issue: B31.1, NPS 2, 10000 psi, S 20000, E 1, 12.5 %, A 0,
// 901 F. The y 0.7 typed gave 0.440 / 0.503 in. beside a note that vouched
// for it; the table gives no material more than 0.402 there: refused naming
// the y field, the temperature and the table's value, after the cells' own
// checks (a band first). With 0.402: 0.494 / 0.565 in., the note naming the
// y used and the table's largest (hand/y_table.py). The thin wall at 500 F
// alike: 0.310 in. with 0.7, refused; 0.319 with the table's 0.4.
TEST(WallthkYTable, AYAboveItsTableIsRefused) {
  const Cells hot = {.tempin = 901, .presin = 10000, .odin = 2, .strin = 20000, .efacin = 1, .yfacin = 0.7,
                     .tolin = 12.5};
  const wallthk::Input refused = wallthk::toWorking(hot, {.code = Code::B311});
  const wallthk::Check check = wallthk::errorcheck(refused);
  EXPECT_EQ(check.message.toStdString(),
            "at 901 Deg. F B31.1 Table 104.1.2(A) gives no material a y above 0.402: type the table's y for the "
            "pipe's material (a smaller y gives a thicker wall and is taken).");
  EXPECT_EQ(check.focus, QStringLiteral("yfacin"));
  EXPECT_TRUE(check.reason);
  EXPECT_TRUE(check.weighs);
  EXPECT_FALSE(wallthk::execute(refused).ok());

  const wallthk::Input in = wallthk::toWorking(with(hot, &Cells::yfacin, 0.402), {.code = Code::B311});
  const wallthk::Result r = wallthk::execute(in);
  ASSERT_TRUE(r.ok()) << r.fatal.toStdString();
  const kit::CaptionSheet s = wallthk::captions(in, r);
  EXPECT_EQ(s.text(wallthk::kWindow, "Label137"), QStringLiteral("0.494"));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label138"), QStringLiteral("0.565"));
  EXPECT_EQ(r.special.toStdString(),
            "t + A = 0.494 in. >= Do/6 = 0.396 in.: not a normal result. The y typed, 0.402, used (B31.1 Table "
            "104.1.2(A) gives at most 0.402 at 901 Deg. F): over 900 F the table's y holds for Do/tm < 6 too.");

  const Cells thin = {.tempin = 500, .presin = 1500, .odin = 6, .strin = 15000, .efacin = 1, .yfacin = 0.7,
                      .tolin = 12.5, .corin = 0.0625};
  EXPECT_EQ(wallthk::errorcheck(wallthk::toWorking(thin, {.code = Code::B311})).message.toStdString(),
            "at 500 Deg. F B31.1 Table 104.1.2(A) gives no material a y above 0.4: type the table's y for the "
            "pipe's material (a smaller y gives a thicker wall and is taken).");
  const wallthk::Input thin04 = wallthk::toWorking(with(thin, &Cells::yfacin, 0.4), {.code = Code::B311});
  EXPECT_EQ(wallthk::captions(thin04, wallthk::execute(thin04)).text(wallthk::kWindow, "Label137"),
            QStringLiteral("0.319"));
  // B31.3 alike, a bend and a run too; Chapter IX, B31.4 and B31.8 take no Y.
  for (const Choice& ch : {Choice{.code = Code::B313}, Choice{.code = Code::B313, .elbow = true},
                           Choice{.code = Code::B313, .severalSizes = true, .firstIndex = 5, .lastIndex = 9}}) {
    const Cells b313 = {.tempin = 500, .presin = 500, .odin = 4.5, .strin = 20000, .efacin = 1, .wfacin = 1,
                        .yfacin = 0.5, .tolin = 12.5, .radin = 6.75};
    EXPECT_EQ(wallthk::errorcheck(wallthk::toWorking(b313, ch)).focus, QStringLiteral("yfacin"));
    EXPECT_TRUE(wallthk::execute(wallthk::toWorking(with(b313, &Cells::yfacin, 0), ch)).ok());
  }
  EXPECT_TRUE(wallthk::errorcheck(wallthk::toWorking(with(kLine, &Cells::yfacin, 1), {.code = Code::B318})).ok());
}

// B31.4 and B31.8 write no nearest wall: Label139 and Label140 keep the
// reset's "0" and " ", under the frame's lower edge.
TEST(WallthkCaptions, PipelineCodesWriteNoStandardWall) {
  for (Code code : {Code::B314, Code::B318}) {
    const wallthk::Input in = wallthk::toWorking(with(kLine, &Cells::yfacin, 1), {.code = code});
    const kit::CaptionSheet s = wallthk::captions(in, wallthk::execute(in));
    EXPECT_FALSE(s.has(wallthk::kWindow, "Label139"));
    EXPECT_FALSE(s.has(wallthk::kWindow, "Label140"));
  }
}

// A run of 2 in. to 28 in. fills all 18 rows (size_run.py, B31.3 NPS 4
// inputs); a range one longer computes the same 18 rows and stops.
TEST(WallthkCaptions, EighteenRowRun) {
  const char* const nps[] = {"2",  "2.5", "3",  "3.5", "4",  "5",  "6",  "8",  "10",
                             "12", "14",  "16", "18",  "20", "22", "24", "26", "28"};
  const char* const t[] = {"0.029", "0.036", "0.043", "0.050", "0.056", "0.069", "0.082", "0.107", "0.133",
                           "0.158", "0.173", "0.198", "0.223", "0.248", "0.272", "0.297", "0.322", "0.347"};
  const char* const tm[] = {"0.105", "0.112", "0.121", "0.128", "0.135", "0.150", "0.165", "0.193", "0.223",
                            "0.252", "0.269", "0.298", "0.326", "0.354", "0.383", "0.411", "0.439", "0.467"};
  for (int last : {sizeIndex(28), sizeIndex(30)}) {
    const wallthk::Input in = wallthk::toWorking(
        kNps4, {.code = Code::B313, .severalSizes = true, .firstIndex = sizeIndex(2), .lastIndex = last});
    const wallthk::Result r = wallthk::execute(in);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.rows.size(), 18);
    const kit::CaptionSheet s = wallthk::captions(in, r);
    for (int k = 0; k < 18; ++k) {
      const wallthk::TableRowLabels l = wallthk::tableRow(k);
      EXPECT_EQ(s.text(wallthk::kWindow, l.nps).toStdString(), nps[k]) << k;
      EXPECT_EQ(s.text(wallthk::kWindow, l.t).toStdString(), t[k]) << k;
      EXPECT_EQ(s.text(wallthk::kWindow, l.tm).toStdString(), tm[k]) << k;
    }
    EXPECT_EQ(wallthk::tableRow(17).t, QStringLiteral("Label72"));
    EXPECT_EQ(wallthk::tableRow(17).wall, QStringLiteral("Label112"));
  }
}

// One row when both ends are the same size; the rows below keep the reset.
TEST(WallthkCaptions, OneRowRun) {
  const wallthk::Input in =
      wallthk::toWorking(kNps4, {.code = Code::B313, .severalSizes = true, .firstIndex = sizeIndex(4),
                                 .lastIndex = sizeIndex(4)});
  const kit::CaptionSheet s = wallthk::captions(in, wallthk::execute(in));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label29"), QStringLiteral("4"));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label115"), QStringLiteral("0.141 in."));
  EXPECT_FALSE(s.has(wallthk::kWindow, "Label30"));
}

// NPS 0.75 as one size and as the one size of a run both take the outside diameter 1.05 in.
TEST(WallthkCaptions, ThreeQuarterInchTakesItsOutsideDiameter) {
  const wallthk::Input one = wallthk::toWorking(with(kNps4, &Cells::odin, 0.75), {.code = Code::B313});
  const wallthk::Result r1 = wallthk::execute(one);
  const wallthk::Input run =
      wallthk::toWorking(kNps4, {.code = Code::B313, .severalSizes = true, .firstIndex = sizeIndex(0.75),
                                 .lastIndex = sizeIndex(0.75)});
  const wallthk::Result r2 = wallthk::execute(run);
  EXPECT_DOUBLE_EQ(r1.od, 1.05);
  EXPECT_DOUBLE_EQ(r2.rows.at(0).od, 1.05);
  EXPECT_EQ(wallthk::captions(one, r1).text(wallthk::kWindow, "Label137"),
            wallthk::captions(run, r2).text(wallthk::kWindow, "Label47"));
}

// The reset: every result cell "0", Label140 and Label136 one blank, frames hidden.
TEST(WallthkCaptions, KillresultsResetsEveryResultCell) {
  const kit::CaptionSheet s = wallthk::killresults();
  for (int n : {29, 46, 47, 52, 61, 72, 73, 90, 91, 96, 112, 115, 132, 137, 138, 139, 147, 152})
    EXPECT_EQ(s.text(wallthk::kWindow, QStringLiteral("Label%1").arg(n)), QStringLiteral("0")) << n;
  for (int n : {53, 60, 92, 95, 113, 114}) EXPECT_FALSE(s.has(wallthk::kWindow, QStringLiteral("Label%1").arg(n)));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label140"), QStringLiteral(" "));
  EXPECT_EQ(s.text(wallthk::kWindow, "Label136"), QStringLiteral(" "));
  for (const char* f : {"Frame4", "Frame7", "Frame8", "thredcut2"}) EXPECT_EQ(s.visibleOf(wallthk::kWindow, f), 0);
}

}  // namespace
