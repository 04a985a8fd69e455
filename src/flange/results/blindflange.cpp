/*
 * Sizes a blind flange for the joint whose flange results are open. handOver takes a run's
 * reference data into hidden labels, converts it for display and fills the input cells; Execute
 * reads the same labels and cells back, calls flange::blindThickness and shows the answer; Print
 * passes it to the copy of the flange results. The hidden labels hold psi, inches and lbf whatever
 * units are displayed, so conversion happens at the edges, by factors that are kept in labels too.
 * An edit or a new hand-over clears the results, and Print stays disabled until an Execute
 * succeeds while the run is live.
 */
#include "flange/results/blindflange.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "flange/calc/blindcalc.h"
#include "flange/input/flangeinput1.h"
#include "flange/reports/keydiagrams.h"
#include "flange/reports/copyplots.h"
#include "flange/results/asmeout1.h"
#include "flange/results/resultlayout.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"

using namespace flangeui;
using flange::DesignCode;
using flange::Facing;

namespace {

using kit::Kind;

// Labels are found by the names given in the constructor's build tables, so a label renamed there
// must be renamed in each lookup as well.
QLabel* L(kit::Form* f, const char* n) { return kit::control<QLabel>(f, n); }
// Numbers are read back from label text, so a calculation sees them with the digits that were
// written there, no more.
double num(kit::Form* f, const char* n) { return kit::Val(L(f, n)->text()); }

// UG-34's E of a seamless blind, where the window starts it.
const QString kDefaultE = QStringLiteral("1.0");

// The mating flange's data the flange calculation writes for the blind.
constexpr const char* kReference[] = {"flthk", "pres", "dimc", "dimg", "sh", "sc", "face",
                                      "wop",   "watm", "hg",   "corrall", "units"};

}  // namespace

// The frames come first because the later tables build into them: ca holds the hidden reference
// labels and factors, f1 the four inputs, f2 the converted reference data. Labels built with empty
// text get their values or units from handOver or Command2_Click.
blindflange::blindflange() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Matching Blind Design");
  setFixedSize(kit::twipsToPixelsX(8280), kit::twipsToPixelsY(6228));
  // Captures the window instead of a copy of the flag, because handOver replaces case_ and the
  // unit system can change with it.
  kit::declareUnitSystem(this, [this] { return case_.si; });
  QGroupBox *ca = nullptr, *f1 = nullptr, *f2 = nullptr;
  QPushButton *execute = nullptr, *back = nullptr;
  kit::build(this, {
      {"ca", Kind::Frame, "Matching Blind Design", 0, 0, 600, 300, {.bold = kit::Face::Bold, .opaque = true, .hidden = true},
       &ca},
      {"Frame1", Kind::Frame, "Specific Data for Bind Flange:", 240, 240, 3495, 1935,
       {.tip = "The base values are extracted from flange data and can be changed.", .bold = kit::Face::Bold,
        .opaque = true},
       &f1},
      {"Frame2", Kind::Frame, "Reference Data (from mating flange)", 240, 2400, 3495, 2895,
       {.tip = "This data is extracted from the base flange design and cannot be altered here. To change any data "
               "you must return to the flange input",
        .bold = kit::Face::Bold, .opaque = true},
       &f2},
      {"Frame3", Kind::Frame, "Results", 3960, 3240, 3975, 2055, kFrame, &Frame3},
      {"Frame4", Kind::Frame, "Results", 3960, 3240, 3975, 2055, kFrame, &Frame4},
  });
  // The blind with each facing, drawn on the canvas so that the report can
  // print the same drawing.
  const std::pair<const char*, flange::BlindFacing> pictures[] = {{"Picff", flange::BlindFacing::FlatFace},
                                                                  {"Picrf", flange::BlindFacing::RaisedFace},
                                                                  {"Picrtj", flange::BlindFacing::RingJoint}};
  // Addresses of the member pointers, so that the loop can set each one. The three pictures share
  // one place, and handOver leaves a single one showing.
  kit::PictureBox** boxes[] = {&Picff, &Picrf, &Picrtj};
  for (int i = 0; i < 3; ++i) {
    // Copied for the drawing callback, which runs after this loop has ended.
    const flange::BlindFacing f = pictures[i].second;
    *boxes[i] = kit::build<kit::PictureBox>(this, {pictures[i].first, Kind::Picture, "", 3960, 240, 3975, 2895, {}});
    (*boxes[i])->setDrawing([f](kit::Canvas& c) { flange::drawBlindFacing(c, f); });
  }
  // The mating flange's data as the flange calculation hands it over.
  kit::build(ca, {
      {"flthk", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"pres", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"dimc", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"dimg", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"sh", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"sc", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"face", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"wop", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"watm", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"hg", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"corrall", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"units", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"lfactor", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"strfactor", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"fofactor", Kind::Label, "", 0, 0, 100, 255, kPlain},
      {"prfactor", Kind::Label, "", 0, 0, 100, 255, kPlain},
  });
  // The blind's allowables and allowance in the mating flange's units; E is
  // the UG-34 joint efficiency, at most 1 (UW-12).
  constexpr kit::FieldRange kStress{kit::Quantity::AllowableStress, kit::Unit::MPa, kit::Unit::Psi_S};
  constexpr kit::FieldRange kAllowance{kit::Quantity::Allowance, kit::Unit::Mm, kit::Unit::In};
  constexpr kit::FieldRange kEfficiency{kit::Quantity::Efficiency, kit::Unit::None, kit::Unit::None};
  // The unit labels beside the first three cells start empty, as the units are known only at
  // hand-over. Joint efficiency has no unit and so no such label.
  kit::build(f1, {
      {"Label33", Kind::Label, "Allw. Stress, Amb. ", 150, 360, 1410, 255, {.prompts = "Text1", .bold = kit::Face::Plain}},
      {"Text1", Kind::Field, "", 1560, 360, 975, 285, {.align = Qt::AlignCenter, .range = kStress}, &Text1},
      {"Label37", Kind::Label, "", 2640, 360, 0, 255, kText},
      {"Label35", Kind::Label, "Allw. Stress, Oper. ", 150, 720, 1410, 255, {.prompts = "Text2", .bold = kit::Face::Plain}},
      {"Text2", Kind::Field, "", 1560, 720, 975, 285, {.align = Qt::AlignCenter, .range = kStress}, &Text2},
      {"Label38", Kind::Label, "", 2640, 720, 0, 255, kText},
      {"Label36", Kind::Label, "Corrosion Allw. ", 240, 1080, 1320, 255, {.prompts = "Text3", .bold = kit::Face::Plain}},
      {"Text3", Kind::Field, "", 1560, 1080, 975, 285, {.align = Qt::AlignCenter, .range = kAllowance}, &Text3},
      {"Label39", Kind::Label, "", 2640, 1080, 0, 255, kText},
      {"Label40", Kind::Label, "Joint Efficiency", 240, 1440, 1320, 255, {.prompts = "Text4", .bold = kit::Face::Plain},
       &Label40},
      {"Text4", Kind::Field, "", 1560, 1440, 975, 285, {.align = Qt::AlignCenter, .range = kEfficiency}, &Text4},
  });
  // An edit to any of the four cells makes the shown thickness stale, so they share one handler.
  for (QLineEdit* e : {Text1, Text2, Text3, Text4}) {
    e->setStyleSheet("QLineEdit:enabled { background: #ffff00; }");
    connect(e, &QLineEdit::textChanged, this, [this, e] { onEdit(e); });
  }
  // The cells are already connected, so setting the default E fires onEdit. The flag makes it
  // return at once; otherwise killvals would look up result labels that are not built yet and use
  // Command3 before it has a value.
  writing_ = true;
  Text4->setText(kDefaultE);
  writing_ = false;
  kit::build(f2, {
      {"Label10", Kind::Label, "Pressure             P", 120, 360, 0, 255, kText},
      {"Label17", Kind::Label, "", 1560, 360, 1050, 255, kit::heardAs(kPlain, {.row = "Label10", .unit = "Label24"})},
      {"Label24", Kind::Label, "", 2640, 360, 0, 255, kText},
      {"Label11", Kind::Label, "Bolt Circle           C", 120, 720, 0, 255, kText},
      {"Label18", Kind::Label, "", 1560, 720, 1050, 255, kit::heardAs(kPlain, {.row = "Label11", .unit = "Label25"})},
      {"Label25", Kind::Label, "", 2640, 720, 0, 255, kText},
      {"Label12", Kind::Label, "Gasket Eff. Dia.  G", 120, 1080, 0, 255, kText},
      {"Label19", Kind::Label, "", 1560, 1080, 1050, 255, kit::heardAs(kPlain, {.row = "Label12", .unit = "Label26"})},
      {"Label26", Kind::Label, "", 2640, 1080, 0, 255, kText},
      {"Label13", Kind::Label, "Face Type:", 120, 1440, 0, 255, kText},
      {"Label20", Kind::Label, "", 1560, 1440, 1050, 255, kit::heardAs(kPlain, {.row = "Label13", .unit = ""})},
      {"Label14", Kind::Label, "Bolt-up Load      W", 120, 1800, 0, 255, kText},
      {"Label21", Kind::Label, "", 1560, 1800, 1050, 255, kit::heardAs(kPlain, {.row = "Label14", .unit = "Label27"})},
      {"Label27", Kind::Label, "", 2640, 1800, 0, 255, kText},
      {"Label15", Kind::Label, "Oper. Load   Wm1", 120, 2160, 0, 255, kText},
      {"Label22", Kind::Label, "", 1560, 2160, 1050, 255, kit::heardAs(kPlain, {.row = "Label15", .unit = "Label28"})},
      {"Label28", Kind::Label, "", 2640, 2160, 0, 255, kText},
      {"Label16", Kind::Label, "Dimn.                hg", 120, 2520, 0, 255, kText},
      {"Label23", Kind::Label, "", 1560, 2520, 1050, 255, kit::heardAs(kPlain, {.row = "Label16", .unit = "Label29"})},
      {"Label29", Kind::Label, "", 2640, 2520, 0, 255, kText},
  });
  // Each thickness by its caption and the note in brackets after its unit.
  kit::build(Frame3, {
      {"Label46", Kind::Label, "Mating Flange", 120, 240, 0, 255, kText},
      {"Label47", Kind::Label, "", 1200, 240, 800, 255, kit::heardAs(kPlain, {.row = "Label46", .group = "Label53", .unit = "Label48"})},
      {"Label48", Kind::Label, "", 2040, 240, 0, 255, kText},
      {"Label41", Kind::Label, "t (amb) =", 120, 600, 0, 255, kText},
      {"ambthk", Kind::Label, "", 1200, 600, 800, 255, kit::heardAs(kPlain, {.row = "Label41", .unit = "Label43"})},
      {"Label43", Kind::Label, "", 2040, 600, 0, 255, kText},
      {"Label42", Kind::Label, "t (oper) =", 120, 960, 0, 255, kText},
      {"operthk", Kind::Label, "", 1200, 960, 800, 255, kit::heardAs(kPlain, {.row = "Label42", .unit = "Label44"})},
      {"Label44", Kind::Label, "", 2040, 960, 0, 255, kText},
      {"Label57", Kind::Label, "t (design) =", 120, 1320, 0, 255, kText},
      {"Label58", Kind::Label, "", 1200, 1320, 800, 255, kit::heardAs(kPlain, {.row = "Label57", .group = "Label49", .unit = "Label59"})},
      {"Label59", Kind::Label, "", 2040, 1320, 0, 255, kText},
      {"Label60", Kind::Label, "tmin =", 120, 1680, 0, 255, kText},
      {"Label61", Kind::Label, "", 1200, 1680, 800, 255, kit::heardAs(kPlain, {.row = "Label60", .group = "Label50", .unit = "Label62"})},
      {"Label62", Kind::Label, "", 2040, 1680, 0, 255, kText},
      {"Label53", Kind::Label, "(for reference)", 2520, 240, 0, 255, kText},
      {"Label49", Kind::Label, "(overall thk.)", 2520, 1320, 0, 255, kText},
      {"Label50", Kind::Label, "(at ring / undercut)", 2520, 1680, 0, 255, kText},
  });
  // The run's answer, shown in place and told at each Execute: the blind's
  // design thickness.
  kit::tellAsItAppears(L(this, "Label58"));
  // Stands in the place of the results frame while there is no thickness to show; a successful
  // Execute hides it.
  kit::build(Frame4, {
      {"Label51", Kind::Label, "None", 1680, 600, 855, 255,
       {.bold = kit::Face::Plain, .align = Qt::AlignCenter, .shape = QFrame::Box}},
      {"Label52", Kind::Label, "Check input data and revise if required, then press Execute", 840, 1200, 2415, 495,
       {.bold = kit::Face::Plain, .wrap = true, .back = 0x00FFFF}},
  });
  kit::build(this, {
      {"Command2", Kind::Button, "Execute", 4800, 5520, 975, 495, kPlain, &execute},
      {"Command3", Kind::Button, "Print", 5880, 5520, 975, 495, {.tip = "Print", .bold = kit::Face::Plain}, &Command3},
      {"Command1", Kind::Button, "Return", 6960, 5520, 975, 495, kPlain, &back},
  });
  connect(execute, &QPushButton::clicked, this, &blindflange::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &blindflange::Command3_Click);
  // Return hides the window without unloading it, so the typed cells and handedOver_ are still
  // there when the same run hands over again.
  connect(back, &QPushButton::clicked, this, &QWidget::hide);
  kit::showTextStart(this);
  kit::fitCaptions(this);
}

void blindflange::formLoad() {
  kit::centreOnMenu(this);
  // Both frames must cover the same spot, since the two are swapped for each other there.
  Frame4->move(Frame3->pos());
  Frame4->show();
}

// Withdraws the last answer. It runs at each edit, at hand-over, at the start of Execute and after
// a refusal, so a thickness is not left on view beside inputs it was not computed from, and Print
// cannot be pressed for it.
void blindflange::killvals() {
  Frame3->hide();
  // The zero matters for Label61: Execute writes it only when the result has a minimum, so
  // otherwise this "0" is what remains, not the tmin of an earlier run.
  for (const char* n : {"ambthk", "operthk", "Label58", "Label61"}) L(this, n)->setText("0");
  Command3->setEnabled(false);
}

void blindflange::onEdit(QLineEdit* field) {
  // Set while the code itself writes E. Such a write must neither clear results nor be kept as if
  // the user had typed it.
  if (writing_) return;
  killvals();
  app::checknumber(field);
  // E is kept in the flange input window, which can outlive this one, together with the flange it
  // was typed for. The raw text is stored, so it comes back as typed. With no input window open,
  // nothing is kept.
  if (field == Text4)
    if (auto* design = kit::Forms::find<Flangeinput1>()) design->keepBlindEfficiency({handedOver_, Text4->text()});
}

// Order matters here: find or make the window, clear old results, refuse unsupported cases, settle
// E, then convert and show. A run without a results window ends it silently.
void blindflange::handOver(const kit::Run& run) {
  const asmeout1* out = run.window<asmeout1>();
  if (!out) return;
  const flange::FlangeInput& c = out->flangeCase();
  // True when this run has no blind window yet. The reference labels are then filled from the
  // run's sheet; a window that already belongs to the run still holds them, as nothing else here
  // rewrites them.
  const bool made = !kit::Forms::ofRun<blindflange>(run);
  // One blind at a time: one left from another run goes.
  if (made) kit::Forms::unload(QString::fromLatin1(kName));
  blindflange* b = kit::form<blindflange>();
  if (made) {
    b->openedFrom(run);
    flangeui::applySheet(b, out->blindReference());
  }
  // Done ahead of the refusals below, so that a refused hand-over does not leave an earlier
  // thickness in the window.
  b->killvals();
  if (c.facing == Facing::FullFace) {
    kit::msgBox("Blind flanges cannot currently be designed for full flace flanges.", kit::MsgButtons::Ok,
                kit::MsgIcon::Critical);
    return;
  }
  // Full face and EN 13445 do not get past these checks. From here on a code other than ASME Div 1
  // is treated as PD 5500, as the window title shows.
  const bool asme = c.code == DesignCode::AsmeDiv1;
  if (c.code == DesignCode::En13445) {
    kit::msgBox("CEN blind flanges are not currently available.", kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  b->case_ = c;
  // The other three cells start from the flange at every hand-over; E, the
  // blind's own, is kept while the same flange comes back (Return, then
  // Matching Blind again, or the same flange executed again) and starts from
  // its default for another one, so that no E typed for one joint is taken
  // for the next: a typed E set back is said.
  QStringList flange{QString::number(static_cast<int>(c.code)), QString::number(c.si),
                     QString::number(static_cast<int>(c.facing))};
  // Completes the identity of the flange: code, units and facing, then the twelve reference texts,
  // fifteen strings in all. They are compared as text, so a change in one of them, say dimg alone,
  // makes it another flange.
  for (const char* n : kReference) flange << L(b, n)->text();
  QString dropped;
  // handedOver_ is empty in a new window, so the first hand-over comes in here and can restore an
  // E kept from an earlier window. When the flange is unchanged the cell is left as it stands.
  if (flange != b->handedOver_) {
    Flangeinput1* design = kit::Forms::find<Flangeinput1>();
    const Flangeinput1::BlindEfficiency kept = design ? design->blindEfficiency() : Flangeinput1::BlindEfficiency{};
    const bool same = !kept.flange.isEmpty() && kept.flange == flange;
    // Compared by value, so a typed "1" equals the default "1.0" and is dropped without a message.
    // A typed 0.85 is reported, and the default is stored for the new flange so that the message
    // comes once. For PD 5500 the kept entry stays: hand over ASME flange A with 0.85, then a PD
    // 5500 flange, then A again, and 0.85 returns. design cannot be null inside, because
    // kept.flange is empty without it.
    if (!same && asme && !kept.flange.isEmpty() && kit::Val(kept.typed) != kit::Val(kDefaultE)) {
      dropped = kept.typed.trimmed();
      design->keepBlindEfficiency({flange, kDefaultE});
    }
    // handedOver_ still names the previous flange at this point, so an unguarded write would store
    // the new E under the wrong one.
    b->writing_ = true;
    b->Text4->setText(same ? kept.typed : kDefaultE);
    b->writing_ = false;
    b->handedOver_ = flange;
  }
  // E enters the ASME rule alone, so for PD 5500 its cell is shown but cannot be typed in.
  b->Label40->setEnabled(asme);
  b->Text4->setEnabled(asme);
  b->setWindowTitle(asme ? "Blind Flange Design to ASME VIII" : "Blind Flange Design to PD 5500");
  b->Frame4->show();
  const bool si = c.si;
  // The factors are mm per inch, psi per MPa, N per lbf and psi per bar, or 1 when the flange is
  // in US units. They go into labels because Execute reads them again from there.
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
  // Lengths and forces are multiplied for display, stresses and pressure divided. In SI, 10 in.
  // shows as 254.000 mm and 150 psi as 10.342 bar.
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
  // sc is the ambient allowable and sh the operating one. These writes are not guarded by
  // writing_, so onEdit runs for a text that changes; that does no harm, as the results are
  // already cleared and it keeps nothing but E. 20000 psi becomes 137.895 MPa, and Execute turns
  // this rounded text back into about 20000.015 psi.
  b->Text1->setText(kit::Format(num(b, "sc") / sf, " #.000"));
  b->Text2->setText(kit::Format(num(b, "sh") / sf, " #.000"));
  b->Text3->setText(kit::Format(num(b, "corrall") * lf, " #.000"));
  // The window may still show the picture of an earlier hand-over, so all three are hidden first.
  // A facing that is neither ring joint nor flat face gets the raised face picture.
  for (kit::PictureBox* p : {b->Picrtj, b->Picff, b->Picrf}) p->hide();
  (c.facing == Facing::RingJoint ? b->Picrtj : c.facing == Facing::FlatFace ? b->Picff : b->Picrf)->show();
  b->show();
  // Told after the window is on view, so the user sees the message over the cell that was set
  // back.
  if (!dropped.isEmpty())
    kit::msgBox(QStringLiteral("The joint efficiency E typed for the flange handed over before, %1, is not taken "
                               "for this flange: E is %2 again. Type the blind's E before Execute.")
                    .arg(dropped, kDefaultE),
                kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, kit::kMsgTitle, b);
}

// Computes in psi, inches and lbf and converts the thicknesses on the way out. The old answer goes
// first, so a run that is refused shows none.
void blindflange::Command2_Click() {
  killvals();
  Frame3->show();
  // An empty or zero factor falls back to 1, which also keeps the corrosion allowance below from
  // being divided by zero.
  const double lf = num(this, "lfactor") > 0 ? num(this, "lfactor") : 1.0;
  const double sf = num(this, "strfactor") > 0 ? num(this, "strfactor") : 1.0;
  L(this, "Label47")->setText(kit::Format(num(this, "flthk") * lf, " #.00"));
  // The results are lengths, so their unit is copied from the bolt circle's label, which handOver
  // set to mm or in.
  for (const char* n : {"Label43", "Label44", "Label48", "Label59", "Label62"}) {
    L(this, n)->setText(L(this, "Label25")->text());
    L(this, n)->adjustSize();
  }
  // Reference values come from the hidden labels, not from the rounded ones on display, and need
  // no conversion. Only the typed stresses and allowance are converted back: 3 mm of allowance
  // becomes 3 / 25.4 = 0.118 in. E is a plain ratio.
  flange::BlindInput in;
  in.code = case_.code;
  in.fullFace = L(this, "face")->text() == "full";
  in.P = num(this, "pres");
  in.C = num(this, "dimc");
  in.G = num(this, "dimg");
  in.hG = num(this, "hg");
  in.W = num(this, "watm");
  in.Wm1 = num(this, "wop");
  in.Samb = kit::Val(Text1->text()) * sf;
  in.Soper = kit::Val(Text2->text()) * sf;
  in.ca = kit::Val(Text3->text()) / lf;
  in.E = kit::Val(Text4->text());
  const flange::BlindResult r = flange::blindThickness(in);
  // A non-empty refusal means there is no usable result. It is looked at before the cell ranges,
  // so the calculation's own message takes precedence when both would object.
  if (!r.refusal.isEmpty()) {
    // No results frame over the note to check the input; the cursor goes to
    // the blind's cell the note is about.
    killvals();
    if (!r.focus.isEmpty()) kit::focusAfterMessage(kit::control<QLineEdit>(this, r.focus));
    kit::msgBox(r.refusal, kit::MsgButtons::Ok, kit::MsgIcon::Critical, kit::kMsgTitle, this);
    return;
  }
  // The ranges are checked in the units the cells are typed in. No result label has been written
  // yet, so a refusal here simply discards r.
  if (const auto refused = kit::checkFieldRanges(this, case_.si)) {
    killvals();
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, kit::kMsgTitle, this);
    return;
  }
  // Reached once both checks have passed, so the note to check the input stays up after a refused
  // first run.
  Frame4->hide();
  const bool asme = in.code == DesignCode::AsmeDiv1;
  // The separate ambient and operating thicknesses are shown for ASME only; PD 5500 shows the
  // design thickness without them. Visibility is set both ways at each run, so it does not depend
  // on the run before.
  for (const char* n : {"Label41", "Label42", "Label43", "Label44", "ambthk", "operthk"})
    kit::control(this, n)->setVisible(asme);
  if (asme) {
    L(this, "ambthk")->setText(kit::Format(r.tAmb * lf, " #.00"));
    L(this, "operthk")->setText(kit::Format(r.tOper * lf, " #.00"));
  }
  // r is in inches: a design thickness of 1.25 shows as 31.75 in SI and as 1.25 in US units.
  L(this, "Label58")->setText(kit::Format(r.tDesign * lf, " #.00"));
  if (r.hasMin) L(this, "Label61")->setText(kit::Format(r.tMin * lf, " #.00"));
  // The print carries page 1 of the mating flange: only while its results
  // are on view (an input change closes them, this window with them).
  Command3->setEnabled(openedFromRun().live());
}

// Print: "Copy Plots and Text" of the mating flange with this blind on
// page 2. Only a blind computed for the flange results on view prints.
void blindflange::Command3_Click() {
  // The run is looked up afresh because Print was enabled at the last Execute, and the flange
  // results may have closed since then.
  const kit::Run results = openedFromRun();
  auto* out = results.window<asmeout1>();
  if (!out) {
    // Takes the thickness off view and disables Print, as the flange it belongs to is gone.
    // Executing the blind again would not enable Print while the run is not live.
    killvals();
    kit::msgBox(QStringLiteral("The flange results this blind was designed for are closed: nothing was printed. "
                               "Execute the flange again to print it with its blind."),
                kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, kit::kMsgTitle, this);
    return;
  }
  // Names the blind as the source of page 2 on the results window. This must be in place before
  // the copy is started on the next line.
  out->p2source->setText("blind");
  copyplots::openFor(results)->Command2_Click();
}
