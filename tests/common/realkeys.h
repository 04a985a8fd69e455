#pragma once
// Keys sent through a real X server (scripts/on-xvfb.sh runs these tests on
// an Xvfb of its own): xdotool presses them as a keyboard does, the server
// auto-repeats a key held down and Qt's X connection marks the repeats, as
// on a user's desktop.
#include <QString>
#include <QStringList>
#include <functional>

namespace testkit {

// Why real keys cannot be sent here (no X display, no xdotool): the test
// skips itself with this reason. Empty where they can.
QString realKeysMissing();

struct HeldKey {
  int repeats = 0;         // auto-repeated presses Qt delivered meanwhile
  QStringList shown;       // every message box that showed, in order
  QString upAfterRelease;  // the box still up once the key was let go
  bool answered = false;   // the answering press was sent and no box is up
};

// Holds `key` (an xdotool key name: "Return") down for `ms` milliseconds
// (key down, sleep, key up), the event loop running meanwhile as for a
// person's hand, so that a wait the key opens runs in it. Once the key is
// up, `released` runs (the box the key opened, if any, still waiting) and
// then `answer` is pressed once, fresh; the loop runs until no message box
// is up, 15 s at most.
HeldKey holdKeyOnX(const QString& key, int ms, const QString& answer, const std::function<void()>& released);

}  // namespace testkit
