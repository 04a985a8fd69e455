#pragma once
// Qt's object for a widget lists the widget's children afresh at every
// question, reading each child's name, and a reader asks a container its
// children one by one by index: a walk of a panel of n controls read n²
// children. The list Qt would give is kept here while the widget holds the
// same children, none of them made or unmade a window since.
#include <QAccessible>
#include <QFocusFrame>
#include <QMenu>
#include <QWidget>
#include <vector>

namespace kit {

// The children Qt's QAccessibleWidget presents (the widgets among the
// children that are neither windows, focus frames, menus nor the parts Qt
// names as its own), in their order.
template <class Base>
class KeptChildren : public Base {
 public:
  using Base::Base;

  int childCount() const override { return int(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QWidgetList& c = shown();
    return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c.at(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  const QWidgetList& shown() const {
    const QWidget* w = this->widget();
    if (!w) return shown_ = {};
    const QObjectList& now = w->children();
    bool same = known_ && now == children_;
    for (qsizetype i = 0; same && i < now.size(); ++i)
      same = !now.at(i)->isWidgetType() || static_cast<const QWidget*>(now.at(i))->isWindow() == windows_[size_t(i)];
    if (same) return shown_;
    children_ = now;
    windows_.assign(size_t(now.size()), false);
    shown_.clear();
    for (qsizetype i = 0; i < now.size(); ++i) {
      auto* c = qobject_cast<QWidget*>(now.at(i));
      if (!c) continue;
      windows_[size_t(i)] = c->isWindow();
      const QString name = c->objectName();
      if (!c->isWindow() && !qobject_cast<QFocusFrame*>(c) && !qobject_cast<QMenu*>(c) &&
          name != QLatin1String("qt_rubberband") && name != QLatin1String("qt_qmainwindow_extended_splitter") &&
          name != QLatin1String("qt_spinbox_lineedit"))
        shown_.append(c);
    }
    known_ = true;
    return shown_;
  }

  mutable QObjectList children_;
  mutable std::vector<bool> windows_;
  mutable QWidgetList shown_;
  mutable bool known_ = false;
};

}  // namespace kit
