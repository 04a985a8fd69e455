// The external pressure report printed to PDF from the window's Print button:
// the lines in order for each kind of case, and the gate while nothing is
// calculated.
#include "external_window_fixture.h"

#include <QFile>

#include "datafiles/record.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/val.h"

namespace {

// The heading as it must stand on the page, compared letter for letter.
const char* const kTitle = "PIPE DESIGN FOR EXTERNAL PRESSURE TO ASME VIII Div. 1 (2013) UG-28 and 29";

using testkit::expectInOrder;

class ExternalReport : public ExternalWindow {
 protected:
  // Prints through the Print button; keeps a copy and a PNG of the page.
  QString print(const char* keep) {
    const QString before = kit::printer().lastOutput();
    click("printbutton");
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    // The copy gets a name of its own for each case. QFile::copy does not overwrite, so a copy
    // left by an earlier run is removed first, or the old page would be read.
    const QString copy = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(keep));
    QFile::remove(copy);
    QFile::copy(pdf, copy);
    testkit::savePdfPage(copy, QStringLiteral("report_") + QString::fromLatin1(keep), 80);
    return testkit::pdfText(copy, true);
  }
};

TEST_F(ExternalReport, PlainPipeWithTheLdoNoteWithPictures) {
  open("eng");
  plainPipe();
  type("Text11", "Vacuum line 24-VL-101");
  click("Command1");
  const QString t = print("external_plain");
  // Before a save: no file name, not the label's own caption.
  EXPECT_FALSE(t.contains(QStringLiteral("File name: File name")));
  // Do/t is 24 / 0.25 = 96. L/Do is 1500 / 24 = 62.5, which is over the limit and is replaced by
  // 50, hence the note. Pa is 4 x 1584.3 / (3 x 96) = 22.004 psi, and divided by 14.5038 that is
  // 1.517 bar.
  expectInOrder(t, {kTitle, "Vacuum line 24-VL-101", "Calculation Details:", "File name:", "INPUT DATA:",
                    "Outside Diameter", "24", "in.", "Wall Thickness", "0.25", "Element Length", "1500",
                    "Young's Mod. (hot)", "27.0", "10^6 psi", "Temperature", "500", "deg. F.",
                    "Material Data Source:  Factors extracted from ASME II Subpart 3, Chart G and CS-2",
                    "OUTPUT DATA and FACTORS:", "Note: L/Do >=50. Limit 50 substituted.", "Ratio  Do/t", "96.",
                    "Ratio  L/Do", "50.", "Factor A", ".119e-3", "Factor B", "1584.3",
                    "Maximum Allowable External Pressure:", "22.004", "psi", "1.517", "bar"});
  // At 22.004 psi the pressure is above the 15 psi that the warning case stays under, and with no
  // stiffener there is no applied pressure to print.
  EXPECT_FALSE(t.contains("WARNING"));
  EXPECT_FALSE(t.contains("End"));
  EXPECT_FALSE(t.contains("External Pressure  P.ex:"));
}

// The temperature, the window's one input that takes a sign, typed either
// way through the window, the data file and the page: below CS-2's lowest
// curve (300 deg F) the lowest curve holds ("up to"), so -100 deg F gives
// the 100 deg F case's A .275e-2, B 15900 and Pa 1060 psi
// (hand/lowest_curve.py) with the same note; the file keeps the sign and
// gives the same run, and the page prints it.
TEST_F(ExternalReport, TemperatureOfEitherSignThroughWindowFileAndPagePictures) {
  const datafiles::Record& rec = *datafiles::findRecord(QStringLiteral("exp"));
  for (const char* t : {"-100", "100"}) {
    SCOPED_TRACE(t);
    open("eng");
    typeAll({{"Text1", "20"}, {"Text3", "1"}, {"Text2", "1000"}, {"Text6", "29"}, {"Text5", t}});
    // Used before the save and again after the load, so both runs are held to the same figures.
    // Messages are reset first, because the comparison expects exactly the one from this click.
    // With Do/t = 20 / 1, Pa is 4 x 15900 / (3 x 20) = 1060.
    const auto run = [this] {
      testkit::resetMessages();
      click("Command1");
      EXPECT_EQ(texts(), std::vector<QString>{"Temperature below chart range: lowest temperature curve used."});
      EXPECT_EQ(lbl("Label4"), ".275e-2");
      EXPECT_EQ(lbl("Label96"), "15900.");
      EXPECT_EQ(lbl("Label106"), "1060.");
      EXPECT_EQ(lbl("Label84"), "Below chart temp. Lowest curve used ");
    };
    run();
    const QString path = testkit::tempDir() + QStringLiteral("/signed_t.exp");
    ASSERT_TRUE(datafiles::saveRecord(rec, path).ok);
    // The window is destroyed and opened anew, so the temperature can only come from the file. The
    // pointer w is stale from here until open() sets it again.
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    open("eng");
    ASSERT_EQ(datafiles::loadRecord(rec, path), QString());
    EXPECT_EQ(text("Text5"), QString::fromLatin1(t));
    run();
    const QString page = print(t[0] == '-' ? "external_minus100F" : "external_plus100F");
    expectInOrder(page, {"Temperature", t, "deg. F.", "Factor A", ".275e-2", "Factor B", "15900.",
                         "Maximum Allowable External Pressure:", "1060.", "psi"});
    // The next temperature starts from a fresh window too, with nothing left over from this pass.
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// Factor B, in psi in every unit system, is printed with its unit in SI as
// the window shows it.
TEST_F(ExternalReport, FactorBIsPrintedWithItsUnitInSiWithPictures) {
  open("si");
  typeAll({{"Text1", "610"}, {"Text3", "9.53"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "6000"}, {"Text6", "186000"},
           {"Text5", "260"}});
  click("Command1");
  const QString b = lbl("Label96");
  // Factor B is taken from the window instead of a hand value, so it must be a real number first:
  // a blank label would reduce the text searched for to the unit alone.
  ASSERT_GT(kit::Val(b), 0);
  const QString t = print("external_si_factor_b");
  expectInOrder(t, {"OUTPUT DATA and FACTORS:", "Factor A", "Factor B", b + " psi", "Maximum Allowable External Pressure:"});
}

TEST_F(ExternalReport, LowPressureWarningAndEndWithPictures) {
  open("eng");
  typeAll({{"Text1", "48"}, {"Text3", "0.1875"}, {"Text2", "480"}, {"Text6", "27.0"}, {"Text5", "500"}});
  click("Command1");
  // These two bounds prove that the inputs really give a low but nonzero pressure, so a missing
  // warning on the page is the report's failure and not the calculation's.
  ASSERT_GT(w->pallow(), 0);
  ASSERT_LT(w->pallow(), 15);
  const QString t = print("external_warning");
  expectInOrder(t, {"Maximum Allowable External Pressure:", "WARNING  -",
                    "ALLOWABLE EXTERNAL PRESSURE IS CLOSE TO, OR BELOW ATMOSPHERIC PRESSURE.",
                    "This may indicate that a thicker wall or reinforcement is required.", "End"});
}

TEST_F(ExternalReport, HeavyWallLinesHaveTheirOwnRoomWithPictures) {
  open("si");
  // The metric twin of the fixture's heavy wall: 3.5, 1.0 and 35 in. times 25.4 give these
  // lengths, so Do/t is again 3.5. The stresses are 20000 and 30000 psi in MPa.
  typeAll({{"Text1", "88.9"}, {"Text3", "25.4"}, {"Text2", "889"}, {"Text6", "186000"}, {"Text5", "260"},
           {"Text7", "137.9"}, {"Text8", "206.8"}});
  click("Command1");
  ASSERT_TRUE(w->heavywall());
  const QString t = print("external_heavywall");
  expectInOrder(t, {"Material Data Source:  Factors extracted from ASME II Subpart 3, Chart G and CS-2",
                    "HEAVY WALL CALCULATION, ref UG-28 (c).", "Allw. Stress", "137.9", "MPa", "Yield Stress",
                    "206.8", "MPa", "OUTPUT DATA and FACTORS:", "Maximum Allowable External Pressure:"});
}

TEST_F(ExternalReport, StandardSectionAcceptableWithPictures) {
  open("eng");
  standardRing();
  click("Command1");
  const QString t = print("external_standard");
  // The 661.22 is the ring's factor B by UG-29: 0.75 x 15 x 24 / (0.375 + 2 / 60). The available
  // inertia, 6.6727, exceeds the section's own 3 because the pipe wall is counted in.
  expectInOrder(t, {"External Pressure  P.ex:", "15", "psi", "STANDARD SECTION STIFFENER:",
                    "Sect. Moment of Inertia", "3", "in.4", "Sect. Nett Area", "2", "in.2", "Wall to neutral axis",
                    "Width at pipe wall", "0.5", "Values above are for the stiffener only.",
                    "In calculation: Pipe wall stiffness INCLUDED.", "OUTPUT DATA and FACTORS:", "661.22",
                    "Moment of Inertia:", "Available", "6.6727", "(in.^4)", "Required", ".065", "(in.^4)",
                    "Results Acceptable", "End"});
  EXPECT_FALSE(t.contains("NOT Acceptable"));
}

TEST_F(ExternalReport, UserSectionNotAcceptableWithUserFactorsWithPictures) {
  open("eng");
  choose("Optuserab");
  userRing();
  type("Text13", "SA-36");
  // Has to follow userRing(), which types 15 into the same box. Ten times that pressure raises the
  // required inertia above what this ring offers.
  type("extpresin", "150");
  click("Command1");
  // With a ring and user factors the run stops for factor A, where the plain pipe stops for B;
  // Continue then finishes it.
  type("Text9", "0.02");
  click("Continue");
  // Label29 is the required inertia and Label28 the available one, so the failing case is
  // confirmed before its page is printed.
  ASSERT_GT(kit::Val(lbl("Label29")), kit::Val(lbl("Label28")));
  const QString t = print("external_user");
  // The areas run from the outermost inwards. Area 2 has its y-bar at the wall plus half its
  // height, .375 + 4 / 2 = 2.375. Area 1 is the strip of pipe wall that helps the ring, 1.1 x
  // sqrt(24 x 0.375) = 3.3 wide.
  expectInOrder(t, {"Material Data Source:  Factors defined by User.", "Name:", "SA-36", "Ref. ASME II Subpart 3",
                    "Factor A:", "0.02", "Factor B:", "USER DEFINED STIFFENER:", "x", "y", "y-bar", "inertia",
                    "in.", "in.4", "Area 4", "Area 3", "3.", ".5", "Area 2", ".5", "4.", "2.375", "Area 1", "3.3",
                    ".375", "In calculation: Pipe wall stiffness INCLUDED.",
                    "Dimension 'y-bar' is the distance from base-line to", "centroid of each element.",
                    "OUTPUT DATA and FACTORS:", "Moment of Inertia:",
                    "Results NOT Acceptable. Attention to reinforcement is required.", "End"});
  EXPECT_FALSE(t.contains("Results Acceptable"));
}

// UG-29 on unrounded inertias (hand/ug29_ring.py): 0.0208 available against
// 0.0244 required printed ".02 / .02" and "Results Acceptable" before.
TEST_F(ExternalReport, RingShortOfItsInertiaIsNotAcceptableWithPictures) {
  open("eng");
  choose("Optcustom");
  choose("Optexcludewall");
  // With the wall excluded and the other areas zero, the available inertia is that of one
  // rectangle: 0.25 x 1.0^3 / 12 = 0.0208. That is below the requirement by less than two decimals
  // would show.
  typeAll({{"Text1", "6.625"}, {"Text3", "0.28"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "48"}, {"Text6", "29"},
           {"Text5", "300"}, {"extpresin", "470"}, {"lx2in", "0.25"}, {"ly2in", "1.0"}, {"lx3in", "0"},
           {"ly3in", "0"}, {"lx4in", "0"}, {"ly4in", "0"}});
  click("Command1");
  EXPECT_EQ(lbl("Label28"), ".0208");
  EXPECT_EQ(lbl("Label29"), ".0244");
  // The window marks the shortfall as well, by showing the required inertia in red.
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(w, "Label29")), kit::kRed);
  testkit::savePng(w, QStringLiteral("external_vaccol1_ring_short"));
  const QString t = print("external_ring_short");
  expectInOrder(t, {"Moment of Inertia:", "Available", ".0208", "(in.^4)", "Required", ".0244", "(in.^4)",
                    "Results NOT Acceptable. Attention to reinforcement is required.", "End"});
  // The refusal has NOT between the two words, so this text can only match a wrong verdict of
  // acceptance.
  EXPECT_FALSE(t.contains("Results Acceptable"));
}

TEST_F(ExternalReport, NothingIsPrintedBeforeACalculation) {
  open("eng");
  plainPipe();
  EXPECT_FALSE(enabled("printbutton"));
  // Printer output may remain from an earlier test in the same process, so the last output is
  // compared with this value instead of being expected empty.
  const QString before = kit::printer().lastOutput();
  // The procedure is called directly because the disabled button cannot be clicked. This proves
  // that the gate is in the printing code too and not just in the button's state.
  kit::callProcedure(w, "Hardcopy");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Exclamation);
  EXPECT_TRUE(testkit::messages()[0].text.startsWith("Printing is allowed only following calculation."));
  EXPECT_FALSE(kit::printer().isPrinting());
  EXPECT_EQ(kit::printer().lastOutput(), before);
}

}  // namespace
