#pragma once

namespace kit {

// A wait inside a handler (a message box or question waiting for its answer,
// a file dialog, DoEvents) runs the event loop, so other handlers run before
// the waiting one resumes: the press action of the accessibility interface
// (voice control, switch access) reaches a window's buttons although the box
// blocks the mouse and the keys. While any such wait is open, a window that
// is unloaded runs Form_Unload, hides and leaves the registry at once, but is
// destroyed only after the last wait has ended, so no handler ever resumes in
// a destroyed window. Every nested event loop of the program is held in one.
class HandlerWait {
 public:
  HandlerWait();
  ~HandlerWait();
  HandlerWait(const HandlerWait&) = delete;
  HandlerWait& operator=(const HandlerWait&) = delete;
  // A wait is open somewhere on the stack.
  static bool open();
};

}  // namespace kit
