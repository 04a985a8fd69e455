// The EN 13445-3 narrow-face report (hardcopycen) printed to PDF from the
// golden weld neck (tests/flange/hand/weldneck_cen.py) and read back.
#include "../cen/cen_case.h"
#include "report_fixture.h"

namespace {

using namespace flange;

// Runs the real calculation for the cells, calccenwnrf for a weld neck and calccensorf for any
// other type, and loads both the case and its result into the source, so the printed numbers come
// from the calculation and not from typed captions. `external` changes only the load case; the
// loads themselves must come in with the cells.
std::shared_ptr<SheetSource> cenSource(const cen::Cells& cells, FlangeType type, bool external = false) {
  FlangeInput in = cen::input(cells, type, Facing::RfFlat, DesignCode::En13445,
                              external ? LoadCase::PressureWeight : LoadCase::Pressure);
  auto s = std::make_shared<SheetSource>();
  s->setCase(in);
  const FlangeResult r = type == FlangeType::WeldNeck ? calccenwnrf(in) : calccensorf(in);
  // EXPECT, since the ASSERT macros cannot be used in a function that returns a value; a fatal
  // result is reported here and the source is still handed back.
  EXPECT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  s->setResult(r);
  // Runs after setCase and setResult, so a typed cell replaces anything already held under its
  // name.
  for (const auto& [k, v] : cells) s->texts[QString::fromStdString(k)] = kit::generalText(v);
  s->texts[QStringLiteral("Texttitl1")] = QStringLiteral("Reactor feed nozzle");
  s->texts[QStringLiteral("Texttitl2")] = QStringLiteral("DN 300 PN 40");
  s->texts[QStringLiteral("Label28")] = QStringLiteral("User Defined");
  s->texts[QStringLiteral("filename")] = QStringLiteral("/data/feed.flg");
  // Comes back on paper as "Flange thru' hub length = 150. mm.".
  s->texts[QStringLiteral("Textthl")] = QStringLiteral("150");
  // These three captions are fixed texts; they do not follow the result above, whatever cells are
  // passed in.
  s->extra[Win::Out2][QStringLiteral("Label115")] = QStringLiteral("230");
  s->extra[Win::Out2][QStringLiteral("Label116")] = QStringLiteral("412.5");
  s->extra[Win::Out2][QStringLiteral("Label117")] = QStringLiteral("180.2");
  return s;
}

// 0xDF is the sharp s, which the report prints in front of its shape factors; sharp("F = ") gives
// that letter followed by "F = ". Building it from its code keeps the source file plain ASCII.
QString sharp(const char* rest) { return QString(QChar(0xDF)) + QString::fromLatin1(rest); }

TEST(CenReport, WeldNeckPrintsInOrder) {
  auto src = cenSource(cen::goldenWeldNeck(), FlangeType::WeldNeck);
  const QString pdf = rep::press(src, false);
  ASSERT_FALSE(pdf.isEmpty());
  const QString text = testkit::pdfText(pdf);
  // The stress row carries its own check: 165.867 against 166.000 is 99.9 %, and 144.434 against
  // 133.000 is 108.6 %. The second is past 100, which agrees with "Joint is over-stressed !!"
  // further down.
  rep::expectInOrder(
      text, {"FLANGE DESIGN TO EN13445-3 (2012)", "Weld neck, R.F. Flat gasket", "Load Case: Pressure Only",
             "FLANGE GEOMETRY:", "e (t)= 48.00 mm.", "L = 100.00 mm.", "ca = 1.500 mm.", "E. Mod.= 191.00 GPa",
             "BOLTING:", "Number = 16", "GASKET DATA:", "Outside dia. = 385.00 mm.", "ALLOWABLE STRESSES:",
             "Int.pressure = 40.00 bar G", "INTERMEDIATE DESIGN DATA:", "b0 = 15.00 mm.", "Wm1= 6.6614 e+5 N", "b = 9.76 mm.",
             "M. Op.= 3.55149 e+7 N.mm.", "K = 1.656", sharp("T = "), sharp("F = ") + " .68983", "I0 = 44.954",
             sharp("Y = "), "f = 1.", "h/I0 = ", sharp("Z = "), "lamda= 2.3317 e+0",
             "Bolt Pitch Correction Factor = 1.0", "STRESSES:", "Hub + Tangent. 165.867 166.000 99.9 144.434 133.000 108.6",
             "Axial Stress (Pressure at g0 end: Not Code req't.) 47.831 66.500", "NOTES AND WARNINGS:",
             "Bolt area adequate, Ab>=Am", "Flange thru' hub length = 150. mm.", "Joint is over-stressed !!", "End",
             "Page 1 of 1"});
  // One modulus, no rigidity or bolt spacing lines, no pressure notes under "Pressure".
  for (const char* absent : {"E.Cold", "Rigidity Index", "Bolt space limitation", "Equivalent pressure", "Ref. "})
    EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
}

// External loads: the equivalent-pressure notes; a chart-limit note alone.
TEST(CenReport, SlipOnWithExternalLoadsAndChartLimits) {
  // h 150 mm on a 12 mm hub: h/h0 above 1.3.
  const cen::Cells c = cen::with(cen::goldenWeldNeck(), {{"Textg0", 12}, {"Texth", 150}, {"Textmo", 40}});
  // `true` selects pressure plus weight; together with the moment of 40 in Textmo it brings out
  // the two equivalent-pressure notes.
  const QString text = testkit::pdfText(rep::press(cenSource(c, FlangeType::SlipOn, true), false));
  rep::expectInOrder(text, {"Slip on, R.F. Flat gasket", "Load Case: Pressure + Weight",
                            "Bolt Pitch Correction Factor", "One or more Shape Factors exceed limits provided by graphs in Code.",
                            "Equivalent pressure included in hydrostatic forces, NOT in gasket seating equations.",
                            "Equivalent pressure is greater than 50% of internal pressure.", "End"});
  // The axial stress row belongs to the weld neck report tested above; a slip-on must print
  // without it.
  EXPECT_FALSE(text.contains(QStringLiteral("Axial Stress")));
}

// Copy Plots and Text: the second pass prints page 2 down to the loads block.
TEST(CenReport, SecondPassStopsAfterTheLoads) {
  // `true` asks for both passes, which land in one PDF as separate pages.
  const QStringList pages = rep::pages(rep::press(cenSource(cen::goldenWeldNeck(), FlangeType::WeldNeck), true));
  // ASSERT, because pages[1] is indexed below and must exist.
  ASSERT_GE(pages.size(), 2);
  rep::expectInOrder(pages[0], {"INTERMEDIATE DESIGN DATA:", "End", "Page 1 of 2"});
  rep::expectInOrder(pages[1], {"FLANGE DESIGN TO EN13445-3 (2012)", "FLANGE GEOMETRY:", "ALLOWABLE STRESSES:",
                                "Ax. Force"});
  // The order check alone would also pass if the page ran on after the loads; this absence shows
  // that it stops.
  EXPECT_FALSE(pages[1].contains(QStringLiteral("INTERMEDIATE DESIGN DATA:")));
}

TEST(CenReport, PicturesOfTheReportPage) {
  const QString pdf = rep::press(cenSource(cen::goldenWeldNeck(), FlangeType::WeldNeck), false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "hardcopycen_weldneck");
  // Only asks that a picture was produced; its look is not compared with anything.
  EXPECT_FALSE(testkit::savePdfPage(pdf, QStringLiteral("hardcopycen_page1"), 60).isEmpty());
}

}  // namespace
