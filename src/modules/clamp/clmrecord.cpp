// The clamp connector data file (.clm): the unit and dimension-basis options,
// the two titles, every input as typed, the derived g1 and g2 captions and La,
// the check box and, in the first of the six spare values, the design-load
// option (1 "Combined", 0 "Pressure only"; files that predate it hold 0; any
// other number is refused as damaged, since reading it as "Pressure only"
// would drop the moment and the axial force the file was saved with).
// Loading clears the window as Open did, sets the options (their handlers
// clear again and write the unit captions), then the texts through their
// change handlers, and settles the derived dimensions last; La is derived
// again rather than put back.
#include "modules/clamp/clmrecord.h"

#include <QGroupBox>
#include <QLabel>

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "modules/clamp/clampconnin.h"

namespace clamp {

void registerClmRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("clm");
  r.window = QString::fromLatin1(clampconnin::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto L = [](const char* c) { return caption(QString::fromLatin1(c)); };
  const Field loadOption = variable(ValueKind::Number, [] {
    const clampconnin* w = kit::Forms::find<clampconnin>();
    return kit::SeqValue::fromInt(w && w->Optcomb->isChecked() ? 1 : 0);
  });
  r.statements = {
      {{O("Optsi"), O("Opteng")}, Open},
      {{T("titline1"), T("titline2"), O("Optmatpipe")}},
      {{O("Optderdims"), N("hubdo"), N("huba"), N("hubb")}},
      {{N("hubn"), N("hubt"), N("hubh"), N("hubhn"), N("hubg0")}},
      {{L("hubg1"), L("hubg2"), N("hubmu")}},
      {{N("hubsa"), N("hubso"), N("clpbc"), N("gasktg"), N("clpcw")}},
      {{N("clpci"), N("clpla"), N("clplh")}},
      {{N("clpct"), N("clpsa"), N("clpso"), N("boltbd"), N("boltab"), N("boltn"), N("boltsa")}},
      {{N("boltso"), N("gaskod"), N("gaskid"), N("gasky"), N("gaskm")}},
      {{N("prs"), N("mb"), N("fa")}},
      {{N("hubca"), N("clplc"), N("hubphi"), check(QStringLiteral("addequiv")), loadOption, spare(0), spare(0),
        spare(0), spare(0), spare(0)}},
  };
  r.aboutToLoad = [] {
    if (clampconnin* w = kit::Forms::find<clampconnin>()) w->prepareLoad();
  };
  const auto window = [](Load& l) { return static_cast<clampconnin*>(l.window()); };
  r.apply = {
      put(1),
      put(2),
      showFileName(),
      call([window](Load& l) { window(l)->gotdata->setText(QStringLiteral("yes")); }),
      put(3),
      put(4),
      put(5),
      put(6),
      putRange(7, 17),
      put(18),
      put(19),
      put(43),
      put(20),
      put(22),
      put(23),
      putRange(25, 37),
      put(21),
      putRange(38, 42),
      put(44),
      set(45, [](const kit::SeqValue& v) {
        if (clampconnin* w = kit::Forms::find<clampconnin>()) {
          if (v.toInt().value_or(0) == 1)
            w->Optcomb->setValue(true);
          else
            w->Optprs->setValue(true);
        }
      }),
      // A stored friction angle below 5 degrees comes back as the floor.
      run(QStringLiteral("floorMu")),
      enable({QStringLiteral("Frame1")}, false),
      run(QStringLiteral("getdims")),
  };
  r.choiceCodes = {choiceCode(45, {0, 1}, QStringLiteral("design-load option"))};
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"}),
              group(QStringLiteral("dimension sources"), {"Optmatpipe", "Optderdims"}, Chosen::AtMostOne)};
  registerRecord(std::move(r));
}

}  // namespace clamp
