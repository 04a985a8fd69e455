// The one-page report of the case on screen: inputs as plain numbers with
// their units, the force location diagram, the forces as their captions stand
// and, for gas, the ending chosen by the sonic check.
#include <QLabel>
#include <QLineEdit>

#include "app/reportpage.h"
#include "kit/reportfilename.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/val.h"
#include "modules/psv/psv.h"
#include "modules/psv/psvpictures.h"

namespace {

using app::printLine;

// A number handed to the printer: a blank for the sign of a positive value,
// the digits, one blank.
QString printedNumber(const QString& boxText) { return kit::Str(kit::Val(boxText)) + QStringLiteral(" "); }

// The font stays set on the canvas until the next call, so each heading(c, true) needs a
// heading(c, false) before the body lines, or they print in the heading font.
void heading(kit::Canvas& c, bool on) { c.setFont(QStringLiteral("Arial"), on ? 10 : 8, on); }

// Sizes of the report's pictures, twips.
constexpr double kSketchW[4] = {2427, 2463, 2463, 2427};  // 42.81 / 43.44 mm wide
// Both tables are indexed by case number less one: case 3, liquids, takes 2463 by 1222.
constexpr double kSketchH[4] = {1612, 1612, 1222, 921};   // 28.44 / 21.56 / 16.25 mm high

}  // namespace

// The page is handed over as a callback, so printReport runs only when app::runReport calls it.
void PSV::psvhardcopy() { app::runReport(app::PrintedRun(Cmdprint), [this] { printReport(); }); }

// Nothing is calculated here: inputs come from the window's boxes and results from its labels, so
// the page is only as current as the window. Every row has a fixed y instead of flowing after the
// one before, so a new row needs a free slot or the rows below it moved by hand.
void PSV::printReport() {
  const bool eng = Opteng->isChecked();
  // These texts only name the unit; no number is converted, so the boxes must already hold values
  // in the system Opteng selects. The length texts carry a leading blank of their own.
  const QString length = eng ? QStringLiteral(" in.") : QStringLiteral(" mm.");
  const QString temperature = eng ? QStringLiteral("deg. F.") : QStringLiteral("deg. C.");
  const QString density = eng ? QStringLiteral("lb/ft3.") : QStringLiteral("kg/m3.");
  const QString pressure = eng ? QStringLiteral("psig") : QStringLiteral("bar G");
  const QString massFlow = eng ? QStringLiteral("lb/hr.") : QStringLiteral("kg/hr.");
  const QString area = eng ? QStringLiteral("in.2") : QStringLiteral("mm.2");
  const QString volumeFlow = eng ? QStringLiteral("ft3/sec.") : QStringLiteral("m3/sec.");

  // s scales the layout positions. printLine takes it beside an unscaled y, while code that places
  // the cursor or a picture directly has to multiply by it.
  const double s = app::startReportPage(QStringLiteral("PSV AND RUPTURE DISC REACTION FORCE CALCULATION"));
  kit::PagePrinter& printer = kit::printer();
  kit::Canvas& c = printer.page();
  printLine(c, 1900, s, {{15, kit::fileNameLine(kit::filePathShown(lblfilename), {"File name:"})}});

  heading(c, true);
  if (Option1->isChecked())
    reportHeading_ = QStringLiteral("OPEN DISCHARGE PSV FORCES BASED ON API RP 520 pt. II (2011), VAPOUR AND GAS");
  if (Option2->isChecked())
    reportHeading_ = QStringLiteral("CLOSED DISCHARGE PSV FORCES BASED ON API RP 520pt. II (2011), VAPOUR AND GAS");
  if (Option3->isChecked())
    reportHeading_ = QStringLiteral("CLOSED DISCHARGE PSV FORCES BASED ON MASS MOMENTUM, LIQUIDS");
  if (Option4->isChecked()) reportHeading_ = QStringLiteral("RUPTURE DISC REACTION FORCE.");
  printLine(c, 2300, s, {{11, reportHeading_}});
  heading(c, false);

  const QString gap(8, QLatin1Char(' '));
  printLine(c, 2600, s, {{15, Txttitl1->text()}});
  printLine(c, 2900, s, {{15, Txttagno->text() + gap + Txtpsvrev->text()}});
  printLine(c, 3200, s, {{15, Txtdatashtno->text() + gap + Txtdatashtrev->text()}});
  printLine(c, 3500, s, {{15, txtisono->text() + gap + Txtisorev->text()}});
  heading(c, true);
  printLine(c, 3800, s, {{11, QStringLiteral("INPUT DATA:")}, {60, QStringLiteral("FORCE LOCATION DIAGRAM:")}});
  heading(c, false);

  // Looks a label up by its object name and prints what it shows, so the prompts follow the
  // window. The name must be that of an existing QLabel; the compiler cannot catch a wrong one.
  auto caption = [this](const char* name) { return kit::control<QLabel>(this, name)->text(); };
  // One input row: prompt at column 15, value at 55. An empty unit marks a plain ratio or factor
  // and adds nothing after the number. With 25 in the box and millimetres, the value is " 25 "
  // plus " " plus " mm.", so three blanks stand before the unit; units without a leading blank get
  // two.
  auto input = [&](double y, const char* prompt, const QLineEdit* box, const QString& unit) {
    const QString value = printedNumber(box->text());
    if (unit.isEmpty())
      printLine(c, y, s, {{15, caption(prompt)}, {55, value}});
    else
      printLine(c, y, s, {{15, caption(prompt)}, {55, value + QStringLiteral(" ") + unit}});
  };
  // Places its own cursor instead of using printLine, hence y * s. The area is printed as a
  // number, but the designation at column 75 is copied as text.
  auto orificeLine = [&](double y) {
    c.setCurrentY(y * s);
    c.setCurrentX(0);
    c.tab(15);
    c.printText(caption("Label8"));
    c.tab(55);
    c.printText(printedNumber(Text8->text()) + QStringLiteral(" ") + area);
    c.tab(75);
    c.printText(QStringLiteral("Valve Orifice Designation: ") + Lblsize->text());
    c.newLine();
  };
  // The line stays at 7400 in every case, so input rows must end above it; the lowest stands at
  // 7200.
  auto rule = [&] { printLine(c, 7400, s, {{15, QString(98, QLatin1Char('_'))}}); };
  // Takes the rows at 7700 and 8000, so each case starts its forces below 8000. isHidden tells
  // whether the note itself was hidden, whatever the state of its parent window.
  auto output = [&] {
    heading(c, true);
    printLine(c, 7700, s, {{11, QStringLiteral("OUTPUT DATA:")}});
    heading(c, false);
    // An actual orifice smaller than the required one, as the window tells it.
    if (!Lblorifnote->isHidden()) printLine(c, 8000, s, {{15, Lblorifnote->text()}});
  };
  // x and y are used as given, so the caller applies s; equationAt below applies it itself.
  // Neither scales the picture's width or height.
  auto sketch = [&](int caseNo, double x, double y) {
    printer.drawPicture(x, y, kSketchW[caseNo - 1], kSketchH[caseNo - 1],
                        [caseNo](kit::Canvas& k) { psv::drawSketch(k, caseNo); });
  };
  // The scale set before drawing makes one unit one twip of the picture's area. The key is
  // captured by value, so the callback holds its own copy.
  auto equationAt = [&](const char* name, double x, double y, double w, double h) {
    const QString key = QString::fromLatin1(name);
    printer.drawPicture(x * s, y * s, w, h, [key](kit::Canvas& k) {
      k.setScale(0, 0, k.areaTwips().width(), k.areaTwips().height());
      psv::drawEquation(k, key);
    });
  };
  // The unit after each force is read from the window, not chosen from eng like the units above.
  const QString force = QStringLiteral(" ") + caption("Label37");

  // With no option checked the last term is true, so the page falls back to the gas layout, in its
  // closed form and without a sketch.
  const bool gas = Option1->isChecked() || Option2->isChecked() || !(Option3->isChecked() || Option4->isChecked());
  if (gas) {
    // Only the open discharge prints the outlet pipe; otherwise 4200 and 4500 stay blank, as the
    // later rows do not move up.
    if (Option1->isChecked()) {
      input(4200, "Label9", Txtoutpipe, length);
      input(4500, "Label10", Txtoutwall, length);
    }
    input(4800, "Label5", Text5, temperature);
    input(5100, "Label3", Text3, pressure);
    input(5400, "Label21", Text11, pressure);
    input(5700, "Label4", Text4, massFlow);
    input(6000, "Label6", Text6, QString());
    input(6300, "Label22", Text12, QString());
    input(6600, "Label7", Text7, area);
    orificeLine(6900);
    input(7200, "Label24", Text14, QString());
    rule();
    if (Option1->isChecked()) sketch(1, 6000 * s, 5000 * s);
    if (Option2->isChecked()) sketch(2, 6000 * s, 5000 * s);
    output();
    printLine(c, 8700, s, {{80, QStringLiteral("F1 =  ") + Lblf1go->text() + force}});
    printLine(c, 9500, s, {{80, QStringLiteral("F2 =  ") + Lblf2go->text() + force}});
    const bool open = Option1->isChecked();
    if (open) printLine(c, 10100, s, {{80, QStringLiteral("F3 =  ") + Lblf3go->text() + force}});
    // The formula is only text; the product is not formed here but read from the window's label.
    printLine(c, 10450, s, {{15, QStringLiteral("F4 = daf . F1")}, {80, QStringLiteral("F4 =  ") + Lblf4go->text() + force}});
    printLine(c, 10800, s, {{15, QStringLiteral("F5 = daf . F2")}, {80, QStringLiteral("F5 =  ") + Lblf5go->text() + force}});
    // An open discharge also reacts with F1 + F3 at the outlet, as the
    // window shows; the ending moves down one line to make room.
    if (open) printLine(c, 11150, s, {{80, QStringLiteral("F1 + F3 =  ") + Lblf1f3go->text() + force}});
    // The dynamic design force of the open discharge: the load factor on the
    // whole reaction, exit pressure term included (ASME B31.1 App. II).
    if (open)
      printLine(c, 11500, s, {{15, QStringLiteral("Fd = daf . (F1 + F3)")},
                              {80, QStringLiteral("Fd =  ") + Lblfdgo->text() + force}});
    // Leaves 400 below the last force row: 11500 for the open discharge, 10800 otherwise.
    const double end = open ? 11900 : 11200;
    // Two label texts act as flags and must match exactly. "no" ends the page, "yes" adds the
    // conservative note, and "yes" with Label81 at "print" adds the Mach table. Any other text in
    // domach prints no closing line.
    const QString mach = domach->text();
    if (mach == QLatin1String("no")) {
      printLine(c, end, s, {{15, QStringLiteral("End of calculation")}});
    } else if (mach == QLatin1String("yes") && Label81->text() != QLatin1String("print")) {
      printLine(c, end, s, {{15, QStringLiteral("Theoretical velocity from API calculation exceeds Mach speed. Results are conservative.")}});
      printLine(c, end + 600, s, {{15, QStringLiteral("End of calculation")}});
    } else if (mach == QLatin1String("yes")) {
      printLine(c, end, s, {{15, QStringLiteral("Theoretical velocity from API calculation exceeds Mach speed.")},
                            {80, QStringLiteral("Limiting velocity to Mach speed:")}});
      // The table has two groups of three columns, at 15, 40, 51 and at 80, 105, 115, in rows 300
      // apart. Cells without a label are left out, so the third row has only the right group.
      printLine(c, end + 300, s, {{15, caption("Label53")}, {40, caption("Label55")}, {51, caption("Label57")},
                                  {80, caption("Label54")}, {105, caption("Label56")}, {115, caption("Label58")}});
      printLine(c, end + 600, s, {{15, caption("Label59")}, {40, caption("Label61")}, {51, caption("Label63")},
                                  {80, caption("Label60")}, {105, caption("Label62")}, {115, caption("Label64")}});
      printLine(c, end + 900, s, {{80, caption("Label65")}, {105, caption("Label66")}, {115, caption("Label69")}});
      printLine(c, end + 1200, s, {{15, caption("Label72")}, {80, caption("Label67")}, {105, caption("Label68")},
                                   {115, caption("Label70")}});
      // Holds the y of the last row printed, and each += 300 steps down before printing. Open:
      // 11900 + 1200 = 13100, rows at 13400 and 13700, closing line at 14000. Closed: 12400,
      // closing line at 12700.
      double last = end + 1200;
      if (open) {
        // The open-discharge rows of the Mach window: F3 and the limited F1 + F3.
        printLine(c, last += 300, s, {{80, caption("Label74")}, {105, caption("Label75")}, {115, caption("Label76")}});
        printLine(c, last += 300, s, {{80, caption("Label77")}, {105, caption("Label78")}, {115, caption("Label79")}});
      }
      printLine(c, last + 300, s, {{15, QStringLiteral("End of calculation")}});
    }
    // The pictures stand left of their results: at s = 1 the first spans 8350 to 9050 with F1 at
    // 8700, the second 9250 to 10150 with F2 at 9500. Move a picture and its force row together.
    equationAt(eng ? "Picf1eng" : "Picf1si", 900, 8350, 4500, 700);
    equationAt(eng ? "Picf2eng" : "Picf2si", 900, 9250, 4500, 900);
  } else if (Option3->isChecked()) {
    input(4200, "Label1", Txtinpipe, length);
    input(4500, "Label2", Txtinwall, length);
    input(4800, "Label25", Text15, density);
    input(5100, "Label3", Text3, pressure);
    input(5400, "Label21", Text11, pressure);
    // The rows at 6000 and 6300 are left empty so that the area and orifice lines keep the places
    // they have on the gas page.
    input(5700, "Label26", Text16, volumeFlow);
    input(6600, "Label7", Text7, area);
    orificeLine(6900);
    input(7200, "Label24", Text14, QString());
    rule();
    sketch(3, 6000 * s, 5000 * s);
    output();
    printLine(c, 8900, s, {{80, QStringLiteral("F1 =  ") + lblf1lc->text() + force}});
    printLine(c, 9750, s, {{15, QStringLiteral("F4 = daf . F1")}, {80, QStringLiteral("F4 =  ") + lblf4lc->text() + force}});
    // The closing line is fixed here, since the sonic check is consulted for gas only.
    printLine(c, 11000, s, {{15, QStringLiteral("End of calculation")}});
    equationAt(eng ? "Picliqeng" : "Picliqsi", 900, 8500, 4500, 900);
  } else {
    // Four inputs, 400 apart instead of 300, and no orifice line; the rule and the output block
    // keep their common places.
    input(4200, "Label23", Text13, length);
    input(4600, "Label3", Text3, pressure);
    input(5000, "Label22", Text12, QString());
    input(5400, "Label24", Text14, QString());
    rule();
    // The disc diagram stands at 6000, 5000 twips, unscaled.
    sketch(4, 6000, 5000);
    equationAt(eng ? "rupcalceng" : "rupcalcsi", 1000, 8450, 4300, 400);
    output();
    printLine(c, 8550, s, {{80, QStringLiteral(" F = ") + Lblfrup->text() + force}});
    printLine(c, 9800, s, {{15, QStringLiteral("End of calculation")}});
  }
  // Closes the page begun by startReportPage. All cases run through to here, so a return added in
  // a branch would skip it.
  app::endReportPage();
}
