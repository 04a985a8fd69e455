#include "kit/ui/appearing.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>
#include <algorithm>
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
// What a window's teller says now.
constexpr const char* kTellerWords = "kit_tellerWords";

// A label's words as a person reads them.
QString wordsOf(const QLabel* l) {
  if (!l->pixmap().isNull()) return {};
  const QString t = l->text();
  const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
  return (rich ? QTextDocumentFragment::fromHtml(t).toPlainText() : t).simplified();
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

// Where a label shows on the screen, for reading order.
QPoint placeOf(const QLabel* l) { return l->mapToGlobal(QPoint(0, 0)); }

// Says in one notification what appeared since the last time the event loop
// ran: each label still showing the words it appeared with.
void sayWhatAppeared() {
  std::vector<Appeared> now = std::exchange(appeared(), {});
  std::erase_if(now, [](const Appeared& a) { return !a.label || !a.label->isVisible() || wordsOf(a.label) != a.words; });
  if (now.empty() || !screenReaderListens()) return;
  std::stable_sort(now.begin(), now.end(), [](const Appeared& a, const Appeared& b) {
    const bool va = a.label->property(kTold).toInt() == int(Told::Verdict);
    const bool vb = b.label->property(kTold).toInt() == int(Told::Verdict);
    if (va != vb) return va;
    const QPoint pa = placeOf(a.label), pb = placeOf(b.label);
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  QStringList said;
  for (const Appeared& a : now)
    if (!said.contains(a.words)) said << a.words;
  QAccessibleInterface* teller = tellerOf(now.front().label->window());
  teller->object()->setProperty(kTellerWords, said.join(QLatin1Char(' ')));
  QAccessibleEvent shown(teller, QAccessible::ObjectShow);
  tellScreenReader(&shown);
}

// A told label as it is drawn: words it was not last said with appear.
void drawn(QLabel* l) {
  const QString words = wordsOf(l);
  if (words == l->property(kToldWords).toString()) return;
  l->setProperty(kToldWords, words);
  if (words.isEmpty()) return;
  if (appeared().empty()) QTimer::singleShot(0, qApp, sayWhatAppeared);
  appeared().push_back({l, words});
}

class AppearingRule : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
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

void tellScreenReader(QAccessibleEvent* e) {
  if (tap()) tap()(e);
  QAccessible::updateAccessibility(e);
}

bool screenReaderListens() { return tap() || QAccessible::isActive(); }

void listenAsScreenReader(ScreenReaderTap t) { tap() = t; }

}  // namespace kit
