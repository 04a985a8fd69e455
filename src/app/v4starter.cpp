/*
 * Builds the first window, which offers two options, and acts on the one clicked. Option1 closes
 * the window; Option2 brings up the main menu and then unloads this form. The controls are placed
 * by layouts inside two group boxes, over a background painted as a gradient.
 */
#include "app/v4starter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "app/formmain.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"

v4starter::v4starter() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Version 4.00"));
  setWidthTwips(6600);
  setHeightTwips(4800);

  using kit::Kind;
  QLabel *label1 = nullptr, *label6 = nullptr;
  QGroupBox *note = nullptr, *choose = nullptr;
  kit::OptionButton *option1 = nullptr, *option2 = nullptr;
  kit::build(this, {
      {"Label1", Kind::Label, "KARVELL Version 4", 0, 0, 0, 0,
       {.pointSize = 18, .bold = kit::Face::Bold, .align = Qt::AlignCenter, .laidOut = true}, &label1},
      {"Frame1", Kind::Frame, "Numeric Format Note", 0, 0, 0, 0, {.laidOut = true}, &note},
      {"Label6", Kind::Label, "Karvell requires input data numerics to be in standard decimal format, e.g. 123456.789",
       0, 0, 0, 0, {.in = "Frame1", .wrap = true, .laidOut = true}, &label6},
      {"Frame2", Kind::Frame, "Click one button", 0, 0, 0, 0, {.laidOut = true}, &choose},
      {"Option1", Kind::Option, "Not now thanks", 0, 0, 0, 0, {.in = "Frame2", .laidOut = true}, &option1},
      {"Option2", Kind::Option, "Check out the program and its features.", 0, 0, 0, 0,
       {.in = "Frame2", .laidOut = true}, &option2},
  });
  (new QVBoxLayout(note))->addWidget(label6);
  auto* c = new QVBoxLayout(choose);
  // The layout alone sets the order on screen, so Option2 stands above Option1 although it is
  // built after it.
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
  // Centres the window across the screen and sets it 250 twips above the middle. On a screen 28800
  // by 16200 twips, a form of 6600 by 4800 gets left (28800 - 6600) / 2 = 11100 and top (16200 -
  // 4800) / 2 - 250 = 5450.
  setLeftTwips((kit::screenWidthTwips() - widthTwips()) / 2);
  setTopTwips((kit::screenHeightTwips() - heightTwips()) / 2 - 250);
}

// Closing the only window ends the program before the menu or the set-up
// file is touched.
void v4starter::Option1_Click() { close(); }

void v4starter::Option2_Click() {
  formmain* menu = app::mainMenu();
  // The menu is shown before this form goes, so that the program is not left without a window,
  // which would end it.
  menu->show();
  kit::Forms::unload(this);
}

void v4starter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The gradient runs from the top edge to the current height, so it spans the whole window at
  // whatever size it has.
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(214, 226, 240));
  g.setColorAt(1, QColor(246, 248, 251));
  p.fillRect(rect(), g);
}
