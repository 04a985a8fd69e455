#pragma once
// The worked cases of the module tests (tests/modules/*/ fixtures), typed
// in as a user types them, for the walks that look at every module window
// with results in it.
#include <QSet>
#include <QString>
#include <map>
#include <vector>

namespace kit {
class Form;
}

namespace testkit {

// One thing a user does ("<window>/<control>" in a window the case opened):
// text typed into a field (pasted where it has an exponent, which a checked
// field refuses key by key), a list's row clicked (its number), a drop-down
// list's entry taken by the arrow keys (the text it starts with), or, with
// no text, a click on an option or button.
struct Step {
  const char* control;
  const char* text = nullptr;
};

// A value or field ("<window>/<control>", or a control of the case's
// window) heard as the screen shows it: what it is, its value and its unit
// ("" for none), where the layout once misled the reading of it.
struct HeardAs {
  const char* control;
  const char* words;
  const char* unit;
};

struct Case {
  const char* units;
  std::vector<Step> steps;     // the last one shows results
  const char* file = nullptr;  // a saved case of tests/data read first
  std::vector<HeardAs> heard = {};
};

// The worked cases by the window they start in, run in turn where a window
// has several.
const std::multimap<QString, Case>& workedCases();

// One step of a case taken in `f`, or in the window its control names.
void act(kit::Form* f, const Step& s);

// The windows the modules list.
const QSet<QString>& listedWindows();

// A case typed in and executed, its notes answered; the test fails where it
// shows no new values. None: every Execute the window shows pressed on its
// opening defaults.
void runCase(kit::Form* f, const Case* c);

}  // namespace testkit
