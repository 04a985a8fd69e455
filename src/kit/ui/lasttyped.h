#pragma once
// The field of a window the user typed into last (keys or a paste; a text set
// by the program does not count). A conflict of several fields (a wall of
// half its diameter, a core that does not fit its jacket) names the one of
// them typed last: a slip is most likely in the value just typed.
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kit {

inline constexpr const char* kLastTyped = "kit_lastTypedField";

inline void watchTyping(QWidget* window, const QList<QLineEdit*>& fields) {
  for (QLineEdit* f : fields)
    QObject::connect(f, &QLineEdit::textEdited, window,
                     [window, f] { window->setProperty(kLastTyped, f->objectName()); });
}

// The field of the conflict to name: the one typed last, else the first.
inline QString conflictField(const QWidget* window, const QStringList& among, const QString& first) {
  const QString last = window->property(kLastTyped).toString();
  return among.contains(last) ? last : first;
}

// The field typed last where it still shows and takes typing, else "": the
// field to name where the values of a case together leave a result past what
// double precision carries (a design pressure of 1e-300 under a cyclic one).
inline QString lastTypedField(const QWidget* window) {
  const QString last = window->property(kLastTyped).toString();
  const QLineEdit* f = last.isEmpty() ? nullptr : window->findChild<QLineEdit*>(last);
  return f && f->isVisibleTo(window) && f->isEnabled() && !f->isReadOnly() ? last : QString();
}

}  // namespace kit
