// The one-page turbine and compressor nozzle load report: identification,
// the global axis and machine pictures, the nozzle inputs, each nozzle's
// check, the directional and combined checks at the balance point with a
// verdict word beside each, and the four verdict sentences. The verdict words
// come from the colour of the allowable captions on the results window.
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "app/printdata.h"
#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "modules/turbines/turbinescaptionscalc.h"
#include "modules/turbines/turbineswindows.h"

namespace {

using Page = app::ReportPage;

QString rule() { return QString(98, QLatin1Char('_')); }

// How far across a line of items reaches on the printed row that overlaps the
// band starting at rowTop (one line of the current font high), found by
// placing the items as the page does (a passed column goes to the next row)
// without printing them. 0 when the line prints nothing on that row.
double reachOnRow(kit::Canvas& c, double y, std::initializer_list<app::ReportItem> items, double rowTop) {
  const double h = c.textHeight();
  double reach = 0;
  auto note = [&] {
    if (c.currentY() < rowTop + h && c.currentY() + h > rowTop) reach = std::max(reach, c.currentX());
  };
  c.setCurrentY(y);
  c.setCurrentX(0);
  for (const app::ReportItem& i : items) {
    if (i.column > 0) {
      note();
      c.tab(i.column);
    }
    c.setCurrentX(c.currentX() + c.textWidth(i.text));
  }
  note();
  return reach;
}

}  // namespace

void compressor::Hardcopy() {
  using namespace turbines;
  auto* out = kit::Forms::load<nemaout>();
  auto o = [out](const char* n) { return kit::control<QLabel>(out, n)->text(); };
  auto oq = [out](const QString& n) { return kit::control<QLabel>(out, n)->text(); };
  // "..Exceeded" only for the failure colour itself, red as the caption
  // writer set it (shown in the shade that reads on the window).
  auto word = [out](const QString& n) {
    return kit::lettersColour(kit::control<QLabel>(out, n)) == kit::kRed ? QStringLiteral("..Exceeded")
                                                                         : QStringLiteral("....Passed");
  };
  QString t1 = title1->text(), t2 = title2->text();
  if (auto* pd = kit::Forms::find<Printdata>()) {
    t1 = pd->Txttitl1()->text();
    t2 = pd->txttitl2()->text();
    pd->hide();
  }
  const bool si = Optsi->value();
  QString title = reportTitle(source->text(), Label2->text());
  if (title.isEmpty()) title = kit::menuMailbox("progname");
  const int count = int(std::lround(kit::Val(lblnoz->text())));
  const bool row3 = count != 2, row4 = count != 2 && count != 3;
  auto f = [this](int k, int i) { return nozzleField(k, i)->text(); };

  const double s = app::startReportPage(title);
  kit::PagePrinter& printer = kit::printer();
  Page p(printer.page(), s);
  // Before a save the label holds its own caption, no file name.
  const QString file = kit::filePathShown(filename) == QLatin1String("filename") ? QString() : kit::filePathShown(filename);
  p.line(1900, {{15, QStringLiteral("File Name: ") + file}});
  p.font(8, false);
  p.line(2200, {{15, t1}});
  p.line(2500, {{15, t2}});
  // The shaft line stands on nozzle 4's row (y 3500, 10 pt): how far the
  // reference lines reach across that row, so a long name or data point does
  // not run under it.
  kit::Canvas& c = p.canvas();
  const double shaftTop = 3500 * s;
  double reach = 0;
  for (int k = 1; k <= 4; ++k) {
    if (k > 2 && !(kit::Val(f(k, 2)) > 0)) continue;
    const double y = 2900 + (k - 1) * 200;
    const std::initializer_list<app::ReportItem> items = {
        {15, QStringLiteral("Ref. nozzle %1:").arg(k)}, {35, f(k, 0)}, {70, QStringLiteral("Data Point  ") + f(k, 1)}};
    reach = std::max(reach, reachOnRow(c, y * s, items, shaftTop));
    p.line(y, items);
  }
  // The pictures at true size and at their places on the page (not scaled).
  printer.drawPicture(6620, 2440, Picture1->widthTwips(), Picture1->heightTwips(), Picture1->drawing());
  for (auto [opt, pic, axis] : {std::tuple{Optshaftx, Picture2, "X"}, std::tuple{Optshaftz, Picture3, "Z"}}) {
    if (!opt->value()) continue;
    p.font(10, true);
    const QString shaft = QStringLiteral("Shaft orientation - on %1 axis").arg(QLatin1String(axis));
    c.setCurrentX(0);
    c.tab(70);
    if (reach + c.textWidth(QStringLiteral("  ")) <= c.currentX()) {
      p.line(3500, {{70, shaft}});
    } else {  // past the reference line's end, two blanks on
      c.setCurrentY(shaftTop);
      c.setCurrentX(reach + c.textWidth(QStringLiteral("  ")));
      c.printText(shaft);
      c.newLine();
    }
    p.font(8, false);
    printer.drawPicture(8400, 2440, pic->widthTwips(), pic->heightTwips(), pic->drawing());
  }
  p.line(3700, {{15, QStringLiteral("Reference node number for Balance Point: ") + balpt->text()}});
  p.line(3900, {{15, QStringLiteral("Increasing factor applied to NEMA SM-23 (para. 8.4.6) allowable loads: fn = ") +
                         nemafac->text()}});
  p.font(10, true);
  p.line(4400, {{11, QStringLiteral("VECTORS AND LOADS:")}});
  p.font(8, false);
  p.line(4700, {{15, QStringLiteral("Vectors are FROM the nozzle TO the balance point.")}});

  // Input table.
  p.line(5000, {{28, QStringLiteral("Nom. Bore")}, {40, QStringLiteral(" Vector X")}, {52, QStringLiteral("Vector Y")},
                {64, QStringLiteral("Vector Z")}, {80, QStringLiteral("Force X")}, {92, QStringLiteral("Force Y")},
                {104, QStringLiteral("Force Z")}, {120, QStringLiteral("Mom. X")}, {132, QStringLiteral("Mom. Y")},
                {144, QStringLiteral("Mom. Z")}});
  auto inputUnits = [&](bool siUnits) {
    const QString v = siUnits ? "   (mm.)" : "   (in.)", fo = siUnits ? "  (N.)" : "  (lbf.)",
                  m = siUnits ? "  (Nm.)" : " (lb.ft.)";
    p.line(5200, {{28, QStringLiteral("    (in.)")}, {40, v}, {52, v}, {64, v}, {80, fo}, {92, fo}, {104, fo},
                  {120, m}, {132, m}, {144, m}});
  };
  if (Optsi->value()) inputUnits(true);
  if (Opteng->value()) inputUnits(false);
  for (int k = 1; k <= 4; ++k) {
    if ((k == 3 && !row3) || (k == 4 && !row4)) continue;
    p.line(5500 + (k - 1) * 250, {{15, QStringLiteral("Nozzle %1:").arg(k)}, {32, f(k, 2)}, {40, f(k, 3)},
                                  {52, f(k, 4)}, {64, f(k, 5)}, {80, f(k, 6)}, {92, f(k, 7)}, {104, f(k, 8)},
                                  {120, f(k, 9)}, {132, f(k, 10)}, {144, f(k, 11)}});
  }
  p.line(6500, {{15, rule()}});
  p.font(10, true);
  p.line(6900, {{11, QStringLiteral("CALCULATED RESULTS:")}});
  p.font(8, false);
  p.line(7200, {{15, o("Label15") + QStringLiteral("  ") + o("Label35")}});

  // Each nozzle.
  p.line(7500, {{15, QStringLiteral("EACH NOZZLE:")}, {35, QStringLiteral("Resultant")}, {49, QStringLiteral("Resultant")},
                {63, QStringLiteral("FR + (MR/3)")}, {78, QStringLiteral("        Allowable Load")}});
  p.line(7700, {{35, QStringLiteral("  Force")}, {50, QStringLiteral("Moment")}, {63, QStringLiteral("(English Units)")},
                {83, QStringLiteral("(English Units)")}});
  p.line(7900, {{35, si ? QStringLiteral("    N.") : QStringLiteral("   lbf.")},
                {50, si ? QStringLiteral("   Nm.") : QStringLiteral(" lb.ft")}, {80, QStringLiteral("    De")},
                {92, QStringLiteral("Allowable")}});
  for (int k = 1; k <= 4; ++k) {
    if ((k == 3 && !row3) || (k == 4 && !row4)) continue;
    const QString allow = QStringLiteral("lblnozzallw%1").arg(k);
    p.line(8150 + (k - 1) * 250,
           {{20, QStringLiteral("Nozzle %1:").arg(k)}, {35, oq(QStringLiteral("Lblf%1r").arg(k))},
            {50, oq(QStringLiteral("Lblm%1r").arg(k))}, {65, oq(QStringLiteral("frmr3%1").arg(k))},
            {80, oq(QStringLiteral("de%1").arg(k))}, {95, oq(allow)}, {110, word(allow)}});
  }

  // Directional.
  p.line(9200, {{15, QStringLiteral("DIRECTIONAL RESULTANTS AT BALANCE POINT  (NEMA SM-23 para 8.4.6.2): Allowable "
                                    "values referenced to the GLOBAL axis.")}});
  p.line(9500, {{35, QStringLiteral("Resultant Forces")}, {100, QStringLiteral("Resultant Moments")}});
  p.line(9700, {{48, QStringLiteral(" Actual")}, {60, QStringLiteral("Allowable")}, {115, QStringLiteral("Actual")},
                {125, QStringLiteral("Allowable")}});
  if (si)
    p.line(9900, {{48, QStringLiteral("    N.")}, {60, QStringLiteral("     N.")}, {115, QStringLiteral("   Nm.")},
                  {125, QStringLiteral("  Nm.")}});
  else
    p.line(9900, {{48, QStringLiteral("   lbf.")}, {60, QStringLiteral("    lbf.")}, {115, QStringLiteral("  lb.ft ")},
                  {125, QStringLiteral("  lb.ft ")}});
  const char* dir[3][7] = {{"X dir.", "Label46", "resfx", "allresfx", "Label50", "resmx", "allresmx"},
                           {"Y dir.", "Label48", "resfy", "allresfy", "Label51", "resmy", "allresmy"},
                           {"Z dir.", "Label49", "resfz", "allresfz", "Label52", "resmz", "allresmz"}};
  for (int r = 0; r < 3; ++r) {
    const auto& d = dir[r];
    p.line(10100 + r * 200, {{15, QString::fromLatin1(d[0])}, {25, o(d[1])}, {48, o(d[2])}, {60, o(d[3])},
                             {73, word(QString::fromLatin1(d[3]))}, {90, o(d[4])}, {115, o(d[5])}, {125, o(d[6])},
                             {137, word(QString::fromLatin1(d[6]))}});
  }
  p.line(10700, {{15, o("Label34")}});
  p.line(10900, {{15, o("Label61")}});
  const double user = kit::Val(out->dcequiv->text());
  const QString dcLine = user > 0 ? QStringLiteral("User entered value for 'equivalent circular opening' Dc = ")
                                  : QStringLiteral("Calculated 'equivalent circular opening' Dc = ");
  const double dc = user > 0 ? user : kit::Val(o("Label33"));
  p.line(11100, {{15, dcLine + QLatin1Char(' ') + kit::generalText(dc) + QStringLiteral(" in.")}});

  // Combined.
  p.line(11500, {{15, QStringLiteral("COMBINED RESULTANTS AT BALANCE POINT  (NEMA SM-23 para 8.4.6.2):")}});
  p.line(11800, {{15, QStringLiteral("Resultant Force")}, {40, QStringLiteral("Resultant Moment")},
                 {100, QStringLiteral("Fc + (Mc/2)")}, {120, QStringLiteral("Allowable")}});
  p.line(12000, {{98, QStringLiteral("(English Units)")}, {118, QStringLiteral("(English Units)")}});
  const QString engF = o("resforimp") + QStringLiteral(" lbf."), engM = o("resmomimp") + QStringLiteral(" lb.ft.");
  if (si) {
    p.line(12200, {{15, o("resfr") + QStringLiteral(" N.")}, {40, o("resmr") + QStringLiteral(" Nm.")}});
    p.line(12300, {{63, o("Label47")}, {100, o("combres")}, {120, o("comballw")}, {132, word(QStringLiteral("comballw"))}});
    p.line(12400, {{15, engF}, {40, engM}});
  } else {
    p.line(12300, {{15, engF}, {40, engM}, {63, o("Label47")}, {100, o("combres")}, {120, o("comballw")},
                   {132, word(QStringLiteral("comballw"))}});
  }
  p.line(12600, {{15, rule()}});
  p.font(10, true);
  p.line(12900, {{11, o("lblfail4")}});
  p.font(8, false);
  p.line(13200, {{15, o("lblfail1")}});
  p.line(13400, {{15, o("lblfail2")}});
  p.line(13600, {{15, o("lblfail3")}});
  double end = 13900;
  if (lastResult().fnNote) {
    // The note of the results window, on two lines of the page.
    const QString note = turbines::fnNoteText(lastResult().fnCode);
    const qsizetype cut = note.indexOf(QStringLiteral("Prior"));
    p.line(13900, {{15, note.left(cut).trimmed()}});
    p.line(14100, {{15, note.mid(cut)}});
    end = 14300;
    for (const QString& sentence : turbines::fnShareSentences(lastResult())) {
      p.line(end, {{15, sentence}});
      end += 200;
    }
    end += 100;
  }
  p.line(end, {{15, QStringLiteral("End of calculation")}});
  app::endReportPage();
}
