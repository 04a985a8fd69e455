#include "app/placement.h"

#include "app/formmain.h"
#include "kit/twips.h"

namespace app {
void centreOnMenu(kit::Form* f) {
  double x = 0, y = 0;
  if (mainMenu()->recordedCentre(x, y)) f->centreOnTwips(x, y);
}

void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(kit::twipsToPixelsX(left), kit::twipsToPixelsY(top), kit::twipsToPixelsX(width),
                 kit::twipsToPixelsY(height));
}
}  // namespace app
