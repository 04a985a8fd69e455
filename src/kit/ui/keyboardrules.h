#pragma once
// What the keyboard does and how the focus shows, by one rule for every
// window of the program (module windows, results, the main menu, the start
// screen, message boxes), installed once on the application before the first
// window is made:
// - Return and the keypad's Enter press the push button or tool button that
//   has the focus. A button Qt presses on Return itself (an auto-default
//   button of a dialog, a window's default button) is left to Qt, so it is
//   pressed once. On an option not yet chosen they choose it, as Space does;
//   on the chosen one they go on to the window. A field, list or drop-down
//   list keeps its own Enter.
// - Alt with a letter (Alt without Ctrl) never types into a field nor moves a
//   list's choice, whatever is selected there; a mnemonic or shortcut bound
//   to it runs as before (shortcuts are tried before the key reaches the
//   field). AltGr types: Windows sends it as Ctrl+Alt, X11 as the group
//   switch.
// - Every window marks the control with the focus from the moment it shows,
//   as it does after a Tab, and keeps the mark whatever moves the focus.
// - The mark is a frame 2 px wide in the palette's highlight colour, or in
//   black or white where the highlight would not stand out 3:1 from what is
//   next to it (a grey window, a coloured frame; WCAG 2.4.11): along
//   the edge of a push button, tool button or drop-down list, on the frame of
//   a list, around the caption of a check box or option. It is drawn inside
//   the control, so nothing moves or is cut for it. A field keeps the style's
//   own mark (its frame in the highlight colour, and the text cursor).
// - A window that opens with the cursor in a field has the field's text
//   selected, so that what is typed replaces it (kit/ui/focusorder.h).
class QWidget;

namespace kit {

// Installs the rules above on the running QApplication; a second call does
// nothing. The program's start-up and the test main call it.
void installKeyboardRules();

// Whether the control with the focus in `window` shows its mark (a key
// press is not needed for it).
bool marksFocus(const QWidget* window);

}  // namespace kit
