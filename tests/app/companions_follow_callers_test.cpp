// Every companion window against every change of its caller that must close
// it, refresh it or void what it would hand back: each row opens the caller
// and its companion through the real windows, makes the change the way a
// user does and states what the companion may still do. A companion never
// joins an answer worked for one set of inputs to another.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "app/printdata.h"
#include "app/valuedisplay.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "flange/input/flangeinput1.h"
#include "flange/results/blindflange.h"
#include "modules/api610/api610windows.h"
#include "modules/clamp/clampconnin.h"
#include "modules/clamp/clampwindows.h"
#include "modules/external/vaccol1.h"
#include "modules/jacketed/jacketpipe.h"
#include "modules/loops/pipeloop.h"
#include "modules/reducer/reducerwindows.h"
#include "modules/trunnion/trunnionwindows.h"
#include "modules/turbines/turbineswindows.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/qcalcflg.h"
#include "quickcalc/qcalcskirt.h"
#include "quickcalc/varicalcs.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/sif_window.h"
#include "testkit.h"
#include "../modules/clamp/clamp_golden.h"

namespace {

// Only the opening words of the refusal are matched, so whatever reason follows the colon may
// differ from case to case, while a message that begins otherwise does not count as a refusal.
const QString kRefused = QStringLiteral("Nothing was handed back:");

void type(QLineEdit* f, const char* text) { testkit::type(f, QString::fromLatin1(text)); }

// Reads every message gathered since the last reset. executeLookup resets the list before it
// presses Execute, so a true answer here belongs to that Execute and not to the change made before
// it.
bool refusedHandBack() {
  for (const auto& m : testkit::messages())
    if (m.text.startsWith(kRefused)) return true;
  return false;
}

// Looked up afresh on each call instead of being kept in a variable, because a change of the
// caller may unload the window. Null then means that no lookup is loaded, and the rows test for
// exactly that.
qcalcexp* lookup() { return kit::Forms::find<qcalcexp>(); }

// Carbon steel chosen and Execute pressed in the open lookup.
void executeLookup() {
  // Messages raised by the change itself are dropped here, before Execute. Otherwise
  // refusedHandBack could count one of them as the lookup's answer.
  testkit::resetMessages();
  testkit::clickRow(lookup()->matlist, 0);
  testkit::click(lookup()->Execute);
}

// --- the callers, each opened with its companion asked for -----------------

Pipeloop* loopAsking(const char* units) {
  // The main menu's units are set before the window is asked for, so the row starts in the system
  // it names. Rows that switch units do it later, with the window's own option buttons.
  app::mainMenu()->setUnits(QString::fromLatin1(units));
  auto* w = kit::form<Pipeloop>();
  w->show();
  type(w->basetemp, "20");
  type(w->Optemp, "100");
  // Both temperatures must stand before this click, which asks for the lookup: the request is then
  // for 20 to 100, the pair that the later rows change or type again.
  testkit::click(w->Command9);
  return w;
}

// The button is a pointer to member, so one opening serves both requests: Command8 asks for the
// jacket rate and Command9 for the core rate. All three temperatures are typed whichever is asked,
// so a second request can follow in the same window.
jacketpipe* jacketAsking(QPushButton* jacketpipe::*button) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* w = kit::form<jacketpipe>();
  w->show();
  type(kit::control<QLineEdit>(w, "ambtempin"), "20");
  type(kit::control<QLineEdit>(w, "tempjin"), "180");
  type(kit::control<QLineEdit>(w, "tempcin"), "60");
  testkit::click(w->*button);
  return w;
}

qcalcskirt* skirtAsking() {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  // The skirt is reached through this menu and not created directly, because one row switches the
  // units on Varicalcs while the skirt and the lookup are open, and so needs it loaded.
  auto* menu = kit::form<Varicalcs>();
  menu->show();
  testkit::click(menu->Command2);
  auto* w = kit::Forms::find<qcalcskirt>();
  type(w->ambt, "20");
  type(w->temptop, "400");
  type(w->heighth, "2500");
  type(w->thk, "12");
  testkit::click(w->Option1);
  testkit::click(w->Command1);
  // The lookup must be on view after this last click; skirtRow asserts it before making any
  // change.
  testkit::click(w->Command3);
  return w;
}

// Leaves two windows loaded, Pipe Data and the SIF window that Command2 opens for the row clicked.
// Only the first is returned; the rows find the second through kit::Forms, since its absence is
// what they check.
pipedata* pipeDataWithSifs() {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* pd = kit::form<pipedata>();
  pd->show();
  testkit::clickRow(pd->pipelist, 10);
  testkit::click(pd->Command2);
  return pd;
}

// --- callers whose companion shows or waits on a run ------------------------

template <class W>
void typeIn(W* w, const char* name, const char* text) {
  testkit::type(kit::control<QLineEdit>(w, name), QString::fromLatin1(text));
}
using Typed = std::initializer_list<std::pair<const char*, const char*>>;
// Fields are filled in the order listed. The list is passed by value, which copies only a view of
// the braces at the call; that is sound here because the loop ends before the calling statement
// does, so the list must not be kept for later.
template <class W>
void typeAll(W* w, Typed values) {
  for (auto [n, t] : values) typeIn(w, n, t);
}
template <class W>
void choose(W* w, const char* name) {
  testkit::click(kit::control<kit::OptionButton>(w, name));
}

// False both for a window that is not loaded and for one that is loaded but hidden. The rows that
// use it therefore accept either way of closing; rows that demand unloading compare
// kit::Forms::find with nullptr instead.
template <class F>
bool showing() {
  const F* f = kit::Forms::find<F>();
  return f && f->isVisible();
}

// English pump, side suction and side discharge in local axes, suction FZ
// -3000 lbf on a nozzle of the size given, a 6 in. discharge; Execute.
Eqptloads* pumpExecuted(const char* sucnb) {
  // The suction size decides what Execute opens. With "20" it is the Non-Standard Nozzle window,
  // with "8" the apipumpout results from which Show Check is pressed. The other inputs are the
  // same in both cases, so a row picks its starting point by this argument alone.
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<Eqptloads>();
  w->show();
  choose(w, "Option11");
  choose(w, "Option2");
  typeAll(w, {{"sucnb", sucnb}, {"disnb", "6"}, {"fzsuc", "-3000"},
                      {"fxdis", "100"}, {"vecsucx", "-10"}});
  testkit::click(w->Cmdcalc);
  return w;
}

// A companion of the pump window open on the case executed, then one change.
template <class Companion>
void pumpRow(const char* sucnb, const std::function<void()>& open, const std::function<void(Eqptloads*)>& change) {
  // For size "20" the open step is empty, because Execute has already opened the companion.
  // Otherwise open presses the button that shows it.
  Eqptloads* w = pumpExecuted(sucnb);
  open();
  // Also catches a failure inside open: a fatal assertion there leaves only that function, and
  // control comes back here. Without this check a companion that never opened would pass the last
  // expectation as if it had been closed.
  ASSERT_TRUE(showing<Companion>());
  change(w);
  EXPECT_FALSE(showing<Companion>());
}

// Show Check sits on the results window and not on the input window, so the results must be on
// view first. The assertion also keeps the next line from using a null pointer.
void showCheck() {
  ASSERT_TRUE(showing<apipumpout>());
  testkit::click(kit::Forms::find<apipumpout>()->commCheck);
}

// Finds the pump window itself because pumpRow calls the open step without arguments.
void pumpPrintData() {
  testkit::click(kit::Forms::find<Eqptloads>()->Command1);
}

// English, Do 46, t 0.5, E 27.6, 440 deg F, user factors: Calculate shows A
// and waits for B; then one change, which ends the wait.
void externalWaitRow(const std::function<void(vaccol1*)>& change) {
  // Works on one window only: what must end is a state of the input window, not a second window.
  // The values give Do/t = 46/0.5 = 92 and L/Do = 46/46 = 1, and the rows then change L, Do, the
  // temperature or the units.
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<vaccol1>();
  w->show();
  choose(w, "Optuserab");
  typeAll(w, {{"Text1", "46"}, {"Text3", "0.5"}, {"ca", "0"}, {"tol", "0"},
                      {"Text2", "46"}, {"Text6", "27.6"}, {"Text5", "440"}, {"Text13", "SA-516 70"}});
  testkit::click(kit::control<QPushButton>(w, "Command1"));
  // The wait is on while both the frame and its Continue button are shown. isVisibleTo looks only
  // at what is hidden below w, so the answer does not depend on whether w itself is on the screen.
  const auto waiting = [w] {
    return kit::control<QWidget>(w, "Frame9")->isVisibleTo(w) && kit::control<QWidget>(w, "Continue")->isVisibleTo(w);
  };
  ASSERT_TRUE(waiting());
  // A factor B is entered but Continue is not pressed, so the change arrives when an answer for
  // the old inputs is half given. That is the moment at which the old B could be joined to new
  // inputs.
  typeIn(w, "Text10", "11597.82");
  change(w);
  EXPECT_FALSE(waiting());
  // Hiding the wait is not enough: Text9 must read empty as well, so that no figure of the
  // abandoned run stays beside the changed inputs.
  EXPECT_EQ(kit::control<QLineEdit>(w, "Text9")->text(), "");
}

// The reducer's run writes both value displays; shown (as any window showing
// them would), one change closes them.
void reducerDisplaysRow(const std::function<void(Reducer*)>& change) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* w = kit::form<Reducer>();
  w->show();
  typeAll(w, {{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"},
                      {"Swtin", "20"}, {"LCin", "800"}, {"CAin", "3"},
                      {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"},
                      {"EHin", "186000"}, {"SAin", "184"}, {"SHin", "170"},
                      {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"},
                      {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "-50000"},
                      {"MLin", "100000"}, {"MTin", "20000"}, {"Cwtin", "20"}});
  testkit::click(w->Commexec);
  // Redout on view shows that the run went through, so the two displays looked up next were
  // written by this run.
  ASSERT_TRUE(showing<Redout>());
  // Both windows are cast to their common base so that one loop can hold them. A cast of a null
  // pointer stays null, so a display that the run did not load is caught by the assertion before
  // show() is called on it.
  for (ValueDisplay* d : {static_cast<ValueDisplay*>(kit::Forms::find<check>()),
                          static_cast<ValueDisplay*>(kit::Forms::find<Check1>())}) {
    ASSERT_NE(d, nullptr);
    d->show();
  }
  change(w);
  EXPECT_FALSE(showing<check>());
  EXPECT_FALSE(showing<Check1>());
}

// SM-23 turbine, English, two nozzles with loads: Execute stops at the
// equivalent-diameter step; then one change, which closes the step.
void turbineDcRow(const std::function<void(compressor*)>& change) {
  // This window is opened by two clicks that start at the main menu, so the menu has to be shown
  // first. The class behind it is compressor, and it is found by type once the clicks have opened
  // it.
  formmain* m = app::mainMenu();
  m->setUnits(QStringLiteral("eng"));
  m->show();
  testkit::click(kit::control<QWidget>(m, "Command17"));
  testkit::click(kit::control<QWidget>(m, "Command8"));
  auto* w = kit::Forms::find<compressor>();
  ASSERT_NE(w, nullptr);
  testkit::activate(w);
  choose(w, "Opt2noz");
  choose(w, "Optshaftx");
  // The field is typed into only when it is enabled with the options just chosen, as a user could
  // not type into it otherwise.
  if (w->nemafac->isEnabled()) typeIn(w, "nemafac", "1.00");
  typeAll(w, {{"dpnoz1", "100"}, {"nbnoz1", "6"}, {"dpnoz2", "200"},
                      {"nbnoz2", "12"}, {"noz1vx", "-30"}, {"noz1vy", "-20"},
                      {"noz1vz", "10"}, {"noz1fx", "100"}, {"noz1fy", "-150"},
                      {"noz1fz", "80"}, {"noz1mx", "200"}, {"noz1my", "120"},
                      {"noz1mz", "-150"}, {"noz2fx", "-200"}, {"noz2fy", "-400"},
                      {"noz2fz", "250"}, {"noz2mx", "600"}, {"noz2my", "-300"},
                      {"noz2mz", "400"}});
  testkit::click(kit::control<QWidget>(w, "Cmddcalc"));
  // nemaout is the window of the step at which Execute stops. If the run refused the inputs it
  // would not appear, and the row would fail here and not pass by default below.
  ASSERT_TRUE(showing<nemaout>());
  change(w);
  EXPECT_FALSE(showing<nemaout>());
}

// An elbow trunnion in SI executed, its value display shown (as any window
// showing it would); then one change, which closes both.
void trunnionRow(const std::function<void(ArtY5000*)>& change) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* w = kit::form<ArtY5000>();
  w->show();
  testkit::click(w->Optell);
  testkit::click(w->Optupset);
  typeAll(w, {{"pdoin", "219.1"}, {"tpin", "8.18"}, {"cain", "1.5"},
                      {"mtpin", "12.5"}, {"prin", "20"}, {"prmaxin", "22"},
                      {"scpin", "138"}, {"shpin", "130"}, {"sypin", "220"},
                      {"ffacin", "1.0"}, {"Bradin", "304.8"}, {"tdoin", "168.3"},
                      {"ttin", "3.40"}, {"Tlenin", "600"}, {"sctin", "138"},
                      {"shtin", "130"}, {"sytin", "220"}, {"fwsin", "6"},
                      {"q1sin", "800"}, {"q2sin", "600"}, {"wsin", "12000"},
                      {"q1oin", "1000"}, {"q2oin", "800"}, {"woin", "3000"},
                      {"q1ein", "600"}, {"q2ein", "1500"}, {"wein", "2000"},
                      {"q1stin", "100"}, {"q2stin", "100"}, {"q1min", "2000"},
                      {"q2min", "2500"}, {"wmin", "17000"}});
  testkit::click(w->Commexec);
  ASSERT_TRUE(showing<Y5000out>());
  // The run loads the value display without the row opening it, so only its presence is required
  // at this point. It is shown on the next line so that the final check can tell a closed display
  // from one that was never on view.
  ASSERT_NE(kit::Forms::find<check>(), nullptr);
  kit::Forms::find<check>()->show();
  change(w);
  EXPECT_FALSE(showing<Y5000out>());
  EXPECT_FALSE(showing<check>());
}

// The ASME VIII-1 weld neck worked case, English, executed; `open` opens a
// companion from the results; then one change, which closes it.
template <class Companion>
void flangeRow(const char* button, const std::function<void(Flangeinput1*)>& change) {
  // Companion appears in no argument, so each row has to name it, together with the button that
  // opens it: Command3 for blindflange and comaltmom for qcalcflg. A wrong pairing stops at the
  // assertion that the companion is showing.
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<Flangeinput1>();
  w->show();
  for (const char* c : {"Commuser", "Optwn", "Optrfflat", "Optasme", "Optpw"})
    testkit::click(kit::control<QWidget>(w, c));
  // The rows type values that differ from these, such as Textb 12 to 12.5, Textnb 16 to 20 and
  // Textp 300 to 350. Keep them different when editing the case, or a row no longer makes a
  // change.
  typeAll(w, {{"Texta", "23"}, {"Textb", "12"}, {"Textc", "20"}, {"Textg0", "0.5"},
        {"Textg1", "1"}, {"Textl", "3"}, {"Texth", "2.5"}, {"Textt", "2.75"},
        {"Textrf", "0.0625"}, {"Textfd", "15"}, {"Textca", "0.0625"},
        {"Textgdi", "13"}, {"Textgdo", "14.5"}, {"Textm", "3"}, {"Texty", "10000"},
        {"Textnb", "16"}, {"Textbd", "1.125"}, {"Textba", "0.728"},
        {"Textbhd", "1.25"}, {"Textp", "300"}, {"Textmo", "5000"},
        {"Textfo", "2000"}, {"Textfc", "20000"}, {"Textfh", "17500"},
        {"textbc", "25000"}, {"Textbh", "25000"}, {"Texte", "27.9"},
        {"Textec", "29.4"}});
  testkit::click(kit::control<QWidget>(w, "Commandexec"));
  // The companions hang on the results window, so a change of the input has to reach them across
  // two windows: input to results, and results to companion.
  kit::Form* results = kit::Forms::find(QStringLiteral("asmeout1"));
  ASSERT_NE(results, nullptr);
  testkit::click(kit::control<QWidget>(results, button));
  ASSERT_TRUE(showing<Companion>());
  change(w);
  // Windows waiting for a deferred delete are removed first, so the check below sees the state
  // that remains after the event loop has cleaned up.
  testkit::flushDeletes();
  EXPECT_FALSE(showing<Companion>());
}

// The golden clamp joint in English executed; then one change, which closes
// its results.
void clampRow(const std::function<void(clampconnin*)>& change) {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<clampconnin>();
  w->show();
  // Both options are chosen before any number is typed, so the fields are filled in the form of
  // the window that the case needs.
  testkit::click(kit::control<QWidget>(w, "Optderdims"));
  testkit::click(kit::control<QWidget>(w, "Optcomb"));
  for (const auto& [f, v] : clamptest::kEnglishTyped) {
    typeIn(w, f, v);
    // Return ends the entry of each field as a user would, so that work tied to the end of an edit
    // runs before the next field is typed.
    QTest::keyClick(kit::control<QLineEdit>(w, f), Qt::Key_Return);
  }
  testkit::click(kit::control<QWidget>(w, "Command1"));
  ASSERT_TRUE(showing<clampconnout>());
  change(w);
  testkit::flushDeletes();
  EXPECT_FALSE(showing<clampconnout>());
}

// --- the table -----------------------------------------------------------

struct Row {
  // Used only in the failure trace, together with the change, so the wording is free and may
  // repeat from row to row.
  const char* companion;
  const char* change;
  // Each function is complete in itself and returns void, which the fatal assertions inside the
  // helpers and lambdas require. It takes nothing from other rows, so rows can run alone or in any
  // order.
  std::function<void()> run;  // opens, changes, expects
};

// One flag states the expected outcome and is checked from two sides. With true there is no
// refusal and Material is filled; with false the refusal is shown and Material stays empty.
// Checking both catches a refusal that still writes, and a silent loss.
void loopRow(const std::function<void(Pipeloop*)>& change, bool handedBack) {
  Pipeloop* w = loopAsking("si");
  // The lookup is asserted before the change because some changes type into it and executeLookup
  // uses it without a test of its own. The rows that use this helper expect it to stay open;
  // closing has its own row.
  ASSERT_TRUE(lookup() && lookup()->isVisible());
  change(w);
  executeLookup();
  EXPECT_EQ(refusedHandBack(), !handedBack);
  EXPECT_EQ(w->Material->text().isEmpty(), !handedBack);
}

// The button and the box must belong together: Command8 with exratejin, Command9 with exratecin.
// The change is made while the lookup waits, so its Execute meets a caller that has moved on.
void jacketRow(QPushButton* jacketpipe::*button, const char* rateBox, const std::function<void(jacketpipe*)>& change,
               bool handedBack) {
  jacketpipe* w = jacketAsking(button);
  ASSERT_TRUE(lookup() && lookup()->isVisible());
  change(w);
  executeLookup();
  EXPECT_EQ(refusedHandBack(), !handedBack);
  // The text is trimmed because a cleared rate box holds a single space. A box that reads empty or
  // "0" counts as no rate, and any other text counts as a rate handed back.
  const QString rate = kit::control<QLineEdit>(w, rateBox)->text().trimmed();
  EXPECT_EQ(rate.isEmpty() || rate == QLatin1String("0"), !handedBack) << rate.toStdString();
}

// The skirt's hand-back is voided by its own edits (its flag cleared, and
// said), refused for temperatures the skirt does not hold, and closed with
// the Quick Calculations' units push.
void skirtRow(const std::function<void(qcalcskirt*)>& change, bool handedBack) {
  qcalcskirt* w = skirtAsking();
  ASSERT_TRUE(lookup() && lookup()->isVisible());
  change(w);
  // Two outcomes are allowed for a change that voids the request: the lookup closes, or it stays
  // and refuses. If it closed, nothing may have been handed over, so Label16 must still read 0.0,
  // and the function returns before executeLookup would use a window that is gone.
  if (!lookup() || !lookup()->isVisible()) {
    EXPECT_FALSE(handedBack) << "the lookup closed";
    EXPECT_EQ(w->Label16->text(), "0.0");
    return;
  }
  executeLookup();
  EXPECT_EQ(refusedHandBack(), !handedBack);
  // Label16 reading other than 0.0 is the sign that the rate arrived and was used. The outer
  // parentheses of the check compare that sign with the expectation, so both directions are
  // tested.
  EXPECT_EQ(w->Label16->text() != QLatin1String("0.0"), handedBack) << w->Label16->text().toStdString();
}

// The lambdas capture nothing and run only when their test runs, so building the table opens no
// window. The position of a row is its test name, counted from row0; a row inserted in the middle
// renames all those after it.
const Row kRows[] = {
    // The thermal expansion lookup, asked by the pipe loop.
    {"expansion lookup (pipe loop)", "nothing changed", [] { loopRow([](Pipeloop*) {}, true); }},
    {"expansion lookup (pipe loop)", "Oper. Temp typed",
     [] { loopRow([](Pipeloop* w) { type(w->Optemp, "400"); }, false); }},
    {"expansion lookup (pipe loop)", "Base temp. typed",
     [] { loopRow([](Pipeloop* w) { type(w->basetemp, "0"); }, false); }},
    {"expansion lookup (pipe loop)", "units switched, the same numbers typed again",
     [] {
       // The numbers end up as they began, 20 and 100, and only their units differ. A comparison
       // of the bare numbers would find no change and hand back a rate for the wrong temperatures,
       // so the refusal has to rest on the units too.
       loopRow(
           [](Pipeloop* w) {
             testkit::click(w->Opteng);
             type(w->basetemp, "20");
             type(w->Optemp, "100");
           },
           false);
     }},
    {"expansion lookup (pipe loop)", "the lookup's own Design Temperature typed",
     [] { loopRow([](Pipeloop*) { type(lookup()->destemp, "150"); }, false); }},
    {"expansion lookup (pipe loop)", "pipe loop closed",
     [] {
       // Here the lookup must be unloaded and not merely hidden, hence the comparison with
       // nullptr. The flush comes first because a closed window may still be waiting for its
       // deferred delete.
       Pipeloop* w = loopAsking("si");
       w->close();
       testkit::flushDeletes();
       EXPECT_EQ(lookup(), nullptr);
     }},
    // The same lookup, asked by the jacketed pipe for its jacket or core rate.
    {"expansion lookup (jacket rate)", "nothing changed",
     [] { jacketRow(&jacketpipe::Command8, "exratejin", [](jacketpipe*) {}, true); }},
    {"expansion lookup (jacket rate)", "Temperature Jacket typed",
     [] {
       jacketRow(&jacketpipe::Command8, "exratejin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "tempjin"), "400"); }, false);
     }},
    {"expansion lookup (jacket rate)", "Ambient typed",
     [] {
       jacketRow(&jacketpipe::Command8, "exratejin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "ambtempin"), "25"); }, false);
     }},
    {"expansion lookup (jacket rate)", "units switched, the same numbers typed again",
     [] {
       jacketRow(&jacketpipe::Command8, "exratejin",
                 [](jacketpipe* w) {
                   // As with the pipe loop, 20 and 180 are typed again after the switch, so the
                   // refusal cannot come from a difference in the digits.
                   testkit::click(w->Opteng);
                   type(kit::control<QLineEdit>(w, "ambtempin"), "20");
                   type(kit::control<QLineEdit>(w, "tempjin"), "180");
                 },
                 false);
     }},
    {"expansion lookup (core rate)", "nothing changed",
     [] { jacketRow(&jacketpipe::Command9, "exratecin", [](jacketpipe*) {}, true); }},
    {"expansion lookup (core rate)", "Temperature Core typed",
     [] {
       jacketRow(&jacketpipe::Command9, "exratecin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "tempcin"), "90"); }, false);
     }},
    {"expansion lookup (core rate)", "Ambient typed",
     [] {
       jacketRow(&jacketpipe::Command9, "exratecin",
                 [](jacketpipe* w) { type(kit::control<QLineEdit>(w, "ambtempin"), "10"); }, false);
     }},
    {"rates of the jacketed pipe", "Ambient typed after both were fetched",
     [] {
       // Both rates are fetched in one window: the first request fills the jacket rate, and
       // Command9 then asks for the core rate. Ambient is an input of both, so one edit of it must
       // clear both, even though no lookup is waiting any more.
       jacketpipe* w = jacketAsking(&jacketpipe::Command8);
       executeLookup();
       testkit::click(w->Command9);
       executeLookup();
       ASSERT_NE(w->exratecin->text().trimmed(), "");
       ASSERT_NE(w->exratejin->text().trimmed(), "");
       type(w->ambtempin, "25");
       // Compared without trimming: a cleared rate box holds exactly one space, not an empty text.
       EXPECT_EQ(w->exratejin->text(), " ");
       EXPECT_EQ(w->exratecin->text(), " ");
     }},
    // The skirt's hand-back: the model the others follow.
    {"skirt hand-back", "nothing changed", [] { skirtRow([](qcalcskirt*) {}, true); }},
    {"skirt hand-back", "Ambient temp typed", [] { skirtRow([](qcalcskirt* w) { type(w->ambt, "25"); }, false); }},
    {"skirt hand-back", "Height typed", [] { skirtRow([](qcalcskirt* w) { type(w->heighth, "3000"); }, false); }},
    {"skirt hand-back", "Wall thk. typed", [] { skirtRow([](qcalcskirt* w) { type(w->thk, "15"); }, false); }},
    {"skirt hand-back", "quick calculations' units switched",
     [] { skirtRow([](qcalcskirt*) { testkit::click(kit::Forms::find<Varicalcs>()->Opteng); }, false); }},
    {"skirt hand-back", "the lookup's own Design Temperature typed",
     [] { skirtRow([](qcalcskirt*) { type(lookup()->destemp, "200"); }, false); }},
    // Pipe Data's SIF window.
    {"SIF window", "Pipe Data's units switched",
     [] {
       pipedata* pd = pipeDataWithSifs();
       ASSERT_NE(kit::Forms::find<Sifcalc>(), nullptr);
       testkit::click(pd->Opteng);
       testkit::flushDeletes();
       EXPECT_EQ(kit::Forms::find<Sifcalc>(), nullptr);
     }},
    {"SIF window", "Pipe Data closed",
     [] {
       pipedata* pd = pipeDataWithSifs();
       pd->close();
       testkit::flushDeletes();
       EXPECT_EQ(kit::Forms::find<Sifcalc>(), nullptr);
     }},
    // The pipe picker, asked by the pipe loop.
    {"pipe picker (pipe loop)", "pipe loop closed",
     [] {
       Pipeloop* w = loopAsking("si");
       testkit::click(w->Command8);
       ASSERT_NE(kit::Forms::find<pipedata>(), nullptr);
       w->close();
       testkit::flushDeletes();
       EXPECT_EQ(kit::Forms::find<pipedata>(), nullptr);
     }},
    {"pipe picker (pipe loop)", "units switched: the pick is converted by the loop's units now",
     [] {
       // The picker is opened while the loop is in English units and the loop is switched
       // afterwards, before the pick. A result of 4.5 would mean that the units had been taken
       // when the picker was opened.
       Pipeloop* w = loopAsking("eng");
       testkit::click(w->Command8);
       auto* picker = kit::Forms::find<pipedata>();
       ASSERT_NE(picker, nullptr);
       testkit::click(w->Optsi);
       // The row is found by its text, so the test does not depend on the order of the list.
       // Matching the start keeps out sizes such as 14 in. or 24 in., which merely contain the
       // same words.
       const auto rows = picker->pipelist->findItems(QStringLiteral("4 in."), Qt::MatchStartsWith);
       ASSERT_FALSE(rows.isEmpty());
       const int row = picker->pipelist->row(rows.first());
       ASSERT_GE(row, 0);
       testkit::clickRow(picker->pipelist, row);
       // 4 in. NPS: 4.5 in. = 114.3 mm.
       EXPECT_EQ(w->india->text(), "114.3");
     }},
    // The pump's Non-Standard Nozzle window, opened by Execute for a size
    // not in Table 5.
    {"Non-Standard Nozzle window (pump)", "Suction NB typed into Table 5",
     [] { pumpRow<apioutrange>("20", [] {}, [](Eqptloads* w) { typeIn(w, "sucnb", "8"); }); }},
    {"Non-Standard Nozzle window (pump)", "a load typed",
     [] { pumpRow<apioutrange>("20", [] {}, [](Eqptloads* w) { typeIn(w, "fzsuc", "-2500"); }); }},
    {"Non-Standard Nozzle window (pump)", "arrangement changed to pipe-supported",
     [] { pumpRow<apioutrange>("20", [] {}, [](Eqptloads* w) { choose(w, "Option5"); }); }},
    {"Non-Standard Nozzle window (pump)", "units switched",
     [] { pumpRow<apioutrange>("20", [] {}, [](Eqptloads* w) { choose(w, "Optsi"); }); }},
    // The pump's value display, opened by the results' "Show Check".
    {"value display (pump Show Check)", "a load typed",
     [] { pumpRow<check>("8", showCheck, [](Eqptloads* w) { typeIn(w, "fzsuc", "-2500"); }); }},
    {"value display (pump Show Check)", "a size typed",
     [] { pumpRow<check>("8", showCheck, [](Eqptloads* w) { typeIn(w, "disnb", "4"); }); }},
    {"value display (pump Show Check)", "units switched",
     [] { pumpRow<check>("8", showCheck, [](Eqptloads* w) { choose(w, "Optsi"); }); }},
    // The Print Data dialog, opened by the pump's Print.
    {"Print Data (pump)", "a load typed",
     [] { pumpRow<Printdata>("8", pumpPrintData, [](Eqptloads* w) { typeIn(w, "fzsuc", "-2500"); }); }},
    {"Print Data (pump)", "units switched",
     [] { pumpRow<Printdata>("8", pumpPrintData, [](Eqptloads* w) { choose(w, "Optsi"); }); }},
    // External pressure's wait for a user factor B.
    {"user factor wait (external pressure)", "L typed",
     [] { externalWaitRow([](vaccol1* w) { typeIn(w, "Text2", "222.9375"); }); }},
    {"user factor wait (external pressure)", "Do typed",
     [] { externalWaitRow([](vaccol1* w) { typeIn(w, "Text1", "48"); }); }},
    {"user factor wait (external pressure)", "temperature typed",
     [] { externalWaitRow([](vaccol1* w) { typeIn(w, "Text5", "500"); }); }},
    {"user factor wait (external pressure)", "units switched",
     [] { externalWaitRow([](vaccol1* w) { choose(w, "Optsi"); }); }},
    // The conical reducer's value displays.
    {"value displays (conical reducer)", "a diameter typed",
     [] { reducerDisplaysRow([](Reducer* w) { typeIn(w, "LDoin", "1600"); }); }},
    {"value displays (conical reducer)", "units switched",
     [] { reducerDisplaysRow([](Reducer* w) { choose(w, "Opteng"); }); }},
    {"value displays (conical reducer)", "tolerance switched to a length",
     [] { reducerDisplaysRow([](Reducer* w) { choose(w, "Optlentol"); }); }},
    // The turbines' equivalent-diameter step, opened by Execute.
    {"Dc step (turbines)", "a nozzle size typed",
     [] { turbineDcRow([](compressor* w) { typeIn(w, "nbnoz1", "14"); }); }},
    {"Dc step (turbines)", "a load typed", [] { turbineDcRow([](compressor* w) { typeIn(w, "noz2mx", "3000"); }); }},
    {"Dc step (turbines)", "units switched", [] { turbineDcRow([](compressor* w) { choose(w, "Optsi"); }); }},
    // The trunnion's results and the value display its run writes.
    {"results and value display (trunnion)", "the lever arm typed",
     [] { trunnionRow([](ArtY5000* w) { typeIn(w, "Tlenin", "650"); }); }},
    {"results and value display (trunnion)", "a load typed",
     [] { trunnionRow([](ArtY5000* w) { typeIn(w, "wmin", "18000"); }); }},
    {"results and value display (trunnion)", "units switched",
     [] { trunnionRow([](ArtY5000* w) { testkit::click(w->Opteng); }); }},
    // The flange results' companions: the matching blind and the quick
    // calculations' alternative flange moments.
    {"matching blind (flange)", "a dimension typed",
     [] { flangeRow<blindflange>("Command3", [](Flangeinput1* w) { typeIn(w, "Textb", "12.5"); }); }},
    {"matching blind (flange)", "the pressure typed",
     [] { flangeRow<blindflange>("Command3", [](Flangeinput1* w) { typeIn(w, "Textp", "350"); }); }},
    {"alternative flange moments (flange)", "a bolt count typed",
     [] { flangeRow<qcalcflg>("comaltmom", [](Flangeinput1* w) { typeIn(w, "Textnb", "20"); }); }},
    {"alternative flange moments (flange)", "the pressure typed",
     [] { flangeRow<qcalcflg>("comaltmom", [](Flangeinput1* w) { typeIn(w, "Textp", "350"); }); }},
    // The clamp's results.
    {"results (clamp)", "a hub dimension typed",
     [] { clampRow([](clampconnin* w) { typeIn(w, "hubt", "1.5"); }); }},
    {"results (clamp)", "the pressure typed",
     [] { clampRow([](clampconnin* w) { typeIn(w, "prs", "1200"); }); }},
};

class CompanionFollowsItsCaller : public testing::TestWithParam<Row> {
 protected:
  // Runs after a fatal failure too, so windows left open by a row that stopped halfway do not
  // reach the next one. This matters because the helpers find windows by type across the whole
  // program.
  void TearDown() override {
    testkit::resetMessages();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
};

TEST_P(CompanionFollowsItsCaller, ClosedVoidedOrRefused) {
  // Names the row in every failure reported while it runs, including those inside the shared
  // helpers, whose own lines do not tell which row called them.
  SCOPED_TRACE(std::string(GetParam().companion) + " / " + GetParam().change);
  GetParam().run();
}

// Test names must be unique and made of letters, digits or underscores. The companion texts repeat
// and contain spaces and brackets, so the index is used, and the trace supplies the readable name.
INSTANTIATE_TEST_SUITE_P(EveryCompanion, CompanionFollowsItsCaller, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return "row" + std::to_string(i.index); });

}  // namespace
