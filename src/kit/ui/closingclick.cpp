#include "kit/ui/closingclick.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace kit {
namespace {

// When a press happened: the window system's time (ms) and the time it was
// handled here.
struct PressTime {
  quint64 stamp = 0;
  QElapsedTimer handled;

  void set(const QMouseEvent* e) {
    stamp = e->timestamp();
    handled.start();
  }
  // `e` comes within the double-click interval after this press.
  bool soonBefore(const QMouseEvent* e) const {
    const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (stamp != 0 && e->timestamp() != 0) return e->timestamp() >= stamp && e->timestamp() - stamp < interval;
    // Without the window system's times (an event made by the program):
    // the time each was handled; one with a time and one without are not
    // of one burst.
    if (stamp == 0 && e->timestamp() == 0) return handled.isValid() && quint64(handled.elapsed()) < interval;
    return false;
  }
};

class ClosingClickRule : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove: {
        // Each event reaches the filter at its window (QWindow) first and
        // then at the widget under the point, or at the widget alone when it
        // is sent there directly: taken away at the first.
        auto* m = static_cast<QMouseEvent*>(e);
        if (takenAway(m)) {
          m->accept();
          return true;
        }
        if (o->isWidgetType() && e->type() != QEvent::MouseMove) note(static_cast<QWidget*>(o), m);
        return false;
      }
      case QEvent::Hide:
        if (o->isWidgetType()) hidden(static_cast<QWidget*>(o));
        return false;
      default:
        return false;
    }
  }

 private:
  // The last button event a widget of a window received. It counts until
  // the event loop runs again: a window hidden after that (by a timer, by
  // the program's own clean-up) did not close on the click.
  void note(QWidget* w, const QMouseEvent* e) {
    lastWindow_ = w->window();
    held_ = e->buttons();
    if (e->type() != QEvent::MouseButtonRelease) lastPress_.set(e);
    if (forgetPosted_) return;
    forgetPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          forgetPosted_ = false;
          lastWindow_ = nullptr;
        },
        Qt::QueuedConnection);
  }

  void hidden(QWidget* w) {
    if (!w->isWindow() || w != lastWindow_) return;
    if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return;
    lastWindow_ = nullptr;
    armed_ = true;
    taken_ |= held_;
    from_ = lastPress_;
  }

  bool takenAway(const QMouseEvent* e) {
    if (!armed_) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (!from_.soonBefore(e)) {
          // A new press of a button means it was released meanwhile: the
          // release to come is this press's own.
          taken_ &= ~e->button();
          if (taken_ == Qt::NoButton) armed_ = false;
          return false;
        }
        // A third click as quick as the second is part of the same burst.
        taken_ |= e->button();
        from_.set(e);
        return true;
      case QEvent::MouseButtonRelease:
        if (!(taken_ & e->button())) return false;
        taken_ &= ~e->button();
        return true;
      default:
        return bool(e->buttons() & taken_);
    }
  }

  QPointer<QWidget> lastWindow_;
  bool forgetPosted_ = false;
  Qt::MouseButtons held_;
  PressTime lastPress_;
  bool armed_ = false;
  Qt::MouseButtons taken_;  // pressed, and their presses taken away or closing a window
  PressTime from_;          // the press the interval runs from
};

}  // namespace

void installClosingClickRule() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto* app = qApp;
  Q_ASSERT(app);
  app->installEventFilter(new ClosingClickRule(app));
}

}  // namespace kit
