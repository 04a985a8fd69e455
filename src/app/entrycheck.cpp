#include "app/entrycheck.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>

#include "app/messagebox.h"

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

bool checknumber(QLineEdit* field) {
  if (isNumericEntry(field->text())) return true;
  showMessage(QStringLiteral("Invalid Data Entry"));
  field->clear();
  return false;
}

}  // namespace app
