#pragma once
// One line of a report page: the current y set to y twips times the page
// scale (single precision, as the printer takes it), the items at their print
// columns, then a line break. A y below 0 follows the line printed before.
#include <QString>
#include <initializer_list>
#include <utility>

namespace kit {
class Canvas;
}

namespace shoeheat_wind {

void reportLine(kit::Canvas& c, double y, double scale, std::initializer_list<std::pair<int, QString>> items);
// 23 blanks and 108 underscores from the left margin.
QString reportRule();

}  // namespace shoeheat_wind
