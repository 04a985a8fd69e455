// The refractory lining data file (.rfr): the two titles, the two unit
// options, the six inputs as typed and ten spare zeros, on four lines. A unit
// handler clears the window, so the options go back first, then the file name
// (the handler blanked it), then the texts through their change handlers.
#include "modules/jacketed/refractoryrecord.h"

#include <QLabel>

#include "datafiles/record.h"
#include "kit/ui/forms.h"
#include "modules/jacketed/refractory.h"

namespace jacketed {

void registerRefractoryRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("rfr");
  r.window = QString::fromLatin1(Refractory::kName);
  r.fileLabel = QStringLiteral("Filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  std::vector<Field> spares;
  for (int i = 0; i < 10; ++i) spares.push_back(spare(0));
  r.statements = {
      {{T("titl1"), T("titl2")}},
      {{O("Opteng"), O("Optsi")}},
      {{N("pdoin"), N("pwtin"), N("Epin"), N("rwtin"), N("rwgtin"), N("rarmin")}},
      {spares},
  };
  // The window's Clear first: the file's case replaces the one on view, its
  // results with it, whatever units either is in.
  r.aboutToLoad = [] {
    if (auto* w = kit::Forms::find<Refractory>()) w->Commclear_Click();
  };
  // Options as stored (choosing one runs its handler), then each handler once
  // more for the option chosen now; with both stored false neither runs and
  // the window keeps its units.
  r.apply = {
      put(3),
      put(4),
      runIfChosen(QStringLiteral("Opteng"), QStringLiteral("Opteng_Click")),
      runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")),
      showFileName(),
      put(1),
      put(2),
      putRange(5, 10),
  };
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"})};
  registerRecord(std::move(r));
}

}  // namespace jacketed
