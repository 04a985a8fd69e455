/*
 * Prints a full-face flange report from the texts a ReportSource supplies. Four entry functions
 * each build one short-lived FullFace with its Kind and call print(), which reads the contact
 * code, opens the page and then runs the block methods from top to bottom. The blocks share the
 * writer w_, the unit texts and the soft_ and metal_ flags, so print() has to set these before the
 * first block runs. Most rows sit at fixed design heights, while the notes near the end flow on
 * from the line before. Two calculation families share the input blocks and part ways at the
 * intermediate data: Appendix Y, with or without hub, and PD 5500 with EN 13445-3.
 */
#include "flange/reports/fullfacereport.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "kit/formattext.h"
#include "kit/pageprinter.h"
#include "kit/val.h"

namespace flange {

namespace {

// Reads the bytes as Latin-1, so control names, patterns and printed literals passed through here
// must stay within that character set.
QString L(const char* s) { return QString::fromLatin1(s); }

// The four full-face reports.
enum class Kind { AppYHub, AppYFlat, Pd5500, En13445 };

// A cell of a print statement: the column, the literal, the value through
// its pattern (none: as it stands) and the unit text (none: nothing after).
struct Cell {
  // Counted in the writer's columns; 0 is reserved for text that continues the previous cell.
  int col;
  const char* literal;
  QString value;
  // Left null for texts that arrive ready formatted, such as percentages or window captions; a
  // pattern would reformat them.
  const char* pattern = nullptr;
  // Points to the text instead of holding it, so the string must stay alive until row() has
  // returned. The members of u_ do, and the fail marks are kept in a container for this reason.
  const QString* unit = nullptr;
};

// One full-face report being printed.
class FullFace {
 public:
  // Keeps references to the source, the pass and the diagram printer, so these must outlive the
  // object. The entry functions ensure this by using it within a single statement.
  FullFace(Kind k, ReportSource& s, const PrintPass& pass, const KeyDiagramPrinter& doplot)
      : k_(k), s_(s), pass_(pass), doplot_(doplot), eng_(s.chosen(L("Opteng"))), u_(UnitTexts::of(eng_)) {}

  void print();

 private:
  // True for both ASME kinds. These never have soft_ or metal_ set, so a test of either flag also
  // rules out Appendix Y.
  bool appY() const { return k_ == Kind::AppYHub || k_ == Kind::AppYFlat; }
  // The short readers below differ in where they look: in() takes an entered text, out1() to
  // out3() take results. The same label name can exist in more than one place, so the choice of
  // reader matters.
  QString in(const char* name) const { return s_.text(L(name)); }
  QString out1(const char* name) const { return s_.out1(L(name)); }
  QString out2(const char* name) const { return s_.out2(L(name)); }
  QString out3(const char* name) const { return s_.caption(L(Win::Out3), L(name)); }
  bool chosen(const char* name) const { return s_.chosen(L(name)); }

  void row(double y, std::initializer_list<Cell> cells);
  void heading(double y, const char* text);
  void titleBlock();
  void loadCaseLine();
  void geometry();
  void boltingAndGasket();
  void loadsBlock();
  void equivalentPressureNotes();
  void intermediateAppY();
  void stressesAppY();
  void weightRows(double y, bool hubLength, const char* studLiteral);
  void notesAppY();
  void intermediateEuro();
  void resultsHead(const char* thicknessLiteral);
  void resultsTail(const QString& warning);
  void resultsPd5500();
  void resultsEn13445();
  void notesEuro();

  Kind k_;
  ReportSource& s_;
  const PrintPass& pass_;
  const KeyDiagramPrinter& doplot_;
  // Must stay declared before u_, because members are initialised in declaration order and u_ is
  // built from this flag.
  bool eng_;
  UnitTexts u_;
  QString title_;
  // Empty until print() fills it, since the writer needs the scale that opening the page returns.
  // The block methods dereference it unchecked and so may only run after that.
  std::optional<ReportWriter> w_;
  // The contact code of the PD 5500 / EN 13445-3 calculation, exactly.
  bool soft_ = false, metal_ = false;
};

// Shared by values that can span many magnitudes: forces, moments and the factors JS and JP.
constexpr const char* kSci = " 0.##### e+##";

// Prints one line at design height y. Each cell is joined into a single string before it is put,
// so literal, value and unit stay together whatever the width of the number. Bold is left as the
// caller set it.
void FullFace::row(double y, std::initializer_list<Cell> cells) {
  ReportWriter& w = *w_;
  w.at(y);
  for (const Cell& c : cells) {
    if (c.col > 0) w.col(c.col);  // column 0: straight after the cell before
    w.put(L(c.literal) + (c.pattern ? kit::FormatText(c.value, L(c.pattern)) : c.value) +
                     (c.unit ? *c.unit : QString()));
  }
  w.end();
}

// Leaves bold off afterwards whatever it was before; this is also what ends the bold that
// loadCaseLine() switches on.
void FullFace::heading(double y, const char* text) {
  w_->bold(true);
  w_->at(y).col(14).line(L(text));
  w_->bold(false);
}

// Needs soft_ and metal_ already decided, because the PD 5500 and EN 13445-3 title names the
// contact.
void FullFace::titleBlock() {
  ReportWriter& w = *w_;
  // The type and contact texts start afresh with every report.
  QString type;
  // Each word brings its own comma and space, so the facing can be appended directly. With no
  // option chosen the type stays empty and the line starts at the facing.
  const std::pair<const char*, const char*> types[] = {
      {"Optwn", "Weld neck, "}, {"Optso", "Slip-on, "}, {"Optflatpl", "Flat Plate, "}};
  for (const auto& [opt, word] : types)
    if (chosen(opt)) type = L(word);
  const QString facing = L("Full face");
  // The flat plate prints fixed wording in place of the window's labels, and its title does not
  // use the type word.
  if (k_ == Kind::AppYFlat) {
    row(1820, {{15, "", in("Texttitl1")}});
    row(1987, {{15, "", in("Texttitl2")}, {104, "Full Face Flat Plate Flange", {}}});
    w.at(2137).put(L(" ")).col(104).line(L("Category: ") + out3("fullcat"));
  } else {
    row(1820, {{15, "", in("Texttitl1")}, {104, "", in("Label28")}});
    row(1987, {{15, "", in("Texttitl2")}, {104, "", in("Label29") + in("Label30")}});
    if (k_ == Kind::AppYHub) {
      w.at(2137).put(L(" ")).col(104).line(type + facing + L(", Category: ") + out3("fullcat"));
    } else {
      // A code that is neither metal nor full adds nothing. With Optso chosen and a soft gasket
      // the line reads "Slip-on, Full face with Soft Gasket."
      const QString contact = metal_ ? L(", Metal to Metal Contact.") : soft_ ? L(" with Soft Gasket.") : QString();
      w.at(2137).put(L(" ")).col(15).line(type + facing + contact);
    }
  }
  row(2288, {{15, "File name: ", in("filename")}});
}

// Bold stays on after it, through the geometry heading.
void FullFace::loadCaseLine() {
  // The height is set before the options are tested, so with none chosen no text is printed and
  // the next heading simply moves to its own height.
  w_->at(2584);
  w_->bold(true);
  const std::pair<const char*, const char*> cases[] = {
      {"Optponly", "Load Case: Pressure Only"},
      {"Optpw", "Load Case: Pressure + Weight (Sustained Loads)."},
      {"Optcomb", "Load Case: Combined loads (including displacement)."}};
  for (const auto& [opt, text] : cases)
    if (chosen(opt)) w_->col(14).line(L(text));
}

// Prints the dimensions as entered. The left column holds the main sizes, column 50 the secondary
// ones; the flat plate has a shorter list of its own.
void FullFace::geometry() {
  heading(2884, "FLANGE GEOMETRY:");
  const QString* len = &u_.len;
  if (k_ == Kind::AppYFlat) {
    row(3032, {{17, "t   = ", in("Textt"), " ###.000", len}});
    row(3199, {{17, "A  = ", in("Texta"), "####.000", len}});
    // The bore is calculated corroded (B + 2 ca): the allowance prints beside it.
    row(3366, {{17, "B  = ", in("Textb"), "####.000", len}, {50, "ca  = ", in("Textca"), "##.000", len}});
    row(3533, {{17, "C  = ", in("Textc"), "####.000", len}});
    // Returning here skips the hub rows and also the filling of empty cells, so a flat plate
    // leaves Textl and Textca as they are.
    return;
  }
  // Empty L and ca print as zero and are filled so. A flange type without
  // hub (or parallel length) prints zero for what it does not have,
  // whatever its cells hold (the source reads them as the design does);
  // the cells stay as entered.
  s_.fillEmpty(L("Textl"), L("0.00"));
  // Both fills have to come before the rows below, which read these same cells again.
  s_.fillEmpty(L("Textca"), L("0.00"));
  // Only EN 13445-3 writes the thickness as t(e); the value comes from the same cell for each
  // kind.
  row(3032, {{17, k_ == Kind::En13445 ? "t(e)= " : "t   = ", in("Textt"), " ###.000", len},
             {50, "L   = ", in("Textl"), "##.000", len}});
  row(3199, {{17, "A  = ", in("Texta"), "####.000", len}, {50, "h   = ", in("Texth"), "###.000", len}});
  row(3366, {{17, "B  = ", in("Textb"), "####.000", len}});
  row(3533, {{17, "C  = ", in("Textc"), "####.000", len}});
  row(3700, {{17, "g0 = ", in("Textg0"), " ###.000", len}, {50, "Corrosion allw:", {}}});
  // Every type is calculated corroded: its allowance prints as typed.
  row(3867, {{17, "g1 = ", in("Textg1"), " ###.000", len}, {50, "ca  = ", in("Textca"), "##.000", len}});
}

// Prints bolt and gasket entries in two columns. The number of bolts and the factor m carry no
// unit.
void FullFace::boltingAndGasket() {
  heading(4185, "BOLTING:");
  row(4334, {{17, "Number   = ", in("Textnb"), " ###"}, {50, "Bolt Dia.   = ", in("Textbd"), "###.000", &u_.len}});
  row(4501, {{17, "Hole dia. = ", in("Textbhd"), "###.000", &u_.len},
             {50, "Bolt area  = ", in("Textba"), "####.000", &u_.area}});
  heading(4799, "GASKET DATA:");
  // With a soft gasket the diameters are printed with the symbols G0 and A1. Otherwise plain words
  // are used, and the Appendix Y text for the inside diameter differs only by one more space
  // before the equals sign.
  const char* outside = soft_ ? "Out. dia. G0  = " : "Outside dia.  = ";
  const char* inside = soft_ ? "Ins. dia. A1  = " : appY() ? "Inside dia.    = " : "Inside dia.   = ";
  row(4948, {{17, outside, in("Textgdo"), "####.000", &u_.len}, {50, "Factor 'm'      = ", in("Textm"), "##.000"}});
  row(5115, {{17, inside, in("Textgdi"), "####.000", &u_.len},
             {50, "Seat Stress 'y' = ", in("Texty"), "#####.000", &u_.stress}});
}

// Prints allowable stresses on the left and imposed loads on the right, sharing the same lines.
// Force and moment are filled with zero first, so a case without external loads shows 0 and not a
// blank.
void FullFace::loadsBlock() {
  ReportWriter& w = *w_;
  w.bold(true);
  w.at(5454).col(14).put(L("ALLOWABLE STRESSES:")).col(63).line(L("IMPOSED LOADS:"));
  w.bold(false);
  s_.fillEmpty(L("Textfo"), L("0.0"));
  s_.fillEmpty(L("Textmo"), L("0.0"));
  // The load column starts further left in English units; the patterns change with it, from fewer
  // decimals in English units to more in metric.
  const int c = eng_ ? 69 : 72;
  const char* pS = eng_ ? "#####.0" : "####.000";
  row(5604, {{17, "Flange:", {}},
             {43, "Bolts:", {}},
             {c, "Int.pressure = ", in("Textp"), eng_ ? "####0.0" : "###0.00", &u_.pres},
             {109, eng_ ? "Equiv. pres.   = " : "Equiv. pres. = ", out1("lblpe"), eng_ ? "####0.0" : "###0.00",
              &u_.pres}});
  row(5770, {{17, "Cold = ", in("Textfc"), pS, &u_.stress},
             {43, "Cold = ", in("textbc"), pS, &u_.stress},
             {c, "Long. mom. = ", in("Textmo"), eng_ ? "######0.0" : "###0.000", &u_.mom},
             {109, "Design pres. = ", out1("lblp"), eng_ ? "#####.0" : "####.00", &u_.pres}});
  row(5937, {{17, "Oper.= ", in("Textfh"), pS, &u_.stress},
             {43, "Oper.= ", in("Textbh"), pS, &u_.stress},
             {c, eng_ ? "Ax. Force   = " : "Ax. Force  = ", in("Textfo"), eng_ ? " ######0.0" : " ###0.00", &u_.force}});
  // Moduli are entered in millions of psi or thousands of MPa.
  const double m = eng_ ? 1e6 : 1e3;
  // Scales the entry back to full stress units before the exponent pattern is applied: 29.5
  // becomes 29500000 in English units, 203.4 becomes 203400 in metric. Fifteen significant digits
  // keep the product from being shortened on the way.
  const auto modulus = [&](const char* name) { return QString::number(kit::Val(in(name)) * m, 'g', 15); };
  row(6104, {{17, "E(f)= ", modulus("Texte"), " 0.### e+##", &u_.stress},
             {43, "E(b)= ", modulus("Texteb"), " 0.### e+##", &u_.stress}});
  if (chosen("Optcomb"))
    row(6235, {{17,
                "Combined thermal and sustained loads applied. Radial and Tan. allowable stresses increased by "
                "0.8(1.25Sa + 0.25So)",
                {}}});
  w.rule();
}

// Sets no height of its own, so its lines follow whatever note was printed last. The two notes are
// independent: the second can appear under the pressure-only case as well.
void FullFace::equivalentPressureNotes() {
  ReportWriter& w = *w_;
  if (!chosen("Optponly")) {
    w.col(17).line(L(chosen("Checkext") ? "Equivalent pressure included in ALL pressure equations."
                                        : "Equivalent pressure included in hydrostatic forces, NOT in gasket "
                                          "seating equations."));
    w.spacer();
  }
  // Against the internal pressure typed, as the note says: the design
  // pressure already holds Pe under the load cases with external loads, and
  // half of it would hide the note until Pe exceeds P. Decided on the
  // unrounded pressures.
  if (s_.findings().peOverHalfP)
    w.col(17).line(L("Equivalent pressure is greater than  50% of internal pressure."));
}

// Prints the Appendix Y loads, arms and factors in four columns at 17, 45, 75 and 105. Hub and
// flat plate share the heights, and a row is split by kind only where their cells differ.
void FullFace::intermediateAppY() {
  heading(6643, "INTERMEDIATE DESIGN DATA:");
  row(6792, {{17, "Loads and Moment Arms: ", {}}});
  const QString *len = &u_.len, *load = &u_.load, *arm = &u_.loadArm;
  const bool flat = k_ == Kind::AppYFlat;
  row(6959, {{17, "b0 = ", out1("lblb0gas"), "##.00", len},
             {45, "Wm1= ", out1("lblwm1"), kSci, load},
             {75, "hD = ", out2("lblhhd"), "###.00", len},
             {105, "hDHD = ", out2("lblhdhd"), kSci, arm}});
  row(7125, {{17, "b  = ", out1("lblbgas"), "##.00", len},
             {45, "Ab = ", out1("lblab"), "#######.00", &u_.area},
             {75, "hG = ", out2("lblhhg"), "###.00", len},
             {105, "hGHG = ", out2("lblhghg"), kSci, arm}});
  // The flat plate prints F' as a fixed zero, whereas the hub version reads it from the results.
  if (flat)
    row(7292, {{17, "G  = ", out1("Lblggas"), "####.00", len},
               {45, "F' = 0.00", {}},
               {75, "hT = ", out2("lblhht"), " ###.00", len},
               {105, "hTHT  = ", out2("lblhtht"), kSci, arm}});
  else
    row(7292, {{17, "G  = ", out1("Lblggas"), "####.00", len},
               {45, "F' = ", out3("lblfdash"), "####.0000"},
               {75, "hT = ", out2("lblhht"), "###.00", len},
               {105, "hTHT  = ", out2("lblhtht"), kSci, arm}});
  row(7459, {{17, "HP = ", out1("lblhp"), kSci, load},
             {45, "AR = ", out3("lblar"), "####.0000"},
             {75, "HD = ", out2("lblhd"), kSci, load},
             {105, "EthB = ", out3("lbletb"), kSci}});
  row(7626, {{17, "H  = ", out1("lblh"), kSci, load},
             {45, "rB = ", out3("lblrb"), " ##.000000"},
             {75, "HG = ", out2("lblhg"), kSci, load},
             {105, "Mp  = ", out1("lblmop"), kSci, arm}});
  // The last cell of this row is rE for the flat plate and Ms for the hub; the hub prints its rE
  // further down among the shape factors.
  if (flat)
    row(7793, {{17, "HC = ", out3("lblhc"), kSci, load},
               {45, "l  = ", out3("lbllll"), "#######.00"},
               {75, "HT = ", out2("lblht"), kSci, load},
               {105, "rE  = ", out3("lblre"), " ##.#####"}});
  else
    row(7793, {{17, "HC = ", out3("lblhc"), kSci, load},
               {45, "l  = ", out3("lbllll"), "#######.00"},
               {75, "HT = ", out2("lblht"), kSci, load},
               {105, "Ms  = ", out3("lblms"), kSci, arm}});
  row(7942, {{75, "hC = ", out3("lbllithc"), "###.00", len}});
  // Without a hub there are no shape factors, so JS, JP, B1 and beta stand alone in the first
  // column. With a hub they form the last column of a table of four rows by four.
  if (flat) {
    row(8092, {{17, "Stress Factors:", {}}});
    row(8259, {{17, "JS   = ", out3("lbljs"), kSci}});
    row(8426, {{17, "JP   = ", out3("lbljp"), kSci}});
    row(8593, {{17, "B1   = ", out3("lblb1"), " ###.####"}});
    row(8760, {{17, "beta = ", out3("lblbeta"), " ###.####"}});
  } else {
    const char* fx = " ##.#####";
    row(8092, {{17, "Shape Factors and Stress Factors:", {}}});
    row(8259, {{17, "K        = ", out2("lblk"), fx},
               {45, "T = ", out2("lblts"), fx},
               {75, "F = ", out2("lblffi"), fx},
               {105, "JS   = ", out3("lbljs"), kSci}});
    row(8426, {{17, "g1/g0  = ", out2("lblg1g0"), fx},
               {45, "U = ", out2("lblus"), fx},
               {75, "V = ", out2("lblvvi"), fx},
               {105, "JP   = ", out3("lbljp"), kSci}});
    row(8593, {{17, "h0       = ", out2("lblh0"), " ###.#####"},
               {45, "Y = ", out2("lblys"), fx},
               {75, "f  = ", out2("lblfff"), fx},
               {105, "B1   = ", out3("lblb1"), " ###.####"}});
    row(8760, {{17, "h/h0   = ", out2("lblhh0"), fx},
               {45, "Z = ", out2("lblzs"), fx},
               {75, "rE  = ", out3("lblre"), fx},
               {105, "beta = ", out3("lblbeta"), " ###.####"}});
  }
  w_->rule();
}

// Prints the stress table: stress, allowable and percentage used, with a mark where the check
// fails. Each check is tied to one percentage label, which supplies the figure, the mark and the
// verdict colour together.
void FullFace::stressesAppY() {
  ReportWriter& w = *w_;
  stressTableHead(w, eng_, L("Stress Category:"));
  const char* pS = eng_ ? " ######.0" : " ####.000";
  const auto pct = [&](const char* label) { return percentText(out1(label)); };
  // A failing row's mark follows its percentage (a cell's unit text; a
  // deque keeps each text where the cell points to it).
  std::deque<QString> marks;
  const auto mark = [&](const char* label) { return &marks.emplace_back(failMark(s_, L(label))); };
  // A stress and its allowable with the digits the window's verdict is read in.
  const auto pair = [&](const char* stress, const char* allow, const char* p, const char* stressPattern) {
    // The red state of the percentage label is passed along so that the two rounded figures can be
    // printed in agreement with the verdict on screen.
    return printedPair(out1(stress), out1(allow), stressPattern, pS, s_.red(Win::Out1, L(p)));
  };
  // One operating-condition row. The mark goes in as the unit text of the percentage cell, so it
  // follows the number directly.
  const auto design = [&](double y, const QString& name, const char* stress, const char* allow, const char* p) {
    const PrintedPair t = pair(stress, allow, p, pS);
    row(y, {{17, "", name}, {90, "", t.stress}, {105, "", t.allow}, {122, "", pct(p), nullptr, mark(p)}});
  };
  // The flat plate skips the hub and radial-at-B rows here and the extra tangential row below. The
  // other rows keep their heights, so the skipped ones leave gaps.
  if (k_ == Kind::AppYHub) {
    design(9839, L("Hub Stress     "), "lblshop", "Lblhallh", "Label69");
    design(10006, L("Radial Stress at B"), "lblsrop", "Lblrallh", "Label70");
  }
  design(10173, L("Radial Stress at C"), "lblstrp", "Lbltallh", "Label71");
  design(10341, L("Tangent. Stress"), "lblshsrop", "Lblrallh", "Label72");
  // The row's name comes from the caption of Label50, not from a literal, so it prints whatever
  // the window shows there.
  if (k_ == Kind::AppYHub) design(10508, out1("Label50"), "lblshstop", "Lbltallh", "Label73");
  const PrintedPair seating = pair("Lblsbatm", "Lblsballatm", "Label53", pS);
  const PrintedPair operating = pair("Lblsbop", "Lblsballop", "Label58", pS);
  // Holds two checks on one line: bolt seating in columns 40 to 71 and operation in columns 90 to
  // 122, each with its own percentage and mark.
  row(10675, {{17, "Bolting Si, Sbo  ", {}},
              {40, "", seating.stress},
              {55, "", seating.allow},
              {71, "", pct("Label53"), nullptr, mark("Label53")},
              {90, "", operating.stress},
              {105, "", operating.allow},
              {122, "", pct("Label58"), nullptr, mark("Label58")}});
  // Printed only for a weld neck, and worded as not required by the Code. The stress takes three
  // decimals in both unit systems, while the allowable follows the table's pattern.
  if (k_ == Kind::AppYHub && chosen("Optwn"))
    row(10842, {{17,
                 eng_ ? "Axial Stress (At g0 end: Not a Code Req't.)"
                      : "Axial Stress (Pressure at g0 end: Not Code req't.)",
                 {}},
                {90, "", pair("lblaxstr", "axall", "Label51", " ####.000").stress},
                {105, "", pair("lblaxstr", "axall", "Label51", " ####.000").allow},
                {122, "", pct("Label51"), nullptr, mark("Label51")}});
  w.rule();
  w.line(L("  "));
}

// The flange weight, its length through the hub (when printed), the weight
// and length of the stud-bolts, one row each from y; then a spacer.
void FullFace::weightRows(double y, bool hubLength, const char* studLiteral) {
  // The closing remark uses column 0, so it follows the unit directly however long the weight is.
  row(y, {{17, "Flange     :  Approx weight =", out2("Label116"), " #####.", &u_.load},
          {0, " (based on density of steel)", {}}});
  if (hubLength) {
    // Moving y itself pushes the stud rows down by one line. From 11605 they print at 11939 and
    // 12106 with the hub length, and at 11772 and 11939 without it.
    y += 167;
    row(y, {{17, "Flange thru' hub length     =", QString::number(kit::Val(in("Textthl")), 'g', 15), " ####.#",
             &u_.len}});
  }
  row(y + 167, {{17, studLiteral, out2("Label117"), " #####.", &u_.load}, {0, " (all bolts + nuts).", {}}});
  row(y + 334, {{17, "                   Approx. length = ", out2("Label115"), " ####.0", &u_.len}});
  w_->spacer();
}

// After the weight rows the notes have no fixed heights, so the order of the calls is the order on
// paper, and a note that does not apply leaves no gap for the next.
void FullFace::notesAppY() {
  ReportWriter& w = *w_;
  heading(11289, "NOTES AND WARNINGS:");
  weightRows(11605, k_ == Kind::AppYHub, "Stud-bolts:  Approx weight =");
  nutOverhangNote(w, s_, u_.len);
  // The result window signals the exceeded shape factors with the text "y". The flat plate has no
  // such factors and is left out whatever the label holds.
  if (k_ == Kind::AppYHub && out2("lblhardcopywarn") == L("y")) {
    w.col(17).line(L("One or more Shape Factors exceed limits provided by graphs in Code."));
    if (chosen("Optasme"))
      w.col(17).line(L("Ref. ASME VIII Div. 1,charts 2-7.1 to 2-7.6, equations provided used to obtain factors."));
    w.spacer();
  }
  boltlimits(w, s_, u_.len);
  equivalentPressureNotes();
  w.line(L(" "));
}

// Prints loads, arms and bolt areas for PD 5500 and EN 13445-3 in one layout. The standards differ
// in symbols, for example Wm1 against Wop and Mop against MR; the labels read are the same.
void FullFace::intermediateEuro() {
  heading(6450, "INTERMEDIATE DESIGN DATA:");
  row(6792, {{17, "Loads and Moment Arms: ", {}}});
  const QString *len = &u_.len, *load = &u_.load, *arm = &u_.loadArm, *area = &u_.area;
  const bool en = k_ == Kind::En13445;
  // Metal-to-metal contact has no seating load and no seating bolt area:
  // their rows print zero; the captions on screen are left as calculated.
  const QString wm2 = metal_ ? L("0.0") : out1("lblwm2");
  const QString am2 = metal_ ? L("0.0") : out1("lblam2");
  row(6959, {{17, "b' = ", out1("lblbgas"), "##.00", len},
             {45, en ? "Wop = " : "Wm1= ", out1("lblwm1"), kSci, load},
             {75, "hD = ", out2("lblhhd"), "###.00", len},
             {105, "hDHD = ", out2("lblhdhd"), kSci, arm}});
  // Metal contact has no gasket load HG, arm hG or moment hGHG: the window's
  // hG and HG rows hold the edge reaction's arm hR and the reaction HR
  // (PD 5500 3.8.3), printed under their own symbols on the rows of hR and HR.
  if (metal_) {
    row(7125, {{17, "hR = ", out1("lblhp"), "##.00", len}, {45, en ? "Wamb= " : "Wm2= ", wm2, kSci, load}});
  } else {
    row(7125, {{17, "hR = ", out1("lblhp"), "##.00", len},
               {45, en ? "Wamb= " : "Wm2= ", wm2, kSci, load},
               {75, "hG = ", out2("lblhhg"), "###.00", len},
               {105, "hGHG = ", out2("lblhghg"), kSci, arm}});
  }
  row(7292, {{17, "G  = ", out1("Lblggas"), "####.00", len},
             {45, "Am1 = ", out1("lblam1"), "#######.00", area},
             {75, "hT = ", out2("lblhht"), "###.00", len},
             {105, "hTHT  = ", out2("lblhtht"), kSci, arm}});
  // Label names do not follow the printed symbols here: H comes from lblw, and under a soft gasket
  // HR comes from lblh. In the Appendix Y block lblh is H and lblhp is HP, so rows cannot be
  // copied between the two.
  row(7459, {{17, "H  = ", out1("lblw"), kSci, load},
             {45, "Am2 = ", am2, "#######.00", area},
             {75, "HD = ", out2("lblhd"), kSci, load}});
  // Under metal contact column 75 stays empty, because lblhg is already printed on the left as HR.
  if (metal_) {
    row(7626, {{17, "HR = ", out2("lblhg"), kSci, load},
               {45, en ? "Am  = " : "Am = ", out1("lblam"), "#######.00", area},
               {105, en ? "MR   = " : "Mop  = ", out1("lblmop"), kSci, arm}});
  } else {
    row(7626, {{17, "HR = ", out1("lblh"), kSci, load},
               {45, en ? "Am  = " : "Am = ", out1("lblam"), "#######.00", area},
               {75, "HG = ", out2("lblhg"), kSci, load},
               {105, en ? "MR   = " : "Mop  = ", out1("lblmop"), kSci, arm}});
  }
  row(7793, {{45, en ? "Ab  = " : "Ab = ", out1("lblab"), "#######.00", area},
             {75, "HT = ", out2("lblht"), kSci, load}});
  w_->rule();
}


// The block's heading and the required thickness, bold; bold off after.
void FullFace::resultsHead(const char* thicknessLiteral) {
  // Stays on across both rows, since row() does not touch it. The thickness is printed as the
  // window shows it, with the text of Label89 directly behind.
  w_->bold(true);
  row(8250, {{14, "CALCULATED RESULTS:", {}}});
  row(8500, {{15, thicknessLiteral, out1("Lbltp") + out1("Label89")}});
  w_->bold(false);
}

// Metal contact's thickness warning (regular type), then the block's end.
void FullFace::resultsTail(const QString& warning) {
  // Common end of both result blocks. Only metal contact gets its warning here; the soft gasket
  // blocks have printed theirs by now, so it does not appear twice.
  ReportWriter& w = *w_;
  if (metal_) {
    w.line(L("  "));
    if (s_.findings().belowTp) w.col(15).line(warning);
  }
  // Needed because a caller can arrive with bold still on: PD 5500 with a soft gasket, or EN
  // 13445-3 when the spacing is exceeded.
  w.bold(false);
  w.line(L("  "));
  w.rule();
  w.line(L("  "));
}

// With a soft gasket two thicknesses are required, tp for pressure and ts for bolt spacing. One
// warning covers both, and it is printed once even if the specified thickness is below each of
// them.
void FullFace::resultsPd5500() {
  ReportWriter& w = *w_;
  const QString warning = L("Calculated value exceeds specified thickness 't' !");
  resultsHead("Thickness 'tp' Required for Pressure:");
  if (soft_) {
    row(8726, {{17, "Bolt Spacing:", out1("Lblbspc") + out1("Label90")}});
    w.bold(true);
    row(9000, {{15, "Thickness 'ts' Required by Bolt Spacing:", out1("Lblts") + out1("Label91")}});
    w.line(L("  "));
    if (s_.findings().belowTp || s_.findings().belowTs) w.col(15).line(warning);
  }
  resultsTail(warning);
}

// Here the bolt spacing is checked against a maximum and not turned into a thickness, so thickness
// and spacing each have their own warning.
void FullFace::resultsEn13445() {
  ReportWriter& w = *w_;
  const QString warning = L("Calculated value exceeds specified thickness 't(e)' !");
  resultsHead("Thickness 't(e)' Required for Pressure:");
  if (soft_) {
    w.bold(true);
    if (s_.findings().belowTp) {
      w.line(L("  "));
      w.col(15).line(warning);
    }
    w.bold(false);
    // The thickness warning takes the lines down to 8834: the spacing rows
    // then follow it rather than print over it.
    const double shift = std::max(0.0, w.designY() - 8726);
    row(8726 + shift, {{17, "Actual Bolt Spacing:", out1("Lblbspc") + out1("Label90")}});
    w.bold(true);
    row(9000 + shift, {{15, "Maximum Allowed Bolt Spacing:", out1("Lblts") + out1("Label91")}});
    // The exceeded message is meant to be bold, so bold stays on in this branch and resultsTail()
    // ends it; the other branch switches it off itself.
    if (s_.findings().pitchOver) {
      row(9274 + shift, {{15, "Allowed Bolt Spacing Exceeded !", {}}});
    } else {
      w.line(L("  "));
      w.bold(false);
    }
  }
  resultsTail(warning);
}

// The hub length is printed for both standards, which puts the weight rows at 10225, 10392, 10559
// and 10726. The remaining notes flow on from there.
void FullFace::notesEuro() {
  ReportWriter& w = *w_;
  heading(9909, "NOTES AND WARNINGS:");
  weightRows(10225, true, "Stud-bolts:  Approx weight  =");
  nutOverhangNote(w, s_, u_.len);
  equivalentPressureNotes();
  w.line(L(" "));
}

// Runs one whole report. The order matters: contact flags first, then the page, then the writer
// built on its scale, and only then the blocks.
void FullFace::print() {
  // Compared exactly, including case. Any other text leaves both flags false, and the report then
  // has neither the soft nor the metal rows.
  const QString code = out1("Label39");
  soft_ = !appY() && code == L("full");
  metal_ = !appY() && code == L("metal");
  title_ = appY()                ? L("FLANGE DESIGN TO ASME VIII Div. 1 Appendix Y (2013)")
           : k_ == Kind::Pd5500 ? L("FLANGE DESIGN TO PD 5500 Section 3.8 (2012/13 Issue)")
                                : L("FLANGE DESIGN TO EN13445-3 (2012)");
  // The factor from design heights to page units. The writer applies it by itself; anything drawn
  // past the writer has to multiply by it.
  const double scale = openReportPage(title_);
  w_.emplace(kit::printer().page(), scale);
  titleBlock();
  loadCaseLine();
  geometry();
  boltingAndGasket();
  loadsBlock();
  // The key diagram belongs to the first sheet, whatever the notes run to.
  const double pictureY = k_ == Kind::AppYFlat ? 2500 : k_ == Kind::Pd5500 ? 2300 : 2250;
  // Takes page coordinates, unlike the rows, hence the scaling of both values. The diagram sits
  // slightly lower for the flat plate than for the other kinds.
  doplot_(4850 * scale, pictureY * scale);
  // When the pass asks for scale plots the page ends after the input data and the key diagram;
  // results, notes and verdict are left out.
  if (pass_.scaleplots != L("yes")) {
    if (appY()) {
      intermediateAppY();
      stressesAppY();
      notesAppY();
    } else {
      intermediateEuro();
      if (k_ == Kind::Pd5500) resultsPd5500();
      else resultsEn13445();
      notesEuro();
    }
    verdictAndEnd(*w_, out1("lblottstr"), title_);
  }
  // Runs in both cases, so a page holding only input data gets its footer too.
  pageFooter(*w_, pass_);
}

}  // namespace

// Has the signature of ReportRoutine, like the three functions below. A new object is built for
// each call, so no flag, title or writer carries over from an earlier report.
void hardcopyfullwnasme(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  FullFace(Kind::AppYHub, src, pass, doplot).print();
}

void hardcopyfullflatasme(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  FullFace(Kind::AppYFlat, src, pass, doplot).print();
}

// The contact is not passed in: print() reads it from the results, so the same entry serves soft
// and metal contact. The EN 13445-3 entry works the same way.
void hardcopyfullbs5500(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  FullFace(Kind::Pd5500, src, pass, doplot).print();
}

void hardcopyfullcen(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  FullFace(Kind::En13445, src, pass, doplot).print();
}

}  // namespace flange
