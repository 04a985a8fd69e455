#pragma once
#include <QEvent>

namespace kit {

// Whether an event is the user's own input: a click, key, wheel turn, touch,
// pen or gesture, or the context-menu request one makes. Refused while a
// handler waits, never held back to be delivered after the wait.
bool isUserInput(QEvent::Type type);

}  // namespace kit
