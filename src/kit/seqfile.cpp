#include "kit/seqfile.h"

#include <QFile>
#include <QStringDecoder>
#include <array>
#include <cmath>

#include "kit/format.h"
#include "kit/val.h"

namespace kit {

SeqValue SeqValue::fromString(const QString& s) {
  SeqValue v;
  v.kind = Kind::String;
  v.text = s;
  return v;
}
SeqValue SeqValue::fromNumber(double d) {
  SeqValue v;
  v.kind = Kind::Number;
  v.number = d;
  v.text = generalText(d);
  return v;
}
SeqValue SeqValue::fromInt(long long i) {
  SeqValue v;
  v.kind = Kind::Number;
  v.number = static_cast<double>(i);
  v.text = QString::number(i);
  return v;
}
SeqValue SeqValue::fromBool(bool b) {
  SeqValue v;
  v.kind = Kind::Bool;
  v.truth = b;
  return v;
}

QString SeqValue::toText() const {
  switch (kind) {
    case Kind::String: return text;
    case Kind::Number: return generalText(number);
    case Kind::Bool: return truth ? QStringLiteral("True") : QStringLiteral("False");
    default: return {};
  }
}

bool SeqValue::isFiniteNumber() const {
  if (kind != Kind::Number || !std::isfinite(number)) return false;
  QString t = text;
  t.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('E'));
  bool ok = false;
  return std::isfinite(t.toDouble(&ok)) && ok;
}

std::optional<bool> SeqValue::toBool() const {
  if (kind == Kind::Bool) return truth;
  if (kind == Kind::Number) return number != 0.0;
  return std::nullopt;
}

std::optional<long long> SeqValue::toInt() const {
  if (kind == Kind::Number && std::floor(number) == number && std::fabs(number) < 9e15)
    return static_cast<long long>(number);
  if (kind == Kind::Bool) return truth ? -1 : 0;
  return std::nullopt;
}

std::optional<double> SeqValue::toNumber() const {
  if (kind == Kind::Number) return number;
  return std::nullopt;
}

bool SeqValue::operator==(const SeqValue& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::String: case Kind::Invalid: return text == o.text;
    case Kind::Number: return number == o.number;
    case Kind::Bool: return truth == o.truth;
    default: return true;
  }
}

namespace {

QByteArray encodeValue(const SeqValue& v) {
  switch (v.kind) {
    case SeqValue::Kind::String: return '"' + toWindows1252(v.text) + '"';
    case SeqValue::Kind::Number: return v.text.isEmpty() ? generalText(v.number).toLatin1() : v.text.toLatin1();
    case SeqValue::Kind::Bool: return v.truth ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#");
    case SeqValue::Kind::Invalid: return toWindows1252(v.text);
    default: return {};
  }
}

bool isNumberToken(const QByteArray& t) {
  // A bare value is a number when the whole of it reads as one.
  int i = 0;
  const int n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (i < n && t[i] >= '0' && t[i] <= '9') { ++i; digits = true; }
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') { ++i; digits = true; }
  }
  if (!digits) return false;
  if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool ed = false;
    while (i < n && t[i] >= '0' && t[i] <= '9') { ++i; ed = true; }
    if (!ed) return false;
  }
  return i == n;
}

// Windows-1252 0x80..0x9F; 0 marks the five unassigned bytes, which pass
// through as the same C1 code points.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

}  // namespace

void SeqWriter::write(std::initializer_list<SeqValue> values, LineEnd end) {
  write(std::vector<SeqValue>(values), end);
}

void SeqWriter::write(const std::vector<SeqValue>& values, LineEnd end) {
  bool first = true;
  for (const auto& v : values) {
    if (!first) out_ += ',';
    out_ += encodeValue(v);
    first = false;
  }
  out_ += (end == LineEnd::Close) ? QByteArrayLiteral("\r\n") : QByteArrayLiteral(",");
}

std::vector<SeqValue> readSeqValues(const QByteArray& b, std::vector<int>* lines) {
  std::vector<SeqValue> out;
  const int n = b.size();
  int i = 0;
  // Line of the value that starts at i: CR LF, LF and CR each end a line,
  // also inside a quoted text.
  int line = 1, counted = 0;
  auto lineAt = [&](int at) {
    for (; counted < at && counted < n; ++counted) {
      if (b[counted] == '\n') ++line;
      else if (b[counted] == '\r' && !(counted + 1 < n && b[counted + 1] == '\n')) ++line;
    }
    return line;
  };
  auto isEol = [&](int k) { return k < n && (b[k] == '\r' || b[k] == '\n'); };
  auto skipEol = [&](int& k) {
    if (k < n && b[k] == '\r') { ++k; if (k < n && b[k] == '\n') ++k; }
    else if (k < n && b[k] == '\n') ++k;
  };
  // Move past the separator after a value: a comma or a line end. A line end
  // right after a comma is the end of an empty value, which the loop reads.
  auto skipSeparator = [&](int& k) {
    while (k < n && b[k] != ',' && !isEol(k)) ++k;
    if (k < n && b[k] == ',') ++k;
    else skipEol(k);
  };
  while (i < n) {
    while (i < n && (b[i] == ' ' || b[i] == '\t')) ++i;
    if (i >= n) break;
    if (lines) lines->push_back(lineAt(i));
    SeqValue v;
    if (b[i] == '"') {
      const int close = b.indexOf('"', i + 1);
      const int end = close < 0 ? n : close;
      v = SeqValue::fromString(fromWindows1252(b.mid(i + 1, end - i - 1)));
      i = close < 0 ? n : close + 1;
      skipSeparator(i);
    } else if (b[i] == ',') {
      ++i;  // empty value
    } else if (isEol(i)) {
      skipEol(i);  // empty value: an empty line, or one ended by a comma
    } else {
      int j = i;
      while (j < n && b[j] != ',' && !isEol(j)) ++j;
      QByteArray tok = b.mid(i, j - i).trimmed();
      if (tok.isEmpty()) {
        // Only blanks (a form feed, a vertical tab): an empty value, as it is written back.
      } else if (tok == "#TRUE#") v = SeqValue::fromBool(true);
      else if (tok == "#FALSE#") v = SeqValue::fromBool(false);
      else if (isNumberToken(tok)) {
        v.kind = SeqValue::Kind::Number;
        v.number = Val(QString::fromLatin1(tok));
        v.text = QString::fromLatin1(tok);
      } else {
        v.kind = SeqValue::Kind::Invalid;  // bare text that is no number
        v.text = fromWindows1252(tok);
      }
      i = j;
      skipSeparator(i);
    }
    out.push_back(v);
  }
  return out;
}

QByteArray toWindows1252(const QString& s, bool* lossless) {
  QByteArray out;
  out.reserve(s.size());
  bool ok = true;
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) { out += static_cast<char>(u); continue; }
    char found = 0;
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] == u || (kCp1252High[k] == 0 && u == 0x80 + k)) { found = static_cast<char>(0x80 + k); break; }
    if (found) out += found;
    else { out += '?'; ok = false; }
  }
  if (lossless) *lossless = ok;
  return out;
}

QString fromWindows1252(const QByteArray& b) {
  QString out;
  out.reserve(b.size());
  for (char ch : b) {
    const auto u = static_cast<unsigned char>(ch);
    if (u >= 0x80 && u < 0xA0) {
      const char16_t m = kCp1252High[u - 0x80];
      out += QChar(m ? m : static_cast<char16_t>(u));
    } else {
      out += QChar(static_cast<char16_t>(u));
    }
  }
  return out;
}

QString quotedFromFile(const QString& text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(toWindows1252(text));
  return utf8.hasError() ? text : decoded;
}

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return std::nullopt;
  }
  return f.readAll();
}

}  // namespace kit
