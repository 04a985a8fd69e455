#pragma once
// For the start-up timing: once a window has painted for the first time, the
// next turn of the event loop prints the wall-clock time in microseconds since
// the epoch (bash's $EPOCHREALTIME clock) and the processor time the process
// has used so far (user + system, microseconds), and ends the program. The
// teardown after that is not timed. Processor time tells the program's own
// work apart from waiting on a busy machine.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

class QuitWhenShown : public QObject {
 public:
  explicit QuitWhenShown(QWidget* w) : QObject(w) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        const auto us = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
        std::printf("%lld %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                    us(r.ru_utime) + us(r.ru_stime));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(o, e);
  }

 private:
  bool done_ = false;
};
