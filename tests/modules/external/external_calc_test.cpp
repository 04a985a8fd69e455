// External pressure calculation: golden cases caption for caption against the
// hand calculations in hand/, the chart lookups and their limits, the input
// check, and the mended behaviours.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "kit/refusalreasons.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "kit/format.h"
#include "kit/verdictdigits.h"
#include "modules/external/externalcalc.h"
#include "modules/external/externalcaptionscalc.h"

using namespace external;

namespace {

// One expected caption: the window and label that key it on the sheet, and the exact text it must
// show. The pointers are not owned, so they must point at literals or strings that outlive the
// check.
struct Cap {
  const char* window;
  const char* label;
  const char* text;
};

// Compares each listed caption and leaves the others on the sheet unchecked. EXPECT rather than
// ASSERT lets the loop run on after a mismatch, so one run reports each wrong caption of a case.
// The streamed "window.label" tells which entry failed, as the failures all come from the same
// line.
void expectCaptions(const kit::CaptionSheet& s, std::initializer_list<Cap> caps) {
  // The actual text becomes a std::string, so the comparison with c.text is by content and exact:
  // blanks, a leading " 500" and a trailing "50." all count. c.text must not be null.
  for (const Cap& c : caps)
    EXPECT_EQ(s.text(c.window, c.label).toStdString(), c.text) << c.window << "." << c.label;
}

// A caption showing an infinity or NaN as a number prints it ("inf", "-nan",
// "1.#INF"); a word holding the letters ("reinforcement") is none.
bool anyNonFinite(const kit::CaptionSheet& s) {
  // Static, so the pattern is compiled once; the sweep over extreme inputs calls this function
  // thousands of times. The groups on both sides ask for a non-letter or the end of the text:
  // "-nan" matches because "-" is no letter, "reinforcement" does not because "e" stands before
  // "inf". Case is ignored, which also makes "INF" match and keeps capitals from counting as
  // non-letters.
  static const QRegularExpression nonFinite(QStringLiteral("(^|[^a-z])(inf|nan)([^a-z]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
  // Walks the whole sheet, not a list of known labels, so a caption added later is covered without
  // touching the tests.
  for (const QString& w : s.windows())
    for (const kit::Caption& c : s.window(w))
      if (nonFinite.match(c.text).hasMatch()) return true;
  return false;
}

// Golden plain pipe (hand/plain_pipe.py).
Entered plainPipe() { return Entered{.Do = 24, .t = 0.25, .L = 1500, .E = 27.0, .T = 500}; }

// Golden heavy wall (hand/heavy_wall.py).
Entered heavyWall() {
  // Do/t is 3.5 and L/Do is 10, so the case falls below both heavy-wall limits, 10 and 4. S and Sy
  // are needed here: without them the calculation stops with kHeavyStresses. Tests that change Do
  // or L move the case across those limits.
  return Entered{.Do = 3.5, .t = 1.0, .L = 35, .E = 27.0, .T = 500, .S = 20000, .Sy = 30000};
}

// Golden standard stiffener (hand/stiffener.py).
Entered standardRing() {
  // Do/t is 64, well above the heavy-wall limit, so the stiffener is kept. The ring comes as
  // finished section values (I, A, ybar, w). The input check tests also start from this entry, so
  // it has to pass errorcheck unchanged; a field emptied here would make many of their rows fail.
  return Entered{.Do = 24, .t = 0.375, .L = 60, .E = 27.0, .T = 500, .Pex = 15,
                 .I = 3, .A = 2, .ybar = 2, .w = 0.5};
}

// User stiffener of the worked figures (hand/stiffener.py, hand/plot.py).
Entered userRing() {
  // Same pipe and pressure as the standard ring, but the section is given as rectangles: 0.5 x 4
  // and 3 x 0.5, together 3.5 in^2. Elements 3 and 4 stack on element 2, and element 4 is left
  // unset, which gives the tests an empty area to look at.
  return Entered{.Do = 24, .t = 0.375, .L = 60, .E = 27.0, .T = 500, .Pex = 15,
                 .x2 = 0.5, .x3 = 3, .y2 = 4, .y3 = 0.5};
}

// Sets the two ring options and leaves the rest at their defaults, which the tests rely on:
// English units, chart CS-2 and no user factors. A changed default in Options would shift the
// expected numbers of nearly all ring tests.
Options with(Stiffener s, bool includeWall = true) {
  Options o;
  o.stiffener = s;
  o.includeWall = includeWall;
  return o;
}

// Looks for a note by its whole text, wherever it stands in the list. Tests use it where other
// notes, such as the L/Do one, may be present too, so that neither the count nor the order
// matters.
bool hasNote(const Result& r, const char* text) {
  for (const Message& m : r.notes)
    if (m.text == QLatin1String(text)) return true;
  return false;
}

}  // namespace

// --- Golden cases ------------------------------------------------------------

TEST(ExternalGolden, PlainPipe) {
  // L/Do is 1500/24 = 62.5 and is cut to 50. At Do/t 96 the chart curves 80 and 100 give .172e-3
  // and .11e-3, and the log-log share ln(96/80)/ln(100/80) = 0.817 gives A = .1194e-3. B runs
  // linearly from 250 to 9000 and comes out at 1584.3. Pa is then 4 x 1584.3 / (3 x 96) = 22.004
  // psi, or 1.517 bar.
  const Result r = calculate(plainPipe(), Options{}, Pass::Execute);
  // Asserted first, with the message streamed, because a refused calculation would otherwise bury
  // its reason under a row of caption mismatches.
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_TRUE(r.shown());
  EXPECT_TRUE(r.ldoLimited);
  ASSERT_EQ(r.notes.size(), 1);  // the L/Do note only; Pa is above 15 psi
  EXPECT_EQ(r.notes[0].text, kLdoNote);
  EXPECT_EQ(r.notes[0].icon, Icon::Information);
  EXPECT_EQ(r.notes[0].title, "Karvell Help ");
  EXPECT_FALSE(r.atmWarning);
  const kit::CaptionSheet s = captions(r);
  // The captions carry the display format as part of the expectation: no zero before the point, a
  // point kept after a whole number ("96."), and a zero in exponent form as ".e+0". Numbers with a
  // leading blank come from a different formatting path than the others, and that blank is checked
  // too.
  expectCaptions(s, {{kMain, "Label6", "96."},
                     {kMain, "Label98", "50."},
                     {kMain, "Label4", ".119e-3"},
                     {kMain, "Text9", ".119e-3"},
                     {kMain, "Label96", "1584.3"},
                     {kMain, "Label106", "22.004"},
                     {kMain, "Label68", "1.517"},
                     {kMain, "Label84", "Factors A and B from charts. "},
                     // diaga: curves 80 and 100 at L/Do 50
                     {kDiagA, "Label4", " 96.00"},
                     {kDiagA, "Label288", " 80"},
                     {kDiagA, "Label289", " 100"},
                     {kDiagA, "Label294", ".172e-3"},
                     {kDiagA, "Label300", ".11e-3"},
                     {kDiagA, "Label297", " 50.0000"},
                     {kDiagA, "Label302", " 19"},
                     {kDiagA, "Label303", " 17"},
                     {kDiagA, "Label23", ".119e-3"},
                     {kDiagA, "Label200", " 0.054"},
                     {kDiagA, "Label221", ".99e-1"},
                     {kDiagA, "Label220", " 0"},   // point 21 of a 19-point curve
                     {kDiagA, "Label241", ".e+0"},
                     // diagb: on the 500 F curve, the band 500-700
                     {kDiagB, "Label7", ".119e-3"},
                     {kDiagB, "Label11", " 500"},
                     {kDiagB, "Label17", " 700"},
                     {kDiagB, "Label12", ".194e-4"},
                     {kDiagB, "Label14", "250."},
                     {kDiagB, "Label13", ".675e-3"},
                     {kDiagB, "Label16", "9000."},
                     {kDiagB, "Label15", "1584.3"},
                     {kDiagB, "Label93", "1584.3"},
                     {kDiagB, "Label44", " 250"},
                     {kDiagB, "Label58", "0"}});  // 13th point of a 12-point curve
  // The frames follow the state of the result. Frame6 goes with a shown result, Frame9 appears
  // while a user factor is awaited, and Frame1 belongs to the heavy wall, so the last two must be
  // hidden for a plain pipe.
  EXPECT_EQ(s.visibleOf(kMain, "Frame6"), 1);
  EXPECT_EQ(s.visibleOf(kMain, "Frame9"), 0);
  EXPECT_EQ(s.visibleOf(kMain, "Frame1"), 0);
  EXPECT_EQ(s.visibleOf(kMain, "Label66"), 1);
}

// Fig. G read log-log (hand/fig_g.py): Do 48, t 0.2771, L 72, E 28.3e6,
// T 300 F, CS-2. The straight lines gave A .449e-3 and Pa 49.917 psi; the
// elastic buckling relation gives A .389e-3, Pa 43.197 psi.
TEST(ExternalGolden, FactorALogLog) {
  // Do/t is 173.22 and L/Do is 1.5, between curves in both directions, so a straight-line reading
  // in either one would show in the third digit of A. Pa follows as 4 x 5494.43 / (3 x 173.22) =
  // 42.292 psi.
  const Entered e{.Do = 48, .t = 0.2771, .L = 72, .E = 28.3, .T = 300};
  const Result r = calculate(e, Options{}, Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  expectCaptions(captions(r), {{kMain, "Label4", ".381e-3"},
                               {kMain, "Label96", "5494.43"},
                               {kMain, "Label106", "42.292"},
                               {kMain, "Label68", "2.916"}});
}

TEST(ExternalGolden, HeavyWall) {
  // A is 1.1 / 3.5^2 = 0.0898, and the chart gives B 16900. Two pressures compete and the smaller
  // one counts. Here it is (2.167/3.5 - 0.0833) x 16900 = 9055.744, below the stress-based 2 x
  // 27000/3.5 x (1 - 1/3.5) = 11020, where 27000 is 0.9 Sy.
  const Result r = calculate(heavyWall(), Options{}, Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_TRUE(r.heavyWall);
  EXPECT_TRUE(r.dotBelow4);
  EXPECT_FALSE(r.faRun);  // below Do/t 4 A = 1.1/(Do/t)^2
  const kit::CaptionSheet s = captions(r);
  expectCaptions(s, {{kMain, "Label6", "3.5"},
                     {kMain, "Label98", "10."},
                     {kMain, "Label4", ".898e-1"},
                     {kMain, "Label96", "16900."},
                     {kMain, "Label106", "9055.744"},
                     {kMain, "Label68", "624.37"}});
  EXPECT_EQ(s.visibleOf(kMain, "Frame1"), 1);
  // With no reading from Fig. G there is nothing to write to that window, so the caption must be
  // absent from the sheet and not merely empty.
  EXPECT_FALSE(s.has(kDiagA, "Label23"));
}

TEST(ExternalGolden, StandardStiffener) {
  // B is 0.75 x 15 x 24 / (0.375 + 2/60) = 661.22. The 500 F curve between (.194e-4, 250) and
  // (.675e-3, 9000) then gives A = .50211e-4, and 24^2 x 60 x (0.375 + 2/60) x A / 10.9 gives the
  // required 0.0650. This is the reverse of the plain pipe, where A is found first and B read from
  // it.
  const Result r = calculate(standardRing(), with(Stiffener::Standard), Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_TRUE(r.shown());
  const kit::CaptionSheet s = captions(r);
  // The 700 F curve is read as well (.55372e-4) and appears in the diagram captions, although at
  // exactly 500 F it has no weight in the result. The kStiff terms add up to the available
  // inertia: 2.26 + 1.40 + 0.0145 + 3 = 6.673.
  expectCaptions(s, {{kMain, "Label96", "661.22"},
                     {kMain, "Label4", ".50211e-4"},
                     {kMain, "Label28", "6.6727"},  // hand/ug29_ring.py: three digits on .065
                     {kMain, "Label29", ".065"},
                     {kMain, "Label62", "Pipe wall stiffness INCLUDED."},
                     {kDiagB, "Label6", "661.22"},
                     {kDiagB, "Label3", " 500"},
                     {kDiagB, "Label98", " 700"},
                     {kDiagB, "Label24", ".50211e-4"},
                     {kDiagB, "Label9", "250."},
                     {kDiagB, "Label22", ".194e-4"},
                     {kDiagB, "Label21", "9000."},
                     {kDiagB, "Label23", ".675e-3"},
                     {kDiagB, "Label25", "250."},
                     {kDiagB, "Label65", ".213e-4"},
                     {kDiagB, "Label51", "6800."},
                     {kDiagB, "Label89", ".564e-3"},
                     {kDiagB, "Label66", ".55372e-4"},
                     {kDiagB, "Label61", ".213e-4"},
                     {kDiagB, "Label77", " 6800"},
                     {kDiagB, "Label84", " 13800"},  // the 700 F curve's last point
                     {kDiagB, "Label91", ".502113e-4"},
                     {kStiff, "Label37", "1.24"},
                     {kStiff, "Label38", "2."},
                     {kStiff, "Label39", ".19"},
                     {kStiff, "Label40", "2.38"},
                     {kStiff, "Label41", ".226e+1"},
                     {kStiff, "Label42", ".14e+1"},
                     {kStiff, "Label43", ".145e-1"},
                     {kStiff, "Label44", ".3e+1"},
                     {kStiff, "Label49", "in.2"}});
  EXPECT_TRUE(inertiaAcceptable(r));
  EXPECT_EQ(inertiaVerdict(r), "Results Acceptable");
  // The colour is a second statement of the verdict: Label29 and Label27 turn red together when
  // the ring falls short. Checking it here and in the failing cases makes sure text and colour
  // cannot drift apart.
  EXPECT_EQ(s.colorOf(kMain, "Label29"), kit::kBlue);
  EXPECT_EQ(s.colorOf(kMain, "Label27"), kit::kBlue);
  // The captions are rounded, so the raw values are held to 1e-12 as well. A small change in the
  // section formulas would pass the caption checks but not these.
  EXPECT_NEAR(r.sec.Iavail, 6.672652290962838, 1e-12);
  EXPECT_NEAR(r.Ireq, 0.06500749588466594, 1e-12);
}

TEST(ExternalGolden, StandardStiffenerWallExcluded) {
  const Result r = calculate(standardRing(), with(Stiffener::Standard, false), Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty());
  // Without the wall strip the section terms for the wall are zero and print as "." or ".e+0",
  // depending on the format. The centroid moves from 2.375 to the entered 2, as the 0.375 wall no
  // longer lies below the ring. The same moment as before divided by 14 instead of 10.9 gives
  // .0506.
  const kit::CaptionSheet s = captions(r);
  // The section alone: available = entered I, divisor 14.
  expectCaptions(s, {{kMain, "Label28", "3."},
                     {kMain, "Label29", ".0506"},
                     {kMain, "Label62", "Pipe wall stiffness EXCLUDED."},
                     {kStiff, "Label37", "."},
                     {kStiff, "Label39", "."},
                     {kStiff, "Label41", ".e+0"},
                     {kStiff, "Label40", "2."}});
  EXPECT_EQ(r.divisor, 14);
}

TEST(ExternalGolden, UserStiffener) {
  const Result r = calculate(userRing(), with(Stiffener::User), Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty());
  // The wall strip is 1.1 x sqrt(24 x 0.375) = 3.3 in. wide. The centroids stack up from the
  // inside of the wall: 0.1875, then 0.375 + 2 = 2.375, then 4.625. The empty element 4 still gets
  // a position, 4.875, the top of the stack, but adds no area and no inertia.
  const kit::CaptionSheet s = captions(r);
  expectCaptions(s, {{kMain, "Label96", "623.08"},
                     {kMain, "Label4", ".47353e-4"},
                     {kMain, "Label28", "16.1336"},
                     {kMain, "Label29", ".0651"},
                     {kPlot, "Label22", "2in. to scale"},
                     {kStiff, "Label11", "3.3"},
                     {kStiff, "Label15", ".375"},
                     {kStiff, "Label12", ".5"},
                     {kStiff, "Label16", "4."},
                     {kStiff, "Label14", "."},   // area 4 empty
                     {kStiff, "Label23", ".188"},
                     {kStiff, "Label24", "2.375"},
                     {kStiff, "Label25", "4.625"},
                     {kStiff, "Label26", "4.875"},
                     {kStiff, "Label27", ".671e+1"},
                     {kStiff, "Label28", ".398e-1"},
                     {kStiff, "Label29", ".667e+1"},
                     {kStiff, "Label30", ".e+0"}});
  // The neutral axis decides each area x distance^2 term, so an error in it would spread through
  // the whole inertia. It is checked on its own to tell such an error from one in the summing.
  EXPECT_NEAR(r.sec.NA, 2.515996042216359, 1e-12);
  EXPECT_NEAR(r.sec.Iavail, 16.13361852909246, 1e-12);
  EXPECT_EQ(s.visibleOf(kMain, "Picuserplot"), 1);
  EXPECT_EQ(s.visibleOf(kPlot, "Label19"), 0);  // area 4 has no area: no label
  EXPECT_EQ(s.visibleOf(kPlot, "Label13"), 1);
}

// SI entry of the standard ring (hand/stiffener_si.py): P in bar, T in deg C
// (260 C is 500 F exactly, on the 500 F curve), inertias in mm^4.
TEST(ExternalGolden, StandardStiffenerSI) {
  // The ring is the English one converted: 1290.32 mm^2 is 2 in^2 and 1248694.2768 mm^4 is 3 in^4.
  // The pressure differs, since 1 bar is 14.5038 psi and not 15, so B is 661.22 x 14.5038/15 =
  // 639.35 and the required inertia is smaller as well. The available inertia is the same 6.6727
  // in^4, shown as 2.7774e+6 mm^4.
  Entered e{.Do = 609.6, .t = 9.525, .L = 1524, .E = 186000, .T = 260, .Pex = 1,
            .I = 1248694.2768, .A = 1290.32, .ybar = 50.8, .w = 12.7};
  Options o = with(Stiffener::Standard);
  o.units = Units::SI;
  const Result r = calculate(e, o, Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  // Checked before the captions because the band depends on it: a T slightly under 500 would be
  // read between the 300 and 500 F curves, and the diagram labels would change.
  EXPECT_NEAR(r.in.T, 500, 1e-9);
  const kit::CaptionSheet s = captions(r);
  expectCaptions(s, {{kMain, "Label96", "639.35"},
                     {kMain, "Label4", ".48572e-4"},
                     {kMain, "Label28", "2.7774e+6"},
                     {kMain, "Label29", "2.6175e+4"},
                     {kDiagB, "Label3", " 500"},
                     {kDiagB, "Label98", " 700"},
                     {kStiff, "Label38", "1290.32"},
                     {kStiff, "Label40", "60.33"},
                     {kStiff, "Label44", ".125e+7"},
                     {kStiff, "Label47", "mm."},
                     {kStiff, "Label49", "mm2"}});
}

// --- Factor A from Fig. G ----------------------------------------------------

struct ALookupCase {
  // The ratios go to getfactora as they stand. No cut at L/Do 50 and no formula below Do/t 4 comes
  // in between, as those steps belong to calculate.
  double dot, ldo;
  const char* a;     // Factor A caption; nullptr when refused
  const char* msg;   // message when refused
};

// Found by googletest through the type's namespace, so it has to stay next to the struct. Without
// it a failing parameter would be printed as raw bytes.
void PrintTo(const ALookupCase& c, std::ostream* os) { *os << "Do/t " << c.dot << " L/Do " << c.ldo; }

class FactorA : public ::testing::TestWithParam<ALookupCase> {};

TEST_P(FactorA, Lookup) {
  // The null in c.a picks the branch, so each row states either a value or a refusal, and the
  // other member is not looked at. The value is compared in the caption format, three digits,
  // which is the precision the hand figures are given in.
  const ALookupCase& c = GetParam();
  const FactorALookup r = getfactora(c.dot, c.ldo);
  if (c.a) {
    ASSERT_TRUE(r.ok) << r.errmsg.toStdString();
    EXPECT_EQ(kit::Format(r.A, ".###e+##"), c.a);
  } else {
    // A refused lookup must say why: ok false alone is not enough, because calculate shows the
    // message to the user and "too low" and "too high" call for different corrections.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errmsg, c.msg);
  }
}

// hand/lookups.py
INSTANTIATE_TEST_SUITE_P(
    ExternalLookups, FactorA,
    ::testing::Values(ALookupCase{4, 2.2, ".959e-1", nullptr},
                      ALookupCase{5, 1.5, ".861e-1", nullptr},
                      ALookupCase{4.5, 2.0, nullptr, kATooLow},
                      ALookupCase{4.5, 2.2, ".761e-1", nullptr},  // the band limit passes
                      ALookupCase{8, 5, ".184e-1", nullptr},
                      ALookupCase{30, 0.16, ".904e-1", nullptr},
                      ALookupCase{30, 0.159, nullptr, kATooLow},
                      ALookupCase{96, 10, ".134e-3", nullptr},
                      ALookupCase{10, 3, ".139e-1", nullptr},
                      ALookupCase{1000, 4.2, ".957e-5", nullptr},
                      ALookupCase{1000, 4.3, nullptr, kATooHigh},
                      ALookupCase{1000.001, 1, nullptr, kDotOver1000},
                      ALookupCase{450, 16.01, nullptr, kATooHigh},
                      // past the upper curve's end outside the tested bands (mend)
                      ALookupCase{350, 20, nullptr, kATooHigh},
                      ALookupCase{450, 14, nullptr, kATooHigh},
                      ALookupCase{900, 5, nullptr, kATooHigh},
                      ALookupCase{350, 16, ".11e-4", nullptr},
                      // hand/fig_g.py: five points across the chart, log-log
                      // between points and between curves (the elastic
                      // buckling relation gives .389e-3, .228e-1, .995e-2,
                      // .516e-3, .248e-3; the straight lines gave .449e-3,
                      // .25e-1, .107e-1, .566e-3, .295e-3)
                      ALookupCase{48 / 0.2771, 1.5, ".381e-3", nullptr},
                      ALookupCase{12, 1.5, ".214e-1", nullptr},
                      ALookupCase{45, 0.5, ".987e-2", nullptr},
                      ALookupCase{90, 3, ".485e-3", nullptr},
                      ALookupCase{700, 0.3, ".248e-3", nullptr}));

// Fig. G is drawn from the elastic buckling relation A = 1.30 (t/Do)^1.5 /
// (L/Do - 0.45 (t/Do)^0.5); read log-log, the chart stays within 7 % of it at
// the five points of hand/fig_g.py (straight lines overstated A by 7 to 19 %).
TEST(ExternalLookups, FactorAFollowsTheElasticRelation) {
  // The same five points as the last rows of the table above. There the chart reading is pinned to
  // three digits; here it is held against an independent formula, which would reveal wrong chart
  // data that a table made from the same data could not.
  const struct { double dot, ldo; } points[] = {{48 / 0.2771, 1.5}, {12, 1.5}, {45, 0.5}, {90, 3}, {700, 0.3}};
  for (const auto& p : points) {
    SCOPED_TRACE(p.dot);
    const double r = 1 / p.dot;
    const double relation = 1.30 * std::pow(r, 1.5) / (p.ldo - 0.45 * std::sqrt(r));
    const FactorALookup a = getfactora(p.dot, p.ldo);
    ASSERT_TRUE(a.ok);
    // The ratio is compared, not the difference, because A spans from 1e-4 to 1e-2 over these
    // points. The largest gap is at Do/t 12, where .214e-1 against .228e-1 is about 6 % low, so
    // the limit of 0.07 leaves little room.
    EXPECT_NEAR(a.A / relation, 1.0, 0.07);
  }
}

TEST(ExternalLookups, FactorAInterpolatesAcrossCurves) {
  // Do/t 4.5 at L/Do 2.2: Do/t 4 point .959e-1, Do/t 5 between 2 and 2.4.
  const FactorALookup r = getfactora(4.5, 2.2);
  // At Do/t 4.5 the two neighbouring curves are 4 and 5. Their values .0959 and .06193 are joined
  // with the share ln(4.5/4)/ln(5/4) = 0.528, which gives A = .0761, the ".761e-1" of the table.
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.lower.dot, 4);
  EXPECT_EQ(r.upper.dot, 5);
  // log A against log L/Do on the curve, against log Do/t between curves.
  const double a5 = 0.0658 * std::pow(0.0586 / 0.0658, std::log(2.2 / 2.0) / std::log(2.4 / 2.0));
  EXPECT_NEAR(r.upper.aCurve, a5, 1e-15);
  EXPECT_NEAR(r.A, 0.0959 * std::pow(a5 / 0.0959, std::log(4.5 / 4) / std::log(5.0 / 4)), 1e-15);
  // A chart Do/t above 4 takes that curve as the upper one.
  const FactorALookup on = getfactora(10, 3);
  EXPECT_EQ(on.lower.dot, 8);
  EXPECT_EQ(on.upper.dot, 10);
  // Compared for exact equality: with the share between the curves equal to 1, the tabulated value
  // must come back without any rounding from the logarithms.
  EXPECT_EQ(on.A, 0.0139);
}

// --- Factor B from the material charts ---------------------------------------

struct BLookupCase {
  // One row serves both directions. The flag aFromB tells whether the given number is a B to find
  // A from, or an A to find B from. A null value means a refusal with msg; the note is expected in
  // either case.
  int chart;
  double T, given;
  bool aFromB;
  const char* value;  // caption of the result (B "#####.##", A ".#####e+##")
  const char* msg;
  BNote note;
};

void PrintTo(const BLookupCase& c, std::ostream* os) {
  *os << "chart " << c.chart << " T " << c.T << (c.aFromB ? " B " : " A ") << c.given;
}

class FactorB : public ::testing::TestWithParam<BLookupCase> {};

TEST_P(FactorB, Lookup) {
  const BLookupCase& c = GetParam();
  // In psi here, while Entered takes 10^6 psi in English units. It matters in the elastic rows: A
  // .957e-5 gives B = .957e-5 x 27e6 / 2 = 129.2, and B 8.8163 gives A = 2 x 8.8163 / 27e6 =
  // .65306e-6.
  const double E = 27.0e6;
  const FactorBLookup r =
      c.aFromB ? factorAFromB(c.chart, c.given, c.T, E) : factorBFromA(c.chart, c.given, c.T, E);
  if (c.value) {
    ASSERT_TRUE(r.ok) << r.errmsg.toStdString();
    EXPECT_EQ(kit::Format(r.value, c.aFromB ? ".#####e+##" : "#####.##"), c.value);
  } else {
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errmsg, c.msg);
  }
  // Outside the branch on purpose, so refusals are covered too. The row with B 17601 at 100 F
  // expects no note, although its temperature lies below the chart: a refused lookup must not also
  // claim that the lowest curve was used.
  EXPECT_EQ(r.note, c.note);
}

// hand/lookups.py, hand/lowest_curve.py
INSTANTIATE_TEST_SUITE_P(
    ExternalLookups, FactorB,
    ::testing::Values(
        BLookupCase{1, 400, 0.001, false, "11150.", nullptr, BNote::None},
        BLookupCase{1, 400, 10000, true, ".84648e-3", nullptr, BNote::None},
        BLookupCase{1, 300, 1.76e-5, false, "250.", nullptr, BNote::None},
        BLookupCase{1, 900, 0.1, false, "11100.", nullptr, BNote::None},
        BLookupCase{1, 900.01, 0.001, false, nullptr, kTempTooHigh, BNote::None},
        BLookupCase{1, 900.01, 1000, true, nullptr, kTempTooHigh, BNote::None},
        BLookupCase{1, 500, 0.1001, false, nullptr, kBATooHigh, BNote::None},
        BLookupCase{3, 400, 1e-4, false, "1277.65", nullptr, BNote::None},
        BLookupCase{2, 1200, 1e-3, false, "4160.", nullptr, BNote::None},
        BLookupCase{1, 500, 13800, true, ".68889e-2", nullptr, BNote::None},
        BLookupCase{1, 500, 13801, true, nullptr, kBAboveLimit, BNote::None},
        // below the chart's lowest temperature: the lowest curve (mend)
        BLookupCase{1, 100, 0.00275, false, "15900.", nullptr, BNote::BelowChartTemp},
        BLookupCase{1, 299.99, 0.001, false, "12300.", nullptr, BNote::BelowChartTemp},
        BLookupCase{1, 100, 661.2244897959184, true, ".46084e-4", nullptr, BNote::BelowChartTemp},
        BLookupCase{1, 100, 17601, true, nullptr, kBAboveLimit, BNote::None},
        // left of the material line: B = AE/2, A = 2B/E (mend)
        BLookupCase{1, 500, 0.957e-5, false, "129.2", nullptr, BNote::Elastic},
        BLookupCase{1, 500, 8.816326530612246, true, ".65306e-6", nullptr, BNote::Elastic},
        BLookupCase{2, 50, 5000, true, ".35614e-3", nullptr, BNote::BelowChartTemp}));

TEST(ExternalLookups, FactorBStepsOnTheCurves) {
  // CS-2 at 400 F, A 0.001: a tabulated A on both curves.
  const FactorBLookup r = factorBFromA(1, 0.001, 400, 27e6);
  // Halfway between the curves the result is the mean of both: (12300 + 10000) / 2 = 11150, the
  // first row of the table. Temperature is therefore interpolated linearly, unlike the log-log
  // reading of Fig. G.
  EXPECT_EQ(r.t1.tempF, 300);
  EXPECT_EQ(r.t2.tempF, 500);
  EXPECT_EQ(r.t1.value, 12300);
  EXPECT_EQ(r.t2.value, 10000);
  EXPECT_EQ(r.charttmin, 300);
  // A from B 10000: 300 F curve between its first two points.
  const FactorBLookup a = factorAFromB(1, 10000, 400, 27e6);
  // On the 300 F curve A is found linearly between B 250 and 11300; on the 500 F curve B 10000 is
  // a tabulated point with A .001. Their mean, (.69295e-3 + 1e-3) / 2 = .84648e-3, is the second
  // row of the table.
  EXPECT_NEAR(a.t1.value, 0.0006929529411764706, 1e-18);
  EXPECT_EQ(a.t1.bLo, 250);
  EXPECT_EQ(a.t1.bHi, 11300);
  EXPECT_EQ(a.t2.value, 0.001);
  // On a flat final stretch A from B gives the stretch's start.
  const FactorBLookup flat = factorAFromB(1, 17600, 200, 27e6);
  // Where the curve is flat one B belongs to a whole range of A, so the inverse has no single
  // answer and a division by the B difference would be by zero. The start of the stretch is the
  // smallest A that reaches this B.
  EXPECT_EQ(flat.value, 2.5e-2);
}

// --- Boundaries of the calculation --------------------------------------------

TEST(ExternalBoundaries, HeavyWallAtDoT10) {
  // Do/t exactly 10 is a plain pipe (UG-28(c)(1)); 9.99 is a heavy wall.
  Entered e{.Do = 10, .t = 1, .L = 30, .E = 27, .T = 500, .S = 20000, .Sy = 30000};
  // S and Sy are entered from the start although a plain pipe has no use for them, so that the
  // second run at 9.99 is not stopped for missing stresses.
  Result r = calculate(e, Options{}, Pass::Execute);
  EXPECT_FALSE(r.heavyWall);
  EXPECT_EQ(kit::Format(r.A, ".###e+##"), ".139e-1");
  e.Do = 9.99;
  r = calculate(e, Options{}, Pass::Execute);
  EXPECT_TRUE(r.heavyWall);
  EXPECT_FALSE(r.dotBelow4);
  // Two limits are independent: below 10 the pressure formulas change, below 4 the source of A
  // changes. Between them a heavy wall still reads the chart, which is the combination checked
  // here.
  EXPECT_TRUE(r.faRun);  // Do/t from 4 up: A from Fig. G
}

TEST(ExternalBoundaries, ChartAOrFormulaAtDoT4) {
  Entered e = heavyWall();
  // With t = 1 the value of Do is also Do/t, so the edits below step straight across the limit at
  // 4.
  e.Do = 4;
  e.L = 40;  // L/Do 10
  Result r = calculate(e, Options{}, Pass::Execute);
  EXPECT_FALSE(r.dotBelow4);
  EXPECT_EQ(kit::Format(r.A, ".###e+##"), ".729e-1");  // Do/t 4 curve at L/Do 10
  e.Do = 3.99;
  r = calculate(e, Options{}, Pass::Execute);
  EXPECT_TRUE(r.dotBelow4);
  EXPECT_DOUBLE_EQ(r.A, 1.1 / (3.99 * 3.99));
  e.Do = 3;  // 1.1/9 = 0.122 above 0.1: cut to 0.1 (UG-28(c)(2) Step 1, hand/heavy_wall.py)
  r = calculate(e, Options{}, Pass::Execute);
  // Exact equality, as the cut assigns the limit itself. B is then the 16900 at the end of the
  // curve, and Pa is (2.167/3 - 0.0833) x 16900 = 10799.663, still under the stress-based 12000.
  EXPECT_EQ(r.A, 0.1);
  EXPECT_TRUE(r.aBeyondChart);
  // Shown as past the chart, not as ".1e+0".
  expectCaptions(captions(r), {{kMain, "Label4", "beyond chart"}, {kMain, "Text9", "0.1"},
                               {kMain, "Label106", "10799.663"}});
  // Back below the cut, to show that aBeyondChart belongs to the single result and that a plain
  // number is shown again as soon as A is under 0.1.
  e.Do = 3.5;  // 1.1/12.25 = 0.0898: on the chart
  r = calculate(e, Options{}, Pass::Execute);
  EXPECT_FALSE(r.aBeyondChart);
  expectCaptions(captions(r), {{kMain, "Label4", ".898e-1"}});
}

TEST(ExternalBoundaries, HeavyWallStressSelection) {
  // hand/heavy_wall.py: Pa2 governs with the smaller of 2S and 0.9Sy.
  struct C { Units u; double S, Sy; const char* pa; };
  // First row: 2S = 10000 is below 0.9 Sy = 27000, so the limit is 2 x 10000/3.5 x (1 - 1/3.5) =
  // 4081.633. Second row: 0.9 Sy = 9000 takes over and gives 3673.469. In the SI row the stress
  // limit is about 10656 psi, so the buckling value 9055.744 is the smaller one.
  for (const C& c : {C{Units::English, 5000, 30000, "4081.633"},
                     C{Units::English, 20000, 10000, "3673.469"},
                     // 260 C = 500 F exactly: the English 500 F case's 9055.744.
                     C{Units::SI, 100, 200, "9055.744"}}) {
    Entered e = heavyWall();
    e.S = c.S;
    e.Sy = c.Sy;
    // The shared entry is in inches and deg F, so each length, the modulus and the temperature are
    // replaced for SI. A field left unconverted would still calculate, but for a different pipe.
    if (c.u == Units::SI) {
      e.Do = 3.5 * 25.4;
      e.t = 25.4;
      e.L = 35 * 25.4;
      e.E = 186000;
      e.T = 260;
    }
    Options o;
    o.units = c.u;
    const Result r = calculate(e, o, Pass::Execute);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    EXPECT_EQ(captions(r).text(kMain, "Label106"), c.pa) << c.S;
    if (c.u == Units::SI) {
      // The pressure of this row does not depend on the stresses, so a wrong MPa conversion would
      // not show in it. The two stress values are therefore checked directly.
      EXPECT_NEAR(r.twoS, 200 * 145.038, 1e-9);
      EXPECT_NEAR(r.Sused, 180 * 145.038, 1e-9);
    }
  }
}

TEST(ExternalBoundaries, LdoLimitedAbove50Only) {
  Entered e = plainPipe();
  e.L = 50 * 24;  // exactly 50: no note
  Result r = calculate(e, Options{}, Pass::Execute);
  EXPECT_FALSE(r.ldoLimited);
  // An empty list proves two things: no L/Do note at the limit itself, and no atmospheric warning,
  // since Pa stays above 15 psi.
  EXPECT_TRUE(r.notes.isEmpty());
  e.L = 50.01 * 24;
  r = calculate(e, Options{}, Pass::Execute);
  EXPECT_TRUE(r.ldoLimited);
  // The ratio is exactly 50 and not merely close to it, because the chart is entered with the cut
  // value and not with 50.01.
  EXPECT_EQ(r.ldorat, 50);
  EXPECT_EQ(captions(r).text(kMain, "Label98"), "50.");
}

TEST(ExternalBoundaries, AtmosphericWarningBelow15psiOnly) {
  // Pa = 4B/(3 Do/t) with the user's B: 15 psi exactly at B = 11.25 Do/t.
  Entered e = plainPipe();
  // L/Do 10 keeps the L/Do note out of the way, so the list of notes is empty unless the warning
  // itself is raised.
  e.L = 240;  // L/Do 10
  e.factB = 11.25 * 96;
  // Whether the field is empty is stored apart from its number. Setting factB alone would leave
  // the factor counted as missing, and Continue would refuse it. The name has to be present too
  // once user factors are on.
  e.factBEmpty = false;
  e.nameEmpty = false;
  Options o;
  o.userFactors = true;
  Result r = calculate(e, o, Pass::Continue);
  ASSERT_TRUE(r.shown());
  // 4 x 1080 / (3 x 96) is exactly 15 in floating point as well, so the strict comparison with 15
  // is tested at its limit. The next step, B 1079.04, gives 14.987 and must warn.
  EXPECT_EQ(r.Pa, 15);
  EXPECT_FALSE(r.atmWarning);
  e.factB = 11.24 * 96;
  r = calculate(e, o, Pass::Continue);
  EXPECT_TRUE(r.atmWarning);
  ASSERT_FALSE(r.notes.isEmpty());
  EXPECT_EQ(r.notes.last().text, kAtmWarning);
}

TEST(ExternalBoundaries, ChartMinimumTemperature) {
  // T at the chart's lowest curve: read between 300 and 500 F, no note.
  Entered e = plainPipe();
  e.T = 300;
  // At the lowest curve itself the lookup is still inside the chart. A limit test that included
  // equality would put the note on a perfectly regular reading.
  Result r = calculate(e, Options{}, Pass::Execute);
  EXPECT_EQ(r.fb.note, BNote::None);
  EXPECT_FALSE(hasNote(r, kTempBelowNote));
  e.T = 299.9;
  r = calculate(e, Options{}, Pass::Execute);
  EXPECT_EQ(r.fb.note, BNote::BelowChartTemp);
  EXPECT_TRUE(hasNote(r, kTempBelowNote));
  EXPECT_EQ(captions(r).text(kMain, "Label84"), "Below chart temp. Lowest curve used ");
  // Being below the chart is a remark, not a refusal: the result is still shown, and the note
  // tells the user which curve it rests on.
  EXPECT_TRUE(r.shown());
}

// Each chart at its highest curve (hand/top_curve.py): Do 24 in. (609.6 mm),
// t 0.25 in., L/Do 1, A .143e-2 read on the top curve. Typed in deg C the
// curve is its deg F rounded to the degree (482 C, 649 C), and a temperature
// within half a degree of it is that curve; past it the refusal names the
// chart's highest curve in the units typed.
struct TopCurveCase {
  // A row either fills B and Pa and leaves fatal null, or the other way round; the test branches
  // on B.
  Units units;
  int chart;
  double T;
  const char* B;      // Label96, or nullptr where refused
  const char* Pa;     // Label106, psi
  const char* fatal;  // the refusal
};

void PrintTo(const TopCurveCase& c, std::ostream* os) {
  *os << "chart " << c.chart << (c.units == Units::SI ? " SI " : " English/Custom ") << c.T;
}

class ChartTopCurve : public ::testing::TestWithParam<TopCurveCase> {};

TEST_P(ChartTopCurve, TakenWithinItsRoundingAndNamedPastIt) {
  const TopCurveCase& c = GetParam();
  // English entries are in inches. SI and Custom both take millimetres, but Custom keeps the
  // modulus in 10^6 psi and the temperature in deg F, so length and modulus are chosen by separate
  // conditions.
  const double len = c.units == Units::English ? 1 : 25.4;
  const Entered e{.Do = 24 * len, .t = 0.25 * len, .L = 24 * len,
                  .E = c.units == Units::SI ? 154000 : 22.4, .T = c.T};
  Options o;
  o.units = c.units;
  o.chart = c.chart;
  const Result r = calculate(e, o, Pass::Execute);
  if (!c.B) {
    EXPECT_EQ(r.fatal.toStdString(), c.fatal);
    // The message starts with the text the bare lookup gives, and the chart name and its highest
    // temperature follow. The full comparison above implies this for the present rows; this line
    // states the rule for rows added later.
    EXPECT_TRUE(r.fatal.startsWith(QLatin1String(kTempTooHigh)));
    EXPECT_EQ(r.icon, Icon::Critical);
    EXPECT_FALSE(r.hasPa);
    return;
  }
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  // A temperature taken as the top curve within its rounding must pass silently, as if the curve's
  // own temperature had been typed.
  EXPECT_EQ(r.fb.note, BNote::None);
  expectCaptions(captions(r), {{kMain, "Label4", ".143e-2"}, {kMain, "Label96", c.B}, {kMain, "Label106", c.Pa}});
}

constexpr const char* kCs2Hot = "Can't find B: Temperature too high. The highest curve of chart CS-2 is ";
constexpr const char* kHa1Hot = "Can't find B: Temperature too high. The highest curve of chart HA-1 is ";
constexpr const char* kHa2Hot = "Can't find B: Temperature too high. The highest curve of chart HA-2 is ";
// These strings live until the program ends, because the parameter rows below keep pointers from
// c_str(). A temporary in the row would leave a dangling pointer by the time the test runs. The
// unit the user typed comes first, the other in brackets.
const std::string kCs2HotC = std::string(kCs2Hot) + "482 deg C (900 deg F).";
const std::string kCs2HotF = std::string(kCs2Hot) + "900 deg F (482 deg C).";
const std::string kHa1HotC = std::string(kHa1Hot) + "649 deg C (1200 deg F).";
const std::string kHa1HotF = std::string(kHa1Hot) + "1200 deg F (649 deg C).";
const std::string kHa2HotC = std::string(kHa2Hot) + "649 deg C (1200 deg F).";
const std::string kHa2HotF = std::string(kHa2Hot) + "1200 deg F (649 deg C).";

// The SI rows step over the rounding: 482.5 C is 900.5 F and is still taken as the 900 F curve,
// 482.6 is refused. In deg F there is no such allowance, so 900.1 is refused. B comes from the
// unrounded A of about 1.4256e-3: on CS-2, 6000 + 800 x 0.4256/0.5 = 6681, which the displayed
// .143e-2 would miss.
INSTANTIATE_TEST_SUITE_P(
    ExternalBoundaries, ChartTopCurve,
    ::testing::Values(
        // CS-2, 900 F curve (1.0e-3, 6000)-(1.5e-3, 6800)
        TopCurveCase{Units::English, 1, 900, "6681.01", "92.792", nullptr},
        TopCurveCase{Units::Custom, 1, 900, "6681.01", "92.792", nullptr},
        TopCurveCase{Units::SI, 1, 482, "6681.01", "92.792", nullptr},
        TopCurveCase{Units::SI, 1, 482.3, "6681.01", "92.792", nullptr},
        TopCurveCase{Units::SI, 1, 482.5, "6681.01", "92.792", nullptr},
        TopCurveCase{Units::SI, 1, 482.6, nullptr, nullptr, kCs2HotC.c_str()},
        TopCurveCase{Units::English, 1, 900.1, nullptr, nullptr, kCs2HotF.c_str()},
        TopCurveCase{Units::Custom, 1, 900.1, nullptr, nullptr, kCs2HotF.c_str()},
        // HA-1, 1200 F curve (1.4e-3, 4500)-(2.0e-3, 4830)
        TopCurveCase{Units::English, 2, 1200, "4514.1", "62.696", nullptr},
        TopCurveCase{Units::SI, 2, 648.9, "4514.1", "62.696", nullptr},
        TopCurveCase{Units::SI, 2, 649, "4514.1", "62.696", nullptr},
        TopCurveCase{Units::SI, 2, 649.5, "4514.1", "62.696", nullptr},
        TopCurveCase{Units::SI, 2, 649.6, nullptr, nullptr, kHa1HotC.c_str()},
        TopCurveCase{Units::English, 2, 1200.1, nullptr, nullptr, kHa1HotF.c_str()},
        // HA-2, 1200 F curve (1.0e-3, 6000)-(1.5e-3, 6700)
        TopCurveCase{Units::English, 3, 1200, "6595.88", "91.609", nullptr},
        TopCurveCase{Units::SI, 3, 648.9, "6595.88", "91.609", nullptr},
        TopCurveCase{Units::SI, 3, 649, "6595.88", "91.609", nullptr},
        TopCurveCase{Units::SI, 3, 650, nullptr, nullptr, kHa2HotC.c_str()},
        TopCurveCase{Units::English, 3, 1201, nullptr, nullptr, kHa2HotF.c_str()}));

// The lowest curve typed in deg C within its rounding (300 F is 149 C) is
// that curve: no "below chart" note; past the rounding the note stands.
TEST(ExternalBoundaries, ChartLowestCurveInDegC) {
  // 300 F is 148.89 C, shown as 149. The entry of 148.5 C is really 299.3 F and would fall below
  // the chart without the rounding rule.
  Entered e{.Do = 609.6, .t = 6.35, .L = 609.6, .E = 195000, .T = 148.5};
  Options o;
  o.units = Units::SI;
  Result r = calculate(e, o, Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  // Exactly 300, so the temperature is replaced by the curve's own value before the lookup and not
  // just tolerated inside it.
  EXPECT_EQ(r.in.T, 300);
  EXPECT_FALSE(hasNote(r, kTempBelowNote));
  e.T = 148.4;
  r = calculate(e, o, Pass::Execute);
  EXPECT_TRUE(hasNote(r, kTempBelowNote));
  // Between the ends the exact deg F is read: 371 C is 699.8 F, not 700.
  e.T = 371;
  // Away from the lowest and highest curve there must be no snapping: taking 371 C as 700 F would
  // shift the interpolated B slightly without a sign on the screen.
  EXPECT_DOUBLE_EQ(calculate(e, o, Pass::Execute).in.T, 371 * 1.8 + 32);
}

// UG-29: the verdict compares the unrounded inertias and the shown pair
// carries enough digits to support it (hand/ug29_ring.py).
TEST(ExternalBoundaries, InertiaVerdictOnUnroundedValues) {
  // Both inertias are given in in^4 in each unit mode, the unit the result stores. Conversion to
  // mm^4 happens at display, which is why the SI rows are divided by mm4.
  struct C {
    Units u;
    double avail, req;  // in^4
    bool ok;
    const char *shownAvail, *shownReq;
  };
  const double mm4 = 25.4 * 25.4 * 25.4 * 25.4;
  // The rule behind the rows: a ring passes if available is at least required, equality included,
  // and a failing pair must never show two equal texts. For 6.6731 against 6.6749 two decimals
  // would give 6.67 twice, so a third digit is added; with the values swapped the ring passes and
  // 6.67 twice is acceptable.
  const C cases[] = {
      {Units::English, 6.67, 6.67, true, "6.67", "6.67"},
      {Units::English, 0.0208333, 0.0243543, false, ".0208", ".0244"},  // was ".02 / .02", passed
      {Units::English, 6.6731, 6.6749, false, "6.673", "6.675"},        // was "6.67 / 6.67"
      {Units::English, 6.6749, 6.6731, true, "6.67", "6.67"},
      {Units::English, 0.12345678, 0.12345679, false, ".12345678", ".12345679"},
      {Units::SI, 2.7771e6 / mm4, 2.7772e6 / mm4, false, "2.7771e+6", "2.7772e+6"},  // was "2.777e+6" twice
      {Units::SI, 2.7772e6 / mm4, 2.7771e6 / mm4, true, "2.7772e+6", "2.7771e+6"},
      // Five significant digits in SI, as 10.091 in4 shows in English: was
      // "4.2e+6" beside "4.162e+6".
      {Units::SI, 10.091, 10.0, true, "4.2002e+6", "4.1623e+6"},
      {Units::SI, 4.2e6 / mm4, 1e4 / mm4, true, "4.2000e+6", "1.0000e+4"},
      // 1 ulp and 7e-6 in^4 over: the digits the framed 915 twip boxes
      // hold; past them the required one unit of the last over.
      {Units::English, 6.67, std::nextafter(6.67, 7.0), false, "6.67", "6.6700001"},
      {Units::English, 6.67, 6.67 + 7e-6, false, "6.67", "6.67001"},
      {Units::SI, 2.7771e6 / mm4, std::nextafter(2.7771e6 / mm4, 1e9), false, "2.7771e+6", "2.7772e+6"},
  };
  for (const C& c : cases) {
    // A bare Result with just the units and the two inertias is enough, so the verdict and the
    // texts are tested without a ring that would have to produce such close values.
    Result r;
    r.in.opt.units = c.u;
    r.sec.Iavail = c.avail;
    r.Ireq = c.req;
    SCOPED_TRACE(c.shownReq);
    EXPECT_EQ(inertiaAcceptable(r), c.ok);
    EXPECT_EQ(inertiaVerdict(r), c.ok ? "Results Acceptable"
                                      : "Results NOT Acceptable. Attention to reinforcement is required.");
    const InertiaTexts t = inertiaTexts(r);
    EXPECT_EQ(t.available, c.shownAvail);
    EXPECT_EQ(t.required, c.shownReq);
    // More digits make a failing pair distinct but also wider. This bound keeps both texts inside
    // their box on the form, so it is what limits how many digits inertiaTexts may add.
    for (const QString& shown : {t.available, t.required})
      EXPECT_LE(kit::textTwips(shown), kit::textRoom(kInertiaTwips, true)) << shown.toStdString();
  }
}

// Rings short of UG-29 (hand/ug29_ring.py), pipe wall excluded: a bar
// 0.25 x 1.0 in. short by a few hundredths; a bar 0.25 x 1.053426 in. a hair
// short on Factor A as read from the chart (5.66894862e-4, shown .56689e-3),
// though the A shown would give Ireq .0243539540 and pass.
TEST(ExternalGolden, RingsShortOfTheRequiredInertiaFail) {
  // The bar's own inertia follows from its height: 0.25 x 1.0^3 / 12 = .0208333 for the first
  // ring, and 0.25 x 1.053426^3 / 12 = .0243540 for the second, which misses the required value by
  // about 1.3e-7.
  struct Ring {
    double y2, Iavail, Ireq;  // in., in^4
    const char *B, *A, *avail, *req;
  };
  const Ring rings[] = {
      {1.0, 0.020833333333333332, 0.02435415106095467, "8188.09", ".56745e-3", ".0208", ".0244"},
      {1.053426, 0.024354031422124847, 0.024354162921876876, "8180.11", ".56689e-3", ".024354", ".0243542"},
  };
  for (const Ring& k : rings) {
    SCOPED_TRACE(k.y2);
    const Entered e{.Do = 6.625, .t = 0.28, .L = 48, .E = 29.0, .T = 300, .Pex = 470, .x2 = 0.25, .y2 = k.y2};
    // The wall is excluded, so the available inertia is that of the bar alone and the divisor is
    // 14. B is 0.75 x 470 x 6.625 / (0.28 + 0.25/48) = 8188.09 for the first ring.
    const Result r = calculate(e, with(Stiffener::User, false), Pass::Execute);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    EXPECT_NEAR(r.sec.Iavail, k.Iavail, 1e-15);
    // Held to 1e-15 because the second ring turns on the seventh decimal: rounding A to its five
    // shown digits before the inertia is worked out would be enough to turn the verdict.
    EXPECT_NEAR(r.Ireq, k.Ireq, 1e-15);
    EXPECT_FALSE(inertiaAcceptable(r));
    const kit::CaptionSheet s = captions(r);
    expectCaptions(s, {{kMain, "Label96", k.B}, {kMain, "Label4", k.A}, {kMain, "Label28", k.avail},
                       {kMain, "Label29", k.req}});
    EXPECT_EQ(s.colorOf(kMain, "Label29"), kit::kRed);
    EXPECT_EQ(s.colorOf(kMain, "Label27"), kit::kRed);
  }
}

TEST(ExternalBoundaries, RequiredAboveAvailableIsRed) {
  // A wide, closely loaded ring on a thin pipe: Do/t 320.
  Entered e = standardRing();
  // The required inertia grows with the square of Do. At Do 120 and L 120 it is about 16 in^4,
  // while the same ring with its wall strip offers about 8.6.
  e.Do = 120;
  e.L = 120;
  Result r = calculate(e, with(Stiffener::Standard), Pass::Execute);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  const kit::CaptionSheet s = captions(r);
  EXPECT_FALSE(inertiaAcceptable(r));
  EXPECT_EQ(s.colorOf(kMain, "Label29"), kit::kRed);
  EXPECT_EQ(s.colorOf(kMain, "Label27"), kit::kRed);
  // The available value stays blue even when the ring fails; the red marks the requirement and its
  // label.
  EXPECT_EQ(s.colorOf(kMain, "Label28"), kit::kBlue);
}

// --- Input check --------------------------------------------------------------

struct CheckCase {
  // The name becomes the last part of the test's name, so it may hold letters, digits and
  // underscores but no blanks, and must not occur twice in the table.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; each one works
  // on the entry and options it is handed. An empty fatal text means that the edited entry must be
  // accepted.
  void (*edit)(Entered&, Options&);
  const char* fatal;
  const char* focus;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class InputCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(InputCheck, MessageAndFocus) {
  const CheckCase& c = GetParam();
  // Each row starts from a complete ring entry and spoils one thing, so the message found belongs
  // to that edit. The name is filled in because otherwise the row switching on user factors could
  // not tell which of its two edits mattered.
  Entered e = standardRing();
  e.nameEmpty = false;
  Options o = with(Stiffener::Standard);
  c.edit(e, o);
  const Check k = errorcheck(e, o);
  EXPECT_EQ(k.fatal, QString::fromLatin1(c.fatal));
  EXPECT_EQ(k.focus, QString::fromLatin1(c.focus));
  // For accepted rows the empty message and focus are the whole expectation; icon and title have
  // no meaning there.
  if (k.fatal.isEmpty()) return;
  EXPECT_EQ(k.icon, Icon::Critical);
  EXPECT_EQ(k.title, "Karvell Help");
  // Execute stops: nothing is calculated.
  const Result r = calculate(e, o, Pass::Execute);
  // The same message has to come back through calculate, which shows that it runs errorcheck
  // itself before reading the inputs. A caller that skips the check cannot reach a result with
  // such an entry.
  EXPECT_EQ(r.fatal, k.fatal);
  EXPECT_FALSE(r.inputsRead);
  EXPECT_FALSE(r.shown());
  EXPECT_EQ(captions(r).visibleOf(kMain, "Frame6"), 0);
}

// Rows come in pairs around a rule. T at 0 is refused when the field is empty and accepted when
// typed. Absolute zero itself is refused, not only values below it. A wall of exactly zero is
// refused, with the focus on the larger of the two deductions. With both Do and t empty the
// message goes to Do, so the order of the checks matters. The overflow rows are finite as typed
// and become infinite on conversion.
INSTANTIATE_TEST_SUITE_P(
    External, InputCheck,
    ::testing::Values(
        CheckCase{"complete", [](Entered&, Options&) {}, "", ""},
        CheckCase{"DoEmpty", [](Entered& e, Options&) { e.Do = 0; }, kit::reasons::kAboveZero, "Text1"},
        CheckCase{"tNegative", [](Entered& e, Options&) { e.t = -1; }, kit::reasons::kAboveZero, "Text3"},
        CheckCase{"LZero", [](Entered& e, Options&) { e.L = 0; }, kit::reasons::kAboveZero, "Text2"},
        CheckCase{"EZero", [](Entered& e, Options&) { e.E = 0; }, kit::reasons::kAboveZero, "Text6"},
        CheckCase{"DoBeforeT", [](Entered& e, Options&) { e.Do = 0; e.t = 0; }, kit::reasons::kAboveZero, "Text1"},
        CheckCase{"TEmpty", [](Entered& e, Options&) { e.T = 0; e.tempEmpty = true; }, kAboveAbsoluteZero, "Text5"},
        CheckCase{"TZeroAccepted", [](Entered& e, Options&) { e.T = 0; }, "", ""},
        CheckCase{"TMinus20CAccepted",
                  [](Entered& e, Options& o) { e.T = -20; o.units = Units::SI; }, "", ""},
        CheckCase{"TAbsoluteZeroF", [](Entered& e, Options&) { e.T = -459.67; }, kAboveAbsoluteZero, "Text5"},
        CheckCase{"TAbsoluteZeroC",
                  [](Entered& e, Options& o) { e.T = -273.15; o.units = Units::SI; }, kAboveAbsoluteZero,
                  "Text5"},
        CheckCase{"WallZero", [](Entered& e, Options&) { e.ca = 0.2; e.tol = 0.175; }, kWallError, "ca"},
        CheckCase{"WallZeroByTolerance", [](Entered& e, Options&) { e.ca = 0.1; e.tol = 0.3; }, kWallError, "tol"},
        CheckCase{"WallHalfDiameter", [](Entered& e, Options&) { e.t = 12; }, kWallTooThick, "Text3"},
        CheckCase{"CaNegative", [](Entered& e, Options&) { e.ca = -0.1; }, kit::reasons::kZeroOrMore, "ca"},
        CheckCase{"TolNegative", [](Entered& e, Options&) { e.tol = -0.1; }, kit::reasons::kZeroOrMore, "tol"},
        CheckCase{"NameWithUserFactors",
                  [](Entered& e, Options& o) { o.userFactors = true; e.nameEmpty = true; },
                  kNameMissing, "Text13"},
        CheckCase{"NameNotNeeded", [](Entered& e, Options&) { e.nameEmpty = true; }, "", ""},
        CheckCase{"PexMissing", [](Entered& e, Options&) { e.Pex = 0; }, kit::reasons::kExternalPressure, "extpresin"},
        CheckCase{"PexNotNeeded",
                  [](Entered& e, Options& o) { e.Pex = 0; o.stiffener = Stiffener::None; }, "", ""},
        CheckCase{"StdInertia", [](Entered& e, Options&) { e.I = 0; }, kit::reasons::kAboveZero, "useri"},
        CheckCase{"StdArea", [](Entered& e, Options&) { e.A = -2; }, kit::reasons::kAboveZero, "usera"},
        CheckCase{"StdYbar", [](Entered& e, Options&) { e.ybar = 0; }, kit::reasons::kAboveZero, "usery"},
        CheckCase{"StdWidth", [](Entered& e, Options&) { e.w = 0; }, kit::reasons::kAboveZero, "userx"},
        CheckCase{"UserEmptyPasses",
                  [](Entered&, Options& o) { o.stiffener = Stiffener::User; }, "", ""},
        CheckCase{"UserNoAreaWallExcluded",
                  [](Entered&, Options& o) {
                    // The row before uses the same empty ring with the wall included and passes,
                    // since the wall strip alone makes a section. Once the wall is excluded
                    // nothing is left with an area, and the neutral axis would be a division by
                    // zero.
                    o.stiffener = Stiffener::User;
                    o.includeWall = false;
                  },
                  kRingNoArea, "lx2in"},
        CheckCase{"UserNegativeDimension",
                  [](Entered& e, Options& o) {
                    o.stiffener = Stiffener::User;
                    e.x2 = 1;
                    e.y3 = -1;
                  },
                  kit::reasons::kZeroOrMore, "ly3in"},
        CheckCase{"ModulusOverflowsPsi", [](Entered& e, Options&) { e.E = 1e308; }, kOutOfRange, "Text6"},
        CheckCase{"TemperatureOverflows",
                  [](Entered& e, Options& o) { e.T = 1e308; o.units = Units::SI; }, kOutOfRange,
                  "Text5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExternalInput, UnitFactors) {
  // The temperature goes through T / tempDiv + tempAdd, so 260 C gives 260 / (5/9) + 32 = 500 F.
  // Exact comparison is meant: these factors enter each converted number, and the SI expectations
  // in this suite depend on their last digits.
  const UnitFactors si = unitFactors(Units::SI);
  EXPECT_EQ(si.len, 1 / 25.4);
  EXPECT_EQ(si.pres, 14.5038);
  EXPECT_EQ(si.tempDiv, 5.0 / 9.0);
  EXPECT_EQ(si.tempAdd, 32);
  EXPECT_EQ(si.modulus, 145.038);
  EXPECT_EQ(si.stress, 145.038);
  // Custom is a mixture: millimetres for lengths, but deg F and 10^6 psi as in English units.
  const UnitFactors cus = unitFactors(Units::Custom);
  EXPECT_EQ(cus.len, 1 / 25.4);
  EXPECT_EQ(cus.tempDiv, 1);
  EXPECT_EQ(cus.modulus, 1e6);
  EXPECT_EQ(cus.stress, 145.038);  // heavy-wall stresses in MPa
  const UnitFactors eng = unitFactors(Units::English);
  EXPECT_EQ(eng.len, 1);
  EXPECT_EQ(eng.modulus, 1e6);
  EXPECT_EQ(eng.stress, 1);
  // 100 entered as Do is 100 in. in English and 100 mm in SI.
  Entered e{.Do = 100};
  Options o;
  EXPECT_EQ(getinputs(e, o).Do, 100);
  o.units = Units::SI;
  // Written as a product with 1/25.4, the way the factor is defined. Dividing 100 by 25.4 may
  // differ in the last bit, and the comparison is exact.
  EXPECT_EQ(getinputs(e, o).Do, 100 * (1 / 25.4));
}

TEST(ExternalInput, StressEntryForcesNoneBelowDoT4) {
  // 10/3 is below 4, so the stress fields are wanted. 12/3 is exactly 4 and no longer counts, and
  // a t of 0 must give false and not act on a ratio that does not exist.
  EXPECT_TRUE(heavyStressEntry(10, 3));
  EXPECT_FALSE(heavyStressEntry(12, 3));
  EXPECT_FALSE(heavyStressEntry(10, 0));
}

// --- Heavy wall forces the plain case; user factors ----------------------------

TEST(ExternalFlow, HeavyWallOverridesStiffener) {
  // The ring fields are filled in so that the entry passes the check for a standard stiffener.
  // What removes the ring is then the heavy wall and not a missing value.
  Entered e = heavyWall();
  e.Pex = 15;
  e.I = 3; e.A = 2; e.ybar = 2; e.w = 0.5;
  const Result r = calculate(e, with(Stiffener::Standard), Pass::Execute);
  EXPECT_TRUE(r.forcedNone);
  EXPECT_EQ(r.stiffener, Stiffener::None);
  EXPECT_EQ(captions(r).text(kMain, "Label106"), "9055.744");
  EXPECT_FALSE(r.hasSection);
  // Do/t exactly 10 keeps the stiffener.
  e.Do = 10;
  // Do 10 with L 100 keeps L/Do at 10, well inside the chart, so that the second run can fail on
  // nothing but the limit at Do/t 10.
  e.L = 100;
  const Result keep = calculate(e, with(Stiffener::Standard), Pass::Execute);
  EXPECT_FALSE(keep.forcedNone);
  EXPECT_TRUE(keep.hasInertia);
}

TEST(ExternalFlow, HeavyWallStressesMissing) {
  struct C { double S, Sy; const char* focus; };
  // The focus goes to the first stress that is missing: S before Sy when both are zero. The rows
  // with one of the two filled in show that each is needed by itself.
  for (const C& c : {C{20000, 0, "Text8"}, C{0, 0, "Text7"}, C{0, 30000, "Text7"}}) {
    Entered e = heavyWall();
    e.S = c.S;
    e.Sy = c.Sy;
    const Result r = calculate(e, Options{}, Pass::Execute);
    EXPECT_EQ(r.fatal, kHeavyStresses);
    EXPECT_EQ(r.icon, Icon::Exclamation);
    EXPECT_EQ(r.title, "Karvell Help ");
    EXPECT_EQ(r.focus, c.focus);
    EXPECT_FALSE(r.shown());
    const kit::CaptionSheet s = captions(r);
    // The refusal must not leave a pressure on the sheet: Frame6 is hidden, and the caption itself
    // must be absent as well.
    EXPECT_FALSE(s.has(kMain, "Label106"));
    EXPECT_EQ(s.visibleOf(kMain, "Frame6"), 0);
  }
}

TEST(ExternalFlow, UserFactorBAwaitedThenContinue) {
  Entered e = plainPipe();
  e.nameEmpty = false;
  e.factB = 3600;
  e.factBEmpty = false;
  Options o;
  o.userFactors = true;
  // Execute empties the factor fields: B is awaited, no result yet.
  Result r = calculate(e, o, Pass::Execute);
  EXPECT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.awaiting, "Text10");
  EXPECT_FALSE(r.shown());
  kit::CaptionSheet s = captions(r);
  EXPECT_EQ(s.visibleOf(kMain, "Frame9"), 1);
  EXPECT_EQ(s.visibleOf(kMain, "Frame6"), 0);
  EXPECT_EQ(s.text(kMain, "Text9"), ".119e-3");  // the A to take to the chart
  EXPECT_FALSE(s.has(kMain, "Label106"));
  // Continue with the factor: Pa = 4B/(3 Do/t) = 50 psi.
  r = calculate(e, o, Pass::Continue);
  ASSERT_TRUE(r.shown());
  s = captions(r);
  // The user's factor appears with a leading blank and without a trailing point, unlike a
  // calculated B ("1584.3"). Label84 stays absent, since it would say that the factors came from
  // the charts.
  expectCaptions(s, {{kMain, "Label96", " 3600"}, {kMain, "Label106", "50."}});
  EXPECT_FALSE(s.has(kMain, "Label84"));
  // Continue still without it: the message, no result.
  e.factBEmpty = true;
  // The number 3600 is still stored in factB, so it is the empty flag that decides. The next step
  // tests the reverse: a filled field that holds zero.
  r = calculate(e, o, Pass::Continue);
  EXPECT_EQ(r.fatal, kRequiredData);
  EXPECT_EQ(r.icon, Icon::Exclamation);
  EXPECT_EQ(r.focus, "Text10");
  EXPECT_FALSE(r.shown());
  // A zero factor is no factor.
  e.factBEmpty = false;
  e.factB = 0;
  EXPECT_EQ(calculate(e, o, Pass::Continue).fatal, kRequiredData);
}

TEST(ExternalFlow, UserFactorAForRing) {
  Entered e = standardRing();
  e.nameEmpty = false;
  Options o = with(Stiffener::Standard);
  o.userFactors = true;
  Result r = calculate(e, o, Pass::Execute);
  // For a ring the roles are swapped: B follows from pressure and geometry, and the user has to
  // read A. The field awaited is therefore Text9 and not Text10.
  EXPECT_EQ(r.awaiting, "Text9");
  EXPECT_FALSE(r.shown());
  kit::CaptionSheet s = captions(r);
  EXPECT_EQ(s.text(kMain, "Text10"), "661.22");  // B for the user's chart
  EXPECT_FALSE(s.has(kMain, "Label29"));
  e.factA = 0.0001;
  e.factAEmpty = false;
  r = calculate(e, o, Pass::Continue);
  ASSERT_TRUE(r.shown());
  s = captions(r);
  // Worked figure: A 0.0001 gives I_req 0.129468.
  EXPECT_NEAR(r.Ireq, 0.1294678899082569, 1e-12);
  // The available inertia stays at 6.6727 whatever the user's A is, but it is shown as 6.673 here
  // and as 6.6727 in the chart-based case. The number of digits goes with the required value
  // beside it.
  expectCaptions(s, {{kMain, "Label4", ".1e-3"}, {kMain, "Label96", "661.22"},
                     {kMain, "Label29", ".129"}, {kMain, "Label28", "6.673"}});
  e.factAEmpty = true;
  r = calculate(e, o, Pass::Continue);
  EXPECT_EQ(r.fatal, kRequiredData);
  EXPECT_EQ(r.focus, "Text9");
}

TEST(ExternalFlow, UserRingPlotDrawnWhileAwaiting) {
  Entered e = userRing();
  e.nameEmpty = false;
  Options o = with(Stiffener::User);
  o.userFactors = true;
  Result r = calculate(e, o, Pass::Execute);
  // The section plot needs only the dimensions, so it is ready on Execute while the result still
  // waits for A. Frame10 stays visible during the wait and goes away once Continue has the factor.
  EXPECT_TRUE(r.hasPlot);
  EXPECT_TRUE(r.plot.frame10Shown);
  e.factA = 0.0002;
  e.factAEmpty = false;
  r = calculate(e, o, Pass::Continue);
  EXPECT_FALSE(r.plot.frame10Shown);
  EXPECT_NEAR(r.Ireq, 0.2747889908256881, 1e-12);  // worked figure
}

// --- Mends --------------------------------------------------------------------

TEST(ExternalMends, BelowChartTemperatureUsesLowestCurve) {
  // hand/lowest_curve.py: the elastic formula at any A gave 2658 psi here.
  const Entered e{.Do = 20, .t = 1, .L = 1000, .E = 29, .T = 100};
  // Do/t is 20 and L/Do is 50. B 15900 is read from the 300 F curve and Pa is 4 x 15900 / (3 x 20)
  // = 1060. With a single curve in use both ends of the temperature band read 300 in the diagram.
  const Result r = calculate(e, Options{}, Pass::Execute);
  ASSERT_TRUE(r.shown());
  EXPECT_TRUE(hasNote(r, kTempBelowNote));
  EXPECT_FALSE(r.elasticPa);
  expectCaptions(captions(r), {{kMain, "Label4", ".275e-2"},
                               {kMain, "Label96", "15900."},
                               {kMain, "Label106", "1060."},
                               {kMain, "Label84", "Below chart temp. Lowest curve used "},
                               {kDiagB, "Label11", " 300"},
                               {kDiagB, "Label17", " 300"}});
}

TEST(ExternalMends, LeftOfMaterialLineIsElastic) {
  // Do/t 1000, L/Do 4.2: A .957e-5 below CS-2's lowest A (hand/lowest_curve.py).
  const Entered e{.Do = 1000, .t = 1, .L = 4200, .E = 27, .T = 500};
  const Result r = calculate(e, Options{}, Pass::Execute);
  ASSERT_TRUE(r.shown()) << r.fatal.toStdString();
  // The flag tells the two special cases apart: here B comes from A x E / 2 = 129.2, giving Pa = 4
  // x 129.2 / 3000 = .172 psi. That is far below 15, so the atmospheric warning has to appear as
  // well.
  EXPECT_TRUE(r.elasticPa);
  EXPECT_TRUE(r.atmWarning);
  expectCaptions(captions(r), {{kMain, "Label4", ".957e-5"},
                               {kMain, "Label96", "129.2"},
                               {kMain, "Label106", ".172"},
                               {kMain, "Label84", "Left of material line. Young's mod. used "}});
  // UG-29: B below the lowest B gives A = 2B/E.
  Entered ring = standardRing();
  // The pressure scales B directly: 661.22 x 0.2/15 = 8.816, well under the 250 where the curve
  // begins.
  ring.Pex = 0.2;
  const Result rr = calculate(ring, with(Stiffener::Standard), Pass::Execute);
  ASSERT_TRUE(rr.shown());
  EXPECT_EQ(captions(rr).text(kMain, "Label4"), ".65306e-6");
}

TEST(ExternalMends, FailedLookupShowsNoResult) {
  struct C { Entered e; Options o; const char* fatal; Icon icon; };
  Entered tooLow = plainPipe();
  tooLow.L = 0.04 * 24;  // L/Do 0.04 below the chart
  Entered tooHot = plainPipe();
  tooHot.T = 950;
  Entered pastEnd{.Do = 350, .t = 1, .L = 7000, .E = 27, .T = 500};  // L/Do 20 past Do/t 400's end
  Entered ringHot = standardRing();
  ringHot.Pex = 400;  // B 17633 above the band's 13800
  // Each row fails in a different lookup: Fig. G too low, temperature above the chart, Fig. G too
  // high, and A from B above the curve. The entry itself is valid in all of them, so the failure
  // happens in the middle of the calculation, after some values have already been set.
  for (const C& c : {C{tooLow, Options{}, kATooLow, Icon::Exclamation},
                     C{tooHot, Options{}, kCs2HotF.c_str(), Icon::Critical},
                     C{pastEnd, Options{}, kATooHigh, Icon::Exclamation},
                     C{ringHot, with(Stiffener::Standard), kBAboveLimit, Icon::Critical}}) {
    const Result r = calculate(c.e, c.o, Pass::Execute);
    EXPECT_EQ(r.fatal, c.fatal);
    EXPECT_EQ(r.icon, c.icon);
    EXPECT_EQ(r.title, "Karvell Help ");
    EXPECT_FALSE(r.shown());
    EXPECT_FALSE(r.hasPa);
    EXPECT_FALSE(r.hasInertia);
    const kit::CaptionSheet s = captions(r);
    EXPECT_EQ(s.visibleOf(kMain, "Frame6"), 0);
    EXPECT_FALSE(s.has(kMain, "Label106"));
    EXPECT_FALSE(s.has(kMain, "Label29"));
    EXPECT_FALSE(anyNonFinite(s));
  }
  // The failed Factor A lookup leaves the defined marks.
  const kit::CaptionSheet s = captions(calculate(tooLow, Options{}, Pass::Execute));
  // Fixed texts replace the factors that were not found, so the fields neither keep an earlier
  // reading nor show an uninitialised number.
  expectCaptions(s, {{kMain, "Label4", " 0"}, {kMain, "Label96", "00"}, {kDiagA, "Label23", " 0"}});
}

TEST(ExternalMends, ExtremeInputsEndInMessageOrFiniteCaptions) {
  // Finite as typed, but it overflows as soon as it is multiplied by a unit factor above about 1.8
  // or squared. Zero and 1e-300 are aimed at the divisions instead.
  const double big = 1e308;
  std::vector<std::pair<Entered, Options>> cases;
  const Options none, std_ = with(Stiffener::Standard), user = with(Stiffener::User);
  for (Units u : {Units::English, Units::SI, Units::Custom}) {
    for (Options o : {none, std_, user}) {
      // The loop variable is a copy, so setting the units leaves none, std_ and user unchanged for
      // the next round.
      o.units = u;
      for (double v : {big, -big, 0.0, 1e-300, -1.0}) {
        const Entered bases[] = {plainPipe(), standardRing(), userRing(), heavyWall()};
        for (Entered base : bases) {
          // Pointers to members let one loop spoil each field in turn while the other fields keep
          // their regular values. That gives 3 units x 3 ring options x 5 values x 4 entries x 20
          // fields = 3600 cases, each run in both passes.
          double Entered::*fields[] = {&Entered::Do, &Entered::t, &Entered::ca, &Entered::tol,
                                       &Entered::L, &Entered::E, &Entered::T, &Entered::Pex,
                                       &Entered::S, &Entered::Sy, &Entered::I, &Entered::A,
                                       &Entered::ybar, &Entered::w, &Entered::x2, &Entered::y2,
                                       &Entered::x3, &Entered::y3, &Entered::x4, &Entered::y4};
          for (auto f : fields) {
            Entered e = base;
            e.*f = v;
            cases.push_back({e, o});
          }
        }
      }
    }
  }
  for (const auto& [e, o] : cases) {
    for (Pass p : {Pass::Execute, Pass::Continue}) {
      const Result r = calculate(e, o, p);
      const kit::CaptionSheet s = captions(r);
      // ASSERT here, unlike in the golden cases: a fault of this kind would usually hit hundreds
      // of cases, and the first message is enough to find it.
      ASSERT_FALSE(anyNonFinite(s)) << r.fatal.toStdString();
      if (r.shown()) {
        // Ireq has to be finite for plain pipes too, where no inertia is worked out, so its
        // initial value is part of the rule.
        ASSERT_TRUE(std::isfinite(r.Pa) && std::isfinite(r.Ireq));
        ASSERT_GE(r.Pa, 0);
      }
    }
  }
}

TEST(ExternalMends, WallExcludedUserSectionWithoutArea) {
  Options o = with(Stiffener::User, false);
  Entered e = userRing();
  // The heights stay at 4 and 0.5, so the section has dimensions but no area. The check has to
  // look at the products and not at whether anything was entered.
  e.x2 = e.x3 = 0;
  EXPECT_EQ(errorcheck(e, o).fatal, kRingNoArea);
  EXPECT_EQ(errorcheck(e, o).focus, "lx2in");
  // With the wall strip the section stands on its own.
  o.includeWall = true;
  const Result r = calculate(e, o, Pass::Execute);
  ASSERT_TRUE(r.shown());
  EXPECT_EQ(r.sec.As, 0);
}

TEST(ExternalMends, CustomUnitsStressesInMPa) {
  kit::CaptionSheet s;
  // Fills a sheet without any calculation, so the unit labels can be set as soon as the user
  // changes the units.
  unitCaptions(Units::Custom, s);
  expectCaptions(s, {{kMain, "Label50", "MPa"}, {kMain, "Label51", "MPa"},
                     {kMain, "Label47", "10^6 psi"}, {kMain, "Label48", "deg. F."},
                     {kMain, "Label38", "mm."}, {kMain, "Label49", "bar"}});
  Entered e = heavyWall();
  e.Do = 3.5 * 25.4;
  e.t = 25.4;
  e.L = 35 * 25.4;
  e.S = 100;
  e.Sy = 200;
  Options o;
  o.units = Units::Custom;
  const Result r = calculate(e, o, Pass::Execute);
  // 0.9 x 200 = 180 MPa is below 2 x 100 = 200 MPa, so Sy governs. Taking Custom stresses as psi
  // would make this value 145 times too small.
  EXPECT_NEAR(r.Sused, 180 * 145.038, 1e-9);
}

TEST(ExternalCaptions, UnitTables) {
  struct C { Units u; Cap caps[6]; };
  const C cases[] = {
      {Units::English,
       {{kMain, "Label38", "in."}, {kMain, "Label47", "10^6 psi"}, {kMain, "Label52", "in.4"},
        {kMain, "Label69", "(in.^4)"}, {kStiff, "Label49", "in^2."}, {kStiff, "Label51", "in^4."}}},
      {Units::SI,
       {{kMain, "Label61", "mm."}, {kMain, "Label47", "MPa"}, {kMain, "Label48", "deg. C."},
        {kMain, "Label50", "MPa"}, {kStiff, "Label49", "mm^2."}, {kStiff, "Label47", "mm."}}},
  };
  for (const C& c : cases) {
    kit::CaptionSheet s;
    unitCaptions(c.u, s);
    for (const Cap& cap : c.caps)
      EXPECT_EQ(s.text(cap.window, cap.label), cap.text) << cap.label;
  }
}

// --- Section plot ---------------------------------------------------------------

TEST(ExternalPlot, WorkedFigureWallExcluded) {
  // hand/plot.py
  Entered e = userRing();
  // Two elements and no wall: 0.5 x 4 below and 2 x 1 on top, 5 in. high in all. At 700 units per
  // inch this fills 3500 units, from the base at 4250 up to 750.
  e.x3 = 2;
  e.y3 = 1;
  const Result r = calculate(e, with(Stiffener::User, false), Pass::Execute);
  ASSERT_TRUE(r.hasPlot);
  const SectionPlot& p = r.plot;
  EXPECT_EQ(p.s, 700);
  EXPECT_EQ(p.base, 4250);
  EXPECT_EQ(p.shape[1].left, 1825);
  // The shapes are centred on 2000: half of 350 to the left gives 1825, half of 1400 gives 1300.
  // The tops follow by stacking: 4250 - 2800 = 1450, then 1450 - 700 = 750.
  EXPECT_EQ(p.shape[1].top, 1450);
  EXPECT_EQ(p.shape[1].width, 350);
  EXPECT_EQ(p.shape[1].height, 2800);
  EXPECT_EQ(p.shape[2].left, 1300);
  EXPECT_EQ(p.shape[2].top, 750);
  EXPECT_EQ(p.shape[2].width, 1400);
  EXPECT_EQ(p.shape[2].height, 700);
  EXPECT_EQ(p.shape[0].width, 0);
  EXPECT_EQ(p.shape[3].height, 0);
  EXPECT_FALSE(p.areaShown[0]);
  EXPECT_TRUE(p.areaShown[1]);
  EXPECT_TRUE(p.areaShown[2]);
  EXPECT_FALSE(p.areaShown[3]);
  EXPECT_EQ(p.labelTop[1], 2650);
  // The leader starts at the right edge of the shape, 1825 + 350, at mid-height, 1450 + 1400. It
  // ends 120 below the top of the label, 2650 + 120.
  EXPECT_EQ(p.leader[1].x1, 2175);
  EXPECT_EQ(p.leader[1].y1, 2850);
  EXPECT_EQ(p.leader[1].x2, 3300);
  EXPECT_EQ(p.leader[1].y2, 2770);
  EXPECT_DOUBLE_EQ(p.labelTop[2], 750 + 700.0 / 3);
  EXPECT_EQ(p.leader[2].x1, 2700);
  EXPECT_EQ(p.leader[2].y1, 1100);
  EXPECT_DOUBLE_EQ(p.leader[2].y2, 750 + 700.0 / 3 + 120);
  EXPECT_EQ(p.barX.x2, 1540);
  EXPECT_EQ(p.barY.y2, 3400);
  EXPECT_EQ(p.tickY.x1, 90);
  EXPECT_EQ(p.tickY.x2, 190);
  EXPECT_EQ(p.tickX.y1, 4850);
  EXPECT_EQ(p.yLabelTop, 3050);
  EXPECT_EQ(p.xLabelLeft, 1590);
  const kit::CaptionSheet s = captions(r);
  EXPECT_EQ(s.visibleOf(kPlot, "Label13"), 0);
  EXPECT_EQ(s.visibleOf(kPlot, "Line9"), 0);
}

TEST(ExternalPlot, WallLeaderFromMiddleOfWallTop) {
  // hand/plot.py, wall included: the strip 3.3 in. wide is the widest element.
  const Result r = calculate(userRing(), with(Stiffener::User), Pass::Execute);
  // The section is 0.375 + 4 + 0.5 = 4.875 in. high, so the scale is about 718 per inch and the
  // 3.3 in. strip becomes 2369 wide. Its leader starts at the middle of the top edge, 816 + 2369/2
  // = 2000.5, and not at the side as for the other elements, because the label lies below the
  // section.
  const SectionPlot& p = r.plot;
  EXPECT_EQ(p.base, 4249);
  EXPECT_EQ(p.shape[0].left, 816);
  EXPECT_EQ(p.shape[0].top, 3980);
  EXPECT_EQ(p.shape[0].width, 2369);
  EXPECT_EQ(p.shape[0].height, 269);
  EXPECT_EQ(p.shape[1].top, 1108);
  EXPECT_EQ(p.shape[2].left, 924);
  EXPECT_EQ(p.labelTop[0], 4549);
  EXPECT_EQ(p.leader[0].x1, 2000.5);
  EXPECT_EQ(p.leader[0].y1, 3980);
  EXPECT_EQ(p.leader[0].y2, 4799);
  Options si = with(Stiffener::User);
  si.units = Units::SI;
  Entered e = userRing();
  // Each length of the entry is scaled by the same factor, so the section is physically the same
  // as before and the plot must not change.
  for (double Entered::*f : {&Entered::Do, &Entered::t, &Entered::L, &Entered::x2, &Entered::x3,
                             &Entered::y2, &Entered::y3})
    e.*f *= 25.4;
  e.E = 186000;
  e.T = 260;
  e.Pex = 1;
  const Result rs = calculate(e, si, Pass::Execute);
  EXPECT_EQ(captions(rs).text(kPlot, "Label22"), "50mm. to scale");
  EXPECT_NEAR(rs.plot.s, p.s, 1e-9);  // the bar is 2 in. in every unit mode
}

TEST(ExternalFlow, HeavyWallWithUserFactorB) {
  // Execute shows the A to read B with (1.1/(Do/t)^2 below Do/t 4) and awaits B;
  // Continue with the chart's 16900 psi gives the golden heavy-wall Pa.
  Entered e = heavyWall();
  e.nameEmpty = false;
  Options o;
  o.userFactors = true;
  // The case joins two branches: A comes from the formula for thick walls, while B is left to the
  // user. S and Sy are already entered, so nothing but the factor is missing.
  Result r = calculate(e, o, Pass::Execute);
  EXPECT_EQ(r.awaiting, "Text10");
  EXPECT_EQ(captions(r).text(kMain, "Label4"), ".898e-1");
  EXPECT_FALSE(r.shown());
  e.factB = 16900;
  e.factBEmpty = false;
  r = calculate(e, o, Pass::Continue);
  ASSERT_TRUE(r.shown());
  expectCaptions(captions(r), {{kMain, "Label96", " 16900"}, {kMain, "Label106", "9055.744"}});
}
