// How soon a key typed fast shows in a field: twenty digits typed at once
// by xdotool on a real X server, the program's key rule installed
// (kit/ui/freshkeys.h), each digit timed from its key (the X server's
// stamp) and, where a screen reader's stand-in listens, from the stand-in's
// answer to it (scripts/listen_keys.py writes each answer's time) to the
// moment the field painted it. Run by scripts/key-latency.sh, which runs it
// without a listener and with one answering at once, in 60 ms and not at
// all (stopped); KARVELL_KEY_ROUNDS rounds each (default 10).
// KARVELL_KEY_DELAY spaces the keys (ms; default 0).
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

// The stand-in's answers to presses of digits since `from` (a line count).
std::vector<double> answersSince(const QString& dir, qsizetype from, qsizetype* lines) {
  std::vector<double> out;
  QFile f(dir + QStringLiteral("/answers"));
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QList<QByteArray> all = f.readAll().split('\n');
  qsizetype n = 0;
  for (const QByteArray& line : all) {
    if (line.isEmpty()) continue;
    if (n++ < from) continue;
    const QList<QByteArray> w = line.split('\t');
    if (w.size() == 3 && w[0] == "press" && w[1].size() == 1 && std::isdigit(w[1][0])) out.push_back(w[2].toDouble());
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
  QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"),
                   QString::number(qEnvironmentVariableIntValue("KARVELL_KEY_DELAY"))};
  for (char d : digits) keys << QString(QLatin1Char(d));

  std::vector<const char*> paces{""};
  if (listened) paces = {"", "60", "stopped"};
  for (const char* pace : paces) {
    std::printf("%s\n", !listened ? "no listener"
                        : !*pace  ? "a prompt listener"
                        : *pace == 's' ? "a stopped listener (answers once the keys have shown)"
                                       : "a listener answering in 60 ms");
    Stats fromKey, fromAnswer, answered, read, span;
    int onTheBound = 0;
    const int boundsBefore = kit::listenerBoundsWaited();
    for (int r = 0; r < rounds; ++r) {
      field->clear();
      field->repaint();
      field->clearTimes();
      presses.stamped.clear();
      presses.read.clear();
      qsizetype before = 0;
      if (listened) answersSince(dir, 1 << 30, &before);
      setPace(dir, pace);
      // Started, not waited for: the keys are read as they come.
      QProcess xdotool;
      xdotool.start(QStringLiteral("xdotool"), keys);
      if (!waitFor([&] { return field->shown.size() >= size_t(digits.size()); }, kDeadlineMs)) {
        std::fprintf(stderr, "the digits never all showed: %s\n", qPrintable(field->text()));
        return 1;
      }
      waitFor([&] { return xdotool.state() == QProcess::NotRunning; }, kDeadlineMs);
      if (field->text().toLatin1() != digits) std::printf("  out of order: %s\n", qPrintable(field->text()));
      std::vector<double> answers;
      if (listened) {
        setPace(dir, "");
        qsizetype lines = 0;
        if (!waitFor([&] { return answersSince(dir, before, &lines).size() >= size_t(digits.size()); }, kDeadlineMs))
          return 1;
        answers = answersSince(dir, before, &lines);
      }
      for (size_t i = 0; i < size_t(digits.size()) && i < presses.stamped.size(); ++i) {
        fromKey.add(field->shown[i] - presses.stamped[i]);
        read.add(presses.read[i] - presses.stamped[i]);
        if (listened) answered.add(answers[i] - presses.stamped[i]);
        // A digit shown before its answer went on at the bound.
        if (listened && field->shown[i] >= answers[i])
          fromAnswer.add(field->shown[i] - answers[i]);
        else if (listened)
          ++onTheBound;
      }
      span.add(field->shown.back() - presses.stamped.front());
    }
    read.print("key stamped to key read");
    answered.print("key stamped to listener's answer");
    fromKey.print("key stamped to digit shown");
    fromAnswer.print("answer to digit shown (answered first)");
    span.print("first key to last digit shown");
    if (listened)
      std::printf("  digits shown before their answer: %d; bounds waited: %d\n", onTheBound,
                  kit::listenerBoundsWaited() - boundsBefore);
    std::fflush(stdout);
  }
  return 0;
}
