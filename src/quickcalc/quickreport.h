#pragma once
// Page helpers of the quick calculators' reports.
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

namespace kit {
class Canvas;
class PagePrinter;
}  // namespace kit

namespace quickcalc {

// One line at y twips times the page scale: the items at their print-tab
// columns, then a line break.
void reportLine(kit::Canvas& c, double y, double scale, std::initializer_list<std::pair<int, QString>> items);

// A picture of w x h twips drawn by `draw`, printed through printcontrol with
// its top-left corner at (x, y) page twips.
void printPictureAt(kit::PagePrinter& printer, double x, double y, double w, double h,
                    std::function<void(kit::Canvas&)> draw);

}  // namespace quickcalc
