#include "tables/standard/valvedims.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/celltext.h"
#include "kit/ui/menulink.h"
#include "kit/ui/controls.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "kit/units.h"
#include "tables/standard/formaccess.h"
#include "tables/standard/sketchdrawings.h"
#include "tables/standard/stdtablescalc.h"
#include "tables/standard/windowlayout.h"

using namespace stdtables;

namespace {

// One sketch caption: label, the field that feeds it, whether the ring-type
// joint increment is added (flanged ends).
struct Caption {
  const char* label;
  int field;
  bool plus;
};
// Captions of one valve of a sketch, flanged first.
struct Valve {
  Caption a, b;
};
struct Sketch {
  const char* frame;
  const char* caption;
  double width, height;
  const char* button;
  const char* buttonCaption;
  double bl, bt;  // button place in its frame
  std::vector<Valve> valves;
};

// In the swing check sketch the long pattern shows the swing check column
// (field 25), which holds class 300 sizes that the globe column lacks.
const std::vector<Sketch>& sketchTable() {
  static const std::vector<Sketch> t = {
      {"gate", "Gate Valves", 7095, 3975, "comgate", "Gate Valve", 240, 360,
       {{{"Label35", 1, true}, {"Label34", 3, false}}, {{"Label72", 2, true}, {"Label71", 4, false}},
        {{"Label73", 5, false}, {}}}},
      {"plug", "Plug Valves", 6615, 5775, "complug", "Plug valve", 240, 840,
       {{{"Label74", 7, true}, {"Label75", 9, false}}, {{"Label76", 6, true}, {"Label77", 8, false}},
        {{"Label78", 11, true}, {"Label79", 10, false}}, {{"Label80", 13, true}, {"Label81", 12, false}}}},
      {"ball", "Ball Valves", 6015, 3255, "Comball", "Ball Valve", 240, 1320,
       {{{"Label82", 19, true}, {"Label83", 21, false}}, {{"Label84", 20, true}, {"Label85", 22, false}}}},
      {"bfly", "Butterfly Valves", 7095, 5415, "Combfly", "Butterfly valve", 240, 1800,
       {{{"Label86", 26, true}, {}}, {{"Label87", 27, true}, {}}, {{"Label88", 28, true}, {}},
        {{"Label89", 29, true}, {}}, {{"Label90", 30, true}, {}}}},
      {"glang", "Globe Valves - Angle Type", 5535, 3855, "comglang", "Angle Globe", 240, 2280, {}},
      {"globestd", "Globe Valves (standard)", 7095, 3735, "Comglstd", "Std. Globe", 240, 2760,
       {{{"Label93", 14, true}, {"Label94", 14, false}}, {{"Label95", 18, true}, {"Label96", 18, false}}}},
      {"ckswing", "Swing Check Valves", 7095, 3495, "Command2", "Swing Check ", 1800, 360,
       {{{"Label97", 25, true}, {"Label98", 25, false}}, {{"Label99", 18, true}, {"Label100", 18, false}}}},
      {"waferck", "Wafer Check Valves", 7095, 3135, "Comwrfck", "Wafer Check", 1800, 840,
       {{{"Label91", 23, true}, {}}, {{"Label92", 24, true}, {}}}},
      {"ckang", "Check Valves - Angle Type", 6255, 5655, "Command3", "Angle Check", 1800, 1320, {}},
      {"cklift", "Lift Check Valves", 7095, 3615, "Command4", "Lift Check", 1800, 1800,
       {{{"Label101", 14, true}, {"Label102", 14, false}}, {{"Label102s", 18, false}, {}}}},
      {"glytype", "Globe Valve - Y type", 6135, 3015, "Command6", "Y - Type Globe", 1800, 2280,
       {{{"Label115", 17, true}, {"Label116", 17, false}}}},
      {"ckytype", "Check Valves - Y type", 5895, 3015, "Command5", "Y - Type Check", 1800, 2760,
       {{{"Label113", 17, true}, {"Label114", 17, false}}}},
  };
  return t;
}

// Angle valves: captions at fixed places (label, field, plus, left, top),
// each heard by the valve's name drawn under it.
struct Placed {
  const char* frame;
  Caption cap;
  double left, top;
  const char* valve;
};
constexpr Placed kPlaced[] = {
    {"ckang", {"Label103", 15, true}, 330, 840, "Standard pattern"},
    {"ckang", {"Label104", 15, true}, 330, 1500, "Standard pattern"},
    {"ckang", {"Label105", 15, false}, 3360, 840, "Standard pattern"},
    {"ckang", {"Label106", 15, false}, 3360, 1500, "Standard pattern"},
    {"ckang", {"Label107", 16, false}, 3360, 3480, "Short Pattern"},
    {"ckang", {"Label108", 16, false}, 3360, 4080, "Short Pattern"},
    {"glang", {"Label109", 15, true}, 260, 1680, "Angle globe valve"},
    {"glang", {"Label110", 15, true}, 120, 2640, "Angle globe valve"},
    {"glang", {"Label111", 15, false}, 2880, 1680, "Angle globe valve"},
    {"glang", {"Label112", 15, false}, 2400, 2640, "Angle globe valve"},
};

QString valueLabel(int field) { return QStringLiteral("Label%1").arg(36 + field); }

// What a cell the built-in table does not hold reads; "none" stays for what
// the standard gives as none (a 0 in the table).
constexpr const char* kNotInTable = "not in table";

// The class highlight of the value labels and of the type buttons.
const QColor kHighlight(0, 255, 255);
constexpr const char* kTypeSheet = "background-color: rgb(128,255,255);";

// Top of the dimension grid, twips: under the summary and units lines.
constexpr double kGridTop = 900;
// The note naming the unit of every dimension: "Dimensions in inches".
constexpr const char* kUnitNote = "Label119";

// A sketch caption is heard as the valve it measures and its ends, as the
// sketch names them under it ("Conduit Flanged"), in the note's unit.
void declareSketchCaption(QLabel* l, const char* valve, bool flanged) {
  kit::setAccessibleWords(l, QString::fromLatin1(valve) + (flanged ? QStringLiteral(" Flanged") : QStringLiteral(" Welding ends")));
  kit::declareHeard(l, {.unit = kUnitNote});
}

// A sketch caption, twips; widened where "not in table" needs more.
constexpr double kCaptionWidth = 640;

}  // namespace

valvedims::valvedims() : kit::Form(QString::fromLatin1(kName)) {
  using kit::Kind;
  setWindowTitle(QStringLiteral("Valve dimensions to ASME B16.10"));
  QFont small = font();
  small.setPointSize(7);
  setFont(small);
  setFixedSize(px(11460), py(8028));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(64, 64, 64));
  setPalette(pal);
  constexpr const char* kGreyFrame =
      "QGroupBox { background-color: rgb(128,128,128); color: white; font-weight: bold; }";
  constexpr const char* kBlueText = "color: rgb(80,160,255);";
  kit::OptionButton *opteng = nullptr, *optsi = nullptr, *optrf = nullptr, *optrtj = nullptr;
  QLabel* summary = nullptr;
  names_.add(kit::build(this, {
      {"Frame2", Kind::Frame, "Select Units", 240, 120, 1455, 975,
       {.sheet = "QGroupBox { color: white; font-weight: bold; }"}},
      // White captions through the palette's window text only: a sheet colour
      // would also whiten the chosen option's dot, which then vanishes in its
      // white circle on the dark ground.
      {"Opteng", Kind::Option, "English", 160, 240, 1260, 255, {.in = "Frame2", .fore = 0xFFFFFF}, &opteng},
      {"Optsi", Kind::Option, "Metric (SI)", 160, 600, 1260, 255, {.in = "Frame2", .fore = 0xFFFFFF}, &optsi},
      {"Frame3", Kind::Frame, "Face", 2640, 120, 975, 975,
       {.sheet = "QGroupBox { background-color: rgb(255,255,0); font-weight: bold; }"}},
      {"Optrf", Kind::Option, "R. F.", 120, 240, 800, 255, {.in = "Frame3", .checked = true}, &optrf},
      {"Optrtj", Kind::Option, "R.T.J.", 120, 600, 800, 255, {.in = "Frame3"}, &optrtj},
      {"Label117", Kind::Label, "", 4080, 120, 7140, 360, {.pointSize = 12, .bold = kit::Face::Bold, .sheet = kBlueText},
       &summary},
      {"Label119", Kind::Label, "", 4080, 560, 2400, 255, {.sheet = kBlueText}},
      {"Frame4", Kind::Frame, "Select size and rating:", 240, 1320, 3375, 3015, {.sheet = kGreyFrame}},
      // Wide enough that each row shows its code, size and class whole; the
      // dimensions further along the row are read in the grid, not in the list.
      {"vlvlist", Kind::List, "", 120, 360, 3135, 2535,
       {.in = "Frame4", .accessible = "Select size and rating", .sheet = "background-color: rgb(255,255,0);"},
       &vlvlist_},
      {"Frame5", Kind::Frame, "Select valve type:", 240, 4560, 3375, 3375, {.sheet = kGreyFrame}},
      {"Label118", Kind::Label, "No valve type selected", 4080, 2400, 1150, 1000,
       {.pointSize = 12, .wrap = true, .sheet = kBlueText}},
  }));
  summary->setMinimumWidth(px(7140));
  connect(opteng, &kit::OptionButton::Click, this, [this] { unitsChanged(1, QStringLiteral("Dimensions in inches")); });
  connect(optsi, &kit::OptionButton::Click, this, [this] { unitsChanged(kit::units::kMmPerIn, QStringLiteral("Dimensions in mm.")); });
  connect(optrf, &kit::OptionButton::Click, this, &valvedims::loaddims);
  connect(optrtj, &kit::OptionButton::Click, this, &valvedims::loaddims);
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPointSize(8);
  vlvlist_->setFont(mono);
  vlvlist_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vlvlist_->setTextElideMode(Qt::ElideNone);
  connect(vlvlist_, &kit::ListBox::Click, this, &valvedims::vlvlist_Click);

  // A button per valve type, and its sketch: a frame with the drawing and the
  // dimension captions over each valve drawn.
  constexpr const char* kSketchCaption = "color: red; background: transparent;";
  for (const Sketch& s : sketchTable()) {
    const QByteArray pic = QByteArray(s.frame) + "pic";
    names_.add(kit::build(this, {
        {s.button, Kind::Button, s.buttonCaption, s.bl, s.bt, 1455, 375, {.in = "Frame5", .sheet = kTypeSheet}},
        {s.frame, Kind::Frame, s.caption, 4000, 1320, s.width, s.height,
         {.sheet = "QGroupBox { background-color: white; color: blue; font-weight: bold; }"}},
        {pic.constData(), Kind::Picture, "", 60, 300, s.width - 120, s.height - 360, {.in = s.frame}},
    }));
    const char* frameName = s.frame;
    const double w = s.width, h = s.height;
    // A flanged dimension carries the ring-joint increment; a second caption,
    // or a single one without it, is the welding end's.
    std::vector<sketches::Ends> ends;
    for (const Valve& v : s.valves)
      ends.push_back(v.a.plus && v.b.label ? sketches::Ends::Both
                     : v.a.plus             ? sketches::Ends::Flanged
                                            : sketches::Ends::Welding);
    connect(names_.get<QPushButton>(s.button), &QPushButton::clicked, this, [this, frameName] { showSketch(frameName); });
    names_.get<kit::PictureBox>(pic.constData())->setDrawing(
        [frameName, w, h, ends](kit::Canvas& c) { sketches::valve(c, frameName, w - 120, h - 360, ends); });
    auto* g = names_.get<QGroupBox>(s.frame);
    const int n = int(s.valves.size());
    const std::vector<const char*> valveNames = sketches::valveNames(s.frame);
    for (int i = 0; i < n; ++i) {
      const auto cell = sketches::valveCell(i, n, w - 120, h - 360);
      const double y = 300 + sketches::valveDimensionY(cell) + 40;
      const double x = 60 + cell.left + cell.width / 2;
      for (int k = 0; k < 2; ++k) {
        const Caption& cap = k == 0 ? s.valves[i].a : s.valves[i].b;
        if (!cap.label) continue;
        // Wide enough for "not in table"; the flanged caption keeps its right
        // edge by the centre line, the welding one its left edge.
        names_.add(kit::build(g, {cap.label, Kind::Label, "", k == 0 ? x - 60 - kCaptionWidth : x + 60, y,
                                  kCaptionWidth, 210,
                                  {.align = k == 0 ? Qt::AlignRight : Qt::AlignLeft, .sheet = kSketchCaption}}));
        declareSketchCaption(label(cap.label), valveNames.at(i), cap.plus);
      }
    }
    sketches_ << g;
  }
  // Each sketch caption wide enough for "not in table" in its own font; the
  // flanged (right-aligned) one keeps its right edge.
  const auto widen = [](QLabel* l) {
    const int need = l->fontMetrics().horizontalAdvance(QString::fromLatin1(kNotInTable)) + px(60);
    if (l->width() >= need) return;
    const int left = l->alignment() & Qt::AlignRight ? std::max(0, l->x() + l->width() - need) : l->x();
    l->setGeometry(left, l->y(), need, l->height());
  };
  for (const Sketch& s : sketchTable())
    for (const Valve& v : s.valves)
      for (const Caption* c : {&v.a, &v.b})
        if (c->label) widen(label(c->label));
  for (const Placed& p : kPlaced) {
    names_.add(kit::build(names_.get<QGroupBox>(p.frame),
                          {p.cap.label, Kind::Label, "", p.left, p.top, kCaptionWidth, 210, {.sheet = kSketchCaption}}));
    widen(label(p.cap.label));
    declareSketchCaption(label(p.cap.label), p.valve, p.cap.plus);
  }

  // The grid of the chosen row: a caption and a value label per field. It
  // stands under the summary and units lines (so it covers neither) in two
  // blocks of 17 rows: fields 1 to 17 on the left; field 18, fields 19 to 32,
  // then size and class on the right.
  auto* f1 = kit::build<QGroupBox>(this, {"Frame1", Kind::Frame, "", 5280, kGridTop, 6015, 6300,
                                          {.sheet = "QGroupBox { background-color: rgb(200,200,200); }"}});
  names_.add(f1);
  for (int k = 0; k < 17; ++k) {
    const QByteArray cap = QStringLiteral("Label%1").arg(k + 1).toLatin1(), value = valueLabel(k + 1).toLatin1();
    const double top = 240 + 360 * k;
    names_.add(kit::build(f1, {
        // A heading wraps onto a second line within its row rather than run under its value.
        {cap.constData(), Kind::Label, valveFieldWindows()[k].caption, 120, top - 60, 2460, 360,
         {.pointSize = 7.5, .wrap = true}},
        {value.constData(), Kind::Label, "", 2640, top, 615, 255,
         {.opaque = true, .heard = {.row = cap.constData(), .unit = kUnitNote}}},
    }));
  }
  const int rightHeads[] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 36, 29, 30, 31, 32, 33};
  for (int k = 0; k < 17; ++k) {
    const char* text = k < 15 ? valveFieldWindows()[17 + k].caption : (k == 15 ? "Pipe size" : "Flange rating");
    const QByteArray cap = QStringLiteral("Label%1").arg(rightHeads[k]).toLatin1(),
                     value = QStringLiteral("Label%1").arg(54 + k).toLatin1();
    const double top = 240 + 360 * k;
    names_.add(kit::build(f1, {
        {cap.constData(), Kind::Label, text, 3360, top - 60, 1640, 360, {.pointSize = 7.5, .wrap = true}},
        // Pipe size and rating are no lengths.
        {value.constData(), Kind::Label, "", 5040, top, 615, 255,
         {.opaque = true, .heard = {.row = cap.constData(), .unit = k < 15 ? kUnitNote : ""}}},
    }));
  }

  QPushButton *data = nullptr, *calc = nullptr;
  names_.add(kit::build(this, {
      {"Command1", Kind::Button, "data", 7920, 7440, 615, 375, {}, &data},
      {"Command7", Kind::Button, "Calc", 10440, 7200, 735, 615, {}, &calc},
  }));
  connect(data, &QPushButton::clicked, this, &valvedims::Command1_Click);
  connect(calc, &QPushButton::clicked, this, &valvedims::Command7_Click);
  // A dimension or rating longer than its cell widens into the room beside it.
  kit::fitCaptions(this);
}

QLabel* valvedims::label(const char* name) const { return names_.get<QLabel>(name); }
QWidget* valvedims::control(const char* name) const { return names_.get(name); }

bool valvedims::highlighted(const char* name) const {
  if (auto* b = qobject_cast<QPushButton*>(control(name))) return b->styleSheet() == QLatin1String(kTypeSheet);
  return label(name)->palette().color(QPalette::Window) == kHighlight;
}

void valvedims::formLoad() {
  kit::centreOnMenu(this);
  control("Frame1")->move(px(5280), py(kGridTop));
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) chooseOption(this, "Optsi");
  else if (units == QLatin1String("eng")) chooseOption(this, "Opteng");
  sketchleft = 4000;
  sketchtop = 1320;
  control("Frame3")->setEnabled(false);
  clearcols();
  clearframes();
  cleardims();
  for (const FixedRow& r : valveRows()) vlvlist_->addItem(QString::fromLatin1(r.text));
}

bool valvedims::queryUnload(CloseReason) {
  kit::Forms::unload(QStringLiteral("Calculator"));
  kit::menuFreeAllButtons();
  return true;
}

void valvedims::unitsChanged(double factor, const QString& note) {
  unitfactor = factor;
  cleardims();
  clearframes();
  label(kUnitNote)->setText(note);
  // The grid follows the unit at once, so no inch value ever stands under mm.
  if (vlvlist_->listIndex() >= 0) fillGrid();
}

void valvedims::showSketch(const char* frame) {
  clearframes();
  auto* g = names_.get<QGroupBox>(frame);
  g->move(px(sketchleft), py(sketchtop));
  g->show();
  g->raise();
  control("Frame1")->raise();
  hideWhatIsCovered();
}

// The dimension grid stands over the right of a shown sketch, and a shown
// sketch over the "no valve type" note. What they cover is hidden, so that a
// screen reader hears no dimension or note a person cannot see; the "data"
// button uncovers the sketch's captions.
void valvedims::hideWhatIsCovered() {
  QWidget* grid = control("Frame1");
  const QRect cover = grid->isHidden() ? QRect() : grid->geometry();
  bool sketchShown = false;
  for (QGroupBox* g : sketches_) {
    if (g->isHidden()) continue;
    sketchShown = true;
    for (QLabel* l : g->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      l->setVisible(!cover.intersects(QRect(l->mapTo(this, QPoint(0, 0)), l->size())));
  }
  label("Label118")->setVisible(!sketchShown);
}

void valvedims::Command1_Click() {
  QWidget* grid = control("Frame1");
  grid->setVisible(grid->isHidden());
  hideWhatIsCovered();
}

void valvedims::Command7_Click() { kit::showCalculatorBeside(this); }

void valvedims::clearcols() {
  const QColor face = QApplication::palette().color(QPalette::Button);
  for (int n = 37; n <= 70; ++n) {
    QLabel* l = label(QStringLiteral("Label%1").arg(n).toLatin1().constData());
    QPalette p = l->palette();
    p.setColor(QPalette::Window, face);
    l->setPalette(p);
  }
}

void valvedims::clearframes() {
  for (QGroupBox* g : sketches_) g->hide();
  hideWhatIsCovered();
}

void valvedims::cleardims() {
  for (const Sketch& s : sketchTable())
    for (const Valve& v : s.valves)
      for (const Caption* c : {&v.a, &v.b})
        if (c->label) label(c->label)->setText(QStringLiteral("0.00"));
  for (const Placed& p : kPlaced) label(p.cap.label)->setText(QStringLiteral("0.00"));
  label("Label117")->setText(QStringLiteral("No size selected"));
}

// A grid cell: the table's inches as they stand; millimetres to 0.1 mm, as
// the sketches show them (11.12 in. is 282.4 mm, not a "282.448" its cell
// cuts to "282.44").
QString valvedims::gridText(double v) const {
  if (v == 0 || unitfactor == 1) return kit::generalText(v);
  return kit::Format(v, QStringLiteral("0.0"));
}

void valvedims::fillGrid() {
  const FixedRow& r = valveRows()[vlvlist_->listIndex()];
  emptyFields_.clear();
  int n = 1;
  for (const Window& w : valveFieldWindows()) {
    QLabel* l = label(valueLabel(n).toLatin1().constData());
    // Columns 0 and 1 of the source are size and class; field n is column n + 1.
    // The grid cell as built; a cell reading "not in table" takes two lines
    // of its row's height.
    QVariant built = l->property("builtRect");
    if (!built.isValid()) l->setProperty("builtRect", built = l->geometry());
    const QRect cell = built.toRect();
    const bool blank = (r.emptyMask >> (n + 1)) & 1U;
    l->setWordWrap(blank);
    l->setGeometry(blank ? cell.adjusted(0, -py(60), 0, py(45)) : cell);
    values_[n] = blank ? 0 : kit::Val(cut(r.text, w)) * unitfactor;
    // Two lines of the window's 8 pt need 26 px of the cell's 24: the words
    // "not in table" take 7 pt, which two lines hold.
    QFont f = l->parentWidget()->font();
    if (blank) f.setPointSizeF(7);
    l->setFont(f);
    if (blank) {
      emptyFields_.insert(n);
      l->setText(QString::fromLatin1(kNotInTable));
    } else {
      l->setText(gridText(values_[n]));
    }
    ++n;
  }
}

void valvedims::vlvlist_Click() {
  if (vlvlist_->listIndex() < 0) return;
  control("Frame3")->setEnabled(true);
  clearcols();
  const char* row = valveRows()[vlvlist_->listIndex()].text;
  label("Label69")->setText(cut(row, valveSizeWindow()));
  label("Label70")->setText(cut(row, valveClassWindow()));
  fillGrid();
  dohighs();
  loaddims();
}

void valvedims::dohighs() {
  const int klass = int(kit::Val(label("Label70")->text()));
  for (int f = 1; f <= 30; ++f) {
    // A column the table holds nothing for at this size is not offered.
    if (!valveFieldHighlighted(f, klass) || emptyFields_.contains(f)) continue;
    QLabel* l = label(valueLabel(f).toLatin1().constData());
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kHighlight);
    l->setPalette(p);
  }
  // A valve type whose every dimension is missing from the table is not
  // highlighted as available.
  for (const Sketch& s : sketchTable()) {
    QList<int> fields;
    for (const Valve& v : s.valves)
      for (const Caption* c : {&v.a, &v.b})
        if (c->label) fields << c->field;
    for (const Placed& p : kPlaced)
      if (QLatin1String(p.frame) == s.frame) fields << p.cap.field;
    const bool none = std::all_of(fields.begin(), fields.end(), [this](int f) { return emptyFields_.contains(f); });
    names_.get<QPushButton>(s.button)->setStyleSheet(none ? QString() : QString::fromLatin1(kTypeSheet));
  }
}

void valvedims::loaddims() {
  const bool rf = optionChosen(this, "Optrf");
  facetext = rf ? QStringLiteral("  Raised Face.") : QStringLiteral("  Ring Type Joint.");
  rtjadd = rf ? 0 : values_[kRtjField];
  dimformat = optionChosen(this, "Optsi") ? QStringLiteral("#.0") : QStringLiteral("#.00");
  label("Label117")->setText(label("Label69")->text() + " in. nb.  " + label("Label70")->text() + " lb. " + facetext);
  auto write = [this](const Caption& c) {
    if (!c.label) return;
    QLabel* l = label(c.label);
    if (emptyFields_.contains(c.field)) {
      l->setText(QString::fromLatin1(kNotInTable));
      return;
    }
    const double v = values_[c.field];
    l->setText(v == 0 ? QStringLiteral("none") : kit::Format(v + (c.plus ? rtjadd : 0), dimformat));
  };
  for (const Sketch& s : sketchTable())
    for (const Valve& v : s.valves) write(v.a), write(v.b);
  for (const Placed& p : kPlaced) write(p.cap);
  const int klass = int(kit::Val(label("Label70")->text()));
  if (klass == 1500 || klass == 2500)
    for (const char* n : {"Label95", "Label99"}) label(n)->setText(QStringLiteral("none"));
}
