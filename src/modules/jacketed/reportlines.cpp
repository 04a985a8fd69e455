#include "modules/jacketed/reportlines.h"

#include "kit/canvas.h"

namespace jacketed {

void printLine(kit::Canvas& c, double y, double scale, std::initializer_list<ReportItem> items) {
  c.setCurrentY(y * scale);
  c.setCurrentX(0);
  for (const ReportItem& i : items) {
    if (i.column > 0) c.tab(i.column);
    c.printText(i.text);
  }
  c.newLine();
}

}  // namespace jacketed
