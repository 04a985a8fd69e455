// The pressure component data file (.vrs): 65 values on one line, written by
// thirteen statements. The unit, code, tolerance, reinforcement and factor
// options, the component code, every input field (mitrin, ttin, etin, stin
// and toltin twice: the second copies are the ones put back), the two titles,
// W and seven spare zeros. Reading sets the units, fires the component
// button while the loading flag keeps the inputs, sets the options, fills the
// fields, opens a "red" file as the reducer and locks the units.
#include "modules/components/vrsrecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "datafiles/record.h"
#include "kit/ui/forms.h"
#include "modules/components/varicomp.h"

namespace components {

void registerVrsRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("vrs");
  r.window = QString::fromLatin1(Varicomp::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  r.statements = {
      {{O("Optsi"), O("opteng"), O("Optasme"), O("Optcen")}, Open},
      {{O("Option1"), O("Option3"), O("Option4"), O("Option5"), O("Option6")}, Open},
      {{O("Option7"), O("Option2"), O("Option8"), O("Option9"), O("Option10")}, Open},
      {{caption(QStringLiteral("comptype"))}, Open},
      {{T("largei"), T("largea"), T("largey"), T("smalli"), T("smalla")}, Open},
      {{T("smally"), T("largedist"), T("smalldist"), T("conedist"), T("ringstr")}, Open},
      {{T("ringmod"), T("dhin"), T("thin"), T("ehin"), T("shin"), T("tolhin")}, Open},
      {{T("pin"), T("bradin"), T("bangin"), T("mitrin"), T("ttin"), T("etin")}, Open},
      {{T("stin"), T("toltin"), T("dsin"), T("tsin"), T("esin"), T("ssin")}, Open},
      {{T("tolsin"), T("cain"), T("lentin"), T("ymodl"), T("ymodt"), T("ymods")}, Open},
      {{T("axforces"), T("ttin"), T("etin"), T("stin"), T("toltin"), T("mitrin")}, Open},
      {{text(QStringLiteral("titl1")), text(QStringLiteral("titl2"))}, Open},
      {{T("win"), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}},
  };
  auto window = [] { return kit::Forms::find<Varicomp>(); };
  // Open clears the window, once the file has checked out.
  r.aboutToLoad = [window] {
    if (Varicomp* v = window()) {
      v->Command2_Click();
      v->setLoading(true);
    }
  };
  // A saved file can be executed, even with no component chosen.
  r.afterOk = [window] {
    if (Varicomp* v = window()) v->Command7->setEnabled(true);
  };
  auto& a = r.apply;
  a.push_back(put(1));
  a.push_back(put(2));
  a.push_back(runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")));
  a.push_back(runIfChosen(QStringLiteral("opteng"), QStringLiteral("Opteng_Click")));
  a.push_back(call([window](Load& l) {
    Varicomp* v = window();
    const QString c = l.text(15);
    if (c == QLatin1String("blind")) v->cmdblind_Click();
    if (c == QLatin1String("cap")) v->Cmdcap_Click();
    if (c == QLatin1String("mitre")) v->cmdmitre_Click();
  }));
  a.push_back(putRange(3, 14));
  a.push_back(put(15));
  a.push_back(putRange(16, 32));
  a.push_back(put(58));
  for (int n : {33, 34, 55, 51, 52, 53, 54}) a.push_back(put(n));
  a.push_back(putRange(40, 50));
  for (int n : {51, 52, 53, 54, 55, 56, 57}) a.push_back(put(n));
  a.push_back(call([window](Load& l) {
    Varicomp* v = window();
    if (l.text(15) == QLatin1String("red")) {
      v->Cmdred_Click();
      v->Frame11->hide();
      v->Cmdrf->setText(QStringLiteral("Show"));
    }
    v->Frame1->setEnabled(false);
    v->setLoading(false);
  }));
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "opteng"}),
              group(QStringLiteral("design codes"), {"Optasme", "Optcen"}),
              group(QStringLiteral("reinforcement choices"), {"Option2", "Option8"}),
              group(QStringLiteral("tolerance units"), {"Option4", "Option5"}),
              group(QStringLiteral("tolerance units"), {"Option6", "Option7"}),
              group(QStringLiteral("tolerance units"), {"Option1", "Option3"}),
              group(QStringLiteral("1 - (delta/alpha) factor choices"), {"Option9", "Option10"})};
  registerRecord(std::move(r));
}

}  // namespace components
