#include "quickcalc/varicalcs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/formmain.h"
#include "app/standin.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/menulink.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/quickplace.h"

using kit::Kind;

namespace {

// The family of quick-calculation windows, with the titles their stand-ins
// show while a calculator is not in the program.
struct Quick {
  const char* name;
  const char* title;
};
constexpr Quick kSkirt{"qcalcskirt", "Vessel Skirt Expansion"};
constexpr Quick kSlug{"qcalcslug", "Slug Forces"};
constexpr Quick kInter{"qcalcinter", "Interpolation of Values"};
constexpr Quick kElong{"qcalcelong", "Pressure Elongation"};
constexpr Quick kFlg{"qcalcflg", "Alternative Flange Moment Calcs"};

// Loads a quick window hidden (its own loading runs first) and runs one of its
// procedures. A calculator not in the program yet has no procedures to run.
void call(const Quick& q, const char* procedure) {
  if (!kit::Forms::hasFactory(QString::fromLatin1(q.name))) return;
  kit::Form* f = kit::Forms::load(QString::fromLatin1(q.name));
  if (f && kit::hasProcedure(f, procedure)) kit::callProcedure(f, procedure);
}

void showQuick(const Quick& q) {
  if (kit::Form* f = app::loadMenuWindow(QString::fromLatin1(q.name), QString::fromLatin1(q.title))) f->show();
}

}  // namespace

Varicalcs::Varicalcs() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Various Quick Calculations"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(6600);
  setHeightTwips(4800);
  kit::build(this, {
      {"Frame1", Kind::Frame, "Select Units", 120, 120, 2055, 975, {}, &Frame1},
      {"Command2", Kind::Button, "Vessel Skirt", 120, 1200, 1695, 435, {}, &Command2},
      {"Label1", Kind::Label, "Vessel skirt expansion", 1935, 1290, 4500, 300, {}},
      {"Command3", Kind::Button, "Slug Forces", 120, 1740, 1695, 435, {}, &Command3},
      {"Label2", Kind::Label, "Forces at bends due to slug flow", 1935, 1830, 4500, 300, {}},
      {"Command4", Kind::Button, "Interpolate", 120, 2280, 1695, 435, {}, &Command4},
      {"Label3", Kind::Label, "Linear interpolation of values", 1935, 2370, 4500, 300, {}},
      {"Command6", Kind::Button, "Elongation", 120, 2820, 1695, 435, {}, &Command6},
      {"Label4", Kind::Label, "Elongation of straight pipe due to internal pressure", 1935, 2910, 4500, 300, {}},
      {"Command7", Kind::Button, "Flange Moments", 120, 3360, 1695, 435, {}, &Command7},
      {"Label5", Kind::Label, "Alternative methods for assessing allowable flange moments. ", 1935, 3450, 4500,
       300, {}},
      {"Command1", Kind::Button, "", 120, 3960, 735, 675, {.accessible = "Calculator", .tip = "Calculator"},
       &Command1},
  });
  kit::build(Frame1, {
      {"Opteng", Kind::Option, "English", 240, 300, 1695, 255, {}, &Opteng},
      {"Optsi", Kind::Option, "Metric (SI)", 240, 600, 1695, 255, {}, &Optsi},
  });
  Command1->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));

  connect(Opteng, &kit::OptionButton::Click, this, &Varicalcs::Opteng_Click);
  connect(Optsi, &kit::OptionButton::Click, this, &Varicalcs::Optsi_Click);
  connect(Command2, &QPushButton::clicked, this, [this] {
    pushChosen();
    showQuick(kSkirt);
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    pushChosen();
    call(kSlug, "cleardata");
    showQuick(kSlug);
  });
  connect(Command4, &QPushButton::clicked, this, [] { showQuick(kInter); });
  connect(Command6, &QPushButton::clicked, this, [this] {
    pushChosen();
    showQuick(kElong);
  });
  connect(Command7, &QPushButton::clicked, this, [this] {
    kit::Form* flg = app::loadMenuWindow(QString::fromLatin1(kFlg.name), QString::fromLatin1(kFlg.title));
    if (flg) kit::control<QLabel>(flg, "source")->setText(QStringLiteral("varicalcs"));
    call(kFlg, "cleardata");
    pushChosen();
    if (flg) flg->show();
  });
  connect(Command1, &QPushButton::clicked, this, &Varicalcs::showCalculator);
}

void Varicalcs::formLoad() {
  quickcalc::placeFromMenu(this, 500, 500);
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) Optsi->setValue(true);
  if (units == QLatin1String("eng")) Opteng->setValue(true);
}

void Varicalcs::Opteng_Click() { push(false); }
void Varicalcs::Optsi_Click() { push(true); }

// The units push: the flange moments, slug, elongation and skirt windows
// convert what they hold (the flange moments by a push of their own: the
// flange results call their units procedures for the captions alone).
void Varicalcs::push(bool si) {
  const char* units = si ? "siunits" : "engunits";
  call(kFlg, si ? "pushsi" : "pusheng");
  call(kSlug, units);
  call(kElong, units);
  // The lookup converts by its own option: choose it too, so that its captions
  // and its conversion always agree.
  auto* exp = kit::Forms::load<qcalcexp>();
  kit::OptionButton* opt = si ? exp->Optsi : exp->Opteng;
  if (opt->value()) si ? exp->siunits() : exp->engunits();
  else opt->setValue(true);
  call(kSkirt, units);
}

void Varicalcs::pushChosen() {
  if (Opteng->value()) Opteng_Click();
  if (Optsi->value()) Optsi_Click();
}

// The calculator sits 1000 twips right of and below this menu's corner.
void Varicalcs::showCalculator() {
  kit::Form* calc = kit::Forms::find(QStringLiteral("Calculator"));
  if (calc && calc->isVisible()) return;
  calc = kit::Forms::load(QStringLiteral("Calculator"));
  if (!calc) return;
  calc->setLeftTwips(leftTwips() + 1000);
  calc->setTopTwips(topTwips() + 1000);
  calc->show();
}

bool Varicalcs::queryUnload(CloseReason) {
  kit::Forms::unload(QStringLiteral("Calculator"));
  kit::Forms::unload(QStringLiteral("pipedata"));
  // Loaded hidden by the jacketed pipe, the menu is not this window's to free.
  auto* menu = kit::Forms::find<formmain>();
  if (menu && menu->runningModule() == QLatin1String(kName)) menu->freeallbuttons();
  return true;
}

void Varicalcs::formUnload() {
  for (const Quick& q : {kSlug, kInter, Quick{"qcalcexp", ""}, kElong, kFlg, kSkirt})
    kit::Forms::unload(QString::fromLatin1(q.name));
}
