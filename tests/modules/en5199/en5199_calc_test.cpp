// The EN ISO 5199 Annex B calculation: tables, type coefficients, DN limits,
// axis copies, allowables and the assessment. Expected numbers are worked by
// hand in hand/annexb_golden.py.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/format.h"
#include "kit/val.h"

#include "kit/refusalreasons.h"

#include "modules/en5199/en5199calc.h"

using namespace en5199;

namespace {

std::array<QString, 8> caps(std::initializer_list<const char*> v) {
  std::array<QString, 8> out;
  int i = 0;
  for (const char* s : v) out[i++] = QString::fromLatin1(s);
  return out;
}

TEST(En5199Tables, BasicValuesByPosition) {
  struct Case {
    int dn;
    Position p;
    double fx, fy, fz, sumf, summ;
  };
  const Case cases[] = {
      {25, Position::Top, 750, 700, 850, 1300, 1300},   {25, Position::Side, 750, 850, 700, 1300, 1300},
      {25, Position::End, 850, 750, 700, 1300, 1300},   {600, Position::End, 19900, 17950, 16150, 31250, 29300},
      {150, Position::End, 5000, 4500, 4050, 7850, 3650}, {100, Position::Top, 3000, 2700, 3350, 5250, 2600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dn);
    const auto b = basicValues(c.dn, c.p);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->fx, c.fx);
    EXPECT_EQ(b->fy, c.fy);
    EXPECT_EQ(b->fz, c.fz);
    EXPECT_EQ(b->sumf, c.sumf);
    EXPECT_EQ(b->summ, c.summ);
  }
  for (int dn : {0, 90, 700, 20}) EXPECT_FALSE(basicValues(dn, Position::Top)) << dn;
}

TEST(En5199Tables, CoefficientsAndDirectMoments) {
  const Basic dn100 = *basicValues(100, Position::Side);
  const Basic dn25 = *basicValues(25, Position::Side);
  struct Case {
    const char* code;
    const Basic* b;
    double force, moment, sum, mx, my, mz;
  };
  const Case cases[] = {
      {"1A", &dn100, 0.35, 0.35, 0, 0, 0, 0},  {"6A", &dn100, 0.4, 0.3, 0, 0, 0, 0},
      {"5A", &dn100, 0.3, 0, 735, 0, 0, 0},    {"5B", &dn100, 0.3, 0, 1470, 0, 0, 0},
      {"12A", &dn100, 0.375, 0, 0, 625, 375, 475}, {"14B", &dn25, 0.75, 0, 0, 400, 100, 200},
      {"17B", &dn25, 0.75, 0, 0, 400, 100, 200},   {"13A", &dn100, 0.262, 0, 0, 437.5, 262.5, 332.5},
      {"", &dn100, 0, 0, 0, 0, 0, 0},          {"Invalid", &dn100, 0, 0, 0, 0, 0, 0},
      {"1b", &dn100, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Factors f = factors(QString::fromLatin1(c.code), *c.b);
    EXPECT_DOUBLE_EQ(f.force, c.force);
    EXPECT_DOUBLE_EQ(f.moment, c.moment);
    EXPECT_DOUBLE_EQ(f.directSumM, c.sum);
    EXPECT_DOUBLE_EQ(f.directMx, c.mx);
    EXPECT_DOUBLE_EQ(f.directMy, c.my);
    EXPECT_DOUBLE_EQ(f.directMz, c.mz);
  }
}

TEST(En5199Tables, DnLimitsAndCastIronType) {
  struct Case {
    const char* code;
    double min;
    int max;
  };
  const Case cases[] = {{"3", 0, 200},    {"4A", 0, 200},   {"6A", 0, 600},   {"6B", 0, 450},
                        {"10B", 50, 600}, {"12A", 40, 350}, {"16A", 40, 150}, {"17B", 40, 200}};
  for (const Case& c : cases) {
    const auto r = dnLimits(QString::fromLatin1(c.code));
    ASSERT_TRUE(r) << c.code;
    EXPECT_EQ(r->min, c.min) << c.code;
    EXPECT_EQ(r->max, c.max) << c.code;
  }
  for (const char* c : {"", "1A", "2", "Invalid", "1B"}) EXPECT_FALSE(dnLimits(QString::fromLatin1(c))) << c;
  EXPECT_EQ(castIronType(150, 200), "1A");
  EXPECT_EQ(castIronType(200, 200), "1A");
  EXPECT_EQ(castIronType(150, 250), "2");
  EXPECT_EQ(castIronType(250, 150), "2");
}

TEST(En5199Tables, StandardDn) {
  for (double dn : {25.0, 550.0, 600.0, 100.0, 32.0}) EXPECT_TRUE(isStandardDn(dn)) << dn;
  for (double dn : {20.0, 175.0, 700.0, 100.5, 0.0, -100.0}) EXPECT_FALSE(isStandardDn(dn)) << dn;
}

TEST(En5199Axes, CopiesByClassSystemAndDirection) {
  Loads e;
  const char* v[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "-12"};
  for (int i = 0; i < 12; ++i) e[i] = QString::fromLatin1(v[i]);
  struct Case {
    PumpClass c;
    Axes a;
    bool x;
    const char* s0;  // local x, y, z of the suction force
    const char* s1;
    const char* s2;
    const char* d5;  // local z of the discharge moment
  };
  const Case cases[] = {
      {PumpClass::FrontTop, Axes::Global, true, "1", "3", "2", "11"},
      {PumpClass::SideSide, Axes::Global, false, "3", "1", "2", "11"},
      {PumpClass::DischargeOnly, Axes::Global, true, "3", "1", "2", "11"},
      {PumpClass::InlineBase, Axes::Global, false, "1", "3", "2", "11"},
      {PumpClass::SideTop, Axes::Local, false, "1", "2", "3", "-12"},
  };
  for (const Case& c : cases) {
    const auto l = toLocal(c.c, c.a, c.x, e);
    ASSERT_TRUE(l);
    EXPECT_EQ((*l)[0], c.s0);
    EXPECT_EQ((*l)[1], c.s1);
    EXPECT_EQ((*l)[2], c.s2);
    EXPECT_EQ((*l)[11], c.d5);
  }
  EXPECT_FALSE(toLocal(PumpClass::None, Axes::Global, true, e));
  EXPECT_FALSE(toLocal(PumpClass::FrontTop, Axes::None, true, e));
}

TEST(En5199Allowables, WorkedExamples) {
  const Basic end50 = *basicValues(50, Position::End);
  EXPECT_EQ(allowables(end50, factors("1A", end50), 1.0, 1.0),
            caps({"578.", "525.", "473.", "910.", "490.", "350.", "403.", "718."}));
  EXPECT_EQ(allowables(end50, factors("1A", end50), 1.2, 0.8)[0], "554.");
  const Basic side100 = *basicValues(100, Position::Side);
  EXPECT_EQ(allowables(side100, factors("5A", side100), 1, 1),
            caps({"900.", "1005.", "810.", "1575.", "", "", "", "735."}));
  EXPECT_EQ(allowables(side100, factors("12A", side100), 1, 1),
            caps({"1125.", "1256.", "1013.", "1969.", "625.", "375.", "475.", ""}));
  EXPECT_EQ(caption(1350 * 0.35), "473.");
  EXPECT_EQ(caption(0.4), ".");
  EXPECT_EQ(resultant("1000", "2000", "2000"), "3000.");
  EXPECT_EQ(resultant("", "-", "."), ".");
}

TEST(En5199Check, InputRefusals) {
  struct Case {
    const char *ec, *eh, *nbs, *nbd, *lf;
    bool dischargeOnly;
    const char* message;
    const char* focus;
  };
  const Case cases[] = {
      {"200000", "200000", "100", "100", "1.0", false, nullptr, ""},
      {"200000", "100000", "100", "100", "1.0", false, nullptr, ""},
      {"200000", "210000", "100", "100", "1.0", false, kRatioHigh, "Ec"},
      {"200000", "90000", "100", "100", "1.0", false, kRatioLow, "Ec"},
      {"", "", "100", "100", "1.0", false, kit::reasons::kAboveZero, "Ec"},
      {"-", "200000", "100", "100", "1.0", false, kit::reasons::kAboveZero, "Ec"},
      {"200000", "abc", "100", "100", "1.0", false, kit::reasons::kAboveZero, "Eh"},
      {"200000", "200000", "0", "100", "1.0", false, kit::reasons::kAboveZero, "nbs"},
      {"200000", "200000", "0", "100", "1.0", true, nullptr, ""},
      {"200000", "200000", "100", "", "1.0", false, kit::reasons::kAboveZero, "nbd"},
      {"200000", "200000", "100", "100", "0", false, kit::reasons::kAboveZero, "loadfactor"},
      {"200000", "200000", "100", "100", "-0.5", false, kit::reasons::kAboveZero, "loadfactor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ec) + "/" + c.eh + "/" + c.lf);
    const Refusal r = errorchecker({c.ec, c.eh, c.nbs, c.nbd, c.lf, c.dischargeOnly});
    EXPECT_EQ(r.ok, c.message == nullptr);
    if (c.message) EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    EXPECT_EQ(r.focus, QString::fromLatin1(c.focus));
  }
}

// One nozzle with allowables 100 on every force and moment component and
// 1000 on the sums, loads as given.
Nozzle nozzle(std::array<const char*, 6> loads, const char* fr = "0", const char* mr = "0") {
  Nozzle n;
  for (int i = 0; i < 6; ++i) n.local[i] = QString::fromLatin1(loads[i]);
  n.fr = QString::fromLatin1(fr);
  n.mr = QString::fromLatin1(mr);
  n.allow = caps({"100.", "100.", "100.", "1000.", "100.", "100.", "100.", "1000."});
  return n;
}

TEST(En5199Assess, VerdictTable) {
  struct Case {
    const char* what;
    Nozzle s;
    bool sucOver;
    const char* sLabel;
    const char* b44;
    bool b44Shown;
  };
  const Case cases[] = {
      {"equal to allowable passes", nozzle({"100", "-100", "0", "0", "0", "0"}), false, kAcceptable, kB44Ok, false},
      {"negative beyond allowable is over", nozzle({"-101", "0", "0", "0", "0", "0"}), true, kSucOver, kB44Ok, true},
      {"1.4 x allowable passes", nozzle({"140", "0", "0", "0", "0", "0"}), true, kSucOver, kB44Ok, true},
      {"beyond 1.4 x fails", nozzle({"0", "0", "0", "0", "-141", "0"}), true, kSucOver, kB44Individual, true},
      // (300/300)^2 + (300/300)^2 = 2 exactly passes
      {"combined exactly 2 passes", nozzle({"100", "100", "100", "100", "100", "100"}), false, kAcceptable, kB44Ok,
       false},
      {"combined above 2 fails", nozzle({"140", "140", "140", "100", "0", "0"}), true, kSucOver, kB44Combined, true},
      {"resultant over", nozzle({"0", "0", "0", "0", "0", "0"}, "1001"), true, kSucOver, kB44Ok, true},
  };
  const Nozzle quiet = nozzle({"0", "0", "0", "0", "0", "0"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Assessment a = assess(&c.s, quiet);
    EXPECT_EQ(a.sucOver, c.sucOver);
    EXPECT_EQ(a.sucLabel, QString::fromLatin1(c.sLabel));
    EXPECT_EQ(a.b44Label, QString::fromLatin1(c.b44));
    EXPECT_EQ(a.b44Shown, c.b44Shown);
    EXPECT_FALSE(a.disOver);
  }
  // Both nozzles over: both captions, one B.4.4 verdict.
  const Nozzle big = nozzle({"120", "0", "0", "0", "0", "0"});
  const Assessment both = assess(&big, big);
  EXPECT_EQ(both.sucLabel, kSucOver);
  EXPECT_EQ(both.disLabel, kDisOver);
  EXPECT_TRUE(both.sucShown && both.disShown);
  // Discharge only: the suction nozzle takes no part; acceptance in the suction label.
  const Assessment only = assess(nullptr, quiet);
  EXPECT_EQ(only.sucLabel, kAcceptable);
  EXPECT_FALSE(only.combined[0]);
}

// The golden case of Annex B: type 1B, suction DN 150 end, discharge DN 100
// top, Eh/Ec 0.93, global axes with the shaft along X.
Job golden() {
  Job r;
  r.cls = PumpClass::FrontTop;
  r.type = QStringLiteral("1B");
  r.in = {"200000", "186000", "150", "100", "1.0", false};
  const char* e[12] = {"-2500", "-3000", "1500", "1200", "900", "-1700", "1000", "-2000", "800", "500", "700", "-600"};
  for (int i = 0; i < 12; ++i) r.entries[i] = QString::fromLatin1(e[i]);
  r.local = *toLocal(r.cls, Axes::Global, true, r.entries);
  return r;
}

TEST(En5199Golden, AnnexBFrontSuctionType1B) {
  const Job r = golden();
  EXPECT_EQ(r.local[0], "-2500");
  EXPECT_EQ(r.local[1], "1500");
  EXPECT_EQ(r.local[2], "-3000");
  EXPECT_EQ(r.local[4], "-1700");
  const Result res = docalc(r);
  ASSERT_TRUE(res.refusal.ok);
  EXPECT_EQ(res.sucAllow, caps({"3255.", "2930.", "2637.", "5110.", "1628.", "1139.", "1335.", "2376."}));
  EXPECT_EQ(res.disAllow, caps({"1953.", "1758.", "2181.", "3418.", "1139.", "814.", "944.", "1693."}));
  EXPECT_EQ(res.sucfr, "4183.");
  EXPECT_EQ(res.sucmr, "2267.");
  EXPECT_EQ(res.disfr, "2375.");
  EXPECT_EQ(res.dismr, "1049.");
  const std::array<bool, 8> sucOver = {false, false, true, false, false, true, false, false};
  EXPECT_EQ(res.a.over[0], sucOver);
  EXPECT_FALSE(res.a.disOver);
  EXPECT_EQ(res.a.sucLabel, kSucOver);
  EXPECT_EQ(res.a.b44Label, kB44Individual);
}

TEST(En5199Golden, Type5BCombinedFailureOnTheSumMoment) {
  Job r;
  r.cls = PumpClass::SideTop;
  r.type = QStringLiteral("5B");
  r.in = {"200000", "200000", "100", "100", "1.0", false};
  const char* e[12] = {"890", "1000", "800", "900", "700", "300", "0", "0", "0", "0", "0", "0"};
  for (int i = 0; i < 12; ++i) r.entries[i] = QString::fromLatin1(e[i]);
  r.local = *toLocal(r.cls, Axes::Local, false, r.entries);
  const Result res = docalc(r);
  EXPECT_EQ(res.sucAllow, caps({"900.", "1005.", "810.", "1575.", "", "", "", "1470."}));
  EXPECT_EQ(res.sucfr, "1560.");
  EXPECT_EQ(res.sucmr, "1179.");
  EXPECT_FALSE(res.a.sucOver);
  EXPECT_EQ(res.a.sucLabel, kAcceptable);
  ASSERT_TRUE(res.a.combined[0]);
  EXPECT_NEAR(*res.a.combined[0], 2.6523, 1e-4);
  EXPECT_EQ(res.a.b44Label, kB44Combined);
  EXPECT_TRUE(res.a.b44Shown);
}

// A load factor so small that an allowable shows "." (under one half): the
// loads are over that shown allowable, never acceptable by skipping it.
TEST(En5199Golden, AllowableShownAsPointStillLimitsTheLoads) {
  Job r = golden();
  r.in.loadfactor = QStringLiteral("0.0001");
  const Result res = docalc(r);
  ASSERT_TRUE(res.refusal.ok);
  EXPECT_EQ(res.sucAllow[0], ".");
  EXPECT_EQ(res.sucAllow[3], "1.");  // 7850 x 0.7 x 0.93 x 0.0001 = 0.51
  EXPECT_TRUE(res.a.sucOver);
  EXPECT_TRUE(res.a.disOver);
  EXPECT_TRUE(res.a.over[0][0]);
  EXPECT_EQ(res.a.sucLabel, kSucOver);
  EXPECT_EQ(res.a.b44Label, kB44Individual);
  // Zero loads stay within a "." allowable.
  Job quiet = r;
  for (QString& e : quiet.entries) e = QStringLiteral("0");
  quiet.local = quiet.entries;
  EXPECT_EQ(docalc(quiet).a.sucLabel, kAcceptable);
}

// Loads typed around the suction FX allowable at a load factor of 1.0001
// (3255.3255 N, shown "3255."): whatever side of it each lies on, the
// allowable shows the digits that put it there (a load of 3255.2 within it
// read over "3255." before).
TEST(En5199Golden, AnAllowableBesideALoadAHairAwayShowsTheDigitsThatPlaceIt) {
  int over = 0, within = 0;
  for (int i = 0; i <= 10; ++i) {
    const double load = 3254.8 + 0.1 * i;
    Job r = golden();
    r.in.loadfactor = QStringLiteral("1.0001");
    r.local[0] = kit::generalText(-load);
    const Result res = docalc(r);
    ASSERT_TRUE(res.refusal.ok);
    const bool fails = res.a.over[0][0];
    (fails ? over : within) += 1;
    EXPECT_EQ(load > kit::Val(res.sucAllow[0]), fails) << load << " against " << res.sucAllow[0].toStdString();
  }
  // The sweep crosses the allowable.
  EXPECT_GT(over, 0);
  EXPECT_GT(within, 0);
}

// A load cell holds 7 characters, so a tie is made by the load factor,
// typed in full: the suction FX allowable (3255 N x the factor) 1 ulp and
// 7e-6 N either side of a load typed 3255.33. Failing, the allowable reads
// under the load ("3255."); passing, it takes the digits that keep it from
// reading under ("3255.33", equal passes); whole in its cell either way.
TEST(En5199Golden, AnAllowableOneUlpOr7e6FromItsLoadReadsAsTheVerdict) {
  const auto run = [](double factor) {
    Job r = golden();
    r.in.loadfactor = QString::number(factor, 'g', 17);
    r.entries[0] = QStringLiteral("3255.33");
    r.local = *toLocal(r.cls, Axes::Global, true, r.entries);
    return docalc(r);
  };
  // The factor whose allowable first passes the load, by bisection.
  double fails = 1, passes = 1.001;
  while (std::nextafter(fails, passes) < passes) {
    const double mid = fails + (passes - fails) / 2;
    (run(mid).a.over[0][0] ? fails : passes) = mid;
  }
  const double perNewton = passes / 3255.33;  // factor per N of allowable
  const struct {
    const char* name;
    double factor;
    bool over;
    const char* allow;
  } cases[] = {{"1 ulp over", fails, true, "3255."},
               {"1 ulp under", passes, false, "3255.33"},
               {"7e-6 over", passes - 7e-6 * perNewton, true, "3255."},
               {"7e-6 under", passes + 7e-6 * perNewton, false, "3255.33"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result res = run(c.factor);
    ASSERT_TRUE(res.refusal.ok) << res.refusal.message.toStdString();
    ASSERT_EQ(res.a.over[0][0], c.over);
    EXPECT_EQ(res.sucAllow[0].toStdString(), c.allow);
    EXPECT_LE(res.sucAllow[0].size(), kCellChars);
  }
}

TEST(En5199Golden, RefusedRunComputesNothing) {
  Job r = golden();
  r.in.loadfactor = QStringLiteral("0");
  const Result res = docalc(r);
  EXPECT_FALSE(res.refusal.ok);
  EXPECT_EQ(res.refusal.focus, "loadfactor");
  EXPECT_TRUE(res.sucAllow[0].isEmpty());
  EXPECT_TRUE(res.a.sucLabel.isEmpty());
  // Beyond the range of numbers: refused, never Inf on screen.
  r.in.loadfactor = QStringLiteral("1e305");
  EXPECT_EQ(docalc(r).refusal.focus, "loadfactor");
  r.in.loadfactor = QStringLiteral("1.0");
  r.entries[7] = QStringLiteral("1.7e308");
  r.entries[8] = QStringLiteral("-1.7e308");
  const Result big = docalc(r);
  EXPECT_FALSE(big.refusal.ok);
  EXPECT_EQ(big.refusal.message, kTooLarge);
  EXPECT_EQ(big.refusal.focus, "glfyd");
}

// The width of a result cell refuses nothing: a load longer than the cell,
// a resultant or an allowable of more than 7 characters is taken and shown
// (a whole part longer than the cell whole, for the window to fit).
TEST(En5199Golden, ValuesLongerThanTheCellsAreTaken) {
  struct Case {
    const char* what;
    int entry;  // load box changed, -1 none
    const char* text;
    const char* loadfactor;
    int local;           // local cell to look at, -1 none
    const char* shown;   // that cell
    const char* disfr;   // the discharge force resultant
  };
  const Case cases[] = {
      {"8-character load", 0, "-2500.00", "1.0", 0, "-2500", "2375."},
      {"resultant 1000001.", 7, "1000000", "1.0", 8, "1000000", "1000001."},
      {"1e23 load", 7, "1e23", "1.0", 8, "1E+23", "100000000000000000000000."},
      {"allowables x 1000", -1, "", "1000", -1, "", "2375."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job r = golden();
    if (c.entry >= 0) r.entries[c.entry] = QString::fromLatin1(c.text);
    r.local = *toLocal(r.cls, Axes::Global, true, r.entries);
    r.in.loadfactor = QString::fromLatin1(c.loadfactor);
    const Result res = docalc(r);
    ASSERT_TRUE(res.refusal.ok) << res.refusal.message.toStdString();
    if (c.local >= 0) EXPECT_EQ(res.local[c.local], QString::fromLatin1(c.shown));
    EXPECT_EQ(res.disfr, QString::fromLatin1(c.disfr));
    EXPECT_FALSE(res.a.sucLabel.isEmpty());
  }
  // 3255 N x 1000 shown whole.
  Job big = golden();
  big.in.loadfactor = QStringLiteral("1000");
  EXPECT_EQ(docalc(big).sucAllow[0], "3255000.");
}

// A load as its cell shows it: the number, not the text typed, with the
// decimals the cell's 7 characters hold.
TEST(En5199Cells, LoadCaptions) {
  const struct {
    double v;
    int more;
    const char* shown;
  } cases[] = {
      {1000, 0, "1000"},          {-1234.56, 0, "-1234.6"}, {-12345.6, 0, "-12346"},  {4500.0045, 0, "4500"},
      {4500.0045, 2, "4500.00"},  {-2500.0, 0, "-2500"},    {0.123456, 0, "0.12346"}, {-0.0000001, 0, "0"},
      {-0.004, 0, "-0.004"},    {-0.0000001, 2, "0.00"},        {12345678, 0, "12345678"}, {-100000000, 0, "-100000000"}, {3255.33, 1, "3255.33"},
      {0, 0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(loadCaption(c.v, c.more), c.shown) << c.v << " +" << c.more;
}

// Type 3 (coefficient 1), DN 150 both nozzles, Eh = Ec, local axes: the
// suction Fy and discharge Fx allowables are Table B.3's C, 4500 N, shown
// "4500." (hand/annexb_golden.py). Loads longer than the cell are taken as
// typed and shown rounded to it; one a hair over its allowable reads one
// unit past it; a tie passes, as the clause has it.
TEST(En5199Golden, LongLoadsCheckedAsTypedAndShownAsTheCellsCan) {
  struct Case {
    const char* what;
    int entry;  // local order: suction fx fy fz mx my mz, then discharge
    const char* text;
    const char* shown;
    const char* allow;
    bool over;
    const char* b44;
  };
  const Case cases[] = {
      {"-1234.56 N under 5000", 0, "-1234.56", "-1234.6", "5000.", false, kB44Ok},
      {"-12345.6 N over 4050", 2, "-12345.6", "-12346", "4050.", true, kB44Individual},
      {"4500.0045 N a hair over 4500", 6, "4500.0045", "4500.01", "4500.00", true, kB44Ok},
      // "-4500.00" fills 8 characters: one decimal, one unit of it past.
      {"-4500.0045 N over by its size", 1, "-4500.0045", "-4500.1", "4500.0", true, kB44Ok},
      {"4500 N ties: within", 6, "4500", "4500", "4500.", false, kB44Ok},
      {"4499.9955 N rounds to the tie: within", 6, "4499.9955", "4500", "4500.", false, kB44Ok},
      // Para. B.4.4 (a) holds each load to 1.4 x 4500 = 6300 N, which a
      // reader takes from the allowable shown: a load over it reads over it.
      {"6300.00000001 N a hair over 1.4 x 4500", 6, "6300.00000001", "6300.01", "4500.00", true, kB44Individual},
      {"-6300.00000001 N over 1.4 x 4500 by its size", 6, "-6300.00000001", "-6300.1", "4500.0", true,
       kB44Individual},
      {"6300 N ties 1.4 x 4500: within para. B.4.4", 6, "6300", "6300", "4500.", true, kB44Ok},
      {"6299.9999 N rounds to the tie: within", 6, "6299.9999", "6300", "4500.", true, kB44Ok},
      {"1e3 N.m under 1750", 4, "1e3", "1000", "1750.", false, kB44Ok},
      {"1e7 N whole", 8, "10000000", "10000000", "5000.", true, kB44Individual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job r;
    r.cls = PumpClass::FrontTop;
    r.type = QStringLiteral("3");
    r.in = {"200000", "200000", "150", "150", "1.0", false};
    for (QString& e : r.entries) e = QStringLiteral("0");
    r.entries[c.entry] = QString::fromLatin1(c.text);
    r.local = *toLocal(r.cls, Axes::Local, false, r.entries);
    const Result res = docalc(r);
    ASSERT_TRUE(res.refusal.ok) << res.refusal.message.toStdString();
    const int n = c.entry / 6, k = c.entry % 6, q = k < 3 ? k : k + 1;
    EXPECT_EQ(res.local[c.entry], QString::fromLatin1(c.shown));
    EXPECT_EQ((n == 0 ? res.sucAllow : res.disAllow)[q], QString::fromLatin1(c.allow));
    EXPECT_EQ(res.a.over[n][q], c.over);
    if (!c.over) EXPECT_EQ(res.a.sucLabel, kAcceptable);
    else if (n == 0) EXPECT_EQ(res.a.sucLabel, kSucOver);
    else EXPECT_EQ(res.a.disLabel, kDisOver);
    EXPECT_EQ(res.a.b44Label, QString::fromLatin1(c.b44));
  }
}

}  // namespace

// The verdicts read the allowables unrounded: DN 100 top discharge of type 1B
// at Eh/Ec 0.93, Fy = 2700 x 0.7 x 0.93 = 1757.7 N, shows as "1758." and a
// load of 1758 N exceeds it (it passed on the shown caption).
TEST(En5199Assess, UnroundedAllowablesDecide) {
  Nozzle d = nozzle({"0", "1758", "0", "0", "0", "0"}, "1758");
  d.allow = caps({"1953.", "1758.", "2181.", "3418.", "1139.", "814.", "944.", "1693."});
  EXPECT_FALSE(assess(nullptr, d).disOver);  // on the captions alone
  d.exact = true;
  d.allowValue = {3000 * 0.7 * 0.93, 2700 * 0.7 * 0.93, 3350 * 0.7 * 0.93, 5250 * 0.7 * 0.93,
                  1750 * 0.7 * 0.93, 1250 * 0.7 * 0.93, 1450 * 0.7 * 0.93, 2600 * 0.7 * 0.93};
  d.frValue = 1758;
  const Assessment a = assess(nullptr, d);
  EXPECT_TRUE(a.disOver);
  EXPECT_TRUE(a.over[1][1]);
  EXPECT_EQ(a.disLabel, kDisOver);
  // Just under the allowable passes.
  d.local[1] = QStringLiteral("1757.6");
  d.frValue = 1757.6;
  EXPECT_FALSE(assess(nullptr, d).disOver);
}
