#include "modules/supports/trunnioncalc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace supports {

TrunnionResult truncalc(const TrunnionInput& in) {
  TrunnionResult o;
  const double pi = kPiTrunnion;
  o.Tpm = in.mp > 0 ? in.Tp - in.Tp * in.mp / 100 : in.Tp;
  o.Ttm = in.mt > 0 ? in.Tt - in.Tt * in.mt / 100 : in.Tt;
  o.Di = in.Dt - 2 * o.Ttm;
  o.R = in.Dp / 2;
  o.r = in.Dt / 2;
  o.Tc = (o.Tpm - in.CA) + in.Tr;

  // Line loads on the pipe wall: the moments FL.Lt and FC.Lt over the
  // trunnion's section area, FA over its circumference (N/mm).
  o.FFl = (in.FL * in.Lt) / (pi * std::pow(o.r, 2.0));
  o.FFc = (in.FC * in.Lt) / (pi * std::pow(o.r, 2.0));
  o.FFa = in.FA / (2 * pi * o.r);

  // Pressure stresses on the run pipe's own corroded wall: a pad is local
  // reinforcement at the trunnion and carries no hoop or longitudinal
  // pressure load of the run (Kellogg method); it counts in the local
  // stresses below through Tc.
  o.Tpc = o.Tpm - in.CA;
  o.SLP = (in.P * o.R) / (2 * o.Tpc);
  o.SCP = 2 * o.SLP;

  // Local stresses: coefficient x line load x R^0.5 / Tc^1.5 (SL on the
  // outside radius with 1.17).
  o.SL = 1.17 * o.FFl * std::pow(o.R, 0.5) / std::pow(o.Tc, 1.5);
  o.SC = 2.34 * o.FFc * std::pow(o.R, 0.5) / std::pow(o.Tc, 1.5);
  o.SA = 1.75 * o.FFa * std::pow(o.R, 0.5) / std::pow(o.Tc, 1.5);
  // Under vacuum (P < 0) the pressure stresses are compressive membrane
  // stresses, and the line loads' local stresses are compressive on one side
  // of the trunnion as they are tensile on the other: the vacuum adds by its
  // size there, so a negative pressure never lowers a combined stress.
  o.slcom = o.SL + o.SA + std::fabs(o.SLP);
  o.sccom = o.SC + o.SA + std::fabs(o.SCP);
  o.SAL = 1.5 * in.Sh;
  o.longOver = o.slcom > o.SAL;
  o.circOver = o.sccom > o.SAL;

  // Global: Zt = pi/32 (Dt^3 - Di^4 / Dt) and At = pi/4 (Dt^2 - Di^2), both
  // on the wall less its mill tolerance (the trunnion is not corroded); the
  // weld throat 0.7071 of the leg on the trunnion's outside circumference.
  o.Zt = (pi / 32) * (std::pow(in.Dt, 3.0) - std::pow(o.Di, 4.0) / in.Dt);
  o.At = (pi / 4) * (std::pow(in.Dt, 2.0) - std::pow(o.Di, 2.0));
  o.Fs = std::pow(std::pow(in.FL, 2.0) + std::pow(in.FC, 2.0), 0.5);
  o.Sbt = (o.Fs * in.Lt) / o.Zt;
  // The trunnion is a short column under FA (a dummy leg's weight): its
  // direct stress adds to the bending stress at one fibre of the root.
  o.Sat = in.FA / o.At;
  o.St = o.Sbt + o.Sat;
  o.Asw = pi * in.Dt * 0.7071 * in.Lw;
  o.Sw = o.Fs / o.Asw;
  o.Sh = in.Sh;
  o.Swallow = 0.8 * in.Sh;
  o.bendOver = o.Sbt > in.Sh;
  o.trunOver = o.St > in.Sh;
  o.shearOver = o.Sw > o.Swallow;

  // The fillet weld at the root carries the whole trunnion load: Fs.Lt bends
  // it, FA pulls on it and Fs shears it. It is treated as a line round the
  // trunnion's outside (with a pad too: the attachment weld joins the
  // trunnion to the pad; the pad's own edge weld to the pipe is not an
  // input): a circular weld line of radius r has the unit modulus pi r^2
  // (Blodgett, Design of Welded Structures 7.4; Shigley Table 9-2,
  // Iu = pi r^3), so Zw = pi r^2 a with the throat a, and its length pi Dt
  // carries FA and Fs on the throat area Asw = pi Dt a. The normal stresses
  // of bending and the axial load add at the outer fibre; the shear is at
  // right angles to them on the throat, so the resultant is their vector
  // sum, held to the weld allowable 0.8 Sh.
  o.a = 0.7071 * in.Lw;
  o.Zw = pi * std::pow(o.r, 2.0) * o.a;
  o.Sbw = (o.Fs * in.Lt) / o.Zw;
  o.Saw = in.FA / o.Asw;
  o.Swr = std::pow(std::pow(o.Sbw + o.Saw, 2.0) + std::pow(o.Sw, 2.0), 0.5);
  o.weldOver = o.Swr > o.Swallow;
  // A leg larger than the member the weld stands on: the pad where there is
  // one (the attachment weld joins the trunnion to it), else the corroded
  // pipe wall. A leg equal to it gives no warning; the tolerance takes up the
  // rounding of inches typed into mm (5/16 in. on a 3/8 in. wall less
  // 1/16 in. is equal, not over).
  o.pad = in.Tr > 0;
  o.legOnPad = o.pad;
  const double member = o.legOnPad ? in.Tr : o.Tpm - in.CA;
  o.legwarn = in.Lw > member + kLegTolerance * std::max(member, in.Tp);

  for (double v : {o.R, o.r, o.Tc, o.Tpc, o.FFl, o.FFc, o.FFa, o.SLP, o.SCP, o.SL, o.SC, o.SA, o.slcom, o.sccom, o.SAL,
                   o.Fs, o.Zt, o.At, o.Sbt, o.Sat, o.St, o.Asw, o.Sw, o.Swallow, o.Zw, o.Swr})
    if (!std::isfinite(v * kDisplayHeadroom)) o.fatal = QString::fromLatin1(kFatal);
  return o;
}

}  // namespace supports
