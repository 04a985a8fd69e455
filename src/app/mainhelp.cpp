#include "app/mainhelp.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"

namespace {

using kit::Kind;
// The help texts: wrapped from the top left, the window's full width.
constexpr kit::Look kText{.align = Qt::AlignLeft | Qt::AlignTop, .wrap = true};

const char* const kRevisions[] = {
    "4.00",
    "All Code references and equations revised and updated to latest issue available at end of 2014.",
    "Software compiler upgraded to Windows 8 platform.",
    "Wall thickness calculations extended to cover more B31 Code options.",
    "Advanced theory design of trunnion type supports added in compliance with ASME III Section Y-5000 ",
    "and EPRI TR-107453, giving a far more accurate assesment of weld and local stresses in straight",
    "pipe and elbows.",
    "3.02",
    "Calculation of modified pipe stiffness to include effects of refractory lining added.",
    "Calculation of wind loads on piping in accordance with EN-1991-1-4 with helpful default values.",
    "Calculation of large bore concentric reducers with local stress output added.",
    "Code references generally updated.",
    "",
    "3.01",
    "ASME VIII Div. 2 (2007) Section 4.16 flange design method including external loads added.",
    "Pump nozzle load analysis to EN ISO 5199 added.",
    "ASME B31.1 wall thickness calculation added.",
    "ASME B31.3 Chapter IX high pressure pipe wall thickness and fluctuating pressure fatigue ",
    "evaluation added.",
    "Calculation of temperature distribution in pipe support shoes added.",
    "",
    "3.00",
    "Progams elements and code references generally updated.",
    "Software configured to run under Windows 2000 up to Windows XP and Windows Vista.",
    "Software now supplied in fully portable form on a flash memory stick.",
    "Finite element routine for sizing, calculating stresses and end loads in expansion loops added.",
    "Generation of pipe span charts and self draining slope / support spacing calculation added.",
    "Design Codes updated.",
    "",
    "2.02",
    "Vessel skirt average temperature and expansion calculation added.",
    "Wall thickness calculations to ASME B31.3, B31.4 and B31.8 added.",
    "Design Codes updated.",
    "",
    "2.01   ",
    "Minor presentation improvements to many screens, Code references updated,",
    "including implimentation of weld strength reduction factor in B31.3 2008 Ed.",
    "Lap joint flanges to EN 13445 / EN 1591 released.",
    "Design and analysis of jacketed pipe added.",
    "",
    "2.00:",
    "EN 13445 / EN 1591 flange design added for weld neck, flat an RTJ gaskets.",
    "Anomoly in bolt stress calculation for ASME VIII with external loads fixed. ",
    "",
};
static_assert(std::size(kRevisions) == 44);
}  // namespace

mainhelp::mainhelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell help - General"));
  setWidthTwips(10212);
  setHeightTwips(7356);
  QPushButton* ok = nullptr;
  kit::build(this, {
      {"Label1", Kind::Label,
       "Karvell has been written by a professional engineer with more than twenty five years "
       "experience in piping engineering, design and stress analysis. The aim of the software is to "
       "improve accuracy, speed  and reliability of complex calculations carried out day to day by "
       "practicing engineers and designers, whilst reducing the boredom that often leads to "
       "inaccuracy.",
       240, 120, 9720, 900, kText},
      {"Label4", Kind::Label,
       "Karvell runs on a 64-bit Linux desktop with Qt 6 (Debian 12 or later). Minimum system: "
       "a 1 GHz processor, 2 GB of memory, 200 MB of free disk space and a screen of 1024 x 768 "
       "pixels; a printer, or a folder to save reports as PDF files.",
       240, 1080, 9720, 720, kText},
      {"Label10", Kind::Label,
       "Printed output is designed to use A4 and similar sized format.  ",
       240, 1860, 9720, 255, kText},
      {"Label3", Kind::Label,
       "There are many help files within each individual part of the program, accessible from the "
       "relevant area.",
       240, 2160, 9720, 255, kText},
      {"Label16", Kind::Label,
       "Many example input files are contained on the flash memory stick, which may be copied to "
       "another drive or accessed directly from the running program.",
       240, 2520, 9720, 480, kText},
      {"Label5", Kind::Label,
       "Comments and queries are welcome; please send them to the Karvell support address given "
       "with your licence.",
       240, 3060, 9720, 480, kText},
      {"Label7", Kind::Label,
       "Revision Record from version 2.00 onward:",
       240, 3660, 9720, 255, kText},
  });
  // A plain list to read, not a choice: the window makes it itself, across the
  // window's width and down to the code box, so each revision line reads whole.
  listrevs_ = kit::adopt(new QListWidget(this),
                         {"Listrevs", Kind::Own, "", 240, 3960, 9720, 2640, {.accessible = "Revision record"}});
  kit::build(this, {
      {"devcode", Kind::Field, "", 240, 6840, 735, 285,
       {.accessible = "Developer code", .sheet = "lineedit-password-character: 42;"}, &devcode_},
      {"Command1", Kind::Button, "OK", 8760, 6720, 1215, 435, {}, &ok},
  });
  connect(devcode_, &QLineEdit::textChanged, this,
          [this] { devcode_->setEchoMode(QLineEdit::Password); });
  setDialogButtons(ok);
  connect(ok, &QPushButton::clicked, this, [this] { kit::Forms::unload(this); });
}

void mainhelp::formLoad() {
  formmain* menu = app::mainMenu();
  if (!kit::centreOnMenu(this)) {
    setLeftTwips(menu->leftTwips() + 1400);
    setTopTwips(menu->topTwips() + 1800);
  }
  revtext();
}

void mainhelp::revtext() {
  for (const char* row : kRevisions) listrevs_->addItem(QString::fromUtf8(row));
}

// Whichever way the window closes, the menu gets the box's text.
void mainhelp::formUnload() {
  if (auto* menu = kit::Forms::find<formmain>()) menu->setDevcode(devcode_->text());
}
