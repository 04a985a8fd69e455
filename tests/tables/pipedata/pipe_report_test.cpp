#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "app/formmain.h"
#include "app/printdata.h"
#include "kit/pageprinter.h"
#include "kit/ui/controls.h"
#include "tables/pipedata/pipedata.h"
#include "pipe_rows.h"
#include "app/printheader.h"
#include "testkit.h"
#include "printtitles.h"
#include "kit/ui/control.h"
#include <QPointer>

namespace {

class PipeReport : public testing::Test {
 protected:
  void SetUp() override {
    pdf = testkit::tempDir() + QStringLiteral("/pipedata.pdf");
    kit::PagePrinter::setPdfOverride(pdf);
  }
  void TearDown() override { kit::PagePrinter::setPdfOverride(QString()); }
  pipedata* open(const char* units) {
    menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    auto* w = kit::form<pipedata>();
    w->show();
    return w;
  }
  // Add Titles and Print, then the print-title window's Print.
  void print(pipedata* w, const char* title1 = "Project / Description:", const char* title2 = "") {
    testkit::click(w->cmdprint);
    auto* p = kit::Forms::find<Printdata>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->source(), "pipedata");
    p->Txttitl1()->setText(QString::fromLatin1(title1));
    p->txttitl2()->setText(QString::fromLatin1(title2));
    p->Command1_Click();
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
  }
  // The page's words with runs of blanks folded, for matching lines.
  QString text() const {
    return testkit::pdfText(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
  }
  void savePage(const QString& name) const { testkit::savePdfPage(pdf, name, 60); }
  QString pdf;
  formmain* menu = nullptr;
};

// 6 in. STD in SI with the window's worked weights: the report's lines.
TEST_F(PipeReport, StandardRowInSiWithPictures) {
  auto* w = open("si");
  testkit::clickRow(w->pipelist, piperows::indexOf(piperows::starting("6 in.    STD")));
  const char* inputs[] = {"7850", "1000", "240", "50", "2700", "1"};
  QLineEdit* boxes[] = {w->pwgt, w->fwgt, w->iwgt, w->ithk, w->cwgt, w->cthk};
  for (int i = 0; i < 6; ++i) testkit::type(boxes[i], QString::fromLatin1(inputs[i]));
  print(w, "Plant 7 steam main", "Line 7-ST-104");
  EXPECT_EQ(menu->progname(), "WEIGHT OF PIPE, CONTENTS, INSULATION AND CLADDING.");
  const QString t = text();
  for (const char* line :
       {"WEIGHT OF PIPE, CONTENTS, INSULATION AND CLADDING.", "Plant 7 steam main", "Line 7-ST-104",
       "PIPE NAME: 6 in. STD", "PIPE DIAMETER: 168.275 mm.", "WALL THICKNESS: 7.112 mm.", "PIPE PROPERTIES:",
        "Pipe Area : 3600.87 mm2.", "Flow Area : 18638.84 mm2.", "Inertia I : 1.1713659 e+7 mm4.",
        "Modulus Z : 1.3922043 e+5 mm3.", "WEIGHTS:", "Density Thickness Weight", "kg/m3. mm. kg/m",
        "Pipe Only 7850 7.112 28.27", "Fluid 1000 18.64", "Insulation 240 50 8.23", "Cladding 2700 1 2.28",
        "Net Weight: 57.42 kg/m", "Equivalent properties of INSULATION ONLY equal to cladding + insulation:",
        "Equivalent Thickness = 50 mm.", "Equivalent Density = 306.62 kg/m3.", "End of Calculation"})
    EXPECT_TRUE(t.contains(QString::fromLatin1(line))) << line << "\n" << t.toStdString();
  // The header's date with a blank after each comma ("Saturday, Dec 12, 2026").
  const QString date = printheader::headerDate(QDate::currentDate());
  EXPECT_TRUE(date.contains(QLatin1String(", ")));
  EXPECT_TRUE(t.contains(date)) << date.toStdString() << "\n" << t.toStdString();
  savePage(QStringLiteral("pipedata_report_si"));
}

// I = pi/64 (4.5^4 - 4.026^4) = 7.23260025 in4 with the full pi; the window's
// pi of 3.1415927 makes it 7.23260035, so seven decimals read 7.2326004.
TEST_F(PipeReport, UserSectionInEnglishWithPictures) {
  auto* w = open("eng");
  testkit::click(w->Optuser);
  testkit::type(w->Txtuserdia, QStringLiteral("4.5"));
  testkit::type(w->txtuserwt, QStringLiteral("0.237"));
  testkit::click(w->Cmdcalc);
  testkit::type(w->pwgt, QStringLiteral("490"));
  print(w);
  const QString t = text();
  EXPECT_FALSE(t.contains("PIPE NAME"));
  for (const char* line : {"PIPE DIAMETER: 4.5 in.", "WALL THICKNESS: 0.237 in.", "Pipe Area : 3.17 in2.",
                           "Inertia I : 7.2326004 e+0 in4.", "lb/ft3. in. lb/ft.", "Pipe Only 490 0.237 10.8",
                           "Net Weight: 10.8 lb/ft.", "End of Calculation"})
    EXPECT_TRUE(t.contains(QString::fromLatin1(line))) << line << "\n" << t.toStdString();
  EXPECT_FALSE(t.contains("Equivalent"));
  savePage(QStringLiteral("pipedata_report_eng"));
}

// A units switch on a typed user section converts the pipe and its weight
// density by the exact factors (114.3 x 6.0198 mm is 4.5 x 0.237 in.,
// 7849.0454 kg/m3 is 490 lb/ft3, shown 7849.05): the window and the page
// then show what typing the pipe in the new units as shown gives (the English
// one is checked by hand above: Pipe Area 3.17 in2, I 7.2326 in4), never the
// old numbers relabelled.
TEST_F(PipeReport, UserSectionSwitchedPrintsThePipeTyped) {
  struct Case {
    const char *from, *to;
    const char *dia, *wall, *density;     // typed
    const char *dia2, *wall2, *density2;  // the same pipe in the other units
  };
  const Case cases[] = {{"si", "eng", "114.3", "6.0198", "7849.0454", "4.5", "0.237", "490"},
                        {"eng", "si", "4.5", "0.237", "490", "114.3", "6.0198", "7849.05"}};
  const auto run = [this](pipedata* w, const char* d, const char* t, const char* rho) {
    testkit::click(w->Optuser);
    testkit::type(w->Txtuserdia, QString::fromLatin1(d));
    testkit::type(w->txtuserwt, QString::fromLatin1(t));
    testkit::click(w->Cmdcalc);
    testkit::type(w->pwgt, QString::fromLatin1(rho));
    testkit::click(w->Cmdcalcwgt);
  };
  const auto shown = [](pipedata* w) {
    return QStringList{w->Txtuserdia->text(), w->txtuserwt->text(), w->pwgt->text(),   w->pipeareaout->text(),
                       w->flowareaout->text(), w->inertiaout->text(), w->modulusout->text(), w->pwgtout->text(),
                       w->Label1->text(),     w->Label13->text()};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    auto* typed = open(c.to);
    run(typed, c.dia2, c.wall2, c.density2);
    const QStringList expected = shown(typed);
    print(typed);
    const QString expectedPage = text();
    kit::Forms::unload(typed);
    testkit::flushDeletes();

    auto* w = open(c.from);
    run(w, c.dia, c.wall, c.density);
    testkit::click(QLatin1String(c.to) == QLatin1String("si") ? w->Optsi : w->Opteng);
    EXPECT_EQ(shown(w), expected);
    print(w);
    // The page's date line aside, the same page.
    EXPECT_EQ(text().section(QStringLiteral("PIPE DIAMETER"), 1), expectedPage.section(QStringLiteral("PIPE DIAMETER"), 1));
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// No valid section: nothing printed, a message instead.
TEST_F(PipeReport, RefusesWithoutASection) {
  auto* w = open("eng");
  testkit::click(w->Optuser);
  testkit::type(w->Txtuserdia, QStringLiteral("4"));
  testkit::type(w->txtuserwt, QStringLiteral("2"));
  w->Hardcopy();
  EXPECT_FALSE(QFile::exists(pdf));
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.startsWith("No valid pipe section to print"));
}

// The weights report computes its section and weights as it prints, from
// the inputs on view: a size and a density changed while the title dialog is
// open print as changed. The dialog goes with the window.
TEST_F(PipeReport, TitleDialogPrintsTheInputsOnViewAndGoesWithTheWindow) {
  auto* w = open("si");
  testkit::clickRow(w->pipelist, piperows::indexOf(piperows::starting("6 in.    STD")));
  testkit::type(w->pwgt, QStringLiteral("7850"));
  testkit::click(w->cmdprint);
  QPointer<Printdata> d = kit::Forms::find<Printdata>();
  ASSERT_TRUE(d && d->isVisible());
  testkit::clickRow(w->pipelist, piperows::indexOf(piperows::starting("8 in.    STD")));
  testkit::type(w->pwgt, QStringLiteral("8000"));
  testkit::activate(w);
  testkit::click(w->cmdprint);
  EXPECT_EQ(kit::Forms::find<Printdata>(), d) << "a second dialog was opened";
  testkit::click(kit::control<QPushButton>(d, "Command1"));
  const QString t = text();
  EXPECT_TRUE(t.contains(QStringLiteral("PIPE NAME: 8 in. STD"))) << t.toStdString();
  // pi/4 (219.075^2 - 202.7174^2) mm2 x 8000 kg/m3 = 43.35 kg/m.
  EXPECT_TRUE(t.contains(QStringLiteral("Pipe Only 8000 8.1788 43.35"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("6 in."))) << t.toStdString();

  testkit::click(w->cmdprint);
  d = kit::Forms::find<Printdata>();
  ASSERT_TRUE(d && d->isVisible());
  testkit::closeFromTitleBar(w);
  EXPECT_FALSE(d && d->isVisible());
  testkit::flushDeletes();
  EXPECT_TRUE(d.isNull());
}

}  // namespace
