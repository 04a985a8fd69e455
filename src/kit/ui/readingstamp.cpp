#include "kit/ui/readingstamp.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <unordered_map>
#include <vector>

namespace kit {
namespace {

quint64 nextStamp() {
  static quint64 n = 0;
  return ++n;
}

// One control as an answer about the window's labels reads it: every
// control's place, visibility and name (a field's name is said by the unit
// label beside it); a label's text and all that says where its words are
// drawn and what it is the prompt of; a frame's title.
struct Seen {
  enum class Kind : char { Other, Label, Frame };
  const QWidget* widget = nullptr;
  const QObject* parent = nullptr;
  Kind kind = Kind::Other;
  bool hidden = false;
  QRect geometry;
  QString accessibleName;
  // A label's text or a frame's title.
  QString text;
  // A label's.
  QString name, description;
  qint64 picture = 0;
  int format = 0, alignment = 0, margin = 0, indent = 0;
  bool wrap = false;
  const QWidget* buddy = nullptr;

  static Seen of(const QWidget* w) {
    Seen s{w, w->parent(), Kind::Other, w->isHidden(), w->geometry(), w->accessibleName()};
    if (auto* l = qobject_cast<const QLabel*>(w)) {
      s.kind = Kind::Label;
      s.text = l->text();
      s.name = l->objectName();
      s.description = l->accessibleDescription();
      s.picture = l->pixmap().cacheKey();
      s.format = int(l->textFormat());
      s.alignment = int(l->alignment());
      s.margin = l->margin();
      s.indent = l->indent();
      s.wrap = l->wordWrap();
      s.buddy = l->buddy();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
      s.kind = Kind::Frame;
      s.text = g->title();
    }
    return s;
  }
  // Whether w reads as it did: compared in place, cheapest first. A
  // widget's class never changes while it lives, and one made where a
  // destroyed one stood was added to its parent, which changes the stamp.
  bool sameAs(const QWidget* w) const {
    if (widget != w || parent != w->parent() || hidden != w->isHidden() || geometry != w->geometry() ||
        accessibleName != w->accessibleName())
      return false;
    if (kind == Kind::Frame) return text == static_cast<const QGroupBox*>(w)->title();
    if (kind != Kind::Label) return true;
    const auto* l = static_cast<const QLabel*>(w);
    return buddy == l->buddy() && format == int(l->textFormat()) && alignment == int(l->alignment()) &&
           margin == l->margin() && indent == l->indent() && wrap == l->wordWrap() &&
           text == l->text() && name == l->objectName() && description == l->accessibleDescription() &&
           // A label shows text or a picture: writing either clears the other.
           (!text.isEmpty() || picture == l->pixmap().cacheKey());
  }
};

// Calls f with each widget under w, in the order findChildren gives them
// (each child, then what it holds), until f returns false; returns whether
// it went through all of them. Nothing is allocated.
template <class F>
bool eachDescendant(const QWidget* w, F&& f) {
  for (const QObject* o : w->children())
    if (o->isWidgetType() && (!f(static_cast<const QWidget*>(o)) || !eachDescendant(static_cast<const QWidget*>(o), f)))
      return false;
  return true;
}

struct Stamped {
  quint64 stamp = 0;
  bool changed = true;  // an event told of a change since the last call
  std::vector<Seen> seen;
};

std::unordered_map<const QWidget*, Stamped>& stamped() {
  static std::unordered_map<const QWidget*, Stamped> s;
  return s;
}

QSet<QByteArray>& ignored() {
  static QSet<QByteArray> names;
  return names;
}

void changedIn(const QObject* o) {
  if (!o || !o->isWidgetType()) return;
  auto& all = stamped();
  if (all.empty()) return;
  if (auto it = all.find(static_cast<const QWidget*>(o)->window()); it != all.end()) it->second.changed = true;
}

// Marks the windows an event changes; never keeps an event from anyone.
class ChangeWatch : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::DynamicPropertyChange:
        if (!ignored().contains(static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName())) changedIn(o);
        break;
      case QEvent::FontChange:
      case QEvent::StyleChange:
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved:
      case QEvent::ParentChange:
      case QEvent::ScreenChangeInternal:
      case QEvent::LayoutDirectionChange:
      // Margins changed (a frame's width, a label's margins): its geometry
      // is compared at each question, what lies inside it is told here.
      case QEvent::ContentsRectChange:
        changedIn(o);
        break;
      case QEvent::ApplicationFontChange:
      case QEvent::ApplicationLayoutDirectionChange:
        for (auto& [w, s] : stamped()) s.changed = true;
        break;
      default: break;
    }
    return false;
  }
};

// Installed once there is an application to watch; false before.
bool watching() {
  static ChangeWatch* watch = nullptr;
  if (watch) return true;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  watch = new ChangeWatch;
  watch->setParent(qApp);
  qApp->installEventFilter(watch);
  return true;
}

}  // namespace

quint64 readingStamp(const QWidget* window) {
  // With nothing watching the events, no stamp can be kept: each call is a change.
  if (!window || !watching()) return nextStamp();
  auto& all = stamped();
  auto it = all.find(window);
  if (it == all.end()) {
    it = all.emplace(window, Stamped{}).first;
    QObject::connect(window, &QObject::destroyed, qApp, [window] { stamped().erase(window); });
  }
  Stamped& s = it->second;
  if (!s.changed) {
    size_t i = 0;
    const bool same = s.seen.size() > 0 && s.seen[i++].sameAs(window) &&
                      eachDescendant(window, [&](const QWidget* w) { return i < s.seen.size() && s.seen[i++].sameAs(w); }) &&
                      i == s.seen.size();
    if (same) return s.stamp;
  }
  s.seen.clear();
  s.seen.push_back(Seen::of(window));
  eachDescendant(window, [&s](const QWidget* w) {
    s.seen.push_back(Seen::of(w));
    return true;
  });
  s.changed = false;
  s.stamp = nextStamp();
  return s.stamp;
}

void ignoreReadingProperty(const char* name) { ignored().insert(QByteArray(name)); }

}  // namespace kit
