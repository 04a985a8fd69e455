/*
 * Offers the rows of the built-in flange tables and passes a picked flange's dimensions to the
 * window that asked for them. A data base option fills one list; a click on a row cuts its
 * fixed-width text into the hidden field boxes, and sortTable then hands the boxes over in the
 * receiver's units and unloads the picker. The boxes are the store that the later steps read, with
 * emptyBoxes_ marking cells the table does not hold and missing_ collecting what the user must be
 * told. The caller's tag has to be in place before a row is clicked, since it decides which
 * windows are filled.
 */
#include "tables/standard/flangeb165.h"

#include <QAbstractButton>

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/modulemanifest.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/menulink.h"
#include "kit/ui/controls.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "kit/units.h"
#include "tables/standard/compdims.h"
#include "tables/standard/formaccess.h"
#include "tables/standard/windowlayout.h"

using namespace stdtables;

namespace {

// Frame1 carries this colour until a data base is chosen; chooseBase then clears its sheet.
constexpr const char* kYellow = "background-color: rgb(255,255,0);";
constexpr const char* kListSheet =
    "background-color: rgb(255,255,0); font-family: \"Courier New\", monospace; font-size: 7.5pt;";

// Field boxes of the panel: name, caption, design text.
struct BoxDef {
  // The key for boxes_, emptyBoxes_ and the row windows. Comparisons are case-sensitive, so
  // textdimbh must keep its small t.
  const char* name;
  // Also the wording tellMissing shows to the user, so a change here changes that message.
  const char* caption;
  // The text the box holds from construction until a row or a reset writes to it.
  const char* design;
};
// The order sets each box's place in the panel and the order in which sortTable names missing
// dimensions.
constexpr BoxDef kBoxes[] = {
    {"Textname", "", "None selected"},   {"Textrating", "Rating", ""},
    {"Textnombore", "Nom. bore", ""},    {"Textpipedia", "Pipe dia.", ""},
    {"Textdimt", "Dim. t", ""},          {"Textdima", "Dim. A", ""},
    {"Textdimc", "Dim. C", ""},          {"Textdimg1", "Base at  g1", ""},
    {"Textthlwn", "THL - wn", ""},       {"Texthlso", "THL - so", ""},
    {"Textdimfdrf", "Dim. FD - rf", ""}, {"Textdimfdrtj", "Dim. FD - rtj", ""},
    {"Textdimrfrtj", "rtj - rf", ""},    {"Textflgasid", "fl. gas. ID", ""},
    {"Textflgasod", "fl. gas. OD", ""},  {"Textswgasid", "sw. gas. ID", ""},
    {"Textswgasod", "sw. gas. OD", ""},  {"Textdimg", "Dim. G", ""},
    {"Textdimw", "Dim. W", ""},          {"Textdimnb", "No. of Bolts", ""},
    {"Textdimbd", "Bolt dia.", ""},      {"Textdimba", "Bolt Area", ""},
    {"textdimbh", "Bolt Hole", ""},      {"textdimbso", "SO Dim. B", ""},
    {"Textgroovef", "groov width f", "Textgroovef"}, {"textringno", "ring no.", "textringno"},
    {"Textdimrx", "Rx gasket W", ""},    {"Textdimbore", "API min bore", ""},
    {"Textbtype", "API type", ""},
};

// clearfields empties these; the slip-on bore, groove width, ring number and
// API type keep their texts.
constexpr const char* kCleared[] = {
    "Textrating", "Textpipedia", "Textnombore", "Textdimt", "Textdima", "Textdimc",
    "Textdimg1", "Textthlwn", "Texthlso", "Textdimfdrf", "Textdimfdrtj", "Textdimrfrtj",
    "Textflgasod", "Textflgasid", "Textswgasod", "Textswgasid", "Textdimg", "Textdimw",
    "Textdimnb", "Textdimbd", "Textdimba", "textdimbh", "Textdimrx", "Textdimbore"};

// Transfer labels of the flange design window written x factor: label, box.
constexpr const char* kScaledTransfer[][2] = {
    {"lbltrflgasid", "Textflgasid"}, {"lbltrflgasod", "Textflgasod"},
    {"lbltrswgasid", "Textswgasid"}, {"lbltrswgasod", "Textswgasod"}};
// Lengths only, as commonsort multiplies each by the unit factor. The bolt count and the rating
// are written separately there.
constexpr const char* kScaledTransfer2[][2] = {
    {"lbltrdimg1", "Textdimg1"},     {"lbltrthlso", "Texthlso"},
    {"lbltrthlwn", "Textthlwn"},     {"lbltrdimt", "Textdimt"},
    {"lbltrdimfdrf", "Textdimfdrf"}, {"lbltrdimfdrtj", "Textdimfdrtj"},
    {"lbltrdimrfrtj", "Textdimrfrtj"}, {"lbltrdimg", "Textdimg"},
    {"lbltrdimw", "Textdimw"}};

// The window a caller's manifest names for its tag.
QString callerWindow(const char* tag) {
  // The assertion stops a debug build on an unknown tag; a release build goes on with an empty
  // window name.
  const app::PickerTarget* t = app::findPickerTarget(app::kFlangePicker, QString::fromLatin1(tag));
  Q_ASSERT_X(t, "flange picker", tag);
  return t ? QString::fromLatin1(t->window) : QString();
}

// With load set the design window is loaded to receive a pick; without it the window is only
// looked up, so that OK does not bring one in.
QWidget* designWindow(bool load) {
  const QString name = callerWindow("flange");
  return load ? kit::Forms::load(name) : kit::Forms::find(name);
}

}  // namespace

// One static object serves every instance of the picker, so a lenfactor set by one pick stays
// until another pick sets it.
flangeb165::Vars& flangeb165::vars() {
  static Vars v;
  return v;
}

flangeb165::flangeb165() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Flange Data Base Extraction"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  QFont small = font();
  small.setPointSize(7);
  setFont(small);
  // The class selector keeps the grey on the window itself; a rule without a selector would
  // cascade to the child widgets.
  setStyleSheet(QStringLiteral("flangeb165 { background-color: rgb(128,128,128); } "
                               "QRadioButton { font-size: 7pt; }"));

  using kit::Kind;
  kit::build(this, {
      {"Frame1", Kind::Box, "", 240, 360, 2295, 1575, {.shape = QFrame::Box, .sheet = kYellow}, &Frame1_},
      {"", Kind::Label, "Select Data Base", 60, 40, 2100, 255, {.in = "Frame1", .bold = kit::Face::Bold}},
      {"Optlistb165", Kind::Option, "ASME B16.5", 120, 360, 2150, 255, {.in = "Frame1"}, &Optlistb165_},
      {"Optb1647", Kind::Option, "ASME B16.47 A and B", 120, 720, 2150, 255, {.in = "Frame1"}, &Optb1647_},
      {"Optapi", Kind::Option, "API 6A tp. 6B and 6BX", 120, 1080, 2150, 255, {.in = "Frame1"}, &Optapi_},
      {"Label28", Kind::Label, "Select a data base, then choose a flange rating and size", 240, 2160, 2295, 495,
       {.wrap = true}},
      {"Labelb165tit", Kind::Label, " Code    Group  Rating   Size", 2760, 240, 3000, 255, {.sheet = "color: white;"},
       &Labelb165tit_},
  });
  connect(Optlistb165_, &kit::OptionButton::Click, this, &flangeb165::Optlistb165_Click);
  connect(Optb1647_, &kit::OptionButton::Click, this, &flangeb165::Optb1647_Click);
  connect(Optapi_, &kit::OptionButton::Click, this, &flangeb165::Optapi_Click);

  // A fixed pitch in both heading and lists keeps the column titles above their columns. The
  // TypeWriter hint asks for a similar face where Courier New is absent.
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPointSizeF(7.5);
  Labelb165tit_->setFont(mono);
  // Each list heard by its data base and the columns its heading shows.
  auto makeList = [&](kit::ListBox*& l, const char* name, const char* words, double w) {
    // The three lists lie on the same spot, so just one may be visible at a time; chooseBase sees
    // to that.
    l = kit::build<kit::ListBox>(this, {name, Kind::List, "", 2760, 480, w, 2160, {.accessible = words, .sheet = kListSheet}});
    l->setFont(mono);
    // Rows must stay in table order, because rowClicked uses the list index as the table index.
    l->setSortingEnabled(false);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideNone);
    // l is a reference to the member, but the capture copies the pointer it holds, so the handler
    // stays valid after makeList returns.
    connect(l, &kit::ListBox::Click, this, [this, l] { rowClicked(l); });
  };
  // Each row's code, group, rating and size show in full at a readable size.
  makeList(Listb165_, "Listb165", "ASME B16.5 flanges: Code, Group, Rating, Size", 3000);
  // This list holds two tables, the A rows followed by the B rows.
  makeList(Listb647_, "Listb647", "ASME B16.47 A and B flanges: Code, Group, Rating, Size", 3000);
  makeList(Listapi_, "Listapi", "API 6A type 6B and 6BX flanges: Code, Group, Rating, Size", 3000);

  // The field panel: the working store of the picked row, beyond the part in
  // view; hidden, so that it is neither heard nor a Tab stop.
  auto* panel = kit::build<QFrame>(this, {"fieldpanel", Kind::Box, "", 6000, 0, 4164, 6156, {.hidden = true}});
  int i = 0;
  for (const BoxDef& b : kBoxes) {
    // Boxes are stacked 195 twips apart: the third one, with i at 2, starts at 120 + 390 = 510.
    const double top = 120 + 195 * i++;
    boxes_.add(kit::build(panel, {
        {"", Kind::Label, b.caption, 60, top, 1400, 195, {.prompts = b.name}},
        // A store the picked row fills, never typed: a field of text to the entry check.
        {b.name, Kind::Field, b.design, 1500, top, 1600, 195, {.range = {kit::Quantity::Text}}},
    }));
  }
  kit::build(panel, {
      {"", Kind::Label, "Units are", 3150, 120, 900, 195},
      {"Label25", Kind::Label, "Label25", 3150, 330, 900, 195, {}, &Label25_},
      {"wherefrom", Kind::Label, "", 3150, 540, 900, 195, {}, &wherefrom_},
  });

  // OK lies below the part in view, where no one sees it: hidden, so that Tab
  // does not stop there unseen. A click on a row picks and closes; Escape
  // closes without a pick.
  Command1_ = kit::build<QPushButton>(this, {"Command1", Kind::Button, "OK", 3120, 3600, 1575, 375, {.hidden = true}});
  connect(Command1_, &QPushButton::clicked, this, &flangeb165::Command1_Click);
}

// Opens with no list or heading in view; chooseBase reveals them. The text put in Textname is the
// exact one Command1_Click compares with to see that nothing was picked.
void flangeb165::formLoad() {
  setFixedSize(kit::twipsToPixelsX(6000), kit::twipsToPixelsY(3600));
  kit::centreOnMenu(this);
  for (kit::ListBox* l : {Listb165_, Listb647_, Listapi_}) l->hide();
  boxes_.get("Textname")->hide();
  Labelb165tit_->hide();
  boxes_.get<QLineEdit>("Textname")->setText(QStringLiteral("None selected"));
}

// Two tags have a branch of their own: "compdims" keeps the pick out of the design window, and
// "EN15912" also runs EN1591loader. Any tag but "compdims" fills the design window.
void flangeb165::setWherefrom(const QString& tag) { wherefrom_->setText(tag); }
// A fallback: commonsort takes this code only when neither units option of the design window is
// checked.
void flangeb165::setUnitsCode(const QString& code) { Label25_->setText(code); }
QString flangeb165::wherefrom() const { return wherefrom_->text(); }

QString flangeb165::box(const char* name) const { return boxes_.get<QLineEdit>(name)->text(); }
void flangeb165::setBox(const char* name, const QString& text) { boxes_.get<QLineEdit>(name)->setText(text); }

// Both B16.47 tables map to the one list they share.
kit::ListBox* flangeb165::list(FlangeTable t) const {
  switch (t) {
    case FlangeTable::B165: return Listb165_;
    case FlangeTable::Api: return Listapi_;
    default: return Listb647_;
  }
}

// Shared by the three options: drops the earlier pick, then shows and refills the list belonging
// to the chosen data base.
void flangeb165::chooseBase(kit::ListBox* show) {
  clearfields();
  for (kit::ListBox* l : {Listb165_, Listb647_, Listapi_}) l->setVisible(l == show);
  Labelb165tit_->show();
  Frame1_->setStyleSheet(QString());
  // Blocked while the list is emptied and refilled, so that no Click from a changing selection
  // reaches rowClicked and starts a hand-over.
  show->blockSignals(true);
  show->clear();
  auto fill = [show](FlangeTable t) {
    for (const FixedRow& r : flangeRows(t)) show->addItem(QString::fromLatin1(r.text));
  };
  // For B16.47 the A rows must go in before the B rows, since rowClicked tells the two tables
  // apart by index alone.
  if (show == Listb165_) fill(FlangeTable::B165);
  else if (show == Listapi_) fill(FlangeTable::Api);
  else fill(FlangeTable::B1647A), fill(FlangeTable::B1647B);
  show->blockSignals(false);
}

void flangeb165::Optlistb165_Click() { chooseBase(Listb165_); }
void flangeb165::Optb1647_Click() { chooseBase(Listb647_); }
void flangeb165::Optapi_Click() { chooseBase(Listapi_); }

// Textname gets its "None selected" marker back instead of an empty text. emptyBoxes_ is left
// alone here; rowClicked resets it with the next pick.
void flangeb165::clearfields() {
  setBox("Textname", QStringLiteral("None selected"));
  for (const char* b : kCleared) setBox(b, QString());
}

void flangeb165::rowClicked(kit::ListBox* l) {
  int idx = l->listIndex();
  // No current row gives a negative index, which must not reach the table.
  if (idx < 0) return;
  FlangeTable t = l == Listb165_ ? FlangeTable::B165 : l == Listapi_ ? FlangeTable::Api : FlangeTable::B1647A;
  // Indexes past the A rows belong to table B. If A had 100 rows, index 103 would be row 3 of B,
  // counted from 0.
  if (t == FlangeTable::B1647A && idx >= int(b1647ARows().size())) {
    t = FlangeTable::B1647B;
    idx -= int(b1647ARows().size());
  }
  // t and idx must both be settled by now, as the index counts within one table.
  const FixedRow& row = flangeRows(t)[idx];
  // A separator between class groups holds no flange: nothing to cut or hand over.
  if (isBlankRow(row.text)) return;
  // Reset after the separator test, so a click on a separator leaves the store as it was.
  emptyBoxes_.clear();
  // Each window names a box and the part of the row text it takes. The row's mask tells a cell the
  // table does not hold from one that is really zero.
  for (const Window& w : flangeWindows(t)) {
    setBox(w.box, cut(row.text, w));
    if (isEmptyCell(row.emptyMask, flangeColumns(t), w.box)) emptyBoxes_.insert(QString::fromLatin1(w.box));
  }
  // Has to be the last step: it ends by unloading this form, so nothing of the form may be used
  // after it.
  sortTable(t);
}

// Gives a bare number, which cannot show that a cell is not held; where that matters, emptyBoxes_
// must be asked first.
double flangeb165::lengthOf(const char* b) const { return kit::Val(box(b)); }

// Turns a box name into its caption and notes it once, so the same box may be reported from
// several steps of the hand-over.
void flangeb165::missing(const char* b) {
  for (const BoxDef& d : kBoxes)
    if (QLatin1String(d.name) == b && !missing_.contains(QLatin1String(d.caption)))
      missing_ << QString::fromLatin1(d.caption);
}

// A length of the picked row times the factor, as text; empty (and noted) when
// the built-in table does not hold it.
QString flangeb165::scaled(const char* b, double f) {
  if (emptyBoxes_.contains(QLatin1String(b))) {
    missing(b);
    return QString();
  }
  // The tables give lengths in inches: 0.5 with a factor of 25.4 gives 12.7. Counts, and areas
  // already in the wanted unit, pass with a factor of 1.
  return kit::generalText(lengthOf(b) * f);
}

// Runs the whole hand-over: notes the missing cells, fills the receiving window, sets which
// options suit the flange, reports what is missing and closes the picker.
void flangeb165::sortTable(FlangeTable t) {
  Vars& v = vars();
  missing_.clear();
  // Besides going to the receiving windows, this code is what dimsoutput tests to recognise an API
  // flange.
  v.tablecode = t == FlangeTable::B165 ? QStringLiteral("165")
                : t == FlangeTable::Api ? QStringLiteral("api") : QStringLiteral("1647");
  const bool forFittings = wherefrom() == QLatin1String("compdims");
  // Every cell of the row the table does not hold is named once, whether or
  // not this caller takes it.
  for (const BoxDef& b : kBoxes)
    if (emptyBoxes_.contains(QLatin1String(b.name))) missing(b.name);
  // A pick for the fittings window stays out of the flange design window.
  QWidget* design = forFittings ? nullptr : designWindow(true);
  // Must run before the block below, because it sets v.lenfactor, by which the slip-on bore is
  // scaled.
  commonsort(design);
  if (design) {
    const bool b165 = t == FlangeTable::B165, api = t == FlangeTable::Api;
    // A row with cells the table does not hold leaves the dimensions open, so
    // the user can type what the picked values lack.
    if (!emptyBoxes_.isEmpty()) kit::control<kit::CheckBox>(design, "Checklockstd")->setValue(0);
    setChildEnabled(design, "Optwn", true);
    // Slip-on is offered for B16.5 alone, and only when the row has a slip-on hub length above
    // zero.
    setChildEnabled(design, "Optso", b165 && lengthOf("Texthlso") > 0);
    for (const char* o : {"Optlap", "Optflatpl", "Optflatf", "Optfullf"}) setChildEnabled(design, o, false);
    setChildEnabled(design, "Optrfflat", !api);
    setChildEnabled(design, "Optrfsw", !api);
    // B16.5 and API rows always allow the ring joint; a B16.47 row does so only with a Dim. W
    // other than zero.
    setChildEnabled(design, "Optrtj", b165 || api || lengthOf("Textdimw") != 0);
    if (b165) setChildText(design, "lbltrbso", scaled("textdimbso", v.lenfactor.value_or(0)));
    if (api) {
      setChildText(design, "lbltrapiminbore", box("Textdimbore"));
      setChildText(design, "lbltrapirxw", box("Textdimrx"));
      setChildText(design, "lbltrapibtype", box("Textbtype"));
      // An API flange always leaves the dimensions unlocked, and the box is disabled so that the
      // user cannot lock them.
      kit::control<kit::CheckBox>(design, "Checklockstd")->setValue(0);
      setChildEnabled(design, "Checklockstd", false);
    }
    // Command1_Click reads this back to see whether the data set is an API one.
    setChildText(design, "temp1", b165 ? QStringLiteral("b165") : api ? QStringLiteral("api") : QStringLiteral("b1647"));
    if (api) {
      callProcedure(design, "enablevals");
      // Of the flange types and facings set above, these two alone stay enabled for API, so they
      // are chosen for the user.
      chooseOption(design, "Optwn");
      chooseOption(design, "Optrtj");
    }
  }
  // Closing step.
  if (forFittings) {
    // dimsoutput can add to missing_, so the message follows it; the message in turn reads the
    // caller's tag from this form and so comes before the unload.
    dimsoutput();
    tellMissing();
    kit::Forms::unload(this);
    return;
  }
  tellMissing();
  // The pointer turns null if the window is destroyed during the unload, which the test below
  // relies on.
  QPointer<QWidget> keep = design;
  // Set before the picker goes, so the design window can tell that a data set arrived.
  setChildText(design, "gotstdone", QStringLiteral("yes"));
  kit::Forms::unload(this);
  // The form may be gone by now, so only the local values t and keep are used.
  if (keep) callProcedure(keep, t == FlangeTable::Api ? "retrieve" : "basistotype");
}

// Stays silent when nothing is missing. Otherwise it shows one message for the whole pick, ending
// according to the caller's tag.
void flangeb165::tellMissing() {
  if (missing_.isEmpty()) return;
  QString list = missing_.join(QStringLiteral(", "));
  // A caption that is an abbreviation ("Bolt dia.") ends the sentence itself.
  if (!list.endsWith(QLatin1Char('.'))) list += QLatin1Char('.');
  const QString then = wherefrom() == QLatin1String("compdims")
                           ? QStringLiteral("The sketch shows no value for them.")
                           : QStringLiteral("Their cells are left empty; enter them from the flange standard.");
  kit::msgBox(QStringLiteral("The built-in table does not hold these dimensions of the picked flange: %1 %2")
                  .arg(list, then),
              kit::MsgButtons::Ok, kit::MsgIcon::Information);
}

// Settles the unit factor, then fills the windows the tag calls for. design is null for a pick
// meant for the fittings window, which gets just its three headings here.
void flangeb165::commonsort(QWidget* design) {
  Vars& v = vars();
  // The design window's units as it takes the flange, whatever they were
  // when it opened the picker.
  const auto chosen = [design](const char* name) {
    // Without a design window, or without such a button in it, the answer is no and the caller's
    // units code decides.
    const auto* o = design ? design->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    return o && o->isChecked();
  };
  // A code other than "E" or "M" leaves lenfactor as it was and the bolt area unwritten.
  const QString code = chosen("Opteng") ? QStringLiteral("E") : chosen("Optsi") ? QStringLiteral("M") : Label25_->text();
  QString textba;
  bool writeBa = false;
  if (code == QLatin1String("E")) {
    v.lenfactor = 1;
    writeBa = true;
    // The table holds the bolt area in square millimetres, so it is the inch case that needs
    // converting: 645.16 becomes 1.
    textba = emptyBoxes_.contains(QStringLiteral("Textdimba")) ? QString()
                                                               : kit::generalText(lengthOf("Textdimba") / kit::units::kMm2PerIn2);
  } else if (code == QLatin1String("M")) {
    v.lenfactor = kit::units::kMmPerIn;
    writeBa = true;
    textba = emptyBoxes_.contains(QStringLiteral("Textdimba")) ? QString()
                                                               : kit::generalText(lengthOf("Textdimba"));
  }
  const QString tag = wherefrom();
  if (tag == QLatin1String("compdims")) {
    // The result may be null when the fittings window has closed; setChildText then does nothing.
    QWidget* cd = kit::Forms::find(callerWindow("compdims"));
    setChildText(cd, "Label55", box("Textname").left(15));
    setChildText(cd, "Label56", box("Textrating") + QStringLiteral(" #"));
    setChildText(cd, "Label57", box("Textnombore") + QStringLiteral(" in. nominal"));
  }
  if (tag == QLatin1String("EN15912")) EN1591loader();
  if (!design) return;
  if (writeBa) setChildText(design, "Textba", textba);
  if (writeBa && textba.isEmpty()) missing("Textdimba");
  const double f = v.lenfactor.value_or(0);
  setChildText(design, "Label28", box("Textname").left(15));
  setChildText(design, "Label29", box("Textrating") + QStringLiteral(" #"));
  setChildText(design, "Label30", box("Textnombore") + QStringLiteral(" in. nominal"));
  setChildText(design, "lbltrnombore", box("Textnombore"));
  setChildText(design, "lbltrrate", box("Textrating"));
  setChildText(design, "lbltrpipeod", box("Textpipedia"));
  if (emptyBoxes_.contains(QStringLiteral("Textpipedia"))) missing("Textpipedia");
  setChildText(design, "Texta", scaled("Textdima", f));
  setChildText(design, "Textc", scaled("Textdimc", f));
  // A count, not a length: 8 bolts stay 8 in either unit.
  setChildText(design, "Textnb", scaled("Textdimnb", 1));
  setChildText(design, "Textbd", scaled("Textdimbd", f));
  setChildText(design, "Textbhd", scaled("textdimbh", f));
  for (const auto& p : kScaledTransfer) setChildText(design, p[0], scaled(p[1], f));
  setChildText(design, "lbltrcodis", v.tablecode);
  for (const auto& p : kScaledTransfer2) setChildText(design, p[0], scaled(p[1], f));
}

// A failed look-up leaves vars().ring untouched, so a caller that must not see an older ring has
// to clear it first, as EN1591loader does.
void flangeb165::getringdims() {
  RingDims d;
  if (ringDims(lengthOf("textringno"), d)) vars().ring = d;
}

void flangeb165::EN1591loader() {
  Vars& v = vars();
  // A flange without a ring of its own hands over no ring: zeros, never the
  // cross-section of an earlier pick.
  v.ring = {};
  if (lengthOf("textringno") > 0) getringdims();
  // The holder is loaded because it takes all the values; the gasket, body and main windows are
  // only looked up.
  QWidget* holder = kit::Forms::load(callerWindow("EN15912"));
  QWidget* gasket = kit::Forms::find(callerWindow("EN15912gasket"));
  // The first chosen option wins. With none chosen, or no gasket window, gastype keeps its text.
  if (optionChosen(gasket, "Optflat")) setChildText(holder, "gastype", QStringLiteral("flat"));
  else if (optionChosen(gasket, "Optrtj")) setChildText(holder, "gastype", QStringLiteral("rtj"));
  else if (optionChosen(gasket, "Optsw")) setChildText(holder, "gastype", QStringLiteral("sw"));
  // This hand-over is in millimetres whatever the units code says.
  v.lenfactor = kit::units::kMmPerIn;
  const double f = kit::units::kMmPerIn;
  // Already in square millimetres, hence the factor of 1.
  setChildText(holder, "textba", scaled("Textdimba", 1));
  setChildText(holder, "Textname", box("Textname").left(15));
  setChildText(holder, "Textrating", box("Textrating") + QStringLiteral(" #"));
  setChildText(holder, "Textnombore", box("Textnombore") + QStringLiteral(" in. nominal"));
  setChildText(holder, "rate", box("Textrating"));
  // Target label, source box and factor. Textnb has the factor 1 because it is a count.
  const struct { const char* label; const char* box; double f; } scaledOut[] = {
      {"pipeod", "Textpipedia", f},   {"Texta", "Textdima", f},      {"Textc", "Textdimc", f},
      {"Textnb", "Textdimnb", 1},     {"Textbd", "Textdimbd", f},    {"Textbhd", "textdimbh", f},
      {"flgasid", "Textflgasid", f},  {"flgasod", "Textflgasod", f}, {"swgasid", "Textswgasid", f},
      {"swgasod", "Textswgasod", f},  {"dimg1", "Textdimg1", f},     {"thlso", "Texthlso", f},
      {"thlwn", "Textthlwn", f},      {"dimt", "Textdimt", f},       {"dimfdrf", "Textdimfdrf", f},
      {"dimfdrtj", "Textdimfdrtj", f}, {"dimrfrtj", "Textdimrfrtj", f}, {"dimg", "Textdimg", f},
      {"dimw", "Textdimw", f},        {"groovef", "Textgroovef", f}};
  for (const auto& s : scaledOut) setChildText(holder, s.label, scaled(s.box, s.f));
  setChildText(holder, "codis", v.tablecode);
  // Copied from the holder, so it must follow the loop that fills dimg1 there.
  setChildText(kit::Forms::find(callerWindow("EN15912body")), "dimg1", childText(holder, "dimg1"));
  // The ring's dimensions are in inches like the rest; a flange without a ring writes zeros.
  setChildText(holder, "ringc", kit::generalText(f * v.ring.c));
  setChildText(holder, "ringb", kit::generalText(f * v.ring.b));
  setChildText(holder, "ringh", kit::generalText(f * v.ring.h));
  // Comes last, when the holder has all its values.
  callProcedure(kit::Forms::find(callerWindow("EN15912main")), "dimloader");
}

// Fills the fittings window's flange labels, then has that window work out its lengths from them.
void flangeb165::dimsoutput() {
  QPointer<QWidget> cd = kit::Forms::find(callerWindow("compdims"));
  if (!cd) return;  // the fittings window closed meanwhile
  Vars& v = vars();
  // The units come from the fittings window's own option, not from the units code that commonsort
  // used.
  v.dispfactor = optionChosen(cd, "Optsi") ? QStringLiteral("25.4") : QStringLiteral("1");
  const double f = kit::Val(v.dispfactor);
  auto fmt = [&](double x) { return kit::Format(x, QStringLiteral(" #.000")); };
  // Each length shown to three decimals, and handed over unrounded for the
  // fit-up lengths worked from it (a millimetre value of 0.0625 in. has four).
  auto* fittings = qobject_cast<compdims*>(cd.data());
  // A window that does not cast to compdims gets the caption alone.
  auto length = [&](const char* label, double x) {
    if (fittings) fittings->setDimension(QString::fromLatin1(label), x, fmt(x));
    else setChildText(cd, label, fmt(x));
  };
  // A cell the table does not hold empties its label instead of showing a zero, and its caption
  // joins the message.
  auto dim = [&](const char* label, const char* b) {
    if (emptyBoxes_.contains(QLatin1String(b))) {
      missing(b);
      setChildText(cd, label, QString());
    } else {
      length(label, f * lengthOf(b));
    }
  };
  dim("Label28", "Textdima");
  dim("Label29", "Textdimt");
  dim("Label30", "Textdimg1");
  dim("Label31", "Textthlwn");
  dim("Label32", "Textdimfdrf");
  dim("Label33", "Textdimfdrtj");
  dim("Label35", "Textdimrfrtj");
  dim("Label36", "Textdimc");
  setChildText(cd, "Label39", box("Textdimnb"));
  dim("Label40", "Textdimbd");
  setChildText(cd, "Label43", box("Textname"));
  setChildText(cd, "Label44", box("Textrating"));
  setChildText(cd, "Label46", box("Textbtype"));
  dim("Label48", "Texthlso");
  // Emptied first, so that "none" from an earlier flange without slip-on does not stay.
  setChildText(cd, "noso", QString());
  if (lengthOf("Texthlso") == 0) setChildText(cd, "noso", QStringLiteral("none"));
  bool ok = false;
  // A rating that is not a plain number fails to convert and is treated like one above 300.
  const double rating = box("Textrating").trimmed().toDouble(&ok);
  // In inches: ratings 150 and 300 give 0.06, 400 and up give 0.25. In millimetres these are 1.524
  // and 6.35.
  const double rf = ok && rating <= 300 ? 0.06 : 0.25;
  // Added to both hub lengths for the higher ratings: at 600 a length of 3 in. becomes 3.25, or
  // 82.55 mm.
  const double add = ok && rating <= 300 ? 0 : 0.25;
  length("Label34", f * rf);
  const bool wnMissing = emptyBoxes_.contains(QStringLiteral("Textthlwn"));
  if (wnMissing) missing("Textthlwn");
  if (wnMissing) setChildText(cd, "Label51", QString());
  else length("Label51", f * (lengthOf("Textthlwn") + add));
  length("Label52", f * (lengthOf("Texthlso") + add));
  // Has to follow the general output, because it replaces four of the labels just written with 0.
  if (v.tablecode == QLatin1String("api")) {
    setChildText(cd, "apiflag", QStringLiteral("api"));
    for (const char* l : {"Label48", "Label32", "Label34", "Label52"}) setChildText(cd, l, QStringLiteral("0"));
  }
  // The flange labels must be complete before this call, and the two component steps run last,
  // once type and facing are chosen.
  callProcedure(cd, "doflanges");
  chooseOption(cd, "Optwn");
  chooseOption(cd, "Optrf");
  kit::control(cd, "Picture2")->setVisible(true);
  callProcedure(cd, "equalcomps");
  callProcedure(cd, "redcomps");
}

void flangeb165::Command1_Click() {
  QWidget* design = designWindow(false);
  // Nothing picked: the design window must still see that no data set came.
  if (box("Textname") == QLatin1String("None selected")) {
    // The picker stays open after this message, so the user can still choose a row.
    kit::msgBox(QStringLiteral("You must select a data set first."), kit::MsgButtons::Ok,
                kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
    return;
  }
  setChildText(design, "gotstdone", QStringLiteral("yes"));
  QPointer<QWidget> keep = design;
  kit::Forms::unload(this);
  // The design window may never have been loaded or may have closed with the picker; then there is
  // nothing to run.
  if (!keep) return;
  if (childText(keep, "temp1") == QLatin1String("api")) callProcedure(keep, "retrieve");
  callProcedure(keep, "basistotype");
}
