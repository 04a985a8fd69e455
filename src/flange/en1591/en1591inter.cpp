#include "flange/en1591/en1591inter.h"

#include <QLabel>
#include <QPushButton>

#include "kit/ui/menulink.h"

using kit::Kind;

namespace {
QString labelName(int n) { return QStringLiteral("Label%1").arg(n); }
}  // namespace

// ---- the shared grid ----

En1591Display::En1591Display(const char* name, const char* title, int count, bool grey)
    : kit::Form(QString::fromLatin1(name)), count_(count) {
  setWindowTitle(QString::fromLatin1(title));
  setFont(QFont(QStringLiteral("Arial"), 8));
  if (grey) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
  }
}

void En1591Display::addLabel(kit::RowList& rows, int n, double left, double top, double width, bool number,
                             bool centred) {
  rows.add(labelName(n), Kind::Label, number ? QString::number(n) : labelName(n), left, top, width, 255,
           {.align = centred ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment()},
           QStringLiteral("Cell %1").arg(n));
}

void En1591Display::finish(kit::RowList& rows, const char* hideCaption, double left, double top, double width,
                           double height, double windowWidth, double windowHeight) {
  rows.add(QStringLiteral("Command1"), Kind::Button, QString::fromLatin1(hideCaption), left, top, width, height, {},
           {}, &Command1);
  rows.build(this);
  setWidthTwips(windowWidth);
  setHeightTwips(windowHeight);
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void En1591Display::formLoad() { kit::centreOnMenu(this); }

QLabel* En1591Display::label(int n) const {
  Q_ASSERT(n >= 1 && n <= count_);
  return findChild<QLabel*>(labelName(n), Qt::FindDirectChildrenOnly);
}

// ---- EN15912inter2: ten columns of twenty ----

EN15912inter2::EN15912inter2() : En1591Display(kName, "EN15912inter2", 200, true) {
  constexpr double lefts[10] = {120, 1200, 2280, 3600, 4920, 6240, 7560, 8880, 10200, 11520};
  kit::RowList rows;
  for (int n = 1; n <= 200; ++n) {
    const int column = (n - 1) / 20, row = (n - 1) % 20;
    // The first three columns stand closer together.
    addLabel(rows, n, lefts[column], 120 + 360 * row, column < 3 ? 975 : 1215, false, true);
  }
  rows.add(QStringLiteral("Command2"), Kind::Button, QStringLiteral("Show inter 2a"), 12360, 7560, 1200, 375, {}, {},
           &Command2);
  finish(rows, "Hide Me", 11040, 7560, 1200, 375, 14745, 8100);
  connect(Command2, &QPushButton::clicked, this, [] {
    auto* a = kit::form<EN1591inter2a>();
    a->show();
    a->raise();
  });
}

void EN15912inter2::formLoad() {
  setWidthTwips(14745);
  En1591Display::formLoad();
  for (int n = 1; n <= 10; ++n) label(n)->setText(QStringLiteral("RTJ"));
}

// ---- EN1591inter2a: a block of four by six and a block of two by ten ----

EN1591inter2a::EN1591inter2a() : En1591Display(kName, "EN1591inter2a", 44, true) {
  constexpr double lefts[4] = {120, 1200, 2280, 3360};
  constexpr double tops[6] = {360, 720, 1080, 1560, 1920, 2280};
  kit::RowList rows;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) {
      const int upper = 21 + 3 * c + r;  // 21-23, 24-26, 27-29, 30-32 down each column
      const int lower = 44 - 3 * c - r;  // 44-42, 41-39, 38-36, 35-33 down each column
      addLabel(rows, upper, lefts[c], tops[r], 975, upper <= 23, false);
      addLabel(rows, lower, lefts[c], tops[3 + r], 975, true, false);
    }
  for (int r = 0; r < 10; ++r) {
    addLabel(rows, 1 + r, 4545, 1080 + 360 * r, 1215, false, false);
    addLabel(rows, 11 + r, 5820, 1080 + 360 * r, 1215, false, false);
  }
  finish(rows, "Hide me", 6240, 5880, 735, 375, 7275, 6480);
}

// ---- EN1591inter1aa: six columns of twenty, narrow and wide in turn ----

EN1591inter1aa::EN1591inter1aa() : En1591Display(kName, "Form1", 120, false) {
  constexpr double lefts[6] = {120, 900, 2500, 3250, 4800, 5640};
  constexpr double widths[6] = {700, 1300, 700, 1300, 705, 1305};
  kit::RowList rows;
  for (int n = 1; n <= 120; ++n) {
    const int column = (n - 1) / 20, row = (n - 1) % 20;
    addLabel(rows, n, lefts[column], 480 + 360 * row, widths[column], false, column < 4);
  }
  finish(rows, "hide me", 7200, 7440, 1335, 615, 8655, 8175);
}
