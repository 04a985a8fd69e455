// The ASME VIII Div 2 report printed to PDF and read back in print order.
// The numbers on paper are the result captions of the calculation
// (hand-checked in div2_calc_test.cpp) through the report's own patterns,
// e.g. the golden weld neck: bolt-up hub stress " 17594.243" as " ######.0"
// -> 17594.2 psi against 1.5 x 23300 = 34950.0, 50.3 %.
#include "../reports/report_fixture.h"
#include "div2_case.h"

namespace {

using rep::expectInOrder;

const QString kTitle = QStringLiteral("FLANGE DESIGN TO ASME VIII Div. 2 Section 4.16 (2013)");

std::shared_ptr<flange::SheetSource> div2Source(const div2::Cells& cells, flange::FlangeType type,
                                                flange::Facing facing, bool si = false,
                                                bool spacing = false) {
  using namespace flange;
  const FlangeInput in = div2::input(cells, type, facing, si, spacing);
  auto s = std::make_shared<SheetSource>();
  s->setCase(in);
  const FlangeResult r = calcasme2(in);
  EXPECT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  s->setResult(r);
  for (const auto& [k, v] : cells) s->texts[QString::fromStdString(k)] = kit::generalText(v);
  s->texts[QStringLiteral("Texttitl1")] = QStringLiteral("Reactor outlet");
  s->texts[QStringLiteral("Texttitl2")] = QStringLiteral("12 in. flange, Div 2 check");
  s->texts[QStringLiteral("Label28")] = QStringLiteral("User Defined");
  s->texts[QStringLiteral("filename")] = QStringLiteral("/data/outlet.flg");
  s->texts[QStringLiteral("Textl")] = QStringLiteral("4");
  s->texts[QStringLiteral("Textthl")] = QStringLiteral("5.12");
  s->extra[Win::Out2][QStringLiteral("Label115")] = QStringLiteral("12.5");
  s->extra[Win::Out2][QStringLiteral("Label116")] = QStringLiteral("221.7");
  s->extra[Win::Out2][QStringLiteral("Label117")] = QStringLiteral("58.3");
  return s;
}

TEST(Div2Report, GoldenWeldNeckPrintsInOrderWithPictures) {
  const QString pdf = rep::press(div2Source(div2::golden(), flange::FlangeType::WeldNeck, flange::Facing::RfFlat), false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_div2_weldneck");
  const QStringList p = rep::pages(pdf);
  ASSERT_EQ(p.size(), 1);
  expectInOrder(p[0], {
      kTitle, "Reactor outlet", "Weld neck, R.F. Flat gasket", "File name: /data/outlet.flg",
      "Load Case: Pressure + External Moment and Axial Force (in Moe).", "FLANGE GEOMETRY:", "t = 2.00 in.",
      "A = 20.50 in.", "h = 3.12 in.",
      "ca = .063 in.", "E.Cold.= 29.40*10E6 psi", "E. Hot.= 27.30*10E6 psi", "BOLTING:", "Number = 16",
      "GASKET DATA:", "Outside dia. = 14.25 in.", "ALLOWABLE STRESSES:", "IMPOSED LOADS:",
      "Int.pressure = 600.0 psi", "Cold = 23300.0 psi", "Long. mom. = 20000.0 lbf.ft.", "Design pres. = 600.0 psi",
      "Oper.= 21600.0 psi", "Ax. Force = 10000.0 lbf.", "____", "INTERMEDIATE DESIGN DATA:",
      "b0 = .38 in.", "Wo = 1.34869 e+5 lbf.", "hD = 2.22 in.",
      "b = .31 in.", "Wgs= 1.31182 e+5 lbf.",
      "G = 13.64 in.", "Am1 = 8.61 in2.",
      "Am2 = 5.25 in2.", "HD = 6.6452 e+4 lbf.", "Moe = 1.4136 e+5 lbf.in.",
      "Am = 8.61 in2.", "Mo. = 4.3882 e+5 lbf.in.",
      "Wg = 2.53231 e+5 lbf.", "Ab = 11.65 in2.", "Mg = 5.2069 e+5 lbf.in.",
      "Shape Factors and Stress Factors:", "K = 1.726", "T = 1.61439", "F = .6308",
      "Xg = 3.286", "U = 4.09809", "V = .05448", "h0 = 2.279", "Y = 3.72927", "f = 1.",
      "Xh = 1.369", "Z = 2.01002", "L = 1.206 e+0", "____",
      "STRESSES:", "Stress Category:",
      "Hub Stress 17594.2 34950.0 50.3 14827.8 32400.0 45.8",
      "Radial Stress 15780.3 23300.0 67.7 13299.0 21600.0 61.6",
      "Bolting 11262.2 25000.0 45.0 18480.6 25000.0 73.9",
      "Axial Stress (At g0 end: Not a Code Req't.) 4071.429 10800.0 37.7", "____",
      "NOTES AND WARNINGS: CORROSION ALLOWANCE INCLUDED", "Bolt area adequate, Ab>=Am",
      "Rigidity Index - Operating case = 0.289", "Rigidity Index - Gasket seating case = 0.319",
      "Bolt space limitation not considered.", "Stresses within limits", "End", "Page 1 of 1"});
  for (const char* absent : {"Equiv. pres.", "HP =", "H =", "beta", "Bolt Pitch", "Wm1", "Equivalent pressure"})
    EXPECT_FALSE(rep::squeeze(p[0]).contains(QString::fromLatin1(absent))) << absent;
}

// A flat plate prints one factor row (K, Y) and only the tangential and bolt
// stress rows; here with no corrosion allowance.
TEST(Div2Report, FlatPlateWithPictures) {
  div2::Cells cells = div2::with(div2::golden(), {{"Textca", 0}});
  const QString pdf = rep::press(div2Source(cells, flange::FlangeType::FlatPlate, flange::Facing::FlatFace), false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_div2_flatplate");
  const QString t = rep::pages(pdf).value(0);
  expectInOrder(t, {kTitle, "Flat plate, Flat face type", "Shape Factors and Stress Factors:", "K = 1.745",
                    "Y = 3.6", "____", "STRESSES:", "Tangent. Stress 40560.4 23300.0 174.1 *FAIL* 43520.4 21600.0 201.5 *FAIL*",
                    "Bolting 11262.2 25000.0 45.0 18480.6 25000.0 73.9", "____",
                    "NOTES AND WARNINGS: NO CORROSION ALLOWANCE",
                    "Rigidity Index - Operating case exceeds 1.0 Joint sealing may present difficulties.",
                    "Gasket seating case rigidity index exceeds 1.0 Joint sealing may present difficulties.",
                    "Joint is over-stressed !!", "End"});
  for (const char* absent : {"Hub Stress", "Radial Stress", "Hub + ", "Axial Stress", "Xg =", "U ="})
    EXPECT_FALSE(rep::squeeze(t).contains(QString::fromLatin1(absent))) << absent;
}

// Div 2 has no load-case choice: the line names what was calculated. The
// external moment, or a tensile force, enters Moe (4.16.6); a compressive
// force alone does not, and the case is pressure only.
TEST(Div2Report, LoadCaseLineNamesTheLoadsCalculated) {
  const struct {
    double mo, fo;
    const char* line;
  } rows[] = {{20000, 0, "Load Case: Pressure + External Moment and Axial Force (in Moe)."},
              {0, 10000, "Load Case: Pressure + External Moment and Axial Force (in Moe)."},
              {0, -10000, "Load Case: Pressure Only"},
              {0, 0, "Load Case: Pressure Only"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line);
    const div2::Cells cells = div2::with(div2::golden(), {{"Textmo", r.mo}, {"Textfo", r.fo}});
    const QString pdf = rep::press(div2Source(cells, flange::FlangeType::WeldNeck, flange::Facing::RfFlat), false);
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = rep::squeeze(rep::pages(pdf).value(0));
    EXPECT_TRUE(t.contains(QString::fromLatin1(r.line))) << t.left(600).toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Load Case:")), 1);
  }
}

// The metric slip-on with ca 1.5 mm is calculated corroded, as its heading
// says: hD = (450 - 310.9)/2 = 69.55 mm and h0 = sqrt(310.9 x 6.5) = 44.954 mm
// (div2/hand/div2.py 'slipon_ca_si'; uncorroded they were 71.05 and 49.631).
TEST(Div2Report, CorrodedSlipOnPrintsTheCorrodedFlangeWithPictures) {
  const QString pdf = rep::press(
      div2Source(div2::slipOnCorrodedSi(), flange::FlangeType::SlipOn, flange::Facing::RfFlat, true), false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_div2_slipon_corroded");
  const QString t = rep::pages(pdf).value(0);
  expectInOrder(t, {kTitle, "ca = 1.500 mm.", "INTERMEDIATE DESIGN DATA:", "hD = 69.55 mm.", "h0 = 44.954",
                    "NOTES AND WARNINGS: CORROSION ALLOWANCE INCLUDED", "End"});
  for (const char* absent : {"71.05", "49.631"})
    EXPECT_FALSE(rep::squeeze(t).contains(QString::fromLatin1(absent))) << absent;
}

// SI: the axial row for a weld neck with the SI wording, loads in N.
TEST(Div2Report, SiWeldNeckPrintsTheAxialRowWithPictures) {
  const QString pdf = rep::press(
      div2Source(div2::toSi(div2::golden()), flange::FlangeType::WeldNeck, flange::Facing::RfFlat, true), false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_div2_weldneck_si");
  expectInOrder(rep::pages(pdf).value(0),
                {kTitle, "Wo = 5.99897 e+5 N", "Moe = ", "N.mm.", "Hub Stress", "50.3",
                 "Axial Stress (Pressure at g0 end: Not Code req't.)", "37.7", "Stresses within limits"});
}

// The Div 2 notes: the shape-factor note first and alone, then the
// rigidity lines, then the bolt spacing lines (Bsc on 8 bolts 1.281).
TEST(Div2Report, NotesPutTheShapeFactorNoteFirstWithPictures) {
  const div2::Cells cells = div2::with(div2::golden(), {{"Texth", 5.0}, {"Textnb", 8}});  // Xh 2.194
  const QString pdf =
      rep::press(div2Source(cells, flange::FlangeType::WeldNeck, flange::Facing::RfFlat, false, true), false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_div2_notes");
  const QString t = rep::pages(pdf).value(0);
  expectInOrder(t, {"NOTES AND WARNINGS: CORROSION ALLOWANCE INCLUDED", "Approx. length = 12.5 in.",
                    "One or more Shape Factors exceed limits provided by graphs in Code.",
                    "Rigidity Index - Operating case = ", "Rigidity Index - Gasket seating case = ",
                    "Bolt space limitation checked. Max allowed bolt spacing = : ", "Actual bolt spacing= : ",
                    "Bolt Space correction factor 'Bsc': 1.281", "End"});
  for (const char* absent : {"Ref. ASME", "Ref. BS-5500", "Bolt space limitation has been exceeded", "Equivalent"})
    EXPECT_FALSE(rep::squeeze(t).contains(QString::fromLatin1(absent))) << absent;
}

}  // namespace
