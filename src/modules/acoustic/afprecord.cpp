// The acoustic fatigue data file (.afp): 29 values on 8 lines, the seventeen
// inputs and the two title lines, then ten spare zeros. The service option
// is not in the file and keeps its choice. Loading resets the inputs first
// (the read button's reset, run only once the file has checked out), then
// puts the titles and the fields back; each field passes the entry check.
#include "modules/acoustic/afprecord.h"

#include "datafiles/record.h"
#include "kit/ui/forms.h"
#include "modules/acoustic/acousticwindows.h"

namespace acoustic {

void registerAfpRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("afp");
  r.window = QString::fromLatin1(Acousticfatigue::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  r.statements = {
      {{T("P1"), T("P2"), T("T1"), T("T2")}},
      {{T("W"), T("m"), T("kc")}},
      {{T("d1"), T("d2"), T("D3")}},
      {{T("D4"), T("D5")}},
      {{T("L1"), T("L2"), T("L3")}},
      {{T("L4"), T("L5")}},
      {{T("titl1"), T("titl2")}},
      {{spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}},
  };
  r.aboutToLoad = [] {
    if (auto* w = kit::Forms::find<Acousticfatigue>()) w->zerovals();
  };
  auto& a = r.apply;
  a.push_back(put(18));
  a.push_back(put(19));
  a.push_back(putRange(1, 17));
  registerRecord(std::move(r));
}

}  // namespace acoustic
