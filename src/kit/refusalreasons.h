#pragma once
// The reasons a module's own input check gives for a field it refuses, in
// one wording everywhere. The window names the field before them
// (kit::ownRefusal): "Fatal Error - Wall thk.: enter a value greater than 0."
// A reason reads on from the field's name, so it starts in lower case; a
// module's own reasons follow the same rule (kit::namedRefusal).

namespace kit::reasons {

inline constexpr const char* kAboveZero = "enter a value greater than 0.";
inline constexpr const char* kZeroOrMore = "enter a value of 0 or more.";
inline constexpr const char* kNonZero = "enter a value other than 0.";
// A wall of half the outside diameter or more leaves no bore.
inline constexpr const char* kWallInsideDiameter = "the wall must be less than half the outside diameter.";
// A corrosion allowance as thick as the wall leaves no metal to carry load.
inline constexpr const char* kAllowanceBelowWall = "the corrosion allowance must be less than the wall thickness.";
// An angle between two members: 180 deg or more leaves no branch or mitre.
inline constexpr const char* kAngleBelow180 = "enter an angle greater than 0 and less than 180 deg.";
// A value that passes its band but takes a result past what double precision
// carries or a caption shows (a wall of 1e-300 in. leaves no pipe inertia).
inline constexpr const char* kBeyondCalculation = "the value is too large or too small to calculate with.";
// A clause for internal pressure only: a vacuum is outside its scope.
inline constexpr const char* kInternalPressure =
    "enter an internal pressure greater than 0 (this calculation is for internal pressure only).";
// A clause for external pressure: the pressure outside is typed as a positive value.
inline constexpr const char* kExternalPressure =
    "enter the external pressure as a value greater than 0.";

}  // namespace kit::reasons
