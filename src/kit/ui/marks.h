#pragma once
// A mark the kit sets on a control as a dynamic property, read without the
// search QObject::property makes first through every property the control's
// classes declare (some sixty for a label, each name compared): a screen
// reader's question reads a dozen marks of each label of a panel, and most
// labels carry none of them.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

namespace kit {

// The value of the dynamic property `name` of `o`, or an invalid QVariant
// where it has none. For names no class declares (the kit's "kit_" marks).
inline QVariant markOf(const QObject* o, const char* name) {
  const QList<QByteArray> names = o->dynamicPropertyNames();
  for (const QByteArray& n : names)
    if (n == name) return o->property(name);
  return {};
}

}  // namespace kit
