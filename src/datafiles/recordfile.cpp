#include "datafiles/recordfile.h"

#include <cmath>

#include "app/entrycheck.h"

namespace datafiles {
namespace {

bool fits(const kit::SeqValue& v, ValueKind k) {
  switch (k) {
    case ValueKind::Text: return v.isString();
    case ValueKind::Truth: return v.isBool();
    case ValueKind::CheckState:
      return v.isFiniteNumber() && (v.number == 0.0 || v.number == 1.0 || v.number == 2.0);
    case ValueKind::Number: return v.isFiniteNumber();
    case ValueKind::NumberText: return v.isString() && app::isNumericEntry(v.text);
    case ValueKind::TextOrSpare: return v.isString() || v.isFiniteNumber();
  }
  return false;
}

QString shortText(const QString& value) {
  const QString s = kit::quotedFromFile(value);
  QString t = s.left(24);
  for (QChar& c : t)
    if (!c.isPrint()) c = QLatin1Char('?');
  return s.size() > 24 ? t + QStringLiteral("...") : t;
}

QString describe(const kit::SeqValue& v) {
  switch (v.kind) {
    case kit::SeqValue::Kind::Empty: return QStringLiteral("empty");
    case kit::SeqValue::Kind::String: return QStringLiteral("the text \"%1\"").arg(shortText(v.text));
    case kit::SeqValue::Kind::Number: return QStringLiteral("the number %1").arg(shortText(v.text));
    case kit::SeqValue::Kind::Bool: return v.truth ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case kit::SeqValue::Kind::Invalid: return QStringLiteral("the unreadable entry %1").arg(shortText(v.text));
  }
  return {};
}

bool isControl(char16_t u) { return (u < 0x20 && u != u'\r' && u != u'\n' && u != u'\t') || u == 0x7F; }

bool looksBinary(const QByteArray& b) {
  bool quoted = false;
  for (char ch : b) {
    if (ch == '"') quoted = !quoted;
    else if (!quoted && isControl(static_cast<unsigned char>(ch))) return true;
  }
  return false;
}

}  // namespace

QString kindName(ValueKind k) {
  switch (k) {
    case ValueKind::Text: return QStringLiteral("a text in double quotes");
    case ValueKind::TextOrSpare: return QStringLiteral("a text in double quotes or a number");
    case ValueKind::Truth: return QStringLiteral("#TRUE# or #FALSE#");
    case ValueKind::CheckState: return QStringLiteral("a check-box value 0, 1 or 2");
    case ValueKind::Number: return QStringLiteral("a number");
    case ValueKind::NumberText: return QStringLiteral("a number in double quotes");
  }
  return {};
}

RecordCheck checkRecord(const QByteArray& bytes, const RecordLayout& layout) {
  RecordCheck r;
  const int want = layout.readCount;
  if (bytes.isEmpty()) {
    r.problem = QStringLiteral("the file is empty");
    return r;
  }
  if (bytes.size() > kMaxRecordBytes) {
    r.problem = QStringLiteral("the file is %1 bytes long, far more than a data file of this kind holds")
                    .arg(bytes.size());
    return r;
  }
  if (looksBinary(bytes)) {
    r.problem = QStringLiteral("the file holds binary data, not a list of values");
    return r;
  }
  if (bytes.count('"') % 2 != 0) {
    r.problem = QStringLiteral("a text in double quotes is not closed, so the file is cut short or damaged");
    return r;
  }
  std::vector<int> lines;
  std::vector<kit::SeqValue> all = kit::readSeqValues(bytes, &lines);
  if (static_cast<int>(all.size()) < want) {
    r.problem = QStringLiteral("the file ends after %1 values, but this kind of data file holds %2")
                    .arg(all.size())
                    .arg(want);
    return r;
  }
  for (int i = 0; i < want; ++i) {
    kit::SeqValue& v = all[static_cast<size_t>(i)];
    if (v.isString() && makeControlFree(v.text)) r.controlsAsSpaces.push_back(i + 1);
  }
  for (int i = 0; i < want; ++i) {
    const ValueKind k = layout.kinds[static_cast<size_t>(i)];
    if (!fits(all[static_cast<size_t>(i)], k)) {
      r.problem = QStringLiteral("on line %1, value %2 is %3 where %4 belongs")
                      .arg(lines[static_cast<size_t>(i)])
                      .arg(i + 1)
                      .arg(describe(all[static_cast<size_t>(i)]), kindName(k));
      return r;
    }
  }
  all.resize(static_cast<size_t>(want));
  r.values = std::move(all);
  return r;
}

bool makeQuoteFree(QString& text) {
  if (!text.contains(QLatin1Char('"'))) return false;
  text.replace(QLatin1Char('"'), QLatin1Char('\''));
  return true;
}

bool makeControlFree(QString& text) {
  bool replaced = false;
  for (QChar& c : text)
    if (isControl(c.unicode())) {
      c = QLatin1Char(' ');
      replaced = true;
    }
  return replaced;
}

}  // namespace datafiles
