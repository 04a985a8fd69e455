// The branch connection data file (.tee): 41 values on 2 lines. Line 1: the
// ten options, the twenty input fields from dhin to lwrin, the two title
// lines and tdin; line 2: win and seven spare zeros. Reading puts the options
// back first, in file order, so that each chosen one runs its handler (a
// unit or code switch clears the window), then the texts, then the titles,
// and leaves the unit options disabled until the next Clear.
#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/branch/branchwindows.h"

namespace branch {

void registerTeeRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("tee");
  r.window = QString::fromLatin1(teedesign::kName);
  r.fileLabel = QStringLiteral("filename");
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto C = [](const char* c) { return caption(QString::fromLatin1(c)); };
  r.statements = {
      {{O("Optcen"), O("Optb313"), O("Optsi"), O("Opteng"), O("opthdrdim"), O("opthdrpct")}, Open},
      {{O("optbrdim"), O("optbrpct"), O("Optring"), O("Optnoring")}, Open},
      {{N("dhin"), N("tnhin"), N("yhin"), N("EHin"), N("SHin"), N("tolhin")}, Open},
      {{N("dbin"), N("tnbin"), N("ybin"), N("ebin"), N("sbin"), N("tolbin")}, Open},
      {{N("pin"), N("cain"), N("betain"), N("lwbin")}, Open},
      {{N("drin"), N("trin"), N("srin"), N("lwrin"), C("title1"), C("title2"), N("tdin")}},
      {{N("win"), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0), spare(0)}},
  };
  // Read clears the window first; done only once the file has checked out.
  r.aboutToLoad = [] {
    if (teedesign* w = kit::Forms::find<teedesign>()) w->Cmdclear_Click();
  };
  auto& a = r.apply;
  for (int n = 1; n <= 10; ++n) a.push_back(put(n));
  // The draft runs in SI only: a file that stores it with English units (no
  // window writes one) is read in SI, before the texts are put back.
  a.push_back(call([](Load&) {
    teedesign* w = kit::Forms::find<teedesign>();
    if (w && w->Optcen->value() && !w->Optsi->value()) w->Optsi->setValue(true);
  }));
  // The unit option put back above cleared the window, its file name too.
  a.push_back(showFileName());
  a.push_back(putRange(11, 30));
  a.push_back(put(33));
  a.push_back(put(34));
  a.push_back(put(31));
  a.push_back(put(32));
  a.push_back(enable({QStringLiteral("Optsi")}, false));
  a.push_back(enable({QStringLiteral("Opteng")}, false));
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"}),
              group(QStringLiteral("design codes"), {"Optcen", "Optb313"}),
              group(QStringLiteral("reinforcing ring choices"), {"Optring", "Optnoring"}),
              group(QStringLiteral("header tolerance units"), {"opthdrdim", "opthdrpct"}),
              group(QStringLiteral("branch tolerance units"), {"optbrdim", "optbrpct"})};
  registerRecord(std::move(r));
}

}  // namespace branch
