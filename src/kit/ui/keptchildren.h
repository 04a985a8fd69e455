#pragma once
// Qt's object for a widget lists the widget's children afresh at every
// question, reading each child's name, and a reader asks a container its
// children one by one by index: a walk of a panel of n controls read n²
// children. The list Qt would give is kept here while the widget holds the
// same children, none of them made or unmade a window, shown or hidden
// since.
//
// A child hidden is left out, as nobody sees it: Qt lists every child
// widget, and a reader walking a window (to find its focus, to review it,
// under the pointer) asked each hidden mailbox label and each box of the
// other designs its name, state and extent. A reader asks a container its
// children afresh (Qt gives no cache of them), so one shown is found as it
// shows.
#include <QAccessible>
#include <QFocusFrame>
#include <QMenu>
#include <QWidget>
#include <vector>

namespace kit {

// The children Qt's QAccessibleWidget presents (the widgets among the
// children that are neither windows, focus frames, menus nor the parts Qt
// names as its own), in their order, less those hidden.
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
      same = !now.at(i)->isWidgetType() || kind(static_cast<const QWidget*>(now.at(i))) == kinds_[size_t(i)];
    if (same) return shown_;
    children_ = now;
    kinds_.assign(size_t(now.size()), 0);
    shown_.clear();
    for (qsizetype i = 0; i < now.size(); ++i) {
      auto* c = qobject_cast<QWidget*>(now.at(i));
      if (!c) continue;
      kinds_[size_t(i)] = kind(c);
      const QString name = c->objectName();
      if (!c->isWindow() && !c->isHidden() && !qobject_cast<QFocusFrame*>(c) && !qobject_cast<QMenu*>(c) &&
          name != QLatin1String("qt_rubberband") && name != QLatin1String("qt_qmainwindow_extended_splitter") &&
          name != QLatin1String("qt_spinbox_lineedit"))
        shown_.append(c);
    }
    known_ = true;
    return shown_;
  }

  // What decides whether a child is listed: a window, hidden.
  static unsigned char kind(const QWidget* c) { return (c->isWindow() ? 1 : 0) | (c->isHidden() ? 2 : 0); }

  mutable QObjectList children_;
  mutable std::vector<unsigned char> kinds_;
  mutable QWidgetList shown_;
  mutable bool known_ = false;
};

}  // namespace kit
