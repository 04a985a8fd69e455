// The clamp connector report: one page with the page header, the inputs as
// typed, the allowables, the intermediate design data of both results
// windows, the stress table against its allowables, the summary and the two
// key diagrams of the printed output window at true size. Every figure is a
// field's text or a caption as the windows show it.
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
#include "modules/clamp/clampconnin.h"
#include "modules/clamp/clamprint.h"
#include "modules/clamp/clampwindows.h"

namespace {

const char* const kReportTitle = "Clamp Connector Design and Analysis to ASME VIII Div. 1 (2013) Appendix 24";
// The left edge of the key diagrams, page twips.
constexpr double kKeyDiagramX = 6750;

using Page = app::ReportPage;
using Items = std::initializer_list<app::ReportItem>;

// One report line at y twips times the page scale, each item at its print
// column. An item whose column the line has already passed follows the
// previous item after one blank on the same line: taken to the next line it
// would print over the row 200 twips below (the corrosion allowance's long
// unit text on the hub side passes the gasket's column).
void row(Page& p, double y, Items items) {
  kit::Canvas& c = p.canvas();
  c.setCurrentY(y * p.scale());
  c.setCurrentX(0);
  for (const app::ReportItem& i : items) {
    if (i.column > 0) {
      const double x = c.currentX(), line = c.currentY();
      c.tab(i.column);
      if (c.currentY() != line) {
        c.setCurrentY(line);
        c.setCurrentX(x + c.textWidth(QStringLiteral(" ")));
      }
    }
    c.printText(i.text);
  }
  c.newLine();
}

QString L(const char* s) { return QString::fromLatin1(s); }

// A text field's text or a label's caption.
QString text(kit::Form* w, const char* name) { return kit::control<QWidget>(w, name)->property("text").toString(); }

// "literal", value, " ", unit: one input or result with its unit.
QString item(const char* literal, kit::Form* w, const char* value, kit::Form* uw, const char* unit) {
  return L(literal) + text(w, value) + QStringLiteral(" ") + text(uw, unit);
}

// `text` at `column` from row y down, 200 twips a line, broken between words
// so that no line passes `right` (page twips times the page scale); returns
// the row after the last.
double wrapped(Page& p, double y, int column, const QString& text, double right) {
  kit::Canvas& c = p.canvas();
  c.setCurrentX(0);
  c.tab(column);
  const double room = right - c.currentX();
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && c.textWidth(longer) > room) {
      row(p, y, {{column, line}});
      y += 200;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) row(p, y, {{column, line}});
  return y + 200;
}

// A key diagram of the printed output window through the picture print
// position, at (x, y) times the page scale.
void keyDiagram(const kit::PictureBox* source, double x, double y, double scale) {
  printcontrol* pc = kit::form<printcontrol>();
  pc->printposx()->setText(QString::number(x * scale, 'g', 9));
  pc->printposy()->setText(QString::number(y * scale, 'g', 9));
  kit::placeTwips(pc->Picture1(), 0, 0, source->widthTwips(), source->heightTwips());
  pc->Picture1()->setDrawing(source->drawing());
  app::printpicture(kit::printer(), *pc->Picture1());
  kit::Forms::unload(pc);
}

}  // namespace

void clampconnout::hardcopyclconn() {
  // The windows of this run: its print window and intermediate results.
  auto* in = kit::Forms::find<clampconnin>();
  auto* keys = kit::Forms::ofRun<clamprint>(runShown());
  kit::Form* aux = kit::Forms::ofRun<clampconnaux>(runShown());
  if (!in || !keys || !aux) return;
  kit::Form* out = this;
  const bool printed = app::runReport(app::PrintedRun(runShown()), [&] {
    run_.pageScale = app::startReportPage(L(kReportTitle));
    kit::Canvas& c = kit::printer().page();
    c.resetScale();
    Page p(c, run_.pageScale);

    // Title block.
    // Before a save or a load the label holds its placeholder: no file to name.
    const QString file = kit::filePathShown(kit::control<QLabel>(in, "filename")).trimmed();
    if (!file.isEmpty() && file != QLatin1String(clampconnin::kNoFile))
      row(p, 1850, {{15, QStringLiteral("File Name: ") + file}});
    p.font(8, false);
    row(p, 2100, {{15, text(in, "titline1")}});
    row(p, 2350, {{15, text(in, "titline2")}});
    p.font(10, true);
    if (in->Optprs->isChecked()) row(p, 2650, {{11, QStringLiteral("Load case: Pressure only.")}});
    if (in->Optcomb->isChecked())
      row(p, 2650, {{11, QStringLiteral("Load case: Combined loads (including displacement).")}});
    row(p, 3000, {{11, QStringLiteral("INPUT DATA:")}});

    // Inputs: hub, clamp and gasket, bolts and loads.
    p.font(8, false);
    struct Cell {
      const char *literal, *value, *unit;  // unit: a label of the input window, or a literal after '='
    };
    const auto cell = [&](const Cell& k) -> QString {
      if (!k.literal) return QString();
      QString s = L(k.literal);
      if (k.value) s += text(in, k.value);
      if (k.unit) s += QStringLiteral(" ") + (k.unit[0] == '=' ? L(k.unit + 1) : text(in, k.unit));
      return s;
    };
    struct InRow {
      double y;
      Cell hub, clamp, bolts;
    };
    const InRow inputs[] = {
        {3300, {"HUB:", nullptr, nullptr}, {"CLAMP:", nullptr, nullptr}, {"BOLTS:", nullptr, nullptr}},
        {3500, {"D  = ", "hubdo", "Label85"}, {"Bc = ", "clpbc", "Label85"}, {"Bolt Dia Bd = ", "boltbd", "Label85"}},
        {3700, {"A  = ", "huba", "Label85"}, {"Cw = ", "clpcw", "Label85"}, {"Bolt Area Ab = ", "boltab", "Label67"}},
        {3900, {"B  = ", "hubb", "Label85"}, {"Ci = ", "clpci", "Label85"}, {"Bolts per lug= ", "boltn", nullptr}},
        {4100, {"N  = ", "hubn", "Label85"}, {"La = ", "clpla", "Label85"}, {}},
        {4300, {"T  = ", "hubt", "Label85"}, {"Lh = ", "clplh", "Label85"}, {"LOADS:", nullptr, nullptr}},
        {4500, {"h  = ", "hubh", "Label85"}, {"lc = ", "clplc", "Label85"}, {"Pressure = ", "prs", "Label80"}},
        {4700, {"g0 = ", "hubg0", "Label85"}, {"Ct = ", "clpct", "Label85"}, {"Longit. Moment = ", "mb", "Label81"}},
        {4900, {"g1 = ", "hubg1", "Label85"}, {"GASKET: ", nullptr, nullptr}, {"Axial force = ", "fa", "Label83"}},
        {5100, {"g2 = ", "hubg2", "Label85"}, {"Gasket OD = ", "gaskod", "Label85"}, {}},
        {5300, {"ca = ", "hubca", "Label85"}, {"Gasket ID = ", "gaskid", "Label85"}, {}},
        {5500, {"Angle mu = ", "hubmu", "=deg."}, {"Gasket 'y' = ", "gasky", "Label58"}, {}},
        {5700, {"Angle phi= ", "hubphi", "=deg."}, {"Gasket 'm' = ", "gaskm", "="}, {}},
        {5900, {"hn = ", "hubhn", "Label85"}, {"Thk.    tg = ", "gasktg", "Label85"}, {}},
    };
    for (const InRow& r : inputs) {
      QString hub = cell(r.hub);
      if (r.y == 5300) hub += QStringLiteral(" (corr. allw.)");
      if (r.bolts.literal)
        row(p, r.y, {{17, hub}, {43, cell(r.clamp)}, {70, cell(r.bolts)}});
      else
        row(p, r.y, {{17, hub}, {43, cell(r.clamp)}});
    }

    // Under the loads they weigh, how their signs are taken, as the input
    // window says it beside them, clear of the key diagram.
    if (in->Optcomb->isChecked())
      wrapped(p, 5100, 70, text(in, "lblsigns"), (kKeyDiagramX - 150) * run_.pageScale);

    // Allowables: COLD the assembly (SA), HOT the operating (SO) values.
    const QString stressUnit = text(in, "Label58");
    row(p, 6200, {{17, QStringLiteral("ALLOW. STRESS:")},
                  {43, QStringLiteral("COLD  (") + stressUnit + QStringLiteral(")")},
                  {70, QStringLiteral("HOT (") + stressUnit + QStringLiteral(")")}});
    const struct {
      double y;
      const char *part, *sa, *saName, *so, *soName;
    } allows[] = {{6400, "HUB:", "SA(h)= ", "hubsa", "SO(h)= ", "hubso"},
                  {6600, "CLAMP:", "SA(c)= ", "clpsa", "SO(c)= ", "clpso"},
                  {6800, "BOLTS:", "SA(b)= ", "boltsa", "SO(b)= ", "boltso"}};
    for (const auto& a : allows)
      row(p, a.y, {{25, L(a.part)}, {43, L(a.sa) + text(in, a.saName)}, {70, L(a.so) + text(in, a.soName)}});

    // Intermediate design data.
    p.font(10, true);
    row(p, 7200, {{11, QStringLiteral("INTERMEDIATE DESIGN DATA:")}});
    p.font(8, false);
    row(p, 7500, {{17, QStringLiteral("Dimensions:")}, {52, QStringLiteral("Load data:")}});
    const auto o = [&](const char* literal, const char* value, const char* unit) {
      return item(literal, out, value, out, unit);
    };
    row(p, 7700, {{17, o("b = ", "Label83", "Label108")}, {43, o("P  = ", "Label86", "Label109")},
                  {70, o("H  = ", "Label89", "Label110")}});
    row(p, 7900, {{17, o("C = ", "Label84", "Label108")}, {43, o("Peq= ", "Label87", "Label109")},
                  {70, o("Hp = ", "Label90", "Label110")}});
    row(p, 8100, {{17, o("G = ", "Label85", "Label108")}, {43, o("Pd = ", "Label88", "Label109")},
                  {70, o("Hm = ", "Label91", "Label110")}});
    row(p, 8400, {{17, QStringLiteral("Code Forces")}, {52, QStringLiteral("Bolt Requirements:")},
                  {87, QStringLiteral("Moment Loads:")}, {122, QStringLiteral("Shear Loads:")}});
    row(p, 8600, {{17, o("Wm1  = ", "Label92", "Label110")}, {52, o("Am1 = ", "Label97", "Label111")},
                  {87, o("Masm  = ", "Label102", "Label112")}, {122, o("Qasm = ", "Label106", "Label113")}});
    row(p, 8800, {{17, o("Wm2  = ", "Label93", "Label110")}, {52, o("Am2 = ", "Label98", "Label111")},
                  {87, o("Mop     = ", "Label103", "Label112")}, {122, o("Qop   = ", "Label107", "Label113")}});
    row(p, 9000, {{17, o("Wm3  = ", "Label94", "Label110")}, {52, o("Am3 = ", "Label99", "Label111")},
                  {87, o("MHasm = ", "Label104", "Label112")}});
    row(p, 9200, {{17, o("Wop   = ", "Label95", "Label110")}, {52, o("Am  = ", "Label100", "Label111")},
                  {87, o("MHop  = ", "Label105", "Label112")}});
    row(p, 9400, {{17, o("Wasm = ", "Label96", "Label110")}, {52, o("Ab  = ", "Label101", "Label111")}});
    row(p, 9900, {{17, QStringLiteral("Internal Moments")}, {87, QStringLiteral("Shape factors:")}});
    const auto a = [&](const char* literal, const char* value, const char* unit) {
      return item(literal, aux, value, aux, unit);
    };
    row(p, 10100, {{17, a("MD = ", "md", "Label19")}, {52, a("MF = ", "mf", "Label19")},
                   {87, QStringLiteral("g1/g0 = ") + text(aux, "gg0")}, {122, a("f(act) = ", "ffact", "Label37")}});
    row(p, 10300, {{17, a("MG = ", "mg", "Label19")}, {52, a("MP = ", "mp", "Label19")},
                   {87, QStringLiteral("h/h0   = ") + text(aux, "hh0")}, {122, a("alpha = ", "alpha", "Label32")}});
    row(p, 10500, {{17, a("MT = ", "mt", "Label19")}, {52, a("MR = ", "mr", "Label19")},
                   {87, a(" f       = ", "fff", "Label34")}});
    const QString rule(98, QLatin1Char('_'));
    row(p, 10700, {{15, rule}});

    // Calculated stresses against their allowables.
    p.font(10, true);
    row(p, 11000, {{11, QStringLiteral("CALCULATED STRESS:")}});
    p.font(8, false);
    row(p, 11200, {{50, QStringLiteral("Assembly")}, {75, QStringLiteral("Allowable")},
                   {100, QStringLiteral("Operating")}, {125, QStringLiteral("Allowable")}});
    const QString unit = QStringLiteral("   ") + text(out, "Label51");
    row(p, 11400, {{11, QString(12, QLatin1Char(' '))}, {50, unit}, {75, unit}, {100, unit}, {125, unit}});
    const auto label = [&](int n) { return text(out, QStringLiteral("Label%1").arg(n).toLatin1().constData()); };
    for (int k = 1; k <= 9; ++k)
      row(p, 11400 + 200 * k, {{17, label(1 + k)}, {50, label(10 + k)}, {75, label(20 + k)},
                               {100, label(30 + k)}, {125, label(40 + k)}});
    row(p, 13400, {{15, rule}});

    // Summary.
    row(p, 13700, {{17, QStringLiteral("SUMMARY:  ") + stressok->text()}});
    if (!Label133->isHidden()) row(p, 13900, {{17, QString(20, QLatin1Char(' ')) + Label133->text()}});
    if (!Label132->isHidden()) row(p, 14100, {{17, QString(20, QLatin1Char(' ')) + Label132->text()}});

    // The key diagrams after the text, at true size.
    keyDiagram(keys->Picture1, kKeyDiagramX, 2000, run_.pageScale);
    keyDiagram(keys->Picture2, kKeyDiagramX, 4000, run_.pageScale);
    app::endReportPage();
  });
  if (printed) kit::Forms::unload(QString::fromLatin1(clamprint::kName));
}
