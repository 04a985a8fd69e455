#include "kit/ui/shownwindows.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace kit {

namespace {

// Qt's object of the application, its children the windows that show.
class ShownWindowsAccessible : public QAccessibleApplication {
 public:
  int childCount() const override { return int(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QObjectList s = shown();
    return index >= 0 && index < s.size() ? QAccessible::queryAccessibleInterface(s.at(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(shown().indexOf(child->object())) : -1;
  }

 private:
  // As Qt lists the top-level windows (popups and the desktop left out),
  // those hidden left out too.
  static QObjectList shown() {
    QObjectList out;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
      if (w->type() == Qt::Popup || w->type() == Qt::Desktop || !w->isVisible()) continue;
      QAccessibleInterface* root = w->accessibleRoot();
      QObject* o = root ? root->object() : nullptr;
      if (!o || (o->isWidgetType() && !static_cast<QWidget*>(o)->isVisible())) continue;
      out.append(o);
    }
    return out;
  }
};

QAccessibleInterface* applicationAccessible(const QString& cls, QObject* o) {
  if (o && o == QCoreApplication::instance() && cls == QLatin1String(o->metaObject()->className()))
    return new ShownWindowsAccessible;
  return nullptr;
}

}  // namespace

void describeShownWindowsToScreenReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(applicationAccessible);
    // The bridge asks for the application's object as it starts, before
    // any window is made: that one, Qt's, goes.
    QAccessibleInterface* now = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    if (now && !dynamic_cast<ShownWindowsAccessible*>(now)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(now));
      QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace kit
