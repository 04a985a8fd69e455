#include "kit/formattext.h"

#include <QRegularExpression>

#include "kit/format.h"

namespace kit {

bool isDecimalText(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?\\s*$"));
  return number.match(text).hasMatch();
}

QString FormatText(const QString& text, const QString& pattern) {
  if (!isDecimalText(text)) return text;
  QString t = text.trimmed();
  t.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
  return Format(t.toDouble(), pattern);
}

}  // namespace kit
