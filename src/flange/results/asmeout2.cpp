#include "flange/results/asmeout2.h"

#include <QLabel>
#include <QPushButton>

#include "flange/results/asmeout1.h"
#include "flange/results/resultlayout.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/celltext.h"

using namespace flangeui;

namespace {

void hideAll(kit::Form* f, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(n))) w->hide();
}

void line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2) {
  auto* l = new QFrame(parent);
  l->setObjectName(name);
  l->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
  l->setGeometry(kit::twipsToPixelsX(x1), kit::twipsToPixelsY(y1), std::max(2, kit::twipsToPixelsX(x2 - x1)),
                 std::max(2, kit::twipsToPixelsY(y2 - y1)));
}

}  // namespace

asmeout2::asmeout2() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Intermediate design data");
  setFixedSize(kit::twipsToPixelsX(7752), kit::twipsToPixelsY(5640));
  setAutoFillBackground(true);
  line(this, "Line1", 0, 2760, 7800, 2760);
  line(this, "Line2", 2880, 0, 2880, 6240);
  line(this, "Line3", 4920, 0, 4920, 6240);
  label(this, "Label126", "Force and moment components:", 120, 120);
  struct R { const char *cap, *text, *val; int top, width; const char* unit; };
  const R left[] = {{"Label20", "hD =", "lblhhd", 480, 735, "Label89"}, {"Label18", "hG =", "lblhhg", 720, 735, nullptr},
                    {"Label19", "hT =", "lblhht", 960, 735, nullptr},   {"Label21", "HD =", "lblhd", 1200, 975, "Label90"},
                    {"Label22", "HG =", "lblhg", 1440, 975, nullptr},   {"Label23", "HT=", "lblht", 1680, 975, nullptr},
                    {"Label24", "hDHD =", "lblhdhd", 1920, 975, "Label91"}, {"Label25", "hGHG =", "lblhghg", 2160, 975, nullptr},
                    {"Label26", "hTHT =", "lblhtht", 2400, 975, nullptr}};
  for (const R& r : left) {
    label(this, r.cap, r.text, 120, r.top);
    value(this, r.val, 960, r.top, r.width);
    if (r.unit) label(this, r.unit, QString(), 2040, r.top);
  }
  label(this, "Label93", "Ratios:", 240, 2880);
  const R ratios[] = {{"Label94", "K        =", "lblk", 3240, 975, nullptr},
                      {"Label95", "g1/g0 =", "lblg1g0", 3480, 975, nullptr},
                      {"Label97", "h0       =", "lblh0", 3720, 975, nullptr},
                      {"Label96", "h/h0   =", "lblhh0", 3960, 975, nullptr}};
  for (const R& r : ratios) {
    label(this, r.cap, r.text, 240, r.top);
    value(this, r.val, 1080, r.top, r.width);
  }
  label(this, "Label106", "Hub taper angle:", 240, 4440);
  label(this, "Label7", "angle =", 240, 4680);
  value(this, "lblhan", 840, 4680, 600);
  label(this, "Label81", "Deg.", 1440, 4680);
  value(this, "Label107", 240, 4920, 2172);
  label(this, "Label92", "Shape Factors:", 3240, 120);
  const R shape[] = {{"Label32", "T =", "lblts", 480, 975, nullptr},  {"Label33", "U =", "lblus", 720, 975, nullptr},
                     {"Label34", "Y =", "lblys", 960, 975, nullptr},  {"Label35", "Z =", "lblzs", 1200, 975, nullptr},
                     {"Label36", "F =", "lblffi", 1560, 975, nullptr}, {"Label37", "V =", "lblvvi", 1800, 975, nullptr},
                     {"Label38", "f =", "lblfff", 2040, 975, nullptr}, {"Label1", "f. Init.=", "Lblfinit", 2400, 975, nullptr}};
  for (const R& r : shape) {
    label(this, r.cap, r.text, 3240, r.top);
    value(this, r.val, 3720, r.top, r.width);
  }
  label(this, "Label43", "Stress Factors:", 3240, 2880);
  const R stress[] = {{"Label40", "d =", "lblddd", 3240, 855, nullptr}, {"Label39", "e =", "lbleee", 3480, 855, nullptr},
                      {"Label42", "beta =", "lblbet", 3840, 855, nullptr}, {"Label45", "lamda =", "lbllam", 4080, 855, nullptr}};
  for (const R& r : stress) {
    label(this, r.cap, r.text, 3240, r.top);
    value(this, r.val, 3960, r.top, r.width);
  }
  label(this, "Label108", "Bolt pitch correction factor:", 3000, 4440);
  label(this, "Label41", "(PD 5500) Cf =", 3000, 4680);
  value(this, "lblpcf", 4440, 4680, 492);
  label(this, "Label127", "Approx weights:", 5280, 120);
  label(this, "Label113",
        "Approx stud-bolt length based on 6mm (0.25in.) gasket. Excludes points and any increased length for "
        "tensioner. Calculated to ASME B16.5.",
        5280, 360, 2175, 975)
      ->setWordWrap(true);
  findChild<QLabel*>("Label113")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label(this, "Label114", "Length: ", 5520, 1440);
  value(this, "Label115", 6240, 1440, 800);
  label(this, "Label118", QString(), 7080, 1440);
  auto* box = new QFrame(this);
  box->setObjectName("Shape1");
  box->setFrameShape(QFrame::Box);
  kit::placeTwips(box, 5160, 1680, 2295, 975);
  heading(this, "Label110", "Approx. Weights (steel):", 5280, 1755);
  heading(this, "Label111", "Flange:", 5520, 2040);
  setForeColor(value(this, "Label116", 6240, 2040, 700), kHeadingBlue);
  setForeColor(label(this, "Label119", QString(), 6960, 2040), kHeadingBlue);
  heading(this, "Label112", "Bolt sets:", 5520, 2350);
  setForeColor(value(this, "Label117", 6240, 2350, 700), kHeadingBlue);
  setForeColor(label(this, "Label120", QString(), 6960, 2350), kHeadingBlue);
  label(this, "Label4", "Bolt Spacing:", 5160, 2880);
  label(this, "Label8", "units", 6360, 2880);
  label(this, "Label2", "Max allowed spacing", 5160, 3120);
  value(this, "lblbsrec", 6840, 3120, 800);
  label(this, "Label3", "Actual spacing:", 5160, 3360);
  value(this, "lblbsact", 6840, 3360, 800);
  label(this, "Label6", "If actual spacing exceeds (2a+t) then calc'd stresses are factored by Bsc.", 5160, 3600,
        2412, 612)
      ->setWordWrap(true);
  label(this, "Label9", "Factor limit (2a+t)", 5160, 4200);
  value(this, "Label10", 6840, 4200, 800);
  label(this, "Label5", "Correction Factor Bsc =", 5160, 4440);
  value(this, "Lblbsc", 6840, 4440, 800);
  value(this, "lblhardcopywarn", 5040, 4800, 300)->hide();
  QPushButton* full = button(this, "Command2", "Full Face", 6720, 4680, 852, 375);
  connect(full, &QPushButton::clicked, this, [] { kit::form<asmeout3>()->show(); });
  connect(button(this, "Command1", "OK", 6720, 5160, 855, 375), &QPushButton::clicked, this, &QWidget::hide);
  kit::fitCaptions(this);
}

void asmeout2::formLoad() {
  hideAll(this, {"Label1", "Lblfinit"});
  findChild<QWidget*>("lblpcf")->show();
}

bool asmeout2::queryUnload(CloseReason why) {
  if (why != CloseReason::User) return true;
  hide();
  return false;
}

void asmeout2::arrange(const flange::FlangeInput& c, const FlangeUnitTexts& u) {
  if (c.type == flange::FlangeType::FlatPlate)
    hideAll(this, {"Label92", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label38", "lblts",
                   "lblus", "lblys", "lblzs", "lblffi", "lblvvi", "lblfff", "Label43", "Label40", "Label39", "Label42",
                   "Label45", "lblddd", "lbleee", "lblbet", "lbllam", "Label93", "Label95", "Label96", "Label97",
                   "lblg1g0", "lblh0", "Label106", "Label7", "lblhan", "Label81"});
  if (c.facing == flange::Facing::FullFace)
    hideAll(this, {"Label43", "Label40", "Label39", "Label42", "Label45", "lblddd", "lbleee", "lblbet", "lbllam"});
  auto set = [this](const char* n, const QString& t) {
    QLabel* l = findChild<QLabel*>(QString::fromLatin1(n));
    l->setText(t);
    l->adjustSize();
  };
  set("Label89", u.length);
  set("Label118", u.length);
  set("Label90", c.si ? "N" : "lbf");
  set("Label119", c.si ? "N" : "lbf.");
  set("Label120", c.si ? "N" : "lbf.");
  set("Label91", c.si ? "Nmm" : "lb.in.");
}

void asmeout2::setFactorCaptions(const QString& f, const QString& v, const QString& smallf) {
  findChild<QLabel*>("Label36")->setText(f);
  findChild<QLabel*>("Label37")->setText(v);
  findChild<QLabel*>("Label38")->setText(smallf);
}

asmeout3::asmeout3() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Additional Factors for ASME Full Face Flanges");
  setFixedSize(kit::twipsToPixelsX(7788), kit::twipsToPixelsY(1932));
  struct C { const char *cap, *text, *val; int left, top; };
  const C cells[] = {{"Label22", "C =", "lblc", 360, 360},      {"Label5", "beta =", "lblbeta", 360, 600},
                     {"Label20", "B1 =", "lblb1", 360, 840},     {"Label21", "hC =", "lbllithc", 360, 1080},
                     {"Label8", "a =", "lbllita", 360, 1320},    {"Label3", "R =", "lblr", 3000, 120},
                     {"Label2", "AR = ", "lblar", 3000, 360},    {"Label1", "rB = ", "lblrb", 3000, 600},
                     {"Label6", "fdash=", "lblfdash", 3000, 840}, {"Label11", "rE =", "lblre", 3000, 1080},
                     {"Label13", "l  =", "lbllll", 3000, 1320},  {"Label4", "JS =", "lbljs", 5640, 120},
                     {"Label7", "JP =", "lbljp", 5640, 360},     {"Label10", "MS =", "lblms", 5640, 600},
                     {"Label12", "E t B=", "lbletb", 5640, 840}, {"Label14", "HC =", "lblhc", 5640, 1080}};
  label(this, "Label23", "Category:", 360, 120);
  value(this, "fullcat", 1200, 120, 375);
  for (const C& c : cells) {
    label(this, c.cap, c.text, c.left, c.top);
    value(this, c.val, c.left + 720, c.top, 1215);
  }
  connect(button(this, "Command1", "OK", 6720, 1440, 855, 375), &QPushButton::clicked, this, &QWidget::hide);
  kit::fitCaptions(this);
}

bool asmeout3::queryUnload(CloseReason why) {
  if (why != CloseReason::User) return true;
  hide();
  return false;
}
