#include "kit/ui/appearing.h"

#include "kit/ui/accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <vector>

namespace kit {
namespace {

ScreenReaderTap& tap() {
  static ScreenReaderTap t = nullptr;
  return t;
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

// Counts what the user does: each key and click is a new thing done.
quint64& inputSerial() {
  static quint64 n = 1;
  return n;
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

// Pure red, as the windows show what fails (0x0000FF, a darker 0x0000C0).
bool isRed(const QColor& c) { return c.red() >= 0xC0 && c.green() < 0x40 && c.blue() < 0x40; }

// Said first: a verdict that fails, in red letters or on a red ground; then
// the other verdicts; then the notes.
int groupOf(const QLabel* l) {
  if (l->property(kTold).toInt() != int(Told::Verdict)) return 2;
  const QPalette& p = l->palette();
  const bool red = isRed(p.color(QPalette::WindowText)) || (l->autoFillBackground() && isRed(p.color(QPalette::Window)));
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
  QStringList said;
  for (const Appeared& a : now) {
    const QString prompt = promptOf(a.label);
    const QString words = prompt.isEmpty() ? a.words : prompt + QLatin1Char(' ') + a.words;
    if (!said.contains(words)) said << words;
  }
  QAccessibleInterface* teller = tellerOf(now.front().label->window());
  teller->object()->setProperty(kTellerWords, said.join(QLatin1Char(' ')));
  QAccessibleEvent shown(teller, QAccessible::ObjectShow);
  tellScreenReader(&shown);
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

class AppearingRule : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress) ++inputSerial();
    if ((t != QEvent::Show && t != QEvent::Hide && t != QEvent::Paint) || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (t == QEvent::Show && !w->isWindow() && screenReaderListens()) madeAnew(w);
    if (w->property(kTold).isValid()) {
      auto* l = static_cast<QLabel*>(w);
      if (t == QEvent::Paint) drawn(l);
      else if (t == QEvent::Hide) l->setProperty(kToldWords, QString());
    }
    return false;
  }

 private:
  // The control's accessible object is dropped as it shows: Qt makes a new
  // one, with a new identity, as it tells the reader the control shows.
  static void madeAnew(QWidget* w) {
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
  }
};

}  // namespace

void tellWhatAppears() {
  static AppearingRule* rule = [] {
    auto* r = new AppearingRule;
    r->setParent(qApp);
    qApp->installEventFilter(r);
    return r;
  }();
  Q_UNUSED(rule);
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
  QAccessible::updateAccessibility(e);
}

bool screenReaderListens() { return tap() || QAccessible::isActive(); }

void listenAsScreenReader(ScreenReaderTap t) { tap() = t; }

}  // namespace kit
