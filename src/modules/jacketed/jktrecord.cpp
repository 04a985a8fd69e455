// The jacketed pipe data file (.jkt): the 28 inputs, the unit options and the
// titles on seven lines and ten spare zeros. A unit handler clears the
// window, so the options go back first, then the file name, then the fields
// in record order: each temperature before its rate, so the saved rates stand.
#include "modules/jacketed/jktrecord.h"

#include <QLabel>

#include "datafiles/record.h"
#include "modules/jacketed/jacketpipe.h"

namespace jacketed {

void registerJktRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("jkt");
  r.window = QString::fromLatin1(jacketpipe::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  std::vector<Field> spares;
  for (int i = 0; i < 10; ++i) spares.push_back(spare(0));
  r.statements = {
      {{N("jdoin"), N("cdoin"), N("jthkin"), N("cthkin")}},
      {{N("ithkin"), N("clthkin"), N("jdenin"), N("cdenin")}},
      {{N("idenin"), N("cldenin"), N("jcondenin"), N("ccondenin")}},
      {{N("emodjin"), N("emodcin"), N("cajin"), N("cacin")}},
      {{N("toljin"), N("tolcin"), N("tempjin"), N("tempcin")}},
      {{N("exratejin"), N("exratecin"), N("ambtempin"), N("presinj"), N("presinc")}},
      {{O("Optsi"), O("Opteng"), T("titl1"), T("titl2"), N("plthkin"), N("Poisin"), N("plcain")}},
      {spares},
  };
  // The Read button's clearing, run only once a file has checked out.
  r.aboutToLoad = [] {
    if (auto* w = kit::Forms::find<jacketpipe>()) w->clearinput();
  };
  r.apply = {
      put(26),
      put(27),
      runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")),
      runIfChosen(QStringLiteral("Opteng"), QStringLiteral("Opteng_Click")),
      showFileName(),
      putRange(1, 25),
      putRange(28, 32),
  };
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"})};
  registerRecord(std::move(r));
}

}  // namespace jacketed
