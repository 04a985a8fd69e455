#include "kit/ui/covered.h"

#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/keptchildren.h"
#include "kit/ui/overqtaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace kit {

namespace {

// The last covering told to a screen reader (ObjectHide sent, no ObjectShow
// since).
constexpr const char* kToldCovered = "kit_toldCovered";

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Where a control shows in its window, clipped by the frames it stands in
// (global coordinates).
QRect shownRect(const QWidget* w) {
  QRect r = globalRect(w);
  for (const QWidget* p = w->isWindow() ? nullptr : w->parentWidget(); p; p = p->parentWidget()) {
    r &= globalRect(p);
    if (p->isWindow()) break;
  }
  return r;
}

// Calls f with each shown control that paints its whole rectangle stacked
// above w, from the frame w stands in up to its window; at each level from
// the lowest such sibling to the topmost.
template <typename F>
void forEachCoverAbove(const QWidget* w, F f) {
  for (const QWidget* a = w; a && !a->isWindow() && a->parentWidget(); a = a->parentWidget()) {
    const QObjectList& stack = a->parentWidget()->children();
    for (qsizetype i = stack.indexOf(const_cast<QWidget*>(a)) + 1; i < stack.size(); ++i) {
      auto* s = qobject_cast<QWidget*>(stack.at(i));
      if (s && !s->isWindow() && s->isVisible() && paintsWhole(s)) f(s);
    }
  }
}

// A window: as Qt presents a plain widget, its pointer going to what is on top.
class WindowAccessible : public KeptChildren<QAccessibleWidget> {
 public:
  explicit WindowAccessible(QWidget* w) : KeptChildren(w) {}
  QAccessibleInterface* childAt(int x, int y) const override { return childOnTop(this, x, y); }
};

// A frame with a caption, as Qt presents it (a grouping named by its
// caption, which labels what it holds; a check box where it can be ticked),
// its pointer going to what is on top, and not showing while covered whole.
class GroupAccessible : public KeptChildren<QAccessibleWidget> {
 public:
  explicit GroupAccessible(QWidget* w) : KeptChildren(w) {}
  QGroupBox* group() const { return static_cast<QGroupBox*>(widget()); }

  QAccessible::Role role() const override {
    return group()->isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
  }
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (!own.isEmpty()) return own;
    if (t == QAccessible::Name) return captionAsRead(group()->title());
    if (t == QAccessible::Description) return group()->toolTip();
    if (t == QAccessible::Accelerator)
      return QKeySequence::mnemonic(group()->title()).toString(QKeySequence::NativeText);
    return own;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = group()->isCheckable();
    s.checked = group()->isChecked();
    if (coveredWhole(group())) s.invisible = true;
    return s;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto rels = QAccessibleWidget::relations(match);
    // The caption labels what the frame holds.
    if ((match & QAccessible::Labelled) && !group()->title().isEmpty())
      for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i)) rels.append({c, QAccessible::Labelled});
    return rels;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (group()->isCheckable()) names.prepend(toggleAction());
    return names;
  }
  // A hidden or greyed frame, like any control, takes no action.
  void doAction(const QString& action) override {
    if (!takesAssistiveInput(group())) return;
    if (action == toggleAction()) group()->setChecked(!group()->isChecked());
    else QAccessibleWidget::doAction(action);
  }
  QAccessibleInterface* childAt(int x, int y) const override { return childOnTop(this, x, y); }
};

// A tab list as Qt presents it (its tabs, then its two scroll buttons),
// with a scroll button listed only while it shows: Qt listed both, hidden
// and of no size where every tab fits, and a reader walking the window
// asked them too.
class TabListAccessible : public OverQtAccessible {
 public:
  using OverQtAccessible::OverQtAccessible;
  int childCount() const override { return int(listed().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<int> l = listed();
    return index >= 0 && index < l.size() ? qt()->child(l.at(index)) : nullptr;
  }
  // By identity: Qt's own answer takes a tab for another list's, its
  // parent being this object and not Qt's.
  int indexOfChild(const QAccessibleInterface* c) const override {
    const QList<int> l = listed();
    for (qsizetype i = 0; c && i < l.size(); ++i)
      if (qt()->child(l.at(i)) == c) return int(i);
    return -1;
  }

 private:
  // Qt's indices of the children that show.
  QList<int> listed() const {
    QList<int> out;
    for (int i = 0, n = qt()->childCount(); i < n; ++i) {
      QAccessibleInterface* c = qt()->child(i);
      const QObject* o = c ? c->object() : nullptr;
      if (!c || (o && o->isWidgetType() && !static_cast<const QWidget*>(o)->isVisible())) continue;
      out << i;
    }
    return out;
  }
};

QAccessibleInterface* stackingAccessible(const QString& cls, QObject* o) {
  if (!o || !o->isWidgetType() || makingQtAccessible(o)) return nullptr;
  auto* w = static_cast<QWidget*>(o);
  if (cls == QLatin1String("kit::Form")) return new WindowAccessible(w);
  if (cls == QLatin1String("QGroupBox")) return new GroupAccessible(w);
  // Hidden controls are no one's children (kit/ui/keptchildren.h) in every
  // container: the pages of a tab set but the one shown (Qt listed every
  // page, with all the labels of its pictures), and any control that Qt
  // gives no object of its own kind (a tab set, a page, a plain holder).
  if (cls == QLatin1String("QStackedWidget")) return new KeptChildren<QAccessibleWidget>(w, QAccessible::LayeredPane);
  if (cls == QLatin1String("QTabBar"))
    if (QAccessibleInterface* qt = qtAccessible(o)) return new TabListAccessible(qt);
  if (cls == QLatin1String("QWidget")) return new KeptChildren<QAccessibleWidget>(w);
  return nullptr;
}

// Tells a listening screen reader which controls a panel shown or hidden
// has covered whole or uncovered, as it is told of a control hidden or shown,
// once the handler that moved the panel is done (it may raise or move it
// after showing it).
class CoverWatch : public QObject {
 public:
  explicit CoverWatch(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType()) {
      auto* panel = static_cast<QWidget*>(o);
      if (!panel->isWindow() && paintsWhole(panel)) {
        QPointer<QWidget> p = panel;
        QMetaObject::invokeMethod(
            this, [p] { if (p) tell(p); }, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  static void tell(QWidget* panel) {
    const QRect over = globalRect(panel);
    for (QWidget* c : panel->window()->findChildren<QWidget*>()) {
      if (c == panel || c->isWindow() || panel->isAncestorOf(c) || c->isAncestorOf(panel) ||
          !globalRect(c).intersects(over))
        continue;
      const bool covered = coveredWhole(c);
      if (covered == toldCovered(c)) continue;
      c->setProperty(kToldCovered, covered);
      // One hidden meanwhile was told so as it hid.
      if (!c->isVisible() || !QAccessible::isActive()) continue;
      QAccessibleEvent told(c, covered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
      tellScreenReader(&told);
    }
  }
};

}  // namespace

bool paintsWhole(const QWidget* w) {
  return w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground) ||
         w->testAttribute(Qt::WA_OpaquePaintEvent) || w->styleSheet().contains(QLatin1String("background"));
}

QWidget* coverAt(const QWidget* w, const QPoint& global) {
  QWidget* top = nullptr;
  // A frame stacked above a frame w stands in lies above whatever lies in
  // the lower one: the last found is the topmost.
  forEachCoverAbove(w, [&](QWidget* s) {
    if (shownRect(s).contains(global)) top = s;
  });
  return top;
}

bool toldCovered(const QWidget* w) { return w->property(kToldCovered).toBool(); }

bool coveredWhole(const QWidget* w) {
  if (w->isWindow() || !w->isVisible()) return false;
  const QRect shown = shownRect(w);
  if (shown.isEmpty()) return false;
  QRegion left(shown);
  forEachCoverAbove(w, [&](QWidget* s) { left -= shownRect(s); });
  return left.isEmpty();
}

QAccessibleInterface* childOnTop(const QAccessibleInterface* parent, int x, int y) {
  // Reached where a panel lies over it (its own parent having taken the
  // first made there): the pointer goes on into the panel.
  if (auto* self = qobject_cast<const QWidget*>(parent->object()))
    if (QWidget* cover = coverAt(self, QPoint(x, y))) return QAccessible::queryAccessibleInterface(cover);
  const int n = parent->childCount();
  int hitAt = -1;
  for (int i = 0; i < n && hitAt < 0; ++i)
    if (QAccessibleInterface* c = parent->child(i); c && c->isValid() && c->rect().contains(x, y)) hitAt = i;
  if (hitAt < 0) return nullptr;
  for (int i = n - 1; i > hitAt; --i) {
    QAccessibleInterface* c = parent->child(i);
    auto* w = c ? qobject_cast<QWidget*>(c->object()) : nullptr;
    if (w && !w->isWindow() && w->isVisible() && paintsWhole(w) && shownRect(w).contains(QPoint(x, y))) return c;
  }
  return parent->child(hitAt);
}

void describeStackingToScreenReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(stackingAccessible);
    qApp->installEventFilter(new CoverWatch(qApp));
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace kit
