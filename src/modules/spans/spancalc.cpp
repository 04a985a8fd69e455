/*
 * Works out pipe support spans and sloping lines from plain numbers, without touching a window.
 * Entered values are tested field by field, then loaddata turns them into working units, and one
 * size calculation gives weights, section properties and the governing span for four load cases.
 * The span chart repeats it row by row; the sloping line reuses its weights and inertia in an
 * imperial slope formula. A run that cannot go on returns early with a reason and the field to
 * focus. The remaining functions judge and word the match between nominal sizes and typed
 * diameters.
 */
#include "modules/spans/spancalc.h"

#include <QStringList>
#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "tables/pipedata/pipesizecalc.h"

namespace spans {

namespace u = kit::units;

namespace {

// Rows count from 0 in the code and from 1 in the field names: row("Din", 0) is "Din1".
QString row(const char* field, int k) { return QStringLiteral("%1%2").arg(field).arg(k + 1); }

bool finite(double v) { return std::isfinite(v); }

// Sloping line, imperial: required slope per 100 and the span for a slope.
double requiredSlope(double K, double w, double L, double E, double I) { return K * w * L * L * L / (E * I); }
double maxSpan(double su, double K, double w, double E, double I) {
  return std::pow(su * E * I / (K * w), 1.0 / 3.0);
}

}  // namespace

Coefs coefs(End e) {
  switch (e) {
    case End::Simple: return {5, 8};
    case End::Fixed: return {1, 12};
    // Kellogg leaves the switch for the return below it, which also gives the function a value on
    // every path.
    case End::Kellogg: break;
  }
  return {3.8, 10};
}

// A factor not set here stays 1, so each branch names just the units that differ from the working
// ones. In SI a length stays in mm, while a table diameter in inches is multiplied by 25.4.
Factors factors(bool si) {
  Factors f;
  if (si) {
    f.inchfac = u::kMmPerIn;
    f.ftfac = u::kFtPerMSlug;
  } else {
    f.mmfac = u::kMmPerIn;
    f.spanfac = u::kFtPerMSlug;
    f.densfac = u::kKgm3PerLbft3;
    f.stressfac = 1.0 / u::kPsiPerMpa;
    f.modfac = u::kMpaPerMsi;
  }
  return f;
}

// The tolerance is a percentage and passes unconverted. All twenty rows are converted, filled in
// or not; dospancalc decides where the chart ends.
Common loaddata(const Entered& e) {
  const Factors f = factors(e.si);
  Common c;
  c.pipedens = e.pipedens * f.densfac;
  c.corall = e.corr * f.mmfac;
  c.tolpct = e.tol;
  c.allowstress = e.stress * f.stressfac;
  c.modulus = e.modulus * f.modfac;
  c.liqdens = e.liqdens * f.densfac;
  c.insuldens = e.insuldens * f.densfac;
  c.insulthk = e.insulthk * f.mmfac;
  c.claddens = e.claddens * f.densfac;
  c.cladthk = e.cladthk * f.mmfac;
  c.suplength = e.diml * f.mmfac;
  c.supwidth = e.dimb * f.mmfac;
  c.maxdefl = e.defl * f.mmfac;
  for (int k = 0; k < kRows; ++k) {
    c.rowod[k] = e.od[k] * f.mmfac;
    c.rowwall[k] = e.wall[k] * f.mmfac;
  }
  return c;
}

// Returns at the first failure, so the order of the table is the order in which fields are named.
// Chart diameters and walls are not tested here: dospancalc judges them row by row.
Refusal spanerrorchecker(const Entered& e) {
  struct Test {
    double v;
    bool positive;  // > 0, else >= 0
    const char* field;
    bool hiddenInOption2;
  };
  const Test tests[] = {
      {e.pipedens, true, "pipedensin", false}, {e.corr, false, "corin", false},
      {e.tol, false, "tolin", false},          {e.stress, true, "stressin", false},
      {e.modulus, true, "modin", false},       {e.liqdens, false, "liqdensin", false},
      {e.insuldens, false, "insuldensin", false}, {e.insulthk, false, "insulthkin", false},
      {e.claddens, false, "claddensin", false},   {e.cladthk, false, "cladthkin", false},
      {e.diml, false, "dimlin", true},         {e.dimb, true, "dimbin", true},
      {e.defl, true, "deflin", true},
  };
  // Option 2 counts only together with the sloping line; left set during a chart run, it does not
  // skip the support and deflection tests.
  const bool option2Slope = e.slopeline && e.option2;
  for (const Test& t : tests) {
    if (t.hiddenInOption2 && option2Slope) continue;
    // The comparisons are negated so that a NaN, which fails every comparison, is refused too.
    if (t.positive ? !(t.v > 0) : !(t.v >= 0))
      return {false, t.field, t.positive ? kit::reasons::kAboveZero : kit::reasons::kZeroOrMore};
  }
  if (!e.slopeline) return {};
  // These refusals give no reason of their own and keep Refusal's default, above zero.
  if (!(e.slpdo > 0)) return {false, "slpdo"};
  if (!(e.slwt > 0)) return {false, "slwt"};
  if (e.option2 && !(e.slope > 0)) return {false, "slope"};
  return {};
}

// The tolerance comes off first, as a share of the nominal wall, then the whole corrosion
// allowance: 10 mm with 12.5 % and 1.5 mm leaves 8.75 - 1.5 = 7.25 mm. The result can be zero or
// negative, so callers test it before using it.
double minimumWall(const Common& c, double wall) { return wall * (100 - c.tolpct) / 100 - c.corall; }

QString minimumWallReason(const Common& c, double wall, bool si) {
  // The lengths in c and wall are in mm; dividing by mmfac brings them back to the unit the person
  // typed.
  const double mmfac = factors(si).mmfac;
  const QString unit = si ? QStringLiteral("mm") : QStringLiteral("in.");
  const auto shown = [](double v) { return QString::number(v, 'g', 6); };
  // "in." ends the sentence itself.
  return QStringLiteral("calculated minimum wall is <= 0 (%1 %2): the mill tolerance (%3 %) and the corrosion "
                        "allowance (%4 %2) take the whole wall of %5 %2; the nominal wall is entered in %2%6")
      .arg(shown(minimumWall(c, wall) / mmfac), unit, shown(c.tolpct), shown(c.corall / mmfac), shown(wall / mmfac),
           si ? QStringLiteral(".") : QString());
}

Governing govern(double ls, double ld, double li) {
  Governing g{ld, '~'};
  // Limits of 5000 stress, 6000 deflection and 5000 indentation first give '*' at 5000, then '^',
  // since >= hands a tie to indentation. A NaN stress limit is taken here and carried into the
  // span rather than hidden.
  if (!(ls >= ld)) g = {ls, '*'};
  if (g.span >= li) g = {li, '^'};
  return g;
}

// Needs tmin above 0 and t below D / 2, which both callers test first. The bore is squared in the
// ring area, so a 60 mm pipe with a 35 mm wall would pass for one with a 10 mm bore instead of
// failing visibly.
Size getresults(const Common& c, double D, double t, double tmin, Coefs k, double spanfac) {
  Size s;
  s.tmin = tmin;
  s.curid = D - 2 * t;
  s.corid = D - 2 * tmin;
  // Ring area mm2 x kg/m3 / 1e9 = kg/mm; x g = N/mm.
  const auto ring = [](double a, double b) { return (a * a - b * b) / 1e9 * (kPi / 4); };
  const double g = u::kNPerKgf;
  // For D 100 and a bore of 90 mm, ring gives 1900 / 1e9 x 0.785 = 1.492e-6; at 7850 kg/m3 that is
  // 0.0117 kg/mm, or 11.7 kg per metre, before g.
  s.wpipe = g * c.pipedens * ring(D, s.curid);
  s.winsulmat = g * c.insuldens * ring(D + 2 * c.insulthk, D);
  // Cladding lies outside the insulation, so its ring starts at the insulation's outer diameter.
  s.wclad = g * c.claddens * ring(D + 2 * (c.cladthk + c.insulthk), D + 2 * c.insulthk);
  s.wcont = g * c.liqdens * ring(s.curid, 0);
  s.winsul = s.wclad + s.winsulmat;
  s.wtotal = s.winsul + s.wcont + s.wpipe;
  // All the loss on the inside: the outside diameter stays.
  s.icorr = (kPi / 64) * (std::pow(D, 4) - std::pow(s.corid, 4));
  s.zcorr = s.icorr / (D / 2);
  const double allowbend = c.allowstress / 4;
  const std::array<double, 4> w = {s.wpipe, s.wcont + s.wpipe, s.winsul + s.wpipe,
                                   s.wcont + s.winsul + s.wpipe};
  // Each limit is its beam or indentation rule solved for the length. The weights are divisors, so
  // the pipe's own weight must be above 0.
  for (int i = 0; i < 4; ++i) {
    s.ls[i] = std::sqrt(allowbend * s.zcorr * k.m / w[i]);
    s.ld[i] = std::pow(384 * c.modulus * s.icorr * c.maxdefl / (w[i] * k.c), 0.25);
    s.li[i] = (tmin * tmin * (c.suplength + c.supwidth) * 0.67 * c.allowstress) /
              (0.644 * w[i] * std::sqrt(D * tmin / 2));
  }
  for (int i = 0; i < 4; ++i) {
    const Governing g = govern(s.ls[i], s.ld[i], s.li[i]);
    // The limits are compared in mm and only the winner is converted: 6000 mm becomes 6 m, then
    // the window's span unit.
    s.span[i] = g.span / u::kMmPerM * spanfac;
    s.mark[i] = g.mark;
  }
  return s;
}

Chart dospancalc(const Entered& e) {
  Chart ch;
  const Common c = loaddata(e);
  const Factors f = factors(e.si);
  const Coefs k = coefs(e.end);
  for (int r = 0; r < kRows; ++r) {
    const double D = c.rowod[r], t = c.rowwall[r];
    // The first zero diameter ends the chart: rows typed below a gap are not calculated, and an
    // empty first row gives a chart of 0 rows without an error.
    if (D == 0) break;
    // A negative diameter or a wall of half the diameter leaves no pipe:
    // negative weights and roots of negative numbers.
    if (!(D > 0) || !finite(D)) {
      ch.fatal = kit::reasons::kAboveZero;
      ch.focus = row("Din", r);
      return ch;
    }
    // A wall the tolerance and allowance take whole is named in its own row.
    const double tmin = minimumWall(c, t);
    // Tested before the wall is compared with the diameter, so an empty wall is reported as
    // leaving no minimum wall.
    if (!(tmin > 0)) {
      ch.fatal = minimumWallReason(c, t, e.si);
      ch.tminStop = tmin;
      ch.focus = row("Tin", r);
      return ch;
    }
    if (t >= D / 2) {
      ch.fatal = kit::reasons::kWallInsideDiameter;
      ch.focus = row("Tin", r);
      ch.among = {ch.focus, row("Din", r)};
      return ch;
    }
    Size s = getresults(c, D, t, tmin, k, f.spanfac);
    // Numbers too large to work with: point at what overflowed.
    QString bad;
    // The first match wins: weights and section point at the diameter, then the stress and
    // indentation limits at the stress, then deflection at the modulus.
    if (!finite(s.wtotal) || !finite(s.icorr) || !finite(s.zcorr)) bad = row("Din", r);
    for (int i = 0; i < 4 && bad.isEmpty(); ++i) {
      if (!finite(s.ls[i]) || !finite(s.li[i])) bad = QStringLiteral("stressin");
      else if (!finite(s.ld[i])) bad = QStringLiteral("modin");
      else if (!finite(s.span[i])) bad = row("Din", r);
    }
    if (!bad.isEmpty()) {
      ch.fatal = kFatal;
      ch.focus = bad;
      return ch;
    }
    ch.row[r] = s;
    // Raised only after the row has passed, so on a later stop rows still counts the finished
    // ones.
    ch.rows = r + 1;
  }
  return ch;
}

Slope doslopecalc(const Entered& e) {
  Slope sl;
  sl.option2 = e.option2;
  const Common c = loaddata(e);
  const Factors f = factors(e.si);
  const double wall = e.slwt * f.mmfac;
  // A wall of half the diameter leaves no bore: judged once the window has
  // held both to their bands, so a diameter typed far too small is named by
  // its own band, not as a wall too thick for it.
  if (e.slwt >= e.slpdo / 2) {
    sl.fatal = kit::reasons::kWallInsideDiameter;
    sl.focus = "slwt";
    sl.among = {QStringLiteral("slwt"), QStringLiteral("slpdo")};
    return sl;
  }
  sl.minwall = minimumWall(c, wall);
  if (!(sl.minwall > 0)) {
    sl.fatal = minimumWallReason(c, wall, e.si);
    sl.focus = "slwt";
    sl.minWallStop = true;
    return sl;
  }
  const double D = e.slpdo * f.mmfac;
  // Weights and inertia do not depend on the end condition, so this one run supplies them for both
  // options.
  const Size simple = getresults(c, D, wall, sl.minwall, coefs(End::Simple), f.spanfac);
  sl.last = simple;
  sl.wpipe = simple.wpipe;
  sl.winsul = simple.winsul;
  sl.E = c.modulus * u::kPsiPerMpa;
  sl.I = simple.icorr / std::pow(u::kMmPerIn, 4);
  // N/mm -> lb/ft: kg/mm = N/mm / g, x 1000 mm per m, / ft per m, x lb per kg.
  const double lbft = u::kLbPerKg * u::kMmPerM / (u::kNPerKgf * u::kFtPerMSlug);
  sl.wp = sl.wpipe * lbft;
  // The contents are left out of the sloping line: its two cases are the bare pipe and the pipe
  // with insulation and cladding.
  sl.wpi = (sl.wpipe + sl.winsul) * lbft;
  const std::array<double, 2> w = {sl.wp, sl.wpi};
  constexpr double kSimple = 600, kFixed = 116;
  if (!e.option2) {
    const Size fixed = getresults(c, D, wall, sl.minwall, coefs(End::Fixed), f.spanfac);
    sl.last = fixed;
    for (int i = 0; i < 2; ++i) {
      const int cs = i == 0 ? 0 : 2;  // pipe only, pipe + insulation
      sl.spanSimple[i] = simple.span[cs];
      sl.spanFixed[i] = fixed.span[cs];
      // requiredSlope wants feet; ftfac is 1 when the window already works in them.
      sl.Lsimple[i] = f.ftfac * simple.span[cs];
      sl.Lfixed[i] = f.ftfac * fixed.span[cs];
      sl.slopeSimple[i] = requiredSlope(kSimple, w[i], sl.Lsimple[i], sl.E, sl.I);
      sl.slopeFixed[i] = requiredSlope(kFixed, w[i], sl.Lfixed[i], sl.E, sl.I);
    }
  } else {
    for (int i = 0; i < 2; ++i) {
      // maxSpan answers in feet, so here ftfac divides. The slopes and the spans in feet stay 0 in
      // this option.
      sl.spanSimple[i] = maxSpan(e.slope, kSimple, w[i], sl.E, sl.I) / f.ftfac;
      sl.spanFixed[i] = maxSpan(e.slope, kFixed, w[i], sl.E, sl.I) / f.ftfac;
    }
  }
  // One check serves both options, because the values an option does not fill are 0 and count as
  // finite.
  bool ok = finite(sl.wp) && finite(sl.wpi) && finite(sl.I) && finite(sl.E) && finite(sl.minwall);
  for (int i = 0; i < 2; ++i) {
    ok = ok && finite(sl.spanSimple[i]) && finite(sl.spanFixed[i]) && finite(sl.slopeSimple[i]) &&
         finite(sl.slopeFixed[i]);
  }
  if (!ok) {
    sl.fatal = kFatal;
    sl.focus = "slpdo";
  }
  return sl;
}

double getnominal(const QString& nomsize) {
  bool isNumber = false;
  const double v = nomsize.trimmed().toDouble(&isNumber);
  // A nominal size gives its ASME B36.10M outside diameter; any other number
  // is taken as the outside diameter itself.
  if (isNumber) return pipesize::diameterOf(v).od;
  if (nomsize.isEmpty()) return 0;
  return kit::Val(nomsize);
}

bool takenAsDiameter(const QString& pin, const QString& din, bool si) {
  bool isNumber = false;
  const double v = pin.trimmed().toDouble(&isNumber);
  // The diameter is compared as text, so it must be spelled as generalText writes it: 2.7 in SI
  // matches "68.58" but not "68.580".
  return isNumber && v > 0 && !pipesize::diameterOf(v).standard &&
         din == kit::generalText(getnominal(pin) * factors(si).inchfac);
}

QList<int> takenRows(std::span<const QString> pin, std::span<const QString> din, bool si) {
  QList<int> rows;
  for (int k = 0; k < int(pin.size()) && k < int(din.size()); ++k)
    if (takenAsDiameter(pin[k], din[k], si)) rows << k;
  return rows;
}

QString sizeNote(std::span<const QString> pin, std::span<const QString> din, bool si) {
  const QList<int> rows = takenRows(pin, din, si);
  if (rows.isEmpty()) return {};
  // The note keeps to its one line under the rows: the number typed shows
  // in its own row, and at most three row numbers are listed.
  if (rows.size() == 1)
    return QStringLiteral("Row %1: Nom. Pipe is not a nominal size: taken as the outside diameter.").arg(rows[0] + 1);
  QStringList names;
  for (int k : rows) names << QString::number(k + 1);
  // Rows 3, 5, 9, 10, 11, 12 and 13 give "3, 5, 9 and 4 more". Exactly four rows are all named,
  // the last one after "and", so the note never says "1 more".
  const QString last =
      names.size() > 4 ? QStringLiteral("%1 more").arg(names.size() - 3) : names.takeLast();
  names = names.mid(0, 3);
  return QStringLiteral("Rows %1 and %2: Nom. Pipe is not a nominal size: taken as the outside diameter.")
      .arg(names.join(QStringLiteral(", ")), last);
}

QString sizeMessage(std::span<const QString> pin, std::span<const QString> din, bool si) {
  QStringList lines;
  const QString unit = si ? QStringLiteral(" mm") : QStringLiteral(" in.");
  for (int k : takenRows(pin, din, si))
    lines << QStringLiteral("Row %1: ").arg(k + 1) + pipesize::notNominalText(pin[k].trimmed().toDouble(), din[k] + unit);
  return lines.join(QLatin1Char('\n'));
}

QString diameterDiffersMessage(std::span<const QString> pin, std::span<const QString> din, bool si) {
  QStringList lines;
  const double inchfac = factors(si).inchfac;
  const QString unit = si ? QStringLiteral(" mm") : QStringLiteral(" in.");
  for (int k = 0; k < int(pin.size()) && k < int(din.size()); ++k) {
    bool isNumber = false;
    const double nps = pin[k].trimmed().toDouble(&isNumber);
    const pipesize::Diameter size = pipesize::diameterOf(nps);
    const double od = kit::Val(din[k]);
    // Sizes that are not nominal are left to sizeMessage, and a row without a diameter has nothing
    // to compare.
    if (!isNumber || !size.standard || !(od > 0)) continue;
    const double standard = size.od * inchfac;
    // NPS 2.5 is 73.025 mm, so the margin is 0.073 mm: 73 passes, 63.5 is reported.
    if (std::fabs(od - standard) <= 1e-3 * standard) continue;
    const QString shown = din[k].trimmed() + unit;
    // "in." ends the sentence itself.
    lines << QStringLiteral("Row %1: Pipe OD %2 is not the outside diameter of Nom. Pipe %3, %4 (ASME B36.10M): the "
                            "chart takes %2%5")
                 .arg(k + 1)
                 .arg(shown, pin[k].trimmed(), kit::generalText(standard) + unit,
                      si ? QStringLiteral(".") : QString());
  }
  return lines.join(QLatin1Char('\n'));
}

// Keep an entry for each of the kRows rows: a shorter list still compiles and leaves null size
// texts at the end.
const std::array<NominalRow, kRows> kNominalRows = {{
    {"0.5", 0.188}, {"0.75", 0.219}, {"1.0", 0.179}, {"1.5", 0.200}, {"2", 0.154},
    {"3", 0.216},   {"4", 0.237},    {"6", 0.280},   {"8", 0.322},   {"10", 0.365},
    {"12", 0.375},  {"14", 0.375},   {"16", 0.375},  {"18", 0.375},  {"20", 0.375},
    {"22", 0.375},  {"24", 0.375},   {"26", 0.375},  {"28", 0.375},  {"30", 0.375},
}};

}  // namespace spans
