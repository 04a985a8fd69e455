// The trunnion report: one page read back from the input window and the
// results window (titles, case, inputs as typed, fillet weld properties,
// loads, the result block, the sketch, the verdict and the notes). Nothing is
// recomputed or reformatted.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "app/printcontrol.h"
#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "modules/trunnion/trunnioncaptionscalc.h"
#include "modules/trunnion/trunnionwindows.h"

namespace {


// The font stays set on the canvas until the next call, so a block that needs another size calls
// this first: 10 points bold for the main headings and the verdict, 8 points plain for the data.
void setArial(kit::Canvas& c, double points, bool bold) { c.setFont(QStringLiteral("Arial"), points, bold); }

// Printed at column 0, so the 23 blanks serve as its left margin and the 108 underscores draw the
// rule.
const QString kRule = QString(23, QLatin1Char(' ')) + QString(108, QLatin1Char('_'));
using trunnion::kSketchHeight;
using trunnion::kSketchWidth;

}  // namespace

// Commprint is enabled by the results window's button and disabled by staleResults, which also
// unloads that window, so the captions read here go with the inputs on show.
void ArtY5000::Hardcopy() {
  Y5000out* out = kit::Forms::load<Y5000out>();
  // Reads the results window, while mine below reads the input window. Both windows use the same
  // label names for different things: Label21 is a length unit in the inputs but the caption of a
  // weld modulus in the results, so mixing up the two helpers prints the wrong text.
  const auto cap = [out](const char* label) { return kit::control<QLabel>(out, label)->text(); };
  const auto mine = [this](const char* label) { return kit::control<QLabel>(this, label)->text(); };
  const auto box = [this](const char* name) { return kit::control<QLineEdit>(this, name)->text(); };
  app::runReport(app::PrintedRun(Commprint), [&] {
    kit::Canvas& c = kit::printer().page();
    c.resetScale();
    // s scales the vertical positions. printLine takes the height and s separately, while code
    // that moves the cursor itself has to multiply by s.
    const double s = app::startReportPage(cap("lbltitle"));

    // Before the first save the label holds its placeholder: no file to name.
    const QString file = kit::filePathShown(filename) == QLatin1String("filename") ? QString() : kit::filePathShown(filename);
    app::printLine(c, 1900, s, {{15, file.isEmpty() ? file : QStringLiteral("File Name: ") + file}});
    setArial(c, 8, false);
    app::printLine(c, 2100, s, {{15, titleline1->text()}});
    app::printLine(c, 2300, s, {{15, titleline2->text()}});

    setArial(c, 10, true);
    const QString weld = Optfullpen->isChecked() ? QStringLiteral("FULL PENETRATION")
                                                 : QStringLiteral("FILLET WELD OR PARTIAL PEN.");
    app::printLine(c, 2600, s, {{11, QStringLiteral("INPUT DATA:")}});
    // Shares height 2600 with INPUT DATA: and starts further right, so the two read as one line.
    if (Optpipe->isChecked()) app::printLine(c, 2600, s, {{26, QStringLiteral("PERPENDICULAR PIPE ATTACHMENT, ") + weld}});
    if (Optell->isChecked())
      app::printLine(c, 2600, s, {{26, QStringLiteral("CENTRE LINE LOCATED ELBOW ATTACHMENT, ") + weld}});
    QString level;
    if (Optnor->isChecked()) level = QStringLiteral("NORMAL");
    if (Optupset->isChecked()) level = QStringLiteral("UPSET");
    if (Optemerg->isChecked()) level = QStringLiteral("EMERGENCY");
    if (Optfault->isChecked()) level = QStringLiteral("FAULTED");
    app::printLine(c, 2800, s, {{26, QStringLiteral("SERVICE LEVEL: ") + level}});
    if (Optcalc->isChecked()) app::printLine(c, 3000, s, {{26, QStringLiteral("LOCAL MOMENTS CALCULATED FROM IMPOSED FORCES")}});
    if (Optdefine->isChecked()) app::printLine(c, 3000, s, {{26, QStringLiteral("LOCAL MOMENTS DEFINED")}});

    setArial(c, 8, false);
    // Caption at column 20, typed value and unit at column 48. A null unit adds nothing, as for
    // ffacin, which has no unit label.
    const auto input = [&](int y, const QString& caption, const char* field, const char* unit) {
      const QString u = unit ? QStringLiteral(" ") + mine(unit) : QString();
      app::printLine(c, y, s, {{20, caption}, {48, box(field) + u}});
    };
    // The prompt comes from the field's accessible name, because most caption labels are built
    // without a name and could not be looked up. For fwsin, nameunits keeps that name in step with
    // the units.
    const auto prompt = [this](const char* field) { return kit::control<QLineEdit>(this, field)->accessibleName(); };
    app::printLine(c, 3400, s, {{20, Framepipeprops->title() + QStringLiteral(":")}});
    struct In {
      int y;
      const char *field, *unit;
      bool on;
    };
    // Heights are fixed, 200 apart, so a row switched off leaves its gap: with a pipe, 4000 stays
    // blank between tpin and cain. Bradin and Tlenin print Label21, which kUnits gives the same
    // texts as their own Label37 and Label35.
    const In pipe[] = {
        {3600, "pdoin", "Label21", true},  {3800, "tpin", "Label22", true},
        {4000, "Bradin", "Label21", Optell->isChecked()},
        {4200, "cain", "Label23", true},   {4400, "mtpin", "Label24", true},
        {4600, "prin", "Label25", true},   {4800, "prmaxin", "Label26", true},
        {5000, "scpin", "Label27", true},  {5200, "shpin", "Label13", true},
        {5400, "sypin", "Label14", true},  {5600, "ffacin", nullptr, true},
        {6200, "tdoin", "Label29", true},  {6400, "ttin", "Label30", true},
        {6600, "Tlenin", "Label21", Optcalc->isChecked()},
        {6800, "mttin", "Label31", true},  {7000, "sctin", "Label32", true},
        {7200, "shtin", "Label33", true},  {7400, "sytin", "Label34", true},
        {7600, "fwsin", "Label12", Optfillet->isChecked()},
    };
    for (const In& i : pipe)
      if (i.on) input(i.y, prompt(i.field), i.field, i.unit);
    // Height 6000 puts this heading above the trunnion rows that start at 6200. The position comes
    // from the height, not from the order of the calls.
    app::printLine(c, 6000, s, {{20, Frame1->title() + QStringLiteral(":")}});

    // This block stands to the right of the trunnion data, from column 80 at the same heights,
    // 6000 to 7200.
    if (Optfillet->isChecked()) {
      const auto weldLine = [&](int y, const QString& caption, int column, const char* value, const char* unit) {
        app::printLine(c, y, s, {{80, caption}, {column, cap(value) + QStringLiteral(" ") + cap(unit)}});
      };
      app::printLine(c, 6000, s, {{80, QStringLiteral("Fillet Weld Properties")}});
      weldLine(6200, cap("Label22"), 116, "Label89", "Label108");
      weldLine(6400, cap("Label21"), 115, "Label90", "Label109");
      weldLine(6600, cap("Label33"), 115, "Label91", "Label110");
      weldLine(6800, cap("Label86"), 115, "Label96", "Label122");
      // Caption and symbol are given columns of their own here, since the window's captions for
      // these two rows hold long runs of blanks between them.
      app::printLine(c, 7000, s, {{80, QStringLiteral("Mean Weld Circ.")}, {103, QStringLiteral("Mwc:")},
                        {116, cap("Label106") + QStringLiteral(" ") + cap("Label123")}});
      app::printLine(c, 7200, s, {{80, QStringLiteral("Weld Area")}, {104, QStringLiteral("Aw:")},
                        {116, cap("Label107") + QStringLiteral(" ") + cap("Label124")}});
    }

    // Imposed loads: forces, and the moments when they are defined.
    app::printLine(c, 7800, s, {{20, QStringLiteral("Imposed Loads")}});
    // The forces are the first three components, so 3 columns leave out the moments, which
    // Optcalc_Click has set to zero.
    const int columns = Optdefine->isChecked() ? trunnion::kComponents : 3;
    // Heading and unit label of each component, in the order of the first index of loads.
    static constexpr const char* kHead[][2] = {{"Label44", "Label17"}, {"Label51", "Label50"}, {"Label53", "Label52"},
                                              {"Label55", "Label54"}, {"Label57", "Label56"}, {"Label61", "Label60"}};
    // The number of columns varies, so the table is printed cell by cell with the cursor set by
    // hand. Columns start at 40, 60, 80 and, with moments, 100, 120 and 140.
    c.setCurrentY(8000 * s);
    c.setCurrentX(0);
    for (int k = 0; k < columns; ++k) {
      c.tab(40 + 20 * k);
      c.printText(mine(kHead[k][0]) + QStringLiteral(" ") + mine(kHead[k][1]));
    }
    c.newLine();
    // In the order of the second index of loads; a change of order there must be made here too, or
    // loads print beside the wrong case.
    static constexpr const char* kCases[] = {"Sustained", "Occasional", "Expansion", "Settlement", "Max Loading"};
    for (int set = 0; set < trunnion::kSets; ++set) {
      // The five rows fall at 8200, 8400, 8600, 8800 and 9000, just above the rule at 9200.
      c.setCurrentY((8200 + 200 * set) * s);
      c.setCurrentX(0);
      c.tab(20);
      c.printText(QString::fromLatin1(kCases[set]));
      for (int k = 0; k < columns; ++k) {
        c.tab(40 + 20 * k);
        c.printText(loads[k][set]->text());
      }
      c.newLine();
    }
    app::printLine(c, 9200, s, {{0, kRule}});

    setArial(c, 10, true);
    app::printLine(c, 9500, s, {{11, QStringLiteral("RESULTS:")}});
    setArial(c, 8, false);
    // The height from which the verdict and notes are placed. It becomes 13000 below the seven
    // check rows, or 10500 below the shorter fillet block.
    int base = 9500;
    const QString three = QStringLiteral("   ");
    if (!Optfillet->isChecked()) {
      app::printLine(c, 9500, s, {{30, cap("lblY5300") + QStringLiteral("  ") + cap("Label121")},
                        {80, cap("lblY5410") + QStringLiteral("  ") + cap("Label120")}});
      app::printLine(c, 9700, s, {{40, cap("Label50")}, {55, cap("Label70")}, {90, cap("Label19")}, {107, cap("Label39")}});
      app::printLine(c, 9900, s, {{40, cap("Label51")}, {55, cap("Label71")}, {90, cap("Label20")}, {107, cap("Label40")}});
      app::printLine(c, 10100, s, {{40, cap("Label52")}, {55, cap("Label72")}, {90, cap("Label41")}, {107, cap("Label61")}});
      app::printLine(c, 10300, s, {{40, cap("Label53")}, {55, cap("Label73")}});
      app::printLine(c, 10600, s, {{30, QStringLiteral("Y-5410 (b) Ref.")}, {65, QStringLiteral("Stress Dir.")},
                         {82, QStringLiteral("Value")}, {100, QStringLiteral("Allowed") + three + cap("Label117")}});
      struct Row {
        int y;
        const char* ref;
        int refColumn;
        const char *dir, *value, *allowed, *status;
      };
      // The same label names, row for row, as the check table built in Y5000out. The last row has
      // no reference label there, so a null ref prints a blank instead of being looked up.
      const Row rows[] = {
          {10800, "lblnc3652eq8", 40, "Label54", "Label74", "Label115", "Label118"},
          {11000, "lblnc36531eq9", 40, "Label55", "Label75", "Label116", "Label119"},
          {11200, "lblnc36532eq10", 40, "Label56", "Label76", "Label101", "Label81"},
          {11400, "lblnc36532eq10a", 40, "Label57", "Label77", "Label102", "Label82"},
          {11600, "lblnc36532eq11", 40, "Label58", "Label78", "Label103", "Label83"},
          {11800, "lbl5410c", 30, "Label59", "Label79", "Label104", "Label84"},
          {12000, nullptr, 40, "Label60", "Label80", "Label105", "Label85"},
      };
      for (const Row& r : rows)
        app::printLine(c, r.y, s, {{r.refColumn, r.ref ? cap(r.ref) : QStringLiteral(" ")}, {65, cap(r.dir)},
                         {82, cap(r.value)}, {100, cap(r.allowed) + three + cap(r.status)}});
      base = 13000;
    } else {
      // Each stress line gives caption, value, unit and status; the line below it gives the
      // allowable and its unit.
      app::printLine(c, 9500, s, {{30, cap("Label13")}});
      app::printLine(c, 9700, s, {{40, cap("Label14")}, {82, cap("Label34")}, {95, cap("Label37") + three + cap("Label125")}});
      app::printLine(c, 9900, s, {{40, cap("Label36")}, {82, cap("Label17")}, {95, cap("Label1")}});
      app::printLine(c, 10100, s, {{40, cap("Label15")}, {82, cap("Label35")}, {95, cap("Label38") + three + cap("Label127")}});
      app::printLine(c, 10300, s, {{40, cap("Label16")}, {82, cap("Label18")}, {95, cap("Label2")}});
      base = 10500;
    }

    // The window's sketch of the case, at true size.
    const bool elbow = Optell->isChecked();
    c.resetScale();
    printcontrol* pc = kit::form<printcontrol>();
    // The picture's position is passed as text through the boxes of this form, which is needed
    // only while the sketch is printed and is unloaded straight after.
    pc->printposx()->setText(QString::number((elbow ? 5000 : 4800) * s));
    pc->printposy()->setText(QString::number(3200 * s));
    kit::placeTwips(pc->Picture1(), 0, 0, kSketchWidth, kSketchHeight);
    // Captures elbow by value, so the drawing keeps no reference to this function's locals. The
    // report uses the plain pipe or elbow sketch even when the window shows the one with Tlen.
    pc->Picture1()->setDrawing([elbow](kit::Canvas& sc) {
      trunnion::drawSketch(sc, elbow ? trunnion::Sketch::Elbow : trunnion::Sketch::Pipe, kSketchWidth, kSketchHeight);
    });
    app::printpicture(kit::printer(), *pc->Picture1());
    kit::Forms::unload(pc);

    setArial(c, 10, true);
    app::printLine(c, base + 100, s, {{11, cap("lblwarn1")}});
    setArial(c, 8, false);
    // With a fillet weld the Y-5410 table is not printed; what failed in it is,
    // with the values that decide it, three checks a line; the notes move down.
    int extra = 0;
    if (Optfillet->isChecked() && !cap("lblwarn2").isEmpty()) {
      const QStringList checks = cap("lblwarn2").split(QLatin1String(trunnion::kFailedSeparator));
      // mid gives what is left when fewer than three checks remain. Five failed checks make two
      // lines, at base + 350 and base + 550, and extra ends at 200 + 200 + 50 = 450, so with base
      // 10500 the rule moves from 10900 to 11350.
      for (qsizetype i = 0; i < checks.size(); i += 3) {
        app::printLine(c, base + 350 + extra, s,
                       {{i == 0 ? 15 : 44, checks.mid(i, 3).join(QLatin1String(trunnion::kFailedSeparator))}});
        extra += 200;
      }
      extra += 50;
    }
    app::printLine(c, base + 400 + extra, s, {{0, kRule}});
    app::printLine(c, base + 600 + extra, s, {{15, cap("lblnote0")}});
    app::printLine(c, base + 800 + extra, s,
         {{25, QStringLiteral("In contrast to the Code, all calculations are based on the MINIMUM wall thickness,")}});
    app::printLine(c, base + 1000 + extra, s,
                   {{25, QStringLiteral("including corrosion and tolerance. This is a conservative approach.")}});
    // A running height: it moves down only when the elbow note is printed, so the note on loads
    // leaves no gap for a pipe.
    int note = base + 1200 + extra;
    if (elbow) {
      app::printLine(c, note, s, {{25, cap("lblnote1")}});
      note += 200;
    }
    // The loads are printed as typed; their sizes were taken.
    if (loadTypedNegative()) app::printLine(c, note, s, {{25, QString::fromLatin1(trunnion::kLoadsBySize)}});
    app::endReportPage();
  });
}
