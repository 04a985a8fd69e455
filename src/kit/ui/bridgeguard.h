#pragma once
// What an assistive client asks over the accessibility bus (AT-SPI) is
// looked at before Debian's Qt 6.4 bridge takes it, where the bridge would do
// harm before the program is asked anything it could refuse. Every call is
// answered, and none ends the program:
// - its arguments are checked first against what its member takes: the
//   bridge reads the arguments it expects without looking whether they came,
//   so a call with too few (DoAction, GetText, InsertText, Properties.Get,
//   GetChildAtIndex of the program with none, ...) read past them and ended
//   the program, and one of another type was taken as a blank or 0
//   (SetTextContents given a list of strings emptied a title). A call of
//   another signature, of a member or interface the bridge does not answer,
//   or of an interface the object does not offer, is answered with a D-Bus
//   error (InvalidArgs, UnknownMethod, UnknownInterface, UnknownProperty,
//   PropertyReadOnly) and never handed on;
// - all of an interface's properties (Properties.GetAll, which every D-Bus
//   inspector asks to show an object) read past the one argument it has and
//   ended the program: they are answered as each property is by Get, the
//   bridge asked for each;
// - the extent of a range of a text (Text.GetRangeExtents) unites the box of
//   every offset from its start to its end, counted in an int: asked up to
//   2147483647, the count never ended and the program stopped for good. A
//   range outside the text (a start below 0, an end before the start or past
//   the text's length; -1 is its length) is answered at once with no extent,
//   (-1, -1, 0, 0), as the bridge answers an empty range;
// - an insert (EditableText.InsertText) sized the text to the length it was
//   given before the program saw it: a length longer than the text (AT-SPI
//   counts it in UTF-8 bytes, so "°C" comes with 3) put uninitialised memory
//   into the field (NULs, any character), and 2147483647 ended the program.
//   An insert takes the text sent, cut to the length only where that is
//   shorter;
// - a call that acts (an action, focus, an edit, a caret, a selection, a
//   choice in a list or a value) on a control that takes no assistive input
//   (kit/ui/handlerwait.h: hidden, greyed, under a panel, or a wait covers
//   its window; a list's row, a tab or a menu entry by its own control) is
//   answered "not done" at once (false; an error for a property set), as is
//   an edit of an object that offers no editable text;
// - an edit, a caret or a selection of a text is made here and answered by
//   what became of it: done only where the text, caret or selection now
//   reads as asked. The bridge answered every one "done", refused or not;
// - an action (Action.DoAction) on a control a person reaches was answered
//   only once its handler returned: a button that opens a message held the
//   client until the message was answered. It is answered at once ("done",
//   or "not done" for an action the object does not have) and made when the
//   event loop next runs, as the program then stands; a push button's click
//   lands 100 ms later only where it can still be pressed then.
// - a name, a description, a count of children, a caret or a count of
//   characters is answered as the bridge answers it and kept: asked again
//   (Orca asks a name afresh each time it uses it) while the program has
//   done nothing since, it is answered on the bus thread itself, without
//   waking the program's thread (bridgeguard.cpp, "Answers kept").
// Every other call goes on to the bridge as it came. The program's own
// accessible objects refuse the same calls made in the program itself.

class QDBusMessage;
#include <optional>

namespace kit {

// Puts the guard in front of the bridge once the bridge is on the bus (now,
// where it is): the bridge answers every object at one path of its
// connection, and the guard takes that path and hands it what it does not
// answer itself. A second call does nothing. Every window runs it as it is
// made.
void guardBridgeCalls();

// A call the guard lets through that asks what is kept (an Accessible
// Name, Description or ChildCount, a Text CaretOffset or CharacterCount):
// answered as the bridge answers it, and the answer kept. Nothing for any
// other call.
std::optional<QDBusMessage> answeredAndKept(const QDBusMessage& call);

// What the bus thread answers of a call without waking the program's
// thread: the answer kept for the same question, where the program has done
// nothing since it was kept; nothing where the call goes on to the
// program's thread.
std::optional<QDBusMessage> answeredFromKept(const QDBusMessage& call);

// What the program answers a reader may have changed: the answers kept for
// a reader's repeated questions (a name, a count of children, a caret) are
// no longer given. Everything Qt or the kit tells a reader comes here first.
void dropKeptAnswers();

// What the guard answers itself of a call to one of the bridge's objects,
// having made the call where it makes it (an edit, a press): the reply, or
// the error; nothing where the call goes on to the bridge.
std::optional<QDBusMessage> answeredBeforeTheBridge(const QDBusMessage& call);

}  // namespace kit
