// The acoustic fatigue data file (.afp): 29 values on 8 lines, the seventeen
// inputs and the two title lines, then ten spare values, the first of which
// holds the service (1 "Continuous", 2 "Non-Continuous"), the rest zeros.
// The service sets the velocity limit (0.5 or 0.75 of the speed of sound) and
// so the verdict: a file written before it was held there holds 0, and is
// read with the stricter service, Continuous, and the user is told; any other
// number is refused as damaged. Loading resets the inputs first (the read
// button's reset, run only once the file has checked out), then puts the
// titles, the service and the fields back; each field passes the entry check.
#include "modules/acoustic/afprecord.h"

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/acoustic/acousticwindows.h"

namespace acoustic {

namespace {
enum ServiceCode : int { kNotHeld = 0, kContinuous = 1, kNonContinuous = 2 };
constexpr int kServiceValue = 20;
}  // namespace

void registerAfpRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("afp");
  r.window = QString::fromLatin1(Acousticfatigue::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  const Field service = variable(ValueKind::Number, [] {
    const Acousticfatigue* w = kit::Forms::find<Acousticfatigue>();
    return kit::SeqValue::fromInt(w && w->Optnon->value() ? kNonContinuous : kContinuous);
  });
  r.statements = {
      {{N("P1"), N("P2"), N("T1"), N("T2")}},
      {{N("W"), N("m"), N("kc")}},
      {{N("d1"), N("d2"), N("D3")}},
      {{N("D4"), N("D5")}},
      {{N("L1"), N("L2"), N("L3")}},
      {{N("L4"), N("L5")}},
      {{T("titl1"), T("titl2")}},
      {{service, spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}},
  };
  r.choiceCodes = {choiceCode(kServiceValue, {kNotHeld, kContinuous, kNonContinuous}, QStringLiteral("service"))};
  r.aboutToLoad = [] {
    if (auto* w = kit::Forms::find<Acousticfatigue>()) w->zerovals();
  };
  auto& a = r.apply;
  a.push_back(put(18));
  a.push_back(put(19));
  Step readService = call([](Load& l) {
    auto* w = static_cast<Acousticfatigue*>(l.window());
    const auto code = l.value(kServiceValue).toInt().value_or(kNotHeld);
    (code == kNonContinuous ? w->Optnon : w->Optcon)->setValue(true);
    if (code == kNotHeld)
      l.note(QStringLiteral("The file \"%1\" does not hold the service (it was written by an earlier version). It "
                            "was read with the stricter service, \"%2\". Choose the service of the line before "
                            "Execute.")
                 .arg(l.path(), w->Optcon->text()));
  });
  readService.values = {kServiceValue};
  a.push_back(readService);
  a.push_back(putRange(1, 17));
  registerRecord(std::move(r));
}

}  // namespace acoustic
