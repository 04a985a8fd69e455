#include "flange/results/asmeout1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/printheader.h"
#include "flange/results/altmomentshandin.h"
#include "flange/results/asmeout2.h"
#include "flange/results/blindflange.h"
#include "flange/results/drawingpage.h"
#include "flange/results/resultlayout.h"
#include "kit/pageprinter.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/controls.h"
#include "kit/ui/celltext.h"

#include <cstring>

using namespace flangeui;
using flange::DesignCode;
using flange::Facing;
using flange::FlangeType;

FlangeUnitTexts FlangeUnitTexts::defaults(bool si) {
  if (si) return {"mm", "Bar G.", "mm2"};
  return {"in.", "psi", "in2."};
}

namespace {

struct Row {
  const char *cap, *capText, *val, *unit;
  int top;
};

void buildFrame1(QWidget* w) {
  QGroupBox* f = frame(w, "Frame1", "Load Data                 ", 240, 240, 4575, 3132);
  heading(f, "Label56", "      Bolting ", 1920, 0)->setStyleSheet("font-weight: bold");
  heading(f, "Label57", "Applied Moments:", 2280, 1920)->setStyleSheet("font-weight: bold");
  const Row left[] = {{"Label1", "b0 =", "lblb0gas", "Label55", 240},  {"Label2", "b   =", "lblbgas", "Label60", 480},
                      {"Label3", "G  =", "Lblggas", "Label62", 720},   {"Label99", "P   =", "Lblpp", "Label100", 960},
                      {"Label5", "Pe =", "lblpe", "Label63", 1200},    {"Label6", "Pd =", "lblp", "Label76", 1440},
                      {"Label11", "HP=", "lblhp", "Label77", 1920},    {"Label12", "H  =", "lblh", "Label78", 2160},
                      {"Label10", "Wm1 =", "lblwm1", "Label79", 2400}, {"Label9", "Wm2 =", "lblwm2", "Label80", 2640},
                      {"Label17", "W =", "lblw", "Label86", 2880}};
  for (const Row& r : left) {
    const bool low = r.top >= 1920;
    label(f, r.cap, r.capText, 120, r.top);
    value(f, r.val, low ? 720 : 480, r.top, low ? 1200 : 1080);
    label(f, r.unit, QString(), low ? 1920 : 1560, r.top);
  }
  const Row right[] = {{"Label13", "Am1 =", "lblam1", "Label82", 240}, {"Label14", "Am2 =", "lblam2", "Label83", 480},
                       {"Label15", "Am =", "lblam", "Label84", 720},   {"Label16", "Ab =", "lblab", "Label85", 960},
                       {"Label27", "M.op =", "lblmop", "Label87", 2160}, {"Label28", "M.atm =", "lblmatm", "Label88", 2400}};
  for (const Row& r : right) {
    label(f, r.cap, r.capText, 2280, r.top);
    value(f, r.val, 2880, r.top, r.top >= 2160 ? 1200 : 1080);
    label(f, r.unit, QString(), r.top >= 2160 ? 4080 : 3960, r.top);
  }
  QLabel* bs = heading(f, "boltstatus", "Bolt status", 2280, 1200, 2052, 420);
  bs->setWordWrap(true);
  value(f, "Lblspacingsatus", 2280, 1660, 2172);
  label(f, "Label44", "Rigidity Index oper.:", 2280, 2640);
  value(f, "Label98", 3840, 2640, 700);
  label(f, "Label41", "               seat.", 2280, 2880);
  value(f, "rigds", 3840, 2880, 700);
}

void buildFrame2(QWidget* w) {
  QGroupBox* f = frame(w, "Frame2", "Calculated Results:", 5040, 240, 6615, 3135);
  heading(f, "Label54", "Stress Category", 120, 360, 1335, 400)->setWordWrap(true);
  heading(f, "Label61", "Bolt-up:        Allw.            %Allw. ", 1560, 360);
  heading(f, "Label59", "Design:        Allw.             % Allw.", 4080, 360);
  label(f, "Label74", QString(), 1560, 600);
  label(f, "Label75", QString(), 4080, 600);
  struct R { const char *name, *text, *c[6]; int top; };
  const R rows[] = {
      {"Label46", "Hub Stress", {"lblshatm", "Lblhallc", "Label64", "lblshop", "Lblhallh", "Label69"}, 960},
      {"Label47", "Radial Stress", {"lblsratm", "Lblrallc", "Label65", "lblsrop", "Lblrallh", "Label70"}, 1200},
      {"Label48", "Tangent. Stress", {"lblstatm", "Lbltallc", "Label66", "lblstrp", "Lbltallh", "Label71"}, 1440},
      {"Label49", "Hub + Radial", {"lblshsratm", "Lblhrallc", "Label67", "lblshsrop", "Lblhrallh", "Label72"}, 1680},
      {"Label50", "Hub + Tangent", {"lblshstatm", "Lblhtallc", "Label68", "lblshstop", "Lblhtallh", "Label73"}, 1920},
      {"Label31", "Bolts", {"Lblsbatm", "Lblsballatm", "Label53", "Lblsbop", "Lblsballop", "Label58"}, 2160}};
  const int cols[] = {1560, 2400, 3360, 4080, 4920, 5880};
  const int widths[] = {840, 900, 700, 840, 900, 700};
  for (const R& r : rows) {
    heading(f, r.name, r.text, 120, r.top, 1400);
    for (int i = 0; i < 6; ++i) value(f, r.c[i], cols[i], r.top, widths[i]);
  }
  heading(f, "Label8", "Axial Stress", 120, 2520, 1400);
  label(f, "Label52", "(Pressure at g0 end: Not Code req't.)", 1560, 2520, 2480, 400)->setWordWrap(true);
  value(f, "lblaxstr", 4080, 2520, 840);
  value(f, "axall", 4920, 2520, 900);
  value(f, "Label51", 5880, 2520, 700);
}

void buildFrame3(QWidget* w) {
  QGroupBox* f = frame(w, "Frame3", "Calculated Results", 1080, 7320, 6615, 3135);
  heading(f, "Label122", "Stress", 480, 480);
  heading(f, "Label123", "Bolt-up:            Allw:      ", 1560, 480);
  heading(f, "Label124", "%Allw.", 3360, 480);
  heading(f, "Label125", "Design:          Allw.", 4080, 480);
  heading(f, "Label128", "%Allw.", 5880, 480);
  heading(f, "Label7", "Flange ring:", 120, 1320, 1300);
  heading(f, "Label24", "Bolts:", 120, 1680, 1300);
  const char* ring[] = {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23"};
  const char* bolts[] = {"Label25", "Label26", "Label32", "Label33", "Label34", "Label35"};
  const int cols[] = {1440, 2400, 3360, 4080, 4920, 5880};
  for (int i = 0; i < 6; ++i) {
    value(f, ring[i], cols[i], 1320, 900);
    value(f, bolts[i], cols[i], 1680, 900);
  }
}

void buildFrame4(QWidget* w) {
  QGroupBox* f = frame(w, "Frame4", "Calculated Results:", 2760, 7080, 6615, 3135);
  value(f, "gaskettype", 840, 360, 4935);
  label(f, "Label43", "Specified Thickness from input:           t =", 480, 840);
  value(f, "Label45", 4200, 840, 1000);
  label(f, "Label81", QString(), 5400, 840);
  auto* box = new QLabel(f);
  box->setObjectName("Shape5");
  box->setFrameShape(QFrame::Box);
  kit::placeTwips(box, 480, 1320, 5535, 1575);
  label(f, "Label36", "Thickness Required for Pressure:        tp =", 600, 1560);
  value(f, "Lbltp", 4200, 1560, 1000);
  label(f, "Label89", QString(), 5400, 1560);
  label(f, "Label42", "Bolt spacing =", 600, 2040);
  value(f, "Lblbspc", 4200, 2040, 1000);
  label(f, "Label90", QString(), 5400, 2040);
  label(f, "Label37", "Thickness Required by Bolt Spacing:  ts =", 600, 2400);
  value(f, "Lblts", 4200, 2400, 1000);
  label(f, "Label91", QString(), 5400, 2400);
}

QLabel* lbl(kit::Form* f, const char* n) { return f->findChild<QLabel*>(QString::fromLatin1(n)); }

void showNamed(kit::Form* f, std::initializer_list<const char*> names, bool on) {
  for (const char* n : names)
    if (QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(n))) w->setVisible(on);
}

}  // namespace

asmeout1::asmeout1() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Flange Design Results");
  setFixedSize(kit::twipsToPixelsX(12000), kit::twipsToPixelsY(8580));
  buildFrame1(this);
  buildFrame2(this);
  buildFrame3(this);
  buildFrame4(this);
  for (const char* n : {"outpic1", "outpic2"}) {
    auto* p = new QLabel(this);
    p->setObjectName(n);
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    p->setPalette(QPalette(Qt::white));
  }
  kit::placeTwips(findChild<QLabel*>("outpic1"), 240, 3600, 4605, 4245);
  kit::placeTwips(findChild<QLabel*>("outpic2"), 5040, 3600, 4245, 4245);
  QLabel* v = label(this, "lblottstr", "Joint  is over-stressed !!", 9480, 3720, 2055, 255);
  setForeColor(v, flange::kRed);
  QLabel* note = label(this, "Label30",
                       "Click on Intermediate Data for approx weights for flange and bolts, based on input geometry. ",
                       9480, 4200, 2055, 855);
  note->setWordWrap(true);
  note->setAutoFillBackground(true);
  QPalette np = note->palette();
  np.setColor(QPalette::Window, colorOf(0x808080));
  np.setColor(QPalette::WindowText, colorOf(0xE0E0E0));
  note->setPalette(np);
  button(this, "Command5", "Show check", 9840, 5040, 1455, 255)->hide();
  connect(button(this, "Command4", "PRINT", 9840, 5400, 1455, 375), &QPushButton::clicked, this,
          &asmeout1::Command4_Click);
  QPushButton* alt = button(this, "comaltmom", "Alt. External loads", 9840, 5880, 1455, 375);
  alt->setToolTip("Compare allowable external loads to other methods ");
  connect(alt, &QPushButton::clicked, this, &asmeout1::comaltmom_Click);
  QPushButton* inter = button(this, "Command2", "Intermediate Data", 9840, 6360, 1455, 375);
  inter->setToolTip("Weights, shape factors, component moments and other results");
  connect(inter, &QPushButton::clicked, this, &asmeout1::Command2_Click);
  connect(button(this, "Command3", "Matching Blind", 9840, 6840, 1455, 375), &QPushButton::clicked, this,
          &asmeout1::Command3_Click);
  connect(button(this, "Command1", "Return to Input", 9840, 7320, 1455, 375), &QPushButton::clicked, this,
          &asmeout1::Command1_Click);
  for (const char* n : {"Label38", "Label39", "p2source", "pagenum"}) label(this, n, QString(), 240, 7920)->hide();
  lbl(this, "Label39")->move(kit::twipsToPixelsX(7080), lbl(this, "Label39")->y());
  kit::fitCaptions(this);
}

void asmeout1::formLoad() {
  showNamed(this, {"Label38", "lblottstr"}, false);
  for (const char* n : {"Frame2", "Frame3", "Frame4"})
    findChild<QWidget*>(n)->move(kit::twipsToPixelsX(5040), kit::twipsToPixelsY(240));
}

void asmeout1::arrange(const flange::FlangeInput& c, const FlangeUnitTexts& u) {
  case_ = c;
  const bool pdOrCen = c.code == DesignCode::Pd5500 || c.code == DesignCode::En13445;
  showNamed(this, {"Label44", "Label98"}, !pdOrCen);
  const bool wn = c.type == FlangeType::WeldNeck, so = c.type == FlangeType::SlipOn;
  const bool flat = c.type == FlangeType::FlatPlate, full = c.facing == Facing::FullFace;
  auto show = [this](const char* on) {
    for (const char* n : {"Frame2", "Frame3", "Frame4"}) findChild<QWidget*>(n)->setVisible(std::strcmp(n, on) == 0);
  };
  // Tests in order; a later one overrides an earlier one.
  if (wn && !full) show("Frame2");
  if (so) show("Frame2");
  if (flat) show("Frame3");
  if (full && c.code == DesignCode::AsmeDiv1) show("Frame2");
  const bool thkFrame = full && (c.code == DesignCode::Pd5500 || c.code == DesignCode::En13445);
  if (thkFrame) {
    show("Frame4");
    const QString unit = c.si ? "mm." : "in.";
    for (const char* n : {"Label81", "Label89", "Label90", "Label91"}) lbl(this, n)->setText(unit);
  }
  if (flat && c.code == DesignCode::AsmeDiv2) {
    show("Frame2");
    showNamed(this, {"Label46", "Label47", "Label49", "Label50", "lblshatm", "lblsratm", "lblshsratm", "lblshstatm",
                      "lblshop", "lblsrop", "lblshsrop", "lblshstop", "Lblhallc", "Lblrallc", "Lblhrallc", "Lblhtallc",
                      "Lblhallh", "Lblrallh", "Lblhrallh", "Lblhtallh", "Label64", "Label65", "Label67", "Label68",
                      "Label69", "Label70", "Label72", "Label73"},
               false);
  }
  if (c.type == FlangeType::LapJoint) show("Frame2");  // Div 2 lap joint: the stress table it fills
  asmeout2* a2 = kit::form<asmeout2>();
  a2->arrange(c, u);
  const char* axial[] = {"Label8", "Label52", "lblaxstr", "axall", "Label51"};
  if (wn) {
    a2->setFactorCaptions("F =", "V =", "f =");
    for (const char* n : axial) findChild<QWidget*>(n)->show();
  }
  if (so) {
    a2->setFactorCaptions("Fl =", "Vl =", "f  =");
    for (const char* n : axial) findChild<QWidget*>(n)->hide();
  }
  showNamed(this, {"Label41", "rigds"}, true);
  if (c.code == DesignCode::AsmeDiv2)
    for (const char* n : axial) findChild<QWidget*>(n)->hide();
  // outputdata: unit captions from the input window's units.
  const QString stressUnits = c.si ? " MPa               MPa" : " psi               psi";
  lbl(this, "Label74")->setText(stressUnits);
  lbl(this, "Label75")->setText(stressUnits);
  for (const char* n : {"Label55", "Label60", "Label62"}) lbl(this, n)->setText(u.length);
  for (const char* n : {"Label63", "Label76", "Label100"}) lbl(this, n)->setText(u.pressure);
  const QString force = c.si ? "N" : "lbf.";
  for (const char* n : {"Label77", "Label78", "Label79", "Label80", "Label86"}) lbl(this, n)->setText(force);
  for (const char* n : {"Label82", "Label83", "Label84", "Label85"}) lbl(this, n)->setText(u.area);
  for (const char* n : {"Label87", "Label88"}) lbl(this, n)->setText(c.si ? "Nmm" : "lb.in.");
  for (QLabel* l : findChildren<QLabel*>())
    if (l->property("autosize").toBool()) l->adjustSize();
  // The scale section and quarter end view of the flange as the design window
  // holds it; they also fill asmeout2's stud length and weights.
  drawings_.reset();
  if (const auto in = flange::drawingInputFromFlangeinput1()) drawings_ = flange::drawScalePlots(this, *in);
}

void asmeout1::scaleplots() {
  if (!drawings_) return;
  flange::scaleplots(kit::printer(), *drawings_, flange::DrawingPageStart::OpenPage);
  kit::Forms::unload(QString::fromLatin1(printheader::kName));
}

void asmeout1::setStale(bool stale) {
  for (const char* n : {"Command3", "Command4"}) findChild<QPushButton*>(n)->setEnabled(!stale);
}

bool asmeout1::queryUnload(CloseReason) {
  Command1_Click();
  return true;
}

void asmeout1::Command1_Click() {
  if (closing_) return;
  closing_ = true;
  kit::Forms::unload(this);
  for (const char* n : {"nonmand", "copyplots", "asmeout2", "asmeout3", "qcalcflg", "blindflange", "flangegraph"})
    kit::Forms::unload(QString::fromLatin1(n));
  if (kit::Form* in = kit::Forms::find("Flangeinput1")) QMetaObject::invokeMethod(in, "retrieve");
}

void asmeout1::Command2_Click() { kit::form<asmeout2>()->show(); }

void asmeout1::Command3_Click() { blindflange::handOver(case_); }

void asmeout1::Command4_Click() {
  lbl(this, "p2source")->setText("copyplots");
  if (kit::Form* p = kit::Forms::load("copyplots")) p->show();
}

void asmeout1::comaltmom_Click() {
  kit::Form* in = kit::Forms::find("Flangeinput1");
  auto cell = [in](const char* name) {
    auto* e = in ? in->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    return e ? e->text() : QString();
  };
  auto option = [in](const char* name) {
    auto* o = in ? in->findChild<kit::OptionButton*>(QString::fromLatin1(name)) : nullptr;
    return o && o->value();
  };
  altMomentsHandIn(cell, option("Optsi"), option("Optrtj"));
}
