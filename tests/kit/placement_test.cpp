// The one results placement rule: beside the input window where it fits,
// else over it, always inside the available screen.
#include <gtest/gtest.h>

#include "kit/ui/forms.h"
#include "kit/ui/placement.h"
#include "testkit.h"

namespace {

// One placement to check, with the three rectangles and the expected point all in the same
// coordinates. The screen need not start at 0,0, and the input window may lie partly outside it.
struct PlaceCase {
  const char* what;
  QRect screen;
  QRect input;
  QSize results;
  // Top-left corner of the results window.
  QPoint expected;
};

class ResultsPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ResultsPlace, BesideElseOverAlwaysOnScreen) {
  const PlaceCase& c = GetParam();
  const QPoint p = kit::resultsPlace(c.input, c.results, c.screen);
  EXPECT_EQ(p, c.expected) << c.what;
  // A results window wider or taller than the screen can never be contained in it, so for such a
  // case only the expected corner is checked.
  if (c.results.width() <= c.screen.width() && c.results.height() <= c.screen.height())
    EXPECT_TRUE(c.screen.contains(QRect(p, c.results))) << c.what;
}

// Two rows traced. Over the input: 100,80 plus a step of 32 each way gives 132,112, and 700 x 500
// still fits there. Pulled inside: 400,400 plus 32 gives 432,432, but the last corner that keeps
// 700 x 500 on 1024 x 768 is 324,268.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResultsPlace,
    ::testing::Values(
        PlaceCase{"room on the right", {0, 0, 1600, 1200}, {100, 100, 600, 500}, {500, 400}, {700, 100}},
        PlaceCase{"right edge touches the screen's edge", {0, 0, 1600, 1200}, {100, 100, 600, 500}, {900, 400},
                  {700, 100}},
        // A fall-back to the right where the right is off the screen cut the
        // mitre results' columns and button.
        PlaceCase{"no room right, room left", {0, 0, 1280, 1024}, {700, 50, 500, 600}, {600, 500}, {100, 50}},
        PlaceCase{"no room either side: over the input, one cascade step in", {0, 0, 1024, 768}, {100, 80, 800, 600}, {700, 500},
                  {132, 112}},
        PlaceCase{"over, pulled inside on the right and bottom", {0, 0, 1024, 768}, {400, 400, 600, 360},
                  {700, 500}, {324, 268}},
        PlaceCase{"beside, moved up off the screen's bottom", {0, 0, 1280, 1024}, {0, 600, 400, 300},
                  {400, 500}, {400, 524}},
        PlaceCase{"input window partly off the screen's left", {0, 0, 1024, 768}, {-200, 0, 600, 500},
                  {700, 400}, {0, 32}},
        PlaceCase{"results larger than the screen keep their top-left on it", {0, 0, 1024, 768},
                  {100, 100, 400, 300}, {1200, 900}, {0, 0}},
        PlaceCase{"a second screen right of the first", {1600, 0, 1280, 1024}, {1700, 50, 600, 400},
                  {500, 400}, {2300, 50}},
        PlaceCase{"a task bar above: the available area starts lower", {0, 40, 1600, 1160}, {100, 0, 600, 500},
                  {500, 400}, {700, 40}}));

}  // namespace

// Every module that opens a results window, at its real window sizes, on the
// three screens: the input window as the menu centres it, the results window
// by the rule, whole on the screen, and beside wherever the screen holds it
// there.
namespace {

struct ModuleCase {
  const char* input;
  const char* results;
};

class ResultsPlaceOfModules : public ::testing::TestWithParam<ModuleCase> {
 protected:
  // Runs even when the ASSERT_TRUE ends the test body early, so both names are unloaded whichever
  // form failed to load.
  void TearDown() override {
    for (const char* n : {GetParam().results, GetParam().input}) kit::Forms::unload(QString::fromLatin1(n));
    testkit::flushDeletes();
  }
};

TEST_P(ResultsPlaceOfModules, WholeOnTheScreenAtEachSize) {
  const ModuleCase& c = GetParam();
  kit::Form* in = kit::Forms::load(QString::fromLatin1(c.input));
  kit::Form* out = kit::Forms::load(QString::fromLatin1(c.results));
  ASSERT_TRUE(in && out);
  // Frame sizes, so title bar and borders count towards the fit. The forms themselves are never
  // moved; the rest is arithmetic on these two sizes.
  const QSize inSize = in->frameGeometry().size(), outSize = out->frameGeometry().size();
  for (const QSize screenSize : {QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1200)}) {
    SCOPED_TRACE(testing::Message() << c.results << " on " << screenSize.width() << " x " << screenSize.height());
    const QRect screen(QPoint(0, 0), screenSize);
    QRect input(QPoint(0, 0), inSize);
    input.moveCenter(screen.center());
    const QRect placed(kit::resultsPlace(input, outSize, screen), outSize);
    EXPECT_TRUE(screen.contains(placed)) << "results window off the screen";
    // Worked out apart from the rule under test. QRect::right() is the last column inside, left +
    // width - 1, so touching the edge still fits. An input 600 wide centred on 1280 covers columns
    // 340 to 939: results 340 wide fit on either side (939 + 340 = 1279), 341 on neither. The left
    // test needs no screen offset because these screens start at 0.
    const bool besideFits = outSize.height() <= screen.height() &&
                            (input.left() >= outSize.width() || input.right() + outSize.width() <= screen.right());
    // Equality fails both ways: covering the input though there was room, or standing clear of it
    // where there was none. Windows that only touch do not intersect.
    EXPECT_EQ(!placed.intersects(input), besideFits) << "beside wherever it fits, else over";
  }
}

// The results name becomes the test's name, so it must be unique in this list and hold only
// letters, digits or underscores. Input names may repeat.
INSTANTIATE_TEST_SUITE_P(Modules, ResultsPlaceOfModules,
                         ::testing::Values(ModuleCase{"teedesign", "b313out"}, ModuleCase{"teedesign", "centout"},
                                           ModuleCase{"Varicomp", "b313mitreout"},
                                           ModuleCase{"Varicomp", "cenmitreout"},
                                           ModuleCase{"Varicomp", "b313redout"}, ModuleCase{"Pipeloop", "Loopin3"},
                                           ModuleCase{"Reducer", "Redout"}, ModuleCase{"clampconnin", "clampconnout"},
                                           ModuleCase{"jacketpipe", "jktpipeout"}, ModuleCase{"compressor", "nemaout"},
                                           ModuleCase{"Eqptloads", "apipumpout"}, ModuleCase{"ArtY5000", "Y5000out"},
                                           ModuleCase{"Acousticfatigue", "Acousticfatigue2"}),
                         [](const auto& info) { return std::string(info.param.results); });

}  // namespace
