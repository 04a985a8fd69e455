#pragma once
// Unit factors and unit caption words, in one place. The factors are the
// program's defined values (not the exact SI conversions), so every module
// converts with the same digits and the shown results agree between modules.
// Every factor converts one English unit to its SI counterpart: multiply an
// English value by it to get SI, divide an SI value by it to get English.

namespace kit::units {

inline constexpr double kMmPerIn = 25.4;            // mm per inch
inline constexpr double kPsiPerMpa = 145.038;       // psi per MPa (N/mm2)
inline constexpr double kPsiPerBar = 14.5038;       // psi per bar
inline constexpr double kNPerLbf = 4.448;           // N per lbf
inline constexpr double kLbfInPerKnm = 8850.732;    // lbf.in per kN.m
inline constexpr double kNmPerLbfFt = 1.356;        // N.m per lbf.ft
inline constexpr double kKgm3PerLbft3 = 16.01846;   // kg/m3 per lb/ft3
inline constexpr double kInPerFt = 12.0;            // inches per foot
inline constexpr double kPsiPerKsi = 1000.0;
// Temperature: deg F = deg C / kDegCPerDegF + kDegFAtZeroC. The divisor is the
// program's defined 0.55556, not 5/9.
inline constexpr double kDegCPerDegF = 0.55556;
inline constexpr double kAbsZeroF = -459.67;        // absolute zero, deg F
inline constexpr double kAbsZeroC = -273.15;        // absolute zero, deg C

// Length factor of a window: lengths are held in inches and shown times this.
inline constexpr double lengthFactor(bool si) { return si ? kMmPerIn : 1.0; }
// Stress factor: MPa shown for psi held.
inline constexpr double stressFactor(bool si) { return si ? kPsiPerMpa : 1.0; }
inline constexpr double pressureFactor(bool si) { return si ? kPsiPerBar : 1.0; }
inline constexpr double forceFactor(bool si) { return si ? kNPerLbf : 1.0; }

// Unit caption words as the windows and reports show them.
inline constexpr const char* kMm = "mm";
inline constexpr const char* kIn = "in.";
inline constexpr const char* kMpa = "MPa";
inline constexpr const char* kPsi = "psi";
inline constexpr const char* kBarG = "bar G";
inline constexpr const char* kN = "N";
inline constexpr const char* kLbf = "lbf";

inline constexpr const char* lengthWord(bool si) { return si ? kMm : kIn; }
inline constexpr const char* stressWord(bool si) { return si ? kMpa : kPsi; }

// Heat transfer and temperature, as the pipe shoe calculation converts them.
// 0.5779 runs the other way from the factors above: multiply a W/m.K value
// by it to get Btu/hr.ft.degF.
inline constexpr double kBtuHrFtFPerWmK = 0.5779;   // Btu/hr.ft.degF per W/m.K
inline constexpr double kWm2KPerBtuHrFt2F = 5.678;  // W/m2.K per Btu/hr.ft2.degF
inline constexpr double kDegFPerDegC = 1.8;         // degF per degC of difference
inline constexpr double kDegFAtZeroC = 32.0;        // degF at 0 degC

// Code tables and charts head their columns and curves in deg F and print the
// deg C heading as that temperature converted and rounded to the degree
// (1000 F as 538 C, 1200 F as 649 C): a deg C temperature within half a
// degree of such a heading is that column's (curve's), so 1,200 F typed as
// 648.9 C reads the 1,200 F curve as 649 does.
inline constexpr double kDegCHeadingRounding = 0.5;
// The deg C heading of a deg F column: converted, rounded half away from 0.
inline constexpr double degCHeading(double degF) {
  const double c = (degF - kDegFAtZeroC) / kDegFPerDegC;
  return c < 0 ? -static_cast<double>(static_cast<long long>(-c + 0.5))
               : static_cast<double>(static_cast<long long>(c + 0.5));
}
// A temperature typed in deg C that takes a deg C heading's column.
inline constexpr bool atDegCHeading(double degC, double headingC) {
  const double d = degC - headingC;
  return (d < 0 ? -d : d) <= kDegCHeadingRounding;
}
inline constexpr double kMmPerFt = 304.8;           // mm per foot
inline constexpr double kMmPerM = 1000.0;           // mm per metre

// Jacketed pipe and refractory lining factors. Each name says its direction
// (kAPerB: multiply a value in B by it to get A).
inline constexpr double kMpaPerPsi = 0.006894745;  // MPa per psi, the jacketed pipe stress factor (not 1/145.038)
inline constexpr double kMpaPerBar = 0.1;          // MPa per bar
inline constexpr double kFtPerM = 3.28083;         // feet per metre
inline constexpr double kMm2PerM2 = 1.0e6;         // mm2 per m2 (kg/m3 x mm2 -> kg/m)
inline constexpr double kLbftPerKgm = 0.671962;    // lb/ft per kg/m (0.671962, not 0.671969)
inline constexpr double kPsiPerMsi = 1.0e6;        // psi per 10^6 psi (a modulus typed in millions of psi)

// Flange and platform factors.
inline constexpr double kPsiPerGpa = 145038.0;      // psi per GPa (moduli entered in GPa)
inline constexpr double kNPerKn = 1000.0;           // N per kN
inline constexpr double kMm2PerIn2 = 645.16;        // mm2 per in2
inline constexpr double kMPerIn = 0.0254;           // metres per inch
inline constexpr double kDegPerRad = 57.296;        // degrees per radian, as the hub angle captions use it

// Modulus factor of a window: psi held for GPa (SI) or psi x 10^6 (English) entered.
inline constexpr double modulusFactor(bool si) { return si ? kPsiPerGpa : kPsiPerMsi; }
// External moment entered in kN.m (SI) or lbf.ft (English), held in lbf.in.
inline constexpr double momentFactor(bool si) { return si ? kLbfInPerKnm : kInPerFt; }

inline constexpr const char* kMmBracket = "(mm)";
inline constexpr const char* kInBracket = "(in.)";
inline constexpr const char* lengthBracketWord(bool si) { return si ? kMmBracket : kInBracket; }

// Gas flow factors.
inline constexpr double kPaPerBar = 1.0e5;          // Pa per bar

// Conical reducer moments: lbf.in per N.m, the program's 8.85075.
inline constexpr double kLbfInPerNm = 8.85075;

// Safety-valve reaction forces (the sonic check of an English case goes
// through SI with these rounded factors).
inline constexpr double kLbPerKg = 2.2046;          // lb per kg
inline constexpr double kFtPerMSonic = 3.281;       // ft per m, as the sonic check rounds it
inline constexpr double kLbft3PerKgm3 = 0.06242796; // lb/ft3 per kg/m3
inline constexpr double kIn2PerFt2 = 144.0;         // in2 per ft2
inline constexpr double kSecPerHour = 3600.0;
inline constexpr double kDegRAtZeroF = 459.7;       // deg R at 0 deg F, as API RP 520 rounds it
// Slug forces at a bend: the velocity and density factors as that window
// defines them (3.2808399 ft per m, 16.018623 kg/m3 per lb/ft3).
inline constexpr double kFtPerMSlug = 3.2808399;       // feet per metre
inline constexpr double kKgm3PerLbft3Slug = 16.018623; // kg/m3 per lb/ft3

// Alternative flange moments: lbf.in to the shown moment units, as defined
// there (0.0833333, not 1/12; 0.1129848 N.m per lbf.in).
inline constexpr double kLbfFtPerLbfIn = 0.0833333;
inline constexpr double kNmPerLbfIn = 0.1129848;

// Pipe loop: metres per foot (legs in m, the loop solver walks in ft), and
// the weight-to-force factor of the guide friction (N per kg).
inline constexpr double kMPerFt = 0.3048;
inline constexpr double kNPerKgf = 9.81;
// Pipe supports: bar per MPa (a pressure typed in bar G is divided by it).
inline constexpr double kBarPerMpa = 10.0;
// Line load N/mm shown in lbf/in. (25.4 / 4.448 rounded to four decimals, as stored).
inline constexpr double kLbfInPerNmm = 5.7104;
// Clamp connector loads: the axial force entered in kN, held in lbf; moments
// held in lbf.in, shown in N.mm.
inline constexpr double kLbfPerKn = 224.8089;       // lbf per kN
inline constexpr double kNmmPerLbfIn = 112.9848;    // N.mm per lbf.in

// Pipe spans: the modulus typed in millions of psi (MPa per 10^6 psi), and a
// weight per length in N/mm shown as kg/m (1000 / 9.81) or lb/ft
// (2.2046 x 1000 / (9.81 x 3.2808399), rounded as shown); gravity is kNPerKgf.
inline constexpr double kMpaPerMsi = 6894.744824;
inline constexpr double kKgmPerNmm = 101.9368;     // kg/m per N/mm
inline constexpr double kLbftPerNmm = 68.497664;   // lb/ft per N/mm

}  // namespace kit::units
