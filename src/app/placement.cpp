#include "app/placement.h"

#include "app/formmain.h"

namespace app {
void centreOnMenu(kit::Form* f) {
  double x = 0, y = 0;
  if (mainMenu()->recordedCentre(x, y)) f->centreOnTwips(x, y);
}
}  // namespace app
