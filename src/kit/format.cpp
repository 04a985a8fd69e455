#include "kit/format.h"

#include <cmath>
#include <charconv>
#include <string>
#include <vector>

namespace kit {
namespace {

// |v| as decimal digits with the position of the decimal point:
// value = 0.d1d2d3... x 10^pointPos. 15 significant digits, as the general
// text shows them, so rounding works on what the user would read.
struct Decimal {
  std::string digits;  // no leading zeros; empty for zero
  int pointPos = 0;    // number of digits before the decimal point
};

Decimal toDecimal(double v) {
  Decimal d;
  v = std::fabs(v);
  if (v == 0.0 || !std::isfinite(v)) return d;
  // to_chars ignores the C locale (Qt sets the user's at start-up).
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string s(buf, res.ptr);  // d.dddddddddddddde±xx
  const auto epos = s.find('e');
  const int exp10 = std::stoi(s.substr(epos + 1));
  std::string mant = s.substr(0, epos);
  mant.erase(1, 1);  // drop the point
  while (!mant.empty() && mant.back() == '0') mant.pop_back();
  d.digits = mant;
  d.pointPos = exp10 + 1;
  return d;
}

// Round to 'decimals' digits after the point, half away from zero.
Decimal roundDecimal(Decimal d, int decimals) {
  if (d.digits.empty()) return d;
  const int keep = d.pointPos + decimals;  // digits to keep
  if (keep < 0) return Decimal{};
  if (keep >= static_cast<int>(d.digits.size())) return d;
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') { d.digits[i] = '0'; --i; }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.pointPos += 1;
    } else {
      d.digits[i] += 1;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
  return d;
}

struct Section {
  QString prefix;       // literals before the first placeholder
  QString middle;       // literals between mantissa and exponent marker
  QString suffix;       // literals after the number
  int intZeros = 0;     // '0' placeholders before the point
  int intPlaces = 0;    // all placeholders before the point
  int fracMin = 0;      // digits after the point always shown
  int fracMax = 0;      // digits after the point at most
  bool point = false;
  bool grouping = false;
  bool sci = false;
  QChar expChar;        // 'e' or 'E'
  bool expPlus = false; // "e+": sign always shown
  int expZeros = 0;     // exponent digits always shown
};

// Splits a pattern into sections at ';' outside quotes.
std::vector<QString> splitSections(const QString& p) {
  std::vector<QString> out(1);
  bool quoted = false;
  for (int i = 0; i < p.size(); ++i) {
    const QChar c = p[i];
    if (c == u'"') quoted = !quoted;
    if (c == u'\\' && i + 1 < p.size()) { out.back() += c; out.back() += p[++i]; continue; }
    if (c == u';' && !quoted) { out.emplace_back(); continue; }
    out.back() += c;
  }
  return out;
}

Section parseSection(const QString& p) {
  Section s;
  enum { Prefix, Int, Frac, Middle, Exp, Suffix } state = Prefix;
  bool fracSeenZeroAt = false;
  int fracCount = 0;
  for (int i = 0; i < p.size(); ++i) {
    QChar c = p[i];
    QString literal;
    bool isLiteral = false;
    if (c == u'\\' && i + 1 < p.size()) { literal = p[++i]; isLiteral = true; }
    else if (c == u'"') {
      int j = p.indexOf(u'"', i + 1);
      if (j < 0) j = p.size();
      literal = p.mid(i + 1, j - i - 1);
      i = j;
      isLiteral = true;
    }
    const bool digit = !isLiteral && (c == u'0' || c == u'#');
    if (!isLiteral && (c == u'e' || c == u'E') && i + 1 < p.size() &&
        (p[i + 1] == u'+' || p[i + 1] == u'-') && state != Exp && state != Suffix &&
        state != Prefix) {
      s.sci = true;
      s.expChar = c;
      s.expPlus = p[i + 1] == u'+';
      ++i;
      state = Exp;
      continue;
    }
    if (state == Exp) {
      if (digit) { if (c == u'0') ++s.expZeros; continue; }
      state = Suffix;
    }
    if (!isLiteral && c == u'.' && (state == Prefix || state == Int)) {
      s.point = true;
      state = Frac;
      continue;
    }
    if (digit) {
      if (state == Prefix || state == Int) {
        state = Int;
        ++s.intPlaces;
        if (c == u'0') ++s.intZeros;
        continue;
      }
      if (state == Frac) {
        ++fracCount;
        s.fracMax = fracCount;
        if (c == u'0') { s.fracMin = fracCount; fracSeenZeroAt = true; }
        continue;
      }
    }
    if (!isLiteral && c == u',' && state == Int) { s.grouping = true; continue; }
    const QString text = isLiteral ? literal : QString(c);
    switch (state) {
      case Prefix: s.prefix += text; break;
      case Int: case Frac: case Middle: state = Middle; s.middle += text; break;
      case Exp: case Suffix: state = Suffix; s.suffix += text; break;
    }
  }
  (void)fracSeenZeroAt;
  if (!s.sci) { s.suffix = s.middle + s.suffix; s.middle.clear(); }
  return s;
}

QString groupThousands(const QString& digits) {
  QString out;
  const int n = digits.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += u',';
    out += digits[i];
  }
  return out;
}

// Integer and fraction digits of a rounded decimal.
void splitDigits(const Decimal& d, QString& intPart, QString& fracPart) {
  intPart.clear();
  fracPart.clear();
  for (int i = 0; i < d.pointPos; ++i)
    intPart += (i < static_cast<int>(d.digits.size())) ? QChar(d.digits[i]) : QChar(u'0');
  for (int i = std::max(0, d.pointPos); i < static_cast<int>(d.digits.size()); ++i)
    fracPart += QChar(d.digits[i]);
  for (int i = d.pointPos; i < 0; ++i) fracPart.prepend(u'0');
}

QString formatSection(double absValue, const Section& s, bool negative) {
  QString intPart, fracPart, expText;
  if (!s.sci) {
    const Decimal d = roundDecimal(toDecimal(absValue), s.fracMax);
    splitDigits(d, intPart, fracPart);
    if (d.digits.empty()) negative = false;
  } else {
    Decimal d = toDecimal(absValue);
    int exp10 = 0;
    const int lead = s.intPlaces > 0 ? 1 : 0;  // digits before the point
    if (!d.digits.empty()) {
      exp10 = d.pointPos - lead;
      d.pointPos = lead;
      d = roundDecimal(d, s.fracMax);
      if (d.pointPos > lead) {  // 9.99995 -> 10.000: renormalise
        d.pointPos = lead;
        ++exp10;
      }
    }
    splitDigits(d, intPart, fracPart);
    if (d.digits.empty()) { negative = false; exp10 = 0; }
    QString e = QString::number(std::abs(exp10));
    while (e.size() < s.expZeros) e.prepend(u'0');
    expText = QString(s.expChar) + (exp10 < 0 ? QStringLiteral("-") : (s.expPlus ? QStringLiteral("+") : QString())) + e;
  }
  while (fracPart.size() < s.fracMin) fracPart += u'0';
  while (fracPart.size() > s.fracMin && fracPart.endsWith(u'0')) fracPart.chop(1);
  if (intPart.isEmpty() || intPart == u"0") intPart.clear();
  while (intPart.size() < s.intZeros) intPart.prepend(u'0');
  if (s.grouping) intPart = groupThousands(intPart);
  QString out = s.prefix + intPart;
  if (s.point) out += u'.';
  out += fracPart + s.middle + expText + s.suffix;
  if (negative) {
    // Against the number, after the blanks the pattern leads with: "- 12.30"
    // read as a dash before a positive number.
    qsizetype at = 0;
    while (at < out.size() && out.at(at) == u' ') ++at;
    out.insert(at, u'-');
  }
  return out;
}

// The C "%.nG" form, locale-free: "1E+15", "1.5E-05", "107.95".
QString generalDigits(double v, int precision) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
  return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf)).toUpper();
}

}  // namespace

QString Format(double value, const QString& pattern) {
  if (!std::isfinite(value)) return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
  if (pattern.isEmpty()) return generalText(value);
  const auto sections = splitSections(pattern);
  const bool negative = value < 0;
  if (value == 0.0 && sections.size() >= 3 && !sections[2].isEmpty())
    return formatSection(0.0, parseSection(sections[2]), false);
  if (negative && sections.size() >= 2 && !sections[1].isEmpty())
    return formatSection(-value, parseSection(sections[1]), false);
  return formatSection(std::fabs(value), parseSection(sections[0]), negative);
}

QString FormatWithin(double value, const QString& pattern, int widest, const QString& exponentPattern) {
  const QString t = Format(value, pattern);
  return t.size() <= widest ? t : Format(value, exponentPattern);
}

QString generalText(double value) {
  if (value == 0.0) return QStringLiteral("0");
  return generalDigits(value, 15);
}

QString generalTextSingle(float value) {
  if (value == 0.0f) return QStringLiteral("0");
  return generalDigits(static_cast<double>(value), 7);
}

QString Str(double value) {
  const QString t = generalText(value);
  return value < 0 ? t : QStringLiteral(" ") + t;
}

}  // namespace kit
