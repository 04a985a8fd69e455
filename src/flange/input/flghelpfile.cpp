#include "flange/input/flghelpfile.h"
#include "kit/ui/accessible.h"

#include "flange/results/resultlayout.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "flange/input/flangeinput1.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"
#include "kit/ui/menulink.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/units.h"

namespace {

using kit::Kind;

QWidget* notePage(const QString& html) {
  auto* page = new QWidget;
  auto* lay = new QVBoxLayout(page);
  auto* l = kit::build<QLabel>(page, {"", Kind::Label, "", 0, 0, 0, 0,
                                      {.align = Qt::AlignTop | Qt::AlignLeft, .wrap = true, .laidOut = true}});
  l->setTextFormat(Qt::RichText);
  l->setText(html);
  lay->addWidget(l);
  return page;
}

struct GasketRow {
  const char* material;
  const char* m;
  const char* ypsi;
  const char* ympa;
};

QString gasketTable(const char* heading, std::initializer_list<GasketRow> rows) {
  QString h = QStringLiteral("<p>%1</p><table border=1 cellspacing=0 cellpadding=2>"
                             "<tr><th>Gasket material</th><th>m</th><th>y (psi)</th><th>y (MPa)</th></tr>")
                  .arg(QString::fromLatin1(heading).toHtmlEscaped());
  for (const GasketRow& r : rows)
    h += QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td align=right>%3</td><td align=right>%4</td></tr>")
             .arg(QString::fromLatin1(r.material).toHtmlEscaped(), QString::fromLatin1(r.m),
                  QString::fromLatin1(r.ypsi), QString::fromLatin1(r.ympa));
  return h + QStringLiteral("</table>");
}

}  // namespace

flghelpfile::flghelpfile() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Flange Design Help File"));
  resize(kit::twipsToPixelsX(8412), kit::twipsToPixelsY(5820));
  flangeui::useWindowFont(this);
  // Fifteen topics do not fit one row of tabs: they are listed down the
  // left, each caption whole, and the list turns the pages.
  tabs_ = kit::adopt(new QTabWidget(this), {"SSTab1", Kind::Own, "", 2040, 240, 6135, 4815});
  tabs_->tabBar()->hide();
  auto note = [this](const char* tab, const QString& html) { tabs_->addTab(notePage(html), QString::fromLatin1(tab)); };
  note("General",
       QStringLiteral(
           "<p>To start a new file, follow the yellow highlighted cells: select the units, then either a Standard "
           "flange dimension set or a User design, then the flange type and the gasket type. These steps come "
           "before any data is entered in the input section.</p>"
           "<p><b>Default Values:</b> the highlighted default inputs are commonly used data for carbon steel at "
           "moderate temperature and standard gaskets; all of them can be changed. The default code is ASME VIII "
           "and the default load case Pressure Only.</p>"
           "<p>Before execution an error checker makes sure that the data set is complete and valid.</p>"
           "<p>External pressure is NOT currently addressed in KARVELL flange calculations.</p>"
           "<p>A matching blind flange can be designed from the output screen.</p>"));
  note("WN Dimensions",
       QStringLiteral(
           "<p>ASME B16.5 and ASME B16.47 A / B do not specify the bore, the hub thicknesses g0 and g1, or the "
           "exact hub taper and parallel lengths.</p><p>For a Standard flange the known dimensions come from the "
           "data set and the remaining dimensions are calculated from g0 as entered: the hub portion L is a weld "
           "bevel of 7 deg. plus a parallel length of 0.25 in. (6 mm); the taper portion h follows from the "
           "through-hub length of the code; g1 follows from the standard dimensions and g0.</p>"
           "<p><b>Auto-Update of values:</b> auto-updating can be turned off in the set-up. It does not apply to "
           "API 6A flanges, which the code defines fully, nor to a data set read from a file.</p>"));
  note("External Loads",
       QStringLiteral(
           "<p>Axial force and longitudinal moment are converted to an equivalent pressure by the Kellogg method, "
           "as applied to flange design in ASME III.</p><p>With the load case Pressure + Weight (sustained loads "
           "as ASME B31.3 defines them) the allowable stresses apply as entered. With the Combined load case the "
           "radial, tangential and combined stresses are limited in the spirit of the ASME B31.3 displacement "
           "stress range, with a reduction factor of 0.8: allowable hot stress = 0.8 (1.25Sa + 0.25So). Hub "
           "bending and the bolt allowables are not affected; a higher allowable bolt stress than the basic ASME "
           "B31.3 App. A2 value (0.25 of yield) is common practice, the residual bolt stress being in the order of "
           "310 MPa (45 ksi) for a yield of 725 MPa (105 ksi).</p><p>A positive (+ve) axial force is tensile "
           "across the joint, a negative (-ve) one compressive. The longitudinal moment is always positive.</p>"));
  note("Warnings",
       QStringLiteral(
           "<p>Three non-mandatory warnings may be flagged when a calculation is executed.</p><ol>"
           "<li>A shape factor is outside the limits of the code charts (ASME VIII and PD 5500 use the same "
           "charts); results outside their bounds may be suspect.</li>"
           "<li>The rigidity index (ASME VIII only) is exceeded: the design should be modified, particularly with "
           "high-yield steels such as duplex stainless steels.</li>"
           "<li>ASME VIII Div. 1 only: the equivalent pressure of the external loads exceeds half the design "
           "pressure, which a test at 1.5 times the design pressure may not cover.</li></ol>"));
  {
    auto* page = new QWidget;
    auto* b = kit::build<QPushButton>(page, {"commBoltData", Kind::Button, " CLICK FOR BOLT AREA DATA", 1680, 2280,
                                             2700, 612});
    connect(b, &QPushButton::clicked, this, &flghelpfile::commBoltData_Click);
    tabs_->addTab(page, QStringLiteral("Bolt Areas"));
  }
  note("Data-bases",
       QStringLiteral(
           "<p>Complete data bases of ASME B16.5, ASME B16.47 and API 6A weld-neck flanges are included. Choosing a "
           "standard flange by code, size and rating limits the flange types and facing types offered to those the "
           "code allows. Stored dimensions carry no tolerances.</p><p>Raised-face gasket dimensions are from ANSI "
           "B16.21; spiral-wound gaskets follow style CG. ASME B16.47A dimensions follow MSS SP-44, ASME B16.47B "
           "dimensions API 605. Bolt diameters and areas follow ANSI B1.1.</p>"));
  note("SO Dimensions",
       QStringLiteral(
           "<p>The design code does not define the hub slope of a slip-on flange (between 7 and 0 deg.). A flange "
           "taken from the data base gets a taper of 7 deg., which defines g0; the user may change g0. The error "
           "checker rejects g0 greater than g1 and accepts g0 = g1 (parallel hub).</p><p>Slip-on flanges exist only "
           "in the ASME B16.5 data base. A slip-on flange is calculated as a loose flange (the pipe adds no "
           "stiffness); the piece of pipe in the plots is for visualisation only.</p>"));
  note("Lap Joint", QStringLiteral("<p>Lap joint flange calculations will be added in a later update to Karvell.</p>"));
  note("Gasket Data I",
       gasketTable(" Gasket data from ASME VIII  (check BS 5500 since values differ in some cases).",
                   {{"Asbestos and similar, 1/8\" thk. (3.2 mm)", "2.00", "1600", "11.03"},
                    {"Asbestos and similar, 1/16\" thk. (1.6 mm)", "2.75", "3700", "25.51"},
                    {"Asbestos and similar, 1/32\" thk. (0.8 mm)", "3.50", "6500", "44.82"},
                    {"Vegetable fibre", "1.75", "1100", "7.58"},
                    {"Spiral wound, carbon steel", "2.50", "10000", "68.95"},
                    {"Spiral wound, stainless steel", "3.00", "10000", "68.95"},
                    {"Corrugated metal, soft aluminium", "2.75", "3700", "25.51"},
                    {"Corrugated metal, soft copper or brass", "3.00", "4500", "31.03"},
                    {"Corrugated metal, iron or soft steel", "3.25", "5500", "37.92"},
                    {"Corrugated metal, monel or 4% to 6% Cr.", "3.50", "6500", "44.82"},
                    {"Corrugated metal, stainless steel", "3.75", "7600", "52.40"},
                    {"Corrugated metal, Nickel alloys", "3.75", "7600", "52.40"}}));
  note("Gasket Data II",
       gasketTable("Gasket data from ASME VIII  (check PD 5500 since values differ in some cases).",
                   {{"Grooved metal, soft aluminium", "3.25", "5500", "37.92"},
                    {"Grooved metal, soft copper or brass", "3.50", "6500", "44.82"},
                    {"Grooved metal, iron or soft steel", "3.75", "7600", "52.40"},
                    {"Grooved metal, monel or 4% to 6% Cr.", "3.75", "9000", "62.05"},
                    {"Grooved metal, stainless steel", "4.25", "10100", "69.64"},
                    {"Grooved metal, Nickel alloys", "4.25", "10100", "69.64"},
                    {"Ring joint, iron or soft steel", "5.50", "18000", "124.11"},
                    {"Ring joint, monel or 4% to 6% Cr.", "6.00", "21800", "150.31"},
                    {"Ring joint, stainless steel", "6.50", "26000", "179.26"},
                    {"Ring joint, Nickel alloys", "6.50", "26000", "179.26"}}));
  note("API Flanges",
       QStringLiteral(
           "<p>An API flange taken from the data base is fully specified and its geometry cannot at first be "
           "changed; such flanges are meant for checking pressures, temperatures (allowable stresses) and external "
           "loads.</p><p>To modify one, or to base a custom design on it: take it from the data base, save it to a "
           "file and read the file back. Then every cell can be changed.</p>"));
  note("Full Face",
       QStringLiteral(
           "<p>Full-face flanges of weld-neck, slip-on and flat type can be analysed, both flanges being of the "
           "same or similar shape and material; reducer flanges and flanges on much stiffer or softer parts are "
           "not covered.</p><p>The ASME VIII method is Appendix Y, with metal-to-metal contact outside the bolt "
           "circle (a small self-sealing gasket such as an O-ring inside). When gasket factors m and y are given, "
           "HG is taken equal to Hp.</p><p>PD 5500 also allows a full-face gasket, generally of soft material; a "
           "hard gasket with appreciable m and y needs an extreme bolt force to seat.</p>"));
  note("ASME VIII Div 2",
       QStringLiteral(
           "<p>Div. 2 (2007 onwards) uses a revised method. For pressure alone the results are close to Div. 1; "
           "external loads enter directly, and the stresses come out somewhat lower than Div. 1 with the Kellogg "
           "method.</p><p>Compressive axial forces are ignored.</p><p>With a corrosion allowance the code requires "
           "the new and the corroded condition; run both.</p><p>G is not defined for RTJ gaskets; the calculation "
           "takes G = gasket PCD.</p><p>Bolt stress due to gasket seating loads  is conservatively defined as:</p>"
           "<p align=center>&sigma;<sub>bg</sub> = ((A<sub>b</sub> + A<sub>m</sub>) / 2) &middot; "
           "S<sub>bg</sub> / A<sub>b</sub></p>"));
  note("CEN Rules", QStringLiteral("<p>Refer to calculation method for EN 13445</p>"));
  note("Not Used", QStringLiteral("<p>Not currently in use </p>"));
  // The arrows browse the topics; Enter or a click turns to the page.
  auto* topics = kit::adopt(new kit::ListBox(this), {"lsttopics", Kind::Own, "", 240, 240, 1740, 4815});
  kit::setAccessibleWords(topics, QStringLiteral("Help topics"));
  for (int i = 0; i < tabs_->count(); ++i) topics->addItem(tabs_->tabText(i));
  connect(topics, &kit::ListBox::Click, tabs_, [this, topics] { tabs_->setCurrentIndex(topics->listIndex()); });
  connect(tabs_, &QTabWidget::currentChanged, topics, [topics](int i) { topics->setCurrentRow(i); });
  tabs_->setCurrentIndex(4);
  topics->setCurrentRow(4);

  QPushButton* ok = nullptr;
  kit::build(this, {
      {"Command1", Kind::Button, "OK", 7080, 5280, 1095, 375, {}, &ok},
      {"from", Kind::Label, "from", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &from_},
  });
  connect(ok, &QPushButton::clicked, this, &flghelpfile::Command1_Click);
}

QString flghelpfile::from() const { return from_->text(); }
void flghelpfile::setFrom(const QString& from) { from_->setText(from); }

void flghelpfile::formLoad() {
  kit::centreOnMenu(this);
  kit::form<boltdata>();
}

void flghelpfile::Command1_Click() {
  if (from_->text() == QLatin1String("flg"))
    if (auto* w = qobject_cast<Flangeinput1*>(kit::Forms::find(QString::fromLatin1(Flangeinput1::kName))))
      w->retrieve();
  kit::Forms::unload(this);
}

void flghelpfile::commBoltData_Click() {
  auto* b = kit::form<boltdata>();
  b->show();
  b->Commtable6_Click();
}

// ---- bolt areas ----

namespace {

// Areas of a screw thread (ASME B1.1): root area at the minor diameter
// d - 1.299038 P, tensile stress area 0.7854 (d - 0.9743 P)^2.
double rootArea(double d, double tpi) { return 0.7854 * std::pow(d - 1.299038 / tpi, 2); }
double stressArea(double d, double tpi) { return 0.7854 * std::pow(d - 0.9743 / tpi, 2); }

// Square inches as the tables print them: four places below 0.5 in2,
// three up to 10 in2, two above.
double tableIn2(double a) {
  const double scale = a < 0.5 ? 1e4 : (a < 10 ? 1e3 : 1e2);
  return std::round(a * scale) / scale;
}

QString inchTable(const char* title, std::initializer_list<std::pair<const char*, double>> sizes,
                  std::initializer_list<double> dia) {
  QString h = QStringLiteral("<p><b>%1</b></p><table border=1 cellspacing=0 cellpadding=2><tr><th>Size</th>"
                             "<th>TPI</th><th>Root in2</th><th>mm2</th><th>Stress in2</th>"
                             "<th>mm2</th></tr>")
                  .arg(QString::fromLatin1(title));
  auto d = dia.begin();
  for (const auto& [size, tpi] : sizes) {
    const double r = tableIn2(rootArea(*d, tpi)), s = tableIn2(stressArea(*d, tpi));
    ++d;
    h += QStringLiteral("<tr><td>%1</td><td align=right>%2</td><td align=right>%3</td><td align=right>%4</td>"
                        "<td align=right>%5</td><td align=right>%6</td></tr>")
             .arg(QString::fromLatin1(size), kit::generalText(tpi), kit::generalText(r),
                  kit::Format(r * kit::units::kMm2PerIn2, "0.0"), kit::generalText(s),
                  kit::Format(s * kit::units::kMm2PerIn2, "0.0"));
  }
  return h + QStringLiteral("</table>");
}

QString metricTable() {
  // Root area at d3 = d - 1.226869 P (ISO 724), BS 3643-1 as PD 5500 quotes it.
  const std::pair<int, double> sizes[] = {{10, 1.5}, {12, 1.75}, {14, 2}, {16, 2}, {18, 2.5}, {20, 2.5}, {22, 2.5},
                                          {24, 3},   {27, 3},    {30, 3}, {33, 3}, {36, 3},   {39, 3},   {42, 3},
                                          {45, 4},   {48, 4},    {52, 4}, {56, 4}, {64, 4},   {70, 4},   {72, 4},
                                          {76, 4},   {82, 4},    {90, 4}, {95, 4}, {100, 4}};
  QString h = QStringLiteral("<p><b>Metric bolting, BS 3643-1:2007 (PD 5500)</b></p><table border=1 cellspacing=0 "
                             "cellpadding=2><tr><th>Size</th><th>Root area mm2</th></tr>");
  for (const auto& [d, p] : sizes) {
    const double a = 0.7854 * std::pow(d - 1.226869 * p, 2);
    h += QStringLiteral("<tr><td>M%1x%2</td><td align=right>%3</td></tr>")
             .arg(d)
             .arg(kit::generalText(p), a < 1000 ? kit::Format(a, "0.0") : kit::Format(a, "0"));
  }
  return h + QStringLiteral("</table>");
}

}  // namespace

boltdata::boltdata() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("BOLT AREA DATA"));
  flangeui::useWindowFont(this);
  QPushButton *unc = nullptr, *unf = nullptr, *metricButton = nullptr, *ok = nullptr;
  constexpr kit::Look kTable{.align = Qt::AlignTop | Qt::AlignLeft, .hidden = true};
  kit::build(this, {
      {"Commtable6", Kind::Button, "UNC", 170, 240, 852, 492, {}, &unc},
      {"Commtable7", Kind::Button, "UNF", 170, 840, 852, 492, {}, &unf},
      {"Commmetric", Kind::Button, "METRIC", 170, 1440, 852, 492, {}, &metricButton},
      {"Command1", Kind::Button, "OK", 5400, 7920, 852, 492, {}, &ok},
      {"Table6", Kind::Label, "", 1200, 240, 5300, 7600, kTable, &Table6},
      {"Table7", Kind::Label, "", 1200, 240, 5300, 7600, kTable, &Table7},
      {"metric", Kind::Label, "", 1200, 240, 5300, 7600, kTable, &metric},
  });
  connect(unc, &QPushButton::clicked, this, &boltdata::Commtable6_Click);
  connect(unf, &QPushButton::clicked, this, &boltdata::Commtable7_Click);
  connect(metricButton, &QPushButton::clicked, this, &boltdata::Commmetric_Click);
  connect(ok, &QPushButton::clicked, this, &boltdata::Command1_Click);
  auto table = [](QLabel* l, const QString& html) {
    l->setTextFormat(Qt::RichText);
    l->setText(html);
  };
  table(Table6, inchTable("ASME B1.1 (2003) Table 6, coarse thread series UNC",
                            {{"1/2", 13}, {"9/16", 12}, {"5/8", 11}, {"3/4", 10}, {"7/8", 9}, {"1", 8},
                             {"1-1/8", 7}, {"1-1/4", 7}, {"1-3/8", 6}, {"1-1/2", 6}, {"1-3/4", 5}, {"2", 4.5},
                             {"2-1/4", 4.5}, {"2-1/2", 4}, {"2-3/4", 4}, {"3", 4}, {"3-1/4", 4}, {"3-1/2", 4},
                             {"3-3/4", 4}, {"4", 4}},
                            {0.5, 0.5625, 0.625, 0.75, 0.875, 1, 1.125, 1.25, 1.375, 1.5, 1.75, 2, 2.25, 2.5, 2.75,
                             3, 3.25, 3.5, 3.75, 4}));
  table(Table7, inchTable("ASME B1.1 (2003) Table 7, fine thread series UNF",
                            {{"1/2", 20}, {"9/16", 18}, {"5/8", 18}, {"3/4", 16}, {"7/8", 14}, {"1", 12},
                             {"1-1/8", 12}, {"1-1/4", 12}, {"1-3/8", 12}, {"1-1/2", 12}},
                            {0.5, 0.5625, 0.625, 0.75, 0.875, 1, 1.125, 1.25, 1.375, 1.5}));
  table(metric, metricTable());
}

void boltdata::formLoad() {
  setWidthTwips(6636);
  setHeightTwips(9072);
  kit::centreOnMenu(this);
}

void boltdata::showOnly(QLabel* table) {
  for (QLabel* w : {Table6, Table7, metric}) {
    w->setVisible(w == table);
    if (w == table) kit::moveTwips(w, 1200, 240);
  }
}

void boltdata::Commtable6_Click() { showOnly(Table6); }
void boltdata::Commtable7_Click() { showOnly(Table7); }
void boltdata::Commmetric_Click() { showOnly(metric); }
void boltdata::Command1_Click() { hide(); }
