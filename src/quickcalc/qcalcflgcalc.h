#pragma once
// Alternative allowable external moments on a bolted flange joint:
// ASME B31.8 Table E1 (14) ML = (C/4)(Sb Ab - P Ap), taken with the flange
// yield stress Sy in place of the bolt stress Sb as the window's caption
// says (no Sy/36 ksi cap); ASME III NB/NC-3658 Mfs = 3125 (Sy/36) C Ab and
// Mfd = [11250 Ab - (pi/16) Df^2 P] C (Sy/36), Ab the total bolt area, Sy in
// ksi and Sy/36 not taken greater than unity (NC-3658.3). Works in inches,
// psi and lbf.in.
#include <QString>
#include <QStringList>

#include "kit/captionsheet.h"

namespace quickcalc {

// The six fields as typed: English in., in2, -, in., psi, psi; SI mm, mm2, -, mm, MPa, MPa.
struct FlgEntry {
  double C = 0;   // bolt circle diameter
  double Ab = 0;  // area of one bolt
  double nb = 0;  // number of bolts (not rounded)
  double Df = 0;  // gasket outside diameter
  double P = 0;   // design pressure
  double Sy = 0;  // flange yield stress
};

struct FlgResult {
  QString fatal;  // "Input error detected - " + reason
  QString focus;
  QStringList among;  // a conflict of these fields (conflictError)
  double ML = 0, Mfs = 0, Mfd = 0;  // lbf.in
  double outFactor = 1;            // lbf.in -> lbf.ft or N.m
  double syRatio = 0;              // Sy/36 with Sy in ksi, as typed
  bool syCapped = false;           // Sy/36 above 1: Mfs and Mfd take 1
};

// Bolts whose load 11250 nb Ab (NB-3658's, at 45 ksi) is below the pressure
// load on the gasket: no external moment is allowed.
inline constexpr const char* kBoltsBelowPressure =
    "Bolt load below pressure load: no external moment is allowed. Check Ab(1), nb, Df and P.";
// The bolts carry the pressure at NB-3658's 45 ksi, but not at the flange
// yield Sy that B31.8's ML takes for their stress: Sy is what falls short
// (a yield typed a tenth of real), so the cursor goes there.
inline constexpr const char* kYieldLoadBelowPressure =
    "Bolt load at the flange yield stress (nb Ab Sy) below pressure load: no external moment is allowed. "
    "Check Sy, Ab(1), nb, Df and P.";

// A gasket wider than the bolt circle.
inline constexpr const char* kGasketOutside = "Gasket OD > Bolt circle C";

FlgResult qcalcflgCalc(const FlgEntry& e, bool si);

// `Label16` ML, `Label17` Mfs, `Label18` Mfd of `qcalcflg`, " 0.##### e+##";
// `Label24` says where NC-3658.3's cap on Sy/36 acts, shown only then.
kit::CaptionSheet qcalcflgCaptions(const FlgResult& r);

}  // namespace quickcalc
