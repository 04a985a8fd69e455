// The EN ISO 5199 pump data file (.enp): 42 values on 11 lines, the inputs,
// the confirmed diagram and the pump type labels, four spare zeros. The
// reader puts the options back first and runs their handlers in the window's
// order (each safe to run twice), then the texts, then settles the DN limits
// and a cast-iron 1A or 2 from the nozzle sizes. Results stay clear.
#include <QLabel>
#include <QPushButton>

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "modules/en5199/en5199windows.h"

void registerEn5199Record() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("enp");
  r.window = QString::fromLatin1(PumpEN5199::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto L = [](const char* c) { return caption(QString::fromLatin1(c)); };
  r.statements = {
      {{T("titl1"), T("titl2"), O("Optsi")}},
      {{O("Option1"), O("Option2"), O("Option3"), O("Option4")}},
      {{O("Option5"), O("Option6"), O("Option7")}},
      {{O("Optsteel"), O("Optiron"), O("Optglobal"), O("Optlocal")}},
      {{O("Optshaftx"), O("Optshaftz")}},
      {{T("dps"), T("dpd"), N("nbs"), N("nbd")}},
      {{N("glfxs"), N("glfys"), N("glfzs")}},
      {{N("glmxs"), N("glmys"), N("glmzs")}},
      {{N("glfxd"), N("glfyd"), N("glfzd")}},
      {{N("glmxd"), N("glmyd"), N("glmzd")}},
      {{L("picid"), L("lblpumptype"), N("Ec"), N("Eh"), L("lblpumptypetemp"), N("loadfactor"), spare(0), spare(0),
        spare(0), spare(0)}},
  };
  auto win = [](Load& l) { return static_cast<PumpEN5199*>(l.window()); };
  r.aboutToLoad = [] {
    if (auto* w = kit::Forms::find<PumpEN5199>()) w->killvals();
  };
  auto& a = r.apply;
  a.push_back(putRange(1, 10));
  a.push_back(call([win](Load& l) {
    PumpEN5199* w = win(l);
    if (w->Optsi->value()) emit w->Optsi->Click();
    for (int i = 0; i < 7; ++i)
      if (w->classes[i]->value()) w->classClick(en5199::PumpClass(i + 1));
  }));
  a.push_back(put(11));
  a.push_back(put(12));
  a.push_back(put(33));
  a.push_back(put(34));
  a.push_back(put(37));
  a.push_back(call([win](Load& l) {
    PumpEN5199* w = win(l);
    // A 1A-or-2 marker left in a file of another drawing would turn that
    // cast-iron pump into 1A or 2.
    if (w->picid->text() != QLatin1String("pump1a1b2")) w->lblpumptypetemp->clear();
    w->showConfirmed(w->picid->text());
    w->Picfinal->show();
    w->plotconfirmed();
    w->getmaxmin();
  }));
  a.push_back(put(13));
  a.push_back(put(14));
  a.push_back(call([win](Load& l) {
    PumpEN5199* w = win(l);
    if (w->Optglobal->value()) w->Optglobal_Click();
    if (w->Optlocal->value()) w->Optlocal_Click();
  }));
  a.push_back(put(15));
  a.push_back(put(16));
  a.push_back(call([win](Load& l) {
    PumpEN5199* w = win(l);
    if (w->Optshaftx->value() || w->Optshaftz->value()) w->shaftClick();
  }));
  a.push_back(putRange(17, 32));
  a.push_back(put(35));
  a.push_back(put(36));
  a.push_back(put(38));
  a.push_back(call([win](Load& l) {
    PumpEN5199* w = win(l);
    w->getmaxmin();
    w->dodatainput();
    w->Comexecute->setEnabled(true);
  }));
  r.groups = {group(QStringLiteral("materials"), {"Optsteel", "Optiron"}, Chosen::AtMostOne),
              group(QStringLiteral("pump types"), {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"},
                    Chosen::AtMostOne),
              group(QStringLiteral("axis systems"), {"Optglobal", "Optlocal"}, Chosen::AtMostOne),
              group(QStringLiteral("shaft axes"), {"Optshaftx", "Optshaftz"}, Chosen::AtMostOne)};
  registerRecord(std::move(r));
}
