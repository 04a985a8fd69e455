#include "kit/ui/boundedranges.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
// QSpiTextRange and its list: the bridge's text ranges, as QtGui lays them
// out and names them.
#include <QtGui/private/qspi_struct_marshallers_p.h>

QT_BEGIN_NAMESPACE
// What the header declares of the two types and QtGui keeps to itself: their
// registration, made here alike.
QT_IMPL_METATYPE_EXTERN(QSpiTextRange)
QT_IMPL_METATYPE_EXTERN(QSpiTextRangeList)

// One range on the bus, (iisv): start, end, text and its attributes.
QDBusArgument& operator<<(QDBusArgument& a, const QSpiTextRange& r) {
  a.beginStructure();
  a << r.startOffset << r.endOffset << r.contents << QDBusVariant(r.v.isValid() ? r.v : QVariant(QString()));
  a.endStructure();
  return a;
}

const QDBusArgument& operator>>(const QDBusArgument& a, QSpiTextRange& r) {
  QDBusVariant v;
  a.beginStructure();
  a >> r.startOffset >> r.endOffset >> r.contents >> v;
  a.endStructure();
  r.v = v.variant();
  return a;
}
QT_END_NAMESPACE

namespace kit {

void answerBoundedRanges() {
  // By name, whichever of QtGui and this registers the types first: the
  // other takes the same type, so the bridge's reply finds these.
  static const bool known = (qDBusRegisterMetaType<QSpiTextRange>(), qDBusRegisterMetaType<QSpiTextRangeList>(), true);
  Q_UNUSED(known);
}

}  // namespace kit
