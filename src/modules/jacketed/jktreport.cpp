// The jacketed pipe report: section 1 always, section 2 and its diagram and
// notes when section 2 was computed at the latest Execute, section 3 on a
// second page when both 2 and 3 were. Inputs are read from the input window,
// results from this window's captions; nothing is recomputed.
#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "modules/jacketed/jacketpipe.h"
#include "modules/jacketed/jktpipeout.h"

namespace {

using app::printLine;
using Item = app::ReportItem;

// The y given is in unscaled page units and is multiplied by the page scale here, so callers pass
// the same kind of y as they pass to printLine. The extra items go on the same line in the smaller
// regular type, which is also the state the canvas is left in: 8 point, not bold.
void heading(kit::Canvas& c, double y, double scale, const QString& text, std::initializer_list<Item> more = {}) {
  c.setFontSize(10);
  c.setFontBold(true);
  c.setCurrentY(y * scale);
  c.setCurrentX(0);
  c.tab(11);
  c.printText(text);
  c.setFontSize(8);
  c.setFontBold(false);
  for (const Item& i : more) {
    c.tab(i.column);
    c.printText(i.text);
  }
  c.newLine();
}

const QString kTitle = QStringLiteral("JACKETED PIPE DESIGN AND ANALYSIS");
// One string of 108 underscores, drawn from column 15 as the closing line of the results on both
// pages.
const QString kRule = QString(108, QLatin1Char('_'));

// Keeps the two windows apart while the report is put together. Names such as Label11, Label14 and
// Label46 occur in both windows with different captions, so each lookup has to say in or out;
// swapping the two prints a wrong caption without any error. The pointers are borrowed, and both
// windows must outlive the object.
class Sources {
 public:
  Sources(const jacketpipe* in, const jktpipeout* out) : in_(in), out_(out) {}
  // Caption or text of a control of the input window.
  QString in(const char* name) const { return textOf(in_, name); }
  // Caption of a label of the results window.
  QString out(const char* name) const { return textOf(out_, name); }
  // A result and its unit: "value unit".
  QString outUnit(const char* value, const char* unit) const { return out(value) + QLatin1Char(' ') + out(unit); }

 private:
  // The control's kind decides which property is read: a label's shown path or caption, a line
  // edit's text, a group box's title. Another kind of control yields an empty string, so a new
  // kind used in the report needs a branch here.
  static QString textOf(const QWidget* w, const char* name) {
    QWidget* c = kit::control<QWidget>(w, name);
    // A file-name label holds the path whole, however little of it shows.
    if (auto* l = qobject_cast<QLabel*>(c)) return kit::filePathShown(l);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
    return {};
  }
  const jacketpipe* in_;
  const jktpipeout* out_;
};

// The three lines have fixed places at 2000, 2200 and 2400. Without a file name the third is left
// blank and nothing below moves up.
void titles(kit::Canvas& c, double s, const Sources& src) {
  printLine(c, 2000, s, {{15, src.in("titl1")}});
  printLine(c, 2200, s, {{15, src.in("titl2")}});
  // Before a save or a load the label holds its placeholder: no file to name.
  const QString file = src.in("filename").trimmed();
  if (!file.isEmpty() && file != QLatin1String(jacketpipe::kNoFile))
    printLine(c, 2400, s, {{15, QStringLiteral("Filename:  ") + file}});
}

void notes(kit::Canvas& c, double s, double y) {
  const char* lines[] = {
      "A negative axial force or stress is compressive.",
      "Longitudinal pressure stresses are based on the corroded condition.",
      "Core pipe pressure stress assumes no assistance from pressure in jacket pipe.",
      "Tensile pressure stress is not offset against compressive thermal stress.",
      "Thus the worst case for buckling is not compromised.",
      "It is essential to check out the collapse pressure of core pipe under jacket design and hydrotest cases. ",
      "Karvell's computation in accordance with ASME VIII Div. 1, section UG-28 may be applied"};
  for (const char* l : lines) {
    printLine(c, y, s, {{25, QString::fromLatin1(l)}});
    y += 200;
  }
}

// The position is scaled here, while the width and height are handed over in twips as the picture
// box reports them.
void picture(kit::PagePrinter& p, double x, double y, double s, const kit::PictureBox* pic) {
  p.drawPicture(x * s, y * s, pic->widthTwips(), pic->heightTwips(), pic->drawing());
}

}  // namespace

// Checks that section 1 is current, then lays out one or two pages from the captions as they
// stand. Sections 2 and 3 switch blocks on and off, but most rows have fixed heights, so an
// omitted block leaves white space. The ways out are one page without section 2, one page with it,
// and two pages with both sections.
void jktpipeout::Hardcopy() {
  jacketpipe* in = kit::Forms::find<jacketpipe>();
  // Results belong to the inputs on view only until the next change of input.
  if (!in || in->sectionFlag(1) != QLatin1String("yes")) {
    kit::msgBox(QStringLiteral("Execute the calculation before printing."), kit::MsgButtons::Ok,
                kit::MsgIcon::Exclamation);
    return;
  }
  // The page-building lambda captures this and the two flags below by reference, so it has to run
  // before this function returns.
  const Sources src(in, this);
  // Both flags are read once, so every later test on either page sees the same answer.
  const bool two = in->sectionFlag(2) == QLatin1String("yes");
  const bool three = in->sectionFlag(3) == QLatin1String("yes");
  // This window stays as the inputs change: the run stands while they are
  // those of its Execute.
  const QPointer<jacketpipe> input(in);
  // The check looks at the input window again each time it is called. The guarded pointer turns
  // null if that window is destroyed, and the check then answers false instead of reading a dead
  // object.
  app::runReport(app::PrintedRun(Command4, [input] { return input && input->sectionFlag(1) == QLatin1String("yes"); }),
                 [&] {
    kit::PagePrinter& printer = kit::printer();
    // The scale comes from starting the page and multiplies each y below. It is fetched again
    // after the new page, as is the canvas.
    double s = app::startReportPage(kTitle);
    kit::Canvas& c = printer.page();
    titles(c, s, src);
    heading(c, 2700, s, QStringLiteral("INPUT DATA:"));
    printLine(c, 3100, s, {{15, src.in("Frame2")}});
    printLine(c, 3200, s, {{62, src.in("Label2")}, {78, src.in("Label1")}, {93, src.in("Label21")},
                           {108, src.in("Label22")}});
    printLine(c, 3400, s, {{25, src.in("Label3")}, {45, src.in("Label7")}, {65, src.in("jdoin")},
                           {80, src.in("cdoin")}});
    printLine(c, 3600, s, {{25, src.in("Label4")}, {45, src.in("Label8")}, {65, src.in("jthkin")},
                           {80, src.in("cthkin")}, {95, src.in("ithkin")}, {110, src.in("clthkin")}});
    printLine(c, 3800, s, {{25, src.in("Label5")}, {45, src.in("Label9")}, {65, src.in("jdenin")},
                           {80, src.in("cdenin")}, {95, src.in("idenin")}, {110, src.in("cldenin")}});
    printLine(c, 4000, s, {{25, src.in("Label6")}, {45, src.in("Label10")}, {65, src.in("jcondenin")},
                           {80, src.in("ccondenin")}});
    // The section 2 inputs and the input window's picture share the space from 4400 to 5900, so
    // exactly one of them is printed.
    if (two) {
      printLine(c, 4400, s, {{15, src.in("Frame4")}});
      printLine(c, 4500, s, {{62, src.in("Label2")}, {78, src.in("Label1")}});
      // One row per input: its height, then the names of its caption, its unit and its two values,
      // all looked up in the input window. The rows step by 200 from 4700 to 5700, and the ambient
      // line follows at 5900.
      const struct {
        double y;
        const char *cap, *unit, *j, *k;
      } rows[] = {{4700, "Label37", "Label42", "emodjin", "emodcin"}, {4900, "Label12", "Label18", "presinj", "presinc"},
                  {5100, "Label38", "Label43", "cajin", "cacin"},     {5300, "Label39", "Label44", "toljin", "tolcin"},
                  {5500, "Label35", "Label40", "tempjin", "tempcin"}, {5700, "Label36", "Label41", "exratejin", "exratecin"}};
      for (const auto& r : rows)
        printLine(c, r.y, s, {{25, src.in(r.cap)}, {45, src.in(r.unit)}, {65, src.in(r.j)}, {80, src.in(r.k)}});
      printLine(c, 5900, s, {{25, src.in("Label45")}, {45, src.in("Label46")}, {65, src.in("ambtempin")}});
    } else {
      picture(printer, 3200, 4500, s, in->Picture1);
    }
    // Tested apart from section 2: with section 3 alone these inputs are printed, yet its results
    // are not, because the report ends after page 1 when section 2 is missing.
    if (three) {
      printLine(c, 6300, s, {{15, src.in("Frame3")}});
      printLine(c, 6500, s, {{25, src.in("Label11")}, {45, src.in("Label17")}, {55, src.in("plthkin")}});
      printLine(c, 6700, s, {{25, src.in("Label13")}, {55, src.in("Poisin")}});
      printLine(c, 6900, s, {{25, src.in("Label14")}, {45, src.in("Label20")}, {55, src.in("plcain")}});
    }
    if (two)
      heading(c, 7300, s, QStringLiteral("OUTPUT DATA:"), {{115, src.out("Label157")}});
    else
      heading(c, 7300, s, QStringLiteral("OUTPUT DATA:"));
    printLine(c, 7600, s, {{15, QStringLiteral("1. ") + Frame1->title()}});
    printLine(c, 7800, s, {{25, src.out("Label46")}, {75, src.out("Label86")}});
    printLine(c, 8000, s, {{25, src.out("Label11")}, {45, src.outUnit("Label14", "Label97")}, {75, src.out("Label19")},
                           {93, src.outUnit("Label23", "Label100")}});
    printLine(c, 8200, s, {{25, src.out("Label12")}, {45, src.outUnit("Label15", "Label97")}, {75, src.out("Label20")},
                           {93, src.outUnit("Label24", "Label100")}});
    printLine(c, 8400, s, {{25, src.out("Label13")}, {45, src.outUnit("Label16", "Label97")}, {75, src.out("Label25")},
                           {93, src.outUnit("Label27", "Label100")}});
    printLine(c, 8600, s, {{75, src.out("Label26")}, {93, src.outUnit("Label28", "Label100")}});
    printLine(c, 8800, s, {{25, src.out("Label87")}, {75, src.out("Label90")}});
    printLine(c, 9000, s, {{25, src.out("Label42")}, {45, src.outUnit("Label45", "Label108")}, {75, src.out("Label31")},
                           {93, src.outUnit("Label32", "Label101")}});
    printLine(c, 9200, s, {{25, src.out("Label17")}, {45, src.outUnit("Label18", "Label109")}, {75, src.out("Label119")}});
    printLine(c, 9400, s, {{25, src.out("Label33")}, {45, src.outUnit("Label34", "Label118")}});
    if (two) {
      printLine(c, 9700, s, {{15, QStringLiteral("2. ") + Frame2->title()}});
      printLine(c, 9900, s, {{25, src.out("Label127")}, {85, src.out("Label124")}});
      printLine(c, 10100, s, {{25, src.out("Label80")}, {55, src.outUnit("Label91", "Label128")}, {85, src.out("Label69")},
                              {110, src.outUnit("Label77", "Label125")}});
      printLine(c, 10300, s, {{25, src.out("Label70")}, {55, src.outUnit("Label78", "Label128")}, {85, src.out("Label68")},
                              {110, src.outUnit("Label76", "Label125")}});
      // The fixed sentence in column 85 runs over this row and the next, so the two rows must stay
      // together.
      printLine(c, 10500, s, {{25, src.out("Label81")}, {55, src.outUnit("Label92", "Label128")},
                              {85, QStringLiteral("Core pipe thermal  loads are shown,")}});
      printLine(c, 10700, s, {{25, src.out("Label71")}, {55, src.outUnit("Label79", "Label128")},
                              {85, QStringLiteral("jacket loads are equal and opposite.")}});
      printLine(c, 10900, s, {{25, src.out("Label168")}, {85, src.out("Label129")}});
      printLine(c, 11100, s, {{25, src.out("Label158")}, {55, src.outUnit("Label163", "Label169")}, {85, src.out("Label83")},
                              {110, src.outUnit("Label94", "Label130")}});
      printLine(c, 11300, s, {{25, src.out("Label159")}, {55, src.outUnit("Label164", "Label169")}, {85, src.out("Label82")},
                              {110, src.outUnit("Label93", "Label130")}});
      printLine(c, 11500, s, {{85, src.out("Label85")}, {110, src.outUnit("Label96", "Label130")}});
      printLine(c, 11700, s, {{25, src.out("Label126")}, {85, src.out("Label84")}, {110, src.outUnit("Label95", "Label130")}});
      // Put together by hand because a double quote mark stands between the value and the last
      // caption, which outUnit would not add.
      printLine(c, 11900, s, {{25, src.out("Label160")}, {55, src.out("Label165") + QStringLiteral(" \" ") + src.out("Label170")}});
      printLine(c, 12100, s, {{25, src.out("Label161")}, {55, src.out("Label166") + QStringLiteral(" \" ") + src.out("Label170")}});
    }
    // The range the buckling lengths hold in, under them as the window says it.
    double ruleY = 12400;
    // isHidden tells whether the note itself was hidden, whatever the state of its window. The
    // note starts at 12300 and can push the rule down but never up: a returned height of 12900
    // gives max(12400, 12800) = 12800, while 12400 leaves the rule at 12400.
    if (two && !label("bucklenote")->isHidden())
      ruleY = std::max(ruleY, app::printWrapped(c, 12300, s, 25, label("bucklenote")->text(), 7500, 200) - 100);
    printLine(c, ruleY, s, {{15, kRule}});
    // Leaves the lambda, not Hardcopy, so the page has to be ended first. No notes are printed on
    // this page, and its number sits close under the rule.
    if (!two) {
      printLine(c, 12600, s, {{140, QStringLiteral("page 1 of 1")}});
      app::endReportPage();
      return;
    }
    // Both diagrams use the same spot to the right of the input columns, and the hidden state of
    // each box decides whether it is drawn.
    if (!Picture1->isHidden()) picture(printer, 7000, 4300, s, Picture1);
    if (!Picture2->isHidden()) picture(printer, 7000, 4300, s, Picture2);
    if (!three) {
      // Follows the rule, so a long buckling note moves these lines down too: a rule at 12400
      // starts them at 12700.
      notes(c, s, ruleY + 300);
      printLine(c, 14300, s, {{140, QStringLiteral("page 1 of 1")}});
      app::endReportPage();
      return;
    }
    printLine(c, 14300, s, {{140, QStringLiteral("page 1 of 2")}});
    // Both pages go out as one print document: a new page, its own header.
    kit::Forms::unload(QStringLiteral("printheader"));
    printer.newPage();
    s = app::startReportPage(kTitle);
    kit::Canvas& c2 = printer.page();
    titles(c2, s, src);
    heading(c2, 3500, s, QStringLiteral("OUPUT DATA (Cont'd.):"));
    printLine(c2, 4000, s, {{15, QStringLiteral("3. ") + Frame4->title()}});
    printLine(c2, 4200, s, {{52, src.out("Label138")}, {85, src.out("Label137")}, {110, src.out("Label133")}});
    const struct {
      double y;
      const char *cap, *a, *b, *d;
    } plate[] = {{4400, "Label131", "Label140", "Label141", "Label142"},
                 {4600, "Label134", "Label143", "Label147", "Label151"},
                 {4800, "Label135", "Label144", "Label148", "Label152"},
                 {5200, "Label136", "Label145", "Label149", "Label153"},
                 {5400, "Label139", "Label146", "Label150", "Label154"}};
    for (const auto& r : plate) {
      // The subheading goes into the gap between the rows at 4800 and 5200. The test matches the
      // height in the table, so moving that row means changing both.
      if (r.y == 5200) printLine(c2, 5000, s, {{25, src.out("Label132")}});
      printLine(c2, r.y, s, {{25, src.out(r.cap)}, {55, src.out(r.a)}, {85, src.out(r.b)}, {110, src.out(r.d)}});
    }
    // The range the plate stresses hold in, under them as the window says it.
    double auxY = 5800;
    // The heading of part 4 starts at 5800 or 200 below the wrapped note, whichever is lower on
    // the page: a returned height of 6000 puts it at 6200.
    if (!label("platenote")->isHidden())
      auxY = std::max(auxY, app::printWrapped(c2, 5600, s, 25, label("platenote")->text(), 7500, 200) + 200);
    printLine(c2, auxY, s, {{15, QStringLiteral("4. ") + Frame5->title()}});
    const struct {
      const char *cap, *v, *u;
    } aux[] = {{"Label48", "Label56", "Label120"},
               {"Label49", "Label57", "Label121"},
               {"Label50", "Label58", "Label122"},
               {"Label51", "Label59", "Label123"}};
    // The height is raised before each row is printed, which keeps the heading's own line free:
    // from 5800 the four rows land on 6000, 6200, 6400 and 6600.
    for (const auto& r : aux)
      printLine(c2, auxY += 200, s, {{25, src.out(r.cap)}, {55, src.out(r.v)}, {70, src.out(r.u)}});
    printLine(c2, 12000, s, {{15, kRule}});
    notes(c2, s, 12700);
    printLine(c2, 14300, s, {{140, QStringLiteral("page 2 of 2")}});
    app::endReportPage();
  });
}
