#include "flange/input/flangesketch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "flange/input/flangeinput1.h"
#include "kit/canvas.h"
#include "kit/captionsheet.h"
#include "kit/ui/builder.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/twips.h"

namespace flange {
namespace {

using kit::Kind;

// Dimension labels, hidden until a procedure shows them; the sketch's
// background behind them.
constexpr kit::Look kDim{.back = 0xC8D0D4, .hidden = true};
constexpr kit::Row kLabels[] = {
    {"Labelpdo", Kind::Label, " PDo", 2880, 50, 465, 285, kDim},
    {"Labelb", Kind::Label, "  B", 2880, 420, 375, 260, kDim},
    {"Labelg0", Kind::Label, "g0", 4560, 440, 255, 255, kDim},
    {"Labell", Kind::Label, " L", 120, 1080, 255, 255, kDim},
    {"Labelh", Kind::Label, " h", 120, 1560, 255, 255, kDim},
    {"Labelhs", Kind::Label, " h", 120, 1920, 255, 255, kDim},
    {"Labelg1", Kind::Label, "g1", 3840, 2280, 250, 250, kDim},
    {"Labelt", Kind::Label, "  t", 120, 2400, 255, 255, kDim},
    {"Labelrf", Kind::Label, " rf", 120, 2880, 255, 255, kDim},
    {"Labeldi", Kind::Label, " Di", 2880, 3100, 375, 315, kDim},
    {"Labelbp", Kind::Label, "B", 3000, 3240, 135, 195, kDim},
    {"Labelg", Kind::Label, "  G", 2880, 3450, 375, 255, kDim},
    {"Labelfd", Kind::Label, " FD", 2880, 3800, 370, 255, kDim},
    {"Labelc", Kind::Label, "  C", 2880, 4150, 375, 255, kDim},
    {"Labela", Kind::Label, "  A", 2880, 4530, 375, 255, kDim},
    {"Labelgid", Kind::Label, "  di", 2910, 5280, 375, 255, kDim},
    {"Labelw", Kind::Label, "  W", 1200, 5520, 375, 255, kDim},
    {"Labelgod", Kind::Label, "  do", 2880, 5620, 375, 255, kDim},
    {"Labelggas", Kind::Label, "  G", 2880, 5750, 375, 255, kDim},
};

constexpr QColor kSolidPipe(255, 255, 128);
constexpr QColor kLapRing(192, 192, 0);


}  // namespace

QColor FlangeSketch::background() { return QColor(212, 208, 200); }

FlangeSketch::FlangeSketch(Flangeinput1* win, QWidget* parent) : QWidget(parent), win_(win) {
  setObjectName(QStringLiteral("inpic"));
  sketchcolour = black();
  for (QWidget* w : kit::build(this, kLabels)) {
    labels_.add(w);
    setLabelFramed(w->objectName(), false);
  }
  // Labelbp stands on the button face colour, the others on the sketch background.
  {
    QLabel* bp = label(QStringLiteral("Labelbp"));
    QPalette pal = bp->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Button));
    bp->setPalette(pal);
  }
  // Placed shapes: width, height (0 = set when placed), kind and fill as designed.
  struct ShapeDef {
    int n;
    double w, h;
    bool oval;
    Fill fill;
    QColor colour;
  };
  const ShapeDef shapes[] = {
      {1, 135, 1455, false, Fill::Solid, kSolidPipe}, {2, 135, 1455, false, Fill::Solid, kSolidPipe},
      {3, 855, 135, false, Fill::Solid, kLapRing},    {4, 855, 135, false, Fill::Solid, kLapRing},
      {5, 615, 0, false, Fill::Rising, {}},           {6, 615, 0, false, Fill::Falling, {}},
      {7, 1455, 0, false, Fill::None, {}},            {8, 615, 0, false, Fill::Falling, {}},
      {9, 615, 0, false, Fill::Rising, {}},           {10, 135, 0, false, Fill::None, {}},
      {11, 135, 0, false, Fill::None, {}},            {12, 195, 375, true, Fill::Cross, {}},
      {13, 195, 375, true, Fill::Cross, {}},          {14, 855, 0, false, Fill::Cross, {}},
      {15, 495, 0, false, Fill::None, {}},            {16, 135, 0, false, Fill::Cross, {}},
      {17, 1455, 0, false, Fill::None, {}},           {18, 855, 0, false, Fill::Cross, {}},
      {19, 495, 0, false, Fill::None, {}},            {20, 135, 0, false, Fill::Cross, {}},
  };
  for (const auto& s : shapes) {
    Shape sh;
    sh.rect = QRectF(0, 0, s.w, s.h);
    sh.oval = s.oval;
    sh.fill = s.fill;
    sh.fillColour = s.colour;
    shapes_.insert(s.n, sh);
  }
  placed_.insert(68, {QLineF(3000, 960, 3000, 3120), Qt::DashDotLine, true});
  placed_.insert(67, {QLineF(1200, 2040, 1200, 3120), Qt::DotLine, true});
  placed_.insert(66, {QLineF(4800, 2040, 4800, 3120), Qt::DotLine, true});
  placed_.insert(128, {QLineF(), Qt::SolidLine, false});
  placed_.insert(129, {QLineF(), Qt::SolidLine, false});
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, background());
  setPalette(pal);
}

QLabel* FlangeSketch::label(const QString& name) const {
  return labels_.get<QLabel>(name);
}

void FlangeSketch::showLabel(const QString& name, bool on) {
  if (QLabel* l = label(name)) l->setVisible(on);
}

void FlangeSketch::setLabelFramed(const QString& name, bool on) {
  QLabel* l = label(name);
  if (!l) return;
  l->setProperty("framed", on);
  l->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  if (on) {
    kit::setLettersColour(l, kit::kRed);
  } else {
    kit::setLettersColour(l, -1);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
    l->setPalette(pal);
  }
}

bool FlangeSketch::framed(const QLabel* l) { return l && l->property("framed").toBool(); }

void FlangeSketch::refresh() {
  drawn_.clear();
  calls_.clear();
  update();
}

bool FlangeSketch::shows(const QString& procedure) const {
  for (int i = calls_.size() - 1; i >= 0; --i)
    if (calls_[i].name == procedure) return calls_[i].colour != background();
  return false;
}

void FlangeSketch::call(const char* name) { calls_.append({QString::fromLatin1(name), sketchcolour}); }

void FlangeSketch::poly(std::initializer_list<QPointF> pts) {
  const QPointF* prev = nullptr;
  for (const QPointF& p : pts) {
    if (prev) drawn_.append({QLineF(*prev, p), sketchcolour});
    prev = &p;
  }
  update();
}

void FlangeSketch::mark(void (FlangeSketch::*end)(), int x, int y) {
  markx = x;
  marky = y;
  (this->*end)();
}

void FlangeSketch::placeShape(int n, double left, double top, double height, Fill fill) {
  Shape& s = shapes_[n];
  s.rect = QRectF(left, top, s.rect.width(), height);
  s.fill = fill;
  s.visible = true;
  update();
}

// ---- pieces ----

void FlangeSketch::plotweldneck() {
  call("plotweldneck");
  shapes_[1].rect.moveTo(0, 0);
  shapes_[2].rect.moveTo(0, 0);
  poly({{1680, 2160}, {2040, 1320}, {2040, 1080}, {2280, 1080}, {3720, 1080}, {3960, 1080},
        {3960, 1320}, {4320, 2160}});
  poly({{2280, 1080}, {2280, 2880}});
  poly({{3720, 1080}, {3720, 2880}});
  for (const char* n : {"Labelb", "Labelpdo", "Labelg0", "Labell", "Labelh"}) showLabel(QString::fromLatin1(n));
  kit::placeTwips(label(QStringLiteral("Labelg1")), 4560, 1280, 250, 250);
  showLabel(QStringLiteral("Labelg1"));
}

void FlangeSketch::plotflangebody() {
  call("plotflangebody");
  for (int n : {66, 67, 68}) placed_[n].visible = true;
  poly({{1560, 2880}, {840, 2880}, {840, 2160}, {1680, 2160}});
  poly({{960, 2160}, {960, 2880}});
  poly({{1440, 2160}, {1440, 2880}});
  poly({{4445, 2880}, {5160, 2880}, {5160, 2160}, {4320, 2160}});
  poly({{4560, 2160}, {4560, 2880}});
  poly({{5040, 2160}, {5040, 2880}});
  for (const char* n : {"Labela", "Labelc", "Labelt"}) showLabel(QString::fromLatin1(n));
  if (win_) {
    for (const char* n : {"Labelboltno", "Labelboltdia", "Labelboltarea", "Labelholedia"})
      if (QLabel* l = win_->label(QString::fromLatin1(n))) l->setEnabled(true);
    for (const char* n : {"Textbd", "Textba", "Textnb", "Textbhd"})
      if (QLineEdit* e = win_->cell(QString::fromLatin1(n))) e->setEnabled(true);
  }
}

void FlangeSketch::plotslipon() {
  call("plotslipon");
  poly({{1680, 2160}, {1970, 2160}, {2070, 1920}, {2280, 1920}});
  poly({{4320, 2160}, {4050, 2160}, {3960, 1920}, {3720, 1920}});
  showLabel(QStringLiteral("Labelhs"));
}

void FlangeSketch::plotpipend() {
  call("plotpipend");
  poly({{2400, 1320}, {2880, 1320}, {3000, 1200}, {3000, 1440}, {3120, 1320}, {3600, 1320}});
}

void FlangeSketch::plotflatplt() {
  call("plotflatplt");
  poly({{1560, 2160}, {2280, 2160}, {2280, 2880}});
  poly({{4440, 2160}, {3720, 2160}, {3720, 2880}});
  showLabel(QStringLiteral("Labelbp"));
}

void FlangeSketch::sliponsolid() {
  call("sliponsolid");
  Shape& s1 = shapes_[1];
  Shape& s2 = shapes_[2];
  s1.visible = s2.visible = true;
  s1.rect.moveTo(3600, 1320);
  s2.rect.moveTo(2280, 1320);
  if (win_ && win_->chosen(QStringLiteral("Optlap"))) {
    s1.rect.setHeight(1560);
    s2.rect.setHeight(1560);
    s1.fill = s2.fill = Fill::Solid;
    s1.fillColour = s2.fillColour = kLapRing;
    poly({{2280, 3000}, {3720, 3000}});
  } else if (win_ && win_->chosen(QStringLiteral("Optso"))) {
    s1.rect.setHeight(1455);
    s2.rect.setHeight(1455);
    s1.fill = s2.fill = Fill::Solid;
    s1.fillColour = s2.fillColour = kSolidPipe;
    poly({{2280, 2755}, {3720, 2755}});
    poly({{2280, 2755}, {2280, 3000}});
    poly({{3720, 2755}, {3720, 3000}});
  }
  update();
}

void FlangeSketch::plotfullface() {
  call("plotfullface");
  poly({{1560, 2880}, {4445, 2880}});
}

void FlangeSketch::plotraisedface() {
  call("plotraisedface");
  poly({{1560, 2880}, {1560, 3000}, {4445, 3000}, {4445, 2880}});
  poly({{2280, 2880}, {2280, 3000}});
  poly({{3720, 2880}, {3720, 3000}});
}

void FlangeSketch::plotrtjfacing() {
  call("plotrtjfacing");
  poly({{1560, 2880}, {1560, 3000}, {1790, 3000}, {1835, 2880}, {2005, 2880}, {2035, 3000},
        {3955, 3000}, {3995, 2880}, {4165, 2880}, {4205, 3000}, {4445, 3000}, {4445, 2880}});
  poly({{2280, 2880}, {2280, 3000}});
  poly({{3720, 2880}, {3720, 3000}});
}

void FlangeSketch::drawflatgas() {
  call("drawflatgas");
  placeShape(5, 1680, 5160, 100, Fill::Cross);
  placeShape(6, 3720, 5160, 100, Fill::Cross);
  placeShape(7, 2280, 5160, 100, Fill::None);
  showLabel(QStringLiteral("Labelgid"));
  showLabel(QStringLiteral("Labelgod"));
}

void FlangeSketch::drawswgas() {
  call("drawswgas");
  placeShape(5, 1680, 5160, 100, Fill::Rising);
  placeShape(6, 3720, 5160, 100, Fill::Falling);
  placeShape(7, 2280, 5070, 200, Fill::None);
  placeShape(8, 1680, 5070, 105, Fill::Falling);
  placeShape(9, 3720, 5070, 100, Fill::Rising);
  placeShape(10, 4320, 5115, 100, Fill::None);
  placeShape(11, 1560, 5115, 100, Fill::None);
  showLabel(QStringLiteral("Labelgid"));
  showLabel(QStringLiteral("Labelgod"));
}

void FlangeSketch::drawrtjgas() {
  call("drawrtjgas");
  placeShape(12, 1815, 4980, 375, Fill::Cross);
  placeShape(13, 3990, 4980, 375, Fill::Cross);
  placed_[128] = {QLineF(1915, 4980, 4090, 4980), Qt::SolidLine, true};
  placed_[129] = {QLineF(1915, 5355, 4090, 5355), Qt::SolidLine, true};
  showLabel(QStringLiteral("Labelggas"));
  showLabel(QStringLiteral("Labelw"));
}

void FlangeSketch::drawfullgas() {
  call("drawfullgas");
  cleargasPieces();
  const std::pair<int, double> lefts[] = {{16, 840},  {15, 960},  {14, 1440}, {17, 2280},
                                          {18, 3720}, {19, 4565}, {20, 5040}};
  for (const auto& [n, left] : lefts) {
    const bool hatched = n == 14 || n == 16 || n == 18 || n == 20;
    placeShape(n, left, 5115, 130, hatched ? Fill::Cross : Fill::None);
  }
  showLabel(QStringLiteral("Labelgid"));
  showLabel(QStringLiteral("Labelgod"));
}

void FlangeSketch::hideGasketLabels() {
  for (const char* n : {"Labelggas", "Labelg", "Labelw", "Labelgid", "Labelgod"})
    showLabel(QString::fromLatin1(n), false);
}

void FlangeSketch::cleargasPieces() {
  for (int n = 5; n <= 20; ++n) shapes_[n].visible = false;
  placed_[128].visible = false;
  placed_[129].visible = false;
  hideGasketLabels();
  sketchcolour = background();
  plotrfgasdims();
  plotrtjgasdims();
  plotffgasdims();
  sketchcolour = black();
  update();
}

void FlangeSketch::typePieces(const QString& type) {
  using Piece = void (FlangeSketch::*)();
  struct Case {
    const char* type;
    std::initializer_list<Piece> outline, marks;
  };
  static const Case cases[] = {
      {"Optwn",
       {&FlangeSketch::plotweldneck, &FlangeSketch::plotflangebody},
       {&FlangeSketch::plotflgbodydims, &FlangeSketch::plotdimpdo, &FlangeSketch::plotdimbandg0,
        &FlangeSketch::plotdimg1wn, &FlangeSketch::plotdimhwn}},
      {"Optso",
       {&FlangeSketch::sliponsolid, &FlangeSketch::plotflangebody, &FlangeSketch::plotslipon, &FlangeSketch::plotpipend},
       {&FlangeSketch::plotdimsso, &FlangeSketch::plotflgbodydims, &FlangeSketch::plotdimbandg0}},
      {"Optlap",
       {&FlangeSketch::plotflangebody, &FlangeSketch::plotslipon, &FlangeSketch::sliponsolid, &FlangeSketch::plotpipend},
       {&FlangeSketch::plotdimsso, &FlangeSketch::plotflgbodydims, &FlangeSketch::plotdimbandg0,
        &FlangeSketch::plotdimfd, &FlangeSketch::plotlapid}},
      {"Optflatpl",
       {&FlangeSketch::sliponsolid, &FlangeSketch::plotflangebody, &FlangeSketch::plotflatplt,
        &FlangeSketch::plotfullface, &FlangeSketch::plotpipend},
       {&FlangeSketch::plotflgbodydims, &FlangeSketch::plotflatdimb}},
  };
  for (const Case& c : cases) {
    if (type != QLatin1String(c.type)) continue;
    sketchcolour = black();
    for (Piece p : c.outline) (this->*p)();
    sketchcolour = blue();
    for (Piece p : c.marks) (this->*p)();
  }
}

// ---- end marks ----

void FlangeSketch::arrowl() { poly({{markx + 40.0, marky - 15.0}, {markx + 40.0, marky + 30.0}}); }
void FlangeSketch::arrowr() { poly({{markx - 40.0, marky - 15.0}, {markx - 40.0, marky + 30.0}}); }
void FlangeSketch::arrowd() { poly({{markx - 15.0, marky - 40.0}, {markx + 20.0, marky - 40.0}}); }
void FlangeSketch::arrowu() { poly({{markx - 15.0, marky + 40.0}, {markx + 20.0, marky + 40.0}}); }

// ---- dimension marks ----

void FlangeSketch::plotflgbodydims() {
  call("plotflgbodydims");
  poly({{725, 2880}, {420, 2880}, {440, 2880}});
  mark(&FlangeSketch::arrowd, 440, 2880);
  poly({{440, 2880}, {440, 2160}});
  mark(&FlangeSketch::arrowu, 440, 2160);
  poly({{440, 2160}, {420, 2160}, {725, 2160}});
  poly({{840, 3120}, {840, 4820}, {840, 4800}});
  mark(&FlangeSketch::arrowl, 840, 4800);
  poly({{840, 4800}, {5160, 4800}});
  mark(&FlangeSketch::arrowr, 5160, 4800);
  poly({{5160, 4800}, {5160, 4820}, {5160, 3120}});
  poly({{1200, 3120}, {1200, 4440}, {1200, 4420}});
  mark(&FlangeSketch::arrowl, 1200, 4420);
  poly({{1200, 4420}, {4800, 4420}});
  mark(&FlangeSketch::arrowr, 4800, 4420);
  poly({{4800, 4420}, {4800, 4440}, {4800, 3120}});
}

void FlangeSketch::plotdimpdo() {
  call("plotdimpdo");
  poly({{2040, 960}, {2040, 360}, {2040, 380}});
  mark(&FlangeSketch::arrowl, 2040, 380);
  poly({{2040, 380}, {3960, 380}});
  mark(&FlangeSketch::arrowr, 3960, 380);
  poly({{3960, 380}, {3960, 360}, {3960, 960}});
}

void FlangeSketch::plotdimbandg0() {
  call("plotdimbandg0");
  showLabel(QStringLiteral("Labelb"));
  showLabel(QStringLiteral("Labelg0"));
  poly({{2280, 960}, {2280, 680}});
  mark(&FlangeSketch::arrowl, 2280, 700);
  poly({{2280, 700}, {3720, 700}});
  mark(&FlangeSketch::arrowr, 3720, 700);
  poly({{3720, 690}, {3720, 960}});
  mark(&FlangeSketch::arrowl, 3720, 700);
  poly({{3720, 700}, {3960, 700}});
  mark(&FlangeSketch::arrowr, 3960, 700);
  mark(&FlangeSketch::arrowl, 3960, 700);
  poly({{3960, 700}, {4800, 700}});
}

void FlangeSketch::plotdimg1wn() {
  call("plotdimg1wn");
  mark(&FlangeSketch::arrowl, 3720, 1560);
  poly({{3720, 1560}, {4020, 1560}});
  poly({{4125, 1560}, {4325, 1560}});
  poly({{4325, 1540}, {4325, 2040}});
  mark(&FlangeSketch::arrowr, 4325, 1560);
  poly({{4325, 1560}, {4800, 1560}});
}

void FlangeSketch::plotdimhwn() {
  call("plotdimhwn");
  mark(&FlangeSketch::arrowd, 440, 2160);
  poly({{440, 2160}, {440, 1320}});
  mark(&FlangeSketch::arrowu, 440, 1320);
  poly({{420, 1320}, {1925, 1320}});
  mark(&FlangeSketch::arrowd, 440, 1320);
  poly({{440, 1320}, {440, 1080}});
  mark(&FlangeSketch::arrowu, 440, 1080);
  poly({{420, 1080}, {1925, 1080}});
}

void FlangeSketch::plotdimsso() {
  call("plotdimsso");
  kit::placeTwips(label(QStringLiteral("Labelg1")), 3800, 2240, 250, 250);
  showLabel(QStringLiteral("Labelg1"));
  mark(&FlangeSketch::arrowd, 440, 2160);
  poly({{440, 2160}, {440, 1920}});
  mark(&FlangeSketch::arrowu, 440, 1920);
  poly({{420, 1920}, {1925, 1920}});
  poly({{2280, 960}, {2280, 1280}});
  poly({{3720, 960}, {3720, 1280}});
  poly({{3960, 690}, {3960, 1880}});
  mark(&FlangeSketch::arrowl, 3720, 2520);
  poly({{3720, 2520}, {4060, 2520}});
  mark(&FlangeSketch::arrowr, 4060, 2520);
  poly({{4060, 2200}, {4060, 2560}});
}

void FlangeSketch::plotflatdimb() {
  call("plotflatdimb");
  poly({{2280, 3000}, {2280, 3490}});
  mark(&FlangeSketch::arrowl, 2280, 3470);
  poly({{2280, 3470}, {3720, 3470}});
  mark(&FlangeSketch::arrowr, 3720, 3470);
  poly({{3720, 3490}, {3720, 3000}});
}

void FlangeSketch::plotlapid() {
  call("plotlapid");
  poly({{2405, 3020}, {2405, 3490}});
  mark(&FlangeSketch::arrowl, 2405, 3470);
  poly({{2405, 3470}, {3595, 3470}});
  mark(&FlangeSketch::arrowr, 3595, 3470);
  poly({{3595, 3490}, {3595, 3020}});
  showLabel(QStringLiteral("Labeldi"));
}

void FlangeSketch::plotdimfd() {
  call("plotdimfd");
  poly({{1560, 3120}, {1560, 4100}, {1560, 4080}});
  mark(&FlangeSketch::arrowl, 1560, 4080);
  poly({{1560, 4080}, {4440, 4080}});
  mark(&FlangeSketch::arrowr, 4440, 4080);
  poly({{4440, 4080}, {4440, 4100}, {4440, 3120}});
}

void FlangeSketch::plotdimg() {
  call("plotdimg");
  poly({{1920, 2950}, {1920, 3750}, {1920, 3730}});
  mark(&FlangeSketch::arrowl, 1920, 3730);
  poly({{1920, 3730}, {4080, 3730}});
  mark(&FlangeSketch::arrowr, 4080, 3730);
  poly({{4080, 3730}, {4080, 3750}, {4080, 2950}});
}

void FlangeSketch::plotrfdims() {
  call("plotrfdims");
  poly({{1450, 3000}, {400, 3000}});
  mark(&FlangeSketch::arrowu, 440, 3000);
  poly({{440, 2880}, {440, 3500}});
}

void FlangeSketch::plotrfgasdims() {
  call("plotrfgasdims");
  poly({{2280, 5280}, {2280, 5560}});
  mark(&FlangeSketch::arrowl, 2280, 5540);
  poly({{2280, 5540}, {3720, 5540}});
  mark(&FlangeSketch::arrowr, 3720, 5540);
  poly({{3720, 5280}, {3720, 5560}});
  poly({{1680, 5280}, {1680, 5900}});
  mark(&FlangeSketch::arrowl, 1680, 5880);
  poly({{1680, 5880}, {4320, 5880}});
  mark(&FlangeSketch::arrowr, 4320, 5880);
  poly({{4320, 5280}, {4320, 5900}});
}

void FlangeSketch::plotrtjgasdims() {
  call("plotrtjgasdims");
  poly({{1910, 5400}, {1910, 5655}});
  poly({{1910, 5750}, {1910, 6040}});
  mark(&FlangeSketch::arrowl, 1910, 6000);
  poly({{1910, 6000}, {4080, 6000}});
  mark(&FlangeSketch::arrowr, 4080, 6000);
  poly({{4080, 5400}, {4080, 6040}});
  poly({{1320, 5700}, {2160, 5700}});
  poly({{1815, 5400}, {1815, 5740}});
  poly({{2000, 5400}, {2000, 5740}});
  mark(&FlangeSketch::arrowr, 1815, 5700);
  mark(&FlangeSketch::arrowl, 2000, 5700);
}

void FlangeSketch::plotffgasdims() {
  // An Appendix Y full face has metal-to-metal contact: no gasket to mark.
  if (win_ && win_->chosen(QStringLiteral("Optfullf")) && win_->chosen(QStringLiteral("Optasme")))
    sketchcolour = background();
  call("plotffgasdims");
  poly({{2280, 5280}, {2280, 5560}});
  mark(&FlangeSketch::arrowl, 2280, 5540);
  poly({{2280, 5540}, {3720, 5540}});
  mark(&FlangeSketch::arrowr, 3720, 5540);
  poly({{3720, 5280}, {3720, 5560}});
  poly({{840, 5280}, {840, 5900}});
  mark(&FlangeSketch::arrowl, 840, 5880);
  poly({{840, 5880}, {5175, 5880}});
  mark(&FlangeSketch::arrowr, 5165, 5880);
  poly({{5165, 5280}, {5165, 5900}});
}

void FlangeSketch::addrflabels() {
  showLabel(QStringLiteral("Labelfd"));
  showLabel(QStringLiteral("Labelrf"));
}

void FlangeSketch::addrtjlabels() {
  showLabel(QStringLiteral("Labelfd"));
  showLabel(QStringLiteral("Labelg"));
  showLabel(QStringLiteral("Labelrf"));
}

// ---- painting ----

void FlangeSketch::paintDiagram(kit::Canvas& c) const {
  QPainter& p = c.painter();
  for (int n = 1; n <= 20; ++n) {
    const Shape s = shapes_.value(n);
    if (!s.visible) continue;
    const QRectF r = s.rect;
    c.setFillStyle(s.fill == Fill::Solid ? kit::FillStyle::Solid : kit::FillStyle::Transparent);
    c.setFillColor(s.fillColour);
    if (s.oval)
      c.circle(r.center().x(), r.center().y(), r.height() / 2, black(), r.height() / r.width());
    else
      c.box(r.left(), r.top(), r.right(), r.bottom(), black(), kit::Canvas::Box::Outline);
    if (s.fill == Fill::Solid || s.fill == Fill::None) continue;
    // Hatches in device pixels, so they read the same at any scale.
    const Qt::BrushStyle hatch =
        s.fill == Fill::Rising ? Qt::BDiagPattern : (s.fill == Fill::Falling ? Qt::FDiagPattern : Qt::DiagCrossPattern);
    const QRectF dev(c.toDevice(r.left(), r.top()), c.toDevice(r.right(), r.bottom()));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(Qt::black, hatch));
    if (s.oval)
      p.drawEllipse(dev);
    else
      p.drawRect(dev);
    p.restore();
  }
  c.setFillStyle(kit::FillStyle::Transparent);
  for (const auto& pl : placed_) {
    if (!pl.visible || pl.line.isNull()) continue;
    c.setDrawStyle(pl.style);
    c.line(pl.line.x1(), pl.line.y1(), pl.line.x2(), pl.line.y2(), black());
  }
  c.setDrawStyle(Qt::SolidLine);
  for (const Drawn& d : drawn_) c.line(d.line.x1(), d.line.y1(), d.line.x2(), d.line.y2(), d.colour);
}

void FlangeSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  kit::Canvas c(p, QRectF(0, 0, kit::pixelsToTwipsX(width()), kit::pixelsToTwipsY(height())));
  paintDiagram(c);
}

}  // namespace flange
