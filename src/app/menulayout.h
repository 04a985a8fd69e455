#pragma once

namespace app {

// Sizes of the main menu's parts, twips.
inline constexpr double kFrameWidth = 5685;   // Frame1, Frame2
inline constexpr double kFrameHeight = 9135;
inline constexpr double kHelpButtonWidth = 615;   // Command21
inline constexpr double kHelpButtonHeight = 495;
inline constexpr double kSetupButtonWidth = 1455;  // Comsetup
inline constexpr double kProgFrameWidth = 6600;    // frameprog
inline constexpr double kProgFrameHeight = 3300;

// Where the main menu puts itself and its frames on a screen of the given
// size (twips). The screen is capped at 15000 x 11500 (caps, not minimums);
// the menu is the capped width by the capped height less 500.
struct MenuLayout {
  double width = 0, height = 0;
  double cappedScreenHeight = 0;
  double frame1Left = 0, frame1Top = 0;
  double frame2Left = 0, frame2Top = 0;
  double helpLeft = 0, helpTop = 0;    // Command21
  double setupLeft = 0, setupTop = 0;  // Comsetup
  double versionLeft = 0, versionTop = 0;  // Labelverno
  double dateLeft = 0, dateTop = 0;        // Label35
  double progLeft = 0, progTop = 0;        // frameprog
};
MenuLayout menuLayout(double screenWidth, double screenHeight);

// The menu position kept in the set-up file: within a 32-bit integer and
// with the whole menu on the desktop (desktop origin and size in twips) where
// it fits, its top-left corner at the desktop's origin where it does not.
struct MenuPosition {
  int left = 0;
  int top = 0;
};
MenuPosition clampMenuPosition(double left, double top, double menuWidth, double menuHeight,
                               double deskLeft, double deskTop, double deskWidth, double deskHeight);

}  // namespace app
