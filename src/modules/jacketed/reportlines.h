#pragma once
// One report line of the jacketed pipe and refractory reports: the current y
// at y twips times the page scale, each item at its print column of the
// current font (0: where the line stands), then the next line.
#include <QString>
#include <initializer_list>

namespace kit {
class Canvas;
}

namespace jacketed {

struct ReportItem {
  int column;
  QString text;
};

void printLine(kit::Canvas& c, double y, double scale, std::initializer_list<ReportItem> items);

}  // namespace jacketed
