#pragma once
#include <QString>
#include <QWidget>

#include "kit/ui/twipsgeometry.h"

namespace kit {
class Form;
}

namespace app {
// Centres a window on the main menu's recorded centre (horcentre, vertcentre);
// while none has been recorded the window stays where it is.
void centreOnMenu(kit::Form* f);

// Names a control and places it by its design position in twips.
template <class W>
W* placed(W* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(QString::fromLatin1(name));
  kit::placeTwips(w, left, top, width, height);
  return w;
}
}  // namespace app
