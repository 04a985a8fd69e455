#pragma once
// The captions of the jacketed pipe results window `jktpipeout` (and the
// section flags and unit captions of the input window `jacketpipe`), as the
// three stages write them.
#include "kit/captionsheet.h"
#include "modules/jacketed/jacketcalc.h"

namespace jacketed {

inline constexpr const char* kJacketInputWindow = "jacketpipe";
inline constexpr const char* kJacketOutputWindow = "jktpipeout";
inline constexpr const char* kInTension = "in tension";
inline constexpr const char* kNoAxialLoad = "no axial load";

// Stage 1, Frame1: Label14-16 I "0.000000e+00", Label23/24/27/28 areas "#.0",
// Label45 Dj and Label18 teq "#.000", Label34 density and Label32 weight "#.00".
void dostiffoutput(const StiffResult& s, bool si, kit::CaptionSheet& sheet);

// Stage 2: Frame2 stresses, forces and buckling lengths, Frame5 strains and
// minimum walls, Frame3 sections and the directions coredirnew/coredircor;
// Label157, Frame5 and the picture of the corroded direction shown.
// A buckling row reads "in tension" for a pipe in tension and "no axial load"
// when the lock-in force is nil.
// Each length shown is Euler's, elastic: it holds only while the pipe's
// compressive stress stays under its proportional limit, about half its
// yield, which is not an input. The note bucklenote, under the lengths and
// said with them, states the least yield they hold for.
void doaxialoutput(const AxialResult& a, bool si, kit::CaptionSheet& sheet);
// The least yield at temperature, MPa, for which Euler's length holds at a
// compressive stress `stress` (MPa): the Johnson parabola takes over past
// half the yield.
double eulerLeastYield(double stress);

// Roark's flat plate formulas are thin-plate theory: they hold for a
// thickness up to about a quarter of the least transverse dimension, here
// the annulus a - b between the walls' mean radii (and a deflection up to
// about half the thickness, not computed).
inline constexpr double kThinPlateLimit = 0.25;
// t / (a - b) of one condition of the plate.
double plateThicknessRatio(const PlateCase& c);
// The note under the plate stresses naming each condition whose ratio is
// past kThinPlateLimit, "" when none is.
QString thickPlateNote(const PlateResult& p);

// Stage 3: the twelve plate stresses of Frame4 ("#.000"), the note
// platenote shown where the plate is too thick for them, and the corroded
// condition's intermediate values in Frame3 (working units, no conversion).
void doplateoutput(const PlateResult& p, bool si, kit::CaptionSheet& sheet);

// One Execute chain: the frames and pictures hidden at its start, each
// computed stage's captions and frames, and the section flags it reached.
kit::CaptionSheet jacketCaptions(const JacketResult& r);

// The unit captions of both windows for one unit system.
kit::CaptionSheet jacketUnitCaptions(bool si);

}  // namespace jacketed
