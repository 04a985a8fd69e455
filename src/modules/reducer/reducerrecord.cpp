// The conical reducer data file (.lcr): 35 values on 8 lines, each line
// closed. The unit options, the two titles and the 21 fields as typed; the
// first spare value holds the tolerance mode (1 = a length, 0 = percent), so
// a length tolerance comes back as a length. Files written before it held 0
// there and read as percent. The unit handler runs before the mode is put
// back, since it returns the mode to percent.
#include "modules/reducer/reducerrecord.h"

#include "datafiles/record.h"
#include "kit/ui/forms.h"
#include "modules/reducer/reducerwindows.h"

namespace reducer {

void registerLcrRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("lcr");
  r.window = QString::fromLatin1(Reducer::kName);
  r.fileLabel = QStringLiteral("Filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  Statement spares{{variable(ValueKind::Number,
                             [] {
                               const Reducer* w = kit::Forms::find<Reducer>();
                               return kit::SeqValue::fromInt(w && w->lengthTolerance() ? 1 : 0);
                             })}};
  for (int i = 0; i < 9; ++i) spares.fields.push_back(spare(0));
  r.statements = {
      {{O("Opteng"), O("Optsi")}},
      {{T("titl1"), T("titl2")}},
      {{N("LDoin"), N("Lwtin"), N("Sdoin"), N("Swtin")}},
      {{N("LCin"), N("CAin"), N("TOLin"), N("Cwtin"), N("Pintin")}},
      {{N("Pextin"), N("EHin"), N("SAin"), N("SHin"), N("YSambin")}},
      {{N("YStin"), N("UTSambin"), N("Efacin"), N("Poisin")}},
      {{N("FAin"), N("MLin"), N("MTin")}},
      spares,
  };
  auto& a = r.apply;
  a.push_back(put(1));
  a.push_back(put(2));
  a.push_back(runIfChosen(QStringLiteral("Opteng"), QStringLiteral("Opteng_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")));
  a.push_back(set(26, [](const kit::SeqValue& v) {
    if (Reducer* w = kit::Forms::find<Reducer>()) w->setLengthTolerance(v.toInt().value_or(0) == 1);
  }));
  a.push_back(putRange(3, 25));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"})};
  registerRecord(std::move(r));
}

}  // namespace reducer
