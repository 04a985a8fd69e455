// Execute of the flange design window runs the calculation registered under
// the dispatched name and shows its results.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "app/calculator.h"
#include "app/valuedisplay.h"
#include "datafiles/record.h"
#include "flange/reports/copyplots.h"
#include "flange/results/asmeout1.h"
#include "input/flange_fixture.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/val.h"
#include "kit/ui/picturebox.h"
#include "window_probe.h"

namespace {

class FlangeExecute : public FlangeWindow {
 protected:
  // NPS 4 class 150 weld neck (the fixture's user design), English units,
  // "Pressure" load case, with these materials and gasket.
  void nps4WeldNeck() {
    open("eng");
    asmePressureCase();
  }
};

// Hand calculation (tests/flange/hand/cases.py, narrow() with these inputs):
// b0 = (6.19 - 4.5)/4 = 0.4225 > 0.25 (Go 6.88 > FD 6.19), b = 0.325, G = 6.19 - 0.65 = 5.54;
// Wm1 = 15736.4, Wm2 = pi b G y = 20928.8, Mo = 18230.6, Matm = W hG = 30664.4 x 0.98 = 30051.1;
// h/h0 = 1.6281499/0.976812 = 1.6668 > 1.3 raises the chart-limit warning; f = max(-0.0694, 1) = 1;
// SH operating = 7845.886 against 1.5 x 17500 = 26250: 29.9 %; J 0.101, Jatm 0.158.
TEST_F(FlangeExecute, WeldNeckFromTheDesignWindow) {
  nps4WeldNeck();
  click("Commandexec");
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1")) << (testkit::messages().empty() ? "" : testkit::messages()[0].text.toStdString());
  EXPECT_EQ(wintest::label("asmeout1", "lblb0gas")->text(), " .4225");
  EXPECT_EQ(wintest::label("asmeout1", "Lblggas")->text(), " 5.54");
  EXPECT_EQ(wintest::label("asmeout1", "lblwm1")->text(), " 1.57364 e+4");
  EXPECT_EQ(wintest::label("asmeout1", "lblmatm")->text(), " 3.00511 e+4");
  EXPECT_EQ(wintest::label("asmeout1", "lblshop")->text(), " 7845.886");
  EXPECT_EQ(wintest::label("asmeout1", "Label69")->text(), "29.9");
  EXPECT_EQ(wintest::label("asmeout1", "Label98")->text(), " 0.101");
  EXPECT_EQ(wintest::label("asmeout1", "lblottstr")->text(), "Stresses within limits");
  EXPECT_EQ(w->warningFlag(), "y");
  EXPECT_TRUE(kit::Forms::find("nonmand")->isVisible());
  EXPECT_EQ(wintest::label("nonmand", "lblwarn1")->text(), "y");
  EXPECT_EQ(wintest::label("asmeout1", "Label55")->text(), lbl("Label35"));
  // An input change closes the results and the warnings with them until the
  // next Execute; the changed entry stands.
  put("Textt", "0.9");
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_FALSE(kit::Forms::isLoaded("nonmand"));
  EXPECT_EQ(text("Textt"), "0.9");
  click("Commandexec");
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_TRUE(kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->isEnabled());
}

// A screen reader running before Execute is told the joint's status lines as
// the results window opens and at each Execute that writes them again.
TEST_F(FlangeExecute, StatusLinesAreSaidAtEachExecute) {
  nps4WeldNeck();
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { click("Commandexec"); },
                               {QStringLiteral("Bolt area adequate, Ab>=Am"), QStringLiteral("Stresses within limits")});
}

// Tab into a number of the English design window says it once: a field
// keeps its whole number in its tip (a narrow cell shows its start), and a
// screen reader heard the tip after the number again ("11.75 selected.
// 11.75.").
TEST_F(FlangeExecute, NoFieldIsDescribedByItsOwnNumber) {
  nps4WeldNeck();
  int tipped = 0;
  for (QLineEdit* e : w->findChildren<QLineEdit*>())
    if (!e->text().isEmpty() && e->toolTip() == e->text()) ++tipped;
  EXPECT_GT(tipped, 20);
  EXPECT_EQ(testkit::fieldsDescribedByTheirText(w), QStringList{});
}

TEST_F(FlangeExecute, RefusedInputShowsNoResults) {
  nps4WeldNeck();
  put("Textfh", "0");  // the window's own check stops it
  click("Commandexec");
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_FALSE(testkit::messages().empty());
}

// Execute draws the scale section and end view into the results window,
// fills the stud length and weights, and writes the value display.
TEST_F(FlangeExecute, ResultsCarryTheScaleDrawingsAndTheValueDisplayWithPictures) {
  nps4WeldNeck();
  click("Commandexec");
  auto* out = qobject_cast<asmeout1*>(kit::Forms::find("asmeout1"));
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(out->scaleDrawings().has_value());
  for (const char* box : {"outpic1", "outpic2"}) {
    auto* pic = out->findChild<kit::PictureBox*>(box);
    ASSERT_NE(pic, nullptr) << box;
    EXPECT_TRUE(pic->isVisible()) << box;
  }
  for (const char* l : {"Label115", "Label116", "Label117"})
    EXPECT_FALSE(wintest::label("asmeout2", l)->text().trimmed().isEmpty()) << l;
  testkit::savePng(out, "asmeout1_with_scale_drawings");
  // Value display: loaded hidden, the bolt-spacing factor and the stress
  // multiplier (no bolt-spacing check: 1) under their captions.
  auto* chk = qobject_cast<check*>(kit::Forms::find("check"));
  ASSERT_NE(chk, nullptr);
  EXPECT_FALSE(chk->isVisible());
  EXPECT_EQ(chk->caption(9), "At Div 1 stress calc");
  EXPECT_EQ(chk->caption(10), "bsc");
  EXPECT_EQ(chk->caption(30), wintest::label("asmeout2", "Lblbsc")->text());
  EXPECT_EQ(chk->caption(11), "PCF");
  EXPECT_EQ(chk->caption(31), "1");
  // The design window's calculator button opens the calculator itself.
  click("calc");
  auto* calc = qobject_cast<Calculator*>(kit::Forms::find("Calculator"));
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(calc->isVisible());
}

// Every change of the input after Execute closes the results and the value
// display the run wrote, through the keys and clicks a user makes: a number
// typed, an option or a box clicked, Clear, a case opened from a file (in the
// other units). The units and the design basis stay locked while a case
// stands: they change through Clear or a file only.
TEST_F(FlangeExecute, AnInputChangeClosesTheResultsAndTheValueDisplay) {
  // The file manager lists the user's folder, kept by the main menu.
  const QString dir = testkit::tempDir() + "/changedcase";
  QDir().mkpath(dir);
  app::mainMenu()->setUserdir(dir);
  open("si");
  asmePressureCase();
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("flg"), dir + "/si.flg").ok);
  kit::Forms::unloadAll();
  testkit::flushDeletes();
  const auto press = [this](const char* n) { testkit::click(w->findChild<QWidget*>(QString::fromLatin1(n))); };
  const struct {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a pressure typed", [this] { testkit::type(cell("Textp"), QStringLiteral("300")); }},
      {"one key more in a cell", [this] { QTest::keyClick(cell("Textfo"), Qt::Key_5); }},
      {"the load case", [press] { press("Optcomb"); }},
      {"the bolt spacing box of the set-up",
       [press] {
         press("Commandsetup");
         press("Checkbsc");
       }},
      {"Clear", [press] { press("Command3"); }},
      {"a case opened from a file", [this] { openTheOnlyFile(); }},
  };
  // The display holds what the run wrote under its captions.
  const auto holdsTheRun = [] {
    const check* d = kit::Forms::find<check>();
    return d && d->caption(9) == "At Div 1 stress calc" && d->caption(31) == "1";
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    app::mainMenu()->setUserdir(dir);
    nps4WeldNeck();
    w->show();
    testkit::activate(w);
    press("Commandexec");
    ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
    ASSERT_TRUE(holdsTheRun());
    c.make();
    EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
    EXPECT_FALSE(holdsTheRun());
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// "Copy Plots and Text": page 1 the report, page 2 its upper part with the
// scale drawings, their notes and the stud length and weights below.
TEST_F(FlangeExecute, CopyPlotsAndTextPrintsTheDrawingsOnPageTwoWithPictures) {
  nps4WeldNeck();
  click("Commandexec");
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  const QString pdf = kit::PagePrinter::pdfOverride();
  QFile::remove(pdf);
  kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command4")->click();
  auto* plots = qobject_cast<copyplots*>(kit::Forms::find("copyplots"));
  ASSERT_NE(plots, nullptr);
  plots->Command2_Click();
  testkit::flushDeletes();
  EXPECT_TRUE(testkit::messages().empty() || testkit::messages().size() == 1u);  // the chart-limit warning only
  EXPECT_FALSE(kit::printer().isPrinting());
  // The print windows go once the document is sent.
  for (const char* w : {"printheader", "printcontrol"}) EXPECT_FALSE(kit::Forms::isLoaded(w)) << w;
  const QStringList pages = testkit::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("Page 1 of 2"));
  EXPECT_FALSE(pages[0].contains("SCALE SECTION PLOT"));
  const QString& two = pages[1];
  for (const char* line : {"KARVELL - Piping Engineering, Design and Analysis", "SCALE SECTION PLOT",
                           "SCALE QUARTER END VIEW", "Scale marker denotes 2in.", "Page 2 of 2"})
    EXPECT_TRUE(two.contains(QLatin1String(line))) << line;
  EXPECT_EQ(two.count("Page 2 of 2"), 1);
  EXPECT_EQ(two.count("Approx clearance from edge of nut"), 1);
  // The notes of page 1 carry the weights and stud length the drawings worked out.
  const auto shown = [](const char* label, const char* pattern) {
    return kit::Format(kit::Val(wintest::label("asmeout2", label)->text()), pattern).trimmed();
  };
  EXPECT_FALSE(shown("Label116", "#####.").isEmpty());
  for (const QString& re : {"Flange\\s*:\\s*Approx weight =\\s*" + QRegularExpression::escape(shown("Label116", "#####.")),
                            "Stud-bolts:\\s*Approx weight =\\s*" + QRegularExpression::escape(shown("Label117", "#####.")),
                            "Approx. length =\\s*" + QRegularExpression::escape(shown("Label115", "####.0"))})
    EXPECT_TRUE(pages[0].contains(QRegularExpression(re))) << re.toStdString();
  EXPECT_EQ(testkit::savePdfPages(pdf, QStringLiteral("copyplots_and_text"), 60).size(), 2);
}

}  // namespace
