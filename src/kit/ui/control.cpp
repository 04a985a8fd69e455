/*
 * Reports failed look-ups by name, and finds and runs a window's argument-free methods through
 * Qt's meta-object. Failures found here go through fail, which asserts or, with asserts compiled
 * out, logs a warning and returns. Callers must therefore still return by themselves after it.
 */
#include "kit/ui/control.h"

#include <QMetaObject>

#include "kit/ui/msgbox.h"

namespace kit {

namespace {
void fail(const char* where, const QByteArray& what) {
  Q_ASSERT_X(false, where, what.constData());
  qWarning("%s: %s", where, what.constData());
}
}  // namespace

namespace detail {
void controlMissing(const QWidget* window, const QString& name, const char* wanted) {
  if (!window) {
    fail("kit::control", "no window to find \"" + name.toLatin1() + "\" in");
    return;
  }
  // Searches again for a widget of any class, to tell a control of the wrong type from a name that
  // is absent.
  const QWidget* other = window->findChild<QWidget*>(name);
  const QByteArray where = window->objectName().toLatin1();
  if (other)
    fail("kit::control", "control \"" + name.toLatin1() + "\" of " + where + " is a " +
                             other->metaObject()->className() + ", not a " + wanted);
  else
    fail("kit::control", where + " has no control \"" + name.toLatin1() + "\"");
}
}  // namespace detail

void focusControl(const QWidget* window, const QString& name) {
  if (name.isEmpty()) return;
  focusAfterMessage(control(window, name));
}

bool hasProcedure(const QObject* window, const char* name) {
  if (!window) return false;
  // indexOfMethod compares normalized signatures, so "run" is looked up as "run()".
  const QByteArray sig = QMetaObject::normalizedSignature(QByteArray(name) + "()");
  return window->metaObject()->indexOfMethod(sig.constData()) >= 0;
}

void callProcedure(QObject* window, const char* name) {
  if (!window) {
    fail("kit::callProcedure", QByteArray("no window to run ") + name + " in");
    return;
  }
  if (!hasProcedure(window, name)) {
    fail("kit::callProcedure", window->objectName().toLatin1() + " has no procedure " + name);
    return;
  }
  // A direct connection runs the method before this call returns, without waiting for the event
  // loop.
  QMetaObject::invokeMethod(window, name, Qt::DirectConnection);
}

bool lookupsAssert() {
#if !defined(QT_NO_DEBUG) || defined(QT_FORCE_ASSERTS)
  // The condition has to match the one under which Qt compiles Q_ASSERT_X in, or the answer would
  // not agree with what fail does.
  return true;
#else
  return false;
#endif
}

}  // namespace kit
