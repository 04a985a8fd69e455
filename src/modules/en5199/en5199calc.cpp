#include "modules/en5199/en5199calc.h"

#include <cmath>
#include <limits>
#include <vector>

#include "kit/format.h"
#include "kit/verdictdigits.h"
#include "kit/refusalreasons.h"
#include "kit/val.h"

namespace en5199 {

namespace {

// Basic allowables by DN: forces A, B, C, sum F; moments Mx, My, Mz, sum M.
// B (the largest) lies along the nozzle's own axis.
struct Row {
  int dn;
  double a, b, c, sumf, mx, my, mz, summ;
};
constexpr Row kBasic[18] = {
    {25, 700, 850, 750, 1300, 900, 600, 700, 1300},
    {32, 850, 1050, 900, 1650, 1100, 750, 850, 1600},
    {40, 1000, 1250, 1100, 1950, 1300, 900, 1050, 1900},
    {50, 1350, 1650, 1500, 2600, 1400, 1000, 1150, 2050},
    {65, 1700, 2100, 1850, 3300, 1500, 1100, 1200, 2200},
    {80, 2050, 2500, 2250, 3950, 1600, 1150, 1300, 2350},
    {100, 2700, 3350, 3000, 5250, 1750, 1250, 1450, 2600},
    {125, 3200, 3950, 3550, 6200, 2100, 1500, 1900, 3050},
    {150, 4050, 5000, 4500, 7850, 2500, 1750, 2050, 3650},
    {200, 5400, 6700, 6000, 10450, 3250, 2300, 2650, 4800},
    {250, 6750, 8350, 7450, 13050, 4450, 3150, 3650, 6550},
    {300, 8050, 10000, 8950, 15650, 6050, 4300, 4950, 8900},
    {350, 9400, 11650, 10450, 18250, 7750, 5500, 6350, 11400},
    {400, 10750, 13300, 11950, 20850, 9700, 6900, 7950, 14300},
    {450, 12100, 14950, 13450, 23450, 11950, 8500, 9800, 17600},
    {500, 13450, 16600, 14950, 26050, 14450, 10250, 11800, 21300},
    {550, 14800, 18250, 16450, 28650, 17100, 12200, 14050, 25300},
    {600, 16150, 19900, 17950, 31250, 20200, 14400, 16600, 29300},
};

enum class Rule { Factor, DirectSum, DirectComponents };
struct Coefficient {
  const char* code;
  double force, moment;
  Rule rule;
  double direct;  // coefficient of (basic moment - 500)
};
constexpr Coefficient kCoefficients[26] = {
    {"1A", 0.35, 0.35, Rule::Factor, 0},        {"1B", 0.7, 0.7, Rule::Factor, 0},
    {"2", 0.4, 0.4, Rule::Factor, 0},           {"3", 1, 1, Rule::Factor, 0},
    {"4A", 0.35, 0.35, Rule::Factor, 0},        {"4B", 0.6, 0.6, Rule::Factor, 0},
    {"5A", 0.3, 0, Rule::DirectSum, 0.35},      {"5B", 0.3, 0, Rule::DirectSum, 0.7},
    {"6A", 0.4, 0.3, Rule::Factor, 0},          {"6B", 1, 1, Rule::Factor, 0},
    {"10A", 0.3, 0.3, Rule::Factor, 0},         {"10B", 0.6, 0.6, Rule::Factor, 0},
    {"11A", 0.1, 0.1, Rule::Factor, 0},         {"11B", 0.2, 0.2, Rule::Factor, 0},
    {"12A", 0.375, 0, Rule::DirectComponents, 0.5},  {"12B", 0.75, 0, Rule::DirectComponents, 1},
    {"13A", 0.262, 0, Rule::DirectComponents, 0.35}, {"13B", 0.525, 0, Rule::DirectComponents, 0.7},
    {"14A", 0.375, 0, Rule::DirectComponents, 0.5},  {"14B", 0.75, 0, Rule::DirectComponents, 1},
    {"15A", 0.262, 0, Rule::DirectComponents, 0.35}, {"15B", 0.525, 0, Rule::DirectComponents, 0.7},
    {"16A", 0.5, 0.5, Rule::Factor, 0},         {"16B", 1, 1, Rule::Factor, 0},
    {"17A", 0.375, 0, Rule::DirectComponents, 0.5},  {"17B", 0.75, 0, Rule::DirectComponents, 1},
};

struct Limit {
  const char* code;
  double min;
  int max;
};
// In getmaxmin's order of comparison; a lower limit of 0 stands for 25.
constexpr Limit kLimits[23] = {
    {"3", 0, 200},    {"4A", 0, 200},   {"4B", 0, 200},   {"5A", 0, 150},   {"5B", 0, 150},   {"6A", 0, 600},
    {"6B", 0, 450},   {"10A", 50, 600}, {"10B", 50, 600}, {"11A", 50, 600}, {"11B", 50, 600}, {"12A", 40, 350},
    {"12B", 40, 350}, {"13A", 40, 350}, {"13B", 40, 350}, {"14A", 40, 350}, {"14B", 40, 350}, {"15A", 40, 350},
    {"15B", 40, 350}, {"16A", 40, 150}, {"16B", 40, 200}, {"17A", 40, 150}, {"17B", 40, 200},
};

// A number taken to 15 significant digits, as the window's arithmetic does.
double digits15(double v) { return QString::number(v, 'g', 15).toDouble(); }

}  // namespace

const std::array<Diagram, 13> kDiagrams = {{
    {"pump1a1b2", PumpClass::FrontTop, 1, "1B", "", "Cast Steel: DN = 200 max. Cast Iron: DN = 500 max.",
     "Types 1A, 1B, 2"},
    {"pump3", PumpClass::FrontTop, 2, "3", "Invalid", "Cast Steel: DN = 200 max. Cast Iron: NotAllowed", "Type 3"},
    {"pump4a4b", PumpClass::FrontTop, 3, "4B", "4A", "Cast Steel: DN = 200 max. Cast Iron: DN = 200 max.",
     "Types 4A, 4B"},
    {"pump5a5b", PumpClass::SideTop, 1, "5B", "5A", "Cast Steel: DN = 150 max. Cast Iron: DN = 150 max.",
     "Types 5A, 5B"},
    {"pump6a6b", PumpClass::SideSide, 1, "6B", "6A", "Cast Steel: DN = 450 max. Cast Iron: DN = 600 max.",
     "Types 6A, 6B"},
    {"pump10a10b", PumpClass::DischargeOnly, 1, "10B", "10A", "Cast Steel: DN =600 max. Cast Iron: DN = 600 max.",
     "Types 10A, 10B"},
    {"pump11a11b", PumpClass::DischargeOnly, 2, "11B", "11A",
     "Cast Steel: DN = 600 max. Cast Iron: DN = 600 max.", "Types 11A, 11B"},
    {"pump12a12b", PumpClass::DischargeOnly, 3, "12B", "12A",
     "Cast Steel: DN = 350 max. Cast Iron: DN = 350 max.", "Types 12A, 12B"},
    {"pump13a13b", PumpClass::DischargeOnly, 4, "13B", "13A",
     "Cast Steel: DN = 350 max. Cast Iron: DN = 350 max.", "Types 13A, 13B"},
    {"pump14a14b", PumpClass::SuctionDischarge, 1, "14B", "14A",
     "Cast Steel: DN = 350 max. Cast Iron: DN = 350 max.", "Types 14A, 14B"},
    {"pump15a15b", PumpClass::SuctionDischarge, 2, "15B", "15A",
     "Cast Steel: DN = 350 max. Cast Iron: DN = 350 max.", "Types 15A, 15B"},
    {"pump16a16b", PumpClass::InlinePipe, 1, "16B", "16A", "Cast Steel: DN = 200 max. Cast Iron: DN = 150 max.",
     "Types 16A, 16B"},
    {"pump17a17b", PumpClass::InlineBase, 1, "17B", "17A", "Cast Steel: DN = 200 max. Cast Iron: DN = 150 max.",
     "Types 17A, 17B"},
}};

const Diagram* diagram(const QString& name) {
  for (const Diagram& d : kDiagrams)
    if (name == QLatin1String(d.name)) return &d;
  return nullptr;
}

bool isStandardDn(double dn) {
  for (int s : kStandardDn)
    if (dn == s) return true;
  return false;
}

std::optional<Basic> basicValues(int dn, Position p) {
  for (const Row& r : kBasic) {
    if (r.dn != dn) continue;
    Basic b;
    switch (p) {
      case Position::Top: b.fx = r.c, b.fy = r.a, b.fz = r.b; break;
      case Position::Side: b.fx = r.c, b.fy = r.b, b.fz = r.a; break;
      case Position::End: b.fx = r.b, b.fy = r.c, b.fz = r.a; break;
    }
    b.sumf = r.sumf, b.mx = r.mx, b.my = r.my, b.mz = r.mz, b.summ = r.summ;
    return b;
  }
  return std::nullopt;
}

Factors factors(const QString& code, const Basic& b) {
  Factors f;
  for (const Coefficient& c : kCoefficients) {
    if (code != QLatin1String(c.code)) continue;
    f.force = c.force;
    f.moment = c.moment;
    if (c.rule == Rule::DirectSum) f.directSumM = (b.summ - 500) * c.direct;
    if (c.rule == Rule::DirectComponents) {
      f.directMx = (b.mx - 500) * c.direct;
      f.directMy = (b.my - 500) * c.direct;
      f.directMz = (b.mz - 500) * c.direct;
    }
    break;
  }
  return f;
}

std::optional<DnRange> dnLimits(const QString& code) {
  for (const Limit& l : kLimits)
    if (code == QLatin1String(l.code)) return DnRange{l.min, l.max};
  return std::nullopt;
}

QString castIronType(double nbs, double nbd) {
  return nbs > 200 || nbd > 200 ? QStringLiteral("2") : QStringLiteral("1A");
}

const char* classCaption(PumpClass c) {
  switch (c) {
    case PumpClass::FrontTop: return "Front Suction, Top Discharge";
    case PumpClass::SideTop: return "Side Suction, Top Discharge";
    case PumpClass::SideSide: return "Side Suction, Side Discharge";
    case PumpClass::DischargeOnly: return "Discharge Nozzle Only";
    case PumpClass::SuctionDischarge: return "Suction and Discharge Nozzle";
    case PumpClass::InlinePipe: return "Supported by Pipe";
    case PumpClass::InlineBase: return "Supported by Base Plate";
    case PumpClass::None: break;
  }
  return "";
}

bool hasSuction(PumpClass c) { return c != PumpClass::DischargeOnly; }
bool horizontal(PumpClass c) {
  return c == PumpClass::FrontTop || c == PumpClass::SideTop || c == PumpClass::SideSide;
}

std::optional<Position> suctionPosition(PumpClass c) {
  if (c == PumpClass::FrontTop) return Position::End;
  if (c == PumpClass::DischargeOnly || c == PumpClass::None) return std::nullopt;
  return Position::Side;
}

Position dischargePosition(PumpClass c) {
  return c == PumpClass::FrontTop || c == PumpClass::SideTop ? Position::Top : Position::Side;
}

std::optional<Loads> toLocal(PumpClass c, Axes axes, bool shaftX, const Loads& e) {
  if (c == PumpClass::None || axes == Axes::None) return std::nullopt;
  // Index of the global component that gives local x, y, z.
  std::array<int, 3> from = {0, 1, 2};
  if (axes == Axes::Global) {
    if (horizontal(c)) from = shaftX ? std::array<int, 3>{0, 2, 1} : std::array<int, 3>{2, 0, 1};
    else from = shaftX ? std::array<int, 3>{2, 0, 1} : std::array<int, 3>{0, 2, 1};
  }
  Loads out;
  for (int group = 0; group < 4; ++group)
    for (int k = 0; k < 3; ++k) out[group * 3 + k] = e[group * 3 + from[k]];
  return out;
}

QString caption(double v) { return kit::Format(v, QStringLiteral("#.")); }

QString loadCaption(double v, int more) {
  // Past a double's 15 digits the number as written anywhere else ("1E+23").
  if (!(std::abs(v) < 1e15)) return kit::generalText(v);
  const auto fixed = [v](int decimals) {
    QString t = QString::number(v, 'f', decimals);
    // A load that rounds to nothing has no sign.
    if (t.startsWith(u'-') && t.count(u'0') + t.count(u'.') == t.size() - 1) t.remove(0, 1);
    return t;
  };
  // "0.12345" fills the cell: more decimals never fit.
  for (int d = kCellChars - 2; d >= 0; --d) {
    QString t = fixed(d);
    if (d > 0) {
      while (t.endsWith(u'0')) t.chop(1);
      if (t.endsWith(u'.')) t.chop(1);
    }
    if (t.size() > kCellChars && d > 0) continue;
    const qsizetype point = t.indexOf(u'.');
    const int shown = point < 0 ? 0 : int(t.size() - point - 1);
    return more > shown ? fixed(more) : t;
  }
  return fixed(more);
}

std::array<std::optional<double>, 8> allowableValues(const Basic& b, const Factors& f, double L, double eratio) {
  std::array<std::optional<double>, 8> out;
  auto force = [&](double base) { return ((base * f.force) * L) * eratio; };
  out[0] = force(b.fx), out[1] = force(b.fy), out[2] = force(b.fz), out[3] = force(b.sumf);
  if (f.moment > 0) {
    auto m = [&](double base) { return ((base * f.moment) * L) * eratio; };
    out[4] = m(b.mx), out[5] = m(b.my), out[6] = m(b.mz), out[7] = m(b.summ);
  }
  if (f.directSumM > 0) out[7] = (f.directSumM * L) * eratio;
  if (f.directMx > 0) {
    out[4] = (f.directMx * L) * eratio;
    out[5] = (f.directMy * L) * eratio;
    out[6] = (f.directMz * L) * eratio;
  }
  return out;
}

std::array<QString, 8> allowables(const Basic& b, const Factors& f, double L, double eratio) {
  std::array<QString, 8> out;
  const auto values = allowableValues(b, f, L, eratio);
  for (int q = 0; q < 8; ++q)
    if (values[q]) out[q] = caption(*values[q]);
  return out;
}

QString resultant(const QString& x, const QString& y, const QString& z) {
  const double a = kit::Val(x), b = kit::Val(y), c = kit::Val(z);
  double r = std::pow((a * a + b * b) + c * c, 0.5);
  if (!std::isfinite(r)) r = std::hypot(a, b, c);  // squares beyond the range
  return std::isfinite(r) ? caption(r) : QString();
}

Refusal errorchecker(const Inputs& in) {
  auto fail = [](const char* msg, const char* focus) {
    return Refusal{false, QString::fromLatin1(msg), QString::fromLatin1(focus)};
  };
  const double ec = kit::Val(in.ec), eh = kit::Val(in.eh);
  if (ec <= 0) return fail(kit::reasons::kAboveZero, "Ec");
  if (eh <= 0) return fail(kit::reasons::kAboveZero, "Eh");
  if (!in.dischargeOnly && kit::Val(in.nbs) <= 0) return fail(kit::reasons::kAboveZero, "nbs");
  if (kit::Val(in.nbd) <= 0) return fail(kit::reasons::kAboveZero, "nbd");
  if (kit::Val(in.loadfactor) <= 0) return fail(kit::reasons::kAboveZero, "loadfactor");
  const double r = eh / ec;
  if (r > 1.0) return Refusal{false, QString::fromLatin1(kRatioHigh), QStringLiteral("Ec"), {"Ec", "Eh"}};
  if (r < 0.5) return Refusal{false, QString::fromLatin1(kRatioLow), QStringLiteral("Ec"), {"Ec", "Eh"}};
  return {};
}

namespace {

// Component index of the allowable order (Fx Fy Fz sumF Mx My Mz sumM) for
// the six local loads.
constexpr int kComponent[6] = {0, 1, 2, 4, 5, 6};

// The combined ratio of one nozzle. Types 5A and 5B give only the sum M
// allowable: their moment term is taken on it. A term with no allowable
// counts as failed when the nozzle carries such loads at all.
// An allowable of the nozzle (allowable order), unrounded where known.
double allowOf(const Nozzle& n, int q) { return n.exact ? n.allowValue[q] : kit::Val(n.allow[q]); }

double combinedRatio(const Nozzle& n) {
  double sumF = 0, sumM = 0, allowF = 0, allowM = 0;
  for (int k = 0; k < 3; ++k) {
    sumF += std::abs(kit::Val(n.local[k]));
    sumM += std::abs(kit::Val(n.local[3 + k]));
    allowF += std::abs(allowOf(n, kComponent[k]));
    allowM += std::abs(allowOf(n, kComponent[3 + k]));
  }
  if (allowM == 0) allowM = std::abs(allowOf(n, 7));
  auto term = [](double load, double allow) {
    if (allow > 0) return (load / allow) * (load / allow);
    return load > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  };
  return term(sumF, allowF) + term(sumM, allowM);
}

}  // namespace

Assessment assess(const Nozzle* suction, const Nozzle& discharge) {
  Assessment a;
  a.b44Label = QString::fromLatin1(kB44Ok);
  const Nozzle* nz[2] = {suction, &discharge};
  // Initial check: each load by magnitude against its allowable. Only an
  // empty caption means no allowable; one shown as "." (under one half, a
  // tiny load factor) still limits the load.
  for (int n = 0; n < 2; ++n) {
    if (!nz[n]) continue;
    const Nozzle& z = *nz[n];
    const double loads[8] = {kit::Val(z.local[0]), kit::Val(z.local[1]), kit::Val(z.local[2]),
                             z.exact ? z.frValue : kit::Val(z.fr), kit::Val(z.local[3]), kit::Val(z.local[4]),
                             kit::Val(z.local[5]), z.exact ? z.mrValue : kit::Val(z.mr)};
    for (int q = 0; q < 8; ++q) {
      if (z.allow[q].isEmpty()) continue;
      const double A = allowOf(z, q);
      if (std::abs(loads[q]) > A) {
        a.over[n][q] = true;
        (n == 0 ? a.sucOver : a.disOver) = true;
      }
    }
  }
  if (a.disOver) a.disLabel = QString::fromLatin1(kDisOver), a.disShown = true;
  if (a.sucOver) a.sucLabel = QString::fromLatin1(kSucOver), a.sucShown = true;
  if (!a.sucOver && !a.disOver) {
    a.sucLabel = QString::fromLatin1(kAcceptable);
    a.sucShown = true;
    a.acceptable = true;
    a.b44Shown = false;
  }
  // Para. B.4.4 (a): no component above 1.4 x its allowable.
  for (int n = 0; n < 2; ++n) {
    if (!nz[n]) continue;
    for (int k = 0; k < 6; ++k) {
      if (nz[n]->allow[kComponent[k]].isEmpty()) continue;
      const double A = allowOf(*nz[n], kComponent[k]);
      if (1.4 * A < std::abs(kit::Val(nz[n]->local[k]))) (n == 0 ? a.sucB44 : a.disB44) = true;
    }
  }
  if (a.sucB44 || a.disB44) {
    a.individual = true;
    a.b44Label = QString::fromLatin1(kB44Individual);
    a.b44Shown = true;
    return a;
  }
  // Para. B.4.4 (b): (sum F / sum F allow)^2 + (sum M / sum M allow)^2 <= 2.
  for (int n = 0; n < 2; ++n) {
    if (!nz[n]) continue;
    a.combined[n] = combinedRatio(*nz[n]);
    if (*a.combined[n] > 2) (n == 0 ? a.sucB44 : a.disB44) = true;
  }
  if (a.sucB44 || a.disB44) {
    a.b44Label = QString::fromLatin1(kB44Combined);
    a.b44Shown = true;
  }
  return a;
}

namespace {

// A load component beside its allowable, read against both limits it is
// held to: the allowable of the initial check and, para. B.4.4 (a), 1.4
// times it, which a reader works out from the allowable as shown (1.4 x
// "4500" = 6300). The load takes the decimals, as far as its cell holds
// them, that put it on the side of each its verdicts say; where none do,
// it reads one unit of its last decimal past the limit it fails ("6301"
// beside "4500" for a load 1e-9 over 6300), the allowable never moved.
kit::ShownCheck showWithinB44(const kit::Check& initial, const kit::ShowWith& load, const kit::ShowWith& whole,
                              int room) {
  const kit::Check b44{initial.value, 1.4 * initial.limit, 1.4 * initial.limit < std::abs(initial.value),
                       kit::Fails::Above, true};
  const auto readsRight = [](const kit::Check& c, double value, double limit) {
    return kit::readsFailing(c, value, limit) == c.fails;
  };
  int more = 0;
  while (more < room && !(readsRight(initial, kit::Val(load(initial.value, more)), kit::Val(whole(initial.limit, more))) &&
                          readsRight(b44, kit::Val(load(initial.value, more)), 1.4 * kit::Val(whole(initial.limit, more)))))
    ++more;
  const QString limit = whole(initial.limit, more);
  QString value = kit::valueBeside(initial, load, kit::Val(limit), more);
  if (!readsRight(b44, kit::Val(value), 1.4 * kit::Val(limit)))
    value = kit::valueBeside(b44, load, 1.4 * kit::Val(limit), more);
  return {value, limit};
}

}  // namespace

Result docalc(const Job& r) {
  Result out;
  out.refusal = errorchecker(r.in);
  if (!out.refusal.ok) return out;
  const double eratio = digits15(kit::Val(r.in.eh) / kit::Val(r.in.ec));
  const double L = kit::Val(r.in.loadfactor);
  auto nozzle = [&](const QString& nb, Position p) {
    const std::optional<Basic> b = basicValues(static_cast<int>(kit::Val(nb)), p);
    if (!b) return std::array<std::optional<double>, 8>{};
    return allowableValues(*b, factors(r.type, *b), L, eratio);
  };
  const std::optional<Position> sp = suctionPosition(r.cls);
  std::array<std::optional<double>, 8> sucValues, disValues;
  if (sp) sucValues = nozzle(r.in.nbs, *sp);
  disValues = nozzle(r.in.nbd, dischargePosition(r.cls));
  for (int q = 0; q < 8; ++q) {
    if (sucValues[q]) out.sucAllow[q] = caption(*sucValues[q]);
    if (disValues[q]) out.disAllow[q] = caption(*disValues[q]);
  }
  const Loads& e = r.entries;
  if (sp) {
    out.sucfr = resultant(e[0], e[1], e[2]);
    out.sucmr = resultant(e[3], e[4], e[5]);
  }
  out.disfr = resultant(e[6], e[7], e[8]);
  out.dismr = resultant(e[9], e[10], e[11]);
  // A load or load factor of some 300 digits takes a result beyond the range
  // of numbers: refused, never shown as Inf.
  for (const QString& c : out.sucAllow)
    if (c.contains(QLatin1String("Inf"))) return Result{{false, QString::fromLatin1(kTooLarge), "loadfactor"}};
  for (const QString& c : out.disAllow)
    if (c.contains(QLatin1String("Inf"))) return Result{{false, QString::fromLatin1(kTooLarge), "loadfactor"}};
  // The largest load of a group of three (suction forces, suction moments,
  // discharge forces, discharge moments): where a refused resultant is put right.
  const auto biggest = [&](int n) {
    int big = n * 3;
    for (int k = n * 3; k < n * 3 + 3; ++k)
      if (std::abs(kit::Val(e[k])) > std::abs(kit::Val(e[big]))) big = k;
    return QString::fromLatin1(kLoadFields[big]);
  };
  for (int n = sp ? 0 : 2; n < 4; ++n) {
    const QString& c = n == 0 ? out.sucfr : n == 1 ? out.sucmr : n == 2 ? out.disfr : out.dismr;
    if (c.isEmpty()) return Result{{false, QString::fromLatin1(kTooLarge), biggest(n)}};
  }
  Nozzle s{{r.local[0], r.local[1], r.local[2], r.local[3], r.local[4], r.local[5]}, out.sucfr, out.sucmr,
           out.sucAllow};
  Nozzle d{{r.local[6], r.local[7], r.local[8], r.local[9], r.local[10], r.local[11]}, out.disfr, out.dismr,
           out.disAllow};
  const auto exact = [&](Nozzle& n, const std::array<std::optional<double>, 8>& allow, int first) {
    n.exact = true;
    n.frValue = std::hypot(kit::Val(e[first]), kit::Val(e[first + 1]), kit::Val(e[first + 2]));
    n.mrValue = std::hypot(kit::Val(e[first + 3]), kit::Val(e[first + 4]), kit::Val(e[first + 5]));
    for (int q = 0; q < 8; ++q) n.allowValue[q] = allow[q].value_or(0);
  };
  exact(s, sucValues, 0);
  exact(d, disValues, 6);
  out.a = assess(sp ? &s : nullptr, d);
  // Each load (a resultant) beside its allowable, both as their cells show
  // them, with the decimals that show on which side of it the load lies: a
  // load 0.4 N over no longer reads under "1235.". As far as the cells hold
  // them: past them the load reads one unit of its last decimal past the
  // allowable ("4500.01" beside "4500.00" for 4500.0045), the allowable
  // itself never moved.
  for (int k = 0; k < 12; ++k) out.local[size_t(k)] = loadCaption(kit::Val(r.local[size_t(k)]));
  const QString wholePattern = QStringLiteral("#.");
  const kit::ShowWith whole = kit::formatted(wholePattern);
  const kit::ShowWith load = [](double v, int more) { return loadCaption(v, more); };
  for (int n = sp ? 0 : 1; n < 2; ++n) {
    const Nozzle& z = n == 0 ? s : d;
    auto& allow = n == 0 ? out.sucAllow : out.disAllow;
    QString& fr = n == 0 ? out.sucfr : out.disfr;
    QString& mr = n == 0 ? out.sucmr : out.dismr;
    for (int q = 0; q < 8; ++q) {
      if (allow[q].isEmpty()) continue;
      const bool sum = q == 3 || q == 7;
      const int k = q < 3 ? q : q - 1;
      const double value = q == 3 ? z.frValue : q == 7 ? z.mrValue : kit::Val(z.local[size_t(k)]);
      const double limit = z.allowValue[size_t(q)];
      const kit::Boxed cells[] = {{limit, kCellChars}, {value, kCellChars}};
      const kit::Check initial{value, limit, out.a.over[size_t(n)][size_t(q)], kit::Fails::Above, true};
      const kit::ShownCheck t =
          sum ? kit::showCheck(initial, whole, whole, kit::roomFor(cells, wholePattern))
              : showWithinB44(initial, load, whole, kit::roomFor(cells, wholePattern));
      allow[size_t(q)] = t.limit;
      if (q == 3) fr = t.value;
      else if (q == 7) mr = t.value;
      else out.local[size_t(n * 6 + k)] = t.value;
    }
  }
  return out;
}

}  // namespace en5199
