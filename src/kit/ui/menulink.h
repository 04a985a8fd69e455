#pragma once
// What lower areas need of the main menu, which lives in a higher area: it is
// reached by its window name "formmain" and the object names of its mailbox labels.
#include <QString>

namespace kit {

class Form;

// Caption of one of the menu's mailbox labels ("units", "horcentre", ...);
// empty while the menu is not loaded or has no such label.
QString menuMailbox(const char* name);

// Writes a mailbox caption (the report title into "progname").
void setMenuMailbox(const char* name, const QString& text);

// The menu's recorded centre in twips; false, leaving x and y alone, when the
// menu is not loaded or has not recorded a centre (a mailbox holds no number).
bool menuCentre(double& x, double& y);

// Centres a window on the menu's recorded centre; false, leaving the window
// where it is, while the menu is not loaded or has recorded no centre.
bool centreOnMenu(Form* f);

// Takes the menu back into use after a module closes.
void menuFreeAllButtons();

// Shows the on-screen calculator beside a window (left + 100, top + 400 twips)
// unless it is showing already.
void showCalculatorBeside(const Form* from);

}  // namespace kit
