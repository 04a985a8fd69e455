/*
 * Puts text questions and out-of-range calls to the accessible text of a window's controls and
 * returns the wrong answers as strings. unansweredTextQuestions walks the window and its child
 * widgets, checks each answer against the control's full text, then runs the table of
 * outOfRangeCalls through outOfRangeCallDid, which compares the control's state before and after.
 * A Watchdog thread runs beside the whole walk: it is told of each question just before it is
 * asked, and aborts the program when the count of questions stands still. The out-of-range calls
 * come last for a control, because one that is not refused may change its text.
 */
#include "textquestions.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSet>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <climits>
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
          // The first pass only records the count, as ~0UL matches no count reached here. If 5 is
          // recorded at 60 s and question 6 is asked at 61 s, the pass at 120 s sees a new count
          // and goes on, and the one at 180 s aborts: a hang is caught one to two minutes after it
          // begins.
          for (unsigned long seen = ~0UL; !done_; seen = count_.load()) {
            if (wake_.wait_for(lock, std::chrono::seconds(60), [&] { return done_; })) break;
            if (count_.load() != seen) continue;
            std::fprintf(stderr, "No answer in a minute to %s: %s offset %d boundary %d\n", control_.c_str(),
                         side_ == 0   ? "before"
                         : side_ == 1 ? "at"
                         : side_ == 2 ? "after"
                                      : "out-of-range call",
                         offset_.load(), type_.load());
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      // Set under the lock, so the thread cannot find done_ false and then miss the notification
      // before it sleeps.
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // The control and its text, once; then each question asked of it.
  void asking(std::string control) {
    // The thread reads the string under the same lock; its wait releases the mutex, so this does
    // not block for the minute.
    std::lock_guard lock(mutex_);
    control_ = std::move(control);
  }
  void question(int side, int offset, int type) {
    side_ = side;
    offset_ = offset;
    type_ = type;
    // Raised last, and on each call, so that a repeat of the same three values still counts as a
    // new question, as with the out-of-range calls.
    ++count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string control_;
  // Atomic because question() writes them without the lock while the thread may read them.
  std::atomic<int> side_ = 0, offset_ = 0, type_ = 0;
  std::atomic<unsigned long> count_ = 0;
  bool done_ = false;
  // Declared last, so that the mutex, the condition and the counters exist before the thread
  // starts using them.
  std::thread thread_;
};

QString nameOf(QWidget* w, QWidget* window) {
  return w == window ? window->objectName() : window->objectName() + QLatin1Char('/') + w->objectName();
}

QString pieceOf(QAccessibleTextInterface* t, int n) { return t->text(0, n); }

// What a control shows an assistive tool of its text, caret and selection.
QString stateOf(QAccessibleInterface* a) {
  QAccessibleTextInterface* t = a->textInterface();
  if (!t) return {};
  int start = 0, end = 0;
  // With no selection the range stays 0-0; of several, only the first is compared.
  if (t->selectionCount() > 0) t->selection(0, &start, &end);
  return QStringLiteral("\"%1\" caret %2 selection %3-%4")
      .arg(pieceOf(t, t->characterCount()))
      .arg(t->cursorPosition())
      .arg(start)
      .arg(end);
}

// A null rectangle counts as no answer; for another one its place does not matter, only that there
// was one.
QString rectAnswer(const QRect& r) { return r.isNull() ? QString() : QStringLiteral("a rectangle"); }

// Empty only when the piece is empty and both offsets are -1. The callers start them at 0, so an
// interface that leaves them untouched is reported as "" 0 0.
QString pieceAnswer(const QString& piece, int start, int end) {
  return piece.isEmpty() && start == -1 && end == -1 ? QString()
                                                      : QStringLiteral("\"%1\" %2 %3").arg(piece).arg(start).arg(end);
}

}  // namespace

// Built on the first call and shared after it. The lambdas copy the two helpers by value, since
// they outlive this function's locals. Calls that return nothing are followed by an empty string
// through the comma operator, and edits of a text that is not editable are skipped with the same
// empty answer. The text calls use the text interface unchecked, so the control must have one.
const std::vector<OutOfRangeCall>& outOfRangeCalls() {
  using I = QAccessibleInterface;
  auto edit = [](I* a) { return a->editableTextInterface(); };
  auto text = [](I* a) { return a->textInterface(); };
  // Edits only of an editable text; the other calls of any text.
  static const std::vector<OutOfRangeCall> calls = {
      {"insertText at 2147483647",
       [=](I* a, int) { return edit(a) ? (edit(a)->insertText(INT_MAX, QStringLiteral("abc")), QString()) : QString(); }},
      {"insertText at -1",
       [=](I* a, int) { return edit(a) ? (edit(a)->insertText(-1, QStringLiteral("abc")), QString()) : QString(); }},
      {"insertText past the end",
       [=](I* a, int n) { return edit(a) ? (edit(a)->insertText(n + 1, QStringLiteral("abc")), QString()) : QString(); }},
      {"insertText longer than the field takes",
       [=](I* a, int n) {
         const auto* field = qobject_cast<const QLineEdit*>(a->object());
         if (!field || !edit(a)) return QString();
         // One character more than fits: with a maximum of 10 and 4 already there, 7 are inserted
         // to make 11.
         edit(a)->insertText(n, QString(field->maxLength() - n + 1, QLatin1Char('7')));
         return QString();
       }},
      {"deleteText to 2147483647", [=](I* a, int) { return edit(a) ? (edit(a)->deleteText(0, INT_MAX), QString()) : QString(); }},
      {"deleteText from -1", [=](I* a, int) { return edit(a) ? (edit(a)->deleteText(-1, 1), QString()) : QString(); }},
      {"deleteText ending before it starts",
       [=](I* a, int n) { return edit(a) ? (edit(a)->deleteText(n, n - 1), QString()) : QString(); }},
      {"replaceText past the end",
       [=](I* a, int n) {
         return edit(a) ? (edit(a)->replaceText(n + 1, INT_MAX, QStringLiteral("abc")), QString()) : QString();
       }},
      {"replaceText ending before it starts",
       [=](I* a, int n) { return edit(a) ? (edit(a)->replaceText(n, n - 1, QStringLiteral("abc")), QString()) : QString(); }},
      {"setCursorPosition 2147483647", [=](I* a, int) { return (text(a)->setCursorPosition(INT_MAX), QString()); }},
      {"setCursorPosition -1", [=](I* a, int) { return (text(a)->setCursorPosition(-1), QString()); }},
      {"setSelection past the end", [=](I* a, int n) { return (text(a)->setSelection(0, 0, n + 1), QString()); }},
      {"setSelection from -1", [=](I* a, int) { return (text(a)->setSelection(0, -1, 0), QString()); }},
      {"setSelection ending before it starts", [=](I* a, int n) { return (text(a)->setSelection(0, n, n - 1), QString()); }},
      {"addSelection to 2147483647", [=](I* a, int) { return (text(a)->addSelection(0, INT_MAX), QString()); }},
      {"scrollToSubstring past the end", [=](I* a, int n) { return (text(a)->scrollToSubstring(n + 1, n + 2), QString()); }},
      {"text to 2147483647", [=](I* a, int) { return text(a)->text(0, INT_MAX); }},
      {"text from -1", [=](I* a, int n) { return text(a)->text(-1, n); }},
      {"text ending before it starts", [=](I* a, int n) { return text(a)->text(n, n - 1); }},
      {"characterRect at 2147483647", [=](I* a, int) { return rectAnswer(text(a)->characterRect(INT_MAX)); }},
      {"characterRect at -1", [=](I* a, int) { return rectAnswer(text(a)->characterRect(-1)); }},
      {"attributes at 2147483647",
       [=](I* a, int) {
         int start = 0, end = 0;
         const QString got = text(a)->attributes(INT_MAX, &start, &end);
         return pieceAnswer(got, start, end);
       }},
      {"textAtOffset 2147483647",
       [=](I* a, int) {
         int start = 0, end = 0;
         const QString got = text(a)->textAtOffset(INT_MAX, QAccessible::WordBoundary, &start, &end);
         return pieceAnswer(got, start, end);
       }},
  };
  return calls;
}

// The control must have a text interface. Its length is read afresh for each call, so the offsets
// stay outside the text even after an earlier call changed it; nothing is put back afterwards.
QString outOfRangeCallDid(QAccessibleInterface* a, const OutOfRangeCall& call) {
  const QString before = stateOf(a);
  const QString answer = call.call(a, a->textInterface()->characterCount());
  const QString after = stateOf(a);
  QStringList did;
  if (after != before) did << QStringLiteral("changed %1 to %2").arg(before, after);
  if (!answer.isEmpty()) did << QStringLiteral("answered %1").arg(answer);
  return did.join(QStringLiteral("; "));
}

QStringList unansweredTextQuestions(QWidget* window) {
  static const QAccessible::TextBoundaryType types[] = {
      QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
      QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
  static const char* const sides[] = {"before", "at", "after"};
  QStringList bad;
  Watchdog dog;
  QList<QWidget*> controls = window->findChildren<QWidget*>();
  // findChildren leaves out the window itself.
  controls.prepend(window);
  // One kind of interface answers alike for one text: each is asked once.
  QSet<QString> asked;
  for (QWidget* w : controls) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QAccessibleTextInterface* t = a ? a->textInterface() : nullptr;
    if (!t) continue;
    const QString text = t->text(0, t->characterCount());
    const int n = int(text.size());
    // The interface's dynamic type and the text, parted by a line break. A second label of the
    // same type reading "bar" is skipped, its out-of-range calls included.
    const QString kind = QString::fromLatin1(typeid(*a).name()) + QLatin1Char('\n') + text;
    if (asked.contains(kind)) continue;
    asked.insert(kind);
    dog.asking(QStringLiteral("%1 \"%2\"").arg(nameOf(w, window), text).toStdString());
    for (QAccessible::TextBoundaryType type : types)
      for (int side = 0; side < 3; ++side)
        for (int offset = -1; offset <= n + 1; ++offset) {
          dog.question(side, offset, int(type));
          // Offsets that no right answer has, so an interface that sets neither fails both tests
          // below.
          int start = -2, end = -2;
          const QString piece = side == 0   ? t->textBeforeOffset(offset, type, &start, &end)
                                : side == 1 ? t->textAtOffset(offset, type, &start, &end)
                                            : t->textAfterOffset(offset, type, &start, &end);
          bool right = false;
          // Offsets of -1 and -1 mean there is no such piece, which is accepted at any offset if
          // the piece is empty. Otherwise the range must be non-empty, lie in the text and hold
          // exactly the piece returned. A piece before must end by the offset, one after must
          // start beyond it, and one at it must contain it; the offset past the last character
          // belongs to the last piece, so for "abc" at 3 the range 0-3 is right. An empty text can
          // only be answered with -1 and -1.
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
    for (const OutOfRangeCall& call : outOfRangeCalls()) {
      // Side 3 makes the watchdog print "out-of-range call"; the two noughts carry no meaning.
      dog.question(3, 0, 0);
      const QString did = outOfRangeCallDid(a, call);
      if (!did.isEmpty()) bad << QStringLiteral("%1 \"%2\": %3 %4").arg(nameOf(w, window), text, QLatin1String(call.what), did);
    }
  }
  return bad;
}

}  // namespace testkit
