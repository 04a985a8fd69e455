#pragma once
// Print Data, the title dialog a module's "Print a hard copy" opens, as a
// user meets it: opened by the module's print button, its Print clicked, and
// the checks that it has gone with the results it would print.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class Printdata;
class QPushButton;
class QWidget;

namespace testkit {

// The dialog as it was opened, followed: both null once it has gone.
struct TitleDialog {
  QPointer<Printdata> dialog;
  QPointer<QPushButton> print;
};

// Clicks the module's print button; the dialog it brought up, shown and
// active (the test fails where none shows).
TitleDialog openTitles(QWidget* printButton);

// The dialog has gone with its results: not shown at once, and, the deferred
// deletions run, no longer loaded, its Print gone with it, so nothing
// reaches it.
void expectTitlesClosed(const TitleDialog& d);

// Types `title1` (when given) into the dialog and clicks its Print; the text
// of the report printed (empty, and the test fails, when none was).
QString printFromTitles(const TitleDialog& d, const QString& title1 = {});

// Reads the data file at `path` as a user does: its folder made the data
// directory, the module's Open button, then the file's row in the file
// manager.
void readThroughFileManager(QWidget* openButton, const QString& path);

// The dialog opened by `printButton` of the module window `module`, titles
// typed into it, then a click into the module and back: the titles stay;
// the module active again, its print button brings the same dialog forward
// with them, and the report printed from it carries them.
void expectTitlesKeptAndBroughtForward(QWidget* module, QWidget* printButton);

// Closes a window from its title bar, as the window system asks it to.
void closeFromTitleBar(QWidget* window);

// One kind of change to a module's inputs made while its title dialog is
// open, and the run after it.
struct TitlesAfterChange {
  const char* name;
  std::function<void()> first;   // the case typed, computed and shown
  std::function<void()> change;  // what the user changes
  std::function<void()> next;    // the inputs of the next case, and Execute
  QStringList printed;           // in the report of the next case, in order
  QStringList absent;            // nowhere in it
};

// Runs each change in a module window: the first case computed, its title
// dialog opened with `printButton()`, the change made, and the dialog gone
// with its results; then the next case computed, and its report, printed
// through the dialog opened again, shows what the window shows now
// (`shown()`: captions of the results, each printed as shown) and differs
// from the first case's. Every window is unloaded after each change.
void expectTitlesFollowResults(const std::vector<TitlesAfterChange>& changes,
                               const std::function<QWidget*()>& printButton,
                               const std::function<QStringList()>& shown);

// The captions of the labels `names` of `window`.
QStringList captions(const QWidget* window, std::initializer_list<const char*> names);

}  // namespace testkit
