// The trunnion report printed to PDF from the Print button: its lines in
// order for both golden cases (component block and weld block), the inputs
// as typed and the results as shown; the pages looked at as PNG.
#include <QImage>
#include <QPainter>

#include "datafiles/record.h"
#include "kit/canvas.h"
#include "kit/val.h"
#include "kit/pageprinter.h"
#include "modules/trunnion/trunnioncaptionscalc.h"
#include "trunnion_window_fixture.h"

namespace {

using namespace trunniontest;

class TrunnionReport : public TrunnionWindow {
 protected:
  void SetUp() override {
    pdf = testkit::tempDir() + QStringLiteral("/trunnion.pdf");
    kit::PagePrinter::setPdfOverride(pdf);
  }
  void TearDown() override { kit::PagePrinter::setPdfOverride(QString()); }
  QStringList lines() const {
    QStringList out;
    for (QString l : testkit::pdfText(pdf).split(QLatin1Char('\n'))) {
      l = l.simplified();
      if (!l.isEmpty()) out << l;
    }
    return out;
  }
  void print() {
    ASSERT_NE(results(), nullptr);
    click(kit::control<QPushButton>(results(), "Command1"));
    ASSERT_TRUE(w->Commprint->isEnabled());
    testkit::resetMessages();
    click(w->Commprint);
    EXPECT_EQ(messageTexts(), QStringList{});
  }
  // Each expected fragment on its own line, in this order.
  void expectInOrder(const QStringList& want) const {
    const QStringList got = lines();
    int at = 0;
    for (const QString& w : want) {
      int found = -1;
      for (int i = at; i < got.size(); ++i)
        if (got[i].contains(w)) {
          found = i;
          break;
        }
      EXPECT_GE(found, 0) << "not found after line " << at << ": " << w.toStdString() << "\n"
                          << got.join(QLatin1Char('\n')).toStdString();
      if (found >= 0) at = found;
    }
  }
  void savePage(const QString& name) const {
    testkit::savePdfPage(pdf, name, 80);
    testkit::keepPdf(pdf, name);
  }
  QString pdf;
};

TEST_F(TrunnionReport, PipeFullPenetrationPrintsTheComponentBlock) {
  runCase1();
  print();
  // Never saved: no file name, not the label's placeholder.
  EXPECT_FALSE(lines().join(QLatin1Char(' ')).contains(QStringLiteral("filename"))) << lines().join(' ').toStdString();
  expectInOrder({"PIPE TRUNNION TO ASME III App. Y-5000(2008a) and Case N-392-3",
                 "Project:",
                 "INPUT DATA: PERPENDICULAR PIPE ATTACHMENT, FULL PENETRATION",
                 "SERVICE LEVEL: NORMAL",
                 "LOCAL MOMENTS DEFINED",
                 "Pipe / Elbow Properties:",
                 "Outside Diameter PDo: 273.1 mm.",
                 "Stress Red. Factor f: 1.0",
                 "Trunnion Data:",
                 "Yield Str. at Temp SyT: 220 MPa",
                 "Imposed Loads",
                 "Q1 N. Q2 N. W N. MN Nm ML Nm MT Nm",
                 "Max Loading 4000 3500 8500 1700 1800 400",
                 "RESULTS: Y-5300 Component Moments: N.mm Y-5410(a) Component Stresses: MPa",
                 "Moment MA: 509901.951 Stress SMT: 52.648",
                 "Y-5410 (b) Ref. Stress Dir. Value Allowed MPa",
                 "NC-3652 eq.8 SSL: 74.718 195.000 OK",
                 "Y-5410 (c) SNTS: 337.309 440.000 OK",
                 "Shear: 14.136 220.000 OK",
                 "DESIGN IS ACCEPTABLE.",
                 "NOTES:",
                 "including corrosion and tolerance. This is a conservative approach."});
  EXPECT_FALSE(lines().join(' ').contains("Y-5420"));
  EXPECT_FALSE(lines().join(' ').contains("elbows are short radius"));
}

TEST_F(TrunnionReport, ElbowFilletPrintsTheWeldBlock) {
  runCase2();
  print();
  expectInOrder({"ELBOW TRUNNION TO ASME III App. Y-5000(2008a), Case N-392-3 and EPRI TR-107453",
                 "INPUT DATA: CENTRE LINE LOCATED ELBOW ATTACHMENT, FILLET WELD OR PARTIAL PEN.",
                 "SERVICE LEVEL: UPSET",
                 "LOCAL MOMENTS CALCULATED FROM IMPOSED FORCES",
                 "Bend Radius Brad: 304.8 mm.",
                 "Fillet Weld Properties",
                 "Weld Throat Thickness Wtt: 4.243 mm.",
                 "Length to C.L. Tlen: 600 mm.",
                 "Weld Area Aw: 2472.745 mm^2",
                 "Fillet Weld Size (mm.) 6 mm",
                 "Q1 N. Q2 N. W N.",
                 "Max Loading 2000 2500 17000",
                 "RESULTS: Y-5420 Weld Stresses:",
                 "Combined stresses as equation 7: 37.926 MPa OK",
                 "Allowed Stress (Eq. 8): 220.000 MPa",
                 "DESIGN IS ACCEPTABLE.",
                 "NOTES:",
                 "The method assumes that elbows are short radius 1.0D or long radius 1.5D"});
  EXPECT_FALSE(lines().join(' ').contains("Y-5410 (b)"));
}

TEST_F(TrunnionReport, FilletReportNamesFailedHiddenChecksWithValuesPictures) {
  runCase2("60000");
  EXPECT_EQ(cell("lblwarn2"), "Failed Y-5410 checks (MPa):  SNTS: 529.076 > 440.000");
  print();
  expectInOrder({"DESIGN IS NOT ACCEPTABLE.", "Failed Y-5410 checks (MPa): SNTS: 529.076 > 440.000", "NOTES:"});
  // Many failed checks: three a line, every number printed, the notes after.
  failEveryCheck();
  const QStringList failed = cell("lblwarn2").split(QLatin1String(trunnion::kFailedSeparator));
  ASSERT_GE(failed.size(), 4);
  print();
  QStringList want{"DESIGN IS NOT ACCEPTABLE."};
  for (QString f : failed) want << f.remove(QStringLiteral("Failed Y-5410 checks (MPa):")).simplified();
  want << "NOTES:" << "The method assumes that elbows are short radius 1.0D or long radius 1.5D";
  const QString text = lines().join(QLatin1Char(' '));
  testkit::expectInOrder(text, want);
  savePage(QStringLiteral("trunnion_report_fillet_failed"));
}

// A check a hair over its allowable prints the digits the window shows.
TEST_F(TrunnionReport, FailureByAHairPrintsTheDigitsThatSayItPictures) {
  runCase1();
  type(field("shpin"), QStringLiteral("49.81218"));
  type(field("shtin"), QStringLiteral("49.81218"));
  click(w->Commexec);
  print();
  expectInOrder({"Y-5410 (b) Ref. Stress Dir. Value Allowed MPa", "NC-3652 eq.8 SSL: 74.71828 74.71827 *FAIL*",
                 "NC-3653.1 eq. 9 SOL: 78.971 89.662 OK", "DESIGN IS NOT ACCEPTABLE."});
  savePage(QStringLiteral("trunnion_report_hair"));
}

// The sketch keeps all of itself, the trunnion's rectangle too, inside its
// box, on the printed page and in the window's picture boxes: drawn with a
// margin round the box, no ink falls in the margin.
TEST(TrunnionSketch, SketchStaysInsideItsBox) {
  struct Case {
    const char* what;
    trunnion::Sketch which;
    double width, height;  // twips
  };
  const Case cases[] = {
      {"printed pipe", trunnion::Sketch::Pipe, trunnion::kSketchWidth, trunnion::kSketchHeight},
      {"printed elbow", trunnion::Sketch::Elbow, trunnion::kSketchWidth, trunnion::kSketchHeight},
      {"window pipe", trunnion::Sketch::Pipe, 3600, 3000},
      {"window elbow", trunnion::Sketch::Elbow, 3600, 3000},
      {"window forces only", trunnion::Sketch::WithLength, 3600, 3000},
  };
  constexpr double m = 1500;  // twips of margin
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    QImage img(qRound((k.width + 2 * m) / 15), qRound((k.height + 2 * m) / 15), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);  // 96 dpi: 15 twips a pixel
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      kit::Canvas c(p);
      c.setScale(-m, -m, c.areaTwips().width(), c.areaTwips().height());
      trunnion::drawSketch(c, k.which, k.width, k.height);
    }
    const QRect box(qRound(m / 15) - 1, qRound(m / 15) - 1, qRound(k.width / 15) + 2, qRound(k.height / 15) + 2);
    int outside = 0, inside = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) ++(box.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
  }
}

// Every load typed with a minus sign: the results window shows, label for
// label, what the sizes give; the window and the page say the sizes are
// taken, the page prints the loads as typed; a data file of the case reads
// back to the same results. Pipe with defined moments, elbow with moments
// calculated from the forces.
TEST_F(TrunnionReport, SignedLoadsAreTakenByTheirSizeOnScreenOnPaperAndReadBackPictures) {
  struct Case {
    const char* name;
    bool elbow;
    const char* maxLoading;  // the printed row of the loads typed negative
  };
  const Case cases[] = {{"pipe", false, "Max Loading -4000 -3500 -8500 -1700 -1800 -400"},
                        {"elbow", true, "Max Loading -2000 -2500 -17000"}};
  auto shown = [] {
    QStringList out;
    for (const QLabel* l : results()->findChildren<QLabel*>())
      if (l->isVisibleTo(results())) out << l->objectName() + QLatin1Char('=') + l->text();
    return out;
  };
  const QString note = QString::fromLatin1(trunnion::kLoadsBySize);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.elbow ? runCase2() : runCase1();
    ASSERT_EQ(messageTexts(), QStringList{});
    EXPECT_FALSE(w->signnote->isVisible());
    const QStringList sizes = shown();
    print();
    EXPECT_FALSE(lines().join(QLatin1Char(' ')).contains(note));

    for (const auto& column : w->loads)
      for (QLineEdit* f : column)
        if (f->isVisible() && kit::Val(f->text()) != 0) type(f, QStringLiteral("-") + f->text());
    EXPECT_TRUE(w->signnote->isVisible());
    EXPECT_EQ(w->signnote->text(), note);
    testkit::savePng(w, QStringLiteral("trunnion_signed_loads_") + QString::fromLatin1(c.name));
    testkit::expectHeardAndLegible();
    testkit::resetMessages();
    click(w->Commexec);
    ASSERT_EQ(messageTexts(), QStringList{});
    EXPECT_EQ(shown(), sizes);
    print();
    expectInOrder({"Imposed Loads", c.maxLoading, "RESULTS:", "NOTES:", note});
    savePage(QStringLiteral("trunnion_report_signed_") + QString::fromLatin1(c.name));

    const datafiles::Record& ytr = *datafiles::findRecord("ytr");
    const QString path = testkit::tempDir() + QStringLiteral("/signed.ytr");
    ASSERT_TRUE(datafiles::saveRecord(ytr, path).ok);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    open("eng");
    ASSERT_EQ(datafiles::loadRecord(ytr, path), QString());
    EXPECT_TRUE(w->signnote->isVisible());
    testkit::resetMessages();
    click(w->Commexec);
    ASSERT_EQ(messageTexts(), QStringList{});
    EXPECT_EQ(shown(), sizes);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(TrunnionReport, ReportPagesPictures) {
  runCase1();
  print();
  savePage(QStringLiteral("trunnion_report_pipe"));
  kit::Forms::unload(w);
  testkit::flushDeletes();
  runCase2();
  print();
  savePage(QStringLiteral("trunnion_report_elbow"));
}

}  // namespace
