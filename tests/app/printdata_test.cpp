#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "app/printdata.h"
#include "app/printheader.h"
#include "app/reportpage.h"
#include "kit/pageprinter.h"
#include "testkit.h"

namespace {

// Stand-ins for the module windows that ask for titles: hidden title labels
// with the modules' design captions.
template <class D>
class StandIn : public kit::Form {
 public:
  static constexpr const char* kName = D::kName;
  StandIn() : kit::Form(QString::fromLatin1(kName)) {
    for (auto [n, c] : {std::pair{D::l1, D::c1}, std::pair{D::l2, D::c2}}) {
      auto* l = new QLabel(QString::fromLatin1(c), this);
      l->setObjectName(QString::fromLatin1(n));
      l->hide();
    }
  }
  QString caption(const char* n) const {
    return findChild<QLabel*>(QString::fromLatin1(n))->text();
  }
};

struct SupportsDef {
  static constexpr const char *kName = "Supports", *l1 = "title1", *c1 = "Project / Description:",
                              *l2 = "title2", *c2 = "Calculation Details:";
};
struct TeeDef {
  static constexpr const char *kName = "teedesign", *l1 = "title1", *c1 = "title1",
                              *l2 = "title2", *c2 = "title2";
};
struct CompressorDef {
  static constexpr const char *kName = "compressor", *l1 = "title1", *c1 = "title1",
                              *l2 = "title2", *c2 = "title2";
};
struct EqptDef {
  static constexpr const char *kName = "Eqptloads", *l1 = "titl1tr", *c1 = "t1", *l2 = "titl2tr",
                              *c2 = "t2";
};
using Supports = StandIn<SupportsDef>;
using Tee = StandIn<TeeDef>;
using Compressor = StandIn<CompressorDef>;
using Eqpt = StandIn<EqptDef>;

class PrintdataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tag : {"pipedata", "apipump", "nemacalc", "supports", "teedesign"})
      Printdata::setReport(QString::fromLatin1(tag), [this, tag] {
        printed.push_back(tag);
        auto* d = kit::Forms::find<Printdata>();
        titles = d ? d->Txttitl1()->text() + QLatin1Char('|') + d->txttitl2()->text() : QString();
      });
  }
  void TearDown() override {
    for (const char* tag : {"pipedata", "apipump", "nemacalc", "supports", "teedesign"})
      Printdata::setReport(QString::fromLatin1(tag), {});
  }
  void type(Printdata* d, const char* t1, const char* t2) {
    d->Txttitl1()->setText(QString::fromLatin1(t1));
    d->txttitl2()->setText(QString::fromLatin1(t2));
  }
  std::vector<std::string> printed;
  QString titles;
};

TEST_F(PrintdataTest, ActivationFillsTheBoxesFromTheModulesLabels) {
  kit::form<Tee>();
  Printdata* d = Printdata::open(QStringLiteral("teedesign"));
  d->formActivate();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("title1"));
  EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("title2"));
  kit::Forms::unload(d);
  testkit::flushDeletes();

  kit::form<Supports>();
  d = Printdata::open(QStringLiteral("supports"));
  d->formActivate();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Project / Description:"));
  // Typing, leaving and coming back: the labels win again.
  type(d, "Unit 7", "Shoe S-12");
  d->formActivate();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Project / Description:"));
}

TEST_F(PrintdataTest, PrintHandsTheTitlesOverAndStartsTheReport) {
  auto* m = kit::form<Eqpt>();
  Printdata* d = Printdata::open(QStringLiteral("apipump"));
  EXPECT_TRUE(d->isVisible());
  type(d, "Pump P-101", "Suction nozzle");
  d->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_EQ(printed, std::vector<std::string>{"apipump"});
  EXPECT_EQ(titles, QStringLiteral("Pump P-101|Suction nozzle"));
  EXPECT_EQ(m->caption("titl1tr"), QStringLiteral("Pump P-101"));
  EXPECT_EQ(m->caption("titl2tr"), QStringLiteral("Suction nozzle"));
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
}

// Typed titles, then Enter in the second box prints; Escape cancels.
TEST_F(PrintdataTest, EnterPrintsAndEscapeCancels) {
  auto* m = kit::form<Eqpt>();
  Printdata* d = Printdata::open(QStringLiteral("apipump"));
  testkit::activate(d);
  testkit::type(d->Txttitl1(), QStringLiteral("Pump P-101"));
  testkit::type(d->txttitl2(), QStringLiteral("Suction nozzle"));
  d->txttitl2()->setFocus();
  testkit::pressKey(d, Qt::Key_Return);
  EXPECT_EQ(printed, std::vector<std::string>{"apipump"});
  EXPECT_EQ(m->caption("titl2tr"), QStringLiteral("Suction nozzle"));
  EXPECT_FALSE(d->isVisible());
  d = Printdata::open(QStringLiteral("apipump"));
  testkit::activate(d);
  testkit::type(d->Txttitl1(), QStringLiteral("Pump P-102"));
  testkit::pressKey(d, Qt::Key_Escape);
  testkit::flushDeletes();
  EXPECT_EQ(printed.size(), 1U);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
}

TEST_F(PrintdataTest, CancelKeepsTheTitlesForTheNextOpening) {
  auto* m = kit::form<Compressor>();
  Printdata* d = Printdata::open(QStringLiteral("nemacalc"));
  d->formActivate();
  type(d, "Compressor K-3", "Discharge");
  d->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  testkit::flushDeletes();
  EXPECT_TRUE(printed.empty());
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
  EXPECT_EQ(m->caption("title1"), QStringLiteral("Compressor K-3"));
  d = Printdata::open(QStringLiteral("nemacalc"));
  d->formActivate();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Compressor K-3"));
  EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("Discharge"));
}

TEST_F(PrintdataTest, PipeDataReadsTheBoxesAndCancelDiscardsThem) {
  Printdata* d = Printdata::open(QStringLiteral("pipedata"));
  d->formActivate();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Project / Description:"));
  type(d, "Line 14-P-2201", "Weights");
  d->Command2_Click();
  testkit::flushDeletes();
  EXPECT_TRUE(printed.empty());
  d = Printdata::open(QStringLiteral("pipedata"));
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Project / Description:"));
  type(d, "Line 14-P-2201", "Weights");
  d->Command1_Click();
  EXPECT_EQ(printed, std::vector<std::string>{"pipedata"});
  EXPECT_EQ(titles, QStringLiteral("Line 14-P-2201|Weights"));
}

TEST_F(PrintdataTest, UnknownTagPrintsNothing) {
  Printdata* d = Printdata::open(QStringLiteral("elsewhere"));
  d->Command1_Click();
  EXPECT_TRUE(printed.empty());
  EXPECT_FALSE(d->isVisible());
  d->Command2_Click();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
}

// The whole hand-shake onto paper: a module report that prints the title
// boxes below the page header, then unloads the dialog.
TEST_F(PrintdataTest, ReportPrintsTheTitlesUnderTheHeaderWithPictures) {
  const QString pdf = testkit::tempDir() + QStringLiteral("/titles.pdf");
  const QString saved = kit::PagePrinter::pdfOverride();
  kit::PagePrinter::setPdfOverride(pdf);
  kit::form<Supports>();
  Printdata::setReport(QStringLiteral("supports"), [] {
    const double s = app::startReportPage(QStringLiteral("Pipe support local stresses"));
    auto* d = kit::Forms::find<Printdata>();
    kit::Canvas& page = kit::printer().page();
    page.moveTo(0, 2000 * s);
    page.tab(15);
    page.print(d->Txttitl1()->text());
    page.tab(15);
    page.print(d->txttitl2()->text());
    app::endReportPage();
    kit::Forms::unload(d);
  });
  Printdata* d = Printdata::open(QStringLiteral("supports"));
  type(d, "Refinery unit 7", "Shoe S-12 on 8 in line");
  testkit::savePng(d, QStringLiteral("printdata"));
  d->Command1_Click();
  kit::PagePrinter::setPdfOverride(saved);
  const QString text = testkit::pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Pipe support local stresses")));
  EXPECT_TRUE(text.contains(QStringLiteral("Refinery unit 7")));
  EXPECT_TRUE(text.contains(QStringLiteral("Shoe S-12 on 8 in line")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
}

// A module window below the app area cannot register with the dialog: its
// report routine is found by name on the window.
class PipedataStandIn : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "pipedata";
  PipedataStandIn() : kit::Form(QString::fromLatin1(kName)) {}
  Q_INVOKABLE void Hardcopy() {
    auto* d = kit::Forms::find<Printdata>();
    titles = d ? d->Txttitl1()->text() : QString();
    ++printed;
  }
  int printed = 0;
  QString titles;
};

TEST(PrintdataByName, PrintRunsTheModuleWindowsReportRoutine) {
  auto* m = kit::form<PipedataStandIn>();
  Printdata* d = Printdata::open(QStringLiteral("pipedata"));
  d->Txttitl1()->setText(QStringLiteral("Line 3"));
  d->Command1_Click();
  EXPECT_EQ(m->printed, 1);
  EXPECT_EQ(m->titles, QStringLiteral("Line 3"));
}

}  // namespace

#include "printdata_test.moc"
