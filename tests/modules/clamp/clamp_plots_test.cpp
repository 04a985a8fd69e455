// The clamp connector drawings: the golden joint's scale, stations and lug
// numbers against tests/modules/clamp/hand/clamp_plots.py, the bolt-spacing
// range, the lug detail and section plot buttons, "ok" and the refill of the
// Ls box on every activation, and a lug top that leaves no half-chord.
#include <cmath>

#include "app/valuedisplay.h"
#include "clamp_fixture.h"
#include "kit/twips.h"
#include "kit/ui/picturebox.h"
#include "modules/clamp/clampplotscalc.h"

namespace {

using namespace clamptest;

// ---- the bolt spacing Ls ----------------------------------------------------

struct LsCase {
  const char* name;
  const char* typed;
  double Cw, La, Bd, factor;
  const char* ls;
  bool cleared;
  const char *lsmin, *lsmax;
};

class LsRange : public testing::TestWithParam<LsCase> {};

TEST_P(LsRange, DefaultsAndPullsToTheNearerLimit) {
  const LsCase& c = GetParam();
  const clamp::LsSpacing r = clamp::lsSpacing(QString::fromLatin1(c.typed), c.Cw, c.La, c.Bd, c.factor);
  EXPECT_EQ(r.ls, c.ls);
  EXPECT_EQ(r.lsfromoutCleared, c.cleared);
  EXPECT_EQ(r.lsmin, c.lsmin);
  EXPECT_EQ(r.lsmax, c.lsmax);
  // e is half of the box's Ls, in inches.
  EXPECT_NEAR(2 * r.e * c.factor, kit::Val(r.ls), 0.005 * c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LsRange,
    testing::Values(
        LsCase{"RaisedToTwoPointTwoBd", "1.5", 3.5, 1.63, 0.875, 1, " 1.93", true, " 1.9", " 6.8"},
        LsCase{"LoweredToCwPlusTwoLa", "7", 4, 1, 0.875, 1, " 6.00", true, " 1.9", " 6.0"},
        LsCase{"InsideTheRangeIsKept", "3", 4, 1, 0.875, 1, "3", false, " 1.9", " 6.0"},
        // Limits crossed: the upper one is applied last and wins.
        LsCase{"CrossedLimitsEndAtTheUpper", "3", 1, 0.5, 2, 1, " 2.00", true, " 4.4", " 2.0"},
        LsCase{"ZeroTakesTheClampWidth", "0.0", 3.5, 1.63, 0.875, 1, " 3.50", false, " 1.9", " 6.8"},
        LsCase{"EmptyTakesTheClampWidth", "", 3.5, 1.63, 0.875, 1, " 3.50", false, " 1.9", " 6.8"},
        LsCase{"TextTakesTheClampWidth", "abc", 4, 1, 0.875, 1, " 4.00", false, " 1.9", " 6.0"},
        LsCase{"NegativeTakesTheClampWidth", "-3", 4, 1, 0.875, 1, " 4.00", false, " 1.9", " 6.0"},
        LsCase{"HugeIsLowered", "1e308", 4, 1, 0.875, 1, " 6.00", true, " 1.9", " 6.0"},
        // Beyond the range of a number the text reads as 0: the clamp width.
        LsCase{"BeyondDoubleTakesTheClampWidth", "1e400", 4, 1, 0.875, 1, " 4.00", false, " 1.9", " 6.0"},
        LsCase{"SiClampWidthInMm", "", 4, 1, 0.875, 25.4, " 101.60", false, " 48.9", " 152.4"},
        LsCase{"SiRaisedInMm", "38.1", 4, 1, 0.875, 25.4, " 48.90", true, " 48.9", " 152.4"}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- a lug top at or beyond the clamp's outside -------------------------

bool allFinite(const clamp::PlotSketch& k) {
  for (const clamp::PlotMark& m : k.marks)
    for (double v : {m.x1, m.y1, m.x2, m.y2, m.r, m.start, m.end})
      if (!std::isfinite(v)) return false;
  return true;
}

struct LugCase {
  const char* name;
  double Lh;
  bool hasHc;
};
class LugTop : public testing::TestWithParam<LugCase> {};

TEST_P(LugTop, NoHalfChordDrawsNoLugAndWritesNoHc) {
  clamp::PlotDims d;
  d.A = 9.125, d.B = 5.75, d.N = 7.625, d.h = 1.5, d.hn = 0.6875, d.T = 1.25, d.g0 = 0.4375, d.g1 = 0.9375;
  d.g2 = 0.75, d.tg = 0.125, d.Ci = 8.625, d.Ct = 1, d.lc = 0.5, d.Cw = 3.5, d.C = 8.875, d.G = 6.595;
  d.gdo = 7.125, d.gdi = 6, d.phi = 20 * 3.1415927 / 180, d.Bc = 7.25, d.Bd = 0.875, d.La = 1.63;
  d.Lh = GetParam().Lh;
  clamp::DrawScale sc;
  const clamp::SectionPlot p1 = clamp::doplot1(d, true, sc);
  const clamp::EndView p2 = clamp::doplot2(d, true, sc);
  const clamp::LugDetail p3 = clamp::doplot3(d, p1.maxdim1, sc, QStringLiteral("0.0"));
  EXPECT_EQ(p2.hasHc, GetParam().hasHc);
  EXPECT_EQ(p2.label64.isEmpty(), !GetParam().hasHc);
  EXPECT_EQ(p2.label58.isEmpty(), !GetParam().hasHc);
  EXPECT_EQ(p3.Line9.shown, GetParam().hasHc);
  EXPECT_EQ(p3.lscap.shown, GetParam().hasHc);
  EXPECT_TRUE(allFinite(p1.sketch));
  EXPECT_TRUE(allFinite(p2.sketch));
  EXPECT_TRUE(allFinite(p3.sketch));
}

// R = Ci/2 + lc + Ct = 5.8125 in.
INSTANTIATE_TEST_SUITE_P(Cases, LugTop,
                         testing::Values(LugCase{"Golden", 1.5, true}, LugCase{"AtTheOutside", 5.8125, false},
                                         LugCase{"BeyondTheOutside", 6.5, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- through the window -----------------------------------------------------

class ClampPlots : public ClampWindow {
 protected:
  static double twipsLeft(QWidget* w) { return kit::pixelsToTwipsX(w->x()); }
  static QString checkCaption(int n) { return kit::Forms::find<check>()->caption(n); }
  QString lsfromout() const { return w->lsfromout->text(); }
  // Away to the input window and back: the results window's activation runs.
  void comeBack() {
    testkit::activate(w);
    testkit::activate(results());
  }
};

TEST_F(ClampPlots, GoldenDrawingsTakeTheHandNumbersWithPictures) {
  golden(false);
  execute();
  clampconnout* r = results();
  ASSERT_NE(r, nullptr);
  const clamp::DrawScale& sc = r->drawScale();
  EXPECT_NEAR(sc.L, 7.875, 1e-9);
  EXPECT_NEAR(sc.R, 5.8125, 1e-9);
  EXPECT_EQ(out("maxdim1"), "7.875");
  EXPECT_NEAR(sc.s, 380.952, 5e-4);
  EXPECT_NEAR(r->sectionPlot().xL0, 847.5, 0.05);
  EXPECT_NEAR(sc.y0, 2414.3, 0.05);
  EXPECT_NEAR(r->sectionPlot().scalename1.left, 1161.9, 0.05);
  EXPECT_NEAR(twipsLeft(r->scalename1), 1161.9, kit::twipsPerPixelX());
  EXPECT_EQ(r->scalename1->text(), "2 in. to scale");
  EXPECT_EQ(r->scalename2->text(), "2 in. to scale");
  EXPECT_NEAR(r->endView().hc, 5.61562, 5e-6);
  EXPECT_EQ(checkCaption(64), "5.62");
  EXPECT_EQ(checkCaption(57), " 7.25");
  EXPECT_FALSE(kit::Forms::find<check>()->isVisible());
  EXPECT_TRUE(r->pic1->isVisible());
  EXPECT_TRUE(r->Pic2->isVisible());
  EXPECT_FALSE(r->Pic3->isVisible());
  EXPECT_EQ(r->Label121->text(), "in.");

  click(r->Command5);  // Lug detail
  EXPECT_TRUE(r->Pic3->isVisible());
  EXPECT_FALSE(r->pic1->isVisible());
  EXPECT_EQ(r->lsmin->text(), " 1.9");
  EXPECT_EQ(r->lsmax->text(), " 6.8");
  EXPECT_EQ(r->ls->text(), " 3.50");
  EXPECT_EQ(r->scalenm->text(), "2 in. to scale");
  EXPECT_EQ(r->ls->accessibleName(), "Revise Ls:");
  EXPECT_EQ(lsfromout(), "");
  // The Ls limits stand beside the drawing, not over it.
  EXPECT_TRUE(r->Frame6->isVisible());
  const QRect frame(r->Frame6->mapTo(r, QPoint(0, 0)), r->Frame6->size());
  const QRect drawing(r->Pic3->mapTo(r, QPoint(0, 0)), r->Pic3->size());
  EXPECT_FALSE(frame.intersects(drawing));
  EXPECT_EQ(testkit::cutOffLabels(r), QStringList{});
  testkit::savePng(r, QStringLiteral("clamp_lug_detail"));
  click(r->Command6);  // Section plot
  EXPECT_TRUE(r->pic1->isVisible());
  EXPECT_FALSE(r->Pic3->isVisible());
  EXPECT_FALSE(r->Frame6->isVisible());
}

TEST_F(ClampPlots, SiDrawsTheSameJointWithMmCaptionsAndLimits) {
  golden(true);
  execute();
  clampconnout* r = results();
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->drawScale().s, 380.952, 0.05);
  EXPECT_EQ(r->scalename1->text(), "50mm. to scale");
  EXPECT_EQ(r->scalename2->text(), "50mm. to scale");
  EXPECT_EQ(r->Label121->text(), "mm");
  click(r->Command5);
  EXPECT_EQ(r->ls->text(), " 88.90");
  EXPECT_EQ(r->lsmin->text(), " 48.9");
  // La as the window derives it in mm, 41.5133: 88.9 + 2 x 41.5133 = 171.93.
  EXPECT_EQ(r->lsmax->text(), " 171.9");
  EXPECT_EQ(testkit::cutOffLabels(r), QStringList{});
  EXPECT_EQ(r->scalenm->text(), "50mm. to scale");
}

// The graphical-limit warning lies over the section plot and the lug detail:
// every caption and the "OK" of the warning stay on top of the drawings.
TEST_F(ClampPlots, WarningStaysAboveEitherDrawing) {
  golden(false);
  type("hubh", "2.2");  // h/h0 = 1.39, beyond the chart
  execute();
  clampconnout* r = results();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->Frame9->isVisible());
  const auto covered = [r] {
    QStringList hidden;
    for (QWidget* c : r->Frame9->findChildren<QWidget*>()) {
      if (!c->isVisible()) continue;
      const QWidget* top = r->childAt(c->mapTo(r, c->rect().center()));
      if (top != c && !c->isAncestorOf(top)) hidden << c->objectName();
    }
    return hidden;
  };
  EXPECT_EQ(covered(), QStringList{});
  click(r->Command5);  // Lug detail
  EXPECT_EQ(covered(), QStringList{});
  click(r->Command6);  // Section plot
  EXPECT_EQ(covered(), QStringList{});
}

// "ok" keeps a revised Ls in the input window; "Lug detail" that pulls Ls
// into range forgets it; every return to the window redraws the section plot
// and refills the box from what is kept.
TEST_F(ClampPlots, RevisedLsIsKeptByOkAndRefilledOnEveryReturn) {
  golden(false);
  execute();
  clampconnout* r = results();
  ASSERT_NE(r, nullptr);
  click(r->Command5);
  testkit::type(r->ls, QStringLiteral("1.5"));
  click(r->newls);
  EXPECT_EQ(r->ls->text(), " 1.93");
  EXPECT_EQ(lsfromout(), " 1.93");
  comeBack();
  EXPECT_TRUE(r->pic1->isVisible());
  EXPECT_FALSE(r->Pic3->isVisible());
  EXPECT_EQ(r->ls->text(), " 1.93");

  click(r->Command5);
  testkit::type(r->ls, QStringLiteral("3"));
  click(r->newls);
  EXPECT_EQ(r->ls->text(), "3");
  EXPECT_EQ(lsfromout(), "3");
  comeBack();
  EXPECT_EQ(r->ls->text(), " 3.00");

  click(r->Command5);
  testkit::type(r->ls, QStringLiteral("9"));
  click(r->Command6);  // back to the section plot, then its "Lug detail"
  click(r->Command5);
  EXPECT_EQ(r->ls->text(), " 6.77");
  EXPECT_EQ(lsfromout(), "");
  comeBack();
  EXPECT_EQ(r->ls->text(), "");
  click(r->Command5);
  EXPECT_EQ(r->ls->text(), " 3.50");
}

// A revised Ls is a length kept for the next run in the window's units: a
// switch of units converts it with the boxes (69.85 mm is 2.75 in.), never
// reads its number in the new unit (69.85 in., drawn at the largest
// spacing), and switched back it is the value typed.
TEST_F(ClampPlots, RevisedLsFollowsASwitchOfUnits) {
  golden(true);
  execute();
  clampconnout* r = results();
  ASSERT_NE(r, nullptr);
  click(r->Command5);
  testkit::type(r->ls, QStringLiteral("69.85"));
  click(r->newls);
  ASSERT_EQ(lsfromout(), "69.85");
  click(w->Opteng);
  EXPECT_EQ(lsfromout(), "2.75");
  execute();
  r = results();
  ASSERT_NE(r, nullptr);
  click(r->Command5);
  EXPECT_EQ(r->ls->text(), " 2.75");
  EXPECT_EQ(r->Label121->text(), "in.");
  click(w->Optsi);
  EXPECT_EQ(lsfromout(), "69.85");
  execute();
  r = results();
  ASSERT_NE(r, nullptr);
  click(r->Command5);
  EXPECT_EQ(r->ls->text(), " 69.85");
}

}  // namespace
