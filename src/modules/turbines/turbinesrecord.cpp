// The turbine and compressor nozzle data file (.eqc): 69 values. Line 1 the
// 48 nozzle fields, the unit, count and shaft options, the factor and the
// balance point node; line 2 the user Dc, the two titles and the analysis
// basis; line 3 eight spare zeros left open with a trailing comma. The units
// go back before any field (their handler clears the window), the count
// handlers run again last so that unused nozzles come back empty.
#include <QLabel>
#include <QLineEdit>

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "modules/turbines/turbineswindows.h"

void registerTurbinesRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("eqc");
  r.window = QString::fromLatin1(compressor::kName);
  r.fileLabel = QStringLiteral("filename");
  const char* const stems[12] = {"calcnamenoz", "dpnoz", "nbnoz", "vx", "vy", "vz",
                                 "fx",          "fy",    "fz",    "mx", "my", "mz"};
  std::vector<Field> line1;
  for (int k = 1; k <= 4; ++k)
    for (int i = 0; i < 12; ++i) {
      const QString name = i < 3 ? QString::fromLatin1(stems[i]) + QString::number(k)
                                 : QStringLiteral("noz%1").arg(k) + QString::fromLatin1(stems[i]);
      // Names and data points are free text; bores, vectors and loads must be
      // numbers, or the file is refused whole.
      line1.push_back(i < 2 ? text(name) : number(name));
    }
  for (const char* n : {"Optsi", "Opteng", "Opt2noz", "Opt3noz", "Opt4noz", "Optshaftx", "Optshaftz"})
    line1.push_back(option(QString::fromLatin1(n)));
  line1.push_back(number(QStringLiteral("nemafac")));
  line1.push_back(text(QStringLiteral("balpt")));
  std::vector<Field> line2;
  for (const char* n : {"dcequivtr", "title1", "title2", "source"}) line2.push_back(caption(QString::fromLatin1(n)));
  r.statements = {{line1},
                  {line2},
                  {{spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}, Open}};
  r.aboutToLoad = [] {
    if (compressor* w = kit::Forms::find<compressor>()) w->Cmdclear_Click();
  };
  auto& a = r.apply;
  a.push_back(run(QStringLiteral("clearsels")));
  a.push_back(put(49));
  a.push_back(put(50));
  a.push_back(putRange(1, 48));
  a.push_back(putRange(51, 55));
  a.push_back(putRange(56, 61));
  a.push_back(call([](Load& l) {
    auto* w = static_cast<compressor*>(l.window());
    w->nemafac->setEnabled(l.text(61) == QLatin1String("nema"));
    // A loaded calculation keeps its unit system until the window is cleared.
    w->Optsi->setEnabled(false);
    w->Opteng->setEnabled(false);
    // The file's basis: in API 611 / 617 its locked factor replaces the one read.
    w->applyBasis();
  }));
  a.push_back(whenTrue(51, {run(QStringLiteral("Opt2noz_Click"))}));
  a.push_back(whenTrue(52, {run(QStringLiteral("Opt3noz_Click"))}));
  a.push_back(whenTrue(53, {run(QStringLiteral("Opt4noz_Click"))}));
  a.push_back(whenTrue(54, {run(QStringLiteral("Optshaftx_Click"))}));
  a.push_back(whenTrue(55, {run(QStringLiteral("Optshaftz_Click"))}));
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"}),
              group(QStringLiteral("nozzle counts"), {"Opt2noz", "Opt3noz", "Opt4noz"}, Chosen::AtMostOne),
              group(QStringLiteral("shaft orientations"), {"Optshaftx", "Optshaftz"}, Chosen::AtMostOne)};
  registerRecord(std::move(r));
}
