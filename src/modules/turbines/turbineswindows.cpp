#include "modules/turbines/turbineswindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <cmath>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/printdata.h"
#include "datafiles/filemanager.h"
#include "kit/ui/celltext.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/canvas.h"
#include "kit/format.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/placement.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "modules/turbines/turbinescaptionscalc.h"

using kit::Kind;
using namespace turbines;

namespace {

// Execute's and the evaluation's stop box.
void stopBox(const QString& message) {
  kit::msgBox(message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(turbines::kTitle));
}

// Columns of the nozzle rows (twips from the group's left) and the headings
// over them.
constexpr double kColLeft[12] = {120, 1320, 2280, 3060, 3900, 4740, 5700, 6540, 7380, 8340, 9180, 10020};
constexpr double kColWidth[12] = {1100, 860, 680, 800, 800, 800, 800, 800, 800, 800, 800, 800};
const char* const kHeadNames[12] = {"Label3", "Label4", "Label5",  "Label6",  "Label7",  "Label8",
                                    "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};
const char* const kHeadings[12] = {"Stress Calc. / nozzle ID", "Data Point", "N.B.   (in.)", "Vector X",
                                   "Vector Y",  "Vector Z",  "Force X",  "Force Y",  "Force Z",
                                   "Moment X",  "Moment Y",  "Moment Z"};
const char* const kUnitNames[9] = {"Label15", "Label16", "Label17", "Label18", "Label19",
                                   "Label20", "Label21", "Label22", "Label23"};
const char* const kFieldStem[12] = {"calcnamenoz", "dpnoz", "nbnoz", "vx", "vy", "vz",
                                    "fx",          "fy",    "fz",    "mx", "my", "mz"};

using Q = kit::Quantity;
using U = kit::Unit;

// The kind of each nozzle column: name and data point are words, the bore is
// in inches in both systems, then the vector to the balance point, forces
// and moments.
kit::FieldRange nozzleRange(int i) {
  if (i < 2) return {Q::Text};
  // The nominal bore, in. in both systems: NPS 1 to the largest compressor
  // nozzles and turbine exhausts (near 120 in.).
  if (i == 2) return {Q::NozzleBore, U::In, U::In};
  if (i < 6) return {Q::MachineOffset, U::Mm, U::In};
  if (i < 9) return {Q::NozzleForce, U::N, U::Lbf};
  return {Q::NozzleMoment, U::Nm, U::LbfFt};
}

// A typed Dc, in. in both systems (0: the one calculated from the bores):
// the diameter of a circle of the nozzles' whole area, at most four bores of
// 200 in. (400 in.); NEMA SM-23 8.4.6.2 then takes (18 + Dc)/3 above 9 in.
const kit::FieldRange kDcRange{Q::None, U::In, U::In, {0, 400, false, false}};

// Refused by the range table: the message, the cursor in the field.
bool refusedRanges(const QWidget* w, bool si) {
  const auto refused = kit::checkFieldRanges(w, si);
  if (!refused) return false;
  kit::focusRefused(*refused);
  stopBox(refused->message);
  return true;
}

QString fieldName(int k, int i) {
  if (i < 3) return QString::fromLatin1(kFieldStem[i]) + QString::number(k);
  return QStringLiteral("noz%1").arg(k) + QString::fromLatin1(kFieldStem[i]);
}

void deselect(kit::OptionButton* o) {
  o->setAutoExclusive(false);
  o->setChecked(false);
  o->setAutoExclusive(true);
}

const char* const kNoteNema =
    "For two nozzle machines it is normal practice to resolve loads at the largest nozzle face, usually the "
    "exhaust in the case of a turbine. Three and four nozzle machine loads are usually resolved at a central "
    "point on the shaft. Location should be agreed with equipment supplier.";
const char* const kNote617 =
    "Resultant force and moment is normally resolved at the suction nozzle face for two nozzle machines, or the "
    "shaft centroid for 3 and 4 nozzles. This is not mandatory and the location should be agreed with the "
    "equipment supplier.";
const char* const kNote611 =
    "API 611 requires application of the NEMA SM-23 method. There is no reference to an increasing factor, so "
    "this is set to 1.00.";

}  // namespace

// ---- compressor ------------------------------------------------------------------

compressor::compressor() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Rotating Equipment Nozzle Loads"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12000);
  setHeightTwips(8550);
  buildControls();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return Optsi->value(); });
}

void compressor::buildControls() {
  kit::build(this, {
      {"Label2", Kind::Label, "", 120, 60, 6000, 300, {.accessible = "Analysis basis", .bold = kit::Face::Bold},
       &Label2},
      {"Frame5", Kind::Frame, "Units", 120, 420, 2160, 900, {}, &Frame5},
      {"Frame8", Kind::Frame, "NEMA Factor", 120, 1380, 2160, 840, {}, &Frame8},
      {"Frame7", Kind::Frame, "No. of Nozzles", 2400, 420, 1920, 1800, {}, &Frame7},
      {"Frame10", Kind::Frame, "Orientation", 4440, 420, 7440, 1800, {}, &Frame10},
      {"Label29", Kind::Label, "", 120, 2280, 11760, 480, {.accessible = "Basis note", .wrap = true}, &Label29},
      {"Frame9", Kind::Frame, "", 120, 2760, 11760, 660, {}, &Frame9},
      {"Frame1", Kind::Frame, "Nozzle 1", 120, 3480, 11760, 660, {}, &Frame1},
      {"Frame2", Kind::Frame, "Nozzle 2", 120, 4200, 11760, 660, {}, &Frame2},
      {"Frame3", Kind::Frame, "Nozzle 3", 120, 4920, 11760, 660, {}, &Frame3},
      {"Frame4", Kind::Frame, "Nozzle 4", 120, 5640, 11760, 660, {}, &Frame4},
      {"Shape1", Kind::Box, "", 120, 6390, 7320, 330, {.shape = QFrame::Box}},
      {"Label28", Kind::Label,
       "Note: Direction vectors are entered FROM the nozzle face centre TO the balance point.", 80, 30, 7160,
       255, {.in = "Shape1"}},
      {"filename", Kind::Label, "filename", 120, 6840, 11000, 255, {.accessible = "File name"}, &filename},
      {"Cmddcalc", Kind::Button, "Execute", 120, 7260, 1200, 540, {}, &Cmddcalc},
      {"calc", Kind::Button, "", 1440, 7260, 600, 540, {.accessible = "Calculator", .tip = "Calculator"}, &calc},
      {"Cmdprint", Kind::Button, "", 2160, 7260, 600, 540,
       {.accessible = "Print", .tip = "Print a hard copy", .disabled = true}, &Cmdprint},
      {"Command1", Kind::Button, "", 2880, 7260, 600, 540,
       {.accessible = "Read from file", .tip = "Read from file"}, &Command1},
      {"Command2", Kind::Button, "", 3600, 7260, 600, 540, {.accessible = "Save to file", .tip = "Save to file"},
       &Command2},
      {"Command3", Kind::Button, "", 4320, 7260, 600, 540, {.accessible = "Help", .tip = "Help"}, &Command3},
      {"Cmdclear", Kind::Button, "Clear", 5040, 7260, 1200, 540, {}, &Cmdclear},
      {"tranfile", Kind::Frame, "transfer file", 0, 0, 100, 100, {.hidden = true}, &tranfile},
  });
  Cmdprint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command3->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  calc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));

  kit::build(Frame5, {
      {"Optsi", Kind::Option, "Metric (SI)", 120, 240, 1900, 285, {}, &Optsi},
      {"Opteng", Kind::Option, "English", 120, 540, 1900, 285, {}, &Opteng},
  });
  kit::build(Frame8, {
      {"Label1", Kind::Label, "Allowable loads  x", 120, 330, 1440, 255, {.prompts = "nemafac"}},
      // NEMA SM-23 takes 1.00, API 617 1.85 times its loads.
      {"nemafac", Kind::Field, "1.00", 1560, 300, 500, 285, {.range = {Q::NozzleLoadFactor}}, &nemafac},
  });
  kit::build(Frame7, {
      {"Opt2noz", Kind::Option, "2 - Nozzles", 120, 300, 1700, 285, {}, &Opt2noz},
      {"Opt3noz", Kind::Option, "3 - Nozzles", 120, 660, 1700, 285, {}, &Opt3noz},
      {"Opt4noz", Kind::Option, "4 - Nozzles", 120, 1020, 1700, 285, {}, &Opt4noz},
      {"lblnoz", Kind::Label, "", 120, 1380, 600, 255, {.accessible = "Number of nozzles", .hidden = true},
       &lblnoz},
  });
  kit::build(Frame10, {
      {"Picture1", Kind::Picture, "", 120, 240, 1095, 975, {.accessible = "Global axis diagram", .back = 0xFFFFFF},
       &Picture1},
      {"Label24", Kind::Label, "   Global Axis", 120, 1260, 1095, 255},
      {"Label25", Kind::Label, "Shaft direction", 1380, 300, 2000, 255},
      {"Optshaftx", Kind::Option, "Shaft in X dir.", 1380, 600, 2000, 285, {}, &Optshaftx},
      {"Optshaftz", Kind::Option, "Shaft in Z dir.", 1380, 960, 2000, 285, {}, &Optshaftz},
      {"Picture2", Kind::Picture, "", 3600, 240, 1095, 975,
       {.accessible = "Machine with shaft in X", .back = 0xFFFFFF}, &Picture2},
      {"Picture3", Kind::Picture, "", 3600, 240, 1095, 975,
       {.accessible = "Machine with shaft in Z", .back = 0xFFFFFF, .hidden = true}, &Picture3},
      {"Frame6", Kind::Frame, "", 4860, 180, 2460, 1500},
      {"Label26", Kind::Label, "Reference node no. for Balance Point:", 120, 180, 2220, 480,
       {.in = "Frame6", .wrap = true}},
      {"Label27", Kind::Label, "BP node:", 120, 840, 800, 255, {.in = "Frame6", .prompts = "balpt"}},
      {"balpt", Kind::Field, "", 960, 810, 1200, 285, {.in = "Frame6", .range = {Q::Text}}, &balpt},
  });
  Picture1->setDrawing(&compressor::drawGlobalAxes);
  Picture2->setDrawing([](kit::Canvas& c) { drawMachine(c, false); });
  Picture3->setDrawing([](kit::Canvas& c) { drawMachine(c, true); });

  kit::RowList heads;
  for (int i = 0; i < 12; ++i)
    heads.add(kHeadNames[i], Kind::Label, kHeadings[i], kColLeft[i], 120, kColWidth[i] + (i == 2 ? 0 : 100), i < 3 ? 480 : 255,
              {.wrap = i < 3});
  for (int i = 0; i < 9; ++i)
    heads.add(kUnitNames[i], Kind::Label, "", kColLeft[3 + i], 380, kColWidth[3 + i], 255, {},
              QString::fromLatin1(kHeadings[3 + i]) + QStringLiteral(" unit"));
  heads.build(Frame9);

  QGroupBox* frames[4] = {Frame1, Frame2, Frame3, Frame4};
  for (int k = 1; k <= 4; ++k) {
    kit::RowList r;
    const QString row = QStringLiteral("Nozzle %1 ").arg(k);
    for (int i = 0; i < 12; ++i)
      r.add(fieldName(k, i), Kind::Field, i < 3 ? "" : "0", kColLeft[i], 240, kColWidth[i], 285,
            {.range = nozzleRange(i)},
            row + QString::fromLatin1(kHeadings[i]).simplified(), &fields_[k - 1][i]);
    r.build(frames[k - 1]);
  }
  kit::build(tranfile, {
      {"source", Kind::Label, "source", 0, 0, 50, 50, {}, &source},
      {"title1", Kind::Label, "Project / Description:", 0, 0, 50, 50, {}, &title1},
      {"title2", Kind::Label, "Calculation Details:", 0, 0, 50, 50, {}, &title2},
      {"dcequivtr", Kind::Label, "dcequivtr", 0, 0, 50, 50, {}, &dcequivtr},
  });
  // The user Dc of the last Continue, kept for the bores it was typed for:
  // declared as its box on the results window is.
  kit::declareKept(dcequivtr, kDcRange, QStringLiteral("User entered value Dc"));
}

void compressor::connectHandlers() {
  using OB = kit::OptionButton;
  connect(Optsi, &OB::Click, this, [this] { units(true); });
  connect(Opteng, &OB::Click, this, [this] { units(false); });
  connect(Opt2noz, &OB::Click, this, &compressor::Opt2noz_Click);
  connect(Opt3noz, &OB::Click, this, &compressor::Opt3noz_Click);
  connect(Opt4noz, &OB::Click, this, &compressor::Opt4noz_Click);
  connect(Optshaftx, &OB::Click, this, &compressor::Optshaftx_Click);
  connect(Optshaftz, &OB::Click, this, &compressor::Optshaftz_Click);
  for (auto& row : fields_)
    for (int i = 2; i < 12; ++i) {
      QLineEdit* f = row[i];
      connect(f, &QLineEdit::textChanged, this, [this, f] { numericChange(f); });
    }
  // The nozzle names, data points and balance point node are printed beside
  // the results: a change leaves them no longer the run's.
  for (auto& row : fields_)
    for (QLineEdit* f : {row[0], row[1]}) connect(f, &QLineEdit::textChanged, this, &compressor::closeResults);
  connect(balpt, &QLineEdit::textChanged, this, &compressor::closeResults);
  // A factor changed after a run no longer matches the results: no report of
  // them until the next Execute.
  connect(nemafac, &QLineEdit::textChanged, this, [this] {
    app::checknumber(nemafac);
    if (nemafac->text() != fnAtRun_) closeResults();
  });
  connect(Cmddcalc, &QPushButton::clicked, this, &compressor::Cmddcalc_Click);
  connect(Cmdclear, &QPushButton::clicked, this, &compressor::Cmdclear_Click);
  connect(Cmdprint, &QPushButton::clicked, this, [this] { Printdata::open(QStringLiteral("nemacalc"), Cmdprint); });
  connect(Command1, &QPushButton::clicked, this, [] {
    // The record's aboutToLoad clears the window once a good file is chosen.
    Filemanager::open(QStringLiteral("eqc"), false);
  });
  connect(Command2, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("eqc"), true); });
  connect(Command3, &QPushButton::clicked, this, [] {
    // The nozzle load help card of the pump module, by its window name.
    if (kit::Form* h = kit::Forms::load(QStringLiteral("eqphelp"))) {
      h->show();
      h->raise();
    }
  });
  connect(calc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  // The shaft direction picks the limits (SM-23 Mx <= 125 Dc with the shaft in Z).
  kit::closeResultsOnChoice(this, [this] { closeResults(); });
}

void compressor::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(8550);
  kit::centreOnMenu(this);
  const QString u = kit::menuMailbox("units");
  if (u == QLatin1String("si")) Optsi->setValue(true);
  else if (u == QLatin1String("eng")) Opteng->setValue(true);
  kit::setBoxesUnitSystem(this, Optsi->value());
  // Opening leaves the factor to be typed (NEMA) or written by the basis.
  nemafac->clear();
  Optshaftx_Click();
  Cmdprint->setEnabled(false);
}

void compressor::formActivate() { applyBasis(); }

void compressor::showEvent(QShowEvent* e) {
  kit::Form::showEvent(e);
  // The main menu writes the basis tag just before it shows the window.
  applyBasis();
}

void compressor::applyBasis() {
  const QString s = source->text();
  if (s == QLatin1String("nema")) {
    Label2->setText(QStringLiteral("NEMA SM-23 (2002 Edition.)"));
    Label29->setText(QString::fromLatin1(kNoteNema));
  } else if (s == QLatin1String("api617")) {
    Label2->setText(QStringLiteral("API 617 7th Edition."));
    nemafac->setText(QStringLiteral("1.85"));
    nemafac->setEnabled(false);
    Label29->setText(QString::fromLatin1(kNote617));
  } else if (s == QLatin1String("api611")) {
    Label2->setText(QStringLiteral("API 611 5th Edition."));
    nemafac->setText(QStringLiteral("1"));
    nemafac->setEnabled(false);
    Label29->setText(QString::fromLatin1(kNote611));
  }
}

bool compressor::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  unloadOthers();
  kit::menuFreeAllButtons();
  return true;
}

void compressor::unloadOthers() {
  for (const char* n : {"Calculator", "Filemanager"}) kit::Forms::unload(QString::fromLatin1(n));
  closeResults();
}

void compressor::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  unloadOthers();
}

// The results belong to the inputs of their run: with them goes the right to
// print.
void compressor::closeResults() {
  kit::Forms::unload(QString::fromLatin1(nemaout::kName));
  Cmdprint->setEnabled(false);
}

void compressor::units(bool si) {
  for (int i = 0; i < 9; ++i)
    kit::control<QLabel>(Frame9, kUnitNames[i])
        ->setText(QString::fromLatin1(i < 3 ? (si ? "mm." : "in.") : i < 6 ? (si ? "N." : "lbf.") : (si ? "Nm." : "lb.ft.")));
  // The vectors and loads convert; the bores, and a user Dc kept for them,
  // are inches in both systems and stay; the results close.
  kit::switchUnits(this, si, {.closeResults = [this] { closeResults(); }});
}

void compressor::numericChange(QLineEdit* f) {
  closeResults();
  app::checknumber(f);
}

void compressor::clearNozzle(int k) {
  for (int i = 0; i < 12; ++i) fields_[k - 1][i]->setText(i < 3 ? QString() : QStringLiteral("0"));
}

void compressor::countClick(int count) {
  QGroupBox* frames[4] = {Frame1, Frame2, Frame3, Frame4};
  for (int k = 1; k <= 4; ++k) frames[k - 1]->setVisible(k <= count);
  lblnoz->setText(QString::number(count));
  for (int k = count + 1; k <= 4; ++k) clearNozzle(k);
  // Fewer nozzles: the results of the last run no longer match the window,
  // even when the rows dropped were empty already.
  if (count < 4) closeResults();
}

void compressor::Opt2noz_Click() { countClick(2); }
void compressor::Opt3noz_Click() { countClick(3); }
void compressor::Opt4noz_Click() { countClick(4); }

void compressor::Optshaftx_Click() {
  Picture2->show();
  Picture3->hide();
  Cmdprint->setEnabled(false);
}

void compressor::Optshaftz_Click() {
  Picture3->show();
  Picture2->hide();
  Cmdprint->setEnabled(false);
}

void compressor::clearinput() {
  for (int k = 1; k <= 4; ++k) clearNozzle(k);
}

void compressor::clearsels() {
  nemafac->clear();
  balpt->clear();
  for (kit::OptionButton* o : {Opt2noz, Opt3noz, Opt4noz, Optshaftx, Optshaftz}) deselect(o);
}

void compressor::Cmdclear_Click() {
  clearinput();
  clearsels();
  // A user Dc belongs to the machine just cleared; results go with it.
  dcequivtr->setText(QStringLiteral("dcequivtr"));
  userDcBores_.clear();
  closeResults();
  Optsi->setEnabled(true);
  Opteng->setEnabled(true);
  // Clear (and so every unit switch) empties the factor: an API basis writes
  // its locked factor again at once.
  applyBasis();
}

Entered compressor::entered() const {
  Entered e;
  e.count = Opt2noz->value() ? 2 : Opt3noz->value() ? 3 : Opt4noz->value() ? 4 : 0;
  for (int k = 0; k < 4; ++k) e.nb[k] = kit::Val(fields_[k][2]->text());
  e.fn = kit::Val(nemafac->text());
  e.shaft = Optshaftx->value() ? Shaft::X : Optshaftz->value() ? Shaft::Z : Shaft::None;
  return e;
}

void compressor::Cmddcalc_Click() {
  const Entered e = entered();
  const Refusal r = errorcheck(e);
  if (!r.ok) {
    // No earlier verdict stays on view beside a refused run; the cursor goes
    // to the bore or factor the message names.
    closeResults();
    if (!r.focus.isEmpty()) kit::focusAfterMessage(kit::control<QLineEdit>(this, r.focus));
    stopBox(r.message);
    return;
  }
  // The bores give Dc, shown at once: each within its band before it.
  for (int k = 0; k < e.count; ++k)
    if (const auto refused = kit::checkFieldRange(fields_[k][2], Optsi->value())) {
      closeResults();
      kit::focusRefused(*refused);
      stopBox(refused->message);
      return;
    }
  // namevars: the counted nozzles as typed, the others 0.
  count_ = e.count;
  for (int k = 0; k < 4; ++k) {
    Nozzle n;
    if (k < count_) {
      auto v = [&](int i) { return kit::Val(fields_[k][i]->text()); };
      n = {v(2), {v(3), v(4), v(5)}, {v(6), v(7), v(8)}, {v(9), v(10), v(11)}};
    }
    noz_[k] = n;
  }
  std::array<double, 4> bores{};
  for (int k = 0; k < 4; ++k) bores[k] = noz_[k].nb;
  dc_ = calcequivdia(bores).dc;
  if (!std::isfinite(dc_)) {  // bores whose squares overflow
    closeResults();
    stopBox(QString::fromLatin1(kTooLarge));
    return;
  }
  Cmdprint->setEnabled(false);
  auto* out = kit::Forms::load<nemaout>();
  kit::applyCaptions(out, clearott(), QString::fromLatin1(kNemaout));
  // calcequivdia
  out->startRun(Optsi->value());
  // A user Dc kept from the last Continue (or a file) is offered again for
  // the bores it was typed for (a file's, for the bores read with it); for
  // other bores it is voided, and the user told.
  if (kit::Val(dcequivtr->text()) > 0) {
    if (userDcBores_.isEmpty()) userDcBores_ = boresKey();
    if (userDcBores_ == boresKey()) {
      out->dcequiv->setText(dcequivtr->text());
    } else {
      const QString typed = dcequivtr->text();
      dcequivtr->setText(QStringLiteral("dcequivtr"));
      userDcBores_.clear();
      out->dcequiv->clear();
      kit::msgBox(QStringLiteral("The user entered Dc of %1 in. was typed for other nozzle bores: it is not used "
                                 "for these. Type a Dc for them, or leave it blank to use the calculated one.")
                      .arg(typed.trimmed()),
                  kit::MsgButtons::Ok, kit::MsgIcon::Information);
    }
  }
  if (!out->isVisible()) kit::placeResults(out, this);
  out->show();
  out->raise();
  kit::moveTwips(out->Frame11, 3600, 2160);
  out->Frame11->show();
  out->calcdc->setText(kit::Format(dc_, kDcPattern));
  out->Frame11->raise();
}

QString compressor::boresKey() const {
  QStringList bores;
  for (int k = 0; k < count_; ++k) bores << kit::generalText(noz_[k].nb);
  return bores.join(QLatin1Char(' '));
}

void compressor::keepUserDc(const QString& typed) {
  dcequivtr->setText(typed);
  userDcBores_ = kit::Val(typed) > 0 ? boresKey() : QString();
}

bool compressor::calcnema(double dc) {
  Input in;
  in.si = Optsi->value();
  in.count = count_;
  in.shaft = Optshaftx->value() ? Shaft::X : Optshaftz->value() ? Shaft::Z : Shaft::None;
  in.fn = kit::Val(nemafac->text());
  // API 617 takes 1.85 times the NEMA SM-23 loads; NEMA SM-23 and API 611 1.00.
  in.fnCode = source->text() == QLatin1String("api617") ? 1.85 : 1.0;
  in.dc = dc;
  in.noz = noz_;
  QString refusal;
  if (in.shaft == Shaft::None) refusal = QStringLiteral("Shaft direction not selected.");
  else if (!(in.fn > 0)) {
    refusal = QStringLiteral("NEMA factor not entered..");
    kit::focusAfterMessage(nemafac);
  }
  if (!refusal.isEmpty()) {
    Cmdprint->setEnabled(false);
    stopBox(refusal);
    return false;
  }
  // Every field within its band before the evaluation: a load of 1e200 N is
  // named in its field with its band, never "too large to evaluate".
  auto* out = kit::Forms::find<nemaout>();
  if (refusedRanges(this, in.si) || (out && refusedRanges(out, in.si))) {
    Cmdprint->setEnabled(false);
    return false;
  }
  result_ = turbines::calcnema(in);
  if (!result_.fatal.isEmpty()) {
    Cmdprint->setEnabled(false);
    stopBox(result_.fatal);
    return false;
  }
  if (out) kit::applyCaptions(out, captions(result_), QString::fromLatin1(kNemaout));
  fnAtRun_ = nemafac->text();
  // Print only once an evaluation stands on the results window.
  Cmdprint->setEnabled(true);
  return true;
}

// The global axes: Y up, X to the right, Z towards the viewer. Drawn in
// black in a 1095 x 975 twip box.
void compressor::drawGlobalAxes(kit::Canvas& c) {
  c.setScale(0, 0, 1095, 975);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 7);
  const double x = 480, y = 600;
  c.line(x, y, x, y - 360);
  c.line(x, y, x + 380, y);
  c.line(x, y, x - 260, y + 200);
  auto text = [&c](double tx, double ty, const char* t) {
    c.moveTo(tx, ty);
    c.printText(QString::fromLatin1(t));
  };
  text(x - 40, y - 580, "Y");
  text(x + 410, y - 110, "X");
  text(x - 420, y + 60, "Z");
}

// The machine: casing, shaft through it and the two nozzles on top, seen
// with the shaft along global X (side view) or along Z (end view). Black.
void compressor::drawMachine(kit::Canvas& c, bool shaftZ) {
  c.setScale(0, 0, 1095, 975);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 7);
  if (!shaftZ) {
    c.box(280, 380, 820, 760);
    c.line(60, 570, 280, 570);
    c.line(820, 570, 1040, 570);
    c.box(340, 220, 460, 380);
    c.box(640, 220, 760, 380);
    c.moveTo(420, 800);
    c.printText(QStringLiteral("Shaft X"));
  } else {
    c.circle(548, 570, 230);
    c.circle(548, 570, 50);
    c.box(400, 200, 520, 350);
    c.box(580, 200, 700, 350);
    c.moveTo(420, 820);
    c.printText(QStringLiteral("Shaft Z"));
  }
}

// ---- nemaout ----------------------------------------------------------------------

nemaout::nemaout() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("NEMA SM-23 Output"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12000);
  setHeightTwips(8550);
  const kit::Look blueBold{.bold = kit::Face::Bold, .fore = kit::kBlue, .hidden = true};
  const kit::Look blue{.fore = kit::kBlue, .hidden = true};
  kit::build(this, {
      {"lblfail4", Kind::Label, "", 120, 60, 7200, 300, blueBold},
      {"Frame1", Kind::Frame, "Each Individual Nozzle:", 120, 420, 7200, 2400, {.hidden = true}, &Frame1},
      {"Frame2", Kind::Frame, "Directional Resultants at Balance Point:", 120, 2880, 7200, 2820, {.hidden = true},
       &Frame2},
      {"Frame4", Kind::Frame, "Combined Resultants at Balance Point:", 7440, 420, 4440, 3060, {.hidden = true},
       &Frame4},
      {"Frame6", Kind::Frame, "Over-load Diagnostics", 7440, 3600, 4440, 1320, {.hidden = true}, &Frame6},
      {"Frame5", Kind::Frame, "Modify / Print", 7440, 5040, 4440, 1320, {.hidden = true}, &Frame5},
      {"lblfail1", Kind::Label, "", 120, 5820, 7200, 255, blue},
      {"lblfail2", Kind::Label, "", 120, 6100, 7200, 255, blue},
      {"lblfail3", Kind::Label, "", 120, 6380, 7200, 255, blue},
      // Under the verdicts: an acceptance that rests on fn above the code's multiple.
      {"lblfnnote", Kind::Label, "", 120, 6720, 7200, 720, {.wrap = true, .fore = kit::kRed, .hidden = true}},
      // Beside the note: the loads against the code's own limits.
      {"lblfnshare", Kind::Label, "", 120, 7440, 7200, 480, {.wrap = true, .fore = kit::kRed, .hidden = true}},
      {"Frame11", Kind::Frame, "Equivalent Nozzle Area", 3600, 2160, 5400, 2760, {.hidden = true}, &Frame11},
      {"Frame7", Kind::Frame, "Moment Over-load Diagnostics", 480, 120, 11400, 3900,
       {.fore = 0xFFFFFF, .back = 0x808080, .hidden = true}, &Frame7},
  });
  // Said as they appear: the verdicts, the summary first; an acceptance
  // resting on a factor above the code's, with the loads' share of the code's
  // own limits.
  for (const char* v : {"lblfail4", "lblfail1", "lblfail2", "lblfail3"})
    kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
  for (const char* n : {"lblfnnote", "lblfnshare"}) kit::tellAsItAppears(kit::control<QLabel>(this, n));
  kit::build(Frame11, {
      {"Label26", Kind::Label,
       "The program calculates the equivalent circular opening Dc, based on nominal nozzle diameters, in common "
       "with normal interpretation of NEMA. If you wish to input a user figure representing a different "
       "equivalent area, do so at the cell below, otherwise leave blank.",
       120, 240, 5160, 960, {.wrap = true}},
      {"Label14", Kind::Label, "Calculated equivalent area Dc  = ", 120, 1320, 2520, 255},
      {"calcdc", Kind::Label, "", 2700, 1320, 900, 255,
       {.accessible = "Calculated equivalent area Dc", .heard = {.row = "Label14", .unit = "Label31"}}, &calcdc},
      // Dc is a diameter, in. in both unit systems (from the nominal bores).
      {"Label31", Kind::Label, "in.", 3660, 1320, 500, 255},
      {"Label36", Kind::Label, "User entered value Dc =", 120, 1680, 2520, 255, {.prompts = "dcequiv"}},
      // 0 or less reads as blank (the calculated Dc is used): signed.
      {"dcequiv", Kind::Field, "", 2700, 1650, 900, 285, {.range = kDcRange}, &dcequiv},
      {"Label37", Kind::Label, "in.", 3660, 1680, 500, 255},
      {"Cmddocalc", Kind::Button, "Continue", 3960, 2100, 1200, 480, {}, &Cmddocalc},
  });

  // Each nozzle.
  kit::RowList f1;
  const char* rowL[4] = {"Label4", "Label7", "Label8", "Label9"};
  const char* colH[6][2] = {{"Label10", "Resultant     Force"}, {"Label13", "Resultant   Moment"},
                            {"Label16", " FR + (MR/3)  (English Units)"}, {"Label38", "De"},
                            {"Label28", "Allowable Load     (English Units)"}, {nullptr, nullptr}};
  const double colX[5] = {1080, 2280, 3480, 4880, 5880};
  const double colW[5] = {1100, 1100, turbines::kNozzleLoadTwips, 900, turbines::kNozzleAllowTwips};
  for (int c = 0; c < 5; ++c)
    f1.add(colH[c][0], Kind::Label, colH[c][1], colX[c], 240, colW[c], 480, {.align = Qt::AlignCenter, .wrap = true});
  f1.add("Label29", Kind::Label, "", colX[0], 720, colW[0], 255, {.align = Qt::AlignCenter},
         QStringLiteral("Resultant Force unit"));
  f1.add("Label30", Kind::Label, "", colX[1], 720, colW[1], 255, {.align = Qt::AlignCenter},
         QStringLiteral("Resultant Moment unit"));
  f1.add("Label25", Kind::Label, "Allowable ", colX[4], 720, colW[4], 255, {.align = Qt::AlignCenter});
  const char* cells[5] = {"Lblf%1r", "Lblm%1r", "frmr3%1", "de%1", "lblnozzallw%1"};
  const char* cellNames[5] = {"Resultant Force", "Resultant Moment", "FR + (MR/3)", "De", "Allowable"};
  // The load and its allowable are in English units in both systems, as
  // their headings say: heard so, never in the N beside them. The
  // resultants in the unit under their heading; De, a size, with none.
  const char* cellUnits[5] = {"Label29", "Label30", "Label16", nullptr, "Label28"};
  for (int k = 1; k <= 4; ++k) {
    const double y = 1000 + (k - 1) * 270;
    f1.add(rowL[k - 1], Kind::Label, QStringLiteral("Nozzle %1").arg(k), 120, y, 900, 255);
    for (int c = 0; c < 5; ++c) {
      const kit::Heard heard =
          cellUnits[c] ? kit::Heard{.unit = cellUnits[c]} : kit::Heard{.row = rowL[k - 1], .column = colH[c][0]};
      f1.add(QString::fromLatin1(cells[c]).arg(k), Kind::Label, "", colX[c], y, colW[c], 255,
             {.align = Qt::AlignRight, .fore = c == 2 ? kit::kBlue : kit::kBlack, .heard = heard},
             QStringLiteral("Nozzle %1 ").arg(k) + QString::fromLatin1(cellNames[c]));
    }
  }
  f1.add("Label15", Kind::Label, "Individual nozzles: (SM-23 para 8.4.6.1)", 120, 2100, 3000, 255);
  f1.add("Label35", Kind::Label, "Limit = (500 / 3) . De . fn", 3240, 2100, 2100, 255);
  f1.add("Label59", Kind::Label, "fn = ", 5400, 2100, 400, 255);
  f1.add("Label60", Kind::Label, "", 5800, 2100, 900, 255, {.heard = {.row = "Label59"}}, QStringLiteral("fn"),
         &Label60);
  f1.build(Frame1);

  // Directional.
  kit::RowList f2;
  const char* dh[4][2] = {{"Label24", "Resultant     Force"}, {"Label3", "Allowable     Force"},
                          {"Label1", "Resultant   Moment"}, {"Label43", "Allowable   Moment"}};
  const char* du[4] = {"Label39", "Label40", "Label41", "Label44"};
  const double dx[4] = {840, 2040, 3360, 4560};
  const char* dcells[3][4] = {{"resfx", "allresfx", "resmx", "allresmx"},
                              {"resfy", "allresfy", "resmy", "allresmy"},
                              {"resfz", "allresfz", "resmz", "allresmz"}};
  const char* dirs[3][2] = {{"Label20", "X dir."}, {"Label21", "Y dir."}, {"Label22", "Z dir."}};
  for (int c = 0; c < 4; ++c) {
    f2.add(dh[c][0], Kind::Label, dh[c][1], dx[c], 240, 1100, 480, {.align = Qt::AlignCenter, .wrap = true});
    f2.add(du[c], Kind::Label, "", dx[c], 720, 1100, 255, {.align = Qt::AlignCenter},
           QString::fromLatin1(dh[c][1]).simplified() + QStringLiteral(" unit"));
  }
  for (int r = 0; r < 3; ++r) {
    const double y = 1000 + r * 260;
    f2.add(dirs[r][0], Kind::Label, dirs[r][1], 120, y, 700, 255);
    for (int c = 0; c < 4; ++c)
      f2.add(dcells[r][c], Kind::Label, "", dx[c], y, turbines::kDirectionalTwips, 255,
             {.align = Qt::AlignRight, .fore = c % 2 ? kit::kBlack : kit::kBlue,
              .heard = {.row = dirs[r][0], .column = dh[c][0], .unit = du[c]}},
             QString::fromLatin1(dirs[r][1]) + QLatin1Char(' ') + QString::fromLatin1(dh[c][1]).simplified());
  }
  f2.add("Label45", Kind::Label, "Directional Resultants:    (SM-23 para 8.4.6.2)", 120, 1800, 4000, 255);
  const char* formulas[6][2] = {{"Label46", ""}, {"Label48", "Fy <= 125.Dc.fn.fc"}, {"Label49", ""},
                                {"Label50", ""}, {"Label51", "My <= 125.Dc.fn.mc"}, {"Label52", ""}};
  const char* formulaNames[6] = {"Fx limit", "Fy limit", "Fz limit", "Mx limit", "My limit", "Mz limit"};
  for (int i = 0; i < 6; ++i)
    f2.add(formulas[i][0], Kind::Label, formulas[i][1], 120 + (i / 3) * 2280, 2060 + (i % 3) * 240, 2200, 240, {},
           formulas[i][1][0] ? QString() : QString::fromLatin1(formulaNames[i]));
  f2.add("Label32", Kind::Label, "Dc = ", 4800, 2060, 500, 240);
  f2.add("Label33", Kind::Label, "", 5300, 2060, 900, 240, {.heard = {.row = "Label32"}}, QStringLiteral("Dc"),
         &Label33);
  f2.add("Label34", Kind::Label, "", 4800, 2300, 1500, 240, {}, QStringLiteral("fc"));
  f2.add("Label61", Kind::Label, "", 4800, 2540, 1500, 240, {}, QStringLiteral("mc"));
  f2.build(Frame2);

  // Combined.
  kit::build(Frame4, {
      {"Label23", Kind::Label, "Resultant     Force", 120, 240, 1500, 480, {.align = Qt::AlignCenter, .wrap = true}},
      {"Label53", Kind::Label, "Resultant   Moment", 2100, 240, 1500, 480, {.align = Qt::AlignCenter, .wrap = true}},
      // Each resultant in both systems, heard under its heading with the
      // unit beside it, after the value.
      {"resfr", Kind::Label, "", 120, 1080, 1100, 255,
       {.align = Qt::AlignRight, .heard = {.column = "Label23", .unit = "Label54"}}},
      {"Label54", Kind::Label, "N.", 1260, 1080, 600, 255},
      {"resforimp", Kind::Label, "", 120, 1320, 1100, 255,
       {.align = Qt::AlignRight, .heard = {.column = "Label23", .unit = "Label55"}}},
      {"Label55", Kind::Label, "lbf.", 1260, 1320, 600, 255},
      {"resmr", Kind::Label, "", 2100, 1080, 1100, 255,
       {.align = Qt::AlignRight, .heard = {.column = "Label53", .unit = "Label56"}}},
      {"Label56", Kind::Label, "Nm.", 3240, 1080, 600, 255},
      {"resmomimp", Kind::Label, "", 2100, 1320, 1100, 255,
       {.align = Qt::AlignRight, .heard = {.column = "Label53", .unit = "Label57"}}},
      {"Label57", Kind::Label, "lb.ft.", 3240, 1320, 600, 255},
      {"Label58", Kind::Label, "  Fc + (Mc/2) (English Units)", 120, 1680, 2000, 480,
       {.align = Qt::AlignCenter, .wrap = true}},
      {"allres", Kind::Label, "    Allowable (English Units) ", 2220, 1680, 2000, 480,
       {.align = Qt::AlignCenter, .wrap = true}},
      {"combres", Kind::Label, "", 120, 2180, turbines::kCombinedTwips, 255,
       {.accessible = "Fc + (Mc/2)", .align = Qt::AlignRight, .fore = kit::kBlue, .heard = {.unit = "Label58"}}},
      {"comballw", Kind::Label, "", 2220, 2180, turbines::kCombinedTwips, 255,
       {.accessible = "Combined allowable", .align = Qt::AlignRight, .fore = kit::kBlue, .heard = {.unit = "allres"}}},
      {"Label42", Kind::Label, "Combined Resultants: (SM-23 para 8.4.6.2)", 120, 2480, 4200, 240},
      {"Label47", Kind::Label, "Fc +(Mc /2) <= 125 . Dc . fn", 120, 2720, 4200, 240},
  });
  kit::build(Frame6, {
      {"Label62", Kind::Label,
       "Use this chart to determine the source of a moment over-load. Each force-distance set and a moment "
       "summation is available.",
       120, 240, 2760, 960, {.wrap = true}},
      {"diag", Kind::Button, "Diagnostic", 3000, 420, 1300, 480, {}, &diag},
  });
  kit::build(Frame5, {
      {"Label27", Kind::Label,
       "Return to Input to modify or print results. Note that title lines are added immediately prior to "
       "printing.",
       120, 240, 2760, 960, {.wrap = true}},
      {"Cmdinput", Kind::Button, "Continue", 3000, 420, 1300, 480, {}, &Cmdinput},
  });

  // Moment diagnostics.
  kit::RowList f7;
  f7.add("Label71", Kind::Label,
         "One or more nozzles is over-loaded by moments. This breakdown of direct moments and force - vector "
         "couples is provided to aid problem solving.",
         120, 240, 10800, 480, {.wrap = true});
  const char* groups[3][2] = {{"Label72", "X moment components"}, {"Label73", "Y moment components"},
                              {"Label74", "Z moment components"}};
  const char* heads[3][4][2] = {
      {{"Label2", "dY.FZ"}, {"Label63", "dZ.FY"}, {"Label64", "MX"}, {"Label11", "Resultant       MX"}},
      {{"Label68", "dX.FZ"}, {"Label65", "dZ.FX"}, {"Label67", "MY"}, {"Label18", "Resultant       MY"}},
      {{"Label66", "dX.FY"}, {"Label69", "dY.FX"}, {"Label70", "MZ"}, {"Label19", "Resultant       MZ"}}};
  const char* rowN[4][2] = {{"Label17", "N 1"}, {"Label12", "N 2"}, {"Label5", "N 3"}, {"Label6", "N 4"}};
  // Columns: three couple and moment cells, then the resultant, wide enough
  // for its full-precision text.
  auto cellX = [](int g, int c) { return 600 + g * 3600 + c * 680; };
  auto cellW = [](int c) { return c < 3 ? 660.0 : 1520.0; };
  for (int g = 0; g < 3; ++g) {
    f7.add(groups[g][0], Kind::Label, groups[g][1], cellX(g, 0), 780, 3560, 255, {.align = Qt::AlignCenter});
    for (int c = 0; c < 4; ++c)
      f7.add(heads[g][c][0], Kind::Label, heads[g][c][1], cellX(g, c), 1060, cellW(c), 480,
             {.align = Qt::AlignCenter, .wrap = true});
  }
  for (int k = 1; k <= 4; ++k) {
    const double y = 1620 + (k - 1) * 300;
    f7.add(rowN[k - 1][0], Kind::Label, rowN[k - 1][1], 120, y, 460, 255);
    for (int g = 0; g < 3; ++g)
      for (int c = 0; c < 4; ++c) {
        const QString name = c < 3 ? diagCell(g * 3 + c, k) : momentCell(g, k);
        f7.add(name, Kind::Label, "", cellX(g, c), y, cellW(c), 255,
               {.pointSize = 7, .align = Qt::AlignRight, .fore = kit::kBlack, .back = 0xFFFFFF,
                .shape = QFrame::Panel, .shadow = QFrame::Sunken,
                .heard = {.row = rowN[k - 1][0], .column = heads[g][c][0], .unit = "Label81"}},
               QString::fromLatin1(rowN[k - 1][1]) + QLatin1Char(' ') +
                   QString::fromLatin1(heads[g][c][1]).simplified());
      }
  }
  const char* nett[3][2] = {{"Label76", "Nett MX ="}, {"Label77", "Nett MY ="}, {"Label79", "Nett MZ ="}};
  const char* nettV[3] = {"Label75", "Label78", "Label80"};
  for (int g = 0; g < 3; ++g) {
    const double gx = cellX(g, 0);
    f7.add(nett[g][0], Kind::Label, nett[g][1], gx, 2940, 1000, 255);
    f7.add(nettV[g], Kind::Label, "", gx + 1000, 2940, 1400, 255,
           {.fore = kit::kBlack, .back = 0xFFFFFF, .heard = {.row = nett[g][0], .unit = "Label81"}},
           QString::fromLatin1(nett[g][1]).chopped(2));
  }
  f7.add("Label81", Kind::Label, "", 120, 3360, 4000, 255, {}, QStringLiteral("Diagnostics units"));
  f7.add("cmdquit", Kind::Button, "Hide me", 9600, 3300, 1200, 420, {}, {}, &cmdquit);
  f7.build(Frame7);

  connect(Cmddocalc, &QPushButton::clicked, this, &nemaout::Cmddocalc_Click);
  connect(diag, &QPushButton::clicked, this, &nemaout::diag_Click);
  connect(cmdquit, &QPushButton::clicked, Frame7, &QWidget::hide);
  connect(Cmdinput, &QPushButton::clicked, this, [this] {
    Frame7->hide();
    hide();
  });
  // A value a hair past its limit shows the digits that say so, wider than
  // its box's pattern: set smaller or widened, never cut.
  kit::fitCaptions(this);
}

void nemaout::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(8550);
  kit::centreOnMenu(this);
}

void nemaout::formUnload() {
  if (auto* in = kit::Forms::find<compressor>()) in->closeResults();
}

void nemaout::startRun(bool si) { kit::applyCaptions(this, turbines::startOfRun(si), QString::fromLatin1(kName)); }

void nemaout::Cmddocalc_Click() {
  // The frame, this button with it, hides; a refusal shows it again.
  const kit::PassFocusOn passOn(this);
  auto* in = kit::Forms::find<compressor>();
  if (!in) return;
  // A typed Dc within its band, checked while its frame shows (the entry
  // check of the evaluation passes over hidden fields).
  if (const auto refused = kit::checkFieldRange(dcequiv, in->Optsi->value())) {
    in->Cmdprint->setEnabled(false);
    kit::focusRefused(*refused);
    stopBox(refused->message);
    return;
  }
  const double user = kit::Val(dcequiv->text());
  if (user > 0) calcdc->setText(dcequiv->text());
  Frame11->hide();
  if (!in->calcnema(user > 0 ? user : in->calculatedDc())) {
    // Refused: the step stays for another try, offering the calculated Dc
    // again (a blank user Dc then shows and uses it, not the refused one).
    calcdc->setText(kit::Format(in->calculatedDc(), kDcPattern));
    Frame11->show();
    return;
  }
  // The Dc the evaluation used, not the calculated one read back from its
  // caption.
  Label33->setText(kit::Format(user > 0 ? user : in->calculatedDc(), kDcPattern));
  Label60->setText(kit::Format(kit::Val(in->nemafac->text()), kFnPattern));
  in->keepUserDc(dcequiv->text());
}

void nemaout::diag_Click() {
  kit::moveTwips(Frame7, 480, 120);
  Frame7->show();
  Frame7->raise();
  const char* sums[3] = {"Label75", "Label78", "Label80"};
  for (int a = 0; a < 3; ++a) {
    double s = 0;
    for (int k = 1; k <= 4; ++k) s += kit::Val(kit::control<QLabel>(Frame7, momentCell(a, k))->text());
    kit::control<QLabel>(Frame7, sums[a])->setText(loadText(s, kBig));
  }
  auto* in = kit::Forms::find<compressor>();
  const bool si = in && in->Optsi->value();
  kit::control<QLabel>(Frame7, "Label81")
      ->setText(QString::fromLatin1(si ? "All values are Nm." : "All values are lb.ft."));
}
