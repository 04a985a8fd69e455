// The pipe support data file (.spt): 37 values on 3 lines. Line 1 holds the
// units, the mill tolerance tick, the support kind and the two report titles;
// line 2 (written by four statements) the 20 input texts, the support-point
// count and the riser load; line 3 eight spare zeros. Loading clears the
// window, puts the options back (their handlers run), lays the window out
// for the kind, then the texts, the support-point option of the stored count,
// and locks the units until the window is cleared.
#include "modules/supports/sptrecord.h"

#include "datafiles/record.h"
#include <QLabel>

#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/val.h"
#include "modules/supports/supports.h"

namespace supports {

void registerSptRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("spt");
  r.window = QString::fromLatin1(Supports::kName);
  r.fileLabel = QStringLiteral("filename");
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto L = [](const char* c) { return caption(QString::fromLatin1(c)); };
  r.statements = {
      {{O("Optsi"), O("Opteng"), check(QStringLiteral("Check1")), O("Opttrun"), O("Optstack"), L("title1"),
        L("title2")}},
      {{N("pipedo"), N("Pipewt"), N("pipeca"), N("pipemt"), N("pres"), N("allstr")}, Open},
      {{N("trundo"), N("trunwt"), N("trunmt"), N("trunlen"), N("ffl"), N("ffc"), N("ffa")}, Open},
      {{N("tr"), N("lw")}, Open},
      {{N("dima"), N("dimb"), N("dimc"), N("thk1"), N("thk2"), L("bracknum"), N("vertfor")}},
      {{spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}},
  };

  // The read button's Clear, run only once the file has checked out.
  r.aboutToLoad = [] {
    if (Supports* w = kit::Forms::find<Supports>()) w->Cmdclear_Click();
  };
  auto& a = r.apply;
  // Units (a chosen unit option clears the window), the tick, the kind.
  for (int n = 1; n <= 7; ++n) a.push_back(put(n));
  a.push_back(runIfChosen(QStringLiteral("Opttrun"), QStringLiteral("opttrun_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optstack"), QStringLiteral("Optstack_Click")));
  a.push_back(putRange(8, 27));
  a.push_back(call([](Load&) {
    if (Supports* w = kit::Forms::find<Supports>()) w->Option4->setValue(false);
  }));
  a.push_back(put(28));
  a.push_back(put(29));
  // The stored count selects its option (whose Click writes it back and
  // clears the riser results); a trunnion file selects none.
  a.push_back(call([](Load&) {
    Supports* w = kit::Forms::find<Supports>();
    if (!w || !w->Optstack->value()) return;
    const int n = static_cast<int>(kit::Val(w->bracknum->text()));
    const std::pair<int, kit::OptionButton*> options[] = {
        {2, w->Option2}, {3, w->Option3}, {4, w->Option4}, {6, w->Option6}, {8, w->Option8}};
    for (auto [count, option] : options)
      if (n == count) option->setValue(true);
  }));
  // A unit option chosen above clears the window, its file name too.
  a.push_back(showFileName());
  a.push_back(enable({QStringLiteral("Optsi")}, false));
  a.push_back(enable({QStringLiteral("Opteng")}, false));
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"}),
              group(QStringLiteral("calculations"), {"Opttrun", "Optstack"})};
  registerRecord(std::move(r));
}

}  // namespace supports
