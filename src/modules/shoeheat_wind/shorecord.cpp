// The pipe shoe data file (.sho): 31 values on 8 lines, the titles, the unit
// and shoe type options, the fourteen inputs as shown (in the units of the
// file's unit option) and ten spare zeros. Loading sets the options and runs
// the chosen ones' handlers (the unit handler empties the fields), then fills
// the titles and the fields.
#include "datafiles/record.h"
#include "modules/shoeheat_wind/records.h"
#include "modules/shoeheat_wind/shoeheat.h"

namespace shoeheat_wind {

void registerShoRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("sho");
  r.window = QString::fromLatin1(Shoeheat::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  r.statements = {
      {{T("titl1"), T("titl2")}},
      {{O("Opteng"), O("Optsi")}},
      {{O("Option1"), O("Option2"), O("Option3")}},
      {{N("pipeod"), N("Pipewt"), N("Insulthk"), N("Shoelen")}},
      {{N("Platebw"), N("Shoeht"), N("Pltthk"), N("Pltwdth")}},
      {{N("pltpw"), N("Pltk"), N("plth1"), N("pltho")}},
      {{N("Pipetemp"), N("Ambtemp")}},
      {std::vector<Field>(10, spare(0))},
  };
  // What the Open button cleared, now only once a good file is in hand.
  r.aboutToLoad = [] {
    if (auto* w = kit::Forms::find<Shoeheat>()) {
      w->killinput();
      w->killvals();
    }
  };
  auto& a = r.apply;
  for (int n = 3; n <= 7; ++n) a.push_back(put(n));
  for (const char* o : {"Optsi", "Opteng", "Option1", "Option2", "Option3"})
    a.push_back(runIfChosen(QString::fromLatin1(o), QString::fromLatin1(o) + QStringLiteral("_Click")));
  a.push_back(put(1));
  a.push_back(put(2));
  a.push_back(putRange(8, 21));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"}),
              group(QStringLiteral("shoe types"), {"Option1", "Option2", "Option3"})};
  registerRecord(std::move(r));
}

}  // namespace shoeheat_wind
