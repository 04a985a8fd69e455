/*
 * Writes rows of tabbed text and places drawings on a report page; a picture goes through the
 * printcontrol window, which does the printing.
 */
#include "quickcalc/quickreport.h"

#include <QLineEdit>

#include "app/printcontrol.h"
#include "app/reportpage.h"
#include "kit/canvas.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"

namespace quickcalc {

void reportLine(kit::Canvas& c, double y, double scale, std::initializer_list<std::pair<int, QString>> items) {
  c.setCurrentY(static_cast<float>(y * scale));
  for (const auto& [column, text] : items) {
    c.tab(column);
    c.printText(text);
  }
  c.newLine();
}

void printPictureAt(kit::PagePrinter& printer, double x, double y, double w, double h,
                    std::function<void(kit::Canvas&)> draw) {
  auto* pc = kit::form<printcontrol>();
  // The position is handed over as text in printcontrol's boxes; unloading the window afterwards
  // leaves no position or drawing behind for the next picture.
  pc->printposx()->setText(QString::number(x));
  pc->printposy()->setText(QString::number(y));
  kit::placeTwips(pc->Picture1(), 0, 0, w, h);
  pc->Picture1()->setDrawing(std::move(draw));
  app::printpicture(printer, *pc->Picture1());
  kit::Forms::unload(pc);
}

}  // namespace quickcalc
