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

using kit::placed;
}  // namespace app
