// The tee design report printed to PDF through Print and the print-title
// dialog: B31.3 with and without a ring, EN; rows in order; the last complete
// Execute printed even after a resize closed the results window.
#include "branch_window_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "app/printdata.h"
#include "datafiles/record.h"
#include "kit/ui/accessible.h"
#include "kit/pageprinter.h"

namespace {

using testkit::expectInOrder;

class TeeReport : public TeeWindow {
 protected:
  QString print(const char* keep, const char* title1 = nullptr) {
    click("Cmdprint");
    auto* pd = kit::Forms::find<Printdata>();
    EXPECT_NE(pd, nullptr);
    if (!pd) return {};
    if (title1) testkit::type(pd->Txttitl1(), QString::fromLatin1(title1));
    testkit::click(kit::control<QPushButton>(pd, "Command1"));
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    const QString copy = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(keep));
    QFile::remove(copy);
    QFile::copy(pdf, copy);
    // One page, whatever the code and the ring.
    EXPECT_EQ(testkit::savePdfPages(copy, QStringLiteral("report_") + QString::fromLatin1(keep), 80).size(), 1);
    EXPECT_EQ(kit::Forms::find<Printdata>(), nullptr);
    pdf_ = copy;
    keep_ = QString::fromLatin1(keep);
    return testkit::pdfText(copy, true);
  }
  // The sketch of the page just printed is whole and clear of the text: its
  // labels (`left` and `right` the labels at its two ends) stand right of the
  // title lines and above the first input row, and below its centre-line
  // label `axis` the header's two lower walls are drawn across it.
  void expectWholeSketch(const char* axis, const char* left, const char* right, const QStringList& labels) {
    const std::vector<PdfWord> words = pdfWords(pdf_);
    const PdfWord* header = find(words, "HEADER", 1e9);
    const PdfWord* details = find(words, "Details", 1e9, true);
    ASSERT_TRUE(header && details);
    for (const QString& l : labels) {
      const PdfWord* w = find(words, l, header->box.top());
      ASSERT_NE(w, nullptr) << l.toStdString() << " not printed above the input rows";
      EXPECT_GT(w->box.left(), details->box.right()) << l.toStdString();
    }
    const PdfWord* a = find(words, axis, header->box.top());
    const PdfWord* l = find(words, left, header->box.top());
    const PdfWord* r = find(words, right, header->box.top());
    ASSERT_TRUE(a && l && r);
    constexpr int kDpi = 150;
    const double k = kDpi / 72.0;  // pdftotext boxes are in points
    const QImage page(testkit::savePdfPage(pdf_, QStringLiteral("report_") + keep_ + QStringLiteral("_150dpi"), kDpi));
    ASSERT_FALSE(page.isNull());
    int lines = 0;
    bool inLine = false;
    for (int y = int(a->box.bottom() * k) + 1; y < int(header->box.top() * k); ++y) {
      int dark = 0, n = 0;
      for (int x = int(l->box.left() * k); x < int(r->box.left() * k); ++x, ++n)
        if (qGray(page.pixel(x, y)) < 160) ++dark;
      const bool line = n > 0 && dark >= 0.9 * n;
      if (line && !inLine) ++lines;
      inLine = line;
    }
    EXPECT_EQ(lines, 2) << "the header's lower walls across the printed sketch";
  }

 private:
  struct PdfWord {
    QString text;
    QRectF box;
  };
  static std::vector<PdfWord> pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
  }
  // The first word of that text (or beginning so) above `below` (points from
  // the page's top).
  static const PdfWord* find(const std::vector<PdfWord>& words, const QString& text, double below,
                             bool prefix = false) {
    for (const PdfWord& w : words)
      if ((prefix ? w.text.startsWith(text) : w.text == text) && w.box.bottom() < below) return &w;
    return nullptr;
  }
  QString pdf_, keep_;
};

TEST_F(TeeReport, B313WithRingPictures) {
  open("si");
  golden();
  click("Cmdcalc");
  // A resize closes the results window; the report prints the last Execute.
  w->resize(w->width() + 10, w->height());
  ASSERT_EQ(kit::Forms::find<b313out>(), nullptr);
  const QString t = print("tee_b313_ring", "Line 60-P-1001");
  // Before a save the window's "Filename" caption is no file name: no line.
  EXPECT_FALSE(t.contains("File Name:"));
  expectInOrder(t, {"BRANCH CONNECTION DESIGN TO ASME B31.3 (2012) para 304.3.", "Line 60-P-1001",
                    "Calculation Details", "INPUT DATA:", "HEADER PIPE:", "Outside Diameter:", "Dh", "219.1 mm.",
                    "BRANCH PIPE:", "Db", "168.3 mm.", "Factor y:", "Factor E:", "Allowable Stress:", "137.9 MPa.",
                    "Tolerance:", "12.5 %", "COMMON DATA:", "REINFORCING RING", "Internal Pressure:", "60 bar G.",
                    "Ring Diameter", "Dr", "280 mm.", "Weld factor", "W", "Design temperature", "Td",
                    "empty (0 deg C, 32 deg F)", "CALCULATED RESULTS:",
                    "DIMENSIONAL LIMITS:", "BRANCH WELDING DETAILS:", "INTERMEDIATE DIMENSIONS:", "26.8",
                    "7.0 mm.", "164.5 mm.", "WALL THICKNESS FOR PRESSURE CONTAINMENT:", "4.68 mm.",
                    "MINIMUM AREA REQUIREMENTS:", "796.7 mm2.", "553.5 mm2.", "882.10 mm2.",
                    "REINFORCING RING DATA:", "243.4 mm.", "328.9 mm.", "5.23 mm.",
                    "STRESS INTENSIFICATION FACTORS:", "ASME B31.3 Appendix D:", "CODETI '91",
                    "sifi: 3.961", "sifo: 4.948", "sifi: 4.159", "sifo: 5.213", "sifo: 2.549",
                    "ASME B31.3 App. D sif's take no account of branch angle.", "SUMMARY:",
                    "Errors and warnings:", "Reinforcement is acceptable."});
  EXPECT_FALSE(t.contains(QLatin1String("minrunweld")));
  expectWholeSketch("Dh", "A4", "Th", {"Db", "Tb", "Dr", "Tr", "beta", "A1", "A2", "A3", "A4", "Dh", "Th"});
}

// The y were held to B31.3 Table 304.1.1 at Td, typed in deg C in both unit
// systems: the English page states it in deg C and deg F (750 deg C is 1382
// deg F), beside the y it justifies.
TEST_F(TeeReport, B313EnglishPrintsTdInBothUnitsPictures) {
  open("eng");
  typeAll({{"dhin", "8.625"}, {"tnhin", "0.322"}, {"yhin", "0.7"}, {"EHin", "1"}, {"SHin", "20000"},
           {"tolhin", "12.5"}, {"dbin", "6.625"}, {"tnbin", "0.28"}, {"ybin", "0.4"}, {"ebin", "1"},
           {"sbin", "20000"}, {"tolbin", "12.5"}, {"pin", "870"}, {"cain", "0.06"}, {"betain", "90"},
           {"lwbin", "0.3"}, {"tdin", "750"}, {"win", "1"}});
  click("Cmdcalc");
  ASSERT_TRUE(enabled("Cmdprint")) << (texts().empty() ? "" : texts()[0].toStdString());
  const QString t = print("tee_b313_eng_td");
  expectInOrder(t, {"Factor y:", "yh", "0.7", "Weld factor", "W", "1", "Design temperature", "Td",
                    "750 deg C (1382 deg F)", "CALCULATED RESULTS:"});
}

// Td, the tee's one input that takes a sign, typed either way through the
// window, the data file and the page: B31.3 Table 304.1.1's "482 C and
// below" column (0.4) holds at -29 deg C as at 29 (wallthk/hand/y_table.py),
// so y 0.5 is refused at both, naming Td in deg C and deg F; the golden's
// areas (hand/b313.py: A1 796.7, A4 553.5 mm2) do not depend on Td. The file
// keeps the sign and gives the same run; the page prints Td as typed.
TEST_F(TeeReport, TdOfEitherSignThroughWindowFileAndPagePictures) {
  const struct {
    const char *td, *both;
  } cases[] = {{"-29", "-29 deg C (-20.2 deg F)"}, {"29", "29 deg C (84.2 deg F)"}};
  const datafiles::Record& rec = *datafiles::findRecord(QStringLiteral("tee"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.td);
    open("si");
    golden();
    type("tdin", QString::fromLatin1(c.td));
    type("yhin", "0.5");
    testkit::resetMessages();
    click("Cmdcalc");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], QStringLiteral("Fatal Error - Factor y yh: at %1, the design temperature Td, B31.3 Table "
                                         "304.1.1 gives no material a Y above 0.4: type the table's Y for the pipe's "
                                         "material (a smaller Y gives a thicker wall and is taken).")
                              .arg(QLatin1String(c.both)));
    type("yhin", "0.4");
    click("Cmdcalc");
    ASSERT_NE(kit::Forms::find<b313out>(), nullptr);
    EXPECT_EQ(b313("A1"), " 796.7");
    EXPECT_EQ(b313("minA4"), " 553.5");
    const QString path = testkit::saveRecordFile(rec, "signed_td.tee");
    click("Cmdclear");
    ASSERT_EQ(datafiles::loadRecord(rec, path), QString());
    EXPECT_EQ(text("tdin"), QString::fromLatin1(c.td));
    testkit::resetMessages();
    click("Cmdcalc");
    ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
    EXPECT_EQ(b313("A1"), " 796.7");
    const QString t = print(QString::fromLatin1("tee_td_%1").arg(QLatin1String(c.td)).toLatin1().constData());
    expectInOrder(t, {"Weld factor", "Design temperature", "Td", c.both, "CALCULATED RESULTS:", "796.7 mm2."});
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(TeeReport, B313NoRingPictures) {
  open("si");
  golden(false);
  click("Cmdcalc");
  ASSERT_TRUE(enabled("Cmdprint"));
  // No ring, no ring to size: its diameter and thickness read N/A, not 0.00
  // in the pass colour, on the results window and in the summary.
  for (QLabel* l : {kit::control<QLabel>(kit::Forms::find<b313out>(), "drmin"),
                    kit::control<QLabel>(kit::Forms::find<b313out>(), "trmin"), kit::control<QLabel>(w, "Label41"),
                    kit::control<QLabel>(w, "Label46")}) {
    EXPECT_EQ(l->text(), "N/A") << l->objectName().toStdString();
    EXPECT_NE(testkit::lettersSaid(l), kit::kBlue) << l->objectName().toStdString();
  }
  EXPECT_EQ(lbl("Label43"), "Min. ring thk for dia. Dr:");
  testkit::savePng(w, QStringLiteral("teedesign_noring"));
  const QString t = print("tee_b313_noring");
  expectInOrder(t, {"COMMON DATA:", "REINFORCING RING - NONE SPECIFIED.", "Internal Pressure:", "P)", "60 bar G.",
                    "Corrosion Allw.:", "ca)", "CALCULATED RESULTS:", "REINFORCING RING DATA- NONE SPECIFIED:",
                    "STRESS INTENSIFICATION FACTORS:", "SUMMARY:",
                    "Insufficient Reinforcement area. Increase wall or add / increase ring."});
  // Once saved, the report names the file it was saved to.
  const QString path = testkit::saveRecordFile(*datafiles::findRecord(QStringLiteral("tee")), "noring.tee");
  expectInOrder(print("tee_b313_noring_saved").simplified(), {"File Name:", QFileInfo(path).fileName(), "INPUT DATA:"});
}

// No ring and the areas a hair apart (39.506 bar: 0.0068 mm2 short,
// hand/b313.py): the window and the page show A1 above the walls' area and
// the shortfall above 0, beside the verdict they explain.
TEST_F(TeeReport, B313AHairShortShowsTheShortfallPictures) {
  open("si");
  golden(false);
  type("pin", "39.506");
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty());
  auto* out = kit::Forms::find<b313out>();
  ASSERT_NE(out, nullptr);
  const std::pair<const char*, const char*> want[] = {
      {"A1", " 527.69"},   {"avr", " 527.68"}, {"minA4", " 0.01"}, {"areaavail", " 0.000"},
      {"Label3", "Insufficient Reinforcement area. Increase wall or add / increase ring."}};
  for (const auto& [l, t] : want) EXPECT_EQ(b313(l), t) << l;
  for (const char* l : {"minA4", "avr", "areaavail", "Label3"})
    EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(out, l)), kit::kRed) << l;
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(out, "minA4")), "Min. Area req'd in ring + weld 0.01 mm2. not met");
  const QStringList cut = testkit::cutOffLabels(out);
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(',')).toStdString();
  testkit::savePng(out, QStringLiteral("b313out_hair_short"));
  testkit::savePng(w, QStringLiteral("teedesign_hair_short"));
  testkit::expectHeardAndLegible();
  const QString t = print("tee_b313_hair_short");
  expectInOrder(t, {"MINIMUM AREA REQUIREMENTS:", "527.69 mm2.", "0.01 mm2.", "0.000 mm2.", "527.68 mm2.",
                    "SUMMARY:", "Insufficient Reinforcement area. Increase wall or add / increase ring."});
}

TEST_F(TeeReport, EnPictures) {
  open("si");
  typeAll({{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "1"}, {"SHin", "130"}, {"tolhin", "12.5"},
           {"dbin", "114.3"}, {"tnbin", "6.02"}, {"ybin", "1"}, {"sbin", "130"}, {"tolbin", "12.5"},
           {"pin", "20"}, {"cain", "1"}, {"betain", "90"}, {"lwbin", "6"}, {"tdin", "100"}});
  const auto& rec = *datafiles::findRecord(QStringLiteral("tee"));
  const QString path = testkit::tempDir() + QStringLiteral("/en.tee");
  ASSERT_TRUE(datafiles::saveRecord(rec, path).ok);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray b = f.readAll();
  f.close();
  b.replace(0, 15, "#TRUE#,#FALSE#,");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(b);
  f.close();
  ASSERT_EQ(datafiles::loadRecord(rec, path), QString());
  click("Cmdcalc");
  const QString t = print("tee_en");
  expectInOrder(t, {"BRANCH CONNECTION DESIGN TO CEN prEN IPMA3 - 6/97 (DRAFT)", "INPUT DATA:", "HEADER PIPE:",
                    "Allowable Stress:", "fs", "130 MPa.", "Tolerance:", "COMMON DATA:",
                    "REINFORCING RING - NONE SPECIFIED.", "Design temperature:", "100 deg. C.",
                    "CALCULATED RESULTS:", "WALL THICKNESS:", "DIMENSIONAL PARAMETERS:", "6.16 mm.", "0.51",
                    "36.21 mm.", "186.72 mm.", "N / A. bar G.", "AVAILABLE / REQUIRED REINFORCEMENT:",
                    "REINFORCEMENT SUMMARY:", "19631.2 mm2.", "57525.1 mm2.", ">=", "39262.3 mm2.",
                    "28502.4 mm2.", "4583.7 mm2.", "STRESS INTENSIFICATION FACTORS:", "CEN Annex E:",
                    "sifi: 3.961", "sifo: 4.948", "CEN Annex E sif's take no account of branch angle.", "SUMMARY:",
                    "Errors and Warnings:", "Reinforcement design is acceptable."});
  EXPECT_FALSE(t.contains(QLatin1String("Factor y:")));
  expectWholeSketch("Di", "Af.pl", "e.us", {"di", "e.ub", "ls", "lb", "beta", "phi", "Ap.s", "Ap.b", "Af.s"});
}

}  // namespace
