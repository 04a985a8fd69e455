#include "modules/wallthk/wallthkin.h"
#include "kit/ui/accessible.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/appearing.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <span>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/reportpage.h"
#include "datafiles/filemanager.h"
#include "kit/refusalreasons.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/fold.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"
#include "modules/wallthk/wallthkcaptionscalc.h"
#include "modules/wallthk/wallthkhelp.h"
#include "modules/wallthk/wallthkpictures.h"

namespace {

using kit::Kind;
using kit::Look;

constexpr int kWhite = 0xFFFFFF;
constexpr int kDarkBlue = 0x800000;
constexpr int kYellow = 0x80FFFF;
constexpr int kCyan = 0xFFFF00;
constexpr int kCaptionBlue = 0x800000;

const Look kBold{.bold = kit::Face::Bold};
const Look kCell{.align = Qt::AlignCenter};
const Look kValue{.align = Qt::AlignCenter, .shape = QFrame::Box};
const Look kWrap{.wrap = true};

void setCaption(QLabel* l, const char* text) {
  l->setText(QString::fromLatin1(text));
  if (l->property("autosize").toBool()) l->adjustSize();
}

void choose(kit::OptionButton* o, bool on = true) { o->setValue(on); }

constexpr const char* kSiDiameterInInches =
    "In SI as in English units D is typed in inches: a nominal size, or an outside diameter in inches (mm / 25.4).";

// A frame's caption is bold, its controls are not unless their row says so.
void plainInside(QGroupBox* frame) {
  for (QWidget* c : frame->findChildren<QWidget*>()) {
    if (c->testAttribute(Qt::WA_SetFont)) continue;
    QFont f = c->font();
    f.setBold(false);
    c->setFont(f);
  }
}

}  // namespace

wallthkin::wallthkin() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Wall Thickness Calculation"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  buildControls();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return Optsi->value(); });
}

void wallthkin::buildControls() {
  QLabel *label19 = nullptr, *label22 = nullptr, *label18 = nullptr;
  const kit::Row top[] = {
      {"Label19", Kind::Label, "Filename:", 2040, 840, 795, 255, {}, &label19},
      // Two lines down to the input frame: a long file name whole under its
      // folder (kit/ui/filepathlabel.h).
      {"filename", Kind::Label, " ", 2880, 840, 3975, 450,
       {.accessible = "Filename", .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true}, &filename},
      {"Label22", Kind::Label, "Code:", 7200, 120, 615, 255,
       {.align = Qt::AlignCenter, .fore = kWhite, .back = kDarkBlue}, &label22},
      {"Label26", Kind::Label, "None", 7920, 120, 0, 0,
       {.accessible = "Code", .bold = kit::Face::Bold, .shape = QFrame::Box, .toText = true}, &Label26},
      {"titl1", Kind::Field, "Project/Description:", 2040, 120, 4815, 285, {.accessible = "Project/Description"},
       &titl1},
      {"titl2", Kind::Field, "Calculation details", 2040, 480, 4815, 285, {.accessible = "Calculation details"},
       &titl2},
      {"Frame1", Kind::Frame, "Select Units", 240, 120, 1695, 975, kBold, &Frame1},
      {"Frame3", Kind::Frame, "Design Code", 240, 1320, 1695, 2295, kBold, &Frame3},
      {"Frame313", Kind::Frame, "B31.1 and B31.3:", 240, 3720, 1695, 975, kBold, &Frame313},
      {"Frame5", Kind::Frame, "Req'd Output", 240, 4800, 1695, 975, kBold, &Frame5},
      {"Frame9", Kind::Frame, "Confirm Code Equation", 240, 5400, 6615, 975, kBold, &Frame9},
      {"Frame10", Kind::Frame, "Confirm Austenitic / Nickel / Steel Factor", 240, 6480, 6615, 855, kBold, &Frame10},
      {"Frame2", Kind::Frame, "Straight Pipe", 2040, 1320, 4815, 3960, kBold, &Frame2},
      {"Label18", Kind::Label, "Basic thickness equation", 7800, 2400, 1935, 255,
       {.align = Qt::AlignCenter, .shape = QFrame::Box}, &label18},
      {"Picb313", Kind::Picture, "", 7800, 1560, 1935, 615, {.accessible = "B31.3 thickness equation"}, &Picb313},
      {"picb311", Kind::Picture, "", 7800, 1560, 1935, 615, {.accessible = "B31.1 thickness equation"}, &picb311},
      {"Picb314", Kind::Picture, "", 7800, 1560, 1935, 615, {.accessible = "B31.4 thickness equation"}, &Picb314},
      {"Picb318", Kind::Picture, "", 7800, 1560, 1935, 615, {.accessible = "B31.8 thickness equation"}, &Picb318},
      {"Picell", Kind::Picture, "", 7080, 1320, 3735, 2535, {.accessible = "B31.3 bend thickness equations"},
       &Picell},
      {"picell1", Kind::Picture, "", 7080, 1320, 3735, 2535, {.accessible = "B31.1 bend thickness equations"},
       &picell1},
      {"picch91", Kind::Picture, "", 7080, 1320, 3735, 615, {.accessible = "Chapter IX equation D + 2.c0"},
       &picch91},
      {"picch92", Kind::Picture, "", 7080, 1320, 3735, 615, {.accessible = "Chapter IX equation D - 2.c0"},
       &picch92},
      {"Frame6", Kind::Frame, "    Min. size       Max. size", 2040, 5640, 2775, 2535, kBold, &Frame6},
      {"Frame7", Kind::Frame, "Pipe Results", 7080, 3120, 3735, 2175, kBold, &Frame7},
      {"Frame8", Kind::Frame, "Elbow Results", 7080, 4080, 3735, 1815, kBold, &Frame8},
      {"thredcut2", Kind::Field, "EXCLUDES any thread cutting allowance", 7080, 6840, 3135, 285,
       {.accessible = "Thread cutting note", .back = kYellow}, &thredcut2},
      // A nominal diameter that is no nominal size, under the pipe results.
      {"sizenote", Kind::Label, "", 7080, 5340, 3735, 555, {.pointSize = 7, .wrap = true, .hidden = true},
       &sizenote},
      // B31.1/B31.3 equation range note (B31.3 304.1.2(b), B31.1 Table
      // 104.1.2(A)), under the pipe or elbow results.
      {"eqnote", Kind::Label, "", 7080, 5940, 3735, 855, {.pointSize = 7, .wrap = true, .fore = kit::kRed, .hidden = true},
       &eqnote},
      {"Label154", Kind::Label,
       "For MITRE elbows to ASME B31.3 refer to Various Large Components from Main Menu.", 2040, 7560, 3375, 615,
       {.wrap = true, .back = kCyan, .shape = QFrame::Box}, &Label154},
      {"Command11", Kind::Button, "Print", 5520, 7560, 855, 615, {.tip = "Print"}, &Command11},
      {"Command5", Kind::Button, "Execute", 6480, 7560, 855, 615, {}, &Command5},
      {"Command6", Kind::Button, "?", 7440, 7560, 735, 615, {.accessible = "Help", .tip = "Help"}, &Command6},
      {"Command10", Kind::Button, "Save", 8280, 7560, 735, 615, {.accessible = "Save to file", .tip = "Save to file"},
       &Command10},
      {"Command9", Kind::Button, "Open", 9120, 7560, 735, 615,
       {.accessible = "read from file", .tip = "read from file"}, &Command9},
      {"Command7", Kind::Button, "Calc.", 9960, 7560, 735, 615,
       {.accessible = "Calculator", .tip = "Calculator"}, &Command7},
      {"Command1", Kind::Button, "Clear", 10800, 7560, 735, 615, {}, &Command1},
      {"Label55", Kind::Label, "", 0, 0, 15, 15, {.hidden = true}, &Label55},
      {"Label56", Kind::Label, "", 0, 0, 15, 15, {.hidden = true}, &Label56},
      {"Frame4", Kind::Frame, "Results", 5880, 120, 5655, 8055, kBold, &Frame4},
  };
  kit::build(this, top);
  Label18 = label18;

  const kit::Row units[] = {
      {"Optsi", Kind::Option, "Metric(SI)", 60, 240, 1575, 285, {}, &Optsi},
      {"Opteng", Kind::Option, "English", 60, 600, 1575, 285, {}, &Opteng},
  };
  kit::build(Frame1, units);
  const kit::Row codes[] = {
      {"Opt311", Kind::Option, "ASME B31.1", 60, 240, 1575, 285, {}, &Opt311},
      {"Opt313", Kind::Option, "ASME B31.3", 60, 720, 1575, 285, {}, &Opt313},
      {"Opt313chIX", Kind::Option, "B31.3 Chapter IX", 60, 1080, 1575, 285, {}, &Opt313chIX},
      {"Opt314", Kind::Option, "ASME B31.4", 60, 1440, 1575, 285, {}, &Opt314},
      {"Opt318", Kind::Option, "ASME B31.8", 60, 1800, 1575, 285, {}, &Opt318},
  };
  kit::build(Frame3, codes);
  const kit::Row forms[] = {
      {"Optstr", Kind::Option, "Straight Pipe", 60, 240, 1575, 285, {}, &Optstr},
      {"Optell", Kind::Option, "Elbow (Bend)", 60, 600, 1575, 285, {}, &Optell},
  };
  kit::build(Frame313, forms);
  const kit::Row outputs[] = {
      {"Opt1size", Kind::Option, "One pipe size", 60, 240, 1575, 285, {}, &Opt1size},
      {"Optmanysize", Kind::Option, "Several sizes", 60, 600, 1575, 285, {}, &Optmanysize},
  };
  kit::build(Frame5, outputs);
  const kit::Row basis[] = {
      {"Label155", Kind::Label,
       "The Code specifies a term for diameter in the equation of D - 2.c0 on which wall thickness is based. This "
       "is not conservative. Select preferred basis for calculation here:",
       120, 240, 4800, 615, kWrap},
      {"Optplus", Kind::Option, "D + 2.c0", 5040, 240, 1455, 285, {}, &Optplus},
      {"Optminus", Kind::Option, "D - 2.c0", 5040, 600, 1455, 285, {}, &Optminus},
  };
  kit::build(Frame9, basis);
  const kit::Row factor[] = {
      {"Label156", Kind::Label,
       "Solution treated austenitic and similar nickel alloys requires a factor in the code equation of sta = "
       "1.155, otherwise sta = 1.0 (ref. equation above)",
       120, 240, 4800, 615, kWrap},
      {"Optsta1", Kind::Option, "sta = 1.0", 5040, 240, 1455, 255, {}, &Optsta1},
      {"Optsta1155", Kind::Option, "sta = 1.155", 5040, 540, 1455, 255, {}, &Optsta1155},
  };
  kit::build(Frame10, factor);

  // The input rows: prompt at 360, cell at 3000, unit at 3960 (twips in Frame2).
  const kit::Row inputs[] = {
      {"Label1", Kind::Label, "Material (reference only):", 360, 360, 2535, 285, {.prompts = "Text13"}, &Label1},
      {"Text13", Kind::Field, "Reference only", 3000, 360, 1695, 285, {}, &Text13},
      {"Label2", Kind::Label, "Temperature ", 360, 720, 2535, 285, {.prompts = "tempin"}, &Label2},
      {"tempin", Kind::Field, "0", 3000, 720, 855, 285, kCell, &tempin},
      {"Label14", Kind::Label, "", 3960, 720, 735, 285, {}, &Label14},
      {"Label3", Kind::Label, "Internal Pressure          P", 360, 1080, 2535, 285, {.prompts = "presin"}, &Label3},
      {"presin", Kind::Field, "0", 3000, 1080, 855, 285, kCell, &presin},
      {"Label15", Kind::Label, "", 3960, 1080, 735, 285, {}, &Label15},
      {"Label4", Kind::Label, "Nominal Diameter         D", 360, 1440, 2535, 285, {.prompts = "odin"}, &Label4},
      {"odin", Kind::Field, "0", 3000, 1440, 855, 285, kCell, &odin},
      {"Label16", Kind::Label, "(in.)", 3960, 1440, 735, 285, {}, &Label16},
      {"Label5", Kind::Label, "Allowable Stress           S", 360, 1800, 2535, 285, {.prompts = "strin"}, &Label5},
      {"strin", Kind::Field, "0", 3000, 1800, 855, 285, kCell, &strin},
      {"Label17", Kind::Label, "", 3960, 1800, 735, 285, {}, &Label17},
      {"Label6", Kind::Label, "Joint Efficiency             E", 360, 2160, 2535, 285, {.prompts = "efacin"}, &Label6},
      {"efacin", Kind::Field, "0", 3000, 2160, 855, 285, kCell, &efacin},
      {"Label157", Kind::Label, "", 3960, 2160, 735, 285, {.hidden = true}, &Label157},
      {"Label10", Kind::Label, "Weld Joint factor         W", 360, 2520, 2535, 285, {.prompts = "wfacin"}, &Label10},
      {"wfacin", Kind::Field, "0", 3000, 2520, 855, 285,
       {.tip = "See help file (press ? button below)", .align = Qt::AlignCenter}, &wfacin},
      {"Label158", Kind::Label, "", 3960, 2520, 735, 285, {.hidden = true}, &Label158},
      {"Label7", Kind::Label, "Yield factor                  Y", 360, 2880, 2535, 285, {.prompts = "yfacin"}, &Label7},
      {"yfacin", Kind::Field, "0", 3000, 2880, 855, 285, kCell, &yfacin},
      {"Label159", Kind::Label, "", 3960, 2880, 735, 285, {.hidden = true}, &Label159},
      {"Label8", Kind::Label, "Tolerance", 360, 3240, 2535, 285, {.prompts = "tolin"}, &Label8},
      {"tolin", Kind::Field, "0", 3000, 3240, 855, 285, kCell, &tolin},
      {"Label20", Kind::Label, "%", 3960, 3240, 735, 285, {}, &Label20},
      {"Label9", Kind::Label, "Corrosion Allowance", 360, 3600, 2535, 285, {.prompts = "corin"}, &Label9},
      {"corin", Kind::Field, "0", 3000, 3600, 855, 285, kCell, &corin},
      {"Label21", Kind::Label, "", 3960, 3600, 735, 285, {}, &Label21},
      {"Label27", Kind::Label, "Bend Radius             R", 360, 3960, 2535, 285, {.prompts = "radin"}, &Label27},
      {"radin", Kind::Field, "0", 3000, 3960, 855, 285, kCell, &radin},
      {"Label28", Kind::Label, "", 3960, 3960, 735, 285, {}, &Label28},
  };
  kit::build(Frame2, inputs);

  const kit::Row range[] = {
      {"Listmin", Kind::List, "", 240, 240, 1095, 1392, {.accessible = "Min. size"}, &Listmin},
      {"Listmax", Kind::List, "", 1440, 240, 1095, 1392, {.accessible = "Max. size"}, &Listmax},
      {"Label57", Kind::Label, "min size", 240, 1800, 1095, 285, {.accessible = "Min. size chosen", .shape = QFrame::Box},
       &Label57},
      {"Label58", Kind::Label, "max size", 1440, 1800, 1095, 285,
       {.accessible = "Max. size chosen", .shape = QFrame::Box}, &Label58},
      {"Label59", Kind::Label, "0", 0, 0, 15, 15, {.hidden = true}, &Label59},
      {"Label60", Kind::Label, "0", 0, 0, 15, 15, {.hidden = true}, &Label60},
      {"Label135", Kind::Label, "No. of sizes to compute:", 120, 2160, 1860, 285, {}},
      {"Label136", Kind::Label, " ", 2040, 2160, 555, 285,
       {.accessible = "No. of sizes to compute", .align = Qt::AlignCenter, .shape = QFrame::Box,
        .heard = {.row = "Label135"}},
       &Label136},
  };
  kit::build(Frame6, range);

  // Pipe Results: prompt, value and unit of four rows, ruled in dark blue.
  const kit::Row pipe[] = {
      {"Label11", Kind::Label, "Bare minimum calculated  thk.", 120, 240, 2295, 420, {.prompts = "Label137", .wrap = true},
       &Label11},
      {"Label137", Kind::Label, "0", 2460, 300, 855, 285, kit::heardAs(kValue, {.row = "Label11", .unit = "Label23"}), &Label137},
      {"Label23", Kind::Label, "", 3360, 300, 345, 285, {}, &Label23},
      {"Label13", Kind::Label, "Min wall including corrosion and tolerance", 120, 720, 2295, 420,
       {.prompts = "Label138", .wrap = true}, &Label13},
      {"Label138", Kind::Label, "0", 2460, 780, 855, 285, kit::heardAs(kValue, {.row = "Label13", .unit = "Label25"}), &Label138},
      {"Label25", Kind::Label, "", 3360, 780, 345, 285, {}, &Label25},
      {"Label54", Kind::Label, "Nearest standard wall", 120, 1200, 2295, 420, {.prompts = "Label139", .wrap = true},
       &Label54},
      {"Label139", Kind::Label, "0", 2460, 1260, 855, 285, kit::heardAs(kValue, {.row = "Label54", .unit = "Label24"}), &Label139},
      {"Label24", Kind::Label, "", 3360, 1260, 345, 285, {}, &Label24},
      {"Label12", Kind::Label, "Nearest standard wall schedule or thk (in.)", 120, 1680, 2295, 420,
       {.prompts = "Label140", .wrap = true}, &Label12},
      // A schedule's name, its unit in its text ("0.344 in."); under Chapter IX
      // the cyclic stress, in the stress unit beside it.
      {"Label140", Kind::Label, " ", 2460, 1740, 855, 285, kit::heardAs(kValue, {.row = "Label12", .unit = "Label161"}),
       &Label140},
      {"Label161", Kind::Label, "", 3360, 1740, 345, 285, {.hidden = true}, &Label161},
      {"", Kind::Box, "", 60, 690, 3615, 15, {.fore = kCaptionBlue, .shape = QFrame::HLine}},
      {"", Kind::Box, "", 60, 1170, 3615, 15, {.fore = kCaptionBlue, .shape = QFrame::HLine}},
      {"", Kind::Box, "", 60, 1650, 3615, 15, {.fore = kCaptionBlue, .shape = QFrame::HLine}},
      {"", Kind::Box, "", 2430, 240, 15, 1920, {.fore = kCaptionBlue, .shape = QFrame::VLine}},
  };
  kit::build(Frame7, pipe);

  // Each result heard by its row and column, in the unit of the table's corner.
  const auto elbowCell = [](const char* row, const char* column) {
    return Look{.align = Qt::AlignCenter, .shape = QFrame::Box, .heard = {.row = row, .column = column, .unit = "Label153"}};
  };
  const kit::Row elbow[] = {
      {"Label153", Kind::Label, "", 120, 240, 855, 285, {.accessible = "Elbow result unit"}, &Label153},
      {"Label145", Kind::Label, "Bare minimum calc'd thk.", 1080, 240, 1215, 495, {.align = Qt::AlignCenter, .wrap = true},
       &Label145},
      {"Label146", Kind::Label, "Min wall incl. corr. and tol.", 2400, 240, 1215, 495,
       {.align = Qt::AlignCenter, .wrap = true}, &Label146},
      {"Label142", Kind::Label, "Intrados", 120, 780, 960, 285, {}, &Label142},
      {"Label147", Kind::Label, "0", 1200, 780, 975, 285, elbowCell("Label142", "Label145")},
      {"Label150", Kind::Label, "0", 2520, 780, 975, 285, elbowCell("Label142", "Label146")},
      {"Label143", Kind::Label, "Centre Line", 120, 1110, 960, 285, {}, &Label143},
      {"Label148", Kind::Label, "0", 1200, 1110, 975, 285, elbowCell("Label143", "Label145")},
      {"Label151", Kind::Label, "0", 2520, 1110, 975, 285, elbowCell("Label143", "Label146")},
      {"Label144", Kind::Label, "Extrados", 120, 1440, 960, 285, {}, &Label144},
      {"Label149", Kind::Label, "0", 1200, 1440, 975, 285, elbowCell("Label144", "Label145")},
      {"Label152", Kind::Label, "0", 2520, 1440, 975, 285, elbowCell("Label144", "Label146")},
  };
  kit::build(Frame8, elbow);

  // The size-run table: five column heads, three unit labels, 18 rows.
  const Look head{.pointSize = 7, .bold = kit::Face::Bold, .align = Qt::AlignCenter, .wrap = true};
  const kit::Row table[] = {
      {"Label92", Kind::Label, "Pipe n.b.   (in.) ", 240, 180, 1000, 420, head},
      {"Label53", Kind::Label, "Bare min calc'd. wall", 1320, 180, 1000, 420, head},
      {"Label94", Kind::Label, "Min wall (incl. tol and ca)", 2400, 180, 1000, 420, head},
      {"Label95", Kind::Label, "Nearest standard wall", 3435, 180, 1000, 420, head},
      {"Label134", Kind::Label, "Schedule or thk. (in.)", 4515, 180, 1000, 420, head},
      {"Label113", Kind::Label, "", 1320, 600, 1000, 285, {.align = Qt::AlignCenter}, &Label113},
      {"Label114", Kind::Label, "", 2400, 600, 1000, 285, {.align = Qt::AlignCenter}, &Label114},
      {"Label133", Kind::Label, "", 3435, 600, 1000, 285, {.align = Qt::AlignCenter}, &Label133},
      {"", Kind::Box, "", 120, 900, 5415, 15, {.fore = kDarkBlue, .shape = QFrame::HLine}},
      {"Command12", Kind::Button, "Print", 240, 7440, 855, 495, {.accessible = "Print results", .tip = "Print"},
       &Command12},
      {"thredcut", Kind::Field, "EXCLUDES any thread cutting allowance", 1200, 7560, 3135, 285,
       {.accessible = "Thread cutting note", .back = kYellow}, &thredcut},
      {"Command8", Kind::Button, "Hide me", 4440, 7440, 975, 495, {}, &Command8},
      // The equation range note of a size run, under the table's buttons.
      {"eqnote2", Kind::Label, "", 240, 7850, 5295, 180,
       {.pointSize = 7, .bold = kit::Face::Plain, .fore = kit::kRed, .hidden = true}, &eqnote2},
  };
  kit::build(Frame4, table);
  // Said as they appear: the equation's range note, under the results or
  // under the size run's table.
  for (QLabel* n : {eqnote, eqnote2}) kit::tellAsItAppears(n);
  // The run's answer, shown in place and told at each Execute: the wall to
  // order and its schedule.
  for (QLabel* r : {Label138, Label140}) kit::tellAsItAppears(r);
  // An elbow's: the wall to order at the intrados, centre line and extrados.
  for (const char* r : {"Label150", "Label151", "Label152"}) kit::tellAsItAppears(kit::control<QLabel>(Frame8, r));
  static const char* const kHeads[] = {"Pipe n.b.", "Bare min calc'd. wall", "Min wall (incl. tol and ca)",
                                       "Nearest standard wall", "Schedule or thk."};
  // Each cell heard by its column's heading after its size ("Pipe n.b. 2.5
  // Nearest standard wall 7.010 mm"), in the unit under the heading; the
  // size in the inches its heading names, a schedule's name with none.
  static const char* const kColumns[] = {"Label92", "Label53", "Label94", "Label95", "Label134"};
  static const char* const kUnits[] = {"Label92", "Label113", "Label114", "Label133", nullptr};
  const double lefts[] = {240, 1320, 2400, 3435, 4515};
  for (int k = 0; k < wallthk::kMaxRows; ++k) {
    const wallthk::TableRowLabels l = wallthk::tableRow(k);
    const QString names[] = {l.nps, l.t, l.tm, l.wall, l.schedule};
    const QByteArray rowName = QByteArray("Row ") + QByteArray::number(k + 1) + ' ';
    const QByteArray nps = names[0].toLatin1();
    for (int c = 0; c < 5; ++c) {
      const QByteArray name = names[c].toLatin1();
      const QByteArray acc = rowName + kHeads[c];
      const bool bold = c == 0 || c >= 3;
      const kit::Heard heard = c == 0 ? kit::Heard{.column = kColumns[0], .unit = kUnits[0]}
                                      : kit::Heard{.row = kColumns[0], .group = nps.constData(), .column = kColumns[c],
                                                   .unit = kUnits[c]};
      kit::build(Frame4, kit::Row{name.constData(), Kind::Label, "0", lefts[c], 960 + 360.0 * k, 1000, 285,
                                  {.accessible = acc.constData(), .bold = bold ? kit::Face::Bold : kit::Face::Plain,
                                   .align = Qt::AlignCenter, .heard = heard}});
    }

    if (k % 3 == 2)
      kit::build(Frame4, kit::Row{"", Kind::Box, "", 120, 960 + 360.0 * k + 315, 5415, 15,
                                  {.fore = kDarkBlue, .shape = QFrame::HLine}});
  }
  for (double x : {1280.0, 2360.0, 3395.0, 4475.0})
    kit::build(Frame4, kit::Row{"", Kind::Box, "", x, 240, 15, 7110, {.fore = kDarkBlue, .shape = QFrame::VLine}});
  // The results table covers the right half of the window while it shows.
  Frame4->setAutoFillBackground(true);
  Frame4->hide();
  Frame4->raise();
  for (QGroupBox* f : {Frame1, Frame3, Frame313, Frame5, Frame9, Frame10, Frame2, Frame6, Frame7, Frame8, Frame4})
    plainInside(f);

  thredcut->setReadOnly(true);
  thredcut2->setReadOnly(true);
  using wallthk::Equation;
  for (auto [box, eq] : {std::pair{picb311, Equation::B311}, {Picb313, Equation::B313}, {Picb314, Equation::B314},
                         {Picb318, Equation::B318}, {Picell, Equation::ElbowB313}, {picell1, Equation::ElbowB311},
                         {picch91, Equation::ChIXPlus}, {picch92, Equation::ChIXMinus}})
    box->setDrawing(wallthk::equationDrawing(eq));
}

QList<QLineEdit*> wallthkin::inputCells() const {
  return {tempin, presin, odin, strin, efacin, wfacin, yfacin, tolin, corin, radin};
}

void wallthkin::connectHandlers() {
  for (QLineEdit* cell : inputCells())
    connect(cell, &QLineEdit::textChanged, this, [this, cell] {
      killresults();
      app::checknumber(cell);
    });
  kit::watchTyping(this, inputCells());
  // The material is printed beside the results: a change leaves them no
  // longer the run's.
  connect(Text13, &QLineEdit::textChanged, this, [this] { killresults(); });
  const std::pair<kit::OptionButton*, void (wallthkin::*)()> options[] = {
      {Optsi, &wallthkin::Optsi_Click},         {Opteng, &wallthkin::Opteng_Click},
      {Opt311, &wallthkin::Opt311_Click},       {Opt313, &wallthkin::Opt313_Click},
      {Opt313chIX, &wallthkin::Opt313chIX_Click}, {Opt314, &wallthkin::Opt314_Click},
      {Opt318, &wallthkin::Opt318_Click},       {Optstr, &wallthkin::Optstr_Click},
      {Optell, &wallthkin::Optell_Click},       {Opt1size, &wallthkin::Opt1size_Click},
      {Optmanysize, &wallthkin::Optmanysize_Click}, {Optplus, &wallthkin::Optplus_Click},
      {Optminus, &wallthkin::Optminus_Click},   {Optsta1, &wallthkin::Optsta1_Click},
      {Optsta1155, &wallthkin::Optsta1155_Click},
  };
  for (auto [o, h] : options) connect(o, &kit::OptionButton::Click, this, h);
  // After Clear the code stays chosen with its input frame hidden: a click on
  // the chosen code (or Space, or a reader's Toggle) lays the window out for
  // it again.
  for (kit::OptionButton* o : {Opt311, Opt313, Opt313chIX, Opt314, Opt318}) {
    connect(o, &QAbstractButton::pressed, o, [o] { o->setProperty("wasChosen", o->isChecked()); });
    connect(o, &QAbstractButton::clicked, this, [this, o, options] {
      if (!o->property("wasChosen").toBool()) return;
      for (auto [opt, h] : options)
        if (opt == o) (this->*h)();
    });
  }
  connect(Listmin, &kit::ListBox::Click, this, &wallthkin::Listmin_Click);
  connect(Listmax, &kit::ListBox::Click, this, &wallthkin::Listmax_Click);
  connect(Command1, &QPushButton::clicked, this, &wallthkin::Command1_Click);
  connect(Command5, &QPushButton::clicked, this, &wallthkin::Command5_Click);
  connect(Command11, &QPushButton::clicked, this, &wallthkin::Command11_Click);
  connect(Command12, &QPushButton::clicked, this, &wallthkin::Command11_Click);
  connect(Command8, &QPushButton::clicked, this, [this] {
    Frame4->hide();
    thredcut2->hide();
  });
  connect(Command6, &QPushButton::clicked, this, [] {
    wallthkhelp* h = kit::form<wallthkhelp>();
    h->show();
    h->raise();
  });
  connect(Command7, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  // The file manager; what reading clears is the record's, so Cancel loses nothing.
  connect(Command9, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("wtk"), false); });
  connect(Command10, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("wtk"), true); });
  kit::closeResultsOnChoice(this, [this] { killresults(); });
}

void wallthkin::formLoad() {
  Command1_Click();
  setWidthTwips(11880);
  setHeightTwips(8340);
  kit::centreOnMenu(this);
  kit::moveTwips(Frame4, 5880, 120);
  kit::moveTwips(Frame6, 2040, 5640);
  setFrame7(3120, 2175);
  Frame7->hide();
  kit::moveTwips(Frame8, 7080, 4080);
  Frame8->hide();
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) choose(Optsi);
  if (units == QLatin1String("eng")) choose(Opteng);
  Command1_Click();
  if (Optsi->value() || Opteng->value()) kit::setBoxesUnitSystem(this, Optsi->value());
  Label154->hide();
  Frame1->setEnabled(true);
}

bool wallthkin::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* companion : {"Calculator", "Filemanager", wallthkhelp::kName})
    kit::Forms::unload(QString::fromLatin1(companion));
  kit::menuFreeAllButtons();
  return true;
}

void wallthkin::showRow(std::initializer_list<QWidget*> ws, bool on) {
  for (QWidget* w : ws) w->setVisible(on);
}

void wallthkin::setFrame7(double top, double height) {
  kit::placeTwips(Frame7, 7080, top, 3735, height);
  // The range note stands under the results: right under a pipeline's two
  // rows; under B31.1 and B31.3 below the size note and the elbow results.
  constexpr double kFullHeight = 2175;
  kit::moveTwips(eqnote, 7080, height < kFullHeight ? top + height + 45 : 5940);
}

void wallthkin::syncPrompts() {
  // A cell is named by the prompt a person reads beside it.
  const std::pair<QLabel*, QLineEdit*> rows[] = {{Label2, tempin}, {Label3, presin}, {Label4, odin},
                                                 {Label5, strin},  {Label6, efacin}, {Label10, wfacin},
                                                 {Label7, yfacin}, {Label8, tolin},  {Label9, corin},
                                                 {Label27, radin}};
  for (auto [l, c] : rows) kit::setAccessibleWords(c, l->text().simplified());
  declareRanges();
}

// The ten cells serve other inputs under each code: their kinds follow the
// chosen code (the factors' code bands are the calculation's own checks too).
void wallthkin::declareRanges() {
  using Q = kit::Quantity;
  using U = kit::Unit;
  using R = kit::FieldRange;
  // A bend's radius; the corrosion (and thread) allowance c; a mill
  // tolerance typed as a length (Chapter IX c0, c1) keeps the allowance row.
  const R radius{Q::BendRadius, U::Mm, U::In};
  const R allowance{Q::CorrosionAllowance, U::Mm, U::In};
  const R tolerance0{Q::Allowance, U::Mm, U::In};
  // The design temperature of the (metallic) pipe: reference only.
  const R temperature{Q::MetalTemperature, U::DegC, U::DegF};
  // Internal pressure only: the equations are for internal pressure. B31.1
  // power piping stops well below the high-pressure lines of B31.3.
  const R pressure{Opt311->value() ? Q::PowerPipingPressure : Q::InternalPressure, U::Bar, U::Psi};
  // B31.1 and B31.3 take the code allowable S; B31.4 and B31.8 the specified
  // minimum yield strength of steel line pipe (A25 to X120).
  const R stress{Opt314->value() || Opt318->value() ? Q::LinePipeYield : Q::AllowableStress, U::MPa, U::Psi_S};
  // Chapter IX: the allowable sustained stress S of Table K-1 in its own,
  // higher row; the allowable stress intensity Sa of K304.8 is read from a
  // design fatigue curve, whose amplitudes at few cycles pass any static
  // allowable.
  const R chapterIXAllowable{Q::ChapterIXAllowable, U::MPa, U::Psi_S};
  const R intensity{Q::FatigueIntensity, U::MPa, U::Psi_S};
  // The outside diameter (or nominal size) of B31.1 and B31.3 pipe and tube,
  // or of pipeline pipe; Chapter IX's in mm or in.
  // In SI too: a diameter in mm is past the band in inches, and the refusal
  // says which unit the cell takes.
  const R diameterInches{.quantity = Opt314->value() || Opt318->value() ? Q::LinePipeDiameter : Q::CodePipeDiameter,
                         .si = U::In,
                         .eng = U::In,
                         .adviceAbove = Optsi->value() ? kSiDiameterInInches : nullptr};
  const R diameter{Q::ChapterIXDiameter, U::Mm, U::In};
  // The mill under-tolerance in percent (B31 and Chapter IX alike); a
  // fraction typed for it (0.125) is told so.
  const R tolerance{.quantity = Q::MillTolerance, .adviceBelow = kit::kToleranceInPercent};
  const std::pair<QLineEdit*, R> cells[] = {
      {tempin, temperature},
      {presin, pressure},
      // The nominal size or outside diameter is in inches in both systems.
      {odin, diameterInches},
      {strin, stress},
      {efacin, {Q::Efficiency}},
      {wfacin, {Opt318->value() ? Q::DesignFactorF : Opt314->value() ? Q::DesignFactorB314 : Q::WeldReduction}},
      {yfacin, {Opt318->value() ? Q::TemperatureFactorT : Q::CoefficientY}},
      {tolin, tolerance},
      {corin, allowance},
      {radin, radius},
  };
  const std::pair<QLineEdit*, R> chapterIX[] = {
      {tempin, diameter},    {presin, tolerance0}, {odin, tolerance0},  {strin, allowance},
      {efacin, tolerance},   {wfacin, pressure},   {yfacin, pressure},  {tolin, chapterIXAllowable},
      {corin, intensity},    {radin, radius},
  };
  for (const auto& [cell, range] : Opt313chIX->value() ? std::span(chapterIX) : std::span(cells))
    kit::setFieldRange(cell, range);
  for (QLineEdit* words : {titl1, titl2, Text13, thredcut, thredcut2}) kit::setFieldRange(words, {Q::Text});
}

void wallthkin::Command1_Click() {
  showRow({Frame2, Label18}, false);
  titl1->setText(QStringLiteral("Project/Description:"));
  titl2->setText(QStringLiteral("Calculation details"));
  kit::showFileCaption(filename, QStringLiteral(" "));
  Text13->setText(QStringLiteral("Reference only"));
  for (QLineEdit* cell : inputCells()) cell->setText(QStringLiteral("0"));
  choose(Optplus);
  choose(Optsta1);
  showRow({picb311, Picb313, Picb314, Picb318, picch91, picch92, Picell, picell1}, false);
  showRow({Frame5, Frame9, Frame10}, false);
  Frame9->setEnabled(false);
  Frame2->setTitle(QStringLiteral("Straight Pipe"));
  kit::placeTwips(Frame2, 2040, 1320, 4815, 3960);
  Frame1->setEnabled(true);
  for (kit::OptionButton* o : {Optstr, Optell, Opt1size, Optmanysize}) choose(o, false);
  killresults();
  showRow({Frame6, Frame7, Label154, Label157, Label158, Label159}, false);
  setCaption(Label2, "Temperature ");
  setCaption(Label3, "Internal Pressure          P");
  setCaption(Label4, "Nominal Diameter         D");
  setCaption(Label5, "Allowable Stress           S");
  setCaption(Label6, "Joint Efficiency             E");
  setCaption(Label10, "Weld Joint factor         W");
  setCaption(Label7, "Yield factor                  Y");
  setCaption(Label8, "Tolerance");
  setCaption(Label9, "Corrosion Allowance");
  setCaption(Label27, "Bend Radius             R");
  setCaption(Label16, "(in.)");
  setCaption(Label20, "%");
  unitCaptions(false);
  setCaption(Label157, "");
  setCaption(Label26, "None");
  setCaption(Label12, "Nearest standard wall schedule or thk (in.)");
  setCaption(Label54, "Nearest standard wall");
  Label140->setFrameShape(QFrame::Box);
  showRow({Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label27}, true);
  showRow({Label54, Label139, Label24, Label12, Label140}, true);
  showRow({Label14, Label15, Label16, Label17, Label20, Label21, Label28}, true);
  for (QLineEdit* cell : inputCells()) cell->show();
  syncPrompts();
}

void wallthkin::killresults() {
  kit::applyCaptions(this, wallthk::killresults(), QString::fromLatin1(kName));
  Command11->setEnabled(false);
}

void wallthkin::Optsi_Click() { unitsChanged(true); }
void wallthkin::Opteng_Click() { unitsChanged(false); }

// A switch converts every box (the size stays in inches), closes the results
// and states the unit captions in the new system; the code and the titles
// stand. The units are chosen only in the cleared layout (a code's own
// layout locks them), whose captions are the general ones.
void wallthkin::unitsChanged(bool si) {
  declareRanges();
  kit::switchUnits(this, si, {.closeResults = [this] { killresults(); }});
  unitCaptions(false);
  syncPrompts();
}

void wallthkin::unitCaptions(bool chapterIX) {
  if (!Optsi->value() && !Opteng->value()) return;
  const bool si = Optsi->value();
  if (chapterIX) {
    for (QLabel* l : {Label14, Label15, Label16, Label17}) setCaption(l, si ? "mm" : "in.");
    for (QLabel* l : {Label158, Label159}) setCaption(l, si ? "barG" : "lb/in2");
    for (QLabel* l : {Label20, Label21}) setCaption(l, si ? "MPa" : "lb/in2");
    return;
  }
  setCaption(Label14, si ? "Deg. C" : "Deg. F");
  setCaption(Label15, si ? "bar G" : "lb/in2");
  setCaption(Label17, si ? "MPa" : "lb/in2");
  for (QLabel* l : {Label21, Label28, Label23, Label24, Label25}) setCaption(l, si ? "mm" : "in");
  for (QLabel* l : {Label113, Label114, Label153}) setCaption(l, si ? "(mm)" : "(in)");
  setCaption(Label133, si ? "(mm)" : "in");
}

void wallthkin::Opt311_Click() {
  Command1_Click();
  setCaption(Label26, " ASME B31.1 (2012) para 104.1 ");
  Frame313->setEnabled(true);
  Frame1->setEnabled(false);
  Frame2->show();
  Frame5->setEnabled(true);
  Frame5->show();
  Label18->show();
  showRow({Label10, wfacin}, false);
  setFrame7(3120, 2175);
  Optstr_Click();
  choose(Optstr);
  syncPrompts();
}

void wallthkin::Opt313_Click() {
  Command1_Click();
  showRow({Frame2, Label18}, true);
  Frame2->setEnabled(true);
  showRow({Label2, Label14, tempin, Label10, wfacin, Label7, yfacin}, true);
  setCaption(Label5, "Allowable Stress           S");
  setCaption(Label10, "Weld Joint factor         W");
  setCaption(Label7, "Yield factor                   Y");
  setCaption(Label6, "Joint Efficiency             E");
  choose(Optstr);
  Frame313->setEnabled(true);
  Optstr_Click();
  showRow({Label4, Label16, odin}, true);
  choose(Opt1size);
  Frame6->hide();
  setFrame7(3120, 2175);
  killresults();
  Frame1->setEnabled(false);
  Frame5->setEnabled(true);
  syncPrompts();
}

void wallthkin::Opt314_Click() {
  Command1_Click();
  showRow({Frame2, Label18}, true);
  Frame2->setEnabled(true);
  showRow({Label2, Label14, tempin}, false);
  setCaption(Label5, "Specified Yield Stress Sy");
  setCaption(Label6, "Joint Efficiency             E");
  showRow({Label7, yfacin}, false);
  Picb314->show();
  setCaption(Label26, " ASME B31.4 (2009) para 404.1.1 ");
  // No standard wall is looked up for a pipeline: no such rows.
  showRow({Label54, Label139, Label24, Label12, Label140}, false);
  choose(Optstr);
  choose(Optell, false);
  Frame313->setEnabled(false);
  Frame5->hide();
  showRow({Label4, Label16, odin}, true);
  Frame6->hide();
  setFrame7(3120, 1215);
  Label154->hide();
  killresults();
  Frame1->setEnabled(false);
  choose(Opt1size);
  Frame5->setEnabled(false);
  setCaption(Label4, "Outside Diameter         D");
  Label10->show();
  wfacin->setText(QStringLiteral("0.72"));
  wfacin->show();
  setCaption(Label10, "Factor F ref 402.3.1 (Default 0.72)");
  syncPrompts();
}

void wallthkin::Opt318_Click() {
  Command1_Click();
  showRow({Frame2, Label18}, true);
  Frame2->setEnabled(true);
  showRow({Label2, Label14, tempin}, false);
  showRow({Label10, wfacin, Label7, yfacin}, true);
  setCaption(Label5, "Specified Yield Stress                 S");
  setCaption(Label6, "Long. joint factor (841.115A)      E");
  setCaption(Label10, "Location factor (841.114B)         F");
  setCaption(Label7, "Temp derating factor(841.116A) T");
  Picb318->show();
  setCaption(Label26, " ASME B31.8 (2010) para 841.11 ");
  showRow({Label54, Label139, Label24, Label12, Label140}, false);
  choose(Optstr);
  choose(Optell, false);
  Frame313->setEnabled(false);
  Frame5->hide();
  Label4->show();
  setCaption(Label4, "Outside Diameter         D");
  showRow({Label16, odin}, true);
  Frame6->hide();
  setFrame7(3120, 1215);
  Label154->hide();
  killresults();
  Frame1->setEnabled(false);
  choose(Opt1size);
  Frame5->setEnabled(false);
  syncPrompts();
}

void wallthkin::Opt313chIX_Click() {
  Command1_Click();
  showRow({Frame2, Label18}, true);
  Frame313->setEnabled(false);
  Frame9->setEnabled(true);
  Frame10->setEnabled(true);
  showRow({Frame9, Frame10, Label5, Label6, Label10, Label7, picch91}, true);
  choose(Optstr);
  Frame5->hide();
  setCaption(Label26, " ASME B31.3 (2012) Ch. IX, para K304.1.2 ");
  kit::moveTwips(picch91, 7080, 1320);
  kit::moveTwips(picch92, 7080, 1320);
  showRow({Label27, Label28, radin}, false);
  showRow({Label157, Label158, Label159}, true);
  kit::placeTwips(Frame2, 2040, 1320, 4815, 3960);
  setCaption(Label2, "Outside diameter              ");
  setCaption(Label3, "External Wall Tolerance    c0 ");
  setCaption(Label4, "Internal Wall Tolerance    c1 ");
  setCaption(Label5, "Corrosion allowance        ca ");
  setCaption(Label6, "Manufacturing W.T. Tolerance  ");
  setCaption(Label10, "Sustained Internal Pressure  ");
  setCaption(Label7, "Fluctuating Internal Pressure ");
  setCaption(Label8, "Allowable Sustained Stress    ");
  setCaption(Label9, "Allowable Stress Intensity    ");
  setCaption(Label157, "%");
  unitCaptions(true);
  Frame1->setEnabled(false);
  setFrame7(3120, 2175);
  syncPrompts();
}

void wallthkin::Optstr_Click() {
  kit::placeTwips(Frame2, 2040, 1320, 4815, 3960);
  // The straight pipe's frame clips the bend radius row: hidden with it.
  kit::foldFrame(Frame2, kit::twipsToPixelsY(3960));
  if (Opt313->value()) setCaption(Label26, " ASME B31.3 (2012) para 304.1.2 ");
  Frame2->setTitle(QStringLiteral("Straight Pipe"));
  if (Opt313->value()) {
    Picb313->show();
    showRow({Picell, picb311, picell1}, false);
    Frame5->show();
    choose(Opt1size);
  }
  if (Opt311->value()) {
    setCaption(Label26, " ASME B31.1 (2012) para 104.1 ");
    picb311->show();
    showRow({Picell, picell1}, false);
    Frame5->show();
    choose(Opt1size);
  }
  Label154->hide();
  kit::moveTwips(Frame7, 7080, 3120);
  setCaption(Label4, "Nominal Diameter        D");
  killresults();
  coverBasicCaption();
  syncPrompts();
}

// The bend equations stand over the caption of the basic thickness equation:
// hidden while they show, so that a screen reader does not hear a caption no
// one sees; it shows with the straight pipe's frame otherwise.
void wallthkin::coverBasicCaption() {
  Label18->setVisible(Frame2->isVisibleTo(this) && !Picell->isVisibleTo(this) && !picell1->isVisibleTo(this));
}

void wallthkin::Optell_Click() {
  kit::placeTwips(Frame2, 2040, 1320, 4815, 4560);
  kit::foldFrame(Frame2, kit::twipsToPixelsY(4560));
  Frame2->setTitle(QStringLiteral("Curved Elbow"));
  if (Opt313->value()) {
    Picell->show();
    showRow({picell1, picb311}, false);
    setCaption(Label26, " ASME B31.3 (2012) para 304.2.1 ");
  }
  if (Opt311->value()) {
    picell1->show();
    showRow({Picell, Picb313}, false);
    setCaption(Label26, " ASME B31.1 (2010) para 102.4.5 ");
  }
  showRow({picb311, Picb313, Picb314, Picb318}, false);
  Frame5->hide();
  showRow({Label4, Label16, odin}, true);
  Frame6->hide();
  if (Opt313->value()) Label154->show();
  kit::moveTwips(Frame7, 7080, 4080);
  setCaption(Label4, "Outside Diameter       Do");
  choose(Opt1size);
  Opt1size_Click();
  killresults();
  coverBasicCaption();
  syncPrompts();
}

void wallthkin::Opt1size_Click() {
  showRow({Label4, Label16, odin}, true);
  showRow({Frame6, Frame4}, false);
  killresults();
}

void wallthkin::Optmanysize_Click() {
  showRow({Label4, Label16, Label154, odin}, false);
  Frame6->show();
  fillSizeLists();
  killresults();
}

void wallthkin::fillSizeLists() {
  // Emptied first: each choice of "Several sizes" would otherwise add every row again.
  const QStringList rows = wallthk::pipesizelist();
  for (kit::ListBox* l : {Listmin, Listmax}) {
    l->clear();
    l->addItems(rows);
  }
}

void wallthkin::Optplus_Click() {
  picch91->show();
  picch92->hide();
  killresults();
}

void wallthkin::Optminus_Click() {
  picch92->show();
  picch91->hide();
  killresults();
}

void wallthkin::Optsta1_Click() { killresults(); }
void wallthkin::Optsta1155_Click() { killresults(); }

void wallthkin::listClicked(kit::ListBox* list, QLabel* name, QLabel* index) {
  if (list->listIndex() < 0) return;
  const wallthk::SizeEnd end = wallthk::readSizeRow(list->text());
  name->setText(end.name);
  index->setText(end.indexText);
  killresults();
  checkSizeRange();
}

void wallthkin::checkSizeRange() {
  if (kit::Val(Label59->text()) > 0 && kit::Val(Label60->text()) > 0) {
    const wallthk::RangeCheck range =
        wallthk::checkrange(wallthk::sizeIndexOf(Label59->text()), wallthk::sizeIndexOf(Label60->text()));
    kit::CaptionSheet sheet;
    wallthk::rangeCaption(sheet, range);
    kit::applyCaptions(this, sheet, QString::fromLatin1(kName));
    if (!range.message.isEmpty()) kit::msgBox(range.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
  }
}

void wallthkin::Listmin_Click() { listClicked(Listmin, Label57, Label59); }
void wallthkin::Listmax_Click() { listClicked(Listmax, Label58, Label60); }

wallthk::Cells wallthkin::cells() const {
  auto v = [](const QLineEdit* e) { return kit::Val(e->text()); };
  return {v(tempin), v(presin), v(odin), v(strin), v(efacin), v(wfacin), v(yfacin), v(tolin), v(corin), v(radin)};
}

wallthk::Choice wallthkin::choice() const {
  using wallthk::Code;
  wallthk::Choice c;
  if (Opt311->value()) c.code = Code::B311;
  if (Opt313->value()) c.code = Code::B313;
  if (Opt314->value()) c.code = Code::B314;
  if (Opt318->value()) c.code = Code::B318;
  if (Opt313chIX->value()) c.code = Code::B313ChIX;
  c.si = Optsi->value();
  c.elbow = Optell->value();
  c.severalSizes = Optmanysize->value();
  c.firstIndex = wallthk::sizeIndexOf(Label59->text());
  c.lastIndex = wallthk::sizeIndexOf(Label60->text());
  c.minusBasis = Optminus->value();
  c.sta1155 = Optsta1155->value();
  return c;
}

void wallthkin::Command5_Click() {
  // Every Execute starts without results, so a refused case prints nothing;
  // the size count belongs to the chosen range, which stays.
  const QString count = Label136->text();
  killresults();
  Label136->setText(count);
  const wallthk::Input in = wallthk::toWorking(cells(), choice());
  const wallthk::Result r = wallthk::execute(in);
  const auto refuse = [&] {
    kit::applyCaptions(this, wallthk::captions(in, r), QString::fromLatin1(kName));
    // Values each within its band that together leave no finite wall (a
    // design pressure of 1e-300 under a cyclic one): the cell typed last is
    // named, the slip most likely in the value just typed.
    QString focus = r.focus, message = r.fatalIsReason ? kit::ownRefusal(this, r.focus, r.fatal) : r.fatal;
    if (focus.isEmpty() && r.fatal == QLatin1String(wallthk::kOutOfRange)) {
      focus = kit::lastTypedField(this);
      if (!focus.isEmpty())
        message = kit::ownRefusal(this, focus, QString::fromLatin1(kit::reasons::kBeyondCalculation));
    }
    if (!focus.isEmpty()) {
      auto* cell = kit::control<QLineEdit>(this, focus);
      if (cell && cell->isVisibleTo(this) && cell->isEnabled()) kit::focusAfterMessage(cell);
    }
    kit::msgBox(message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
  };
  // The code's own checks first, then every cell within its band, and only
  // then what the calculation made of them: a pressure of 1e12 is refused by
  // name, not answered "t >= D/2".
  // A value that overflowed on conversion (1e308 bar) is out of its band too,
  // and the band names it.
  // A conflict of two cells (a bend radius not above the diameter, a c0 that
  // leaves no diameter, a Y above its table at the temperature) is refused
  // by a band first where one holds the slip.
  const wallthk::Check own = wallthk::errorcheck(in);
  if (!r.ok() && !own.ok() && own.message != QLatin1String(wallthk::kOutOfRange) && !own.weighs) return refuse();
  declareRanges();
  if (const auto refused = kit::checkFieldRanges(this, in.choice.si)) {
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  if (!r.ok()) return refuse();
  if (!r.notice.isEmpty()) kit::msgBox(r.notice, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
  kit::applyCaptions(this, wallthk::captions(in, r), QString::fromLatin1(kName));
  // A size run's answer, told at each Execute as one size's is: the wall to
  // order of each size computed, not the rows of noughts under them.
  for (int k = 0; k < wallthk::kMaxRows; ++k) {
    QLabel* tm = kit::control<QLabel>(Frame4, wallthk::tableRow(k).tm.toLatin1().constData());
    if (r.kind == wallthk::Case::Range && k < r.rows.size()) kit::tellAsItAppears(tm);
    else kit::stopTelling(tm);
  }
  // The cyclic stress row shows a plain value under Chapter IX.
  if (r.kind == wallthk::Case::ChapterIX) Label140->setFrameShape(QFrame::NoFrame);
  Frame4->raise();
  Command11->setEnabled(r.hasResults());
}

void wallthkin::Command11_Click() {
  if (Opt1size->value() || (!Optmanysize->value() && Opt313chIX->value()))
    app::runReport(app::PrintedRun(Command11), [this] { hardcopyone(); });
  else if (Optmanysize->value())
    app::runReport(app::PrintedRun(Command11), [this] { hardcopymany(); });
}
