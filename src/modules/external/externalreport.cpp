// The external pressure report: one page of inputs, factor source, heavy-wall
// stresses, stiffener section and picture, and results, as the window shows
// them. Lines sit at base twips times the page scale plus unscaled offsets;
// the picture is drawn black only at its fixed page place.
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "modules/external/externalcaptionscalc.h"
#include "modules/external/vaccol1.h"

namespace {

constexpr int kZone = 0;  // an item that follows a zone step

struct Item {
  int column;  // print column, or kZone
  QString text;
};

class Page {
 public:
  Page(kit::Canvas& c, double scale) : c_(c), scale_(scale) {}
  void line(double base, int offsets, std::initializer_list<Item> items) {
    c_.setCurrentY(static_cast<float>(base * scale_ + offsets));
    c_.setCurrentX(c_.scaleLeft());
    for (const Item& it : items) {
      if (it.column == kZone)
        c_.nextZone();
      else
        c_.tab(it.column);
      c_.printText(it.text);
    }
    c_.newLine();
  }
  void bold(bool on) { c_.setFontBold(on); }

 private:
  kit::Canvas& c_;
  double scale_;
};

}  // namespace

void vaccol1::Hardcopy() {
  if (calcdone_.isEmpty()) {
    kit::msgBox(QString::fromLatin1(
                    "Printing is allowed only following calculation. No subsequent changes to input data may be "
                    "may prior to printing. If you have made an input change, simply run the calculation again."),
                kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
    return;
  }
  printReport();
}

void vaccol1::printReport() {
  auto cap = [this](const char* n) { return kit::control<QLabel>(this, n)->text(); };
  auto txt = [this](const char* n) { return kit::control<QLineEdit>(this, n)->text(); };
  const QString stiffName = QString::fromLatin1(external::kStiff);
  // The stiffener table as `stiff` shows it (its captions start at "0").
  auto st = [&](int n) {
    const QString l = QStringLiteral("Label%1").arg(n);
    return sheet_.has(stiffName, l) ? sheet_.text(stiffName, l) : QStringLiteral("0");
  };
  int S = 0, K = 0, N = 0;  // source, stiffener and note offsets, twips

  const double scale =
      app::startReportPage(QStringLiteral("PIPE DESIGN FOR EXTERNAL PRESSURE TO ASME VIII Div. 1 (2013) UG-28 and 29"));
  kit::PagePrinter& printer = kit::printer();
  kit::Canvas& c = printer.page();
  Page p(c, scale);

  p.line(1850, 0, {{15, Text11->text()}});
  p.line(2175, 0, {{15, Text12->text()}});
  // Before a save the label holds its own caption, no file name.
  const QString file = kit::filePathShown(Label79) == QLatin1String("File name") ? QString() : kit::filePathShown(Label79);
  p.line(2500, 0, {{15, QStringLiteral("File name: ") + file}});
  p.bold(true);
  p.line(3000, 0, {{14, QStringLiteral("INPUT DATA:")}});
  p.bold(false);
  p.line(3500, 0, {{15, cap("Label1")}, {44, txt("Text1")}, {55, cap("Label38")}, {73, cap("Label5")},
                   {102, txt("Text3")}, {114, cap("Label39")}});
  p.line(3825, 0, {{15, cap("Label30")}, {44, txt("ca")}, {55, cap("Label44")}, {73, cap("Label40")},
                   {102, txt("tol")}, {114, cap("Label45")}});
  p.line(4150, 0, {{15, cap("Label2")}, {44, txt("Text2")}, {55, cap("Label46")}, {73, cap("Label107")},
                   {102, txt("Text6")}, {114, cap("Label47")}});
  if (Optnostiff->value())
    p.line(4475, 0, {{15, cap("Label91")}, {44, txt("Text5")}, {55, cap("Label48")}});
  else
    p.line(4475, 0, {{15, cap("Label91")}, {44, txt("Text5")}, {55, cap("Label48")}, {73, cap("Label37")},
                     {102, txt("extpresin")}, {114, cap("Label49")}});

  if (Optstdab->value()) {
    if (Option1->value()) chartName_ = QStringLiteral("G and CS-2");
    if (Option2->value()) chartName_ = QStringLiteral("G and HA-1");
    if (Option3->value()) chartName_ = QStringLiteral("G and HA-2");
    p.line(4800, 0, {{15, cap("Label36") + QStringLiteral(":  Factors extracted from ASME II Subpart 3, Chart ") +
                              chartName_}});
  }
  if (Optuserab->value()) {
    p.line(4800, 0, {{15, cap("Label36") + QStringLiteral(":  Factors defined by User.")},
                     {73, QStringLiteral("Name:")},
                     {83, Text13->text()},
                     {95, QStringLiteral("Ref. ASME II Subpart 3")}});
    p.line(5125, 0, {{73, Label32->text()}, {83, Text9->text()}});
    p.line(5450, 0, {{73, Label33->text()}, {83, Text10->text()}});
    S = 975;
  }
  if (heavywall_) {
    // Below the source lines, with room of their own for what follows.
    p.line(5125, S, {{15, QStringLiteral("HEAVY WALL CALCULATION, ref UG-28 (c).")}});
    p.line(5450, S, {{15, cap("Label120")}, {30, txt("Text7")}, {40, cap("Label50")}});
    p.line(5775, S, {{15, cap("Label121")}, {30, txt("Text8")}, {40, cap("Label51")}});
    S += 975;
  }

  const double pictureLeft = 1600 + 4680;  // the printer origin moved 1600 twips left of the window's place
  if (Optstandard->value()) {
    p.bold(true);
    p.line(4975, S, {{14, QStringLiteral("STANDARD SECTION STIFFENER:")}});
    p.bold(false);
    p.line(5475, S, {{15, cap("Label111")}, {50, txt("useri")}, {62, cap("Label52")}});
    p.line(5800, S, {{15, cap("Label110")}, {50, txt("usera")}, {62, cap("Label53")}});
    p.line(6125, S, {{15, cap("Label112")}, {50, txt("usery")}, {62, cap("Label54")}});
    p.line(6450, S, {{15, cap("Label113")}, {50, txt("userx")}, {62, cap("Label55")}});
    p.line(6775, S, {{15, QStringLiteral("Values above are for the stiffener only.")}});
    p.line(7100, S, {{15, QStringLiteral("In calculation: ") + Label62->text()}});
    K = 2775;
    const double T = Optstdab->value() ? -3800 : -4200;
    // The drawing's own title row stays on the screen.
    printer.drawPicture(pictureLeft, 1680 - T + 750, picuserplot2->widthTwips(), picuserplot2->heightTwips() - 750,
                        [](kit::Canvas& pc) {
                          pc.setScale(0, 750, pc.scaleWidth(), pc.scaleHeight());
                          drawStandardSections(pc, false);
                        });
  } else if (Optcustom->value()) {
    S += 175;
    p.bold(true);
    p.line(4975, S, {{14, QStringLiteral("USER DEFINED STIFFENER:")}});
    p.bold(false);
    p.line(5475, S, {{30, QStringLiteral("x")}, {40, QStringLiteral("y")}, {50, QStringLiteral("y-bar")},
                     {60, QStringLiteral("inertia")}});
    p.line(5800, S, {{30, st(47)}, {40, st(48)}, {50, st(50)}, {60, st(52)}});
    const char* areas[4] = {"Area 4", "Area 3", "Area 2", "Area 1"};
    for (int k = 0; k < 4; ++k) {
      const int a = 3 - k;  // area 4 at the top, the wall at the bottom
      p.line(6125 + 325 * k, S, {{15, QString::fromLatin1(areas[k])}, {30, st(11 + a)}, {40, st(15 + a)},
                                 {50, st(23 + a)}, {60, st(31 + a)}});
    }
    p.line(7425, S, {{15, QStringLiteral("In calculation: ") + Label62->text()}});
    p.line(7750, S, {{15, QStringLiteral("Dimension 'y-bar' is the distance from base-line to")}});
    p.line(7950, S, {{15, QStringLiteral("centroid of each element.")}});
    K = 3750;
    const double T = Optstdab->value() ? -5000 : -5500;
    printer.drawPicture(pictureLeft, 1680 - T, Picuserplot->widthTwips(), Picuserplot->heightTwips(),
                        [this](kit::Canvas& pc) { drawUserPlot(pc, true); });
  }

  S += 175;
  const int SK = S + K;
  p.bold(true);
  p.line(4975, SK, {{14, QStringLiteral("OUTPUT DATA and FACTORS:")}});
  p.bold(false);
  if (ldolimit_ == 50) {
    p.line(5475, SK, {{15, QString::fromLatin1(external::kLdoNote)}});
    N = 325;
  }
  const int SKN = SK + N;
  const std::pair<const char*, const char*> ratios[4] = {
      {"Label99", "Label6"}, {"Label104", "Label98"}, {"Label9", "Label4"}, {"Label95", "Label96"}};
  for (int k = 0; k < 3; ++k)
    p.line(5800 + 325 * k, SKN, {{15, cap(ratios[k].first)}, {kZone, {}}, {29, {}}, {kZone, cap(ratios[k].second)}});
  // Factor B with its unit, as the window shows it.
  p.line(5800 + 325 * 3, SKN,
         {{15, cap(ratios[3].first)}, {kZone, {}}, {29, {}}, {kZone, cap(ratios[3].second)}, {kZone, lblbunit->text()}});
  p.bold(true);
  if (Optnostiff->value()) {
    p.line(7275, SKN, {{14, QStringLiteral("Maximum Allowable External Pressure: ")}, {57, Label106->text()},
                       {kZone, Label66->text()}});
    p.line(7600, SKN, {{57, Label68->text()}, {kZone, Label67->text()}});
    if (pallow_ > 0 && pallow_ < 15) {
      p.line(7925, SKN, {{14, QStringLiteral("WARNING  -  ")},
                         {30, QStringLiteral("ALLOWABLE EXTERNAL PRESSURE IS CLOSE TO, OR BELOW ATMOSPHERIC PRESSURE.")}});
      p.line(8250, SKN, {{30, QStringLiteral("This may indicate that a thicker wall or reinforcement is required.")}});
      p.line(8575, SKN, {{15, QStringLiteral("End")}});
    }
  } else {
    p.line(7275, SKN, {{14, Label26->text()}, {40, Label25->text()}, {55, Label28->text()}, {65, Label69->text()}});
    p.line(7600, SKN, {{40, Label27->text()}, {55, Label29->text()}, {65, Label69->text()}});
    if (!external::inertiaAcceptable(result_))
      p.line(8250, SKN, {{14, QString::fromLatin1(external::kNotAcceptable)}});
    else
      p.line(7925, SKN, {{14, QString::fromLatin1(external::kAcceptable)}});
    p.line(8575, SKN, {{15, QStringLiteral("End")}});
  }
  p.bold(false);
  app::endReportPage();
}
