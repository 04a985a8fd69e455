#include "app/v4starter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "app/formmain.h"
#include "kit/twips.h"
#include "kit/ui/controls.h"

v4starter::v4starter() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Version 4.00"));
  setWidthTwips(6600);
  setHeightTwips(4800);

  auto* label1 = new QLabel(QStringLiteral("KARVELL Version 4"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  QFont big = label1->font();
  big.setPointSizeF(18);
  big.setBold(true);
  label1->setFont(big);
  label1->setAlignment(Qt::AlignCenter);

  auto* note = new QGroupBox(QStringLiteral("Numeric Format Note"), this);
  note->setObjectName(QStringLiteral("Frame1"));
  auto* label6 = new QLabel(
      QStringLiteral("Karvell requires input data numerics to be in standard decimal format, e.g. 123456.789"), note);
  label6->setObjectName(QStringLiteral("Label6"));
  label6->setWordWrap(true);
  (new QVBoxLayout(note))->addWidget(label6);

  auto* choose = new QGroupBox(QStringLiteral("Click one button"), this);
  choose->setObjectName(QStringLiteral("Frame2"));
  auto* option1 = new kit::OptionButton(QStringLiteral("Not now thanks"), choose);
  option1->setObjectName(QStringLiteral("Option1"));
  auto* option2 = new kit::OptionButton(QStringLiteral("Check out the program and its features."), choose);
  option2->setObjectName(QStringLiteral("Option2"));
  auto* c = new QVBoxLayout(choose);
  c->addWidget(option2);
  c->addWidget(option1);

  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(18, 14, 18, 14);
  lay->addWidget(label1);
  lay->addWidget(note);
  lay->addWidget(choose);
  connect(option1, &kit::OptionButton::Click, this, &v4starter::Option1_Click);
  connect(option2, &kit::OptionButton::Click, this, &v4starter::Option2_Click);
}

void v4starter::formLoad() {
  setLeftTwips((kit::screenWidthTwips() - widthTwips()) / 2);
  setTopTwips((kit::screenHeightTwips() - heightTwips()) / 2 - 250);
}

// Closing the only window ends the program before the menu or the set-up
// file is touched.
void v4starter::Option1_Click() { close(); }

void v4starter::Option2_Click() {
  formmain* menu = app::mainMenu();
  menu->show();
  kit::Forms::unload(this);
}

void v4starter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(214, 226, 240));
  g.setColorAt(1, QColor(246, 248, 251));
  p.fillRect(rect(), g);
}
