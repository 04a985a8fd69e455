#include "flange/results/flangeexecute.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "app/valuedisplay.h"
#include "flange/calc/asmediv2captionscalc.h"
#include "flange/input/flangeinput1.h"
#include "flange/calc/fullfacecencalc.h"
#include "flange/results/asmeout2.h"
#include "flange/results/blindflange.h"
#include "flange/results/endviewcaptionscalc.h"
#include "flange/results/nonmand.h"
#include "flange/results/resultlayout.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/designvalue.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"

using namespace flange;

namespace flangeresults {

void resetResultWindows() {
  if (auto* out = kit::Forms::find<asmeout1>()) out->Command1_Click();
  else asmeout1::closeWithCompanions();
}

bool presentResult(const FlangeInput& c, const FlangeUnitTexts& units, const FlangeResult& r, QStringList* missing) {
  resetResultWindows();
  if (!r.fatal.isEmpty()) {
    kit::msgBox(r.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return false;
  }
  asmeout1* out = kit::form<asmeout1>();
  out->arrange(c, units);
  out->keepFindings(r.found);
  QStringList lost;
  const auto apply = [&](kit::Form* f, const char* w) {
    for (const QString& m : flangeui::applySheet(f, r.sheet.window(w))) lost << f->objectName() + "." + m;
  };
  // Every window the run fills is opened from it and closes with it.
  const kit::Run run = out->runShown();
  apply(out, Win::Out1);
  asmeout2* data = kit::form<asmeout2>();
  data->openedFrom(run);
  apply(data, Win::Out2);
  if (!r.sheet.window(Win::Out3).isEmpty()) {
    asmeout3* factors = kit::form<asmeout3>();
    factors->openedFrom(run);
    apply(factors, Win::Out3);
  }
  out->keepBlindReference(r.sheet.window(Win::Blind));
  // The calculation's intermediate values go to the value display's
  // numbered labels, which loads it hidden.
  const auto& checks = r.sheet.window(Win::Check);
  for (auto it = checks.cbegin(); it != checks.cend(); ++it) {
    bool numbered = false;
    const int n = it.key().startsWith(QLatin1String("Label")) ? it.key().mid(5).toInt(&numbered) : 0;
    if (!numbered || n < 1 || n > ValueDisplay::kLabels) lost << QStringLiteral("check.") + it.key();
    else if (it.value().hasText) check::set(n, it.value().text);
  }
  if (auto* values = kit::Forms::find<check>()) values->openedFrom(run);
  if (missing) *missing = lost;
  // A nut standing out beyond the outside diameter (the end view's clearance
  // below 0) is a warning under every code.
  const auto& d = out->scaleDrawings();
  const bool nutOverhang = d && d->end.nutToOd < 0;
  // The warnings window is made only for a run that shows it: nothing else
  // reads it, and making it anew cost every Execute about 2 of its 15 ms.
  nonmand* warnings = nullptr;
  if (r.warning || nutOverhang) {
    warnings = kit::form<nonmand>();
    warnings->openedFrom(run);
    if (!r.sheet.window(Win::Warn).isEmpty()) apply(warnings, Win::Warn);
    if (nutOverhang)
      warnings->setNutOverhang(nutClearanceCaption(d->end.nutToOd, c.si) + QLatin1Char(' ') + units.length);
  }
  // On top of the design window, as every module's results: a window
  // manager may put a window it does not make active under the active one.
  out->show();
  out->raise();
  if (warnings) warnings->show();
  return true;
}

QStringList procedureNames() {
  return {"calcasmewnrf", "calcasmesorf", "calcasmeflat", "calcasmefullf", "calcasme2",
          "calc5500fullf", "calccenfullf", "calccenwnrf", "calccensorf"};
}

FlangeResult calculate(const QString& p, const FlangeInput& in) {
  if (p == "calcasmewnrf") return calcasmewnrf(in);
  if (p == "calcasmesorf") return calcasmesorf(in);
  if (p == "calcasmeflat") return calcasmeflat(in);
  if (p == "calcasme2") return calcasme2(in);
  if (p == "calc5500fullf") return calc5500fullf(in);
  if (p == "calccenfullf") return calccenfullf(in);
  if (p == "calccenwnrf") return calccenwnrf(in);
  if (p == "calccensorf") return calccensorf(in);
  return calcasmefullf(in);
}

namespace {

// The design window's controls by their names: the window or a stand-in
// holding the same controls.
bool option(kit::Form* f, const char* name) { return kit::control<kit::OptionButton>(f, name)->value(); }

int check(kit::Form* f, const char* name) { return kit::control<kit::CheckBox>(f, name)->value(); }

// True while a run puts up its results: whatever the run itself sets in the
// design window meanwhile (a redraw, a window opened beside it) belongs to
// the case being shown and closes nothing.
bool building = false;

// A typed change or a change of option after Execute closes the results and
// every window opened from them: they would otherwise show a verdict for a
// case that no longer matches the input. Only windows go: the cell keeps what
// is being typed and the focus, so the next key lands after it. The two
// title lines are no input of the case: the page prints them as they stand
// when Print is pressed, and typing them closes nothing.
void watchForEdits(kit::Form* f) {
  if (f->property("flangeResultsWatch").toBool()) return;
  f->setProperty("flangeResultsWatch", true);
  const auto close = [] {
    if (!building) asmeout1::closeWithCompanions();
  };
  for (QLineEdit* e : f->findChildren<QLineEdit*>())
    if (e->objectName() != QLatin1String("Texttitl1") && e->objectName() != QLatin1String("Texttitl2"))
      QObject::connect(e, &QLineEdit::textChanged, e, close);
  kit::closeResultsOnChoice(f, close);
}

}  // namespace

FlangeInput readFlangeInput(kit::Form* f) {
  FlangeInput o;
  o.si = !option(f, "Opteng");
  o.type = option(f, "Optso") ? FlangeType::SlipOn
           : option(f, "Optflatpl") ? FlangeType::FlatPlate
           : option(f, "Optlap") ? FlangeType::LapJoint
                                 : FlangeType::WeldNeck;
  o.facing = option(f, "Optfullf")  ? Facing::FullFace
             : option(f, "Optrtj")   ? Facing::RingJoint
             : option(f, "Optflatf") ? Facing::FlatFace
             : option(f, "Optrfsw")  ? Facing::RfSpiral
                                     : Facing::RfFlat;
  o.code = option(f, "Opt5500") ? DesignCode::Pd5500
           : option(f, "Optcen") ? DesignCode::En13445
           : option(f, "Optasme2") ? DesignCode::AsmeDiv2
                                   : DesignCode::AsmeDiv1;
  o.loadCase = option(f, "Optponly") ? LoadCase::Pressure : option(f, "Optcomb") ? LoadCase::Combined
                                                                                  : LoadCase::PressureWeight;
  o.extInGasketLoad = check(f, "Checkext") == 1;
  o.boltSpacingCorrection = check(f, "Checkbsc") == 1;
  // Each box as the design chosen reads it: one hidden for it takes no part.
  return workingInput(
      [f](const char* name) { return kit::Val(kit::designText(kit::control<QLineEdit>(f, name))); },
      o);
}

bool runProcedure(const QString& procedure, kit::Form* f, bool* warned) {
  if (!f || !procedureNames().contains(procedure)) return false;
  const FlangeInput in = readFlangeInput(f);
  FlangeUnitTexts units = FlangeUnitTexts::defaults(in.si);
  auto unit = [f](const char* n, QString& into) {
    if (const QString t = kit::control<QLabel>(f, n)->text(); !t.isEmpty()) into = t;
  };
  unit("Label35", units.length);
  unit("Label55", units.pressure);
  unit("Label64", units.area);
  const FlangeResult r = calculate(procedure, in);
  if (warned) *warned = r.warning;
  // Watched before the results are shown, so no change after them escapes.
  watchForEdits(f);
  const QScopedValueRollback<bool> own(building, true);
  const bool shown = presentResult(in, units, r);
  // The design window knows the run it opened (its notes go over it).
  if (auto* design = qobject_cast<Flangeinput1*>(f); design && shown)
    design->keepResults(kit::Forms::find<asmeout1>()->runShown());
  return shown;
}

}  // namespace flangeresults
