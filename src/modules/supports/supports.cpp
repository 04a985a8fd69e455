#include "modules/supports/supports.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/printdata.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "kit/ui/boxmeaning.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/celltext.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"
#include "modules/supports/supportscaptionscalc.h"
#include "modules/supports/supportspictures.h"
#include "modules/supports/trunnioncalc.h"
#include "tables/pipedata/pipedata.h"

namespace {

using kit::Kind;
using kit::Look;
using kit::Quantity;
using kit::Unit;

constexpr int kGrey = 0x808080;
constexpr int kLightGrey = 0xC0C0C0;
constexpr int kBlueText = 0xFF0000;
constexpr int kRedText = 0x0000FF;
constexpr int kYellow = 0x00FFFF;

const Look kBold{.bold = kit::Face::Bold};
const Look kPlain{.bold = kit::Face::Plain};
const Look kValue{.bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter};
const Look kSmall{.pointSize = 7, .bold = kit::Face::Plain};

const QString kProjectTitle = QStringLiteral("Project / Description:");
const QString kDetailsTitle = QStringLiteral("Calculation Details:");

// One input row: prompt, box, unit label and the box's range, in twips
// within its frame.
struct InputRow {
  const char* prompt;
  const char* promptText;
  const char* box;
  const char* unit;
  QLineEdit** member;
  kit::FieldRange range;
};

constexpr kit::FieldRange kDiameter{Quantity::PipeDiameter, Unit::Mm, Unit::In};
constexpr kit::FieldRange kWall{Quantity::PipeWallThickness, Unit::Mm, Unit::In};
constexpr kit::FieldRange kSupportLength{Quantity::SupportLength, Unit::Mm, Unit::In};
constexpr kit::FieldRange kPlate{Quantity::SupportPlateThickness, Unit::Mm, Unit::In};
constexpr kit::FieldRange kTolerance{.quantity = Quantity::MillTolerance, .adviceBelow = kit::kToleranceInPercent};
constexpr kit::FieldRange kLoad{Quantity::TrunnionForce, Unit::N, Unit::Lbf};
constexpr kit::FieldRange kWeldLeg{Quantity::AttachmentWeldLeg, Unit::Mm, Unit::In};

void addInputs(kit::RowList& rows, std::initializer_list<InputRow> list, double promptWidth, double boxLeft,
               double unitLeft, double top = 300, double pitch = 330) {
  for (const InputRow& r : list) {
    rows.add(QString::fromLatin1(r.prompt), Kind::Label, QString::fromLatin1(r.promptText), 120, top, promptWidth,
             285, {.prompts = r.box, .bold = kit::Face::Plain});
    rows.add(QString::fromLatin1(r.box), Kind::Field, QStringLiteral("0.0"), boxLeft, top, 1035, 285,
             {.bold = kit::Face::Plain, .range = r.range}, {}, r.member);
    rows.add(QString::fromLatin1(r.unit), Kind::Label, QString(), unitLeft, top, 600, 285,
             {.accessible = nullptr, .bold = kit::Face::Plain});
    top += pitch;
  }
}

}  // namespace

Supports::Supports() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Pipe Support Stress Calculation"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kit::colourOf(kGrey));
  setPalette(p);
  buildControls();
  buildResults();
  connectHandlers();
  loadRanges();
  kit::declareUnitSystem(this, [this] { return Optsi->value(); });
}

// The trunnion loads are magnitudes (the check takes 0 or more): their bands
// run from 0, in the unit of the system chosen. The attachment weld is what
// the weld checks are of: its leg has no "0: none" here.
void Supports::loadRanges() {
  const bool si = Optsi->value();
  for (QLineEdit* f : {ffl, ffc, ffa}) kit::setMagnitudeRange(f, kLoad, si);
  const kit::Band leg = kit::bandIn(kWeldLeg, si);
  kit::setFieldRange(lw, {kWeldLeg.quantity, si ? kWeldLeg.si : kWeldLeg.eng, si ? kWeldLeg.si : kWeldLeg.eng,
                          {leg.lo, leg.hi, leg.loOpen, leg.hiOpen}});
}

void Supports::buildControls() {
  const Look frameLook{.bold = kit::Face::Bold, .opaque = true};
  const kit::Row top[] = {
      {"Frame2", Kind::Frame, "Units", 240, 120, 1695, 1215, frameLook, &Frame2},
      {"Frame4", Kind::Frame, "Calculation", 2160, 120, 3495, 1215, frameLook, &Frame4},
      {"Frame3", Kind::Frame, "Pipe Properties:", 240, 1440, 5415, 2415, frameLook, &Frame3},
      {"Frame1", Kind::Frame, "Trunnion Data", 240, 3960, 5415, 3735, frameLook, &Frame1},
      {"Frame5", Kind::Frame, "Riser / Stack Support Data", 240, 3960, 5415, 3735, frameLook, &Frame5},
      {"Label31", Kind::Label, "TRUNNION DESIGN -  GLOBAL AND LOCAL STRESSES", 5880, 120, 5655, 255,
       {.bold = kit::Face::Bold, .align = Qt::AlignCenter, .fore = 0xFFFFFF}, &Label31},
      {"Picture1", Kind::Picture, "", 5880, 480, supports::kTrunnionWidth, supports::kTrunnionHeight,
       {.accessible = "Trunnion sketch"}, &Picture1},
      {"Picture2", Kind::Picture, "", 5880, 480, supports::kRiserWidth, supports::kRiserHeight,
       {.accessible = "Riser sketch"}, &Picture2},
      {"lblsummary1", Kind::Label, "", 5880, 3360, 2775, 255,
       {.accessible = "Local verdict", .bold = kit::Face::Bold, .align = Qt::AlignCenter, .back = kLightGrey,
        .hidden = true},
       &lblsummary1},
      {"lblsummary2", Kind::Label, "", 8760, 3360, 2775, 255,
       {.accessible = "Global verdict", .bold = kit::Face::Bold, .align = Qt::AlignCenter, .back = kLightGrey,
        .hidden = true},
       &lblsummary2},
      {"legwarn", Kind::Label, supports::kLegOverWall, 5880, supports::kLegWarnTop,
       5655, supports::kLegWarnHeight,
       {.accessible = "Weld leg warning", .pointSize = 7, .bold = kit::Face::Plain, .align = Qt::AlignCenter,
        .fore = kRedText, .back = kLightGrey, .hidden = true},
       &legwarn},
      // With a pad, what the local verdict covers.
      {"padedge", Kind::Label, supports::kPadEdgeNotChecked, 5880, supports::kPadEdgeTop, 5655, supports::kPadBandLine,
       {.pointSize = 7, .bold = kit::Face::Plain, .align = Qt::AlignCenter, .fore = kBlueText, .back = kLightGrey,
        .hidden = true},
       &padedge},
      {"Label32", Kind::Label, "File Name:", 240, 7850, 840, 255, {.fore = 0xFFFFFF}},
      {"filename", Kind::Label, kNoFile, 1080, 7800, 4575, 315,
       {.accessible = "File Name", .back = kLightGrey, .shape = QFrame::Box}, &filename},
      {"Frame7", Kind::Frame, "", 0, 0, 1500, 900, {.hidden = true}, &Frame7},
      {"Shape1", Kind::Box, "", 5880, 7800, 5655, 735,
       {.fore = 0xFF0000, .shape = QFrame::Box, .sheet = "QFrame#Shape1 { border: 2px solid blue; border-radius: 8px; }"}},
      {"Cmdcalc", Kind::Button, "Execute", 6000, 7860, 1095, 620, {}, &Cmdcalc},
      {"Command3", Kind::Button, "Print", 7200, 7860, 735, 620,
       {.accessible = "Print a hard copy", .tip = "Print a hard copy"}, &Command3},
      {"calc", Kind::Button, "Calc.", 8040, 7860, 735, 620, {.accessible = "Calculator", .tip = "Calculator"}, &calc},
      {"Cmdread", Kind::Button, "Open", 8880, 7860, 735, 620, {.accessible = "Read file", .tip = "Read file"},
       &Cmdread},
      {"Cmdsave", Kind::Button, "Save", 9720, 7860, 735, 620, {.accessible = "Save file", .tip = "Save file"},
       &Cmdsave},
      {"Cmdclear", Kind::Button, "Clear", 10560, 7860, 855, 620, {}, &Cmdclear},
      {"Command4", Kind::Button, "Ck", 11470, 7920, 375, 495, {.accessible = "Value display", .hidden = true},
       &Command4},
  };
  kit::build(this, top);
  // Said as they appear: the trunnion's verdicts, then the pad's notes and
  // the weld leg warning.
  for (QLabel* v : {lblsummary1, lblsummary2}) kit::tellAsItAppears(v, kit::Told::Verdict);
  for (QLabel* n : {padedge, legwarn}) kit::tellAsItAppears(n);

  kit::build(Frame7, {
                         {"title1", Kind::Label, "Project / Description:", 60, 240, 1400, 255, {}, &title1},
                         {"title2", Kind::Label, "Calculation Details:", 60, 540, 1400, 255, {}, &title2},
                     });
  kit::build(Frame2, {
                         {"Optsi", Kind::Option, "SI Units", 120, 360, 1455, 285, kPlain, &Optsi},
                         {"Opteng", Kind::Option, "English Units", 120, 720, 1455, 285, kPlain, &Opteng},
                     });
  kit::build(Frame4, {
                         {"Opttrun", Kind::Option, "Trunnion stresses", 120, 240, 1695, 285,
                          {.bold = kit::Face::Plain, .checked = true}, &Opttrun},
                         {"Optstack", Kind::Option, "Stack Support", 120, 540, 1695, 285, kPlain, &Optstack},
                         {"Check1", Kind::Check, "Include Mill Tolerance", 120, 840, 3000, 285,
                          {.bold = kit::Face::Plain, .checked = true}, &Check1},
                     });

  kit::RowList pipe;
  addInputs(pipe,
            {{"Label1", "Parent Pipe Outside dia.   Dp:   ", "pipedo", "Label15", &pipedo, kDiameter},
             {"Label2", "Wall thk.  Tp:", "Pipewt", "Label16", &Pipewt, kWall},
             {"Label3", "Corrosion Allowance:", "pipeca", "Label17", &pipeca, {Quantity::Allowance, Unit::Mm, Unit::In}},
             {"Label4", "Mill Tolerance:", "pipemt", "Label18", &pipemt, kTolerance},
             // Gauge pressure, bar G or psi G: full vacuum upward.
             {"Label11", "Design Pressure   P:   ", "pres", "Label25", &pres, {Quantity::SupportPipePressure, Unit::Bar, Unit::Psi}},
             // Sh for the trunnion (an allowable), Sy for the riser (a
             // strength): the range follows the choice (declared with the
             // options).
             {"Label13", "Hot allowable stress  Sh: ", "allstr", "Label28", &allstr,
              {Quantity::AllowableStress, Unit::MPa, Unit::Psi_S}}},
            2535, 2760, 3900, 240, 315);
  pipe.add(QStringLiteral("Command1"), Kind::Button, QStringLiteral("Standard Pipe size"), 120, 2100, 1935, 255, {},
           {}, &Command1);
  pipe.build(Frame3);

  kit::RowList trun;
  addInputs(trun,
            {{"Label5", "Trunnion: Outside dia.  Dt:  ", "trundo", "Label19", &trundo, kDiameter},
             {"Label6", "Wall thk.  Tt", "trunwt", "Label20", &trunwt, kWall},
             {"Label7", "Mill Tolerance:", "trunmt", "Label21", &trunmt, kTolerance},
             {"Label29", "Length  Lt:  ", "trunlen", "Label30", &trunlen, kSupportLength},
             {"Label8", "Applied Loads:  Longitudinal   FL:", "ffl", "Label22", &ffl, kLoad},
             {"Label9", "Circumferential   FC:", "ffc", "Label23", &ffc, kLoad},
             {"Label10", "Axial (direct)    FA:", "ffa", "Label24", &ffa, kLoad},
             {"Label12", "Reinforcing pad thk  Tr.", "tr", "Label26", &trField, kPlate},
             {"Label14", "Attachment weld leg   Lw:", "lw", "Label27", &lw, kWeldLeg}},
            2535, 2760, 3840);
  trun.add(QStringLiteral("Label57"), Kind::Label, QStringLiteral("  NO PAD SPECIFIED"), 4320, 2700, 1035, 450,
           {.bold = kit::Face::Bold, .wrap = true, .fore = kBlueText}, QStringLiteral("No pad specified"), &Label57);
  // In its place with a pad: the pad's edge weld to the pipe is no input and
  // no check of this window.
  trun.add(QStringLiteral("padweld"), Kind::Label, QString::fromLatin1(supports::kPadWeldNotChecked), 4320, 2640,
           1035, 660, {.bold = kit::Face::Bold, .wrap = true, .fore = kBlueText, .hidden = true}, {}, &padweld);
  trun.add(QStringLiteral("Command2"), Kind::Button, QStringLiteral("Standard Trun. size"), 120, 3330, 1935, 285, {},
           {}, &Command2);
  trun.build(Frame1);
  kit::tellAsItAppears(padweld);

  kit::RowList riser;
  addInputs(riser,
            {{"Label84", "Dimn. pipe wall to support point     A:", "dima", "Label94", &dima, kSupportLength},
             {"Label93", "Height of vertical plate                   B:", "dimb", "Label95", &dimb, kSupportLength},
             {"Label85", "Radial Width of ring                       C:", "dimc", "Label96", &dimc, kSupportLength},
             {"Label83", "Thickness of Vertical Plate          T1:", "thk1", "Label97", &thk1, kPlate},
             {"Label81", "Thickness of each stiffener ring  T2:", "thk2", "Label98", &thk2, kPlate},
             // Signed: an upward net load is the uplift case.
             {"Label99", "Net vertical load on all points      Fv:", "vertfor", "Label100", &vertfor,
              {Quantity::ComponentForce, Unit::KN, Unit::Lbf}}},
            3135, 3300, 4440);
  riser.add(QStringLiteral("Label82"), Kind::Label, QStringLiteral("Number of support points:"), 120, 2400, 2000, 285,
            kPlain);
  riser.add(QStringLiteral("Shape2"), Kind::Box, QString(), 2160, 2340, 3000, 405,
            {.shape = QFrame::Box, .sheet = "QFrame#Shape2 { border: 1px solid black; border-radius: 6px; }"});
  kit::OptionButton** const options[] = {&Option2, &Option3, &Option4, &Option6, &Option8};
  const char* const numbers[] = {"2", "3", "4", "6", "8"};
  for (int i = 0; i < 5; ++i)
    riser.add(QStringLiteral("Option") + QString::fromLatin1(numbers[i]), Kind::Option,
              QString::fromLatin1(numbers[i]), 2280 + 570.0 * i, 2400, 495, 285, kPlain,
              QStringLiteral("Number of support points ") + QString::fromLatin1(numbers[i]), options[i]);
  riser.add(QStringLiteral("bracknum"), Kind::Label, QString(), 0, 0, 15, 15, {.hidden = true}, {}, &bracknum);
  riser.add(QStringLiteral("Label101"), Kind::Label, QString(), 0, 0, 15, 15, {.hidden = true}, {}, &Label101);
  riser.add(QStringLiteral("Label80"), Kind::Label, QStringLiteral("RING STIFFENER PLATES NOT DEFINED."), 120, 2940,
            5175, 285, {.bold = kit::Face::Bold, .fore = kBlueText}, QStringLiteral("Ring stiffener note"), &Label80);
  riser.add(QStringLiteral("upwardnote"), Kind::Label, QString::fromLatin1(supports::kUpwardLoad), 120, 3300, 5175,
            285, {.bold = kit::Face::Bold, .fore = kBlueText, .hidden = true}, {}, &upwardnote);
  riser.build(Frame5);
  // Prompts and units the handlers enable, disable or recaption.
  for (auto [member, name] : {std::pair{&Label4, "Label4"}, {&Label7, "Label7"}, {&Label13, "Label13"},
                              {&Label18, "Label18"}, {&Label21, "Label21"}})
    *member = kit::control<QLabel>(this, name);

  Picture1->setDrawing(&supports::drawTrunnion);
  Picture2->setDrawing(&supports::drawRiser);
  Picture2->hide();
  Frame5->hide();
}

void Supports::buildResults() {
  const Look frameLook{.bold = kit::Face::Bold, .opaque = true};
  kit::build(this, {
                       {"Frameglobal", Kind::Frame, "Global Stresses", 5880, 3960, 5655, 3735, frameLook, &Frameglobal},
                       {"Framelocal", Kind::Frame, "Local Stresses", 5880, 3960, 5655, 3735, frameLook, &Framelocal},
                       {"Frame6", Kind::Frame, "Results", 5880, 3360, 5655, 4335, frameLook, &Frame6},
                   });

  // Local stresses: left column dimensions, pressure, combined and allowable;
  // right column line loads and local stresses.
  kit::RowList local;
  // A heading as wide as its words: the unit shown after it stands clear,
  // where a screen reader's pointer reaches it.
  kit::Look heading = kBold;
  heading.toText = true;
  auto head = [&local, heading](const char* name, const char* text, double left, double top) {
    local.add(QString::fromLatin1(name), Kind::Label, QString::fromLatin1(text), left, top, 2700, 240, heading);
  };
  auto unit = [&local](const char* name, double left, double top) {
    local.add(QString::fromLatin1(name), Kind::Label, QString(), left, top, 700, 240, kPlain);
  };
  // Values right-aligned in 800 twips: the right column ends 145 twips (about
  // 10 px) inside the frame, and a unit after a value stands 100 twips clear of it.
  // Each value in the unit shown once after its group's heading, or after it.
  auto row = [&local](const char* name, const char* text, const char* value, const char* unitName, double left,
                      double top, double width, double valueWidth = 800) {
    local.add(QString::fromLatin1(name), Kind::Label, QString::fromLatin1(text), left, top, width, 240,
              {.prompts = value, .pointSize = 7, .bold = kit::Face::Plain});
    local.add(QString::fromLatin1(value), Kind::Label, QStringLiteral("0"), left + width, top, valueWidth, 240,
              kit::heardAs(kValue, {.row = name, .unit = unitName}));
  };
  const double L = 90, R = 2900;
  // The combined and allowable rows stand below the right column, which runs
  // down to SA: their values take the width that shows a failure by a hair.
  const double combined = 1450, wide = supports::kComparedLocalTwips, unitAfter = L + combined + wide + 100;
  head("Label60", "Dimensions:", L, 240);
  unit("Label61", L + 1150, 240);
  row("Label33", "Pipe radius                    R =", "piper", "Label61", L, 480, 1650);
  row("Label34", "Trunnion radius               r =", "trunr", "Label61", L, 720, 1650);
  row("Label35", "Corr. pipe + pad thk.    Tc =", "corrpip", "Label61", L, 960, 1650);
  head("Label40", "Pressure stress: ", L, 1260);
  unit("Label63", L + 1450, 1260);
  // The pressure stresses take the corroded pipe wall alone, Tc less the pad.
  row("Label42", "SCP = P.R/(Tc-Tr)  SCP =", "calcscp", "Label63", L, 1500, 1650);
  row("Label41", "SLP = P.R/2(Tc-Tr) SLP =", "calcslp", "Label63", L, 1740, 1650);
  head("Label47", "Combined local stresses:", L, 2280);
  // The combined stresses take the pressure stresses by size (under vacuum
  // SLP and SCP are negative and still add): the captions say so.
  row("Label48", "SL + SA + |SLP| =", "slcom", "Label70", L, 2520, combined, wide);
  unit("Label70", unitAfter, 2520);
  row("Label49", "SC + SA + |SCP| =", "sccom", "Label71", L, 2760, combined, wide);
  unit("Label71", unitAfter, 2760);
  head("Label50", "Allowable local stress: (1.5 Sh)", L, 3030);
  row("Label72", "SAL =", "salcom", "Label74", L, 3240, combined, wide);
  unit("Label74", unitAfter, 3240);
  head("Label36", "Line loads:", R, 240);
  unit("Label62", R + 1000, 240);
  row("Label37", "FFl  = FL.Lt/(pi.r^2)     FFl  =", "calcffl", "Label62", R, 480, 1750);
  row("Label38", "FFc = FC.Lt/(pi . r^2)  FFc =", "calcffc", "Label62", R, 720, 1750);
  row("Label39", "FFa = FA/(2.pi.r)         FFa =", "calcffa", "Label62", R, 960, 1750);
  head("Label43", "Local stress:", R, 1260);
  unit("Label64", R + 1150, 1260);
  local.add(QStringLiteral("Label51"), Kind::Label, QStringLiteral("fac = (R^0.5) / (Tc^1.5)"), R, 1500, 2500, 240,
            kSmall);
  row("Label44", "SL = 1.17 FFl .fac   SL=", "calcsl", "Label64", R, 1740, 1750);
  row("Label45", "SC = 2.34 FFc .fac SC=", "calcsc", "Label64", R, 1980, 1750);
  row("Label46", "SA = 1.75 FFa .fac SA=", "calcsa", "Label64", R, 2220, 1750);
  local.add(QStringLiteral("Cmdglobal"), Kind::Button, QStringLiteral("Global"), 4920, 3240, 615, 375,
            {.back = kYellow});
  local.build(Framelocal);
  Cmdglobal = kit::control<QPushButton>(this, "Cmdglobal");

  kit::RowList global;
  auto grow = [&global](const char* name, const char* text, const char* value, const char* unitName, double left,
                        double top, double width, double valueWidth = 1000) {
    global.add(QString::fromLatin1(name), Kind::Label, QString::fromLatin1(text), left, top, width, 240,
               {.prompts = value, .pointSize = 7, .bold = kit::Face::Plain});
    global.add(QString::fromLatin1(value), Kind::Label, QStringLiteral("0"), left + width, top, valueWidth, 240,
               kit::heardAs(kValue, {.row = name, .unit = unitName}));
    global.add(QString::fromLatin1(unitName), Kind::Label, QString(), left + width + valueWidth + 100, top, 450, 240,
               kPlain);
  };
  // The weld column starts 100 twips further left than the local one: its bold
  // heading would otherwise end on the frame's right border.
  const double RG = R - 100;
  auto gtext = [&global](const char* name, const char* text, double left, double top, const Look& look) {
    global.add(QString::fromLatin1(name), Kind::Label, QString::fromLatin1(text), left, top, 2700, 240, look);
  };
  // A stress compared with its allowable takes a wider value box, ending
  // where the others end, so the decimals that show a failure fit.
  const double cmp = supports::kComparedGlobalTwips;
  // Rows 240 twips apart: the weld's resultant check takes the foot of the
  // frame, left of the "Local" button.
  gtext("Label52", "TRUNNION BENDING STRESS:", L, 240, kBold);
  grow("Label53", "Applied force  Fs  =", "shforce", "Label86", L, 480, 1150);
  grow("Label54", "Section mod.  Zt =", "secmod", "Label87", L, 720, 1150);
  grow("Label168", "Metal area     At =", "trarea", "Label169", L, 960, 1150);
  global.add(QStringLiteral("Label55"), Kind::Label, QStringLiteral("Bending stress   "), L, 1200, 1300, 240, kPlain);
  global.add(QStringLiteral("Label67"), Kind::Label, QStringLiteral("Sbt = Fs . Lt / Zt     "), L + 1300, 1200, 1400,
             240, kSmall);
  grow("Label75", "Sbt =", "trstr", "Label88", L, 1440, 2150 - cmp, cmp);
  // The trunnion as a short column: FA's direct stress adds to the bending
  // at one fibre of the root, the sum held to Sh.
  grow("Label170", "FA / At =", "traxial", "Label171", L, 1680, 1150);
  grow("Label172", "Sbt + FA/At =", "trtotal", "Label173", L, 1920, 2150 - cmp, cmp);
  gtext("Label56", "Allowable bending stress:", L, 2160, kPlain);
  grow("Label79", "Sh = ", "trallw", "Label89", L, 2400, 2150 - cmp, cmp);
  gtext("Label73", "SHEAR STRESS IN FILLET WELD:", RG, 240, kBold);
  gtext("Label58", "Shear area  in weld:", RG, 480, kPlain);
  gtext("Label78", "Asw = 0.707 pi Dt Lw ", RG, 720, kSmall);
  grow("Label76", "Asw = ", "sharea", "Label90", RG, 960, 900);
  gtext("Label69", "Shear stress  in weld:", RG, 1200, kPlain);
  gtext("Label66", "Sw = Fs / Asw ", RG, 1440, kSmall);
  grow("Label65", "Sw =", "shstr", "Label91", RG, 1680, 1900 - cmp, cmp);
  gtext("Label59", "Allowable shear stress:", RG, 1920, kPlain);
  grow("Label77", "(0.8 Sh) =", "shrallw", "Label92", RG, 2160, 1900 - cmp, cmp);
  global.add(QStringLiteral("Label68"), Kind::Label,
             QStringLiteral("Shear area is approximated, assuming trunnion is welded to a flat plate."), RG, 2440, 2650,
             440, {.pointSize = 7, .bold = kit::Face::Plain, .wrap = true});
  // The weld as a line of throat a = 0.7071 Lw round the trunnion's outside:
  // bending, axial load and shear combined, against the weld's 0.8 Sh above.
  global.add(QStringLiteral("Label163"), Kind::Label, QStringLiteral("COMBINED STRESS IN FILLET WELD:"), L, 2940, 3400,
             240, kBold);
  grow("Label164", "Zw = pi r^2 a,   r = Dt/2,   a = 0.7071 Lw      Zw =", "weldmod", "Label165", L, 3180, 3200);
  grow("Label166", "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5   Swr =", "weldstr", "Label167", L, 3420, 3200);
  global.add(QStringLiteral("Cmdlocal"), Kind::Button, QStringLiteral("Local"), 4920, 3240, 615, 375,
             {.back = kYellow});
  global.build(Frameglobal);
  Cmdlocal = kit::control<QPushButton>(this, "Cmdlocal");

  // Riser results: section properties, component stresses, shear, verdict.
  kit::RowList res;
  // The last column ends 105 twips (about 7 px) inside the frame.
  const double cols[] = {1530, 2550, 3570, 4530};
  const char* const heads[] = {"A", "M", "Ix", "Iq"};
  const char* const unitNames[] = {"Label122", "Label124", "Label126", "Label129"};
  res.add(QString(), Kind::Label, QStringLiteral("Stiff. ring / wall"), L, 240, 1500, 240, kBold);
  for (int i = 0; i < 4; ++i) {
    res.add(QString(), Kind::Label, QStringLiteral("ε"), cols[i] + 200, 240, 150, 240, kPlain);
    res.add(QString(), Kind::Label, QString::fromLatin1(heads[i]), cols[i] + 350, 240, 400, 240, kPlain);
    res.add(QString::fromLatin1(unitNames[i]), Kind::Label, QString(), cols[i] + 200, 480, 600, 240, kPlain);
  }
  struct SectionRow {
    const char* caption;
    double top;
    int labels[4];
  };
  const SectionRow sections[] = {{"Pipe wall:", 720, {115, 112, 134, 117}},
                                 {"Pipe ring:", 960, {111, 138, 136, 113}},
                                 {"Sum values:", 1200, {116, 133, 0, 0}}};
  const QString initial[] = {QStringLiteral("k1h"), QStringLiteral("k1m"), QStringLiteral("k2h"),
                             QStringLiteral("k2m")};
  for (const SectionRow& s : sections) {
    res.add(QString(), Kind::Label, QString::fromLatin1(s.caption), L, s.top, 1500, 240, kPlain);
    for (int i = 0; i < 4; ++i) {
      if (!s.labels[i]) continue;
      const int n = s.labels[i];
      const QString caption = n == 111 ? initial[0] : n == 112 ? initial[1] : n == 113 ? initial[2] : QString();
      // In the unit shown under its column's heading.
      res.add(QStringLiteral("Label%1").arg(n), Kind::Label, caption, cols[i], s.top, 960, 240,
              kit::heardAs(kValue, {.unit = unitNames[i]}),
              QString::fromLatin1(s.caption) + QLatin1Char(' ') + QString::fromLatin1(heads[i]));
    }
  }
  res.add(QStringLiteral("Label118"), Kind::Label, QString(), (cols[2] + cols[3]) / 2, 1200, 960, 240,
          kit::heardAs(kValue, {.unit = unitNames[2]}),
          QStringLiteral("Sum values: Ix and Iq"));
  res.add(QString(), Kind::Label, QStringLiteral("Component stresses"), L, 1500, 1800, 240, kBold);
  res.add(QStringLiteral("Label108"), Kind::Label, QString(), L, 1740, 800, 240, kPlain);
  const char* const stressHeads[][3] = {{"Label102", "Label137", "Cp"}, {"Label104", "Label135", "Ct"},
                                        {"Label107", "Label105", "Cb"}};
  for (int i = 0; i < 3; ++i) {
    res.add(QString::fromLatin1(stressHeads[i][0]), Kind::Label, QStringLiteral("σ"), cols[i] + 300, 1500, 150, 240,
            kPlain);
    res.add(QString::fromLatin1(stressHeads[i][1]), Kind::Label, QString::fromLatin1(stressHeads[i][2]),
            cols[i] + 450, 1500, 400, 240, kPlain);
  }
  res.add(QStringLiteral("Label140"), Kind::Label, QStringLiteral("Allowable"), cols[3] + 200, 1500, 800, 240, kPlain);
  const char* const stressNames[] = {"σCp", "σCt", "σCb", "Allowable"};
  struct StressRow {
    const char* caption;
    double top;
    int labels[4];
  };
  const StressRow stresses[] = {{"At hanger loc.", 1980, {142, 141, 143, 114}},
                                {"At mid-point:", 2220, {144, 145, 146, 147}}};
  for (const StressRow& s : stresses) {
    res.add(QString(), Kind::Label, QString::fromLatin1(s.caption), L, s.top, 1500, 240, kPlain);
    for (int i = 0; i < 4; ++i) {
      const int n = s.labels[i];
      // In the unit shown under "Component stresses", left of the rows.
      res.add(QStringLiteral("Label%1").arg(n), Kind::Label, n == 114 ? initial[3] : QString(), cols[i], s.top, 960,
              240, kit::heardAs(kValue, {.unit = "Label108"}),
              QString::fromLatin1(s.caption) + QLatin1Char(' ') + QString::fromUtf8(stressNames[i]));
    }
  }
  // Each part by its size (the note under the verdict says why).
  res.add(QString(), Kind::Label,
          QStringLiteral("Max shear stress ") + QString::fromUtf8(supports::kMaxShearFormula) + QStringLiteral("   ="),
          L, 2580, 3400, 240, kPlain);
  res.add(QStringLiteral("Label155"), Kind::Label, QString(), cols[2], 2580, 960, 240, kit::heardAs(kValue, {.unit = "Label156"}),
          QStringLiteral("Max shear stress"));
  res.add(QStringLiteral("Label156"), Kind::Label, QString(), cols[3] + 100, 2580, 600, 240, kPlain);
  res.add(QString(), Kind::Label, QStringLiteral("Allowable shear stress = (1/3)  Sy ="), L, 2850, 3400, 240, kPlain);
  res.add(QStringLiteral("Label158"), Kind::Label, QString(), cols[2], 2850, 960, 240, kit::heardAs(kValue, {.unit = "Label159"}),
          QStringLiteral("Allowable shear stress"));
  res.add(QStringLiteral("Label159"), Kind::Label, QString(), cols[3] + 100, 2850, 600, 240, kPlain);
  res.add(QStringLiteral("Label162"), Kind::Label, QString(), L, 3150, 5400, 255,
          {.bold = kit::Face::Bold, .align = Qt::AlignCenter}, QStringLiteral("Verdict"));
  res.add(QStringLiteral("Label160"), Kind::Label,
          QStringLiteral("Code Check !  Some Design Codes require differing allowable values."), L, 3450, 5400, 255,
          {.pointSize = 7, .bold = kit::Face::Plain, .align = Qt::AlignCenter});
  res.add(QStringLiteral("facenote"), Kind::Label, QString::fromUtf8(supports::kWorstFace), L, 3720, 5400, 450,
          {.pointSize = 7, .bold = kit::Face::Plain, .align = Qt::AlignCenter, .wrap = true});
  res.build(Frame6);
  // A stress a hair over its allowable shows the digits that put it over,
  // wider than the box's four decimals: set smaller or widened, never cut.
  kit::fitCaptions(Frame6);
  Label162 = kit::control<QLabel>(this, "Label162");
  kit::tellAsItAppears(Label162, kit::Told::Verdict);
}

QList<QLineEdit*> Supports::inputs() const {
  return {pipedo, Pipewt, pipeca, pipemt, pres, allstr, trundo, trunwt, trunmt, trunlen, ffl,
          ffc,    ffa,    trField,     lw,     dima, dimb,   dimc,   thk1,   thk2,   vertfor};
}

void Supports::connectHandlers() {
  for (QLineEdit* box : inputs()) connect(box, &QLineEdit::textChanged, this, [this, box] { changed(box); });
  kit::watchTyping(this, inputs());
  const std::pair<kit::OptionButton*, void (Supports::*)()> options[] = {
      {Optsi, &Supports::Optsi_Click},     {Opteng, &Supports::Opteng_Click},   {Opttrun, &Supports::opttrun_Click},
      {Optstack, &Supports::Optstack_Click}, {Option2, &Supports::Option2_Click}, {Option3, &Supports::Option3_Click},
      {Option4, &Supports::Option4_Click}, {Option6, &Supports::Option6_Click}, {Option8, &Supports::Option8_Click},
  };
  for (auto [o, h] : options) connect(o, &kit::OptionButton::Click, this, h);
  // The trunnion takes the pipe's hot allowable Sh, the riser its hot yield
  // Sy: no factor makes the one the other, so a value typed for one kind is
  // emptied with the word when the other is chosen.
  kit::declareMeanings(allstr, {{{Opttrun, {Quantity::AllowableStress, Unit::MPa, Unit::Psi_S},
                                  QStringLiteral("a hot allowable stress Sh")},
                                 {Optstack, {Quantity::MaterialStrength, Unit::MPa, Unit::Psi_S},
                                  QStringLiteral("a hot yield stress Sy")}}});
  connect(Check1, &kit::CheckBox::Click, this, &Supports::Check1_Click);
  const std::pair<QPushButton*, void (Supports::*)()> buttons[] = {
      {Cmdcalc, &Supports::Cmdcalc_Click},     {Command3, &Supports::Command3_Click},
      {Cmdread, &Supports::Cmdread_Click},     {Cmdsave, &Supports::Cmdsave_Click},
      {Cmdclear, &Supports::Cmdclear_Click},   {Command1, &Supports::Command1_Click},
      {Command2, &Supports::Command2_Click},   {Command4, &Supports::Command4_Click},
      {Cmdglobal, &Supports::Cmdglobal_Click}, {Cmdlocal, &Supports::Cmdlocal_Click},
  };
  for (auto [b, h] : buttons) connect(b, &QPushButton::clicked, this, h);
  connect(calc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  kit::closeResultsOnChoice(this, [this] { staleResults(); });
}

void Supports::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(9030);
  kit::centreOnMenu(this);
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) Optsi->setValue(true);
  if (units == QLatin1String("eng")) Opteng->setValue(true);
  Cmdclear_Click();
  kit::setBoxesUnitSystem(this, Optsi->value());
  opttrun_Click();
  killtrunout();
  kit::moveTwips(Framelocal, 5880, 3960);
  kit::moveTwips(Frameglobal, 5880, 3960);
  Framelocal->hide();
  Frameglobal->hide();
  Command3->setEnabled(false);
  kit::moveTwips(Frame6, 5880, 3360);
  Frame6->hide();
}

bool Supports::queryUnload(CloseReason) { return app::askQuestion(QString::fromLatin1(app::kQuitQuestion)); }

void Supports::formUnload() {
  for (const char* n : {"Calculator", "Filemanager"}) kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
}

// Any change of the window's size or state (minimised, maximised) closes the
// calculator and the file manager.
void Supports::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  closeCompanions();
}

void Supports::changeEvent(QEvent* e) {
  kit::Form::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) closeCompanions();
}

void Supports::closeCompanions() {
  for (const char* n : {"Calculator", "Filemanager"})
    if (kit::Forms::isLoaded(QString::fromLatin1(n))) kit::Forms::unload(QString::fromLatin1(n));
}

void Supports::changed(QLineEdit* box) {
  staleResults();
  app::checknumber(box);
  if (box == dimc || box == thk2) ringNote();
  if (box == vertfor) upwardnote->setVisible(supports::actsUpward(kit::Val(vertfor->text())));
  if (box == trField) padNote();
}

void Supports::staleResults() {
  if (Opttrun->value()) killtrunout();
  if (Optstack->value()) killstackout();
  hideResults();
  ValueDisplay::closeAll();
}

void Supports::hideResults() {
  Frameglobal->hide();
  Framelocal->hide();
  Frame6->hide();
  Command3->setEnabled(false);
}

void Supports::ringNote() {
  const bool rings = kit::Val(dimc->text()) != 0 && kit::Val(thk2->text()) != 0;
  Label80->setText(rings ? QStringLiteral("DESIGN INCLUDES RING STIFFENER PLATES")
                         : QStringLiteral("RING STIFFENER PLATES NOT DEFINED."));
  Label101->setText(rings ? QStringLiteral("yes") : QString());
}

void Supports::padNote() {
  const bool pad = kit::Val(trField->text()) > 0;
  Label57->setVisible(!pad);
  padweld->setVisible(pad);
}

void Supports::Optsi_Click() { unitsChanged(true); }
void Supports::Opteng_Click() { unitsChanged(false); }

// A switch converts every box (the weld leg by its two systems' units, not
// the one unit its band is stated in) and closes the results of the other
// units; the titles, the kind and the support count stand.
void Supports::unitsChanged(bool si) {
  kit::applyCaptions(this, supports::unitCaptions(si), QString::fromLatin1(kName));
  kit::setFieldRange(lw, kWeldLeg);
  kit::switchUnits(this, si, {.closeResults = [this] {
                     killtrunout();
                     killstackout();
                   }});
  loadRanges();
}

void Supports::opttrun_Click() {
  killstackout();
  Picture1->show();
  Picture2->hide();
  Label31->setText(QStringLiteral("TRUNNION DESIGN -  GLOBAL AND LOCAL STRESSES"));
  Frame5->hide();
  Frame6->hide();
  kit::moveTwips(Frame1, 240, 3960);
  Frame1->show();
  for (QLineEdit* b : {dima, dimb, dimc, thk1, thk2}) b->setText(QStringLiteral("0.0"));
  Label13->setText(QStringLiteral("Hot allowable stress  Sh: "));
  kit::setAccessibleWords(allstr, Label13->text().trimmed());
}

void Supports::Optstack_Click() {
  killtrunout();
  Picture1->hide();
  Picture2->show();
  Label31->setText(QStringLiteral("VERTICAL RISER / STACK SUPPORT - LOCAL STRESSES"));
  Frame1->hide();
  kit::moveTwips(Frame5, 240, 3960);
  Frame5->show();
  for (QLineEdit* b : {trundo, trunwt, trunmt, trunlen, ffl, ffc, ffa, trField, lw}) b->setText(QStringLiteral("0.0"));
  Label13->setText(QStringLiteral("Hot   YIELD   stress  Sy: "));
  kit::setAccessibleWords(allstr, Label13->text().simplified());
}

void Supports::pointChosen(const char* number) {
  bracknum->setText(QString::fromLatin1(number));
  killstackout();
}

void Supports::Option2_Click() { pointChosen("2"); }
void Supports::Option3_Click() { pointChosen("3"); }
void Supports::Option4_Click() { pointChosen("4"); }
void Supports::Option6_Click() { pointChosen("6"); }
void Supports::Option8_Click() { pointChosen("8"); }

void Supports::Check1_Click() {
  const bool on = Check1->value() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label18, pipemt, Label7, Label21, trunmt})
    w->setEnabled(on);
  if (!on) {
    pipemt->setText(QString());
    trunmt->setText(QString());
  }
}

void Supports::killtrunout() {
  kit::applyCaptions(this, supports::killtrunout(), QString::fromLatin1(kName));
  Cmdglobal->setEnabled(false);
  Cmdlocal->setEnabled(false);
}

void Supports::killstackout() {
  kit::applyCaptions(this, supports::killstackout(), QString::fromLatin1(kName));
}

void Supports::Cmdclear_Click() {
  for (QLineEdit* b : inputs()) b->setText(QString());
  for (kit::OptionButton* o : {Option2, Option3, Option4, Option6, Option8}) o->setValue(false);
  title1->setText(kProjectTitle);
  title2->setText(kDetailsTitle);
  // A cleared window is a new design: no file of the last one is named on it
  // or on its report.
  kit::showFileCaption(filename, QString::fromLatin1(kNoFile));
  killtrunout();
  Optsi->setEnabled(true);
  Opteng->setEnabled(true);
  kit::moveTwips(Picture1, 5880, 480);
  kit::moveTwips(Picture2, 5880, 480);
}

supports::Boxes Supports::boxes() const {
  auto v = [](const QLineEdit* e) { return kit::Val(e->text()); };
  supports::Boxes b;
  b.pipedo = v(pipedo), b.Pipewt = v(Pipewt), b.pipeca = v(pipeca), b.pipemt = v(pipemt), b.pres = v(pres);
  b.allstr = v(allstr), b.trundo = v(trundo), b.trunwt = v(trunwt), b.trunmt = v(trunmt), b.trunlen = v(trunlen);
  b.ffl = v(ffl), b.ffc = v(ffc), b.ffa = v(ffa), b.tr = v(trField), b.lw = v(lw), b.dima = v(dima), b.dimb = v(dimb);
  b.dimc = v(dimc), b.thk1 = v(thk1), b.thk2 = v(thk2), b.vertfor = v(vertfor);
  return b;
}

supports::Choice Supports::choice() const {
  supports::Choice c;
  c.kind = Optstack->value() ? supports::Kind::Stack : supports::Kind::Trunnion;
  c.si = Optsi->value();
  c.pointChosen = Option2->value() || Option3->value() || Option4->value() || Option6->value() || Option8->value();
  c.rings = !Label101->text().isEmpty();
  c.points = static_cast<int>(kit::Val(bracknum->text()));
  return c;
}

void Supports::Cmdcalc_Click() {
  const supports::Boxes b = boxes();
  const supports::Choice c = choice();
  const supports::Check refusal = supports::errorchecker(b, c);
  auto refuse = [this, si = c.si](const supports::Check& k) {
    // Of boxes weighed against each other (a wall and its diameter, a
    // trunnion and its pipe) the one typed last is named: the slip is most
    // likely in the value just typed.
    const kit::FieldRefusal r = kit::conflictRefusal(this, k.among, k.focus, k.message, si, kit::Wording::Message);
    kit::focusRefused(r);
    kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
  };
  // A value too large to calculate with lies far outside its box's band,
  // and a conflict of boxes may come of one slipped far outside its own:
  // the band's refusal says what the box takes.
  const bool tooLarge = refusal.message == QLatin1String(supports::kTooLarge);
  if (!refusal.ok() && !tooLarge && !refusal.conflict()) return refuse(refusal);
  // Every box of the case held to its band; the results of another case go.
  if (const auto range = kit::checkFieldRanges(this, c.si)) {
    hideResults();
    kit::focusRefused(*range);
    kit::msgBox(range->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  if (!refusal.ok()) return refuse(refusal);

  if (Opttrun->value()) {
    const supports::TrunnionInput in = supports::trunnionInput(b, c.si);
    const supports::TrunnionResult r = supports::truncalc(in);
    if (!r.ok()) return refuse({r.fatal, QString()});
    kit::applyCaptions(this, supports::trunnionCaptions(r, c.si), QString::fromLatin1(kName));
    for (const auto& [n, text] : supports::trunnionValueDisplay(in, r)) check::set(n, text);
    Frameglobal->hide();
    Framelocal->show();
    Framelocal->raise();
    Cmdglobal->setEnabled(true);
    Cmdlocal->setEnabled(true);
  }
  if (Optstack->value()) {
    const supports::StackInput in = supports::stackInput(b, c);
    const supports::StackResult r = supports::stackcalc(in, lastCoefficients_);
    if (!r.ok()) return refuse({r.fatal, QString()});
    lastCoefficients_ = r.k;
    if (r.ring) lastRing_ = r.ring;
    lastStack_ = r;
    kit::applyCaptions(this, supports::stackCaptions(r, c.si), QString::fromLatin1(kName));
    const QStringList values = supports::tempcalc(in, r, lastRing_);
    for (int i = 0; i < values.size(); ++i) check::set(i + 1, values[i]);
    Frame6->show();
    Frame6->raise();
  }
  Command3->setEnabled(true);
  if (bracknum->text().isEmpty()) bracknum->setText(QStringLiteral("4"));
}

// "Global" and "Local" swap the two result frames in place, each button
// going with its frame: the other button, standing where the pressed one
// stood, takes the focus from it.
void Supports::Cmdglobal_Click() {
  const kit::PassFocusOn passOn(this);
  const bool had = focusWidget() == Cmdglobal;
  Framelocal->hide();
  Frameglobal->show();
  Frameglobal->raise();
  if (had) Cmdlocal->setFocus(Qt::OtherFocusReason);
}

void Supports::Cmdlocal_Click() {
  const kit::PassFocusOn passOn(this);
  const bool had = focusWidget() == Cmdlocal;
  Framelocal->show();
  Framelocal->raise();
  Frameglobal->hide();
  if (had) Cmdglobal->setFocus(Qt::OtherFocusReason);
}

void Supports::Cmdread_Click() {
  // The window is cleared when the chosen file has checked out (the record's
  // aboutToLoad), so Open then Cancel loses nothing.
  Filemanager::open(QStringLiteral("spt"), false);
  const QString n = bracknum->text();
  if (n == QLatin1String("2")) Option2_Click();
  if (n == QLatin1String("3")) Option3_Click();
  if (n == QLatin1String("4")) Option4_Click();
  if (n == QLatin1String("6")) Option6_Click();
  if (n == QLatin1String("8")) Option8_Click();
}

void Supports::Cmdsave_Click() {
  if (bracknum->text().isEmpty() && Optstack->value()) bracknum->setText(QStringLiteral("4"));
  Filemanager::open(QStringLiteral("spt"), true);
}

void Supports::Command1_Click() { pipedata::openPicker(QStringLiteral("supportpipe")); }
void Supports::Command2_Click() { pipedata::openPicker(QStringLiteral("supporttrun")); }
void Supports::Command3_Click() { Printdata::open(QStringLiteral("supports"), Command3); }

void Supports::Command4_Click() {
  auto* d = kit::form<check>();
  d->show();
  d->raise();
}
