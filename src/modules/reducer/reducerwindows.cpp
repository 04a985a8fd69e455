/*
 * Builds the conical reducer's input window, its two results windows and its help notes, and
 * carries a run between them. Execute blanks the old results, holds the typed fields to their
 * ranges, hands them to reducer::execute and turns the answer into a caption sheet, which is
 * applied window by window. An edit, a tolerance choice or a unit switch hides Print and normally
 * closes the results. result_ keeps the last run for the report, and blanked_ records that the
 * results windows are already empty. Units must be chosen before the form is cleared, since Clear
 * copies the length unit from a label.
 */
#include "modules/reducer/reducerwindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <vector>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/reportpage.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "kit/canvas.h"
#include "kit/ui/appearing.h"
#include "kit/ui/boxmeaning.h"
#include "kit/ui/builder.h"
#include "kit/ui/celltext.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/placement.h"
#include "kit/val.h"
#include "modules/reducer/reducercaptionscalc.h"

using kit::Kind;
using namespace reducer;

namespace {

constexpr int kLightYellow = 0x80FFFF;  // RGB 255, 255, 128
constexpr int kYellowButton = 0xC0FFFF;
constexpr int kGrey128 = 0x808080;
constexpr int kGrey224 = 0xE0E0E0;
constexpr int kGrey192 = 0xC0C0C0;

// Arial: its metrics keep the padded captions inside their rows.
QFont sansSerif() { return QFont(QStringLiteral("Arial"), 8); }

// The colour holds red in its low byte, then green, then blue, the reverse of the usual RRGGBB
// order: 0x80FFFF becomes QColor(255, 255, 128). Without autoFillBackground a child widget would
// not paint the palette's Window colour.
void ground(QWidget* w, int c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

using Rows = kit::RowList;

const kit::Look kValue{.align = Qt::AlignCenter, .shape = QFrame::Panel, .shadow = QFrame::Sunken};
const kit::Look kBold{.bold = kit::Face::Bold};
const kit::Look kWhiteBold{.bold = kit::Face::Bold, .fore = 0xFFFFFF};

// The 21 input rows: field, caption label and caption, unit label, column
// (0 left, 1 right), row (1-based), tooltip.
struct InputRow {
  // The name is also the key by which kClearOrder, the report and the .lcr record find the field,
  // so a renamed field must be renamed in those places too.
  const char* field;
  const char* label;
  // Spaces pad the caption so that the symbol stands to the right. The unit label's spoken name
  // collapses them: "Corrosion Allowance               ca" gives "Corrosion Allowance ca unit".
  const char* caption;
  // Null for the weld joint factor and Poisson's ratio, which have no unit; no unit label is then
  // built.
  const char* unit;
  int column, row;
  const char* tip;
  kit::FieldRange range;  // TOLin's is set with the tolerance option
};
using Q = kit::Quantity;
using U = kit::Unit;
// A range names its quantity, then the SI unit, then the English one, so that one entry serves
// both unit systems.
constexpr kit::FieldRange kLen{Q::ConeDimension, U::Mm, U::In};
constexpr kit::FieldRange kWall{Q::ConeWall, U::Mm, U::In};
// Allowables of VIII-2 (Tables 5A and 5B) in their row; yield and tensile
// strengths in the strength row.
constexpr kit::FieldRange kAllow{Q::VesselAllowable, U::MPa, U::Psi_S};
constexpr kit::FieldRange kStr{Q::MaterialStrength, U::MPa, U::Psi_S};
// Poisson's ratio of an isotropic solid lies below 1/2 (incompressible);
// the metals of Section II Part D Table PRD lie between about 0.26 and 0.35,
// grey cast iron near 0.21: from 0.2, so a ratio typed a tenth (0.03) is
// refused.
constexpr kit::FieldRange kPoisson{.own = {0.2, 0.5, false, true}};
// The order of these rows must match members[] in buildControls: a row's index there selects the
// class member that receives the field. A row inserted or moved here alone would leave members
// pointing at the wrong boxes.
const InputRow kInputRows[] = {
    {"LDoin", "Label1", "Large End Outside Diameter   D", "Label17", 0, 1, nullptr, kLen},
    {"Lwtin", "Label2", "Large End Wall Thickness    TL", "Label31", 0, 2, nullptr, kWall},
    {"Sdoin", "Label3", "Small End Outside Diameter  Ds", "Label32", 0, 3, nullptr, kLen},
    {"Swtin", "Label4", "Small End Wall Thickness     TS", "Label33", 0, 4, nullptr, kWall},
    {"Cwtin", "Label16", "Cone Wall Thickness             TC", "Label34", 0, 5, nullptr, kWall},
    {"LCin", "Label5", "Cone Length Along Axis         LC", "Label35", 0, 6, nullptr, kLen},
    {"CAin", "Label20", "Corrosion Allowance               ca", "Label42", 0, 7, nullptr, {Q::Allowance, U::Mm, U::In}},
    {"TOLin", "Label21", "Tolerance                               tol", "Label22", 0, 8, nullptr, {}},
    {"Pintin", "Label6", "Internal Pressure                   intP", "Label18", 0, 9, nullptr, {Q::InternalPressure, U::Bar, U::Psi}},
    {"Pextin", "Label7", "External Pressure                 extP", "Label36", 0, 10, "Do NOT include a minus sign.", {Q::ConeExternalPressure, U::Bar, U::Psi}},
    {"EHin", "Label8", "Hot Young's Modulus              Eh", "Label37", 0, 11, nullptr, {Q::Modulus, U::MPaE, U::PsiE}},
    {"SAin", "Label9", "Allowable Stress, Ambient      Sa", "Label23", 1, 1, nullptr, kAllow},
    {"SHin", "Label10", "Allowable Stress at Temp.     Sh", "Label38", 1, 2, nullptr, kAllow},
    {"YSambin", "Label11", "Yield Stress, Ambient           Ysa", "Label39", 1, 3, nullptr, kStr},
    {"YStin", "Label12", "Yield Stress, at Temp.          Yst", "Label40", 1, 4, nullptr, kStr},
    {"UTSambin", "Label13", "UTS, Ambient                  UTSa", "Label41", 1, 5, nullptr, kStr},
    {"Efacin", "Label14", "Weld Joint Factor                    E", nullptr, 1, 6, nullptr, {Q::Efficiency}},
    {"Poisin", "Label15", "Poisson's Ratio                      nu", nullptr, 1, 7, nullptr, kPoisson},
    {"FAin", "Label24", "External Axial Force                FL", "Label27", 1, 8, "+ve or -ve value", {Q::ConeForce, U::N, U::Lbf}},
    {"MLin", "Label25", "Net Longitudinal Moment        ML", "Label28", 1, 9, "+ve value only", {Q::ConeMoment, U::Nm, U::LbfFt}},
    {"MTin", "Label26", "Torsional Moment                   MT", "Label19", 1, 10, "+ve value only", {Q::ConeMoment, U::Nm, U::LbfFt}},
};

// The order CLEAR empties the fields.
const char* const kClearOrder[] = {"LDoin", "Lwtin",  "Sdoin",   "Swtin", "LCin",     "CAin",   "TOLin",
                                   "Cwtin", "Pintin", "Pextin",  "EHin",  "SAin",     "SHin",   "YSambin",
                                   "YStin", "UTSambin", "Efacin", "Poisin", "FAin",   "MLin",   "MTin"};

// Passes one window's part of the sheet to a value display through its set function. Labels are
// addressed by number: the five letters of "Label" are cut off, so "Label12" calls set(12, text).
// A sheet with nothing for this window leaves the display as it is.
void applyToDisplay(const kit::CaptionSheet& s, const char* window, void (*set)(int, const QString&)) {
  if (!s.windows().contains(QString::fromLatin1(window))) return;
  const auto& labels = s.window(QString::fromLatin1(window));
  for (auto it = labels.begin(); it != labels.end(); ++it) set(it.key().mid(5).toInt(), it.value().text);
}

template <class W>
W* loaded() {
  return kit::Forms::load<W>();
}

}  // namespace

// ---- Reducer ---------------------------------------------------------------------

Reducer::Reducer() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Large Conical Reducer - Input"));
  setFont(sansSerif());
  setWidthTwips(12015);
  setHeightTwips(8925);
  // The controls come first: connectHandlers uses the member pointers that buildControls fills.
  buildControls();
  connectHandlers();
  // The system is given as a function, so the SI option is read at the time of asking and not
  // fixed at construction.
  kit::declareUnitSystem(this, [this] { return Optsi->value(); });
}

// Builds from the outside in. The first call makes the frames and the controls lying directly on
// the form, and fills the member whose address ends each row; the later calls then use those
// frames as parents for the options and the 21 inputs. Names matter as much as members here,
// because the report, the caption sheets and the data file find controls by name.
void Reducer::buildControls() {
  kit::build(this, {
      {"Frameunits", Kind::Frame, "Select Units", 120, 120, 1455, 975, {}, &Frameunits},
      {"Frametol", Kind::Frame, "Tolerance", 120, 1200, 1455, 975, {}, &Frametol},
      {"Label29", Kind::Label, "CONICAL REDUCER TO ASME VIII Div. 2 (2010) Section 4.3", 1800, 240, 5535, 375,
       {.bold = kit::Face::Bold}, &Label29},
      {"titl1", Kind::Field, "", 1800, 960, 5400, 285, {.accessible = "Project / Description", .range = {kit::Quantity::Text}}, &titl1},
      {"titl2", Kind::Field, "", 1800, 1440, 5400, 285, {.accessible = "Calculation Details", .range = {kit::Quantity::Text}}, &titl2},
      {"Filename", Kind::Label, "Filename: ", 1800, 1920, 5400, 255, {.accessible = "File name"}, &Filename},
      {"Picture1", Kind::Picture, "", 7440, 120, 4095, 2772,
       {.accessible = "Conical reducer sketch", .back = 0xFFFFFF, .shape = QFrame::Box}, &Picture1},
      {"Frameinput", Kind::Frame, " Input Data", 1800, 3120, 8535, 4455, {}, &Frameinput},
      {"Command1", Kind::Button, "Check", 5400, 7800, 735, 615, {.hidden = true}, &Command1},
      {"Commexec", Kind::Button, "Execute", 6240, 7800, 855, 615, {}, &Commexec},
      {"Commprint", Kind::Button, "", 7200, 7800, 735, 615,
       {.accessible = "Print", .tip = "Print", .hidden = true}, &Commprint},
      {"Commwrite", Kind::Button, "", 8040, 7800, 615, 615, {.accessible = "Save file", .tip = "Save file"},
       &Commwrite},
      {"Commread", Kind::Button, "", 8760, 7800, 615, 615, {.accessible = "Read file", .tip = "Read file"},
       &Commread},
      {"Command2", Kind::Button, "", 9480, 7800, 735, 615, {.accessible = "Calculator", .tip = "Calculator"},
       &Command2},
      {"Commhelp", Kind::Button, "", 10320, 7800, 615, 615, {.accessible = "Help", .tip = "Help"}, &Commhelp},
      {"Commclear", Kind::Button, "CLEAR", 11040, 7800, 735, 615, {}, &Commclear},
  });
  // These buttons have no caption, so the icon is all that shows; their words are in the
  // accessible name and the tooltip.
  Commprint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Commwrite->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Commread->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Command2->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  Commhelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  Picture1->setDrawing(&Reducer::drawSketch);

  kit::build(Frameunits, {
      {"Opteng", Kind::Option, "English Units", 120, 240, 1300, 255, {}, &Opteng},
      {"Optsi", Kind::Option, "SI Units", 120, 600, 1095, 255, {}, &Optsi},
  });
  // The caption "in." is only a starting value: Commclear_Click, which formLoad runs, replaces it
  // with the text of Label17, the length unit in use.
  kit::build(Frametol, {
      {"Optpercent", Kind::Option, "%", 120, 240, 615, 255, {.accessible = "Tolerance in percent"}, &Optpercent},
      {"Optlentol", Kind::Option, "in.", 120, 600, 975, 255, {.accessible = "Tolerance as a length"}, &Optlentol},
  });

  Rows r;
  QLineEdit** members[] = {&LDoin, &Lwtin, &Sdoin, &Swtin, &Cwtin, &LCin, &CAin, &TOLin, &Pintin, &Pextin, &EHin,
                           &SAin,  &SHin,  &YSambin, &YStin, &UTSambin, &Efacin, &Poisin, &FAin, &MLin, &MTin};
  // Rows are 360 twips apart and the two columns have fixed X positions. FAin, in column 1 and row
  // 8, gets top 2880, its caption at 4320, its box at 6840 and its unit at 7800. The 15-twip
  // shifts for some rows move the caption only.
  for (const InputRow& in : kInputRows) {
    const double top = 360.0 * in.row;
    const bool right = in.column == 1;
    const bool narrowLeft = !right && (in.row == 7 || in.row == 8);
    const bool wideRight = right && (in.row == 1 || in.row >= 8);
    // The columns sit 120 and 240 twips right of the design so that the
    // padded captions show whole in Arial.
    const double labelLeft = right ? (wideRight ? 4320 : 4335) : (narrowLeft ? 120 : 135);
    r.add(in.label, Kind::Label, in.caption, labelLeft, top, 2490, 285, {.prompts = in.field});
    // The row's index is found by subtracting the start of the array from the row's address. That
    // works because the loop takes each row by reference; with a copy the difference would mean
    // nothing.
    r.add(in.field, Kind::Field, "", right ? 6840 : 2640, top, 855, 285, {.tip = in.tip, .range = in.range}, {},
          members[&in - kInputRows]);
    // A unit label names its row for a screen reader.
    if (in.unit)
      r.add(in.unit, Kind::Label, "", right ? 7800 : 3600, top, 600, 285, {},
            QString::fromLatin1(in.caption).simplified() + QStringLiteral(" unit"));
  }
  // The cone row's second unit label, at the same place as Label34.
  r.add("Label30", Kind::Label, "", 3600, 360 * 5, 600, 285, {.hidden = true});
  // The rows collected so far become widgets in this call. The tolerance declaration and
  // momentRanges below use TOLin, the wall fields, MLin and MTin, so they have to come after it.
  r.build(Frameinput);
  // The tolerance is a percentage of the wall, or a length with the length
  // option; it comes off the large end, small end and cone walls alike, so
  // one kind reads as the other only where the three are of one thickness.
  kit::declareTolerance(TOLin, Optpercent, Optlentol, {Q::Allowance, U::Mm, U::In}, [this] {
    // The walls are read when the function is called, so the comparison of the two tolerance modes
    // uses what the boxes hold at that moment.
    return QList<double>{kit::Val(Lwtin->text()), kit::Val(Swtin->text()), kit::Val(Cwtin->text())};
  });
  // Replaces the range that ML and MT were given from the table with one for magnitudes.
  momentRanges();
}

// ML and MT are magnitudes (the check takes 0 or more): their bands run from
// 0, in the unit of the system chosen.
void Reducer::momentRanges() {
  // Unlike the ranges in the table, which carry both units, this one is set for the system passed
  // in. unitHandler therefore calls momentRanges again after each switch.
  for (QLineEdit* f : {MLin, MTin}) kit::setMagnitudeRange(f, {Q::ConeMoment, U::Nm, U::LbfFt}, Optsi->value());
}

// Ties the controls to their handlers. It runs once, from the constructor; a second call would
// connect everything twice and make each click act twice.
void Reducer::connectHandlers() {
  using OB = kit::OptionButton;
  connect(Opteng, &OB::Click, this, &Reducer::Opteng_Click);
  connect(Optsi, &OB::Click, this, &Reducer::Optsi_Click);
  connect(Optlentol, &OB::Click, this, &Reducer::Optlentol_Click);
  connect(Optpercent, &OB::Click, this, &Reducer::Optpercent_Click);
  const QList<QLineEdit*> fields = {LDoin, Lwtin, Sdoin, Swtin, Cwtin, LCin, CAin, TOLin, Pintin, Pextin, EHin,
                                    SAin, SHin, YSambin, YStin, UTSambin, Efacin, Poisin, FAin, MLin, MTin};
  // textChanged also fires when code sets the text, which textEdited would not do. Clearing the
  // form or filling it from a data file thus passes through fieldChanged just as typing does. The
  // lambda captures f by value because the loop variable is gone when the signal arrives.
  for (QLineEdit* f : fields) connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
  kit::watchTyping(this, fields);
  connect(Commexec, &QPushButton::clicked, this, &Reducer::Commexec_Click);
  connect(Commclear, &QPushButton::clicked, this, &Reducer::Commclear_Click);
  connect(Commprint, &QPushButton::clicked, this, [this] { app::runReport(app::PrintedRun(Commprint), [this] { Hardcopy(); }); });
  // The flag gives the direction: false from the read button, true from the save button.
  connect(Commread, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("lcr"), false); });
  connect(Commwrite, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("lcr"), true); });
  connect(Command2, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Commhelp, &QPushButton::clicked, this, [] {
    kit::Form* h = kit::Forms::load<Redhelp>();
    h->show();
    h->raise();
  });
  connect(Command1, &QPushButton::clicked, this, [] { kit::Forms::load<check>()->show(); });
  // The same rule as in fieldChanged, for a choice instead of a typed value: Print goes in either
  // case, and quiet_ holds back only the closing of the results.
  kit::closeResultsOnChoice(this, [this] {
    killvals();
    if (!quiet_) closeResults();
  });
}

// The menu leaves "si" or "eng" in its mailbox; with any other text no unit handler runs here. The
// handler is called by hand after setValue, and it writes the unit captions, Label17 among them,
// that Commclear_Click reads further down. Clearing first would give the length option an outdated
// caption.
void Reducer::formLoad() {
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) {
    Optsi->setValue(true);
    Optsi_Click();
  } else if (units == QLatin1String("eng")) {
    Opteng->setValue(true);
    Opteng_Click();
  }
  setHeightTwips(8925);
  setWidthTwips(12015);
  kit::centreOnMenu(this);
  Commclear_Click();
  loaded<Redout>();
  loaded<redout1>();
}

// Returning false keeps the window open, and a "no" does so before anything has been unloaded.
// After a "yes" the helper windows go first, then the menu's buttons are freed, then the results
// windows and value displays go. The results windows call back to killvals as they unload, so they
// are closed while this window still exists.
bool Reducer::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : {"Calculator", "Filemanager", "Redhelp"}) kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  for (const char* n : {"Redout", "redout1", "check", "Check1"}) kit::Forms::unload(QString::fromLatin1(n));
  return true;
}

// Hides Print and changes no value, so the figures on view stay until closeResults empties them.
// The results windows call it too, when they are unloaded.
void Reducer::killvals() { Commprint->hide(); }

// Runs on a text change in any of the 21 inputs. Print is hidden before the number is checked and
// whatever quiet_ says, so a changed input cannot be printed with the figures of an earlier run.
void Reducer::fieldChanged(QLineEdit* box) {
  killvals();
  app::checknumber(box);
  // The results windows belong to the inputs they were computed from.
  if (!quiet_) closeResults();
}

// The first result label of either results window whose number is wider
// than the label (limits by caption width, in the units shown).
const QLabel* Reducer::widestCut() const {
  // Returns the first label that is cut, not the widest: Redout's labels are tried before
  // redout1's, in the order of the two name lists. Null means that every result fits. The captions
  // must already be applied, because the text on the labels is what gets measured.
  const std::pair<kit::Form*, QStringList> windows[] = {{loaded<Redout>(), redoutResultLabels()},
                                                        {loaded<redout1>(), redout1ResultLabels()}};
  for (const auto& [w, names] : windows)
    for (const QString& n : names) {
      const auto* l = kit::control<QLabel>(w, n.toLatin1().constData());
      // A pixel of slack, as the caption checks allow. A text that fits at
      // its font's widest letter is not laid out to be measured.
      const QFontMetrics fm = l->fontMetrics();
      const int room = l->contentsRect().width() + 1;
      // The widest letter times the number of characters is an upper bound on the width. With a
      // widest letter of 10 pixels and room for 64, six characters (60) pass at once, while eight
      // (80) go on to be measured exactly.
      if (qsizetype(fm.maxWidth()) * l->text().size() <= room) continue;
      if (fm.horizontalAdvance(l->text()) > room) return l;
    }
  return nullptr;
}

// Empties the results and then takes both windows off the screen. They are hidden, not unloaded,
// so the next run can fill them again. They are looked up with find, which may return null, hence
// the test.
void Reducer::closeResults() {
  blankResults();
  for (const char* n : {kRedout, kRedout1})
    if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) f->hide();
}

void Reducer::Commclear_Click() {
  titl1->setText(QStringLiteral("Project  / Description:"));
  titl2->setText(QStringLiteral("Calculation Details:"));
  clearInputs();
  // The bare caption doubles as the sign that no file is named: the report compares the label with
  // this exact string and then prints an empty file name.
  kit::showFileCaption(Filename, QStringLiteral("Filename: "));
  Optpercent->setValue(true);
  Optpercent_Click();
  // Label17 is the unit beside the large end diameter, so the length option always takes the unit
  // the length fields show when the form is cleared.
  Optlentol->setText(kit::control<QLabel>(Frameinput, "Label17")->text());
  Commprint->hide();
}

// Both results windows emptied: their numbers belong to the last run's
// units and inputs only. Empty already (the same loading of each, nothing
// written since), they are left so: an Execute after a change emptied them
// twice.
void Reducer::blankResults() {
  // Both windows are loaded if need be, so there is always something to empty. Callers that write
  // to these windows reset blanked_ first; otherwise the next call here could take the filled
  // windows for empty ones and leave old figures standing.
  Redout* out = loaded<Redout>();
  redout1* local = loaded<redout1>();
  // For example, an edit closes the results and stores this pair; Execute then calls again, finds
  // the same pair and skips the writing. After a completed run blanked_ is unset, so the next call
  // does write.
  const std::pair<kit::Run, kit::Run> now{out->runShown(), local->runShown()};
  if (!blanked_ || !(blanked_->first == now.first && blanked_->second == now.second)) {
    // The namespace is needed: inside the class the plain name finds this method and not the
    // function that makes the sheet.
    const kit::CaptionSheet s = reducer::blankResults();
    kit::applyCaptions(out, s, QString::fromLatin1(kRedout));
    kit::applyCaptions(local, s, QString::fromLatin1(kRedout1));
    blanked_ = now;
  }
  // Outside the test above, so the value displays are closed and Print is hidden even when the
  // windows were empty already.
  ValueDisplay::closeAll();
  Commprint->hide();
}

// Covers the inputs inside Frameinput only; the two title lines lie outside it and are reset by
// Commclear_Click. The result of the lookup is used untested, so each name in the list must exist
// in that frame.
void Reducer::clearInputs() {
  for (const char* n : kClearOrder) kit::control<QLineEdit>(Frameinput, n)->clear();
}

// A switch never relabels a number: every field converts, the tolerance in
// the mode it was typed in (a percentage stays); the results close.
void Reducer::unitHandler(bool si) {
  // Converts the typed numbers first and relabels afterwards. The results are closed through the
  // function passed in, since their figures belong to the old system.
  kit::switchUnits(this, si, {.closeResults = [this] { closeResults(); }});
  momentRanges();
  const kit::CaptionSheet s = unitCaptions(si);
  // Captions are about to be written to both results windows, so they may no longer count as
  // empty. Without the reset, the later blanking could be skipped.
  blanked_.reset();
  kit::applyCaptions(this, s, QString::fromLatin1(kReducer));
  kit::applyCaptions(loaded<Redout>(), s, QString::fromLatin1(kRedout));
  kit::applyCaptions(loaded<redout1>(), s, QString::fromLatin1(kRedout1));
  // The tolerance's band and unit caption, for the mode it was typed in.
  if (Optlentol->value()) Optlentol_Click();
  else Optpercent_Click();
  // The shown numbers were worked in the other system.
  blankResults();
}

// Called from the option's click and from formLoad, and also run by the .lcr record, which gives
// the handler's name as a string. Renaming either of these two handlers means changing that string
// as well.
void Reducer::Opteng_Click() { unitHandler(false); }
void Reducer::Optsi_Click() { unitHandler(true); }

void Reducer::Optlentol_Click() {
  // The tolerance comes off the walls, so figures worked in the other mode no longer hold once the
  // mode is chosen anew.
  closeResults();
  if (Optsi->value() || Opteng->value())
    kit::control<QLabel>(Frameinput, "Label22")->setText(toleranceUnit(Optsi->value(), true));
}

void Reducer::Optpercent_Click() {
  closeResults();
  // Both arguments are false because the percent sign is the same in either unit system; the first
  // matters only for a length.
  kit::control<QLabel>(Frameinput, "Label22")->setText(toleranceUnit(false, false));
}

// The .lcr record stores this as its mode value: 1 for true, 2 for false.
bool Reducer::lengthTolerance() const { return Optlentol->value(); }

void Reducer::setLengthTolerance(bool on) {
  if (on) {
    Optlentol->setValue(true);
  } else {
    Optpercent->setValue(true);
    Optpercent_Click();
  }
}

// Collects the typed values in the units shown, without converting them. The si and lengthTol
// flags travel with the numbers and tell the calculation how to read them: a tolerance of 10 is
// ten percent or ten length units depending on lengthTol.
Entered Reducer::entered() const {
  auto v = [](const QLineEdit* f) { return kit::Val(f->text()); };
  Entered e;
  e.D = v(LDoin), e.TL = v(Lwtin), e.Ds = v(Sdoin), e.TS = v(Swtin), e.LC = v(LCin), e.ca = v(CAin);
  e.tol = v(TOLin), e.TC = v(Cwtin), e.intP = v(Pintin), e.extP = v(Pextin), e.Eh = v(EHin), e.Sa = v(SAin);
  e.Sh = v(SHin), e.Ysa = v(YSambin), e.Yst = v(YStin), e.UTSa = v(UTSambin), e.E = v(Efacin), e.nu = v(Poisin);
  e.FL = v(FAin), e.ML = v(MLin), e.MT = v(MTin);
  e.si = Optsi->value();
  e.lengthTol = Optlentol->value();
  return e;
}

// A run passes three gates: the range of each field, the calculation's own refusal and the width
// of the shown results. Each gate reports and returns. As the results are blanked before the first
// one, a refused run never leaves older figures in the windows; only a run that passes all three
// shows Redout.
void Reducer::Commexec_Click() {
  blankResults();
  // Dropped before the first check, so that a run refused for its ranges leaves no earlier result
  // behind for the report to consult.
  result_ = {};
  // Each typed value is held to its band before the checks that weigh the
  // fields together or run the formulas: a cone wall or a force slipped past
  // any real design is named in its own field, not as input the calculation
  // could not carry (which named the large end's diameter). An empty field
  // is left to the reducer's own check, which names it as missing.
  if (const auto refused = kit::checkFieldRanges(this, Optsi->value())) {
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  result_ = execute(entered());
  // A non-empty fatal text means that there are no complete results. captions() expects it to be
  // empty, so this return must stay ahead of that call.
  if (!result_.fatal.isEmpty()) {
    // Of fields weighed against each other (a wall and its allowance, a wall
    // and its diameter) the one typed last is named: the slip is most likely
    // in the value just typed.
    const kit::FieldRefusal r = kit::conflictRefusal(this, result_.among, result_.focus, result_.fatal, Optsi->value(),
                                                     kit::Wording::Message);
    kit::focusRefused(r);
    kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  const kit::CaptionSheet s = captions(result_);
  Redout* out = loaded<Redout>();
  // The windows are filled from here on, so the next blankResults has to write again.
  blanked_.reset();
  kit::applyCaptions(out, s, QString::fromLatin1(kRedout));
  kit::applyCaptions(loaded<redout1>(), s, QString::fromLatin1(kRedout1));
  // The captions hold every result to its box, in exponent form where need
  // be; a result that still does not fit is refused, naming what it is (a
  // value label's words are its accessible description).
  if (const QLabel* wide = widestCut()) {
    // The figures are already in the labels, though this run has not shown the window yet. They
    // are taken out again and result_ is dropped, so nothing of the refused run can be printed.
    // The label itself survives the blanking, so its description can still be read for the
    // message.
    blankResults();
    result_ = {};
    const QString what = wide->accessibleDescription().isEmpty() ? wide->objectName() : wide->accessibleDescription();
    kit::msgBox(QString::fromLatin1(kTooWide) + QStringLiteral(" (") + what + QLatin1Char(')'),
                kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  // The value displays are filled only after the width check, so a refused result does not reach
  // them.
  applyToDisplay(s, kCheck, &check::set);
  applyToDisplay(s, kCheck1, &Check1::set);
  // Placed only if it is not on view, so a window the user has moved stays where it is on the next
  // run.
  if (!out->isVisible()) kit::placeResults(out, this);
  out->show();
  out->raise();
  // These remarks do not stop the run: the results are shown first and the remarks follow in one
  // message, one to a line.
  if (!result_.missing.isEmpty()) {
    kit::msgBox(result_.missing.join(QLatin1Char('\n')), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation,
                QString::fromLatin1(kTitle));
  }
  // The sheet decides whether this run may be printed, and only an explicit 1 shows the button. It
  // comes last because blankResults hid it at the start.
  Commprint->setVisible(s.visibleOf(QString::fromLatin1(kReducer), QStringLiteral("Commprint")) == 1);
}

// A fixed picture that does not follow the typed dimensions. The scale repeats the width and
// height given to Picture1 in buildControls, and yc is half that height, so a resized picture
// needs new numbers here.
void Reducer::drawSketch(kit::Canvas& c) {
  // Side view: large cylinder, cone, small cylinder, with the walls marked.
  c.setScale(0, 0, 4095, 2772);
  c.setForeColor(Qt::black);
  const double yc = 1386;
  const double xl0 = 200, xl1 = 1300, xs0 = 2700, xs1 = 3895;
  const double rl = 1000, rs = 520, t = 90;
  // Draws the upper half with s = -1 and the lower half with s = 1, as y grows downwards. For the
  // large cylinder the first pass puts the outer line at 386 and the inner one at 476, a wall of
  // 90; the second puts them at 2386 and 2296.
  for (double s : {-1.0, 1.0}) {
    c.line(xl0, yc + s * rl, xl1, yc + s * rl);
    c.line(xl0, yc + s * (rl - t), xl1, yc + s * (rl - t));
    c.line(xl1, yc + s * rl, xs0, yc + s * rs);
    c.line(xl1, yc + s * (rl - t), xs0, yc + s * (rs - t));
    c.line(xs0, yc + s * rs, xs1, yc + s * rs);
    c.line(xs0, yc + s * (rs - t), xs1, yc + s * (rs - t));
  }
  // Only the centre line is dash-dotted; the style is set back at once because the dimension lines
  // below are solid.
  c.setDrawStyle(Qt::DashDotLine);
  c.line(100, yc, 3995, yc);
  c.setDrawStyle(Qt::SolidLine);
  // LC between the junctions, below the reducer.
  const double yd = yc + rl + 250;
  // Each extension line starts 60 below its own junction and ends 60 past the dimension line. With
  // yd at 2636 both end at 2696, still inside the height of 2772.
  c.line(xl1, yc + rl + 60, xl1, yd + 60);
  c.line(xs0, yc + rs + 60, xs0, yd + 60);
  c.line(xl1, yd, xs0, yd);
  c.setFont(QStringLiteral("Arial"), 8);
  // Text is printed from the current position, so each label moves there first. The offsets put
  // TL, TC and TS just inside the upper wall and LC just above its dimension line.
  auto label = [&c](double x, double y, const char* text) {
    c.moveTo(x, y);
    c.printText(QString::fromLatin1(text));
  };
  label((xl1 + xs0) / 2 - 90, yd - 230, "LC");
  label(xl0 + 350, yc - rl + t + 20, "TL");
  label((xl1 + xs0) / 2 - 60, yc - (rl + rs) / 2 + 130, "TC");
  label(xs0 + 400, yc - rs + t + 20, "TS");
}

void Reducer::Hardcopy() { printReport(); }

// ---- Redout ----------------------------------------------------------------------

Redout::Redout() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Large Conical Reducer - Global Stress and Geometry Results"));
  setFont(sansSerif());
  setWidthTwips(11988);
  setHeightTwips(8556);
  ground(this, kGrey128);
  QGroupBox *f1 = nullptr, *f2 = nullptr, *f3 = nullptr, *f4 = nullptr;
  QWidget* f5 = nullptr;
  // The frames come first, as the tables further down are built inside them. Their pointers are
  // local; later code reaches the labels by name, through the caption sheets and the report.
  kit::build(this, {
      {"Frame1", Kind::Frame, "Geometry Checks:", 360, 240, 6015, 3735, {.bold = kit::Face::Bold}, &f1},
      {"Frame2", Kind::Frame, "Global Stresses:", 360, 4320, 6015, 4095, {.bold = kit::Face::Bold}, &f2},
      {"Frame3", Kind::Frame, "Normalised Resultants M_sN, Q_N (dimensionless):", 6720, 240, 4815, 3735,
       {.bold = kit::Face::Bold}, &f3},
      {"Frame4", Kind::Frame, "Compressive Stress Checks: ", 6720, 4320, 4815, 1935, {.bold = kit::Face::Bold},
       &f4},
      {"Frame5", Kind::Box, "", 6720, 6600, 3375, 1095, {.back = kGrey224}, &f5},
      {"Commreturn", Kind::Button, "Return to Input and Print", 9600, 7800, 2295, 495,
       {.back = kLightYellow}, &Commreturn},
      {"Command2", Kind::Button, "Check", 10560, 7560, 1335, 375, {.hidden = true}, &Command2},
      {"Command3", Kind::Button, "Check1", 10560, 8040, 1335, 375, {.hidden = true}, &Command3},
      {"Label90", Kind::Label, "FAILED FLAG", 120, 8160, 1000, 255, {.hidden = true}},
      {"Label89", Kind::Label, "OK", 1200, 8160, 600, 255, {.hidden = true}},
  });
  for (QGroupBox* f : {f1, f2, f3, f4}) ground(f, 0xC0C0C0);
  // A Qt child takes over its parent's font and the frames are bold, so the captions and values
  // inside have to ask for a plain face.
  const kit::Look plain{.bold = kit::Face::Plain};
  const kit::Look value{.bold = kit::Face::Plain, .align = Qt::AlignCenter, .back = 0xFFFFFF,
                        .shape = QFrame::Panel, .shadow = QFrame::Sunken};
  const kit::Look markLook{.bold = kit::Face::Plain, .align = Qt::AlignCenter};

  // Geometry checks: caption, Required, Actual, mark.
  Rows g;
  g.add("Label5", Kind::Label, "Required", 3060, 240, 960, 255, {.bold = kit::Face::Plain, .align = Qt::AlignCenter});
  g.add("Label14", Kind::Label, "Actual", 4080, 240, 960, 255, {.bold = kit::Face::Plain, .align = Qt::AlignCenter});
  // One line of the geometry table. An empty reqText or actText means that a run writes a figure
  // there; a filled one is fixed wording, such as "max 60". A null act means that the row has no
  // Actual label at all. The report leaves that place blank.
  struct GeomRow {
    const char *caption, *text, *req, *reqText, *act, *actText, *mark;
    double top;
    bool ratio = false;  // its caption ends with its bounds: no unit, no column
  };
  const GeomRow rows[] = {
      {"Label1", "Min wall thk., large cylinder (in.)", "Label21", "", "Label16", "", "lrgwall", 540},
      {"Label2", "Min wall thk., small cylinder (in.)", "Label22", "", "Label25", "", "smlwall", 900},
      {"Label6", "Min wall thk., cone              (in.)", "Label26", "", "Label34", "", "conwall", 1260},
      {"Label4", "Half Apex Angle                  (deg.)", "Label36", "max 60", "Label24", "", "coneangle", 1740},
      {"Label12", "Min Cone Length                 (in.)", "Label32", "", "Label47", "", "mincone", 2100},
      {"Label13", "RL / tl ratio   20 <= RL/tl <= 500", "Label33", "", "Label48", "4.3.11.4c", "rltlratio", 2460, true},
      {"Label15", "tc / tl ratio       1 <= tc / tl <= 2", "Label35", "", nullptr, "", "tctlratio", 2820, true},
      {"Label41", "RS / ts ratio   20 <= RS/ts <= 500", "Label61", "", nullptr, "", "rstsratio", 3180, true},
  };
  // Each value is heard by its row caption as it shows now and its column
  // heading, in the unit ending the caption ("(mm.)", "(deg.)"), after the
  // limit shown beside it ("max 60"); a ratio, shown under "Required" but no
  // requirement, by its caption and the bounds it ends with alone.
  for (const GeomRow& r : rows) {
    const auto cell = [&r, &value](const char* column) {
      if (r.ratio) return kit::heardAs(value, {.row = r.caption});
      return kit::heardAs(value,
                          {.row = r.caption, .group = *r.reqText ? r.req : nullptr, .column = column, .unit = r.caption});
    };
    // Fixed wording gets the look of a mark and a figure the sunken white box. In the apex angle
    // row Label36 shows "max 60" without a box while Label24 is a value box; in the row above it
    // both are boxes.
    g.add(r.caption, Kind::Label, r.text, 120, r.top, 2900, 255, plain);
    g.add(r.req, Kind::Label, r.reqText, 3060, r.top, 960, 255, *r.reqText ? markLook : cell("Label5"));
    if (r.act) g.add(r.act, Kind::Label, r.actText, 4080, r.top, 960, 255, *r.actText ? markLook : cell("Label14"));
    g.add(r.mark, Kind::Label, "", 5100, r.top, 720, 255, markLook);
  }
  g.add("Line1", Kind::Box, "", 120, 1620, 5775, 15, {.shape = QFrame::HLine, .shadow = QFrame::Sunken});
  g.build(f1);

  Rows s;
  s.add("Label11", Kind::Label, "Hot Allowable Stress          Sh", 120, 300, 2900, 255, plain);
  s.add("Label31", Kind::Label, "", 3060, 300, 960, 255, kit::heardAs(value, {.row = "Label11", .unit = "Label57"}),
        "Hot Allowable Stress Sh");
  s.add("Label57", Kind::Label, "psi", 4080, 300, 600, 255, plain, "Hot Allowable Stress unit");
  s.add("Label3", Kind::Label, "Primary+Sec. Stress Limit  sPs", 120, 660, 2900, 255, plain);
  s.add("Label23", Kind::Label, "", 3060, 660, 960, 255, kit::heardAs(value, {.row = "Label3", .unit = "Label58"}),
        "Primary+Sec. Stress Limit sPs");
  s.add("Label58", Kind::Label, "psi", 4080, 660, 600, 255, plain, "Primary+Sec. Stress Limit unit");
  s.add("Line2", Kind::Box, "", 120, 1020, 5775, 15, {.shape = QFrame::HLine, .shadow = QFrame::Sunken});
  s.add("Label49", Kind::Label, "Combined Stresses:", 120, 1110, 2900, 255, kBold);
  s.add("Label50", Kind::Label, "Actual", 3060, 1110, 960, 255, {.bold = kit::Face::Plain, .align = Qt::AlignCenter});
  s.add("Label51", Kind::Label, "Allowed", 4080, 1110, 960, 255, {.bold = kit::Face::Plain, .align = Qt::AlignCenter});
  s.add("Label59", Kind::Label, "psi", 5100, 1110, 720, 255, markLook, "Combined stresses unit");
  // These rows are built without text; captions and figures arrive later with the caption sheets.
  const std::pair<const char*, const char*> stressRows[] = {{"Label7", "Label27"}, {"Label8", "Label28"},
                                                            {"Label9", "Label29"}, {"Label10", "Label30"}};
  const char* const stressNames[] = {"sigma theta m", "sigma sm", "tor", "Combined stress sigma"};
  for (int i = 0; i < 4; ++i) {
    const double top = 1440 + 360 * i;
    s.add(stressRows[i].first, Kind::Label, "", 120, top, 2900, 255, plain);
    s.add(stressRows[i].second, Kind::Label, "", 3060, top, 960, 255,
          kit::heardAs(value, {.row = stressRows[i].first, .column = "Label50", .unit = stressRows[i].first}),
          QString::fromLatin1(stressNames[i]) + QStringLiteral(" Actual"));
  }
  // Of the four combined-stress rows only the last has an allowed value and a mark. Their top of
  // 2520 is that row's, 1440 + 360 * 3, so the three lines must move together.
  s.add("Label52", Kind::Label, "", 4080, 2520, 960, 255,
        kit::heardAs(value, {.row = "Label10", .column = "Label51", .unit = "Label10"}), "Combined stress sigma Allowed");
  s.add("cstress", Kind::Label, "", 5100, 2520, 720, 255, markLook, "Combined stress sigma mark");
  s.add("Line3", Kind::Box, "", 120, 2940, 5775, 15, {.shape = QFrame::HLine, .shadow = QFrame::Sunken});
  s.add("Label56", Kind::Label, "Stress Results Summary", 120, 3030, 2900, 255, kBold);
  s.add("finalstress", Kind::Label, "", 120, 3330, 5775, 555,
        {.bold = kit::Face::Bold, .align = Qt::AlignCenter, .wrap = true, .back = kLightYellow,
         .shape = QFrame::Box},
        "Stress Results Summary");
  s.build(f2);
  // Said as it appears: the summary of every limit checked.
  kit::tellAsItAppears(kit::control<QLabel>(f2, "finalstress"), kit::Told::Verdict);

  Rows m;
  const std::pair<const char*, const char*> resRows[] = {{"Label17", "Label37"}, {"Label18", "Label38"},
                                                         {"Label19", "Label39"}, {"Label20", "Label40"},
                                                         {"Label43", "Label63"}, {"Label44", "Label64"},
                                                         {"Label45", "Label65"}, {"Label46", "Label66"}};
  const char* const resNames[] = {"4.3.3 L.End Moment Resultant M_sN, Pressure", "4.3.3 L.End Shear Resultant Q_N, Pressure",
                                  "4.3.4 L.End Moment Resultant M_sN, Line load", "4.3.4 L.End Shear Resultant Q_N, Line load",
                                  "4.3.5 S.End Moment Resultant M_sN, Pressure", "4.3.5 S.End Shear Resultant Q_N, Pressure",
                                  "4.3.6 S.End Moment Resultant M_sN, Line load", "4.3.6 S.End Shear Resultant Q_N, Line load"};
  for (int i = 0; i < 8; ++i) {
    // The extra 360 from the fifth row on leaves one empty row between the large end and the small
    // end: the fourth row is at 1440 and the fifth at 2160.
    const double top = 360 + 360 * i + (i >= 4 ? 360 : 0);
    m.add(resRows[i].first, Kind::Label, "", 120, top, 3780, 255, plain);
    // Dimensionless, as the frame's title says: heard with no unit.
    m.add(resRows[i].second, Kind::Label, "", 3930, top, 795, 255, kit::heardAs(value, {.row = resRows[i].first}),
          QString::fromLatin1(resNames[i]));
  }
  m.build(f3);

  Rows c;
  c.add("Label53", Kind::Label, "", 120, 360, 3780, 255, plain);
  // Each heard by the caption left of it, in the unit ending it ("(psi)").
  c.add("Fxasigsm", Kind::Label, "", 3930, 360, 795, 255, kit::heardAs(value, {.row = "Label53", .unit = "Label53"}),
        "Meridional Stress sigma sm");
  c.add("Label42", Kind::Label, "", 120, 720, 3780, 255, plain);
  c.add("Fxalim", Kind::Label, "", 3930, 720, 795, 255, kit::heardAs(value, {.row = "Label42", .unit = "Label42"}),
        "Allowable Compressive Stress Fxa");
  c.add("Label54", Kind::Label, "", 3930, 1140, 795, 255, markLook, "Compressive stress check mark");
  c.build(f4);

  kit::build(f5, {
      {"Label55", Kind::Label, "Review local stresses at cylinder and cone intersections", 120, 60, 3135, 435,
       {.wrap = true, .back = kGrey224}},
      {"Command1", Kind::Button, "Local Stress", 840, 600, 1695, 375, {.back = kLightYellow}, &Command1},
  });
  // show does nothing for a window that is already open, perhaps behind this one; raise brings it
  // to the front.
  connect(Command1, &QPushButton::clicked, this, [] {
    kit::Form* f = kit::Forms::load<redout1>();
    f->show();
    f->raise();
  });
  kit::fitCaptions(this);
  // Return hides the window and does not unload it. The figures stay in its labels, where the
  // report reads them, and Print stays available. Unloading would run formUnload, which hides
  // Print.
  connect(Commreturn, &QPushButton::clicked, this, &QWidget::hide);
  connect(Command2, &QPushButton::clicked, this, [] { kit::Forms::load<check>()->show(); });
  connect(Command3, &QPushButton::clicked, this, [] { kit::Forms::load<Check1>()->show(); });
}

// The report would load this window afresh, with its value boxes empty, so Print must go when the
// window does. find is used here so that unloading never brings up an input window that is no
// longer there.
void Redout::formUnload() {
  if (auto* in = kit::Forms::find<Reducer>()) in->killvals();
}

void Redout::formLoad() {
  // Takes the width of the input window if one is open, and otherwise keeps the width set in the
  // constructor.
  if (kit::Form* in = kit::Forms::find(QString::fromLatin1(Reducer::kName))) setWidthTwips(in->widthTwips());
  setHeightTwips(8940);
  kit::centreOnMenu(this);
}

// ---- redout1 ---------------------------------------------------------------------

redout1::redout1() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Large Conical Reducer - Local Stress Results"));
  setFont(sansSerif());
  setWidthTwips(12555);
  setHeightTwips(9990);
  ground(this, kGrey128);
  QGroupBox *f1 = nullptr, *f2 = nullptr;
  kit::build(this, {
      {"Frame1", Kind::Frame, "Internal Pressure + external loads, Local Stresses (psi):", 360, 240, 11775, 3975,
       {.bold = kit::Face::Bold}, &f1},
      {"Frame2", Kind::Frame, "External Pressure + external loads, Local Stresses:", 360, 4560, 11775, 3975,
       {.bold = kit::Face::Bold}, &f2},
      {"Command1", Kind::Button, "Return to Global and Combined Stresses", 9015, 8760, 3120, 615,
       {.back = kLightYellow}, &Command1},
  });
  for (QGroupBox* f : {f1, f2}) ground(f, 0xC0C0C0);
  const kit::Look plain{.bold = kit::Face::Plain};
  const kit::Look value{.bold = kit::Face::Plain, .align = Qt::AlignCenter, .back = 0xFFFFFF,
                        .shape = QFrame::Panel, .shadow = QFrame::Sunken};
  const kit::Look markLook{.bold = kit::Face::Plain, .align = Qt::AlignCenter};
  const kit::Look head{.bold = kit::Face::Bold, .align = Qt::AlignCenter};
  // What differs between the two frames, so that one loop can build both. The numbers in captions
  // become names, 47 giving "Label47". stall names the two allowable boxes, and pass is the word
  // that starts the spoken names, so that equal rows of the two tables can be told apart.
  struct FrameNames {
    QGroupBox* frame;
    const LocalRow* rows;
    const char* headings[5];
    int captions[12];
    const char* stall[2];
    const char* pass;
  };
  // The twelve numbers in the first entry are listed again in the report's localRows. A caption
  // renumbered or moved here has to be changed there as well.
  const FrameNames frames[2] = {
      {f1, kInternalRows, {"Label3", "Label31", "Label10", "Label45", "Label90"},
       {47, 48, 49, 50, 55, 56, 57, 58, 59, 60, 5, 16}, {"stall1", "stall5"}, "Internal"},
      {f2, kExternalRows, {"Label92", "Label21", "Label180", "Label155", "Label130"},
       {118, 119, 120, 121, 94, 95, 96, 97, 98, 99, 109, 111}, {"stall1e", "stall5e"}, "External"}};
  const char* const headsInt[5] = {"Cyl. Large End ", "Cone Large End ", "Cyl. Small End ", "Cone Small End ",
                                   "Allowable"};
  const char* const headsExt[5] = {"Large End Cyl.", "Cone Large End ", "Small End Cyl.", "Cone Small End ",
                                   "Allowable"};
  for (int k = 0; k < 2; ++k) {
    const FrameNames& fr = frames[k];
    const char* const* heads = k == 0 ? headsInt : headsExt;
    const char* table = k == 0 ? "Frame1" : "Frame2";
    Rows r;
    for (int c = 0; c < 5; ++c)
      r.add(fr.headings[c], Kind::Label, heads[c], 3480 + 1560 * c, 300, 1500, 255, head);
    // The row captions' names, held until the table is built.
    QByteArray captionNames[12];
    for (int i = 0; i < 12; ++i) {
      // Rows are 240 apart, with 120 more before the fifth and the ninth, which makes three groups
      // of four. Row index 3 lies at 1320, index 4 at 1680 and index 8 at 2760.
      const double top = 600 + 240 * i + (i >= 4 ? 120 : 0) + (i >= 8 ? 120 : 0);
      const QString rowName = QString::fromLatin1(fr.pass) + QLatin1Char(' ') + QString::fromLatin1(fr.rows[i].caption);
      captionNames[i] = "Label" + QByteArray::number(fr.captions[i]);
      r.add(QString::fromLatin1(captionNames[i]), Kind::Label, fr.rows[i].caption, 120, top, 3300, 225, plain);
      // Each value heard by its table's title (the pressure case, and the
      // stress unit ending it), its row's caption and its column's heading.
      const auto cell = [&](const char* column) {
        return kit::heardAs(value, {.row = table, .group = captionNames[i].constData(), .column = column, .unit = table});
      };
      // The columns follow the order of LocalRow: large cylinder, large cone, small cylinder,
      // small cone. With c = 1 the value is at 5040 and its mark at 6030, 30 twips past the end of
      // the 960-wide box.
      for (int c = 0; c < 4; ++c) {
        const QString col = QString::fromLatin1(heads[c]).trimmed();
        r.add(fr.rows[i].value[c], Kind::Label, "", 3480 + 1560 * c, top, 960, 225, cell(fr.headings[c]),
              rowName + QLatin1Char(' ') + col);
        r.add(fr.rows[i].mark[c], Kind::Label, "", 4470 + 1560 * c, top, 540, 225, markLook,
              rowName + QLatin1Char(' ') + col + QStringLiteral(" mark"));
      }
      // The allowable column has just two boxes: the one at row index 0 serves the first group of
      // four, and the one at index 4 serves the eight rows after it.
      if (i == 0 || i == 4)
        r.add(fr.stall[i == 0 ? 0 : 1], Kind::Label, "", 3480 + 1560 * 4, top, 960, 225, cell(fr.headings[4]),
              rowName + QStringLiteral(" Allowable"));
    }
    r.build(fr.frame);
  }
  // A value a hair past its limit shows the digits that say so, wider than
  // its box's: set smaller or widened, never cut.
  kit::fitCaptions(this);
  // Hidden only, for the same reason as Redout: the report still reads the local stresses from
  // these labels.
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

// A newly loaded window would have empty stress boxes, so Print is withdrawn as soon as this one
// is unloaded.
void redout1::formUnload() {
  if (auto* in = kit::Forms::find<Reducer>()) in->killvals();
}

void redout1::formLoad() {
  setWidthTwips(12555);
  setHeightTwips(9990);
  kit::centreOnMenu(this);
}

// ---- Redhelp ---------------------------------------------------------------------

Redhelp::Redhelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QString::fromLatin1(kTitle));
  setFont(sansSerif());
  setWidthTwips(7848);
  setHeightTwips(5940);
  ground(this, kGrey192);
  const kit::Look note{.wrap = true, .back = kGrey192};
  kit::build(this, {
      {"Shape1", Kind::Box, "", 0, 0, 7848, 5940, {.shape = QFrame::Box}},
      {"Label1", Kind::Label,
       "Minimum thickness of cylindrical and conical shells are based on the nominal inside diameter.", 240, 240,
       6855, 495, note},
      {"Label2", Kind::Label,
       "In equations 4.3.38, 39 and 40; sin theta and cos theta are conservatively set to 1.0", 240, 840, 6855,
       495, note},
      {"Label3", Kind::Label, "All calculations are carried out in the corroded state including tolerance.", 240,
       1560, 6855, 495, note},
      {"Label4", Kind::Label,
       "Where a compressive stress check is carried out it is based on: Para 4.4.12.3  Conical shell, using t = "
       "tc, Do = D / cos a and L = Lc / cos a.",
       240, 2160, 6855, 615, note},
      {"Label5", Kind::Label,
       "Whetther or not results are acceptable, a viable input data set must be entered and executed before "
       "printing will be allowed. A subsequent change to the input must be similarly executed prior to "
       "printing.",
       240, 2880, 6855, 855, note},
      {"Command1", Kind::Button, "Close", 6720, 5400, 855, 375, {}, &Command1},
  });
  // Nothing reads from the notes, so Close can unload the window instead of hiding it; the Help
  // button loads it again.
  connect(Command1, &QPushButton::clicked, this, [this] { kit::Forms::unload(this); });
}

void Redhelp::formLoad() { kit::centreOnMenu(this); }
