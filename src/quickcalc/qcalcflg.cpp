#include "quickcalc/qcalcflg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "kit/ui/appearing.h"
#include "kit/canvas.h"
#include "kit/ui/builder.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "quickcalc/qcalcflgcalc.h"
#include "quickcalc/quickplace.h"
#include "quickcalc/quickrange.h"

using kit::Kind;
using kit::Quantity;
using kit::Unit;

namespace {
constexpr int kPaleYellow = 0xC0FFFF;
constexpr double kPicW = 3000, kPicH = 420;
// The bolt circle and the gasket diameter are those of piping flanges, up to
// the flange windows' 10 m, so a slipped digit either way is refused.
const kit::FieldRange kBoltCircle{Quantity::BoltCircle, Unit::Mm, Unit::In};
const kit::FieldRange kGasket{Quantity::GasketDiameter, Unit::Mm, Unit::In};
// A piping flange has 4 bolts (B16.5, EN 1092-1, the fewest) to about 200
// (large body flanges); 400 as the flange design window takes. A tenth of
// 12 (1.2 bolts) is refused.
const kit::FieldRange kBolts{.own = {4, 400, false, false}};

void formula(kit::Canvas& c, const QString& text) {
  c.box(0, 0, kPicW - 1, kPicH - 1, Qt::white, kit::Canvas::Box::Filled);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 8);
  c.moveTo(60, 90);
  c.print(text);
}

// The English option of a window reached by name (a higher area's window).
bool englishChosen(const char* window) {
  kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
  return f && kit::control<kit::OptionButton>(f, "Opteng")->value();
}
}  // namespace

qcalcflg::qcalcflg() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Alternative Flange Moment Calcs"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(7800);
  setHeightTwips(5040);
  kit::declareUnitSystem(this, [this] { return si(); });
  const kit::Look note{.wrap = true, .back = kPaleYellow};
  const kit::Look res{.align = Qt::AlignRight | Qt::AlignVCenter, .back = 0xFFFFC0, .shape = QFrame::Panel,
                      .shadow = QFrame::Sunken};
  kit::build(this, {
      {"Label22", Kind::Label,
       "These calculation methods are included for completeness and for comparison with the equivalent "
       "pressure method .",
       120, 60, 7560, 450, note},
      {"Label1", Kind::Label, "Bolt Circle Dia.           C=", 120, 600, 1935, 285, {.prompts = "Text1"}},
      {"Text1", Kind::Field, "0.0", 2100, 600, 1095, 285, {.range = kBoltCircle}, &Text1},
      {"Label8", Kind::Label, "", 3240, 600, 600, 285, {}, &Label8},
      {"Label2", Kind::Label, "Area of one bolt   Ab(1)=", 120, 960, 1935, 285, {.prompts = "Text2"}},
      {"Text2", Kind::Field, "0.0", 2100, 960, 1095, 285, {.range = {Quantity::BoltArea, Unit::Mm2, Unit::In2}}, &Text2},
      {"Label9", Kind::Label, "", 3240, 960, 600, 285, {}, &Label9},
      {"Label3", Kind::Label, "Number of Bolts       nb=", 120, 1320, 1935, 285, {.prompts = "Text3"}},
      {"Text3", Kind::Field, "0.0", 2100, 1320, 1095, 285, {.range = kBolts}, &Text3},
      {"Label4", Kind::Label, "Gasket OD              Df =", 120, 1680, 1935, 285, {.prompts = "Text4"}},
      {"Text4", Kind::Field, "0.0", 2100, 1680, 1095, 285, {.range = kGasket}, &Text4},
      {"Label10", Kind::Label, "", 3240, 1680, 600, 285, {}, &Label10},
      {"Label5", Kind::Label, "Design Pressure        P=", 120, 2040, 1935, 285, {.prompts = "Text5"}},
      {"Text5", Kind::Field, "0.0", 2100, 2040, 1095, 285, {.range = {Quantity::InternalPressure, Unit::MPaP, Unit::Psi}}, &Text5},
      {"Label11", Kind::Label, "", 3240, 2040, 600, 285, {}, &Label11},
      {"Label6", Kind::Label, "Flg. Yield Stress Sb, Sy=", 120, 2400, 1935, 285, {.prompts = "Text6"}},
      {"Text6", Kind::Field, "0.0", 2100, 2400, 1095, 285, {.range = {Quantity::Stress, Unit::MPa, Unit::Psi_S}}, &Text6},
      {"Label12", Kind::Label, "", 3240, 2400, 600, 285, {}, &Label12},
      {"Label23", Kind::Label,
       "Note that these methods do not address gasket type or seating stress, or loss of material due to "
       "corrosion or counterboring to match pipe ",
       120, 2880, 3720, 855, note},
      {"Label13", Kind::Label, "ASME B31.8 Table E1 (14):", 4080, 600, 3600, 255, note},
      {"Picture1", Kind::Picture, "", 4080, 900, kPicW, kPicH, {.accessible = "ML formula"}, &Picture1},
      // Each moment under the formula drawn for it, in the unit after it.
      {"Label16", Kind::Label, "0.0", 4080, 1380, 1500, 285,
       kit::heardAs({.accessible = "ML", .align = res.align}, {.unit = "Label19"}), &Label16},
      {"Label19", Kind::Label, "", 5640, 1380, 700, 285, {}, &Label19},
      {"Label14", Kind::Label, "ASME III NB / NC-3658:", 4080, 1860, 3600, 255, note},
      {"Picture3", Kind::Picture, "", 4080, 2160, kPicW + 600, kPicH, {.accessible = "Mfd formula"}, &Picture3},
      {"Label18", Kind::Label, "0.0", 4080, 2640, 1500, 285,
       kit::heardAs({.accessible = "Mfd", .align = res.align}, {.unit = "Label20"}), &Label18},
      {"Label20", Kind::Label, "", 5640, 2640, 700, 285, {}, &Label20},
      {"Picture2", Kind::Picture, "", 4080, 3060, kPicW, kPicH, {.accessible = "Mfs formula"}, &Picture2},
      {"Label17", Kind::Label, "0.0", 4080, 3540, 1500, 285,
       kit::heardAs({.accessible = "Mfs", .align = res.align}, {.unit = "Label21"}), &Label17},
      {"Label21", Kind::Label, "", 5640, 3540, 700, 285, {}, &Label21},
      // Under the moments: where NC-3658.3's cap on Sy/36 acts.
      {"Label24", Kind::Label, "", 120, 3870, 6240, 420, {.wrap = true, .hidden = true}, &Label24},
      {"source", Kind::Label, "source", 120, 4200, 600, 255, {.hidden = true}, &source},
      {"Command1", Kind::Button, "Execute", 6480, 4320, 1095, 495, {}, &Command1},
  });
  for (QLabel* l : {Label16, Label17, Label18}) {
    l->setFrameShape(res.shape);
    l->setFrameShadow(res.shadow);
  }
  Picture1->setDrawing([](kit::Canvas& c) { formula(c, QStringLiteral("ML = (C/4)\u00B7(Sb\u00B7Ab \u2212 P\u00B7Ap)")); });
  Picture2->setDrawing([](kit::Canvas& c) { formula(c, QStringLiteral("Mfs = 3125\u00B7(Sy/36)\u00B7C\u00B7Ab")); });
  Picture3->setDrawing([](kit::Canvas& c) {
    formula(c, QStringLiteral("Mfd = [11250\u00B7Ab \u2212 (\u03C0/16)\u00B7Df\u00B2\u00B7Pfd]\u00B7C\u00B7(Sy/36)"));
  });
  // The run's answer, shown in place and told at each Execute.
  for (const char* r : {"Label16", "Label18", "Label17", "Label24"}) kit::tellAsItAppears(kit::control<QLabel>(this, r));
  for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5, Text6})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      clearresults();
      app::checknumber(f);
    });
  kit::watchTyping(this, {Text1, Text2, Text3, Text4, Text5, Text6});
  connect(Command1, &QPushButton::clicked, this, &qcalcflg::Command1_Click);
}

void qcalcflg::formActivate() {
  if (source->text() == QLatin1String("varicalcs")) {
    quickcalc::placeFromMenu(this, 4700, 2600);
  } else if (source->text() == QLatin1String("flange")) {
    if (kit::Form* f = kit::Forms::find(QStringLiteral("Flangeinput1"))) {
      setLeftTwips(f->leftTwips() + f->widthTwips() / 2 - widthTwips() / 2);
      setTopTwips(f->topTwips() + f->heightTwips() / 2 - heightTwips() / 2);
    }
  }
}

void qcalcflg::showEvent(QShowEvent* e) {
  formActivate();
  kit::Form::showEvent(e);
}

bool qcalcflg::si() const {
  if (source->text() == QLatin1String("flange")) return !englishChosen("Flangeinput1");
  return !englishChosen("Varicalcs");
}

void qcalcflg::engunits() {
  Label8->setText(QStringLiteral("in."));
  Label9->setText(QStringLiteral("in2."));
  Label10->setText(QStringLiteral("in."));
  Label11->setText(QStringLiteral("psi."));
  Label12->setText(QStringLiteral("psi."));
  for (QLabel* l : {Label19, Label20, Label21}) l->setText(QStringLiteral("lb.ft."));
}

void qcalcflg::siunits() {
  Label8->setText(QStringLiteral("mm."));
  Label9->setText(QStringLiteral("mm2."));
  Label10->setText(QStringLiteral("mm."));
  Label11->setText(QStringLiteral("MPa."));
  Label12->setText(QStringLiteral("MPa."));
  for (QLabel* l : {Label19, Label20, Label21}) l->setText(QStringLiteral("N.m."));
}

// The boxes cleared stand in the opener's units, which a push then converts
// from.
void qcalcflg::cleardata() {
  for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5, Text6}) f->setText(QStringLiteral("0.0"));
  clearresults();
  kit::setBoxesUnitSystem(this, si());
}

// The menu's push converts whatever the window holds, typed or handed in by
// the flange results, and from then on it answers to the menu's units; the
// moments of the old units clear.
void qcalcflg::push(bool si) {
  source->setText(QStringLiteral("varicalcs"));
  kit::switchUnits(this, si, {.closeResults = [this] { clearresults(); }});
  si ? siunits() : engunits();
}

void qcalcflg::pusheng() { push(false); }
void qcalcflg::pushsi() { push(true); }

void qcalcflg::clearresults() {
  for (QLabel* l : {Label16, Label17, Label18}) l->setText(QStringLiteral("0.0"));
  Label24->hide();
  Label24->clear();
}

void qcalcflg::Command1_Click() {
  const quickcalc::FlgEntry e{kit::Val(Text1->text()), kit::Val(Text2->text()), kit::Val(Text3->text()),
                              kit::Val(Text4->text()), kit::Val(Text5->text()), kit::Val(Text6->text())};
  const quickcalc::FlgResult r = quickcalc::qcalcflgCalc(e, si());
  // A refusal shows no moments: a cleared "0.0" would read as none allowed.
  const auto noResults = [this] {
    for (QLabel* l : {Label16, Label17, Label18, Label24}) l->clear();
    Label24->hide();
  };
  if (quickcalc::ownChecksPassed(r.fatal) && quickcalc::refusedOutOfRange(this, si())) {
    noResults();
    return;
  }
  // Moments the bolts cannot give, and a gasket outside the bolt circle,
  // come from the values typed: each within its band first, so a slipped
  // digit is named in the field it was typed in (a tenth of the bolt circle
  // is not blamed on the gasket), else the one typed last.
  if (!r.among.isEmpty()) {
    noResults();
    quickcalc::refuseConflict(this, si(), r);
    return;
  }
  if (!r.fatal.isEmpty()) {
    noResults();
    kit::focusControl(this, r.focus);
    kit::msgBox(r.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  kit::applyCaptions(this, quickcalc::qcalcflgCaptions(r), QString::fromLatin1(kName));
}
