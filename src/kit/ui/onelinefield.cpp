#include "kit/ui/onelinefield.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace kit {
namespace {

bool breaksLine(char16_t c) {
  return c == u'\t' || c == u'\n' || c == 0x0B || c == 0x0C || c == u'\r' || c == 0x85 || c == 0x2028 ||
         c == 0x2029;
}

// C0, DEL and C1: nothing a person sees.
bool showsNothing(QChar c) { return c.category() == QChar::Other_Control; }

bool isOneLine(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) { return breaksLine(c.unicode()) || showsNothing(c); });
}

// Qt runs a field's validator on every change of its text, whatever made it
// (a key, a paste, a drop, an input method, insert() and setText()), and
// takes the text the validator leaves: the one place every way in passes.
// A change it rewrites starts the field's undo history afresh.
class OneLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    if (!isOneLine(input)) input = oneLineText(input, &pos);
    return Acceptable;
  }
};

}  // namespace

QString oneLineText(const QString& text, int* cursor) {
  QString out;
  out.reserve(text.size());
  int at = -1;
  bool gap = false;  // line breaks or tabs since the last character kept
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (cursor && i == *cursor) at = int(out.size()) + (gap && !out.isEmpty() ? 1 : 0);
    const QChar c = text[i];
    if (breaksLine(c.unicode())) {
      gap = true;
      continue;
    }
    if (showsNothing(c)) continue;
    if (gap && !out.isEmpty()) out += QLatin1Char(' ');
    gap = false;
    out += c;
  }
  if (cursor) *cursor = at < 0 ? int(out.size()) : std::min(at, int(out.size()));
  return out;
}

void keepOneLine(QLineEdit* field) { field->setValidator(new OneLineValidator(field)); }

}  // namespace kit
