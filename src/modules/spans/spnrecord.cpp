// The pipe span data file (.spn): 100 values on 26 lines. The titles, the
// twenty size rows (nominal sizes, then diameters, then walls, four to a
// line), the common properties, the units, the calculation kind (the caption
// of calctype), the end condition, the sloping line inputs and the slope
// question, then ten spare zeros. On reading, the unit handler clears the
// window before any text comes back, the stored kind chooses its button's
// handler, and the nominal sizes go in before the diameters so that a
// diameter typed over the standard one is the one that stands.
#include "modules/spans/spnrecord.h"

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/spans/spanwindows.h"

namespace spans {

void registerSpnRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("spn");
  r.window = QString::fromLatin1(spanchart::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const QString& c) { return text(c); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto rowLines = [&](const char* field) {
    std::vector<Statement> lines;
    for (int first = 1; first <= kRows; first += 4) {
      Statement s;
      for (int k = first; k < first + 4; ++k) s.fields.push_back(number(QString::fromLatin1(field) + QString::number(k)));
      lines.push_back(s);
    }
    return lines;
  };
  r.statements = {{{T("titl1"), T("titl2")}}};
  for (const char* f : {"Pin", "Din", "Tin"}) {
    for (Statement& s : rowLines(f)) r.statements.push_back(s);
  }
  Statement spares;
  for (int i = 0; i < 10; ++i) spares.fields.push_back(spare(0));
  for (Statement s : std::initializer_list<Statement>{
           {{T("pipspec"), T("pipename"), N("pipedensin"), N("corin")}},
           {{N("tolin"), N("stressin"), N("modin"), N("liqdensin")}},
           {{T("insulname"), N("insuldensin"), N("insulthkin")}},
           {{T("cladname"), N("claddensin"), N("cladthkin"), N("dimlin")}},
           {{N("dimbin"), N("deflin")}},
           {{O("Opteng"), O("Optsi"), caption(QStringLiteral("calctype"))}},
           {{O("Optsim"), O("Optkel"), O("Optfix")}},
           {{N("slpdo"), N("slwt"), N("slope")}},
           {{O("Option1"), O("Option2")}},
           spares,
       })
    r.statements.push_back(s);

  // A file's values replace the window's: none is converted by the units
  // switch the file's option makes.
  r.aboutToLoad = [] {
    if (spanchart* w = kit::Forms::find<spanchart>()) w->clear_Click();
  };
  auto& a = r.apply;
  for (int n : {89, 90, 81, 80}) a.push_back(put(n));
  a.push_back(runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")));
  a.push_back(runIfChosen(QStringLiteral("Opteng"), QStringLiteral("Opteng_Click")));
  // Value 82 chooses the kind's handler; it is not put back as a caption.
  a.push_back(call([](Load& l) {
    spanchart* w = kit::Forms::find<spanchart>();
    if (!w) return;
    const QString kind = l.text(82);
    if (kind == QLatin1String("spanchart")) {
      w->Command2_Click();
    } else if (kind == QLatin1String("slopeline")) {
      w->Command3_Click();
      if (w->Option1->value()) w->Option1_Click();
      if (w->Option2->value()) w->Option2_Click();
    }
  }));
  for (int n : {83, 84, 85}) a.push_back(put(n));
  a.push_back(runIfChosen(QStringLiteral("Optsim"), QStringLiteral("Optsim_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optkel"), QStringLiteral("Optkel_Click")));
  a.push_back(runIfChosen(QStringLiteral("Optfix"), QStringLiteral("Optfix_Click")));
  a.push_back(putRange(1, 79));
  a.push_back(putRange(86, 88));
  a.push_back(enable({QStringLiteral("Frame4")}, false));
  // A row saved with a diameter other than its nominal size's (a file from
  // before the B36.10M sizes, NPS 2.5 with 63.5 mm) keeps it, and says so
  // once the file manager has closed.
  a.push_back(closeFileManager());
  a.push_back(run(QStringLiteral("tellDiametersOfOtherSizes")));
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"}),
              group(QStringLiteral("end conditions"), {"Optsim", "Optkel", "Optfix"}, Chosen::AtMostOne),
              group(QStringLiteral("sloping line choices"), {"Option1", "Option2"})};
  registerRecord(std::move(r));
}

}  // namespace spans
