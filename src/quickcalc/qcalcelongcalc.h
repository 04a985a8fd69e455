#pragma once
// Axial pressure elongation of a straight, uniform pipe: the longitudinal
// pressure stress taken as P d / 4t less the Poisson contraction of the hoop
// stress P d / 2t gives e = (P d / 2 t E)(1/2 - nu); the elongation of 100 m
// (mm) or 100 ft (in.) of pipe follows. Works in mm and MPa.
#include <QString>
#include <QStringList>

#include "kit/captionsheet.h"

namespace quickcalc {

// The five fields as typed (leading number of each), in the window's units:
// SI mm, mm, MPa, -, bar G; English in., in., 10^6 psi, -, psi.
struct ElongEntry {
  double Do = 0;  // outside diameter
  double t = 0;   // wall thickness
  double E = 0;   // Young's modulus
  double nu = 0;  // Poisson's ratio
  double P = 0;   // internal gauge pressure
};

struct ElongInput {
  double Do = 0;  // mm
  double t = 0;   // mm
  double E = 0;   // MPa
  double nu = 0;
  double P = 0;   // MPa
  bool outside = false;  // diameter basis: outside (d = Do) or inside (d = Do - 2t)
  double lengthFactor = 0;  // strain -> mm per 100 m or in. per 100 ft
  bool si = true;           // the unit system the refusals state their limits in
};
ElongInput elongInput(const ElongEntry& e, bool si, bool outside);

struct ElongResult {
  QString fatal;  // "Input error detected - " + reason; empty when fine
  QString focus;  // the field at fault ("Text1" ... "Text5")
  QStringList among;  // a conflict of these fields (conflictError)
  double d = 0;       // diameter used, mm
  double strain = 0;  // e, mm/mm = in./in.
  double elong = 0;   // elongation per 100 m (mm) or 100 ft (in.)
  // The wall refused because its hoop stress is past any pipe metal: a
  // refusal of the result, made after the fields' ranges are checked.
  bool overstressed = false;
};
ElongResult qcalcelongCalc(const ElongInput& in);

// `Label15` (strain: " #.00000" above 0.001, else ".###e+##") and `Label18`
// (elongation, " #.000", in exponent form where that is wider than its box)
// of `qcalcelong`.
kit::CaptionSheet qcalcelongCaptions(const ElongResult& r);

}  // namespace quickcalc
