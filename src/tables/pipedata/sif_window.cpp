#include "tables/pipedata/sif_window.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/controls.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "tables/pipedata/formparts.h"
#include "kit/ui/menulink.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/pipesectioncalc.h"
#include "tables/pipedata/sifactorcalc.h"
#include "kit/ui/celltext.h"
#include "kit/units.h"

namespace {

using formparts::caption;
using formparts::note;
using formparts::paint;

using kit::named;

QLabel* result(const QString& name, QWidget* parent, double l, double t, double w, double h,
               const QString& text = QString()) {
  auto* r = named(new QLabel(text, parent), name);
  r->setFrameShape(QFrame::Panel);
  r->setFrameShadow(QFrame::Sunken);
  r->setAlignment(Qt::AlignCenter);
  kit::placeTwips(r, l, t, w, h);
  return r;
}

QLineEdit* field(const QString& name, QWidget* parent, double l, double t, double w, QLabel* prompt) {
  auto* e = named(new QLineEdit(QStringLiteral("0.0"), parent), name);
  e->setAlignment(Qt::AlignCenter);
  kit::placeTwips(e, l, t, w, 300);
  if (prompt) prompt->setBuddy(e);
  return e;
}

void stop(const QString& text, const QString& title) {
  kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Critical, title);
}

const QString kHelp = QStringLiteral("Karvell Help");
const QString kWarning = QStringLiteral("Karvell Warning");
const QString kThreeDecimals = QStringLiteral(" #0.000");

}  // namespace

Sifcalc::Sifcalc() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Stress Intensification Factors"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(10224);
  setHeightTwips(8340);
  build();
}

void Sifcalc::build() {
  const QColor bendYellow(255, 255, 128), teeCyan(192, 255, 255);
  auto unit = [this](QWidget* parent, double l, double t) {
    auto* u = caption(QString(), parent, l, t, 420, 300);
    unitLabels.append(u);
    return u;
  };

  Frame1 = named(new QGroupBox(QStringLiteral("Bend Variables"), this), QStringLiteral("Frame1"));
  kit::placeTwips(Frame1, 240, 120, 2895, 3855);
  paint(Frame1, bendYellow);
  bend1d = named(new kit::OptionButton(QStringLiteral("1.0 D"), Frame1), QStringLiteral("bend1d"));
  kit::placeTwips(bend1d, 120, 300, 1200, 285);
  bend15d = named(new kit::OptionButton(QStringLiteral("1.5 D"), Frame1), QStringLiteral("bend15d"));
  kit::placeTwips(bend15d, 120, 600, 1200, 285);
  bend15d->setChecked(true);
  bend3d = named(new kit::OptionButton(QStringLiteral("3.0 D"), Frame1), QStringLiteral("bend3d"));
  kit::placeTwips(bend3d, 120, 900, 1200, 285);
  benduser = named(new kit::OptionButton(QStringLiteral("User"), Frame1), QStringLiteral("benduser"));
  kit::placeTwips(benduser, 120, 1200, 1200, 285);
  bendrad = result(QStringLiteral("bendrad"), Frame1, 1380, 600, 960, 300);
  bendrad->setAccessibleName(QStringLiteral("Bend radius"));
  unit(Frame1, 2400, 600);
  auto* ur = caption(QStringLiteral("User defined bend radius:"), Frame1, 120, 1560, 2600, 285);
  userrad = field(QStringLiteral("userrad"), Frame1, 120, 1880, 1100, ur);
  unit(Frame1, 1260, 1880);
  sifok = named(new QPushButton(QStringLiteral("OK"), Frame1), QStringLiteral("sifok"));
  kit::placeTwips(sifok, 1800, 1840, 900, 380);

  Frame2 = named(new QGroupBox(QStringLiteral("Material Data"), Frame1), QStringLiteral("Frame2"));
  kit::placeTwips(Frame2, 120, 2400, 2655, 1335);
  auto* em = caption(QStringLiteral("E mod."), Frame2, 120, 300, 650, 300);
  Ymod = field(QStringLiteral("Ymod"), Frame2, 780, 300, 900, em);
  Label15 = named(caption(QString(), Frame2, 1720, 300, 900, 300), QStringLiteral("Label15"));
  auto* pr = caption(QStringLiteral("Pres."), Frame2, 120, 660, 650, 300);
  intpress = field(QStringLiteral("intpress"), Frame2, 780, 660, 900, pr);
  Label16 = named(caption(QString(), Frame2, 1720, 660, 900, 300), QStringLiteral("Label16"));
  Command2 = named(new QPushButton(QStringLiteral("OK"), Frame2), QStringLiteral("Command2"));
  kit::placeTwips(Command2, 780, 1000, 900, 300);

  b313ell = named(new QGroupBox(QStringLiteral("Bend to ASME B31.3 App. D"), this), QStringLiteral("b313ell"));
  kit::placeTwips(b313ell, 3360, 120, 3615, 2655);
  paint(b313ell, bendYellow);
  caption(QStringLiteral("App. D calc."), b313ell, 1620, 240, 1000, 285);
  caption(QStringLiteral("SIF's"), b313ell, 2700, 240, 800, 285);
  const char* rows[] = {"Flex characteristic  h", "Flex factor         k", "In-plane         SIFi",
                        "Out of plane  SIFo"};
  QLabel** appd[] = {&b313h, &b313k, &b313i, &b313o};
  const char* appdNames[] = {"b313h", "b313k", "b313i", "b313o"};
  QLabel** corr[] = {nullptr, &kpres, &ipres, &opres};
  const char* corrNames[] = {nullptr, "kpres", "ipres", "opres"};
  for (int i = 0; i < 4; ++i) {
    const double y = 560 + i * 300;
    caption(QString::fromLatin1(rows[i]), b313ell, 120, y, 1480, 285);
    *appd[i] = result(QString::fromLatin1(appdNames[i]), b313ell, 1620, y, 950, 285, QStringLiteral("0.0"));
    if (corr[i]) *corr[i] = result(QString::fromLatin1(corrNames[i]), b313ell, 2640, y, 880, 285, QStringLiteral("0.0"));
  }
  Optnone = named(new kit::OptionButton(QStringLiteral("No flanged ends"), b313ell), QStringLiteral("Optnone"));
  kit::placeTwips(Optnone, 120, 1820, 1800, 260);
  Optnone->setChecked(true);
  Optone = named(new kit::OptionButton(QStringLiteral("One flanged end"), b313ell), QStringLiteral("Optone"));
  kit::placeTwips(Optone, 120, 2080, 1800, 260);
  Optboth = named(new kit::OptionButton(QStringLiteral("Both ends flanged"), b313ell), QStringLiteral("Optboth"));
  kit::placeTwips(Optboth, 120, 2340, 1800, 260);
  Checkpress = named(new kit::CheckBox(QStringLiteral("Include pressure\nstiffening"), b313ell), QStringLiteral("Checkpress"));
  Checkpress->setAccessibleName(QStringLiteral("Include pressure stiffening"));
  kit::placeTwips(Checkpress, 1980, 1900, 1600, 560);

  Frame3 = named(new QGroupBox(QStringLiteral("Bend to CEN F1 and F3"), this), QStringLiteral("Frame3"));
  kit::placeTwips(Frame3, 7200, 120, 2775, 2655);
  paint(Frame3, bendYellow);
  caption(QStringLiteral("Table F-1"), Frame3, 120, 300, 1200, 285);
  caption(QStringLiteral("k"), Frame3, 120, 600, 300, 285);
  cenk1 = result(QStringLiteral("cenk1"), Frame3, 420, 600, 850, 285, QStringLiteral("0.0"));
  caption(QStringLiteral("SIF"), Frame3, 1380, 600, 450, 285);
  ceni1 = result(QStringLiteral("ceni1"), Frame3, 1840, 600, 850, 285, QStringLiteral("0.0"));
  caption(QStringLiteral("Table F-3"), Frame3, 120, 960, 1200, 285);
  caption(QStringLiteral("k"), Frame3, 120, 1260, 300, 285);
  cenk3 = result(QStringLiteral("cenk3"), Frame3, 420, 1260, 850, 285, QStringLiteral("0.0"));
  caption(QStringLiteral("SIFi"), Frame3, 1380, 1260, 450, 285);
  cenii3 = result(QStringLiteral("cenii3"), Frame3, 1840, 1260, 850, 285, QStringLiteral("0.0"));
  caption(QStringLiteral("SIFo"), Frame3, 1380, 1580, 450, 285);
  cenio3 = result(QStringLiteral("cenio3"), Frame3, 1840, 1580, 850, 285, QStringLiteral("0.0"));
  note(QStringLiteral("The CEN Code does not currently address the effects of pressure stiffening or "
                         "flanged ends."),
          Frame3, 120, 1940, 2560, 640);

  Frame4 = named(new QGroupBox(QStringLiteral("Tees to 31.3 App. D"), this), QStringLiteral("Frame4"));
  kit::placeTwips(Frame4, 3360, 2880, 6615, 2535);
  paint(Frame4, teeCyan);
  const char* teeRows[] = {"Flex char.       h", "In-plane      SIFi", "Out plane   SIFo"};
  for (int r = 0; r < 3; ++r) caption(QString::fromLatin1(teeRows[r]), Frame4, 120, 680 + r * 300, 1240, 285);
  // Columns left to right; the numbers are those of the result labels.
  const struct { int n; const char* head; } cols[] = {{1, "To ASME B16.9"}, {2, "Stub-in "},
                                                      {3, "Reinf. stub-in"}, {5, "Contour insert"},
                                                      {4, "Integral reinf."}, {6, "Extruded "}};
  const char rowKey[] = {'h', 'i', 'o'};
  for (int c = 0; c < 6; ++c) {
    const double x = 1380 + c * 870;
    note(QString::fromLatin1(cols[c].head), Frame4, x, 220, 840, 440)->setAlignment(Qt::AlignCenter);
    for (int r = 0; r < 3; ++r)
      tee[cols[c].n - 1][r] = result(QStringLiteral("tee%1%2").arg(cols[c].n).arg(QLatin1Char(rowKey[r])),
                                     Frame4, x, 680 + r * 300, 840, 285);
  }
  caption(QStringLiteral("Code notes"), Frame4, 120, 1640, 1240, 285);
  caption(QStringLiteral("Status"), Frame4, 120, 2140, 1240, 285);
  const char* notes[] = {"B16.9 tee note    rx>= 0.125 x Db     Tc >=1.5 T",
                         "Contour insert note: rx >=0.125*Db      Tc >=1.5T",
                         "Extruded tee note: rx  >= 0.05 x Db    Tc < 1.5 x T"};
  QLabel** stats[] = {&b169stat, &contstat, &exstat};
  const char* statNames[] = {"b169stat", "contstat", "exstat"};
  for (int j = 0; j < 3; ++j) {
    const double x = 1380 + j * 1740;
    note(QString::fromLatin1(notes[j]), Frame4, x, 1560, 1700, 520);
    *stats[j] = result(QString::fromLatin1(statNames[j]), Frame4, x, 2140, 1700, 285);
  }

  Frame5 = named(new QGroupBox(QStringLiteral("Tee variables"), this), QStringLiteral("Frame5"));
  kit::placeTwips(Frame5, 240, 4080, 2895, 3255);
  paint(Frame5, teeCyan);
  auto* rxc = caption(QStringLiteral("Crotch radius             rx"), Frame5, 120, 300, 1500, 300);
  exteerx = field(QStringLiteral("exteerx"), Frame5, 1620, 300, 800, rxc);
  unit(Frame5, 2460, 300);
  note(QStringLiteral("rx is required to compute SIF's for an extruded tee to ASME B31.3"), Frame5, 120,
          640, 2655, 460);
  auto* tcc = caption(QStringLiteral("Crotch thk.               Tc"), Frame5, 120, 1140, 1500, 300);
  teetc = field(QStringLiteral("teetc"), Frame5, 1620, 1140, 800, tcc);
  unit(Frame5, 2460, 1140);
  auto* tpc = caption(QStringLiteral("Reinf fab'd pad thk. Tp"), Frame5, 120, 1500, 1500, 300);
  pad3 = field(QStringLiteral("pad3"), Frame5, 1620, 1500, 800, tpc);
  unit(Frame5, 2460, 1500);
  auto* dbc = caption(QStringLiteral("Branch dia.              Db "), Frame5, 120, 1860, 1500, 300);
  teedb = field(QStringLiteral("teedb"), Frame5, 1620, 1860, 800, dbc);
  unit(Frame5, 2460, 1860);
  caption(QStringLiteral("rx: 0.05Db   ="), Frame5, 120, 2300, 1100, 285);
  db05 = result(QStringLiteral("db05"), Frame5, 1220, 2300, 800, 285);
  caption(QStringLiteral("rx: 0.125Db ="), Frame5, 120, 2600, 1100, 285);
  db125 = result(QStringLiteral("db125"), Frame5, 1220, 2600, 800, 285);
  caption(QStringLiteral("Tc:1.5T       ="), Frame5, 120, 2900, 1100, 285);
  tc15 = result(QStringLiteral("tc15"), Frame5, 1220, 2900, 800, 285);
  Command1 = named(new QPushButton(QStringLiteral("OK"), Frame5), QStringLiteral("Command1"));
  kit::placeTwips(Command1, 2140, 2560, 660, 560);

  Frame7 = named(new QGroupBox(QStringLiteral("Tees to CEN Code Table F1 and F3"), this), QStringLiteral("Frame7"));
  kit::placeTwips(Frame7, 3360, 5640, 6615, 1695);
  paint(Frame7, teeCyan);
  note(QStringLiteral("Table F1 stress intensifications factors (one only for each type) are equal to ASME "
                         "B31.3 App. D values for out of plane SIF's."),
          Frame7, 120, 300, 6375, 560);
  note(QStringLiteral("Table F-3 values are equal to ASME B31.3 App. D values in all cases."), Frame7, 120,
          960, 6375, 400);

  Frame6 = named(new QGroupBox(QStringLiteral("Pipe parameters"), this), QStringLiteral("Frame6"));
  kit::placeTwips(Frame6, 3360, 7440, 5655, 495);
  auto* dc = caption(QStringLiteral("Diameter"), Frame6, 120, 200, 800, 270);
  Label6 = result(QStringLiteral("Label6"), Frame6, 940, 200, 1100, 270);
  dc->setBuddy(Label6);
  unit(Frame6, 2080, 200);
  auto* wc = caption(QStringLiteral("Wall thk."), Frame6, 2700, 200, 800, 270);
  Label7 = result(QStringLiteral("Label7"), Frame6, 3520, 200, 1100, 270);
  wc->setBuddy(Label7);
  unit(Frame6, 4660, 200);
  Label9 = named(new QLabel(this), QStringLiteral("Label9"));
  Label9->hide();

  Commcalc = named(new QPushButton(this), QStringLiteral("Commcalc"));
  Commcalc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  Commcalc->setAccessibleName(QStringLiteral("Calculator"));
  kit::placeTwips(Commcalc, 9240, 7440, 735, 495);

  for (auto* o : {bend1d, bend15d, bend3d})
    connect(o, &kit::OptionButton::Click, this, [this] {
      killuserval();
      getbendrad();
      checkbuttons();
    });
  connect(benduser, &kit::OptionButton::Click, this, &Sifcalc::benduser_Click);
  connect(sifok, &QPushButton::clicked, this, &Sifcalc::sifok_Click);
  for (auto* o : {Optnone, Optone, Optboth}) connect(o, &kit::OptionButton::Click, this, &Sifcalc::checkbuttons);
  connect(Checkpress, &kit::CheckBox::Click, this, &Sifcalc::Checkpress_Click);
  connect(Command2, &QPushButton::clicked, this, &Sifcalc::presserror);
  connect(Command1, &QPushButton::clicked, this, &Sifcalc::Command1_Click);
  connect(Commcalc, &QPushButton::clicked, this, &Sifcalc::Commcalc_Click);
  for (QLineEdit* f : {userrad, Ymod, intpress, exteerx, teetc, pad3, teedb})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      killvals();
      checkField(f);
    });
  kit::showTextStart(this);
  kit::fitCaptions(this);
}

void Sifcalc::formLoad() {
  owner_ = kit::Forms::find<pipedata>();
  Q_ASSERT(owner_);
  if (!owner_) return;
  setHeightTwips(owner_->heightTwips());
  double x = 0, y = 0;
  kit::menuCentre(x, y);
  centreOnTwips(x, y);
  Frame2->hide();
  sifok->setEnabled(false);
  userrad->setEnabled(false);
  const bool std = owner_->Optstd->isChecked();
  Label6->setText(std ? owner_->Lblpipedia->text() : owner_->Txtuserdia->text());
  Label7->setText(std ? owner_->Lblwallthk->text() : owner_->txtuserwt->text());
  preparePipe();
  Ymod->setText(owner_->rememod->text());
  intpress->setText(owner_->rempress->text());
  if (kit::Val(bendrad->text()) > 0) updatecalc();
}

void Sifcalc::takePipe() {
  haveBend_ = false;
  killvals();
  preparePipe();
  if (kit::Val(bendrad->text()) > 0) updatecalc();
}

// Units, inch diameter and bend radius for the pipe in Label6 and Label7.
void Sifcalc::preparePipe() {
  if (!owner_) return;
  for (QLabel* u : unitLabels) u->setText(owner_->Label1->text());
  const bool si = owner_->Optsi->isChecked();
  lengthFactor = kit::units::lengthFactor(si);
  modulusFactor = kit::units::modulusFactor(si);
  pressureFactor = kit::units::pressureFactor(si);
  Label15->setText(si ? QStringLiteral("GPa") : QStringLiteral("psi x 10^6"));
  Label16->setText(si ? QStringLiteral("bar G") : QStringLiteral("psi"));
  Label9->setText(kit::generalText(kit::Val(Label6->text()) / lengthFactor));
  if (owner_->Optstd->isChecked()) {
    for (auto* o : {bend1d, bend15d, bend3d}) o->setEnabled(true);
    if (kit::Val(Label9->text()) < 1.315) {
      bendrad->clear();
      stop(QStringLiteral("Bend radius must be user defined for small pipe sizes. (< 1in. nominal)."), kWarning);
    } else {
      getbendrad();
    }
  } else {
    for (auto* o : {bend1d, bend15d, bend3d}) o->setEnabled(false);
    if (benduser->isChecked()) benduser_Click();
    else benduser->setValue(true);
    bendrad->setText(QStringLiteral("0"));
  }
}

void Sifcalc::formUnload() {
  kit::Forms::unload(QStringLiteral("Calculator"));
  if (owner_) {
    owner_->rememod->setText(Ymod->text());
    owner_->rempress->setText(intpress->text());
  }
}

void Sifcalc::getbendrad() {
  userrad->setEnabled(false);
  double n = 0;
  if (bend1d->isChecked()) n = 1.0;
  else if (bend15d->isChecked()) n = 1.5;
  else if (bend3d->isChecked()) n = 3.0;
  else return;
  bendrad->setText(kit::Format(n * kit::Val(Label9->text()) * lengthFactor, QStringLiteral(" ####.##")));
}

bool Sifcalc::b313bendcalc() {
  if (benduser->isChecked() && (kit::Val(userrad->text()) <= 0 || kit::Val(bendrad->text()) <= 0)) {
    stop(QStringLiteral("User defined bend radius not entered"), kHelp);
    userrad->setFocus();
    return false;
  }
  sif::BendInput in;
  in.od = kit::Val(Label6->text()) / lengthFactor;
  in.wall = kit::Val(Label7->text()) / lengthFactor;
  in.radius = kit::Val(bendrad->text()) / lengthFactor;
  if (!(in.radius > 0)) {
    stop(QStringLiteral("Bend radius must be user defined for small pipe sizes. (< 1in. nominal)."), kWarning);
    return false;
  }
  if (!pipesection::isPipe(in.od, in.wall)) {
    stop(QStringLiteral("Wall thickness must be less than half the pipe diameter."), kWarning);
    return false;
  }
  in.ends = Optone->isChecked()    ? sif::FlangedEnds::One
            : Optboth->isChecked() ? sif::FlangedEnds::Both
                                   : sif::FlangedEnds::None;
  in.pressure = Checkpress->value() == 1;
  in.pressure_psi = kit::Val(intpress->text()) * pressureFactor;
  in.modulus_psi = kit::Val(Ymod->text()) * modulusFactor;
  if (!sif::bendComputable(in)) return false;  // stiffening without a modulus: checked before
  const sif::BendResult b = sif::bend(in);
  b313h->setText(kit::Format(b.h, kThreeDecimals));
  b313k->setText(kit::Format(b.k, kThreeDecimals));
  b313i->setText(kit::Format(b.ii, kThreeDecimals));
  b313o->setText(kit::Format(b.io, kThreeDecimals));
  kpres->setText(kit::Format(b.kf, kThreeDecimals));
  ipres->setText(kit::Format(b.iif, kThreeDecimals));
  opres->setText(kit::Format(b.iof, kThreeDecimals));
  // The CEN tables take the uncorrected bend values, SIFs not below 1.
  const QString one = QStringLiteral("1.000");
  cenk1->setText(b313k->text());
  cenk3->setText(b313k->text());
  ceni1->setText(kit::Val(b313i->text()) >= 1 ? b313i->text() : one);
  cenii3->setText(ceni1->text());
  cenio3->setText(kit::Val(b313o->text()) >= 1 ? b313o->text() : one);
  haveBend_ = true;
  lastT_ = in.wall;
  lastR2_ = b.r2;
  return true;
}

void Sifcalc::calctees() {
  const double tp = kit::Val(pad3->text()) / lengthFactor;
  const double rx = kit::Val(exteerx->text()) / lengthFactor;
  const QString pattern = QStringLiteral("#0.000");
  for (int n = 1; n <= 6; ++n) {
    const sif::TeeResult r = sif::tee(static_cast<sif::Tee>(n), lastT_, lastR2_, tp, rx);
    tee[n - 1][0]->setText(kit::Format(r.h, pattern));
    tee[n - 1][1]->setText(kit::Format(r.ii, pattern));
    tee[n - 1][2]->setText(kit::Format(r.io, pattern));
  }
}

void Sifcalc::checktees() {
  const sif::TeeChecks c = sif::checkTees(kit::Val(teedb->text()) / lengthFactor,
                                          kit::Val(teetc->text()) / lengthFactor,
                                          kit::Val(exteerx->text()) / lengthFactor, lastT_);
  b169stat->setText(c.b169);
  contstat->setText(c.contour);
  exstat->setText(c.extruded);
  const QString pattern = QStringLiteral("#0.##");
  db125->setText(kit::Format(lengthFactor * c.db125, pattern));
  db05->setText(kit::Format(lengthFactor * c.db05, pattern));
  tc15->setText(kit::Format(lengthFactor * c.tc15, pattern));
}

void Sifcalc::updatecalc() {
  b313bendcalc();
  // Tees take the run pipe of a completed bend calculation; until there is
  // one the bend's own message has said what is missing.
  if (!haveBend_) return;
  calctees();
  checktees();
}

void Sifcalc::killvals() {
  for (QLabel* l : {b313h, b313k, b313i, b313o, kpres, ipres, opres, cenk1, ceni1, cenk3, cenii3, cenio3,
                    b169stat, contstat, exstat})
    l->clear();
  for (auto& t : tee)
    for (QLabel* l : t) l->clear();
}

void Sifcalc::killuserval() {
  userrad->setEnabled(false);
  sifok->setEnabled(false);
  userrad->clear();
}

void Sifcalc::benduser_Click() {
  userrad->setEnabled(true);
  sifok->setEnabled(true);
  bendrad->clear();
  killvals();
}

bool Sifcalc::stiffeningInputsOk() {
  pressflag.clear();
  if (kit::Val(Ymod->text()) > 0 && kit::Val(intpress->text()) > 0) return true;
  QString text;
  if (!(kit::Val(Ymod->text()) > 0)) {
    Ymod->setFocus();
    text = QStringLiteral("Young's modulus not entered");
  } else {
    intpress->setFocus();
    text = QStringLiteral("Internal pressure not entered");
  }
  pressflag = QStringLiteral("yes");
  stop(text, kHelp);
  return false;
}

void Sifcalc::presserror() {
  if (stiffeningInputsOk()) updatecalc();
}

void Sifcalc::checkbuttons() {
  pressflag.clear();
  if (Checkpress->value() == 1) presserror();
  else updatecalc();
}

void Sifcalc::sifok_Click() {
  bendrad->setText(userrad->text());
  pressflag.clear();
  if (Checkpress->value() == 1 && !stiffeningInputsOk()) return;
  if (kit::Val(userrad->text()) > 0) {
    updatecalc();
  } else {
    stop(QStringLiteral("User defined bend radius not entered"), kHelp);
    userrad->setFocus();
  }
}

void Sifcalc::Checkpress_Click() {
  killvals();
  if (Checkpress->value() != 1) {
    Frame2->hide();
    updatecalc();
  } else {
    Frame2->show();
    if (kit::Val(Ymod->text()) > 0 && kit::Val(intpress->text()) > 0) updatecalc();
  }
}

void Sifcalc::Command1_Click() {
  if (Checkpress->value() == 1 && !stiffeningInputsOk()) return;
  updatecalc();
}

void Sifcalc::Commcalc_Click() { kit::showCalculatorBeside(this); }

void Sifcalc::checkField(QLineEdit* box) { formparts::checkEntry(box, true); }
