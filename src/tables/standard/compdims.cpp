/*
 * Shows fitting and flange dimensions on sketches and adds them up into compound lengths. A click
 * on a list row cuts its fixed-width text into fields, scales them by u_ and stores them in hidden
 * labels, which serve as the window's working memory. doequal, doreducing and doflanges carry
 * those values to the sketches; equalcomps and redcomps then add them, so they have to run last.
 * values_ keeps the unrounded number behind a rounded caption, and V reads it back. A change of
 * units clears the figures instead of converting them.
 */
#include "tables/standard/compdims.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/controls.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "kit/units.h"
#include "tables/pipedata/pipedata.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/sketchdrawings.h"
#include "tables/standard/stdtablescalc.h"
#include "tables/standard/windowlayout.h"

using namespace stdtables;

namespace {

QString F(double x, const char* pattern) { return kit::Format(x, QString::fromLatin1(pattern)); }
// A dimension worked out from the tables (a sum or difference of tabulated
// ones) as general text, to 10 significant figures: past the tables' own
// precision, short of the binary noise of the sum (0.56 - 0.49 is
// 0.0699999999999999 in doubles).
QString plain(double x) { return kit::generalText(QString::number(x, 'g', 10).toDouble()); }

// A reducing row's large and small ends: its first 13 characters.
constexpr int kFitEndsChars = 13;

using kit::Kind;

// The value labels over a flange sketch, by their names in the order name,
// rating, nominal size, facing, units, OD, bolt circle, face diameter, face
// height, thickness, hub, through-hub length, bolts, bolt size, no data.
QWidgetList flangeLabels(QWidget* p, const char* const (&n)[15]) {
  // Positions go by index, so a caller has to pass its fifteen names in exactly the order listed
  // above; two names exchanged would put a value beside the wrong dimension line. The last one is
  // the red message that doflanges shows and hides.
  constexpr kit::Look kRed{.sheet = "color: red;"};
  return kit::build(p, {
      {n[0], Kind::Label, "", 120, 60, 1500, 210},    {n[1], Kind::Label, "", 1700, 60, 1000, 210},
      {n[2], Kind::Label, "", 2800, 60, 1900, 210},   {n[3], Kind::Label, "", 120, 300, 1300, 210},
      {n[4], Kind::Label, "", 3400, 300, 1300, 210},  {n[5], Kind::Label, "", 3250, 700, 900, 210},
      {n[6], Kind::Label, "", 3250, 1000, 900, 210},  {n[7], Kind::Label, "", 3250, 1300, 900, 210},
      {n[8], Kind::Label, "", 1650, 2150, 700, 210},  {n[9], Kind::Label, "", 1000, 2600, 700, 210},
      // The through-hub value stands after "THL=" (indent 380): room for "270.002".
      {n[10], Kind::Label, "", 380, 2860, 700, 210},  {n[11], Kind::Label, "", 2000, 2860, 1300, 210},
      {n[12], Kind::Label, "", 3250, 1700, 1300, 210}, {n[13], Kind::Label, "", 3250, 1950, 1300, 210},
      {n[14], Kind::Label, "**** NO DATA AVAILABLE ***", 1300, 1500, 2200, 210, kRed},
  });
}

// Value labels of the killvals reset, by the text they go back to.
constexpr const char* kZeroOne[] = {
    "Label10", "Label12", "Label13", "Label14", "Label15", "Label63", "Label66", "Label67", "Label28", "Label29",
    "Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36", "Label39", "Label40", "Label43",
    "Label44", "Label46", "Label48", "Label51", "Label52", "Label55", "Label56", "Label57", "Label53", "Label69",
    "Label105", "Label106", "Label107", "Label108", "Label109", "Label70", "Label71", "Label72", "Label73",
    "Label74", "Label79", "Label80", "Label81", "Label83", "Label84", "Label85", "Label93", "Label97", "Label98",
    "Label68", "Label86", "Label87", "Label88", "Label90", "Label91", "Label92", "Label94", "Label96", "Label111",
    "Label112", "Label113", "Label114", "Label115", "Label116"};
// These hold notes in words, such as the facing, the bolt count or a fitting's description, so
// they go back to a single space and not to a zero.
constexpr const char* kBlank[] = {"Label101", "Label102", "Label75", "Label78", "Label117",
                                  "Label118", "Label119", "Label120", "Label121", "Label122"};
// The labels that read "none" when the slip-on sketch has no data. They match the weld neck list
// below, dimension for dimension: outside diameter, bolt circle, face, thickness, hub, through-hub
// length and the two bolt notes.
constexpr const char* kSlipOnValues[] = {"Label86", "Label87", "Label88", "Label89", "Label90",
                                         "Label91", "Label94", "Label119", "Label120"};
constexpr const char* kWeldNeckValues[] = {"Label83", "Label79", "Label80", "Label82", "Label84",
                                           "Label85", "Label93", "Label121", "Label122"};
constexpr const char* kPictures[] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6"};
// The sketches and the compound drawings draw their dimension lines without
// letters: each value beside one is heard by what it measures, in the unit
// of its sketch's "Dimns" note or its drawing's title; a caption on screen
// names the few it can ("THL=", "90+45 deg", "Red. Tee", "Trunnion").
struct DrawnDimension {
  // The value label itself. The constructor looks it up by name after the last sketch is built, so
  // a row can name only a label that exists by then.
  const char* label;
  const char* words;  // nullptr: named by its caption
  // Name of the caption label on screen that names the value. A row sets either this or words and
  // leaves the other nullptr.
  const char* caption;
  // Name of the label whose text states the unit. The six labels used here are the ones
  // unitsChanged rewrites, so the unit heard follows the unit chosen.
  const char* unitNote;
};
constexpr DrawnDimension kDrawnDimensions[] = {
    {"Label105", "Equal tee run, centre to end, left", nullptr, "Label99"},
    {"Label106", "Equal tee run, centre to end, right", nullptr, "Label99"},
    {"Label108", "Equal tee outlet, centre to end", nullptr, "Label99"},
    {"Label109", "Cap length", nullptr, "Label99"},
    {"Label107", "45 deg elbow, centre to end", nullptr, "Label99"},
    {"Label69", "90 deg elbow, centre to end", nullptr, "Label99"},
    {"Label70", "Reducer length", nullptr, "Label61"},
    {"Label71", "Reducing tee run, centre to end, left", nullptr, "Label61"},
    {"Label72", "Reducing tee run, centre to end, right", nullptr, "Label61"},
    {"Label73", "Reducing tee outlet, centre to end", nullptr, "Label61"},
    {"Label74", "Eccentric reducer offset", nullptr, "Label61"},
    {"Label83", "Weld neck flange outside diameter", nullptr, "Label103"},
    {"Label79", "Weld neck flange bolt circle diameter", nullptr, "Label103"},
    {"Label80", "Weld neck flange face diameter", nullptr, "Label103"},
    {"Label82", "Weld neck flange face height", nullptr, "Label103"},
    {"Label85", "Weld neck flange thickness", nullptr, "Label103"},
    {"Label84", "Weld neck flange hub length", nullptr, "Label103"},
    {"Label93", nullptr, "thlcap93", "Label103"},
    {"Label86", "Slip-on flange outside diameter", nullptr, "Label104"},
    {"Label87", "Slip-on flange bolt circle diameter", nullptr, "Label104"},
    {"Label88", "Slip-on flange face diameter", nullptr, "Label104"},
    {"Label89", "Slip-on flange face height", nullptr, "Label104"},
    {"Label90", "Slip-on flange thickness", nullptr, "Label104"},
    {"Label91", "Slip-on flange hub length", nullptr, "Label104"},
    {"Label94", nullptr, "thlcap94", "Label104"},
    {"Label111", "Flange and 90 deg elbow", nullptr, "Compound"},
    {"Label112", "Flange and 45 deg elbow", nullptr, "Compound"},
    {"Label113", nullptr, "cap113", "Compound"},
    {"Label114", "Flange and tee run", nullptr, "Compound"},
    {"Label115", "Flange and tee outlet", nullptr, "Compound"},
    {"Label116", "Tee outlet and 90 deg elbow", nullptr, "Compound"},
    {"Label58", "Flange, reducer and 90 deg elbow", nullptr, "Label41"},
    {"Label54", nullptr, "cap54", "Label41"},
    {"Label53", nullptr, "cap53", "Label41"},
    {"Label100", "Trunnion on pipe, flange to trunnion", nullptr, "Label41"},
    {"Label125", "Trunnion on pipe, trunnion to elbow", nullptr, "Label41"},
    {"Label126", "Trunnion on pipe, flange to elbow", nullptr, "Label41"},
    {"Label127", "Trunnion on pad, flange to trunnion", nullptr, "Label41"},
    {"Label128", "Trunnion on pad, trunnion to elbow", nullptr, "Label41"},
    {"Label129", "Trunnion on pad, flange to elbow", nullptr, "Label41"}};

}  // namespace

// Builds the widgets, registers them by name in names_, connects the handlers and makes the first
// choices last. The rest of the class reaches its widgets through those names, so renaming one in
// a build list means renaming it in the handlers and tables too.
compdims::compdims() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Component Dimensions to ASME B16.9"));
  QFont small = font();
  small.setPointSize(7);
  setFont(small);
  setFixedSize(px(11484), py(8052));

  constexpr kit::Look kWrap{.wrap = true};
  kit::OptionButton *opteng, *optsi, *optwn, *optso, *optrf, *optrtj, *opt15, *opt3, *opt5;
  QPushButton* sel = nullptr;
  // A parent named by .in stands earlier in the list than its children; keep that order when
  // adding rows.
  names_.add(kit::build(this, {
      {"Frame1", Kind::Frame, "Select Units", 120, 120, 1335, 975},
      {"Opteng", Kind::Option, "English ", 120, 300, 1150, 255, {.in = "Frame1"}, &opteng},
      {"Optsi", Kind::Option, "Metric (SI)", 120, 600, 1150, 255, {.in = "Frame1"}, &optsi},
      {"Label123", Kind::Label, "EQUAL SIZE FITTINGS", 120, 1680, 1335, 495, kWrap},
      {"Frame9", Kind::Frame, "", 1560, 120, 1455, 2055},
      {"singlist", Kind::List, "", 360, 240, 735, 1700, {.in = "Frame9", .accessible = "Equal size fittings"},
       &singlist_},
      {"Frame10", Kind::Frame, "Flange", 120, 2400, 1335, 3135},
      {"Flanges", Kind::Button, "Select", 240, 300, 855, 375, {.in = "Frame10"}, &sel},
      {"Frame7", Kind::Frame, "Type:", 120, 840, 1095, 975, {.in = "Frame10"}},
      {"Optwn", Kind::Option, "W. N.", 120, 300, 900, 255, {.in = "Frame7"}, &optwn},
      {"Optso", Kind::Option, "slip-on", 120, 600, 900, 255, {.in = "Frame7"}, &optso},
      {"Frame8", Kind::Frame, "Face:", 120, 1920, 1095, 975, {.in = "Frame10"}},
      {"Optrf", Kind::Option, "R. F.", 120, 300, 900, 255, {.in = "Frame8"}, &optrf},
      {"Optrtj", Kind::Option, "R.T.J.", 120, 600, 900, 255, {.in = "Frame8"}, &optrtj},
      {"Label124", Kind::Label, "REDUCING FITTINGS", 120, 5760, 1335, 495, kWrap},
      {"Frame6", Kind::Frame, "", 1560, 5760, 1455, 2175},
      {"Label76", Kind::Label, "", 120, 600, 600, 255, {.in = "Frame6"}},
      {"Label77", Kind::Label, "", 720, 600, 600, 255, {.in = "Frame6"}},
      {"fithead1", Kind::Label, "Large   Small ", 120, 150, 1245, 210, {.in = "Frame6"}},
      {"fithead2", Kind::Label, "End      End", 120, 360, 1245, 210, {.in = "Frame6"}},
      {"fitlist", Kind::List, "", 120, 600, 1245, 1500, {.in = "Frame6", .accessible = "Reducing fittings"},
       &fitlist_},
      {"Label143", Kind::Label,
       "Click on an equal or reducing fitting size to view component dimensions. To view flange dimensions, click "
       "'Select' and choose a flange group, rating and size.",
       2760, 3000, 2775, 1575, kWrap},
      // Hidden panels holding the values the drawings read.
      {"Frame2", Kind::Frame, "Fittings", 3120, 4200, 100, 100},
      {"Frame4", Kind::Frame, "Flange dims.", 3240, 4200, 100, 100},
  }));
  // The factor multiplies table values in inches: 1 leaves them as they are, and millimetres per
  // inch converts them.
  connect(opteng, &kit::OptionButton::Click, this, [this] { unitsChanged(1); });
  connect(optsi, &kit::OptionButton::Click, this, [this] { unitsChanged(kit::units::kMmPerIn); });
  connect(sel, &QPushButton::clicked, this, &compdims::Flanges_Click);
  // doflanges comes first because it writes Label93, the weld neck through-hub length that both
  // compound calculations read.
  for (auto* o : {optwn, optso})
    connect(o, &kit::OptionButton::Click, this, [this] { doflanges(), equalcomps(), redcomps(); });
  connect(optrf, &kit::OptionButton::Click, this, [this] { faceChanged(QStringLiteral("Raised face")); });
  connect(optrtj, &kit::OptionButton::Click, this, [this] { faceChanged(QStringLiteral("R.T.J")); });
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPointSize(7);
  // The rows are fixed-width text, so a monospaced font keeps their columns in line, and sorting
  // is off so that they stay in table order.
  for (kit::ListBox* l : {singlist_, fitlist_}) {
    l->setFont(mono);
    l->setSortingEnabled(false);
  }
  // The reducing list shows each row's large and small ends in full ("0.75",
  // not "0.7") beside its scroll bar; its frame follows.
  // A row holds every dimension of its fitting, but each list shows only its
  // sizes, the rest cut off at its edge (no sideways scrolling): a screen
  // reader hears what shows, the reducing ends under their headings.
  for (kit::ListBox* l : {singlist_, fitlist_}) l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fitlist_->setColumnHeadings({QStringLiteral("Large End"), QStringLiteral("Small End")});
  // The equal list shows each row's size whole ("10.0", not "10.") beside
  // its scroll bar; its frame follows.
  {
    // The widest size is measured from the start of the row to the first space after its first
    // figure, leading blanks included: two blanks and "10.0" count as six characters.
    const QFontMetrics fm(mono);
    int size = 0;
    for (const auto& r : stdtables::singleRows()) {
      const QString t = QString::fromLatin1(r.text);
      const qsizetype first = t.indexOf(QRegularExpression(QStringLiteral("\\S")));
      size = std::max(size, fm.horizontalAdvance(t.left(t.indexOf(QLatin1Char(' '), first))));
    }
    // The list needs room for the text, the scroll bar, the frame on both sides and 8 pixels to
    // spare. grow is held at 0 or more, so the list is not made narrower than it was built.
    const int need = size + singlist_->verticalScrollBar()->sizeHint().width() + 2 * singlist_->frameWidth() + 8;
    const int grow = std::max(0, need - singlist_->width());
    singlist_->resize(singlist_->width() + grow, singlist_->height());
    QWidget* frame9 = control("Frame9");
    frame9->resize(std::max(frame9->width(), singlist_->geometry().right() + 8), frame9->height());
  }
  {
    // The same measurement for the reducing list, over the two end sizes. The small end starts at
    // column 9 and is 5 long, so it ends at column 13, which is where kFitEndsChars comes from.
    // Here the frame grows by as much as the list does.
    const QFontMetrics fm(mono);
    int ends = 0;
    for (const auto& r : stdtables::fitRows())
      ends = std::max(ends, fm.horizontalAdvance(QString::fromLatin1(r.text).left(kFitEndsChars)));
    const int need = ends + fitlist_->verticalScrollBar()->sizeHint().width() + 2 * fitlist_->frameWidth() + 8;
    const int grow = std::max(0, need - fitlist_->width());
    fitlist_->resize(fitlist_->width() + grow, fitlist_->height());
    QWidget* frame6 = control("Frame6");
    frame6->resize(frame6->width() + grow, frame6->height());
  }
  connect(singlist_, &kit::ListBox::Click, this, &compdims::singlist_Click);
  connect(fitlist_, &kit::ListBox::Click, this, &compdims::fitlist_Click);

  // These labels are storage and not display, so their size and position do not matter. The list
  // handlers write them and the drawing steps read them through V.
  for (const char* n : {"Label10", "Label12", "Label13", "Label14", "Label15", "Label63", "Label66", "Label67"})
    names_.add(kit::build(control("Frame2"), {n, Kind::Label, "", 0, 0, 10, 10}));
  // The last two names are flags and not dimensions. "api" in apiflag makes doflanges lock the
  // choice to a ring-joint weld neck, and "none" in noso says that the flange has no slip-on form.
  for (const char* n : {"Label28", "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Label35",
                        "Label36", "Label39", "Label40", "Label43", "Label44", "Label46", "Label48", "Label51",
                        "Label52", "Label55", "Label56", "Label57", "apiflag", "noso"})
    names_.add(kit::build(control("Frame4"), {n, Kind::Label, "", 0, 0, 10, 10}));

  // Drawings and their value labels.
  names_.add(kit::build(this, {
      {"Picture5", Kind::Picture, "", 3120, 120, 3255, 2055},
      {"Label110", Kind::Label, "", 120, 60, 1600, 210, {.in = "Picture5"}},
      {"Label99", Kind::Label, "", 1900, 60, 1300, 210, {.in = "Picture5"}},
      {"Label105", Kind::Label, "", 600, 1000, 500, 210, {.in = "Picture5"}},
      {"Label106", Kind::Label, "", 1250, 1000, 500, 210, {.in = "Picture5"}},
      {"Label108", Kind::Label, "", 1450, 600, 500, 210, {.in = "Picture5"}},
      {"Label109", Kind::Label, "", 800, 300, 450, 210, {.in = "Picture5"}},
      {"Label107", Kind::Label, "", 120, 300, 450, 210, {.in = "Picture5"}},
      {"Label69", Kind::Label, "", 1750, 1200, 500, 210, {.in = "Picture5"}},
      {"Opt15", Kind::Option, "1.5 D", 120, 1760, 800, 255, {.in = "Picture5"}, &opt15},
      {"Opt3", Kind::Option, "3 D", 1000, 1760, 700, 255, {.in = "Picture5"}, &opt3},
      {"Opt5", Kind::Option, "5 D", 1800, 1760, 700, 255, {.in = "Picture5"}, &opt5},
      {"Picture4", Kind::Picture, "", 3120, 5760, 3255, 2175},
      {"Label61", Kind::Label, "", 1900, 60, 1300, 210, {.in = "Picture4"}},
      {"Label70", Kind::Label, "", 560, 1020, 600, 210, {.in = "Picture4"}},
      {"Label71", Kind::Label, "", 1420, 520, 600, 210, {.in = "Picture4"}},
      {"Label72", Kind::Label, "", 2220, 520, 600, 210, {.in = "Picture4"}},
      {"Label73", Kind::Label, "", 2380, 1300, 600, 210, {.in = "Picture4"}},
      {"Label74", Kind::Label, "", 120, 1300, 600, 210, {.in = "Picture4"}},
      {"Label75", Kind::Label, "", 120, 1780, 1900, 210, {.in = "Picture4"}},
      {"Label78", Kind::Label, "", 1500, 1960, 1700, 210, {.in = "Picture4"}},
      {"Line1", Kind::Box, "", 700, 1400, 30, 380, {.in = "Picture4", .shape = QFrame::VLine}},
      {"Line4", Kind::Box, "", 1900, 1600, 30, 360, {.in = "Picture4", .shape = QFrame::VLine}},
      {"Picture2", Kind::Picture, "", 1560, 2400, 4815, 3135},
  }));
  // The elbow radius affects the two elbows of the equal fittings and the lengths made with them.
  // redcomps is not called, since its elbows are fixed at 1.5 D.
  for (auto* o : {opt15, opt3, opt5})
    connect(o, &kit::OptionButton::Click, this, [this] { doequal(), equalcomps(); });
  names_.add(flangeLabels(control("Picture2"), {"Label81", "Label97", "Label98", "Label101", "Label103", "Label83",
                                                "Label79", "Label80", "Label82", "Label85", "Label84", "Label93",
                                                "Label121", "Label122", "Label139"}));
  // Takes the same place and size as Picture2, so doflanges hides one whenever it shows the other.
  names_.add(kit::build(this, {{"Picture3", Kind::Picture, "", 1560, 2400, 4815, 3135}}));
  names_.add(flangeLabels(control("Picture3"), {"Label92", "Label68", "Label96", "Label102", "Label104", "Label86",
                                                "Label87", "Label88", "Label89", "Label90", "Label91", "Label94",
                                                "Label119", "Label120", "Label95"}));
  // The through-hub caption sits under its value, which is indented past it.
  for (const auto& [p, cap] : {std::pair{"Picture2", "thlcap93"}, std::pair{"Picture3", "thlcap94"}}) {
    // lower() puts the caption beneath the value label, which covers the same left edge. These
    // captions are not added to names_, which is why doflanges finds them with findChild.
    kit::build<QLabel>(control(p), {cap, Kind::Label, "THL=", 2000, 2860, 380, 210})->lower();
  }
  for (const char* thl : {"Label93", "Label94"}) label(thl)->setIndent(px(380));

  constexpr kit::Look kBlueNote{.wrap = true, .sheet = "color: blue;"};
  QPushButton *trun = nullptr, *help = nullptr, *calc = nullptr, *clear = nullptr;
  names_.add(kit::build(this, {
      {"Label144", Kind::Label,
       "Choose the same equal pipe and flange size to view compound dimensions for flange and fittings", 7560, 1560,
       2895, 1095, kBlueNote},
      {"Label145", Kind::Label,
       "Choose the same small end of a reducing fitting and flange size to view compound dimensions, including a "
       "trunnion leg. ",
       7560, 5160, 2895, 1095, kBlueNote},
      {"Picture1", Kind::Picture, "", 6600, 120, 4695, 3735},
      {"Compound", Kind::Label, "", 120, 60, 4400, 210, {.in = "Picture1"}},
      {"Label117", Kind::Label, "", 120, 300, 2000, 210, {.in = "Picture1"}},
      {"Label118", Kind::Label, "", 2400, 300, 2000, 210, {.in = "Picture1"}},
      {"Label111", Kind::Label, "", 420, 1540, 900, 210, {.in = "Picture1"}},
      {"Label112", Kind::Label, "", 1920, 1540, 900, 210, {.in = "Picture1"}},
      {"Label113", Kind::Label, "", 3420, 1540, 900, 210, {.in = "Picture1"}},
      {"Label114", Kind::Label, "", 420, 3300, 900, 210, {.in = "Picture1"}},
      {"Label115", Kind::Label, "", 1920, 3300, 900, 210, {.in = "Picture1"}},
      {"Label116", Kind::Label, "", 3420, 3300, 900, 210, {.in = "Picture1"}},
      {"cap113", Kind::Label, "90+45 deg", 3420, 1320, 900, 210, {.in = "Picture1"}},
      {"Picture6", Kind::Picture, "", 6600, 3960, 4695, 3375},
      {"Label41", Kind::Label, "", 120, 60, 4400, 210, {.in = "Picture6"}},
      {"Label132", Kind::Label, "", 120, 300, 2000, 210, {.in = "Picture6"}},
      {"Label133", Kind::Label, "", 2200, 300, 2400, 210, {.in = "Picture6"}},
      {"Label58", Kind::Label, "", 600, 1350, 800, 210, {.in = "Picture6"}},
      {"Label54", Kind::Label, "", 3200, 1350, 800, 210, {.in = "Picture6"}},
      {"cap54", Kind::Label, "Red. Tee", 3200, 1130, 800, 210, {.in = "Picture6"}},
      {"Label100", Kind::Label, "", 380, 2900, 700, 210, {.in = "Picture6"}},
      {"Label125", Kind::Label, "", 1100, 2900, 700, 210, {.in = "Picture6"}},
      {"Label126", Kind::Label, "", 700, 3120, 700, 210, {.in = "Picture6"}},
      {"Label127", Kind::Label, "", 2720, 2900, 700, 210, {.in = "Picture6"}},
      {"Label128", Kind::Label, "", 3440, 2900, 700, 210, {.in = "Picture6"}},
      {"Label129", Kind::Label, "", 3040, 3120, 700, 210, {.in = "Picture6"}},
      {"cap53", Kind::Label, "Trunnion", 1900, 1800, 900, 210, {.in = "Picture6"}},
      {"Label53", Kind::Label, "", 1900, 2020, 900, 210, {.in = "Picture6"}},
      // Beside the trunnion's caption and diameter, clear of them.
      {"note1", Kind::Label, "Elbow dim's are based on 1.5D", 2850, 1780, 1760, 440, {.in = "Picture6", .wrap = true}},
      {"Label142", Kind::Label, " TRUNNION IS LARGER THAN PIPE ! ", 1200, 2400, 2600, 210,
       {.in = "Picture6", .sheet = "color: red;"}},
      {"Command1", Kind::Button, "Trunnion", 7800, 7440, 975, 495, {}, &trun},
      {"Comhelp", Kind::Button, "?", 8880, 7440, 735, 495, {.accessible = "Help"}, &help},
      {"Comcalc", Kind::Button, "Calc", 9720, 7440, 735, 495, {}, &calc},
      {"Comclear", Kind::Button, "Clear", 10560, 7440, 735, 495, {}, &clear},
  }));
  // The two flange sketches are lambdas because they read wnShown_ and soShown_ at the moment of
  // painting. doflanges sets those flags and then asks for a repaint; the other four drawings take
  // no state from the window.
  const std::pair<const char*, kit::CanvasDrawing> drawings[] = {
      {"Picture5", sketches::equalFittings},
      {"Picture4", sketches::reducingFittings},
      {"Picture2", [this](kit::Canvas& c) { sketches::weldNeckFlange(c, wnShown_); }},
      {"Picture3", [this](kit::Canvas& c) { sketches::slipOnFlange(c, soShown_); }},
      {"Picture1", sketches::equalCompound},
      {"Picture6", sketches::reducingCompound}};
  for (const auto& [name, draw] : drawings) names_.get<kit::PictureBox>(name)->setDrawing(draw);
  connect(trun, &QPushButton::clicked, this, &compdims::Command1_Click);
  connect(help, &QPushButton::clicked, this, &compdims::Comhelp_Click);
  connect(calc, &QPushButton::clicked, this, &compdims::Comcalc_Click);
  connect(clear, &QPushButton::clicked, this, &compdims::Comclear_Click);

  // Runs after the last build call, because label() has to find every name in the table. A row
  // without words takes its name from its caption.
  for (const DrawnDimension& d : kDrawnDimensions) {
    if (d.words) kit::setAccessibleWords(label(d.label), QString::fromLatin1(d.words));
    kit::declareHeard(label(d.label), {.row = d.caption, .unit = d.unitNote});
  }
  // The reducing row's ends under the list's two-line headings; sizes, no lengths.
  kit::declareHeard(label("Label76"), {.group = "fithead1#0", .column = "fithead2#0"});
  kit::declareHeard(label("Label77"), {.group = "fithead1#1", .column = "fithead2#1"});

  // Chosen once every handler is connected: their clicks fill the window.
  opt15->setChecked(true);
  optwn->setChecked(true);
}

QLabel* compdims::label(const char* name) const { return names_.get<QLabel>(name); }
QWidget* compdims::control(const char* name) const { return names_.get(name); }
// Writes plain text and drops any number kept for the label, so that V reads the new text. Without
// the removal, a text equal to the old caption would bring the old number back.
void compdims::setL(const char* name, const QString& text) {
  label(name)->setText(text);
  values_.remove(QString::fromLatin1(name));
}
// Shows a rounded figure but keeps the full one for later sums: 2.125 with "#.0" reads 2.1 on
// screen, while V still returns 2.125. Without a pattern the caption is general text to 10
// significant figures.
void compdims::setN(const char* name, double value, const char* pattern) {
  setDimension(QString::fromLatin1(name), value, pattern ? F(value, pattern) : plain(value));
}
// Copies the caption and the unrounded number together. A blank source gives a blank copy, so the
// tests for a missing dimension, which look at the text, work on the copy as well.
void compdims::copyL(const char* to, const char* from) { setDimension(QString::fromLatin1(to), V(from), L(from)); }
// Stores the caption beside the value so that V can tell whether the number still belongs to the
// text shown.
void compdims::setDimension(const QString& name, double value, const QString& caption) {
  names_.get<QLabel>(name.toLatin1().constData())->setText(caption);
  values_.insert(name, {caption, value});
}
QString compdims::L(const char* name) const { return label(name)->text(); }
// The kept number counts only while the label still shows the caption it was stored with;
// otherwise the text itself is read. A label written past setDimension therefore cannot return an
// outdated number.
double compdims::V(const char* name) const {
  const auto it = values_.constFind(QString::fromLatin1(name));
  const QString shown = L(name);
  return it != values_.cend() && it->caption == shown ? it->value : kit::Val(shown);
}
bool compdims::chosen(const char* o) const { return names_.get<kit::OptionButton>(o)->value(); }
void compdims::setShown(const char* name, bool on) { control(name)->setVisible(on); }
// isHidden reports the widget's own setting, whereas isVisible would also be false while a parent
// or the window itself is not on screen. redcomps relies on this when it asks about Label75 and
// Picture6.
bool compdims::shown(const char* name) const { return !control(name)->isHidden(); }

void compdims::choose(const char* option) { names_.get<kit::OptionButton>(option)->setValue(true); }

// Takes the unit system from the menu's "units" entry; text other than "si" or "eng" leaves the
// choice as it stands. The lists get the complete table rows, because the click handlers later cut
// their fields out of the selected text.
void compdims::formLoad() {
  kit::centreOnMenu(this);
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) choose("Optsi");
  else if (units == QLatin1String("eng")) choose("Opteng");
  kit::form<flangeb165>();
  clearframes();
  killvals();
  setShown("Picture1", false);
  setShown("Picture3", false);
  for (const auto& r : stdtables::fitRows()) fitlist_->addItem(QString::fromLatin1(r.text));
  for (const auto& r : stdtables::singleRows()) singlist_->addItem(QString::fromLatin1(r.text));
}

// Closes the windows that belong to this one and frees the menu's buttons. It returns true
// whatever the reason given, so closing is not refused.
bool compdims::queryUnload(CloseReason) {
  for (const char* w : {"flangeb165", "Calculator", "pipedata", "comdimphelp"})
    kit::Forms::unload(QString::fromLatin1(w));
  kit::menuFreeAllButtons();
  return true;
}

// Stores the new factor and then clears the window. Figures already shown are in the old unit and
// are not converted, so a size has to be picked again to fill the sketches.
void compdims::unitsChanged(double factor) {
  u_ = factor;
  killvals();
  clearframes();
  // The unit captions follow from the factor alone, so inches must be passed as exactly 1.
  const bool si = factor != 1;
  for (const char* l : {"Label99", "Label61", "Label103", "Label104"})
    setL(l, si ? QStringLiteral("Dimns mm.") : QStringLiteral("(Dimns. in.)"));
  setL("Compound", si ? QStringLiteral("Equal Size Compound dimensions (mm)")
                      : QStringLiteral("Equal Size Compound dimensions (in.)"));
  setL("Label41", si ? QStringLiteral("Reducing Fitting Compound dimensions (mm)")
                     : QStringLiteral("Reducing Fitting Compound dimensions (in.)"));
}

// Puts the facing on both flange sketches, whichever is on view, then recalculates. The facing
// changes the through-hub length in doflanges, so the compound lengths have to follow it.
void compdims::faceChanged(const QString& facing) {
  setL("Label101", facing);
  setL("Label102", facing);
  doflanges();
  equalcomps();
  redcomps();
}

// Hides the sketches, the hints, the storage panels and the Trunnion button, and goes back to the
// 1.5 D elbow. It leaves the figures alone; killvals resets those.
void compdims::clearframes() {
  for (const char* n : {"Label144", "Label145", "Frame2", "Frame4", "Command1"}) setShown(n, false);
  for (const char* p : kPictures) setShown(p, false);
  choose("Opt15");
}

// Resets through setL, which also drops the unrounded numbers in values_, so a later sum cannot
// pick up a value from before the reset. The two face heights go back to two decimals, the other
// figures to one.
void compdims::killvals() {
  for (const char* n : kZeroOne) setL(n, QStringLiteral("0.0"));
  setL("Label82", QStringLiteral("0.00"));
  setL("Label89", QStringLiteral("0.00"));
  for (const char* n : kBlank) setL(n, QStringLiteral(" "));
  setL("Label110", QStringLiteral("none"));
  choose("Opt15");
}

void compdims::Comclear_Click() {
  killvals();
  clearframes();
}

// Handles a click in the equal size list: cuts the row into fields, stores them in the chosen
// unit, then refreshes the sketch and the compound lengths.
void compdims::singlist_Click() {
  if (singlist_->listIndex() < 0) return;
  setShown("Picture5", true);
  setShown("Label144", true);
  const QByteArray r = singlist_->text().toLatin1();
  // The numbers passed to cut are a start column, counted from 1, and a length, so they depend on
  // the layout of the table rows. E_ stays text in inches, because equalcomps compares it with the
  // flange's nominal size.
  E_ = cut(r.constData(), 1, 5);
  const double c = kit::Val(cut(r.constData(), 27, 5)), m = kit::Val(cut(r.constData(), 36, 7));
  const double b = kit::Val(cut(r.constData(), 47, 7)), cap = kit::Val(cut(r.constData(), 57, 6));
  const double d = stdtables::fittingOd(kit::Val(E_));
  // Label66 and Label10, the outside diameter and the nominal size, are shared with the reducing
  // list; they hold whichever fitting was clicked last.
  setN("Label66", u_ * d, "#.00");
  setN("Label10", u_ * kit::Val(E_), "#.00");
  setN("Label105", u_ * c, "#.0");
  setN("Label106", u_ * c, "#.0");
  setN("Label108", u_ * m, "#.0");
  setN("Label15", u_ * b, "#.0");
  setN("Label109", u_ * cap, "#.0");
  // Long-radius 90 degree elbow, centre to end: 1.5 x nominal size.
  setN("Label63", 1.5 * V("Label10"));
  setL("Label110", E_ + QStringLiteral("in. nb"));
  // doequal writes the elbow lengths in Label69 and Label107, which equalcomps then adds up.
  doequal();
  equalcomps();
}

// Label63 and Label15 hold the elbows at 1.5 D, and the chosen radius scales them by k / 1.5: a 90
// degree elbow of 6 becomes 12 at 3 D and 20 at 5 D. Working from the stored 1.5 D lengths, and
// not from those on view, keeps repeated switching from multiplying up.
void compdims::doequal() {
  double k = 1.5;
  if (chosen("Opt3")) k = 3;
  else if (chosen("Opt5")) k = 5;
  setN("Label69", V("Label63") * k / 1.5, "#.0");
  setN("Label107", V("Label15") * k / 1.5, "#.0");
  setN("Label70", V("Label12"), "#.0");
  setN("Label71", V("Label13"), "#.0");
  setN("Label72", V("Label13"), "#.0");
  setN("Label73", V("Label14"), "#.0");
  setShown("Line4", true);
}

// Handles a click in the reducing list. doreducing has to run before redcomps, which reads the
// reducer and tee lengths it writes and uses the visibility of Label75 to tell whether there is a
// reducer.
void compdims::fitlist_Click() {
  if (fitlist_->listIndex() < 0) return;
  setShown("Label145", true);
  setShown("Picture4", true);
  const QByteArray r = fitlist_->text().toLatin1();
  // Both ends stay as text in inches: Ssize_ is what redcomps compares with the flange size, and
  // the texts also form the captions under the sketch.
  Lsize_ = cut(r.constData(), 1, 5);
  Ssize_ = cut(r.constData(), 9, 5);
  const double h = kit::Val(cut(r.constData(), 18, 7)), c = kit::Val(cut(r.constData(), 27, 5));
  const double m = kit::Val(cut(r.constData(), 36, 7));
  setN("Label66", u_ * stdtables::fittingOd(kit::Val(Lsize_)), "#.00");
  setN("Label67", u_ * stdtables::fittingOd(kit::Val(Ssize_)), "#.00");
  setN("Label10", u_ * kit::Val(Lsize_), "#.00");
  // A zero length means that the row has a tee but no reducer. The stored 0.0 is what doreducing
  // tests.
  if (h != 0) setN("Label12", u_ * h, "#.0");
  else setL("Label12", QStringLiteral("0.0"));
  setN("Label13", u_ * c, "#.0");
  setN("Label14", u_ * m, "#.0");
  setL("Label76", Lsize_);
  setL("Label77", Ssize_);
  doreducing();
  equalcomps();
  redcomps();
}

void compdims::doreducing() {
  setN("Label70", V("Label12"), "#.0");
  setN("Label71", V("Label13"), "#.0");
  setN("Label72", V("Label13"), "#.0");
  setN("Label73", V("Label14"), "#.0");
  // A reducer is drawn only with a large end diameter and a length. Label75's visibility doubles
  // as a flag, which redcomps reads later.
  const bool reducer = V("Label66") > 0 && V("Label12") != 0;
  setShown("Line1", reducer);
  setShown("Label75", reducer);
  // Ends of 6.625 and 4.5 give an offset of 1.0625, shown as 1.1.
  if (reducer) {
    // Eccentric reducer offset: half the difference of the end diameters.
    setN("Label74", (V("Label66") - V("Label67")) / 2, "#.0");
    setL("Label75", L("Label76") + "x" + L("Label77") + "conc / ecc red.");
  } else {
    setL("Label74", QStringLiteral("0.0"));
  }
  setL("Label78", QString());
  setShown("Line4", true);
  // Equal ends are captioned as an equal tee. The sizes are compared as numbers, so a difference
  // in spacing between the two texts does not count.
  if (V("Label77") != V("Label76")) setL("Label78", L("Label76") + "x" + L("Label77") + "red. tee");
  else setL("Label78", L("Label76") + "equal tee");
}

// Fills both flange sketches from the hidden labels, then shows the one for the chosen type. It
// can return early at three points: no ring-joint data, an empty Label43, and a flange without a
// slip-on form.
void compdims::doflanges() {
  // The through-hub caption shows only beside a length.
  // and each dimension line only with its value.
  const auto thlCaptions = qScopeGuard([this] {
    // The guard runs on each of the returns below, so the captions and dimension lines match the
    // labels however the method ends.
    const auto has = [this](const char* n) { return !L(n).trimmed().isEmpty(); };
    for (const auto& [cap, value] : {std::pair{"thlcap93", "Label93"}, std::pair{"thlcap94", "Label94"}})
      if (auto* c = findChild<QLabel*>(QString::fromLatin1(cap))) c->setVisible(has(value));
    // Both lists keep one order: thickness, hub length, face height, outside diameter, bolt
    // circle, face diameter. The sketches read them by member, so an exchange would hide the wrong
    // line.
    wnShown_ = {has("Label85"), has("Label84"), has("Label82"), has("Label83"), has("Label79"), has("Label80")};
    soShown_ = {has("Label90"), has("Label91"), has("Label89"), has("Label86"), has("Label87"), has("Label88")};
    for (const char* p : {"Picture2", "Picture3"}) control(p)->update();
  });
  // Enabled again first, so that a flange picked after an API one gets back the choice of slip-on
  // and raised face.
  for (const char* o : {"Optso", "Optrf"}) control(o)->setEnabled(true);
  if (L("apiflag") == QLatin1String("api")) {
    choose("Optwn");
    choose("Optrtj");
    for (const char* o : {"Optso", "Optrf"}) control(o)->setEnabled(false);
  }
  setShown("Label95", false);
  setShown("Label139", false);
  // Each stored value goes to the weld neck and the slip-on label alike, so a change of type needs
  // no new pick.
  const struct { const char* from; const char* wn; const char* so; } copies[] = {
      {"Label28", "Label83", "Label86"}, {"Label36", "Label79", "Label87"}, {"Label29", "Label85", "Label90"},
      {"Label55", "Label81", "Label92"}, {"Label56", "Label97", "Label68"}, {"Label57", "Label98", "Label96"}};
  for (const auto& c : copies) {
    copyL(c.wn, c.from);
    copyL(c.so, c.from);
  }
  // A dimension the picked row lacks is left out of the sketch, and so is
  // every one worked from it: no blank, zero or negative stand-in.
  const auto known = [this](const char* n) { return !L(n).trimmed().isEmpty(); };
  const auto both = [&](const char* a, const char* b) { return known(a) && known(b); };
  for (const char* n : {"Label121", "Label119"}) setL(n, known("Label39") ? L("Label39") + "bolts" : QString());
  for (const char* n : {"Label122", "Label120"}) setL(n, known("Label40") ? L("Label40") + " dia." : QString());
  const bool rtj = chosen("Optrtj");
  // A zero groove depth means that there is no ring-joint form of this flange. Both sketches get
  // the message and read "none", and the return keeps the steps below from writing over that.
  if (V("Label35") == 0 && rtj) {
    setShown("Label95", true);
    setShown("Label139", true);
    for (const char* n : kSlipOnValues) setL(n, QStringLiteral("none"));
    for (const char* n : kWeldNeckValues) setL(n, QStringLiteral("none"));
    return;
  }
  // Label43 is empty when the window has just been built, so the first choices made in the
  // constructor stop here and no sketch is shown. The 0.0 left by killvals does not count as
  // empty.
  if (L("Label43").isEmpty()) return;
  // For a ring joint the raised face is taken off and the groove depth added: a length of 4.00
  // with a 0.25 face and a 0.31 groove gives 4.00 - 0.25 + 0.31 = 4.06.
  if (chosen("Optwn")) {
    setShown("Picture2", true);
    setShown("Picture3", false);
    // Through-hub length with a ring groove in place of the raised face.
    if (!known("Label51")) setL("Label93", QString());
    else setN("Label93", rtj ? V("Label51") - V("Label34") + V("Label35") : V("Label51"));
  } else if (chosen("Optso")) {
    setShown("Picture3", true);
    setShown("Picture2", false);
    // The return comes before the facing values are written, so "none" stays in the slip-on face
    // labels.
    if (L("noso") == QLatin1String("none")) {
      setShown("Label95", true);
      for (const char* n : kSlipOnValues) setL(n, QStringLiteral("none"));
      return;
    }
    if (!known("Label52")) setL("Label94", QString());
    else setN("Label94", rtj ? V("Label52") - V("Label34") + V("Label35") : V("Label52"));
  }
  // Face height and face diameter change together: Label34 and Label32 for a raised face, Label35
  // and Label33 for a ring joint.
  if (chosen("Optrf")) {
    setN("Label82", V("Label34"), "#.000");
    setN("Label89", V("Label34"), "#.000");
    copyL("Label80", "Label32");
    copyL("Label88", "Label32");
  } else if (rtj) {
    copyL("Label82", "Label35");
    copyL("Label89", "Label35");
    copyL("Label80", "Label33");
    copyL("Label88", "Label33");
  }
  // The hub is what remains of the through-hub length after the flange thickness and the raised
  // face: 4.00 - 1.00 - 0.25 = 2.75. It is worked from the raised-face length for both facings, so
  // it does not change with the facing.
  if (both("Label51", "Label29")) setN("Label84", V("Label51") - V("Label29") - V("Label34"));
  else setL("Label84", QString());
  if (both("Label52", "Label29")) setN("Label91", V("Label52") - V("Label29") - V("Label34"));
  else setL("Label91", QString());
}

// Adds the equal fittings to one another and to the weld neck flange. It reads what doequal and
// doflanges have written, so both must be up to date before it runs.
void compdims::equalcomps() {
  const double t = V("Label93");
  // These two join fittings to each other and need no flange: the 45 and 90 degree elbows, and the
  // tee outlet with the 90 degree elbow.
  setN("Label113", V("Label107") + V("Label69"));
  setN("Label116", V("Label108") + V("Label69"));
  const char* lengths[] = {"Label111", "Label112", "Label114", "Label115"};
  auto zero = [&] {
    for (const char* n : lengths) setL(n, QStringLiteral("0.0"));
    setL("Label117", QStringLiteral(" "));
    setL("Label118", QStringLiteral(" "));
  };
  // The flange lengths are for weld necks. The test that follows also asks for a non-zero fitting
  // size, because with nothing picked the size and a cleared Label57 would both be 0 and count as
  // a match.
  if (!chosen("Optwn")) {
    zero();
  } else if (kit::Val(E_) != 0 && kit::Val(E_) == V("Label57") && !L("Label93").trimmed().isEmpty()) {
    // Compound lengths only with the flange's through-hub length known.
    setShown("Picture1", true);
    // Measured from the flange face, so the through-hub length is added to the fitting's
    // centre-to-end length: 3 and an elbow of 6 give 9.
    setN("Label111", V("Label69") + t);
    setN("Label112", V("Label107") + t);
    setN("Label114", V("Label106") + t);
    setN("Label115", V("Label108") + t);
    copyL("Label117", "Label98");
    copyL("Label118", "Label97");
  } else {
    setShown("Picture1", false);
    zero();
  }
  // Without a through-hub length no flange compound can be formed, so the reducing drawing is
  // hidden here as well.
  if (t == 0) {
    setShown("Picture6", false);
    for (const char* n : {"Label111", "Label112", "Label114", "Label115", "Label116"}) setL(n, QStringLiteral("0"));
  }
}

// Works out the reducing compound lengths and the trunnion leg. Label10 gives the large end's
// nominal size and Label53 the trunnion diameter, which is 0 until one is chosen. The clearance c
// is simply u_: one inch, expressed in the window's unit.
void compdims::redcomps() {
  const double t = V("Label93"), dl = V("Label10"), dt = V("Label53"), c = u_;
  // Starts from a hidden drawing and zeroed lengths, and turns on below what the present choice
  // allows. Label126 and Label129 are not in this list because both outcomes of the trunnion test
  // write them.
  setShown("Picture6", false);
  setShown("Command1", false);
  for (const char* n : {"Label54", "Label58", "Label100", "Label125", "Label127", "Label128"})
    setL(n, QStringLiteral("0.0"));
  trunnionFlag_ = QStringLiteral("no");
  setShown("Label142", false);
  setL("Label132", L("Label97"));
  setL("Label133", L("Label76") + "x" + L("Label77") + "reducing");
  // The flange goes on the small end, so that is the size which has to match.
  if (kit::Val(Ssize_) == V("Label57") && chosen("Optwn")) {
    setShown("Picture6", t > 0);
    setShown("Command1", true);
    // Flange, reducer and a 1.5 D elbow on the large end, from the flange face.
    setN("Label58", t + V("Label70") + 1.5 * dl);
    setN("Label54", t + V("Label73"));
  }
  // A trunnion has to be smaller than the nominal size of the large end. A larger one brings up
  // the warning; an equal one gives no lengths and no warning.
  if (dl > dt && dt > 0) trunnionFlag_ = QStringLiteral("yes");
  if (dl < dt) setShown("Label142", true);
  const char* trunnion[] = {"Label100", "Label125", "Label127", "Label128", "Label126", "Label129"};
  // In inches, with t = 3, a reducer of 5.5, a trunnion of 4 and a large end of 8, flange to
  // trunnion is 1 + 3 + 5.5 + 2 = 11.5, trunnion to elbow is 1 + 2 + 12 = 15, and the total is
  // 26.5.
  if (trunnionFlag_ == QLatin1String("yes")) {
    // Leg on a short pipe between reducer and elbow, clearance c to each butt
    // weld; with a pad of twice the trunnion diameter.
    setN("Label100", c + (t + V("Label70") + dt / 2), "#.0");
    setN("Label125", c + dt / 2 + 1.5 * dl, "#.0");
    setN("Label126", V("Label100") + V("Label125"));
    // The pad is twice the trunnion's diameter, so its radius is the whole dt and not half of it.
    // The same figures give 13.5 and 17, together 30.5.
    setN("Label127", c + (t + V("Label70") + dt), "#.0");
    setN("Label128", c + dt + 1.5 * dl, "#.0");
    setN("Label129", V("Label127") + V("Label128"));
  }
  // Without a reducer these lengths have no meaning, so dashes replace what was worked out above.
  // Label54 keeps its value, as the flange and tee length does not involve a reducer.
  if (!shown("Label75")) {
    setL("Label58", QStringLiteral("---"));
    for (const char* n : trunnion) setL(n, QStringLiteral("---"));
  }
  if (trunnionFlag_ == QLatin1String("no"))
    for (const char* n : trunnion) setL(n, QStringLiteral("---"));
  if (t == 0) setShown("Picture6", false);
  // The Trunnion button follows the final state of the drawing, so this line has to come after the
  // last change to Picture6.
  setShown("Command1", shown("Picture6"));
}

// Opens the flange picker, telling it which window asked, centred across the screen and 200 twips
// above the middle. Resetting apiflag lifts the API lock the next time doflanges runs, unless
// "api" has been written there since.
void compdims::Flanges_Click() {
  auto* p = kit::form<flangeb165>();
  p->setWherefrom(QStringLiteral("compdims"));
  p->setLeftTwips((kit::screenWidthTwips() - p->widthTwips()) / 2);
  p->setTopTwips((kit::screenHeightTwips() - p->heightTwips()) / 2 - 200);
  p->show();
  setL("apiflag", QStringLiteral("notapi"));
}

// redcomps follows the picker call so that the leg lengths and the size warning are worked out
// from Label53 as it then stands.
void compdims::Command1_Click() {
  auto* p = kit::form<pipedata>();
  p->setTopTwips(3000);
  p->setLeftTwips(5300);
  p->setWindowTitle(QStringLiteral("Trunnion"));
  pipedata::openPicker(QStringLiteral("compdims"));
  redcomps();
}

// raise() brings the help window to the front when it is already open behind another.
void compdims::Comhelp_Click() {
  auto* h = kit::form<comdimphelp>();
  h->show();
  h->raise();
}

void compdims::Comcalc_Click() { kit::showCalculatorBeside(this); }

// Builds the help text as a column of wrapped labels with an OK button below. The button and the
// window size are fixed, so longer text needs both looked at.
comdimphelp::comdimphelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Component dimensions - Help"));
  setFixedSize(px(6576), py(4800));
  const char* lines[] = {
      "This program reads several data bases to generate dimensions as shown.",
      "Select an equal fitting size or a reducing fitting size to display related individual component dimensions.",
      "Select a flange size and rating to view dimensions and data.",
      "Choose the same component and flange size to view compound dimensions for layout and fit-up purposes.",
      "Standard eccentric and concentric reducers do not exist for some larger sizes, for which there are standard "
      "tee dimensions.",
      "Flange dimensions with reducing components are based on the small end size.",
      "Compound dimensions are not availalbe with API flange sizes.",
      "Elbows in reducing compound lengths are always 1.5 x nominal diameter",
      "Pad diameter is based on 2 x trunnion diameter.",
      "Clearance from trunnion weld to butt weld and pad to butt weld dimensions is set to 25mm."};
  // Each line as tall as its wrapped text, the next below it: none runs into another.
  int y = py(120);
  // The bound is the number of strings in lines; a line added there needs it raised.
  for (int i = 0; i < 10; ++i) {
    const QByteArray name = "Line" + QByteArray::number(i + 1);
    auto* l = kit::build<QLabel>(this, {name.constData(), Kind::Label, lines[i], 240, 120, 6100, 390, {.wrap = true}});
    // The height in the build row is only provisional. The real one comes from heightForWidth,
    // once the label has its text and width, and y then moves on by that height and 2 pixels.
    l->setGeometry(l->x(), y, l->width(), l->heightForWidth(l->width()));
    y += l->height() + 2;
  }
  auto* ok = kit::build<QPushButton>(this, {"Command1", Kind::Button, "OK", 2640, 4200, 1215, 375});
  connect(ok, &QPushButton::clicked, this, [this] { kit::Forms::unload(this); });
}

void comdimphelp::formLoad() { kit::centreOnMenu(this); }
