#pragma once
// The record of a module code: which values a module's data file holds, where
// each comes from, and how a loaded file is put back into the module. One
// generic writer and one generic reader (saveRecord / loadRecord) work from it.
//
// A module describes its record once and registers it from its area's
// register_*.cpp (the module windows live above this area, so everything is
// found by name):
//
//   using namespace datafiles;
//   Record r;
//   r.code = "psv";                                   // a code of moduleCodes()
//   r.statements = {
//     {{text("Text1"), text("Text2"), caption("Label5")}},       // line 1, ends CR LF
//     {{option("Optsi"), option("Opteng"), check("Check1")}, Open},  // leaves the line open
//     {{visible("Frame3"), variable(ValueKind::Number, [] { ... }), spare(0), spare(0)}},
//   };
//   r.groups = {group("unit systems", {"Optsi", "Opteng"})};  // exactly one chosen
//   r.aboutToLoad = [] { ... the Open button's clearing, now run only for a good file ... };
//   r.apply = {                 // values are numbered from 1 in file order
//     put(4),                   // Optsi, set as written: its Click runs when it becomes chosen
//     runIfChosen("Optsi", "Optsi_Click"),   // a handler run by name (slot or Q_INVOKABLE)
//     put(1), put(2, {"Text9"}),             // into its own control, or into another one
//     putRange(10, 20),                      // values 10 to 20, each into its own control
//     whenTrue(6, {run("Optrf_Click"), putIfTrue(6)}),  // only for an option stored true
//     click("Check1"),                       // a control's Click signal, as a user's click
//     put(3, {"Label7", "Otherwindow"}),     // a control of another (loaded) window
//     set(8, [](const kit::SeqValue& v) { ... }),  // a window variable through its setter
//     enable({"Optsi"}, false),
//     call([](Load& l) { ... }),            // any other fix-up of the module
//   };
//   registerRecord(std::move(r));
//
// Field kinds and how they are written:
//   text/caption  the text of a text box, label, button or frame: "..." (a double
//                 quote is saved as an apostrophe, a control character the reader
//                 takes for binary data as a space, and the user is told, the
//                 field named by its prompt with the text the file holds)
//   textSince     "..." as text, in place of a spare number that older files
//                 hold there and that leaves the control as it is
//   number        the text of a numeric text box: "..." as text, but a file whose
//                 value there is not empty, a partial entry or a finite number
//                 ("abc", "nan", "1e999") is refused whole
//   option        an option button's (or any checkable button's) value: #TRUE#/#FALSE#
//   visible       whether the control is shown (its own flag): #TRUE#/#FALSE#
//   check         a check box: 0, 1 or 2
//   spare/literal a fixed value (spare numbers, a button's pressed state #FALSE#)
//   variable      a window variable through a getter, of the kind given
//
// The module's buttons: Open calls Filemanager::open(code, false) and nothing
// else (what it did to prepare the window belongs in aboutToLoad, so Open then
// Cancel loses nothing); Save calls Filemanager::open(code, true). Windows
// are found by name (kit::Forms::find) and loaded through their factory when
// they are not loaded yet, as a panel of a module may be.
//
// Loading: the file is read whole and every value the reader takes is checked
// against its field's kind, and every control and handler the record names is
// looked up, before anything is changed. Only then aboutToLoad runs, the
// file-name label is set and the apply steps run in order; the file manager is
// unloaded after them unless a closeFileManager() step did it earlier. With no
// apply steps, every read value goes back into its own control in file order.
// What the steps noted (Load::note) is then said in one message box over the
// module window.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

#include "datafiles/recordfile.h"
#include "kit/seqfile.h"

class QWidget;
namespace kit {
class Form;
}

namespace datafiles {

// A control by objectName on a window by name; an empty window is the
// record's module window.
struct Target {
  QString control;
  QString window = {};
};

struct Field {
  enum class Source { Text, Option, Visible, Check, Literal, Variable };
  Source source = Source::Text;
  Target target;
  kit::SeqValue literal;
  ValueKind kind = ValueKind::Text;
  std::function<kit::SeqValue()> get;
};

Field text(const QString& control, const QString& window = {});
Field number(const QString& control, const QString& window = {});
Field caption(const QString& control, const QString& window = {});
Field option(const QString& control, const QString& window = {});
Field visible(const QString& control, const QString& window = {});
Field check(const QString& control, const QString& window = {});
Field spare(long long number);
// A text field written where files written before it hold a spare number:
// put(n) reads it back into its control only from a file that holds a text
// there, so an older file leaves the window's own text.
Field textSince(const QString& control, const QString& window = {});
Field literal(const kit::SeqValue& value);
Field variable(ValueKind kind, std::function<kit::SeqValue()> get);

constexpr auto Open = kit::SeqWriter::LineEnd::Open;
constexpr auto Close = kit::SeqWriter::LineEnd::Close;

// One write statement: its values, then CR LF (Close) or a comma (Open).
struct Statement {
  std::vector<Field> fields;
  kit::SeqWriter::LineEnd end = Close;
};

struct Record;

// What the apply steps see while a checked file is put back.
class Load {
 public:
  Load(const Record& r, const std::vector<kit::SeqValue>& values, const QString& path)
      : record_(r), values_(values), path_(path) {}
  const kit::SeqValue& value(int n) const;  // n from 1, in file order
  QString text(int n) const { return value(n).toText(); }
  bool truth(int n) const { return value(n).toBool().value_or(false); }
  int checkState(int n) const { return static_cast<int>(value(n).toInt().value_or(0)); }
  const QString& path() const { return path_; }
  const Record& record() const { return record_; }
  kit::Form* window(const QString& name = {}) const;
  QWidget* control(const Target& t) const;
  void closeFileManager();
  bool fileManagerClosed() const { return closed_; }
  // What the reading settled for the user to know (an older file without a
  // choice its run depends on, read with the conservative one): said in one
  // message once every step has run.
  void note(const QString& text) { notes_ << text; }
  const QStringList& notes() const { return notes_; }

 private:
  const Record& record_;
  const std::vector<kit::SeqValue>& values_;
  QString path_;
  bool closed_ = false;
  QStringList notes_;
};

struct Step {
  std::function<void(Load&)> run;
  std::vector<Target> controls;                        // looked up before loading
  std::vector<std::pair<QString, QString>> handlers;   // (window, method), looked up before loading
  std::vector<int> values;                             // value numbers it takes, checked against the read count
};

// Value n into the control it was written from, or into another control, the
// way its field was written: text/caption as text, option as the option's
// value (Click runs when it becomes chosen), visible as visibility, check as
// the check-box value (Click runs). Literal and variable values go by the
// kind of the control they are put into.
Step put(int n);
Step put(int n, const Target& into);
// Values first to last, each into its own control as put(n) does.
Step putRange(int first, int last);
// Option value n, set only when it is stored true.
Step putIfTrue(int n, const Target& into = {});
// The steps, only when value n is stored true.
Step whenTrue(int n, std::vector<Step> steps);
// A handler of a window by name (a slot or Q_INVOKABLE method, no arguments).
Step run(const QString& handler, const QString& window = {});
// A control's Click as if clicked (option, check box or command button).
Step click(const QString& control, const QString& window = {});
// The handler, only when the option is chosen at that moment.
Step runIfChosen(const QString& option, const QString& handler, const QString& window = {});
// Value n through a setter (a window variable).
Step set(int n, std::function<void(const kit::SeqValue&)> setter);
Step enable(const Target& t, bool on);
Step show(const Target& t, bool on);
Step call(std::function<void(Load&)> fixup);
// Unloads the file manager at this point of the apply order.
Step closeFileManager();
// The file-name label shows the file's path again (kit/ui/filepathlabel.h),
// after a step that cleared the window, its file name with it.
Step showFileName();

// An option group as a data file holds it: the options of one frame of the
// window, of which exactly one is chosen (units, code, type, facing, shape,
// case ...). A file choosing none or two of them was not written by the
// window and would load a case no calculation knows (SI numbers under inch
// captions): the reader refuses it as damaged and changes nothing, and the
// writer saves no such file.
//
// A group the window itself may leave with none chosen (a frame the current
// case hides, a choice code clears until the user makes it) holds at most
// one: two chosen are refused all the same.
enum class Chosen { One, AtMostOne };
struct OptionGroup {
  QString what;                 // plural, as a message names them: "unit systems"
  std::vector<Target> options;  // option fields of the record, read back by the reader
  Chosen chosen = Chosen::One;
};
// A group of options on the record's window (or on `window`).
OptionGroup group(const QString& what, std::initializer_list<const char*> options, Chosen chosen = Chosen::One,
                  const QString& window = {});

// A number the file holds as the code of a choice the window makes (a load
// case: 1 "Combined", 2 "Pressure only"). Where it stands in a value earlier
// versions wrote as a spare 0, 0 is a file without the choice, read with a
// word (Load::note), and no choice's code. The window writes only its codes;
// any other number (3, -1, 0.5) was not written by it, and reading it as
// one of them would load another case than the one saved: the reader
// refuses such a file as damaged and changes nothing.
struct ChoiceCode {
  int value = 0;              // value number, from 1
  std::vector<long long> codes;
  QString what;               // as a message names it: "design-load option"
};
ChoiceCode choiceCode(int value, std::initializer_list<long long> codes, const QString& what);

struct Record {
  QString code;       // a code of moduleCodes(); fills window/fileLabel when they are empty
  QString window;     // module window
  QString fileLabel;  // the module's file-name label
  std::vector<Statement> statements;
  int readCount = -1;  // -1: every value written
  std::vector<Step> apply;
  // Runs once the file has checked out, before any value is applied: what the
  // module's Open button did to prepare the window (clear it, set load flags).
  std::function<void()> aboutToLoad;
  // The option groups the file holds, each declared once (see OptionGroup).
  std::vector<OptionGroup> groups;
  // The numbers the file holds as codes of a choice (see ChoiceCode).
  std::vector<ChoiceCode> choiceCodes;
  // After the file manager closes through OK (whether saved or not) or Cancel.
  std::function<void()> afterOk;
  std::function<void()> afterCancel;
  bool labelOnSave = true;  // the save copies the path into fileLabel

  int writtenCount() const;
  int lineCount() const;
  RecordLayout layout() const;
};

// Registers (or replaces) the record of a code. Returns what does not agree
// with the module-code table (counts, lines), empty when all is well.
QString registerRecord(Record r);
const Record* findRecord(const QString& code);

struct SaveResult {
  bool ok = false;
  QString error;   // why nothing was written
  QString notice;  // what was changed on the way (double quotes, control characters, characters outside
                   // the code page): each field by its prompt, with the text the file holds
};
// Writes the module's values to path (temporary file, then rename) and sets
// the module's file-name label to path.
SaveResult saveRecord(const Record& r, const QString& path);

// Reads path whole, checks it and applies it; on failure nothing is changed
// and the returned text says what is wrong. A text an earlier version saved
// with a control character in it is read with a space for it, and the user
// is told which field held one.
QString loadRecord(const Record& r, const QString& path);

// The value number (from 1) of an option field of the record, 0 when the
// record writes no such option.
int optionValueNumber(const Record& r, const Target& option);

// Problems of the description: controls and handlers that cannot be found,
// steps that take a value the reader does not read, option groups naming an
// option the reader does not read, choice codes of a value not read as a
// number. For the modules' own tests.
QStringList verifyRecord(const Record& r);

}  // namespace datafiles
