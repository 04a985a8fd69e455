#pragma once
// A screen reader listening to the program, for the benchmarks: Qt's
// accessibility made active as a reader's arrival makes it (every widget's
// events raised, the kit's rules of what is told in force), every event the
// kit passes on to the bridge handed to the reader, and the reader asking
// about each thing it was told of once the program is idle again (over the
// bus it would also wait for the answers). Off, the program runs as with no
// reader.
//
// Two readers: one that reads only the name of each thing it is told of,
// and one that asks as Orca 43 does (Asks::AsOrca):
// - a window or dialog shown or activated is read with its labels that
//   label nothing: every showing object of it is asked its role and state,
//   and each label its relation set (to find what it labels), then, where
//   it labels nothing, its name and text;
// - the focus: the focused object's name, description, role, state, text
//   and relation set, the name and state of each object in that set, and
//   each ancestor's name, role, state and relation set;
// - a name or description changed, or an object shown: its name, role and
//   state; any other event: its state.
// A third asks nothing itself (Asks::Nothing): the benchmark asks what Orca
// was recorded asking (recorded_calls.h).
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <ctime>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>
#include <vector>

#include "kit/ui/appearing.h"

class Listening {
 public:
  enum class Asks { Names, AsOrca, Nothing };
  // What the reader asked since it was made (or reset), and how long the
  // program took to answer its relation sets (ms of the thread's CPU: a
  // busy machine does not count).
  struct Asked {
    int relationSets = 0, names = 0, states = 0, texts = 0;
    double relationSetMs = 0, worstRelationSetMs = 0;
    // Each relation set's answer in ms, in the order asked.
    std::vector<double> relationSetEach;
    // The answer that q of all (0..1) took at most: 0.99 for the 99th percentile.
    double relationSetQuantileMs(double q) const {
      if (relationSetEach.empty()) return 0;
      std::vector<double> sorted = relationSetEach;
      const size_t at = std::min(sorted.size() - 1, size_t(q * double(sorted.size())));
      std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(at), sorted.end());
      return sorted[at];
    }
    // How many answers took longer than ms.
    int relationSetsOver(double ms) const {
      return int(std::count_if(relationSetEach.begin(), relationSetEach.end(), [ms](double t) { return t > ms; }));
    }
  };

  explicit Listening(bool on, Asks asks = Asks::Names) : on_(on), asks_(asks) {
    if (!on_) return;
    kit::tellWhatAppears();
    kit::listenOnBus(&Listening::heard);
    if (QPlatformAccessibility* a = platform()) a->setActive(true);
  }
  ~Listening() {
    if (!on_) return;
    kit::listenOnBus(nullptr);
    if (QPlatformAccessibility* a = platform()) a->setActive(false);
    told().clear();
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  // The event loop run until idle; then the reader asks about what it was
  // told of. Returns how many events it was told of.
  int settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    std::vector<Told> now;
    now.swap(told());
    shown_.clear();
    for (const Told& t : now)
      if (t.object && t.type == QAccessible::ObjectShow &&
          std::find(shown_.begin(), shown_.end(), t.object.data()) == shown_.end())
        shown_.push_back(t.object);
    for (const Told& t : now)
      if (t.object)
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t.object); a && a->isValid()) {
          if (asks_ == Asks::Nothing) continue;
          if (asks_ == Asks::Names) name(a);
          else askAsOrca(a, t.type);
        }
    return int(now.size());
  }

  // A window read as Orca reads one activated: its labels that label nothing.
  void readWindow(QAccessibleInterface* window) {
    role(window);
    if (!showing(window)) return;
    name(window);
    for (int i = 0; i < window->childCount(); ++i)
      if (QAccessibleInterface* c = window->child(i)) readUnrelated(c);
  }
  // One relation set asked, timed.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relationSet(QAccessibleInterface* a) {
    const double start = cpuMs();
    auto set = a->relations(QAccessible::AllRelations);
    const double ms = cpuMs() - start;
    ++asked_.relationSets;
    asked_.relationSetMs += ms;
    asked_.worstRelationSetMs = std::max(asked_.worstRelationSetMs, ms);
    asked_.relationSetEach.push_back(ms);
    return set;
  }

  // The objects the last settle's events told had come to show, each once,
  // in the order told (a recorded reader's "shown0", "shown1", ...).
  std::vector<QObject*> shown() const {
    std::vector<QObject*> out;
    for (const QPointer<QObject>& o : shown_) out.push_back(o.data());
    return out;
  }

  const Asked& asked() const { return asked_; }
  void resetAsked() { asked_ = {}; }

 private:
  struct Told {
    QPointer<QObject> object;
    QAccessible::Event type;
  };

  void askAsOrca(QAccessibleInterface* a, QAccessible::Event type) {
    const bool window = a->object() && a->object()->isWidgetType() && static_cast<QWidget*>(a->object())->isWindow();
    if (window && (type == QAccessible::ObjectShow || type == QAccessible::Focus ||
                   type == QAccessible::StateChanged || type == QAccessible::DialogStart ||
                   type == QAccessible::Alert))
      readWindow(a);
    if (type == QAccessible::Focus) return present(a);
    if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged ||
        type == QAccessible::ObjectShow) {
      name(a);
      role(a);
    }
    state(a);
  }

  // The focus presented with what labels it and where it stands.
  void present(QAccessibleInterface* a) {
    name(a);
    a->text(QAccessible::Description);
    role(a);
    state(a);
    text(a);
    for (const auto& [other, relation] : relationSet(a)) {
      if (!other) continue;
      name(other);
      state(other);
    }
    for (QAccessibleInterface* p = a->parent(); p; p = p->parent()) {
      name(p);
      role(p);
      state(p);
      relationSet(p);
    }
  }

  void readUnrelated(QAccessibleInterface* a) {
    const QAccessible::Role r = role(a);
    if (!showing(a)) return;
    if (r == QAccessible::StaticText || r == QAccessible::Graphic) {
      const auto set = relationSet(a);
      const bool labels = std::any_of(set.begin(), set.end(),
                                      [](const auto& p) { return p.second & QAccessible::Labelled; });
      if (!labels) {
        name(a);
        text(a);
      }
    }
    for (int i = 0; i < a->childCount(); ++i)
      if (QAccessibleInterface* c = a->child(i)) readUnrelated(c);
  }

  bool showing(QAccessibleInterface* a) {
    const QAccessible::State s = state(a);
    return !s.invisible;
  }
  QAccessible::Role role(QAccessibleInterface* a) { return a->role(); }
  QString name(QAccessibleInterface* a) {
    ++asked_.names;
    return a->text(QAccessible::Name);
  }
  QAccessible::State state(QAccessibleInterface* a) {
    ++asked_.states;
    return a->state();
  }
  void text(QAccessibleInterface* a) {
    if (QAccessibleTextInterface* t = a->textInterface()) {
      ++asked_.texts;
      t->text(0, t->characterCount());
    }
  }

  static double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }
  static QPlatformAccessibility* platform() {
    QPlatformIntegration* p = QGuiApplicationPrivate::platformIntegration();
    return p ? p->accessibility() : nullptr;
  }
  static std::vector<Told>& told() {
    static std::vector<Told> t;
    return t;
  }
  static void heard(QAccessibleEvent* e) {
    if (QAccessibleInterface* a = e->accessibleInterface()) told().push_back({a->object(), e->type()});
  }
  bool on_;
  Asks asks_;
  Asked asked_;
  std::vector<QPointer<QObject>> shown_;
};
