#pragma once
// Reaction forces of a pressure safety valve or a rupture disc on its piping.
// Gas or vapour, open and closed discharge: API RP 520 Part II (F1 and the
// momentum force F2 through the installed orifice, the outlet pressure force
// F3 = Pd Ad), with a check of the orifice velocity against the speed of sound
// at the critical pressure and the force of sonic flow Fm = kc Pcr Aa.
// Liquid to a closed system: mass momentum through the installed orifice.
// Rupture disc: F = 0.63 daf (kc + 0.2) ac (P + Patm).
// Every formula works in the units the values are entered in (SI or English);
// only the sonic check of an English case goes through SI and back.
#include <QString>
#include <QStringList>

#include "kit/refusalreasons.h"

namespace psv {

// The discharge case, as the four basis options.
enum class Case { OpenGas = 1, ClosedGas = 2, Liquid = 3, Rupture = 4 };

// pi as the module defines it (seven decimals), for every area.
inline constexpr double kPi = 3.1415927;

// The sixteen numeric inputs as entered (the leading number of each field).
// Units: SI / English.
struct PsvEntry {
  bool si = true;    // Optsi: the units below are SI (else English)
  bool noT = false;  // Text5 left empty: 0 deg C or 0 deg F is a temperature, not a missing one
  double T = 0;      // Text5 relief temperature, deg C / deg F
  double P = 0;      // Text3 set pressure, bar G / psig
  double Pd = 0;     // Text11 downstream pressure, bar G / psig
  double W = 0;      // Text4 required mass flow, kg/h / lb/h
  double M = 0;      // Text6 molecular weight, -
  double kc = 0;     // Text12 ratio of specific heats Cp/Cv, -
  double Ar = 0;     // Text7 required orifice area, mm2 / in2
  double Aa = 0;     // Text8 actual orifice area, mm2 / in2
  double daf = 0;    // Text14 dynamic amplification factor, -
  double CDi = 0;    // Text13 rupture disc carrier inside diameter, mm / in
  double Rho = 0;    // Text15 liquid density, kg/m3 / lb/ft3
  double Qr = 0;     // Text16 required volume flow, m3/s / ft3/s
  double inDo = 0;   // Txtinpipe inlet pipe outside diameter, mm / in
  double inT = 0;    // Txtinwall inlet pipe wall, mm / in
  double outDo = 0;  // Txtoutpipe outlet pipe outside diameter, mm / in
  double outT = 0;   // Txtoutwall outlet pipe wall, mm / in
};

// A result beyond what double precision carries.
inline constexpr const char* kMissing = "Fatal Error -  Essential input data is missing or invalid.";
inline constexpr const char* kNoOrifice =
    "Fatal Error -  Standard orifice has been selected but not defined.";
// The reasons of the input check; the window names the field before them
// (kit::ownRefusal).
inline constexpr const char* kNeedPositive = kit::reasons::kAboveZero;
inline constexpr const char* kNeedTemperature = "enter the relief temperature.";
inline constexpr const char* kNeedAboveAbsoluteZero =
    "the formulas take the absolute temperature, which must be above absolute zero (-273.15 deg C, "
    "-459.67 deg F).";
inline constexpr const char* kNeedKcAboveOne = "Cp/Cv of a gas is greater than 1.";
inline constexpr const char* kNeedBore = kit::reasons::kWallInsideDiameter;
// API RP 520 Part II: the static pressure at the exit of an open pipe is at
// least atmospheric, so F3 = Pd Ad never lowers the reaction force.
inline constexpr const char* kNeedOpenExitAtmospheric =
    "the static pressure at the exit of an open pipe is at least atmospheric: enter 0 or more.";
inline constexpr const char* kNeedPdBelowP =
    "the gas flows from the set pressure P to Pd: enter a downstream pressure below P.";
// API RP 520 Part I selects an orifice of at least the required area: a
// single valve with Aa < Ar cannot relieve W. Several valves may share the
// required flow, so such an orifice is taken and the forces are those of the
// flow through it, told beside them and on the report.
inline constexpr const char* kGasOrificeSmall =
    "The actual orifice Aa is smaller than the required Ar: the forces are those of the flow through Aa, "
    "Wa = W.Aa/Ar.";
inline constexpr const char* kLiquidOrificeSmall =
    "The actual orifice Aa is smaller than the required Ar: the forces are those of the flow through Aa, "
    "Qa = Qr.Aa/Ar.";
inline constexpr const char* kPdTooHigh =
    "the downstream pressure is so far above the set pressure that the liquid cannot discharge.";

// The outcome of the input check: empty message when the inputs can be used.
// With a focus field the message is the reason, which the window prefixes
// with the field's name.
struct Refusal {
  QString message;
  QString focus;      // field that takes the cursor ("" for none)
  QString resetPipe;  // "out" or "in": that pipe's fields are emptied and freed first
  // A conflict of these fields (a pipe's diameter and wall): the window names
  // the one typed last, else the focus.
  QStringList among = {};
  bool ok() const { return message.isEmpty(); }
};

// The input check of one case: the case's fields in their order, each must be
// a finite number greater than 0, but for the relief temperature, which
// only needs an absolute temperature above 0 (LPG, ethylene and nitrogen
// are relieved below 0 deg C) in each conversion the formulas make, and the
// downstream pressure, which may be 0 (discharge to atmosphere) or, to a
// closed system, any gauge pressure the range table takes; at the exit of an
// open pipe it is at least atmospheric (0 or more).
// Beyond these a gas case needs kc > 1 (kc / (kc - 1) in the critical
// pressure).
// stdOrifice: the standard orifice option is on (an orifice area of 0 then
// means no orifice was picked).
Refusal errorchecker(Case c, const PsvEntry& e, bool stdOrifice);
// What the case's fields must be to each other: its pipe leaves a bore
// (Do > 2t), and a gas flows from the set pressure down (Pd < P). Each is a
// conflict of two fields (Refusal::among). The window asks once every field
// is in its band, so that a value typed far too small (a diameter or a set
// pressure of 1e-300) is named in its own field by its band.
Refusal conflictchecker(Case c, const PsvEntry& e);

// Gas, cases 1 and 2 (API RP 520 Part II), with the sonic check.
struct GasResult {
  QString fatal;  // empty when the forces are valid
  QString focus;
  bool open = true;   // case 1: outlet pipe force F3 and F1 + F3
  bool si = true;
  double Wa = 0;      // actual mass flow, kg/h / lb/h
  QString orificeNote;  // kGasOrificeSmall when Aa < Ar, else empty
  double P1 = 0;      // absolute set pressure, bar / psi
  double T1 = 0;      // absolute temperature, K / deg R
  double R = 0;       // gas constant, J/(kg K) / ft lbf/(lb deg R)
  double g = 0;       // m/s2 / ft/s2
  double Ad = 0;      // outlet pipe bore area, mm2 / in2
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, F1F3 = 0;  // N / lbf
  // Open case: the dynamic design force daf (F1 + F3), ASME B31.1 App. II
  // applying the dynamic load factor to the whole reaction, exit pressure
  // term included. N / lbf.
  double Fd = 0;
  // Sonic check at the critical pressure.
  double Cp = 0;      // critical pressure, bar A / psi A
  double rhoc = 0;    // density at Cp, kg/m3 / lb/ft3
  double vapi = 0;    // orifice velocity of the API flow, m/s / ft/s
  double Mcv = 0;     // sonic velocity at Cp, m/s / ft/s
  double Fm = 0;      // force of sonic flow, N / lbf
  bool machWarning = false;  // vapi > Mcv
};

// Liquid, case 3 (mass momentum).
struct LiquidResult {
  QString fatal;
  QString focus;
  bool si = true;
  double Qa = 0;  // actual volume flow, m3/s / ft3/s
  QString orificeNote;  // kLiquidOrificeSmall when Aa < Ar, else empty
  double Ap = 0;  // inlet pipe bore area, m2 / ft2
  double F1 = 0, F4 = 0;  // N / lbf
};

// Rupture disc, case 4.
struct RuptureResult {
  QString fatal;
  QString focus;
  bool si = true;
  double ac = 0;  // carrier bore area, mm2 / in2
  double F = 0;   // N / lbf
};

// The case calculations on checked inputs. A result that is not a finite
// number (inputs beyond what double precision carries) comes back with the
// essential-data message; a liquid case whose pressure drop term turns the
// root negative (Pd well above P) with kPdTooHigh and the focus on Pd. A
// downstream pressure typed as a rounded full vacuum (-14.7 psig) is taken
// as full vacuum.
GasResult calcgas(const PsvEntry& e, bool si, bool open);
LiquidResult calcclosedliq(const PsvEntry& e, bool si);
RuptureResult calcrup(const PsvEntry& e, bool si);

// The fourteen lettered standard orifices, as the list rows stand.
const QStringList& orificeRows();
struct OrificePick {
  QString letter;  // orilabel / Lblsize
  QString inText;  // inorif: in2, shortest decimal ("0.11", "16")
  QString mmText;  // mmorif: mm2 ("71", "126.5")
};
OrificePick orificePick(const QString& row);

// A pipe size handed back by the pipe picker (inches) as its field shows it:
// SI x 25.4 with "  ####.##" (diameter) / "  ###.##" (wall), English
// "  ###.###" / "  ##.###".
QString pipeText(double inches, bool si, bool wall);

}  // namespace psv
