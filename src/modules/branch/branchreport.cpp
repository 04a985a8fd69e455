// The branch connection report: one page with the title block, the sketch,
// the inputs as typed with their units, the results of the last complete
// Execute (from its result, through the same caption writer as the results
// window, so a results window closed by a resize loses nothing), the stress
// intensification factors with their note, and the summary.
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "app/printdata.h"
#include "app/reportpage.h"
#include "kit/reportfilename.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "modules/branch/branchcaptionscalc.h"
#include "modules/branch/branchwindows.h"

namespace {

using Page = app::ReportPage;

// Captions of a results window: the run's sheet where it writes the label,
// else the window's own (static titles, unit labels).
class Source {
 public:
  // Keeps the sheet by reference and the form as a plain pointer, so both must outlive the source.
  // printReport declares its sheet before the source and unloads the window only after the last
  // caption is read.
  Source(const kit::CaptionSheet& s, const QString& window, kit::Form* form) : s_(s), w_(window), f_(form) {}
  QString operator()(const char* name) const {
    const QString n = QString::fromLatin1(name);
    // An entry for a label need not carry a text, so hasText is tested as well as has. A label the
    // sheet blanks still counts as written: it prints empty and does not fall back to the window's
    // caption.
    if (s_.has(w_, n) && s_.window(w_).value(n).hasText) return s_.text(w_, n);
    // The label found is used directly, so each name passed in must be that of a QLabel on this
    // results window.
    return kit::control<QLabel>(f_, n)->text();
  }
  // A value and its unit label, one blank between.
  QString withUnit(const char* value, const char* unit) const { return (*this)(value) + QLatin1Char(' ') + (*this)(unit); }

 private:
  const kit::CaptionSheet& s_;
  QString w_;
  kit::Form* f_;
};

// Title and value both go through the source, so the wording before the colon is the window's own
// caption unless the sheet writes that label.
QString sifPair(const Source& s, const char* title, const char* value) { return s(title) + QStringLiteral(": ") + s(value); }

}  // namespace

// Inputs and titles are read from the controls at print time, while results come from the stored
// b313_ or cen_. The design code option read at the top picks the results window, the sheet, the
// sketch and the row layout together, so a new code-dependent row must follow the same flag.
void teedesign::printReport() {
  using namespace branch;
  const bool b313 = Optb313->value();
  const bool ring = Optring->value();
  // The results window of the code, loaded for its static captions when a
  // resize had closed it; the numbers come from the last complete Execute.
  const QString outName = QString::fromLatin1(b313 ? b313out::kName : centout::kName);
  // Must be asked before the load below, which would make the answer true in any case. The last
  // line uses it to leave open a window the user already had open.
  const bool wasLoaded = kit::Forms::isLoaded(outName);
  // The two windows are different types, so both arms are cast to the common base for the
  // conditional to compile.
  kit::Form* out = b313 ? static_cast<kit::Form*>(kit::Forms::load<b313out>())
                        : static_cast<kit::Form*>(kit::Forms::load<centout>());
  // Stays empty when the chosen code has no stored result; every caption then comes from the
  // results window itself.
  kit::CaptionSheet sheet;
  if (b313 && b313_) sheet = b313Captions(*b313_);
  if (!b313 && cen_) sheet = centCaptions(*cen_);
  const Source r(sheet, outName, out);
  // Reads the text property by name, so the same lambda serves line edits and labels. A widget
  // without that property yields an empty string.
  auto in = [this](const char* n) { return kit::control<QWidget>(this, n)->property("text").toString(); };
  // Puts two blanks between field and unit: 168.3 and mm give "168.3  mm". A null unit marks a
  // dimensionless factor and leaves just the value with the two blanks.
  auto val = [&in](const char* field, const char* unit) {
    return in(field) + QStringLiteral("  ") + (unit ? in(unit) : QString());
  };

  QString t1, t2;
  // Titles in the print dialog, when it is loaded, take precedence over those on this window. They
  // are copied here because the dialog is unloaded at the end.
  if (auto* pd = kit::Forms::find<Printdata>()) {
    t1 = pd->Txttitl1()->text();
    t2 = pd->txttitl2()->text();
  } else {
    t1 = title1->text();
    t2 = title2->text();
  }

  // The scale returned here is handed to Page once, so the row positions below are written
  // unscaled.
  const double scale = app::startReportPage(
      b313 ? QStringLiteral("BRANCH CONNECTION DESIGN TO ASME B31.3 (2012) para 304.3.")
           : QStringLiteral("BRANCH CONNECTION DESIGN TO CEN prEN IPMA3 - 6/97 (DRAFT)"));
  kit::PagePrinter& printer = kit::printer();
  Page p(printer.page(), scale);
  // Each row is a vertical position followed by pairs of column and text; larger positions lie
  // further down the page.
  p.line(1900, {{15, kit::fileNameLine(kit::filePathShown(filename), {"Filename"})}});
  p.font(8, false);
  p.line(2200, {{15, t1}});
  p.line(2500, {{15, t2}});

  // The sketch of the code, whole, at (5000, 2200) with the page scale: right
  // of the title lines and above the input rows (the EN sketch at the place
  // its window would give it, (1680, 4720), lay over the input rows).
  const kit::PictureBox* sketch = b313 ? Picture1 : Picture2;
  // This call goes straight to the printer and not through Page, so its position is multiplied by
  // the scale by hand.
  printer.drawPicture(5000 * scale, 2200 * scale, sketch->widthTwips(), sketch->heightTwips(), sketch->drawing());

  p.font(10, true);
  p.line(4500, {{11, QStringLiteral("INPUT DATA:")}});
  p.font(8, false);
  // The names given to val are controls of this window, those given to r further down are labels
  // of the results window. The same name means different things in each: Label17 here is the unit
  // beside dbin, whereas r("Label17") is a caption of b313out or centout.
  p.line(5800, {{15, QStringLiteral("HEADER PIPE:")}, {37, QStringLiteral("Outside Diameter:  ")},
                {62, QStringLiteral("Dh")}, {69, val("dhin", "Label15")}, {93, QStringLiteral("BRANCH PIPE: ")},
                {115, QStringLiteral("Db")}, {122, val("dbin", "Label17")}});
  p.line(6000, {{37, QStringLiteral("Wall Thickness:      ")}, {62, QStringLiteral("Th")}, {69, val("tnhin", "Label16")},
                {115, QStringLiteral("Tb")}, {122, val("tnbin", "Label18")}});
  // The y and E factors are printed for B31.3 only and carry no unit.
  if (b313) {
    p.line(6200, {{37, QStringLiteral("Factor y:  ")}, {62, QStringLiteral("yh")}, {69, val("yhin", nullptr)},
                  {115, QStringLiteral("yb")}, {122, val("ybin", nullptr)}});
    p.line(6400, {{37, QStringLiteral("Factor E:   ")}, {62, QStringLiteral("Eh")}, {69, val("EHin", nullptr)},
                  {115, QStringLiteral("Eb")}, {122, val("ebin", nullptr)}});
  }
  // The two factor rows take 400, so everything after them shifts by that much. With B31.3 stress,
  // tolerance and common data start at 6600, 6800 and 7000; with the EN code at 6200, 6400 and
  // 6600.
  const double yStress = b313 ? 6600 : 6200;
  p.line(yStress, {{37, QStringLiteral("Allowable Stress:   ")}, {62, QString::fromLatin1(b313 ? "Sh" : "fs")},
                   {69, val("SHin", "Label19")}, {115, QString::fromLatin1(b313 ? "Sb" : "fb")},
                   {122, val("sbin", "Label38")}});
  p.line(yStress + 200, {{37, QStringLiteral("Tolerance:   ")}, {62, QStringLiteral("tol(h)")},
                         {69, val("tolhin", "Label20")}, {115, QStringLiteral("tol(b)")},
                         {122, val("tolbin", "Label39")}});

  // Common data and the ring.
  const double y0 = b313 ? 7000 : 6600;
  p.line(y0, {{15, QStringLiteral("COMMON DATA:")},
              {79, QString::fromLatin1(ring ? "REINFORCING RING  " : "REINFORCING RING - NONE SPECIFIED. ")}});
  // One row shared by two blocks: common data on the left, ring data on the right. Without a ring
  // the right half is left out and its fields are not even read, so leftover ring entries do not
  // reach the page.
  auto common = [&](double y, const char* title, const char* sym, const QString& value, const char* rTitle,
                    const char* rSym, const char* rField, const char* rUnit) {
    if (ring)
      p.line(y, {{15, QString::fromLatin1(title)}, {40, QString::fromLatin1(sym)}, {47, value},
                 {79, QString::fromLatin1(rTitle)}, {109, QString::fromLatin1(rSym)}, {116, val(rField, rUnit)}});
    else
      p.line(y, {{15, QString::fromLatin1(title)}, {40, QString::fromLatin1(sym)}, {47, value}});
  };
  common(y0 + 200, "Internal Pressure:", ring ? "P" : "P)", val("pin", "Label34"), "Ring Diameter", " Dr", "drin",
         "Label23");
  common(y0 + 400, "Corrosion Allw.:", ring ? "ca" : "ca)", val("cain", "Label21"), "Min. Ring Thk.", " Tr", "trin",
         "Label24");
  common(y0 + 600, "Branch Angle:", "beta", val("betain", "Label22"), "Ring Weld Leg.", " lwr", "lwrin", "Label26");
  common(y0 + 800, "Branch Weld Leg:", "lwb", val("lwbin", "Label25"), "Ring Allw. Stress.", " Sr", "srin",
         "Label37");
  if (b313) {
    // The y were held to Table 304.1.1 at Td: the page says which Td, in
    // deg C as typed and in deg F.
    const bool tdTyped = !in("tdin").trimmed().isEmpty();
    // Blanks alone count as empty, and the text then spells out the value an empty field stands
    // for. This is the lowest input row, at 8000 for B31.3; the results heading is fixed at 8300,
    // so there is little room for more rows above it.
    p.line(y0 + 1000, {{15, QStringLiteral("Weld factor ")}, {40, QStringLiteral("W")}, {47, val("win", nullptr)},
                       {79, QStringLiteral("Design temperature")}, {109, QStringLiteral(" Td")},
                       {116, tdTyped ? tdText(kit::Val(in("tdin"))) : QStringLiteral("empty (0 deg C, 32 deg F)")}});
  } else {
    // Printed as typed, without the conversion to deg F that the B31.3 row gets; an empty field
    // leaves just the unit.
    p.line(y0 + 1000, {{15, QStringLiteral("Design temperature:")}, {40, QStringLiteral("t")},
                       {47, in("tdin") + QStringLiteral("  deg. C.")}});
  }

  p.font(10, true);
  p.line(8300, {{11, QStringLiteral("CALCULATED RESULTS:")}});
  p.font(8, false);
  if (b313) {
    p.line(8600, {{15, QStringLiteral("DIMENSIONAL LIMITS:")}, {50, QStringLiteral("BRANCH WELDING DETAILS:")},
                  {96, QStringLiteral("INTERMEDIATE DIMENSIONS:")}});
    // Three blocks run side by side from here to 9200, the third with two value columns (96 and
    // 125). Units are read from labels of the results window, so they follow its unit system.
    p.line(8800, {{15, r("Label33")}, {33, r("dhtnh")}, {50, r("Label34")}, {76, r.withUnit("minrunweld", "Label22")},
                  {96, r("Label40")}, {108, r.withUnit("d1", "Label49")}, {125, r("Label43")},
                  {137, r.withUnit("L41", "Label53")}});
    p.line(9000, {{15, r("Label17")}, {33, r("dbdh")}, {50, r("Label8")}, {76, r.withUnit("lwb", "Label23")},
                  {96, r("Label41")}, {108, r.withUnit("d21", "Label51")}, {125, r("Label44")},
                  {137, r.withUnit("L42", "Label54")}});
    // Label50 stands alone in the first block, with no value beside it.
    p.line(9200, {{15, r("Label50")}, {50, r("Label35")}, {76, r.withUnit("awb", "Label24")}, {96, r("Label42")},
                  {108, r.withUnit("d2", "Label52")}, {125, r("Label45")}, {137, r.withUnit("L4", "Label55")}});
    p.line(9600, {{15, QStringLiteral("WALL THICKNESS FOR PRESSURE CONTAINMENT:")}});
    p.line(9800, {{15, QStringLiteral("HEADER PIPE:")}, {79, QStringLiteral("BRANCH PIPE: ")}});
    p.line(10000, {{15, r("Label36")}, {50, r.withUnit("thcalcmin", "Label25")}, {79, r("Label37")},
                   {119, r.withUnit("tbcalcmin", "Label30")}});
    p.line(10200, {{15, r("Label38")}, {50, r.withUnit("thabsmin", "Label29")}, {79, r("Label39")},
                   {119, r.withUnit("tbabsmin", "Label31")}});
    p.line(10500, {{15, QStringLiteral("MINIMUM AREA REQUIREMENTS:")}});
    p.line(10700, {{15, r("Label46")}, {46, r.withUnit("A1", "Label56")}, {79, r("Label47")},
                   {115, r.withUnit("A2", "Label59")}});
    p.line(10900, {{15, r("Label4")}, {46, r.withUnit("minA4", "Label57")}, {79, r("Label48")},
                   {115, r.withUnit("A3", "Label60")}});
    p.line(11100, {{15, r("Label26")}, {46, r.withUnit("areaavail", "Label58")}, {79, r("Label2")},
                   {115, r.withUnit("avr", "Label61")}});
    // Follows the ring option as it stands at print time. The rows may go down to 12000, which is
    // why the next heading, shared by both codes, sits at 12200.
    if (ring) {
      p.line(11400, {{15, QStringLiteral("REINFORCING RING DATA:")}});
      p.line(11600, {{15, r("Label5")}, {46, r.withUnit("drmin", "Label62")}, {79, r("Label9")},
                     {115, r.withUnit("lwr", "Label65")}});
      p.line(11800, {{15, r("Label6")}, {46, r.withUnit("maxring", "Label63")}, {79, r("Label32")},
                     {115, r.withUnit("awr", "Label66")}});
      p.line(12000, {{15, r("Label7")}, {46, r.withUnit("trmin", "Label64")}});
    } else {
      p.line(11400, {{15, QStringLiteral("REINFORCING RING DATA- NONE SPECIFIED:")}});
    }
  } else {
    // Units are fixed text here because the draft runs in SI only. They are appended whatever the
    // caption holds, so an empty result still prints its unit.
    const QString mm = QStringLiteral(" mm."), mm2 = QStringLiteral(" mm2.");
    p.line(8600, {{15, QStringLiteral("WALL THICKNESS:")}, {79, QStringLiteral("DIMENSIONAL PARAMETERS: ")}});
    // dbidbh and thickratio are ratios and get no unit, unlike the lengths around them.
    p.line(8800, {{15, r("Label17")}, {50, r("thabsmin") + mm}, {79, r("Label4")}, {119, r("dbidbh")}});
    p.line(9000, {{15, r("Label2")}, {50, r("tbabsmin") + mm}, {79, r("Label3")}, {119, r("thickratio")}});
    p.line(9200, {{15, r("Label57")}, {50, r("thcalcmin") + mm}, {79, r("Label5")}, {119, r("ls") + mm}});
    p.line(9400, {{15, r("Label58")}, {50, r("tbcalcmin") + mm}, {79, r("Label6")}, {119, r("lb") + mm}});
    // The four wall thicknesses on the left end at 9400, so this row and the next fill the right
    // block only.
    p.line(9600, {{79, r("Label7")}, {119, r("effring") + mm}});
    p.line(9800, {{79, r("Label53")}, {119, r("pallw") + QStringLiteral(" bar G.")}});
    p.line(10200, {{15, QStringLiteral("AVAILABLE / REQUIRED REINFORCEMENT:")}, {79, QStringLiteral("REINFORCEMENT SUMMARY:")}});
    p.line(10400, {{15, r("Label8")}, {54, r("aps") + mm2}, {79, r("Label30")}});
    p.line(10600, {{15, r("Label9")}, {54, r("afs") + mm2}, {90, QStringLiteral("Equiv. Metal Area:")},
                   {115, QStringLiteral("Pressure Area:")}});
    p.line(10800, {{15, r("Label10")}, {54, r("afpl") + mm2}});
    // The right block sets calcs against pcaps here, and calcb against pcapb at 11400, under the
    // two area headings printed at 10600. Label33 and Label34 are printed between the members of
    // each pair.
    p.line(11000, {{15, r("Label11")}, {54, r("apbphi") + mm2}, {79, r("Label15")}, {90, r("calcs") + mm2},
                   {110, r("Label33")}, {115, r("pcaps") + mm2}});
    p.line(11200, {{15, r("Label12")}, {54, r("apb") + mm2}});
    p.line(11400, {{15, r("Label13")}, {54, r("afb") + mm2}, {79, r("Label14")}, {90, r("calcb") + mm2},
                   {110, r("Label34")}, {115, r("pcapb") + mm2}});
  }

  // Below the third ring row (12000), clear of its line.
  p.line(12200, {{15, QStringLiteral("STRESS INTENSIFICATION FACTORS:")}});
  // The title labels have different names in the two windows, while the value labels (usifi, usifo
  // and the rest) share theirs, so only the titles need choosing.
  const char* in90 = b313 ? "Label18" : "Label44";
  const char* out90 = b313 ? "Label10" : "Label45";
  p.line(12500, {{46, QString::fromLatin1(b313 ? "ASME B31.3 Appendix D:" : "CEN Annex E:")},
                 {86, QStringLiteral("CODETI '91")}});
  p.line(12700, {{46, QStringLiteral("For connections at 90 deg.")},
                 {86, QStringLiteral("For connections less than 90 deg.")}});
  // Columns 46 and 66 belong to the 90 deg. heading, 86 and 106 to the one for smaller angles.
  // Both pairs reuse the same two titles; the values ending in b are those for less than 90 deg.
  p.line(12900, {{15, r(b313 ? "Label27" : "Label48")}, {46, sifPair(r, in90, "usifi")}, {66, sifPair(r, out90, "usifo")},
                 {86, sifPair(r, in90, "usifib")}, {106, sifPair(r, out90, "usifob")}});
  p.line(13100, {{15, r(b313 ? "Label28" : "Label49")}, {46, sifPair(r, in90, "rsifi")}, {66, sifPair(r, out90, "rsifo")},
                 {86, sifPair(r, in90, "rsifib")}, {106, sifPair(r, out90, "rsifob")}});
  const QString basis = QString::fromLatin1(b313 ? "ASME B31.3 App. D" : "CEN Annex E");
  // The note is one sentence broken over this row and the next, so the two must be edited
  // together. By the factor it quotes, 30 deg. gives 0.5^1.5, about 0.354, in the denominator and
  // so a sif about 2.8 times as large; at 90 deg. the factor is 1.
  p.line(13300, {{15, basis + QStringLiteral(" sif's take no account of branch angle. Codeti '91 applies a factor of "
                                             "sin(beta)^1.5 to the denominator of sif equations")}});
  p.line(13500, {{15, QStringLiteral("that are otherwise the same as ") +
                          QString::fromLatin1(b313 ? "ASME B31.3" : "CEN Annex E") +
                          QStringLiteral(". The CODETI sif values are recommended for all lateral ( < 90 deg.) "
                                         "connections.")}});
  p.line(13700, {{15, QString(98, QLatin1Char('_'))}});

  p.font(10, true);
  p.line(13900, {{11, QStringLiteral("SUMMARY:")}});
  p.font(8, true);
  // The summary is taken from the results window's labels, not from the summary labels on this
  // window. The names differ by code: Label20 is the second row for B31.3 and the third for EN.
  if (b313) {
    p.line(14000, {{40, r("Label11") + QStringLiteral("  ") + r("Label1")}});
    p.line(14300, {{40, r("Label20")}});
    p.line(14500, {{40, r("Label3")}});
  } else {
    p.line(14000, {{40, r("Label40") + QStringLiteral("  ") + r("Label31")}});
    p.line(14300, {{40, r("Label1")}});
    p.line(14500, {{40, r("Label20")}});
  }
  app::endReportPage();
  kit::Forms::unload(QString::fromLatin1(Printdata::kName));
  // Closes the results window only if this report loaded it. It has to come after the last use of
  // r, which reads captions from that window.
  if (!wasLoaded) kit::Forms::unload(outName);
}
