// The flange data file (.flg): 69 values on 8 lines, 68 read back. Loading
// puts the options back first and runs their handlers while the window is in
// load mode, then the cells, then the options again, so the stored cell
// values stand and the sketch follows the stored case.
#include "flange/input/flgrecord.h"

#include <QLabel>
#include <QLineEdit>

#include "datafiles/record.h"
#include "flange/input/flangeinput1.h"
#include "kit/ui/controls.h"

namespace flange {

void registerFlgRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("flg");
  r.window = QString::fromLatin1(Flangeinput1::kName);
  r.fileLabel = QStringLiteral("filename");
  auto T = [](const char* c) { return text(QString::fromLatin1(c)); };
  // A cell of the entry check: the file must hold a number (or nothing) there.
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto C = [](const char* c) { return check(QString::fromLatin1(c)); };
  auto L = [](const char* c) { return caption(QString::fromLatin1(c)); };
  // The design-basis buttons' pressed state, false whenever a file is saved.
  const Field pressed = literal(kit::SeqValue::fromBool(false));
  r.statements = {
      {{N("Texta"), N("Textb"), N("Textc"), N("Texte"), N("Textpdo"), N("Textg0"), N("Textg1"), N("Textfd"),
        N("Textl")}},
      {{N("Texth"), N("Textt"), N("Textrf"), N("Textca"), N("Textthl"), N("Textgdi"), N("Textgdo"), N("Textg"),
        N("Textw")}},
      {{N("Textm"), N("Texty"), N("Textfd"), N("Textnb"), N("Textbd"), N("Textba"), N("Textbhd"), N("Textfc"),
        N("Textfh")}},
      {{N("textbc"), N("Textbh"), N("Textp"), N("Textmo"), N("Textfo"), T("Texttitl1"), T("Texttitl2")}},
      {{O("Opteng"), O("Optsi"), pressed, pressed, O("Optasme"), O("Opt5500"), O("Optcen")}},
      {{O("Optwn"), O("Optso"), O("Optlap"), O("Optflatpl"), O("Optrfflat"), O("Optrfsw"), O("Optrtj"),
        O("Optflatf")}},
      {{O("Optfullf"), O("Optponly"), O("Optpw"), O("Optcomb"), C("Checkext"), C("Checklockstd"), L("Label28"),
        L("Label29"), L("Label30")}},
      {{L("Label11"), N("Texteb"), N("Textec"), O("Optasme2"), C("Checkbsc"), spare(0), spare(0), spare(0), spare(0),
        spare(0), spare(0)}},
  };
  r.readCount = 68;
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"}),
              group(QStringLiteral("design codes"), {"Optasme", "Opt5500", "Optcen", "Optasme2"}),
              group(QStringLiteral("flange types"), {"Optwn", "Optso", "Optlap", "Optflatpl"}),
              group(QStringLiteral("facings"), {"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"}),
              group(QStringLiteral("load cases"), {"Optponly", "Optpw", "Optcomb"})};

  auto win = [] { return kit::Forms::find<Flangeinput1>(); };
  r.aboutToLoad = [win] {
    if (Flangeinput1* w = win()) w->prepareRead();
  };
  r.afterOk = [win] {
    if (Flangeinput1* w = win()) w->retrieve();
  };
  r.afterCancel = [win] {
    if (Flangeinput1* w = win()) {
      w->retrieve();
      w->label(QStringLiteral("Label13"))->setText(QString());
    }
  };

  auto& a = r.apply;
  a.push_back(put(63));
  // First pass over the options: a stored choice runs its handler.
  for (int n : {35, 36, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53}) a.push_back(put(n));
  for (const char* h : {"Optsi", "Opteng", "Optasme", "Optasme2", "Opt5500", "Optcen", "Optwn", "Optso", "Optlap",
                        "Optflatpl", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"}) {
    a.push_back(runIfChosen(QString::fromLatin1(h), QString::fromLatin1(h) + QStringLiteral("_Click")));
    if (QString::fromLatin1(h) == QLatin1String("Optfullf"))
      a.push_back(call([win](Load&) {
        // The full face turns the bolt spacing correction off.
        if (Flangeinput1* w = win(); w && w->chosen(QStringLiteral("Optfullf"))) w->setCheck(QStringLiteral("Checkbsc"), 0);
      }));
  }
  for (const char* h : {"Optponly", "Optpw", "Optcomb"})
    a.push_back(runIfChosen(QString::fromLatin1(h), QString::fromLatin1(h) + QStringLiteral("_Click")));
  // The cells; both Textfd copies take the second stored value.
  a.push_back(put(1));
  a.push_back(put(1));
  for (int n : {2, 3, 4, 5, 6, 7}) a.push_back(put(n));
  a.push_back(put(21));
  for (int n = 9; n <= 20; ++n) a.push_back(put(n));
  for (int n = 21; n <= 34; ++n) a.push_back(put(n));
  // Second pass over the options; the design-basis buttons' stored state
  // (always false) is not applied.
  for (int n : {39, 62, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}) a.push_back(put(n));
  for (int n : {56, 57, 58, 59, 60, 61}) a.push_back(put(n));
  a.push_back(call([win](Load&) {
    Flangeinput1* w = win();
    // EN 13445 is offered in SI units only.
    w->option(QStringLiteral("Optcen"))->setEnabled(!w->chosen(QStringLiteral("Opteng")));
  }));
  a.push_back(closeFileManager());
  a.push_back(run(QStringLiteral("retrieve")));
  for (auto [n, h] : {std::pair{46, "Optrfflat_Click"}, {47, "Optrfsw_Click"}, {48, "Optrtj_Click"},
                      {49, "Optflatf_Click"}, {50, "Optfullf_Click"}})
    a.push_back(whenTrue(n, {run(QString::fromLatin1(h))}));
  a.push_back(call([win](Load&) { win()->finishRead(); }));
  registerRecord(std::move(r));
}

}  // namespace flange
