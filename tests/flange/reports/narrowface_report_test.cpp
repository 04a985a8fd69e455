// Printed narrow-face flange reports of the worked cases, read back from the
// PDF in print order. The numbers on paper are the result captions of the
// calculation (hand-checked in tests/flange/asmeflange_hand_test.cpp)
// through the report's own patterns, e.g. the golden weld neck:
//   bolt-up hub stress caption " 20627.715" as " ######.0" -> 20627.7 psi,
//   allowable 1.5 x 20000 = 30000.0, 20627.7 / 30000 = 68.8 %;
//   Pe = 127.29 psi as "####0.0" -> 127.3; Pd = 300 + 127.29 -> 427.3;
//   b0 = (14.5 - 13)/4 = .375 as "##.00" -> .38; K = 23/12.125 = 1.897.
#include "report_fixture.h"

#include <functional>
#include <tuple>

namespace {

using rep::expectInOrder;

// Shared by the ASME cases only. The PD 5500 test spells out its own title, so changing this
// string leaves that test alone.
const QString kAsmeTitle = QStringLiteral("FLANGE DESIGN TO ASME VIII Div. 1 Appendix 2 (2013)");

// The expected list runs across the paper, so strings from side-by-side columns alternate: flange
// geometry beside hub data, gasket data split between outside and inside diameters, loads beside
// moment arms. Moving a field to another column changes the print order and this list must follow,
// even when no figure changes.
TEST(NarrowFaceReport, GoldenWeldNeckPrintsOnePageInOrderWithPictures) {
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  // The second argument decides the extra page: false gives one page here, true gives two in
  // CopyPlotsAndTextPrintsTwoPagesWithPictures.
  const QString pdf = rep::press(src, false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_weldneck_one_page");
  const QStringList p = rep::pages(pdf);
  // This must be an ASSERT and not an EXPECT, because p[0] is read next and an empty list would be
  // indexed out of range.
  ASSERT_EQ(p.size(), 1);
  // Several rows check each other. The operating moment is the sum of the three printed moments:
  // 171139 + 73487.9 + 53806.4 = 298433, shown as 2.98434 e+5. Hub + radial is the mean of its two
  // rows, (20627.7 + 5133.3) / 2 = 12880.5. The bore prints as entered, 12.00, while K uses the
  // corroded 12 + 2 x .0625 = 12.125; the allowance itself appears rounded as .063. In the same
  // way g1/g0 = .9375 / .4375 = 2.143, not the 2.0 that the printed 1.00 and .50 suggest.
  expectInOrder(p[0], {
      "KARVELL - Piping Engineering, Design and Analysis", kAsmeTitle, "Calculation by:", "Checked by:",
      "Unit 40 feed line", "User Defined", "12 in. flange, design check", "Weld neck, R.F. Flat gasket",
      "File name: /data/feedline.flg", "Load Case: Pressure + Weight (Sustained Loads).",
      "FLANGE GEOMETRY:", "t = 2.75 in.", "L = 3.00 in.", "A = 23.00 in.", "h = 2.50 in.",
      "B = 12.00 in.", "rf = .063 in.", "C = 20.00 in.", "FD = 15.00 in.", "g0 = .50 in.", "Corrosion allw:",
      "g1 = 1.00 in.", "ca = .063 in.", "E.Cold.= 29.40*10E6 psi", "E. Hot.= 27.90*10E6 psi",
      "BOLTING:", "Number = 16", "Bolt Dia. = 1.13 in.", "Hole dia. = 1.25 in.", "Bolt area = .73 in2.",
      "GASKET DATA:", "Outside dia. = 14.50 in.", "Factor 'm' = 3.00", "Inside dia. = 13.00 in.",
      "Seat Stress 'y' = 10000.00 psi",
      "ALLOWABLE STRESSES:", "IMPOSED LOADS:", "Flange:", "Bolts:", "Int.pressure = 300.0 psi",
      "Equiv. pres. = 127.3 psi", "Cold = 20000.0 psi", "Cold = 25000.0 psi", "Long. mom. = 5000.0 lbf.ft.",
      "Design pres. = 427.3 psi", "Oper.= 17500.0 psi", "Oper.= 25000.0 psi", "Ax. Force = 2000.0 lbf.",
      "____", "INTERMEDIATE DESIGN DATA:", "Loads and Moment Arms:",
      "b0 = .38 in.", "Wm1= 9.89728 e+4 lbf.", "hD = 3.47 in.", "hDHD = 1.71139 e+5 lbf.in.",
      "b = .31 in.", "Wm2= 1.33587 e+5 lbf.", "hG = 3.06 in.", "hGHG = 7.34879 e+4 lbf.in.",
      "G = 13.89 in.", "Am1 = 3.96 in2.", "hT = 3.50 in.", "hTHT = 5.38064 e+4 lbf.in.",
      "HP = 2.40456 e+4 lbf.", "Am2 = 5.34 in2.", "HD = 4.93375 e+4 lbf.",
      "H = 4.5443 e+4 lbf.", "Am = 5.34 in2.", "HG = 2.40456 e+4 lbf.", "M. Op.= 2.98434 e+5 lbf.in.",
      "W = 2.12393 e+5 lbf.", "Ab = 11.65 in2.", "HT = 1.53871 e+4 lbf.", "M.Atm.= 6.49114 e+5 lbf.in.",
      "Shape Factors and Stress Factors:", "K = 1.897", "T = 1.54591", "F = .71867", "d = 1.1878 e+1",
      "g1/g0 = 2.143", "U = 3.51609", "V = .1305", "e = 3.1203 e-1",
      "h0 = 2.303", "Y = 3.19965", "f = 1.", "beta = 2.1413 e+0",
      "h/h0 = 1.085", "Z = 1.76975", "lamda= 2.9529 e+0", "____",
      "STRESSES:", "Bolt-up", "Allowable", "Calc/Allw.", "Design", "Allowable", "Calc/Allw.",
      "Stress Category:", "psi", "psi", "%", "psi", "psi", "%",
      "Hub Stress 20627.7 30000.0 68.8 9483.7 26250.0 36.1",
      "Radial Stress 5133.3 20000.0 25.7 2360.1 17500.0 13.5",
      "Tangent. Stress 13565.8 20000.0 67.8 6236.9 17500.0 35.6",
      "Hub + Radial 12880.5 20000.0 64.4 5921.9 17500.0 33.8",
      "Hub + Tangent. 17096.7 20000.0 85.5 7860.3 17500.0 44.9",
      "Bolting 11468.6 25000.0 45.9 8497.0 25000.0 34.0",
      "Axial Stress (At g0 end: Not a Code Req't.) 2078.571 8750.0 23.8", "____",
      "NOTES AND WARNINGS:", "Bolt area adequate, Ab>=Am",
      "Flange : Approx weight = 352. lbf. (based on density of steel)",
      "Flange thru' hub length = 8.3 in.", "Stud-bolts: Approx weight = 62. lbf. (all bolts + nuts).",
      "Approx. length = 13.3 in.",
      "Rigidity Index - Operating case = 0.186", "Rigidity Index - Gasket seating case = 0.385",
      "Bolt space limitation not considered.",
      "Equivalent pressure included in hydrostatic forces, NOT in gasket seating equations.",
      "Stresses within limits", "End", "Page 1 of 1"});
  // Pe 127.29 is not above half the internal pressure (150): no note.
  EXPECT_FALSE(p[0].contains(QStringLiteral("greater than")));
  // The bolt pitch row belongs to the PD 5500 print of this same joint, so it must stay off the
  // ASME one.
  EXPECT_FALSE(p[0].contains(QStringLiteral("Bolt Pitch")));
  // Other messages are tolerated; the check fails only for one whose text contains "printed".
  EXPECT_TRUE(testkit::messages().empty() ||
              std::none_of(testkit::messages().begin(), testkit::messages().end(),
                           [](const kit::MsgRequest& m) { return m.text.contains(QStringLiteral("printed")); }));
}

// The screen and the paper show the same figures: every stress, allowable
// and percentage caption of the results window, through the column's pattern.
TEST(NarrowFaceReport, GoldenStressTableIsTheResultsWindow) {
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  const QString pdf = rep::press(src, false);
  // Each row holds six caption names in column order: bolt-up stress, allowable, percentage, then
  // the same three for the design case. The combined rows have no allowables of their own: hub +
  // radial borrows the radial captions and hub + tangential the tangential ones. The names follow
  // no strict pattern (lblstrp stands where its neighbours end in "op"), so copy them from the
  // window and do not derive them.
  const char* rows[][6] = {{"lblshatm", "Lblhallc", "Label64", "lblshop", "Lblhallh", "Label69"},
                           {"lblsratm", "Lblrallc", "Label65", "lblsrop", "Lblrallh", "Label70"},
                           {"lblstatm", "Lbltallc", "Label66", "lblstrp", "Lbltallh", "Label71"},
                           {"lblshsratm", "Lblrallc", "Label67", "lblshsrop", "Lblrallh", "Label72"},
                           {"lblshstatm", "Lbltallc", "Label68", "lblshstop", "Lbltallh", "Label73"},
                           {"Lblsbatm", "Lblsballatm", "Label53", "Lblsbop", "Lblsballop", "Label58"}};
  QStringList expected;
  for (const auto& r : rows) {
    QStringList cells;
    for (int i = 0; i < 6; ++i) {
      // The caption text is turned back into a number and formatted again, so the expected cell
      // starts from the digits on screen and not from the unrounded result: " 20627.715" becomes
      // 20627.7.
      const double shown = kit::Val(src->out1(QString::fromLatin1(r[i])));
      // Indexes 2 and 5 are the percentage columns, and they take the narrower pattern. These
      // patterns have to match the ones the report uses for its columns.
      cells << kit::Format(shown, QString::fromLatin1(i % 3 == 2 ? "###0.0" : "#####0.0"));
    }
    // The six cells become one phrase, such as "20627.7 30000.0 68.8 9483.7 26250.0 36.1". A
    // swapped column or a figure from a neighbouring row therefore breaks the match, which six
    // separate searches could miss.
    expected << cells.join(QLatin1Char(' '));
  }
  // The verdict line goes last, since the report prints it below the table.
  expected << src->out1(QStringLiteral("lblottstr"));
  expectInOrder(testkit::pdfText(pdf), expected);
}

// Uses the same joint as the one-page test but with the extra page requested. The first page must
// still carry the whole report to its "End" line, and only its page count changes, from "1 of 1"
// to "1 of 2".
TEST(NarrowFaceReport, CopyPlotsAndTextPrintsTwoPagesWithPictures) {
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  const QString pdf = rep::press(src, true);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_weldneck_two_pages");
  const QStringList p = rep::pages(pdf);
  // Stops the test unless both pages exist, because p[1] is indexed below.
  ASSERT_EQ(p.size(), 2);
  expectInOrder(p[0], {kAsmeTitle, "FLANGE GEOMETRY:", "INTERMEDIATE DESIGN DATA:", "STRESSES:",
                       "NOTES AND WARNINGS:", "Stresses within limits", "End", "Page 1 of 2"});
  // Page 2 repeats the input data down to the first rule line.
  expectInOrder(p[1], {kAsmeTitle, "Unit 40 feed line", "Load Case: Pressure + Weight (Sustained Loads).",
                       "FLANGE GEOMETRY:", "BOLTING:", "GASKET DATA:", "ALLOWABLE STRESSES:",
                       "Ax. Force = 2000.0 lbf.", "____", "Page 2 of 2"});
  // These come from below the first rule line, or from the first page's footer. Finding one on
  // page 2 means the copy ran past the input data or that the page text was split wrongly. The
  // failing string is streamed out, as the loop would otherwise not say which one it was.
  for (const char* absent : {"INTERMEDIATE DESIGN DATA:", "Calc/Allw.", "End", "Stresses within limits", "Page 1"})
    EXPECT_FALSE(p[1].contains(QString::fromLatin1(absent))) << absent;
}

// Covers the wording that depends on the load case. Combined loads add a sentence about raised
// radial and tangential allowables between the imposed loads and the first rule line, and the
// closing note says the equivalent pressure enters ALL pressure equations, where the golden case
// limits it to the hydrostatic forces.
TEST(NarrowFaceReport, SlipOnCombinedLoadsWithPictures) {
  auto src = rep::sourceOf(hand::byName("SlipOn"));
  const QString pdf = rep::press(src, false);
  rep::keep(pdf, "report_slipon");
  const QString t = testkit::pdfText(pdf);
  expectInOrder(t, {kAsmeTitle, "Slip on, R.F. Flat gasket",
                    "Load Case: Combined loads (including displacement).", "L = .00 in.",
                    "Ax. Force = 2000.0 lbf.",
                    "Combined thermal and sustained loads applied. Radial and Tan. allowable stresses increased by "
                    "0.8(1.25Sa + 0.25So)",
                    "____", "INTERMEDIATE DESIGN DATA:", "STRESSES:", "Bolting", "____", "NOTES AND WARNINGS:",
                    "Bolt space limitation not considered.",
                    "Equivalent pressure included in ALL pressure equations.", "End", "Page 1 of 1"});
  // The slip-on prints no axial stress row, unlike the weld neck reports.
  EXPECT_FALSE(t.contains(QStringLiteral("Axial Stress")));
  // The verdict is taken from the results window and not typed in, so this checks that paper and
  // screen agree, whichever way the joint comes out.
  EXPECT_TRUE(t.contains(src->out1(QStringLiteral("lblottstr"))));
}

// A flat plate has a much shorter report: K and Y are the shape factors checked, and one ring
// stress stands beside the bolting row in place of the hub, radial and tangential rows. K = 21 /
// 12.125 = 1.73, again on the corroded bore. The negative axial force checks that the sign
// survives printing.
TEST(NarrowFaceReport, FlatPlateWithPictures) {
  auto src = rep::sourceOf(hand::byName("FlatPlate"));
  const QString pdf = rep::press(src, false);
  rep::keep(pdf, "report_flatplate");
  // Corroded bore 12.125: Y = 3.708 as "#######.00" -> 3.71; ring stress 16677.03 / 20000 = 83.4 %.
  expectInOrder(testkit::pdfText(pdf),
                {kAsmeTitle, "Flat plate, Flat face type", "FLANGE GEOMETRY:", "t = 2.50 in.", "A = 21.00 in.",
                 "B = 12.00 in.", "C = 18.50 in.", "E. hot 27.90 10^6 psi", "BOLTING:", "GASKET DATA:",
                 "Outside dia. = 15.00 in.", "ALLOWABLE STRESSES:", "Ax. Force = -500.0 lbf.", "____",
                 "Shape Factors and Stress Factors:", "K = 1.73", "Y = 3.71", "____", "STRESSES:", "Stress:",
                 "Flange ring: 16677.0 20000.0 83.4 6988.4 17500.0 39.9",
                 "Bolting: 24010.0 25000.0 96.0 7299.2 25000.0 29.2", "____", "NOTES AND WARNINGS:",
                 "Stud-bolts: Approx weight", "Bolt space limitation not considered.", "Stresses within limits",
                 "End", "Page 1 of 1"});
  // The weight note for the weld neck gives a length through the hub; a plate must not get that
  // line.
  EXPECT_FALSE(testkit::pdfText(pdf).contains(QStringLiteral("hub length")));
}

TEST(NarrowFaceReport, FlatPlateNotesTheGasketSeatingRigidityIndexWithPictures) {
  // Seating J 1.084 above 1 (operating .479): the report says so with the index.
  const QString pdf = rep::press(rep::sourceOf(hand::byName("FlatPlateSeating")), false);
  testkit::savePdfPages(pdf, QStringLiteral("report_flat_seating"), 60);
  const QString t = testkit::pdfText(pdf);
  // The index is expected after the warning that it explains, and the stress verdict still reads
  // as within limits: rigidity and stress are reported separately.
  expectInOrder(t, {"NOTES AND WARNINGS:", "Gasket seating case rigidity index exceeds 1.0",
                    "Rigidity Index = 1.084", "Stresses within limits"});
  EXPECT_FALSE(t.contains(QStringLiteral("Rigidity Index (Ref ASME VIII App S-2)")));
}

TEST(NarrowFaceReport, Pd5500WeldNeckPrintsTheBoltPitchRowWithPictures) {
  // The inputs are those of the golden ASME case, so differences in the print come from the design
  // code alone.
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"), flange::DesignCode::Pd5500);
  const QString pdf = rep::press(src, false);
  rep::keep(pdf, "report_pd5500_weldneck");
  const QString t = testkit::pdfText(pdf);
  // The expected factor is built from the run's own caption. The pattern keeps at least one
  // decimal and at most three, so 1 reads "1.0" and 1.25 reads "1.25"; a fixed number of decimals
  // would not match.
  const QString pcf = kit::Format(kit::Val(src->out2(QStringLiteral("lblpcf"))), QStringLiteral("#0.0##"));
  expectInOrder(t, {"FLANGE DESIGN TO PD 5500 Section 3.8 (2012/13 Issue)", "Weld neck, R.F. Flat gasket",
                    "Shape Factors and Stress Factors:", "lamda=", QStringLiteral("Bolt Pitch Correction Factor = ") + pcf,
                    "____", "STRESSES:", "NOTES AND WARNINGS:", "Bolt space limitation not considered.", "End",
                    "Page 1 of 1"});
  // The same joint prints both rigidity lines under ASME, so their absence here shows that they
  // are tied to the code chosen.
  EXPECT_FALSE(t.contains(QStringLiteral("Rigidity Index")));
}

TEST(NarrowFaceReport, BoltSpacingCheckLinesWithPictures) {
  // The third argument turns the bolt spacing check on. The cases that leave it out print "Bolt
  // space limitation not considered." in place of these lines.
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"), flange::DesignCode::AsmeDiv1, true);
  const QString pdf = rep::press(src, false);
  rep::keep(pdf, "report_weldneck_bolt_spacing");
  // The limits, verdict and factor are read from the captions, so the test fixes the wording and
  // order around them but not their values. "Lblspacingsatus" is the key as the sheet holds it;
  // correcting the spelling here would make the lookup miss.
  expectInOrder(testkit::pdfText(pdf),
                {"Rigidity Index - Gasket seating case",
                 QStringLiteral("Bolt space limitation checked. Max allowed bolt spacing = : ") +
                     src->out2(QStringLiteral("lblbsrec")) + QStringLiteral(" in. Actual bolt spacing= : ") +
                     src->out2(QStringLiteral("lblbsact")) + QStringLiteral(" in."),
                 src->out1(QStringLiteral("Lblspacingsatus")),
                 QStringLiteral("Bolt Space correction factor 'Bsc': ") + src->out2(QStringLiteral("Lblbsc")), "End"});
  // The value display receives the bolt-spacing captions.
  EXPECT_EQ(src->valueDisplay.value(QStringLiteral("Label21")), src->out2(QStringLiteral("lblbsrec")));
  EXPECT_EQ(src->valueDisplay.value(QStringLiteral("Label24")), src->out2(QStringLiteral("Lblbsc")));
}

// Notes chosen by what the run decided on its unrounded numbers, beside the
// captions that show them: one case per rule, printed and read back. Where
// a caption's digits would read otherwise (an index of 1.004 shown " 1.00"),
// the note is the run's.
struct NoteCase {
  // Becomes the last part of the test name through the lambda at the end of the instantiation, so
  // it must be unique and hold only characters that googletest accepts in names.
  const char* name;
  // Pairs of caption name and replacement text for the two results windows. An empty list leaves
  // the golden run's captions as they are.
  std::vector<std::pair<const char*, const char*>> out1, out2;
  // Alters the findings of the golden run. It may be left empty, and the test then keeps what the
  // run found.
  std::function<void(flange::FlangeFindings&)> run;
  // Phrases that must and must not appear anywhere on the paper; their order is not checked.
  QStringList present, absent;
};

// Carries no state of its own. It exists so that googletest can hand each NoteCase to the test
// body.
class ReportNotes : public testing::TestWithParam<NoteCase> {};

// Each case starts from a complete golden run, then overwrites captions and findings separately,
// with no recalculation in between. That is what lets the two disagree, for instance a caption of
// " 1.00" beside J = 1.004, and shows which of them the report obeys.
TEST_P(ReportNotes, PrintWhatTheRunDecided) {
  const NoteCase& c = GetParam();
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  // The overrides have to be in place before press, which is what reads them.
  for (const auto& [l, t] : c.out1) src->sheet.set(flange::Win::Out1, QString::fromLatin1(l), QString::fromLatin1(t));
  for (const auto& [l, t] : c.out2) src->sheet.set(flange::Win::Out2, QString::fromLatin1(l), QString::fromLatin1(t));
  // Calling an empty std::function throws, and several cases leave it empty, so it is tested
  // first.
  if (c.run) c.run(src->found);
  // Page text and phrases both go through squeeze, so they are compared in the same form. A phrase
  // added without it might not match.
  const QString t = rep::squeeze(testkit::pdfText(rep::press(src, false)));
  for (const QString& p : c.present) EXPECT_TRUE(t.contains(rep::squeeze(p))) << p.toStdString();
  for (const QString& a : c.absent) EXPECT_FALSE(t.contains(rep::squeeze(a))) << a.toStdString();
}

// Differs from the ordinary index row only after "case": the row continues with "=" and the
// warning with "exceeds". The cases below use that to tell which of the two was printed.
const QString kOpWarn = QStringLiteral("Rigidity Index - Operating case exceeds 1.0");
const QString kSeatWarn = QStringLiteral("Gasket seating case rigidity index exceeds 1.0");
// Also expected by the pressure-only test further down, so a change of wording is made here once.
const QString kHalf = QStringLiteral("Equivalent pressure is greater than 50% of internal pressure.");

INSTANTIATE_TEST_SUITE_P(
    Report, ReportNotes,
    testing::Values(
        NoteCase{"RigidityExactlyOne", {{"Label98", " 1."}}, {}, [](auto& f) { f.J = 1.0; },
                 {"Rigidity Index - Operating case = 1.", "Rigidity Index - Gasket seating case"}, {kOpWarn}},
        NoteCase{"RigidityAboveOne", {{"Label98", " 1.001"}}, {}, [](auto& f) { f.J = 1.001; }, {kOpWarn},
                 {"Rigidity Index - Operating case =", "Rigidity Index - Gasket seating case ="}},
        NoteCase{"RigidityAHairAboveOneShownOne", {{"Label98", " 1.00"}}, {}, [](auto& f) { f.J = 1.004; },
                 {kOpWarn}, {"Rigidity Index - Operating case =", "Rigidity Index - Gasket seating case ="}},
        NoteCase{"SeatingAboveOne", {{"rigds", " 1.2"}}, {}, [](auto& f) { f.Jseat = 1.2; },
                 {"Rigidity Index - Operating case = 0.186", kSeatWarn}, {kOpWarn}},
        NoteCase{"SeatingAHairAboveOneShownOne", {{"rigds", " 1.000"}}, {}, [](auto& f) { f.Jseat = 1.0000004; },
                 {"Rigidity Index - Operating case = 0.186", kSeatWarn}, {kOpWarn}},
        NoteCase{"SeatingAtOneShownAbove", {{"rigds", " 1.001"}}, {}, [](auto& f) { f.Jseat = 1.0; }, {},
                 {kSeatWarn}},
        // The note follows the run's spacing verdict (decided unrounded),
        // not the shown numbers compared again.
        NoteCase{"SpacingExceeded", {{"Lblspacingsatus", "Bolt spacing NOT adequate."}},
                 {{"lblbsrec", " 3.5"}, {"lblbsact", " 3.9"}, {"Label8", "(in.)"}},
                 [](auto& f) { f.spacingAdequate = false; },
                 {"Bolt space limitation has been exceeded ref Section 2-5.", "Allowed = 3.5 Actual = 3.9 (in.)"}, {}},
        NoteCase{"SpacingExceededShownEqual", {{"Lblspacingsatus", "Bolt spacing NOT adequate."}},
                 {{"lblbsrec", " 3.5"}, {"lblbsact", " 3.5"}, {"Label8", "(in.)"}},
                 [](auto& f) { f.spacingAdequate = false; },
                 {"Bolt space limitation has been exceeded ref Section 2-5.", "Allowed = 3.5 Actual = 3.5 (in.)"}, {}},
        NoteCase{"SpacingAdequateThoughShownLarger", {{"Lblspacingsatus", "Bolt spacing adequate."}},
                 {{"lblbsrec", " 3.5"}, {"lblbsact", " 3.9"}}, {}, {},
                 {"Bolt space limitation has been exceeded"}},
        NoteCase{"ShapeFactorsOutOfCharts", {}, {{"lblhardcopywarn", "y"}}, {},
                 {"One or more Shape Factors exceed limits provided by graphs in Code.",
                  "Ref. ASME VIII Div. 1,charts 2-7.1 to 2-7.6, equations provided used to obtain factors."},
                 {"BS-5500"}},
        NoteCase{"ShapeFlagCapitalY", {}, {{"lblhardcopywarn", "Y"}}, {}, {}, {"One or more Shape Factors"}},
        // Pe against half the internal pressure typed (300 / 2 = 150), not
        // against half of Pd, which already holds Pe.
        NoteCase{"EquivalentAboveHalfInternal", {{"lblpe", " 160.0"}, {"lblp", " 460.0"}}, {},
                 [](auto& f) { f.peOverHalfP = true; }, {kHalf}, {}},
        NoteCase{"EquivalentExactlyHalf", {{"lblpe", " 150.0"}, {"lblp", " 450.0"}}, {},
                 [](auto& f) { f.peOverHalfP = false; }, {}, {kHalf}},
        NoteCase{"EquivalentAHairOverHalfShownHalf", {{"lblpe", " 150.0"}, {"lblp", " 450.0"}}, {},
                 [](auto& f) { f.peOverHalfP = true; }, {kHalf}, {}}),
    [](const testing::TestParamInfo<NoteCase>& i) { return std::string(i.param.name); });

TEST(NarrowFaceReport, PressureOnlyPrintsNoEquivalentPressureNote) {
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  // The load case is held as members of an option set, so the old one must be taken out as well as
  // the new one put in. The swap comes after the calculation, so only the printed wording can
  // change here, not the figures.
  src->options.remove(QStringLiteral("Optpw"));
  src->options.insert(QStringLiteral("Optponly"));
  const QString t = testkit::pdfText(rep::press(src, false));
  EXPECT_TRUE(t.contains(QStringLiteral("Load Case: Pressure Only")));
  EXPECT_FALSE(t.contains(QStringLiteral("Equivalent pressure included")));
}

// Pressure only with an external moment: Pe is shown and noted whatever the
// load case. The golden weld neck with M = 7000 lbf.ft, F = 2000 lbf, by hand:
// b0 = 0.75/2 = 0.375, b = 0.5 sqrt(b0) = 0.30619, G = 14.5 - 2b = 13.88763;
// Pe = 16 x 84000 / (pi G^3) + 4 x 2000 / (pi G^2) = 172.926 psi, above
// 300/2: " 172.93", never pulled down to the 150 of half the pressure.
TEST(NarrowFaceReport, PressureOnlyShowsTheEquivalentPressureAboveHalfAndNotesIt) {
  hand::Case k = hand::byName("GoldenWeldNeck");
  // Set before sourceOf, unlike the test above, so the calculation itself runs as pressure only
  // and the captions reflect it.
  k.load = 'p';
  // The names are plain C strings, so strcmp is needed; == would compare addresses. The cell is in
  // lbf.ft, and the 84000 in the sum above is 7000 x 12 in lbf.in.
  for (hand::Cell& c : k.cells)
    if (std::strcmp(c.name, "Textmo") == 0) c.value = 7000;
  // Must follow the edits to k, because the captions read next come out of this run.
  auto src = rep::sourceOf(k);
  // The caption keeps its leading space and two decimals. The report then prints the same value
  // with one, 172.9, as expected below.
  EXPECT_EQ(src->out1(QStringLiteral("lblpe")).toStdString(), " 172.93");
  const QString t = rep::squeeze(testkit::pdfText(rep::press(src, false)));
  expectInOrder(t, {"Load Case: Pressure Only", "Equiv. pres. = 172.9 psi", "NOTES AND WARNINGS:", kHalf});
}

TEST(NarrowFaceReport, EmptyLoadCellsPrintAsZeroAndStayEmpty) {
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeckSI"));
  // The cells are emptied after the run, so only the printing meets them; the other figures are
  // still those of the original loads.
  src->texts[QStringLiteral("Textmo")].clear();
  src->texts[QStringLiteral("Textfo")].clear();
  const QString t = testkit::pdfText(rep::press(src, false));
  // Printing must treat an empty cell as zero without writing that zero back, or the user's blank
  // input would turn into a typed value.
  EXPECT_EQ(src->texts.value(QStringLiteral("Textmo")), QString());
  EXPECT_EQ(src->texts.value(QStringLiteral("Textfo")), QString());
  // SI: moments in kN.m with three decimals, forces in kN, loads in N.
  expectInOrder(t, {"E.Cold.= 202.71 GPa", "Seat Stress 'y' = 68.95 MPa", "Int.pressure = 20.68 bar G",
                    "Cold = 137.895 MPa", "Long. mom. = 0.000 kN.m", "Ax. Force = 0.00 kN", "Wm1=", " N ",
                    "hDHD =", "N.mm.", "Stress Category:", "MPa", "Axial Stress (Pressure at g0 end: Not Code req't.)"});
}

TEST(NarrowFaceReport, RingJointPrintsPitchCircleAndWidth) {
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  // As with the load case, the gasket type is an option set member, so the flat gasket has to go
  // before the ring joint is added. The run is already done, and only the gasket block of the
  // print is examined.
  src->options.remove(QStringLiteral("Optrfflat"));
  src->options.insert(QStringLiteral("Optrtj"));
  src->texts[QStringLiteral("Textg")] = QStringLiteral("14.25");
  // Entered as 0.5 and expected as .50: the inch pattern fixes two decimals and drops the leading
  // zero.
  src->texts[QStringLiteral("Textw")] = QStringLiteral("0.5");
  const QString t = testkit::pdfText(rep::press(src, false));
  expectInOrder(t, {"R. T. J. gasket", "Pitch Circle = 14.25 in.", "Factor 'm' = 3.00", "Section Width = .50 in."});
  // A ring joint shows its pitch circle in place of the flat gasket's diameters.
  EXPECT_FALSE(t.contains(QStringLiteral("Outside dia.")));
}

// Paper keeps no colour: a row whose stress is past its allowable (red on the
// results window) carries "*FAIL*" after its percentage, so the row is found
// on the page itself and not only by the closing line. The thin weld neck's
// hub + tangential bolt-up stress is 101 % of its allowable; the edge case
// is over by a hundredth and prints 100.01, as the window shows it.
TEST(NarrowFaceReport, AFailingRowIsMarkedOnThePaperWithPictures) {
  // Each entry gives the case, the whole expected row and the number of marks on the report.
  // 20201.6 / 20000 = 101.0 % needs no extra digits, but 17096.7 / 17095 = 100.0099 % would print
  // as 100.0 with one decimal and look like a pass beside its own mark, hence 100.01. The golden
  // case is the control, with no mark at all.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"ThinWeldNeck", "Hub + Tangent. 20201.6 20000.0 101.0 *FAIL* 9287.8 17500.0 53.1", 1},
      {"EdgeOverByAHundredth", "Hub + Tangent. 17096.7 17095.0 100.01 *FAIL* 7860.3 17500.0 44.9", 1},
      {"GoldenWeldNeck", "", 0}};
  for (const auto& [name, mark, count] : cases) {
    SCOPED_TRACE(name);
    auto src = rep::sourceOf(hand::byName(name));
    const QString pdf = rep::press(src, false);
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = testkit::pdfText(pdf);
    // Counting over the whole text shows that other rows are not marked too.
    EXPECT_EQ(t.count(QStringLiteral("*FAIL*")), count);
    // The control has no failing row to compare and no over-stress verdict, so it ends here.
    if (count == 0) continue;
    rep::keep(pdf, QStringLiteral("report_failing_row_") + QString::fromLatin1(name));
    // Stays empty if no line begins with the row's label, and the comparison below then fails and
    // shows the missing row. simplified() reduces the column gaps to single spaces, so the layout
    // can shift without breaking the match.
    QString row;
    for (const QString& line : t.split(QLatin1Char('\n')))
      if (line.trimmed().startsWith(QStringLiteral("Hub + Tangent."))) row = line.simplified();
    EXPECT_EQ(row.toStdString(), mark);
    // Two forms of the verdict are accepted, differing only in the space after "Joint".
    EXPECT_TRUE(t.contains(QStringLiteral("Joint is over-stressed !!")) ||
                t.contains(QStringLiteral("Joint  is over-stressed !!")));
  }
}

// A percentage of allowable prints with its leading 0: below 0.05 % the
// results window shows "." and the report prints 0.0, never a bare point.
TEST(NarrowFaceReport, PercentagesPrintWithALeadingZero) {
  // Captions as the window shows them, beside the text expected on paper. A number gets a leading
  // space and at least one decimal, so "100." becomes " 100.0" and "0.00" shortens to " 0.0".
  // Digits that carry a value past 100 are kept in full, and an empty caption stays empty instead
  // of turning into a zero.
  const std::pair<const char*, const char*> rows[] = {
      {".", " 0.0"}, {"100.", " 100.0"}, {"85.3", " 85.3"}, {"0.00", " 0.0"}, {"", ""},
      // A failure the window shows with the digits that put it over 100.
      {"100.01", " 100.01"}, {"100.000002", " 100.000002"}};
  // percentText is called directly, with no PDF involved, so a failure here points at the
  // formatting and not at the page layout.
  for (const auto& [shown, printed] : rows) EXPECT_EQ(flange::percentText(QString::fromLatin1(shown)), printed) << shown;
}

}  // namespace
