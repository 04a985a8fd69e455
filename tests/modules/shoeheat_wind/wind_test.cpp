// Wind load on a pipe to EN 1991-1-4: worked cases against hand/wind_cases.py,
// the input check's field order and the guards of the force coefficient.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/shoeheat_wind/windcaptionscalc.h"
#include "modules/shoeheat_wind/windcalc.h"

using namespace shoeheat_wind;

namespace {

const QString kWin = QStringLiteral("EN1991");

// vb,map 22 m/s, 100 m above sea level, pipe 20 m above ground, cr 1,
// I(z)flat 0.15, kIT 1, rho 1.226, ce(z) 2, 219.1 mm pipe, nu 1.5e-5, k 0.05 mm.
WindInput base() {
  WindInput in;
  in.vbmap = 22; in.A = 100; in.z = 20; in.z0 = 0.05; in.zmin = 2; in.km = 10;
  in.crz = 1; in.Izflat = 0.15; in.kIT = 1; in.rho = 1.226; in.cez = 2;
  in.b = 219.1; in.nu = 0.000015; in.k = 0.05;
  return in;
}

WindInput with(WindInput in, double WindInput::*f, double v) {
  in.*f = v;
  return in;
}

QString text(const kit::CaptionSheet& s, const char* label) { return s.text(kWin, QString::fromLatin1(label)); }

}  // namespace

TEST(WindGolden, CaptionsMatchTheHandCalculation) {
  struct Row {
    const char* name;
    WindInput in;
    const char *qpzf1, *Label57, *Label55, *cfobox, *webox;
    const char* renote;
    const char* kbnote = "";
  };
  WindInput z5 = base();
  z5.z = 5;
  z5.A = 250;
  // Outside Fig. 7.28: a bare 2 in. pipe in 10 m/s (Re 6.3e4, the fit gave
  // cf0 0.47751: the subcritical 1.2) and a 4 m duct in 31 m/s (Re 1.3e7:
  // the expression at the actual Re, 0.71339; held at Re 1e7 it was 0.69817).
  const WindInput bare2in = with(with(base(), &WindInput::b, 60.3), &WindInput::vbmap, 10);
  const WindInput duct4m = with(with(base(), &WindInput::b, 4000), &WindInput::vbmap, 31);
  const Row rows[] = {
      {"calculated ce wins", base(), "718.7", "34.241", "500152.3", "0.65944", "473.95", ""},
      {"typed ce wins", with(base(), &WindInput::cez, 3.5), "1227.1", "44.741", "653520.7", "0.68656", "842.47", ""},
      {"z at 10 m", with(base(), &WindInput::z, 10), "735.9", "34.649", "506108.2", "0.66070", "486.24", ""},
      {"z below 10 m", z5, "950.3", "39.374", "575123.0", "0.67395", "640.48", ""},
      {"below Fig. 7.28", bare2in, "148.5", "15.564", "62568.3", "1.20000", "178.20", kWindReBelow},
      {"above Fig. 7.28", duct4m, "1427.1", "48.249", "12866454.8", "0.71339", "1018.05", kWindReAbove},
      // Smooth surfaces inside Fig. 7.28: the roughness expression alone gave
      // 0.37338 for polished cladding (0.38148 on the k/b = 1e-5 curve) and
      // 0.10205 for a smooth 100 mm pipe at Re 1.04e5; the figure reads the
      // drag crisis curve, 0.4 and 1.2.
      {"polished, crisis floor", with(base(), &WindInput::k, 0.002), "718.7", "34.241", "500152.3", "0.40000",
       "287.49", "", kWindKbBelow},
      // A glass-smooth 1000 mm pipe (k 0.0015 mm, k/b 1.5e-6): the roughness
      // expression extrapolated gave 0.44051; the smoothest curve (1e-5) reads 0.57029.
      {"below the smoothest curve", with(with(base(), &WindInput::b, 1000), &WindInput::k, 0.0015), "718.7",
       "34.241", "2282758.1", "0.57029", "409.88", "", kWindKbBelow},
      {"smooth, subcritical side of the crisis",
       with(with(with(base(), &WindInput::b, 100), &WindInput::k, 0.002), &WindInput::vbmap, 10), "148.5", "15.564",
       "103761.7", "1.20000", "178.20", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const WindResult res = execute(r.in);
    ASSERT_TRUE(res.fatal.isEmpty()) << res.fatal.toStdString();
    const kit::CaptionSheet s = windCaptions(res);
    EXPECT_EQ(text(s, "qpzf1"), QString::fromLatin1(r.qpzf1));
    EXPECT_EQ(text(s, "Label57"), QString::fromLatin1(r.Label57));
    EXPECT_EQ(text(s, "Label55"), QString::fromLatin1(r.Label55));
    EXPECT_EQ(text(s, "cfobox"), QString::fromLatin1(r.cfobox));
    EXPECT_EQ(text(s, "webox"), QString::fromLatin1(r.webox));
    EXPECT_EQ(text(s, "renote"), QString::fromLatin1(r.renote));
    EXPECT_EQ(text(s, "kbnote"), QString::fromLatin1(r.kbnote));
    EXPECT_EQ(s.visibleOf(kWin, QStringLiteral("Frameresult")), 1);
    EXPECT_EQ(s.visibleOf(kWin, QStringLiteral("Commprint")), 1);
  }
}

TEST(WindGolden, Intermediates) {
  WindResult r = execute(base());
  EXPECT_NEAR(r.calt, 1.087055, 5e-7);
  EXPECT_NEAR(r.vb, 23.915211, 5e-7);
  EXPECT_EQ(r.vm, r.vb);
  EXPECT_NEAR(r.Iv, 0.15, 1e-15);
  EXPECT_NEAR(r.qp, 718.725044, 5e-7);
  EXPECT_NEAR(r.qb, 350.597582, 5e-7);
  EXPECT_NEAR(r.ceCalc, 2.05, 5e-7);
  EXPECT_EQ(r.ce, r.ceCalc);
  EXPECT_EQ(r.qpze, r.qp);
  r = execute(with(base(), &WindInput::cez, 3.5));
  EXPECT_EQ(r.ce, 3.5);
  EXPECT_NEAR(r.qpze, 1227.091539, 5e-7);
}

TEST(WindGolden, AltitudeFactorAtAndAboveTenMetres) {
  // At 10 m exactly the unreduced form: 1 + 0.001 A.
  EXPECT_EQ(execute(with(base(), &WindInput::z, 10)).calt, 1 + 0.001 * 100);
  EXPECT_EQ(execute(with(base(), &WindInput::z, 3)).calt, 1 + 0.001 * 100);
  // Above it reduced by (10/z)^0.2: 1 + 0.1 x 0.5^0.2 at 20 m.
  EXPECT_NEAR(execute(base()).calt, 1 + 0.1 * std::pow(0.5, 0.2), 1e-15);
  EXPECT_LT(execute(with(base(), &WindInput::z, 10.0001)).calt, 1.1);
}

TEST(WindChecks, FirstFieldNotAboveZeroTakesTheFocus) {
  const QString missing = QString::fromLatin1(kWindMissing);
  const QString negative = QString::fromLatin1(kWindNegative);
  struct Row {
    const char* what;
    WindInput in;
    const char* focus;
    const QString& message;
  };
  WindInput ak = base();
  ak.A = -1;
  ak.k = 0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Row rows[] = {
      {"window just opened", WindInput{}, "vbmap", missing},
      {"A negative and k zero", ak, "A", negative},
      {"z", with(base(), &WindInput::z, 0), "Z", missing},
      {"z0", with(base(), &WindInput::z0, -0.05), "z01", missing},
      {"zmin", with(base(), &WindInput::zmin, 0), "zmin1", missing},
      {"distance to shore negative", with(base(), &WindInput::km, -2), "km1", negative},
      {"A NaN", with(base(), &WindInput::A, nan), "A", negative},
      {"cr", with(base(), &WindInput::crz, 0), "crz1", missing},
      {"I flat", with(base(), &WindInput::Izflat, 0), "Izflat1", missing},
      {"kIT", with(base(), &WindInput::kIT, -1), "kit1", missing},
      {"rho", with(base(), &WindInput::rho, 0), "rho1", missing},
      {"ce", with(base(), &WindInput::cez, 0), "cez1", missing},
      {"b", with(base(), &WindInput::b, 0), "b1", missing},
      {"nu", with(base(), &WindInput::nu, 0), "mu1", missing},
      {"k", with(base(), &WindInput::k, -0.05), "k1", missing},
      {"NaN", with(base(), &WindInput::rho, nan), "rho1", missing},
      {"infinite", with(base(), &WindInput::b, inf), "b1", missing},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const WindCheck c = errorchecker(r.in);
    EXPECT_EQ(c.message, r.message);
    EXPECT_EQ(c.focus, QString::fromLatin1(r.focus));
    const WindResult res = execute(r.in);
    EXPECT_EQ(res.fatal, r.message);
    EXPECT_EQ(res.focus, QString::fromLatin1(r.focus));
  }
  EXPECT_TRUE(errorchecker(base()).ok());
  // A plant at sea level, on the shore: c_alt = 1 + 0.001 x 0 = 1.
  WindInput sea = base();
  sea.A = 0;
  sea.km = 0;
  EXPECT_TRUE(errorchecker(sea).ok());
  EXPECT_DOUBLE_EQ(windcalc(sea).calt, 1.0);
}

TEST(WindChecks, Cf0SubcriticalBelowFig728AndFromItsExpressionAbove) {
  // Re = b v / (1000 nu) with b 219.1 mm, v 34.241 m/s. Below Re 1e5 the
  // fit runs away (its denominator is 0 at 3162.3, it gave cf0 -10912864 near
  // it): the subcritical 1.2. At the figure's left end its drag crisis curve,
  // 0.11 / 0.1^1.4 = 2.76 held at 1.2 (the roughness fit alone gives 0.407);
  // from its right end on the roughness fit at the actual Re (EN 1991-1-4
  // sets no upper limit on Re): at 9e9 1.2 - 0.47550 / 2.58170 = 1.01582.
  const double crisisAt1e5 = 1.2;
  const double fitAt1e7 = 1.2 + 0.18 * std::log10(10 * 0.05 / 219.1) / (1 + 0.4 * std::log10(10.0));
  const double fitAt9e9 = 1.01582;
  const struct {
    double Re;
    double cf0;
    const char* note;
  } rows[] = {{1.0, 1.2, kWindReBelow},       {3000.0, 1.2, kWindReBelow},
              {std::pow(10.0, 3.5), 1.2, kWindReBelow}, {3300.0, 1.2, kWindReBelow},
              {99999.0, 1.2, kWindReBelow},   {1.0001e5, crisisAt1e5, ""},
              {0.9999e7, fitAt1e7, ""},       {1.0001e7, fitAt1e7, kWindReAbove},
              {9e9, fitAt9e9, kWindReAbove}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Re);
    const double nu = 219.1 * 34.241372 / (1000 * row.Re);
    const WindResult r = execute(with(base(), &WindInput::nu, nu));
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    EXPECT_NEAR(r.Re, row.Re, row.Re * 1e-6);
    EXPECT_NEAR(r.cf0, row.cf0, 1e-4);
    EXPECT_EQ(r.reNote, QString::fromLatin1(row.note));
    EXPECT_GT(r.we, 0);
    const kit::CaptionSheet s = windCaptions(r);
    EXPECT_EQ(s.visibleOf(kWin, QStringLiteral("Frameresult")), 1);
  }
  EXPECT_EQ(text(windClearedCaptions(), "renote"), QString());
  // A Reynolds number wider than its caption (1e12 is "1000000000000.0") is
  // refused, never shown cut.
  EXPECT_EQ(execute(with(base(), &WindInput::nu, 219.1 * 34.241372 / (1000 * 1e12))).fatal,
            QString::fromLatin1(kWindOutOfRange));
}

TEST(WindChecks, ExtremeEntriesNeverShowInfOrNaN) {
  double WindInput::*fields[] = {&WindInput::vbmap, &WindInput::A,      &WindInput::z,    &WindInput::z0,
                                 &WindInput::zmin,  &WindInput::km,     &WindInput::crz,  &WindInput::Izflat,
                                 &WindInput::kIT,   &WindInput::rho,    &WindInput::cez,  &WindInput::b,
                                 &WindInput::nu,    &WindInput::k};
  int calculated = 0, outOfRange = 0;
  for (auto f : fields)
    for (double x : {1e-308, 1e-300, 1e-20, 1e20, 1e300, 1e308}) {
      const WindResult r = execute(with(base(), f, x));
      const kit::CaptionSheet s = windCaptions(r);
      for (const kit::Caption& c : s.window(kWin)) {
        const QString t = c.text.toLower();
        EXPECT_FALSE(t.contains(QStringLiteral("inf")) || t.contains(QStringLiteral("nan"))) << x;
      }
      if (r.fatal.isEmpty()) ++calculated;
      if (r.fatal == QString::fromLatin1(kWindOutOfRange)) ++outOfRange;
    }
  EXPECT_GT(calculated, 0);
  EXPECT_GT(outOfRange, 0);
}

TEST(WindCaptions, KillresultsSheet) {
  const kit::CaptionSheet s = windClearedCaptions();
  for (const char* l : {"qpzf1", "cfobox", "webox"}) EXPECT_EQ(text(s, l), QStringLiteral("0")) << l;
  EXPECT_FALSE(s.has(kWin, QStringLiteral("Label55")));
  EXPECT_EQ(s.visibleOf(kWin, QStringLiteral("Frameresult")), 0);
  EXPECT_EQ(s.visibleOf(kWin, QStringLiteral("Commprint")), 0);
}
