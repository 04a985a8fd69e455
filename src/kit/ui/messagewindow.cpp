#include "kit/ui/messagewindow.h"

#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/fieldaccessible.h"
#include "kit/ui/keptchildren.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace kit {
namespace {

constexpr const char* kTells = "kitTellsOnOpening";
// Set while a window opened by a click shows: its words are said once it
// holds the focus, not as it opens.
constexpr const char* kToldOnceFocused = "kitToldOnceFocused";

// Set while the whole of what a window says is worked out (heardOnOpening):
// its words as said, wherever they are said.
int& readingWhole() {
  static int n = 0;
  return n;
}

// A message's text too long for a label (a word wider than the box) shows in
// a read-only text view, which a screen reader does not read as the window
// opens: the window is labelled by it, so its text is said with the title.
bool isReadOnlyTextView(const QWidget* w) {
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->isReadOnly();
  return false;
}

// Only the controls that show are its children (kit/ui/keptchildren.h): a
// warnings window keeps the frames of the warnings it has not to say hidden.
class MessageWindowAccessible : public KeptChildren<QAccessibleWidget> {
 public:
  explicit MessageWindowAccessible(QWidget* w) : KeptChildren(w, QAccessible::AlertMessage) {}

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto rels = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && !wordsToldOnceFocused(widget()))
      for (QWidget* c : widget()->findChildren<QWidget*>())
        if (isReadOnlyTextView(c) && c->isVisibleTo(widget()))
          if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c)) rels.append({i, QAccessible::Label});
    return rels;
  }
};

QAccessibleInterface* messageWindowAccessible(const QString& cls, QObject* o) {
  if (!o || !o->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(o);
  // The program's message box is one whatever made it.
  if (cls == QLatin1String("QMessageBox") || (w->isWindow() && w->property(kTells).toBool()))
    return new MessageWindowAccessible(w);
  return nullptr;
}

void installFactory() {
  static const bool installed = (QAccessible::installFactory(messageWindowAccessible), true);
  Q_UNUSED(installed);
}

// Orca's reading of an alert: roles under which labels are parts of another
// control, not text of the window.
bool skipsInside(QAccessible::Role r) {
  switch (r) {
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::PopupMenu:
    case QAccessible::MenuBar:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ScrollBar: return true;
    default: return false;
  }
}

bool showing(QAccessibleInterface* a) {
  const QAccessible::State s = a->state();
  return !s.invisible && !s.offscreen && !a->rect().isEmpty();
}

void standingLabels(QAccessibleInterface* a, QList<QAccessibleInterface*>& out) {
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* c = a->child(i);
    if (!c || !c->isValid() || !showing(c) || skipsInside(c->role())) continue;
    if (c->role() == QAccessible::StaticText && c->relations().isEmpty()) out << c;
    standingLabels(c, out);
  }
}

// Watches, while its box shows, for another window of the program being
// shown or raised, and raises the box again after it.
class KeepAbove : public QObject {
 public:
  explicit KeepAbove(QWidget* box) : QObject(box), box_(box) { box->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == box_) {
      if (e->type() == QEvent::Show) qApp->installEventFilter(this);
      else if (e->type() == QEvent::Hide) qApp->removeEventFilter(this);
      return false;
    }
    const bool activated = e->type() == QEvent::WindowActivate;
    if (e->type() != QEvent::Show && e->type() != QEvent::ZOrderChange && !activated) return false;
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || w == box_ || box_->isAncestorOf(w) || !box_->isVisible()) return false;
    // Pop-ups and tips pass, and a modal window opened later: it holds the
    // user now.
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || w->windowModality() != Qt::NonModal)
      return false;
    // A window the user goes to beside a box that does not wait stays his.
    if (activated && !modal()) return false;
    if (!pending_) {
      pending_ = true;
      // After the handler that showed the window has raised it, too.
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        if (!box_->isVisible()) return;
        box_->raise();
        if (modal()) box_->activateWindow();
      });
    }
    return false;
  }

 private:
  bool modal() const { return box_->isModal() || box_->windowModality() != Qt::NonModal; }

  QWidget* box_;
  bool pending_ = false;
};

// A screen reader handles a pointer's press a moment after it (the
// accessibility registry finds the button down when it next polls, every
// 100 ms), and Orca, handling it once a window the click opened has become
// active, takes that window for the active one silently, cutting short what
// it says, and then ignores the window's own activation: a message opened by
// a click was heard as its button alone ("OK push button."). Whether it
// does depends on which it handles first, which the program cannot know: it
// read most openings whole, and the message was then heard twice. So a
// window opened by a click says its words once, whichever way the reader
// took its opening: while it shows, the labels it says label the window
// (and the window is labelled by no text view), so a reader reading its
// opening says its title, and once it holds the focus (the reader has its
// opening and its button by then) its words are said as a notification,
// after what the reader says of the opening. Opened by a key or a reader's
// own "press", its opening says them. A window the window system closes
// (its close box, a window manager's close) counts as a click: a question
// that close asks is told so (kit/ui/appearing.h).
class SaidOnceAfterAClick : public QObject {
 public:
  explicit SaidOnceAfterAClick(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    // Its words are told as it first becomes active (kit/ui/appearing.h:
    // with what the same click made appear).
    if (e->type() == QEvent::Show) window_->setProperty(kToldOnceFocused, lastDoneWithThePointer());
    else if (e->type() == QEvent::Hide) window_->setProperty(kToldOnceFocused, false);
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

bool wordsToldOnceFocused(const QWidget* window) {
  return readingWhole() == 0 && window && window->property(kToldOnceFocused).toBool();
}

namespace {
}  // namespace

void keepAbove(QWidget* box) {
  if (box->property("kitKeptAbove").toBool()) return;
  box->setProperty("kitKeptAbove", true);
  new KeepAbove(box);
}

void takesFocusOnOpening(QWidget* window) {
  // Raised and made active as the event loop next runs: after the run that
  // showed it has shown its other windows.
  struct OnShow : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
      if (e->type() == QEvent::Show)
        QTimer::singleShot(0, watched, [w = static_cast<QWidget*>(watched)] {
          if (!w->isVisible()) return;
          w->raise();
          w->activateWindow();
        });
      return false;
    }
  };
  window->installEventFilter(new OnShow(window));
}

void tellsOnOpening(QWidget* window) {
  installFactory();
  // Its labels and text views as the program's windows give them (a label
  // of a message opened by a click labels it while it shows).
  describeValuesToScreenReaders();
  describeFieldsToScreenReaders();
  tellWhatAppears();
  window->setProperty(kTells, true);
  new SaidOnceAfterAClick(window);
  // A screen reader that listened while the window was begun may hold the
  // plain window's interface already: made again, it is the alert's.
  if (QAccessible::isActive())
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
        a && !dynamic_cast<MessageWindowAccessible*>(a))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
}

bool isMessageWindow(const QWidget* window) {
  return window && (qobject_cast<const QMessageBox*>(window) || window->property(kTells).toBool());
}

namespace {

// What a reader says of a window as it becomes active: the labels it is
// labelled by, its name where they do not say it, and for an alert or a
// dialog the labels that stand on its own; with its name, or only what
// follows it.
QString said(QWidget* window, bool withName) {
  installFactory();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
  if (!a) return {};
  ++readingWhole();
  const QString name = a->text(QAccessible::Name).simplified();
  QStringList said;
  // The labels the window is labelled by, then its name where they do not say it.
  QStringList labels;
  for (const auto& [by, relation] : a->relations(QAccessible::Label))
    if (by && !by->text(QAccessible::Name).simplified().isEmpty()) labels << by->text(QAccessible::Name).simplified();
  said << labels;
  if (withName && !name.isEmpty() && labels.join(QLatin1Char(' ')) != name) said << name;
  QList<QAccessibleInterface*> standing;
  if (a->role() == QAccessible::AlertMessage || a->role() == QAccessible::Dialog) standingLabels(a, standing);
  --readingWhole();
  std::stable_sort(standing.begin(), standing.end(), [](QAccessibleInterface* x, QAccessibleInterface* y) {
    const QRect rx = x->rect(), ry = y->rect();
    return rx.y() != ry.y() ? rx.y() < ry.y() : rx.x() < ry.x();
  });
  for (QAccessibleInterface* l : standing) {
    const QString text = l->text(QAccessible::Name).simplified();
    QAccessibleInterface* parent = l->parent();
    if (text.isEmpty() || text == name || (parent && text == parent->text(QAccessible::Name).simplified())) continue;
    // A label of one or two words is taken for a control's caption.
    if (text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() < 3) continue;
    if (name.contains(text)) continue;
    said << text;
  }
  return said.join(QLatin1Char(' '));
}

}  // namespace

QString heardOnOpening(QWidget* window) { return said(window, true); }

QString wordsOf(QWidget* window) { return said(window, false); }

}  // namespace kit
