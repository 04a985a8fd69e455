#pragma once
// Windows that open on their own to tell something (a refused key, a note,
// warnings raised by a calculation) and what a screen reader says as one
// opens. A screen reader announces a window by its role: a plain window by
// its title alone, an alert or a dialog by its title and then every label in
// it that stands on its own (showing, three words or more, related to no
// other control: a prompt or a frame's content is related), in reading order.
// So a message window has the alert role, and its text stands in such labels
// or in a text view the window is labelled by.
#include <QString>

class QWidget;

namespace kit {

// Gives `window` the alert role for screen readers. Call it first in the
// window's constructor, before any child is built.
void tellsOnOpening(QWidget* window);
// Whether `window` was given the alert role by tellsOnOpening.
bool isMessageWindow(const QWidget* window);

// Keeps `box` above every other window of the program while it shows: a
// window shown or raised meanwhile (results put up by a run the box's wait
// let through) is followed by the box raised again and, when the box is
// modal, made active again; so is another window made active while a modal
// box shows (a window manager activating a window mapped just before the
// box). Without a window manager nothing else stacks it.
void keepAbove(QWidget* box);

// For a window a run opens on its own beside its results (warnings of the
// run): once the run has put up its windows, it is raised above them and
// made the active window, so a screen reader reads it as it opens and its
// first button has the focus. The user may go to another window afterwards
// and open others over it.
void takesFocusOnOpening(QWidget* window);

// What a screen reader says of `window` as it becomes the active window,
// before the control with the focus: its title (and the labels it is
// labelled by), then, for an alert or a dialog, the labels that stand on
// their own, each once, top to bottom and left to right. A message opened by
// a click says the words after its title once it holds the focus instead
// (below): this is what is heard of it all the same.
QString heardOnOpening(QWidget* window);
// The words of heardOnOpening after the window's title.
QString wordsOf(QWidget* window);

// Whether `window`, a message opened by a click (or by a window the window
// system closed) and showing, says its words (wordsOf) as a notification
// once it holds the focus, and not as it opens:
// meanwhile the labels that say them label the window, so a screen reader
// reading its opening leaves them out, and the window is labelled by no
// text view. Whichever way a reader takes the opening (Orca, handling the
// click's press late, takes the window silently), its words are heard once.
bool wordsToldOnceFocused(const QWidget* window);

}  // namespace kit
