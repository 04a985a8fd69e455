/*
 * Builds and runs three windows: the results of a clamp run, its additional data, and a page of
 * help. Values live as label text: they are found by label name, and the checks and plots read
 * them back through caption() and plotDims(). The results window keeps its plots, their shared
 * scale and the verdict data in run_. setJudged() starts a run, settle() makes the checks and the
 * first two drawings, and doplot3() adds the lug detail on request, reusing the scale the others
 * left. The additional data window answers an unload by hiding, so its values outlast it.
 */
#include "modules/clamp/clampwindows.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <utility>

#include "kit/ui/celltext.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "app/valuedisplay.h"
#include "kit/formattext.h"
#include "kit/units.h"
#include "modules/clamp/clampcaptionscalc.h"
#include "modules/clamp/clampconnin.h"
#include "modules/clamp/clampplots.h"
#include "modules/clamp/clamprint.h"

using kit::Kind;

namespace {

constexpr int kGreyBack = 0x808080;
constexpr int kWarningBack = 0xC0C0C0;
constexpr int kIntermediateBack = 0xE0E0E0;
// Blue is the high byte: 0xFFFFC0 is blue FF, green FF, red C0. The greys above have three equal
// bytes and read the same in either order, but these two tints would change colour if written as
// RRGGBB.
constexpr int kLightCyan = 0xFFFFC0;    // 0x00BBGGRR
constexpr int kLightYellow = 0x80FFFF;

const char* const kInputsChanged =
    "Inputs have changed since the last Execute - press Execute before printing.";

void greyWindow(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, kit::colourOf(kGreyBack));
  w->setPalette(pal);
}

// The unit system the input window shows (English while it is not loaded).
bool inputSi() {
  // The null test has to come first: without the input window there is no Optsi to look up, and
  // the answer is false, which callers take as English.
  kit::Form* in = kit::Forms::find(QString::fromLatin1(clamp::kInWindow));
  return in && kit::control<QAbstractButton>(in, "Optsi")->isChecked();
}

// The drawings' scale captions follow the English option of the input window.
bool inputEnglish() {
  // Reads the Opteng button itself instead of negating inputSi(). With no input window this gives
  // true and inputSi() gives false, so both still say English.
  kit::Form* in = kit::Forms::find(QString::fromLatin1(clamp::kInWindow));
  return in ? kit::control<QAbstractButton>(in, "Opteng")->isChecked() : true;
}

// The input window's label that carries a revised Ls from one settling of the results to the next:
// newls_Click() writes it, settle() reads it and doplot3() may empty it. It is null while the
// input window is not loaded, so callers test it.
QLabel* lsfromout() {
  kit::Form* in = kit::Forms::find(QString::fromLatin1(clamp::kInWindow));
  return in ? kit::control<QLabel>(in, "lsfromout") : nullptr;
}

// Takes place, text and visibility together from the computed plot, so a caption that a new plot
// does not show is hidden again instead of staying from the previous one.
void placeCaption(QLabel* l, const clamp::PlotCaption& c) {
  kit::moveTwips(l, c.left, c.top);
  l->setText(c.text);
  l->setVisible(c.shown);
}

// Shared start for the value cells of both data windows. Each builder copies it and sets the copy
// to plain face, since the constant itself can't be changed.
const kit::Look kValue{.align = Qt::AlignCenter, .fore = kit::kBlue};
const kit::Look kBold{.bold = kit::Face::Bold};

// One row of a caption / value / unit table: the caption is the value's
// prompt. A group of rows shows its unit once, beside its first row ("H= ...
// lbf." over "Hp=", "Hm=" ...): the value is heard by its caption, in the
// unit of its group (groupUnit: the last unit label shown at or above it).
void valueRow(kit::RowList& rows, const char* captionName, const char* caption, const char* value, const char* unit,
              const char* groupUnit, double top, double cl, double vl, double ul, double cw, double vw, double uw,
              const kit::Look& valueLook) {
  // The link runs both ways: the caption names its value in prompts, and the value names its
  // caption as row. Renaming a label in a table therefore needs no change here, as both names come
  // from the same table row.
  kit::Look prompt{.prompts = value, .bold = kit::Face::Plain};
  rows.add(QString::fromLatin1(captionName), Kind::Label, QString::fromLatin1(caption), cl, top, cw, 240, prompt);
  rows.add(QString::fromLatin1(value), Kind::Label, QString(), vl, top, vw, 240,
           kit::heardAs(valueLook, {.row = captionName, .unit = groupUnit}));
  // A row without a unit of its own gets no unit label, but its value was already given groupUnit
  // above, so it is still heard with a unit.
  if (unit) rows.add(QString::fromLatin1(unit), Kind::Label, QString(), ul, top, uw, 240, {.bold = kit::Face::Plain});
}

// The rows of a caption / value / unit table, each value in its group's unit.
template <typename Row, std::size_t N>
void valueRows(kit::RowList& rows, const Row (&table)[N], double cl, double vl, double ul, double cw, double vw,
               double uw, const kit::Look& valueLook) {
  // Carries the last unit down the table. In the load table "b=" brings Label108, which "C=" and
  // "G=" then share, until "P=" brings Label109 for itself, "Peq=" and "Pd=". Row order therefore
  // matters: a row moved to another group is heard in that group's unit.
  const char* unit = nullptr;
  for (const Row& r : table) {
    if (r.unit) unit = r.unit;
    valueRow(rows, r.caption, r.text, r.value, r.unit, unit, r.top, cl, vl, ul, cw, vw, uw, valueLook);
  }
}

}  // namespace

// ---- clampconnout ---------------------------------------------------------

clampconnout::clampconnout() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Clamp Connector Analysis Results"));
  setFont(QFont(QStringLiteral("Arial"), 7.5));
  setWidthTwips(11760);
  setHeightTwips(8196);
  // Builds all the controls first, because fitCaptions() below works on the labels of the finished
  // window.
  buildControls();
  greyWindow(this);
  // A value a hair past its limit shows the digits that say so, wider than
  // its box's pattern: set smaller or widened, never cut.
  kit::fitCaptions(this);
  // Made anew at each Execute it cost about a third of the run.
  keepForLoadingAgain();
}

void clampconnout::buildControls() {
  // pic1 and Pic3 share one rectangle: Pic3 starts hidden, and doplot1() and doplot3() swap them.
  // Frame9 lies across the frames and pictures, so it has to be raised again after a picture is
  // raised. Frame2 and Frame4 are never laid out for view; they hold labels whose text serves as
  // storage.
  kit::build(this, {
      {"Frame3", Kind::Frame, "Load Data", 120, 120, 4695, 3735, kBold, &Frame3},
      {"Frame1", Kind::Frame, "Stress Results", 4920, 120, 6735, 3735, kBold, &Frame1},
      {"pic1", Kind::Picture, "", 120, 3960, 4695, 4095, {.accessible = "Section plot"}, &pic1},
      {"Pic2", Kind::Picture, "", 4920, 3960, 4695, 4095, {.accessible = "Quarter end view"}, &Pic2},
      {"Pic3", Kind::Picture, "", 120, 3960, 4695, 4095, {.accessible = "Lug detail", .hidden = true}, &Pic3},
      {"Frame5", Kind::Frame, "", 9720, 3960, 1935, 4095, {}, &Frame5},
      {"Frame9", Kind::Frame, "Grahical Limit Warning", 1920, 3120, 7215, 3255,
       {.bold = kit::Face::Bold, .back = kWarningBack, .hidden = true}, &Frame9},
      {"Frame2", Kind::Frame, "transfer file", 0, 0, 100, 100, {.hidden = true}, &Frame2},
      {"Frame4", Kind::Frame, "", 0, 0, 100, 100, {.hidden = true}, &Frame4},
  });

  // Rows are collected first and become controls when build() is called on the frame, so their
  // positions count from the frame's corner and not from the window's.
  kit::RowList load;
  kit::Look value = kValue;
  value.bold = kit::Face::Plain;
  struct LoadRow {
    const char *caption, *text, *value, *unit;
    double top;
  };
  const LoadRow left[] = {
      {"Label55", "b=", "Label83", "Label108", 240},    {"Label57", "C=", "Label84", nullptr, 480},
      {"Label56", "G=", "Label85", nullptr, 720},       {"Label69", "P=", "Label86", "Label109", 960},
      {"Label70", "Peq=", "Label87", nullptr, 1200},    {"Label71", "Pd=", "Label88", nullptr, 1440},
      {"Label61", "H=", "Label89", "Label110", 1680},   {"Label62", "Hp=", "Label90", nullptr, 1920},
      {"Label63", "Hm=", "Label91", nullptr, 2160},     {"Label64", "Wm1=", "Label92", nullptr, 2400},
      {"Label65", "Wm2=", "Label93", nullptr, 2640},    {"Label66", "Wm3=", "Label94", nullptr, 2880},
      {"Label68", "Wop=", "Label95", nullptr, 3120},    {"Label67", "Wasm=", "Label96", nullptr, 3360},
  };
  const LoadRow right[] = {
      {"Label58", "Am1=", "Label97", "Label111", 240},  {"Label59", "Am2=", "Label98", nullptr, 480},
      {"Label60", "Am3=", "Label99", nullptr, 720},     {"Label79", "Am=", "Label100", nullptr, 960},
      {"Label78", "Ab=", "Label101", nullptr, 1200},    {"Label73", "Masm=", "Label102", "Label112", 1800},
      {"Label72", "Mop=", "Label103", nullptr, 2040},   {"Label74", "MHasm=", "Label104", nullptr, 2280},
      {"Label75", "MHop=", "Label105", nullptr, 2520},  {"Label76", "Qasm=", "Label106", "Label113", 3120},
      {"Label77", "Qop=", "Label107", nullptr, 3360},
  };
  // The columns abut: a caption at 120 and 480 wide ends at 600, where the value starts, and the
  // value ends at 1700, short of the unit at 1740.
  valueRows(load, left, 120, 600, 1740, 480, 1100, 600, value);
  // The value starts at 3060 and the unit at 4140, so kBoltValueTwips has 1080 twips before a
  // value runs into its unit. The unit ends at 4660, just inside the frame's 4695.
  valueRows(load, right, 2460, 3060, 4140, 600, clamp::kBoltValueTwips, 520, value);
  load.add(QStringLiteral("Label80"), Kind::Label, QStringLiteral("Bolting"), 2520, 0, 1200, 240, kBold);
  load.add(QStringLiteral("Label81"), Kind::Label, QStringLiteral("Moments"), 2520, 1560, 1200, 240, kBold);
  load.add(QStringLiteral("Label82"), Kind::Label, QStringLiteral("Shear"), 2520, 2880, 1200, 240, kBold);
  // The rules of the table are boxes 15 twips thick, which is one pixel at 96 dots per inch (1440
  // / 96).
  load.add(QStringLiteral("Line1"), Kind::Box, QString(), 2400, 0, 15, 3720, {.shape = QFrame::VLine});
  load.add(QStringLiteral("Line2"), Kind::Box, QString(), 2400, 1440, 2280, 15, {.shape = QFrame::HLine});
  load.add(QStringLiteral("Line3"), Kind::Box, QString(), 2400, 2760, 2280, 15, {.shape = QFrame::HLine});
  load.add(QStringLiteral("Label114"), Kind::Label, QStringLiteral("Bolts are"), 3800, 960, 800, 240,
           {.bold = kit::Face::Plain, .fore = kit::kRed, .hidden = true});
  load.add(QStringLiteral("Label115"), Kind::Label, QStringLiteral("overloaded"), 3800, 1190, 850, 240,
           {.bold = kit::Face::Plain, .fore = kit::kRed, .hidden = true});
  load.build(Frame3);

  // Stress table: rows S1..S9, assembly and operating, each with its allowable.
  kit::RowList table;
  table.add(QStringLiteral("Label1"), Kind::Label, QStringLiteral("Stress Category"), 120, 480, 1800, 240,
            {.bold = kit::Face::Bold, .align = Qt::AlignCenter});
  // heads, unitCells and columns are all indexed by the same column number c, so they must keep
  // one order. The lefts follow 2040 + 1200 * c, as the cells do. The two-line heads (top 240,
  // height 480) and the one-line heads (top 360, height 240) both centre on 480.
  const struct {
    const char* name;
    const char* text;
    double left, top, height;
  } heads[] = {{"Label20", "Assembly Stress", 2040, 240, 480},
               {"Label30", "Allowable", 3240, 360, 240},
               {"Label40", "Operating Stress", 4440, 240, 480},
               {"Label50", "Allowable", 5640, 360, 240}};
  for (const auto& h : heads)
    table.add(QString::fromLatin1(h.name), Kind::Label, QString::fromLatin1(h.text), h.left, h.top, 1080, h.height,
              {.bold = kit::Face::Bold, .align = Qt::AlignCenter, .wrap = true});
  const char* const unitCells[4] = {"Label51", "Label52", "Label53", "Label54"};
  for (int c = 0; c < 4; ++c)
    table.add(QString::fromLatin1(unitCells[c]), Kind::Label, QString(), 2040 + 1200 * c, 720, 1080, 240,
              {.bold = kit::Face::Plain, .align = Qt::AlignCenter});
  const char* const stressRows[9] = {"Label2", "Label3", "Label4", "Label5", "Label6",
                                     "Label7", "Label8", "Label9", "Label10"};
  const char* categories[9] = {"S1:  Hub Longitudinal",  "S2:  Hub Hoop Stress",    "S3:  Hub Axial Shear",
                               "S4:  Hub Radial Shear",  "S5:  Clamp Longitudinal", "S6:  Clamp Tangential",
                               "S7:  Clamp Lip Shear",   "S8:  Clamp Lug Bending",  "S9:  Contact Bearing"};
  const char* columns[4] = {"Assembly Stress", "Assembly Allowable", "Operating Stress", "Operating Allowable"};
  // k picks the row name and the category together, so the two arrays have to stay in step. The
  // last row starts at 1080 + 240 * 8 = 3000 and ends at 3240, above the closing rule at 3360.
  for (int k = 0; k < 9; ++k) {
    const double top = 1080 + 240 * k;
    table.add(QString::fromLatin1(stressRows[k]), Kind::Label, QString::fromLatin1(categories[k]), 120, top, 1800, 240,
              {.bold = kit::Face::Plain});
    for (int c = 0; c < 4; ++c) {
      // The label number follows from column and row: c = 0 gives 11 to 19, c = 1 gives 21 to 29,
      // c = 2 gives 31 to 39 and c = 3 gives 41 to 49. The operating allowable of S3 (c = 3, k =
      // 2) is Label43. The column heads use 20, 30, 40 and 50, so no name is taken twice. Code
      // that fills the cells by name depends on this numbering.
      const int n = 11 + 10 * c + k;
      // An allowable is heard under the stress column it stands beside
      // ("Assembly Stress Allowable"), every cell in its column's unit.
      kit::Look look = kit::heardAs({.bold = kit::Face::Plain, .align = Qt::AlignCenter},
                                    {.row = stressRows[k], .group = c % 2 ? heads[c - 1].name : nullptr,
                                     .column = heads[c].name, .unit = unitCells[c]});
      // Even columns hold calculated stresses and are blue like the values of the load table; odd
      // columns hold allowables and keep the default colour.
      if (c % 2 == 0) look.fore = kit::kBlue;
      table.add(QStringLiteral("Label%1").arg(n), Kind::Label, QString(), 2040 + 1200 * c, top, clamp::kStressCellTwips, 240, look,
                QStringLiteral("%1 %2").arg(QString::fromLatin1(categories[k]), QString::fromLatin1(columns[c])));
    }
  }
  table.add(QStringLiteral("Line4"), Kind::Box, QString(), 1920, 120, 15, 3240, {.shape = QFrame::VLine});
  // Separates assembly from operating: the assembly allowable starts at 3240, so a cell up to 1080
  // wide stops at this rule.
  table.add(QStringLiteral("Line5"), Kind::Box, QString(), 4320, 0, 15, 3360, {.shape = QFrame::VLine});
  table.add(QStringLiteral("Line6"), Kind::Box, QString(), 0, 960, 6720, 15, {.shape = QFrame::HLine});
  table.add(QStringLiteral("Line7"), Kind::Box, QString(), 0, 3360, 6720, 15, {.shape = QFrame::HLine});
  table.build(Frame1);

  // Base for the verdict boxes. The accepting verdict is blue and starts visible, while the red
  // warnings start hidden, so before any check has run the column shows just the former.
  const kit::Look boxed{.align = Qt::AlignCenter, .wrap = true, .opaque = true, .shape = QFrame::Box};
  kit::Look okLook = boxed;
  okLook.fore = kit::kBlue;
  kit::Look redBoxed = boxed;
  redBoxed.fore = kit::kRed;
  redBoxed.hidden = true;
  kit::build(Frame5, {
      {"stressok", Kind::Label, "Stresses Acceptable", 120, 240, 1695, 285, okLook, &stressok},
      {"Label133", Kind::Label, "Bolt overloaded", 120, 600, 1695, 285, redBoxed, &Label133},
      {"Label132", Kind::Label, "Graphical limits exceeded", 120, 960, 1695, 450, redBoxed, &Label132},
      {"Label134", Kind::Label, "yrd", 720, 1560, 400, 240, {.hidden = true}, &Label134},
      {"Command4", Kind::Button, "More results", 240, 2760, 1335, 375, {}, &Command4},
      {"Command2", Kind::Button, "Print", 240, 3200, 1335, 375, {}, &Command2},
      {"Command3", Kind::Button, "Return to Input", 240, 3640, 1335, 375, {}, &Command3},
  });

  // The labels gg0 and hh0 have namesakes in clampconnaux. Lookups are made within a given form,
  // so the two pairs do not collide, but a lookup has to be given the right window.
  kit::build(Frame9, {
      {"Label124", Kind::Label, "Graphical Limits exceeded.", 960, 360, 5295, 480,
       {.pointSize = 13.8, .bold = kit::Face::Plain, .align = Qt::AlignCenter, .fore = kit::kRed, .shape = QFrame::Box}},
      {"Label127", Kind::Label, "Limits defined in ASME VIII Div 1 App. 2 fig 2-7.6:", 480, 1200, 4200, 240,
       {.bold = kit::Face::Plain}},
      {"Label128", Kind::Label, "1.0   <= g1/g0 <=  5.0", 1080, 1680, 2400, 240, {.bold = kit::Face::Plain}},
      {"Label129", Kind::Label, "0.0   <= h/h0 <=  1.3", 1080, 2040, 2400, 240, {.bold = kit::Face::Plain}},
      {"Label130", Kind::Label, "Calculated values:", 4800, 1200, 1800, 240,
       {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label126", Kind::Label, "g1 / g0 = ", 4920, 1680, 720, 240, {.prompts = "gg0", .bold = kit::Face::Plain}, &Label126},
      {"gg0", Kind::Label, "", 5640, 1680, clamp::kRatioCellTwips, 240,
       kit::heardAs({.bold = kit::Face::Plain, .align = Qt::AlignCenter}, {.row = "Label126"}), &gg0},
      {"Label125", Kind::Label, "h / h0 =", 4920, 2040, 720, 240, {.prompts = "hh0", .bold = kit::Face::Plain}, &Label125},
      {"hh0", Kind::Label, "", 5640, 2040, clamp::kRatioCellTwips, 240,
       kit::heardAs({.bold = kit::Face::Plain, .align = Qt::AlignCenter}, {.row = "Label125"}), &hh0},
      {"Label131", Kind::Label,
       "Value of 'f' has been calculated from equations in ASME VIII, beyond the limits defined graphically. "
       "Results should be examined carefully.",
       960, 2520, 5055, 495, {.bold = kit::Face::Plain, .align = Qt::AlignCenter, .wrap = true, .shape = QFrame::Box},
       &Label131},
      {"Command1", Kind::Button, "OK", 6240, 2640, 735, 375, {.bold = kit::Face::Plain}, &Command1},
      {"limok", Kind::Label, "limok", 0, 0, 100, 100, {.hidden = true}, &limok},
  });
  // Said as they appear: the verdicts, then the panel over the results when
  // a ratio lies off the chart of 'f' (its words stand for "Graphical limits
  // exceeded" beside the verdict).
  for (QLabel* v : {stressok, Label133}) kit::tellAsItAppears(v, kit::Told::Verdict);
  for (const char* n : {"Label124", "Label131"}) kit::tellAsItAppears(kit::control<QLabel>(Frame9, n));

  // These labels start with their own name as text. A store read before a value has been written
  // to it therefore gives its name and not a number.
  kit::RowList stores;
  stores.add(QStringLiteral("ottchk"), Kind::Label, QStringLiteral("ottchk"), 0, 0, 100, 100, {}, {}, &ottchk);
  for (const char* n : {"sha", "sho", "sca", "sco", "sba", "sbo"})
    stores.add(QString::fromLatin1(n), Kind::Label, QString::fromLatin1(n), 0, 0, 100, 100);
  stores.build(Frame2);
  kit::RowList dims;
  // Storage for the dimensions the plots work from. They are looked up by name through caption(),
  // so a name changed here must be changed wherever it is asked for. maxdim1 is different in that
  // doplot1() writes it and doplot3() reads it.
  for (const char* n : {"dima", "dimb", "dimn", "dimh", "dimhn", "dimt", "dimg0", "dimg1", "dimg2", "dimc", "dimci",
                        "dimct", "dimcw", "dimlc", "dimla", "dimlh", "dimbd", "dimbc", "dimtg", "dimg", "dimcg",
                        "gdi", "gdo", "phi", "maxdim1"})
    dims.add(QString::fromLatin1(n), Kind::Label, QString::fromLatin1(n), 0, 0, 100, 100);
  dims.build(Frame4);
  // These three were added to their lists without a pointer to fill, so they are looked up by
  // name. That has to wait until the lists have been built.
  Label114 = kit::control<QLabel>(this, "Label114");
  Label115 = kit::control<QLabel>(this, "Label115");
  maxdim1 = kit::control<QLabel>(this, "maxdim1");
  // Has to run before the connections below: Command5, Command6 and newls are created in there,
  // and their pointers are not set until then.
  buildPictures();

  // Dismisses the warning panel alone; the verdict column keeps what it shows. A later settle()
  // may bring the panel back.
  connect(Command1, &QPushButton::clicked, Frame9, &QWidget::hide);
  connect(Command2, &QPushButton::clicked, this, &clampconnout::Command2_Click);
  connect(Command5, &QPushButton::clicked, this, &clampconnout::doplot3);
  connect(Command6, &QPushButton::clicked, this, &clampconnout::doplot1);
  connect(newls, &QPushButton::clicked, this, &clampconnout::newls_Click);
  // Closes both windows by name. clampconnaux does not really close: its queryUnload() hides it
  // and refuses, so its values stay for the next time it is shown.
  connect(Command3, &QPushButton::clicked, this, [] {
    kit::Forms::unload(QString::fromLatin1(clampconnaux::kName));
    kit::Forms::unload(QString::fromLatin1(clampconnout::kName));
  });
  // The intermediate results of the run shown, filled with it.
  connect(Command4, &QPushButton::clicked, this, [this] {
    // Asks for the window belonging to the run on show, not just any loaded one. If that run has
    // none, the click does nothing.
    if (auto* aux = kit::Forms::ofRun<clampconnaux>(runShown())) {
      aux->show();
      aux->raise();
    }
  });
}

void clampconnout::buildPictures() {
  const kit::Look title{.pointSize = 7.8, .bold = kit::Face::Bold};
  const kit::Look plain{.bold = kit::Face::Plain};
  // Controls with .in set are placed from the corner of the frame named there: Command5 at 120,
  // 240 lies inside Frame8, not at the top of the picture.
  kit::build(pic1, {
      {"S", Kind::Label, "Scale Section Plot", 120, 120, 1800, 240, title},
      {"Label117", Kind::Label, "Dimn. C:", 120, 360, 720, 240, plain},
      {"Label118", Kind::Label, "Dimn. G:", 120, 600, 720, 240, plain},
      {"scalename1", Kind::Label, "", 400, 3700, 1455, 255, plain, &scalename1},
      {"Frame8", Kind::Frame, "Click to see:", 3240, 3240, 1335, 735,
       {.bold = kit::Face::Plain, .back = kLightCyan}, &Frame8},
      {"Command5", Kind::Button, "Lug detail", 120, 240, 1095, 375, {.in = "Frame8"}, &Command5},
  });
  kit::build(Pic2, {
      {"Label116", Kind::Label, "Scale Quarter End View", 120, 120, 2200, 240, title},
      {"scalename2", Kind::Label, "", 400, 3700, 1215, 255, plain, &scalename2},
  });
  // lscap is built at 0, 0 because its place depends on the drawing; doplot3() moves it there
  // through placeCaption().
  kit::build(Pic3, {
      {"Label119", Kind::Label, "Lug Detail", 120, 120, 900, 240, title},
      {"Frame7", Kind::Frame, "Click to see:", 3240, 3240, 1335, 735,
       {.bold = kit::Face::Plain, .back = kLightYellow}, &Frame7},
      {"Command6", Kind::Button, "Section plot", 120, 240, 1095, 375, {.in = "Frame7"}, &Command6},
      {"lscap", Kind::Label, "Ls", 0, 0, 180, 195, plain, &lscap},
      {"scalenm", Kind::Label, "", 400, 3700, 1455, 195, plain, &scalenm},
  });
  // The Ls limits and revision beside the drawing, in the results column,
  // so they hide no part of the lug (its upper nut lies at the top).
  kit::build(Frame5, {
      {"Frame6", Kind::Frame, "Dimn. Ls:", 60, 1440, 1815, 1260, {.bold = kit::Face::Plain, .hidden = true}, &Frame6},
      {"Label120", Kind::Label, "Min.=", 60, 260, 420, 255, {.in = "Frame6", .prompts = "lsmin"}},
      {"lsmin", Kind::Label, "", 480, 260, 420, 255,
       kit::heardAs({.in = "Frame6", .align = Qt::AlignCenter}, {.row = "Label120", .unit = "Label121"}), &lsmin},
      {"Label122", Kind::Label, "Ma =", 920, 260, 400, 255, {.in = "Frame6", .prompts = "lsmax"}},
      {"lsmax", Kind::Label, "", 1320, 260, 460, 255,
       kit::heardAs({.in = "Frame6", .align = Qt::AlignCenter}, {.row = "Label122", .unit = "Label121"}), &lsmax},
      {"Label123", Kind::Label, "Revise Ls:", 60, 580, 760, 255, {.in = "Frame6", .prompts = "ls"}},
      {"ls", Kind::Field, "0.0", 820, 560, 615, 285,
       {.in = "Frame6", .range = {kit::Quantity::ClampDimension, kit::Unit::Mm, kit::Unit::In}}, &ls},
      {"Label121", Kind::Label, "", 1450, 580, 330, 255, {.in = "Frame6"}, &Label121},
      {"newls", Kind::Button, "ok", 820, 900, 615, 300, {.in = "Frame6"}, &newls},
  });
  ls->setAlignment(Qt::AlignCenter);
  // The callbacks read run_ when the picture is painted, not when they are set. A doplot method
  // therefore stores its new plot first and calls update() last; without the update the old
  // drawing could stay on screen. Capturing this is sound because the pictures belong to this
  // window.
  pic1->setDrawing([this](kit::Canvas& c) { clamp::drawSectionPlot(c, run_.plot1); });
  Pic2->setDrawing([this](kit::Canvas& c) { clamp::drawEndView(c, run_.plot2); });
  Pic3->setDrawing([this](kit::Canvas& c) { clamp::drawLugDetail(c, run_.plot3); });
}

// The window is kept and loaded again, possibly after the unit system has changed, so unit
// captions and length factor are set here and not in the constructor. The factor must be in
// run_.scale before a plot is made, since the plot functions are given that scale.
void clampconnout::formLoad() {
  kit::centreOnMenu(this);
  const bool si = inputSi();
  kit::applyCaptions(this, clamp::outUnitCaptions(si), QString::fromLatin1(kName));
  run_.scale.lengthFactor = si ? kit::units::kMmPerIn : 1.0;
  setallows();
}

// The print window prints through this one, so it is closed along with it.
void clampconnout::formUnload() { kit::Forms::unload(QString::fromLatin1(clamprint::kName)); }

// Collects the dimensions from label text by handing the plot code a reader instead of values. The
// plots thus use exactly what the labels hold at the moment of the call.
clamp::PlotDims clampconnout::plotDims() const {
  return clamp::plotDims([this](const char* name) { return caption(name); });
}

// Makes the section plot and brings it to the front in place of the lug detail. It hides Frame6
// too, as the Ls limits belong to the lug detail. run_.scale is shared: doplot3() later relies on
// what this call leaves in it.
void clampconnout::doplot1() {
  kit::placeTwips(pic1, 120, 3960, clamp::kPlotWidth, clamp::kPlotHeight);
  run_.plot1 = clamp::doplot1(plotDims(), inputEnglish(), run_.scale);
  // Kept as text in a label, from which doplot3() takes it, so a lug detail drawn later works with
  // the figure of the latest section plot.
  maxdim1->setText(run_.plot1.maxdim1);
  placeCaption(scalename1, run_.plot1.scalename1);
  Pic3->hide();
  Frame6->hide();
  pic1->show();
  pic1->raise();
  Frame9->raise();  // the graphical-limit warning stays readable over the drawing
  pic1->update();
}

// Makes the end view and copies its figures to the value display. Pic2 has a place of its own, so
// this leaves the choice between section plot and lug detail alone.
void clampconnout::doplot2() {
  kit::placeTwips(Pic2, 4920, 3960, clamp::kPlotWidth, clamp::kPlotHeight);
  run_.plot2 = clamp::doplot2(plotDims(), inputEnglish(), run_.scale);
  placeCaption(scalename2, run_.plot2.scalename2);
  // The value display, loaded hidden; no hc is written when the lug top
  // leaves none.
  check::set(63, run_.plot2.label63);
  // Without an hc, values 64, 58 and 59 are not written at all, while 63 and 57 are written in
  // either case.
  if (run_.plot2.hasHc) check::set(64, run_.plot2.label64);
  check::set(57, run_.plot2.label57);
  if (run_.plot2.hasHc) {
    check::set(58, run_.plot2.label58);
    check::set(59, run_.plot2.label59);
  }
  // Ties the value display to the same run as these results. The pointer is used without a test,
  // so the display has to be loaded by this point.
  kit::Forms::find<check>()->openedFrom(runShown());
  Pic2->update();
}

// Makes the lug detail, shows it in place of the section plot, and settles the Ls field with its
// limits. It can be called before the other plots, as it makes them itself when there is no scale
// yet.
void clampconnout::doplot3() {
  // The lug detail takes the section plot's scale and the end view's hc.
  if (!(run_.scale.s > 0)) {
    // Same order as in settle(), so the scale is there for both. The test is written as "not
    // greater than zero", which also catches a NaN; "less than or equal" would let one through.
    doplot1();
    doplot2();
  }
  run_.plot3 = clamp::doplot3(plotDims(), maxdim1->text(), run_.scale, ls->text());
  // The plot may return another Ls than the one typed. The field is written just when the text
  // differs, because setting a line edit's text moves its cursor to the end and drops the
  // selection and undo history.
  if (ls->text() != run_.plot3.ls.ls) ls->setText(run_.plot3.ls.ls);
  lsmin->setText(run_.plot3.ls.lsmin);
  lsmax->setText(run_.plot3.ls.lsmax);
  // Empties the Ls carried on the input window when the plot says so, so that settle() does not
  // bring the old one back into the field.
  if (run_.plot3.ls.lsfromoutCleared)
    if (QLabel* l = lsfromout()) l->setText(QString());
  pic1->hide();
  kit::placeTwips(Pic3, 120, 3960, clamp::kPlotWidth, clamp::kPlotHeight);
  Pic3->show();
  // Frame6 covers 1440 to 2700 in the verdict column, between the Label132 box, which ends at
  // 1410, and Command4, which starts at 2760. Enlarging it would hide one of them.
  Frame6->show();
  Pic3->raise();
  // Raised after Pic3, which would otherwise cover the warning panel.
  Frame9->raise();
  placeCaption(scalenm, run_.plot3.scalenm);
  placeCaption(lscap, run_.plot3.lscap);
  Pic3->update();
}

// The drawing comes first because it may replace the typed Ls and may empty the carried one.
// Storing afterwards keeps the Ls that was really drawn; stored before, it could be the
// uncorrected text or be wiped again.
void clampconnout::newls_Click() {
  doplot3();
  if (QLabel* l = lsfromout()) l->setText(ls->text());
}

void clampconnout::Command2_Click() {
  // The report prints the input window's fields beside these results: an
  // edit since the run shown would pair new inputs with old results.
  auto* in = kit::Forms::find<clampconnin>();
  // With no input window loaded there is nothing to compare with, and the print goes ahead.
  if (in && in->changedSinceRun()) {
    kit::msgBox(QString::fromLatin1(kInputsChanged), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return;
  }
  // Brings the lug detail and the Ls limits up to date before the print window opens. It also
  // leaves the lug detail on screen in place of the section plot.
  doplot3();
  // The print of this run: it closes with it.
  auto* p = kit::form<clamprint>();
  // Must come before the window can be used: its Copy Text button finds these results through the
  // run given here.
  p->openedFrom(runShown());
  p->show();
  p->raise();
}

// The name must be that of a label in this window, as the lookup result is used without a test.
QString clampconnout::caption(const char* name) const { return kit::control<QLabel>(this, name)->text(); }

// Starts a new run: it stores the data the checks judge and marks the window unsettled. Both flags
// are reset together, since formActivate() reads them as a pair.
void clampconnout::setJudged(const clamp::Judged& j) {
  run_.judged = j;
  run_.settled = false;
  run_.firstActivation = true;
}

// Lets the caller settle a run before the window is activated. A second call for the same run does
// nothing.
void clampconnout::settleRun() {
  if (!run_.settled) settle();
}

// Works out the allowables from the stored texts and writes them back as captions by name, so the
// four stores have to be filled before the result means anything.
void clampconnout::setallows() {
  kit::applyCaptions(this, clamp::setallows(caption("sha"), caption("sho"), caption("sca"), caption("sco")),
                     QString::fromLatin1(kName));
}

// Judges the data given to setJudged(), not the text on screen, so setJudged() has to come first
// in a run.
void clampconnout::checkallows() {
  kit::applyCaptions(this, clamp::checkallows(run_.judged), QString::fromLatin1(kName));
}

// After setJudged() and settleRun(), the first activation finds both flags true, clears
// firstActivation and returns. The second finds it false and settles. If the window is activated
// before settleRun(), settled is still false, so the first activation settles and a later
// settleRun() does nothing.
void clampconnout::formActivate() {
  // Settled as it showed, the run's checks and drawings are not made again
  // as the window system activates it: the checks ran twice an Execute.
  // Activated again later, it settles again, as it always did.
  if (std::exchange(run_.firstActivation, false) && run_.settled) return;
  settle();
}

// Brings the whole window in line with the run. The warnings of an earlier run are hidden and the
// panel is moved back to its place first, so that what graphicalCheck() sets at the end belongs to
// this run.
void clampconnout::settle() {
  Frame9->hide();
  kit::moveTwips(Frame9, 1920, 3120);
  Label132->hide();
  setallows();
  checkallows();
  // Before doplot2(), as the two work on one run_.scale. It also puts the section plot in front,
  // so a lug detail on view gives way to it when the window is activated again.
  doplot1();
  doplot2();
  // Takes over an Ls revised earlier, with two decimals. It is not drawn here; the next doplot3()
  // uses it. Without an input window the field keeps its text.
  if (QLabel* l = lsfromout()) ls->setText(kit::FormatText(l->text(), QStringLiteral(" #0.00")));
  // Last of the checks, so that the hiding at the top cannot undo what it shows.
  kit::applyCaptions(this, clamp::graphicalCheck(run_.judged), QString::fromLatin1(kName));
  run_.settled = true;
}

// Lets this window close and puts the additional data away first, which would otherwise stay on
// screen without its results.
bool clampconnout::queryUnload(CloseReason) {
  kit::Forms::unload(QString::fromLatin1(clampconnaux::kName));
  return true;
}

// ---- clampconnaux -----------------------------------------------------------

clampconnaux::clampconnaux() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Additional Clamp Connector Data"));
  setFont(QFont(QStringLiteral("Arial"), 7.5));
  setWidthTwips(10680);
  setHeightTwips(4896);
  kit::build(this, {
      {"Frame1", Kind::Frame, "Values used to derive ", 120, 120, 2535, 4095, kBold, &Frame1},
      {"Frame2", Kind::Frame, "Moments:", 2760, 120, 2655, 4095, kBold, &Frame2},
      // Beyond the right edge of the window as it loads, where no one sees
      // it: hidden, so that a screen reader does not hear its values either.
      // The calculation writes them all the same.
      {"Frame3", Kind::Frame, "Intermediate data", 5760, 120, 3975, 3735,
       {.bold = kit::Face::Bold, .back = kIntermediateBack, .hidden = true}, &Frame3},
      {"Label33", Kind::Label, "This frame may be moved ", 120, 4440, 2535, 285,
       {.align = Qt::AlignCenter, .opaque = true, .shape = QFrame::Box}},
      {"Command2", Kind::Button, "OK", 4560, 4320, 855, 375, {}, &Command2},
  });
  kit::Look value = kValue;
  value.bold = kit::Face::Plain;
  kit::RowList f1;
  f1.add(QStringLiteral("Label5"), Kind::Label, QStringLiteral("assembly stresses:"), 120, 240, 2300, 240,
         {.bold = kit::Face::Plain});
  const struct {
    const char *caption, *text, *value, *unit;
    double top;
  } rows1[] = {{"Label12", "Press.", "iprs", "Label13", 480},      {"Label1", "Am1  (a)", "am1", "Label17", 750},
               {"Label2", "Am2  (a)", "am2", nullptr, 1020},        {"Label3", "Am3  (a)", "am3", nullptr, 1290},
               {"Label9", "H (a)", "h", "Label4", 1560},             {"Label10", "Hp (a)", "hp", nullptr, 1830},
               {"Label7", "Wm1 (a)", "wm1", nullptr, 2100},          {"Label8", "Wm2 (a)", "wm2", nullptr, 2370},
               {"Label11", "Wm3 (a)", "wm3", nullptr, 2640},         {"Label6", "Wasm (a)", "wasm", nullptr, 2910},
               {"Label14", "masm (a)", "masm", "Label15", 3180},     {"Label18", "mhasm (a)", "mhasm", nullptr, 3450},
               {"Label16", "qasm (a)", "qasm", "Label20", 3720}};
  // A caption at 60 and 720 wide ends where the value starts, at 780; the value ends at 1840,
  // before the unit at 1860. Units carry down as in the load table: Label17 serves am1 to am3, and
  // Label4 serves h to wasm.
  valueRows(f1, rows1, 60, 780, 1860, 720, 1060, 620, value);
  f1.build(Frame1);

  kit::RowList f2;
  // The unit heard is given row by row here instead of being carried down by valueRows(). Carried
  // down, the moments' unit would be heard with the ratios g1/g0 and h/h0, and the notes beside
  // the two f values would pass for units.
  const struct {
    const char *caption, *text, *value, *unit, *unitText;
    const char* heardUnit;  // the moments' one unit, beside MD; none for a ratio
  } rows2[] = {{"ht", "MD=", "md", "Label19", "", "Label19"},
               {"Label21", "MG=", "mg", nullptr, nullptr, "Label19"},
               {"Label22", "MT=", "mt", nullptr, nullptr, "Label19"},
               {"Label23", "MF=", "mf", nullptr, nullptr, "Label19"},
               {"Label24", "MP=", "mp", nullptr, nullptr, "Label19"},
               {"Label25", "MR=", "mr", nullptr, nullptr, "Label19"},
               {"Label26", "Geometry Factors:", nullptr, nullptr, nullptr, nullptr},
               {"Label29", "g1/g0:", "gg0", nullptr, nullptr, nullptr},
               {"Label28", "h/h0:", "hh0", nullptr, nullptr, nullptr},
               {"Label27", "      f:", "fff", "Label34", "- used in calc.", nullptr},
               {"Label35", "f  (act.)", "ffact", "Label37", "- actual value", nullptr},
               {"Label31", "alpha", "alpha", "Label32", "deg.", "Label32"},
               {"Label41", "Cg", "ccg", "Label46", "", "Label46"}};
  double top = 240;
  for (const auto& r : rows2) {
    // A row without a value is a heading: one wide label, with no value cell or prompt.
    if (!r.value) {
      f2.add(QString::fromLatin1(r.caption), Kind::Label, QString::fromLatin1(r.text), 60, top, 2400, 240,
             {.bold = kit::Face::Plain});
    } else {
      kit::Look prompt{.prompts = r.value, .bold = kit::Face::Plain};
      f2.add(QString::fromLatin1(r.caption), Kind::Label, QString::fromLatin1(r.text), 60, top, 660, 240, prompt);
      f2.add(QString::fromLatin1(r.value), Kind::Label, QString(), 720, top, 1060, 240,
             kit::heardAs(value, {.row = r.caption, .unit = r.heardUnit}));
      if (r.unit)
        f2.add(QString::fromLatin1(r.unit), Kind::Label, QString::fromLatin1(r.unitText), 1800, top, 820, 240,
               {.bold = kit::Face::Plain});
    }
    // Headings take a step as well. Thirteen rows put the last one at 240 + 12 * 290 = 3720,
    // ending at 3960 within the frame's 4095; one more would not fit.
    top += 290;
  }
  f2.build(Frame2);

  kit::RowList f3;
  const struct {
    const char *caption, *text, *value;
  } rows3[] = {{"Label30", "A1 ", "dima1"}, {"Label36", "A2", "dima2"}, {"Label38", "A3", "dima3"},
               {"Label39", "AC", "dimac"},  {"Label40", "X", "dimx"},   {"Label42", "hbar", "hbar"},
               {"Label44", "gbar", "gbar"}, {"Label43", "Ih", "ih"},    {"Label45", "Ic", "ic"}};
  // top is reused from the table before and has to be set back. Nine rows 360 apart end at 3240 +
  // 240 = 3480, within the frame's 3735.
  top = 360;
  for (const auto& r : rows3) {
    kit::Look prompt{.prompts = r.value, .bold = kit::Face::Plain};
    f3.add(QString::fromLatin1(r.caption), Kind::Label, QString::fromLatin1(r.text), 240, top, 900, 240, prompt);
    f3.add(QString::fromLatin1(r.value), Kind::Label, QString(), 1200, top, 1500, 240,
           kit::heardAs({.bold = kit::Face::Plain, .align = Qt::AlignCenter}, {.row = r.caption}));
    top += 360;
  }
  f3.build(Frame3);
  greyWindow(this);
  // Hiding keeps the values, so "More results" can show the same window again.
  connect(Command2, &QPushButton::clicked, this, &QWidget::hide);  // Loaded at each Execute with the results.
  keepForLoadingAgain();
}

void clampconnaux::formLoad() {
  // Narrows the window to the first two frames: Frame2 ends at 2760 + 2655 = 5415, and Frame3
  // starts at 5760, past the new edge. It comes before the centring, which would otherwise go by
  // the wider window.
  setWidthTwips(5670);
  kit::centreOnMenu(this);
  kit::applyCaptions(this, clamp::auxUnitCaptions(inputSi()), QString::fromLatin1(kName));
}

// Refuses to close whatever the reason and hides instead. The results window relies on this when
// it unloads this one: the window leaves the screen but keeps its labels and their values.
bool clampconnaux::queryUnload(CloseReason) {
  hide();
  return false;
}

// ---- clamphelp --------------------------------------------------------------

clamphelp::clamphelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Clamp Connector Help File"));
  setFont(QFont(QStringLiteral("Arial"), 7.5));
  setWidthTwips(5928);
  setHeightTwips(6564);
  // Most of the help texts are longer than a line or close to it, so they share one wrapping look;
  // the headings set their own bold face.
  const kit::Look wrap{.wrap = true};
  kit::build(this, {
      {"Label10", Kind::Label,
       "When starting a new design, to enable input data fields a choice  must first be made in the  'Get "
       "Dimensions From' frame.", 240, 120, 5500, 450, wrap},
      {"Label1", Kind::Label, "Design method currently allows two bolts per clamp lug.", 240, 600, 5500, 240, wrap},
      {"Label2", Kind::Label, "Dimension 'lw' (lug width) is assumed equal to Cw (clamp width).", 240, 840, 5500, 240, wrap},
      {"Label4", Kind::Label, "Required bolt load will be defined from Assembly, Seating and Operating cases.", 240,
       1080, 5500, 450, wrap},
      {"Label5", Kind::Label, "Stress limited design will be based on Assembly and Operating cases.", 240, 1560, 5500,
       240, wrap},
      {"Label6", Kind::Label, "Bolt load Wm1 is based on a minimum value for (phi-mu) of 5 deg.", 240, 1800, 5500, 240, wrap},
      {"Label7", Kind::Label, "The value of (mu) generally will be set to a minimum of 5 deg.", 240, 2040, 5500, 240, wrap},
      {"Label3", Kind::Label,
       "If the method of deriving dimensions is changed, all geometry input fields wil be cleared.", 240, 2400, 5500,
       450, wrap},
      {"Label12", Kind::Label, "External Loads:", 240, 2880, 5500, 240, {.bold = kit::Face::Bold}},
      {"Label9", Kind::Label,
       "Similar to the calculation method applied in conventional flange design, external loads are converted to an "
       "equivalent pressure. The sum of equivalent pressure and internal pressure may used to derive assembly and "
       "operating stresses. ", 240, 3120, 5500, 800, wrap},
      {"Label11", Kind::Label,
       "Assembly stresses exclude external loads unless the tick box requesting external loads in all calculations "
       "is checked. Data used to derive assembly condition bolt loads and stresses is available by clicking  'More "
       "Results' from the output screen.", 240, 3960, 5500, 800, wrap},
      {"Label13", Kind::Label, "Equivalent pressure is always excluded from calculation of hub hoop stress.", 240,
       4800, 5500, 450, wrap},
      {"Frame1", Kind::Frame, "More Help", 240, 5520, 4455, 855, {.bold = kit::Face::Bold}},
      {"Label8", Kind::Label, "Click to access gasket, bolt and other data from Flange Design Help file", 120, 240,
       3255, 495, {.in = "Frame1", .bold = kit::Face::Plain, .wrap = true}},
      {"Command2", Kind::Button, "Data", 3480, 240, 855, 495, {.in = "Frame1", .bold = kit::Face::Plain}, &Command2},
      {"Command1", Kind::Button, "OK", 4920, 5760, 735, 495, {.bold = kit::Face::Bold}, &Command1},
  });
  // The flange design help card lives in a higher area: reached by its name,
  // its label `from` tells it who opened it.
  connect(Command2, &QPushButton::clicked, this, [] {
    kit::Form* card = kit::Forms::load(QStringLiteral("flghelpfile"));
    // Set before the card is shown, so that it knows its opener from the start. The card must have
    // a label named "from", as the lookup is used without a test.
    kit::control<QLabel>(card, "from")->setText(QStringLiteral("clp"));
    card->show();
    card->raise();
  });
  // Closes the flange help card along with this window. It goes by name, so the card is closed
  // whoever opened it.
  connect(Command1, &QPushButton::clicked, this, [] {
    kit::Forms::unload(QString::fromLatin1(clamphelp::kName));
    kit::Forms::unload(QStringLiteral("flghelpfile"));
  });
}

void clamphelp::formLoad() { kit::centreOnMenu(this); }
