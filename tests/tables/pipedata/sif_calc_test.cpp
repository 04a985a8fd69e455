#include <gtest/gtest.h>

#include <cmath>

#include "kit/format.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"
#include "tables/pipedata/sifactorcalc.h"

namespace {

QString f3(double v) { return kit::Format(v, QStringLiteral("#0.000")); }

// ASME B31.3 Appendix D, Table D300, welding elbow or pipe bend, for a 4 in.
// Sch 40 pipe (D = 4.5 in., T = 0.237 in.) with a 1.5 D bend, R = 6.75 in.:
//  r2 = (4.5 - 0.237) / 2 = 2.1315 in.
//  h  = T R / r2^2 = 0.237 x 6.75 / 4.54329 = 0.3521
//  k  = 1.65 / h = 4.686
//  h^(2/3) = 0.49866;  ii = 0.9 / 0.49866 = 1.805;  io = 0.75 / 0.49866 = 1.504
// Note (4), flanged ends: one end c1 = h^(1/6) = 0.8403, both c1 = h^(1/3) = 0.7061
//  one:  k 0.8403 x 4.686 = 3.938, ii 1.517, io 1.264
//  both: k 0.7061 x 4.686 = 3.309, ii 1.275, io 1.062
// Note (5), pressure stiffening, P = 500 psi, E = 29.5e6 psi:
//  Xk = 1 + 6 (P/E) (r2/T)^(7/3) (R/r2)^(1/3) = 1 + 6 x 1.695e-5 x 168.46 x 1.4690 = 1.0251
//  Xi = 1 + 3.25 (P/E) (r2/T)^(5/2) (R/r2)^(2/3) = 1 + 3.25 x 1.695e-5 x 242.6 x 2.158 = 1.0288
//  k 4.686 / 1.0251 = 4.571; ii 1.805 / 1.0288 = 1.754; io 1.504 / 1.0288 = 1.462
// The same in SI input units, P = 20 bar = 290.076 psi, E = 200 GPa = 29.0076e6 psi:
//  Xk = 1.0148, Xi = 1.0170: k 4.618, ii 1.775, io 1.479
struct BendCase {
  sif::FlangedEnds ends;
  bool pressure;
  double p, e;
  const char *k, *ii, *io;
};

class FourInchBend : public testing::TestWithParam<BendCase> {};

TEST_P(FourInchBend, AppendixD) {
  const auto& c = GetParam();
  sif::BendInput in{4.5, 0.237, 6.75, c.ends, c.pressure, c.p, c.e};
  ASSERT_TRUE(sif::bendComputable(in));
  const auto b = sif::bend(in);
  EXPECT_DOUBLE_EQ(b.r2, 2.1315);
  EXPECT_EQ(f3(b.h), "0.352");
  EXPECT_EQ(f3(b.k), "4.686");
  EXPECT_EQ(f3(b.ii), "1.805");
  EXPECT_EQ(f3(b.io), "1.504");
  EXPECT_EQ(f3(b.kf), c.k);
  EXPECT_EQ(f3(b.iif), c.ii);
  EXPECT_EQ(f3(b.iof), c.io);
}

INSTANTIATE_TEST_SUITE_P(
    EndsAndPressure, FourInchBend,
    testing::Values(BendCase{sif::FlangedEnds::None, false, 0, 0, "4.686", "1.805", "1.504"},
                    BendCase{sif::FlangedEnds::One, false, 0, 0, "3.938", "1.517", "1.264"},
                    BendCase{sif::FlangedEnds::Both, false, 0, 0, "3.309", "1.275", "1.062"},
                    BendCase{sif::FlangedEnds::None, true, 500, 29.5e6, "4.571", "1.754", "1.462"},
                    BendCase{sif::FlangedEnds::None, true, 290.076, 29.0076e6, "4.618", "1.775", "1.479"}));

// A stiff bend (h = 2): k = 0.825, ii = 0.9 / 2^(2/3) = 0.567, io = 0.472; the
// corrected values do not go below 1, and flanged ends do not raise c1 above 1.
TEST(BendSif, StiffBendKeepsMinimumOfOne) {
  // D = 4.5, T = 0.5 -> r2 = 2; h = 0.5 R / 4 = 2 for R = 16.
  for (auto ends : {sif::FlangedEnds::None, sif::FlangedEnds::One, sif::FlangedEnds::Both}) {
    const auto b = sif::bend({4.5, 0.5, 16, ends, false, 0, 0});
    EXPECT_EQ(f3(b.k), "0.825");
    EXPECT_EQ(f3(b.ii), "0.567");
    EXPECT_EQ(f3(b.io), "0.472");
    EXPECT_EQ(b.c1, 1);
    EXPECT_EQ(b.kf, 1);
    EXPECT_EQ(b.iif, 1);
    EXPECT_EQ(b.iof, 1);
  }
}

TEST(BendSif, NotComputableWithoutAPipeOrARadius) {
  EXPECT_FALSE(sif::bendComputable({4.5, 2.25, 6.75}));  // wall of half the diameter
  EXPECT_FALSE(sif::bendComputable({4.5, 3, 6.75}));
  EXPECT_FALSE(sif::bendComputable({4.5, 0.237, 0}));
  EXPECT_FALSE(sif::bendComputable({4.5, 0.237, 6.75, sif::FlangedEnds::None, true, 100, 0}));
}

// Branch connections, Table D300, run pipe 4 in. Sch 40: T = 0.237, r2 = 2.1315;
// io = 0.9 / h^(2/3), ii = 0.75 io + 0.25, both at least 1.
//  welding tee (B16.9) and welded-in contour insert: h = 3.1 T / r2 = 0.3447,
//    h^(2/3) = 0.4916, io = 1.831, ii = 1.623
//  unreinforced fabricated tee: h = T / r2 = 0.1112, h^(2/3) = 0.2312, io = 3.892, ii = 3.169
//  reinforced fabricated tee, Tp = 0.237: h = (T + Tp/2)^2.5 / (T^1.5 r2)
//    = 0.3555^2.5 / (0.11538 x 2.1315) = 0.07536 / 0.24593 = 0.3064; io = 1.980, ii = 1.735
//  branch welded-on fitting (integrally reinforced): h = 3.3 T / r2 = 0.3669,
//    io = ii = 1.756
//  extruded welding tee, rx = 0.5: h = (1 + rx/r2) T / r2 = 1.2346 x 0.1112 = 0.1373;
//    io = 3.382, ii = 2.787
struct TeeCase {
  sif::Tee type;
  double tp, rx;
  const char *h, *ii, *io;
};

class FourInchTee : public testing::TestWithParam<TeeCase> {};

TEST_P(FourInchTee, AppendixD) {
  const auto& c = GetParam();
  const auto t = sif::tee(c.type, 0.237, 2.1315, c.tp, c.rx);
  EXPECT_EQ(f3(t.h), c.h);
  EXPECT_EQ(f3(t.ii), c.ii);
  EXPECT_EQ(f3(t.io), c.io);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FourInchTee,
    testing::Values(TeeCase{sif::Tee::WeldingTee, 0, 0, "0.345", "1.623", "1.831"},
                    TeeCase{sif::Tee::ContourInsert, 0, 0, "0.345", "1.623", "1.831"},
                    TeeCase{sif::Tee::StubIn, 0, 0, "0.111", "3.169", "3.892"},
                    TeeCase{sif::Tee::ReinforcedStubIn, 0.237, 0, "0.306", "1.735", "1.980"},
                    TeeCase{sif::Tee::ReinforcedStubIn, 0, 0, "0.111", "3.169", "3.892"},
                    TeeCase{sif::Tee::IntegralReinf, 0, 0, "0.367", "1.756", "1.756"},
                    TeeCase{sif::Tee::Extruded, 0, 0.5, "0.137", "2.787", "3.382"},
                    TeeCase{sif::Tee::Extruded, 0, 0, "0.000", "0.000", "0.000"}));

// Reinforced fabricated tee on NPS 6 Sch 40 (T = 0.280, r2 = 3.1725): a pad
// above 1.5 T = 0.42 counts as h = 4.05 T / r2 = 0.357 (Table D300), the value
// the plain formula reaches at 1.5 T (hand/reinforced_tee.py).
TEST(ReinforcedTee, PadAboveOneAndAHalfWallsUsesTableD300Cap) {
  struct Case {
    double tp;
    const char *h, *ii, *io;
  };
  for (const Case& c : {Case{0.28, "0.243", "1.982", "2.310"}, Case{0.42, "0.358", "1.590", "1.787"},
                        Case{0.50, "0.357", "1.590", "1.787"}}) {
    SCOPED_TRACE(c.tp);
    const auto t = sif::tee(sif::Tee::ReinforcedStubIn, 0.28, 3.1725, c.tp);
    EXPECT_EQ(f3(t.h), c.h);
    EXPECT_EQ(f3(t.ii), c.ii);
    EXPECT_EQ(f3(t.io), c.io);
  }
}

TEST(TeeChecks, Limits) {
  // rx 0.5 < 0.125 x 6.625 = 0.83 and Tc 0.4 < 1.5 x 0.28 = 0.42: B16.9 and
  // contour insert exceed; extruded needs rx >= 0.33 and Tc < 0.42: OK.
  auto c = sif::checkTees(6.625, 0.4, 0.5, 0.28);
  EXPECT_EQ(c.b169, "Exceeds Limits");
  EXPECT_EQ(c.contour, "Exceeds Limits");
  EXPECT_EQ(c.extruded, "Checked - OK");
  EXPECT_EQ(kit::Format(c.db125, "#0.##"), "0.83");
  EXPECT_EQ(kit::Format(c.db05, "#0.##"), "0.33");
  EXPECT_EQ(kit::Format(c.tc15, "#0.##"), "0.42");
  // Tc exactly 1.5 T passes the tee and insert, fails the extruded tee.
  c = sif::checkTees(4, 0.75, 0.5, 0.5);
  EXPECT_EQ(c.b169, "Checked - OK");
  EXPECT_EQ(c.contour, "Checked - OK");
  EXPECT_EQ(c.extruded, "Exceeds Limits");
  c = sif::checkTees(4, 0.75, 0, 0.5);
  EXPECT_EQ(c.b169, "Not checked");
  EXPECT_EQ(c.extruded, "Not checked");
  EXPECT_DOUBLE_EQ(c.db125, 0.5);
}

// rx typed 1 ulp and 7e-6 in. short of 0.125 Db (Db 6.56: 0.82 in.): the
// limit, beside rx as typed ("0.82" at 1 ulp, its 15 digits), reads over it:
// with the digits that show it, one unit of the last decimal its framed 800
// twip box holds where none that fit do; whole in the box.
TEST(TeeChecks, ALimitOneUlpOr7e6OverTheTypedValueReadsOverIt) {
  const double limit = 0.125 * 6.56;
  for (const auto& [rx, shown] :
       {std::pair{std::nextafter(limit, 0.0), "0.82001"}, std::pair{limit - 7e-6, "0.82"}}) {
    SCOPED_TRACE(rx);
    const sif::TeeChecks c = sif::checkTees(6.56, 0.5, rx, 0.28);
    const sif::TeeLimitTexts t = sif::teeLimitTexts(c, rx, 0.5, 1.0);
    EXPECT_EQ(t.db125.toStdString(), shown);
    EXPECT_GT(kit::Val(t.db125), kit::Val(kit::generalText(rx)));
    EXPECT_LE(kit::textTwips(t.db125), kit::textRoom(sif::kTeeLimitTwips, true));
  }
}

}  // namespace
