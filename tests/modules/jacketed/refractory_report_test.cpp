// The refractory lining report printed to PDF from the print button: its
// lines in order with the inputs as typed, the units of the window and the
// results as shown; the page looked at as a PNG.
#include "refractory_fixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include "datafiles/record.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"

namespace {

using namespace refractorytest;

// Prints to a file instead of a printer and reads the page back. lines() and savePage() read
// whatever the last click on Commprint left at pdf, so a test opens the window, executes and
// prints before it calls either.
class RefractoryReport : public RefractoryWindow {
 protected:
  void SetUp() override {
    pdf = testkit::tempDir() + QStringLiteral("/refractory.pdf");
    kit::PagePrinter::setPdfOverride(pdf);
  }
  // The override is set on the class, not on an object, so it would outlast this test; the empty
  // path takes it away before the next one.
  void TearDown() override { kit::PagePrinter::setPdfOverride(QString()); }
  // The page's lines, runs of blanks folded to one.
  QStringList lines() const {
    QStringList out;
    for (QString l : testkit::pdfText(pdf).split(QLatin1Char('\n'))) {
      // simplified() also trims the ends, so the gaps between caption, figure and unit don't
      // matter: "Pipe Inertia Ip:    1.6073E+02   in4" compares as "Pipe Inertia Ip: 1.6073E+02
      // in4". Blank lines are dropped, so index + 1 is the next printed line.
      l = l.simplified();
      if (!l.isEmpty()) out << l;
    }
    return out;
  }
  void savePage(const QString& name) const {
    QDir().mkpath(QStringLiteral(KARVELL_PICTURES_DIR));
    // Waits for pdftoppm to finish. With -singlefile it writes the first page only, as name.png
    // with no page number added.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   QStringLiteral("-singlefile"), pdf,
                                                   QStringLiteral(KARVELL_PICTURES_DIR "/") + name});
  }
  QString pdf;
};

// The name ends up in both the test's name and its picture's, so it must be unique and hold only
// letters, digits and underscores. The mode must be the unit system the typed numbers are in.
struct ReportCase {
  const char* name;
  const char* mode;
  Typed typed;
  QStringList body;  // from "INPUT DATA:" to "End"
};

class RefractoryPrinted : public RefractoryReport, public testing::WithParamInterface<ReportCase> {};

TEST_P(RefractoryPrinted, LinesInOrderFromTheWindow) {
  const ReportCase& c = GetParam();
  open(c.mode);
  typeAll(c.typed);
  type(w->titl1, "Line 12 riser");
  // The print button shows only with results, so Execute has to come before it.
  click(w->Commexec);
  ASSERT_TRUE(w->Commprint->isVisible());
  click(w->Commprint);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_FALSE(kit::Forms::isLoaded("printheader"));
  EXPECT_EQ(app::mainMenu()->progname(), "EQUIVALENT STIFFNESS OF PIPE + REFRACTORY LINING");
  EXPECT_TRUE(resultsShown());  // the report changes nothing in the window
  const QStringList got = lines();
  // Saved ahead of the ASSERTs below, which leave the test at the first failure, so a wrong page
  // can still be looked at.
  savePage(QStringLiteral("refractory_report_%1").arg(QString::fromLatin1(c.name)));
  // The header's title, then the titles: no file line before a save (never
  // a bare "File Name:").
  const int title = got.indexOf("EQUIVALENT STIFFNESS OF PIPE + REFRACTORY LINING");
  ASSERT_GE(title, 0) << got.join('\n').toStdString();
  EXPECT_FALSE(got.join('\n').contains("File Name")) << got.join('\n').toStdString();
  const int titles = got.indexOf("Line 12 riser");
  ASSERT_GT(titles, title) << got.join('\n').toStdString();
  // The second title was never typed here: this is the text the window opens with.
  EXPECT_EQ(got.value(titles + 1), "Calculation Details:");
  const int body = got.indexOf("INPUT DATA:");
  ASSERT_GT(body, titles);
  // mid() runs to the end of the page, so a line added, lost, moved or printed after "End" fails
  // the case.
  EXPECT_EQ(got.mid(body).join('\n').toStdString(), c.body.join('\n').toStdString());
}

// The first sentence takes two entries because the page breaks it after "may be"; an entry is one
// printed line.
const QStringList kNotes{
    "An equivalent Young's modulus value representing stiffness of pipe and refractory lining has been calculated. "
    "This may be",
    "used directly in onward piping stress calculations, replacing the value for pipe alone.",
    "The real pipe wall thickness should be used in stress calculations.",
    "It will be necessary to include the weight of the refractory lining in a piping stress calculation.",
    QString(108, QLatin1Char('_')),
    "End"};

// The figures can be checked by hand. English: Er = 33 x 125^1.5 x sqrt(700) = 1.22019E+06, with
// Rarm standing as f'c; Eq = Ep + Er x Ir / Ip = 29.5E+06 + 1.22019E+06 x 430.34 / 160.73 =
// 3.27669E+07; the ratio is 32.7669 / 29.5 = 1.11.
INSTANTIATE_TEST_SUITE_P(
    Units, RefractoryPrinted,
    testing::Values(
        ReportCase{"english", "eng", kEnglish,
                   QStringList{"INPUT DATA:",
                               "Pipe:",
                               "Pipe Outside Diameter PDo: 10.75 in.",
                               "Pipe Wall Thickness Pwt: 0.365 in.",
                               "Pipe Young's Modulus Ep: 29.5 x 10^6 lb/in2",
                               "Refractory Lining:",
                               "Thickness Rwt: 2 in.",
                               "Weight (density) Rwgt: 125 lb/ft3",
                               "Average Rupture Modulus Rarm: 700 lb/in2",
                               "RESULTS:",
                               "Pipe Inertia Ip: 1.6073E+02 in4",
                               "Refractory Inertia Ir: 4.3034E+02 in4",
                               "Refractory Modulus Er: 1.22019E+06 lb/in2",
                               "Equivalent Modulus Eq: 3.27669E+07 lb/in2",
                               "(Pipe + Refractory)",
                               "Ratio of Moduli: Equivalent / Pipe Only: 1.11"} +
                       kNotes},
        ReportCase{"si", "si", kSi,
                   QStringList{"INPUT DATA:",
                               "Pipe:",
                               "Pipe Outside Diameter PDo: 273.05 mm.",
                               "Pipe Wall Thickness Pwt: 9.271 mm.",
                               "Pipe Young's Modulus Ep: 203000 MPa",
                               "Refractory Lining:",
                               "Thickness Rwt: 50.8 mm.",
                               "Weight (density) Rwgt: 2002 kg/m3",
                               "Average Rupture Modulus Rarm: 4.826 MPa",
                               "RESULTS:",
                               "Pipe Inertia Ip: 6.6903E+07 mm4",
                               "Refractory Inertia Ir: 1.7912E+08 mm4",
                               "Refractory Modulus Er: 8.41069E+03 MPa",
                               "Equivalent Modulus Eq: 2.25518E+05 MPa",
                               "(Pipe + Refractory)",
                               "Ratio of Moduli: Equivalent / Pipe Only: 1.11"} +
                       kNotes}),
    [](const auto& i) { return std::string(i.param.name); });

// ACI 318 states Ec = 33 wc^1.5 sqrt(f'c) for 1440 to 2560 kg/m3 (90 to 160
// lb/ft3): an 800 kg/m3 insulating lining's Er is extrapolated, and the
// window says so under Er, tells it with the results and prints it; a
// density inside takes the note away.
TEST_F(RefractoryReport, ModulusOutsideAciDensitiesSaysSoOnScreenAndPaperPictures) {
  open("si");
  Typed light = kSi;
  // Entry 4 of Typed is the density Rwgt; 800 lies below the 1440 where the ACI range starts.
  light[4] = "800";
  typeAll(light);
  const QString note = QStringLiteral("Er extrapolated: ACI 318 gives Ec for 1440 to 2560 kg/m3 only.");
  testkit::ScreenReader reader(w);
  click(w->Commexec);
  EXPECT_TRUE(testkit::messages().empty());
  auto* acinote = kit::control<QLabel>(w, "acinote");
  ASSERT_TRUE(acinote->isVisible());
  EXPECT_EQ(acinote->text(), note);
  // Told after the results it stands beside, at each Execute.
  const QString told =
      QStringLiteral("Equivalent Modulus Eq 2.08688E+05 MPa Ratio of Moduli: Equivalent / Pipe Only 1.03 ") + note;
  EXPECT_TRUE(reader.told().contains(told)) << reader.told().join(QLatin1Char('|')).toStdString();
  testkit::expectToldAtEachRun(reader, [this] { click(w->Commexec); }, {told});
  EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
  testkit::savePng(w, QStringLiteral("refractory_outside_aci"));
  testkit::expectHeardAndLegible();
  click(w->Commprint);
  const QStringList printed = lines();
  // indexOf() with an expression must match the whole line, hence the trailing ".*" to take in the
  // figure.
  const int ratio = printed.indexOf(QRegularExpression(QStringLiteral("Ratio of Moduli.*")));
  ASSERT_GE(ratio, 0);
  EXPECT_EQ(printed.value(ratio + 1), note);
  savePage(QStringLiteral("refractory_report_outside_aci"));

  // Back inside the range. The edit hides the results and the print button, so Execute is needed
  // again before the second print, which goes to the same path.
  type(w->rwgtin, QStringLiteral("2002"));
  click(w->Commexec);
  EXPECT_FALSE(acinote->isVisible());
  click(w->Commprint);
  EXPECT_FALSE(lines().join('\n').contains(QLatin1String("ACI 318"))) << lines().join('\n').toStdString();
}

TEST_F(RefractoryReport, SavedCasePrintsItsFileNameAndTheEquivalentModulusInBold) {
  open("eng");
  typeAll(kEnglish);
  const QString path = testkit::tempDir() + "/riser.rfr";
  // Saving gives the window its file name, which the report then prints; the unsaved cases above
  // have no such line.
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("rfr"), path).ok);
  click(w->Commexec);
  click(w->Commprint);
  EXPECT_TRUE(lines().contains("File Name: " + path));
  // The equivalent modulus lines are bold.
  QProcess fonts;
  fonts.start("pdffonts", {pdf});
  ASSERT_TRUE(fonts.waitForFinished());
  // pdffonts lists the fonts of the whole document, not the lines set in them.
  EXPECT_TRUE(QString::fromLocal8Bit(fonts.readAllStandardOutput()).contains("Bold"));
}

}  // namespace
