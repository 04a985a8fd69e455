// The pipe loop data file (.plp): 49 values on 13 lines, 38 from the window
// and 11 spare zeros. Loading sets the units and fires their handler (which
// clears the inputs and writes the unit captions), then the shape and its
// handler, the titles and values 9 to 38 in file order (the expansion comes
// after the temperatures and the material that blank it), and locks the units.
#include "datafiles/record.h"
#include "kit/format.h"
#include "kit/val.h"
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
  a.push_back(putRange(9, 11));
  // Poisson's ratio: the box shows 0.3 and cannot be edited, and both models
  // take torsion as 1 + 0.3 whatever a file holds. A file holding another
  // value (written by hand or by an earlier version) is read with the box's
  // 0.3 and a word, never shown or printed as if it were used.
  Step poisson = call([](Load& l) {
    const double held = kit::Val(l.text(12));
    if (l.text(12).trimmed().isEmpty() || held == loops::kPoissonRatio) return;
    l.note(QStringLiteral("Poisson's ratio: the file holds %1; the loop takes %2, the value its box shows.")
               .arg(kit::generalText(held), kit::generalText(loops::kPoissonRatio)));
  });
  poisson.values = {12};
  a.push_back(poisson);
  a.push_back(putRange(13, 38));
  a.push_back(enable({QStringLiteral("Frame1")}, false));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"}),
              group(QStringLiteral("loop geometries"), {"Opt90loop", "Opt45loop", "Optflatloop", "Optzloop"})};
  registerRecord(std::move(r));
}
