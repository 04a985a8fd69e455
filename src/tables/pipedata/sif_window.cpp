/*
 * Calculates flexibility and stress intensification factors for bends and tees of the pipe held by
 * the pipe data window, and shows them against the B31.3 and CEN tables. The option, check and OK
 * handlers lead to updatecalc, which runs the bend first, then the range check of the inputs, then
 * the tees and their code notes, and last a check that the shown numbers fit. The bend must come
 * first because it leaves the wall and mean radius term (lastT_, lastR2_) that the tees work from.
 * Lengths are typed and shown in the owner's units but calculated in inches, so preparePipe must
 * set the factors before anything reads a field. Typing in an input clears the results at once, so
 * old factors do not stand beside new values.
 */
#include "tables/pipedata/sif_window.h"

#include <cmath>
#include <vector>

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/controls.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "tables/pipedata/formparts.h"
#include "kit/ui/menulink.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/pipesectioncalc.h"
#include "tables/pipedata/pipesizecalc.h"
#include "tables/pipedata/sifactorcalc.h"
#include "kit/ui/celltext.h"
#include "kit/units.h"

namespace {

using kit::Kind;

// The byte order puts blue first: 0x80FFFF is blue 80, green FF, red FF, a pale yellow, and
// 0xFFFFC0 is blue FF, green FF, red C0, a pale cyan.
constexpr int kBendYellow = 0x80FFFF, kTeeCyan = 0xFFFFC0;  // 0x00BBGGRR
// A result: a sunken panel, centred.
constexpr kit::Look kResult{.align = Qt::AlignCenter, .shape = QFrame::Panel, .shadow = QFrame::Sunken};
constexpr kit::Look kNote{.wrap = true};

// A value in a sunken panel, centred, in a frame, heard as declared.
constexpr kit::Look sunkenIn(const char* frame, const kit::Heard& heard) {
  return kit::heardAs({.in = frame, .align = Qt::AlignCenter, .shape = QFrame::Panel, .shadow = QFrame::Sunken}, heard);
}

void stop(const QString& text, const QString& title) {
  kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Critical, title);
}

const QString kHelp = QStringLiteral("Karvell Help");
const QString kWarning = QStringLiteral("Karvell Warning");
// The leading blank is part of the shown text, so code that reads a result back has to trim it, as
// resultsHeld does.
const QString kThreeDecimals = QStringLiteral(" #0.000");
// The typed lengths, in the pipe's units (SI | English).
const kit::FieldRange kBendRadius{kit::Quantity::BendRadius, kit::Unit::Mm, kit::Unit::In};
// The crotch radius and thickness and the pad thickness (0: none).
const kit::FieldRange kTeeDimension{kit::Quantity::TeeDimension, kit::Unit::Mm, kit::Unit::In};
// The branch diameter of the tee notes (0: none given).
const kit::FieldRange kBranchDiameter{.quantity = kit::Quantity::PipeDiameter, .si = kit::Unit::Mm,
                                      .eng = kit::Unit::In, .zeroIsNone = true};

}  // namespace

// The unit system is declared as a function rather than a value: it reads si_ when it is called,
// so it follows the change when preparePipe takes new units from the owner.
Sifcalc::Sifcalc() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Stress Intensification Factors"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(10224);
  setHeightTwips(8340);
  build();
  kit::declareUnitSystem(this, [this] { return si_; });
}

// Creates the controls frame by frame and connects the handlers at the end, so the options set
// while building, such as 1.5 D and "No flanged ends", start no calculation before the pipe and
// the unit factors are known.
void Sifcalc::build() {
  // Each of the eight slots must be filled by a row below. The array starts uninitialised and
  // preparePipe writes through all the pointers, so a row removed without shrinking the array
  // would leave a wild pointer.
  QLabel* unit[8];
  kit::build(this, {
      {"Frame1", Kind::Frame, "Bend Variables", 240, 120, 2895, 3855, {.back = kBendYellow}, &Frame1},
      {"bend1d", Kind::Option, "1.0 D", 120, 300, 1200, 285, {.in = "Frame1"}, &bend1d},
      {"bend15d", Kind::Option, "1.5 D", 120, 600, 1200, 285, {.in = "Frame1", .checked = true}, &bend15d},
      {"bend3d", Kind::Option, "3.0 D", 120, 900, 1200, 285, {.in = "Frame1"}, &bend3d},
      {"benduser", Kind::Option, "User", 120, 1200, 1200, 285, {.in = "Frame1"}, &benduser},
      // No caption shows beside the radius: the window's words say what it is.
      {"bendrad", Kind::Label, "", 1380, 600, 960, 300,
       {.in = "Frame1", .accessible = "Bend radius", .align = Qt::AlignCenter, .shape = QFrame::Panel,
        .shadow = QFrame::Sunken, .heard = {.unit = "unitbend"}},
       &bendrad},
      {"unitbend", Kind::Label, "", 2400, 600, 420, 300, {.in = "Frame1"}, &unit[0]},
      {"", Kind::Label, "User defined bend radius:", 120, 1560, 2600, 285, {.in = "Frame1", .prompts = "userrad"}},
      {"userrad", Kind::Field, "0.0", 120, 1880, 1100, 300, {.in = "Frame1", .align = Qt::AlignCenter, .range = kBendRadius}, &userrad},
      {"", Kind::Label, "", 1260, 1880, 420, 300, {.in = "Frame1"}, &unit[1]},
      {"sifok", Kind::Button, "OK", 1800, 1840, 900, 380, {.in = "Frame1"}, &sifok},
      {"Frame2", Kind::Frame, "Material Data", 120, 2400, 2655, 1335, {.in = "Frame1"}, &Frame2},
      {"", Kind::Label, "E mod.", 120, 300, 650, 300, {.in = "Frame2", .prompts = "Ymod"}},
      {"Ymod", Kind::Field, "0.0", 780, 300, 900, 300,
       {.in = "Frame2", .align = Qt::AlignCenter, .range = {kit::Quantity::Modulus, kit::Unit::GPa, kit::Unit::Msi}},
       &Ymod},
      {"Label15", Kind::Label, "", 1720, 300, 900, 300, {.in = "Frame2"}, &Label15},
      {"", Kind::Label, "Pres.", 120, 660, 650, 300, {.in = "Frame2", .prompts = "intpress"}},
      // B31.3 Table D300 note 5: pressure stiffening of a bend under internal pressure.
      {"intpress", Kind::Field, "0.0", 780, 660, 900, 300,
       {.in = "Frame2", .align = Qt::AlignCenter,
        .range = {kit::Quantity::InternalPressure, kit::Unit::Bar, kit::Unit::Psi}},
       &intpress},
      {"Label16", Kind::Label, "", 1720, 660, 900, 300, {.in = "Frame2"}, &Label16},
      {"Command2", Kind::Button, "OK", 780, 1000, 900, 300, {.in = "Frame2"}, &Command2},

      {"b313ell", Kind::Frame, "Bend to ASME B31.3 App. D", 3360, 120, 3615, 2655, {.back = kBendYellow}, &b313ell},
  });
  // App. D values, then the pressure-corrected ones (none for h), each heard
  // by its row's caption and its column's heading; factors have no unit.
  const auto appD = [](const char* row) { return kit::heardAs(kResult, {.row = row, .column = "hdappd"}); };
  const auto corrected = [](const char* row) { return kit::heardAs(kResult, {.row = row, .column = "hdsifs"}); };
  kit::build(b313ell, {
      {"hdappd", Kind::Label, "App. D calc.", 1620, 240, 1000, 285},
      {"hdsifs", Kind::Label, "SIF's", 2700, 240, 800, 285},
      {"hdflexh", Kind::Label, "Flex characteristic  h", 120, 560, 1480, 285},
      {"b313h", Kind::Label, "0.0", 1620, 560, 950, 285, appD("hdflexh"), &b313h},
      {"hdflexk", Kind::Label, "Flex factor         k", 120, 860, 1480, 285},
      {"b313k", Kind::Label, "0.0", 1620, 860, 950, 285, appD("hdflexk"), &b313k},
      {"kpres", Kind::Label, "0.0", 2640, 860, 880, 285, corrected("hdflexk"), &kpres},
      {"hdinplane", Kind::Label, "In-plane         SIFi", 120, 1160, 1480, 285},
      {"b313i", Kind::Label, "0.0", 1620, 1160, 950, 285, appD("hdinplane"), &b313i},
      {"ipres", Kind::Label, "0.0", 2640, 1160, 880, 285, corrected("hdinplane"), &ipres},
      {"hdoutplane", Kind::Label, "Out of plane  SIFo", 120, 1460, 1480, 285},
      {"b313o", Kind::Label, "0.0", 1620, 1460, 950, 285, appD("hdoutplane"), &b313o},
      {"opres", Kind::Label, "0.0", 2640, 1460, 880, 285, corrected("hdoutplane"), &opres},
      {"Optnone", Kind::Option, "No flanged ends", 120, 1820, 1800, 260, {.checked = true}, &Optnone},
      {"Optone", Kind::Option, "One flanged end", 120, 2080, 1800, 260, {}, &Optone},
      {"Optboth", Kind::Option, "Both ends flanged", 120, 2340, 1800, 260, {}, &Optboth},
      {"Checkpress", Kind::Check, "Include pressure\nstiffening", 1980, 1900, 1600, 560,
       {.accessible = "Include pressure stiffening"}, &Checkpress},
  });
  // Each CEN factor heard by its table's heading and the name left of it
  // ("Table F-3 SIFi"): the two tables' k read alike otherwise.
  const auto cen = [](const char* table, const char* name) { return sunkenIn("Frame3", {.row = table, .column = name}); };
  kit::build(this, {
      {"Frame3", Kind::Frame, "Bend to CEN F1 and F3", 7200, 120, 2775, 2655, {.back = kBendYellow}, &Frame3},
      {"hdf1", Kind::Label, "Table F-1", 120, 300, 1200, 285, {.in = "Frame3"}},
      {"hdf1k", Kind::Label, "k", 120, 600, 300, 285, {.in = "Frame3"}},
      {"cenk1", Kind::Label, "0.0", 420, 600, 850, 285, cen("hdf1", "hdf1k"), &cenk1},
      {"hdf1sif", Kind::Label, "SIF", 1380, 600, 450, 285, {.in = "Frame3"}},
      {"ceni1", Kind::Label, "0.0", 1840, 600, 850, 285, cen("hdf1", "hdf1sif"), &ceni1},
      {"hdf3", Kind::Label, "Table F-3", 120, 960, 1200, 285, {.in = "Frame3"}},
      {"hdf3k", Kind::Label, "k", 120, 1260, 300, 285, {.in = "Frame3"}},
      {"cenk3", Kind::Label, "0.0", 420, 1260, 850, 285, cen("hdf3", "hdf3k"), &cenk3},
      {"hdf3sifi", Kind::Label, "SIFi", 1380, 1260, 450, 285, {.in = "Frame3"}},
      {"cenii3", Kind::Label, "0.0", 1840, 1260, 850, 285, cen("hdf3", "hdf3sifi"), &cenii3},
      {"hdf3sifo", Kind::Label, "SIFo", 1380, 1580, 450, 285, {.in = "Frame3"}},
      {"cenio3", Kind::Label, "0.0", 1840, 1580, 850, 285, cen("hdf3", "hdf3sifo"), &cenio3},
      {"", Kind::Label,
       "The CEN Code does not currently address the effects of pressure stiffening or flanged ends.", 120, 1940, 2560,
       640, {.in = "Frame3", .wrap = true}},

      {"Frame4", Kind::Frame, "Tees to 31.3 App. D", 3360, 2880, 6615, 2535, {.back = kTeeCyan}, &Frame4},
  });
  // The tee table: a column per tee type (its result labels numbered by the
  // type), rows h, SIFi, SIFo; each heard by its row's caption and its
  // column's heading.
  kit::build(Frame4, {
      {"hdteeh", Kind::Label, "Flex char.       h", 120, 680, 1240, 285},
      {"hdteei", Kind::Label, "In-plane      SIFi", 120, 980, 1240, 285},
      {"hdteeo", Kind::Label, "Out plane   SIFo", 120, 1280, 1240, 285},
  });
  const char* rowHeads[3] = {"hdteeh", "hdteei", "hdteeo"};
  // The columns stand in display order, not in type order: type 5 comes fourth and type 4 fifth.
  // The number n, not the column position, ties a column to its results.
  const struct { int n; const char* head; } cols[] = {{1, "To ASME B16.9"}, {2, "Stub-in "},
                                                      {3, "Reinf. stub-in"}, {5, "Contour insert"},
                                                      {4, "Integral reinf."}, {6, "Extruded "}};
  const char rowKey[] = {'h', 'i', 'o'};
  for (int c = 0; c < 6; ++c) {
    const double x = 1380 + c * 870;
    // The name is kept in a variable because the control rows hold a bare character pointer. The
    // bytes must stay alive until the build calls that use them, here and in the inner loop, have
    // returned.
    const QByteArray head = QStringLiteral("hdtee%1").arg(cols[c].n).toLatin1();
    kit::build(Frame4, {{head.constData(), Kind::Label, cols[c].head, x, 220, 840, 440,
                         {.align = Qt::AlignCenter, .wrap = true}}});
    for (int r = 0; r < 3; ++r) {
      const QByteArray name = QStringLiteral("tee%1%2").arg(cols[c].n).arg(QLatin1Char(rowKey[r])).toLatin1();
      // The label is stored by type and row, which is how calctees writes it. The fourth column (c
      // = 3) is type 5, so it stands at x = 1380 + 3 * 870 = 3990 and its labels go to tee[4].
      kit::build(Frame4, {{name.constData(), Kind::Label, "", x, 680.0 + r * 300, 840, 285,
                           kit::heardAs(kResult, {.row = rowHeads[r], .column = head.constData()}),
                           &tee[cols[c].n - 1][r]}});
    }
  }
  kit::build(Frame4, {
      {"", Kind::Label, "Code notes", 120, 1640, 1240, 285},
      {"", Kind::Label, "Status", 120, 2140, 1240, 285},
      {"", Kind::Label, "B16.9 tee note    rx>= 0.125 x Db     Tc >=1.5 T", 1380, 1500, 1700, 620, kNote},
      {"b169stat", Kind::Label, "", 1380, 2140, 1700, 285, kResult, &b169stat},
      {"", Kind::Label, "Contour insert note: rx >=0.125*Db      Tc >=1.5T", 3120, 1500, 1700, 620, kNote},
      {"contstat", Kind::Label, "", 3120, 2140, 1700, 285, kResult, &contstat},
      {"", Kind::Label, "Extruded tee note: rx  >= 0.05 x Db    Tc < 1.5 x T", 4860, 1500, 1700, 620, kNote},
      {"exstat", Kind::Label, "", 4860, 2140, 1700, 285, kResult, &exstat},
  });
  kit::build(this, {
      {"Frame5", Kind::Frame, "Tee variables", 240, 4080, 2895, 3255, {.back = kTeeCyan}, &Frame5},
      {"", Kind::Label, "Crotch radius             rx", 120, 300, 1780, 300, {.in = "Frame5", .prompts = "exteerx"}},
      {"exteerx", Kind::Field, "0.0", 1920, 300, 600, 300, {.in = "Frame5", .align = Qt::AlignCenter, .range = kTeeDimension}, &exteerx},
      {"", Kind::Label, "", 2540, 300, 340, 300, {.in = "Frame5"}, &unit[2]},
      {"", Kind::Label, "rx is required to compute SIF's for an extruded tee to ASME B31.3", 120, 640, 2655, 460,
       {.in = "Frame5", .wrap = true}},
      {"", Kind::Label, "Crotch thk.               Tc", 120, 1140, 1780, 300, {.in = "Frame5", .prompts = "teetc"}},
      {"teetc", Kind::Field, "0.0", 1920, 1140, 600, 300, {.in = "Frame5", .align = Qt::AlignCenter, .range = kTeeDimension}, &teetc},
      {"", Kind::Label, "", 2540, 1140, 340, 300, {.in = "Frame5"}, &unit[3]},
      {"", Kind::Label, "Reinf fab'd pad thk. Tp", 120, 1500, 1780, 300, {.in = "Frame5", .prompts = "pad3"}},
      {"pad3", Kind::Field, "0.0", 1920, 1500, 600, 300, {.in = "Frame5", .align = Qt::AlignCenter, .range = kTeeDimension}, &pad3},
      {"", Kind::Label, "", 2540, 1500, 340, 300, {.in = "Frame5"}, &unit[4]},
      {"", Kind::Label, "Branch dia.              Db ", 120, 1860, 1780, 300, {.in = "Frame5", .prompts = "teedb"}},
      {"teedb", Kind::Field, "0.0", 1920, 1860, 600, 300, {.in = "Frame5", .align = Qt::AlignCenter, .range = kBranchDiameter}, &teedb},
      {"", Kind::Label, "", 2540, 1860, 340, 300, {.in = "Frame5"}, &unit[5]},
      // The tee limits, each by the caption left of it; no unit shows.
      {"hddb05", Kind::Label, "rx: 0.05Db   =", 120, 2300, 1100, 285, {.in = "Frame5"}},
      {"db05", Kind::Label, "", 1220, 2300, sif::kTeeLimitTwips, 285, sunkenIn("Frame5", {.row = "hddb05"}), &db05},
      {"hddb125", Kind::Label, "rx: 0.125Db =", 120, 2600, 1100, 285, {.in = "Frame5"}},
      {"db125", Kind::Label, "", 1220, 2600, sif::kTeeLimitTwips, 285, sunkenIn("Frame5", {.row = "hddb125"}), &db125},
      {"hdtc15", Kind::Label, "Tc:1.5T       =", 120, 2900, 1100, 285, {.in = "Frame5"}},
      {"tc15", Kind::Label, "", 1220, 2900, sif::kTeeLimitTwips, 285, sunkenIn("Frame5", {.row = "hdtc15"}), &tc15},
      {"Command1", Kind::Button, "OK", 2140, 2560, 660, 560, {.in = "Frame5"}, &Command1},

      {"Frame7", Kind::Frame, "Tees to CEN Code Table F1 and F3", 3360, 5640, 6615, 1695, {.back = kTeeCyan}, &Frame7},
      {"", Kind::Label,
       "Table F1 stress intensifications factors (one only for each type) are equal to ASME B31.3 App. D values for "
       "out of plane SIF's.",
       120, 300, 6375, 560, {.in = "Frame7", .wrap = true}},
      {"", Kind::Label, "Table F-3 values are equal to ASME B31.3 App. D values in all cases.", 120, 960, 6375, 400,
       {.in = "Frame7", .wrap = true}},

      {"Frame6", Kind::Frame, "Pipe parameters", 3360, 7400, 5655, 690, {}, &Frame6},
      {"hddiameter", Kind::Label, "Diameter", 120, 330, 800, 270, {.in = "Frame6", .prompts = "Label6"}},
      {"Label6", Kind::Label, "", 940, 330, 1100, 270, sunkenIn("Frame6", {.row = "hddiameter", .unit = "unitdia"}),
       &Label6},
      {"unitdia", Kind::Label, "", 2080, 315, 420, 300, {.in = "Frame6"}, &unit[6]},
      {"hdwall", Kind::Label, "Wall thk.", 2700, 330, 800, 270, {.in = "Frame6", .prompts = "Label7"}},
      {"Label7", Kind::Label, "", 3520, 330, 1100, 270, sunkenIn("Frame6", {.row = "hdwall", .unit = "unitwall"}),
       &Label7},
      {"unitwall", Kind::Label, "", 4660, 315, 420, 300, {.in = "Frame6"}, &unit[7]},
      {"Label9", Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &Label9},
      {"Commcalc", Kind::Button, "", 9240, 7500, 735, 495, {.accessible = "Calculator"}, &Commcalc},
  });
  // Kept as a group because the eight captions carry the same length unit, which preparePipe
  // copies from the owner in one pass.
  unitLabels = {unit, unit + 8};
  // Three buttons read "OK": each is named and described for what it confirms.
  const struct { QPushButton* button; const char* name; const char* description; } oks[] = {
      {sifok, "OK bend radius", "Confirm the user defined value and calculate"},
      {Command2, "OK material data", "Confirm the modulus and pressure for pressure stiffening and calculate"},
      {Command1, "OK tee variables", "Confirm them and calculate the tees"}};
  for (const auto& o : oks) {
    o.button->setAccessibleName(QString::fromLatin1(o.name));
    o.button->setAccessibleDescription(QString::fromLatin1(o.description));
    o.button->setToolTip(QString::fromLatin1(o.description));
  }
  Commcalc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));

  for (auto* o : {bend1d, bend15d, bend3d})
    connect(o, &kit::OptionButton::Click, this, [this] {
      // The order matters: the user radius is emptied and locked, then the new radius is set, and
      // only then does checkbuttons calculate with it. Calculating earlier would use the radius of
      // the previous choice.
      killuserval();
      getbendrad();
      checkbuttons();
    });
  connect(benduser, &kit::OptionButton::Click, this, &Sifcalc::benduser_Click);
  connect(sifok, &QPushButton::clicked, this, &Sifcalc::sifok_Click);
  for (auto* o : {Optnone, Optone, Optboth}) connect(o, &kit::OptionButton::Click, this, &Sifcalc::checkbuttons);
  connect(Checkpress, &kit::CheckBox::Click, this, &Sifcalc::Checkpress_Click);
  connect(Command2, &QPushButton::clicked, this, &Sifcalc::presserror);
  connect(Command1, &QPushButton::clicked, this, &Sifcalc::Command1_Click);
  connect(Commcalc, &QPushButton::clicked, this, &Sifcalc::Commcalc_Click);
  kit::watchTyping(this, {userrad, Ymod, intpress, exteerx, teetc, pad3, teedb});
  // textChanged is raised by changes from code as well as by typing. Setting or clearing one of
  // these fields in a handler therefore also wipes the results, and such writes must come before
  // the calculation, not after it.
  for (QLineEdit* f : {userrad, Ymod, intpress, exteerx, teetc, pad3, teedb})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      killvals();
      checkField(f);
    });
  kit::showTextStart(this);
  kit::fitCaptions(this);
}

// Takes the pipe, units, modulus and pressure from the open pipe data window, without which
// nothing is loaded. A calculation follows at once when the pipe allows a preset bend radius;
// otherwise the window waits for a user radius.
void Sifcalc::formLoad() {
  owner_ = kit::Forms::find<pipedata>();
  Q_ASSERT(owner_);
  if (!owner_) return;
  setHeightTwips(owner_->heightTwips());
  kit::centreOnMenu(this);
  Frame2->hide();
  sifok->setEnabled(false);
  userrad->setEnabled(false);
  // The pipe comes from the table labels or from the typed user fields, whichever the owner has
  // chosen. The texts are copied as shown, so they are in the owner's units.
  const bool std = owner_->Optstd->isChecked();
  Label6->setText(std ? owner_->Lblpipedia->text() : owner_->Txtuserdia->text());
  Label7->setText(std ? owner_->Lblwallthk->text() : owner_->txtuserwt->text());
  preparePipe();
  // Both fields are filled before updatecalc because a change of their text clears the results;
  // filled afterwards, they would wipe what had just been calculated.
  Ymod->setText(owner_->rememod->text());
  intpress->setText(owner_->rempress->text());
  if (radius_ > 0) updatecalc();
}

// Recalculates for another pipe while the window stays open. It reads Label6, Label7 and the
// owner's options but does not fill the two labels, so they must already hold the new diameter and
// wall.
void Sifcalc::takePipe() {
  haveBend_ = false;
  killvals();
  preparePipe();
  if (radius_ > 0) updatecalc();
}

// Units, inch diameter and bend radius for the pipe in Label6 and Label7.
void Sifcalc::preparePipe() {
  if (!owner_) return;
  for (QLabel* u : unitLabels) u->setText(owner_->Label1->text());
  // si_ and the three factors are set before the first call of pipeOd below, which divides by
  // lengthFactor. With the factor of the former unit system, a diameter in millimetres would be
  // taken for inches.
  const bool si = si_ = owner_->Optsi->isChecked();
  lengthFactor = kit::units::lengthFactor(si);
  modulusFactor = kit::units::modulusFactor(si);
  pressureFactor = kit::units::pressureFactor(si);
  Label15->setText(si ? QStringLiteral("GPa") : QStringLiteral("psi x 10^6"));
  Label16->setText(si ? QStringLiteral("bar G") : QStringLiteral("psi"));
  Label9->setText(kit::generalText(pipeOd()));
  if (owner_->Optstd->isChecked()) {
    // A standard pipe may use the radii given as multiples of the diameter. For a user section
    // they are disabled further down, and only a typed radius is taken.
    for (auto* o : {bend1d, bend15d, bend3d}) o->setEnabled(true);
    // Below the outside diameter of NPS 1.
    if (pipeOd() < pipesize::outsideDiameter(1)) {
      // The limit is 1.315 in., so NPS 3/4 with 1.05 in. falls below it. A radius of 0 marks "none
      // yet": the callers skip the calculation, and b313bendcalc refuses one asked for with a
      // preset radius.
      bendrad->clear();
      radius_ = 0;
      stop(QStringLiteral("Bend radius must be user defined for small pipe sizes. (< 1in. nominal)."), kWarning);
    } else {
      getbendrad();
    }
  } else {
    for (auto* o : {bend1d, bend15d, bend3d}) o->setEnabled(false);
    // If User is already chosen, its handler is run directly, so the field is opened and the
    // former radius dropped whether or not the option has to change.
    if (benduser->isChecked()) benduser_Click();
    else benduser->setValue(true);
    bendrad->setText(QStringLiteral("0"));
    // With the radius at 0, formLoad and takePipe do not calculate. The user has to enter a radius
    // and confirm it with the OK beside it first.
    radius_ = 0;
  }
}

// Hands the modulus and pressure back to the owner, where the next formLoad reads them, so the
// entries outlast this window. The texts go back as typed, without conversion.
void Sifcalc::formUnload() {
  kit::Forms::unload(QStringLiteral("Calculator"));
  if (owner_) {
    owner_->rememod->setText(Ymod->text());
    owner_->rempress->setText(intpress->text());
  }
}

// Sets the radius from the chosen multiple of the outside diameter. For 6.625 in. at 1.5 D,
// radius_ is 9.9375 in., while the label shows 9.94 in inches or 252.41 in millimetres. Only the
// label is rounded; the calculation reads radius_.
void Sifcalc::getbendrad() {
  userrad->setEnabled(false);
  double n = 0;
  if (bend1d->isChecked()) n = 1.0;
  else if (bend15d->isChecked()) n = 1.5;
  else if (bend3d->isChecked()) n = 3.0;
  else return;
  radius_ = n * pipeOd();
  bendrad->setText(kit::Format(radius_ * lengthFactor, QStringLiteral(" ####.##")));
}

// The diameter in inches, worked from the shown text at each call, so it is right only while
// lengthFactor matches the units of Label6.
double Sifcalc::pipeOd() const { return kit::Val(Label6->text()) / lengthFactor; }

// Checks the bend inputs, calculates, fills the B31.3 and CEN bend boxes and keeps what the tees
// need. It returns false with nothing written to the result boxes; clearing those of an earlier
// run is left to updatecalc.
bool Sifcalc::b313bendcalc() {
  // Both the field and radius_ are tested because typing alone does not set the radius. After
  // choosing User and typing 10, radius_ is still 0 until sifok_Click takes it, so the tee OK
  // pressed at that point is refused here.
  if (benduser->isChecked() && (kit::Val(userrad->text()) <= 0 || !(radius_ > 0))) {
    stop(QStringLiteral("User defined bend radius not entered"), kHelp);
    kit::focusNow(userrad);
    return false;
  }
  sif::BendInput in;
  in.od = pipeOd();
  in.wall = kit::Val(Label7->text()) / lengthFactor;
  // Unrounded: the two decimals bendrad shows of 1.5 x 6.625 (9.94 for
  // 9.9375) would move k and i in their third decimal.
  in.radius = radius_;
  // Reached when a preset multiple is chosen but the pipe is below NPS 1, for which preparePipe
  // left the radius at 0.
  if (!(in.radius > 0)) {
    stop(QStringLiteral("Bend radius must be user defined for small pipe sizes. (< 1in. nominal)."), kWarning);
    return false;
  }
  // A centreline radius of half the diameter or less leaves no intrados: no
  // elbow or bend has one (B16.9 short radius is 0.76 D at the least).
  if (benduser->isChecked() && !(in.radius > in.od / 2)) {
    stop(kit::ownRefusal(this, QStringLiteral("userrad"),
                         QStringLiteral("the bend radius must be more than half the outside diameter.")),
         kWarning);
    kit::focusNow(userrad);
    return false;
  }
  // Also refuses an empty or zero diameter or wall, since both have to be positive.
  if (!pipesection::isPipe(in.od, in.wall)) {
    stop(QStringLiteral("Wall thickness must be less than half the pipe diameter."), kWarning);
    return false;
  }
  in.ends = Optone->isChecked()    ? sif::FlangedEnds::One
            : Optboth->isChecked() ? sif::FlangedEnds::Both
                                   : sif::FlangedEnds::None;
  in.pressure = Checkpress->value() == 1;
  // Pressure and modulus are both brought to psi, so that they can be compared with each other
  // below whatever units are shown.
  in.pressure_psi = kit::Val(intpress->text()) * pressureFactor;
  in.modulus_psi = kit::Val(Ymod->text()) * modulusFactor;
  if (!sif::bendComputable(in)) return false;  // stiffening without a modulus: checked before
  // B31.3 Table D300 note 5 corrects for a pressure well below the modulus; a
  // pressure at or above it is no pressure a pipe holds. Either may hold the
  // slip: each is held to its band first (a modulus of 1e-300 is named by
  // its band), else the one typed last is named.
  if (in.pressure && !(in.pressure_psi < in.modulus_psi)) {
    const kit::FieldRefusal r = kit::conflictRefusal(
        this, {QStringLiteral("intpress"), QStringLiteral("Ymod")}, QStringLiteral("intpress"),
        QStringLiteral("the pressure entered is not less than Young's modulus. Enter the pressure and the modulus in "
                       "the units shown."),
        si_);
    kit::focusRefused(r);
    stop(r.message, kWarning);
    return false;
  }
  const sif::BendResult b = sif::bend(in);
  b313h->setText(kit::Format(b.h, kThreeDecimals));
  b313k->setText(kit::Format(b.k, kThreeDecimals));
  b313i->setText(kit::Format(b.ii, kThreeDecimals));
  b313o->setText(kit::Format(b.io, kThreeDecimals));
  // The second column holds the values corrected for pressure. The uncorrected ones beside it stay
  // as they are, and the CEN boxes are filled from those.
  kpres->setText(kit::Format(b.kf, kThreeDecimals));
  ipres->setText(kit::Format(b.iif, kThreeDecimals));
  opres->setText(kit::Format(b.iof, kThreeDecimals));
  // The CEN tables take the uncorrected bend values, SIFs not below 1.
  const QString one = QStringLiteral("1.000");
  cenk1->setText(b313k->text());
  cenk3->setText(b313k->text());
  // The floor is tested on the number, not on its text: an in-plane factor of 0.8 shows as 1.000
  // here while the B31.3 box keeps 0.800. The flexibility factor k is copied without a floor.
  ceni1->setText(b.ii >= 1 ? b313i->text() : one);
  cenii3->setText(ceni1->text());
  cenio3->setText(b.io >= 1 ? b313o->text() : one);
  haveBend_ = true;
  // The wall in inches and the bend's r2 are the run pipe for calctees and checktees, which must
  // therefore not run before a bend has been calculated.
  lastT_ = in.wall;
  lastR2_ = b.r2;
  return true;
}

// Fills the tee table for the six types from the run pipe of the last bend, the pad thickness and
// the crotch radius. The loop number is both the sif::Tee value and, less one, the row of the tee
// array, so the two numberings must stay in step.
void Sifcalc::calctees() {
  const double tp = kit::Val(pad3->text()) / lengthFactor;
  const double rx = kit::Val(exteerx->text()) / lengthFactor;
  const QString pattern = QStringLiteral("#0.000");
  for (int n = 1; n <= 6; ++n) {
    const sif::TeeResult r = sif::tee(static_cast<sif::Tee>(n), lastT_, lastR2_, tp, rx);
    tee[n - 1][0]->setText(kit::Format(r.h, pattern));
    tee[n - 1][1]->setText(kit::Format(r.ii, pattern));
    tee[n - 1][2]->setText(kit::Format(r.io, pattern));
  }
}

// Judges the typed crotch and branch dimensions against the code notes and shows the limits they
// are held to. The checks work in inches, and lengthFactor is passed along so that the limit texts
// come out in the units shown.
void Sifcalc::checktees() {
  const double tc = kit::Val(teetc->text()) / lengthFactor, rx = kit::Val(exteerx->text()) / lengthFactor;
  const sif::TeeChecks c = sif::checkTees(kit::Val(teedb->text()) / lengthFactor, tc, rx, lastT_);
  b169stat->setText(c.b169);
  contstat->setText(c.contour);
  exstat->setText(c.extruded);
  const sif::TeeLimitTexts limits = sif::teeLimitTexts(c, rx, tc, lengthFactor);
  db125->setText(limits.db125);
  db05->setText(limits.db05);
  tc15->setText(limits.tc15);
}

// The one route to a full set of results. Each way it can stop ends with the result boxes cleared
// and haveBend_ false, so the window does not show a bend without its tees or the other way round.
void Sifcalc::updatecalc() {
  // Tees take the run pipe of a completed bend calculation; a refused bend
  // (its own message has said what is missing) leaves no results, neither its
  // own of an earlier run nor tees judged on them.
  if (!b313bendcalc()) {
    haveBend_ = false;
    killvals();
    return;
  }
  // Once the bend's own checks pass, every input in use (the user radius
  // while chosen, the material data while stiffening is) is held to its
  // range: no result stands for a refused value.
  if (const auto refused = kit::checkFieldRanges(this, si_)) {
    // The bend has already written its boxes by now, so a refused range must wipe them. killvals
    // leaves the three tee limits alone, hence the separate loop.
    killvals();
    for (QLabel* l : {db05, db125, tc15}) l->clear();
    haveBend_ = false;
    kit::focusRefused(*refused);
    stop(refused->message, kWarning);
    return;
  }
  calctees();
  checktees();
  // Runs last because it judges the texts of the bend and the tees together. It has already
  // cleared the boxes and told the user when it returns false, so only the flag is left to reset.
  if (!resultsHeld()) haveBend_ = false;
}

// Every result shown must be a number its box can hold: an input far out of
// range (a bend radius of 1e308) would print a 300-digit h over its caption.
// Such input is refused and no result is left on screen.
bool Sifcalc::resultsHeld() {
  // The largest value a result box shows in full ("99999.999").
  constexpr double kLargest = 99999.999;
  struct Shown {
    QLabel* box;
    const char* what;
  };
  // The CEN boxes are not listed because they hold copies of the k and SIF texts checked here, or
  // 1.000. The status boxes hold words rather than numbers.
  std::vector<Shown> shown = {{b313h, "the flexibility characteristic h"}, {b313k, "the flexibility factor k"},
                              {b313i, "the in-plane SIF"},                 {b313o, "the out-of-plane SIF"},
                              {kpres, "the pressure-corrected k"},         {ipres, "the pressure-corrected SIFi"},
                              {opres, "the pressure-corrected SIFo"},      {db05, "rx: 0.05Db"},
                              {db125, "rx: 0.125Db"},                      {tc15, "Tc: 1.5T"}};
  // All eighteen tee boxes share one description, so the message does not tell which tee type was
  // too large.
  for (auto& t : tee)
    for (QLabel* l : t) shown.push_back({l, "a tee value"});
  for (const Shown& s : shown) {
    const QString text = s.box->text().trimmed();
    // An empty box is no error, since a value may have nothing to show. Text that is not a number,
    // or reads as infinity or NaN, fails the test below.
    if (text.isEmpty()) continue;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v) && std::abs(v) <= kLargest) continue;
    // The first value that fails ends the check: one message is shown and every result goes,
    // including those that would have fitted, because they come from the same inputs.
    killvals();
    for (QLabel* l : {db05, db125, tc15}) l->clear();
    stop(QStringLiteral("Input error detected - the values entered are beyond the range of the calculation (%1 "
                         "would be far larger than %2). Check the bend radius, pipe, pressure and tee variables "
                         "and enter values in range.")
             .arg(QLatin1String(s.what), kit::Format(kLargest, QStringLiteral("#0.000"))),
         kWarning);
    // The cursor goes to the radius only while User is chosen, as the field is locked with the
    // preset multiples.
    if (benduser->isChecked()) kit::focusNow(userrad);
    return false;
  }
  return true;
}

// Empties the bend, CEN, status and tee boxes but not the limits db05, db125 and tc15, nor the
// radius. It runs at each change of an input field, so it must not touch the fields themselves, or
// typing would erase what was typed.
void Sifcalc::killvals() {
  for (QLabel* l : {b313h, b313k, b313i, b313o, kpres, ipres, opres, cenk1, ceni1, cenk3, cenii3, cenio3,
                    b169stat, contstat, exstat})
    l->clear();
  for (auto& t : tee)
    for (QLabel* l : t) l->clear();
}

void Sifcalc::killuserval() {
  userrad->setEnabled(false);
  sifok->setEnabled(false);
  userrad->clear();
}

// Opens the radius field and drops the preset radius, so that the former multiple of the diameter
// cannot be used for a user bend. No calculation starts here; that waits for the OK button.
void Sifcalc::benduser_Click() {
  userrad->setEnabled(true);
  sifok->setEnabled(true);
  bendrad->clear();
  radius_ = 0;
  killvals();
}

// Tells whether pressure stiffening has the modulus and pressure it needs. The modulus is tested
// first, so with both missing the user is told of the modulus, and of the pressure on the next
// try. An empty field counts as 0 and is refused like a zero.
bool Sifcalc::stiffeningInputsOk() {
  pressflag.clear();
  if (kit::Val(Ymod->text()) > 0 && kit::Val(intpress->text()) > 0) return true;
  QString text;
  if (!(kit::Val(Ymod->text()) > 0)) {
    kit::focusAfterMessage(Ymod);
    text = QStringLiteral("Young's modulus not entered");
  } else {
    kit::focusAfterMessage(intpress);
    text = QStringLiteral("Internal pressure not entered");
  }
  // Marks that the last check was refused. It is cleared at the start of each check and by the
  // handlers that begin a new calculation.
  pressflag = QStringLiteral("yes");
  stop(text, kHelp);
  return false;
}

void Sifcalc::presserror() {
  if (stiffeningInputsOk()) updatecalc();
}

// Shared by the bend radius and flanged end options. With stiffening ticked it goes through the
// check of modulus and pressure, so a missing one is named and no calculation is made.
void Sifcalc::checkbuttons() {
  pressflag.clear();
  if (Checkpress->value() == 1) presserror();
  else updatecalc();
}

// Confirms the typed radius. The label shows the text as typed, while radius_ takes it in inches:
// 254 mm becomes 10 in.
void Sifcalc::sifok_Click() {
  bendrad->setText(userrad->text());
  radius_ = kit::Val(userrad->text()) / lengthFactor;
  pressflag.clear();
  // Tested after the radius is stored, so a refusal for a missing modulus or pressure does not
  // lose it: the OK of the material frame can then finish the calculation.
  if (Checkpress->value() == 1 && !stiffeningInputsOk()) return;
  if (kit::Val(userrad->text()) > 0) {
    updatecalc();
  } else {
    stop(QStringLiteral("User defined bend radius not entered"), kHelp);
    kit::focusNow(userrad);
  }
}

// Ticking the box shows the material frame and calculates only if both values are already there.
// If not, it stays silent, since the user has only now been given the fields to fill; unticking
// hides the frame and calculates without pressure.
void Sifcalc::Checkpress_Click() {
  killvals();
  if (Checkpress->value() != 1) {
    Frame2->hide();
    updatecalc();
  } else {
    Frame2->show();
    if (kit::Val(Ymod->text()) > 0 && kit::Val(intpress->text()) > 0) updatecalc();
  }
}

// Confirms the tee variables. The whole calculation runs again, bend included, because the tees
// need its wall and r2, and because typing in a tee field has cleared the bend boxes too.
void Sifcalc::Command1_Click() {
  if (Checkpress->value() == 1 && !stiffeningInputsOk()) return;
  updatecalc();
}

void Sifcalc::Commcalc_Click() { kit::showCalculatorBeside(this); }

void Sifcalc::checkField(QLineEdit* box) { formparts::checkEntry(box, true); }
