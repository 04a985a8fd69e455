/*
 * Runs the flange input window: it builds the controls, leads the user through units, design
 * basis, type and facing, and sends the case to a calculation. Controls are found by name through
 * ctl_, and hidden labels carry state between handlers: Label11 the design basis, Label13 "read"
 * for a case from a data file, Label14 "write" once a save was asked for. Execute turns the chosen
 * options into a procedure name and looks it up among the registered calculations. File reading is
 * bracketed by prepareRead and finishRead, and retrieve redraws the sketch.
 */
#include "flange/input/flangeinput1.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/formmain.h"
#include "app/messagebox.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "flange/input/flangesketch.h"
#include "flange/input/flghelpfile.h"
#include "flange/results/asmeout1.h"
#include "flange/results/resultlayout.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/designvalue.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"
#include "kit/units.h"
#include "tables/standard/flangeb165.h"

namespace {

using kit::placeTwips;

// Colours are written with red in the lowest byte, so 0xFFFF is red plus green, which is yellow.
// The two values below have the top bit set and are system colour numbers, not mixtures: setBack
// needs a case for each, as its default would unpack them into a nearly black shade.
constexpr quint32 kYellow = 0xFFFF;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kFrameInitial = 0x8000000A;


// The map is created on the first call, so a calculation can register itself during static
// initialisation without depending on the order in which source files are initialised.
std::map<QString, Flangeinput1::Procedure>& procedures() {
  static std::map<QString, Flangeinput1::Procedure> p;
  return p;
}

}  // namespace

// ---- dispatch ----

void Flangeinput1::registerProcedure(const QString& name, Procedure p) { procedures()[name] = std::move(p); }
// Tells a registered calculation from a name for which runProcedure would just check the input and
// show its notice.
bool Flangeinput1::hasProcedure(const QString& name) { return procedures().count(name) > 0; }

// Maps the three choices to a calculation name, or to an empty string when the case is not
// calculated. It works on option names alone and reads nothing from the window. Weld neck, PD 5500
// and a ring joint give calcasmewnrf, since the facing decides a row only for a full face or a
// flat face.
QString Flangeinput1::dispatchFor(const QString& code, const QString& type, const QString& facing) {
  struct Row {
    const char* first;
    const char* second;
    const char* procedure;
  };
  // First match wins: a full face goes to the full-face calculation of its
  // code whatever the type; under Div 2 the type decides, except a flat face.
  static const Row rows[] = {
      {"Optfullf", "Optasme", "calcasmefullf"}, {"Optfullf", "Opt5500", "calc5500fullf"},
      {"Optfullf", "Optcen", "calccenfullf"},   {"Optwn", "Optasme", "calcasmewnrf"},
      {"Optso", "Optasme", "calcasmesorf"},     {"Optwn", "Opt5500", "calcasmewnrf"},
      {"Optso", "Opt5500", "calcasmesorf"},     {"Optflatpl", "Optasme", "calcasmeflat"},
      {"Optwn", "Optasme2", "calcasme2"},       {"Optso", "Optasme2", "calcasme2"},
      {"Optflatf", "Optasme2", "calcasme2"},    {"Optwn", "Optcen", "calccenwnrf"},
      {"Optso", "Optcen", "calccensorf"},
  };
  // Execute opens only once a type and a facing are chosen; a case without
  // either (a damaged data file) runs nothing.
  if (type.isEmpty() || facing.isEmpty()) return {};
  // A lap joint (only a data file chooses one) is the loose ring of VIII-2
  // with a flat face; under a full face it would fall to a calculation of
  // another type (Appendix Y takes it for an integral flange).
  if (type == QLatin1String("Optlap") && !(code == QLatin1String("Optasme2") && facing == QLatin1String("Optflatf")))
    return {};
  // The option names of the three groups do not overlap, so a row can name two choices without
  // saying which group they belong to.
  auto isChosen = [&](const char* o) {
    const QString s = QString::fromLatin1(o);
    return s == code || s == type || s == facing;
  };
  // A weld neck with a full face under ASME VIII-1 fits both the first row and the fourth, and has
  // to take calcasmefullf, so the full-face rows must stay on top. Under VIII-2 a full face has no
  // row of its own and the type's row is used.
  for (const Row& r : rows)
    if (isChosen(r.first) && isChosen(r.second)) return QString::fromLatin1(r.procedure);
  // Cases that end here include a flat plate under PD 5500 without a full face, and any case with
  // no code, because each row needs one.
  return {};
}

// The name is recorded before the lookup, so called_ also holds names for which no calculation is
// registered.
void Flangeinput1::runProcedure(const QString& name) {
  called_.append(name);
  auto it = procedures().find(name);
  if (it != procedures().end()) {
    it->second(*this);
    return;
  }
  // A calculation not in the program yet: it still checks the input as every
  // one does, then says plainly that nothing was calculated.
  validinput();
  // A "no" left by the input check suppresses the notice. Commandexec_Click empties proceed_
  // first, so a refusal from an earlier run does not count here.
  if (proceed_ != QLatin1String("no"))
    app::showMessage(QStringLiteral("This flange calculation is not available in this version of the program: no results were calculated."));
}

void Flangeinput1::Commandexec_Click() {
  // Both texts belong to a single run and have to be empty before a calculation starts to fill
  // them.
  proceed_.clear();
  warning_.clear();
  // A blank Textca or Textl becomes a visible "0" before the choice of calculation, so the user
  // sees the value the run starts from.
  if (cell(QStringLiteral("Textca"))->text().isEmpty()) cell(QStringLiteral("Textca"))->setText(QStringLiteral("0"));
  if (cell(QStringLiteral("Textl"))->text().isEmpty()) cell(QStringLiteral("Textl"))->setText(QStringLiteral("0"));
  const QString name = dispatchFor(chosenCode(), chosenType(), chosenFacing());
  if (!name.isEmpty()) runProcedure(name);
  else refuseExecute();
}

// Goes from the missing choices to the unsupported combinations, so a case with neither type nor
// facing is told about the type first. The later branches can then rely on all three choices being
// present when they put captions into the text. Each branch sets the message and may replace the
// option that gets the focus, which starts out as the chosen code.
void Flangeinput1::refuseExecute() {
  const QString code = chosenCode(), type = chosenType(), facing = chosenFacing();
  // Some captions carry trailing blanks, such as "R F Spiral ", which would otherwise show inside
  // the quotes.
  auto caption = [this](const QString& o) { return QLatin1Char('"') + option(o)->text().trimmed() + QLatin1Char('"'); };
  // The first enabled option in the order given, or an empty name when all are greyed. The empty
  // name means that the focus is not moved.
  auto firstOpen = [this](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (option(QString::fromLatin1(n))->isEnabled()) return QString::fromLatin1(n);
    return QString();
  };
  QString text, focus = code;
  if (type.isEmpty()) {
    text = QStringLiteral("No flange type is chosen: choose one under \"Flange Type\".");
    focus = firstOpen({"Optwn", "Optso", "Optflatpl"});
  } else if (facing.isEmpty()) {
    text = QStringLiteral("No facing is chosen: choose one under \"Facing type\".");
    focus = firstOpen({"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"});
  } else if (code.isEmpty()) {
    // EN 13445 refused under English units leaves no code chosen.
    text = chosen(QStringLiteral("Opteng"))
               ? QStringLiteral("No analysis code is chosen: \"EN 13445\" takes Metric (SI) units only and this case is "
                                "in English units. Choose \"ASME VIII-1\", \"ASME VIII-2\" or \"PD 5500\" under "
                                "\"Analysis Code\".")
               : QStringLiteral("No analysis code is chosen: choose one under \"Analysis Code\".");
    focus = firstOpen({"Optasme", "Optasme2", "Opt5500", "Optcen"});
  } else if (type == QLatin1String("Optlap")) {
    // The window greys Lap Joint under every code: only a data file chooses
    // it, and only ASME VIII-2 with a flat face calculates it (as a loose ring).
    const bool div2 = code == QLatin1String("Optasme2");
    // Advises one step at a time. Under ASME VIII-2 the facing is what remains wrong, because a
    // flat face would have been dispatched. Under another code the code is named first, and a
    // facing that does not fit is reported at the next Execute.
    text = QStringLiteral("A %1 flange (chosen by a data file: the window does not offer it) is calculated under "
                          "\"ASME VIII-2\" with \"Flat Face\" only, not under %2 with %3: choose %4.")
               .arg(caption(type), caption(code), caption(facing),
                    div2 ? QStringLiteral("\"Flat Face\" under \"Facing type\"")
                         : QStringLiteral("\"ASME VIII-2\" under \"Analysis Code\""));
    focus = div2 ? QStringLiteral("Optflatf") : QStringLiteral("Optasme2");
  } else if (type == QLatin1String("Optflatpl") && code == QLatin1String("Optasme2")) {
    // With a flat face this plate would have matched the Optflatf row of the dispatch table, so
    // the cases that land here have another facing.
    text = QStringLiteral("A %1 with %2 is not calculated under %3: choose \"ASME VIII-1\" under \"Analysis Code\".")
               .arg(caption(type), caption(facing), caption(code));
  } else if (type == QLatin1String("Optflatpl")) {
    // Reached under PD 5500 and EN 13445. A full face is offered as a way out because both codes
    // have a full-face row that does not look at the type.
    text = QStringLiteral("A %1 with %2 is not calculated under %3: choose \"ASME VIII-1\" or \"ASME VIII-2\" under "
                          "\"Analysis Code\", or \"Full Face\" under \"Facing type\".")
               .arg(caption(type), caption(facing), caption(code));
  } else {
    text = QStringLiteral("%1 with %2 and %3 is not calculated: choose another code under \"Analysis Code\".")
               .arg(caption(type), caption(facing), caption(code));
  }
  // The target is handed over before the message is shown. A greyed option is skipped, since it
  // cannot take the focus.
  if (!focus.isEmpty())
    if (kit::OptionButton* o = option(focus); o->isEnabled()) kit::focusAfterMessage(o);
  kit::msgBox(QStringLiteral("Nothing was calculated. ") + text, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, kit::kMsgTitle, this);
}

// ---- construction ----

Flangeinput1::Flangeinput1() : kit::Form(QString::fromLatin1(kName)) {
  // Has to come first: declareDesignCells searches the window for its fields, and the calls after
  // it work on the finished controls.
  buildWindow();
  declareDesignCells();
  kit::declareUnitSystem(this, [this] { return chosen(QStringLiteral("Optsi")); });
  kit::showTextStart(this);
  kit::showFittedNumbers(this);
  kit::fitCaptions(this);
}

QLineEdit* Flangeinput1::cell(const QString& name) const { return ctl_.get<QLineEdit>(name); }
kit::OptionButton* Flangeinput1::option(const QString& name) const { return ctl_.get<kit::OptionButton>(name); }
kit::CheckBox* Flangeinput1::checkBox(const QString& name) const { return ctl_.get<kit::CheckBox>(name); }
QLabel* Flangeinput1::label(const QString& name) const {
  // Names missing from ctl_ are looked up in the sketch, so inpic_ must exist before such a label
  // is asked for.
  if (auto* l = qobject_cast<QLabel*>(ctl_.find(name))) return l;
  return inpic_->label(name);
}
QGroupBox* Flangeinput1::frame(const QString& name) const { return ctl_.get<QGroupBox>(name); }
QPushButton* Flangeinput1::button(const QString& name) const { return ctl_.get<QPushButton>(name); }
bool Flangeinput1::chosen(const QString& optionName) const { return option(optionName)->value(); }
double Flangeinput1::cellVal(const QString& name) const { return kit::Val(cell(name)->text()); }
QString Flangeinput1::designText(const QString& name) const { return kit::designText(cell(name)); }
double Flangeinput1::designVal(const QString& name) const { return kit::Val(designText(name)); }

// Translates the option names into the enums that the design rules take. A missing choice falls
// through to the last alternative, giving weld neck, RF flat and ASME Div 1. The result therefore
// cannot say that nothing was chosen, and a caller who cares must test the names first, as
// declareDesignCells does.
flange::DesignChoice Flangeinput1::designChoice() const {
  using namespace flange;
  DesignChoice d;
  const QString type = chosenType(), facing = chosenFacing(), code = chosenCode();
  d.type = type == QLatin1String("Optso")       ? FlangeType::SlipOn
           : type == QLatin1String("Optlap")    ? FlangeType::LapJoint
           : type == QLatin1String("Optflatpl") ? FlangeType::FlatPlate
                                                : FlangeType::WeldNeck;
  d.facing = facing == QLatin1String("Optrfsw")    ? Facing::RfSpiral
             : facing == QLatin1String("Optrtj")   ? Facing::RingJoint
             : facing == QLatin1String("Optflatf") ? Facing::FlatFace
             : facing == QLatin1String("Optfullf") ? Facing::FullFace
                                                   : Facing::RfFlat;
  d.code = code == QLatin1String("Opt5500")    ? DesignCode::Pd5500
           : code == QLatin1String("Optcen")   ? DesignCode::En13445
           : code == QLatin1String("Optasme2") ? DesignCode::AsmeDiv2
                                               : DesignCode::AsmeDiv1;
  return d;
}

// Covers the fields that exist at the moment of the call, so it belongs after buildWindow. The
// name is captured by value because the loop's string is gone when the question is asked, while
// the choices are read afresh at each question and follow a later change of option.
void Flangeinput1::declareDesignCells() {
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    const QString name = e->objectName();
    // Until a type and a facing are chosen there is no design to hide a box for.
    kit::declareTakesPart(e, [this, name] {
      return chosenType().isEmpty() || chosenFacing().isEmpty() || flange::boxTakesPart(designChoice(), name);
    });
  }
}
QString Flangeinput1::lbl(const QString& name) const { return label(name)->text(); }
void Flangeinput1::setLbl(const QString& name, const QString& text) { label(name)->setText(text); }

namespace {
// Takes the first option that is set, in list order. An empty result is what dispatchFor and
// refuseExecute understand as not chosen.
QString firstChosen(const Flangeinput1& w, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (w.chosen(QString::fromLatin1(n))) return QString::fromLatin1(n);
  return {};
}
}  // namespace

QString Flangeinput1::chosenCode() const { return firstChosen(*this, {"Optasme", "Optasme2", "Opt5500", "Optcen"}); }
QString Flangeinput1::chosenType() const { return firstChosen(*this, {"Optwn", "Optso", "Optlap", "Optflatpl"}); }
QString Flangeinput1::chosenFacing() const {
  return firstChosen(*this, {"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"});
}
// Asks about Optsi alone, so with neither unit option set the English factor applies.
double Flangeinput1::lengthFactor() const { return kit::units::lengthFactor(chosen(QStringLiteral("Optsi"))); }

// Gives back the number stored by setBack, not the colour in the palette, and 0 for a widget that
// has not been through setBack.
quint32 Flangeinput1::backColor(const QWidget* w) { return w->property("backColor").toUInt(); }

// Accepts a null widget, so a failed lookup by name may be passed straight in.
void Flangeinput1::setBack(QWidget* w, quint32 c) {
  if (!w) return;
  // The number is kept as given, because the palette holds the converted colour and a system
  // colour number could not be recovered from it.
  w->setProperty("backColor", c);
  QColor col;
  switch (c) {
    case 0x8000000F: col = QColor(240, 240, 240); break;
    case 0x80000005: col = QColor(255, 255, 255); break;
    case 0x8000000A: col = QColor(212, 208, 200); break;
    // Unpacks red from the lowest byte, then green, then blue: 0xFF0000 becomes (0, 0, 255), a
    // blue, and 0xFFFF00 becomes (0, 255, 255), a cyan.
    default: col = QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  }
  QPalette pal = w->palette();
  // A line edit paints its background from Base. Frames, options and buttons take Window and
  // Button, and need autoFillBackground or a plain widget would show its parent through.
  if (qobject_cast<QLineEdit*>(w)) {
    pal.setColor(QPalette::Base, col);
  } else {
    pal.setColor(QPalette::Window, col);
    pal.setColor(QPalette::Button, col);
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

// Builds the controls and registers them in one step. A control that skips ctl_ cannot be found by
// cell, option, button or the other lookups.
void Flangeinput1::add(QWidget* parent, std::initializer_list<kit::Row> rows) {
  ctl_.add(kit::build(parent, rows));
}

// The order of the steps counts: a frame is added before its contents, because they look it up by
// name, and the handlers are connected at the very end.
void Flangeinput1::buildWindow() {
  using kit::Kind;
  setWindowTitle(QStringLiteral("Flange Design and Analysis"));
  resize(kit::twipsToPixelsX(11892), kit::twipsToPixelsY(8208));
  // The face the results windows and reports use (metric-compatible with
  // Arial), so that the layout in twips holds its captions on every system.
  flangeui::useWindowFont(this);

  // Positions and sizes are in twips relative to the parent, which is why the options inside the
  // frames start near 100, 260 wherever their frame stands.
  add(this, {
      {"Frame1", Kind::Frame, "Select Units", 120, 120, 1455, 855},
      {"Frame7", Kind::Frame, "Design Basis", 120, 1080, 1455, 975},
      {"Frame2", Kind::Frame, "Analysis Code", 120, 2280, 1455, 1455},
      {"Frame3", Kind::Frame, "Flange Type", 120, 3840, 1455, 1335},
      {"Frame4", Kind::Frame, "Facing type", 120, 5280, 1455, 1575},
      {"Frame6", Kind::Frame, "Design Loads", 120, 6960, 1455, 1095},
  });
  add(frame(QStringLiteral("Frame1")), {
      {"Opteng", Kind::Option, "English ", 100, 260, 1300, 255},
      {"Optsi", Kind::Option, "Metric (SI)", 100, 540, 1300, 255},
  });
  add(frame(QStringLiteral("Frame7")), {
      {"Commstd", Kind::Button, "Standard", 120, 240, 1215, 315},
      {"Commuser", Kind::Button, "User Design", 120, 600, 1215, 315},
  });
  add(frame(QStringLiteral("Frame2")), {
      {"Optasme", Kind::Option, "ASME VIII-1", 100, 260, 1300, 255},
      {"Optasme2", Kind::Option, "ASME VIII-2", 100, 540, 1300, 255},
      {"Opt5500", Kind::Option, "PD 5500", 100, 820, 1300, 255},
      {"Optcen", Kind::Option, "EN 13445", 100, 1100, 1300, 255},
  });
  add(frame(QStringLiteral("Frame3")), {
      {"Optwn", Kind::Option, "Weld Neck", 100, 260, 1300, 255},
      {"Optso", Kind::Option, "Slip-on", 100, 520, 1300, 255},
      {"Optlap", Kind::Option, "Lap Joint", 100, 780, 1300, 255},
      {"Optflatpl", Kind::Option, "Flat Plate", 100, 1040, 1300, 255},
  });
  add(frame(QStringLiteral("Frame4")), {
      {"Optrfflat", Kind::Option, "RF - Flat", 100, 260, 1300, 255},
      {"Optrfsw", Kind::Option, "R F Spiral ", 100, 520, 1300, 255},
      {"Optrtj", Kind::Option, "R. T. J.", 100, 780, 1300, 255},
      {"Optflatf", Kind::Option, "Flat Face", 100, 1040, 1300, 255},
      {"Optfullf", Kind::Option, "Full Face", 100, 1300, 1300, 255},
  });
  add(frame(QStringLiteral("Frame6")), {
      {"Optponly", Kind::Option, "Pressure", 100, 260, 1300, 255},
      {"Optpw", Kind::Option, "Pres. + Wgt.", 100, 520, 1300, 255},
      {"Optcomb", Kind::Option, "Combined ", 100, 780, 1300, 255},
  });
  for (const char* n : {"Frame1", "Frame7", "Frame2", "Frame3", "Frame4", "Frame6", "Opteng", "Optsi", "Optasme",
                        "Optasme2", "Opt5500", "Optcen", "Optwn", "Optso", "Optlap", "Optflatpl", "Optrfflat",
                        "Optrfsw", "Optrtj", "Optflatf", "Optfullf", "Optponly", "Optpw", "Optcomb"})
    setBack(ctl_.get(n), kFrameInitial);
  // Chosen while no Click handler is connected yet, so these starting choices set nothing off.
  option(QStringLiteral("Optasme"))->setValue(true);
  option(QStringLiteral("Optponly"))->setValue(true);

  // Geometry diagram with its hidden state labels and the through-hub length.
  inpic_ = kit::adopt(new flange::FlangeSketch(this, this), {"inpic", Kind::Own, "", 1800, 1200, 5415, 6375});
  // Registers the sketch under its name as well. The labels added next become its children and
  // move with it.
  ctl_.add(inpic_);
  add(inpic_, {
      {"Label1", Kind::Label, "Geometry Diagram", 0, 0, 1815, 240, {.bold = kit::Face::Bold}},
      {"Label28", Kind::Label, "", 0, 240, 2700, 240},
      {"Label29", Kind::Label, "", 0, 480, 2700, 240},
      {"Label30", Kind::Label, "", 0, 720, 2700, 240},
      {"Label11", Kind::Label, "Label11", 120, 6360, 600, 240, {.hidden = true}},
      {"Label12", Kind::Label, "Label12", 120, 6360, 600, 240, {.hidden = true}},
      {"Label13", Kind::Label, "Label13", 120, 6360, 600, 240, {.hidden = true}},
      {"Label14", Kind::Label, "Label14", 120, 6360, 600, 240, {.hidden = true}},
      {"Labelthlcomm", Kind::Label, "THL is the sum of L + h + t + rf (as appropriate)", 120, 6060, 3375, 240,
       {.pointSize = 7}},
      {"Labeldimthl", Kind::Label, "THL", 3720, 6060, 420, 240, {.prompts = "Textthl"}},
      {"Label45", Kind::Label, "", 5040, 6060, 360, 240},
      {"Textthl", Kind::Field, "", 4200, 6000, 735, 285,
       {.disabled = true, .range = {kit::Quantity::FlangeDimension, kit::Unit::Mm, kit::Unit::In}}},
  });

  add(this, {
      {"Texttitl1", Kind::Field, "Project / Description", 1800, 120, 5415, 285, {.accessible = "Title line 1", .range = {kit::Quantity::Text}}},
      {"Texttitl2", Kind::Field, "Calculation Details", 1800, 480, 5415, 285, {.accessible = "Title line 2", .range = {kit::Quantity::Text}}},
      {"Label7", Kind::Label, "File name:", 1800, 850, 800, 255},
      {"filename", Kind::Label, "", 2640, 850, 4575, 255},
      {"Textdef", Kind::Field, "    Default value only", 1800, 7710, 1815, 285,
       {.disabled = true, .range = {kit::Quantity::Text}}},
      {"Frame5", Kind::Frame, "Input Data", 7440, 120, 4335, 7335},
  });
  // Paints the box cyan.
  setBack(cell(QStringLiteral("Textdef")), 0xFFFF00);
  setBack(frame(QStringLiteral("Frame5")), kFrameInitial);
  buildCells();

  // Settings panel and the transfer holder.
  add(this, {{"Frame8", Kind::Frame, "Set-up File", 1920, 4560, 5415, 2535}});
  QGroupBox* f8 = frame(QStringLiteral("Frame8"));
  setBack(f8, kFrameInitial);
  setBack(f8, 0xFF0000);
  {
    // White on the blue, the focus mark with the captions: the window's
    // highlight blue would not show here.
    QPalette pal = f8->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Highlight, Qt::white);
    f8->setPalette(pal);
  }
  // One text serves as both caption and tip, so the two cannot drift apart.
  constexpr const char* kBsc =
      "If checked, Bolt Spacing Correction Factor Bsc and limit Bsmax will be applied in all relevant ASME "
      "calculation cases.  Default is NOT considered.          (New for Version 4)";
  constexpr const char* kExt =
      "If checked, include equivalent pressure due to external loads in all pressure equations (a conservative "
      "approach). If unchecked, equivalent pressure will be excluded from gasket seating loads.";
  constexpr const char* kLock = "Lock geometry cells for standard flange dimensions";
  add(f8, {
      // The two long captions run on over three and four lines.
      {"Checkbsc", Kind::Check, kBsc, 120, 240, 5175, 780, {.tip = kBsc, .wrap = true}},
      {"Checkext", Kind::Check, kExt, 120, 1020, 5175, 1020, {.tip = kExt, .wrap = true, .checked = true}},
      {"Checklockstd", Kind::Check, kLock, 120, 2100, 4320, 300, {.tip = kLock, .checked = true}},
      {"Command2", Kind::Button, "OK", 4560, 2040, 735, 375},
  });
  f8->hide();
  kit::holdFocusWhileShown(f8);

  // Stays out of sight: its labels are storage for the texts of a picked standard flange and for a
  // few state words. They start out holding their own names, so they need clearing before their
  // content means anything.
  add(this, {{"Frame9", Kind::Frame, "Transfer file", 2520, 2400, 4575, 4695, {.hidden = true}}});
  QGroupBox* f9 = frame(QStringLiteral("Frame9"));
  setBack(f9, kFrameInitial);
  // Stacks the labels 180 twips apart: the first stands at 240 and the last of the 24 at 4380,
  // inside the frame's height of 4695.
  int row = 0;
  for (const char* n : {"lbltrcodis", "lbltrrate", "lbltrpipeod", "lbltrapiminbore", "lbltrapibtype", "lbltrbso",
                        "lbltrthlwn", "lbltrthlso", "lbltrdimt", "lbltrdimg1", "lbltrdimrfrtj", "lbltrdimfdrf",
                        "lbltrdimfdrtj", "lbltrdimg", "lbltrdimw", "lbltrflgasid", "lbltrflgasod", "lbltrswgasid",
                        "lbltrswgasod", "lbltrnombore", "lbltrapirxw", "temp1", "temp2", "gotstdone"})
    add(f9, {{n, Kind::Label, n, 120, 240.0 + 180 * row++, 2000, 180}});

  // Bottom row of buttons.
  add(this, {
      {"Command1", Kind::Button, "Refresh", 5520, 7680, 735, 375},
      {"Commandsetup", Kind::Button, "Set-up", 6360, 7680, 855, 375,
       {.tip = "Set Bolt Spacing Correction useage and geometry operation here."}},
      {"Commandexec", Kind::Button, "Execute", 7440, 7560, 975, 540, {.tip = "Execute"}},
      {"Command5", Kind::Button, "?", 8520, 7560, 495, 540, {.tip = "Help"}},
      {"calc", Kind::Button, "Calc", 9120, 7560, 615, 540, {.tip = "Calculator"}},
      {"Command4", Kind::Button, "Open", 9840, 7560, 495, 540, {.tip = "Read from file"}},
      {"Command7", Kind::Button, "Save", 10440, 7560, 495, 540, {.tip = "Save to file"}},
      {"Command3", Kind::Button, "Clear ", 11040, 7560, 735, 540},
  });

  // Handlers, connected once every control holds its design value.
  auto onClick = [this](const char* name, void (Flangeinput1::*h)()) {
    connect(button(QString::fromLatin1(name)), &QPushButton::clicked, this, h);
  };
  onClick("Commandexec", &Flangeinput1::Commandexec_Click);
  onClick("Commstd", &Flangeinput1::Commstd_Click);
  onClick("Commuser", &Flangeinput1::Commuser_Click);
  onClick("Command3", &Flangeinput1::Command3_Click);
  onClick("Command4", &Flangeinput1::Command4_Click);
  onClick("Command7", &Flangeinput1::Command7_Click);
  onClick("Commandsetup", &Flangeinput1::Commandsetup_Click);
  onClick("Command2", &Flangeinput1::Command2_Click);
  onClick("Command1", &Flangeinput1::Command1_Click);
  onClick("Command5", &Flangeinput1::Command5_Click);
  onClick("calc", &Flangeinput1::calc_Click);
  connect(checkBox(QStringLiteral("Checklockstd")), &kit::CheckBox::Click, this, &Flangeinput1::Checklockstd_Click);
  const std::pair<const char*, void (Flangeinput1::*)()> opts[] = {
      {"Optsi", &Flangeinput1::Optsi_Click},         {"Opteng", &Flangeinput1::Opteng_Click},
      {"Optasme", &Flangeinput1::Optasme_Click},     {"Optasme2", &Flangeinput1::Optasme2_Click},
      {"Opt5500", &Flangeinput1::Opt5500_Click},     {"Optcen", &Flangeinput1::Optcen_Click},
      {"Optwn", &Flangeinput1::Optwn_Click},         {"Optso", &Flangeinput1::Optso_Click},
      {"Optlap", &Flangeinput1::Optlap_Click},       {"Optflatpl", &Flangeinput1::Optflatpl_Click},
      {"Optrfflat", &Flangeinput1::Optrfflat_Click}, {"Optrfsw", &Flangeinput1::Optrfsw_Click},
      {"Optrtj", &Flangeinput1::Optrtj_Click},       {"Optflatf", &Flangeinput1::Optflatf_Click},
      {"Optfullf", &Flangeinput1::Optfullf_Click},
  };
  // Qt runs the slots of one signal in the order of connection: the option's own handler, then the
  // blanking of unused boxes, then the THL sum. Connected the other way round, the sum would still
  // contain lengths that are about to be emptied.
  for (const auto& [name, h] : opts) connect(option(QString::fromLatin1(name)), &kit::OptionButton::Click, this, h);
  // A box the code, type and facing chosen have no use for shows blank, not
  // what an earlier design left in it.
  for (const char* n : {"Optasme", "Optasme2", "Opt5500", "Optcen", "Optwn", "Optso", "Optlap", "Optflatpl",
                        "Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"})
    connect(option(QString::fromLatin1(n)), &kit::OptionButton::Click, this,
            [this] { kit::emptyBoxesOutOfDesign(this); });
  // A THL shown follows the lengths the type and facing chosen have.
  for (const char* n : {"Optwn", "Optso", "Optlap", "Optflatpl", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf",
                        "Optfullf"})
    connect(option(QString::fromLatin1(n)), &kit::OptionButton::Click, this, [this] {
      // A blank THL stays blank, so merely choosing a type or facing does not put a sum into it.
      if (!cell(QStringLiteral("Textthl"))->text().isEmpty()) sumThl();
    });
}

// ---- opening, closing, resizing ----

void Flangeinput1::formLoad() {
  // Prepares a fresh case: input cleared, units taken from the menu, then the later steps locked,
  // so that the design basis is the next thing to choose.
  formmain* menu = app::mainMenu();
  kit::centreOnMenu(this);
  clearflange();
  typeChosen_.clear();
  facingChosen_.clear();
  // Any other word from the menu leaves both unit options as they are.
  if (menu->units() == QLatin1String("si"))
    option(QStringLiteral("Optsi"))->setValue(true);
  else if (menu->units() == QLatin1String("eng"))
    option(QStringLiteral("Opteng"))->setValue(true);
  option(QStringLiteral("Optlap"))->setEnabled(false);
  setVisibleNames({QStringLiteral("Label65"), QStringLiteral("Texteb"), QStringLiteral("Label66")}, false);
  // Facing, input data and Execute wait for the choices before them. The type frame is locked a
  // few lines below for the same reason.
  setEnabledNames({QStringLiteral("Frame4"), QStringLiteral("Frame5"), QStringLiteral("Commandexec")}, false);
  frame(QStringLiteral("Frame8"))->setEnabled(true);
  frame(QStringLiteral("Frame8"))->hide();
  frame(QStringLiteral("Frame3"))->setEnabled(false);
  frame(QStringLiteral("Frame9"))->hide();
  setVisibleNames({QStringLiteral("Label29"), QStringLiteral("Label30")}, false);
  // An empty Label13 tells the design basis handlers that no data file is involved, so they clear
  // and lock as for a new case.
  setLbl(QStringLiteral("Label13"), QString());
  placeTwips(inpic_, 1800, 1200, 5415, 6375);
  cell(QStringLiteral("Textdef"))->hide();
  frame(QStringLiteral("Frame7"))->setEnabled(true);
  // Yellow marks the step that is due. Both design basis handlers set the frame back to the button
  // colour.
  setBack(frame(QStringLiteral("Frame7")), kYellow);
  setVisibleNames({QStringLiteral("Label67"), QStringLiteral("Label68"), QStringLiteral("Textec")}, true);
  kit::form<check>();
}

// The question is asked whatever the reason for closing. A no redraws the sketch and returns
// false, which keeps the window open.
bool Flangeinput1::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) {
    retrieve();
    return false;
  }
  // The helper windows go before this one, so none is left behind to hand its data to a window
  // that has closed.
  for (const char* n : {"Calculator", "Filemanager", "flangeb165"}) kit::Forms::unload(QString::fromLatin1(n));
  // The results go with every window hung on them, the print window too.
  asmeout1::closeWithCompanions();
  app::mainMenu()->freeallbuttons();
  return true;
}

void Flangeinput1::formUnload() {}

void Flangeinput1::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  // Two guards: inResize_ stops a nested resize set off by the work below, and the lookup skips
  // resize events that arrive before the window is known to Forms.
  if (inResize_ || !kit::Forms::find(QString::fromLatin1(kName))) return;
  inResize_ = true;
  for (const char* n : {"Calculator", "Filemanager", "flangeb165"}) kit::Forms::unload(QString::fromLatin1(n));
  // The results go with every window opened from them: print, warnings,
  // blind, graphs, value displays.
  dropResults();
  // The redraw comes after the dependent windows are gone and still inside the guard.
  retrieve();
  inResize_ = false;
}

// ---- redraw ----

void Flangeinput1::retrieve() {
  using flange::FlangeSketch;
  FlangeSketch& s = *inpic_;
  // Starts from a refreshed sketch and draws in layers: the pieces of the type, then facing and
  // gasket, then the dimension lines. sketchcolour holds until it is changed, so it has to be set
  // ahead of the calls it is meant for.
  s.refresh();
  // The flat plate's pipe walls take the redraw's own fill.
  if (chosen(QStringLiteral("Optflatpl")))
    for (int n : {1, 2}) s.shape(n).fillColour = QColor(0, 192, 192);
  for (const char* t : {"Optwn", "Optso", "Optlap", "Optflatpl"})
    if (chosen(QString::fromLatin1(t))) s.typePieces(QString::fromLatin1(t));
  // Both raised faces share the face and the dimension lines and differ just in the gasket drawn
  // between them.
  if (chosen(QStringLiteral("Optrfflat")) || chosen(QStringLiteral("Optrfsw"))) {
    s.sketchcolour = FlangeSketch::black();
    s.plotraisedface();
    if (chosen(QStringLiteral("Optrfflat")))
      s.drawflatgas();
    else
      s.drawswgas();
    s.sketchcolour = FlangeSketch::blue();
    s.plotdimfd();
    s.plotrfgasdims();
    s.plotrfdims();
  }
  if (chosen(QStringLiteral("Optrtj"))) {
    s.sketchcolour = FlangeSketch::black();
    s.plotrtjfacing();
    s.drawrtjgas();
    s.sketchcolour = FlangeSketch::blue();
    s.plotdimg();
    s.plotdimfd();
    s.plotrtjgasdims();
    s.plotrfdims();
  }
  if (chosen(QStringLiteral("Optflatf"))) {
    s.drawflatgas();
    s.plotfullface();
    s.sketchcolour = FlangeSketch::blue();
    s.plotrfgasdims();
  }
  // The full gasket is drawn under PD 5500 alone. The other codes get the face and the dimension
  // lines from the block below.
  if (chosen(QStringLiteral("Optfullf")) && chosen(QStringLiteral("Opt5500"))) s.drawfullgas();
  if (chosen(QStringLiteral("Optfullf"))) {
    s.plotfullface();
    s.sketchcolour = FlangeSketch::blue();
    s.plotffgasdims();
  }
  inputwhite();
}

// ---- buttons ----

void Flangeinput1::datafound() {
  // Says and changes nothing when typeGuarded refuses.
  if (!typeGuarded()) return;
  kit::msgBox(QStringLiteral("A standard flange design was requested and no database or data set has been "
                             "identified. Please select a database, then rating and size. To abort the database "
                             "extraction process, press Clear. This will re-start the input process."),
              kit::MsgButtons::Ok, kit::MsgIcon::Critical, kit::kMsgTitle, this);
  // After the message the standard route starts over as if its button had been pressed, including
  // the clearing of the input for a case that is not from a file.
  Commstd_Click();
}

// Opens the standard flange route: sets the lock box, clears the old case, freezes units and
// basis, and shows the picker with the units it has to deliver.
void Flangeinput1::Commstd_Click() {
  // The design basis frame, and this button with it, is locked below.
  const kit::PassFocusOn passOn(this);
  // The cast gives null when the loaded form is not the picker, so each later use is guarded and
  // the route goes on without it.
  auto* picker = qobject_cast<flangeb165*>(kit::Forms::load(QString::fromLatin1(flangeb165::kName)));
  if (picker) picker->setWherefrom(QStringLiteral("flange"));
  setLbl(QStringLiteral("gotstdone"), QStringLiteral("no"));
  setCheck(QStringLiteral("Checklockstd"), 1);
  setVisibleNames({QStringLiteral("Label28"), QStringLiteral("Label29"), QStringLiteral("Label30")}, true);
  // For a case from a data file the whole block is skipped, since clearing the input would wipe
  // the values that were loaded.
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) {
    setLbl(QStringLiteral("Label11"), QStringLiteral("Standard"));
    clearflange();
    killchoice();
    killinput();
    frame(QStringLiteral("Frame3"))->setEnabled(true);
    // The units are frozen together with the basis, because the picker is told them right after
    // this and its lengths would not fit a unit changed later.
    setEnabledNames({QStringLiteral("Frame1"), QStringLiteral("Frame7"), QStringLiteral("Commuser")}, false);
    if (picker) {
      // "E" for English, "M" for metric, and a null string when neither option is set.
      picker->setUnitsCode(chosen(QStringLiteral("Opteng"))  ? QStringLiteral("E")
                           : chosen(QStringLiteral("Optsi")) ? QStringLiteral("M")
                                                             : QString());
      picker->show();
    }
    retrieve();
  }
  setBack(frame(QStringLiteral("Frame7")), kButtonFace);
  setLbl(QStringLiteral("temp2"), lbl(QStringLiteral("Label11")));
  basistotype();
  retrieve();
}

void Flangeinput1::Commuser_Click() {
  // The design basis frame, and this button with it, is locked below.
  const kit::PassFocusOn passOn(this);
  // Raised for the length of this handler, so that code called from here can tell who is calling.
  // An early return added below would leave it set.
  commuserDown_ = true;
  setLbl(QStringLiteral("Label11"), QStringLiteral("User"));
  // A user design has no standard dimensions to lock, so the box is cleared first and then greyed.
  setCheck(QStringLiteral("Checklockstd"), 0);
  checkBox(QStringLiteral("Checklockstd"))->setEnabled(false);
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) {
    // Label14 holds "write" from a save until the next Clear. With the word there the entered
    // values are kept, so a saved case can be carried on as a user design.
    if (lbl(QStringLiteral("Label14")).isEmpty()) {
      clearflange();
      killchoice();
      killinput();
    }
    button(QStringLiteral("Commstd"))->setEnabled(false);
    frame(QStringLiteral("Frame3"))->setEnabled(true);
    setEnabledNames({QStringLiteral("Frame1"), QStringLiteral("Frame7")}, false);
    setLbl(QStringLiteral("Label28"), QStringLiteral("User Defined"));
    label(QStringLiteral("Label28"))->show();
    setVisibleNames({QStringLiteral("Label29"), QStringLiteral("Label30")}, false);
    setBack(frame(QStringLiteral("Frame7")), kButtonFace);
  }
  // Runs for a new case and for one from a file alike, as it stands outside the block above.
  basistotype();
  commuserDown_ = false;
}

void Flangeinput1::Command3_Click() {
  // The results belong to the case about to be cleared, so they are closed before any input
  // changes.
  dropResults();
  // A pick made after Clear would land in a window no longer asking for one.
  closePicker();
  typeCode_.clear();
  option(QStringLiteral("Optponly"))->setValue(true);
  setEnabledNames({QStringLiteral("Opteng"), QStringLiteral("Optsi")}, true);
  cell(QStringLiteral("Textdef"))->hide();
  // The state words must go before killinput is called below. With "write" in Label14 it would
  // return without clearing, and with "User" in Label11 it would write "User Defined" back into
  // Label28.
  setLbl(QStringLiteral("Label14"), QString());
  setLbl(QStringLiteral("Label13"), QString());
  setLbl(QStringLiteral("Label11"), QString());
  clearface();
  killchoice();
  killinput();
  resetchoice();
  setEnabledNames({QStringLiteral("Commstd"), QStringLiteral("Commuser"), QStringLiteral("Frame1")}, true);
  // Comes after resetchoice, which has enabled the options themselves. Locking their frame keeps
  // the flange type waiting for the design basis.
  setEnabledNames({QStringLiteral("Frame3"), QStringLiteral("Textthl")}, false);
  setEnabledNames({QStringLiteral("Checkext"), QStringLiteral("Checklockstd"), QStringLiteral("Opt5500")}, true);
  inputgrey();
  greyframes();
  kit::showFileCaption(label(QStringLiteral("filename")), QString());
  setVisibleNames({QStringLiteral("Label65"), QStringLiteral("Texteb"), QStringLiteral("Label66")}, false);
  setEnabledNames({QStringLiteral("Opteng"), QStringLiteral("Optsi")}, true);
  // resetchoice has enabled all four types, so Lap Joint has to be greyed again afterwards.
  option(QStringLiteral("Optlap"))->setEnabled(false);
  setLbl(QStringLiteral("temp1"), QString());
  setLbl(QStringLiteral("temp2"), QString());
  clearflange();
  // The next case starts from the units step, then the design basis again.
  frame(QStringLiteral("Frame7"))->setEnabled(true);
}

// The second argument is false for reading and true for saving, as in Command7_Click.
void Flangeinput1::Command4_Click() { Filemanager::open(QStringLiteral("flg"), false); }

void Flangeinput1::prepareRead() {
  // Stays true until finishRead, so the two have to be called as a pair around the loading of the
  // values.
  readingFile_ = true;
  codeNoteSaid_ = false;
  cell(QStringLiteral("Textdef"))->hide();
  // A full Clear empties the old case. It also empties Label13 and unlocks frames, so the "read"
  // mark and the locks below have to follow it.
  Command3_Click();
  setCheck(QStringLiteral("Checklockstd"), 0);
  setLbl(QStringLiteral("Label13"), QStringLiteral("read"));
  setEnabledNames({QStringLiteral("Frame1"), QStringLiteral("Frame7")}, false);
  setBack(frame(QStringLiteral("Frame7")), kButtonFace);
  // Type and facing come from the file and stay locked, while code, data, loads and Execute are
  // opened so that the loaded case can be altered and run.
  setEnabledNames({QStringLiteral("Frame3"), QStringLiteral("Frame4")}, false);
  setEnabledNames({QStringLiteral("Frame2"), QStringLiteral("Frame5"), QStringLiteral("Frame6"),
                   QStringLiteral("Commandexec")},
                  true);
}

// Settles the window after the values have arrived. The unused boxes are blanked before THL is
// summed, so that leftovers in them do not count, and a blank Textec is filled last.
void Flangeinput1::finishRead() {
  readingFile_ = false;
  // The file holds 0 for a box its design has no use for: shown blank.
  kit::emptyBoxesOutOfDesign(this);
  // A file of a design whose hidden boxes still held an earlier design's
  // lengths gave its THL with them.
  if (!cell(QStringLiteral("Textthl"))->text().isEmpty()) sumThl();
  // The blank may come from the file or from the blanking above. Either way the box ends up with a
  // "0".
  if (cell(QStringLiteral("Textec"))->text().isEmpty()) cell(QStringLiteral("Textec"))->setText(QStringLiteral("0"));
  frame(QStringLiteral("Frame3"))->setEnabled(false);
  setVisibleNames({QStringLiteral("Label28"), QStringLiteral("Label29"), QStringLiteral("Label30")}, true);
  // The loaded numbers belong to the file's units, so the unit options are closed.
  setEnabledNames({QStringLiteral("Optsi"), QStringLiteral("Opteng")}, false);
}

void Flangeinput1::Command7_Click() {
  // Set before the file window opens. From then on the entered data is protected from killinput
  // until Clear removes the word.
  setLbl(QStringLiteral("Label14"), QStringLiteral("write"));
  Filemanager::open(QStringLiteral("flg"), true);
}

void Flangeinput1::Commandsetup_Click() {
  QGroupBox* f8 = frame(QStringLiteral("Frame8"));
  // Placed afresh at each opening and then raised, because the panel overlaps the sketch and the
  // edge of the input data frame.
  placeTwips(f8, 2640, 2880, 5415, 2535);
  f8->show();
  f8->raise();
}

void Flangeinput1::Command2_Click() {
  frame(QStringLiteral("Frame8"))->hide();
  retrieve();
}

void Flangeinput1::Command1_Click() { retrieve(); }

void Flangeinput1::Command5_Click() {
  auto* help = kit::form<flghelpfile>();
  // The help window is told where the call comes from before it is shown.
  help->setFrom(QStringLiteral("flg"));
  help->show();
  retrieve();
}

void Flangeinput1::calc_Click() { kit::showCalculatorBeside(this); }

void Flangeinput1::Checklockstd_Click() {
  // An unchecked box frees the geometry cells, any other state locks them.
  if (checkBox(QStringLiteral("Checklockstd"))->value() == 0)
    enablevals();
  else
    disablevals();
}

// Writes just when the state differs, so a repeated call does not disturb the box or anything that
// hangs on its change.
void Flangeinput1::setCheck(const QString& name, int v) {
  kit::CheckBox* c = checkBox(name);
  if (c->value() != v) c->setValue(v);
}

// ---- resets ----

void Flangeinput1::dropResults() { asmeout1::closeWithCompanions(); }

// Clears type and facing. The code, the units and the design loads keep their choice.
void Flangeinput1::killchoice() {
  for (const char* n : {"Optwn", "Optso", "Optlap", "Optflatpl", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf",
                        "Optfullf"})
    option(QString::fromLatin1(n))->setValue(false);
}

void Flangeinput1::killinput() {
  // After a save was asked for the method leaves everything in place, the picker's labels and
  // thlNoFacing_ included.
  if (lbl(QStringLiteral("Label14")) == QLatin1String("write")) return;
  for (const char* n : {"Label28", "Label29", "Label30"}) setLbl(QString::fromLatin1(n), QString());
  // The design basis stays what it is: a user design keeps its word on the
  // page whatever type was chosen after it.
  if (lbl(QStringLiteral("Label11")) == QLatin1String("User"))
    setLbl(QStringLiteral("Label28"), QStringLiteral("User Defined"));
  // The two title lines are not in this list, so the project text survives a change of design
  // basis as far as this method goes.
  for (const char* n : {"Texta", "Textb", "Textc", "Textpdo", "Textg0", "Textg1", "Textl", "Texth", "Textt",
                        "Textrf", "Textca", "Texte", "Textec", "Textgdi", "Textgdo", "Textg", "Textw", "Textm",
                        "Texty", "Textfd", "Textnb", "Textbd", "Textba", "Textbhd", "Textp", "Textmo", "Textfo",
                        "Textfc", "Textfh", "textbc", "Textbh", "Textthl"})
    cell(QString::fromLatin1(n))->setText(QString());
  for (const char* n : {"lbltrcodis", "lbltrrate", "lbltrflgasid", "lbltrflgasod", "lbltrswgasid", "lbltrswgasod",
                        "lbltrdimg1", "lbltrthlso", "lbltrthlwn", "lbltrdimt", "lbltrdimfdrf", "lbltrdimfdrtj",
                        "lbltrdimrfrtj", "lbltrdimg", "lbltrdimw", "lbltrnombore", "lbltrpipeod"})
    setLbl(QString::fromLatin1(n), QString());
  // The length belongs to the flange just cleared. standFaceDims adds the facing height to such a
  // value, so a leftover would give the next flange a wrong THL.
  thlNoFacing_ = 0;
}

void Flangeinput1::resetchoice() {
  frame(QStringLiteral("Frame1"))->setEnabled(true);
  for (const char* n : {"Optwn", "Optso", "Optlap", "Optflatpl", "Optasme", "Opt5500", "Optcen", "Optrfflat",
                        "Optrfsw", "Optrtj", "Optflatf", "Optfullf"})
    option(QString::fromLatin1(n))->setEnabled(true);
  // Yellow points the user back to the units, the first step of a new case.
  setBackNames({QStringLiteral("Frame1"), QStringLiteral("Opteng"), QStringLiteral("Optsi")}, kYellow);
}

// Finds a control of any kind by name and falls back on the sketch's own labels, so mixed lists of
// frames, cells and labels can be passed to the two methods below.
QWidget* Flangeinput1::control(const QString& name) const {
  if (QWidget* w = ctl_.find(name)) return w;
  return label(name);
}

void Flangeinput1::setEnabledNames(const QStringList& names, bool on) {
  // A name for which the lookup gives null is passed over, and the rest of the list is still
  // handled.
  for (const QString& n : names)
    if (QWidget* w = control(n)) w->setEnabled(on);
}

void Flangeinput1::setVisibleNames(const QStringList& names, bool on) {
  for (const QString& n : names)
    if (QWidget* w = control(n)) w->setVisible(on);
}

void Flangeinput1::setBackNames(const QStringList& names, quint32 colour) {
  // Asks ctl_ directly, so unlike the two methods above it does not reach a label that the sketch
  // alone knows.
  for (const QString& n : names) setBack(ctl_.get(n), colour);
}
