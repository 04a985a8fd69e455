// The geometry diagram: which pieces, marks and labels each flange type and
// facing shows, the red frame of the focused cell's marks, and pictures of
// every case (drawn at true twip scale: 15 twips a pixel at 96 dpi).
#include "flange_fixture.h"
#include "kit/captionsheet.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

using flange::FlangeSketch;

// Names of the dimension labels that are not hidden, in list order. isHidden() reads the label's
// own flag, so the answer is the same before the window is on screen; isVisible() would be false
// for all of them until then, and the case test asks before w->show().
QStringList visibleLabels(const FlangeSketch* s) {
  QStringList out;
  for (const char* n : {"Labelpdo", "Labelb", "Labelg0", "Labell", "Labelh", "Labelhs", "Labelg1", "Labelt", "Labelrf",
                        "Labeldi", "Labelbp", "Labelg", "Labelfd", "Labelc", "Labela", "Labelgid", "Labelw",
                        "Labelgod", "Labelggas"})
    if (!s->label(QString::fromLatin1(n))->isHidden()) out << QString::fromLatin1(n);
  return out;
}

// The label list is the full set: a visible label missing from it fails the case. The two
// procedure lists are only samples, so a procedure named in neither goes unchecked.
struct SketchCase {
  const char* name;
  const char* code;
  const char* type;
  // Empty leaves the facing as choosing the type left it, as in the lap joint case.
  const char* facing;
  QStringList labels;     // visible dimension labels
  QStringList marks;      // mark procedures shown in blue
  QStringList notShown;   // procedures absent or erased
};

class Sketch : public FlangeWindow, public testing::WithParamInterface<SketchCase> {};

TEST_P(Sketch, ShowsThePiecesAndMarksOfTheCaseWithPictures) {
  const SketchCase& c = GetParam();
  // A case under Optcen has to open in SI, since the input check refuses that code in English
  // units.
  open(QString::fromLatin1(c.code) == QLatin1String("Optcen") ? "si" : "eng");
  click("Commuser");
  choose(c.code);
  // Enabled by hand before it is chosen, so the case does not hang on whether the earlier choices
  // make lap joint available.
  if (QString::fromLatin1(c.type) == QLatin1String("Optlap")) w->option("Optlap")->setEnabled(true);
  choose(c.type);
  if (*c.facing) choose(c.facing);
  // Redraws the pieces from the chosen options, so it must come after the last choice and before
  // the sketch is read.
  w->retrieve();
  const FlangeSketch* s = w->sketch();
  QStringList labels = visibleLabels(s);
  QStringList want = c.labels;
  // Both sides are sorted, so the rows may list labels in any order; a missing or extra label
  // still fails.
  labels.sort();
  want.sort();
  EXPECT_EQ(labels, want);
  for (const QString& m : c.marks) EXPECT_TRUE(s->shows(m)) << m.toStdString();
  for (const QString& m : c.notShown) EXPECT_FALSE(s->shows(m)) << m.toStdString();
  // Shown only for the picture; the checks above read the sketch's state without it.
  w->show();
  testkit::savePng(w->sketch(), QStringLiteral("flange_sketch_") + QString::fromLatin1(c.name));
}

// The last argument names each run after its row, so row names must be unique and hold only
// letters, digits and underscores. The two full face rows differ only in the code: under Optasme
// the gasket pieces and Labelgid and Labelgod are absent, under Opt5500 they are drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sketch,
    testing::Values(
        SketchCase{"weldneck_rf", "Optasme", "Optwn", "Optrfflat",
                   {"Labelpdo", "Labelb", "Labelg0", "Labell", "Labelh", "Labelg1", "Labelt", "Labelrf", "Labelfd",
                    "Labelc", "Labela", "Labelgid", "Labelgod"},
                   {"plotweldneck", "plotflgbodydims", "plotdimpdo", "plotdimhwn", "plotdimfd", "plotrfgasdims",
                    "plotrfdims", "drawflatgas"},
                   {"plotdimg", "plotrtjgasdims", "plotslipon"}},
        SketchCase{"slipon_spiral", "Optasme", "Optso", "Optrfsw",
                   {"Labelb", "Labelg0", "Labelhs", "Labelg1", "Labelt", "Labelrf", "Labelfd", "Labelc", "Labela",
                    "Labelgid", "Labelgod"},
                   {"plotslipon", "sliponsolid", "plotdimsso", "drawswgas", "plotrfgasdims"},
                   {"plotweldneck", "plotdimhwn"}},
        SketchCase{"weldneck_rtj", "Optasme", "Optwn", "Optrtj",
                   {"Labelpdo", "Labelb", "Labelg0", "Labell", "Labelh", "Labelg1", "Labelt", "Labelrf", "Labelfd",
                    "Labelg", "Labelc", "Labela", "Labelw", "Labelggas"},
                   {"plotrtjfacing", "drawrtjgas", "plotdimg", "plotrtjgasdims"},
                   {"plotrfgasdims", "plotraisedface"}},
        SketchCase{"flatplate_flatface", "Optasme", "Optflatpl", "Optflatf",
                   {"Labelbp", "Labelt", "Labelc", "Labela", "Labelgid", "Labelgod"},
                   {"plotflatplt", "plotflatdimb", "plotrfgasdims"},
                   {"plotweldneck", "plotdimfd"}},
        SketchCase{"weldneck_fullface_asme", "Optasme", "Optwn", "Optfullf",
                   {"Labelpdo", "Labelb", "Labelg0", "Labell", "Labelh", "Labelg1", "Labelt", "Labelc", "Labela"},
                   {"plotfullface"},
                   {"drawfullgas", "plotffgasdims"}},
        SketchCase{"weldneck_fullface_pd5500", "Opt5500", "Optwn", "Optfullf",
                   {"Labelpdo", "Labelb", "Labelg0", "Labell", "Labelh", "Labelg1", "Labelt", "Labelc", "Labela",
                    "Labelgid", "Labelgod"},
                   {"plotfullface", "drawfullgas", "plotffgasdims"},
                   {"plotrfgasdims"}},
        SketchCase{"lapjoint", "Optasme", "Optlap", "",
                   {"Labelb", "Labelg0", "Labelhs", "Labelg1", "Labelt", "Labelrf", "Labelfd", "Labelc", "Labela",
                    "Labeldi", "Labelgid", "Labelgod"},
                   {"plotlapid", "plotdimsso", "plotdimfd", "plotrfgasdims"},
                   {"plotweldneck"}}),
    [](const auto& i) { return std::string(i.param.name); });

// No retrieve() comes between the two facings or after them, so the choice of facing must itself
// take the ring joint pieces off and draw the raised face.
TEST_F(FlangeWindow, RfAfterRtjLeavesNoRingJointPieces) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optrtj");
  choose("Optrfflat");
  const FlangeSketch* s = w->sketch();
  EXPECT_TRUE(s->label("Labelg")->isHidden());
  EXPECT_TRUE(s->label("Labelggas")->isHidden());
  EXPECT_FALSE(s->shows("plotdimg"));          // erased in the background colour
  EXPECT_FALSE(s->shows("plotrtjgasdims"));
  EXPECT_TRUE(s->shows("plotraisedface"));
  // Shapes are looked up by index here, so renumbering them in the sketch means changing these two
  // lines as well.
  EXPECT_FALSE(s->shape(12).visible);
  EXPECT_TRUE(s->shape(5).visible);
}

TEST_F(FlangeWindow, MouseInACellFramesItsMarksInRedWithPictures) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optrfflat");
  w->show();
  // The press is sent straight to the cell and handled before sendEvent returns, so frames can be
  // checked on the next line. The event may live on the stack because sendEvent does not take
  // ownership.
  auto press = [&](const char* c) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(cell(c), &e);
  };
  const FlangeSketch* s = w->sketch();
  press("Textg");  // hidden ring-joint labels get framed all the same
  EXPECT_TRUE(FlangeSketch::framed(s->label("Labelggas")));
  EXPECT_TRUE(FlangeSketch::framed(s->label("Labelg")));
  // A new cell moves the frame: Labelg loses it, and both Labelh and Labelhs gain it, although a
  // weld neck shows only the first of them.
  press("Texth");
  EXPECT_FALSE(FlangeSketch::framed(s->label("Labelg")));
  EXPECT_TRUE(FlangeSketch::framed(s->label("Labelh")));
  EXPECT_TRUE(FlangeSketch::framed(s->label("Labelhs")));
  EXPECT_EQ(testkit::lettersSaid(s->label("Labelh")), kit::kRed);
  testkit::savePng(w->sketch(), "flange_sketch_highlight_h");
  press("Texte");  // the moduli leave the highlight
  EXPECT_TRUE(FlangeSketch::framed(s->label("Labelh")));
  // Unlike the modulus cell above, the bolt count cell takes the old frame off.
  press("Textnb");
  EXPECT_FALSE(FlangeSketch::framed(s->label("Labelh")));
}

TEST_F(FlangeWindow, ClearflangeWhileReadingOnlyWipesLines) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optrfflat");
  // This text puts the window in the reading state and must be set before clearflange(), which
  // then empties the drawn pieces but keeps the labels and the chosen facing.
  w->label("Label13")->setText("read");
  w->clearflange();
  EXPECT_TRUE(w->sketch()->drawn().isEmpty());
  EXPECT_FALSE(w->sketch()->label("Labela")->isHidden());
  EXPECT_TRUE(chosen("Optrfflat"));
  // The kept choices are enough to draw the flange again.
  w->retrieve();
  EXPECT_TRUE(w->sketch()->shows("plotweldneck"));
}

TEST_F(FlangeWindow, WindowPicturesInBothUnitsWithACase) {
  for (const char* units : {"si", "eng"}) {
    open(units);
    userWeldNeck();
    w->show();
    testkit::savePng(w, QStringLiteral("flange_window_") + QString::fromLatin1(units));
    // The first window has to be gone before the next pass opens its own in the other units.
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

}  // namespace
