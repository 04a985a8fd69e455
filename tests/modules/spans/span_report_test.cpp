// Both reports printed to PDF and read back in order; printing twice gives
// the same document.
#include "span_window_fixture.h"

namespace {

class SpanReport : public SpanWindow {};

TEST_F(SpanReport, ChartPrintedInOrder) {
  open("si");
  click("Command2");
  common();
  typeAll({{"Pin1", "6"}, {"Din1", "168.3"}, {"Tin1", "7.11"}, {"Pin2", "24"}, {"Tin2", "9.53"},
           {"pipspec", "A1"}, {"titl1", "Unit 12 racks"}});
  click("Comexec");
  const QString t = printed("span_chart");
  // Never saved: no file name, not the label's placeholder.
  EXPECT_FALSE(t.contains("File name")) << t.toStdString();
  expectInOrder(t, {"PIPE SPAN CHART", "Unit 12 racks", "Calculation Details",
                    "PIPE SPEC NAME: A1", "INPUT DATA:", "Pipe Density: 7850 kg/m3", "Insulation Density: 140 kg/m3",
                    "Corrosion Allw.: 1.5 mm", "Tolerance: 12.5 %", "Allowable Stress Sh: 138 MPa",
                    "Suppt. Contact Length: 100 mm", "Fluid Density: 1000 kg/m3",
                    "Suppt. Contact Width: 50 mm", "Max Mid-span Defl.: 2.5 mm", "Young's Modulus Eh: 203000 MPa",
                    "ALLOWABLE PIPE SPANS", "Nom. Pipe", "Out. Dia.", "Wall Thk.", "Pipe Only", "Size (in)", "mm",
                    "(m)", "6", "168.300", "7.110", "6.226 ~", "5.936 ~", "5.485 ~", "5.324 ~", "24", "609.600",
                    "9.530", "Limit Symbols:", "* = limited by bending stress.", "~ = limited by deflection.",
                    "^ = limited by local indentation.",
                    "Results based on beam equations representing end conditions between simply supported and "
                    "fully fixed ends",
                    "as recommended in Section 8 of Kellogg Design of Piping Systems."});
  EXPECT_EQ(t.count("168.300"), 1);
  // The tolerance once: the input data print each field one time.
  EXPECT_EQ(t.count("Tolerance:"), 1);
  // Twice the same.
  click("Comexec");
  EXPECT_EQ(printed("span_chart2"), t);
}

// NPS 2-1/2, 1-1/4, 3-1/2 and 3/8 take their ASME B36.10M outside diameters
// (73.0, 42.2, 101.6 and 17.1 mm; 2.875, 1.66, 4.0 and 0.675 in. x 25.4), and
// the chart their spans (hand/spans.py: Sch 40 walls, the golden properties,
// Kellogg ends). Taken as their own number (63.5, 31.75, 88.9, 9.525 mm)
// they gave spans 6 to 38 % short.
TEST_F(SpanReport, SizesThatAreNoWholeNumberTakeTheirStandardDiameters) {
  open("si");
  click("Command2");
  common();
  typeAll({{"Pin1", "2.5"}, {"Tin1", "5.156"}, {"Pin2", "1.25"}, {"Tin2", "3.556"}, {"Pin3", "3.5"},
           {"Tin3", "5.74"}, {"Pin4", "0.375"}, {"Tin4", "2.311"}});
  EXPECT_EQ(text("Din1") + "|" + text("Din2") + "|" + text("Din3") + "|" + text("Din4"),
            "73.025|42.164|101.6|17.145");
  EXPECT_FALSE(shown("sizenote"));
  testkit::resetMessages();
  click("Comexec");
  ASSERT_EQ(texts().size(), 1u) << "only the print question";
  const QString t = printed("span_chart_b36_sizes");
  expectInOrder(t, {"ALLOWABLE PIPE SPANS", "2.5", "73.025", "5.156", "3.962 ~", "3.643 ~", "3.670 ~", "3.441 ~",
                    "1.25", "42.164", "3.556", "2.842 ~", "2.462 ~", "2.670 ~", "2.372 ~", "3.5", "101.600",
                    "5.740", "4.737 ~", "4.429 ~", "4.302 ~", "4.101 ~", "0.375", "17.145", "2.311", "1.554 ~",
                    "1.150 ~", "1.502 ~", "1.137 ~", "Limit Symbols:"});
  EXPECT_FALSE(t.contains(QStringLiteral("# = not a nominal size")));
}

TEST_F(SpanReport, SlopingLineBothLayouts) {
  open("si");
  click("Command3");
  common();
  typeAll({{"slpdo", "168.3"}, {"slwt", "7.11"}});
  click("Comexec");
  click("hardcopyslope");
  const QString one = printed("slope_option1");
  expectInOrder(one, {"CALCULATION FOR A SLOPING LINE AVOIDING POCKETS", "POCKET FREE SLOPING LINE CALCULATION",
                      "Pipe Outside Diameter: 168.3 mm", "Wall Thickness: 7.11 mm", "Minimum wall thk. 4.721 mm",
                      "Pipe Only Weight 28.264 kg/m", "Insulation Weight 5.941 kg/m",
                      "REQUIRED SLOPE TO AVOID POCKETS IN MAXIMUM ALLOWED SPANS:", "SIMPLY SUPPORTED", "FIXED ENDS",
                      "Max Span", "Slope", "(m)", "(m per 100m)", "Pipe Only:", "5.813", "0.138", "8.692", "0.089",
                      "Pipe + Insulation:", "5.542", "0.144", "8.287", "0.093",
                      "Results based on FIXED END beam theory ARE NOT conservative"});
  EXPECT_FALSE(one.contains("User Specified Slope:"));
  EXPECT_FALSE(one.contains("THE MAXIMUM SPANS QUOTED"));
  // The support and the deflection limit the required slope is found with.
  expectInOrder(one, {"Suppt. Contact Length: 100 mm", "Suppt. Contact Width: 50 mm", "Max Mid-span Defl.: 2.5 mm"});
  click("hardcopyslope");
  EXPECT_EQ(printed("slope_option1_again"), one);

  choose("Option2");
  type("slope", "0.5");
  click("Comexec");
  click("hardcopyslope");
  const QString two = printed("slope_option2");
  expectInOrder(two, {"User Specified Slope: 0.5 m per 100m", "MAXIMUM ALLOWED SPANS FOR A USER DEFINED SLOPE:",
                      "Pipe Only:", "8.937", "15.456", "Pipe + Insulation:", "8.386", "14.504",
                      "THE MAXIMUM SPANS QUOTED ARE A FUNCTION OF THE USER DEFINED SLOPE ONLY.",
                      "SPANS LIMITED BY STRESS, DEFLECTION OR INDENTATION MAY BE SMALLER AND",
                      "MUST BE CHECKED BY SELECTING THE OPTION FROM INPUT."});
  EXPECT_FALSE(two.contains("REQUIRED SLOPE TO AVOID"));
  // A given slope hides the support and the deflection limit: what their
  // boxes still hold is no part of the page.
  for (const char* hidden : {"Suppt. Contact Length", "Suppt. Contact Width", "Max Mid-span Defl."})
    EXPECT_FALSE(two.contains(QString::fromLatin1(hidden))) << hidden;
}

}  // namespace

namespace {

// The report pages for a person to look at, English units.
TEST_F(SpanReport, PagesPictures) {
  open("eng");
  click("Command2");
  commonEnglish();
  click("Command1");
  click("Comexec");
  printed("span_chart_eng");
  testkit::savePdfPage(kit::printer().lastOutput(), QStringLiteral("span_chart_report_eng"), 80);
  click("Command3");
  commonEnglish();
  typeAll({{"slpdo", "6.625"}, {"slwt", "0.28"}});
  click("Comexec");
  click("hardcopyslope");
  testkit::savePdfPage(kit::printer().lastOutput(), QStringLiteral("span_slope_report_eng"), 80);
}

}  // namespace
