// How soon a key typed fast shows in a field: twenty digits typed at once
// by xdotool on a real X server, the program's key rule installed
// (kit/ui/freshkeys.h), each digit timed from its key (the X server's
// stamp) and, where a screen reader's stand-in listens, from the stand-in's
// answer to it (scripts/listen_keys.py writes each answer's time) to the
// moment the field painted it. Run by scripts/key-latency.sh, which runs it
// without a listener and with one answering at once, in 60 ms, in 150 ms
// and not at all (stopped); KARVELL_KEY_ROUNDS rounds each (default 10).
// With a listener each round is typed twice: the digits alone, then with a
// tap of Insert (the reader's modifier, which the stand-in takes) after the
// tenth, whose digit after it is timed apart. KARVELL_KEY_DELAY spaces the
// keys (ms; default 0).
//
// The X server stamps a key with CLOCK_MONOTONIC in ms (Xvfb's
// GetTimeInMillis), the clock of std::chrono::steady_clock and of the
// stand-in's answers, so the three compare; the first lines printed check it.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <vector>
#include <xcb/xcb.h>

#include "kit/ui/freshkeys.h"
#include "kit/ui/keyboardrules.h"
#include "keys/waitfor.h"

namespace {

constexpr int kDeadlineMs = 20000;

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The X time of each key press the server sends, and when the program read it.
struct Presses : QAbstractNativeEventFilter {
  std::vector<double> stamped, read;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* e = static_cast<xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_KEY_PRESS) return false;
    const double now = nowMs();
    // The server's 32-bit ms put back on the full clock: the latest time at
    // or before now with those low 32 bits.
    const auto low = double(reinterpret_cast<xcb_key_press_event_t*>(e)->time);
    const double wrap = 4294967296.0;
    stamped.push_back(now - std::fmod(std::fmod(now, wrap) - low + wrap, wrap));
    read.push_back(now);
    return false;
  }
};

// A field that notes when each of its characters was first painted.
class TimedField : public QLineEdit {
 public:
  std::vector<double> shown;
  void clearTimes() { shown.clear(); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLineEdit::paintEvent(e);
    const double now = nowMs();
    while (shown.size() < size_t(text().size())) shown.push_back(now);
  }
};

// The stand-in's answers to key presses since `from` (a line count): each
// digit's, and the first Insert's (-1 where none came).
struct Answers {
  std::vector<double> digits;
  double insert = -1;
};
Answers answersSince(const QString& dir, qsizetype from, qsizetype* lines) {
  Answers out;
  QFile f(dir + QStringLiteral("/answers"));
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QList<QByteArray> all = f.readAll().split('\n');
  qsizetype n = 0;
  for (const QByteArray& line : all) {
    if (line.isEmpty()) continue;
    if (n++ < from) continue;
    const QList<QByteArray> w = line.split('\t');
    if (w.size() != 3 || w[0] != "press") continue;
    if (w[1].size() == 1 && std::isdigit(w[1][0])) out.digits.push_back(w[2].toDouble());
    if (w[1] == "Insert" && out.insert < 0) out.insert = w[2].toDouble();
  }
  *lines = n;
  return out;
}

void setPace(const QString& dir, const char* pace) {
  QFile f(dir + QStringLiteral("/pace"));
  if (!*pace) {
    f.remove();
    return;
  }
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(pace);
}

struct Stats {
  std::vector<double> v;
  void add(double x) { v.push_back(x); }
  void print(const char* what) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
    std::printf("  %-34s median %6.1f  p95 %6.1f  max %6.1f ms  (%zu keys)\n", what, at(0.5), at(0.95), v.back(),
                v.size());
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kit::installKeyboardRules();
  kit::installFreshKeysRule();
  const int rounds = qEnvironmentVariableIsSet("KARVELL_KEY_ROUNDS") ? std::max(1, qEnvironmentVariableIntValue("KARVELL_KEY_ROUNDS")) : 10;
  Presses presses;
  app.installNativeEventFilter(&presses);
  QWidget window;
  auto* field = new TimedField;
  (new QVBoxLayout(&window))->addWidget(field);
  window.resize(300, 60);
  window.show();
  if (!waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, kDeadlineMs)) return 1;
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  if (!waitFor([&] { return window.isActiveWindow(); }, kDeadlineMs)) return 1;
  field->setFocus();

  const QString dir = qEnvironmentVariable("KARVELL_KEY_LISTENER_DIR");
  const bool listened = !dir.isEmpty();
  if (listened && !waitFor([] { return kit::screenReaderListensForKeys(); }, kDeadlineMs)) {
    std::fprintf(stderr, "the listener never registered\n");
    return 1;
  }
  const QByteArray digits = "12345678901234567890";
  // KARVELL_KEY_DELAY: ms between keys (default 0, all at once).
  const QStringList keyWords{QStringLiteral("key"), QStringLiteral("--delay"),
                             QString::number(qEnvironmentVariableIntValue("KARVELL_KEY_DELAY"))};
  QStringList plain = keyWords, tapped = keyWords;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    plain << QString(QLatin1Char(digits[i]));
    tapped << QString(QLatin1Char(digits[i]));
    if (i == 9) tapped << QStringLiteral("Insert");
  }

  std::vector<const char*> paces{""};
  if (listened) paces = {"", "60", "150", "stopped"};
  for (const char* pace : paces) {
    std::printf("%s\n", !listened ? "no listener"
                        : !*pace  ? "a prompt listener"
                        : *pace == 's' ? "a stopped listener (answers once the keys have shown)"
                                       : *pace == '6' ? "a listener answering in 60 ms"
                                                      : "a listener answering in 150 ms");
    Stats fromKey, fromAnswer, answered, read, span, afterTapFromKey, afterTapFromAnswer, afterTapFromTap;
    int beforeAnswer = 0;
    const int silencesBefore = kit::listenerSilences();
    for (int r = 0; r < rounds; ++r) {
      // The Insert tap only where the stand-in answers: stopped, it holds
      // every key for the registry's bound as the plain digits do.
      const bool tap = listened && *pace != 's';
      for (const QStringList* keys : tap ? std::vector{&plain, &tapped} : std::vector{&plain}) {
        field->clear();
        field->repaint();
        field->clearTimes();
        presses.stamped.clear();
        presses.read.clear();
        qsizetype before = 0;
        if (listened) answersSince(dir, 1 << 30, &before);
        // The listeners answer again after a stopped round.
        if (listened && !waitFor([] { return !kit::listenersSilent(); }, kDeadlineMs)) return 1;
        setPace(dir, pace);
        // Started, not waited for: the keys are read as they come.
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), *keys);
        if (!waitFor([&] { return field->shown.size() >= size_t(digits.size()); }, 2 * kDeadlineMs)) {
          std::fprintf(stderr, "the digits never all showed: %s\n", qPrintable(field->text()));
          return 1;
        }
        waitFor([&] { return xdotool.state() == QProcess::NotRunning; }, kDeadlineMs);
        if (field->text().toLatin1() != digits) std::printf("  out of order: %s\n", qPrintable(field->text()));
        Answers answers;
        if (listened) {
          setPace(dir, "");
          qsizetype lines = 0;
          if (!waitFor([&] { return answersSince(dir, before, &lines).digits.size() >= size_t(digits.size()); },
                       kDeadlineMs))
            return 1;
          answers = answersSince(dir, before, &lines);
        }
        // The presses the server stamped: the digits, and the Insert among them.
        std::vector<double> stamped = presses.stamped, readAt = presses.read;
        if (keys == &tapped && stamped.size() > 10) {
          stamped.erase(stamped.begin() + 10);
          readAt.erase(readAt.begin() + 10);
        }
        for (size_t i = 0; i < size_t(digits.size()) && i < stamped.size(); ++i) {
          fromKey.add(field->shown[i] - stamped[i]);
          read.add(readAt[i] - stamped[i]);
          if (listened) answered.add(answers.digits[i] - stamped[i]);
          if (listened && field->shown[i] >= answers.digits[i])
            fromAnswer.add(field->shown[i] - answers.digits[i]);
          else if (listened)
            ++beforeAnswer;
        }
        if (keys == &tapped && stamped.size() > 10) {
          afterTapFromKey.add(field->shown[10] - stamped[10]);
          afterTapFromAnswer.add(field->shown[10] - answers.digits[10]);
          if (answers.insert >= 0) afterTapFromTap.add(field->shown[10] - answers.insert);
        }
        span.add(field->shown.back() - stamped.front());
      }
    }
    read.print("key stamped to key read");
    answered.print("key stamped to listener's answer");
    fromKey.print("key stamped to digit shown");
    fromAnswer.print("answer to digit shown");
    span.print("first key to last digit shown");
    afterTapFromKey.print("after Insert: key to digit shown");
    afterTapFromTap.print("after Insert: Insert's answer to shown");
    afterTapFromAnswer.print("after Insert: its answer to shown");
    if (listened)
      std::printf("  digits shown before their answer: %d; the registry gave up: %d times\n", beforeAnswer,
                  kit::listenerSilences() - silencesBefore);
    std::fflush(stdout);
  }
  return 0;
}
