#include "app/printcontrol.h"

#include <QLabel>
#include <QLineEdit>

#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"

printcontrol::printcontrol() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Print Control"));
  setWidthTwips(4800);
  setHeightTwips(3600);
  using kit::Kind;
  kit::build(this, {
      {"Label1", Kind::Label, "x position", 120, 120, 1200, 255, {.prompts = "printposx"}},
      {"Label2", Kind::Label, "y position", 120, 480, 1200, 255, {.prompts = "printposy"}},
      {"printposx", Kind::Field, "", 1440, 120, 1800, 285, {}, &printposx_},
      {"printposy", Kind::Field, "", 1440, 480, 1800, 285, {}, &printposy_},
      {"Picture1", Kind::Picture, "", 120, 960, 4500, 2500, {}, &picture_},
  });
}

void printcontrol::formLoad() { kit::centreOnMenu(this); }
