// The 2:1 elliptical cap taken below UG-32(d)'s ts/L 0.002: the result says
// that Appendix 1-4(f) must also be met and is not checked (and where L/ts
// passes 2000, that 1-4(f) holds only to there), beside tmin, to a screen
// reader with tmin and at each Execute, and on the report. Past the thin-head
// formula (tr >= D/6 or P/SE > 0.385, as a pipe's, B31.3 304.1.2(b)) it says
// that special consideration is required. Hand values:
// hand/components_hand.py "cap range" and "cap thick".
#include <QLabel>

#include "kit/captionsheet.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/pageprinter.h"
#include "modules/components/componentscaptionscalc.h"
#include "varicomp_fixture.h"

namespace {

using namespace components;

Entered capSI(double D, double t, double P, double c, double S = 138) {
  Entered e;
  e.component = Component::Cap;
  e.si = true, e.D = D, e.t = t, e.E = 1, e.S = S, e.P = P, e.c = c;
  return e;
}

const char* const kPastBoth =
    "ts/L %1 < 0.002: App. 1-4(f) must also be met; not checked, and it holds only to L/t 2000 (here %2).";
const char* const kPastUG32d = "ts/L %1 < 0.002: App. 1-4(f) must also be met; not checked (it needs the yield strength).";

const char* const kThick = "%1: special consideration required (B31.3 304.1.2(b)).";

struct RangeCase {
  const char* name;
  Entered e;
  const char* tmin;
  QString note;  // empty: the clause holds
  const char* failing = kCapPastRange;
};

class CapRange : public testing::TestWithParam<RangeCase> {};

TEST_P(CapRange, NoteAndTminAgainstTheHandRatio) {
  const RangeCase& c = GetParam();
  ASSERT_TRUE(errorcheck(c.e).ok());
  const CapResult r = calccap(c.e);
  const kit::CaptionSheet s = capCaptions(r);
  EXPECT_EQ(s.text(kVaricomp, "Label54"), c.tmin);
  EXPECT_EQ(capRangeNote(r), c.note);
  EXPECT_EQ(s.visibleOf(kVaricomp, "capnote"), c.note.isEmpty() ? 0 : 1);
  if (!c.note.isEmpty()) EXPECT_EQ(s.text(kVaricomp, "capnote"), c.note);
  const kit::Caption tmin = s.window(kVaricomp).value(QStringLiteral("Label54"));
  EXPECT_EQ(tmin.color, c.note.isEmpty() ? kit::kBlack : kit::kRed);
  EXPECT_EQ(tmin.failing, c.note.isEmpty() ? QString() : QString::fromLatin1(c.failing));
}

INSTANTIATE_TEST_SUITE_P(
    Hand, CapRange,
    testing::Values(
        // The caps: ts/L 0.000403 (L/ts 2483.8) and 0.000201 (4967.8).
        RangeCase{"D3000P1", capSI(3000, 6, 1, 0), " 1.083", QString::fromLatin1(kPastBoth).arg("0.0004", "2484")},
        RangeCase{"D1000P05", capSI(1000, 3, 0.5, 0), " 0.180", QString::fromLatin1(kPastBoth).arg("0.0002", "4968")},
        // ts/L 0.001208: within 1-4(f)'s own range.
        RangeCase{"D3000P3", capSI(3000, 6, 3, 0), " 3.249", QString::fromLatin1(kPastUG32d).arg("0.0012")},
        // ts/L 0.001997 shows the decimals that keep it below 0.002.
        RangeCase{"D3000P496", capSI(3000, 6, 4.96, 0), " 5.372", QString::fromLatin1(kPastUG32d).arg("0.001997")},
        // The allowance adds to tmin, not to ts: 0.000403 still.
        RangeCase{"D3000P1c3", capSI(3000, 6, 1, 3), " 4.085", QString::fromLatin1(kPastBoth).arg("0.0004", "2484")},
        // ts/L 0.002014: UG-32(d) holds, no word.
        RangeCase{"D3000P5", capSI(3000, 6, 5, 0), " 5.415", QString()},
        // Thick heads: tmin past the bore (730.750 for a 584.6 mm bore) says
        // where its formula stops holding.
        RangeCase{"D610P400S20", capSI(610, 12.7, 400, 0, 20), " 730.750",
                  QString::fromLatin1(kThick).arg("tr 730.750 >= D/6 = 101.667, P/SE 2.000 > 0.385"),
                  kCapPastThinHead},
        RangeCase{"D610P1900S20", capSI(610, 12.7, 1900, 0, 20), " 55537.000",
                  QString::fromLatin1(kThick).arg("tr 55537.000 >= D/6 = 101.667, P/SE 9.500 > 0.385"),
                  kCapPastThinHead},
        // D/6 passed first (P/SE 0.348), then neither (tr 98.528, P/SE 0.326).
        RangeCase{"D610P480", capSI(610, 12.7, 480, 0), " 105.333",
                  QString::fromLatin1(kThick).arg("tr 105.333 >= D/6 = 101.667"), kCapPastThinHead},
        RangeCase{"D610P450", capSI(610, 12.7, 450, 0), " 98.528", QString()}),
    [](const auto& i) { return std::string(i.param.name); });

class CapRangeWindow : public VaricompWindow {
 protected:
  void thinCap(const char* pressure) {
    click("Cmdcap");
    typeAll({{"dhin", "3000"}, {"thin", "6"}, {"ehin", "1"}, {"shin", "138"}, {"pin", pressure}, {"tolhin", "0"}});
  }
};

// Typed in, the thin cap shows its note under the results, is heard with
// tmin, told at each Execute with the cap's note, and printed; the next run
// inside the range takes the word away.
TEST_F(CapRangeWindow, BelowTheRatioSaysSoBesideTminAndOnTheReportPictures) {
  open("si");
  testkit::ScreenReader reader(w);
  thinCap("1");
  const QString note = QString::fromLatin1(kPastBoth).arg("0.0004", "2484");
  testkit::expectToldAtEachRun(reader, [this] { click("Command7"); },
                               {QString::fromLatin1(kAsmeCapNote), note});
  EXPECT_TRUE(testkit::messages().empty());
  auto* tmin = kit::control<QLabel>(w, "Label54");
  auto* capnote = kit::control<QLabel>(w, "capnote");
  EXPECT_EQ(tmin->text(), " 1.083");
  ASSERT_TRUE(capnote->isVisible());
  EXPECT_EQ(capnote->text(), note);
  EXPECT_EQ(kit::heardText(tmin), QStringLiteral("tmin 1.083 mm. ") + QString::fromLatin1(kCapPastRange));
  EXPECT_EQ(testkit::lettersSaid(tmin), kit::kRed);
  EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
  testkit::savePng(w, QStringLiteral("components_cap_range"));
  testkit::expectHeardAndLegible();

  click("Command6");
  const QString pdf = kit::printer().lastOutput();
  ASSERT_FALSE(pdf.isEmpty());
  const QString copy = testkit::keepPdf(pdf, QStringLiteral("report_cap_range"));
  testkit::savePdfPage(copy, QStringLiteral("report_cap_range"), 80);
  const QString text = testkit::pdfText(copy, true);
  testkit::expectInOrder(text, {"tmin =", "1.083", "NOTES:", "ASME VIII approximation of 2:1 elliptical head",
                                "ts/L 0.0004 < 0.002: App. 1-4(f) must also be met; not checked, and it holds only to",
                                "L/t 2000 (here 2484)."});

  // 5 bar: ts/L 0.002014, the clause holds.
  type("pin", "5");
  click("Command7");
  EXPECT_EQ(tmin->text(), " 5.415");
  EXPECT_FALSE(capnote->isVisible());
  EXPECT_EQ(kit::heardText(tmin), QStringLiteral("tmin 5.415 mm."));
  EXPECT_NE(testkit::lettersSaid(tmin), kit::kRed);
  click("Command6");
  const QString holds = testkit::pdfText(kit::printer().lastOutput(), true);
  EXPECT_FALSE(holds.contains(QLatin1String("1-4(f)"))) << holds.toStdString();
}

// The thick cap typed in: 610 x 12.7 mm, E 1, S 20 MPa, 400 bar G
// asks a tmin past the bore; the note says where the head formula stops
// holding, shows whole, and tmin is red and heard so.
TEST_F(CapRangeWindow, PastTheHeadFormulaSaysSpecialConsiderationPictures) {
  open("si");
  click("Cmdcap");
  typeAll({{"dhin", "610"}, {"thin", "12.7"}, {"ehin", "1"}, {"shin", "20"}, {"pin", "400"}, {"tolhin", "0"}});
  click("Command7");
  auto* tmin = kit::control<QLabel>(w, "Label54");
  auto* capnote = kit::control<QLabel>(w, "capnote");
  EXPECT_EQ(tmin->text(), " 730.750");
  ASSERT_TRUE(capnote->isVisible());
  EXPECT_EQ(capnote->text(), QString::fromLatin1(kThick).arg("tr 730.750 >= D/6 = 101.667, P/SE 2.000 > 0.385"));
  EXPECT_EQ(kit::heardText(tmin), QStringLiteral("tmin 730.750 mm. ") + QString::fromLatin1(kCapPastThinHead));
  EXPECT_EQ(testkit::lettersSaid(tmin), kit::kRed);
  EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
  testkit::savePng(w, QStringLiteral("components_cap_thick"));
  testkit::expectHeardAndLegible();
}

}  // namespace
