// The pipe shoe report: one page of the inputs, the plot's title and tick
// labels as text, the results, the sketch of the chosen shoe type and the
// plot's lines, drawn from the plot's model by the window's canvas code.
#include <QLabel>
#include <QLineEdit>

#include "app/printcontrol.h"
#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "modules/shoeheat_wind/reportlines.h"
#include "modules/shoeheat_wind/shoeheat.h"

namespace {
// Where the plot area's top-left corner prints, twips from the top-left of the
// printable area, whatever the page scale: the plot area's place in the
// window (5160, 120) less the origin offset (3000, -7500).
constexpr double kPlotPageX = 2160, kPlotPageY = 7620;
constexpr double kLabelStep = 505;  // twips between temperature labels, unscaled
}  // namespace

void Shoeheat::Hardcopy() {
  using app::reportFont;
  using shoeheat_wind::reportLine;
  if (!plot_) return;
  // The model is copied before anything prints, so nothing that happens in the
  // window meanwhile can change the picture half way through.
  const shoeheat_wind::ShoePlot plot = *plot_;
  const shoeheat_wind::ShoeType type = shoeType();
  app::runReport(app::PrintedRun(Command15), [this, plot, type] {
    const double s = app::startReportPage(QStringLiteral("PIPE SUPPORT SHOE HEAT TRANSFER CALCULATION"));
    kit::PagePrinter& printer = kit::printer();
    kit::Canvas& c = printer.page();
    c.resetScale();
    const auto caption = [this](const char* name) { return kit::control<QLabel>(this, name)->text(); };

    // Before a save the label holds its own caption, no file name.
    const QString file = kit::filePathShown(filename) == QLatin1String("Filename") ? QString() : kit::filePathShown(filename);
    reportLine(c, 1900, s, {{15, QStringLiteral("File Name: ") + file}});
    c.setFontName(QStringLiteral("Arial"));
    reportLine(c, -1, s, {{0, QStringLiteral(" ")}});
    reportFont(c, 8, false);
    reportLine(c, 2200, s, {{15, titl1->text()}});
    reportLine(c, 2400, s, {{15, titl2->text()}});
    reportFont(c, 10, true);
    reportLine(c, 2800, s, {{11, QStringLiteral("INPUT DATA:")}});
    reportFont(c, 8, false);
    reportLine(c, -1, s, {{0, QStringLiteral(" ")}});
    double y = 3200;
    for (const auto& f : shoeheat_wind::kShoeFields) {
      reportLine(c, y, s, {{15, caption(f.label) + QStringLiteral(":")},
                           {55, field(f.name)->text() + QStringLiteral(" ") + caption(f.unit)}});
      y += 200;
    }
    reportLine(c, 6100, s, {{0, shoeheat_wind::reportRule()}});
    reportFont(c, 10, true);
    reportLine(c, 6500, s, {{11, QStringLiteral("RESULTS:")}});
    reportLine(c, 6800, s, {{35, Label33->text()}});
    reportFont(c, 8, false);
    reportLine(c, -1, s, {{0, QStringLiteral(" ")}});
    reportFont(c, 6, false);
    reportLine(c, -1, s, {{0, QStringLiteral(" ")}});
    reportLine(c, 7070, s, {{35, Vaxisname->text()}});
    for (int k = 0; k <= 10; ++k) {
      // The page scale moves the first label; the steps between them are not scaled.
      c.setCurrentY(static_cast<float>(7070 * s + kLabelStep * k));
      reportLine(c, -1, s, {{45, v[static_cast<size_t>(10 - k)]->text()}});
    }
    reportLine(c, 11900, s, {{50, h[0]->text()}, {60, h[1]->text()}, {70, h[2]->text()}, {80, h[3]->text()},
                             {90, h[4]->text()}});
    reportLine(c, 11900, s, {{100, h[5]->text()}, {110, h[6]->text()}, {120, h[7]->text()}, {130, h[8]->text()},
                             {140, h[9]->text()}, {150, h[10]->text()}});
    reportLine(c, 12100, s, {{90, haxisname->text()}});
    reportFont(c, 8, false);
    reportLine(c, -1, s, {{0, QStringLiteral(" ")}});
    y = 12500;
    for (const auto& r : shoeheat_wind::kShoeResults) {
      reportLine(c, y, s, {{50, caption(r.label) + QStringLiteral(":")},
                           {85, caption(r.value) + QStringLiteral(" ") + caption(r.unit)}});
      y += 300;
    }
    reportLine(c, 13700, s, {{0, shoeheat_wind::reportRule()}});
    reportLine(c, 14000, s, {{15, QStringLiteral("End")}});

    // The sketch the window shows, at (5000, 3200) x page scale.
    c.resetScale();
    printcontrol* pc = kit::form<printcontrol>();
    pc->printposx()->setText(QString::number(5000 * s));
    pc->printposy()->setText(QString::number(3200 * s));
    kit::placeTwips(pc->Picture1(), 0, 0, shoeheat_wind::kSketchWidth, shoeheat_wind::kSketchHeight);
    pc->Picture1()->setDrawing([type](kit::Canvas& sc) { shoeheat_wind::drawShoeSketch(sc, type); });
    app::printpicture(printer, *pc->Picture1());
    kit::Forms::unload(pc);

    // The plot's lines at true size where the plot area's copy stands.
    printer.drawPicture(kPlotPageX, kPlotPageY, shoeheat_wind::kPlotWidth, shoeheat_wind::kPlotHeight,
                        [plot](kit::Canvas& pcv) { shoeheat_wind::drawShoePlot(pcv, &plot); });
    app::endReportPage();
  });
}
