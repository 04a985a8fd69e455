#pragma once
// Keys a person pressed before a question showed, and keys still held as a
// window closes. One rule, installed once on the application, holds for every
// window of the program:
// - Every key of the window system's reaches the rule once, before Qt's
//   accessibility bridge, with the X server's stamp (its time, where the
//   pointer was and the buttons down then, the window that had the
//   keyboard); it leaves once, in order, to the control with the keyboard
//   in that window, or is held or dropped as below. Where a screen reader
//   listens for keys, each key is offered to its listeners as it comes, by
//   its own name (one they take goes no further); it and what follows wait
//   for its answer, however long it takes, later keys offered meanwhile,
//   and go on in order, each as its answer comes. A key whose answer never
//   comes (the accessibility registry gave up on the reader, about 3 s; the
//   bus's 25 s bound) goes on as not taken where it can be no reader's
//   command, and is dropped where it can be one: the reader's modifier
//   (Insert, KP_Insert, Caps_Lock), a key pressed while one is down, a
//   keypad key the reader binds alone (NumLock off: KP_Home ... KP_Next,
//   KP_Begin, KP_Insert, KP_Delete, KP_Enter, KP_Add, KP_Subtract,
//   KP_Multiply, KP_Divide). The bridge never makes a second, unstamped
//   copy of a key.
// - A question, warning or dialog (every QDialog, the kit's message boxes and
//   Qt's own, every modal window, every message window, every kit::Form with
//   dialog buttons) takes only the keys pressed after it was on the screen
//   long enough to be read. A key pressed earlier (with the key that opened
//   it, or held across its opening) answers nothing there: its press, its
//   auto-repeats and its release are taken away, and so is a shortcut it
//   would fire (Alt+Y). A key is judged by its own time (the window system's
//   event time, ms) against the window system's time when the window was on
//   the screen; where the window system cannot tell its time (no X server:
//   Wayland, the offscreen platform) or the key carries none (0), by the
//   program's own clock: when the key reached the program against when the
//   window was painted. Nothing taken away comes later.
// - Text is no answer: a key that edits the text of the dialog's focused
//   field (a character, the space among them, Backspace, Delete, Left, Right,
//   Home, End) reaches it whenever it was typed after the dialog showed, so a
//   name typed as the dialog opens arrives whole. Return there presses the
//   default button and is held back like any answer. In a dialog that asks
//   no question (a form of fields and lists: not a message box nor a message
//   window) Tab and Shift+Tab move the focus as typed, in order with the
//   letters.
// - A key still held when the active window hides (a question answered by its
//   press, a window closed by Escape) acts on nothing until it is let go: its
//   auto-repeats and its release reach no window.
// - A close the window system requests (the close box, Alt+F4, a window
//   manager's close) begins at one moment: the Alt of Alt+F4 going down, the
//   pointer pressing the close box (a window manager's own close has only
//   its own). A key pressed before it stays typed, even one still held down
//   as the close comes. A key pressed after the Alt types nothing; one
//   pressed while the pointer held the close box (on an X server, a pointer
//   button down in the key's state that the program never saw pressed, the
//   pointer, where the key's stamp puts it, on the program's window or its
//   frame) is held, and the close
//   takes it back before the window asks whether to close: the quit
//   question names it and the field it was typed into (takeCloseNote). Such
//   a key pressed as the window manager passes on a press of the program's
//   own window late goes on after that press. A key pressed while the
//   pointer holds another program's window (an on-screen keyboard) is that
//   program's, typed at once.
// - A button a person pressed (Space, the pointer) acts as it is let go: the
//   keys pressed in between are rolled over the press and go, in order,
//   where they would have gone had it been let go first (the window the
//   click opens, the field a window it closes hands the cursor back to),
//   judged there by their own time as below.
// - Keys typed while the keyboard passes from one window to another (after
//   a key or click that opens a window, or after the active window closed,
//   until a window is active and what closed the last one has run) are
//   held, then given in order to the window that has become active, through
//   its window as the window system gives them, and judged there by their
//   own time as above: text goes into its field, an answer typed ahead
//   answers nothing. A key typed after the pointer pressed into another of
//   the program's windows meanwhile (not the second press of a double
//   click) goes to that window instead, where the press put the cursor,
//   and that window takes the keyboard once the one opened has had it.
//   On an X server the keyboard goes to the window that
//   takes it after a close (kit/ui/keyboardafterclose.h) before the closing
//   window leaves the screen; where no window manager runs, the program
//   gives the keyboard to a window a key, a click or an assistive tool's
//   action (runAssistiveAction) opened, and to a window
//   it shows while no window has the keyboard (its first). Under an input
//   method (IBus) a key held that the method never had (typed where no
//   text is taken) goes through it as it leaves, in order, so what it
//   composes lands on its letter.
// - No click acts before a key pressed ahead of it: a press of the pointer
//   (or a turn of the wheel) made after a key that is held waits behind it,
//   with the pointer's input after it, and goes in order once the keys
//   before it have gone.
// The keys a test sends straight to a widget (QTest) are the program's own
// and pass; modifier keys (Shift, Ctrl, Alt, ...) pass.
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace kit {

// Installs the rule on the running QApplication; a second call does nothing.
void installFreshKeysRule();

// Marks `window` as a dialog for the rule above (kit::Form::setDialogButtons
// does it for every window with dialog buttons).
void takesFreshKeysOnly(QWidget* window);

// What the close the window system requested took back from a field (the
// keys pressed with it, and the field by its prompt), for the quit question
// that close asks; "" where it took nothing. Given once, while that close is
// handled.
QString takeCloseNote();

// Runs `act`, an assistive tool's action on the control `on` (a screen
// reader's press of a button, through the accessibility interface), as an
// input of its own, as a key or a click is: a window it opens takes the
// keyboard as one they open, with or without a window manager, and a push
// button it presses (which clicks 100 ms later, as Qt animates a press)
// holds the keys typed meanwhile as a button a person holds down does, and
// they go where its click sends them.
void runAssistiveAction(QObject* on, const std::function<void()>& act);

// A key reaching the program now counts in `window` (a window that asks
// nothing takes every key): a dialog is so once painted and kReadingMs have
// passed on the program's clock.
bool takesKeysNow(const QWidget* window);

// The window system's time now (the clock of QKeyEvent::timestamp(), ms): an
// X server's, asked in one round trip; 0 where it cannot be known.
quint64 windowSystemTime();
// Replaces the window system's clock (tests of keys stamped by hand); an
// empty function puts the platform's own back.
void setWindowSystemClock(std::function<quint64()> clock);

// A screen reader listens for the program's keys (Qt's accessibility bridge
// would take them): each key is offered to it as it leaves the rule.
bool screenReaderListensForKeys();

// A key, or input behind it, waits for the answer of a screen reader's
// listeners it was offered to.
bool inputWaitsForListeners();
// How often the accessibility registry gave up waiting for a listener's
// answer to a key, so far (the keys it answered "not taken" after that, until
// the listeners answered again, count with it).
int listenerSilences();
// The registry has given up on a listener that has not answered since: a
// key answered "not taken" now counts as unanswered.
bool listenersSilent();

// The name a key is offered to a screen reader's listeners under, as AT-SPI
// names keys: the text it types where that is printable ("4", "*", "é"),
// else its X keysym's name ("F1", "KP_Enter", "KP_Insert", "space",
// "ISO_Left_Tab", "dead_acute").
QString keyNameForListeners(const QKeyEvent& k);

// A key typed with the pointer at `at` (on the screen, as the X server
// stamped the key) was typed on one of the program's windows or on the frame
// a window manager put round one, not on another program's window lying
// above it there (an on-screen keyboard).
bool typedOnTheProgram(QPoint at);

// How long after a window is on the screen a key pressed there counts: a
// person's fastest reaction to something seen takes about 200 ms, so a key
// pressed sooner was on its way before the window could be read.
inline constexpr quint64 kReadingMs = 150;

}  // namespace kit
