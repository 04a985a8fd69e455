// The safety-valve data file (.psv): 44 values on 3 lines, the last line left
// open with a trailing comma. Loading sets the unit, case and orifice options
// first (their handlers empty fields), then the texts and hand-over captions,
// so every stored value stands whatever the window showed before.
#include "datafiles/record.h"
#include "modules/psv/psv.h"

void registerPsvRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("psv");
  r.window = QString::fromLatin1(PSV::kName);
  r.fileLabel = QStringLiteral("lblfilename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto L = [](const char* c) { return caption(QString::fromLatin1(c)); };
  r.statements = {
      {{N("Text5"), N("Text3"), N("Text11"), N("Text4"), N("Text6"), N("Text12"), N("Text7"), N("Text8"),
        N("Text14"), N("Text13"), N("Text15"), N("Text16"), N("Txtinpipe"), N("Txtinwall"), N("Txtoutpipe"),
        N("Txtoutwall"), L("orilabel"), L("mmorif"), L("inorif"), L("inpipename"), L("outpipename"),
        T("Txttitl1"), T("Txttagno"), T("Txtdatashtno"), T("txtisono"), T("Txtpsvrev"), T("Txtdatashtrev"),
        T("Txtisorev")}},
      {{O("Optsi"), O("Opteng"), O("Option1"), O("Option2"), O("Option3"), O("Option4"), O("Optstdorif"),
        O("Optuserorif")}},
      {{spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}, Open},
  };
  r.aboutToLoad = [] {
    if (PSV* w = kit::Forms::find<PSV>()) w->Cmdclear_Click();
  };
  auto& a = r.apply;
  // Options first: a unit, case or orifice option that becomes chosen runs its
  // handler, which empties fields before the stored values arrive.
  for (int n = 29; n <= 36; ++n) a.push_back(put(n));
  a.push_back(putRange(1, 16));
  a.push_back(put(17));
  a.push_back(put(17, {QStringLiteral("Lblsize")}));
  a.push_back(putRange(18, 28));
  // A loaded calculation keeps its unit system until the window is cleared.
  a.push_back(enable({QStringLiteral("Optsi")}, false));
  a.push_back(enable({QStringLiteral("Opteng")}, false));
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"}),
              group(QStringLiteral("calculation bases"), {"Option1", "Option2", "Option3", "Option4"}),
              group(QStringLiteral("orifice choices"), {"Optstdorif", "Optuserorif"})};
  registerRecord(std::move(r));
}
