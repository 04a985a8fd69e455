#pragma once
// The reasons a module's own input check gives for a field it refuses, in
// one wording everywhere. The window names the field before them
// (kit::ownRefusal): "Fatal Error - Wall thk.: enter a value greater than 0."
namespace kit::reasons {

inline constexpr const char* kAboveZero = "enter a value greater than 0.";
inline constexpr const char* kZeroOrMore = "enter a value of 0 or more.";
inline constexpr const char* kNonZero = "enter a value other than 0.";
// A wall of half the outside diameter or more leaves no bore.
inline constexpr const char* kWallInsideDiameter = "the wall must be less than half the outside diameter.";

}  // namespace kit::reasons
