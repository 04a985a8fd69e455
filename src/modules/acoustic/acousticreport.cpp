// The acoustic fatigue report: one page of the inputs as typed, the results
// table read back from the recommendations window (values printed as plain
// numbers), the recommendations the window shows, the velocity verdict and
// the summary.
// Vertical places are twips times the page scale, horizontal places print
// columns.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <vector>

#include "app/reportpage.h"
#include "kit/reportfilename.h"
#include "kit/canvas.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/val.h"
#include "modules/acoustic/acousticcaptionscalc.h"
#include "modules/acoustic/acousticwindows.h"

namespace {

// One piece of a printed row: the text and the print column it starts at. A row's items are
// printed in list order, so they are given from left to right.
struct Item {
  int column;
  QString text;
};

// Writes rows to the printer's current page. It keeps a reference to that page's canvas, so it
// must be used only while the page is open. The scale applies to vertical places alone; columns go
// to the canvas unscaled.
class Page {
 public:
  explicit Page(double scale) : s_(scale), c_(kit::printer().page()) {}
  // Copies the braced list into a vector so that fixed rows and the table rows built in a loop
  // print through the same code.
  void line(double y, std::initializer_list<Item> items) { line(y, std::vector<Item>(items)); }
  void line(double y, const std::vector<Item>& items) {
    // Each row is placed absolutely: at a scale of 0.5, y = 3000 prints at 1500. A row left out
    // therefore leaves a gap and moves nothing below it.
    c_.setCurrentY(static_cast<float>(y * s_));
    c_.setCurrentX(c_.scaleLeft());
    for (const Item& i : items) {
      c_.tab(i.column);
      c_.printText(i.text);
    }
    c_.newLine();
  }
  // The font stays in force until the next call, so each 10 point bold heading is followed by a
  // return to 8 point plain.
  void font(double points, bool bold) {
    c_.setFont(QStringLiteral("Arial"), points, bold);
  }

 private:
  double s_;
  kit::Canvas& c_;
};

// A caption handed to the printer as a number: its leading number in the
// plain form, a blank for the sign (or "-"), no 0 before the point, one
// blank after ("158.40" prints " 158.4 ", ".50" " .5 ", "N/A" " 0 ").
QString asNumber(const QString& caption) {
  // The sign is taken off here and put back at the end, so that the leading 0 can be found on
  // negative values too: "-0.25" becomes "0.25", then ".25", then "-.25 ".
  const double v = kit::Val(caption);
  QString t = kit::generalText(std::abs(v));
  if (t.startsWith(QLatin1String("0.")) && t.size() > 2) t.remove(0, 1);
  return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + t + QLatin1Char(' ');
}

}  // namespace

// Calculates nothing: it prints what the two windows hold. Command6 is enabled only after a
// complete run, and a change to any input field disables it through killvals, so inputs and table
// belong together. The two titles are not among those fields and print as they stand now.
void Acousticfatigue::Hardcopy() {
  Acousticfatigue2* tab = kit::form<Acousticfatigue2>();
  auto cap = [tab](const QString& n) { return kit::control<QLabel>(tab, n)->text(); };
  // Table cells are named by stem and row number: cell("spl", 2) reads the label "spl2".
  auto cell = [&cap](const char* stem, int row) { return cap(QString::fromLatin1(stem) + QString::number(row)); };

  // startReportPage runs first because it returns the scale; only then does the constructor take
  // the printer's page.
  Page p(app::startReportPage(QStringLiteral("ACOUSTIC FATIGUE DUE TO PRESSURE REDUCTION (Carruci and Mueller)")));
  p.font(8, false);
  p.line(1800, {{15, kit::fileNameLine(kit::filePathShown(filename))}});
  p.line(2000, {{15, titl1->text()}});
  p.line(2200, {{15, titl2->text()}});
  p.font(10, true);
  p.line(3000, {{11, QStringLiteral("INPUT DATA:")}});
  p.font(8, false);
  p.line(3300, {{15, QStringLiteral("NOISE SOURCE INPUT DATA:")}, {85, QStringLiteral("DOWNSTREAM PIPE DATA")}});
  // From here to 4500 each row carries two separate blocks: source data on the left, pipe sections
  // from column 85.
  p.line(3500, {{15, QStringLiteral("Pressure (bar G)")}, {40, QStringLiteral("Upstream")}, {57, QStringLiteral("P1")},
                {62, P1->text()}, {85, QStringLiteral("Point")}, {92, QStringLiteral("Length (m)")},
                {106, QStringLiteral("Bore (mm)")}});
  // The first section's bore is read from the label d1c, not from a typed field as for sections 2
  // to 5.
  p.line(3700, {{40, QStringLiteral("Downstream")}, {57, QStringLiteral("P2")}, {62, P2->text()},
                {85, QStringLiteral("  1")}, {95, L1->text()}, {108, d1c->text()}});
  p.line(3900, {{15, QStringLiteral("Temperature (deg. C)")}, {40, QStringLiteral("Upstream")},
                {57, QStringLiteral("T1")}, {62, T1->text()}, {85, QStringLiteral("  2")}, {95, L2->text()},
                {108, d2->text()}});
  p.line(4100, {{40, QStringLiteral("Downstream")}, {57, QStringLiteral("T2")}, {62, T2->text()},
                {85, QStringLiteral("  3")}, {95, L3->text()}, {108, D3->text()}});
  p.line(4300, {{15, QStringLiteral("Flowrate (kg/s)")}, {57, QStringLiteral(" W")}, {62, W->text()},
                {85, QStringLiteral("  4")}, {95, L4->text()}, {108, D4->text()}});
  p.line(4500, {{15, QStringLiteral("Ratio Cp / Cv")}, {57, QStringLiteral("kc")}, {62, kc->text()},
                {85, QStringLiteral("  5")}, {95, L5->text()}, {108, D5->text()}});
  p.line(4700, {{15, QStringLiteral("Molecular weight")}, {57, QStringLiteral("m")}, {62, m->text()}});
  p.line(4900, {{15, QStringLiteral("Pipe Bore (inside dia.) at Source (mm)")}, {57, QStringLiteral("D1")}, {62, d1->text()}});
  p.line(5200, {{15, Optcon->value() ? QStringLiteral("Service is defined as: Continuous Operation (>12 hours)")
                                     : QStringLiteral("Service is defined as: Intermittent Operation (<12 hours)")}});

  p.font(10, true);
  p.line(6000, {{11, QStringLiteral("CALCULATED RESULTS:")}});
  p.font(8, false);
  p.line(6300, {{15, QStringLiteral("Pipe Section      ")}, {35, QStringLiteral("Sound Power")},
                {50, QStringLiteral("Db's Over")}, {65, QStringLiteral("Recomm.")}, {80, QStringLiteral("Downstream ")},
                {96, QStringLiteral("Velocity")}, {110, QStringLiteral("Mach No.")}, {125, QStringLiteral("Velocity")}});
  p.line(6500, {{35, QStringLiteral(" Level (dB)")}, {50, QStringLiteral(" Design  ")}, {65, QStringLiteral("Action ")},
                {80, QStringLiteral("  Length   ")}, {96, QStringLiteral("  (m/s) ")}, {125, QStringLiteral("  Limit ")}});
  p.line(6700, {{50, QStringLiteral(" Limit   ")}, {65, QStringLiteral("Code")}, {80, QStringLiteral("Applied (m)")},
                {125, QStringLiteral("  (m/s) ")}});
  static const char* const kRowNames[] = {"Source            ", "Source to  point 1", "point 1 to point 2",
                                          "point 2 to point 3", "point 3 to point 4", "point 4 to point 5"};
  // Rows 3 and 4 stand 400 twips apart, the others 200.
  static constexpr std::array<double, 6> kRowY{6900, 7100, 7300, 7500, 7900, 8100};
  // Row 0 is the source and the last row is kSections, inclusive. Both tables hold six entries, so
  // a further section needs a new name and place in each, above the blocks that start at 8700.
  for (int k = 0; k <= acoustic::kSections; ++k) {
    // The action code is printed as it stands, since asNumber would turn a letter into 0. Stem "m"
    // fills the Velocity column and "ms" the Mach No. column.
    std::vector<Item> row{{15, QString::fromLatin1(kRowNames[k])}, {35, asNumber(cell("spl", k))},
                          {50, asNumber(cell("overdb", k))},      {65, cell("act", k)},
                          {83, asNumber(cell("ds", k))},          {96, asNumber(cell("m", k))},
                          {110, asNumber(cell("ms", k))},         {125, asNumber(cell("ml", k))}};
    // A row whose gas reaches Mach 1 carries the window's note after its
    // velocity limit.
    if (const QString note = cell(acoustic::kChokeNote, k); !note.isEmpty()) row.push_back({134, note});
    p.line(kRowY[k], row);
  }

  // The recommendations the run gives, as the window shows them: the A to D
  // block when some row needs such an action, the E block when some row
  // needs a re-design.
  if (!tab->Frame1->isHidden()) {
    // isHidden tells whether the frame itself was hidden, so the block prints even while the
    // results window is not on screen; isVisible would be false then.
    p.line(8700, {{15, QStringLiteral("Modify, Action Code A to D:")}});
    p.line(8900, {{25, cap(QStringLiteral("Label18"))}});
    p.line(9100, {{25, cap(QStringLiteral("Label19"))}});
    p.line(9300, {{25, cap(QStringLiteral("Label22"))}});
    p.line(9500, {{25, cap(QStringLiteral("Label23"))}});
  }
  if (!tab->Frame2->isHidden()) {
    p.line(9800, {{15, QStringLiteral("Re-Design, Action Code E:")}});
    p.line(10000, {{25, cap(QStringLiteral("Label20"))}});
    p.line(10200, {{25, cap(QStringLiteral("Label21"))}});
  }
  // The match is exact: any text but "yes" in lower case prints the acceptable verdict and leaves
  // out Label26.
  const bool fast = tab->overmach->text() == QLatin1String("yes");
  p.line(10500, {{15, fast ? QStringLiteral("Re-Design required due to excessive fluid velocity")
                           : QStringLiteral("Fluid velocities are acceptable.")}});
  if (fast) p.line(10700, {{25, cap(QStringLiteral("Label26"))}});
  p.line(11000, {{15, QStringLiteral("SUMMARY")}});
  p.line(11300, {{15, tab->Label15->text()}});
  p.line(11500, {{15, tab->Label14->text()}});
  p.line(11700, {{15, QStringLiteral("End")}});
  app::endReportPage();
}
