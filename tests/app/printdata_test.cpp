#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "app/formmain.h"
#include "app/printdata.h"
#include "app/printheader.h"
#include "app/reportpage.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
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
    print = new QPushButton(QStringLiteral("Print"), this);
    connect(print, &QPushButton::clicked, this, [this] { openTitles(); });
    resize(200, 100);
  }
  // The module's "Print a hard copy": the dialog for its tag.
  Printdata* openTitles() { return Printdata::open(QString::fromLatin1(D::tag), print); }
  QString caption(const char* n) const {
    return findChild<QLabel*>(QString::fromLatin1(n))->text();
  }
  QPushButton* print;
};

struct SupportsDef {
  static constexpr const char *kName = "Supports", *tag = "supports", *l1 = "title1", *c1 = "Project / Description:",
                              *l2 = "title2", *c2 = "Calculation Details:";
};
struct TeeDef {
  static constexpr const char *kName = "teedesign", *tag = "teedesign", *l1 = "title1", *c1 = "title1",
                              *l2 = "title2", *c2 = "title2";
};
struct CompressorDef {
  static constexpr const char *kName = "compressor", *tag = "nemacalc", *l1 = "title1", *c1 = "title1",
                              *l2 = "title2", *c2 = "title2";
};
struct EqptDef {
  static constexpr const char *kName = "Eqptloads", *tag = "apipump", *l1 = "titl1tr", *c1 = "t1", *l2 = "titl2tr",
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

TEST_F(PrintdataTest, OpeningFillsTheBoxesFromTheModulesLabels) {
  Printdata* d = kit::form<Tee>()->openTitles();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("title1"));
  EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("title2"));
  kit::Forms::unload(d);
  testkit::flushDeletes();

  d = kit::form<Supports>()->openTitles();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Project / Description:"));
  EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("Calculation Details:"));
}

// Titles typed, the module window clicked and the dialog again: what was
// typed stays. The module's print pressed again while the dialog is open
// brings the same dialog forward, titles and all.
TEST_F(PrintdataTest, TypedTitlesStayAndASecondOpenComesForward) {
  auto* m = kit::form<Supports>();
  m->show();
  Printdata* d = m->openTitles();
  testkit::activate(d);
  testkit::type(d->Txttitl1(), QStringLiteral("Unit 7"));
  testkit::type(d->txttitl2(), QStringLiteral("Shoe S-12"));
  testkit::activate(m);
  testkit::activate(d);
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Unit 7"));
  testkit::activate(m);
  testkit::click(m->print);
  EXPECT_EQ(kit::Forms::find<Printdata>(), d);
  EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, 10000));
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Unit 7"));
  EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("Shoe S-12"));
}

// The dialog prints the results its module's print button stands for: the
// button greyed or hidden by the module, or gone with its window, closes
// it; a window minimised keeps its results and the dialog.
TEST_F(PrintdataTest, TheDialogGoesWithItsPrintButton) {
  const struct {
    const char* what;
    std::function<void(Eqpt*)> change;
    bool closes;
  } cases[] = {
      {"Print greyed", [](Eqpt* m) { m->print->setEnabled(false); }, true},
      {"Print hidden", [](Eqpt* m) { m->print->hide(); }, true},
      {"window unloaded", [](Eqpt* m) { kit::Forms::unload(m); }, true},
      {"Print destroyed", [](Eqpt* m) { delete m->print; }, true},
      {"window minimised", [](Eqpt* m) { m->showMinimized(); }, false},
      {"Print enabled again", [](Eqpt* m) { m->print->setEnabled(true); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* m = kit::form<Eqpt>();
    m->show();
    QPointer<Printdata> d = m->openTitles();
    c.change(m);
    EXPECT_EQ(kit::Forms::isLoaded(QStringLiteral("Printdata")), !c.closes);
    EXPECT_EQ(d && d->isVisible(), !c.closes);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    EXPECT_TRUE(d.isNull());
  }
}

// Opened for another module, the dialog takes that module's titles and
// follows its print button only.
TEST_F(PrintdataTest, OpenedForAnotherModuleItFollowsThatOne) {
  auto* tee = kit::form<Tee>();
  auto* pump = kit::form<Eqpt>();
  tee->show();
  pump->show();
  tee->openTitles();
  Printdata* d = pump->openTitles();
  EXPECT_EQ(d->source(), QStringLiteral("apipump"));
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("t1"));
  tee->print->setEnabled(false);
  EXPECT_TRUE(d->isVisible());
  pump->print->setEnabled(false);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
}

TEST_F(PrintdataTest, PrintHandsTheTitlesOverAndStartsTheReport) {
  auto* m = kit::form<Eqpt>();
  Printdata* d = m->openTitles();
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
  Printdata* d = m->openTitles();
  testkit::activate(d);
  testkit::type(d->Txttitl1(), QStringLiteral("Pump P-101"));
  testkit::type(d->txttitl2(), QStringLiteral("Suction nozzle"));
  d->txttitl2()->setFocus();
  testkit::pressKey(d, Qt::Key_Return);
  EXPECT_EQ(printed, std::vector<std::string>{"apipump"});
  EXPECT_EQ(m->caption("titl2tr"), QStringLiteral("Suction nozzle"));
  EXPECT_FALSE(d->isVisible());
  d = m->openTitles();
  testkit::activate(d);
  testkit::type(d->Txttitl1(), QStringLiteral("Pump P-102"));
  testkit::pressKey(d, Qt::Key_Escape);
  testkit::flushDeletes();
  EXPECT_EQ(printed.size(), 1U);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
}

TEST_F(PrintdataTest, CancelKeepsTheTitlesForTheNextOpening) {
  auto* m = kit::form<Compressor>();
  Printdata* d = m->openTitles();
  type(d, "Compressor K-3", "Discharge");
  d->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  testkit::flushDeletes();
  EXPECT_TRUE(printed.empty());
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
  EXPECT_EQ(m->caption("title1"), QStringLiteral("Compressor K-3"));
  d = m->openTitles();
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Compressor K-3"));
  EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("Discharge"));
}

TEST_F(PrintdataTest, PipeDataReadsTheBoxesAndCancelDiscardsThem) {
  QPushButton print;
  Printdata* d = Printdata::open(QStringLiteral("pipedata"), &print);
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Project / Description:"));
  type(d, "Line 14-P-2201", "Weights");
  d->Command2_Click();
  testkit::flushDeletes();
  EXPECT_TRUE(printed.empty());
  d = Printdata::open(QStringLiteral("pipedata"), &print);
  EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Project / Description:"));
  type(d, "Line 14-P-2201", "Weights");
  d->Command1_Click();
  EXPECT_EQ(printed, std::vector<std::string>{"pipedata"});
  EXPECT_EQ(titles, QStringLiteral("Line 14-P-2201|Weights"));
}

// With nothing to print for its tag, Print says so and the dialog closes.
TEST_F(PrintdataTest, PrintWithNothingToPrintSaysSo) {
  testkit::resetMessages();
  QPushButton print;
  Printdata* d = Printdata::open(QStringLiteral("elsewhere"), &print);
  testkit::click(kit::control<QPushButton>(d, "Command1"));
  EXPECT_TRUE(printed.empty());
  ASSERT_EQ(testkit::messages().size(), 1U);
  EXPECT_EQ(testkit::messages()[0].text,
            QStringLiteral("Nothing was printed: the window whose results this prints is not open."));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
}

// The whole hand-shake onto paper: a module report that prints the title
// boxes below the page header, then unloads the dialog.
TEST_F(PrintdataTest, ReportPrintsTheTitlesUnderTheHeaderWithPictures) {
  const QString pdf = testkit::tempDir() + QStringLiteral("/titles.pdf");
  const QString saved = kit::PagePrinter::pdfOverride();
  kit::PagePrinter::setPdfOverride(pdf);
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
  Printdata* d = kit::form<Supports>()->openTitles();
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
  Printdata* d = Printdata::open(QStringLiteral("pipedata"), new QPushButton(m));
  d->Txttitl1()->setText(QStringLiteral("Line 3"));
  d->Command1_Click();
  EXPECT_EQ(m->printed, 1);
  EXPECT_EQ(m->titles, QStringLiteral("Line 3"));
}

// Print Data opens with its first title selected, so a title typed at once
// replaces it. The titles typed stay with the module when a change of its
// inputs greys its Print and so closes the dialog: its next Print Data shows
// them, from the module's title labels, or, for the pipe data window, which
// has none, from that window while it is loaded. The module loaded afresh
// starts again from its own titles.
TEST(PrintdataTitles, TypedTitlesStayWithTheModuleWhenAChangeClosesTheDialogWithPictures) {
  const struct {
    const char* what;
    std::function<QPushButton*()> load;  // the module shown; its print button
    const char *first, *second;          // the titles a fresh module gives the dialog
  } cases[] = {
      {"title labels",
       [] {
         auto* m = kit::form<Eqpt>();
         m->show();
         return m->print;
       },
       "t1", "t2"},
      {"no title labels",
       [] {
         auto* m = kit::form<PipedataStandIn>();
         auto* print = new QPushButton(QStringLiteral("Print"), m);
         QObject::connect(print, &QPushButton::clicked, m, [print] { Printdata::open(QStringLiteral("pipedata"), print); });
         m->show();
         return print;
       },
       "Project / Description:", "Calculation Details:"},
  };
  const auto opened = [](QPushButton* print) {
    testkit::click(print);
    Printdata* d = kit::Forms::find<Printdata>();
    EXPECT_TRUE(d && QTest::qWaitFor([d] { return d->Txttitl1()->hasFocus(); }, 10000));
    return d;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QPushButton* print = c.load();
    Printdata* d = opened(print);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Txttitl1()->text(), QString::fromLatin1(c.first));
    EXPECT_EQ(d->Txttitl1()->selectedText(), QString::fromLatin1(c.first));
    testkit::savePng(d, QStringLiteral("printdata_opens_selected_") + QString::fromLatin1(c.first).left(1));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Unit 7"));
    EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Unit 7"));
    testkit::pressKey(d, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Suction"));
    EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("Suction"));

    print->setEnabled(false);  // an input changed: the results, and the dialog, go
    testkit::flushDeletes();
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
    print->setEnabled(true);  // the next run
    d = opened(print);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Txttitl1()->text(), QStringLiteral("Unit 7"));
    EXPECT_EQ(d->txttitl2()->text(), QStringLiteral("Suction"));
    EXPECT_EQ(d->Txttitl1()->selectedText(), QStringLiteral("Unit 7"));

    kit::Forms::unloadAll();
    testkit::flushDeletes();
    d = opened(c.load());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Txttitl1()->text(), QString::fromLatin1(c.first));
    EXPECT_EQ(d->txttitl2()->text(), QString::fromLatin1(c.second));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace

#include "printdata_test.moc"
