/*
 * Keeps a registry of records, each tying the values of a data file to controls of module windows,
 * and saves and loads files by them. Values are numbered from 1 across all statements, and steps,
 * option groups and choice codes use those numbers. Both directions start with verifyRecord, on
 * which the later code relies for its controls. Saving collects the values in memory and checks
 * them before writing; loading checks the whole file before it fills a control, by the record's
 * steps or field by field. Afterwards a watch on the inputs tells whether they still match the
 * file.
 */
#include "datafiles/record.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/entrycheck.h"
#include "app/printdata.h"
#include "datafiles/modulecodes.h"
#include "kit/ui/designvalue.h"
#include "kit/ui/controls.h"
#include "kit/ui/boxmeaning.h"
#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"

namespace datafiles {
namespace {

// The table is made on first use, so a record registered during the start-up of static objects
// finds it ready.
QHash<QString, Record>& records() {
  static QHash<QString, Record> r;
  return r;
}

kit::Form* windowOf(const Record& r, const QString& name) {
  const QString w = name.isEmpty() ? r.window : name;
  // An open window is preferred, so that values go to and come from the one in use. Otherwise it
  // is loaded, which means that merely verifying a record can load windows.
  if (kit::Form* f = kit::Forms::find(w)) return f;
  return kit::Forms::load(w);
}

// Whether the record's window holds the control: verifyRecord asks before a
// file is read or written, so a record naming a control its window lacks is
// refused with a message.
bool hasControl(const Record& r, const Target& t) {
  kit::Form* f = windowOf(r, t.window);
  // The search goes through all levels of children, so a control inside a frame is found too. Its
  // type is not checked here.
  return f && f->findChild<QWidget*>(t.control);
}

// A control of a verified record.
QWidget* controlOf(const Record& r, const Target& t) {
  kit::Form* f = windowOf(r, t.window);
  return f ? kit::control(f, t.control) : nullptr;
}

// What the file holds of a control: a box as the design chosen reads it (a
// box hidden for the design holds what the design has in its place,
// kit/ui/designvalue.h), so the file gives the run it saves.
QString controlText(QWidget* w) {
  // For a button this is the caption, not its state; states go through optionValue and checkValue.
  // A control of another kind gives an empty text.
  if (auto* e = qobject_cast<QLineEdit*>(w)) return kit::designText(e);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return {};
}

// Setting a text box's text runs its change handler, as typing does.
void setControlText(QWidget* w, const QString& s) {
  // A combo box that is not editable only selects a matching entry, so a text missing from its
  // list leaves the selection as it was. A null or unknown control is passed over.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(s);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(s);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(s);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(s);
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(s);
}

// The module's file-name label shows the path, its folder shortened to fit.
void showPath(const Record& r, const QString& path) {
  QWidget* w = controlOf(r, {r.fileLabel});
  if (auto* l = qobject_cast<QLabel*>(w)) kit::showFilePath(l, path);
  else setControlText(w, path);
}

// Declared ahead because inputValue uses both before they are defined.
bool optionValue(QWidget* w);
int checkValue(QWidget* w);

// A file's name stands beside a line only while the line is the file's:
// from the file read or saved, every change of an input of the record (its
// text boxes, lists, options and check boxes; not the captions and states a
// run or a window's own code writes) compares the line with the file's, and
// the file-name label is marked changed while they differ
// (kit::markFileChanged), for every module. The watch is the label's child,
// so it ends with the window; an input whose window has closed since counts
// as the file's.
constexpr const char* kFileWatch = "datafiles_fileWatch";

// The QPointer becomes null when its control is destroyed, so the watch can outlast a box in
// another window without touching freed memory.
struct WatchedInput {
  QPointer<QWidget> control;
  Field::Source source;
  QString file;  // its value as the file holds it
};

// Brings each kind of input to a string, so that one comparison serves them all: a box gives its
// text, an option "1" or "0", a check box "0", "1" or "2".
QString inputValue(QWidget* c, Field::Source source) {
  if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)) return controlText(c);
  if (source == Field::Source::Option) return optionValue(c) ? QStringLiteral("1") : QStringLiteral("0");
  return QString::number(checkValue(c));
}

void stopWatching(const Record& r) {
  auto* label = qobject_cast<QLabel*>(controlOf(r, {r.fileLabel}));
  if (!label) return;
  // The watch is the context object of its connections, so deleting it also ends them. With no
  // watch the search gives null, and deleting null does nothing.
  delete label->findChild<QObject*>(QLatin1String(kFileWatch), Qt::FindDirectChildrenOnly);
}

void watchForChanges(const Record& r) {
  auto* label = qobject_cast<QLabel*>(controlOf(r, {r.fileLabel}));
  if (!label) return;
  // The former watch goes first; otherwise two would mark the same label, one of them against the
  // values of an earlier file.
  stopWatching(r);
  kit::markFileChanged(label, false);
  auto* watch = new QObject(label);
  watch->setObjectName(QLatin1String(kFileWatch));
  // Shared because each connection keeps its own copy of recheck; the list lives until the last
  // copy is gone.
  auto inputs = std::make_shared<std::vector<WatchedInput>>();
  for (const Statement& s : r.statements)
    for (const Field& f : s.fields) {
      const bool box = f.source == Field::Source::Text;
      if (!box && f.source != Field::Source::Option && f.source != Field::Source::Check) continue;
      QWidget* c = controlOf(r, f.target);
      // A Text field can also stand for a label or a button caption. Only line edits and combo
      // boxes are taken, since the others are not typed in.
      if (box ? !(qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)) : !qobject_cast<QAbstractButton*>(c))
        continue;
      // The comparison value is taken from the control as it stands now, so the controls must be
      // filled before the watch starts.
      inputs->push_back({c, f.source, inputValue(c, f.source)});
    }
  // Compares all the inputs at each change, not just the one changed, so the mark also goes away
  // again. If a box goes from 12 to 12.5 the name is marked; back at 12 it is unmarked, provided
  // the other inputs match.
  const auto recheck = [label, inputs] {
    if (!kit::showsFilePath(label)) return;
    bool changed = false;
    for (const WatchedInput& i : *inputs)
      if (i.control && inputValue(i.control, i.source) != i.file) changed = true;
    kit::markFileChanged(label, changed);
  };
  for (const WatchedInput& i : *inputs) {
    // These signals also fire when code sets the control, so a change made by a handler counts
    // like one made by the user.
    if (auto* e = qobject_cast<QLineEdit*>(i.control)) QObject::connect(e, &QLineEdit::textChanged, watch, recheck);
    else if (auto* b = qobject_cast<QComboBox*>(i.control))
      QObject::connect(b, &QComboBox::currentTextChanged, watch, recheck);
    else if (auto* o = qobject_cast<QAbstractButton*>(i.control))
      QObject::connect(o, &QAbstractButton::toggled, watch, recheck);
  }
}

bool optionValue(QWidget* w) {
  // The kit's own button is asked through its value(); other buttons through isChecked(). Anything
  // else, null included, counts as not chosen.
  if (auto* o = qobject_cast<kit::OptionButton*>(w)) return o->value();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked();
  return false;
}

void setOptionValue(QWidget* w, bool on) {
  if (auto* o = qobject_cast<kit::OptionButton*>(w)) o->setValue(on);
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(on);
}

// Gives 0 for unchecked, 1 for checked and 2 for partially checked. Qt numbers the last two the
// other way round, so its enum must not be cast to the file's number.
int checkValue(QWidget* w) {
  if (auto* c = qobject_cast<kit::CheckBox*>(w)) return c->value();
  if (auto* b = qobject_cast<QCheckBox*>(w))
    return b->checkState() == Qt::Checked ? 1 : (b->checkState() == Qt::PartiallyChecked ? 2 : 0);
  return 0;
}

// The reverse of checkValue; for a plain QCheckBox, a number other than 1 or 2 clears the box.
void setCheckValue(QWidget* w, int v) {
  if (auto* c = qobject_cast<kit::CheckBox*>(w)) c->setValue(v);
  else if (auto* b = qobject_cast<QCheckBox*>(w))
    b->setCheckState(v == 1 ? Qt::Checked : (v == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
}

// How a value goes into a control that its field does not describe: by the
// kind of control.
Field::Source sourceForControl(QWidget* w) {
  // Check boxes are tested first because they are checkable buttons too and would otherwise be
  // taken for options.
  if (qobject_cast<QCheckBox*>(w)) return Field::Source::Check;
  if (qobject_cast<QAbstractButton*>(w) && static_cast<QAbstractButton*>(w)->isCheckable())
    return Field::Source::Option;
  return Field::Source::Text;
}

void putValue(QWidget* w, Field::Source how, const kit::SeqValue& v) {
  // Literal and Variable say where a saved value came from, not how to set a control, so the
  // control itself decides.
  if (how == Field::Source::Literal || how == Field::Source::Variable) how = sourceForControl(w);
  switch (how) {
    // A value that does not convert counts as false here, and as 0 for a check box.
    case Field::Source::Option: setOptionValue(w, v.toBool().value_or(false)); break;
    case Field::Source::Visible: w->setVisible(v.toBool().value_or(false)); break;
    case Field::Source::Check: setCheckValue(w, static_cast<int>(v.toInt().value_or(0))); break;
    default: setControlText(w, v.toText()); break;
  }
}

// Counts the fields from 1 through all the statements. With three fields in the first statement
// and two in the second, value 4 is the first field of the second. A number outside the record
// stops a debug build and gives an empty field otherwise.
const Field& fieldAt(const Record& r, int n) {
  int i = 0;
  for (const Statement& s : r.statements)
    for (const Field& f : s.fields)
      if (++i == n) return f;
  Q_ASSERT_X(false, "datafiles", "value number outside the record");
  static const Field none;
  return none;
}

Field makeField(Field::Source s, ValueKind k, const QString& control, const QString& window) {
  Field f;
  f.source = s;
  f.kind = k;
  f.target = {control, window};
  return f;
}

// The message promises that nothing was changed, so loadRecord may use it only before it writes to
// the first control.
QString failure(const QString& path, const QString& what) {
  return QStringLiteral("The file \"%1\" cannot be loaded: %2. Nothing was changed.").arg(path, what);
}

// The line (from 1) value n is written on.
int lineOfValue(const Record& r, int n) {
  int line = 1, i = 0;
  for (const Statement& s : r.statements) {
    i += static_cast<int>(s.fields.size());
    if (n <= i) return line;
    if (s.end == Close) ++line;
  }
  return line;
}

// "a", "a and b", "a, b and c".
QString listed(QStringList words) {
  if (words.size() < 2) return words.join(QString());
  const QString last = words.takeLast();
  return QStringLiteral("%1 and %2").arg(words.join(QStringLiteral(", ")), last);
}

// "line 5", "lines 6 and 7", "lines 1, 2 and 3".
QString linesText(QList<int> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  QStringList words;
  for (int l : lines) words << QString::number(l);
  return (words.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + listed(words);
}

// A field as a message names it: a typed field by its prompt, a label that
// keeps a print title by the Print Data field the title is typed in, any
// other control by its name, a value of no control by its number.
QString promptOf(const Record& r, const Field& f, int n) {
  if (f.target.control.isEmpty()) return QStringLiteral("value %1").arg(n);
  // The control is looked up only after the test above, as literals and variables name none.
  if (auto* e = qobject_cast<QLineEdit*>(controlOf(r, f.target))) return kit::fieldCaption(e);
  const QString title = Printdata::titleFieldOf(f.target.window.isEmpty() ? r.window : f.target.window,
                                                f.target.control);
  return title.isEmpty() ? f.target.control : title;
}

// Makes a text one that a data file holds and reads back as saved. Returns
// what the file cannot hold, as the user is told it; empty when nothing was
// changed.
QString makeStorable(QString& text) {
  QStringList cannot;
  // Replaces quotes in the text itself and reports that it did: 5" pipe becomes 5' pipe.
  if (makeQuoteFree(text)) cannot << QStringLiteral("no double quote (each saved as an apostrophe)");
  if (makeControlFree(text))
    cannot << QStringLiteral("no control character such as a word processor's manual line break (each saved as "
                             "a space)");
  bool lossless = true;
  // This conversion only tests the text. Characters outside the set stay in it until the text is
  // converted for writing.
  kit::toWindows1252(text, &lossless);
  if (!lossless)
    cannot << QStringLiteral("no character outside its character set, Windows-1252 (each saved as \"?\")");
  return cannot.isEmpty() ? QString() : QStringLiteral("a data file holds ") + listed(cannot);
}

// The pointer leads into the record that was checked, so the fault must not outlive that record.
struct GroupFault {
  const OptionGroup* group = nullptr;
  int chosen = 0;
  QString lines;
};

// The first option group of which the values choose none or more than one.
std::optional<GroupFault> groupFault(const Record& r, const std::vector<kit::SeqValue>& values) {
  for (const OptionGroup& g : r.groups) {
    int chosen = 0;
    QList<int> lines;
    for (const Target& t : g.options) {
      const int n = optionValueNumber(r, t);
      if (n < 1 || n > static_cast<int>(values.size())) continue;  // verifyRecord reports it
      if (values[static_cast<size_t>(n - 1)].toBool().value_or(false)) ++chosen;
      // The lines of all the group's options are gathered, chosen or not, since with none chosen
      // there would be no line to name.
      lines << lineOfValue(r, n);
    }
    // More than one chosen is a fault in any group; none chosen is one only where the group asks
    // for exactly one. Three options holding true, false, true give chosen = 2 and are refused.
    if (chosen > 1 || (chosen == 0 && g.chosen == Chosen::One)) return GroupFault{&g, chosen, linesText(lines)};
  }
  return std::nullopt;
}

// The first value held as a choice code whose number is none of its codes.
QString choiceCodeFault(const Record& r, const std::vector<kit::SeqValue>& values) {
  for (const ChoiceCode& c : r.choiceCodes) {
    if (c.value < 1 || c.value > static_cast<int>(values.size())) continue;  // verifyRecord reports it
    const kit::SeqValue& v = values[static_cast<size_t>(c.value - 1)];
    const std::optional<double> number = v.toNumber();
    bool known = false;
    // The codes are compared as numbers, so a value that does not convert to a number matches none
    // and is reported.
    for (long long code : c.codes) known = known || (number && *number == static_cast<double>(code));
    if (known) continue;
    QStringList words;
    for (long long code : c.codes) words << QString::number(code);
    // Needs at least one code, which verifyRecord has made sure of by refusing an empty list.
    // Codes 1, 2 and 3 read "1, 2 or 3"; a single code stands alone.
    const QString last = words.takeLast();
    const QString allowed = words.isEmpty() ? last : QStringLiteral("%1 or %2").arg(words.join(QStringLiteral(", ")), last);
    return QStringLiteral("it holds %1 as the %2 (line %3), which is written as %4 only")
        .arg(v.toText(), c.what)
        .arg(lineOfValue(r, c.value))
        .arg(allowed);
  }
  return {};
}

}  // namespace

ChoiceCode choiceCode(int value, std::initializer_list<long long> codes, const QString& what) {
  return {value, std::vector<long long>(codes), what};
}

Field text(const QString& c, const QString& w) { return makeField(Field::Source::Text, ValueKind::Text, c, w); }
// Handled as the text of the box like text(); the kind NumberText is what makes saveRecord refuse
// an entry that is not a number.
Field number(const QString& c, const QString& w) { return makeField(Field::Source::Text, ValueKind::NumberText, c, w); }
// The same field as text(): the type of the control decides whether a box or a caption is read and
// set.
Field caption(const QString& c, const QString& w) { return text(c, w); }
Field option(const QString& c, const QString& w) { return makeField(Field::Source::Option, ValueKind::Truth, c, w); }
Field visible(const QString& c, const QString& w) { return makeField(Field::Source::Visible, ValueKind::Truth, c, w); }
Field check(const QString& c, const QString& w) { return makeField(Field::Source::Check, ValueKind::CheckState, c, w); }
// Holds a place in the file with a fixed number. It names no control, so loading puts it nowhere.
Field spare(long long number) { return literal(kit::SeqValue::fromInt(number)); }
// Saved like any text. On loading, put() fills the control only if the file holds a string at this
// place.
Field textSince(const QString& c, const QString& w) {
  return makeField(Field::Source::Text, ValueKind::TextOrSpare, c, w);
}

Field literal(const kit::SeqValue& value) {
  Field f;
  f.source = Field::Source::Literal;
  f.literal = value;
  // The kind follows the type of the value: a truth value, a string, or else a number.
  f.kind = value.isBool() ? ValueKind::Truth : (value.isString() ? ValueKind::Text : ValueKind::Number);
  return f;
}

// The function is called at each save, not when the record is made, so whatever it refers to must
// stay valid as long as the record is registered.
Field variable(ValueKind kind, std::function<kit::SeqValue()> get) {
  Field f;
  f.source = Field::Source::Variable;
  f.kind = kind;
  f.get = std::move(get);
  return f;
}

const kit::SeqValue& Load::value(int n) const {
  // Being static, this empty value can be returned by reference for a number out of range.
  static const kit::SeqValue none;
  if (n < 1 || n > static_cast<int>(values_.size())) return none;  // verifyRecord reports such steps
  return values_[static_cast<size_t>(n - 1)];
}
kit::Form* Load::window(const QString& name) const { return windowOf(record_, name); }
QWidget* Load::control(const Target& t) const { return controlOf(record_, t); }
void Load::closeFileManager() {
  // A step may close the file manager early; loadRecord's own call at the end then does nothing.
  if (closed_) return;
  closed_ = true;
  kit::Forms::unload(QStringLiteral("Filemanager"));
}

Step put(int n) {
  Step s;
  // The numbers listed here let verifyRecord check the step before it runs.
  s.values = {n};
  s.run = [n](Load& l) {
    // The field is looked up when the step runs, because the record is not known when the step is
    // made.
    const Field& f = fieldAt(l.record(), n);
    if (f.target.control.isEmpty()) return;  // a spare or variable has no control of its own
    // An older file's spare number where a textSince field now stands.
    if (f.kind == ValueKind::TextOrSpare && !l.value(n).isString()) return;
    putValue(l.control(f.target), f.source, l.value(n));
  };
  return s;
}

Step put(int n, const Target& into) {
  Step s;
  s.values = {n};
  s.controls = {into};
  // The value goes into another control than its field names, but in the manner of the field: an
  // option's value sets a button, a text sets a caption or box. For a literal or variable the kind
  // of control decides.
  s.run = [n, into](Load& l) { putValue(l.control(into), fieldAt(l.record(), n).source, l.value(n)); };
  return s;
}

// Lists the values only: the controls are those of the record's own fields, which verifyRecord
// checks anyway. If first is greater than last, the step does nothing.
Step putRange(int first, int last) {
  Step s;
  for (int n = first; n <= last; ++n) s.values.push_back(n);
  s.run = [first, last](Load& l) {
    for (int n = first; n <= last; ++n) put(n).run(l);
  };
  return s;
}

Step whenTrue(int n, std::vector<Step> steps) {
  Step s;
  s.values = {n};
  // Takes over what the inner steps need, so that verifyRecord sees their controls, handlers and
  // values even when the condition turns out false. This must happen before the steps are moved
  // into the function below.
  for (const Step& inner : steps) {
    s.controls.insert(s.controls.end(), inner.controls.begin(), inner.controls.end());
    s.handlers.insert(s.handlers.end(), inner.handlers.begin(), inner.handlers.end());
    s.values.insert(s.values.end(), inner.values.begin(), inner.values.end());
  }
  s.run = [n, steps = std::move(steps)](Load& l) {
    if (!l.truth(n)) return;
    for (const Step& inner : steps) inner.run(l);
  };
  return s;
}

Step click(const QString& control, const QString& window) {
  Step s;
  s.controls = {{control, window}};
  s.run = [t = Target{control, window}](Load& l) {
    QWidget* w = l.control(t);
    // The kit's buttons only emit Click, which runs the handlers and leaves the state as it is.
    // Other buttons are really clicked, so a checkable one may change state and a disabled one
    // does nothing.
    if (auto* o = qobject_cast<kit::OptionButton*>(w)) emit o->Click();
    else if (auto* c = qobject_cast<kit::CheckBox*>(w)) emit c->Click();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
  };
  return s;
}

// Only a true value acts. A false one leaves the option as it was and does not clear it.
Step putIfTrue(int n, const Target& into) {
  Step s;
  s.values = {n};
  if (!into.control.isEmpty()) s.controls = {into};
  s.run = [n, into](Load& l) {
    if (!l.truth(n)) return;
    // An empty target means the control of the value's own field.
    const Target t = into.control.isEmpty() ? fieldAt(l.record(), n).target : into;
    setOptionValue(l.control(t), true);
  };
  return s;
}

// The handler is called by its name, and listing it in handlers lets verifyRecord find a wrong
// name before any value is put in.
Step run(const QString& handler, const QString& window) {
  Step s;
  s.handlers = {{window, handler}};
  s.run = [handler, window](Load& l) {
    kit::callProcedure(l.window(window), handler.toLatin1().constData());
  };
  return s;
}

Step runIfChosen(const QString& optionName, const QString& handler, const QString& window) {
  Step s = run(handler, window);
  s.controls = {{optionName, window}};
  // The plain step is copied before s.run is replaced; capturing s.run by reference would make the
  // function call itself.
  auto inner = s.run;
  s.run = [inner, optionName, window](Load& l) {
    // The option is read when this step runs, so the steps that set it must stand earlier in the
    // record.
    if (optionValue(l.control({optionName, window}))) inner(l);
  };
  return s;
}

// For a value that belongs in a variable or object instead of a control; the setter gets it
// unconverted and must deal with its type itself.
Step set(int n, std::function<void(const kit::SeqValue&)> setter) {
  Step s;
  s.values = {n};
  s.run = [n, setter = std::move(setter)](Load& l) { setter(l.value(n)); };
  return s;
}

Step enable(const Target& t, bool on) {
  Step s;
  s.controls = {t};
  // The control is used without a null test, which holds because verifyRecord has already found
  // those listed in s.controls.
  s.run = [t, on](Load& l) { l.control(t)->setEnabled(on); };
  return s;
}

Step show(const Target& t, bool on) {
  Step s;
  s.controls = {t};
  s.run = [t, on](Load& l) { l.control(t)->setVisible(on); };
  return s;
}

// Declares no values, controls or handlers, so verifyRecord cannot check what the function uses;
// the function has to see to that itself.
Step call(std::function<void(Load&)> fixup) {
  Step s;
  s.run = std::move(fixup);
  return s;
}

Step closeFileManager() {
  Step s;
  s.run = [](Load& l) { l.closeFileManager(); };
  return s;
}

// loadRecord shows the path before the steps begin. This step writes it again at its own place in
// the order, for use after a step that changes the label.
Step showFileName() {
  Step s;
  s.run = [](Load& l) { showPath(l.record(), l.path()); };
  return s;
}

OptionGroup group(const QString& what, std::initializer_list<const char*> options, Chosen chosen,
                  const QString& window) {
  OptionGroup g{what, {}, chosen};
  // All the options of a group share one window; an empty name stands for the record's own.
  for (const char* o : options) g.options.push_back({QString::fromLatin1(o), window});
  return g;
}

int optionValueNumber(const Record& r, const Target& option) {
  // An empty window name is replaced by the record's on both sides, so a field and an option match
  // whether or not they spell that window out.
  const QString window = option.window.isEmpty() ? r.window : option.window;
  int n = 0;
  for (const Statement& s : r.statements)
    for (const Field& f : s.fields) {
      // Each field is counted, whatever its source, as the result must be its number in the file;
      // 0 means not found.
      ++n;
      if (f.source == Field::Source::Option && f.target.control == option.control &&
          (f.target.window.isEmpty() ? r.window : f.target.window) == window)
        return n;
    }
  return 0;
}

int Record::writtenCount() const {
  int n = 0;
  for (const Statement& s : statements) n += static_cast<int>(s.fields.size());
  return n;
}

int Record::lineCount() const {
  int n = 0;
  for (const Statement& s : statements)
    if (s.end == Close) ++n;
  // A last statement left Open still fills a line. Statements ending Open, Close, Open make one
  // closed line and one unfinished line, so 2.
  if (!statements.empty() && statements.back().end == Open) ++n;
  return n;
}

RecordLayout Record::layout() const {
  RecordLayout l;
  for (const Statement& s : statements)
    for (const Field& f : s.fields) l.kinds.push_back(f.kind);
  // A negative readCount means that all the written values are read. The kinds still cover the
  // whole record, even where fewer are read.
  l.readCount = readCount < 0 ? static_cast<int>(l.kinds.size()) : readCount;
  return l;
}

QString registerRecord(Record r) {
  QStringList problems;
  if (const ModuleCode* c = findModuleCode(r.code)) {
    // What the record leaves blank comes from the module's entry, so a stated readCount is
    // compared with that entry below, while an omitted one agrees by itself.
    if (r.window.isEmpty()) r.window = QLatin1String(c->window);
    if (r.fileLabel.isEmpty()) r.fileLabel = QLatin1String(c->fileLabel);
    if (r.readCount < 0) r.readCount = c->read;
    if (r.writtenCount() != c->written)
      problems << QStringLiteral("%1 values written, the table says %2").arg(r.writtenCount()).arg(c->written);
    if (r.readCount != c->read)
      problems << QStringLiteral("%1 values read, the table says %2").arg(r.readCount).arg(c->read);
    if (r.lineCount() != c->lines)
      problems << QStringLiteral("%1 lines, the table says %2").arg(r.lineCount()).arg(c->lines);
  }
  if (r.readCount > r.writtenCount())
    problems << QStringLiteral("reads %1 values of %2 written").arg(r.readCount).arg(r.writtenCount());
  // Copied first because the message below still needs the code after the record has been moved.
  const QString code = r.code;
  // The record is stored even if problems were found; the caller learns of them from the returned
  // text. A second record with the same code replaces the first.
  records().insert(code, std::move(r));
  return problems.isEmpty() ? QString() : QStringLiteral("record %1: %2").arg(code, problems.join(QStringLiteral("; ")));
}

// The pointer leads into the registry, so don't keep it across a later registerRecord.
const Record* findRecord(const QString& code) {
  auto it = records().constFind(code);
  return it == records().constEnd() ? nullptr : &it.value();
}

// Gathers all the problems instead of stopping at the first; an empty list means that the record
// fits its windows.
QStringList verifyRecord(const Record& r) {
  QStringList out;
  auto checkControl = [&](const Target& t) {
    const QString w = t.window.isEmpty() ? r.window : t.window;
    if (!windowOf(r, t.window)) out << QStringLiteral("window %1 is not loaded").arg(w);
    else if (!hasControl(r, t)) out << QStringLiteral("window %1 has no control %2").arg(w, t.control);
  };
  checkControl({r.fileLabel});
  for (const Statement& s : r.statements)
    for (const Field& f : s.fields)
      if (f.source != Field::Source::Literal && f.source != Field::Source::Variable) checkControl(f.target);
  // Steps are held to the values read, not those written: if 12 are written and 10 read, a step
  // taking value 11 would find nothing.
  const int read = r.layout().readCount;
  for (const Step& s : r.apply) {
    for (int n : s.values)
      if (n < 1 || n > read) out << QStringLiteral("a step takes value %1, but the reader reads values 1 to %2").arg(n).arg(read);
    for (const Target& t : s.controls) checkControl(t);
    for (const auto& [window, method] : s.handlers) {
      kit::Form* f = windowOf(r, window);
      if (f && !kit::hasProcedure(f, method.toLatin1().constData()))
        out << QStringLiteral("window %1 has no handler %2").arg(f->objectName(), method);
    }
  }
  for (const OptionGroup& g : r.groups) {
    if (g.options.size() < 2) out << QStringLiteral("the option group of %1 has fewer than two options").arg(g.what);
    for (const Target& t : g.options) {
      const int n = optionValueNumber(r, t);
      if (n == 0)
        out << QStringLiteral("the option group of %1 names %2, which the record does not write as an option")
                   .arg(g.what, t.control);
      else if (n > read)
        out << QStringLiteral("the option group of %1 names %2, which the reader does not read").arg(g.what, t.control);
    }
  }
  const std::vector<ValueKind> kinds = r.layout().kinds;
  // The range is tested before the kind, since the number is used as an index into kinds.
  for (const ChoiceCode& c : r.choiceCodes) {
    if (c.value < 1 || c.value > read)
      out << QStringLiteral("the %1 is value %2, but the reader reads values 1 to %3").arg(c.what).arg(c.value).arg(read);
    else if (kinds[static_cast<size_t>(c.value - 1)] != ValueKind::Number)
      out << QStringLiteral("the %1 is value %2, which is not written as a number").arg(c.what).arg(c.value);
    if (c.codes.empty()) out << QStringLiteral("the %1 has no codes").arg(c.what);
  }
  // Several fields and steps often name the same control, and one message for it is enough.
  out.removeDuplicates();
  return out;
}

SaveResult saveRecord(const Record& r, const QString& path) {
  SaveResult res;
  if (const QStringList bad = verifyRecord(r); !bad.isEmpty()) {
    res.error = QStringLiteral("The file \"%1\" was not saved: %2.").arg(path, bad.join(QStringLiteral("; ")));
    return res;
  }
  // Builds the file in memory, so a refusal further down leaves the disk untouched.
  kit::SeqWriter w;
  std::vector<kit::SeqValue> written;
  QStringList changed, notNumbers;
  int n = 0;
  for (const Statement& s : r.statements) {
    std::vector<kit::SeqValue> values;
    for (const Field& f : s.fields) {
      // Counts literals and variables too, to agree with the numbering used by fieldAt and the
      // messages.
      ++n;
      QWidget* c = f.source == Field::Source::Literal || f.source == Field::Source::Variable
                       ? nullptr
                       : controlOf(r, f.target);
      kit::SeqValue v;
      switch (f.source) {
        case Field::Source::Text: v = kit::SeqValue::fromString(controlText(c)); break;
        case Field::Source::Option: v = kit::SeqValue::fromBool(optionValue(c)); break;
        // Asks for the control's own state: isVisible() would be false for each control of a
        // window that is not shown.
        case Field::Source::Visible: v = kit::SeqValue::fromBool(!c->isHidden()); break;
        case Field::Source::Check: v = kit::SeqValue::fromInt(checkValue(c)); break;
        case Field::Source::Literal: v = f.literal; break;
        case Field::Source::Variable: v = f.get(); break;
      }
      if (v.isString()) {
        // The reader refuses a whole file with anything but a number in a
        // numeric box: such a file is not written, so none is saved that
        // cannot be read back.
        if (f.kind == ValueKind::NumberText && !app::isNumericEntry(v.text))
          notNumbers << QStringLiteral("%1 holds \"%2\"").arg(promptOf(r, f, n), v.text);
        // Changes the value itself, after the number test has seen the text as entered, so what
        // goes into the file is the storable form.
        if (const QString why = makeStorable(v.text); !why.isEmpty())
          changed << QStringLiteral("%1 was saved as \"%2\": %3.")
                         .arg(promptOf(r, f, n), kit::fromWindows1252(kit::toWindows1252(v.text)), why);
      }
      values.push_back(v);
    }
    // Keeps the values of all statements in one row, since groupFault finds an option by its
    // number across the record.
    written.insert(written.end(), values.begin(), values.end());
    // Written only after makeStorable has treated the texts of this statement.
    w.write(values, s.end);
  }
  // Only where a file of that name stood before is it worth saying it is kept.
  const QString earlier = QFileInfo(path).isFile() ? QStringLiteral("; an earlier file of that name is unchanged")
                                                  : QString();
  if (!notNumbers.isEmpty()) {
    res.error = QStringLiteral("The file \"%1\" was not saved: %2, where a number belongs. Enter a number there "
                               "and save again%3.")
                    .arg(path, notNumbers.join(QStringLiteral("; ")), earlier);
    return res;
  }
  // Nor is a file written that the reader refuses for its option groups.
  if (const auto fault = groupFault(r, written)) {
    const QString what = fault->chosen == 0
                             ? QStringLiteral("none of the %1 is chosen").arg(fault->group->what)
                             : QStringLiteral("%1 %2 are chosen at once").arg(fault->chosen).arg(fault->group->what);
    res.error = QStringLiteral("The file \"%1\" was not saved: %2. Choose one and save again%3.").arg(path, what, earlier);
    return res;
  }
  QString err;
  if (!kit::writeFileAtomically(path, w.bytes(), &err)) {
    res.error = QStringLiteral("The file \"%1\" could not be saved (%2). Nothing was written%3.")
                    .arg(path, err, earlier);
    return res;
  }
  res.ok = true;
  // The file is saved at this point; the notice tells which texts had to be altered for it.
  res.notice = changed.join(QLatin1Char('\n'));
  // Without labelOnSave, the name shown and any running watch stay as they were before the save.
  if (r.labelOnSave) {
    showPath(r, path);
    watchForChanges(r);
  }
  return res;
}

QString loadRecord(const Record& r, const QString& path) {
  // Comes first because the checks and steps below look up controls and value numbers without
  // reporting a missing one.
  if (const QStringList bad = verifyRecord(r); !bad.isEmpty())
    return failure(path, bad.join(QStringLiteral("; ")));
  const QFileInfo fi(path);
  if (!fi.exists()) return failure(path, QStringLiteral("the file does not exist"));
  if (!fi.isFile()) return failure(path, QStringLiteral("it is not a file"));
  // The size is tested before reading, so a huge file picked by mistake is not taken into memory.
  if (fi.size() > kMaxRecordBytes)
    return failure(path, QStringLiteral("the file is %1 bytes long, far more than a data file of this kind holds")
                             .arg(fi.size()));
  QString err;
  const auto bytes = kit::readWholeFile(path, &err);
  if (!bytes) return failure(path, QStringLiteral("it cannot be opened (%1)").arg(err));
  const RecordCheck checked = checkRecord(*bytes, r.layout());
  QString problem = checked.problem;
  // Groups and codes are examined only when the layout check found no fault, as otherwise the
  // values may be incomplete. The first problem found is the one told.
  if (problem.isEmpty()) {
    if (const auto fault = groupFault(r, checked.values))
      problem = fault->chosen == 0 ? QStringLiteral("it chooses none of the %1 (%2)").arg(fault->group->what, fault->lines)
                                   : QStringLiteral("it chooses %1 %2 at once (%3)")
                                         .arg(fault->chosen)
                                         .arg(fault->group->what, fault->lines);
  }
  if (problem.isEmpty()) problem = choiceCodeFault(r, checked.values);
  if (!problem.isEmpty())
    return failure(path, QStringLiteral("%1; it is damaged or not a \"%2\" data file").arg(problem, r.code));

  QStringList spaced;
  // One message names all the fields concerned, by the prompts the user knows.
  for (int n : checked.controlsAsSpaces) spaced << promptOf(r, fieldAt(r, n), n);
  spaced.removeDuplicates();
  // Each value goes in under the option the file holds for it: a kind
  // option read after its box changes no value it gives the meaning of.
  const kit::MeaningsAsRead asRead(windowOf(r, {}));
  // From here on controls change. The old watch must end first, or it would compare the
  // half-filled window with the previous file.
  stopWatching(r);
  // Runs after the last check that can refuse the file, so a refused file does not set off the
  // module's preparation.
  if (r.aboutToLoad) r.aboutToLoad();
  showPath(r, path);
  Load load(r, checked.values, path);
  if (!spaced.isEmpty())
    load.note(QStringLiteral("The file holds a control character (such as a word processor's manual line break, "
                             "which an earlier version saved as it was pasted) in %1: each was read as a space.")
                  .arg(listed(spaced)));
  if (r.apply.empty()) {
    // The count must be the first part of the condition below, so that literals and variables
    // advance it too; otherwise later values would go into the wrong controls.
    int n = 0;
    for (const Statement& s : r.statements)
      for (const Field& f : s.fields)
        if (++n <= static_cast<int>(checked.values.size()) && f.source != Field::Source::Literal &&
            f.source != Field::Source::Variable)
          put(n).run(load);
  } else {
    // The steps run in the order listed, and their handlers see only what earlier steps have put
    // in.
    for (const Step& s : r.apply) s.run(load);
  }
  load.closeFileManager();
  // Starts after the steps and their handlers have finished, so their changes count as the file's
  // own values.
  watchForChanges(r);
  // Notes wait until the window is filled and the file manager is closed, so the message does not
  // interrupt the loading.
  if (!load.notes().isEmpty())
    kit::msgBox(load.notes().join(QStringLiteral("\n\n")), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation,
                kit::kMsgTitle, windowOf(r, {}));
  // An empty text means success; the notes above do not count as a failure.
  return {};
}

}  // namespace datafiles
