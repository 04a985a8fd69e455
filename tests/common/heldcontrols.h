#pragma once
// What an assistive tool makes a hidden or greyed control do through the
// program's accessibility interfaces, which reach controls the keys and the
// pointer cannot: every action by name (a press, a toggle, the focus, a
// drop-down opened), a caret, every edit of its text, a choice in its list.
#include <QStringList>

class QWidget;

namespace testkit {

// What the calls above did to `w` that the keys and the pointer could not
// have: "press pressed it", "insert left 7350". Empty where it took none.
QStringList heldControlTook(QWidget* w);

// Every control of `window` hidden (itself or a frame it stands in) or
// greyed, as it stands, asked the calls above: what each took, as
// "<control>: <what>". `asked` counts the controls asked.
QStringList heldControlsTook(QWidget* window, int* asked = nullptr);

}  // namespace testkit
