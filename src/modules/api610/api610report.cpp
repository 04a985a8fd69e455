// The one-page pump nozzle load report: identification, the arrangement and
// global axis diagrams, both nozzles' loads in global and local axes with
// their allowables and status words, then the F.1 or F.2 block as the
// results window shows it.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/printdata.h"
#include "app/reportpage.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/picturebox.h"
#include "modules/api610/api610windows.h"

namespace {

using Page = app::ReportPage;

// Separator line made of 98 underscores. It is printed as ordinary text, so its length on paper
// follows the font in force, which is the 8 point one at each place it is used here.
QString rule() { return QString(98, QLatin1Char('_')); }

}  // namespace

// Prints from what stands on the windows and computes nothing again. Inputs come from this window,
// results from the captions of apipumpout looked up by control name, and only the pass flags and
// the Fn note from result_. All three must therefore belong to the same run. That holds because
// Print is enabled at the end of calcapipump and resetResults disables it as soon as an input
// changes.
void Eqptloads::apihardcopy() {
  using namespace api610;
  auto* out = kit::Forms::load<apipumpout>();
  // Reads a results caption by its object name, so renaming a label in the apipumpout constructor
  // has to be followed here.
  auto o = [out](const char* n) { return kit::control<QLabel>(out, n)->text(); };
  // The titles start from the hidden labels kept with the data. If the title window exists, what
  // was typed there replaces them for this print, and the window is hidden before the page is
  // made.
  QString t1 = titl1tr->text(), t2 = titl2tr->text();
  if (auto* pd = kit::Forms::find<Printdata>()) {
    t1 = pd->Txttitl1()->text();
    t2 = pd->txttitl2()->text();
    pd->hide();
  }
  const Arrangement arr = arrangement();
  const bool global = Option10->value();
  const bool si = Optsi->value();
  // The pipe-supported in-line pump is judged by stresses (F.2). It therefore has no allowable or
  // status rows in the load tables and gets a different lower block.
  const bool pipe = arr == Arrangement::InlinePipe;
  // Indexed by the value of the arrangement: 0 is None and prints no type, 1 to 5 follow the order
  // of the pump type options.
  const char* arrText[6] = {"",
                            "FRONT SUCTION, TOP DISCHARGE.",
                            "SIDE SUCTION, SIDE DISCHARGE.",
                            "TOP SUCTION, TOP DISCHARGE.",
                            "VERTICAL IN-LINE, FIXED AT BASE.",
                            "VERTICAL IN-LINE, SUPPORTED BY PIPE."};

  const double s = app::startReportPage(QStringLiteral("PUMP NOZZLE LOADS EVALUATION TO API 610 (11th. Edition)"));
  kit::PagePrinter& printer = kit::printer();
  Page p(printer.page(), s);
  p.line(1900, {{15, QStringLiteral("File Name: ") + kit::filePathShown(lblfilename)}});
  p.font(10, true);
  p.line(2300, {{11, QStringLiteral("PUMP TYPE:  ") + QString::fromLatin1(arrText[int(arr)])}});
  p.font(8, false);
  p.line(2600, {{15, t1}});
  p.line(2900, {{15, t2}});
  // Nozzle sizes are in inches in both unit systems, so the unit is fixed text here and in the
  // discharge line.
  p.line(3200, {{15, QStringLiteral("SUCTION:")}, {30, sucnb->text() + QStringLiteral(" in. (nom.)")},
                {45, QStringLiteral("Stress Iso. ") + suciso->text()}, {75, QStringLiteral("Data Point  ") + sucdp->text()}});
  p.line(3500, {{15, QStringLiteral("DISCHARGE:")}, {30, disnb->text() + QStringLiteral(" in. (nom.)")},
                {45, QStringLiteral("Stress Iso. ") + disiso->text()}, {75, QStringLiteral("Data Point  ") + disdp->text()}});
  p.line(3800, {{15, QStringLiteral("API Factor applied to allowable loads: ") + apifac->text()}});
  p.font(10, true);
  p.line(4650, {{65, QStringLiteral("Diagram shows LOCAL AXIS system")}});
  if (global)
    p.line(4900, {{15, QStringLiteral("GLOBAL AXIS System")}, {65, QStringLiteral("in accordance with API 610 11th. Edition.")}});
  else
    p.line(4900, {{65, QStringLiteral("in accordance with API 610 11th. Edition.")}});
  p.font(8, false);
  p.line(5800, {{15, rule()}});
  // The diagrams at true size, at their places on the page (not scaled).
  if (arr != Arrangement::None) {
    // This list has no entry for None, so the index is one less than the arrangement: TopTop is 3
    // and takes pics[2]. The test above keeps None from reaching index -1.
    kit::PictureBox* pics[] = {Picfrontsuct, Picsideside, Pictoptop, Picvertfixed, Picvertpipe};
    kit::PictureBox* pic = pics[int(arr) - 1];
    printer.drawPicture(6680, 2440, pic->widthTwips(), pic->heightTwips(), pic->drawing());
  }
  // The orientation choices have a meaning for global entry alone; in local mode their groups are
  // hidden on the window and left out here.
  if (global) {
    printer.drawPicture(1940, 4440, Picture1->widthTwips(), Picture1->heightTwips(), Picture1->drawing());
    p.line(5200, {{15, QStringLiteral("ORIENTATION relative to GLOBAL axis:")},
                  {60, QStringLiteral("Suction nozzle is:  ") + (Option6->value() ? Option6->text() : Option7->text())}});
    const QString dir = Option8->value() ? Option8->text() : Option9->text();
    // The sentence is put together from the captions the window shows for this pump type. A front
    // suction pump with the positive X direction gives "Vector FROM suction nozzle TO pump centre:
    // + X"; top suction adds the words from Label37.
    QString second = Frame9->title() + QLatin1Char(' ') + Label39->text() + QLatin1Char(' ');
    if (arr == Arrangement::TopTop) second += Label37->text() + QLatin1Char(' ');
    p.line(5500, {{60, second + dir}});
  }
  p.line(6200, {{15, QStringLiteral("Para. F.1.2.1: VECTORS AND LOADS: (Vectors are FROM the nozzle centre TO the pump centre.)")}});
  if (si)
    p.line(6500, {{15, QStringLiteral("Standard API allowable loads (where applied) are extracted from Table 5 and converted to SI units.")}});

  // Load tables: entries [force x3, moment x3, vector x3] per nozzle.
  const QString ok[2] = {QStringLiteral("    - ok -   "), QStringLiteral("   - ok -   ")};
  // Control names of the allowables on the results window, suction then discharge, in the order of
  // the load indices 0 to 5.
  const char* allowNames[2][6] = {{"fxalls", "fyalls", "fzalls", "mxalls", "myalls", "mzalls"},
                                  {"fxalld", "fyalld", "fzalld", "mxalld", "myalld", "mzalld"}};
  // Both nozzles share one layout, 1700 twips apart. The suction block at its longest runs from
  // 6700 to its status row at 8100 and so clears the discharge block at 8400; the discharge status
  // row then falls at 9800, above the rule at 10100.
  for (int n = 0; n < 2; ++n) {
    const double y0 = n == 0 ? 6700 : 8400;
    // value(i) is asked with the storage index within one nozzle: forces 0 to 2, moments 3 to 5,
    // vector 6 to 8. The page shows the vector first, hence the order 6, 7, 8, 0 to 5.
    auto row = [&](double y, const QString& title, auto value) {
      p.line(y, {{15, title}, {31, value(6)}, {41, value(7)}, {51, value(8)}, {61, value(0)}, {76, value(1)},
                 {91, value(2)}, {106, value(3)}, {121, value(4)}, {136, value(5)}});
    };
    p.line(y0, {{15, QString::fromLatin1(n == 0 ? "SUCTION:" : "DISCHARGE:")}, {30, QStringLiteral("Vector X")},
                {40, QStringLiteral("Vector Y")}, {50, QStringLiteral("Vector Z")}, {60, QStringLiteral("Force X")},
                {75, QStringLiteral("Force Y")}, {90, QStringLiteral("Force Z")}, {105, QStringLiteral("Moment X")},
                {120, QStringLiteral("Moment Y")}, {135, QStringLiteral("Moment Z")}});
    // With neither unit system chosen, the row of units is left out instead of falling back to the
    // English ones.
    if (Optsi->value() || Opteng->value()) {
      const QString v = si ? "mm." : "in.", f = si ? "N." : "lbf.", m = si ? "Nm." : "lb.ft.";
      p.line(y0 + 200, {{32, v}, {42, v}, {52, v}, {62, f}, {77, f}, {92, f}, {107, m}, {122, m}, {137, m}});
    }
    double y = y0 + 500;
    if (global) {
      // Nine values per nozzle: the discharge Force Y is n = 1, i = 1, which is entry 10.
      row(y, QStringLiteral("GLOBAL AXIS:"), [&](int i) { return entries[n * 9 + i]->text(); });
      // The local row and what follows it move down only if a global row was printed.
      y += 300;
    }
    row(y, QStringLiteral("LOCAL AXIS:"), [&](int i) { return locals[n * 9 + i]->text(); });
    if (!pipe) {
      QList<QString> a;
      for (const char* name : allowNames[n]) a.push_back(o(name));
      // Each nozzle's allowables named by where they come from.
      const bool user = (n == 0 ? defsucallws : defdisallws)->text() == QLatin1String("yes");
      const QString title = QString::fromLatin1(user ? "User allowable loads x factor" : "Table 5 allowable loads x factor");
      p.line(y + 300, {{15, title}, {48, apifac->text()}, {60, a[0]}, {75, a[1]}, {90, a[2]}, {105, a[3]},
                       {120, a[4]}, {135, a[5]}});
      // The flags hold six components per nozzle without the vector, so the discharge Moment X is
      // 1 * 6 + 3 = 9.
      auto st = [&](int i) { return result_.compPass[n * 6 + i] ? ok[n] : QStringLiteral("** over**"); };
      p.line(y + 600, {{15, QStringLiteral("Status:")}, {60, st(0)}, {75, st(1)}, {90, st(2)}, {105, st(3)},
                       {120, st(4)}, {135, st(5)}});
    }
  }
  p.line(10100, {{15, rule()}});
  const QString userSuc = QStringLiteral("Allowable loads at SUCTION nozzle are User defined.");
  const QString userDis = QStringLiteral("Allowable loads at DISCHARGE nozzle are User defined.");
  const bool uS = defsucallws->text() == QLatin1String("yes"), uD = defdisallws->text() == QLatin1String("yes");
  if (pipe) {
    p.line(10400, {{15, QStringLiteral("Para. F.2:")}, {45, QStringLiteral("Nozzle O.D.")}, {60, QStringLiteral("Equiv. W.T.")},
                   {75, QStringLiteral("  Sigma")}, {90, QStringLiteral("  Tau")}, {105, QStringLiteral("Principal")},
                   {120, QStringLiteral("Allowable")}, {137, QStringLiteral("Status")}});
    p.line(10600, {{105, QStringLiteral("  Stress")}, {120, QStringLiteral("  Stress")}});
    if (si)
      p.line(10800, {{45, QStringLiteral("    in.")}, {60, QStringLiteral("     in.")}, {75, QStringLiteral("    MPa.")},
                     {90, QStringLiteral("  MPa")}, {105, QStringLiteral("   MPa")}, {120, QStringLiteral("    MPa")}});
    else
      p.line(10800, {{45, QStringLiteral("    in.")}, {60, QStringLiteral("      in.")}, {75, QStringLiteral("    psi.")},
                     {90, QStringLiteral("  psi")}, {105, QStringLiteral("   psi")}, {120, QStringLiteral("    psi")}});
    p.line(11100, {{15, QStringLiteral("Suction Nozzle:")}, {45, o("Label53")}, {60, o("Label54")}, {75, o("sigs")},
                   {90, o("taus")}, {105, o("pstrs")}, {120, o("Label59")}, {135, o("Label73")}});
    p.line(11400, {{15, QStringLiteral("Discharge Nozzle:")}, {45, o("Label55")}, {60, o("Label56")}, {75, o("sigd")},
                   {90, o("taud")}, {105, o("pstrd")}, {120, o("Label60")}, {135, o("Label74")}});
    // The notes have fixed places on the page. One that is empty or not printed leaves its gap,
    // and the lines below do not move up.
    p.line(11700, {{15, o("Label57")}});
    p.line(12000, {{15, o("Label58")}});
    p.line(12400, {{15, o("Label27")}});
    if (uS) p.line(12700, {{15, userSuc}});
    if (uD) p.line(13000, {{15, userDis}});
    p.line(13300, {{15, QStringLiteral("End of calculation")}});
  } else {
    // The resultants at each nozzle that the F1 and F2 lines below take, as
    // the results window shows them.
    const QString force = QLatin1Char(' ') + o("Label21"), moment = QLatin1Char(' ') + o("Label25");
    p.line(10400, {{15, QStringLiteral("Para. F.1")}, {30, QStringLiteral("FRSa =") + o("lblfrs") + force},
                   {55, QStringLiteral("MRSa =") + o("lblmrs") + moment}, {80, QStringLiteral("FRDa =") + o("lblfrd") + force},
                   {105, QStringLiteral("MRDa =") + o("lblmrd") + moment}});
    // The formula and its limit, the computed ratio and the verdict are joined from separate
    // captions, so they print with the digits the results window shows.
    p.line(10700, {{15, o("f122f1") + QLatin1Char(' ') + o("Label30")}, {80, o("Label29") + o("Label33")}, {110, o("Label35")}});
    p.line(11000, {{15, o("f122f2") + QLatin1Char(' ') + o("Label31")}, {80, o("Label32") + o("Label34")}, {110, o("Label36")}});
    p.line(11300, {{15, rule()}});
    p.line(11600, {{15, QStringLiteral("Para. F.1")}});
    p.line(11900, {{15, o("Label39")}, {80, o("Label42") + o("Label49")}, {110, o("Label28") + o("lblfrca")}, {135, o("Label46")}});
    p.line(12200, {{15, o("Label40")}, {80, o("Label43") + o("Label50")}, {110, o("Label38") + o("lblmyca")}, {135, o("Label47")}});
    p.line(12500, {{15, o("Label41")}, {80, o("Label44") + o("Label51")}, {110, o("Label45") + o("lblmrca")}, {135, o("Label48")}});
    p.line(12800, {{15, o("Label26")}});
    p.line(13100, {{15, o("Label27")}});
    // The note comes from the flag of the evaluation, not from the text of the factor field.
    if (result_.fnNote) {
      p.line(13400, {{15, QStringLiteral("The factor 'Fn' applied exceeds the Code default of 2.00.  Prior to confirming acceptance of these loads, the Vendor's approval ")}});
      p.line(13600, {{15, QStringLiteral("(at least for the factor 'Fn') should be obtained.")}});
    }
    if (uS) p.line(13800, {{15, userSuc}});
    if (uD) p.line(14000, {{15, userDis}});
    p.line(14200, {{15, QStringLiteral("End of calculation")}});
  }
  app::endReportPage();
}
