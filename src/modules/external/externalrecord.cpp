// The external pressure data file (.exp): the inputs of one calculation, 35
// values on the first line and 9 on the second, which is left open with a
// trailing comma. The reader takes 43 values; the four spare zeros it reads
// are dropped. Loading sets the stiffener type first, then the options (whose
// handlers empty the heavy-wall stresses), then the fields, so the stored
// stresses stand.
#include "modules/external/externalrecord.h"

#include <QGroupBox>

#include "datafiles/record.h"
#include "modules/external/vaccol1.h"

namespace external {

void registerExpRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("exp");
  r.window = QString::fromLatin1(vaccol1::kName);
  r.fileLabel = QStringLiteral("Label79");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  r.statements = {
      {{N("Text1"), N("Text2"), N("Text3"), N("Text5"), N("Text6"), N("Text9"), N("Text10"), T("Text13"),
        N("ca"), N("tol"), N("extpresin"), N("lx2in"), N("lx3in"), N("lx4in"), N("ly2in"), N("ly3in"),
        N("ly4in"), N("usera"), N("useri"), N("usery"), N("userx"), O("Opteng"), O("Optcus"), O("Optsi"),
        O("Option1"), O("Option2"), O("Option3"), O("Optstdab"), O("Optuserab"), O("Optincludewall"),
        O("Optexcludewall"), T("Text11"), T("Text12"), N("Text7"), N("Text8")}},
      {{visible(QStringLiteral("Frame1")), O("Optnostiff"), O("Optstandard"), O("Optcustom"), spare(0),
        spare(0), spare(0), spare(0), spare(0)},
       Open},
  };
  r.readCount = 43;
  r.aboutToLoad = [] {
    // The read button's clearing, run only once the file has checked out.
    if (auto* w = kit::Forms::find<vaccol1>()) {
      w->Command19_Click();
      w->Frame11->setEnabled(false);
    }
  };
  auto& a = r.apply;
  for (int n : {37, 38, 39}) a.push_back(put(n));
  a.push_back(runIfChosen(QStringLiteral("Optnostiff"), QStringLiteral("optnostiff_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optstandard"), QStringLiteral("optstandard_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optcustom"), QStringLiteral("optcustom_Click")));
  a.push_back(putRange(22, 31));
  for (int n : {1, 2, 3, 4, 5, 34, 35, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 32, 33})
    a.push_back(put(n));
  a.push_back(put(36));
  a.push_back(run(QStringLiteral("readFileFixups")));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optcus", "Optsi"}),
              group(QStringLiteral("input data sources"), {"Optstdab", "Optuserab"}),
              group(QStringLiteral("stiffener set-ups"), {"Optincludewall", "Optexcludewall"}),
              group(QStringLiteral("charts"), {"Option1", "Option2", "Option3"}),
              group(QStringLiteral("stiffener types"), {"Optnostiff", "Optstandard", "Optcustom"})};
  registerRecord(std::move(r));
}

}  // namespace external
