#include "kit/ui/appearing.h"

#include "kit/ui/accessible.h"
#include "kit/ui/bridgeguard.h"
#include "kit/ui/builder.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/messagewindow.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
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
// A button whose presses are counted as things the user does, or a field
// whose edits are watched.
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
  // The thing done (inputSerial) that last edited a field's text: a key
  // typed, a paste, an input method's text, an assistive tool's edit.
  quint64 editedAt = 0;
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
// the other verdicts; then the results told (a value); then the notes.
int groupOf(const QLabel* l) {
  // A result (a value the run writes) before the notes that stand beside it.
  if (l->property(kTold).toInt() != int(Told::Verdict)) return showsValue(l) ? 2 : 3;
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

// ---- When what appeared is said ----

// A line said: the label it came from and its words (with its prompt).
struct SaidLine {
  QPointer<QLabel> label;
  QString words;
};

QString joined(const std::vector<SaidLine>& lines) {
  QStringList words;
  for (const SaidLine& l : lines) words << l.words;
  return words.join(QLatin1Char(' '));
}

// What was said for the thing last done: said again after an alert the same
// thing opened, which cut it short.
struct SaidFor {
  quint64 serial = 0;
  std::vector<SaidLine> lines;
};
SaidFor& lastSaid() {
  static SaidFor s;
  return s;
}

// A window the thing last done showed that the window system has not had
// drawn yet (on a display, a new window is drawn once it is exposed, a
// moment after the windows already on view): what appears meanwhile waits
// for it, so that what appears in it is said in the same breath, in the
// order of the rule (a note in the window Execute was pressed in after the
// failing verdict of the results window Execute opened). A window never
// drawn (covered whole) holds nothing past kDrawWaitMs.
struct Undrawn {
  QPointer<QWidget> window;
  QDeadlineTimer until;
};
constexpr int kDrawWaitMs = 2000;
std::vector<Undrawn>& undrawn() {
  static std::vector<Undrawn> u;
  return u;
}

// How long what appeared still waits for a window to be drawn, in ms; 0:
// it is said now.
qint64 drawingAwaited() {
  std::erase_if(undrawn(), [](const Undrawn& u) { return !u.window || !u.window->isVisible() || u.until.hasExpired(); });
  qint64 wait = 0;
  for (const Undrawn& u : undrawn()) wait = std::max(wait, u.until.remainingTime());
  return wait;
}

// An alert (a message window) the thing last done opened, while it shows. A
// screen reader stops speaking as the window it holds for the active one
// loses that (Orca: at the old window's deactivation), and then reads the
// window made active, its title and the lines standing on their own; what
// it is told after, it says after that reading. So what the same key or
// click makes appear while the alert is not the active window waits for it
// to be, and is told then, after the alert's own words; and what that key
// or click made appear and was told before the alert became active (before
// it opened, or before it lost the activation again with nothing done
// meanwhile: a window manager handing the focus about) is told again then,
// whole.
struct Opening {
  QPointer<QWidget> alert;
  quint64 serial = 0;
  bool wordsTold = false;        // its own words, where told once it holds the focus
  std::vector<SaidLine> held;    // what appeared while it was not active
  QPointer<QWidget> heldFrom;    // the window that appeared in
  std::vector<SaidLine> cutOff;  // told before it became active: cut short
};
Opening& opening() {
  static Opening o;
  return o;
}
// An alert not made active (a window manager refusing it the focus) holds
// what appeared this long, in ms, then it is told.
constexpr int kActivationWaitMs = 1000;

// Whether what appears now waits for the alert the same thing opened: not
// active, or its own words still to be told first.
bool alertAwaited() {
  const Opening& o = opening();
  if (!o.alert || !o.alert->isVisible() || o.serial != inputSerial()) return false;
  return !o.alert->isActiveWindow() || (wordsToldOnceFocused(o.alert) && !o.wordsTold);
}

// Marks a note the message of the same run says in its own words:
// shown words to the message's text.
constexpr const char* kSaidByMessage = "kit_saidByMessage";

// Lines a message showing says in its own words (saidByMessage) are said by
// the message alone.
void dropSaidByMessages(std::vector<SaidLine>& lines) {
  QStringList messages;
  bool asked = false;
  std::erase_if(lines, [&](const SaidLine& l) {
    if (!l.label) return false;
    const QVariantMap marks = l.label->property(kSaidByMessage).toMap();
    const QString message = marks.value(shownWords(l.label)).toString();
    if (message.isEmpty()) return false;
    if (!std::exchange(asked, true))
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && isMessageWindow(w)) messages << heardOnOpening(w).simplified();
    return std::any_of(messages.begin(), messages.end(), [&message](const QString& m) { return m.contains(message); });
  });
}

void addNew(std::vector<SaidLine>& to, std::vector<SaidLine> lines) {
  for (SaidLine& l : lines)
    if (std::none_of(to.begin(), to.end(), [&l](const SaidLine& x) { return x.words == l.words; }))
      to.push_back(std::move(l));
}

// Tells `lead` (an alert's own words) and then `lines` now, in one
// notification `window` shows; the lines are kept as said for the thing
// done `serial`.
void tellLines(QWidget* window, std::vector<SaidLine> lines, quint64 serial, const QString& lead = {}) {
  dropSaidByMessages(lines);
  QString words = joined(lines);
  if (!lead.isEmpty()) words = words.isEmpty() ? lead : lead + QLatin1Char(' ') + words;
  if (words.isEmpty() || !window) return;
  tellNow(window, words);
  SaidFor& last = lastSaid();
  if (last.serial != serial) last = {serial, {}};
  addNew(last.lines, std::move(lines));
}

// The alert the thing last done opened is active (or has waited long
// enough: `waited`, or hides): its words where it says them once it holds
// the focus, then what the same thing made appear, told before or held
// since, are told.
void tellWithAlert(QWidget* alert, bool waited = false) {
  Opening& o = opening();
  if (!alert || o.alert != alert) return;
  if (!alert->isVisible()) {
    tellLines(o.heldFrom, std::exchange(o.held, {}), o.serial);
    o = {};
    return;
  }
  if (!alert->isActiveWindow() && !waited) return;
  std::vector<SaidLine> held = std::exchange(o.held, {});
  // Told before by the same thing, with nothing done since, and cut short
  // as the alert became active (not where it never did).
  std::vector<SaidLine> lines = std::exchange(o.cutOff, {});
  if (inputSerial() != o.serial || !alert->isActiveWindow()) lines.clear();
  addNew(lines, std::move(held));
  // Told and held apart: the failing verdicts first again.
  std::stable_sort(lines.begin(), lines.end(), [](const SaidLine& a, const SaidLine& b) {
    return (a.label ? groupOf(a.label) : 3) < (b.label ? groupOf(b.label) : 3);
  });
  const bool lead = wordsToldOnceFocused(alert) && !std::exchange(o.wordsTold, true);
  tellLines(alert, std::move(lines), o.serial, lead ? wordsOf(alert) : QString());
}

// A message window shows: an alert opening for the thing last done.
void alertOpens(QWidget* alert) {
  Opening& o = opening();
  // One opened before and not made active: what it held is told now.
  if (o.alert && !o.held.empty()) tellLines(o.heldFrom, std::exchange(o.held, {}), o.serial);
  o = {alert, inputSerial()};
  if (lastSaid().serial == o.serial) o.cutOff = lastSaid().lines;
  // Made active before it showed (a platform that activates a window as it
  // maps it): told as the event loop next runs.
  if (alert->isActiveWindow()) QTimer::singleShot(0, alert, [alert] { tellWithAlert(alert); });
  QTimer::singleShot(kActivationWaitMs, alert, [alert] {
    if (opening().alert == alert && !alert->isActiveWindow()) tellWithAlert(alert, true);
  });
}

// Says in one notification what appeared since the last time the event loop
// ran: each label still showing the words it appeared with.
void sayWhatAppeared() {
  if (appeared().empty()) return;
  // A window the same thing showed is still to be drawn: said with it.
  if (const qint64 wait = drawingAwaited(); wait > 0) {
    QTimer::singleShot(int(wait), qApp, sayWhatAppeared);
    return;
  }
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
  std::vector<SaidLine> lines;
  for (const Appeared& a : now) {
    const QString prompt = promptOf(a.label);
    QString words = prompt.isEmpty() ? a.words : prompt + QLatin1Char(' ') + a.words;
    // A result told as it appears is said as it is heard pointed at: what it
    // is, the value and its unit.
    if (showsValue(a.label)) words = heardName(a.label);
    if (saidBefore.contains(words)) continue;
    saidBefore << words;
    lines.push_back({a.label, words});
  }
  if (lines.empty()) return;
  QWidget* from = now.front().label->window();
  if (alertAwaited()) {
    Opening& o = opening();
    if (!o.heldFrom) o.heldFrom = from;
    addNew(o.held, std::move(lines));
    return;
  }
  tellLines(from, std::move(lines), inputSerial());
}

// A window the window system draws: what appeared while it waited is said.
void windowDrawn(const QWidget* window) {
  const auto before = undrawn().size();
  std::erase_if(undrawn(), [window](const Undrawn& u) { return u.window == window; });
  if (undrawn().size() != before && !appeared().empty()) QTimer::singleShot(0, qApp, sayWhatAppeared);
}

// A window whose drawing what appears waits for.
bool drawnAsShown(const QWidget* w) {
  if (w->testAttribute(Qt::WA_DontShowOnScreen)) return false;
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool: return true;
    default: return false;
  }
}

// A told label as it is drawn: words it was not last said with appear,
// once for each thing the user does (a run that draws its results twice, or
// hides and shows them again, says them once). A value an edit of a field
// draws is not told: an edit runs nothing, and the value is the result it
// cleared (a window writing its cleared "0.0" back at each key, as Thermal
// Expansion does, was heard after every key as if it were the run's); a
// note the edit shows (a warning beside the field typed) is.
void drawn(QLabel* l) {
  const QString words = shownWords(l);
  if (words == l->property(kToldWords).toString()) return;
  l->setProperty(kToldWords, words);
  if (words.isEmpty() || (lastDone().editedAt == inputSerial() && showsValue(l))) return;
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
  dropKeptAnswers();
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

// The control whose own focus a reader was last told of.
QPointer<QWidget>& focusTold() {
  static QPointer<QWidget> w;
  return w;
}

// The focus told a reader: a list (any item view) taking the focus tells its
// current row after itself. Qt tells the row as the list's focus-in makes it
// current, before the list's own focus, and a reader then says the list
// alone ("Data files list"), never the file the list stands on; the row told
// before its list is dropped, as the list's focus tells it once, after.
void passFocus(QAccessibleEvent* e, QWidget* w) {
  auto* view = qobject_cast<QAbstractItemView*>(w);
  if (e->child() >= 0) {
    if (!view || focusTold() == w) pass(e);
    return;
  }
  focusTold() = w;
  pass(e);
  if (!view || !view->hasFocus() || !view->currentIndex().isValid()) return;
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
  QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;
  const QModelIndex at = view->currentIndex();
  QAccessibleInterface* row = table ? table->cellAt(at.row(), at.column()) : nullptr;
  const int child = row ? a->indexOfChild(row) : -1;
  if (child < 0) return;
  QAccessibleEvent rowFocus(view, QAccessible::Focus);
  rowFocus.setChild(child);
  pass(&rowFocus);
}

// A window made inactive with none of the program's active, and made
// active again before the keyboard went to any other: an X server's focus
// handed away and back by a window manager as a window closes (Qt takes a
// focus-out with no focus-in after it in time as the window's deactivation,
// late on a busy machine). The reader is told of neither: Orca says the
// window's name at each activation, and said it twice. A deactivation is
// held this long, in ms, for the activation that undoes it; told then, or
// as another window of the program is made active (after it, as Qt tells a
// switch between two windows).
constexpr int kInactiveHeldMs = 500;
std::vector<QPointer<QWidget>>& heldInactive() {
  static std::vector<QPointer<QWidget>> h;
  return h;
}

void tellInactive(QWidget* w) {
  QAccessible::State active;
  active.active = true;
  QAccessibleStateChangeEvent told(w, active);
  pass(&told);
}

// Each held deactivation (of `only`, where given) told where its window is
// still inactive.
void tellHeldInactive(const QWidget* only = nullptr) {
  std::vector<QPointer<QWidget>> now;
  for (QPointer<QWidget>& w : heldInactive())
    if (!only || w == only) now.push_back(std::exchange(w, nullptr));
  std::erase_if(heldInactive(), [](const QPointer<QWidget>& w) { return !w; });
  for (const QPointer<QWidget>& w : now)
    if (w && QGuiApplication::focusWindow() != w->windowHandle()) tellInactive(w);
}

// A window's activation or deactivation, by the rule above.
void passActivation(QAccessibleEvent* e, QWidget* w) {
  auto& held = heldInactive();
  // Told as the window system's focus moves, before Qt's own record of the
  // active window follows it: the window's own focus says which it is.
  const QWindow* focus = QGuiApplication::focusWindow();
  if (!focus || focus != w->windowHandle()) {
    // One window of the program to another: told as Qt tells it.
    if (focus || !w->isVisible()) return pass(e);
    if (std::find(held.begin(), held.end(), w) == held.end()) held.emplace_back(w);
    QTimer::singleShot(kInactiveHeldMs, w, [w] { tellHeldInactive(w); });
    return;
  }
  // Made active again: neither is told.
  if (const auto it = std::find(held.begin(), held.end(), w); it != held.end()) {
    held.erase(it);
    return;
  }
  pass(e);
  tellHeldInactive();
}

// Every event Qt sends a listening reader comes here first.
void gate(QAccessibleEvent* e) {
  dropKeptAnswers();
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
  if (t == QAccessible::Focus) return passFocus(e, w);
  if (t == QAccessible::StateChanged && w->isWindow() &&
      static_cast<QAccessibleStateChangeEvent*>(e)->changedStates().active)
    return passActivation(e, w);
  if (w->isWindow() || t == QAccessible::ObjectCreated ||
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
  // A new thing done by the user: a key, a click (byPointer).
  static void done(bool byPointer) {
    ++inputSerial();
    lastDone().byPointer = byPointer;
    if (!std::exchange(lastDone().inInput, true)) QTimer::singleShot(0, qApp, [] { lastDone().inInput = false; });
    // What the last thing done changed is told before the next is handled.
    tellWhatChanged();
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress) done(t == QEvent::MouseButtonPress);
    if (t == QEvent::Polish) countPresses(o);
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // A window closed by the window system (its close box, a window
    // manager's close or its Alt+F4): a new thing done, taken as a click,
    // since the program cannot tell which it was: a screen reader hears of
    // a press on a close box as late as of a click, and a question the close
    // asks says its words once it holds the focus (kit/ui/messagewindow.h).
    if (t == QEvent::Close && e->spontaneous() && w->isWindow()) {
      done(true);
      return false;
    }
    if (t == QEvent::ActivationChange && w == opening().alert) {
      // Made active: after the activation has given the focus to its button.
      if (w->isActiveWindow()) QTimer::singleShot(0, w, [w] { tellWithAlert(w); });
      // Made inactive while it shows: what was told is cut short.
      else if (w->isVisible() && lastSaid().serial == opening().serial)
        addNew(opening().cutOff, lastSaid().lines);
      return false;
    }
    if (t != QEvent::Show && t != QEvent::Hide && t != QEvent::Paint) return false;
    if (t == QEvent::Show && w->isWindow()) {
      if (drawnAsShown(w)) undrawn().push_back({w, QDeadlineTimer(kDrawWaitMs)});
      if (isMessageWindow(w)) alertOpens(w);
    }
    if (t == QEvent::Hide && w == opening().alert) tellWithAlert(w);
    if (t == QEvent::Paint && !undrawn().empty()) windowDrawn(w->window());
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
  // thing done too: its run's verdicts are said again. A field's edits are
  // noted with the thing done that made them (drawn).
  static void countPresses(QObject* o) {
    if (auto* f = qobject_cast<QLineEdit*>(o); f && !f->property(kCounted).isValid()) {
      f->setProperty(kCounted, true);
      QObject::connect(f, &QLineEdit::textEdited, f, [] { lastDone().editedAt = inputSerial(); });
      return;
    }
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

void makeNewToScreenReaders(QWidget* window) {
  // Its teller, with the words it last told, goes too: a new window has none.
  delete window->findChild<QObject*>(QStringLiteral("kit_teller"), Qt::FindDirectChildrenOnly);
  makeAnewWithAllInside(window);
  for (QLabel* l : window->findChildren<QLabel*>()) forgetWhatItShowed(l);
}

void tellNameIfChanged(QLabel* l) {
  if (!holds(settling().renamed, static_cast<QObject*>(l))) toSettle().renamed.emplace_back(l);
}

void tellAsItAppears(QLabel* l, Told kind) {
  tellWhatAppears();
  l->setProperty(kTold, int(kind));
}

void stopTelling(QLabel* l) {
  l->setProperty(kTold, QVariant());
  l->setProperty(kToldWords, QVariant());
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

void saidByMessage(QLabel* note, const QString& words, const QString& message) {
  QVariantMap marks = note->property(kSaidByMessage).toMap();
  marks.insert(words.simplified(), message.simplified());
  note->setProperty(kSaidByMessage, marks);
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
