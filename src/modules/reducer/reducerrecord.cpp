// The conical reducer data file (.lcr): 35 values on 8 lines, each line
// closed. The unit options, the two titles and the 21 fields as typed; the
// first spare value holds the tolerance mode (1 a length, 2 a percentage), so
// the tolerance comes back as it was typed. A file that does not hold the
// mode holds 0 there: those of earlier versions, which kept no mode or wrote
// a percentage as 0. It is read with the stricter mode for its walls (the one
// that takes more off them), else with the mode the window showed, and the
// user is told; any other number is refused as damaged. The window's Clear
// runs first, which returns the mode to percent.
#include "modules/reducer/reducerrecord.h"

#include <memory>

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/val.h"
#include "modules/reducer/reducercalc.h"
#include "modules/reducer/reducerwindows.h"

namespace reducer {

namespace {
enum ToleranceCode : int { kNotHeld = 0, kLength = 1, kPercent = 2 };
// Value numbers in the file: the tolerance mode, and the walls and the
// tolerance it weighs when the file does not hold it.
constexpr int kModeValue = 26;
constexpr int kTLValue = 6, kTSValue = 8, kTolValue = 11, kTCValue = 12;

// The mode of a file without one, and the words that say why.
QString readWithoutMode(Reducer* w, datafiles::Load& l, bool windowLength) {
  Entered e;
  e.TL = kit::Val(l.text(kTLValue));
  e.TS = kit::Val(l.text(kTSValue));
  e.TC = kit::Val(l.text(kTCValue));
  e.tol = kit::Val(l.text(kTolValue));
  const StricterTolerance stricter = stricterTolerance(e);
  const bool length = stricter == StricterTolerance::Neither ? windowLength : stricter == StricterTolerance::Length;
  w->setLengthTolerance(length);
  const QString taken = (length ? w->Optlentol : w->Optpercent)->text();
  const QString other = (length ? w->Optpercent : w->Optlentol)->text();
  const QString how =
      stricter == StricterTolerance::Neither
          ? QStringLiteral("the window's own tolerance mode, \"%1\", as neither mode takes more off every wall of "
                           "the reducer")
                .arg(taken)
          : QStringLiteral("the stricter tolerance mode, \"%1\": a tolerance of %2 taken as \"%1\" takes more off "
                           "the walls of the reducer than as \"%3\"")
                .arg(taken, l.text(kTolValue).trimmed(), other);
  return QStringLiteral("The file \"%1\" does not hold the tolerance mode (it was written by an earlier version). "
                        "It was read with %2. Check the tolerance mode before Execute.")
      .arg(l.path(), how);
}
}  // namespace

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
                               return kit::SeqValue::fromInt(w && w->lengthTolerance() ? kLength : kPercent);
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
  // The mode the window showed as the file was picked: Clear returns it to
  // percent before the mode is read.
  auto windowLength = std::make_shared<bool>(false);
  r.aboutToLoad = [windowLength] {
    if (Reducer* w = kit::Forms::find<Reducer>()) {
      *windowLength = w->lengthTolerance();
      // The file's case replaces the one on view, its results with it.
      w->Commclear_Click();
    }
  };
  auto& a = r.apply;
  a.push_back(put(1));
  a.push_back(put(2));
  a.push_back(runIfChosen(QStringLiteral("Opteng"), QStringLiteral("Opteng_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")));
  Step readMode = call([windowLength](Load& l) {
    auto* w = static_cast<Reducer*>(l.window());
    const auto code = l.value(kModeValue).toInt().value_or(kNotHeld);
    if (code == kNotHeld) l.note(readWithoutMode(w, l, *windowLength));
    else w->setLengthTolerance(code == kLength);
  });
  readMode.values = {kModeValue, kTLValue, kTSValue, kTolValue, kTCValue};
  a.push_back(readMode);
  a.push_back(putRange(3, 25));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"})};
  r.choiceCodes = {choiceCode(kModeValue, {kNotHeld, kLength, kPercent}, QStringLiteral("tolerance mode"))};
  registerRecord(std::move(r));
}

}  // namespace reducer
