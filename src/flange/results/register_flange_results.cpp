// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "flange/results/altmomentshandin.h"
#include "flange/results/asmeout1.h"
#include "flange/results/asmeout2.h"
#include "flange/results/blindflange.h"
#include "flange/results/nonmand.h"
#include "flange/results/flangeexecute.h"
#include "flange/results/shapegraph.h"
#include "flange/input/flangeinput1.h"
#include "kit/ui/forms.h"

void registerFlangeResultsWindows() {
  kit::Forms::registerFactory("asmeout1", [] { return new asmeout1; });
  kit::Forms::registerFactory("asmeout2", [] { return new asmeout2; });
  kit::Forms::registerFactory("asmeout3", [] { return new asmeout3; });
  kit::Forms::registerFactory("nonmand", [] { return new nonmand; });
  kit::Forms::registerFactory("blindflange", [] { return new blindflange; });
  kit::Forms::registerFactory(QString::fromLatin1(flange::flangegraph::kName), [] { return new flange::flangegraph; });
  // Until the quick calculations provide the alternative flange moments window.
  if (!kit::Forms::hasFactory("qcalcflg")) kit::Forms::registerFactory("qcalcflg", [] { return new qcalcflgStandIn; });
  // The design window's Execute runs these by name; each checks the input
  // first and stops when the check says so.
  for (const QString& name : flangeresults::procedureNames())
    Flangeinput1::registerProcedure(name, [name](Flangeinput1& w) {
      w.validinput();
      if (w.proceed() == QLatin1String("no")) return;
      bool warned = false;
      flangeresults::runProcedure(name, &w, &warned);
      if (warned) w.setWarningFlag(QStringLiteral("y"));
    });
}
