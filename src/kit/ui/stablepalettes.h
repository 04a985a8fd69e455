#pragma once
// The style draws buttons, frames and fields once into Qt's shared pixmap
// cache and finds them again by size, state and the palette's identity
// (QPalette::cacheKey), and every palette a control is given is a new
// identity, even one of the colours it had before: a window that colours a
// button's face and takes it off again at each click (the pressure
// components' chosen component, cyan until Clear) left a picture of it under
// a palette never seen again, about 8 kB a cycle, up to the cache's 10 MB;
// clearing the cache left the pictures' names behind (Qt 6.4). The
// application's style draws each control with the first palette of the same
// colours it met instead, so a look drawn once is found again.
#include <QPalette>
#include <QStyleOption>
#include <utility>

namespace kit {

// The first palette met with the colours of p (kept while the palettes of
// different colours met stay few), else p.
QPalette stablePalette(const QPalette& p);

// Runs draw() with the option's palette the stable one of its colours; the
// option is as it was after.
template <class Draw>
void drawWithStablePalette(const QStyleOption* opt, Draw&& draw) {
  if (!opt) return std::forward<Draw>(draw)();
  // The caller's own option, changed for the call only.
  auto* o = const_cast<QStyleOption*>(opt);
  QPalette own = std::exchange(o->palette, stablePalette(opt->palette));
  std::forward<Draw>(draw)();
  o->palette = std::move(own);
}

}  // namespace kit
