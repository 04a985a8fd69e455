// The trunnion report printed to PDF from the Print button: its lines in
// order for both golden cases (component block and weld block), the inputs
// as typed and the results as shown; the pages looked at as PNG.
#include "kit/pageprinter.h"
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
  void savePage(const QString& name) const { testkit::savePdfPage(pdf, name, 80); }
  QString pdf;
};

TEST_F(TrunnionReport, PipeFullPenetrationPrintsTheComponentBlock) {
  runCase1();
  print();
  expectInOrder({"PIPE TRUNNION TO ASME III App. Y-5000(2008a) and Case N-392-3",
                 "File Name: filename",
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

TEST_F(TrunnionReport, FilletReportNamesAFailedHiddenCheck) {
  open("si");
  click(w->Optell);
  click(w->Optupset);
  typeAll(kCase2);
  type(field("wmin"), "60000");
  click(w->Commexec);
  EXPECT_EQ(cell("lblwarn2"), "Failed Y-5410 checks: SNTS:");
  print();
  expectInOrder({"DESIGN IS NOT ACCEPTABLE.", "Failed Y-5410 checks: SNTS:", "NOTES:"});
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
