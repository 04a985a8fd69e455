// A check's value and limit as shown: a failure a hair over its limit, or an
// allowable rounded past a load, takes the decimals that make it visible.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QFont>
#include <QFontMetrics>

#include "kit/twips.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

namespace {

using kit::Check;
using kit::Fails;
using kit::kMostMoreDecimals;
using kit::Moves;

double ulpAbove(double x) { return std::nextafter(x, 1e300); }
double ulpBelow(double x) { return std::nextafter(x, -1e300); }

TEST(WithMoreDecimals, RaisesThePatternInItsOwnStyle) {
  const struct {
    const char* pattern;
    int more;
    const char* raised;
  } cases[] = {
      {"#0.00", 2, "#0.0000"},         {" ####.##", 1, " ####.###"},      {"#0", 1, "#0.0"},
      {"#.", 2, "#.00"},               {" 0.## e+##", 1, " 0.### e+##"},  {"#.###e+##", 2, "#.#####e+##"},
      {" #####.#", 0, " #####.#"},     {"0.00 \"MPa\"", 1, "0.000 \"MPa\""}, {"#0.0;-#0.0", 1, "#0.00;-#0.00"},
      {"###,##0.0", 1, "###,##0.00"},  {"0.0\".\"", 1, "0.00\".\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(kit::withMoreDecimals(QString::fromLatin1(c.pattern), c.more).toStdString(), c.raised);
  }
}

// Each case: the unrounded pair, its verdict, the pattern, and the pair as
// shown. The shown pair reads as the verdict does in every row.
struct Row {
  const char* name;
  Check check;
  const char* pattern;
  const char* value;
  const char* limit;
};

class ShowCheck : public testing::TestWithParam<Row> {};

TEST_P(ShowCheck, TheShownPairReadsAsTheVerdict) {
  const Row& r = GetParam();
  const kit::ShownCheck shown = kit::showCheck(r.check, QString::fromLatin1(r.pattern), kMostMoreDecimals);
  EXPECT_EQ(shown.value.toStdString(), r.value);
  EXPECT_EQ(shown.limit.toStdString(), r.limit);
  EXPECT_EQ(kit::readsFailing(r.check, kit::Val(shown.value), kit::Val(shown.limit)), r.check.fails);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShowCheck,
    testing::Values(
        // A weld stress a hair over 0.8 Sh: "110.4" beside "110.4 exceeded" no more.
        Row{"HairOver", {110.40004, 110.4, true}, " ####.##", " 110.40004", " 110.4"},
        Row{"ClearlyOver", {110.45, 110.4, true}, " ####.##", " 110.45", " 110.4"},
        Row{"EqualPasses", {110.4, 110.4, false}, " ####.##", " 110.4", " 110.4"},
        Row{"HairUnderPasses", {110.39996, 110.4, false}, " ####.##", " 110.4", " 110.4"},
        // 61472.17 psi against SAL 61472.17 psi, failing in the fourth decimal.
        Row{"TrunnionCombined", {61472.1701, 61472.17, true}, " ####.##", " 61472.1701", " 61472.17"},
        // A signed load held by its size.
        Row{"NegativeLoadOver", {-2080.004, 2080.0, true, Fails::Above, true}, " #####.#", " -2080.004", " 2080."},
        // A wall short of its required one by a hair.
        Row{"WallShort", {9.1451, 9.1452, true, Fails::Below}, "#0.00", "9.1451", "9.1452"},
        // Rounding that shows the shortfall already adds nothing.
        Row{"WallShortShown", {9.1449, 9.145, true, Fails::Below}, "#0.00", "9.14", "9.15"},
        Row{"WallMet", {9.145, 9.145, false, Fails::Below}, "#0.00", "9.15", "9.15"},
        // A check that fails at equality shows the pass apart too.
        Row{"StrictPassApart", {4.9996, 5.0, false, Fails::AtOrAbove}, "0.00", "4.9996", "5.0000"},
        Row{"StrictFailsAtEqual", {5.0, 5.0, true, Fails::AtOrAbove}, "0.00", "5.00", "5.00"},
        Row{"Exponent", {1.23456e5, 1.2345e5, true}, " 0.### e+##", " 1.2346 e+5", " 1.2345 e+5"},
        // No digits a double holds tell a pair 1 ulp apart: the failing
        // value reads one unit of its last decimal past the limit.
        Row{"UlpOver", {ulpAbove(41.0), 41.0, true}, "0.00", "41.0000000001", "41.0000000000"},
        Row{"UlpShortWall", {ulpBelow(9.145), 9.145, true, Fails::Below}, "#0.00", "9.1449999999", "9.1450000000"},
        Row{"UlpOverSigned", {-ulpAbove(2080.0), 2080.0, true, Fails::Above, true}, " #####.#", " -2080.000000001",
            " 2080."},
        // A pass 1 ulp inside a limit that fails at equality reads inside it.
        Row{"UlpInsideStrict", {ulpBelow(5.0), 5.0, false, Fails::AtOrAbove}, "0.00", "4.9999999999", "5.0000000000"},
        // The limit moves where the value stands as typed.
        Row{"UlpLimitMoves", {500.0, ulpAbove(500.0), true, Fails::Below, false, Moves::Limit}, "#0.00",
            "500.0000000000", "500.0000000001"}),
    [](const auto& i) { return std::string(i.param.name); });

// An allowable rounded up past a load that fails it reads as a pass unless it
// takes the load's digits: each writer keeps its own pattern.
TEST(ShowCheck, AnAllowableRoundedUpPastAFailingLoadShowsItsDigits) {
  const Check c{1227.06, 1227.05, true, Fails::Above, true};
  const kit::ShownCheck shown = kit::showCheck(c, [](double v, int) { return QString::number(v, 'g', 15); },
                                               kit::formatted(QStringLiteral(" #####.#")), kMostMoreDecimals);
  EXPECT_EQ(shown.value, "1227.06");
  EXPECT_EQ(shown.limit, " 1227.05");
}

// One allowable beside several stresses takes the decimals the closest
// needs, up to the room its boxes hold; all of it where none that fit do.
TEST(MoreDecimalsFor, AGroupTakesWhatItsClosestPairNeedsWithinItsRoom) {
  const std::vector<Check> group{{100.1, 138.0, false}, {138.00049, 138.0, true}, {-140.0, 138.0, true, Fails::Above, true}};
  const kit::ShowWith f = kit::formatted(QStringLiteral(" ####.##"));
  EXPECT_EQ(kit::moreDecimalsFor(group, f, f, kMostMoreDecimals), 2);
  EXPECT_EQ(kit::moreDecimalsFor(group, f, f, 1), 1);
  EXPECT_EQ(kit::moreDecimalsFor(group, f, f, 0), 0);
  const Check tie{ulpAbove(1.0), 1.0, true};
  EXPECT_EQ(kit::moreDecimalsFor(std::span<const Check>(&tie, 1), f, f, 3), 3);
}

// One limit beside several values: the limit takes what the closest value
// needs, each value only what it needs beside it.
TEST(ShowBesideOneLimit, EachItsOwnTakesOnlyWhatItNeeds) {
  const std::vector<Check> row{{57.2295, 133.3334, false}, {-133.33340013, 133.3334, true, Fails::Above, true},
                               {133.3336, 133.3334, true}};
  const kit::ShowWith f = kit::formatted(QStringLiteral(" 0.#### e+##"));
  const std::vector<kit::ShowWith> fs(3, f);
  kit::ShownGroup g = kit::showBesideOneLimit(row, fs, f, kMostMoreDecimals, true);
  EXPECT_EQ(g.limit.toStdString(), " 1.333334 e+2");
  EXPECT_EQ(g.values[0].toStdString(), " 5.723 e+1");
  EXPECT_EQ(g.values[1].toStdString(), " -1.333334001 e+2");
  EXPECT_EQ(g.values[2].toStdString(), " 1.33334 e+2");
  // Two decimals of room: the hair over reads one unit of the last past.
  g = kit::showBesideOneLimit(row, fs, f, 2, true);
  EXPECT_EQ(g.limit.toStdString(), " 1.333334 e+2");
  EXPECT_EQ(g.values[1].toStdString(), " -1.333335 e+2");
  EXPECT_EQ(g.values[2].toStdString(), " 1.33334 e+2");
}

// Against bounds the window states in words: the value takes the digits that
// put it on its side of each, within its room; past them one unit beyond.
TEST(AgainstStatedBounds, TheValueReadsOnItsSideOfEveryBound) {
  const kit::ShowWith f = kit::formatted(QStringLiteral(" ###.###"));
  const std::initializer_list<kit::StatedBound> chart{{1.02, Fails::Below}, {5, Fails::Above}};
  const struct {
    double value;
    int room;
    const char* shown;
  } cases[] = {
      {5.0004, kMostMoreDecimals, " 5.0004"}, {5.0, kMostMoreDecimals, " 5."},
      {1.01996, kMostMoreDecimals, " 1.01996"}, {2.5, kMostMoreDecimals, " 2.5"},
      {5.0004, 0, " 5.001"}, {1.01996, 1, " 1.0199"},
      {ulpAbove(5.0), kMostMoreDecimals, " 5.00000000001"}, {ulpBelow(1.02), 0, " 1.019"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(kit::againstStatedBounds(c.value, f, chart, c.room).toStdString(), c.shown);
  }
  // A bound that fails at equality: a value a hair under reads under it.
  const kit::ShowWith two = kit::formatted(QStringLiteral("0.00"));
  EXPECT_EQ(kit::againstStatedBounds(0.79996, two, {{0.8, Fails::AtOrAbove}}, kMostMoreDecimals).toStdString(),
            "0.79996");
  EXPECT_EQ(kit::againstStatedBounds(ulpBelow(0.8), two, {{0.8, Fails::AtOrAbove}}, 1).toStdString(), "0.799");
}

// A box sets the decimals of its group while its number fits it with every
// place written; one in exponent form by its exponent pattern.
TEST(RoomFor, TheNarrowestBoxThatStillHoldsItsNumberBounds) {
  const QString p = QStringLiteral(" ####.##");
  const kit::Boxed roomy[] = {{110.4, 15}, {7.63, 15}};
  EXPECT_EQ(kit::roomFor(roomy, p), 8);
  // " 110.40" is 7 characters: 11 hold four more.
  const kit::Boxed narrow[] = {{110.4, 15}, {110.4, 11}};
  EXPECT_EQ(kit::roomFor(narrow, p), 4);
  // A number its box cannot hold takes no more digits.
  const kit::Boxed overflowing[] = {{1e12, 11}, {110.4, 15}};
  EXPECT_EQ(kit::roomFor(overflowing, p), 0);
  // " 20000.000" (the pattern's places) is wider than 9: nothing more.
  const kit::Boxed full[] = {{20000, 9}};
  EXPECT_EQ(kit::roomFor(full, QStringLiteral(" ######.###")), 0);
  // "1.557E+06" is 9 characters: a box of 10 holds one more in that form.
  const kit::Boxed exponent[] = {{1.557e6, 10}, {110.4, 15}};
  EXPECT_EQ(kit::roomFor(exponent, QStringLiteral("#0.000"), QStringLiteral("0.000E+00")), 1);
  // "15573.952" is 9 characters: one more in a box of 10.
  const kit::Boxed stress[] = {{15573.95228, 10}};
  EXPECT_EQ(kit::roomFor(stress, QStringLiteral("#0.000"), QStringLiteral("0.000E+00")), 1);
  EXPECT_EQ(kit::charsIn(1200), 13);
}

// One limit beside several values: one set of decimals for all; a failure
// by less than the last that fits reads one unit of it past the limit, on
// either side, a signed stress by its size.
TEST(ShowBesideOneLimit, AFailureByLessThanTheRoomReadsOneUnitPast) {
  const kit::ShowWith f = kit::formatted(QStringLiteral(" ####.##"));
  const kit::ShowWith fs[] = {f, f};
  const Check hair[] = {{110.40003, 110.4, true}, {7.6312, 110.4, false}};
  kit::ShownGroup g = kit::showBesideOneLimit(hair, fs, f, 8);
  EXPECT_EQ(g.limit.toStdString(), " 110.4");
  EXPECT_EQ(g.values[0].toStdString(), " 110.40003");
  EXPECT_EQ(g.values[1].toStdString(), " 7.6312");
  g = kit::showBesideOneLimit(hair, fs, f, 1);
  EXPECT_EQ(g.values[0].toStdString(), " 110.401");
  EXPECT_EQ(g.values[1].toStdString(), " 7.631");
  const Check signedHair[] = {{-110.40003, 110.4, true, Fails::Above, true}, {-20, 110.4, false, Fails::Above, true}};
  g = kit::showBesideOneLimit(signedHair, fs, f, 0);
  EXPECT_EQ(g.values[0].toStdString(), " -110.41");
  EXPECT_EQ(g.values[1].toStdString(), " -20.");
  // A wall a hair short of what is required reads one unit under it.
  const kit::ShownCheck wall = kit::showCheck({4.99999, 5, true, Fails::Below}, f, f, 1);
  EXPECT_EQ(wall.value.toStdString(), " 4.999");
  EXPECT_EQ(wall.limit.toStdString(), " 5.");
}

// A value and a limit 1 ulp to 7e-6 apart in boxes of ten: never equal
// digits, never wider than the box, whichever of the pair moves.
TEST(ShowCheck, APairNoDigitsThatFitTellApartReadsOneUnitPast) {
  const kit::ShowWith box = kit::formattedWithin(QStringLiteral("#0.000"), 10, QStringLiteral("0.000E+00"));
  const double sh = 15573.95228;
  const kit::Boxed boxes[] = {{sh, 10}};
  const int room = kit::roomFor(boxes, QStringLiteral("#0.000"), QStringLiteral("0.000E+00"));
  const struct {
    const char* name;
    Check check;
    const char *value, *limit;
  } cases[] = {
      {"ulp over", {ulpAbove(sh), sh, true}, "15573.9524", "15573.9523"},
      {"7e-6 over", {sh + 7e-6, sh, true}, "15573.9524", "15573.9523"},
      {"7e-6 under", {sh - 7e-6, sh, false}, "15573.952", "15573.952"},
      {"ulp short", {ulpBelow(sh), sh, true, Fails::Below}, "15573.9522", "15573.9523"},
      {"limit ulp over typed", {sh, ulpAbove(sh), true, Fails::Below, false, Moves::Limit}, "15573.9523",
       "15573.9524"},
      {"limit 7e-6 under typed", {sh, sh - 7e-6, true, Fails::Above, false, Moves::Limit}, "15573.9523",
       "15573.9522"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const kit::ShownCheck shown = kit::showCheck(c.check, box, box, room);
    EXPECT_EQ(shown.value.toStdString(), c.value);
    EXPECT_EQ(shown.limit.toStdString(), c.limit);
    EXPECT_LE(shown.value.size(), 10);
    EXPECT_EQ(kit::readsFailing(c.check, kit::Val(shown.value), kit::Val(shown.limit)), c.check.fails);
  }
  // In exponent form alike, held to its box.
  const double big = 1.5573952e7;
  const kit::Boxed bigBox[] = {{big, 10}};
  const int bigRoom = kit::roomFor(bigBox, QStringLiteral("#0.000"), QStringLiteral("0.000E+00"));
  const kit::ShownCheck shown = kit::showCheck({ulpAbove(big), big, true}, box, box, bigRoom);
  EXPECT_EQ(shown.value.toStdString(), "1.5575E+07");
  EXPECT_EQ(shown.limit.toStdString(), "1.5574E+07");
}

// The width a number's text is taken at is never less than the screen draws
// it at 8 point in the report face: a box that holds it by textTwips holds
// it drawn.
TEST(TextTwips, NeverLessThanTheScreenDraws) {
  QFont plain(QStringLiteral("Liberation Sans"));
  plain.setPointSizeF(8);
  QFont bold = plain;
  bold.setBold(true);
  for (const char* t : {" 15573.9524", " -2.0001 e+4", "1.5575E+07", "0.9999", " 41.00000000001", "100.0001",
                        " 0.", "-.000001", "345.401"}) {
    for (const QFont& f : {plain, bold}) {
      const double drawn = QFontMetrics(f).horizontalAdvance(QString::fromLatin1(t)) * kit::twipsPerPixelX();
      EXPECT_LE(drawn, kit::textTwips(QString::fromLatin1(t))) << t << (f.bold() ? " bold" : "");
    }
  }
}

// Held to a box: a value too wide for it takes its exponent form, raised alike.
TEST(FormattedWithin, RaisesTheExponentFormToo) {
  const Check c{123456789.25, 123456789.2, true};
  const kit::ShowWith f = kit::formattedWithin(QStringLiteral(" ####.##"), 11);
  const kit::ShownCheck shown = kit::showCheck(c, f, f, kMostMoreDecimals);
  EXPECT_TRUE(shown.value.contains(QLatin1String("e+8"))) << shown.value.toStdString();
  EXPECT_TRUE(kit::readsFailing(c, kit::Val(shown.value), kit::Val(shown.limit)))
      << shown.value.toStdString() << " " << shown.limit.toStdString();
}

}  // namespace
