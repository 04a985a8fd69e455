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

int moreDecimalsFor(std::span<const Check> checks, const ShowWith& showValue, const ShowWith& showLimit) {
  for (int more = 0; more <= kMostMoreDecimals; ++more) {
    const bool allRead = std::all_of(checks.begin(), checks.end(), [&](const Check& c) {
      return readsFailing(c, Val(showValue(c.value, more)), Val(showLimit(c.limit, more))) == c.fails;
    });
    if (allRead) return more;
  }
  // No decimals a double holds tell the pair apart (a difference in its last
  // bit): the pattern's own digits stand.
  return 0;
}

int moreDecimalsFor(const Check& c, const ShowWith& showValue, const ShowWith& showLimit) {
  return moreDecimalsFor(std::span<const Check>(&c, 1), showValue, showLimit);
}

SharedLimitDigits digitsBesideOneLimit(std::span<const Check> checks, const ShowWith& showValue,
                                       const ShowWith& showLimit) {
  SharedLimitDigits d;
  d.limit = moreDecimalsFor(checks, showValue, showLimit);
  for (const Check& c : checks) {
    const double limit = Val(showLimit(c.limit, d.limit));
    int more = 0;
    while (more < d.limit && readsFailing(c, Val(showValue(c.value, more)), limit) != c.fails) ++more;
    d.values.push_back(more);
  }
  return d;
}

QString againstStatedBounds(double value, const ShowWith& shown, std::initializer_list<StatedBound> bounds) {
  std::vector<Check> checks;
  for (const StatedBound& b : bounds) {
    const Check c{value, b.at, false, b.side};
    checks.push_back({value, b.at, readsFailing(c, value, b.at), b.side});
  }
  // A bound stated in words is read exactly as it stands.
  const ShowWith stated = [](double b, int) { return generalText(b); };
  return shown(value, moreDecimalsFor(checks, shown, stated));
}

int roomFor(std::span<const Boxed> boxes, const QString& pattern) {
  // Whether the box holds its number with every place of the pattern written.
  const auto fits = [&pattern](const Boxed& b, int more) {
    QString all = withMoreDecimals(pattern, more);
    for (qsizetype i = all.indexOf(u'.') + 1; i > 0 && i < all.size() && isPlace(all[i]); ++i) all[i] = u'0';
    return Format(b.value, all).size() <= b.widest;
  };
  int room = 0;
  while (room < kMostMoreDecimals && std::none_of(boxes.begin(), boxes.end(), [&](const Boxed& b) {
           return fits(b, room) && !fits(b, room + 1);
         }))
    ++room;
  return room;
}

ShownGroup showBesideOneLimit(std::span<const Check> checks, std::span<const ShowWith> showValues,
                              const ShowWith& showLimit, int room) {
  ShownGroup g;
  const double limit = checks.empty() ? 0 : checks.front().limit;
  // The fewest decimals that make every pair read as its verdict, or all
  // the room there is.
  int more = 0;
  const auto allRead = [&](int m) {
    const double a = Val(showLimit(limit, m));
    for (size_t i = 0; i < checks.size(); ++i)
      if (readsFailing(checks[i], Val(showValues[i](checks[i].value, m)), a) != checks[i].fails) return false;
    return true;
  };
  while (more < room && !allRead(more)) ++more;
  g.limit = showLimit(limit, more);
  const double a = Val(g.limit);
  for (size_t i = 0; i < checks.size(); ++i) {
    const Check& c = checks[i];
    const ShowWith& show = showValues[i];
    QString t = show(c.value, more);
    if (c.fails && !readsFailing(c, Val(t), a)) {
      // One unit of the last decimal shown: the smallest power of ten that,
      // added to the limit as shown, writes a number past it.
      const bool up = c.side == Fails::Above || c.side == Fails::AtOrAbove;
      const double sign = c.magnitude && c.value < 0 ? -1 : 1;
      const double from = a != 0 ? std::floor(std::log10(std::fabs(a))) - 16 : -16;
      for (double unit = std::pow(10.0, from); unit < 1e300; unit *= 10) {
        t = show(sign * (up ? a + unit : a - unit), more);
        if (readsFailing(c, Val(t), a)) break;
      }
    }
    g.values.push_back(t);
  }
  return g;
}

ShownCheck showCheck(const Check& c, const ShowWith& showValue, const ShowWith& showLimit, int room) {
  const ShownGroup g = showBesideOneLimit(std::span<const Check>(&c, 1), std::span<const ShowWith>(&showValue, 1),
                                          showLimit, room);
  return {g.values.front(), g.limit};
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

ShownCheck showCheck(const Check& c, const ShowWith& showValue, const ShowWith& showLimit) {
  const int more = moreDecimalsFor(c, showValue, showLimit);
  return {showValue(c.value, more), showLimit(c.limit, more)};
}

ShownCheck showCheck(const Check& c, const QString& pattern) {
  const ShowWith f = formatted(pattern);
  return showCheck(c, f, f);
}

}  // namespace kit
