#include <gtest/gtest.h>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "modules/acoustic/acousticcalc.h"
#include "modules/acoustic/acousticcaptionscalc.h"

namespace {

using acoustic::Entry;

const QString kIn = QStringLiteral("Acousticfatigue");
const QString kTab = QStringLiteral("Acousticfatigue2");

// The golden case of the module: P1 100, P2 5 bar G, T1 60, T2 30 deg C,
// W 60 kg/s, m 20, kc 1.3, 200 mm x 10 m, 300 mm x 20 m, 400 mm x 40 m.
Entry golden() {
  Entry e{"100", "5", "60", "30", "60", "20", "1.3", "200", "300", "400", "0", "0",
          "10",  "20", "40", "0", "0"};
  return e;
}

// The velocity edge case: kc 1.4, m 29, T1 20, P1 10, W 10, one section at
// d1, downstream 1 bar G and 10 deg C.
Entry air(const QString& d1) {
  return Entry{"10", "1", "20", "10", "10", "29", "1.4", d1, "0", "0", "0", "0",
               "5",  "0", "0",  "0",  "0"};
}

kit::CaptionSheet run(const Entry& e, bool continuous) {
  return acoustic::acousticCaptions(acoustic::execute(e, continuous));
}

QString cell(const kit::CaptionSheet& s, const char* stem, int row) {
  return s.text(kTab, QString::fromLatin1(stem) + QString::number(row));
}

// Hand check: tests/modules/acoustic/hand/golden.py. Row 0 175.5204 dB over
// 172.50 (200 mm) by 3.0204 -> B, 50 x 0.2 x 3.0204 / 3 = 10.068 -> 10.1;
// row 1 .0204 -> A, 10.0 m; rows 2, 3 within 169.5 and 166.2. Velocities
// (hand/downstream.py "golden"): the source 47.987 m/s at the critical
// pressure, Mach .1131, limit 0.75 c(T1) = 318.231; downstream at 6 bar abs
// and 30 deg C (4.7612 kg/m3, c 404.753 m/s, limit 303.565): 401.132 m/s
// (Mach .9911, over the limit), 178.281 (.4405), 100.283 (.2478).
TEST(AcousticGolden, CaptionForCaption) {
  const auto s = run(golden(), false);
  EXPECT_EQ(s.text(kIn, "sspl0"), "175.52");
  EXPECT_EQ(s.text(kIn, "m0"), "0.113");
  EXPECT_EQ(s.text(kIn, "d1c"), "200");
  EXPECT_EQ(s.text(kIn, "Label17"), "SP Limit Exceeded");
  EXPECT_EQ(s.text(kIn, "Label18"), "");
  EXPECT_EQ(s.text(kIn, "Label19"), "");
  struct R {
    const char *spl, *overdb, *act, *ds, *m, *ms, *ml;
    bool fast;
  };
  const R rows[] = {
      {"175.52", "3.02", "Action B", "10.10", "48.0", "0.113", "318.2", false},
      {"172.52", ".02", "Action A", "10.00", "401.1", "0.991", "303.6", true},
      {"168.52", "0.0", "None", "0.0", "178.3", "0.440", "303.6", false},
      {"162.52", "0.0", "None", "0.0", "100.3", "0.248", "303.6", false},
      {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", false},
      {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", false},
  };
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(cell(s, "spl", k), rows[k].spl);
    EXPECT_EQ(cell(s, "overdb", k), rows[k].overdb);
    EXPECT_EQ(cell(s, "act", k), rows[k].act);
    EXPECT_EQ(cell(s, "ds", k), rows[k].ds);
    EXPECT_EQ(cell(s, "m", k), rows[k].m);
    EXPECT_EQ(cell(s, "ms", k), rows[k].ms);
    EXPECT_EQ(cell(s, "ml", k), rows[k].ml);
    const int colour = rows[k].fast ? kit::kRed : kit::kBlack;
    EXPECT_EQ(s.colorOf(kTab, QStringLiteral("m%1").arg(k)), colour);
    EXPECT_EQ(s.colorOf(kTab, QStringLiteral("ml%1").arg(k)), colour);
  }
  EXPECT_EQ(s.text(kTab, "Label15"), "Sound power level EXCEEDED");
  EXPECT_EQ(s.text(kTab, "Label14"), "Fluid velocity limit EXCEEDED");
  EXPECT_EQ(s.text(kTab, "overmach"), "yes");
  EXPECT_EQ(s.visibleOf(kTab, "Frame1"), 1);
  EXPECT_EQ(s.visibleOf(kTab, "Frame2"), 0);
  EXPECT_EQ(s.visibleOf(kTab, "Frame3"), 1);
  EXPECT_EQ(s.visibleOf(kTab, "Label27"), 0);
  EXPECT_EQ(acoustic::execute(golden(), false).sectioncount, 3);
}

// No flow in a pipe passes Mach 1: a mass flow that would give a row a
// Mach number above 1 is refused naming W, the row where the flow chokes
// first (its highest Mach number), its bore and gas, and the most it passes
// (rounded down). Hand check: hand/choked.py.
TEST(AcousticVelocity, AFlowThatWouldChokeIsRefused) {
  struct C {
    const char* name;
    Entry e;
    const char* reason;  // empty: taken
  };
  const auto with = [](Entry e, QString Entry::*f, const char* v) {
    e.*f = QString::fromLatin1(v);
    return e;
  };
  const C cases[] = {
      {"source chokes first (the Part's 50 mm)", with(air("50"), &Entry::P2, "8"),
       "the pipe cannot pass this flow: at 10 kg/s the gas would reach the speed of sound (the flow would choke) in "
       "Source, the 50 mm pipe with the gas at the critical pressure 5.81 bar abs and 20 deg C, which passes at most "
       "4.65 kg/s. Check the flow rate, or enlarge the pipe."},
      {"section 1 chokes first", air("50"),
       "the pipe cannot pass this flow: at 10 kg/s the gas would reach the speed of sound (the flow would choke) in "
       "Source to Point 1, the 50 mm pipe with the gas at the downstream pressure 2.00 bar abs and 10 deg C, which "
       "passes at most 1.63 kg/s. Check the flow rate, or enlarge the pipe or take the back pressure it builds as "
       "P2."},
      {"golden flow x10", with(golden(), &Entry::W, "600"),
       "the pipe cannot pass this flow: at 600 kg/s the gas would reach the speed of sound (the flow would choke) in "
       "Source to Point 1, the 200 mm pipe with the gas at the downstream pressure 6.00 bar abs and 30 deg C, which "
       "passes at most 60.5 kg/s. Check the flow rate, or enlarge the pipe or take the back pressure it builds as "
       "P2."},
      {"golden at Mach .9993", with(golden(), &Entry::W, "60.5"), ""},
      {"golden at Mach 1.0010", with(golden(), &Entry::W, "60.6"),
       "the pipe cannot pass this flow: at 60.6 kg/s the gas would reach the speed of sound (the flow would choke) in "
       "Source to Point 1, the 200 mm pipe with the gas at the downstream pressure 6.00 bar abs and 30 deg C, which "
       "passes at most 60.5 kg/s. Check the flow rate, or enlarge the pipe or take the back pressure it builds as "
       "P2."},
      // A choked reduction, 120 to 10 bar G, 100 to 80 deg C, 80 kg/s of M 18:
      // the 150 mm section after it.
      {"choked reduction", Entry{"120", "10", "100", "80", "80", "18", "1.3", "150", "250", "300", "0", "0", "5", "50",
                                 "30", "0", "0"},
       "the pipe cannot pass this flow: at 80 kg/s the gas would reach the speed of sound (the flow would choke) in "
       "Source to Point 1, the 150 mm pipe with the gas at the downstream pressure 11.00 bar abs and 80 deg C, "
       "which passes at most 54.8 kg/s. Check the flow rate, or enlarge the pipe or take the back pressure it "
       "builds as P2."},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool continuous : {true, false}) {
      const acoustic::Result r = acoustic::execute(c.e, continuous);
      EXPECT_EQ(r.fatal.toStdString(), c.reason);
      EXPECT_EQ(r.focus.toStdString(), *c.reason ? "W" : "");
      if (*c.reason) EXPECT_TRUE(acoustic::acousticCaptions(r).windows().isEmpty());
    }
  }
  // Taken at Mach .9993: the row shows below 1.
  EXPECT_EQ(cell(run(with(golden(), &Entry::W, "60.5"), false), "ms", 1), "0.999");
}

// Hand check: golden.py "edge" lines: 158.4454 dB for 10/1 and 100/10 bar G.
TEST(AcousticGolden, SourcePowerDependsOnPressureRatioOnly) {
  for (auto [p1, p2] : {std::pair{"10", "1"}, std::pair{"100", "10"}}) {
    Entry e = air("150");
    e.P1 = p1;
    e.P2 = p2;
    e.m = "20";
    const auto s = run(e, true);
    EXPECT_EQ(s.text(kIn, "sspl0"), "158.45");
    EXPECT_EQ(cell(s, "spl", 0), "158.45");
  }
  // T2 enters the downstream velocities only, not the sound power.
  Entry e = golden();
  e.T2 = "-40";
  EXPECT_EQ(run(e, false).text(kIn, "sspl0"), "175.52");
}

// Hand check, hand/downstream.py "air": the source row at the critical
// pressure, 150 mm v 81.841, M .2386, limits 171.508 / 257.262. Section 1
// (the same bore) at 2 bar abs and 10 deg C: 2.4638 kg/m3, c 337.115 m/s,
// limits 168.558 / 252.836; v 229.682, M .6813: over the limit of continuous
// service only.
TEST(AcousticGolden, VelocityAndMach) {
  struct C {
    bool continuous;
    const char *limit0, *limit1;
    bool red1;
  };
  const C cases[] = {{true, "171.5", "168.6", true}, {false, "257.3", "252.8", false}};
  for (const C& c : cases) {
    SCOPED_TRACE(c.continuous);
    const auto s = run(air("150"), c.continuous);
    EXPECT_EQ(cell(s, "m", 0), "81.8");
    EXPECT_EQ(cell(s, "ms", 0), "0.239");
    EXPECT_EQ(s.text(kIn, "m0"), "0.239");
    EXPECT_EQ(cell(s, "ml", 0), c.limit0);
    EXPECT_EQ(cell(s, "m", 1), "229.7");
    EXPECT_EQ(cell(s, "ms", 1), "0.681");
    EXPECT_EQ(cell(s, "ml", 1), c.limit1);
    EXPECT_EQ(s.colorOf(kTab, "m0"), kit::kBlack);
    EXPECT_EQ(s.colorOf(kTab, "ml0"), kit::kBlack);
    EXPECT_EQ(s.colorOf(kTab, "m1"), c.red1 ? kit::kRed : kit::kBlack);
    EXPECT_EQ(s.text(kTab, "overmach"), c.red1 ? "yes" : "");
    EXPECT_EQ(s.visibleOf(kTab, "Frame3"), c.red1 ? 1 : 0);
    EXPECT_EQ(s.text(kTab, "Label14"),
              c.red1 ? "Fluid velocity limit EXCEEDED" : "Fluid velocity limits are complied with.");
  }
}

// A smaller pipe downstream reddens only its own row (hand/downstream.py:
// 300 mm 57.420 m/s, 150 mm 229.682 m/s against 168.558).
TEST(AcousticVelocity, OnlyTheFastRowIsRed) {
  Entry e = air("300");
  e.L2 = "5";
  e.d2 = "150";
  const auto s = run(e, true);
  EXPECT_EQ(s.colorOf(kTab, "m1"), kit::kBlack);
  EXPECT_EQ(s.colorOf(kTab, "m2"), kit::kRed);
  EXPECT_EQ(s.colorOf(kTab, "ml2"), kit::kRed);
  EXPECT_EQ(cell(s, "m", 2), "229.7");
  EXPECT_EQ(s.text(kTab, "overmach"), "yes");
}

TEST(AcousticLimits, TableAndExtension) {
  // golden.py "limit" lines.
  const std::pair<double, const char*> cases[] = {
      {0.05, "175.45"}, {0.1, "175.80"}, {0.15, "174.15"}, {0.3, "169.50"},
      {0.7, "160.00"},  {0.9, "157.50"}, {0.92, "157.24"},
  };
  for (auto [d, lim] : cases) EXPECT_EQ(kit::Format(acoustic::splimit(d), "0.00"), lim) << d;
}

TEST(AcousticLimits, ActionCodesAtTheirBounds) {
  const std::pair<double, char> cases[] = {{0.01, 'A'}, {3, 'A'},  {3.01, 'B'}, {5, 'B'},
                                           {10, 'C'},   {15, 'D'}, {15.01, 'E'}};
  for (auto [e, code] : cases) EXPECT_EQ(acoustic::actcode(e), QChar(code)) << e;
  EXPECT_DOUBLE_EQ(acoustic::dslength('A', 1, 0.15), 7.5);
  EXPECT_DOUBLE_EQ(acoustic::dslength('C', 5.85, 0.15), 14.625);
  EXPECT_DOUBLE_EQ(acoustic::dslength('E', 20, 0.15), -1);
}

// Sections chosen so that the source level over its limit at 900 mm takes
// each action; lengths as "#0.0" then "#.00" (50 D = 45 m; 50 D E / 3 =
// 93 m for 6.2 dB). A pipe that carries the flow below Mach 1: 53 kg/s at
// most here, where 900 mm passes about 420 kg/s (hand/choked.py).
TEST(AcousticLimits, RowCaptionsByExcess) {
  // 900 mm: limit 157.50; pick W to set the source level. Level rises
  // 20 log10 W, so W = 10^((L - L(W=1))/20).
  Entry base = air("900");
  base.m = "20";
  base.P2 = "1";
  base.kc = "1.3";
  base.L1 = "0.0001";  // row 1 then repeats row 0
  const double l1 = acoustic::getsoundpower(acoustic::getandsetvals(
      Entry{"10", "1", "20", "10", "1", "20", "1.3", "900", "0", "0", "0", "0", "5", "0", "0", "0", "0"},
      true));
  struct C {
    double excess;
    const char *overdb, *act, *ds;
    int frame1, frame2;
  };
  const C cases[] = {
      {0.45, ".45", "Action A", "45.00", 1, 0},
      {6.2, "6.20", "Action C", "93.00", 1, 0},
      {15.5, "15.50", "Action E", "N/A", 0, 1},
      {-1, "0.0", "None", "0.0", 0, 0},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.excess);
    Entry e = base;
    e.W = kit::Format(std::pow(10.0, (157.5 + c.excess - l1) / 20.0), "0.000000000000");
    const auto s = run(e, true);
    EXPECT_EQ(cell(s, "overdb", 0), c.overdb);
    EXPECT_EQ(cell(s, "act", 0), c.act);
    EXPECT_EQ(cell(s, "ds", 0), c.ds);
    EXPECT_EQ(s.visibleOf(kTab, "Frame1"), c.frame1);
    EXPECT_EQ(s.visibleOf(kTab, "Frame2"), c.frame2);
    EXPECT_EQ(s.text(kIn, "Label17"), c.excess > 0 ? "SP Limit Exceeded" : "");
  }
}

TEST(AcousticLimits, ChartNotesAtTheAxisEnds) {
  // Level set by W as above (to a few ulps): the notes start past 190 and
  // 145. 190 dB takes 378 kg/s, which a 920 mm pipe carries at Mach .86.
  const double l1 = acoustic::getsoundpower(acoustic::getandsetvals(
      Entry{"10", "1", "20", "10", "1", "20", "1.3", "150", "0", "0", "0", "0", "5", "0", "0", "0", "0"},
      true));
  struct C {
    double level;
    bool above, below;
  };
  for (const C& c : {C{189.999, false, false}, C{190.01, true, false}, C{145.001, false, false},
                     C{144.99, false, true}}) {
    SCOPED_TRACE(c.level);
    Entry e{"10", "1", "20", "10", "", "20", "1.3", "920", "0", "0", "0", "0", "0.0001", "0", "0", "0", "0"};
    e.W = kit::Format(std::pow(10.0, (c.level - l1) / 20.0), "0.00000000000000");
    const auto s = run(e, true);
    EXPECT_EQ(s.text(kIn, "Label18").isEmpty(), !c.above);
    EXPECT_EQ(s.text(kIn, "Label19").isEmpty(), !c.below);
  }
}

TEST(AcousticLimits, ChartNoteBoundsAreStrict) {
  EXPECT_FALSE(acoustic::aboveGraph(190.0));
  EXPECT_TRUE(acoustic::aboveGraph(190.01));
  EXPECT_FALSE(acoustic::belowGraph(145.0));
  EXPECT_TRUE(acoustic::belowGraph(144.99));
}

TEST(AcousticSections, LeadingRunOfCompleteSections) {
  Entry e = air("150");
  e.d2 = "100";
  e.L3 = "10";
  e.D3 = "80";
  auto r = acoustic::execute(e, true);
  EXPECT_EQ(r.sectioncount, 1);
  const auto s = acoustic::acousticCaptions(r);
  for (const char* stem : acoustic::kColumns) EXPECT_EQ(cell(s, stem, 2), "0.0") << stem;
  e = Entry{"10", "1", "20", "10", "10", "29", "1.4", "150", "150", "150", "150", "150",
            "1",  "1", "1",  "1",  "1"};
  EXPECT_EQ(acoustic::execute(e, true).sectioncount, 5);
  // A long section brings the level to 0 dB, never below.
  e.L2 = "1e6";
  r = acoustic::execute(e, true);
  EXPECT_EQ(r.rows[2].pwl, 0.0);
  EXPECT_TRUE(r.belowGraph);
}

// The input checks in their order: message and focus.
TEST(AcousticChecks, MessagesAndFocus) {
  struct C {
    const char* field;
    const char* text;
    const char* message;
    const char* focus;
  };
  const char* warmer = acoustic::kT2AboveT1;
  const char* press = acoustic::kP2NotBelowP1;
  const char* pos = kit::reasons::kAboveZero;
  const char* zeroOrMore = kit::reasons::kZeroOrMore;
  const char* absZero = acoustic::kAboveAbsoluteZero;
  const C cases[] = {
      {"T2", "70", warmer, "T2"},
      {"T2", "60.01", warmer, "T2"},
      // Equal temperatures, whether typed alike or not: an isothermal letdown.
      {"T2", "60", "", ""},
      {"T2", "60.0", "", ""},
      {"P2", "101", press, "P2"},
      {"P2", "100.0", press, "P2"},
      {"d1", "49.9", acoustic::kDiaBelow, "d1"},
      {"d1", "50", "", ""},
      {"d1", "920", "", ""},
      {"d1", "920.1", acoustic::kDiaAbove, "d1"},
      {"D5", "30", acoustic::kDiaBelow, "D5"},
      {"d2", "0", "", ""},
      {"W", "0", pos, "W"},
      {"m", "-1", pos, "m"},
      {"kc", "0", pos, "kc"},
      {"d1", "0", pos, "d1"},
      {"L1", "", pos, "L1"},
      {"L3", "-1", zeroOrMore, "L3"},
      {"L3", "0", "", ""},
      // Guards the formulas need.
      {"P1", "0", pos, "P1"},
      {"T1", "-273.15", absZero, "T1"},
      {"T2", "-273.15", absZero, "T2"},
      {"P2", "-1", acoustic::kP2AboveVacuum, "P2"},
      {"P2", "-0.99", "", ""},
      {"kc", "1", acoustic::kKcAboveOne, "kc"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.text);
    Entry e = golden();
    if (QString(c.field) == "P1") e.P2 = "-1";
    if (QString(c.field) == "T1") e.T2 = "-300";
    QString* f = nullptr;
    for (auto [n, p] : {std::pair{"T2", &e.T2}, {"P2", &e.P2}, {"d1", &e.d1}, {"d2", &e.d2},
                        {"D5", &e.D5}, {"W", &e.W}, {"m", &e.m}, {"kc", &e.kc}, {"L1", &e.L1},
                        {"L3", &e.L3}, {"P1", &e.P1}, {"T1", &e.T1}})
      if (QString(n) == c.field) f = p;
    ASSERT_NE(f, nullptr);
    *f = c.text;
    const auto ch = acoustic::errorcheck(e);
    EXPECT_EQ(ch.message, c.message);
    EXPECT_EQ(ch.focus, c.focus);
  }
  // Steps 5 and 6 test all diameters: a small D5 before a large d1.
  Entry e = golden();
  e.d1 = "1000";
  e.D5 = "10";
  EXPECT_EQ(acoustic::errorcheck(e).focus, "D5");
  // The window opens with every input "0": equal temperatures are taken,
  // equal pressures are not.
  const QString z = "0";
  EXPECT_EQ(acoustic::errorcheck(Entry{z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, z}).focus, "P2");
}

// Whatever a user types ends in a refusal or in finite captions.
TEST(AcousticChecks, NoInfOrNanCaption) {
  const char* values[] = {"", "-1", "0", "1", "1e308", "-1e308", "1e-308", "51", "919"};
  const std::array<QString Entry::*, 17> fields{
      &Entry::P1, &Entry::P2, &Entry::T1, &Entry::T2, &Entry::W,  &Entry::m,
      &Entry::kc, &Entry::d1, &Entry::d2, &Entry::D3, &Entry::D4, &Entry::D5,
      &Entry::L1, &Entry::L2, &Entry::L3, &Entry::L4, &Entry::L5};
  for (auto f : fields) {
    for (const char* v : values) {
      for (bool cont : {true, false}) {
        Entry e = golden();
        e.*f = v;
        const auto r = acoustic::execute(e, cont);
        const auto s = acoustic::acousticCaptions(r);
        if (!r.fatal.isEmpty()) {
          EXPECT_TRUE(s.windows().isEmpty());
          continue;
        }
        for (const QString& w : s.windows())
          for (const auto& c : s.window(w)) {
            EXPECT_FALSE(c.text.contains("inf", Qt::CaseInsensitive)) << v << " " << c.text.toStdString();
            EXPECT_FALSE(c.text.contains("nan", Qt::CaseInsensitive)) << v;
          }
      }
    }
  }
  // Extreme but accepted values that overflow are refused, not shown.
  Entry e = golden();
  e.m = "1e-308";
  EXPECT_EQ(acoustic::execute(e, true).fatal, acoustic::kOutOfRange);
}

// A run with fewer sections than the last one rewrites every cell.
TEST(AcousticCaptions, EveryCellWrittenEachRun) {
  const auto s = run(air("150"), true);
  for (const char* stem : acoustic::kColumns)
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(s.has(kTab, QString::fromLatin1(stem) + QString::number(k)));
  EXPECT_EQ(s.colorOf(kTab, "ml5"), kit::kBlack);
  EXPECT_EQ(s.visibleOf(kTab, "Frame1"), 0);
  EXPECT_EQ(s.text(kTab, "Label15"), "Sound power limits are complied with.");
  EXPECT_TRUE(acoustic::acousticCaptions(acoustic::execute(Entry{}, true)).windows().isEmpty());
}

}  // namespace
