/*
 * Shows one of ten shape-factor plots at a time, with its sample table and the flange's own ratio
 * marked. getdata fills `src_` from the run the window was opened for, and a button click calls
 * plot, which builds the table with sampleTable, lays the graph out with plotGraph and stores both
 * in `table_` and `graph_`. paintGraph is handed these two members on each repaint, so plot only
 * has to replace them and ask for an update. getdata has to come before plot, which takes the
 * fixed ratio, the marked ratio and the hub from `src_`.
 */
#include "flange/results/shapegraph.h"
#include "kit/ui/accessible.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "flange/input/flangeinput1.h"
#include "flange/results/asmeout1.h"
#include "flange/results/resultlayout.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"

namespace flange {

namespace {

using kit::Kind;

// Unpacks 0xRRGGBB; 0x8080FF gives red 128, green 128, blue 255.
QColor rgbColor(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

constexpr double kFrameWidth = 6975, kFrameHeight = 5775;

// Lines are painted before labels, so captions stay readable where the curve or its guide lines
// pass under them. Entries with `visible` false are skipped here; plotGraph keeps them in its
// lists so that they can still be found by name.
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
    // A red or blue caption in the shade of its hue that reads on its ground
    // (kit/ui/legiblecolours.h): pure red on the white graph is 4.0:1.
    const QColor shade = kit::saysSomething(colour) ? kit::legibleLetters(colour, back.isValid() ? back : Qt::white)
                                                    : QColor();
    p.setPen(shade.isValid() ? shade : colour);
    p.drawText(r, flags, t);
    p.restore();
  };
  // Drawn over the frame's top edge at 90 on a white ground from 0 to 200, so the edge is broken
  // behind the words as in a group box.
  text(caption, 120, 0, 3000, 200, Qt::blue, 8, true, Qt::AlignLeft | Qt::AlignTop, Qt::white);
  for (const GraphLine& l : g.lines) {
    if (!l.visible) continue;
    c.setDrawWidth(l.width);
    c.line(l.x1, l.y1, l.x2, l.y2, rgbColor(l.rgb));
  }
  c.setDrawWidth(1);
  for (const GraphLabel& l : g.labels) {
    if (!l.visible) continue;
    // Three styles: Label85 is the heading on yellow; a height of 150 marks an axis number, which
    // plotGraph sizes 435 by 150 and which gets 300 by 40 more room here; the rest keep their own
    // colour and size. Changing that height in plotGraph would change the style here.
    if (l.name == QLatin1String("Label85"))
      text(l.text, l.left, l.top, l.width, l.height, Qt::blue, 8, true, Qt::AlignCenter | Qt::TextWordWrap,
           Qt::yellow);
    else if (l.height == 150)
      text(l.text, l.left, l.top, l.width + 300, l.height + 40, Qt::black, 7, false, Qt::AlignLeft | Qt::AlignTop);
    else
      text(l.text, l.left, l.top, l.width, l.height, rgbColor(l.rgb), 8, false, Qt::AlignLeft | Qt::TextWordWrap);
  }
  // The axis caption whole inside the frame ("K=A/B" is the widest).
  text(xCaption, 6360, 5500, kFrameWidth - 6360 - 45, 240, Qt::blue, 8, false, Qt::AlignLeft | Qt::AlignTop);
  if (!g.notice.isEmpty())
    text(g.notice, kAxisX, 5500, 5300, 260, Qt::red, 8, true, Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

flangegraph::flangegraph() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Graphical Shape Factors"));
  setWidthTwips(10512);
  setHeightTwips(6204);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(8);
  setFont(font);

  QGroupBox *frame3 = nullptr, *frame4 = nullptr;
  QPushButton* ok = nullptr;
  kit::build(this, {
      {"Frame2", Kind::Picture, "", 240, 240, kFrameWidth, kFrameHeight, {}, &frame2_},
      {"Frame3", Kind::Frame, "Plot Points:", 7320, 240, 3015, 3255, {}, &frame3},
      {"Frame4", Kind::Frame, "Choose Plot Type:", 7320, 3600, 3015, 1815, {}, &frame4},
  });
  frame2_->setDrawing([this](kit::Canvas& c) { paintGraph(c, graph_, table_.frameCaption, table_.label83); });
  // The sample table: x captions, then the factor read at each x.
  kit::build(frame3, {{"Label86", Kind::Label, "", 120, 240, 2800, 255}});
  // The captions have to match sampleX row by row: the left half holds rows 0 to 10, the right
  // half rows 11 to 21. Row 11, for example, is 1.0 + 0.5 * 4 = 3.0.
  static const char* leftCaps[11][2] = {{"Label95", "0.01"}, {"Label94", "0.05"}, {"Label91", "0.1"},
                                        {"Label30", "0.2"},  {"Label31", "0.4"},  {"Label32", "0.6"},
                                        {"Label33", "0.8"},  {"Label8", "1.0"},   {"Label9", "1.5"},
                                        {"Label10", "2.0"},  {"Label11", "2.5"}};
  static const char* rightCaps[11][2] = {{"Label16", "3.0"}, {"Label17", "3.5"}, {"Label18", "4.0"},
                                         {"Label19", "4.5"}, {"Label20", "5.0"}, {"Label34", "5.5"},
                                         {"Label35", "6.0"}, {"Label36", "6.5"}, {"Label37", "7.0"},
                                         {"Label38", "7.5"}, {"Label39", "8.0"}};
  for (int row = 0; row < 11; ++row) {
    // Row 0 starts at 480 and row 10 at 2880, ending at 3120 within the frame's 3255. Row 7 keeps
    // its ratio label in `label8_`, because plot writes 1.02 there for K and 1.0 otherwise.
    const double top = 480 + 240 * row;
    const QByteArray left = sampleLabelName(row).toLatin1(), right = sampleLabelName(row + 11).toLatin1();
    // Two tables side by side under one heading ("g1/g0  factor   g1/g0  factor"):
    // each ratio under its half's first heading, each factor read "g1/g0 0.01
    // factor 0.00" by the ratio beside it; none has a unit.
    kit::build(frame3, {
        {leftCaps[row][0], Kind::Label, leftCaps[row][1], 240, top, 480, 240,
         kit::heardAs({}, {.row = "Label86#0", .unit = ""}), row == 7 ? &label8_ : kit::Slot()},
        {rightCaps[row][0], Kind::Label, rightCaps[row][1], 1680, top, 480, 240,
         kit::heardAs({}, {.row = "Label86#2", .unit = ""})},
        {left.constData(), Kind::Label, "", 720, top, 900, 240,
         kit::heardAs({}, {.row = "Label86#0", .group = leftCaps[row][0], .column = "Label86#1", .unit = ""}),
         &samples_[row]},
        {right.constData(), Kind::Label, "", 2160, top, 840, 240,
         kit::heardAs({}, {.row = "Label86#2", .group = rightCaps[row][0], .column = "Label86#3", .unit = ""}),
         &samples_[row + 11]},
    });
  }
  label86_ = kit::control<QLabel>(frame3, "Label86");
  constexpr kit::Look kRatio{.align = Qt::AlignCenter, .opaque = true, .shape = QFrame::Box};
  kit::build(frame4, {
      {"Label90", Kind::Label, "K=A/B varied:", 240, 360, 1200, 255},
      {"Label21", Kind::Label, "h/h0 fixed:", 240, 840, 860, 255},
      {"Label89", Kind::Label, "g1/g0 fixed:", 240, 1320, 860, 255},
      {"Label92", Kind::Label, "", 1100, 840, 615, 255, kit::heardAs(kRatio, {.row = "Label21", .unit = ""}), &label92_},
      {"Label93", Kind::Label, "", 1100, 1320, 615, 255, kit::heardAs(kRatio, {.row = "Label89", .unit = ""}), &label93_},
      // In the order of the plots they draw (PlotButton).
      {"Command3", Kind::Button, "T", 1440, 360, 255, 255, {}, &buttons_[0]},
      {"Command4", Kind::Button, "U", 1800, 360, 255, 255, {}, &buttons_[1]},
      {"Command5", Kind::Button, "Y", 2160, 360, 255, 255, {}, &buttons_[2]},
      {"Command6", Kind::Button, "Z", 2520, 360, 255, 255, {}, &buttons_[3]},
      {"Command7", Kind::Button, "F", 1800, 840, 255, 255, {}, &buttons_[4]},
      {"Command8", Kind::Button, "V", 2160, 840, 255, 255, {}, &buttons_[5]},
      {"Command9", Kind::Button, "f", 2520, 840, 255, 255, {}, &buttons_[6]},
      {"Command2", Kind::Button, "F", 1800, 1320, 255, 255, {}, &buttons_[7]},
      {"Command10", Kind::Button, "V", 2160, 1320, 255, 255, {}, &buttons_[8]},
      {"Command11", Kind::Button, "f", 2520, 1320, 255, 255, {}, &buttons_[9]},
  });
  kit::build(this, {
      {"Command1", Kind::Button, "OK", 9360, 5640, 975, 375, {}, &ok},
      {"Label79", Kind::Label, "All values are 1.0. No plot required.", 2520, 3120, 2775, 255,
       {.align = Qt::AlignCenter, .shape = QFrame::Box, .hidden = true}, &label79_},
  });
  // Index i has to be the PlotButton value of `buttons_[i]`, as button() casts the enum to this
  // index. Hence Command2 stands eighth: it plots FvsH, value 7.
  void (flangegraph::*const clicks[])() = {
      &flangegraph::Command3_Click, &flangegraph::Command4_Click, &flangegraph::Command5_Click,
      &flangegraph::Command6_Click, &flangegraph::Command7_Click, &flangegraph::Command8_Click,
      &flangegraph::Command9_Click, &flangegraph::Command2_Click, &flangegraph::Command10_Click,
      &flangegraph::Command11_Click};
  for (int i = 0; i < 10; ++i) connect(buttons_[i], &QPushButton::clicked, this, clicks[i]);
  connect(ok, &QPushButton::clicked, this, &flangegraph::Command1_Click);
  setYellow(label79_, true);
  greybuttons();
}

void flangegraph::formLoad() {
  kit::centreOnMenu(this);
  getdata();
  Command7_Click();
}

void flangegraph::showFor(const kit::Run& run) {
  // Sets the run that getdata then asks for through openedFromRun, so it has to come first.
  openedFrom(run);
  getdata();
  Command7_Click();
  show();
}

// Starts from an empty source, so without an asmeout1 window in the run the ratios and the hub
// stay unset: the hub plots then report a problem and the K curves are drawn without a marker. A
// flange type other than weld neck or slip-on leaves only the hub unset.
void flangegraph::getdata() {
  // The ratios and hub of the run the graphs were opened for, none else.
  GraphSource src;
  if (const auto* out = openedFromRun().window<asmeout1>()) {
    const FlangeFindings& f = out->findings();
    src.k = f.K, src.hh0 = f.hh0, src.g1g0 = f.g1g0;
    if (out->flangeCase().type == FlangeType::WeldNeck)
      src.hub = HubKind::Integral;
    else if (out->flangeCase().type == FlangeType::SlipOn)
      src.hub = HubKind::Loose;
  }
  getdata(src);
}

// A missing ratio shows as an empty box but counts as 0 in the plain doubles; `src_` keeps the
// difference, which plot needs to tell a missing ratio from a zero one.
void flangegraph::getdata(const GraphSource& src) {
  src_ = src;
  auto box = [](const std::optional<double>& v) { return v ? kit::Format(*v, "#.000") : QString(); };
  label92_->setText(box(src.hh0));
  label93_->setText(box(src.g1g0));
  hh0val_ = src.hh0.value_or(0);
  kval_ = src.k.value_or(0);
  gg0val_ = src.g1g0.value_or(0);
  // A separate copy, because plot overwrites `kval_` with 8 while the marker on K plots still
  // needs the flange's K.
  calckval_ = kval_;
}

bool flangegraph::isYellow(const QWidget* w) { return w && w->property("yellow").toBool(); }

// The property is the state that isYellow reads; the colour only shows it. Both palette roles are
// set so that one routine serves buttons, which fill with Button, and labels, which fill with
// Window.
void flangegraph::setYellow(QWidget* w, bool on) {
  w->setProperty("yellow", on);
  QPalette pal = w->palette();
  const QColor c = on ? QColor(255, 255, 0) : QApplication::palette().color(QPalette::Button);
  pal.setColor(QPalette::Button, c);
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  // A raised button would paint its bevel over the fill; a flat one lets the yellow show.
  if (auto* b = qobject_cast<QPushButton*>(w)) b->setFlat(on);
}

QPushButton* flangegraph::button(PlotButton b) const { return buttons_[static_cast<int>(b)]; }

void flangegraph::greybuttons() {
  for (QPushButton* b : buttons_) setYellow(b, false);
}

void flangegraph::plot(PlotButton b) {
  // Relies on the order of PlotButton: T, U, Y, Z, then F, V, f against g1/g0, then F, V, f
  // against h/h0.
  const bool kPlot = b <= PlotButton::Z;
  const bool vsH = b >= PlotButton::FvsH;
  greybuttons();
  setYellow(button(b), true);
  // Highlights the box of the ratio held fixed: h/h0 for the g1/g0 plots, g1/g0 for the h/h0
  // plots, neither for K.
  setYellow(label92_, !kPlot && !vsH);
  setYellow(label93_, vsH);

  // The fixed ratio is always the flange's own, whatever the last plot left.
  double fixed = 0;
  if (!kPlot && !vsH) fixed = hh0val_ = src_.hh0.value_or(0);
  if (vsH) fixed = gg0val_ = src_.g1g0.value_or(0);
  table_ = sampleTable(b, src_.hub, fixed);
  if (kPlot)
    kval_ = 8.0;
  else if (vsH)
    hh0val_ = 8;
  else
    gg0val_ = 8;

  label8_->setText(table_.label8);
  label86_->setText(table_.label86);
  for (int row = 0; row < kGraphSamples; ++row) samples_[row]->setText(table_.captions[row]);
  kit::setAccessibleWords(frame2_, table_.frameCaption);

  MarkedValue marked;
  if (kPlot) {
    marked = {src_.k.has_value(), calckval_};
  } else {
    // The marker sits at the flange's value of the varied ratio, so this picks the opposite one to
    // `fixed`.
    const std::optional<double>& v = vsH ? src_.hh0 : src_.g1g0;
    marked = {v.has_value(), v.value_or(0)};
  }
  graph_ = plotGraph(table_, marked);
  // When all samples are 1.0, plotGraph clears `frameVisible` and sets `allOne`, so the notice
  // takes the place of the graph.
  frame2_->setVisible(graph_.frameVisible);
  label79_->setVisible(graph_.allOne);
  frame2_->update();
}

void flangegraph::Command1_Click() { hide(); }

}  // namespace flange
