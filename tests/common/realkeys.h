#pragma once
// Keys sent through a real X server (scripts/on-xvfb.sh runs these tests on
// an Xvfb of its own): xdotool presses them as a keyboard does, the server
// auto-repeats a key held down and Qt's X connection marks the repeats, as
// on a user's desktop.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QObject;
class QProcess;
class QWidget;

namespace testkit {

// Why real keys cannot be sent here (no X display, no xdotool): the test
// skips itself with this reason. Empty where they can. Where they can, the
// X server's auto-repeat is turned on (a server may start with it off).
QString realKeysMissing();

// The question or warning showing (a message box, or the program's own
// message window), its text; empty when none shows.
QString questionUp();

// How a key meets a question: pressed with the key that opens it, before it
// shows, and let go at once; or held across it until the question has shown
// and the key has repeated there, then let go.
enum class Held { Tapped, Across };

struct KeyOverQuestion {
  QString key;  // xdotool's name: "Return", "space", "y", "alt+y"
  Held held;
};

// Y, Alt+Y, Return and Space, each let go at once and held across: the
// keys that answer a question by themselves.
const std::vector<KeyOverQuestion>& answeringKeys();
// "alt+y held across", for a test's trace.
std::string describe(const KeyOverQuestion& k);

struct QuestionRun {
  QStringList shown;       // every question that showed, in order
  QString upAfterRelease;  // the question still up once the key was let go and its release delivered
  int repeats = 0;         // the key's auto-repeats delivered while a question showed
  bool answered = false;   // the answer, pressed once the question could be read, left no question up
};

// Presses `k.key` with `opener` (xdotool's name of the key that opens the
// question; where it is empty, `open` runs once the key's press has reached
// the program, as a window system's close request would) and holds or lets
// go of it as `k.held` says, waiting for each premise (the question up, the
// repeats delivered, the release delivered) within a generous deadline, never
// for a fixed time. Then `whileUp` runs, and `answer` is pressed once the
// question can be read (kit::kReadingMs past its showing on the server's
// clock); the run ends when no question is up. A run that misses its
// deadline fails the test and closes what it opened.
QuestionRun keyOverQuestion(const QString& opener, const std::function<void()>& open, const KeyOverQuestion& k,
                            const QString& answer, const std::function<void()>& whileUp = {});

// The run answered nothing: `question` showed once and was still up once
// the key was let go (held across it, the key repeated there), and the
// answer pressed then closed it.
void expectAnsweredNothing(const QuestionRun& run, const KeyOverQuestion& k, const QString& question);

// Waits until a key pressed now counts in `window`: it is on the screen and
// the X server's time has passed kit::kReadingMs since it was. False when
// that does not come within the deadline.
bool waitUntilReadable(QWidget* window);

// Runs xdotool with `args` and waits for it (false when it failed).
bool xdotool(const QStringList& args);
// Starts xdotool with `args` and returns at once, for keys that open a
// window whose wait runs inside the key's handler: the test goes on from
// the event loop meanwhile. The process belongs to `owner`.
QProcess* startXdotool(const QStringList& args, QObject* owner);

// xdotool's words for a fast typist's rollover: `opener` pressed (a key's
// xdotool name, or "pointer" for the pointer's first button where the
// pointer stands), `next` pressed while it is down, `overlapMs` later the
// opener let go, then `next` let go. The button the opener presses acts as
// it is let go (Space, the pointer) or as it goes down (Return).
QStringList rolledOver(const QString& opener, const QString& next, int overlapMs);

// A window manager manages the screen (scripts/on-xvfb.sh with
// KARVELL_XVFB_WM): it activates windows, takes Alt+F4 and draws close boxes.
bool underWindowManager();

// The run asks for a stand-in for a screen reader listening for keys
// (scripts/on-xvfb.sh with KARVELL_XVFB_LISTENER): it listens, registered
// before the program started, or started now (once) where it registers
// after; and Qt's bridge would take the program's keys. Empty where none
// is asked for or it came; else why it never came.
QString keyListenerAsAsked();
// A stand-in for a screen reader listens (asked for by the run).
bool keyListenerAsked();
// How the stand-in answers each key from now on (scripts/listen_keys.py):
// "" at once, a number of milliseconds, or "stopped".
void setKeyListenerPace(const QString& pace);
// Waits until the screen reader's listeners answer again where the
// accessibility registry gave up on one (a stopped stand-in let go): a
// listener's "not taken" is its own again. False where that never comes
// within the deadline.
bool listenersAnswer();
// The keys the stand-in was told of so far, a line each ("press\t4",
// "release\tReturn"); it takes "*" (the keypad's multiply) for itself.
QStringList keysTheListenerHeard();

// Counts the auto-repeats of a key (xdotool's name) the window system
// delivers to `window`, before any rule of the program takes them away.
class RepeatsAt {
 public:
  RepeatsAt(const QString& key, QWidget* window);
  ~RepeatsAt();
  RepeatsAt(const RepeatsAt&) = delete;
  RepeatsAt& operator=(const RepeatsAt&) = delete;
  int count() const;

 private:
  struct Watch;
  Watch* watch_;
};

// Makes every event the X server has made so far reach the program's
// windows (a round trip, then the queue delivered).
void deliverWhatTheServerSent();

// The dead acute and the compose key (Multi_key) put on spare key codes of
// the X server's keyboard while it lives, as a keyboard with them has them:
// xdotool then types them as it types any key (it would otherwise map one
// for the moment, which Qt may read after the moment has passed). Qt has
// read the new keyboard once put() is true.
class DeadKeysOnTheKeyboard {
 public:
  DeadKeysOnTheKeyboard();
  ~DeadKeysOnTheKeyboard();
  DeadKeysOnTheKeyboard(const DeadKeysOnTheKeyboard&) = delete;
  DeadKeysOnTheKeyboard& operator=(const DeadKeysOnTheKeyboard&) = delete;
  bool put() const { return !codes_.empty(); }

 private:
  std::vector<unsigned char> codes_;
  unsigned char perCode_ = 0;
};

}  // namespace testkit
