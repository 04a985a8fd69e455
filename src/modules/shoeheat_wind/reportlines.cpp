/*
 * Prints report text on a canvas line by line and builds the rule as plain text.
 */
#include "modules/shoeheat_wind/reportlines.h"

#include "kit/canvas.h"

namespace shoeheat_wind {

void reportLine(kit::Canvas& c, double y, double scale, std::initializer_list<std::pair<int, QString>> items) {
  if (y >= 0) c.setCurrentY(static_cast<float>(y * scale));
  for (const auto& [column, text] : items) {
    // Column 0 sets no tab: the text follows the item before.
    if (column > 0) c.tab(column);
    c.printText(text);
  }
  c.newLine();
}

QString reportRule() { return QString(23, QLatin1Char(' ')) + QString(108, QLatin1Char('_')); }

}  // namespace shoeheat_wind
