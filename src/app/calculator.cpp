#include "app/calculator.h"

#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/formmain.h"
#include "app/placement.h"
#include "kit/twips.h"

using app::CalcKey;

namespace {
struct KeyDef {
  CalcKey key;
  const char* name;
  const char* caption;
  int left, top, width, height;
  bool inFrame;  // the number keys sit in Frame1
};

const KeyDef kKeys[] = {
    {CalcKey::D7, "button7", "7", 120, 120, 495, 300, true},
    {CalcKey::D8, "button8", "8", 900, 120, 495, 300, true},
    {CalcKey::D9, "button9", "9", 1650, 120, 495, 300, true},
    {CalcKey::D4, "button4", "4", 120, 600, 495, 300, true},
    {CalcKey::D5, "button5", "5", 900, 600, 495, 300, true},
    {CalcKey::D6, "button6", "6", 1650, 600, 495, 300, true},
    {CalcKey::D1, "button1", "1", 120, 1080, 495, 300, true},
    {CalcKey::D2, "button2", "2", 900, 1080, 495, 300, true},
    {CalcKey::D3, "button3", "3", 1650, 1080, 495, 300, true},
    {CalcKey::D0, "button0", "0", 120, 1560, 495, 300, true},
    {CalcKey::Point, "buttondecpt", ".", 900, 1560, 495, 300, true},
    {CalcKey::ChangeSign, "buttonchs", "-/+", 1650, 1560, 495, 300, true},
    {CalcKey::Add, "addbutton", "+", 3600, 840, 615, 350, false},
    {CalcKey::Minus, "minusbutton", "-", 3600, 1320, 615, 350, false},
    {CalcKey::Times, "timesbutton", "x", 3600, 1800, 615, 350, false},
    {CalcKey::Divide, "divbutton", "/", 3600, 2280, 615, 350, false},
    {CalcKey::ClearEntry, "clearentry", "Clear entry", 4560, 840, 615, 500, false},
    {CalcKey::ClearAll, "clearall", "Clear all", 4560, 1485, 615, 500, false},
    {CalcKey::Equals, "eqbutton", "=", 4560, 2160, 615, 500, false},
    {CalcKey::Store, "Storemem", "Store", 240, 840, 700, 350, false},
    {CalcKey::Recall, "Command1", "Recall", 240, 1320, 700, 350, false},
    {CalcKey::MemAdd, "memadd", "Mem. +", 240, 1800, 700, 350, false},
    {CalcKey::MemMinus, "memminus", "Mem. --", 240, 2280, 700, 350, false},
    {CalcKey::ClearMem, "clrmem", "Clr Mem", 240, 2760, 700, 350, false},
    {CalcKey::Pi, "pikey", "\xCF\x80", 1080, 2760, 495, 350, false},
    {CalcKey::Reciprocal, "invx", "1/x", 1680, 2760, 495, 350, false},
    {CalcKey::Root, "rootkey", "\xE2\x88\x9A", 2280, 2760, 495, 350, false},
    {CalcKey::Square, "x2key", "x^2", 2880, 2760, 495, 350, false},
    {CalcKey::Sin, "sinkey", "sin", 3480, 2760, 495, 350, false},
    {CalcKey::Cos, "coskey", "cos", 4080, 2760, 495, 350, false},
    {CalcKey::Tan, "tankey", "tan", 4680, 2760, 495, 350, false},
};

// A key whose caption wraps onto a second line when it is wider than the key
// ("Clear entry" on its 615-twip key).
class WrappingKey : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (fontMetrics().horizontalAdvance(text()) <= width() ||
        height() < 2 * fontMetrics().lineSpacing() + 4) {
      QPushButton::paintEvent(e);
      return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
  }
};

}  // namespace

Calculator::Calculator() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Calculator"));
  setWidthTwips(5364);
  setHeightTwips(3252);
  display1_ = new QLabel(this);
  app::placed(display1_, "display1", 2400, 120, 2775, 375);
  display1_->setFrameShape(QFrame::Panel);
  display1_->setFrameShadow(QFrame::Sunken);
  display1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display1_->setStyleSheet(QStringLiteral("background: white; font-size: 11pt;"));
  display1_->setAccessibleName(QStringLiteral("Calculator display"));
  funclabel_ = new QLabel(this);
  app::placed(funclabel_, "funclabel", 1440, 200, 615, 255);
  functioncalled_ = new QLabel(QStringLiteral("needed"), this);
  app::placed(functioncalled_, "functioncalled", 240, 120, 615, 255);
  functioncalled_->hide();
  dofunction_ = new QLabel(QStringLiteral("Needed"), this);
  app::placed(dofunction_, "dofunction", 240, 360, 615, 255);
  dofunction_->hide();
  auto* frame = new QFrame(this);
  app::placed(frame, "Frame1", 1080, 720, 2295, 1935);
  frame->setFrameShape(QFrame::Box);
  for (const KeyDef& d : kKeys) {
    auto* b = new WrappingKey(QString::fromUtf8(d.caption), d.inFrame ? static_cast<QWidget*>(frame) : this);
    app::placed(b, d.name, d.left, d.top, d.width, d.height);
    b->setFocusPolicy(Qt::TabFocus);
    buttons_.insert(d.key, b);
    const CalcKey k = d.key;
    connect(b, &QPushButton::clicked, this, [this, k] { press(k); });
  }
  buttons_[CalcKey::Pi]->setAccessibleName(QStringLiteral("pi"));
  buttons_[CalcKey::Root]->setAccessibleName(QStringLiteral("square root"));
}

void Calculator::formLoad() {
  const formmain* menu = app::mainMenu();
  setLeftTwips(menu->leftTwips() + menu->widthTwips() / 2 - widthTwips() / 2);
  setTopTwips(menu->topTwips() + menu->heightTwips() / 2 - heightTwips() / 2);
  refresh();
}

void Calculator::openBeside(kit::Form* module) {
  if (auto* c = kit::Forms::find<Calculator>(); c && c->isVisible()) return;
  auto* c = kit::form<Calculator>();
  c->setLeftTwips(module->leftTwips() + 100);
  c->setTopTwips(module->topTwips() + 400);
  c->show();
}

void Calculator::press(CalcKey k) {
  engine_.press(k);
  refresh();
}

void Calculator::refresh() {
  const app::CalculatorState& s = engine_.state();
  display1_->setText(s.display);
  funclabel_->setText(s.funclabel);
  functioncalled_->setText(s.functioncalled);
  dofunction_->setText(s.dofunction);
  for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it)
    it.value()->setEnabled(engine_.enabled(it.key()));
}

// The flange input screen's sketch may have been covered: redraw it.
void Calculator::retrieveFlange() {
  const formmain* menu = kit::Forms::find<formmain>();
  if (!menu || menu->currentprog() != QLatin1String("Flange design and analysis")) return;
  if (kit::Form* f = kit::Forms::find(QStringLiteral("Flangeinput1")))
    QMetaObject::invokeMethod(f, "retrieve");
}

void Calculator::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  retrieveFlange();
}

void Calculator::formUnload() { retrieveFlange(); }
