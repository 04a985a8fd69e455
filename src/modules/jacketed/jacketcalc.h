#pragma once
// Jacketed pipe: a core pipe inside a jacket pipe joined at the ends of the
// run, the jacket insulated and clad. Three stages:
//  1. compound stiffness and weight: one equivalent pipe of the jacket's
//     outside diameter whose I equals Ij + Ic and whose density carries the
//     weight of both pipes, insulation, cladding and both contents (nominal
//     walls, no corrosion);
//  2. axial lock-in force of the two pipes (one common length, so the free
//     strain difference splits by axial flexibility), thermal, pressure and
//     combined axial stresses and the Euler buckling length of the
//     compressed pipe, new and corroded;
//  3. radial bending stresses of the flat annular closure plate under the
//     lock-in force and the annulus pressure (Roark, 6th ed., annular plate
//     cases 1f, 1j, 2f, 2j), new and corroded.
// Works in mm, N, MPa, kg/m3 and deg C; pi is 3.1415927.
#include <QString>

#include "kit/refusalreasons.h"
#include "modules/jacketed/refusalcalc.h"

namespace jacketed {

// The 28 numeric inputs as entered (the leading number of each field), in
// the window's units: SI mm, kg/m3, MPa, bar G, %, deg C, mm/mm/deg C;
// English in., lb/ft3, psi, psi, %, deg F, in/in/deg F.
struct JacketEntry {
  // section 1
  double jdoin = 0, cdoin = 0;        // outside diameters
  double jthkin = 0, cthkin = 0;      // nominal walls
  double ithkin = 0, clthkin = 0;     // insulation, cladding thickness
  double jdenin = 0, cdenin = 0;      // pipe material densities
  double idenin = 0, cldenin = 0;     // insulation, cladding densities
  double jcondenin = 0, ccondenin = 0;  // annulus and core contents densities
  // section 2
  double emodjin = 0, emodcin = 0;    // Young's moduli
  double presinj = 0, presinc = 0;    // annulus and core pressures
  double cajin = 0, cacin = 0;        // corrosion allowances
  double toljin = 0, tolcin = 0;      // mill tolerances, %
  double tempjin = 0, tempcin = 0;    // temperatures
  double exratejin = 0, exratecin = 0;  // expansion rates per degree (from the lookup or typed)
  double ambtempin = 0;               // ambient temperature
  // section 3
  double plthkin = 0;                 // closure plate nominal thickness
  double Poisin = 0;                  // Poisson's ratio
  double plcain = 0;                  // plate corrosion allowance
};

// The window's unit factors of one system (entered unit -> working unit
// unless said otherwise).
struct JacketFactors {
  double length = 1;     // mm per entered length unit: 1 or 25.4
  double feet = 1;       // shown buckling-length unit per metre: 1 or 3.28083
  double density = 1;    // kg/m3 per entered density unit: 1 or 16.01846
  double stress = 1;     // MPa per entered stress unit: 1 or 0.006894745
  double expansion = 1;  // entered rate / working rate: 1 or 1/1.8
  double pressure = 1;   // MPa per entered pressure unit: 0.1 (bar) or 1/145.038
};
JacketFactors jacketFactors(bool si);

// Working inputs.
struct JacketInput {
  double Dj = 0, Dc = 0;    // outside diameters of jacket and core, mm
  double tj = 0, tc = 0;    // nominal walls, mm
  double ti = 0, tk = 0;    // insulation and cladding thickness, mm
  double rj = 0, rc = 0, ri = 0, rk = 0;  // jacket, core, insulation, cladding density, kg/m3
  double rja = 0, rca = 0;  // annulus and core contents density, kg/m3
  double Tj = 0, Tc = 0, Ta = 0;  // jacket, core and ambient temperature, deg C
  double aj = 0, ac = 0;    // expansion rates, mm/mm/deg C
  double Ej = 0, Ec = 0;    // Young's moduli, MPa
  double CAj = 0, CAc = 0;  // corrosion allowances, mm
  double mj = 0, mc = 0;    // mill tolerances, %
  double Pj = 0, Pc = 0;    // annulus and core pressures, MPa gauge
  double tp = 0;            // closure plate nominal thickness, mm
  double nu = 0;            // Poisson's ratio of the plate
  double CAp = 0;           // plate corrosion allowance, mm
};
JacketInput jacketInput(const JacketEntry& e, bool si);

// Stage 1, compound stiffness and weight.
struct StiffResult {
  double Dj = 0;                  // equivalent diameter = jacket OD, mm
  double Dji = 0, Dci = 0;        // jacket and core bores, mm
  double Dins = 0, Dclad = 0;     // diameters over insulation and cladding, mm
  double Ij = 0, Ic = 0, I = 0;   // moments of inertia, mm4
  double teq = 0;                 // equivalent wall, mm
  double Aeq = 0;                 // metal area of the equivalent pipe, mm2
  double Aj = 0, Ac = 0, Ains = 0, Aclad = 0;  // wall, insulation, cladding areas, mm2
  double Aann = 0, Abore = 0;     // annulus and core bore, mm2
  double Wj = 0, Wc = 0, Wins = 0, Wclad = 0, Wja = 0, Wca = 0;  // weights, kg/m
  double W = 0;                   // total weight, kg/m
  double req = 0;                 // equivalent density, kg/m3
};
Refusal errorcheck1sub(const JacketInput& in);
StiffResult getstiffness(const JacketInput& in);

// Stage 2, axial lock-in force, stresses and buckling.
struct AxialResult {
  double ej = 0, ec = 0;            // free thermal strains, mm/mm
  double tjmin = 0, tcmin = 0;      // minimum (corroded) walls, mm
  double Djc = 0, Dcc = 0;          // corroded bores, mm
  double Ajcor = 0, Ijcor = 0, Ajnew = 0, Ijnew = 0;  // jacket sections, mm2 and mm4
  double Accor = 0, Iccor = 0, Acnew = 0, Icnew = 0;  // core sections
  double Fcor = 0, Fnew = 0;        // lock-in force in the core, N; + tension
  double sjcor = 0, sccor = 0, sjnew = 0, scnew = 0;  // axial thermal stresses, MPa
  double Ljcor = 0, Ljnew = 0, Lccor = 0, Lcnew = 0;  // Euler lengths, m (any sign of F)
  double sjp = 0, scp = 0;          // axial pressure stresses, corroded, MPa
  double sjcomb = 0, sccomb = 0;    // combined longitudinal stresses, corroded, MPa
};
Refusal errorcheck2sub(const JacketInput& in);
AxialResult doaxialstress(const JacketInput& in);

// Stage 3, one condition (new or corroded) of the annular closure plate.
struct PlateCase {
  double t = 0;              // plate thickness, mm
  double F = 0;              // lock-in force, N
  double a = 0, b = 0;       // mean radii of jacket and core walls, mm
  double wb = 0, wa = 0;     // line loads at the inner and outer edge, N/mm
  double C5 = 0, C6 = 0, C8 = 0, C9 = 0;
  double L6b = 0, L9b = 0, L6a = 0, L9a = 0, L14 = 0, L17 = 0;
  double mra1f = 0, mrb1f = 0, mra1j = 0, mrb1j = 0;  // N.mm/mm
  double mra2f = 0, mrb2f = 0, mra2j = 0, mrb2j = 0;
  bool jcases = true;        // F >= 0: the line load case j (outer edge guided, inner fixed); else f
  // Stresses shown, MPa: the line load case's bending; the pressure's, at
  // each edge the larger of 2f and 2j; combined |.|+|.|.
  double bendOuter = 0, bendInner = 0, presOuter = 0, presInner = 0;
  double combOuter = 0, combInner = 0;
};
struct PlateResult {
  PlateCase fresh;     // new pipe and plate
  PlateCase corroded;  // corroded pipe and plate
};
Refusal errorcheck3sub(const JacketInput& in);
PlateResult doplatestress(const JacketInput& in, double Fnew, double Fcor);

// The three Execute buttons.
enum class Chain { Execute1, Execute12, ExecuteAll };

struct JacketResult {
  bool si = true;
  QString fatal;        // the one message of the stage that stopped the chain
  QString focus;        // its field, "" for none
  bool fatalIsReason = false;  // fatal is a reason: the window names the focus field before it
  QStringList among;    // a conflict of several fields (Refusal::among): the window names the one typed last
  int stagesDone = 0;   // stages computed, in order: 0 to 3
  // Section check flags of the stages the chain reached: "yes" or "no";
  // empty for a stage not reached (the window keeps its flag).
  QString errorcheck[3];
  StiffResult stiff;
  AxialResult axial;
  PlateResult plate;
};

// Runs the chain's stages in order and stops at the first whose check fails
// or whose results leave double range.
JacketResult jacketExecute(const JacketEntry& e, bool si, Chain chain);

// The reasons of the sign checks; the window names the field before them.
inline const char* const kJacketMissing = kit::reasons::kAboveZero;
inline const char* const kJacketNegative = kit::reasons::kZeroOrMore;
inline const char* const kJacketNoRate = kit::reasons::kNonZero;
// The module checks the pipes under internal pressure only: under vacuum a
// wall is loaded by external pressure, which it does not check.
inline const char* const kJacketVacuum =
    "a vacuum jacket (a pressure below 0) is outside what this module checks: it does no external-pressure "
    "check.";
inline const char* const kCoreVacuum =
    "a core pipe under vacuum (a pressure below 0) is outside what this module checks: it does no "
    "external-pressure check.";
// The geometric refusals: reasons that read on from the field the window
// names (the one of the conflict the user typed last).
// The core must clear the jacket's bore, Dj - 2 tj > Dc.
inline const char* const kJacketDimensions =
    "the core pipe does not fit inside the jacket: the jacket's bore (its outside diameter less twice its "
    "wall) must be larger than the core's outside diameter.";
// A wall of half its outside diameter or more leaves no bore.
inline const char* const kNoBore = kit::reasons::kWallInsideDiameter;
// An input that passes the sign checks but takes a result beyond what can be
// calculated or shown (a jacket diameter of 1e308).
// A reason, read on from the field the window names.
inline const char* const kJacketRange = kit::reasons::kBeyondCalculation;
inline const char* const kJacketThin =
    "the mill tolerance and the corrosion allowance take the whole jacket wall (inadequate jacket wall "
    "thickness).";
inline const char* const kCoreThin =
    "the mill tolerance and the corrosion allowance take the whole core wall (inadequate core wall thickness).";
inline const char* const kPlateThin = "the plate thickness must be greater than its corrosion allowance.";

}  // namespace jacketed
