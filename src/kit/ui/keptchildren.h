#pragma once
// Qt's object for a widget lists the widget's children afresh at every
// question, reading each child's name, and a reader asks a container its
// children one by one by index: a walk of a panel of n controls read n²
// children. The list is kept here while the widget holds the same children,
// none of them made or unmade a window, shown or hidden since.
//
// Only the children that show are listed: Qt listed every child, hidden or
// not, so Orca, walking a window for the object under the pointer or for
// what a window says as it activates, asked each hidden control (a results
// frame not drawn, a picture not chosen, a parked window's cells holding the
// closed run's values) its extent, state and name too. A hidden control is
// still answered where a reader names it (by the path it was given while it
// showed, or through its own parent): it is no one's child meanwhile, its
// index in its parent -1.
#include <QAccessible>
#include <QFocusFrame>
#include <QMenu>
#include <QWidget>
#include <vector>

namespace kit {

// The children Qt's QAccessibleWidget presents (the widgets among the
// children that are neither windows, focus frames, menus nor the parts Qt
// names as its own), those that show, in their order.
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
  // What a child is to the list: no widget, a window, hidden, listed.
  enum Kind : char { NoWidget, Window, Hidden, Listed };
  static Kind kindOf(const QObject* o) {
    if (!o->isWidgetType()) return NoWidget;
    const auto* c = static_cast<const QWidget*>(o);
    if (c->isWindow()) return Window;
    return c->isVisible() ? Listed : Hidden;
  }

  const QWidgetList& shown() const {
    const QWidget* w = this->widget();
    if (!w) return shown_ = {};
    const QObjectList& now = w->children();
    bool same = known_ && now == children_;
    for (qsizetype i = 0; same && i < now.size(); ++i) same = kindOf(now.at(i)) == kinds_[size_t(i)];
    if (same) return shown_;
    children_ = now;
    kinds_.assign(size_t(now.size()), NoWidget);
    shown_.clear();
    for (qsizetype i = 0; i < now.size(); ++i) {
      kinds_[size_t(i)] = kindOf(now.at(i));
      if (kinds_[size_t(i)] != Listed) continue;
      auto* c = static_cast<QWidget*>(now.at(i));
      const QString name = c->objectName();
      if (!qobject_cast<QFocusFrame*>(c) && !qobject_cast<QMenu*>(c) && name != QLatin1String("qt_rubberband") &&
          name != QLatin1String("qt_qmainwindow_extended_splitter") && name != QLatin1String("qt_spinbox_lineedit"))
        shown_.append(c);
    }
    known_ = true;
    return shown_;
  }

  mutable QObjectList children_;
  mutable std::vector<Kind> kinds_;
  mutable QWidgetList shown_;
  mutable bool known_ = false;
};

}  // namespace kit
