#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include "app/formmain.h"
#include "app/printcontrol.h"
#include "app/printheader.h"
#include "app/reportpage.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/ui/picturebox.h"
#include "testkit.h"

namespace {

constexpr double kMarginPt = 18;  // the PDF's quarter-inch printable edge

// Top of the first word starting with `word` on the first page, in points.
double wordTop(const QString& pdf, const QString& word) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  const QRegularExpression re(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(2).startsWith(word)) return m.captured(1).toDouble();
  }
  return -1;
}

class ReportPage : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = kit::PagePrinter::pdfOverride();
    pdf_ = testkit::tempDir() + QStringLiteral("/report.pdf");
    kit::PagePrinter::setPdfOverride(pdf_);
    kit::printer().setPaper(kit::Paper::A4);
    app::mainMenu()->setPagetype(QStringLiteral("a4"));
  }
  void TearDown() override { kit::PagePrinter::setPdfOverride(saved_); }

  // One page with the header and a body line at design y 3000; returns prfac.
  double printPage(const QString& title) {
    double scale = 0;
    EXPECT_TRUE(app::runReport([&] {
      scale = app::startReportPage(title);
      kit::Canvas& page = kit::printer().page();
      page.moveTo(0, 3000 * scale);
      page.print(QStringLiteral("Body line"));
      app::endReportPage();
    }));
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
    return scale;
  }

  QString saved_, pdf_;
};

TEST_F(ReportPage, HeaderReadsBackFromThePdfWithPictures) {
  printPage(QStringLiteral("Pipe span calculation"));
  const QString text = testkit::pdfText(pdf_);
  EXPECT_TRUE(text.contains(QStringLiteral("KARVELL - Piping Engineering, Design and Analysis")));
  EXPECT_TRUE(text.contains(QStringLiteral("Version: 4.00")));  // pdftotext folds the two blanks
  EXPECT_TRUE(text.contains(QStringLiteral("Pipe span calculation")));
  EXPECT_TRUE(text.contains(QString(108, QLatin1Char('_'))));
  EXPECT_FALSE(text.contains(QString(109, QLatin1Char('_'))));
  const QString today = printheader::headerDate(QDate::currentDate());
  const QRegularExpression sign(
      QStringLiteral("Calculation by: _{20}\\s+Checked by: _{22}\\s+") +
      QRegularExpression::escape(today));
  EXPECT_TRUE(sign.match(text).hasMatch()) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Body line")));
  // For a person to look at: <build>/pictures/report_header.png.
  testkit::savePdfPage(pdf_, QStringLiteral("report_header"), 100);
  // The order on the page: title line, version, report title, rule, signatures.
  EXPECT_LT(text.indexOf(QStringLiteral("KARVELL")), text.indexOf(QStringLiteral("Version")));
  EXPECT_LT(text.indexOf(QStringLiteral("Version")), text.indexOf(QStringLiteral("Pipe span")));
  EXPECT_LT(text.indexOf(QStringLiteral("Pipe span")), text.indexOf(QStringLiteral("____")));
  EXPECT_LT(text.indexOf(QStringLiteral("____")), text.indexOf(QStringLiteral("Calculation by")));
}

TEST_F(ReportPage, DateHasEnglishNamesWhateverTheLocale) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString d = printheader::headerDate(QDate(2014, 11, 25));
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(d, QStringLiteral("Tuesday, Nov 25, 2014"));
  EXPECT_EQ(printheader::headerDate(QDate(2026, 3, 1)), QStringLiteral("Sunday, Mar 1, 2026"));
}

struct PaperCase {
  const char* pagetype;
  double widthPt, heightPt;  // PDF page (whole points)
};

class ReportPaper : public ReportPage, public ::testing::WithParamInterface<PaperCase> {};

// Every vertical position is its design twips times prfac = printable height
// / 15000: A4 (842 - 36) pt = 16120 twips gives 1.07467, letter 15120 twips
// 1.008, quarto 14880 twips 0.992 (below 1: everything moves up).
TEST_P(ReportPaper, PageSizeAndScaledPositions) {
  const PaperCase c = GetParam();
  app::mainMenu()->setPagetype(QString::fromLatin1(c.pagetype));
  const double scale = printPage(QStringLiteral("Scaled page"));
  const QSizeF size = testkit::pdfPageSize(pdf_);
  EXPECT_NEAR(size.width(), c.widthPt, 0.01);
  EXPECT_NEAR(size.height(), c.heightPt, 0.01);
  const double printable = (c.heightPt - 2 * kMarginPt) * 20;
  EXPECT_NEAR(scale, printable / 15000, 1e-4);
  struct Line {
    const char* word;
    double designY;
  };
  const auto below = [&](const char* word, double designY) {
    return wordTop(pdf_, QString::fromLatin1(word)) - (kMarginPt + designY * scale / 20);
  };
  for (const Line l : {Line{"KARVELL", 445}, Line{"Calculation", 1523}, Line{"Body", 3000}})
    EXPECT_NEAR(below(l.word, l.designY), 0, 0.3) << l.word << " on " << c.pagetype;
  // The version and the title lines tab back to a column their position has
  // passed, so each prints one line (of its own font) below its position:
  // Arial lines are 1.15 em apart, 9.2 pt at 8 pt and 13.8 pt at 12 pt.
  EXPECT_NEAR(below("Version:", 600), 9.2, 0.4) << c.pagetype;
  EXPECT_NEAR(below("Scaled", 700), 13.8, 0.5) << c.pagetype;
}

INSTANTIATE_TEST_SUITE_P(Papers, ReportPaper,
                         ::testing::Values(PaperCase{"a4", 595, 842}, PaperCase{"letter", 612, 792},
                                           PaperCase{"quarto", 610, 780}));

TEST_F(ReportPage, UnknownPaperCodeLeavesThePaperAlone) {
  app::mainMenu()->setPagetype(QStringLiteral("letter"));
  printPage(QStringLiteral("First"));
  app::mainMenu()->setPagetype(QStringLiteral("A4"));  // capitals match no code
  printPage(QStringLiteral("Second"));
  EXPECT_NEAR(testkit::pdfPageSize(pdf_).height(), 792, 0.01);
  // Each report unloaded printheader, so the second page has its own header.
  const QString text = testkit::pdfText(pdf_);
  EXPECT_TRUE(text.contains(QStringLiteral("KARVELL")));
  EXPECT_TRUE(text.contains(QStringLiteral("Second")));
}

TEST_F(ReportPage, PrfacHoldsTheScaleWhileLoaded) {
  app::mainMenu()->setProgname(QStringLiteral("Held"));
  auto* h = kit::form<printheader>();
  EXPECT_EQ(h->prfacText(), kit::generalText(kit::printer().scaleHeight() / 15000));
  EXPECT_GT(h->prfac(), 1.07);
  // Loading again while loaded prints no second header.
  EXPECT_EQ(kit::form<printheader>(), h);
  app::endReportPage();
  EXPECT_EQ(testkit::pdfText(pdf_).count(QStringLiteral("KARVELL")), 1);
}

TEST_F(ReportPage, PrinterFailureEndsTheReportWithAMessage) {
  kit::PagePrinter::setPdfOverride(QStringLiteral("/nonexistent-dir/report.pdf"));
  bool bodyRan = false;
  const bool ok = app::runReport([&] {
    app::startReportPage(QStringLiteral("Failing report"));
    bodyRan = true;
    app::endReportPage();
  });
  EXPECT_FALSE(ok);
  EXPECT_FALSE(bodyRan);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printcontrol")));
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QStringLiteral("\"Failing report\" was not printed")));
  // The next report prints normally.
  kit::PagePrinter::setPdfOverride(pdf_);
  printPage(QStringLiteral("Next report"));
  EXPECT_TRUE(testkit::pdfText(pdf_).contains(QStringLiteral("Next report")));
}

TEST_F(ReportPage, FailureAfterTheHeaderDropsThePageAndThePrintWindows) {
  const bool ok = app::runReport([&] {
    app::startReportPage(QStringLiteral("Half printed"));
    kit::form<printcontrol>();
    kit::printer().page().print(QStringLiteral("first lines"));
    throw kit::PrintError("The printer did not accept the report.");
  });
  EXPECT_FALSE(ok);
  EXPECT_FALSE(kit::printer().isPrinting());
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printcontrol")));
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            QStringLiteral("The report \"Half printed\" was not printed.\n"
                           "The printer did not accept the report."));
  EXPECT_FALSE(QFile::exists(pdf_));  // no half page left behind
}

struct PositionCase {
  const char* x;
  const char* y;
  float wantX, wantY;
  int failed;
};

class PicturePosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PicturePosition, SingleXAndSixteenBitY) {
  const PositionCase c = GetParam();
  float x = -1, y = -1;
  EXPECT_EQ(app::picturePosition(QString::fromLatin1(c.x), QString::fromLatin1(c.y), x, y), c.failed);
  EXPECT_FLOAT_EQ(x, c.wantX);
  EXPECT_FLOAT_EQ(y, c.wantY);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PicturePosition,
    ::testing::Values(PositionCase{"", "", 0, 0, 0}, PositionCase{"1234.5", "2.5", 1234.5f, 2, 0},
                      PositionCase{"0", "3.5", 0, 4, 0},  // halves go to the even integer
                      PositionCase{"abc", "-2.5", 0, -2, 0}, PositionCase{"10", "32767.4", 10, 32767, 0},
                      PositionCase{"10", "32767.5", 10, 0, 1},  // rounds to 32768: no fit
                      PositionCase{"10", "-32768.5", 10, -32768, 0},
                      PositionCase{"10", "40000", 10, 0, 1}, PositionCase{"1e39", "40000", 0, 0, 2}));

TEST_F(ReportPage, PicturePrintsAtItsPositionOrSaysWhyNot) {
  EXPECT_TRUE(app::runReport([&] {
    const double scale = app::startReportPage(QStringLiteral("Pictures"));
    auto* pc = kit::form<printcontrol>();
    pc->printposx()->setText(kit::generalText(1440 * scale));
    pc->printposy()->setText(QStringLiteral("40000"));
    pc->Picture1()->resize(96, 96);
    pc->Picture1()->setDrawing([](kit::Canvas& c) {
      c.setScale(0, 0, 1, 1);
      c.box(0, 0, 1, 1, kit::Canvas::Box::Filled);
    });
    app::printpicture(kit::printer(), *pc->Picture1());
    kit::Forms::unload(pc);
    testkit::flushDeletes();
    // An empty Picture1 prints nothing and says so.
    app::printpicture(kit::printer(), *kit::form<printcontrol>()->Picture1());
    kit::Forms::unload(QStringLiteral("printcontrol"));
    app::endReportPage();
  }));
  ASSERT_EQ(testkit::messages().size(), 2u);
  EXPECT_EQ(testkit::messages()[0].text, QStringLiteral("PrintPicture failed6Overflow"));
  EXPECT_EQ(testkit::messages()[1].text, QStringLiteral("PrintPicture failed481Invalid picture"));
  // The picture went to y 0: a black inch square from x = 1 inch times the
  // scale; at 72 dpi that is 18 + 77.4 = 95.4 pt across, 18 pt down.
  const QString base = testkit::tempDir() + QStringLiteral("/pic");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"),
                                                  QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                  pdf_, base});
  const QImage page(base + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_LT(qGray(page.pixel(100, 22)), 128);
  EXPECT_LT(qGray(page.pixel(164, 86)), 128);
  EXPECT_GT(qGray(page.pixel(90, 22)), 128);
}

TEST(ReportPdfPath, DataDirectoryAndTitle) {
  const QString dir = testkit::tempDir();
  app::mainMenu()->setUserdir(dir);
  app::mainMenu()->setCurrentprog(QStringLiteral("currentprog"));  // no module has run
  EXPECT_EQ(app::defaultPdfPath(QStringLiteral("Pipe support: shoe")),
            dir + QStringLiteral("/Pipe support_ shoe.pdf"));
  EXPECT_EQ(app::defaultPdfPath(QString()), dir + QStringLiteral("/report.pdf"));
  // A title ending in a full stop gives one dot before the type.
  EXPECT_EQ(app::defaultPdfPath(QStringLiteral("PIPE DATA - WEIGHTS WITH CLADDING.")),
            dir + QStringLiteral("/PIPE DATA - WEIGHTS WITH CLADDING.pdf"));
  EXPECT_EQ(app::defaultPdfPath(QStringLiteral("...")), dir + QStringLiteral("/report.pdf"));
}

// The name offered names the module and the report's title, never a bare
// "report.pdf" while a module runs.
TEST(ReportPdfPath, ModuleAndTitle) {
  const QString dir = testkit::tempDir();
  app::mainMenu()->setUserdir(dir);
  const struct {
    const char *module, *title, *file;
  } cases[] = {
      {"Clamp Connectors", "Clamp Connector Design and Analysis", "Clamp Connectors - Clamp Connector Design and Analysis"},
      {"Jacketed Pipe Design and Analysis", "JACKETED PIPE DESIGN AND ANALYSIS", "JACKETED PIPE DESIGN AND ANALYSIS"},
      {"Various Quick Calculations", "", "Various Quick Calculations"},
      {"Pipe Supports", "Shoe: heat / wind", "Pipe Supports - Shoe_ heat _ wind"},
      {"", "", "report"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(app::defaultPdfPath(QString::fromLatin1(c.module), QString::fromLatin1(c.title)),
              dir + QLatin1Char('/') + QString::fromLatin1(c.file) + QStringLiteral(".pdf"))
        << c.module << " | " << c.title;
  // The running module comes from the main menu.
  app::mainMenu()->setCurrentprog(QStringLiteral("Various Quick Calculations"));
  EXPECT_EQ(app::defaultPdfPath(QStringLiteral("FORCES DUE TO LIQUID SLUG FLOW AT AN ELBOW")),
            dir + QStringLiteral("/Various Quick Calculations - FORCES DUE TO LIQUID SLUG FLOW AT AN ELBOW.pdf"));
  app::mainMenu()->setCurrentprog(QStringLiteral("currentprog"));
}

}  // namespace
