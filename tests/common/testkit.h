#pragma once
// Helpers shared by the tests.
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <Qt>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "kit/ui/msgbox.h"

class QAbstractItemView;
class QComboBox;
class QImage;
class QLineEdit;
class QWidget;
namespace datafiles {
struct Record;
struct RecordLayout;
}

namespace testkit {

// Every plain message box shown since the start of the test. Answers are
// taken from the queue; when it is empty, Ok (or Yes for a yes/no box).
std::vector<kit::MsgRequest>& messages();
void answerNext(kit::MsgAnswer a);
void resetMessages();

// Runs deferred deletions, so unloaded windows are really gone.
void flushDeletes();

// Pictures for a person to look at go to <build>/pictures. A test that writes
// one has "Pictures" in its name (ctest labels those tests `pictures`), and
// every picture written is checked: it has the expected size and is not one
// colour all over.
//
// <build>/pictures/<file>, counting it as a picture of the running test.
QString picturePath(const QString& file);
// A widget as shown, to <name>.png.
QString savePng(QWidget* w, const QString& name);
// The first page of a PDF at `dpi`, to <name>.png.
QString savePdfPage(const QString& pdf, const QString& name, int dpi);
// Every page of a PDF at `dpi`, to <name>-<page>.png.
QStringList savePdfPages(const QString& pdf, const QString& name, int dpi);
// A copy of a printed report, to <name>.pdf.
QString keepPdf(const QString& pdf, const QString& name);
// Fails the test when a picture written is blank (null or one colour).
void expectPicture(const QImage& img, const QString& what);
// Per test, from the test main: the count starts again, and at the end a test
// named for pictures must have written one.
void resetPictures();
void checkPicturesMatchTheName();

// Text of a PDF file through pdftotext (-layout when asked).
QString pdfText(const QString& pdfPath, bool layout = true);
// Size of the first page of a PDF file in points, through pdfinfo (empty
// when it cannot be read).
QSizeF pdfPageSize(const QString& pdfPath);

// Each item occurs in the printed text after the one before it, white space
// squeezed on both sides; a missing or misplaced item fails the running test
// and names itself with the whole text.
void expectInOrder(const QString& printed, const QStringList& items);

// A fresh temporary directory for the running test.
QString tempDir();

// Data files of the record tests. saveRecordFile writes `record` (its windows
// as they stand) to <tempDir>/<name> and returns the path; a failed save
// fails the running test. readBytes gives a file's bytes (empty when it
// cannot be read); writeBytes puts bytes over a file and fails the running
// test when it cannot be opened.
QString saveRecordFile(const datafiles::Record& record, const char* name);
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// Visible one-line labels of the window whose text is wider than the label.
QStringList cutOffLabels(QWidget* window);
// Fixed captions of the window's visible labels, buttons, options, check
// boxes and frame titles that do not fit their control (cut off) or are set
// below 7 points, each as "<name> \"<text>\": <why>". A label's text is fitted
// as it wraps; a push button may wrap its caption onto a second line where it
// is tall enough.
QStringList unreadableCaptions(QWidget* window);
// What a screen reader would not hear as a person sees it, among the window's
// showing controls, read as the screen reader speaks them (a label's name and
// the prompts it is labelled by, never its description): a label missing its
// text, a label showing a number with no words saying what it is, without
// the unit shown beside it, or with the words of a cell the calculation
// writes ("OK", "N/A", "not in table", "."), a frame not
// heard by its own caption, a button or option whose name misses its
// caption, a field without a name or with the name of another showing field,
// a field not heard with the unit shown beside it or beside the first
// field of the column it stands under (none between showing one; unless the
// window says it has none, kit::setNoUnit), a list without a name, a
// window without a name; a blank label or a line with a name, a value shown
// red whose name does not say it fails or one not red whose name does; word
// groups said twice and control names heard (below). Each as
// "<window>/<control> ...".
QStringList unheardControls(QWidget* window);
// The unit a person reads for a box (a field, or a label showing a number):
// the one the window says shows away from it or names for it
// (kit::setShownUnit, kit::setUnitShownBy), else beside it on its right,
// left of its row's boxes, or over its column (a label's where it stands in
// a row of a table).
QString unitShownFor(const QWidget* box);
// Every showing value (a label or field showing a number) not heard, as a
// screen reader speaks it (kit::heardText), with words saying what it is,
// the value once and the unit shown for it (unitShownFor), that unit and
// no other after the value; and controlNamesHeard. Each as
// "<window>/<control> shows ... heard ...".
QStringList valuesHeardAmiss(QWidget* window);
// The values a run wrote into the window's labels on view that are not
// declared where the window builds them (kit::Heard), so heard by where
// their labels stand; each as "<window>/<control> shows ... heard ...".
QStringList undeclaredValues(QWidget* window);
// What a screen reader's pointer reaches at a point (global coordinates),
// asking from the window down as it does (each level's childAt).
QObject* underPointer(QWidget* window, const QPoint& at);
// Shown labels the pointer does not reach: a screen reader's hit test from
// the window at the label's centre (each level's first child there, in the
// order the controls were made, unless a panel lies over it) ends elsewhere,
// on a box made before the label or a frame it lies over; and labels under
// a panel that the pointer reaches there.
QStringList unreachedByPointer(QWidget* window);
// Flat review of a window as a screen reader makes it: each showing object
// with something to say, said as its text where it has one with a word in
// it, else its name; grouped into lines from the top (a zone joins a line
// it overlaps with its middle within 5 px of the line's last zone), each
// line left to right.
QList<QStringList> flatReview(QWidget* window);
// The first word group (in lower case, marks at its ends dropped) heard
// more often than the shown texts show it, all told: said again at once
// ("P = P", "psi psi") or, two words or more, anywhere after. Empty where
// none is.
QString wordGroupSaidTwice(const QString& heard, const QStringList& shown);
// Word groups said twice: in a line of flat review of a results window (one
// with no field to type in) more often than the line shows them, or by a
// control as heard pointing at it (kit::heardText) more often than the
// captions of the window show them, all told. Each as
// "<window>/<control> heard ... says ... twice". Part of unheardControls.
QStringList saidTwiceInWindow(QWidget* window);
// What a screen reader says of a frame (a box or a frame's empty space)
// the pointer rests on or a Tab enters: the labels in it related to
// nothing, of three words or more, each as its name, in the order they
// show.
QStringList frameSummary(QWidget* frame);
// Frames whose summary says one label's words again inside another's
// ("Hub Stress" and then "Hub Stress Bolt-up 14365.51 psi"). Each as
// "<window>/<frame> summed up says ... again in ...". Part of unheardControls.
QStringList saidTwiceInFrames(QWidget* window);
// Controls heard saying a control's name (a word no caption of the window
// shows): "usifib", "Label54". Part of unheardControls.
QStringList controlNamesHeard(QWidget* window);
// Fields, shown or not, whose description is their own text (a reader would
// say the number again after it: "11.75 selected. 11.75."). Part of
// unheardControls.
QStringList fieldsDescribedByTheirText(QWidget* window);
// Pairs of showing captions (labels, options, check boxes, frame titles) that
// run into each other.
QStringList overlappingCaptions(QWidget* window);
// Showing labels whose text, as the font lays it out in the label (its
// alignment, word wrap and margins), runs past the label or out of a frame
// it stands in, where it is cut off.
QStringList captionsRunningOut(QWidget* window);
// Showing captions in a colour that says something (red or blue letters,
// white on a red ground) whose letters stand out from the ground they are
// drawn on less than 4.5:1 (WCAG 1.4.3), measured on the window's pixels:
// the ground is the colour most of the caption's box shows, the letters the
// stroke furthest from it, or the colour it was smoothed from. Each as
// "<window>/<control> shows its letters in #rrggbb on #rrggbb: 3.48:1".
// Part of expectHeardAndLegible.
QStringList faintColours(QWidget* window);
// The colour a control's letters say, 0x00BBGGRR: the one the window or its
// caption sheet set (kit::lettersColour; shown in the shade that reads on
// its ground), else its palette's.
int lettersSaid(const QWidget* w);
// Showing fields that only show a value (read-only or disabled) whose text is
// wider than the field.
QStringList clippedFieldTexts(QWidget* window);
// Showing, enabled controls Tab stops at that lie outside the window or are
// clipped away by their frame (less than half of them shows).
QStringList tabStopsOutOfSight(QWidget* window);
// Controls on the accessibility bus as showing that a person cannot see:
// wholly outside the window or clipped away by their frames, or covered whole
// by a filled control stacked above them. Each as "<window>/<control> ...".
QStringList showingUnseen(QWidget* window);
// Where a keyboard user would not see the focus: a window not marking the
// control with the focus as it shows (kit::marksFocus), or a focus on a
// hidden or disabled control, where Space and Enter would act unseen. Each as
// "<window>[/<control>] ...".
QStringList focusUnseen(QWidget* window);
// Each of the above, and unreadableCaptions, for every showing window: a
// finding fails the running test naming the window and the control.
void expectHeardAndLegible();
// Whether tests/data/<name> holds exactly bytes (files there are written by
// the program's own writers). With KARVELL_WRITE_TEST_DATA set, bytes are
// written there first.
::testing::AssertionResult matchesTestData(const QString& name, const QByteArray& bytes);
// A record's value kinds as tests/data keeps them for the reader fuzz test:
// a letter a line in file order (T text, Q numeric text, B #TRUE#/#FALSE#,
// C check box, N number), then "read <count>".
QByteArray layoutKinds(const datafiles::RecordLayout& layout);

// A screen reader on the accessibility bus, in the process: Qt's
// accessibility made active as a reader's arrival makes it, and every event
// Qt and the kit send it taken as the bus bridge would send it, counted in
// the signals the bridge raises for it (a name change one, a focus three, an
// event the bridge drops none). Like Orca, it has read the names of what it
// met (review) and reads the name of each object it is told of once the
// event loop runs again; a name read is one the kit tells it of when it
// changes. Each event is counted to the key or click (action) that caused
// it. The accessibility goes back to what it was when it ends.
class BusListener {
 public:
  BusListener();
  ~BusListener();
  BusListener(const BusListener&) = delete;
  BusListener& operator=(const BusListener&) = delete;
  struct Signal {
    int type;        // QAccessible::Event
    QString object;  // "<window>/<control>"
    int raised;      // signals raised on the bus for it
    QString told;    // a notification's words, as it shows
    int action;      // the key or click it came from, counted from the start
    QPointer<QObject> source;  // the object it is about, while it lives
  };
  // Reads the name of every object of the window, as a line-by-line review.
  void review(QWidget* window);
  // What the reader holds of the controls on view that it read (review)
  // that no longer stands, with nothing in `sent` telling it (neither a name
  // change of the control nor a show of it or a control around it): a
  // control made anew since (a new object to the reader, the one it holds
  // dead), as "<window>/<control> made anew"; a name that reads otherwise
  // now, as "<window>/<control> reads \"new\", held \"old\"". Each change is
  // counted once, by the first call after it.
  QStringList heldUntold(const std::vector<Signal>& sent);
  // What was sent since the last call, the event loop run first (what a run
  // queues for its next turn is sent); the reader then reads the name of
  // each object it was told of.
  std::vector<Signal> take();
  // The signals sent, as take counts them.
  static int signalsOf(const std::vector<Signal>& sent);
  // The signals of the key or click that sent the most, and its events.
  static std::vector<Signal> busiestAction(const std::vector<Signal>& sent);
  // "NameChanged Reducer/Label3 x2", one line each kind and object, most first.
  static QString summary(const std::vector<Signal>& sent);

 private:
  struct Read {
    QPointer<QObject> object;
    QString name;
  };
  QHash<unsigned, Read> read_;  // what review read, by its id
};

// A screen reader running before Execute, as Orca meets a window through
// libatspi's cache: made, it walks the window as it stands and keeps, for
// each object it met, the "visible" it read then (Qt 6.4 tells a reader that
// a control shows, never that it is visible); its reviews take only what it
// holds showing and visible, with all inside. While it lives it listens as a
// screen reader (kit::listenAsScreenReader), so the kit tells it what it
// would tell one, and on the bus (BusListener).
class ScreenReader {
 public:
  explicit ScreenReader(QWidget* window);
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;
  // Controls the window shows that the reader's reviews do not reach, each
  // as "<window>/<control> shows, held hidden (and the n shown inside)",
  // once the event loop has run (what a click changed is told then).
  QStringList unreached() const;
  // What the kit told the reader as things appeared (each notification's
  // words), the event loop run first so that the window is drawn; emptied.
  // What each key or click sent it meanwhile is held to few events
  // (expectFewEvents), in every test a reader listens in.
  QStringList told();
  // What it was sent on the bus since the last call (BusListener::take).
  std::vector<BusListener::Signal> sent();
  // Reads the name of every object of the windows on view, as a review of
  // them line by line does: the reader then holds each.
  void readAll();
  // The labels whose names the kit told the reader had changed, the event
  // loop run first; emptied.
  QStringList renamed();

 private:
  QPointer<QWidget> window_;
  QHash<unsigned, bool> visible_;
  std::unique_ptr<BusListener> bus_;
  std::vector<BusListener::Signal> sent_;  // taken by told, not yet by sent
};

// Runs `execute` (Execute pressed as a user presses it) twice and expects the
// reader told, after each, `said` in one breath, in that order: a run says
// its verdicts and notes again, though unchanged, and once; nothing where
// `said` is empty; and each Execute sends the reader, having read the
// windows before it, few events and the one notification (expectFewEvents).
void expectToldAtEachRun(ScreenReader& reader, const std::function<void()>& execute, const QStringList& said);

// The most signals one Execute may send a screen reader: half of the 100
// waiting events past which Orca drops the name, description, text and
// "showing" events it is sent (its "DELUGE", the notification of the
// verdicts among them), the other half left for what else it is told
// meanwhile (the focus, a window opening, the pointer moving, the keys).
inline constexpr int kEventsPerExecute = 50;
// What a reader on the bus was sent (BusListener::take): at most
// kEventsPerExecute signals for each key or click (an Execute), and where
// `said` is given, the one notification saying it. With
// KARVELL_EVENTS_REPORT set, the busiest action's count is added to that
// file, a line each: the test and the signals.
void expectFewEvents(const std::vector<BusListener::Signal>& sent, const QString& said = {});

// The application's font set to a face at the tests' point size for the
// life of the object (the windows made meanwhile take it); the tests' own
// font comes back however the test ends.
class ScopedAppFont {
 public:
  explicit ScopedAppFont(const QString& family);
  ~ScopedAppFont();
  ScopedAppFont(const ScopedAppFont&) = delete;
  ScopedAppFont& operator=(const ScopedAppFont&) = delete;

 private:
  QFont before_;
};

// What a user does, through the real input path: QTest mouse and key events
// on the widget the user touches, never a setter or a handler. Each fails the
// running test when the user could not do it (the control hidden or disabled,
// the row absent).

// Clicks a row of a list on its rectangle in the list's viewport, scrolled
// into view first as a user scrolls to it.
void clickRow(QAbstractItemView* list, int row, Qt::KeyboardModifiers modifiers = {});
void doubleClickRow(QAbstractItemView* list, int row);
// A quick double click (press, release, press, release within the
// double-click interval) at a global point as the window system delivers
// it: each event goes through Qt's window-system entry, which makes the
// second press a double click as it does for a real one, to the window
// under the point at that moment. The first press goes to `top` (the window
// on top there); a window unloaded by an event is gone before the next one,
// as it is once the event loop has run between a user's clicks, and the
// rest then goes to the one window that lies under the point (the test
// fails when none or several do).
void doubleClickAsWindowSystem(QWidget* top, const QPoint& global);
// The centre of a row of a list as a global point, scrolled into view
// first (a null point, and the test fails, when it cannot be shown).
QPoint rowCentreGlobal(QAbstractItemView* list, int row);
// Clicks a button, an option or a check box.
void click(QWidget* button);
// Replaces a field's text as a user does: selects all of it, then types.
void type(QLineEdit* field, const QString& text);
// Replaces a field's text as a user pastes a value copied from another
// program: selects all of it, then Ctrl+V with the text on the clipboard.
void paste(QLineEdit* field, const QString& text);
// Makes the window the active one, as a user's click on it does (its
// activation handler runs).
void activate(QWidget* window);
// The window system hands the keyboard to `window` (nullptr: to no window of
// the program, as when another program takes it), as an X server's focus
// change does: Qt's window focus moves, and with it the window active.
void focusWindowAsTheSystemDoes(QWidget* window);
// Presses a key in the window as a user does: the window becomes the active
// one when it is not, and the key goes to whatever control has the focus
// there (the window itself when none has).
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Presses Tab in the window, as pressKey does, until `target` has the focus;
// false (and the test fails) when a round of the window's Tab stops misses it.
bool tabTo(QWidget* window, QWidget* target);
// Presses Tab in the window until the control of that name has the focus;
// false when a round of the window's Tab stops never reaches it.
bool tabTo(QWidget* window, const char* name);
// Opens a drop-down list with a click and clicks one of its entries.
void chooseEntry(QComboBox* box, int index);

}  // namespace testkit
