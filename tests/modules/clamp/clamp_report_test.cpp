// The clamp connector report through the buttons: "Print" on the results
// window opens the printed output window, "Copy Text" prints the page to PDF
// and closes it. The text is read back in order in both unit systems; the
// summary's conditional lines; an input edit closes results and report; "Cancel"
// and closing the module close the printed output window.
#include <functional>
#include <QRegularExpression>

#include "clamp_fixture.h"
#include "datafiles/record.h"
#include "kit/twips.h"
#include "kit/ui/picturebox.h"

namespace {

using namespace clamptest;

const char* const kTitle = "Clamp Connector Design and Analysis to ASME VIII Div. 1 (2013) Appendix 24";

// The first expected text that is missing from `text` or out of order.
QString firstOutOfOrder(const QString& text, const QStringList& expected) {
  const QString t = text.simplified();
  qsizetype at = 0;
  for (const QString& e : expected) {
    const qsizetype found = t.indexOf(e.simplified(), at);
    if (found < 0) return e;
    at = found + e.simplified().size();
  }
  return QString();
}

using ClampReport = ClampWindow;

struct ReportCase {
  const char* name;
  bool si;
  bool combined;
  QStringList values;  // figures with their literals and units, in page order
};

class ClampReportUnits : public ClampReport, public testing::WithParamInterface<ReportCase> {};

TEST_P(ClampReportUnits, OnePageInOrderWithTheSameLiterals) {
  const ReportCase& c = GetParam();
  golden(c.si);
  if (!c.combined) click(w->Optprs);
  execute();
  ASSERT_NE(results(), nullptr);
  const QString t = print(c.name);
  const QString loadCase = c.combined ? QStringLiteral("Load case: Combined loads (including displacement).")
                                      : QStringLiteral("Load case: Pressure only.");
  QStringList expected{kTitle, "Project / Description:", "Calculation details:", loadCase,
                       "INPUT DATA:", "HUB:", "CLAMP:", "BOLTS:", "ALLOW. STRESS:", "COLD", "HOT", "SA(h)=", "INTERMEDIATE DESIGN DATA:", "Dimensions:",
                          "Load data:", "Code Forces", "Bolt Requirements:", "Moment Loads:", "Shear Loads:",
                          "Internal Moments", "Shape factors:", "CALCULATED STRESS:", "Assembly", "Allowable",
                          "Operating", "Allowable",
                          "S1: Hub Longitudinal", "S2: Hub Hoop Stress", "S3: Hub Axial Shear", "S4: Hub Radial Shear",
                          "S5: Clamp Longitudinal", "S6: Clamp Tangential", "S7: Clamp Lip Shear",
                          "S8: Clamp Lug Bending", "S9: Contact Bearing", "SUMMARY: Stresses Acceptable"};
  EXPECT_EQ(firstOutOfOrder(t, expected), QString()) << t.toStdString();
  EXPECT_EQ(firstOutOfOrder(t, c.values), QString()) << t.toStdString();
  EXPECT_FALSE(t.contains(c.combined ? "Pressure only." : "Combined loads"));
  // How the loads' signs are taken stands beside them where they are taken.
  EXPECT_EQ(t.contains("Mb is taken by its size;"), c.combined) << t.toStdString();
  EXPECT_FALSE(t.contains("Bolt overloaded"));
  EXPECT_FALSE(t.contains("Graphical limits exceeded"));
  // Before a save no file is named (never the label's placeholder).
  EXPECT_FALSE(t.contains("File Name")) << t.toStdString();
  EXPECT_EQ(t.count('\f'), 1);
  // The two rules of 98 underscores (the page header's is longer).
  EXPECT_EQ(t.count(QRegularExpression(QStringLiteral("(?<!_)_{98}(?!_)"))), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ClampReportUnits,
    testing::Values(
        ReportCase{"English", false, true,
                   {"D = 6.625 in.", "Bc = 7.25 in.", "Bolt Dia Bd = 0.875 in.", "Bolt Area Ab = 0.419 in2",
                    "Pressure = 1000 psi", "Longit. Moment = 2000 lb.ft.", "ca = 0.0625 in. (corr. allw.)",
                    "Gasket 'y' = 10000 psi", "Angle phi= 20 deg.", "COLD (psi)", "C = 8.875 in.",
                    "Peq= 455.466 psi", "Mop = 2.03452 e+4 lb.in.", "alpha = 18.43 deg.", "11324.276",
                    "30000.000", "Stresses Acceptable"}},
        ReportCase{"Si", true, true,
                   {"D = 168.275 mm", "Bolt Area Ab = 270.322 mm2", "Pressure = 68.9474 bar G",
                    "Longit. Moment = 2.71164 kN.m", "Gasket 'y' = 68.9474 MPa", "COLD (MPa)", "barG.", "Nmm.",
                    "MPa"}},
        ReportCase{"PressureOnly", false, false, {"D = 6.625 in."}}),
    [](const auto& i) { return std::string(i.param.name); });

// With only the graphical-limit flag the bolt line stays empty and the flag
// prints on the line below it.
TEST_F(ClampReport, GraphicalFlagAlonePrintsOnItsOwnLine) {
  golden(false);
  type("hubh", "2.2");  // h/h0 = 2.2 / sqrt(5.75 x 0.4375) = 1.39, above 1.3
  execute();
  ASSERT_NE(results(), nullptr);
  ASSERT_FALSE(results()->Label132->isHidden());
  ASSERT_TRUE(results()->Label133->isHidden());
  const QString t = print("clamp_graphical");
  EXPECT_EQ(firstOutOfOrder(t, {"SUMMARY:", "Graphical limits exceeded"}), QString()) << t.toStdString();
  EXPECT_FALSE(t.contains("Bolt overloaded"));
  // The flag is two lines below the summary: one blank line between.
  const QStringList lines = t.split(QLatin1Char('\n'));
  qsizetype summary = -1, flag = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QLatin1String("SUMMARY:"))) summary = i;
    if (lines[i].contains(QLatin1String("Graphical limits exceeded"))) flag = i;
  }
  ASSERT_GE(summary, 0);
  EXPECT_GE(flag - summary, 2);
}

// Once saved, the report names the file it was saved as.
TEST_F(ClampReport, SavedJointNamesItsFile) {
  golden(false);
  const QString path = testkit::tempDir() + QStringLiteral("/named.clm");
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("clm"), path).ok);
  execute();
  ASSERT_NE(results(), nullptr);
  const QString t = print("clamp_named");
  EXPECT_EQ(firstOutOfOrder(t, {kTitle, "File Name: " + path, "Project / Description:"}), QString()) << t.toStdString();
}

// Results no longer stand once an input they came from changes: the results,
// their auxiliary window and the report close, whether a field or a load-case
// choice changed, and come back only with the next Execute.
TEST_F(ClampReport, AnInputEditClosesTheResultsAndTheReport) {
  const std::function<void()> edits[] = {[this] { type("prs", "1100"); },
                                         [this] { click(w->Optprs); },
                                         [this] { click(w->addequiv); }};
  golden(false);
  for (const auto& edit : edits) {
    execute();
    ASSERT_NE(results(), nullptr);
    click(results()->Command2);
    ASSERT_NE(kit::Forms::find<clamprint>(), nullptr);
    edit();
    EXPECT_EQ(results(), nullptr);
    EXPECT_EQ(kit::Forms::find<clampconnaux>(), nullptr);
    EXPECT_EQ(kit::Forms::find<clamprint>(), nullptr);
  }
  execute();
  EXPECT_NE(results(), nullptr);
}

TEST_F(ClampReport, CancelClosesWithoutPrintingAndClosingTheModuleClosesIt) {
  golden(false);
  execute();
  ASSERT_NE(results(), nullptr);
  const QString before = kit::printer().lastOutput();
  click(results()->Command2);
  auto* p = kit::Forms::find<clamprint>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->windowTitle(), "Printed Output Processor");
  EXPECT_NEAR(p->widthTwips(), 9096, kit::twipsPerPixelX());
  EXPECT_NEAR(p->leftTwips(), 7000 - 9096 / 2, kit::twipsPerPixelX());
  EXPECT_FALSE(p->Command3->isVisible());
  EXPECT_FALSE(p->Command3->isEnabled());
  EXPECT_EQ(testkit::unreadableCaptions(p), QStringList{});
  click(p->Command1);  // Cancel
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::find<clamprint>(), nullptr);
  EXPECT_EQ(kit::printer().lastOutput(), before);

  click(results()->Command2);
  ASSERT_NE(kit::Forms::find<clamprint>(), nullptr);
  w->close();  // the quit question answered OK
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::find<clamprint>(), nullptr);
  EXPECT_EQ(results(), nullptr);
}

// The printed output window opens on "Copy Text", what it is for: a name
// and Return typed as it opens print the report (Return on Cancel, where it
// opened, closed it without a word); Escape closes it unprinted. Its note
// reads whole.
TEST_F(ClampReport, ReturnTypedAsThePrintWindowOpensPrintsEscapeCancels) {
  golden(false);
  execute();
  ASSERT_NE(results(), nullptr);
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "a name and Return");
    // Nothing printed yet.
    if (!kit::printer().lastOutput().isEmpty()) QFile::remove(kit::printer().lastOutput());
    click(results()->Command2);
    auto* p = kit::Forms::find<clamprint>();
    ASSERT_NE(p, nullptr);
    testkit::activate(p);
    ASSERT_EQ(QApplication::focusWidget(), p->Command2);
    EXPECT_EQ(p->Label1->text(), "By default all input, intermediate and output data will be printed, together with "
                                 "the key diagrams shown here.");
    if (escape) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("clamp1"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    testkit::flushDeletes();
    EXPECT_EQ(kit::Forms::find<clamprint>(), nullptr);
    const QString printed = kit::printer().lastOutput();
    EXPECT_EQ(!printed.isEmpty() && QFile::exists(printed), !escape);
    if (!escape) EXPECT_TRUE(testkit::pdfText(printed, true).contains(QLatin1String(kTitle)));
  }
}

// A printer that fails ends the report with a message; nothing else ends,
// and the printed output window stays for another try.
TEST_F(ClampReport, PrinterFailureIsReportedAndTheWindowStays) {
  golden(false);
  execute();
  ASSERT_NE(results(), nullptr);
  click(results()->Command2);
  auto* p = kit::Forms::find<clamprint>();
  ASSERT_NE(p, nullptr);
  const QString saved = kit::PagePrinter::pdfOverride();
  kit::PagePrinter::setPdfOverride(testkit::tempDir() + QStringLiteral("/no such folder/report.pdf"));
  click(p->Command2);
  kit::PagePrinter::setPdfOverride(saved);
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().last().startsWith(QStringLiteral("The report \"") + kTitle)) << messageTexts().last().toStdString();
  EXPECT_FALSE(kit::printer().isPrinting());
  EXPECT_NE(kit::Forms::find<clamprint>(), nullptr);
  EXPECT_NE(results(), nullptr);
}

// The three drawings on the screen and on a page at true size, the printed
// output window and the report page, to look at.
TEST_F(ClampReport, DrawingsWindowAndPagePictures) {
  for (bool si : {false, true}) {
    const QString u = si ? QStringLiteral("si") : QStringLiteral("eng");
    golden(si);
    execute();
    clampconnout* r = results();
    ASSERT_NE(r, nullptr);
    testkit::savePng(r, "clampconnout_plots_" + u);
    EXPECT_EQ(testkit::unreadableCaptions(r->pic1), QStringList{});
    EXPECT_EQ(testkit::unreadableCaptions(r->Pic2), QStringList{});
    click(r->Command5);
    testkit::savePng(r, "clampconnout_lug_" + u);
    EXPECT_EQ(testkit::cutOffLabels(r), QStringList{});
    EXPECT_EQ(testkit::unreadableCaptions(r->Pic3), QStringList{});

    // The same drawing routines at true size on a page.
    kit::PagePrinter& pr = kit::printer();
    pr.page().moveTo(0, 9000);
    pr.page().print(QStringLiteral("Section plot, quarter end view and lug detail at true size (") + u + ")");
    pr.drawPicture(0, 0, r->pic1->widthTwips(), r->pic1->heightTwips(), r->pic1->drawing());
    pr.drawPicture(4800, 0, r->Pic2->widthTwips(), r->Pic2->heightTwips(), r->Pic2->drawing());
    pr.drawPicture(0, 4300, r->Pic3->widthTwips(), r->Pic3->heightTwips(), r->Pic3->drawing());
    testkit::savePdfPage(testkit::keepPdf(pr.endDoc(), "clamp_drawings_" + u), "clamp_drawings_" + u, 60);
    click(r->Command2);
    testkit::savePng(kit::Forms::find<clamprint>(), "clamprint_" + u);
    print(si ? "clamp_report_si" : "clamp_report_eng");
    testkit::savePdfPage(pdf, "clamp_report_" + u, 60);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
