#include "flange/reports/copyplots.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "app/formmain.h"
#include "app/printcontrol.h"
#include "app/reportpage.h"
#include "flange/reports/blindreport.h"
#include "flange/reports/fullfacereport.h"
#include "flange/reports/keydiagrams.h"
#include "flange/results/asmeout1.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"

namespace flange {

namespace {
std::map<FlangeReport, ReportRoutine>& routines() {
  static std::map<FlangeReport, ReportRoutine> r{{FlangeReport::Hardcopy, Hardcopy},
                                                 {FlangeReport::hardcopyflat, hardcopyflat},
                                                 {FlangeReport::Hardcopyasmediv2, Hardcopyasmediv2},
                                                 {FlangeReport::hardcopycen, hardcopycen},
                                                 {FlangeReport::hardcopyfullwnasme, hardcopyfullwnasme},
                                                 {FlangeReport::hardcopyfullflatasme, hardcopyfullflatasme},
                                                 {FlangeReport::hardcopyfullbs5500, hardcopyfullbs5500},
                                                 {FlangeReport::hardcopyfullcen, hardcopyfullcen}};
  return r;
}
}  // namespace

void registerFlangeReport(FlangeReport r, ReportRoutine routine) { routines()[r] = std::move(routine); }

ReportRoutine flangeReport(FlangeReport r) {
  const auto it = routines().find(r);
  return it == routines().end() ? ReportRoutine() : it->second;
}

namespace {
// The flange family a report routine prints, in the words of the design window.
QString familyWords(FlangeReport r) {
  switch (r) {
    case FlangeReport::hardcopycen: return QStringLiteral("weld-neck and slip-on flanges to EN 13445-3");
    case FlangeReport::hardcopyfullcen: return QStringLiteral("full-face flanges to EN 13445-3");
    case FlangeReport::hardcopyfullbs5500: return QStringLiteral("full-face flanges to PD 5500");
    case FlangeReport::hardcopyfullwnasme:
      return QStringLiteral("full-face weld-neck and slip-on flanges to ASME VIII Div. 1 (Appendix Y)");
    case FlangeReport::hardcopyfullflatasme:
      return QStringLiteral("full-face flat-plate flanges to ASME VIII Div. 1 (Appendix Y)");
    case FlangeReport::Hardcopyasmediv2: return QStringLiteral("flanges to ASME VIII Div. 2");
    case FlangeReport::Hardcopy: return QStringLiteral("weld-neck and slip-on flanges");
    case FlangeReport::hardcopyflat: return QStringLiteral("flat-plate flanges");
    case FlangeReport::None: break;
  }
  return {};
}
}  // namespace

QString printRefusal(const CaseOptions& o) {
  const FlangeReport r = reportFor(o);
  if (r == FlangeReport::None)
    return QStringLiteral("There is no printed report for a lap joint flange under this design code: "
                          "lap joint flanges are reported under ASME VIII-2 only. Nothing was printed.");
  if (flangeReport(r)) return {};
  return QStringLiteral("The printed report for %1 is not available in this version of the program. "
                        "The results are shown on screen only; nothing was printed.")
      .arg(familyWords(r));
}

}  // namespace flange

namespace {

using flange::KeyDiagram;

using kit::Kind;

}  // namespace

copyplots* copyplots::openFor(const kit::Run& run) {
  if (auto* open = kit::Forms::find<copyplots>(); open && !(open->openedFromRun() == run)) kit::Forms::unload(open);
  copyplots* p = kit::form<copyplots>();
  p->openedFrom(run);
  p->setSource(std::make_shared<flange::WindowSource>(run));
  return p;
}

copyplots::copyplots() : kit::Form(QString::fromLatin1(kName)), src_(std::make_shared<flange::WindowSource>()) {
  setWindowTitle(QStringLiteral("Printed Output Processor"));
  // The layout in twips is made for 8-point captions.
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);
  const char* largeNames[] = {"Picwnrf", "picsorf", "Picflat", "Picwnff", "Picsoff"};
  const char* smallNames[] = {"picsmlwnrf", "picsmlsorf", "picsmlflat", "picsmlwnff", "picsmlsoff"};
  // The key diagram of each case, large on the window and small on the page.
  for (int i = 0; i < 5; ++i) {
    const auto d = KeyDiagram(i);
    large_[i] = kit::build<kit::PictureBox>(this, {largeNames[i], Kind::Picture, "", 240, 4200, 3615, 3255,
                                                   {.hidden = true}});
    large_[i]->setDrawing([d](kit::Canvas& c) { flange::drawKeyDiagram(c, d); });
    small_[i] = kit::build<kit::PictureBox>(this, {smallNames[i], Kind::Picture, "", 240, 8000,
                                                   flange::kKeyDiagramWidth, flange::kKeyDiagramHeight,
                                                   {.hidden = true}});
    small_[i]->setDrawing([d](kit::Canvas& c) { flange::drawKeyDiagram(c, d); });
  }
  QGroupBox* frame = nullptr;
  kit::build(this, {
      {"Frame1", Kind::Frame, "Hard Copy Options", 4560, 240, 3495, 2430, {}, &frame},
      {"Command2", Kind::Button, "Copy Plots and Text", 4500, 2880, 1800, 495, {}, &Command2_},
      {"Command1", Kind::Button, "Hard Copy Text", 6360, 2880, 1695, 495, {}, &Command1_},
      {"Command3", Kind::Button, "Cancel", 6360, 3600, 1695, 375, {}, &Command3_},
      // As wide as the key diagram above it: "Page 2 data + Geom. diagram" whole.
      {"assemble", Kind::Label, "  Assembling print files", 240, 3660, 3615, 255, {}, &assemble_},
      {"twopages", Kind::Label, "twopages", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &twopages_},
      {"scaleplots", Kind::Label, "scaleplots", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &scaleplots_},
  });
  kit::build(frame, {
      {"Label1", Kind::Label,
       "By default, all input, intermediate and output data will be hard copied together with the geometry key "
       "diagram as shown to the left.",
       240, 360, 3015, 855, {.wrap = true}},
      {"Label2", Kind::Label,
       "If required the two scale plots may also be copied. This may take several seconds.", 240, 1320, 3015, 1095,
       {.wrap = true}},
  });
  connect(Command1_, &QPushButton::clicked, this, &copyplots::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &copyplots::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &copyplots::Command3_Click);
}

void copyplots::formLoad() {
  setHeightTwips(3960);
  setWidthTwips(8490);
  kit::centreOnMenu(this);
  assemble_->hide();
  showCase();
}

void copyplots::setSource(std::shared_ptr<flange::ReportSource> src) {
  src_ = std::move(src);
  showCase();
}

void copyplots::showCase() {
  const flange::CaseOptions o = flange::CaseOptions::of(*src_);
  int shown = -1;
  if (o.weldNeck) shown = int(KeyDiagram::WeldNeckRf);
  if (o.slipOn) shown = int(KeyDiagram::SlipOnRf);
  if (o.flatPlate) shown = int(KeyDiagram::FlatPlate);
  if (o.weldNeck && o.fullFace) shown = int(KeyDiagram::WeldNeckFf);
  if (o.slipOn && o.fullFace) shown = int(KeyDiagram::SlipOnFf);
  for (int i = 0; i < 5; ++i) {
    kit::placeTwips(large_[i], 240, i == shown ? 120 : 4200, 3615, 3255);
    large_[i]->setVisible(i == shown);
  }
}

void copyplots::doplot(double x, double y) {
  const KeyDiagram d = flange::printedDiagramFor(flange::CaseOptions::of(*src_));
  // Placed through the print control's position fields, as every printed picture is.
  printcontrol* pc = kit::form<printcontrol>();
  pc->printposx()->setText(QString::number(x, 'g', 9));
  pc->printposy()->setText(QString::number(y, 'g', 9));
  app::printpicture(kit::printer(), *small_[int(d)]);
}

bool copyplots::runPass(const QString& scaleplots, const QString& twopages, const QString& pagenum) {
  scaleplots_->setText(scaleplots);
  twopages_->setText(twopages);
  if (src_->gone()) {
    kit::msgBox(QString::fromLatin1(app::kRunClosed), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return false;
  }
  asmeout1* out = openedFromRun().window<asmeout1>();
  if (out) out->pagenum->setText(pagenum);
  const flange::CaseOptions o = flange::CaseOptions::of(*src_);
  if (const QString refusal = flange::printRefusal(o); !refusal.isEmpty()) {
    kit::msgBox(refusal, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return false;
  }
  const flange::ReportRoutine routine = flange::flangeReport(flange::reportFor(o));
  flange::PrintPass pass{scaleplots_->text(), twopages_->text(), out ? out->pagenum->text() : pagenum};
  routine(*src_, pass, [this](double x, double y) { doplot(x, y); });
  return true;
}

// The lower part of page 2: the results window's scale drawings or the
// matching blind report, each of which ends the document. Without either,
// the page gets its footer here, so no page is left unsent.
void copyplots::finishPageTwo() {
  asmeout1* out = openedFromRun().window<asmeout1>();
  const QString source = out ? out->p2source->text() : QString();
  if (source == QLatin1String("copyplots")) out->scaleplots();
  kit::Form* blind = kit::Forms::ofRun(openedFromRun(), QStringLiteral("blindflange"));
  if (source == QLatin1String("blind") && blind)
    flange::printblind(
        [blind](const QString& name) {
          QWidget* c = kit::control(blind, name);
          if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
          if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
          return QString();
        },
        *src_, [blind](const QString& name) { return blind->findChild<kit::PictureBox*>(name); });
  kit::PagePrinter& pr = kit::printer();
  if (pr.isPrinting()) {
    flange::ReportWriter w(pr.page(), pr.scaleHeight() / 15000.0);
    flange::pageTwoFooter(w);
    app::endReportPage();
  }
}

void copyplots::printRequest(const std::function<void()>& request) {
  // The run of the results it was opened from, as its source reads them.
  app::runReport(app::PrintedRun([src = src_] { return !src->gone(); }), request);
  kit::Forms::unload(QString::fromLatin1(printcontrol::kName));
  // A request never leaves a document half sent.
  if (kit::printer().isPrinting()) kit::printer().killDoc();
}

void copyplots::Command1_Click() {
  Command3_->setEnabled(false);
  assemble_->show();
  assemble_->setText(QStringLiteral("Page 1 data + Geom. diagram"));
  setEnabled(false);
  printRequest([this] { runPass(QStringLiteral("no"), QStringLiteral("no"), QStringLiteral("1")); });
  kit::Forms::unload(this);
}

void copyplots::Command2_Click() {
  assemble_->show();
  setEnabled(false);
  Command3_->setEnabled(false);
  assemble_->setText(QStringLiteral("Page 1 data + Geom. diagram"));
  printRequest([this] {
    // Page 2 only follows a page 1 that a report started.
    if (!runPass(QStringLiteral("no"), QStringLiteral("yes"), QStringLiteral("1"))) return;
    assemble_->setText(QStringLiteral("Page 2 data + Geom. diagram"));
    runPass(QStringLiteral("yes"), QStringLiteral("yes"), QStringLiteral("2"));
    finishPageTwo();
  });
  kit::Forms::unload(this);
}

void copyplots::Command3_Click() { kit::Forms::unload(this); }
