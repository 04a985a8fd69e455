#include "app/entrycheck.h"

#include <QLineEdit>

#include "app/messagebox.h"

namespace app {

bool checknumber(QLineEdit* field) {
  if (isNumericEntry(field->text())) return true;
  showMessage(QStringLiteral("Invalid Data Entry"));
  field->clear();
  return false;
}

}  // namespace app
