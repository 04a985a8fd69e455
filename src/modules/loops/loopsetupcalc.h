#pragma once
// The model set-up of a pipe expansion loop, from the input window's texts to
// the loop solver: the input checks, the section (ASME B31.3 Appendix D
// flexibility characteristic h = t R / r2^2 and SIFs 0.9 / h^(2/3),
// 0.75 / h^(2/3)), the weights per length, the guide friction on the sliding
// length, the allowable displacement stress range SA = f (1.25 Sc + 0.25 Sh)
// (302.3.5), and the node model: the loop as legs in m, radii in in, end
// displacements in mm. The solver window's boxes are formed here as that
// window shows them and read back as its own Execute reads them; the
// results (weights, friction, SIFs) go on unrounded.
#include <QString>
#include <QStringList>
#include <array>

#include "kit/captionsheet.h"
#include "kit/refusalreasons.h"
#include "modules/loops/loopsolvercalc.h"

namespace loops {

inline constexpr const char* kPipeloop = "Pipeloop";
inline constexpr const char* kHelpTitle = "Karvell Help";
inline constexpr const char* kFatal = "Fatal Error -  Essential input data is missing or invalid.";

// The input window's boxes as typed (units of its units option: SI mm, m,
// MPa, deg C, kg/m3; English in, ft, 10^6 psi / psi, deg F, lb/ft3).
struct LoopEntry {
  bool si = false;               // Optsi (else Opteng)
  Shape shape = Shape::SixEll;   // Opt90loop, Opt45loop, Optflatloop, Optzloop
  QString india, inwall, inemod, inpois, scin, SHin, fcin;
  QString basetemp, Optemp, Material, expansion, infric, inrad;
  QString indima, indimb, indimc, indimd, indime;
  QString pwgt, fwgt, iwgt, cwgt, ithk, cthk;
  std::array<QString, 3> dA, dB;  // dxa, dya, dza / dxb, dyb, dzb
};

// The first failed input check: message and the box that takes the cursor
// ("" for none). Empty message: the inputs can be calculated. A number beyond
// any pipe (1e15 or more in size, or not finite) is refused in its box's
// place in the order; the window states the band the box takes.
struct Refusal {
  QString message;
  QString focus;
  bool reason = false;  // message is a reason (kNeed...): the window names the box before it
  // Boxes weighed against each other (the wall against the diameter, a leg
  // against the bend radius), focus first: the window names the one of them
  // typed last, focus where none was typed (a file read).
  QStringList among = {};
  bool ok() const { return message.isEmpty(); }
};
// The reasons of the essential-data check.
inline constexpr const char* kNeedPositive = kit::reasons::kAboveZero;
inline constexpr const char* kNeedZeroOrMore = kit::reasons::kZeroOrMore;
inline constexpr const char* kNeedEntry = "enter a value.";
inline constexpr const char* kNeedNonZero = kit::reasons::kNonZero;
inline constexpr const char* kNeedNumber = "enter a number (0 where the end does not move).";
inline constexpr const char* kNeedBore = kit::reasons::kWallInsideDiameter;
inline constexpr const char* kBeyondAnyPipe = "value out of range (1e15 or more).";
// Stage 1, the essential data (each box missing, or beyond any number);
// errorchecker adds stage 2, the legs against the bend radius, which the
// window runs after the bands, so that a slipped diameter or radius is
// refused in its own box, not as a leg too short.
Refusal essentialData(const LoopEntry& e);
Refusal errorchecker(const LoopEntry& e);

// Everything a run computes before the solver, and the solver's inputs.
struct SetupResult {
  QString fatal;
  // Section, in (in^2 in English, mm^2 in SI for the areas).
  double A = 0, Af = 0, I = 0, Z = 0, h = 0, sifi = 0, sifo = 0;
  double pw = 0, fw = 0, iw = 0, cw = 0;  // weights per length, kg/m or lb/ft
  double net = 0;                         // their sum
  double F = 0;                           // guide friction, N or lbf
  double L = 0;                           // sliding length, m or ft
  double SA = 0;                          // MPa or psi
  SolverInput solver;                     // the 41 solver inputs and the stress pass's readings
  kit::CaptionSheet sheet;                // Pipeloop hidden labels, Loopin3 set-up captions, loopin2 boxes
};
SetupResult setup(const LoopEntry& e);

// One Execute end to end: checks, set-up, solver and every caption of the
// three windows. refusal or fatal set: nothing to show.
struct RunResult {
  Refusal refusal;
  SetupResult setup;
  SolverResult solved;
  kit::CaptionSheet sheet;
};
RunResult execute(const LoopEntry& e);

// The 31 captions of Loopin3 that its clearinput blanks, and its notes (the
// true arcs, D/t and a release of end A) emptied.
void clearResults(kit::CaptionSheet& s);

// The strict number of an end displacement text (the whole text a number,
// blanks around it and after its sign allowed); false when it is not one.
bool strictNumber(const QString& text, double* value);

}  // namespace loops
