#include "modules/external/externalwindows.h"

#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <optional>
#include <vector>

#include "kit/canvas.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"

using kit::Kind;

namespace {

constexpr int kCellBack = 0xFFFFFF;
const kit::Look kCell{.align = Qt::AlignCenter, .fore = 0x000000, .back = kCellBack, .shape = QFrame::Panel,
                      .shadow = QFrame::Sunken};

// Row tables made in loops keep their names here while the builder runs.
class Rows {
 public:
  Rows& add(const QString& name, Kind kind, const char* caption, double l, double t, double w, double h,
            kit::Look look = {}) {
    names_.push_back(name.toLatin1());
    access_.emplace_back();
    heard_.emplace_back();
    entries_.push_back({kind, caption, l, t, w, h, look});
    return *this;
  }
  Rows& cell(int label, double l, double t, double w = 800, double h = 255, kit::Look look = kCell) {
    return add(QStringLiteral("Label%1").arg(label), Kind::Label, "0", l, t, w, h, look);
  }
  // The window's words for the last row, where no caption on screen says
  // what it is.
  Rows& named(const QString& accessible) {
    access_.back() = accessible.toUtf8();
    return *this;
  }
  // What the last row's value is heard as: the labels of its row, group,
  // column and unit, by their names (literals); {}: by the window's words,
  // with no unit.
  Rows& heard(const kit::Heard& h) {
    heard_.back() = h;
    return *this;
  }
  void build(QWidget* parent) {
    std::vector<kit::Row> rows;
    for (size_t k = 0; k < entries_.size(); ++k) {
      Entry s = entries_[k];
      if (!access_[k].isEmpty()) s.look.accessible = access_[k].constData();
      rows.push_back({names_[k].constData(), s.kind, s.caption, s.l, s.t, s.w, s.h, s.look});
    }
    kit::build(parent, rows);
    for (size_t k = 0; k < entries_.size(); ++k)
      if (heard_[k]) kit::declareHeard(kit::control<QLabel>(parent, names_[k].constData()), *heard_[k]);
  }

 private:
  struct Entry {
    Kind kind;
    const char* caption;
    double l, t, w, h;
    kit::Look look;
  };
  std::vector<QByteArray> names_;
  std::vector<QByteArray> access_;
  std::vector<std::optional<kit::Heard>> heard_;
  std::vector<Entry> entries_;
};

QPushButton* okButton(kit::Form* f, const char* caption, double l, double t, double w, double h, bool unload) {
  QPushButton* b = nullptr;
  kit::build(f, {{"Command1", Kind::Button, caption, l, t, w, h, {}, &b}});
  if (unload)
    QObject::connect(b, &QPushButton::clicked, f, [f] { kit::Forms::unload(f); });
  else
    QObject::connect(b, &QPushButton::clicked, f, &QWidget::hide);
  return b;
}

void greyGround(kit::Form* f, const QColor& c) {
  QPalette p = f->palette();
  p.setColor(QPalette::Window, c);
  f->setPalette(p);
  f->setAutoFillBackground(true);
}

// Caption, font and client size in twips of one of these windows.
void dress(kit::Form* f, const char* caption, const QFont& font, double width, double height) {
  f->setWindowTitle(QString::fromLatin1(caption));
  f->setFont(font);
  f->setWidthTwips(width);
  f->setHeightTwips(height);
}

QFont arial8() { return QFont(QStringLiteral("Arial"), 8); }
const QColor kHelpGrey(192, 192, 192);

}  // namespace

// ---- diaga -------------------------------------------------------------------------

diaga::diaga() : kit::Form(QString::fromLatin1(kName)) {
  dress(this, "Interpolation data - factor A", arial8(), 10200, 7080);
  QWidget *steps = nullptr, *table = nullptr;
  kit::build(this, {
      {"Frame6", Kind::Frame, "Interpolation steps ", 120, 120, 7800, 2520, {}, &steps},
      {"Frame5", Kind::Frame, "Table 3 values", 120, 2760, 9960, 3540, {}, &table},
  });
  Rows s;
  const kit::Look head{.bold = kit::Face::Bold, .align = Qt::AlignCenter};
  s.add(QStringLiteral("Label65"), Kind::Label, "Do/T curve", 1080, 240, 1095, 255, head);
  s.add(QStringLiteral("Label49"), Kind::Label, "l / Do", 2640, 240, 975, 255, head);
  s.add(QStringLiteral("Label3"), Kind::Label, "A-interpolate", 3840, 240, 1215, 255, head);
  s.add(QStringLiteral("Label51"), Kind::Label, "Factor  A", 5280, 240, 1095, 255, head);
  s.add(QStringLiteral("Label66"), Kind::Label, "filelength", 6600, 240, 975, 255, head);
  // Lower curve rows at 540 (lo), 840 (pipe), 1140 (hi); upper at 1500, 1800, 2100.
  s.add(QStringLiteral("Label21"), Kind::Label, "lo:", 2280, 540, 360, 255);
  s.add(QStringLiteral("Label22"), Kind::Label, "hi:", 2280, 1140, 360, 255);
  s.add(QStringLiteral("Label1"), Kind::Label, "lo:", 2280, 1500, 360, 255);
  s.add(QStringLiteral("Label2"), Kind::Label, "hi:", 2280, 2100, 360, 255);
  // Each step heard by its column's heading, a bracketing point by its
  // "lo:" or "hi:" too; no unit shows. The pipe's Do/t stands under no
  // heading: the window's words say it.
  s.cell(288, 1200, 840, 855).heard({.column = "Label65"});
  s.cell(290, 2640, 540, 975).heard({.row = "Label21", .column = "Label49"});
  s.cell(293, 3960, 540, 975).heard({.row = "Label21", .column = "Label3"});
  s.cell(291, 2640, 840, 975).heard({.column = "Label49"});
  s.cell(294, 5400, 840, 975).heard({.column = "Label51"});
  s.cell(292, 2640, 1140, 975).heard({.row = "Label22", .column = "Label49"});
  s.cell(295, 3960, 1140, 975).heard({.row = "Label22", .column = "Label3"});
  s.cell(302, 6720, 840, 735).heard({.column = "Label66"});
  s.cell(4, 120, 1320, 855).named("Pipe Do/t").heard({});
  s.cell(23, 5400, 1320, 975, 255, {.bold = kit::Face::Bold, .align = Qt::AlignCenter, .fore = 0x000000,
                                    .back = kCellBack, .shape = QFrame::Box}).heard({.column = "Label51"});
  s.cell(289, 1200, 1800, 855).heard({.column = "Label65"});
  s.cell(296, 2640, 1500, 975).heard({.row = "Label1", .column = "Label49"});
  s.cell(299, 3960, 1500, 975).heard({.row = "Label1", .column = "Label3"});
  s.cell(297, 2640, 1800, 975).heard({.column = "Label49"});
  s.cell(300, 5400, 1800, 975).heard({.column = "Label51"});
  s.cell(298, 2640, 2100, 975).heard({.row = "Label2", .column = "Label49"});
  s.cell(301, 3960, 2100, 975).heard({.row = "Label2", .column = "Label3"});
  s.cell(303, 6720, 1800, 735).heard({.column = "Label66"});
  s.build(steps);

  Rows t;
  t.add(QStringLiteral("Label100"), Kind::Label, "L / Do", 480, 300, 800, 255);
  t.add(QStringLiteral("Label101"), Kind::Label, "factor A", 480, 600, 800, 255);
  t.add(QStringLiteral("Label103"), Kind::Label, "L / Do", 480, 1020, 800, 255);
  t.add(QStringLiteral("Label102"), Kind::Label, "factor A", 480, 1320, 800, 255);
  // Points 1-10 from left 1320, points 11-21 from left 480, 840 apart. A
  // point is heard by the heading of its row, the rows of points 11-21 by
  // those of the rows they go on; no unit shows.
  for (int k = 0; k < 10; ++k) {
    const double x = 1320 + 840 * k;
    t.cell(200 + k, x, 300).heard({.row = "Label100"});
    t.cell(221 + k, x, 600).heard({.row = "Label101"});
    t.cell(242 + k, x, 1020).heard({.row = "Label103"});
    t.cell(263 + k, x, 1320).heard({.row = "Label102"});
  }
  for (int k = 0; k < 11; ++k) {
    const double x = 480 + 840 * k;
    t.cell(210 + k, x, 1860).heard({.row = "Label100"});
    t.cell(231 + k, x, 2160).heard({.row = "Label101"});
    t.cell(252 + k, x, 2580).heard({.row = "Label103"});
    t.cell(273 + k, x, 2880).heard({.row = "Label102"});
  }
  t.build(table);
  Command1 = okButton(this, "OK", 9120, 6480, 855, 375, false);
}

void diaga::formLoad() { kit::centreOnMenu(this); }

// ---- diagb -------------------------------------------------------------------------

diagb::diagb() : kit::Form(QString::fromLatin1(kName)) {
  QFont f(QStringLiteral("MS Sans Serif"), 8);
  f.setBold(true);
  dress(this, "Interpolation - Factor B", f, 11664, 7704);
  greyGround(this, QColor(64, 64, 64));
  QWidget* frame = nullptr;
  kit::build(this, {{"Frame1", Kind::Frame, "", 240, 240, 11175, 6615, {.fore = 0xFFFFFF}, &frame}});
  const kit::Look head{.fore = 0xFFFFFF};
  const kit::Look bordered{.align = Qt::AlignCenter, .fore = 0x000000, .back = kCellBack, .shape = QFrame::Box};
  Rows r;
  r.add(QStringLiteral("Label1"), Kind::Label, "INTERPOLATE B FROM A:", 360, 120, 3000, 255, head);
  r.add(QStringLiteral("Label90"), Kind::Label, "factor A", 1440, 540, 975, 255, head);
  r.add(QStringLiteral("Label94"), Kind::Label, "factor B", 2520, 540, 975, 255, head);
  r.add(QStringLiteral("Label92"), Kind::Label, "interpolate B", 3480, 540, 1215, 255, head);
  r.add(QStringLiteral("Label8"), Kind::Label, "lo:", 960, 840, 360, 255, head);
  r.add(QStringLiteral("Label10"), Kind::Label, "hi:", 960, 1560, 360, 255, head);
  r.add(QStringLiteral("Label2"), Kind::Label, "INTERPOLATE A FROM B:", 5640, 120, 3000, 255, head);
  r.add(QStringLiteral("Label95"), Kind::Label, "factor B", 7200, 540, 975, 255, head);
  r.add(QStringLiteral("Label97"), Kind::Label, "factor A", 8640, 540, 975, 255, head);
  r.add(QStringLiteral("Label96"), Kind::Label, "interpolate A", 9720, 540, 1215, 255, head);
  r.add(QStringLiteral("Label4"), Kind::Label, "lo:", 6720, 840, 360, 255, head);
  r.add(QStringLiteral("Label5"), Kind::Label, "hi:", 6720, 1560, 360, 255, head);
  // The step cells of both directions: label, left, top, width; the
  // temperature and result cells are boxed. Each heard under its half's
  // heading, by its "lo:" or "hi:" and its column's heading (the second
  // curve's rows by the first's); no unit shows. A curve's temperature
  // stands under no heading: the window's words say it.
  struct Step {
    int label;
    double x, y, w;
    bool boxed;
    kit::Heard heard;
    const char* name = nullptr;
  };
  const Step steps[] = {
      {11, 360, 1200, 795, true, {}, "B from A T1"},
      {17, 360, 2400, 795, true, {}, "B from A T2"},
      {7, 1200, 1200, 855, false, {.row = "Label1", .column = "Label90"}},
      {19, 1200, 2400, 855, false, {.row = "Label1", .column = "Label90"}},
      {12, 1440, 840, 975, false, {.row = "Label1", .group = "Label8", .column = "Label90"}},
      {13, 1440, 1560, 975, false, {.row = "Label1", .group = "Label10", .column = "Label90"}},
      {18, 1440, 2040, 975, false, {.row = "Label1", .group = "Label8", .column = "Label90"}},
      {20, 1440, 2760, 975, false, {.row = "Label1", .group = "Label10", .column = "Label90"}},
      {14, 2520, 840, 855, false, {.row = "Label1", .group = "Label8", .column = "Label94"}},
      {16, 2520, 1560, 855, false, {.row = "Label1", .group = "Label10", .column = "Label94"}},
      {26, 2520, 2040, 855, false, {.row = "Label1", .group = "Label8", .column = "Label94"}},
      {28, 2520, 2760, 855, false, {.row = "Label1", .group = "Label10", .column = "Label94"}},
      {15, 2880, 1200, 855, false, {.row = "Label1", .column = "Label92"}},
      {27, 2880, 2400, 855, false, {.row = "Label1", .column = "Label92"}},
      {93, 3720, 1680, 975, true, {.row = "Label1", .column = "Label92"}},
      {3, 5640, 1200, 795, true, {}, "A from B T1"},
      {98, 5640, 2400, 795, true, {}, "A from B T2"},
      {6, 6840, 1200, 855, false, {.row = "Label2", .column = "Label95"}},
      {49, 6840, 2400, 855, false, {.row = "Label2", .column = "Label95"}},
      {9, 7200, 840, 855, false, {.row = "Label2", .group = "Label4", .column = "Label95"}},
      {21, 7200, 1560, 855, false, {.row = "Label2", .group = "Label5", .column = "Label95"}},
      {25, 7200, 2040, 855, false, {.row = "Label2", .group = "Label4", .column = "Label95"}},
      {51, 7200, 2760, 855, false, {.row = "Label2", .group = "Label5", .column = "Label95"}},
      {22, 8640, 840, 975, false, {.row = "Label2", .group = "Label4", .column = "Label97"}},
      {23, 8640, 1560, 975, false, {.row = "Label2", .group = "Label5", .column = "Label97"}},
      {65, 8640, 2040, 975, false, {.row = "Label2", .group = "Label4", .column = "Label97"}},
      {89, 8640, 2760, 975, false, {.row = "Label2", .group = "Label5", .column = "Label97"}},
      {24, 9240, 1200, 975, false, {.row = "Label2", .column = "Label96"}},
      {66, 9240, 2400, 975, false, {.row = "Label2", .column = "Label96"}},
      {91, 9840, 1800, 1095, true, {.row = "Label2", .column = "Label96"}},
  };
  for (const Step& st : steps) {
    r.cell(st.label, st.x, st.y, st.w, 255, st.boxed ? bordered : kCell).heard(st.heard);
    if (st.name) r.named(QString::fromLatin1(st.name));
  }
  r.add(QStringLiteral("Line1"), Kind::Box, "", 5280, 240, 15, 3120, {.back = 0xFFFFFF});
  r.add(QStringLiteral("Line2"), Kind::Box, "", 360, 3360, 10560, 15, {.back = 0xFFFFFF});
  r.add(QStringLiteral("Label101"), Kind::Label, "Interpolation points", 360, 3360, 2400, 255, head);
  const double rowsY[6] = {3600, 3960, 4680, 5040, 5760, 6120};
  const char* heads[6] = {"factor A", "Factor B", "Factor A", "Factor B", "Factor A", "Factor B"};
  const char* headNames[6] = {"Label110", "Label111", "Label112", "Label113", "Label114", "Label115"};
  for (int k = 0; k < 6; ++k)
    r.add(QString::fromLatin1(headNames[k]), Kind::Label, heads[k], 2160, rowsY[k], 1095, 255, head);
  // The 13 points of T1, then the 13 of T2, across the A rows and the B
  // rows, each heard under the points' heading by its row's; no unit shows.
  const int aCells[26] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                          61, 62, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75};
  const int bCells[26] = {44, 45, 46, 47, 48, 50, 52, 53, 54, 55, 56, 57, 58,
                          76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88};
  for (int k = 0; k < 26; ++k) {
    const int row = k / 9, col = k % 9;
    r.cell(aCells[k], 3360 + 840 * col, rowsY[2 * row]).heard({.row = "Label101", .column = headNames[2 * row]});
    r.cell(bCells[k], 3360 + 840 * col, rowsY[2 * row + 1]).heard({.row = "Label101", .column = headNames[2 * row + 1]});
  }
  r.build(frame);
  Command1 = okButton(this, "OK", 10320, 7080, 1095, 495, false);
}

void diagb::formLoad() { kit::centreOnMenu(this); }

// ---- stiff -------------------------------------------------------------------------

namespace {

// Areas 1 to 4 stacked on the wall strip, with their x and y dimensions.
void drawElements(kit::Canvas& c) {
  c.setFont(QStringLiteral("Arial"), 8);
  const QColor ink = Qt::black;
  struct Box { double x1, y1, x2, y2; const char* name; };
  const Box boxes[4] = {{300, 3000, 1700, 3300, "Area 1"},
                        {880, 1500, 1120, 3000, "Area 2"},
                        {500, 1200, 1500, 1500, "Area 3"},
                        {700, 600, 1300, 1200, "Area 4"}};
  for (const Box& b : boxes) {
    c.box(b.x1, b.y1, b.x2, b.y2, ink, kit::Canvas::Box::Outline);
    c.moveTo(b.x2 + 60, (b.y1 + b.y2) / 2 - 100);
    c.printText(QString::fromLatin1(b.name));
  }
  // x across the top flange, y up its side.
  c.line(700, 400, 1300, 400, ink);
  c.moveTo(950, 180);
  c.printText(QStringLiteral("x"));
  c.line(550, 600, 550, 1200, ink);
  c.moveTo(330, 800);
  c.printText(QStringLiteral("y"));
  c.setDrawStyle(Qt::DashLine);
  c.line(100, 3300, 2300, 3300, ink);
  c.setDrawStyle(Qt::SolidLine);
  c.moveTo(200, 3360);
  c.printText(QStringLiteral("base line"));
}

}  // namespace

stiff::stiff() : kit::Form(QString::fromLatin1(kName)) {
  dress(this, "Stiffener Details", arial8(), 9720, 4320);
  kit::PictureBox* pic = nullptr;
  kit::build(this, {{"Picstiff", Kind::Picture, "", 120, 120, 2520, 3735,
                     {.accessible = "Stiffener elements"}, &pic}});
  pic->setDrawing(drawElements);
  Rows r;
  const kit::Look head{.bold = kit::Face::Bold, .align = Qt::AlignCenter};
  const char* columns[6] = {"x", "y", "Area", "y-bar", "ay^2", "inertia"};
  const char* columnNames[6] = {"Label2", "Label3", "Label1", "Label4", "Label5", "Label6"};
  for (int k = 0; k < 6; ++k)
    r.add(QString::fromLatin1(columnNames[k]), Kind::Label, columns[k], 4080 + 900 * k, 240, 860, 255, head);
  // The unit row under the headings stands apart from the cells, past the
  // "USER DEFINED STIFFENER:" heading: each cell is in its column's unit.
  const char* units[6] = {"Label47", "Label48", "Label49", "Label50", "Label51", "Label52"};
  for (int k = 0; k < 6; ++k)
    r.add(QString::fromLatin1(units[k]), Kind::Label, "in.", 4080 + 900 * k, 540, 860, 255, {.align = Qt::AlignCenter});
  // Each element heard under its section's heading by its row's name, its
  // column's heading and unit.
  r.add(QStringLiteral("Label35"), Kind::Label, "USER DEFINED STIFFENER:", 2760, 840, 3000, 255,
        {.bold = kit::Face::Bold});
  const char* areaNames[4] = {"Area 1", "Area 2", "Area 3", "Area 4"};
  const char* areaRows[4] = {"Label7", "Label8", "Label9", "Label10"};
  for (int a = 0; a < 4; ++a) {
    const double y = 1140 + 300 * a;
    r.add(QString::fromLatin1(areaRows[a]), Kind::Label, areaNames[a], 2760, y, 1200, 255);
    for (int k = 0; k < 6; ++k)
      r.cell(11 + 4 * k + a, 4080 + 900 * k, y, 860)
          .heard({.row = "Label35", .group = areaRows[a], .column = columnNames[k], .unit = units[k]});
  }
  r.add(QStringLiteral("Label36"), Kind::Label, "STANDARD SECTION:", 2760, 2460, 3000, 255,
        {.bold = kit::Face::Bold});
  r.add(QStringLiteral("Label45"), Kind::Label, "Pipe wall:", 2760, 2760, 1200, 255);
  r.add(QStringLiteral("Label46"), Kind::Label, "Std. section:", 2760, 3060, 1200, 255);
  for (int k = 0; k < 4; ++k) {
    r.cell(37 + 2 * k, 5880 + 900 * k, 2760, 860)
        .heard({.row = "Label36", .group = "Label45", .column = columnNames[k + 2], .unit = units[k + 2]});
    r.cell(38 + 2 * k, 5880 + 900 * k, 3060, 860)
        .heard({.row = "Label36", .group = "Label46", .column = columnNames[k + 2], .unit = units[k + 2]});
  }
  r.build(this);
  Command1 = okButton(this, "OK", 8520, 3600, 975, 435, false);
}

void stiff::formLoad() { kit::centreOnMenu(this); }

// ---- help windows ----------------------------------------------------------------

vaccollnotes::vaccollnotes() : kit::Form(QString::fromLatin1(kName)) {
  dress(this, "Karvell Help - External Pressure Calculation", arial8(), 8208, 6768);
  greyGround(this, kHelpGrey);
  kit::PictureBox* img = nullptr;
  kit::build(this, {{"Image1", Kind::Picture, "", 600, 360, 7035, 5325, {.accessible = "GENERAL NOTES:"}, &img}});
  img->setBackColor(kHelpGrey);
  img->setDrawing(drawNotes);
  Command1 = okButton(this, "OK", 7080, 6240, 975, 375, true);
}

void vaccollnotes::drawNotes(kit::Canvas& c) {
  c.setFont(QStringLiteral("Arial"), 8, true);
  c.setForeColor(Qt::black);
  c.moveTo(0, 0);
  c.printText(QStringLiteral("GENERAL NOTES:"));
  c.setFontBold(false);
  const QStringList notes[8] = {
      {QStringLiteral("All calculations involving pipe wall thickness are made based on the MINIMUM wall, with "),
       QStringLiteral("corrosion and tolerance removed. Calculations may of course be made based on nominal"),
       QStringLiteral("wall, by setting these values to zero.")},
      {QStringLiteral("Dimensions of stiffener components are taken to be actual (i.e. NO allowance is removed).")},
      {QStringLiteral("Dimension 'Ls' is the element length between stiffening sections if simple pipe, or the"),
       QStringLiteral("sum of half-spans either side of a stiffener ring under current consideration.")},
      {QStringLiteral("In calculating moment of inertia of a stiffener ring, the contribution of the pipe wall may be "),
       QStringLiteral("included or excluded. Equations used will reflect this choice.")},
      {QStringLiteral("When setting the proportions of a stiffener ring, due regard must be given to prevention of"),
       QStringLiteral("lateral web buckling under load. ")},
      {QStringLiteral("Provision for external (pipe support etc.) loads should be made if the ring is to be used"),
       QStringLiteral("for other loads than external pressure.")},
      {QStringLiteral("If the Do / t ratio is less than 10, stiffening is not considered in the solution.")},
      {QStringLiteral("\"Custom\" units are mixed English and SI, intended for Metric users who need to read data"),
       QStringLiteral("from SI based Pipe Specification and Process conditions, but also English units data"),
       QStringLiteral("from the design code.")},
  };
  double y = 480;
  for (int k = 0; k < 8; ++k) {
    c.moveTo(0, y);
    c.printText(QString::number(k + 1) + QLatin1Char('.'));
    for (const QString& line : notes[k]) {
      c.moveTo(360, y);
      c.printText(line);
      y += 220;
    }
    y += 180;
  }
}

void vaccollnotes::formLoad() { kit::centreOnMenu(this); }

sectionhelp::sectionhelp() : kit::Form(QString::fromLatin1(kName)) {
  dress(this, "Karvell Help", arial8(), 7368, 7320);
  greyGround(this, kHelpGrey);
  kit::PictureBox* img = nullptr;
  kit::build(this, {
      {"Label1", Kind::Label, "Area 1 is a part of the pipe wall and is calculated internally.", 480, 120, 5175,
       255, {}},
      {"Label2", Kind::Label,
       "Areas 2, 3 and 4 are user defined and may be used to represent most common stiffener shapes", 480, 480,
       6135, 495, {.wrap = true}},
      {"Label4", Kind::Label,
       "The three areas are notionally the component parts of an 'I'-beam but any common shape may be "
       "represented by setting one or more areas to zero, for example the tee as shown. ",
       480, 1080, 6135, 855, {.wrap = true}},
      {"Image1", Kind::Picture, "", 480, 1920, 6708, 4692, {.accessible = "Typical 'I-beam'"}, &img},
  });
  img->setBackColor(kHelpGrey);
  img->setDrawing(drawShapes);
  Command1 = okButton(this, "ok", 6240, 6720, 855, 375, true);
}

void sectionhelp::drawShapes(kit::Canvas& c) {
  c.setFont(QStringLiteral("Arial"), 8);
  const QColor ink = Qt::black;
  auto wall = [&](double x1, double x2, double y) {
    c.box(x1, y, x2, y + 150, ink, kit::Canvas::Box::Outline);
    c.line(x1 - 60, y + 200, x1 + 60, y - 50, ink);  // broken ends
    c.line(x2 - 60, y + 200, x2 + 60, y - 50, ink);
  };
  auto label = [&](double x, double y, const char* t) {
    c.moveTo(x, y);
    c.printText(QString::fromLatin1(t));
  };
  auto arrow = [&](double x1, double y1, double x2, double y2) {
    c.line(x1, y1, x2, y2, ink);
    c.line(x2, y2, x2 - 60, y2 - 40, ink);
    c.line(x2, y2, x2 - 60, y2 + 40, ink);
  };
  // Upper left: the I-beam on its wall strip, with the axes.
  label(900, 0, "Typical 'I-beam'");
  c.box(1100, 300, 2100, 450, ink, kit::Canvas::Box::Outline);   // area 4
  c.box(1540, 450, 1660, 1500, ink, kit::Canvas::Box::Outline);  // area 3
  c.box(1300, 1500, 1900, 1650, ink, kit::Canvas::Box::Outline); // area 2
  wall(900, 2300, 1650);
  label(100, 250, "Area 4");
  arrow(600, 360, 1100, 370);
  label(100, 850, "Area 3");
  arrow(600, 960, 1540, 960);
  label(100, 1380, "Area 2");
  arrow(600, 1480, 1300, 1570);
  label(100, 1850, "Area 1");
  arrow(600, 1940, 1000, 1720);
  c.line(300, 2750, 800, 2750, ink);
  c.line(300, 2750, 300, 2300, ink);
  label(850, 2650, "x");
  label(380, 2250, "y");
  // Upper right: the tee, area 2 set to zero.
  label(3900, 0, "Typical Tee, area 2");
  label(3900, 200, "set to zero");
  c.box(4200, 700, 5400, 850, ink, kit::Canvas::Box::Outline);
  c.box(4740, 850, 4860, 1650, ink, kit::Canvas::Box::Outline);
  wall(4000, 5600, 1650);
  c.line(4200, 550, 5400, 550, ink);
  label(4700, 380, "x4");
  c.line(5550, 700, 5550, 850, ink);
  label(5650, 660, "y4");
  label(5000, 1100, "defined by");
  label(5000, 1300, "area 3");
  // Lower half: other shapes.
  label(300, 2950, "Other example shapes:");
  const double base = 4300;
  wall(300, 1500, base);
  c.box(850, 3500, 950, base, ink, kit::Canvas::Box::Outline);
  c.box(950, 3500, 1350, 3600, ink, kit::Canvas::Box::Outline);
  wall(1900, 3000, base);
  c.box(2400, 3500, 2520, base, ink, kit::Canvas::Box::Outline);
  wall(3400, 4500, base);
  c.box(3900, 3500, 4000, base - 100, ink, kit::Canvas::Box::Outline);
  c.box(3900, base - 100, 4300, base, ink, kit::Canvas::Box::Outline);
  wall(4900, 6300, base);
  c.box(5400, 3600, 5500, base - 100, ink, kit::Canvas::Box::Outline);
  c.box(5400, 3500, 5900, 3600, ink, kit::Canvas::Box::Outline);
  c.box(5400, base - 100, 5900, base, ink, kit::Canvas::Box::Outline);
}

void sectionhelp::formLoad() { kit::centreOnMenu(this); }
