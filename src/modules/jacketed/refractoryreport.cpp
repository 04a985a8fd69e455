// The refractory lining report: one page with the page header, the file name
// and titles, the inputs as typed with their units, the results as shown, the
// notes and the closing rule. Everything is read from the window's controls;
// nothing is recomputed or reformatted.
#include <QLabel>
#include <QLineEdit>

#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "modules/jacketed/refractory.h"

namespace {

using app::printLine;
using Item = app::ReportItem;

void setArial(kit::Canvas& c, double points, bool bold) { c.setFont(QStringLiteral("Arial"), points, bold); }

const QString kColon = QStringLiteral(":");
const QString kBlank = QStringLiteral(" ");

}  // namespace

void Refractory::Hardcopy() {
  app::runReport(app::PrintedRun(Commprint), [this] {
    const double s = app::startReportPage(QStringLiteral("EQUIVALENT STIFFNESS OF PIPE + REFRACTORY LINING"));
    kit::Canvas& c = kit::printer().page();
    const auto input = [&](double y, QLabel* caption, QLineEdit* field, QLabel* unit) {
      printLine(c, y, s, {{35, caption->text() + kColon}, {90, field->text() + kBlank + unit->text()}});
    };
    const auto result = [&](double y, QLabel* caption, QLabel* value, QLabel* unit) {
      printLine(c, y, s, {{35, caption->text() + kColon}, {90, value->text() + kBlank + unit->text()}});
    };

    // The file-name line keeps the font the page header leaves.
    // Before a save or a load the label is blank: no file to name.
    if (const QString file = kit::filePathShown(Filename).trimmed(); !file.isEmpty())
      printLine(c, 1900, s, {{15, QStringLiteral("File Name: ") + file}});
    setArial(c, 8, false);
    printLine(c, 2200, s, {{15, titl1->text()}});
    printLine(c, 2400, s, {{15, titl2->text()}});
    setArial(c, 10, true);
    printLine(c, 2800, s, {{11, QStringLiteral("INPUT DATA:")}});
    setArial(c, 8, true);
    printLine(c, 3200, s, {{33, QStringLiteral("Pipe:")}});
    setArial(c, 8, false);
    input(3400, Label1, pdoin, Label7);
    input(3600, Label2, pwtin, Label8);
    input(3800, Label18, Epin, Label19);
    setArial(c, 8, true);
    printLine(c, 4400, s, {{33, Label3->text()}});
    setArial(c, 8, false);
    input(4600, Label6, rwtin, Label9);
    input(4800, Label4, rwgtin, Label10);
    input(5000, Label5, rarmin, Label11);
    setArial(c, 10, true);
    printLine(c, 6000, s, {{11, QStringLiteral("RESULTS:")}});
    setArial(c, 8, false);
    result(6400, Label12, Label14, Label16);
    result(6600, Label13, Label15, Label17);
    result(6800, Label20, Label21, Label22);
    // The equivalent modulus stands out: bold, five columns left of the values.
    setArial(c, 8, true);
    printLine(c, 7200, s, {{33, Label23->text() + kColon}, {85, Label25->text() + kBlank + Label26->text()}});
    printLine(c, 7400, s, {{33, Label24->text()}});
    setArial(c, 8, false);
    printLine(c, 7800, s, {{35, Label27->text()}, {90, Label28->text()}});
    // Er past the densities of its ACI 318 relation, as the window says it.
    if (auto* note = kit::control<QLabel>(this, "acinote"); !note->isHidden())
      printLine(c, 8100, s, {{35, note->text()}});
    printLine(c, 8500, s, {{15, QStringLiteral("An equivalent Young's modulus value representing stiffness of pipe and "
                                               "refractory lining has been calculated. This may be  ")}});
    printLine(c, 8700, s, {{15, QStringLiteral("used directly in onward piping stress calculations, replacing the "
                                               "value for pipe alone.")}});
    printLine(c, 9000, s, {{15, QStringLiteral("The real pipe wall thickness should be used in stress calculations.")}});
    printLine(c, 9400, s, {{15, QStringLiteral("It will be necessary to include the weight of the refractory lining "
                                               "in a piping stress calculation.")}});
    printLine(c, 9700, s, {{0, QString(23, QLatin1Char(' ')) + QString(108, QLatin1Char('_'))}});
    printLine(c, 9900, s, {{15, QStringLiteral("End")}});
    app::endReportPage();
  });
}
