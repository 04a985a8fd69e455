// The wall thickness data file (.wtk): 35 values on 9 lines, 32 from the
// window and three spare zeros. The material text (value 32, printed on the
// report) stands where files written before it hold a spare 0: such a file
// leaves the window's "Reference only". Loading clears the window, puts the
// options back and runs their handlers, then the cells, the size-range
// captions, the title lines and the material, then the Chapter IX options.
#include "modules/wallthk/wtkrecord.h"

#include <QLabel>

#include "datafiles/record.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "modules/wallthk/walltablecalc.h"
#include "modules/wallthk/wallthkin.h"

namespace wallthk {

void registerWtkRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("wtk");
  r.window = QString::fromLatin1(wallthkin::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto L = [](const char* c) { return caption(QString::fromLatin1(c)); };
  r.statements = {
      {{N("tempin"), N("presin"), N("odin")}},
      {{N("strin"), N("efacin"), N("wfacin")}},
      {{N("yfacin"), N("tolin"), N("corin")}},
      {{N("radin"), O("Opt313"), O("Opt314"), O("Opt318")}},
      {{O("Opteng"), O("Optsi"), O("Optstr")}},
      {{O("Optell"), O("Opt1size"), O("Optmanysize")}},
      {{L("Label57"), L("Label58"), L("Label59")}},
      {{L("Label60"), T("titl1"), T("titl2")}},
      {{O("Opt311"), O("Opt313chIX"), O("Optplus"), O("Optminus"), O("Optsta1"), O("Optsta1155"),
        textSince(QStringLiteral("Text13")), spare(0), spare(0), spare(0)}},
  };

  // The read button's Clear, run only once the file has checked out.
  r.aboutToLoad = [] {
    if (wallthkin* w = kit::Forms::find<wallthkin>()) w->Command1_Click();
  };
  auto ifChosen = [](const char* option) {
    const QString o = QString::fromLatin1(option);
    return runIfChosen(o, o + QStringLiteral("_Click"));
  };
  auto& a = r.apply;
  // Units: each handler clears the window.
  a.push_back(put(15));
  a.push_back(put(14));
  a.push_back(ifChosen("Optsi"));
  a.push_back(ifChosen("Opteng"));
  // Design code; Chapter IX is laid out after the geometry below.
  for (int n : {26, 11, 27, 12, 13}) a.push_back(put(n));
  for (const char* o : {"Opt311", "Opt313", "Opt314", "Opt318"}) a.push_back(ifChosen(o));
  // A file of a window with no code chosen yet: its inputs are read, but no
  // frame shows them and Execute has no code to check them by.
  a.push_back(call([](Load& l) {
    const wallthkin* w = kit::Forms::find<wallthkin>();
    if (!w) return;
    for (const kit::OptionButton* o : {w->Opt311, w->Opt313, w->Opt313chIX, w->Opt314, w->Opt318})
      if (o->value()) return;
    l.note(QStringLiteral("The file \"%1\" chooses no design code: its inputs are read, and show once a code is "
                          "chosen. Choose the code of the line before Execute.")
               .arg(l.path()));
  }));
  for (int n : {16, 17}) a.push_back(put(n));
  a.push_back(ifChosen("Optstr"));
  a.push_back(ifChosen("Optell"));
  for (int n : {18, 19}) a.push_back(put(n));
  a.push_back(ifChosen("Opt1size"));
  a.push_back(ifChosen("Optmanysize"));
  a.push_back(ifChosen("Opt313chIX"));
  // The clears above blanked the file name.
  a.push_back(showFileName());
  a.push_back(putRange(1, 10));
  a.push_back(putRange(20, 25));
  a.push_back(put(32));
  // The size range ends by their size captions: a file saved while the
  // lists held 38 sizes numbers 0.5 in. as 1, which is now NPS 1/8. A range
  // that now spans more rows than the lists take says so, as on a pick.
  a.push_back(call([](Load&) {
    wallthkin* w = kit::Forms::find<wallthkin>();
    if (!w) return;
    for (auto [name, index] : {std::pair{w->Label57, w->Label59}, std::pair{w->Label58, w->Label60}})
      index->setText(savedSizeEnd(name->text()).indexText);
    if (w->Optmanysize->value()) w->checkSizeRange();
  }));
  // The straight-pipe handler wrote the nominal-size wording back: B31.4 and
  // B31.8 take an outside diameter.
  a.push_back(call([](Load&) {
    wallthkin* w = kit::Forms::find<wallthkin>();
    if (w && (w->Opt314->value() || w->Opt318->value())) w->Label4->setText(QStringLiteral("Outside Diameter          D"));
  }));
  a.push_back(whenTrue(27, {put(28), put(29), put(30), put(31), ifChosen("Optplus"), ifChosen("Optminus"),
                            ifChosen("Optsta1"), ifChosen("Optsta1155")}));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"}),
              group(QStringLiteral("design codes"), {"Opt311", "Opt313", "Opt313chIX", "Opt314", "Opt318"},
                    Chosen::AtMostOne),
              group(QStringLiteral("straight pipe or elbow choices"), {"Optstr", "Optell"}, Chosen::AtMostOne),
              group(QStringLiteral("output choices"), {"Opt1size", "Optmanysize"}, Chosen::AtMostOne),
              group(QStringLiteral("code equations"), {"Optplus", "Optminus"}),
              group(QStringLiteral("sta factors"), {"Optsta1", "Optsta1155"})};
  registerRecord(std::move(r));
}

}  // namespace wallthk
