// The clamp connector data file (.clm): the unit and dimension-basis options,
// the two titles, every input as typed, the derived g1 and g2 captions and La,
// the check box and, in the first of the six spare values, the design-load
// option (1 "Combined", 2 "Pressure only"). A file that does not hold the
// option holds 0 there: those of earlier versions, which kept no option or
// wrote "Pressure only" as 0. It is read with "Combined" where it holds a
// moment or axial force (that option never takes the design pressure below
// the pressure, so it is the stricter), else with the option the window
// showed, and the user is told; any other number is refused as damaged.
// Loading clears the window as Open did, sets the options (their handlers
// clear again and write the unit captions), then the texts through their
// change handlers, and settles the derived dimensions last; La is derived
// again rather than put back.
#include "modules/clamp/clmrecord.h"

#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "datafiles/record.h"
#include "kit/ui/controls.h"
#include "modules/clamp/clampcalc.h"
#include "modules/clamp/clampconnin.h"

namespace clamp {

namespace {
enum LoadCode : int { kNotHeld = 0, kCombined = 1, kPressureOnly = 2 };
constexpr int kLoadValue = 45;

// The option of a file without one, set once its fields are back, and the
// words that say why. "Combined" never takes the design pressure below the
// pressure, so it asks at least as much as "Pressure only" of any loads.
QString readWithoutLoads(clampconnin* w, const datafiles::Load& l, bool windowCombined) {
  const HeldLoads held = heldLoads(w->entry());
  const bool combined = held == HeldLoads::None ? windowCombined : true;
  (combined ? w->Optcomb : w->Optprs)->setValue(true);
  const QString taken = (combined ? w->Optcomb : w->Optprs)->text();
  QString how;
  switch (held) {
    case HeldLoads::Add:
      how = QStringLiteral("the stricter, \"%1\", as the moment and axial force it holds add to the pressure").arg(taken);
      break;
    case HeldLoads::Held:
      how = QStringLiteral("\"%1\", as it holds a moment or axial force, which \"%1\" takes without ever lowering "
                           "the design pressure below the pressure")
                .arg(taken);
      break;
    case HeldLoads::None:
      how = QStringLiteral("the window's own, \"%1\", as it holds no moment or axial force").arg(taken);
      break;
  }
  return QStringLiteral("The file \"%1\" does not hold the design loads option (it was written by an earlier "
                        "version). It was read with %2. Check the design loads before Execute.")
      .arg(l.path(), how);
}
}  // namespace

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
    return kit::SeqValue::fromInt(w && w->Optcomb->isChecked() ? kCombined : kPressureOnly);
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
  // The option the window showed as the file was picked: Open's clearing
  // returns it to "Pressure only".
  auto windowCombined = std::make_shared<bool>(false);
  r.aboutToLoad = [windowCombined] {
    if (clampconnin* w = kit::Forms::find<clampconnin>()) {
      *windowCombined = w->Optcomb->isChecked();
      w->prepareLoad();
    }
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
      // A stored friction angle below 5 degrees comes back as the floor.
      run(QStringLiteral("floorMu")),
      enable({QStringLiteral("Frame1")}, false),
      run(QStringLiteral("getdims")),
  };
  // The design loads once the loads and the gasket they are weighed by are back.
  Step readLoads = call([window, windowCombined](Load& l) {
    clampconnin* w = window(l);
    const auto code = l.value(kLoadValue).toInt().value_or(kNotHeld);
    if (code == kNotHeld) l.note(readWithoutLoads(w, l, *windowCombined));
    else (code == kCombined ? w->Optcomb : w->Optprs)->setValue(true);
  });
  readLoads.values = {kLoadValue};
  r.apply.push_back(readLoads);
  r.choiceCodes = {
      choiceCode(kLoadValue, {kNotHeld, kCombined, kPressureOnly}, QStringLiteral("design-load option"))};
  r.groups = {group(QStringLiteral("unit systems"), {"Optsi", "Opteng"}),
              group(QStringLiteral("dimension sources"), {"Optmatpipe", "Optderdims"}, Chosen::AtMostOne)};
  registerRecord(std::move(r));
}

}  // namespace clamp
