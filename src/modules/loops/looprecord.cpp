// The pipe loop data file (.plp): 49 values on 13 lines, 38 from the window
// and 11 spare zeros. Loading sets the units and fires their handler (which
// clears the inputs and writes the unit captions), then the shape and its
// handler, the titles and values 9 to 38 in file order (the expansion comes
// after the temperatures and the material that blank it), and locks the units.
#include "datafiles/record.h"
#include "modules/loops/pipeloop.h"

void registerLoopsRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("plp");
  r.window = QString::fromLatin1(Pipeloop::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  r.statements = {
      {{T("titl1"), T("titl2")}},
      {{O("Opteng"), O("Optsi")}},
      {{O("Opt90loop"), O("Opt45loop"), O("Optflatloop"), O("Optzloop")}},
      {{N("india"), N("inwall"), N("inemod")}},
      {{N("inpois"), N("inrad"), N("basetemp"), N("Optemp")}},
      {{T("Material"), N("expansion"), N("infric")}},
      {{N("pwgt"), N("fwgt"), N("iwgt"), N("cwgt")}},
      {{N("ithk"), N("cthk"), N("indima"), N("indimb")}},
      {{N("indimc"), N("indimd"), N("indime")}},
      {{T("dxa"), T("dya"), T("dza")}},
      {{T("dxb"), T("dyb"), T("dzb")}},
      {{N("scin"), N("SHin"), N("fcin"), spare(0)}},
      {{spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}},
  };
  // Open clears the inputs only once a good file has been chosen.
  r.aboutToLoad = [] {
    if (Pipeloop* w = kit::Forms::find<Pipeloop>()) w->clearinput();
  };
  auto& a = r.apply;
  a.push_back(put(4));
  a.push_back(put(3));
  a.push_back(runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")));
  a.push_back(runIfChosen(QStringLiteral("Opteng"), QStringLiteral("Opteng_Click")));
  for (int n = 5; n <= 8; ++n) a.push_back(put(n));
  a.push_back(runIfChosen(QStringLiteral("Opt90loop"), QStringLiteral("Opt90loop_Click")));
  a.push_back(runIfChosen(QStringLiteral("Opt45loop"), QStringLiteral("Opt45loop_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optflatloop"), QStringLiteral("Optflatloop_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optzloop"), QStringLiteral("Optzloop_Click")));
  a.push_back(put(1));
  a.push_back(put(2));
  a.push_back(putRange(9, 38));
  a.push_back(enable({QStringLiteral("Frame1")}, false));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"}),
              group(QStringLiteral("loop geometries"), {"Opt90loop", "Opt45loop", "Optflatloop", "Optzloop"})};
  registerRecord(std::move(r));
}
