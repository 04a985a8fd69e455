/*
 * Computes, in twips and without keeping any state, where the main menu's parts go on a screen and
 * how a menu position is pulled back onto the desktop.
 */
#include "app/menulayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

MenuLayout menuLayout(double screenWidth, double screenHeight) {
  MenuLayout m;
  const double w = std::min(screenWidth, 15000.0);
  const double h = std::min(screenHeight, 11500.0);
  m.cappedScreenHeight = h;
  m.height = h - 500;
  m.width = w;
  m.progTop = m.height / 2 - kProgFrameHeight / 2;
  m.progLeft = m.width / 2 - kProgFrameWidth / 2;
  m.frame1Left = m.width / 2 - kFrameWidth;
  // Centred on the capped screen height, not the menu's, then raised 500: for a height of 11500
  // the top is 5750 - 4567.5 - 500 = 682.5.
  m.frame1Top = h / 2 - kFrameHeight / 2 - 500;
  m.frame2Top = m.frame1Top;
  m.frame2Left = m.width / 2 + 100;
  m.helpLeft = m.frame2Left + kFrameWidth - kHelpButtonWidth;
  m.helpTop = m.frame2Top + kFrameHeight + 100;
  m.setupTop = m.helpTop;
  m.setupLeft = m.helpLeft - kSetupButtonWidth - 100;
  m.versionTop = m.frame1Top + kFrameHeight + 100;
  m.versionLeft = m.frame1Left;
  m.dateLeft = m.versionLeft;
  m.dateTop = m.versionTop + 350;
  return m;
}

MenuPosition clampMenuPosition(double left, double top, double menuWidth, double menuHeight,
                               double deskLeft, double deskTop, double deskWidth, double deskHeight) {
  auto clampOne = [](double v, double lo, double span, double size) {
    // std::clamp needs hi >= lo, so a menu larger than the desktop gets hi = lo: 15000 wide on
    // 12000 from 0 gives max(0, -3000) = 0.
    const double hi = std::max(lo, lo + span - size);
    // NaN would pass through std::clamp, so a non-finite value becomes the desktop's origin first.
    const double c = std::clamp(std::isfinite(v) ? v : lo, lo, hi);
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(c, -kMax, kMax)));
  };
  return {clampOne(left, deskLeft, deskWidth, menuWidth), clampOne(top, deskTop, deskHeight, menuHeight)};
}

}  // namespace app
