#include "app/printcontrol.h"

#include <QLabel>
#include <QLineEdit>

#include "app/placement.h"
#include "kit/twips.h"
#include "kit/ui/picturebox.h"

using kit::placeTwips;

printcontrol::printcontrol() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Print Control"));
  setWidthTwips(4800);
  setHeightTwips(3600);
  auto* l1 = new QLabel(QStringLiteral("x position"), this);
  l1->setObjectName(QStringLiteral("Label1"));
  auto* l2 = new QLabel(QStringLiteral("y position"), this);
  l2->setObjectName(QStringLiteral("Label2"));
  printposx_ = new QLineEdit(this);
  printposx_->setObjectName(QStringLiteral("printposx"));
  printposy_ = new QLineEdit(this);
  printposy_->setObjectName(QStringLiteral("printposy"));
  l1->setBuddy(printposx_);
  l2->setBuddy(printposy_);
  picture_ = new kit::PictureBox(QStringLiteral("Picture1"), this);
  placeTwips(l1, 120, 120, 1200, 255);
  placeTwips(printposx_, 1440, 120, 1800, 285);
  placeTwips(l2, 120, 480, 1200, 255);
  placeTwips(printposy_, 1440, 480, 1800, 285);
  placeTwips(picture_, 120, 960, 4500, 2500);
}

void printcontrol::formLoad() { app::centreOnMenu(this); }
