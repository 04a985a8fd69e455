#pragma once
// Trunnion welded to a pipe (Kellogg line-load method): global stresses in
// the trunnion (bending at the root plus the direct stress of FA) against
// Sh, in the fillet weld at its root (the shear of Fs alone, and the
// resultant of bending from Fs.Lt, the axial FA and that shear, the weld
// taken as a line round the trunnion's outside) against 0.8 Sh, and local
// stresses in the pipe wall (with the pad) from the line loads of FL, FC and
// FA combined with the pressure stresses (pipe wall alone) against 1.5 Sh.
// In mm, N, MPa.
#include "modules/supports/supportscalc.h"

namespace supports {

// The trunnion calculation's own value of pi.
inline constexpr double kPiTrunnion = 3.141592654;
// A weld leg above its member by less than this fraction of the wall is
// taken as equal to it: the rounding of a conversion, not a real excess.
inline constexpr double kLegTolerance = 1e-9;

struct TrunnionResult {
  QString fatal;  // a result that is not a finite number: nothing below is shown
  double Tpm = 0, Ttm = 0, Di = 0;   // walls less mill tolerance, trunnion bore, mm
  double R = 0, r = 0, Tc = 0;       // pipe and trunnion outside radius, corroded wall + pad, mm
  double Tpc = 0;                    // corroded pipe wall without the pad (pressure stresses), mm
  double FFl = 0, FFc = 0, FFa = 0;  // line loads, N/mm
  double SLP = 0, SCP = 0;           // pressure stresses, MPa
  double SL = 0, SC = 0, SA = 0;     // local stresses, MPa
  double slcom = 0, sccom = 0;       // SL + SA + |SLP|, SC + SA + |SCP|, MPa
  double SAL = 0;                    // 1.5 Sh, MPa
  double Fs = 0;                     // shear force, N
  double Zt = 0;                     // trunnion section modulus, mm3
  double At = 0;                     // trunnion metal area, mm2 (the wall of Zt)
  double Sbt = 0;                    // trunnion bending stress, MPa
  double Sat = 0;                    // trunnion direct stress FA / At, MPa
  double St = 0;                     // Sbt + Sat, at one fibre of the root, MPa
  double Sh = 0;                     // allowable bending stress, MPa
  double Asw = 0;                    // weld shear area, mm2
  double Sw = 0;                     // weld shear stress, MPa
  double Swallow = 0;                // 0.8 Sh, MPa
  // The weld as what it carries: a line round the trunnion's outside with
  // throat a, bent by Fs.Lt, pulled by FA and sheared by Fs.
  double a = 0;                      // weld throat, 0.7071 Lw, mm
  double Zw = 0;                     // bending modulus of the weld line, pi r^2 a, mm3
  double Sbw = 0;                    // weld bending stress Fs.Lt / Zw, MPa
  double Saw = 0;                    // weld axial stress FA / Asw, MPa
  double Swr = 0;                    // weld resultant stress, MPa
  // SLP and SCP keep their sign (negative under vacuum); the combined
  // stresses take them by size.
  bool longOver = false;             // SL + SA + |SLP| > SAL
  bool circOver = false;             // SC + SA + |SCP| > SAL
  bool bendOver = false;             // Sbt > Sh (bending alone)
  bool trunOver = false;             // Sbt + Sat > Sh
  bool shearOver = false;            // Sw > 0.8 Sh
  bool weldOver = false;             // Swr > 0.8 Sh
  // A reinforcing pad (Tr > 0): the local stresses are those of the wall
  // with the pad, at the trunnion's root; the pipe's bare wall at the pad's
  // edge (the pad's width is no input) and the pad's edge weld are not
  // checked.
  bool pad = false;
  // The weld leg above the member the weld stands on: the corroded pipe
  // wall, or the pad where there is one (legOnPad).
  bool legwarn = false;
  bool legOnPad = false;
  bool localFail() const { return longOver || circOver; }
  bool globalFail() const { return trunOver || shearOver || weldOver; }
  bool ok() const { return fatal.isEmpty(); }
};

// truncalc, in double precision; every comparison is strict, so a stress
// equal to its allowable passes.
TrunnionResult truncalc(const TrunnionInput& in);

}  // namespace supports
