#pragma once
#include <QWidget>

#include "kit/twips.h"

namespace kit {

// Places a control at a position and size given in twips, as the windows'
// designs give them.
inline void placeTwips(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

inline void moveTwips(QWidget* w, double left, double top) { w->move(twipsToPixelsX(left), twipsToPixelsY(top)); }

}  // namespace kit
