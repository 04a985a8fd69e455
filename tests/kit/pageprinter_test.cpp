#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "kit/pageprinter.h"
#include "kit/ui/picturebox.h"
#include "testkit.h"

namespace {

// The first page rendered at 72 dpi, so one pixel is one point (20 twips).
QImage pdfPage72(const QString& path) {
  const QString base = QFileInfo(path).absolutePath() + QStringLiteral("/page");
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), path, base});
  return QImage(base + QStringLiteral(".png"));
}

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

class PagePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = kit::PagePrinter::pdfOverride();
    pdf_ = testkit::tempDir() + QStringLiteral("/out.pdf");
    kit::PagePrinter::setPdfOverride(pdf_);
  }
  void TearDown() override {
    kit::printer().killDoc();
    kit::printer().setPaper(kit::Paper::A4);
    kit::PagePrinter::setPdfOverride(saved_);
    kit::PagePrinter::setPdfChooser({});
  }
  QString saved_, pdf_;
};

struct PaperCase {
  kit::Paper paper;
  double widthPt, heightPt;
};

class PaperSizes : public PagePrinterTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperSizes, PageAndPrintableArea) {
  const PaperCase c = GetParam();
  kit::PagePrinter& pr = kit::printer();
  pr.setPaper(c.paper);
  const double w = pr.scaleWidth(), h = pr.scaleHeight();
  pr.page().print(QStringLiteral("paper"));
  EXPECT_EQ(pr.endDoc(), pdf_);
  const QSizeF s = testkit::pdfPageSize(pdf_);
  EXPECT_NEAR(s.width(), c.widthPt, 1.0);  // PDF page sizes are whole points
  EXPECT_NEAR(s.height(), c.heightPt, 1.0);
  // Printable area: the page less a quarter inch all round, in twips (20 a
  // point), to the device pixel (1.2 twips at 1200 dpi).
  EXPECT_NEAR(w, (s.width() - 36) * 20, 1.2);
  EXPECT_NEAR(h, (s.height() - 36) * 20, 1.2);
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperSizes,
                         ::testing::Values(PaperCase{kit::Paper::A4, 595.28, 841.89},
                                           PaperCase{kit::Paper::Letter, 612, 792},
                                           PaperCase{kit::Paper::Quarto, 609.45, 779.53}));

TEST_F(PagePrinterTest, TextPagesAndTrueSizeImages) {
  kit::PagePrinter& pr = kit::printer();
  pr.setDocumentName(QStringLiteral("Test report"));
  kit::Canvas& c = pr.page();
  c.setFont(QStringLiteral("Arial"), 12, true);
  c.moveTo(1440, 1440);
  c.print(QStringLiteral("First page text"));
  // A 96 dpi picture of 96 x 48 pixels prints 1 x 0.5 inch; a canvas drawing
  // of 1440 x 1440 twips prints 1 inch square.
  QImage img(96, 48, QImage::Format_RGB32);
  img.fill(Qt::black);
  pr.drawImage(1440, 2880, img);
  pr.drawPicture(4320, 2880, 1440, 1440, [](kit::Canvas& cv) {
    cv.setScale(0, 0, 10, 10);
    cv.box(0, 0, 10, 10, kit::Canvas::Box::Filled);
  });
  pr.newPage();
  EXPECT_EQ(pr.page().currentY(), 0);
  pr.page().print(QStringLiteral("Second page text"));
  pr.endDoc();
  EXPECT_FALSE(pr.isPrinting());

  const QString text = testkit::pdfText(pdf_);
  EXPECT_TRUE(text.contains(QStringLiteral("First page text")));
  EXPECT_TRUE(text.contains(QStringLiteral("Second page text")));
  EXPECT_TRUE(text.contains(QChar(0x0c)));  // two pages
  const QImage page = pdfPage72(pdf_);
  ASSERT_FALSE(page.isNull());
  // Margin 18 pt; the picture spans x 90..162, y 162..198 pt; the drawing x 234..306, y 162..234.
  EXPECT_TRUE(dark(page, 92, 164));
  EXPECT_TRUE(dark(page, 160, 196));
  EXPECT_FALSE(dark(page, 165, 180));
  EXPECT_FALSE(dark(page, 120, 202));
  EXPECT_TRUE(dark(page, 236, 164));
  EXPECT_TRUE(dark(page, 304, 232));
  EXPECT_FALSE(dark(page, 310, 200));
  EXPECT_FALSE(dark(page, 270, 238));
}

TEST_F(PagePrinterTest, UnwritableFileEndsTheDocumentWithAnError) {
  kit::PagePrinter::setPdfOverride(QStringLiteral("/nonexistent-dir/report.pdf"));
  EXPECT_THROW(kit::printer().page(), kit::PrintError);
  EXPECT_FALSE(kit::printer().isPrinting());
  // The next report starts afresh.
  kit::PagePrinter::setPdfOverride(pdf_);
  kit::printer().page().print(QStringLiteral("after"));
  EXPECT_EQ(kit::printer().endDoc(), pdf_);
  EXPECT_TRUE(testkit::pdfText(pdf_).contains(QStringLiteral("after")));
}

TEST_F(PagePrinterTest, WithoutPrinterTheChooserNamesTheFile) {
  if (kit::PagePrinter::systemPrinterAvailable()) GTEST_SKIP() << "a printer is installed";
  kit::PagePrinter::setPdfOverride({});
  QString asked;
  kit::PagePrinter::setPdfChooser([&](const QString& name) {
    asked = name;
    return QString();
  });
  kit::printer().setDocumentName(QStringLiteral("Pipe spans"));
  EXPECT_THROW(kit::printer().page(), kit::PrintError);  // cancelled
  EXPECT_EQ(asked, QStringLiteral("Pipe spans"));
  kit::PagePrinter::setPdfChooser([&](const QString&) { return pdf_; });
  kit::printer().page().print(QStringLiteral("chosen"));
  EXPECT_EQ(kit::printer().endDoc(), pdf_);
}

TEST_F(PagePrinterTest, PictureBoxDrawsTheSameOnScreenAndPaper) {
  kit::PictureBox box(QStringLiteral("Picture1"));
  box.resize(96, 96);
  box.setDrawing([](kit::Canvas& cv) {
    cv.setScale(0, 0, 100, 100);
    cv.box(0, 0, 50, 50, kit::Canvas::Box::Filled);
  });
  EXPECT_EQ(box.objectName(), QStringLiteral("Picture1"));
  const QImage shown = box.image();
  EXPECT_TRUE(dark(shown, 10, 10));
  EXPECT_FALSE(dark(shown, 80, 80));
  kit::printer().drawPicture(0, 0, box.widthTwips(), box.heightTwips(), box.drawing());
  kit::printer().endDoc();
  const QImage page = pdfPage72(pdf_);
  // 96 px = 1 inch: the filled quarter spans 18..54 pt.
  EXPECT_TRUE(dark(page, 20, 20));
  EXPECT_TRUE(dark(page, 52, 52));
  EXPECT_FALSE(dark(page, 60, 60));
}

}  // namespace
