// The span chart report and the sloping line report: one page each, the
// shared head (file name, titles, pipe spec, input data as typed), then the
// chart of governing spans or the sloping line body. Every figure is a
// caption the window shows or a value the span run stored.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <initializer_list>

#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "modules/spans/spancaptionscalc.h"
#include "modules/spans/spanwindows.h"

namespace {

using Page = app::ReportPage;

QString cap(const QWidget* w, const char* n) { return kit::control<QWidget>(w, n)->property("text").toString(); }
// A value with its unit: the text as typed, two blanks, the unit caption.
QString withUnit(const QWidget* w, const char* field, const char* unit) {
  return cap(w, field) + QStringLiteral("  ") + cap(w, unit);
}
QString rule() { return QString(23, QLatin1Char(' ')) + QString(108, QLatin1Char('_')); }

// The report head and input data, shared by both reports; leaves Arial 8.
Page header(spanchart* w, const QString& title, const QString& heading) {
  const double scale = app::startReportPage(title);
  Page p(kit::printer().page(), scale);
  // Before the first save the label holds its placeholder: no file to name.
  const QString path = kit::filePathShown(w->filename);
  const QString file = path == QLatin1String("File name") ? QString() : path;
  p.line(1900, {{15, file.isEmpty() ? file : QStringLiteral("File Name: ") + file}});
  p.font(8, false);
  p.here({{0, QStringLiteral(" ")}});
  p.line(2200, {{15, cap(w, "titl1")}});
  p.line(2400, {{15, cap(w, "titl2")}});
  p.font(10, true);
  p.line(2700, {{11, QStringLiteral("PIPE SPEC NAME:")}, {0, QStringLiteral("    ") + cap(w, "pipspec")}});
  p.line(3100, {{11, QStringLiteral("INPUT DATA:")}});
  p.font(8, false);
  p.here({{0, QStringLiteral(" ")}});
  const QString colon = QStringLiteral(":");
  p.line(3400, {{15, cap(w, "Label28") + colon}, {38, cap(w, "pipename")}, {58, cap(w, "Label8") + colon},
                {82, cap(w, "insulname")}, {103, cap(w, "Label29") + colon}, {126, cap(w, "cladname")}});
  p.line(3600, {{15, cap(w, "Label26") + colon}, {38, withUnit(w, "pipedensin", "Label27")},
                {58, cap(w, "Label4")}, {82, withUnit(w, "insuldensin", "Label6")}, {103, cap(w, "Label31")},
                {126, withUnit(w, "claddensin", "Label32")}});
  p.line(3800, {{15, cap(w, "Label15") + colon}, {38, withUnit(w, "corin", "Label11")}, {58, cap(w, "Label5")},
                {82, withUnit(w, "insulthkin", "Label7")}, {103, cap(w, "Label30")},
                {126, withUnit(w, "cladthkin", "Label33")}});
  const QString tol = cap(w, "tolin") + QStringLiteral(" %");
  p.line(4000, {{15, cap(w, "Label14")}, {38, tol}});
  // The support's length and width and the deflection limit where the case
  // has them: a sloping line of a given slope hides them (its spans are the
  // slope's alone), and what they still hold is no part of it.
  const bool support = kit::control<QWidget>(w, "dimlin")->isVisibleTo(w);
  if (support)
    p.line(4200, {{15, cap(w, "Label16")}, {38, withUnit(w, "stressin", "Label12")}, {58, cap(w, "Label19") + colon},
                  {82, withUnit(w, "dimlin", "Label22")}, {103, cap(w, "Label24") + colon},
                  {126, withUnit(w, "liqdensin", "Label25")}});
  else
    p.line(4200, {{15, cap(w, "Label16")}, {38, withUnit(w, "stressin", "Label12")}, {103, cap(w, "Label24") + colon},
                  {126, withUnit(w, "liqdensin", "Label25")}});
  // The tolerance once, on its own line above.
  if (support)
    p.line(4400, {{58, cap(w, "Label20") + colon},
                  {82, withUnit(w, "dimbin", "Label23")}, {103, cap(w, "Label18") + colon},
                  {126, withUnit(w, "deflin", "Label21")}});
  p.line(4600, {{15, cap(w, "Label17")}, {38, withUnit(w, "modin", "Label13")}});
  p.line(4800, {{0, rule()}});
  p.font(10, true);
  p.line(5100, {{11, heading}});
  p.font(8, false);
  p.here({{0, QStringLiteral(" ")}});
  return p;
}

}  // namespace

void spanchart::printChart() {
  const bool inSi = Optsi->value();
  const QString unit = inSi ? QStringLiteral("m") : QStringLiteral("ft.");
  Page p = header(this, QStringLiteral("PIPE SPAN CHART"), QStringLiteral("ALLOWABLE PIPE SPANS"));
  p.line(5500, {{15, QStringLiteral("Nom. Pipe")}, {30, QStringLiteral("Out. Dia.")}, {45, QStringLiteral("Wall Thk.")},
                {59, QStringLiteral("Pipe Only")}, {83, QStringLiteral("Pipe ")}, {106, QStringLiteral("Pipe ")},
                {128, QStringLiteral("Pipe + Insul.")}});
  p.line(5700, {{15, QStringLiteral("Size (in)")}, {30, cap(this, "Label40")}, {45, cap(this, "Label41")},
                {59, QString()}, {81, QStringLiteral("+ Insul")}, {103, QStringLiteral("+ Contents")},
                {128, QStringLiteral("+ Contents")}});
  const QString u = QStringLiteral("  (") + unit + QStringLiteral(")");
  p.line(5900, {{61, u}, {82, u}, {106, u}, {130, u}});
  p.line(6100, {{0, rule()}});
  const spans::Common c = spans::loaddata(chartInput_);
  // A row whose number is no nominal size, taken as the outside diameter, is
  // marked and the mark said under the chart.
  const QList<int> taken = spans::takenRows(rowTexts(Pin), rowTexts(Din), inSi);
  for (int k = 0; k < chart_.rows; ++k) {
    const QStringList cells = spans::chartCells(chart_.row[k], c.rowod[k], c.rowwall[k], inSi);
    const QString size = Pin[k]->text() + (taken.contains(k) ? QStringLiteral(" #") : QString());
    p.line(6500 + 300.0 * k, {{15, size}, {30, cells[0]}, {45, cells[1]}, {60, cells[2]}, {83, cells[3]},
                              {106, cells[4]}, {130, cells[5]}});
  }
  if (chartInput_.end == spans::End::Simple) {
    p.line(13700, {{15, QStringLiteral("Results based on simply supported beam theory, generally conservative.")}});
  } else if (chartInput_.end == spans::End::Fixed) {
    p.line(13700, {{15, QStringLiteral("Results based on FIXED END beam theory.")}});
    p.line(13900, {{15, QStringLiteral("These results ARE NOT conservative and should be applied only to long, "
                                       "continuous spans as found in pipe racks.")}});
  } else {
    p.line(13700, {{15, QStringLiteral("Results based on beam equations representing end conditions between simply "
                                       "supported and fully fixed ends ")}});
    p.line(13900, {{15, QStringLiteral("as recommended in Section 8 of Kellogg Design of Piping Systems.")}});
  }
  p.line(12500, {{0, rule()}});
  p.line(12800, {{15, QStringLiteral("Limit Symbols:")}, {35, QStringLiteral("* = limited by bending stress.")}});
  p.line(13100, {{35, QStringLiteral("~ = limited by deflection.")}});
  p.line(13400, {{35, QStringLiteral("^ = limited by local indentation.")}});
  if (std::any_of(taken.begin(), taken.end(), [this](int k) { return k < chart_.rows; })) {
    p.line(12800, {{80, QStringLiteral("# = not a nominal size of ASME B36.10M or B36.19M:")}});
    p.line(13100, {{83, QStringLiteral("the number is taken as the outside diameter.")}});
  }
  app::endReportPage();
}

void spanchart::printSlope() {
  Page p = header(this, QStringLiteral("CALCULATION FOR A SLOPING LINE AVOIDING POCKETS"),
                  QStringLiteral("POCKET FREE SLOPING LINE CALCULATION"));
  const QWidget* w = this;
  auto data = [&](double y, const char* label, const QString& value, const char* unit) {
    p.line(y, {{15, cap(w, label)}, {40, value + QStringLiteral(" ") + cap(w, unit)}});
  };
  const bool two = Option2->value();
  data(5500, "Label45", slpdo->text(), "Label47");
  data(5800, "Label46", slwt->text(), "Label48");
  if (two) data(6100, "Label49", slope->text(), "Label50");
  data(6400, "Label51", cap(w, "slwtmin"), "Label53");
  data(6700, "Label52", cap(w, "Label68"), "Label87");
  data(7000, "Label86", cap(w, "Label69"), "Label88");
  auto br = [&](const char* l) { return QStringLiteral("(") + cap(w, l) + QStringLiteral(")"); };
  p.font(10, true);
  if (!two) {
    p.line(7500, {{11, QStringLiteral("REQUIRED SLOPE TO AVOID POCKETS IN MAXIMUM ALLOWED SPANS:")}});
    p.line(7900, {{30, QStringLiteral("SIMPLY SUPPORTED")}, {72, QStringLiteral("FIXED ENDS")}});
    p.line(8200, {{29, cap(w, "Label78")}, {46, cap(w, "Label79")}, {66, cap(w, "Label80")}, {83, cap(w, "Label81")}});
    p.font(8, false);
    p.here({{0, QStringLiteral(" ")}});
    p.line(8400, {{42, br("Label82")}, {58, br("Label83")}, {92, br("Label84")}, {108, br("Label85")}});
    p.line(8800, {{15, cap(w, "Label54")}, {40, cap(w, "slspanpos")}, {60, cap(w, "slpos")},
                  {90, cap(w, "slspanpof")}, {110, cap(w, "slpof")}});
    p.line(9100, {{15, cap(w, "Label55")}, {40, cap(w, "slspanpis")}, {60, cap(w, "slpis")},
                  {90, cap(w, "slspanpif")}, {110, cap(w, "slpif")}});
  } else {
    p.line(7500, {{11, QStringLiteral("MAXIMUM ALLOWED SPANS FOR A USER DEFINED SLOPE:")}});
    p.line(7900, {{24, QStringLiteral("SIMPLY SUPPORTED")}, {65, QStringLiteral("FIXED ENDS")}});
    p.line(8200, {{29, cap(w, "Label78")}, {66, cap(w, "Label80")}});
    p.font(8, false);
    p.here({{0, QStringLiteral(" ")}});
    p.line(8400, {{40, br("Label82")}, {92, br("Label84")}});
    p.line(8800, {{15, cap(w, "Label54")}, {40, cap(w, "slspanpos")}, {90, cap(w, "slspanpof")}});
    p.line(9100, {{15, cap(w, "Label55")}, {40, cap(w, "slspanpis")}, {90, cap(w, "slspanpif")}});
  }
  p.line(10000, {{15, QStringLiteral("Results based on FIXED END beam theory ARE NOT conservative and should be ")}});
  p.line(10200, {{15, QStringLiteral("applied only to long, continuous spans as found in pipe racks.")}});
  if (two) {
    p.line(10600, {{15, QStringLiteral("THE MAXIMUM SPANS QUOTED ARE A FUNCTION OF THE USER DEFINED SLOPE ONLY. ")}});
    p.line(10900, {{15, QStringLiteral("SPANS LIMITED BY STRESS, DEFLECTION OR INDENTATION MAY BE SMALLER AND")}});
    p.line(11200, {{15, QStringLiteral("MUST BE CHECKED BY SELECTING THE OPTION FROM INPUT.")}});
  }
  app::endReportPage();
}
