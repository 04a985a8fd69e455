// The wind load report: one page of the inputs under the window's section
// captions, the results and the application note, read from the window.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "modules/shoeheat_wind/en1991.h"
#include "modules/shoeheat_wind/reportlines.h"

// Rows stand at fixed heights: 200 from row to row, and 400 from a blank down to the next section
// heading, as 4000 to 4400. The index given to input, unit and result is a position in kWindFields
// or kWindResults, so reordering either table moves rows into other sections without a compile
// error. A row added in the middle means shifting each height below it.
void EN1991::Hardcopy() {
  using app::reportFont;
  using shoeheat_wind::reportLine;
  // Both arguments are lambdas on this window, so the result state and the texts are read when
  // they are called, not when they are built here.
  app::runReport(app::PrintedRun(Commprint, [this] { return resultsShown(); }), [this] {
    const double s = app::startReportPage(QStringLiteral("CALCULATION OF WIND LOAD ON PIPES TO EN 1991-1-4"));
    kit::Canvas& c = kit::printer().page();
    c.resetScale();
    // The label's pointer is used at once, so the name must be that of a label in this window.
    const auto caption = [this](const char* name) { return kit::control<QLabel>(this, name)->text(); };
    // An input row: its caption and ":" at column 35, the text as typed and its unit at column 90.
    const auto input = [&](double y, int i, const QString& tail) {
      // The index is not checked against the table: the fourteen inputs are 0 to 13. The tail is
      // joined on directly, so it has to bring its own leading space, as unit(i) does.
      const auto& f = shoeheat_wind::kWindFields[static_cast<size_t>(i)];
      reportLine(c, y, s, {{35, QString::fromLatin1(f.caption) + QStringLiteral(":")},
                           {90, field(f.name)->text() + tail}});
    };
    const auto unit = [](int i) {
      return QStringLiteral(" ") + QString::fromLatin1(shoeheat_wind::kWindFields[static_cast<size_t>(i)].unit);
    };
    // A result row: caption and ":" at column 35, the shown value and its unit at column 90.
    const auto result = [&](double y, int i) {
      const auto& r = shoeheat_wind::kWindResults[static_cast<size_t>(i)];
      // A result without a unit gets no trailing space either.
      const QString unit = *r.unit ? QStringLiteral(" ") + QString::fromLatin1(r.unit) : QString();
      reportLine(c, y, s, {{35, QString::fromLatin1(r.caption) + QStringLiteral(":")}, {90, caption(r.name) + unit}});
    };
    const auto blank = [&](double y) { reportLine(c, y, s, {{0, QStringLiteral(" ")}}); };
    const auto section = [&](double y, const char* label) {
      // Bold holds for the heading alone; setting 8 point regular again here lets the rows that
      // follow print without choosing a font.
      reportFont(c, 8, true);
      reportLine(c, y, s, {{33, caption(label)}});
      reportFont(c, 8, false);
    };

    reportLine(c, 1900, s, {{15, QStringLiteral("File Name: ") + kit::filePathShown(filename)}});
    blank(-1);
    reportLine(c, 2200, s, {{15, titl1->text()}});
    reportLine(c, 2400, s, {{15, titl2->text()}});
    reportFont(c, 10, true);
    reportLine(c, 2800, s, {{11, QStringLiteral("INPUT DATA:")}});
    reportFont(c, 8, false);
    blank(-1);
    section(3200, "Label32");
    input(3400, 0, unit(0));
    input(3600, 1, unit(1));
    input(3800, 2, unit(2));
    blank(4000);
    section(4400, "Label33");
    input(4600, 3, unit(3));
    input(4800, 4, unit(4));
    input(5000, 5, unit(5));
    input(5200, 6, QString());
    blank(5400);
    section(5800, "Label34");
    // These two rows take their tail from window labels instead of the table, so they print what
    // the window shows at that moment.
    input(6000, 7, QStringLiteral("    ") + caption("Label36"));
    input(6200, 8, QStringLiteral("        ") + caption("Label37"));
    blank(6400);
    section(6800, "Label35");
    input(7000, 9, unit(9));
    input(7200, 10, QString());
    // Result 1 is printed among the inputs of its section; the RESULTS block below therefore goes
    // 0, 3, 2 and then 4.
    result(7400, 1);
    blank(7600);
    section(8000, "Label42");
    input(8200, 11, unit(11));
    input(8400, 12, unit(12));
    input(8600, 13, QString());
    reportFont(c, 10, true);
    reportLine(c, 8900, s, {{11, QStringLiteral("RESULTS:")}});
    reportFont(c, 8, false);
    blank(-1);
    blank(9200);
    result(9400, 0);
    result(9600, 3);
    result(9800, 2);
    // An empty note leaves its line blank: the second note stays at 10200 and the wind pressure at
    // 10400 either way.
    if (!renote->text().isEmpty()) reportLine(c, 10000, s, {{35, renote->text()}});
    if (!kbnote->text().isEmpty()) reportLine(c, 10200, s, {{35, kbnote->text()}});
    // The wind pressure caption ends in its own colon.
    const auto& we = shoeheat_wind::kWindResults[4];
    reportLine(c, 10400, s, {{35, QString::fromLatin1(we.caption)},
                             {90, caption(we.name) + QStringLiteral(" ") + QString::fromLatin1(we.unit)}});
    reportLine(c, 10800, s, {{15, QStringLiteral("This calculation is intended to simplify the EN 1991 Code and is "
                                                 "specifically aimed at piping systems.")}});
    reportLine(c, 11000, s, {{15, QStringLiteral("It should not be applied to other shapes such as buildings.")}});
    reportLine(c, 11200, s, {{0, shoeheat_wind::reportRule()}});
    reportLine(c, 11400, s, {{15, QStringLiteral("End")}});
    app::endReportPage();
  });
}
