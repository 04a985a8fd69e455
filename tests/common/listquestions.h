#pragma once
// Every question an accessibility bridge asks of a list, tree or table
// (AT-SPI Table: the cell at a row and column, its selected state and
// extents, the index of a cell and the row and column at an index, row and
// column headers, descriptions and selection; the table cell's own
// questions; the selected cells), asked through the interfaces Qt's bridge
// uses, for rows and columns below 0, at the count and past it, and for the
// first cell where there is one. Debian's Qt 6.4 bridge takes the cell it is
// given without looking, so a missing cell stops the program.
#include <QList>
#include <QStringList>

class QAbstractItemView;
class QWidget;

namespace testkit {

// What went wrong, each as "<view> <question>: <answer>": a question with
// no cell to answer it, a cell out of range that says it is selected, has an
// extent or is a child of the list, a row or column out of range that was
// selected or changed the selection, a real cell the list does not hold as
// its child. Empty when every question was answered.
QStringList unansweredListQuestions(QAbstractItemView* view);

// Every list, tree and table of a window: item views inside it, the lists
// of its drop-down lists and the completion lists of its fields.
QList<QAbstractItemView*> itemViews(QWidget* window);

}  // namespace testkit
