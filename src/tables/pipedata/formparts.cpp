#include "tables/pipedata/formparts.h"

#include <QLineEdit>

#include "app/entrycheck.h"
#include "kit/ui/fieldranges.h"

namespace formparts {

void paint(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void checkEntry(QLineEdit* box, bool refuseNegative) {
  // The program's entry check: a number typed key by key stands through its
  // partial states ("6e", "1.5E-") and the whole entry is checked when the
  // field is left; letters, blanks and numbers beyond the double range are
  // refused at their key, and so is a minus sign where the field's band holds
  // no negative value. Where this window refuses negatives whatever the band,
  // the sign is refused at its key too, naming the field.
  std::optional<QString> own;
  // A signed zero ("-0", as a stress program writes one) is 0, no negative.
  bool number = false;
  const bool zero = box->text().trimmed().toDouble(&number) == 0 && number;
  if (refuseNegative && !zero && box->text().trimmed().startsWith(QLatin1Char('-')))
    own = kit::signRefusal(box)
              .value_or(QStringLiteral("Invalid (-ve) Data Entry - %1.").arg(kit::fieldCaption(box)));
  app::checknumber(box, own);
}

}  // namespace formparts
