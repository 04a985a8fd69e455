// The pipe support report (Hardcopy): one page, the trunnion body or the
// riser / stack body. It prints the window's texts and result captions as
// they stand and computes nothing but the minimum-wall display of the riser.
// Vertical places are twips times the page scale, horizontal places print
// columns of the current font.
#include <QLabel>
#include <algorithm>
#include <string_view>
#include <QLineEdit>

#include "app/printdata.h"
#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"
#include "kit/units.h"
#include "kit/val.h"
#include "modules/supports/supports.h"
#include "modules/supports/supportscaptionscalc.h"

namespace {

struct Item {
  int column;
  QString text;
};

class Page {
 public:
  explicit Page(double scale) : s_(scale), c_(kit::printer().page()) {}
  void line(double y, std::initializer_list<Item> items) { line(y, std::vector<Item>(items)); }
  void line(double y, const std::vector<Item>& items) {
    c_.setCurrentY(static_cast<float>(y * s_));
    for (const Item& i : items) {
      c_.tab(i.column);
      c_.printText(i.text);
    }
    c_.newLine();
  }
  // A heading in 10 pt bold at column 11, then 8 pt regular and a blank line.
  void heading(double y, const QString& text) {
    c_.setFontSize(10);
    c_.setFontBold(true);
    line(y, {{11, text}});
    c_.setFontSize(8);
    c_.setFontBold(false);
    c_.print(QStringLiteral(" "));
  }
  kit::Canvas& canvas() { return c_; }
  double scale() const { return s_; }

 private:
  double s_;
  kit::Canvas& c_;
};

const QString kRule = QString(98, QLatin1Char('_'));
constexpr double kSketchBottom = 4300;  // twips, above the "INPUT DATA:" heading

}  // namespace

void Supports::Hardcopy() {
  auto text = [this](const char* n) { return kit::control<QLineEdit>(this, n)->text(); };
  auto cap = [this](const char* n) { return kit::control<QLabel>(this, n)->text(); };
  const bool trunnion = Opttrun->value();
  const bool stack = Optstack->value();
  QString title = kit::menuMailbox("progname");
  if (trunnion) title = QStringLiteral("PIPE SUPPORT TRUNNION STRESS CALCULATION");
  if (stack) title = QStringLiteral("RISER OR STACK TYPE SUPPORT STRESS CALCULATION");
  const auto* titles = kit::Forms::find<Printdata>();
  const QString t1 = titles ? titles->Txttitl1()->text() : title1->text();
  const QString t2 = titles ? titles->txttitl2()->text() : title2->text();

  Page p(app::startReportPage(title));
  kit::Canvas& c = p.canvas();
  // Before the first save the label holds its placeholder: no file to name.
  const QString file = kit::filePathShown(filename) == QLatin1String(kNoFile) ? QString() : kit::filePathShown(filename);
  p.line(1850, {{15, file.isEmpty() ? file : QStringLiteral("File Name: ") + file}});
  c.setFontName(QStringLiteral("Arial"));
  c.print(QStringLiteral(" "));
  c.setFontSize(8);
  c.setFontBold(false);
  p.line(2100, {{15, t1}});
  p.line(2400, {{15, t2}});
  p.line(2700, {{15, QString()}});
  // The sketch to the right of the title lines, shrunk where its own size
  // would run into the input data below it.
  const kit::PictureBox* picture = trunnion ? Picture1 : Picture2;
  const double top = trunnion ? 2550 : 2750;
  const double fit = std::min(1.0, (kSketchBottom - top) * p.scale() / picture->heightTwips());
  kit::printer().drawPicture(3750 * p.scale(), top * p.scale(), picture->widthTwips() * fit,
                             picture->heightTwips() * fit, picture->drawing());
  p.heading(4400, QStringLiteral("INPUT DATA:"));

  const QString two = QStringLiteral("  ");
  auto in = [&](const char* box, const char* unit) { return text(box) + two + cap(unit); };
  // A result block: the caption label, the value caption, a blank, the unit.
  // A value's pattern leads with a blank where the sign would stand; a
  // negative value ("- 1.76") gets the blank here, so it never runs into its
  // caption's "=".
  auto block = [&](const char* label, const char* value, const char* unit) {
    const QString v = cap(value);
    const QString gap = v.startsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
    return cap(label) + gap + v + QStringLiteral(" ") + cap(unit);
  };

  if (trunnion) {
    p.line(5100, {{15, QStringLiteral("PARENT PIPE:")}, {37, QStringLiteral("Outside Diameter  ")}, {62, QStringLiteral("Dp")},
                  {67, in("pipedo", "Label15")}, {87, QStringLiteral("TRUNNION:")},
                  {102, QStringLiteral("Outside Diameter  ")}, {127, QStringLiteral("Dt")}, {132, in("trundo", "Label19")}});
    p.line(5300, {{37, QStringLiteral("Wall Thickness      ")}, {62, QStringLiteral("Tp")}, {67, in("Pipewt", "Label16")},
                  {102, QStringLiteral("Wall Thickness   ")}, {127, QStringLiteral("Tt")}, {132, in("trunwt", "Label20")}});
    p.line(5500, {{37, QStringLiteral("Corrosion Allw.    ")}, {62, QStringLiteral("ca")}, {67, in("pipeca", "Label17")},
                  {102, QStringLiteral("Mill Tolerance   ")}, {127, QStringLiteral("mtt")}, {132, in("trunmt", "Label21")}});
    p.line(5700, {{37, QStringLiteral("Mill Tolerance        ")}, {62, QStringLiteral("mtp")}, {67, in("pipemt", "Label18")},
                  {102, QStringLiteral("Trunnion Length")}, {127, QStringLiteral("Lt")}, {132, in("trunlen", "Label30")}});
    p.line(5900, {{37, QStringLiteral("Design Pressure   ")}, {62, QStringLiteral("P")}, {67, in("pres", "Label25")}});
    p.line(6100, {{37, QStringLiteral("Hot Allowable Stress ")}, {62, QStringLiteral("Sh")}, {67, in("allstr", "Label28")}});
    p.line(6400, {{15, QStringLiteral("APPLIED LOADS:")}, {37, QStringLiteral("Longitudinal ")}, {62, QStringLiteral("FL")},
                  {67, in("ffl", "Label22")}, {87, QStringLiteral("DETAILS:")},
                  {102, QStringLiteral("Reinforcing Pad Thk")}, {127, QStringLiteral("Tr")}, {132, in("tr", "Label26")}});
    p.line(6600, {{37, QStringLiteral("Circumferential  ")}, {62, QStringLiteral("FC")}, {67, in("ffc", "Label23")},
                  {102, QStringLiteral("Weld Leg        ")}, {127, QStringLiteral("Lw")}, {132, in("lw", "Label27")}});
    p.line(6800, {{37, QStringLiteral("Axial (direct)  ")}, {62, QStringLiteral("FA")}, {67, in("ffa", "Label24")}});
    p.line(7000, {{15, kRule}});
    p.heading(7300, QStringLiteral("CALCULATED RESULTS:"));
    p.line(7500, {{15, QString()}});
    p.line(7700, {{15, QStringLiteral("GLOBAL STRESS:")}, {37, cap("Label52")}, {102, cap("Label73")}});
    p.line(8000, {{37, block("Label53", "shforce", "Label86")}, {102, cap("Label58")}});
    p.line(8200, {{37, block("Label54", "secmod", "Label87")}, {102, cap("Label78")}});
    p.line(8400, {{37, block("Label168", "trarea", "Label169")}, {102, block("Label76", "sharea", "Label90")}});
    p.line(8700, {{37, cap("Label55") + cap("Label67")}, {102, cap("Label69")}});
    p.line(8900, {{37, block("Label75", "trstr", "Label88")}, {102, cap("Label66")}});
    // The trunnion's direct stress and its sum with the bending, the row
    // held to Sh.
    p.line(9100, {{37, block("Label170", "traxial", "Label171")}, {102, block("Label65", "shstr", "Label91")}});
    p.line(9300, {{37, block("Label172", "trtotal", "Label173")}});
    p.line(9400, {{102, cap("Label59")}});
    p.line(9500, {{37, cap("Label56")}});
    p.line(9600, {{102, block("Label77", "shrallw", "Label92")}});
    p.line(9700, {{37, block("Label79", "trallw", "Label89")}});
    p.line(9900, {{37, cap("Label68")}});
    // The weld's resultant check under the two global columns: its heading,
    // bending modulus and resultant stress with their formulas.
    p.line(10200, {{37, cap("Label163")}});
    p.line(10400, {{37, block("Label164", "weldmod", "Label165")}});
    p.line(10600, {{37, block("Label166", "weldstr", "Label167")}});
    p.line(10900, {{15, QStringLiteral("LOCAL STRESS:")}});
    p.line(10900, {{37, cap("Label60")}, {102, cap("Label36")}});
    p.line(11100, {{37, block("Label33", "piper", "Label61")}, {102, block("Label37", "calcffl", "Label62")}});
    p.line(11300, {{37, block("Label34", "trunr", "Label61")}, {102, block("Label38", "calcffc", "Label62")}});
    p.line(11500, {{37, block("Label35", "corrpip", "Label61")}, {102, block("Label39", "calcffa", "Label62")}});
    p.line(11800, {{37, cap("Label40")}, {102, cap("Label43")}});
    p.line(12000, {{37, block("Label42", "calcscp", "Label63")}, {102, cap("Label51")}});
    p.line(12200, {{37, block("Label41", "calcslp", "Label63")}, {102, block("Label44", "calcsl", "Label64")}});
    p.line(12400, {{37, cap("Label47")}, {102, block("Label45", "calcsc", "Label64")}});
    p.line(12600, {{37, block("Label48", "slcom", "Label70")}, {102, block("Label46", "calcsa", "Label64")}});
    p.line(12800, {{37, block("Label49", "sccom", "Label70")}, {102, cap("Label50")}});
    p.line(13000, {{102, block("Label72", "salcom", "Label70")}});
    p.line(13200, {{15, kRule}});
    p.heading(13500, QStringLiteral("SUMMARY:"));
    // The pad's edge weld to the pipe is no input and no check here.
    p.line(13700, {{15, kit::Val(trField->text()) > 0
                            ? QStringLiteral("REINFORCING PAD SPECIFIED.  ") + QString::fromLatin1(supports::kPadWeldNotChecked) +
                                  QLatin1Char('.')
                            : QStringLiteral("REINFORCING PAD NOT SPECIFIED.")}});
    if (legwarn->isVisibleTo(this)) p.line(13900, {{15, legwarn->text()}});
    // With a pad the local verdict is the root's, and says so beside it.
    if (padedge->isVisibleTo(this)) p.line(14100, {{15, lblsummary1->text()}, {42, padedge->text()}});
    else p.line(14100, {{15, lblsummary1->text()}});
    p.line(14300, {{15, lblsummary2->text()}});
    p.line(14600, {{15, QStringLiteral("End of Calculation")}});
  }

  if (stack) {
    p.line(5100, {{15, QStringLiteral("PARENT PIPE:")}, {37, QStringLiteral("Outside Diameter  ")}, {62, QStringLiteral("Dp")},
                  {67, in("pipedo", "Label15")}});
    p.line(5300, {{37, QStringLiteral("Wall Thickness      ")}, {62, QStringLiteral("Tp")}, {67, in("Pipewt", "Label16")}});
    p.line(5500, {{37, QStringLiteral("Corrosion Allw.    ")}, {62, QStringLiteral("ca")}, {67, in("pipeca", "Label17")}});
    p.line(5700, {{37, QStringLiteral("Mill Tolerance        ")}, {62, QStringLiteral("mtp")}, {67, in("pipemt", "Label18")}});
    p.line(5900, {{37, QStringLiteral("Design Pressure   ")}, {62, QStringLiteral("P")}, {67, in("pres", "Label25")}});
    // The riser's allstr holds the hot yield stress Sy (its window prompt).
    p.line(6100, {{37, QStringLiteral("Hot Yield Stress ")}, {62, QStringLiteral("Sy")}, {67, in("allstr", "Label28")}});
    p.line(6400, {{15, QStringLiteral("SUPPORT DATA:")}, {37, QStringLiteral("No.of Support Points:")},
                  {62, bracknum->text()}});
    const std::pair<const char*, std::pair<const char*, const char*>> support[] = {
        {"Label84", {"dima", "Label94"}}, {"Label93", {"dimb", "Label95"}}, {"Label85", {"dimc", "Label96"}},
        {"Label83", {"thk1", "Label97"}}, {"Label81", {"thk2", "Label98"}}, {"Label99", {"vertfor", "Label100"}}};
    double y = 6600;
    for (const auto& [label, box] : support) {
      std::vector<Item> items{{37, cap(label)}, {76, text(box.first) + QStringLiteral(" ") + cap(box.second)}};
      if (box.first == std::string_view("vertfor") && supports::actsUpward(kit::Val(text(box.first))))
        items.push_back({90, QString::fromLatin1(supports::kUpwardLoad)});
      p.line(y, items);
      y += 200;
    }
    p.line(7800, {{15, kRule}});
    p.heading(8400, QStringLiteral("CALCULATED RESULTS:"));

    const supports::StackResult r = lastStack_.value_or(supports::StackResult{});
    const bool si = Optsi->value();
    const double mm = kit::units::kMmPerIn;
    const QString radius = si ? kit::Format(r.rm * mm, QStringLiteral(" ####.##")) + QStringLiteral(" mm.")
                              : kit::Format(r.rm, QStringLiteral(" ####.##")) + QStringLiteral(" in.");
    const QString wall = si ? kit::Format(r.tc * mm, QStringLiteral(" ###.##")) + QStringLiteral(" mm.")
                            : kit::Format(r.tc, QStringLiteral(" ##.###")) + QStringLiteral(" in.");
    p.line(8700, {{15, QStringLiteral("Local data:")}, {37, QStringLiteral("Min. Pipe Wall Radius:")}, {62, radius}});
    p.line(8900, {{37, QStringLiteral("Min. Pipe Wall Thk.:")}, {62, wall}});
    p.line(9200, {{37, QStringLiteral("Factors:")}, {62, QStringLiteral("  k1h")}, {77, QStringLiteral("  k1m")},
                  {92, QStringLiteral("  k2h")}, {107, QStringLiteral("  k2m")}});
    p.line(9400, {{62, supports::printedNumber(r.k.k1h)}, {77, supports::printedNumber(r.k.k1m)},
                  {92, supports::printedNumber(r.k.k2h)}, {107, supports::printedNumber(r.k.k2m)}});
    const QString u2 = si ? QStringLiteral("(mm2)") : QStringLiteral("(in.2)");
    const QString u3 = si ? QStringLiteral("(mm3)") : QStringLiteral("(in.3)");
    const QString u4 = si ? QStringLiteral("(mm4)") : QStringLiteral("(in.4)");
    p.line(9800, {{15, QStringLiteral("Stiffening Ring / Wall:")}, {45, QStringLiteral("Sum A ") + u2},
                  {65, QStringLiteral("Sum M ") + u3}, {85, QStringLiteral("Sum Ix ") + u4},
                  {105, QStringLiteral("Sum Iq ") + u4}});
    p.line(10100, {{15, QStringLiteral("                  Pipe Wall:")}, {45, cap("Label115")}, {65, cap("Label112")},
                   {85, cap("Label134")}, {105, cap("Label117")}});
    p.line(10300, {{15, QStringLiteral("                  Pipe Ring:")}, {45, cap("Label111")}, {65, cap("Label138")},
                   {85, cap("Label136")}, {105, cap("Label113")}});
    p.line(10500, {{15, QStringLiteral("       Summed Values:")}, {45, cap("Label116")}, {65, cap("Label133")},
                   {95, cap("Label118")}});
    p.line(10900, {{15, QStringLiteral("Component Stress:")}, {47, cap("Label102") + cap("Label137")},
                   {67, cap("Label104") + cap("Label135")}, {87, cap("Label107") + cap("Label105")},
                   {107, cap("Label140")}});
    p.line(11100, {{47, cap("Label108")}, {67, cap("Label108")}, {87, cap("Label108")}, {107, cap("Label108")}});
    p.line(11400, {{15, QStringLiteral(" At Hanger Location:")}, {45, cap("Label142")}, {65, cap("Label141")},
                   {85, cap("Label143")}, {105, cap("Label114")}});
    p.line(11600, {{15, QStringLiteral("            At Mid Point:")}, {45, cap("Label144")}, {65, cap("Label145")},
                   {85, cap("Label146")}, {105, cap("Label147")}});
    p.line(11800, {{15, QString::fromUtf8(supports::kWorstFace)}});
    p.line(12000, {{35, QStringLiteral("Max Shear Stress: Tmax = ") + QString::fromUtf8(supports::kMaxShearFormula) +
                              QStringLiteral(" ")},
                   {90, QStringLiteral("Tmax = ") + cap("Label155") + QStringLiteral(" ") + cap("Label156")}});
    p.line(12300, {{35, QStringLiteral("Allowable Shear Stress: Talw = (1 / 3) Sy")},
                   {90, QStringLiteral("Talw   = ") + cap("Label158") + QStringLiteral(" ") + cap("Label159")}});
    p.line(12600, {{15, kRule}});
    p.heading(12900, QStringLiteral("SUMMARY:"));
    p.line(13200, {{15, Label80->text()}});
    if (r.hangerflag) p.line(13400, {{15, QStringLiteral("EXCESSIVE STRESS AT HANGER LOCATION.")}});
    if (r.midflag) p.line(13600, {{15, QStringLiteral("EXCESSIVE STRESS AT MID-POINT LOCATION.")}});
    if (r.shearflag) p.line(13800, {{15, QStringLiteral("EXCESSIVE COMBINED MAX SHEAR STRESS.")}});
    if (!r.hangerflag && !r.midflag && !r.shearflag)
      p.line(13400, {{15, QStringLiteral("Calculated Stresses are ACCEPTABLE.")}});
    p.line(14000, {{15, QStringLiteral("End of Calculation")}});
  }

  app::endReportPage();
  kit::Forms::unload(QStringLiteral("Printdata"));
}
