// The results window's two drawings and the printed drawing page.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "flange/results/drawingpage.h"
#include "kit/pageprinter.h"
#include "kit/twips.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "../input/flange_fixture.h"
#include "plots_fixture.h"
#include "testkit.h"

namespace {

class DrawingPage : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = kit::PagePrinter::pdfOverride();
    pdf_ = testkit::tempDir() + QStringLiteral("/page2.pdf");
    kit::PagePrinter::setPdfOverride(pdf_);
  }
  void TearDown() override {
    kit::printer().killDoc();
    kit::PagePrinter::setPdfOverride(saved_);
  }
  // The page as PNG beside the window pictures, for a person to look at.
  void savePage(const QString& name) { testkit::savePdfPage(pdf_, name, 100); }
  QString saved_, pdf_;
};

}  // namespace

// The design window's cells in millimetres give the flange in inches: the
// NPS 4 class 150 weld neck, 9.0 OD, 0.06 raised face, eight 5/8 studs.
class DrawingInputFromWindow : public FlangeWindow {};

TEST_F(DrawingInputFromWindow, ReadsTheDesignWindowByNameWithPictures) {
  EXPECT_FALSE(flange::drawingInputFromFlangeinput1().has_value());
  open("si");
  userWeldNeck();
  auto in = flange::drawingInputFromFlangeinput1();
  ASSERT_TRUE(in.has_value());
  EXPECT_TRUE(in->si);
  EXPECT_NEAR(in->A, 9.0, 1e-9);
  EXPECT_NEAR(in->B, 4.026, 1e-9);
  EXPECT_NEAR(in->rf, 0.06, 1e-9);
  EXPECT_NEAR(in->db, 0.625, 1e-9);
  EXPECT_DOUBLE_EQ(in->n, 8);
  EXPECT_EQ(in->facing, flange::FlangeDrawingInput::Facing::RfFlat);
  EXPECT_EQ(in->type, flange::FlangeDrawingInput::Type::WeldNeck);
  QWidget host;
  host.resize(kit::twipsToPixelsX(9600), kit::twipsToPixelsY(8100));
  flange::drawScalePlots(&host, *in);
  testkit::savePng(&host, "scaleplots_nps4_class150_si");
  choose("Optflatf");
  EXPECT_DOUBLE_EQ(flange::drawingInputFromFlangeinput1()->rf, 0);
}

// The results window's pictures: both drawings with their captions as named
// labels; then the page prints from the drawings alone, after the window is
// gone, with its notes and clearances.
TEST_F(DrawingPage, WindowPicturesAndPrintedPage) {
  auto host = std::make_unique<QWidget>();
  host->resize(kit::twipsToPixelsX(9600), kit::twipsToPixelsY(8100));
  (new QLabel(host.get()))->setObjectName("outpic1");  // a design-time placeholder
  const auto drawn = flange::drawScalePlots(host.get(), plotstest::workedFlange());
  auto* outpic1 = host->findChild<kit::PictureBox*>("outpic1");
  auto* outpic2 = host->findChild<kit::PictureBox*>("outpic2");
  ASSERT_NE(outpic1, nullptr);
  ASSERT_NE(outpic2, nullptr);
  EXPECT_EQ(host->findChildren<QWidget*>("outpic1").size(), 1);
  EXPECT_EQ(outpic1->findChild<QLabel*>("Label4")->text(), "Scale Section Plot");
  EXPECT_EQ(outpic1->findChild<QLabel*>("scalename")->text(), "2 in. to scale");
  EXPECT_EQ(outpic2->findChild<QLabel*>("boltspace")->text(), " 1.36");
  EXPECT_FALSE(outpic2->findChild<QLabel*>("Lbloddbolt")->isVisibleTo(outpic2));
  // Stud length and weights in the intermediate design data.
  if (kit::Form* data = kit::Forms::find("asmeout2")) {
    EXPECT_EQ(data->findChild<QLabel*>("Label115")->text(), "4.86");
    EXPECT_EQ(data->findChild<QLabel*>("Label116")->text(), "46.3");
    EXPECT_EQ(data->findChild<QLabel*>("Label117")->text(), "12.8");
  } else {
    ADD_FAILURE() << "asmeout2 was not loaded";
  }
  testkit::savePng(outpic1, "sectionplot_worked");
  testkit::savePng(outpic2, "endview_worked");
  testkit::savePng(host.get(), "scaleplots_window");
  host.reset();

  flange::scaleplots(kit::printer(), drawn);
  EXPECT_FALSE(kit::printer().isPrinting());
  const QString text = testkit::pdfText(pdf_);
  for (const char* line : {"SCALE SECTION PLOT", "SCALE QUARTER END VIEW", "Scale marker denotes 2in.",
                           "(Not to same scale as section plot)", "Arrow denotes the location of",
                           "Approx clearance from edge of nut (in.)", "gasket reaction diameter 'G'",
                           "(nut OD = 1.85 x bolt OD)", "Nut to nut: 1.36", "Nut to OD (A): 0.24",
                           "Nut to hub (g1) 0.88", "Page 2 of 2"})
    EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
  // The heading of the clearances is printed once, with the unit.
  EXPECT_EQ(text.count("Approx clearance from edge of nut"), 1);
  EXPECT_FALSE(text.contains("Scale Section Plot"));  // the window's captions are not printed
  EXPECT_LT(text.indexOf("SCALE SECTION PLOT"), text.indexOf("Page 2 of 2"));
  savePage("drawingpage_worked");
}

// Millimetre flange with six bolts: the 50 mm notes, and no clearance values
// when the bolts could not be drawn.
TEST_F(DrawingPage, MetricPageWithOddBoltsWithPictures) {
  auto in = plotstest::fromCells(plotstest::cellTexts(plotstest::workedFlange(), 25.4), true,
                                 flange::FlangeDrawingInput::Facing::RingJoint,
                                 flange::FlangeDrawingInput::Type::SlipOn);
  in.W = 0.438;
  in.Gr = 8.312;
  in.rf = 0.25;
  in.n = 6;
  QWidget host;
  const auto drawn = flange::drawScalePlots(&host, in);
  EXPECT_TRUE(host.findChild<kit::PictureBox*>("outpic2")->findChild<QLabel*>("Lbloddbolt")->isVisibleTo(&host));
  testkit::savePng(host.findChild<kit::PictureBox*>("outpic1"), "sectionplot_rtj_slipon_si");
  testkit::savePng(host.findChild<kit::PictureBox*>("outpic2"), "endview_six_bolts");
  flange::scaleplots(kit::printer(), drawn);
  const QString text = testkit::pdfText(pdf_);
  EXPECT_TRUE(text.contains("Scale marker denotes 50mm."));
  EXPECT_TRUE(text.contains("Approx clearance from edge of nut (mm.)"));
  EXPECT_FALSE(text.contains("Nut to nut: "));
  EXPECT_TRUE(text.contains("Page 2 of 2"));
  savePage("drawingpage_si_six_bolts");
}

// English weld neck, THL 5.56 in. and A - B 6.5 in.: the defined scale
// (4000/6.5) put the hub end and the pipe stub above the picture. The whole
// section shows on screen and prints on the page.
TEST_F(DrawingPage, LongHubShowsWholeOnScreenAndPageWithPictures) {
  QWidget host;
  const auto drawn = flange::drawScalePlots(&host, plotstest::longHubFlange());
  EXPECT_GE(drawn.section.yT, 420 - 1e-6);
  EXPECT_LT(drawn.section.s, 4000 / 6.5);
  testkit::savePng(host.findChild<kit::PictureBox*>("outpic1"), "sectionplot_long_hub");
  flange::scaleplots(kit::printer(), drawn);
  EXPECT_TRUE(testkit::pdfText(pdf_).contains("Page 2 of 2"));
  savePage("drawingpage_long_hub");
}

// Page 1 still open: the drawing page follows it in the same document.
TEST_F(DrawingPage, FollowsAnOpenReport) {
  kit::printer().page().print(QStringLiteral("Page 1 of 2"));
  flange::scaleplots(kit::printer(), {plotstest::workedFlange(), flange::sectionPlot(plotstest::workedFlange()),
                                      flange::endView(plotstest::workedFlange())});
  const QString text = testkit::pdfText(pdf_);
  EXPECT_TRUE(text.contains("Page 1 of 2"));
  EXPECT_TRUE(text.contains("Page 2 of 2"));
  EXPECT_TRUE(text.contains(QChar('\f')));
}
