#include "textquestions.h"

#include <QAccessible>
#include <QSet>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>

namespace testkit {
namespace {

// Stops the program, saying what was asked, when a question has had no
// answer for a minute: a hang would otherwise show only as the test run's
// time-out, naming nothing.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          for (unsigned long seen = ~0UL; !done_; seen = count_.load()) {
            if (wake_.wait_for(lock, std::chrono::seconds(60), [&] { return done_; })) break;
            if (count_.load() != seen) continue;
            std::fprintf(stderr, "No answer in a minute to %s: %s offset %d boundary %d\n", control_.c_str(),
                         side_ == 0 ? "before" : side_ == 1 ? "at" : "after", offset_.load(), type_.load());
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // The control and its text, once; then each question asked of it.
  void asking(std::string control) {
    std::lock_guard lock(mutex_);
    control_ = std::move(control);
  }
  void question(int side, int offset, int type) {
    side_ = side;
    offset_ = offset;
    type_ = type;
    ++count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string control_;
  std::atomic<int> side_ = 0, offset_ = 0, type_ = 0;
  std::atomic<unsigned long> count_ = 0;
  bool done_ = false;
  std::thread thread_;
};

QString nameOf(QWidget* w, QWidget* window) {
  return w == window ? window->objectName() : window->objectName() + QLatin1Char('/') + w->objectName();
}

}  // namespace

QStringList unansweredTextQuestions(QWidget* window) {
  static const QAccessible::TextBoundaryType types[] = {
      QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
      QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
  static const char* const sides[] = {"before", "at", "after"};
  QStringList bad;
  Watchdog dog;
  QList<QWidget*> controls = window->findChildren<QWidget*>();
  controls.prepend(window);
  // One kind of interface answers alike for one text: each is asked once.
  QSet<QString> asked;
  for (QWidget* w : controls) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* t = a ? a->textInterface() : nullptr;
    if (!t) continue;
    const QString text = t->text(0, t->characterCount());
    const int n = int(text.size());
    const QString kind = QString::fromLatin1(typeid(*a).name()) + QLatin1Char('\n') + text;
    if (asked.contains(kind)) continue;
    asked.insert(kind);
    dog.asking(QStringLiteral("%1 \"%2\"").arg(nameOf(w, window), text).toStdString());
    for (QAccessible::TextBoundaryType type : types)
      for (int side = 0; side < 3; ++side)
        for (int offset = -1; offset <= n + 1; ++offset) {
          dog.question(side, offset, int(type));
          int start = -2, end = -2;
          const QString piece = side == 0   ? t->textBeforeOffset(offset, type, &start, &end)
                                : side == 1 ? t->textAtOffset(offset, type, &start, &end)
                                            : t->textAfterOffset(offset, type, &start, &end);
          bool right = false;
          if (start == -1 && end == -1) right = piece.isEmpty();
          else if (0 <= start && start < end && end <= n && piece == text.mid(start, end - start))
            right = side == 0   ? end <= offset
                    : side == 1 ? (start <= offset && offset < end) || (offset == n && end == n)
                                : start > offset;
          if (!right)
            bad << QStringLiteral("%1 \"%2\": %3 offset %4 boundary %5 answered \"%6\" %7 %8")
                       .arg(nameOf(w, window), text, QLatin1String(sides[side]))
                       .arg(offset)
                       .arg(int(type))
                       .arg(piece)
                       .arg(start)
                       .arg(end);
        }
  }
  return bad;
}

}  // namespace testkit
