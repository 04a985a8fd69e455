#include "kit/reportfilename.h"

namespace kit {

QString fileNameLine(const QString& labelText, std::initializer_list<const char*> captions) {
  const QString name = labelText.trimmed();
  if (name.isEmpty()) return {};
  for (const char* c : captions)
    if (name == QLatin1String(c)) return {};
  return QStringLiteral("File Name: ") + name;
}

}  // namespace kit
