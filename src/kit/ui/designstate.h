#pragma once
// A window's controls as its constructor made them (its design), taken once
// and put back in place, so that a window unloaded and loaded again can be
// filled anew without making its controls again: every control of the
// design back in its place, size, visibility, enabled state, colours, font,
// words (text, title, caption, picture, tip, accessible name and
// description), a field's text with nothing typed in it left to undo,
// frame, buddy and marks (dynamic properties), in its design order among
// its siblings; every control a run made in it since destroyed;
// and nothing posted to them left to run.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace kit {

class DesignState {
 public:
  DesignState();
  ~DesignState();
  DesignState(const DesignState&) = delete;
  DesignState& operator=(const DesignState&) = delete;

  // Takes the design of `window` and everything in it as it stands now.
  void take(QWidget* window);
  // Puts it back. False, with nothing changed, where a control of the design
  // is gone or stands under another parent: the window must be made anew.
  bool restore(QWidget* window) const;

 private:
  struct Control;
  std::vector<Control> controls_;
};

}  // namespace kit
