// The pressure component reports, one page each: the file name and titles,
// the inputs as typed with their units, the results as the window shows them
// and the notes. The sketches and the results boxes are drawn with the
// window's canvas routines at true size, black, at the page places of the
// boxes (not scaled with the page, as the rows are).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "app/reportpage.h"
#include "kit/reportfilename.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "modules/components/componentspictures.h"
#include "modules/components/varicomp.h"

namespace {

using Page = app::ReportPage;

void heading(Page& p, double y, const char* text) {
  p.font(10, true);
  p.line(y, {{11, QString::fromLatin1(text)}});
  p.font(8, false);
}
void rule(Page& p, double y) { p.line(y, {{15, QString(98, QLatin1Char('_'))}}); }

QString cap(const QWidget* w, const char* n) { return kit::control<QWidget>(w, n)->property("text").toString(); }

// Caption at 15, field text as typed at 42, then two blanks and the unit.
void inputRow(Page& p, const QWidget* w, double y, const char* caption, const QString& value, const char* unit) {
  p.line(y, {{15, cap(w, caption)}, {42, value + (unit ? QStringLiteral("  ") + cap(w, unit) : QString())}});
}

QString orZero(const QLineEdit* f) { return f->text().isEmpty() ? QStringLiteral("0.0") : f->text(); }

// Page head shared by the four reports: the title, file name, title lines.
Page head(Varicomp* v) {
  const double scale = app::startReportPage(v->Label62->text());
  Page p(kit::printer().page(), scale);
  p.line(1900, {{15, kit::fileNameLine(kit::filePathShown(v->filename), {"filename"})}});
  p.font(8, false);
  p.line(2200, {{15, v->titl1->text()}});
  p.line(2500, {{15, v->titl2->text()}});
  p.line(2900, {{15, QString()}});
  heading(p, 3000, "INPUT DATA:");
  return p;
}

void sketch(const Page& p, const kit::PictureBox* box) {
  kit::printer().drawPicture(5000 * p.scale(), 2200 * p.scale(), box->widthTwips(), box->heightTwips(),
                             box->drawing());
}

// A results box at its page place with its labels' captions, black.
void box(double x, double y, double w, double h, void (*formula)(kit::Canvas&),
         std::vector<components::BoxText> texts) {
  kit::printer().drawPicture(x, y, w, h, [=](kit::Canvas& c) {
    c.setScale(0, 0, w, h);
    formula(c);
    components::drawTexts(c, texts.data(), static_cast<int>(texts.size()));
  });
}

}  // namespace

void Varicomp::hardcopyblind() {
  Page p = head(this);
  sketch(p, Picb313blind);
  inputRow(p, this, 3700, "Label4", ehin->text(), nullptr);
  inputRow(p, this, 4000, "Label5", shin->text(), "Label12");
  inputRow(p, this, 4300, "Label6", tolhin->text(), "Label22");
  inputRow(p, this, 4600, "Label7", pin->text(), "Label14");
  inputRow(p, this, 4900, "Label46", orZero(cain), "Label22");
  p.line(5200, {{15, cap(this, "Label138")}, {42, win->text() + QStringLiteral("  ")}});
  rule(p, 6000);
  heading(p, 6400, "CALCULATED RESULTS:");
  // Picture3 at (600, 840) in Frame6, shifted by (3500, 7000).
  box(4100, 7840, components::kBlindBoxW, components::kBlindBoxH, &components::drawBlindFormula,
      {{120, 780, cap(this, "Label36")}, {1860, 780, cap(this, "Label40")}, {2640, 780, cap(this, "Label42")}});
  rule(p, 9000);
  heading(p, 9400, "NOTES:");
  p.line(9700, {{15, cap(this, "Label39")}});
  p.line(10000, {{15, QStringLiteral("If the gasket is an RTJ type, ensure that the dimension 't.min' is adequate to "
                                     "resist  ")}});
  p.line(10200, {{15, QStringLiteral("radial tensile stress caused by bolt-up loads acting on the tapered groove.")}});
  app::endReportPage();
}

void Varicomp::hardcopycap() {
  Page p = head(this);
  sketch(p, Picb313cap);
  inputRow(p, this, 3700, "Label2", dhin->text(), "label10");
  inputRow(p, this, 4000, "Label3", thin->text(), "Label9");
  inputRow(p, this, 4300, "Label4", ehin->text(), nullptr);
  inputRow(p, this, 4600, "Label5", shin->text(), "Label12");
  inputRow(p, this, 4900, "Label6", tolhin->text(), "Label13");
  inputRow(p, this, 5200, "Label7", pin->text(), "Label14");
  inputRow(p, this, 5500, "Label46", orZero(cain), "Label47");
  rule(p, 5800);
  heading(p, 6100, "CALCULATED RESULTS:");
  auto t = [this](const char* n) { return cap(this, n); };
  box(3740, 7100, components::kCapBox1W, components::kCapBox1H, &components::drawCapRows,
      {{60, 0, t("Label59")}, {60, 245, t("Label60")}, {60, 490, t("Label61")}, {2280, 0, t("Label50")},
       {2280, 245, t("Label43")}, {2280, 490, t("Label44")}, {2460, 0, t("Label45")}, {2460, 245, t("Label52")},
       {2460, 490, t("Label53")}, {3360, 0, t("Label55")}, {3360, 245, t("Label56")}, {3360, 490, t("Label57")}});
  box(3740, 8440, components::kCapBox2W, components::kCapBox2H, &components::drawCapFormula,
      {{120, 660, t("Label51")}, {900, 660, t("Label54")}, {1800, 660, t("Label58")}});
  rule(p, 9000);
  heading(p, 9300, "NOTES:");
  p.line(9600, {{15, t("Label41")}});
  // Past UG-32(d)'s range: what is not checked, as the window says it.
  if (!kit::control<QWidget>(this, "capnote")->isHidden())
    app::printWrapped(p.canvas(), 9900, p.scale(), 15, t("capnote"), 7000, 200);
  app::endReportPage();
}

void Varicomp::hardcopymitre() {
  const bool asme = Optasme->value();
  kit::Form* out = asme ? static_cast<kit::Form*>(kit::Forms::load<b313mitreout>())
                        : static_cast<kit::Form*>(kit::Forms::load<cenmitreout>());
  Page p = head(this);
  sketch(p, asme ? Picb313mitre : Piccenmitre);
  inputRow(p, this, 3400, "Label2", dhin->text(), "label10");
  inputRow(p, this, 3700, "Label3", thin->text(), "Label9");
  inputRow(p, this, 4000, "Label4", ehin->text(), nullptr);
  inputRow(p, this, 4300, "Label138", win->text(), nullptr);
  inputRow(p, this, 4600, "Label5", shin->text(), "Label12");
  inputRow(p, this, 4900, "Label6", tolhin->text(), "Label13");
  inputRow(p, this, 5200, "Label7", pin->text(), "Label14");
  inputRow(p, this, 5500, "Label46", orZero(cain), "Label47");
  inputRow(p, this, 5800, "Label21", bradin->text(), "Label22");
  inputRow(p, this, 6100, "Label8", bangin->text(), "Label15");
  p.line(6400, {{15, cap(this, "Label16")}, {42, mitrin->text() + QStringLiteral("  ")}});
  rule(p, 6700);
  heading(p, 7000, "CALCULATED RESULTS:");
  auto o = [out](const char* n) { return cap(out, n); };
  auto withUnit = [out](const char* v, const char* u) { return cap(out, v) + QStringLiteral("  ") + cap(out, u); };
  p.line(7500, {{55, QStringLiteral("GEOMETRY:")}});
  p.line(7800, {{55, o("Label1")}, {82, withUnit("Label11", "Label4")}});
  p.line(8100, {{55, o("Label3")}, {82, withUnit("Label13", "Label21")}});
  p.line(8400, {{55, o("r2")}, {82, withUnit("Label14", "Label22")}});
  p.line(8700, {{55, o("Label12")}, {82, withUnit("Label33", "Label34")}});
  p.line(9200, {{55, QStringLiteral("PRESSURE CALCULATION:")}});
  p.line(9500, {{55, o("Label5")}, {82, withUnit("Label15", "Label23")}});
  p.line(9800, {{55, o("Label6")}, {82, withUnit("Label16", "Label24")}});
  p.line(10100, {{55, o("Label7")}, {82, withUnit("Label17", "Label25")}});
  p.line(10400, {{55, o("Label8")}, {82, withUnit("Label18", "Label2")}});
  p.line(10900, {{55, QStringLiteral("STRESS INTENSIFICATION FACTORS:")}});
  p.line(11200, {{55, o("Label32")}});
  p.line(11500, {{55, o("Label9")}, {82, o("Label19")}});
  p.line(11800, {{55, o("Label10")}, {82, o("Label20")}});
  p.line(12100, {{55, o("Label26")}, {82, o("Label27")}});
  p.line(12400, {{55, o("Label31")}, {82, o("Label28")}});
  rule(p, 12700);
  heading(p, 13000, "NOTES:");
  p.line(13300, {{15, o("Label29")}});
  p.line(13600, {{15, o("Label30")}});
  app::endReportPage();
}

void Varicomp::hardcopyred() {
  b313redout* out = kit::Forms::load<b313redout>();
  Page p = head(this);
  auto t = [this](const char* n) { return cap(this, n); };
  auto u = [this](const QString& v, const char* unit) { return v + QStringLiteral("  ") + cap(this, unit); };
  auto f = [](const QLineEdit* e) { return e->text(); };
  p.line(3200, {{45, QStringLiteral("LARGE END:")}, {73, QStringLiteral("TAPER PORTION:  ")},
                {110, QStringLiteral("SMALL END:")}});
  p.line(3500, {{15, t("Label2")}, {45, u(f(dhin), "label10")}, {73, t("Label48")}, {83, u(f(lentin), "label10")},
                {110, t("Label19")}, {119, u(f(dsin), "label10")}});
  p.line(3700, {{15, t("Label3")}, {45, u(f(thin), "label10")}, {73, t("Label18")}, {83, u(f(ttin), "label10")},
                {110, t("Label28")}, {119, u(f(tsin), "label10")}});
  p.line(3900, {{15, t("Label4")}, {45, f(ehin) + QStringLiteral("  ")}, {73, t("Label20")}, {83, f(etin)},
                {110, t("Label23")}, {119, f(esin)}});
  p.line(4100, {{15, t("Label5")}, {45, u(f(shin), "Label12")}, {73, t("Label24")}, {83, u(f(stin), "Label12")},
                {110, t("Label25")}, {119, u(f(ssin), "Label12")}});
  p.line(4300, {{15, t("Label6")}, {45, u(orZero(tolhin), "Label13")}, {73, t("Label26")},
                {83, u(orZero(toltin), "Label33")}, {110, t("Label27")}, {119, u(orZero(tolsin), "Label38")}});
  p.line(4500, {{15, QStringLiteral("Young's  Mod.     Em(L)")}, {45, u(f(ymodl), "Label73")},
                {73, QStringLiteral("Em(T) ")}, {83, u(f(ymodt), "Label73")}, {110, QStringLiteral("Em(S) ")},
                {119, u(f(ymods), "Label73")}});
  p.line(4700, {{15, QStringLiteral("Axial Force        F.ax(L) ")}, {45, u(f(bangin), "Label88")},
                {110, QStringLiteral("F.ax(S): ")}, {119, u(f(axforces), "Label88")}});
  p.line(4900, {{15, QStringLiteral("(+ve tensile)")}});
  p.line(5200, {{15, QStringLiteral("Reinforcement:")}});
  p.line(5400, {{15, QStringLiteral("Area:                     Ar(L):")}, {45, u(orZero(largea), "Label95")}});
  p.line(5600, {{15, QStringLiteral("                             Ar(S): ")}, {45, u(orZero(smalla), "Label95")}});
  p.line(5800, {{15, QStringLiteral("Ring allowable stress")}, {45, u(f(ringstr), "Label108")}});
  p.line(6000, {{15, QStringLiteral("Ring Young's Modulus")}, {45, u(f(ringmod), "Label109")}});
  p.line(6300, {{15, t("Label46")}, {45, u(orZero(cain), "label10")}});
  p.line(6500, {{15, t("Label7")}, {45, u(f(pin), "Label14")}});
  rule(p, 6700);
  heading(p, 7100, "CALCULATED RESULTS:");
  auto o = [out](const char* n) { return cap(out, n); };
  auto ou = [out](const char* n, const char* unit) { return cap(out, n) + QStringLiteral("  ") + cap(out, unit); };
  const QString deg = QStringLiteral("   Deg.");
  p.line(7300, {{57, QStringLiteral("LARGE END")}, {75, QStringLiteral("SMALL END")}});
  p.line(7600, {{15, QStringLiteral("Geometry Factors:")}});
  p.line(7800, {{15, o("Label1")}, {57, o("Label17") + deg}, {75, o("Label17") + deg}});
  p.line(8000, {{15, o("Label10")}, {57, o("Label26")}, {75, o("Label41")}});
  p.line(8200, {{15, o("Label9")}, {57, o("Label25")}, {75, o("Label42")}});
  p.line(8400, {{15, o("Label11")}, {57, o("Label27")}, {75, o("Label43")}});
  p.line(8700, {{15, QStringLiteral("Wall Thickness Required / Available:")}});
  p.line(8900, {{15, QStringLiteral("Minumum required (cyl):")}, {57, ou("Label18", "Label33")},
                {75, ou("Label19", "Label33")}});
  p.line(9100, {{15, QStringLiteral("Minumum Available (cyl):")}, {57, ou("Label22", "Label33")},
                {75, ou("Label24", "Label33")}});
  p.line(9300, {{15, QStringLiteral("Minumum required (cone):")}, {57, ou("Label20", "Label33")},
                {75, ou("Label21", "Label33")}});
  p.line(9500, {{15, QStringLiteral("Minumum Available (cone):")}, {57, ou("Label23", "Label33")},
                {75, ou("Label23", "Label33")}});
  p.line(9800, {{15, QStringLiteral("Reinforcement Required / Not Required:")}, {57, o("Label69")}, {75, o("Label40")}});
  p.line(10000, {{15, o("Label53")}});
  p.line(10300, {{15, QStringLiteral("Area Required / Available:")}});
  p.line(10500, {{15, o("Label12")}, {57, ou("Label28", "Label55")}, {75, ou("Label44", "Label55")}});
  p.line(10700, {{15, o("Label13")}, {57, ou("Label29", "Label55")}, {75, ou("Label45", "Label55")}});
  p.line(10900, {{15, o("Label14")}, {57, ou("Label30", "Label55")}, {75, ou("Label46", "Label55")}});
  p.line(11100, {{15, o("Label15")}, {57, ou("Label31", "Label55")}, {75, ou("Label47", "Label55")}});
  p.line(11300, {{15, o("Label16")}, {57, o("Label32")}, {75, o("Label48")}});
  rule(p, 11500);
  heading(p, 11800, "SUMMARY:");
  p.line(12100, {{15, o("Label37")}});
  p.line(12300, {{15, o("Label38")}});
  // picb313red at (7440, 720) on the window, shifted by (-1000, +7000).
  kit::printer().drawPicture(6440, 7720, picb313red->widthTwips(), picb313red->heightTwips(), picb313red->drawing());
  app::endReportPage();
}
