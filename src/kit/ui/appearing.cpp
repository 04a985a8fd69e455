#include "kit/ui/appearing.h"

#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/legiblecolours.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <private/qaccessiblecache_p.h>
#include <tuple>
#include <utility>
#include <vector>

namespace kit {
namespace {

ScreenReaderTap& tap() {
  static ScreenReaderTap t = nullptr;
  return t;
}
ScreenReaderTap& bus() {
  static ScreenReaderTap b = nullptr;
  return b;
}
// Set while the kit tells a reader an event of its own: passed on as it is.
bool& kitTelling() {
  static bool telling = false;
  return telling;
}

// The kind a told label was marked with (Told), and the words it was last
// said with while it shows.
constexpr const char* kTold = "kit_told";
constexpr const char* kToldWords = "kit_toldWords";
// The words a told label was last said with and the thing the user did
// (inputSerial) then.
constexpr const char* kSaidWords = "kit_saidWords";
constexpr const char* kSaidAt = "kit_saidAt";
// What a window's teller says now.
constexpr const char* kTellerWords = "kit_tellerWords";
// A button whose presses are counted as things the user does.
constexpr const char* kCounted = "kit_pressesCounted";

// Counts what the user does: each key and click is a new thing done.
quint64& inputSerial() {
  static quint64 n = 1;
  return n;
}

// How the last thing was done.
struct LastDone {
  // A pointer button's click (not a key, nor a screen reader's "press").
  bool byPointer = false;
  // Set while a key or pointer press is handled (until the event loop next
  // runs): a button pressed meanwhile is pressed by it.
  bool inInput = false;
};
LastDone& lastDone() {
  static LastDone d;
  return d;
}

// What a window tells as things appear: a notification, heard by its name.
class Teller : public QAccessibleObject {
 public:
  explicit Teller(QObject* o) : QAccessibleObject(o) {}
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? object()->property(kTellerWords).toString() : QString();
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* tellerOf(QWidget* window) {
  static const QString name = QStringLiteral("kit_teller");
  QObject* o = window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
  if (!o) {
    o = new QObject(window);
    o->setObjectName(name);
    QAccessible::registerAccessibleInterface(new Teller(o));
  }
  return QAccessible::queryAccessibleInterface(o);
}

struct Appeared {
  QPointer<QLabel> label;
  QString words;
};

std::vector<Appeared>& appeared() {
  static std::vector<Appeared> a;
  return a;
}

// Where a label shows in its window, for reading order.
QPoint placeOf(const QLabel* l) { return l->mapTo(l->window(), QPoint(0, 0)); }

// Red, as the windows show what fails (0x0000FF, a darker 0x0000C0), in the
// shade shown (kit/ui/legiblecolours.h) or as the window set it.
bool isRed(const QColor& c) { return c.red() >= 0x80 && c.green() < 0x40 && c.blue() < 0x40; }
bool isRed(int bgr) { return bgr >= 0 && isRed(colourOf(bgr)); }

// Said first: a verdict that fails, in red letters or on a red ground; then
// the other verdicts; then the notes.
int groupOf(const QLabel* l) {
  if (l->property(kTold).toInt() != int(Told::Verdict)) return 2;
  const QPalette& p = l->palette();
  const bool red = isRed(lettersColour(l)) || isRed(groundColour(l)) || isRed(p.color(QPalette::WindowText)) ||
                   (l->autoFillBackground() && isRed(p.color(QPalette::Window)));
  return red ? 0 : 1;
}

// The prompt a label shows beside it, said before its words.
QString promptOf(const QLabel* l) {
  for (const QLabel* p : l->window()->findChildren<QLabel*>())
    if (p->buddy() == l && p->isVisible()) return shownWords(p);
  return {};
}

// Says in one notification what appeared since the last time the event loop
// ran: each label still showing the words it appeared with.
void sayWhatAppeared() {
  std::vector<Appeared> now = std::exchange(appeared(), {});
  std::erase_if(now, [](const Appeared& a) { return !a.label || !a.label->isVisible() || shownWords(a.label) != a.words; });
  if (now.empty() || !screenReaderListens()) return;
  // Windows in the order their first words appeared.
  QList<const QWidget*> windows;
  for (const Appeared& a : now)
    if (!windows.contains(a.label->window())) windows << a.label->window();
  auto key = [&windows](const QLabel* l) {
    const QPoint p = placeOf(l);
    return std::tuple(groupOf(l), windows.indexOf(l->window()), p.y(), p.x());
  };
  std::stable_sort(now.begin(), now.end(), [&key](const Appeared& a, const Appeared& b) {
    return key(a.label) < key(b.label);
  });
  // Words said already for the same key or click (a verdict copied into a
  // window that draws later, as a results window opening on a real display
  // does) are not said again.
  static QStringList saidBefore;
  static quint64 saidFor = 0;
  if (std::exchange(saidFor, inputSerial()) != inputSerial()) saidBefore.clear();
  QStringList said;
  for (const Appeared& a : now) {
    const QString prompt = promptOf(a.label);
    const QString words = prompt.isEmpty() ? a.words : prompt + QLatin1Char(' ') + a.words;
    if (!said.contains(words) && !saidBefore.contains(words)) said << words;
  }
  if (said.isEmpty()) return;
  saidBefore += said;
  tellNow(now.front().label->window(), said.join(QLatin1Char(' ')));
}

// A told label as it is drawn: words it was not last said with appear,
// once for each thing the user does (a run that draws its results twice, or
// hides and shows them again, says them once).
void drawn(QLabel* l) {
  const QString words = shownWords(l);
  if (words == l->property(kToldWords).toString()) return;
  l->setProperty(kToldWords, words);
  if (words.isEmpty()) return;
  if (words == l->property(kSaidWords).toString() && l->property(kSaidAt).toULongLong() == inputSerial()) return;
  l->setProperty(kSaidWords, words);
  l->setProperty(kSaidAt, inputSerial());
  if (appeared().empty()) QTimer::singleShot(0, qApp, sayWhatAppeared);
  appeared().push_back({l, words});
}

// ---- What else changes, told as a person sees it change, once ----

// What a run changed, told when the event loop next runs.
struct Settling {
  std::vector<std::pair<QPointer<QWidget>, bool>> shownOrHidden;  // true: shown
  std::vector<QPointer<QObject>> renamed;
  std::vector<QPointer<QWidget>> redescribed;
  std::vector<std::pair<QPointer<QLineEdit>, QString>> written;  // the field and its text before
  std::vector<std::pair<QPointer<QWidget>, bool>> enabling;      // the control and whether it was enabled
  bool queued = false;
};

Settling& settling() {
  static Settling s;
  return s;
}

// Passes an event on to the reader through Qt's bridge (a test listening on
// the bus hears it first).
void pass(QAccessibleEvent* e) {
  if (bus()) bus()(e);
  const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(e);
  QAccessible::installUpdateHandler(self);
}

void settle();

Settling& toSettle() {
  Settling& s = settling();
  if (!std::exchange(s.queued, true)) QTimer::singleShot(0, qApp, settle);
  return s;
}

template <class T>
bool holds(const std::vector<QPointer<T>>& list, const T* o) {
  return std::any_of(list.begin(), list.end(), [o](const QPointer<T>& p) { return p == o; });
}

// The text a field held before an edit the event tells of.
QString textBefore(QAccessibleEvent* e, const QLineEdit* f) {
  QString t = f->text();
  if (e->type() == QAccessible::TextUpdated) return static_cast<QAccessibleTextUpdateEvent*>(e)->textRemoved();
  if (e->type() == QAccessible::TextInserted) {
    auto* i = static_cast<QAccessibleTextInsertEvent*>(e);
    return t.remove(i->changePosition(), i->textInserted().size());
  }
  auto* r = static_cast<QAccessibleTextRemoveEvent*>(e);
  return t.insert(r->changePosition(), r->textRemoved());
}

// Every event Qt sends a listening reader comes here first.
void gate(QAccessibleEvent* e) {
  QObject* o = e->object();
  if (kitTelling() || !o || !o->isWidgetType()) return pass(e);
  auto* w = static_cast<QWidget*>(o);
  const QAccessible::Event t = e->type();
  if (t == QAccessible::ObjectShow || t == QAccessible::ObjectHide) {
    // A window is told at once; the controls that show or hide with it not.
    toSettle().shownOrHidden.emplace_back(w, t == QAccessible::ObjectShow);
    if (w->isWindow()) pass(e);
    return;
  }
  if (w->isWindow() || t == QAccessible::Focus || t == QAccessible::ObjectCreated ||
      t == QAccessible::ObjectDestroyed)
    return pass(e);
  // Nothing of a control that does not show.
  if (!w->isVisible()) return;
  switch (t) {
    case QAccessible::NameChanged:
      if (!holds(settling().renamed, o)) toSettle().renamed.emplace_back(o);
      return;
    case QAccessible::DescriptionChanged:
      // No reader speaks a label's description.
      if (!qobject_cast<QLabel*>(w) && !holds(settling().redescribed, w)) toSettle().redescribed.emplace_back(w);
      return;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged: {
      // A label's words are told by its name (setText renames it); the text
      // its text control lays out anew (a selectable label: a message box's,
      // six times as it opens) changes nothing seen.
      if (qobject_cast<QLabel*>(w)) return;
      // The field the user types in hears each key.
      auto* f = qobject_cast<QLineEdit*>(w);
      if (!f || f->hasFocus()) return pass(e);
      if (t == QAccessible::TextCaretMoved || t == QAccessible::TextSelectionChanged) return;
      auto& written = settling().written;
      if (std::none_of(written.begin(), written.end(), [f](const auto& x) { return x.first == f; }))
        toSettle().written.emplace_back(f, textBefore(e, f));
      return;
    }
    case QAccessible::StateChanged: {
      // Disabled as a run starts and enabled as it ends: no change seen.
      QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
      if (!changed.disabled || w->hasFocus()) return pass(e);
      auto& enabling = settling().enabling;
      if (std::none_of(enabling.begin(), enabling.end(), [w](const auto& x) { return x.first == w; }))
        toSettle().enabling.emplace_back(w, !w->isEnabled());
      changed.disabled = false;
      if (changed == QAccessible::State()) return;
      QAccessibleStateChangeEvent rest(w, changed);
      return pass(&rest);
    }
    default: return pass(e);
  }
}

// Whether a control shown or hidden is told with a control above it that
// showed or hid with it.
bool withItsParent(const QWidget* w, const QHash<const QWidget*, bool>& last, bool shown) {
  for (const QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
    const auto it = last.find(p);
    if (it != last.end() && it.value() == shown) return true;
  }
  return false;
}

void tellOnce(QAccessibleEvent* e) { tellScreenReader(e); }

// The control's accessible object is dropped: Qt makes a new one, with a new
// identity, as the reader is next told of it or asks for it, and the reader
// holds nothing of the new object (no name, no state).
void makeAnew(QWidget* w) {
  // One never asked for has nothing to drop.
  QAccessibleCache* cache = QAccessibleCache::instance();
  const QAccessible::Id id = cache->idForObject(w);
  if (!id) return;
  QAccessible::deleteAccessibleInterface(id);
  // Qt 6.4's cache ties each object it holds an interface of to its own
  // end (QObject::destroyed) and never unties it when the interface is
  // dropped: a control made anew at each show would pile up ties, tens of
  // thousands over a day's runs. The next interface ties it again.
  QObject::disconnect(w, &QObject::destroyed, cache, nullptr);
  if (auto* l = qobject_cast<QLabel*>(w)) forgetGivenName(l);
}

// A control and everything in it made anew.
void makeAnewWithAllInside(QWidget* w) {
  makeAnew(w);
  for (QWidget* in : w->findChildren<QWidget*>()) makeAnew(in);
}

// A frame whose content one key or click swapped in place (a component
// chosen: the fields beside new captions, emptied, greyed, some hidden) is
// seen as a new frame: it is told as one shown, made anew with all inside,
// as a frame that shows is (the reader reads its content afresh, nothing of
// the old held), and not each change inside it (a name, a state and a text
// each, 49 signals for one click). From this many controls changed in it.
constexpr int kSwappedControls = 3;

// The frame (a group box) a control is in, below its window.
QWidget* frameOf(const QWidget* w) {
  for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<QGroupBox*>(p)) return p;
  return nullptr;
}

// Whether a control is in one of the frames told as swapped.
bool inSwapped(const QWidget* w, const QSet<const QWidget*>& swapped) {
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
    if (swapped.contains(p)) return true;
  return false;
}

// The frames whose content this action swapped (kSwappedControls), told now
// as each shows anew; a frame holding the focus is not (the reader's focus
// stays on the object it holds).
QSet<const QWidget*> tellSwapped(const Settling& s) {
  QHash<const QWidget*, QSet<const QWidget*>> changedIn;
  const auto changed = [&changedIn](const QWidget* w) {
    if (!w || w->isWindow() || !w->isVisible()) return;
    if (QWidget* f = frameOf(w)) changedIn[f].insert(w);
  };
  // Shown or hidden: seen so now, and not shown and hidden again meanwhile.
  QHash<const QWidget*, bool> firstSeen;
  for (const auto& [w, shown] : s.shownOrHidden)
    if (w && !firstSeen.contains(w)) firstSeen.insert(w, shown);
  for (auto it = firstSeen.cbegin(); it != firstSeen.cend(); ++it) {
    const QWidget* w = it.key();
    if (w->isWindow() || w->isVisible() != it.value() || !w->parentWidget() || !w->parentWidget()->isVisible()) continue;
    if (QWidget* f = frameOf(w); f && f->isVisible()) changedIn[f].insert(w);
  }
  for (const QPointer<QObject>& o : s.renamed) {
    // A label's new name is a change only to a reader holding the old one.
    if (auto* l = qobject_cast<QLabel*>(o.data()); l && !holdsAnOldName(l)) continue;
    if (o) changed(static_cast<QWidget*>(o.data()));
  }
  for (const QPointer<QWidget>& w : s.redescribed) changed(w);
  for (const auto& [w, wasEnabled] : s.enabling)
    if (w && w->isEnabled() != wasEnabled) changed(w);
  for (const auto& [f, before] : s.written)
    if (f && f->text() != before) changed(f);
  // A frame shown or hidden by this action is told so already.
  QSet<const QWidget*> shownOrHidden;
  for (const auto& [w, shown] : s.shownOrHidden) shownOrHidden.insert(w);
  QSet<const QWidget*> swapped;
  const QWidget* focus = QApplication::focusWidget();
  for (auto it = changedIn.cbegin(); it != changedIn.cend(); ++it)
    if (it.value().size() >= kSwappedControls && !shownOrHidden.contains(it.key()) &&
        !(focus && it.key()->isAncestorOf(focus)))
      swapped.insert(it.key());
  for (const QWidget* f : std::as_const(swapped)) {
    // Told with a frame above it swapped too.
    if (f->parentWidget() && inSwapped(f->parentWidget(), swapped)) continue;
    auto* frame = const_cast<QWidget*>(f);
    makeAnewWithAllInside(frame);
    QAccessibleEvent told(frame, QAccessible::ObjectShow);
    tellOnce(&told);
  }
  return swapped;
}

// A label's words are part of the names of the labels around it (a unit
// beside a value or under a heading, a caption beside a value): the other
// labels of its window whose names a reader holds and that read otherwise
// now are renamed with it.
void withNamesSaying(Settling& s) {
  QSet<QWidget*> windows;
  for (const QPointer<QObject>& o : s.renamed)
    if (auto* l = qobject_cast<QLabel*>(o.data()); l && l->isVisible()) windows.insert(l->window());
  for (QWidget* window : std::as_const(windows))
    for (QLabel* l : window->findChildren<QLabel*>())
      if (l->isVisible() && !holds(s.renamed, static_cast<QObject*>(l)) && holdsAnOldName(l)) s.renamed.emplace_back(l);
}

void settle() {
  Settling s = std::exchange(settling(), {});
  if (!screenReaderListens()) return;
  withNamesSaying(s);
  const QSet<const QWidget*> swapped = tellSwapped(s);
  const auto withASwappedFrame = [&swapped](const QWidget* w) { return !swapped.isEmpty() && inSwapped(w, swapped); };
  QHash<const QWidget*, bool> first, last;
  QList<QWidget*> order;
  for (const auto& [w, shown] : s.shownOrHidden) {
    if (!w) continue;
    if (!last.contains(w)) {
      order << w;
      first[w] = shown;
    }
    last[w] = shown;
  }
  for (QWidget* w : std::as_const(order)) {
    const bool shown = last.value(w);
    // Shown and hidden again (or hidden and shown) meanwhile: no change seen.
    if (w->isWindow() || first.value(w) != shown || w->isVisible() != shown || withItsParent(w, last, shown) ||
        withASwappedFrame(w))
      continue;
    // Hidden with a control above it hidden before: out of view already.
    if (!shown && w->parentWidget() && !w->parentWidget()->isVisible()) continue;
    // Seen shown: a new object to the reader, all inside too (one that met
    // it hidden would keep it "not visible").
    if (shown) makeAnewWithAllInside(w);
    QAccessibleEvent told(w, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    tellOnce(&told);
  }
  for (const QPointer<QObject>& o : s.renamed) {
    if (!o) continue;
    auto* w = static_cast<QWidget*>(o.data());
    if (!w->isVisible() || withASwappedFrame(w)) continue;
    // A label: only to a reader that holds its old name.
    if (auto* l = qobject_cast<QLabel*>(w); l && !takeChangedName(l)) continue;
    QAccessibleEvent told(w, QAccessible::NameChanged);
    tellOnce(&told);
  }
  for (const QPointer<QWidget>& w : s.redescribed) {
    if (!w || !w->isVisible() || withASwappedFrame(w)) continue;
    QAccessibleEvent described(w, QAccessible::DescriptionChanged);
    tellOnce(&described);
  }
  // A control enabled or disabled with a frame above it is told with it, as
  // it is seen: the frame greyed with all inside.
  QSet<const QWidget*> switched;
  for (const auto& [w, wasEnabled] : s.enabling)
    if (w && w->isEnabled() != wasEnabled) switched.insert(w);
  const auto withAFrameAbove = [&switched](const QWidget* w) {
    for (const QWidget* p = w->isWindow() ? nullptr : w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
      if (switched.contains(p)) return true;
    return false;
  };
  for (const auto& [w, wasEnabled] : s.enabling) {
    if (!w || !w->isVisible() || w->isEnabled() == wasEnabled || withAFrameAbove(w) || withASwappedFrame(w)) continue;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent told(w, changed);
    tellOnce(&told);
  }
  for (const auto& [f, before] : s.written) {
    if (!f || !f->isVisible() || f->text() == before || withASwappedFrame(f)) continue;
    QAccessibleTextUpdateEvent told(f, 0, before, f->text());
    tellOnce(&told);
  }
}

class AppearingRule : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress) {
      ++inputSerial();
      lastDone().byPointer = t == QEvent::MouseButtonPress;
      if (!std::exchange(lastDone().inInput, true)) QTimer::singleShot(0, qApp, [] { lastDone().inInput = false; });
      // What the last thing done changed is told before the next is handled.
      tellWhatChanged();
    }
    if (t == QEvent::Polish) countPresses(o);
    if ((t != QEvent::Show && t != QEvent::Hide && t != QEvent::Paint) || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // A window is told at once as it shows: everything in it is new then. A
    // control shown is made anew as it is told (settle), a control hidden
    // and shown again by one click not: nothing changed to the reader.
    if (t == QEvent::Show && w->isWindow() && screenReaderListens())
      for (QWidget* in : w->findChildren<QWidget*>()) makeAnew(in);
    // A label emptied or written with no word to a reader (QLabel::clear
    // sends none) is seen changed as it is drawn.
    if (t == QEvent::Paint)
      if (auto* l = qobject_cast<QLabel*>(w); l && rewrittenSinceNamed(l)) tellNameIfChanged(l);
    if (w->property(kTold).isValid()) {
      auto* l = static_cast<QLabel*>(w);
      if (t == QEvent::Paint) drawn(l);
      else if (t == QEvent::Hide) l->setProperty(kToldWords, QString());
    }
    return false;
  }

 // A button pressed with no key or click of its own (a screen reader's
  // "press" action, a button clicked by the program for the user) is a new
  // thing done too: its run's verdicts are said again.
  static void countPresses(QObject* o) {
    auto* b = qobject_cast<QAbstractButton*>(o);
    if (!b || b->property(kCounted).isValid()) return;
    b->setProperty(kCounted, true);
    QObject::connect(b, &QAbstractButton::pressed, b, [] {
      ++inputSerial();
      if (!lastDone().inInput) lastDone().byPointer = false;
    });
  }
};

}  // namespace

void tellWhatAppears() {
  static AppearingRule* rule = [] {
    auto* r = new AppearingRule;
    r->setParent(qApp);
    qApp->installEventFilter(r);
    for (QWidget* w : QApplication::allWidgets()) AppearingRule::countPresses(w);
    QAccessible::installUpdateHandler(gate);
    return r;
  }();
  Q_UNUSED(rule);
}

void tellWhatChanged() {
  if (settling().queued) settle();
}

void tellNow(QWidget* window, const QString& words) {
  if (!screenReaderListens() || words.isEmpty()) return;
  QAccessibleInterface* teller = tellerOf(window);
  teller->object()->setProperty(kTellerWords, words);
  QAccessibleEvent shown(teller, QAccessible::ObjectShow);
  tellScreenReader(&shown);
}

bool lastDoneWithThePointer() { return lastDone().byPointer; }

void tellNameIfChanged(QLabel* l) {
  if (!holds(settling().renamed, static_cast<QObject*>(l))) toSettle().renamed.emplace_back(l);
}

void tellAsItAppears(QLabel* l, Told kind) {
  tellWhatAppears();
  l->setProperty(kTold, int(kind));
}

void sayAgainWhenDrawn(QWidget* written) {
  auto again = [](QLabel* l) {
    if (!l->property(kTold).isValid()) return;
    l->setProperty(kToldWords, QString());
    l->update();
  };
  if (auto* l = qobject_cast<QLabel*>(written)) again(l);
  for (QLabel* l : written->findChildren<QLabel*>()) again(l);
}

void tellScreenReader(QAccessibleEvent* e) {
  if (tap()) tap()(e);
  const bool before = std::exchange(kitTelling(), true);
  QAccessible::updateAccessibility(e);
  kitTelling() = before;
}

bool screenReaderListens() { return tap() || QAccessible::isActive(); }

void listenAsScreenReader(ScreenReaderTap t) { tap() = t; }

void listenOnBus(ScreenReaderTap b) { bus() = b; }

}  // namespace kit
