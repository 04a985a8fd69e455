// The five input panels of the EN 1591 flange module and the holder of the
// picked standard flange. The panels compute nothing but the standard-flange
// completion of the body panel (sortstddims).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/entrycheck.h"
#include "app/valuedisplay.h"
#include "flange/en1591/en1591.h"
#include "kit/format.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"
#include "kit/units.h"
#include "kit/val.h"

using kit::Kind;

namespace {

// Raised-face height of classes 300 and below (0.06 in.) and the flange
// thickness and hub length such flanges lose to it, mm.
const double kLowClassFace = 0.06 * kit::units::kMmPerIn;
// Raised-face height above class 300 (0.25 in.), mm.
constexpr double kHighClassFace = 6.35;
// Parallel hub length from e1: L = 0.7673 e1 + 6.35 mm.
constexpr double kParallelPerE1 = 0.7673;
constexpr double kParallelBase = 6.35;
constexpr double kClassBoundary = 300;

QString num(double v) { return kit::generalText(v); }
double num(const QLineEdit* f) { return kit::Val(f->text()); }
double num(const QLabel* l) { return kit::Val(l->text()); }

void placeAtBody(kit::Form* panel) {
  auto* body = kit::Forms::find<EN15912body>();
  if (!body || body == panel) return;
  panel->setLeftTwips(body->leftTwips());
  panel->setTopTwips(body->topTwips());
}

// One field row of a panel: prompt at 480, field at 2280, unit at 3600.
struct FieldRow {
  const char* name;
  const char* prompt;
  const char* unit;
  int top;
  const char* tip;
  QLineEdit** slot;
};

void buildFieldRows(QWidget* parent, std::initializer_list<FieldRow> rows, int promptLeft = 480,
                    int fieldLeft = 2280, int unitLeft = 3600) {
  kit::RowList list;
  for (const auto& r : rows) {
    list.add(QString(), Kind::Label, QString::fromLatin1(r.prompt), promptLeft, r.top + 30, fieldLeft - promptLeft - 60,
             255, {.prompts = r.name});
    list.add(QString::fromLatin1(r.name), Kind::Field, QStringLiteral("0"), fieldLeft, r.top, 1100, 285,
             {.tip = r.tip, .align = Qt::AlignHCenter}, {}, r.slot);
    if (r.unit)
      list.add(QString(), Kind::Label, QString::fromLatin1(r.unit), unitLeft, r.top + 30, 1000, 255);
  }
  list.build(parent);
}

}  // namespace

// ---- shared panel behaviour ----

void En1591Panel::formActivate() { placeAtBody(this); }

QLineEdit* En1591Panel::numeric(QLineEdit* field) {
  connect(field, &QLineEdit::textChanged, this, [field] { app::checknumber(field); });
  return field;
}

// ---- holder ----

namespace {
constexpr const char* kHolderFields[] = {
    "gastype", "textba",  "Textname", "Textrating", "Textnombore", "rate",    "pipeod",   "Texta",
    "Textc",   "Textnb",  "Textbd",   "Textbhd",    "flgasid",     "flgasod", "swgasid",  "swgasod",
    "codis",   "dimg1",   "thlso",    "thlwn",      "dimt",        "dimfdrf", "dimfdrtj", "dimrfrtj",
    "dimg",    "dimw",    "groovef",  "ringc",      "ringb",       "ringh"};
}  // namespace

EN15912tranfile::EN15912tranfile() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("EN15912tranfile"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  kit::RowList list;
  int i = 0;
  for (const char* f : kHolderFields) {
    const int col = i / 15, row = i % 15;
    const double left = 120 + col * 3600, top = 120 + row * 300;
    const QString name = QString::fromLatin1(f);
    list.add(QString(), Kind::Label, name, left, top, 1200, 255, {.prompts = f});
    // A field not written since the holder was loaded reads its own name (value 0).
    list.add(name, Kind::Label, name, left + 1320, top, 2160, 255,
             {.shape = QFrame::Box}, name);
    ++i;
  }
  list.add(QStringLiteral("Command1"), Kind::Button, QStringLiteral("Hide me"), 120, 4800, 1215, 375, {}, {},
           &Command1);
  list.build(this);
  setWidthTwips(7440);
  setHeightTwips(5340);
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

QString EN15912tranfile::value(const char* field) const {
  auto* l = findChild<QLabel*>(QString::fromLatin1(field));
  return l ? l->text() : QString();
}

// ---- body panel ----

EN15912body::EN15912body() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  kit::build(this, {
      {"", Kind::Label, "Units are (mm) unless noted otherwise", 3480, 0, 1300, 450, {.pointSize = 7, .wrap = true}},
      {"", Kind::Label, "Thru' hub    thl", 480, 150, 1700, 255, {.prompts = "thlval"}},
      {"thlval", Kind::Label, "0", 2280, 120, 1100, 285, {.shape = QFrame::Box}, &thlval},
      {"Label12", Kind::Label, "", 3600, 2520, 1000, 255, {.accessible = "Hub base diameter taken"}, &Label12},
      {"Label13", Kind::Label, "", 3600, 3000, 1000, 255, {.accessible = "Length through hub taken"}, &Label13},
      {"Label14", Kind::Label, "", 3600, 3480, 1000, 255, {.accessible = "Class case"}, &Label14},
      {"", Kind::Label, "d0 + 2.e2 (ref.)", 480, 7110, 1700, 255, {.prompts = "dimg1"}},
      {"dimg1", Kind::Label, "0", 2280, 7080, 1100, 285, {.shape = QFrame::Box}, &dimg1},
  });
  buildFieldRows(this, {
      {"pipeod", "Pipe O. D.", nullptr, 480, nullptr, &pipeod},
      {"Textd0", "Flange Inside dia.    d0", nullptr, 780, nullptr, &Textd0},
      {"Textd3", "Bolt PCD                 d3", nullptr, 1095, nullptr, &Textd3},
      {"Textd4", "Flange Outside dia. d4", nullptr, 1395, nullptr, &Textd4},
      {"Textd5", "Bolt hole  dia.          d5", nullptr, 1680, nullptr, &Textd5},
      {"Textes", "Shell thk.                 es", nullptr, 2025,
       "'es' is normally the connected pipe thickness. If zero will be taken as equal to e1.", &Textes},
      {"Texte1", "Hub small end thk.  e1", nullptr, 2400, nullptr, &Texte1},
      {"Texte2", "Hub large end         e2", nullptr, 2655, nullptr, &Texte2},
      {"Textef", "Flange ring thk.        eF", nullptr, 2955, nullptr, &Textef},
      {"Textep", "Thk. under pressure eP", nullptr, 3270,
       "If set to zero, the pressurised internal length 'ep' will be considered equal to ring thk. 'ef'.", &Textep},
      {"Textlh", "Taper hub length      lH ", nullptr, 3600, nullptr, &Textlh},
      {"Textl", "Parallel length            L", nullptr, 3960, nullptr, &Textl},
      {"Textfd", "Raised face dia.      FD", nullptr, 4245, nullptr, &Textfd},
      {"Textrf", "Raised face thk.       rf", nullptr, 4560, nullptr, &Textrf},
      {"Textca", "Corrosion allow.       ca", nullptr, 4860, nullptr, &Textca},
      {"Textef0", "Young's mod. cold EF0", "MPa", 5175, nullptr, &Textef0},
      {"Textef1", "Young's mod.hot    EF1", "MPa", 5475, nullptr, &Textef1},
      {"Textff0", "Allow. stress cold    fF0", "MPa", 5790, nullptr, &Textff0},
      {"Textff1", "Allow. stress hot      fF1", "MPa", 6105, nullptr, &Textff1},
      {"Textalf", "Expansion coeff      alF", "per deg C.", 6420, nullptr, &Textalf},
      {"Texttf", "Design temp.           Tf", "deg C.", 6720, nullptr, &Texttf},
  });
  for (QLineEdit* f : {pipeod, Textd0, Textd3, Textd4, Textd5, Textes, Texte1, Texte2, Textef, Textep, Textlh, Textl,
                       Textfd, Textrf, Textca, Textef0, Textef1, Textff0, Textff1, Textalf, Texttf})
    numeric(f);
  // e1 drives the standard dimensions (connected after its entry check).
  connect(Texte1, &QLineEdit::textChanged, this, &EN15912body::sortstddims);
  setWidthTwips(4860);
  setHeightTwips(7476);
}

void EN15912body::formLoad() { setWidthTwips(4860); }

void EN15912body::formActivate() {
  if (auto* m = kit::Forms::find<EN15912main>()) {
    setLeftTwips(m->leftTwips() + 1750);
    setTopTwips(m->topTwips() + 500);
  }
  setWidthTwips(4860);
}

void EN15912body::killbodyvars() {
  clearing_ = true;
  for (QLineEdit* f : {pipeod, Textd0, Textd3, Textd4, Textd5, Texte1, Texte2, Textef, Textep, Textfd, Textrf,
                       Textlh, Textef0, Textef1, Textff0, Textff1, Textca, Textalf, Texttf, Textes})
    f->setText(QStringLiteral("0"));
  dimg1->setText(QStringLiteral("0"));
  thlval->setText(QStringLiteral("0"));
  Textl->setText(QStringLiteral("0"));
  clearing_ = false;
}

void EN15912body::sortstddims() {
  if (clearing_) return;  // Clear leaves every cell at "0" whatever a run would write
  auto* main = kit::Forms::find<EN15912main>();
  const bool standard = main && main->stdflg->text() == QLatin1String("yes");
  if (!standard) {
    if (!reading_) thlval->setText(num(num(Textl) + num(Textlh) + num(Textef) + num(Textrf)));
    return;
  }
  auto* holder = kit::Forms::find<EN15912tranfile>();
  auto h = [holder](const char* f) { return holder ? kit::Val(holder->value(f)) : 0.0; };
  auto* setup = kit::Forms::find<EN15912setup>();
  const bool locked = setup && setup->Optvarlock->isChecked();
  const bool lowClass = h("rate") <= kClassBoundary;
  std::optional<double> tempthl;
  if (locked) {
    const double e1 = num(Texte1);
    Label12->setText(num(h("dimg1")));
    Label13->setText(num(h("thlwn")));
    Label14->setText(lowClass ? QStringLiteral("<=300") : QStringLiteral(">300"));
    tempthl = lowClass ? h("thlwn") - kLowClassFace : h("thlwn");
    check::set(1, QStringLiteral("tranfile.thlwn"));
    check::set(21, num(h("thlwn")));
    check::set(2, QStringLiteral("tempthl"));
    check::set(22, num(*tempthl));
    // A read restores every cell as saved; only the information above follows.
    if (reading_) return;
    const double hubLength = h("thlwn") - h("dimt");
    Texte2->setText(num((num(dimg1) - h("pipeod")) / 2 + e1));
    Textef->setText(lowClass ? num(h("dimt") - kLowClassFace) : (holder ? holder->value("dimt") : QString()));
    Textl->setText(num(e1 * kParallelPerE1 + kParallelBase));
    Textlh->setText(num(hubLength - num(Textl)));
    pipeod->setText(num(h("pipeod")));
    Textd0->setText(num(h("pipeod") - 2 * e1));
  }
  if (reading_) return;
  auto* gasket = kit::Forms::find<EN15912gasket>();
  if (gasket && gasket->Optrtj->isChecked()) {
    Textrf->setText(num(h("dimrfrtj")));
    // Without the locked derivation there is no length through the hub to add to.
    if (tempthl) thlval->setText(num(h("dimrfrtj") + *tempthl));
    Textfd->setText(num(h("dimfdrtj")));
  } else {
    Textrf->setText(num(lowClass ? kLowClassFace : kHighClassFace));
    Textfd->setText(num(h("dimfdrf")));
  }
}

// ---- bolt panel (the fields a standard flange fills) ----

EN15912bolts::EN15912bolts() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  buildFieldRows(this, {
      {"Textdb0", "Nominal dia.          dB0", nullptr, 3120, nullptr, &Textdb0},
      {"Textnb", "No of bolts               nB", "(none)", 4680, nullptr, &Textnb},
      {"Textba", "Bolt Area                  AB", "mm2", 5040, "Note that effective bolt area ABeff is calculated.",
       &Textba},
  });
  numeric(Textdb0);
  numeric(Textnb);
  setWidthTwips(4860);
  setHeightTwips(7884);
}

void EN15912bolts::killboltvars() {
  for (QLineEdit* f : {Textdb0, Textnb, Textba}) f->setText(QStringLiteral("0"));
}

// ---- gasket panel (kind and the standard flange's mailboxes) ----

EN15912gasket::EN15912gasket() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  kit::build(this, {
      {"Frame1", Kind::Frame, "Gasket", 240, 120, 1575, 1095, {}, &Frame1},
      {"Optflat", Kind::Option, "Flat", 120, 240, 1200, 255,
       {.in = "Frame1", .tip = "Conventional flat gasket to ASME B16.21"}, &Optflat},
      {"Optsw", Kind::Option, "SW", 120, 480, 1200, 255,
       {.in = "Frame1",
        .tip = "Spiral Wound. Calcs are currently as flat gasket, outer ring ignored. Dimensions from Flexitallic."},
       &Optsw},
      {"Optrtj", Kind::Option, "RTJ", 120, 720, 1200, 255, {.in = "Frame1", .tip = "Metal ring type joint"}, &Optrtj},
      {"", Kind::Label, "Groove angle               phiG", 480, 2430, 1700, 255, {.prompts = "Textphig"}},
      {"Textphig", Kind::Field, "0.0", 2280, 2400, 1100, 285, {.align = Qt::AlignHCenter}, &Textphig},
      {"", Kind::Label, "deg.", 3600, 2430, 600, 255},
  });
  const struct { const char* name; QLabel** slot; } boxes[] = {
      {"gasket1621id", &gasket1621id}, {"gasket1621od", &gasket1621od}, {"gasketswid", &gasketswid},
      {"gasketswod", &gasketswod},     {"gasketrtjdia", &gasketrtjdia}, {"gasketrtjw", &gasketrtjw},
      {"facefdrf", &facefdrf},         {"facefdrtj", &facefdrtj},       {"b165rtjgroovef", &b165rtjgroovef},
      {"b165rtjringc", &b165rtjringc}, {"b165rtjringb", &b165rtjringb}, {"b165rtjringh", &b165rtjringh},
      {"b165egrv", &b165egrv}};
  kit::RowList mail;
  for (const auto& b : boxes)
    mail.add(QString::fromLatin1(b.name), Kind::Label, QString(), 0, 0, 100, 100, {.hidden = true},
             QString::fromLatin1(b.name), b.slot);
  mail.build(this);
  numeric(Textphig);
  connect(Optflat, &kit::OptionButton::Click, this, &EN15912gasket::Optflat_Click);
  connect(Optsw, &kit::OptionButton::Click, this, &EN15912gasket::Optsw_Click);
  connect(Optrtj, &kit::OptionButton::Click, this, &EN15912gasket::Optrtj_Click);
  setWidthTwips(4860);
  setHeightTwips(7476);
}

void EN15912gasket::showKind(const char* picture) {
  auto* main = kit::Forms::find<EN15912main>();
  if (!main) return;
  main->killplots();
  if (auto* p = main->findChild<QWidget*>(QString::fromLatin1(picture))) p->show();
}

void EN15912gasket::Optflat_Click() { showKind("Picflatgas"); }
void EN15912gasket::Optsw_Click() { showKind("Picswgas"); }
void EN15912gasket::Optrtj_Click() {
  showKind("Picrtjgas");
  auto* holder = kit::Forms::find<EN15912tranfile>();
  auto* main = kit::Forms::find<EN15912main>();
  // ASME B16.5 ring grooves are cut at 23 degrees.
  if (holder && main && main->stdflg->text() == QLatin1String("yes") &&
      holder->value("codis") == QLatin1String("165"))
    Textphig->setText(QStringLiteral("23"));
}

void EN15912gasket::killgasketdata() { Textphig->setText(QStringLiteral("0.0")); }

// ---- loads panel ----

EN15912loads::EN15912loads() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  kit::build(this, {
      {"", Kind::Label, "(Internal) Pressure Loads:", 240, 120, 3000, 255, {.bold = kit::Face::Bold}},
      {"", Kind::Label, "Design pressure  P1", 240, 510, 1500, 255, {.prompts = "Textp1"}},
      {"Textp1", Kind::Field, "0", 1800, 480, 1100, 285, {.tip = "Pressure must be above zero.", .align = Qt::AlignHCenter}, &Textp1},
      {"", Kind::Label, "bar", 3000, 510, 500, 255},
      {"", Kind::Label, "Test Pressure      P2", 240, 870, 1500, 255, {.prompts = "Textp2"}},
      {"Textp2", Kind::Field, "0", 1800, 840, 1100, 285, {.tip = "Pressure must be above zero.", .align = Qt::AlignHCenter}, &Textp2},
      {"", Kind::Label, "bar", 3000, 870, 500, 255},
      {"", Kind::Label, "External Loads", 240, 1440, 3000, 255, {.bold = kit::Face::Bold}},
      {"", Kind::Label, "Axial\nForce   \n(kN)", 1320, 1740, 1100, 615, {.align = Qt::AlignHCenter}},
      {"", Kind::Label, "Longitudinal\nMoment \n(kNm)", 2520, 1740, 1100, 615, {.align = Qt::AlignHCenter}},
      {"", Kind::Label, "Assembly", 240, 2430, 1000, 255},
      {"Textaf0", Kind::Field, "0", 1320, 2400, 1100, 285,
       {.accessible = "Assembly Axial Force", .tip = "A tensile force is positive.", .align = Qt::AlignHCenter}, &Textaf0},
      {"Textmom0", Kind::Field, "0", 2520, 2400, 1100, 285,
       {.accessible = "Assembly Longitudinal Moment", .tip = "Moments are always positive", .align = Qt::AlignHCenter}, &Textmom0},
      {"", Kind::Label, "Design", 240, 2790, 1000, 255},
      {"Textaf1", Kind::Field, "0", 1320, 2760, 1100, 285,
       {.accessible = "Design Axial Force", .tip = "A tensile force is positive.", .align = Qt::AlignHCenter}, &Textaf1},
      {"Textmom1", Kind::Field, "0", 2520, 2760, 1100, 285,
       {.accessible = "Design Longitudinal Moment", .tip = "Moments are always positive", .align = Qt::AlignHCenter}, &Textmom1},
      {"", Kind::Label, "Test", 240, 3150, 1000, 255},
      {"Textaf2", Kind::Field, "0", 1320, 3120, 1100, 285,
       {.accessible = "Test Axial Force", .align = Qt::AlignHCenter}, &Textaf2},
      {"Textmom2", Kind::Field, "0", 2520, 3120, 1100, 285,
       {.accessible = "Test Longitudinal Moment", .align = Qt::AlignHCenter}, &Textmom2},
      {"", Kind::Label, "Moment is the net longitudinal moment, always +ve.", 240, 3600, 4200, 255},
      {"", Kind::Label, "Compressive axial force is -ve. Tensile axial force is +ve.", 240, 3900, 4200, 255},
      {"", Kind::Label, "Joint re-made N times", 240, 4470, 1540, 255, {.prompts = "bigN", .pointSize = 7.5}},
      {"bigN", Kind::Field, "0", 1800, 4440, 1100, 285,
       {.tip = "Minimum value is 10. Calc will default to this if a lower value is specified.",
        .align = Qt::AlignHCenter}, &bigN},
      {"", Kind::Label,
       "Estimate how many times times the joint may be un-bolted and re-tightened due to maintenance etc. ", 240,
       4860, 4200, 495, {.wrap = true}},
  });
  for (QLineEdit* f : {Textp1, Textp2, Textaf0, Textmom0, Textaf1, Textmom1, Textaf2, Textmom2, bigN}) numeric(f);
  setWidthTwips(4860);
  setHeightTwips(5600);
}

void EN15912loads::killloadvars() {
  for (QLineEdit* f : {Textp1, Textp2, Textmom0, Textaf0, Textmom1, Textaf1, Textmom2, Textaf2, bigN})
    f->setText(QStringLiteral("0"));
}

// ---- set-up panel ----

EN15912setup::EN15912setup() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  QGroupBox *Frame15 = nullptr, *Frame14 = nullptr, *Frame12 = nullptr;
  kit::build(this, {
      {"Label51", Kind::Label, "Bolt deformation C", 240, 360, 1420, 255, {.prompts = "Textcfac"}},
      {"Textcfac", Kind::Field, "1.333", 1680, 360, 735, 285, {.align = Qt::AlignHCenter}, &Textcfac},
      {"Command16", Kind::Button, "Help", 2640, 360, 855, 495, {}, &Command16},
      {"Frame15", Kind::Frame, "Hub geometry:", 240, 840, 3015, 1215, {}, &Frame15},
      {"Label52", Kind::Label, "Internal surface is", 120, 240, 1335, 255, {.in = "Frame15"}},
      {"Option22", Kind::Option, "cylindrical", 1440, 240, 1000, 255, {.in = "Frame15", .checked = true}, &Option22},
      {"Option23", Kind::Option, "Tapered", 1440, 480, 975, 255, {.in = "Frame15"}, &Option23},
      {"Label53", Kind::Label, "Angle 'phi' ", 120, 840, 855, 255, {.in = "Frame15", .prompts = "anglephi"}},
      {"anglephi", Kind::Field, "0.0", 1080, 720, 615, 285, {.in = "Frame15", .align = Qt::AlignHCenter}, &anglephi},
      {"Label54", Kind::Label, "Deg.", 1800, 840, 495, 255, {.in = "Frame15"}},
      {"Frame14", Kind::Frame, "Ambient temperature", 240, 2280, 3015, 2055, {}, &Frame14},
      {"Label63", Kind::Label,
       "Ambient temperature is used to establish the algebraic total expansion from given thermal data. ", 240, 360,
       2655, 615, {.in = "Frame14", .wrap = true}},
      {"Label3", Kind::Label, "Gasket material data is provided only for values of 0 deg C or above. ", 240, 1080,
       2535, 615, {.in = "Frame14", .wrap = true}},
      {"Label43", Kind::Label, "Ambient temp     deg C.", 120, 1680, 1780, 255, {.in = "Frame14", .prompts = "Textambt", .pointSize = 7.5}},
      {"Textambt", Kind::Field, "Textambt", 1920, 1680, 660, 285,
       {.in = "Frame14",
        .tip = "This value is used only in selecting the relevant gasket parameters. Zero is the minimum table value",
        .align = Qt::AlignHCenter},
       &Textambt},
      {"Frame12", Kind::Frame, "Geometry set-up (standard flange dims.)", 240, 4800, 3015, 975, {}, &Frame12},
      {"Optvarlock", Kind::Option, "Lock cells and calculate from e1", 240, 240, 2655, 255,
       {.in = "Frame12",
        .tip = "Used with standard flange sizes, will calculate all possible dimensions from stored geometry data and "
               "given value for end thickness 'e1'.",
        .checked = true},
       &Optvarlock},
      {"Optvarfree", Kind::Option, "manual entry to all cells", 240, 600, 2655, 255, {.in = "Frame12"}, &Optvarfree},
      {"Label40", Kind::Label,
       "A complex process of iterations is carried out to derive gasket loads and other forces within the joint.", 360,
       6000, 3735, 375, {.wrap = true}},
      {"Label9", Kind::Label, "Limit number of iterations:", 360, 6600, 2000, 255, {.prompts = "iterlimit"}},
      {"iterlimit", Kind::Field, "50000", 2400, 6600, 855, 285, {.align = Qt::AlignHCenter}, &iterlimit},
      {"Label11", Kind::Label, "Default value is 50000, this may be varied.", 360, 6960, 3600, 255},
  });
  for (QLineEdit* f : {Textcfac, anglephi, iterlimit}) numeric(f);
  // The ambient temperature is never below 0 deg C, the lowest gasket table temperature.
  connect(Textambt, &QLineEdit::textChanged, this, [this] {
    if (app::checknumber(Textambt) && kit::Val(Textambt->text()) < 0) Textambt->setText(QStringLiteral("0"));
  });
  setWidthTwips(4836);
  setHeightTwips(7524);
}

void EN15912setup::killsetupvars() {
  Textambt->setText(QStringLiteral("0"));
  anglephi->setText(QStringLiteral("0"));
  Textcfac->setText(QStringLiteral("0"));
  iterlimit->setText(QStringLiteral("50000"));
  Option22->setValue(true);
  Option23->setValue(false);
}
