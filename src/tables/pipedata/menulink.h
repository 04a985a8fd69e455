#pragma once
// What the pipe data and SIF windows need of the main menu. The menu lives in
// a higher area, so it is reached by its window name and its mailbox labels.
#include <QString>

namespace menulink {

// Caption of one of the menu's mailbox labels ("units", "horcentre", ...);
// empty while the menu is not loaded.
QString mailbox(const char* name);

// Writes a mailbox caption (the report title into "progname").
void setMailbox(const char* name, const QString& text);

// The menu's centre in twips, each mailbox read as a number.
void centre(double& x, double& y);

// Takes the menu back into use after a module closes.
void freeAllButtons();

}  // namespace menulink
