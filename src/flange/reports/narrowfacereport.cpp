/*
 * Prints the report of a narrow-face flange calculation in four layouts that share one path down
 * the page. Each public entry point picks a Kind, and run passes it from the title block through
 * input data, loads, shape factors and stresses to the notes and verdict. Input cells, chosen
 * options and result captions are fetched by name from the ReportSource, so the results must
 * already stand there as text before a report is printed. The ReportWriter places them at fixed
 * heights down to the first notes; the later notes simply follow one another. Bold type is carried
 * from one block to the next in places, so the blocks depend on their order.
 */
#include "flange/reports/narrowfacereport.h"

#include <array>

#include "app/formmain.h"
#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/formattext.h"
#include "kit/pageprinter.h"
#include "kit/units.h"
#include "kit/val.h"
#include "flange/results/endviewcaptionscalc.h"

namespace flange {

namespace {

// Reads the literal as Latin-1, one character per byte. A non-ASCII letter typed into a UTF-8
// source would come out as two characters, which is why sharp() builds its letter from the code
// 0xDF instead.
QString L(const char* s) { return QString::fromLatin1(s); }
QString F(const QString& text, const char* pattern) { return kit::FormatText(text, L(pattern)); }

// The narrow-face layouts: weld neck / slip-on (Hardcopy), flat plate, every
// ASME VIII Div 2 case (Hardcopyasmediv2), and weld neck / slip-on to
// EN 13445-3 (hardcopycen, the hub layout with its own positions, names and
// notes).
enum class Kind { Hub, Flat, Div2, Cen };

// Adds the flange type and facing to the unit words of the base, so one object supplies the words
// that depend on the chosen options. The type words end in a comma and a space because titleBlock
// joins the two directly, as in "Slip on, Spiral wound gasket".
struct Words : UnitTexts {
  QString type, facing;
};

Words wordsOf(const ReportSource& s) {
  Words u;
  // Assigns only the base part of u, filling the unit words for inch or metric units and leaving
  // type and facing empty for the loops below.
  static_cast<UnitTexts&>(u) = UnitTexts::of(s.chosen(L("Opteng")));
  const std::pair<const char*, const char*> types[] = {
      {"Optwn", "Weld neck, "}, {"Optso", "Slip on, "}, {"Optlap", "Lap joint, "}, {"Optflatpl", "Flat plate, "}};
  // The options are tested in turn without a break, so a later match would replace an earlier one.
  // With none chosen the word stays empty and that part of the title line is blank.
  for (const auto& [opt, word] : types)
    if (s.chosen(L(opt))) u.type = L(word);
  const std::pair<const char*, const char*> facings[] = {{"Optrfflat", "R.F. Flat gasket"},
                                                         {"Optrfsw", "Spiral wound gasket"},
                                                         {"Optrtj", "R. T. J. gasket"},
                                                         {"Optflatf", "Flat face type"},
                                                         {"Optfullf", "Full face type"}};
  for (const auto& [opt, word] : facings)
    if (s.chosen(L(opt))) u.facing = L(word);
  return u;
}

// Design positions of the rows that differ between the two layouts (twips).
struct Layout {
  // The boltRow1, gasketRow1 and loadRow1 values are first rows; the rows below are offsets from
  // them. In kHub the bolting rows fall at 4354 and 4354 + 167 = 4521, and the load rows at 5674,
  // 5840 and 6007, before the note at 6305. Moving a first row therefore moves its whole block,
  // which must still end above the next heading.
  double bolting, boltRow1, gasket, gasketRow1, loads, loadRow1, note, stressRow1;
};
constexpr Layout kHub{4205, 4354, 4819, 4968, 5474, 5674, 6305, 9839};
constexpr Layout kFlat{4150, 4334, 4799, 4948, 5414, 5604, 6235, 10000};
constexpr Layout kDiv2{4185, 4334, 4799, 4948, 5474, 5624, 6255, 9839};
constexpr Layout kCen{4185, 4334, 4799, 4948, 5454, 5604, 6235, 9839};

// The EN 13445-3 factor names: sharp s, the letter, " = ".
QString sharp(const char* letter) { return QChar(0xDF) + L(letter) + L(" = "); }

// Switches bold off again after the line, so the rows under a heading print plain whatever the
// state was before. geometry relies on this, because titleBlock leaves bold on.
void heading(ReportWriter& w, double y, const char* text) {
  w.bold(true);
  w.at(y).col(14).line(L(text));
  w.bold(false);
}

// Prints the titles, flange description, file name and load case. Bold is switched on for the load
// case line and not switched off here on either path; the first heading in geometry does that, so
// geometry has to come next.
void titleBlock(ReportWriter& w, const ReportSource& s, const Words& u, Kind k) {
  w.at(1820).col(15).put(s.text(L("Texttitl1"))).col(104).line(s.text(L("Label28")));
  w.at(1987).col(15).put(s.text(L("Texttitl2"))).col(104).line(s.text(L("Label29")) + s.text(L("Label30")));
  w.at(2137).put(L(" ")).col(104).line(u.type + u.facing);
  w.at(2288).col(15).line(L("File name: ") + s.text(L("filename")));
  w.at(2584);
  w.bold(true);
  const std::pair<const char*, const char*> cases[] = {
      {"Optponly", "Load Case: Pressure Only"},
      {"Optpw", "Load Case: Pressure + Weight (Sustained Loads)."},
      {"Optcomb", "Load Case: Combined loads (including displacement)."}};
  // Div 2 has no load case choice: its calculation takes the external moment
  // and a tensile axial force into Moe (VIII-2 4.16.6) whenever they
  // are entered. The line names what was calculated.
  if (k == Kind::Div2) {
    // The moment counts with either sign, the axial force only when it is positive. A moment of 0
    // with a force of -500 gives "Pressure Only", while a force of 500 or a moment of -500 names
    // the external loads.
    const bool external = kit::Val(s.text(L("Textmo"))) != 0 || kit::Val(s.text(L("Textfo"))) > 0;
    w.col(14).line(L(external ? "Load Case: Pressure + External Moment and Axial Force (in Moe)."
                              : "Load Case: Pressure Only"));
    return;
  }
  // Prints a line for each chosen case; with none chosen the row at 2584 stays empty.
  for (const auto& [opt, text] : cases)
    if (s.chosen(L(opt))) w.col(14).line(L(text));
}

// Prints the dimensions in one of three forms. A flat plate has its own short list without hub
// sizes and returns early; the other kinds share the two-column hub rows and differ only in the
// thickness name and the modulus row at the end.
void geometry(ReportWriter& w, const ReportSource& s, const Words& u, Kind k) {
  const auto cell = [&](const char* name, const char* pattern) { return F(s.text(L(name)), pattern) + u.len; };
  heading(w, 2884, "FLANGE GEOMETRY:");
  const bool eng = s.chosen(L("Opteng"));
  if (k == Kind::Flat) {
    w.at(3299).col(17).line(L(s.chosen(L("Optcen")) ? "e (t)= " : "t   = ") + cell("Textt", " ###.00"));
    w.at(3466).col(17).line(L("A  = ") + cell("Texta", "####.00"));
    // The bore is calculated corroded (B + 2 ca): the allowance prints beside it.
    w.at(3633).col(17).put(L("B  = ") + cell("Textb", "####.00")).col(50).line(L("ca  = ") + cell("Textca", "##.000"));
    w.at(3800).col(17).put(L("C  = ") + cell("Textc", "####.00"));
    // The modulus caption comes from the input window, so its wording follows what the user saw
    // there; only the unit is chosen here.
    w.col(50).line(s.text(L("LabeldimE")) + L(" ") + F(s.text(L("Texte")), "####.00") + L(" ") +
                   L(eng ? "10^6 psi" : "GPa"));
    return;
  }
  const auto row = [&](double y, const QString& left, const QString& right) {
    w.at(y).col(17).put(left).col(50).line(right);
  };
  row(3032, L(k == Kind::Cen ? "e (t)= " : "t   = ") + cell("Textt", " ###.00"), L("L   = ") + cell("Textl", "##.00"));
  row(3199, L("A  = ") + cell("Texta", "####.00"), L("h   = ") + cell("Texth", "###.00"));
  row(3366, L("B  = ") + cell("Textb", "####.00"), L("rf  = ") + cell("Textrf", "##.000"));
  row(3533, L("C  = ") + cell("Textc", "####.00"), L("FD = ") + cell("Textfd", "####.00"));
  row(3700, L("g0 = ") + cell("Textg0", " ###.00"), L("Corrosion allw:"));
  row(3867, L("g1 = ") + cell("Textg1", " ###.00"), L("ca  = ") + cell("Textca", "##.000"));
  const char* pattern = eng ? "###.00" : "####.00";
  const QString unit = L(eng ? "*10E6 psi" : " GPa");
  // EN 13445-3 prints the single modulus from Texte in the right column and returns, so the cold
  // and hot pair below belongs to the Hub and Div2 kinds.
  if (k == Kind::Cen) {  // one modulus
    w.at(4034).col(50).line(L("E. Mod.= ") + F(s.text(L("Texte")), pattern) + unit);
    return;
  }
  // PD 5500 has no cold modulus (the design window hides it): no item.
  if (!s.chosen(L("Opt5500"))) w.at(4034).col(17).line(L("E.Cold.= ") + F(s.text(L("Textec")), pattern) + unit);
  w.at(4034).col(50).line(L("E. Hot.= ") + F(s.text(L("Texte")), pattern) + unit);
}

// Prints the bolt rows and the gasket rows. The flat layout also draws its key diagram from here,
// whereas run draws it for the other kinds after the loads block.
void boltingAndGasket(ReportWriter& w, const ReportSource& s, const Words& u, Kind k, const Layout& y,
                      const KeyDiagramPrinter& doplot) {
  const auto v = [&](const char* name, const char* pattern) { return F(s.text(L(name)), pattern); };
  // An empty load cell reads as 0 and prints as 0; the report never writes it.
  const auto load = [&](const char* name, const char* pattern) {
    const QString t = s.text(L(name));
    return F(t.isEmpty() ? L("0") : t, pattern);
  };
  const auto row = [&](double at, const QString& left, const QString& right) {
    w.at(at).col(17).put(left).col(50).line(right);
  };
  heading(w, y.bolting, "BOLTING:");
  row(y.boltRow1, L("Number   = ") + v("Textnb", " ###"), L("Bolt Dia.   = ") + v("Textbd", "###.00") + u.len);
  row(y.boltRow1 + 167, L("Hole dia. = ") + v("Textbhd", "###.00") + u.len,
      L("Bolt area  = ") + v("Textba", "####.00") + u.area);
  heading(w, y.gasket, "GASKET DATA:");
  // The diagram position is a design position like the row heights, so it is multiplied by the
  // page scale before it is handed over.
  if (k == Kind::Flat) doplot(4850 * w.scale(), 2250 * w.scale());
  const QString seat = L("Seat Stress 'y' = ") + v("Texty", "#####.00") + u.stress;
  // A ring joint is described by pitch circle and section width, other gaskets by outside and
  // inside diameter. The flat layout skips the test and prints the two diameters whatever facing
  // is chosen.
  if (k != Kind::Flat && s.chosen(L("Optrtj"))) {
    row(y.gasketRow1, L("Pitch Circle  = ") + v("Textg", "####.00") + u.len,
        L("Factor 'm'       = ") + v("Textm", "##.00"));
    row(y.gasketRow1 + 167, L("Section Width =") + v("Textw", " ###.00") + u.len, seat);
  } else {
    row(y.gasketRow1, L("Outside dia.  = ") + v("Textgdo", "####.00") + u.len,
        L("Factor 'm'      = ") + v("Textm", "##.00"));
    row(y.gasketRow1 + 167, L("Inside dia.    = ") + v("Textgdi", "####.00") + u.len, seat);
  }
}

// Prints allowable stresses on the left and imposed loads on the right, three rows sharing the
// same heights. Items of a row must be put from left to right and the last one must end it, since
// the next call to at starts a new row.
void loadsAndAllowables(ReportWriter& w, ReportSource& s, const Words& u, const Layout& y, Kind k) {
  w.bold(true);
  w.at(y.loads).col(14).put(L("ALLOWABLE STRESSES:")).col(63).line(L("IMPOSED LOADS:"));
  w.bold(false);
  const bool eng = s.chosen(L("Opteng"));
  // The load column and the number patterns go together: inch units start at column 69 with one
  // decimal, metric units at column 72 with two decimals for pressure and three for stress.
  const int c = eng ? 69 : 72;
  const char* pP = eng ? "####0.0" : "###0.00";
  const char* pS = eng ? "#####.0" : "####.000";
  const auto v = [&](const char* name, const char* pattern) { return F(s.text(L(name)), pattern); };
  // An empty load cell reads as 0 and prints as 0; the report never writes it.
  const auto load = [&](const char* name, const char* pattern) {
    const QString t = s.text(L(name));
    return F(t.isEmpty() ? L("0") : t, pattern);
  };
  w.at(y.loadRow1).col(17).put(L("Flange:")).col(40).put(L("Bolts:"));
  w.col(c).put(L("Int.pressure = ") + v("Textp", pP) + u.pres);
  // Div 2 carries the external loads as the moment Moe, not as a pressure.
  if (k == Kind::Div2) w.end();
  else w.col(109).line(L(eng ? "Equiv. pres.   = " : "Equiv. pres. = ") + F(s.out1(L("lblpe")), pP) + u.pres);
  w.at(y.loadRow1 + 166).col(17).put(L("Cold = ") + v("Textfc", pS) + u.stress);
  w.col(43).put(L("Cold = ") + v("textbc", pS) + u.stress);
  w.col(c).put(L("Long. mom. = ") + load("Textmo", eng ? "######0.0" : "###0.000") + u.mom);
  w.col(109).line(L("Design pres. = ") + F(s.out1(L("lblp")), eng ? "#####.0" : "####.00") + u.pres);
  w.at(y.loadRow1 + 333).col(17).put(L("Oper.= ") + v("Textfh", pS) + u.stress);
  w.col(43).put(L("Oper.= ") + v("Textbh", pS) + u.stress);
  w.col(c).line(L(eng ? "Ax. Force   = " : "Ax. Force  = ") + load("Textfo", eng ? " ######0.0" : " ###0.00") +
                u.force);
  // The note has its own fixed height, so leaving it out does not move the rule or the blocks that
  // follow at their own positions.
  if (s.chosen(L("Optcomb")))
    w.at(y.note).col(17).line(
        L("Combined thermal and sustained loads applied. Radial and Tan. allowable stresses increased by "
          "0.8(1.25Sa + 0.25So)"));
  w.rule();
}

// Prints the intermediate results from a table of rows, each item naming its column, result
// window, caption, pattern and unit. One table serves all kinds: labels that differ are chosen
// while it is built, and items that do not apply are dropped while it is printed.
void loadsAndMomentArms(ReportWriter& w, const ReportSource& s, const Words& u, Kind k) {
  heading(w, 6643, "INTERMEDIATE DESIGN DATA:");
  w.at(6792).col(17).line(L("Loads and Moment Arms: "));
  const char* sci = " 0.##### e+##";
  // Div 2 names its loads Wo, Wgs, Wg and its moments Moe, Mo, Mg, and has no HP and H.
  const bool d2 = k == Kind::Div2;
  // The unit is held as a pointer to a string inside u, which is valid because u belongs to the
  // caller and outlives the table. Do not point it at a temporary.
  struct Item { int col; const char* label; const char* win; const char* caption; const char* pattern; const QString* unit; };
  const struct { double y; std::vector<Item> items; } rows[] = {
      {6959,
       {{17, "b0 = ", Win::Out1, "lblb0gas", "##.00", &u.len}, {45, d2 ? "Wo = " : "Wm1= ", Win::Out1, "lblwm1", sci, &u.load},
        {75, "hD = ", Win::Out2, "lblhhd", "###.00", &u.len}, {105, "hDHD = ", Win::Out2, "lblhdhd", sci, &u.loadArm}}},
      {7125,
       {{17, "b   = ", Win::Out1, "lblbgas", "##.00", &u.len}, {45, d2 ? "Wgs= " : "Wm2= ", Win::Out1, "lblwm2", sci, &u.load},
        {75, "hG = ", Win::Out2, "lblhhg", "###.00", &u.len}, {105, "hGHG = ", Win::Out2, "lblhghg", sci, &u.loadArm}}},
      {7292,
       {{17, "G   = ", Win::Out1, "Lblggas", "####.00", &u.len},
        {45, "Am1 = ", Win::Out1, "lblam1", "#######.00", &u.area},
        {75, "hT = ", Win::Out2, "lblhht", "###.00", &u.len}, {105, "hTHT  = ", Win::Out2, "lblhtht", sci, &u.loadArm}}},
      {7459,
       {{17, "HP = ", Win::Out1, "lblhp", sci, &u.load}, {45, "Am2 = ", Win::Out1, "lblam2", "#######.00", &u.area},
        {75, "HD = ", Win::Out2, "lblhd", sci, &u.load}, {105, "Moe   = ", Win::Out1, "lblpe", "#.0", &u.loadArm}}},
      {7626,
       {{17, "H   = ", Win::Out1, "lblh", sci, &u.load}, {45, "Am   = ", Win::Out1, "lblam", "#######.00", &u.area},
        {75, "HG = ", Win::Out2, "lblhg", sci, &u.load},
        {105, d2 ? "Mo.   = " : "M. Op.= ", Win::Out1, "lblmop", sci, &u.loadArm}}},
      {7793,
       {{17, d2 ? "Wg  = " : "W   = ", Win::Out1, "lblw", sci, &u.load},
        {45, "Ab   = ", Win::Out1, "lblab", "#######.00", &u.area}, {75, "HT = ", Win::Out2, "lblht", sci, &u.load},
        {105, d2 ? "Mg   = " : "M.Atm.= ", Win::Out1, "lblmatm", sci, &u.loadArm}}},
  };
  // Since each item carries its own column, a skipped one leaves a gap and does not shift its
  // neighbours. At 7459 Div 2 drops HP and prints Am2, HD and Moe; the other kinds print HP, Am2
  // and HD and drop Moe.
  for (const auto& r : rows) {
    w.at(r.y);
    for (const Item& i : r.items) {
      const QString c = QLatin1String(i.caption);
      if (d2 && (c == "lblhp" || c == "lblh")) continue;
      if (!d2 && c == "lblpe") continue;
      w.col(i.col).put(L(i.label) + F(s.caption(i.win, c), i.pattern) + *i.unit);
    }
    // The row is closed here and not by its last item, because that item may be the one skipped,
    // as Moe is outside Div 2.
    w.end();
  }
}

// Prints the factors that belong to the layout. The result captions are shared between layouts
// with different meanings: lblg1g0 prints as Xg in Div 2 and as g1/g0 for other hub flanges, and
// lblhh0 as Xh, h/h0, h/I0 or, for a flat plate, Y. A label must therefore be changed together
// with its branch and not by the caption name.
void shapeFactors(ReportWriter& w, const ReportSource& s, Kind k) {
  w.at(8092).col(17).line(L("Shape Factors and Stress Factors:"));
  const auto v = [&](const char* label, const char* pattern) { return F(s.out2(L(label)), pattern); };
  const char* fx = " ##.#####";
  const char* sci = " 0.##### e+##";
  const bool d2 = k == Kind::Div2;
  // A Div 2 flat plate has no hub factors, so only K and Y are printed. It is tested first because
  // its Kind is Div2, not Flat, and would otherwise reach the hub rows.
  if (d2 && s.chosen(L("Optflatpl"))) {
    w.at(8259).col(17).put(L("K  = ") + v("lblk", fx)).col(45).line(L("Y = ") + v("lblys", fx));
    w.rule();
    return;
  }
  if (k == Kind::Flat) {
    w.at(8259).col(17).put(L("K        = ") + v("lblk", fx)).col(45).line(L("Y   = ") + v("lblhh0", "#######.00"));
  } else if (d2) {
    w.at(8259).col(17).put(L("K  = ") + v("lblk", fx)).col(45).put(L("T = ") + v("lblts", fx));
    w.col(75).put(L("F = ") + v("lblffi", fx)).col(105).line(L("d      = ") + v("lblddd", sci));
    w.at(8426).col(17).put(L("Xg = ") + v("lblg1g0", fx)).col(45).put(L("U = ") + v("lblus", fx));
    w.col(75).put(L("V = ") + v("lblvvi", fx)).col(105).line(L("e      = ") + v("lbleee", sci));
    w.at(8593).col(17).put(L("h0 = ") + v("lblh0", " ###.#####")).col(45).put(L("Y = ") + v("lblys", fx));
    w.col(75).line(L("f  = ") + v("lblfff", fx));
    w.at(8760).col(17).put(L("Xh = ") + v("lblhh0", fx)).col(45).put(L("Z = ") + v("lblzs", fx));
    w.col(105).line(L("L    = ") + v("lbllam", sci));
    // Div 2 prints nothing at this height; the position is set so that the rule is drawn from here
    // and not directly from the factor row above.
    w.at(8927);
    w.rule();
    return;
  } else {
    const bool cen = k == Kind::Cen;
    // EN 13445-3 writes these factors as sharp s with a letter, the other codes as the bare
    // letter. Only the name changes; the captions read are the same.
    const auto name = [&](const char* letter) { return cen ? sharp(letter) : L(letter) + L(" = "); };
    w.at(8259).col(17).put(L("K        = ") + v("lblk", fx)).col(45).put(name("T") + v("lblts", fx));
    w.col(75).put(name("F") + v("lblffi", fx)).col(105).line(L("d      = ") + v("lblddd", sci));
    w.at(8426).col(17).put(L("g1/g0  = ") + v("lblg1g0", fx)).col(45).put(name("U") + v("lblus", fx));
    w.col(75).put(name("V") + v("lblvvi", fx)).col(105).line(L("e      = ") + v("lbleee", sci));
    w.at(8593).col(17).put(L(cen ? "I0       = " : "h0       = ") + v("lblh0", " ###.#####"));
    w.col(45).put(name("Y") + v("lblys", fx));
    w.col(75).put(L(cen ? "f = " : "f  = ") + v("lblfff", fx)).col(105).line(L("beta = ") + v("lblbet", sci));
    w.at(8760).col(17).put(L(cen ? "h/I0   = " : "h/h0   = ") + v("lblhh0", fx)).col(45).put(name("Z") + v("lblzs", fx));
    w.col(105).line(L("lamda= ") + v("lbllam", sci));
  }
  // Reached by the Flat, Hub and Cen kinds, since both Div 2 branches have already returned. The
  // options decide here because a Flat report may be to PD 5500 or EN 13445-3 as well as to ASME.
  if (s.chosen(L("Opt5500")) || s.chosen(L("Optcen")))
    w.at(8927).col(17).line(L("Bolt Pitch Correction Factor  = ") + v("lblpcf", "#0.0##"));
  if (k == Kind::Flat) w.line(L(" "));
  w.rule();
}

// Prints the stresses against their allowables, gasket seating on the left and operating on the
// right. Flat plates need two rows, Div 2 flat plates two rows with other captions, and hub
// flanges six rows plus an axial stress for weld necks.
void stressTable(ReportWriter& w, const ReportSource& s, Kind k, const Layout& y) {
  const bool eng = s.chosen(L("Opteng"));
  stressTableHead(w, eng, L(k == Kind::Flat ? "Stress:" : "Stress Category:"));
  // A Div 2 flat plate has only its tangential and bolt stresses.
  const bool ringOnly = k == Kind::Div2 && s.chosen(L("Optflatpl"));
  const char* pS = eng ? " ######.0" : " ####.000";
  // The six captions are two groups of stress, allowable and percentage. For h = 0 they go to
  // columns 40, 55 and 71, for h = 3 to 90, 105 and 122. The colour of the percentage caption is
  // passed to printedPair, and the same caption goes to failMark, so the order within a group
  // matters.
  const auto row = [&](double at, const QString& label, const std::array<const char*, 6>& c) {
    const int cols[] = {40, 55, 71, 90, 105, 122};
    w.at(at).col(17).put(label);
    for (int h = 0; h < 6; h += 3) {
      const PrintedPair p =
          printedPair(s.out1(L(c[h])), s.out1(L(c[h + 1])), pS, pS, s.red(Win::Out1, L(c[h + 2])));
      w.col(cols[h]).put(p.stress);
      w.col(cols[h + 1]).put(p.allow);
      w.col(cols[h + 2]).put(percentText(s.out1(L(c[h + 2]))) + failMark(s, L(c[h + 2])));
    }
    w.end();
  };
  if (k == Kind::Flat) {
    row(10000, L(eng ? "Flange ring:" : "Flange ring"), {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23"});
    row(10250, L("Bolting:"), {"Label25", "Label26", "Label32", "Label33", "Label34", "Label35"});
  } else if (ringOnly) {
    row(10173, L("Tangent. Stress"), {"lblstatm", "Lbltallc", "Label66", "lblstrp", "Lbltallh", "Label71"});
    row(10675, L("Bolting        "), {"Lblsbatm", "Lblsballatm", "Label53", "Lblsbop", "Lblsballop", "Label58"});
  } else {
    const double y0 = y.stressRow1;
    row(y0, L("Hub Stress     "), {"lblshatm", "Lblhallc", "Label64", "lblshop", "Lblhallh", "Label69"});
    row(10006, L("Radial Stress  "), {"lblsratm", "Lblrallc", "Label65", "lblsrop", "Lblrallh", "Label70"});
    row(10173, L("Tangent. Stress"), {"lblstatm", "Lbltallc", "Label66", "lblstrp", "Lbltallh", "Label71"});
    // The combined stresses have no allowable captions of their own: hub plus radial is set
    // against the radial allowable and hub plus tangential, in the next row, against the
    // tangential one.
    row(10341, L("Hub + Radial   "), {"lblshsratm", "Lblrallc", "Label67", "lblshsrop", "Lblrallh", "Label72"});
    row(10508, L("Hub + Tangent. "), {"lblshstatm", "Lbltallc", "Label68", "lblshstop", "Lbltallh", "Label73"});
    row(10675, L("Bolting        "), {"Lblsbatm", "Lblsballatm", "Label53", "Lblsbop", "Lblsballop", "Label58"});
    // The axial stress at the g0 end has one value only, so it uses just the right-hand columns
    // 90, 105 and 122, and its long label can run across the empty left half.
    if (s.chosen(L("Optwn"))) {
      w.at(10842).col(17).put(L(eng ? "Axial Stress (At g0 end: Not a Code Req't.)"
                                    : "Axial Stress (Pressure at g0 end: Not Code req't.)"));
      const PrintedPair p =
          printedPair(s.out1(L("lblaxstr")), s.out1(L("axall")), " ####.000", pS, s.red(Win::Out1, L("Label51")));
      w.col(90).put(p.stress).col(105).put(p.allow);
      w.col(122).line(percentText(s.out1(L("Label51"))) + failMark(s, L("Label51")));
    }
  }
  w.rule();
  w.line(L("  "));
  // Bold is left on for the heading that notes prints next; notes switches it off straight after
  // that heading.
  w.bold(true);
}

// Does nothing unless the results window has set its warning caption to exactly "y". The general
// line is then followed by the reference of the chosen code, if it is one of the two tested.
void shapeFactorNote(ReportWriter& w, const ReportSource& s) {
  if (s.out2(L("lblhardcopywarn")) != L("y")) return;
  w.col(17).line(L("One or more Shape Factors exceed limits provided by graphs in Code."));
  if (s.chosen(L("Optasme")))
    w.col(17).line(L("Ref. ASME VIII Div. 1,charts 2-7.1 to 2-7.6, equations provided used to obtain factors."));
  if (s.chosen(L("Opt5500"))) {
    w.col(17).line(L("Ref. BS-5500, charts 3.8.4 to 3.8.9. Equations provided in ASME VIII Div. 1 App. 2 used to "
                     "obtain factors."));
    w.spacer();
  }
}

// The rigidity index lines of the hub flanges: both values while the
// operating index is at most 1.0, else its warning; the seating warning
// whenever that index is above 1.0 (each index unrounded).
void rigidityNotes(ReportWriter& w, const ReportSource& s) {
  const FlangeFindings f = s.findings();
  const double J = f.J;
  // With J = 0.9 and Jseat = 1.2 both values are printed and the seating warning follows. With J =
  // 1.1 and Jseat = 1.2 the two warnings appear without the values. An index of exactly 1.0 counts
  // as within the limit.
  if (J <= 1.0) {
    w.col(17).line(L("Rigidity Index - Operating case  = ") + s.out1(L("Label98")));
    w.spacer();
    w.col(17).line(L("Rigidity Index - Gasket seating case   = ") + s.out1(L("rigds")));
    w.spacer();
  }
  if (J > 1.0) {
    w.col(17).line(L("Rigidity Index - Operating case exceeds 1.0  Joint sealing may present difficulties. "));
    w.spacer();
  }
  if (f.Jseat > 1.0) {
    w.col(17).line(L("Gasket seating case rigidity index exceeds 1.0  Joint sealing may present difficulties. "));
    w.spacer();
  }
}

// The Div 2 notes heading names the corrosion allowance.
QString notesHeading(const ReportSource& s, Kind k) {
  const QString h = L("NOTES AND WARNINGS:");
  if (k != Kind::Div2) return h;
  const double ca = kit::Val(s.text(L("Textca")));
  const QString gap(24, QLatin1Char(' '));
  if (ca == 0) return h + gap + L("NO CORROSION ALLOWANCE");
  if (ca > 0) return h + gap + L("CORROSION ALLOWANCE INCLUDED");
  return h;
}

// Div 2: the chart-limit note, the rigidity lines and the bolt spacing lines.
void div2Notes(ReportWriter& w, const ReportSource& s, const Words& u) {
  if (s.out2(L("lblhardcopywarn")) == L("y"))
    w.col(17).line(L("One or more Shape Factors exceed limits provided by graphs in Code."));
  if (s.chosen(L("Optasme2"))) rigidityNotes(w, s);
  boltlimits(w, s, u.len);
  w.line(L(" "));
}

// Prints weights, lengths and then the warnings that apply. The first rows stand at fixed heights;
// from the spacer onward no height is set, so each line follows the previous one and a note can be
// left out without leaving a hole. The order of the calls is the order on paper.
void notes(ReportWriter& w, const ReportSource& s, const Words& u, Kind k) {
  w.at(11289).col(14).line(notesHeading(s, k));
  w.bold(false);
  w.at(11438).col(17).line(s.out1(L("boltstatus")));
  w.at(11605).col(17).line(L("Flange     :  Approx weight =") + F(s.out2(L("Label116")), " #####.") + u.load +
                           L(" (based on density of steel)"));
  double y = 11772;
  // A flat plate has no hub length, so its stud-bolt rows move up to 11772 and 11939. The other
  // kinds print the hub length at 11772 and the bolt rows at 11939 and 12106.
  if (k != Kind::Flat) {
    w.at(y).col(17).line(L(k == Kind::Cen ? "Flange thru' hub length      =" : "Flange thru' hub length     =") +
                         F(s.text(L("Textthl")), " ####.#") + u.len);
    y += 167;
  }
  w.at(y).col(17).line(L("Stud-bolts:  Approx weight =") + F(s.out2(L("Label117")), " #####.") + u.load +
                       L(" (all bolts + nuts)."));
  w.at(y + 167).col(17).line(L("                   Approx. length = ") + F(s.out2(L("Label115")), " ####.0") + u.len);
  w.spacer();
  nutOverhangNote(w, s, u.len);
  // Div 2 ends here with its own notes; the equivalent pressure remarks further down do not apply,
  // because its external loads are carried in Moe.
  if (k == Kind::Div2) {
    div2Notes(w, s, u);
    return;
  }

  const bool asme = s.chosen(L("Optasme"));
  const FlangeFindings f = s.findings();
  if (k == Kind::Cen) {
    // The chart-limit note alone (no code reference); no rigidity or bolt spacing lines.
    if (s.out2(L("lblhardcopywarn")) == L("y"))
      w.col(17).line(L("One or more Shape Factors exceed limits provided by graphs in Code."));
  } else if (k == Kind::Flat) {
    shapeFactorNote(w, s);
    // The flat plate prints an index only when it is above 1.0, with the value in the same line,
    // unlike rigidityNotes, which also reports values within the limit.
    if (asme && f.J > 1.0) {
      w.col(17).line(L("Rigidity Index (Ref ASME VIII App S-2) exceeds 1.0  Joint sealing may present difficulties. "
                       "Rigidity Index = ") + s.out1(L("Label98")));
      w.spacer();
    }
    if (asme && f.Jseat > 1.0) {
      w.col(17).line(L("Gasket seating case rigidity index exceeds 1.0  Joint sealing may present difficulties. "
                       "Rigidity Index = ") + s.out1(L("rigds")));
      w.spacer();
    }
  } else {
    if (asme) rigidityNotes(w, s);
    // The spacing verdict of the run (decided unrounded), never the shown numbers compared again.
    if (asme && !f.spacingAdequate) {
      w.col(17).line(L("Bolt space limitation has been exceeded ref Section 2-5."));
      w.col(17).line(L("Allowed = ") + s.out2(L("lblbsrec")) + L("  ") + L("Actual = ") + s.out2(L("lblbsact")) +
                     L(" ") + s.out2(L("Label8")));
      w.spacer();
    }
  }
  if (k != Kind::Cen) boltlimits(w, s, u.len);
  // For hub flanges the chart-limit note comes after the bolt spacing lines; the flat plate has
  // already printed it above, before its rigidity warnings.
  if (k == Kind::Hub) shapeFactorNote(w, s);
  // Every load case other than pressure only brings in the equivalent pressure, so the report
  // states whether it was also used for gasket seating, as Checkext decides.
  if (!s.chosen(L("Optponly"))) {
    w.col(17).line(L(s.chosen(L("Checkext")) ? "Equivalent pressure included in ALL pressure equations."
                                               : "Equivalent pressure included in hydrostatic forces, NOT in "
                                                 "gasket seating equations."));
    w.spacer();
  }
  // Against the internal pressure as typed, as the results window's
  // warning is: the design pressure already holds Pe under the load cases
  // with external loads. Decided on the unrounded pressures.
  if (f.peOverHalfP)
    w.col(17).line(L("Equivalent pressure is greater than  50% of internal pressure."));
  w.line(L(" "));
}

// Runs one pass of the report for the given kind. The input blocks and the key diagram are always
// printed; the results depend on the pass.
void run(Kind k, ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  if (k != Kind::Flat) {
    // Each pair is target, then source. Label2 and Label3 appear as both, and each is read as a
    // source before its turn as a target, so the values move along the chain. Reordering the pairs
    // could copy a value that has already been replaced.
    const std::pair<const char*, const char*> copies[] = {{"Label1", "Label2"}, {"Label21", "lblbsrec"},
                                                          {"Label2", "Label3"}, {"Label22", "lblbsact"},
                                                          {"Label3", "Label9"}, {"Label23", "Label10"},
                                                          {"Label4", "Label5"}, {"Label24", "Lblbsc"}};
    for (const auto& [to, from] : copies) src.setValueDisplay(L(to), src.out2(L(from)));
  }
  const Words u = wordsOf(src);
  QString title = app::mainMenu()->progname();
  if (src.chosen(L("Optasme"))) title = L("FLANGE DESIGN TO ASME VIII Div. 1 Appendix 2 (2013)");
  else if (src.chosen(L("Opt5500"))) title = L("FLANGE DESIGN TO PD 5500 Section 3.8 (2012/13 Issue)");
  else if (k == Kind::Flat && src.chosen(L("Optcen"))) title = L("FLANGE DESIGN TO EN13445-3 (2012)");
  // These two tests come last so that the kind overrides any title picked from the options. A flat
  // plate to EN 13445-3 has the kind Flat and therefore gets its title in the chain above.
  if (k == Kind::Div2) title = L("FLANGE DESIGN TO ASME VIII Div. 2 Section 4.16 (2013)");
  if (k == Kind::Cen) title = L("FLANGE DESIGN TO EN13445-3 (2012)");
  // The page has to be opened first: the writer on the next line is built on that page and with
  // the scale returned here, and the diagram positions below use the same scale.
  const double scale = openReportPage(title);
  ReportWriter w(kit::printer().page(), scale);
  const Layout& y = k == Kind::Flat ? kFlat : k == Kind::Div2 ? kDiv2 : k == Kind::Cen ? kCen : kHub;
  titleBlock(w, src, u, k);
  geometry(w, src, u, k);
  boltingAndGasket(w, src, u, k, y, doplot);
  loadsAndAllowables(w, src, u, y, k);
  // The key diagram belongs to the first sheet, whatever the notes run to.
  if (k == Kind::Hub || k == Kind::Div2) doplot(4850 * scale, 2300 * scale);
  if (k == Kind::Cen) doplot(4850 * scale, 2250 * scale);
  // When scaleplots is "yes" the pass stops after the input data and key diagram: no results,
  // notes or verdict are printed and verdictAndEnd is not called. The footer is printed either
  // way.
  const bool wholePage = pass.scaleplots != L("yes");
  if (wholePage) {
    loadsAndMomentArms(w, src, u, k);
    shapeFactors(w, src, k);
    stressTable(w, src, k, y);
    notes(w, src, u, k);
    verdictAndEnd(w, src.out1(L("lblottstr")), title);
  }
  pageFooter(w, pass);
}

}  // namespace

void Hardcopy(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  run(Kind::Hub, src, pass, doplot);
}

void hardcopyflat(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  run(Kind::Flat, src, pass, doplot);
}

void Hardcopyasmediv2(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  run(Kind::Div2, src, pass, doplot);
}

void hardcopycen(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot) {
  run(Kind::Cen, src, pass, doplot);
}

// Warns when the nuts would reach past the outside diameter. The clearance is worked out from the
// typed A, C and bolt diameter, so it is in the user's length unit. Zero clearance gives no
// warning, and neither does a result that is not a number, because the test is written as a
// negated comparison.
void nutOverhangNote(ReportWriter& w, const ReportSource& s, const QString& lengthWord) {
  const auto cell = [&](const char* name) { return kit::Val(s.text(L(name))); };
  const double shown = nutToOdClearance(cell("Texta"), cell("Textc"), cell("Textbd"));
  if (!(shown < 0)) return;
  // The clearance is divided by the length factor of the chosen units to get back to inches, the
  // unit passed to nutClearanceCaption along with the metric flag; the caption is then followed by
  // the user's length word.
  const double inches = shown / kit::units::lengthFactor(!s.chosen(L("Opteng")));
  w.col(17).line(L("NUT CLEARANCE WARNING: Nut to OD (A) =") + nutClearanceCaption(inches, !s.chosen(L("Opteng"))) +
                 lengthWord);
  w.col(17).line(L("The nut (1.85 x bolt diameter across) stands out beyond the flange outside diameter A."));
  w.spacer();
}

// Reports the bolt spacing check as the run left it: allowed and actual spacing, the status text
// and the correction factor, or one line saying that the limit was not considered. It compares
// nothing itself, so the printed status cannot differ from the one in the results window.
void boltlimits(ReportWriter& w, const ReportSource& s, const QString& lengthWord) {
  if (s.chosen(QStringLiteral("Checkbsc"))) {
    w.col(17).line(L("Bolt space limitation checked. Max allowed bolt spacing = : ") + s.out2(L("lblbsrec")) +
                   lengthWord + L("     ") + L("Actual bolt spacing= : ") + s.out2(L("lblbsact")) + lengthWord);
    w.col(17).line(s.out1(L("Lblspacingsatus")));
    w.col(17).line(L("Bolt Space correction factor 'Bsc': ") + s.out2(L("Lblbsc")));
  } else {
    w.col(17).line(L("Bolt space limitation not considered."));
  }
  w.spacer();
}

}  // namespace flange
