// Thermal expansion lookup: the table against B31.3 Table C-1, the bracket
// search, the golden lookups (tests/quickcalc/hand/expansion.py) caption for
// caption, and the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "quickcalc/qcalcexpcaptionscalc.h"
#include "quickcalc/qcalcexpcalc.h"

using namespace quickcalc;

namespace {

// Looks a temperature up the way the calculation does: find the bracket, then interpolate in it. A
// gtest ASSERT can't be used in a function that returns a value, so a missing bracket is only
// recorded here and the interpolation still runs.
double at(ExpTable t, double F) {
  const ExpBracket b = findBracket(t, F);
  EXPECT_TRUE(b.found) << F;
  return interpolate(b, F);
}

// The position in this array is the link to the expected data: column i of each row in the first
// table test and entry i of the bracket counts belong to kTables[i]. A reordering here has to be
// made in both of them.
const ExpTable kTables[] = {ExpTable::carbonsteel, ExpTable::cr5and9,  ExpTable::austen,   ExpTable::hichrome,
                            ExpTable::chrome25,    ExpTable::Nickel35, ExpTable::aluminium};

}  // namespace

TEST(ExpansionTable, HundredDegreePointsAndOddPointsOfTableC1) {
  // Columns: carbonsteel, cr5and9, austen, hichrome, chrome25, Nickel35, aluminium (NaN: no point).
  const double n = NAN;
  // F is in deg. F and v in in./100 ft, one value for each entry of kTables.
  struct Row { int F; double v[7]; };
  const Row rows[] = {
      {-325, {-2.37, -2.22, -3.85, -2.04, n, -2.25, -4.68}}, {-300, {-2.24, -2.10, -3.63, -1.92, n, -2.17, -4.46}},
      {-200, {-1.71, -1.62, -2.73, -1.46, n, -1.76, -3.44}}, {-100, {-1.15, -1.08, -1.75, -0.98, n, -1.17, -2.27}},
      {0, {-0.49, -0.46, -0.72, -0.42, n, -0.50, -0.97}},    {50, {-0.14, -0.13, -0.21, -0.12, n, -0.15, -0.28}},
      {70, {0, 0, 0, 0, 0, 0, 0}},                           {100, {0.23, 0.22, 0.34, 0.20, 0.32, 0.23, 0.46}},
      {200, {0.99, 0.94, 1.46, 0.86, 1.37, 1.01, 2.00}},     {300, {1.82, 1.71, 2.61, 1.56, 2.45, 1.84, 3.67}},
      {400, {2.70, 2.50, 3.80, 2.30, 3.53, 2.69, 5.39}},     {500, {3.62, 3.35, 5.01, 3.08, 4.61, 3.58, 7.17}},
      {600, {4.60, 4.24, 6.24, 3.90, 5.69, 4.50, 9.03}},     {700, {5.63, 5.14, 7.50, 4.73, 6.77, 5.46, n}},
      {800, {6.70, 6.10, 8.80, 5.60, 7.85, 6.43, n}},        {900, {7.81, 7.07, 10.12, 6.49, 9.05, 7.43, n}},
      {1000, {8.89, 8.06, 11.48, 7.40, 10.25, 8.41, n}},     {1100, {10.04, 9.05, 12.84, 8.31, 11.45, n, n}},
      {1200, {11.10, 10.00, 14.20, 9.20, 12.77, n, n}},      {1300, {12.22, 11.06, 15.56, 10.11, 14.09, n, n}},
      {1400, {13.34, 12.05, 16.92, 11.01, 15.29, n, n}},     {1500, {n, n, 18.47, n, n, n, n}},
  };
  for (const Row& r : rows)
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(testing::Message() << "table " << i << " at " << r.F << " F");
      // NaN never compares equal, even to itself, so it is tested with isnan. Such a cell demands
      // that the lookup refuse the temperature: aluminium ends at 600 F, so 700 F must find no
      // bracket, and chrome25 has nothing below 70 F.
      if (std::isnan(r.v[i])) EXPECT_FALSE(findBracket(kTables[i], r.F).found);
      else EXPECT_NEAR(at(kTables[i], r.F), r.v[i], 1e-12);
    }
  // Irregular steps held as they stand.
  EXPECT_NEAR(at(ExpTable::carbonsteel, -25), -0.68, 1e-12);
  EXPECT_NEAR(at(ExpTable::carbonsteel, 225), 1.21, 1e-12);
  EXPECT_NEAR(at(ExpTable::carbonsteel, 250), 1.40, 1e-12);
  // From 7.40 at 1000 F to 8.31 at 1100 F the steps are 0.22, 0.33, 0.23 and 0.13. An even spread
  // would give 7.6275 at 1025 F, so a table smoothed or filled in by interpolation fails here.
  EXPECT_NEAR(at(ExpTable::hichrome, 1025), 7.62, 1e-12);
  EXPECT_NEAR(at(ExpTable::hichrome, 1050), 7.95, 1e-12);
  EXPECT_NEAR(at(ExpTable::hichrome, 1075), 8.18, 1e-12);
}

TEST(ExpansionTable, EveryTableIsContiguousIn25DegreeSteps) {
  // Brackets are points less one. Carbon steel runs from -325 to 1400 F, 1725 / 25 = 69; chrome25
  // starts at 70 F, so it has one bracket to 100 F and 52 more to 1400 F, 53 in all.
  const int brackets[] = {69, 69, 73, 69, 53, 53, 37};
  for (int i = 0; i < 7; ++i) {
    const auto pts = expansionPoints(kTables[i]);
    ASSERT_EQ(static_cast<int>(pts.size()) - 1, brackets[i]) << i;
    for (std::size_t k = 1; k < pts.size(); ++k) {
      const int step = pts[k].tempF - pts[k - 1].tempF;
      // The reference point of zero expansion, 70 F, stands where 75 F would fall in the 25 degree
      // grid. That makes the step from 50 F 20 degrees and the step to 100 F 30; no other pair may
      // differ from 25.
      const bool nearRef = pts[k].tempF == 70 || pts[k - 1].tempF == 70;
      EXPECT_TRUE(step == 25 || (nearRef && (step == 20 || step == 30))) << i << " at " << pts[k].tempF;
      // Strictly rising values also catch a row entered twice or two rows swapped.
      EXPECT_GT(pts[k].expansion, pts[k - 1].expansion) << i << " at " << pts[k].tempF;
    }
  }
}

TEST(ExpansionTable, BracketSearchEdges) {
  // Halfway from 50 F (-0.14) to 70 F (0) gives -0.07; on the next line, halfway from 70 F (0) to
  // 100 F (0.23) gives 0.115. Both use the uneven steps, where an assumed width of 25 degrees
  // would be wrong.
  EXPECT_NEAR(at(ExpTable::carbonsteel, 60), -0.07, 1e-12);
  EXPECT_NEAR(at(ExpTable::carbonsteel, 85), 0.115, 1e-12);
  const ExpBracket inner = findBracket(ExpTable::carbonsteel, 100);  // boundary belongs above
  EXPECT_EQ(inner.TL, 100);
  EXPECT_EQ(inner.TU, 125);
  // An inner boundary opens the next bracket, but the last point has none above it, so the top
  // bracket must take its own upper bound or the highest tabulated temperature would be refused.
  const ExpBracket top = findBracket(ExpTable::aluminium, 600);  // upper bound included
  EXPECT_TRUE(top.found);
  EXPECT_EQ(top.TU, 600);
  EXPECT_EQ(findBracket(ExpTable::aluminium, 599).TL, 575);
  EXPECT_FALSE(findBracket(ExpTable::aluminium, 600.001).found);
  EXPECT_FALSE(findBracket(ExpTable::chrome25, 69.9).found);
  EXPECT_FALSE(findBracket(ExpTable::austen, -325.5).found);
  EXPECT_NEAR(at(ExpTable::austen, -325), -3.85, 1e-12);
  // With both bounds at 100 F a plain linear interpolation would be 0 / 0. The result expected is
  // the bracket's last value, 2.
  ExpBracket flat{true, 100, 100, 1, 2};
  EXPECT_EQ(interpolate(flat, 100), 2);
}

TEST(ExpansionMaterials, ListItemsCarryTheirCodeFromCharacter40) {
  const auto ms = expMaterials();
  ASSERT_EQ(ms.size(), 9u);
  for (const auto& m : ms) {
    // The material code is read back out of the list text by position, so each item must keep the
    // same length of 50 whatever the length of its name.
    const QString item = matlistItem(m);
    EXPECT_EQ(item.size(), 50);
    EXPECT_EQ(matlistCode(item), m.code);
  }
  // The short name and the list text of this material are spelled and spaced differently, trailing
  // blank included. Each is compared as it stands, so tidying one to match the other fails.
  EXPECT_EQ(QString::fromLatin1(expMaterial(400)->shortName), QStringLiteral("5Cr-Mo thru 9Cr-Mo "));
  EXPECT_EQ(matlistItem(ms[3]).left(25), QStringLiteral("5Cr-Mo thru 9Cr -Mo Steel"));
}

// Golden lookups from hand/expansion.py, as the window shows them: the
// strain, the expansion and the rate from the unrounded interpolations (the
// 3.454 and -.014 shown gave 2.89e-3, 289.0000 and 1.25652e-5).
TEST(ExpansionLookup, GoldenCasesCaptionForCaption) {
  struct Case {
    const char *base, *design;
    bool si;
    const char *result, *resultb, *linexp, *netexp, *rate, *jacket, *wording;
  };
  // From 70 to 500 F the expansion is 3.62 - 0 = 3.62 in./100 ft, the strain 3.62 / 1200 =
  // 3.0167e-3 and the rate that strain over 430 degrees, 7.0155e-6. In SI the net expansion is the
  // strain times 100,000, in mm per 100 m: 2.890333e-3 gives 289.0333.
  const Case cases[] = {
      {"20", "250", true, " 3.454", " -.014", "2.8903e-3", "289.0333", " 1.25667e-5", " 1.25667e-5", "Expansion"},
      {"20", "200", true, " 2.630", " -.014", "2.203e-3", "220.3000", " 1.22389e-5", " 1.22389e-5", "Expansion"},
      {"70", "500", false, " 3.620", " .000", "3.0167e-3", "3.6200", " 7.0155e-6", " 7.0155e-6", "Expansion"},
      {"70", "-100", false, " -1.150", " .000", "-9.5833e-4", "-1.1500", " -5.63725e-6", " 5.63725e-6",
       "Contraction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " -> " << c.design << (c.si ? " SI" : " English"));
    // ExpEntry takes the design temperature first, while the cases list the base first. Swapped,
    // the two would turn expansion into contraction.
    const ExpEntry e{QString::fromLatin1(c.design), QString::fromLatin1(c.base), c.si, 100};
    ASSERT_TRUE(expPrecheck(e).message.isEmpty());
    const ExpResult r = expCalc(e);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const kit::CaptionSheet s = qcalcexpCaptions(e, r);
    const QString W = QString::fromLatin1(kQcalcexp);
    EXPECT_EQ(s.text(W, "result"), QString::fromLatin1(c.result));
    EXPECT_EQ(s.text(W, "resultb"), QString::fromLatin1(c.resultb));
    EXPECT_EQ(s.text(W, "linexp"), QString::fromLatin1(c.linexp));
    EXPECT_EQ(s.text(W, "netexp"), QString::fromLatin1(c.netexp));
    EXPECT_EQ(s.text(W, "unitexptext"), QString::fromLatin1(c.rate));
    // The jacket rate has no sign: for 70 to -100 F the window shows -5.63725e-6 and the jacket
    // gets 5.63725e-6.
    EXPECT_EQ(qcalcexpJacketRate(r), QString::fromLatin1(c.jacket));
    EXPECT_EQ(s.text(W, "Label7"), QStringLiteral("Lin. Thermal ") + QString::fromLatin1(c.wording));
    EXPECT_EQ(s.text(W, "Label9"), QStringLiteral("Lin. Thermal ") + QString::fromLatin1(c.wording));
    EXPECT_EQ(s.text(W, "Label12"), QStringLiteral("Unit Thermal ") + QString::fromLatin1(c.wording));
  }
}

TEST(ExpansionLookup, HiddenFieldsHoldTheLookupInDegF) {
  // 250 C is 482 F, in the bracket from 475 to 500 F whose upper value is 3.62; 20 C is 68 F, in
  // the one that starts at 50 F.
  const ExpEntry si{"250", "20", true, 100};
  const kit::CaptionSheet s = qcalcexpCaptions(si, expCalc(si));
  EXPECT_EQ(s.text(kQcalcexp, "cdestemp"), QStringLiteral("482"));
  EXPECT_EQ(s.text(kQcalcexp, "cbasetemp"), QStringLiteral("68"));
  EXPECT_EQ(s.text(kQcalcexp, "TL"), QStringLiteral("475"));
  EXPECT_EQ(s.text(kQcalcexp, "exphi"), QStringLiteral("3.62"));
  EXPECT_EQ(s.text(kQcalcexp, "TLB"), QStringLiteral("50"));
  // An English entry needs no conversion, so its text is carried over as typed: 500.0 doesn't
  // become 500.
  const ExpEntry en{"500.0", "70", false, 100};
  EXPECT_EQ(qcalcexpCaptions(en, expCalc(en)).text(kQcalcexp, "cdestemp"), QStringLiteral("500.0"));
}

TEST(ExpansionLookup, RefusalsInOrder) {
  struct Case {
    const char *design, *base;
    bool si;
    int code;
    const char* pre;    // precheck message
    const char* focus;
    bool asks;          // base temperature question
    const char* fatal;  // lookup message
  };
  // Code 0 means no material chosen. The base temperature question starts above 100 F: 100 doesn't
  // ask and 101 does, 38 C (100.4 F) does and 37.7 C (99.86 F) doesn't. 1e308 C overflows a double
  // on its way to deg. F and must still be refused as above the table.
  const Case cases[] = {
      {"70", "70.0", false, 0, kExpNoGradient, "", false, ""},  // gradient before material
      {"", "70", false, 100, kExpNotEntered, "destemp", false, ""},
      {"500", "-", false, 100, kExpNotEntered, "basetemp", false, ""},
      {"500", "-.", true, 100, kExpNotEntered, "basetemp", false, ""},
      {"0", "70", false, 100, "", "", false, ""},  // 0 is a temperature
      {"500", "70", false, 0, kExpNoMaterial, "", false, ""},
      {"500", "100", false, 100, "", "", false, ""},
      {"500", "101", false, 100, "", "", true, ""},
      {"500", "38", true, 100, "", "", true, ""},
      {"500", "37.7", true, 100, "", "", false, ""},
      {"1400", "70", false, 100, "", "", false, ""},
      {"1401", "70", false, 100, "", "", false, kExpAbove},
      {"1500", "70", false, 500, "", "", false, ""},
      {"-326", "70", false, 100, "", "", false, kExpBelow},
      {"500", "-326", false, 100, "", "", false, kExpBelow},
      {"500", "0", false, 700, "", "", false, kExpBelow},  // 25Cr-20Ni starts at 70 F
      {"601", "70", false, 900, "", "", false, kExpAbove},
      {"1e308", "70", true, 100, "", "", true, kExpAbove},
      {"-1e308", "70", false, 100, "", "", false, kExpBelow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.design << " / " << c.base << " code " << c.code);
    const ExpEntry e{QString::fromLatin1(c.design), QString::fromLatin1(c.base), c.si, c.code};
    const ExpRefusal ref = expPrecheck(e);
    EXPECT_EQ(ref.message, QString::fromLatin1(c.pre));
    EXPECT_EQ(ref.focus, QString::fromLatin1(c.focus));
    // The lookup is tried only on entries the precheck passes. The base temperature question is
    // separate from both: it can be asked of an entry that calculates and of one the table then
    // refuses.
    if (!ref.message.isEmpty()) continue;
    EXPECT_EQ(expBaseHigh(e), c.asks);
    const ExpResult r = expCalc(e);
    EXPECT_EQ(r.fatal, QString::fromLatin1(c.fatal));
    if (r.fatal.isEmpty()) {
      const kit::CaptionSheet s = qcalcexpCaptions(e, r);
      // The search is for the bare letters, so a caption with a word containing "inf" or "nan"
      // would fail too.
      for (const auto& cap : s.window(kQcalcexp)) {
        EXPECT_FALSE(cap.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        EXPECT_FALSE(cap.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
      }
    }
  }
}

// The skirt's expansion takes the strain unrounded: 20 -> 250 C carbon steel,
// D = 3.4544 + 0.014 = 3.4684 in./100 ft, strain 3.4684 / 1200 = 2.890333e-3
// (shown 2.8903e-3); a skirt 1012 mm high grows 2.92502 mm, " 2.93" (the
// strain shown would give 2.92498, " 2.92").
TEST(ExpansionLookup, SkirtExpansionFromTheUnroundedStrain) {
  const ExpEntry e{QStringLiteral("250"), QStringLiteral("20"), true, 100};
  const ExpResult r = expCalc(e);
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(qcalcexpCaptions(e, r).text(kQcalcexp, "linexp"), QStringLiteral("2.8903e-3"));
  // The number r.linexp is passed on, not the caption checked above, which is already rounded.
  EXPECT_EQ(qcalcexpSkirtExpansion(r.linexp, QStringLiteral("1012")), QStringLiteral(" 2.93"));
  EXPECT_EQ(qcalcexpSkirtExpansion(0.0, QStringLiteral("2500")), QStringLiteral(" 0.00"));
}

// A hand-back goes only where the caller holds the temperatures and unit
// system the answer was worked for, compared as the numbers read.
TEST(ExpansionHandBack, RefusedUnlessTheCallerHoldsTheSameTemperaturesAndUnits) {
  const ExpEntry worked{QStringLiteral("100"), QStringLiteral("20"), true, 100};
  struct Case {
    ExpCallerHolds holds;
    bool handed;
  };
  // ExpCallerHolds lists the base temperature first, the reverse of ExpEntry. The fourth value
  // marks a caller that takes the strain; 20 and 100 C are 68 and 212 F, so only such a caller may
  // hold them in the other unit.
  const Case cases[] = {
      {{QStringLiteral("20"), QStringLiteral("100"), true}, true},
      {{QStringLiteral("20.0"), QStringLiteral(" 100"), true}, true},   // as a label shows it
      {{QStringLiteral("20"), QStringLiteral("400"), true}, false},     // design retyped
      {{QStringLiteral("0"), QStringLiteral("100"), true}, false},      // base retyped
      {{QStringLiteral("20"), QStringLiteral("100"), false}, false},    // same numbers in deg F
      // A strain has no unit: the same temperatures held in deg F take it,
      // other ones or a rate per degree do not.
      {{QStringLiteral("68"), QStringLiteral("212"), false, true}, true},
      {{QStringLiteral("68"), QStringLiteral("212.5"), false, true}, false},
      {{QStringLiteral("20"), QStringLiteral("100"), false, true}, false},
      {{QStringLiteral("68"), QStringLiteral("212"), false, false}, false},
  };
  for (const Case& c : cases) {
    const QString refusal = expHandBackRefusal(worked, c.holds, QStringLiteral("Pipe Loop"), QStringLiteral("Get Expansion"));
    EXPECT_EQ(refusal.isEmpty(), c.handed) << c.holds.destemp.toStdString() << " " << c.holds.si;
  }
  // The same numbers in the other unit system are the hardest refusal to understand, so the whole
  // message is held: it names both units, the caller's window and the button to press.
  EXPECT_EQ(expHandBackRefusal(worked, {QStringLiteral("20"), QStringLiteral("100"), false}, QStringLiteral("Pipe Loop"),
                               QStringLiteral("Get Expansion")),
            QStringLiteral("Nothing was handed back: this expansion is worked from 20 to 100 deg. C, but the Pipe Loop "
                           "window now holds 20 to 100 deg. F. Press its Get Expansion button to ask again."));
}
