#pragma once
// The matching blind flange's part of page 2 of "Copy Plots and Text": under
// the mating flange's input data, the blind's reference data, entries and
// thicknesses as its window shows them, and the drawing of its facing; then
// the document ends (no footer).
#include <QString>
#include <functional>

#include "flange/reports/reportsource.h"

namespace kit {
class PictureBox;
}

namespace flange {

// A caption or entry of the matching blind window, as it stands.
using BlindText = std::function<QString(const QString& control)>;
// The window's picture box of that name (Picff, Picrf, Picrtj), or none.
using BlindPicture = std::function<const kit::PictureBox*(const QString& name)>;

// Prints at the page scale of the flange report before it; `flange` gives
// the facing and the design code of the mating flange.
void printblind(const BlindText& blind, const ReportSource& flange, const BlindPicture& picture);

}  // namespace flange
