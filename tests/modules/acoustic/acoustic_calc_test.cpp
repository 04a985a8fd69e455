#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "kit/verdictdigits.h"
#include "modules/acoustic/acousticcalc.h"
#include "modules/acoustic/acousticcaptionscalc.h"

namespace {

using acoustic::Entry;

const QString kIn = QStringLiteral("Acousticfatigue");
const QString kTab = QStringLiteral("Acousticfatigue2");

// The golden case of the module: P1 100, P2 5 bar G, T1 60, T2 50 deg C,
// W 60 kg/s, m 20, kc 1.3, 200 mm x 10 m, 300 mm x 20 m, 400 mm x 40 m.
Entry golden() {
  Entry e{"100", "5", "60", "50", "60", "20", "1.3", "200", "300", "400", "0", "0",
          "10",  "20", "40", "0", "0"};
  return e;
}

// The velocity edge case: kc 1.4, m 29, T1 20, P1 10, W 10, one section at d1.
Entry air(const QString& d1) {
  return Entry{"10", "0", "20", "10", "10", "29", "1.4", d1, "0", "0", "0", "0",
               "5",  "0", "0",  "0",  "0"};
}

kit::CaptionSheet run(const Entry& e, bool continuous) {
  return acoustic::acousticCaptions(acoustic::execute(e, continuous));
}

// The calculation's own numbers, whatever execute refuses.
kit::CaptionSheet calculated(const Entry& e, bool continuous) {
  return acoustic::acousticCaptions(acoustic::calculate(acoustic::getandsetvals(e, continuous)));
}

QString cell(const kit::CaptionSheet& s, const char* stem, int row) {
  return s.text(kTab, QString::fromLatin1(stem) + QString::number(row));
}

// The rows whose choke note shows, as a string of row numbers ("1", "01").
std::string chokingRows(const kit::CaptionSheet& s) {
  std::string rows;
  for (int k = 0; k <= acoustic::kSections; ++k) {
    const QString note = cell(s, acoustic::kChokeNote, k);
    if (!note.isEmpty()) rows += char('0' + k);
    if (!note.isEmpty()) EXPECT_EQ(note, acoustic::kChokes);
  }
  return rows;
}

// The letdown: 120 to 10 bar G, 100 to 80 deg C, 80 kg/s of M 18,
// k 1.3; 150 mm x 5 m, 250 mm x 50 m, 300 mm x 30 m.
Entry worked() {
  return Entry{"120", "10", "100", "80", "80", "18", "1.3", "150", "250", "300", "0", "0", "5", "50", "30", "0", "0"};
}

Entry with(Entry e, QString Entry::*f, const char* v) {
  e.*f = QString::fromLatin1(v);
  return e;
}

// Hand check: tests/modules/acoustic/hand/golden.py. Row 0 175.5204 dB over
// 172.50 (200 mm) by 3.0204 -> B, 50 x 0.2 x 3.0204 / 3 = 10.068 -> 10.1;
// row 1 .0204 -> A, 10.0 m; rows 2, 3 within 169.5 and 166.2. Velocities
// (hand/downstream.py "golden"): the source 47.987 m/s at the critical
// pressure, Mach .1131, limit 0.75 c(T1) = 318.231; downstream at 6 bar abs
// and 50 deg C (4.4665 kg/m3, c 417.892 m/s, limit 313.419): 427.597 m/s
// (Mach 1.0232, over the limit; it chokes, hand/choke.py), 190.043 (.4548),
// 106.899 (.2558).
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
      {"172.52", ".02", "Action A", "10.00", "427.6", "1.023", "313.4", true},
      {"168.52", "0.0", "None", "0.0", "190.0", "0.455", "313.4", false},
      {"162.52", "0.0", "None", "0.0", "106.9", "0.256", "313.4", false},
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
  // Section 1 reaches Mach 1 in its gas at P2 and T2: the flow chokes there.
  EXPECT_EQ(chokingRows(s), "1");
  EXPECT_EQ(acoustic::execute(golden(), false).sectioncount, 3);
}

// The worked letdown, intermittent service. Hand check, hand/choke.py
// "worked case" (and downstream.py "choked"): the source 178.6007 dB over
// 174.15 at 150 mm by 4.4507 -> B; at Pc 66.0331 bar abs 118.162 m/s (Mach
// .2496, limit 355.012); downstream at 11 bar abs and 353.15 K, 6.7437
// kg/m3, c 460.490 m/s, limit 345.367: the 150 mm section 671.308 m/s (Mach
// 1.4578: the flow chokes there), 250 mm 241.671 (.5248), 300 mm 167.827
// (.3645). Shown as computed, in red past the limit, never refused.
TEST(AcousticVelocity, ChokedReductionIsSupersonicDownstream) {
  const acoustic::Result r = acoustic::execute(worked(), false);
  ASSERT_EQ(r.fatal, QString());
  const auto s = acoustic::acousticCaptions(r);
  EXPECT_EQ(s.text(kIn, "sspl0"), "178.60");
  EXPECT_EQ(cell(s, "act", 0), "Action B");
  EXPECT_EQ(cell(s, "overdb", 0), "4.45");
  struct R {
    const char *m, *ms, *ml;
    bool fast;
  };
  const R rows[] = {{"118.2", "0.250", "355.0", false},
                    {"671.3", "1.458", "345.4", true},
                    {"241.7", "0.525", "345.4", false},
                    {"167.8", "0.364", "345.4", false}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(cell(s, "m", k), rows[k].m);
    EXPECT_EQ(cell(s, "ms", k), rows[k].ms);
    EXPECT_EQ(cell(s, "ml", k), rows[k].ml);
    EXPECT_EQ(s.colorOf(kTab, QStringLiteral("m%1").arg(k)), rows[k].fast ? kit::kRed : kit::kBlack);
  }
  EXPECT_EQ(s.text(kTab, "Label15"), "Sound power level EXCEEDED");
  EXPECT_EQ(s.text(kTab, "Label14"), "Fluid velocity limit EXCEEDED");
  EXPECT_EQ(s.text(kTab, "overmach"), "yes");
  EXPECT_EQ(s.visibleOf(kTab, "Frame3"), 1);
  EXPECT_EQ(chokingRows(s), "1");
}

// Where each row's gas reaches Mach 1, and nowhere else, the note says the
// flow chokes there; every velocity shows as computed. Hand check:
// hand/choke.py, case by case.
TEST(AcousticChoke, NotedWhereTheRowsGasReachesMach1) {
  struct C {
    const char* name;
    Entry e;
    bool continuous;
    const char* sspl0;
    std::vector<const char*> mach;  // ms0, ms1, ...
    const char* chokes;             // rows with the note
  };
  const Entry recycle{"60", "50", "40", "35", "85", "19", "1.27", "100", "0", "0", "0", "0", "10", "0", "0", "0", "0"};
  const Entry blowdown{"100", "1", "40", "40", "34.5", "19", "1.27", "50", "0", "0", "0", "0", "5", "0", "0", "0", "0"};
  const C cases[] = {
      {"worked case, T2 = T1", with(worked(), &Entry::T2, "100"), false, "178.60",
       {"0.250", "1.499", "0.539", "0.375"}, "1"},
      // A relief valve at full capacity into the same piping: the 250 mm
      // section at Mach .914 is over its limit but does not choke.
      {"relief valve", with(with(with(worked(), &Entry::P1, "20"), &Entry::P2, "0.5"), &Entry::W, "19"), false,
       "167.08", {"0.342", "2.539", "0.914", "0.635"}, "1"},
      // P2 51 bar abs above Pc 33.62: the valve does not choke; the source
      // row's Mach 1.057 at Pc is the screening's conservative figure.
      {"compressor recycle", recycle, true, "151.28", {"1.057", "0.691"}, ""},
      // Full bore from 100 bar G to 2 bar abs: the source row passes Mach 1
      // at Pc and T1, but the bore passes 34.5 kg/s below its choked 35.45
      // (Mach .973 at T*): no note on the source row.
      {"50 mm blow-down", blowdown, true, "171.30", {"1.037", "28.858"}, "1"},
      {"golden", golden(), false, "175.52", {"0.113", "1.023", "0.455", "0.256"}, "1"},
      // Section 1 a hair either side of Mach 1: below it never shows 1.000.
      {"golden at Mach .9996", with(golden(), &Entry::W, "58.614756"), false, "175.32",
       {"0.110", "0.9996", "0.444", "0.250"}, ""},
      {"golden at Mach 1.0004", with(golden(), &Entry::W, "58.661666"), false, "175.32",
       {"0.111", "1.000", "0.445", "0.250"}, "1"},
      {"air 150 mm", air("150"), true, "158.16", {"0.239", "1.363"}, "1"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    const acoustic::Result r = acoustic::execute(c.e, c.continuous);
    ASSERT_EQ(r.fatal, QString());
    const auto s = acoustic::acousticCaptions(r);
    EXPECT_EQ(s.text(kIn, "sspl0"), c.sspl0);
    for (size_t k = 0; k < c.mach.size(); ++k) EXPECT_EQ(cell(s, "ms", int(k)), c.mach[k]) << k;
    EXPECT_EQ(s.text(kIn, "m0"), c.mach[0]);
    EXPECT_EQ(chokingRows(s), c.chokes);
  }
}

// Refused only where no opening of the source bore passes the flow: the
// bore full open and choked from P1 and T1, W* = A P1 sqrt(k M / (R T1))
// (2/(k+1))^((k+1)/(2(k-1))), named to four figures rounded down. Hand
// check: hand/choke.py (natural gas M 19, k 1.27, 40 deg C: 50 mm from
// 100 bar G 35.4538 kg/s; 100 mm from 60 bar G 85.6507; air M 29, k 1.4,
// 20 deg C, 50 mm from 10 bar G 5.1014).
TEST(AcousticChoke, RefusedOnlyPastTheFullBoreChokedFlow) {
  struct C {
    const char* name;
    Entry e;
    const char* reason;  // empty: taken
  };
  const Entry blowdown{"100", "1", "40", "40", "", "19", "1.27", "50", "0", "0", "0", "0", "5", "0", "0", "0", "0"};
  const Entry recycle{"60", "50", "40", "35", "", "19", "1.27", "100", "0", "0", "0", "0", "10", "0", "0", "0", "0"};
  const C cases[] = {
      {"blow-down at 35.45", with(blowdown, &Entry::W, "35.45"), ""},
      {"blow-down at 35.46", with(blowdown, &Entry::W, "35.46"),
       "35.46 kg/s cannot flow from P1 through a source bore (inside diameter) of 50 mm: fully open and "
       "choked, it passes at most 35.45 kg/s of this gas. Check the flow rate, P1 and D1, the bore of the source "
       "pipe (not its nominal size)."},
      {"recycle at 85.65", with(recycle, &Entry::W, "85.65"), ""},
      {"recycle at 86", with(recycle, &Entry::W, "86"),
       "86 kg/s cannot flow from P1 through a source bore (inside diameter) of 100 mm: fully open and "
       "choked, it passes at most 85.65 kg/s of this gas. Check the flow rate, P1 and D1, the bore of the source "
       "pipe (not its nominal size)."},
      // The 50 mm velocity case: 10 kg/s of air is twice what the
      // bore passes from 11 bar abs.
      {"air 50 mm", air("50"),
       "10 kg/s cannot flow from P1 through a source bore (inside diameter) of 50 mm: fully open and "
       "choked, it passes at most 5.101 kg/s of this gas. Check the flow rate, P1 and D1, the bore of the source "
       "pipe (not its nominal size)."},
      {"golden x10", with(golden(), &Entry::W, "600"),
       "600 kg/s cannot flow from P1 through a source bore (inside diameter) of 200 mm: fully open and "
       "choked, it passes at most 568.9 kg/s of this gas. Check the flow rate, P1 and D1, the bore of the source "
       "pipe (not its nominal size)."},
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
  EXPECT_NEAR(acoustic::chokedFlowFullBore(acoustic::getandsetvals(blowdown, true)), 35.4538, 5e-5);
}

// A choked source bore carries its gas at T* = 2 T1 / (k + 1): the source
// row chokes exactly where W reaches what the bore passes choked, the limit
// past which W is refused. Hand check, hand/choke.py "50 mm throat" (worked
// from the throat's own state, rho* c* A): natural gas M 19, k 1.27, 100 bar
// G, 40 deg C, 50 mm bore, W* 35.4538 kg/s; 34.5 kg/s is Mach .973 there,
// though the row shows Mach 1.037 at Pc and T1.
TEST(AcousticChoke, SourceRowChokesExactlyAtTheRefusalsLimit) {
  const Entry blowdown{"100", "1", "40", "40", "34.5", "19", "1.27", "50", "0", "0", "0", "0", "5", "0", "0", "0", "0"};
  const double wstar = acoustic::chokedFlowFullBore(acoustic::getandsetvals(blowdown, true));
  ASSERT_NEAR(wstar, 35.4538, 5e-5);
  struct C {
    const char* name;
    double w;
    bool chokes, refused;
  };
  const C cases[] = {
      {"34.5 kg/s, Mach 1.037 at Pc and T1", 34.5, false, false},
      {"35.45 kg/s, the most the refusal names", 35.45, false, false},
      {"one ulp below W*", std::nextafter(wstar, 0.0), false, false},
      {"W*", wstar, true, false},
      {"one ulp past W*", std::nextafter(wstar, 1e9), true, true},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    // Seventeen digits give back the same double.
    const QString typed = QString::number(c.w, 'g', 17);
    const acoustic::Result shown = acoustic::calculate(acoustic::getandsetvals(with(blowdown, &Entry::W, qPrintable(typed)), true));
    EXPECT_EQ(shown.rows[0].chokes, c.chokes);
    EXPECT_TRUE(shown.rows[1].chokes);  // section 1 at 2 bar abs: Mach 28.9
    EXPECT_GT(shown.rows[0].mach, 1.0);
    const acoustic::Result r = acoustic::execute(with(blowdown, &Entry::W, qPrintable(typed)), true);
    EXPECT_EQ(!r.fatal.isEmpty(), c.refused) << r.fatal.toStdString();
    if (c.refused) continue;
    const auto s = acoustic::acousticCaptions(r);
    EXPECT_EQ(chokingRows(s), c.chokes ? "01" : "1");
  }
}

// A failure never stands beside equal shown numbers (hand/choke.py): a
// velocity 0.004 m/s over its limit (313.4228 against 313.4188) shows the
// decimals that set it above; an excess of 0.003 dB shows as such beside
// its Action A, not as .00.
TEST(AcousticCaptions, AFailureShowsTheDigitsThatMakeItVisible) {
  auto s = run(with(golden(), &Entry::W, "43.97921967"), false);
  EXPECT_EQ(cell(s, "m", 1), "313.423");
  EXPECT_EQ(cell(s, "ml", 1), "313.419");
  EXPECT_EQ(s.colorOf(kTab, "m1"), kit::kRed);
  EXPECT_EQ(cell(s, "ml", 2), "313.4");  // rows within the limit keep "#0.0"
  EXPECT_EQ(cell(s, "m", 0), "35.2");
  s = run(with(golden(), &Entry::W, "42.39177655"), false);
  EXPECT_EQ(cell(s, "overdb", 0), ".003");
  EXPECT_EQ(cell(s, "act", 0), "Action A");
  EXPECT_EQ(cell(s, "overdb", 1), "0.0");
}

// A velocity past its limit, a Mach number under 1 and an excess over the
// sound power limit, each by 1 ulp, 1e-9 and 7e-6: never equal figures
// ("345.4" beside "345.4" and EXCEEDED), never more digits than the cell
// holds (at 1e-9 the velocity's were cut off): past the digits its cells
// hold, one unit of the last past the limit.
TEST(AcousticCaptions, AFailureNoDigitsThatFitTellApartReadsOneUnitPast) {
  const double limit = 345.4;
  const struct {
    const char* name;
    double velocity, mach, excess;
    const char *m, *ml, *ms, *overdb;
  } cases[] = {
      {"1 ulp", std::nextafter(limit, 400.0), std::nextafter(1.0, 0.0), std::nextafter(0.0, 1.0), "345.401", "345.400",
       "0.9999", ".00001"},
      {"1e-9", limit + 1e-9, 1 - 1e-9, 1e-9, "345.401", "345.400", "0.9999", ".00001"},
      {"7e-6", limit + 7e-6, 1 - 7e-6, 7e-6, "345.401", "345.400", "0.9999", ".00001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    acoustic::Result r;
    r.sectioncount = 1;
    r.rows[1].velocity = c.velocity, r.rows[1].vellimit = limit, r.rows[1].fast = true;
    r.rows[1].mach = c.mach;
    r.rows[1].over = true, r.rows[1].excess = c.excess, r.rows[1].act = QLatin1Char('A');
    const auto s = acoustic::acousticCaptions(r);
    EXPECT_EQ(cell(s, "m", 1), c.m);
    EXPECT_EQ(cell(s, "ml", 1), c.ml);
    EXPECT_EQ(cell(s, "ms", 1), c.ms);
    EXPECT_EQ(cell(s, "overdb", 1), c.overdb);
    for (size_t k = 0; k < std::size(acoustic::kColumns); ++k) {
      const QString t = cell(s, acoustic::kColumns[k], 1);
      EXPECT_LE(kit::textTwips(t), kit::textRoom(acoustic::kColumnTwips[k], false)) << t.toStdString();
    }
  }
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
// pressure, 150 mm v 81.841, M .2386, limits 171.508 / 257.262; 50 mm
// v 736.569, M 2.1473. Section 1 (the same bore) at 1 bar abs and 10 deg C:
// 1.2319 kg/m3, c 337.115 m/s, limits 168.558 / 252.836; 150 mm v 459.363,
// M 1.3626; 50 mm v 4134.269, M 12.2637. The 50 mm case is past what the
// bore passes (execute refuses it, above): its numbers are the
// calculation's.
TEST(AcousticGolden, VelocityAndMach) {
  struct C {
    const char* d1;
    bool continuous;
    const char *v0, *mach0, *limit0, *v1, *mach1, *limit1;
    bool red0;
  };
  const C cases[] = {
      {"150", true, "81.8", "0.239", "171.5", "459.4", "1.363", "168.6", false},
      {"150", false, "81.8", "0.239", "257.3", "459.4", "1.363", "252.8", false},
      {"50", true, "736.6", "2.147", "171.5", "4134.3", "12.264", "168.6", true},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.d1);
    const auto s = calculated(air(c.d1), c.continuous);
    if (QByteArray(c.d1) == "150") EXPECT_EQ(s.text(kIn, "m0"), run(air(c.d1), c.continuous).text(kIn, "m0"));
    EXPECT_EQ(cell(s, "m", 0), c.v0);
    EXPECT_EQ(cell(s, "ms", 0), c.mach0);
    EXPECT_EQ(s.text(kIn, "m0"), c.mach0);
    EXPECT_EQ(cell(s, "ml", 0), c.limit0);
    EXPECT_EQ(cell(s, "m", 1), c.v1);
    EXPECT_EQ(cell(s, "ms", 1), c.mach1);
    EXPECT_EQ(cell(s, "ml", 1), c.limit1);
    const int colour = c.red0 ? kit::kRed : kit::kBlack;
    EXPECT_EQ(s.colorOf(kTab, "m0"), colour);
    EXPECT_EQ(s.colorOf(kTab, "ml0"), colour);
    EXPECT_EQ(s.colorOf(kTab, "m1"), kit::kRed);
    // Section 1 is supersonic in every case, and chokes; at 50 mm the flow
    // is past what the source bore passes choked (5.101 kg/s), so the
    // source row chokes too (execute refuses that flow).
    EXPECT_EQ(chokingRows(s), QByteArray(c.d1) == "50" ? "01" : "1");
    EXPECT_EQ(s.text(kTab, "overmach"), "yes");
    EXPECT_EQ(s.visibleOf(kTab, "Frame3"), 1);
    EXPECT_EQ(s.visibleOf(kTab, "Label27"), 0);
    EXPECT_EQ(s.text(kTab, "Label14"), "Fluid velocity limit EXCEEDED");
  }
}

// A smaller pipe downstream reddens only its own row.
TEST(AcousticVelocity, OnlyTheFastRowIsRed) {
  Entry e = air("300");
  e.L2 = "5";
  e.d2 = "50";
  const auto s = run(e, true);
  EXPECT_EQ(s.colorOf(kTab, "m1"), kit::kBlack);
  EXPECT_EQ(s.colorOf(kTab, "m2"), kit::kRed);
  EXPECT_EQ(s.colorOf(kTab, "ml2"), kit::kRed);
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

// The source level set over its limit at 150 mm (174.15 dB) to take each
// action, in the worked letdown's gas (the bore passes 343.7 kg/s, 189.65 dB
// takes 285.5); lengths as "#0.0" then "#.00". The worked limits: 180.00 dB
// shows 5.85, Action C, 14.60; with 10 m of section 1 at 150 mm, point 1 at
// 176.00 dB is 1.85 over, Action A, 7.50.
TEST(AcousticLimits, RowCaptionsByExcess) {
  // Level rises 20 log10 W, so W = 10^((L - L(W=1))/20).
  Entry base = worked();
  base.d2 = "0";
  base.L1 = "0.0001";  // row 1 then repeats row 0
  const double l1 = acoustic::getsoundpower(acoustic::getandsetvals(with(base, &Entry::W, "1"), true));
  struct C {
    double excess;
    const char *overdb, *act, *ds;
    int frame1, frame2;
  };
  const C cases[] = {
      {0.45, ".45", "Action A", "7.50", 1, 0},
      {5.85, "5.85", "Action C", "14.60", 1, 0},
      {15.5, "15.50", "Action E", "N/A", 0, 1},
      {-1, "0.0", "None", "0.0", 0, 0},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.excess);
    Entry e = base;
    e.W = kit::Format(std::pow(10.0, (174.15 + c.excess - l1) / 20.0), "0.000000000000");
    const auto s = run(e, true);
    EXPECT_EQ(cell(s, "overdb", 0), c.overdb);
    EXPECT_EQ(cell(s, "act", 0), c.act);
    EXPECT_EQ(cell(s, "ds", 0), c.ds);
    EXPECT_EQ(s.visibleOf(kTab, "Frame1"), c.frame1);
    EXPECT_EQ(s.visibleOf(kTab, "Frame2"), c.frame2);
    EXPECT_EQ(s.text(kIn, "Label17"), c.excess > 0 ? "SP Limit Exceeded" : "");
  }
  Entry e = base;
  e.W = kit::Format(std::pow(10.0, (180.0 - l1) / 20.0), "0.000000000000");
  e.L1 = "10";
  const auto s = run(e, true);
  EXPECT_EQ(cell(s, "spl", 0), "180.00");
  EXPECT_EQ(cell(s, "spl", 1), "176.00");
  EXPECT_EQ(cell(s, "overdb", 1), "1.85");
  EXPECT_EQ(cell(s, "act", 1), "Action A");
  EXPECT_EQ(cell(s, "ds", 1), "7.50");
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
      // The source bore has no "0 for no section": the screening starts at 50 mm.
      {"d1", "49.9", acoustic::kD1Below, "d1"},
      {"d1", "40", acoustic::kD1Below, "d1"},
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
