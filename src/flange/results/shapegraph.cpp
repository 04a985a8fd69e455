#include "flange/results/shapegraph.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include "flange/results/resultlayout.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/controls.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"

namespace flange {

namespace {

using kit::placeTwips;

QLabel* label(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h) {
  auto* lab = new QLabel(text, parent);
  lab->setObjectName(QLatin1String(name));
  placeTwips(lab, l, t, w, h);
  return lab;
}

// The caption begins with a number, leading blanks skipped.
bool beginsWithNumber(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
  return re.match(text).hasMatch();
}

QColor rgbColor(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

constexpr double kFrameWidth = 6975, kFrameHeight = 5775;

void paintGraph(kit::Canvas& c, const ShapeGraph& g, const QString& caption, const QString& xCaption) {
  QPainter& p = c.painter();
  c.box(0, 90, kFrameWidth - 15, kFrameHeight - 15, QColor(160, 160, 160), kit::Canvas::Box::Outline);
  auto text = [&](const QString& t, double l, double top, double w, double h, const QColor& colour, double points,
                  bool bold, int flags, const QColor& back = QColor()) {
    const QRectF r(c.toDevice(l, top), QSizeF(c.toDeviceDX(w), c.toDeviceDY(h)));
    p.save();
    if (back.isValid()) p.fillRect(r, back);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, flags, t);
    p.restore();
  };
  text(caption, 120, 0, 3000, 200, Qt::blue, 8, true, Qt::AlignLeft | Qt::AlignTop, Qt::white);
  for (const GraphLine& l : g.lines) {
    if (!l.visible) continue;
    c.setDrawWidth(l.width);
    c.line(l.x1, l.y1, l.x2, l.y2, rgbColor(l.rgb));
  }
  c.setDrawWidth(1);
  for (const GraphLabel& l : g.labels) {
    if (!l.visible) continue;
    if (l.name == QLatin1String("Label85"))
      text(l.text, l.left, l.top, l.width, l.height, Qt::blue, 8, true, Qt::AlignCenter | Qt::TextWordWrap,
           Qt::yellow);
    else if (l.height == 150)
      text(l.text, l.left, l.top, l.width + 300, l.height + 30, Qt::black, 6, false, Qt::AlignLeft | Qt::AlignTop);
    else
      text(l.text, l.left, l.top, l.width, l.height, rgbColor(l.rgb), 8, false, Qt::AlignLeft | Qt::TextWordWrap);
  }
  text(xCaption, 6360, 5520, 435, 195, Qt::blue, 8, false, Qt::AlignLeft | Qt::AlignTop);
  if (!g.notice.isEmpty())
    text(g.notice, kAxisX, 5500, 5300, 260, Qt::red, 8, true, Qt::AlignLeft | Qt::AlignTop);
}

const char* const kButtonNames[] = {"Command3", "Command4", "Command5", "Command6",  "Command7",
                                    "Command8", "Command9", "Command2", "Command10", "Command11"};

}  // namespace

flangegraph::flangegraph() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Graphical Shape Factors"));
  setWidthTwips(10512);
  setHeightTwips(6204);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8);
  setFont(font);

  frame2_ = new kit::PictureBox(QStringLiteral("Frame2"), this);
  placeTwips(frame2_, 240, 240, kFrameWidth, kFrameHeight);
  frame2_->setDrawing([this](kit::Canvas& c) { paintGraph(c, graph_, table_.frameCaption, table_.label83); });

  auto* frame3 = new QGroupBox(QStringLiteral("Plot Points:"), this);
  frame3->setObjectName(QStringLiteral("Frame3"));
  placeTwips(frame3, 7320, 240, 3015, 3255);
  label(frame3, "Label86", QString(), 120, 240, 2800, 255);
  static const char* leftCaps[11][2] = {{"Label95", "0.01"}, {"Label94", "0.05"}, {"Label91", "0.1"},
                                        {"Label30", "0.2"},  {"Label31", "0.4"},  {"Label32", "0.6"},
                                        {"Label33", "0.8"},  {"Label8", "1.0"},   {"Label9", "1.5"},
                                        {"Label10", "2.0"},  {"Label11", "2.5"}};
  static const char* rightCaps[11][2] = {{"Label16", "3.0"}, {"Label17", "3.5"}, {"Label18", "4.0"},
                                         {"Label19", "4.5"}, {"Label20", "5.0"}, {"Label34", "5.5"},
                                         {"Label35", "6.0"}, {"Label36", "6.5"}, {"Label37", "7.0"},
                                         {"Label38", "7.5"}, {"Label39", "8.0"}};
  for (int row = 0; row < 11; ++row) {
    const double top = 480 + 240 * row;
    label(frame3, leftCaps[row][0], QLatin1String(leftCaps[row][1]), 240, top, 480, 240);
    label(frame3, rightCaps[row][0], QLatin1String(rightCaps[row][1]), 1680, top, 480, 240);
    label(frame3, "", QString(), 720, top, 900, 240)->setObjectName(sampleLabelName(row));
    label(frame3, "", QString(), 2160, top, 840, 240)->setObjectName(sampleLabelName(row + 11));
  }

  auto* frame4 = new QGroupBox(QStringLiteral("Choose Plot Type:"), this);
  frame4->setObjectName(QStringLiteral("Frame4"));
  placeTwips(frame4, 7320, 3600, 3015, 1815);
  label(frame4, "Label90", QStringLiteral("K=A/B varied:"), 240, 360, 1200, 255);
  label(frame4, "Label21", QStringLiteral("h/h0 fixed:"), 240, 840, 860, 255);
  label(frame4, "Label89", QStringLiteral("g1/g0 fixed:"), 240, 1320, 860, 255);
  for (auto** box : {&label92_, &label93_}) {
    *box = label(frame4, box == &label92_ ? "Label92" : "Label93", QString(), 1100, box == &label92_ ? 840 : 1320,
                 615, 255);
    (*box)->setFrameShape(QFrame::Box);
    (*box)->setAlignment(Qt::AlignCenter);
    (*box)->setAutoFillBackground(true);
  }
  struct Btn {
    const char* name;
    const char* text;
    double left, top;
    void (flangegraph::*click)();
  };
  const Btn buttons[] = {{"Command3", "T", 1440, 360, &flangegraph::Command3_Click},
                         {"Command4", "U", 1800, 360, &flangegraph::Command4_Click},
                         {"Command5", "Y", 2160, 360, &flangegraph::Command5_Click},
                         {"Command6", "Z", 2520, 360, &flangegraph::Command6_Click},
                         {"Command7", "F", 1800, 840, &flangegraph::Command7_Click},
                         {"Command8", "V", 2160, 840, &flangegraph::Command8_Click},
                         {"Command9", "f", 2520, 840, &flangegraph::Command9_Click},
                         {"Command2", "F", 1800, 1320, &flangegraph::Command2_Click},
                         {"Command10", "V", 2160, 1320, &flangegraph::Command10_Click},
                         {"Command11", "f", 2520, 1320, &flangegraph::Command11_Click}};
  for (const Btn& b : buttons) {
    auto* btn = new QPushButton(QLatin1String(b.text), frame4);
    btn->setObjectName(QLatin1String(b.name));
    placeTwips(btn, b.left, b.top, 255, 255);
    connect(btn, &QPushButton::clicked, this, b.click);
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  placeTwips(ok, 9360, 5640, 975, 375);
  connect(ok, &QPushButton::clicked, this, &flangegraph::Command1_Click);

  label79_ = label(this, "Label79", QStringLiteral("All values are 1.0. No plot required."), 2520, 3120, 2775, 255);
  label79_->setAlignment(Qt::AlignCenter);
  label79_->setFrameShape(QFrame::Box);
  setYellow(label79_, true);
  label79_->hide();
  greybuttons();
}

void flangegraph::formLoad() {
  flangeui::centreOnMenu(this);
  getdata();
  Command7_Click();
}

void flangegraph::getdata() {
  GraphSource src;
  src.k = flangeui::caption(QStringLiteral("asmeout2"), QStringLiteral("lblk"));
  src.hh0 = flangeui::caption(QStringLiteral("asmeout2"), QStringLiteral("lblhh0"));
  src.g1g0 = flangeui::caption(QStringLiteral("asmeout2"), QStringLiteral("lblg1g0"));
  if (kit::Form* in = kit::Forms::find(QStringLiteral("Flangeinput1"))) {
    auto chosen = [in](const char* name) {
      auto* o = in->findChild<kit::OptionButton*>(QLatin1String(name));
      return o && o->value();
    };
    if (chosen("Optwn"))
      src.hub = HubKind::Integral;
    else if (chosen("Optso"))
      src.hub = HubKind::Loose;
  }
  getdata(src);
}

void flangegraph::getdata(const GraphSource& src) {
  src_ = src;
  auto box = [](const QString& text) {
    return beginsWithNumber(text) ? kit::Format(kit::Val(text), "#.000") : text;
  };
  label92_->setText(box(src.hh0));
  label93_->setText(box(src.g1g0));
  hh0val_ = kit::Val(src.hh0);
  kval_ = kit::Val(src.k);
  gg0val_ = kit::Val(src.g1g0);
  calckval_ = kval_;
}

bool flangegraph::isYellow(const QWidget* w) { return w && w->property("yellow").toBool(); }

void flangegraph::setYellow(QWidget* w, bool on) {
  w->setProperty("yellow", on);
  QPalette pal = w->palette();
  const QColor c = on ? QColor(255, 255, 0) : QApplication::palette().color(QPalette::Button);
  pal.setColor(QPalette::Button, c);
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  if (auto* b = qobject_cast<QPushButton*>(w)) b->setFlat(on);
}

QPushButton* flangegraph::button(PlotButton b) const {
  return findChild<QPushButton*>(QLatin1String(kButtonNames[static_cast<int>(b)]));
}

void flangegraph::greybuttons() {
  for (const char* name : kButtonNames) setYellow(findChild<QPushButton*>(QLatin1String(name)), false);
}

void flangegraph::plot(PlotButton b) {
  const bool kPlot = b <= PlotButton::Z;
  const bool vsH = b >= PlotButton::FvsH;
  greybuttons();
  setYellow(button(b), true);
  setYellow(label92_, !kPlot && !vsH);
  setYellow(label93_, vsH);

  // The fixed ratio is always the flange's own, whatever the last plot left.
  double fixed = 0;
  if (!kPlot && !vsH) fixed = hh0val_ = kit::Val(src_.hh0);
  if (vsH) fixed = gg0val_ = kit::Val(src_.g1g0);
  table_ = sampleTable(b, src_.hub, fixed);
  if (kPlot)
    kval_ = 8.0;
  else if (vsH)
    hh0val_ = 8;
  else
    gg0val_ = 8;

  findChild<QLabel*>(QStringLiteral("Label8"))->setText(table_.label8);
  findChild<QLabel*>(QStringLiteral("Label86"))->setText(table_.label86);
  for (int row = 0; row < kGraphSamples; ++row)
    findChild<QLabel*>(sampleLabelName(row))->setText(table_.captions[row]);
  frame2_->setAccessibleName(table_.frameCaption);

  MarkedValue marked;
  if (kPlot) {
    marked = {beginsWithNumber(src_.k), calckval_};
  } else {
    const QString& text = vsH ? src_.hh0 : src_.g1g0;
    marked = {beginsWithNumber(text), kit::Val(text)};
  }
  graph_ = plotGraph(table_, marked);
  frame2_->setVisible(graph_.frameVisible);
  label79_->setVisible(graph_.allOne);
  frame2_->update();
}

void flangegraph::Command1_Click() { hide(); }

}  // namespace flange
