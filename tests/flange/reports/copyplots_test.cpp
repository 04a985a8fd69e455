// The printed-output window: which report a flange case gets, the passes of
// its two buttons, and what the user is told when nothing can be printed.
#include <QLabel>
#include <memory>
#include <QPushButton>

#include "flange/reports/keydiagrams.h"
#include "kit/ui/picturebox.h"
#include "report_fixture.h"

namespace {

using flange::FlangeReport;

// One row of the dispatch table: the three options that describe a case and the report expected
// for it. `name` becomes the suffix of the test name, so it must be unique and hold only letters
// and digits.
struct Route {
  const char* name;
  const char* type;    // Optwn / Optso / Optflatpl / Optlap
  const char* facing;  // Optrfflat / Optfullf ...
  const char* code;    // Optasme / Optasme2 / Opt5500 / Optcen
  FlangeReport report;
};

class ReportDispatch : public testing::TestWithParam<Route> {};

// The source holds nothing but three options, no cells and no results, so the choice must rest on
// the options alone.
TEST_P(ReportDispatch, ChoosesTheReportOfTheCase) {
  const Route& r = GetParam();
  flange::SheetSource s;
  s.options = {QString::fromLatin1(r.type), QString::fromLatin1(r.facing), QString::fromLatin1(r.code)};
  EXPECT_EQ(flange::reportFor(flange::CaseOptions::of(s)), r.report);
}

// The same type can lead to different reports. Optflatpl with Optfullf gives hardcopyfullcen,
// hardcopyfullbs5500 or hardcopyfullflatasme depending on the code, while the Optasme2 rows share
// one report whatever their type. The two None rows are lap joints under the other codes; under
// Optasme2 a lap joint does have a report.
INSTANTIATE_TEST_SUITE_P(
    Copyplots, ReportDispatch,
    testing::Values(Route{"EnWeldNeck", "Optwn", "Optrfflat", "Optcen", FlangeReport::hardcopycen},
                    Route{"EnSlipOn", "Optso", "Optrfsw", "Optcen", FlangeReport::hardcopycen},
                    Route{"EnFullFace", "Optflatpl", "Optfullf", "Optcen", FlangeReport::hardcopyfullcen},
                    Route{"PdFullFaceAnyType", "Optflatpl", "Optfullf", "Opt5500", FlangeReport::hardcopyfullbs5500},
                    Route{"AsmeFullFaceWeldNeck", "Optwn", "Optfullf", "Optasme", FlangeReport::hardcopyfullwnasme},
                    Route{"AsmeFullFaceSlipOn", "Optso", "Optfullf", "Optasme", FlangeReport::hardcopyfullwnasme},
                    Route{"AsmeFullFaceFlat", "Optflatpl", "Optfullf", "Optasme", FlangeReport::hardcopyfullflatasme},
                    Route{"Div2WeldNeck", "Optwn", "Optrtj", "Optasme2", FlangeReport::Hardcopyasmediv2},
                    Route{"Div2LapJoint", "Optlap", "Optrfflat", "Optasme2", FlangeReport::Hardcopyasmediv2},
                    Route{"Div2Flat", "Optflatpl", "Optflatf", "Optasme2", FlangeReport::Hardcopyasmediv2},
                    Route{"AsmeWeldNeck", "Optwn", "Optrfflat", "Optasme", FlangeReport::Hardcopy},
                    Route{"PdSlipOn", "Optso", "Optrtj", "Opt5500", FlangeReport::Hardcopy},
                    Route{"AsmeFlat", "Optflatpl", "Optflatf", "Optasme", FlangeReport::hardcopyflat},
                    Route{"EnFlat", "Optflatpl", "Optflatf", "Optcen", FlangeReport::hardcopyflat},
                    Route{"AsmeLapJoint", "Optlap", "Optrfflat", "Optasme", FlangeReport::None},
                    Route{"EnLapJoint", "Optlap", "Optrfflat", "Optcen", FlangeReport::None}),
    [](const testing::TestParamInfo<Route>& i) { return std::string(i.param.name); });

// One window is reused for several cases: the test edits the options of the shared source and
// calls setSource again, so each new diagram also proves that the previous one was replaced.
TEST(Copyplots, WindowShowsTheKeyDiagramOfTheCaseWithPictures) {
  auto src = rep::sourceOf(hand::byName("SlipOn"));
  auto* w = kit::Forms::load<copyplots>();
  w->setSource(src);
  w->show();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Printed Output Processor"));
  EXPECT_TRUE(w->findChild<kit::PictureBox*>(QStringLiteral("picsorf"))->isVisible());
  EXPECT_FALSE(w->findChild<kit::PictureBox*>(QStringLiteral("Picwnrf"))->isVisible());
  // The assembling note belongs to printing, so it stays hidden while the window merely waits for
  // a click.
  EXPECT_FALSE(w->assemble()->isVisible());
  EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Hard Copy Text"));
  testkit::savePng(w, QStringLiteral("copyplots_slipon"));
  for (const auto& [type, name] : {std::pair{"Optwn", "copyplots_weldneck"}, {"Optflatpl", "copyplots_flat"}}) {
    // The flange types exclude each other, so the old one is taken out before the new one goes in.
    // Both removals run each time round: the first round drops Optso, the second drops the Optwn
    // added by the first, and removing an absent option does nothing.
    src->options.remove(QStringLiteral("Optso"));
    src->options.remove(QStringLiteral("Optwn"));
    src->options.insert(QString::fromLatin1(type));
    w->setSource(src);
    testkit::savePng(w, QString::fromLatin1(name));
  }
  src->options.insert(QStringLiteral("Optfullf"));
  // Optflatpl is what the last round of the loop left behind.
  src->options.remove(QStringLiteral("Optflatpl"));
  src->options.insert(QStringLiteral("Optwn"));
  w->setSource(src);
  EXPECT_TRUE(w->findChild<kit::PictureBox*>(QStringLiteral("Picwnff"))->isVisible());
  testkit::savePng(w, QStringLiteral("copyplots_weldneck_fullface"));
}

TEST(Copyplots, CancelPrintsNothing) {
  // A PDF left by an earlier test would make the last check fail, so it is removed first.
  QFile::remove(kit::PagePrinter::pdfOverride());
  auto* w = kit::Forms::load<copyplots>();
  // No source has been set on the window; Cancel has to work without one.
  w->Command3_Click();
  // Lets pending deletions of forms run before the test asks whether the window is gone.
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("copyplots")));
  EXPECT_FALSE(QFile::exists(kit::PagePrinter::pdfOverride()));
}

// A lap joint outside ASME VIII-2 has no report: the user is told, once,
// and "Copy Plots and Text" starts no second page.
TEST(Copyplots, LapJointIsToldNoReportAndPrintsNoPage) {
  // Both buttons are tried: false presses "Hard Copy Text", true "Copy Plots and Text".
  for (bool two : {false, true}) {
    // Messages are cleared each round, so the count of one below belongs to this button alone.
    testkit::resetMessages();
    auto src = rep::sourceOf(hand::byName("SlipOn"));
    src->options.remove(QStringLiteral("Optso"));
    src->options.insert(QStringLiteral("Optlap"));
    EXPECT_TRUE(rep::press(src, two).isEmpty());
    // ASSERT, because messages()[0] is read next; with an empty list that would be out of range.
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_TRUE(testkit::messages()[0].text.contains(QStringLiteral("lap joint"))) << two;
    // The refusal must leave no print job open and no window behind, or the next round would not
    // start from a clean state.
    EXPECT_FALSE(kit::printer().isPrinting());
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("copyplots")));
  }
}

TEST(Copyplots, ReportNotYetAvailableIsSaid) {
  // A family whose routine is not registered says so in plain words.
  const flange::ReportRoutine div2 = flange::flangeReport(FlangeReport::Hardcopyasmediv2);
  // An empty routine stands for a family without a report. The registry is shared by the tests, so
  // the real routine was fetched beforehand.
  flange::registerFlangeReport(FlangeReport::Hardcopyasmediv2, {});
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  src->options.remove(QStringLiteral("Optasme"));
  src->options.insert(QStringLiteral("Optasme2"));
  // Pressed with two passes, yet a single message is expected: the second pass must not repeat it.
  EXPECT_TRUE(rep::press(src, true).isEmpty());
  // Put back before the ASSERT below, which leaves the test at once when it fails and would skip
  // anything after it.
  flange::registerFlangeReport(FlangeReport::Hardcopyasmediv2, div2);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QStringLiteral("flanges to ASME VIII Div. 2 is not available")));
  // The user reads the name of the code, not the internal name of the routine.
  EXPECT_FALSE(testkit::messages()[0].text.contains(QStringLiteral("Hardcopyasmediv2")));
}

// A routine registered for a family prints through the same passes.
TEST(Copyplots, RegisteredRoutineRunsInBothPasses) {
  // Filled by the registered routine, which holds it by reference; that routine must therefore be
  // replaced before this test ends.
  QStringList passes;
  const flange::ReportRoutine own = flange::flangeReport(FlangeReport::hardcopycen);
  flange::registerFlangeReport(FlangeReport::hardcopycen,
                               [&](flange::ReportSource&, const flange::PrintPass& p, const flange::KeyDiagramPrinter&) {
                                 // Records the pass as scaleplots/twopages/pagenum. Two pages give
                                 // "no/yes/1" and then "yes/yes/2"; a single page gives "no/no/1".
                                 passes << p.scaleplots + QLatin1Char('/') + p.twopages + QLatin1Char('/') + p.pagenum;
                               });
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  src->options.remove(QStringLiteral("Optasme"));
  src->options.insert(QStringLiteral("Optcen"));
  // The returned PDF is ignored, as the routine draws nothing; only the recorded passes count.
  rep::press(src, true);
  EXPECT_EQ(passes, QStringList({"no/yes/1", "yes/yes/2"}));
  passes.clear();
  rep::press(src, false);
  EXPECT_EQ(passes, QStringList({"no/no/1"}));
  flange::registerFlangeReport(FlangeReport::hardcopycen, own);
}

// While each page is assembled the window says which, whole, in either face
// of fonts-liberation (the wide monospaced one as a wide desktop font): the
// routine of the case looks at the window as it runs, after a click on each
// button.
TEST(Copyplots, AssemblingNoteReadsWholeWhilePrintingWithPictures) {
  // What the window looked like during one pass: the text of the note, and the captions that could
  // not be read whole.
  struct Seen {
    QString note;
    QStringList unreadable;
  };
  std::vector<Seen> seen;
  const flange::ReportRoutine own = flange::flangeReport(FlangeReport::Hardcopy);
  // The note can be observed only while a pass is running, so the replaced routine takes the
  // readings from inside the print run.
  flange::registerFlangeReport(FlangeReport::Hardcopy,
                               [&](flange::ReportSource&, const flange::PrintPass&, const flange::KeyDiagramPrinter&) {
                                 auto* w = kit::Forms::find<copyplots>();
                                 seen.push_back({w->assemble()->text(), testkit::unreadableCaptions(w)});
                                 // The third reading is the second page of Command2. `seen` is
                                 // cleared for each face, so this picture is taken once per face
                                 // under the same name.
                                 if (seen.size() == 3) testkit::savePng(w, QStringLiteral("copyplots_assembling"));
                               });
  // The program's routine comes back however the test ends.
  const std::shared_ptr<void> putBack(nullptr,
                                      [own](void*) { flange::registerFlangeReport(FlangeReport::Hardcopy, own); });
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  for (const char* face : {"Liberation Sans", "Liberation Mono"}) {
    SCOPED_TRACE(face);
    // Scoped to one round, so the application font is put back before the next face is tried.
    const testkit::ScopedAppFont font{QString::fromLatin1(face)};
    seen.clear();
    // Command1 runs one pass and Command2 two, which makes the three readings expected below.
    for (const char* button : {"Command1", "Command2"}) {
      auto* w = kit::Forms::load<copyplots>();
      w->setSource(src);
      w->show();
      testkit::click(w->findChild<QPushButton*>(QString::fromLatin1(button)));
      testkit::flushDeletes();
    }
    // ASSERT, because the loop below uses the index of `seen` for `notes`, which has just three
    // entries.
    ASSERT_EQ(seen.size(), 3u);
    const char* notes[] = {"Page 1 data + Geom. diagram", "Page 1 data + Geom. diagram",
                           "Page 2 data + Geom. diagram"};
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].note, QString::fromLatin1(notes[i]));
      // The wide face is for the note alone; the other captions are laid out
      // for the narrow one.
      const QStringList cut = face == std::string("Liberation Sans")
                                  ? seen[i].unreadable
                                  : seen[i].unreadable.filter(QStringLiteral("assemble"));
      EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
  }
}

TEST(Copyplots, PrinterFailureIsReported) {
  const QString saved = kit::PagePrinter::pdfOverride();
  // The directory does not exist, so the PDF cannot be opened for writing.
  kit::PagePrinter::setPdfOverride(QStringLiteral("/nonexistent-dir/x/report.pdf"));
  auto src = rep::sourceOf(hand::byName("GoldenWeldNeck"));
  for (bool two : {false, true}) {
    testkit::resetMessages();
    auto* w = kit::Forms::load<copyplots>();
    w->setSource(src);
    // The handlers are called directly, without showing the window or clicking its buttons.
    two ? w->Command2_Click() : w->Command1_Click();
    testkit::flushDeletes();
    // One message for Command2 as well: when the first page fails, the second must not fail aloud
    // again.
    ASSERT_EQ(testkit::messages().size(), 1u) << two;
    // Only the start of the title is compared, so the test does not depend on which code or
    // edition the case names.
    EXPECT_TRUE(testkit::messages()[0].text.startsWith(QStringLiteral("The report \"FLANGE DESIGN TO ")))
        << testkit::messages()[0].text.toStdString();
    EXPECT_TRUE(testkit::messages()[0].text.contains(QStringLiteral("\" was not printed.")));
    // The helper forms of the print run must be unloaded after a failure too, and the job closed,
    // or the second round would meet leftovers of the first.
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printcontrol")));
    EXPECT_FALSE(kit::printer().isPrinting());
  }
  // The override is global to PagePrinter; later tests need the usual path to find their PDFs.
  kit::PagePrinter::setPdfOverride(saved);
}

}  // namespace
