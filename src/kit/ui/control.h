#pragma once
// Reaching a control or a procedure of a window by its defined name, where a
// typed member or accessor cannot be used (the window lives in a higher area,
// or a table names the control). A name that does not resolve is a
// programming error: it fails loudly (an assertion where asserts are on, a
// Qt warning otherwise, which fails the test run) and the look-up gives nullptr.
#include <QString>
#include <QWidget>

namespace kit {

namespace detail {
void controlMissing(const QWidget* window, const QString& name, const char* wanted);
}

// The control `name` of `window` (searched through its whole tree), of class T.
template <class T = QWidget>
T* control(const QWidget* window, const QString& name) {
  T* t = window ? window->findChild<T*>(name) : nullptr;
  if (!t) detail::controlMissing(window, name, T::staticMetaObject.className());
  return t;
}
template <class T = QWidget>
T* control(const QWidget* window, const char* name) {
  return control<T>(window, QString::fromLatin1(name));
}

// Puts the focus on the window's control `name`: a calculation that refuses
// its input names the field to correct. The message about it takes the
// focus first (kit::focusAfterMessage). "" leaves the focus where it is.
void focusControl(const QWidget* window, const QString& name);

// Whether the window has a procedure of that name (a slot or Q_INVOKABLE
// method without arguments).
bool hasProcedure(const QObject* window, const char* name);

// Runs a procedure of the window by name, at once. The window must have it.
void callProcedure(QObject* window, const char* name);

// True where a failed look-up stops the program (asserts compiled in).
bool lookupsAssert();

}  // namespace kit
