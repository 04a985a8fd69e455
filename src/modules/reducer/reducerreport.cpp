// The conical reducer report: inputs as typed, geometry checks, resultants,
// global and compressive rows and the internal-pressure local stresses on
// page 1; with an external pressure, the external-pressure local stresses and
// the verdict on page 2. Both pages go into one document, each page with the
// shared header. Every figure is a caption of the results windows.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "modules/reducer/reducercaptionscalc.h"
#include "modules/reducer/reducerwindows.h"

namespace {

const char* const kReportTitle = "CONICAL REDUCER TO ASME VIII Div. 2 (2013) Section 4.3";

using Page = app::ReportPage;

// The text is read as a Qt property, so one helper serves labels and line edits alike. A group box
// has a title and no text property and would give an empty string here, which is why frame titles
// go through frameTitle.
QString cap(kit::Form* w, const char* n) { return kit::control<QWidget>(w, n)->property("text").toString(); }
QString frameTitle(kit::Form* w, const char* n) { return kit::control<QGroupBox>(w, n)->title(); }

// Head of either page: file name and titles.
void head(Page& p, kit::Form* in) {
  // Before a save the label holds its own caption, no file name.
  const QString file = kit::filePathShown(kit::control<QLabel>(in, "Filename"));
  // A label still at its bare caption, the string Commclear_Click gives it, prints an empty name
  // after "File Name: ". The literal here and the one in Commclear_Click must stay the same, colon
  // and trailing space included.
  p.line(1900, {{15, QStringLiteral("File Name: ") + (file == QLatin1String("Filename: ") ? QString() : file)}});
  p.font(8, false);
  p.here({{0, QStringLiteral(" ")}});
  p.line(2200, {{15, cap(in, "titl1")}});
  p.line(2400, {{15, cap(in, "titl2")}});
}

// The twelve local-stress rows of a pass at the Y positions given.
void localRows(Page& p, kit::Form* r1, const reducer::LocalRow* rows, const double* ys) {
  // Caption labels of the internal-pressure frame of redout1, in the order that window builds its
  // rows: 47 to 50, 55 to 60, then 5 and 16. Index i picks the caption here and the value and mark
  // labels in rows, so both lists must keep one order.
  const char* const names[12] = {"Label47", "Label48", "Label49", "Label50", "Label55", "Label56",
                                 "Label57", "Label58", "Label59", "Label60", "Label5",  "Label16"};
  for (int i = 0; i < 12; ++i) {
    const reducer::LocalRow& r = rows[i];
    p.line(ys[i], {{20, cap(r1, names[i])},
                   {60, cap(r1, r.value[0])},
                   {73, cap(r1, r.mark[0])},
                   {80, cap(r1, r.value[1])},
                   {93, cap(r1, r.mark[1])},
                   {100, cap(r1, r.value[2])},
                   {113, cap(r1, r.mark[2])},
                   {120, cap(r1, r.value[3])},
                   {133, cap(r1, r.mark[3])},
                   {140, cap(r1, i < 4 ? "stall1" : "stall5")}});
  }
}

// The X positions, 60 to 140 in steps of 20, are those of the values in localRows, where each mark
// follows 13 to the right of its value. A column moved in one function must move in the other.
void columnHeads(Page& p, double y) {
  p.line(y, {{60, QStringLiteral("Cyl. Large End")},
             {80, QStringLiteral("Cone Large End")},
             {100, QStringLiteral("Cyl. Small End")},
             {120, QStringLiteral("Cone Small End")},
             {140, QStringLiteral("Allowable")}});
}

// Closes a page with a rule, the page number and, where summary is set, the verdict. printReport
// sets it on the last page alone, so the verdict is printed once whether the report has one page
// or two.
void foot(Page& p, kit::Form* out, bool summary, const char* pageText) {
  p.line(13000, {{0, QString(28, QLatin1Char(' ')) + QString(108, QLatin1Char('_'))}});
  if (summary)
    p.line(13400, {{20, cap(out, "Label56") + QStringLiteral("   ") + cap(out, "finalstress")}});
  p.line(13700, {{20, QStringLiteral("End")}, {140, QString::fromLatin1(pageText)}});
}

}  // namespace

// Prints what the last run left in the two results windows and works nothing out itself; result_
// is asked only whether a second page is needed. It therefore relies on Print being hidden as soon
// as an input changes or a results window is unloaded.
void Reducer::printReport() {
  kit::Form* in = this;
  kit::Form* out = kit::Forms::load<Redout>();
  kit::Form* r1 = kit::Forms::load<redout1>();
  const QString title = QString::fromLatin1(kReportTitle);
  kit::Forms::unload(QStringLiteral("printheader"));
  const double scale = app::startReportPage(title);
  Page p(kit::printer().page(), scale);

  head(p, in);
  p.font(10, true);
  p.line(2700, {{11, QStringLiteral("INPUT DATA:")}});
  p.font(8, false);
  p.here({{0, QStringLiteral(" ")}});
  struct Half {
    const char *sym, *field, *unit, *sep;
  };
  // A null sym in the right half marks a row with a left half only, as the last one at 5000; the
  // loop below then leaves the right column out.
  struct InRow {
    double y;
    Half l, r;
  };
  // The cone wall's unit is read from Label30, which the input window builds hidden. Reading a
  // label's text does not need the label to be visible.
  const InRow rows[] = {
      {3000, {"Label1", "LDoin", "Label17", ":  "}, {"Label9", "SAin", "Label23", ":  "}},
      {3200, {"Label2", "Lwtin", "Label31", ":  "}, {"Label10", "SHin", "Label38", ":  "}},
      {3400, {"Label3", "Sdoin", "Label32", ":  "}, {"Label11", "YSambin", "Label39", ":  "}},
      {3600, {"Label4", "Swtin", "Label33", ":  "}, {"Label12", "YStin", "Label40", ":  "}},
      {3800, {"Label16", "Cwtin", "Label30", ":  "}, {"Label13", "UTSambin", "Label41", ":  "}},
      {4000, {"Label5", "LCin", "Label34", ":  "}, {"Label14", "Efacin", nullptr, ":    "}},
      {4200, {"Label20", "CAin", "Label35", ":  "}, {"Label15", "Poisin", nullptr, ":    "}},
      {4400, {"Label21", "TOLin", "Label22", ":   "}, {"Label24", "FAin", "Label27", ":   "}},
      {4600, {"Label6", "Pintin", "Label18", ":  "}, {"Label25", "MLin", "Label28", ":  "}},
      {4800, {"Label7", "Pextin", "Label36", ":  "}, {"Label26", "MTin", "Label19", ":  "}},
      {5000, {"Label8", "EHin", "Label37", ":  "}, {nullptr, nullptr, nullptr, nullptr}},
  };
  // Joins caption, separator, typed text and unit. The weld joint factor and Poisson's ratio have
  // a null unit, so their text ends with the number and no trailing space.
  auto half = [&](const Half& h) {
    QString s = cap(in, h.sym) + QString::fromLatin1(h.sep) + cap(in, h.field);
    if (h.unit) s += QLatin1Char(' ') + cap(in, h.unit);
    return s;
  };
  for (const InRow& r : rows) {
    if (r.r.sym)
      p.line(r.y, {{20, half(r.l)}, {80, half(r.r)}});
    else
      p.line(r.y, {{20, half(r.l)}});
  }

  p.font(10, true);
  p.line(5300, {{11, QStringLiteral("RESULTS:")}});
  p.font(8, false);
  p.here({{0, QStringLiteral(" ")}});
  // Bold covers the frame title only: the rest of the heading is a second call at the same Y,
  // 5600, made after bold is switched off.
  p.canvas().setFontBold(true);
  p.line(5600, {{20, frameTitle(out, "Frame1")}});
  p.canvas().setFontBold(false);
  p.line(5600, {{55, QStringLiteral("Req'd")}, {70, cap(out, "Label14")}, {90, frameTitle(out, "Frame3")}});
  struct GeoRow {
    double y;
    const char *name, *req, *act, *mark, *res, *val;
  };
  // Two tables share these lines: the geometry checks of Frame1 up to X 82 and the normalised
  // resultants of Frame3 from X 90. A row pairs them by position on the page, not by meaning. A
  // null act stands for a ratio row that has no Actual label.
  const GeoRow geo[] = {
      {5900, "Label1", "Label21", "Label16", "lrgwall", "Label17", "Label37"},
      {6100, "Label2", "Label22", "Label25", "smlwall", "Label18", "Label38"},
      {6300, "Label6", "Label26", "Label34", "conwall", "Label19", "Label39"},
      {6500, "Label4", "Label36", "Label24", "coneangle", "Label20", "Label40"},
      {6700, "Label12", "Label32", "Label47", "mincone", "Label43", "Label63"},
      {6900, "Label13", "Label33", "Label48", "rltlratio", "Label44", "Label64"},
      {7100, "Label15", "Label35", nullptr, "tctlratio", "Label45", "Label65"},
      {7300, "Label41", "Label61", nullptr, "rstsratio", "Label46", "Label66"},
  };
  for (const GeoRow& g : geo) {
    p.line(g.y, {{20, cap(out, g.name)},
                 {55, cap(out, g.req)},
                 {70, g.act ? cap(out, g.act) : QString()},
                 {82, cap(out, g.mark)},
                 {90, cap(out, g.res)},
                 {140, cap(out, g.val)}});
  }

  p.canvas().setFontBold(true);
  p.line(7600, {{19, frameTitle(out, "Frame2")}});
  p.canvas().setFontBold(false);
  p.line(7600, {{90, frameTitle(out, "Frame4")}});
  p.line(7900, {{20, cap(out, "Label11")}, {55, cap(out, "Label31")}, {90, cap(out, "Label53")},
                {140, cap(out, "Fxasigsm")}});
  p.line(8100, {{20, cap(out, "Label3")}, {55, cap(out, "Label23")}, {90, cap(out, "Label42")},
                {140, cap(out, "Fxalim")}});
  p.line(8400, {{20, cap(out, "Label49")}, {55, cap(out, "Label50")}, {70, cap(out, "Label51")},
                {140, cap(out, "Label54")}});
  p.line(8700, {{20, cap(out, "Label7")}, {55, cap(out, "Label27")}});
  p.line(8900, {{20, cap(out, "Label8")}, {55, cap(out, "Label28")}});
  p.line(9100, {{20, cap(out, "Label9")}, {55, cap(out, "Label29")}});
  p.line(9300, {{20, cap(out, "Label10")}, {55, cap(out, "Label30")}, {70, cap(out, "Label52")},
                {82, cap(out, "cstress")}});

  p.canvas().setFontBold(true);
  p.line(9600, {{19, frameTitle(r1, "Frame1")}});
  p.canvas().setFontBold(false);
  columnHeads(p, 9900);
  // A step of 300 instead of 200 after the fourth and eighth rows keeps the three groups of four
  // apart: 10800 to 11100, and 11700 to 12000.
  const double ys1[12] = {10200, 10400, 10600, 10800, 11100, 11300, 11500, 11700, 12000, 12200, 12400, 12600};
  localRows(p, r1, reducer::kInternalRows, ys1);

  // One page when the external pressure (psi, as last read) is zero.
  const bool two = result_.in.extP != 0;
  foot(p, out, !two, two ? "page 1 of 2" : "page 1 of 1");
  if (two) {
    kit::printer().newPage();
    kit::Forms::unload(QStringLiteral("printheader"));
    // The one Page object serves both pages and still holds the first page's scale, so the new
    // scale must be in place before head writes anything.
    p.setScale(app::startReportPage(title));
    head(p, in);
    p.canvas().setFontBold(true);
    p.line(2700, {{19, frameTitle(r1, "Frame2")}});
    p.canvas().setFontBold(false);
    p.here({{0, QStringLiteral(" ")}});
    columnHeads(p, 3000);
    // Row 6 sits at 4420.
    const double ys2[12] = {3300, 3500, 3700, 3900, 4200, 4420, 4600, 4800, 5100, 5300, 5500, 5700};
    localRows(p, r1, reducer::kExternalRows, ys2);
    foot(p, out, true, "page 2 of 2");
  }
  app::endReportPage();
}
