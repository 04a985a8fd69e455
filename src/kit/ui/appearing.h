#pragma once
// What a listening screen reader is told as a window shows things in place,
// by one rule for every window:
// - a control shown (a results frame Execute shows, and everything in it) is
//   a new object to the reader. Qt 6.4 tells a reader that a control is
//   "showing" but never that it is "visible", and a reader that met the
//   control hidden (Orca through libatspi's cache: every event it hears makes
//   it read the states of the control it is about) keeps it "not visible"
//   for good; its line-by-line and pointer reviews skip what is not both,
//   with all it holds. Made anew, the control is read afresh as it shows;
// - a note or a verdict a run shows (tellAsItAppears) is said as it
//   appears: shown, or its words changed while it shows, as a person sees
//   it appear, and again each time a run writes it, though its words stay
//   (the user pressed Execute and waits for them); once for each thing the
//   user does (a key or a click), however often the run draws it meanwhile.
//   What appears at once is said in one breath: the failing verdicts (shown
//   red) first, then the other verdicts, then the notes, each group window
//   by window (in the order the run drew them), top to bottom and left to
//   right; a label with a prompt is said with it ("Overstressed points:
//   highlighted."), and words shown twice at once (a verdict copied into
//   another window) are said once. The reader is told by a notification (a
//   role Orca 43 speaks as it shows, after what it is saying; Qt 6.4 has no
//   announcement to send). It is told once the windows the same key or
//   click showed are drawn (a new window is drawn a moment after those on
//   view), and where that key or click opened an alert (a message, the
//   flange warnings), once the alert is the active window, after its words:
//   a screen reader stops speaking as the window it holds active loses
//   that and reads the window made active first; words told before the
//   alert opened are told again then, whole.
// - what else changes is told as a person sees it change, once, when the
//   event loop next runs: nothing of a control that does not show (a hidden
//   window's labels, a developer window's fields), a control shown or hidden
//   told alone and not each control in it, a label's new name only to a
//   reader that holds the old one (a screen reader speaks no label's
//   description, so none is told), and a field the program writes told its
//   text once, however often the run wrote it meanwhile. Qt 6.4 tells a
//   reader of each label written, shown or hidden, visible or not, and the
//   caption writers write hundreds at an Execute: Orca drops events once a
//   hundred wait ("DELUGE"), the notification of the verdicts among them.
#include <QString>

class QAccessibleEvent;
class QLabel;
class QWidget;

namespace kit {

// Installs the rules above; a second call does nothing. Every window runs it
// as it is made.
void tellWhatAppears();

// Tells now what the rule above holds to tell when the event loop next runs
// (a new key or click comes first).
void tellWhatChanged();

// A label whose name may read otherwise now (a caption beside it changed):
// a reader that holds its old name is told, by the rule above.
void tellNameIfChanged(QLabel* l);

enum class Told { Note, Verdict };
// Marks a label whose words a run writes through a caption sheet (a window
// shows or hides it, or writes it blank, as the run calls for) as one said
// as it appears.
void tellAsItAppears(QLabel* l, Told kind = Told::Note);
// A label no longer said as it appears (a row of a results table the run
// left unused, which shows its noughts).
void stopTelling(QLabel* l);
// A run wrote `written` (its words, or showed it): the marked labels it is
// or holds are said again as they are next drawn, their words unchanged.
// applyCaptions calls it for what a caption sheet writes or shows; a window
// that writes a verdict itself hides it as the run starts instead.
void sayAgainWhenDrawn(QWidget* written);

// A note whose fact a message of the same run says in other words (the
// external pressure window's "Below chart temp. Lowest curve used" beside
// its message that the lowest curve stood in): while the note shows `words`
// and a message showing says `message`, the note is said by the message
// alone, once.
void saidByMessage(QLabel* note, const QString& words, const QString& message);

// Says `words` to a listening screen reader now, as a notification `window`
// shows (Orca speaks it as it is told, cutting short what it was saying).
void tellNow(QWidget* window, const QString& words);
// Whether the last key or click the user made was a pointer button's (a
// click), not a key's.
bool lastDoneWithThePointer();

// A window put back as made (Form::keepForLoadingAgain) is new to a screen
// reader, as a window made anew is: each control's accessible object, its
// own included, is dropped and the reader holds nothing of any (no name, no
// state, no words), and no label is marked by what it showed before.
void makeNewToScreenReaders(QWidget* window);

// Whether a screen reader listens: Qt's accessibility is active, or a test
// listens in its place.
bool screenReaderListens();
// Sends a listening screen reader an event the kit raises itself.
void tellScreenReader(QAccessibleEvent* e);
// A test listening as a screen reader: while `tap` is set, the kit acts as
// if one listened and hands `tap` every event it sends one itself (a real
// one listening meanwhile is sent them too).
using ScreenReaderTap = void (*)(QAccessibleEvent* e);
void listenAsScreenReader(ScreenReaderTap tap);
// A test listening on the accessibility bus: while `bus` is set, every event
// passed on to a reader by the rule above is handed to it too, as Qt's
// bridge is.
void listenOnBus(ScreenReaderTap bus);

}  // namespace kit
