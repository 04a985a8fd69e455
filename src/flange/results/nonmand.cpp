#include "flange/results/nonmand.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "flange/results/asmeout1.h"
#include "flange/results/resultlayout.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/val.h"
#include "kit/ui/celltext.h"

using namespace flangeui;

namespace {
QLabel* wrap(QLabel* l) {
  l->setWordWrap(true);
  return l;
}
void red(QLabel* l) { setForeColor(l, flange::kRed); }
}  // namespace

nonmand::nonmand() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Non-Mandatory Warnings");
  setFixedSize(kit::twipsToPixelsX(9000), kit::twipsToPixelsY(7572));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, colorOf(0x808080));
  setPalette(p);
  QLabel* pass = label(this, "Label24", QString(), 4320, 1320, 4560, 480);
  pass->setWordWrap(true);
  setForeColor(pass, kHeadingBlue);
  setForeColor(label(this, "Label25", "RIGIDITY INDEX CHECK - PASSED (OR NOT APPLIED TO CALC.)", 1920, 3720),
               kHeadingBlue);
  setForeColor(label(this, "Label26", "EQUIVALENT PRESSURE CHECK -       PASSED OR NOT REQUIRED", 2760, 5520),
               kHeadingBlue);

  QGroupBox* xh = frame(this, "xhlimit", "EQUATION LIMIT WARNING", 240, 120, 8535, 2775);
  red(value(xh, "Label30", 240, 360, 3000));
  wrap(label(xh, "Label29",
             "Value of Xh falls outside limits set in Table 4.16.5, 0.5 <= Xh <= 2. This may affect all calculated "
             "stresses and a sensitivity study should be conducted.",
             240, 840, 8000, 855));

  QGroupBox* g = frame(this, "Framegraph", "GRAPHICAL LIMITS WARNING:", 240, 120, 8535, 2775);
  wrap(label(g, "Label2",
             "Graphical limits of one or more factors has been exceeded. Equations given in the code have been used "
             "to extrapolate the factors. This may lead to unreliable results.",
             120, 240, 5400, 615));
  label(g, "Label3", "Ref. ASME VIII  2-7.1 to 2-7.6  and PD 5500  Fig. 3.8.4 to 3.8.9", 120, 900);
  label(g, "Label27", "or prEN13445-3 part 11.5:", 120, 1140);
  label(g, "Label4", "limit values:                  actual:", 4560, 1140);
  const char* rows[][2] = {
      {"Label5", "For T,  U,  Y  and  Z:      K  limits:     1.02  <=        K        <=  5.0"},
      {"Label6", "For F(l) and V(l)       g1/g0   limits:     1.0    <=   (g1/g0)   <=  5.0"},
      {"Label7", "  h/h0    limits:      0.1   <=    (h/h0)    <=  2.0                   "},
      {"Label8", "For f:                       g1/g0  limits:      1.0   <=    (g1/g0)   <=  5.0"},
      {"Label9", "  h/h0    limits:      0.0   <=    (h/h0)     <=  1.3"}};
  const char* values[] = {"Label10", "Label11", "Label12", "Label13", "Label14"};
  for (int i = 0; i < 5; ++i) {
    label(g, rows[i][0], rows[i][1], 120, 1440 + 240 * i);
    value(g, values[i], 7560, 1440 + 240 * i, 800);
  }
  QGroupBox* v = frame(g, "Frame2", "View graphs", 5640, 120, 2760, 1000);
  wrap(label(v, "Label28", "Press to judge whether results may or may not be valid:", 120, 240, 1800, 615));
  QPushButton* graphs = button(v, "Command2", QString::fromUtf8("\u2197"), 2040, 300, 540, 540);
  graphs->setToolTip("Shape-factor graphs");
  connect(graphs, &QPushButton::clicked, this, [] {
    if (kit::Form* f = kit::Forms::load("flangegraph")) f->show();
  });

  QGroupBox* r = frame(this, "Framerigid", "RIGIDITY INDEX WARNING:", 240, 3120, 8535, 1695);
  wrap(label(r, "Label1",
             "The rigidity index is a measure of flange stiffness, equations for which are  quoted in ASME VIII div 1. "
             "If the index should exceed 1.0 then leakage may be expected and revision to the design is strongly "
             "recommended.",
             120, 240, 8200, 855));
  red(label(r, "Label15", "Rigidity Index:", 120, 1200));
  red(value(r, "Label16", 1560, 1200, 1000));

  QGroupBox* e = frame(this, "Frameext", "EXTERNAL LOAD (Equivalent Pressure) WARNING:", 240, 5040, 8535, 1815);
  wrap(label(e, "Label17",
             "The calculated equivalent pressure exceeds 1.5 times the design pressure. Assuming that the flange will "
             "be hydrotested at no more than 1.5 times design pressure, the effect of pressure plus external loads "
             "will not be reproduced even under testing. Some revision to the design or design conditions is "
             "indicated.",
             120, 240, 8200, 855));
  red(label(e, "Label18", "Internal Pressure:", 120, 1200));
  red(value(e, "Label20", 1800, 1200, 1000));
  red(label(e, "Label22", QString(), 2880, 1200));
  red(label(e, "Label19", "Equivalent Pressure:", 4200, 1200));
  red(value(e, "Label21", 6000, 1200, 1000));
  red(label(e, "Label23", QString(), 7080, 1200));

  QGroupBox* flags = frame(this, "Frame1", QString(), 0, 0, 600, 300);
  for (const char* n : {"lblwarn1", "lblwarn2", "lblwarn3"}) value(flags, n, 0, 0, 100);
  connect(button(this, "Command1", "OK", 7680, 7080, 975, 375), &QPushButton::clicked, this,
          [this] { kit::Forms::unload(this); });
  kit::fitCaptions(this);
}

void nonmand::formLoad() {
  for (const char* n : {"Framegraph", "Framerigid", "Frameext", "xhlimit", "Frame1"})
    findChild<QWidget*>(n)->hide();
  centreOnMenu(this);
}

void nonmand::showEvent(QShowEvent* e) {
  kit::Form::showEvent(e);
  formActivate();
}

void nonmand::formActivate() {
  const asmeout1* out = kit::Forms::find<asmeout1>();
  const flange::DesignCode code = out ? out->flangeCase().code : flange::DesignCode::AsmeDiv1;
  const bool div2 = code == flange::DesignCode::AsmeDiv2, pd = code == flange::DesignCode::Pd5500;
  auto flag = [this](const char* n) { return findChild<QLabel*>(QString::fromLatin1(n))->text() == "y"; };
  auto w = [this](const char* n) { return findChild<QWidget*>(QString::fromLatin1(n)); };
  auto* l24 = findChild<QLabel*>("Label24");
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
}

void nonmand::checkgraphs() {
  const char* names[] = {"Label10", "Label11", "Label12", "Label13", "Label14"};
  QLabel* l[5];
  for (int i = 0; i < 5; ++i) {
    l[i] = findChild<QLabel*>(QString::fromLatin1(names[i]));
    setForeColor(l[i], 0);
  }
  const double K = kit::Val(caption("asmeout2", "lblk"));
  const double hh0 = kit::Val(caption("asmeout2", "lblhh0"));
  const double g = kit::Val(caption("asmeout2", "lblg1g0"));
  if (K < 1.02 || K > 5) red(l[0]);
  if (g < 1 || g > 5) {
    red(l[1]);
    red(l[3]);
  }
  if (hh0 < 0.1 || hh0 > 2) red(l[2]);
  if (hh0 < 0 || hh0 > 1.3) red(l[4]);
  l[0]->setText(kit::Format(K, "##.###"));
  l[1]->setText(kit::Format(g, "##.###"));
  l[3]->setText(kit::Format(g, "##.###"));
  l[2]->setText(kit::Format(hh0, "##.###"));
  l[4]->setText(kit::Format(hh0, "##.###"));
}

void nonmand::checkrigid() {
  // The warning may come from the bolt-up index alone: show the larger index.
  const double op = kit::Val(caption("asmeout1", "Label98"));
  const double seat = kit::Val(caption("asmeout1", "rigds"));
  findChild<QLabel*>("Label16")->setText(kit::Format(std::max(op, seat), " ##.###"));
}

void nonmand::extloads() {
  findChild<QLabel*>("Label20")->setText(caption("asmeout1", "Lblpp"));
  findChild<QLabel*>("Label21")->setText(caption("asmeout1", "lblpe"));
  const QString unit = caption("asmeout1", "Label63");
  findChild<QLabel*>("Label22")->setText(unit);
  findChild<QLabel*>("Label23")->setText(unit);
}
