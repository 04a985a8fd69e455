#pragma once
// Wind pressure on a pipe (or on its insulation) to EN 1991-1-4 with the UK
// National Annex altitude factor. The roughness, turbulence and exposure
// factors are read off the code's figures by the engineer and entered; the
// directional, season and orography factors, the end effect factor and the
// external pressure factors are 1. SI: m, m/s, kg/m3, N/m2; b and k in mm.
#include <QString>

namespace shoeheat_wind {

inline constexpr const char* kWindMissing = "Fatal Error - Value less than zero entered or required data missed.";
inline constexpr const char* kWindLowRe = "Fatal Error - Reynolds number below the range of the cf0 formula.";
inline constexpr const char* kWindOutOfRange = "Fatal Error - Input values give results out of range.";

// The fourteen inputs in the window's order of checking.
struct WindInput {
  double vbmap = 0;   // fundamental basic wind velocity vb,map (NA.1), m/s
  double A = 0;       // site altitude above sea level, m
  double z = 0;       // height of the pipe above ground, m
  double z0 = 0;      // terrain roughness length, m (checked and printed, not used)
  double zmin = 0;    // minimum height, m (checked and printed, not used)
  double km = 0;      // distance to shore, km (checked and printed, not used)
  double crz = 0;     // roughness factor cr(z) (NA.3)
  double Izflat = 0;  // turbulence intensity of flat terrain I(z)flat (NA.5)
  double kIT = 0;     // turbulence factor of town terrain kIT (NA.6)
  double rho = 0;     // air density, kg/m3
  double cez = 0;     // exposure factor ce(z) read from NA.7: the least ce used
  double b = 0;       // outside diameter of the pipe or its insulation, mm
  double nu = 0;      // kinematic viscosity of air, m2/s
  double k = 0;       // equivalent surface roughness (Table 7.13), mm
};

struct WindResult {
  QString fatal;  // empty when calculated
  QString focus;  // field to take the focus with the message; may be empty
  double calt = 0;    // altitude factor
  double vb0 = 0;     // basic wind velocity before the directional and season factors, m/s
  double vb = 0;      // basic wind velocity, m/s
  double vm = 0;      // mean wind velocity, m/s
  double Iv = 0;      // turbulence intensity
  double qp = 0;      // peak velocity pressure of the mean wind, N/m2
  double qb = 0;      // basic velocity pressure, N/m2
  double ceCalc = 0;  // qp / qb
  double ce = 0;      // exposure factor used: the larger of ceCalc and ce(z)
  double qpze = 0;    // peak velocity pressure at ze, N/m2
  double vze = 0;     // peak velocity at ze, m/s
  double Re = 0;      // Reynolds number
  double F = 1;       // end effect and pressure factors
  double cf0 = 0;     // force coefficient of a cylinder without end flow
  double we = 0;      // wind pressure on the projected area, N/m2
};

struct WindCheck {
  QString message;  // empty when every input is positive
  QString focus;
  bool ok() const { return message.isEmpty(); }
};

// Every input must be greater than 0, tested in the window's field order.
WindCheck errorchecker(const WindInput& in);

// The chain from the altitude factor to the wind pressure, on inputs that
// passed the check. Refuses a Reynolds number at or below 10^3.5, where the
// cf0 formula's denominator is zero or negative, and results that do not come
// out finite.
WindResult windcalc(const WindInput& in);

// Execute: the check, then the chain.
WindResult execute(const WindInput& in);

}  // namespace shoeheat_wind
