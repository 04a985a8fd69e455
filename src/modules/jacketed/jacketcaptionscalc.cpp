/*
 * Turns the figures of a JacketResult into text for the results window, plus the section flags of
 * the input window. Nothing is drawn here: each function writes into a kit::CaptionSheet, which
 * the two entry points return to their caller. jacketCaptions first hides the frames, then lets
 * each computed stage convert its working-unit values through shownUnits, format them and make its
 * part visible again. The notes on Euler lengths and thick plates are derived here from the
 * results, not by the calculation. The unit captions come from a separate table and need no
 * result.
 */
#include "modules/jacketed/jacketcaptionscalc.h"

#include <QStringList>
#include <cmath>

#include "kit/format.h"
#include "kit/units.h"

namespace jacketed {

namespace {

const QString kOut = QString::fromLatin1(kJacketOutputWindow);
const QString kIn = QString::fromLatin1(kJacketInputWindow);

// Writes to the results window only, and v must already be in the shown unit, since no conversion
// happens here.
void put(kit::CaptionSheet& sheet, const char* label, double v, const char* pattern) {
  sheet.set(kOut, QString::fromLatin1(label), kit::Format(v, QString::fromLatin1(pattern)));
}

// Working unit -> shown unit: divide by these (feet and weight: multiply).
struct Shown {
  double length, area, inertia, density, stress, force, feet, weight;
};
// The braces fill Shown by position and all its members are doubles, so a swapped pair would still
// compile. Areas and inertias take the second and fourth power of the length factor: with 25.4 mm
// per inch, 1,000,000 mm4 is divided by 416,231.4 and shows as 2.402510e+00 in4.
Shown shownUnits(bool si) {
  const JacketFactors f = jacketFactors(si);
  return {f.length, f.length * f.length, std::pow(f.length, 4), f.density, f.stress,
          si ? 1.0 : kit::units::kNPerLbf, f.feet, si ? 1.0 : kit::units::kLbftPerKgm};
}

// A buckling row: the length when this pipe is the compressed one.
bool compressed(double F, bool jacket) { return jacket ? F > 0 : F < 0; }
// A force too small to carry a length in range is no load.
bool lengthShown(double L, double F, bool jacket) { return compressed(F, jacket) && std::isfinite(L); }
// F is the force in the core, so one sign gives opposite answers for the two pipes: at F = 5000 N
// the jacket row shows a length and the core row reads "in tension". A compressed pipe whose
// length is not finite falls through to "no axial load", the same text as F = 0.
QString bucklingRow(double L, double F, bool jacket, double feet) {
  if (lengthShown(L, F, jacket)) return kit::Format(L * feet, QStringLiteral("#0.000"));
  return QString::fromLatin1(F != 0 && !compressed(F, jacket) ? kInTension : kNoAxialLoad);
}

}  // namespace

// The sign is dropped because compressive stresses are negative: -120 MPa asks for a yield of 240
// MPa.
double eulerLeastYield(double stress) { return 2 * std::fabs(stress); }

// Needs a and b to differ, as the annulus width is the divisor. A 10 mm plate between mean radii
// of 80 and 50 mm gives 0.333, which is past kThinPlateLimit.
double plateThicknessRatio(const PlateCase& c) { return c.t / (c.a - c.b); }

QString thickPlateNote(const PlateResult& p) {
  const struct {
    const PlateCase& c;
    const char* name;
  } conditions[] = {{p.fresh, "new"}, {p.corroded, "corroded"}};
  // past collects each condition over the limit, for example "0.333 new"; which keeps the last
  // name found and is used only when past has exactly one entry. A ratio of exactly 0.25 is not
  // listed.
  QStringList past;
  QString which;
  for (const auto& k : conditions)
    if (plateThicknessRatio(k.c) > kThinPlateLimit) {
      past << kit::Format(plateThicknessRatio(k.c), QStringLiteral("0.000")) + QLatin1Char(' ') +
                  QLatin1String(k.name);
      which = QString::fromLatin1(k.name);
    }
  if (past.isEmpty()) return {};
  // With one entry the sentence ends on "the new plate's stresses"; with both it speaks of "the
  // plate stresses", because naming one condition would wrongly clear the other.
  return QStringLiteral("Plate t/(a-b) %1 > 0.25 (a, b the walls' mean radii): Roark's thin-plate formulas do not "
                        "hold; %2 stresses are not valid.")
      .arg(past.join(QStringLiteral(", ")),
           past.size() > 1 ? QStringLiteral("the plate") : QStringLiteral("the %1 plate's").arg(which));
}

void dostiffoutput(const StiffResult& s, bool si, kit::CaptionSheet& sheet) {
  const Shown u = shownUnits(si);
  put(sheet, "Label14", s.Ij / u.inertia, "0.000000e+00");
  put(sheet, "Label15", s.Ic / u.inertia, "0.000000e+00");
  put(sheet, "Label16", s.I / u.inertia, "0.000000e+00");
  put(sheet, "Label18", s.teq / u.length, "#.000");
  put(sheet, "Label23", s.Aj / u.area, "#.0");
  put(sheet, "Label24", s.Ac / u.area, "#.0");
  put(sheet, "Label27", s.Ains / u.area, "#.0");
  put(sheet, "Label28", s.Aclad / u.area, "#.0");
  put(sheet, "Label32", s.W * u.weight, "#.00");
  // Density is divided by its factor while the weight above is multiplied by its own: 7850 kg/m3 /
  // 16.01846 shows as 490.06 lb/ft3.
  put(sheet, "Label34", s.req / u.density, "#.00");
  put(sheet, "Label45", s.Dj / u.length, "#.000");
}

void doaxialoutput(const AxialResult& a, bool si, kit::CaptionSheet& sheet) {
  const Shown u = shownUnits(si);
  // Strains are length over length, so the same number holds in both unit systems and no factor is
  // applied.
  put(sheet, "Label56", a.ej, "#0.00000");
  put(sheet, "Label57", a.ec, "#0.00000");
  put(sheet, "Label58", a.tjmin / u.length, "#0.000");
  put(sheet, "Label59", a.tcmin / u.length, "#0.000");
  put(sheet, "Label60", a.Ajcor / u.area, "#0.0");
  put(sheet, "Label61", a.Accor / u.area, "#0.0");
  put(sheet, "Label62", a.Ajnew / u.area, "#0.0");
  put(sheet, "Label63", a.Acnew / u.area, "#0.0");
  put(sheet, "Label72", a.Ijcor / u.inertia, "0.0000E+00");
  put(sheet, "Label73", a.Ijnew / u.inertia, "0.0000E+00");
  put(sheet, "Label74", a.Iccor / u.inertia, "0.0000E+00");
  put(sheet, "Label75", a.Icnew / u.inertia, "0.0000E+00");
  put(sheet, "Label76", a.Fcor / u.force, "0.0000E+00");
  put(sheet, "Label77", a.Fnew / u.force, "0.0000E+00");
  put(sheet, "Label78", a.sjcor / u.stress, "0.0000E+00");
  put(sheet, "Label79", a.sccor / u.stress, "0.0000E+00");
  put(sheet, "Label91", a.sjnew / u.stress, "0.0000E+00");
  put(sheet, "Label92", a.scnew / u.stress, "0.0000E+00");
  put(sheet, "Label163", a.scp / u.stress, "0.0000E+00");
  put(sheet, "Label164", a.sjp / u.stress, "0.0000E+00");
  put(sheet, "Label165", a.sjcomb / u.stress, "0.0000E+00");
  put(sheet, "Label166", a.sccomb / u.stress, "0.0000E+00");
  // Each row must keep length, force and stress of the same condition together. Both pipes of a
  // condition share one force, and the jacket flag decides how its sign is read. The stresses are
  // the thermal lock-in ones, without the pressure part.
  const struct {
    const char* label;
    double L, F, stress;
    bool jacket;
  } buckling[] = {{"Label93", a.Ljcor, a.Fcor, a.sjcor, true},
                  {"Label94", a.Ljnew, a.Fnew, a.sjnew, true},
                  {"Label95", a.Lccor, a.Fcor, a.sccor, false},
                  {"Label96", a.Lcnew, a.Fnew, a.scnew, false}};
  const QString stressUnit = si ? QStringLiteral("N/mm2") : QStringLiteral("lb/in2");
  const QString yieldPattern = si ? QStringLiteral("#0.0") : QStringLiteral("#0");
  // One note covers all the lengths on show, so the most demanding stress governs: compressed
  // jacket stresses of -80 and -60 MPa give 160, not 120.
  double leastYield = 0;  // MPa, over the lengths shown
  bool jacketCompressed = false;
  for (const auto& b : buckling) {
    sheet.set(kOut, QString::fromLatin1(b.label), bucklingRow(b.L, b.F, b.jacket, u.feet));
    // The same test as in bucklingRow, so a row that shows words instead of a length cannot raise
    // the yield stated in the note.
    const bool shown = lengthShown(b.L, b.F, b.jacket);
    const double least = eulerLeastYield(b.stress);
    if (shown && least > leastYield) {
      leastYield = least;
      jacketCompressed = b.jacket;
    }
  }
  // The yield is kept in MPa until here and converted once: 160 MPa reads "160.0 N/mm2" or "23206
  // lb/in2". Zero means that no row set a yield, and the note stays empty.
  const QString note =
      leastYield > 0
          ? QStringLiteral("Euler (elastic) lengths: valid only if the %1's yield at temperature is %2 %3 or more "
                           "(not an input: not checked).")
                .arg(jacketCompressed ? QStringLiteral("jacket") : QStringLiteral("core"),
                     kit::Format(leastYield / u.stress, yieldPattern), stressUnit)
          : QString();
  if (!note.isEmpty()) sheet.set(kOut, QStringLiteral("bucklenote"), note);
  // Visibility is written in both cases, so a run without lengths also hides a note left from an
  // earlier run.
  sheet.show(kOut, QStringLiteral("bucklenote"), !note.isEmpty());
  // Direction of the core relative to the jacket; the corroded one picks the picture.
  sheet.set(kOut, QStringLiteral("coredirnew"), a.Fnew < 0 ? QStringLiteral("core out new") : QStringLiteral("core in new"));
  sheet.set(kOut, QStringLiteral("coredircor"), a.Fcor < 0 ? QStringLiteral("core out cor") : QStringLiteral("core in cor"));
  // The second test is the exact negation of the first, so exactly one picture is made visible. A
  // zero force counts as "core in".
  sheet.show(kOut, QStringLiteral("Picture1"), a.Fcor < 0);
  sheet.show(kOut, QStringLiteral("Picture2"), !(a.Fcor < 0));
  sheet.show(kOut, QStringLiteral("Label157"));
  sheet.show(kOut, QStringLiteral("Frame5"));
}

void doplateoutput(const PlateResult& p, bool si, kit::CaptionSheet& sheet) {
  const double stress = shownUnits(si).stress;
  // Labels are filled by position: outer then inner edge, for the line load bending, the pressure
  // bending and the combined stress in turn. A swapped pair would put a valid figure in the wrong
  // cell without any error.
  struct Row {
    const PlateCase& c;
    const char *bo, *bi, *po, *pi, *co, *ci;
  };
  const Row rows[] = {{p.fresh, "Label143", "Label144", "Label147", "Label148", "Label151", "Label152"},
                      {p.corroded, "Label145", "Label146", "Label149", "Label150", "Label153", "Label154"}};
  // A plate stress of 100,000 or more (psi of a plate far past yield) would
  // not fit its cell with three decimals: it shows in exponent form.
  const auto plateStress = [&](const char* label, double v) {
    // The limit applies to the converted value, so the unit system can change the form: 700 MPa
    // prints as 700.000 in SI but as 1.02E+05 in psi.
    put(sheet, label, v / stress, std::fabs(v / stress) < 1.0e5 ? "#.000" : "0.00E+00");
  };
  for (const Row& r : rows) {
    plateStress(r.bo, r.c.bendOuter);
    plateStress(r.bi, r.c.bendInner);
    plateStress(r.po, r.c.presOuter);
    plateStress(r.pi, r.c.presInner);
    plateStress(r.co, r.c.combOuter);
    plateStress(r.ci, r.c.combInner);
  }
  const QString note = thickPlateNote(p);
  if (!note.isEmpty()) sheet.set(kOut, QStringLiteral("platenote"), note);
  sheet.show(kOut, QStringLiteral("platenote"), !note.isEmpty());
  const PlateCase& c = p.corroded;
  put(sheet, "Label21", c.wb, "#.0");
  put(sheet, "Label22", c.wa, "#.0");
  put(sheet, "Label29", c.C5, "#.00000");
  put(sheet, "Label30", c.C6, "#.00000");
  put(sheet, "Label35", c.C8, "#.00000");
  put(sheet, "Label36", c.C9, "#.00000");
  put(sheet, "Label37", c.L6b, "#.00000");
  put(sheet, "Label38", c.L9b, "#.00000");
  // The moments of both line load cases are written whatever jcases says, although only the chosen
  // case gives the bending stresses above.
  put(sheet, "Label39", c.mra1f, "#0.0");
  put(sheet, "Label47", c.mrb1f, "#0.0");
  put(sheet, "Label116", c.L6a, "#0.00000");
  put(sheet, "Label117", c.L9a, "#0.00000");
  put(sheet, "Label88", c.mra1j, "#0.0");
  put(sheet, "Label89", c.mrb1j, "#0.0");
  put(sheet, "Label106", c.mra2f, "#0.0");
  put(sheet, "Label107", c.mrb2f, "#0.0");
  put(sheet, "Label112", c.L14, "0.0000E+00");
  put(sheet, "Label113", c.L17, "#0.000000");
  put(sheet, "Label110", c.mra2j, "0.0000E+00");
  put(sheet, "Label111", c.mrb2j, "0.0000E+00");
}

// The hide call has to precede the stage blocks, which make frames visible again. The blocks test
// stagesDone separately, so a chain stopped at stage 3 still shows the results of stages 1 and 2.
kit::CaptionSheet jacketCaptions(const JacketResult& r) {
  kit::CaptionSheet sheet;
  sheet.hide(kOut, {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Picture1", "Picture2", "Label157"});
  // The array counts from 0 and the field names from 1: errorcheck[0] goes to "errorcheck1". An
  // empty flag is skipped so that the window keeps the one it has.
  for (int i = 0; i < 3; ++i)
    if (!r.errorcheck[i].isEmpty()) sheet.set(kIn, QStringLiteral("errorcheck%1").arg(i + 1), r.errorcheck[i]);
  if (r.stagesDone >= 1) {
    dostiffoutput(r.stiff, r.si, sheet);
    sheet.show(kOut, QStringLiteral("Frame1"));
  }
  if (r.stagesDone >= 2) {
    doaxialoutput(r.axial, r.si, sheet);
    sheet.show(kOut, QStringLiteral("Frame2"));
    sheet.hide(kOut, QStringLiteral("Frame4"));
  }
  if (r.stagesDone >= 3) {
    doplateoutput(r.plate, r.si, sheet);
    sheet.show(kOut, QStringLiteral("Frame4"));
  }
  return sheet;
}

// Every row is written for either system, so switching back and forth leaves no caption of the
// other one behind.
kit::CaptionSheet jacketUnitCaptions(bool si) {
  struct Row {
    const char* window;
    const char* label;
    const char *si, *eng;
  };
  // The window belongs to the key because label names repeat: Label18 is a pressure unit in the
  // input window but holds the equivalent wall in the results window, where dostiffoutput writes
  // it.
  static constexpr Row rows[] = {
      {kJacketInputWindow, "Label7", "mm", "in"},
      {kJacketInputWindow, "Label8", "mm", "in"},
      {kJacketInputWindow, "Label9", "kg/m3", "lb/ft3"},
      {kJacketInputWindow, "Label10", "kg/m3", "lb/ft3"},
      {kJacketInputWindow, "Label40", "deg.C", "deg.F"},
      {kJacketInputWindow, "Label41", "mm/mm/deg C", "in/in/deg.F"},
      {kJacketInputWindow, "Label42", "MPa", "lb/in2"},
      {kJacketInputWindow, "Label43", "mm", "in."},
      {kJacketInputWindow, "Label44", "%", "%"},
      {kJacketInputWindow, "Label46", "deg.C", "deg.F"},
      {kJacketInputWindow, "Label17", "mm", "in."},
      {kJacketInputWindow, "Label18", "bar G", "lb/in2"},
      {kJacketInputWindow, "Label20", "mm", "in."},
      {kJacketOutputWindow, "Label97", "(mm4)", "(in4)"},
      {kJacketOutputWindow, "Label100", "(mm2)", "(in2)"},
      {kJacketOutputWindow, "Label108", "mm", "in."},
      {kJacketOutputWindow, "Label109", "mm", "in."},
      {kJacketOutputWindow, "Label118", "kg/m3", "lb/ft3"},
      {kJacketOutputWindow, "Label101", "kg/m", "lb/ft"},
      {kJacketOutputWindow, "Label120", "mm/mm", "in/in"},
      {kJacketOutputWindow, "Label121", "mm/mm", "in/in"},
      {kJacketOutputWindow, "Label122", "mm", "in"},
      {kJacketOutputWindow, "Label123", "mm", "in"},
      {kJacketOutputWindow, "Label125", "(N)", "(lb)"},
      {kJacketOutputWindow, "Label128", "(N/mm2)", "(lb/in2)"},
      {kJacketOutputWindow, "Label130", "(m)", "(ft.)"},
      {kJacketOutputWindow, "Label140", "(N/mm2)", "(lb/in2)"},
      {kJacketOutputWindow, "Label141", "(N/mm2)", "(lb/in2)"},
      {kJacketOutputWindow, "Label142", "(N/mm2)", "(lb/in2)"},
      {kJacketOutputWindow, "Label169", "(N/mm2)", "(lb/in2)"},
      {kJacketOutputWindow, "Label170", "(N/mm2)", "(lb/in2)"},
  };
  kit::CaptionSheet sheet;
  for (const Row& row : rows)
    sheet.set(QString::fromLatin1(row.window), QString::fromLatin1(row.label),
              QString::fromLatin1(si ? row.si : row.eng));
  return sheet;
}

}  // namespace jacketed
