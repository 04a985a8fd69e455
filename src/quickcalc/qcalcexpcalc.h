#pragma once
// Thermal expansion lookup: total linear expansion of a piping material between
// a base and a design temperature from ASME B31.3 Table C-1 (in. per 100 ft
// from 70 F), shown as expansion per 100 length units, as a strain and as a
// mean rate per degree. Temperatures are entered in deg C (SI) or deg F and
// looked up in deg F. Each interpolated total is rounded to three decimals and
// the strain to its shown four decimals before the later values are formed
// from them, as the window shows them.
#include <QString>
#include <span>

#include "kit/inputranges.h"
#include "quickcalc/expansiontablescalc.h"

namespace quickcalc {

struct ExpMaterial {
  const char* name;  // list text before the code
  int code;          // three-digit code in characters 48 to 50 of the list item
  ExpTable table;
  double lowerF;     // lowest temperature of the group, deg F
  double upperF;     // highest temperature of the group, deg F
  const char* shortName;  // what the pipe loop receives (trailing blanks kept)
};

// The nine groups in list order.
std::span<const ExpMaterial> expMaterials();
const ExpMaterial* expMaterial(int code);
// The 50-character list item: name padded to 47, then the code.
QString matlistItem(const ExpMaterial& m);
// The code of a list item: its text from character 40 on, read as a number.
int matlistCode(const QString& item);

inline constexpr const char* kExpNoGradient = "No temperature gradient.";
inline constexpr const char* kExpNotEntered = "Temperature not entered.";
inline constexpr const char* kExpNoMaterial = "Material type not defined.";
inline constexpr const char* kExpBaseHigh = "The base temperature is high. Are you sure it is correct ?";
// The skirt cleared the results its Get data asked an expansion for.
inline constexpr const char* kExpSkirtNoLongerAsks =
    "Nothing was handed back: the Vessel Skirt Expansion window no longer asks for it (a value was changed there "
    "since). Press its Get data button to ask again.";
inline constexpr const char* kExpAbove = "Temperature entered is above max. allowed.";
inline constexpr const char* kExpBelow = "Temperature entered is below min. allowed.";

// The window's inputs as typed.
struct ExpEntry {
  QString destemp;   // design temperature text, deg C (si) or deg F
  QString basetemp;  // base temperature text, same unit
  bool si = false;
  int code = 0;      // material code, 0 when no group is chosen
};

// Strain -> per-100-length-units factor: mm per 100 m or in. per 100 ft.
double expUnitFactor(bool si);

// The checks before the base temperature question, in order: a temperature
// with no number in it ("Temperature not entered.", focus on the field), equal
// temperatures, no material. Empty text when all pass.
struct ExpRefusal {
  QString message;
  QString focus;  // "destemp", "basetemp" or ""
};
ExpRefusal expPrecheck(const ExpEntry& e);

// The temperatures the material's table takes (its lower to its upper bound,
// both taken), as a temperature field's band in deg C (si) or deg F.
kit::FieldRange expTemperatureRange(const ExpMaterial& m, bool si);

// Base temperature above 100 F: the window asks before it goes on.
bool expBaseHigh(const ExpEntry& e);

struct ExpResult {
  QString fatal;           // range or material message; empty when the values stand
  double cdestemp = 0;     // design temperature, deg F
  double cbasetemp = 0;    // base temperature, deg F
  ExpBracket design, base; // brackets of the two temperatures
  double result = 0;       // total expansion at design, in./100 ft (shown to 3 decimals)
  double resultb = 0;      // the same at base
  double D = 0;            // result - resultb, in./100 ft
  double linexp = 0;       // strain D / 1200, in./in. = mm/mm
  double netexp = 0;       // expansion per 100 m (mm) or per 100 ft (in.)
  double rate = 0;         // per degree of the entry unit, with the sign of D
  double meanCoefficient = 0;  // strain / dT: the rate handed to the jacketed pipe
  double unitFactor = 0;
  bool contraction = false;    // netexp below 0
  QString shortName;
};

// The lookup for an entry that passed expPrecheck (the question answered).
ExpResult expCalc(const ExpEntry& e);

// What a caller of the hand-back holds when the answer would reach it: its
// base and design temperature texts and its unit system.
struct ExpCallerHolds {
  QString basetemp;
  QString destemp;
  bool si = false;
  // The answer it takes carries no unit (a strain, in/in as mm/mm): the same
  // temperatures held in the other system take it too.
  bool unitFree = false;
};

// The refusal of a hand-back whose answer was worked for other inputs than
// the caller now holds (a temperature changed in either window, or the
// caller's units switched): empty when the lookup's temperatures and unit
// system are the caller's, or, for an answer of no unit, the caller's
// temperatures converted into the lookup's system (20 / 100 deg C as 68 /
// 212 deg F). `caller` names the window and `button` the
// button that asks again.
QString expHandBackRefusal(const ExpEntry& worked, const ExpCallerHolds& caller, const QString& callerTitle,
                           const QString& button);

}  // namespace quickcalc
