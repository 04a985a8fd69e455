/*
 * Shows the secondary results of a run in two windows: force and moment components, ratios,
 * factors, weights and bolt spacing in the first, and the extra full-face factors in the second.
 * Both are built with blank value labels that are found by name when they are filled. The results
 * window calls arrange and setFactorCaptions on the first before it is shown, and the first opens
 * the second through its Full Face button. When the user closes either one it is only hidden,
 * keeping its values for another look; a close for any other reason goes through.
 */
#include "flange/results/asmeout2.h"

#include <QLabel>
#include <QPushButton>

#include "flange/results/asmeout1.h"
#include "flange/results/resultlayout.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/menulink.h"

using namespace flangeui;

namespace {

using kit::Kind;

// Works in one direction. A label that should come back needs a show call of its own, as lblpcf
// gets in formLoad.
void hideAll(kit::Form* f, std::initializer_list<const char*> names) {
  for (const char* n : names) kit::control(f, n)->hide();
}

// A row placed in the weights' box, at twips from its corner.
constexpr kit::Look inWeights(kit::Look l) {
  // Takes the look by value and returns the changed copy, so it can wrap a shared constant or the
  // result of heardAs without altering it. Positions of such a row count from the box: the heading
  // at 120, 75 in a box at 5160, 1680 stands at 5280, 1755 in the window. The box is listed before
  // its rows, as they name it as the place they go in.
  l.in = "Shape1";
  return l;
}

}  // namespace

// Three columns parted by vertical lines at 2880 and 4920 twips: components and ratios, then
// factors, then weights and bolt spacing. A value added to a column has to end before the next
// line, as the shape factors do at 3720 + 975 = 4695.
asmeout2::asmeout2() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Intermediate design data");
  // The dividing lines are longer than the window, 7800 twips across and 6240 down, so they reach
  // its edges and are cut off there. If the window is made larger, the lines need lengthening too.
  setFixedSize(kit::twipsToPixelsX(7752), kit::twipsToPixelsY(5640));
  setAutoFillBackground(true);
  // The two buttons are needed just for the connections below, so they are local pointers that
  // kit::build fills through their addresses and not members of the class.
  QPushButton* full = nullptr;
  QPushButton* ok = nullptr;
  // Each value heard by its prompt and the unit label of its group: the
  // arms, forces and moments show their unit once, beside a group's first row.
  kit::build(this, {
      {"Line1", Kind::Box, "", 0, 2760, 7800, 0, {.shape = QFrame::HLine}},
      {"Line2", Kind::Box, "", 2880, 0, 0, 6240, {.shape = QFrame::VLine}},
      {"Line3", Kind::Box, "", 4920, 0, 0, 6240, {.shape = QFrame::VLine}},
      {"Label126", Kind::Label, "Force and moment components:", 120, 120, 0, 255, kText},
      {"Label20", Kind::Label, "hD =", 120, 480, 0, 255, kText},
      {"lblhhd", Kind::Label, "", 960, 480, 735, 255, kit::heardAs(kPlain, {.row = "Label20", .unit = "Label89"})},
      {"Label89", Kind::Label, "", 2040, 480, 0, 255, kText},
      {"Label18", Kind::Label, "hG =", 120, 720, 0, 255, kText},
      {"lblhhg", Kind::Label, "", 960, 720, 735, 255, kit::heardAs(kPlain, {.row = "Label18", .unit = "Label89"})},
      {"Label19", Kind::Label, "hT =", 120, 960, 0, 255, kText},
      {"lblhht", Kind::Label, "", 960, 960, 735, 255, kit::heardAs(kPlain, {.row = "Label19", .unit = "Label89"})},
      {"Label21", Kind::Label, "HD =", 120, 1200, 0, 255, kText},
      {"lblhd", Kind::Label, "", 960, 1200, 975, 255, kit::heardAs(kPlain, {.row = "Label21", .unit = "Label90"})},
      {"Label90", Kind::Label, "", 2040, 1200, 0, 255, kText},
      {"Label22", Kind::Label, "HG =", 120, 1440, 0, 255, kText},
      {"lblhg", Kind::Label, "", 960, 1440, 975, 255, kit::heardAs(kPlain, {.row = "Label22", .unit = "Label90"})},
      {"Label23", Kind::Label, "HT=", 120, 1680, 0, 255, kText},
      {"lblht", Kind::Label, "", 960, 1680, 975, 255, kit::heardAs(kPlain, {.row = "Label23", .unit = "Label90"})},
      {"Label24", Kind::Label, "hDHD =", 120, 1920, 0, 255, kText},
      {"lblhdhd", Kind::Label, "", 960, 1920, 975, 255, kit::heardAs(kPlain, {.row = "Label24", .unit = "Label91"})},
      {"Label91", Kind::Label, "", 2040, 1920, 0, 255, kText},
      {"Label25", Kind::Label, "hGHG =", 120, 2160, 0, 255, kText},
      {"lblhghg", Kind::Label, "", 960, 2160, 975, 255, kit::heardAs(kPlain, {.row = "Label25", .unit = "Label91"})},
      {"Label26", Kind::Label, "hTHT =", 120, 2400, 0, 255, kText},
      {"lblhtht", Kind::Label, "", 960, 2400, 975, 255, kit::heardAs(kPlain, {.row = "Label26", .unit = "Label91"})},
      {"Label93", Kind::Label, "Ratios:", 240, 2880, 0, 255, kText},
      {"Label94", Kind::Label, "K        =", 240, 3240, 0, 255, kText},
      {"lblk", Kind::Label, "", 1080, 3240, 975, 255, kit::heardAs(kPlain, {.row = "Label94", .unit = ""})},
      {"Label95", Kind::Label, "g1/g0 =", 240, 3480, 0, 255, kText},
      {"lblg1g0", Kind::Label, "", 1080, 3480, 975, 255, kit::heardAs(kPlain, {.row = "Label95", .unit = ""})},
      {"Label97", Kind::Label, "h0       =", 240, 3720, 0, 255, kText},
      {"lblh0", Kind::Label, "", 1080, 3720, 975, 255, kit::heardAs(kPlain, {.row = "Label97", .unit = ""})},
      {"Label96", Kind::Label, "h/h0   =", 240, 3960, 0, 255, kText},
      {"lblhh0", Kind::Label, "", 1080, 3960, 975, 255, kit::heardAs(kPlain, {.row = "Label96", .unit = ""})},
      {"Label106", Kind::Label, "Hub taper angle:", 240, 4440, 0, 255, kText},
      {"Label7", Kind::Label, "angle =", 240, 4680, 0, 255, kText},
      {"lblhan", Kind::Label, "", 840, 4680, 600, 255, kit::heardAs(kPlain, {.row = "Label7", .unit = "Label81"})},
      {"Label81", Kind::Label, "Deg.", 1440, 4680, 0, 255, kText},
      {"Label107", Kind::Label, "", 240, 4920, 2172, 255, kPlain},
      {"Label92", Kind::Label, "Shape Factors:", 3240, 120, 0, 255, kText},
      {"Label32", Kind::Label, "T =", 3240, 480, 0, 255, kText},
      {"lblts", Kind::Label, "", 3720, 480, 975, 255, kit::heardAs(kPlain, {.row = "Label32", .unit = ""})},
      {"Label33", Kind::Label, "U =", 3240, 720, 0, 255, kText},
      {"lblus", Kind::Label, "", 3720, 720, 975, 255, kit::heardAs(kPlain, {.row = "Label33", .unit = ""})},
      {"Label34", Kind::Label, "Y =", 3240, 960, 0, 255, kText},
      {"lblys", Kind::Label, "", 3720, 960, 975, 255, kit::heardAs(kPlain, {.row = "Label34", .unit = ""})},
      {"Label35", Kind::Label, "Z =", 3240, 1200, 0, 255, kText},
      {"lblzs", Kind::Label, "", 3720, 1200, 975, 255, kit::heardAs(kPlain, {.row = "Label35", .unit = ""})},
      {"Label36", Kind::Label, "F =", 3240, 1560, 420, 255, kPlain},
      {"lblffi", Kind::Label, "", 3720, 1560, 975, 255, kit::heardAs(kPlain, {.row = "Label36", .unit = ""})},
      {"Label37", Kind::Label, "V =", 3240, 1800, 420, 255, kPlain},
      {"lblvvi", Kind::Label, "", 3720, 1800, 975, 255, kit::heardAs(kPlain, {.row = "Label37", .unit = ""})},
      {"Label38", Kind::Label, "f =", 3240, 2040, 420, 255, kPlain},
      {"lblfff", Kind::Label, "", 3720, 2040, 975, 255, kit::heardAs(kPlain, {.row = "Label38", .unit = ""})},
      {"Label1", Kind::Label, "f. Init.=", 3240, 2400, 0, 255, kText},
      {"Lblfinit", Kind::Label, "", 3720, 2400, 975, 255, kit::heardAs(kPlain, {.row = "Label1", .unit = ""})},
      {"Label43", Kind::Label, "Stress Factors:", 3240, 2880, 0, 255, kText},
      {"Label40", Kind::Label, "d =", 3240, 3240, 0, 255, kText},
      {"lblddd", Kind::Label, "", 3960, 3240, 855, 255, kit::heardAs(kPlain, {.row = "Label40", .unit = ""})},
      {"Label39", Kind::Label, "e =", 3240, 3480, 0, 255, kText},
      {"lbleee", Kind::Label, "", 3960, 3480, 855, 255, kit::heardAs(kPlain, {.row = "Label39", .unit = ""})},
      {"Label42", Kind::Label, "beta =", 3240, 3840, 0, 255, kText},
      {"lblbet", Kind::Label, "", 3960, 3840, 855, 255, kit::heardAs(kPlain, {.row = "Label42", .unit = ""})},
      {"Label45", Kind::Label, "lamda =", 3240, 4080, 0, 255, kText},
      {"lbllam", Kind::Label, "", 3960, 4080, 855, 255, kit::heardAs(kPlain, {.row = "Label45", .unit = ""})},
      // Kept inside its column: the caption may run on to a second line.
      {"Label108", Kind::Label, "Bolt pitch correction factor:", 3000, 4440, 1860, 480, kWrapped},
      {"Label41", Kind::Label, "(PD 5500) Cf =", 3000, 4920, 0, 255, kText},
      {"lblpcf", Kind::Label, "", 4320, 4920, 540, 255, kit::heardAs(kPlain, {.row = "Label41", .unit = ""})},
      {"Label127", Kind::Label, "Approx weights:", 5280, 120, 0, 255, kText},
      {"Label113", Kind::Label,
       "Approx stud-bolt length based on 6mm (0.25in.) gasket. Excludes points and any increased length for "
       "tensioner. Calculated to ASME B16.5.",
       5280, 300, 2400, 1080, {.bold = kit::Face::Plain, .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true}},
      {"Label114", Kind::Label, "Length: ", 5520, 1440, 0, 255, kText},
      {"Label115", Kind::Label, "", 6240, 1440, 800, 255, kit::heardAs(kPlain, {.row = "Label114", .unit = "Label118"})},
      {"Label118", Kind::Label, "", 7080, 1440, 0, 255, kText},
      // The weights sit in their box, which is heard by its heading: a box
      // drawn over them as a sibling would take the pointer from them.
      {"Shape1", Kind::Box, "", 5160, 1680, 2295, 975, {.accessible = "Approx. Weights (steel)", .shape = QFrame::Box}},
      {"Label110", Kind::Label, "Approx. Weights (steel):", 120, 75, 0, 255, inWeights(kHeading)},
      {"Label111", Kind::Label, "Flange:", 360, 360, 0, 255, inWeights(kHeading)},
      {"Label116", Kind::Label, "", 1080, 360, 700, 255, inWeights(kit::heardAs(kHeadingSized, {.row = "Label111", .unit = "Label119"}))},
      {"Label119", Kind::Label, "", 1800, 360, 0, 255, inWeights(kHeading)},
      {"Label112", Kind::Label, "Bolt sets:", 360, 670, 0, 255, inWeights(kHeading)},
      {"Label117", Kind::Label, "", 1080, 670, 700, 255, inWeights(kit::heardAs(kHeadingSized, {.row = "Label112", .unit = "Label120"}))},
      {"Label120", Kind::Label, "", 1800, 670, 0, 255, inWeights(kHeading)},
      {"Label4", Kind::Label, "Bolt Spacing:", 5160, 2880, 0, 255, kText},
      {"Label8", Kind::Label, "units", 6360, 2880, 0, 255, kText},
      {"Label2", Kind::Label, "Max allowed spacing", 5160, 3120, 0, 255, kText},
      {"lblbsrec", Kind::Label, "", 6840, 3120, 800, 255, kPlain},
      {"Label3", Kind::Label, "Actual spacing:", 5160, 3360, 0, 255, kText},
      {"lblbsact", Kind::Label, "", 6840, 3360, 800, 255, kPlain},
      {"Label6", Kind::Label, "If actual spacing exceeds (2a+t) then calc'd stresses are factored by Bsc.", 5160,
       3600, 2412, 612, kWrapped},
      {"Label9", Kind::Label, "Factor limit (2a+t)", 5160, 4200, 0, 255, kText},
      {"Label10", Kind::Label, "", 6840, 4200, 800, 255, kPlain},
      {"Label5", Kind::Label, "Correction Factor Bsc =", 5160, 4440, 0, 255, kText},
      {"Lblbsc", Kind::Label, "", 6840, 4440, 800, 255, kPlain},
      {"lblhardcopywarn", Kind::Label, "", 5040, 4800, 300, 255, {.bold = kit::Face::Plain, .hidden = true}},
      {"Command2", Kind::Button, "Full Face", 6720, 4680, 852, 375, kPlain, &full},
      {"Command1", Kind::Button, "OK", 6720, 5160, 855, 375, kPlain, &ok},
  });
  // Opens the full-face factors for the run this window belongs to. The results window is looked
  // up at the moment of the click, since a pointer kept from construction could outlive the run in
  // a window that is loaded again.
  connect(full, &QPushButton::clicked, this, [this] {
    // The factors of the run this window shows, closing with it.
    const kit::Run results = openedFromRun();
    // Null when the run has no results window; the click then does nothing, as there would be
    // neither a run to follow nor a table to stay clear of.
    auto* out = results.window<asmeout1>();
    if (!out) return;
    asmeout3* factors = kit::form<asmeout3>();
    // Tied to the results and not to this window: OK here hides the intermediate data and leaves
    // the factors open, while closing the results closes them.
    factors->openedFrom(results);
    factors->show();
    // Beside the results, clear of their stresses and where it can of this window.
    flangeui::placeBeside(factors, out, {flangeui::screenRect(out->resultsTable())}, {frameGeometry()});
  });
  // Hides without unloading, so the values stay in the labels and the Intermediate Data button can
  // show them again without another calculation.
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  // Said as it appears: a hub slope or angle past the code's.
  kit::tellAsItAppears(kit::control<QLabel>(this, "Label107"));
  kit::fitCaptions(this);
  // Loaded at each Execute with the results.
  keepForLoadingAgain();
}

// Sets the starting state at each load, as the constructor isn't run again for a kept window. The
// centred position is provisional: the results window places this one beside itself when the
// button is pressed.
void asmeout2::formLoad() {
  kit::centreOnMenu(this);
  // The prompt for the initial f and its value start out hidden together, so neither shows without
  // the other.
  hideAll(this, {"Label1", "Lblfinit"});
  // Shown by name at each load so that a hide from an earlier run doesn't carry over into this
  // one.
  kit::control(this, "lblpcf")->show();
}

// A close by the user is turned into a hide and refused, because the window holds results of a run
// that is still open. When the results window closes its companions the reason is another one, and
// true lets the unload happen.
bool asmeout2::queryUnload(CloseReason why) {
  if (why != CloseReason::User) return true;
  hide();
  return false;
}

// Called by the results window's own arrange for each run, with the same case and units. It hides
// what the case has no values for and then writes the units; the numbers are not touched.
void asmeout2::arrange(const flange::FlangeInput& c, const FlangeUnitTexts& u) {
  // Takes away the shape factors, the stress factors, the hub taper angle and the ratio prompts
  // that involve a hub or h0. K, the ratio in Label94 and lblk, is not in the list and stays.
  if (c.type == flange::FlangeType::FlatPlate)
    hideAll(this, {"Label92", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label38", "lblts",
                   "lblus", "lblys", "lblzs", "lblffi", "lblvvi", "lblfff", "Label43", "Label40", "Label39", "Label42",
                   "Label45", "lblddd", "lbleee", "lblbet", "lbllam", "Label93", "Label95", "Label96", "Label97",
                   "lblg1g0", "lblh0", "Label106", "Label7", "lblhan", "Label81"});
  // Independent of the flat plate test, so both can apply. A full-face weld neck loses just the
  // stress factors d, e, beta and lamda and keeps its shape factors; for a full-face flat plate
  // the same labels are hidden twice, which changes nothing.
  if (c.facing == flange::Facing::FullFace)
    hideAll(this, {"Label43", "Label40", "Label39", "Label42", "Label45", "lblddd", "lbleee", "lblbet", "lbllam"});
  // Writes a unit and fits the label to it at once. The unit labels were built blank, so without
  // adjustSize a new text could be cut off. The results window instead does this for all its
  // autosize labels in one pass at the end.
  auto set = [this](const char* n, const QString& t) {
    QLabel* l = kit::control<QLabel>(this, n);
    l->setText(t);
    l->adjustSize();
  };
  set("Label89", u.length);
  set("Label118", u.length);
  set("Label90", c.si ? "N" : "lbf");
  set("Label119", c.si ? "N" : "lbf.");
  set("Label120", c.si ? "N" : "lbf.");
  set("Label91", c.si ? "Nmm" : "lb.in.");
}

// Renames the three hub factors, in the order of the rows from top to bottom: Label36 names
// lblffi, Label37 names lblvvi and Label38 names lblfff. The results window calls it for weld
// necks with F, V and f and for slip-ons with Fl, Vl and f.
void asmeout2::setFactorCaptions(const QString& f, const QString& v, const QString& smallf) {
  // No adjustSize follows, as these captions have a fixed width of 420 twips. They end at 3240 +
  // 420 = 3660, just short of the values at 3720, so a longer caption than "Vl =" may be cut.
  kit::control<QLabel>(this, "Label36")->setText(f);
  kit::control<QLabel>(this, "Label37")->setText(v);
  kit::control<QLabel>(this, "Label38")->setText(smallf);
}

// Built in the same way as the intermediate data window, but without the call that keeps it for
// loading again, so construction isn't spared between loads here.
asmeout3::asmeout3() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Additional Factors for ASME Full Face Flanges");
  // The width leaves room for the last column of values, which ends at 6360 + 1215 = 7575 of 7788
  // twips. The height takes in the OK button, which ends at 1440 + 375 = 1815 of 1932.
  setFixedSize(kit::twipsToPixelsX(7788), kit::twipsToPixelsY(1932));
  QPushButton* ok = nullptr;
  // Three columns of prompts start at 360, 3000 and 5640 twips, 2640 apart, with the values 720
  // further right and rows 240 apart; the category alone departs from this, having a longer
  // prompt. Label names count within their own window: Label20 is the prompt for B1 here but for
  // hD in the intermediate data window, so a lookup has to be given the right form.
  kit::build(this, {
      {"Label23", Kind::Label, "Category:", 360, 120, 0, 255, kText},
      {"fullcat", Kind::Label, "", 1200, 120, 375, 255, kPlain},
      {"Label22", Kind::Label, "C =", 360, 360, 0, 255, kText},
      {"lblc", Kind::Label, "", 1080, 360, 1215, 255, kit::heardAs(kPlain, {.row = "Label22", .unit = ""})},
      {"Label5", Kind::Label, "beta =", 360, 600, 0, 255, kText},
      {"lblbeta", Kind::Label, "", 1080, 600, 1215, 255, kit::heardAs(kPlain, {.row = "Label5", .unit = ""})},
      {"Label20", Kind::Label, "B1 =", 360, 840, 0, 255, kText},
      {"lblb1", Kind::Label, "", 1080, 840, 1215, 255, kit::heardAs(kPlain, {.row = "Label20", .unit = ""})},
      {"Label21", Kind::Label, "hC =", 360, 1080, 0, 255, kText},
      {"lbllithc", Kind::Label, "", 1080, 1080, 1215, 255, kit::heardAs(kPlain, {.row = "Label21", .unit = ""})},
      {"Label8", Kind::Label, "a =", 360, 1320, 0, 255, kText},
      {"lbllita", Kind::Label, "", 1080, 1320, 1215, 255, kit::heardAs(kPlain, {.row = "Label8", .unit = ""})},
      {"Label3", Kind::Label, "R =", 3000, 120, 0, 255, kText},
      {"lblr", Kind::Label, "", 3720, 120, 1215, 255, kit::heardAs(kPlain, {.row = "Label3", .unit = ""})},
      {"Label2", Kind::Label, "AR = ", 3000, 360, 0, 255, kText},
      {"lblar", Kind::Label, "", 3720, 360, 1215, 255, kit::heardAs(kPlain, {.row = "Label2", .unit = ""})},
      {"Label1", Kind::Label, "rB = ", 3000, 600, 0, 255, kText},
      {"lblrb", Kind::Label, "", 3720, 600, 1215, 255, kit::heardAs(kPlain, {.row = "Label1", .unit = ""})},
      {"Label6", Kind::Label, "fdash=", 3000, 840, 0, 255, kText},
      {"lblfdash", Kind::Label, "", 3720, 840, 1215, 255, kit::heardAs(kPlain, {.row = "Label6", .unit = ""})},
      {"Label11", Kind::Label, "rE =", 3000, 1080, 0, 255, kText},
      {"lblre", Kind::Label, "", 3720, 1080, 1215, 255, kit::heardAs(kPlain, {.row = "Label11", .unit = ""})},
      {"Label13", Kind::Label, "l  =", 3000, 1320, 0, 255, kText},
      {"lbllll", Kind::Label, "", 3720, 1320, 1215, 255, kit::heardAs(kPlain, {.row = "Label13", .unit = ""})},
      {"Label4", Kind::Label, "JS =", 5640, 120, 0, 255, kText},
      {"lbljs", Kind::Label, "", 6360, 120, 1215, 255, kit::heardAs(kPlain, {.row = "Label4", .unit = ""})},
      {"Label7", Kind::Label, "JP =", 5640, 360, 0, 255, kText},
      {"lbljp", Kind::Label, "", 6360, 360, 1215, 255, kit::heardAs(kPlain, {.row = "Label7", .unit = ""})},
      {"Label10", Kind::Label, "MS =", 5640, 600, 0, 255, kText},
      {"lblms", Kind::Label, "", 6360, 600, 1215, 255, kit::heardAs(kPlain, {.row = "Label10", .unit = ""})},
      {"Label12", Kind::Label, "E t B=", 5640, 840, 0, 255, kText},
      {"lbletb", Kind::Label, "", 6360, 840, 1215, 255, kit::heardAs(kPlain, {.row = "Label12", .unit = ""})},
      {"Label14", Kind::Label, "HC =", 5640, 1080, 0, 255, kText},
      {"lblhc", Kind::Label, "", 6360, 1080, 1215, 255, kit::heardAs(kPlain, {.row = "Label14", .unit = ""})},
      {"Command1", Kind::Button, "OK", 6720, 1440, 855, 375, kPlain, &ok},
  });
  // Hiding keeps the factors for the run, so the Full Face button can bring the same window back
  // with its values.
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  kit::fitCaptions(this);
}

// Centring gives a position at load; the Full Face handler moves the window beside the results
// after showing it.
void asmeout3::formLoad() { kit::centreOnMenu(this); }

// Follows the same rule as the intermediate data window: the user's close hides and is refused, so
// the factors last as long as the run, and a close for any other reason is let through.
bool asmeout3::queryUnload(CloseReason why) {
  if (why != CloseReason::User) return true;
  hide();
  return false;
}
