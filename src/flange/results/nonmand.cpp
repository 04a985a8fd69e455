#include "flange/results/nonmand.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "flange/results/asmeout1.h"
#include "flange/results/resultlayout.h"
#include "flange/results/shapegraph.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/menulink.h"
#include "kit/ui/messagewindow.h"

using namespace flangeui;

namespace {
using kit::Kind;
constexpr kit::Look kRedText{.bold = kit::Face::Plain, .fore = flange::kRed, .toText = true};
constexpr kit::Look kRedValue{.bold = kit::Face::Plain, .fore = flange::kRed};
// A factor outside its graph's limits: red, and heard so.
void red(QLabel* l) {
  setForeColor(l, flange::kRed);
  kit::setFailing(l, QStringLiteral("outside limits"));
}
// A frame's lines sit on a plain panel filling it: a label placed straight in
// a titled frame is taken by a screen reader as labelled by the frame and is
// left out of what it says as the window opens; on the panel the warning is
// said.
QWidget* panelIn(QGroupBox* frame) {
  auto* p = new QWidget(frame);
  p->setGeometry(frame->rect());
  return p;
}
}  // namespace

nonmand::nonmand() : kit::Form(QString::fromLatin1(kName)) {
  // Opens by itself after a run: heard as an alert, its warnings said, over
  // the results the run put up.
  kit::tellsOnOpening(this);
  kit::takesFocusOnOpening(this);
  flangeui::useWindowFont(this);
  setWindowTitle("Non-Mandatory Warnings");
  setFixedSize(kit::twipsToPixelsX(9000), kit::twipsToPixelsY(8652));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kit::colourOf(0x808080));
  setPalette(p);
  QGroupBox *xh = nullptr, *g = nullptr, *r = nullptr, *e = nullptr, *nut = nullptr, *flags = nullptr;
  QPushButton* ok = nullptr;
  kit::build(this, {
      {"Label24", Kind::Label, "", 4320, 1320, 4560, 480, kHeadingWrapped},
      {"Label25", Kind::Label, "RIGIDITY INDEX CHECK - PASSED (OR NOT APPLIED TO CALC.)", 1920, 3720, 0, 255, kHeading},
      {"Label26", Kind::Label, "EQUIVALENT PRESSURE CHECK -       PASSED OR NOT REQUIRED", 2760, 5520, 0, 255,
       kHeading},
      {"xhlimit", Kind::Frame, "EQUATION LIMIT WARNING", 240, 120, 8535, 2775, kFrame, &xh},
      {"Framegraph", Kind::Frame, "GRAPHICAL LIMITS WARNING:", 240, 120, 8535, 2775, kFrame, &g},
      {"Framerigid", Kind::Frame, "RIGIDITY INDEX WARNING:", 240, 3120, 8535, 1695, kFrame, &r},
      {"Frameext", Kind::Frame, "EXTERNAL LOAD (Equivalent Pressure) WARNING:", 240, 5040, 8535, 1815, kFrame, &e},
      {"Framenut", Kind::Frame, "NUT CLEARANCE WARNING:", 240, 6960, 8535, 1095, kFrame, &nut},
      {"Frame1", Kind::Frame, "", 0, 0, 600, 300, kFrame, &flags},
  });
  kit::build(panelIn(xh), {
      {"Label30", Kind::Label, "", 240, 360, 3000, 255, kRedValue},
      {"Label29", Kind::Label,
       "Value of Xh falls outside limits set in Table 4.16.5, 0.5 <= Xh <= 2. This may affect all calculated "
       "stresses and a sensitivity study should be conducted.",
       240, 840, 8000, 855, kWrapped},
  });
  QGroupBox* v = nullptr;
  QPushButton* graphs = nullptr;
  kit::build(panelIn(g), {
      {"Label2", Kind::Label,
       "Graphical limits of one or more factors has been exceeded. Equations given in the code have been used to "
       "extrapolate the factors. This may lead to unreliable results.",
       120, 240, 5400, 615, kWrapped},
      {"Label3", Kind::Label, "Ref. ASME VIII  2-7.1 to 2-7.6  and PD 5500  Fig. 3.8.4 to 3.8.9", 120, 900, 0, 255,
       kText},
      {"Label27", Kind::Label, "or prEN13445-3 part 11.5:", 120, 1140, 0, 255, kText},
      {"Label4", Kind::Label, "limit values:                  actual:", 4560, 1140, 0, 255, kText},
      {"Label5", Kind::Label, "For T,  U,  Y  and  Z:      K  limits:     1.02  <=        K        <=  5.0", 120,
       1440, 0, 255, kText},
      {"Label10", Kind::Label, "", 7560, 1440, 800, 255, kit::heardAs(kPlain, {.row = "Label5", .column = "Label4#1", .unit = ""})},
      {"Label6", Kind::Label, "For F(l) and V(l)       g1/g0   limits:     1.0    <=   (g1/g0)   <=  5.0", 120,
       1680, 0, 255, kText},
      {"Label11", Kind::Label, "", 7560, 1680, 800, 255, kit::heardAs(kPlain, {.row = "Label6", .column = "Label4#1", .unit = ""})},
      {"Label7", Kind::Label, "  h/h0    limits:      0.1   <=    (h/h0)    <=  2.0                   ", 120, 1920, 0,
       255, kText},
      // An h/h0 row limits the factors named at the start of the row over it.
      {"Label12", Kind::Label, "", 7560, 1920, 800, 255,
       kit::heardAs(kPlain, {.row = "Label6#0", .group = "Label7", .column = "Label4#1", .unit = ""})},
      {"Label8", Kind::Label, "For f:                       g1/g0  limits:      1.0   <=    (g1/g0)   <=  5.0", 120,
       2160, 0, 255, kText},
      {"Label13", Kind::Label, "", 7560, 2160, 800, 255, kit::heardAs(kPlain, {.row = "Label8", .column = "Label4#1", .unit = ""})},
      {"Label9", Kind::Label, "  h/h0    limits:      0.0   <=    (h/h0)     <=  1.3", 120, 2400, 0, 255, kText},
      {"Label14", Kind::Label, "", 7560, 2400, 800, 255,
       kit::heardAs(kPlain, {.row = "Label8#0", .group = "Label9", .column = "Label4#1", .unit = ""})},
      {"Frame2", Kind::Frame, "View graphs", 5640, 120, 2760, 1000, kFrame, &v},
  });
  kit::build(panelIn(v), {
      {"Label28", Kind::Label, "Press to judge whether results may or may not be valid:", 120, 240, 1800, 615,
       kWrapped},
      {"Command2", Kind::Button, "\u2197", 2040, 300, 540, 540,
       {.tip = "Shape-factor graphs", .bold = kit::Face::Plain}, &graphs},
  });
  kit::build(panelIn(r), {
      {"Label1", Kind::Label,
       "The rigidity index is a measure of flange stiffness, equations for which are  quoted in ASME VIII div 1. If "
       "the index should exceed 1.0 then leakage may be expected and revision to the design is strongly "
       "recommended.",
       120, 240, 8200, 855, kWrapped},
      {"Label15", Kind::Label, "Rigidity Index:", 120, 1200, 0, 255, kRedText},
      {"Label16", Kind::Label, "", 1560, 1200, 1000, 255, kit::heardAs(kRedValue, {.row = "Label15", .column = "lblrigidcase", .unit = ""})},
      // Which of the two indexes Label16 holds.
      {"lblrigidcase", Kind::Label, "", 2640, 1200, 0, 255, kRedText},
  });
  kit::build(panelIn(e), {
      {"Label17", Kind::Label,
       "The calculated equivalent pressure exceeds 1.5 times the design pressure. Assuming that the flange will be "
       "hydrotested at no more than 1.5 times design pressure, the effect of pressure plus external loads will not "
       "be reproduced even under testing. Some revision to the design or design conditions is indicated.",
       120, 240, 8200, 855, kWrapped},
      {"Label18", Kind::Label, "Internal Pressure:", 120, 1200, 0, 255, kRedText},
      {"Label20", Kind::Label, "", 1800, 1200, 1000, 255, kit::heardAs(kRedValue, {.row = "Label18", .unit = "Label22"})},
      {"Label22", Kind::Label, "", 2880, 1200, 0, 255, kRedText},
      {"Label19", Kind::Label, "Equivalent Pressure:", 4200, 1200, 0, 255, kRedText},
      {"Label21", Kind::Label, "", 6000, 1200, 1000, 255, kit::heardAs(kRedValue, {.row = "Label19", .unit = "Label23"})},
      {"Label23", Kind::Label, "", 7080, 1200, 0, 255, kRedText},
  });
  kit::build(panelIn(nut), {
      {"Label31", Kind::Label,
       "The nut (1.85 x bolt diameter across) stands out beyond the flange outside diameter A. Check the outside "
       "diameter, the bolt circle and the bolt size.",
       120, 240, 8200, 495, kWrapped},
      {"Label32", Kind::Label, "Nut to OD (A):", 120, 780, 0, 255, kRedText},
      // Its unit shows in its own text.
      {"Label33", Kind::Label, "", 1560, 780, 1500, 255, kit::heardAs(kRedValue, {.row = "Label32", .unit = ""})},
  });
  // The calculation's warning flags; lblwarn4 the nut clearance.
  kit::build(flags, {
      {"lblwarn1", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"lblwarn2", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"lblwarn3", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"lblwarn4", Kind::Label, "", 0, 0, 100, 255, kPlain},
  });
  kit::build(this, {
      {"Command1", Kind::Button, "OK", 7680, 8160, 975, 375, kPlain, &ok},
  });
  // The values of a warning show red, as its words do: each heard with what
  // the warning says of it.
  const std::pair<const char*, const char*> warned[] = {{"Label16", "over 1.0"},
                                                        {"Label20", "1.5 times exceeded"},
                                                        {"Label21", "over 1.5 times design pressure"},
                                                        {"Label33", "beyond the outside diameter"}};
  for (const auto& [n, words] : warned) kit::setFailing(kit::control<QLabel>(this, n), QString::fromLatin1(words));
  // The graphs of the run these warnings were raised by, closing with it.
  connect(graphs, &QPushButton::clicked, this, [this] {
    const kit::Run results = openedFromRun();
    if (!results.live()) return;
    kit::form<flange::flangegraph>()->showFor(results);
  });
  connect(ok, &QPushButton::clicked, this, [this] { kit::Forms::unload(this); });
  kit::fitCaptions(this);
}

void nonmand::formLoad() {
  for (const char* n : {"Framegraph", "Framerigid", "Frameext", "xhlimit", "Framenut", "Frame1"})
    kit::control(this, n)->hide();
  kit::centreOnMenu(this);
}

void nonmand::showEvent(QShowEvent* e) {
  kit::Form::showEvent(e);
  formActivate();
}

void nonmand::formActivate() {
  // The warnings of the run they were raised by; once it is gone (the window
  // closes with it) there is nothing to write.
  const asmeout1* out = openedFromRun().window<asmeout1>();
  if (!out) return;
  const flange::DesignCode code = out->flangeCase().code;
  const bool div2 = code == flange::DesignCode::AsmeDiv2, pd = code == flange::DesignCode::Pd5500;
  auto flag = [this](const char* n) { return kit::control<QLabel>(this, n)->text() == "y"; };
  auto w = [this](const char* n) { return kit::control(this, n); };
  auto* l24 = kit::control<QLabel>(this, "Label24");
  w("xhlimit")->hide();
  if (!div2) l24->setText("GRAPHICAL LIMITS CHECK - PASSED (OR NOT APPLIED TO CALC)");
  if (div2) {
    l24->setText("Value Xh is within Code limits");
    w("Label26")->hide();
  }
  if (flag("lblwarn1") && div2) w("xhlimit")->show();
  if (flag("lblwarn2") && div2) w("Framerigid")->show();
  if (flag("lblwarn1") && !div2) {
    w("Framegraph")->show();
    checkgraphs();
  }
  if (flag("lblwarn2") && !div2) {
    w("Framerigid")->show();
    checkrigid();
  }
  if (flag("lblwarn3") && !div2) {
    w("Frameext")->show();
    extloads();
  }
  if (pd) w("Framerigid")->hide();
  // Under every code.
  if (flag("lblwarn4")) w("Framenut")->show();
  // A "passed" line stands where its warning frame would: with the warning
  // shown it is covered and would tell a screen reader the opposite.
  l24->setVisible(!w("Framegraph")->isVisibleTo(this) && !w("xhlimit")->isVisibleTo(this));
  w("Label25")->setVisible(!w("Framerigid")->isVisibleTo(this));
  if (!div2) w("Label26")->setVisible(!w("Frameext")->isVisibleTo(this));
}

void nonmand::setNutOverhang(const QString& shownClearance) {
  kit::control<QLabel>(this, "lblwarn4")->setText(QStringLiteral("y"));
  kit::control<QLabel>(this, "Label33")->setText(shownClearance);
}

void nonmand::checkgraphs() {
  const char* names[] = {"Label10", "Label11", "Label12", "Label13", "Label14"};
  QLabel* l[5];
  for (int i = 0; i < 5; ++i) {
    l[i] = kit::control<QLabel>(this, names[i]);
    setForeColor(l[i], 0);
    kit::setFailing(l[i], QString());
  }
  // The ratios as the intermediate data shows them, with the digits the
  // calculation gave them to read on their side of each limit here; each
  // marked against its limits unrounded.
  const QString Kt = caption(openedFromRun(), "asmeout2", "lblk").trimmed();
  const QString ht = caption(openedFromRun(), "asmeout2", "lblhh0").trimmed();
  const QString gt = caption(openedFromRun(), "asmeout2", "lblg1g0").trimmed();
  const asmeout1* out = openedFromRun().window<asmeout1>();
  const flange::FlangeFindings f = out ? out->findings() : flange::FlangeFindings{};
  const double K = f.K, hh0 = f.hh0, g = f.g1g0;
  if (K < 1.02 || K > 5) red(l[0]);
  if (g < 1 || g > 5) {
    red(l[1]);
    red(l[3]);
  }
  if (hh0 < 0.1 || hh0 > 2) red(l[2]);
  if (hh0 < 0 || hh0 > 1.3) red(l[4]);
  l[0]->setText(Kt);
  l[1]->setText(gt);
  l[3]->setText(gt);
  l[2]->setText(ht);
  l[4]->setText(ht);
}

void nonmand::checkrigid() {
  // The warning may come from the gasket seating index alone: show the
  // larger index (unrounded: two indexes may show the same digits) and say
  // which one it is.
  const asmeout1* out = openedFromRun().window<asmeout1>();
  const flange::FlangeFindings f = out ? out->findings() : flange::FlangeFindings{};
  const bool seat = f.Jseat > f.J;
  // As the results window shows it, with the digits that put it over 1.0.
  kit::control<QLabel>(this, "Label16")->setText(caption(openedFromRun(), "asmeout1", seat ? "rigds" : "Label98"));
  QLabel* which = kit::control<QLabel>(this, "lblrigidcase");
  which->setText(seat ? QStringLiteral("(gasket seating case)") : QStringLiteral("(operating case)"));
  which->adjustSize();
}

void nonmand::extloads() {
  kit::control<QLabel>(this, "Label20")->setText(caption(openedFromRun(), "asmeout1", "Lblpp"));
  kit::control<QLabel>(this, "Label21")->setText(caption(openedFromRun(), "asmeout1", "lblpe"));
  const QString unit = caption(openedFromRun(), "asmeout1", "Label63");
  for (const char* n : {"Label22", "Label23"}) {
    QLabel* l = kit::control<QLabel>(this, n);
    l->setText(unit);
    l->adjustSize();
  }
}
