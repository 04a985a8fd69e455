// The wall thickness window driven through its controls: golden cases from
// typed inputs to the captions shown (same hand calculations as
// wallthk_hand_test.cpp, tests/modules/wallthk/hand/), the refused inputs
// with their message and focus, the entry check, the size lists and the
// window's life (start-up, Clear, quit).
#include "kit/val.h"
#include "wallthk_fixture.h"
#include "fieldrangecheck.h"
#include "sliptable.h"
#include "kit/captionsheet.h"
#include "kit/pageprinter.h"

#include <QAccessible>
#include <QRegularExpression>

#include <functional>
#include <utility>
#include <vector>

#include "modules/wallthk/wallthkcalc.h"
#include "fillwalk.h"

namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;

const Pairs kNps4 = {{"presin", "500"},  {"odin", "4"},     {"strin", "20000"}, {"efacin", "1"},
                     {"wfacin", "1"},    {"yfacin", "0.4"}, {"tolin", "12.5"},  {"corin", "0.0625"}};
const Pairs kNps4Si = {{"presin", "34.474"}, {"odin", "4"},     {"strin", "137.895"}, {"efacin", "1"},
                       {"wfacin", "1"},      {"yfacin", "0.4"}, {"tolin", "12.5"},    {"corin", "1.5875"}};
// SI, NPS 10, 40 bar, S 137.9 MPa, E 0.85, W 1, Y 0.4, 12.5 %, c 3 mm
// (hand/b31_limits.py: t 4.596, tm 8.681 mm).
const Pairs kNps10Si = {{"presin", "40"}, {"odin", "10"},     {"strin", "137.9"}, {"efacin", "0.85"},
                        {"wfacin", "1"},  {"yfacin", "0.4"}, {"tolin", "12.5"},  {"corin", "3"}};
// B31.1, SI, NPS 2 (60.325 mm), 690 bar, S 137.9 MPa, y 0.4 (the table's at
// 482 deg C), A 1 mm: a wall past Do/6.
const Pairs kHotB311 = {{"tempin", "482"}, {"presin", "690"}, {"odin", "2"},   {"strin", "137.9"},
                        {"efacin", "1"},   {"yfacin", "0.4"},  {"tolin", "12.5"}, {"corin", "1"}};
// The case of the y above its table: B31.1, English, NPS 2 (2.375 in.),
// 10000 psi, S 20000, E 1, 12.5 %, A 0, 901 deg F, where B31.1 Table
// 104.1.2(A) gives no material a y above 0.402 (hand/y_table.py).
const Pairs kY901 = {{"tempin", "901"}, {"presin", "10000"}, {"odin", "2"},     {"strin", "20000"},
                     {"efacin", "1"},   {"yfacin", "0.402"}, {"tolin", "12.5"}, {"corin", "0"}};
const Pairs kLine = {{"presin", "1000"}, {"odin", "12.75"}, {"strin", "52000"}, {"efacin", "1"},
                     {"tolin", "12.5"},  {"corin", "0.05"}};
const Pairs kChIX = {{"tempin", "10.75"}, {"presin", "0.05"}, {"odin", "0.02"},   {"strin", "0.0625"},
                     {"efacin", "12.5"},  {"wfacin", "10000"}, {"yfacin", "5000"}, {"tolin", "20000"},
                     {"corin", "14500"}};

Pairs with(Pairs base, const Pairs& changes) {
  for (const auto& [c, v] : changes) {
    bool found = false;
    for (auto& [bc, bv] : base)
      if (QString::fromLatin1(bc) == QLatin1String(c)) {
        bv = v;
        found = true;
      }
    if (!found) base.emplace_back(c, v);
  }
  return base;
}

// The base case with the changed cells typed last, in the order given.
Pairs typedLast(Pairs base, const Pairs& changes) {
  for (const auto& [c, v] : changes)
    std::erase_if(base, [c](const auto& p) { return QString::fromLatin1(p.first) == QLatin1String(c); });
  base.insert(base.end(), changes.begin(), changes.end());
  return base;
}

struct Flow {
  const char* name;
  const char* units;
  const char* code;
  std::vector<const char*> options;  // clicked after the code
  Pairs cells;
  double first = 0, last = 0;  // size run, NPS of its ends (in.)
  Pairs captions;
  const char* frame = "Frame7";
};
void PrintTo(const Flow& f, std::ostream* os) { *os << f.name; }

class Golden : public WallWindow, public testing::WithParamInterface<Flow> {};

TEST_P(Golden, TypedInputsShowTheHandCalculatedCaptions) {
  const Flow& f = GetParam();
  open(f.units);
  choose(f.code);
  enter(f.options, f.cells, f.first, f.last);
  EXPECT_FALSE(printable());
  testkit::resetMessages();
  press("Command5");
  EXPECT_TRUE(texts().empty()) << texts().front().toStdString();
  for (const auto& [l, v] : f.captions) EXPECT_EQ(lbl(l), QString::fromUtf8(v)) << l;
  EXPECT_TRUE(shown(f.frame));
  EXPECT_TRUE(shown("thredcut2"));
  EXPECT_TRUE(printable());
  // Any change of an input takes the results away again.
  type("corin", QStringLiteral("0.07"));
  EXPECT_FALSE(shown(f.frame));
  EXPECT_FALSE(printable());
  testkit::expectHeardAndLegible();
}

// A mill tolerance copied as a signed zero ("-0") or with a minus typed
// before its 0 is no tolerance: it stands, and the run is that of 0
// (hand/y_table.py: t 4.596, tm 7.596 mm, the 7.798 mm wall), where it
// was refused as "Invalid (-ve) Data Entry".
TEST_F(WallWindow, ASignedZeroMillToleranceIsNoTolerance) {
  open("si");
  choose("Opt313");
  enter({}, kNps10Si);
  testkit::resetMessages();
  testkit::paste(cell("tolin"), QStringLiteral("-0"));
  EXPECT_TRUE(texts().empty()) << texts().front().toStdString();
  EXPECT_EQ(text("tolin"), "-0");
  press("Command5");
  ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
  EXPECT_EQ(lbl("Label137"), "4.596");
  EXPECT_EQ(lbl("Label138"), "7.596");
  EXPECT_EQ(lbl("Label139"), "7.798");
  type("tolin", QStringLiteral("0"));
  QTest::keyClick(cell("tolin"), Qt::Key_Home);
  QTest::keyClick(cell("tolin"), Qt::Key_Minus);
  EXPECT_TRUE(texts().empty()) << texts().front().toStdString();
  press("Command5");
  ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
  EXPECT_EQ(lbl("Label138"), "7.596");
}

// The material is printed beside the results: typing it after a run takes
// them and the right to print them away, as a number does.
TEST_F(WallWindow, MaterialTypedAfterARunTakesTheResultsAway) {
  open("eng");
  choose("Opt313");
  enter({}, kNps4);
  press("Command5");
  ASSERT_TRUE(printable());
  type("Text13", QStringLiteral("A106 Gr. B"));
  EXPECT_FALSE(printable());
}

INSTANTIATE_TEST_SUITE_P(
    Wallthk, Golden,
    testing::Values(
        Flow{"B313_NPS4", "eng", "Opt313", {}, kNps4, 0, 0,
             {{"Label137", "0.056"}, {"Label138", "0.135"}, {"Label139", "0.141"}, {"Label140", "0.141 in."},
              {"Label23", "in"}}},
        Flow{"B313_NPS4_SI", "si", "Opt313", {}, kNps4Si, 0, 0,
             {{"Label137", "1.415"}, {"Label138", "3.431"}, {"Label139", "3.581"}, {"Label140", "0.141 in."},
              {"Label23", "mm"}}},
        Flow{"B313_Bend", "eng", "Opt313", {"Optell"}, with(kNps4, {{"odin", "4.5"}, {"radin", "6.75"}}), 0, 0,
             {{"Label147", "0.069"}, {"Label150", "0.151"}, {"Label148", "0.056"}, {"Label151", "0.135"},
              {"Label149", "0.049"}, {"Label152", "0.127"}},
             "Frame8"},
        Flow{"B311_NPS6", "eng", "Opt311", {},
             {{"presin", "1500"}, {"odin", "6"}, {"strin", "15000"}, {"efacin", "1"}, {"yfacin", "0.4"},
              {"tolin", "12.5"}, {"corin", "0.0625"}},
             0, 0, {{"Label137", "0.319"}, {"Label138", "0.435"}, {"Label139", "0.500"}, {"Label140", "0.500 in."}}},
        Flow{"B314", "eng", "Opt314", {}, kLine, 0, 0, {{"Label137", "0.170"}, {"Label138", "0.252"}}},
        Flow{"B314_SI", "si", "Opt314", {},
             {{"presin", "68.948"}, {"odin", "12.75"}, {"strin", "358.527"}, {"efacin", "1"}, {"tolin", "12.5"},
              {"corin", "1.27"}},
             0, 0, {{"Label137", "4.325"}, {"Label138", "6.394"}}},
        // B31.3 Table 304.1.1: Y = 0.0 for cast iron. Eq. (3a): t = P D / (2 (S E W + P Y))
        // = 2000 x 4.5 / (2 x 20000) = 0.225 in.; tm = (0.225 + 0.0625) / 0.875 = 0.329 in.;
        // the next NPS 4 wall (B36.10) Sch 80, 0.337 in. (hand/b31_3_1.py).
        Flow{"B313_CastIronY0", "eng", "Opt313", {}, with(kNps4, {{"presin", "2000"}, {"yfacin", "0"}}), 0, 0,
             {{"Label137", "0.225"}, {"Label138", "0.329"}, {"Label139", "0.337"}}},
        Flow{"B318_T09", "eng", "Opt318", {}, with(kLine, {{"wfacin", "0.72"}, {"yfacin", "0.9"}}), 0, 0,
             {{"Label137", "0.189"}, {"Label138", "0.273"}}},
        Flow{"ChIX_Plus_sta1155", "eng", "Opt313chIX", {"Optsta1155"}, kChIX, 0, 0,
             {{"Label137", "2.380"}, {"Label138", "2.871"}, {"Label139", "2.380"}, {"Label140", "14599.766"},
              {"Label161", "psi"}, {"Label54", "Min. Thk. for Fatigue"},
              {"Label12", "Cyclic Fatigue Stress (ref. K304.8.3)"}}},
        Flow{"ChIX_Minus_sta1155", "eng", "Opt313chIX", {"Optminus", "Optsta1155"}, kChIX, 0, 0,
             {{"Label137", "2.336"}, {"Label138", "2.821"}, {"Label140", "14797.299"}}},
        Flow{"ChIX_SI", "si", "Opt313chIX", {"Optsta1155"},
             {{"tempin", "273.1"}, {"presin", "1.0"}, {"odin", "0.5"}, {"strin", "1.5"}, {"efacin", "12.5"},
              {"wfacin", "700"}, {"yfacin", "350"}, {"tolin", "140"}, {"corin", "100"}},
             0, 0,
             {{"Label137", "60.343"}, {"Label138", "72.392"}, {"Label139", "60.343"}, {"Label140", "102.198"},
              {"Label161", "MPa"}}},
        // 12.5 % typed as a percent (hand/b31_limits.py): t = 4 x 273.05 / (2 (137.9 x
        // 0.85 + 4 x 0.4)) = 4.596 mm, tm = (4.596 + 3) / 0.875 = 8.681 mm, the
        // 8.738 mm wall picked (0.125 typed gave 7.606 and 7.798 mm).
        Flow{"B313_SI_NPS10", "si", "Opt313", {}, kNps10Si, 0, 0,
             {{"Label137", "4.596"}, {"Label138", "8.681"}, {"Label139", "8.738"}}},
        // B31.1 Table 104.1.2(A): past Do/6 the y = d/(d + Do) of the note at
        // 482 deg C (899.6 F), the typed y, the table's 0.7, at 538 deg C
        // (1000.4 F) (hand/heavy_walls.py: 12.837 and 11.177 mm).
        Flow{"B311_SI_482C_CodeY", "si", "Opt311", {}, kHotB311, 0, 0,
             {{"Label137", "12.837"}, {"Label138", "15.813"},
              {"eqnote", "t + A = 13.837 mm >= Do/6 = 10.054 mm: not a normal result. The y of B31.1 Table "
                         "104.1.2(A) for Do/tm < 6 in ferritic and austenitic steels to 900 F used: 0.3512."}}},
        Flow{"B311_SI_538C_TypedY", "si", "Opt311", {}, with(kHotB311, {{"tempin", "538"}, {"yfacin", "0.7"}}), 0, 0,
             {{"Label137", "11.177"}, {"Label138", "13.917"},
              {"eqnote", "t + A = 12.177 mm >= Do/6 = 10.054 mm: not a normal result. The y typed, 0.7, used (B31.1 "
                         "Table 104.1.2(A) gives at most 0.7 at 538 Deg. C): over 900 F the table's y holds for "
                         "Do/tm < 6 too."}}},
        // At 901 deg F the table's largest y, 0.402: t = 10000 x 2.375 / (2
        // (20000 + 0.402 x 10000)) = 0.494 in., tm 0.565 in., past NPS 2's
        // heaviest wall (the 0.7 typed gave 0.440 / 0.503 in.; hand/y_table.py).
        Flow{"B311_901F_TableY", "eng", "Opt311", {}, kY901, 0, 0,
             {{"Label137", "0.494"}, {"Label138", "0.565"}, {"Label139", "none"}, {"Label140", "no match"},
              {"eqnote", "t + A = 0.494 in. >= Do/6 = 0.396 in.: not a normal result. The y typed, 0.402, used "
                         "(B31.1 Table 104.1.2(A) gives at most 0.402 at 901 Deg. F): over 900 F the table's y "
                         "holds for Do/tm < 6 too."}}},
        // Cast iron's 0 is below every table's y: taken, t = P D / 2 S E =
        // 0.594 in.
        Flow{"B311_901F_Y0", "eng", "Opt311", {}, with(kY901, {{"yfacin", "0"}}), 0, 0,
             {{"Label137", "0.594"}, {"Label138", "0.679"}}},
        // The thin wall at 500 deg F with the table's 0.4 (hand/y_table.py).
        Flow{"B311_500F_NPS6", "eng", "Opt311", {},
             {{"tempin", "500"}, {"presin", "1500"}, {"odin", "6"}, {"strin", "15000"}, {"efacin", "1"},
              {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}},
             0, 0, {{"Label137", "0.319"}, {"Label138", "0.435"}, {"Label139", "0.500"}}},
        // A mill tolerance of 0 (pipe bought to a minimum wall) and a plate
        // pipe's under 1 %: tm = (t + c) / (1 - tol / 100) with t 4.596 mm,
        // c 3 mm (hand/y_table.py).
        Flow{"B313_SI_NPS10_Tol0", "si", "Opt313", {}, with(kNps10Si, {{"tolin", "0"}}), 0, 0,
             {{"Label137", "4.596"}, {"Label138", "7.596"}, {"Label139", "7.798"}}},
        Flow{"B313_SI_NPS10_Tol05", "si", "Opt313", {}, with(kNps10Si, {{"tolin", "0.5"}}), 0, 0,
             {{"Label137", "4.596"}, {"Label138", "7.634"}}},
        Flow{"B313_SI_NPS10_Tol075", "si", "Opt313", {}, with(kNps10Si, {{"tolin", "0.75"}}), 0, 0,
             {{"Label137", "4.596"}, {"Label138", "7.654"}}},
        Flow{"B311_SI_NPS10_Tol0", "si", "Opt311", {}, with(kNps10Si, {{"tolin", "0"}}), 0, 0,
             {{"Label137", "4.596"}, {"Label138", "7.596"}}},
        // A minimum wall 1e-4 mm over NPS 10's 0.344 in. (8.7376 mm) wall: the
        // 0.365 in. (9.271 mm) wall is picked, and the minimum wall shows the
        // digit that puts it over 8.7376; 1e-9 mm over, no digit the box holds
        // does, and it shows one unit of its last over it (hand/y_table.py).
        Flow{"B313_SI_NPS10_JustOverAWall", "si", "Opt313", {}, with(kNps10Si, {{"corin", "3.0492664841"}}), 0, 0,
             {{"Label138", "8.7377"}, {"Label139", "9.271"}}},
        Flow{"B313_SI_NPS10_HairOverAWall", "si", "Opt313", {}, with(kNps10Si, {{"corin", "3.049178985"}}), 0, 0,
             {{"Label138", "8.737601"}, {"Label139", "9.271"}}},
        // The temperature, the window's one input that takes a sign: the
        // wall does not depend on it below 482 deg C, where Table 304.1.1
        // gives 0.4 ("and below"), at -29 deg C as at 29 (hand/y_table.py).
        Flow{"B313_SI_NPS10_Minus29C", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "-29"}}), 0, 0,
             {{"Label137", "4.596"}, {"Label138", "8.681"}, {"Label139", "8.738"}}},
        Flow{"B313_SI_NPS10_Plus29C", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "29"}}), 0, 0,
             {{"Label137", "4.596"}, {"Label138", "8.681"}, {"Label139", "8.738"}}},
        // 1,000 F typed in SI as 537.8 deg C: within the rounding of the
        // table's 538 heading (1000 F = 537.78 C), so the 538 column's Y 0.7
        // holds, as at 538 itself, and both give the same wall: t = 4.550,
        // tm 8.629 mm (hand/y_table.py).
        Flow{"B313_SI_NPS10_5378C_Y07", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "537.8"}, {"yfacin", "0.7"}}),
             0, 0, {{"Label137", "4.550"}, {"Label138", "8.629"}}},
        Flow{"B313_SI_NPS10_538C_Y07", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "538"}, {"yfacin", "0.7"}}), 0,
             0, {{"Label137", "4.550"}, {"Label138", "8.629"}}},
        Flow{"B311_Run_SI", "si", "Opt311", {"Optmanysize"},
             {{"presin", "103.42"}, {"strin", "103.42"}, {"efacin", "1"}, {"yfacin", "0.4"}, {"tolin", "12.5"},
              {"corin", "1.5875"}},
             2, 6,
             {{"Label136", "7"}, {"Label29", "2"}, {"Label47", "2.900"}, {"Label73", "5.129"}, {"Label91", "5.537"},
              {"Label115", "Sch 80(s)"}, {"Label30", "2.5"}, {"Label48", "3.511"}, {"Label74", "5.827"},
              {"Label96", "7.010"}, {"Label116", "Sch 80(s)"}, {"Label35", "6"}, {"Label61", "8.090"},
              {"Label79", "11.060"}, {"Label101", "12.700"}, {"Label121", "0.500 in."}, {"Label36", "0"},
              {"Label122", "0"}},
             "Frame4"}),
    [](const testing::TestParamInfo<Flow>& i) { return std::string(i.param.name); });

// Refused inputs: the message, the cell that takes the focus and nothing shown
// or printable. An empty message: the case is accepted.
struct Refusal {
  const char* name;
  const char* units;
  const char* code;
  std::vector<const char*> options;
  Pairs cells;
  const char* message;
  const char* focus;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Refused : public WallWindow, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, ExecuteSaysWhyAndShowsNothing) {
  const Refusal& r = GetParam();
  open(r.units);
  choose(r.code);
  enter(r.options, r.cells);
  testkit::resetMessages();
  press("Command5");
  const QString want = QString::fromLatin1(r.message);
  if (want.isEmpty()) {
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(shown("Frame7") || shown("Frame8") || shown("Frame4"));
    EXPECT_TRUE(printable());
    return;
  }
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], want);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  if (*r.focus) EXPECT_EQ(focused(), QString::fromLatin1(r.focus));
  EXPECT_FALSE(shown("Frame7"));
  EXPECT_FALSE(shown("Frame8"));
  EXPECT_FALSE(shown("Frame4"));
  EXPECT_FALSE(shown("thredcut2"));
  EXPECT_FALSE(printable());
  for (const char* l : {"Label137", "Label138", "Label139", "Label147"}) EXPECT_EQ(lbl(l), "0");
}

// A mill tolerance typed as a fraction of its percent.
const char* const kTolFraction =
    "Fatal Error - Tolerance: value out of range (0, or 0.25 <= value <= 50). The tolerance is in percent: 12.5 % is "
    "typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.";
// 1e308 bar, typed digit by digit (the entry check refuses "1e" on the way).
const std::string kHuge = "1" + std::string(308, '0');
INSTANTIATE_TEST_SUITE_P(
    Wallthk, Refused,
    testing::Values(
        // 0 is no mill tolerance, as the band says.
        Refusal{"B313_Tol0", "eng", "Opt313", {}, with(kNps4, {{"tolin", "0"}}), "", ""},
        Refusal{"B311_Tol0", "eng", "Opt311", {}, with(kNps4, {{"tolin", "0"}}), "", ""},
        Refusal{"B313_Tol100", "eng", "Opt313", {}, with(kNps4, {{"tolin", "100"}}),
                "Fatal Error - Tolerance: the mill tolerance must be less than 100 %.", "tolin"},
        Refusal{"B313_PressureEmpty", "eng", "Opt313", {}, with(kNps4, {{"presin", ""}}), "Fatal Error - Internal Pressure P: enter a value greater than 0.", "presin"},
        Refusal{"B313_W049", "eng", "Opt313", {}, with(kNps4, {{"wfacin", "0.49"}}), "Fatal Error - Weld Joint factor W: value out of range (0.5 <= value <= 1).", "wfacin"},
        Refusal{"B313_W101", "eng", "Opt313", {}, with(kNps4, {{"wfacin", "1.01"}}), "Fatal Error - Weld Joint factor W: value out of range (0.5 <= value <= 1).", "wfacin"},
        Refusal{"B313_W05", "eng", "Opt313", {}, with(kNps4, {{"wfacin", "0.5"}}), "", ""},
        Refusal{"B313_BendRadiusIsDiameter", "eng", "Opt313", {"Optell"},
                with(kNps4, {{"odin", "4.5"}, {"radin", "4.5"}}), wallthk::kM2, "radin"},
        Refusal{"B313_BendDiameter0", "eng", "Opt313", {"Optell"}, with(kNps4, {{"odin", "0"}, {"radin", "6.75"}}),
                "Fatal Error - Outside Diameter Do: enter a value greater than 0.", "odin"},
        Refusal{"B311_Diameter0", "eng", "Opt311", {}, with(kNps4, {{"odin", "0"}}), "Fatal Error - Nominal Diameter D: enter a value greater than 0.", "odin"},
        Refusal{"B313_NoSizeRange", "eng", "Opt313", {"Optmanysize"}, kNps4, wallthk::kRangeIllogical, ""},
        Refusal{"B313_SI_Overflow", "si", "Opt313", {}, with(kNps4Si, {{"presin", kHuge.c_str()}}),
                "Fatal Error - Internal Pressure P: value out of range (0 <= value <= 10000 bar).", "presin"},
        Refusal{"B314_F073", "eng", "Opt314", {}, with(kLine, {{"wfacin", "0.73"}}),
                "Fatal Error - Factor F ref 402.3.1 (Default 0.72): value out of range (0.3 <= value <= 0.72).",
                "wfacin"},
        Refusal{"B314_FEmpty", "eng", "Opt314", {}, with(kLine, {{"wfacin", ""}}), "Fatal Error - Factor F ref 402.3.1 (Default 0.72): enter a value greater than 0.", "wfacin"},
        Refusal{"B314_F072", "eng", "Opt314", {}, kLine, "", ""},
        Refusal{"B314_Tol100", "eng", "Opt314", {}, with(kLine, {{"tolin", "100"}}),
                "Fatal Error - Tolerance: the mill tolerance must be less than 100 %.", "tolin"},
        Refusal{"ChIX_Tol100", "eng", "Opt313chIX", {}, with(kChIX, {{"efacin", "100"}}),
                "Fatal Error - Manufacturing W.T. Tolerance: the mill tolerance must be less than 100 %.", "efacin"},
        Refusal{"B313_SI_E15", "si", "Opt313", {}, with(kNps4Si, {{"efacin", "1.5"}}), "Fatal Error - Joint Efficiency E: value out of range (0.45 <= value <= 1).", "efacin"},
        // E typed a tenth (0.085 for 0.85), just under the least joint factor
        // of any table (0.45), or next to nothing: refused naming the field by
        // its prompt and the band it holds; the ends of the band are taken.
        Refusal{"B313_SI_E0085", "si", "Opt313", {}, with(kNps10Si, {{"efacin", "0.085"}}), "Fatal Error - Joint Efficiency E: value out of range (0.45 <= value <= 1).", "efacin"},
        Refusal{"B313_SI_E0449", "si", "Opt313", {}, with(kNps10Si, {{"efacin", "0.449"}}), "Fatal Error - Joint Efficiency E: value out of range (0.45 <= value <= 1).", "efacin"},
        Refusal{"B313_SI_E1em300", "si", "Opt313", {}, with(kNps10Si, {{"efacin", "1e-300"}}), "Fatal Error - Joint Efficiency E: value out of range (0.45 <= value <= 1).", "efacin"},
        Refusal{"B313_SI_E101", "si", "Opt313", {}, with(kNps10Si, {{"efacin", "1.01"}}), "Fatal Error - Joint Efficiency E: value out of range (0.45 <= value <= 1).", "efacin"},
        Refusal{"B313_SI_E045", "si", "Opt313", {}, with(kNps10Si, {{"efacin", "0.45"}}), "", ""},
        Refusal{"B313_SI_E1", "si", "Opt313", {}, with(kNps10Si, {{"efacin", "1"}}), "", ""},
        Refusal{"B314_E0085", "eng", "Opt314", {}, with(kLine, {{"efacin", "0.085"}}), "Fatal Error - Joint Efficiency E: value out of range (0.45 <= value <= 1).", "efacin"},
        // B31.8 F and T below their bands (Table 841.114B from 0.40, Table
        // 841.116A from 0.867) state the band of the table.
        Refusal{"B318_F02", "eng", "Opt318", {}, with(kLine, {{"wfacin", "0.2"}, {"yfacin", "1"}}),
                "Fatal Error - Location factor (841.114B) F: value out of range (0.3 <= value <= 0.8).", "wfacin"},
        Refusal{"B318_T03", "eng", "Opt318", {}, with(kLine, {{"wfacin", "0.72"}, {"yfacin", "0.3"}}),
                "Fatal Error - Temp derating factor(841.116A) T: value out of range (0.5 <= value <= 1).", "yfacin"},
        // The mill tolerance is in percent: 0.125 typed for 12.5 % and 0.2 for
        // 20 % are refused saying so (Chapter IX's manufacturing tolerance
        // alike); 1 %, and a plate pipe's 0.5 % and 0.25 %, are taken, and
        // Chapter IX's c0, a tolerance as a length, takes 0.125.
        Refusal{"B313_SI_Tol0125", "si", "Opt313", {}, with(kNps10Si, {{"tolin", "0.125"}}), kTolFraction, "tolin"},
        Refusal{"B313_SI_Tol02", "si", "Opt313", {}, with(kNps10Si, {{"tolin", "0.2"}}), kTolFraction, "tolin"},
        Refusal{"B313_SI_Tol1", "si", "Opt313", {}, with(kNps10Si, {{"tolin", "1"}}), "", ""},
        Refusal{"B313_SI_Tol025", "si", "Opt313", {}, with(kNps10Si, {{"tolin", "0.25"}}), "", ""},
        Refusal{"B314_Tol05", "eng", "Opt314", {}, with(kLine, {{"tolin", "0.5"}}), "", ""},
        Refusal{"B314_Tol01", "eng", "Opt314", {}, with(kLine, {{"tolin", "0.1"}}), kTolFraction, "tolin"},
        Refusal{"ChIX_Tol0125", "eng", "Opt313chIX", {}, with(kChIX, {{"efacin", "0.125"}}),
                "Fatal Error - Manufacturing W.T. Tolerance: value out of range (0, or 0.25 <= value <= 50). The "
                "tolerance is in percent: 12.5 % is typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, "
                "on the safe side.",
                "efacin"},
        // The y typed above the largest its table gives any material at the
        // design temperature: refused naming the y, the temperature and the
        // table's value (hand/y_table.py); at or below it, taken.
        Refusal{"B311_901F_Y07", "eng", "Opt311", {}, with(kY901, {{"yfacin", "0.7"}}),
                "Fatal Error - Yield factor Y: at 901 Deg. F B31.1 Table 104.1.2(A) gives no material a y above "
                "0.402: type the table's y for the pipe's material (a smaller y gives a thicker wall and is taken).",
                "yfacin"},
        Refusal{"B311_901F_Y0403", "eng", "Opt311", {}, with(kY901, {{"yfacin", "0.403"}}),
                "Fatal Error - Yield factor Y: at 901 Deg. F B31.1 Table 104.1.2(A) gives no material a y above "
                "0.402: type the table's y for the pipe's material (a smaller y gives a thicker wall and is taken).",
                "yfacin"},
        Refusal{"B311_500F_Y07", "eng", "Opt311", {},
                {{"tempin", "500"}, {"presin", "1500"}, {"odin", "6"}, {"strin", "15000"}, {"efacin", "1"},
                 {"yfacin", "0.7"}, {"tolin", "12.5"}, {"corin", "0.0625"}},
                "Fatal Error - Yield factor Y: at 500 Deg. F B31.1 Table 104.1.2(A) gives no material a y above "
                "0.4: type the table's y for the pipe's material (a smaller y gives a thicker wall and is taken).",
                "yfacin"},
        // B31.3 in SI, on the table's deg C columns: 0.5 + 0.2 x 10/28 at 520 deg C.
        Refusal{"B313_SI_520C_Y06", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "520"}, {"yfacin", "0.6"}}),
                "Fatal Error - Yield factor Y: at 520 Deg. C B31.3 Table 304.1.1 gives no material a Y above "
                "0.5714: type the table's Y for the pipe's material (a smaller Y gives a thicker wall and is taken).",
                "yfacin"},
        Refusal{"B313_SI_520C_Y05714", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "520"}, {"yfacin", "0.5714"}}),
                "", ""},
        // Either sign of a cold or mild temperature: 0.4, and a larger Y
        // refused naming the temperature as typed.
        Refusal{"B313_SI_Minus29C_Y05", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "-29"}, {"yfacin", "0.5"}}),
                "Fatal Error - Yield factor Y: at -29 Deg. C B31.3 Table 304.1.1 gives no material a Y above "
                "0.4: type the table's Y for the pipe's material (a smaller Y gives a thicker wall and is taken).",
                "yfacin"},
        Refusal{"B313_SI_Plus29C_Y05", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "29"}, {"yfacin", "0.5"}}),
                "Fatal Error - Yield factor Y: at 29 Deg. C B31.3 Table 304.1.1 gives no material a Y above "
                "0.4: type the table's Y for the pipe's material (a smaller Y gives a thicker wall and is taken).",
                "yfacin"},
        Refusal{"B311_Minus20F_Y05", "eng", "Opt311", {}, with(kNps4, {{"tempin", "-20"}, {"yfacin", "0.5"}}),
                "Fatal Error - Yield factor Y: at -20 Deg. F B31.1 Table 104.1.2(A) gives no material a y above "
                "0.4: type the table's y for the pipe's material (a smaller y gives a thicker wall and is taken).",
                "yfacin"},
        // Half a degree from the 538 heading is its column (537.5 takes Y
        // 0.7); past it the value is interpolated (537.4: 0.6957).
        Refusal{"B313_SI_5375C_Y07", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "537.5"}, {"yfacin", "0.7"}}),
                "", ""},
        Refusal{"B313_SI_5374C_Y07", "si", "Opt313", {}, with(kNps10Si, {{"tempin", "537.4"}, {"yfacin", "0.7"}}),
                "Fatal Error - Yield factor Y: at 537.4 Deg. C B31.3 Table 304.1.1 gives no material a Y above "
                "0.6957: type the table's Y for the pipe's material (a smaller Y gives a thicker wall and is taken).",
                "yfacin"},
        Refusal{"B313_1000F_Y07", "eng", "Opt313", {}, with(kNps4, {{"tempin", "1000"}, {"yfacin", "0.7"}}), "", ""},
        // A temperature past its band is named by its band first.
        Refusal{"B313_TemperatureBandFirst", "eng", "Opt313", {}, with(kNps4, {{"tempin", "-500"}, {"yfacin", "0.7"}}),
                "Fatal Error - Temperature: value out of range (-459.67 <= value <= 2012 deg F).", "tempin"},
        Refusal{"ChIX_c0_0125", "eng", "Opt313chIX", {}, with(kChIX, {{"presin", "0.125"}}), "", ""},
        Refusal{"B313_Y08", "eng", "Opt313", {}, with(kNps4, {{"yfacin", "0.8"}}), "Fatal Error - Yield factor Y: value out of range (0 <= value <= 0.7).", "yfacin"},
        Refusal{"B313_Y0", "eng", "Opt313", {}, with(kNps4, {{"yfacin", "0"}}), "", ""},
        // A negative Y: its minus sign is refused at its key; above the band, named.
        Refusal{"B313_YAboveBand", "eng", "Opt313", {}, with(kNps4, {{"yfacin", "0.8"}}), "Fatal Error - Yield factor Y: value out of range (0 <= value <= 0.7).", "yfacin"},
        Refusal{"B318_Diameter0", "eng", "Opt318", {},
                with(kLine, {{"odin", "0"}, {"wfacin", "0.72"}, {"yfacin", "1"}}),
                "Fatal Error - Outside Diameter D: enter a value greater than 0.", "odin"},
        Refusal{"B318_Tol0", "eng", "Opt318", {}, with(kLine, {{"tolin", "0"}, {"wfacin", "0.72"}, {"yfacin", "1"}}),
                "", ""},
        Refusal{"ChIX_Pressure0", "eng", "Opt313chIX", {}, with(kChIX, {{"wfacin", "0"}}), "Fatal Error - Sustained Internal Pressure: enter a value greater than 0.", "wfacin"},
        Refusal{"ChIX_Fluctuating0", "eng", "Opt313chIX", {}, with(kChIX, {{"yfacin", "0"}}), "", ""},
        // A sustained pressure of 1e-300 under a fluctuating one leaves a wall
        // of nothing and no finite cyclic stress: the cell typed last is named.
        Refusal{"ChIX_PressureTiny", "eng", "Opt313chIX", {}, typedLast(kChIX, {{"wfacin", "1e-300"}}),
                "Fatal Error - Sustained Internal Pressure: the value is too large or too small to calculate with.",
                "wfacin"},
        Refusal{"ChIX_MinusBasisNoDiameterLeft", "eng", "Opt313chIX", {"Optminus"},
                with(kChIX, {{"tempin", "1.0"}, {"presin", "0.5"}}), "Fatal Error - External Wall Tolerance c0: must be less than half the outside diameter D: D - 2 c0 "
                "leaves no pipe.", "presin"}),
    [](const testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST_F(WallWindow, StartUpTakesTheMenuUnitsAndShowsNoCode) {
  for (const char* units : {"si", "eng"}) {
    SCOPED_TRACE(units);
    const bool si = QString::fromLatin1(units) == QLatin1String("si");
    open(units);
    EXPECT_EQ(chosen("Optsi"), si);
    EXPECT_EQ(chosen("Opteng"), !si);
    EXPECT_EQ(lbl("Label26"), "None");
    EXPECT_FALSE(shown("Frame2"));
    EXPECT_FALSE(printable());
    EXPECT_EQ(lbl("Label14"), si ? "Deg. C" : "Deg. F");
    EXPECT_EQ(lbl("Label15"), si ? "bar G" : "lb/in2");
    EXPECT_EQ(lbl("Label17"), si ? "MPa" : "lb/in2");
    EXPECT_EQ(lbl("Label21"), si ? "mm" : "in");
    EXPECT_EQ(lbl("Label113"), si ? "(mm)" : "(in)");
    EXPECT_EQ(lbl("Label133"), si ? "(mm)" : "in");
    EXPECT_EQ(w->windowTitle(), "Wall Thickness Calculation");
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// A switch on a filled window converts each cell by the unit table's
// factors (400 F = 204.444 C, 500 psi / 14.5038 = 34.47372 bar, 20000 psi /
// 145.038 = 137.8949 MPa, 0.0625 in. = 1.5875 mm) and the size stays in
// inches; after a run and Clear the code stands through a switch.
TEST_F(WallWindow, AUnitsSwitchConvertsTheCellsAndKeepsTheCode) {
  open("eng");
  for (const auto& [c, v] : {std::pair{"tempin", "400"}, {"presin", "500"}, {"strin", "20000"}, {"odin", "4.5"},
                             {"corin", "0.0625"}})
    type(c, QString::fromLatin1(v));
  choose("Optsi");
  EXPECT_TRUE(testkit::showsValue(text("tempin"), 204.444444444444)) << text("tempin").toStdString();
  EXPECT_TRUE(testkit::showsValue(text("presin"), 34.4737241274149)) << text("presin").toStdString();
  EXPECT_TRUE(testkit::showsValue(text("strin"), 137.894896509329)) << text("strin").toStdString();
  EXPECT_EQ(text("odin"), "4.5");
  EXPECT_EQ(text("corin"), "1.5875");
  EXPECT_EQ(lbl("Label15"), "bar G");
  choose("Opteng");
  EXPECT_EQ(text("presin"), "500");
  EXPECT_EQ(lbl("Label15"), "lb/in2");
  choose("Opt313");
  press("Command1");
  type("corin", "3");
  choose("Optsi");
  EXPECT_EQ(text("corin"), "76.2");
  EXPECT_EQ(lbl("Label21"), "mm");
  EXPECT_TRUE(chosen("Opt313"));
}

TEST_F(WallWindow, B314StartsFreshWithFactorFAndTwoResultRows) {
  open("eng");
  choose("Opt313");
  type("presin", "500");
  type("strin", "20000");
  choose("Opt314");
  EXPECT_EQ(text("presin"), "0");
  EXPECT_EQ(text("strin"), "0");
  EXPECT_EQ(text("wfacin"), "0.72");
  EXPECT_EQ(lbl("Label10"), "Factor F ref 402.3.1 (Default 0.72)");
  EXPECT_EQ(lbl("Label4"), "Outside Diameter         D");
  EXPECT_EQ(lbl("Label26"), " ASME B31.4 (2009) para 404.1.1 ");
  EXPECT_EQ(cell("wfacin")->accessibleName(), "Factor F ref 402.3.1 (Default 0.72)");
  EXPECT_FALSE(shown("tempin"));
  EXPECT_FALSE(shown("yfacin"));
  EXPECT_FALSE(kit::control<QWidget>(w, "Frame1")->isEnabled());
  EXPECT_EQ(kit::control<QWidget>(w, "Frame7")->height(), kit::twipsToPixelsY(1215));
  // Back to B31.1: the standard wall rows show again.
  choose("Opt311");
  EXPECT_EQ(kit::control<QWidget>(w, "Frame7")->height(), kit::twipsToPixelsY(2175));
  EXPECT_FALSE(shown("wfacin"));
}

TEST_F(WallWindow, ElbowAndStraightSetTheCodeReference) {
  open("eng");
  choose("Opt311");
  choose("Optell");
  EXPECT_EQ(lbl("Label26"), " ASME B31.1 (2010) para 102.4.5 ");
  EXPECT_FALSE(shown("Label154"));
  EXPECT_TRUE(shown("radin"));
  choose("Optstr");
  EXPECT_EQ(lbl("Label26"), " ASME B31.1 (2012) para 104.1 ");
  // The bend radius row is clipped by the straight-pipe frame height.
  EXPECT_EQ(kit::control<QWidget>(w, "Frame2")->height(), kit::twipsToPixelsY(3960));
  choose("Opt313");
  choose("Optell");
  EXPECT_TRUE(shown("Label154"));
  EXPECT_EQ(lbl("Label4"), "Outside Diameter       Do");
  choose("Optstr");
  EXPECT_FALSE(shown("Label154"));
  EXPECT_EQ(lbl("Label26"), " ASME B31.3 (2012) para 304.1.2 ");
}

// The bend equations cover the caption of the basic equation: it is neither
// seen nor heard while they show, and comes back with the straight pipe.
TEST_F(WallWindow, BendEquationsHideTheBasicEquationsCaptionWithPictures) {
  open("eng");
  for (const char* code : {"Opt311", "Opt313"}) {
    SCOPED_TRACE(code);
    choose(code);
    EXPECT_TRUE(shown("Label18"));
    choose("Optell");
    EXPECT_FALSE(shown("Label18"));
    EXPECT_EQ(testkit::showingUnseen(w), QStringList{});
    testkit::savePng(w, QStringLiteral("wallthkin_bend_%1").arg(QString::fromLatin1(code)));
    choose("Optstr");
    EXPECT_TRUE(shown("Label18"));
    EXPECT_EQ(testkit::showingUnseen(w), QStringList{});
  }
}

TEST_F(WallWindow, ChapterIXRelabelsTheCells) {
  open("eng");
  choose("Opt313chIX");
  EXPECT_EQ(lbl("Label2"), "Outside diameter              ");
  EXPECT_EQ(cell("tempin")->accessibleName(), "Outside diameter");
  EXPECT_EQ(lbl("Label14"), "in.");
  EXPECT_EQ(lbl("Label158"), "lb/in2");
  EXPECT_EQ(lbl("Label20"), "lb/in2");
  EXPECT_TRUE(chosen("Optplus"));
  EXPECT_TRUE(chosen("Optsta1"));
  EXPECT_FALSE(chosen("Opt1size"));
  EXPECT_FALSE(chosen("Optmanysize"));
  EXPECT_FALSE(shown("radin"));
  EXPECT_TRUE(shown("picch91"));
  choose("Optminus");
  EXPECT_TRUE(shown("picch92"));
  EXPECT_FALSE(shown("picch91"));
}

TEST_F(WallWindow, EntryCheckRefusesALetterAtItsKey) {
  open("eng");
  choose("Opt313");
  testkit::resetMessages();
  type("presin", "12a");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Invalid Data Entry - Internal Pressure P (0 <= value <= 145038 psi).");
  EXPECT_EQ(text("presin"), "12");
  testkit::resetMessages();
  type("presin", "5e");
  type("odin", ".");
  EXPECT_TRUE(texts().empty());
  // No outside diameter is negative: its minus sign is refused at its key.
  type("odin", "-");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].startsWith("Invalid (-ve) Data Entry - ")) << texts()[0].toStdString();
  EXPECT_EQ(text("odin"), ".");
}

TEST_F(WallWindow, SizeListsCountTheRangeAndSayWhenItIsWrong) {
  open("eng");
  choose("Opt313");
  choose("Optmanysize");
  choose("Opt1size");
  choose("Optmanysize");  // the lists are filled afresh, not added to
  // Every B36.10M size, smallest first.
  auto* list = kit::control<QListWidget>(w, "Listmin");
  ASSERT_EQ(list->count(), 44);
  const char* const firstRows[] = {"0.125in nb.", "0.25in nb.", "0.375in nb.", "0.5in nb.", "0.75in nb.",
                                   "1in nb.",     "1.25in nb.", "1.5in nb.",   "2in nb.",   "2.5in nb.",
                                   "3in nb.",     "3.5in nb.",  "4in nb."};
  for (int k = 0; k < 13; ++k) EXPECT_EQ(list->item(k)->text().trimmed().section(u' ', 0, 1), firstRows[k]) << k;
  EXPECT_EQ(list->item(43)->text().trimmed().section(u' ', 0, 1), "80in nb.");
  testkit::resetMessages();
  pickSize("Listmax", 28);  // one end only: no check yet
  EXPECT_EQ(lbl("Label136"), " ");
  pickSize("Listmin", 2);
  EXPECT_EQ(lbl("Label136"), "18");
  EXPECT_EQ(lbl("Label57").trimmed(), "2in nb.");
  EXPECT_EQ(lbl("Label58").trimmed(), "28in nb.");
  EXPECT_TRUE(texts().empty());
  pickSize("Listmax", 30);
  EXPECT_EQ(lbl("Label136"), "19");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], wallthk::kRangeTooLarge);
  testkit::resetMessages();
  pickSize("Listmin", 8);
  pickSize("Listmax", 1);
  EXPECT_EQ(lbl("Label136"), "0");
  EXPECT_EQ(texts().back(), wallthk::kRangeIllogical);
}

// A number that is no nominal size is told and taken as the outside
// diameter; NPS 2-1/2, once such a number, takes its 2.875 in., which the
// window says under the results as the report prints it.
TEST_F(WallWindow, NonStandardSizeIsToldAndTakenAsOutsideDiameterPictures) {
  open("eng");
  choose("Opt313");
  for (const auto& [c, v] : with(kNps4, {{"odin", "2.7"}})) type(c, QString::fromLatin1(v));
  testkit::resetMessages();
  press("Command5");
  ASSERT_EQ(texts().size(), 1u);
  const QString note = QStringLiteral(
      "2.7 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside diameter, 2.7 in.");
  EXPECT_EQ(texts()[0], "Nominal pipe diameter is a non-standard size.\n" + note + " No standard wall is looked up.");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Exclamation);
  EXPECT_EQ(lbl("Label137"), "0.033");
  EXPECT_EQ(lbl("Label139"), "none");
  EXPECT_EQ(lbl("Label140"), "No match");
  // The window keeps saying it under the results, as the report prints it.
  EXPECT_TRUE(shown("sizenote"));
  EXPECT_EQ(lbl("sizenote"), note);
  EXPECT_TRUE(testkit::unreadableCaptions(w).filter(QStringLiteral("sizenote")).isEmpty());
  testkit::savePng(w, QStringLiteral("wallthkin_B313_taken_as_od"));
  EXPECT_TRUE(printable());
  type("odin", "2.5");
  EXPECT_FALSE(shown("sizenote"));
  testkit::resetMessages();
  press("Command5");
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(shown("sizenote"));
  EXPECT_EQ(lbl("sizenote"), "NPS 2.5: outside diameter 2.875 in.");
  EXPECT_EQ(lbl("Label137"), "0.036");
  EXPECT_EQ(lbl("Label139"), "0.120");
  EXPECT_EQ(lbl("Label140"), "Sch 10s");
}

TEST_F(WallWindow, ExecuteWithoutACodeComputesAndPrintsNothing) {
  open("eng");
  testkit::resetMessages();
  press("Command5");
  EXPECT_TRUE(texts().empty());
  EXPECT_FALSE(printable());
  EXPECT_FALSE(shown("Frame7"));
}

// After Clear the code stays chosen; choosing it again, then Straight Pipe
// and One pipe size, brings the code, its formula and the input fields back,
// whether by a click, by Space or by a screen reader's Toggle.
TEST_F(WallWindow, ClearKeepsTheCodeAndChoosingItLaysItOutAgain) {
  struct Way {
    const char* name;
    std::function<void(kit::OptionButton*)> choose;
  };
  const Way ways[] = {
      {"click", [](kit::OptionButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2)); }},
      {"Space",
       [](kit::OptionButton* o) {
         o->setFocus();
         QTest::keyClick(o, Qt::Key_Space);
       }},
      {"Toggle",
       [](kit::OptionButton* o) {
         QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
         ASSERT_NE(a, nullptr);
         a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    open("si");
    choose("Opt313");
    type("presin", "10");
    press("Command1");
    EXPECT_TRUE(chosen("Opt313"));
    EXPECT_EQ(lbl("Label26"), "None");
    EXPECT_FALSE(shown("Frame2"));
    EXPECT_TRUE(kit::control<QWidget>(w, "Frame1")->isEnabled());
    EXPECT_EQ(text("presin"), "0");
    for (const char* o : {"Opt313", "Optstr", "Opt1size"}) way.choose(kit::control<kit::OptionButton>(w, o));
    EXPECT_EQ(lbl("Label26"), " ASME B31.3 (2012) para 304.1.2 ");
    EXPECT_TRUE(shown("Picb313"));
    EXPECT_TRUE(shown("Frame2"));
    for (const char* c : {"presin", "odin", "strin", "efacin", "wfacin", "yfacin", "tolin", "corin"})
      EXPECT_TRUE(shown(c)) << c;
    EXPECT_TRUE(chosen("Optstr") && chosen("Opt1size"));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// Choosing a code lays the window out anew, hiding and showing its rows
// again in one click: a screen reader that read the window keeps every
// control that stays on view, and is told of each one it meets anew (17
// labels were new objects to it, its own dead, with nothing said).
TEST_F(WallWindow, ChoosingACodeKeepsWhatAReaderHoldsOrTellsIt) {
  open("si");
  choose("Opt313");
  testkit::BusListener bus;
  for (const char* code : {"Opt311", "Opt314", "Opt318", "Opt313chIX", "Opt313", "Opt311"}) {
    SCOPED_TRACE(code);
    bus.review(w);
    bus.take();
    choose(code);
    const std::vector<testkit::BusListener::Signal> sent = bus.take();
    EXPECT_EQ(bus.heldUntold(sent), QStringList{});
    testkit::expectFewEvents(sent);
  }
}

TEST_F(WallWindow, HideMeHidesTheTableAndPrintStillPrintsIt) {
  open("eng");
  choose("Opt311");
  choose("Optmanysize");
  for (const auto& [c, v] : Pairs{{"presin", "1500"}, {"strin", "15000"}, {"efacin", "1"}, {"yfacin", "0.4"},
                                  {"tolin", "12.5"}, {"corin", "0.0625"}})
    type(c, QString::fromLatin1(v));
  pickSize("Listmin", 2);
  pickSize("Listmax", 6);
  press("Command5");
  ASSERT_TRUE(shown("Frame4"));
  press("Command8");
  EXPECT_FALSE(shown("Frame4"));
  EXPECT_TRUE(printable());
  EXPECT_EQ(lbl("Label29"), "2");
}

TEST_F(WallWindow, QuitAsksAndOkUnloadsTheHelpAndTheCalculator) {
  open("eng");
  press("Command6");
  press("Command7");
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("wallthkhelp")));
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  testkit::resetMessages();
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Are you sure you want to quit ?   All unsaved data will be lost.");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("wallthkin")));
  w->close();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("wallthkin")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("wallthkhelp")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
}

}  // namespace

namespace {

// Pictures of the window for each code in both unit systems, with results,
// and of the help window, for a person to look at (build/pictures).
// B31.3 304.1.2(b): past t = D/6 or P/SE = 0.385 the window says so under the
// results (in the size-run table for a run), readable, and to a screen reader
// running before Execute at each Execute; a change of input takes the note
// away with the results, and the next run says none.
TEST_F(WallWindow, EquationRangeNoteShowsWithTheResultsWithPictures) {
  // The note's own labels, cut off or below 7 pt.
  const auto unreadableNote = [this] {
    return testkit::unreadableCaptions(w).filter(QRegularExpression(QStringLiteral("^eqnote")));
  };
  open("eng");
  // t = 10000 x 2.375 / (2 (20000 + 4000)) = 0.495 in. >= D/6 = 0.396 in.;
  // P/SE 0.5 (hand/b31_limits.py); with the code's Y 0.3660 of 304.1.1,
  // 0.502 in. (hand/heavy_walls.py).
  const char* const note =
      "t = 0.502 in. >= D/6 = 0.396 in. and P/SE = 0.5000 > 0.385: special consideration required (B31.3 "
      "304.1.2(b)); not a normal result. The Y of B31.3 304.1.1 for t >= D/6 used: 0.3660.";
  const char* const runNote = "t >= D/6 and P/SE = 0.5000 > 0.385: special consideration required (B31.3 304.1.2(b)).";
  enter({"Opt313"}, {{"presin", "10000"}, {"odin", "2"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"},
                     {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0"}});
  testkit::ScreenReader reader(w);
  // The wall to order and its schedule, then the note under them.
  testkit::expectToldAtEachRun(reader, [this] { press("Command5"); },
                               {QStringLiteral("Min wall including corrosion and tolerance 0.574 in not a normal result "
                                               "Nearest standard wall schedule or thk (in.) no match"),
                                QString::fromLatin1(note)});
  EXPECT_EQ(lbl("Label137"), "0.502");
  EXPECT_TRUE(shown("eqnote"));
  EXPECT_EQ(lbl("eqnote"), note);
  EXPECT_TRUE(unreadableNote().isEmpty()) << unreadableNote().join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("wallthkin_B313_beyond_eq3a"));
  type("presin", QStringLiteral("500"));
  testkit::expectToldAtEachRun(reader, [this] { press("Command5"); },
                               {QStringLiteral("Min wall including corrosion and tolerance 0.034 in Nearest standard wall "
                                               "schedule or thk (in.) Sch 5s")});
  EXPECT_FALSE(shown("eqnote"));
  type("presin", QStringLiteral("10000"));
  choose("Optmanysize");
  pickSize("Listmin", 2);
  pickSize("Listmax", 28);
  // Each size's wall to order, past the equation's range, then the note.
  QStringList run;
  for (const auto& [nps, tm] : std::initializer_list<std::pair<const char*, const char*>>{
           {"2", "0.574"},   {"2.5", "0.694"}, {"3", "0.845"},  {"3.5", "0.966"}, {"4", "1.087"},  {"5", "1.344"},
           {"6", "1.600"},   {"8", "2.083"},   {"10", "2.596"}, {"12", "3.079"},  {"14", "3.381"}, {"16", "3.864"},
           {"18", "4.347"},  {"20", "4.830"},  {"22", "5.313"}, {"24", "5.796"},  {"26", "6.279"}, {"28", "6.762"}})
    run << QStringLiteral("Pipe n.b. %1 Min wall (incl. tol and ca) %2 in not a normal result").arg(nps, tm);
  run << QString::fromLatin1(runNote);
  testkit::expectToldAtEachRun(reader, [this] { press("Command5"); }, run);
  EXPECT_TRUE(shown("eqnote2"));
  EXPECT_EQ(lbl("eqnote2"), runNote);
  EXPECT_EQ(lbl("Label91"), "t >= D/6");
  EXPECT_EQ(lbl("Label115"), "Y 0.3660");
  EXPECT_TRUE(unreadableNote().isEmpty()) << unreadableNote().join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("wallthkin_B313_run_beyond_eq3a"));
}

// The y held to its table at 901 F: the note naming the y used and the
// table's largest shows whole under the results and is told as it appears;
// the 0.7 typed before is refused with nothing shown (hand/y_table.py).
TEST_F(WallWindow, TableYNoteShowsWholeWithPictures) {
  open("eng");
  enter({"Opt311"}, with(kY901, {{"yfacin", "0.7"}}));
  testkit::resetMessages();
  press("Command5");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].contains(QStringLiteral("above 0.402"))) << texts()[0].toStdString();
  EXPECT_EQ(focused(), "yfacin");
  EXPECT_FALSE(shown("Frame7"));
  const char* const note =
      "t + A = 0.494 in. >= Do/6 = 0.396 in.: not a normal result. The y typed, 0.402, used (B31.1 Table 104.1.2(A) "
      "gives at most 0.402 at 901 Deg. F): over 900 F the table's y holds for Do/tm < 6 too.";
  type("yfacin", QStringLiteral("0.402"));
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { press("Command5"); },
                               {QStringLiteral("Min wall including corrosion and tolerance 0.565 in not a normal result "
                                               "Nearest standard wall schedule or thk (in.) no match"),
                                QString::fromLatin1(note)});
  EXPECT_EQ(lbl("Label137"), "0.494");
  EXPECT_EQ(lbl("eqnote"), note);
  const QStringList unreadable =
      testkit::unreadableCaptions(w).filter(QRegularExpression(QStringLiteral("^eqnote")));
  EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("wallthkin_B311_901F_table_y"));
}

TEST_F(WallWindow, PicturesOfEachCodeInBothUnitSystems) {
  const std::pair<const char*, std::vector<const char*>> layouts[] = {
      {"B311", {"Opt311"}}, {"B313_Elbow", {"Opt313", "Optell"}}, {"B313_Run", {"Opt313", "Optmanysize"}},
      {"B314", {"Opt314"}}, {"B318", {"Opt318"}}, {"ChIX", {"Opt313chIX"}}};
  for (const char* units : {"si", "eng"}) {
    open(units);
    for (const auto& [name, options] : layouts) {
      for (const char* o : options) choose(o);
      testkit::savePng(w, QStringLiteral("wallthkin_%1_%2").arg(QString::fromLatin1(name), QString::fromLatin1(units)));
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
  open("eng");
  choose("Opt313");
  for (const auto& [c, v] : kNps4) type(c, QString::fromLatin1(v));
  press("Command5");
  testkit::savePng(w, QStringLiteral("wallthkin_B313_results_eng"));
  choose("Opt313");
  choose("Optell");
  for (const auto& [c, v] : with(kNps4, {{"odin", "4.5"}, {"radin", "6.75"}})) type(c, QString::fromLatin1(v));
  press("Command5");
  testkit::savePng(w, QStringLiteral("wallthkin_B313_elbow_results_eng"));
  choose("Opt313chIX");
  for (const auto& [c, v] : kChIX) type(c, QString::fromLatin1(v));
  press("Command5");
  testkit::savePng(w, QStringLiteral("wallthkin_ChIX_results_eng"));
  choose("Opt313");
  choose("Optmanysize");
  for (const auto& [c, v] : kNps4) if (QString::fromLatin1(c) != QLatin1String("odin")) type(c, QString::fromLatin1(v));
  pickSize("Listmin", 2);
  pickSize("Listmax", 28);
  press("Command5");
  testkit::savePng(w, QStringLiteral("wallthkin_B313_run_results_eng"));
  press("Command6");
  testkit::savePng(kit::Forms::find(QStringLiteral("wallthkhelp")), QStringLiteral("wallthkhelp"));
  EXPECT_TRUE(shown("Frame4"));
}

}  // namespace

namespace {

// After Clear the code stays chosen with its cells hidden: Execute refuses the
// zero pressure and moves the focus nowhere.
TEST_F(WallWindow, ExecuteAfterClearRefusesWithoutMovingTheFocus) {
  open("eng");
  choose("Opt313");
  press("Command1");
  testkit::resetMessages();
  press("Command5");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Fatal Error - Internal Pressure P: enter a value greater than 0.");
  EXPECT_NE(focused(), "presin");
  EXPECT_FALSE(printable());
}

}  // namespace

namespace {

// Each cell held to the band of what it holds under the chosen code, through
// Execute: the factors (B31.8 F above 0.80 gave a third of the wall) and the
// other kinds name the cell by its prompt and state its band; the cursor
// goes to the cell and no results show.
TEST_F(WallWindow, OutOfBandCellsAreRefusedWithNoResults) {
  struct Case {
    const char* units;
    const char* code;
    Pairs cells;
    const char* cell;
    const char* message;  // the whole message, or its band's ending
  };
  const Case cases[] = {
      {"eng", "Opt318", with(kLine, {{"wfacin", "1.5"}, {"yfacin", "1"}}), "wfacin",
       "Fatal Error - Location factor (841.114B) F: value out of range (0.3 <= value <= 0.8)."},
      {"eng", "Opt318", with(kLine, {{"wfacin", "0.81"}, {"yfacin", "1"}}), "wfacin",
       "Fatal Error - Location factor (841.114B) F: value out of range (0.3 <= value <= 0.8)."},
      // B31.4 402.3.1(a): the message names the design factor F and its band.
      {"eng", "Opt314", with(kLine, {{"wfacin", "0.8"}}), "wfacin",
       "Fatal Error - Factor F ref 402.3.1 (Default 0.72): value out of range (0.3 <= value <= 0.72)."},
      {"eng", "Opt313", with(kNps4, {{"tempin", "-500"}}), "tempin", "(-459.67 <= value <= 2012 deg F)."},
      {"eng", "Opt318", with(kLine, {{"presin", "150000"}, {"strin", "290000"}, {"wfacin", "0.8"}, {"yfacin", "1"}}),
       "presin", "(0 <= value <= 145038 psi)."},
      {"si", "Opt313", with(kNps4Si, {{"tempin", "2500"}}), "tempin", "(-273.15 <= value <= 1100 deg C)."},
      // A pressure that leaves no bore (t >= D/2) is refused by its band,
      // naming the cell, before the calculation is asked.
      {"eng", "Opt313", with(kNps4, {{"presin", "1e12"}}), "presin", "(0 <= value <= 145038 psi)."},
      {"si", "Opt313", with(kNps4Si, {{"presin", "1e12"}}), "presin", "(0 <= value <= 10000 bar)."},
      {"eng", "Opt313", with(kNps4, {{"strin", "3000000"}}), "strin", "(145.038 <= value <= 55114.4 psi)."},
      {"eng", "Opt313", with(kNps4, {{"tolin", "60"}}), "tolin", "(0, or 0.25 <= value <= 50)."},
      {"eng", "Opt313", with(kNps4, {{"corin", "5"}}), "corin", "(0 <= value <= 0.511811 in.)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    open(c.units);
    choose(c.code);
    enter({}, c.cells);
    testkit::resetMessages();
    press("Command5");
    ASSERT_EQ(texts().size(), 1u);
    const QString m = QString::fromLatin1(c.message);
    EXPECT_TRUE(texts()[0] == m || (m.startsWith(QLatin1Char('(')) && texts()[0].endsWith(m)))
        << texts()[0].toStdString();
    EXPECT_EQ(focused(), c.cell);
    EXPECT_FALSE(shown("Frame7"));
    EXPECT_FALSE(printable());
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// B31.4 and B31.8 look up no standard wall: no such rows, on the window or
// the page (the page read "Nearest standard wall 0").
TEST_F(WallWindow, PipelineCodesShowNoStandardWallRows) {
  for (const char* code : {"Opt314", "Opt318"}) {
    SCOPED_TRACE(code);
    open("eng");
    choose(code);
    enter({}, with(kLine, {{"wfacin", "0.72"}, {"yfacin", "1"}}));
    press("Command5");
    ASSERT_TRUE(printable());
    for (const char* l : {"Label54", "Label139", "Label12", "Label140"}) EXPECT_FALSE(shown(l)) << l;
    press("Command11");
    const QString text = testkit::pdfText(kit::printer().lastOutput(), true);
    EXPECT_FALSE(text.contains(QStringLiteral("Nearest standard wall")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.273 in")) || text.contains(QStringLiteral("0.252 in")));
    choose("Opt313");
    EXPECT_FALSE(kit::control<QWidget>(w, "Label139")->isHidden());
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The slips of the worked cases, one per code and unit system and one of a
// bend: each cell typed at a tenth, ten times and a thousand times its
// value; where no real design lies, Execute refuses it naming the cell (by
// its prompt, or a factor's own message by the factor's letter), the cursor
// in it. The temperature (reference only) is typed too.
struct WallSlipCase {
  const char* name;
  const char* units;
  const char* code;
  std::vector<const char*> options;
  Pairs cells;
  std::vector<testkit::SlipRow> rows;
};

const std::vector<WallSlipCase>& wallSlipCases() {
  using namespace testkit;
  const SlipRow e{"efacin", kNowhere, "B31.3 Table 302.3.4: E from 0.60 to 1", "Factor E"};
  const SlipRow tol{"tolin", kTenth, "1.25 %; a tolerance of 125 % is more than the wall", "Tolerance"};
  const SlipRow y{"yfacin", kTenth, "0.04: between cast iron's 0 and 0.4", "Factor Y"};
  const SlipRow odinB311{"odin", kTenth | kTenTimes, "0.6 in. tubing; NPS 60 circulating water"};
  const SlipRow eB311{"efacin", kNowhere, "B31.1 Table 102.4.3: E from 0.60 to 1", "Factor E"};
  static const std::vector<WallSlipCase> cases = {
      {"B313_English", "eng", "Opt313", {}, with(kNps4, {{"tempin", "400"}}),
       {{"tempin", kTenth, "40 deg F; no metallic pipe runs at 4,000 deg F"},
        {"presin", kTenth | kTenTimes, "50 psi; 5,000 psi class 2500"},
        {"odin", kTenth | kTenTimes, "0.4 in. tubing, taken as its outside diameter; NPS 40"},
        {"strin", kTenth, "2,000 psi: an allowable in the creep range"},
        e,
        {"wfacin", kNowhere, "B31.3 W from 0.5 to 1", "Factor W"},
        y,
        tol,
        {"corin", kTenth, "0.006 in.; no corrosion allowance of 0.625 in."}}},
      {"B313_SI", "si", "Opt313", {}, with(kNps4Si, {{"tempin", "200"}}),
       {{"tempin", kTenth, "20 C; no metallic pipe runs at 2,000 C"},
        {"presin", kTenth | kTenTimes, "3.4 bar; 345 bar class 2500"},
        {"odin", kTenth | kTenTimes, "0.4 in. tubing; NPS 40"},
        {"strin", kTenth, "13.8 MPa: an allowable in the creep range"},
        e,
        {"wfacin", kNowhere, "B31.3 W from 0.5 to 1", "Factor W"},
        y,
        tol,
        {"corin", kTenth, "0.16 mm; no corrosion allowance of 15.9 mm"}}},
      {"B313_Bend", "eng", "Opt313", {"Optell"}, with(kNps4, {{"tempin", "400"}, {"odin", "4.5"}, {"radin", "6.75"}}),
       {{"tempin", kTenth, "40 deg F; no metallic pipe runs at 4,000 deg F"},
        {"presin", kTenth | kTenTimes, "50 psi; 5,000 psi class 2500"},
        {"odin", kTenth | kTenTimes, "0.45 in. tube; 45 in. (past its 6.75 in. radius, refused naming the radius)"},
        {"strin", kTenth, "2,000 psi: an allowable in the creep range"},
        e,
        {"wfacin", kNowhere, "B31.3 W from 0.5 to 1", "Factor W"},
        y,
        tol,
        {"corin", kTenth, "0.006 in.; no corrosion allowance of 0.625 in."},
        {"radin", kTenTimes, "67.5 in. a 15D induction bend; 0.675 in. is less than the diameter; no bend of 171 m",
         "Bend radius"}}},
      // B31.1 NPS 6 (hand/b31_3_1.py), and its SI twin (hand/size_run.py):
      // the pressure held to power piping's own band.
      {"B311_English", "eng", "Opt311", {},
       {{"tempin", "700"}, {"presin", "1500"}, {"odin", "6"}, {"strin", "15000"}, {"efacin", "1"},
        {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}},
       {{"tempin", kTenth, "70 deg F; no metallic pipe runs at 7,000 deg F"},
        {"presin", kTenth, "150 psi; no power piping at 15,000 psi (supercritical feedwater about 6,100 psi)"},
        odinB311,
        {"strin", kTenth, "1,500 psi: an allowable in the creep range"},
        eB311,
        y,
        tol,
        {"corin", kTenth, "0.006 in.; no corrosion allowance of 0.625 in."}}},
      {"B311_SI", "si", "Opt311", {},
       {{"tempin", "370"}, {"presin", "103.42"}, {"odin", "6"}, {"strin", "103.42"}, {"efacin", "1"},
        {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "1.5875"}},
       {{"tempin", kTenth, "37 C; no metallic pipe runs at 3,700 C"},
        {"presin", kTenth, "10.3 bar; no power piping at 1,034 bar (supercritical feedwater about 420 bar)"},
        odinB311,
        {"strin", kTenth, "10.3 MPa: an allowable in the creep range"},
        eB311,
        y,
        tol,
        {"corin", kTenth, "0.16 mm; no corrosion allowance of 15.9 mm"}}},
      {"B314_English", "eng", "Opt314", {}, with(kLine, {{"wfacin", "0.72"}}),
       {{"presin", kTenth | kTenTimes, "100 psi; 10,000 psi high-pressure lines"},
        {"odin", kTenth, "1.275 in. tube; no pipe of 127.5 in."},
        {"strin", kNowhere, "line pipe yields from 25,000 psi (A25) to 120,000 psi (X120)"},
        e,
        {"wfacin", kNowhere, "B31.4 design factor to 0.72", "design factor F"},
        tol,
        {"corin", kTenth | kTenTimes, "0.005 in.; 0.5 in."}}},
      {"B314_SI", "si", "Opt314", {},
       {{"presin", "68.948"}, {"odin", "12.75"}, {"strin", "358.527"}, {"efacin", "1"}, {"wfacin", "0.72"},
        {"tolin", "12.5"}, {"corin", "1.27"}},
       {{"presin", kTenth | kTenTimes, "6.9 bar; 690 bar high-pressure lines"},
        {"odin", kTenth, "1.275 in. tube; no pipe of 127.5 in."},
        {"strin", kNowhere, "line pipe yields from 172 MPa (A25) to 827 MPa (X120)"},
        e,
        {"wfacin", kNowhere, "B31.4 design factor to 0.72", "design factor F"},
        tol,
        {"corin", kTenth | kTenTimes, "0.13 mm; 12.7 mm"}}},
      {"B318_English", "eng", "Opt318", {}, with(kLine, {{"wfacin", "0.72"}, {"yfacin", "0.9"}}),
       {{"presin", kTenth | kTenTimes, "100 psi; 10,000 psi high-pressure lines"},
        {"odin", kTenth, "1.275 in. tube; no pipe of 127.5 in."},
        {"strin", kNowhere, "line pipe yields from 25,000 psi (A25) to 120,000 psi (X120)"},
        {"efacin", kNowhere, "B31.8 Table 841.115A: E from 0.60 to 1", "Factor E"},
        {"wfacin", kNowhere, "B31.8 F from 0.40 to 0.80", "Factor F"},
        {"yfacin", kNowhere, "B31.8 T from 0.867 to 1", "Factor T"},
        tol,
        {"corin", kTenth | kTenTimes, "0.005 in.; 0.5 in."}}},
      {"ChapterIX_English", "eng", "Opt313chIX", {"Optsta1155"}, kChIX,
       {{"tempin", kTenth, "1.075 in. tubing; no Chapter IX pipe of 107.5 in."},
        {"presin", kTenth | kTenTimes, "0.005 in.; 0.5 in. on a heavy wall"},
        {"odin", kTenth | kTenTimes, "0.002 in.; 0.2 in."},
        {"strin", kTenth, "0.006 in.; no corrosion allowance of 0.625 in."},
        {"efacin", kTenth, "1.25 %; 125 % is more than the wall", "Tolerance"},
        {"wfacin", kTenth | kTenTimes, "1,000 psi; 100,000 psi ultra-high-pressure waterjet tubing"},
        {"yfacin", kTenth | kTenTimes, "500 psi; 50,000 psi"},
        {"tolin", kNowhere, "Chapter IX allowables from about 10,000 psi to 116,000 psi"},
        {"corin", kTenTimes, "145,000 psi from a fatigue curve at a few cycles; none as low as 1,450 psi"}}},
      {"ChapterIX_SI", "si", "Opt313chIX", {"Optsta1155"},
       {{"tempin", "273.1"}, {"presin", "1.0"}, {"odin", "0.5"}, {"strin", "1.5"}, {"efacin", "12.5"},
        {"wfacin", "700"}, {"yfacin", "350"}, {"tolin", "140"}, {"corin", "100"}},
       {{"tempin", kTenth, "27 mm tubing; no Chapter IX pipe of 2.7 m"},
        {"presin", kTenth | kTenTimes, "0.1 mm; 10 mm on a heavy wall"},
        {"odin", kTenth | kTenTimes, "0.05 mm; 5 mm"},
        {"strin", kTenth, "0.15 mm; no corrosion allowance of 15 mm"},
        {"efacin", kTenth, "1.25 %; 125 % is more than the wall", "Tolerance"},
        {"wfacin", kTenth | kTenTimes, "70 bar; 7,000 bar isostatic presses and waterjets"},
        {"yfacin", kTenth | kTenTimes, "35 bar; 3,500 bar"},
        {"tolin", kNowhere, "Chapter IX allowables from about 70 MPa to 800 MPa"},
        {"corin", kTenTimes, "1,000 MPa from a fatigue curve at a few cycles; none as low as 10 MPa"}}},
  };
  return cases;
}

// One test a case, so that each stays short on a busy machine.
class WallSlips : public WallWindow, public testing::WithParamInterface<std::size_t> {};

TEST_P(WallSlips, SlipsOfTheWorkedCaseAreRefusedWhereNoRealDesignLies) {
  const WallSlipCase& c = wallSlipCases()[GetParam()];
  open(c.units);
  choose(c.code);
  for (const char* o : c.options) choose(o);
  testkit::checkSlips({w, QLatin1String(c.units) == QLatin1String("si"), [&] { enter({}, c.cells); },
                       [this] { press("Command5"); }},
                      c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, WallSlips, testing::Range<std::size_t>(0, wallSlipCases().size()),
                         [](const auto& i) { return std::string(wallSlipCases()[i.param].name); });

// Creep-range allowables, the ones a tenfold slip once turned into a real
// looking wall: B31.3 NPS 10 at 40 bar with S = 60 MPa (bare wall
// 10.382 mm; typed 600 it gave 1.067 mm) and a B31.1 elbow of 8.625 in.
// (its outside diameter) at 900 psi with S = 8,700 psi (intrados 0.543 in.;
// typed 87,000 it gave 0.057 in.).
// The worked cases are calculated; S typed ten times over is refused naming
// the cell (no table lists an allowable above 55 ksi, 380 MPa); a tenth is a
// real allowable near the top of the creep range and is taken.
TEST_F(WallWindow, CreepRangeAllowablesTypedTenTimesOverAreRefused) {
  using namespace testkit;
  const SlipRow e{"efacin", kNowhere, "B31.3 Table 302.3.4: E from 0.60 to 1", "Factor E"};
  const SlipRow tol{"tolin", kTenth, "1.25 %; a tolerance of 125 % is more than the wall", "Tolerance"};
  const SlipRow y{"yfacin", kTenth, "0.04: between cast iron's 0 and 0.4", "Factor Y"};
  const WallSlipCase cases[] = {
      {"B313_NPS10_S60", "si", "Opt313", {},
       {{"tempin", "550"}, {"presin", "40"}, {"odin", "10"}, {"strin", "60"}, {"efacin", "0.85"},
        {"wfacin", "1"}, {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "3"}},
       {{"tempin", kTenth, "55 C; no metallic pipe runs at 5,500 C"},
        {"presin", kTenth | kTenTimes, "4 bar; 400 bar class 2500"},
        {"odin", kTenth | kTenTimes, "NPS 1; 100 in. taken as its outside diameter, B31 pipe's band top"},
        {"strin", kTenth, "6 MPa: stainless near 815 C; no allowable of 600 MPa (Table A-1 stops near 276 MPa)"},
        e,
        {"wfacin", kNowhere, "B31.3 W from 0.5 to 1", "Factor W"},
        y,
        tol,
        {"corin", kTenth, "0.3 mm; no corrosion allowance of 30 mm"}}},
      {"B311_NPS8_elbow_S8700", "eng", "Opt311", {"Optell"},
       {{"tempin", "950"}, {"presin", "900"}, {"odin", "8.625"}, {"strin", "8700"}, {"efacin", "1"},
        {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}, {"radin", "12"}},
       {{"tempin", kTenth, "95 deg F; no metallic pipe runs at 9,500 deg F"},
        {"presin", kTenth | kTenTimes, "90 psi; 9,000 psi within power piping's band (supercritical feedwater "
                                       "about 6,100 psi, 700 bar the top)"},
        {"odin", kTenth | kTenTimes, "0.86 in. tubing; 86 in. circulating water"},
        {"strin", kTenth, "870 psi: stainless near 1,500 deg F; no allowable of 87,000 psi (Table A stops near "
                          "34 ksi)"},
        {"efacin", kNowhere, "B31.1 Table 102.4.3: E from 0.60 to 1", "Factor E"},
        y,
        tol,
        {"corin", kTenth, "0.006 in.; no corrosion allowance of 0.625 in."},
        {"radin", kTenTimes, "120 in. a 14D induction bend; 1.2 in. is less than the diameter; no bend of 305 m",
         "Bend radius"}}},
  };
  // The bare wall and the intrados as worked by hand (hand/creep_allowables.py).
  const std::pair<const char*, const char*> shownWall[] = {{"Label137", "10.382"}, {"Label147", "0.543"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const WallSlipCase& c = cases[i];
    SCOPED_TRACE(c.name);
    open(c.units);
    choose(c.code);
    for (const char* o : c.options) choose(o);
    enter({}, c.cells);
    testkit::resetMessages();
    press("Command5");
    EXPECT_TRUE(texts().empty()) << texts().front().toStdString();
    EXPECT_TRUE(printable());
    EXPECT_EQ(lbl(shownWall[i].first), QString::fromLatin1(shownWall[i].second));
    checkSlips({w, QLatin1String(c.units) == QLatin1String("si"), [&] { enter({}, c.cells); },
                [this] { press("Command5"); }},
               c.rows);
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The bands the slips are held to still take the real extremes: NPS 60 X120
// line pipe, B31.8 class 4 with a hydrogen-derated T, a Chapter IX forging
// at 100,000 psi, an NPS 80 B31.3 line, cryogenic and 815 C, a half-inch
// allowance.
TEST_F(WallWindow, RealExtremesAreStillTaken) {
  const struct {
    const char* name;
    const char* units;
    const char* code;
    Pairs cells;
  } extremes[] = {
      {"NPS60_X120_B314", "eng", "Opt314", with(kLine, {{"odin", "60"}, {"strin", "120000"}, {"wfacin", "0.72"}})},
      {"NPS60_X120_B318_hydrogen", "si", "Opt318",
       {{"presin", "100"}, {"odin", "60"}, {"strin", "827"}, {"efacin", "1"}, {"wfacin", "0.4"}, {"yfacin", "0.78"},
        {"tolin", "12.5"}, {"corin", "0"}}},
      {"B313_NPS80_cryogenic", "eng", "Opt313", with(kNps4, {{"odin", "80"}, {"tempin", "-320"}, {"presin", "150"}})},
      {"B313_815C_nickel_alloy", "si", "Opt313",
       with(kNps4Si, {{"tempin", "815"}, {"strin", "13.8"}, {"presin", "3"}, {"yfacin", "0.7"}, {"wfacin", "0.5"}})},
      {"B313_half_inch_allowance", "eng", "Opt313", with(kNps4, {{"odin", "12"}, {"corin", "0.5"}})},
      // B31.1 power piping at its top: supercritical feedwater (6,100 psi) and
      // ultra-supercritical main steam (about 310 bar at 600 C; 420 bar taken).
      {"B311_supercritical_feedwater", "eng", "Opt311",
       {{"tempin", "550"}, {"presin", "6100"}, {"odin", "16"}, {"strin", "20000"}, {"efacin", "1"},
        {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0"}}},
      {"B311_USC_main_steam", "si", "Opt311",
       {{"tempin", "600"}, {"presin", "420"}, {"odin", "24"}, {"strin", "120"}, {"efacin", "1"},
        {"yfacin", "0.7"}, {"tolin", "12.5"}, {"corin", "0"}}},
      {"ChapterIX_100ksi", "eng", "Opt313chIX",
       with(kChIX, {{"wfacin", "100000"}, {"tolin", "100000"}, {"corin", "290000"}})},
  };
  for (const auto& x : extremes) {
    SCOPED_TRACE(x.name);
    open(x.units);
    choose(x.code);
    enter({}, x.cells);
    testkit::resetMessages();
    press("Command5");
    for (const QString& m : texts()) EXPECT_TRUE(m.startsWith(QLatin1String(wallthk::kNonStandard))) << m.toStdString();
    EXPECT_TRUE(printable());
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// Walls past the radius and equations past their range, typed and executed
// (hand/b31_limits.py): a wall that leaves no bore is refused naming the cell
// to mend; at or past t = D/6 (B31.3 304.1.2) the result carries the note
// and its values are red, heard as no normal result; just under, none.
struct Limit {
  const char* name;
  const char* units;
  std::vector<const char*> options;  // the code first
  Pairs cells;
  const char* refusal;  // empty: a result
  const char* focus;
  Pairs captions;
  const char* note;  // the equation range note (eqnote), empty: hidden
};
void PrintTo(const Limit& l, std::ostream* os) { *os << l.name; }

class Limits : public WallWindow, public testing::WithParamInterface<Limit> {};

TEST_P(Limits, TypedCaseIsRefusedOrCarriesItsNote) {
  const Limit& c = GetParam();
  open(c.units);
  enter(c.options, c.cells);
  testkit::resetMessages();
  press("Command5");
  if (*c.refusal) {
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], QString::fromLatin1(c.refusal));
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
    EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
    EXPECT_FALSE(shown("Frame7") || shown("Frame8") || shown("eqnote"));
    EXPECT_FALSE(printable());
    return;
  }
  for (const QString& m : texts()) EXPECT_TRUE(m.startsWith(QLatin1String(wallthk::kNonStandard))) << m.toStdString();
  for (const auto& [l, v] : c.captions) EXPECT_EQ(lbl(l), QString::fromUtf8(v)) << l;
  EXPECT_EQ(shown("eqnote"), *c.note != 0);
  if (*c.note) EXPECT_EQ(lbl("eqnote"), QString::fromLatin1(c.note));
  // The first value named (a pipe's Label137, a bend's Label147) is red past the range.
  const char* value = c.captions.empty() ? "Label137" : c.captions.front().first;
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(w, value)) == kit::kRed, *c.note != 0);
  EXPECT_TRUE(printable());
  testkit::expectHeardAndLegible();
}

// English NPS 4 (4.5 in.) at S 26000: eq. (3a) gives t = D/6 = 0.75 in. at P = 10000 psi.
const Pairs kSixth = with(kNps4, {{"strin", "26000"}, {"corin", "0"}});
// At the edge the code's Y is the typed 0.4, and the typed Y's wall is kept;
// a hair past it, the code's Y (0.39999) gives the thicker wall.
const char* const kAtSixth =
    "t = 0.750 in. >= D/6 = 0.750 in.: special consideration required (B31.3 304.1.2(b)); not a normal result. "
    "The Y typed, 0.4, kept: a wall no thinner than with the Y of B31.3 304.1.1 for t >= D/6 (0.4000).";
// 10001 psi: t = 10001 x 4.5 / (2 (26000 + 0.4 x 10001)) = 0.750065 in., past D/6 by less than the note's
// third decimal: it takes the fourth, never "0.750 >= 0.750".
const char* const kPastSixth =
    "t = 0.7501 in. >= D/6 = 0.7500 in.: special consideration required (B31.3 304.1.2(b)); not a normal result. "
    "The Y of B31.3 304.1.1 for t >= D/6 used: 0.4000.";
// B31.4 and B31.8, 16 in., 400 bar, X52 (359 MPa), F 0.72: 31.445 mm, D/t
// 12.9 (hand/heavy_walls.py).
const Pairs kX52Si = {{"presin", "400"}, {"odin", "16"}, {"strin", "359"}, {"efacin", "1"}, {"wfacin", "0.72"},
                      {"yfacin", "1"},   {"tolin", "0"}, {"corin", "0"}};
const Pairs kEighthSi = {{"presin", "40"}, {"odin", "0.125"}, {"strin", "137.9"}, {"efacin", "0.85"},
                         {"wfacin", "1"},  {"yfacin", "0.4"},  {"tolin", "12.5"},  {"corin", "6"}};
// 1e-300 in., typed in full (the entry check refuses "1e" on the way).
const std::string kTiny = "0." + std::string(299, '0') + "1";

INSTANTIATE_TEST_SUITE_P(
    Wallthk, Limits,
    testing::Values(
        // The case of the issue: NPS 1/8 (10.287 mm) with 6 mm of allowance,
        // tm 7.055 mm past D/2 5.144 mm; with 3 mm, tm 3.626 mm and no wall
        // of the size is that heavy.
        Limit{"Eighth_6mm", "si", {"Opt313"}, kEighthSi,
              "Fatal Error - Corrosion Allowance: 6.000 mm leaves no bore: with the tolerance of 12.5 % the min wall "
              "including corrosion and tolerance, 7.055 mm, reaches half the outside diameter, 5.144 mm (D 10.287 "
              "mm). Reduce the allowance or the tolerance, or take a larger D.",
              "corin", {}, ""},
        Limit{"Eighth_3mm", "si", {"Opt313"}, with(kEighthSi, {{"corin", "3"}}), "", "",
              {{"Label137", "0.173"}, {"Label138", "3.626"}, {"Label139", "none"}, {"Label140", "no match"}}, ""},
        // With 4.3243 mm the minimum wall (t 0.173 mm, tm = (t + c) / 0.875 =
        // 5.13995 mm) leaves a bore of 10.287 - 2 tm = 0.0071 mm: shown, but
        // no normal result.
        Limit{"Eighth_7umBore", "si", {"Opt313"}, with(kEighthSi, {{"corin", "4.3243"}}), "", "",
              {{"Label137", "0.173"}, {"Label138", "5.140"}},
              "Bore d = D - 2 tm = 0.007 mm, under 0.100 mm: not a normal result."},
        Limit{"JustUnderSixth", "eng", {"Opt313"}, with(kSixth, {{"presin", "9999"}}), "", "",
              {{"Label137", "0.750"}, {"Label138", "0.857"}}, ""},
        Limit{"AtSixth", "eng", {"Opt313"}, with(kSixth, {{"presin", "10000"}}), "", "",
              {{"Label137", "0.750"}, {"Label138", "0.857"}, {"Label139", "none"}}, kAtSixth},
        Limit{"PastSixth", "eng", {"Opt313"}, with(kSixth, {{"presin", "10001"}}), "", "",
              {{"Label137", "0.750"}, {"Label138", "0.857"}}, kPastSixth},
        // P/SE 1 ulp over 0.385 (7700.000000000001 psi is the next double
        // above 7700; S E 20000) and 7e-6 over: never "0.3850 > 0.385".
        Limit{"PseUlpOver", "eng", {"Opt313"},
              with(kNps4, {{"tempin", "1000"}, {"presin", "7700.000000000001"}, {"yfacin", "0.7"}, {"corin", "0"}}),
              "", "",
              {{"Label137", "0.682"}, {"Label138", "0.780"}},
              "P/SE = 0.385000000001 > 0.385: special consideration required (B31.3 304.1.2(b)); not a normal result."},
        Limit{"Pse7e6Over", "eng", {"Opt313"},
              with(kNps4, {{"tempin", "1000"}, {"presin", "7700.14"}, {"yfacin", "0.7"}, {"corin", "0"}}),
              "", "", {{"Label137", "0.682"}, {"Label138", "0.780"}},
              "P/SE = 0.38501 > 0.385: special consideration required (B31.3 304.1.2(b)); not a normal result."},
        Limit{"PastSixth_B311", "eng", {"Opt311"}, with(kSixth, {{"presin", "5500"}, {"strin", "20000"}, {"corin", "0.25"}}),
              "", "", {{"Label137", "0.559"}, {"Label138", "0.924"}},
              "t + A = 0.809 in. >= Do/6 = 0.750 in.: not a normal result. The y of B31.1 Table 104.1.2(A) for Do/tm < 6 "
              "in ferritic and austenitic steels to 900 F used: 0.3904."},
        // The NPS 2 at 10000 psi in SI (689.476 bar, 137.895 MPa):
        // 12.748 mm with the code's Y (0.502 in.), 12.568 mm (0.495 in.) with
        // the typed 0.4; cast iron's Y 0 gives the thicker 15.081 mm, kept.
        Limit{"Nps2_CodeY_SI", "si", {"Opt313"},
              {{"presin", "689.476"}, {"odin", "2"}, {"strin", "137.895"}, {"efacin", "1"}, {"wfacin", "1"},
               {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0"}},
              "", "", {{"Label137", "12.748"}, {"sizenote", "NPS 2: outside diameter 60.325 mm."}},
              "t = 12.748 mm >= D/6 = 10.054 mm and P/SE = 0.5000 > 0.385: special consideration required (B31.3 "
              "304.1.2(b)); not a normal result. The Y of B31.3 304.1.1 for t >= D/6 used: 0.3660."},
        Limit{"Nps2_TypedYThicker_B311", "eng", {"Opt311"},
              {{"presin", "10000"}, {"odin", "2"}, {"strin", "20000"}, {"efacin", "1"}, {"yfacin", "0"},
               {"tolin", "12.5"}, {"corin", "0"}},
              "", "", {{"Label137", "0.594"}, {"Label138", "0.679"}},
              "t + A = 0.594 in. >= Do/6 = 0.396 in.: not a normal result. The y typed, 0, kept: a wall no thinner than "
              "with the y of B31.1 Table 104.1.2(A) for Do/tm < 6 in ferritic and austenitic steels to 900 F (0.3660)."},
        // A bend whose extrados stays within D/6: each wall its own Y.
        Limit{"Bend_EachWallItsY", "eng", {"Opt313", "Optell"},
              {{"presin", "8000"}, {"odin", "2.375"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"},
               {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0"}, {"radin", "3.5625"}},
              "", "", {{"Label147", "0.502"}, {"Label148", "0.410"}, {"Label149", "0.365"}},
              "intrados t = 0.502 in. >= D/6 = 0.396 in. and P/SE = 0.4000 > 0.385: special consideration required "
              "(B31.3 304.1.2(b)); not a normal result. The Y of B31.3 304.1.1 for t >= D/6 used at the intrados (0.3660) "
              "and centre line (0.3956); the Y typed, 0.4, at the extrados."},
        Limit{"X52_400bar_B314", "si", {"Opt314"}, kX52Si, "", "", {{"Label137", "31.445"}},
              "D/t = 12.9 < 20: the hoop stress equation may not apply below D/t 20 (B31.4 402.3); not a normal "
              "result."},
        Limit{"X52_400bar_B318", "si", {"Opt318"}, kX52Si, "", "", {{"Label137", "31.445"}},
              "D/t = 12.9 < 20: the thin-wall equation of 841.11 may not apply below D/t 20 (B31.4 402.3 for the "
              "same equation); not a normal result."},
        Limit{"X52_Dt20_B314", "eng", {"Opt314"}, with(kLine, {{"presin", "3744"}, {"odin", "16"}, {"corin", "0"}}), "",
              "", {{"Label137", "0.800"}}, ""},
        // With the code's Y the wall at 19500 psi is the Lame 1.997 in.: the
        // tolerance takes it past D/2. At 28125 psi, past S E W, no wall
        // holds the pressure (hand/heavy_walls.py).
        Limit{"NoBore_Tolerance", "eng", {"Opt313"}, with(kNps4, {{"presin", "19500"}, {"corin", "0"}}),
              "Fatal Error - Tolerance: 12.5 % leaves no bore: the min wall including corrosion and tolerance, 2.282 "
              "in., reaches half the outside diameter, 2.250 in. (D 4.500 in.). Reduce the tolerance or the pressure.",
              "tolin", {}, ""},
        Limit{"NoBore_PastSEW", "eng", {"Opt313"}, with(kNps4, {{"presin", "28125"}, {"corin", "0"}}),
              "Fatal Error - Internal Pressure P: no pipe carries this pressure at this allowable stress: bare "
              "minimum thickness t, 2.250 in., reaches half the outside diameter, 2.250 in. (D 4.500 in.) and "
              "leaves no bore. Lower the pressure or take a material of higher allowable stress.",
              "presin", {}, ""},
        Limit{"NoBore_Pressure", "eng", {"Opt313"}, with(kNps4, {{"presin", "40000"}, {"corin", "0"}}),
              "Fatal Error - Internal Pressure P: no pipe carries this pressure at this allowable stress: bare "
              "minimum thickness t, 2.500 in., reaches half the outside diameter, 2.250 in. (D 4.500 in.) and "
              "leaves no bore. Lower the pressure or take a material of higher allowable stress.",
              "presin", {}, ""},
        Limit{"NoBore_BendIntrados", "eng", {"Opt313", "Optell"},
              with(kNps4, {{"odin", "0.5"}, {"radin", "1"}, {"corin", "0.22"}}),
              "Fatal Error - Corrosion Allowance: 0.220 in. leaves no bore: with the tolerance of 12.5 % the "
              "intrados min wall including corrosion and tolerance, 0.260 in., reaches half the outside diameter, "
              "0.250 in. (D 0.500 in.). Reduce the allowance or the tolerance, or take a larger D.",
              "corin", {}, ""},
        Limit{"NoBore_B314", "eng", {"Opt314"}, with(kLine, {{"odin", "0.5"}, {"corin", "0.25"}, {"tolin", "0"}}),
              "Fatal Error - Corrosion Allowance: 0.250 in. leaves no bore: with the tolerance of 0 % the min wall "
              "including corrosion and tolerance, 0.257 in., reaches half the outside diameter, 0.250 in. (D 0.500 "
              "in.). Reduce the allowance or the tolerance, or take a larger D.",
              "corin", {}, ""},
        // The diameters real pipe and tube have: a 0.2 in. tube and a 144 in.
        // water line are taken as outside diameters; 0.1 in., 1e-300 in. and
        // 145 in. are refused naming D; a pipeline's largest line pipe is 84 in.
        Limit{"D_0_2_tube", "eng", {"Opt313"}, with(kNps4, {{"odin", "0.2"}}), "", "",
              {{"Label137", "0.002"}, {"Label138", "0.074"}, {"Label139", "none"}, {"Label140", "No match"}}, ""},
        Limit{"D_144", "eng", {"Opt313"}, with(kNps4, {{"odin", "144"}}), "", "",
              {{"Label137", "1.782"}, {"Label138", "2.108"}, {"Label139", "none"}}, ""},
        Limit{"D_0_1", "eng", {"Opt313"}, with(kNps4, {{"odin", "0.1"}}),
              "Fatal Error - Nominal Diameter D: value out of range (0.118111 <= value <= 144.094 in.).", "odin", {}, ""},
        Limit{"D_1e-300", "eng", {"Opt313"}, with(kNps4, {{"odin", kTiny.c_str()}}),
              "Fatal Error - Nominal Diameter D: value out of range (0.118111 <= value <= 144.094 in.).", "odin", {}, ""},
        // In SI the diameter is in inches too, and the refusal says so: NPS 16
        // typed as its 406.4 mm; English is refused without the word.
        Limit{"D_145", "si", {"Opt313"}, with(kNps4Si, {{"odin", "145"}}),
              "Fatal Error - Nominal Diameter D: value out of range (0.118111 <= value <= 144.094 in.). In SI as in "
              "English units D is typed in inches: a nominal size, or an outside diameter in inches (mm / 25.4).",
              "odin", {}, ""},
        Limit{"D_406_4mm_B314", "si", {"Opt314"}, with(kX52Si, {{"odin", "406.4"}}),
              "Fatal Error - Outside Diameter D: value out of range (0.118111 <= value <= 84.0157 in.). In SI as in "
              "English units D is typed in inches: a nominal size, or an outside diameter in inches (mm / 25.4).",
              "odin", {}, ""},
        Limit{"D_84_B314", "eng", {"Opt314"}, with(kLine, {{"odin", "84"}}), "", "", {{"Label137", "1.122"}}, ""},
        Limit{"D_85_B314", "eng", {"Opt314"}, with(kLine, {{"odin", "85"}}),
              "Fatal Error - Outside Diameter D: value out of range (0.118111 <= value <= 84.0157 in.).", "odin", {}, ""},
        // A minimum wall above NPS 1/8's heaviest (0.095 in.) by 4.3e-7 in.:
        // the three more decimals its box holds read equal, so it shows one
        // unit of the last of them above it.
        Limit{"NoMatchDigits", "eng", {"Opt313"},
              with(kNps4, {{"presin", "1"}, {"odin", "0.125"}, {"corin", "0.0831152"}}), "", "",
              {{"Label138", "0.095001"}, {"Label139", "none"}, {"Label140", "no match"}}, ""}),
    [](const testing::TestParamInfo<Limit>& i) {
      std::string n = i.param.name;
      for (char& ch : n)
        if (ch == '-') ch = '_';
      return n;
    });

// A run from NPS 1/8 with 6 mm of allowance: the sizes with no bore say so in
// their rows, red and heard so; the others show their numbers
// (hand/b31_limits.py).
TEST_F(WallWindow, RunRowsWithNoBoreSaySoPictures) {
  open("si");
  choose("Opt313");
  enter({"Optmanysize"}, with(kEighthSi, {{"odin", "0"}}), 0.125, 0.5);
  testkit::resetMessages();
  press("Command5");
  EXPECT_TRUE(texts().empty());
  ASSERT_TRUE(shown("Frame4"));
  const char* const rows[][5] = {{"Label29", "Label47", "Label73", "Label91", "Label115"},
                                 {"Label30", "Label48", "Label74", "Label96", "Label116"},
                                 {"Label31", "Label49", "Label75", "Label97", "Label117"}};
  const char* const want[][5] = {{"0.125", "0.173", "7.055", "no bore", "tm >= D/2"},
                                 {"0.25", "0.231", "7.121", "no bore", "tm >= D/2"},
                                 {"0.375", "0.289", "7.187", "none", "no match"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(lbl(rows[r][c]), want[r][c]) << rows[r][c];
  const auto colour = [this](const char* l) { return testkit::lettersSaid(kit::control<QLabel>(w, l)); };
  EXPECT_EQ(colour("Label73"), kit::kRed);
  EXPECT_EQ(colour("Label91"), kit::kRed);
  EXPECT_NE(colour("Label75"), kit::kRed);
  EXPECT_TRUE(printable());
  testkit::savePng(w, QStringLiteral("wallthkin_run_no_bore"));
  testkit::expectHeardAndLegible();
  // A change of input takes the red away with the results.
  type("corin", QStringLiteral("1"));
  press("Command5");
  EXPECT_NE(colour("Label73"), kit::kRed);
}

TEST_F(WallWindow, EveryCellDeclaresItsRangeUnderEachCode) {
  open("si");
  for (const char* code : {"Opt311", "Opt313", "Opt313chIX", "Opt314", "Opt318"}) {
    choose(code);
    EXPECT_EQ(testkit::undeclaredFields(w), QStringList()) << code;
  }
  choose("Opt313chIX");
  EXPECT_EQ(kit::fieldRange(cell("wfacin")).quantity, kit::Quantity::InternalPressure);
  choose("Opt318");
  EXPECT_EQ(kit::fieldRange(cell("wfacin")).quantity, kit::Quantity::DesignFactorF);
}

}  // namespace
