// The state a window keeps outside its boxes, walked over every window of
// the manifests. A value the window keeps for a later run (a hidden label
// holding what the person typed in a step or another window) goes through a
// units switch by the unit its declaration gives, converted by the unit
// table's factors or emptied with the word, never by code of the window's
// own, never relabelled. An option that changes what a box means (a
// tolerance as a percentage or a length) converts the box or empties it with
// the word naming it, never leaves the number under the new meaning. And a
// window switched to the other units and back shows no caption it did not.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QPointer>
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "app/formmain.h"
#include "kit/inputranges.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "fillwalk.h"
#include "testkit.h"
#include "windowwalk.h"

namespace {

using testkit::fillable;
using testkit::isNumber;
using testkit::shownForms;
using testkit::unitIn;
using testkit::usable;

using Outcome = std::map<std::string, std::string>;

// A box typed by the walk: its text and the units it was typed in.
struct Typed {
  QPointer<QLineEdit> box;
  QString text;
  kit::Unit unit;   // in the system it was typed in
  kit::Unit other;  // in the other system
  QString name;     // "<window>/<box>"
};

// A kept text showing the value of `b` to the digits it shows.
bool sameNumber(const QString& a, const QString& b) { return isNumber(b) && testkit::showsValue(a, b.toDouble()); }

// The labels holding a number that an input window of the walk (one whose
// units the switch changes) keeps out of sight: hidden, or in a hidden frame.
// A results window's hidden cells close with the run.
using Inputs = std::vector<QPointer<kit::Form>>;
std::vector<QLabel*> keptLabels(const Inputs& windows) {
  std::vector<QLabel*> out;
  for (kit::Form* f : windows)
    if (f && f->isVisible())
      for (QLabel* l : f->findChildren<QLabel*>())
        if (!l->isVisible() && isNumber(l->text()) && kit::Val(l->text()) != 0) out.push_back(l);
  return out;
}

QString nameOf(const QWidget* w) { return w->window()->objectName() + QLatin1Char('/') + w->objectName(); }

// Every box of the window and of the windows its run opens typed with a
// number of its own, each run; the boxes typed.
std::vector<Typed> fillAndRunAll(kit::Form* f, bool si) {
  std::vector<Typed> typed;
  std::set<kit::Form*> done;
  std::vector<QPointer<kit::Form>> todo{f};
  while (!todo.empty() && done.size() < 4) {
    kit::Form* w = todo.front();
    todo.erase(todo.begin());
    if (!w || !w->isVisible() || !done.insert(w).second) continue;
    testkit::chooseEveryGroup(w);
    for (const QLineEdit* b : testkit::typeEveryBox(w, si, true)) {
      const auto [siUnit, engUnit] = kit::systemUnits(b);
      typed.push_back({const_cast<QLineEdit*>(b), b->text(), si ? siUnit : engUnit, si ? engUnit : siUnit, nameOf(b)});
    }
    const std::vector<kit::Form*> before = shownForms();
    testkit::runWindow(w);
    for (kit::Form* o : shownForms())
      if (std::find(before.begin(), before.end(), o) == before.end() && !fillable(o).empty()) todo.push_back(o);
  }
  return typed;
}

// The typed box whose value a kept text copies, if one does.
const Typed* copyOf(const QString& text, const std::vector<Typed>& typed) {
  for (const Typed& t : typed)
    if (text.trimmed() == t.text.trimmed()) return &t;
  return nullptr;
}
// The typed box whose value, converted into the other system, a kept text
// holds, if one does (a copy the window converted).
const Typed* convertedCopyOf(const QString& text, const std::vector<Typed>& typed) {
  for (const Typed& t : typed) {
    if (t.unit == t.other || kit::dimensionOf(t.unit) == kit::Dimension::None) continue;
    if (sameNumber(text, kit::convertedText(t.text, t.unit, t.other))) return &t;
  }
  return nullptr;
}

bool hasUnit(const Typed& t) { return kit::dimensionOf(t.unit) != kit::Dimension::None; }

// What a kept label holds after the switch, against the box it copied
// before it: its value in the box's units now, or emptied with the word; a
// copy of a value with a unit declares that unit (kit::declareKept).
using KeptBefore = std::vector<std::pair<QPointer<QLabel>, const Typed*>>;

QStringList keptAmiss(const KeptBefore& before, const std::vector<Typed>& typed, const Inputs& windows) {
  QStringList amiss;
  for (const auto& [label, from] : before) {
    if (!label || !from || !hasUnit(*from)) continue;
    if (!kit::keptRange(label))
      amiss << QStringLiteral("%1 keeps %2 of %3 undeclared").arg(nameOf(label), from->text, from->name);
  }
  for (QLabel* l : keptLabels(windows)) {
    const auto was = std::find_if(before.begin(), before.end(), [l](const auto& b) { return b.first == l; });
    const QString now = l->text();
    if (was != before.end() && was->second) {
      const Typed& t = *was->second;
      if (!hasUnit(t)) continue;
      const QString want = t.unit == t.other ? t.text : kit::convertedText(t.text, t.unit, t.other);
      if (!sameNumber(now, want))
        amiss << QStringLiteral("%1 kept %2 %3 of %4; now %5, not %6 %7")
                     .arg(nameOf(l), t.text, kit::unitWord(t.unit), t.name, now, want, kit::unitWord(t.other));
      continue;
    }
    // Taken during the switch: a value typed in the old units stands
    // relabelled, or one converted by the window's own code.
    if (const Typed* t = copyOf(now, typed); t && hasUnit(*t) && t->unit != t->other)
      amiss << QStringLiteral("%1 holds %2 %3 of %4 under the other units").arg(nameOf(l), now, kit::unitWord(t->unit), t->name);
    else if (const Typed* c = convertedCopyOf(now, typed); c && !kit::keptRange(l))
      amiss << QStringLiteral("%1 holds %2 of %3 converted by the window's own code").arg(nameOf(l), now, c->name);
  }
  return amiss;
}

// A value as a pattern shows it, zero as " ." or " 0.0 e+0" included.
bool shownNumber(const QString& t) {
  static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]*\\.?[0-9]*( ?e ?[-+]?[0-9]+)?$"));
  return isNumber(t) || number.match(t.trimmed()).hasMatch();
}

// The captions a person sees on the window: each showing label (a value
// aside), option, check box, button and frame title.
std::multiset<std::string> captionsShown(const QWidget* w) {
  std::multiset<std::string> out;
  for (const QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisible()) continue;
    QString t;
    if (auto* l = qobject_cast<const QLabel*>(c); l && !shownNumber(l->text())) t = l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(c)) t = g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) t = b->text();
    if (!t.trimmed().isEmpty()) out.insert(c->objectName().toStdString() + "=" + t.simplified().toStdString());
  }
  return out;
}

// Captions shown in `after` that `before` did not show (results a switch
// closes may go; nothing comes that was not there).
std::string added(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
  std::string out;
  for (const std::string& s : after)
    if (!before.count(s)) out += " +[" + s + "]";
  return out;
}

void walkKept(kit::Form* f, Outcome& outcome) {
  QAbstractButton* si = testkit::unitOption(f, true);
  QAbstractButton* eng = testkit::unitOption(f, false);
  if (!si || !eng || !usable(si) || !usable(eng)) return;
  const std::string name = f->objectName().toStdString();
  for (bool fromSi : {true, false}) {
    QAbstractButton* start = fromSi ? si : eng;
    QAbstractButton* other = fromSi ? eng : si;
    if (!start->isChecked()) testkit::click(start);
    std::vector<Typed> typed;
    const std::vector<kit::Form*> pushed = testkit::pushedWindows(f);
    Inputs inputs{f};
    inputs.insert(inputs.end(), pushed.begin(), pushed.end());
    if (pushed.empty()) typed = fillAndRunAll(f, fromSi);
    for (kit::Form* p : pushed) {
      const std::vector<Typed> more = fillAndRunAll(p, fromSi);
      typed.insert(typed.end(), more.begin(), more.end());
    }
    KeptBefore before;
    for (QLabel* l : keptLabels(inputs)) before.emplace_back(l, copyOf(l->text(), typed));
    if (!usable(other)) {
      outcome[name] += "locked once filled; ";
      return;
    }
    testkit::resetMessages();
    testkit::click(other);
    QApplication::processEvents();
    const QStringList amiss = keptAmiss(before, typed, inputs);
    EXPECT_TRUE(amiss.isEmpty()) << name << (fromSi ? " SI->English\n" : " English->SI\n")
                                 << amiss.join(QLatin1Char('\n')).toStdString();
    int copies = 0;
    for (const auto& [l, t] : before) copies += t != nullptr;
    outcome[name] += std::string(fromSi ? "SI->English " : "English->SI ") + std::to_string(before.size()) +
                     " kept numbers, " + std::to_string(copies) + " copies of typed values; ";
    for (kit::Form* o : shownForms())
      if (o != f && o->objectName() != QLatin1String("formmain")) o->hide();
  }
}

// The window as it opens and after each of its options, switched to the
// other units and back before anything is typed: no caption it did not show
// (the results a switch closes may go).
void walkCaptionsThereAndBack(kit::Form* f, Outcome& outcome) {
  QAbstractButton* si = testkit::unitOption(f, true);
  QAbstractButton* eng = testkit::unitOption(f, false);
  if (!si || !eng || !usable(si) || !usable(eng)) return;
  const std::string name = f->objectName().toStdString();
  int modes = 0;
  const auto thereAndBack = [&](const std::string& mode) {
    // A mode that locks the units, or a system of its own (a custom mix).
    if (!usable(si) || !usable(eng) || (!si->isChecked() && !eng->isChecked())) return;
    QAbstractButton* start = si->isChecked() ? si : eng;
    QAbstractButton* other = start == si ? eng : si;
    const std::multiset<std::string> before = captionsShown(f);
    testkit::click(other);
    testkit::click(start);
    QApplication::processEvents();
    EXPECT_EQ(added(before, captionsShown(f)), "") << name << mode << ": captions after a switch there and back";
    ++modes;
  };
  thereAndBack("");
  for (kit::OptionButton* o : f->findChildren<kit::OptionButton*>()) {
    if (testkit::isUnitOption(o) || !usable(o) || o->isChecked()) continue;
    kit::OptionButton* was = nullptr;
    for (kit::OptionButton* p : o->parentWidget()->findChildren<kit::OptionButton*>(Qt::FindDirectChildrenOnly))
      if (p->isChecked()) was = p;
    testkit::click(o);
    QApplication::processEvents();
    thereAndBack(" [" + testkit::captionOf(o).toStdString() + "]");
    for (kit::Form* other : shownForms())
      if (other != f && other->objectName() != QLatin1String("formmain")) other->hide();
    // Back to the mode the window was in, for the next option.
    if (was && usable(was)) testkit::click(was);
  }
  outcome[name] += std::to_string(modes) + " modes switched there and back; ";
}

// Every module window walked by `look`, each module opened in `units`; what
// was walked printed.
void walkEvery(void (*look)(kit::Form*, Outcome&), const char* units) {
  Outcome outcome;
  testkit::walkModuleWindows([&](kit::Form* f) { look(f, outcome); },
                             [units](const char*) { app::mainMenu()->setUnits(QString::fromLatin1(units)); });
  for (const auto& [w, how] : outcome) std::cout << "  " << w << ": " << how << "\n";
  EXPECT_FALSE(outcome.empty());
}

TEST(KeptValuesWalk, EveryWindowShowsItsCaptionsAgainAfterASwitchThereAndBack) {
  walkEvery(&walkCaptionsThereAndBack, "eng");
}

TEST(KeptValuesWalk, EveryKeptCopyOfATypedValueGoesThroughTheUnitsSwitchByItsDeclaration) {
  walkEvery(&walkKept, "si");
}

// ---- options that change what a box means ------------------------------------

struct Meaning {
  QString text;
  kit::Quantity quantity;
  kit::Unit unit;
  QString shownUnit;
  QString caption;
};

Meaning meaningOf(const QLineEdit* b) {
  const kit::FieldRange r = kit::fieldRange(b);
  const std::optional<bool> si = kit::unitSystemOf(b);
  return {b->text(), r.quantity, si.value_or(true) ? r.si : r.eng, testkit::unitShownFor(b), kit::fieldCaption(b)};
}

// One meaning: the same words, unit and unit shown, and a kind of the same
// dimension (a band narrowed for a case, a gauge pressure that may or may
// not go below 0, is the same value).
bool sameMeaning(const Meaning& a, const Meaning& b) {
  return kit::rangeRow(a.quantity).dimension == kit::rangeRow(b.quantity).dimension && a.unit == b.unit &&
         a.shownUnit == b.shownUnit && a.caption == b.caption;
}

QString describe(const Meaning& m) {
  return QStringLiteral("%1 (%2 %3)").arg(m.caption, kit::unitWord(m.unit), m.shownUnit);
}

// Each option of the window that is not a unit option, chosen with every
// box filled: a box whose meaning the option changed (its kind, unit, unit
// shown or prompt) holds a converted value or is empty with a message naming
// it; never the number typed under the old meaning.
void walkOptions(kit::Form* f, std::set<std::string>& changed) {
  for (kit::OptionButton* o : f->findChildren<kit::OptionButton*>()) {
    if (testkit::isUnitOption(o) || !usable(o) || o->isChecked()) continue;
    const std::optional<bool> si = kit::unitSystemOf(f);
    testkit::typeEveryBox(f, si.value_or(true), true);
    if (!usable(o) || o->isChecked()) continue;  // a box's handler chose or greyed it
    std::vector<std::pair<QPointer<QLineEdit>, Meaning>> before;
    for (QLineEdit* b : fillable(f))
      if (isNumber(b->text())) before.emplace_back(b, meaningOf(b));
    testkit::resetMessages();
    testkit::click(o);
    QApplication::processEvents();
    QStringList said;
    for (const kit::MsgRequest& m : testkit::messages()) said << m.text;
    for (const auto& [b, was] : before) {
      if (!b || !b->isVisible()) continue;
      const Meaning now = meaningOf(b);
      if (sameMeaning(was, now)) continue;
      const QString where = QStringLiteral("%1 [%2]: ").arg(nameOf(b), testkit::captionOf(o));
      changed.insert((nameOf(b) + (now.text.trimmed().isEmpty() ? QStringLiteral(" emptied") : QStringLiteral(" converted")))
                         .toStdString());
      if (now.text.trimmed().isEmpty()) {
        const QString all = said.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(was.caption, Qt::CaseInsensitive) || all.contains(now.caption, Qt::CaseInsensitive))
            << (where + describe(was) + " emptied unsaid; said: " + said.join(QLatin1Char('|'))).toStdString();
      } else {
        EXPECT_NE(now.text.trimmed(), was.text.trimmed())
            << (where + was.text + " " + describe(was) + " now stands as " + describe(now)).toStdString();
      }
    }
    for (kit::Form* other : shownForms())
      if (other != f && other->objectName() != QLatin1String("formmain")) other->hide();
  }
}

// Buttons that leave the window's design as it is or close it.
bool leavesDesign(const QPushButton* b) {
  static const QStringList kept = {QStringLiteral("clear"), QStringLiteral("cancel"), QStringLiteral("ok"),
                                   QStringLiteral("exit"), QStringLiteral("quit"), QStringLiteral("close"),
                                   QStringLiteral("return to input")};
  const QString c = testkit::captionOf(b).toLower();
  return c.isEmpty() || testkit::isRunButton(b) || kept.contains(c);
}

// The options of the window as it opens, and again in each state a button
// of an input window shows more options or boxes in (a component chosen, a
// folded frame of options opened).
void walkMeanings(kit::Form* f, Outcome& outcome) {
  const std::string name = f->objectName().toStdString();
  std::set<std::string> changed;
  walkOptions(f, changed);
  int states = 1;
  // An input window (one with units to choose) shows more with its
  // buttons; a results window's buttons need its run.
  const bool input = testkit::unitOption(f, true) && testkit::unitOption(f, false);
  for (QPushButton* b : f->findChildren<QPushButton*>()) {
    if (!input) break;
    if (!usable(b) || leavesDesign(b)) continue;
    std::set<const QWidget*> before;
    for (QWidget* w : f->findChildren<QWidget*>())
      if (usable(w)) before.insert(w);
    testkit::click(b);
    QApplication::processEvents();
    for (kit::Form* other : shownForms())
      if (other != f && other->objectName() != QLatin1String("formmain")) other->hide();
    bool more = false;
    for (kit::OptionButton* o : f->findChildren<kit::OptionButton*>()) more = more || (usable(o) && !before.count(o));
    for (QLineEdit* l : fillable(f)) more = more || !before.count(l);
    if (!more) continue;
    ++states;
    walkOptions(f, changed);
  }
  std::string list;
  for (const std::string& c : changed) list += " " + c;
  outcome[name] += std::to_string(states) + " states;" + list + "; ";
}

TEST(MeaningOptionsWalk, AnOptionThatChangesWhatABoxMeansConvertsOrEmptiesItWithAWord) {
  walkEvery(&walkMeanings, "si");
}

}  // namespace
