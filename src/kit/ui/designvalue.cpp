/*
 * Hangs a small child object on a line edit, holding a predicate that tells whether the box counts
 * now and the text it reads as when it does not. The child is found again by its object name, and
 * the predicate is asked afresh at each reading, so nothing is stored that a later choice could
 * make stale.
 */
#include "kit/ui/designvalue.h"

#include <QLineEdit>

namespace kit {

namespace {

// The declaration, held by the box it is made for.
class TakesPart : public QObject {
 public:
  TakesPart(QLineEdit* box, std::function<bool()> f, const QString& absent)
      : QObject(box), takesPart(std::move(f)), absent(absent) {
    setObjectName(QStringLiteral("kit_takesPart"));
  }
  std::function<bool()> takesPart;
  QString absent;
};

const TakesPart* declaration(const QLineEdit* box) {
  QObject* d = box ? box->findChild<QObject*>(QStringLiteral("kit_takesPart"), Qt::FindDirectChildrenOnly) : nullptr;
  return static_cast<const TakesPart*>(d);
}

}  // namespace

void declareTakesPart(QLineEdit* box, std::function<bool()> takesPart, const QString& absent) {
  // Deleted at once rather than later, so the lookup by name cannot find the older declaration.
  delete declaration(box);
  new TakesPart(box, std::move(takesPart), absent);
}

bool takesPart(const QLineEdit* box) {
  const TakesPart* d = declaration(box);
  return !d || d->takesPart();
}

QString designText(const QLineEdit* box) {
  if (!box) return {};
  const TakesPart* d = declaration(box);
  return !d || d->takesPart() ? box->text() : d->absent;
}

void emptyBoxesOutOfDesign(QWidget* window) {
  for (QLineEdit* box : window->findChildren<QLineEdit*>())
    if (declaration(box) && !takesPart(box) && box->isVisibleTo(window) && !box->text().isEmpty()) box->clear();
}

}  // namespace kit
