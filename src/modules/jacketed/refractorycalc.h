#pragma once
// Equivalent Young's modulus of a steel pipe with an internal refractory
// (concrete) lining, for a piping stress model that keeps the real pipe
// section: the lining modulus from ACI 318 (Ec = 33 wc^1.5 sqrt(f'c), psi,
// wc in lb/ft3), with the average rupture modulus taken as the strength, and
// the composite bending stiffness Ep Ip + Er Ir spread over the pipe alone:
// Eq = (Ep Ip + Er Ir) / Ip. Works in inch-pound units.
#include <QString>

#include "kit/refusalreasons.h"
#include "modules/jacketed/refusalcalc.h"

namespace jacketed {

// The six inputs as entered (the leading number of each field), in the
// window's units: SI mm, MPa, kg/m3, MPa; English in., 10^6 psi, lb/ft3, psi.
struct RefractoryEntry {
  double pdoin = 0;   // pipe outside diameter
  double pwtin = 0;   // pipe wall thickness
  double Epin = 0;    // pipe Young's modulus
  double rwtin = 0;   // lining thickness
  double rwgtin = 0;  // lining density
  double rarmin = 0;  // lining average rupture modulus
};

// The window's conversion factors of one unit system.
struct RefractoryFactors {
  double modfac = 1;  // entered modulus -> psi (10^6 or 145.038)
  double lenfac = 1;  // entered length -> in. (1 or 1/25.4)
  double denfac = 1;  // entered density -> lb/ft3 (1 or 1/16.01846)
  double rupfac = 1;  // entered rupture modulus -> psi (1 or 145.038)
  double outfac = 1;  // psi -> shown stress unit (1 or 1/145.038)
};
RefractoryFactors refractoryFactors(bool si);

// Working inputs, inch-pound.
struct RefractoryInput {
  double PDo = 0;     // pipe outside diameter, in.
  double Pwt = 0;     // pipe wall thickness, in.
  double Ep = 0;      // pipe Young's modulus, psi
  double Rwt = 0;     // lining thickness, in.
  double Rwgt = 0;    // lining density, lb/ft3
  double Rarm = 0;    // lining average rupture modulus, psi
  double lenfac = 1;  // entered length unit -> in.; the inertias come out in the entered unit
  double outfac = 1;  // psi -> shown stress unit
};
RefractoryInput refractoryInput(const RefractoryEntry& e, bool si);

struct RefractoryResult {
  QString fatal;  // empty when the results are valid
  QString focus;  // field that takes the cursor after a refusal ("" for none)
  QStringList among;  // a conflict of several fields (Refusal::among): the window names the one typed last
  double Rdo = 0; // lining outside diameter = pipe bore, in.
  double Rdi = 0; // lining bore, in.
  double Ip = 0;  // pipe second moment of area, entered length unit^4
  double Ir = 0;  // lining second moment of area, entered length unit^4
  double Er = 0;  // lining Young's modulus, psi
  double Eq = 0;  // equivalent Young's modulus of pipe plus lining, psi
  double ratio = 0;  // Eq / Ep
  double outfac = 1; // psi -> shown stress unit, for the captions
  // ACI 318 states Ec = 33 wc^1.5 sqrt(f'c) for wc of 90 to 160 lb/ft3
  // (ACI 318M: 1440 to 2560 kg/m3); outside, Er is extrapolated.
  bool outsideAci = false;
  bool si = false;  // entered in SI: the densities are named in kg/m3
};

// The densities ACI 318 states its modulus for, lb/ft3 and (318M) kg/m3.
inline constexpr double kAciLeastLbft3 = 90, kAciMostLbft3 = 160;
inline constexpr double kAciLeastKgm3 = 1440, kAciMostKgm3 = 2560;
// Whether a density as entered (kg/m3 in SI, lb/ft3 else) lies outside them.
bool outsideAciDensities(double entered, bool si);

// The three refusals, on the values as entered (they compare lengths in one
// unit, so the unit system does not matter).
Refusal errorchecker(const RefractoryEntry& e);

// The calculation on inputs that passed errorchecker. A result that cannot be
// shown as a finite number (an input beyond what double precision carries)
// comes back with the first message and the field that caused it.
RefractoryResult dothecalc(const RefractoryInput& in);

// Execute: convert, check, calculate.
RefractoryResult refractoryExecute(const RefractoryEntry& e, bool si);

inline const char* const kRefractoryMissing =
    "Fatal Error -  Essential input data is missing or invalid.";
// The geometric refusals: reasons that read on from the field the window
// names (the one of the conflict the user typed last).
inline const char* const kRefractoryPipe =
    "pipe diameter or wall thickness is not feasible: a wall of half the outside diameter or more leaves no "
    "bore.";
inline const char* const kRefractoryLining =
    "refractory wall thickness is not feasible: a lining of half the pipe's bore (PDo - 2 Pwt) or more leaves "
    "no bore.";
// An input that passes the sign checks but takes a result beyond what can be
// calculated or shown (a rupture modulus of 1e308, a wall of 1e-300): a
// reason, read on from the field the window names.
inline const char* const kRefractoryRange = kit::reasons::kBeyondCalculation;
// The largest ratio of moduli its box shows in full ("999999.99").
inline constexpr double kRefractoryLargestRatio = 999999.99;

}  // namespace jacketed
