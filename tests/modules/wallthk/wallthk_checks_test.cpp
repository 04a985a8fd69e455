// The input checks of Execute (message and the cell that takes the focus),
// the size range check, and every value a user can type ending in a message
// or in finite captions.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "modules/wallthk/wallthkcaptionscalc.h"

namespace {

using wallthk::Cells;
using wallthk::Choice;
using wallthk::Code;

// Valid cases of each code, in the window's units.
constexpr Cells kB31 = {.presin = 500, .odin = 4, .strin = 20000, .efacin = 1, .wfacin = 1, .yfacin = 0.4,
                        .tolin = 12.5, .corin = 0.0625, .radin = 6.75};
constexpr Cells kLine = {.presin = 1000, .odin = 12.75, .strin = 52000, .efacin = 1, .wfacin = 0.72,
                         .yfacin = 0.9, .tolin = 12.5, .corin = 0.05};
constexpr Cells kChIX = {.tempin = 10.75, .presin = 0.05, .odin = 0.02, .strin = 0.0625, .efacin = 12.5,
                         .wfacin = 10000, .yfacin = 5000, .tolin = 20000, .corin = 14500};

constexpr Choice kB313 = {.code = Code::B313};
constexpr Choice kB311 = {.code = Code::B311};
constexpr Choice kBend = {.code = Code::B313, .elbow = true};
constexpr Choice kRun = {.code = Code::B313, .severalSizes = true, .firstIndex = 5, .lastIndex = 9};
constexpr Choice kB314 = {.code = Code::B314};
constexpr Choice kB318 = {.code = Code::B318};
constexpr Choice kChIXPlus = {.code = Code::B313ChIX};
constexpr Choice kChIXMinus = {.code = Code::B313ChIX, .minusBasis = true};

// The band each factor's refusal states: the range table's, worded as the
// range check words it (the window names the cell before it).
constexpr const char* kWBand = "value out of range (0.5 <= value <= 1).";
constexpr const char* kB314FBand = "value out of range (0.3 <= value <= 0.72).";
constexpr const char* kB318FBand = "value out of range (0.3 <= value <= 0.8).";
constexpr const char* kEBand = "value out of range (0.45 <= value <= 1).";
constexpr const char* kYBand = "value out of range (0 <= value <= 0.7).";
constexpr const char* kTBand = "value out of range (0.5 <= value <= 1).";

struct CheckCase {
  const char* name;
  Choice choice;
  Cells cells;
  const char* message;  // nullptr: passes
  const char* focus;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

Cells set(Cells c, double Cells::*field, double v) {
  c.*field = v;
  return c;
}

const std::vector<CheckCase>& checkCases() {
  using namespace wallthk;
  static const std::vector<CheckCase> cases = {
      {"B313Valid", kB313, kB31, nullptr, ""},
      // 0 is no mill tolerance (pipe bought to a minimum wall), as its band says.
      {"B313Tol0", kB313, set(kB31, &Cells::tolin, 0), nullptr, ""},
      {"B311Tol0", kB311, set(kB31, &Cells::tolin, 0), nullptr, ""},
      {"B318Tol0", kB318, set(kLine, &Cells::tolin, 0), nullptr, ""},
      {"B314Tol0", kB314, set(kLine, &Cells::tolin, 0), nullptr, ""},
      {"B313W05", kB313, set(kB31, &Cells::wfacin, 0.5), nullptr, ""},
      {"B313W1", kB313, set(kB31, &Cells::wfacin, 1.0), nullptr, ""},
      {"B313W049", kB313, set(kB31, &Cells::wfacin, 0.49), kWBand, "wfacin"},
      {"B313W101", kB313, set(kB31, &Cells::wfacin, 1.01), kWBand, "wfacin"},
      {"B311W0", kB311, set(kB31, &Cells::wfacin, 0), nullptr, ""},
      {"B314F072", kB314, kLine, nullptr, ""},
      {"B314F073", kB314, set(kLine, &Cells::wfacin, 0.73), kB314FBand, "wfacin"},
      {"B314FEmpty", kB314, set(kLine, &Cells::wfacin, 0), kM1, "wfacin"},
      {"B318F0", kB318, set(kLine, &Cells::wfacin, 0), kM1, "wfacin"},
      // Mend: B31.8 841.114, F at most 0.80 (1.5 gave a third of the wall).
      {"B318F080", kB318, set(kLine, &Cells::wfacin, 0.8), nullptr, ""},
      {"B318F081", kB318, set(kLine, &Cells::wfacin, 0.81), kB318FBand, "wfacin"},
      {"B318F15", kB318, set(kLine, &Cells::wfacin, 1.5), kB318FBand, "wfacin"},
      {"B318T0", kB318, set(kLine, &Cells::yfacin, 0), kM1, "yfacin"},
      {"B314T0", kB314, set(kLine, &Cells::yfacin, 0), nullptr, ""},
      {"BendRadiusEqualsDo", kBend, set(set(kB31, &Cells::odin, 4.5), &Cells::radin, 4.5), kM2, "radin"},
      {"BendRadiusEqualsDoSI", {.code = Code::B311, .si = true, .elbow = true},
       set(set(kB31, &Cells::odin, 4.5), &Cells::radin, 114.3), kM2, "radin"},
      {"BendRadiusAboveDo", kBend, set(set(kB31, &Cells::odin, 4.5), &Cells::radin, 4.51), nullptr, ""},
      // After Clear every cell is "0": the first test of the code refuses.
      {"B311AllZero", kB311, {}, kM1, "presin"},
      {"B313AllZero", kB313, {}, kM1, "presin"},
      {"B314AllZero", kB314, {}, kM1, "presin"},
      {"B318AllZero", kB318, {}, kM1, "presin"},
      {"ChIXAllZero", kChIXPlus, {}, kM1, "tempin"},
      {"B313NegativeCorrosion", kB313, set(kB31, &Cells::corin, -0.1), kM1Zero, "corin"},
      {"B313NegativeDiameter", kRun, set(kB31, &Cells::odin, -1), kM1Zero, "odin"},
      {"B313ZeroStress", kB313, set(kB31, &Cells::strin, 0), kM1, "strin"},
      {"B313ZeroE", kB313, set(kB31, &Cells::efacin, 0), kM1, "efacin"},
      // Y = 0.0 for cast iron (B31.3 Table 304.1.1); the range table's band
      // 0 to 0.7 holds for B31.1 as for B31.3.
      {"B311ZeroY", kB311, set(kB31, &Cells::yfacin, 0), nullptr, ""},
      {"B313ZeroY", kB313, set(kB31, &Cells::yfacin, 0), nullptr, ""},
      {"B313NegativeY", kB313, set(kB31, &Cells::yfacin, -0.1), kM1Zero, "yfacin"},
      {"B314NegativeTol", kB314, set(kLine, &Cells::tolin, -1), kM1Zero, "tolin"},
      // Mends: 100 % mill tolerance leaves no wall under any code.
      {"B311Tol100", kB311, set(kB31, &Cells::tolin, 100), kTolerance, "tolin"},
      {"B313Tol100", kB313, set(kB31, &Cells::tolin, 100), kTolerance, "tolin"},
      {"B314Tol100", kB314, set(kLine, &Cells::tolin, 100), kTolerance, "tolin"},
      {"B318Tol150", kB318, set(kLine, &Cells::tolin, 150), kTolerance, "tolin"},
      {"ChIXTol100", kChIXPlus, set(kChIX, &Cells::efacin, 100), kTolerance, "efacin"},
      {"B313Tol1e308", kB313, set(kB31, &Cells::tolin, 1e308), kTolerance, "tolin"},
      // Mends: E at most 1 (every code), Y at most 0.7 (B31.1, B31.3), the
      // B31.8 T at most 1; each refusal names its factor.
      {"B313E1", kB313, set(kB31, &Cells::efacin, 1.0), nullptr, ""},
      {"B313E15", kB313, set(kB31, &Cells::efacin, 1.5), kEBand, "efacin"},
      // E typed a tenth (0.085) or just under the least joint factor of any
      // table (0.45): the band is stated, not "1.0 >= E > 0", which they meet.
      {"B313E0085", kB313, set(kB31, &Cells::efacin, 0.085), kEBand, "efacin"},
      {"B313E0449", kB313, set(kB31, &Cells::efacin, 0.449), kEBand, "efacin"},
      {"B313E045", kB313, set(kB31, &Cells::efacin, 0.45), nullptr, ""},
      {"B318T03", kB318, set(kLine, &Cells::yfacin, 0.3), kTBand, "yfacin"},
      {"B318F02", kB318, set(kLine, &Cells::wfacin, 0.2), kB318FBand, "wfacin"},
      {"B311E1e308", kB311, set(kB31, &Cells::efacin, 1e308), kEBand, "efacin"},
      {"B314E101", kB314, set(kLine, &Cells::efacin, 1.01), kEBand, "efacin"},
      {"B318E2", kB318, set(kLine, &Cells::efacin, 2), kEBand, "efacin"},
      {"BendE11", kBend, set(kB31, &Cells::efacin, 1.1), kEBand, "efacin"},
      {"RunE11", kRun, set(kB31, &Cells::efacin, 1.1), kEBand, "efacin"},
      // 0.7 is B31.3 Table 304.1.1's from 1000 F.
      {"B313Y07", kB313, set(set(kB31, &Cells::yfacin, 0.7), &Cells::tempin, 1000), nullptr, ""},
      {"B313Y071", kB313, set(kB31, &Cells::yfacin, 0.71), kYBand, "yfacin"},
      {"B311Y1e308", kB311, set(kB31, &Cells::yfacin, 1e308), kYBand, "yfacin"},
      {"B318T1", kB318, set(kLine, &Cells::yfacin, 1.0), nullptr, ""},
      {"B318T11", kB318, set(kLine, &Cells::yfacin, 1.1), kTBand, "yfacin"},
      {"B314YNotRead", kB314, set(kLine, &Cells::yfacin, 5), nullptr, ""},
      // Mends: no diameter for a bend, one size, B31.4 or B31.8.
      {"BendD0", kBend, set(kB31, &Cells::odin, 0), kM1, "odin"},
      {"OneSizeD0", kB313, set(kB31, &Cells::odin, 0), kM1, "odin"},
      {"B314D0", kB314, set(kLine, &Cells::odin, 0), kM1, "odin"},
      {"B318D0", kB318, set(kLine, &Cells::odin, 0), kM1, "odin"},
      {"RunD0", kRun, set(kB31, &Cells::odin, 0), nullptr, ""},
      // Chapter IX.
      {"ChIXValid", kChIXPlus, kChIX, nullptr, ""},
      {"ChIXPf0", kChIXPlus, set(kChIX, &Cells::yfacin, 0), nullptr, ""},
      {"ChIXP0", kChIXPlus, set(kChIX, &Cells::wfacin, 0), kM1, "wfacin"},
      {"ChIXS0", kChIXPlus, set(kChIX, &Cells::tolin, 0), kM1, "tolin"},
      {"ChIXNegativeSa", kChIXPlus, set(kChIX, &Cells::corin, -1), kM1Zero, "corin"},
      {"ChIXNegativeC1", kChIXPlus, set(kChIX, &Cells::odin, -0.01), kM1Zero, "odin"},
      {"ChIXMinusHalfD", kChIXMinus, set(kChIX, &Cells::presin, 5.375), kM1NoDiameter, "presin"},
      {"ChIXMinusAboveHalfD", kChIXMinus, set(kChIX, &Cells::presin, 6), kM1NoDiameter, "presin"},
      // Mend: a run needs both ends, in order.
      {"RunValid", kRun, kB31, nullptr, ""},
      {"RunNoFirst", {.code = Code::B313, .severalSizes = true, .lastIndex = 9}, kB31, kRangeIllogical, ""},
      {"RunNoLast", {.code = Code::B311, .severalSizes = true, .firstIndex = 5}, kB31, kRangeIllogical, ""},
      {"RunReversed", {.code = Code::B313, .severalSizes = true, .firstIndex = 10, .lastIndex = 3}, kB31,
       kRangeIllogical, ""},
      {"RunBeyondTable", {.code = Code::B313, .severalSizes = true, .firstIndex = 30, .lastIndex = wallthk::kSizes + 1}, kB31,
       kRangeIllogical, ""},
      {"RunTooLong", {.code = Code::B313, .severalSizes = true, .firstIndex = 5, .lastIndex = 23}, kB31, nullptr,
       ""},
      // A denormal E is no joint efficiency: refused with E's own message.
      {"B313EDenormal", kB313, set(kB31, &Cells::efacin, 1e-320), kEBand, "efacin"},
      // A run of sizes none of which has a bore says so in each row (NoBore).
      {"RunSTiny", kRun, set(kB31, &Cells::strin, 1e-300), nullptr, ""},
      // Values that overflow on conversion or in the formulas.
      {"HugePressureSI", {.code = Code::B313, .si = true}, set(kB31, &Cells::presin, 1e308), kOutOfRange, "presin"},
      {"HugeStressSI", {.code = Code::B314, .si = true}, set(kLine, &Cells::strin, 1e308), kOutOfRange, "strin"},
      {"HugePressure", kB313, set(kB31, &Cells::presin, 1e308), kOutOfRange, ""},
      {"NoCode", {}, {}, nullptr, ""},
  };
  return cases;
}

class InputCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(InputCheck, MessageAndFocus) {
  const CheckCase& c = GetParam();
  const wallthk::Input in = wallthk::toWorking(c.cells, c.choice);
  const wallthk::Result r = wallthk::execute(in);
  EXPECT_EQ(r.fatal.toStdString(), std::string(c.message ? c.message : ""));
  EXPECT_EQ(r.focus.toStdString(), std::string(c.focus));
  const kit::CaptionSheet s = wallthk::captions(in, r);
  if (c.message || c.choice.code == Code::None) {
    // Nothing computed: no result caption, no frame, no thread-cut note.
    EXPECT_FALSE(r.hasResults());
    EXPECT_EQ(s.window(wallthk::kWindow).size(), 1) << "only Label161";
    EXPECT_TRUE(s.has(wallthk::kWindow, "Label161"));
  } else {
    EXPECT_TRUE(r.hasResults());
    EXPECT_EQ(s.visibleOf(wallthk::kWindow, "thredcut2"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Wallthk, InputCheck, testing::ValuesIn(checkCases()),
                         [](const testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

// A wall with no bore: one pipe or bend is refused naming the cell that
// makes it so (the pressure, the largest allowance, else the tolerance); a
// run of sizes shows every row, each saying it has no bore.
TEST(WallthkNoBore, RefusedNamingTheCellToMend) {
  using namespace wallthk;
  struct Case {
    const char* name;
    Choice choice;
    Cells cells;
    const char* focus;
    const char* words;
  };
  // B31.3 eq. (3a) with a strength of next to nothing: t = P D / 2 P Y =
  // 4.5 / 0.8 = 5.625 in. >= 2.25 in. B31.4: t = 1000 x 0.5 / (2 x 52000 x 0.72) = 0.00668 in., tm =
  // t + 0.25 >= 0.25. Chapter IX: t = 0.3 (1 - e^-0.5) = 0.118 in., tn =
  // (0.118 + 0.1 + 0.05 + 0.02) / 0.875 = 0.329 in. >= 0.25, ca the largest.
  const Case cases[] = {
      {"B313SDenormal", kB313, set(kB31, &Cells::strin, 1e-320), "presin", kNoPipe},
      {"BendSDenormal", kBend, set(kB31, &Cells::strin, 1e-320), "presin", "intrados bare minimum thickness"},
      {"B314STiny", kB314, set(kLine, &Cells::strin, 1e-3), "presin", kNoPipe},
      // Past D/6 the wall takes the code's Y (hand/heavy_walls.py): at P
      // 19500 the Lame wall is 1.997 in., the tolerance takes it past D/2;
      // at 28125, past S E W, no wall holds the pressure.
      {"B313Tolerance", kB313, set(set(kB31, &Cells::corin, 0), &Cells::presin, 19500), "tolin",
       "12.5 % leaves no bore: the min wall including corrosion and tolerance, 2.282 in., reaches half the outside "
       "diameter, 2.250 in. (D 4.500 in.). Reduce the tolerance or the pressure."},
      {"B313PastSEW", kB313, set(set(kB31, &Cells::corin, 0), &Cells::presin, 28125), "presin",
       "no pipe carries this pressure at this allowable stress: bare minimum thickness t, 2.250 in., reaches half "
       "the outside diameter, 2.250 in. (D 4.500 in.) and leaves no bore."},
      {"B314Allowance", kB314, set(set(set(kLine, &Cells::odin, 0.5), &Cells::corin, 0.25), &Cells::tolin, 0),
       "corin",
       "0.250 in. leaves no bore: with the tolerance of 0 % the min wall including corrosion and tolerance, 0.257 "
       "in., reaches half the outside diameter, 0.250 in. (D 0.500 in.)."},
      // A tolerance of 99.9 % divides t + c by 0.001 (the band stops the
      // cell at 50 % first); a c0 of half the diameter on the D + 2 c0
      // basis leaves no bore though D + 2 c0 stands.
      {"B313Tol99", kB313, set(kB31, &Cells::tolin, 99.9), "corin", "0.063 in. leaves no bore"},
      {"ChIXPlusHalfD", kChIXPlus, set(kChIX, &Cells::presin, 5.375), "presin", "5.375 in. leaves no bore"},
      {"ChIXAllowances", kChIXPlus,
       {.tempin = 0.5, .presin = 0.05, .odin = 0.02, .strin = 0.1, .efacin = 12.5, .wfacin = 10000, .yfacin = 0,
        .tolin = 20000, .corin = 14500},
       "strin", "0.100 in. leaves no bore: with the tolerance of 12.5 % the min wall including corrosion and "
                "tolerance, 0.329 in."},
  };
  for (const Case& c : cases) {
    const Result r = execute(toWorking(c.cells, c.choice));
    EXPECT_FALSE(r.hasResults()) << c.name;
    EXPECT_TRUE(r.fatalIsReason) << c.name;
    EXPECT_EQ(r.focus.toStdString(), c.focus) << c.name;
    EXPECT_TRUE(r.fatal.contains(QString::fromLatin1(c.words))) << c.name << ": " << r.fatal.toStdString();
  }
  const Result run = execute(toWorking(set(kB31, &Cells::strin, 1e-300), kRun));
  ASSERT_TRUE(run.hasResults());
  ASSERT_EQ(run.rows.size(), 5);
  const kit::CaptionSheet s = captions(toWorking(set(kB31, &Cells::strin, 1e-300), kRun), run);
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(run.rows[k].noBore) << k;
    const TableRowLabels l = tableRow(k);
    EXPECT_EQ(s.text(kWindow, l.wall), "no bore");
    EXPECT_EQ(s.text(kWindow, l.schedule), "t >= D/2");
    EXPECT_EQ(s.colorOf(kWindow, l.tm), kit::kRed);
  }
}

// The size range the lists report (Label136 and the notice).
TEST(WallthkRange, Checkrange) {
  struct Row {
    int first, last, nsizes;
    const char* count;
    const char* message;
  };
  const Row rows[] = {{5, 22, 18, "18", ""},
                      {5, 23, 19, "19", wallthk::kRangeTooLarge},
                      {10, 3, -6, "0", wallthk::kRangeIllogical},
                      {7, 7, 1, "1", ""},
                      {1, 38, 38, "38", wallthk::kRangeTooLarge}};
  for (const Row& row : rows) {
    const wallthk::RangeCheck c = wallthk::checkrange(row.first, row.last);
    EXPECT_EQ(c.nsizes, row.nsizes);
    EXPECT_EQ(c.message.toStdString(), std::string(row.message));
    kit::CaptionSheet s;
    wallthk::rangeCaption(s, c);
    EXPECT_EQ(s.text(wallthk::kWindow, "Label136").toStdString(), std::string(row.count));
  }
}

// SI cells reach the working units with the program's factors (25.4,
// 14.5038, 145.038); the diameter cell stays in inches outside Chapter IX.
TEST(WallthkUnits, CellsToWorkingUnits) {
  const wallthk::Input b = wallthk::toWorking(
      {.tempin = 20, .presin = 4.7, .odin = 30, .strin = 17.237, .corin = 1.5, .radin = 762},
      {.code = Code::B313, .si = true, .elbow = true});
  EXPECT_DOUBLE_EQ(b.P, 4.7 * 14.5038);
  EXPECT_DOUBLE_EQ(b.S, 17.237 * 145.038);
  EXPECT_DOUBLE_EQ(b.D, 30);
  EXPECT_DOUBLE_EQ(b.c, 1.5 / 25.4);
  EXPECT_DOUBLE_EQ(b.R, 30);
  const wallthk::Input k = wallthk::toWorking(kChIX, kChIXPlus);
  EXPECT_DOUBLE_EQ(k.D, 10.75);
  EXPECT_DOUBLE_EQ(k.c0, 0.05);
  EXPECT_DOUBLE_EQ(k.c1, 0.02);
  EXPECT_DOUBLE_EQ(k.c, 0.0625);
  EXPECT_DOUBLE_EQ(k.tol, 12.5);
  EXPECT_DOUBLE_EQ(k.P, 10000);
  EXPECT_DOUBLE_EQ(k.Pf, 5000);
  EXPECT_DOUBLE_EQ(k.S, 20000);
  EXPECT_DOUBLE_EQ(k.Sa, 14500);
}

// Every cell of every code, one at a time, at the values a user can type
// (an empty cell reads 0): a message, or captions that are all finite.
TEST(WallthkBadInput, EveryValueEndsInAMessageOrFiniteCaptions) {
  const double values[] = {0, -1, 1, 1e-308, 1e308, -1e308, 99.99999999};
  double Cells::*const fields[] = {&Cells::tempin, &Cells::presin, &Cells::odin,  &Cells::strin, &Cells::efacin,
                                   &Cells::wfacin, &Cells::yfacin, &Cells::tolin, &Cells::corin, &Cells::radin};
  struct Base {
    Choice choice;
    Cells cells;
  };
  std::vector<Base> bases;
  for (bool si : {false, true}) {
    for (Code code : {Code::B311, Code::B313}) {
      bases.push_back({{.code = code, .si = si}, kB31});
      bases.push_back({{.code = code, .si = si, .elbow = true}, set(kB31, &Cells::odin, 4.5)});
      bases.push_back({{.code = code, .si = si, .severalSizes = true, .firstIndex = 1, .lastIndex = wallthk::kSizes}, kB31});
    }
    bases.push_back({{.code = Code::B314, .si = si}, kLine});
    bases.push_back({{.code = Code::B318, .si = si}, kLine});
    bases.push_back({{.code = Code::B313ChIX, .si = si}, kChIX});
    bases.push_back({{.code = Code::B313ChIX, .si = si, .minusBasis = true, .sta1155 = true}, kChIX});
  }
  int calculated = 0;
  for (const Base& b : bases) {
    for (double Cells::*f : fields) {
      for (double v : values) {
        const wallthk::Input in = wallthk::toWorking(set(b.cells, f, v), b.choice);
        const wallthk::Result r = wallthk::execute(in);
        const kit::CaptionSheet s = wallthk::captions(in, r);
        if (!r.ok()) continue;
        ++calculated;
        for (auto it = s.window(wallthk::kWindow).cbegin(); it != s.window(wallthk::kWindow).cend(); ++it) {
          const QString t = it.value().text.toLower();
          EXPECT_FALSE(t.contains(QStringLiteral("inf")) || t.contains(QStringLiteral("nan")) ||
                       t.startsWith(u'-'))
              << it.key().toStdString() << " = " << t.toStdString() << " (value " << v << ")";
        }
      }
    }
  }
  EXPECT_GT(calculated, 0);
}

}  // namespace
