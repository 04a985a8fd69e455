// Printed full-face flange reports, read back from the PDF in print order.
// The Appendix Y cases print the captions of the Appendix Y calculation of
// the worked cases; the PD 5500 and EN 13445-3 cases print caption fixtures
// of the golden full-face slip-on (SI: A 340, B 222, C 295, t 24, gasket
// 340 / 222, 8 bolts M20, P 10 bar). The report works out only the moduli
// and its comparisons; by hand (tests/flange/reports/hand/fullface_report.py):
//   E(f) 200 (thousands of MPa) x 10^3 = 2e5 -> " 2. e+5 MPa";
//   Appendix Y E(f) 27.9 (millions of psi) x 10^6 = 2.79e7 -> " 2.79 e+7 psi",
//   SI 192.363 x 10^3 = 1.92363e5 -> " 1.924 e+5 MPa";
//   PD 5500: t 24 < ts 31.603 -> "Calculated value exceeds specified thickness 't' !";
//   EN 13445-3: actual spacing 112.89 > allowed 101.6 -> "Allowed Bolt Spacing
//   Exceeded !"; 101.6 against 101.6 is not exceeded;
//   50 % note: Pe 5.1 > 10 / 2 prints it, Pe 5.0 does not.
#include <QFile>
#include <cstring>
#include <QLabel>
#include <QProcess>

#include "../cen/cen_case.h"
#include "../design_window_fixture.h"
#include "kit/formattext.h"
#include "kit/ui/control.h"
#include "report_fixture.h"

namespace {

using flange::Win;
using rep::expectInOrder;

const char* const kAppY = "FLANGE DESIGN TO ASME VIII Div. 1 Appendix Y (2013)";
const char* const kPd = "FLANGE DESIGN TO PD 5500 Section 3.8 (2012/13 Issue)";
const char* const kEn = "FLANGE DESIGN TO EN13445-3 (2012)";

using Captions = std::vector<std::pair<const char*, const char*>>;

void setAll(flange::SheetSource& s, const char* win, const Captions& cs) {
  for (const auto& [l, t] : cs) s.extra[QString::fromLatin1(win)][QString::fromLatin1(l)] = QString::fromLatin1(t);
}

// The golden full-face slip-on as the design window and the PD 5500 (or
// EN 13445-3) full-face calculation leave it: cells as typed, captions as
// written, and what the run decided on its unrounded numbers (PD 5500: t 24
// below ts 31.603; EN 13445-3: the pitch 115.85 above its maximum 31.603).
// The user typed L 12 (a slip-on uses none: it prints 0) and ca 1 (every
// type is calculated corroded: it prints as typed) and left both imposed
// loads empty.
std::shared_ptr<flange::SheetSource> golden(const char* code) {
  auto s = std::make_shared<flange::SheetSource>();
  s->options = {QStringLiteral("Optso"), QStringLiteral("Optfullf"), QString::fromLatin1(code),
                QStringLiteral("Optponly"), QStringLiteral("Optsi")};
  const Captions cells = {
      {"Texttitl1", "Vessel V-101 manway"}, {"Texttitl2", "Full-face slip-on, golden case"},
      {"Label28", "User Defined"}, {"filename", "/data/golden.flg"},
      {"Texta", "340"}, {"Textb", "222"}, {"Textc", "295"}, {"Textt", "24"}, {"Textl", "12"}, {"Texth", "30"},
      {"Textg0", "6"}, {"Textg1", "9"}, {"Textca", "1"}, {"Textnb", "8"}, {"Textbd", "20"}, {"Textbhd", "22"},
      {"Textba", "245"}, {"Textgdo", "340"}, {"Textgdi", "222"}, {"Textm", "1"}, {"Texty", "7"}, {"Textp", "10"},
      {"Textfc", "130"}, {"textbc", "170"}, {"Textfh", "120"}, {"Textbh", "160"}, {"Textmo", ""}, {"Textfo", ""},
      {"Texte", "200"}, {"Texteb", "200"}, {"Textthl", "66"}};
  for (const auto& [n, v] : cells) s->texts[QString::fromLatin1(n)] = QString::fromLatin1(v);
  setAll(*s, Win::Out1,
         {{"Label39", "full"}, {"lblpe", " 0.00"}, {"lblp", " 10.00"}, {"lblbgas", " 26.83"}, {"Lblggas", " 268.00"},
          {"lblwm1", "105000.4"}, {"lblwm2", "45678.9"}, {"lblam1", " 656.25"}, {"lblam2", " 285.49"},
          {"lblam", " 656.25"}, {"lblab", " 1960"}, {"lblhp", " 13.5"}, {"lblh", "96634.9"}, {"lblw", "580637.1"},
          {"lblmop", "1980910"}, {"Lbltp", " 11.486"}, {"Label89", "mm."}, {"Lblbspc", " 115.85"},
          {"Label90", "mm."}, {"Lblts", " 31.603"}, {"Label91", "mm."},
          {"lblottstr", "Joint  is over-stressed !!"}});
  setAll(*s, Win::Out2,
         {{"lblhhd", " 36.5"}, {"lblhdhd", "1412000"}, {"lblhhg", " 13.5"}, {"lblhghg", "616500"},
          {"lblhht", " 30.2"}, {"lblhtht", "551000"}, {"lblhd", "38700"}, {"lblhg", "45600"}, {"lblht", "18200"},
          {"Label115", " 130.0"}, {"Label116", " 96.4"}, {"Label117", " 31.3"}});
  s->found.belowTs = std::strcmp(code, "Opt5500") == 0;
  s->found.pitchOver = std::strcmp(code, "Optcen") == 0;
  return s;
}

std::shared_ptr<flange::SheetSource> goldenEn() {
  auto s = golden("Optcen");
  setAll(*s, Win::Out1, {{"Lblbspc", " 112.89"}, {"Lblts", " 101.6"}, {"Lbltp", " 11.9"}});
  return s;
}

std::shared_ptr<flange::SheetSource> metal(const char* code) {
  auto s = golden(code);
  setAll(*s, Win::Out1, {{"Label39", "metal"}, {"Lbltp", " 25.1"}});
  s->found.belowTp = true;
  s->found.belowTs = s->found.pitchOver = false;
  return s;
}

// An Appendix Y worked case through the Appendix Y calculation.
std::shared_ptr<flange::SheetSource> appY(const char* name) {
  auto s = rep::sourceOf(hand::byName(name));
  s->texts.remove(QStringLiteral("Textrf"));
  return s;
}

std::shared_ptr<flange::SheetSource> withOptions(std::shared_ptr<flange::SheetSource> s, const QStringList& off,
                                                 const QStringList& on) {
  for (const QString& o : off) s->options.remove(o);
  for (const QString& o : on) s->options.insert(o);
  return s;
}

struct ReportCase {
  const char* name;
  std::function<std::shared_ptr<flange::SheetSource>()> make;
  bool twoPages;
  int page;  // the page read: 0 or 1
  QStringList inOrder, absent;
};

class FullFaceReport : public testing::TestWithParam<ReportCase> {};

// Each case printed and read back; no cell the user made and no result
// caption is changed by printing.
TEST_P(FullFaceReport, PrintsItsRowsWithPictures) {
  const ReportCase& c = GetParam();
  auto src = c.make();
  const auto texts = src->texts;
  const auto extra = src->extra;
  const QString pdf = rep::press(src, c.twoPages);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, QStringLiteral("fullface_") + QString::fromLatin1(c.name));
  testkit::savePdfPages(pdf, QStringLiteral("fullface_") + QString::fromLatin1(c.name), 60);
  const QStringList p = rep::pages(pdf);
  ASSERT_EQ(p.size(), c.twoPages ? 2 : 1);
  expectInOrder(p[c.page], c.inOrder);
  const QString flat = rep::squeeze(p[c.page]);
  for (const QString& a : c.absent) EXPECT_FALSE(flat.contains(rep::squeeze(a))) << a.toStdString();
  EXPECT_EQ(src->extra, extra);
  for (auto it = texts.begin(); it != texts.end(); ++it)
    if (!it.value().isEmpty()) EXPECT_EQ(src->texts.value(it.key()), it.value()) << it.key().toStdString();
  EXPECT_TRUE(testkit::messages().empty());
}

// Appendix Y: a row past its allowable (red on the results window) carries
// "*FAIL*" after its percentage on paper. The worked full-face weld neck with
// its operating bolt allowable cut from 25000 to 5000 psi: only the bolting
// row fails, on its design side.
TEST(FullFaceReportMarks, AFailingRowIsMarkedOnThePaperWithPictures) {
  hand::Case k = hand::byName("FullFaceWeldNeck");
  for (hand::Cell& c : k.cells)
    if (std::strcmp(c.name, "Textbh") == 0) c.value = 5000;
  auto src = rep::sourceOf(k);
  src->texts.remove(QStringLiteral("Textrf"));
  const QString pdf = rep::press(src, false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, QStringLiteral("fullface_failing_row"));
  const QString t = testkit::pdfText(pdf);
  EXPECT_EQ(t.count(QStringLiteral("*FAIL*")), 1);
  QString row;
  for (const QString& line : t.split(QLatin1Char('\n')))
    if (line.trimmed().startsWith(QStringLiteral("Bolting Si, Sbo"))) row = line.simplified();
  EXPECT_TRUE(row.endsWith(QStringLiteral(" *FAIL*"))) << row.toStdString();
  EXPECT_TRUE(row.contains(QStringLiteral(" 5000.0 "))) << row.toStdString();
}

const QStringList kSecondPassAbsent = {"INTERMEDIATE DESIGN DATA:", "CALCULATED RESULTS:", "Calc/Allw.",
                                       "NOTES AND WARNINGS:", "End", "Page 1"};

INSTANTIATE_TEST_SUITE_P(
    Report, FullFaceReport,
    testing::Values(
        ReportCase{"AppYWeldNeckEnglish", [] { return appY("FullFaceWeldNeck"); }, false, 0,
                   {"KARVELL - Piping Engineering, Design and Analysis", kAppY, "Unit 40 feed line", "User Defined",
                    "Weld neck, Full face, Category:", "File name: /data/feedline.flg",
                    "Load Case: Pressure + Weight (Sustained Loads).", "FLANGE GEOMETRY:", "t = 2.000 in.",
                    "L = 3.000 in.", "g0 = .500 in.", "ca = .063 in.", "BOLTING:", "Number = 16",
                    "Bolt Dia. = 1.125 in.", "Bolt area = .728 in2.", "GASKET DATA:", "Outside dia. = 23.000 in.",
                    "Inside dia. = 12.250 in.", "ALLOWABLE STRESSES:", "IMPOSED LOADS:", "Int.pressure = 100.0 psi",
                    "Long. mom. = 1000.0 lbf.ft.", "E(f)= 2.79 e+7 psi", "E(b)= 3. e+7 psi", "____",
                    "INTERMEDIATE DESIGN DATA:", "b0 =", "F' =", "EthB =", "Mp =", "hC =",
                    "Shape Factors and Stress Factors:", "JS =", "beta =", "STRESSES:", "Hub Stress",
                    "Radial Stress at B", "Radial Stress at C", "Tangent. Stress", "Bolting Si, Sbo",
                    "Axial Stress (At g0 end: Not a Code Req't.)", "NOTES AND WARNINGS:",
                    "Flange : Approx weight = 352. lbf. (based on density of steel)",
                    "Flange thru' hub length = 8.3 in.", "Stud-bolts: Approx weight = 62. lbf. (all bolts + nuts).",
                    "Bolt space limitation not considered.",
                    "Equivalent pressure included in hydrostatic forces, NOT in gasket seating equations.", "End",
                    "Page 1 of 1"},
                   {"E.Cold", "Category: Weld neck"}},
        ReportCase{"AppYSlipOnSiSecondPass", [] { return appY("FullFaceSlipOnSI"); }, true, 1,
                   {kAppY, "Slip-on, Full face, Category:", "FLANGE GEOMETRY:", "A = 584.200 mm.",
                    "Int.pressure = 6.89 bar G", "Cold = 137.895 MPa", "Long. mom. = 1.356 kN.m",
                    "Ax. Force = 0.00 kN", "E(f)= 1.924 e+5 MPa", "____"},
                   kSecondPassAbsent},
        ReportCase{"AppYSlipOnSiFirstPage", [] { return appY("FullFaceSlipOnSI"); }, true, 0,
                   {"Slip-on, Full face", "Stress Category:", "MPa", "Radial Stress at B", "End", "Page 1 of 2"},
                   {"Axial Stress", "Page 1 of 1"}},
        ReportCase{"AppYFlatPlateCombinedSi",
                   [] { return withOptions(appY("FullFaceFlatPlateSI"), {"Optpw"}, {"Optcomb"}); }, false, 0,
                   {kAppY, "Full Face Flat Plate Flange", "Category:", "Load Case: Combined loads (including "
                    "displacement).", "t = 63.500 mm.", "C = 508.000 mm.", "E(b)= 2.068 e+5 MPa",
                    "Combined thermal and sustained loads applied. Radial and Tan. allowable stresses increased by "
                    "0.8(1.25Sa + 0.25So)",
                    "____", "F' = 0.00", "rE =", "hC =", "Stress Factors:", "JS =", "JP =", "B1 =", "beta =", "____",
                    "STRESSES:", "Radial Stress at C", "Tangent. Stress", "Bolting Si, Sbo", "NOTES AND WARNINGS:",
                    "Stud-bolts: Approx weight", "Approx. length", "Equivalent pressure included", "End",
                    "Page 1 of 1"},
                   {"Hub Stress", "Radial Stress at B", "Axial Stress", "hub length", "Shape Factors", "L ="}},
        ReportCase{"Pd5500SoftGasketGolden", [] { return golden("Opt5500"); }, false, 0,
                   {kPd, "Vessel V-101 manway", "Slip-on, Full face with Soft Gasket.", "File name: /data/golden.flg",
                    "Load Case: Pressure Only", "t = 24.000 mm.", "L = .000 mm.", "h = 30.000 mm.",
                    "ca = 1.000 mm.", "Out. dia. G0 = 340.000 mm.", "Ins. dia. A1 = 222.000 mm.",
                    "Int.pressure = 10.00 bar G", "Long. mom. = 0.000 kN.m", "Ax. Force = 0.00 kN",
                    "E(f)= 2. e+5 MPa", "____", "INTERMEDIATE DESIGN DATA:", "b' = 26.83 mm.",
                    "Wm1= 1.05 e+5 N", "Wm2= 4.56789 e+4 N", "G = 268.00 mm.", "Am1 = 656.25 mm2.",
                    "Am2 = 285.49 mm2.", "HR = 9.66349 e+4 N", "Mop = 1.98091 e+6 N.mm.", "Ab = 1960.00 mm2.",
                    "____", "CALCULATED RESULTS:", "Thickness 'tp' Required for Pressure: 11.486mm.",
                    "Bolt Spacing: 115.85mm.", "Thickness 'ts' Required by Bolt Spacing: 31.603mm.",
                    "Calculated value exceeds specified thickness 't' !", "____", "NOTES AND WARNINGS:",
                    "Flange thru' hub length = 66. mm.", "Stud-bolts: Approx weight = 31. N (all bolts + nuts).",
                    "Joint is over-stressed !!", "End", "Page 1 of 1"},
                   {"Equivalent pressure included", "greater than", "Wop"}},
        ReportCase{"Pd5500MetalContact", [] { return metal("Opt5500"); }, false, 0,
                   {"Slip-on, Full face, Metal to Metal Contact.", "Outside dia. = 340.000 mm.",
                    "Inside dia. = 222.000 mm.", "Wm2= 0. e+0 N", "Am1 = 656.25 mm2.", "Am2 = .00 mm2.",
                    "Thickness 'tp' Required for Pressure: 25.1mm.",
                    "Calculated value exceeds specified thickness 't' !", "NOTES AND WARNINGS:", "End"},
                   {"Bolt Spacing:", "Required by Bolt Spacing", "Out. dia. G0", "Soft Gasket"}},
        ReportCase{"EnSpacingExceeded", goldenEn, false, 0,
                   {kEn, "Slip-on, Full face with Soft Gasket.", "t(e)= 24.000 mm.", "Out. dia. G0 = 340.000 mm.",
                    "Wop = 1.05 e+5 N", "Wamb= 4.56789 e+4 N", "Am1 = 656.25 mm2.", "Am = 656.25 mm2.",
                    "MR = 1.98091 e+6 N.mm.", "Ab = 1960.00 mm2.", "CALCULATED RESULTS:",
                    "Thickness 't(e)' Required for Pressure: 11.9mm.", "Actual Bolt Spacing: 112.89mm.",
                    "Maximum Allowed Bolt Spacing: 101.6mm.", "Allowed Bolt Spacing Exceeded !",
                    "NOTES AND WARNINGS:", "Joint is over-stressed !!", "End", "Page 1 of 1"},
                   {"Calculated value exceeds", "Mop"}},
        ReportCase{"EnSpacingEqualAndThin",
                   [] {
                     auto s = goldenEn();
                     setAll(*s, Win::Out1, {{"Lblbspc", " 101.6"}, {"Lbltp", " 24.5"}});
                     s->found.pitchOver = false;
                     s->found.belowTp = true;
                     return s;
                   },
                   false, 0,
                   {"Thickness 't(e)' Required for Pressure: 24.5mm.",
                    "Calculated value exceeds specified thickness 't(e)' !", "Actual Bolt Spacing: 101.6mm.",
                    "Maximum Allowed Bolt Spacing: 101.6mm.", "NOTES AND WARNINGS:"},
                   {"Exceeded"}},
        ReportCase{"EnMetalContactSecondPass", [] { return metal("Optcen"); }, true, 1,
                   {kEn, "Slip-on, Full face, Metal to Metal Contact.", "Outside dia. = 340.000 mm.", "____"},
                   kSecondPassAbsent},
        // Pressure only: no note on how Pe enters, whatever Checkext holds;
        // the 50 % note follows the run (Pe 5.1 against P 10).
        ReportCase{"PressureOnlyWithCheckext",
                   [] {
                     auto s = withOptions(golden("Opt5500"), {}, {"Checkext"});
                     setAll(*s, Win::Out1, {{"lblpe", " 5.1"}, {"lblp", " 15.1"}});
                     s->found.peOverHalfP = true;
                     return s;
                   },
                   false, 0,
                   {"Load Case: Pressure Only", "Equiv. pres. = 5.10 bar G", "Design pres. = 15.10 bar G",
                    "Equivalent pressure is greater than 50% of internal pressure.", "Joint is over-stressed !!"},
                   {"Equivalent pressure included"}},
        ReportCase{"CombinedCheckextHalfPressure",
                   [] {
                     auto s = withOptions(golden("Opt5500"), {"Optponly"}, {"Optcomb", "Checkext"});
                     setAll(*s, Win::Out1, {{"lblpe", " 5.0"}, {"lblp", " 15.0"}});
                     return s;
                   },
                   false, 0,
                   {"Load Case: Combined loads (including displacement).", "Combined thermal and sustained loads",
                    "Equivalent pressure included in ALL pressure equations.", "Joint is over-stressed !!"},
                   {"greater than"}},
        // A contact code that is neither: no contact text, the plain gasket
        // rows, the required thickness only.
        ReportCase{"UnknownContactCode",
                   [] {
                     auto s = golden("Optcen");
                     setAll(*s, Win::Out1, {{"Label39", "Full"}});
                     return s;
                   },
                   false, 0,
                   {"Slip-on, Full face", "Outside dia. = 340.000 mm.",
                    "Thickness 't(e)' Required for Pressure: 11.486mm.", "NOTES AND WARNINGS:", "End"},
                   {"Soft Gasket", "Metal to Metal", "Bolt Spacing:", "exceeds specified", "Out. dia. G0"}},
        // Thickness captions print as they stand; the warning is the run's
        // (t within both thicknesses here), never the captions read again.
        ReportCase{"TextCaptionsPrintAsTheyStandTheRunWarns",
                   [] {
                     auto s = golden("Opt5500");
                     setAll(*s, Win::Out1, {{"Lbltp", "n/a"}, {"Lblts", "-"}});
                     s->found.belowTs = false;
                     return s;
                   },
                   false, 0,
                   {"Thickness 'tp' Required for Pressure:n/amm.", "Bolt Spacing: 115.85mm.",
                    "Thickness 'ts' Required by Bolt Spacing:-mm.", "NOTES AND WARNINGS:", "End"},
                   {"exceeds specified"}},
        // t 24 a hair below ts, whose caption rounds to it: the run's verdict
        // warns, however the two read.
        ReportCase{"ThicknessWarningOfTheRunBesideEqualCaptions",
                   [] {
                     auto s = golden("Opt5500");
                     setAll(*s, Win::Out1, {{"Lblts", " 24."}});
                     return s;
                   },
                   false, 0,
                   {"Thickness 'ts' Required by Bolt Spacing: 24.mm.",
                    "Calculated value exceeds specified thickness 't' !", "NOTES AND WARNINGS:", "End"},
                   {}},
        // Pe a hair over half the 10 bar typed, shown " 5.0": the note is the run's.
        ReportCase{"HalfPressureNoteOfTheRunBesideEqualCaptions",
                   [] {
                     auto s = golden("Opt5500");
                     setAll(*s, Win::Out1, {{"lblpe", " 5.0"}, {"lblp", " 10.0"}});
                     s->found.peOverHalfP = true;
                     return s;
                   },
                   false, 0,
                   {"Equiv. pres. = 5.00 bar G", "Equivalent pressure is greater than 50% of internal pressure."},
                   {}}),
    [](const testing::TestParamInfo<ReportCase>& i) { return std::string(i.param.name); });

// Width on the page of the word "Calculated" of the thickness warning:
// pdftotext -bbox names no font, but the bold word is the wider one.
double warningWidth(const std::shared_ptr<flange::SheetSource>& s) {
  QProcess words;
  words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), rep::press(s, false), QStringLiteral("-")});
  EXPECT_TRUE(words.waitForFinished());
  const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*xMax=\"([0-9.]+)\"[^>]*>Calculated<"));
  const auto m = word.match(QString::fromUtf8(words.readAllStandardOutput()));
  EXPECT_TRUE(m.hasMatch());
  return m.captured(2).toDouble() - m.captured(1).toDouble();
}

// The soft-gasket warning is bold; for metal contact it is regular type.
TEST(FullFaceReportFonts, ThicknessWarningIsBoldOnlyForASoftGasket) {
  EXPECT_GT(warningWidth(golden("Opt5500")), warningWidth(metal("Opt5500")) * 1.03);
}

// Empty L, ca and imposed loads are filled so; the fill is not an edit.
TEST(FullFaceReportFill, EmptyCellsAreFilledAndPrintAsZero) {
  auto s = golden("Optcen");
  for (const char* n : {"Textl", "Textca"}) s->texts[QString::fromLatin1(n)].clear();
  const QString t = testkit::pdfText(rep::press(s, false));
  EXPECT_EQ(s->texts.value(QStringLiteral("Textl")), QStringLiteral("0.00"));
  EXPECT_EQ(s->texts.value(QStringLiteral("Textca")), QStringLiteral("0.00"));
  EXPECT_EQ(s->texts.value(QStringLiteral("Textmo")), QStringLiteral("0.0"));
  EXPECT_EQ(s->texts.value(QStringLiteral("Textfo")), QStringLiteral("0.0"));
  expectInOrder(t, {"L = .000 mm.", "ca = .000 mm.", "Long. mom. = 0.000 kN.m", "Ax. Force = 0.00 kN"});
}

}  // namespace

namespace {

// The golden full-face slip-on through the PD 5500 and EN 13445-3 full-face
// calculations (hand-checked in tests/flange/hand/fullface_cen.py), printed
// with "Hard Copy Text".
std::shared_ptr<flange::SheetSource> calculated(flange::DesignCode code) {
  using namespace flange;
  const FlangeInput in = cen::input(cen::goldenFullFace(), FlangeType::SlipOn, Facing::FullFace, code);
  auto s = std::make_shared<SheetSource>();
  s->setCase(in);
  const FlangeResult r = code == DesignCode::Pd5500 ? calc5500fullf(in) : calccenfullf(in);
  EXPECT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  s->setResult(r);
  for (const auto& [k, v] : cen::goldenFullFace()) s->texts[QString::fromStdString(k)] = kit::generalText(v);
  // The results window's length unit captions (the calculation colours them).
  for (const char* n : {"Label89", "Label90", "Label91"})
    s->sheet.set(Win::Out1, QString::fromLatin1(n), QStringLiteral("mm."));
  return s;
}

TEST(FullFaceGolden, Pd5500AndEnReportsOfTheCalculationWithPictures) {
  const QString pd = rep::press(calculated(flange::DesignCode::Pd5500), false);
  ASSERT_FALSE(pd.isEmpty());
  testkit::savePdfPages(pd, QStringLiteral("fullface_golden_pd5500"), 60);
  expectInOrder(testkit::pdfText(pd),
                {kPd, "Slip-on, Full face with Soft Gasket.", "Int.pressure = 10.00 bar G", "E(f)= 2. e+5 MPa",
                 "b' = 26.83 mm.", "G = 268.00 mm.", "Mop = 1.98091 e+6 N.mm.",
                 "Thickness 'tp' Required for Pressure: 11.486mm.", "Bolt Spacing: 115.85mm.",
                 "Thickness 'ts' Required by Bolt Spacing: 31.603mm.",
                 "Calculated value exceeds specified thickness 't' !", "Joint is over-stressed !!", "End",
                 "Page 1 of 1"});
  const QString en = rep::press(calculated(flange::DesignCode::En13445), false);
  ASSERT_FALSE(en.isEmpty());
  testkit::savePdfPages(en, QStringLiteral("fullface_golden_en13445"), 60);
  expectInOrder(testkit::pdfText(en), {kEn, "Slip-on, Full face with Soft Gasket.", "Actual Bolt Spacing: 112.89mm.",
                                       "Maximum Allowed Bolt Spacing: 101.6mm.", "Allowed Bolt Spacing Exceeded !",
                                       "End", "Page 1 of 1"});
}

}  // namespace

namespace {

// From the design window to paper: the golden full face typed in, Execute,
// PRINT and "Hard Copy Text". Printing leaves every caption of the results
// windows as the calculation wrote it (metal contact included) and the
// results current.
class FullFaceFromWindows : public flangeui_test::DesignWindow {
 protected:
  void TearDown() override {
    if (kit::Forms::isLoaded("asmeout1")) testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
  static QMap<QString, QString> captions() {
    QMap<QString, QString> all;
    for (const char* name : {"asmeout1", "asmeout2"})
      for (QLabel* l : kit::Forms::find(name)->findChildren<QLabel*>())
        // p2source and pagenum are the printing's own mailboxes.
        if (!l->objectName().isEmpty() && l->objectName() != "p2source" && l->objectName() != "pagenum") all[QString::fromLatin1(name) + "." + l->objectName()] = l->text();
    return all;
  }
  // The report of a case typed in SI; its text.
  QString printed(const cen::Cells& cells, const char* code, const char* name) {
    open(true);
    for (const char* o : {"Commuser", "Optso", "Optfullf", code, "Optponly"}) click(o);
    for (const auto& [cell, v] : cells)
      if (w->findChild<QLineEdit*>(QString::fromStdString(cell)) && reachable(cell.c_str()))
        type(cell.c_str(), kit::generalText(v));
    if (!execute()) return {};
    const auto before = captions();
    QFile::remove(kit::PagePrinter::pdfOverride());
    testkit::click(button("asmeout1", "Command4"));
    testkit::click(button("copyplots", "Command1"));
    testkit::flushDeletes();
    const auto after = captions();
    for (auto it = before.begin(); it != before.end(); ++it)
      EXPECT_EQ(after.value(it.key()), it.value()) << name << " " << it.key().toStdString();
    EXPECT_TRUE(button("asmeout1", "Command4")->isEnabled()) << name;
    testkit::savePdfPages(kit::PagePrinter::pdfOverride(), QString::fromLatin1(name), 60);
    return testkit::pdfText(kit::PagePrinter::pdfOverride());
  }
  static QString shown(const char* label) {
    return kit::control<QLabel>(kit::Forms::find(QStringLiteral("asmeout1")), label)->text();
  }
};

// Metal contact (PD 5500 3.8.3, gasket 280/222 inside the bolt circle 295):
// by hand (tests/flange/hand/fullface_cen.py, Pd5500Metal280) G 260.81 mm,
// H = pi/4 G^2 P = 5.34212 e+4 N, HD 3.87057 e+4 N, HT = H - HD = 1.47155 e+4 N,
// hR = (A - C)/2 = 22.5 mm, MR = HD hD + HT hT = 1.65228 e+6 N.mm and the edge
// reaction HR = MR/hR = 7.34346 e+4 N. Each prints under its own symbol; the
// gasket's hG, HG and hGHG do not exist here and are not printed.
TEST_F(FullFaceFromWindows, Pd5500MetalContactLeavesTheResultsAsCalculatedWithPictures) {
  const QString t = printed(cen::with(cen::goldenFullFace(), {{"Textgdo", 280}}), "Opt5500", "fullface_windows_metal");
  expectInOrder(t, {kPd, "Slip-on, Full face, Metal to Metal Contact.", "Outside dia. = 280.000 mm.",
                    "hD = 32.50 mm.", "hDHD = 1.25794 e+6 N.mm.", "hR = 22.50 mm.", "Wm2= 0. e+0 N",
                    "G = 260.81 mm.", QStringLiteral("Am1 = ") + kit::FormatText(shown("lblam1"), "#######.00"),
                    "hT = 26.80 mm.", "hTHT = 3.94343 e+5 N.mm.", "H = 5.34212 e+4 N", "Am2 = .00 mm2.",
                    "HD = 3.87057 e+4 N", "HR = 7.34346 e+4 N", "Mop = 1.65228 e+6 N.mm.", "HT = 1.47155 e+4 N",
                    "CALCULATED RESULTS:", "NOTES AND WARNINGS:", "End", "Page 1 of 1"});
  for (const char* gone : {"Bolt Spacing:", "hG =", "HG =", "hGHG", "HR = 5.34212"})
    EXPECT_FALSE(t.contains(QString::fromLatin1(gone))) << gone;
}

TEST_F(FullFaceFromWindows, EnSoftGasketGoldenWithPictures) {
  const QString t = printed(cen::goldenFullFace(), "Optcen", "fullface_windows_en");
  expectInOrder(t, {kEn, "Slip-on, Full face with Soft Gasket.", "Out. dia. G0 = 340.000 mm.",
                    "Actual Bolt Spacing: 112.89mm.", "Maximum Allowed Bolt Spacing: 101.6mm.",
                    "Allowed Bolt Spacing Exceeded !", "End", "Page 1 of 1"});
}

}  // namespace
