// Flangeinput1: the check every flange calculation runs before it computes.
#include <QLineEdit>
#include <cmath>

#include "flange/calc/asmeflangecalc.h"
#include "flange/input/flangeinput1.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/msgbox.h"
#include "kit/units.h"

FlangeCheckValues Flangeinput1::checkValues() const {
  FlangeCheckValues v;
  const bool si = chosen(QStringLiteral("Optsi"));
  // SI cells to the English working units of the calculations.
  v.kL = kit::units::lengthFactor(si);
  const double len = v.kL, str = kit::units::stressFactor(si), area = v.kL * v.kL;
  auto L = [&](const char* c) { return cellVal(QString::fromLatin1(c)) / len; };
  auto S = [&](const char* c) { return cellVal(QString::fromLatin1(c)) * str; };
  v.A = L("Texta");
  v.Bu = L("Textb");
  v.C = L("Textc");
  v.g0u = L("Textg0");
  v.g1u = L("Textg1");
  v.h = L("Texth");
  v.t = L("Textt");
  v.c = L("Textca");
  v.FD = L("Textfd");
  v.Gi = L("Textgdi");
  v.Go = L("Textgdo");
  v.Gr = L("Textg");
  v.w = L("Textw");
  v.m = cellVal(QStringLiteral("Textm"));
  v.y = S("Texty");
  v.n = cellVal(QStringLiteral("Textnb"));
  v.db = L("Textbd");
  v.ar = cellVal(QStringLiteral("Textba")) / area;
  v.Sfa = S("Textfc");
  v.Sfo = S("Textfh");
  v.Sa = S("textbc");
  v.Sb = S("Textbh");
  v.Mext = std::fabs(cellVal(QStringLiteral("Textmo")));
  v.Fext = cellVal(QStringLiteral("Textfo"));
  return v;
}

void Flangeinput1::validinput() { validinput(checkValues()); }

void Flangeinput1::loadStop(const QString& heading, const QString& reason, const QString& focus) {
  if (!focus.isEmpty())
    if (QLineEdit* e = cell(focus); e && e->isEnabled()) e->setFocus();
  kit::msgBox(heading + reason, kit::MsgButtons::Ok, kit::MsgIcon::Critical, kit::kMsgTitle, this);
  proceed_ = QStringLiteral("no");
  retrieve();
}

void Flangeinput1::validinput(const FlangeCheckValues& v) {
  const bool rtj = chosen(QStringLiteral("Optrtj"));
  const bool fullf = chosen(QStringLiteral("Optfullf"));
  const bool flatpl = chosen(QStringLiteral("Optflatpl"));
  const bool wn = chosen(QStringLiteral("Optwn"));
  const bool so = chosen(QStringLiteral("Optso"));
  const bool rfflat = chosen(QStringLiteral("Optrfflat"));
  const bool rfsw = chosen(QStringLiteral("Optrfsw"));
  const bool asme = chosen(QStringLiteral("Optasme"));
  const bool asme2 = chosen(QStringLiteral("Optasme2"));
  const bool pd5500 = chosen(QStringLiteral("Opt5500"));
  const bool cen = chosen(QStringLiteral("Optcen"));
  const bool pressureOnly = chosen(QStringLiteral("Optponly"));
  const double rfCell = cellVal(QStringLiteral("Textrf"));
  const double pCell = cellVal(QStringLiteral("Textp"));

  // Stop checks with a cursor: the first that fails ends the walk.
  struct Row {
    const char* heading;  // nullptr: the heading in force
    bool fails;
    const char* focus;
  };
  const char* kAllow = "Fatal Error - Allowable stress not entered.";
  const char* kBody = "Fatal Error - Flange body geometry data incomplete";
  const char* kGasket = "Fatal Error - Gasket data incomplete";
  const char* kBolting = "Fatal Error - Bolting data incomplete";
  const char* kModulus = "Fatal Error - Young's modulus for flange body not entered";
  const bool hub = !flatpl;
  static const QByteArray boltCount =
      QStringLiteral("Fatal Error - Number of bolts must be a whole number from 4 to %1.").arg(flange::kMaxBolts).toLatin1();
  // An allowable stress beyond its band in the range table (no structural
  // metal reaches 2,000 MPa) is refused among the allowables, before any
  // geometry message, with the band the range table states in the unit typed.
  const bool si = chosen(QStringLiteral("Optsi"));
  const auto allowRefusal = [&](const char* name) {
    const auto r = kit::checkFieldRange(cell(QString::fromLatin1(name)), si);
    return r ? r->message.toLatin1() : QByteArray();
  };
  const QByteArray allowFc = allowRefusal("Textfc");
  const QByteArray allowFh = allowRefusal("Textfh");
  const QByteArray allowBc = allowRefusal("textbc");
  const QByteArray allowBh = allowRefusal("Textbh");
  // The hub length enters no full-face equation, only the hub angle, the
  // pictures and the weights: held to the flange dimension band of the range
  // table (10 m), in inches here, with a hair of grace so that the band's own
  // limit typed in mm is taken.
  constexpr double kMaxHub = 10000 / 25.4 * (1 + 1e-9);
  // The limit as the band prints it, so that the printed limit typed back is taken.
  const kit::FieldRange hubRange{kit::Quantity::FlangeDimension, kit::Unit::Mm, kit::Unit::In};
  const QByteArray hubTooLong = QStringLiteral("Fatal Error - Hub length h is too large: it must not exceed %1.")
                                    .arg(kit::limitText(hubRange, si, true))
                                    .toLatin1();
  const Row rows[] = {
      {kAllow, v.Sfa < 1, "Textfc"},
      {kAllow, v.Sfo < 1, "Textfh"},
      {kAllow, v.Sa < 1, "textbc"},
      {kAllow, v.Sb < 1, "Textbh"},
      {allowFc.constData(), !allowFc.isEmpty(), "Textfc"},
      {allowFh.constData(), !allowFh.isEmpty(), "Textfh"},
      {allowBc.constData(), !allowBc.isEmpty(), "textbc"},
      {allowBh.constData(), !allowBh.isEmpty(), "Textbh"},
      // The body first: an outside diameter of no value is missing, not
      // smaller than the gasket.
      {kBody, v.A < 0.1, "Texta"},
      {kBody, v.Bu < 0.1, "Textb"},
      {kBody, v.C < 0.1, "Textc"},
      {kBody, v.t < 0.1, "Textt"},
      {"Fatal Error - Full face gasket OD exceeds flange OD", fullf && v.Go > v.A, "Textgdo"},
      {kGasket, !rtj && v.Gi < 0.1, "Textgdi"},
      {kGasket, !rtj && v.Go < 0.1, "Textgdo"},
      {kGasket, rtj && v.Gr < 0.1, "Textg"},
      {kGasket, rtj && v.w < 0.01, "Textw"},
      {hub ? kBody : nullptr, hub && v.g0u < 0.01, "Textg0"},
      {nullptr, hub && v.g1u < 0.01, "Textg1"},
      {nullptr, hub && wn && v.h < 0.1, "Texth"},
      {nullptr, hub && so && v.h < 0.1, "Texth"},
      {nullptr, rfflat && rfCell < 0.001, "Textrf"},
      {nullptr, rfsw && rfCell < 0.001, "Textrf"},
      {nullptr, rtj && rfCell < 0.001, "Textrf"},
      {nullptr, rfflat && v.FD < 0.1, "Textfd"},
      {nullptr, rfsw && v.FD < 0.1, "Textfd"},
      {nullptr, rtj && v.FD < 0.1, "Textfd"},
      {hubTooLong.constData(), hub && !(v.h <= kMaxHub), "Texth"},
      {kModulus, cellVal(QStringLiteral("Texte")) < 0.1, "Texte"},
      // The cold modulus is asked for (shown) under ASME VIII Div 1 and Div 2 only.
      {nullptr, (asme || asme2) && cellVal(QStringLiteral("Textec")) < 0.1, "Textec"},
      {"Fatal Error - Young's modulus for bolts not entered.", fullf && cellVal(QStringLiteral("Texteb")) < 0.1,
       "Texteb"},
      {kBolting, v.n < 4, "Textnb"},
      // A count the calculation and the end view can work with; a huge or
      // fractional entry would otherwise run the drawing for ever.
      {boltCount.constData(), !flange::boltCountSane(v.n), "Textnb"},
      {kBolting, v.db < 0.1, "Textbd"},
      {kBolting, v.ar < 0.01, "Textba"},
      {kBolting, cellVal(QStringLiteral("Textbhd")) < 0.1, "Textbhd"},
      // Negative gasket factors have no meaning (ASME VIII-1 Table 2-5.1
      // gives m and y from 0 up); 0 is asked about below.
      {"Fatal Error - Gasket factor m must not be negative.", v.m < 0, "Textm"},
      {"Fatal Error - Gasket seating stress y must not be negative.", v.y < 0, "Texty"},
      // A negative allowance would thicken the corroded hub and flange.
      {"Fatal Error - Corrosion allowance must not be negative.", v.c < 0, "Textca"},
      {"Fatal Error - Design pressure must not be negative.", pCell < 0, "Textp"},
      {"Fatal Error - No loads entered. A pressure load must be entered.", pressureOnly && pCell < 0.001, "Textp"},
      {"Fatal Error - No loads entered. A pressure load, or a force or moment must be entered.",
       !pressureOnly && pCell < 0.001 && v.Mext < 0.001 && v.Fext == 0, "Textmo"},
      {"Fatal Error - Load data incomplete. Analysis including external loads has been selected. Either force or "
       "moment may be zero, but not both.",
       !asme2 && !pressureOnly && v.Mext < 0.001 && v.Fext == 0, "Textmo"},
  };
  QString heading = QString::fromLatin1(kAllow);
  for (const Row& r : rows) {
    if (r.heading) heading = QString::fromLatin1(r.heading);
    if (r.fails) {
      loadStop(heading, QString(), QString::fromLatin1(r.focus));
      return;
    }
  }

  // Geometry checks: a reason under the heading in force, no cursor move.
  struct Geo {
    bool fails;
    const char* reason;
  };
  auto walk = [&](std::initializer_list<Geo> geo) {
    for (const Geo& g : geo)
      if (g.fails) {
        loadStop(heading, QString::fromLatin1(g.reason), QString());
        return true;
      }
    return false;
  };
  heading.clear();
  if (walk({{!rtj && v.Gi >= v.Go, "Gasket Di >= Do"},
            {!rtj && !so && v.Gi < v.Bu - 0.2, "Gasket Di protrudes into bore (Dimn. B)."},
            {!fullf && !rtj && v.Go > v.C - v.db + 0.2, "Gasket Do over-runs bolts."}}))
    return;
  // The corroded bore B + 2 ca must clear the other diameters as B does.
  const double Bc = v.Bu + 2 * v.c;
  if (hub) {
    heading = QStringLiteral("Incompatible geometry detected - ");
    if (walk({{v.g0u > v.g1u, "g0 > g1"}, {v.c >= v.g0u, "corrosion allowance > g0"}})) return;
    if (!fullf && walk({{!rtj && v.Gi >= v.FD, "Gasket Di >= Face Dia. FD."},
                        {v.FD < v.Bu, "Face dia FD < flange Di."},
                        {v.FD < Bc, "Face dia FD < corroded bore B + 2 ca."},
                        {v.FD > v.C - v.db, "Face dia FD over-runs bolts."}}))
      return;
    if (walk({{rtj && v.FD < v.Gr, "Face dia. FD < Gasket ring dia. G."},
              {rtj && v.Gr < v.Bu, "Gasket ring dia. G. < Flange inside dia. B."},
              {rtj && v.Gr < Bc, "Gasket ring dia. G. < corroded bore B + 2 ca."}}))
      return;
  }
  if (walk({{v.C < v.Bu, "C (bolt circle) < B (inside dia.)."},
            {v.C < Bc, "C (bolt circle) < corroded bore B + 2 ca."},
            {v.A < v.Bu, "A (outside dia.) < B (inside dia.). The flange must be inside out."},
            {v.A < Bc, "A (outside dia.) < corroded bore B + 2 ca."},
            {v.A < v.C, "A (outside dia.) < C (bolt circle)."},
            {v.db > cellVal(QStringLiteral("Textbhd")) / v.kL, "Bold dia. > bolt hole dia."},
            // R, bolt circle to hub (ASME VIII-1 App. 2-3): the bolts must stand clear of the hub.
            {(v.C - v.Bu) / 2 - (hub ? v.g1u : 0) <= 0, "R = (C - B)/2 - g1 must be greater than 0."}}))
    return;

  if (!asme && !asme2 && !pd5500 && !cen) {
    loadStop(QStringLiteral("Analysis Code not defined"), QString(), QString());
    return;
  }
  if (cen && chosen(QStringLiteral("Opteng"))) {
    loadStop(QStringLiteral("CEN Code allows only metric units"), QString(), QString());
    return;
  }

  // Every value within its kind's band (the one range table): a typed 1e300
  // or a negative length never reaches the calculation.
  if (const auto refused = kit::checkFieldRanges(this, si)) {
    dropResults();
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, kit::kMsgTitle, this);
    proceed_ = QStringLiteral("no");
    retrieve();
    return;
  }

  auto ask = [&](const QString& q) {
    if (kit::msgBox(q, kit::MsgButtons::OkCancel, kit::MsgIcon::Exclamation, kit::kMsgTitle, this) == kit::MsgAnswer::Cancel)
      proceed_ = QStringLiteral("no");
    retrieve();
  };
  if (std::fmod(v.n, 4.0) != 0)
    ask(QStringLiteral("Number of bolts is not a multiple of four. Do you want to continue with the calculation "
                       "(OK)or return to input (Cancel) ?"));
  if (v.m < 0.01 || v.y < 0.01) {
    if (QLineEdit* e = cell(QStringLiteral("Textm")); e->isEnabled()) e->setFocus();
    ask(QStringLiteral("Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, but may be an "
                       "error. Do you want to continue with the calculation (OK) or return to input (Cancel) ? "));
  }
}
