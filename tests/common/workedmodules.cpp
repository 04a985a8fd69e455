/*
 * Drives module windows through worked cases by typing and clicking as a user would, and ties each
 * case to its menu row. Each table entry carries two callables: one fills the inputs through a
 * User, the other presses what brings up the results. Building the table touches no window; the
 * work starts when a callable is handed a User that holds an open one. Filling has to come before
 * executing, and inside an execute step the press that opens a window has to come before a click
 * in it. menuRow() leads from an entry back to the application's manifest.
 */
#include "workedmodules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "../modules/clamp/clamp_golden.h"
#include "app/modulemanifest.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "modules/shoeheat_wind/shoeheat.h"
#include "testkit.h"

namespace testkit::worked {

// The name is looked up as a QLineEdit in the User's own window, so a drop-down list cannot be
// filled this way; the PSV case works its list by keys instead. The text is read as Latin-1, so a
// character outside ASCII written in a UTF-8 source would arrive as several wrong ones.
void User::type(const char* field, const char* text) const {
  testkit::type(kit::control<QLineEdit>(w_, field), QString::fromLatin1(text));
}
void User::click(const char* control) const { testkit::click(kit::control<QWidget>(w_, control)); }
// Needs no User window: the target is found by name among the forms, which is how a case reaches a
// window its results opened. ASSERT_NE leaves this function only, so when the window is not found
// the failure is recorded and the caller's next steps still run.
void User::clickIn(const char* window, const char* control) {
  kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
  ASSERT_NE(f, nullptr) << window;
  testkit::click(kit::control<QWidget>(f, control));
}

// Execute alone.
std::function<void(const User&)> press(const char* button) {
  // The closure keeps the pointer, not a copy of the text, so the name must outlive it. String
  // literals do, which matters because the table holds these closures for the rest of the program.
  return [button](const User& u) { u.click(button); };
}

// Every module whose menu row opens a window that shows results.
const std::vector<Module>& modules() {
  // Built once, on the first call, and kept, so references to entries stay valid between tests.
  // The order of the steps inside each callable is the order the window sees them. A control given
  // as window/control, such as asmeout1/Command4, sits in another window than the one the entry
  // starts in.
  static const std::vector<Module> all = {
      {"Eqptloads", nullptr, "eng",
       [](const User& u) {
         // A vertical in-line pump, global axes, suction axis in X, + X.
         u.click("Option4");
         u.click("Option6");
         u.click("Option8");
         u.typeAll({{"sucnb", "6"}, {"disnb", "4"}, {"fxsuc", "1300"}, {"fxdis", "100"},
                    {"vecsucx", "-10"}});
       },
       press("Cmdcalc"),
       "Command1", {"apipumpout"}, {}},
      {"compressor", "nema", "eng",
       [](const User& u) {
         u.click("Opt2noz");
         u.click("Optshaftx");
         u.typeAll({{"nemafac", "1.00"}, {"nbnoz1", "4"}, {"nbnoz2", "10"}, {"noz2mx", "1500"}});
       },
       [](const User& u) {
         u.click("Cmddcalc");
         // The second calculation is pressed in nemaout, not in the starting window, so it can
         // only follow the click above; if nemaout is not found, the test fails here.
         User::clickIn("nemaout", "Cmddocalc");
       },
       "Cmdprint", {"nemaout"}, {}},
      {"teedesign", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "137.9"},
                    {"tolhin", "12.5"}, {"dbin", "168.3"}, {"tnbin", "7.11"}, {"ybin", "0.4"}, {"ebin", "1"},
                    {"sbin", "137.9"}, {"tolbin", "12.5"}, {"pin", "60"}, {"cain", "1.5"}, {"betain", "75"},
                    {"lwbin", "7.1"}, {"win", "1"}});
         // Taken between the two batches of typing, so the option is already set when the four
         // fields below are filled.
         u.click("Optring");
         u.typeAll({{"drin", "280"}, {"trin", "8"}, {"lwrin", "6"}, {"srin", "137.9"}});
       },
       press("Cmdcalc"),
       "Cmdprint", {"b313out", "centout"}, {"Label47"}},
      {"Supports", nullptr, "si",
       [](const User& u) {
         // The zero for tr is typed like any other value, so the case states it outright and does
         // not lean on what the field opens with.
         u.typeAll({{"pipedo", "273.05"}, {"Pipewt", "9.27"}, {"pipeca", "1.5"}, {"pres", "20"}, {"allstr", "120"},
                    {"trundo", "114.3"}, {"trunwt", "6.02"}, {"trunlen", "250"}, {"ffl", "8000"}, {"ffc", "6000"},
                    {"ffa", "3000"}, {"tr", "0"}, {"lw", "6"}});
       },
       press("Cmdcalc"),
       "Command3", {}, {"Framelocal", "Frameglobal", "Frame6", "lblsummary1", "lblsummary2"}},
      {"ArtY5000", nullptr, "si",
       [](const User& u) {
         u.click("Optdefine");
         u.click("Optfullpen");
         // The loads come in sets of six, q1, q2, w, mn, ml and mt, repeated for the suffixes s,
         // o, e and m: q1sin to mtsin, q1oin to mtoin, and so on. mnstin and mlstin stand outside
         // that pattern. When a set is changed, check all six names.
         u.typeAll({{"pdoin", "273.1"}, {"tpin", "9.27"},  {"cain", "1.5"},   {"mtpin", "12.5"}, {"prin", "20"},
                    {"prmaxin", "22"},  {"scpin", "138"},  {"shpin", "130"},  {"sypin", "220"},  {"ffacin", "1.0"},
                    {"tdoin", "168.3"}, {"ttin", "3.40"},  {"sctin", "138"},  {"shtin", "130"},  {"sytin", "220"},
                    {"q1sin", "1500"},  {"q2sin", "1000"}, {"wsin", "6000"},  {"mnsin", "400"},  {"mlsin", "300"},
                    {"mtsin", "100"},   {"q1oin", "2000"}, {"q2oin", "800"},  {"woin", "1500"},  {"mnoin", "600"},
                    {"mloin", "500"},   {"mtoin", "100"},  {"q1ein", "1500"}, {"q2ein", "2500"}, {"wein", "1000"},
                    {"mnein", "900"},   {"mlein", "1200"}, {"mtein", "200"},  {"mnstin", "200"}, {"mlstin", "150"},
                    {"q1min", "4000"},  {"q2min", "3500"}, {"wmin", "8500"},  {"mnmin", "1700"}, {"mlmin", "1800"},
                    {"mtmin", "400"}});
       },
       [](const User& u) {
         // Has to come first: the click below looks for Y5000out and fails the test if it is not
         // there.
         u.click("Commexec");
         // Back to the inputs: Print comes into use.
         User::clickIn("Y5000out", "Command1");
       },
       "Commprint", {"Y5000out", "y5000fatal"}, {}},
      {"Reducer", nullptr, "si",
       [](const User& u) {
         // Large values are spelt out in digits, 186000 and not 1.86e5, because a checked field
         // refuses an exponent typed key by key.
         u.typeAll({{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"},
                    {"CAin", "3"}, {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"},
                    {"SAin", "184"}, {"SHin", "170"}, {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"},
                    {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"},
                    {"Cwtin", "20"}});
       },
       press("Commexec"),
       "Commprint", {"Redout", "redout1"}, {}},
      {"wallthkin", nullptr, "eng",
       [](const User& u) {
         u.click("Opt313");
         u.typeAll({{"presin", "500"}, {"odin", "4"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"},
                    {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}});
       },
       press("Command5"),
       "Command11", {}, {"Frame4", "Frame7", "Frame8"}},
      {"Acousticfatigue", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"P1", "100"}, {"P2", "5"}, {"T1", "60"}, {"T2", "30"}, {"W", "60"}, {"m", "20"},
                    {"kc", "1.3"}, {"d1", "200"}, {"L1", "10"}, {"d2", "300"}, {"L2", "20"}, {"D3", "400"},
                    {"L3", "40"}});
         u.click("Optnon");
       },
       [](const User& u) {
         u.click("Command1");
         // Pressed after Command1 and in the same starting window, so it goes through click() and
         // not clickIn().
         u.click("Comrec");
       },
       "Command6", {"Acousticfatigue2"}, {"Comrec", "Label17", "Label18", "Label19"}},
      {"Refractory", nullptr, "eng",
       [](const User& u) {
         u.typeAll({{"pdoin", "10.75"}, {"pwtin", "0.365"}, {"Epin", "29.5"}, {"rwtin", "2"}, {"rwgtin", "125"},
                    {"rarmin", "700"}});
       },
       press("Commexec"),
       "Commprint", {}, {"Frameresults"}},
      {"PSV", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"Txtoutpipe", "168.3"}, {"Txtoutwall", "7.11"}, {"Text5", "100"}, {"Text3", "10"},
                    {"Text11", "1"}, {"Text4", "10000"}, {"Text6", "28"}, {"Text12", "1.4"}, {"Text7", "1000"}});
         // The orifice row by its letter, picked with the arrow keys.
         auto* orifice = kit::control<QComboBox>(u.window(), "orificebox");
         orifice->setFocus();
         // Gives the index of the first entry that starts with K, or -1 if there is none. The loop
         // below presses Down once per row until that index is current: from row 0 to a K at row 3
         // takes three presses. With -1, or with the list already at or past K, no key is sent and
         // the selection stays.
         const int k = orifice->findText(QStringLiteral("K"), Qt::MatchStartsWith);
         while (orifice->currentIndex() < k) QTest::keyClick(orifice, Qt::Key_Down);
         u.type("Text14", "2");
       },
       press("Cmdcalc"),
       "Cmdprint", {}, {"Framego", "Frameliq", "Framerup", "Picmach"}},
      {"clampconnin", nullptr, "eng",
       [](const User& u) {
         u.click("Optderdims");
         // The values that follow come from the clamp module's own golden data, so there is one
         // copy of them; a change made there changes this case too.
         u.click("Optcomb");
         // Each entry finished with Enter, as the clamp window's own tests type.
         for (const auto& [f, v] : clamptest::kEnglishTyped) {
           u.type(f, v);
           // Return makes a QLineEdit report its editing as finished, provided its validator
           // accepts the text, so each value is committed before the next field is typed.
           QTest::keyClick(kit::control<QLineEdit>(u.window(), f), Qt::Key_Return);
         }
       },
       press("Command1"),
       "clampconnout/Command2", {"clampconnout", "clampconnaux", "clamprint"}, {}},
      {"Varicomp", nullptr, "si",
       [](const User& u) {
         u.click("cmdmitre");
         u.typeAll({{"pin", "10"}, {"dhin", "610"}, {"thin", "9.52"}, {"tolhin", "12.5"}, {"cain", "1.5"},
                    {"ehin", "1"}, {"shin", "138"}, {"win", "1"}, {"bangin", "15"}, {"bradin", "1000"},
                    {"mitrin", "3"}});
       },
       press("Command7"),
       "Command6", {"b313mitreout", "cenmitreout", "b313redout"}, {}},
      {"PumpEN5199", nullptr, "si",
       [](const User& u) {
         u.click("Optsteel");
         u.click("Option1");
         auto* diagram = kit::control<QWidget>(u.window(), "pump1a1b2");
         // The diagram is a plain widget, clicked at its middle. The point is in the widget's own
         // coordinates, as mouseClick expects, so it holds wherever the diagram lies in the
         // window.
         QTest::mouseClick(diagram, Qt::LeftButton, {}, diagram->rect().center());
         u.click("Optglobal");
         u.click("Optshaftx");
         // Twelve loads, six ending in s and six in d, with their signs typed as part of the text.
         u.typeAll({{"nbs", "150"}, {"nbd", "100"}, {"Ec", "200000"}, {"Eh", "186000"}, {"glfxs", "-2500"},
                    {"glfys", "-3000"}, {"glfzs", "1500"}, {"glmxs", "1200"}, {"glmys", "900"}, {"glmzs", "-1700"},
                    {"glfxd", "1000"}, {"glfyd", "-2000"}, {"glfzd", "800"}, {"glmxd", "500"}, {"glmyd", "700"},
                    {"glmzd", "-600"}});
       },
       press("Comexecute"),
       "Commprint", {}, {"allowfxs", "allsumfs"}},
      {"vaccol1", nullptr, "eng",
       [](const User& u) {
         u.click("Optstandard");
         u.typeAll({{"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"},
                    {"Text6", "27.0"}, {"Text5", "500"}, {"extpresin", "15"}, {"useri", "3"}, {"usera", "2"},
                    {"usery", "2"}, {"userx", "0.5"}});
       },
       press("Command1"),
       "printbutton", {"diaga", "diagb", "stiff"}, {"Frame6"}},
      {"Pipeloop", nullptr, "eng",
       [](const User& u) {
         u.click("Opt90loop");
         // Every entry goes in as text, so the words for Material travel the same way as the
         // numbers.
         u.typeAll({{"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"},
                    {"SHin", "20000"}, {"fcin", "1.0"}, {"basetemp", "70"}, {"Optemp", "230"},
                    {"Material", "Carbon steel"}, {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"},
                    {"indima", "150"}, {"indimb", "10"}, {"indimc", "6"}, {"indimd", "15"}, {"indime", "8"},
                    {"pwgt", "490"}, {"fwgt", "62.4"}, {"iwgt", "11"}, {"ithk", "2"}, {"cwgt", "169"},
                    {"cthk", "0.04"}});
       },
       press("Command4"),
       "Loopin3/Hardcopy", {"Loopin3"}, {}},
      {"jacketpipe", nullptr, "eng",
       [](const User& u) {
         u.typeAll({{"jdoin", "24"}, {"cdoin", "20"}, {"jthkin", "0.375"}, {"cthkin", "0.375"}, {"ithkin", "4"},
                    {"clthkin", "0.25"}, {"jdenin", "490"}, {"cdenin", "512"}, {"idenin", "9.4"},
                    {"cldenin", "500"}, {"jcondenin", "12.5"}, {"ccondenin", "111.7"}});
       },
       press("Command1"),
       "jktpipeout/Command4", {"jktpipeout"}, {}},
      {"Shoeheat", nullptr, "eng",
       [](const User& u) {
         u.click("Option2");
         // Matched to kShoeFields by position, not by name: the first text goes to the first
         // field. A null keeps the place of a field that is left alone, so indexes 7 and 8 are
         // skipped and "25" lands in the field at index 9. Adding or moving a field there means
         // shifting this list to match.
         const char* const typed[14] = {"12.75", "0.406", "5", "14", "9",  "10",  "0.375",
                                        nullptr, nullptr, "25", "0.5", "3", "750", "90"};
         // The bound is the size of the field list, so that list must hold no more than the 14
         // texts given above.
         for (size_t i = 0; i < shoeheat_wind::kShoeFields.size(); ++i)
           if (typed[i]) u.type(shoeheat_wind::kShoeFields[i].name, typed[i]);
       },
       press("Command2"),
       "Command15", {}, {"Frame2"}},
      {"Flangeinput1", nullptr, "eng",
       [](const User& u) {
         // The ASME VIII-1 weld neck worked case, a user design.
         for (const char* c : {"Commuser", "Optwn", "Optrfflat", "Optasme", "Optpw"}) u.click(c);
         u.typeAll({{"Texta", "23"}, {"Textb", "12"}, {"Textc", "20"}, {"Textg0", "0.5"},
                    {"Textg1", "1"}, {"Textl", "3"}, {"Texth", "2.5"}, {"Textt", "2.75"}, {"Textrf", "0.0625"},
                    {"Textfd", "15"}, {"Textca", "0.0625"}, {"Textgdi", "13"}, {"Textgdo", "14.5"}, {"Textm", "3"},
                    {"Texty", "10000"}, {"Textnb", "16"}, {"Textbd", "1.125"}, {"Textba", "0.728"},
                    {"Textbhd", "1.25"}, {"Textp", "300"}, {"Textmo", "5000"}, {"Textfo", "2000"},
                    {"Textfc", "20000"}, {"Textfh", "17500"}, {"textbc", "25000"}, {"Textbh", "25000"},
                    {"Texte", "27.9"}, {"Textec", "29.4"}});
       },
       [](const User& u) {
         u.click("Commandexec");
         // The windows hung on the results: intermediate data and the
         // matching blind, calculated.
         User::clickIn("asmeout1", "Command2");
         // This press has to precede the next one, which needs the blindflange window to be found.
         User::clickIn("asmeout1", "Command3");
         // Same control name as the click two steps up, but in another window; the window name is
         // what tells them apart.
         User::clickIn("blindflange", "Command2");
       },
       "asmeout1/Command4", {"asmeout1", "asmeout2", "blindflange", "nonmand"}, {}},
      {"spanchart", nullptr, "si",
       [](const User& u) {
         u.click("Command3");  // the pocket-free sloping line
         u.typeAll({{"pipedensin", "7850"}, {"corin", "1.5"}, {"tolin", "12.5"}, {"stressin", "138"},
                    {"modin", "203000"}, {"liqdensin", "1000"}, {"insuldensin", "140"}, {"insulthkin", "50"},
                    {"claddensin", "2700"}, {"cladthkin", "0.5"}, {"dimlin", "100"}, {"dimbin", "50"},
                    {"deflin", "2.5"}, {"slpdo", "168.3"}, {"slwt", "7.11"}});
       },
       press("Comexec"),
       "hardcopyslope", {}, {"Frame9"}},
  };
  return all;
}

// Finds the first manifest row that opens the entry's window. An entry with a null source accepts
// any row for that window; one with a source, as compressor has "nema", needs a row whose source
// is set and equal. Names are compared as QByteArray, by their text, since equal literals may lie
// at different addresses.
const app::ModuleRow* menuRow(const Module& m) {
  // Rows are walked by reference, so the pointer returned is to the row itself and not to a copy;
  // it is valid only as long as the manifest's list is.
  for (const app::ModuleSpec& spec : app::modules())
    for (const app::ModuleRow& r : spec.menuRows)
      if (r.window && QByteArray(r.window) == m.window &&
          (!m.source || (r.source && QByteArray(r.source) == m.source)))
        return &r;
  // No row matched; the caller has to check for null before using the result.
  return nullptr;
}

}  // namespace testkit::worked
