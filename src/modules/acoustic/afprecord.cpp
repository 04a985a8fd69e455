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
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  r.statements = {
      {{N("P1"), N("P2"), N("T1"), N("T2")}},
      {{N("W"), N("m"), N("kc")}},
      {{N("d1"), N("d2"), N("D3")}},
      {{N("D4"), N("D5")}},
      {{N("L1"), N("L2"), N("L3")}},
      {{N("L4"), N("L5")}},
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
