// The pump nozzle data file (.eqp): 69 values, the inputs and the hidden
// user allowables, flags and titles on line 1, eight spare zeros on line 2
// left open with a trailing comma. Options are put back before any text: the
// arrangement, plane and axis-system handlers empty the load fields.
#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "modules/api610/api610windows.h"

void registerApi610Record() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("eqp");
  r.window = QString::fromLatin1(Eqptloads::kName);
  r.fileLabel = QStringLiteral("lblfilename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto L = [](const char* c) { return caption(QString::fromLatin1(c)); };
  std::vector<Field> line1;
  for (const char* n : {"fxsuc", "fysuc", "fzsuc", "mxsuc", "mysuc", "mzsuc", "fxdis", "fydis", "fzdis", "mxdis",
                        "mydis", "mzdis", "vecsucx", "vecsucy", "vecsucz", "vecdisx", "vecdisy", "vecdisz"})
    line1.push_back(N(n));
  for (const Field& f : {T("suciso"), T("sucdp"), N("sucnb"), T("disiso"), T("disdp"), N("disnb")}) line1.push_back(f);
  for (const char* n : {"Optsi", "Opteng", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
                        "Option8", "Option9", "Option10", "Option11"})
    line1.push_back(O(n));
  line1.push_back(N("apifac"));
  for (const char* n : {"userinsfx", "userinsfy", "userinsfz", "userinsfr", "userinsmx", "userinsmy", "userinsmz",
                        "userinsmr", "userindfx", "userindfy", "userindfz", "userindfr", "userindmx", "userindmy",
                        "userindmz", "userindmr", "defsucallws", "defdisallws", "nssucodtr", "nssucwttr",
                        "nsdisodtr", "nsdiswttr", "titl1tr", "titl2tr"})
    line1.push_back(L(n));
  r.statements = {{line1}, {{spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}, Open}};
  // Clear closes a user-allowables window left open: Execute opens it again
  // for the file's case, filled from the file.
  r.aboutToLoad = [] {
    if (Eqptloads* w = kit::Forms::find<Eqptloads>()) w->Cmdclear_Click();
  };
  auto& a = r.apply;
  a.push_back(put(25));
  a.push_back(call([](Load& l) {
    auto* w = static_cast<Eqptloads*>(l.window());
    if (!w->Optsi->value()) w->Opteng->setValue(true);
  }));
  for (int n = 27; n <= 31; ++n) a.push_back(put(n));
  a.push_back(put(32));
  a.push_back(call([](Load& l) {
    auto* w = static_cast<Eqptloads*>(l.window());
    if (!w->Option6->value()) w->Option7->setValue(true);
  }));
  for (int n = 33; n <= 36; ++n) a.push_back(put(n));
  a.push_back(putRange(1, 24));
  a.push_back(put(37));
  a.push_back(putRange(38, 61));
  // A loaded calculation keeps its unit system until the window is cleared.
  a.push_back(enable({QStringLiteral("Optsi")}, false));
  a.push_back(enable({QStringLiteral("Opteng")}, false));
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"}),
              group(QStringLiteral("axis systems"), {"Option10", "Option11"}),
              group(QStringLiteral("pump types"), {"Option1", "Option2", "Option3", "Option4", "Option5"},
                    Chosen::AtMostOne),
              group(QStringLiteral("vector directions"), {"Option8", "Option9"}, Chosen::AtMostOne)};
  registerRecord(std::move(r));
}
