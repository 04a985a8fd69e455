// The four pressure component reports printed to PDF from the Print button:
// their rows and notes in order, the pages looked at.
#include "varicomp_fixture.h"

#include <QFile>

#include "datafiles/record.h"
#include "kit/pageprinter.h"
#include "kit/ui/accessible.h"

namespace {

using testkit::expectInOrder;

class ComponentsReport : public VaricompWindow {
 protected:
  QString print(const char* keep) {
    click("Command6");
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    const QString copy = testkit::keepPdf(pdf, QString::fromLatin1(keep));
    testkit::savePdfPage(copy, QString::fromLatin1(keep), 80);
    return testkit::pdfText(copy, true);
  }
  // The golden mitre's file made a SI reducer's (a reducer opens only from a
  // file), with `extra` values (1-based positions) over it, read back.
  void readReducer(std::initializer_list<std::pair<int, const char*>> extra = {}) {
    const QString path = testkit::tempDir() + QStringLiteral("/red.vrs");
    ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord(QStringLiteral("vrs")), path).ok);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QByteArray b = f.readAll();
    f.close();
    b.chop(2);
    QList<QByteArray> v = b.split(',');
    const std::pair<int, const char*> red[] = {{15, "\"red\""}, {27, "\"323.85\""}, {28, "\"9.53\""},
                                               {29, "\"1\""},   {30, "\"138\""},    {31, "\"\""},
                                               {32, "\"20\""},  {46, "\"203\""},    {51, "\"9.53\""},
                                               {52, "\"1\""},   {53, "\"138\""},    {40, "\"219.1\""},
                                               {41, "\"8.18\""}, {42, "\"1\""},     {43, "\"138\""}};
    for (const auto& [n, x] : red) v[n - 1] = x;
    for (const auto& [n, x] : extra) v[n - 1] = x;
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(v.join(',') + "\r\n");
    f.close();
    click("Command2");
    ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord(QStringLiteral("vrs")), path), QString());
  }
};

TEST_F(ComponentsReport, BlindPictures) {
  open("si");
  goldenBlind();
  type("cain", "");
  type("titl1", "Line 60-P-1001");
  click("Command7");
  const QString t = print("report_blind");
  // Before a save the window's "filename" caption is no file name: no line.
  EXPECT_FALSE(t.contains("File Name:"));
  expectInOrder(t, {"Line Blind (trapped between flanges) to ASME B31.3 (2012) Section 304.5.3.", "Line 60-P-1001", "Calculation Details:", "INPUT DATA:", "Joint Eff. factor E: 1",
                    "Allowable Stress S: 138 MPa", "Gasket Dia. Dg: 250 mm.", "Design Pressure P: 40 barG.",
                    "Corrosion Allw. ca: 0.0 mm.", "Weld Creep factor W 1", "CALCULATED RESULTS:",
                    "Minimum thk. t(min) =", "18.430", "mm.", "NOTES:",
                    "Corrosion allw. is added to BOTH sides of the blind.",
                    "If the gasket is an RTJ type, ensure that the dimension 't.min' is adequate to resist",
                    "radial tensile stress caused by bolt-up loads acting on the tapered groove."});
}

TEST_F(ComponentsReport, CapEnglishPictures) {
  open("eng");
  click("Cmdcap");
  typeAll({{"dhin", "20"}, {"thin", "0.5"}, {"ehin", "1"}, {"shin", "20000"}, {"pin", "150"}, {"cain", "0.0625"}});
  click("Command10");
  testkit::click(w->Option5);
  type("tolhin", "0.03");
  click("Command7");
  const QString t = print("report_cap_eng");
  expectInOrder(t, {"Elliptical Cap to ASME VIII Div. 1 (2013) Section UG-32(d) (Pres. on concave side).",
                    "INPUT DATA:", "Pipe Outside Dia. D: 20 in.", "Wall Thickness t: 0.5 in.",
                    "Quality Factor E: 1", "Allowable Stress S: 20000 psi", "Tolerance 0.03 in.",
                    "Design Pressure P: 150 psi", "Corrosion Allw. ca: 0.0625 in.", "CALCULATED RESULTS:",
                    "Inside dia.", "19.000", "Spherical rad.", "17.100", "Knuckle rad.", "3.230", "tmin =", "0.164",
                    "NOTES:", "ASME VIII approximation of 2:1 elliptical head"});
}

TEST_F(ComponentsReport, MitrePictures) {
  open("si");
  goldenMitre();
  type("cain", "");
  click("Command7");
  const QString t = print("report_mitre");
  expectInOrder(t, {"Mitre Elbow to ASME B31.3 (2012) Section 304.2.3 (Internal Pres.)", "INPUT DATA:",
                    "Pipe Outside Dia. D: 610 mm.", "Weld Creep factor W 1", "Tolerance 12.5 %",
                    "Corrosion Allw. ca: 0.0 mm.", "Bend radius R: 1000 mm.", "Bend Angle theta: 15 deg.",
                    "No. of Mitre Cuts 3", "CALCULATED RESULTS:", "GEOMETRY:", "Minimum wall thk.", "8.33 mm.",
                    "Minimum rad. R1", "398.30 mm.", "Mid wall rad. r2", "300.24 mm.", "Min. end length M:",
                    "PRESSURE CALCULATION:", "Allow. pressure, eq. 4a", "bar G.", "Max Allowable Pressure",
                    "STRESS INTENSIFICATION FACTORS:", "App. D - wide spaced", "flexibility factor h:",
                    "Element length s:", "535.90", "r2( 1 + tan (theta)", "380.69", "sifi and sifo:", "NOTES:",
                    "Acceptable - Allowable pressure exceeds specified design pressure"});
}

TEST_F(ComponentsReport, MitreStoppedPrintsTheStopPictures) {
  open("si");
  goldenMitre();
  // Below R1min (398.30 mm), not below half the diameter (305 mm).
  type("bradin", "320");
  click("Command7");
  const QString t = print("report_mitre_stop");
  expectInOrder(t, {"GEOMETRY:", "Minimum rad. R1", "398.30", "NOTES:", "Fatal error detected - calculation stopped.",
                    "Radius R1 is less than minimum allowed."});
}

TEST_F(ComponentsReport, ReducerPictures) {
  open("si");
  goldenMitre();
  readReducer();
  click("Command7");
  // The reducer's inputs (both "Standard" buttons whole) and its results
  // heard and legible.
  testkit::expectHeardAndLegible();
  const QString t = print("report_reducer");
  expectInOrder(t, {"Conc. Reducer to ASME VIII Div. 1 (2013) UG-32 and App. 1-5. (Internal Pres.)", "INPUT DATA:",
                    "LARGE END:", "TAPER PORTION:", "SMALL END:", "323.85 mm.", "Len.", "203 mm.", "Ds:",
                    "219.1 mm.", "Tolerance tolh:", "0.0 %", "Young's Mod. Em(L)", "Axial Force F.ax(L)",
                    "(+ve tensile)", "Reinforcement:", "Ring allowable stress", "Ring Young's Modulus",
                    "Corrosion Allw. ca:", "Design Pressure P:", "20 barG.", "CALCULATED RESULTS:", "LARGE END",
                    "SMALL END", "Geometry Factors:", "Cone angle alpha:", "14.467 Deg.", "Ratio P/SE:",
                    "Minumum required (cyl):", "2.333 mm.", "1.579 mm.", "Minumum required (cone):", "2.410 mm.",
                    "1.630 mm.", "Area Required / Available:", "SUMMARY:",
                    "Appendix 1-5 junction check not made (tables not in program)."});
  // Its results window closes once an input it was computed from changes.
  ASSERT_NE(kit::Forms::find<b313redout>(), nullptr);
  type("ttin", "9.6");
  EXPECT_EQ(kit::Forms::find<b313redout>(), nullptr);
  EXPECT_FALSE(enabled("Command6"));
}

// A taper of 90 mm puts alpha at 30.197 deg, past Appendix 1-4(e)'s 30: the
// angle is heard so, the second summary line says it and is said with the
// results, and the page prints it under the first.
TEST_F(ComponentsReport, ReducerConePastThirtyDegreesSaysSoPictures) {
  open("si");
  goldenMitre();
  readReducer({{46, "\"90\""}});
  testkit::ScreenReader reader(w);
  const QString note = QStringLiteral(
      "Half-apex angle alpha 30.197 deg > 30: App. 1-4(e) does not apply; the cone walls need App. 1-5(g) and are "
      "not checked.");
  testkit::expectToldAtEachRun(reader, [this] { click("Command7"); }, {QString::fromLatin1(kNoJunctionCheck), note});
  EXPECT_EQ(out("b313redout", "Label38"), note);
  auto* alpha = kit::control<QLabel>(kit::Forms::find<b313redout>(), "Label17");
  EXPECT_EQ(kit::heardText(alpha), QStringLiteral("Cone angle alpha 30.197 Deg. ") + QString::fromLatin1(kConePastRange));
  EXPECT_EQ(testkit::lettersSaid(alpha), kit::kRed);
  const QString t = print("report_reducer_past_30");
  expectInOrder(t, {"Cone angle alpha:", "30.197 Deg.", "SUMMARY:",
                    "Appendix 1-5 junction check not made (tables not in program).",
                    "Half-apex angle alpha 30.197 deg > 30: App. 1-4(e) does not apply"});
}

// The reducer's axial line loads (large end in the angle's field, small end),
// the inputs that take a sign, typed either way through the file, the
// window and the page: the walls do not take them (the Appendix 1-5
// junction check is not made, and the page says so), so a compression
// (-ve) and a tension (+ve) give the same walls (2.333, 1.579, 2.410 and
// 1.630 mm); the page prints each load with its sign.
TEST_F(ComponentsReport, ReducerAxialLoadsOfEitherSignPictures) {
  for (const char* load : {"-500", "500"}) {
    SCOPED_TRACE(load);
    open("si");
    goldenMitre();
    const QByteArray quoted = QByteArray("\"") + load + "\"";
    readReducer({{34, quoted.constData()}, {50, quoted.constData()}});
    EXPECT_EQ(text("bangin"), QString::fromLatin1(load));
    EXPECT_EQ(text("axforces"), QString::fromLatin1(load));
    click("Command7");
    const QString t = print(load[0] == '-' ? "report_reducer_compression" : "report_reducer_tension");
    expectInOrder(t, {"Axial Force F.ax(L)", load, "N/mm.", "F.ax(S):", load, "N/mm.", "(+ve tensile)",
                      "CALCULATED RESULTS:",
                      "Minumum required (cyl):", "2.333 mm.", "1.579 mm.", "Minumum required (cone):", "2.410 mm.",
                      "1.630 mm.", "SUMMARY:", "Appendix 1-5 junction check not made (tables not in program)."});
    // Typed with the other sign in the window: the same walls.
    type("axforces", load[0] == '-' ? "500" : "-500");
    click("Command7");
    EXPECT_EQ(print("report_reducer_other_sign").count(QStringLiteral("2.333 mm.")), 1);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
