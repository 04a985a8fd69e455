// The results windows of the branch connection: b313out (ASME B31.3) and
// centout (EN 13480-3 draft). They only place themselves and hide on
// Continue; teedesign writes every caption, colour and frame.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/menulink.h"
#include "modules/branch/branchcaptionscalc.h"
#include "modules/branch/branchwindows.h"

using kit::Kind;

namespace {

const kit::Look kBoldFrame{.bold = kit::Face::Bold};
const kit::Look kPlain{.bold = kit::Face::Plain};
const kit::Look kValue{.bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter};

// One line of a results frame: title, value label and unit label; the value
// heard by the title and the unit label as they read.
struct Line {
  const char *title, *titleText;
  double titleLeft, titleWidth;
  const char* value;
  double valueLeft, valueWidth;
  const char* unit;  // nullptr: none
  double unitLeft, top;
};

void buildLines(QWidget* frame, std::initializer_list<Line> lines) {
  kit::RowList rows;
  for (const Line& l : lines) {
    if (l.title) rows.add(l.title, Kind::Label, l.titleText, l.titleLeft, l.top, l.titleWidth, 240, kPlain);
    // A value label shows its own name until a calculation writes it.
    const QString design = QString::fromLatin1(l.value);
    rows.add(l.value, Kind::Label, design == QLatin1String("drmin") || design == QLatin1String("maxring") ||
                                           design == QLatin1String("trmin")
                                       ? QString()
                                       : design,
             l.valueLeft, l.top, l.valueWidth, 240, kit::heardAs(kValue, {.row = l.title, .unit = l.unit ? l.unit : ""}));
    if (l.unit) rows.add(l.unit, Kind::Label, l.unit, l.unitLeft + 40, l.top, 560, 240, kPlain);
  }
  rows.build(frame);
}

// The factor grid: unreinforced and ring-reinforced rows, in-plane and
// out-plane values for 90 degrees and by CODETI, at the columns' lefts.
// Each factor heard by its row caption, its code's heading and its column
// (the labels named in `heads`: the two rows, the two codes, the four
// columns).
struct SifHeads {
  const char *rows[2], *codes[2], *columns[4];
};

void sifGrid(QWidget* frame, std::array<double, 4> lefts, double width, const SifHeads& heads) {
  const char* const names[2][4] = {{"usifi", "usifo", "usifib", "usifob"}, {"rsifi", "rsifo", "rsifib", "rsifob"}};
  kit::RowList rows;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col)
      rows.add(names[row][col], Kind::Label, names[row][col], lefts[col], row == 0 ? 1320 : 1800, width, 240,
               kit::heardAs(kValue, {.row = heads.rows[row], .group = heads.codes[col / 2],
                                     .column = heads.columns[col], .unit = ""}));
  rows.build(frame);
}

}  // namespace

// ---- b313out ----------------------------------------------------------------------

b313out::b313out() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("B31.3 Tee - Results"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  QGroupBox *limit = nullptr, *weld = nullptr, *pres = nullptr, *dims = nullptr, *area = nullptr, *ring = nullptr,
            *sif = nullptr, *modify = nullptr;
  kit::build(this, {
      {"Framelimit", Kind::Frame, "Dimensional limits:", 240, 240, 4095, 1215, kBoldFrame, &limit},
      {"Frameweld", Kind::Frame, "Branch Weld details", 240, 1800, 4095, 1575, kBoldFrame, &weld},
      {"Framepres", Kind::Frame, "Wall thickness for pressure containment:", 240, 3600, 4095, 1935, kBoldFrame,
       &pres},
      {"Framedims", Kind::Frame, "Intermediate dimensions:", 240, 5760, 4095, 1575, kBoldFrame, &dims},
      {"Framearea", Kind::Frame, "Area requirements", 4680, 240, 6855, 1695, kBoldFrame, &area},
      {"framering", Kind::Frame, "Reinforcing ring data:", 4680, 2040, 6855, 1455, kBoldFrame, &ring},
      {"Framesif", Kind::Frame, "Stress Intensification Factors:", 4680, 3600, 6855, 2415, kBoldFrame, &sif},
      {"Frame1", Kind::Frame, "Modify / Print ", 4680, 7440, 6855, 855, kBoldFrame, &modify},
      {"Shape1", Kind::Box, "", 4680, 6120, 6855, 1215, {.shape = QFrame::Box}},
      {"Label11", Kind::Label, "Errors and warnings:", 4800, 6240, 1700, 240, {}},
      {"Label1", Kind::Label, "No Errors", 6600, 6240, 4800, 240, {.accessible = "Fatal error"}},
      {"Label20", Kind::Label, "", 4800, 6600, 6600, 240, {.accessible = "Result message"}},
      {"Label3", Kind::Label, "", 4800, 6960, 6600, 240, {.accessible = "Area warning", .fore = kit::kRed}},
  });
  // Said as they appear: the stop or the verdict, then the area warning.
  for (const char* v : {"Label1", "Label20"}) kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
  kit::tellAsItAppears(kit::control<QLabel>(this, "Label3"));
  // First rows a line below the frame's top border, which runs under its bold title.
  buildLines(limit, {
      {"Label33", "Ratio Dh / Tnh:", 120, 2000, "dhtnh", 2280, branch::kB313RatioTwips, nullptr, 0, 360},
      {"Label17", "Ratio Db / Dh:", 120, 2000, "dbdh", 2280, branch::kB313RatioTwips, nullptr, 0, 600},
  });
  kit::build(limit, {{"Label50", Kind::Label, "Label50", 120, 840, 3855, 240, {.accessible = "Limits verdict"}}});
  kit::tellAsItAppears(kit::control<QLabel>(limit, "Label50"), kit::Told::Verdict);
  buildLines(weld, {
      {"Label34", "Minimum weld leg:", 120, 2400, "minrunweld", 2640, branch::kB313ValueTwips, "Label22", 3480, 360},
      {"Label8", "Run weld length", 120, 2400, "lwb", 2640, branch::kB313ValueTwips, "Label23", 3480, 720},
      {"Label35", "Branch weld area:", 120, 2400, "awb", 2640, 800, "Label24", 3480, 1080},
  });
  buildLines(pres, {
      {"Label36", "Header - min. wall for pressure:", 120, 2500, "thcalcmin", 2640, branch::kB313ValueTwips, "Label25", 3480, 360},
      {"Label38", "Header - Min. actual wall:", 120, 2500, "thabsmin", 2640, branch::kB313ValueTwips, "Label29", 3480, 720},
      {"Label37", "Branch - min. wall for pressure:", 120, 2500, "tbcalcmin", 2640, branch::kB313ValueTwips, "Label30", 3480, 1200},
      {"Label39", "Branch - Min. actual wall:", 120, 2500, "tbabsmin", 2640, branch::kB313ValueTwips, "Label31", 3480, 1560},
  });
  buildLines(dims, {
      {"Label40", "Dimn D1", 120, 700, "d1", 840, 800, "Label49", 1680, 360},
      {"Label41", "Dimn D21", 120, 760, "d21", 840, 800, "Label51", 1680, 720},
      {"Label42", "Dimn D2", 120, 700, "d2", 840, 800, "Label52", 1680, 1080},
      {"Label43", "Dimn L41", 2280, 700, "L41", 2960, 600, "Label53", 3600, 360},
      {"Label44", "Dimn L42", 2280, 700, "L42", 2960, 600, "Label54", 3600, 720},
      {"Label45", "Dimn L4", 2280, 700, "L4", 2960, branch::kB313DimTwips, "Label55", 3600, 1080},
  });
  buildLines(area, {
      {"Label46", "Replacement Area  Reqd. A1:", 120, 2300, "A1", 2400, 640, "Label56", 3080, 360},
      {"Label47", "Area A2:", 4560, 800, "A2", 5360, 800, "Label59", 6200, 360},
      {"Label48", "Area A3:", 4560, 800, "A3", 5360, 800, "Label60", 6200, 600},
      {"Label4", "Min. Area req'd in ring + weld:", 120, 2300, "minA4", 2400, 640, "Label57", 3080, 840},
      {"Label21", "A4 (weld)", 4560, 800, "Label67", 5360, 800, "Label69", 6200, 840},
      {"Label26", "Area available in ring + weld:", 120, 2300, "areaavail", 2400, 640, "Label58", 3080, 1080},
      {"Label2", "Area in Walls and Weld:", 3600, 1740, "avr", 5360, 800, "Label61", 6200, 1080},
  });
  kit::build(area, {
      {"Label68", Kind::Label, "(Ring to header pipe weld only)", 120, 1320, 2800, 240, kPlain},
      {"Label70", Kind::Label, "(Weld around branch pipe only)", 3600, 1320, 2800, 240, kPlain},
  });
  buildLines(ring, {
      {"Label5", "Min. ring dia. for thk. Tr:", 240, 2100, "drmin", 2400, branch::kB313RingTwips, "Label62", 3100, 360},
      {"Label6", "Max allowed ring dia. (2.d2)", 240, 2100, "maxring", 2400, branch::kB313RingTwips, "Label63", 3100, 720},
      {"Label7", "Min. ring thk for dia. Dr:", 240, 2100, "trmin", 2400, 660, "Label64", 3100, 1080},
      {"Label9", "Weld leg length", 3900, 1560, "lwr", 5480, branch::kB313RingWeldTwips, "Label65", 6220, 360},
      {"Label32", "Ring edge weld area", 3900, 1560, "awr", 5480, 700, "Label66", 6220, 720},
  });
  kit::build(sif, {
      {"Label16", Kind::Label, "Note that B31.3 takes no account of branch angle.", 120, 360, 1900, 720,
       {.bold = kit::Face::Plain, .wrap = true}},
      {"Label13", Kind::Label, "ASME B31.3 App. D:", 2160, 480, 2200, 240, kPlain},
      {"Label18", Kind::Label, "sifi", 2160, 840, 900, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label10", Kind::Label, "sifo", 3240, 840, 900, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label12", Kind::Label, "Codeti for <90 deg.:", 4680, 480, 2000, 240, kPlain},
      {"Label14", Kind::Label, "sifi", 4440, 840, 900, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label15", Kind::Label, "sifo", 5640, 840, 900, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label27", Kind::Label, "Unreinforced    ", 120, 1320, 2000, 240, kPlain},
      {"Label28", Kind::Label, "Ring reinforced ", 120, 1800, 2000, 240, kPlain},
      {"Line1", Kind::Box, "", 120, 1200, 6600, 15, {.shape = QFrame::HLine}},
  });
  sifGrid(sif, {2280, 3360, 4560, 5760}, 900,
          {{"Label27", "Label28"}, {"Label13", "Label12"}, {"Label18", "Label10", "Label14", "Label15"}});
  kit::build(modify, {
      {"Label19", Kind::Label, "Note that title lines are added immediately prior to printing.", 120, 360, 4800, 300,
       kPlain},
      {"Command1", Kind::Button, "Continue", 5400, 300, 1215, 375, kPlain, &Command1},
  });
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void b313out::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(8550);
  kit::centreOnMenu(this);
  const teedesign* t = kit::Forms::find<teedesign>();
  const bool si = !t || t->Optsi->value();
  kit::applyCaptions(this, branch::b313UnitCaptions(si), QString::fromLatin1(kName));
}

// ---- centout ----------------------------------------------------------------------

centout::centout() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("CEN Tee - Results"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  QGroupBox *f1 = nullptr, *f2 = nullptr, *f3 = nullptr, *f4 = nullptr, *f6 = nullptr, *f5 = nullptr;
  kit::build(this, {
      {"Frame1", Kind::Frame, "Wall Thickness", 480, 120, 4935, 1815, kBoldFrame, &f1},
      {"Frame2", Kind::Frame, "Dimensional Parameters", 480, 2160, 4935, 3135, kBoldFrame, &f2},
      {"Frame3", Kind::Frame, "Available / Required Reinforcement", 480, 5520, 4935, 2415, kBoldFrame, &f3},
      {"Frame4", Kind::Frame, "Reinforcement Summary", 6480, 120, 4815, 1695, kBoldFrame, &f4},
      {"Frame6", Kind::Frame, "Stress Intensification Factors", 6480, 2400, 4815, 2295, kBoldFrame, &f6},
      {"Frame5", Kind::Frame, "Modifiy / Print", 6480, 7080, 4815, 855, kBoldFrame, &f5},
      {"Shape1", Kind::Box, "", 6480, 5160, 4815, 1575, {.shape = QFrame::Box}},
      {"Label40", Kind::Label, "Errors and Warnings:", 6600, 5280, 4500, 240, {}},
      {"Label31", Kind::Label, "", 6600, 5640, 4500, 240, {.accessible = "Verdict"}},
      {"Label1", Kind::Label, "", 6600, 6000, 4500, 240, {.accessible = "Fatal error"}},
      {"Label20", Kind::Label, "", 6600, 6360, 4600, 340, {.accessible = "Stop message", .wrap = true}},
  });
  // Said as they appear: the verdict, or the stop and its reason.
  for (const char* v : {"Label31", "Label1", "Label20"})
    kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
  buildLines(f1, {
      {"Label17", "Minimum header wall thk.    eu(s):", 240, 2500, "thabsmin", 2760, branch::kCentWallTwips, "Label16", 3480, 360},
      {"Label2", "Minimum branch wall thk.    eu(b):", 240, 2500, "tbabsmin", 2760, branch::kCentWallTwips, "Label19", 3480, 720},
      {"Label57", "Min. required header wall thk.  ", 240, 2500, "thcalcmin", 2760, branch::kCentWallTwips, "Label59", 3480, 1080},
      {"Label58", "Min. required branch wall thk.  ", 240, 2500, "tbcalcmin", 2760, branch::kCentWallTwips, "Label60", 3480, 1440},
  });
  buildLines(f2, {
      {"Label4", "Ratio dbi / dhi:", 240, 2700, "dbidbh", 3000, branch::kCentValueTwips, nullptr, 0, 240},
      {"Label3", "Thickness ratio  e(ub)  / e(us):  ", 240, 2700, "thickratio", 3000, branch::kCentValueTwips, nullptr, 0, 600},
      {"Label5", "Header reinforcement length         ls:", 240, 2700, "ls", 3000, 800, "Label21", 3840, 960},
      {"Label6", "Branch reinforcement length         lb:", 240, 2700, "lb", 3000, 800, "Label22", 3840, 1320},
      {"Label7", "Reinforcement length along header:", 240, 2700, "effring", 3000, 800, "Label23", 3840, 1680},
      {"Label51", "Minimum ring thk. (for dia. Dr)", 240, 2700, "minringtk", 3000, branch::kCentValueTwips, "Label54", 3840, 2040},
      {"Label52", "Minimum ring dia. (for thk. Tr.) ", 240, 2700, "minringod", 3000, branch::kCentValueTwips, "Label55", 3840, 2400},
      {"Label53", "Max allowable pressure at temp. ", 240, 2700, "pallw", 3000, branch::kCentValueTwips, "Label56", 3840, 2760},
  });
  buildLines(f3, {
      {"Label8", "Pressurised area, header:", 240, 2700, "aps", 3000, 800, "Label24", 3840, 240},
      {"Label9", "Effective metal area, header:", 240, 2700, "afs", 3000, 800, "Label25", 3840, 600},
      {"Label10", "Effective metal area, reinforcing ring:", 240, 2700, "afpl", 3000, 800, "Label26", 3840, 960},
      {"Label11", "Lateral tee - pressure area pb(phi)", 240, 2700, "apbphi", 3000, 800, "Label27", 3840, 1320},
      {"Label12", "Pressurised area, branch:", 240, 2700, "apb", 3000, 800, "Label28", 3840, 1680},
      {"Label13", "Effective metal area, branch:", 240, 2700, "afb", 3000, 800, "Label29", 3840, 2040},
  });
  kit::build(f4, {
      {"Label30", Kind::Label, "Equivalent metal area must equal or exceed pressure area:", 240, 240, 4500, 240, kPlain},
      {"Label35", Kind::Label, "Equiv.  metal area:", 840, 600, 1600, 240, kPlain},
      {"Label36", Kind::Label, "Pressure area:", 3120, 600, 1300, 240, kPlain},
      {"Label15", Kind::Label, "Header:", 120, 960, 800, 240, kPlain},
      {"calcs", Kind::Label, "calcs", 840, 960, branch::kCentBalanceTwips, 240, {.accessible = "Header equivalent metal area"}},
      {"Label32", Kind::Label, "Label32", 1920, 960, 500, 240, kPlain},
      {"Label33", Kind::Label, "Label33", 2460, 960, 560, 240, {.accessible = "Header relation"}},
      {"pcaps", Kind::Label, "pcaps", 3000, 960, branch::kCentBalanceTwips, 240, {.accessible = "Header pressure area"}},
      {"Label38", Kind::Label, "Label38", 4080, 960, 500, 240, kPlain},
      {"Label14", Kind::Label, "Branch:", 120, 1320, 800, 240, kPlain},
      {"calcb", Kind::Label, "calcb", 840, 1320, branch::kCentBalanceTwips, 240, {.accessible = "Branch equivalent metal area"}},
      {"Label37", Kind::Label, "Label37", 1920, 1320, 500, 240, kPlain},
      {"Label34", Kind::Label, "Label34", 2460, 1320, 560, 240, {.accessible = "Branch relation"}},
      {"pcapb", Kind::Label, "pcapb", 3000, 1320, branch::kCentBalanceTwips, 240, {.accessible = "Branch pressure area"}},
      {"Label39", Kind::Label, "Label39", 4080, 1320, 500, 240, kPlain},
  });
  for (const char* u : {"Label32", "Label38", "Label37", "Label39"}) kit::control<QLabel>(f4, u)->setText("mm2.");
  kit::build(f6, {
      {"Label50", Kind::Label, "CEN takes no account of branch angle", 240, 360, 1095, 735,
       {.bold = kit::Face::Plain, .wrap = true}},
      {"Label42", Kind::Label, "CEN", 2040, 360, 600, 240, kPlain},
      {"Label44", Kind::Label, "sifi", 1560, 840, 700, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label45", Kind::Label, "sifo", 2280, 840, 700, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label43", Kind::Label, "CODETI for < 90 deg.", 3000, 360, 1750, 240, kPlain},
      {"Label46", Kind::Label, "sifi", 3120, 840, 700, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label47", Kind::Label, "sifo", 3960, 840, 700, 240, {.bold = kit::Face::Plain, .align = Qt::AlignCenter}},
      {"Label48", Kind::Label, "Unreinforced", 120, 1320, 1400, 240, kPlain},
      {"Label49", Kind::Label, "Ring reinforced", 120, 1800, 1400, 240, kPlain},
      {"Line1", Kind::Box, "", 120, 1200, 4560, 15, {.shape = QFrame::HLine}},
  });
  sifGrid(f6, {1560, 2280, 3120, 3960}, 700,
          {{"Label48", "Label49"}, {"Label42", "Label43"}, {"Label44", "Label45", "Label46", "Label47"}});
  kit::build(f5, {
      {"Label41", Kind::Label, "Note that title lines are added immediately prior to printing.", 120, 240, 3015, 495,
       {.bold = kit::Face::Plain, .wrap = true}},
      {"Command1", Kind::Button, "Continue", 3480, 280, 1095, 375, kPlain, &Command1},
  });
  // The fixed SI unit captions.
  for (const char* u : {"Label16", "Label19", "Label59", "Label60", "Label21", "Label22", "Label23", "Label54",
                        "Label55"})
    kit::control<QLabel>(this, u)->setText(QStringLiteral("mm."));
  for (const char* u : {"Label24", "Label25", "Label26", "Label27", "Label28", "Label29"})
    kit::control<QLabel>(this, u)->setText(QStringLiteral("mm2."));
  kit::control<QLabel>(this, "Label56")->setText(QStringLiteral("bar G."));
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void centout::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(8550);
  kit::centreOnMenu(this);
}
