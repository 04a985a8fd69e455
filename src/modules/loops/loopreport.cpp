// The pipe loop report: the input window's fields as they stand, the loop and
// axis pictures, the results window's captions and a verdict per stress row.
#include "modules/loops/loopreport.h"

#include <QPointer>

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <optional>

#include "app/reportpage.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/picturebox.h"
#include "modules/loops/loopdrawings.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/pipeloop.h"

namespace loops {
namespace {

using app::printLine;

void heading(kit::Canvas& c, bool on) { c.setFont(QStringLiteral("Arial"), on ? 10 : 8, on); }

const QString kOk = QStringLiteral("   ok");
const QString kOver = QStringLiteral("**over**");

QString number(double v) { return kit::generalText(v); }

// The inputs of a run of the solver window's own inputs, in its units, where
// the input window's boxes stand on the page of its own runs: the moduli,
// section, legs and end displacements solved, and what the run took of the
// input window (the allowables giving SA; the loops' weight and friction).
void developerInputs(kit::Canvas& c, double s, const SolverInput& in, Pipeloop* input) {
  auto L = [input](const char* n) { return kit::control<QLabel>(input, n)->text(); };
  auto T = [input](const char* n) { return kit::control<QLineEdit>(input, n)->text(); };
  const QString sp = QStringLiteral(" ");
  printLine(c, 2800, s, {{10, QStringLiteral("PROPERTIES (solver window):")}});
  printLine(c, 3300, s, {{10, QStringLiteral("Ec (10^6 psi)")}, {30, number(in.ec)},
                         {60, QStringLiteral("Exp rate (mm/m)")}, {82, number(in.exrin)}});
  printLine(c, 3600, s, {{10, QStringLiteral("Eh (10^6 psi)")}, {30, number(in.eh)},
                         {60, QStringLiteral("Mom rel end A ?")},
                         {82, in.checkmom ? QStringLiteral("yes") : QStringLiteral("no")}});
  printLine(c, 3900, s, {{10, QStringLiteral("Diameter (in)")}, {30, number(in.dia)}, {60, L("Label16")},
                         {82, T("scin") + sp + L("Label36")}});
  printLine(c, 4200, s, {{10, QStringLiteral("Wall thk (in)")}, {30, number(in.wall)}, {60, L("Label35")},
                         {82, T("SHin") + sp + L("Label38")}});
  printLine(c, 4500, s, {{10, QStringLiteral("Bend rad (in)")}, {30, number(in.bendrad)},
                         {60, QStringLiteral("Fat. Factor 'f'")}, {82, T("fcin")}});
  if (in.shape != Shape::Z)
    printLine(c, 4800, s, {{10, QStringLiteral("Weight and friction: the pipe loop window's (the solver window has "
                                               "neither).")}});

  printLine(c, 2800, s, {{100, QStringLiteral("IMPOSED DISPLACEMENTS:")}});
  printLine(c, 3100, s, {{100, QStringLiteral("Anchor")}, {115, QStringLiteral("dX")}, {125, QStringLiteral("dY")},
                         {135, QStringLiteral("dZ  mm")}});
  const std::array<double, 3>* ends[2] = {&in.dA, &in.dB};
  for (int e = 0; e < 2; ++e) {
    const auto& d = *ends[e];
    printLine(c, 3400 + 300.0 * e, s, {{100, e == 0 ? QStringLiteral("Anchor A") : QStringLiteral("Anchor B")},
                                       {115, number(d[0])}, {125, number(d[1])}, {135, number(d[2])}});
  }

  printLine(c, 5400, s, {{10, QStringLiteral("GEOMETRY (legs from end A, m):")}});
  printLine(c, 5650, s, {{10, QStringLiteral("Leg")}, {16, QStringLiteral("X dir")}, {25, QStringLiteral("Y dir")},
                         {34, QStringLiteral("Z dir")}, {43, QStringLiteral("Bend rad.(in)")}});
  for (int n = 0; n < 7; ++n) {
    const auto& l = in.leg[n];
    if (l[0] == 0 && l[1] == 0 && l[2] == 0) continue;
    printLine(c, 5900 + 250.0 * n, s, {{10, QString::number(n + 1)}, {16, number(l[0])}, {25, number(l[1])},
                                       {34, number(l[2])}, {43, number(in.nodeRad[n])}});
  }
}

// The input window's boxes as its run took them.
void windowInputs(kit::Canvas& c, double s, Pipeloop* input, bool z, bool flat) {
  auto L = [input](const char* n) { return kit::control<QLabel>(input, n)->text(); };
  auto T = [input](const char* n) { return kit::control<QLineEdit>(input, n)->text(); };
  const QString sp = QStringLiteral(" "), sp2 = QStringLiteral("  ");
  printLine(c, 2800, s, {{10, QStringLiteral("PROPERTIES:")}});
  printLine(c, 3300, s, {{10, L("Label2")}, {30, T("india") + sp + L("Label18")}, {50, L("Label8")},
                         {70, T("basetemp") + sp + L("Label22")}});
  printLine(c, 3600, s, {{10, L("Label3")}, {30, T("inwall") + sp + L("Label19")}, {50, L("Label9")},
                         {70, T("Optemp") + sp + L("Label23")}});
  printLine(c, 3900, s, {{10, L("Label4")}, {30, T("inemod") + sp + L("Label20")}, {50, L("Label6")},
                         {70, T("Material")}});
  printLine(c, 4200, s, {{10, L("Label5")}, {30, T("inpois") + sp}, {50, L("Label7")},
                         {70, T("expansion") + sp + L("Label24")}});
  printLine(c, 4500, s, {{10, L("Label16")}, {30, T("scin") + sp + L("Label36")}, {50, L("Label37")},
                         {70, T("infric") + sp + L("Label55")}});
  printLine(c, 4800, s, {{10, L("Label35")}, {30, T("SHin") + sp + L("Label38")}, {50, QStringLiteral("Fat. Factor 'f'")},
                         {70, T("fcin")}});
  if (!z) {
    printLine(c, 2800, s, {{100, QStringLiteral("WEIGHT LOADS:")}});
    printLine(c, 3100, s, {{115, QStringLiteral("Mass")}, {135, QStringLiteral("Thickness")}});
    printLine(c, 3400, s, {{100, L("Label62")}, {115, T("pwgt") + sp + L("Label56")}, {135, L("Label63") + sp + L("Label18")}});
    printLine(c, 3700, s, {{100, L("Label59")}, {115, T("fwgt") + sp + L("Label56")}});
    printLine(c, 4000, s, {{100, L("Label60")}, {115, T("iwgt") + sp + L("Label56")}, {135, T("ithk") + sp + L("Label18")}});
    printLine(c, 4300, s, {{100, L("Label61")}, {115, T("cwgt") + sp + L("Label56")}, {135, T("cthk") + sp + L("Label18")}});
  } else {
    printLine(c, 2800, s, {{100, QStringLiteral("IMPOSED DISPLACEMENTS:")}});
    printLine(c, 3100, s, {{100, QStringLiteral("Anchor A")}, {115, QStringLiteral("dX")}, {125, QStringLiteral("dY")},
                           {135, QStringLiteral("dZ") + sp2 + L("Label18")}});
    printLine(c, 3400, s, {{100, QStringLiteral("Anchor A")}, {115, T("dxa")}, {125, T("dya")}, {135, T("dza")}});
    printLine(c, 3700, s, {{100, QStringLiteral("Anchor B")}, {115, T("dxb")}, {125, T("dyb")}, {135, T("dzb")}});
  }

  printLine(c, 5400, s, {{10, QStringLiteral("GEOMETRY:")}});
  printLine(c, 5800, s, {{10, L("Label11")},
                         {30, T("indima") + sp + L("Label25") + sp2 +
                                  (z ? QStringLiteral(" ") : QStringLiteral(" (Primary expansion length)"))}});
  printLine(c, 6100, s, {{10, L("Label12")}, {30, T("indimb") + sp + L("Label26")}});
  printLine(c, 6400, s, {{10, L("Label13")}, {30, T("indimc") + sp + L("Label27")}});
  if (!z) printLine(c, 6700, s, {{10, L("Label14")}, {30, T("indimd") + sp + L("Label28")}});
  if (!z && !flat) printLine(c, 7000, s, {{10, L("Label15")}, {30, T("indime") + sp + L("Label29")}});
  printLine(c, 7300, s, {{10, L("Label17")}, {30, T("inrad") + sp + L("Label21")}});
}

// The notes of the run, printed under the chord table they qualify (D/t past
// Table D300's range, the chord model apart from the arcs or without a
// solution, a release of end A), each broken into lines within the page's
// rule; the y under the last.
double notes(kit::Canvas& c, double s, Loopin3* results, double y) {
  for (const char* n : {"dtnote", "relA"}) {
    const QString text = kit::control<QLabel>(results, n)->text();
    if (text.isEmpty()) continue;
    y = app::printWrapped(c, y, s, 10, text, 10000, 250);
  }
  return y;
}

}  // namespace

void printReport(Loopin3* results, Pipeloop* input) {
  if (!results || !input) return;
  // The results window stays as the inputs change: the run stands while
  // they are those of its Execute.
  const QPointer<Pipeloop> in(input);
  app::runReport(app::PrintedRun(results->Hardcopy, [in] { return in && !in->inputsChangedSinceRun(); }),
                 [results, input] {
    const Shape shape = input->shape();
    const bool z = shape == Shape::Z, flat = shape == Shape::Flat;
    QString title;
    if (shape == Shape::Set45) title = QStringLiteral("PIPE LOOP FORCES, DISPLACEMENTS AND STRESSES, 45 Deg. OFFSET");
    if (shape == Shape::SixEll) title = QStringLiteral("PIPE LOOP FORCES, DISPLACEMENTS AND STRESSES, 6 x 90 Deg. ELBOWS");
    if (flat) title = QStringLiteral("PIPE LOOP FORCES, DISPLACEMENTS AND STRESSES, 4 x 90 Deg. ELBOWS");
    if (z) title = QStringLiteral("'Z' OFFSET FORCES, MOMENTS AND STRESSES");
    const double s = app::startReportPage(title);
    kit::PagePrinter& printer = kit::printer();
    kit::Canvas& c = printer.page();
    auto L = [input](const char* n) { return kit::control<QLabel>(input, n)->text(); };
    auto T = [input](const char* n) { return kit::control<QLineEdit>(input, n)->text(); };
    auto R = [results](const char* n) { return kit::control<QLabel>(results, n)->text(); };
    const QString sp = QStringLiteral(" "), sp2 = QStringLiteral("  ");

    // Before the first save the label holds its placeholder: no file to name.
    // A run of the solver window's own inputs is no run of the file's: its
    // page names no file and lists that window's inputs.
    const std::optional<SolverInput>& developer = results->developerRun();
    const QString path = kit::filePathShown(kit::control<QLabel>(input, "filename"));
    const QString file = path == QLatin1String("filename") || developer ? QString() : path;
    printLine(c, 1900, s, {{10, T("titl1")}, {80, file.isEmpty() ? file : QStringLiteral("Filename:   ") + file}});
    printLine(c, 2100, s, {{10, T("titl2")}});
    heading(c, true);
    printLine(c, 2400, s, {{8, developer ? QStringLiteral("INPUT DATA: DEVELOPER VIEW RUN (the solver window's inputs)")
                                         : QStringLiteral("INPUT DATA:")}});
    heading(c, false);

    // The pictures, drawn at their own size by the windows' drawing code.
    printer.drawPicture(5000 * s, 5000 * s, 5355, 3255, [shape](kit::Canvas& k) { drawLoop(k, shape); });
    printer.drawPicture(8750 * s, 4800 * s, 855, 735, [](kit::Canvas& k) { drawAxes(k); });

    if (developer) developerInputs(c, s, *developer, input);
    else windowInputs(c, s, input, z, flat);
    const QString rule(114, QLatin1Char('_'));
    printLine(c, 8000, s, {{10, rule}});

    heading(c, true);
    printLine(c, 8400, s, {{8, QStringLiteral("RESULTS:")}});
    heading(c, false);
    printLine(c, 8800, s, {{10, QStringLiteral("Allowable stresses and calculated stresses are in accordance with ASME B31.3 methods.")}});
    printLine(c, 9000, s, {{10, QStringLiteral("Allowable Stress Range SA =") + sp + R("allstr") + sp + R("Label42")}});
    // The verdict: the true arcs' governing stress, the peak along the line
    // (the model of record, which gives the end loads too).
    printLine(c, 9200, s, {{10, QStringLiteral("True arcs, governing: ") + R("arcstr") +
                                    QStringLiteral(".   Overstressed points: ") + R("ottflag")}});
    // The chord model's table, with the three points it takes on each elbow.
    printLine(c, 9400, s, {{10, QStringLiteral("ELEMENT STRESSES, CHORD MODEL:")}});
    printLine(c, 9600, s, {{10, QStringLiteral("Stresses are calculated at three points on each elbow centreline.")}});
    const QString unit = QStringLiteral("(") + R("Label10") + QStringLiteral(")");
    printLine(c, 9900, s, {{10, QStringLiteral("Node")}, {20, QStringLiteral("Start ") + unit},
                           {40, QStringLiteral("Midpoint ") + unit}, {60, QStringLiteral("End ") + unit},
                           {80, QStringLiteral("Status")}});

    struct StressRow {
      double y;
      const char* node;
      const char *start, *mid, *end;
      bool printed;
    };
    const StressRow rows[9] = {
        {10200, "Labela", "strA", nullptr, nullptr, true},
        {10500, "Labelb", "b1start", "b1mid", "b1end", true},
        {10800, "Labelc", "b2start", "b2mid", "b2end", true},
        {11100, "Labeld", "b3start", "b3mid", "b3end", !flat},
        {11400, "Labele", nullptr, "mids", nullptr, !z},
        {11700, "Labelf", "b4start", "b4mid", "b4end", !z && !flat},
        {12000, "Labelg", "b5start", "b5mid", "b5end", !z},
        {12300, "Labelh", "b6start", "b6mid", "b6end", !z},
        {12600, "Labeli", nullptr, nullptr, "strB", !z},
    };
    auto cell = [&](const char* n) { return n ? R(n) : QString(); };
    // A chord model with no solution has no stress to judge: its rows stand
    // empty, the notes under them say why.
    const bool chord = results->chordSolved();
    for (const StressRow& r : rows) {
      if (!r.printed) continue;
      // The verdict of the screen's colour: a stress above SA before rounding.
      bool over = false;
      for (const char* n : {r.start, r.mid, r.end})
        if (n && results->over(QString::fromLatin1(n))) over = true;
      printLine(c, r.y, s, {{10, R(r.node)}, {20, cell(r.start)}, {40, cell(r.mid)}, {60, cell(r.end)},
                            {80, !chord ? QString() : over ? kOver : kOk}});
    }

    if (!z) {
      printLine(c, 9600, s, {{100, QStringLiteral("END LOADS (TRUE ARCS):")}});
      printLine(c, 9900, s, {{100, R("Label5")}, {130, R("fric") + sp2 + R("Label15")}});
      printLine(c, 10200, s, {{100, R("Label13")}, {130, R("thermal") + sp2 + R("Label16")}});
      printLine(c, 10500, s, {{100, R("Label14")}, {130, R("netforce") + sp2 + R("Label33")}});
      printLine(c, 10800, s, {{100, R("Label35")}});
      printLine(c, 11100, s, {{100, R("Label2")}, {130, R("netwgt") + sp2 + R("Label34")}});
      // The guided run's growth is the input window's; a developer run's
      // end displacements are listed with its inputs.
      if (!developer) {
        printLine(c, 11700, s, {{100, QStringLiteral("DISPLACEMENTS:")}});
        printLine(c, 12000, s, {{100, R("Label38")}, {130, R("expguide") + sp2 + R("Label40")}});
        printLine(c, 12300, s, {{100, R("Label39")}, {130, R("expelbow") + sp2 + R("Label41")}});
      }
      const double y = notes(c, s, results, 12900);
      printLine(c, y, s, {{10, rule}});
      printLine(c, y + 300, s, {{15, QStringLiteral("Anchor loads may be balanced during operation in symmetical "
                                                    "systems, however un-balanced start-up loads may be considerable.")}});
      printLine(c, y + 600, s, {{15, QStringLiteral("End")}});
    } else {
      // The end forces and moments under the notes of the table above them.
      const double y = std::max(notes(c, s, results, 11400), 11700.0) - 11700;
      printLine(c, 11700 + y, s, {{10, QStringLiteral("END FORCES AND MOMENTS (TRUE ARCS):")}});
      const QString f = QStringLiteral("(") + R("Label28") + QStringLiteral(")");
      const QString m = QStringLiteral("(") + R("Label32") + QStringLiteral(")");
      printLine(c, 12000 + y, s, {{20, QStringLiteral("Fx ") + f}, {40, QStringLiteral("Fy ") + f},
                                  {60, QStringLiteral("Fz ") + f}, {80, QStringLiteral("Mx ") + m},
                                  {100, QStringLiteral("My ") + m}, {120, QStringLiteral("Mz ") + m}});
      printLine(c, 12300 + y, s, {{10, R("Label46")}, {20, R("fxa")}, {40, R("fya")}, {60, R("fza")}, {80, R("mxa")},
                                  {100, R("mya")}, {120, R("mza")}});
      printLine(c, 12600 + y, s, {{10, R("Label47")}, {20, R("fxb")}, {40, R("fyb")}, {60, R("fzb")}, {80, R("mxb")},
                                  {100, R("myb")}, {120, R("mzb")}});
      printLine(c, 12900 + y, s, {{10, rule}});
      printLine(c, 13100 + y, s, {{10, QStringLiteral("End")}});
    }
    app::endReportPage();
  });
}

}  // namespace loops
