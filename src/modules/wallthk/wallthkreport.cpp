// The wall thickness reports: hardcopyone (one pipe, one bend, B31.4, B31.8
// and Chapter IX) and hardcopymany (a run of sizes). They print the window's
// texts and captions as they stand and compute nothing. Vertical places are
// twips times the page scale, horizontal places print columns.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"
#include "modules/wallthk/wallthkcaptionscalc.h"
#include "modules/wallthk/wallthkin.h"

namespace {

// One piece of a printed row: the text and the print column it starts at. A row is a list of
// these, printed in list order.
struct Item {
  int column;
  QString text;
};

// Lets the report code give every height in unscaled twips: the page scale is applied here, so
// callers must not multiply by it themselves. It borrows the printer's canvas, so it is only good
// for the page being printed.
class Page {
 public:
  explicit Page(double scale) : s_(scale), c_(kit::printer().page()) {}
  void line(double y, std::initializer_list<Item> items) {
    // The place is set afresh for each row, so rows depend neither on each other nor on where the
    // last newLine stopped. At a scale of 0.9, for example, a row given as 3100 goes to 2790.
    c_.setCurrentY(y * s_);
    for (const Item& i : items) {
      c_.tab(i.column);
      c_.printText(i.text);
    }
    c_.newLine();
  }
  // A heading in 10 pt bold, then 8 pt regular and an empty line.
  void heading(double y, const QString& text) {
    // The font set here outlasts the call: rows printed after a heading come out in the 8 pt
    // regular it leaves behind, until something changes the font again.
    c_.setFontSize(10);
    c_.setFontBold(true);
    line(y, {{11, text}});
    c_.setFontSize(8);
    c_.setFontBold(false);
    c_.print(QStringLiteral(" "));
  }
  // Only the corner is scaled. Width and height go out as the box's own twips, so the picture
  // keeps its true size while its place follows the page.
  void picture(double x, double y, const kit::PictureBox* box) {
    kit::printer().drawPicture(x * s_, y * s_, box->widthTwips(), box->heightTwips(), box->drawing());
  }
  // Project lines, file name and the input heading.
  void opening(const QString& t1, const QString& t2, const QString& file) {
    line(2000, {{15, t1}});
    line(2200, {{15, t2}});
    line(2400, {{15, QStringLiteral("Filename:  ") + file}});
    // Must stay last, as the input rows that follow rely on the 8 pt regular font the heading
    // leaves.
    heading(2700, QStringLiteral("INPUT DATA:"));
  }
  // Notes as the window shows them, from y down, in lines at column 25.
  void notes(double y, std::initializer_list<const QLabel*> labels);
  // Prints at fixed heights from 12400 down, whatever came before, so the body of a report has to
  // end above that.
  void closing() {
    line(12400, {{15, QStringLiteral("RESULTS EXCLUDE ANY ALLOWANCE FOR THREAD CUTTING.")}});
    line(12700, {{15, QString(108, QLatin1Char('_'))}});
    line(12900, {{140, QStringLiteral("page 1 of 1")}});
  }

 private:
  double s_;
  kit::Canvas& c_;
};

// The gap between a value and its unit. Values without a unit get it too.
const QString kTwo = QStringLiteral("  ");

// A note's words in lines of at most `width` characters.
QStringList lines(const QString& text, int width = 100) {
  QStringList out;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // The 1 is the blank that would join the word on. The test for an empty line lets a word
    // longer than the width stand on a line of its own, uncut, without an empty line being put out
    // ahead of it.
    if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
      out << line;
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  if (!line.isEmpty()) out << line;
  return out;
}

// The height runs on from one label to the next, so a later note starts right below the earlier
// one and an empty label takes no room. From 10100, a first note of two lines fills 10100 and
// 10350, and the next starts at 10600.
void Page::notes(double y, std::initializer_list<const QLabel*> labels) {
  for (const QLabel* note : labels) {
    for (const QString& l : lines(note->text())) {
      line(y, {{25, l}});
      y += 250;
    }
  }
}

}  // namespace

// Prints the page in one of three layouts: B31.1 or B31.3, then B31.4 or B31.8, then everything
// else. Each row has a fixed height, so a row that does not apply leaves a gap and the others stay
// where they are.
void wallthkin::hardcopyone() {
  // The program name is the title only while neither a straight pipe nor an elbow is chosen. The
  // elbow test comes last and would win if both were set.
  QString title = kit::menuMailbox("progname");
  if (Optstr->value()) title = QStringLiteral("PIPE WALL THICKNESS CALCULATION TO ") + Label26->text();
  if (Optell->value()) title = QStringLiteral("ELBOW WALL THICKNESS CALCULATION TO ") + Label26->text();
  // The page is started while the argument is worked out, that is before the constructor asks the
  // printer for its canvas. Keep that order.
  Page p(app::startReportPage(title));
  p.opening(titl1->text(), titl2->text(), kit::filePathShown(filename));
  // Joins a cell's text and its unit label. A null unit is allowed and leaves just the two blanks.
  auto in = [](QLineEdit* cell, QLabel* unit) {
    return cell->text() + kTwo + (unit ? unit->text() : QString());
  };
  const bool b31 = Opt311->value() || Opt313->value();
  // Chapter IX is ruled out first in both tests, so choosing it leads to the last layout whatever
  // the other code options say.
  if (!Opt313chIX->value() && b31) {
    p.line(3100, {{15, Frame2->title()}});
    p.line(3400, {{25, Label1->text()}, {55, Text13->text()}});
    p.line(3800, {{25, Label2->text()}, {55, in(tempin, Label14)}});
    p.line(4200, {{25, Label3->text()}, {55, in(presin, Label15)}});
    p.line(4600, {{25, Label4->text()}, {55, in(odin, Label16)}});
    p.line(5000, {{25, Label5->text()}, {55, in(strin, Label17)}});
    p.line(5400, {{25, Label6->text()}, {55, efacin->text() + kTwo}, {95, Label18->text()}});
    // Printed for B31.3 only. With B31.1 the place at 5800 stays empty and the next row is still
    // at 6200.
    if (Opt313->value()) p.line(5800, {{25, Label10->text()}, {55, wfacin->text() + kTwo}});
    p.line(6200, {{25, Label7->text()}, {55, yfacin->text() + kTwo}});
    p.line(6600, {{25, Label8->text()}, {55, in(tolin, Label20)}});
    p.line(7000, {{25, Label9->text()}, {55, in(corin, Label21)}});
    if (Optell->value()) {
      p.line(7400, {{25, Label27->text()}, {55, in(radin, Label28)}});
      // Inside this branch the code is B31.1 or B31.3, so testing for B31.1 alone settles which
      // picture is meant.
      p.picture(5500, 3600, Opt311->value() ? picell1 : Picell);
    }
    if (Optstr->value()) p.picture(6200, 4600, Opt311->value() ? picb311 : Picb313);
    p.heading(8000, QStringLiteral("RESULTS:"));
    if (Optstr->value()) {
      p.line(8400, {{25, Label11->text()}, {80, Label137->text() + kTwo + Label23->text()}});
      p.line(8800, {{25, Label13->text()}, {80, Label138->text() + kTwo + Label25->text()}});
      p.line(9200, {{25, Label54->text()}, {80, Label139->text() + kTwo + Label24->text()}});
      p.line(9600, {{25, Label12->text()}, {80, Label140->text() + kTwo}});
    }
    if (Optell->value()) {
      // Reads a result label by its name in the window. The text given here must match the name
      // the label was built with, which the compiler cannot check.
      auto v = [this](const char* n) { return kit::control<QLabel>(this, n)->text(); };
      // The elbow results form a table: this row heads it, and the three rows below carry a name
      // and two values each, at columns 70 and 110.
      p.line(8400, {{25, QStringLiteral("Dimensions") + kTwo + Label153->text()}, {60, Label145->text()},
                    {100, Label146->text()}});
      p.line(8800, {{25, Label142->text()}, {70, v("Label147")}, {110, v("Label150")}});
      p.line(9200, {{25, Label143->text()}, {70, v("Label148")}, {110, v("Label151")}});
      p.line(9600, {{25, Label144->text()}, {70, v("Label149")}, {110, v("Label152")}});
    }
    // The notes under the results, as the window shows them.
    p.notes(10100, {sizenote, eqnote});
  } else if (!Opt313chIX->value() && (Opt314->value() || Opt318->value())) {
    // B31.4 values at column 60, B31.8 at 65; no temperature row.
    const bool b314 = Opt314->value();
    const int col = b314 ? 60 : 65;
    p.line(3100, {{15, Frame2->title()}});
    p.line(3400, {{25, Label1->text()}, {col, Text13->text()}});
    p.line(3800, {{25, Label3->text()}, {col, in(presin, Label15)}});
    p.line(4200, {{25, Label4->text()}, {col, in(odin, Label16)}});
    p.line(4600, {{25, Label5->text()}, {col, in(strin, Label17)}});
    p.line(5000, {{25, Label6->text()}, {col, efacin->text() + kTwo}});
    // The two codes order their rows differently, and B31.8 has one more, the yfacin row. Label18
    // stays on the 5400 row in both, beside whichever input is printed there.
    if (b314) {
      p.line(5400, {{25, Label8->text()}, {col, in(tolin, Label20)}, {95, Label18->text()}});
      p.line(5800, {{25, Label9->text()}, {col, in(corin, Label21)}});
      p.line(6200, {{25, Label10->text()}, {col, wfacin->text() + kTwo}});
    } else {
      p.line(5400, {{25, Label10->text()}, {col, wfacin->text() + kTwo}, {95, Label18->text()}});
      p.line(5800, {{25, Label7->text()}, {col, yfacin->text() + kTwo}});
      p.line(6200, {{25, Label8->text()}, {col, in(tolin, Label20)}});
      p.line(6600, {{25, Label9->text()}, {col, in(corin, Label21)}});
    }
    p.picture(6200, 4600, b314 ? Picb314 : Picb318);
    p.heading(8000, QStringLiteral("RESULTS:"));
    p.line(8400, {{25, Label11->text()}, {80, Label137->text() + kTwo + Label23->text()}});
    p.line(8800, {{25, Label13->text()}, {80, Label138->text() + kTwo + Label25->text()}});
    // Only eqnote is printed here; sizenote belongs to the B31.1 and B31.3 layout.
    p.notes(9300, {eqnote});
  } else {
    // Chapter IX (and no code chosen): values at column 65.
    p.line(3100, {{15, Frame2->title()}});
    p.line(3400, {{25, Label1->text()}, {65, Text13->text()}});
    p.line(3800, {{25, Label2->text()}, {65, in(tempin, Label14)}});
    p.line(4200, {{25, Label3->text()}, {65, in(presin, Label15)}});
    p.line(4600, {{25, Label4->text()}, {65, in(odin, Label16)}});
    p.line(5000, {{25, Label5->text()}, {65, in(strin, Label17)}});
    // Unlike the other layouts, this one prints unit labels for the efacin, wfacin and yfacin rows
    // as well.
    p.line(5400, {{25, Label6->text()}, {65, in(efacin, Label157)}, {95, Label18->text()}});
    p.line(5800, {{25, Label10->text()}, {65, in(wfacin, Label158)}});
    p.line(6200, {{25, Label7->text()}, {65, in(yfacin, Label159)}});
    p.line(6600, {{25, Label8->text()}, {65, in(tolin, Label20)}});
    p.line(7000, {{25, Label9->text()}, {65, in(corin, Label21)}});
    // No picture is drawn until one of the two equations is chosen.
    if (Optplus->value() || Optminus->value()) p.picture(6200, 4600, Optminus->value() ? picch92 : picch91);
    // The sta note below the last input row (at 7000 it printed over that row).
    p.line(7300, {{25, QStringLiteral("Solution treated austenitic and similar nickel alloys requires a factor in "
                                      "the code equation of sta = 1.155,  ")}});
    p.line(7500, {{25, QStringLiteral("otherwise sta = 1.0 (ref. equation above).")}});
    const QString based = QStringLiteral("Calculation based on: ");
    // Both sta rows share the height 7700, as at most one is meant to print. With neither option
    // chosen the line is left out.
    if (Optsta1->value()) p.line(7700, {{25, based}, {65, QStringLiteral("sta= 1.00")}});
    if (Optsta1155->value()) p.line(7700, {{25, based}, {65, QStringLiteral("sta= 1.155")}});
    p.line(8400, {{25, Label11->text()}, {80, Label137->text() + kTwo + Label23->text()}});
    p.line(8800, {{25, Label13->text()}, {80, Label138->text() + kTwo + Label25->text()}});
    p.line(9200, {{25, Label54->text()}, {80, Label139->text() + kTwo + Label24->text()}});
    p.line(9600, {{25, Label12->text()}, {80, Label140->text() + kTwo + Label161->text()}});
    p.line(10300, {{25, QStringLiteral("Allowable stress intensity for an infinite number of cycles of pressure "
                                       "alone may be established from")}});
    p.line(10600, {{25, QStringLiteral("ASME VIII Div. 3 (2013) fatigue curves figures KD-320.1, KD-320.1M, "
                                       "KD-320.3, KD-320.3M. Conservatively")}});
    p.line(10900, {{25, QStringLiteral("these curves allow a stress intensity of 100MPa (14500psi) for most "
                                       "common carbon and alloy steels")}});
    p.line(11200, {{25, QStringLiteral("including austenitic stainless, at moderate temperature.")}});
  }
  p.closing();
  app::endReportPage();
}

// Prints the inputs and then a table with one row per pipe size. The input rows stand 250 twips
// apart, against 400 in the first layout of hardcopyone, to leave room for the table.
void wallthkin::hardcopymany() {
  Page p(app::startReportPage(QStringLiteral("PIPE WALL THICKNESS CALCULATION TO ") + Label26->text()));
  p.opening(titl1->text(), titl2->text(), kit::filePathShown(filename));
  p.line(3000, {{15, Frame2->title()}});
  p.line(3250, {{25, Label1->text()}, {55, Text13->text()}});
  p.line(3500, {{25, Label2->text()}, {55, tempin->text() + kTwo + Label14->text()}});
  p.line(3750, {{25, Label3->text()}, {55, presin->text() + kTwo + Label15->text()}});
  p.line(4000, {{25, Label4->text()}, {55, odin->text() + kTwo + Label16->text()}});
  p.line(4250, {{25, Label5->text()}, {55, strin->text() + kTwo + Label17->text()}});
  p.line(4500, {{25, Label6->text()}, {55, efacin->text() + kTwo}, {95, Label18->text()}});
  if (Opt313->value()) p.line(4750, {{25, Label10->text()}, {55, wfacin->text() + kTwo}});
  p.line(5000, {{25, Label7->text()}, {55, yfacin->text() + kTwo}});
  p.line(5250, {{25, Label8->text()}, {55, tolin->text() + kTwo + Label20->text()}});
  p.line(5500, {{25, Label9->text()}, {55, corin->text() + kTwo + Label21->text()}});
  // Other codes print no picture here.
  if (Opt311->value() || Opt313->value()) p.picture(6200, 3500, Opt311->value() ? picb311 : Picb313);
  p.heading(6000, QStringLiteral("RESULTS:"));
  p.line(6400, {{20, QStringLiteral("   Pipe N.B.")}, {45, QStringLiteral("Bare Minimum")},
                {70, QStringLiteral("Min. wall Including")}, {103, QStringLiteral("Nearest")},
                {125, QStringLiteral("Schedule")}});
  p.line(6650, {{20, QStringLiteral("     (in.)")}, {45, QStringLiteral("Calculated Wall")},
                {70, QStringLiteral("Tolerance and Corr.")}, {103, QStringLiteral("Std. Wall")},
                {125, QStringLiteral("or thk. (in.) ")}});
  // Units under the headings, at the columns the values use. The size and schedule columns need
  // none, as their headings already name inches.
  p.line(6900, {{25, QString()}, {50, Label113->text()}, {75, Label114->text()}, {105, Label133->text()}});
  // Prints every row the table can hold, filled or not, with whatever its labels show. Row 0 is at
  // 7250 and row 4 at 8250. Up to 19 rows stay above the notes at 11900, the last of them at
  // 11750.
  for (int k = 0; k < wallthk::kMaxRows; ++k) {
    const wallthk::TableRowLabels l = wallthk::tableRow(k);
    auto v = [this](const QString& n) { return kit::control<QLabel>(this, n)->text(); };
    p.line(7250 + 250.0 * k,
           {{25, v(l.nps)}, {50, v(l.t)}, {75, v(l.tm)}, {105, v(l.wall)}, {125, v(l.schedule)}});
  }
  // Two wrapped lines fit here, at 11900 and 12150; a third would fall on 12400, the first row of
  // closing.
  p.notes(11900, {eqnote2});
  p.closing();
  app::endReportPage();
}
