#pragma once
#include <QWidget>

#include "kit/twips.h"

namespace flange {
// Places a control at a position and size given in twips.
inline void placeTwips(QWidget* w, double l, double t, double wd, double h) {
  w->setGeometry(kit::twipsToPixelsX(l), kit::twipsToPixelsY(t), kit::twipsToPixelsX(wd), kit::twipsToPixelsY(h));
}
}  // namespace flange
