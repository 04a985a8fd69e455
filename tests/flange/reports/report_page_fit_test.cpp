// The verdict and "End" of a narrow-face report never share the footer row:
// notes that run down the page push them onto a new sheet under the same
// page header, and the full sheet says "Continued" at its footer.
#include "../design_window_fixture.h"
#include "report_fixture.h"

namespace {

using rep::expectInOrder;

// The last non-blank line of a page's text.
QString lastLine(const QString& page) {
  QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  return lines.isEmpty() ? QString() : lines.last().trimmed();
}

// The golden weld neck with every note the report can print: the operating
// and seating rigidity warnings, bolt spacing exceeded and checked, shape
// factors out of the charts and a large equivalent pressure.
std::shared_ptr<flange::SheetSource> everyNote() {
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"), flange::DesignCode::AsmeDiv1, true);
  using flange::Win;
  for (auto [l, t] : {std::pair{"Label98", " 1.001"}, {"rigds", " 1.2"}, {"lblpe", " 160.0"}, {"lblp", " 460.0"}})
    src->sheet.set(Win::Out1, QString::fromLatin1(l), QString::fromLatin1(t));
  for (auto [l, t] : {std::pair{"lblbsrec", " 3.5"}, {"lblbsact", " 3.9"}, {"lblhardcopywarn", "y"}})
    src->sheet.set(Win::Out2, QString::fromLatin1(l), QString::fromLatin1(t));
  src->found.J = 1.001;
  src->found.Jseat = 1.2;
  src->found.peOverHalfP = true;
  return src;
}

TEST(ReportPageFit, NotesDownToTheFooterPutTheVerdictOnANewSheetWithPictures) {
  const QString pdf = rep::press(everyNote(), false);
  ASSERT_FALSE(pdf.isEmpty());
  rep::keep(pdf, "report_every_note");
  testkit::savePdfPages(pdf, QStringLiteral("report_every_note"), 60);
  const QStringList p = rep::pages(pdf);
  ASSERT_EQ(p.size(), 2);
  expectInOrder(p[0], {"NOTES AND WARNINGS:", "Gasket seating case rigidity index exceeds 1.0",
                       "Equivalent pressure is greater than 50% of internal pressure."});
  EXPECT_EQ(lastLine(p[0]), QStringLiteral("Continued"));
  EXPECT_FALSE(p[0].contains(QStringLiteral("Stresses within limits")));
  expectInOrder(p[1], {"KARVELL - Piping Engineering, Design and Analysis",
                       "FLANGE DESIGN TO ASME VIII Div. 1 Appendix 2 (2013)", "Stresses within limits", "End"});
  EXPECT_EQ(lastLine(p[1]), QStringLiteral("Page 1 of 1"));
}

TEST(ReportPageFit, CopyPlotsAndTextKeepsTheScalePageAfterTheContinuation) {
  const QStringList p = rep::pages(rep::press(everyNote(), true));
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(lastLine(p[0]), QStringLiteral("Continued"));
  expectInOrder(p[1], {"Stresses within limits", "End"});
  EXPECT_EQ(lastLine(p[1]), QStringLiteral("Page 1 of 2"));
  EXPECT_FALSE(p[2].contains(QStringLiteral("End")));
}

TEST(ReportPageFit, AShortReportStaysOnOneSheetAndEndsAboveItsFooter) {
  const QStringList p = rep::pages(rep::press(rep::sourceOf(hand::byName("GoldenWeldNeck")), false));
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(lastLine(p[0]), QStringLiteral("Page 1 of 1"));
  EXPECT_FALSE(p[0].contains(QStringLiteral("Continued")));
}

}  // namespace

namespace {

class ReportFromDesign : public flangeui_test::DesignWindow {};

// The flat plate prints the modulus with the design window's own caption.
TEST_F(ReportFromDesign, FlatPlatePrintsItsModulusWithTheEHotCaption) {
  enter(hand::byName("FlatPlate"));
  ASSERT_TRUE(execute());
  testkit::click(button("asmeout1", "Command4"));
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(button("copyplots", "Command1"));
  testkit::flushDeletes();
  const QString t = testkit::pdfText(kit::PagePrinter::pdfOverride());
  EXPECT_TRUE(rep::squeeze(t).contains(QStringLiteral("C = 18.50 in. E. hot 27.90 10^6 psi"))) << t.toStdString();
}

}  // namespace
