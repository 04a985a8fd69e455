// The text rule of the numeric entry check, Qt Core only: the data-file check
// holds numeric text fields to the same rule and is fuzzed without widgets.
#include <QRegularExpression>
#include <cmath>

#include "app/entrycheck.h"

namespace app {

bool isNumericEntry(const QString& text) {
  if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("-") || text == QLatin1String("-."))
    return true;
  static const QRegularExpression re(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
  if (!re.match(text).hasMatch()) return false;
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(v);
}

}  // namespace app
