// The EN 1591 flange module's main window: dimension source, flange type,
// titles, the five panel buttons, the sketch of the part being edited, and
// Read, Write, Clear, Help, Calculator. Execute computes nothing.
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QGroupBox>
#include <QWindow>

#include "app/messagebox.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "flange/en1591/en1591.h"
#include "flange/en1591/en1591help.h"
#include "flange/en1591/en1591matdata.h"
#include "app/formmain.h"
#include "kit/canvas.h"
#include "kit/format.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "tables/standard/flangeb165.h"

using kit::Kind;

namespace {

// The position is in the scale the caller has already set on the canvas, so setScale must run
// before the first label is drawn.
void text(kit::Canvas& c, double x, double y, const QString& t) {
  c.moveTo(x, y);
  c.printText(t);
}

// Weld-neck flange half section, 100 x 100 units, with the body's symbols.
void drawWeldNeck(kit::Canvas& c) {
  // Every coordinate below counts in this 100-unit scale, so the sketch fits its picture box
  // whatever the box's size in twips.
  c.setScale(0, 0, 100, 100);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  c.line(20, 10, 20, 90);                       // bore d0
  c.line(20, 10, 30, 10);                        // pipe end e1
  c.line(30, 10, 30, 25);                        // parallel length L
  c.line(30, 25, 40, 50);                        // taper lH
  c.line(40, 50, 85, 50);                        // back of ring
  c.line(85, 50, 85, 80);                        // outside d4
  c.line(85, 80, 50, 80);                        // face
  c.line(50, 80, 50, 84);                        // raised face rf
  c.line(50, 84, 20, 84);
  // The hole runs from 62 to 70, so its centre is at 66, where the bolt circle line is drawn.
  c.box(62, 50, 70, 80);                         // bolt hole d5
  c.setDrawStyle(Qt::DashDotLine);
  c.line(66, 45, 66, 88);                        // bolt circle d3
  // Set back at once, so that the dash-dot style belongs to the centre line alone.
  c.setDrawStyle(Qt::SolidLine);
  text(c, 21, 4, QStringLiteral("e1"));
  text(c, 32, 15, QStringLiteral("L"));
  text(c, 37, 34, QStringLiteral("lH"));
  text(c, 42, 44, QStringLiteral("e2"));
  text(c, 87, 62, QStringLiteral("eF"));
  text(c, 52, 86, QStringLiteral("rf"));
  text(c, 30, 90, QStringLiteral("FD"));
  text(c, 5, 50, QStringLiteral("d0"));
  text(c, 22, 60, QStringLiteral("d1"));
  text(c, 64, 90, QStringLiteral("d3"));
  text(c, 87, 84, QStringLiteral("d4"));
  text(c, 71, 64, QStringLiteral("d5"));
}

void drawBolt(kit::Canvas& c) {
  c.setScale(0, 0, 100, 100);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  c.box(40, 10, 60, 20);                         // head
  c.box(45, 20, 55, 80);                         // shank ls
  c.box(38, 30, 62, 33);                         // spacer / washer
  c.box(40, 80, 60, 88);                         // nut
  // Runs from the underside of the head (20) to the face of the nut (80), the length labelled lBf
  // beside it.
  c.line(65, 20, 65, 80);
  text(c, 67, 48, QStringLiteral("lBf"));
  text(c, 30, 48, QStringLiteral("ls"));
  text(c, 64, 30, QStringLiteral("spacer / washer"));
  text(c, 30, 92, QStringLiteral("Bolt with shank"));
}

void drawFlatGasket(kit::Canvas& c) {
  c.setScale(0, 0, 100, 100);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  c.box(20, 45, 80, 55, Qt::darkGray, kit::Canvas::Box::Filled);
  // The two short lines stand on the gasket's edges at 20 and 80, to which the dGi and dGo labels
  // above them refer.
  c.line(20, 35, 20, 45);
  c.line(80, 35, 80, 45);
  text(c, 16, 28, QStringLiteral("dGi"));
  text(c, 76, 28, QStringLiteral("dGo"));
  text(c, 83, 47, QStringLiteral("eG"));
}

void drawSwGasket(kit::Canvas& c) {
  c.setScale(0, 0, 100, 100);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  // The winding is 16 units thick (42 to 58) and the ring 6 (47 to 53), both centred on 50, so the
  // sketch shows that eG(0,0) and eSR are different thicknesses.
  c.box(20, 42, 55, 58, Qt::darkGray, kit::Canvas::Box::Filled);  // winding
  c.box(55, 47, 85, 53);                                           // outer ring
  text(c, 16, 30, QStringLiteral("dGi"));
  text(c, 50, 30, QStringLiteral("dGo"));
  text(c, 80, 38, QStringLiteral("dSR"));
  text(c, 2, 48, QStringLiteral("eG(0,0)"));
  text(c, 87, 48, QStringLiteral("eSR"));
  text(c, 5, 66, QStringLiteral("Uncompressed gasket thk."));
  text(c, 50, 74, QStringLiteral("Outer ring thickness"));
}

void drawRtjGasket(kit::Canvas& c) {
  c.setScale(0, 0, 100, 100);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  c.line(10, 30, 40, 30);                        // flange face
  c.line(40, 30, 44, 42);                        // groove flank at phiG
  c.line(44, 42, 56, 42);                        // groove bottom
  c.line(56, 42, 60, 30);
  c.line(60, 30, 90, 30);
  // The ring straddles the flange face at 30 and ends at 38, short of the groove bottom at 42, so
  // the groove depth stays visible under it.
  c.box(44, 22, 56, 38, Qt::darkGray, kit::Canvas::Box::Filled);  // ring
  text(c, 46, 12, QStringLiteral("dGp"));
  text(c, 58, 22, QStringLiteral("eG"));
  text(c, 62, 38, QStringLiteral("Egrv"));
  text(c, 30, 44, QStringLiteral("Fmax"));
  text(c, 46, 45, QStringLiteral("Gw"));
  text(c, 36, 36, QStringLiteral("r2"));
  text(c, 40, 17, QStringLiteral("Rh"));
  text(c, 57, 45, QStringLiteral("ringc"));
  text(c, 2, 54, QStringLiteral("phi G      (23 deg for all"));
  text(c, 2, 59, QStringLiteral("ASME B16.5 flanges)"));
  text(c, 2, 68, QStringLiteral("Note ! Location of"));
  text(c, 2, 73, QStringLiteral("Phig differs from"));
  text(c, 2, 78, QStringLiteral("EN1591 diagram"));
  text(c, 2, 83, QStringLiteral("Fig. 3e"));
  text(c, 2, 92, QStringLiteral("dimn. eG is calculated by the program"));
}

// Builds one sketch, hidden, at the place all five share; only one may be shown at a time, which
// is why killplots runs before a sketch is shown. The gasket panel's showKind looks a sketch up by
// this same name, so a renamed one would no longer appear from there.
kit::PictureBox* picture(QWidget* parent, const char* name, double width, kit::CanvasDrawing draw) {
  auto* p = kit::build<kit::PictureBox>(parent, {name, Kind::Picture, "", 6840, 1680, width, 4575,
                                                  {.accessible = name, .hidden = true}});
  p->setDrawing(std::move(draw));
  return p;
}

// Callers here use the result without a null test, unlike that of kit::Forms::find, which they
// check first.
template <class T>
T* panel() {
  return kit::form<T>();
}

}  // namespace

// The window is built in three steps that must keep their order: the table of controls fills the
// member pointers, the sketches are added, and then the signals are connected through those
// pointers.
EN15912main::EN15912main() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("EN15912main"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(pal);
  QGroupBox *Framedatasource = nullptr, *Frame2 = nullptr, *Frame1 = nullptr;
  // Positions are in twips, and those of a row with .in count from the frame it names. Neither
  // dimension source starts checked, so the user has to choose one; Lap is disabled, which leaves
  // W. Neck as the flange type.
  kit::build(this, {
      {"Framedatasource", Kind::Frame, "Dimensions", 120, 120, 1215, 975, {}, &Framedatasource},
      {"Optstd", Kind::Option, "Standard", 120, 240, 1050, 255, {.in = "Framedatasource"}, &Optstd},
      {"Optuser", Kind::Option, "User", 120, 600, 855, 255, {.in = "Framedatasource"}, &Optuser},
      {"Frame2", Kind::Frame, "Flange Type", 120, 1200, 1215, 975, {}, &Frame2},
      {"Optwn", Kind::Option, "W. Neck", 120, 240, 975, 255, {.in = "Frame2", .checked = true}, &Optwn},
      {"Optlap", Kind::Option, "Lap ", 120, 600, 855, 255, {.in = "Frame2", .disabled = true}, &Optlap},
      {"Frame1", Kind::Frame, "Input Data", 120, 2280, 1215, 2775, {}, &Frame1},
      {"Commgasket", Kind::Button, "Gasket", 160, 360, 855, 375, {.in = "Frame1"}, &Commgasket},
      {"Commbody", Kind::Button, "Body", 160, 840, 855, 375, {.in = "Frame1"}, &Commbody},
      {"Commbolts", Kind::Button, "Bolts", 160, 1320, 855, 375, {.in = "Frame1"}, &Commbolts},
      {"Commloads", Kind::Button, "Loads", 160, 1800, 855, 375, {.in = "Frame1"}, &Commloads},
      {"Commsetup", Kind::Button, "Setup", 160, 2280, 855, 375, {.in = "Frame1"}, &Commsetup},
      {"Commtransfile", Kind::Button, "tranfile", 120, 5400, 1215, 375, {}, &Commtransfile},
      {"stdflg", Kind::Label, "stdflg", 120, 5880, 1215, 255,
       {.accessible = "Dimension source flag", .align = Qt::AlignHCenter}, &stdflg},
      {"titl1", Kind::Field, "Project / Description:", 6840, 120, 4575, 285,
       {.accessible = "Project / Description", .range = {kit::Quantity::Text}}, &titl1},
      {"titl2", Kind::Field, "Calculation Details:", 6840, 480, 4575, 285,
       {.accessible = "Calculation Details", .range = {kit::Quantity::Text}}, &titl2},
      {"filename", Kind::Label, "filename", 6840, 840, 4575, 255,
       {.accessible = "File name", .shape = QFrame::Box}, &filename},
      {"Label72", Kind::Label, "Flange type", 6840, 1200, 1575, 255,
       {.accessible = "Flange type", .align = Qt::AlignHCenter, .shape = QFrame::Box}, &Label72},
      // Wide enough for a rating of four figures ("2500 #") and a nominal
      // size in inches and fractions ("1 1/2  in. nominal").
      // Each says its unit in its own text ("2500 #", "1 1/2  in. nominal").
      {"Label73", Kind::Label, "Rating", 8520, 1200, 735, 255,
       kit::heardAs({.accessible = "Rating", .align = Qt::AlignHCenter, .shape = QFrame::Box}, {.unit = ""}), &Label73},
      {"Label74", Kind::Label, "Nominal bore", 9360, 1200, 2055, 255,
       kit::heardAs({.accessible = "Nominal bore", .align = Qt::AlignHCenter, .shape = QFrame::Box}, {.unit = ""}),
       &Label74},
      {"commcheck", Kind::Button, "Check", 6960, 6720, 615, 495, {}, &commcheck},
      {"Command1", Kind::Button, "Inter results", 7680, 6720, 1095, 495, {}, &Command1},
      {"Commexec", Kind::Button, "Execute", 6960, 7320, 735, 495, {}, &Commexec},
      {"Commhelp", Kind::Button, "Help", 7800, 7320, 615, 495, {}, &Commhelp},
      {"Commread", Kind::Button, "Read", 8520, 7320, 735, 495, {}, &Commread},
      {"Commwrite", Kind::Button, "Write", 9360, 7320, 735, 495, {}, &Commwrite},
      // The narrow calculator button keeps its whole caption in 7 pt.
      {"Commcalc", Kind::Button, "Calculator", 10140, 7320, 700, 495, {.pointSize = 7}, &Commcalc},
      {"Commclear", Kind::Button, "Clear", 10920, 7320, 735, 495, {}, &Commclear},
  });
  Picwn = picture(this, "Picwn", 4575, drawWeldNeck);
  Picbolts = picture(this, "Picbolts", 4695, drawBolt);
  Picflatgas = picture(this, "Picflatgas", 4575, drawFlatGasket);
  Picrtjgas = picture(this, "Picrtjgas", 4575, drawRtjGasket);
  Picswgas = picture(this, "Picswgas", 4575, drawSwGasket);
  // The size has to hold the outermost controls: Clear ends at 10920 + 735 = 11655 across and the
  // bottom buttons at 7320 + 495 = 7815 down.
  setWidthTwips(11736);
  setHeightTwips(8052);

  connect(Commbody, &QPushButton::clicked, this, &EN15912main::Commbody_Click);
  connect(Commbolts, &QPushButton::clicked, this, &EN15912main::Commbolts_Click);
  connect(Commgasket, &QPushButton::clicked, this, &EN15912main::Commgasket_Click);
  connect(Commloads, &QPushButton::clicked, this, &EN15912main::Commloads_Click);
  connect(Commsetup, &QPushButton::clicked, this, &EN15912main::Commsetup_Click);
  connect(Commclear, &QPushButton::clicked, this, &EN15912main::Commclear_Click);
  connect(Commtransfile, &QPushButton::clicked, this, &EN15912main::Commtransfile_Click);
  connect(Commexec, &QPushButton::clicked, this, &EN15912main::Commexec_Click);
  connect(commcheck, &QPushButton::clicked, this, &EN15912main::commcheck_Click);
  connect(Commread, &QPushButton::clicked, this, &EN15912main::Commread_Click);
  connect(Commwrite, &QPushButton::clicked, this, &EN15912main::Commwrite_Click);
  connect(Commhelp, &QPushButton::clicked, this, &EN15912main::Commhelp_Click);
  connect(Commcalc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Optstd, &kit::OptionButton::Click, this, &EN15912main::Optstd_Click);
  connect(Optuser, &kit::OptionButton::Click, this, &EN15912main::Optuser_Click);
}

void EN15912main::formLoad() {
  kit::centreOnMenu(this);
  // The body panel goes first because the others copy its corner when they are activated
  // (placeAtBody).
  auto* body = panel<EN15912body>();
  body->show();
  body->formActivate();  // at its place on the main window from the start
  panel<EN15912bolts>();
  panel<EN15912gasket>();
  panel<EN15912loads>();
  panel<EN15912setup>();
  kit::Forms::load<EN15912tranfile>()->hide();
  kit::form<check>();
  // Clearing writes to all five panels, so it waits until they are loaded. It also gives the
  // titles, file name and flange labels their starting texts.
  Commclear_Click();
  killplots();  // the gasket panel's flat layout at its load shows no sketch yet
}

void EN15912main::showEvent(QShowEvent* e) {
  kit::Form::showEvent(e);
  placePanels();
}

void EN15912main::moveEvent(QMoveEvent* e) {
  kit::Form::moveEvent(e);
  placePanels();
}

// Shown or moved (a window manager gives the window its frame only once it
// is shown), the window takes its panels along to their places on it.
void EN15912main::placePanels() {
  // A window not yet shown has no settled frame to place the panels by; showEvent calls again once
  // it has one.
  if (!isVisible()) return;
  auto* body = kit::Forms::find<EN15912body>();
  // Placed before the loop, since formActivate of the other panels moves them to the corner the
  // body panel has at that moment.
  if (body) body->placeOnMain();
  // The order is fixed: the choice of the top panel below picks bolts, gasket, loads and setup by
  // the indexes 1 to 4. An entry is null when its panel is not loaded.
  const QList<En1591Panel*> panels{body, kit::Forms::find<EN15912bolts>(), kit::Forms::find<EN15912gasket>(),
                                   kit::Forms::find<EN15912loads>(), kit::Forms::find<EN15912setup>()};
  for (En1591Panel* p : panels) {
    if (!p) continue;
    // A hidden panel is left alone, as showPanel places it when it is next opened. For the bolts
    // panel formActivate also hides the list of bolt-up methods, so moving the main window closes
    // that list.
    if (p != body && p->isVisible()) p->formActivate();
    // A window manager stacks a window's transients above it: the panels
    // never go under the main window, the first shown included.
    winId();
    // Asking for winId makes Qt create the native window; before that windowHandle() is null and
    // no transient parent can be set.
    p->winId();
    if (p->windowHandle() && windowHandle()) p->windowHandle()->setTransientParent(windowHandle());
  }
  // The panel in use on top; on opening that is the body panel.
  En1591Panel* current = body;
  // An empty currentpanel_ matches none of these names and leaves the body panel as the choice, as
  // "body" does.
  if (currentpanel_ == QLatin1String("bolts")) current = panels[1];
  else if (currentpanel_ == QLatin1String("gasket")) current = panels[2];
  else if (currentpanel_ == QLatin1String("loads")) current = panels[3];
  else if (currentpanel_ == QLatin1String("setup")) current = panels[4];
  // A panel that is hidden or not loaded is not raised, so placing the panels never opens one.
  if (current && current->isVisible()) current->raise();
}

bool EN15912main::queryUnload(CloseReason) {
  // The question comes before any form is unloaded, so after a refusal the whole module is still
  // there with its entries.
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : {EN15912body::kName, EN15912bolts::kName, EN15912gasket::kName, EN15912loads::kName,
                        EN15912setup::kName, EN15912tranfile::kName, EN1591matdata::kName, "Calculator",
                        "Filemanager", flangeb165::kName})
    kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}

// The sketches lie on top of each other, so all five are hidden before one is shown. The gasket
// panel calls this too when its kind changes.
void EN15912main::killplots() {
  for (auto* p : {Picwn, Picrtjgas, Picflatgas, Picbolts, Picswgas}) p->hide();
}

// Opens one panel over the others, which are not hidden but stay underneath at the same corner.
void EN15912main::showPanel(const QString& which) {
  kit::Form* f = nullptr;
  if (which == QLatin1String("body")) f = panel<EN15912body>();
  else if (which == QLatin1String("bolts")) f = panel<EN15912bolts>();
  else if (which == QLatin1String("gasket")) f = panel<EN15912gasket>();
  else if (which == QLatin1String("loads")) f = panel<EN15912loads>();
  else if (which == QLatin1String("setup")) f = panel<EN15912setup>();
  // An unknown name ends here, before currentpanel_ changes, so the panel in use stays the
  // recorded one.
  if (!f) return;
  // Recorded for placePanels, Commclear_Click and mousePressEvent, which bring this panel back to
  // the front later.
  currentpanel_ = which;
  f->show();
  f->raise();
  // Activated last, when the panel is shown: placing it corrects for its window frame, which may
  // not be measured earlier.
  f->formActivate();
}

// Besides the button, Commclear_Click, mousePressEvent and the range check use this handler, so
// that the panel and its sketch always change together.
void EN15912main::Commbody_Click() {
  killplots();
  Picwn->show();
  showPanel(QStringLiteral("body"));
}

void EN15912main::Commbolts_Click() {
  killplots();
  Picbolts->show();
  showPanel(QStringLiteral("bolts"));
}

void EN15912main::Commgasket_Click() {
  killplots();
  auto* g = panel<EN15912gasket>();
  // The sketch follows the gasket kind chosen on the panel. With no kind chosen the sketch area
  // stays empty.
  if (g->Optflat->isChecked()) Picflatgas->show();
  else if (g->Optrtj->isChecked()) Picrtjgas->show();
  else if (g->Optsw->isChecked()) Picswgas->show();
  showPanel(QStringLiteral("gasket"));
}

// Loads and Setup keep the sketch of the panel shown before them.
void EN15912main::Commloads_Click() { showPanel(QStringLiteral("loads")); }
void EN15912main::Commsetup_Click() { showPanel(QStringLiteral("setup")); }

// Resets the entries of all five panels but not the choice of flat, SW or RTJ, which
// killgasketdata leaves alone. Optstd_Click depends on that: it demands a gasket kind and then
// clears before it opens the flange picker.
void EN15912main::Commclear_Click() {
  panel<EN15912gasket>()->killgasketdata();
  panel<EN15912bolts>()->killboltvars();
  panel<EN15912body>()->killbodyvars();
  panel<EN15912setup>()->killsetupvars();
  panel<EN15912loads>()->killloadvars();
  // Unloaded rather than emptied: the next load builds a new holder whose fields read their own
  // names, which count as 0, so nothing of the last flange remains.
  kit::Forms::unload(QString::fromLatin1(EN15912tranfile::kName));
  titl1->setText(QStringLiteral("Project / Description:"));
  titl2->setText(QStringLiteral("Calculation Details:"));
  kit::showFileCaption(filename, QStringLiteral("None"));
  // Blank means no source is chosen. The panels test only for "yes", so until a source handler
  // writes it they work as for a user-defined flange.
  stdflg->setText(QString());
  Label72->setText(QStringLiteral("None"));
  Label73->setText(QStringLiteral("0"));
  Label74->setText(QStringLiteral("0"));
  // Opens the panel in use again, with its sketch where it has one. When no panel has been opened
  // through showPanel, nothing is brought up.
  if (currentpanel_ == QLatin1String("body")) Commbody_Click();
  else if (currentpanel_ == QLatin1String("bolts")) Commbolts_Click();
  else if (currentpanel_ == QLatin1String("gasket")) Commgasket_Click();
  else if (!currentpanel_.isEmpty()) showPanel(currentpanel_);
}

void EN15912main::Commtransfile_Click() {
  auto* t = kit::Forms::load<EN15912tranfile>();
  t->show();
  t->raise();
}

void EN15912main::Optstd_Click() {
  kit::Forms::load<EN15912tranfile>();
  auto* g = panel<EN15912gasket>();
  // A standard flange needs the gasket kind first. Without one the option is unchecked again and
  // the gasket panel opened, and the entries made so far are kept because nothing has been cleared
  // yet.
  if (!g->Optflat->isChecked() && !g->Optrtj->isChecked() && !g->Optsw->isChecked()) {
    kit::msgBox(QStringLiteral("You must first define the gasket geometry (Flat or RTJ) in the gasket input area . "),
                kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    Optstd->setValue(false);
    Commgasket_Click();
    return;
  }
  Commclear_Click();
  // Must follow Commclear_Click, which blanks the flag. With "yes" the gasket panel takes its
  // sizes from the picked flange, and sortstddims fills the body panel from the holder.
  stdflg->setText(QStringLiteral("yes"));
  // Optuser_Click hides the rating and bore labels, so they are shown again here.
  Label73->show();
  Label74->show();
  auto* picker = kit::Forms::load<flangeb165>();
  picker->setWherefrom(QStringLiteral("EN15912"));
  picker->setUnitsCode(QStringLiteral("M"));
  picker->show();
  picker->raise();
  if (auto* api = picker->findChild<QWidget*>(QStringLiteral("Optapi"))) api->setEnabled(false);
}

// Clears before it writes, since clearing would blank stdflg and set the flange type to "None".
// With "no", sortstddims adds up the length through the hub from the typed cells when e1 changes:
// L 10, lH 40, eF 30 and rf 2 give 82.
void EN15912main::Optuser_Click() {
  Commclear_Click();
  stdflg->setText(QStringLiteral("no"));
  Label72->setText(QStringLiteral("User defined"));
  // A user-defined flange has no rating or nominal bore to show.
  Label73->hide();
  Label74->hide();
}

// Copies the picked flange from the holder to the body, bolts and gasket panels and to the labels
// of this window. stdflg must already be "yes", or the gasket handler called at the end would not
// take over the sizes.
void EN15912main::dimloader() {
  auto* h = kit::Forms::load<EN15912tranfile>();
  auto* body = panel<EN15912body>();
  auto* bolts = panel<EN15912bolts>();
  auto* gasket = panel<EN15912gasket>();
  body->Textd4->setText(h->value("Texta"));
  body->Textd3->setText(h->value("Textc"));
  body->Textd5->setText(h->value("Textbhd"));
  // Val makes a number of the holder's text, so a field that was never written and still reads its
  // own name gives 0.
  const QString od = kit::generalText(kit::Val(h->value("pipeod")));
  body->pipeod->setText(od);
  // The bore starts out equal to the pipe's outside diameter. Once e1 is typed with the cells
  // locked, sortstddims replaces it by the diameter less twice e1: 168.3 and 7.1 give 154.1.
  body->Textd0->setText(od);
  // This is the holder's thickness as it stands; with locked cells sortstddims later takes the
  // 0.06 in. raised face off it for classes up to 300.
  body->Textef->setText(h->value("dimt"));
  body->thlval->setText(h->value("thlwn"));
  bolts->Textnb->setText(h->value("Textnb"));
  bolts->Textdb0->setText(h->value("Textbd"));
  bolts->Textba->setText(h->value("textba"));
  // These hidden labels keep the sizes for every gasket kind at once. killgasketdata does not
  // touch them, so the user can change from flat to RTJ without picking the flange again.
  const std::pair<QLabel*, const char*> mail[] = {
      {gasket->gasket1621id, "flgasid"},  {gasket->gasket1621od, "flgasod"}, {gasket->gasketswid, "swgasid"},
      {gasket->gasketswod, "swgasod"},    {gasket->gasketrtjdia, "dimg"},    {gasket->gasketrtjw, "dimw"},
      {gasket->facefdrf, "dimfdrf"},      {gasket->facefdrtj, "dimfdrtj"},   {gasket->b165rtjgroovef, "groovef"},
      {gasket->b165rtjringc, "ringc"},    {gasket->b165rtjringb, "ringb"},   {gasket->b165rtjringh, "ringh"},
      {gasket->b165egrv, "dimrfrtj"}};
  for (const auto& [label, field] : mail) label->setText(h->value(field));
  // ASME B16.5 ring grooves are cut at 23 degrees.
  if (h->value("codis") == QLatin1String("165")) gasket->Textphig->setText(QStringLiteral("23"));
  Label72->setText(h->value("Textname"));
  Label73->setText(h->value("Textrating"));
  Label74->setText(h->value("Textnombore"));
  // Comes after the labels are filled, because each handler first clears the gasket fields and
  // then reads those labels: a ring width of 8 gives R2 = 4. Any other text in the field runs no
  // handler.
  const QString kind = h->value("gastype");
  if (kind == QLatin1String("flat")) gasket->Optflat_Click();
  else if (kind == QLatin1String("rtj")) gasket->Optrtj_Click();
  else if (kind == QLatin1String("sw")) gasket->Optsw_Click();
}

// The panels' fields held to their bands, panel by panel: the first value
// no real joint has (a modulus typed in GPa, a diameter a thousand times
// over) is refused naming its field, on its panel brought to the front, with
// the cursor in it.
bool EN15912main::refusedOutOfRange() {
  // Pairs each panel with the handler that opens it along with its sketch. The order here decides
  // which field is named when several are out of range.
  const std::pair<kit::Form*, void (EN15912main::*)()> panels[] = {
      {panel<EN15912body>(), &EN15912main::Commbody_Click},
      {panel<EN15912bolts>(), &EN15912main::Commbolts_Click},
      {panel<EN15912gasket>(), &EN15912main::Commgasket_Click},
      {panel<EN15912loads>(), &EN15912main::Commloads_Click},
      {panel<EN15912setup>(), &EN15912main::Commsetup_Click}};
  for (const auto& [p, show] : panels) {
    // The module is in mm, MPa and bar under either unit system.
    const auto r = kit::checkFieldRanges(p, true);
    // No result means that every field of this panel is within its band.
    if (!r) continue;
    (this->*show)();
    // The panel is already in front at this point, and the field gets the cursor before the
    // message opens, ready for correction once it is closed.
    kit::focusRefused(*r);
    kit::msgBox(r->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    // Stops at the first refusal; the panels after it are checked when Execute is pressed again.
    return true;
  }
  return false;
}

void EN15912main::Commexec_Click() {
  // The refusal has already shown its message, so nothing more is reported here.
  if (refusedOutOfRange()) return;
  // No EN 1591 calculation is in the program: past the range check Execute
  // only loads the value display (hidden when it was not open) and lets
  // pending events run, under a wait as every nested event loop.
  kit::form<check>();
  kit::doEvents();
}

void EN15912main::commcheck_Click() {
  auto* c = kit::form<check>();
  c->show();
  c->raise();
}

void EN15912main::Commhelp_Click() {
  auto* notes = kit::form<EN1591notes>();
  // The menu form may not be loaded; the notes then open in their shorter form.
  auto* menu = kit::Forms::find<formmain>();
  // The developer's code uncovers the three option frames at the bottom.
  const bool developer = menu && menu->devcode() == QLatin1String(EN1591notes::kDeveloperCode);
  // Set for both cases on each call, like the frames below, so that a window once opened tall goes
  // back to 7800 when the code no longer matches.
  notes->setHeightTwips(developer ? 8475 : 7800);
  // Below the shorter window's edge the frames are out of sight, not cut in half.
  for (QWidget* o : {static_cast<QWidget*>(notes->Optdoerror), static_cast<QWidget*>(notes->optEnable),
                     static_cast<QWidget*>(notes->Optshow)})
    o->parentWidget()->setVisible(developer);
  notes->show();
  notes->raise();
}

// Read and Write differ only in the last argument, false for reading and true for writing.
void EN15912main::Commread_Click() { Filemanager::open(QStringLiteral("en2"), false); }
void EN15912main::Commwrite_Click() { Filemanager::open(QStringLiteral("en2"), true); }

// A click on the window itself would leave the panels, which are windows of their own, without
// focus; this brings the one in use back to the front with its sketch. Before any panel has been
// opened by its button the click does nothing more than the base class does.
void EN15912main::mousePressEvent(QMouseEvent* e) {
  if (currentpanel_ == QLatin1String("body")) Commbody_Click();
  else if (currentpanel_ == QLatin1String("bolts")) Commbolts_Click();
  else if (currentpanel_ == QLatin1String("gasket")) Commgasket_Click();
  else if (!currentpanel_.isEmpty()) showPanel(currentpanel_);
  kit::Form::mousePressEvent(e);
}
