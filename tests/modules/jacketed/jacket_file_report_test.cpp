// The jacketed pipe data file and report: a save and read restore every
// field and the file's units with the rates as saved; Read clears only for a
// good file; a damaged or foreign file changes nothing; the report prints one
// or two pages by the sections computed, as one document.
#include "jacket_fixture.h"

#include <QFile>
#include <QProcess>
#include <utility>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/pageprinter.h"

namespace {

using namespace jacketedtest;

class JacketFile : public JacketWindow {
 protected:
  void SetUp() override {
    pdf = testkit::tempDir() + QStringLiteral("/jacket.pdf");
    kit::PagePrinter::setPdfOverride(pdf);
  }
  void TearDown() override { kit::PagePrinter::setPdfOverride(QString()); }
  QStringList state() const {
    QStringList s{w->Optsi->isChecked() ? "si" : "", w->Opteng->isChecked() ? "eng" : "", w->titl1->text(),
                  w->titl2->text(), w->filename->text()};
    for (QLineEdit* f : w->numericFields()) s << f->text();
    return s;
  }
  static const datafiles::Record& jkt() { return *datafiles::findRecord("jkt"); }
  QStringList pages() const {
    QStringList p = testkit::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    while (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
    return p;
  }
  void savePages(const QString& name) const {
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                   pdf, QStringLiteral(KARVELL_PICTURES_DIR "/") + name});
  }

  QString pdf;
};

TEST_F(JacketFile, EnglishFileReadIntoSiComesBackEnglishWithTheRatesAsSaved) {
  open("eng");
  const std::vector<jackethand::Case> all = jackethand::cases();
  const jackethand::Case& english = all.back();
  ASSERT_FALSE(english.si);
  typeCase(english);
  enter(w->exratejin, "6.5e-6");
  enter(w->exratecin, "6.4e-6");
  testkit::type(w->titl1, "Line 9, tracer");
  const QString path = testkit::tempDir() + "/run.jkt";
  ASSERT_TRUE(datafiles::saveRecord(jkt(), path).ok);
  const QStringList saved = state();
  EXPECT_EQ(saved.at(4), path);

  kit::Forms::unload(w);
  testkit::flushDeletes();
  open("si");
  ASSERT_EQ(datafiles::loadRecord(jkt(), path), QString());
  EXPECT_EQ(state(), saved);
  EXPECT_EQ(w->exratejin->text(), "6.5e-6");
  EXPECT_EQ(w->findChild<QLabel*>("Label7")->text(), "in");
  EXPECT_FALSE(w->Frame5->isVisible());
}

TEST_F(JacketFile, ReadButtonClearsNothingUntilAFileChecksOutAndBadFilesChangeNothing) {
  open("si");
  typeCase(jackethand::cases().front());
  click(w->Command13);
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "jkt");
  EXPECT_EQ(fm->mode(), "read");
  kit::Forms::unload(fm);
  const QStringList before = state();
  ASSERT_EQ(before.at(5), "219.1");
  const QByteArray bad[] = {"\"219.1\",\"168.3\",\"8.18\",\"7.11\"\r\n",
                            "GIF89a\x01\x00\x01\x00",
                            QByteArray()};
  for (const QByteArray& bytes : bad) {
    const QString path = testkit::tempDir() + "/bad.jkt";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_FALSE(datafiles::loadRecord(jkt(), path).isEmpty());
    EXPECT_EQ(state(), before);
  }
}

struct PagesCase {
  const char* name;
  int chain;  // 1, 2, 3
  QStringList footers;
  QStringList present, absent;
};

class JacketReport : public JacketFile, public testing::WithParamInterface<PagesCase> {};

TEST_P(JacketReport, PagesBySectionsComputedInOneDocument) {
  const PagesCase& c = GetParam();
  open("si");
  typeCase(jackethand::cases().front());
  click(c.chain == 1 ? w->Command1 : c.chain == 2 ? w->Command5 : w->Command15);
  click(out->Command4);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_FALSE(kit::Forms::isLoaded("printheader"));
  const QStringList p = pages();
  ASSERT_EQ(p.size(), c.footers.size());
  const QString all = p.join('\n').simplified();
  for (int i = 0; i < p.size(); ++i) {
    EXPECT_TRUE(p[i].contains("JACKETED PIPE DESIGN AND ANALYSIS"));
    EXPECT_TRUE(p[i].simplified().endsWith(c.footers[i])) << p[i].toStdString();
  }
  // Section 1 in order, the headings and the values as shown.
  const QStringList order{"INPUT DATA:", "1. Compound Stiffness and Weight",
                          "Outside Diameter mm 219.1 168.3", "OUTPUT DATA:",
                          "Combined I 4.190318e+07 (mm4)", "Equivalent wall 11.967 mm"};
  int at = 0;
  for (const QString& s : order) {
    const int next = all.indexOf(s, at);
    EXPECT_GE(next, at) << s.toStdString();
    if (next >= 0) at = next;
  }
  for (const QString& s : c.present) EXPECT_TRUE(all.contains(s)) << s.toStdString();
  for (const QString& s : c.absent) EXPECT_FALSE(all.contains(s)) << s.toStdString();
  savePages(QStringLiteral("jacket_report_%1").arg(QString::fromLatin1(c.name)));
}

// Before a save the report names no file (never the label's placeholder);
// once saved, the file it was saved as.
TEST_F(JacketFile, ReportNamesTheFileOnlyOnceSaved) {
  open("si");
  typeCase(jackethand::cases().front());
  click(w->Command1);
  click(out->Command4);
  EXPECT_FALSE(pages().join('\n').contains("File")) << pages().join('\n').toStdString();
  const QString path = testkit::tempDir() + "/named.jkt";
  ASSERT_TRUE(datafiles::saveRecord(jkt(), path).ok);
  click(out->Command4);
  EXPECT_TRUE(pages().join('\n').simplified().contains("Filename: " + path));
}

// The closure plate is held against the annulus pressure by both walls, in a
// share their axial stiffness sets: each edge takes the larger of Roark's 2f
// (the jacket holds it all) and 2j (the core does), whichever pipe is the
// hotter (hand/jacketed_cases.py). The worked example and the same with the
// temperatures exchanged then give one set of plate stresses, through the
// window, a saved file read into a fresh window and the page: outer edge
// 228.927 new and 198.408 corroded N/mm2 (the lock-in force's sign chose 2j
// and gave 223.581 and 191.191); inner edge 259.908 and 225.068 (2f gave
// 252.158 and 214.686 with the temperatures exchanged).
TEST_F(JacketFile, ClosurePlatePressureOnTheWorseWallWhicheverPipeIsHotter) {
  const char* const labels[] = {"Label143", "Label144", "Label147", "Label148", "Label151", "Label152",
                                "Label145", "Label146", "Label149", "Label150", "Label153", "Label154"};
  const char* const want[] = {"217.122", "-245.699", "-11.805", "-14.209", "228.927", "259.908",
                              "182.507", "-206.002", "-15.901", "-19.066", "198.408", "225.068"};
  const auto expectPlate = [&](const char* name) {
    for (std::size_t i = 0; i < std::size(labels); ++i)
      EXPECT_EQ(shown(labels[i]).toStdString(), want[i]) << name << " " << labels[i];
  };
  for (const jackethand::Case& c : jackethand::cases()) {
    const QString name = QString::fromLatin1(c.name);
    if (name != QLatin1String("WorkedExampleSi") && name != QLatin1String("TemperaturesExchanged")) continue;
    open("si");
    typeCase(c);
    click(w->Command15);
    ASSERT_TRUE(testkit::messages().empty()) << c.name;
    expectPlate(c.name);
    const QString path = testkit::tempDir() + QStringLiteral("/plate_%1.jkt").arg(name);
    ASSERT_TRUE(datafiles::saveRecord(jkt(), path).ok);
    kit::Forms::unload(out);
    kit::Forms::unload(w);
    testkit::flushDeletes();
    open("si");
    ASSERT_EQ(datafiles::loadRecord(jkt(), path), QString());
    click(w->Command15);
    out = kit::Forms::find<jktpipeout>();
    ASSERT_NE(out, nullptr);
    expectPlate(c.name);
    click(out->Command4);
    const QString page = pages().join('\n').simplified();
    for (const char* row : {"Jacket / Outer edge 217.122 -11.805 228.927", "Core / Inner edge: -245.699 -14.209 259.908",
                            "Jacket / Outer edge: 182.507 -15.901 198.408", "Core / Inner edge: -206.002 -19.066 225.068"})
      EXPECT_TRUE(page.contains(QLatin1String(row))) << c.name << ": " << row << "\n" << page.toStdString();
    kit::Forms::unload(out);
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The Euler lengths' range: typed in (the jacket at 250 deg C on a core at
// 60, hand/buckling_range.py), the note under the lengths shows whole, is
// said with the results at each Execute, and prints under them with the
// notes after it on the page.
TEST_F(JacketFile, BucklingLengthsNameTheYieldTheyHoldForOnScreenAndPaperPictures) {
  open("si");
  typeCase(jackethand::cases().front());
  const std::pair<const char*, const char*> issue[] = {
      {"jdoin", "323.9"},   {"jthkin", "9.53"}, {"cdoin", "219.1"}, {"cthkin", "8.18"}, {"emodjin", "200000"},
      {"emodcin", "200000"}, {"presinj", "0"},  {"presinc", "0"},   {"cajin", "0"},     {"cacin", "0"},
      {"toljin", "0"},      {"tolcin", "0"},    {"ambtempin", "20"}, {"tempjin", "250"}, {"tempcin", "60"},
      {"exratejin", "1.2e-5"}, {"exratecin", "1.2e-5"}};
  for (const auto& [f, v] : issue) enter(field(f), QString::fromLatin1(v));
  const QString note = QStringLiteral(
      "Euler (elastic) lengths: valid only if the jacket's yield at temperature is 333.3 N/mm2 or more (not an "
      "input: not checked).");
  testkit::ScreenReader reader(out);
  click(w->Command5);
  EXPECT_EQ(messageTexts(), QStringList{});
  ASSERT_TRUE(out->isVisible());
  EXPECT_EQ(shown("Label93"), "12.102");
  QLabel* bucklenote = out->label("bucklenote");
  ASSERT_TRUE(bucklenote->isVisible());
  EXPECT_EQ(bucklenote->text(), note);
  EXPECT_TRUE(reader.told().contains(note));
  testkit::expectToldAtEachRun(reader, [this] { click(w->Command5); }, {note});
  EXPECT_EQ(testkit::cutOffLabels(out), QStringList{});
  testkit::savePng(out, QStringLiteral("jktpipeout_buckling_range"));
  testkit::expectHeardAndLegible();

  click(out->Command4);
  const QString page = pages().join('\n').simplified();
  for (const char* s : {"Jacket (Corroded) 12.102 (m)", "Euler (elastic) lengths: valid only if the jacket's yield",
                        "333.3 N/mm2 or more (not an input: not checked).",
                        "A negative axial force or stress is compressive.", "page 1 of 1"})
    EXPECT_TRUE(page.contains(QLatin1String(s))) << s << "\n" << page.toStdString();
  EXPECT_LT(page.indexOf("333.3 N/mm2"), page.indexOf("A negative axial force"));
  savePages(QStringLiteral("jacket_report_buckling_range"));

  // No lock-in force: no length, no note.
  for (const char* t : {"tempjin", "tempcin"}) enter(field(t), "20");
  enter(field("exratejin"), "1.2e-5");
  enter(field("exratecin"), "1.2e-5");
  click(w->Command5);
  EXPECT_FALSE(bucklenote->isVisible());
  click(out->Command4);
  EXPECT_FALSE(pages().join('\n').contains(QLatin1String("Euler")));
}

// The closure plate too thick for Roark's thin-plate formulas: the golden
// SI case typed in (16 mm plate on a 24.865 mm annulus, hand/plate_range.py),
// the note under the plate stresses shows whole, is said with the results
// at each Execute and prints under them on the second page; a thin plate
// (5 mm, no allowance) shows and prints none.
TEST_F(JacketFile, PlateTooThickForRoarksFormulasSaysSoOnScreenAndPaperPictures) {
  open("si");
  typeCase(jackethand::cases().front());
  const QString note = QStringLiteral(
      "Plate t/(a-b) 0.643 new, 0.600 corroded > 0.25 (a, b the walls' mean radii): Roark's thin-plate formulas do "
      "not hold; the plate stresses are not valid.");
  testkit::ScreenReader reader(out);
  click(w->Command15);
  EXPECT_EQ(messageTexts(), QStringList{});
  ASSERT_TRUE(out->isVisible());
  auto* platenote = out->findChild<QLabel*>(QStringLiteral("platenote"));
  ASSERT_NE(platenote, nullptr);
  ASSERT_TRUE(platenote->isVisible());
  EXPECT_EQ(platenote->text(), note);
  const QString told = reader.told().join(QLatin1Char('\n'));
  EXPECT_TRUE(told.contains(note)) << told.toStdString();
  // Said at each run with the buckling lengths' note beside it, left first.
  const QString buckling = QStringLiteral(
      "Euler (elastic) lengths: valid only if the jacket's yield at temperature is 61.4 N/mm2 or more (not an "
      "input: not checked).");
  testkit::expectToldAtEachRun(reader, [this] { click(w->Command15); }, {buckling, note});
  EXPECT_EQ(testkit::cutOffLabels(out), QStringList{});
  testkit::savePng(out, QStringLiteral("jktpipeout_plate_range"));
  testkit::expectHeardAndLegible();

  click(out->Command4);
  QStringList printed = pages();
  ASSERT_EQ(printed.size(), 2);
  const QString second = printed.at(1).simplified();
  for (const char* s : {"Plate t/(a-b) 0.643 new, 0.600 corroded > 0.25", "the plate stresses are not valid.",
                        "4. Auxiliary Data", "page 2 of 2"})
    EXPECT_TRUE(second.contains(QLatin1String(s))) << s << "\n" << second.toStdString();
  EXPECT_LT(second.indexOf("Core / Inner edge"), second.indexOf("Plate t/(a-b)"));
  EXPECT_LT(second.indexOf("not valid."), second.indexOf("4. Auxiliary Data"));
  savePages(QStringLiteral("jacket_report_plate_range"));

  enter(field("plthkin"), "5");
  enter(field("plcain"), "0");
  click(w->Command15);
  ASSERT_TRUE(out->isVisible());
  EXPECT_FALSE(platenote->isVisible());
  click(out->Command4);
  EXPECT_FALSE(pages().join('\n').contains(QLatin1String("t/(a-b)")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JacketReport,
    testing::Values(
        PagesCase{"section1", 1, {"page 1 of 1"}, {}, {"2. Axial force", "Relative Expansion Diagram", "A negative axial"}},
        PagesCase{"sections12", 2, {"page 1 of 1"},
                  {"2. Axial force, Stress and Buckling Calculation", "Relative Expansion Diagram",
                   "Min wall ( corroded) 8.9258E+04 (N)", "Jacket (Corroded) 21.479 (m)",
                   "Core Longitudinal Stress 7.3136E+01 \" (N/mm2)", "A negative axial force or stress is compressive."},
                  {"OUPUT DATA", "3. Closure Plate Stresses"}},
        PagesCase{"sections123", 3, {"page 1 of 2", "page 2 of 2"},
                  {"3. Closure Plate Stresses", "OUPUT DATA (Cont'd.):", "3. Stresses in Flat Closure Plate",
                   "Jacket / Outer edge 75.976 -4.232 80.208", "4. Auxiliary Data",
                   "Karvell's computation in accordance with ASME VIII Div. 1, section UG-28 may be applied"},
                  {}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
