#include <gtest/gtest.h>

#include <cmath>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "modules/spans/spancalc.h"
#include "modules/spans/spancaptionscalc.h"

namespace {

using spans::End;
using spans::Entered;

// The golden pipe, SI: 168.3 x 7.11 mm, 12.5 %, ca 1.5 mm, 7850 / 1000 kg/m3,
// insulation 50 mm at 140, cladding 0.5 mm at 2700, Sh 138, E 203000 MPa,
// contact 100 x 50 mm, deflection 2.5 mm.
Entered golden() {
  Entered e;
  e.si = true;
  e.pipedens = 7850, e.corr = 1.5, e.tol = 12.5, e.stress = 138, e.modulus = 203000;
  e.liqdens = 1000, e.insuldens = 140, e.insulthk = 50, e.claddens = 2700, e.cladthk = 0.5;
  e.diml = 100, e.dimb = 50, e.defl = 2.5;
  e.od[0] = 168.3, e.wall[0] = 7.11;
  e.slpdo = 168.3, e.slwt = 7.11;
  return e;
}

QString spanText(const spans::Size& z, int i) { return kit::Format(z.span[i], "#.0000") + z.mark[i]; }

// Hand values: tests/modules/spans/hand/spans.py.
TEST(SpanGolden, KelloggSizeOnSpanout) {
  const auto ch = spans::dospancalc(golden());
  ASSERT_TRUE(ch.fatal.isEmpty());
  ASSERT_EQ(ch.rows, 1);
  kit::CaptionSheet s;
  spans::spanoutCaptions(s, ch.row[0]);
  const std::pair<const char*, const char*> want[] = {
      {"wtmin", "4.7213"},  {"wgtpip", ".2773"},  {"wgtinsmat", ".0471"}, {"wgtcld", ".0112"},
      {"wgtcon", ".1829"},  {"wgtins", ".0583"},  {"wgtnew", ".5185"},    {"icor", "8121928.7416"},
      {"zcor", "96517.2756"}, {"sbp", "10958.8"}, {"defp", "6225.7"},     {"indp", "86860.3"},
      {"spanp", "6.2257"},  {"spanpc", "5.4850"}, {"spanpi", "5.9357"},   {"spanpic", "5.3239"},
      {"symp", "~"},        {"sympc", "~"},       {"sympi", "~"},         {"sympic", "~"}};
  for (const auto& [label, text] : want) EXPECT_EQ(s.text(spans::kSpanout, label), text) << label;
}

struct SpanCase {
  const char* name;
  Entered e;
  std::array<const char*, 4> spans;  // p, pc, pi, pic with marks
};

Entered with(End end, double defl = 2.5, bool si = true) {
  Entered e = golden();
  e.end = end, e.defl = defl, e.si = si;
  return e;
}

Entered big610() {
  Entered e = golden();
  e.end = End::Simple;
  e.od[0] = 610, e.wall[0] = 6.35, e.corr = 3, e.insuldens = 0, e.insulthk = 0, e.claddens = 0;
  e.cladthk = 0, e.diml = 10, e.dimb = 10, e.defl = 25;
  return e;
}

TEST(SpanGolden, EndConditionsAndLimits) {
  const SpanCase cases[] = {
      {"simple", with(End::Simple), {"5.8129~", "5.1213~", "5.5421~", "4.9709~"}},
      {"fixed", with(End::Fixed), {"8.6923~", "7.6582~", "8.2874~", "7.4332~"}},
      {"stress", with(End::Kellogg, 25), {"10.9588*", "8.5064*", "9.9618*", "8.0141*"}},
      {"indentation", big610(), {".7246^", ".1828^", ".7246^", ".1828^"}},
  };
  for (const SpanCase& c : cases) {
    const auto ch = spans::dospancalc(c.e);
    ASSERT_TRUE(ch.fatal.isEmpty()) << c.name;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(spanText(ch.row[0], i), c.spans[i]) << c.name << i;
  }
}

// English: the same pipe typed in inches etc.; the span is the metre value x 3.2808399.
TEST(SpanGolden, EnglishSpanInFeet) {
  Entered e = golden();
  e.si = false;
  const double mm = 25.4, dens = 16.01846;
  e.od[0] /= mm, e.wall[0] /= mm, e.corr /= mm, e.insulthk /= mm, e.cladthk /= mm, e.diml /= mm;
  e.dimb /= mm, e.defl /= mm, e.pipedens /= dens, e.liqdens /= dens, e.insuldens /= dens;
  e.claddens /= dens, e.stress *= 145.038, e.modulus /= 6894.744824;
  const auto ch = spans::dospancalc(e);
  EXPECT_EQ(spanText(ch.row[0], 0), "20.4255~");
}

// English conversions into working units.
TEST(SpanLoad, EnglishFactors) {
  Entered e;
  e.si = false, e.pipedens = 490, e.corr = 0.125, e.stress = 20000, e.modulus = 29.5, e.tol = 12.5;
  const auto c = spans::loaddata(e);
  EXPECT_NEAR(c.pipedens, 7849.0454, 5e-5);
  EXPECT_NEAR(c.corall, 3.175, 1e-12);
  EXPECT_EQ(kit::Format(c.allowstress, "0.0000"), "137.8949");
  EXPECT_NEAR(c.modulus, 203394.972308, 1e-6);
  EXPECT_EQ(c.tolpct, 12.5);
}

// Ties: deflection beats stress, indentation beats both.
TEST(SpanGolden, TieMarks) {
  struct C {
    double ls, ld, li, span;
    char mark;
  };
  const C cases[] = {{5, 5, 9, 5, '~'}, {4, 5, 9, 4, '*'}, {6, 5, 9, 5, '~'},
                     {5, 5, 5, 5, '^'}, {4, 5, 4, 4, '^'}, {6, 5, 5, 5, '^'}, {6, 5, 4.9, 4.9, '^'}};
  for (const C& c : cases) {
    const auto g = spans::govern(c.ls, c.ld, c.li);
    EXPECT_EQ(g.span, c.span);
    EXPECT_EQ(g.mark, c.mark) << c.ls << " " << c.ld << " " << c.li;
  }
}

TEST(SlopeGolden, RequiredSlopeAndMaxSpan) {
  Entered e = golden();
  e.slopeline = true;
  auto r = spans::doslopecalc(e);
  ASSERT_TRUE(r.fatal.isEmpty());
  auto s = spans::slopeCaptions(r, true);
  const char* W = spans::kSpanchart;
  const std::pair<const char*, const char*> want1[] = {
      {"slwtmin", "4.721"},   {"Label68", "28.264"},  {"Label69", "5.941"},
      {"slspanpos", "5.813"}, {"slspanpis", "5.542"}, {"slpos", "0.138"}, {"slpis", "0.144"},
      {"slspanpof", "8.692"}, {"slspanpif", "8.287"}, {"slpof", "0.089"}, {"slpif", "0.093"},
      {"Frame9", "Required Slope for Max Allowed Spans:"}, {"Label89", "Required Slope Data:"}};
  for (const auto& [label, text] : want1) EXPECT_EQ(s.text(W, label), text) << label;
  EXPECT_EQ(s.visibleOf(W, "Label90"), 0);
  EXPECT_EQ(s.visibleOf(W, "slpos"), 1);

  e.option2 = true, e.slope = 0.5;
  r = spans::doslopecalc(e);
  s = spans::slopeCaptions(r, true);
  const std::pair<const char*, const char*> want2[] = {
      {"slspanpos", "8.937"}, {"slspanpof", "15.456"}, {"slspanpis", "8.386"}, {"slspanpif", "14.504"},
      {"Frame9", "Maximum Span for Defined slope:"}, {"Label89", "Maximum Span Data:"}};
  for (const auto& [label, text] : want2) EXPECT_EQ(s.text(W, label), text) << label;
  EXPECT_EQ(s.visibleOf(W, "Label90"), 1);
  EXPECT_EQ(s.visibleOf(W, "slpos"), 0);
  EXPECT_FALSE(s.has(W, "slpos") && !s.text(W, "slpos").isEmpty());
}

// Minimum wall exactly 0 stops; a small one shows without a leading zero.
TEST(SlopeGolden, MinimumWall) {
  Entered e = golden();
  e.slopeline = true, e.slwt = 4, e.tol = 0, e.corr = 4;
  auto r = spans::doslopecalc(e);
  EXPECT_EQ(r.fatal, "calculated minimum wall is <= 0 (0 mm): the mill tolerance (0 %) and the corrosion allowance "
                     "(4 mm) take the whole wall of 4 mm; the nominal wall is entered in mm.");
  EXPECT_TRUE(r.minWallStop);
  // English: the same stated in inches.
  e.si = false, e.slwt = 0.25, e.tol = 12.5, e.corr = 0.25;
  EXPECT_EQ(spans::doslopecalc(e).fatal,
            "calculated minimum wall is <= 0 (-0.03125 in.): the mill tolerance (12.5 %) and the corrosion "
            "allowance (0.25 in.) take the whole wall of 0.25 in.; the nominal wall is entered in in.");
  EXPECT_EQ(spans::minWallText(0.25, true), ".250");
}

// The sixteen tests, their focus, and the guards added for walls too thick.
TEST(SpanChecks, FirstFailureTakesTheFocus) {
  struct C {
    const char* focus;
    std::function<void(Entered&)> edit;
  };
  const C cases[] = {
      {"pipedensin", [](Entered& e) { e.pipedens = 0; }},
      {"corin", [](Entered& e) { e.corr = -1; }},
      {"tolin", [](Entered& e) { e.tol = -0.1; }},
      {"stressin", [](Entered& e) { e.stress = 0; }},
      {"modin", [](Entered& e) { e.modulus = -5; }},
      {"liqdensin", [](Entered& e) { e.liqdens = -1; }},
      {"insuldensin", [](Entered& e) { e.insuldens = -1; }},
      {"insulthkin", [](Entered& e) { e.insulthk = -1; }},
      {"claddensin", [](Entered& e) { e.claddens = -1; }},
      {"cladthkin", [](Entered& e) { e.cladthk = -1; }},
      {"dimlin", [](Entered& e) { e.diml = -1; }},
      {"dimbin", [](Entered& e) { e.dimb = 0; }},
      {"deflin", [](Entered& e) { e.defl = 0; }},
      {"", [](Entered& e) { e.diml = 0, e.corr = 0, e.liqdens = 0, e.slpdo = 0; }},
      {"slpdo", [](Entered& e) { e.slopeline = true, e.slpdo = 0; }},
      {"slwt", [](Entered& e) { e.slopeline = true, e.slwt = 0; }},
      {"", [](Entered& e) { e.slopeline = true, e.slope = 0; }},
      {"slope", [](Entered& e) { e.slopeline = true, e.option2 = true, e.slope = 0; }},
      // Option2 hides the contact and deflection fields and does not use them.
      {"", [](Entered& e) { e.slopeline = true, e.option2 = true, e.slope = 1, e.defl = 0, e.dimb = 0; }},
      {"pipedensin", [](Entered& e) { e.pipedens = 0, e.corr = -1; }},
  };
  for (const C& c : cases) {
    Entered e = golden();
    c.edit(e);
    const auto r = spans::spanerrorchecker(e);
    EXPECT_EQ(r.ok, QString(c.focus).isEmpty()) << c.focus;
    EXPECT_EQ(r.focus, c.focus);
  }
}

// Rows: the run ends at the first empty diameter; stops and their focus.
TEST(SpanRows, RunEndsAndStops) {
  struct C {
    const char* name;
    std::function<void(Entered&)> edit;
    int rows;
    const char* fatal;
    const char* focus;
  };
  const C cases[] = {
      {"three rows", [](Entered& e) { for (int k : {1, 2}) e.od[k] = 114.3, e.wall[k] = 6.02; e.od[5] = 219.1, e.wall[5] = 8.18; }, 3, "", ""},
      {"row 1 empty", [](Entered& e) { e.od[0] = 0, e.od[1] = 100, e.wall[1] = 5; }, 0, "", ""},
      // A wall the tolerance and allowance take whole: named in its own row.
      {"empty wall", [](Entered& e) { e.od[1] = 60.3, e.od[2] = 0; }, 1,
       "calculated minimum wall is <= 0 (-1.5 mm): the mill tolerance (12.5 %) and the corrosion allowance "
       "(1.5 mm) take the whole wall of 0 mm; the nominal wall is entered in mm.", "Tin2"},
      {"same thin wall rows 2 and 5", [](Entered& e) {
         for (int k = 1; k < 5; ++k) e.od[k] = 60.3, e.wall[k] = 3;
         e.wall[1] = e.wall[4] = 1.5; }, 1,
       "calculated minimum wall is <= 0 (-0.1875 mm): the mill tolerance (12.5 %) and the corrosion allowance "
       "(1.5 mm) take the whole wall of 1.5 mm; the nominal wall is entered in mm.", "Tin2"},
      {"negative diameter", [](Entered& e) { e.od[1] = -60.3, e.wall[1] = 3; }, 1, kit::reasons::kAboveZero, "Din2"},
      {"wall half the diameter", [](Entered& e) { e.od[1] = 60, e.wall[1] = 30; }, 1, kit::reasons::kWallInsideDiameter, "Tin2"},
      {"huge", [](Entered& e) { e.od[1] = 1e308, e.wall[1] = 3; }, 1, spans::kFatal, "Din2"},
  };
  for (const C& c : cases) {
    Entered e = golden();
    c.edit(e);
    const auto ch = spans::dospancalc(e);
    EXPECT_EQ(ch.rows, c.rows) << c.name;
    EXPECT_EQ(ch.fatal, c.fatal) << c.name;
    EXPECT_EQ(ch.focus, c.focus) << c.name;
    for (int k = 0; k < ch.rows; ++k) {
      for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(ch.row[k].span[i])) << c.name;
    }
  }
}

// A sloping line's wall of half its diameter or more leaves no bore: refused
// at the wall by the calculation, once the window has held both to their
// bands; a hair thinner is calculated.
TEST(SlopeGuards, WallOfHalfTheDiameterRefused) {
  Entered e = golden();
  e.slopeline = true, e.slwt = 168.3 / 2;
  auto r = spans::doslopecalc(e);
  EXPECT_EQ(r.fatal.toStdString(), kit::reasons::kWallInsideDiameter);
  EXPECT_EQ(r.focus, "slwt");
  e.slwt = 84.1;
  EXPECT_NE(spans::doslopecalc(e).fatal.toStdString(), kit::reasons::kWallInsideDiameter);
}

// The sloping line never shows Inf or NaN: absurd sizes are refused.
TEST(SlopeGuards, HugeInputRefused) {
  Entered e = golden();
  e.slopeline = true, e.slpdo = 1e308, e.slwt = 1e300;
  auto r = spans::doslopecalc(e);
  EXPECT_EQ(r.fatal, spans::kFatal);
}

// A row whose Nom. Pipe is a nominal size and whose Pipe OD is not that
// size's (B36.10M: NPS 2.5 is 2.875 in., 73.025 mm; NPS 6 6.625 in.,
// 168.275 mm) beyond its last shown digit (0.1 %) is told, a line a row.
TEST(SpanNominal, DiameterOtherThanItsSize) {
  struct C {
    const char* name;
    bool si;
    std::vector<std::pair<const char*, const char*>> rows;  // Nom. Pipe, Pipe OD
    const char* told;
  } const cases[] = {
      {"old 2.5 in mm", true, {{"2.5", "63.5"}},
       "Row 1: Pipe OD 63.5 mm is not the outside diameter of Nom. Pipe 2.5, 73.025 mm (ASME B36.10M): the chart "
       "takes 63.5 mm."},
      {"old 2.5 in inches", false, {{"2.5", "2.5"}},
       "Row 1: Pipe OD 2.5 in. is not the outside diameter of Nom. Pipe 2.5, 2.875 in. (ASME B36.10M): the chart "
       "takes 2.5 in."},
      {"its own size", true, {{"2.5", "73.025"}}, ""},
      {"rounded, within 0.1 %", true, {{"6", "168.3"}, {"1.5", "48.3"}}, ""},
      {"no nominal size", true, {{"2.7", "68.58"}}, ""},
      {"no diameter", true, {{"2.5", ""}}, ""},
      {"two rows", true, {{"2.5", "63.5"}, {"6", "168.275"}, {"3.5", "88.9"}},
       "Row 1: Pipe OD 63.5 mm is not the outside diameter of Nom. Pipe 2.5, 73.025 mm (ASME B36.10M): the chart "
       "takes 63.5 mm.\nRow 3: Pipe OD 88.9 mm is not the outside diameter of Nom. Pipe 3.5, 101.6 mm (ASME "
       "B36.10M): the chart takes 88.9 mm."},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<QString, spans::kRows> pin, din;
    for (size_t k = 0; k < c.rows.size(); ++k) pin[k] = c.rows[k].first, din[k] = c.rows[k].second;
    EXPECT_EQ(spans::diameterDiffersMessage(pin, din, c.si).toStdString(), c.told);
  }
}

// Every nominal size takes its ASME B36.10M diameter, the ones that are no
// whole number too (2-1/2 in. took 2.5 in., 63.5 mm); any other number is
// taken as the diameter itself.
TEST(SpanNominal, StandardDiameters) {
  const std::pair<const char*, double> cases[] = {
      {"8", 8.625},  {".5", 0.84},   {"0.50", 0.84}, {"1.0", 1.315}, {"2.5", 2.875}, {"1.25", 1.66},
      {"3.5", 4.0},  {"0.375", 0.675}, {".125", 0.405}, {"14", 14},  {"80", 80},      {"2.7", 2.7},
      {"50", 50},    {"", 0},        {"5", 5.563},   {"12", 12.75}, {"-", 0}};
  for (const auto& [t, od] : cases) EXPECT_DOUBLE_EQ(spans::getnominal(t), od) << t;
}

// A row whose number is no nominal size and whose diameter is that number is
// said to be taken as the diameter; a diameter typed over it is the user's.
TEST(SpanNominal, TakenAsDiameterNote) {
  std::array<QString, spans::kRows> pin, din;
  pin[2] = "2.7", din[2] = "68.58";  // SI: 2.7 x 25.4
  pin[4] = "2.5", din[4] = "73.025";
  pin[6] = "7", din[6] = "180";      // typed over
  EXPECT_EQ(spans::takenRows(pin, din, true), QList<int>{2});
  EXPECT_EQ(spans::sizeNote(pin, din, true), "Row 3: Nom. Pipe is not a nominal size: taken as the outside diameter.");
  EXPECT_EQ(spans::sizeMessage(pin, din, true),
            "Row 3: 2.7 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside diameter, "
            "68.58 mm.");
  din[6] = "177.8";
  EXPECT_EQ(spans::sizeNote(pin, din, true),
            "Rows 3 and 7: Nom. Pipe is not a nominal size: taken as the outside diameter.");
  EXPECT_TRUE(spans::sizeNote(pin, din, false).isEmpty()) << "in. rows hold 2.7 and 7";
  // Four rows are named; more, three of them and how many more.
  std::array<QString, spans::kRows> many, manyOd;
  for (int k = 16; k < spans::kRows; ++k) many[k] = "2.7", manyOd[k] = "68.58";
  EXPECT_EQ(spans::sizeNote(many, manyOd, true),
            "Rows 17, 18, 19 and 20: Nom. Pipe is not a nominal size: taken as the outside diameter.");
  for (int k = 0; k < spans::kRows; ++k) many[k] = "2.7", manyOd[k] = "68.58";
  EXPECT_EQ(spans::sizeNote(many, manyOd, true),
            "Rows 1, 2, 3 and 17 more: Nom. Pipe is not a nominal size: taken as the outside diameter.");
  pin[2] = "", din[2] = "0", pin[6] = "", din[6] = "0";
  EXPECT_TRUE(spans::sizeNote(pin, din, true).isEmpty());
}

}  // namespace
