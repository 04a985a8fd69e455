// The clamp connector's results after another joint's results (and a refused
// Execute between them) are those of a first Execute of the second joint in
// a new session: every control of every window the run leaves loaded (the
// results, the additional data, the value display), each window's picture
// with the section plot and end view drawn in it, what a screen reader is
// told at Execute and hears of each control, and the printed page. The
// results windows are kept and filled again at each Execute: they must hold
// nothing of the first joint, its lug detail, its warnings or its printing,
// on screen or held for drawing and printing again.
#include <QAbstractButton>
#include <QPointer>
#include <string>

#include "clamp_fixture.h"
#include "shownwindows.h"

namespace {

using namespace clamptest;

struct Joint {
  bool si;
  bool pressureOnly;
  Typed edits;  // over the golden joint in its units
  // Before printing, as a user may: the lug detail, More results.
  bool lugDetail;
  bool moreResults;
};

struct Pair {
  const char* name;
  Joint a, b;
};

class ClampResultsAfterAnotherRun : public ClampWindow, public testing::WithParamInterface<Pair> {
 protected:
  void TearDown() override { testkit::newSession(); }
  QStringList inputs() const { return testkit::inputsOf(w); }
  void choose(QAbstractButton* option) {
    if (!option->isChecked()) click(option);
  }
  // The joint typed over whatever the input window holds, in its units;
  // the loads a pressure-only joint does not take are left as they are.
  void typeOver(const Joint& j) {
    if (!w) open(j.si ? "si" : "eng");
    choose(j.si ? static_cast<QAbstractButton*>(w->Optsi) : w->Opteng);
    choose(w->Optderdims);
    choose(j.pressureOnly ? w->Optprs : w->Optcomb);
    for (const Typed& t : {j.si ? kSiTyped : kEnglishTyped, j.edits})
      for (const auto& [name, text] : t)
        if (field(name)->isEnabled()) type(name, text);
  }
  // The windows as the joint's Execute leaves them, what a reader is told
  // at it, then the page printed (after the lug detail and More results
  // where the joint asks).
  testkit::ShownWindows run(const Joint& j) {
    typeOver(j);
    testkit::ShownWindows shown;
    {
      testkit::ScreenReader reader(w);
      execute();
      shown["(told)"] = reader.told().join('|').toStdString();
    }
    EXPECT_EQ(messageTexts(), QStringList{});
    if (!results()) return shown;
    for (const auto& [window, control] : shownWindows()) shown[window] = control;
    // What the window holds beside its controls for drawing and printing
    // again (the lug detail, the page's scale): the run's own, never the
    // first joint's.
    const clampconnout* r = results();
    shown["(held)"] = QStringLiteral("scale=%1,%2,%3 section=%4 marks=%5 end=%6 lug=%7 marks=%8 ls=[%9] page=%10")
                          .arg(r->drawScale().s)
                          .arg(r->drawScale().Dmax)
                          .arg(r->drawScale().lengthFactor)
                          .arg(r->sectionPlot().maxdim1)
                          .arg(r->sectionPlot().sketch.marks.size())
                          .arg(r->endView().sketch.marks.size())
                          .arg(r->lugDetail().s)
                          .arg(r->lugDetail().sketch.marks.size())
                          .arg(r->lugDetail().ls.ls)
                          .arg(r->pageScale())
                          .toStdString();
    if (j.lugDetail) click(results()->Command5);
    if (j.moreResults) click(results()->Command4);
    shown["(printed)"] = print("clamp_again").toStdString();
    return shown;
  }
  static testkit::ShownWindows shownWindows() { return testkit::shownWindows({QString::fromLatin1(clamp::kInWindow)}); }
};

TEST_P(ClampResultsAfterAnotherRun, MatchTheFirstRunOfTheJoint) {
  const Pair& p = GetParam();
  const testkit::ShownWindows first = run(p.a);
  ASSERT_NE(results(), nullptr);
  const QPointer<kit::Form> out = results();
  const QPointer<kit::Form> more = kit::Forms::find<clampconnaux>();
  // Refused between the two: the taper alpha beyond 45 deg.
  type("hubh", "0.49");
  execute();
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(kit::Forms::find<clampconnaux>(), nullptr);
  const testkit::ShownWindows after = run(p.b);
  const QStringList typed = inputs();
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(results(), out.data()) << "made anew, not kept and filled again";
  EXPECT_EQ(kit::Forms::find<clampconnaux>(), more.data()) << "made anew, not kept and filled again";
  EXPECT_NE(first, after) << "the two joints show the same results: the pair proves nothing";
  // Return to Input closes the window filled again, and again once it is
  // filled after being closed so.
  for (int turn = 0; turn < 2; ++turn) {
    if (turn) execute();
    ASSERT_NE(results(), nullptr) << turn;
    click(results()->Command3);
    EXPECT_EQ(results(), nullptr) << turn;
    EXPECT_EQ(kit::Forms::find<clampconnaux>(), nullptr) << turn;
  }

  testkit::newSession();
  w = nullptr;
  const testkit::ShownWindows fresh = run(p.b);
  ASSERT_EQ(inputs().join('\n').toStdString(), typed.join('\n').toStdString()) << "the second joint was typed differently";
  testkit::expectShownAlike(after, fresh);
}

// Each second joint shows less than the first or in other units: the bolts
// no longer overloaded and the stresses acceptable; the chart warning gone;
// English after SI; the moment and force no longer taken; the lug detail
// and its Ls limits shown by the first and not the second.
INSTANTIATE_TEST_SUITE_P(
    Joints, ClampResultsAfterAnotherRun,
    testing::Values(Pair{"OverloadedThenAcceptable", {false, false, {{"mb", "5000"}, {"fa", "2000"}}, true, true},
                         {false, false, {}, false, false}},
                    Pair{"OffTheChartThenSi", {false, false, {{"hubh", "2.2"}}, false, true}, {true, false, {}, false, false}},
                    Pair{"SiThenPressureOnly", {true, false, {}, true, false}, {false, true, {}, false, false}},
                    Pair{"OverloadedSiThenOffTheChart", {true, false, {{"mb", "6.8"}, {"fa", "8.9"}}, false, false},
                         {false, false, {{"hubh", "2.2"}}, true, true}}),
    [](const testing::TestParamInfo<Pair>& i) { return std::string(i.param.name); });

// A screen reader that read the first joint's results, kept and filled
// again with the second's, holds nothing of the first: every name it read
// that reads otherwise now it is told of, or the value is a new object to it.
using ClampResultsHeardAfterAnotherRun = ClampResultsAfterAnotherRun;

TEST_F(ClampResultsHeardAfterAnotherRun, ReaderHoldsNothingOfTheFirstJoint) {
  testkit::BusListener bus;
  golden(false);
  typeAll({{"mb", "5000"}, {"fa", "2000"}});
  execute();
  kit::Form* out = results();
  ASSERT_NE(out, nullptr);
  bus.review(out);
  bus.take();
  typeAll({{"mb", "2000"}, {"fa", "1000"}, {"hubh", "2.2"}});
  execute();
  ASSERT_EQ(results(), out);
  EXPECT_EQ(bus.heldUntold(bus.take()), QStringList{});
}

}  // namespace
