// Vessel skirt: the average temperature against hand/skirt.py, the checks,
// the whole hand-back through the thermal expansion window from typed input,
// the units push clearing the results, and the report on PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/pageprinter.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/qcalcskirt.h"
#include "quickcalc/qcalcskirtcalc.h"
#include "quickcalc/varicalcs.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using quickcalc::SkirtEntry;

TEST(SkirtCalc, AverageTemperatureAgainstTheHandCheck) {
  struct Case {
    SkirtEntry e;
    bool english;
    const char* shown;
  };
  const Case cases[] = {
      {{20, 400, 2500, 12, 1.6}, false, "47.1"}, {{20, 400, 2500, 12, 1.0}, false, "63.1"},
      {{21, 343, 1800, 16, 1.0}, false, "78.8"}, {{21, 343, 1800, 16, 1.6}, false, "57.6"},
      {{21, 343, 200, 16, 1.0}, false, "219.7"},  // x = 50 raised to 120
      {{70, 650, 70.866, 0.63, 1.0}, true, "174.2"},
  };
  for (const Case& c : cases) {
    const auto r = quickcalc::qcalcskirtCalc(c.e, c.english);
    ASSERT_TRUE(r.fatal.isEmpty());
    EXPECT_EQ(quickcalc::qcalcskirtCaptions(r).text("qcalcskirt", "Label12"), c.shown) << c.e.h;
  }
}

TEST(SkirtCalc, ChecksInOrder) {
  struct Case {
    SkirtEntry e;
    const char* reason;
  };
  const Case cases[] = {
      {{20, 20, 2500, 12, 1.6}, "Temp <= amb. temp. Only positive temp change is allowed"},
      {{20, 10, 2500, 12, 1.6}, "Temp <= amb. temp. Only positive temp change is allowed"},
      {{20, 400, 0, 12, 1.6}, "Skirt height not entered or invalid"},
      {{20, 400, 2500, -1, 1.6}, "Skirt thickness not entered or invalid"},
      {{20, 400, 2500, 12, 0}, "Insulation 'K' value not defined."},
      {{-1e308, 1e308, 1e308, 1e-300, 1.6}, "Values too large"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(quickcalc::qcalcskirtCalc(c.e, false).fatal, QStringLiteral("Input error detected - ") + c.reason);
}

class SkirtWindow : public testing::Test {
 protected:
  void open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    menu = kit::form<Varicalcs>();
    menu->show();
    testkit::click(menu->Command2);
    w = kit::Forms::find<qcalcskirt>();
    ASSERT_NE(w, nullptr);
    testkit::resetMessages();
  }
  void enter(const char* a, const char* b, const char* h, const char* t, kit::OptionButton* insulation) {
    testkit::type(w->ambt, a);
    testkit::type(w->temptop, b);
    testkit::type(w->heighth, h);
    testkit::type(w->thk, t);
    if (insulation) testkit::click(insulation);
  }
  Varicalcs* menu = nullptr;
  qcalcskirt* w = nullptr;
};

TEST_F(SkirtWindow, BareSkirtThenCarbonSteelExpansionThroughTheLookupWithPictures) {
  open("si");
  EXPECT_EQ(w->Label6->text(), "deg C.");
  EXPECT_FALSE(w->Command2->isEnabled());
  enter("20", "400", "2500", "12", w->Option1);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label12->text(), "47.1");
  EXPECT_TRUE(w->Frame1->isEnabled());
  testkit::click(w->Command3);
  auto* exp = kit::Forms::find<qcalcexp>();
  ASSERT_TRUE(exp && exp->isVisible());
  EXPECT_TRUE(exp->Optsi->value());
  EXPECT_EQ(exp->destemp->text(), "47.1");
  EXPECT_TRUE(w->Label18->isVisible());
  testkit::savePng(w, "qcalcskirt_waiting");
  testkit::clickRow(exp->matlist, 0);
  testkit::click(exp->Execute);
  EXPECT_EQ(w->Label16->text(), "3.1e-4");
  EXPECT_EQ(w->Label17->text(), " 0.78");
  EXPECT_FALSE(w->Label18->isVisible());
  EXPECT_FALSE(exp->isVisible());
  const QString png = testkit::savePng(w, "qcalcskirt_si_done");

  // The report, in order.
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(w->Command2);
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  const QString text = testkit::pdfText(kit::PagePrinter::pdfOverride());
  const QStringList order = {"VESSEL SKIRT AVERAGE TEMPERATURE AND EXPANSION", "INPUT DATA:", "Ambient temp",
                             "20 deg C.", "Temp at skirt top", "400 deg C.", "2500 mm.", "12 mm.",
                             "Insulation", "1.6", "CALCULATED RESULTS:", "Average temp", "47.1 deg C.",
                             "Expansion rate:", "3.1e-4 mm/mm.", "Net Skirt Expansion:", "0.78 mm.", "End"};
  qsizetype at = 0;
  for (const QString& s : order) {
    const qsizetype i = text.indexOf(s, at);
    EXPECT_GE(i, 0) << s.toStdString() << "\n" << text.toStdString();
    if (i >= 0) at = i + s.size();
  }
  // Kept beside the window pictures for a person to look at.
  const QString keep = QFileInfo(png).absolutePath() + QStringLiteral("/qcalcskirt_report.pdf");
  QFile::remove(keep);
  QFile::copy(kit::PagePrinter::pdfOverride(), keep);
  testkit::expectHeardAndLegible();
}

TEST_F(SkirtWindow, ReportBeforeTheLookupSaysNotDefinedWithPictures) {
  open("eng");
  enter("70", "650", "70.866", "0.63", w->Option2);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label12->text(), "174.2");
  testkit::savePng(w, "qcalcskirt_eng");
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(w->Command2);
  testkit::flushDeletes();
  const QString text = testkit::pdfText(kit::PagePrinter::pdfOverride());
  EXPECT_TRUE(text.contains("Not defined"));
  EXPECT_TRUE(text.contains("174.2 deg F."));
}

TEST_F(SkirtWindow, PushClearsTheResultsAndPrintIsRefusedUntilExecute) {
  open("si");
  enter("20", "400", "2500", "12", w->Option2);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label12->text(), "63.1");
  testkit::click(menu->Opteng);
  EXPECT_EQ(w->Label12->text(), "0.0");
  EXPECT_EQ(w->Label13->text(), "deg F.");
  EXPECT_FALSE(w->Command2->isEnabled());
  w->Hardcopy();  // the guard behind the disabled button
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Execute the calculation before printing.");
}

TEST_F(SkirtWindow, RefusalsThroughTheWindow) {
  open("si");
  enter("20", "400", "2500", "12", nullptr);
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Input error detected - Insulation 'K' value not defined.");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  testkit::type(w->thk, "12a");
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry");
  EXPECT_EQ(w->thk->text(), "12");
  // An ambient beyond its band is named, not the top temperature it exceeds.
  struct Band {
    const char *ambient, *top, *message, *focus;
  };
  const Band bands[] = {
      {"5000", "400", "Fatal Error - Ambient temp: value out of range (-273.15 <= value <= 2000 deg C).", "ambt"},
      {"20", "2500", "Fatal Error - Temp at skirt top: value out of range (-273.15 <= value <= 2000 deg C).",
       "temptop"},
      {"400", "20", "Input error detected - Temp <= amb. temp. Only positive temp change is allowed", "temptop"},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.message);
    enter(b.ambient, b.top, "2500", "12", w->Option1);
    testkit::resetMessages();
    testkit::click(w->Command1);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, b.message);
    EXPECT_EQ(w->focusWidget()->objectName(), b.focus);
    EXPECT_FALSE(w->Command2->isEnabled());
  }
}

TEST_F(SkirtWindow, ChangingAnInputWhileTheLookupWaitsHandsNothingBack) {
  open("si");
  enter("20", "400", "2500", "12", w->Option1);
  testkit::click(w->Command1);
  testkit::click(w->Command3);
  testkit::type(w->heighth, "3000");
  EXPECT_EQ(w->Label15->text(), "");
  auto* exp = kit::Forms::find<qcalcexp>();
  testkit::clickRow(exp->matlist, 0);
  testkit::click(exp->Execute);
  EXPECT_EQ(w->Label16->text(), "0.0");
}

}  // namespace
