/*
 * Lays out the print window in the constructor and leaves the printing itself to the results
 * window of the run it belongs to. The two pictures are painted through callbacks into the clamp
 * drawing functions, so no drawing is stored here. The caller has to tie the window to a run with
 * openedFrom() before Command2 is clicked, because that click finds the results through
 * openedFromRun(). formLoad() centres the window and gives Command2 the cursor.
 */
#include "modules/clamp/clamprint.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/reportpage.h"
#include "kit/ui/builder.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "modules/clamp/clampplots.h"
#include "modules/clamp/clampwindows.h"

using kit::Kind;

clamprint::clamprint() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Printed Output Processor"));
  setFont(QFont(QStringLiteral("Arial"), 7.5));
  setWidthTwips(9096);
  setHeightTwips(5628);
  kit::build(this, {
      {"Command1", Kind::Button, "Cancel", 7440, 4920, 1455, 495, {}, &Command1},
      {"Command2", Kind::Button, "Copy Text", 7440, 3960, 1455, 495, {}, &Command2},
      {"Command3", Kind::Button, "Copy Plots + Text", 7440, 3000, 1455, 495,
       {.tip = "Available shortly.", .hidden = true, .disabled = true}, &Command3},
      {"Picture1", Kind::Picture, "", 3960, 240, clamp::kHubKeyWidth, clamp::kHubKeyHeight,
       {.accessible = "Key diagram of the hub", .back = 0xFFFFFF}, &Picture1},
      {"Picture2", Kind::Picture, "", 240, 240, clamp::kClampKeyWidth, clamp::kClampKeyHeight,
       {.accessible = "Key diagram of the clamp", .back = 0xFFFFFF}, &Picture2},
      {"Frame1", Kind::Frame, "Hard Copy Option", 3960, 3600, 3255, 1092,
       {.family = "MS Sans Serif", .pointSize = 7.8, .bold = kit::Face::Bold}, &Frame1},
      {"Label1", Kind::Label,
       "By default all input, intermediate and output data will be printed, together with the key diagrams shown "
       "here.",
       120, 360, 3015, 615, {.in = "Frame1", .bold = kit::Face::Plain, .wrap = true}, &Label1},
  });
  Picture1->setBackColor(Qt::white);
  Picture2->setBackColor(Qt::white);
  Picture1->setDrawing([](kit::Canvas& c) { clamp::drawHubKey(c); });
  Picture2->setDrawing([](kit::Canvas& c) { clamp::drawClampKey(c); });
  connect(Command1, &QPushButton::clicked, this, [] { kit::Forms::unload(QString::fromLatin1(kName)); });
  // The results this print window was opened for, none else.
  connect(Command2, &QPushButton::clicked, this, [this] {
    // Null when the run has no results window to print from; the message box then takes the place
    // of the print. The return above it keeps the message from following a print that was handed
    // over.
    if (auto* out = openedFromRun().window<clampconnout>()) {
      out->hardcopyclconn();
      return;
    }
    kit::msgBox(QString::fromLatin1(app::kRunClosed), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
  });
}

void clamprint::formLoad() {
  kit::centreOnMenu(this);
  // Opened to print: Return, typed at once, prints, as on the flange's
  // print window; Cancel is a Tab or Escape away.
  kit::putCursorIn(Command2);
}
