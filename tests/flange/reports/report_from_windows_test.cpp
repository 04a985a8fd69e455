// From the design window to paper: Execute, the results window's PRINT, the
// printed-output window's buttons; the report reads the windows by control
// name and prints the figures the results window shows.
#include <QPushButton>

#include "../input/flange_fixture.h"
#include "../window_probe.h"
#include "kit/formattext.h"
#include "report_fixture.h"

namespace {

class ReportFromWindows : public FlangeWindow {
 protected:
  // The NPS 4 class 150 weld neck of the Execute test (hand-checked there:
  // b0 .4225, G 5.54, SH operating 7845.886 against 26250, 29.9 %).
  copyplots* executeAndPrint() {
    open("eng");
    asmePressureCase("", "");
    click("Commandexec");
    EXPECT_TRUE(kit::Forms::isLoaded("asmeout1"));
    kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command4")->click();
    auto* p = kit::Forms::find<copyplots>();
    EXPECT_TRUE(p && p->isVisible());
    return p;
  }
  static QString shown(const char* label) { return wintest::label("asmeout1", label)->text(); }
};

TEST_F(ReportFromWindows, PaperShowsTheResultsWindowFiguresWithPictures) {
  copyplots* p = executeAndPrint();
  ASSERT_TRUE(p);
  testkit::savePng(p, QStringLiteral("copyplots_from_results"));
  QFile::remove(kit::PagePrinter::pdfOverride());
  p->findChild<QPushButton*>("Command1")->click();
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  rep::keep(kit::PagePrinter::pdfOverride(), "report_from_windows");
  // The report reads the empty load cells as 0 and leaves them empty.
  EXPECT_EQ(text("Textmo"), QString());
  EXPECT_EQ(text("Textfo"), QString());
  const auto f = [](const QString& caption, const char* pattern) {
    return kit::FormatText(caption, QString::fromLatin1(pattern));
  };
  rep::expectInOrder(testkit::pdfText(kit::PagePrinter::pdfOverride()),
                {"FLANGE DESIGN TO ASME VIII Div. 1 Appendix 2 (2013)", "Weld neck, R.F. Flat gasket",
                 "Load Case: Pressure Only", "A = 9.00 in.", "B = 4.03 in.", "Number = 8",
                 "Long. mom. = 0.0 lbf.ft.", "Ax. Force = 0.0 lbf.", "b0 = .42 in.",
                 QStringLiteral("Wm1= ") + shown("lblwm1") + QStringLiteral(" lbf."), "G = 5.54 in.",
                 QStringLiteral("Hub Stress ") + f(shown("lblshatm"), " ######.0") + f(shown("Lblhallc"), " ######.0") +
                     f(shown("Label64"), " ####.0") + QStringLiteral(" 7845.9 26250.0 29.9"),
                 "NOTES AND WARNINGS:", shown("boltstatus"),
                 QStringLiteral("Rigidity Index - Operating case = ") + shown("Label98"),
                 "One or more Shape Factors exceed limits provided by graphs in Code.",
                 "Stresses within limits", "End", "Page 1 of 1"});
  EXPECT_FALSE(kit::Forms::isLoaded("copyplots"));
}

// The notes on paper are those of the run the results window shows: an
// operating rigidity index above 1.0 (a ring 0.5 in. thick, hot modulus
// 6.6 x 10^6 psi, 600 psi) and, under Pressure only, an equivalent pressure
// above half the pressure typed.
TEST_F(ReportFromWindows, NotesOfTheRunShown) {
  open("eng");
  asmePressureCase("20000", "0");
  put("Texte", QStringLiteral("6.6"));
  put("Textt", QStringLiteral("0.5"));
  put("Textp", QStringLiteral("600"));
  click("Commandexec");
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  ASSERT_GT(kit::Val(shown("Label98")), 1.0);
  ASSERT_GT(kit::Val(shown("lblpe")), kit::Val(text("Textp")) / 2);
  kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command4")->click();
  auto* p = kit::Forms::find<copyplots>();
  ASSERT_TRUE(p && p->isVisible());
  QFile::remove(kit::PagePrinter::pdfOverride());
  p->findChild<QPushButton*>("Command1")->click();
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  const QString t = testkit::pdfText(kit::PagePrinter::pdfOverride());
  rep::expectInOrder(t, {"Load Case: Pressure Only", "NOTES AND WARNINGS:",
                         "Rigidity Index - Operating case exceeds 1.0 Joint sealing may present difficulties.",
                         "Equivalent pressure is greater than 50% of internal pressure.", "End"});
  EXPECT_FALSE(rep::squeeze(t).contains(QStringLiteral("Rigidity Index - Operating case =")));
}

TEST_F(ReportFromWindows, CopyPlotsAndTextFromTheResultsWindow) {
  copyplots* p = executeAndPrint();
  ASSERT_TRUE(p);
  QFile::remove(kit::PagePrinter::pdfOverride());
  p->findChild<QPushButton*>("Command2")->click();
  testkit::flushDeletes();
  const QStringList pages = rep::pages(kit::PagePrinter::pdfOverride());
  ASSERT_GE(pages.size(), 2);
  rep::expectInOrder(pages[0], {"INTERMEDIATE DESIGN DATA:", "End", "Page 1 of 2"});
  rep::expectInOrder(pages[1], {"FLANGE GEOMETRY:", "ALLOWABLE STRESSES:"});
  EXPECT_EQ(wintest::label("asmeout1", "pagenum")->text(), QStringLiteral("2"));
}

}  // namespace
