#include "flange/results/blindflange.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/messagebox.h"
#include "flange/calc/blindcalc.h"
#include "flange/results/resultlayout.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "kit/ui/celltext.h"

using namespace flangeui;
using flange::DesignCode;
using flange::Facing;

namespace {

QLabel* L(kit::Form* f, const char* n) { return f->findChild<QLabel*>(QString::fromLatin1(n)); }
QLineEdit* T(kit::Form* f, const char* n) { return f->findChild<QLineEdit*>(QString::fromLatin1(n)); }
double num(kit::Form* f, const char* n) { return kit::Val(L(f, n)->text()); }

QWidget* picture(QWidget* parent, const char* name, const QString& facing) {
  auto* p = new QLabel(facing, parent);
  p->setObjectName(name);
  p->setAlignment(Qt::AlignCenter);
  p->setFrameShape(QFrame::Box);
  kit::placeTwips(p, 3960, 240, 3975, 2895);
  return p;
}

bool numericInProgress(const QString& s) {
  if (s.isEmpty() || s == "." || s == "-" || s == "-.") return true;
  bool ok = false;
  s.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

blindflange::blindflange() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Matching Blind Design");
  setFixedSize(kit::twipsToPixelsX(8280), kit::twipsToPixelsY(6228));
  QGroupBox* ca = frame(this, "ca", "Matching Blind Design", 0, 0, 600, 300);
  const char* data[] = {"flthk", "pres", "dimc", "dimg", "sh", "sc", "face", "wop", "watm", "hg", "corrall", "units",
                        "lfactor", "strfactor", "fofactor", "prfactor"};
  for (const char* n : data) value(ca, n, 0, 0, 100);
  ca->hide();

  QGroupBox* f1 = frame(this, "Frame1", "Specific Data for Bind Flange:", 240, 240, 3495, 1935);
  f1->setToolTip("The base values are extracted from flange data and can be changed.");
  const char* rows[][4] = {{"Label33", "Allw. Stress, Amb. ", "Text1", "Label37"},
                           {"Label35", "Allw. Stress, Oper. ", "Text2", "Label38"},
                           {"Label36", "Corrosion Allw. ", "Text3", "Label39"},
                           {"Label40", "Joint Efficiency", "Text4", nullptr}};
  for (int i = 0; i < 4; ++i) {
    QLabel* cap = label(f1, rows[i][0], rows[i][1], 240, 360 + 360 * i, 1320);  // up to the cell
    auto* e = new QLineEdit(f1);
    e->setObjectName(rows[i][2]);
    kit::placeTwips(e, 1560, 360 + 360 * i, 975, 285);
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet("QLineEdit:enabled { background: #ffff00; }");
    cap->setBuddy(e);
    if (rows[i][3]) label(f1, rows[i][3], QString(), 2640, 360 + 360 * i);
    connect(e, &QLineEdit::textChanged, this, [this, e] { onEdit(e); });
  }
  writing_ = true;
  T(this, "Text4")->setText("1.0");
  writing_ = false;

  QGroupBox* f2 = frame(this, "Frame2", "Reference Data (from mating flange)", 240, 2400, 3495, 2895);
  f2->setToolTip("This data is extracted from the base flange design and cannot be altered here. To change any "
                 "data you must return to the flange input");
  const char* ref[][3] = {{"Label10", "Pressure             P", "Label17"}, {"Label11", "Bolt Circle           C", "Label18"},
                          {"Label12", "Gasket Eff. Dia.  G", "Label19"},  {"Label13", "Face Type:", "Label20"},
                          {"Label14", "Bolt-up Load      W", "Label21"},  {"Label15", "Oper. Load   Wm1", "Label22"},
                          {"Label16", "Dimn.                hg", "Label23"}};
  const char* units[] = {"Label24", "Label25", "Label26", nullptr, "Label27", "Label28", "Label29"};
  for (int i = 0; i < 7; ++i) {
    label(f2, ref[i][0], ref[i][1], 120, 360 + 360 * i);
    value(f2, ref[i][2], 1560, 360 + 360 * i, 1050);
    if (units[i]) label(f2, units[i], QString(), 2640, 360 + 360 * i);
  }
  picture(this, "Picff", "Blind flange - flat face");
  picture(this, "Picrf", "Blind flange - raised face");
  picture(this, "Picrtj", "Blind flange - ring type joint");

  QGroupBox* f3 = frame(this, "Frame3", "Results", 3960, 3240, 3975, 2055);
  const char* res[][4] = {{"Label46", "Mating Flange", "Label47", "Label48"},
                          {"Label41", "t (amb) =", "ambthk", "Label43"},
                          {"Label42", "t (oper) =", "operthk", "Label44"},
                          {"Label57", "t (design) =", "Label58", "Label59"},
                          {"Label60", "tmin =", "Label61", "Label62"}};
  for (int i = 0; i < 5; ++i) {
    label(f3, res[i][0], res[i][1], 120, 240 + 360 * i);
    value(f3, res[i][2], 1200, 240 + 360 * i, 800);
    label(f3, res[i][3], QString(), 2040, 240 + 360 * i);
  }
  label(f3, "Label53", "(for reference)", 2520, 240);
  label(f3, "Label49", "(overall thk.)", 2520, 1320);
  label(f3, "Label50", "(at ring / undercut)", 2520, 1680);
  QGroupBox* f4 = frame(this, "Frame4", "Results", 3960, 3240, 3975, 2055);
  QLabel* none = label(f4, "Label51", "None", 1680, 600, 855, 255);
  none->setFrameShape(QFrame::Box);
  none->setAlignment(Qt::AlignCenter);
  QLabel* prompt = label(f4, "Label52", "Check input data and revise if required, then press Execute", 840, 1200, 2415, 495);
  prompt->setWordWrap(true);
  prompt->setStyleSheet("background: #ffff00;");

  connect(button(this, "Command2", "Execute", 4800, 5520, 975, 495), &QPushButton::clicked, this,
          &blindflange::Command2_Click);
  QPushButton* print = button(this, "Command3", "Print", 5880, 5520, 975, 495);
  print->setToolTip("Print");
  connect(print, &QPushButton::clicked, this, &blindflange::Command3_Click);
  connect(button(this, "Command1", "Return", 6960, 5520, 975, 495), &QPushButton::clicked, this, &QWidget::hide);
  kit::showTextStart(this);
  kit::fitCaptions(this);
}

void blindflange::formLoad() {
  centreOnMenu(this);
  findChild<QWidget*>("Frame4")->move(findChild<QWidget*>("Frame3")->pos());
  findChild<QWidget*>("Frame4")->show();
}

void blindflange::killvals() {
  findChild<QWidget*>("Frame3")->hide();
  for (const char* n : {"ambthk", "operthk", "Label58", "Label61"}) L(this, n)->setText("0");
  findChild<QWidget*>("Command3")->setEnabled(false);
}

void blindflange::onEdit(QLineEdit* field) {
  if (writing_) return;
  killvals();
  QString scratch = field->text();
  if (!numericInProgress(scratch)) {
    app::showMessage("Invalid Data Entry");
    scratch.clear();
  }
  if (scratch != field->text()) {
    writing_ = true;
    field->setText(scratch);
    writing_ = false;
  }
}

void blindflange::handOver(const flange::FlangeInput& c) {
  blindflange* b = kit::form<blindflange>();
  b->killvals();
  if (c.facing == Facing::FullFace) {
    kit::msgBox("Blind flanges cannot currently be designed for full flace flanges.", kit::MsgButtons::Ok,
                kit::MsgIcon::Critical);
    return;
  }
  const bool asme = c.code == DesignCode::AsmeDiv1;
  if (c.code == DesignCode::En13445) {
    kit::msgBox("CEN blind flanges are not currently available.", kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  b->case_ = c;
  L(b, "Label40")->setEnabled(asme);
  T(b, "Text4")->setEnabled(asme);
  b->setWindowTitle(asme ? "Blind Flange Design to ASME VIII" : "Blind Flange Design to PD 5500");
  b->findChild<QWidget*>("Frame4")->show();
  const bool si = c.si;
  const struct { const char* n; const char* si; const char* en; } texts[] = {
      {"lfactor", "25.4", "1"},   {"strfactor", "145.038", "1"}, {"fofactor", "4.448", "1"},
      {"prfactor", "14.5038", "1"}, {"Label24", "bar G", "psi"},  {"Label25", "mm", "in."},
      {"Label26", "mm", "in."},   {"Label27", "N", "lbf"},       {"Label28", "N", "lbf"},
      {"Label29", "mm", "in."},   {"Label37", "MPa.", "psi."},   {"Label38", "MPa.", "psi."},
      {"Label39", "mm", "in."}};
  for (const auto& t : texts) {
    L(b, t.n)->setText(si ? t.si : t.en);
    L(b, t.n)->adjustSize();
  }
  const double lf = num(b, "lfactor"), sf = num(b, "strfactor"), ff = num(b, "fofactor"), pf = num(b, "prfactor");
  L(b, "Label17")->setText(kit::Format(num(b, "pres") / pf, " #.000"));
  L(b, "Label18")->setText(kit::Format(num(b, "dimc") * lf, " #.000"));
  L(b, "Label19")->setText(kit::Format(num(b, "dimg") * lf, " #.000"));
  L(b, "Label21")->setText(kit::Format(num(b, "watm") * ff, " 0.##### e+##"));
  L(b, "Label22")->setText(kit::Format(num(b, "wop") * ff, " 0.##### e+##"));
  L(b, "Label23")->setText(kit::Format(num(b, "hg") * lf, " #.000"));
  L(b, "Label20")->setText(c.facing == Facing::RingJoint ? "Ring Type Joint"
                           : c.facing == Facing::FlatFace ? "Flat Face"
                                                          : "Raised Face");
  T(b, "Text1")->setText(kit::Format(num(b, "sc") / sf, " #.000"));
  T(b, "Text2")->setText(kit::Format(num(b, "sh") / sf, " #.000"));
  T(b, "Text3")->setText(kit::Format(num(b, "corrall") * lf, " #.000"));
  for (const char* p : {"Picrtj", "Picff", "Picrf"}) b->findChild<QWidget*>(p)->hide();
  b->findChild<QWidget*>(c.facing == Facing::RingJoint ? "Picrtj" : c.facing == Facing::FlatFace ? "Picff" : "Picrf")
      ->show();
  b->show();
}

void blindflange::Command2_Click() {
  killvals();
  findChild<QWidget*>("Frame3")->show();
  const double lf = num(this, "lfactor") > 0 ? num(this, "lfactor") : 1.0;
  const double sf = num(this, "strfactor") > 0 ? num(this, "strfactor") : 1.0;
  L(this, "Label47")->setText(kit::Format(num(this, "flthk") * lf, " #.00"));
  for (const char* n : {"Label43", "Label44", "Label48", "Label59", "Label62"}) {
    L(this, n)->setText(L(this, "Label25")->text());
    L(this, n)->adjustSize();
  }
  flange::BlindInput in;
  in.code = case_.code;
  in.fullFace = L(this, "face")->text() == "full";
  in.P = num(this, "pres");
  in.C = num(this, "dimc");
  in.G = num(this, "dimg");
  in.hG = num(this, "hg");
  in.W = num(this, "watm");
  in.Wm1 = num(this, "wop");
  in.Samb = kit::Val(T(this, "Text1")->text()) * sf;
  in.Soper = kit::Val(T(this, "Text2")->text()) * sf;
  in.ca = kit::Val(T(this, "Text3")->text()) / lf;
  in.E = kit::Val(T(this, "Text4")->text());
  const flange::BlindResult r = flange::blindThickness(in);
  if (!r.refusal.isEmpty()) {
    kit::msgBox(r.refusal, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  findChild<QWidget*>("Frame4")->hide();
  const bool asme = in.code == DesignCode::AsmeDiv1;
  for (const char* n : {"Label41", "Label42", "Label43", "Label44", "ambthk", "operthk"})
    findChild<QWidget*>(n)->setVisible(asme);
  if (asme) {
    L(this, "ambthk")->setText(kit::Format(r.tAmb * lf, " #.00"));
    L(this, "operthk")->setText(kit::Format(r.tOper * lf, " #.00"));
  }
  L(this, "Label58")->setText(kit::Format(r.tDesign * lf, " #.00"));
  if (r.hasMin) L(this, "Label61")->setText(kit::Format(r.tMin * lf, " #.00"));
  findChild<QWidget*>("Command3")->setEnabled(true);
}

void blindflange::Command3_Click() {
  if (kit::Form* out = kit::Forms::find("asmeout1"))
    if (auto* l = out->findChild<QLabel*>("p2source")) l->setText("blind");
  if (kit::Form* p = kit::Forms::load("copyplots")) QMetaObject::invokeMethod(p, "Command2_Click");
}
