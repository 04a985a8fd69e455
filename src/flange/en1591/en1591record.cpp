// The EN 1591 flange data file (.en2): 178 values on 37 lines, 114 from the
// main window and the five panels, then the spare numbers 6 to 69. A read
// restores every saved value as saved: the body panel's standard-flange
// completion only informs while the file is put back.
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include "datafiles/record.h"
#include "flange/en1591/en1591.h"
#include "kit/ui/controls.h"

void registerEn1591Record() {
  using namespace datafiles;
  const QString M = QString::fromLatin1(EN15912main::kName), B = QString::fromLatin1(EN15912body::kName),
                Bo = QString::fromLatin1(EN15912bolts::kName), G = QString::fromLatin1(EN15912gasket::kName),
                Lo = QString::fromLatin1(EN15912loads::kName), S = QString::fromLatin1(EN15912setup::kName),
                H = QString::fromLatin1(EN15912tranfile::kName);
  auto T = [](const QString& w) { return [w](const char* c) { return text(QString::fromLatin1(c), w); }; };
  auto N = [](const QString& w) { return [w](const char* c) { return number(QString::fromLatin1(c), w); }; };
  auto L = [](const QString& w) { return [w](const char* c) { return caption(QString::fromLatin1(c), w); }; };
  auto O = [](const QString& w) { return [w](const char* c) { return option(QString::fromLatin1(c), w); }; };
  auto tm = T(M), tbo = T(Bo);  // AB and mu(X) take any text on the panel
  auto lm = L(M), lb = L(B), lg = L(G);
  auto om = O(M), obo = O(Bo), og = O(G), os = O(S);
  auto nb = N(B), nbo = N(Bo), ng = N(G), nl = N(Lo), ns = N(S);

  Record r;
  r.code = QStringLiteral("en2");
  r.window = M;
  r.fileLabel = QStringLiteral("filename");
  r.labelOnSave = false;  // the file name shown is the one last read
  r.statements = {
      {{tm("titl1"), tm("titl2"), nb("pipeod"), nb("Textd0")}},
      {{nb("Textd3"), nb("Textd4"), nb("Textd5"), nb("Texte1")}},
      {{nb("Texte2"), nb("Textef"), nb("Textep"), nb("Textfd")}},
      {{nb("Textrf"), nb("Textfd"), nb("Textlh"), nb("Textef0")}},
      {{nb("Textef1"), nb("Textff0"), nb("Textff1"), nb("Textca")}},
      {{nb("Textalf"), nb("Texttf"), nb("Textrf"), nb("Textes")}},
      {{lb("thlval"), nb("Textl"), lm("stdflg")}},
      {{nbo("Textdb0"), nbo("Textdbe"), nbo("Textdbs"), nbo("Textroll")}},
      {{nbo("Textls"), nbo("Textnb"), nbo("Textmub"), tbo("Textmux")}},
      {{nbo("Texteb0"), nbo("Texteb1"), nbo("Textfb0"), nbo("Textfb1")}},
      {{nbo("Textalb"), nbo("Texttb"), obo("Option1"), obo("Option2")}},
      {{obo("Option3"), obo("Option4"), obo("Option5"), obo("Option6")}},
      {{obo("Option7"), obo("Option8"), obo("Option9"), obo("Option10")}},
      {{obo("Option11"), tbo("Textba")}},
      {{ng("Textdgi"), ng("Textdgo"), ng("Texteg"), lg("gtype")}},
      {{lg("gastype"), ng("gq0min"), ng("gqmax0"), ng("gqmax1")}},
      {{ng("gemod0"), ng("gemod1"), ng("gk1"), ng("gmi")}},
      {{ng("ggc0"), ng("ggc1"), ng("ggc2"), ng("Textalg")}},
      {{ng("Texttg"), lg("Labelgasdesc"), ng("ringc"), ng("Textphig")}},
      {{ng("Textr2"), ng("fmax"), ng("egrv"), og("Option13")}},
      {{og("Option14"), og("Option15"), og("Option16"), og("Option17")}},
      {{og("Option18"), og("Option19"), og("Option20"), og("Option22")}},
      {{og("Optgc"), og("Optpqr"), og("Optflat"), og("Optrtj")}},
      {{og("Option21"), og("Optsw")}},
      {{nl("Textp1"), nl("Textp2"), nl("Textmom0"), nl("Textaf0")}},
      {{nl("Textmom1"), nl("Textaf1"), nl("Textmom2"), nl("Textaf2")}},
      {{nl("bigN")}},
      {{ns("Textambt"), ns("anglephi"), ns("Textcfac"), ns("iterlimit")}},
      {{os("Option22"), os("Option23"), os("Optvarlock"), os("Optvarfree")}},
      {{lm("Label72"), lm("Label73"), lm("Label74"), lb("dimg1")}},
  };
  {
    Statement line31{{om("Optwn"), om("Optlap")}};
    for (int n = 6; n <= 9; ++n) line31.fields.push_back(spare(n));
    r.statements.push_back(line31);
    for (int first = 10; first <= 60; first += 10) {
      Statement s;
      for (int n = first; n < first + 10; ++n) s.fields.push_back(spare(n));
      r.statements.push_back(s);
    }
  }
  // Read clears the module only once a good file has been chosen.
  r.aboutToLoad = [] {
    if (auto* m = kit::Forms::find<EN15912main>()) m->Commclear_Click();
    kit::Forms::load<EN15912tranfile>()->hide();
    kit::form<EN15912body>()->setReading(true);
  };

  auto& a = r.apply;
  auto in = [](const char* c, const QString& w) { return Target{QString::fromLatin1(c), w}; };
  // 1. Gasket kind, data source and flange type: handler, then the value. The
  // spiral-wound kind lays its panel out too, so a ring joint shown before the
  // read leaves no ring captions over its fields (the fields follow in 5.).
  const struct { int n; const char* option; const QString* window; } kinds[] = {
      {88, "Optflat", &G}, {89, "Optrtj", &G}, {91, "Optsw", &G}, {77, "Option13", &G}, {78, "Option14", &G},
      {113, "Optwn", &M},  {114, "Optlap", &M}};
  for (const auto& k : kinds) {
    const QString h = QString::fromLatin1(k.option) + QStringLiteral("_Click");
    a.push_back(whenTrue(k.n, {run(h, *k.window), putIfTrue(k.n)}));
  }
  // 2. Titles and the standard flange's captions.
  for (int n : {1, 2, 109, 110, 111, 27}) a.push_back(put(n));
  // 3. Body panel (restoring e1 runs the completion, which only informs now).
  for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 23, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 112})
    a.push_back(put(n));
  // 4. Bolt panel: texts, the options (their handlers run as each becomes chosen), AB.
  a.push_back(putRange(30, 41));
  a.push_back(putRange(42, 52));
  a.push_back(put(53));
  // 5. and 6. Gasket texts, captions and options (the spiral-wound option without its layout).
  for (int n : {54, 55, 56, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 72, 73, 74, 75, 76}) a.push_back(put(n));
  for (int n : {77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90}) a.push_back(put(n));
  // A fixed bGe ("Yes") empties its field as it is chosen: the saved width goes back.
  a.push_back(put(73));
  a.push_back(call([](Load& l) {
    auto* g = kit::form<EN15912gasket>();
    const QSignalBlocker quiet(g->Optsw);
    g->Optsw->setValue(l.truth(91));
  }));
  // 7. A gasket read from a file stays fixed until "Unlock gasket".
  for (const char* f : {"Frame1", "Frame9", "Frameringtype"}) a.push_back(enable(in(f, G), false));
  // 8. and 9. Loads and set-up.
  a.push_back(putRange(92, 108));
  // 10. The holder gets back what the body panel's completion reads.
  const struct { int n; const char* label; } holder[] = {{110, "rate"}, {109, "Textname"}, {110, "Textrating"},
                                                         {111, "Textnombore"}, {3, "pipeod"}, {5, "Textc"},
                                                         {6, "Texta"}, {10, "dimt"}, {25, "thlwn"}};
  for (const auto& h : holder) a.push_back(put(h.n, in(h.label, H)));
  // ... and the table values the file does not hold, worked back from the saved cells.
  a.push_back(run(QStringLiteral("refillHolder"), B));
  // 12. The completion runs once more: information labels and value display only.
  a.push_back(run(QStringLiteral("sortstddims"), B));
  // 13. The bolt diameters and lBf the data-source handler emptied.
  a.push_back(putRange(28, 31));
  // 15. Table number and description.
  a.push_back(put(57));
  a.push_back(put(71));
  // 17. Overlays closed.
  a.push_back(show(in("Frameglist", G), false));
  a.push_back(show(in("Frame10", G), false));
  a.push_back(call([](Load&) { kit::form<EN15912gasket>()->leavedata->setText(QStringLiteral("leave")); }));
  // 18. and 19. Body panel in front, its raised face diameter as saved.
  a.push_back(run(QStringLiteral("Commbody_Click"), M));
  a.push_back(put(14));
  a.push_back(call([](Load&) { kit::form<EN15912body>()->setReading(false); }));
  r.groups = {group(QStringLiteral("flange types"), {"Optwn", "Optlap"}, Chosen::One, M),
              group(QStringLiteral("bolt data sources"), {"Option8", "Option9"}, Chosen::AtMostOne, Bo),
              group(QStringLiteral("bolt types"), {"Option10", "Option11"}, Chosen::AtMostOne, Bo),
              group(QStringLiteral("bolt-up methods"), {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"},
                    Chosen::AtMostOne, Bo),
              group(QStringLiteral("gasket data sources"), {"Option13", "Option14"}, Chosen::AtMostOne, G),
              group(QStringLiteral("gasket facings"), {"Optflat", "Optsw", "Optrtj"}, Chosen::AtMostOne, G),
              group(QStringLiteral("gC/PQR choices"), {"Optgc", "Optpqr"}, Chosen::One, G),
              group(QStringLiteral("fix bGe choices"), {"Option22", "Option21"}, Chosen::One, G),
              group(QStringLiteral("gasket types"), {"Option15", "Option16", "Option17", "Option18", "Option19", "Option20"},
                    Chosen::AtMostOne, G),
              group(QStringLiteral("hub geometries"), {"Option22", "Option23"}, Chosen::One, S),
              group(QStringLiteral("geometry set-ups"), {"Optvarlock", "Optvarfree"}, Chosen::One, S)};
  registerRecord(std::move(r));
}
