// Flangeinput1: the check every flange calculation runs before it computes.
#include <QLineEdit>
#include <cmath>

#include "flange/calc/asmeflangecalc.h"
#include "flange/input/flangeinput1.h"
#include "kit/ui/controls.h"
#include "kit/ui/designvalue.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/msgbox.h"
#include "kit/units.h"
#include "kit/val.h"

FlangeCheckValues Flangeinput1::checkValues() const {
  FlangeCheckValues v;
  const bool si = chosen(QStringLiteral("Optsi"));
  // SI cells to the English working units of the calculations.
  v.kL = kit::units::lengthFactor(si);
  const double len = v.kL, str = kit::units::stressFactor(si), area = v.kL * v.kL;
  // Each box as the design reads it: one hidden for the design, as it has it.
  auto L = [&](const char* c) { return designVal(QString::fromLatin1(c)) / len; };
  auto S = [&](const char* c) { return designVal(QString::fromLatin1(c)) * str; };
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
  v.m = designVal(QStringLiteral("Textm"));
  v.y = S("Texty");
  v.n = designVal(QStringLiteral("Textnb"));
  v.db = L("Textbd");
  v.ar = designVal(QStringLiteral("Textba")) / area;
  v.Sfa = S("Textfc");
  v.Sfo = S("Textfh");
  v.Sa = S("textbc");
  v.Sb = S("Textbh");
  v.Mext = std::fabs(designVal(QStringLiteral("Textmo")));
  v.Fext = designVal(QStringLiteral("Textfo"));
  return v;
}

void Flangeinput1::validinput() { validinput(checkValues()); }

namespace {

// The band a stop check and the range table together take for a cell: from
// `least` (the check's own floor, in the cell's unit, itself taken), or the
// row's floor where that is higher, to the row's top or `most`.
kit::FieldRange takenRange(const QLineEdit* cell, double least, double most, bool si) {
  kit::FieldRange taken = kit::fieldRange(cell);
  kit::Band b = kit::bandIn(taken, si);
  if (least > b.lo || (least == b.lo && b.loOpen)) b = {least, b.hi, false, b.hiOpen};
  // A check with a floor above 0 asks for a value: 0 is no "none" there.
  if (least > 0) b.zeroTaken = false;
  if (most < b.hi) b.hi = most, b.hiOpen = false;
  taken.own = b;
  return taken;
}

// A stop check's heading ("Fatal Error - Flange body geometry data
// incomplete") with the cell it stops on named, as a range refusal names it,
// and the band the cell takes. A blank cell is asked for under the heading; a
// typed value below the floor is refused under the heading where it says the
// data are incomplete, and as out of range alone where the heading says "not
// entered" (a typed 0 is not) or the value is above the band.
QString namedStop(const QString& heading, const QLineEdit* cell, const kit::FieldRange& taken, bool si) {
  const QString name = kit::fieldCaption(cell);
  const QString band = kit::bandText(taken, si);
  QString head = heading;
  if (head.endsWith(QLatin1Char('.'))) head.chop(1);
  const QString text = cell->text().trimmed();
  if (text.isEmpty()) return QStringLiteral("%1: enter %2 (%3).").arg(head, name, band);
  const QString fatal = QStringLiteral("Fatal Error - ");
  QString m = kit::rangeRefusal(taken, text, si, name)
                  .value_or(QStringLiteral("%1%2: value out of range (%3).").arg(fatal, name, band));
  const bool below = kit::Val(text) < kit::bandIn(taken, si).hi;
  if (below && !heading.contains(QLatin1String("not entered"))) m.replace(0, fatal.size(), head + QStringLiteral(": "));
  return m;
}

}  // namespace

void Flangeinput1::loadStop(const QString& heading, const QString& reason, const QString& focus) {
  if (!focus.isEmpty())
    if (QLineEdit* e = cell(focus); e && e->isEnabled()) kit::focusAfterMessage(e);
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
  const double rfCell = designVal(QStringLiteral("Textrf"));
  const double pCell = designVal(QStringLiteral("Textp"));

  // Stop checks with a cursor: the first that fails ends the walk.
  struct Row {
    const char* heading;  // nullptr: the heading in force
    bool fails;
    const char* focus;
    // The least value the check takes, in the focus cell's own unit: the
    // message then names the cell and the band it takes (namedStop), and a
    // value above the band's top fails the row too. Below 0: the message
    // stands as it is.
    double least = -1;
    double most = HUGE_VAL;
    // false: a value above the top is left to a message of its own.
    bool top = true;
  };
  const char* kAllow = "Fatal Error - Allowable stress not entered.";
  const char* kBody = "Fatal Error - Flange body geometry data incomplete";
  const char* kGasket = "Fatal Error - Gasket data incomplete";
  const char* kBolting = "Fatal Error - Bolting data incomplete";
  const char* kModulus = "Fatal Error - Young's modulus for flange body not entered";
  const bool hub = !flatpl;
  // Named as a range refusal names the cell.
  const QByteArray boltCount =
      kit::ownRefusal(this, QStringLiteral("Textnb"),
                      QStringLiteral("must be a whole number from 4 to %1.").arg(flange::kMaxBolts))
          .toLatin1();
  // Each cell of a check below with a floor is held to the band it takes
  // (its floor to the range table's top): a value beyond either end is
  // refused naming the cell and that band, before any geometry message.
  const bool si = chosen(QStringLiteral("Optsi"));
  // The hub length enters no full-face equation, only the hub angle, the
  // pictures and the weights: held to its band of the range table, in
  // inches here, with a hair of grace so that the band's own limit typed in
  // mm is taken.
  const kit::FieldRange hubRange = kit::fieldRange(cell(QStringLiteral("Texth")));
  const double maxHub = kit::bandIn(hubRange, false).hi * (1 + 1e-9);
  // The limit as the band prints it, so that the printed limit typed back is taken.
  const QByteArray hubTooLong = QStringLiteral("Fatal Error - Hub length h is too large: it must not exceed %1.")
                                    .arg(kit::limitText(hubRange, si, true))
                                    .toLatin1();
  // The checks' floors (in., psi, sq. in.) in the units of the cells.
  const double inch = v.kL, psi = 1 / kit::units::stressFactor(si), sqIn = v.kL * v.kL;
  const Row rows[] = {
      {kAllow, v.Sfa < 1, "Textfc", psi},
      {kAllow, v.Sfo < 1, "Textfh", psi},
      {kAllow, v.Sa < 1, "textbc", psi},
      {kAllow, v.Sb < 1, "Textbh", psi},
      // The body first: an outside diameter of no value is missing, not
      // smaller than the gasket.
      {kBody, v.A < 0.1, "Texta", 0.1 * inch},
      {kBody, v.Bu < 0.1, "Textb", 0.1 * inch},
      {kBody, v.C < 0.1, "Textc", 0.1 * inch},
      {kBody, v.t < 0.1, "Textt", 0.1 * inch},
      {kGasket, !rtj && v.Gi < 0.1, "Textgdi", 0.1 * inch},
      {kGasket, !rtj && v.Go < 0.1, "Textgdo", 0.1 * inch},
      // After the gasket's own band: a Do typed a thousand times over is
      // refused naming its cell, not as wider than the flange.
      {"Fatal Error - Full face gasket OD exceeds flange OD", fullf && v.Go > v.A, "Textgdo"},
      {kGasket, rtj && v.Gr < 0.1, "Textg", 0.1 * inch},
      {kGasket, rtj && v.w < 0.01, "Textw", 0.01 * inch},
      {hub ? kBody : nullptr, hub && v.g0u < 0.01, "Textg0", 0.01 * inch},
      {nullptr, hub && v.g1u < 0.01, "Textg1", 0.01 * inch},
      {nullptr, hub && wn && v.h < 0.1, "Texth", 0.1 * inch, HUGE_VAL, false},
      {nullptr, hub && so && v.h < 0.1, "Texth", 0.1 * inch, HUGE_VAL, false},
      {nullptr, rfflat && rfCell < 0.001, "Textrf", 0.001},
      {nullptr, rfsw && rfCell < 0.001, "Textrf", 0.001},
      {nullptr, rtj && rfCell < 0.001, "Textrf", 0.001},
      {nullptr, rfflat && v.FD < 0.1, "Textfd", 0.1 * inch},
      {nullptr, rfsw && v.FD < 0.1, "Textfd", 0.1 * inch},
      {nullptr, rtj && v.FD < 0.1, "Textfd", 0.1 * inch},
      {hubTooLong.constData(), hub && !(v.h <= maxHub), "Texth"},
      {kModulus, designVal(QStringLiteral("Texte")) < 0.1, "Texte", 0.1},
      // The cold modulus is asked for (shown) under ASME VIII Div 1 and Div 2 only.
      {nullptr, (asme || asme2) && designVal(QStringLiteral("Textec")) < 0.1, "Textec", 0.1},
      {"Fatal Error - Young's modulus for bolts not entered.", fullf && designVal(QStringLiteral("Texteb")) < 0.1,
       "Texteb", 0.1},
      {kBolting, v.n < 4, "Textnb", 4, flange::kMaxBolts, false},
      // A count the calculation and the end view can work with; a huge or
      // fractional entry would otherwise run the drawing for ever.
      {boltCount.constData(), !flange::boltCountSane(v.n), "Textnb"},
      {kBolting, v.db < 0.1, "Textbd", 0.1 * inch},
      {kBolting, v.ar < 0.01, "Textba", 0.01 * sqIn},
      {kBolting, designVal(QStringLiteral("Textbhd")) < 0.1, "Textbhd", 0.1},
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
  // Above the top, a value is held to its band only where the code and the
  // units chosen stand: an SI case switched to English units is told about
  // the units (below), not about each value read in the other unit.
  const bool codeStands = (asme || asme2 || pd5500 || cen) && !(cen && chosen(QStringLiteral("Opteng")));
  QString heading = QString::fromLatin1(kAllow);
  for (const Row& r : rows) {
    if (r.heading) heading = QString::fromLatin1(r.heading);
    const QString focus = QString::fromLatin1(r.focus);
    if (r.least < 0) {
      if (r.fails) return loadStop(heading, QString(), focus);
      continue;
    }
    // The heading names no cell: the message names it and the band it takes.
    QLineEdit* c = cell(focus);
    const kit::FieldRange taken = takenRange(c, r.least, r.most, si);
    const bool asked = c->isEnabled() && c->isVisibleTo(this);
    if (r.fails || (r.top && codeStands && asked && kit::rangeRefusal(taken, c->text(), si, QString())))
      return loadStop(namedStop(heading, c, taken, si), QString(), focus);
  }

  // Every value within its kind's band (the one range table), where the code
  // and the units chosen stand: a typed 1e300 or a negative length never
  // reaches the calculation, and a slipped digit (a bolt typed ten times
  // over) is refused naming its cell before a geometry message that would
  // name none.
  if (codeStands)
    if (const auto refused = kit::checkFieldRanges(this, si)) {
      dropResults();
      kit::focusRefused(*refused);
      kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, kit::kMsgTitle, this);
      proceed_ = QStringLiteral("no");
      retrieve();
      return;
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
    // The face diameter's checks stand where the facing has one (a raised
    // face or ring joint): a flat or full face is the flange's whole face.
    if (kit::takesPart(cell(QStringLiteral("Textfd"))) && walk({{!rtj && v.Gi >= v.FD, "Gasket Di >= Face Dia. FD."},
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
            {v.db > designVal(QStringLiteral("Textbhd")) / v.kL, "Bold dia. > bolt hole dia."},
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

  auto ask = [&](const QString& q) {
    if (kit::msgBox(q, kit::MsgButtons::OkCancel, kit::MsgIcon::Exclamation, kit::kMsgTitle, this) == kit::MsgAnswer::Cancel)
      proceed_ = QStringLiteral("no");
    retrieve();
  };
  if (std::fmod(v.n, 4.0) != 0)
    ask(QStringLiteral("Number of bolts is not a multiple of four. Do you want to continue with the calculation "
                       "(OK)or return to input (Cancel) ?"));
  if (v.m < 0.01 || v.y < 0.01) {
    if (QLineEdit* e = cell(QStringLiteral("Textm")); e->isEnabled()) kit::focusAfterMessage(e);
    ask(QStringLiteral("Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, but may be an "
                       "error. Do you want to continue with the calculation (OK) or return to input (Cancel) ? "));
  }
}
