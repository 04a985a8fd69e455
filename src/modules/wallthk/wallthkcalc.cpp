#include "modules/wallthk/wallthkcalc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/format.h"
#include "kit/verdictdigits.h"
#include "kit/inputranges.h"
#include "kit/units.h"
#include "kit/val.h"
#include "tables/pipedata/pipesizecalc.h"
#include "tables/pipedata/ycoefficientcalc.h"

namespace wallthk {

Input toWorking(const Cells& k, const Choice& ch) {
  const double len = kit::units::lengthFactor(ch.si);
  const double pres = kit::units::pressureFactor(ch.si);
  const double str = kit::units::stressFactor(ch.si);
  Input in;
  in.choice = ch;
  if (ch.code == Code::B313ChIX) {
    in.D = k.tempin / len;
    in.c0 = k.presin / len;
    in.c1 = k.odin / len;
    in.c = k.strin / len;
    in.tol = k.efacin;
    in.P = pres * k.wfacin;
    in.Pf = pres * k.yfacin;
    in.S = str * k.tolin;
    in.Sa = str * k.corin;
    return in;
  }
  in.temp = k.tempin;
  in.D = k.odin;  // a nominal size or an outside diameter, inches in both systems
  in.P = pres * k.presin;
  in.S = str * k.strin;
  in.E = k.efacin;
  in.W = k.wfacin;
  in.Y = k.yfacin;
  in.tol = k.tolin;
  in.c = k.corin / len;
  if (ch.elbow) in.R = k.radin / len;
  return in;
}

// As the range check words a value past its band ("Joint Efficiency E: value
// out of range (0.45 <= value <= 1)."): a pure number, alike in both systems.
QString outOfBand(kit::Quantity q) {
  return QStringLiteral("value out of range (%1).").arg(kit::bandText(kit::FieldRange{q}, false));
}

double designDegF(const Input& in) {
  return in.choice.si ? in.temp * kit::units::kDegFPerDegC + kit::units::kDegFAtZeroC : in.temp;
}

bool b311AboveCodeYTemperature(const Input& in) {
  return in.choice.code == Code::B311 && designDegF(in) > kB311CodeYMaxDegF;
}

QString temperatureText(const Input& in) {
  return kit::generalText(in.temp) + (in.choice.si ? QStringLiteral(" Deg. C") : QStringLiteral(" Deg. F"));
}

namespace {

// The checks of one code in their order; the first refusal sticks. A value
// that overflowed on conversion (1e308 bar) is refused as out of range.
class Checker {
 public:
  Checker& above0(double v, const char* cell) { return value(v, cell, v <= 0, kM1); }
  Checker& atLeast0(double v, const char* cell) { return value(v, cell, v < 0, kM1Zero); }
  Checker& refuse(bool bad, const char* message, const char* cell, bool weighs = false) {
    if (bad && check_.ok()) check_ = {QString::fromLatin1(message), QString::fromLatin1(cell), false, weighs};
    return *this;
  }
  // A refusal whose message is a reason the window names the cell before.
  Checker& refuseCell(bool bad, const QString& reason, const char* cell, bool weighs = false) {
    if (bad && check_.ok()) check_ = {reason, QString::fromLatin1(cell), true, weighs};
    return *this;
  }
  Checker& refuseCell(bool bad, const char* reason, const char* cell) {
    return refuseCell(bad, QString::fromLatin1(reason), cell);
  }
  // Mill tolerance in %: 0 is none (pipe bought to a minimum wall); 100 %
  // or more leaves no wall (tm = 100 (t + c) / (100 - tol)).
  Checker& tolerance(double tol, const char* cell) {
    return value(tol, cell, tol < 0, kM1Zero).refuseCell(tol >= 100, kTolerance, cell);
  }
  // A factor above 0 (0 or less: missing) and within its code band.
  Checker& factor(double v, kit::Quantity q, const char* cell) { return above0(v, cell).within(v, q, cell); }
  // A factor within its code band, held once in the range table.
  Checker& within(double v, kit::Quantity q, const char* cell) {
    return refuseCell(!kit::inRange(kit::FieldRange{q}, v, true), outOfBand(q), cell);
  }
  Check result() const { return check_; }

 private:
  Checker& value(double v, const char* cell, bool bad, const char* reason) {
    refuse(!std::isfinite(v), kOutOfRange, cell);
    return refuseCell(bad, reason, cell);
  }
  Check check_;
};

Check checkB31(const Input& in) {
  const Choice& ch = in.choice;
  Checker k;
  k.above0(in.P, "presin");
  // A bend or one size needs a diameter (the bend factors divide by it); a
  // run of sizes does not read the cell.
  if (ch.severalSizes && !ch.elbow)
    k.atLeast0(in.D, "odin");
  else
    k.above0(in.D, "odin");
  k.above0(in.S, "strin")
      .factor(in.E, kit::Quantity::Efficiency, "efacin")
      .atLeast0(in.Y, "yfacin")
      .within(in.Y, kit::Quantity::CoefficientY, "yfacin");
  k.tolerance(in.tol, "tolin").atLeast0(in.c, "corin");
  if (ch.elbow) k.refuse(in.R <= in.D, kM2, "radin", true);
  if (ch.code == Code::B313) k.within(in.W, kit::Quantity::WeldReduction, "wfacin");
  const ytable::Table table = ch.code == Code::B311 ? ytable::Table::B311 : ytable::Table::B313;
  k.refuseCell(ytable::aboveTable(table, in.Y, in.temp, ch.si),
               ytable::aboveTableReason(table, in.temp, ch.si, temperatureText(in)), "yfacin", true);
  if (ch.severalSizes && !ch.elbow) {
    const bool chosen = ch.firstIndex >= 1 && ch.firstIndex <= ch.lastIndex && ch.lastIndex <= kSizes;
    k.refuse(!chosen, kRangeIllogical, "");
  }
  return k.result();
}

Check checkPipeline(const Input& in) {
  Checker k;
  k.above0(in.P, "presin").above0(in.D, "odin").above0(in.S, "strin");
  k.factor(in.E, kit::Quantity::Efficiency, "efacin");
  const bool b318 = in.choice.code == Code::B318;
  if (b318) k.factor(in.Y, kit::Quantity::TemperatureFactorT, "yfacin");
  k.tolerance(in.tol, "tolin").atLeast0(in.c, "corin").above0(in.W, "wfacin");
  // B31.4 402.3.1: design factor at most 0.72; B31.8 841.114: F at most 0.80.
  if (b318)
    k.within(in.W, kit::Quantity::DesignFactorF, "wfacin");
  else
    k.within(in.W, kit::Quantity::DesignFactorB314, "wfacin");
  return k.result();
}

Check checkChapterIX(const Input& in) {
  Checker k;
  k.above0(in.D, "tempin").atLeast0(in.c0, "presin");
  // D - 2.c0 must leave a diameter, else t = 0 and the cyclic stress divides by it.
  k.refuseCell(in.choice.minusBasis && in.c0 >= in.D / 2, QString::fromLatin1(kM1NoDiameter), "presin", true);
  k.atLeast0(in.c1, "odin").atLeast0(in.c, "strin").tolerance(in.tol, "efacin");
  k.above0(in.P, "wfacin").atLeast0(in.Pf, "yfacin").above0(in.S, "tolin").atLeast0(in.Sa, "corin");
  return k.result();
}

bool finite(const Wall& w, double len) {
  return std::isfinite(w.t * len) && std::isfinite(w.thkca * len) && std::isfinite(w.tm * len);
}

// What a thickness is checked against: B31.3 eq. (3a) holds for t < D/6
// (304.1.2(a)); B31.1 takes y = d/(d + Do) for Do/tm < 6, tm = t + A
// (Table 104.1.2(A) Note). B31.4, B31.8 and Chapter IX have no such limit.
bool b31(const Input& in) { return in.choice.code == Code::B311 || in.choice.code == Code::B313; }
double rangeThickness(const Input& in, const Wall& w) {
  return in.choice.code == Code::B311 ? w.thkca : w.t;
}
bool beyondSixth(const Input& in, const Wall& w, double D) {
  return b31(in) && rangeThickness(in, w) >= D / 6;
}
// A wall with no bore: the pressure thickness, or the minimum wall with its
// allowances and mill tolerance, reaches half the outside diameter.
bool noBore(const Wall& w, double D) { return w.t >= D / 2 || w.tm >= D / 2; }

// The walls of one pipe or bend, all on its one diameter (a run checks each
// row on its own).
QList<Wall> walls(const Result& r) {
  switch (r.kind) {
    case Case::Pipe:
    case Case::ChapterIX:
      return {r.pipe};
    case Case::Bend:
      return {r.bend[0], r.bend[1], r.bend[2]};
    case Case::Range:
    case Case::None:
      break;
  }
  return {};
}

QString lengthText(double inches, bool si) {
  return kit::Format(inches * kit::units::lengthFactor(si), QStringLiteral("#0.000")) +
         (si ? QStringLiteral(" mm") : QStringLiteral(" in."));
}

// A refused wall that leaves no bore: the cell to mend and why.
struct NoBore {
  QString focus;
  QString reason;
};

NoBore noBoreReason(const Input& in, const Wall& w, double D, bool bend) {
  const bool si = in.choice.si;
  const QString half = QStringLiteral("half the outside diameter, %1 (D %2)")
                           .arg(lengthText(D / 2, si), lengthText(D, si));
  const QString where = bend ? QStringLiteral("intrados ") : QString();
  if (w.t >= D / 2 && in.choice.code != Code::B313ChIX)
    return {QStringLiteral("presin"),
            QStringLiteral("%1: %2bare minimum thickness t, %3, reaches %4 and %5. Lower the pressure or take a "
                           "material of higher allowable stress.")
                .arg(QString::fromLatin1(kNoPipe), where, lengthText(w.t, si), half, QString::fromLatin1(kLeavesNoBore))};
  const QString wall = QStringLiteral("%1min wall including corrosion and tolerance, %2, reaches %3")
                           .arg(where, lengthText(w.tm, si), half);
  // The allowance typed largest takes the blame; without one, the tolerance.
  struct Allowance {
    double inches;
    const char* cell;
  };
  const bool chIX = in.choice.code == Code::B313ChIX;
  const Allowance allowances[] = {{in.c, chIX ? "strin" : "corin"}, {in.c0, "presin"}, {in.c1, "odin"}};
  const Allowance* most = nullptr;
  for (const Allowance& a : allowances)
    if (a.inches > 0 && (!most || a.inches > most->inches)) most = &a;
  const QString tol = kit::generalText(in.tol) + QStringLiteral(" %");
  const QString noBore = QString::fromLatin1(kLeavesNoBore);
  if (most)
    return {QString::fromLatin1(most->cell),
            QStringLiteral("%1 %2: with the tolerance of %3 the %4. Reduce the allowance or the tolerance, or take "
                           "a larger D.")
                .arg(lengthText(most->inches, si), noBore, tol, wall)};
  return {QString::fromLatin1(chIX ? "efacin" : "tolin"),
          QStringLiteral("%1 %2: the %3. Reduce the tolerance or the pressure.").arg(tol, noBore, wall)};
}

// "P/SE = 0.3851 > 0.385": the ratio with the digits that put it past 0.385
// (a note runs free: one unit of the last of a double's digits past it where
// none tell them apart); a strength of next to nothing gives a ratio past
// any digits, said without.
QString pseText(double ratio) {
  if (!(ratio < 1e6)) return QStringLiteral("P/SE > 0.385");
  const QString t = kit::againstStatedBounds(ratio, kit::formatted(QStringLiteral("0.0000")), {{0.385, kit::Fails::Above}},
                                             kit::kMostMoreDecimals);
  return QStringLiteral("P/SE = %1 > 0.385").arg(t);
}

// A thickness at or past the limit of its equation's range, and that limit,
// as a note gives them ("19.051 mm" >= "19.050 mm"): one past it by less
// than a shown digit takes the digits that show it past, never equal
// figures; one at it exactly reads equal.
std::pair<QString, QString> pastLimitTexts(double inches, double limitInches, bool si) {
  const double f = kit::units::lengthFactor(si);
  const kit::ShowWith len = kit::formatted(QStringLiteral("#0.000"));
  const kit::ShownCheck t =
      kit::showCheck({inches * f, limitInches * f, inches > limitInches}, len, len, kit::kMostMoreDecimals);
  const QString unit = si ? QStringLiteral(" mm") : QStringLiteral(" in.");
  return {t.value + unit, t.limit + unit};
}

QString yText(double y) { return kit::Format(y, QStringLiteral("0.0000")); }

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items) {
  if (items.size() < 2) return items.join(QString());
  return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
         items.last();
}

// Which Y the walls of one pipe or bend were taken with, where the code
// defines Y for a wall: "The Y of B31.3 304.1.1 for t >= D/6 used: 0.3660."; a
// bend names its walls: those with the code's Y (and its value), those
// whose typed Y gave the thicker wall, those within the edge. Empty where no
// wall reaches the edge.
QString yTaken(const Input& in, const QList<Wall>& ws) {
  if (std::none_of(ws.begin(), ws.end(), [](const Wall& w) { return w.y.defined; })) return {};
  const bool b311 = in.choice.code == Code::B311;
  const QString ofCode = b311 ? QStringLiteral("y of B31.1 Table 104.1.2(A) for Do/tm < 6 in ferritic and austenitic "
                                               "steels to 900 F")
                              : QStringLiteral("Y of B31.3 304.1.1 for t >= D/6");
  // Each code's own symbol: B31.1 writes y, B31.3 Y.
  const QString typed = QStringLiteral("the %1 typed, %2,").arg(b311 ? QStringLiteral("y") : QStringLiteral("Y"),
                                                                  kit::generalText(in.Y));
  static const char* const kWhere[] = {"intrados", "centre line", "extrados"};
  const bool pipe = ws.size() == 1;
  QStringList code, kept, within;
  double keptCodeY = 0;
  for (int k = 0; k < ws.size(); ++k) {
    const CodeY& y = ws[k].y;
    const QString where = pipe ? QString() : QString::fromLatin1(kWhere[k]);
    if (y.used) {
      code << (pipe ? yText(y.y) : QStringLiteral("%1 (%2)").arg(where, yText(y.y)));
    } else if (y.defined) {
      kept << where;
      keptCodeY = y.y;
    } else {
      within << where;
    }
  }
  QStringList parts;
  if (!code.isEmpty())
    parts << QStringLiteral("the ") + ofCode + (pipe ? QStringLiteral(" used: ") : QStringLiteral(" used at the ")) +
                 listed(code);
  if (!kept.isEmpty()) {
    const QString than = code.isEmpty() ? QStringLiteral("than with the ") + ofCode : QStringLiteral("than with it");
    parts << (pipe ? QStringLiteral("%1 kept: a wall no thinner %2 (%3)").arg(typed, than, yText(keptCodeY))
                   : QStringLiteral("%1 kept at the %2: no thinner %3").arg(typed, listed(kept), than));
  }
  if (!within.isEmpty()) parts << QStringLiteral("%1 at the %2").arg(typed, listed(within));
  QString sentence = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
  sentence[0] = sentence[0].toUpper();
  return sentence;
}

// B31.1 above 900 F: "The y typed, 0.4, used (B31.1 Table 104.1.2(A) gives
// at most 0.402 at 901 Deg. F): over 900 F the table's y holds for Do/tm <
// 6 too." The temperature as typed, with the window's unit.
QString hotYTaken(const Input& in) {
  return QStringLiteral("The y typed, %1, used (%2 gives at most %3 at %4): over 900 F the table's y holds for Do/tm "
                        "< 6 too.")
      .arg(kit::generalText(in.Y), ytable::name(ytable::Table::B311),
           ytable::largestText(ytable::Table::B311, in.temp, in.choice.si), temperatureText(in));
}

// B31.4 402.3: the hoop stress equation may not apply to pipe of D/t below
// 20; B31.8 841.11 is the same thin-wall equation, held to the same. D/t
// with t the pressure design thickness.
constexpr double kLeastDt = 20;

void pipelineRange(const Input& in, Result& r) {
  const double dt = r.od / r.pipe.t;
  if (!(dt < kLeastDt)) return;
  const QString shown =
      kit::againstStatedBounds(dt, kit::formatted(QStringLiteral("#0.0")), {{kLeastDt, kit::Fails::Below}},
                               kit::kMostMoreDecimals);
  r.special = in.choice.code == Code::B314
                  ? QStringLiteral("D/t = %1 < 20: the hoop stress equation may not apply below D/t 20 (B31.4 "
                                   "402.3); not a normal result.")
                        .arg(shown)
                  : QStringLiteral("D/t = %1 < 20: the thin-wall equation of 841.11 may not apply below D/t 20 "
                                   "(B31.4 402.3 for the same equation); not a normal result.")
                        .arg(shown);
  r.beyondRange = true;
}

bool allFinite(const Result& r, const Input& in) {
  const double len = kit::units::lengthFactor(in.choice.si);
  bool ok = finite(r.pipe, len) && std::isfinite(r.sfat);
  for (const Wall& w : r.bend) ok = ok && finite(w, len);
  for (const SizeRow& row : r.rows) ok = ok && finite(row.wall, len);
  return ok;
}

// B31.1 and B31.3: one bend, one straight size or a run of sizes.
void b313calc(const Input& in, Result& r) {
  const Choice& ch = in.choice;
  if (ch.elbow) {
    r.kind = Case::Bend;
    r.od = in.D;
    r.intrafac = intradosFactor(in.R, in.D);
    r.extrafac = extradosFactor(in.R, in.D);
    const double I[3] = {r.intrafac, 1.0, r.extrafac};
    for (int k = 0; k < 3; ++k) r.bend[k] = b31Wall(in, in.D, I[k]);
    return;
  }
  if (ch.severalSizes) {
    r.kind = Case::Range;
    const int n = std::min(kMaxRows, ch.lastIndex - ch.firstIndex + 1);
    for (int i = 0; i < n; ++i) {
      SizeRow row;
      row.index = ch.firstIndex + i;
      row.nps = sizeNps(row.index);
      row.od = sizeOd(row.index);
      row.wall = b31Wall(in, row.od, 1.0);
      row.std = pipesort(row.nps, row.wall.tm);
      r.rows.append(row);
    }
    return;
  }
  r.kind = Case::Pipe;
  r.hasStdWall = true;
  const int index = sizeIndex(in.D);
  r.standardSize = index > 0;
  // A size that is not a standard NPS is taken as the outside diameter.
  r.od = r.standardSize ? sizeOd(index) : in.D;
  r.pipe = b31Wall(in, r.od, 1.0);
  r.std = r.standardSize ? pipesort(in.D, r.pipe.tm) : StdWall{false, 0.0, QStringLiteral("No match")};
  if (!r.standardSize) r.notice = nonStandardNotice(in.D);
}

// B31.4 404.1.2: t = P D / (2 S E F), F the design factor of 402.3.1.
// B31.8 841.11: t = P D / (2 S F E T).
void pipelinecalc(const Input& in, Result& r) {
  r.kind = Case::Pipe;
  r.od = in.D;
  const double t = in.choice.code == Code::B314 ? in.P * in.D / (2 * in.S * in.E * in.W)
                                                : in.P * in.D / (2 * in.S * in.W * in.E * in.Y);
  r.pipe = docatol(t, in.c, in.tol);
}

// B31.3 Chapter IX K304.1.2: t = ((D +/- 2 c0) / 2)(1 - exp(-sta P / S));
// tn adds c0, c1 and the corrosion allowance and the manufacturing
// tolerance. The cyclic stress of K304.8.3 always takes D + 2 c0:
// Sfat = Pf (D + 2 c0)^2 / (2 t (D + 2 c0 - t)).
void b313chIXcalc(const Input& in, Result& r) {
  r.kind = Case::ChapterIX;
  r.od = in.D;
  r.sta = in.choice.sta1155 ? 1.155 : 1.0;
  const double s = in.choice.minusBasis ? -1.0 : 1.0;
  const double e = std::exp(-r.sta * in.P / in.S);
  const double t = ((in.D + 2 * s * in.c0) / 2) * (1 - e);
  const double tm = t + in.c + in.c0 + in.c1;
  r.pipe = {t, tm, 100 * tm / (100 - in.tol)};
  const double Do = in.D + 2 * in.c0;
  r.sfat = in.Pf * (Do * Do) / (2 * t * (Do - t));
}

}  // namespace

Check errorcheck(const Input& in) {
  switch (in.choice.code) {
    case Code::B311:
    case Code::B313:
      return checkB31(in);
    case Code::B314:
    case Code::B318:
      return checkPipeline(in);
    case Code::B313ChIX:
      return checkChapterIX(in);
    case Code::None:
      break;
  }
  return {};
}

RangeCheck checkrange(int firstIndex, int lastIndex) {
  RangeCheck c;
  c.nsizes = lastIndex - firstIndex + 1;
  if (c.nsizes > kMaxRows) c.message = QString::fromLatin1(kRangeTooLarge);
  if (c.nsizes <= 0) c.message = QString::fromLatin1(kRangeIllogical);
  return c;
}

QString nonStandardNote(double typedInches) {
  return pipesize::notNominalText(typedInches, kit::generalText(typedInches) + QStringLiteral(" in."));
}

QString nonStandardNotice(double typedInches) {
  return QStringLiteral("%1\n%2 No standard wall is looked up.")
      .arg(QString::fromLatin1(kNonStandard), nonStandardNote(typedInches));
}

Wall docatol(double t, double c, double tolPct) { return {t, c + t, 100 * (t + c) / (100 - tolPct)}; }

namespace {

// B31.3 eq. (3a), (3c); B31.1 eq. (7): t = P D / (2 (S E W / I + P Y)).
double thicknessWithY(const Input& in, double D, double I, double Y) {
  const double strength = in.choice.code == Code::B311 ? in.S * in.E : in.S * in.E * in.W;
  return in.P * D / (2 * (strength / I + in.P * Y));
}

}  // namespace

double b313thk(const Input& in, double D, double I) { return thicknessWithY(in, D, I, in.Y); }

double codeY(const Input& in, double D, double t) {
  // The most inside diameter the purchase allows: the least wall, t + c.
  const double d = D - 2 * (t + in.c);
  if (in.choice.code == Code::B311) return d / (d + D);
  return (d + 2 * in.c) / (D + d + 2 * in.c);
}

double codeYThickness(const Input& in, double D, double I) {
  // t - P D / (2 (S' + P Y(t))) is below 0 at t = 0 and rises to its root,
  // the one wall that gives the Y it is calculated with (B31.3: the Lame
  // wall of the corroded pipe). Y falls to 0 where the wall leaves no bore:
  // no root below that, no wall holds the pressure.
  const double top = std::max(0.0, in.choice.code == Code::B311 ? D / 2 - in.c : D / 2);
  const auto excess = [&](double t) { return t - thicknessWithY(in, D, I, codeY(in, D, t)); };
  if (!(excess(top) > 0)) return top;
  double lo = 0, hi = top;
  for (;;) {
    const double mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) break;
    (excess(mid) < 0 ? lo : hi) = mid;
  }
  return hi;
}

Wall b31Wall(const Input& in, double D, double I) {
  Wall w = docatol(b313thk(in, D, I), in.c, in.tol);
  // Above 900 F B31.1 keeps the table's y, the one typed, for any wall.
  if (!beyondSixth(in, w, D) || b311AboveCodeYTemperature(in)) return w;
  const double t = codeYThickness(in, D, I);
  const CodeY y{true, t > w.t, codeY(in, D, t)};
  if (y.used) w = docatol(t, in.c, in.tol);
  w.y = y;
  return w;
}

double intradosFactor(double R, double D) {
  const double x = 4 * R / D;
  return (x - 1) / (x - 2);
}

double extradosFactor(double R, double D) {
  const double x = 4 * R / D;
  return (x + 1) / (x + 2);
}

namespace {

// A bore of micrometres is no pipe's: a tenth of a millimetre is under any
// tube of the diameter band (1/8 in. tube with its heaviest wall keeps 0.69
// mm), in.
constexpr double kLeastBore = 0.1 / kit::units::kMmPerIn;

// A wall that leaves some bore, but less than kLeastBore, is shown, marked
// as no normal result with the bore it leaves.
void markScantBores(const Input& in, Result& r) {
  if (!r.fatal.isEmpty()) return;
  for (SizeRow& row : r.rows) {
    row.bore = row.od - 2 * row.wall.tm;
    row.scantBore = !row.noBore && row.bore < kLeastBore;
  }
  double least = kLeastBore;
  for (const Wall& w : walls(r)) least = std::min(least, r.od - 2 * w.tm);
  if (!(least < kLeastBore)) return;
  const bool si = in.choice.si;
  const QString note = QStringLiteral("Bore d = D - 2 tm = %1, under %2: not a normal result.")
                           .arg(lengthText(least, si), lengthText(kLeastBore, si));
  r.special = r.special.isEmpty() ? note : r.special + QLatin1Char(' ') + note;
  r.beyondRange = true;
}

Result evaluate(const Input& in) {
  Result r;
  const Check check = errorcheck(in);
  if (!check.ok()) {
    r.fatal = check.message;
    r.focus = check.focus;
    r.fatalIsReason = check.reason;
    return r;
  }
  switch (in.choice.code) {
    case Code::B311:
    case Code::B313:
      b313calc(in, r);
      break;
    case Code::B314:
    case Code::B318:
      pipelinecalc(in, r);
      break;
    case Code::B313ChIX:
      b313chIXcalc(in, r);
      break;
    case Code::None:
      return r;
  }
  // Inputs near the ends of the double range (1e308 psi, R / D beyond 1e300)
  // overflow the formulas: no caption may show Inf or NaN.
  if (!allFinite(r, in)) {
    Result bad;
    bad.fatal = QString::fromLatin1(kOutOfRange);
    return bad;
  }
  // One pipe or bend whose wall leaves no bore is refused, naming the cell;
  // a run of sizes says so in each such row and shows the others.
  const QList<Wall> ws = walls(r);
  for (int k = 0; k < ws.size(); ++k) {
    if (!noBore(ws[k], r.od)) continue;
    // The bend's walls stand intrados first: the thickest.
    const NoBore nb = noBoreReason(in, ws[k], r.od, r.kind == Case::Bend && k == 0);
    Result bad;
    bad.fatal = nb.reason;
    bad.focus = nb.focus;
    bad.fatalIsReason = true;
    return bad;
  }
  bool sixth = false;
  double worst = 0, worstD = 0;  // the wall furthest past D/6 and its diameter
  for (const Wall& w : ws) {
    if (beyondSixth(in, w, r.od) && rangeThickness(in, w) >= worst) {
      sixth = true;
      worst = rangeThickness(in, w);
      worstD = r.od;
    }
  }
  for (SizeRow& row : r.rows) {
    row.noBore = noBore(row.wall, row.od);
    row.beyondSixth = !row.noBore && beyondSixth(in, row.wall, row.od);
    sixth = sixth || row.beyondSixth;
  }
  if (in.choice.code == Code::B314 || in.choice.code == Code::B318) pipelineRange(in, r);
  if (!b31(in)) return r;
  const double pse = in.P / (in.S * in.E);
  const bool b313 = in.choice.code == Code::B313;
  const bool ratio = b313 && pse > 0.385;
  if (!sixth && !ratio) return r;
  const bool si = in.choice.si;
  const bool range = r.kind == Case::Range;
  const QString where = r.kind == Case::Bend ? QStringLiteral("intrados ") : QString();
  QStringList past;
  const auto [worstText, sixthText] = pastLimitTexts(worst, worstD / 6, si);
  if (sixth && b313)
    past << (range ? QStringLiteral("t >= D/6") : QStringLiteral("%1t = %2 >= D/6 = %3").arg(where, worstText, sixthText));
  if (ratio) past << pseText(pse);
  // A run says the Y of each row in the row; one pipe or bend in its note.
  if (b313) {
    r.special = past.join(QStringLiteral(" and ")) +
                QStringLiteral(": special consideration required (B31.3 304.1.2(b))") +
                (range ? QStringLiteral(".") : QStringLiteral("; not a normal result."));
  } else if (range) {
    r.special = b311AboveCodeYTemperature(in)
                    ? QStringLiteral("t+A >= Do/6:")
                    : QStringLiteral("t+A >= Do/6: y = d/(d + Do) of B31.1 Table 104.1.2(A) where thicker, as shown.");
  } else {
    r.special = QStringLiteral("%1t + A = %2 >= Do/6 = %3: not a normal result.").arg(where, worstText, sixthText);
  }
  if (b311AboveCodeYTemperature(in))
    r.special += QLatin1Char(' ') + hotYTaken(in);
  else if (const QString y = yTaken(in, ws); !y.isEmpty())
    r.special += QLatin1Char(' ') + y;
  r.beyondRange = !range || ratio;
  return r;
}

}  // namespace

Result execute(const Input& in) {
  Result r = evaluate(in);
  markScantBores(in, r);
  return r;
}

}  // namespace wallthk
