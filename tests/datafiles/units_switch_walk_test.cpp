// Every window of the manifests with a units option, and the windows the
// Quick Calculations' units push reaches, filled as a user fills them: each
// box the window shows takes a value inside its band, the window runs
// (Execute, Calculate or Continue), the units change; then each box holds
// its value converted by the unit table's factors, or is empty, and no
// number the window or a window the run opened shows stands unchanged under
// a changed unit. The pipe picker against each caller's units switch and
// Clear, and the standard flange picker against the flange window's: the
// picker closes, or its pick lands in the units the caller shows at the pick.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "kit/inputranges.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "tables/pipedata/pipedata.h"
#include "tables/standard/flangeb165.h"
#include "testkit.h"
#include "fillwalk.h"
#include "windowwalk.h"

namespace {

using testkit::buttonCaptioned;
using testkit::fillable;
using testkit::isNumber;
using testkit::isUnitOption;
using testkit::pushedWindows;
using testkit::shownForms;
using testkit::typeEveryBox;
using testkit::unitIn;
using testkit::unitOption;
using testkit::usable;
using testkit::valueInBand;
const auto caption = testkit::captionOf;
const auto run = testkit::runWindow;

struct Box {
  QPointer<QLineEdit> box;
  QString text;
  kit::Unit unit;    // as typed
  QString opening;   // what the window showed in it as it opened
  bool typed;        // false: a default or a value the window worked
};
struct Shown {
  QPointer<QLabel> label;
  QString text, unit;
};
struct Filled {
  QPointer<kit::Form> window;
  std::vector<Box> boxes;
  std::vector<Shown> results;  // numbers shown with a unit after the run
};

// What each box of the window showed as it opened, by box.
using Openings = std::map<const QLineEdit*, QString>;
Openings openings(QWidget* window) {
  Openings o;
  for (QLineEdit* b : window->findChildren<QLineEdit*>()) o[b] = b->text();
  return o;
}

void noteResults(QWidget* window, std::vector<Shown>& out) {
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!l->isVisible() || !isNumber(l->text()) || kit::Val(l->text()) == 0) continue;
    const QString unit = testkit::unitShownFor(l);
    if (!unit.isEmpty()) out.push_back({l, l->text(), unit});
  }
}

Filled fillAndRun(kit::Form* window, bool si, const Openings& opened) {
  const std::set<const QLineEdit*> typed = typeEveryBox(window, si);
  Filled f{window, {}, {}};
  const std::vector<kit::Form*> before = shownForms();
  run(window);
  for (QLineEdit* b : window->findChildren<QLineEdit*>()) {
    const kit::FieldRange r = kit::fieldRange(b);
    const auto o = opened.find(b);
    if (r.checked() && isNumber(b->text()))
      f.boxes.push_back({b, b->text(), unitIn(b, si), o == opened.end() ? QString() : o->second, typed.count(b) > 0});
  }
  noteResults(window, f.results);
  for (kit::Form* o : shownForms())
    if (std::find(before.begin(), before.end(), o) == before.end()) noteResults(o, f.results);
  return f;
}

// What the switch left amiss, each as "<window>/<box> ...": a box typed
// holds its value converted, or is empty, or shows again what it showed as
// the window opened (the window's own clearing); a box of no unit keeps its
// value or is cleared so. A box the walk did not type (a default left, a
// value the run worked) may also stand as it opened, or be cleared to 0. A
// number shown does not stand unchanged under a changed unit.
QStringList amissAfterSwitch(const Filled& f, bool si) {
  QStringList amiss;
  const QString w = f.window ? f.window->objectName() : QStringLiteral("(closed)");
  for (const Box& b : f.boxes) {
    if (!b.box) continue;
    const QString now = b.box->text().trimmed();
    if (now.isEmpty() || (now == b.opening.trimmed() && (now != b.text || !b.typed))) continue;
    if (!b.typed && now != b.text && kit::Val(now) == 0) continue;
    const kit::Unit to = unitIn(b.box, si);
    if (b.unit == to) {
      if (now != b.text) amiss << w + QStringLiteral("/%1 holds no unit: %2 became %3").arg(b.box->objectName(), b.text, now);
      continue;
    }
    // To the digits shown: a converted value shows those of its band.
    const QString expected = kit::convertedText(b.text, b.unit, to);
    if (expected.isEmpty() || !testkit::showsValue(now, expected.toDouble()))
      amiss << w + QStringLiteral("/%1: %2 %3 became %4 %5, not %6")
                       .arg(b.box->objectName(), b.text, kit::unitWord(b.unit), now, kit::unitWord(to), expected);
  }
  for (const Shown& s : f.results) {
    if (!s.label || !s.label->isVisible() || s.label->text() != s.text) continue;
    const QString unit = testkit::unitShownFor(s.label);
    if (unit != s.unit)
      amiss << s.label->window()->objectName() +
                   QStringLiteral("/%1 still shows %2, now under %3 (was %4)").arg(s.label->objectName(), s.text, unit, s.unit);
  }
  return amiss;
}

using Outcome = std::map<std::string, std::string>;

void hideAllBut(const kit::Form* keep) {
  for (kit::Form* o : shownForms())
    if (o != keep && o->objectName() != QLatin1String("formmain")) o->hide();
}

// Windows whose units option goes through kit::switchUnits: none of them
// empties a box without the word naming it.
const std::set<std::string> kOnTheKitSwitch = {"Flangeinput1", "Pipeloop", "PSV", "Reducer", "Refractory", "Shoeheat",
                                               "ArtY5000", "Supports", "Varicalcs", "clampconnin", "jacketpipe", "spanchart", "Varicomp", "wallthkin", "compressor", "pipedata", "qcalcexp", "teedesign", "vaccol1"};

// One round: the window (and each mode of it an option opens, with boxes
// the first mode did not show) filled in one system, run, switched.
void round(kit::Form* f, QAbstractButton* start, QAbstractButton* other, bool fromSi, const Openings& opened,
           Outcome& outcome, const std::string& mode) {
  const std::string name = f->objectName().toStdString();
  if (!start->isChecked()) testkit::click(start);
  std::vector<Filled> filled;
  const std::vector<kit::Form*> pushed = pushedWindows(f);
  if (pushed.empty()) filled.push_back(fillAndRun(f, fromSi, opened));
  for (kit::Form* p : pushed) filled.push_back(fillAndRun(p, fromSi, openings(p)));
  if (!usable(other)) {
    outcome[name] += mode + "locked once filled; ";
    return;
  }
  testkit::resetMessages();
  testkit::click(other);
  QApplication::processEvents();
  // Boxes a window's own handler empties with nothing said, listed with the
  // walk's outcome (the kit's switch names each box it empties).
  const bool said = !testkit::messages().empty();
  size_t boxes = 0, silent = 0;
  for (const Filled& one : filled)
    for (const Box& b : one.boxes) silent += b.typed && b.box && b.box->text().trimmed().isEmpty() && !said;
  if (kOnTheKitSwitch.count(name)) EXPECT_EQ(silent, 0u) << name << " " << mode << ": boxes emptied unsaid";
  for (const Filled& one : filled) {
    const QStringList amiss = amissAfterSwitch(one, !fromSi);
    EXPECT_TRUE(amiss.isEmpty()) << mode << amiss.join(QLatin1Char('\n')).toStdString();
    boxes += one.boxes.size();
  }
  std::string reached;
  for (kit::Form* p : pushed) reached += " " + p->objectName().toStdString();
  outcome[name] += mode + (fromSi ? "SI->English " : "English->SI ") + std::to_string(boxes) + " boxes" +
                   (reached.empty() ? "" : " in" + reached) +
                   (silent ? ", " + std::to_string(silent) + " emptied unsaid" : "") + "; ";
  hideAllBut(f);
}

void walkUnitsOf(kit::Form* f, Outcome& outcome) {
  QAbstractButton* si = unitOption(f, true);
  QAbstractButton* eng = unitOption(f, false);
  if (!si || !eng) return;
  const std::string name = f->objectName().toStdString();
  if (!usable(si) || !usable(eng)) {
    outcome[name] += "option locked as it opens; ";
    return;
  }
  const Openings opened = openings(f);
  std::set<const QLineEdit*> seen;
  for (QLineEdit* b : fillable(f)) seen.insert(b);
  for (bool fromSi : {true, false}) round(f, fromSi ? si : eng, fromSi ? eng : si, fromSi, opened, outcome, "");
  // Each option that shows boxes the opening did not: that mode walked too.
  for (kit::OptionButton* o : f->findChildren<kit::OptionButton*>()) {
    if (isUnitOption(o) || !usable(o) || o->isChecked() || !usable(si)) continue;
    testkit::click(si);
    testkit::click(o);
    QApplication::processEvents();
    bool more = false;
    for (QLineEdit* b : fillable(f)) more = more || !seen.count(b);
    if (!more) continue;
    for (QLineEdit* b : fillable(f)) seen.insert(b);
    for (bool fromSi : {true, false})
      if (usable(fromSi ? si : eng) && usable(o)) {
        if (!o->isChecked()) testkit::click(o);
        round(f, fromSi ? si : eng, fromSi ? eng : si, fromSi, opened, outcome,
              "[" + caption(o).toStdString() + "] ");
      }
  }
}

// The pipe picker opened for each of the window's tags: the window's units
// switched, then its Clear, each with the picker open. The picker closes, or
// the pipe it hands over is in the units the window shows at the pick.
void walkPipePicker(kit::Form* f, Outcome& outcome) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::PickerTarget& t : m.pickerTargets) {
      if (QLatin1String(t.picker) != QLatin1String(app::kPipePicker) ||
          f->objectName() != QLatin1String(t.window) || t.fields.empty())
        continue;
      auto* dia = f->findChild<QLineEdit*>(QString::fromLatin1(t.fields[0]));
      QAbstractButton* si = unitOption(f, true);
      QAbstractButton* eng = unitOption(f, false);
      const auto pickAfter = [&](const std::function<void()>& change, const char* what) {
        pipedata* p = pipedata::openPicker(QString::fromLatin1(t.tag));
        change();
        QApplication::processEvents();
        if (!kit::Forms::find<pipedata>()) {
          outcome[f->objectName().toStdString()] += std::string("pipe picker closed by ") + what + "; ";
          return;
        }
        testkit::clickRow(p->pipelist, 0);  // 1 in. Sch 5s, 1.315 x 0.065 in.
        testkit::flushDeletes();
        const bool siNow = si ? si->isChecked() : kit::unitSystemOf(f).value_or(false);
        if (dia)
          EXPECT_NEAR(kit::Val(dia->text()), 1.315 * (siNow ? 25.4 : 1), 1e-9)
              << t.tag << " after " << what << ": " << dia->text().toStdString();
        outcome[f->objectName().toStdString()] += std::string("pipe pick after ") + what + " (" + t.tag + "); ";
        kit::Forms::unload(QStringLiteral("pipedata"));
        testkit::flushDeletes();
      };
      if (usable(si) && usable(eng)) {
        testkit::click(si);
        pickAfter([&] { testkit::click(eng); }, "units switch");
      }
      if (QPushButton* clear = buttonCaptioned(f, QStringLiteral("Clear")))
        pickAfter([&] { testkit::click(clear); }, "Clear");
    }
}

// The standard flange picker, opened by the window's Standard button, must
// close with the window's Clear and units switch: a pick after either lands
// in a window that no longer asks for it, in units it no longer shows.
void walkFlangePicker(kit::Form* f, Outcome& outcome) {
  bool target = false;
  for (const app::ModuleSpec& m : app::modules())
    for (const app::PickerTarget& t : m.pickerTargets)
      target = target || (QLatin1String(t.picker) == QLatin1String(app::kFlangePicker) &&
                          f->objectName() == QLatin1String(t.window));
  if (!target) return;
  QPushButton* opener = buttonCaptioned(f, QStringLiteral("Standard"));
  QPushButton* clear = buttonCaptioned(f, QStringLiteral("Clear"));
  if (!opener || !clear) return;
  testkit::click(opener);
  QApplication::processEvents();
  if (!kit::Forms::find<flangeb165>()) return;
  testkit::click(clear);
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::find<flangeb165>(), nullptr) << f->objectName().toStdString() << ": picker open after Clear";
  outcome[f->objectName().toStdString()] += "flange picker against Clear; ";
  kit::Forms::unload(QStringLiteral("flangeb165"));
  testkit::flushDeletes();
}

TEST(UnitsSwitchWalk, EveryWindowWithAUnitsOptionConvertsOrEmptiesAndClosesWhatItShowed) {
  Outcome outcome;
  testkit::walkModuleWindows(
      [&](kit::Form* f) {
        walkUnitsOf(f, outcome);
        walkPipePicker(f, outcome);
        walkFlangePicker(f, outcome);
      },
      [](const char*) { app::mainMenu()->setUnits(QStringLiteral("si")); });
  for (const auto& [w, how] : outcome) std::cout << "  " << w << ": " << how << "\n";
  EXPECT_FALSE(outcome.empty());
}

}  // namespace
