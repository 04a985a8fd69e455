#include "kit/verdictdigits.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "kit/format.h"
#include "kit/val.h"

namespace kit {

namespace {

bool isPlace(QChar c) { return c == u'0' || c == u'#'; }

// An exponent marker of a pattern: "e+", "e-", "E+", "E-".
bool exponentAt(const QString& p, int i) {
  return (p[i] == u'e' || p[i] == u'E') && i + 1 < p.size() && (p[i + 1] == u'+' || p[i + 1] == u'-');
}

QString sectionWithMore(const QString& p, int more) {
  // Where the number's placeholders run, skipping quoted and escaped literals.
  int point = -1, lastPlace = -1;
  for (int i = 0; i < p.size(); ++i) {
    const QChar c = p[i];
    if (c == u'\\') {
      ++i;
      continue;
    }
    if (c == u'"') {
      const int close = p.indexOf(u'"', i + 1);
      i = close < 0 ? p.size() : close;
      continue;
    }
    if (lastPlace >= 0 && exponentAt(p, i)) break;
    if (c == u'.' && point < 0) {
      point = i;
      lastPlace = std::max(lastPlace, i);
      continue;
    }
    if (isPlace(c)) {
      lastPlace = i;
      continue;
    }
    if (c == u',' && lastPlace >= 0 && point < 0) continue;
    if (lastPlace >= 0) break;  // the number has ended
  }
  if (lastPlace < 0) return p;  // no number in this section
  QString added;
  if (point < 0) {
    added = QStringLiteral(".") + QString(more, u'0');
  } else {
    const QChar style = lastPlace > point ? p[lastPlace] : QChar(u'0');
    added = QString(more, style);
  }
  return p.left(lastPlace + 1) + added + p.mid(lastPlace + 1);
}

}  // namespace

bool readsFailing(const Check& c, double value, double limit) {
  const double v = c.magnitude ? std::fabs(value) : value;
  switch (c.side) {
    case Fails::Above: return v > limit;
    case Fails::AtOrAbove: return v >= limit;
    case Fails::Below: return v < limit;
    case Fails::AtOrBelow: return v <= limit;
  }
  return false;
}

namespace {

bool readsAsVerdict(const Check& c, double value, double limit) { return readsFailing(c, value, limit) == c.fails; }

// Whether a value past its limit fails (a stress) rather than one short of it
// (a wall).
bool failsUpward(Fails side) { return side == Fails::Above || side == Fails::AtOrAbove; }

// `own` shown with `more` decimals, or, where it does not read as the verdict
// beside `other` (the other number as shown), the number one unit of its last
// decimal from `other` on the side the verdict puts it: the smallest power of
// ten that, added to `other`, writes a number that reads so. `up` is the
// direction from `other` that reads as the verdict.
QString moved(const Check& c, const ShowWith& show, double own, double other, int more, bool up, bool ownIsValue) {
  const QString t = show(own, more);
  const auto reads = [&](const QString& text) {
    return ownIsValue ? readsAsVerdict(c, Val(text), other) : readsAsVerdict(c, other, Val(text));
  };
  if (reads(t)) return t;
  // A value held by its size keeps its sign; a limit is a size.
  const double sign = ownIsValue && c.magnitude && own < 0 ? -1 : 1;
  const double from = other != 0 ? std::floor(std::log10(std::fabs(other))) - 16 : -16;
  for (double unit = std::pow(10.0, from); unit < 1e300; unit *= 10) {
    const QString n = show(sign * (up ? other + unit : other - unit), more);
    if (reads(n)) return n;
  }
  return t;
}

}  // namespace

int moreDecimalsFor(std::span<const Check> checks, const ShowWith& showValue, const ShowWith& showLimit, int room) {
  for (int more = 0; more < room; ++more) {
    const bool allRead = std::all_of(checks.begin(), checks.end(), [&](const Check& c) {
      return readsAsVerdict(c, Val(showValue(c.value, more)), Val(showLimit(c.limit, more)));
    });
    if (allRead) return more;
  }
  return std::max(room, 0);
}

QString valueBeside(const Check& c, const ShowWith& showValue, double limitShown, int more) {
  // A failing value goes past the limit, a passing one stays inside it.
  const bool up = c.fails == failsUpward(c.side);
  return moved(c, showValue, c.value, c.magnitude ? std::fabs(limitShown) : limitShown, more, up, true);
}

QString limitBeside(const Check& c, double valueShown, const ShowWith& showLimit, int more) {
  const bool up = c.fails != failsUpward(c.side);
  return moved(c, showLimit, c.limit, c.magnitude ? std::fabs(valueShown) : valueShown, more, up, false);
}

ShownCheck showCheck(const Check& c, const ShowWith& showValue, const ShowWith& showLimit, int room) {
  const int more = moreDecimalsFor(std::span<const Check>(&c, 1), showValue, showLimit, room);
  if (c.moves == Moves::Limit) {
    const QString value = showValue(c.value, more);
    return {value, limitBeside(c, Val(value), showLimit, more)};
  }
  const QString limit = showLimit(c.limit, more);
  return {valueBeside(c, showValue, Val(limit), more), limit};
}

ShownCheck showCheck(const Check& c, const QString& pattern, int room) {
  const ShowWith f = formatted(pattern);
  return showCheck(c, f, f, room);
}

ShownGroup showBesideOneLimit(std::span<const Check> checks, std::span<const ShowWith> showValues,
                              const ShowWith& showLimit, int room, bool eachItsOwn) {
  ShownGroup g;
  const double limit = checks.empty() ? 0 : checks.front().limit;
  // The fewest decimals that make every pair read as its verdict, or all
  // the room there is.
  int more = 0;
  const auto allRead = [&](int m) {
    const double a = Val(showLimit(limit, m));
    for (size_t i = 0; i < checks.size(); ++i)
      if (!readsAsVerdict(checks[i], Val(showValues[i](checks[i].value, m)), a)) return false;
    return true;
  };
  while (more < room && !allRead(more)) ++more;
  g.limit = showLimit(limit, more);
  const double a = Val(g.limit);
  for (size_t i = 0; i < checks.size(); ++i) {
    int own = more;
    if (eachItsOwn) {
      own = 0;
      while (own < more && !readsAsVerdict(checks[i], Val(showValues[i](checks[i].value, own)), a)) ++own;
    }
    g.values.push_back(valueBeside(checks[i], showValues[i], a, own));
  }
  return g;
}

QString againstStatedBounds(double value, const ShowWith& shown, std::initializer_list<StatedBound> bounds, int room) {
  std::vector<Check> checks;
  for (const StatedBound& b : bounds) {
    const Check c{value, b.at, false, b.side};
    checks.push_back({value, b.at, readsFailing(c, value, b.at), b.side});
  }
  // A bound stated in words is read exactly as it stands.
  const ShowWith stated = [](double b, int) { return generalText(b); };
  const int more = moreDecimalsFor(checks, shown, stated, room);
  QString t = shown(value, more);
  for (const Check& c : checks)
    if (!readsAsVerdict(c, Val(t), c.limit)) t = valueBeside(c, shown, c.limit, more);
  return t;
}

double textTwips(const QString& text) {
  // A glyph's advance is a fraction of a pixel more than its whole pixels
  // (a digit 5.93, bold a little more): taken at the most a run of them
  // comes to.
  double w = 0;
  for (QChar c : text) {
    if (c == u'.' || c == u' ' || c == u',') w += 50;
    else if (c == u'-') w += 65;
    else if (c == u'E') w += 110;
    else w += 95;
  }
  return w;
}

int roomFor(std::span<const Boxed> boxes, const QString& pattern, const QString& exponentPattern) {
  const auto fits = [](const Boxed& b, const QString& text) {
    return (b.widest <= 0 || text.size() <= b.widest) && (b.twips <= 0 || textTwips(text) <= textRoom(b.twips, b.framed));
  };
  // A number with every place of its pattern written.
  const auto full = [](double v, const QString& p, int more) {
    QString all = withMoreDecimals(p, more);
    for (qsizetype i = all.indexOf(u'.') + 1; i > 0 && i < all.size() && isPlace(all[i]); ++i) all[i] = u'0';
    return Format(v, all);
  };
  // The decimals a box holds beyond the pattern: none where the pattern's
  // own places already fill it. A number too long for its box in `pattern`
  // is measured in the exponent form it takes instead.
  const auto holds = [&](const Boxed& b) {
    const bool exponent = !exponentPattern.isEmpty() && b.widest > 0 && Format(b.value, pattern).size() > b.widest;
    const QString& p = exponent ? exponentPattern : pattern;
    int more = 0;
    while (more < kMostMoreDecimals && fits(b, full(b.value, p, more + 1))) ++more;
    return more;
  };
  int room = kMostMoreDecimals;
  for (const Boxed& b : boxes) room = std::min(room, holds(b));
  return room;
}

int roomFor(const Boxed& box, const QString& pattern, const QString& exponentPattern) {
  return roomFor(std::span<const Boxed>(&box, 1), pattern, exponentPattern);
}

QString withMoreDecimals(const QString& pattern, int more) {
  if (more <= 0) return pattern;
  QStringList sections;
  QString current;
  bool quoted = false;
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'\\' && i + 1 < pattern.size()) {
      current += c;
      current += pattern[++i];
      continue;
    }
    if (c == u'"') quoted = !quoted;
    if (c == u';' && !quoted) {
      sections << current;
      current.clear();
      continue;
    }
    current += c;
  }
  sections << current;
  for (QString& s : sections) s = sectionWithMore(s, more);
  return sections.join(u';');
}

ShowWith formatted(const QString& pattern) {
  return [pattern](double v, int more) { return Format(v, withMoreDecimals(pattern, more)); };
}

ShowWith formattedWithin(const QString& pattern, int widest, const QString& exponentPattern) {
  return [=](double v, int more) {
    return FormatWithin(v, withMoreDecimals(pattern, more), widest, withMoreDecimals(exponentPattern, more));
  };
}

}  // namespace kit
