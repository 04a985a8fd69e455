// The wind load data file (.wnd): 26 values on 5 lines, the two titles, the
// fourteen inputs as typed and ten spare zeros. A good file clears the window
// first, so a read leaves no results of earlier inputs.
#include "modules/shoeheat_wind/records.h"

#include "datafiles/record.h"
#include "modules/shoeheat_wind/en1991.h"

namespace shoeheat_wind {

void registerWndRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("wnd");
  r.window = QString::fromLatin1(EN1991::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  std::vector<Field> inputs;
  for (const WindField& f : kWindFields) inputs.push_back(number(QString::fromLatin1(f.name)));
  const auto slice = [&](int from, int to) { return std::vector<Field>(inputs.begin() + from, inputs.begin() + to); };
  std::vector<Field> spares(10, spare(0));
  r.statements = {{{T("titl1"), T("titl2")}}, {slice(0, 5)}, {slice(5, 10)}, {slice(10, 14)}, {spares}};
  r.aboutToLoad = [] {
    if (auto* w = kit::Forms::find<EN1991>()) w->Clear_Click();
  };
  r.apply = {putRange(1, 16)};
  registerRecord(std::move(r));
}

}  // namespace shoeheat_wind
