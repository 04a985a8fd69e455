// The five input panels of the EN 1591 flange module and the holder of the
// picked standard flange. The panels compute nothing but the standard-flange
// completion of the body panel (sortstddims).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/valuedisplay.h"
#include "flange/en1591/en1591.h"
#include "flange/en1591/en1591help.h"
#include "flange/en1591/en1591matdata.h"
#include "flange/en1591/gaskettablescalc.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/menulink.h"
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

// The panels' fields in the range table. The module is in millimetres, MPa,
// bar, kN, kN.m and deg C whatever the unit system, so each field is typed in
// the same unit under both.
using kit::Quantity;
using kit::Unit;
kit::FieldRange in(Quantity q, Unit u = Unit::None) { return {q, u, u}; }
const kit::FieldRange kModulus = in(Quantity::Modulus, Unit::MPaE);
// The flange and bolt allowables (B31.3 Table values).
const kit::FieldRange kAllowable = in(Quantity::AllowableStress, Unit::MPa);
const kit::FieldRange kTemperature = in(Quantity::En1591Temperature, Unit::DegC);
const kit::FieldRange kBore = in(Quantity::En1591Diameter, Unit::Mm);
const kit::FieldRange kCircle = in(Quantity::En1591CircleDiameter, Unit::Mm);
const kit::FieldRange kBoltDiameter = in(Quantity::En1591BoltDiameter, Unit::Mm);
const kit::FieldRange kRing = in(Quantity::En1591RingDimension, Unit::Mm);
const kit::FieldRange kGasketThickness = in(Quantity::En1591GasketThickness, Unit::Mm);
// A field of a kind with a band of its own (a chart's or table's range), in
// the field's unit; `none`: 0 stands for "not there" as well.
kit::FieldRange own(Quantity q, Unit u, double lo, double hi, bool none = false) {
  return {q, u, u, {lo, hi, false, false, 0, none}};
}
// A field of a kind where 0 stands for the default the joint takes (es as
// e1, eP as eF, lBf from the flanges and gasket), for a part not there (no
// hub, a stud bolt with no shank), or for thermal expansion left out.
kit::FieldRange orNone(Quantity q, Unit u = Unit::Mm) {
  const kit::Band b = kit::rangeRow(q).band;
  return own(q, u, kit::fromBase(b.lo, u), kit::fromBase(b.hi, u), true);
}
const kit::FieldRange kMetalExpansion = orNone(Quantity::En1591MetalExpansion, Unit::None);
// Raised face heights: EN 1092-1 f1 2 to 5 mm, B16.5 1.6 and 6.35 mm, the
// raised portion of ring-joint flanges up to 0.812 in. (20.6 mm, B16.5 and
// B16.47); 0 is a flat face.
const kit::FieldRange kFaceHeight = own(Quantity::FlangeDimension, Unit::Mm, 1, 25, true);
// A ring joint's groove angle phiG: 23 degrees in B16.20 and API 6A grooves.
const kit::FieldRange kGrooveAngle = own(Quantity::Angle, Unit::Deg, 10, 60);
// A fixed effective gasket width bGe, mm: from the narrow contact of a hard
// metal gasket (about 1 mm) to the width of a large full-face gasket.
const kit::FieldRange kFixedBge = own(Quantity::FlangeDimension, Unit::Mm, 0.5, 300);

QString num(double v) { return kit::generalText(v); }
double num(const QLineEdit* f) { return kit::Val(f->text()); }
double num(const QLabel* l) { return kit::Val(l->text()); }

// The body and bolt panels' "Materials data" button: the material look-up,
// which writes its picks back into both panels.
void showMaterialData() {
  auto* w = kit::form<EN1591matdata>();
  w->show();
  w->raise();
}

// Puts a window's frame (border included) at a screen point, whether or not
// the platform has measured its frame yet.
void moveFrameTo(QWidget* w, const QPoint& at) {
  w->move(at);
  // Some platforms take a window's move as its client corner's.
  const QPoint off = w->frameGeometry().topLeft() - at;
  if (!off.isNull()) w->move(at - off);
}

void placeAtBody(kit::Form* panel) {
  auto* body = kit::Forms::find<EN15912body>();
  if (!body || body == panel) return;
  moveFrameTo(panel, body->frameGeometry().topLeft());
}

// One field row of a panel: prompt at 480, field at 2280, unit at 3600.
struct FieldRow {
  const char* name;
  const char* prompt;
  const char* unit;
  int top;
  const char* tip;
  QLineEdit** slot;
  const char* promptName = nullptr;  // where code reaches the prompt
};

void buildFieldRows(QWidget* parent, std::initializer_list<FieldRow> rows, int promptLeft = 480,
                    int fieldLeft = 2280, int unitLeft = 3600, int fieldWidth = 1100) {
  kit::RowList list;
  for (const auto& r : rows) {
    list.add(QString::fromLatin1(r.promptName), Kind::Label, QString::fromLatin1(r.prompt), promptLeft, r.top + 30, fieldLeft - promptLeft - 60,
             255, {.prompts = r.name});
    list.add(QString::fromLatin1(r.name), Kind::Field, QStringLiteral("0"), fieldLeft, r.top, fieldWidth, 285,
             {.tip = r.tip, .align = Qt::AlignHCenter}, {}, r.slot);
    if (r.unit)
      list.add(QString(), Kind::Label, QString::fromLatin1(r.unit), unitLeft, r.top + 30, 1000, 255);
  }
  list.build(parent);
}

}  // namespace

// ---- shared panel behaviour ----

// A panel has no caption and no window buttons, only its border.
En1591Panel::En1591Panel(const QString& name) : kit::Form(name) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
  // A panel has no title bar; a screen reader says which panel it is
  // ("EN15912bolts": "EN 1591 bolts panel").
  setAccessibleName(QStringLiteral("EN 1591 %1 panel").arg(name.mid(QStringLiteral("EN15912").size())));
}

void En1591Panel::formActivate() { placeAtBody(this); }

QLineEdit* En1591Panel::numeric(QLineEdit* field, const kit::FieldRange& range) {
  kit::setFieldRange(field, range);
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

void EN15912tranfile::formLoad() { kit::centreOnMenu(this); }

QString EN15912tranfile::value(const char* field) const {
  auto* l = findChild<QLabel*>(QString::fromLatin1(field));
  return l ? l->text() : QString();
}

// ---- body panel ----

EN15912body::EN15912body() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  kit::build(this, {
      {"", Kind::Label, "Units are (mm) unless noted otherwise", 3480, 0, 1300, 555, {.pointSize = 7, .wrap = true}},
      // The note's "(mm)" stands inside its words, where no unit is read from.
      {"thlcap", Kind::Label, "Thru' hub    thl", 480, 150, 1700, 255, {.prompts = "thlval"}},
      {"thlval", Kind::Label, "0", 2280, 120, 1100, 285, kit::heardAs({.shape = QFrame::Box}, {.row = "thlcap", .unit = ""}),
       &thlval},
      {"Label12", Kind::Label, "", 3600, 2520, 1000, 255, kit::heardAs({.accessible = "Hub base diameter taken"}, {.unit = ""}), &Label12},
      {"Label13", Kind::Label, "", 3600, 3000, 1000, 255, kit::heardAs({.accessible = "Length through hub taken"}, {.unit = ""}), &Label13},
      {"Label14", Kind::Label, "", 3600, 3480, 1000, 255, {.accessible = "Class case"}, &Label14},
      {"dimg1cap", Kind::Label, "d0 + 2.e2 (ref.)", 480, 7110, 1700, 255, {.prompts = "dimg1"}},
      {"dimg1", Kind::Label, "0", 2280, 7080, 1100, 285, kit::heardAs({.shape = QFrame::Box}, {.row = "dimg1cap", .unit = ""}),
       &dimg1},
      {"Commmatdata", Kind::Button, "Materials data", 3480, 660, 1335, 375, {}, &Commmatdata},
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
  for (QLineEdit* f : {pipeod, Textd0}) numeric(f, kBore);
  for (QLineEdit* f : {Textd3, Textd4, Textfd}) numeric(f, kCircle);
  numeric(Textd5, kBoltDiameter);
  numeric(Textes, orNone(Quantity::En1591HubThickness));
  for (QLineEdit* f : {Texte1, Texte2}) numeric(f, in(Quantity::En1591HubThickness, Unit::Mm));
  numeric(Textef, in(Quantity::En1591RingThickness, Unit::Mm));
  numeric(Textep, orNone(Quantity::En1591RingThickness));
  for (QLineEdit* f : {Textlh, Textl}) numeric(f, orNone(Quantity::En1591HubLength));
  numeric(Textrf, kFaceHeight);
  numeric(Textca, in(Quantity::Allowance, Unit::Mm));
  for (QLineEdit* f : {Textef0, Textef1}) numeric(f, kModulus);
  for (QLineEdit* f : {Textff0, Textff1}) numeric(f, kAllowable);
  numeric(Textalf, kMetalExpansion);
  numeric(Texttf, kTemperature);
  connect(Commmatdata, &QPushButton::clicked, this, &showMaterialData);
  // e1 drives the standard dimensions (connected after its entry check).
  connect(Texte1, &QLineEdit::textChanged, this, &EN15912body::sortstddims);
  setWidthTwips(4860);
  setHeightTwips(7476);
}

void EN15912body::formLoad() { setWidthTwips(4860); }

void EN15912body::formActivate() {
  setWidthTwips(4860);
  placeOnMain();
}

void EN15912body::placeOnMain() {
  auto* m = kit::Forms::find<EN15912main>();
  if (!m) return;
  const QRect client(m->mapToGlobal(QPoint(0, 0)), m->size());
  int top = m->frameGeometry().top() + kit::twipsToPixelsY(500);
  // The tallest panel (bolts) sets the place, so the panels share one
  // corner; each has this panel's border round it, shown or not yet.
  const int border = frameGeometry().height() - height();
  int tallest = frameGeometry().height();
  for (QWidget* p : {static_cast<QWidget*>(kit::Forms::find<EN15912bolts>()),
                     static_cast<QWidget*>(kit::Forms::find<EN15912gasket>()),
                     static_cast<QWidget*>(kit::Forms::find<EN15912loads>()),
                     static_cast<QWidget*>(kit::Forms::find<EN15912setup>())})
    if (p) tallest = std::max(tallest, p->height() + border);
  top = std::max(client.top(), std::min(top, client.bottom() + 1 - tallest));
  moveFrameTo(this, QPoint(m->frameGeometry().left() + kit::twipsToPixelsX(1750), top));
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
    if (reading_) return;
    const double thl = num(Textl) + num(Textlh) + num(Textef) + num(Textrf);
    // Lengths near the top of the number range overflow: the entry message,
    // no "inf", naming the length past its band that takes the sum there.
    if (std::isfinite(thl)) {
      thlval->setText(num(thl));
    } else {
      QLineEdit* past = Textl;
      for (QLineEdit* f : {Textl, Textlh, Textef, Textrf})
        if (kit::checkFieldRange(f, true)) {
          past = f;
          break;
        }
      app::showMessage(kit::entryRefusal(past));
      thlval->clear();
    }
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

void EN15912body::refillHolder() {
  auto* main = kit::Forms::find<EN15912main>();
  if (!main || main->stdflg->text() != QLatin1String("yes")) return;
  auto* holder = kit::Forms::load<EN15912tranfile>();
  auto set = [holder](const char* f, double v) {
    if (auto* l = holder->findChild<QLabel*>(QString::fromLatin1(f))) l->setText(num(v));
  };
  auto* setup = kit::Forms::find<EN15912setup>();
  auto* gasket = kit::Forms::find<EN15912gasket>();
  const bool locked = setup && setup->Optvarlock->isChecked();
  const bool rtj = gasket && gasket->Optrtj->isChecked();
  const bool lowClass = kit::Val(holder->value("rate")) <= kClassBoundary;
  // Locked cells took the low-class face off the table thickness and THL.
  const double lost = locked && lowClass ? kLowClassFace : 0;
  set("dimt", num(Textef) + lost);
  set("dimg1", num(dimg1));
  set(rtj ? "dimfdrtj" : "dimfdrf", num(Textfd));
  if (rtj) {
    set("dimrfrtj", num(Textrf));
    // A locked ring joint's thl is rf on top of THL less the face.
    if (locked) set("thlwn", num(thlval) - num(Textrf) + lost);
  }
}

// ---- bolt panel ----

namespace {
// Metric bolts: size, dB0, dBe (mean of the ISO 724 pitch and ISO 898-1 minor
// diameters), dBs, a diameter below the pitch diameter, tensile stress area
// (ISO 898-1; 0 for the 6 mm fine-pitch sizes). mm and mm2.
constexpr const char* kMetricBolts[][6] = {
    {"M6", "6", "5.06", "0", "5.3", "20.1"},          {"M8", "8", "6.83", "0", "7.1", "36.6"},
    {"M10", "10", "8.59", "0", "9.0", "58.0"},        {"M12", "12", "10.36", "8.5", "10.8", "84.3"},
    {"M14", "14", "12.12", "10.0", "0", "115.0"},     {"M16", "16", "14.12", "12.0", "14.6", "157.0"},
    {"M18", "18", "15.65", "13.0", "0", "192.0"},     {"M20", "20", "17.65", "15.0", "18.3", "245.0"},
    {"M22", "22", "19.65", "17.0", "0", "303.0"},     {"M24", "24", "21.19", "18.0", "22.0", "353.0"},
    {"M27", "27", "24.19", "20.5", "0", "459.0"},     {"M30", "30", "26.72", "23.0", "27.7", "561.0"},
    {"M33", "33", "29.72", "25.5", "0", "694.0"},     {"M36", "36", "32.25", "27.5", "33.3", "817.0"},
    {"M39", "39", "35.25", "30.5", "0", "976.0"},     {"M42", "42", "37.78", "32.5", "39.0", "1121.0"},
    {"M45", "45", "40.78", "35.5", "0", "1306.0"},    {"M48", "48", "43.31", "37.5", "44.7", "1473.0"},
    {"M52", "52", "47.31", "41.0", "0", "1758.0"},    {"M56", "56", "50.84", "44.0", "52.4", "2030.0"},
    {"M64", "64", "58.37", "51.0", "60.0", "2676.0"}, {"M72*6", "72", "66.37", "58.5", "68.0", "0.0"},
    {"M80*6", "80", "74.37", "66.0", "76.0", "0.0"},  {"M90*6", "90", "84.37", "75.0", "86.0", "0.0"},
    {"M100*6", "100", "94.37", "84.0", "96.0", "0.0"}};

// One fixed-column row of 57 characters: widths 11, 8, 10, 10, 8, 10.
QString boltRow(const char* const (&r)[6]) {
  const int widths[6] = {11, 8, 10, 10, 8, 10};
  QString row;
  for (int i = 0; i < 6; ++i) row += QString::fromLatin1(r[i]).leftJustified(widths[i], QLatin1Char(' '));
  return row;
}

constexpr const char* kMethods[7] = {"Uncontrolled",
                                     "Impact wrench",
                                     "Torque wrench",
                                     "Hydraulic tensioner measuring pressure",
                                     "Hydraulic tensioner or wrench, measuring elongation",
                                     "Wrench, measuring turn of nut, near to bolt yield point.",
                                     "Wrench, measuring torque, near to bolt yield point."};
}  // namespace

EN15912bolts::EN15912bolts() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  QGroupBox *Frame4 = nullptr, *Frame5 = nullptr;
  buildFieldRows(this, {
      {"Textdb0", "Nominal dia.          dB0", nullptr, 3120, nullptr, &Textdb0},
      {"Textdbe", "Effective dia.         dBe", nullptr, 3435, nullptr, &Textdbe},
      {"Textdbs", "Shank dia.             dBs", nullptr, 3720, "May be same as dBe. Value MUST be entered.", &Textdbs, "Label19"},
      {"Textroll", "Effective length       lBf", nullptr, 4065,
       "If zero will default to 2 x flange + gasket thickness. Enter a greater length if spacers / washers are used.",
       &Textroll},
      {"Textls", "Shank length            ls", nullptr, 4380, nullptr, &Textls, "Label21"},
      {"Textnb", "No of bolts               nB", "(none)", 4680, nullptr, &Textnb},
      {"Textba", "Bolt Area                  AB", "mm2", 5040, "Note that effective bolt area ABeff is calculated.",
       &Textba},
      {"Textmub", "Thread friction      mu(B)", "(none)", 5340, nullptr, &Textmub},
      {"Textmux", "Friction below nut mu(X)", nullptr, 5640, nullptr, &Textmux},
      {"Texteb0", "Young's mod. cold  EB0", "MPa", 6000, nullptr, &Texteb0},
      {"Texteb1", "Young's mod. hot   EB1", "MPa", 6285, nullptr, &Texteb1},
      {"Textfb0", "Allow. stress cold     fB0", "MPa", 6600, nullptr, &Textfb0},
      {"Textfb1", "Allow. stress hot       fB1", "MPa", 6960, nullptr, &Textfb1},
      {"Textalb", "Expansion coeff      alB", "per deg C.", 7215, nullptr, &Textalb},
      {"Texttb", "Design temp.           Tb", "deg C.", 7515, nullptr, &Texttb},
  }, 120, 2040, 3120);
  Label19 = findChild<QLabel*>(QStringLiteral("Label19"));
  Label21 = findChild<QLabel*>(QStringLiteral("Label21"));
  kit::build(this, {
      {"Frame4", Kind::Frame, "Data source", 240, 120, 1575, 800, {}, &Frame4},
      {"Option8", Kind::Option, "Std. Metric", 120, 240, 1335, 255, {.in = "Frame4"}, &Option8},
      {"Option9", Kind::Option, "User define ", 120, 480, 1335, 255, {.in = "Frame4"}, &Option9},
      {"Commmatdata", Kind::Button, "Materials data", 3000, 240, 1335, 375, {}, &Commmatdata},
      {"Listboltdata", Kind::List, "", 1920, 240, 900, 1392,
       {.accessible = "Metric bolt sizes", .tip = "Bolt areas are taken from ISO data"}, &Listboltdata},
      {"Frame5", Kind::Frame, "Bolt type", 240, 960, 1575, 825, {}, &Frame5},
      {"Option10", Kind::Option, "Stud bolt", 120, 240, 1335, 255, {.in = "Frame5", .checked = true}, &Option10},
      {"Option11", Kind::Option, "Bolt + shank", 120, 480, 1335, 255, {.in = "Frame5"}, &Option11},
      {"Frame7", Kind::Frame, "Bolt-up method", 360, 1850, 2655, 1150, {}, &Frame7},
      {"Command1", Kind::Button, "Select", 120, 240, 1335, 255, {.in = "Frame7"}, &Command1},
      {"Label22", Kind::Label, "None defined", 120, 600, 2415, 495,
       {.in = "Frame7", .accessible = "Bolt-up method chosen", .wrap = true}, &Label22},
      {"Frame3", Kind::Frame, "Bolt-up method", 840, 1560, 2655, 3855,
       {.tip = "Selection applies statistical scatter to likely accuracy of bolt loads", .back = 0xC0C0C0,
        .hidden = true},
       &Frame3},
      {"Option1", Kind::Option, kMethods[0], 120, 240, 2415, 255, {.in = "Frame3"}, &Option1},
      {"Option2", Kind::Option, kMethods[1], 120, 600, 2415, 255, {.in = "Frame3"}, &Option2},
      {"Option3", Kind::Option, kMethods[2], 120, 960, 2415, 255, {.in = "Frame3"}, &Option3},
      {"Option4", Kind::Option, kMethods[3], 120, 1320, 2415, 495, {.in = "Frame3"}, &Option4},
      {"Option5", Kind::Option, kMethods[4], 120, 1920, 2415, 495, {.in = "Frame3"}, &Option5},
      {"Option6", Kind::Option, kMethods[5], 120, 2520, 2415, 495, {.in = "Frame3"}, &Option6},
      {"Option7", Kind::Option, kMethods[6], 120, 3000, 2415, 495, {.in = "Frame3"}, &Option7},
      {"Command10", Kind::Button, "hide", 1800, 3480, 735, 285, {.in = "Frame3"}, &Command10},
  });
  for (QLineEdit* f : {Textdb0, Textdbe, Textdbs}) numeric(f, kBoltDiameter);
  for (QLineEdit* f : {Textroll, Textls}) numeric(f, orNone(Quantity::En1591BoltLength));
  // Bolts: 4, the fewest of EN 1092-1 and B16.5, to the largest body
  // flanges' 200 or so (B16.47 NPS 60 has 52).
  numeric(Textnb, own(Quantity::Count, Unit::None, 4, 300));
  numeric(Textmub, in(Quantity::En1591BoltFriction));
  // The bolt area and the friction below the nut take no entry check as
  // typed, but for the minus sign: neither is ever negative, and the sign is
  // refused at its key, naming the field, as everywhere.
  kit::setFieldRange(Textba, in(Quantity::En1591BoltArea, Unit::Mm2));
  kit::setFieldRange(Textmux, in(Quantity::En1591BoltFriction));
  for (QLineEdit* f : {Textba, Textmux}) connect(f, &QLineEdit::textChanged, this, [f] { app::checkSignOnly(f); });
  for (QLineEdit* f : {Texteb0, Texteb1}) numeric(f, kModulus);
  for (QLineEdit* f : {Textfb0, Textfb1}) numeric(f, kAllowable);
  numeric(Textalb, kMetalExpansion);
  numeric(Texttb, kTemperature);
  kit::OptionButton* const methods[7] = {Option1, Option2, Option3, Option4, Option5, Option6, Option7};
  for (int i = 0; i < 7; ++i)
    connect(methods[i], &kit::OptionButton::Click, this, [this, i] { methodChosen(i); });
  connect(Option8, &kit::OptionButton::Click, this, &EN15912bolts::Option8_Click);
  connect(Option9, &kit::OptionButton::Click, this, &EN15912bolts::Option9_Click);
  connect(Option10, &kit::OptionButton::Click, this, &EN15912bolts::Option10_Click);
  connect(Option11, &kit::OptionButton::Click, this, &EN15912bolts::Option11_Click);
  connect(Command1, &QPushButton::clicked, Frame3, [this] {
    Frame3->show();
    Frame3->raise();
  });
  connect(Command10, &QPushButton::clicked, Frame3, &QWidget::hide);
  // A row chosen by mouse or by the arrow keys.
  connect(Listboltdata, &kit::ListBox::Click, this, &EN15912bolts::Listboltdata_Click);
  connect(Commmatdata, &QPushButton::clicked, this, &showMaterialData);
  setWidthTwips(4860);
  setHeightTwips(7884);
  Option10_Click();
}

void EN15912bolts::formActivate() {
  En1591Panel::formActivate();
  setWidthTwips(4860);
  Frame3->hide();
}

void EN15912bolts::methodChosen(int i) {
  Label22->setText(QString::fromLatin1(kMethods[i]));
  Frame3->hide();
  Command1->setText(QStringLiteral("Revise"));
}

void EN15912bolts::listbolts() {
  // Emptied first: choosing Std. Metric twice lists each size once.
  Listboltdata->clear();
  for (const auto& r : kMetricBolts) Listboltdata->addItem(boltRow(r));
}

void EN15912bolts::Listboltdata_Click() {
  if (Listboltdata->listIndex() < 0) return;
  const QString row = Listboltdata->text();
  auto cut = [&row](int from, int to) { return num(kit::Val(row.mid(from - 1, to - from + 1))); };
  Textdb0->setText(cut(10, 15));
  Textdbe->setText(cut(18, 25));
  Textdbs->setText(cut(28, 35));
  // The fifth column (a diameter) is not a length: lBf keeps what the user set.
  Textba->setText(cut(46, 55));
}

void EN15912bolts::Option8_Click() {
  listbolts();
  Listboltdata->show();
  Listboltdata->setEnabled(true);
}

void EN15912bolts::Option9_Click() {
  Listboltdata->hide();
  for (QLineEdit* f : {Textdb0, Textdbe, Textdbs, Textroll}) f->setText(QStringLiteral("0"));
}

void EN15912bolts::Option10_Click() {
  for (QWidget* w : {static_cast<QWidget*>(Textls), static_cast<QWidget*>(Label21), static_cast<QWidget*>(Label19),
                     static_cast<QWidget*>(Textdbs)})
    if (w) w->hide();
  Textls->setText(QStringLiteral("0.0"));
}

void EN15912bolts::Option11_Click() {
  for (QWidget* w : {static_cast<QWidget*>(Textls), static_cast<QWidget*>(Label21), static_cast<QWidget*>(Label19),
                     static_cast<QWidget*>(Textdbs)})
    if (w) w->show();
}

void EN15912bolts::killboltvars() {
  for (QLineEdit* f : {Textdb0, Textdbe, Textdbs, Textroll, Textls, Textnb, Textmub, Textmux, Textba, Texteb0,
                       Texteb1, Textfb0, Textfb1, Textalb, Texttb})
    f->setText(QStringLiteral("0"));
  for (auto* o : {Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9, Option10, Option11})
    o->setValue(false);
  // The shown method follows the options, so the screen never shows one that is not saved.
  Label22->setText(QStringLiteral("None defined"));
  Command1->setText(QStringLiteral("Select"));
}

// ---- gasket panel: kind, geometry and the property fields ----

namespace {
const char* const kFlatCaptions[3] = {"Inside dia.                    dGi", "Outside dia.                  dGo",
                                      "Thickness                     eG"};
const char* const kRtjCaptions[3] = {"Ring pitch dia              dGp", "Ring width.                  Gw",
                                     "Ring overall height       Rh"};
}  // namespace

EN15912gasket::EN15912gasket() : En1591Panel(QString::fromLatin1(kName)) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  QGroupBox *Frame2 = nullptr, *Frame16 = nullptr;
  kit::build(this, {
      {"Frame9", Kind::Frame, "Data Source", 50, 120, 1215, 975, {}, &Frame9},
      {"Option13", Kind::Option, "EN 1591", 60, 240, 1100, 255, {.in = "Frame9"}, &Option13},
      {"Option14", Kind::Option, "User ", 60, 600, 1100, 255, {.in = "Frame9"}, &Option14},
      {"", Kind::Label, "Type (Table 1)", 1800, 150, 1800, 255, {.prompts = "gastype"}},
      {"gastype", Kind::Label, "", 3720, 120, 1000, 255, {.shape = QFrame::Box}, &gastype},
      {"", Kind::Label, "ENV 1591 -2 Table:", 1800, 510, 1800, 255, {.prompts = "gtype"}},
      {"gtype", Kind::Label, "", 3720, 480, 600, 255, {.shape = QFrame::Box}, &gtype},
      {"Labelgasdesc", Kind::Label, "", 1560, 840, 3015, 255,
       {.accessible = "Gasket description", .shape = QFrame::Box}, &Labelgasdesc},
      {"Frame1", Kind::Frame, "Gasket", 50, 1320, 880, 1095, {}, &Frame1},
      {"Optflat", Kind::Option, "Flat", 60, 240, 780, 255,
       {.in = "Frame1", .tip = "Conventional flat gasket to ASME B16.21"}, &Optflat},
      {"Optsw", Kind::Option, "SW", 60, 480, 780, 255,
       {.in = "Frame1",
        .tip = "Spiral Wound. Calcs are currently as flat gasket, outer ring ignored. Dimensions from Flexitallic."},
       &Optsw},
      {"Optrtj", Kind::Option, "RTJ", 60, 720, 780, 255, {.in = "Frame1", .tip = "Metal ring type joint"}, &Optrtj},
      {"Frameringtype", Kind::Frame, "Ring", 50, 2400, 880, 735, {.hidden = true}, &Frameringtype},
      {"Optoval", Kind::Option, "Oval", 60, 240, 780, 255, {.in = "Frameringtype", .checked = true}, &Optoval},
      {"Optoct", Kind::Option, "Oct.", 60, 480, 780, 255, {.in = "Frameringtype"}, &Optoct},
      // Two lines: the caption fits the left column at a readable size.
      {"Communlock", Kind::Button, "Unlock\ngasket", 50, 3180, 880, 495,
       {.accessible = "Unlock gasket",
        .tip = "If a an existing file is read the gasket type will be fixed. Click here to access and modify ",
        .pointSize = 7},
       &Communlock},
      {"Frame2", Kind::Frame, "gC/PQR", 50, 3840, 880, 735, {.tip = "Ref. EN 1591 Annex H"}, &Frame2},
      {"Optgc", Kind::Option, "gC", 60, 240, 780, 255, {.in = "Frame2", .checked = true}, &Optgc},
      {"Optpqr", Kind::Option, "PQR", 60, 480, 780, 255, {.in = "Frame2"}, &Optpqr},
      {"Frame16", Kind::Frame, "Fix bGe", 50, 4680, 880, 1155, {}, &Frame16},
      {"Option22", Kind::Option, "Yes", 60, 240, 780, 255, {.in = "Frame16"}, &Option22},
      {"Option21", Kind::Option, "No", 60, 480, 780, 255, {.in = "Frame16", .checked = true}, &Option21},
      {"Command2", Kind::Button, "Help", 60, 780, 760, 315, {.in = "Frame16"}, &Command2},
      // Table choice: lies beyond the visible width until shown.
      // The Table 1 caption's run of blanks breaks it onto a second line.
      {"Frame10", Kind::Frame, "Gasket type", 6000, 2520, 3615, 2535, {.back = 0xC0C0C0, .hidden = true}, &Frame10},
      {"Option19", Kind::Option, "Table 1: Non-metallic flat and with\nmetal insert", 120, 240, 3300, 435,
       {.in = "Frame10"}, &Option19},
      {"Option15", Kind::Option, "Table 2: Grooved soft layer both sides", 120, 750, 3300, 255, {.in = "Frame10"},
       &Option15},
      {"Option16", Kind::Option, "Table 3: Spiral wound with soft filler", 120, 1020, 3300, 255, {.in = "Frame10"},
       &Option16},
      {"Option17", Kind::Option, "Table 4: Solid metal section", 120, 1290, 3300, 255, {.in = "Frame10"}, &Option17},
      {"Option18", Kind::Option, "Table 5: Covered metal jacketed", 120, 1560, 3300, 255, {.in = "Frame10"},
       &Option18},
      {"Option20", Kind::Option, "Table 6: Metal jacketed", 120, 1830, 3300, 255, {.in = "Frame10"}, &Option20},
      {"Frameglist", Kind::Frame, "Description and Temp. range (deg C) ", 6000, 5000, 3615, 2175,
       {.back = 0xC0C0C0, .hidden = true}, &Frameglist},
      {"leavedata", Kind::Label, "", 10000, 120, 1000, 255, {.accessible = "leavedata", .hidden = true}, &leavedata},
      // Help on a fixed bGe: lies beyond the visible width until shown.
      {"Frame3", Kind::Frame, "Help - Fix  Value of bGe", 6000, 7400, 3975, 3015,
       {.back = 0xC0C0C0, .hidden = true}, &Frame3},
      {"", Kind::Label, "This feature is normally set to 'No' !!", 120, 300, 3735, 255, {.in = "Frame3"}},
      {"", Kind::Label,
       "This should be applied only when an exceedingly hard flat gasket such as monel is employed. In this case "
       "the solution method will be the same as an RTJ type gasket.",
       120, 660, 3735, 855, {.in = "Frame3", .wrap = true}},
      {"", Kind::Label,
       "This allows the user to specify the value of effective gasket width bGe, avoiding its calculation during  "
       "the iterative process.",
       120, 1560, 3735, 855, {.in = "Frame3", .wrap = true}},
      {"Command1", Kind::Button, "Hide me", 2760, 2520, 1095, 375, {.in = "Frame3"}, &Command1},
  });
  buildFieldRows(this, {
      {"Textdgi", kFlatCaptions[0], nullptr, 1320, nullptr, &Textdgi, "Label12"},
      {"Textdgo", kFlatCaptions[1], nullptr, 1620, nullptr, &Textdgo, "Label24"},
      {"Texteg", kFlatCaptions[2], nullptr, 1920, nullptr, &Texteg, "Label25"},
      {"Textr2", "Face Radius                 R2", nullptr, 2220, nullptr, &Textr2, "Label61"},
      {"ringc", "Ring face width            ringc", nullptr, 2520, nullptr, &ringc, "Label1"},
      {"Textphig", "Groove angle               phiG", nullptr, 2820, nullptr, &Textphig, "Label62"},
      {"fmax", "Groove width at face    Fmax", nullptr, 3120, nullptr, &fmax, "Label105"},
      {"egrv", "Groove depth               Egrv", nullptr, 3420, nullptr, &egrv, "Label106"},
      {"gq0min", "Min compr. load        gQ0min", "MPa", 3780, nullptr, &gq0min, "Label64"},
      {"gk1", "Rate of change of E0, K1", "(no units)", 5280, nullptr, &gk1, "Label33"},
      {"gmi", "Gasket compr. factor   mI", "(no units)", 5580, nullptr, &gmi, "Label34"},
      {"Textalg", "Expansion coeff         alG", "per deg.C", 6480,
       "It is normal practice to ignore thermal expansion in non metallic gaskets <=5mm thk.", &Textalg, "Label39"},
      {"Texttg", "Design temp.              Tg", "deg. C", 6780,
       "It is normal practice to ignore thermal expansion in non metallic gaskets <=5mm thk.", &Texttg, "Label42"},
  }, 960, 3240, 4080, 780);
  Label90 = kit::build<QLabel>(this, {"Label90", Kind::Label, "deg.", 4200, 2850, 500, 255});
  // Pairs and the three creep values side by side under one heading each.
  kit::build(this, {
      {"Label31", Kind::Label, "Max.compr. stress  (MPa)           Qmax0       Qmax1", 960, 4080, 3800, 255,
       {.tip = "Maximum allowed compressive stress, any condition"}},
      {"gqmax0", Kind::Field, "0", 2520, 4350, 780, 285, {.accessible = "Max. compr. stress Qmax0", .align = Qt::AlignHCenter},
       &gqmax0},
      {"gqmax1", Kind::Field, "0", 3420, 4350, 780, 285, {.accessible = "Max. compr. stress Qmax1", .align = Qt::AlignHCenter},
       &gqmax1},
      {"Label32", Kind::Label, "Compressive Young's mod.          E0               E1", 960, 4680, 3800, 255},
      {"gemod0", Kind::Field, "0", 2520, 4950, 780, 285, {.accessible = "Compressive Young's mod. E0", .align = Qt::AlignHCenter},
       &gemod0},
      {"gemod1", Kind::Field, "0", 3420, 4950, 780, 285, {.accessible = "Compressive Young's mod. E1 MPa", .align = Qt::AlignHCenter},
       &gemod1},
      {"", Kind::Label, "(MPa)", 4260, 4980, 560, 255},
      {"Label35", Kind::Label, "Creep factor                            gC0      gC1        gC2", 960, 5880, 3800,
       255},
      {"ggc0", Kind::Field, "0", 2520, 6150, 600, 285, {.accessible = "Creep factor 0", .align = Qt::AlignHCenter},
       &ggc0},
      {"ggc1", Kind::Field, "0", 3180, 6150, 600, 285, {.accessible = "Creep factor 1", .align = Qt::AlignHCenter},
       &ggc1},
      {"ggc2", Kind::Field, "0", 3840, 6150, 600, 285, {.accessible = "Creep factor 2", .align = Qt::AlignHCenter},
       &ggc2},
      {"", Kind::Label, "(no units)", 960, 6180, 1400, 255, {.pointSize = 7}},
  });
  kit::RowList lists;
  for (int t = 0; t < 6; ++t)
    lists.add(QStringLiteral("Listg9%1").arg(t + 1), Kind::List, QString(), 120, 240, 2600, 1800,
              {.in = "Frameglist"}, QStringLiteral("Gasket table %1 rows").arg(t + 1), &Listg[t]);
  lists.add(QStringLiteral("Command12"), Kind::Button, QStringLiteral("Hide"), 2760, 240, 735, 375,
            {.in = "Frameglist"});
  lists.add(QStringLiteral("hide"), Kind::Button, QStringLiteral("Hide"), 2760, 2160, 735, 285, {.in = "Frame10"});
  lists.build(this);
  connect(findChild<QPushButton*>(QStringLiteral("Command12")), &QPushButton::clicked, Frameglist, &QWidget::hide);
  connect(findChild<QPushButton*>(QStringLiteral("hide")), &QPushButton::clicked, Frame10, &QWidget::hide);
  // A table the gasket kind rules out keeps a legible caption on the overlay's grey.
  for (auto* o : Frame10->findChildren<kit::OptionButton*>()) {
    QPalette pal = o->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      pal.setColor(QPalette::Disabled, role, QColor(96, 96, 96));
    o->setPalette(pal);
  }
  kit::OptionButton* const tableOptions[6] = {Option19, Option15, Option16, Option17, Option18, Option20};
  for (int t = 0; t < 6; ++t) {
    Listg[t]->hide();
    connect(tableOptions[t], &kit::OptionButton::Click, this, [this, t] { chooseTable(t + 1); });
    connect(Listg[t], &kit::ListBox::Click, this, [this, t] { pickRow(t + 1); });
  }
  connect(Option13, &kit::OptionButton::Click, this, &EN15912gasket::Option13_Click);
  connect(Option14, &kit::OptionButton::Click, this, &EN15912gasket::Option14_Click);
  connect(Optgc, &kit::OptionButton::Click, this, &EN15912gasket::Optgc_Click);
  connect(Optpqr, &kit::OptionButton::Click, this, &EN15912gasket::Optpqr_Click);
  connect(Option21, &kit::OptionButton::Click, this, &EN15912gasket::Option21_Click);
  connect(Option22, &kit::OptionButton::Click, this, &EN15912gasket::Option22_Click);
  connect(Command2, &QPushButton::clicked, Frame3, [this] {
    Frame3->show();
    Frame3->raise();
  });
  connect(Command1, &QPushButton::clicked, Frame3, &QWidget::hide);
  const struct { const char* name; QLabel** slot; } boxes[] = {
      {"gasket1621id", &gasket1621id}, {"gasket1621od", &gasket1621od}, {"gasketswid", &gasketswid},
      {"gasketswod", &gasketswod},     {"gasketrtjdia", &gasketrtjdia}, {"gasketrtjw", &gasketrtjw},
      {"facefdrf", &facefdrf},         {"facefdrtj", &facefdrtj},       {"b165rtjgroovef", &b165rtjgroovef},
      {"b165rtjringc", &b165rtjringc}, {"b165rtjringb", &b165rtjringb}, {"b165rtjringh", &b165rtjringh},
      {"b165egrv", &b165egrv}};
  kit::RowList mail;
  // Each mailbox reads its own name (the number 0) until a standard flange is taken.
  for (const auto& b : boxes)
    mail.add(QString::fromLatin1(b.name), Kind::Label, QString::fromLatin1(b.name), 0, 0, 100, 100, {.hidden = true},
             QString::fromLatin1(b.name), b.slot);
  mail.build(this);
  // The flat layout's kinds; the ring layout has its own (ringRanges).
  numeric(Textdgi, kBore);
  numeric(Textdgo, kCircle);
  numeric(Texteg, kGasketThickness);
  // R2 is half a ring's width (1/4 to 1 1/4 in.), ringc an octagonal ring's
  // flat (0.17 to 0.81 in., B16.20).
  numeric(Textr2, own(Quantity::En1591RingDimension, Unit::Mm, 1.5, 25));
  numeric(ringc, own(Quantity::En1591RingDimension, Unit::Mm, 2, 30));
  for (QLineEdit* f : {fmax, egrv}) numeric(f, kRing);
  // The groove angle, degrees; the effective gasket width bGe (mm) while bGe
  // is fixed (Option22_Click).
  numeric(Textphig, kGrooveAngle);
  for (QLineEdit* f : {gq0min, gqmax0, gqmax1}) numeric(f, in(Quantity::En1591GasketStress, Unit::MPa));
  // ENV 1591-2 Tables 1 and 5 give the graphite gaskets E = 1 MPa and rubber
  // 200 MPa, below the band of metals' moduli: 0 to the metals' top.
  for (QLineEdit* f : {gemod0, gemod1}) numeric(f, {Quantity::Modulus, Unit::MPaE, Unit::MPaE, {0, 450000, false, false}});
  // K1 is 0 for the metal and spiral-wound gaskets of ENV 1591-2 and at most
  // 69 elsewhere: 0 to the factors' top.
  numeric(gk1, {Quantity::Factor, Unit::None, Unit::None, {0, 100, false, false}});
  // ENV 1591-2 Tables 1 to 6 give mI from 0.9 (rubber) to 2.2 (alloy
  // steel jackets).
  numeric(gmi, own(Quantity::Factor, Unit::None, 0.5, 5));
  // gC, or PQR, is the share of the gasket load left after creep.
  for (QLineEdit* f : {ggc0, ggc1, ggc2}) numeric(f, in(Quantity::Fraction));
  // Gaskets: 0 (expansion ignored, the usual practice for non-metallic
  // gaskets up to 5 mm), the metals, and PTFE and rubber up to 2.5e-4.
  numeric(Textalg, in(Quantity::ExpansionCoefficient));
  numeric(Texttg, kTemperature);
  connect(Optflat, &kit::OptionButton::Click, this, &EN15912gasket::Optflat_Click);
  connect(Optsw, &kit::OptionButton::Click, this, &EN15912gasket::Optsw_Click);
  connect(Optrtj, &kit::OptionButton::Click, this, &EN15912gasket::Optrtj_Click);
  connect(Optoval, &kit::OptionButton::Click, this, &EN15912gasket::Optoval_Click);
  connect(Optoct, &kit::OptionButton::Click, this, &EN15912gasket::Optoct_Click);
  connect(Communlock, &QPushButton::clicked, this, [this] {
    for (QWidget* w : {Frame1, Frame9, Frameringtype}) w->setEnabled(true);
  });
  setWidthTwips(4860);
  setHeightTwips(7848);
  // Loaded in the flat layout with nothing chosen.
  Optflat_Click();
  label("Label1")->hide();
  ringc->hide();
}

QLabel* EN15912gasket::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void EN15912gasket::formActivate() {
  En1591Panel::formActivate();
  setWidthTwips(4860);
  kit::moveTwips(Frameglist, 840, 2040);
  // Right of the option column, so "Unlock gasket" and gC/PQR stay in sight.
  kit::moveTwips(Frame10, 1000, 2520);
  kit::moveTwips(Frame3, 600, 2520);
}

bool EN15912gasket::standard() const {
  auto* main = kit::Forms::find<EN15912main>();
  return main && main->stdflg->text() == QLatin1String("yes");
}

void EN15912gasket::killgasketdata() {
  for (QLineEdit* f : {Textdgi, Textdgo, Texteg, gq0min, gqmax0, gqmax1, gemod0, gemod1, gk1, gmi, ggc0, ggc1, ggc2,
                       Textalg, Texttg, Textphig, Textr2, fmax, egrv})
    f->setText(QStringLiteral("0.0"));
  ringc->setText(QStringLiteral("0"));
  gtype->clear();
  gastype->clear();
  Labelgasdesc->clear();
  for (auto* o : {Option13, Option14, Option15, Option16, Option17, Option18, Option19, Option20, Option22})
    o->setValue(false);
  Optgc->setValue(true);
  Option21->setValue(true);
  for (QWidget* w : {Frame1, Frame9, Frameringtype}) w->setEnabled(true);
}

void EN15912gasket::clrstdgasket() {
  for (QLineEdit* f : {Textdgi, Textdgo, egrv, fmax, Textphig, Textr2}) f->setText(QStringLiteral("0"));
  Frame9->setEnabled(true);
}

void EN15912gasket::selgasket() {
  kit::OptionButton* const tables[6] = {Option19, Option15, Option16, Option17, Option18, Option20};
  for (auto* o : tables) o->setValue(false);
  if (Option14->isChecked()) return;
  if (Optflat->isChecked())
    for (int t = 0; t < 6; ++t) tables[t]->setEnabled(t != 2);
  else if (Optrtj->isChecked())
    for (int t = 0; t < 6; ++t) tables[t]->setEnabled(t == 3);
}

void EN15912gasket::clearForKind() {
  killgasketdata();
  clrstdgasket();
  selgasket();
}

void EN15912gasket::flatRanges() {
  kit::setFieldRange(Textdgi, kBore);
  kit::setFieldRange(Textdgo, kCircle);
  kit::setFieldRange(Texteg, kGasketThickness);
}

// The ring layout's fields: the ring's pitch diameter, width and height.
void EN15912gasket::ringRanges() {
  // Ring pitch diameters: from R11 (1.344 in., 34.1 mm) to the largest
  // rings of B16.47 (40.25 in., 1,022 mm).
  kit::setFieldRange(Textdgi, own(Quantity::En1591CircleDiameter, Unit::Mm, 30, 1100));
  kit::setFieldRange(Textdgo, kRing);
  kit::setFieldRange(Texteg, kRing);
}

void EN15912gasket::layOutFlat(const char* picture, const char* kind) {
  flatRanges();
  Frameringtype->hide();
  Frameglist->hide();
  clearForKind();
  showKind(picture);
  for (int i = 0; i < 3; ++i)
    label(i == 0 ? "Label12" : i == 1 ? "Label24" : "Label25")->setText(QString::fromLatin1(kFlatCaptions[i]));
  gastype->setText(QString::fromLatin1(kind));
  for (QWidget* w : {static_cast<QWidget*>(Textr2), static_cast<QWidget*>(label("Label61")),
                     static_cast<QWidget*>(label("Label1")), static_cast<QWidget*>(ringc),
                     static_cast<QWidget*>(Textphig), static_cast<QWidget*>(label("Label62")),
                     static_cast<QWidget*>(Label90), static_cast<QWidget*>(fmax),
                     static_cast<QWidget*>(label("Label105")), static_cast<QWidget*>(egrv),
                     static_cast<QWidget*>(label("Label106"))})
    w->hide();
  label("Label25")->show();
  findChild<QGroupBox*>(QStringLiteral("Frame16"))->setEnabled(true);
}

void EN15912gasket::showKind(const char* picture) {
  auto* main = kit::Forms::find<EN15912main>();
  if (!main) return;
  main->killplots();
  if (auto* p = main->findChild<QWidget*>(QString::fromLatin1(picture))) p->show();
}

void EN15912gasket::Optflat_Click() {
  layOutFlat("Picflatgas", "Type 1");
  if (standard()) {
    Textdgi->setText(num(num(gasket1621id)));
    Textdgo->setText(num(num(gasket1621od)));
  }
  for (QWidget* w : {Frame9, Frame10, Frameringtype}) w->setEnabled(true);
}

void EN15912gasket::Optsw_Click() {
  layOutFlat("Picswgas", "Spiral Wnd");
  if (standard()) {
    Textdgi->setText(num(num(gasketswid)));
    Textdgo->setText(num(num(gasketswod)));
  }
  // A spiral-wound gasket always takes user-entered properties.
  Frame10->setEnabled(true);
  Option14->setValue(true);
  Frame10->hide();
  Frame9->setEnabled(false);
}

void EN15912gasket::Optrtj_Click() {
  Frameringtype->show();
  Frameglist->hide();
  clearForKind();
  showKind("Picrtjgas");
  Optoval->setValue(true);
  Optoval_Click();
  label("Label12")->setText(QString::fromLatin1(kRtjCaptions[0]));
  label("Label24")->setText(QString::fromLatin1(kRtjCaptions[1]));
  gastype->setText(QStringLiteral("RTJ"));
  label("Label25")->setText(QString::fromLatin1(kRtjCaptions[2]));
  // The groove angle's prompt and unit, which a fixed bGe ("Yes" or "No")
  // emptied: never a field without its prompt.
  label("Label61")->setText(QStringLiteral("Face Radius                 R2"));
  label("Label62")->setText(QStringLiteral("Groove angle               phiG"));
  Label90->setText(QStringLiteral("deg."));
  for (QWidget* w : {static_cast<QWidget*>(label("Label61")), static_cast<QWidget*>(Textr2),
                     static_cast<QWidget*>(label("Label62")), static_cast<QWidget*>(Textphig),
                     static_cast<QWidget*>(Label90), static_cast<QWidget*>(fmax),
                     static_cast<QWidget*>(label("Label105")), static_cast<QWidget*>(egrv),
                     static_cast<QWidget*>(label("Label106"))})
    w->show();
  Frame9->setEnabled(true);
  ringRanges();
  kit::setFieldRange(Textphig, kGrooveAngle);
  // The groove angle field is not free to hold bGe for a ring joint.
  findChild<QGroupBox*>(QStringLiteral("Frame16"))->setEnabled(false);
  if (!standard()) return;
  Textdgi->setText(num(num(gasketrtjdia)));
  Textdgo->setText(num(num(gasketrtjw)));
  fmax->setText(num(num(b165rtjgroovef)));
  egrv->setText(num(num(b165egrv)));
  ringc->setText(num(num(b165rtjringc)));
  // ASME B16.5 ring grooves are cut at 23 degrees.
  auto* holder = kit::Forms::find<EN15912tranfile>();
  if (holder && holder->value("codis") == QLatin1String("165")) Textphig->setText(QStringLiteral("23"));
  // The face radius is half the ring width.
  Textr2->setText(num(num(gasketrtjw) / 2));
}

void EN15912gasket::nogasketdata() {
  for (auto* o : {Option19, Option15, Option16, Option17, Option18, Option20}) o->setValue(false);
  Labelgasdesc->setText(QStringLiteral("None selected"));
}

void EN15912gasket::Option13_Click() {
  Frame10->show();
  Frame10->raise();
  for (auto* o : {Option19, Option15, Option16, Option17, Option18, Option20}) o->setValue(false);
  leavedata->setText(QStringLiteral("write"));
}

void EN15912gasket::Option14_Click() {
  Frame10->hide();
  leavedata->setText(QStringLiteral("write"));
}

void EN15912gasket::chooseTable(int table) {
  for (int t = 0; t < 6; ++t) Listg[t]->setVisible(t == table - 1);
  // Emptied first: choosing a table again lists it once.
  Listg[table - 1]->clear();
  Listg[table - 1]->addItems(en1591::gasketTableRows(table));
  Frame10->hide();
  Frameglist->show();
  Frameglist->raise();
}

void EN15912gasket::pickRow(int table) {
  if (Listg[table - 1]->listIndex() < 0) return;
  const en1591::GasketPick p = en1591::readGasketRow(Listg[table - 1]->text());
  gtype->setText(QString::number(table));
  const std::pair<QLineEdit*, const QString*> values[] = {
      {Texttg, &p.tg}, {gq0min, &p.q0min}, {gqmax1, &p.qmax1}, {gemod1, &p.e1}, {gk1, &p.k1},
      {gmi, &p.mi},    {ggc1, &p.gc1},     {gemod0, &p.e0},    {ggc0, &p.gc0},  {gqmax0, &p.qmax0}};
  for (const auto& [field, value] : values) field->setText(*value);
  Frameglist->hide();
  Labelgasdesc->setText(p.desc);
  // Any all-blank row is a separator: nothing taken.
  if (p.separator) nogasketdata();
  if (table <= 5) ggc2->setText(ggc0->text());
}

void EN15912gasket::Optgc_Click() {
  label("Label35")->setText(QStringLiteral("Creep factor                            gC0      gC1        gC2"));
}

void EN15912gasket::Optpqr_Click() {
  label("Label35")->setText(QStringLiteral("Creep factor                           PQR0    PQR1     PQR2"));
}

void EN15912gasket::Option22_Click() {
  kit::setFieldRange(Textphig, kFixedBge);
  label("Label62")->setText(QStringLiteral("Eff. gasket width           bGe"));
  label("Label62")->show();
  Label90->clear();
  Textphig->show();
  Textphig->setText(QStringLiteral("0"));
}

void EN15912gasket::Option21_Click() {
  label("Label62")->clear();
  Label90->clear();
  label("Label62")->hide();
  Textphig->hide();
}

void EN15912gasket::Optoval_Click() {
  label("Label1")->hide();
  ringc->hide();
  if (standard()) Texteg->setText(num(num(b165rtjringb)));
}

void EN15912gasket::Optoct_Click() {
  label("Label1")->show();
  ringc->show();
  if (standard()) Texteg->setText(num(num(b165rtjringh)));
}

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
      {"", Kind::Label, "Axial\nForce   \n(kN)", 1320, 1680, 1100, 690, {.align = Qt::AlignHCenter, .wrap = true}},
      {"", Kind::Label, "Longitudinal\nMoment \n(kNm)", 2520, 1680, 1100, 690, {.align = Qt::AlignHCenter, .wrap = true}},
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
  for (QLineEdit* f : {Textp1, Textp2}) numeric(f, in(Quantity::En1591Pressure, Unit::Bar));
  for (QLineEdit* f : {Textaf0, Textaf1, Textaf2}) numeric(f, in(Quantity::En1591Force, Unit::KN));
  for (QLineEdit* f : {Textmom0, Textmom1, Textmom2}) numeric(f, in(Quantity::En1591Moment, Unit::KNm));
  // A count below 10 is taken as 10 (the field's tip), so 0 stands.
  numeric(bigN, {Quantity::Count, Unit::None, Unit::None, {0, 1000, false, false}});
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
      {"Option22", Kind::Option, "cylindrical", 1440, 240, 1300, 255, {.in = "Frame15", .checked = true}, &Option22},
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
      {"Frame12", Kind::Frame, "Geometry set-up (standard flange dims.)", 240, 4800, 3855, 975, {}, &Frame12},
      {"Optvarlock", Kind::Option, "Lock cells and calculate from e1", 240, 240, 3495, 255,
       {.in = "Frame12",
        .tip = "Used with standard flange sizes, will calculate all possible dimensions from stored geometry data and "
               "given value for end thickness 'e1'.",
        .checked = true},
       &Optvarlock},
      {"Optvarfree", Kind::Option, "manual entry to all cells", 240, 600, 3495, 255, {.in = "Frame12"}, &Optvarfree},
      {"Label40", Kind::Label,
       "A complex process of iterations is carried out to derive gasket loads and other forces within the joint.", 360,
       6000, 4320, 495, {.wrap = true}},
      {"Label9", Kind::Label, "Limit number of iterations:", 360, 6600, 2000, 255, {.prompts = "iterlimit"}},
      {"iterlimit", Kind::Field, "50000", 2400, 6600, 855, 285, {.align = Qt::AlignHCenter}, &iterlimit},
      {"Label11", Kind::Label, "Default value is 50000, this may be varied.", 360, 6960, 3600, 255},
  });
  // C is 1.00 where small plastic bolt deformations are acceptable and
  // 1.333 where strictly elastic behaviour is required (factor C help).
  numeric(Textcfac, own(Quantity::Factor, Unit::None, 1, 1.5));
  // A tapered hub bore or conical shell: EN 13445-3 takes cone angles up
  // to 60 degrees.
  numeric(anglephi, own(Quantity::Angle, Unit::Deg, 0, 60));
  // The default is 50,000 iterations; a million bounds any run.
  numeric(iterlimit, {Quantity::Count, Unit::None, Unit::None, {1, 1.0e6, false, false}});
  // The ambient (assembly) temperature selects the gasket tables' column:
  // from 0 deg C, their lowest, to the hottest sites' 60 deg C.
  kit::setFieldRange(Textambt, own(Quantity::Temperature, Unit::DegC, 0, 60));
  connect(Command16, &QPushButton::clicked, this, [] {
    auto* h = kit::form<EN1591factorchelp>();
    h->show();
    h->raise();
  });
  // The ambient temperature is never below 0 deg C, the lowest gasket table
  // temperature: a minus sign is refused at its key, naming the field, and
  // the field keeps what it held (never turned into a value not typed).
  connect(Textambt, &QLineEdit::textChanged, this, [this] {
    const bool negative = Textambt->text().trimmed().startsWith(QLatin1Char('-'));
    app::checknumber(Textambt, negative ? std::optional<QString>(kit::ownRefusal(this, QStringLiteral("Textambt"),
                                                                                  QStringLiteral("below 0 deg C, the lowest temperature of the gasket tables")))
                                        : std::nullopt);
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
