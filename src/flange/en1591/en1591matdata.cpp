/*
 * Lets the user pick a flange and a bolt material from two lists and carries their stresses and
 * moduli to the EN 1591 body and bolt panels. The lists are filled with text rows when the window
 * loads, and a click has the chosen row's text read back into values. Eight labels show these
 * values and are the only place they are kept between the pick and Apply, which reads the labels
 * again and passes on those that are not zero. Closing hides the window, so the labels keep the
 * last pick until another row is chosen.
 */
#include "flange/en1591/en1591matdata.h"

#include <array>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "flange/en1591/en1591.h"
#include "flange/en1591/materialtablescalc.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"
#include "kit/ui/menulink.h"
#include "kit/val.h"

using kit::Kind;

namespace {

// Four values under a list: caption, value and unit side by side, inside a frame.
void buildValues(QWidget* window, const char* frame, const char* const (&names)[4], const char* const (&captions)[4],
                 const char* unit, QLabel** const (&targets)[4]) {
  kit::RowList rows;
  // Each value heard by its caption and the unit after it.
  std::array<QByteArray, 4> caps, units;
  for (int i = 0; i < 4; ++i) {
    // The four groups start at 120, 2880, 5640 and 8400; the last unit ends at 8400 + 1980 + 600 =
    // 10980, inside the 12000 wide frame.
    const double left = 120 + i * 2760;
    // The rows take these names as raw pointers, so the arrays stand outside the loop and live
    // until rows.build has run. For "fec" the names are "feccap" and "fecunit".
    caps[i] = QByteArray(names[i]) + "cap";
    units[i] = QByteArray(names[i]) + "unit";
    rows.add(QString::fromLatin1(caps[i]), Kind::Label, QString::fromLatin1(captions[i]), left, 2460, 540, 255,
             {.in = frame, .prompts = names[i]});
    // Starts at "0.0", which transfer skips, so a material that was never picked changes nothing
    // in the panels.
    rows.add(QString::fromLatin1(names[i]), Kind::Label, QStringLiteral("0.0"), left + 600, 2430, 1320, 285,
             kit::heardAs({.in = frame, .align = Qt::AlignCenter, .shape = QFrame::Box},
                          {.row = caps[i].constData(), .unit = units[i].constData()}),
             {}, targets[i]);
    rows.add(QString::fromLatin1(units[i]), Kind::Label, QString::fromLatin1(unit), left + 1980, 2460, 600, 255,
             {.in = frame});
  }
  rows.build(window);
}

// A picked row's values in their labels: Sc, Sh, Ec, Eh.
void showPick(const en1591::MaterialPick& p, std::initializer_list<QLabel*> labels) {
  // Callers must pass their labels in this order, stresses before moduli, and no more than these
  // four.
  const QString* values[] = {&p.sc, &p.sh, &p.ec, &p.eh};
  int i = 0;
  for (QLabel* l : labels) l->setText(*values[i++]);
}

void fill(kit::ListBox* list, en1591::MaterialList which) {
  list->clear();
  list->addItems(en1591::materialRows(which));
}

// A shown value other than 0 replaces the target's text; a 0 leaves it.
void transfer(const QLabel* shown, QLineEdit* target) {
  // The test is on the number, so "0.0" and a text without a number both count as 0. A shown 138
  // replaces a typed 120, while 0.0 leaves the 120 standing.
  if (kit::Val(shown->text()) != 0) target->setText(shown->text());
}

}  // namespace

EN1591matdata::EN1591matdata() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Materials Data"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  kit::build(this, {
      {"Frame1", Kind::Frame, "Flange body", 120, 120, 12000, 3135},
      {"listflgmat", Kind::List, "", 120, 240, 11760, 2040, {.in = "Frame1", .accessible = "Flange materials"},
       &listflgmat},
      {"Label10", Kind::Label, "Values from ASME B31.3 App. A1 and C6", 120, 2790, 4000, 255, {.in = "Frame1"}},
      {"Frame2", Kind::Frame, "Bolts", 120, 3360, 12000, 2895},
      {"Listboltmat", Kind::List, "", 120, 240, 11760, 2040, {.in = "Frame2", .accessible = "Bolt materials"},
       &Listboltmat},
      {"Label11", Kind::Label,
       "Values which remain at zero will not be transferred to the input spreadsheets. (Will not over-write)", 120,
       6420, 7200, 495, {.wrap = true}},
      {"Command1", Kind::Button, "Apply and Close", 8400, 6420, 1695, 495, {}, &Command1},
      {"Command2", Kind::Button, "Cancel", 10320, 6420, 1215, 495, {}, &Command2},
  });
  // Names, captions and targets go by position and must stay in step. The moduli come first here,
  // but showPick wants the stresses first.
  buildValues(this, "Frame1", {"fec", "feh", "fsc", "fsh"}, {"Ecf =", "Ehf =", "Scf =", "Shf ="}, "(MPa)",
              {&fec, &feh, &fsc, &fsh});
  buildValues(this, "Frame2", {"bec", "beh", "bsc", "bsh"}, {"Ecb =", "Ehb=", "Scb=", "Sch="}, "MPa",
              {&bec, &beh, &bsc, &bsh});
  // The rows are fixed-column tables: a fixed-pitch font keeps the columns.
  QFont mono(QStringLiteral("Courier New"));
  // If Courier New is not installed, the hint makes Qt look for another typewriter face, so the
  // columns still line up.
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPointSizeF(8);
  for (kit::ListBox* l : {listflgmat, Listboltmat}) {
    l->setFont(mono);
    // Without this a row too wide for the list would end in dots in place of its last columns.
    l->setTextElideMode(Qt::ElideNone);
  }
  setWidthTwips(12240);
  setHeightTwips(7080);
  connect(listflgmat, &kit::ListBox::Click, this, &EN1591matdata::listflgmat_Click);
  connect(Listboltmat, &kit::ListBox::Click, this, &EN1591matdata::Listboltmat_Click);
  connect(Command1, &QPushButton::clicked, this, &EN1591matdata::Command1_Click);
  // Cancel writes nothing to the panels and does not reset the labels.
  connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
}

void EN1591matdata::formLoad() {
  kit::centreOnMenu(this);
  listflgmats();
  listboltmats();
}

// Emptied first: the lists hold each row once however often they are filled.
void EN1591matdata::listflgmats() { fill(listflgmat, en1591::MaterialList::Flange); }
void EN1591matdata::listboltmats() { fill(Listboltmat, en1591::MaterialList::Bolt); }

void EN1591matdata::listflgmat_Click() {
  // The values come from the text of the row itself, so the layout made by materialRows and the
  // reading in readMaterialRow must agree.
  showPick(en1591::readMaterialRow(en1591::MaterialList::Flange, listflgmat->text()), {fsc, fsh, fec, feh});
}

void EN1591matdata::Listboltmat_Click() {
  showPick(en1591::readMaterialRow(en1591::MaterialList::Bolt, Listboltmat->text()), {bsc, bsh, bec, beh});
}

// Hides this window only: the panels stay as they are.
void EN1591matdata::Command1_Click() {
  hide();
  auto* body = kit::form<EN15912body>();
  auto* bolts = kit::form<EN15912bolts>();
  // Cold values go to the cells ending in 0 and hot values to those ending in 1. Each cell is
  // decided on its own, so a row without a hot modulus still passes on its other three values.
  transfer(fsc, body->Textff0);
  transfer(fsh, body->Textff1);
  transfer(fec, body->Textef0);
  transfer(feh, body->Textef1);
  transfer(bsc, bolts->Textfb0);
  transfer(bsh, bolts->Textfb1);
  transfer(bec, bolts->Texteb0);
  transfer(beh, bolts->Texteb1);
}
