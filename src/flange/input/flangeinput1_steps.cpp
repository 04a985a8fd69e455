// Flangeinput1: input cells and their entry check, case options with the step
// guidance, unit captions, cell locks and colours, defaults, standard geometry.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/entrycheck.h"
#include "flange/input/flangeinput1.h"
#include "flange/input/flangesketch.h"
#include "kit/format.h"
#include "kit/inputranges.h"
#include "kit/twips.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/builder.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/controls.h"
#include "kit/ui/designvalue.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/unitswitch.h"
#include "tables/standard/flangeb165.h"
#include "kit/val.h"
#include "kit/units.h"

namespace {

using kit::placeTwips;

// Control colours are written 0x00BBGGRR, with red in the lowest byte: 0x00FFFF has red and green
// full and is yellow, while 0xFFFF00 has blue and green full and is cyan. A top byte of 0x80, as
// in kButtonFace and kWindow, marks a system colour index instead of a mix.
constexpr quint32 kYellow = 0xFFFF;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kWindow = 0x80000005;
constexpr quint32 kCyan = 0xFFFF00;
constexpr quint32 kWhite = 0xFFFFFF;


QStringList names(std::initializer_list<const char*> l) {
  QStringList out;
  for (const char* s : l) out << QString::fromLatin1(s);
  return out;
}

// The 32 cells the colour procedures treat, in their order.
const QStringList& colourCells() {
  // The names are spelled as buildCells creates the controls, down to the small t of textbc.
  // Texteb is not in the list, so inputgrey and inputwhite leave its colour alone; Textthl is in
  // it although it has no entry check.
  static const QStringList l = names({"Texta", "Textb", "Textc", "Texte", "Textec", "Textpdo", "Textg0", "Textg1",
                                      "Textl", "Texth", "Textt", "Textrf", "Textca", "Textthl", "Textgdo", "Textgdi",
                                      "Textg", "Textw", "Textm", "Texty", "Textfd", "Textnb", "Textbd", "Textba",
                                      "Textbhd", "Textfc", "Textfh", "textbc", "Textbh", "Textp", "Textfo", "Textmo"});
  return l;
}

// A cell named by its symbol is the cell and its caption together.
QStringList withCaptions(std::initializer_list<const char*> symbols) {
  // THL stands for its caption alone. The type handlers that pass it therefore do not unlock
  // Textthl, whose figure is worked out and not typed.
  static const QHash<QString, QStringList> map = {
      {"A", names({"Texta", "Labeldima"})},       {"B", names({"Textb", "Labeldimb"})},
      {"C", names({"Textc", "Labeldimc"})},       {"PDo", names({"Textpdo", "Labeldimpdo"})},
      {"g0", names({"Textg0", "Labeldimg0"})},    {"g1", names({"Textg1", "Labeldimg1"})},
      {"L", names({"Textl", "Labeldiml"})},       {"h", names({"Texth", "Labeldimh"})},
      {"t", names({"Textt", "Labeldimt"})},       {"ca", names({"Textca", "Labeldimca"})},
      {"FD", names({"Textfd", "Labeldimfd"})},    {"rf", names({"Textrf", "Labeldimrf"})},
      {"THL", names({"Labeldimthl"})},
  };
  QStringList out;
  // A symbol the map lacks gives an empty list, so a misspelled one is passed over without a
  // message and its cell keeps the lock state it had.
  for (const char* s : symbols) out << map.value(QString::fromLatin1(s));
  return out;
}

}  // namespace

// ---- the cells ----

void Flangeinput1::buildCells() {
  using kit::Kind;
  using Q = kit::Quantity;
  using U = kit::Unit;
  // Each cell's kind in the one range table, in its unit under SI and under
  // English units (the unit captions unitcaptions() writes).
  // The diameters (B, C, PDo, the gasket's, FD).
  constexpr kit::FieldRange kLen{Q::FlangeDimension, U::Mm, U::In};
  constexpr kit::FieldRange kOd{Q::FlangeOutsideDiameter, U::Mm, U::In};
  constexpr kit::FieldRange kHub{Q::FlangeHubThickness, U::Mm, U::In};
  constexpr kit::FieldRange kThick{Q::FlangeThickness, U::Mm, U::In};
  constexpr kit::FieldRange kLength{Q::FlangeLength, U::Mm, U::In};
  constexpr kit::FieldRange kFace{Q::FacingHeight, U::Mm, U::In};
  constexpr kit::FieldRange kRing{Q::RingJointWidth, U::Mm, U::In};
  constexpr kit::FieldRange kBolt{Q::BoltDiameter, U::Mm, U::In};
  constexpr kit::FieldRange kCa{Q::FlangeAllowance, U::Mm, U::In};
  constexpr kit::FieldRange kMod{Q::Modulus, U::GPa, U::Msi};
  constexpr kit::FieldRange kM{Q::FlangeGasketM, U::None, U::None};
  constexpr kit::FieldRange kY{Q::FlangeGasketY, U::MPa, U::Psi_S};
  constexpr kit::FieldRange kCount{Q::Count, U::None, U::None};
  constexpr kit::FieldRange kArea{Q::BoltRootArea, U::Mm2, U::In2};
  // Appendix 2 and Y, 4.16, 3.8 and 11 are for internal pressure: a vacuum
  // has no flange calculation (the own check refuses a negative pressure).
  constexpr kit::FieldRange kP{Q::FlangePressure, U::Bar, U::Psi};
  constexpr kit::FieldRange kMom{Q::Moment, U::KNm, U::LbfFt};
  constexpr kit::FieldRange kForce{Q::Force, U::KN, U::Lbf};
  // The flange and bolt allowables (the flange's follow the code chosen:
  // allowableKinds).
  constexpr kit::FieldRange kS{Q::AllowableStress, U::MPa, U::Psi_S};
  constexpr kit::Look kBlue{.fore = 0xFF0000};
  // The moduli's unit shows once, in the note under them ("*** Units are
  // GPa"), the "***" beside each field pointing to it.
  constexpr kit::Heard kModulusUnit{.unit = "Label9"};
  // In tab order; "E. cold" takes the last tab position. Each cell, then its
  // prompt and its unit caption.
  add(frame(QStringLiteral("Frame5")), {
      {"Texta", Kind::Field, "", 600, 600, 735, 285, {.range = kOd}},
      {"Labeldima", Kind::Label, "A", 240, 640, 360, 255, {.prompts = "Texta"}},
      {"Label35", Kind::Label, "", 1440, 640, 420, 255},
      {"Textb", Kind::Field, "", 600, 960, 735, 285, {.range = kLen}},
      {"Labeldimb", Kind::Label, "B", 240, 1000, 360, 255, {.prompts = "Textb"}},
      {"Label36", Kind::Label, "", 1440, 1000, 420, 255},
      {"Textc", Kind::Field, "", 600, 1320, 735, 285, {.range = kLen}},
      {"Labeldimc", Kind::Label, "C", 240, 1360, 360, 255, {.prompts = "Textc"}},
      {"Label37", Kind::Label, "", 1440, 1360, 420, 255},
      {"Textpdo", Kind::Field, "", 600, 1680, 735, 285, {.range = kLen}},
      {"Labeldimpdo", Kind::Label, "PDo", 120, 1720, 480, 255, {.prompts = "Textpdo"}},
      {"Label38", Kind::Label, "", 1440, 1720, 420, 255},
      {"Textg0", Kind::Field, "", 600, 2040, 735, 285, {.range = kHub}},
      {"Labeldimg0", Kind::Label, "g0", 240, 2080, 360, 255, {.prompts = "Textg0"}},
      {"Label39", Kind::Label, "", 1440, 2080, 420, 255},
      {"Textg1", Kind::Field, "", 600, 2400, 735, 285, {.range = kHub}},
      {"Labeldimg1", Kind::Label, "g1", 240, 2440, 360, 255, {.prompts = "Textg1"}},
      {"Label40", Kind::Label, "", 1440, 2440, 420, 255},
      {"Textl", Kind::Field, "", 600, 2760, 735, 285, {.range = kLength}},
      {"Labeldiml", Kind::Label, "L", 240, 2800, 360, 255, {.prompts = "Textl"}},
      {"Label41", Kind::Label, "", 1440, 2800, 420, 255},
      {"Texth", Kind::Field, "", 600, 3120, 735, 285, {.range = kLength}},
      {"Labeldimh", Kind::Label, "h", 240, 3160, 360, 255, {.prompts = "Texth"}},
      {"Label42", Kind::Label, "", 1440, 3160, 420, 255},
      {"Textt", Kind::Field, "", 600, 3480, 735, 285, {.range = kThick}},
      {"Labeldimt", Kind::Label, "t", 240, 3520, 360, 255, {.prompts = "Textt"}},
      {"Label43", Kind::Label, "", 1440, 3520, 420, 255},
      {"Textrf", Kind::Field, "", 600, 3840, 735, 285, {.range = kFace}},
      {"Labeldimrf", Kind::Label, "   rf", 120, 3880, 480, 255, {.prompts = "Textrf"}},
      {"Label44", Kind::Label, "", 1440, 3880, 420, 255},
      {"Textca", Kind::Field, "0", 600, 4200, 735, 285, {.range = kCa}},
      {"Labeldimca", Kind::Label, "ca", 240, 4240, 360, 255, {.prompts = "Textca"}},
      {"Label46", Kind::Label, "", 1440, 4240, 420, 255},
      {"Texte", Kind::Field, "", 600, 4560, 735, 285, {.range = kMod, .heard = kModulusUnit}},
      {"LabeldimE", Kind::Label, "E. hot", 80, 4600, 520, 255, {.prompts = "Texte"}},
      {"Label8", Kind::Label, "", 1440, 4600, 420, 255},
      {"Textgdi", Kind::Field, "", 3000, 600, 735, 285, {.range = kLen}},
      {"Labelgasketid", Kind::Label, "Ins Dia.       Di", 1860, 640, 1120, 255, {.prompts = "Textgdi"}},
      {"Label47", Kind::Label, "", 3840, 640, 480, 255},
      {"Textgdo", Kind::Field, "", 3000, 960, 735, 285, {.range = kLen}},
      {"Labelgasketod", Kind::Label, "Out. Dia.     Do", 1860, 1000, 1120, 255, {.prompts = "Textgdo"}},
      {"Label48", Kind::Label, "", 3840, 1000, 480, 255},
      {"Textg", Kind::Field, "", 3000, 1320, 735, 285, {.range = kLen}},
      {"Labelgasg", Kind::Label, "Pitch Circle  G", 1860, 1360, 1120, 255, {.prompts = "Textg"}},
      {"Label49", Kind::Label, "", 3840, 1360, 480, 255},
      {"Textw", Kind::Field, "", 3000, 1680, 735, 285, {.range = kRing}},
      {"Labelgasw", Kind::Label, "Width          W", 1860, 1720, 1120, 255, {.prompts = "Textw"}},
      {"Label50", Kind::Label, "", 3840, 1720, 480, 255},
      {"Textm", Kind::Field, "", 3000, 2040, 735, 285, {.range = kM}},
      {"Labelgasm", Kind::Label, "Factor          m", 1860, 2080, 1120, 255, {.prompts = "Textm"}},
      {"Texty", Kind::Field, "", 3000, 2400, 735, 285, {.range = kY}},
      {"Labelgasy", Kind::Label, "Factor          y", 1860, 2440, 1120, 255, {.prompts = "Texty"}},
      {"Label54", Kind::Label, "", 3840, 2440, 480, 255},
      {"Textfd", Kind::Field, "", 3000, 2760, 735, 285, {.range = kLen}},
      {"Labeldimfd", Kind::Label, "Face Dia.   FD", 1860, 2800, 1120, 255, {.prompts = "Textfd"}},
      {"Label51", Kind::Label, "", 3840, 2800, 480, 255},
      {"Textnb", Kind::Field, "", 3000, 3480, 735, 285, {.range = kCount}},
      {"Labelboltno", Kind::Label, "No. of Bolts", 1860, 3520, 1120, 255, {.prompts = "Textnb"}},
      {"Textbd", Kind::Field, "", 3000, 3840, 735, 285, {.range = kBolt}},
      {"Labelboltdia", Kind::Label, "Bolt Dia.", 1860, 3880, 1120, 255, {.prompts = "Textbd"}},
      {"Label52", Kind::Label, "", 3840, 3880, 480, 255},
      {"Textba", Kind::Field, "", 3000, 4200, 735, 285, {.tip = "Area of one bolt only", .range = kArea}},
      {"Labelboltarea", Kind::Label, "Bolt Area", 1860, 4240, 1120, 255, {.prompts = "Textba"}},
      {"Label64", Kind::Label, "", 3840, 4240, 480, 255},
      {"Textbhd", Kind::Field, "", 3000, 4560, 735, 285, {.range = kBolt}},
      {"Labelholedia", Kind::Label, "Hole  Dia.", 1860, 4600, 1120, 255, {.prompts = "Textbhd"}},
      {"Label53", Kind::Label, "", 3840, 4600, 480, 255},
      {"Texteb", Kind::Field, "", 3000, 4920, 735, 285, {.range = kMod, .heard = kModulusUnit}},
      {"Label65", Kind::Label, "E. Mod. (bolt)", 1860, 4960, 1120, 255, {.prompts = "Texteb"}},
      {"Label66", Kind::Label, "", 3840, 4960, 480, 255},
      {"Textp", Kind::Field, "0", 600, 5950, 735, 285, {.range = kP}},
      {"Labelpress", Kind::Label, "Press.", 120, 5990, 480, 255, {.prompts = "Textp"}},
      {"Label55", Kind::Label, "", 1440, 6000, 560, 255},
      {"Textmo", Kind::Field, "0", 3000, 5600, 735, 285, {.tip = "Moments are always +ve.", .range = kMom}},
      {"Labelmoment", Kind::Label, "Moment", 2040, 5640, 1060, 255, {.prompts = "Textmo"}},
      {"Label62", Kind::Label, "", 3840, 5640, 480, 255},
      {"Textfo", Kind::Field, "", 3000, 5950, 735, 285, {.tip = "Axially tensile force = +ve, compressive = -ve.", .range = kForce}},
      {"Labelforce", Kind::Label, "Axial Force", 2040, 6000, 1060, 255, {.prompts = "Textfo"}},
      {"Label63", Kind::Label, "", 3840, 6000, 480, 255},
      {"Textfc", Kind::Field, "", 1380, 6650, 915, 285, {.accessible = "Flange allowable stress, ambient", .range = kS}},
      {"Label58", Kind::Label, "", 2400, 6690, 480, 255},
      {"Textfh", Kind::Field, "", 1380, 6960, 915, 285, {.accessible = "Flange allowable stress, operating", .range = kS}},
      {"Label59", Kind::Label, "", 2400, 7000, 480, 255},
      {"textbc", Kind::Field, "", 2760, 6650, 975, 285, {.accessible = "Bolt allowable stress, ambient", .range = kS}},
      {"Label60", Kind::Label, "", 3840, 6690, 480, 255},
      {"Textbh", Kind::Field, "", 2760, 6960, 975, 285, {.accessible = "Bolt allowable stress, operating", .range = kS}},
      {"Label61", Kind::Label, "", 3840, 7000, 480, 255},
      {"Textec", Kind::Field, "", 600, 4920, 735, 285, {.range = kMod, .heard = kModulusUnit}},
      {"Label67", Kind::Label, "E. cold", 75, 4960, 525, 255, {.prompts = "Textec"}},
      {"Label68", Kind::Label, "", 1440, 4960, 420, 255},
      {"Label9", Kind::Label, "", 120, 5250, 1800, 255},
      {"Labelbody", Kind::Label, "Flange Body:", 240, 240, 1200, 255, kBlue},
      {"Labelgasket", Kind::Label, "Gasket Data:", 1920, 240, 1200, 255, kBlue},
      {"Labelbolting", Kind::Label, "Bolt Data:", 1920, 3120, 1200, 255, kBlue},
      {"Labelloads", Kind::Label, "Loads:", 120, 5640, 900, 255, kBlue},
      {"Labelallow", Kind::Label, "Allowable Stresses: ", 120, 6360, 1560, 255, kBlue},
      {"Labelflgcol", Kind::Label, "Flange", 1680, 6360, 700, 255},
      {"Labelboltcol", Kind::Label, "Bolts", 3120, 6360, 700, 255},
      {"Labelambient", Kind::Label, "Ambient Temp.", 120, 6670, 1260, 255},
      {"Labeloperating", Kind::Label, "Operating Temp.", 120, 6960, 1260, 255},
  });
  // How each cell's entry is checked: P plain, G guarded, 1 guarded and
  // clearing the fill flag, W plain then white.
  static const std::pair<const char*, char> kEntry[] = {
      {"Texta", 'P'},  {"Textb", 'G'},   {"Textc", 'P'},   {"Textpdo", 'P'}, {"Textg0", 'P'}, {"Textg1", '1'},
      {"Textl", 'G'},  {"Texth", 'G'},   {"Textt", 'P'},   {"Textrf", 'G'},  {"Textca", 'P'}, {"Texte", 'W'},
      {"Textgdi", 'P'}, {"Textgdo", 'P'}, {"Textg", 'P'},  {"Textw", 'P'},   {"Textm", 'W'},  {"Texty", 'W'},
      {"Textfd", 'P'}, {"Textnb", 'P'},  {"Textbd", 'P'},  {"Textba", 'P'},  {"Textbhd", 'P'}, {"Texteb", 'W'},
      {"Textp", 'P'},  {"Textmo", 'P'},  {"Textfo", 'P'},  {"Textfc", 'W'},  {"Textfh", 'W'}, {"textbc", 'W'},
      {"Textbh", 'W'}, {"Textec", 'W'}};
  // Textthl is left out of the table on purpose of the flow: sumThl writes it from inside
  // cellChanged, and with no handler connected that write cannot start another round of checks.
  for (const auto& [name, kind] : kEntry) {
    QLineEdit* e = cell(QString::fromLatin1(name));
    const char k = kind;
    // Unlike textEdited, textChanged also fires for setText, so defaults, standard fills and
    // emptied cells pass through cellChanged just as typing does. Setting a text that already
    // stands fires nothing, and the fills rely on this to come to an end.
    connect(e, &QLineEdit::textChanged, this, [this, e, k] { cellChanged(e, k); });
    // A partial number ("6e") stands while typed; left behind, it is refused.
    app::checkNumberOnLeaving(e);
    // The filter brings mouse presses in the cell to eventFilter, which frames the matching
    // dimension on the sketch.
    e->installEventFilter(this);
  }
}

// A press is watched here and not used up: it still goes to the base class, whose answer decides
// whether the cell receives it. Moving into a cell by keyboard does not come through this branch,
// so the frame follows the mouse alone.
bool Flangeinput1::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress)
    if (auto* le = qobject_cast<QLineEdit*>(o)) frameMouse(le->objectName());
  return kit::Form::eventFilter(o, e);
}

// Runs at every change of a cell's text. The kind decides whether the other cells are worked out
// again. With fillFlag_ "yes" after a standard fill, a change of Textb (G) is checked without a
// new fill; a change of Textg1 (1) is too, but it clears the flag, so the next change of either
// works the cells out again.
void Flangeinput1::cellChanged(QLineEdit* e, char kind) {
  if (!numericEntry(e->text())) {
    // The cell goes back to what stood before the key; that change runs this
    // again on a text that stands.
    app::refuseEntry(e, app::invalidEntry(e));
    return;
  }
  app::entryStands(e);
  const bool guarded = kind == 'G' || kind == '1';
  // Right after a standard fill the entry is still checked; only the
  // re-derivation of the other cells waits for the next change of g1.
  checkinput(!(guarded && fillFlag_ == QLatin1String("yes")));
  // The flag is cleared after checkinput, since checkinput may itself run a standard fill that
  // sets it to "yes" again. Cleared earlier, it would be back by the time the handler ends.
  if (kind == '1') fillFlag_.clear();
  if (kind == 'W') setBack(e, kWhite);
}

bool Flangeinput1::numericEntry(const QString& text) { return app::isNumberBeingTyped(text); }

// Common path after an accepted entry. Label11 holds the basis: "User" adds up THL again,
// "Standard" fills from the data set again, and with other texts no cell is worked out. The sketch
// is redrawn in each case, also when rederive is false.
void Flangeinput1::checkinput(bool rederive) {
  // defaults() shows Textdef to mark figures it has put in. The first accepted change afterwards
  // hides it, which is why defaults() shows it last, after its own writes.
  cell(QStringLiteral("Textdef"))->hide();
  if (rederive) {
    const QString basis = lbl(QStringLiteral("Label11"));
    if (basis == QLatin1String("User")) {
      sumThl();
    } else if (basis == QLatin1String("Standard")) {
      getotherdims();
    }
  }
  retrieve();
}

void Flangeinput1::sumThl() {
  if (lbl(QStringLiteral("Label11")) != QLatin1String("User")) return;
  // THL is the sum of the four lengths the design has, as typed (a flat
  // plate's is its thickness and facing alone). While one of them is one
  // its range refuses (a 1e308, a partial "6e"), the sum is no length of
  // this flange: the cell stays empty rather than show it.
  const bool si = chosen(QStringLiteral("Optsi"));
  bool whole = true;
  double thl = 0;
  for (const char* part : {"Textl", "Texth", "Textt", "Textrf"}) {
    const QString name = QString::fromLatin1(part);
    if (!kit::takesPart(cell(name))) continue;
    // A true result of checkFieldRange means the entry is refused. Once one part fails, whole
    // stays false and the remaining parts are no longer range checked.
    whole = whole && !kit::checkFieldRange(cell(name), si);
    // With L 10, h 60, t 30 and rf 2 all part of the design the sum is 102; a flat plate with the
    // same t and rf gives 32. If h were refused by its range, the text would be empty and not 42.
    thl += designVal(name);
  }
  const QString text = whole ? flange::cellText(thl) : QString();
  // Unchanged, the cell is left alone: its change would close the results.
  if (cell(QStringLiteral("Textthl"))->text() != text) cell(QStringLiteral("Textthl"))->setText(text);
}

// Opens the cells and Execute once both a type and a facing have been chosen. It does not lock
// them again when a choice is withdrawn: clearflange does that, so a new type has to be followed
// by a facing before input is possible.
void Flangeinput1::checkcomplete() {
  if (facingChosen_ == QLatin1String("yes") && typeChosen_ == QLatin1String("yes")) {
    frame(QStringLiteral("Frame5"))->setEnabled(true);
    button(QStringLiteral("Commandexec"))->setEnabled(true);
  }
}

void Flangeinput1::frameMouse(const QString& cellName) {
  static const QHash<QString, QStringList> framed = {
      {"Texta", names({"Labela"})},      {"Textb", names({"Labelb"})},
      {"Textc", names({"Labelc"})},      {"Textfd", names({"Labelfd"})},
      {"Textg", names({"Labelggas", "Labelg"})},
      {"Textg0", names({"Labelg0"})},    {"Textg1", names({"Labelg1"})},
      {"Textgdi", names({"Labelgid"})},  {"Textgdo", names({"Labelgod"})},
      {"Texth", names({"Labelh", "Labelhs"})},
      {"Textl", names({"Labell"})},      {"Textpdo", names({"Labelpdo"})},
      {"Textrf", names({"Labelrf"})},    {"Textt", names({"Labelt"})},
      {"Textw", names({"Labelw"})},
  };
  // The moduli and THL have no mouse handler: the highlight stays.
  static const QStringList none = names({"Texte", "Texteb", "Textec", "Textthl", "Texttitl1", "Texttitl2", "Textdef"});
  // These cells return before highlight(), so a frame set by an earlier press stays on the sketch.
  if (none.contains(cellName)) return;
  // The old frames come off first, since highlight() would otherwise remove the new one. A cell
  // without an entry in the map, such as Textp, gets an empty list: a press there clears the frame
  // and sets none.
  highlight();
  for (const QString& l : framed.value(cellName)) inpic_->setLabelFramed(l, true);
}

// Takes frames off; it does not set one. A label that frameMouse may frame has to be in this list
// as well, or its frame would stay when another cell is pressed.
void Flangeinput1::highlight() {
  for (const char* n : {"Labela", "Labelb", "Labelc", "Labeldi", "Labelfd", "Labelg0", "Labelg1", "Labelg",
                        "Labelggas", "Labelgid", "Labelgod", "Labelw", "Labell", "Labelh", "Labelhs", "Labelt",
                        "Labelrf", "Labelpdo"})
    inpic_->setLabelFramed(QString::fromLatin1(n), false);
}

// ---- units ----

// Typed dimensions convert; the results and a standard flange picker opened
// for the other units close (a pick would write its figures in them).
void Flangeinput1::switchUnits() {
  // Both unit options come here, so the state of Optsi alone tells the direction of the change.
  // The lambda is handed over as the way to close windows whose figures belong to the units being
  // left.
  kit::switchUnits(this, chosen(QStringLiteral("Optsi")), {.closeResults = [this] {
                     dropResults();
                     closePicker();
                   }});
  // The captions are written after the switch, from the option now chosen. They are labels beside
  // the cells and take no part in converting the numbers.
  unitcaptions();
}
void Flangeinput1::Optsi_Click() { switchUnits(); }
void Flangeinput1::Opteng_Click() { switchUnits(); }

void Flangeinput1::closePicker() {
  // The picker can serve other windows too. Its wherefrom() must read "flange" before it is
  // closed, so one opened from elsewhere stays open.
  if (auto* picker = kit::Forms::find<flangeb165>(); picker && picker->wherefrom() == QLatin1String("flange"))
    kit::Forms::unload(picker);
}

void Flangeinput1::unitcaptions() {
  auto set = [this](std::initializer_list<std::pair<const char*, const char*>> l) {
    for (const auto& [n, t] : l) setLbl(QString::fromLatin1(n), QString::fromLatin1(t));
  };
  if (chosen(QStringLiteral("Optsi")))
    set({{"Label35", "mm"}, {"Label54", "MPa"}, {"Label55", "Bar G."}, {"Label62", "kNm"}, {"Label63", "kN"},
         {"Label64", "mm2"}, {"Label8", "***"}, {"Label68", "***"}, {"Label66", "***"}, {"Label9", "*** Units are GPa"}});
  if (chosen(QStringLiteral("Opteng")))
    set({{"Label35", "in."}, {"Label54", "psi"}, {"Label55", "psi"}, {"Label62", "lb.ft"}, {"Label63", "lbf"},
         {"Label64", "in2."}, {"Label8", "***"}, {"Label68", "***"}, {"Label66", "***"},
         {"Label9", "*** Units are psi x 10^6"}});
  // Labels 36 to 53 are the length units and copy Label35, so Label35 has to be written first. The
  // loop asks for each number in the range, so a label taken out of the window has to be taken out
  // of the range as well. With neither unit option chosen, the text already in Label35 is copied.
  for (int n = 36; n <= 53; ++n) setLbl(QStringLiteral("Label%1").arg(n), lbl(QStringLiteral("Label35")));
  // The four allowables are stresses and share the unit of the gasket factor y in Label54, MPa or
  // psi. A change of that caption changes all of these.
  for (int n : {58, 59, 60, 61}) setLbl(QStringLiteral("Label%1").arg(n), lbl(QStringLiteral("Label54")));
}

// ---- analysis code ----

void Flangeinput1::Optasme_Click() {
  // This code leaves the widest choice: loads, external check, cold modulus, full face and flat
  // plate are all opened. The other code handlers each close some of these, so this one has to
  // open them again by name when the user comes back from another code.
  allowableKinds();
  option(QStringLiteral("Optponly"))->setValue(true);
  setEnabledNames(names({"Frame6", "Checkext"}), true);
  setVisibleNames(names({"Label67", "Label68", "Textec"}), true);
  setEnabledNames(names({"Opteng", "Optsi", "Optfullf", "Optflatpl"}), true);
  // A full face gasket is drawn under Opt5500 and Optcen alone. If one is on the sketch from such
  // a code, it has to go here, because facingCommon is not run again by a change of code.
  if (chosen(QStringLiteral("Optfullf"))) cleargas();
}

void Flangeinput1::Optasme2_Click() {
  allowableKinds();
  option(QStringLiteral("Optponly"))->setValue(true);
  // The load case is set to Optponly and the other two are put off before Frame6 and Checkext are
  // locked, so no other load case is left chosen behind the lock.
  option(QStringLiteral("Optpw"))->setValue(false);
  option(QStringLiteral("Optcomb"))->setValue(false);
  setEnabledNames(names({"Frame6", "Checkext"}), false);
  setVisibleNames(names({"Label67", "Label68", "Textec"}), true);
  option(QStringLiteral("Optfullf"))->setEnabled(false);
  option(QStringLiteral("Optflatpl"))->setEnabled(true);
}

void Flangeinput1::allowableKinds() {
  // Reads which code is chosen now, so it has to run after the option has changed. Each of the
  // four code handlers calls it, which gives Textfc and Textfh the common range back on leaving
  // Optasme2. The typed figures are not altered, and the bolt cells keep the range buildCells gave
  // them.
  const kit::Quantity q =
      chosen(QStringLiteral("Optasme2")) ? kit::Quantity::VesselAllowable : kit::Quantity::AllowableStress;
  for (const char* name : {"Textfc", "Textfh"})
    kit::setFieldRange(cell(QString::fromLatin1(name)), {q, kit::Unit::MPa, kit::Unit::Psi_S});
}

void Flangeinput1::fullFaceGasketForCode() {
  // Counterpart of the full face branch in facingCommon. That one serves a facing chosen after the
  // code; this one serves a code chosen after the facing. Without both, the gasket would appear on
  // the sketch in one order of clicks and not in the other.
  if (!chosen(QStringLiteral("Optfullf"))) return;
  inpic_->drawfullgas();
  // The dimension lines take the colour set at the moment they are drawn, so blue is set before
  // they are plotted.
  inpic_->sketchcolour = flange::FlangeSketch::blue();
  inpic_->plotffgasdims();
  setEnabledNames(names({"Labelgasketid", "Labelgasketod", "Textgdo", "Textgdi"}), true);
}

void Flangeinput1::Opt5500_Click() {
  allowableKinds();
  option(QStringLiteral("Optponly"))->setValue(true);
  setEnabledNames(names({"Frame6", "Checkext"}), true);
  // The cold modulus is hidden and not emptied, so a figure typed in Textec is still there when
  // one of the ASME codes shows it again.
  setVisibleNames(names({"Label67", "Label68", "Textec"}), false);
  setEnabledNames(names({"Opteng", "Optsi", "Optfullf"}), true);
  option(QStringLiteral("Optflatpl"))->setEnabled(false);
  fullFaceGasketForCode();
}

namespace {

// Whom the code notes belong to: the results window of the window's last
// Execute where it shows (a code chosen after an Execute), else the design
// window. A note is stacked and placed over its owner: over the results
// window it is seen, with or without a window manager, where under it, it
// would hold every click of the program unseen.
QWidget* noteOwner(Flangeinput1* design) {
  // The results window may have closed since the last Execute, so both a null window and one that
  // exists without showing fall back to the design window.
  kit::Form* out = design->results().window();
  return out && out->isVisible() ? static_cast<QWidget*>(out) : design;
}

}  // namespace

void Flangeinput1::Optcen_Click() {
  allowableKinds();
  option(QStringLiteral("Optponly"))->setValue(true);
  setEnabledNames(names({"Frame6", "Checkext"}), true);
  setVisibleNames(names({"Label67", "Label68", "Textec"}), false);
  option(QStringLiteral("Optfullf"))->setEnabled(true);
  option(QStringLiteral("Optflatpl"))->setEnabled(false);
  fullFaceGasketForCode();
  // The code is accepted with SI units alone. The setting up above has run by then in both cases;
  // what differs is whether the option stays chosen.
  if (chosen(QStringLiteral("Optsi"))) {
    option(QStringLiteral("Optlap"))->setEnabled(false);
    // Trace of a file load, where this handler runs twice: the first run finds codeNoteSaid_
    // false, shows the note and sets it to true; the second finds both flags true and is silent.
    // Outside a load readingFile_ is false, so each click shows the note.
    if (!(readingFile_ && codeNoteSaid_))
      kit::msgBox(QStringLiteral("Flange design to BS EN 13445-3 applied here is similar to PD 5500 section 3.8. "),
                  kit::MsgButtons::Ok, kit::MsgIcon::Information, kit::kMsgTitle, noteOwner(this));
    // Copying readingFile_ both marks the note as said during a load and clears the mark at any
    // other time, so an earlier load cannot silence a later click.
    codeNoteSaid_ = readingFile_;
    retrieve();
  } else {
    kit::msgBox(QStringLiteral("Only metric units are allowed in this Code"), kit::MsgButtons::Ok,
                kit::MsgIcon::Critical, kit::kMsgTitle, noteOwner(this));
    retrieve();
    // The option is put off again, so no code is chosen after the refusal and the user has to pick
    // one or change the units first.
    option(QStringLiteral("Optcen"))->setValue(false);
  }
}

// ---- flange type ----

// Standard chosen and no data set picked. A picked row whose table lacks A is
// a data set all the same: the picker has named what is missing and left it
// to be typed.
bool Flangeinput1::typeGuarded() const {
  // All three conditions must hold. With a "Standard" basis, an empty Texta (value 0) and no "yes"
  // in gotstdone the type is guarded; a picked row, or an A of say 10, lifts it. The type handlers
  // ask this before clearing anything, and while it holds none of them sets the window up for the
  // type.
  return lbl(QStringLiteral("Label11")) == QLatin1String("Standard") && cellVal(QStringLiteral("Texta")) == 0 &&
         lbl(QStringLiteral("gotstdone")) != QLatin1String("yes");
}

void Flangeinput1::typeFacingsOpen() {
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) frame(QStringLiteral("Frame4"))->setEnabled(true);
  setEnabledNames(names({"Optrfflat", "Optrfsw", "Optflatf", "Optfullf"}), true);
  // With a standard basis Optrtj is left in the state it has and is not forced open here, while
  // the other four facings are opened for both bases.
  if (lbl(QStringLiteral("Label11")) != QLatin1String("Standard")) option(QStringLiteral("Optrtj"))->setEnabled(true);
  option(QStringLiteral("Opt5500"))->setEnabled(true);
}

void Flangeinput1::killinputKeepingAllowance() {
  // With a standard basis nothing is cleared, so the dimensions filled from the data set survive a
  // change of type.
  if (lbl(QStringLiteral("Label11")) != QLatin1String("User")) return;
  // A new type is a new flange; the allowance typed for it stays (the
  // calculation of every type takes it).
  const QString ca = cell(QStringLiteral("Textca"))->text();
  killinput();
  cell(QStringLiteral("Textca"))->setText(ca);
}

void Flangeinput1::Optwn_Click() {
  datafound();
  if (!typeGuarded()) {
    // Except while Label13 reads "read", this locks Frame4, Frame5 and Execute and drops the
    // chosen facing. The way back runs in steps: typeFacingsOpen opens the facings, the facing
    // handler fills the sketch and the cells, and checkcomplete opens Frame5 and Execute. The
    // clearing therefore has to come before everything else in this branch.
    clearflange();
    killinputKeepingAllowance();
    typeChosen_ = QStringLiteral("yes");
    inpic_->typePieces(QStringLiteral("Optwn"));
    setEnabledNames(withCaptions({"A", "B", "C", "PDo", "g0", "g1", "L", "h", "t", "ca", "FD", "THL"}), true);
    typeFacingsOpen();
    checkBox(QStringLiteral("Checklockstd"))->setEnabled(true);
    if (lbl(QStringLiteral("Label11")) == QLatin1String("Standard")) stdwnflgdims();
    // inputwhite also puts the facing group back to the button colour, so it has to run before
    // typetoface paints that group yellow as the next step. The other way round the guidance would
    // vanish at once.
    inputwhite();
    typetoface();
  }
  // typeCode_ still holds the earlier type here, so the test must come before it is overwritten. A
  // g0 left from a slip-on flange is emptied and not taken over as the hub of a weld neck. Optlap
  // and Optflatpl do not write typeCode_, so a visit to them in between does not hide the slip-on.
  if (typeCode_ == QLatin1String("so")) cell(QStringLiteral("Textg0"))->setText(QString());
  typeCode_ = QStringLiteral("wn");
}

void Flangeinput1::Optso_Click() {
  datafound();
  if (!typeGuarded()) {
    clearflange();
    killinputKeepingAllowance();
    typeChosen_ = QStringLiteral("yes");
    clearflange();
    inpic_->typePieces(QStringLiteral("Optso"));
    inpic_->showLabel(QStringLiteral("Labelb"));
    // The loose hub is calculated corroded under every code: ca is open.
    setEnabledNames(withCaptions({"A", "B", "C", "PDo", "g0", "g1", "h", "t", "ca", "FD", "THL"}), true);
    setEnabledNames(withCaptions({"L"}), false);
    // L is locked for this type, so a figure left from a weld neck could no longer be removed by
    // the user. It is emptied for that reason.
    cell(QStringLiteral("Textl"))->setText(QString());
    typeFacingsOpen();
    checkBox(QStringLiteral("Checklockstd"))->setEnabled(false);
    // Checklockstd was disabled just above, but its tick is kept. stdsoflgdims reads that tick and
    // fills the cells when it is set.
    if (lbl(QStringLiteral("Label11")) == QLatin1String("Standard")) stdsoflgdims();
    inputwhite();
    typetoface();
  }
  typeCode_ = QStringLiteral("so");
}

void Flangeinput1::Optlap_Click() {
  datafound();
  if (typeGuarded()) return;
  clearflange();
  killinput();
  typeChosen_ = QStringLiteral("yes");
  using flange::FlangeSketch;
  // The facing is not the user's choice for this type: the group is locked and Optflatf is chosen
  // for him.
  frame(QStringLiteral("Frame4"))->setEnabled(false);
  // typeChosen_ must already be "yes" at this point, as the facing handler ends in checkcomplete,
  // which opens the cells when both choices are made. That handler also locks FD, so the cells
  // this type needs are opened further down, after it.
  option(QStringLiteral("Optflatf"))->setValue(true);
  inpic_->shape(3).rect.moveTo(3600, 2880);
  inpic_->shape(4).rect.moveTo(1560, 2880);
  inpic_->shape(3).visible = inpic_->shape(4).visible = true;
  inpic_->showLabel(QStringLiteral("Labelfd"));
  inpic_->typePieces(QStringLiteral("Optlap"));
  inpic_->plotrfdims();
  // The same mark measures the lap thickness here.
  label(QStringLiteral("Labelrf"))->setText(QStringLiteral("tl"));
  inpic_->showLabel(QStringLiteral("Labelrf"));
  // The loose ring is calculated corroded (VIII-2 4.16 on B + 2 ca), as
  // every type is: ca is open.
  setEnabledNames(withCaptions({"g0", "g1", "FD", "h", "ca"}), true);
  cell(QStringLiteral("Textl"))->setText(QString());
  setEnabledNames(withCaptions({"L"}), false);
  setVisibleNames(names({"Label65", "Texteb", "Label66"}), false);
  option(QStringLiteral("Opt5500"))->setEnabled(true);
  checkBox(QStringLiteral("Checklockstd"))->setEnabled(false);
  inputwhite();
}

void Flangeinput1::Optflatpl_Click() {
  datafound();
  if (typeGuarded()) return;
  clearflange();
  typeChosen_ = QStringLiteral("yes");
  using flange::FlangeSketch;
  for (int n : {1, 2}) inpic_->shape(n).fillColour = QColor(255, 255, 128);
  inpic_->typePieces(QStringLiteral("Optflatpl"));
  // The hub cells are locked with their text still in them. That does no harm to the figures,
  // since a run reads the cells through designText, which gives "0" for the hub of a flat plate.
  setEnabledNames(withCaptions({"L", "g0", "g1", "h"}), false);
  // The bore of a flat plate is calculated corroded (B + 2 ca) under every code.
  setEnabledNames(withCaptions({"ca"}), true);
  cell(QStringLiteral("Textfd"))->setText(QString());
  setEnabledNames(withCaptions({"FD"}), false);
  frame(QStringLiteral("Frame4"))->setEnabled(true);
  // A flat plate keeps two facings open, Optflatf and Optfullf. typeFacingsOpen opens the others
  // again when Optwn or Optso is chosen.
  setEnabledNames(names({"Optrtj", "Optrfflat", "Optrfsw"}), false);
  // Optasme2_Click locks the full face too; the lock is repeated here so that it holds whichever
  // of code and type is chosen last.
  if (chosen(QStringLiteral("Optasme2"))) option(QStringLiteral("Optfullf"))->setEnabled(false);
  option(QStringLiteral("Opt5500"))->setEnabled(true);
  // Opt5500_Click locks Optflatpl, so the two do not go together. Choosing the plate takes that
  // code off but leaves it open to be chosen.
  option(QStringLiteral("Opt5500"))->setValue(false);
  checkBox(QStringLiteral("Checklockstd"))->setEnabled(false);
  inputwhite();
}

// ---- facing ----

void Flangeinput1::facingCommon(const char* facing) {
  using flange::FlangeSketch;
  const QString f = QString::fromLatin1(facing);
  // The old facing and gasket are wiped before anything new is drawn, because several facings
  // share the same area of the sketch. Both calls must stay ahead of the drawing below.
  clearface();
  cleargas();
  facingChosen_ = QStringLiteral("yes");
  FlangeSketch& s = *inpic_;
  const QStringList gw = names({"Labelgasg", "Labelgasw", "Textg", "Textw"});
  const QStringList dido = names({"Labelgasketid", "Labelgasketod", "Textgdi", "Textgdo"});
  const QStringList fdrf = names({"Textfd", "Textrf", "Labeldimfd", "Labeldimrf"});
  auto empty = [this](std::initializer_list<const char*> cells) {
    for (const char* c : cells) cell(QString::fromLatin1(c))->setText(QString());
  };
  bool boltModulus = false;
  if (f == QLatin1String("Optrfflat") || f == QLatin1String("Optrfsw") || f == QLatin1String("Optrtj")) {
    // clearface leaves the sketch colour at the background, so black has to be set before the
    // facing is drawn or it would not show. Blue follows for the dimension lines.
    s.sketchcolour = FlangeSketch::black();
    const bool rtj = f == QLatin1String("Optrtj");
    if (rtj) {
      s.plotrtjfacing();
      s.drawrtjgas();
    } else {
      s.plotraisedface();
      if (f == QLatin1String("Optrfflat"))
        s.drawflatgas();
      else
        s.drawswgas();
    }
    s.sketchcolour = FlangeSketch::blue();
    if (rtj) s.plotdimg();
    s.plotdimfd();
    if (rtj)
      s.plotrtjgasdims();
    else
      s.plotrfgasdims();
    s.plotrfdims();
    if (rtj)
      s.addrtjlabels();
    else
      s.addrflabels();
    label(QStringLiteral("Labelrf"))->setText(QStringLiteral("rf"));
    s.showLabel(QStringLiteral("Labelrf"));
    // A ring joint is described by its pitch circle G and width W, the other gaskets by their
    // inside and outside diameters. The pair a facing does not use is locked and emptied, so no
    // figure from an earlier facing stays behind in cells the user cannot reach.
    if (rtj) {
      setEnabledNames(gw, true);
      setEnabledNames(dido, false);
      empty({"Textgdi", "Textgdo"});
    } else {
      setEnabledNames(gw, false);
      empty({"Textg", "Textw"});
      setEnabledNames(dido, true);
    }
    setEnabledNames(fdrf, true);
  } else if (f == QLatin1String("Optflatf")) {
    s.drawflatgas();
    s.plotfullface();
    s.sketchcolour = FlangeSketch::blue();
    s.plotrfgasdims();
    setEnabledNames(gw, false);
    empty({"Textg", "Textw"});
    setEnabledNames(dido, true);
    setEnabledNames(fdrf, false);
  } else {
    // Under the two ASME codes a full face is drawn without its gasket. When the code changes
    // later, fullFaceGasketForCode adds the gasket and Optasme_Click clears it.
    if (chosen(QStringLiteral("Opt5500")) || chosen(QStringLiteral("Optcen"))) {
      s.drawfullgas();
      s.sketchcolour = FlangeSketch::blue();
      s.plotffgasdims();
    }
    s.plotfullface();
    setEnabledNames(gw, false);
    empty({"Textg", "Textw"});
    setEnabledNames(dido, true);
    setEnabledNames(fdrf, false);
    empty({"Textfd", "Textrf"});
    boltModulus = true;
    // The tick is taken off before the box is locked, so it cannot stay set for a full face.
    // clearflange opens the box again when a type is chosen.
    setCheck(QStringLiteral("Checkbsc"), 0);
    checkBox(QStringLiteral("Checkbsc"))->setEnabled(false);
  }
  // The bolt modulus shows with a full face and is hidden with the other four facings. Hiding
  // keeps the text, and defaults() fills the cell in both cases.
  setVisibleNames(names({"Label65", "Texteb", "Label66"}), boltModulus);
  // This comes after the cells were opened above, since standfacedims locks them again when
  // Checklockstd is set. Moved ahead of that, its locks would be undone.
  if (lbl(QStringLiteral("Label11")) == QLatin1String("Standard") && f != QLatin1String("Optfullf")) standfacedims();
  checkcomplete();
  facetoinp();
  inputwhite();
  // While Label13 reads "read" the handler stops here, so gasket factors, moduli and allowables
  // that are already in the cells are not overwritten by the figures below.
  if (lbl(QStringLiteral("Label13")) == QLatin1String("read")) return;
  // Gasket factors m and y, ASME VIII Div 1 Table 2-5.1.
  struct My {
    const char* facing;
    const char* m;
    const char* yEng;
    const char* ySi;
  };
  // The last column is y converted to MPa at 0.00689476 MPa per psi: 10000 psi gives 68.95 and
  // 3700 psi gives 25.51. A change in one column needs the same change in the other.
  static const My table[] = {{"Optrfflat", "2.75", "3700", "25.51"},
                             {"Optrfsw", "3", "10000", "68.95"},
                             {"Optrtj", "6.5", "26000", "179.26"},
                             {"Optflatf", "2.75", "3700", "25.51"},
                             {"Optfullf", "0", "0", "0"}};
  for (const My& r : table) {
    if (f != QLatin1String(r.facing)) continue;
    cell(QStringLiteral("Textm"))->setText(QString::fromLatin1(r.m));
    // With Optrfsw chosen this writes 3 and 10000 under Opteng, or 3 and 68.95 otherwise. Any m or
    // y typed before is replaced whenever a facing is chosen.
    cell(QStringLiteral("Texty"))->setText(QString::fromLatin1(chosen(QStringLiteral("Opteng")) ? r.yEng : r.ySi));
  }
  // Runs after m and y are written, since it also paints those two cells as defaults. The moduli
  // and allowables are reset with them, so a choice of facing replaces typed values there as well.
  defaults();
}

void Flangeinput1::Optrfflat_Click() { facingCommon("Optrfflat"); }
void Flangeinput1::Optrfsw_Click() { facingCommon("Optrfsw"); }
void Flangeinput1::Optrtj_Click() { facingCommon("Optrtj"); }
void Flangeinput1::Optflatf_Click() { facingCommon("Optflatf"); }
void Flangeinput1::Optfullf_Click() { facingCommon("Optfullf"); }

// ---- step guidance ----

void Flangeinput1::basistotype() {
  // Yellow marks the group to be answered next. It moves from the basis to the type here, on to
  // the facing in typetoface, and goes out in facetoinp, when the cells themselves are the next
  // step.
  setBack(frame(QStringLiteral("Frame7")), kButtonFace);
  setBackNames(names({"Frame3", "Optwn", "Optso", "Optlap", "Optflatpl"}), kYellow);
}

void Flangeinput1::typetoface() {
  // With a standard basis and no data set picked, the yellow stays on the type group, because the
  // type has not been taken yet.
  if (typeGuarded()) return;
  setBackNames(names({"Frame3", "Optwn", "Optso", "Optlap", "Optflatpl"}), kButtonFace);
  setBackNames(names({"Frame4", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"}), kYellow);
  if (lbl(QStringLiteral("temp1")) == QLatin1String("api") && lbl(QStringLiteral("temp2")) == QLatin1String("Standard"))
    option(QStringLiteral("Optrtj"))->setValue(true);
}

void Flangeinput1::facetoinp() {
  setBackNames(names({"Frame4", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"}), kButtonFace);
  const bool standard = lbl(QStringLiteral("Label11")) == QLatin1String("Standard");
  // Three letters are compared, so any code name beginning with "api" counts, and small letters
  // are required. Such a flange is held to weld neck and ring joint whatever was clicked.
  if (lbl(QStringLiteral("lbltrcodis")).left(3) == QLatin1String("api") && standard) {
    option(QStringLiteral("Optwn"))->setValue(true);
    option(QStringLiteral("Optrtj"))->setValue(true);
  }
  // The type handlers open PDo for both bases. This later step leaves it open for a standard
  // flange and locks it for a user design.
  setEnabledNames(names({"Labeldimpdo", "Textpdo"}), standard);
}

// ---- locks and colours ----

void Flangeinput1::disablevals() {
  // Locks the dimensions and leaves their text in place. Textg0 is not among them: the weld neck
  // fill takes g0 as its input, so it must stay open while the rest is locked.
  setEnabledNames(names({"Labeldima", "Labeldimb", "Labeldimc", "Labeldimpdo", "Texta", "Textb", "Textc", "Textpdo",
                         "Labeldimthl", "Labelboltno", "Labelboltdia", "Labelboltarea", "Labelholedia",
                         "Labeldimg1", "Labeldimh", "Labeldimt", "Labeldimfd", "Labeldimrf", "Labelgasketid",
                         "Labelgasketod", "Labelgasg", "Labelgasw", "Textthl", "Textbd", "Textba", "Textnb",
                         "Textbhd", "Textg1", "Texth", "Textt", "Textfd", "Textrf", "Textgdi", "Textgdo", "Textg",
                         "Textw"}),
                  false);
  // L is passed over for a slip-on flange, whose own handler has locked it already.
  if (!chosen(QStringLiteral("Optso"))) setEnabledNames(names({"Labeldiml", "Textl"}), false);
}

// Not an exact reverse of disablevals. Textthl stays locked because it is a worked out figure, and
// of the two gasket pairs one is opened, to match the facing.
void Flangeinput1::enablevals() {
  setEnabledNames(names({"Labeldima", "Labeldimb", "Labeldimc", "Labeldimpdo", "Texta", "Textb", "Textc", "Textpdo",
                         "Labeldimthl", "Labelboltno", "Labelboltdia", "Labelboltarea", "Labelholedia",
                         "Labeldimg1", "Labeldimh", "Labeldimt", "Labeldimfd", "Labeldimrf", "Textbd", "Textba",
                         "Textnb", "Textbhd", "Textg1", "Texth", "Textt", "Textfd", "Textrf"}),
                  true);
  // The same split as in facingCommon: G and W for a ring joint, inside and outside diameter for
  // the rest. Opening both pairs would allow entries the chosen facing has no use for.
  if (chosen(QStringLiteral("Optrtj")))
    setEnabledNames(names({"Labelgasg", "Labelgasw", "Textg", "Textw"}), true);
  else
    setEnabledNames(names({"Labelgasketid", "Labelgasketod", "Textgdi", "Textgdo"}), true);
  setEnabledNames(names({"Labeldiml", "Textl"}), true);
}

void Flangeinput1::inputgrey() { setBackNames(colourCells(), kButtonFace); }

void Flangeinput1::inputwhite() {
  // Whitening the cells also ends the yellow guidance on the facing group, so a caller that wants
  // that group marked has to paint it afterwards.
  setBackNames(names({"Frame4", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"}), kButtonFace);
  setBackNames(colourCells(), kWindow);
}

void Flangeinput1::greyframes() {
  setBackNames(names({"Frame1", "Opteng", "Optsi", "Frame3", "Optwn", "Optso", "Optlap", "Optflatpl", "Frame4",
                      "Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"}),
               kButtonFace);
}

// ---- defaults ----

void Flangeinput1::defaults() {
  // Carbon steel at moderate temperature: E 29 x 10^6 psi (bolts 29.7),
  // allowables 20000 psi (flange) and 25000 psi (bolts).
  static const char* const cells[] = {"Texte", "Textec", "Texteb", "Textfc", "Textfh", "textbc", "Textbh"};
  static const char* const eng[] = {"29", "29", "29.7", "20000", "20000", "25000", "25000"};
  // The two rows are the same figures in two systems: 29 x 10^6 psi is 199.95 GPa, 20000 psi is
  // 137.895 MPa and 25000 psi is 172.37 MPa. They are matched to the cells by position, so the
  // three arrays must keep the same order and length.
  static const char* const si[] = {"199.95", "199.95", "204.77", "137.895", "137.895", "172.37", "172.37"};
  const bool english = chosen(QStringLiteral("Opteng"));
  // The count is written out as 7 and has to follow the arrays if a cell is added. Without Opteng
  // chosen, the SI row is used.
  for (int i = 0; i < 7; ++i) cell(QString::fromLatin1(cells[i]))->setText(QString::fromLatin1(english ? eng[i] : si[i]));
  // Painted after the texts are set, because the handler of these cells turns them white on each
  // change of text. Cyan thus lasts until the user types over the default.
  setBackNames(names({"Textm", "Texty", "Texte", "Textec", "Texteb", "Textfc", "Textfh", "textbc", "Textbh"}), kCyan);
  cell(QStringLiteral("Textdef"))->show();
}

// ---- standard geometry ----

flange::StdFlangeData Flangeinput1::stdData() const {
  // The data set lives as text in labels of the window and is gathered here without any
  // conversion. The fill functions get the length factor beside it and take care of the units.
  flange::StdFlangeData d;
  d.codis = lbl(QStringLiteral("lbltrcodis"));
  d.rate = lbl(QStringLiteral("lbltrrate"));
  d.pipeod = lbl(QStringLiteral("lbltrpipeod"));
  d.apiminbore = lbl(QStringLiteral("lbltrapiminbore"));
  d.apibtype = lbl(QStringLiteral("lbltrapibtype"));
  d.thlwn = lbl(QStringLiteral("lbltrthlwn"));
  d.thlso = lbl(QStringLiteral("lbltrthlso"));
  d.dimt = lbl(QStringLiteral("lbltrdimt"));
  d.dimg1 = lbl(QStringLiteral("lbltrdimg1"));
  d.dimrfrtj = lbl(QStringLiteral("lbltrdimrfrtj"));
  d.dimfdrf = lbl(QStringLiteral("lbltrdimfdrf"));
  d.dimfdrtj = lbl(QStringLiteral("lbltrdimfdrtj"));
  d.dimg = lbl(QStringLiteral("lbltrdimg"));
  d.dimw = lbl(QStringLiteral("lbltrdimw"));
  d.flgasid = lbl(QStringLiteral("lbltrflgasid"));
  d.flgasod = lbl(QStringLiteral("lbltrflgasod"));
  d.swgasid = lbl(QStringLiteral("lbltrswgasid"));
  d.swgasod = lbl(QStringLiteral("lbltrswgasod"));
  d.bso = lbl(QStringLiteral("lbltrbso"));
  return d;
}

void Flangeinput1::applyFill(const flange::GeomFill& g) {
  // The length is kept between calls: a fill for the type may set it, and standfacedims later
  // hands it to the facing fill. A fill that does not set it leaves the earlier value standing.
  if (g.thlNoFacingSet) thlNoFacing_ = g.thlNoFacing;
  // Each changed text runs cellChanged, and for a standard weld neck that can lead back here while
  // this loop is still going. The inner pass finds the cells already written unchanged, which
  // fires nothing, and goes on to the next one. This comes to an end as long as the same input
  // gives the same texts.
  for (const auto& w : g.writes) cell(w.cell)->setText(w.text);
  // Set after the writes, because a write that changes Textg1 clears the flag in its own handler.
  // Set before the loop, it could be lost again.
  if (g.filled) fillFlag_ = QStringLiteral("yes");
  // Optrtj is the one facing not named here, so it stays as it is while the rest are locked.
  if (g.apiFacingsOnly) setEnabledNames(names({"Optrfflat", "Optrfsw", "Optflatf", "Optfullf"}), false);
}

void Flangeinput1::getotherdims() {
  if (commuserDown_) return;
  // Later entries refill the cells for a weld neck alone. A slip-on flange gets its dimensions
  // when the type is chosen and keeps them after that.
  if (chosen(QStringLiteral("Optwn"))) stdwnflgdims();
}

void Flangeinput1::stdwnflgdims() {
  // With neither unit option chosen f_ keeps its last value, 1 at the start. Under Optsi a length
  // of 2 in. in the tables becomes 50.8 mm.
  if (chosen(QStringLiteral("Opteng"))) f_ = 1;
  if (chosen(QStringLiteral("Optsi"))) f_ = kit::units::kMmPerIn;
  applyFill(flange::stdWeldNeckDims(stdData(), f_, cell(QStringLiteral("Textg0"))->text(),
                                    checkBox(QStringLiteral("Checklockstd"))->value() == 1));
}

void Flangeinput1::stdsoflgdims() {
  // Without the lock the slip-on cells are left to the user. The weld neck fill runs in both cases
  // and is told the state of the lock, while here it is known to be set and is passed as true.
  if (checkBox(QStringLiteral("Checklockstd"))->value() != 1) return;
  if (chosen(QStringLiteral("Opteng"))) f_ = 1;
  if (chosen(QStringLiteral("Optsi"))) f_ = kit::units::kMmPerIn;
  applyFill(flange::stdSlipOnDims(stdData(), f_, true));
}

void Flangeinput1::standfacedims() {
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) {
    // Whatever is not Opteng counts as SI here, so the factor is set in each case and does not
    // rest on its last value.
    f_ = kit::units::lengthFactor(!chosen(QStringLiteral("Opteng")));
    // The flat face is what remains when none of the three tests below applies. A full face does
    // not reach this point from facingCommon, which skips the call for it.
    flange::StdFace facing = flange::StdFace::FlatFace;
    if (chosen(QStringLiteral("Optrtj"))) facing = flange::StdFace::Rtj;
    else if (chosen(QStringLiteral("Optrfflat"))) facing = flange::StdFace::RfFlat;
    else if (chosen(QStringLiteral("Optrfsw"))) facing = flange::StdFace::RfSpiral;
    applyFill(flange::standFaceDims(stdData(), f_, facing, thlNoFacing_));
  }
  // Stands outside the test on Label13, so the lock is applied also when the fill itself is
  // skipped.
  if (checkBox(QStringLiteral("Checklockstd"))->value() == 1) disablevals();
}

// ---- sketch clearing ----

void Flangeinput1::clearflange() {
  // While Label13 reads "read" the options, locks and pieces are left as they are, since clearing
  // them would undo choices already put back. The sketch is refreshed in both cases.
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) {
    setVisibleNames(names({"Label65", "Texteb", "Label66"}), false);
    cleargas();
    inputgrey();
    for (const char* n : {"Labela", "Labelc", "Labelt", "Labelfd", "Labelb", "Labelpdo", "Labelg", "Labelg0",
                          "Labelg1", "Labell", "Labelh", "Labelhs", "Labelrf", "Labelbp", "Labeldi"})
      inpic_->showLabel(QString::fromLatin1(n), false);
    for (int n = 1; n <= 4; ++n) inpic_->shape(n).visible = false;
    for (const char* n : {"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"})
      option(QString::fromLatin1(n))->setValue(false);
    setEnabledNames(names({"Frame4", "Frame5", "Commandexec"}), false);
    setCheck(QStringLiteral("Checkbsc"), 0);
    checkBox(QStringLiteral("Checkbsc"))->setEnabled(true);
  }
  inpic_->refresh();
}

void Flangeinput1::clearface() {
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) {
    for (const char* n : {"Labelg", "Labelrf", "Labelfd"}) inpic_->showLabel(QString::fromLatin1(n), false);
    // Pieces are removed by drawing them once more in the background colour. The facing drawn
    // before is not known here, so all three facings and their dimension lines are drawn over.
    inpic_->sketchcolour = flange::FlangeSketch::background();
    inpic_->plotraisedface();
    inpic_->plotrtjfacing();
    inpic_->plotfullface();
    inpic_->plotdimg();
    inpic_->plotdimfd();
    inpic_->plotrfdims();
  }
  // Set outside the branch, so the colour is the background on return in both cases. A caller must
  // choose a colour before it draws a piece that should show.
  inpic_->sketchcolour = flange::FlangeSketch::background();
}

void Flangeinput1::cleargas() { inpic_->cleargasPieces(); }
