/*
 * Builds the help page of the safety-valve window from fixed tables: explanatory labels, an OK
 * button and the equation pictures. The constructor sets size and colours, creates the controls
 * and gives each picture a drawing routine that calls psv::drawEquation with its key. Loading the
 * form then centres it. All positions and sizes are in twips.
 */
#include "modules/psv/psvhelp.h"

#include <QPushButton>

#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"
#include "modules/psv/psvpictures.h"

using kit::Kind;

namespace {
// The same grey as the page and picture backgrounds below; a change has to be made in each place
// or Label5 stands out as a block.
constexpr int kLightGrey = 0xE0E0E0;
}

psvhelp::psvhelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("PSV  HELP FILE"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(pal);
  setWidthTwips(7692);
  // Taller than its first design by the paragraph on Pd.
  setHeightTwips(7476);
  // Each row gives name, kind, text, left, top, width, height and options. The last row also
  // passes the address of Command1, which is filled here, so the connect below must come after
  // this call. Label12 ends at 6360 + 960 = 7320, inside the form height of 7476.
  kit::build(this, {
      {"Label5", Kind::Label,
       "In the case of gas flow close to sonic speed, the API 520 equations do not give reliable results. This "
       "situation is checked by Karvell and if flow in the orifice area exceeds sonic a warning is issued. The forces "
       "calculated based on maximum possible gas flow should then be used. ",
       360, 120, 6975, 735, {.align = Qt::AlignCenter, .wrap = true, .back = kLightGrey}},
      {"Label6", Kind::Label, "Equations used to check and derive sonic force conditions:", 120, 1080, 6000, 255,
       {.bold = kit::Face::Bold}},
      {"Label9", Kind::Label, "Velocity at given conditions:", 120, 1800, 2200, 255},
      {"Label10", Kind::Label, "Sonic velocity for gas:", 4080, 1800, 2000, 255},
      {"Label7", Kind::Label, "Critical pressure:", 120, 3000, 1400, 255},
      {"Label8", Kind::Label, "Density at critical pressure:", 4080, 3000, 2000, 255, {.wrap = true}},
      {"Label11", Kind::Label, "Force based on maximum possible gas velocity v:  ", 120, 3840, 3900, 255},
      {"Label1", Kind::Label, "Other equations not shown on main screen:", 120, 4560, 6000, 255, {.bold = kit::Face::Bold}},
      {"Label2", Kind::Label, "Gas constant R is  (Metric)", 120, 5160, 2000, 255},
      {"Label3", Kind::Label, " or (English)", 3120, 5160, 950, 255},
      {"Label4", Kind::Label, "Area of outlet pipe is", 120, 5880, 2000, 255},
      // API RP 520 Part II: F3 = Pd Ad takes the static pressure at the exit.
      {"Label12", Kind::Label,
       "Downstream pressure Pd of an open discharge: the static pressure at the exit of the outlet pipe, gauge "
       "(API RP 520 Part II). Where the flow at the exit is choked it lies above atmospheric and F3 = Pd.Ad adds "
       "to the reaction force; 0 (open to atmosphere) drops F3 and is right only where the exit flow is not "
       "choked.",
       120, 6360, 7452, 960, {.wrap = true}},
      {"Command1", Kind::Button, "OK", 6840, 5760, 735, 495, {}, &Command1},
  });
  struct Pic {
    const char* name;
    const char* key;
    double l, t, w, h;
  };
  // Each picture starts just right of its label: Label9 ends at 120 + 2200 = 2320 and Image4
  // begins at 2400. Move the two together.
  const Pic pics[] = {
      {"Image4", "helpv", 2400, 1440, 1620, 720},   {"Image3", "helpvs", 6120, 1560, 1560, 540},
      {"Image1", "helppcr", 1560, 2520, 2400, 720}, {"Image2", "helprho", 6120, 2760, 1560, 528},
      {"Image5", "helpf", 4080, 3740, 2400, 300},   {"Imagersi", "rsi", 2160, 5040, 940, 396},
      {"imagereng", "reng", 4080, 5040, 940, 396},  {"Imagead", "ad", 2160, 5760, 2400, 396},
  };
  for (const Pic& p : pics) {
    auto* box = kit::build<kit::PictureBox>(this, {p.name, Kind::Picture, "", p.l, p.t, p.w, p.h});
    box->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    const QString key = QString::fromLatin1(p.key);
    // Heard as the formula it shows.
    kit::setAccessibleWords(box, psv::equationText(key));
    // The key is captured by value because the routine is kept and can run after this loop has
    // ended.
    box->setDrawing([key](kit::Canvas& c) {
      // One unit becomes one twip, which drawEquation relies on for its margins and its width
      // test.
      c.setScale(0, 0, c.areaTwips().width(), c.areaTwips().height());
      psv::drawEquation(c, key);
    });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { kit::Forms::unload(this); });
}

void psvhelp::formLoad() { kit::centreOnMenu(this); }
