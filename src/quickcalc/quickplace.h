#pragma once
// The quick-calculation windows sit at fixed offsets (twips) from the main
// menu's top-left corner, not on its centre.
#include "kit/ui/forms.h"

namespace quickcalc {

inline void placeFromMenu(kit::Form* f, double dx, double dy) {
  if (kit::Form* menu = kit::Forms::find(QStringLiteral("formmain"))) {
    f->setLeftTwips(menu->leftTwips() + dx);
    f->setTopTwips(menu->topTwips() + dy);
  }
}

}  // namespace quickcalc
